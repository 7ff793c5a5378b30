/*
 * Builds and runs the modal dialog that takes an N-value table, has φ worked out from it and hands
 * a table back. The state is form_: the constructor makes the widgets, loads form_ from the
 * caller's table and shows it. The calculate button and the mode options then read the widgets
 * into form_, change it through a core function and write it back with ShowForm, while the adopted
 * φ goes into form_ as it is typed. showing_ is up while ShowForm writes, so those writes are not
 * taken for input. result_ starts as a copy of the caller's table.
 */
#include "main/ground/ui/fai_dialog.h"

#include <QGroupBox>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt/escape_guard.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"

namespace qlv {
namespace {

constexpr int kTwips = 15;
constexpr int kDialogHeight = 8625;
// The plot's frame reaches 135 twips below the top of the adopted φ's frame as drawn.
constexpr int kFrame4Shift = 135;

// Each value is divided as an integer, which drops the remainder: 8040 twips give 536 pixels, but
// 400 give 26, not 26.7.
QRect Px(int left, int top, int width, int height) {
  return {left / kTwips, top / kTwips, width / kTwips, height / kTwips};
}

QLabel* Text(const char* text, QWidget* parent) {
  return new QLabel(QString::fromUtf8(text), parent);
}

// Picture2 with the plot area Picture1 inside it.
class FaiPlot : public QWidget {
public:
  // Both are held by reference, so a plain update() paints the current form_.work; the dialog's
  // form_ has to be there whenever the plot paints.
  FaiPlot(const FaiForm& form, const Project& prj, QWidget* parent)
      : QWidget(parent), form_(form), prj_(prj) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    plat::QtCanvas c(p, size(), palette().color(QPalette::Button));
    DrawFaiPlot(c, form_.work, prj_, 180);
    double x0, x1, y0, y1;
    if (!FaiPlotBounds(form_.work, prj_, x0, x1, y0, y1)) // Picture1 stays, white and empty
      p.fillRect(QRectF(kFaiPic1Left / kTwips, kFaiPic1Top / kTwips, kFaiPic1W / kTwips,
                        kFaiPic1H / kTwips),
                 Qt::white);
  }

private:
  const FaiForm& form_;
  const Project& prj_;
};

} // namespace

