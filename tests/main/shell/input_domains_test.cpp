// Every row of the table of input domains that a box of the main program feeds, taken from the
// table itself: a value outside the row, put into a sample project, stops the calculation
// command before any calculation file is written, with a message whose caption is the page and
// whose text names the box. A value typed in a dialog never reaches a line of a file.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "main/check/input_domains.h"
#include "main/ground/fai_dialog.h"
#include "main/ground/ground_page.h"
#include "main/shell/calc_run.h"
#include "main/shell/project_commands.h"
#include "rules/input_domains.h"
#include "rules/relations/ground.h"
#include "rules/relations/levels.h"
#include "tests/main/conditions/ui/sample_window.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/shell_fixture.h"
#include "tests/main/shell/widget_driver.h"

namespace {

namespace fs = std::filesystem;
using eng::Domain;
using eng::ItemDomain;

// Values outside a row: each side of its domain, and beyond the size any value may have.
std::vector<double> OutsideValues(const ItemDomain& d) {
  switch (d.kind) {
  case Domain::positive:
    return {0, -1, eng::kInputMagnitudeMax};
  case Domain::non_negative:
    return {-1, eng::kInputMagnitudeMax};
  case Domain::open_range:
    return {d.lo, d.hi, eng::kInputMagnitudeMax};
  case Domain::closed_open:
    return {d.lo - 0.01, d.hi};
  case Domain::open_closed:
    return {d.lo, d.hi + 0.01, eng::kInputMagnitudeMax};
  case Domain::closed_range:
    return {d.lo - 0.01, d.hi + 0.01};
  case Domain::at_least:
    return {d.lo / 2, eng::kInputMagnitudeMax};
  case Domain::zero_or_at_least:
    return {d.lo / 2, -d.lo, eng::kInputMagnitudeMax};
  default:
    return {eng::kInputMagnitudeMax};
  }
}

// A sample project opened in a main shell as a user opens it.
struct Opened {
  qlv_test::ShellFixture f;
  qlv_test::TempDir data;
  std::unique_ptr<qlv::Project> as_opened;
};

std::unique_ptr<Opened> Open(const char* folder, const char* title) {
  auto o = std::make_unique<Opened>();
  for (const auto& e : fs::directory_iterator(fs::path(QLV_EXAMPLES_DIR) / folder))
    fs::copy_file(e.path(), o->data.path() / e.path().filename());
  const std::string tj2 = (o->data.path() / (std::string(title) + ".TJ2")).string();
  if (qlv::OpenProject(*o->f.sh, o->f.view, tj2, true) != qlv::OpenResult::Opened)
    return nullptr;
  o->as_opened = std::make_unique<qlv::Project>(o->f.prj());
  return o;
}

// The first value of the binding that the row judges in the project (one held to its size
// only where the row is a size anyway), or nullptr.
double* FirstJudged(const qlv::DomainBinding& b, qlv::Project& prj) {
  std::vector<qlv::DomainValue> values;
  b.values(prj, values);
  for (const qlv::DomainValue& v : values)
    if (v.used || b.row->kind == Domain::finite)
      return v.value;
  return nullptr;
}

class InputDomainsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    const std::pair<const char*, const char*> samples[] = {{"caisson", "ケーソン岸壁-10m"},
                                                           {"block_wall", "三段ブロック岸壁"},
                                                           {"l_block", "L型ブロック岸壁"},
                                                           {"coverage", "総合確認"}};
    opened_ = new std::vector<std::unique_ptr<Opened>>;
    for (const auto& [folder, title] : samples)
      opened_->push_back(Open(folder, title));
    // No sample holds a vertical wave-absorbing block: the caisson sample with one more.
    opened_->push_back(Open("caisson", "ケーソン岸壁-10m"));
    if (qlv::Project* p = opened_->back() ? opened_->back()->as_opened.get() : nullptr) {
      qlv::BlkRec& b = p->BlkDat[19];
      b.Kind = qlv::kKindSho;
      b.ShoW = 200, b.ShoV = 8, b.ShoB = 2, b.ShoH = 5, b.ShoL = 1, b.ShoX = 30, b.ShoY = 0;
      p->BlkNo[19] = 19;
    }
  }
  static void TearDownTestSuite() {
    delete opened_;
    opened_ = nullptr;
  }
  static std::vector<std::unique_ptr<Opened>>* opened_;
};

std::vector<std::unique_ptr<Opened>>* InputDomainsTest::opened_ = nullptr;

TEST_F(InputDomainsTest, EveryRowABoxFeedsStopsTheRunNamingItsPageAndBox) {
  for (const auto& o : *opened_)
    ASSERT_NE(o, nullptr) << "a sample did not open";
  int rows = 0;
  for (const ItemDomain* row : eng::all_item_domains()) {
    if (!row->page || std::string(row->page) == eng::dom::kTrialPage)
      continue;
    ++rows;
    SCOPED_TRACE(std::string(row->page) + " / " + row->box + " (" + row->name + ")");
    int bindings = 0;
    for (const qlv::DomainBinding& b : qlv::InputDomainBindings()) {
      if (b.row != row)
        continue;
      ++bindings;
      // The first project that holds a value of the row once the item is in use.
      Opened* where = nullptr;
      for (const auto& o : *opened_) {
        qlv::Project& prj = o->f.prj();
        prj = *o->as_opened;
        b.use(prj);
        if (FirstJudged(b, prj)) {
          where = o.get();
          break;
        }
      }
      ASSERT_NE(where, nullptr) << "no project holds a value of the row: the test cannot reach it";
      for (double bad : OutsideValues(*row)) {
        SCOPED_TRACE(bad);
        qlv_test::ShellFixture& f = where->f;
        qlv::Project& prj = f.prj();
        prj = *where->as_opened;
        b.use(prj);
        *FirstJudged(b, prj) = bad;
        for (const char* name : {"VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL", "VNQDAP.CAL"})
          fs::remove(f.work.path() / name);
        f.p.msg.entries.clear();
        f.p.children.calls.clear();
        qlv::MnuCalCal(*f.sh, f.view); // every question answered Yes: only a stop ends it
        EXPECT_TRUE(f.p.children.calls.empty());
        EXPECT_FALSE(fs::exists(f.work.path() / "VNQJKN.CAL"));
        EXPECT_FALSE(fs::exists(f.work.path() / "VNQBLK.CAL"));
        bool named = false;
        for (const auto& e : f.p.msg.entries)
          named = named || (!e.question && e.caption == row->page &&
                            e.text.find(row->box) != std::string::npos);
        EXPECT_TRUE(named) << (f.p.msg.entries.empty() ? "no message"
                                                       : f.p.msg.entries.back().caption + ": " +
                                                             f.p.msg.entries.back().text);
      }
    }
    EXPECT_GT(bindings, 0) << "the check before a run does not judge the row";
  }
  EXPECT_GT(rows, 50);
}

