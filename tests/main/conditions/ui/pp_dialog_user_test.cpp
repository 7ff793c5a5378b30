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

// The switch cell shows Sw - 1 and takes only the codes of the note under the table,
// "0：計算しない" and "1：計算する", typed whole: the store adds one. Anything else, a fraction
// included (which the store would round to a code the user did not type), leaves the cell as it was
// and says which codes it takes.
TEST(FrmInpPpUser, SwitchTakesOnlyItsCodesAndSaysSoOtherwise) {
  plat::setup_application(qlv_test::qt_app());
  const struct {
    const char* typed;
    int sw;
    const char* shown;
    bool refused;
  } cases[] = {{"1", 2, "1", false},  {"0", 1, "0", false},  {"１", 2, "1", false},
               {"1.5", 1, "0", true}, {"0.5", 1, "0", true}, {"2.5", 1, "0", true},
               {"5", 1, "0", true},   {"-1", 1, "0", true},  {"abc", 1, "0", true},
               {"1abc", 1, "0", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    auto prj = std::make_unique<qlv::Project>();
    qlv::ResetProjectData(*prj);
    qlv::MessageRecorder msg;
    qlv::FrmInpPp d(*prj, msg);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    qlv_test::click_tab(d.Tabs(), 3); // 受働土圧諸元
    ASSERT_EQ(d.Tabs()->currentIndex(), 3);
    plat::EditGrid* g = d.GridB();
    ASSERT_EQ(g->CellText(1, 1), "0");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(1, 1)).center());
    ASSERT_EQ(g->currentColumn(), 1);
    qlv_test::TypeKeys(QString::fromUtf8(c.typed) + "\n");
    QApplication::processEvents(); // a refusal is said once the editor has closed
    EXPECT_EQ(g->CellText(1, 1), c.shown);
    EXPECT_EQ(plat::from_qstring(g->item(1, 1)->text()), c.shown);
    if (c.refused) {
      ASSERT_EQ(msg.entries.size(), 1u);
      const std::string& t = msg.entries[0].text;
      EXPECT_EQ(msg.entries[0].caption, "受働抵抗");
      for (const char* part : {"SW", "0（計算しない）", "1（計算する）", c.typed})
        EXPECT_NE(t.find(part), std::string::npos) << part << " not in " << t;
    } else {
      EXPECT_TRUE(msg.entries.empty());
    }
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
  qlv::MessageRecorder msg;
  qlv::FrmInpPp d(*prj, msg);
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
