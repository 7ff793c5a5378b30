// The viewer's forms of the action reports: earth pressure with its surcharge and embankment
// conversion, residual water pressure, receding-wave force, hydrodynamic pressure, surcharge on
// the wall and other external forces. Every template these writers place has a slot for each
// field they fill and no other; printed, each value stands on the line of its symbol or under
// its column head, and each method page states its formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "main/project/project.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/support/program_folder.h"
#include "tests/viewdyl2/support/rendered_report.h"
#include "viewdyl2/form_template.h"
#include "viewdyl2/report_reader.h"

namespace {

namespace fs = std::filesystem;
using qlv::Project;

// ---- what the writers place -----------------------------------------------------------------

// Every template name of these writers and each field number some branch of them fills, read
// from their calls (the earth-pressure, conversion, residual-water, receding-wave,
// hydrodynamic, surcharge and other-force writers and the per-plane item writer they share).
struct FormFields {
  const char* name;
  std::set<int> fields;
};

const FormFields kForms[] = {
    {"VNQ_DAT", {0}},
    {"VNQ_DAT1", {}},
    {"VNQ_DAT2", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"VNQ_DAT3", {1, 2, 3, 4, 5}},
    {"VNQ_DAT4", {1, 2, 3}},
    {"VNQ_DAT5", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"VNQ_DAT6", {1, 2, 3, 4, 5}},
    {"VNQ_DAT7", {1, 2}},
    {"VNQ_DHV1", {1, 2, 3}},
    {"VNQ_DHV2", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"VNQ_DHV3", {1, 2, 3, 4, 5, 6}},
    {"VNQ_DHV4", {1, 2}},
    {"VNQ_DHV5", {1, 2, 3, 4}},
    {"VNQ_DHV6", {1, 2, 3, 4}},
    {"VNQ_DHV7", {1, 2, 3, 4, 7, 8, 9}},
    {"VNQ_DHV8", {1, 2, 3, 4}},
    {"VNQ_DK00", {2, 3, 4, 5}},
    {"VNQ_DK01", {1, 2, 3, 4, 5}},
    {"VNQ_DKK", {0}},
    {"VNQ_DKK3", {0, 1}},
    {"VNQ_DKK4", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
    {"VNQ_DKK5", {}},
    {"VNQ_DKK6", {1, 2, 3, 11, 12, 13}},
    {"VNQ_DKS0", {}},
    {"VNQ_DKS1", {}},
    {"VNQ_DKS2", {}},
    {"VNQ_DKS3", {1, 2, 3, 4, 5, 6}},
    {"VNQ_DKS4", {}},
    {"VNQ_DKS5", {1, 2, 3, 4, 5, 6, 7, 8}},
    {"VNQ_DKS6", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"VNQ_DV01", {1, 2, 3, 4, 5, 6, 7, 11}},
    {"VNQ_DV02", {1, 2, 3, 4, 5, 6, 7}},
    {"VNQ_DV04", {1, 2, 3, 4, 5, 6, 7, 11}},
    {"VNQ_DV05", {1, 2, 3, 4, 5, 6, 7}},
    {"VNQ_DV06", {2, 4, 5, 7, 11, 12, 13, 16, 22, 23, 24, 25, 26, 27, 32}},
    {"VNQ_DV07", {1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17}},
    {"VNQ_SHI0", {}},
    {"VNQ_SHI1", {}},
    {"VNQ_SHI2", {}},
    {"VNQ_SHI3", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {"VNQ_SHI4", {0, 1, 2, 3, 4, 5}},
    {"VNQ_JK00", {}},
    {"VNQ_JK01", {}},
    {"VNQ_JK02", {}},
    {"VNQ_JK03", {1, 2, 3}},
    {"VNQ_JK05", {}},
    {"VNQ_JK06", {0, 1, 2, 3}},
    {"VNQ_JK07", {0, 1, 2}},
    {"VNQ_MR00", {}},
    {"VNQ_MR01", {}},
    {"VNQ_MR02", {}},
    {"VNQ_MR03", {1, 2, 3, 4}},
    {"VNQ_MR05", {1, 2}},
    {"VNQ_MR06", {}},
    {"VNQ_MR07", {1, 2, 3, 4}},
    {"VNQ_MR08", {1}},
    {"VNQ_MR09", {1, 2, 3, 4}},
    {"VNQ_MR10", {}},
    {"VNQ_MR11", {1, 2, 3}},
    {"VNQ_MR12", {1}},
    {"VNQ_ZSU4", {1, 2}},
    {"VNQ_ZSU5", {1, 2, 3, 4, 5}},
    {"VNQ_ZSU6", {1, 3, 5}},
    {"VNQ_ZSU7", {4, 5}},
    {"VXT_DS01", {3, 4}},
    {"VXT_DS03", {}},
    {"VXT_DS04", {2, 3, 4, 5}},
    {"VXT_DS05", {}},
    {"VXT_DS06", {1, 2, 3, 4, 5, 6, 7}},
    {"VXT_DS07", {1, 4, 7}},
    {"VXT_DS08", {1, 2}},
    {"VXT_GA21", {3, 4, 5}},
    {"VXT_GA22", {1, 2, 3, 4, 5, 7}},
    {"VXT_GA23", {1, 2, 3, 4, 5, 7}},
    {"VXT_GA24", {3, 4, 5, 7}},
    {"VXT_GA25", {1, 2, 3, 4, 5, 7}},
    {"VXT_GA26", {1, 2, 3, 4, 5, 7}},
    {"VXT_HT01", {0, 1, 2}},
    {"VXT_HT02", {0}},
    {"VXT_HT03", {0}},
    {"VXT_HT28", {1, 2, 3, 4, 5}},
    {"VXT_HT29", {1, 2, 3}},
    {"VXT_HT31", {}},
    {"VXT_HT35", {}},
    {"VXT_HTB01", {1, 2}},
    {"VXT_HTB02", {1, 2, 3, 4, 5}},
    {"VXT_HTB03", {1, 3, 5}},
    {"VXT_HTB04", {4, 5}},
    {"VXT_HTB05", {1, 2}},
    {"VXT_HTB06", {1, 2, 3, 4, 5}},
    {"VXT_HTB23", {0, 1, 2, 3}},
    {"VXT_HTB24", {0, 1, 2, 3, 4, 5, 6}},
    {"VXT_HTB25", {0, 1, 2}},
    {"VXT_HTB26", {0, 1, 2}},
    {"VXT_JW01", {1}},
    {"VXT_JW02", {1, 2, 3, 5, 6, 7}},
    {"VXT_JW03", {5, 7}},
    {"VXT_JW04", {1, 2}},
    {"VXT_JW05", {1, 2, 3, 4, 5, 6}},
    {"VXT_JW06", {4, 6}},
};

// The template families of these writers in the report format's table: the family and its
// numbers ("" for the bare family name).
struct Family {
  const char* prefix;
  std::vector<std::string> numbers;
};

std::vector<std::string> span(int from, int to, int digits) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) {
    std::string s = std::to_string(n);
    out.push_back(
        std::string(static_cast<size_t>(std::max(0, digits - static_cast<int>(s.size()))), '0') +
        s);
  }
  return out;
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<Family> families() {
  return {
      {"VNQ_DAT", join({{""}, span(1, 7, 1)})},
      {"VNQ_DHV", span(1, 8, 1)},
      {"VNQ_DK", span(0, 1, 2)},
      {"VNQ_DKK", join({{""}, span(3, 6, 1)})},
      {"VNQ_DKS", span(0, 6, 1)},
      {"VNQ_DV", join({span(1, 2, 2), span(4, 7, 2)})},
      {"VNQ_SHI", span(0, 4, 1)},
      {"VNQ_JK", join({span(0, 3, 2), span(5, 7, 2)})},
      {"VNQ_MR", join({span(0, 3, 2), span(5, 12, 2)})},
      {"VNQ_ZSU", span(4, 7, 1)},
      {"VXT_DS", join({{"01"}, span(3, 8, 2)})},
      {"VXT_GA", span(21, 26, 2)},
      {"VXT_HT", join({span(1, 3, 2), {"28", "29", "31", "35"}})},
      {"VXT_HTB", join({span(1, 6, 2), span(23, 26, 2)})},
      {"VXT_JW", span(1, 6, 2)},
  };
}

// Whether a template name belongs to these families (its prefix followed by digits only).
bool of_these_families(const std::string& name) {
  static const std::regex re(
      "^(VNQ_(DAT|DHV|DKK|DKS|DK|DV|SHI|JK|MR|ZSU)|VXT_(DS|GA|HTB|HT|JW))[0-9]*$");
  return std::regex_match(name, re);
}

const FormFields* form_of(const std::string& name) {
  for (const FormFields& f : kForms)
    if (name == f.name)
      return &f;
  return nullptr;
}

// ---- report files -----------------------------------------------------------------------------

// One placed template with its fields, as the writer wrote them.
struct Placement {
  std::string name; // without ".PFM", upper case
  std::map<int, std::string> fields;
};

// The placements of a report file, read as the viewer reads it.
std::vector<Placement> placements(const fs::path& pdt) {
  std::vector<Placement> out;
  const auto file = viewdyl2::read_pdt(pdt);
  if (!file) {
    ADD_FAILURE() << "cannot read " << pdt;
    return out;
  }
  using Kind = viewdyl2::PdtRecord::Kind;
  bool open = false;
  for (const viewdyl2::PdtRecord& r : file->records) {
    if (r.kind == Kind::Template) {
      std::string name = r.templ.substr(0, r.templ.rfind('.'));
      std::transform(name.begin(), name.end(), name.begin(), ::toupper);
      out.push_back({name, {}});
      open = true;
    } else if (open && r.kind == Kind::Field) {
      out.back().fields[r.field_no] = r.text;
    } else {
      open = false;
    }
  }
  return out;
}

// A field's text as the printed page reads back: the wave dash of CP932 (U+FF5E as read) comes
// back from the PDF as U+301C.
std::string as_printed(std::string s) {
  for (size_t at; (at = s.find("～")) != std::string::npos;)
    s.replace(at, std::string("～").size(), "〜");
  return s;
}

std::string trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, e + 1 - b);
}

