/*
 * Builds the form's widgets by hand and carries values between the text boxes and one WedgeScreen,
 * s_, which the calculate, open and save commands work on. Those commands start by copying the
 * boxes into s_; afterwards ShowMode or ScreenToBoxes brings the outcome back to the widgets. The
 * input and result areas are two panels on the same window, and s_.result_mode decides which one
 * is visible. The picture holds a reference to s_ and draws from it at each paint. A successful
 * read or write makes the present box texts the baseline for the question about unsaved values.
 */
#include "wedge_front/ui/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QThread>
#include <algorithm>

#include "platform/qt/app_setup.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"
#include "wedge_front/ui/wedge_sketches.h"
#include "wedge_front/wedge_picture.h"

namespace twq {
namespace {

// Positions of the form are given in twips, as the layout names them.
int px(int twips) {
  // Fifteen twips make one pixel, so 270 becomes 18. The integer division drops a remainder, so
  // multiples of 15 keep the layout exact.
  return twips / 15;
}

QRect tw(int x, int y, int w, int h) {
  return QRect(px(x), px(y), px(w), px(h));
}

// The parent owns the label. QLabel recognises rich text by itself, which is what makes the
// "<sup>" in a caption work.
QLabel* label(QWidget* parent, const QString& text, QRect r, Qt::Alignment a = Qt::AlignLeft) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(r);
  l->setAlignment(a | Qt::AlignVCenter);
  return l;
}

// One line of the input area. box is the index into txt_jk and s_.in.jk, so rows can be reordered
// here without changing which value a box feeds.
struct ValueRow {
  JkBox box;
  const char* caption;
  const char* symbol;
};

// Top to bottom as the input area shows them; "<sup>3</sup>" raises the 3.
const ValueRow kValueRows[] = {
    {kJkH, "土圧作用高(m)", "Ｈ"},
    {kJkB, "壁体底面幅(m)", "Ｂ"},
    {kJkAlpha, "壁面傾斜角(°)", "α"},
    {kJkDelta, "壁面摩擦角(°)", "δ"},
    {kJkPhi, "内部摩擦角(°)", "φ"},
    {kJkGamma, "空中重量(kN/m<sup>3</sup>)", "γ"},
    {kJkGamma2, "水中重量(kN/m<sup>3</sup>)", "γ’"},
    {kJkHw, "水位WL(m)", "Ｈｗ"},
    {kJkKh, "水平震度", "Ｋh"},
};

// Echo rows of the result area: label index beside its symbol.
const std::pair<int, const char*> kEchoRows[] = {{0, "Ｈ"}, {11, "Ｂ"},  {1, "α"},
                                                 {2, "δ"},  {3, "φ"},    {4, "γ"},
                                                 {5, "γ’"}, {6, "Ｈｗ"}, {10, "Kh"}};

} // namespace

WedgePicture::WedgePicture(const WedgeScreen& s, QWidget* parent) : QWidget(parent), s_(s) {
  // Without tracking, move events arrive only while a mouse button is held, and the cursor texts
  // would not follow the pointer.
  setMouseTracking(true);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  // Fixed pitch, so the right-aligned numbers line up.
  const QFont f = plat::fixed_pitch_font(9);
  for (QLabel** l : {&lbl_ckx, &lbl_cky}) {
    *l = new QLabel(this);
    (*l)->setFont(f);
    (*l)->setStyleSheet("color: white; background: transparent;");
    (*l)->adjustSize();
  }
  PlaceCursorLabels();
}

void WedgePicture::PlaceCursorLabels() {
  // Each sized to its text; the second just below the first where the font is taller than
  // the drawn spacing.
  lbl_ckx->move(px(120), px(60));
  // The first label starts at y = 4. If it is 15 pixels high its bottom is 18 and the second goes
  // to 19; at 12 pixels or less the second stays at 16.
  lbl_cky->move(px(120), std::max(px(240), lbl_ckx->geometry().bottom() + 1));
}

void WedgePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  plat::QtCanvas c(painter, size(), Qt::black);
  PaintWedgePicture(c, s_.profile, s_.result, BoxValue(s_.in.jk[kJkH]), BoxValue(s_.in.jk[kJkHw]));
}

