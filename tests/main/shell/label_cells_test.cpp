// The label cells of every editable grid of the main program (each input page with each tab, each
// dialog with each page and tab), as a user meets them. A click on one, then a key: the key goes
// to the first cell of the row clicked that takes typing, never to the cell that was current
// before, and no other cell changes. Seen on the screen, every label column shows as the headings
// do and unlike the cells typed into, wherever the grid is scrolled. The grids are those the
// windows show; every window or page class of the sources that holds a grid must have had one of
// its grids checked.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "main/blocks/ui/block_dialogs.h"
#include "main/caisson/ui/frm_blk_ksn.h"
#include "main/conditions/ui/conditions_dialogs.h"
#include "main/ground/ui/fai_dialog.h"
#include "main/section/view_state.h"
#include "main/shell/main_shell.h"
#include "main/shell/ui/main_window.h"
#include "main/slip/ui/frm_suberi.h"
#include "platform/child_programs.h"
#include "platform/desktop_shell.h"
#include "platform/file_dialogs.h"
#include "platform/input_numbers.h"
#include "platform/instance_lock.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/row_tabs.h"
#include "platform/settings_store.h"
#include "tests/main/conditions/ui/sample_window.h"
#include "tests/main/shell/grid_typing.h"
#include "tests/main/shell/label_look.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/layout_check.h"
#include "tests/support/program_folder.h"
#include "tests/support/window_sources.h"
#include "tools/samples/calc_inputs.h"
#include "tools/samples/sample_projects.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = QLV_SOURCE_DIR;

using Cells = std::vector<std::vector<std::string>>;

Cells AllCells(const plat::EditGrid& g) {
  Cells out(g.RowCount(), std::vector<std::string>(g.ColCount()));
  for (int r = 0; r < g.RowCount(); ++r)
    for (int c = 0; c < g.ColCount(); ++c)
      out[r][c] = g.CellText(r, c);
  return out;
}

// The editor the grid shows now; closed ones linger hidden until the event loop deletes them.
QWidget* OpenEditor(plat::EditGrid* g) {
  for (QWidget* e : g->viewport()->findChildren<QWidget*>())
    if ((qobject_cast<QLineEdit*>(e) || qobject_cast<QComboBox*>(e)) && e->isVisible())
      return e;
  return nullptr;
}

using GridCheck = std::function<void(plat::EditGrid*)>;

class GridWalk {
public:
  explicit GridWalk(GridCheck check) : check_(std::move(check)) {}

  // Every visible grid under the window not checked before.
  void CheckShownGrids(QWidget& window, const std::string& where) {
    for (QTableWidget* table : window.findChildren<QTableWidget*>()) {
      auto* g = dynamic_cast<plat::EditGrid*>(table);
      // A disabled grid takes no clicks.
      if (!g || !g->isVisible() || !g->isEnabled() ||
          std::find(done_.begin(), done_.end(), g) != done_.end())
        continue;
      done_.emplace_back(g);
      for (QWidget* p = g; p; p = p->parentWidget())
        owners_.insert(qlv_test::unqualified(qlv_test::demangled(typeid(*p))));
      SCOPED_TRACE(where + " grid " + g->objectName().toStdString());
      check_(g);
    }
  }

  // Classes of the widgets that hold a grid checked.
  const std::set<std::string>& Owners() const { return owners_; }

private:
  GridCheck check_;
  // Guarded: a grid of a dialog destroyed before may share its address with a later one.
  std::vector<QPointer<plat::EditGrid>> done_;
  std::set<std::string> owners_;
};

// Each label column clicked on the last data row, with the current cell on another row, then the
// key 5. Counts the label cells clicked.
class LabelClicks {
public:
  int LabelCellsClicked() const { return clicked_; }

