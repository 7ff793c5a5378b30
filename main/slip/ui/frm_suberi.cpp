/*
 * Lays out the slip dialog at fixed places and moves values between its controls and form_, the
 * plain copy of the dialog that the core works on. Construction loads form_ and data_, and
 * ShowForm then puts them on screen. The 計算 button runs Calc: ReadForm gathers the controls into
 * form_, the core command checks and calculates, and ShowForm displays the outcome. An input
 * handled by only one of ShowForm and ReadForm would be lost between the screen and the
 * calculation.
 */
#include "main/slip/ui/frm_suberi.h"

#include <QRadioButton>

#include "main/section/view_state.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/escape_guard.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"

namespace qlv {
namespace {

// Integer division drops the remainder. Positions are summed in twips and converted last, so the
// loss does not build up from row to row.
int Px(int twips) {
  return twips / plat::kTwipsPerPixel;
}

// Rows of the three columns of boxes, top to bottom.
constexpr int kLeftBoxes[] = {0, 1, 2, 3, 4, 15, 16, 8, 13, 14};
// Together the three lists must name each index below kSblBoxCnt exactly once, because ShowForm
// and ReadForm walk them all and use the pointers unchecked.
constexpr int kMiddleBoxes[] = {9, 10, 11, 12, 17, 18};
constexpr int kRightBoxes[] = {5, 6, 7, 19, 20};

constexpr int kTop = 4740;    // twips: the first row of boxes below the grid
constexpr int kRowStep = 330; // twips between rows
constexpr int kBoxH = 300;
// The left column is the longest: its tenth row starts at 4740 + 9 * 330 = 7710 and ends at 8010,
// clear of the note at 8220. An eleventh row would run into it.
constexpr int kSkipNoteTop = 8220, kSkipNoteH = 300; // twips: under every column

constexpr const char* kNoteCharacteristic =
    "部分係数法の場合、計算結果 V、H、B、b' は特性値の値です。";
constexpr const char* kNoteNotSaved =
    "計算結果値Ｖ、Ｈを変更し計算できますが、変更した内容は保存されませんので注意して下さい。";

} // namespace

FrmSuberi::FrmSuberi(const Project& prj, double DataYmin, UserMessages& msg, QWidget* parent)
    : QDialog(parent), prj_(prj), msg_(msg) {
  plat::ReturnMovesOn(this);
  setWindowTitle(QString::fromUtf8(kSlipDialogCaption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The form as drawn, with one line more at its foot for why rows show "省略".
  setFixedSize(Px(10095), Px(8295 + kSkipNoteH));

  DYLGrd_ = new plat::EditGrid(this);
  DYLGrd_->setGeometry(Px(120), Px(120), Px(9855), Px(4455));
  // A result table: in the result tables' font, forces of five integer digits and a sign show
  // whole in their columns.
  DYLGrd_->setFont(plat::ResultGridFont(DYLGrd_->font()));

  auto column = [this](const auto& boxes, int x, int label_w, int box_w) {
    int row = 0;
    for (int k : boxes) {
      const int y = kTop + row * kRowStep;
      auto* label = new QLabel(this);
      label->setGeometry(Px(x), Px(y + 30), Px(label_w), Px(kBoxH));
      // Captions have their own numbering, so the label is stored under the mapped index while the
      // box below keeps k.
      Lbl_Sbr_[SlipLabelOfBox(k)] = label;
      auto* box = new plat::TextBox(this);
      box->setGeometry(Px(x + label_w + 60), Px(y), Px(box_w), Px(kBoxH));
      box->setAlignment(Qt::AlignRight);
      box->SetLeavePattern("0.000");
      box->SetTakesNumbers();
      // A placeholder only; ShowForm overwrites it before the dialog appears.
      box->setText("Text1");
      Txt_Sbr_[k] = box;
      ++row;
    }
  };
  column(kLeftBoxes, 120, 2280, 960);
  column(kMiddleBoxes, 3480, 2280, 960);
  column(kRightBoxes, 6840, 2040, 900);

  // Width option and the notes below the middle column.
  const int optTop = kTop + 6 * kRowStep;
  auto* opt0 = new QRadioButton(QString::fromUtf8("壁体底面幅"), this);
  auto* opt1 = new QRadioButton(QString::fromUtf8("荷重分布幅"), this);
  opt0->setGeometry(Px(3480), Px(optTop), Px(1500), Px(kBoxH));
  opt1->setGeometry(Px(5100), Px(optTop), Px(1500), Px(kBoxH));
  Opt_Sbr_.Add(0, opt0);
  Opt_Sbr_.Add(1, opt1);
  auto* note1 = new QLabel(QString::fromUtf8(kNoteCharacteristic), this);
  note1->setWordWrap(true);
  note1->setGeometry(Px(3480), Px(optTop + 300), Px(3300), Px(450));
  auto* note0 = new QLabel(QString::fromUtf8(kNoteNotSaved), this);
  note0->setWordWrap(true);
  note0->setStyleSheet("color: rgb(0, 0, 255);");
  note0->setGeometry(Px(3480), Px(optTop + 750), Px(3300), Px(690));

  Command2_ = new QPushButton(QString::fromUtf8("計  算"), this);
  Command1_ = new QPushButton(QString::fromUtf8("終  了"), this);
  Command2_->setGeometry(Px(6840), Px(kTop + 6 * kRowStep), Px(3120), Px(480));
  Command1_->setGeometry(Px(6840), Px(kTop + 6 * kRowStep + 600), Px(3120), Px(480));
  connect(Command2_, &QPushButton::clicked, this, [this] { Calc(); });
  connect(Command1_, &QPushButton::clicked, this, [this] { close(); });

  LblSkip_ = new QLabel(this);
  LblSkip_->setObjectName("LblSkip");
  LblSkip_->setStyleSheet("color: rgb(0, 0, 255);");
  LblSkip_->setGeometry(Px(120), Px(kSkipNoteTop), Px(9855), Px(kSkipNoteH));

  LoadSlipDialog(form_, *data_, prj_, DataYmin, msg_);
  ShowForm();
  // guard_ is null until here and Calc uses it unchecked, so it must be set before the dialog can
  // receive a click.
  guard_ = new plat::EscapeGuard(*this, &msg_);
}

void FrmSuberi::ShowForm() {
  for (int k = 0; k < kSblBoxCnt; ++k) {
    Txt_Sbr_[k]->setText(QString::fromStdString(form_.Txt_Sbr[k]));
    Lbl_Sbr_[k]->setText(QString::fromUtf8(form_.Lbl_Sbr[k]));
  }
  Opt_Sbr_.SetChecked(form_.Opt_Sbr);
  // Redraw stays off from the clearing to the last cell colour, so that the half-filled grid is
  // not painted.
  DYLGrd_->SetRedrawEnabled(false);
  DYLGrd_->ClearAll();
  DYLGrd_->SetCells(form_.DYLGrd);
  for (const auto& [cell, bgr] : form_.CellColor)
    DYLGrd_->RangeForeColor(cell.first, cell.second, cell.first, cell.second, bgr);
  DYLGrd_->SetRedrawEnabled(true);
  const std::string note = SlipSkipNote(*data_);
  LblSkip_->setText(QString::fromStdString(note));
  LblSkip_->setVisible(!note.empty());
}

void FrmSuberi::ReadForm() {
  // A cell still being edited has to be committed first, or Cells() below could miss what was just
  // typed.
  DYLGrd_->CommitEdit();
  for (int k = 0; k < kSblBoxCnt; ++k)
    form_.Txt_Sbr[k] = Txt_Sbr_[k]->text().toStdString();
  // Anything other than option 1, including no choice at all, is read as 0.
  form_.Opt_Sbr = Opt_Sbr_.Checked() == 1 ? 1 : 0;
  form_.DYLGrd = DYLGrd_->Cells();
}

void FrmSuberi::Calc() {
  ReadForm();
  // On failure ShowForm is not called, so the controls keep what the user typed. A FocusBox
  // outside the box range leaves the focus where it is.
  if (SlipCalcCommand(form_, *data_, prj_, msg_)) {
    ShowForm();
    guard_->TakeAsUnchanged();
  } else if (form_.FocusBox >= 0 && form_.FocusBox < kSblBoxCnt) {
    // Back to the box the check named, its text selected for the correction.
    Txt_Sbr_[form_.FocusBox]->setFocus();
    Txt_Sbr_[form_.FocusBox]->selectAll();
  }
}

void ShowFrmSuberi(QWidget* owner, const Project& prj) {
  // Declared before the dialog, which keeps a reference to it, so it is destroyed after the
  // dialog. Load messages appear over owner because the dialog does not exist yet; later ones
  // appear over the dialog.
  plat::QtMessages msg(owner);
  FrmSuberi dialog(prj, SectionDataExtent(prj).Ymin, msg, owner);
  msg.set_owner(&dialog);
  dialog.exec();
}

} // namespace qlv
