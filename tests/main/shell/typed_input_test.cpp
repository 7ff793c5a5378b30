// What is typed is what is computed, in every page and dialog of the main program: numbers typed
// with the input method left in full-width mode, names typed past the fields of the files, and
// switches typed outside their codes. The boxes and grid columns are found in the windows
// themselves, so that one added later is covered too; what a box or cell must keep comes from
// what was typed (its ASCII form) and from the file layouts, never from the program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "layouts/knt_layout.h"
#include "main/blocks/ui/block_dialogs.h"
#include "main/blocks/ui/shb_dialogs.h"
#include "main/caisson/ui/frm_blk_ksn.h"
#include "main/conditions/ui/conditions_dialogs.h"
#include "main/eccload/ecc_load_state.h"
#include "main/eccload/fishing_port.h"
#include "main/eccload/harbour.h"
#include "main/eccload/ui/fishing_port_dialog.h"
#include "main/eccload/ui/harbour_dialog.h"
#include "main/floating/fu_calc.h"
#include "main/floating/ui/frm_fu.h"
#include "main/ground/fai_dialog.h"
#include "main/ground/ui/fai_dialog.h"
#include "main/project/save_project.h"
#include "main/section/view_state.h"
#include "main/shell/ui/trial_kh_dialog.h"
#include "main/slip/ui/frm_suberi.h"
#include "main/summary/ui/frm_matom.h"
#include "platform/cp932.h"
#include "platform/input_numbers.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/input_box.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/row_tabs.h"
#include "tests/main/conditions/ui/sample_window.h"
#include "tests/main/shell/grid_typing.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/blk_record_length.h"
#include "tests/support/fai_chart_files.h"
#include "tests/support/layout_places.h"
#include "tests/support/program_folder.h"
#include "tests/support/report_reader.h"
#include "tools/samples/calc_inputs.h"
#include "tools/samples/sample_projects.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExamples = QLV_EXAMPLES_DIR;
const char* const kSamples[] = {"block_wall", "caisson", "l_block", "coverage"};

// The keys of a number with the input method in full-width mode, and in half-width mode.
const QString kWide = QString::fromUtf8("－１２．５");
const QString kHalf = QStringLiteral("-12.5");
// A name with full-width digits, which a name keeps; and one that begins with them, as a number
// would.
const QString kWideName = QString::fromUtf8("第１２層");
const QString kWideNames[] = {kWideName, QString::fromUtf8("１号ブロック")};

// Texts whose stored value is not the text: a decimal comma, an inner blank, trailing letters.
const char* const kMeant[] = {"1,5", "1 2", "7m"};

// Once left, a number box or cell shows the value its store reads: a text that reads whole as
// a number, the value the leading-number rule reads of what was typed (of the part of it the
// field's width takes, when the field is narrower).
void ExpectShowsMeant(const std::string& shown, const std::string& typed, const std::string& here) {
  bool meant = false;
  for (size_t n = 1; n <= typed.size() && !meant; ++n)
    meant = plat::leading_number(shown) == plat::leading_number(typed.substr(0, n));
  EXPECT_TRUE(plat::reads_as_number(shown) && meant)
      << here << ": \"" << typed << "\" leaves \"" << shown << "\"";
}

bool Ascii(const std::string& s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The boxes and grid columns of a window that take a name (the file layouts' text fields);
// every other box and editable column that is not a list takes a number.
struct Names {
  std::set<const QLineEdit*> boxes;
  std::set<std::pair<const QTableWidget*, int>> columns;
};

// The grid behind a table widget; the grid declares no meta-object of its own.
plat::EditGrid* AsGrid(QTableWidget* t) {
  return dynamic_cast<plat::EditGrid*>(t);
}

// A click on a check box or option button where a user clicks it: on its mark.
void ClickMark(QAbstractButton* b) {
  qlv_test::reveal(b);
  QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
  QApplication::processEvents();
}

// Turns the option button or check box of that name on with a click, when it is off.
void TurnOn(QWidget& w, const QString& name) {
  auto* b = w.findChild<QAbstractButton*>(name);
  ASSERT_NE(b, nullptr) << name.toStdString();
  if (!b->isChecked())
    ClickMark(b);
  EXPECT_TRUE(b->isChecked()) << name.toStdString();
}

// The main window made the active one, with every load case ticked on page 0 as a user ticks
// them, so that every other-force table and the wave page take input.
void TickEveryCase(qlv_test::SampleWindow& s) {
  ASSERT_TRUE(qlv_test::Activate(s.window()));
  ASSERT_NE(s.open_page(0), nullptr);
  for (int i = 0; i < 9; ++i)
    TurnOn(s.window(), QString("Chk_KntPtn(%1)").arg(i));
}

// Types text into a cell as a user does: a click on it, the keys, Return.
std::string TypeIntoCell(plat::EditGrid* g, int row, int col, const QString& text) {
  qlv_test::ClickCell(g, row, col);
  qlv_test::TypeKeys(text + "\n");
  QApplication::processEvents(); // a refusal is said once the editor has closed
  return g->CellText(row, col);
}

// The line edits a user types into: shown, enabled, not read-only; the editors a grid opens
// for one cell are the grid's, not boxes.
std::vector<QLineEdit*> ShownBoxes(QWidget& window) {
  std::vector<QLineEdit*> out;
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
    if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() ||
        box->focusPolicy() == Qt::NoFocus)
      continue;
    bool in_grid = false;
    for (QWidget* p = box->parentWidget(); p && !in_grid; p = p->parentWidget())
      in_grid = qobject_cast<QTableWidget*>(p) != nullptr;
    if (!in_grid)
      out.push_back(box);
  }
  return out;
}

// The sweep of one window in the state it shows: every box and editable grid column not yet
// typed into. A number typed in full-width characters must leave the box or cell as the same
// keys in half-width mode leave it, in ASCII; a name keeps its full-width digits.
class Sweep {
public:
  Sweep(QWidget& window, Names names, std::string where)
      : w_(window), names_(std::move(names)), where_(std::move(where)) {}

  void Shown(const std::string& state) {
    for (QLineEdit* box : ShownBoxes(w_)) {
      if (!done_.insert(box).second)
        continue;
      const std::string here = where_ + " " + state + " box " + box->objectName().toStdString() +
                               " #" + std::to_string(++boxes_);
      if (names_.boxes.count(box)) {
        for (const QString& name : kWideNames)
          EXPECT_EQ(plat::from_qstring(qlv_test::TypeIntoBox(box, name)), plat::from_qstring(name))
              << here << ": a name loses its full-width digits";
        continue;
      }
      const std::string wide = plat::from_qstring(qlv_test::TypeIntoBox(box, kWide));
      const std::string half = plat::from_qstring(qlv_test::TypeIntoBox(box, kHalf));
      EXPECT_TRUE(Ascii(wide)) << here << " keeps \"" << wide << "\"";
      EXPECT_EQ(wide, half) << here << ": full-width keys leave another text";
      for (const char* typed : kMeant)
        ExpectShowsMeant(plat::from_qstring(qlv_test::TypeIntoBox(box, typed)), typed, here);
    }
    for (QTableWidget* table : w_.findChildren<QTableWidget*>()) {
      plat::EditGrid* g = AsGrid(table);
      if (!g || !g->isVisible() || !g->isEnabled())
        continue;
      for (int col = g->HeaderCols(); col < g->ColCount(); ++col) {
        if (g->Cells().IsListCell(col) || !g->Cells().ColVisible(col) ||
            !done_cols_.insert({g, col}).second)
          continue;
        const int row = qlv_test::FirstEditableRow(g, col);
        if (row >= g->RowCount())
          continue;
        const std::string here = where_ + " " + state + " grid " + g->objectName().toStdString() +
                                 " column " + std::to_string(col);
        ++columns_;
        if (names_.columns.count({g, col})) {
          for (const QString& name : kWideNames)
            EXPECT_EQ(TypeIntoCell(g, row, col, name), plat::from_qstring(name))
                << here << ": a name loses its full-width digits";
          continue;
        }
        const std::string wide = TypeIntoCell(g, row, col, kWide);
        const std::string half = TypeIntoCell(g, row, col, kHalf);
        EXPECT_TRUE(Ascii(wide)) << here << " keeps \"" << wide << "\"";
        EXPECT_EQ(wide, half) << here << ": full-width keys leave another text";
        // A code column refuses what is none of its codes: its own walk.
        if (g->Cells().IsCodeCol(col))
          continue;
        for (const char* typed : kMeant)
          ExpectShowsMeant(TypeIntoCell(g, row, col, typed), typed, here);
      }
    }
  }