  void CheckGrid(plat::EditGrid* g) {
    std::vector<int> labels, rows;
    for (int c = 0; c < std::min(g->HeaderCols(), g->ColCount()); ++c)
      if (!g->isColumnHidden(c))
        labels.push_back(c);
    for (int r = g->HeaderRows(); r < g->RowCount(); ++r)
      if (!g->isRowHidden(r))
        rows.push_back(r);
    if (labels.empty() || rows.empty())
      return;
    // The cell a click on a label of row r makes current: the row's first cell that takes typing,
    // else its first data cell.
    auto target = [g](int r) {
      for (int c = g->HeaderCols(); c < g->ColCount(); ++c)
        if (!g->isColumnHidden(c) && g->Cells().CanEdit(r, c))
          return c;
      for (int c = g->HeaderCols(); c < g->ColCount(); ++c)
        if (!g->isColumnHidden(c))
          return c;
      return -1;
    };
    // The last row that takes typing, else the last row.
    int row = rows.back();
    for (int r : rows)
      if (g->Cells().CanEdit(r, target(r)))
        row = r;
    for (int label : labels) {
      // The current cell on another row first, as a click on it makes it.
      for (int r : rows)
        if (r != row && target(r) >= 0) {
          const QModelIndex at = g->model()->index(r, target(r));
          static_cast<QAbstractItemView*>(g)->scrollTo(at);
          qlv_test::click_at(g->viewport(), g->visualRect(at).center());
          EXPECT_EQ(g->currentRow(), r) << "a click on a data cell did not make it current";
          break;
        }
      const Cells before = AllCells(*g);
      const QModelIndex at = g->model()->index(row, label);
      static_cast<QAbstractItemView*>(g)->scrollTo(g->model()->index(row, target(row)));
      SCOPED_TRACE("label cell " + std::to_string(row) + "," + std::to_string(label) + " \"" +
                   g->CellText(row, label) + "\"");
      ASSERT_TRUE(qlv_test::click_at(g->viewport(), g->visualRect(at).center()));
      ++clicked_;
      const int col = target(row);
      EXPECT_EQ(g->currentRow(), row);
      EXPECT_EQ(g->currentColumn(), col);
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      QTest::keyClick(focus, Qt::Key_5);
      QApplication::processEvents();
      QWidget* editor = OpenEditor(g);
      // A label shown as a number with decimals (a level, not a row's number) looks like a value
      // of the row: a key after a click on it types nothing, as none would into a label.
      const std::string shown = g->CellText(row, label);
      const bool value_label = plat::reads_as_number(shown) && shown.find('.') != std::string::npos;
      if (value_label) {
        EXPECT_EQ(editor, nullptr) << "a key after a click on a label that looks like a value "
                                      "opened an editor in cell "
                                   << row << "," << col;
      } else if (g->Cells().CanEdit(row, col)) {
        ASSERT_NE(editor, nullptr) << "the key opened no editor in cell " << row << "," << col;
        EXPECT_EQ(g->currentRow(), row);
        EXPECT_EQ(g->currentColumn(), col);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
          EXPECT_EQ(line->text().toStdString(), "5");
        }
        QTest::keyClick(editor, qobject_cast<QLineEdit*>(editor) ? Qt::Key_Return : Qt::Key_Escape);
        QApplication::processEvents();
      } else {
        EXPECT_EQ(editor, nullptr) << "an editor opened in a cell that takes no typing";
      }
      const Cells after = AllCells(*g);
      for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < g->ColCount(); ++c)
          if (r != row || c != col || value_label) {
            EXPECT_EQ(after[r][c], before[r][c]) << "cell " << r << "," << c << " changed";
          }
    }
  }

private:
  int clicked_ = 0;
};

QAbstractButton* Captioned(QWidget& w, const char* caption) {
  for (auto* b : w.findChildren<QAbstractButton*>())
    if (b->text() == QString::fromUtf8(caption) && b->isVisible())
      return b;
  return nullptr;
}