FaiDialog::FaiDialog(const FaiRec& buf, const Project& prj, UserMessages& msg, QWidget* parent)
    : QDialog(parent), result_(buf), prj_(prj), msg_(msg) {
  plat::ReturnMovesOn(this);
  setObjectName("frmFai");
  setWindowTitle(QString::fromUtf8(kFaiCaption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);

  auto* frame1 = new QGroupBox(QString::fromUtf8("単位体積重量 (kN/m3)"), this);
  frame1->setGeometry(Px(240, 180, 3315, 975));
  const char* modes[] = {"一括設定", "各層で設定"};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(modes[i]), frame1);
    b->setObjectName(QString("Option1(%1)").arg(i));
    b->setGeometry(Px(200, 300 + 300 * i, 1700, 270));
    // form_.Option1 decides which button is on and ShowForm sets both from it, so Qt's own
    // exclusion is off. A click on the button already on would clear it; the ShowForm ending the
    // handler sets it to the form's state again.
    b->setAutoExclusive(false);
    connect(b, &QRadioButton::clicked, this, [this, i] {
      if (showing_)
        return;
      ReadInput(); // the typed rows stay
      FaiOption1Click(form_, i);
      ShowForm();
    });
    Option1_[i] = b;
  }
  Text1_ = new plat::TextBox(frame1);
  Text1_->SetTakesNumbers();
  Text1_->setObjectName("Text1");
  Text1_->setGeometry(Px(1980, 240, 855, 270));
  Text1_->setAlignment(Qt::AlignRight);
  Text1_->SetLeavePattern("0.00");

  Text("入力項目", this)->setGeometry(Px(300, 1380, 1500, 240));
  DGrd_Fai_ = new plat::EditGrid(this);
  DGrd_Fai_->setObjectName("DGrd_Fai");
  DGrd_Fai_->setGeometry(Px(240, 1620, 1950, 5835));
  // Captions end where their values begin.
  Text("平均N値", this)->setGeometry(Px(360, 7500, 1140 - 360, 240));
  Label2_1_ = Text("", this);
  Label2_1_->setObjectName("Label2(1)");
  Label2_1_->setGeometry(Px(1140, 7500, 700, 240));
  Label2_1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  Frame3_ = new QWidget(this);
  Text("計算結果", Frame3_)->setGeometry(Px(180, 120, 1500, 240));
  FGrd_FaiC_ = new plat::DisplayGrid(Frame3_);
  FGrd_FaiC_->setObjectName("FGrd_FaiC");
  FGrd_FaiC_->setGeometry(Px(60, 360, 2745, 5835));
  Text("平均φ", Frame3_)->setGeometry(Px(1080, 6240, 1740 - 1080, 240));
  Label2_0_ = Text("", Frame3_);
  Label2_0_->setObjectName("Label2(0)");
  Label2_0_->setGeometry(Px(1740, 6240, 700, 240));
  Label2_0_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  Frame2_ = new QWidget(this);
  auto* phi = Text("φ", Frame2_);
  phi->setGeometry(Px(1140, 180, 3795, 240));
  phi->setAlignment(Qt::AlignCenter);
  auto* lev = Text("標高", Frame2_);
  lev->setGeometry(Px(0, 3300, 600, 240));
  lev->setAlignment(Qt::AlignCenter);
  Picture2_ = new FaiPlot(form_, prj_, Frame2_);
  Picture2_->setObjectName("Picture2");
  Picture2_->setGeometry(Px(600, 420, 4815, 6015));

  // The adopted φ's frame starts below the plot beside it (its contents keep their places).
  Frame4_ = new QWidget(this);
  Text("φ採用値", Frame4_)->setGeometry(Px(120, 240 - kFrame4Shift, 840, 240));
  Text2_ = new plat::TextBox(Frame4_);
  Text2_->SetTakesNumbers();
  Text2_->setObjectName("Text2");
  Text2_->setGeometry(Px(960, 180 - kFrame4Shift, 675, 270));
  Text2_->setAlignment(Qt::AlignRight);
  Text2_->SetLeavePattern("0.0");
  // textChanged also fires for setText, hence the test of showing_. Typing redraws just the plot:
  // a full ShowForm would write the text back under the cursor at each key.
  connect(Text2_, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (showing_)
      return;
    FaiText2Changed(form_, plat::from_qstring(t));
    Picture2_->update();
  });

  auto* help = new QLabel(this);
  help->setGeometry(Px(3900, 120, 6015, 1095));
  help->setFrameShape(QFrame::Box);
  help->setAutoFillBackground(true);
  QPalette hp = help->palette();
  hp.setColor(QPalette::Window, hp.color(QPalette::ToolTipBase));
  help->setPalette(hp);
  const struct {
    const char* text;
    int left, top;
  } lines[] = {{"1 入力項目（標高、N値、単位体積重量）を入力して下さい。", 4080, 240},
               {"入力項目1行目は「標高」のみ入力して下さい。", 4260, 420},
               {"2 計算ボタンを押して下さい。各層のφと平均φが計算されます。", 4080, 660},
               {"3 平均φより、φの採用値を入力して下さい。", 4080, 900}};
  // The lines stand inside the help box, one below the other, each as indented as drawn.
  auto* help_lines = new QVBoxLayout(help);
  help_lines->setContentsMargins(0, Px(0, 120, 0, 0).top() / 2, 0, 0);
  help_lines->setSpacing(2);
  for (const auto& l : lines) {
    auto* t = Text(l.text, nullptr);
    // The indent is counted from the help box's left edge at 3900: 4080 gives 180 twips, 12
    // pixels, and 4260 gives 360 twips, 24 pixels.
    t->setIndent(Px(l.left - 3900, 0, 0, 0).left());
    t->setStyleSheet("QLabel{color:rgb(0,0,255);font-weight:bold;}");
    help_lines->addWidget(t);
  }
  help_lines->addStretch(1);

  auto* calc = new QPushButton(QString::fromUtf8("計  算"), this);
  calc->setObjectName("Command1");
  calc->setGeometry(Px(420, 8040, 1155, 435));
  connect(calc, &QPushButton::clicked, this, [this] {
    // ReadInput goes first so the calculation works on what is typed now, a cell still being
    // edited included.
    ReadInput();
    FaiCalculate(form_, prj_, msg_);
    ShowForm();
  });
  const char* ends[] = {"終  了", "取 消"};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(ends[i]), this);
    b->setObjectName(QString("Command2(%1)").arg(i));
    connect(b, &QPushButton::clicked, this, [this, i] {
      // done() is called directly because reject() is overridden to run this core step itself,
      // which would make it run twice for the second button.
      FaiCommand2Click(form_, i, result_);
      done(i == 0 ? Accepted : Rejected);
    });
    Command2_[i] = b;
  }

  // The two tables stay row-aligned whichever of them scrolls.
  connect(DGrd_Fai_->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int v) { FGrd_FaiC_->Body()->verticalScrollBar()->setValue(v); });
  // The two connections call each other, and the round ends because a scroll bar emits
  // valueChanged only when its value really changes.
  connect(FGrd_FaiC_->Body()->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int v) { DGrd_Fai_->verticalScrollBar()->setValue(v); });

  FaiFormLoad(form_, buf);
  ShowForm();
  new plat::EscapeGuard(*this, &msg_);
}

