// The embankment page as it shows three soil layers with the widest values their format gives:
// every layer row in view, every text whole in its cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "main/ground/embankment_page.h"
#include "main/ground/ui/embankment_page.h"
#include "main/project/project_defaults.h"
#include "tests/main/shell/qt_app.h"

namespace {

TEST(EmbankmentPageWidget, ThreeLayersShowWholeWithoutASideBar) {
  qlv_test::qt_app();
  qlv::Project prj;
  qlv::ResetProjectData(prj);
  prj.MoritsuchiLayCnt = 3;
  const double tops[] = {-12.345, -123.456, 3.5};
  for (int k = 0; k < 3; ++k) {
    prj.MoritsuchiLayTop[k] = tops[k];
    prj.MoritsuchiLayGamma[k] = 18 + k;
    prj.MoritsuchiLayGammaW[k] = 10;
  }
  qlv::EmbankmentForm f;
  qlv::LoadEmbankmentPage(f, prj);
  qlv::EmbankmentPageWidget w;
  w.ShowForm(f);
  w.resize(400, 600);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  plat::EditGrid* g = w.Dflg_mrd();
  ASSERT_EQ(g->CellText(3, 3), "10.000");
  EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
  const QFontMetrics fm(g->font());
  for (int r = 0; r < g->rowCount(); ++r) {
    EXPECT_LE(g->rowViewportPosition(r) + g->rowHeight(r), g->viewport()->height()) << "row " << r;
    for (int c = 0; c < g->columnCount(); ++c) {
      EXPECT_LE(g->columnViewportPosition(c) + g->columnWidth(c), g->viewport()->width())
          << "column " << c;
      const QString text = g->item(r, c) ? g->item(r, c)->text() : QString();
      // The cell's margins of three pixels a side and its grid line.
      if (!text.isEmpty()) {
        EXPECT_LE(fm.horizontalAdvance(text), g->columnWidth(c) - 7)
            << "row " << r << " column " << c << " \"" << text.toStdString() << "\"";
      }
    }
  }
}

// A user types a point and a layer into the first rows of a new project's grids: each row they
// fill shows its number, as every row does.
TEST(EmbankmentPageWidget, ARowTheUserFillsShowsItsNumber) {
  qlv_test::qt_app();
  qlv::Project prj;
  qlv::ResetProjectData(prj);
  qlv::EmbankmentForm f;
  qlv::LoadEmbankmentPage(f, prj);
  qlv::EmbankmentPageWidget w;
  w.ShowForm(f);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (plat::EditGrid* g : {w.Dflg_mkj(), w.Dflg_mrd()}) {
    g->setFocus();
    g->setCurrentCell(2, 1);
    QTest::keyClicks(g, "5"); // the key opens the cell's editor
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g->CellText(2, 1), "5.000"); // at once in the page's three decimals
    for (int r = 1; r < g->rowCount(); ++r)
      EXPECT_EQ(g->item(r, 0) ? g->item(r, 0)->text().toStdString() : "", std::to_string(r))
          << g->objectName().toStdString() << " row " << r;
  }
}

} // namespace
