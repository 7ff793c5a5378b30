// The result windows on screen (offscreen): open on real result files, tick, close.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>

#include "main/results/skip_dat.h"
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

// The reasons a note may hold, in the engine's words.
constexpr const char* kNoHorizontal = "水平力が作用しないので検討を省略する";
constexpr const char* kNoMoment = "転倒モーメントが作用しないので検討を省略する";
constexpr const char* kNegativeReaction = "支持力検討はキャンセルしています(底面反力値がマイナス)";
constexpr const char* kReactionAtEdge = "支持力検討はキャンセルしています(合力の作用位置が底面端)";
constexpr const char* kAnchorSlide = "アンカー力の水平分力が水平力以上のため、滑動の検討を省略する";
constexpr const char* kAnchorOver =
    "アンカー力のモーメントが転倒モーメント以上のため、転倒の検討を省略する";

// A note label shows the whole of its text: wrapped at its width, the text leaves a line to spare
// in the label, for a font wider than the test's.
void ExpectWhole(QLabel* l, const std::string& text) {
  EXPECT_TRUE(l->isVisible());
  EXPECT_EQ(Text(l->text()), text);
  EXPECT_LE(l->heightForWidth(l->width()) + l->fontMetrics().lineSpacing(), l->height()) << text;
}

// A tab of the viewer may carry every reason at once: the four of sliding and overturning at two
// points, the negative base reaction of one variant and the resultant at the edge of the other.
// Its note shows them all.
TEST(FrmDispResult, TheNoteOfATabShowsEveryReasonWhole) {
  qlv_test::qt_app();
  auto r = qlv::ReadResDat(Golden("coverage"));
  ASSERT_TRUE(r.Ok());
  // Case 1 (L.W.L. seismic): two points of two variants by safety factors.
  for (qlv::ResCaseRec& c : r.Data.Cases)
    if (c.CaseNo == 1) {
      c.HanryokuRowCnt = 2;
      c.Hanryoku[0].P1 = -25.0;
      c.Hanryoku[1].P1 = c.Hanryoku[1].P2 = 0.0;
    }
  qlv::SkipDat skip;
  const char* reasons[4] = {kAnchorSlide, kAnchorOver, kNoHorizontal, kNoMoment};
  for (int k = 0; k < 4; ++k)
    skip.Recs.push_back(
        {{qlv::kSkipTableRes, 1, 0, k / 2, 0, qlv::kSkipSafety, k % 2}, reasons[k]});
  qlv::frmDispResult w(r.Data, 1, nullptr, skip);
  w.show();
  w.SSTabA()->setCurrentIndex(1);
  QApplication::processEvents();
  ExpectWhole(w.Lbl_Skip(1), std::string("※ 省略：") + kAnchorSlide + "／" + kAnchorOver + "／" +
                                 kNoHorizontal + "／" + kNoMoment + "／" + kNegativeReaction +
                                 "／" + kReactionAtEdge);
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_disp_result_every_reason.png"));
}

// No anchor works in the tide-level trial: its grid may show the two reasons of sliding and
// overturning and both of a cancelled bearing check.
TEST(FrmTrial, TheNoteShowsEveryReasonWhole) {
  qlv_test::qt_app();
  const auto r = qlv::ParseTrialTable(qlv_test::three_level_trial_table());
  ASSERT_TRUE(r.Ok()) << r.Problem;
  qlv::SkipDat skip;
  skip.Recs.push_back({{qlv::kSkipTableTrial, 1, 0, 0, 0, 0, qlv::kSkipSlide}, kNoHorizontal});
  skip.Recs.push_back({{qlv::kSkipTableTrial, 1, 1, 1, 0, 0, qlv::kSkipOver}, kNoMoment});
  skip.Recs.push_back(
      {{qlv::kSkipTableTrial, 1, 2, 0, 1, 0, qlv::kSkipBearing}, kNegativeReaction});
  skip.Recs.push_back({{qlv::kSkipTableTrial, 1, 1, 0, 0, 0, qlv::kSkipBearing}, kReactionAtEdge});
  qlv::FrmTrial w(r.Data, 0, nullptr, skip);
  w.show();
  QApplication::processEvents();
  ExpectWhole(w.LblSkip(), std::string("※ 省略：") + kNoHorizontal + "／" + kNoMoment + "／" +
                               kNegativeReaction + "／" + kReactionAtEdge);
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_trial_every_reason.png"));
}

} // namespace