// A ground section's unit weights stop the run only where its type's bearing check reads them:
// the mound's (γa, γa') always; γb' in the Nγ term of the sandy types, γb where the reaction
// spreads through the layer below the mound (sand over clay or SCP); the overburden's γc' for the
// sandy types and clay, γc too except for a clay whose forced overburden D3 replaces it. Unread
// values at 0 or below run with no stop and no question.
TEST_F(InputDomainsTest, GroundUnitWeightsStopOnlyWhereTheBearingCheckReadsThem) {
  Opened* o = opened_->front().get();
  ASSERT_NE(o, nullptr);
  const struct {
    const char* what;
    int type;
    double d3;
    int pair; // 0 γa, 1 γb, 2 γc
    double air, submerged;
    bool stops;
  } cases[] = {
      {"rock γb", 6, 0, 1, 0, 0, false},
      {"rock γc", 6, 0, 2, -1.5, -2.5, false},
      {"rock γa'", 6, 0, 0, 18.5, 0, true},
      {"SCP γb", 5, 0, 1, -1, 0, false},
      {"SCP γc", 5, 0, 2, 0, -3, false},
      {"sand γb", 1, 0, 1, 0, 8.5, false},
      {"sand γb'", 1, 0, 1, 17, -1, true},
      {"sand γc", 1, 0, 2, 0, 9, true},
      {"sand over clay γb", 2, 0, 1, -16.5, 7, true},
      {"sand over SCP γc", 4, 0, 2, -2, 9, true},
      {"clay with D3 γb", 3, 0.75, 1, 0, 0, false},
      {"clay with D3 γc", 3, 0.75, 2, -4, 9.5, false},
      {"clay with D3 γc'", 3, 0.75, 2, 16, 0, true},
      {"clay without D3 γc", 3, 0, 2, 0, 9.5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ShellFixture& f = o->f;
    qlv::Project& prj = f.prj();
    prj = *o->as_opened;
    qlv::JbRec& s = prj.JbDat[0];
    s.Type = c.type;
    s.D3 = c.d3;
    // A cohesion the port standard's clay formula can take, for the clay types.
    s.ClayC = 30;
    s.ScpC = 40;
    auto& pair = c.pair == 0 ? s.GammaA : c.pair == 1 ? s.GammaB : s.GammaC;
    pair[0] = c.air;
    pair[1] = c.submerged;
    for (const char* name : {"VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL", "VNQDAP.CAL"})
      fs::remove(f.work.path() / name);
    f.p.msg.entries.clear();
    f.p.children.calls.clear();
    qlv::MnuCalCal(*f.sh, f.view);
    bool named = false;
    for (const auto& e : f.p.msg.entries)
      named = named || (!e.question && e.caption == eng::dom::kGroundPage &&
                        e.text.find("A断面 γ") != std::string::npos);
    if (c.stops) {
      EXPECT_TRUE(named);
      EXPECT_TRUE(f.p.children.calls.empty());
    } else {
      // The engine is started (the stand-in leaves no results to show), and no question but
      // the offer to save the changed project is asked.
      EXPECT_FALSE(f.p.children.calls.empty());
      for (const auto& e : f.p.msg.entries)
        if (e.question && e.caption != "保存確認")
          ADD_FAILURE() << e.caption << ": " << e.text;
    }
  }
}

// The seismic-coefficient trial's first and last coefficients: its dialog refuses them.
TEST(InputDomainsTrial, TheTrialDialogRefusesItsRowsNamingThem) {
  for (const ItemDomain* row : {&eng::dom::kh_trial_from, &eng::dom::kh_trial_to})
    for (double bad : OutsideValues(*row)) {
      SCOPED_TRACE(std::string(row->name) + " " + std::to_string(bad));
      qlv_test::TempDir work;
      auto prj = std::make_unique<qlv::Project>();
      qlv::MessageRecorder msg;
      std::array<std::string, 3> texts = {"0", "0.25", "0.01"};
      texts[row == &eng::dom::kh_trial_from ? 0 : 1] = std::to_string(bad);
      EXPECT_FALSE(qlv::KhTrialExecute(*prj, work.path(), texts, msg));
      EXPECT_FALSE(fs::exists(work.path() / "KH_TRIAL.CAL"));
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_EQ(msg.entries[0].caption, row->page);
      EXPECT_NE(msg.entries[0].text.find(row->box), std::string::npos) << msg.entries[0].text;
    }
}

// The value that a binding of the row names with the label, or nullptr.
double* Labelled(const ItemDomain& row, const std::string& label, qlv::Project& prj) {
  for (const qlv::DomainBinding& b : qlv::InputDomainBindings()) {
    if (b.row != &row)
      continue;
    std::vector<qlv::DomainValue> values;
    b.values(prj, values);
    for (const qlv::DomainValue& v : values)
      if (v.label == label)
        return v.value;
  }
  return nullptr;
}

constexpr double kTyped = 7.5;

// A value the row takes that a box shows as typed at every number of decimals it uses: kTyped, or
// a point inside a range that leaves it out.
double TypedFor(const ItemDomain& d) {
  switch (d.kind) {
  case Domain::open_range:
  case Domain::closed_open:
  case Domain::open_closed:
  case Domain::closed_range:
    return kTyped > d.lo && kTyped < d.hi ? kTyped : d.lo + 0.375 * (d.hi - d.lo);
  default:
    return kTyped;
  }
}

// A box of a page by its object name, and the label of the binding that names it.
struct BoxRow {
  std::string box;
  const ItemDomain& row;
  std::string label;
};

std::string Named(const ItemDomain& row, const std::string& words) {
  return row.box + words;
}

// Every box under the root that `show` brings up (it leaves the page shown before, which stores
// it, puts the project into its state and shows the page) that takes typing now: a box that no
// row names and that `unjudged` does not give a reason for fails, named. Each other box not yet
// in `typed` is typed into as a user types, the page is left, and the binding with the row's label
// reads the value typed.
void TypeIntoEachShownBox(qlv_test::SampleWindow& s, const std::function<QWidget*()>& show,
                          const std::vector<BoxRow>& rows,
                          const std::map<std::string, const char*>& unjudged,
                          std::set<std::string>& typed) {
  QWidget* root = show();
  ASSERT_NE(root, nullptr) << "the page does not show";
  std::vector<std::string> shown;
  for (QLineEdit* e : qlv_test::TypableBoxes(root))
    if (e->isVisible() && e->isEnabled())
      shown.push_back(e->objectName().toStdString());
  for (const std::string& name : shown) {
    if (unjudged.count(name))
      continue;
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&](const BoxRow& r) { return r.box == name; });
    if (it == rows.end()) {
      ADD_FAILURE() << "the box " << name << " takes typing and no row of the table names it";
      continue;
    }
    if (!typed.insert(name).second)
      continue;
    SCOPED_TRACE(it->label + " / " + name);
    root = show();
    ASSERT_NE(root, nullptr);
    auto* box = root->findChild<QLineEdit*>(QString::fromStdString(name));
    ASSERT_NE(box, nullptr);
    const double v = TypedFor(it->row);
    const double* before = Labelled(it->row, it->label, s.prj());
    ASSERT_NE(before, nullptr) << "no binding names the label";
    ASSERT_NE(*before, v) << "the project holds the value typed: the test cannot see it";
    qlv_test::reveal(box);
    ASSERT_TRUE(box->isVisible() && box->isEnabled()) << "the box takes no typing";
    qlv_test::TypeIntoBox(box, QString::number(v));
    s.msg().entries.clear();
    ASSERT_NE(s.open_page(4), nullptr); // leaving the page stores it
    const double* after = Labelled(it->row, it->label, s.prj());
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(*after, v) << "the label reads another value than its box";
  }
}

