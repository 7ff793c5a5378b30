// The self-weight and buoyancy reports through the viewer's own forms. The table of forms is
// what the two writers place, field by field, in every branch (pieces of each block kind and
// mode, members with and without a length, a caisson with and without a top band or reaching
// above the water, per-point, design-value and inertia tables with either summing method). The
// reports are the samples' golden copies and runs of variants that reach the other branches;
// printed through the viewer, each value must stand under the column head or on the line of the
// label that names what the report's field list says the field holds.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "main/project/block_outline.h"
#include "main/project/project.h"
#include "platform/cp932.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"
#include "tests/viewdyl2/support/rendered_report.h"
#include "viewdyl2/form_template.h"
#include "viewdyl2/report_reader.h"

namespace {

namespace fs = std::filesystem;

// Every form the two writers place and the fields they fill after it, in any branch.
const std::map<std::string, std::set<int>> kPlaced = {
    // pieces by their dimensions: head, member, total, single member (weight, then buoyancy)
    {"VXT_BK00.PFM", {1}},
    {"VXT_BK01.PFM", {1, 2, 3, 4, 5, 6, 7}},
    {"VXT_BK02.PFM", {3, 4, 5, 6, 7}},
    {"VXT_BK03.PFM", {0, 1, 2, 3, 4, 5}},
    {"VXT_BK11.PFM", {1}},
    {"VXT_BK12.PFM", {1, 2, 3, 4, 5, 6, 7}},
    {"VXT_BK13.PFM", {3, 4, 5, 6, 7}},
    {"VXT_BK14.PFM", {0, 1, 2, 3, 4, 5}},
    // the same with a length, and the weight per metre
    {"VXT_BK22.PFM", {1}},
    {"VXT_BK23.PFM", {1, 2, 3, 4, 5, 6, 7}},
    {"VXT_BK24.PFM", {3, 4, 5, 6, 7}},
    {"VXT_BK25.PFM", {1, 3}},
    {"VXT_BK26.PFM", {1}},
    {"VXT_BK27.PFM", {1, 2, 3, 4, 5, 6, 7}},
    {"VXT_BK28.PFM", {3, 4, 5, 6, 7}},
    {"VXT_BK29.PFM", {1, 3}},
    {"VXT_BK30.PFM", {0, 1, 2, 3, 4, 5, 11, 13}},
    {"VXT_BK31.PFM", {0, 1, 2, 3, 4, 5, 11, 13}},
    // member lists of caissons, cellular and L-shaped blocks: volumes, then moments
    {"VXT_BK04.PFM", {1, 2}},
    {"VXT_BK05.PFM", {1, 2, 3, 4, 5, 6}},
    {"VXT_BK06.PFM", {1, 2, 3}},
    {"VXT_BK07.PFM", {1, 3}},
    {"VXT_BK08.PFM", {}},
    {"VXT_BK09.PFM", {1, 2, 3, 4, 5, 6}},
    {"VXT_BK10.PFM", {1, 2, 3, 4, 5, 6}},
    {"VXT_BK15.PFM", {}},
    {"VXT_BK16.PFM", {1, 2, 3, 4, 5, 6}},
    {"VXT_BK17.PFM", {1, 2, 3, 4, 5, 6}},
    // buoyancy of a caisson reaching above the water, without and with a length
    {"VXT_BK18.PFM", {1, 3, 4}},
    {"VXT_BK19.PFM", {}},
    {"VXT_BK20.PFM", {1, 2, 3, 4, 5, 6}},
    {"VXT_BK21.PFM", {4, 5, 6}},
    {"VXT_BK36.PFM", {}},
    {"VXT_BK37.PFM", {1, 11, 12, 13, 14}},
    {"VXT_BK38.PFM", {2, 3, 4}},
    {"VXT_BK39.PFM", {1, 2}},
    // a caisson with a top band
    {"VXT_BK51.PFM", {}},
    {"VXT_BK52.PFM", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"VXT_BK53.PFM", {3, 4, 5, 6, 7, 8, 9, 10}},
    {"VXT_BK54.PFM", {1, 2, 3, 4, 5, 6}},
    {"VXT_BK55.PFM", {1, 2}},
    // per study point: characteristic, sliding, overturning and mean values
    {"VXT_BV01.PFM", {1, 2}},
    {"VXT_BV02.PFM", {1, 2, 4, 5, 6}},
    {"VXT_BV03.PFM", {1, 4, 6}},
    {"VXT_BV04.PFM", {}},
    {"VXT_BV09.PFM", {}},
    {"VXT_BV10.PFM", {1, 2, 3, 4, 5}},
    {"VXT_BV11.PFM", {1, 5}},
    {"VXT_BV12.PFM", {}},
    {"VXT_BV13.PFM", {}},
    {"VXT_BV14.PFM", {1, 2, 3, 4, 5, 6, 7}},
    {"VXT_BV15.PFM", {1, 5, 7}},
    {"VXT_BV16.PFM", {}},
    {"VXT_BV17.PFM", {}},
    // inertia forces
    {"VXT_BH01.PFM", {1, 2, 3}},
    {"VXT_BH02.PFM", {1, 2, 3, 4, 5, 6, 7}},
    {"VXT_BH03.PFM", {1, 5, 7}},
    {"VXT_BH04.PFM", {}},
};

// Where the value of a field stands: under a column head, on the line of a label, or on the line
// of a formula that follows it. The label is the text given or, with `from`, the text of field
// `from_field` of the last placement of the form `from` (the head the writer placed with its
// column texts), or of the placement itself when `from` is empty.
enum class At { under, after_label, before_formula };
struct Where {
  int field;
  At at;
  std::string label;
  std::optional<std::string> from = std::nullopt;
  int from_field = -1;
};

Where under(int f, const std::string& label) {
  return {f, At::under, label};
}
Where under_field(int f, const char* head, int head_field) {
  return {f, At::under, "", head, head_field};
}
Where under_own(int f, int label_field) {
  return {f, At::under, "", "", label_field};
}
Where on_own_label(int f, int label_field) {
  return {f, At::after_label, "", "", label_field};
}
Where before(int f, const std::string& formula) {
  return {f, At::before_formula, formula};
}

// Labels as the reports' field lists name the fields: B, H, L, n, V, γ, W, x, y, W·x, W·y of a
// member, ΣW, xG, yG, ΣW·x, ΣW·y of a piece, Wf for buoyancy with its centre xB, yB; per point
// Wk, γw, Wd, X, Y, Kh.
std::vector<Where> member_row(const char* head, const std::string& w) {
  return {under(1, "No."), under_field(2, head, 1), under(3, w),        under(4, "x"),
          under(5, "y"),   under(6, w + "・x"),     under(7, w + "・y")};
}
std::vector<Where> total_row(const std::string& w) {
  const bool buoyancy = w == "Wf";
  return {under(3, "Σ" + w), under(4, buoyancy ? "xB" : "xG"), under(5, buoyancy ? "yB" : "yG"),
          under(6, "Σ" + w + "・x"), under(7, "Σ" + w + "・y")};
}
std::vector<Where> with(std::vector<Where> v, Where more) {
  v.push_back(std::move(more));
  return v;
}
std::vector<Where> single_member(const std::string& w) {
  return {under(1, "No."), under_own(2, 0), under(3, w), under(4, "x"), under(5, "y")};
}

const std::map<std::string, std::vector<Where>>& where_fields_stand() {
  static const std::map<std::string, std::vector<Where>> m = {
      {"VXT_BK01.PFM", member_row("VXT_BK00.PFM", "W")},
      {"VXT_BK02.PFM", total_row("W")},
      {"VXT_BK03.PFM", single_member("W")},
      {"VXT_BK12.PFM", member_row("VXT_BK11.PFM", "Wf")},
      {"VXT_BK13.PFM", total_row("Wf")},
      {"VXT_BK14.PFM", single_member("Wf")},
      {"VXT_BK23.PFM", member_row("VXT_BK22.PFM", "W")},
      {"VXT_BK24.PFM", total_row("W")},
      {"VXT_BK25.PFM", {on_own_label(3, 1), under(3, "ΣW")}},
      {"VXT_BK27.PFM", member_row("VXT_BK26.PFM", "Wf")},
      {"VXT_BK28.PFM", total_row("Wf")},
      {"VXT_BK29.PFM", {on_own_label(3, 1), under(3, "ΣWf")}},
      {"VXT_BK30.PFM", with(single_member("W"), on_own_label(13, 11))},
      {"VXT_BK31.PFM", with(single_member("Wf"), on_own_label(13, 11))},
      {"VXT_BK05.PFM",
       {under(1, "名称"), under(2, "B"), under(2, "L"), under(2, "H"), under(3, "n"), under(4, "V"),
        under_field(5, "VXT_BK04.PFM", 1), under_field(6, "VXT_BK04.PFM", 2)}},
      {"VXT_BK06.PFM", {under(2, "V"), under_field(3, "VXT_BK04.PFM", 2)}},
      {"VXT_BK07.PFM", {on_own_label(3, 1), under_field(3, "VXT_BK04.PFM", 2)}},
      {"VXT_BK09.PFM",
       {under(1, "名称"), under(2, "W"), under(3, "x"), under(4, "y"), under(5, "W・x"),
        under(6, "W・y")}},
      {"VXT_BK10.PFM",
       {under(2, "W"), under(3, "x"), before(3, "xG = ΣW・x / ΣW"), under(4, "y"),
        before(4, "yG = ΣW・y / ΣW"), under(5, "W・x"), under(6, "W・y")}},
      {"VXT_BK16.PFM",
       {under(1, "名称"), under(2, "Wf"), under(3, "x"), under(4, "y"), under(5, "Wf・x"),
        under(6, "Wf・y")}},
      {"VXT_BK17.PFM",
       {under(2, "Wf"), under(3, "x"), before(3, "xB = ΣWf・x / ΣWf"), under(4, "y"),
        before(4, "yB = ΣWf・y / ΣWf"), under(5, "Wf・x"), under(6, "Wf・y")}},
      {"VXT_BK18.PFM", {under(1, "B"), under(1, "H"), under(3, "Wf"), under(4, "x")}},
      {"VXT_BK20.PFM",
       {under(1, "名称"), under(2, "B"), under(2, "H"), under(3, "n"), under(4, "Wf"),
        under(5, "x"), under(6, "Wf・x")}},
      {"VXT_BK21.PFM",
       {under(4, "Wf"), under(5, "x"), before(5, "xB = ΣWf・x / ΣWf"), under(6, "Wf・x")}},
      {"VXT_BK37.PFM",
       {under(1, "名称"), under(11, "B"), under(11, "H"), under(11, "L"), under(12, "Wf"),
        under(13, "x"), under(14, "Wf・x")}},
      {"VXT_BK38.PFM", {under(2, "ΣWf"), under(3, "xB"), under(4, "ΣWf・x")}},
      {"VXT_BK39.PFM", {on_own_label(2, 1), under(2, "Wf")}},
      {"VXT_BK52.PFM",
       {under(1, "名称"), under(2, "名称"), under(3, "B"), under(3, "L"), under(3, "H"),
        under(4, "n"), under(5, "V"), under(6, "W"), under(7, "x"), under(8, "W・x"), under(9, "y"),
        under(10, "W・y")}},
      {"VXT_BK53.PFM",
       {under(3, "B"), under(4, "n"), under(5, "V"), under(6, "W"), under(7, "x"), under(8, "W・x"),
        under(9, "y"), under(10, "W・y")}},
      {"VXT_BK54.PFM",
       {under(1, "ΣV"), under(2, "ΣW"), under(3, "xG"), under(4, "ΣW・x"), under(5, "yG"),
        under(6, "ΣW・y")}},
      {"VXT_BK55.PFM", {on_own_label(2, 1), under(2, "W")}},
      {"VXT_BV02.PFM",
       {under(1, "BLK"), under(2, "名称"), under_field(4, "VXT_BV01.PFM", 1), under(5, "X"),
        under_field(6, "VXT_BV01.PFM", 2)}},
      {"VXT_BV03.PFM",
       {on_own_label(4, 1), under_field(4, "VXT_BV01.PFM", 1), on_own_label(6, 1),
        under_field(6, "VXT_BV01.PFM", 2)}},
      {"VXT_BV10.PFM",
       {under(1, "BLK"), under(2, "名称"), under(3, "Wk"), under(4, "γw"), under(5, "Wd")}},
      {"VXT_BV11.PFM", {on_own_label(5, 1), under(5, "Wd")}},
      {"VXT_BV14.PFM",
       {under(1, "BLK"), under(2, "名称"), under(3, "Wk"), under(4, "γw"), under(5, "Wd"),
        under(6, "X"), under(7, "Wd・X")}},
      {"VXT_BV15.PFM", {on_own_label(5, 1), under(5, "Wd"), on_own_label(7, 1), under(7, "Wd・X")}},
      {"VXT_BH02.PFM",
       {under(1, "BLK"), under(2, "名称"), under_field(3, "VXT_BH01.PFM", 1), under(4, "Kh"),
        under_field(5, "VXT_BH01.PFM", 2), under(6, "Y"), under_field(7, "VXT_BH01.PFM", 3)}},
      {"VXT_BH03.PFM",
       {on_own_label(5, 1), under_field(5, "VXT_BH01.PFM", 2), on_own_label(7, 1),
        under_field(7, "VXT_BH01.PFM", 3)}},
  };
  return m;
}

// One placed form of a report: its name and the fields after it. A field line is two digits,
// then two blanks or, as the sliding total writes it, a tab.
struct Placement {
  std::string name;
  std::map<int, std::string> fields;
};

std::vector<Placement> placements(const fs::path& pdt) {
  std::vector<Placement> out;
  const auto bytes = qlv_test::read_text(pdt);
  bool in_form = false;
  for (const std::string& line : viewdyl2::utf8_lines(bytes)) {
    const bool digits = line.size() >= 3 && std::isdigit(static_cast<unsigned char>(line[0])) &&
                        std::isdigit(static_cast<unsigned char>(line[1]));
    if (digits && (line.compare(2, 2, "  ") == 0 || line[2] == '\t')) {
      const int no = (line[0] - '0') * 10 + (line[1] - '0');
      if (in_form) {
        out.back().fields[no] = line.substr(line[2] == '\t' ? 3 : 4);
      }
      continue;
    }
    in_form = false;
    if (line.size() > 4 && line[0] == '$' && std::isdigit(static_cast<unsigned char>(line[1]))) {
      const auto parts = viewdyl2::split_blanks(std::string_view(line).substr(2));
      if (!parts.empty() && viewdyl2::ends_with_nocase(parts[0], ".PFM")) {
        out.push_back({parts[0], {}});
        in_form = true;
      }
    }
  }
  return out;
}

bool is_line_form(const std::string& name) {
  return name.find("行") != std::string::npos;
}

std::string without_markup(std::string s) {
  for (const char* m : {"$S", "$U", "$Z"})
    for (size_t at; (at = s.find(m)) != std::string::npos;)
      s.erase(at, 2);
  return s;
}

std::string trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, e + 1 - b);
}

