// Esc in every dialog of the programs that holds typed values, as a user presses it: with nothing
// changed the dialog closes at once; with a value typed it asks whether to throw the change away,
// No keeps the dialog open with the value, Yes closes it; a cell being edited takes the first Esc,
// which cancels that edit and leaves nothing to ask about. The dialogs are the dialog classes of
// the sources; each is opened here or named among those that hold no typed value.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
#include "main/ground/ui/fai_dialog.h"
#include "main/output/ui/custom_dialog.h"
#include "main/section/view_state.h"
#include "main/shell/ui/trial_kh_dialog.h"
#include "main/slip/ui/frm_suberi.h"
#include "main/summary/ui/frm_matom.h"
#include "platform/file_dialogs.h"
#include "platform/input_numbers.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/escape_guard.h"
#include "platform/qt/message_dialog.h"
#include "tests/main/shell/grid_typing.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/fai_chart_files.h"
#include "tests/support/program_folder.h"
#include "tests/support/window_sources.h"
#include "tools/samples/calc_inputs.h"
#include "tools/samples/sample_projects.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = QLV_SOURCE_DIR;

// The coverage sample and what the engine wrote for it, with the bearing charts.
struct Env {
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  qlv::Project prj;
};

Env& env() {
  static Env* e = [] {
    auto* made = new Env;
    qlv::MessageRecorder msg;
    const qlv::samples::Sample& s = *qlv::samples::FindSample("coverage");
    EXPECT_TRUE(qlv::samples::BuildSample(s, kSource / "examples", made->prj, msg));
    EXPECT_TRUE(qlv::samples::PrepareSampleRun(s, kSource / "examples", made->program.path(),
                                               made->data.path(), msg));
    unsetenv("QLV_ENGINE_ANSWER"); // a question stops the run
    const qlv_test::RunResult run = qlv_test::run_program(made->program.path(), "QLVCAL");
    EXPECT_EQ(run.exit_code, 0) << run.err;
    qlv_test::write_fai_charts(made->program.path());
    made->prj.WorkDir = made->program.path().string();
    return made;
  }();
  return *e;
}

// One dialog open on its data; the data outlive the dialog.
struct Opened {
  qlv::MessageRecorder msg;
  std::vector<std::shared_ptr<void>> keep;
  std::unique_ptr<QDialog> dialog;
  // Closed first, as its exec closes it: a box left while the dialog is whole.
  ~Opened() {
    if (dialog)
      dialog->hide();
    dialog.reset();
  }

  template <class T, class... Args> T& Keep(Args&&... args) {
    auto p = std::make_shared<T>(std::forward<Args>(args)...);
    keep.push_back(p);
    return *p;
  }
  // A sample project holding a block of kind, and the slot of the first.
  std::pair<qlv::Project*, int> SampleWith(int kind) {
    for (const auto& s : qlv::samples::AllSamples()) {
      auto& prj = Keep<qlv::Project>();
      qlv::MessageRecorder quiet;
      if (!qlv::samples::BuildSample(s, kSource / "examples", prj, quiet))
        continue;
      for (int k = 0; k < qlv::kBlkMax; ++k)
        if (prj.BlkDat[k].Kind == kind) {
          prj.WorkDir = env().program.path().string();
          return {&prj, k};
        }
    }
    ADD_FAILURE() << "no sample holds a block of kind " << kind;
    return {&Keep<qlv::Project>(), 0};
  }
};

using Opener = std::function<void(Opened&)>;

