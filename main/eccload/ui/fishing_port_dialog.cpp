/*
 * Shows the rows of a FishingPortCheck as a table with φ and N boxes, and the charts behind a row
 * in a second window. A box that loses focus passes its text to the check, which gives back the
 * text to display, and ShowRows then refreshes the computed cells. The chart windows read the
 * current row, case and curves from the shared EccLoadState, which also remembers where they
 * stood. OpenFishingPortCheck runs the whole sequence, and the results are saved only through
 * CloseClick.
 */
#include "main/eccload/ui/fishing_port_dialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <tuple>

#include "main/eccload/chart_view.h"
#include "main/eccload/ui/row_table.h"
#include "platform/file_lookup.h"
#include "platform/qt/escape_guard.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"

namespace qlv {
namespace {

// Columns: case, surcharge, tanθ, |ε|, φ, N, F.
const std::vector<int> kFpColW = {128, 72, 64, 64, 64, 72, 72};

} // namespace

// Builds the widgets row by row and ties each box to its row index through the Entered and Left
// callbacks. The check and the state are kept by reference and must outlive the dialog.
frmFishingPort::frmFishingPort(FishingPortCheck& chk, EccLoadState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      chk_(chk), st_(state) {
  plat::ReturnMovesOn(this);
  setObjectName("frmFishingPort");
  setWindowTitle("偏心傾斜荷重の検討 - 漁港基準1999年版");
  auto* outer = new QVBoxLayout(this);
  table_ = new RowTable(kFpColW, kFpTableRows, this);
  outer->addWidget(table_);
  const std::array<std::pair<int, const char*>, 6> heads = {{{1, "上載荷重"},
                                                             {2, "tanθ"},
                                                             {3, "|ε|"},
                                                             {4, kFpRowBoxes[0].caption},
                                                             {5, kFpRowBoxes[1].caption},
                                                             {6, "Ｆ"}}};
  for (auto [col, text] : heads)
    table_->Cell(col, 0, Qt::AlignHCenter)->setText(QString::fromUtf8(text));
  for (int k = 0; k < kFpTableRows; ++k) {
    // Table row 0 holds the headings, so data row k sits one line lower.
    const int row = k + 1;
    lblJ_[k] = table_->Cell(0, row, Qt::AlignHCenter);
    lblD_[k] = table_->Cell(1, row, Qt::AlignHCenter);
    lbl1_[k] = table_->Cell(2, row, Qt::AlignRight);
    lbl2_[k] = table_->Cell(3, row, Qt::AlignRight);
    lblF_[k] = table_->Cell(6, row, Qt::AlignRight);
    for (int c : {4, 5}) {
      auto* box = new RowBox(table_);
      box->setObjectName(QString(c == 4 ? "txtF(%1)" : "txtN(%1)").arg(k));
      box->setGeometry(table_->BoxRect(c, row));
      box->setAlignment(Qt::AlignRight);
      (c == 4 ? txtF_ : txtN_)[k] = box;
    }
    // The lambda captures k by value, because it runs long after this loop has ended.
    txtF_[k]->Entered = [this, k] {
      hint_->setText(QString::fromUtf8(kFpPhiHint));
      chk_.EnterPhi(k);
    };
    txtF_[k]->Left = [this, k] {
      // The check may change the text it is given, so its answer goes back into the box before the
      // other cells are refreshed.
      txtF_[k]->setText(plat::to_qstring(chk_.LeavePhi(k, plat::from_qstring(txtF_[k]->text()))));
      ShowRows();
    };
    txtN_[k]->Entered = [this] { hint_->setText(QString::fromUtf8(kFpNHint)); };
    txtN_[k]->Left = [this, k] {
      txtN_[k]->setText(plat::to_qstring(chk_.LeaveN(k, plat::from_qstring(txtN_[k]->text()))));
      ShowRows();
    };
  }
  auto* graph = new QHBoxLayout;
  graph->addWidget(new QLabel("フォーカスのある行のグラフチェック"));
  auto* cmdG = new QPushButton("グラフチェック");
  cmdG->setObjectName("cmdG");
  graph->addWidget(cmdG);
  graph->addStretch();
  outer->addLayout(graph);
  hint_ = new QLabel(QString::fromUtf8(kFpPhiHint));
  hint_->setObjectName("lblT(5)");
  outer->addWidget(hint_);
  lblSkip_ = new QLabel(this);
  lblSkip_->setObjectName("lblSkip");
  lblSkip_->setStyleSheet("color: rgb(0, 0, 255);");
  outer->addWidget(lblSkip_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* close = new QPushButton("終了");
  close->setObjectName("cmnClose");
  auto* cancel = new QPushButton("取消");
  cancel->setObjectName("Command1");
  buttons->addWidget(close);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);
  // Ties the window to the size its layout asks for, so it grows and shrinks as lblSkip_ is shown
  // or hidden.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  connect(cmdG, &QPushButton::clicked, this, [this] { GraphClick(); });
  connect(close, &QPushButton::clicked, this, [this] { CloseClick(); });
  // Cancelling closes the dialog without calling Finish.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  ShowRows();
  // The boxes show what the rows hold; later rows only their computed labels.
  const auto t = chk_.Table();
  // The φ boxes get their text from the rows only here. ShowRows leaves them alone, so a refresh
  // cannot overwrite a φ being typed.
  for (int k = 0; k < kFpTableRows; ++k) {
    txtF_[k]->setText(plat::to_qstring(t[k].phi));
    txtN_[k]->setText(plat::to_qstring(t[k].n));
  }
  new plat::EscapeGuard(*this);
}

void frmFishingPort::ShowRows() {
  const auto t = chk_.Table();
  for (int k = 0; k < kFpTableRows; ++k) {
    const FpTableRow& r = t[k];
    lblJ_[k]->setText(plat::to_qstring(r.case_name));
    lblD_[k]->setText(plat::to_qstring(r.surcharge));
    lbl1_[k]->setText(plat::to_qstring(r.tan_theta));
    lbl2_[k]->setText(plat::to_qstring(r.eps));
    lblF_[k]->setText(plat::to_qstring(r.f));
    // Lines past the last row keep their boxes but hide them, so the widget arrays can be indexed
    // by k without a test.
    txtF_[k]->setVisible(r.shown);
    txtN_[k]->setVisible(r.shown);
    // A row whose bearing check was cancelled takes no φ or N.
    txtF_[k]->setEnabled(!r.cancelled);
    txtN_[k]->setEnabled(!r.cancelled);
    // Also the box the focus has just moved to: leaving φ with Tab lands on its N.
    if (r.shown)
      txtN_[k]->setText(plat::to_qstring(r.n));
    table_->below[k] = r.below;
  }
  // The separators in below are plain data and not widgets, so the table has to be told to
  // repaint.
  table_->update();
  const std::string note = chk_.SkipNote();
  lblSkip_->setText(plat::to_qstring(note));
  lblSkip_->setVisible(!note.empty());
}

void frmFishingPort::GraphClick() {
  // None opens no window; otherwise the answer picks the layout with one chart or with two.
  const FpGraph g = chk_.GraphCheck();
  if (g != FpGraph::None)
    ShowGraphWindow(g == FpGraph::Two, st_, chk_.Names(), this);
}

void frmFishingPort::CloseClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // On failure the dialog stays open with its entries, so the user can try again. The cursor is
  // restored in either case.
  const bool ok = chk_.Finish();
  QApplication::restoreOverrideCursor();
  if (ok)
    accept();
}

namespace {

// One chart on a black picture.
class ChartPicture : public QWidget {
public:
  // Holds only the chart index and a reference to the state; curves and row are looked up again at
  // each repaint, so the state must outlive the widget.
  ChartPicture(int ci, const EccLoadState& st, QWidget* parent)
      : QWidget(parent), ci_(ci), st_(st) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    plat::QtCanvas c(p, size());
    c.Clear();
    DrawChartView(c, ci_, st_.HskCurves[ci_], st_.HskFpDat[st_.HskCurRow]);
  }

private:
  int ci_;
  const EccLoadState& st_;
};

// With w left at 0 the label keeps its natural size; a positive w fixes the width and aligns the
// text right. The parent owns the label.
QLabel* At(QWidget* parent, const QString& text, int x, int y, int w = 0) {
  auto* l = new QLabel(text, parent);
  l->move(x, y);
  if (w > 0) {
    l->setFixedWidth(w);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  return l;
}

// A picture of w × h pixels at (x, y) with its axis scales and titles.
void PlaceChart(QWidget* parent, QWidget* pic, int x, int y, int w, int h) {
  // The scale labels lie outside the picture and are therefore children of the parent, placed in
  // its coordinates.
  pic->setGeometry(x, y, w, h);
  QFont bold(QString::fromUtf8("ＭＳ Ｐゴシック"), 9);
  bold.setBold(true);
  // Each scale label as large as its text: left of its grid line's end, or centred under it
  // and low enough to leave the corner to the upright scale's zero.
  for (int j = 0; j <= 8; ++j) {
    QLabel* l = At(parent, QString::number(j / 10.0, 'f', 1), 0, 0);
    // Must come before the move, which uses the label's width and height; until then they are not
    // those of the text.
    l->adjustSize();
    // Nine labels run from 0.0 at the bottom edge to 0.8 at the top. With h = 266, label 0.4 is
    // centred 133 pixels above the bottom.
    l->move(x - 3 - l->width(), y + h - j * h / 8 - l->height() / 2);
  }
  for (int k = 0; k <= 5; ++k) {
    QLabel* l = At(parent, QString::number(k / 5.0, 'f', 1), 0, 0);
    l->adjustSize();
    // Multiplying before dividing keeps the rounding from adding up: with w = 333 the last label
    // lands at 333, whereas 5 * (333 / 5) would give 330.
    l->move(x + k * w / 5 - l->width() / 2, y + h + 8);
  }
  for (auto [title, tx, ty] :
       {std::tuple{"tanθ", x - 40, y - 22}, {"|ε|", x + w - 20, y + h + 23}}) {
    QLabel* l = At(parent, QString::fromUtf8(title), tx, ty);
    l->setFont(bold);
    l->adjustSize();
  }
}

// A framed table of caption and value labels: a column a pair, or a row a pair when vertical.
// Gives the frame's right edge.
int ValueTable(QWidget* parent, int x, int y, const std::vector<const char*>& captions,
               std::vector<QLabel*>& values, int first, bool vertical = false) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::Box);
  auto* grid = new QGridLayout(frame);
  for (size_t i = 0; i < captions.size(); ++i) {
    const int n = static_cast<int>(i);
    auto* cap = new QLabel(QString::fromUtf8(captions[i]));
    cap->setAlignment(Qt::AlignCenter);
    auto* v = new QLabel;
    v->setObjectName(QString("lblD(%1)").arg(first + n));
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The values are filled in after the frame has been sized, so room for them is reserved here.
    v->setMinimumWidth(48);
    grid->addWidget(cap, vertical ? n : 0, vertical ? 0 : n);
    grid->addWidget(v, vertical ? n : 1, vertical ? 1 : n);
    values.push_back(v);
  }
  frame->move(x, y);
  frame->adjustSize();
  return x + frame->width();
}

} // namespace