  // Every tab of every tab control now shown, each clicked as a user does, and the tabs they
  // reveal in turn.
  void Tabs(const std::string& state, int depth = 0) {
    Shown(state);
    Options(state);
    if (depth > 3)
      return;
    qlv_test::ClickEveryTab(
        w_, bars_, [&](const std::string& tab) { Tabs(state + " tab " + tab, depth + 1); });
  }

  // Each option button now shown and not on, clicked in turn: the boxes an option enables are
  // typed into while it is on.
  void Options(const std::string& state) {
    std::vector<QPointer<QRadioButton>> options;
    for (QRadioButton* b : w_.findChildren<QRadioButton*>())
      options.emplace_back(b);
    for (const QPointer<QRadioButton>& b : options) {
      if (!b || !b->isVisible() || !b->isEnabled() || b->isChecked())
        continue;
      QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
      QApplication::processEvents();
      Shown(state + " option " + plat::from_qstring(b ? b->objectName() : QString()));
    }
  }

  // The pages of a dialog paged by "次画面", with their tabs.
  void Pages() {
    qlv_test::EachPage(w_, [&](int page) {
      bars_.clear();
      Tabs("page " + std::to_string(page + 1));
    });
  }

  int Typed() const { return boxes_ + columns_; }
  // The boxes of the window that were never typed into.
  std::vector<std::string> Missed() const {
    std::vector<std::string> out;
    for (const QLineEdit* b : w_.findChildren<QLineEdit*>())
      if (!done_.count(b) && !b->isReadOnly())
        out.push_back(b->objectName().toStdString());
    return out;
  }

private:
  QWidget& w_;
  Names names_;
  std::string where_;
  std::set<const QObject*> done_;
  std::set<std::pair<const QTableWidget*, int>> done_cols_;
  std::set<const QWidget*> bars_;
  int boxes_ = 0;
  int columns_ = 0;
};

// Sweeps a dialog shown and made the active window, page by page and tab by tab.
int SweepDialog(QDialog& d, const Names& names, const std::string& where) {
  EXPECT_TRUE(qlv_test::Activate(d)) << where;
  Sweep s(d, names, where);
  s.Pages();
  d.hide();
  EXPECT_GT(s.Typed(), 0) << where << ": nothing was typed into";
  return s.Typed();
}

// The main window of a sample, every page and tab, with every load case ticked (so that every
// other-force table and the wave page take input) and the embankment page opened; and each
// ground type of section A under the fishing-port standard, whose mound and excavation inputs
// show too. Returns the boxes never typed into.
std::vector<std::string> SweepMainWindow(const char* id) {
  // Every marker file present, so that every optional box shows.
  qlv_test::SampleWindow s(id, {"IMBRSLIT.DAT", "KSNHACHI.DAT", "KNTLVROT.DAT", "KH_TRIAL.DAT",
                                "SETEKIDO.DAT", "SETKSNZR.DAT"});
  qlv::Form1& w = s.window();
  TickEveryCase(s);
  TurnOn(w, "opt_gm2(1)");
  s.msg().entries.clear();

  Names names;
  for (const char* box : {"txt_gm1(0)", "txt_gm1(17)"}) // job name, arbitrary tide's name
    names.boxes.insert(w.findChild<QLineEdit*>(box));
  for (int i = 0; i < 9; ++i) // the other forces' names
    names.columns.insert({w.findChild<QTableWidget*>(QString("Dflg_gm9(%1)").arg(i)), 1});
  Sweep sweep(w, names, id);
  for (int page = 0; page < 8; ++page)
    if (s.open_page(page))
      sweep.Tabs("page " + std::to_string(page));
  EXPECT_NE(s.open_page(0), nullptr) << id;
  TurnOn(w, "opt_gm1(1)");
  QTabWidget* ground = s.open_page(1);
  EXPECT_NE(ground, nullptr) << id;
  for (int type = 1; ground && type <= 6; ++type) {
    qlv_test::click_tab(ground, 0);
    TurnOn(w, "opt_gm3(0)");
    TurnOn(w, QString("opt_gm3(%1)").arg(type + 4));
    qlv_test::click_tab(ground, 1);
    sweep.Shown("ground type " + std::to_string(type));
    sweep.Options("ground type " + std::to_string(type));
  }
  return sweep.Missed();
}

// Every box of the main window is reached in some sample, but the digits box of the residual
// water level, which is never shown.
TEST(EveryPage, FullWidthNumbersLeaveEveryBoxAndCellAsTheirAsciiKeysDo) {
  qlv_test::qt_app();
  std::set<std::string> missed;
  bool first = true;
  for (const char* id : kSamples) {
    const std::vector<std::string> here = SweepMainWindow(id);
    if (first)
      missed.insert(here.begin(), here.end());
    else
      for (auto it = missed.begin(); it != missed.end();)
        it = std::find(here.begin(), here.end(), *it) == here.end() ? missed.erase(it) : ++it;
    first = false;
  }
  EXPECT_EQ(missed, std::set<std::string>{"txt_c(0)"});
}

// Each block kind and the block-type option (opt_gm12) a user chooses to register one.
constexpr std::pair<int, int> kBlockTypes[] = {
    {qlv::kKindPolygon, 0}, {qlv::kKindRect, 1}, {qlv::kKindCaisson, 2}, {qlv::kKindCellular, 3},
    {qlv::kKindLbk, 4},     {qlv::kKindSho, 5},  {qlv::kKindShb, 6}};

// A sample project in memory, its program folder in the test's folder.
struct SampleProject {
  explicit SampleProject(const char* id) {
    EXPECT_TRUE(qlv::samples::BuildSample(*qlv::samples::FindSample(id), kExamples, prj, msg));
    prj.WorkDir = dir.path().string();
    prj.SidePath = (dir.path() / "side").string();
    msg.entries.clear();
  }
  qlv_test::TempDir dir;
  qlv::Project prj;
  qlv::MessageRecorder msg;
};

// The block dialog of a kind on a slot, with its name boxes and name columns.
std::unique_ptr<QDialog> BlockDialog(qlv::Project& prj, qlv::UserMessages& msg, int kind,
                                     const qlv::BlockDialogArgs& args, Names& names) {
  switch (kind) {
  case qlv::kKindPolygon: {
    auto d = std::make_unique<qlv::FrmBlkNin>(prj, msg, args);
    names.boxes = {d->Box(0)};
    return d;
  }
  case qlv::kKindRect:
  case qlv::kKindSho: {
    auto d = std::make_unique<qlv::FrmBlkKuk>(prj, msg, args);
    names.boxes = {d->Ra(0), d->Rb(0)};
    return d;
  }
  case qlv::kKindCaisson:
  case qlv::kKindCellular: {
    auto d = std::make_unique<qlv::FrmBlkKsn>(prj, msg, args);
    names.boxes = {d->Ks1(0)};
    for (auto* t : d->findChildren<QTableWidget*>())
      if (AsGrid(t))
        names.columns.insert({t, 1}); // the fill layers' names
    return d;
  }
  case qlv::kKindLbk: {
    auto d = std::make_unique<qlv::FrmBlkLbk>(prj, msg, args);
    names.boxes = {d->Lb1(0)};
    for (auto* t : d->findChildren<QTableWidget*>())
      if (AsGrid(t))
        names.columns.insert({t, 1}); // the backfill layers' names
    return d;
  }
  case qlv::kKindShb: {
    auto d = std::make_unique<qlv::FrmBlkSho>(prj, msg, args, [] { return std::string(); });
    names.boxes = {d->Box(0)};
    return d;
  }
  default:
    return nullptr;
  }
}

