/*
 * Builds and runs the modal dialog for the floating stability of caissons. The constructor creates
 * the controls frame by frame, loads form_ from the project and shows it. From then on form_ is
 * the exchange point: each button action reads the controls into form_, lets a core function work
 * on it and writes the result back to the controls. The project, the drivers and the message sink
 * are held by reference, so they must outlive the dialog. OpenFloatingStability is the guarded way
 * in, as it first checks that the project has a caisson.
 */
#include "main/floating/ui/frm_fu.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "main/floating/fu_calc.h"
#include "platform/qt/escape_guard.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"

namespace qlv {

namespace {

// Any colour code other than blue and red comes out black.
QColor Palette(int colour) {
  switch (colour) {
  case kFuBlue:
    return QColor(0, 0, 255);
  case kFuRed:
    return QColor(255, 0, 0);
  default:
    return QColor(0, 0, 0);
  }
}

// The palette is copied, changed in its text colour alone and set back, so the label's other
// colours stay as they were.
void ShowLabel(QLabel* l, const FuLabel& v) {
  l->setText(plat::to_qstring(v.Text));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Palette(v.Color));
  l->setPalette(p);
}

// Takes the horizontal alignment only; vertical centring is added here. The label has no parent
// until a layout takes it in.
QLabel* Cell(Qt::Alignment align) {
  auto* l = new QLabel;
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(align | Qt::AlignVCenter);
  l->setMinimumWidth(64);
  return l;
}

QLabel* Header(const char* text) {
  auto* l = new QLabel(plat::to_qstring(text));
  l->setAlignment(Qt::AlignCenter);
  return l;
}

} // namespace