// The dialogs that hold typed values, by the key the source scan gives them.
const std::map<std::string, Opener>& Dialogs() {
  static const std::map<std::string, Opener> dialogs = {
      {"main/shell/ui/trial_kh_dialog.h:FrmTrialKh",
       [](Opened& o) {
         auto& prj = o.Keep<qlv::Project>(env().prj);
         o.dialog = std::make_unique<qlv::FrmTrialKh>(prj, env().program.path(), o.msg, nullptr);
       }},
      {"main/blocks/ui/block_dialogs.h:FrmBlkNin",
       [](Opened& o) {
         auto [prj, slot] = o.SampleWith(qlv::kKindPolygon);
         o.dialog = std::make_unique<qlv::FrmBlkNin>(
             *prj, o.msg, qlv::BlockDialogArgs{slot, false, qlv::kKindPolygon});
       }},
      {"main/blocks/ui/block_dialogs.h:FrmBlkKuk",
       [](Opened& o) {
         auto [prj, slot] = o.SampleWith(qlv::kKindRect);
         o.dialog = std::make_unique<qlv::FrmBlkKuk>(
             *prj, o.msg, qlv::BlockDialogArgs{slot, false, qlv::kKindRect});
       }},
      {"main/blocks/ui/block_dialogs.h:FrmBlkLbk",
       [](Opened& o) {
         auto [prj, slot] = o.SampleWith(qlv::kKindLbk);
         o.dialog =
             std::make_unique<qlv::FrmBlkLbk>(*prj, o.msg, qlv::BlockDialogArgs{slot, false, 4});
       }},
      {"main/blocks/ui/shb_dialogs.h:FrmBlkSho",
       [](Opened& o) {
         auto [prj, slot] = o.SampleWith(qlv::kKindShb);
         o.dialog = std::make_unique<qlv::FrmBlkSho>(
             *prj, o.msg, qlv::BlockDialogArgs{slot, false, 6}, [] { return std::string(); });
       }},
      {"main/blocks/ui/shb_dialogs.h:FrmMovXY",
       [](Opened& o) {
         o.dialog = std::make_unique<qlv::FrmMovXY>(o.Keep<qlv::Project>(env().prj));
       }},
      {"main/blocks/ui/shb_dialogs.h:FrmMovRot",
       [](Opened& o) {
         o.dialog = std::make_unique<qlv::FrmMovRot>(o.Keep<qlv::Project>(env().prj));
       }},
      {"main/caisson/ui/frm_blk_ksn.h:FrmBlkKsn",
       [](Opened& o) {
         auto [prj, slot] = o.SampleWith(qlv::kKindCaisson);
         o.dialog = std::make_unique<qlv::FrmBlkKsn>(
             *prj, o.msg, qlv::BlockDialogArgs{slot, false, qlv::kKindCaisson});
       }},
      {"main/caisson/ui/frm_blk_ksn.h:FrmBlkKsnSL",
       [](Opened& o) {
         auto& slits = o.Keep<qlv::Arr<qlv::KsnSlitRec, 5>>();
         o.dialog = std::make_unique<qlv::FrmBlkKsnSL>(slits);
       }},
      {"main/conditions/ui/conditions_dialogs.h:FrmInpDat",
       [](Opened& o) {
         o.dialog = std::make_unique<qlv::FrmInpDat>(o.Keep<qlv::Project>(env().prj), o.msg);
       }},
      {"main/conditions/ui/conditions_dialogs.h:FrmPSafetyFactor",
       [](Opened& o) {
         auto& dialogs = o.Keep<plat::FakeFileDialogs>();
         o.dialog = std::make_unique<qlv::FrmPSafetyFactor>(o.Keep<qlv::Project>(env().prj), o.msg,
                                                            dialogs);
       }},
      {"main/conditions/ui/conditions_dialogs.h:FrmInpPp",
       [](Opened& o) {
         o.dialog = std::make_unique<qlv::FrmInpPp>(o.Keep<qlv::Project>(env().prj), o.msg);
       }},
      {"main/ground/ui/fai_dialog.h:FaiDialog",
       [](Opened& o) {
         qlv::FaiRec buf;
         buf.RowCnt = 2;
         buf.Lev[0] = -1.5;
         buf.NVal[0] = 12;
         buf.Lev[1] = -4.5;
         buf.NVal[1] = 18;
         o.dialog = std::make_unique<qlv::FaiDialog>(buf, env().prj, o.msg);
       }},
      {"main/eccload/ui/harbour_dialog.h:frmHarbors",
       [](Opened& o) {
         auto& chk = o.Keep<qlv::HarbourCheck>(env().program.path(), env().prj, o.msg);
         ASSERT_TRUE(chk.Open());
         o.dialog = std::make_unique<qlv::frmHarbors>(chk, env().prj, qlv::HarbourExport{});
       }},
      {"main/eccload/ui/fishing_port_dialog.h:frmFishingPort",
       [](Opened& o) {
         auto& st = o.Keep<qlv::EccLoadState>();
         auto& chk = o.Keep<qlv::FishingPortCheck>(env().program.path(), env().prj, st, o.msg);
         ASSERT_TRUE(chk.Open());
         o.dialog = std::make_unique<qlv::frmFishingPort>(chk, st);
       }},
      {"main/floating/ui/frm_fu.h:FrmFU",
       [](Opened& o) {
         auto [prj, slot] = o.SampleWith(qlv::kKindCaisson);
         auto& mod = o.Keep<qlv::FuModule>();
         auto& calc = o.Keep<qlv::FuCalculations>(*prj, mod, o.msg);
         o.dialog = std::make_unique<qlv::FrmFU>(*prj, calc, o.msg);
       }},
      {"main/slip/ui/frm_suberi.h:FrmSuberi",
       [](Opened& o) {
         o.dialog = std::make_unique<qlv::FrmSuberi>(env().prj,
                                                     qlv::SectionDataExtent(env().prj).Ymin, o.msg);
       }},
      {"main/summary/ui/frm_matom.h:FrmMatom",
       [](Opened& o) { o.dialog = std::make_unique<qlv::FrmMatom>(env().prj, o.msg); }},
      {"main/output/ui/custom_dialog.h:Custom1",
       [](Opened& o) {
         o.dialog = std::make_unique<qlv::Custom1>(env().program.path(), o.msg, nullptr);
       }},
  };
  return dialogs;
}

