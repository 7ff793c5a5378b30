// The dialog's widget over its core: an edit in the grid and 計算 reach the grid and the files,
// and a picture of the dialog with results for a person to look at.
#include "main/slip/ui/frm_suberi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "platform/input_numbers.h"
#include "platform/qt/kept_decimals.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/grid_typing.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/main/slip/slip_fixture.h"
#include "tests/support/press_aware_messages.h"
#include "tests/support/program_folder.h"

namespace {

TEST(FrmSuberi, EditedVAndCalculationReachGridAndFiles) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  auto prj = qlv_test::SlipProject(dir.path().string());
  qlv_test::write_text(dir.path() / "VNQHSK.DAT",
                       qlv_test::HskText({{0, 0}, {0, 1, 560, 100}, {1, 0}, {4, 0}}, 0));
  qlv::MessageRecorder msg;
  qlv::FrmSuberi w(*prj, -5, msg);
  EXPECT_EQ(w.width(), 10095 / 15);
  EXPECT_EQ(w.TxtSbr(0)->text(), "-5.000");
  EXPECT_EQ(w.LblSbr(13)->text().toStdString(), "安全率（常時）");
  // The worked sea side, typed into the boxes.
  const std::pair<int, const char*> typed[] = {{1, "-4"}, {2, "-8"}, {9, "-4"},   {10, "-8"},
                                               {11, "3"}, {12, "2"}, {17, "2.5"}, {18, "1.5"}};
  for (auto [k, text] : typed)
    w.TxtSbr(k)->setText(text);

  // V of grid row 1 typed as a user would.
  w.DYLGrd()->editItem(w.DYLGrd()->item(1, 3));
  auto* line = w.DYLGrd()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  line->setText("600");
  w.Command2()->click();
  EXPECT_TRUE(msg.entries.empty());
  EXPECT_EQ(w.Data().SblRows[0].V, 600);
  // SumW = 600 + 302.5 + 46.875 = 949.375 in row 1, 500 + 349.375 in row 3 (seismic).
  EXPECT_EQ(w.DYLGrd()->CellText(1, 7), "949.375");
  EXPECT_EQ(w.DYLGrd()->CellText(3, 7), "849.375");
  EXPECT_EQ(w.DYLGrd()->CellText(3, 10), "2.503");
  EXPECT_EQ(w.DYLGrd()->item(3, 10)->foreground().color(), QColor(0, 0, 255));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "VNQSBL.DAT"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "19SUBERIL.PDT"));

  std::filesystem::create_directories(QLV_TEST_OUTPUT);
  w.show();
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_suberi.png"));
}

// A box typed into with more decimals than it keeps and left by a click on 計算: the box says so
// once, and the calculation then runs with the value the box shows, as a user's click on a
// button under such a notice would not otherwise reach the button.
TEST(FrmSuberi, CalculationRunsAfterTheNoticeOfABoxLeftByItsClick) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  auto prj = qlv_test::SlipProject(dir.path().string());
  qlv_test::write_text(dir.path() / "VNQHSK.DAT",
                       qlv_test::HskText({{0, 0}, {0, 1, 560, 100}, {1, 0}, {4, 0}}, 0));
  qlv_test::PressAwareMessages msg;
  const plat::KeptDecimalsNotice notices(msg);
  qlv::FrmSuberi w(*prj, -5, msg);
  ASSERT_TRUE(qlv_test::Activate(w));
  const std::pair<int, const char*> typed[] = {{2, "-8"}, {9, "-4"},   {10, "-8"}, {11, "3"},
                                               {12, "2"}, {17, "2.5"}, {18, "1.5"}};
  for (auto [k, text] : typed)
    w.TxtSbr(k)->setText(text);
  qlv_test::TypeOver(w.TxtSbr(1), "-4.00004");
  qlv_test::ClickAsAUser(w.Command2(), msg);
  EXPECT_EQ(msg.Texts(),
            std::vector<std::string>{
                "入力された -4.00004 は小数点以下 3 桁の -4.000 として保持されます。"});
  EXPECT_EQ(w.TxtSbr(1)->text(), "-4.000");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "VNQSBL.DAT")) << "the calculation ran";
  EXPECT_EQ(w.DYLGrd()->CellText(3, 7), "849.375");
}

// Four- and five-digit forces after 計算, one V typed negative with five digits, and the
// partial-factor heading: every text whole in its cell, every column inside the grid's visible
// area (no bar covers the last one).
TEST(FrmSuberi, LargeForcesAndEveryHeadingShowWholeAfterCalculation) {
  qlv_test::qt_app();
  for (double force : {2363.6, 12345.678}) {
    SCOPED_TRACE(force);
    qlv_test::TempDir dir;
    auto prj = qlv_test::SlipProject(dir.path().string());
    std::vector<qlv_test::HskRowCase> rows;
    for (int c = 0; c < 9; ++c)
      for (int v = 0; v < 2; ++v)
        rows.push_back({c, v, force, force + 175, 24.5, 21.25});
    qlv_test::write_text(dir.path() / "VNQHSK.DAT", qlv_test::HskText(rows, 1));
    qlv::MessageRecorder msg;
    qlv::FrmSuberi w(*prj, -5, msg);
    ASSERT_TRUE(qlv_test::Activate(w));
    const std::pair<int, const char*> typed[] = {{1, "-4"}, {2, "-8"}, {9, "-4"}, {10, "-8"}};
    for (auto [k, text] : typed)
      w.TxtSbr(k)->setText(text);
    plat::EditGrid* g = w.DYLGrd();
    const std::string negative = "-" + plat::format_number(force, "0.000");
    qlv_test::ClickCell(g, 2, 3);
    qlv_test::TypeKeys(plat::to_qstring(negative) + "\n");
    QTest::mouseClick(w.Command2(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(g->CellText(0, 10), "耐力作用比");
    ASSERT_EQ(g->CellText(18, 3), plat::format_number(force, "0.000"));
    ASSERT_EQ(g->CellText(2, 3), negative);
    ASSERT_GE(g->CellText(1, 7).size(), force > 9999 ? 9u : 8u); // ΣW of the same digits
    ASSERT_GE(g->CellText(1, 8).size(), force > 9999 ? 9u : 8u); // and ΣH
    EXPECT_FALSE(g->verticalScrollBar()->isVisible());
    EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
    const QFontMetrics fm(g->font());
    for (int c = 0; c < g->columnCount(); ++c) {
      EXPECT_LE(g->columnViewportPosition(c) + g->columnWidth(c), g->viewport()->width())
          << "column " << c;
      for (int r = 0; r < g->rowCount(); ++r) {
        const QString text = g->item(r, c) ? g->item(r, c)->text() : QString();
        if (text.isEmpty())
          continue;
        // The cell's margins of three pixels a side and its grid line.
        EXPECT_LE(fm.horizontalAdvance(text), g->columnWidth(c) - 7)
            << "row " << r << " column " << c << " \"" << text.toStdString() << "\"";
        EXPECT_LE(fm.height(), g->rowHeight(r) - 1) << "row " << r;
      }
    }
    std::filesystem::create_directories(QLV_TEST_OUTPUT);
    EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_suberi_forces_" +
                              QString::number(int(force)) + ".png"));
  }
}

} // namespace