// Whether some place of value has the formula to its right on its line.
::testing::AssertionResult formula_after(const qlv_test::RenderedReport& r,
                                         const std::string& value, const std::string& formula) {
  const auto values = r.find(value), formulas = r.find(formula);
  for (const auto& v : values)
    for (const auto& f : formulas)
      if (qlv_test::on_line_of(v, f))
        return ::testing::AssertionSuccess();
  auto out = ::testing::AssertionFailure()
             << "\"" << formula << "\" does not follow \"" << value << "\"";
  for (const auto& v : values)
    out << "\n  " << r.line_of(v);
  return out;
}

// Report folders: the samples' golden copies and the variants' runs, kept for the whole suite.
class FormsWeight : public ::testing::Test {
protected:
  struct Variant {
    const char* name;
    const char* sample;
    std::function<void(qlv::Project&)> change;
  };

  static void SetUpTestSuite() {
    qlv_test::qt_app();
    for (const char* id : {"block_wall", "caisson", "l_block", "coverage"})
      folders_[id] = qlv_test::golden_root() / id / "program";
    const Variant variants[] = {
        // a top band: every piece of the caisson in the band's table; no per-metre length, so
        // the buoyancy above the water is per metre of its members
        {"caisson_top_band", "caisson",
         [](qlv::Project& p) {
           qlv::BlkRec& b = p.BlkDat[0];
           b.KsnHachiOn = 1;
           b.KsnHachi = {1.0, 0.5, 0.3, 0.1, 0.1};
           b.KsnMLen = 0.0;
         }},
        // no footing: the submerged body is the one member of the buoyancy above the water
        {"caisson_no_footing", "caisson",
         [](qlv::Project& p) {
           qlv::BlkRec& b = p.BlkDat[0];
           b.KsnFooting = qlv::Footing::none;
           b.KsnFootH = b.KsnFootL = b.KsnFootHaunch = 0.0;
           b.KsnMLen = 0.0;
           qlv::CalcBlkOutline(p, 0);
         }},
        // partial factors, the cap's members 2 m long, and the cap left out of the lower point:
        // the independent sums with their separators
        {"coverage_factors", "coverage",
         [](qlv::Project& p) {
           p.PsfMethod = 1;
           p.BlkDat[2].NinWLen = p.BlkDat[2].NinMLen = 2.0;
           p.KntDat[1].RelBlk[2] = 0;
           p.KntDat[1].RelBlkCnt = 2;
         }},
        // partial factors and study points apart across: the moments carried to the next point
        {"block_wall_factors", "block_wall",
         [](qlv::Project& p) {
           p.PsfMethod = 1;
           p.KntDat[1].X = 0.5;
           p.KntDat[2].X = 0.8;
         }},
    };
    for (const Variant& v : variants) {
      auto s = qlv_test::build_changed_sample(v.sample, v.change);
      auto program = std::make_unique<qlv_test::ProgramFolder>();
      qlv_test::TempDir data;
      const auto run = qlv_test::compute_changed_sample(s, program->path(), data.path());
      ASSERT_EQ(run.exit_code, 0) << v.name << "\n" << run.err;
      folders_[v.name] = program->path();
      runs_.push_back(std::move(program));
    }
  }
  static void TearDownTestSuite() {
    runs_.clear();
    folders_.clear();
  }