// The dialog classes that hold no typed value, and why.
const std::map<std::string, const char*> kNoTypedValue = {
    {"main/shell/ui/about_box.h:frmAbout", "the version box: a text and a link"},
    {"main/blocks/ui/shb_dialogs.h:FrmBlkShoSel",
     "the shape picker: a folder and a file chosen, nothing typed"},
    {"main/eccload/ui/fishing_port_dialog.h:frmGraph", "the charts: a picture"},
    {"main/results/ui/result_viewer.h:frmDispResult",
     "the result tables: its check box chooses which results show"},
    {"main/results/ui/trial_results.h:FrmTrial", "the tide-trial table: a view"},
    {"main/summary/ui/frm_figures_dialog.h:FrmFiguresDialog",
     "its choice of decimals is read however the box is closed"},
    {"platform/qt/message_dialog.h:MessageDialog", "the message box: its Esc is an answer"},
};

// Answers the message box the guard opens over a dialog without a message port of its own: the
// box is modal, so the answer comes from a timer while it waits.
class BoxAnswers {
public:
  void Arm(qlv::MsgAnswer answer) {
    const int gen = ++generation_;
    QTimer::singleShot(0, &owner_, [this, answer, gen] { Try(answer, gen, 100); });
  }
  void Disarm() { ++generation_; }
  std::vector<std::string> texts;

private:
  void Try(qlv::MsgAnswer answer, int gen, int tries) {
    if (gen != generation_)
      return;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = dynamic_cast<plat::MessageDialog*>(w); box && box->isVisible()) {
        texts.push_back(box->Text().toStdString());
        ++generation_;
        QTest::mouseClick(box->Button(answer), Qt::LeftButton);
        return;
      }
    if (tries > 0)
      QTimer::singleShot(10, &owner_, [this, answer, gen, tries] { Try(answer, gen, tries - 1); });
  }
  int generation_ = 0;
  QObject owner_; // its pending timers go with it when a test ends before they fire
};

// The discard questions asked so far, through either way of asking.
int Asked(const Opened& o, const BoxAnswers& boxes) {
  int n = 0;
  for (const auto& e : o.msg.entries)
    n += e.question && e.text == plat::kDiscardText;
  for (const std::string& t : boxes.texts)
    n += t == plat::kDiscardText;
  return n;
}

// Esc where the keyboard focus is, as a user presses it.
void PressEsc(QDialog& d) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus && d.isAncestorOf(focus) ? focus : &d, Qt::Key_Escape);
  QApplication::processEvents();
}

