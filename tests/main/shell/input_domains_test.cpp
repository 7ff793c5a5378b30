// Every row of the table of input domains that a box of the main program feeds, taken from the
// table itself: a value outside the row, put into a sample project, stops the calculation
// command before any calculation file is written, with a message whose caption is the page and
// whose text names the box. A value typed in a dialog never reaches a line of a file.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/input_domains.h"
#include "main/shell/calc_run.h"
#include "main/shell/input_domains.h"
#include "main/shell/project_commands.h"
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

// The box of each value that a binding names on the design-condition page, typed into as a user
// types: the binding reads what was typed under the label that names the box, so a label bound
// to another value (the sand and clay factors swapped) fails. The boxes are those of the page's
// tables; a value is typed that the box shows as typed at every number of decimals it uses.
TEST(InputDomainsTyped, EachLabelReadsTheValueTypedIntoItsBox) {
  qlv_test::qt_app();
  namespace dom = eng::dom;
  // The anchors are checked in the safety-factor method only.
  void (*const kSafetyFactorMethod)(qlv::Project&) = [](qlv::Project& p) { p.PsfMethod = 0; };
  const std::string normal = "（常時）", seismic = "（地震時）", receding = "（引波時）";
  const struct {
    const ItemDomain& row;
    std::string label;
    const char* box;
    // The option that enables the box, where the item's use does not.
    void (*on)(qlv::Project&) = nullptr;
  } cases[] = {
      {dom::kh, "設計震度 土圧用", "txt_gm1(4)"},
      {dom::kh, "設計震度 慣性力用", "txt_gm1(7)"},
      {dom::kh_apparent, dom::kh_apparent.box, "txt_gm1(5)"},
      {dom::gamma_w, dom::gamma_w.box, "txt_gm1(6)"},
      {dom::dosui_ground_lv, dom::dosui_ground_lv.box, "txt_gm1(8)",
       [](qlv::Project& p) { p.DosuiGroundSw = 1; }},
      {dom::crest_level, dom::crest_level.box, "txt_gm1(9)"},
      {dom::tide_pitch, dom::tide_pitch.box, "txt_gm1(10)",
       [](qlv::Project& p) { p.TideTrialSw = 1, p.PsfMethod = 0; }},
      {dom::tide_level, std::string(dom::tide_level.box) + "（L.W.L.）", "txt_gm1(11)"},
      {dom::tide_level, std::string(dom::tide_level.box) + "（H.W.L.）", "txt_gm1(12)"},
      {dom::tide_level, std::string(dom::tide_level.box) + "（任意潮位）", "txt_gm1(13)"},
      {dom::tide_rwl, std::string(dom::tide_rwl.box) + "（L.W.L.）", "txt_gm1(14)"},
      {dom::tide_rwl, std::string(dom::tide_rwl.box) + "（H.W.L.）", "txt_gm1(15)"},
      {dom::tide_rwl, std::string(dom::tide_rwl.box) + "（任意潮位）", "txt_gm1(16)"},
      {dom::base_width, dom::base_width.box, "txt_gm1(18)"},
      {dom::haatsu_low_lv, dom::haatsu_low_lv.box, "txt_gm1(19)",
       [](qlv::Project& p) { p.HaatsuLowSw = 1, p.CaseSw[2] = 1; }},
      {dom::sf_slide, dom::sf_slide.box + normal, "txt_gm2(0)"},
      {dom::sf_slide, dom::sf_slide.box + seismic, "txt_gm2(7)"},
      {dom::sf_turn, dom::sf_turn.box + normal, "txt_gm2(1)"},
      {dom::sf_turn, dom::sf_turn.box + seismic, "txt_gm2(8)"},
      {dom::sf_sand, dom::sf_sand.box + normal, "txt_gm2(2)"},
      {dom::sf_sand, dom::sf_sand.box + seismic, "txt_gm2(9)"},
      {dom::sf_clay, dom::sf_clay.box + normal, "txt_gm2(3)"},
      {dom::sf_clay, dom::sf_clay.box + seismic, "txt_gm2(10)"},
      {dom::sf_scp_sand, dom::sf_scp_sand.box + normal, "txt_gm2(4)"},
      {dom::sf_scp_sand, dom::sf_scp_sand.box + seismic, "txt_gm2(11)"},
      {dom::sf_scp_clay, dom::sf_scp_clay.box + normal, "txt_gm2(14)"},
      {dom::sf_scp_clay, dom::sf_scp_clay.box + seismic, "txt_gm2(15)"},
      {dom::toe_qa, dom::toe_qa.box + normal, "txt_gm2(5)"},
      {dom::toe_qa, dom::toe_qa.box + seismic, "txt_gm2(12)"},
      {dom::sf_hensin, dom::sf_hensin.box + normal, "txt_gm2(6)"},
      {dom::sf_hensin, dom::sf_hensin.box + seismic, "txt_gm2(13)"},
      {dom::doatsu_red, dom::doatsu_red.box, "Txt_a"},
      {dom::dosui_rwl_gamma, dom::dosui_rwl_gamma.box, "txt_gm1(20)"},
      {dom::ankar_angle, dom::ankar_angle.box, "Txt_Anka(0)", kSafetyFactorMethod},
      {dom::ankar_point, std::string(dom::ankar_point.box) + " x", "Txt_Anka(1)",
       kSafetyFactorMethod},
      {dom::ankar_point, std::string(dom::ankar_point.box) + " y", "Txt_Anka(2)",
       kSafetyFactorMethod},
      {dom::ankar_pitch, dom::ankar_pitch.box, "Txt_Anka(3)", kSafetyFactorMethod},
      {dom::ankar_tau_a, dom::ankar_tau_a.box, "Txt_Anka(4)", kSafetyFactorMethod},
      {dom::ankar_tau, dom::ankar_tau.box, "Txt_Anka(5)", kSafetyFactorMethod},
      {dom::ankar_sf, dom::ankar_sf.box + normal, "Txt_Anka(6)", kSafetyFactorMethod},
      {dom::ankar_sf, dom::ankar_sf.box + seismic, "Txt_Anka(7)", kSafetyFactorMethod},
      {dom::ankar_round, dom::ankar_round.box, "Txt_Anka(8)", kSafetyFactorMethod},
      {dom::ankar_len_min, dom::ankar_len_min.box, "Txt_Anka(9)", kSafetyFactorMethod},
      {dom::ankar_t, dom::ankar_t.box + normal, "Txt_Anka(10)", kSafetyFactorMethod},
      {dom::ankar_t, dom::ankar_t.box + seismic, "Txt_Anka(11)", kSafetyFactorMethod},
      {dom::ankar_t, dom::ankar_t.box + receding, "Txt_Anka(12)", kSafetyFactorMethod},
      {dom::ankar_tas, dom::ankar_tas.box + normal, "Txt_Anka(13)", kSafetyFactorMethod},
      {dom::ankar_tas, dom::ankar_tas.box + seismic, "Txt_Anka(14)", kSafetyFactorMethod},
      {dom::ankar_tas, dom::ankar_tas.box + receding, "Txt_Anka(15)", kSafetyFactorMethod},
      {dom::snaka_value, std::string(dom::snaka_value.box) + " 土圧係数 K", "Txt_seru(0)"},
      {dom::snaka_value, std::string(dom::snaka_value.box) + " 摩擦係数 f", "Txt_seru(1)"},
      {dom::snaka_q, dom::snaka_q.box, "Txt_seru(14)"},
  };
  // Every marker file present, so that every optional box shows.
  qlv_test::SampleWindow s("caisson", {"SETEKIDO.DAT", "KH_TRIAL.DAT"});
  qlv::Project& prj = s.prj();
  const auto opened = std::make_unique<qlv::Project>(prj);
  constexpr double kTyped = 7.5;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label + " / " + c.box);
    // The item in use, as its bindings put it, before the page is shown (the page of the blocks
    // is shown after the project opened; it stores nothing of the conditions).
    ASSERT_NE(s.open_page(4), nullptr);
    prj = *opened;
    for (const qlv::DomainBinding& b : qlv::InputDomainBindings())
      if (b.row == &c.row)
        b.use(prj);
    if (c.on)
      c.on(prj);
    const double* before = Labelled(c.row, c.label, prj);
    ASSERT_NE(before, nullptr) << "no binding names the label";
    ASSERT_NE(*before, kTyped) << "the sample holds the value typed: the test cannot see it";
    ASSERT_NE(s.open_page(0), nullptr);
    auto* box = s.window().findChild<QLineEdit*>(c.box);
    ASSERT_NE(box, nullptr);
    qlv_test::reveal(box);
    ASSERT_TRUE(box->isVisible() && box->isEnabled()) << "the box takes no typing";
    qlv_test::TypeIntoBox(box, QStringLiteral("7.5"));
    ASSERT_NE(s.open_page(4), nullptr); // leaving the page stores it
    const double* after = Labelled(c.row, c.label, prj);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(*after, kTyped) << "the label reads another value than its box";
  }
}