// The dialog of every block of every sample and of a new block of every kind, every page, and
// the slit and move dialogs.
TEST(EveryDialog, BlockDialogsTakeFullWidthNumbersAsTheirAsciiKeys) {
  qlv_test::qt_app();
  for (const char* id : kSamples) {
    SampleProject sp(id);
    qlv::Project& prj = sp.prj;
    prj.KsnSlitOn = -1; // every marker file present: slits, top band, zero dimensions
    prj.KsnHachiOn = -1;
    prj.KsnZrOn = 1;
    std::vector<std::pair<int, qlv::BlockDialogArgs>> dialogs;
    int free_slot = -1;
    for (int slot = 0; slot < qlv::kBlkMax; ++slot) {
      const int kind = prj.BlkDat[slot].Kind;
      if (kind == qlv::kKindEmpty)
        free_slot = free_slot < 0 ? slot : free_slot;
      else
        dialogs.push_back({kind, {slot, false, 0}}); // a stored block shows its own kind
    }
    // The first sample also registers a block of every kind.
    if (id == kSamples[0]) {
      ASSERT_GE(free_slot, 0);
      for (auto [kind, type] : kBlockTypes)
        dialogs.push_back({kind, {free_slot, true, type}});
    }
    for (const auto& [kind, args] : dialogs) {
      const std::string where = std::string(id) + (args.Register ? " new" : " stored") +
                                " block of kind " + std::to_string(kind) + " in slot " +
                                std::to_string(args.CurBlk);
      Names names;
      std::unique_ptr<QDialog> d = BlockDialog(prj, sp.msg, kind, args, names);
      ASSERT_NE(d, nullptr) << where << ": no dialog";
      SweepDialog(*d, names, where);
      if (kind == qlv::kKindCaisson || kind == qlv::kKindCellular) {
        qlv::Arr<qlv::KsnSlitRec, 5> slits = prj.BlkDat[args.CurBlk].KsnSlit;
        qlv::FrmBlkKsnSL slit(slits);
        SweepDialog(slit, {}, where + ", slits");
      }
    }
    qlv::FrmMovXY mov(prj);
    SweepDialog(mov, {}, std::string(id) + " move");
    qlv::FrmMovRot rot(prj);
    SweepDialog(rot, {}, std::string(id) + " move and rotate");
  }
}

// The condition dialogs (earth pressure, partial factors, passive resistance, friction angle
// from N-values, seismic trial range) and, on the engine's results of a sample, the checks
// (straight slip, summary, both eccentric-load checks, floating stability).
TEST(EveryDialog, ConditionAndCheckDialogsTakeFullWidthNumbersAsTheirAsciiKeys) {
  qlv_test::qt_app();
  SampleProject sp("caisson");
  qlv::Project& prj = sp.prj;
  prj.DoatsuInput = 1; // the earth-pressure dialog's strength tables
  {
    qlv::FrmInpDat d(prj, sp.msg);
    SweepDialog(d, {}, "earth pressure");
  }
  {
    plat::FakeFileDialogs files;
    qlv::FrmPSafetyFactor d(prj, sp.msg, files);
    SweepDialog(d, {}, "partial factors");
  }
  {
    qlv::FrmInpPp d(prj, sp.msg);
    SweepDialog(d, {}, "passive resistance");
  }
  {
    qlv::FaiDialog d(qlv::FaiOfSection(prj.JbDat[0]), prj, sp.msg);
    SweepDialog(d, {}, "friction angle from N-values");
  }
  {
    qlv::FrmTrialKh d(prj, sp.dir.path(), sp.msg, nullptr);
    SweepDialog(d, {}, "seismic trial range");
  }
  {
    // The floating check's names: ballast, first and second stabiliser, the free load.
    qlv::FuModule mod;
    qlv::FuCalculations calc(prj, mod, sp.msg);
    qlv::FrmFU d(prj, calc, sp.msg);
    Names names;
    for (int b : {2, 5, 12, 16})
      names.boxes.insert(d.Box(b));
    SweepDialog(d, names, "floating stability");
  }

  // The checks read what the engine wrote for the sample, in the program folder.
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  ASSERT_TRUE(qlv::samples::PrepareSampleRun(*qlv::samples::FindSample("caisson"), kExamples,
                                             program.path(), data.path(), sp.msg));
  const qlv_test::RunResult r = qlv_test::run_program(program.path(), "QLVCAL");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  qlv_test::write_fai_charts(program.path());
  prj.WorkDir = program.path().string();
  sp.msg.entries.clear();
  {
    qlv::FrmSuberi d(prj, qlv::SectionDataExtent(prj).Ymin, sp.msg);
    SweepDialog(d, {}, "straight slip");
  }
  {
    qlv::FrmMatom d(prj, sp.msg);
    Names names; // the captions of the rows are texts
    for (int k = 0; k < qlv::kMtmCaptionBoxes; ++k)
      names.boxes.insert(d.TxtC(k));
    SweepDialog(d, names, "summary");
  }
  {
    qlv::HarbourCheck chk(program.path(), prj, sp.msg);
    ASSERT_TRUE(chk.Open());
    qlv::frmHarbors d(chk, prj, nullptr);
    SweepDialog(d, {}, "harbour eccentric load");
  }
  {
    qlv::EccLoadState st;
    qlv::FishingPortCheck chk(program.path(), prj, st, sp.msg);
    ASSERT_TRUE(chk.Open());
    qlv::frmFishingPort d(chk, st);
    SweepDialog(d, {}, "fishing-port eccentric load");
  }
}

} // namespace

namespace {

// The lines of a calculation-input file of the program folder, in UTF-8.
std::vector<std::string> CalFile(const fs::path& file) {
  return qlv_test::utf8_lines(qlv_test::read_text(file));
}

// Item i (0-based) of line n (1-based) of an item line, as the engine's scanner reads it.
double Item(const std::vector<std::string>& lines, int n, int i) {
  if (n < 1 || n > static_cast<int>(lines.size()))
    return -99999;
  std::stringstream in(lines[n - 1]);
  std::string item;
  for (int k = 0; k <= i; ++k)
    if (!std::getline(in, item, ','))
      return -99999;
  return std::strtod(item.c_str(), nullptr);
}

// The first row of a grid whose cells in cols are all empty or zero.
int FreeRow(plat::EditGrid* g, std::initializer_list<int> cols) {
  for (int r = g->HeaderRows(); r < g->RowCount(); ++r)
    if (std::all_of(cols.begin(), cols.end(), [&](int c) {
          const std::string t = g->CellText(r, c);
          return t.find_first_not_of("0. ") == std::string::npos;
        }))
      return r;
  return -1;
}

plat::EditGrid* GridNamed(QWidget& w, const char* name) {
  auto* t = w.findChild<QTableWidget*>(name);
  return t ? AsGrid(t) : nullptr;
}

} // namespace