  // The two reports of every folder.
  static std::vector<fs::path> reports() {
    std::vector<fs::path> out;
    for (const auto& [id, folder] : folders_)
      for (const auto& e : fs::directory_iterator(folder)) {
        const std::string n = e.path().filename().string();
        if (viewdyl2::ends_with_nocase(n, "JIJYU.PDT") ||
            viewdyl2::ends_with_nocase(n, "FURYOKU.PDT"))
          out.push_back(e.path());
      }
    return out;
  }

  static inline std::map<std::string, fs::path> folders_;
  static inline std::vector<std::unique_ptr<qlv_test::ProgramFolder>> runs_;
};

TEST_F(FormsWeight, EachPlacedFormHasASlotForEveryFieldItsWritersFillAndNoOther) {
  viewdyl2::FormLibrary forms(qlv_test::installed_forms());
  for (const auto& [name, fields] : kPlaced) {
    const viewdyl2::FormFile* f = forms.find(name);
    ASSERT_TRUE(f) << name << " is not installed";
    ASSERT_TRUE(f->form) << name << " line " << f->problem.line << ": " << f->problem.what;
    std::set<int> in_form;
    for (const viewdyl2::FormLine& line : f->form->lines)
      for (const viewdyl2::FormPiece& p : line.pieces)
        if (p.slot)
          in_form.insert(p.slot->field);
    EXPECT_EQ(in_form, fields) << name;
  }
}

