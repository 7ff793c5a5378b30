// The passive-resistance dialog as a user drives it: a switch typed into the soil table,
// committed with Return, and the dialog ended with its button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "main/conditions/ui/conditions_dialogs.h"
#include "main/project/project_defaults.h"
#include "platform/qt/app_setup.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"

namespace {

// The switch cell shows Sw - 1; the store takes the number typed plus one, a half going to the
// even integer: 1.5 stores 2 (not 3, as a rounding of the cell text first would give). The cell
// takes only the codes 0 and 1 of the note under the table: 2.5 or 5 leave it as it was.
TEST(FrmInpPpUser, SwitchTypedAndCommittedWithReturnStoresTheStoreRounding) {
  plat::setup_application(qlv_test::qt_app());
  const struct {
    const char* typed;
    int sw;
    const char* shown;
  } cases[] = {{"1.5", 2, "1"}, {"0.5", 2, "1"}, {"2.5", 1, "0"},
               {"5", 1, "0"},   {"1", 2, "1"},   {"-1", 1, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    auto prj = std::make_unique<qlv::Project>();
    qlv::ResetProjectData(*prj);
    qlv::FrmInpPp d(*prj);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    qlv_test::click_tab(d.Tabs(), 3); // 受働土圧諸元
    ASSERT_EQ(d.Tabs()->currentIndex(), 3);
    plat::EditGrid* g = d.GridB();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(1, 1)).center());
    ASSERT_EQ(g->currentColumn(), 1);
    const QString typed = QString::fromUtf8(c.typed);
    QTest::keyClicks(g, typed.left(1));
    auto* editor = g->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, typed.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the commit of Return is queued
    EXPECT_EQ(g->CellText(1, 1), c.shown);
    EXPECT_EQ(plat::from_qstring(g->item(1, 1)->text()), c.shown);
    for (QPushButton* b : d.findChildren<QPushButton*>())
      if (plat::from_qstring(b->text()) == "終  了")
        QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(prj->PpDat[0].Sw, c.sw);
  }
}

// Every value cell of the four tabs shows a sign and five integer digits whole: one typed into
// the first cell and committed with Return, the others as the project holds them.
TEST(FrmInpPpUser, WidestValuesShowWholeOnEveryTab) {
  plat::setup_application(qlv_test::qt_app());
  auto prj = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*prj);
  for (int k = 0; k < 9; ++k) {
    prj->PpVal[1][k] = -99999.999;
    prj->PpValMr[1][k] = 99999.999;
  }
  qlv::PpRec& d1 = prj->PpDat[1];
  for (double* v :
       {&d1.TopLv, &d1.TopW, &d1.BaseW, &d1.Gamma, &d1.GammaW, &d1.Phi, &d1.Delta, &d1.Kd})
    *v = -99999.999;
  qlv::FrmInpPp d(*prj);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  for (int tab = 0; tab < 4; ++tab) {
    SCOPED_TRACE(tab);
    qlv_test::click_tab(d.Tabs(), tab);
    plat::EditGrid* g = tab < 3 ? d.GridA(tab) : d.GridB();
    const int first = tab < 3 ? 1 : 2;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(1, first)).center());
    QTest::keyClicks(g, "-");
    auto* editor = g->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "12345.678");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(g->CellText(1, first), "-12345.678");
    const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    const QFontMetrics fm(g->font());
    for (int row : {1, 2})
      for (int c = first; c < g->columnCount(); ++c) {
        const QString shown = g->item(row, c)->text();
        EXPECT_LE(fm.horizontalAdvance(shown), g->columnWidth(c) - 1 - 2 * margin)
            << "row " << row << " column " << c << " \"" << shown.toStdString() << "\"";
      }
  }
}

} // namespace