// Calls at_state in the window's state now and after each click on a tab not seen before, tabs
// inside tabs included, as a user clicks them.
void VisitTabs(QWidget& w, std::set<QWidget*>& seen, const std::function<void()>& at_state) {
  at_state();
  // A click may rebuild what a window shows: only the bars and tabs still there are clicked.
  std::vector<QPointer<QWidget>> tab_controls;
  for (QWidget* child : w.findChildren<QWidget*>())
    if (qobject_cast<QTabBar*>(child) || dynamic_cast<plat::RowTabs*>(child))
      tab_controls.emplace_back(child);
  for (const QPointer<QWidget>& control : tab_controls) {
    if (!control || !control->isVisible() || seen.count(control))
      continue;
    seen.insert(control);
    if (auto* bar = qobject_cast<QTabBar*>(control.data())) {
      const int was = bar->currentIndex();
      for (int t = 0; control && t < bar->count(); ++t)
        if (t != was && bar->isTabEnabled(t)) {
          qlv_test::click_at(bar, bar->tabRect(t).center());
          VisitTabs(w, seen, at_state);
        }
      if (control)
        qlv_test::click_at(bar, bar->tabRect(was).center());
    } else {
      // RowTabs has no meta-object of its own.
      auto* tabs = dynamic_cast<plat::RowTabs*>(control.data());
      const int was = tabs->currentIndex();
      for (int t = 0; control && t < tabs->count(); ++t)
        if (t != was && tabs->isTabEnabled(t)) {
          QTest::mouseClick(tabs->tabButton(t), Qt::LeftButton);
          QApplication::processEvents();
          VisitTabs(w, seen, at_state);
        }
      if (control) {
        QTest::mouseClick(tabs->tabButton(was), Qt::LeftButton);
        QApplication::processEvents();
      }
    }
  }
}

// Every page of a dialog paged by "次画面", and every tab of each.
void VisitDialog(QDialog& d, GridWalk& walk, const std::string& where) {
  ASSERT_TRUE(qlv_test::Activate(d)) << where;
  std::set<QWidget*> seen;
  for (int page = 0; page < 6; ++page) {
    VisitTabs(d, seen, [&] { walk.CheckShownGrids(d, where + " page " + std::to_string(page)); });
    QAbstractButton* next = Captioned(d, "次画面");
    if (!next || !next->isEnabled())
      break;
    next->click();
    QApplication::processEvents();
  }
  d.reject();
}

// A sample project with a block of kind, and its slot.
struct WithBlock {
  std::unique_ptr<qlv::Project> prj = std::make_unique<qlv::Project>();
  int slot = -1;
};
WithBlock SampleWith(int kind, qlv::MessageRecorder& msg) {
  for (const auto& s : qlv::samples::AllSamples()) {
    WithBlock w;
    if (!qlv::samples::BuildSample(s, kSource / "examples", *w.prj, msg))
      continue;
    for (int k = 0; k < qlv::kBlkMax; ++k)
      if (w.prj->BlkDat[k].Kind == kind) {
        w.slot = k;
        return w;
      }
  }
  ADD_FAILURE() << "no sample holds a block of kind " << kind;
  return {};
}