// The text of field nn of the occurrence-th placement of form that fills it; empty when none.
std::string field_text(const std::vector<Placement>& pl, const std::string& form, int nn,
                       int occurrence = 0) {
  for (const Placement& p : pl)
    if (p.name == form && p.fields.count(nn) && occurrence-- == 0)
      return trimmed(p.fields.at(nn));
  return {};
}

// ---- the runs ---------------------------------------------------------------------------------

fs::path golden(const char* sample) {
  return qlv_test::golden_root() / sample / "program";
}

struct Variant {
  const char* name;
  const char* sample;
  std::function<void(Project&)> change;
};

// Surcharge q0 from the crown to x = split, q1 from there on, in every load case.
void two_ranges(Project& p, double split, double q0, double q1) {
  p.JskajyuX1[0] = 0.0;
  p.JskajyuX2[0] = split;
  p.JskajyuX1[1] = split;
  p.JskajyuX2[1] = 999.0;
  for (int c = 0; c < qlv::kCaseCnt; ++c) {
    p.JskajyuQ[0][c] = q0;
    p.JskajyuQ[1][c] = q1;
  }
}

// A wall friction angle below zero whose vertical earth pressure is taken as 0.
void negative_friction(Project& p) {
  p.DoatsuNegZero = 1;
  p.HaimenDelta[0] = {-15.0, -15.0};
}

// The L.W.L. receding wave of the L-shaped block sample as a standing wave (d = 3.0 > 2H).
void standing_wave(Project& p, int pu_rule) {
  p.WaveFormula = 1;
  p.WaveHd[0] = 1.0;
  p.WaveZb[0] = -3.0;
  p.PuRule = pu_rule;
}

// Partial factors with receding-wave force factors other than 1.0.
void partial_wave(Project& p) {
  p.PsfMethod = 1;
  p.PsfHikiWave[9] = 1.1;
  p.PsfHikiWave[10] = 1.2;
}