// A value typed and the labels of the row that must read it once the page is left.
struct Typed {
  const ItemDomain& row;
  std::vector<std::string> labels;
  double value;
};

// The value under each label of the rows of what is typed, or nullptr.
const double* LabelledValue(const std::vector<Typed>& typed, const Typed& t,
                            const std::string& label, qlv::Project& prj,
                            std::map<std::string, double*>& cache) {
  if (cache.empty()) {
    std::set<const ItemDomain*> rows;
    for (const Typed& k : typed)
      rows.insert(&k.row);
    for (const qlv::DomainBinding& b : qlv::InputDomainBindings()) {
      if (!rows.count(b.row))
        continue;
      std::vector<qlv::DomainValue> values;
      b.values(prj, values);
      for (const qlv::DomainValue& v : values)
        cache.emplace(std::string(b.row->name) + "/" + v.label, v.value);
    }
  }
  const auto it = cache.find(std::string(t.row.name) + "/" + label);
  return it == cache.end() ? nullptr : it->second;
}

// Before typing: every label is there and holds another value than the one to be typed.
void ExpectNoneHeld(const std::vector<Typed>& typed, qlv::Project& prj) {
  std::map<std::string, double*> cache;
  for (const Typed& t : typed)
    for (const std::string& label : t.labels) {
      const double* v = LabelledValue(typed, t, label, prj, cache);
      ASSERT_NE(v, nullptr) << "no binding names " << label;
      ASSERT_NE(*v, t.value) << label << ": the project holds the value typed";
    }
}

// After leaving the page: every label reads what was typed.
void ExpectAllRead(const std::vector<Typed>& typed, qlv::Project& prj) {
  std::map<std::string, double*> cache;
  for (const Typed& t : typed)
    for (const std::string& label : t.labels) {
      const double* v = LabelledValue(typed, t, label, prj, cache);
      ASSERT_NE(v, nullptr) << label;
      EXPECT_EQ(*v, t.value) << label << ": the label reads another value than its box or cell";
    }
}

// A cell to type into and what it feeds.
struct CellTyped {
  plat::EditGrid* grid;
  int r, c;
  Typed typed;
};

// Types into each cell its value as a user types, the cell's tab in front, and leaves the page
// (page 4 shown): the label that names a cell reads what was typed there. No label holds its value
// before.
void TypeIntoCellsAndLeave(qlv_test::SampleWindow& s, const std::vector<CellTyped>& cells) {
  std::vector<Typed> typed;
  for (const CellTyped& t : cells)
    typed.push_back(t.typed);
  ExpectNoneHeld(typed, s.prj());
  if (::testing::Test::HasFatalFailure())
    return;
  const plat::EditGrid* shown = nullptr;
  for (const CellTyped& t : cells) {
    if (t.grid != shown)
      qlv_test::reveal(t.grid), shown = t.grid; // its tab brought to the front
    qlv_test::TypeIntoCell(t.grid, t.r, t.c, QString::number(t.typed.value).toUtf8().constData());
  }
  ASSERT_NE(s.open_page(4), nullptr); // leaving the page stores it
  ExpectAllRead(typed, s.prj());
}