bool Shows(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget())
    if (!p->isVisible() || !p->isEnabled())
      return false;
  return true;
}

// The first box a user can type into, else nullptr.
QLineEdit* FirstBox(QDialog& d) {
  for (QLineEdit* box : qlv_test::TypableBoxes(&d))
    if (Shows(box))
      return box;
  return nullptr;
}

// The first grid shown with a cell that takes typing, and that cell.
struct GridCell {
  plat::EditGrid* grid = nullptr;
  int row = -1, col = -1;
};
GridCell FirstCell(QDialog& d) {
  for (plat::EditGrid* g : d.findChildren<plat::EditGrid*>())
    if (Shows(g))
      for (auto [r, c] : qlv_test::TypableCells(*g))
        if (!g->isRowHidden(r) && !g->isColumnHidden(c))
          return {g, r, c};
  return {};
}

std::unique_ptr<Opened> Open(const Opener& open) {
  auto o = std::make_unique<Opened>();
  open(*o);
  if (o->dialog) {
    EXPECT_TRUE(qlv_test::Activate(*o->dialog));
  }
  return o;
}

// Changes one value as a user does: a value typed into the first box (left in edit), else into
// the first cell, else another option chosen. The number shown afterwards, read back.
struct Change {
  QLineEdit* box = nullptr;
  GridCell cell;
  QRadioButton* option = nullptr;
  double Shown() const {
    return box         ? plat::leading_number(box->text().toStdString())
           : cell.grid ? plat::leading_number(cell.grid->CellText(cell.row, cell.col))
                       : double(option && option->isChecked());
  }
};
Change ChangeOneValue(QDialog& d, const std::string& typed) {
  Change c;
  c.box = FirstBox(d);
  c.cell = c.box ? GridCell{} : FirstCell(d);
  for (QRadioButton* b : d.findChildren<QRadioButton*>())
    if (!c.box && !c.cell.grid && !c.option && Shows(b) && !b->isChecked())
      c.option = b;
  if (c.box)
    qlv_test::TypeOver(c.box, typed.c_str());
  else if (c.cell.grid)
    qlv_test::TypeIntoCell(c.cell.grid, c.cell.row, c.cell.col, typed.c_str());
  else if (c.option)
    QTest::mouseClick(c.option, Qt::LeftButton, {}, QPoint(6, c.option->height() / 2));
  return c;
}

// The window's close box, as the window system sends it.
void CloseBox(QDialog& d) {
  QCloseEvent close;
  QApplication::sendEvent(d.windowHandle(), &close);
  QApplication::processEvents();
}

// The close box of a dialog that holds typed values asks as Esc does: nothing changed, it closes;
// a value changed, it asks, No keeps the dialog and the value, Yes closes it without OK.
TEST(EscapeDialogs, TheCloseBoxAsksAsEscDoes) {
  qlv_test::qt_app();
  env();
  BoxAnswers boxes;
  int value = 0;
  for (const auto& [key, open] : Dialogs()) {
    SCOPED_TRACE(key);
    {
      std::unique_ptr<Opened> o = Open(open);
      ASSERT_TRUE(o->dialog);
      boxes.texts.clear();
      boxes.Arm(qlv::MsgAnswer::No);
      CloseBox(*o->dialog);
      boxes.Disarm();
      EXPECT_FALSE(o->dialog->isVisible()) << "the close box did not close an unchanged dialog";
      EXPECT_EQ(Asked(*o, boxes), 0) << "asked with nothing changed";
    }
    std::unique_ptr<Opened> o = Open(open);
    QDialog& d = *o->dialog;
    boxes.texts.clear();
    const Change c = ChangeOneValue(d, std::to_string(71 + value++) + ".5");
    ASSERT_TRUE(c.box || c.cell.grid || c.option) << "nothing to change";
    const double changed = c.Shown();
    o->msg.answers = {qlv::MsgAnswer::No};
    boxes.Arm(qlv::MsgAnswer::No);
    CloseBox(d);
    boxes.Disarm();
    EXPECT_EQ(Asked(*o, boxes), 1) << "the close box threw the typed value away without asking";
    EXPECT_TRUE(d.isVisible()) << "No closed the dialog";
    EXPECT_EQ(c.Shown(), changed);
    o->msg.answers = {qlv::MsgAnswer::Yes};
    boxes.Arm(qlv::MsgAnswer::Yes);
    CloseBox(d);
    boxes.Disarm();
    EXPECT_EQ(Asked(*o, boxes), 2);
    EXPECT_FALSE(d.isVisible()) << "Yes kept the dialog open";
    EXPECT_EQ(d.result(), QDialog::Rejected);
  }
}