// Each reaches branches of the writers that no sample takes.
const std::vector<Variant>& variants() {
  static const std::vector<Variant> v = {
      // Partial factors, the intensity along the wall friction with the horizontal and vertical
      // components apart, a given apparent seismic coefficient, a mean bias of the earth pressure,
      // seismic factors of the surcharge inertia and hydrodynamic pressure, two surcharge ranges
      // on the wall, and a second other force with given moments and a vertical part.
      {"partial_components", "caisson",
       [](Project& p) {
         p.DoatsuKeiSw = 0;
         p.MikakeKhSw = 1;
         p.PsfPh[3] = 0.95;
         p.PsfPv[3] = 0.9;
         for (int k : {5, 6})
           p.PsfKh[k] = p.PsfKhB[k] = p.PsfKhC[k] = k == 5 ? 1.1 : 1.2;
         p.JskajyuStabSw = 1;
         two_ranges(p, 5.0, 20.0, 10.0);
         qlv::GaiRec& f = p.GaiDat[1][0];
         f.Name = "係船柱";
         f.V = 12.0;
         f.H = 8.0;
         f.X = 2.0;
         f.Y = 3.0;
         f.MSw = 1;
         f.MV = 20.0;
         f.MH = 30.0;
         f.Psf = {1.0, 1.1, 1.2, 1.0, 1.1};
         f.Use[0] = 1;
         p.GaiCnt[0] = 2;
       }},
      // Safety factors, components apart, no surcharge (a layer loaded at one end), a reduced
      // intensity and a negative wall friction whose vertical force is ignored; the normal state
      // alone, so that no seismic table stands over the same columns.
      {"safety_reduced_negative", "block_wall",
       [](Project& p) {
         p.CaseSw[1] = p.CaseSw[4] = 0;
         p.DoatsuKeiSw = 0;
         negative_friction(p);
         p.JskajyuQ = {};
         p.DoatsuRed = 0.8;
       }},
      {"no_surcharge", "block_wall", [](Project& p) { p.JskajyuQ = {}; }},
      // Given resultants.
      {"given_forces", "caisson",
       [](Project& p) {
         p.DoatsuInput = 2;
         for (int c : {0, 1, 3, 4}) {
           qlv::DapRec& d = p.DapDat[c];
           d.Case = c;
           d.PointCnt = 1;
           d.H[0] = 300.0;
           d.V[0] = 100.0;
           d.MH[0] = 1500.0;
           d.MV[0] = 1200.0;
         }
       }},
      // Given intensities loading each layer at its top only, under a negative wall friction.
      {"given_intensities", "block_wall",
       [](Project& p) {
         p.DoatsuInput = 1;
         negative_friction(p);
         for (int c : {0, 1, 3, 4}) {
           qlv::DapRec& d = p.DapDat[c];
           d.Case = c;
           d.PointCnt = 3;
           for (int i = 0; i < 3; ++i) {
             d.LevelCnt[i] = 8;
             for (int j = 0; j < 7; ++j) {
               d.Pa[i][j] = {10.0 + j, 0.0};
               d.Lv[i][j] = {2.5 - j, 1.5 - j};
             }
           }
         }
       }},
      // Two surcharge ranges behind a straight ground: the conversion through the wedge of
      // every layer boundary.
      {"straight_ground", "block_wall",
       [](Project& p) {
         p.SurWRule = 0;
         two_ranges(p, 3.0, 10.0, 20.0);
       }},
      // Standing-wave pressure with a computed and with a given wave length, uplift by the wave
      // intensity and by the base value on every plane.
      {"standing_wave", "l_block", [](Project& p) { standing_wave(p, 2); }},
      {"standing_wave_given_length", "l_block",
       [](Project& p) {
         standing_wave(p, 1);
         p.WaveLenSw[0] = 1;
         p.WaveL[0] = 30.0;
       }},
      // Partial factors of the receding-wave force and uplift, with and without the uplift.
      {"partial_wave", "l_block",
       [](Project& p) {
         partial_wave(p);
         p.PsfNegUplift[9] = 1.1;
       }},
      {"partial_wave_no_uplift", "l_block",
       [](Project& p) {
         partial_wave(p);
         p.UpliftOff[0] = 1;
       }},
      // The receding wave at H.W.L. over two study planes: a moment carried down, the uplift
      // of the planes above the base by their wave intensity.
      {"two_plane_wave", "coverage",
       [](Project& p) {
         p.CaseSw[5] = 1;
         p.WaveFormula = 0;
         p.WaveHd[1] = 1.0;
         p.WaveT[1] = 6.0;
         p.WaveZa[1] = -6.0;
         p.WaveZb[1] = -6.0;
         p.PuRule = 0;
       }},
      // Water above the crown: the hydrodynamic pressure above it deducted.
      {"crown_under_water", "caisson",
       [](Project& p) {
         p.CaseTide[1] = 3.5;
         p.CaseRwl[1] = 3.5;
         p.PsfKh[5] = p.PsfKhB[5] = p.PsfKhC[5] = 1.1;
       }},
  };
  return v;
}

// The program folder of a variant's run, computed once for the test program.
const fs::path& run_of(const std::string& name) {
  static std::map<std::string, std::unique_ptr<qlv_test::ProgramFolder>> runs;
  auto& slot = runs[name];
  if (!slot) {
    slot = std::make_unique<qlv_test::ProgramFolder>();
    for (const Variant& v : variants()) {
      if (name != v.name)
        continue;
      qlv_test::ChangedSample s = qlv_test::build_changed_sample(v.sample, v.change);
      if (!s.project) {
        ADD_FAILURE() << v.name << ": the sample did not build";
        break;
      }
      qlv_test::TempDir data;
      const qlv_test::RunResult r = qlv_test::compute_changed_sample(s, slot->path(), data.path());
      EXPECT_EQ(r.exit_code, 0) << v.name << "\n" << r.err;
    }
  }
  return slot->path();
}

std::vector<fs::path> report_folders() {
  std::vector<fs::path> out;
  for (const char* s : {"block_wall", "caisson", "l_block", "coverage"})
    out.push_back(golden(s));
  for (const Variant& v : variants())
    out.push_back(run_of(v.name));
  return out;
}

// ---- the template table -----------------------------------------------------------------------

TEST(FormsActions, TheTableHoldsEveryTemplateOfTheFamilies) {
  std::set<std::string> expanded, listed;
  for (const Family& f : families())
    for (const std::string& n : f.numbers)
      expanded.insert(f.prefix + n);
  for (const FormFields& f : kForms) {
    EXPECT_TRUE(listed.insert(f.name).second) << f.name << " twice";
    EXPECT_TRUE(of_these_families(f.name)) << f.name;
  }
  EXPECT_EQ(listed, expanded);
}