// The Build functions fill the control pointers, so they must all run before the connects and
// before ShowForm, which use those pointers unchecked.
FrmFU::FrmFU(Project& prj, FuDrivers& drivers, UserMessages& msg, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      prj_(prj), drivers_(drivers), msg_(msg) {
  plat::ReturnMovesOn(this);
  setWindowTitle(plat::to_qstring(kFuCaption));
  setModal(true);
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(BuildCaissonFrame());
  left->addWidget(BuildFillFrame());
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(BuildMatFrame());
  right->addWidget(BuildLoadFrame());
  auto* buttons = new QHBoxLayout;
  calc_ = new QPushButton(plat::to_qstring("計   算"));
  close_ = new QPushButton(plat::to_qstring("戻   る"));
  buttons->addStretch(1);
  buttons->addWidget(calc_);
  buttons->addWidget(close_);
  right->addStretch(1);
  right->addLayout(buttons);
  top->addLayout(left);
  top->addLayout(right);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addWidget(BuildResultFrame());
  // The window follows the layout's size hint and cannot be resized by the user.
  all->setSizeConstraint(QLayout::SetFixedSize);

  connect(prev_, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(next_, &QPushButton::clicked, this, [this] { Step(+1); });
  connect(calc_, &QPushButton::clicked, this, [this] { Calculate(); });
  // 戻る closes as the close box does: typed values not yet calculated are not thrown away
  // without asking.
  connect(close_, &QPushButton::clicked, this, &QWidget::close);

  LoadFuForm(form_, prj_);
  ShowForm();
  // Created last, when the boxes already hold the loaded values.
  guard_ = new plat::EscapeGuard(*this, &msg_);
}

QWidget* FrmFU::BuildCaissonFrame() {
  auto* box = new QGroupBox(plat::to_qstring("対象ケーソン"));
  auto* row = new QHBoxLayout(box);
  label1_ = new QLabel;
  label2_ = new QLabel;
  label2_->setMinimumWidth(160);
  label3_ = new QLabel;
  prev_ = new QPushButton("<");
  next_ = new QPushButton(">");
  prev_->setFixedWidth(32);
  next_->setFixedWidth(32);
  row->addWidget(label1_);
  row->addWidget(label2_, 1);
  row->addWidget(label3_);
  row->addWidget(prev_);
  row->addWidget(next_);
  return box;
}

// The index selects the caption and kind in kFuBoxes and is also the slot in boxes_ and in
// form_.Txt_Inp. The fill, mat and load frames together build 0 to 19, each once. An index below
// kFuBoxCnt that no frame builds would leave a null pointer for ShowForm and ReadForm to
// dereference.
QWidget* FrmFU::BoxRow(int index) {
  auto* w = new QWidget;
  auto* row = new QHBoxLayout(w);
  row->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(plat::to_qstring(kFuBoxes[index].Caption));
  caption->setWordWrap(true);
  caption->setFixedWidth(170);
  auto* b = new plat::TextBox;
  b->setFixedWidth(kFuBoxes[index].IsName ? 130 : 80);
  if (!kFuBoxes[index].IsName) {
    b->setAlignment(Qt::AlignRight);
    b->SetTakesNumbers();
    b->SetLeavePattern(index == kFuBoxGxTol ? "#0.0000" : "#0.000");
  }
  boxes_[index] = b;
  row->addWidget(caption);
  row->addWidget(b);
  row->addStretch(1);
  return w;
}

QWidget* FrmFU::BuildFillFrame() {
  auto* box = new QGroupBox(plat::to_qstring("バラスト／安定材"));
  auto* col = new QVBoxLayout(box);
  // The order on screen, not the index order: 10 to 12 stand between 5 and 6. Moving an entry
  // changes only where the box appears, since texts are matched by index.
  for (int i : {0, 1, 2, 3, 4, 5, 10, 11, 12, 6, 7, 13, 14, 15})
    col->addWidget(BoxRow(i));
  return box;
}

QWidget* FrmFU::BuildMatFrame() {
  auto* box = new QGroupBox(plat::to_qstring("摩擦増大マット"));
  auto* col = new QVBoxLayout(box);
  col->addWidget(BoxRow(8));
  col->addWidget(BoxRow(9));
  auto* frame2 = new QGroupBox(plat::to_qstring("きっ水/浮力計算時"));
  auto* opts = new QVBoxLayout(frame2);
  const char* captions[2] = {"フーチング部のマット厚を考慮しない",
                             "フーチング部のマット厚を考慮する"};
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(plat::to_qstring(captions[i]));
    // The ids matter: ReadForm takes id 1 as the thickness being considered.
    optMat_.Add(i, o);
    opts->addWidget(o);
  }
  col->addWidget(frame2);
  return box;
}

QWidget* FrmFU::BuildLoadFrame() {
  auto* box = new QGroupBox(plat::to_qstring("任意荷重"));
  auto* col = new QVBoxLayout(box);
  for (int i = 16; i < 20; ++i)
    col->addWidget(BoxRow(i));
  return box;
}

QWidget* FrmFU::BuildResultFrame() {
  auto* box = new QGroupBox(plat::to_qstring("計算結果   上段：投入前  下段：投入後"));
  auto* grid = new QGridLayout(box);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(1);
  // All cells must exist before place runs, because it looks them up by index.
  for (int i = 0; i < kFuResultCnt; ++i) {
    kekOrg_[i] = Cell(Qt::AlignRight);
    kek_[i] = Cell(Qt::AlignRight);
  }
  for (int i = 0; i < kFuJudgeCnt; ++i) {
    hanOrg_[i] = Cell(Qt::AlignHCenter);
    han_[i] = Cell(Qt::AlignHCenter);
  }
  // Two bands of columns: (header, value label or judgement -1 - index).
  struct Col {
    const char* head;
    int item;
  };
  const std::array<Col, 8> band1 = {{{"ＧＭ", 0},
                                     {"0.05ｄ", 1},
                                     {"きっ水", 2},
                                     {"判定", -1},
                                     {"Gx", 3},
                                     {"Gy", 4},
                                     {"Cx", 5},
                                     {"Cy", 6}}};
  const std::array<Col, 7> band2 = {{{"バラスト材厚さ", 7},
                                     {"安定材１厚さ", 8},
                                     {"安定材２厚さ", 9},
                                     {"乾舷", 10},
                                     {"判定", -2},
                                     {"据付余裕高", 11},
                                     {"判定", -3}}};
  // A generic lambda, as the two bands are arrays of different length. Each band takes three grid
  // rows: headings, values before, values after.
  auto place = [&](int row0, const auto& cols) {
    for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
      grid->addWidget(Header(cols[c].head), row0, c);
      const int it = cols[c].item;
      // A negative item turns into a judgement index by -1 - it: -1 gives 0, -2 gives 1 and -3
      // gives 2.
      QLabel* up = it >= 0 ? kekOrg_[it] : hanOrg_[-1 - it];
      QLabel* low = it >= 0 ? kek_[it] : han_[-1 - it];
      grid->addWidget(up, row0 + 1, c);
      grid->addWidget(low, row0 + 2, c);
    }
  };
  place(0, band1);
  grid->setRowMinimumHeight(3, 10); // a gap between the two bands
  // The first band fills rows 0 to 2 and row 3 is the gap, so the second starts at 4.
  place(4, band2);
  // The fill thicknesses belong to the state after only.
  for (int i : {kFuResBallastT, kFuResStab1T, kFuResStab2T}) {
    QSizePolicy keep = kekOrg_[i]->sizePolicy();
    // Without this the layout would treat the hidden label's cell as empty and give it no room.
    keep.setRetainSizeWhenHidden(true);
    kekOrg_[i]->setSizePolicy(keep);
    kekOrg_[i]->hide();
  }
  return box;
}