void FaiDialog::PlaceForMode(int mode) {
  const FaiModeLayout m = FaiLayoutOf(mode);
  setFixedSize(m.dialog_width / kTwips, kDialogHeight / kTwips);
  Frame3_->setGeometry(Px(m.frame3_left, 1260, 2895, 6495));
  Frame2_->setGeometry(Px(m.frame2_left, 1320, 5535, 6555));
  // The top goes down by 135 twips and the height shrinks by 135, so the bottom stays at 7740 +
  // 615 = 8355. The label and box inside were raised by the same 135 and keep their place in the
  // dialog: 7875 + 105 = 7980 = 7740 + 240.
  Frame4_->setGeometry(Px(m.frame4_left, 7740 + kFrame4Shift, 3315, 615 - kFrame4Shift));
  Command2_[0]->setGeometry(Px(m.end_left, 8040, 1095, 435));
  Command2_[1]->setGeometry(Px(m.cancel_left, 8040, 1095, 435));
  DGrd_Fai_->SetWidthTwips(m.grid_width);
}

void FaiDialog::ShowForm() {
  showing_ = true;
  // Mode 1 needs the second option on; with neither on, the layout is that of mode 0.
  const int mode = form_.Option1[1] ? 1 : 0;
  for (int i = 0; i < 2; ++i)
    Option1_[i]->setChecked(form_.Option1[i]);
  PlaceForMode(mode);
  DGrd_Fai_->SetCells(form_.DGrd_Fai);
  FGrd_FaiC_->SetCells(form_.FGrd_FaiC);
  // The heading row is two lines high and wraps its headings ("有効土被り圧").
  QTableWidget* head = FGrd_FaiC_->Head();
  head->setWordWrap(true);
  head->setRowHeight(0, Px(0, 400, 0, 0).top());
  head->setFixedHeight(head->rowHeight(0) + 2 * head->frameWidth());
  Text1_->setText(plat::to_qstring(form_.Text1));
  Text2_->setText(plat::to_qstring(form_.Text2));
  Label2_0_->setText(plat::to_qstring(form_.Label2_0));
  Label2_1_->setText(plat::to_qstring(form_.Label2_1));
  Picture2_->update();
  showing_ = false;
}

// CommitEdit must come before Cells(), or the text in an open cell editor would be missing.
// ContentChanged is cleared so that form_'s table carries no hook of the widget. Text2 goes
// through the same core function as typing does, so both routes leave form_ alike.
void FaiDialog::ReadInput() {
  DGrd_Fai_->CommitEdit();
  form_.DGrd_Fai = DGrd_Fai_->Cells();
  form_.DGrd_Fai.ContentChanged = nullptr;
  form_.Text1 = plat::from_qstring(Text1_->text());
  FaiText2Changed(form_, plat::from_qstring(Text2_->text()));
}

// Runs the second closing button's core step before the dialog goes. The buttons close through
// done(), which does not call reject(), so the step runs once on either way out.
void FaiDialog::reject() {
  FaiCommand2Click(form_, 1, result_);
  QDialog::reject();
}

} // namespace qlv
