// A choice of a ground section outside its codes, as a file may hold it: the project opens, a
// save writes it back as it was, the check before a run stops naming the page, the section's box
// and the value, and the section's tab (or its dialog of φ) shows no choice until the user picks
// one, which clears the stop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>
#include <string>

#include "main/ground/ui/ground_input_page.h"
#include "main/ground/ui/ground_page.h"
#include "main/shell/main_shell.h"
#include "main/shell/page_switch.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/codes_user.h"
#include "tests/main/shell/fake_view.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"

namespace {

namespace code = eng::code;

// Section A sandy (its φ formula and Nγ, Nq read) under the fishing-port standard (its bearing
// method read, and with the shoulder-width method the Nq term's γ).
void SandyFishingPort(qlv::Project& p) {
  p.JbCnt = std::max(p.JbCnt, 1);
  p.JbDat[0].Type = 1;
  p.Kijun = 2;
  p.JbDat[0].FpBearingSw = 1;
}

struct GroundCodesUser : ::testing::Test {
  void SetUp() override {
    sh.SetPage(1, &page);
    w.TabClicked = [this](int t) { qlv::TabGmClick(sh, view, 1, t, sh.ed.jb_tab); };
    w.resize(1100, 760);
    w.show();
  }
  void TearDown() override { sh.SetPage(1, nullptr); }
  // Section A's tab, clicked as the user does.
  void ShowSectionA() {
    QTest::mouseClick(w.tabBar(), Qt::LeftButton, {}, w.tabBar()->tabRect(1).center());
    ASSERT_EQ(w.currentIndex(), 1);
  }

  bool app = (qlv_test::qt_app(), true); // before the widgets below
  qlv_test::TempDir dir;
  plat::MemorySettings settings;
  plat::FakeChildPrograms children;
  plat::RecordingShell shell;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  qlv::MainShell sh{dir.path(), qlv::ShellPorts{settings, children, shell, msg, dialogs}};
  qlv_test::FakeMainWindowView view;
  qlv::GroundPageWidget w;
  qlv::GroundInputPage page{sh.Host(), w, [](const std::string&) {}};
};

TEST_F(GroundCodesUser, AValueOutsideOpensStopsTheCheckNamingItsBoxAndAPickMendsIt) {
  const struct {
    const eng::ItemCode* row;
    qlv_test::CodeField field;
    int outside;
    const char* control; // a button, or the list cbo_gm4 and the entry picked
    const char* other;   // the other button of the pair
    int entry;
    int picked; // the value stored then
  } cases[] = {
      {&code::phi_formula, [](qlv::Project& p) -> int& { return p.JbDat[0].PhiFormula; }, 8,
       "cbo_gm4", nullptr, 2, 3},
      {&code::phi_formula, [](qlv::Project& p) -> int& { return p.JbDat[0].PhiFormula; }, 0,
       "cbo_gm4", nullptr, 6, 7},
      {&code::nr_nq, [](qlv::Project& p) -> int& { return p.JbDat[0].NrNqSw; }, 2, "Opt_Jb_NrNq(1)",
       "Opt_Jb_NrNq(0)", 0, 1},
      {&code::fp_bearing, [](qlv::Project& p) -> int& { return p.JbDat[0].FpBearingSw; }, 3,
       "Opt_gm4(0)", "Opt_gm4(1)", 0, 0},
      {&code::nq_gamma, [](qlv::Project& p) -> int& { return p.JbDat[0].NqGammaSw; }, -1,
       "Opt_gm4(3)", "Opt_gm4(2)", 0, 1},
  };
  std::set<const eng::ItemCode*> rows;
  for (const auto& c : cases)
    rows.insert(c.row);
  for (const eng::ItemCode* row : eng::all_item_codes())
    EXPECT_TRUE(!row->box || std::string(row->page) != "地盤条件" || rows.count(row) ||
                row == &code::ground_type)
        << row->name << ": no case";

  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.row->name) + " " + std::to_string(c.outside));
    auto opened =
        qlv_test::OpenedWithACodeOutside(*c.row, c.field, c.outside, SandyFishingPort, dir.path());
    sh.prj() = *opened;
    page.Load();
    ShowSectionA();
    auto* list = qobject_cast<QComboBox*>(w.findChild<QWidget*>(c.control));
    auto* button = qobject_cast<QAbstractButton*>(w.findChild<QWidget*>(c.control));
    ASSERT_TRUE(list || button) << c.control;
    if (list) {
      EXPECT_EQ(list->currentIndex(), -1);
    } else {
      EXPECT_FALSE(button->isChecked());
      EXPECT_FALSE(w.findChild<QAbstractButton*>(c.other)->isChecked());
    }
    // Left alone, the page stores the value as it was.
    qlv::StorePage(sh, 1);
    EXPECT_EQ(c.field(sh.prj()), c.outside);

    page.Load();
    ShowSectionA();
    QWidget* control = list ? static_cast<QWidget*>(list) : button;
    ASSERT_TRUE(control->isVisible() && control->isEnabled()) << c.control;
    if (list) {
      QTest::mouseClick(list, Qt::LeftButton); // focus; the list's popup opens
      QTest::keyClick(list->view(), Qt::Key_Escape);
      for (int k = list->currentIndex(); k < c.entry; ++k)
        QTest::keyClick(list, Qt::Key_Down);
    } else {
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    qlv::StorePage(sh, 1);
    EXPECT_EQ(c.field(sh.prj()), c.picked);
    EXPECT_FALSE(qlv_test::NamesBox(sh.prj(), *c.row));
  }
}

