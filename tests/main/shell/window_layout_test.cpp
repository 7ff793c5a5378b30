// Every caption and value readable: the main window's canvas pages and the windows and dialogs of
// the section, block, caisson, result, slip, summary, floating, eccentric-load and drawing-report
// subsystems, opened on each sample in the programs' font, checked for clipped texts and
// overlapping controls. Each page of a paged dialog and each tab is visited as a user clicks it.
// The result windows read what the engine writes for the sample in the test's program folder; a
// window that cannot open with its data fails the test. States the samples never reach (every
// marker file, each ground type, the widest values the boxes admit) are built as a user would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "main/blocks/ui/block_dialogs.h"
#include "main/blocks/ui/shb_dialogs.h"
#include "main/caisson/ui/frm_blk_ksn.h"
#include "main/conditions/ui/conditions_dialogs.h"
#include "main/eccload/case_names.h"
#include "main/eccload/ecc_load_state.h"
#include "main/eccload/fishing_port.h"
#include "main/eccload/harbour.h"
#include "main/eccload/ui/fishing_port_dialog.h"
#include "main/eccload/ui/harbour_dialog.h"
#include "main/floating/fu_calc.h"
#include "main/floating/ui/frm_fu.h"
#include "main/output/ui/custom_dialog.h"
#include "main/results/res_dat.h"
#include "main/results/tr_res.h"
#include "main/results/ui/result_viewer.h"
#include "main/results/ui/trial_results.h"
#include "main/section/view_state.h"
#include "main/shell/main_shell.h"
#include "main/shell/ui/about_box.h"
#include "main/shell/ui/main_window.h"
#include "main/shell/ui/splash.h"
#include "main/shell/ui/trial_kh_dialog.h"
#include "main/slip/ui/frm_suberi.h"
#include "main/summary/ui/frm_figures_dialog.h"
#include "main/summary/ui/frm_matom.h"
#include "platform/child_programs.h"
#include "platform/desktop_shell.h"
#include "platform/file_dialogs.h"
#include "platform/instance_lock.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/input_box.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/row_tabs.h"
#include "platform/settings_store.h"
#include "tests/main/results/ui/trial_fixture.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/fai_chart_files.h"
#include "tests/support/layout_check.h"
#include "tests/support/program_folder.h"
#include "tests/support/sideways_grids.h"
#include "tools/samples/calc_inputs.h"
#include "tools/samples/sample_projects.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = QLV_SOURCE_DIR;
const char* const kSamples[] = {"block_wall", "caisson", "l_block", "coverage"};

// Overlaps the windows lay out on purpose, and what is left out, with the reasons.
qlv_test::LayoutOptions Options() {
  qlv_test::LayoutOptions o;
  o.overlaps = {
      {"head", "body", "the display grid's heading table stands on its data table's top border"},
      {"QFrame", "QTabBar", "the summary's section tabs stand on the case page, as on a tab page"},
      {"QFrame", "QWidget", "the summary's table stands on the case page"},
      {"pic_gm", "vsb_gm", "the scroll bars lie under the canvas and show beyond its ends"},
      {"pic_gm", "hsb_gm", "the scroll bars lie under the canvas and show beyond its ends"},
      {"vsb_gm", "hsb_gm", "the scroll bars lie under the canvas and show beyond its ends"},
  };
  // The page buttons stand 840 twips apart and are 855 wide: each covers its neighbour's edge.
  for (int k = 0; k < 7; ++k)
    o.overlaps.push_back({"opt_menu(" + std::to_string(k) + ")",
                          "opt_menu(" + std::to_string(k + 1) + ")",
                          "the page buttons overlap by one pixel as they are laid out"});
  o.covered = {
      {"vsb_gm", "", "the canvas's scroll bars lie under it and show beyond its ends"},
      {"hsb_gm", "", "the canvas's scroll bars lie under it and show beyond its ends"},
  };
  o.skip = {
      {"Drive1", "", "mount points are as long as the system makes them; the open list shows them"},
  };
  o.sideways = qlv_test::program_sideways();
  return o;
}

