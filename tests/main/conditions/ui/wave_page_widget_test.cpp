// The wave page widget: the figure follows the formula option, and what a load shows comes back
// unchanged through the store.
#include "main/conditions/ui/wave_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/conditions/wave_figures.h"
#include "main/project/project_defaults.h"
#include "platform/canvas.h"
#include "platform/qt/edit_grid.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/layout_check.h"

namespace {

// Checks the wave page from the project data to the screen and back, and the figures it draws.
// LoadWavePage fills a form from the project, ShowForm puts it on the widget, ReadForm takes it
// off again and StoreWavePage writes it to the project; the tests act on the widget between
// showing and reading. The figures are painted on a recording canvas, which needs no widget.
TEST(WavePageWidget, FigureFollowsTheFormulaAndTheFormReadsBack) {
  qlv_test::qt_app();
  auto prj = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*prj);
  prj->WaveT[0] = 6.5;
  qlv::WaveForm form;
  qlv::LoadWavePage(form, *prj);
  qlv::WavePageWidget w;
  w.ShowForm(form);
  EXPECT_EQ(w.Picture(), 6);
  w.findChild<QRadioButton*>("opt_gm10(1)")->click();
  EXPECT_EQ(w.Picture(), 7);
  qlv::WaveForm back;
  w.ReadForm(back);
  EXPECT_EQ(back.opt_gm10, 1);
  EXPECT_EQ(back.Dflg_Fnami.CellText(1, 4), "6.500");
  w.resize(900, 560);
  w.show();
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/wave_page_picture7.png"));
}

// The tide's level beside the wave values reads like one of them: a key, a converted text, Delete
// or a paste after a click on it changes no cell, and 設計波高 keeps its value.
TEST(WavePageWidget, AKeyAfterAClickOnTheTideLevelTypesNothing) {
  qlv_test::qt_app();
  auto prj = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*prj);
  for (int t = 0; t < qlv::kTideCnt; ++t) {
    // Each row gets its own values, 0.5 and 2.25 in the first, 1.5 and 3.25 in the second, so a
    // value that lands in the wrong row shows up.
    prj->CaseTide[t] = 0.5 + t;
    prj->WaveHd[t] = 2.25 + t;
  }
  qlv::WaveForm form;
  qlv::LoadWavePage(form, *prj);
  qlv::WavePageWidget w;
  w.ShowForm(form);
  w.resize(900, 560);
  w.show();
  w.activateWindow();
  // Without an active window there is no focus widget to type into.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  plat::EditGrid* g = w.Dflg_Fnami();
  // A copy, not a reference: it has to keep the cells as they were before any typing.
  const plat::GridCells before = g->Cells();
  // Each entry is one way of entering text, handed the widget that has the focus after the click.
  const struct {
    const char* how;
    std::function<void(QWidget*)> type;
  } typings[] = {
      {"the key 7", [](QWidget* focus) { QTest::keyClick(focus, Qt::Key_7); }},
      {"Delete", [](QWidget* focus) { QTest::keyClick(focus, Qt::Key_Delete); }},
      {"BackSpace", [](QWidget* focus) { QTest::keyClick(focus, Qt::Key_Backspace); }},
      {"a paste of 7",
       [](QWidget* focus) {
         QApplication::clipboard()->setText("7");
         // Ctrl+V as a keyboard gives it: with its control character, which types nothing.
         QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
         QApplication::sendEvent(focus, &paste);
       }},
      {"a converted ７",
       [](QWidget* focus) {
         QInputMethodEvent commit;
         commit.setCommitString(QString::fromUtf8("７"));
         QApplication::sendEvent(focus, &commit);
       }},
      {"a ７ composed, then converted",
       [](QWidget* focus) {
         // Composing may move the focus, for instance to an editor, so the commit goes to
         // whichever widget has it by then.
         QInputMethodEvent compose(QString::fromUtf8("７"), {});
         QApplication::sendEvent(focus, &compose);
         QInputMethodEvent commit;
         commit.setCommitString(QString::fromUtf8("７"));
         QApplication::sendEvent(QApplication::focusWidget(), &commit);
       }},
  };
  for (const auto& typing : typings)
    for (int row = 1; row <= qlv::kTideCnt; ++row) {
      SCOPED_TRACE(std::string(typing.how) + " after a click on the tide level of row " +
                   std::to_string(row));
      // Shows the original form anew, so that a cell changed in one pass cannot affect the next.
      w.ShowForm(form);
      // Column 1 holds the tide level and row 0 the headings. visualRect answers in viewport
      // coordinates, so the click goes to the viewport.
      const QRect cell = g->visualRect(g->model()->index(row, 1));
      ASSERT_TRUE(qlv_test::click_at(g->viewport(), cell.center()));
      EXPECT_EQ(g->currentRow(), row);
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      typing.type(QApplication::focusWidget());
      QApplication::processEvents();
      EXPECT_FALSE(g->Editing());
      // Return would commit text still waiting in an editor, so that it shows up in the comparison
      // below.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QApplication::processEvents();
      qlv::WaveForm back;
      w.ReadForm(back);
      // Compares the whole grid, headings included, because a stray text could land in a cell
      // other than the clicked one.
      for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < g->ColCount(); ++c)
          EXPECT_EQ(back.Dflg_Fnami.CellText(r, c), before.CellText(r, c)) << r << "," << c;
    }
  qlv::WaveForm back;
  w.ReadForm(back);
  // Stores what the last pass left. The heights are exact in binary and fit three decimals, 2.25
  // as "2.250", so they can be compared for equality after the trip through text.
  qlv::StoreWavePage(back, *prj);
  for (int t = 0; t < qlv::kTideCnt; ++t)
    EXPECT_EQ(prj->WaveHd[t], 2.25 + t);
}

// Both figures carry their titles; other picture numbers draw nothing.
TEST(WaveFigures, TitlesOfTheTwoPictures) {
  // Picture 5 stands for the numbers without a figure; its empty title list selects the check for
  // an empty canvas.
  const struct {
    int picture;
    std::vector<std::string> titles;
  } cases[] = {{6, {"波圧式：p' = 0.5･w･H"}},
               {7, {"重複波", "P1' = w･(H - δ0)", "P2' = w･H / cosh(2πh/L)", "砕波"}},
               {5, {}}};
  for (const auto& c : cases) {
    qlv::RecordingCanvas canvas;
    qlv::PaintWaveFigure(canvas, c.picture);
    std::vector<std::string> texts;
    for (const auto& op : canvas.ops)
      if (op.kind == qlv::CanvasOp::Text)
        texts.push_back(op.text);
    // Looks only for the presence of each title: their order and further texts in the figure do
    // not matter.
    for (const auto& t : c.titles)
      EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << c.picture << " " << t;
    // With no titles the loop above checks nothing, so this is the only test of the case: not even
    // a line may be drawn.
    if (c.titles.empty()) {
      EXPECT_TRUE(canvas.ops.empty());
    }
  }
}

} // namespace