// The same for the boxes of ground section A, each typed under a ground type that shows it:
// the sand and the clay inputs stand side by side there.
TEST(InputDomainsTyped, EachLabelOfTheGroundPageReadsTheValueTypedIntoItsBox) {
  qlv_test::qt_app();
  namespace dom = eng::dom;
  auto a = [](const ItemDomain& row, const std::string& name) {
    return "A断面 " + std::string(row.box) + name;
  };
  const struct {
    const ItemDomain& row;
    std::string label;
    int box; // txt_gm4(box)
  } cases[] = {
      {dom::ground_gamma, "A断面 γa", 2},
      {dom::ground_gamma, "A断面 γa'", 3},
      {dom::ground_gamma, "A断面 γb", 6},
      {dom::ground_gamma, "A断面 γb'", 7},
      {dom::ground_gamma, "A断面 γc", 8},
      {dom::ground_gamma, "A断面 γc'", 9},
      {dom::ground_depth, a(dom::ground_depth, " DS1"), 0},
      {dom::ground_depth, a(dom::ground_depth, " DS2"), 1},
      {dom::ground_depth, a(dom::ground_depth, " DN1"), 4},
      {dom::ground_depth, a(dom::ground_depth, " DN2"), 5},
      {dom::ground_depth, a(dom::ground_depth, " D3"), 34},
      {dom::ground_shape, a(dom::ground_shape, ""), 10},
      {dom::ground_level, "A断面 粘着力" + std::string(dom::ground_level.box), 24},
      {dom::ground_level, "A断面 SCP 粘着力" + std::string(dom::ground_level.box), 25},
      {dom::ground_value, a(dom::ground_value, " Nγ"), 13},
      {dom::ground_value, a(dom::ground_value, " Nq"), 14},
      {dom::ground_value, a(dom::ground_value, " k"), 15},
      {dom::ground_value, a(dom::ground_value, " c"), 16},
      {dom::ground_value, a(dom::ground_value, " αs"), 17},
      {dom::ground_value, a(dom::ground_value, " γs"), 18},
      {dom::ground_value, a(dom::ground_value, " Nγ(SCP)"), 20},
      {dom::ground_value, a(dom::ground_value, " Nq(SCP)"), 21},
      {dom::ground_value, a(dom::ground_value, " k(SCP)"), 22},
      {dom::ground_value, a(dom::ground_value, " c(SCP)"), 23},
      {dom::ground_phi, "A断面 φ", 12},
      {dom::ground_phi, "A断面 φs", 19},
      {dom::n_value, a(dom::n_value, ""), 11},
      {dom::mound_width, a(dom::mound_width, " ｌ1"), 26},
      {dom::mound_width, a(dom::mound_width, " ｓ1"), 27},
      {dom::mound_width, a(dom::mound_width, " ｌ2"), 28},
      {dom::mound_width, a(dom::mound_width, " ｓ2"), 29},
      {dom::mound_width, a(dom::mound_width, " Tl1"), 30},
      {dom::mound_width, a(dom::mound_width, " Tｓ1"), 31},
      {dom::mound_width, a(dom::mound_width, " Tl2"), 32},
      {dom::mound_width, a(dom::mound_width, " Tｓ2"), 33},
      {dom::rock_qa, a(dom::rock_qa, ""), 35},
  };
  // The ground types (1 sand, 2 sand over clay, 3 clay, 4 sand over SCP, 6 rock) and design
  // standards under which the page shows the boxes: the mounds and D3 under the fishing-port
  // standard.
  const std::pair<int, int> kTypes[] = {{2, 1}, {4, 1}, {3, 2}, {1, 2}, {6, 1}};
  qlv_test::SampleWindow s("caisson", {"KNTLVROT.DAT"});
  qlv::Project& prj = s.prj();
  const auto opened = std::make_unique<qlv::Project>(prj);
  constexpr double kTyped = 7.5;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label + " / txt_gm4(" + std::to_string(c.box) + ")");
    QLineEdit* box = nullptr;
    for (const auto& [type, kijun] : kTypes) {
      ASSERT_NE(s.open_page(4), nullptr);
      prj = *opened;
      prj.Kijun = kijun;
      prj.JbCnt = std::max(prj.JbCnt, 1);
      prj.JbDat[0].Type = type;
      prj.JbDat[0].NrNqSw = 0; // the factors typed, not computed
      QTabWidget* ground = s.open_page(1);
      ASSERT_NE(ground, nullptr);
      qlv_test::click_tab(ground, 1);
      box = s.window().findChild<QLineEdit*>(QString("txt_gm4(%1)").arg(c.box));
      ASSERT_NE(box, nullptr);
      if (box->isVisible() && box->isEnabled())
        break;
      box = nullptr;
    }
    ASSERT_NE(box, nullptr) << "no ground type shows the box";
    const double* before = Labelled(c.row, c.label, prj);
    ASSERT_NE(before, nullptr) << "no binding names the label";
    ASSERT_NE(*before, kTyped) << "the sample holds the value typed: the test cannot see it";
    qlv_test::TypeIntoBox(box, QStringLiteral("7.5"));
    s.msg().entries.clear();
    ASSERT_NE(s.open_page(4), nullptr); // leaving the page stores it
    const double* after = Labelled(c.row, c.label, prj);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(*after, kTyped) << "the label reads another value than its box";
  }
}