// The table above holds what the reports place: no form outside it, no field it lacks, and
// every form and field of it reached by a sample or a variant.
TEST_F(FormsWeight, TheReportsPlaceTheListedFormsAndFillEveryListedField) {
  std::map<std::string, std::set<int>> seen;
  for (const fs::path& pdt : reports())
    for (const Placement& p : placements(pdt)) {
      if (is_line_form(p.name))
        continue;
      const auto listed = kPlaced.find(p.name);
      ASSERT_NE(listed, kPlaced.end()) << p.name << " in " << pdt;
      auto& fields = seen[p.name];
      for (const auto& [no, text] : p.fields) {
        EXPECT_TRUE(listed->second.count(no)) << p.name << " field " << no << " in " << pdt;
        fields.insert(no);
      }
    }
  for (const auto& [name, fields] : kPlaced) {
    ASSERT_TRUE(seen.count(name)) << name << " is placed by no run";
    EXPECT_EQ(seen[name], fields) << name;
  }
}

// Every value of every placed form, printed, stands where its label says what it is.
TEST_F(FormsWeight, EachValueStandsUnderItsHeadOrOnTheLineOfItsLabel) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  for (const fs::path& pdt : reports()) {
    SCOPED_TRACE(pdt.parent_path().filename().string() + "/" + pdt.filename().string());
    const auto r = qlv_test::render_report(pdt);
    std::map<std::string, std::map<int, std::string>> last; // fields of the last placement
    std::set<std::string> done;
    for (const Placement& p : placements(pdt)) {
      last[p.name] = p.fields;
      const auto where = where_fields_stand().find(p.name);
      if (where == where_fields_stand().end())
        continue;
      for (const Where& w : where->second) {
        const auto value = p.fields.find(w.field);
        if (value == p.fields.end() || trimmed(value->second).empty())
          continue;
        std::string label = w.label;
        if (w.from) {
          const auto& of = w.from->empty() ? p.fields : last[*w.from];
          const auto t = of.find(w.from_field);
          ASSERT_NE(t, of.end()) << p.name << " field " << w.field << ": no label field";
          label = trimmed(t->second);
        }
        const std::string v = without_markup(trimmed(value->second));
        label = without_markup(label);
        if (!done.insert(std::to_string(static_cast<int>(w.at)) + label + "|" + v).second)
          continue;
        if (w.at == At::under)
          EXPECT_TRUE(r.under(label, v)) << p.name << " field " << w.field;
        else if (w.at == At::after_label)
          EXPECT_TRUE(r.on_line(label, v)) << p.name << " field " << w.field;
        else
          EXPECT_TRUE(formula_after(r, v, label)) << p.name << " field " << w.field;
      }
    }
  }
}