// Shows, checks and hides the window again, as a user's close leaves it before it goes (its boxes
// lose focus while it still stands).
void Check(QWidget& w, const std::string& where, bool keep_shown = false,
           const qlv_test::LayoutOptions& options = Options()) {
  w.show();
  QApplication::processEvents();
  qlv_test::expect_layout_ok(&w, options, where);
  if (!keep_shown)
    w.hide();
}

QAbstractButton* ButtonCaptioned(QWidget& w, const char* caption) {
  for (auto* b : w.findChildren<QAbstractButton*>())
    if (b->text() == QString::fromUtf8(caption) && b->isVisible())
      return b;
  return nullptr;
}

// Back to the first page of a dialog paged by its "前画面" and "次画面" buttons.
void ToFirstPage(QWidget& w) {
  for (int k = 0; k < 6; ++k) {
    QAbstractButton* back = ButtonCaptioned(w, "前画面");
    if (!back || !back->isEnabled())
      break;
    back->click();
    QApplication::processEvents();
  }
}

// Checks every page of a dialog paged by its "次画面" button, and every tab of its tab controls.
void CheckPages(QWidget& w, const std::string& where,
                const qlv_test::LayoutOptions& options = Options()) {
  w.show();
  QApplication::processEvents();
  ToFirstPage(w);
  for (int page = 0; page < 6; ++page) {
    const std::string here = where + " page " + std::to_string(page + 1);
    Check(w, here, true, options);
    // Tab bars of tab controls and bare ones alike, each tab clicked where the window draws it.
    for (auto* bar : w.findChildren<QTabBar*>()) {
      if (!bar->isVisible())
        continue;
      const int was = bar->currentIndex();
      for (int t = 0; t < bar->count(); ++t)
        if (bar->isTabEnabled(t) && t != was) {
          ASSERT_TRUE(qlv_test::click_at(bar, bar->tabRect(t).center())) << here;
          EXPECT_EQ(bar->currentIndex(), t)
              << here << ": tab " << plat::from_qstring(bar->tabText(t)) << " stays behind";
          Check(w, here + " tab " + plat::from_qstring(bar->tabText(t)), true, options);
        }
      if (bar->currentIndex() != was)
        qlv_test::click_at(bar, bar->tabRect(was).center());
    }
    // RowTabs has no meta-object of its own: findChildren would give every widget.
    for (QWidget* child : w.findChildren<QWidget*>()) {
      auto* tabs = dynamic_cast<plat::RowTabs*>(child);
      if (!tabs || !tabs->isVisible())
        continue;
      const int was = tabs->currentIndex();
      for (int t = 0; t < tabs->count(); ++t)
        if (tabs->isTabEnabled(t) && t != was) {
          QTest::mouseClick(tabs->tabButton(t), Qt::LeftButton);
          QApplication::processEvents();
          Check(w, here + " tab " + plat::from_qstring(tabs->tabText(t)), true, options);
        }
      tabs->setCurrentIndex(was);
    }
    QAbstractButton* next = ButtonCaptioned(w, "次画面");
    if (!next || !next->isEnabled())
      break;
    next->click();
    QApplication::processEvents();
  }
  w.hide();
}

std::string Messages(const qlv::MessageRecorder& msg) {
  std::string s;
  for (const auto& e : msg.entries)
    s += "<" + e.caption + "> " + e.text + "\n";
  return s;
}

// The lines of a label as it draws them (its own line breaks, then its word wrap within its
// width), each without its leading and trailing blanks.
QStringList ShownLines(const QLabel& l) {
  QStringList out;
  for (const QString& part : l.text().split(QLatin1Char('\n'))) {
    if (!l.wordWrap()) {
      out << part.trimmed();
      continue;
    }
    QTextLayout layout(part, l.font());
    QTextOption opt;
    opt.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(opt);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(l.contentsRect().width());
      const QString t = part.mid(line.textStart(), line.textLength()).trimmed();
      if (!t.isEmpty())
        out << t;
    }
    layout.endLayout();
  }
  return out;
}

// The widest number text of `digits` integer digits shaped like shown (its decimals), every
// digit an 8, with a minus sign when asked. Empty when shown is no number.
QString WideNumber(const QString& shown, int digits, bool minus) {
  const QString t = shown.trimmed();
  static const QRegularExpression number(QStringLiteral("^-?([0-9]*)(\\.([0-9]+))?$"));
  const auto m = number.match(t);
  if (t.isEmpty() || !m.hasMatch() || (m.captured(1).isEmpty() && m.captured(3).isEmpty()))
    return {};
  QString out = minus ? QStringLiteral("-") : QString();
  out += QString(digits, QLatin1Char('8'));
  if (!m.captured(3).isEmpty())
    out += QLatin1Char('.') + QString(m.captured(3).size(), QLatin1Char('8'));
  return out;
}

