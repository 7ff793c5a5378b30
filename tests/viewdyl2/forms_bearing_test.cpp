// The viewer's form templates of the bearing-capacity report (base reaction, bearing by ground
// type, the load spreading, the mound shoulder and excavation, the finite upper layer), of the
// eccentric-load report part's base reaction, and of the formwork and concrete quantity report.
//  - Every template the writers can place, with every field any branch of them fills, is listed
//    here from the writers' calls (write_shiji.cpp, write_hensin_ppp.cpp, the ktwaku writers); the
//    installed template has a slot for each field and for no other.
//  - The samples' reports and runs of variants that reach the other branches (every ground type,
//    both methods, the port, fishing-port and road standards, the shoulder judgements, reversed
//    and uniform reactions, the N-value table in both forms, a negative reaction) place only
//    listed fields, and together they reach every listed one.
//  - Printed through the viewer, each value stands on the line of its label (or under its column
//    head), the labels being the symbols and names the calculation gives each field.
//  - Each method and formula page names the symbols and constants of the formula it states.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "main/project/bearing_factors.h"
#include "main/project/project.h"
#include "platform/cp932.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/support/program_folder.h"
#include "tests/viewdyl2/support/rendered_report.h"
#include "viewdyl2/form_template.h"
#include "viewdyl2/report_reader.h"

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// What the writers place: template and the fields any branch fills. `reachable` is false for the
// two pages of the fishing-port branch whose condition (no section with the shoulder check)
// contradicts the branch's own entry condition.

struct Placed {
  const char* form;
  std::vector<int> fields;
  bool reachable = true;
};

const std::vector<Placed>& writer_fields() {
  static const std::vector<Placed> t = {
      // Base reaction (write_shiji_hanryoku; VXT_SJ00-04 also write_hensin_reaction).
      {"VXT_SJ00", {0, 1, 2, 3, 4, 5}},
      // The resultant where the reaction takes the anchor or the passive resistance: the sums,
      // what it adds, each total with the symbols of what it holds.
      {"VXT_SJ06", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23}},
      {"VXT_SJ01", {0, 1, 2, 3, 4, 10}},
      {"VXT_SJ02", {0, 1, 2, 3, 10}},
      {"VXT_SJ03", {0, 1, 2}},
      {"VXT_SJ04", {0, 1, 2, 3, 4, 5, 10}},
      {"VXT_SJ05", {0, 1, 2, 3, 4}},
      // Inclination and spreading.
      {"VXT_SJ11", {2, 3, 4}},
      {"VXT_SJ12", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      // Sandy ground: phi, the N-value table (62 + t, 64 + t, 66 + t for its forms t = 0, 1),
      // the factors and the capacity in both methods with given or computed factors.
      {"VXT_SJ13", {0, 1, 2, 3, 4}},
      {"VXT_SJ14", {4}},
      {"VXT_SJ61", {}},
      {"VXT_SJ62", {}},
      {"VXT_SJ63", {}},
      {"VXT_SJ64", {1, 2, 3, 4, 5, 6}},
      {"VXT_SJ65", {1, 2, 3, 4, 5, 6}},
      {"VXT_SJ66", {2, 6}},
      {"VXT_SJ67", {2, 6}},
      {"VXT_SJ33", {1, 2, 3}},
      {"VXT_SJ15", {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17}},
      {"VXT_SJ34", {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17}},
      {"VXT_SJ35", {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17}},
      {"VXT_SJ36", {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17}},
      // Clay.
      // Clay: the safety factor's forms by the strength's increase, the port standard's
      // partial-factor form; the overburden's products and their sum.
      {"VXT_SJ16", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"VXT_SJ17", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"VXT_SJ38", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"VXT_SJ18", {0, 1, 2, 3}},
      // SCP-improved ground.
      {"VXT_SJ19", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"VXT_SJ20", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"VXT_SJ21", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"VXT_SJ22", {0, 1, 2, 3, 4, 5, 6, 7}},
      // Critical shoulder width, sandy and clay, each also for a reversed reaction.
      {"VXT_SJ23", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20}},
      {"VXT_SJ24", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20}},
      {"VXT_SJ25", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20}},
      {"VXT_SJ26", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20}},
      // Finite upper layer.
      {"VXT_SJ27", {0, 1, 2, 3, 4, 5}},
      {"VXT_SJ28", {0, 1, 2, 3, 4, 5}},
      {"VXT_SJ29", {0, 1, 2, 3, 4, 5}},
      {"VXT_SJ30", {4, 6, 13, 20, 21, 22, 23, 24}},
      {"VXT_SJ31", {5, 9, 25, 26, 27, 28, 29, 30, 31}},
      {"VXT_SJ32", {7, 8, 21, 22, 24, 25, 28, 31, 32, 33, 34, 35, 36, 37, 38}},
      // Method pages: the marks round their titles, the fishing-port pages' letters.
      {"VNQ_JBK0", {}},
      {"VNQ_JBK1", {}},
      {"VNQ_JBK2", {0, 1}},
      {"VNQ_JBK3", {0, 1}},
      {"VNQ_JBK4", {0, 1}},
      {"VNQ_JBK5", {0, 1}},
      {"VNQ_JBK6", {0, 1}},
      {"VXT_SJ51", {0, 1}},
      {"VXT_SJ52", {0, 1}},
      {"VXT_SJ53", {0, 1}},
      {"VNQ_JG20", {}},
      {"VNQ_JG21", {1}},
      {"VNQ_JG22", {1}},
      {"VNQ_JG23", {1}},
      {"VNQ_JG24", {1}},
      {"VNQ_JG25", {1}},
      {"VNQ_JG26", {}},
      {"VNQ_JG27", {}},
      {"VNQ_JG28", {1}},
      {"VNQ_JG29", {1}},
      {"VNQ_JG30", {}, false},
      {"VNQ_JG32", {}},
      {"VNQ_JG33", {}, false},
      // Quantities: table head (its unit head in 03), rows, totals, lift summaries.
      {"VXT_WK00", {3}},
      {"VXT_WK01", {1, 2, 3}},
      {"VXT_WK02", {3}},
      {"VXT_WK03", {3}},
      {"VXT_WK04", {1, 2, 3}},
      {"VXT_WK05", {2, 3}},
  };
  return t;
}

bool ours(const std::string& form) {
  for (const char* p : {"VXT_SJ", "VNQ_JBK", "VNQ_JG", "VXT_WK"})
    if (form.rfind(p, 0) == 0)
      return true;
  return false;
}

std::string upper_stem(std::string name) {
  for (char& c : name)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".PFM") == 0)
    name.resize(name.size() - 4);
  return name;
}

// ---------------------------------------------------------------------------------------------
// The placed records of a report: template, figure and fields.

struct Record {
  std::string form;                  // upper case, without ".PFM"
  std::map<int, std::string> fields; // a table head's "$H" has the fields it is placed with
};