// The dialogs whose calculation stores what the boxes show without closing (the settings file of
// the floating check, the slip input file): after it the close box has nothing to throw away.
TEST(EscapeDialogs, AfterACalculationThatStoredTheValuesTheCloseBoxClosesAtOnce) {
  qlv_test::qt_app();
  env();
  BoxAnswers boxes;
  // The calculate button, and a change of the first box that the calculation stores (a thicker
  // ballast, which the symmetric sample's check names as not placed; a higher base level).
  // The slip dialog's mound needs a thickness on both sides before its calculation runs.
  const std::vector<std::pair<const char*, const char*>> mound = {
      {"捨石天端高（港内側）", "-1.000"},
      {"捨石下端高（港内側）", "-10.000"},
      {"捨石天端高（港外側）", "-1.000"},
      {"捨石下端高（港外側）", "-10.000"}};
  const struct {
    const char* key;
    const char* caption;
    double change;
    std::vector<std::pair<const char*, const char*>> first;
    const char* said; // the one thing the calculation says, nullptr nothing
  } stores[] = {
      {"main/floating/ui/frm_fu.h:FrmFU",
       "計   算",
       0.25,
       {},
       "入力されたバラスト材 0.250 m は投入しません。"},
      {"main/slip/ui/frm_suberi.h:FrmSuberi", "計  算", 0.25, mound, nullptr},
  };
  for (const auto& [key, caption, change, first, said] : stores) {
    SCOPED_TRACE(key);
    std::unique_ptr<Opened> o = Open(Dialogs().at(key));
    QDialog& d = *o->dialog;
    // A label's box is the nearest one right of it on its row.
    for (const auto& [label_text, value] : first)
      for (QLabel* label : d.findChildren<QLabel*>())
        if (label->text() == QString::fromUtf8(label_text)) {
          QLineEdit* near = nullptr;
          for (QLineEdit* b : qlv_test::TypableBoxes(&d))
            if (b->x() > label->x() && b->y() <= label->y() && label->y() < b->y() + b->height() &&
                (!near || b->x() < near->x()))
              near = b;
          ASSERT_NE(near, nullptr) << label_text;
          qlv_test::TypeOver(near, value);
        }
    QLineEdit* box = FirstBox(d);
    ASSERT_NE(box, nullptr);
    const std::string more =
        plat::format_number(plat::leading_number(box->text().toStdString()) + change, "0.000");
    qlv_test::TypeOver(box, more.c_str());
    QPushButton* calc = nullptr;
    for (QPushButton* b : d.findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8(caption))
        calc = b;
    ASSERT_NE(calc, nullptr);
    o->msg.answers = {qlv::MsgAnswer::Yes, qlv::MsgAnswer::Yes}; // any question of the check
    QTest::mouseClick(calc, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(plat::leading_number(box->text().toStdString()), std::stod(more));
    for (const auto& e : o->msg.entries)
      if (!said || e.text.find(said) == std::string::npos)
        ADD_FAILURE() << "the calculation said: " << e.text;
    boxes.texts.clear();
    o->msg.entries.clear();
    boxes.Arm(qlv::MsgAnswer::No);
    CloseBox(d);
    boxes.Disarm();
    EXPECT_EQ(Asked(*o, boxes), 0) << "asked about values the calculation stored";
    EXPECT_FALSE(d.isVisible());
  }
}

// The keys of every dialog beyond Esc, by dialog: the caption of its cancel button and of a button
// that fills boxes with preset values (nullptr where it has none). Return on a focused button
// presses that button and no other; the keypad's Enter in a box moves on as Return does; and a
// dialog hidden and shown again still sees what was typed as a change.
struct DialogKeys {
  const char* cancel;
  const char* preset;
};
const std::map<std::string, DialogKeys> kKeys = {
    {"main/shell/ui/trial_kh_dialog.h:FrmTrialKh", {"キャンセル", nullptr}},
    {"main/blocks/ui/block_dialogs.h:FrmBlkNin", {"取消", "鉄筋C"}},
    {"main/blocks/ui/block_dialogs.h:FrmBlkKuk", {"取消", "土ブロック"}},
    {"main/blocks/ui/block_dialogs.h:FrmBlkLbk", {"取消", nullptr}},
    {"main/blocks/ui/shb_dialogs.h:FrmBlkSho", {"取消", nullptr}},
    {"main/blocks/ui/shb_dialogs.h:FrmMovXY", {"Cancel", nullptr}},
    {"main/blocks/ui/shb_dialogs.h:FrmMovRot", {"Cancel", nullptr}},
    {"main/caisson/ui/frm_blk_ksn.h:FrmBlkKsn", {"取消", nullptr}},
    {"main/caisson/ui/frm_blk_ksn.h:FrmBlkKsnSL", {"取消", nullptr}},
    {"main/conditions/ui/conditions_dialogs.h:FrmInpDat", {"取消", "土圧変化点\n初期化"}},
    {"main/conditions/ui/conditions_dialogs.h:FrmPSafetyFactor", {"取  消", nullptr}},
    {"main/conditions/ui/conditions_dialogs.h:FrmInpPp", {"取  消", nullptr}},
    {"main/ground/ui/fai_dialog.h:FaiDialog", {"取 消", nullptr}},
    {"main/eccload/ui/harbour_dialog.h:frmHarbors", {"取消", nullptr}},
    {"main/eccload/ui/fishing_port_dialog.h:frmFishingPort", {"取消", nullptr}},
    {"main/floating/ui/frm_fu.h:FrmFU", {nullptr, nullptr}},
    {"main/slip/ui/frm_suberi.h:FrmSuberi", {nullptr, nullptr}},
    {"main/summary/ui/frm_matom.h:FrmMatom", {"キャンセル", nullptr}},
    {"main/output/ui/custom_dialog.h:Custom1", {"ｷｬﾝｾﾙ", nullptr}},
};

QPushButton* ButtonOf(QDialog& d, const char* caption) {
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (b->text() == QString::fromUtf8(caption) && Shows(b))
      return b;
  return nullptr;
}

// Return where the keyboard focus is, or the keypad's Enter.
void PressReturn(QDialog& d, bool keypad = false) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus && d.isAncestorOf(focus) ? focus : &d,
                  keypad ? Qt::Key_Enter : Qt::Key_Return,
                  keypad ? Qt::KeypadModifier : Qt::NoModifier);
  QApplication::processEvents();
}