void WedgePicture::ShowCursor(QPointF pixel) {
  // The frame comes from the same profile, result and H that the paint is given, so the echoed
  // metres belong to the picture on screen.
  const PictureFrame f = WedgePictureFrame(s_.profile, s_.result, BoxValue(s_.in.jk[kJkH]));
  // Linear from pixel to metre: with left = -1, right = 9 and a width of 336, pixel 84 is a
  // quarter of the way and gives 1.5.
  const double x = f.left + pixel.x() / width() * (f.right - f.left);
  const double y = f.top + pixel.y() / height() * (f.bottom - f.top);
  lbl_ckx->setText(plat::to_qstring(CursorText("X:", x)));
  lbl_cky->setText(plat::to_qstring(CursorText("Y:", y)));
  lbl_ckx->adjustSize();
  lbl_cky->adjustSize();
  PlaceCursorLabels();
}

void WedgePicture::mouseMoveEvent(QMouseEvent* event) {
  ShowCursor(event->position());
}

Form1::Form1(std::filesystem::path dir, plat::ChildPrograms& children, ChildErrorText* errors,
             qlv::UserMessages& msg, plat::FileDialogs& dialogs)
    : dir_(std::move(dir)), children_(children), errors_(errors), msg_(msg), dialogs_(dialogs) {
  plat::ReturnMovesOn(this);
  kept_decimals_ = std::make_unique<plat::KeptDecimalsNotice>(msg_);
  setWindowTitle(plat::to_qstring(kFormCaption));
  // A fixed border without minimise and maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Comes to 676 by 410 pixels. It has to be set before BuildResultArea, which takes the width of
  // its panel from width().
  setFixedSize(px(10260) - 8, px(6660) - 34);

  img_gm = new QLabel(this);
  img_gm->setGeometry(tw(300, 180, 3810, 4260));
  img_gm->setFrameShape(QFrame::Box);
  img_gm->setAlignment(Qt::AlignCenter);

  auto* fra_deruta = new QGroupBox(plat::to_qstring("δ値"), this);
  fra_deruta->setGeometry(tw(300, 4560, 3795, 855));
  auto* o0 = new QRadioButton(plat::to_qstring("入力値"), fra_deruta);
  o0->setGeometry(8, 18, 240, 16);
  auto* o1 = new QRadioButton(plat::to_qstring("換算地表面傾斜角を利用 δ＝β’"), fra_deruta);
  o1->setGeometry(8, 36, 240, 16);
  opt_dlt.Add(0, o0);
  opt_dlt.Add(1, o1);
  opt_dlt.Clicked = [this](int i) { DeltaClick(i); };

  Cmd_Open = new QPushButton(plat::to_qstring("開く"), this);
  Cmd_Open->setGeometry(tw(300, 5580, 675, 375));
  Cmd_Save = new QPushButton(plat::to_qstring("保存"), this);
  Cmd_Save->setGeometry(tw(1080, 5580, 675, 375));
  cmd_end = new QPushButton(plat::to_qstring("終了"), this);
  cmd_end->setGeometry(tw(1980, 5580, 855, 375));
  cmd_cal = new QPushButton(plat::to_qstring("計算"), this);
  cmd_cal->setGeometry(tw(3060, 5580, 1035, 375));
  connect(Cmd_Open, &QPushButton::clicked, this, [this] { OpenClick(); });
  connect(Cmd_Save, &QPushButton::clicked, this, [this] { SaveClick(); });
  connect(cmd_end, &QPushButton::clicked, this, [this] { close(); });
  connect(cmd_cal, &QPushButton::clicked, this, [this] { CalcClick(); });

  BuildInputArea();
  BuildResultArea();
  // Open, save and end stay usable above the result area.
  Cmd_Open->raise();
  Cmd_Save->raise();
  cmd_end->raise();
  // Must follow both Build calls: DeltaClick uses txt_jk and lbl_ans[1], which are null until the
  // areas exist.
  opt_dlt.SetChecked(0);
  ScreenToBoxes();
  ShowMode();
  // Made once the boxes hold the default texts. TakeAsKept dereferences it without a check, so it
  // must exist before Load or any command runs.
  unsaved_ = new plat::EscapeGuard(*this, &msg_, kDiscardTyped);
}