// The texts a user may try in a number box, widest first: five integer digits (a value as large
// as any the wall's quantities reach) down to one, each with a minus sign and without. What the
// box lets through as it is typed (its length and byte limits) and what it keeps when it is left
// decide which of them stands.
QStringList WideAttempts(const QString& shown) {
  QStringList out;
  for (int digits = 5; digits >= 1; --digits)
    for (bool minus : {true, false})
      if (QString t = WideNumber(shown, digits, minus); !t.isEmpty())
        out << t;
  return out;
}

// Types text into the box key by key, as a user replaces its value, and leaves it.
void TypeKeys(QLineEdit* box, const QString& text) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(box, &in);
  QApplication::processEvents();
  box->selectAll();
  for (QChar c : text) {
    // Qt's test keys know ASCII only: a wide letter goes as the text of a key press.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box, &out);
  QApplication::processEvents();
}

// Each number box and grid cell of the window filled with the widest value it admits, typed as a
// user types it; a value refused (a message, or the box going back) is taken out again and the
// next narrower one tried. Returns how many were taken.
int FillWidest(QWidget& w, qlv::MessageRecorder& msg) {
  int taken = 0;
  // The box and grid classes have no meta-object of their own: findChildren would give every
  // line edit and table.
  for (auto* line : w.findChildren<QLineEdit*>()) {
    auto* box = dynamic_cast<plat::TextBox*>(line);
    if (!box || !box->isVisible() || !box->isEnabled() || box->isReadOnly())
      continue;
    const QString was = box->text();
    for (const QString& t : WideAttempts(was)) {
      msg.entries.clear();
      TypeKeys(box, t);
      if (msg.entries.empty() && box->text() != was && !box->text().isEmpty()) {
        ++taken;
        break;
      }
      qlv_test::TypeInto(box, was.toUtf8().constData());
    }
    msg.entries.clear();
  }
  for (auto* table : w.findChildren<QTableWidget*>()) {
    auto* grid = dynamic_cast<plat::EditGrid*>(table);
    if (!grid || !grid->isVisible() || !grid->isEnabled())
      continue;
    for (int c = grid->HeaderCols(); c < grid->ColCount(); ++c)
      for (int r = grid->HeaderRows(); r < grid->RowCount(); ++r) {
        const QString was = QString::fromStdString(grid->CellText(r, c));
        const QStringList tries = WideAttempts(was);
        if (tries.isEmpty())
          continue;
        bool done = false;
        for (const QString& t : tries) {
          msg.entries.clear();
          const QModelIndex idx = grid->model()->index(r, c);
          grid->setCurrentIndex(idx);
          static_cast<QAbstractItemView*>(grid)->edit(idx);
          QApplication::processEvents();
          QLineEdit* editor = nullptr;
          for (auto* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
              editor = e;
          if (!editor)
            break;
          editor->selectAll();
          QTest::keyClicks(editor, t);
          QTest::keyClick(editor, Qt::Key_Return);
          QApplication::processEvents();
          const QString now = QString::fromStdString(grid->CellText(r, c));
          if (msg.entries.empty() && now != was && !now.isEmpty()) {
            ++taken;
            done = true;
            break;
          }
        }
        msg.entries.clear();
        if (done)
          break; // one row of each column: its cells share one format
      }
  }
  return taken;
}

// One sample; the result windows read what the engine wrote for it.
class SampleWindows : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    qlv_test::qt_app();
    prj_ = std::make_unique<qlv::Project>();
    ASSERT_TRUE(qlv::samples::BuildSample(*qlv::samples::FindSample(GetParam()),
                                          kSource / "examples", *prj_, msg_));
    prj_->WorkDir = dir_.path().string();
    // Side files (the floating check's settings) go beside a data file in the test's folder.
    prj_->SidePath = (dir_.path() / "side").string();
    msg_.entries.clear();
  }
  std::string Where(const char* window) const { return std::string(GetParam()) + ": " + window; }

  // Runs the engine on the sample in a copy of the program folder, as the main window starts it,
  // and keeps every file it wrote there in the test's folder, with the chart files.
  void RunEngine() {
    qlv_test::ProgramFolder program;
    qlv_test::TempDir data;
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv::samples::PrepareSampleRun(*qlv::samples::FindSample(GetParam()),
                                               kSource / "examples", program.path(), data.path(),
                                               msg))
        << Messages(msg);
    unsetenv("QLV_ENGINE_ANSWER"); // a question stops the run
    const qlv_test::RunResult r = qlv_test::run_program(program.path(), "QLVCAL");
    ASSERT_EQ(r.exit_code, 0) << Where("engine") << r.err;
    const fs::path shipped(QLV_BIN_DIR);
    for (const auto& e : fs::directory_iterator(program.path()))
      if (e.is_regular_file() && !fs::exists(shipped / e.path().filename()))
        fs::copy_file(e.path(), dir_.path() / e.path().filename(),
                      fs::copy_options::overwrite_existing);
    qlv_test::write_fai_charts(dir_.path());
  }

  // A window opened with its data shows no message; any message (a file refused as damaged, a
  // missing file) fails, naming the window.
  void ExpectOpened(const std::string& where) {
    EXPECT_TRUE(msg_.entries.empty()) << where << " did not open with its data:\n"
                                      << Messages(msg_);
    msg_.entries.clear();
  }

  qlv_test::TempDir dir_;
  std::unique_ptr<qlv::Project> prj_;
  qlv::MessageRecorder msg_;
};