// Every grid of the input pages and of the dialogs that hold grids, each checked once.
void WalkEveryGrid(GridWalk& walk) {
  qlv_test::qt_app();
  qlv::MessageRecorder msg;

  // The main window's input pages on the sample, with every marker file, the embankment shape
  // and the surcharge table per load case chosen: every page and every grid opens.
  {
    qlv_test::SampleWindow s("coverage", {"IMBRSLIT.DAT", "KSNHACHI.DAT", "KNTLVROT.DAT",
                                          "KH_TRIAL.DAT", "SETEKIDO.DAT", "SETKSNZR.DAT"});
    qlv::Form1& w = s.window();
    ASSERT_TRUE(qlv_test::Activate(w));
    auto open_page = [&](int k) {
      auto* b = w.findChild<QAbstractButton*>(QString("opt_menu(%1)").arg(k));
      if (!b || !b->isEnabled())
        return false;
      QTest::mouseClick(b, Qt::LeftButton);
      QApplication::processEvents();
      return true;
    };
    auto option = [&](const char* name) {
      auto* b = w.findChild<QRadioButton*>(name);
      ASSERT_NE(b, nullptr) << name;
      qlv_test::reveal(b);
      QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
      QApplication::processEvents();
      EXPECT_TRUE(b->isChecked()) << name;
    };
    ASSERT_TRUE(open_page(0));
    option("opt_gm2(1)"); // the embankment shape
    option("opt_gm2(9)"); // the surcharge per load case
    // A receding-wave case (L.W.L.), which opens the wave page.
    if (auto* hiki = w.findChild<QCheckBox*>("Chk_KntPtn(2)"); hiki && !hiki->isChecked()) {
      qlv_test::reveal(hiki);
      QTest::mouseClick(hiki, Qt::LeftButton, Qt::NoModifier, QPoint(6, hiki->height() / 2));
      QApplication::processEvents();
      EXPECT_TRUE(hiki->isChecked());
    }
    int pages = 0;
    for (int page = 0; page < 8; ++page)
      if (open_page(page)) {
        ++pages;
        std::set<QWidget*> seen;
        VisitTabs(w, seen,
                  [&] { walk.CheckShownGrids(w, "main window page " + std::to_string(page)); });
      }
    EXPECT_EQ(pages, 8);
  }

  // The dialogs that hold grids, each with its data.
  {
    qlv::Project prj;
    ASSERT_TRUE(qlv::samples::BuildSample(*qlv::samples::FindSample("coverage"),
                                          kSource / "examples", prj, msg));
    {
      qlv::FrmInpDat d(prj, msg);
      VisitDialog(d, walk, "earth-pressure strengths");
    }
    {
      qlv::FrmInpPp d(prj, msg);
      VisitDialog(d, walk, "passive resistance");
    }
    {
      qlv::FaiRec buf;
      buf.RowCnt = 3;
      for (int k = 0; k < 3; ++k) {
        buf.Lev[k] = -1.0 * k;
        buf.NVal[k] = 10 + k;
      }
      qlv::FaiDialog d(buf, prj, msg);
      VisitDialog(d, walk, "friction angle from N-values");
    }
    // The straight-slip rows are those the engine wrote for the sample.
    qlv_test::ProgramFolder program;
    qlv_test::TempDir data;
    ASSERT_TRUE(qlv::samples::PrepareSampleRun(*qlv::samples::FindSample("coverage"),
                                               kSource / "examples", program.path(), data.path(),
                                               msg));
    unsetenv("QLV_ENGINE_ANSWER"); // a question stops the run
    const qlv_test::RunResult run = qlv_test::run_program(program.path(), "QLVCAL");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    prj.WorkDir = program.path().string();
    {
      qlv::FrmSuberi d(prj, qlv::SectionDataExtent(prj).Ymin, msg);
      ASSERT_GT(d.DYLGrd()->DataRowCount(), 0);
      VisitDialog(d, walk, "straight slip");
    }
  }
  {
    WithBlock b = SampleWith(qlv::kKindPolygon, msg);
    qlv::FrmBlkNin d(*b.prj, msg, {b.slot, false, qlv::kKindPolygon});
    VisitDialog(d, walk, "polygon block");
  }
  {
    WithBlock b = SampleWith(qlv::kKindLbk, msg);
    qlv::FrmBlkLbk d(*b.prj, msg, {b.slot, false, 4});
    VisitDialog(d, walk, "L-shaped block");
  }
  for (int kind : {qlv::kKindCaisson, qlv::kKindCellular}) {
    WithBlock b = SampleWith(kind, msg);
    qlv::FrmBlkKsn d(*b.prj, msg, {b.slot, false, kind});
    VisitDialog(d, walk, kind == qlv::kKindCaisson ? "caisson" : "cellular block");
  }
}

// Every window and page whose class holds a grid had one of its grids checked.
void ExpectEveryHolderWalked(const GridWalk& walk) {
  int holders = 0;
  for (const qlv_test::SourceWidget& sw : qlv_test::scan_widget_sources(kSource, {"main"}).widgets)
    if (qlv_test::names_word(sw.body, "EditGrid")) {
      ++holders;
      EXPECT_TRUE(walk.Owners().count(sw.name))
          << sw.Key() << " holds a grid, but no grid of it was checked";
    }
  EXPECT_GT(holders, 0);
}

TEST(LabelCells, AClickThenAKeyTypesIntoTheRowClicked) {
  LabelClicks clicks;
  GridWalk walk([&](plat::EditGrid* g) { clicks.CheckGrid(g); });
  WalkEveryGrid(walk);
  EXPECT_GT(clicks.LabelCellsClicked(), 0);
  ExpectEveryHolderWalked(walk);
}

TEST(LabelCells, EveryLabelColumnShowsAsALabel) {
  int labels = 0;
  GridWalk walk([&](plat::EditGrid* g) { labels += qlv_test::CheckLabelLook(g); });
  WalkEveryGrid(walk);
  EXPECT_GT(labels, 0);
  ExpectEveryHolderWalked(walk);
}

} // namespace