TEST(FormsActions, EachTemplateHasASlotForEveryFieldItsWritersFillAndNoOther) {
  viewdyl2::FormLibrary forms(qlv_test::installed_forms());
  for (const FormFields& f : kForms) {
    SCOPED_TRACE(f.name);
    const std::string file = std::string(f.name) + ".PFM";
    const viewdyl2::FormFile* read = forms.find(file);
    ASSERT_NE(read, nullptr) << "not installed";
    ASSERT_TRUE(read->form) << "line " << read->problem.line << ": " << read->problem.what;
    std::set<int> slots;
    for (const viewdyl2::FormLine& l : read->form->lines)
      for (const viewdyl2::FormPiece& p : l.pieces)
        if (p.slot)
          slots.insert(p.slot->field);
    EXPECT_EQ(slots, f.fields);
    EXPECT_FALSE(read->form->lines.empty());
  }
}

// Every template of these families that a sample or a variant places is in the table and fills
// only its fields; together the runs fill every field of the table, so no slot waits for a
// field nobody writes.
TEST(FormsActions, TheRunsPlaceOnlyTableTemplatesAndFillEveryTableField) {
  std::map<std::string, std::set<int>> written;
  for (const fs::path& folder : report_folders()) {
    for (const auto& e : fs::directory_iterator(folder)) {
      if (e.path().extension() != ".PDT")
        continue;
      for (const Placement& p : placements(e.path())) {
        if (!of_these_families(p.name))
          continue;
        const FormFields* f = form_of(p.name);
        ASSERT_NE(f, nullptr) << p.name << " in " << e.path();
        for (const auto& [nn, text] : p.fields)
          EXPECT_TRUE(f->fields.count(nn)) << p.name << " field " << nn << " in " << e.path();
        written[p.name];
        for (const auto& [nn, text] : p.fields)
          written[p.name].insert(nn);
      }
    }
  }
  for (const FormFields& f : kForms) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(written.count(f.name)) << "placed by no run";
    EXPECT_EQ(written[f.name], f.fields);
  }
}

// ---- printed reports ----------------------------------------------------------------------------

enum class Rel { Line, Under };

// A field and the label it must stand by: the symbol or name of the value it holds. The field is
// taken from the nth placement of form, or, with after, from the first placement of form that
// follows the nth placement of after (a row under a given head).
struct Expect {
  const char* form;
  int field;
  Rel rel;
  const char* label;
  int nth = 0;
  const char* after = nullptr;
  const char* table = ""; // a head of the table the value stands in, to tell it from others
};

std::string expected_value(const std::vector<Placement>& pl, const Expect& e) {
  if (!e.after)
    return field_text(pl, e.form, e.field, e.nth);
  int seen = 0;
  for (size_t k = 0; k < pl.size(); ++k) {
    if (pl[k].name != e.after || seen++ != e.nth)
      continue;
    for (size_t j = k + 1; j < pl.size(); ++j)
      if (pl[j].name == e.form && pl[j].fields.count(e.field))
        return trimmed(pl[j].fields.at(e.field));
  }
  return {};
}

// Words a column holds between its head and a value: the other rows' numbers, the parts of a
// product, level ranges and the study points' labels.
// Two lines of text, in points.
constexpr double kHeadLinesPt = 25.0;

bool row_word(const std::string& w) {
  static const std::regex re(R"(^[-+]?[0-9][0-9.]*(m?\)|〜)?$|^1/2$|^×$|点\(|\($)");
  return std::regex_search(w, re);
}

// Whether some place of value stands in the column of head: head stands over it in the lines of
// the nearest head above it (the nearest word its box overlaps across, row words left out, and
// the two lines over that one: a head of several lines), and so does table, a head of the same
// table, where given. Stricter than a head anywhere above, which the heads of other tables over
// the same column would satisfy.
::testing::AssertionResult in_column(const qlv_test::RenderedReport& r, const std::string& head,
                                     const std::string& value, const std::string& table) {
  const auto heads = r.find(head);
  const auto tables = table.empty() ? heads : r.find(table);
  std::string seen;
  for (const qlv_test::RenderedWord& v : r.find(value)) {
    const qlv_test::RenderedWord* nearest = nullptr;
    for (const qlv_test::RenderedWord& w : r.words)
      if (w.page == v.page && w.y_max <= v.y_min + 0.5 && !row_word(w.text) &&
          std::min(w.x_max, v.x_max) > std::max(w.x_min, v.x_min) &&
          (!nearest || w.y_max > nearest->y_max))
        nearest = &w;
    if (!nearest)
      continue;
    const auto in_head = [&](const qlv_test::RenderedWord& h) {
      return h.page == nearest->page && h.y_max <= nearest->y_max + 2.0 &&
             h.y_max >= nearest->y_max - kHeadLinesPt;
    };
    const bool over = std::any_of(heads.begin(), heads.end(), [&](const auto& h) {
      return in_head(h) && std::min(h.x_max, v.x_max) > std::max(h.x_min, v.x_min);
    });
    if (over && std::any_of(tables.begin(), tables.end(), in_head))
      return ::testing::AssertionSuccess();
    seen += "\n  page " + std::to_string(v.page + 1) + ": under \"" + nearest->text + "\" of " +
            r.line_of(*nearest);
  }
  return ::testing::AssertionFailure() << "\"" << value << "\" does not stand in the column of \""
                                       << head << "\" of the table of \"" << table << "\"" << seen;
}

void check_values(const fs::path& pdt, std::initializer_list<Expect> expects) {
  SCOPED_TRACE(pdt.string());
  const std::vector<Placement> pl = placements(pdt);
  const qlv_test::RenderedReport r = qlv_test::render_report(pdt);
  ASSERT_FALSE(r.words.empty());
  for (const Expect& e : expects) {
    SCOPED_TRACE(std::string(e.form) + " field " + std::to_string(e.field));
    const std::string value = as_printed(expected_value(pl, e));
    ASSERT_FALSE(value.empty()) << "not written";
    EXPECT_TRUE(e.rel == Rel::Line ? r.on_line(e.label, value)
                                   : in_column(r, e.label, value, e.table));
  }
}

// The formula a method page states, in the usual notation (blanks do not count).
void check_formulas(const fs::path& pdt, std::initializer_list<const char*> formulas) {
  SCOPED_TRACE(pdt.string());
  const qlv_test::RenderedReport r = qlv_test::render_report(pdt);
  ASSERT_FALSE(r.words.empty());
  for (const char* f : formulas)
    EXPECT_FALSE(r.find(f).empty()) << f;
}