int BlockTypeOfKind(int kind) {
  switch (kind) {
  case qlv::kKindLbk:
    return 4;
  case qlv::kKindSho:
    return 5;
  case qlv::kKindShb:
    return 6;
  default:
    return kind;
  }
}

// The dialog of each block of the project; with `widest`, each page is checked again with every
// box and cell filled with the widest value it admits.
void CheckBlockDialogs(qlv::Project& prj, qlv::MessageRecorder& msg, const std::string& where0,
                       bool widest) {
  for (int slot = 0; slot < qlv::kBlkMax; ++slot) {
    const int kind = prj.BlkDat[slot].Kind;
    if (kind == qlv::kKindEmpty)
      continue;
    const qlv::BlockDialogArgs args{slot, false, BlockTypeOfKind(kind)};
    const std::string where =
        where0 + "block " + std::to_string(slot) + " kind " + std::to_string(kind);
    std::unique_ptr<QDialog> d;
    switch (kind) {
    case qlv::kKindPolygon:
      d = std::make_unique<qlv::FrmBlkNin>(prj, msg, args);
      break;
    case qlv::kKindRect:
    case qlv::kKindSho:
      d = std::make_unique<qlv::FrmBlkKuk>(prj, msg, args);
      break;
    case qlv::kKindCaisson:
    case qlv::kKindCellular:
      d = std::make_unique<qlv::FrmBlkKsn>(prj, msg, args);
      break;
    case qlv::kKindLbk:
      d = std::make_unique<qlv::FrmBlkLbk>(prj, msg, args);
      break;
    case qlv::kKindShb:
      d = std::make_unique<qlv::FrmBlkSho>(prj, msg, args, [] { return std::string(); });
      break;
    default:
      continue;
    }
    CheckPages(*d, where);
    if (kind == qlv::kKindCaisson || kind == qlv::kKindCellular) {
      auto* ksn = static_cast<qlv::FrmBlkKsn*>(d.get());
      qlv::Arr<qlv::KsnSlitRec, 5> slits = prj.BlkDat[slot].KsnSlit;
      qlv::FrmBlkKsnSL slit(slits, ksn);
      Check(slit, where + " slits");
      if (widest) {
        // Eight chambers each way, each with its own fill thickness, as a user picks them.
        ksn->show();
        ToFirstPage(*ksn);
        for (int i : {1, 2}) {
          QComboBox* count = ksn->Cbo(i);
          EXPECT_TRUE(count->isVisible()) << where << " chamber count " << i;
          count->setFocus();
          QTest::keyClick(count, Qt::Key_End);
          QApplication::processEvents();
          EXPECT_EQ(count->currentIndex(), qlv::kCellMax - 1) << where << " chamber count " << i;
        }
        ksn->hide();
        CheckPages(*d, where + " eight chambers");
        ksn->show();
        ToFirstPage(*ksn);
        for (int page = 0; page < 6; ++page) {
          if (QRadioButton* each = ksn->Option1(1); each && each->isVisible()) {
            QTest::mouseClick(each, Qt::LeftButton, Qt::NoModifier, QPoint(6, each->height() / 2));
            QApplication::processEvents();
          }
          QAbstractButton* next = ButtonCaptioned(*ksn, "次画面");
          if (!next || !next->isEnabled())
            break;
          next->click();
          QApplication::processEvents();
        }
        ksn->hide();
        CheckPages(*d, where + " eight chambers, fill thickness per chamber");
      }
    }
    if (widest) {
      d->show();
      ToFirstPage(*d);
      int taken = 0;
      for (int page = 0; page < 6; ++page) {
        taken += FillWidest(*d, msg);
        QAbstractButton* next = ButtonCaptioned(*d, "次画面");
        if (!next || !next->isEnabled())
          break;
        next->click();
        QApplication::processEvents();
      }
      d->hide();
      EXPECT_GT(taken, 0) << where << ": no box or cell took a wider value";
      CheckPages(*d, where + " widest values");
    }
    msg.entries.clear();
    const std::string name = where0 + "_block" + std::to_string(slot);
    EXPECT_TRUE(d->grab().save(QString(QLV_TEST_OUTPUT) + "/layout_" +
                               QString::fromStdString(name).remove(':').replace(' ', '_') +
                               ".png"));
  }
}