void Form1::TakeAsKept() {
  unsaved_->TakeAsUnchanged();
}

void Form1::BuildInputArea() {
  fra_jkn = new QWidget(this);
  fra_jkn->setObjectName("fra_jkn");
  fra_jkn->setGeometry(tw(4380, 240, 5595, 5835));
  // Boxes start at x = 270 and are 18 high, so a row height of 19 leaves one pixel between them.
  // The nine rows end at y = 171.
  const int box_x = 120 + 150, row_h = 19;
  int y = 0;
  for (const ValueRow& r : kValueRows) {
    label(fra_jkn, plat::to_qstring(r.caption), QRect(0, y, 120, 18));
    label(fra_jkn, plat::to_qstring(r.symbol), QRect(box_x - 40, y, 34, 18), Qt::AlignRight);
    auto* b = new plat::TextBox(fra_jkn);
    b->setGeometry(box_x, y, px(795), px(270));
    b->setAlignment(Qt::AlignRight);
    txt_jk[static_cast<size_t>(r.box)] = b;
    y += row_h;
  }
  y += 4;
  label(fra_jkn, plat::to_qstring("地表面形状"), QRect(0, y, 120, 16));
  y += 17;
  const char* heads[] = {"⊿X(m)", "⊿Y(m)", "ｑ(kN/m2)"};
  // A block is 20 + 3 * 52 + 6 = 182 wide. The second one starts at 182 and its last column ends
  // by 358, inside the panel's 373.
  const int col_w = 52, num_w = 20, block_w = num_w + 3 * col_w + 6;
  for (int block = 0; block < 2; ++block) {
    int bx = block * block_w;
    for (int c = 0; c < 3; ++c) {
      QLabel* h = label(fra_jkn, plat::to_qstring(heads[c]),
                        QRect(bx + num_w + c * col_w, y, col_w - 1, 16), Qt::AlignHCenter);
      QFont small = h->font();
      small.setPointSizeF(small.pointSizeF() * 0.85);
      h->setFont(small);
    }
    // Rows as tall as a value in the font needs.
    const int row_h = fontMetrics().height() + 5;
    for (int r = 0; r < 10; ++r) {
      // The table runs down the left block, then the right: block 1, r = 0 is row 10, shown as 11.
      // kTkRows must therefore be at least 20.
      size_t row = static_cast<size_t>(block * 10 + r);
      int ry = y + 17 + r * row_h;
      label(fra_jkn, QString::number(row + 1), QRect(bx, ry, num_w - 2, row_h), Qt::AlignRight);
      // Same order as heads, so column c of the loop fills the array its heading names. Creating
      // the boxes row by row also makes Tab go across a row before going down.
      std::array<std::array<plat::TextBox*, kTkRows>*, 3> cols = {&txt_tkx, &txt_tky, &txt_tkj};
      for (int c = 0; c < 3; ++c) {
        auto* b = new plat::TextBox(fra_jkn);
        b->setGeometry(bx + num_w + c * col_w, ry, col_w - 1, row_h);
        b->setAlignment(Qt::AlignRight);
        (*cols[static_cast<size_t>(c)])[row] = b;
      }
    }
  }
  // Every box takes a number. Leaving a box shows its value with three decimals; letters become
  // 0.000.
  auto hook = [](plat::TextBox* b) {
    b->SetTakesNumbers();
    b->Left = [b] { b->setText(plat::to_qstring(LeaveBoxText(plat::from_qstring(b->text())))); };
  };
  for (auto* b : txt_jk)
    hook(b);
  for (auto* arr : {&txt_tkx, &txt_tky, &txt_tkj})
    for (auto* b : *arr)
      hook(b);
}