// Every box of the design-condition page, found on each of its tabs under the options that show
// them, typed into as a user types: the binding reads what was typed under the label that names
// the box, so a label bound to another value (the sand and clay factors swapped) fails, and so
// does a box that the table misses. The same for every cell of the surcharge table in both of its
// layouts.
TEST(InputDomainsTyped, EachLabelReadsTheValueTypedIntoItsBox) {
  qlv_test::qt_app();
  namespace dom = eng::dom;
  const std::string normal = "（常時）", seismic = "（地震時）", receding = "（引波時）";
  // The label: the row's word for the box, then these words.
  const struct {
    const char* box;
    const ItemDomain& row;
    std::string words;
  } boxes[] = {
      {"txt_gm1(4)", dom::kh, " 土圧用"},
      {"txt_gm1(7)", dom::kh, " 慣性力用"},
      {"txt_gm1(5)", dom::kh_apparent, ""},
      {"txt_gm1(6)", dom::gamma_w, ""},
      {"txt_gm1(8)", dom::dosui_ground_lv, ""},
      {"txt_gm1(9)", dom::crest_level, ""},
      {"txt_gm1(10)", dom::tide_pitch, ""},
      {"txt_gm1(11)", dom::tide_level, "（L.W.L.）"},
      {"txt_gm1(12)", dom::tide_level, "（H.W.L.）"},
      {"txt_gm1(13)", dom::tide_level, "（任意潮位）"},
      {"txt_gm1(14)", dom::tide_rwl, "（L.W.L.）"},
      {"txt_gm1(15)", dom::tide_rwl, "（H.W.L.）"},
      {"txt_gm1(16)", dom::tide_rwl, "（任意潮位）"},
      {"txt_gm1(18)", dom::base_width, ""},
      {"txt_gm1(19)", dom::haatsu_low_lv, ""},
      {"txt_gm1(20)", dom::dosui_rwl_gamma, ""},
      {"txt_gm2(0)", dom::sf_slide, normal},
      {"txt_gm2(7)", dom::sf_slide, seismic},
      {"txt_gm2(1)", dom::sf_turn, normal},
      {"txt_gm2(8)", dom::sf_turn, seismic},
      {"txt_gm2(2)", dom::sf_sand, normal},
      {"txt_gm2(9)", dom::sf_sand, seismic},
      {"txt_gm2(3)", dom::sf_clay, normal},
      {"txt_gm2(10)", dom::sf_clay, seismic},
      {"txt_gm2(4)", dom::sf_scp_sand, normal},
      {"txt_gm2(11)", dom::sf_scp_sand, seismic},
      {"txt_gm2(14)", dom::sf_scp_clay, normal},
      {"txt_gm2(15)", dom::sf_scp_clay, seismic},
      {"txt_gm2(5)", dom::toe_qa, normal},
      {"txt_gm2(12)", dom::toe_qa, seismic},
      {"txt_gm2(6)", dom::sf_hensin, normal},
      {"txt_gm2(13)", dom::sf_hensin, seismic},
      {"Txt_a", dom::doatsu_red, ""},
      {"Txt_Anka(0)", dom::ankar_angle, ""},
      {"Txt_Anka(1)", dom::ankar_point, " x"},
      {"Txt_Anka(2)", dom::ankar_point, " y"},
      {"Txt_Anka(3)", dom::ankar_pitch, ""},
      {"Txt_Anka(4)", dom::ankar_tau_a, ""},
      {"Txt_Anka(5)", dom::ankar_tau, ""},
      {"Txt_Anka(6)", dom::ankar_sf, normal},
      {"Txt_Anka(7)", dom::ankar_sf, seismic},
      {"Txt_Anka(8)", dom::ankar_round, ""},
      {"Txt_Anka(9)", dom::ankar_len_min, ""},
      {"Txt_Anka(10)", dom::ankar_t, normal},
      {"Txt_Anka(11)", dom::ankar_t, seismic},
      {"Txt_Anka(12)", dom::ankar_t, receding},
      {"Txt_Anka(13)", dom::ankar_tas, normal},
      {"Txt_Anka(14)", dom::ankar_tas, seismic},
      {"Txt_Anka(15)", dom::ankar_tas, receding},
      {"Txt_seru(0)", dom::snaka_value, " 土圧係数 K"},
      {"Txt_seru(1)", dom::snaka_value, " 摩擦係数 f"},
      {"Txt_seru(14)", dom::snaka_q, ""},
  };
  std::vector<BoxRow> rows;
  for (const auto& b : boxes)
    rows.push_back({b.box, b.row, Named(b.row, b.words)});
  // The pull-out load rows 1 to 3: heights above and below, unit weights above and in water.
  for (int r = 0; r < 3; ++r) {
    const std::string n = std::to_string(r + 1);
    auto seru = [r](int k) { return "Txt_seru(" + std::to_string(4 * r + 2 + k) + ")"; };
    rows.push_back(
        {seru(0), dom::snaka_value, Named(dom::snaka_value, " 載荷重" + n + " 標高 上側")});
    rows.push_back(
        {seru(1), dom::snaka_value, Named(dom::snaka_value, " 載荷重" + n + " 標高 下側")});
    rows.push_back(
        {seru(2), dom::snaka_gamma, Named(dom::snaka_gamma, "（載荷重" + n + " 水上）")});
    rows.push_back(
        {seru(3), dom::snaka_gamma, Named(dom::snaka_gamma, "（載荷重" + n + " 水中）")});
  }
  const std::map<std::string, const char*> unjudged = {
      {"txt_gm1(0)", "業務名称: the job's title"},
      {"txt_gm1(17)", "任意名称: the name of the third tide"},
  };
  // Every option on that shows a box: the safety-factor method (anchors), every case (the seismic
  // and receding-wave boxes), the typed apparent k', dynamic-water ground level, crest, tide
  // sweep, base width, wave-pressure lower end and liquefaction, three pull-out load rows and five
  // surcharge rows.
  auto every_box = [](qlv::Project& p) {
    p.Kijun = 1, p.PsfMethod = 0, p.AnkaOn = 0;
    for (int c = 0; c < qlv::kCaseCnt; ++c)
      p.CaseSw[c] = 1;
    p.MikakeKhSw = 1, p.DosuiGroundSw = 1, p.JknTopSw = 1, p.TideTrialSw = 1;
    p.BaseWidthSw = 1, p.HaatsuLowSw = 1, p.DosuiRwlSw = 1;
    p.SnakaSw = 1, p.SnakaLayCnt = 3;
    for (int r = 0; r < 3; ++r)
      p.SnakaTop[r] = 10 - r, p.SnakaBot[r] = 6 - r, p.SnakaGamma[r] = 18 + r,
      p.SnakaGammaW[r] = 7 - 0.5 * r;
    for (int r = 0; r < 5; ++r) {
      p.JskajyuX1[r] = r, p.JskajyuX2[r] = r + 0.5;
      for (int c = 0; c < qlv::kCaseCnt; ++c)
        p.JskajyuQ[r][c] = 1;
    }
  };
  void (*const per_case)(qlv::Project&) = [](qlv::Project& p) { p.JskajyuCaseSw = 1; };
  void (*const by_state)(qlv::Project&) = [](qlv::Project& p) { p.JskajyuCaseSw = 0; };
  const std::pair<const char*, void (*)(qlv::Project&)> states[] = {
      {"every option that shows a box, surcharge per case", per_case},
      {"surcharge by state", by_state},
      {"the partial-factor method", [](qlv::Project& p) { p.PsfMethod = 1; }},
  };
  // Every marker file present, so that every optional box shows.
  qlv_test::SampleWindow s("caisson", {"SETEKIDO.DAT", "KH_TRIAL.DAT"});
  qlv::Project& prj = s.prj();
  const auto opened = std::make_unique<qlv::Project>(prj);
  auto show = [&](void (*state)(qlv::Project&), int tab) -> QTabWidget* {
    if (!s.open_page(4))
      return nullptr;
    prj = *opened;
    every_box(prj);
    state(prj);
    QTabWidget* tabs = s.open_page(0);
    if (tabs)
      qlv_test::click_tab(tabs, tab);
    return tabs;
  };
  std::set<std::string> typed;
  for (const auto& [name, state] : states) {
    SCOPED_TRACE(name);
    QTabWidget* tabs = show(state, 0);
    ASSERT_NE(tabs, nullptr);
    for (int k = 0; k < tabs->count(); ++k) {
      SCOPED_TRACE(tabs->tabText(k).toStdString());
      TypeIntoEachShownBox(
          s, [&, state = state, k] { return show(state, k); }, rows, unjudged, typed);
    }
  }
  for (const BoxRow& r : rows)
    EXPECT_EQ(typed.count(r.box), 1u) << r.box << " (" << r.label << ") never takes typing";

  // The surcharge table: per case a column per case, by state a column per state that feeds the
  // state in every tide.
  const struct {
    int layout, col;
    const ItemDomain& row;
    std::vector<const char*> words;
  } columns[] = {
      {1, 1, dom::surcharge_x, {"Xmin"}},
      {1, 2, dom::surcharge_x, {"Xmax"}},
      {1, 3, dom::surcharge, {"L.W.L. 常時"}},
      {1, 4, dom::surcharge, {"L.W.L. 地震時"}},
      {1, 5, dom::surcharge, {"L.W.L. 引波時"}},
      {1, 6, dom::surcharge, {"H.W.L. 常時"}},
      {1, 7, dom::surcharge, {"H.W.L. 地震時"}},
      {1, 8, dom::surcharge, {"H.W.L. 引波時"}},
      {1, 9, dom::surcharge, {"任意潮位 常時"}},
      {1, 10, dom::surcharge, {"任意潮位 地震時"}},
      {1, 11, dom::surcharge, {"任意潮位 引波時"}},
      {0, 1, dom::surcharge_x, {"Xmin"}},
      {0, 2, dom::surcharge_x, {"Xmax"}},
      {0, 3, dom::surcharge, {"L.W.L. 常時", "H.W.L. 常時", "任意潮位 常時"}},
      {0, 4, dom::surcharge, {"L.W.L. 地震時", "H.W.L. 地震時", "任意潮位 地震時"}},
      {0, 5, dom::surcharge, {"L.W.L. 引波時", "H.W.L. 引波時", "任意潮位 引波時"}},
  };
  std::set<std::pair<int, int>> seen;
  for (int layout : {1, 0}) {
    SCOPED_TRACE("surcharge layout " + std::to_string(layout));
    QTabWidget* tabs = show(layout == 1 ? per_case : by_state, 1);
    ASSERT_NE(tabs, nullptr);
    auto* g = dynamic_cast<plat::EditGrid*>(tabs->findChild<QTableWidget*>("Dflg_gm2"));
    ASSERT_NE(g, nullptr);
    std::vector<CellTyped> cells;
    for (const auto& [r, c] : qlv_test::TypableCells(*g)) {
      const auto* col =
          std::find_if(std::begin(columns), std::end(columns),
                       [&, c = c](const auto& k) { return k.layout == layout && k.col == c; });
      if (col == std::end(columns)) {
        ADD_FAILURE() << "the cell " << r << "," << c << " takes typing and no row names it";
        continue;
      }
      seen.insert({layout, c});
      std::vector<std::string> labels;
      for (const char* w : col->words)
        labels.push_back(Named(col->row, "（No." + std::to_string(r) + " " + w + "）"));
      cells.push_back({g, r, c, {col->row, labels, 20 * r + c + 0.5}});
    }
    TypeIntoCellsAndLeave(s, cells);
  }
  for (const auto& k : columns)
    EXPECT_EQ(seen.count({k.layout, k.col}), 1u)
        << "layout " << k.layout << " column " << k.col << " never takes typing";
}

