// A code of an option group, a check box or a list cell of page 0 "設計条件" or page 3 "引波条件"
// outside its range, as a file may hold it: the project opens, a save writes it back as it was,
// the check before a run stops naming the page, the box and the value, and the page shows no
// choice until the user picks one, which clears the stop. Codes no box shows are still refused as
// the file is read.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QTabBar>
#include <QTest>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "main/conditions/ui/jkn_input_page.h"
#include "main/conditions/ui/wave_page.h"
#include "main/project/load_project.h"
#include "main/shell/main_shell.h"
#include "platform/qt/qt_ports.h"
#include "rules/input_codes.h"
#include "tests/main/shell/codes_user.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"

namespace {

namespace code = eng::code;
using qlv_test::Member;
using Field = qlv_test::CodeField;
using Change = qlv_test::ProjectChange;

struct NoOutside : qlv::JknOutside {
  void SetPageEnabled(int, bool) override {}
  void SetHenshinOldEnabled(bool) override {}
};

const Change kNone = [](qlv::Project&) {};
const Change kSeismic = [](qlv::Project& p) {
  p.CaseSw[1] = 1;
  p.DoatsuInput = 0;
};
const Change kComputed = [](qlv::Project& p) { p.DoatsuInput = 0; };
const Change kRecedingWave = [](qlv::Project& p) {
  p.CaseSw[2] = 1;
  p.UpliftOff[0] = 0;
};

struct Case {
  const eng::ItemCode* row;
  Field field;
  int outside;
  Change read; // makes the calculation read the code in the sample
  const char* control;
  int picked; // the value the control gives
};

struct JknCodesUser : ::testing::Test {
  void SetUp() override {
    w.resize(1100, 760);
    w.show();
  }
  // Brings the tab holding the control up by a click on its tab, as the user does.
  void ShowTabOf(QWidget* c) {
    for (int t = 0; t < w.count(); ++t)
      if (w.widget(t)->isAncestorOf(c) && w.currentIndex() != t)
        QTest::mouseClick(w.tabBar(), Qt::LeftButton, {}, w.tabBar()->tabRect(t).center());
  }