TEST_P(SampleWindows, BlockDialogsOfEachBlock) {
  CheckBlockDialogs(*prj_, msg_, Where(""), false);
  // Every marker file present, as the start-up reads them: the caisson dialog's slit, top-band
  // and zero-dimension inputs.
  prj_->KsnSlitOn = -1;
  prj_->KsnHachiOn = -1;
  prj_->KsnZrOn = 1;
  CheckBlockDialogs(*prj_, msg_, Where("every marker file: "), true);
  qlv::FrmBlkShoSel picker(*prj_, msg_);
  Check(picker, Where("catalogue picker"), true);
  // A shape chosen as a user clicks it: its dimensions show.
  QTreeWidget* shapes = picker.List();
  ASSERT_GT(shapes->topLevelItemCount(), 0) << Where("catalogue picker") << ": lists no shapes";
  QTest::mouseClick(shapes->viewport(), Qt::LeftButton, Qt::NoModifier,
                    shapes->visualItemRect(shapes->topLevelItem(0)).center());
  QApplication::processEvents();
  Check(picker, Where("catalogue picker, a shape chosen"));
  qlv::FrmMovXY mov(*prj_);
  Check(mov, Where("move"));
  qlv::FrmMovRot rot(*prj_);
  Check(rot, Where("move and rotate"), true);
  // Its note breaks at its runs of blanks and nowhere else.
  QLabel* note = nullptr;
  for (auto* l : rot.findChildren<QLabel*>())
    if (l->text().startsWith(QString::fromUtf8("※任意・矩形ブロックが対象。")))
      note = l;
  ASSERT_NE(note, nullptr) << Where("move and rotate") << ": no note";
  EXPECT_EQ(ShownLines(*note).join(" / ").toStdString(),
            "※任意・矩形ブロックが対象。 / 矩形ブロックは任意ブロック / に変換します。")
      << Where("move and rotate") << ": the note breaks elsewhere than at its runs of blanks";
  rot.hide();
}