// The boxes of every ground section, each found under a ground type and design standard that
// shows it and typed into: the label that names the box in that section reads what was typed
// (the sand and the clay inputs stand side by side there).
TEST(InputDomainsTyped, EachLabelOfTheGroundPageReadsTheValueTypedIntoItsBox) {
  qlv_test::qt_app();
  namespace dom = eng::dom;
  const struct {
    int box; // txt_gm4(box)
    const ItemDomain& row;
    const char* words; // after the section's name
  } boxes[] = {
      {2, dom::ground_gamma, " γa"},
      {3, dom::ground_gamma, " γa'"},
      {6, dom::ground_gamma, " γb"},
      {7, dom::ground_gamma, " γb'"},
      {8, dom::ground_gamma, " γc"},
      {9, dom::ground_gamma, " γc'"},
      {0, dom::ground_depth, " 根入れ深さ DS1"},
      {1, dom::ground_depth, " 根入れ深さ DS2"},
      {4, dom::ground_depth, " 根入れ深さ DN1"},
      {5, dom::ground_depth, " 根入れ深さ DN2"},
      {34, dom::ground_depth, " 根入れ深さ D3"},
      {10, dom::ground_shape, " 形状係数 β"},
      {24, dom::ground_level, " 粘着力基準高"},
      {25, dom::ground_level, " SCP 粘着力基準高"},
      {13, dom::ground_value, " 地盤定数 Nγ"},
      {14, dom::ground_value, " 地盤定数 Nq"},
      {15, dom::ground_value, " 地盤定数 k"},
      {16, dom::ground_value, " 地盤定数 c"},
      {17, dom::ground_value, " 地盤定数 αs"},
      {18, dom::ground_value, " 地盤定数 γs"},
      {20, dom::ground_value, " 地盤定数 Nγ(SCP)"},
      {21, dom::ground_value, " 地盤定数 Nq(SCP)"},
      {22, dom::ground_value, " 地盤定数 k(SCP)"},
      {23, dom::ground_value, " 地盤定数 c(SCP)"},
      {12, dom::ground_phi, " φ"},
      {19, dom::ground_phi, " φs"},
      {11, dom::n_value, " N値"},
      {26, dom::mound_width, " マウンド・床掘り形状 ｌ1"},
      {27, dom::mound_width, " マウンド・床掘り形状 ｓ1"},
      {28, dom::mound_width, " マウンド・床掘り形状 ｌ2"},
      {29, dom::mound_width, " マウンド・床掘り形状 ｓ2"},
      {30, dom::mound_width, " マウンド・床掘り形状 Tl1"},
      {31, dom::mound_width, " マウンド・床掘り形状 Tｓ1"},
      {32, dom::mound_width, " マウンド・床掘り形状 Tl2"},
      {33, dom::mound_width, " マウンド・床掘り形状 Tｓ2"},
      {35, dom::rock_qa, " 岩盤の許容支持力"},
  };
  // The ground types (1 sand, 2 sand over clay, 3 clay, 4 sand over SCP, 5 SCP, 6 rock), each
  // under the port standard and the fishing-port standard: the mounds and D3 show under the
  // latter only, and the road and river standard shows what the port standard shows.
  qlv_test::SampleWindow s("caisson", {"KNTLVROT.DAT"});
  qlv::Project& prj = s.prj();
  const auto opened = std::make_unique<qlv::Project>(prj);
  for (int section = 0; section < qlv::kJbMax; ++section) {
    const std::string name = std::string(1, static_cast<char>('A' + section)) + "断面";
    SCOPED_TRACE(name);
    std::vector<BoxRow> rows;
    for (const auto& b : boxes)
      rows.push_back({"txt_gm4(" + std::to_string(b.box) + ")", b.row, name + b.words});
    std::set<std::string> typed;
    for (int type = 1; type <= 6; ++type)
      for (int kijun : {1, 2}) {
        SCOPED_TRACE("type " + std::to_string(type) + " standard " + std::to_string(kijun));
        auto show = [&]() -> QWidget* {
          if (!s.open_page(4))
            return nullptr;
          prj = *opened;
          prj.Kijun = kijun;
          prj.JbCnt = qlv::kJbMax;
          for (qlv::JbRec& jb : prj.JbDat) {
            jb.Type = type;
            jb.NrNqSw = 0; // the factors typed, not computed
          }
          QTabWidget* ground = s.open_page(1);
          if (!ground || !ground->isTabEnabled(1 + section))
            return nullptr;
          qlv_test::click_tab(ground, 1 + section);
          return ground;
        };
        TypeIntoEachShownBox(s, show, rows, {}, typed);
      }
    for (const BoxRow& r : rows)
      EXPECT_EQ(typed.count(r.box), 1u) << r.box << " (" << r.label << ") never takes typing";
  }
}