#define SKIP_WITHOUT_PDFTOTEXT()                                                                   \
  if (!qlv_test::have_pdftotext())                                                                 \
  GTEST_SKIP() << "pdftotext is not installed"

constexpr Rel kL = Rel::Line;
constexpr Rel kU = Rel::Under;

TEST(FormsActions, EarthPressureWithPartialFactorsAndHorizontalIntensities) {
  SKIP_WITHOUT_PDFTOTEXT();
  check_values(golden("caisson") / "03DOATSU.PDT",
               {// seismic coefficients (both ends of a layer apart)
                {"VNQ_DKS6", 6, kU, "k,k′"},
                {"VNQ_DKS6", 7, kU, "θ"},
                {"VNQ_DKS6", 8, kU, "Ka"},
                {"VNQ_DKS6", 9, kU, "上端〜下端"},
                {"VNQ_DKS6", 10, kU, "k,k′"},
                {"VNQ_DKS6", 11, kU, "θ"},
                {"VNQ_DKS6", 12, kU, "Ka"},
                {"VNQ_DKS5", 8, kU, "Ka"},
                // the apparent seismic coefficient by the water weight below the R.W.L.
                {"VNQ_SHI4", 1, kL, "Σγh"},
                {"VNQ_SHI4", 2, kL, "γw・hw"},
                {"VNQ_SHI4", 3, kL, "ω"},
                {"VNQ_SHI4", 4, kL, "k"},
                {"VNQ_SHI4", 5, kL, "k′=k・(ω+Σγh+γw・hw)/(ω+Σγh)"},
                // intensities: top and bottom of a layer
                {"VNQ_DKK4", 1, kU, "Lv"},
                {"VNQ_DKK4", 11, kU, "h"},
                {"VNQ_DKK4", 12, kU, "γ"},
                {"VNQ_DKK4", 13, kU, "γh"},
                {"VNQ_DKK4", 14, kU, "Σγh"},
                {"VNQ_DKK4", 15, kU, "ψ", 4},
                {"VNQ_DKK4", 16, kU, "ω・cosψ/cos(ψ-β)"},
                {"VNQ_DKK4", 17, kU, "Kacos("},
                {"VNQ_DKK4", 18, kU, "pa"},
                // horizontal forces as intensity times layer
                {"VNQ_DAT5", 2, kU, "1/2×pa×h", 0, nullptr, "1/2×pa×h"},
                {"VNQ_DAT5", 3, kU, "PHk", 0, nullptr, "1/2×pa×h"},
                {"VNQ_DAT5", 4, kU, "y", 0, nullptr, "1/2×pa×h"},
                {"VNQ_DAT5", 5, kU, "PHk・y", 0, nullptr, "1/2×pa×h"},
                {"VNQ_DAT5", 8, kU, "PHk", 0, nullptr, "1/2×pa×h"},
                {"VNQ_DAT7", 1, kU, "PHk", 0, nullptr, "1/2×pa×h"},
                {"VNQ_DAT7", 2, kU, "PHk・y", 0, nullptr, "1/2×pa×h"},
                // vertical forces by tan(ψ+δ)
                {"VNQ_DHV2", 2, kU, "PHk(kN/m)", 0, nullptr, "tan(ψ+δ)"},
                {"VNQ_DHV2", 3, kU, "tan(ψ+δ)", 0, nullptr, "tan(ψ+δ)"},
                {"VNQ_DHV2", 4, kU, "PVk(kN/m)", 0, nullptr, "tan(ψ+δ)"},
                {"VNQ_DHV2", 5, kU, "x", 0, nullptr, "tan(ψ+δ)"},
                {"VNQ_DHV2", 6, kU, "PVk・x", 0, nullptr, "tan(ψ+δ)"},
                {"VNQ_DHV4", 1, kU, "PVk(kN/m)", 0, nullptr, "tan(ψ+δ)"},
                {"VNQ_DHV4", 2, kU, "PVk・x", 0, nullptr, "tan(ψ+δ)"},
                // design values: factor times characteristic value
                {"VNQ_DV02", 2, kU, "PHk", 0, nullptr, "PVd"},
                {"VNQ_DV02", 3, kU, "γPH", 0, nullptr, "PVd"},
                {"VNQ_DV02", 4, kU, "PHd", 0, nullptr, "PVd"},
                {"VNQ_DV02", 5, kU, "PVk", 0, nullptr, "PVd"},
                {"VNQ_DV02", 6, kU, "γPV", 0, nullptr, "PVd"},
                {"VNQ_DV02", 7, kU, "PVd", 0, nullptr, "PVd"},
                {"VNQ_DV02", 2, kU, "PHk・y", 1, nullptr, "PVd"},
                {"VNQ_DV02", 7, kU, "PVd・x", 1, nullptr, "PVd"},
                {"VNQ_DV05", 2, kU, "PHk"},
                {"VNQ_DV05", 3, kU, "γPH"},
                {"VNQ_DV05", 4, kU, "PHd"}});
  check_formulas(
      golden("caisson") / "03DOATSU.PDT",
      {"Ka=cos2(φ-ψ)/[cos2ψ・cos(δ+ψ)・(1+√X)2]", "X=sin(φ+δ)・sin(φ-β)/[cos(δ+ψ)・cos(ψ-β)]",
       "Ka=cos2(φ-ψ-θ)/[cosθ・cos2ψ・cos(δ+ψ+θ)・(1+√X)2]",
       "X=sin(φ+δ)・sin(φ-β-θ)/[cos(δ+ψ+θ)・cos(ψ-β)]", "θ=tan-1k", "k′=k・(ω+Σγh+γw・hw)/(ω+Σγh)",
       "pa=(Σγh+ω・cosψ/cos(ψ-β))・Ka", "pa=(Σγh+ω・cosψ/cos(ψ-β))・Ka・cos(δ+ψ)", "PH=1/2・pa・h",
       "PHd=γPH・PHk", "PVd=γPV・PVk", "PHd・y=γPH・PHk・y"});
}