TEST_P(SampleWindows, CheckWindows) {
  fs::create_directories(QLV_TEST_OUTPUT);
  const std::string tag = GetParam();
  ASSERT_NO_FATAL_FAILURE(RunEngine());
  {
    qlv::FrmSuberi w(*prj_, qlv::SectionDataExtent(*prj_).Ymin, msg_);
    ExpectOpened(Where("straight slip"));
    EXPECT_GT(w.DYLGrd()->DataRowCount(), 0) << Where("straight slip") << ": the grid has no rows";
    Check(w, Where("straight slip"), true);
    w.Command2()->click(); // 計  算
    QApplication::processEvents();
    msg_.entries.clear(); // the calculation's notes are not faults of the window
    Check(w, Where("straight slip after 計算"));
    w.grab().save(
        QString::fromStdString(std::string(QLV_TEST_OUTPUT) + "/layout_slip_" + tag + ".png"));
  }
  {
    qlv::FrmMatom w(*prj_, msg_);
    ExpectOpened(Where("summary"));
    EXPECT_NE(w.Data().MtmLoadOk, 0) << Where("summary") << ": the results were not loaded";
    CheckPages(w, Where("summary"));
    w.grab().save(
        QString::fromStdString(std::string(QLV_TEST_OUTPUT) + "/layout_summary_" + tag + ".png"));
    qlv::FrmFiguresDialog figures;
    Check(figures, Where("summary figures"));
  }
  {
    auto r = qlv::ReadResDat(dir_.path());
    ASSERT_TRUE(r.Ok()) << Where("results") << ": " << r.Problem;
    qlv::frmDispResult w(r.Data, prj_->KntNameSw, nullptr);
    CheckPages(w, Where("results"));
  }
  {
    qlv::HarbourCheck chk(dir_.path(), *prj_, msg_);
    EXPECT_TRUE(chk.Open()) << Where("harbour eccentric load") << " could not open:\n"
                            << Messages(msg_);
    ExpectOpened(Where("harbour eccentric load"));
    qlv::frmHarbors w(chk, *prj_, nullptr);
    Check(w, Where("harbour eccentric load"));
    // Its three notes are set in a Mincho face.
    int notes = 0;
    for (auto* l : w.findChildren<QLabel*>()) {
      const QString t = l->text();
      if (!t.startsWith(QString::fromUtf8("部分係数法による検討の場合")) &&
          !t.startsWith(QString::fromUtf8("水平力H、載荷重q")) &&
          !t.startsWith(QString::fromUtf8("載荷重、マウンド形状")))
        continue;
      ++notes;
      EXPECT_TRUE(QFontInfo(l->font()).family().contains("Mincho"))
          << Where("harbour eccentric load") << ": note \"" << t.left(12).toStdString()
          << "…\" is drawn in " << QFontInfo(l->font()).family().toStdString()
          << (l->font().bold() ? " bold" : "") << ", not in a Mincho face";
    }
    EXPECT_EQ(notes, 3) << Where("harbour eccentric load") << ": its notes were not found";
  }
  {
    qlv::EccLoadState st;
    qlv::FishingPortCheck chk(dir_.path(), *prj_, st, msg_);
    EXPECT_TRUE(chk.Open()) << Where("fishing-port eccentric load") << " could not open:\n"
                            << Messages(msg_);
    ExpectOpened(Where("fishing-port eccentric load"));
    qlv::frmFishingPort w(chk, st);
    ExpectOpened(Where("fishing-port eccentric load"));
    Check(w, Where("fishing-port eccentric load"));
    const qlv::CaseNames names = qlv::BuildCaseNames(false, "");
    for (bool two : {false, true}) {
      qlv::frmGraph g(two, st, names);
      Check(g, Where(two ? "charts (two)" : "chart"));
    }
  }
  bool caisson = false;
  for (const auto& b : prj_->BlkDat)
    caisson = caisson || b.Kind == qlv::kKindCaisson;
  if (caisson) {
    qlv::FuModule mod;
    qlv::FuCalculations calc(*prj_, mod, msg_);
    qlv::FrmFU w(*prj_, calc, msg_);
    Check(w, Where("floating"));
    w.CalcButton()->click();
    Check(w, Where("floating after 計算"));
  }
  {
    qlv::Custom1 w(dir_.path(), msg_, nullptr);
    Check(w, Where("drawing report"));
  }
  {
    qlv::FrmTrialKh w(*prj_, dir_.path(), msg_, nullptr);
    Check(w, Where("seismic trial range"));
  }
}