// The table of φ from N values of sections A and B, opened with "φの算定" on the section's tab in
// both unit-weight modes: every box and every cell of every row the dialog shows is typed into as
// a user types, "計  算" and "終  了" clicked, the page left; each label of that section that
// names a box or a cell reads what was typed there.
TEST(InputDomainsTyped, EachLabelOfThePhiTableReadsTheValueTypedIntoItsBox) {
  qlv_test::qt_app();
  namespace dom = eng::dom;
  // The label after the section's name: head, the row's number, tail.
  const struct {
    int col;
    const ItemDomain& row;
    const char* head;
    const char* tail;
  } columns[] = {
      {0, dom::fai_value, " φ算定（", "行目）"},
      {1, dom::n_value, " N値（φ算定 ", "行目）"},
      {2, dom::fai_gamma, " φ算定 γ（", "行目）"},
  };
  // The adopted φ is the section's φ as well. The one weight (Text1) is written into every row's
  // weight where it is for all layers, and feeds nothing where each layer has its own.
  const struct {
    const char* box;
    const ItemDomain& row;
    const char* words;
    double value;
  } boxes[] = {
      {"Text2", dom::fai_value, " φ算定 φ採用値", 33.5},
      {"Text2", dom::ground_phi, " φ", 33.5},
  };
  qlv_test::SampleWindow s("caisson", {"KNTLVROT.DAT"});
  qlv::Project& prj = s.prj();
  const auto opened = std::make_unique<qlv::Project>(prj);
  std::set<std::string> boxes_seen;
  std::set<int> columns_seen;
  for (int section = 0; section < 2; ++section)
    for (int mode : {0, 1}) { // the unit weight: 0 one for all layers, 1 per layer
      const std::string name = std::string(1, static_cast<char>('A' + section)) + "断面";
      SCOPED_TRACE(name + " mode " + std::to_string(mode));
      ASSERT_NE(s.open_page(4), nullptr);
      prj = *opened;
      prj.JbCnt = 2;
      // A sandy section whose φ comes from its table, the table full, levels going down.
      for (int i = 0; i < 2; ++i) {
        qlv::JbRec& jb = prj.JbDat[i];
        jb.Type = 1, jb.PhiFormula = qlv::kFaiFormulaDialog + 1;
        jb.FaiGammaSw = mode, jb.FaiCnt = qlv::kFaiRowMax;
        for (int k = 0; k < qlv::kFaiRowMax; ++k)
          jb.FaiLv[k] = 100 - k, jb.FaiN[k] = 1, jb.FaiGamma[k] = 10;
      }
      QTabWidget* ground = s.open_page(1);
      ASSERT_NE(ground, nullptr);
      qlv_test::click_tab(ground, 1 + section);
      auto* button = ground->findChild<QPushButton*>("cmd_gm4(5)");
      ASSERT_NE(button, nullptr);
      ASSERT_TRUE(button->isVisible() && button->isEnabled());
      std::vector<Typed> typed;
      bool seen = false;
      QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) {
          ADD_FAILURE() << "no dialog";
          return;
        }
        seen = true;
        auto* g = d->findChild<plat::EditGrid*>("DGrd_Fai");
        std::vector<std::pair<int, int>> cells;
        if (!g)
          ADD_FAILURE() << "the dialog shows no table";
        else
          for (const auto& [r, c] : qlv_test::TypableCells(*g))
            if (!g->isColumnHidden(c))
              cells.push_back({r, c});
        std::vector<std::pair<std::pair<int, int>, double>> cells_typed;
        std::vector<QLineEdit*> shown;
        for (QLineEdit* e : qlv_test::TypableBoxes(d))
          if (e->isVisible() && e->isEnabled())
            shown.push_back(e);
        // What is to be typed, checked against the project before a key is pressed.
        for (const auto& [r, c] : cells) {
          const auto* col = std::find_if(std::begin(columns), std::end(columns),
                                         [c = c](const auto& k) { return k.col == c; });
          if (col == std::end(columns)) {
            ADD_FAILURE() << "the cell " << r << "," << c << " takes typing and no row names it";
            continue;
          }
          columns_seen.insert(c);
          // Levels going down by 2 m, N values and unit weights rising.
          const double v = c == 0 ? 200.25 - 2 * r : c == 1 ? r + 0.5 : 10 + 0.25 * r;
          typed.push_back({col->row, {name + col->head + std::to_string(r) + col->tail}, v});
          cells_typed.push_back({{r, c}, v});
        }
        for (QLineEdit* e : shown) {
          const std::string box = e->objectName().toStdString();
          bool named = box == "Text1";
          if (box == "Text1" && mode == 0) {
            std::vector<std::string> rows;
            for (int k = 1; k <= qlv::kFaiRowMax; ++k)
              rows.push_back(name + " φ算定 γ（" + std::to_string(k) + "行目）");
            typed.push_back({dom::fai_gamma, rows, 12.25});
          }
          for (const auto& b : boxes)
            if (box == b.box) {
              named = true;
              typed.push_back({b.row, {name + b.words}, b.value});
            }
          if (!named)
            ADD_FAILURE() << "the box " << box << " takes typing and no row names it";
          boxes_seen.insert(box);
        }
        ExpectNoneHeld(typed, prj);
        if (!::testing::Test::HasFatalFailure()) {
          for (const auto& [at, v] : cells_typed)
            qlv_test::TypeIntoCell(g, at.first, at.second, QString::number(v).toUtf8().constData());
          for (QLineEdit* e : shown) {
            if (e->objectName() == "Text1")
              qlv_test::TypeIntoBox(e, QString::number(12.25));
            for (const auto& b : boxes)
              if (e->objectName().toStdString() == b.box) {
                qlv_test::TypeIntoBox(e, QString::number(b.value));
                break;
              }
          }
          if (auto* calc = d->findChild<QPushButton*>("Command1"))
            QTest::mouseClick(calc, Qt::LeftButton);
        }
        auto* end = d->findChild<QPushButton*>("Command2(0)");
        if (end)
          QTest::mouseClick(end, Qt::LeftButton);
        else
          d->reject();
      });
      QTest::mouseClick(button, Qt::LeftButton);
      ASSERT_TRUE(seen) << "the button opens no dialog";
      if (HasFatalFailure())
        return;
      ASSERT_NE(s.open_page(4), nullptr); // leaving the page stores it
      ExpectAllRead(typed, prj);
    }
  for (const auto& c : columns)
    EXPECT_EQ(columns_seen.count(c.col), 1u) << "column " << c.col << " never takes typing";
  for (const auto& b : boxes)
    EXPECT_EQ(boxes_seen.count(b.box), 1u) << b.box << " never takes typing";
}