TEST(FormsActions, EarthPressureComponentsAlongTheWallFriction) {
  SKIP_WITHOUT_PDFTOTEXT();
  const fs::path partial = run_of("partial_components") / "03DOATSU.PDT";
  check_values(partial,
               {// the force along the wall friction; the horizontal component's moment
                {"VNQ_DAT2", 2, kU, "1/2×pa×h", 0, nullptr, "1/2×pa×h"},
                {"VNQ_DAT2", 3, kU, "PG", 0, nullptr, "1/2×pa×h"},
                {"VNQ_DAT2", 4, kU, "y", 0, nullptr, "1/2×pa×h"},
                {"VNQ_DAT2", 5, kU, "PH・y", 0, nullptr, "1/2×pa×h"},
                {"VNQ_DHV2", 2, kU, "PG", 0, nullptr, "cos(ψ+δ)"},
                {"VNQ_DHV2", 3, kU, "cos(ψ+δ)", 0, nullptr, "cos(ψ+δ)"},
                {"VNQ_DHV2", 4, kU, "PHk(kN/m)", 0, nullptr, "cos(ψ+δ)"},
                {"VNQ_DHV2", 5, kU, "y", 0, nullptr, "cos(ψ+δ)"},
                {"VNQ_DHV2", 6, kU, "PHk・y", 0, nullptr, "cos(ψ+δ)"},
                {"VNQ_DHV2", 9, kU, "sin(ψ+δ)", 0, "VNQ_DHV5", "sin(ψ+δ)"},
                {"VNQ_DHV2", 10, kU, "PVk(kN/m)", 0, "VNQ_DHV5", "sin(ψ+δ)"},
                {"VNQ_DHV2", 11, kU, "x", 0, "VNQ_DHV5", "sin(ψ+δ)"},
                // the mean values: forces on the upper line, moments on the lower
                {"VNQ_DV07", 2, kU, "PHk"},
                {"VNQ_DV07", 3, kU, "μPH"},
                {"VNQ_DV07", 4, kU, "PH"},
                {"VNQ_DV07", 5, kU, "PVk"},
                {"VNQ_DV07", 6, kU, "μPV"},
                {"VNQ_DV07", 7, kU, "PV"},
                {"VNQ_DV07", 12, kU, "PHk・y"},
                {"VNQ_DV07", 14, kU, "PH・y"},
                {"VNQ_DV07", 15, kU, "PVk・x"},
                {"VNQ_DV07", 17, kU, "PV・x"}});
  // The moment is that of the horizontal force; the layer thickness and overburden of an
  // intensity row are those of the layer just above the level, its unit weight the layer's own.
  check_formulas(partial,
                 {"PG=1/2・pa・h", "水平力=PG・cos(ψ+δ)、", "鉛直力=PG・sin(ψ+δ)、",
                  "入力した見掛けの震度k′", "平均値=平均値の偏り×特性値", "モーメント=PH・y",
                  "PH=PG・cos(ψ+δ)", "h、γh:その深さの直上の土層の層厚(m)と重量(kN/m2)",
                  "γ:その土層の単位体積重量(kN/m3)"});

  const fs::path safety = run_of("safety_reduced_negative") / "03DOATSU.PDT";
  check_values(safety, {{"VNQ_DKS3", 1, kU, "上端〜下端"},
                        {"VNQ_DKS3", 2, kU, "β"},
                        {"VNQ_DKS3", 3, kU, "φ"},
                        {"VNQ_DKS3", 4, kU, "δ"},
                        {"VNQ_DKS3", 5, kU, "ψ"},
                        {"VNQ_DKS3", 6, kU, "Ka"},
                        {"VNQ_DKK6", 1, kU, "Lv"},
                        {"VNQ_DKK6", 2, kU, "pa0"},
                        {"VNQ_DKK6", 3, kU, "pa"},
                        {"VNQ_DKK6", 13, kU, "pa"},
                        {"VNQ_DAT3", 3, kU, "PG", 0, nullptr, "1/2×pa×h"},
                        {"VNQ_DHV3", 4, kU, "PH(kN/m)", 0, nullptr, "cos(ψ+δ)"},
                        {"VNQ_DHV3", 6, kU, "MPH(kN・m/m)", 0, nullptr, "cos(ψ+δ)"},
                        {"VNQ_DHV8", 3, kU, "sin(ψ+δ)", 0, nullptr, "sin(ψ+δ)"},
                        {"VNQ_DHV7", 3, kU, "sin(ψ+δ)", 0, nullptr, "sin(ψ+δ)"},
                        {"VNQ_DHV7", 4, kU, "PV(kN/m)", 0, nullptr, "sin(ψ+δ)"},
                        {"VNQ_DHV7", 9, kU, "sin(ψ+δ)", 0, nullptr, "sin(ψ+δ)"}});
  check_formulas(safety, {"pa=低減係数×pa0"});

  check_values(run_of("no_surcharge") / "03DOATSU.PDT",
               {{"VNQ_DAT6", 3, kU, "PH", 0, nullptr, "1/2×pa×h"},
                {"VNQ_DAT6", 5, kU, "モーメント", 0, nullptr, "1/2×pa×h"}});
  check_values(run_of("given_intensities") / "03DOATSU.PDT",
               {{"VNQ_DHV8", 4, kU, "PV(kN/m)", 0, nullptr, "tan(ψ+δ)"},
                {"VNQ_DHV8", 2, kU, "PH(kN/m)", 0, nullptr, "tan(ψ+δ)"}});
}

TEST(FormsActions, EarthPressureGivenAsResultants) {
  SKIP_WITHOUT_PDFTOTEXT();
  check_values(run_of("given_forces") / "03DOATSU.PDT",
               {{"VNQ_DK01", 2, kU, "PHk", 0, nullptr, "入力した土圧の合力とモーメント"},
                {"VNQ_DK01", 3, kU, "PHk・y", 0, nullptr, "入力した土圧の合力とモーメント"},
                {"VNQ_DK01", 4, kU, "PVk", 0, nullptr, "入力した土圧の合力とモーメント"},
                {"VNQ_DK01", 5, kU, "PVk・x", 0, nullptr, "入力した土圧の合力とモーメント"},
                {"VNQ_DK01", 1, kU, "検討点", 0, nullptr, "入力した土圧の合力とモーメント"}});
}

