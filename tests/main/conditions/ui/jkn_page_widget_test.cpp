// The page widget binds the form: what a load shows comes back unchanged, user clicks reach the
// core, and pictures of the page for a person to look at.
#include "main/conditions/ui/jkn_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollBar>
#include <filesystem>
#include <memory>

#include "main/conditions/jskajyu_grid.h"
#include "main/project/project_defaults.h"
#include "tests/main/shell/qt_app.h"

namespace {

struct JknPageWidgetTest : ::testing::Test {
  void SetUp() override {
    qlv_test::qt_app();
    qlv::ResetProjectData(prj);
    prj.GyomuNm = "岸壁設計";
    prj.Kijun = 2;
    prj.JskajyuX2[0] = 12;
    prj.JskajyuQ[0][0] = 10;
    qlv::LoadJknPage(form, prj);
  }
  std::unique_ptr<qlv::Project> owner = std::make_unique<qlv::Project>(); // half a megabyte
  qlv::Project& prj = *owner;
  qlv::JknForm form;
};

TEST_F(JknPageWidgetTest, ShownFormReadsBackUnchanged) {
  qlv::JknPageWidget w(true);
  w.ShowForm(form);
  qlv::JknForm back;
  w.ReadForm(back);
  EXPECT_EQ(back.txt_gm1, form.txt_gm1);
  EXPECT_EQ(back.opt_gm1, form.opt_gm1);
  EXPECT_EQ(back.Chk_KntPtn, form.Chk_KntPtn);
  EXPECT_EQ(back.opt_gm2[8], form.opt_gm2[8]);
  EXPECT_EQ(back.Dflg_gm2.CellText(1, 2), "12.000");
  // Six columns, each at least its designed width (wider where a signed five-digit value
  // needs it).
  ASSERT_EQ(w.Dflg_gm2()->ColCount(), 6);
  for (int c = 0; c < 6; ++c)
    EXPECT_GE(w.Dflg_gm2()->Cells().ColWidth(c), c == 0 ? 500 : 900) << c;
}

// The surcharge table shows all its columns where its window has the room, and scrolls sideways
// where it has not, never pushing the page beyond the window.
void ExpectAllColumnsShown(plat::EditGrid* g, bool shown, const char* where) {
  QApplication::processEvents();
  EXPECT_EQ(g->horizontalHeader()->length() <= g->viewport()->width(), shown)
      << where << ": " << g->horizontalHeader()->length() << " px of columns in "
      << g->viewport()->width();
  EXPECT_EQ(g->horizontalScrollBar()->isVisible(), !shown) << where;
}

TEST_F(JknPageWidgetTest, UserClicksReachTheCoreButShowingRunsNone) {
  qlv::JknPageWidget w(true);
  std::vector<std::string> clicks;
  w.UserClicked = [&](std::string_view name, int i) {
    clicks.push_back(std::string(name) + ":" + std::to_string(i));
  };
  w.ShowForm(form);
  EXPECT_TRUE(clicks.empty());
  QRadioButton* road = nullptr;
  for (auto* b : w.Tab(0)->findChildren<QRadioButton*>())
    if (b->text() == "道路、河川基準")
      road = b;
  ASSERT_NE(road, nullptr);
  road->click();
  EXPECT_EQ(clicks, (std::vector<std::string>{"opt_gm1:2"}));
}

TEST_F(JknPageWidgetTest, PicturesOfTheFirstTabAndBothSurchargeLayouts) {
  namespace fs = std::filesystem;
  fs::create_directories(QLV_TEST_OUTPUT);
  qlv::JknPageWidget w(true);
  w.resize(1000, 720);
  w.ShowForm(form);
  w.show();
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/jkn_page_tab1.png"));
  w.setCurrentIndex(1);
  ExpectAllColumnsShown(w.Dflg_gm2(), true, "grouped");
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/jkn_page_surcharge_grouped.png"));
  qlv::SetOptGm2(form, prj, 9);
  w.ShowForm(form);
  // Twelve columns, each at least its designed 900 twips (wider where a signed five-digit
  // value needs it): more than the page of this window holds beside the safety factors, and
  // all of them in a window wide enough.
  ASSERT_EQ(w.Dflg_gm2()->ColCount(), 12);
  for (int c = 0; c < 12; ++c)
    EXPECT_GE(w.Dflg_gm2()->Cells().ColWidth(c), c == 0 ? 500 : 900) << c;
  ExpectAllColumnsShown(w.Dflg_gm2(), false, "per case");
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/jkn_page_surcharge_per_case.png"));
  w.resize(1600, 720);
  ExpectAllColumnsShown(w.Dflg_gm2(), true, "per case in a wide window");
}

} // namespace