// Every cell of the nine tables of the other forces, every row of each, typed into as a user
// types: the label that names the cell's case, row and column reads what was typed.
TEST(InputDomainsTyped, EachLabelOfTheOtherForceTablesReadsTheValueTypedIntoItsCell) {
  qlv_test::qt_app();
  namespace dom = eng::dom;
  const struct {
    int col;
    const ItemDomain& row;
    const char* head;   // the label up to the case and row
    const char* inside; // after the row, inside the brackets
    const char* after;  // after the brackets
  } columns[] = {
      {2, dom::gai_force, "他外力", "", " V"},
      {3, dom::gai_force, "他外力", "", " H"},
      {4, dom::gai_force, "他外力", "", " X"},
      {5, dom::gai_force, "他外力", "", " Y"},
      {7, dom::gai_force, "他外力", "", " MV"},
      {8, dom::gai_force, "他外力", "", " MH"},
      {9, dom::gai_factor, "他外力 部分係数", " 滑動用", ""},
      {10, dom::gai_factor, "他外力 部分係数", " 転倒用", ""},
      {11, dom::gai_factor, "他外力 部分係数", " 平均値の偏り", ""},
      {12, dom::gai_factor, "他外力 部分係数", " 支持力用", ""},
  };
  // Columns that carry no judged number.
  const std::map<int, const char*> unjudged = {
      {1, "外力名称: a name"},
      {6, "M計算SW: a choice of 計算値 or 入力値"},
  };
  constexpr int kFirstStudyPointCol = 13; // 1 or 0 per study point, codes the table holds itself
  qlv_test::SampleWindow s("caisson");
  qlv::Project& prj = s.prj();
  ASSERT_NE(s.open_page(4), nullptr);
  // Every case in use, every row of each table holding a force with its moments given.
  for (int c = 0; c < qlv::kCaseCnt; ++c) {
    prj.CaseSw[c] = 1;
    prj.GaiCnt[c] = qlv::kGaiMax;
    for (int r = 0; r < qlv::kGaiMax; ++r) {
      qlv::GaiRec& f = prj.GaiDat[r][c];
      f.Name = "係船柱", f.V = 1, f.H = 2, f.X = 3, f.Y = 4, f.MSw = 1, f.MV = 5, f.MH = 6;
      f.Psf = {1, 1.1, 1.2, 1.3, 1.4};
    }
  }
  // The conditions page, shown, enables the pages and tables of the cases switched on.
  ASSERT_NE(s.open_page(0), nullptr);
  ASSERT_NE(s.open_page(2), nullptr);
  std::vector<CellTyped> cells;
  std::set<int> seen;
  for (int i = 0; i < qlv::kCaseCnt; ++i) {
    const std::string at = eng::given_table_caption(i);
    SCOPED_TRACE(at);
    auto* g = dynamic_cast<plat::EditGrid*>(
        s.window().findChild<QTableWidget*>(QString("Dflg_gm9(%1)").arg(i)));
    ASSERT_NE(g, nullptr);
    qlv_test::reveal(g);
    int rows_typed = 0;
    for (const auto& [r, c] : qlv_test::TypableCells(*g)) {
      if (unjudged.count(c) || c >= kFirstStudyPointCol)
        continue;
      const auto* col = std::find_if(std::begin(columns), std::end(columns),
                                     [c = c](const auto& k) { return k.col == c; });
      if (col == std::end(columns)) {
        ADD_FAILURE() << "the cell " << r << "," << c << " takes typing and no row names it";
        continue;
      }
      seen.insert(c);
      rows_typed += c == 2;
      const std::string label = std::string(col->head) + "（" + at + " No." + std::to_string(r) +
                                col->inside + "）" + col->after;
      cells.push_back({g, r, c, {col->row, {label}, 1000 * i + 50 * r + c + 0.5}});
    }
    EXPECT_EQ(rows_typed, qlv::kGaiMax);
  }
  TypeIntoCellsAndLeave(s, cells);
  for (const auto& k : columns)
    EXPECT_EQ(seen.count(k.col), 1u) << "column " << k.col << " never takes typing";
}