// The sliding table's point total is written "05", a tab, the value: the value is field 05's.
TEST_F(FormsWeight, TheSlidingTotalAfterATabStandsUnderWd) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  const auto r = qlv_test::render_report(folders_.at("caisson") / "08JIJYU.PDT");
  // ΣWd of point a in the permanent sliding case, as the golden report writes it.
  EXPECT_TRUE(r.under("Wd", "3698.371"));
  EXPECT_TRUE(r.on_line("a点(-11.500m)", "3698.371"));
}

// The heads state what their tables compute: the volume and weight of a member, the centroid of
// a piece, its weight per metre, the design weight and the inertia force, and the rows that carry
// a point's sums to the next.
TEST_F(FormsWeight, HeadsStateTheFormulasOfTheirColumns) {
  if (!qlv_test::have_pdftotext())
    GTEST_SKIP() << "pdftotext is not installed";
  struct Expect {
    const char* folder;
    const char* report;
    std::vector<const char*> texts;
  };
  const Expect expects[] = {
      {"caisson",
       "08JIJYU.PDT",
       {"V = B × L × H × n", "W = V × γ", "= 計 / L", "xG = ΣW・x / ΣW", "yG = ΣW・y / ΣW",
        "X: 検討点から重心(浮心)までの水平距離", "Wd = γw × Wk", "PFk = Kh × Wk",
        "Y: 重心までの高さ", "Kh: 震度 (設計用値の表では γKh・Kh)"}},
      {"caisson",
       "09FURYOKU.PDT",
       {"Wf = B × H × L × (γ-γ') × n", "浮心 xB = ΣWf・x / ΣWf", "1m当り浮力 (kN/m)", "= ΣWf / L",
        "Wf = V × γ-γ'", "X: 検討点から重心(浮心)までの水平距離"}},
      {"coverage",
       "08JIJYU.PDT",
       {"W = 底辺 × 高さ × γ", "yG = ΣW・y / ΣW", "V / L × γ",
        "(Δy の行: 合計を次の検討点へ移す、 Y は検討点間の高さの差)"}},
      {"coverage_factors",
       "08JIJYU.PDT",
       {"W = 底辺 × 高さ × 延長 × γ", "= ΣW / L", "Wd = γw × Wk", "(Δx の行:"}},
      {"coverage_factors",
       "09FURYOKU.PDT",
       {"Wf = 底辺 × 高さ × 延長 × γ-γ'", "1m当り浮力 (kN/m)", "= ΣWf / L"}},
      {"caisson_top_band", "08JIJYU.PDT", {"W = V × γ", "yG = ΣW・y / ΣW", "= ΣW / L"}},
      {"caisson_top_band", "09FURYOKU.PDT", {"Wf = B × H × (γ-γ') × n", "xB = ΣWf・x / ΣWf"}},
      {"caisson_no_footing", "09FURYOKU.PDT", {"Wf = B × H × (γ-γ')"}},
      {"block_wall", "08JIJYU.PDT", {"= W / L", "PF = Kh × W"}},
  };
  for (const Expect& e : expects) {
    const auto r = qlv_test::render_report(folders_.at(e.folder) / e.report);
    for (const char* t : e.texts)
      EXPECT_FALSE(r.find(t).empty()) << e.folder << "/" << e.report << ": " << t;
  }
  // The buoyancy report's totals per metre are buoyancy, whatever the piece's form.
  for (const auto& [id, folder] : folders_) {
    const std::string text = plat::sj_to_utf8_lossy(qlv_test::read_text(folder / "09FURYOKU.PDT"));
    if (text.empty())
      continue;
    EXPECT_EQ(text.find("1m当り重量"), std::string::npos) << id;
    EXPECT_NE(text.find("1m当り浮力"), std::string::npos) << id;
  }
}

} // namespace