void Form1::BuildResultArea() {
  // Created after the input area and the buttons, so it lies on top of them when visible. It
  // covers cmd_cal, while the three raised buttons stay reachable.
  fra_ans = new QWidget(this);
  fra_ans->setObjectName("fra_ans");
  // Wider than the input side's sketch column, so the result lines keep their bold values
  // beside their captions.
  fra_ans->setGeometry(px(60), px(60), width() - 2 * px(60), px(5895));
  fra_ans->setAutoFillBackground(true);
  pic_ans = new WedgePicture(s_, fra_ans);
  pic_ans->setGeometry(tw(180, 180, 5040, 4200));
  const int ex = px(180 + 5040) + 10;
  int y = px(180);
  // index is the slot in lbl_ans and in s_.labels, not the row on screen: Ｂ is the second row but
  // slot 11.
  for (auto [index, symbol] : kEchoRows) {
    label(fra_ans, plat::to_qstring(symbol), QRect(ex, y, 30, 18));
    auto* l = new QLabel(fra_ans);
    l->setGeometry(ex + 30, y, 70, 18);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setObjectName(QString("lbl_ans(%1)").arg(index));
    lbl_ans[static_cast<size_t>(index)] = l;
    y += 20;
  }
  y += 10;
  QFont bold = font();
  bold.setBold(true);
  bold.setPointSize(12);
  const std::pair<int, const char*> results[] = {{7, " Ｗ"}, {8, " ω"}, {9, " Ｐａ"}};
  for (auto [index, caption] : results) {
    const int w = 180;
    QLabel* cap = label(fra_ans, plat::to_qstring(caption), QRect(ex - 4, y, w, 24));
    cap->setFont(bold);
    cap->setFrameShape(QFrame::Box);
    // The value lies over its caption in almost the same rectangle, caption at the left and number
    // at the right. It is created second to be in front, and its background is transparent so the
    // caption shows through.
    auto* v = new QLabel(fra_ans);
    v->setGeometry(ex - 4, y, w - 4, 24);
    v->setFont(bold);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->setAttribute(Qt::WA_TranslucentBackground);
    v->setObjectName(QString("lbl_ans(%1)").arg(index));
    lbl_ans[static_cast<size_t>(index)] = v;
    y += 28;
  }
  cmd_prn = new QPushButton(plat::to_qstring("帳票印刷"), fra_ans);
  cmd_prn->setGeometry(px(180), px(180 + 4200) + 8, px(5040), 25);
  // 条件設定 lands exactly on the place of 計算.
  cmd_ans = new QPushButton(plat::to_qstring("条件設定"), fra_ans);
  // Relative to fra_ans, which starts at 4, 4 on the form: 200, 368 here is 204, 372 there.
  cmd_ans->setGeometry(px(3060) - px(60), px(5580) - px(60), px(1035), px(375));
  connect(cmd_prn, &QPushButton::clicked, this, [this] { PrintClick(); });
  connect(cmd_ans, &QPushButton::clicked, this, [this] { AnsClick(); });
}

bool Form1::Load(plat::InstanceLock& lock) {
  // The lock comes before any file is touched, because LoadWedgeScreen may rename the data file
  // that a running copy works with.
  if (!lock.TryLock()) {
    msg_.Show(kAlreadyRunning, kLoadErrorCaption, qlv::MsgIcon::Error);
    return false;
  }
  if (const QScreen* sc = QApplication::primaryScreen())
    move(sc->availableGeometry().center() - rect().center());
  const std::string unread = LoadWedgeScreen(s_, dir_);
  ScreenToBoxes();
  ShowMode();
  TakeAsKept();
  if (!unread.empty())
    msg_.Show(unread, kFormCaption, qlv::MsgIcon::Warning);
  // An unreadable data file does not stop the start; the form then opens with the default texts.
  return true;
}

void Form1::BoxesToScreen() {
  for (size_t i = 0; i < kJkBoxes; ++i)
    s_.in.jk[i] = plat::from_qstring(txt_jk[i]->text());
  for (size_t r = 0; r < kTkRows; ++r) {
    s_.in.tkx[r] = plat::from_qstring(txt_tkx[r]->text());
    s_.in.tky[r] = plat::from_qstring(txt_tky[r]->text());
    s_.in.tkj[r] = plat::from_qstring(txt_tkj[r]->text());
  }
  // Anything other than option 1, no choice included, counts as mode 0.
  s_.in.delta_mode = opt_dlt.Checked() == 1 ? 1 : 0;
}