// Overwrites whatever is typed in the boxes, so callers that must keep input run ReadForm first.
void FrmFU::ShowForm() {
  for (int i = 0; i < kFuBoxCnt; ++i)
    boxes_[i]->setText(plat::to_qstring(form_.Txt_Inp[i]));
  // Opt_Mat[1] alone decides; if neither flag is set, option 0 is shown.
  optMat_.SetChecked(form_.Opt_Mat[1] ? 1 : 0);
  ShowLabel(label1_, form_.Label1);
  ShowLabel(label2_, form_.Label2);
  ShowLabel(label3_, form_.Label3);
  prev_->setVisible(form_.StepButtonsShown);
  next_->setVisible(form_.StepButtonsShown);
  for (int i = 0; i < kFuResultCnt; ++i) {
    ShowLabel(kekOrg_[i], form_.Lbl_KekOrg[i]);
    ShowLabel(kek_[i], form_.Lbl_Kek[i]);
  }
  for (int i = 0; i < kFuJudgeCnt; ++i) {
    ShowLabel(hanOrg_[i], form_.Lbl_HanOrg[i]);
    ShowLabel(han_[i], form_.Lbl_Han[i]);
  }
}

void FrmFU::ReadForm() {
  for (int i = 0; i < kFuBoxCnt; ++i)
    form_.Txt_Inp[i] = plat::from_qstring(boxes_[i]->text());
  const bool mat = optMat_.Checked() == 1;
  // Exactly one flag is set, and a group with nothing checked counts as option 0.
  form_.Opt_Mat = {!mat, mat};
}

// step is -1 or +1 from the buttons. The typed values go into form_ first, so that StepFuCaisson
// sees them and ShowForm does not put older texts back.
void FrmFU::Step(int step) {
  ReadForm();
  StepFuCaisson(form_, prj_, step);
  ShowForm();
}

void FrmFU::Calculate() {
  ReadForm();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ran = CalculateFu(form_, prj_, drivers_, msg_);
  QApplication::restoreOverrideCursor();
  ShowForm();
  // Only a successful run gets here; after a failed one the typed values still count as unsaved.
  // It follows ShowForm, so the boxes already show the final texts.
  if (ran)
    guard_->TakeAsUnchanged();
  // Back to the box the check named, its text selected for the correction.
  if (!ran && form_.FocusBox >= 0 && form_.FocusBox < kFuBoxCnt) {
    // A FocusBox outside the box range leaves the focus where it is.
    boxes_[form_.FocusBox]->setFocus();
    boxes_[form_.FocusBox]->selectAll();
  }
}

void ShowFloatingStabilityDialog(QWidget* owner, Project& prj, FuDrivers& drivers,
                                 UserMessages& msg) {
  FrmFU dlg(prj, drivers, msg, owner);
  // Blocks until the dialog closes, which keeps the referenced objects of the caller alive for its
  // whole life.
  dlg.exec();
}

void OpenFloatingStability(QWidget* owner, Project& prj, FuModule& fu, UserMessages& msg) {
  bool any = false;
  // One caisson among the blocks is enough; an empty block list counts as none. This secures what
  // the FrmFU constructor requires.
  for (const BlkRec& b : prj.BlkDat)
    any = any || b.Kind == kKindCaisson;
  if (!any) {
    msg.Info("ケーソンは登録されていません。キャンセルします。", "浮遊時安定検討");
    return;
  }
  // Lives on the stack here, which suffices because the next call returns only after the dialog
  // has closed.
  FuCalculations calc(prj, fu, msg);
  ShowFloatingStabilityDialog(owner, prj, calc, msg);
}

} // namespace qlv