  QApplication& app = qlv_test::qt_app();
  qlv_test::TempDir dir;
  plat::MemorySettings settings;
  plat::FakeChildPrograms children;
  plat::RecordingShell shell;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  qlv::MainShell sh{dir.path(), qlv::ShellPorts{settings, children, shell, msg, dialogs}};
  NoOutside out;
  qlv::JknPageWidget w{false};
  qlv::JknInputPage page{sh.Host(), w, [](const std::string&) {}, out};
};

TEST_F(JknCodesUser, AValueOutsideOpensStopsTheCheckNamingItsBoxAndAPickMendsIt) {
  using P = qlv::Project;
  const Case cases[] = {
      {&code::kijun, Member<&P::Kijun>(), 4, kNone, "opt_gm1(0)", 1},
      {&code::dosui_sw, Member<&P::DosuiSw>(), 0, kSeismic, "opt_gm1(7)", 1},
      {&code::dosui_ground_sw, Member<&P::DosuiGroundSw>(), 2,
       [](P& p) {
         kSeismic(p);
         p.DosuiSw = 1;
       },
       "opt_gm1(3)", 0},
      {&code::mikake_kh_sw, Member<&P::MikakeKhSw>(), 0, kSeismic, "opt_gm1(11)", 1},
      {&code::tide_trial_sw, Member<&P::TideTrialSw>(), 2, kNone, "opt_gm1(19)", 0},
      {&code::knt_name_sw, Member<&P::KntNameSw>(), -1, kNone, "Opt_KntSw(1)", 1},
      {&code::case_sw, [](P& p) -> int& { return p.CaseSw[4]; }, 2, kNone, "Chk_KntPtn(4)", 1},
      {&code::psf_method, Member<&P::PsfMethod>(), 2, kNone, "Opt_AGm(0)", 0},
      {&code::sf_also, Member<&P::SfAlso>(), -1, [](P& p) { p.PsfMethod = 1; }, "Chk_AGm", 1},
      {&code::marume_rule, Member<&P::MarumeRuleSw>(), 2, kNone, "Opt_Marume(1)", 1},
      {&code::base_width_sw, Member<&P::BaseWidthSw>(), 2, kNone, "opt_gm1(21)", 0},
      {&code::haatsu_low_sw, Member<&P::HaatsuLowSw>(), -1, kRecedingWave, "opt_gm1(23)", 0},
      // Its frame is open under the roads-and-rivers standard alone.
      {&code::tento_d_sw, Member<&P::TentoDSw>(), 2, [](P& p) { p.Kijun = 3; }, "opt_gm1(28)", 1},
      {&code::moritsuchi_sw, Member<&P::MoritsuchiSw>(), 2, kNone, "opt_gm2(0)", 0},
      {&code::moritsuchi_angle_sw, Member<&P::MoritsuchiAngleSw>(), -1,
       [](P& p) {
         kComputed(p);
         p.MoritsuchiSw = 1;
       },
       "opt_gm2(7)", 1},
      {&code::jskajyu_bearing_sw, Member<&P::JskajyuBearingSw>(), 2, kNone, "opt_gm2(2)", 0},
      {&code::jskajyu_stab_sw, Member<&P::JskajyuStabSw>(), 3, kNone, "opt_gm2(5)", 1},
      {&code::doatsu_kei_sw, Member<&P::DoatsuKeiSw>(), 2, kComputed, "opt_a(1)", 1},
      {&code::rwl_seis_cont, Member<&P::RwlSeisCont>(), 2,
       [](P& p) {
         kSeismic(p);
         p.MikakeKhSw = 3;
       },
       "opt_a(2)", 0},
      {&code::doatsu_neg_zero, Member<&P::DoatsuNegZero>(), -1, kComputed, "opt_a(5)", 1},
      {&code::sur_w_rule, Member<&P::SurWRule>(), 3, kComputed, "opt_a(8)", 2},
      {&code::zansui_low_sw, Member<&P::ZansuiLowSw>(), 2, kNone, "opt_e(1)", 1},
      {&code::e_neg_rev, Member<&P::ENegRev>(), 2, kNone, "opt_b(5)", 1},
      {&code::e_neg_angle_sw, Member<&P::ENegAngleSw>(), 2, kNone, "opt_b(0)", 0},
      {&code::back_angle_sw, Member<&P::BackAngleSw>(), -1, kNone, "opt_b(3)", 1},
      {&code::jib2_reaction, Member<&P::Jb2ReactionSw>(), 2, kNone, "opt_b(6)", 0},
      {&code::pu_rule, Member<&P::PuRule>(), 3, kRecedingWave, "opt_Fuyo(1)", 1},
      {&code::snaka_sw, Member<&P::SnakaSw>(), 2, kNone, "Opt_Seru(0)", 1},
      {&code::anka_on, Member<&P::AnkaOn>(), -1, [](P& p) { p.TideTrialSw = 0; }, "Opt_Anka(1)", 0},
      {&code::blk_div_dir, Member<&P::BlkDivDir>(), 2, kNone, "Opt_BlkDv(1)", 1},
  };
  // Every code a box of the page shows has its case.
  std::set<const eng::ItemCode*> rows;
  for (const Case& c : cases)
    rows.insert(c.row);
  for (const eng::ItemCode* row : eng::all_item_codes())
    EXPECT_TRUE(!row->box || std::string(row->page).rfind("設計条件", 0) != 0 || rows.count(row))
        << row->name << ": no case";

  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row->name) + " " + std::to_string(c.outside));
    auto opened = qlv_test::OpenedWithACodeOutside(*c.row, c.field, c.outside, c.read, dir.path());

    sh.prj() = *opened;
    page.Load();
    auto* control = dynamic_cast<QAbstractButton*>(w.Control(c.control));
    ASSERT_NE(control, nullptr) << c.control;
    if (auto* box = dynamic_cast<QCheckBox*>(control)) {
      EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    } else {
      EXPECT_FALSE(control->isChecked());
    }
    // The page stores what the user left alone as it was.
    page.Store();
    EXPECT_EQ(c.field(sh.prj()), c.outside);

    page.Load();
    ShowTabOf(control);
    ASSERT_TRUE(control->isVisible() && control->isEnabled()) << c.control;
    // On its mark, where a click takes however wide the layout made the button.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    page.Store();
    EXPECT_EQ(c.field(sh.prj()), c.picked);
    EXPECT_FALSE(qlv_test::NamesBox(sh.prj(), *c.row));
  }
}

