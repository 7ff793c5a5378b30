// Every window of the design conditions on each sample, as a user opens it: the pages 設計条件,
// 他外力 and 波浪条件 with each of their tabs, and the dialogs of earth-pressure strengths (both
// forms), partial factors and passive resistance with each of their tabs. No caption or value
// may be cut off, no control may cover another.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include "main/conditions/ui/conditions_dialogs.h"
#include "main/conditions/ui/jkn_page.h"
#include "tests/main/conditions/ui/sample_window.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/layout_check.h"
#include "tests/support/sideways_grids.h"

namespace {

qlv_test::LayoutOptions Options() {
  qlv_test::LayoutOptions o;
  o.sideways = qlv_test::program_sideways();
  return o;
}

class ConditionsLayout : public ::testing::TestWithParam<std::string> {
protected:
  void SetUp() override { qlv_test::qt_app(); }
};

// Shows the dialog, clicks each of its enabled tabs and checks it on each.
template <class Tabs> void CheckEachTab(QDialog& d, Tabs* tabs, const std::string& where) {
  d.show();
  QApplication::processEvents();
  qlv_test::expect_layout_ok(&d, Options(), where);
  if (!tabs)
    return;
  for (int k = 0; k < tabs->count(); ++k) {
    if (!tabs->isTabEnabled(k))
      continue;
    if constexpr (std::is_same_v<Tabs, plat::RowTabs>)
      QTest::mouseClick(tabs->tabButton(k), Qt::LeftButton);
    else
      qlv_test::click_tab(tabs, k);
    QApplication::processEvents();
    EXPECT_EQ(tabs->currentIndex(), k) << where;
    qlv_test::expect_layout_ok(&d, Options(), where + " tab " + tabs->tabText(k).toStdString());
  }
}

TEST_P(ConditionsLayout, PagesShowEveryCaptionAndValueOnEachTab) {
  qlv_test::SampleWindow s(GetParam());
  for (int page : {0, 2, 3})
    qlv_test::walk_page_tabs(s, GetParam(), page,
                             [](QTabWidget* tabs, int, const std::string& where) {
                               qlv_test::expect_layout_ok(tabs, Options(), where);
                             });
}

TEST_P(ConditionsLayout, DialogsShowEveryCaptionAndValueOnEachTab) {
  qlv_test::SampleWindow s(GetParam());
  s.open_page(0);
  for (int form : {0, 1}) {
    s.prj().DapForm = form;
    qlv::FrmInpDat d(s.prj(), s.msg(), &s.window());
    CheckEachTab(d, d.Tabs(), GetParam() + " 土圧強度設定 form " + std::to_string(form));
    d.reject();
  }
  {
    qlv::FrmPSafetyFactor d(s.prj(), s.msg(), s.dialogs(), &s.window());
    CheckEachTab<QTabWidget>(d, nullptr, GetParam() + " 部分係数設定");
    d.reject();
  }
  {
    qlv::FrmInpPp d(s.prj(), s.msg(), &s.window());
    CheckEachTab(d, d.Tabs(), GetParam() + " 受働抵抗");
    d.reject();
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, ConditionsLayout, ::testing::ValuesIn(qlv_test::sample_ids()),
                         [](const auto& info) { return info.param; });

} // namespace
