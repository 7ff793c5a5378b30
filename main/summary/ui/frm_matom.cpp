/*
 * Lays out the summary window and carries data between its controls and form_, the core's picture
 * of the window. A tab change or leaving a slip box runs one path: ReadForm copies the typed texts
 * into form_, a core function works on it, and ShowForm writes the result back to the controls.
 * Scrolling takes the same path without the reading step. showing_ is set while the program itself
 * changes controls, so that the signals this raises do not start the path again.
 */
#include "main/summary/ui/frm_matom.h"

#include <QFrame>
#include <QTimer>

#include "main/summary/ui/frm_figures_dialog.h"
#include "platform/qt/escape_guard.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"

namespace qlv {
namespace {

// Twips are 1/1440 inch, so 15 of them make a pixel at 96 dpi. The division drops the remainder:
// 240 gives 16, 204 gives 13.
int Px(int twips) {
  return twips / 15;
}

// These positions and heights are twips measured inside FraMtm_; they go through Px before they
// reach Qt.
constexpr int kRowH = 240;
constexpr int kColX[2] = {3435, 6030}; // left edge of the two result columns
constexpr int kKatsudoY[kMtmRowSlots] = {540, 840, 1125, 1410};
constexpr int kTentoY[kMtmRowSlots] = {1710, 1995, 2280, 2565};
constexpr int kSlipY[kMtmSbrRows] = {5055, 5385, 5730};
constexpr const char* kCaseTabs[kMtmCaseCnt] = {"LWL常時",  "LWL地震時",  "LWL引波時",
                                                "HWL常時",  "HWL地震時",  "HWL引波時",
                                                "任意常時", "任意地震時", "任意引波時"};

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

} // namespace

FrmMatom::FrmMatom(const Project& prj, UserMessages& msg, QWidget* parent)
    : QDialog(parent), prj_(prj), msg_(msg) {
  plat::ReturnMovesOn(this);
  setWindowTitle(QString::fromUtf8(kSummaryCaption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Taller than drawn by the room the note below the frame needs for every reason.
  setFixedSize(Px(10275), Px(8190 + 360));
  // The window's size is fixed; a slightly smaller text keeps every label in its place.
  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  setFont(small);
  // A caller may replace this after construction: the button's handler reads the member at the
  // click, not now.
  AskDecimals = [this] { return AskSummaryDecimals(this); };
  Build();
  // Without the flag, moving the case tab below would make its handler read the still empty boxes
  // over the form just loaded.
  showing_ = true;
  LoadSummaryDialog(form_, *m_, prj_, msg_);
  // With any other value the controls stay as Build left them.
  if (m_->MtmLoadOk == -1) {
    STabA_->setCurrentIndex(m_->MtmCaseTab);
    ShowForm();
  }
  showing_ = false;
  new plat::EscapeGuard(*this, &msg_);
}

// Makes each label a child of FraMtm_, which must therefore exist before the first call and which
// deletes the labels with itself. Callers give only the horizontal alignment; the vertical
// centring is added here.
QLabel* FrmMatom::Label(int x, int y, int w, const char* text, Qt::Alignment align) {
  auto* l = new QLabel(QString::fromUtf8(text), FraMtm_);
  l->setGeometry(Px(x), Px(y), Px(w), Px(kRowH));
  l->setAlignment(align | Qt::AlignVCenter);
  return l;
}

void FrmMatom::Build() {
  STabA_ = new QTabBar(this);
  for (const char* t : kCaseTabs)
    STabA_->addTab(QString::fromUtf8(t));
  STabA_->setGeometry(Px(120), Px(120), Px(10035), Px(360));
  // The case page first: the section tabs stand on it and must lie above it to take clicks.
  auto* page = new QFrame(this);
  page->setFrameShape(QFrame::StyledPanel);
  page->setGeometry(Px(120), Px(480), Px(10035), Px(6975));
  STabB_ = new QTabBar(this);
  for (const char* t : {"A断面", "B断面", "C断面", "D断面", "E断面"})
    STabB_->addTab(QString::fromUtf8(t));
  STabB_->setGeometry(Px(240), Px(540), Px(9795), Px(345)); // a tab of the font whole
  FraMtm_ = new QWidget(this);
  FraMtm_->setGeometry(Px(360), Px(900), Px(9555), Px(6195));

  Label(1845, 225, 1500, "種      別", Qt::AlignHCenter);
  Label(kColX[0], 225, 2400, "上載荷重考慮しない場合", Qt::AlignHCenter);
  Label(kColX[1], 225, 2400, "上載荷重考慮した場合", Qt::AlignHCenter);
  Label(1185, 990, 600, "滑  動");
  Label(1200, 2160, 600, "転  倒");
  Label(1185, 3400, 600, "支持力");
  Label(600, kSlipY[0], 1050, "直線すべり");
  Label(600, kSlipY[1], 1050, "円形すべり");
  for (int r = 0; r < kMtmRowSlots; ++r) {
    LblKK_[r] = Label(1845, kKatsudoY[r], 1500, "", Qt::AlignHCenter);
    LblKT_[r] = Label(1845, kTentoY[r], 1500, "", Qt::AlignHCenter);
    for (int col = 0; col < 2; ++col) {
      const int x = kColX[col];
      // Sliding and overturning rows share one layout: left value flush right, sign centred, right
      // value flush left, so that the numbers close up around the sign.
      for (auto [labels, y] : {std::pair{&Kat_[col], kKatsudoY[r]}, {&Ten_[col], kTentoY[r]}}) {
        labels->L[r] = Label(x, y, 1100, "", Qt::AlignRight);
        labels->Sign[r] = Label(x + 1150, y, 180, "", Qt::AlignHCenter);
        labels->R[r] = Label(x + 1380, y, 1100);
      }
    }
  }
  for (int j = 0; j < kMtmShijiMax; ++j) {
    const int y = 2835 + 630 * j;
    for (int k : {2 * j, 2 * j + 1}) {
      TxtC_[k] = new plat::TextBox(FraMtm_);
      TxtC_[k]->setGeometry(Px(1845), Px(k == 2 * j ? y : y + 300), Px(1500), Px(kRowH + 30));
      TxtC_[k]->setMaxLength(14);
    }
    for (int col = 0; col < 2; ++col) {
      const int x = kColX[col];
      ColumnLabels& c = Col_[col];
      // Line 1: "P =" P1 P2 kN/m2; line 2: sign "qa =" qa kN/m2 b.
      c.Lbl[6 * j] = Label(x, y, 330);
      c.SL[j] = Label(x + 330, y, 720, "", Qt::AlignRight);
      c.SL[j + 4] = Label(x + 1050, y, 720, "", Qt::AlignRight);
      c.Lbl[6 * j + 1] = Label(x + 1830, y, 420);
      c.Lbl[6 * j + 2] = Label(x + 2250, y - 60, 120);
      // The second line is packed to the left so that qa keeps four integer digits, b two,
      // and b stands clear of the raised 2, all within the column.
      c.SSign[j] = Label(x, y + 300, 150, "", Qt::AlignHCenter);
      c.Lbl[6 * j + 3] = Label(x + 150, y + 300, 360);
      c.SR[j] = Label(x + 510, y + 300, 720, "", Qt::AlignRight);
      c.Lbl[6 * j + 4] = Label(x + 1275, y + 300, 420);
      c.Lbl[6 * j + 5] = Label(x + 1695, y + 240, 120);
      c.SL[j + 7] = Label(x + 1870, y + 300, 720);
      // A check that was not made: why, across the column's two lines.
      c.NoCheck[j] = Label(x, y, kColX[1] - kColX[0]);
      c.NoCheckWhy[j] = Label(x, y + 300, kColX[1] - kColX[0]);
    }
  }
  TxtC_[6] = new plat::TextBox(FraMtm_);
  TxtC_[6]->setGeometry(Px(1845), Px(4710), Px(1500), Px(kRowH + 30));
  TxtC_[6]->setMaxLength(14);
  for (int col = 0; col < 2; ++col) {
    const int x = kColX[col];
    ColumnLabels& c = Col_[col];
    // Wide enough for the ratio's name; the value beside it stands right-aligned.
    c.Lbl[18] = Label(x, 4770, 600);
    c.SL[3] = Label(x + 300, 4770, 700, "", Qt::AlignRight);
    c.SSign[3] = Label(x + 1000, 4770, 200, "", Qt::AlignHCenter);
    c.Lbl[19] = Label(x + 1200, 4770, 400);
    c.SR[3] = Label(x + 1600, 4770, 700, "", Qt::AlignRight);
  }
  for (int u = 0; u < kMtmSbrRows; ++u) {
    TxtC_[7 + u] = new plat::TextBox(FraMtm_);
    // Ten full-width characters show whole, up to the first result column.
    TxtC_[7 + u]->setGeometry(Px(1680), Px(kSlipY[u]), Px(1710), Px(kRowH + 30));
    TxtC_[7 + u]->setMaxLength(10);
    for (int col = 0; col < 2; ++col) {
      const int x = kColX[col];
      ColumnLabels& c = Col_[col];
      // The unit labels go on after the ratio row's 18 and 19, two for each slip row: u = 1 uses
      // 22 and 23.
      c.Lbl[20 + 2 * u] = Label(x, kSlipY[u], 650);
      c.SlipSign[u] = Label(x + 1300, kSlipY[u], 200, "", Qt::AlignHCenter);
      c.Lbl[21 + 2 * u] = Label(x + 1500, kSlipY[u], 420);
      for (bool fa : {false, true}) {
        auto* box = new plat::TextBox(FraMtm_);
        box->setGeometry(Px(fa ? x + 1920 : x + 650), Px(kSlipY[u]), Px(640), Px(kRowH + 30));
        box->setMaxLength(6);
        box->SetTakesNumbers();
        box->setAlignment(Qt::AlignRight);
        // The whole form is read, not just this box, because ShowForm rewrites every box and would
        // otherwise undo text typed elsewhere. The indices are captured by value since the loop
        // variables are gone when this runs.
        box->Left = [this, col, u, fa] {
          if (showing_)
            return;
          ReadForm();
          LeaveSlipBox(form_, col, u, fa);
          ShowForm();
        };
        (fa ? SlipFa_ : SlipF_)[col][u] = box;
      }
    }
  }
  VsbK_ = new QScrollBar(Qt::Vertical, FraMtm_);
  VsbK_->setGeometry(Px(8565), Px(465), Px(204), Px(1170));
  VsbT_ = new QScrollBar(Qt::Vertical, FraMtm_);
  VsbT_->setGeometry(Px(8565), Px(1635), Px(204), Px(1170));
  for (QScrollBar* bar : {VsbK_, VsbT_}) {
    bar->setPageStep(3);
    // Keeps the two bars in step. Setting the other bar raises its own valueChanged, which runs
    // this handler once more with the same v; setting the first bar to the value it already has
    // emits nothing, so the exchange ends there.
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int v) {
      if (showing_)
        return;
      ScrollSummary(form_, *m_, v);
      (bar == VsbK_ ? VsbT_ : VsbK_)->setValue(v);
      ShowForm();
    });
  }

  // Below the frame, beside the buttons: why the checks shown as "省略" were not made, at most
  // four distinct reasons on four lines.
  LblSkip_ = new QLabel(this);
  LblSkip_->setObjectName("LblSkip");
  LblSkip_->setWordWrap(true);
  LblSkip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LblSkip_->setStyleSheet("color: rgb(0, 0, 255);");
  LblSkip_->setGeometry(Px(120), Px(7500), Px(7320), Px(990));
  CmdMake_ = new QPushButton(QString::fromUtf8("帳票作成"), this);
  CmdMake_->setGeometry(Px(7560), Px(7620), Px(1155), Px(435));
  CmdCancel_ = new QPushButton(QString::fromUtf8("キャンセル"), this);
  CmdCancel_->setGeometry(Px(8880), Px(7620), Px(1155), Px(435));
  connect(CmdCancel_, &QPushButton::clicked, this, [this] { reject(); });
  // The window closes only when the core reports success; otherwise it stays open with the typed
  // texts in place.
  connect(CmdMake_, &QPushButton::clicked, this, [this] {
    ReadForm();
    if (SummaryMakeReport(form_, *m_, prj_, AskDecimals, msg_))
      accept();
  });
  // QTabBar reports -1 when no tab is current. Reading comes before the switch, so that the core
  // gets the texts typed under the tab being left; afterwards the boxes are overwritten with those
  // of the new one.
  connect(STabA_, &QTabBar::currentChanged, this, [this](int c) {
    if (showing_ || c < 0)
      return;
    ReadForm();
    SelectSummaryCase(form_, *m_, c);
    ShowForm();
  });
  connect(STabB_, &QTabBar::currentChanged, this, [this](int s) {
    if (showing_ || s < 0)
      return;
    ReadForm();
    SelectSummarySection(form_, *m_, s);
    ShowForm();
  });
}

// Writes all of form_ to the controls. The former flag is put back at the end instead of false, so
// that a call from the constructor, which has set it already, does not switch the handlers on too
// early.
void FrmMatom::ShowForm() {
  const bool was = showing_;
  showing_ = true;
  // Enabled states go first: QTabBar can move to another tab when its current one is disabled, and
  // the indices set afterwards restore the core's choice.
  for (int c = 0; c < kMtmCaseCnt; ++c)
    STabA_->setTabEnabled(c, form_.CaseTabEnabled[c]);
  for (int s = 0; s < 5; ++s)
    STabB_->setTabEnabled(s, form_.SecTabEnabled[s]);
  STabA_->setCurrentIndex(m_->MtmCaseTab);
  STabB_->setCurrentIndex(m_->MtmSecTab);
  for (int r = 0; r < kMtmRowSlots; ++r) {
    LblKK_[r]->setText(Q(form_.LblKK[r]));
    LblKT_[r]->setText(Q(form_.LblKT[r]));
    for (int col = 0; col < 2; ++col) {
      const MtmStabColumn& s = form_.Stab[col];
      Kat_[col].L[r]->setText(Q(s.KL[r]));
      Kat_[col].Sign[r]->setText(Q(s.KSign[r]));
      Kat_[col].R[r]->setText(Q(s.KR[r]));
      Ten_[col].L[r]->setText(Q(s.TL[r]));
      Ten_[col].Sign[r]->setText(Q(s.TSign[r]));
      Ten_[col].R[r]->setText(Q(s.TR[r]));
    }
  }
  for (int col = 0; col < 2; ++col) {
    const MtmShijiColumn& s = form_.Col[col];
    ColumnLabels& c = Col_[col];
    for (int l = 0; l < kMtmUnitLabels; ++l) {
      c.Lbl[l]->setText(Q(s.Lbl[l]));
      c.Lbl[l]->setVisible(s.LblVisible[l]);
    }
    // Value slots for which Build made no label are null and skipped.
    for (int l = 0; l < kMtmValueLabels; ++l) {
      if (!c.SL[l])
        continue;
      c.SL[l]->setText(Q(s.SL[l]));
      c.SL[l]->setVisible(s.SLVisible[l]);
      // Only the first value of each bearing block changes its height, by the twips the core
      // gives; its x stays as laid out.
      if (l < 3)
        c.SL[l]->move(c.SL[l]->x(), Px(s.SLTop[l]));
    }
    for (int j = 0; j < 4; ++j) {
      c.SSign[j]->setText(Q(s.SSign[j]));
      c.SR[j]->setText(Q(s.SR[j]));
    }
    // QaVisible governs the first block alone; the signs and limits of the others are not hidden
    // here.
    c.SSign[0]->setVisible(s.QaVisible);
    c.SR[0]->setVisible(s.QaVisible);
    for (int j = 0; j < kMtmShijiMax; ++j) {
      c.NoCheck[j]->setText(Q(s.NoCheck[j]));
      c.NoCheckWhy[j]->setText(Q(s.NoCheckWhy[j]));
      // These labels lie across the same two lines as the block's values, so they are shown only
      // when they have text.
      c.NoCheck[j]->setVisible(!s.NoCheck[j].empty());
      c.NoCheckWhy[j]->setVisible(!s.NoCheckWhy[j].empty());
    }
    for (int u = 0; u < kMtmSbrRows; ++u) {
      SlipF_[col][u]->setText(Q(s.SlipF[u]));
      SlipFa_[col][u]->setText(Q(s.SlipFa[u]));
      // A slip check left out keeps its first box visible but locked, and loses the second one.
      // The right column hides both boxes and the sign unless RightSlipVisible is set.
      SlipF_[col][u]->setEnabled(!s.SlipLeftOut[u]);
      c.SlipSign[u]->setText(Q(s.SlipSign[u]));
      const bool shown = col == 0 || form_.RightSlipVisible;
      SlipF_[col][u]->setVisible(shown);
      SlipFa_[col][u]->setVisible(shown && !s.SlipLeftOut[u]);
      c.SlipSign[u]->setVisible(shown);
    }
  }
  for (int k = 0; k < kMtmCaptionBoxes; ++k) {
    TxtC_[k]->setText(Q(form_.TxtC[k]));
    TxtC_[k]->setVisible(form_.TxtCVisible[k]);
  }
  LblSkip_->setText(Q(form_.SkipNote));
  LblSkip_->setVisible(!form_.SkipNote.empty());
  for (QScrollBar* bar : {VsbK_, VsbT_}) {
    bar->setVisible(form_.VsbVisible);
    // The maximum must precede the value, since Qt clamps a value to the current range: 2 set
    // while the maximum is still 0 would become 0.
    bar->setMaximum(form_.VsbMax);
    bar->setValue(form_.VsbValue);
  }
  showing_ = was;
}

// Takes back only what the user can type; hidden and disabled boxes are read too and return what
// ShowForm put there.
void FrmMatom::ReadForm() {
  for (int k = 0; k < kMtmCaptionBoxes; ++k)
    form_.TxtC[k] = TxtC_[k]->text().toStdString();
  for (int col = 0; col < 2; ++col)
    for (int u = 0; u < kMtmSbrRows; ++u) {
      form_.Col[col].SlipF[u] = SlipF_[col][u]->text().toStdString();
      form_.Col[col].SlipFa[u] = SlipFa_[col][u]->text().toStdString();
    }
}

void FrmMatom::showEvent(QShowEvent* event) {
  // The zero timer lets the showing finish first: reject() then runs from the event loop instead
  // of inside this event.
  QDialog::showEvent(event);
  // Without results the window closes before the user can act.
  if (SummaryClosesOnActivate(*m_))
    QTimer::singleShot(0, this, [this] { reject(); });
}

void ShowFrmMatom(QWidget* owner, const Project& prj) {
  // Declared before the dialog, which keeps a reference to it. Messages of the load appear over
  // owner, as the dialog is not yet on screen; later ones appear over the dialog itself.
  plat::QtMessages msg(owner);
  FrmMatom dialog(prj, msg, owner);
  msg.set_owner(&dialog);
  dialog.exec();
}

} // namespace qlv