// A value typed in full-width keys into a box or cell of every kind of page and grid reaches the
// project and the calculation-input files as the number typed: the job's seismic coefficient
// (設計震度 土圧用, which the engine's conditions report once printed as 0.000), a surcharge, a
// ground section's unit weight, an other force with its name (whose row once vanished), a wave
// height, a friction coefficient, an embankment point, and in the dialogs a rectangular block's
// unit weight and a passive-resistance switch and force. The lines and items are those of the
// file layouts.
TEST(FullWidthInput, ReachesTheProjectAndTheCalculationInputOnEveryKindOfPage) {
  qlv_test::qt_app();
  qlv_test::SampleWindow s("caisson");
  qlv::Form1& w = s.window();
  qlv::Project& prj = s.prj();
  ASSERT_NO_FATAL_FAILURE(TickEveryCase(s));
  auto box = [&](const char* name) {
    auto* b = w.findChild<QLineEdit*>(name);
    EXPECT_NE(b, nullptr) << name;
    if (b)
      qlv_test::reveal(b);
    return b;
  };

  TurnOn(w, "opt_gm2(1)"); // the embankment page
  EXPECT_EQ(qlv_test::TypeIntoBox(box("txt_gm1(4)"), QString::fromUtf8("０．２")), "0.200");
  plat::EditGrid* surcharge = nullptr;
  for (auto* t : w.findChild<QWidget*>("fra_gm2(1)")->findChildren<QTableWidget*>())
    surcharge = AsGrid(t);
  ASSERT_NE(surcharge, nullptr);
  qlv_test::reveal(surcharge);
  const int sr = FreeRow(surcharge, {1, 2});
  ASSERT_GE(sr, 1);
  TypeIntoCell(surcharge, sr, 1, QString::fromUtf8("１０"));
  TypeIntoCell(surcharge, sr, 2, QString::fromUtf8("２０"));
  TypeIntoCell(surcharge, sr, 3, QString::fromUtf8("５"));

  QTabWidget* ground = s.open_page(1);
  ASSERT_NE(ground, nullptr);
  qlv_test::click_tab(ground, 0);
  TurnOn(w, "opt_gm3(0)"); // section A
  TurnOn(w, "opt_gm3(5)"); // sandy ground
  qlv_test::click_tab(ground, 1);
  qlv_test::TypeIntoBox(box("txt_gm4(2)"), QString::fromUtf8("１８．５")); // γ of the sandy ground
  s.msg().entries.clear(); // the bearing-capacity factor table is not in the test's folder

  ASSERT_NE(s.open_page(2), nullptr);
  plat::EditGrid* forces = GridNamed(w, "Dflg_gm9(0)");
  ASSERT_NE(forces, nullptr);
  qlv_test::reveal(forces);
  const int fr = FreeRow(forces, {2, 3});
  ASSERT_GE(fr, 1);
  TypeIntoCell(forces, fr, 1, QString::fromUtf8("テスト"));
  TypeIntoCell(forces, fr, 2, QString::fromUtf8("１００"));
  TypeIntoCell(forces, fr, 3, QString::fromUtf8("５０"));

  ASSERT_NE(s.open_page(3), nullptr);
  plat::EditGrid* waves = GridNamed(w, "Dflg_Fnami");
  ASSERT_NE(waves, nullptr);
  TypeIntoCell(waves, 1, 2, QString::fromUtf8("３．５")); // H of L.W.L.

  ASSERT_NE(s.open_page(5), nullptr);
  auto* point = w.findChild<QLabel*>("lbl_KT1");
  ASSERT_NE(point, nullptr);
  const int p = point->text().toInt() - 1; // the study point shown, numbered from 1
  ASSERT_GE(p, 0);
  auto* mu = w.findChild<QComboBox*>("cmb_KT1");
  ASSERT_NE(mu, nullptr);
  qlv_test::reveal(mu);
  qlv_test::TypeIntoBox(mu->lineEdit(), QString::fromUtf8("０．５５"));

  ASSERT_NE(s.open_page(7), nullptr);
  plat::EditGrid* points = GridNamed(w, "Dflg_mkj");
  ASSERT_NE(points, nullptr);
  TypeIntoCell(points, 1, 1, QString::fromUtf8("－５"));
  ASSERT_NE(s.open_page(4), nullptr); // leaving the page stores it

  // The dialogs store into the project on their end buttons.
  int rect = -1;
  for (int i = 0; i < qlv::kBlkMax && rect < 0; ++i)
    if (prj.BlkDat[i].Kind == qlv::kKindRect)
      rect = i;
  ASSERT_GE(rect, 0) << "the sample has a rectangular block";
  {
    qlv::FrmBlkKuk d(prj, s.msg(), {rect, false, 1});
    ASSERT_TRUE(qlv_test::Activate(d));
    qlv_test::TypeIntoBox(d.Ra(1), QString::fromUtf8("２２．５")); // 飽和
    QTest::mouseClick(d.Cmd(0), Qt::LeftButton);
  }
  {
    qlv::FrmInpPp d(prj, s.msg());
    ASSERT_TRUE(qlv_test::Activate(d));
    TypeIntoCell(d.GridA(0), 1, 1, QString::fromUtf8("１００")); // R, L.W.L. normal, point a
    qlv_test::click_tab(d.Tabs(), 3);
    TypeIntoCell(d.GridB(), 1, 1, QString::fromUtf8("１")); // SW of point a
    QTest::mouseClick(qlv_test::ButtonCaptioned(d, "終  了"), Qt::LeftButton);
  }
  for (const auto& m : s.msg().entries)
    ADD_FAILURE() << "message: " << m.text;

  EXPECT_DOUBLE_EQ(prj.JknKh[0], 0.2);
  EXPECT_DOUBLE_EQ(prj.JbDat[0].GammaA[0], 18.5);
  EXPECT_DOUBLE_EQ(prj.WaveHd[0], 3.5);
  EXPECT_DOUBLE_EQ(prj.KntDat[p].Mu, 0.55);
  EXPECT_DOUBLE_EQ(prj.MoritsuchiX[0], -5);
  EXPECT_DOUBLE_EQ(prj.BlkDat[rect].NinGamma[2], 22.5);
  EXPECT_DOUBLE_EQ(prj.PpVal[0][0], 100);
  EXPECT_EQ(prj.PpDat[0].Sw, 2);
  bool force = false;
  for (int r = 0; r < prj.GaiCnt[0]; ++r)
    force = force || (prj.GaiDat[r][0].Name == "テスト" && prj.GaiDat[r][0].V == 100 &&
                      prj.GaiDat[r][0].H == 50);
  EXPECT_TRUE(force) << "the other force typed is not stored";

  ASSERT_TRUE(qlv::SaveProjectFiles(prj, "CAL", qlv::kSaveWorkDir, s.msg()));
  const fs::path folder = prj.WorkDir;
  const auto jkn = CalFile(folder / "VNQJKN.CAL");
  EXPECT_DOUBLE_EQ(Item(jkn, 11, 0), 0.2);  // JknKh (0)
  EXPECT_DOUBLE_EQ(Item(jkn, 43, 0), 18.5); // GammaA of section A
  EXPECT_DOUBLE_EQ(Item(jkn, 95, 0), -5);   // MoritsuchiX (0)
  EXPECT_DOUBLE_EQ(Item(jkn, 142, 0), 3.5); // WaveHd of L.W.L.
  // The full form of the surcharge: Xmin, Xmax and the nine cases, the state's value in each tide.
  EXPECT_NE(std::find(jkn.begin(), jkn.end(), "10,20,5,0,0,5,0,0,5,0,0"), jkn.end());
  // Every group of the other forces holds the name, and V and H on its next line.
  int names_seen = 0;
  for (size_t n = 0; n + 1 < jkn.size(); ++n)
    if (jkn[n] == "テスト") {
      ++names_seen;
      EXPECT_EQ(jkn[n + 1].rfind("100,50,", 0), 0u) << "line " << n + 2 << ": " << jkn[n + 1];
    }
  EXPECT_GE(names_seen, 3); // the fixed group, the group in use and the full records
  const auto knt = CalFile(folder / "VNQKNT.CAL");
  const auto places = qlv_test::fixed_places<lay::KntField>([](auto& v) { lay::walk_knt(v); });
  EXPECT_DOUBLE_EQ(Item(knt, places.line_of(lay::KntField::mu, {p}), 0), 0.55);
  EXPECT_DOUBLE_EQ(Item(knt, places.line_of(lay::KntField::pp_val, {0, 0}), 0), 100); // R, case 0
  EXPECT_DOUBLE_EQ(Item(knt, places.line_of(lay::KntField::pp_sw, {0}), 0), 2); // point a's switch
  // The block file: two head lines, then the slot records (63 lines for a caisson, 37 for a
  // rectangle and an empty slot, ...); line 8 of a rectangle's record holds its unit weights.
  const auto blk = CalFile(folder / "VNQBLK.CAL");
  int line = 3;
  for (int i = 0; i < rect; ++i)
    line += qlv_test::blk_record_length(prj.BlkDat[i].Kind);
  EXPECT_EQ(Item(blk, line, 0), qlv::kKindRect);
  EXPECT_DOUBLE_EQ(Item(blk, line + 7, 2), 22.5);
}