// Every cell of the wave table, every tide row, with the wave length from T and typed: the label
// that names the cell's tide and column reads what was typed.
TEST(InputDomainsTyped, EachLabelOfTheWaveTableReadsTheValueTypedIntoItsCell) {
  qlv_test::qt_app();
  namespace dom = eng::dom;
  const struct {
    int col;
    const ItemDomain& row;
    const char* words;
  } columns[] = {
      {2, dom::wave_size, " 波高 HD"}, {4, dom::wave_size, " 周期 T"},
      {5, dom::wave_size, " 波長 L"},  {6, dom::wave_level, " 位置A"},
      {7, dom::wave_level, " 位置B"},
  };
  // Columns that carry no judged number: choices from a list.
  const std::map<int, const char*> unjudged = {
      {3, "波長SW: Tより計算 or L直接入力"},
      {8, "揚圧力SW: 考慮する or 考慮しない"},
      {9, "残留水圧SW: 考慮する or 考慮しない"},
  };
  qlv_test::SampleWindow s("caisson");
  qlv::Project& prj = s.prj();
  const auto opened = std::make_unique<qlv::Project>(prj);
  std::set<int> seen;
  for (int len_sw : {0, 1}) { // the wave length: 0 from T, 1 typed
    SCOPED_TRACE("wave length switch " + std::to_string(len_sw));
    ASSERT_NE(s.open_page(4), nullptr);
    prj = *opened;
    for (int k = 0; k < qlv::kCaseCnt; ++k)
      prj.CaseSw[k] = 1;
    for (int t = 0; t < qlv::kTideCnt; ++t)
      prj.WaveLenSw[t] = len_sw;
    ASSERT_NE(s.open_page(0), nullptr); // enables the wave page for the receding-wave cases
    ASSERT_NE(s.open_page(3), nullptr);
    auto* g = dynamic_cast<plat::EditGrid*>(s.window().findChild<QTableWidget*>("Dflg_Fnami"));
    ASSERT_NE(g, nullptr);
    qlv_test::reveal(g);
    std::vector<CellTyped> cells;
    int rows_typed = 0;
    for (const auto& [r, c] : qlv_test::TypableCells(*g)) {
      if (unjudged.count(c))
        continue;
      const auto* col = std::find_if(std::begin(columns), std::end(columns),
                                     [c = c](const auto& k) { return k.col == c; });
      if (col == std::end(columns)) {
        ADD_FAILURE() << "the cell " << r << "," << c << " takes typing and no row names it";
        continue;
      }
      seen.insert(c);
      rows_typed += c == 2;
      ASSERT_LE(r, qlv::kTideCnt);
      const std::string label = Named(col->row, col->words) + "（" + eng::kTideNames[r - 1] + "）";
      cells.push_back({g, r, c, {col->row, {label}, 10 * r + c + 0.5}});
    }
    EXPECT_EQ(rows_typed, qlv::kTideCnt);
    TypeIntoCellsAndLeave(s, cells);
  }
  for (const auto& k : columns)
    EXPECT_EQ(seen.count(k.col), 1u) << "column " << k.col << " never takes typing";
}

} // namespace
