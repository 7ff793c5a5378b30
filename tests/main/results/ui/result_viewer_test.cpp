// The result windows on screen (offscreen): open on real result files, tick, close.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>

#include "main/results/ui/result_viewer.h"
#include "main/results/ui/trial_results.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/row_tabs.h"
#include "tests/main/results/ui/trial_fixture.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

fs::path Golden(const char* sample) {
  return fs::path(QLV_SOURCE_DIR) / "tests/e2e/golden" / sample / "program";
}

std::string Text(const QString& s) {
  return plat::from_qstring(s);
}

TEST(FrmDispResult, OpensOnEachSampleTicksAndCloses) {
  qlv_test::qt_app();
  fs::create_directories(QLV_TEST_OUTPUT);
  for (const char* sample : {"block_wall", "caisson", "coverage"}) {
    SCOPED_TRACE(sample);
    auto r = qlv::ReadResDat(Golden(sample));
    ASSERT_TRUE(r.Ok());
    qlv::frmDispResult w(r.Data, 0, nullptr);
    w.show();
    QApplication::processEvents();
    const int i = w.SSTabA()->currentIndex();
    EXPECT_TRUE(w.SSTabA()->isTabEnabled(i));
    // The lowest computed case is shown first; no tenth tab.
    for (int j = 0; j < i; ++j)
      EXPECT_FALSE(w.SSTabA()->isTabEnabled(j)) << j;
    EXPECT_EQ(w.SSTabA()->count(), 9);
    const std::string before = w.grd1(i)->Cells().Text(w.grd1(i)->Cells().FixedRows(), 3);
    EXPECT_EQ(Text(w.grd1(i)->Body()->item(0, 3)->text()), before);
    EXPECT_FALSE(Text(w.lblP(i)->text()).empty());
    if (w.Chk_Snk(i)->isEnabled()) {
      w.Chk_Snk(i)->setChecked(true);
      EXPECT_EQ(w.grd1(i)->Cells().Text(w.grd1(i)->Cells().FixedRows(), 3), "---");
      w.Chk_Snk(i)->setChecked(false);
      EXPECT_EQ(w.grd1(i)->Cells().Text(w.grd1(i)->Cells().FixedRows(), 3), before);
    }
    EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_disp_result_" + sample + ".png"));
    w.cmdClose()->click();
    EXPECT_FALSE(w.isVisible());
  }
}

// The block_wall sample stands on rock: in the window as it opens (866 pixels wide, on the
// 1024 x 768 screen of the screens test), the rock group, heading and values, lies whole in the
// bearing table's view, its heading not cut.
TEST(FrmDispResult, TheRockGroupOfAWallOnRockIsSeenWhole) {
  qlv_test::qt_app();
  auto r = qlv::ReadResDat(Golden("block_wall"));
  ASSERT_TRUE(r.Ok());
  qlv::frmDispResult w(r.Data, 0, nullptr);
  w.show();
  QApplication::processEvents();
  const int i = w.SSTabA()->currentIndex();
  plat::DisplayGrid* g = w.grd2(i);
  QTableWidget* head = g->Head();
  QTableWidget* body = g->Body();
  int rock = 1;
  while (rock < head->columnCount() && Text(head->item(0, rock)->text()) != "岩盤")
    ++rock;
  ASSERT_LT(rock, head->columnCount());
  const QRect heading = head->visualRect(head->model()->index(0, rock));
  EXPECT_GE(heading.left(), 0);
  EXPECT_LE(heading.right(), head->viewport()->width());
  EXPECT_GE(heading.width(), head->fontMetrics().horizontalAdvance(head->item(0, rock)->text()));
  for (int c = rock; c < rock + 5; ++c) {
    const QRect cell = body->visualRect(body->model()->index(0, c));
    EXPECT_GE(cell.left(), 0) << c;
    EXPECT_LE(cell.right(), body->viewport()->width()) << c;
    EXPECT_GE(cell.width(), body->fontMetrics().horizontalAdvance(body->item(0, c)->text())) << c;
  }
  EXPECT_EQ(Text(body->item(0, rock + 1)->text()), "294.880");
  EXPECT_EQ(Text(body->item(0, rock + 4)->text()), "OK");
}

TEST(FrmDispResult, HeaderOnlyEnablesNoTabAndHidesTheLegend) {
  qlv_test::qt_app();
  qlv::ResDat d;
  qlv::frmDispResult w(d, 0, nullptr);
  for (int i = 0; i < 9; ++i)
    EXPECT_FALSE(w.SSTabA()->isTabEnabled(i)) << i;
  EXPECT_EQ(Text(w.SSTabA()->tabText(8)), "任意() 引波時");
  for (int k = 0; k < 3; ++k)
    EXPECT_FALSE(w.Label1(k)->isVisibleTo(&w)) << k;
}

TEST(ResultViewer, MissingAndDamagedFilesOpenNoWindow) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  qlv::MessageRecorder msg;
  qlv::ShowResultViewer(dir.path(), 0, msg, nullptr);
  qlv_test::write_text(dir.path() / "VNQRES.DAT", "   2,   1,\r\n");
  qlv::ShowResultViewer(dir.path(), 0, msg, nullptr);
  ASSERT_EQ(msg.entries.size(), 2u);
  EXPECT_EQ(msg.entries[0].text, "計算結果ファイル [VNQRES.DAT] が開けません!");
  EXPECT_EQ(msg.entries[1].text, "計算結果ファイル [VNQRES.DAT] の内容が正しくありません。");
  for (const auto& e : msg.entries) {
    EXPECT_EQ(e.caption, "Error");
    EXPECT_EQ(e.icon, qlv::MsgIcon::Error);
  }
  msg.entries.clear();
  qlv_test::write_text(dir.path() / "TR_RES.CSV", "3\r\n1\r\n0,0\r\n");
  qlv::ShowTrialResults(dir.path(), 0, msg, nullptr);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "潮位トライアル結果ファイル [TR_RES.CSV] の内容が正しくありません。");
  EXPECT_EQ(msg.entries[0].caption, "潮位トライアル結果表示");
  EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Info);
}

TEST(FrmTrial, ShowsTheTableWithItsHeadingsInView) {
  qlv_test::qt_app();
  const auto r = qlv::ParseTrialTable(qlv_test::three_level_trial_table());
  ASSERT_TRUE(r.Ok()) << r.Problem;
  qlv::FrmTrial w(r.Data, 0, nullptr);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.MFG1()->Head()->rowCount(), 3);
  EXPECT_EQ(w.MFG1()->Body()->rowCount(), 6);
  EXPECT_EQ(w.MFG1()->Body()->item(0, 3)->foreground().color(), QColor(255, 0, 0));
  fs::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_trial.png"));
  w.Command1()->click();
  EXPECT_FALSE(w.isVisible());
}

} // namespace
