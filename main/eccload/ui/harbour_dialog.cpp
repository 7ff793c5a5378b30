/*
 * Builds and runs the modal window in which the F of each row and the ground values are entered.
 * The constructor lays out the controls once, and ShowRows fills the row controls from
 * HarbourCheck, which holds the data and the rules. An F goes to the check as its box is left; the
 * ground values stay in their boxes until ExportClick collects them through ReadSbr. CloseClick
 * finishes the check and accepts, while the cancel button rejects without doing so.
 * OpenHarbourCheck owns the check and shows the window only once the check has opened.
 */
#include "main/eccload/ui/harbour_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "main/eccload/ui/row_table.h"
#include "platform/file_lookup.h"
#include "platform/qt/escape_guard.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"
#include "platform/qt/twips.h"

namespace qlv {
namespace {

// The form as drawn, in twips, its frame and title bar included; its rows stand 300 twips apart.
constexpr int kFormWidthTwips = 10410, kFormHeightTwips = 10455;
// What the frame and the title bar of a fixed dialog take of that, in pixels.
constexpr int kFrameWidth = 8, kFrameHeight = 34;
// RowTable works in pixels, so the row pitch is converted once here; the division is an integer
// one and drops any fraction.
constexpr int kHbRowH = 300 / plat::kTwipsPerPixel;
// Columns: case, surcharge, H, q, 2b', F.
const std::vector<int> kHbColW = {150, 72, 104, 104, 110, 90};
// Margins and gaps of the form, and the size of a ground-value box.
constexpr int kMargin = 5, kGap = 3;
constexpr int kSbrBoxW = 62, kSbrBoxH = 19;

// The box is a child of the table and is placed by BoxRect, not by a layout. Read-only alone would
// still let it take the focus, so NoFocus keeps it out of the way between the entry boxes, and the
// button colour as its base marks it as output.
QLineEdit* ValueBox(RowTable* t, int col, int row) {
  auto* b = new QLineEdit(t);
  b->setReadOnly(true);
  b->setFrame(false);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAlignment(Qt::AlignRight);
  b->setGeometry(t->BoxRect(col, row));
  QPalette pal = b->palette();
  pal.setColor(QPalette::Base, pal.color(QPalette::Button));
  b->setPalette(pal);
  return b;
}

// Made without a parent: the layout in NoteBox hands the label to its frame, which then owns and
// deletes it.
QLabel* Note(const char* text) {
  auto* l = new QLabel(QString::fromUtf8(text));
  l->setObjectName("Label1");
  l->setWordWrap(true);
  QFont f(QString::fromUtf8("ＭＳ 明朝"), 9);
  f.setBold(true);
  l->setFont(f);
  l->setStyleSheet("color: rgb(255, 0, 0);");
  return l;
}

QFrame* NoteBox(std::initializer_list<QLabel*> labels) {
  auto* box = new QFrame;
  // A child widget does not fill its own background by default, so without this the tooltip colour
  // set below would not show.
  box->setAutoFillBackground(true);
  QPalette pal = box->palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
  box->setPalette(pal);
  auto* l = new QVBoxLayout(box);
  l->setContentsMargins(4, 2, 4, 2);
  l->setSpacing(1);
  for (QLabel* x : labels)
    l->addWidget(x);
  return box;
}

} // namespace

// The window keeps references to the check and the project, so both must outlive it. The exporter
// is moved into export_, so code below has to test export_ and not the parameter.
frmHarbors::frmHarbors(HarbourCheck& chk, const Project& prj, HarbourExport exporter,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      chk_(chk), prj_(prj), export_(std::move(exporter)) {
  plat::ReturnMovesOn(this);
  setObjectName("frmHarbors");
  setWindowTitle("偏心傾斜荷重の検討 - ビショップ法結果入力");
  const HarbourCaptions cap = HarbourModeCaptions(chk_.Psf());
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  outer->setSpacing(kGap);
  table_ = new RowTable(kHbColW, kHbTableRows, this, kHbRowH);
  outer->addWidget(table_, 0, Qt::AlignLeft);
  const std::array<const char*, 5> heads = {"上載荷重", cap.H, cap.Q, cap.W, cap.F};
  for (int c = 0; c < 5; ++c) {
    // The case column has no heading, so heads[0] goes to column 1 and heads[4] to column 5.
    QLabel* h = table_->Cell(c + 1, 0, Qt::AlignHCenter);
    h->setObjectName(QString("lblT(%1)").arg(c));
    h->setText(QString::fromUtf8(heads[c]));
  }
  for (int k = 0; k < kHbTableRows; ++k) {
    // Grid row 0 holds the headings, so row k of the check stands in grid row k + 1.
    const int row = k + 1;
    lblJ_[k] = table_->Cell(0, row, Qt::AlignHCenter);
    lblD_[k] = table_->Cell(1, row, Qt::AlignHCenter);
    txtH_[k] = ValueBox(table_, 2, row);
    txtQ_[k] = ValueBox(table_, 3, row);
    txtX_[k] = ValueBox(table_, 4, row);
    auto* f = new RowBox(table_);
    f->setObjectName(QString("txtF(%1)").arg(k));
    f->setAlignment(Qt::AlignRight);
    // The whole cell: a framed box in a row of the drawn height.
    f->setGeometry(table_->InnerRect(5, row));
    // LeaveF takes the typed text and returns the text the box is to show, so what stands there
    // can change as the box is left.
    f->Left = [this, k] {
      txtF_[k]->setText(plat::to_qstring(chk_.LeaveF(k, plat::from_qstring(txtF_[k]->text()))));
    };
    txtF_[k] = f;
  }
  // Under the grid, a line of text clear of its lines: room for the two reasons a row may have,
  // kept whether or not there is one, so that nothing below moves.
  lblSkip_ = new QLabel(this);
  lblSkip_->setObjectName("lblSkip");
  lblSkip_->setWordWrap(true);
  lblSkip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblSkip_->setStyleSheet("color: rgb(0, 0, 255);");
  lblSkip_->setFixedHeight(2 * lblSkip_->fontMetrics().lineSpacing());
  outer->addWidget(lblSkip_);
  // The form's size as drawn and that room, which a 768-pixel screen holds with its title bar
  // and a panel.
  setFixedSize(plat::twips_to_px(kFormWidthTwips) - kFrameWidth,
               plat::twips_to_px(kFormHeightTwips) - kFrameHeight + lblSkip_->height() + kGap);
  // Under the grid its prompt and the clipboard button; to the right the closing buttons.
  auto* under = new QHBoxLayout;
  auto* prompt = new QLabel("円弧すべり結果を入力してください");
  prompt->setObjectName("lblT(5)");
  under->addWidget(prompt);
  auto* copy = new QPushButton(QString::fromUtf8(cap.Copy));
  copy->setObjectName("Command2");
  under->addWidget(copy);
  under->addStretch();
  auto* close = new QPushButton("終了");
  close->setObjectName("cmnClose");
  auto* cancel = new QPushButton("取消");
  cancel->setObjectName("Command1");
  under->addWidget(close);
  under->addWidget(cancel);
  outer->addLayout(under);
  auto* divider = new QFrame;
  divider->setFrameShape(QFrame::HLine);
  divider->setFrameShadow(QFrame::Sunken);
  outer->addWidget(divider);

  // Ground inputs: the free ones on the left, the two frames beside them.
  auto box = [this](int k) {
    auto* b = new plat::TextBox;
    b->setObjectName(QString("Txt_Sbr(%1)").arg(k));
    b->SetTakesNumbers();
    b->setAlignment(Qt::AlignRight);
    b->setFixedSize(kSbrBoxW, kSbrBoxH);
    b->setText(plat::to_qstring(chk_.Sbr()[k]));
    if (kSbrFields[k].tip)
      b->setToolTip(QString::fromUtf8(kSbrFields[k].tip));
    // Leaving a ground box only replaces its text with what LeaveSbrBox returns. Nothing is stored
    // in the check here; ReadSbr does that before an export.
    b->Left = [this, k, b] {
      b->setText(plat::to_qstring(LeaveSbrBox(plat::from_qstring(b->text()))));
    };
    sbr_[k] = b;
    return b;
  };
  auto* ground = new QHBoxLayout;
  ground->setSpacing(kGap);
  // Makes one caption and one box per index, top to bottom in the order given, so the order of a
  // list is the order on screen and not that of the data.
  auto column = [&](std::initializer_list<int> indexes) {
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(1);
    int r = 0;
    for (int k : indexes) {
      g->addWidget(new QLabel(QString::fromUtf8(kSbrFields[k].caption)), r, 0);
      g->addWidget(box(k), r++, 1);
    }
    return g;
  };
  // The four lists together name each index from 0 to 25 once. ReadSbr goes through sbr_ up to
  // kSbrCnt without a null test, so an index dropped from the lists would leave a null pointer
  // there, and one named twice would leave its first box unread.
  ground->addLayout(column({0, 1, 2, 3, 4, 15, 16}), 0);
  ground->addLayout(column({17, 18, 19, 20, 21, 22, 23}), 0);
  auto frame = [&](const char* title, std::initializer_list<int> indexes) {
    auto* f = new QGroupBox(QString::fromUtf8(title));
    QGridLayout* g = column(indexes);
    g->setContentsMargins(4, 2, 4, 2);
    f->setLayout(g);
    return f;
  };
  ground->addWidget(frame("基礎捨石", {5, 6, 7, 24, 8, 9}), 0, Qt::AlignTop);
  ground->addWidget(frame("支持層", {10, 11, 12, 25, 13, 14}), 0, Qt::AlignTop);
  ground->addStretch();
  outer->addLayout(ground);

  auto* notes = new QHBoxLayout;
  notes->setSpacing(kGap);
  notes->addWidget(
      NoteBox({Note("部分係数法による検討の場合"),
               Note("水平力H、載荷重qは部分係数を考慮した設計用値を出力しています。そのため"
                    "、弊社システム「Clivane2007」側で水平力H、載荷重qの部分係数を設定する"
                    "必要はありません。")}),
      1);
  notes->addWidget(NoteBox({Note("載荷重、マウンド形状により計算範囲を設定していますが、最小Ｆ値が"
                                 "範囲からずれる場合がありますので範囲設定は見直して下さい。")}),
                   1);
  auto* exports = new QVBoxLayout;
  const std::array<const char*, 2> export_caps = {"Bishopデータ作成 （SDW Ver1.0）",
                                                  "Bishopデータ作成 （SDW Ver2.0）"};
  const std::array<const char*, 2> export_tips = {
      "弊社システム「Clivane2007 Ver1.0」用のデータファイルを作成します。",
      "弊社システム「Clivane2007 Ver2.0」用のデータファイルを作成します。"};
  for (int i = 0; i < 2; ++i) {
    cmd3_[i] = new QPushButton(QString::fromUtf8(export_caps[i]));
    cmd3_[i]->setObjectName(QString("Command3(%1)").arg(i));
    cmd3_[i]->setToolTip(QString::fromUtf8(export_tips[i]));
    cmd3_[i]->setEnabled(static_cast<bool>(export_));
    connect(cmd3_[i], &QPushButton::clicked, this, [this, i] { ExportClick(i); });
    exports->addWidget(cmd3_[i]);
  }
  exports->addStretch();
  notes->addLayout(exports);
  outer->addLayout(notes);
  outer->addStretch();

  connect(close, &QPushButton::clicked, this, [this] { CloseClick(); });
  // Cancel goes straight to reject, so neither ConfirmFinish nor Finish runs.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(copy, &QPushButton::clicked, this, [this] { CopyClick(); });
  ShowRows();
  new plat::EscapeGuard(*this);
}

// Takes the table from the check once and copies it into the controls. The value and F boxes of a
// row not shown are hidden, while its labels are still set, so their text comes from the check for
// such rows too.
void frmHarbors::ShowRows() {
  const auto t = chk_.Table();
  for (int k = 0; k < kHbTableRows; ++k) {
    const HbTableRow& r = t[k];
    lblJ_[k]->setText(plat::to_qstring(r.case_name));
    lblD_[k]->setText(plat::to_qstring(r.surcharge));
    txtH_[k]->setText(plat::to_qstring(r.h));
    txtQ_[k]->setText(plat::to_qstring(r.q));
    txtX_[k]->setText(plat::to_qstring(r.w));
    for (QLineEdit* b : {txtH_[k], txtQ_[k], txtX_[k]})
      b->setVisible(r.shown);
    txtF_[k]->setVisible(r.shown);
    txtF_[k]->setEnabled(r.f_enabled);
    txtF_[k]->setText(plat::to_qstring(r.f));
    // The grid paints its separators from this public vector and is not told of a change, hence
    // the update() after the loop.
    table_->below[k] = r.below;
  }
  table_->update();
  lblSkip_->setText(plat::to_qstring(chk_.SkipNote()));
}

// The only place where the ground values pass from the boxes to the check; whatever reads
// chk_.Sbr() after an edit needs this call first.
void frmHarbors::ReadSbr() {
  for (int k = 0; k < kSbrCnt; ++k)
    chk_.Sbr()[k] = plat::from_qstring(sbr_[k]->text());
}

// Asks first, then finishes. If ConfirmFinish refuses, it may name a row, whose F box then gets
// the focus with its text selected; focus left at -1 means no row to go to. If Finish fails, the
// window stays open with its entries.
void frmHarbors::CloseClick() {
  int focus = -1;
  if (!chk_.ConfirmFinish(&focus)) {
    if (focus >= 0) {
      txtF_[focus]->setFocus();
      txtF_[focus]->selectAll();
    }
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = chk_.Finish();
  // Restored before accept, and on failure too, because override cursors stack and one left behind
  // would stay for the whole application.
  QApplication::restoreOverrideCursor();
  if (ok)
    accept();
}

// The text is built from the check's own rows, not from the boxes on screen; Psf() is passed along
// as it is for the headings.
void frmHarbors::CopyClick() {
  QClipboard* cb = QApplication::clipboard();
  cb->clear();
  cb->setText(plat::to_qstring(BuildClipboardText(chk_.Dat().Rows, chk_.Names(), chk_.Psf())));
}

void frmHarbors::ExportClick(int index) {
  if (!export_)
    return;
  // Must come before SaveSbb and the exporter: both are served from the check, which would
  // otherwise still hold the ground values from before the last edits.
  ReadSbr();
  // The ground values go beside the data set first, whatever the export does.
  chk_.SaveSbb();
  const int box = export_(index, chk_);
  // Back to the box the stop named, its text selected for the correction.
  if (box >= 0 && box < kSbrCnt) {
    sbr_[box]->setFocus();
    sbr_[box]->selectAll();
  }
}

// The check is a local declared before the window, so it is destroyed after it, as the reference
// inside the window requires. The file name is matched without regard to case. If Open() fails,
// the function ends with no window shown.
void OpenHarbourCheck(QWidget* owner, const std::filesystem::path& work_dir, const Project& prj,
                      UserMessages& msg, HarbourExport exporter) {
  if (!plat::exists_nocase(work_dir, kHskDatName)) {
    msg.Show("計算結果データがありません。\r\n計算を実行してください。", kEccLoadCaption,
             MsgIcon::Info);
    return;
  }
  HarbourCheck chk(work_dir, prj, msg);
  if (!chk.Open())
    return;
  frmHarbors dlg(chk, prj, std::move(exporter), owner);
  dlg.exec();
}

} // namespace qlv