TEST(FormsActions, SurchargeConversionThroughTheWedge) {
  SKIP_WITHOUT_PDFTOTEXT();
  const fs::path straight = run_of("straight_ground") / "03DOATSU.PDT";
  check_values(straight, {{"VNQ_JK03", 1, kU, "層"},
                          {"VNQ_JK03", 2, kU, "層の下端"},
                          {"VNQ_JK03", 3, kU, "崩壊角ζ"},
                          {"VNQ_JK06", 1, kU, "ω"},
                          {"VNQ_JK06", 2, kU, "b"},
                          {"VNQ_JK06", 3, kU, "ω・b"},
                          {"VNQ_JK07", 1, kL, "Σ(ω・b)"},
                          {"VNQ_JK07", 0, kL, "B"},
                          {"VNQ_JK07", 2, kL, "Σ(ω・b)/B"}});
  check_formulas(straight, {"ω′=Σ(ω・b)/B", "B=(x-x0)+Σhi/tanζi",
                            "ζ=β+tan-1[1/(√X/cos(φ+δ+ψ-β)-tan(φ+δ+ψ-β))]",
                            "X=sin(φ+δ)・cos(δ+ψ)/[cos(ψ-β)・sin(φ-β)]",
                            "X=sin(φ+δ)・cos(δ+ψ+θ)/[cos(ψ-β)・sin(φ-β-θ)]"});

  // The embankment, with the apparent seismic coefficient of the total and buoyant overburden.
  const fs::path bank = golden("coverage") / "03DOATSU.PDT";
  check_values(bank, {{"VNQ_MR11", 1, kU, "q"},
                      {"VNQ_MR11", 2, kU, "b"},
                      {"VNQ_MR11", 3, kU, "q・b"},
                      {"VNQ_MR12", 1, kL, "Σ(q・b)"},
                      {"VNQ_MR03", 1, kU, "No."},
                      {"VNQ_MR03", 2, kU, "x"},
                      {"VNQ_MR03", 3, kU, "y"},
                      {"VNQ_MR03", 4, kU, "(xi-1-xi+1)・yi"},
                      {"VNQ_MR05", 1, kL, "2A"},
                      {"VNQ_MR05", 2, kL, "A"},
                      {"VNQ_MR07", 2, kU, "A"},
                      {"VNQ_MR07", 3, kU, "γ"},
                      {"VNQ_MR07", 4, kU, "W=A・γ"},
                      {"VNQ_MR08", 1, kL, "ΣW"},
                      {"VNQ_MR09", 1, kL, "ΣW"},
                      {"VNQ_MR09", 2, kL, "Σ(q・b)"},
                      {"VNQ_MR09", 3, kL, "B"},
                      {"VNQ_MR09", 4, kL, "(ΣW+Σ(q・b))/B"},
                      {"VNQ_SHI3", 1, kL, "Σγt・h"},
                      {"VNQ_SHI3", 2, kL, "Σγsat・h"},
                      {"VNQ_SHI3", 3, kL, "ω"},
                      {"VNQ_SHI3", 4, kL, "γsat・h"},
                      {"VNQ_SHI3", 5, kL, "Σ(γsat-10)・h"},
                      {"VNQ_SHI3", 6, kL, "(γsat-10)・h"},
                      {"VNQ_SHI3", 7, kL, "k"},
                      {"VNQ_SHI3", 8, kL, "k′"}});
  {
    // Twice the area is an area too.
    const qlv_test::RenderedReport r = qlv_test::render_report(bank);
    EXPECT_TRUE(r.on_line(field_text(placements(bank), "VNQ_MR05", 1, 0), "m2"));
  }
  check_formulas(bank, {"ω′=(ΣW+Σ(q・b))/B", "2A=|Σ(xi-1-xi+1)・yi|",
                        "k′=k・[2(Σγt・h+Σγsat・h+ω)+γsat・h]/"
                        "[2(Σγt・h+Σ(γsat-10)・h+ω)+(γsat-10)・h]"});
}

TEST(FormsActions, ResidualWaterPressure) {
  SKIP_WITHOUT_PDFTOTEXT();
  check_values(golden("caisson") / "04ZANSUI.PDT", {{"VNQ_ZSU5", 1, kU, "No."},
                                                    {"VNQ_ZSU5", 2, kU, "pw"},
                                                    {"VNQ_ZSU5", 3, kU, "PWk"},
                                                    {"VNQ_ZSU5", 4, kU, "y"},
                                                    {"VNQ_ZSU5", 5, kU, "PWk・y"},
                                                    {"VNQ_ZSU6", 3, kU, "PWk"},
                                                    {"VNQ_ZSU6", 5, kU, "PWk・y"},
                                                    {"VNQ_ZSU5", 3, kU, "PWd", 2}});
  check_values(
      golden("coverage") / "04ZANSUI.PDT",
      {{"VNQ_ZSU5", 3, kU, "PW"}, {"VNQ_ZSU7", 4, kL, "Δy"}, {"VNQ_ZSU7", 5, kL, "ΣP・Δy"}});
}