// The cases a user met: a number typed with a decimal comma, an inner blank or trailing letters
// shows, once left, the value its store reads, in the page's decimals (other forces and waves
// three, partial factors two, the water's unit weight three); the page or dialog shows the same
// when opened again, and the calculation input holds that value. A name keeps its full-width
// digits. The lines and items are those of the file layouts.
TEST(TypedValues, ShowWhatTheStoreAndTheCalculationInputHold) {
  qlv_test::qt_app();
  qlv_test::SampleWindow s("caisson");
  qlv::Form1& w = s.window();
  qlv::Project& prj = s.prj();
  ASSERT_NO_FATAL_FAILURE(TickEveryCase(s));

  auto* gamma_w = w.findChild<QLineEdit*>("txt_gm1(6)");
  ASSERT_NE(gamma_w, nullptr);
  qlv_test::reveal(gamma_w);
  EXPECT_EQ(qlv_test::TypeIntoBox(gamma_w, "10,3"), "10.000");

  ASSERT_NE(s.open_page(2), nullptr);
  plat::EditGrid* forces = GridNamed(w, "Dflg_gm9(0)");
  ASSERT_NE(forces, nullptr);
  qlv_test::reveal(forces);
  const int fr = FreeRow(forces, {2, 3});
  ASSERT_GE(fr, 1);
  const std::string name = "ブロック１号";
  const std::pair<int, const char*> typed[] = {
      {1, "ブロック１号"}, {2, "1,5"}, {3, "1 2"}, {4, "2.5m"}, {5, "-0.75 kN"}};
  const char* const shown[] = {"ブロック１号", "1.000", "12.000", "2.500", "-0.750"};
  for (size_t i = 0; i < std::size(typed); ++i)
    EXPECT_EQ(TypeIntoCell(forces, fr, typed[i].first, QString::fromUtf8(typed[i].second)),
              shown[i])
        << typed[i].second;

  ASSERT_NE(s.open_page(3), nullptr);
  plat::EditGrid* waves = GridNamed(w, "Dflg_Fnami");
  ASSERT_NE(waves, nullptr);
  EXPECT_EQ(TypeIntoCell(waves, 1, 2, "1,2"), "1.000"); // H of L.W.L.

  // Leaving a page stores it; opened again, it shows what it stored.
  ASSERT_NE(s.open_page(0), nullptr);
  EXPECT_EQ(plat::from_qstring(gamma_w->text()), "10.000");
  ASSERT_NE(s.open_page(2), nullptr);
  for (size_t i = 0; i < std::size(typed); ++i)
    EXPECT_EQ(forces->CellText(fr, typed[i].first), shown[i]) << "opened again";
  ASSERT_NE(s.open_page(3), nullptr);
  EXPECT_EQ(waves->CellText(1, 2), "1.000");
  ASSERT_NE(s.open_page(4), nullptr);

  {
    plat::FakeFileDialogs files;
    qlv::FrmPSafetyFactor d(prj, s.msg(), files);
    ASSERT_TRUE(qlv_test::Activate(d));
    EXPECT_EQ(qlv_test::TypeIntoBox(d.Txt_Psf(0), "1,5"), "1.00"); // f, permanent, sliding
    QTest::mouseClick(qlv_test::ButtonCaptioned(d, "終  了"), Qt::LeftButton);
  }
  {
    plat::FakeFileDialogs files;
    qlv::FrmPSafetyFactor d(prj, s.msg(), files);
    EXPECT_EQ(plat::from_qstring(d.Txt_Psf(0)->text()), "1.00") << "opened again";
  }
  for (const auto& m : s.msg().entries)
    ADD_FAILURE() << "message: " << m.text;

  ASSERT_TRUE(qlv::SaveProjectFiles(prj, "CAL", qlv::kSaveWorkDir, s.msg()));
  const auto jkn = CalFile(fs::path(prj.WorkDir) / "VNQJKN.CAL");
  EXPECT_EQ(Item(jkn, 15, 0), 10); // GammaW
  EXPECT_EQ(Item(jkn, 142, 0), 1); // WaveHd of L.W.L.
  const int a = 220 + prj.MoritsuchiLayCnt;
  EXPECT_EQ(Item(jkn, a + 122, 1), 1); // PsfMu (1)
  // The force's name line, and V, H, X, Y on the next.
  int seen = 0;
  for (size_t n = 0; n + 1 < jkn.size(); ++n)
    if (jkn[n] == name) {
      ++seen;
      EXPECT_EQ(jkn[n + 1].rfind("1,12,2.5,-0.75", 0), 0u)
          << "line " << n + 2 << ": " << jkn[n + 1];
    }
  EXPECT_GE(seen, 1) << "the force's name is not a line of the file";
}

namespace {

// The name fields of the calculation-input files and the bytes the engine reads of each (the
// conditions reader and the block reader cut every name to its field).
struct NameField {
  const char* what;
  int bytes;
};
constexpr NameField kJobName{"job name", 60};
constexpr NameField kTideName{"arbitrary tide's name", 15};
constexpr NameField kForceName{"other force's name", 20};
constexpr NameField kBlockName{"block name", 23};
constexpr NameField kLayerName{"fill layer's name", 23};

// Longer than any field: double-byte characters, and single-byte letters.
const QString kLongWide =
    QString::fromUtf8("船舶けん引力あいうえおかきくけこさしすせそたちつてとなにぬねの");
const QString kLongHalf =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789AB");

// What a box or cell kept of a long name must fit its field and be the start of what was typed.
void ExpectFits(const std::string& kept, const QString& typed, const NameField& f,
                const std::string& where) {
  EXPECT_LE(plat::byte_len_cp932(kept), f.bytes)
      << where << ": the " << f.what << " keeps \"" << kept << "\", more than its field holds";
  EXPECT_EQ(plat::from_qstring(typed).rfind(kept, 0), 0u)
      << where << ": \"" << kept << "\" is not what was typed";
  EXPECT_FALSE(kept.empty()) << where << ": nothing was taken";
}

void ExpectBoxFits(QLineEdit* box, const NameField& f, const std::string& where) {
  ASSERT_NE(box, nullptr) << where;
  for (const QString& typed : {kLongWide, kLongHalf})
    ExpectFits(plat::from_qstring(qlv_test::TypeIntoBox(box, typed)), typed, f, where);
}

void ExpectColumnFits(plat::EditGrid* g, int col, const NameField& f, const std::string& where) {
  ASSERT_NE(g, nullptr) << where;
  const int row = qlv_test::FirstEditableRow(g, col);
  ASSERT_LT(row, g->RowCount()) << where << ": no row takes typing";
  for (const QString& typed : {kLongWide, kLongHalf})
    ExpectFits(TypeIntoCell(g, row, col, typed), typed, f, where);
}

} // namespace