// The wave page: its formula's buttons, and a list cell of each tide row's switches.
TEST(WaveCodesUser, AValueOutsideOpensStopsTheCheckNamingItsBoxAndAPickMendsIt) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  const struct {
    const eng::ItemCode* row;
    Field field;
    int outside;
    Change read;
    int cell_row, cell_col; // the list cell; row 0 the formula's buttons
    int picked;             // the button or list entry the user picks, the value it gives
  } cases[] = {
      {&code::wave_formula, Member<&qlv::Project::WaveFormula>(), 2, kNone, 0, 0, 1},
      // The wave length's switch is read where the row's receding wave is computed.
      {&code::wave_len_sw, [](qlv::Project& p) -> int& { return p.WaveLenSw[0]; }, -1,
       [](qlv::Project& p) { p.CaseSw[2] = 1; }, 1, 3, 1},
      {&code::uplift_off, [](qlv::Project& p) -> int& { return p.UpliftOff[1]; }, 2, kNone, 2, 8,
       0},
      {&code::zansui_off, [](qlv::Project& p) -> int& { return p.ZansuiOff[2]; }, -1, kNone, 3, 9,
       1},
  };
  std::set<const eng::ItemCode*> rows;
  for (const auto& c : cases)
    rows.insert(c.row);
  for (const eng::ItemCode* row : eng::all_item_codes())
    EXPECT_TRUE(!row->box || std::string(row->page) != "引波条件" || rows.count(row))
        << row->name << ": no case";

  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.row->name) + " " + std::to_string(c.outside));
    auto prj = qlv_test::OpenedWithACodeOutside(*c.row, c.field, c.outside, c.read, dir.path());
    qlv::WavePageWidget w;
    w.resize(1100, 700);
    w.show();
    qlv::WaveInputPage page(*prj, w, [](const std::string&) {});
    page.Load();
    plat::EditGrid* g = w.Dflg_Fnami();
    auto* formula = w.findChild<QAbstractButton*>(QString("opt_gm10(%1)").arg(c.picked));
    ASSERT_NE(formula, nullptr);
    if (c.cell_row == 0) {
      EXPECT_FALSE(w.findChild<QAbstractButton*>("opt_gm10(0)")->isChecked());
      EXPECT_FALSE(w.findChild<QAbstractButton*>("opt_gm10(1)")->isChecked());
      EXPECT_EQ(w.Picture(), 0);
    } else {
      EXPECT_EQ(g->CellText(c.cell_row, c.cell_col), "");
    }
    page.Store();
    EXPECT_EQ(c.field(*prj), c.outside);

    page.Load();
    if (c.cell_row == 0) {
      QTest::mouseClick(formula, Qt::LeftButton, {}, QPoint(6, formula->height() / 2));
      EXPECT_EQ(w.Picture(), 7);
    } else {
      qlv_test::PickInListCell(g, c.cell_row, c.cell_col, c.picked);
    }
    page.Store();
    EXPECT_EQ(c.field(*prj), c.picked);
    EXPECT_FALSE(qlv_test::NamesBox(*prj, *c.row));
  }
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  return lines;
}

std::vector<std::string> Items(const std::string& line) {
  std::vector<std::string> items;
  size_t from = 0;
  for (size_t at; (at = line.find(',', from)) != std::string::npos; from = at + 1)
    items.push_back(line.substr(from, at - from));
  items.push_back(line.substr(from));
  return items;
}

// A code no box shows (nor a value of it: a spare row) refuses the project, naming its label and
// its page: the conditions file
// saved with the code at two values of its range, the item where they differ then edited.
TEST_F(JknCodesUser, ACodeNoBoxShowsIsRefusedNamingItsLabel) {
  using P = qlv::Project;
  const struct {
    const eng::ItemCode* row;
    Field field;
    int a, b, outside;
  } cases[] = {
      {&code::doatsu_input, Member<&P::DoatsuInput>(), 0, 1, 3},
      {&code::kh_digits, Member<&P::JknKhDigits>(), 2, 3, 4},
      // The spare fourth tide row, which the wave page does not show.
      {&code::uplift_off, [](P& p) -> int& { return p.UpliftOff[3]; }, 0, 1, -1},
      {&code::zansui_off, [](P& p) -> int& { return p.ZansuiOff[3]; }, 0, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row->name);
    auto prj = qlv_test::CoverageSample();
    qlv::MessageRecorder quiet;
    c.field(*prj) = c.a;
    ASSERT_TRUE(qlv::SaveProjectFiles(*prj, (dir.path() / "A").string(), qlv::kSaveProject, quiet));
    c.field(*prj) = c.b;
    ASSERT_TRUE(qlv::SaveProjectFiles(*prj, (dir.path() / "B").string(), qlv::kSaveProject, quiet));
    std::vector<std::string> a = Lines(dir.path() / "A.TJ2");
    const std::vector<std::string> b = Lines(dir.path() / "B.TJ2");
    ASSERT_EQ(a.size(), b.size());
    int edited = 0;
    for (size_t n = 0; n < a.size(); ++n) {
      std::vector<std::string> ia = Items(a[n]);
      const std::vector<std::string> ib = Items(b[n]);
      if (ia.size() != ib.size())
        continue;
      for (size_t k = 0; k < ia.size(); ++k)
        if (ia[k] == std::to_string(c.a) && ib[k] == std::to_string(c.b)) {
          ia[k] = std::to_string(c.outside);
          ++edited;
        }
      std::string line;
      for (size_t k = 0; k < ia.size(); ++k)
        line += (k ? "," : "") + ia[k];
      a[n] = line;
    }
    ASSERT_GT(edited, 0);
    std::ofstream(dir.path() / "A.TJ2", std::ios::binary | std::ios::trunc) << [&] {
      std::string text;
      for (const std::string& l : a)
        text += l + "\r\n";
      return text;
    }();
    qlv::MessageRecorder refused;
    auto opened = std::make_unique<qlv::Project>();
    EXPECT_FALSE(qlv::LoadProjectFiles(*opened, (dir.path() / "A.TJ2").string(), refused));
    ASSERT_FALSE(refused.entries.empty());
    EXPECT_NE(refused.entries[0].text.find(eng::code_label(*c.row) + " の値 " +
                                           std::to_string(c.outside) + " が範囲"),
              std::string::npos)
        << refused.entries[0].text;
  }
}

} // namespace