TEST(EscapeDialogs, KeysOfEveryDialog) {
  qlv_test::qt_app();
  env();
  BoxAnswers boxes;
  for (const auto& [key, open] : Dialogs())
    EXPECT_TRUE(kKeys.count(key)) << key << " has no row of keys";
  int value = 0;
  for (const auto& [key, keys] : kKeys) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(Dialogs().count(key)) << "no dialog of that name is opened here";
    const Opener& open = Dialogs().at(key);
    // A cancel button that Return presses: the dialog ends rejected, nothing asked.
    if (keys.cancel) {
      std::unique_ptr<Opened> o = Open(open);
      QDialog& d = *o->dialog;
      boxes.texts.clear();
      ChangeOneValue(d, std::to_string(81 + value++) + ".5");
      QPushButton* cancel = ButtonOf(d, keys.cancel);
      ASSERT_NE(cancel, nullptr) << keys.cancel;
      QSignalSpy clicked(cancel, &QAbstractButton::clicked);
      cancel->setFocus(Qt::TabFocusReason);
      boxes.Arm(qlv::MsgAnswer::No);
      PressReturn(d);
      boxes.Disarm();
      EXPECT_EQ(clicked.count(), 1) << "Return did not press the focused cancel button";
      EXPECT_FALSE(d.isVisible());
      EXPECT_EQ(d.result(), QDialog::Rejected);
      EXPECT_EQ(Asked(*o, boxes), 0);
    }
    // A preset button that Return presses: its values, and the dialog stays open.
    if (keys.preset) {
      std::unique_ptr<Opened> o = Open(open);
      QDialog& d = *o->dialog;
      QPushButton* preset = ButtonOf(d, keys.preset);
      ASSERT_NE(preset, nullptr) << keys.preset;
      QSignalSpy clicked(preset, &QAbstractButton::clicked);
      preset->setFocus(Qt::TabFocusReason);
      PressReturn(d);
      EXPECT_EQ(clicked.count(), 1) << "Return did not press the focused preset button";
      EXPECT_TRUE(d.isVisible()) << "Return on the preset button closed the dialog";
      EXPECT_EQ(d.result(), 0);
    }
    // The keypad's Enter in a box moves on as Return does and presses no button; the value stays
    // and counts as a change.
    {
      std::unique_ptr<Opened> o = Open(open);
      QDialog& d = *o->dialog;
      QLineEdit* box = FirstBox(d);
      if (box) {
        boxes.texts.clear();
        // A whole number within every first box's range (a friction angle of the charts too).
        const std::string typed = std::to_string(31 + value++ % 9);
        qlv_test::TypeOver(box, typed.c_str());
        PressReturn(d, true);
        EXPECT_NE(QApplication::focusWidget(), box) << "the keypad's Enter did not move on";
        EXPECT_TRUE(d.isVisible()) << "the keypad's Enter pressed a button";
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(plat::leading_number(box->text().toStdString()), std::stod(typed));
        o->msg.answers = {qlv::MsgAnswer::No};
        boxes.Arm(qlv::MsgAnswer::No);
        PressEsc(d);
        boxes.Disarm();
        EXPECT_EQ(Asked(*o, boxes), 1);
      }
    }
    // Hidden and shown again with a value typed: Esc still sees the change.
    {
      std::unique_ptr<Opened> o = Open(open);
      QDialog& d = *o->dialog;
      boxes.texts.clear();
      const Change c = ChangeOneValue(d, std::to_string(101 + value++) + ".5");
      const double changed = c.Shown();
      d.hide();
      ASSERT_TRUE(qlv_test::Activate(d));
      EXPECT_EQ(c.Shown(), changed);
      o->msg.answers = {qlv::MsgAnswer::No};
      boxes.Arm(qlv::MsgAnswer::No);
      PressEsc(d);
      boxes.Disarm();
      EXPECT_EQ(Asked(*o, boxes), 1) << "the second showing took the typed value as unchanged";
      EXPECT_TRUE(d.isVisible());
    }
  }
}