// The main window on the sample, on each of its canvas pages (wall, study points, dimension lines)
// as the data-input menu opens them.
TEST_P(SampleWindows, MainWindowCanvasPages) {
  qlv_test::TempDir program, data;
  plat::MemorySettings settings;
  plat::FakeChildPrograms children;
  plat::RecordingShell shell;
  plat::FakeInstanceLock lock;
  plat::FakeFileDialogs dialogs;
  const qlv::samples::Sample& sample = *qlv::samples::FindSample(GetParam());
  for (const auto& e : fs::directory_iterator(kSource / "examples" / GetParam()))
    fs::copy_file(e.path(), data.path() / e.path().filename());
  qlv::MainShell sh(program.path(), qlv::ShellPorts{settings, children, shell, msg_, dialogs});
  ASSERT_EQ(sh.Main(lock), qlv::StartDecision::ShowWindow);
  qlv::Form1 w(sh);
  w.Load();
  w.show();
  QApplication::processEvents();
  dialogs.answers = {(data.path() / (std::string(sample.title) + ".TJ2")).string()};
  w.Item("open")->trigger();
  QApplication::processEvents();
  for (int page : {4, 5, 6}) {
    const std::string item = "inp_menu(" + std::to_string(page) + ")";
    QAction* a = w.Item(item.c_str());
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
    QApplication::processEvents();
    CheckPages(w, Where("main window ") + item);
  }
  w.grab().save(
      QString::fromStdString(std::string(QLV_TEST_OUTPUT) + "/layout_main_" + GetParam() + ".png"));
}

// Clicks the option button of that name where a user clicks it; empty when it is on after the
// click, else why not.
std::string ClickOption(QWidget& w, const QString& name) {
  auto* b = w.findChild<QRadioButton*>(name);
  if (!b)
    return name.toStdString() + ": no such option";
  qlv_test::reveal(b);
  if (!b->isVisible())
    return name.toStdString() + ": hidden";
  if (!b->isEnabled())
    return name.toStdString() + ": disabled";
  QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
  QApplication::processEvents();
  return b->isChecked() ? std::string() : name.toStdString() + ": stays off after the click";
}