// Every name a user types that goes into a field of a calculation-input file stops at the bytes
// the field holds, in double-byte and single-byte characters alike: the job and tide names of
// the conditions page, the other forces' names in each of the nine tables, the block names of
// every block dialog and the fill layers' names of the caisson and L-shaped block dialogs. The
// other force's name reaches the file whole, as the engine then reads it.
TEST(NameLimits, EveryNameGoingIntoAFieldOfTheFilesStopsAtTheField) {
  qlv_test::qt_app();
  qlv_test::SampleWindow s("caisson");
  qlv::Form1& w = s.window();
  qlv::Project& prj = s.prj();
  ASSERT_NO_FATAL_FAILURE(TickEveryCase(s));
  for (auto [name, field] : {std::pair{"txt_gm1(0)", kJobName}, {"txt_gm1(17)", kTideName}}) {
    auto* b = w.findChild<QLineEdit*>(name);
    if (b)
      qlv_test::reveal(b);
    ExpectBoxFits(b, field, name);
  }
  ASSERT_NE(s.open_page(2), nullptr);
  std::string kept;
  for (int i = 0; i < 9; ++i) {
    plat::EditGrid* g = GridNamed(w, QString("Dflg_gm9(%1)").arg(i).toUtf8().constData());
    if (g)
      qlv_test::reveal(g);
    ExpectColumnFits(g, 1, kForceName, "other forces " + std::to_string(i));
    if (i == 0 && g) {
      // A force in the row of that name, kept to the file.
      const int r = g->HeaderRows();
      ASSERT_NO_FATAL_FAILURE(
          ExpectFits(TypeIntoCell(g, r, 1, kLongWide), kLongWide, kForceName, "other forces 0"));
      kept = g->CellText(r, 1);
      TypeIntoCell(g, r, 2, "10");
    }
  }
  ASSERT_NE(s.open_page(4), nullptr); // leaving the page stores it
  ASSERT_TRUE(qlv::SaveProjectFiles(prj, "CAL", qlv::kSaveWorkDir, s.msg()));
  const auto jkn = CalFile(fs::path(prj.WorkDir) / "VNQJKN.CAL");
  EXPECT_NE(std::find(jkn.begin(), jkn.end(), kept), jkn.end())
      << "the force's name \"" << kept << "\" is not a whole line of the file";

  // A dialog of every block kind, for a new block in a free slot.
  int free_slot = -1;
  for (int i = qlv::kBlkMax - 1; i >= 0; --i)
    if (prj.BlkDat[i].Kind == qlv::kKindEmpty)
      free_slot = i;
  ASSERT_GE(free_slot, 0);
  for (auto [kind, type] : kBlockTypes) {
    const std::string where = "new block of kind " + std::to_string(kind);
    Names names;
    std::unique_ptr<QDialog> d = BlockDialog(prj, s.msg(), kind, {free_slot, true, type}, names);
    ASSERT_NE(d, nullptr) << where;
    ASSERT_TRUE(qlv_test::Activate(*d)) << where;
    // The shown name box of the kind (a dialog of two kinds shows one page).
    int shown = 0;
    for (const QLineEdit* b : names.boxes)
      if (b->isVisible()) {
        ++shown;
        ExpectBoxFits(const_cast<QLineEdit*>(b), kBlockName, where);
      }
    EXPECT_EQ(shown, 1) << where << ": no name box shows";
    // The layer tables stand on later pages.
    for (const auto& [table, col] : names.columns) {
      qlv_test::ShowTable(*d, table);
      ExpectColumnFits(AsGrid(const_cast<QTableWidget*>(table)), col, kLayerName,
                       where + " layers");
    }
    d->hide();
  }
}

namespace {

// A switch typed as a number into a grid column: each code is taken; values outside its codes,
// fractions (which would round to a code) and letters leave the cell as it was, each with a
// message that gives the codes lo..hi and what was typed.
void ExpectOnlyCodes(plat::EditGrid* g, int col, int lo, int hi, qlv::MessageRecorder& msg,
                     const std::string& where) {
  ASSERT_NE(g, nullptr) << where;
  const int row = qlv_test::FirstEditableRow(g, col);
  ASSERT_LT(row, g->RowCount()) << where << ": no row takes typing";
  const std::string outside[] = {
      std::to_string(lo - 1),    std::to_string(hi + 1),    "5", "99999", "-3",
      std::to_string(lo) + ".5", std::to_string(hi) + ".5", "x"};
  for (int code = lo; code <= hi; ++code) {
    const std::string c = std::to_string(code);
    msg.entries.clear();
    EXPECT_EQ(TypeIntoCell(g, row, col, QString::fromStdString(c)), c) << where;
    EXPECT_TRUE(msg.entries.empty()) << where << ": " << c << " refused";
    for (const std::string& v : outside) {
      msg.entries.clear();
      EXPECT_EQ(TypeIntoCell(g, row, col, QString::fromStdString(v)), c)
          << where << ": " << v << " typed over " << c;
      ASSERT_EQ(msg.entries.size(), 1u) << where << ": " << v << " refused without a word";
      const std::string& text = msg.entries[0].text;
      EXPECT_FALSE(msg.entries[0].caption.empty()) << where;
      EXPECT_NE(text.find("「" + v + "」"), std::string::npos) << where << ": " << text;
      for (int k = lo; k <= hi; ++k)
        EXPECT_NE(text.find(std::to_string(k)), std::string::npos)
            << where << ": code " << k << " not named in " << text;
    }
  }
}

} // namespace

// Every switch that is typed as a number takes only its codes, and says which when it refuses:
// the consider flags of the other forces (0 or 1) at each study point in each of the nine
// tables, the passive-resistance switch (0 or 1) and the pull-out switch of a cellular block's
// fill layers (0 to 3). What is stored is a code.
TEST(TypedCodes, EverySwitchTypedAsANumberTakesOnlyItsCodes) {
  qlv_test::qt_app();
  qlv_test::SampleWindow s("caisson");
  qlv::Form1& w = s.window();
  qlv::Project& prj = s.prj();
  ASSERT_GE(prj.KntCnt, 1);
  ASSERT_NO_FATAL_FAILURE(TickEveryCase(s));
  ASSERT_NE(s.open_page(2), nullptr);
  for (int i = 0; i < 9; ++i) {
    plat::EditGrid* g = GridNamed(w, QString("Dflg_gm9(%1)").arg(i).toUtf8().constData());
    ASSERT_NE(g, nullptr);
    qlv_test::reveal(g);
    ASSERT_EQ(g->ColCount(), 13 + prj.KntCnt); // a consider column per study point
    // A force in the first row, so that the row is stored.
    TypeIntoCell(g, 1, 2, "10");
    for (int k = 0; k < prj.KntCnt; ++k)
      ExpectOnlyCodes(g, 13 + k, 0, 1, s.msg(),
                      "other forces " + std::to_string(i) + " point " + std::to_string(k));
  }
  ASSERT_NE(s.open_page(4), nullptr); // leaving the page stores it
  for (int i = 0; i < 9; ++i)
    for (int r = 0; r < prj.GaiCnt[i]; ++r)
      for (int k = 0; k < prj.KntCnt; ++k)
        EXPECT_EQ(prj.GaiDat[r][i].Use[k], 1) << i << " " << r << " " << k;

  {
    qlv::FrmInpPp d(prj, s.msg());
    ASSERT_TRUE(qlv_test::Activate(d));
    qlv_test::click_tab(d.Tabs(), 3);
    ExpectOnlyCodes(d.GridB(), 1, 0, 1, s.msg(), "passive resistance");
    QTest::mouseClick(qlv_test::ButtonCaptioned(d, "終  了"), Qt::LeftButton);
    for (const qlv::PpRec& pp : prj.PpDat)
      EXPECT_TRUE(pp.Sw == 1 || pp.Sw == 2) << pp.Sw;
  }

  SampleProject cellular("coverage");
  int slot = -1;
  for (int i = 0; i < qlv::kBlkMax && slot < 0; ++i)
    if (cellular.prj.BlkDat[i].Kind == qlv::kKindCellular)
      slot = i;
  ASSERT_GE(slot, 0) << "the sample has a cellular block";
  qlv::FrmBlkKsn d(cellular.prj, cellular.msg, {slot, false, qlv::kKindCellular});
  ASSERT_TRUE(qlv_test::Activate(d));
  plat::EditGrid* layers = nullptr;
  for (auto* t : d.findChildren<QTableWidget*>())
    if (AsGrid(t))
      layers = AsGrid(t);
  ASSERT_NE(layers, nullptr);
  qlv_test::ShowTable(d, layers);
  ASSERT_TRUE(layers->isVisible());
  // The pull-out column is the last one, headed "抜出しSW".
  const int out = layers->ColCount() - 1;
  ASSERT_EQ(layers->CellText(0, out), "抜出しSW");
  ExpectOnlyCodes(layers, out, 0, 3, cellular.msg, "cellular fill layers");
}