TEST(EscapeDialogs, EscAsksBeforeThrowingTypedValuesAway) {
  qlv_test::qt_app();
  env();
  BoxAnswers boxes;
  int value = 0;
  for (const auto& [key, open] : Dialogs()) {
    SCOPED_TRACE(key);
    // Nothing changed: Esc closes at once.
    {
      std::unique_ptr<Opened> o = Open(open);
      ASSERT_TRUE(o->dialog);
      boxes.texts.clear();
      boxes.Arm(qlv::MsgAnswer::No); // a question would wait for this answer
      PressEsc(*o->dialog);
      boxes.Disarm();
      EXPECT_FALSE(o->dialog->isVisible()) << "Esc did not close the dialog with nothing changed";
      EXPECT_EQ(o->dialog->result(), QDialog::Rejected);
      EXPECT_EQ(Asked(*o, boxes), 0) << "asked with nothing changed";
    }
    // A value typed into a box, the box still in edit (else into a cell): Esc asks; No keeps the
    // dialog and the value, Yes closes it.
    {
      std::unique_ptr<Opened> o = Open(open);
      QDialog& d = *o->dialog;
      boxes.texts.clear();
      const std::string typed = std::to_string(61 + value++) + ".25";
      QLineEdit* box = FirstBox(d);
      const GridCell cell = box ? GridCell{} : FirstCell(d);
      // A dialog of options alone: another option chosen.
      QRadioButton* option = nullptr;
      for (QRadioButton* b : d.findChildren<QRadioButton*>())
        if (!box && !cell.grid && !option && Shows(b) && !b->isChecked())
          option = b;
      ASSERT_TRUE(box || cell.grid || option) << "nothing to change";
      if (box) {
        qlv_test::TypeOver(box, typed.c_str());
      } else if (cell.grid) {
        qlv_test::TypeIntoCell(cell.grid, cell.row, cell.col, typed.c_str());
      } else {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        ASSERT_TRUE(option->isChecked());
      }
      // The value shown, as a number (a box left for the question's box shows its pattern).
      auto shown = [&] {
        return box         ? plat::leading_number(box->text().toStdString())
               : cell.grid ? plat::leading_number(cell.grid->CellText(cell.row, cell.col))
                           : double(option->isChecked());
      };
      const double after_typing = shown();
      if (!option) {
        ASSERT_EQ(after_typing, std::stod(typed));
      }
      o->msg.answers = {qlv::MsgAnswer::No};
      boxes.Arm(qlv::MsgAnswer::No);
      PressEsc(d);
      boxes.Disarm();
      EXPECT_EQ(Asked(*o, boxes), 1) << "Esc threw the typed value away without asking";
      EXPECT_TRUE(d.isVisible()) << "No closed the dialog";
      EXPECT_EQ(shown(), after_typing);
      o->msg.answers = {qlv::MsgAnswer::Yes};
      boxes.Arm(qlv::MsgAnswer::Yes);
      PressEsc(d);
      boxes.Disarm();
      EXPECT_EQ(Asked(*o, boxes), 2);
      EXPECT_FALSE(d.isVisible()) << "Yes kept the dialog open";
      EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    // A cell in edit takes the first Esc, which cancels the edit; the second closes at once.
    {
      std::unique_ptr<Opened> o = Open(open);
      QDialog& d = *o->dialog;
      const GridCell cell = FirstCell(d);
      if (!cell.grid)
        continue;
      boxes.texts.clear();
      const std::string before = cell.grid->CellText(cell.row, cell.col);
      qlv_test::ClickCell(cell.grid, cell.row, cell.col);
      QTest::keyClicks(cell.grid, "7");
      ASSERT_TRUE(cell.grid->Editing());
      boxes.Arm(qlv::MsgAnswer::No);
      PressEsc(d);
      EXPECT_FALSE(cell.grid->Editing());
      EXPECT_TRUE(d.isVisible()) << "the Esc of a cell edit closed the dialog";
      EXPECT_EQ(cell.grid->CellText(cell.row, cell.col), before);
      PressEsc(d);
      boxes.Disarm();
      EXPECT_FALSE(d.isVisible());
      EXPECT_EQ(Asked(*o, boxes), 0) << "asked after the cell edit was cancelled";
    }
  }

  // Every dialog class of the sources is tried here or holds no typed value.
  int found = 0;
  std::set<std::string> keys;
  for (const qlv_test::SourceWidget& sw :
       qlv_test::scan_widget_sources(kSource,
                                     {"main", "engine", "wedge_front", "viewdyl2", "platform"})
           .widgets) {
    if (sw.qt_window || std::find(sw.bases.begin(), sw.bases.end(), "QDialog") == sw.bases.end())
      continue;
    ++found;
    keys.insert(sw.Key());
    EXPECT_TRUE(Dialogs().count(sw.Key()) || kNoTypedValue.count(sw.Key()))
        << sw.Key() << " is a dialog that Esc closes: try it here or say why it holds no value";
  }
  EXPECT_GT(found, 0);
  for (const auto& [key, open] : Dialogs())
    EXPECT_TRUE(keys.count(key)) << key << " is no dialog class of the sources";
  for (const auto& [key, why] : kNoTypedValue)
    EXPECT_TRUE(keys.count(key)) << key << " is no dialog class of the sources";
}

} // namespace