// Lays out one or two charts for the row st.HskCurRow, which must be a valid index into HskFpDat
// when the window is built.
frmGraph::frmGraph(bool two, const EccLoadState& st, const CaseNames& names, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  plat::ReturnMovesOn(this);
  setObjectName(two ? "frmGraph2" : "frmGraph1");
  setWindowTitle(two ? "偏心傾斜荷重の検討  グラフチェック２"
                     : "偏心傾斜荷重の検討  グラフチェック１");
  const HskFpRec& fp = st.HskFpDat[st.HskCurRow];
  const int tw = 15; // twips a pixel
  // The widths come to 632 pixels for two charts and 514 for one; the heights are in pixels
  // already.
  const int width = (two ? 9480 : 7710) / tw, height = two ? 410 : 350;
  setFixedSize(width, height);
  auto* title = At(this, plat::to_qstring(names[st.HskCurCase]), two ? 96 / tw : 6048 / tw,
                   two ? 144 / tw : 480 / tw);
  title->setObjectName("lblT(0)");
  At(this, QString::fromUtf8(SurchargeText(st.HskCurSur)), two ? 96 / tw : 6048 / tw,
     two ? 480 / tw : 816 / tw)
      ->setObjectName("lblT(1)");
  auto* close = new QPushButton("終了", this);
  close->setObjectName("cmnClose");
  close->adjustSize();
  close->move(width - close->width() - 12, height - close->height() - 8);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  if (!two) {
    auto* pic = new ChartPicture(fp.ChartNo[0], st, this);
    pic->setObjectName("pic1");
    PlaceChart(this, pic, 960 / tw, 30, 5000 / tw, 4000 / tw);
    ValueTable(this, 6048 / tw, 1300 / tw, {"φ", "tanθ", "|ε|", "Ｎ"}, values_, 4, true);
    const auto v = GraphOneValues(fp);
    for (size_t i = 0; i < v.size(); ++i)
      values_[i]->setText(plat::to_qstring(v[i]));
  } else {
    for (int a = 0; a < 2; ++a) {
      auto* pic = new ChartPicture(fp.ChartNo[a], st, this);
      pic->setObjectName(QString("pic1(%1)").arg(a));
      PlaceChart(this, pic, (a == 0 ? 624 : 5280) / tw, 1776 / tw, 4000 / tw, 3200 / tw);
    }
    // Each table starts 10 pixels right of the one before. Together they put ten labels into
    // values_, and their order has to match that of GraphTwoValues.
    int x = ValueTable(this, 120, 8, {"φ", "tanθ", "|ε|", "Ｎ"}, values_, 4);
    x = ValueTable(this, x + 10, 8, {"φ", "Ｎ"}, values_, 8);
    x = ValueTable(this, x + 10, 8, {"φ", "tanθ", "|ε|", "Ｎ"}, values_, 10);
    // The tables set the width where the font is wider than the window was drawn for.
    if (x + 12 > width) {
      // The window is only ever widened. If the tables end at x = 640, it becomes 652 wide and the
      // button's right edge moves to 640, in line with the tables.
      setFixedSize(x + 12, height);
      close->move(x + 12 - close->width() - 12, close->y());
    }
    const auto v = GraphTwoValues(fp);
    for (size_t i = 0; i < v.size(); ++i)
      values_[i]->setText(plat::to_qstring(v[i]));
  }
}