// The input pages of the main window with every marker file of the program folder present, in
// states the samples do not reach, each checked as a user leaves it: the per-case surcharge
// table, both wave-pressure formulas, each ground type of section A, and every box and grid
// cell with the widest value it admits.
TEST_P(SampleWindows, InputPagesInEveryState) {
  qlv_test::TempDir program, data;
  for (const char* marker : {"IMBRSLIT.DAT", "KSNHACHI.DAT", "KNTLVROT.DAT", "KH_TRIAL.DAT",
                             "SETEKIDO.DAT", "SETKSNZR.DAT"})
    qlv_test::write_text(program.path() / marker, "\r\n");
  plat::MemorySettings settings;
  plat::FakeChildPrograms children;
  plat::RecordingShell shell;
  plat::FakeInstanceLock lock;
  plat::FakeFileDialogs dialogs;
  const qlv::samples::Sample& sample = *qlv::samples::FindSample(GetParam());
  for (const auto& e : fs::directory_iterator(kSource / "examples" / GetParam()))
    fs::copy_file(e.path(), data.path() / e.path().filename());
  qlv::MainShell sh(program.path(), qlv::ShellPorts{settings, children, shell, msg_, dialogs});
  ASSERT_EQ(sh.Main(lock), qlv::StartDecision::ShowWindow);
  qlv::Form1 w(sh);
  w.Load();
  ASSERT_EQ(sh.prj().KntLvRotOn, -1) << "the marker files were not read";
  w.show();
  QApplication::processEvents();
  dialogs.answers = {(data.path() / (std::string(sample.title) + ".TJ2")).string()};
  w.Item("open")->trigger();
  QApplication::processEvents();
  msg_.entries.clear();
  auto open_page = [&](int k) {
    auto* b = w.findChild<QAbstractButton*>(QString("opt_menu(%1)").arg(k));
    if (!b || !b->isEnabled())
      return false;
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
    return true;
  };
  const std::string where = Where("every marker file: main window page ");
  // Each page and tab checked; the window stays up (the check of its pages hides it).
  auto check = [&](const std::string& here) {
    CheckPages(w, here);
    w.show();
    QApplication::processEvents();
  };
  // The embankment page opens only with the embankment ground shape, chosen as a user clicks it;
  // so every page is reached.
  ASSERT_TRUE(open_page(0));
  EXPECT_EQ(ClickOption(w, "opt_gm2(1)"), "") << Where("ground shape 盛土形状");
  int pages = 0;
  for (int page = 0; page < 8; ++page)
    if (open_page(page)) {
      ++pages;
      check(where + std::to_string(page));
    }
  EXPECT_GE(pages, 7) << "pages that open"; // the wave page opens with a receding-wave case
  ASSERT_TRUE(open_page(7)) << Where("embankment page");

  ASSERT_TRUE(open_page(0));
  {
    // The name of the arbitrary tide as long as the box lets a user type it, in wide letters.
    auto* name = w.findChild<QLineEdit*>("txt_gm1(17)");
    ASSERT_NE(name, nullptr) << Where("任意名称 box");
    qlv_test::reveal(name);
    TypeKeys(name, QString::fromUtf8("ＷＷＷＷＷＷＷＷＷＷ"));
    msg_.entries.clear();
    EXPECT_FALSE(name->text().isEmpty()) << Where("任意名称 box") << ": took nothing";
    qlv_test::expect_layout_ok(&w, Options(), where + "0, 任意名称 filled");
  }
  EXPECT_EQ(ClickOption(w, "opt_gm2(9)"), "") << Where("surcharge table per case");
  check(where + "0, surcharge per case");

  // The wave page is open only with a receding-wave case.
  if (open_page(3))
    for (int formula : {0, 1}) {
      EXPECT_EQ(ClickOption(w, QString("opt_gm10(%1)").arg(formula)), "") << Where("wave formula");
      check(where + "3, wave formula " + std::to_string(formula));
    }

  ASSERT_TRUE(open_page(1));
  auto* tabs = w.findChild<QTabWidget*>("tab_gm(1)");
  ASSERT_NE(tabs, nullptr);
  for (int type = 1; type <= 6; ++type) {
    qlv_test::click_tab(tabs, 0);
    ASSERT_EQ(ClickOption(w, "opt_gm3(0)"), "") << Where("ground page, section A");
    EXPECT_EQ(ClickOption(w, QString("opt_gm3(%1)").arg(type + 4)), "")
        << Where("ground page, type ") << type;
    msg_.entries.clear();
    qlv_test::click_tab(tabs, 1);
    const std::string here = where + "1 section A, ground type " + std::to_string(type);
    qlv_test::expect_layout_ok(&w, Options(), here);
    w.grab().save(QString::fromStdString(std::string(QLV_TEST_OUTPUT) + "/layout_ground_" +
                                         GetParam() + "_type" + std::to_string(type) + ".png"));
  }

  for (int page = 0; page < 8; ++page) {
    if (!open_page(page))
      continue;
    auto* t = w.findChild<QTabWidget*>(QString("tab_gm(%1)").arg(page));
    const int n = t && t->isVisible() ? t->count() : 1;
    for (int k = 0; k < n; ++k) {
      if (t && t->isVisible()) {
        if (!t->isTabEnabled(k))
          continue;
        qlv_test::click_tab(t, k);
      }
      FillWidest(w, msg_);
      qlv_test::expect_layout_ok(&w, Options(),
                                 where + std::to_string(page) + " tab " + std::to_string(k) +
                                     ", widest values");
    }
  }
  {
    qlv::FrmInpPp d(sh.prj(), msg_, &w);
    d.show();
    QApplication::processEvents();
    for (int k = 0; k < d.Tabs()->count(); ++k) {
      qlv_test::click_tab(d.Tabs(), k);
      FillWidest(d, msg_);
      qlv_test::expect_layout_ok(&d, Options(),
                                 Where("受働抵抗, widest values, tab ") + std::to_string(k));
    }
    d.reject();
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleWindows, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param); });

TEST(WindowLayout, TrialResultsAboutAndSplash) {
  qlv_test::qt_app();
  const auto r = qlv::ParseTrialTable(qlv_test::three_level_trial_table());
  ASSERT_TRUE(r.Ok()) << r.Problem;
  qlv::FrmTrial w(r.Data, 0, nullptr);
  Check(w, "trial results");

  plat::RecordingShell shell;
  qlv::frmAbout about(
      "2.1", "https://example.test/page", shell, [] { return std::tm{}; }, nullptr);
  Check(about, "about");
  qlv::frmSplash splash("2.1");
  Check(splash, "splash");
}

} // namespace
