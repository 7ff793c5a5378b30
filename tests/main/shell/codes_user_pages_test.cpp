// A code that an option group or a check box of the study-point pages shows, outside its range as
// a file may hold it: the project opens in the main window, the check before a run stops naming
// the page, the box and the value, the page shows no choice (a check box half ticked) and leaving
// it keeps the value, until the user picks one, which clears the stop. The passive-resistance
// dialog's treatment, whose button shows only with a marker of the program folder:
// marker_codes_user_test.cpp.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "tests/main/conditions/ui/sample_window.h"
#include "tests/main/shell/codes_user.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"

namespace {

namespace code = eng::code;
using qlv::Project;

struct Case {
  const eng::ItemCode* row;
  qlv_test::CodeField field;
  int outside;
  qlv_test::ProjectChange read; // makes the calculation read the code
  int page, tab;                // the page button and the tab of the control
  const char* control;          // the control the user clicks, or a check box
  const char* other;            // the other button of its pair (nullptr for a check box)
  int picked;                   // the value stored then
};

// The liquefaction earth pressure in a seismic state of the coverage sample.
void Liquefaction(Project& p) {
  p.CaseSw[1] = 1;
  p.DosuiRwlSw = 1;
  p.DosuiRwlGamma = 10.1;
}

TEST(CodesUserPages, AValueOutsideOpensStopsTheCheckNamingItsBoxAndAPickMendsIt) {
  qlv_test::qt_app();
  const Case cases[] = {
      // The first point's, which its tab shows first.
      {&code::knt_anka_sw, [](Project& p) -> int& { return p.KntAnkaSw[0]; }, 2,
       [](Project& p) {
         p.AnkaOn = 1;
         p.TideTrialSw = 0;
       },
       5, 0, "Opt_TblKnt(1)", "Opt_TblKnt(0)", 1},
      {&code::haimen_sw, qlv_test::Member<&Project::HaimenSw>(), 3, [](Project&) {}, 5, 2,
       "opt_KT3(1)", "opt_KT3(0)", 2},
      {&code::lyr_liq, [](Project& p) -> int& { return p.HaimenLaySw[0]; }, 2,
       [](Project& p) {
         Liquefaction(p);
         p.HaimenSw = 1;
       },
       5, 2, "Chk_KT3", nullptr, 1},
      // The first layer of the first point, which the tab shows first.
      {&code::lyr_liq, [](Project& p) -> int& { return p.KntDat[0].LyrLiq[0]; }, -1,
       [](Project& p) {
         Liquefaction(p);
         p.HaimenSw = 2;
       },
       5, 2, "Chk_KT3", nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row->name) + " " + std::to_string(c.outside));
    qlv_test::TempDir dir;
    qlv_test::OpenedWithACodeOutside(*c.row, c.field, c.outside, c.read, dir.path());
    qlv_test::SampleWindow s(qlv_test::ProjectFiles{dir.path() / "P.TJ2"});
    ASSERT_EQ(c.field(s.prj()), c.outside);
    // The page as it opens, then left untouched.
    auto shown = [&] {
      QTabWidget* page = s.open_page(c.page);
      EXPECT_NE(page, nullptr);
      if (!page)
        return static_cast<QAbstractButton*>(nullptr);
      qlv_test::click_tab(page, c.tab);
      auto* control = page->findChild<QAbstractButton*>(c.control);
      EXPECT_NE(control, nullptr) << c.control;
      return control;
    };
    QAbstractButton* control = shown();
    ASSERT_NE(control, nullptr);
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
      EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    } else {
      EXPECT_FALSE(control->isChecked());
      EXPECT_FALSE(s.window().findChild<QAbstractButton*>(c.other)->isChecked());
    }
    s.open_page(0);
    EXPECT_EQ(c.field(s.prj()), c.outside);

    control = shown();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible() && control->isEnabled()) << c.control;
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    s.open_page(0);
    EXPECT_EQ(c.field(s.prj()), c.picked);
    EXPECT_FALSE(qlv_test::NamesBox(s.prj(), *c.row));
  }
}

// The other forces' moment switch, a list cell of the force's row: empty for a value outside the
// list, kept when the page is left, set by the entry the user picks.
TEST(CodesUserPages, TheMomentSwitchOfAnOtherForceShowsNoEntryUntilTheUserPicksOne) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  const qlv_test::CodeField msw = [](Project& p) -> int& { return p.GaiDat[0][0].MSw; };
  // The first force of L.W.L.'s ordinary state, considered at the first point.
  qlv_test::OpenedWithACodeOutside(
      code::gai_msw, msw, 2,
      [](Project& p) {
        p.CaseSw[0] = 1;
        p.GaiCnt[0] = std::max(p.GaiCnt[0], 1);
        p.GaiDat[0][0].V = 12.5;
        p.GaiDat[0][0].Use[0] = 1;
      },
      dir.path());
  qlv_test::SampleWindow s(qlv_test::ProjectFiles{dir.path() / "P.TJ2"});
  auto grid = [&] {
    QTabWidget* page = s.open_page(2);
    EXPECT_NE(page, nullptr);
    if (!page)
      return static_cast<plat::EditGrid*>(nullptr);
    qlv_test::click_tab(page, 0);
    return page->findChild<plat::EditGrid*>("Dflg_gm9(0)");
  };
  plat::EditGrid* g = grid();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->CellText(1, 6), "");
  s.open_page(0);
  EXPECT_EQ(msw(s.prj()), 2);

  g = grid();
  ASSERT_NE(g, nullptr);
  qlv_test::PickInListCell(g, 1, 6, 0); // 計算値
  s.open_page(0);
  EXPECT_EQ(msw(s.prj()), 0);
  EXPECT_FALSE(qlv_test::NamesBox(s.prj(), code::gai_msw));
}

} // namespace