void ShowGraphWindow(bool two, EccLoadState& st, const CaseNames& names, QWidget* parent) {
  frmGraph w(two, st, names, parent);
  // A reference to the optional in the state, so the assignment at the end is what the next
  // opening finds. Each layout has a place of its own.
  std::optional<WindowPlace>& place = two ? st.HskGraph2 : st.HskGraph1;
  if (place) {
    // Places are stored at 15 units a pixel: 300 pixels are kept as 4500 and divided back here.
    w.move(static_cast<int>(place->Left / 15), static_cast<int>(place->Top / 15));
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->geometry();
    // The screen's own origin is added because it need not be at 0, 0.
    w.move(r.x() + (r.width() - w.width()) / 2, r.y() + (r.height() - w.height()) / 2);
  }
  w.exec();
  // exec returns only when the window is closed, and w still exists here, so this is its last
  // position however it was closed.
  place = WindowPlace{w.x() * 15.0, w.y() * 15.0};
}

void OpenFishingPortCheck(QWidget* owner, const std::filesystem::path& work_dir, const Project& prj,
                          EccLoadState& state, UserMessages& msg) {
  // Tested before opening, so that results not calculated yet bring a plain hint instead of a file
  // error.
  if (!plat::exists_nocase(work_dir, kHskDatName)) {
    msg.Show("計算結果データがありません。\r\n計算を実行してください。", kEccLoadCaption,
             MsgIcon::Info);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FishingPortCheck chk(work_dir, prj, state, msg);
  const bool open = chk.Open();
  QApplication::restoreOverrideCursor();
  if (!open)
    return;
  // Declared after chk, so it is destroyed first and its reference to the check never dangles.
  frmFishingPort dlg(chk, state, owner);
  // The result of exec is not needed, as saving has already happened in CloseClick.
  dlg.exec();
}

} // namespace qlv