std::vector<Record> records_of(const fs::path& report) {
  std::vector<Record> out;
  const auto pdt = viewdyl2::read_pdt(report);
  if (!pdt)
    return out;
  bool open = false;
  for (const auto& r : pdt->records) {
    using K = viewdyl2::PdtRecord::Kind;
    if (r.kind == K::Template || r.kind == K::TableHead) {
      out.push_back({upper_stem(r.templ), {}});
      open = true;
    } else if (r.kind == K::Field && open) {
      out.back().fields[r.field_no] = r.text;
    } else if (r.kind != K::Field) {
      open = false;
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// The runs: variants of the samples that reach the branches the samples do not.

void sand(qlv::Project& p, qlv::JbRec& j, double phi, bool computed) {
  j.Type = 1;
  j.Phi = phi;
  j.NAvg = 20.0;
  j.Beta = p.PsfMethod == 1 ? 1.0 : 0.5;
  j.Ds = {2.0, 0.5};
  j.MoundL1 = 3.0, j.MoundS1 = 2.0, j.MoundL2 = 1.0, j.MoundS2 = 2.0;
  j.NrNqSw = computed ? 1 : 0;
  qlv::CalcBearingFactors(p, phi, j.Nr, j.Nq);
  if (!computed)
    j.Nr += 1.0, j.Nq += 2.0; // given values other than the computed ones
}

// Clay: cohesion c0 at level top rising by k per metre of depth, overburden DN2 (10 m reaches
// above the residual water level of the samples, so its weight is split by it).
void clay(qlv::JbRec& j, double k, double c, double top, double dn2 = 10.0) {
  j.Type = 3;
  j.Dn = {2.0, dn2};
  j.ClayK = k;
  j.ClayC = c;
  j.ClayCLv = top;
  j.MoundL1 = 3.0, j.MoundS1 = 2.0, j.MoundL2 = 1.0, j.MoundS2 = 2.0;
}

// Sand over SCP (4) or SCP (5).
void scp(qlv::JbRec& j, int type, double k, double c) {
  j.Type = type;
  j.Ds = {2.0, 0.5};
  j.Dn = {1.5, 1.0};
  j.ScpAlpha = 0.4;
  j.ScpPhi = 30.0;
  j.ScpGamma = 9.0;
  j.ScpNr = 15.0, j.ScpNq = 18.0;
  j.ScpK = k, j.ScpC = c, j.ScpCLv = -12.0;
  j.Phi = 30.0, j.NAvg = 10.0, j.Beta = 0.5;
  j.Nr = 15.0, j.Nq = 18.0;
  j.MoundL1 = 3.0, j.MoundS1 = 2.0, j.MoundL2 = 1.0, j.MoundS2 = 2.0;
}

// φ from an N-value table of three layers, one unit weight for all (0) or one per layer (1).
void n_table(qlv::JbRec& j, int gamma_sw) {
  j.PhiFormula = 7;
  j.FaiGammaSw = gamma_sw;
  j.FaiCnt = 4;
  const double lv[] = {-12.0, -14.0, -17.0, -21.0};
  for (int u = 0; u < 4; ++u) {
    j.FaiLv[u] = lv[u];
    j.FaiN[u] = u == 0 ? 0.0 : 8.0 + 4.0 * u;
    j.FaiThk[u] = u == 0 ? 0.0 : lv[u - 1] - lv[u];
    j.FaiGamma[u] = gamma_sw ? 9.0 + u : 10.0;
    j.FaiPvo[u] = u == 0 ? 0.0 : 10.0 * u;
    j.FaiPhi[u] = u == 0 ? 0.0 : 30.0 + u;
  }
  j.FaiNAvg = 16.0, j.FaiPhiAvg = 32.0, j.FaiPhiUse = 32.0;
}

// Sunk into an excavation deeper than the mound is thick, behind a narrow excavation shoulder:
// the finite upper layer that the foundation's shape turns back to the spread reaction.
void sunk(qlv::JbRec& j) {
  j.FpBearingSw = 1;
  j.ExcTl1 = 0.1, j.ExcTs1 = 1.0, j.ExcTl2 = 1.0, j.ExcTs2 = 1.0;
  if (j.Type == 3)
    j.Dn = {1.0, 1.5};
  else
    j.Ds = {1.0, 1.5};
}

// Clay under the fishing-port standard's shoulder check, its overburden thinner than its mound.
void checked_clay(qlv::JbRec& j) {
  clay(j, 1.0, 30.0, -4.0, 0.5);
  j.FpBearingSw = 1;
}

// A typed base width; a resultant behind the middle reverses the reaction (rev 1) or makes it
// uniform (rev 0).
void typed_base(qlv::Project& p, int rev, double width) {
  p.ENegRev = rev;
  p.BaseWidthSw = 1;
  p.BaseWidth = width;
}

struct Variant {
  const char* name;
  const char* sample;
  std::function<void(qlv::Project&)> change;
  const char* answer = ""; // to the engine's question, "" for none
};

// The L-shaped block sample's resultant lies 1.4 to 1.9 m from the toe: a typed base width of
// 2.5 m puts it behind the middle in every case (reversed, or uniform without the reversal), one
// of 1.6 m behind the heel in some (the question, and a negative reaction).
const std::vector<Variant>& variants() {
  static const std::vector<Variant> v = {
      {"port_sf_all_grounds", "coverage",
       [](qlv::Project& p) {
         p.JbCnt = 5;
         const qlv::JbRec sand_over_clay = p.JbDat[0];
         sand(p, p.JbDat[0], 32.0, false);
         p.JbDat[1] = sand_over_clay;
         clay(p.JbDat[2], 1.5, 40.0, -12.0);
         scp(p.JbDat[3], 4, 1.0, 30.0);
         scp(p.JbDat[4], 5, 1.0, 30.0);
       }},
      {"port_psf", "caisson",
       [](qlv::Project& p) {
         p.JbCnt = 5;
         sand(p, p.JbDat[1], 33.0, false);
         p.JbDat[1].PhiFormula = 6;
         clay(p.JbDat[2], 1.5, 40.0, -12.0, 15.0);
         p.JbDat[3] = p.JbDat[0];
         n_table(p.JbDat[3], 0);
         p.JbDat[4] = p.JbDat[0];
         n_table(p.JbDat[4], 1);
       }},
      {"port_psf_given", "caisson", [](qlv::Project& p) { sand(p, p.JbDat[0], 34.0, false); }},
      {"road_sf", "coverage",
       [](qlv::Project& p) {
         p.Kijun = 3;
         p.JbCnt = 5;
         clay(p.JbDat[0], 0.0, 40.0, -8.0);
         clay(p.JbDat[1], 1.5, 40.0, -8.0);
         clay(p.JbDat[2], 10.0, 5.0, -8.0); // H/B below 0.4
         scp(p.JbDat[3], 5, 0.0, 30.0);
         scp(p.JbDat[4], 4, 1.0, 30.0);
       }},
      {"road_psf", "caisson",
       [](qlv::Project& p) {
         p.Kijun = 3;
         p.JbCnt = 3;
         clay(p.JbDat[1], 0.0, 40.0, -12.0, 15.0);
         clay(p.JbDat[2], 1.5, 40.0, -12.0, 15.0);
       }},
      {"fishing_shoulders", "l_block",
       [](qlv::Project& p) {
         p.JbCnt = 5;
         p.CaseRwl[0] = -3.5; // between the wall base and the mound bottom: three weights
         clay(p.JbDat[1], 1.0, 30.0, -4.0);
         sunk(p.JbDat[1]);
         p.JbDat[2] = p.JbDat[0];
         p.JbDat[2].MoundL1 = 20.0; // a shoulder wider than the critical width
         p.JbDat[3] = p.JbDat[0];
         sunk(p.JbDat[3]);
         qlv::JbRec& two = p.JbDat[4] = p.JbDat[0];
         two.Type = 2;
         two.FpBearingSw = 0;
         two.Dn = {1.5, 1.0};
         two.GammaB = {19.0, 9.0};
         two.ClayK = 1.0, two.ClayC = 30.0, two.ClayCLv = -5.5;
       }},
      {"fishing_reversed", "l_block",
       [](qlv::Project& p) {
         p.JbCnt = 4;
         checked_clay(p.JbDat[1]);
         p.JbDat[2] = p.JbDat[0];
         sunk(p.JbDat[2]);
         p.JbDat[3] = p.JbDat[1];
         sunk(p.JbDat[3]);
         typed_base(p, 1, 2.5);
       }},
      {"fishing_uniform", "l_block",
       [](qlv::Project& p) {
         p.JbCnt = 3;
         checked_clay(p.JbDat[1]);
         scp(p.JbDat[2], 5, 1.0, 30.0);
         typed_base(p, 0, 2.5);
       }},
      {"negative_reaction", "l_block", [](qlv::Project& p) { typed_base(p, 1, 1.6); }, "yes"},
      // The fishing-port standard's clay under partial factors: divided by the safety factor.
      {"fishing_psf", "l_block",
       [](qlv::Project& p) {
         p.PsfMethod = 1;
         p.JbCnt = 2;
         clay(p.JbDat[1], 1.0, 30.0, -4.0);
       }},
      // The anchor of the sample and the passive resistance taken into the bearing: the base
      // reaction adds both to the sums of the force table.
      {"passive_in_bearing", "coverage", [](qlv::Project& p) { p.PpShijiSw = 1; }},
      // A mound of no thickness under the shoulder check: no width of the upper layer, whatever
      // its shoulder.
      {"fishing_no_mound", "l_block",
       [](qlv::Project& p) {
         p.JbDat[0].FpBearingSw = 1;
         p.JbDat[0].Ds = {0.0, 0.0};
       }},
  };
  return v;
}

// A run's program folder, kept for the tests of this file.
struct RunFolder {
  std::string name;
  fs::path folder;
  std::unique_ptr<qlv_test::ProgramFolder> program; // null for a golden folder
  int exit_code = 0;
  std::string err;
};

const std::vector<RunFolder>& runs() {
  static const std::vector<RunFolder> all = [] {
    std::vector<RunFolder> out;
    for (const char* s : {"block_wall", "caisson", "l_block", "coverage"})
      out.push_back({s, qlv_test::golden_root() / s / "program", nullptr, 0, ""});
    for (const Variant& v : variants()) {
      RunFolder r{v.name, {}, std::make_unique<qlv_test::ProgramFolder>(), -1, ""};
      r.folder = r.program->path();
      qlv_test::ChangedSample s = qlv_test::build_changed_sample(v.sample, v.change);
      if (s.project) {
        qlv_test::TempDir data;
        const qlv_test::ProgramEnd end =
            qlv_test::compute_answered(s, r.folder, data.path(), v.answer);
        r.exit_code = end.exit_code;
        r.err = end.err;
      }
      out.push_back(std::move(r));
    }
    return out;
  }();
  return all;
}

// The reports of our families in a folder: the bearing report, the eccentric-load part, the
// quantity report.
std::vector<fs::path> reports_in(const fs::path& folder) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string n = upper_stem(e.path().filename().string());
    for (const char* tail : {"SHIJI.PDT", "HENSIN.PPP", "KTWAKU.PDT"})
      if (n.size() > std::string(tail).size() &&
          n.compare(n.size() - std::string(tail).size(), std::string::npos, tail) == 0)
        out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// ---------------------------------------------------------------------------------------------

TEST(FormsBearing, EveryTemplateTheWritersPlaceIsInstalledWithASlotForEachFieldAndNoOther) {
  viewdyl2::FormLibrary lib(qlv_test::installed_forms());
  for (const Placed& p : writer_fields()) {
    SCOPED_TRACE(p.form);
    const viewdyl2::FormFile* f = lib.find(std::string(p.form) + ".PFM");
    ASSERT_NE(f, nullptr) << "not installed";
    ASSERT_TRUE(f->form.has_value()) << "line " << f->problem.line << ": " << f->problem.what;
    std::set<int> slots;
    for (const auto& line : f->form->lines)
      for (const auto& piece : line.pieces)
        if (piece.slot)
          slots.insert(piece.slot->field);
    EXPECT_EQ(slots, std::set<int>(p.fields.begin(), p.fields.end()));
  }
}

TEST(FormsBearing, TheRunsPlaceOnlyListedFieldsAndReachEveryListedOne) {
  std::map<std::string, std::set<int>> listed, reached;
  std::map<std::string, std::set<std::string>> writers; // the reports a template is placed in
  for (const Placed& p : writer_fields())
    listed[p.form].insert(p.fields.begin(), p.fields.end());
  for (const RunFolder& r : runs()) {
    SCOPED_TRACE(r.name);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto reports = reports_in(r.folder);
    EXPECT_GE(reports.size(), 2u); // the bearing report and the eccentric-load part at least
    for (const fs::path& report : reports) {
      SCOPED_TRACE(report.filename().string());
      for (const Record& rec : records_of(report)) {
        if (!ours(rec.form))
          continue;
        const auto it = listed.find(rec.form);
        ASSERT_NE(it, listed.end()) << rec.form << " is placed and not listed";
        reached[rec.form];
        writers[rec.form].insert(report.extension() == ".PPP" ? "HENSIN" : "other");
        for (const auto& [no, text] : rec.fields) {
          EXPECT_TRUE(it->second.count(no))
              << rec.form << " field " << no << " \"" << text << "\" has no slot";
          reached[rec.form].insert(no);
        }
      }
    }
  }
  for (const Placed& p : writer_fields()) {
    if (!p.reachable) {
      EXPECT_FALSE(reached.count(p.form)) << p.form << " was thought unreachable";
      continue;
    }
    ASSERT_TRUE(reached.count(p.form)) << p.form << " is placed by no run";
    EXPECT_EQ(reached[p.form], std::set<int>(p.fields.begin(), p.fields.end())) << p.form;
  }
  // The base reaction's forms come from both writers: the bearing report and the eccentric-load
  // part of the safety-factor method.
  for (const char* f : {"VXT_SJ00", "VXT_SJ01", "VXT_SJ02", "VXT_SJ03", "VXT_SJ04"})
    EXPECT_EQ(writers[f], (std::set<std::string>{"HENSIN", "other"})) << f;
}

// ---------------------------------------------------------------------------------------------
// Labels: for each template and field the name or symbol the calculation gives the value, typed
// from the field lists of the writers and the symbols of the computing steps. "" : a sentence or
// a continued formula that is checked to be printed. A label beginning with "^" is a column
// head the value stands under.

struct Label {
  const char* form;
  int field;
  const char* label;
};

const std::vector<Label>& labels() {
  static const std::vector<Label> t = {
      {"VXT_SJ00", 0, "ΣMV"},
      {"VXT_SJ00", 1, "ΣMH"},
      {"VXT_SJ00", 2, "V"},
      {"VXT_SJ00", 3, "x=(ΣMV−ΣMH)/V"},
      {"VXT_SJ00", 4, "B"},
      {"VXT_SJ00", 5, "e=B/2−x"},
      {"VXT_SJ01", 0, "|e|"},
      {"VXT_SJ01", 1, "B"},
      {"VXT_SJ01", 2, "V"},
      {"VXT_SJ01", 3, "p1"},
      {"VXT_SJ01", 4, "p2"},
      {"VXT_SJ01", 10, "B/6"},
      {"VXT_SJ02", 0, "V"},
      {"VXT_SJ02", 1, "x"},
      {"VXT_SJ02", 2, "p1"},
      {"VXT_SJ02", 3, "b′"},
      {"VXT_SJ02", 10, "B/6"},
      {"VXT_SJ03", 0, "V"},
      {"VXT_SJ03", 1, "B"},
      {"VXT_SJ03", 2, "p1"},
      {"VXT_SJ04", 0, "V"},
      {"VXT_SJ04", 1, "x"},
      {"VXT_SJ04", 2, "p1"},
      {"VXT_SJ04", 3, "b′"},
      {"VXT_SJ04", 4, "B"},
      {"VXT_SJ04", 5, "B−x"},
      {"VXT_SJ04", 10, "B/6"},
      {"VXT_SJ05", 0, "p1"},
      {"VXT_SJ05", 1, "qt"},
      {"VXT_SJ05", 2, "p1"},
      {"VXT_SJ05", 3, "qt"},
      {"VXT_SJ05", 4, "p1"},
      {"VXT_SJ06", 0, "前趾まわりの抵抗モーメント"},
      {"VXT_SJ06", 1, "前趾まわりの転倒モーメント"},
      {"VXT_SJ06", 2, "鉛直力"},
      {"VXT_SJ06", 3, "x=(MV−MH)/V"},
      {"VXT_SJ06", 4, "B"},
      {"VXT_SJ06", 5, "e=B/2−x"},
      {"VXT_SJ06", 6, "ΣMV"},
      {"VXT_SJ06", 7, "TV・x"},
      {"VXT_SJ06", 8, "Rm"},
      {"VXT_SJ06", 9, "ΣMH"},
      {"VXT_SJ06", 10, "TH・y"},
      {"VXT_SJ06", 11, "ΣV"},
      {"VXT_SJ06", 12, "TV"},
      {"VXT_SJ06", 13, "ΣH"},
      {"VXT_SJ06", 14, "TH"},
      {"VXT_SJ06", 15, "水平力"},
      {"VXT_SJ06", 20, "前趾まわりの抵抗モーメント"},
      {"VXT_SJ06", 21, "前趾まわりの転倒モーメント"},
      {"VXT_SJ06", 22, "鉛直力"},
      {"VXT_SJ06", 23, "水平力"},
      {"VXT_SJ11", 2, "H"},
      {"VXT_SJ11", 3, "V"},
      {"VXT_SJ11", 4, "θ"},
      {"VXT_SJ12", 4, "θ1"},
      {"VXT_SJ12", 13, "θ2"},
      {"VXT_SJ12", 5, "上面の載荷幅"},
      {"VXT_SJ12", 6, "分散させる層の厚さ"},
      {"VXT_SJ12", 7, "B1"},
      {"VXT_SJ12", 8, "p1"},
      {"VXT_SJ12", 9, "Σγ・h"},
      {"VXT_SJ12", 14, "Σγ・h"},
      {"VXT_SJ12", 15, "Σγ・h"},
      {"VXT_SJ12", 10, "p1′"},
      {"VXT_SJ12", 11, "p2"},
      {"VXT_SJ12", 12, "p2′"},
      {"VXT_SJ13", 0, "N"},
      {"VXT_SJ13", 1, "a"},
      {"VXT_SJ13", 2, "b"},
      {"VXT_SJ13", 3, "√(a・N)+b"},
      {"VXT_SJ13", 4, "(入力値)φ"},
      {"VXT_SJ14", 4, "φ"},
      {"VXT_SJ64", 1, "^標高"},
      {"VXT_SJ64", 2, "^Ｎ値"},
      {"VXT_SJ64", 3, "^層厚"},
      {"VXT_SJ64", 4, "^単位体積重量"},
      {"VXT_SJ64", 5, "^有効土被り圧"},
      {"VXT_SJ64", 6, "^φ"},
      {"VXT_SJ65", 1, "^標高"},
      {"VXT_SJ65", 2, "^Ｎ値"},
      {"VXT_SJ65", 3, "^層厚"},
      {"VXT_SJ65", 4, "^単位体積重量"},
      {"VXT_SJ65", 5, "^有効土被り圧"},
      {"VXT_SJ65", 6, "^φ"},
      {"VXT_SJ66", 2, "平均"},
      {"VXT_SJ66", 6, "平均"},
      {"VXT_SJ67", 2, "平均"},
      {"VXT_SJ67", 6, "平均"},
      {"VXT_SJ33", 1, "φ"},
      {"VXT_SJ33", 2, "Nq"},
      {"VXT_SJ33", 3, "Nγ"},
      {"VXT_SJ16", 0, "式の適用"},
      {"VXT_SJ16", 1, "c1"},
      {"VXT_SJ16", 2, "c2"},
      {"VXT_SJ16", 3, "F"},
      {"VXT_SJ16", 4, "k"},
      {"VXT_SJ16", 5, "B"},
      {"VXT_SJ16", 6, "co"},
      {"VXT_SJ16", 7, "Σγ・h"},
      {"VXT_SJ16", 8, "Σγ・h"},
      {"VXT_SJ16", 9, "qa"},
      {"VXT_SJ16", 10, "Σγ・h"},
      {"VXT_SJ18", 0, "q1"},
      {"VXT_SJ18", 1, "qa"},
      {"VXT_SJ18", 2, "q1"},
      {"VXT_SJ18", 3, "qa"},
      {"VXT_SJ19", 0, "φs"},
      {"VXT_SJ19", 1, "Nγs"},
      {"VXT_SJ19", 2, "Nqs"},
      {"VXT_SJ19", 3, "Nγs"},
      {"VXT_SJ19", 4, "Fs"},
      {"VXT_SJ19", 5, "αs"},
      {"VXT_SJ19", 6, "γs"},
      {"VXT_SJ19", 7, "B"},
      {"VXT_SJ19", 8, ""},
      {"VXT_SJ19", 9, ""},
      {"VXT_SJ19", 10, "qs"},
      {"VXT_SJ20", 0, "式の適用"},
      {"VXT_SJ20", 1, "c1"},
      {"VXT_SJ20", 2, "c2"},
      {"VXT_SJ20", 3, "Fc"},
      {"VXT_SJ20", 4, "k"},
      {"VXT_SJ20", 5, "B"},
      {"VXT_SJ20", 6, "co"},
      {"VXT_SJ20", 7, "αs"},
      {"VXT_SJ20", 8, "qc"},
      {"VXT_SJ22", 0, "qs"},
      {"VXT_SJ22", 1, "qc"},
      {"VXT_SJ22", 2, "Σγ・h"},
      {"VXT_SJ22", 3, "Σγ・h"},
      {"VXT_SJ22", 4, "qa"},
      {"VXT_SJ22", 5, "q1"},
      {"VXT_SJ22", 6, "q1"},
      {"VXT_SJ22", 7, "qa"},
      {"VXT_SJ23", 4, "θ1"},
      {"VXT_SJ23", 13, "θ2"},
      {"VXT_SJ23", 5, "φ"},
      {"VXT_SJ23", 6, "K"},
      {"VXT_SJ23", 7, "x′"},
      {"VXT_SJ23", 8, "DS1"},
      {"VXT_SJ23", 9, "B"},
      {"VXT_SJ23", 10, "Lc/B"},
      {"VXT_SJ23", 11, "Lc"},
      {"VXT_SJ23", 12, "La"},
      {"VXT_SJ23", 16, "l"},
      {"VXT_SJ23", 17, "s"},
      {"VXT_SJ23", 18, "上層地盤の水平幅"},
      {"VXT_SJ23", 14, "Lc"},
      {"VXT_SJ23", 15, ""},
      {"VXT_SJ23", 20, ""},
      {"VXT_SJ27", 0, "b′"},
      {"VXT_SJ27", 1, "x′"},
      {"VXT_SJ27", 2, "p1"},
      {"VXT_SJ27", 3, "p2"},
      {"VXT_SJ27", 4, "q"},
      {"VXT_SJ27", 5, "2x′"},
      {"VXT_SJ30", 4, "θ1"},
      {"VXT_SJ30", 13, "θ2"},
      {"VXT_SJ30", 6, "DS1"},
      {"VXT_SJ30", 20, "x′"},
      {"VXT_SJ30", 21, "b1"},
      {"VXT_SJ30", 22, "b2"},
      {"VXT_SJ30", 23, "q"},
      {"VXT_SJ30", 24, "q′"},
      {"VXT_SJ31", 5, "B"},
      {"VXT_SJ31", 9, "qR"},
      {"VXT_SJ31", 25, "qR"},
      {"VXT_SJ31", 26, "l1"},
      {"VXT_SJ31", 27, "s1"},
      {"VXT_SJ31", 28, "L1"},
      {"VXT_SJ31", 29, "l2"},
      {"VXT_SJ31", 30, "s2"},
      {"VXT_SJ31", 31, "L2"},
      {"VXT_SJ32", 21, "b1"},
      {"VXT_SJ32", 22, "b2"},
      {"VXT_SJ32", 24, "q′"},
      {"VXT_SJ32", 25, "qR"},
      {"VXT_SJ32", 28, "L1"},
      {"VXT_SJ32", 31, "L2"},
      {"VXT_SJ32", 32, "V″"},
      {"VXT_SJ32", 33, "M1"},
      {"VXT_SJ32", 34, "M2"},
      {"VXT_SJ32", 35, "qG"},
      {"VXT_SJ32", 36, "w1"},
      {"VXT_SJ32", 37, "w2"},
      {"VXT_SJ32", 38, "w1+w2"},
      {"VXT_SJ32", 7, "L1−e′"},
      {"VXT_SJ32", 8, "L2+e′"},
      {"VNQ_JBK2", 0, ""},
      {"VNQ_JBK2", 1, "%00"},
      {"VNQ_JBK3", 0, ""},
      {"VNQ_JBK3", 1, "%00"},
      {"VNQ_JBK4", 0, ""},
      {"VNQ_JBK4", 1, "%00"},
      {"VNQ_JBK5", 0, ""},
      {"VNQ_JBK5", 1, "%00"},
      {"VNQ_JBK6", 0, ""},
      {"VNQ_JBK6", 1, "%00"},
      {"VXT_SJ51", 0, ""},
      {"VXT_SJ51", 1, "%00"},
      {"VXT_SJ52", 0, ""},
      {"VXT_SJ52", 1, "%00"},
      {"VXT_SJ53", 0, ""},
      {"VXT_SJ53", 1, "%00"},
      {"VNQ_JG21", 1, ""},
      {"VNQ_JG22", 1, ""},
      {"VNQ_JG23", 1, ""},
      {"VNQ_JG24", 1, ""},
      {"VNQ_JG25", 1, ""},
      {"VNQ_JG28", 1, ""},
      {"VNQ_JG29", 1, ""},
      {"VXT_WK01", 1, "^名称"},
      {"VXT_WK01", 2, "^算定式"},
      {"VXT_WK02", 3, "合計"},
      {"VXT_WK04", 1, "^断面"},
      {"VXT_WK04", 2, "^高さ"},
      {"VXT_WK05", 2, "合計"},
      {"VXT_WK05", 3, "合計"},
  };
  return t;
}

// Templates that share the labels of another: the sandy capacity in its four forms, the clay
// capacity in its four, the SCP clay part, the critical width and the finite layer's load.
std::string label_form(const std::string& form) {
  static const std::map<std::string, std::string> same = {
      {"VXT_SJ15", "VXT_SJ15"}, {"VXT_SJ34", "VXT_SJ15"}, {"VXT_SJ35", "VXT_SJ15"},
      {"VXT_SJ36", "VXT_SJ15"}, {"VXT_SJ17", "VXT_SJ16"}, {"VXT_SJ38", "VXT_SJ16"},
      {"VXT_SJ21", "VXT_SJ20"}, {"VXT_SJ24", "VXT_SJ23"}, {"VXT_SJ25", "VXT_SJ23"},
      {"VXT_SJ26", "VXT_SJ23"}, {"VXT_SJ28", "VXT_SJ27"}, {"VXT_SJ29", "VXT_SJ27"},
      {"VXT_SJ67", "VXT_SJ66"}};
  const auto it = same.find(form);
  return it == same.end() ? form : it->second;
}

// The sandy capacity's labels, which depend on the method for the factor.
const char* sand_label(const std::string& form, int field) {
  const bool psf = form == "VXT_SJ34" || form == "VXT_SJ36";
  switch (field) {
  case 4:
    return "φ";
  case 5:
    return "Nγ";
  case 6:
    return "Nq";
  case 7:
    return "β";
  case 8:
    return psf ? "γR" : "F";
  case 9:
    return "γb′";
  case 10:
    return "B1";
  case 11:
    return "qa";
  case 12:
    return "";
  case 14:
    return "qa";
  case 15:
    return "q1";
  case 16:
    return "q1";
  case 17:
    return "qa";
  }
  return nullptr;
}

const char* label_of(const std::string& form, int field) {
  if (label_form(form) == "VXT_SJ15")
    return sand_label(form, field);
  // The port standard's partial-factor clay form multiplies by the resistance factor.
  if (form == "VXT_SJ38" && field == 3)
    return "γR";
  const std::string as = label_form(form);
  for (const Label& l : labels())
    if (as == l.form && l.field == field)
      return l.label;
  return nullptr;
}

std::string without_blanks(std::string_view t) {
  std::string out;
  for (char c : t)
    if (c != ' ')
      out += c;
  return out;
}

// Text as it is printed: without the report markup, the blanks round it and the full-width
// blanks (which separate words), and with its characters as CP932 gives them back ("−" of a
// label reads as the "－" the report holds).
std::string printed(std::string s) {
  for (const char* m : {"$U", "$S", "$Z"})
    for (size_t at; (at = s.find(m)) != std::string::npos;)
      s.erase(at, 2);
  for (size_t at; (at = s.find("　")) != std::string::npos;)
    s.replace(at, std::string("　").size(), " ");
  s = plat::sj_to_utf8_lossy(plat::sj(s));
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos)
    return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The places of texts in a rendered report, as RenderedReport::find reads them (a word, or
// words next to one another on its line, blanks ignored), with each word's line gathered once
// and each text looked up once: a report is checked for hundreds of values, and a label like
// "p1" stands in many places.
class Places {
public:
  explicit Places(const qlv_test::RenderedReport& r) : r_(r), right_(r.words.size()) {
    const auto& w = r.words;
    std::map<int, std::vector<size_t>> pages; // a word shares its line only with its page's
    for (size_t i = 0; i < w.size(); ++i)
      pages[w[i].page].push_back(i);
    for (size_t i = 0; i < w.size(); ++i) {
      for (size_t j : pages[w[i].page])
        if (j != i && same_line(w[i], w[j]) && w[j].x_min >= w[i].x_min)
          right_[i].push_back(j);
      std::stable_sort(right_[i].begin(), right_[i].end(),
                       [&w](size_t a, size_t b) { return w[a].x_min < w[b].x_min; });
    }
  }
  const std::vector<qlv_test::RenderedWord>& of(const std::string& text) {
    auto it = found_.find(text);
    if (it == found_.end())
      it = found_.emplace(text, lookup(text)).first;
    return it->second;
  }
  ::testing::AssertionResult on_line(const std::string& label, const std::string& value) {
    for (const auto& l : of(label))
      for (const auto& v : of(value))
        if (qlv_test::on_line_of(l, v))
          return ::testing::AssertionSuccess();
    return r_.on_line(label, value); // the helper's account of where each stands
  }
  ::testing::AssertionResult under(const std::string& head, const std::string& value) {
    for (const auto& h : of(head))
      for (const auto& v : of(value))
        if (qlv_test::under_head(h, v))
          return ::testing::AssertionSuccess();
    return r_.under(head, value);
  }

private:
  static bool same_line(const qlv_test::RenderedWord& a, const qlv_test::RenderedWord& b) {
    const double overlap = std::min(a.y_max, b.y_max) - std::max(a.y_min, b.y_min);
    return a.page == b.page && overlap >= 0.5 * std::min(a.y_max - a.y_min, b.y_max - b.y_min);
  }
  std::vector<qlv_test::RenderedWord> lookup(const std::string& text) const {
    const std::string want = without_blanks(text);
    std::vector<qlv_test::RenderedWord> out;
    const auto& w = r_.words;
    for (size_t i = 0; want.size() && i < w.size(); ++i) {
      std::string read = without_blanks(w[i].text);
      if (want.rfind(read, 0) != 0)
        continue;
      qlv_test::RenderedWord joint = w[i];
      joint.text = read;
      double tallest = w[i].y_max - w[i].y_min;
      for (size_t k = 0; read != want && k < right_[i].size(); ++k) {
        const auto& u = w[right_[i][k]];
        read += without_blanks(u.text);
        if (want.rfind(read, 0) != 0)
          break;
        joint.x_min = std::min(joint.x_min, u.x_min), joint.y_min = std::min(joint.y_min, u.y_min);
        joint.x_max = std::max(joint.x_max, u.x_max), joint.y_max = std::max(joint.y_max, u.y_max);
        if (u.y_max - u.y_min > tallest)
          tallest = u.y_max - u.y_min, joint.baseline = u.baseline;
        joint.text = read;
      }
      if (read == want)
        out.push_back(joint);
    }
    return out;
  }

  const qlv_test::RenderedReport& r_;
  std::vector<std::vector<size_t>> right_; // per word: the words right of it on its line
  std::map<std::string, std::vector<qlv_test::RenderedWord>> found_;
};

// Each field of each placed record of ours on the line of its label or under its head. The
// quantity rows' values stand under the unit head that the writer put in their table head; a
// label "%NN" is the text of field NN of the same record.
void expect_labelled(const fs::path& report) {
  SCOPED_TRACE(report.string());
  const qlv_test::RenderedReport r = qlv_test::render_report(report);
  ASSERT_FALSE(r.words.empty());
  Places at(r);
  // Other families' templates may be missing here, never ours.
  for (const auto& w : at.of("※帳票様式")) {
    const std::string line = r.line_of(w);
    EXPECT_FALSE(
        line.find("VXT_SJ") != std::string::npos || line.find("VXT_WK") != std::string::npos ||
        line.find("VNQ_JBK") != std::string::npos || line.find("VNQ_JG") != std::string::npos)
        << line;
  }
  // No limit or head names what it is not: the toe pressure's rule, a clay strength that need
  // not increase.
  EXPECT_TRUE(at.of("許容支持力ならばOK").empty());
  EXPECT_TRUE(at.of("(粘着力が深さ方向に増加)").empty());
  // No field is shown as the line it was written as, those after a repeated table head's "$H"
  // among them: its markup would stand raw.
  for (const auto& w : r.words)
    EXPECT_TRUE(w.text.find("$U") == std::string::npos && w.text.find("$S") == std::string::npos &&
                w.text.find("$Z") == std::string::npos)
        << r.line_of(w);
  std::string unit_head, lift_head;
  for (const Record& rec : records_of(report)) {
    if (!ours(rec.form))
      continue;
    if (rec.form == "VXT_WK00" || rec.form == "VXT_WK03") {
      (rec.form == "VXT_WK00" ? unit_head : lift_head) = printed(rec.fields.at(3));
      continue;
    }
    for (const auto& [no, text] : rec.fields) {
      SCOPED_TRACE(rec.form + " field " + std::to_string(no));
      const std::string value = printed(text);
      if (value.empty())
        continue;
      std::string label;
      if (no == 3 && (rec.form == "VXT_WK01" || rec.form == "VXT_WK02"))
        label = "^" + unit_head;
      else if (no == 3 && rec.form == "VXT_WK04")
        label = "^" + lift_head;
      else if (const char* l = label_of(rec.form, no))
        label = l;
      else
        ADD_FAILURE() << "no label listed";
      if (!label.empty() && label[0] == '%')
        label = printed(rec.fields.at(std::stoi(label.substr(1))));
      if (label.empty())
        EXPECT_FALSE(at.of(value).empty()) << value << " is not printed";
      else if (label[0] == '^')
        EXPECT_TRUE(at.under(printed(label.substr(1)), value));
      else
        EXPECT_TRUE(at.on_line(printed(label), value));
    }
  }
}

TEST(FormsBearing, EachValueStandsOnTheLineOfItsLabelInEveryRun) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  for (const RunFolder& run : runs()) {
    SCOPED_TRACE(run.name);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    for (const fs::path& report : reports_in(run.folder))
      expect_labelled(report);
  }
}

// ---------------------------------------------------------------------------------------------
// The formulas the pages print, recomputed from the values printed beside them: a total named by
// what it holds equals its printed parts, a capacity the formula of its printed factors.

double number(const Record& r, int field) {
  const auto it = r.fields.find(field);
  return it == r.fields.end() ? 0.0 : std::stod(it->second);
}
bool has(const Record& r, int field) {
  return r.fields.count(field) > 0;
}
std::string text(const Record& r, int field) {
  const auto it = r.fields.find(field);
  return it == r.fields.end() ? "" : plat::sj_to_utf8_lossy(plat::sj(it->second));
}

// The sum of the products "γ×h" the fields print.
double products(const Record& r, std::initializer_list<int> fields) {
  static const std::regex product(R"((-?[0-9]+\.[0-9]+)\s*×\s*(-?[0-9]+\.[0-9]+))");
  double sum = 0.0;
  for (int f : fields) {
    const std::string t = text(r, f);
    for (auto it = std::sregex_iterator(t.begin(), t.end(), product); it != std::sregex_iterator();
         ++it)
      sum += std::stod((*it)[1]) * std::stod((*it)[2]);
  }
  return sum;
}

// Printed values carry three decimals: their products and quotients agree within a few units of
// the last one.
constexpr double kPrinted = 0.002;

void expect_formulas(const Record& r) {
  SCOPED_TRACE(r.form);
  if (r.form == "VXT_SJ06") {
    // Each total is the sum of the force table and what the reaction adds, as its symbol says.
    const std::string mv = text(r, 20), mh = text(r, 21), v = text(r, 22), h = text(r, 23);
    EXPECT_EQ(has(r, 7), mv.find("T") != std::string::npos) << mv;
    EXPECT_EQ(has(r, 8), mv.find("R") != std::string::npos) << mv;
    EXPECT_EQ(has(r, 10), mh.find("T") != std::string::npos) << mh;
    EXPECT_EQ(has(r, 12), v.find("T") != std::string::npos) << v;
    EXPECT_EQ(has(r, 14), h.find("T") != std::string::npos) << h;
    EXPECT_NEAR(number(r, 0), number(r, 6) + number(r, 7) + number(r, 8), kPrinted);
    EXPECT_NEAR(number(r, 1), number(r, 9) - number(r, 10), kPrinted);
    EXPECT_NEAR(number(r, 2), number(r, 11) + number(r, 12), kPrinted);
    EXPECT_NEAR(number(r, 15), number(r, 13) - number(r, 14), kPrinted);
    EXPECT_NEAR(number(r, 3), (number(r, 0) - number(r, 1)) / number(r, 2), kPrinted);
  } else if (r.form == "VXT_SJ12") {
    EXPECT_NEAR(number(r, 15), products(r, {9, 14}), kPrinted);
    EXPECT_NEAR(number(r, 10), number(r, 5) / number(r, 7) * number(r, 8) + number(r, 15),
                kPrinted);
  } else if (r.form == "VXT_SJ16" || r.form == "VXT_SJ17" || r.form == "VXT_SJ38") {
    EXPECT_NEAR(number(r, 10), products(r, {7, 8}), kPrinted);
    const double cap = number(r, 2) * number(r, 6) + number(r, 1) * number(r, 4) * number(r, 5);
    const double f = number(r, 3);
    EXPECT_NEAR(number(r, 9), (r.form == "VXT_SJ38" ? cap * f : cap / f) + number(r, 10), kPrinted);
  } else if (r.form == "VXT_SJ22") {
    EXPECT_NEAR(number(r, 3), products(r, {2}), kPrinted);
    EXPECT_NEAR(number(r, 4), number(r, 0) + number(r, 1) + number(r, 3), kPrinted);
  } else if (r.form >= "VXT_SJ23" && r.form <= "VXT_SJ26") {
    // The width follows the rule its line names.
    if (text(r, 18).find("= 0") != std::string::npos)
      EXPECT_EQ(number(r, 12), 0.0);
    else
      EXPECT_NEAR(number(r, 12), number(r, 16) + number(r, 17) / 2.0, kPrinted);
  }
}

// A formula of the bearing and result CSV files writes the sign of a term once: a negative
// eccentricity or resultant distance is added, never taken away with its own minus.
TEST(FormsBearing, TheCsvFormulasWriteEachSignOnce) {
  static const std::regex twice(R"([-+]\s*-[0-9])");
  int negative = 0;
  for (const RunFolder& run : runs()) {
    SCOPED_TRACE(run.name);
    for (const char* name : {"各ケースの支持力.CSV", "検討点毎の結果.CSV", "各ケースの外力.CSV"}) {
      const auto lines = qlv_test::read_lines_utf8(run.folder / fs::u8path(name));
      if (!lines)
        continue;
      for (const std::string& l : *lines) {
        EXPECT_FALSE(std::regex_search(l, twice)) << name << ": " << l;
        negative += l.find("e = b/2-x") != std::string::npos && l.find("= -") != std::string::npos;
      }
    }
  }
  // Some run has a resultant behind the middle: a negative e of the formula.
  EXPECT_GT(negative, 0);
}

TEST(FormsBearing, EachFormulaAgreesWithTheValuesPrintedBesideIt) {
  std::set<std::string> reached;
  for (const RunFolder& run : runs()) {
    SCOPED_TRACE(run.name);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    for (const fs::path& report : reports_in(run.folder)) {
      SCOPED_TRACE(report.filename().string());
      for (const Record& rec : records_of(report)) {
        expect_formulas(rec);
        reached.insert(rec.form);
        if (rec.form == "VXT_SJ23" && text(rec, 18).find("= 0") != std::string::npos)
          reached.insert("an upper layer without width");
        // The anchor and the passive resistance: the table of the sample's L.W.L. seismic case.
        if (rec.form == "VXT_SJ06" && run.name == "coverage" && has(rec, 12) &&
            text(rec, 11).find("643.019") != std::string::npos) {
          EXPECT_NEAR(number(rec, 2), 650.063, 1e-9);
          EXPECT_NEAR(number(rec, 15), 323.629, 1e-9);
          EXPECT_NEAR(number(rec, 0), 2162.153, 1e-9);
          EXPECT_NEAR(number(rec, 1), 1062.643, 1e-9);
          reached.insert("the sample's anchor");
        }
      }
    }
  }
  for (const char* f : {"VXT_SJ06", "VXT_SJ12", "VXT_SJ16", "VXT_SJ17", "VXT_SJ38", "VXT_SJ22",
                        "VXT_SJ23", "the sample's anchor", "an upper layer without width"})
    EXPECT_TRUE(reached.count(f)) << f;
}

// The clay capacity is printed in the form of the factor it was computed with: the resistance
// factor that multiplies under the port standard's partial-factor method, the clay safety factor
// everywhere else, whatever the method.
TEST(FormsBearing, TheClayFormNamesTheFactorItsCapacityWasComputedWith) {
  struct Case {
    const char* run;
    const char* form_k0; // the form of a clay section whose strength does not increase
    const char* form_k;  // of one whose strength increases
  };
  const Case cases[] = {
      {"port_psf", "VXT_SJ38", "VXT_SJ38"},
      {"road_psf", "VXT_SJ16", "VXT_SJ17"},
      {"road_sf", "VXT_SJ16", "VXT_SJ17"},
      {"fishing_psf", "VXT_SJ16", "VXT_SJ17"},
      {"port_sf_all_grounds", "VXT_SJ17", "VXT_SJ17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    const RunFolder* run = nullptr;
    for (const RunFolder& r : runs())
      if (r.name == c.run)
        run = &r;
    ASSERT_NE(run, nullptr);
    std::set<std::string> forms;
    for (const Record& rec : records_of(run->folder / "18SHIJI.PDT"))
      if (rec.form == "VXT_SJ16" || rec.form == "VXT_SJ17" || rec.form == "VXT_SJ38") {
        forms.insert(rec.form);
        EXPECT_EQ(rec.form, number(rec, 4) < 0.00001 ? c.form_k0 : c.form_k) << text(rec, 0);
        // The line of the formula's range names the formula the form states.
        const bool k0 = text(rec, 0).find("k＜0.00001") != std::string::npos;
        EXPECT_EQ(k0, rec.form == "VXT_SJ16") << text(rec, 0);
      }
    EXPECT_FALSE(forms.empty());
  }
}

// ---------------------------------------------------------------------------------------------
// Method and formula pages: the symbols and constants of the formula each states, as the
// computing steps write them.

struct Page {
  const char* form;
  std::vector<const char*> names;
};

const std::vector<Page>& method_pages() {
  static const std::vector<Page> t = {
      {"VNQ_JBK0", {"α1=30°+θ1", "α2=30°−θ2", "tanα1", "p1′", "qa", "Σγ・h"}},
      {"VNQ_JBK1", {"qa", "q1", "残留水位"}},
      {"VNQ_JBK2", {"qa", "β", "γb′", "B1", "Nγ", "Nq", "Z1", "Z2", "F", "Nq−1", "tan(1.4φ)"}},
      {"VXT_SJ51", {"qa", "γR", "0.5", "β", "γb′", "B1", "Nγ", "Z1", "Z2", "tan(1.4φ)"}},
      {"VXT_SJ52", {"qa", "γR", "0.5", "β", "γb′", "B1", "Nγ", "Z1", "Z2"}},
      {"VNQ_JBK3",
       {"qa", "5.52", "1.84", "6.94", "1.18", "0.4", "c1", "c2", "k", "F:粘性土の安全率",
        "部分係数法でも安全率で除す"}},
      {"VNQ_JBK5", {"qa", "5.14", "1.018", "4.0", "F", "k"}},
      {"VXT_SJ53", {"qa", "5.14", "1.018", "4.0", "γR", "k"}},
      {"VNQ_JBK4", {"qa", "qs", "qc", "αs", "Nγs", "Nqs", "Fs", "Fc", "5.52", "1.84", "6.94"}},
      {"VNQ_JBK6", {"qa", "qs", "qc", "αs", "Nγs", "Nqs", "Fs", "Fc", "5.14", "1.018"}},
      {"VNQ_JG20", {"Lc", "La"}},
      {"VNQ_JG21", {"Lc/B", "K", "tanα1", "tanα2", "DS1", "x′", "exp(π/2・tanφ)"}},
      {"VNQ_JG22", {"Lc/B", "2.18", "4.36", "sin66.8°", "tan(30°−θ1)", "DS1", "x′"}},
      {"VNQ_JG23", {"La=l+s/2", "Lc≦La", "Lc＞La", "DS1", "DS2"}},
      {"VNQ_JG24", {"α1=30°+θ1", "B1", "p1′", "Σγ・h"}},
      {"VNQ_JG25", {"q", "b1", "b2", "q′", "2x′", "tanα1"}},
      {"VNQ_JG26", {"qR", "L1=B/2+l1+s1/2", "L2=B/2+l2+s2/2"}},
      {"VNQ_JG27", {"V″", "M1", "M2", "qG", "w1", "w2", "e′"}},
      {"VNQ_JG28", {"qa", "β", "γb′", "B1", "Nγ", "Nq", "Z1", "Z2", "F", "γR"}},
      {"VNQ_JG29",
       {"qa", "5.52", "1.84", "6.94", "1.18", "c1", "c2", "k", "F:粘性土の安全率",
        "部分係数法でも安全率で除す", "qG"}},
      {"VNQ_JG30", {"許容支持力"}},
      {"VNQ_JG32", {"Z1", "DS2"}},
      {"VNQ_JG33", {"Z1"}},
      // The clay capacity of the partial-factor method: the resistance factor multiplies (the
      // port standard's form; the other standards divide by the safety factor in both methods).
      {"VXT_SJ38", {"qa=γR・(c2・co+c1・k・B)+Σγ・h", "港湾基準", "部分係数法"}},
      {"VXT_SJ61", {"φ=25+3.2", "100・N", "pvo′", "70"}},
      {"VXT_SJ62", {"標高", "Ｎ値", "層厚", "単位体積重量", "有効土被り圧", "pvo′", "φ"}},
      {"VXT_SJ63", {"標高", "Ｎ値", "層厚", "単位体積重量", "有効土被り圧", "pvo′", "φ"}},
  };
  return t;
}

TEST(FormsBearing, EachMethodPageNamesTheSymbolsOfItsFormula) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  for (const Page& page : method_pages()) {
    SCOPED_TRACE(page.form);
    // The page placed as its writer places it, with the marks or the letter it takes.
    std::string fields;
    for (const Placed& p : writer_fields())
      if (std::string_view(p.form) == page.form)
        for (int no : p.fields)
          fields += no == 0 ? "00  * \r\n" : p.fields.size() == 2 ? "01   *\r\n" : "01  a) \r\n";
    qlv_test::TempDir folder;
    const fs::path pdt = folder.path() / "18SHIJI.PDT";
    qlv_test::write_text(pdt, plat::sj(std::string("支持力の検討\r\n"
                                                   "  26  12  17  13  22  31        page\r\n"
                                                   "$M0 支持力の検討\r\n$0  ") +
                                       page.form + ".PFM\r\n" + fields + "$E\r\n"));
    const qlv_test::RenderedReport r = qlv_test::render_report(pdt);
    ASSERT_FALSE(r.words.empty());
    EXPECT_TRUE(r.find("帳票様式").empty());
    // The page's words read in order, blanks left out: a symbol may stand inside a word of a
    // formula ("0.5・β・γb′") or be split by its subscript ("N", "q").
    std::string text;
    for (const auto& w : r.words)
      text += without_blanks(w.text);
    for (const char* name : page.names) {
      const std::string want = without_blanks(printed(name));
      EXPECT_NE(text.find(want), std::string::npos) << name << "\n" << text;
    }
  }
}

} // namespace