TEST(FormsActions, RecedingWaveForce) {
  SKIP_WITHOUT_PDFTOTEXT();
  const fs::path p_formula = golden("l_block") / "05HAATSU.PDT";
  check_values(p_formula, {{"VXT_HT03", 0, kL, "H"},
                           {"VXT_HTB26", 0, kL, "w0"},
                           {"VXT_HTB26", 1, kL, "H"},
                           {"VXT_HTB26", 2, kL, "p′=0.5・w0・H"},
                           {"VXT_HTB02", 2, kU, "p"},
                           {"VXT_HTB02", 3, kU, "PH"},
                           {"VXT_HTB02", 4, kU, "y"},
                           {"VXT_HTB02", 5, kU, "PH・y"},
                           {"VXT_HTB03", 3, kU, "PH"},
                           {"VXT_HT29", 1, kL, "w0"},
                           {"VXT_HT29", 2, kL, "H"},
                           {"VXT_HT29", 3, kL, "pu=p′=0.5・w0・H"},
                           {"VXT_HTB06", 2, kU, "pu"},
                           {"VXT_HTB06", 3, kU, "PU"},
                           {"VXT_HTB06", 4, kU, "x"},
                           {"VXT_HTB06", 5, kU, "PU・x"}});
  check_formulas(p_formula, {"p′=0.5・w0・H"});

  const fs::path standing = run_of("standing_wave") / "05HAATSU.PDT";
  check_values(standing, {{"VXT_HT01", 2, kL, "T"},
                          {"VXT_HT01", 1, kL, "h"},
                          {"VXT_HT01", 0, kL, "L"},
                          {"VXT_HTB24", 0, kL, "w0"},
                          {"VXT_HTB24", 3, kL, "L"},
                          {"VXT_HTB24", 4, kL, "δ0=(π・H2/L)・coth(2πh/L)"},
                          {"VXT_HTB24", 5, kL, "p1=w0・(H-δ0)"},
                          {"VXT_HTB24", 6, kL, "p2=w0・H/cosh(2πh/L)"}});
  check_formulas(standing, {"L=(g・T2/2π)・tanh(2πh/L)", "δ0=(π・H2/L)・coth(2πh/L)",
                            "p1=w0・(H-δ0)", "p2=w0・H/cosh(2πh/L)",
                            "揚圧力強度puは、各検討点の高さにおける波圧強度とする。"});
  check_values(run_of("standing_wave_given_length") / "05HAATSU.PDT",
               {{"VXT_HT02", 0, kL, "L"},
                {"VXT_HT28", 1, kL, "w0"},
                {"VXT_HT28", 2, kL, "H"},
                {"VXT_HT28", 3, kL, "h′"},
                {"VXT_HT28", 4, kL, "L"},
                {"VXT_HT28", 5, kL, "pu=w0・H/cosh(2πh′/L)"}});
  check_values(run_of("partial_wave") / "05HAATSU.PDT", {{"VNQ_DV02", 2, kU, "Pnk"},
                                                         {"VNQ_DV02", 3, kU, "γPn"},
                                                         {"VNQ_DV02", 4, kU, "Pnd"},
                                                         {"VNQ_DV02", 5, kU, "PUk"},
                                                         {"VNQ_DV02", 7, kU, "PUd"},
                                                         {"VNQ_DV02", 4, kU, "Pnd・y", 1}});
  check_values(run_of("partial_wave_no_uplift") / "05HAATSU.PDT",
               {{"VNQ_DV05", 2, kU, "Pnk"}, {"VNQ_DV05", 4, kU, "Pnd"}});
  const fs::path two = run_of("two_plane_wave") / "05HAATSU.PDT";
  check_values(two, {{"VXT_HTB04", 4, kL, "Δy"}, {"VXT_HTB04", 5, kL, "ΣP・Δy"}});
  check_formulas(two, {"壁体底面以外の検討点では、その高さの波圧強度を揚圧力強度とする。"});
}

TEST(FormsActions, HydrodynamicPressure) {
  SKIP_WITHOUT_PDFTOTEXT();
  const fs::path westergaard = golden("coverage") / "10DOSUI.PDT";
  check_values(westergaard, {{"VXT_DS01", 3, kL, "kh"},
                             {"VXT_DS01", 4, kL, "γw"},
                             {"VXT_DS08", 1, kL, "前面の地盤高"},
                             {"VXT_DS08", 2, kL, "H"},
                             {"VXT_DS06", 2, kU, "y"},
                             {"VXT_DS06", 3, kU, "pdw"},
                             {"VXT_DS06", 4, kU, "Pdw"},
                             {"VXT_DS06", 5, kU, "hdw"},
                             {"VXT_DS06", 6, kU, "Y"},
                             {"VXT_DS06", 7, kU, "Pdw・Y"},
                             {"VXT_DS07", 1, kU, "検討点"},
                             {"VXT_DS07", 4, kU, "Pdw"},
                             {"VXT_DS07", 7, kU, "Pdw・Y"}});
  check_formulas(westergaard,
                 {"pdw=7/8・kh・γw・√(H・y)", "Pdw=7/12・kh・γw・√H・y3/2", "hdw=0.6・y"});
  check_values(run_of("crown_under_water") / "10DOSUI.PDT", {{"VXT_DS04", 2, kU, "y"},
                                                             {"VXT_DS04", 3, kU, "pdw"},
                                                             {"VXT_DS04", 4, kU, "Pdw"},
                                                             {"VXT_DS04", 5, kU, "hdw"},
                                                             {"VXT_DS06", 1, kU, "検討点", 0}});
}

TEST(FormsActions, SurchargeOnTheWallAndOtherForces) {
  SKIP_WITHOUT_PDFTOTEXT();
  const fs::path wall = run_of("partial_components") / "11JSKAJYU.PDT";
  check_values(wall, {{"VXT_JW02", 1, kU, "検討点"},
                      {"VXT_JW02", 2, kU, "No."},
                      {"VXT_JW02", 3, kU, "ω"},
                      {"VXT_JW02", 5, kU, "Vjk"},
                      {"VXT_JW02", 6, kU, "x"},
                      {"VXT_JW02", 7, kU, "Vjk・x"},
                      {"VXT_JW03", 5, kU, "Vjk"},
                      {"VXT_JW03", 7, kU, "Vjk・x"},
                      {"VXT_JW05", 3, kU, "Vjk"},
                      {"VXT_JW05", 4, kU, "Hjk"},
                      {"VXT_JW05", 5, kU, "y"},
                      {"VXT_JW05", 6, kU, "Hjk・y"},
                      {"VXT_JW06", 4, kU, "Hjk"},
                      {"VXT_JW06", 6, kU, "Hjk・y"},
                      {"VXT_JW05", 4, kU, "Hjd", 2}});
  const fs::path other = run_of("partial_components") / "12GAIRYOKU.PDT";
  check_values(other, {{"VXT_GA23", 2, kU, "名称"},
                       {"VXT_GA23", 3, kU, "Hk"},
                       {"VXT_GA23", 4, kU, "y"},
                       {"VXT_GA23", 5, kU, "Hk・y"},
                       {"VXT_GA23", 7, kU, "係数"},
                       {"VXT_GA23", 1, kU, "検討点", 0},
                       {"VXT_GA26", 3, kU, "Hd"},
                       {"VXT_GA26", 7, kU, "γH"},
                       {"VXT_GA25", 3, kU, "Vd", 4, "VXT_GA24"}});
  check_values(
      golden("caisson") / "12GAIRYOKU.PDT",
      {{"VXT_GA22", 3, kU, "Hk"}, {"VXT_GA25", 5, kU, "Hd・y"}, {"VXT_GA25", 7, kU, "μH/Hk", 2}});
}

} // namespace