// Overwrites whatever is typed, so a caller that wants to keep it calls BoxesToScreen first.
void Form1::ScreenToBoxes() {
  for (size_t i = 0; i < kJkBoxes; ++i)
    txt_jk[i]->setText(plat::to_qstring(s_.in.jk[i]));
  for (size_t r = 0; r < kTkRows; ++r) {
    txt_tkx[r]->setText(plat::to_qstring(s_.in.tkx[r]));
    txt_tky[r]->setText(plat::to_qstring(s_.in.tky[r]));
    txt_tkj[r]->setText(plat::to_qstring(s_.in.tkj[r]));
  }
  opt_dlt.SetChecked(s_.in.delta_mode); // shows the sketch and the boxes of the mode
}

// Changes widgets only; s_.in.delta_mode follows at the next BoxesToScreen. Hidden boxes keep
// their texts and are still read.
void Form1::DeltaClick(int index) {
  img_gm->setPixmap(WedgeSketch(index));
  const bool on = AlphaDeltaVisible(index);
  txt_jk[kJkAlpha]->setVisible(on);
  txt_jk[kJkDelta]->setVisible(on);
  lbl_ans[1]->setVisible(on);
}

void Form1::ShowMode() {
  for (size_t i = 0; i < kAnsLabels; ++i)
    if (lbl_ans[i])
      lbl_ans[i]->setText(plat::to_qstring(s_.labels[i]));
  fra_ans->setVisible(s_.result_mode);
  fra_jkn->setVisible(!s_.result_mode);
  if (s_.result_mode)
    pic_ans->update();
}

// Passes this as the window, so the wait for a child program calls back into SetEnabled,
// ProcessEvents, Pause and the other overrides.
WedgeEnv Form1::Env() {
  return WedgeEnv{dir_, children_, errors_, this, msg_, dialogs_};
}

void Form1::CalcClick() {
  BoxesToScreen();
  // The return value is not needed: inputs_written, result_mode and focus in s_ tell the outcome.
  // The inputs can count as kept even when LOMVEX fails afterwards.
  RunWedgeCalculation(s_, Env());
  // What the calculation wrote comes back at the next start.
  if (s_.inputs_written)
    TakeAsKept();
  ShowMode();
  // Back to the box the check named, its text selected for the correction.
  const size_t i = static_cast<size_t>(s_.focus.index);
  plat::TextBox* box = nullptr;
  // Comes after ShowMode, since a box in a hidden panel cannot take the focus. With column none
  // the index is not used.
  switch (s_.focus.column) {
  case WedgeColumn::value:
    box = txt_jk[i];
    break;
  case WedgeColumn::dx:
    box = txt_tkx[i];
    break;
  case WedgeColumn::dy:
    box = txt_tky[i];
    break;
  case WedgeColumn::q:
    box = txt_tkj[i];
    break;
  case WedgeColumn::none:
    break;
  }
  if (box) {
    box->setFocus();
    box->selectAll();
  }
}

// Only the flag changes; the result and its labels stay in s_.
void Form1::AnsClick() {
  s_.result_mode = false;
  ShowMode();
}

void Form1::PrintClick() {
  // Does not read the boxes, because the viewer opens the report left by a calculation.
  RunWedgePrint(Env());
}

void Form1::OpenClick() {
  // Read first because ScreenToBoxes runs even after a cancel or a refused file; without this,
  // typed values would be replaced by older ones.
  BoxesToScreen();
  const bool opened = OpenWedgeFile(s_, Env());
  ScreenToBoxes();
  if (opened)
    TakeAsKept();
}

void Form1::SaveClick() {
  BoxesToScreen();
  // After a cancel or a failed write the typed values still count as unsaved.
  if (SaveWedgeFile(s_, Env()))
    TakeAsKept();
}

void Form1::SetEnabled(bool on) {
  setEnabled(on);
}

void Form1::Focus() {
  activateWindow();
  raise();
}

void Form1::ProcessEvents() {
  // Handles user input too, so a close request can arrive in the middle of a command; closeEvent
  // deals with that.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Form1::Pause(int ms) {
  // Blocks the thread of the window, which reacts again only at the next ProcessEvents. ms must
  // not be negative, as the cast would turn it into a huge wait.
  QThread::msleep(static_cast<unsigned long>(ms));
}

// The end button also arrives here, through close().
void Form1::closeEvent(QCloseEvent* event) {
  // The wait for a child runs inside a command of this window.
  if (child_running_)
    event->ignore();
  else
    event->accept();
}

} // namespace twq