// The same for the cells of the grids of the other forces (table L.W.L. 常時, its first row) and
// of the waves (a row per tide), typed as a user types into a cell.
TEST(InputDomainsTyped, EachLabelOfTheGridsReadsTheValueTypedIntoItsCell) {
  qlv_test::qt_app();
  namespace dom = eng::dom;
  const std::string force = std::string(dom::gai_force.box) + "（L.W.L. 常時 No.1）";
  auto wave = [](const ItemDomain& row, const char* name, const char* tide) {
    return std::string(row.box) + name + "（" + tide + "）";
  };
  const struct {
    const ItemDomain& row;
    std::string label;
    int page;
    const char* grid;
    int r, c;
    int len_sw = 0; // the wave length: 0 from T, 1 typed
  } cases[] = {
      {dom::gai_force, force + " V", 2, "Dflg_gm9(0)", 1, 2},
      {dom::gai_force, force + " H", 2, "Dflg_gm9(0)", 1, 3},
      {dom::gai_force, force + " X", 2, "Dflg_gm9(0)", 1, 4},
      {dom::gai_force, force + " Y", 2, "Dflg_gm9(0)", 1, 5},
      {dom::gai_force, force + " MV", 2, "Dflg_gm9(0)", 1, 7},
      {dom::gai_force, force + " MH", 2, "Dflg_gm9(0)", 1, 8},
      {dom::wave_size, wave(dom::wave_size, " 波高 HD", "L.W.L."), 3, "Dflg_Fnami", 1, 2},
      {dom::wave_size, wave(dom::wave_size, " 周期 T", "H.W.L."), 3, "Dflg_Fnami", 2, 4},
      {dom::wave_size, wave(dom::wave_size, " 波長 L", "任意潮位"), 3, "Dflg_Fnami", 3, 5, 1},
      {dom::wave_level, wave(dom::wave_level, " 位置A", "L.W.L."), 3, "Dflg_Fnami", 1, 6},
      {dom::wave_level, wave(dom::wave_level, " 位置B", "H.W.L."), 3, "Dflg_Fnami", 2, 7},
  };
  qlv_test::SampleWindow s("caisson");
  qlv::Project& prj = s.prj();
  const auto opened = std::make_unique<qlv::Project>(prj);
  constexpr double kTyped = 7.5;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label + " / " + c.grid + " " + std::to_string(c.r) + "," + std::to_string(c.c));
    ASSERT_NE(s.open_page(4), nullptr);
    prj = *opened;
    for (int k = 0; k < qlv::kCaseCnt; ++k)
      prj.CaseSw[k] = 1;
    // A force with every value set, its moments given.
    prj.GaiCnt[0] = 1;
    qlv::GaiRec& f = prj.GaiDat[0][0];
    f.Name = "係船柱", f.V = 1, f.H = 2, f.X = 3, f.Y = 4, f.MSw = 1, f.MV = 5, f.MH = 6;
    f.Use[0] = 1;
    for (int t = 0; t < qlv::kTideCnt; ++t)
      prj.WaveLenSw[t] = c.len_sw;
    const double* before = Labelled(c.row, c.label, prj);
    ASSERT_NE(before, nullptr) << "no binding names the label";
    ASSERT_NE(*before, kTyped) << "the sample holds the value typed: the test cannot see it";
    // The conditions page, shown, enables the pages and tables of the cases switched on.
    ASSERT_NE(s.open_page(0), nullptr);
    ASSERT_NE(s.open_page(c.page), nullptr);
    auto* g = dynamic_cast<plat::EditGrid*>(s.window().findChild<QTableWidget*>(c.grid));
    ASSERT_NE(g, nullptr);
    qlv_test::reveal(g);
    ASSERT_TRUE(g->Cells().CanEdit(c.r, c.c)) << "the cell takes no typing";
    qlv_test::TypeIntoCell(g, c.r, c.c, "7.5");
    ASSERT_NE(s.open_page(4), nullptr); // leaving the page stores it
    const double* after = Labelled(c.row, c.label, prj);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(*after, kTyped) << "the label reads another value than its cell";
  }
}

} // namespace