// The weight mode of the dialog of φ from N values, opened by its button on a section whose φ the
// overburden formula takes from that table.
TEST_F(GroundCodesUser, TheDialogOfPhiShowsNoWeightModeUntilTheUserPicksOne) {
  const qlv_test::CodeField mode = [](qlv::Project& p) -> int& { return p.JbDat[0].FaiGammaSw; };
  auto opened = qlv_test::OpenedWithACodeOutside(
      code::fai_gamma_sw, mode, 2,
      [](qlv::Project& p) {
        SandyFishingPort(p);
        p.JbDat[0].PhiFormula = 7;
      },
      dir.path());
  // The dialog opened by its button, `inside` done in it, then ended by 終了.
  auto in_the_dialog = [this](const std::function<void(QWidget&)>& inside) {
    bool met = false;
    QTimer::singleShot(0, [&] {
      QWidget* d = QApplication::activeModalWidget();
      ASSERT_NE(d, nullptr);
      met = true;
      inside(*d);
      QTest::mouseClick(d->findChild<QAbstractButton*>("Command2(0)"), Qt::LeftButton);
    });
    QTest::mouseClick(w.FaiButtonWidget(), Qt::LeftButton);
    EXPECT_TRUE(met);
  };
  sh.prj() = *opened;
  page.Load();
  ShowSectionA();
  ASSERT_TRUE(w.FaiButtonWidget()->isVisible() && w.FaiButtonWidget()->isEnabled());
  in_the_dialog([](QWidget& d) {
    EXPECT_FALSE(d.findChild<QAbstractButton*>("Option1(0)")->isChecked());
    EXPECT_FALSE(d.findChild<QAbstractButton*>("Option1(1)")->isChecked());
  });
  qlv::StorePage(sh, 1);
  EXPECT_EQ(mode(sh.prj()), 2);

  page.Load();
  ShowSectionA();
  in_the_dialog([](QWidget& d) {
    auto* per_layer = d.findChild<QAbstractButton*>("Option1(1)");
    QTest::mouseClick(per_layer, Qt::LeftButton, {}, QPoint(6, per_layer->height() / 2));
    // φ computed again in that mode, as the user does before the end.
    QTest::mouseClick(d.findChild<QAbstractButton*>("Command1"), Qt::LeftButton);
  });
  qlv::StorePage(sh, 1);
  EXPECT_EQ(mode(sh.prj()), 1);
  EXPECT_FALSE(qlv_test::NamesBox(sh.prj(), code::fai_gamma_sw));
}

} // namespace