// The one code typed into a box, the L-shaped block's counterfort count (1 or 2, one character):
// another count warns as the box is left and stays (the confirm then refuses it, naming the box).
TEST(TypedCodes, TheCounterfortCountWarnsAsTheBoxIsLeft) {
  qlv_test::qt_app();
  SampleProject sp("l_block");
  int free_slot = -1;
  for (int i = qlv::kBlkMax - 1; i >= 0; --i)
    if (sp.prj.BlkDat[i].Kind == qlv::kKindEmpty)
      free_slot = i;
  ASSERT_GE(free_slot, 0);
  for (const char* typed : {"3", "0", "x", "５"}) {
    SCOPED_TRACE(typed);
    sp.msg.entries.clear();
    qlv::FrmBlkLbk d(sp.prj, sp.msg, {free_slot, true, 4});
    ASSERT_TRUE(qlv_test::Activate(d));
    const std::string kept = plat::from_qstring(qlv_test::TypeIntoBox(d.Lb1(3), typed));
    ASSERT_EQ(sp.msg.entries.size(), 1u);
    EXPECT_EQ(sp.msg.entries[0].text, "扶壁数は、1 or 2 を指定して下さい。");
    EXPECT_EQ(sp.msg.entries[0].caption, "ERROR");
    // Shown in the pattern "0" of the box: letters read as 0.
    EXPECT_EQ(kept, std::string(typed) == "x" ? "0" : std::string(typed) == "５" ? "5" : typed);
    d.hide();
  }
}

namespace {

// A value typed into a grid cell and what the cell showed once the commit was taken. The grid is
// its place in the order the walk first showed the grids (GridOrder).
struct CellTyped {
  size_t grid;
  int row, col;
  std::string typed, shown, where;
};

// The editable grids of a window, in the order it holds them.
std::vector<plat::EditGrid*> EditGrids(QWidget& w) {
  std::vector<plat::EditGrid*> out;
  for (QTableWidget* t : w.findChildren<QTableWidget*>())
    if (plat::EditGrid* g = AsGrid(t))
      out.push_back(g);
  return out;
}

using GridSeen = std::function<void(plat::EditGrid* g, const std::string& where)>;

// The grids in the order a walk first shows them; the same walk of the window opened again shows
// its grids in the same order. (A tab brought to the front reorders the window's children.)
struct GridOrder {
  std::vector<const plat::EditGrid*> grids;
  // The grid's place, and whether the walk shows it for the first time.
  std::pair<size_t, bool> Place(const plat::EditGrid* g) {
    const auto at = std::find(grids.begin(), grids.end(), g);
    if (at != grids.end())
      return {static_cast<size_t>(at - grids.begin()), false};
    grids.push_back(g);
    return {grids.size() - 1, true};
  }
};

// Each editable grid a user sees in the window's present state, and in the states its tabs show,
// every tab clicked as a user clicks it.
void EachShownGrid(QWidget& w, const GridSeen& seen, const std::string& where,
                   std::set<const QWidget*>& bars, int depth = 0) {
  for (plat::EditGrid* g : EditGrids(w))
    if (g->isVisible() && g->isEnabled())
      seen(g, where);
  if (depth > 3)
    return;
  qlv_test::ClickEveryTab(w, bars, [&](const std::string& tab) {
    EachShownGrid(w, seen, where + " tab " + tab, bars, depth + 1);
  });
}

// The pages of a dialog paged by "次画面", each with its tabs.
void EachShownGridOfDialog(QDialog& d, const GridSeen& seen) {
  qlv_test::EachPage(d, [&](int page) {
    std::set<const QWidget*> bars;
    EachShownGrid(d, seen, "page " + std::to_string(page + 1), bars);
  });
}

// A number with more decimals than the cell shows: its own number with digits added, which round
// its last digit up (the commit then shows a change) or, where the value must stay (a block's
// layers fill its height), down; in a cell showing no number, seven decimals.
std::string MoreDecimals(const std::string& shown, bool round_up) {
  if (!plat::reads_as_number(shown) || shown.find_first_of("Ee") != std::string::npos)
    return "1.2345678";
  const std::string digits = round_up ? "6789" : "4321";
  return shown + (shown.find('.') == std::string::npos ? "." + digits : digits);
}

// The first row of the column that takes typing and holds a number (a row the store keeps),
// else its first row that takes typing.
int RowToType(plat::EditGrid* g, int col) {
  for (int r = g->HeaderRows(); r < g->RowCount(); ++r)
    if (g->Cells().CanEdit(r, col) && plat::reads_as_number(g->CellText(r, col)))
      return r;
  return qlv_test::FirstEditableRow(g, col);
}

// Types a number with more decimals than it shows into every column of the grid that takes
// typing, but the lists, the codes (which refuse a fraction) and the names, and keeps what each
// cell shows.
void TypeMoreDecimals(size_t index, plat::EditGrid* g, const Names& names, bool round_up,
                      const std::string& where, std::vector<CellTyped>& typed) {
  for (int col = g->HeaderCols(); col < g->ColCount(); ++col) {
    if (g->Cells().IsListCell(col) || g->Cells().IsCodeCol(col) || !g->Cells().ColVisible(col) ||
        names.columns.count({g, col}))
      continue;
    const int row = RowToType(g, col);
    if (row >= g->RowCount())
      continue;
    const std::string before = g->CellText(row, col);
    const bool up = round_up || !plat::reads_as_number(before);
    const std::string text = MoreDecimals(before, up);
    const std::string shown = TypeIntoCell(g, row, col, QString::fromStdString(text));
    typed.push_back({index, row, col, text, shown,
                     where + " grid " + g->objectName().toStdString() + " row " +
                         std::to_string(row) + " column " + std::to_string(col)});
    if (up) {
      EXPECT_NE(shown, before) << typed.back().where << ": \"" << text << "\" was not taken";
    }
    // A number the page showed with n decimals shows the typed value with n decimals, rounded
    // as the page rounds (a half away from zero): a column left out of what rounds the commits
    // keeps the typed digits here.
    if (plat::reads_as_number(before) && before.find_first_of("Ee") == std::string::npos) {
      const size_t point = before.find('.');
      const std::string pattern =
          point == std::string::npos ? "0" : "0." + std::string(before.size() - point - 1, '0');
      EXPECT_EQ(shown, plat::format_number(plat::leading_number(text), pattern))
          << typed.back().where << ": \"" << text << "\" typed over \"" << before << "\"";
    }
  }
}

// Each typed cell of the grid shows what it showed at its commit.
void ExpectShowsAsCommitted(size_t index, plat::EditGrid* g, const std::vector<CellTyped>& typed,
                            const std::string& when) {
  for (const CellTyped& t : typed) {
    if (t.grid == index) {
      EXPECT_EQ(g->CellText(t.row, t.col), t.shown)
          << t.where << ": \"" << t.typed << "\" showed \"" << t.shown << "\" at its commit, "
          << when;
    }
  }
}

// The four project files and the four calculation-input files of a save, each as its lines.
std::vector<std::vector<std::string>> Saved(qlv::Project& prj, qlv::UserMessages& msg,
                                            const fs::path& folder) {
  const std::string base = (folder / "SAVED").string();
  EXPECT_TRUE(qlv::SaveProjectFiles(prj, base, qlv::kSaveProject, msg));
  EXPECT_TRUE(qlv::SaveProjectFiles(prj, "CAL", qlv::kSaveWorkDir, msg));
  std::vector<std::vector<std::string>> files;
  for (const char* ext : {".TJ2", ".TB2", ".TK2", ".TD2"})
    files.push_back(CalFile(base + ext));
  for (const char* name : {"VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL", "VNQDAP.CAL"})
    files.push_back(CalFile(fs::path(prj.WorkDir) / name));
  return files;
}

// Two saves hold the same lines; the first line that differs is named.
void ExpectSameSaves(const std::vector<std::vector<std::string>>& first,
                     const std::vector<std::vector<std::string>>& later, const std::string& where) {
  ASSERT_EQ(first.size(), later.size());
  for (size_t f = 0; f < first.size(); ++f) {
    EXPECT_FALSE(first[f].empty()) << where << ": file " << f << " is empty";
    const size_t n = std::min(first[f].size(), later[f].size());
    size_t line = 0;
    while (line < n && first[f][line] == later[f][line])
      ++line;
    EXPECT_TRUE(line == n && first[f].size() == later[f].size())
        << where << ": file " << f << " line " << line + 1 << " saved first as \""
        << (line < first[f].size() ? first[f][line] : "") << "\", later as \""
        << (line < later[f].size() ? later[f][line] : "") << "\"";
  }
}

// Clicks the dialog's "終了" button (its caption spaced or not); the dialog closes.
void EndDialog(QDialog& d, qlv::MessageRecorder& msg, const std::string& where) {
  QAbstractButton* end = nullptr;
  for (auto* b : d.findChildren<QAbstractButton*>())
    if (b->text().remove(' ') == QString::fromUtf8("終了") && b->isVisible())
      end = b;
  ASSERT_NE(end, nullptr) << where;
  QTest::mouseClick(end, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(d.isVisible()) << where << ": 終了 refused";
  for (const auto& m : msg.entries)
    ADD_FAILURE() << where << ": message " << m.text;
  msg.entries.clear();
}

// How a dialog is opened and ended, and its result taken.
struct DialogUse {
  std::function<std::unique_ptr<QDialog>(Names&)> open;
  bool round_up = true;                          // see MoreDecimals
  std::function<void(QDialog&)> before_end = {}; // a command the user gives before "終了"
  std::function<void(QDialog&)> ended = {};      // takes the result where the caller does
};

// A dialog typed into in every number column of its grids and ended with "終了"; saved; opened
// again, each cell shows what it showed at its commit; ended with "終了" without typing and saved
// again, the project and calculation-input files are those of the first save.
void ExpectDialogKeepsWhatItShowed(const DialogUse& use, qlv::Project& prj,
                                   qlv::MessageRecorder& msg, const std::string& where) {
  qlv_test::TempDir folder;
  std::vector<CellTyped> typed;
  auto end = [&](QDialog& d, const std::string& when) {
    if (use.before_end)
      use.before_end(d);
    EndDialog(d, msg, when);
    if (use.ended)
      use.ended(d);
  };
  {
    Names names;
    std::unique_ptr<QDialog> d = use.open(names);
    ASSERT_TRUE(qlv_test::Activate(*d)) << where;
    GridOrder order;
    EachShownGridOfDialog(*d, [&](plat::EditGrid* g, const std::string& at) {
      if (auto [i, first] = order.Place(g); first)
        TypeMoreDecimals(i, g, names, use.round_up, where + " " + at, typed);
    });
    end(*d, where);
  }
  EXPECT_FALSE(typed.empty()) << where << ": no grid column was typed into";
  const auto first = Saved(prj, msg, folder.path());
  {
    Names names;
    std::unique_ptr<QDialog> d = use.open(names);
    ASSERT_TRUE(qlv_test::Activate(*d)) << where;
    GridOrder order;
    EachShownGridOfDialog(*d, [&](plat::EditGrid* g, const std::string&) {
      if (auto [i, first] = order.Place(g); first)
        ExpectShowsAsCommitted(i, g, typed, "and another when opened again");
    });
    end(*d, where + " opened again");
  }
  ExpectSameSaves(first, Saved(prj, msg, folder.path()), where);
}

} // namespace

// A number typed with more decimals than its grid column shows is shown, once committed, as the
// column's page shows it when it loads the stored value: the store keeps what the cell showed, so
// the first save, every load and every later save agree. Every grid column a user types into in
// the pages of the main window: typed into, another page visited and saved; every page visited
// again, each cell shows what it showed at its commit, and the next save is the first one.
TEST(TypedDecimals, EveryPageGridKeepsWhatTheCellShowedAtItsCommit) {
  qlv_test::qt_app();
  for (const char* id : kSamples) {
    SCOPED_TRACE(id);
    qlv_test::SampleWindow s(id, {"IMBRSLIT.DAT", "KSNHACHI.DAT", "KNTLVROT.DAT", "KH_TRIAL.DAT",
                                  "SETEKIDO.DAT", "SETKSNZR.DAT"});
    qlv::Form1& w = s.window();
    ASSERT_NO_FATAL_FAILURE(TickEveryCase(s));
    TurnOn(w, "opt_gm2(1)"); // the embankment page
    Names names;
    for (int i = 0; i < 9; ++i) // the other forces' names
      names.columns.insert({w.findChild<QTableWidget*>(QString("Dflg_gm9(%1)").arg(i)), 1});
    auto each_page = [&](const GridSeen& seen) {
      for (int page = 0; page < 8; ++page)
        if (s.open_page(page)) {
          std::set<const QWidget*> bars;
          EachShownGrid(w, seen, std::string(id) + " page " + std::to_string(page), bars);
        }
      ASSERT_NE(s.open_page(0), nullptr); // leaving the last page stores it
    };
    std::vector<CellTyped> typed;
    GridOrder order;
    each_page([&](plat::EditGrid* g, const std::string& where) {
      if (auto [i, first] = order.Place(g); first)
        TypeMoreDecimals(i, g, names, true, where, typed);
    });
    EXPECT_GT(typed.size(), 20u) << "the grids of the pages were not reached";
    s.msg().entries.clear(); // the bearing-capacity factor table is not in the test's folder
    qlv_test::TempDir folder;
    const auto first = Saved(s.prj(), s.msg(), folder.path());
    order = {};
    each_page([&](plat::EditGrid* g, const std::string&) {
      if (auto [i, first] = order.Place(g); first)
        ExpectShowsAsCommitted(i, g, typed, "and another after the page was visited");
    });
    ExpectSameSaves(first, Saved(s.prj(), s.msg(), folder.path()), id);
  }
}

// The same in the dialogs that hold grids, each ended with "終了", opened again and ended so
// without typing: the earth-pressure tables in both forms, the passive resistance, the friction
// angle from N-values, and the dialog of every stored block of every sample that has a table
// (the polygon's vertices, the fill layers of caissons, cellular and L-shaped blocks).
TEST(TypedDecimals, EveryDialogGridKeepsWhatTheCellShowedAtItsCommit) {
  qlv_test::qt_app();
  {
    SampleProject sp("caisson");
    qlv::Project& prj = sp.prj;
    for (int form : {0, 1}) {
      prj.DapForm = form;
      prj.DapDat = {}; // the tables laid out anew for the form
      ExpectDialogKeepsWhatItShowed(
          {[&](Names&) { return std::make_unique<qlv::FrmInpDat>(prj, sp.msg); }}, prj, sp.msg,
          "earth pressure form " + std::to_string(form));
    }
    ExpectDialogKeepsWhatItShowed(
        {[&](Names&) { return std::make_unique<qlv::FrmInpPp>(prj, sp.msg); }}, prj, sp.msg,
        "passive resistance");
    // A section with an N-value table of three levels; "終  了" keeps what "計  算" read.
    qlv::FaiRec fai;
    fai.RowCnt = 3;
    fai.Lev[0] = -2;
    fai.Lev[1] = -6.5;
    fai.Lev[2] = -12;
    fai.NVal[1] = 8;
    fai.NVal[2] = 15;
    qlv::PutFaiIntoSection(fai, prj.JbDat[0]);
    ExpectDialogKeepsWhatItShowed(
        {[&](Names&) {
           return std::make_unique<qlv::FaiDialog>(qlv::FaiOfSection(prj.JbDat[0]), prj, sp.msg);
         },
         true,
         [](QDialog& d) {
           QTest::mouseClick(qlv_test::ButtonCaptioned(d, "計  算"), Qt::LeftButton);
         },
         [&](QDialog& d) {
           qlv::PutFaiIntoSection(static_cast<qlv::FaiDialog&>(d).Result(), prj.JbDat[0]);
         }},
        prj, sp.msg, "friction angle from N-values");
  }
  int blocks = 0;
  for (const char* id : kSamples) {
    SampleProject sp(id);
    qlv::Project& prj = sp.prj;
    for (int slot = 0; slot < qlv::kBlkMax; ++slot) {
      const int kind = prj.BlkDat[slot].Kind;
      if (kind == qlv::kKindEmpty)
        continue;
      auto open = [&, kind, slot](Names& names) {
        return BlockDialog(prj, sp.msg, kind, {slot, false, 0}, names);
      };
      Names names;
      if (std::unique_ptr<QDialog> d = open(names); !d || EditGrids(*d).empty())
        continue;
      ++blocks;
      ExpectDialogKeepsWhatItShowed({open, false}, prj, sp.msg,
                                    std::string(id) + " block of kind " + std::to_string(kind) +
                                        " in slot " + std::to_string(slot));
    }
  }
  EXPECT_GT(blocks, 2);
}
