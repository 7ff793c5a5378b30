/*
 * Builds three modal input dialogs in code and carries values between their widgets and the
 * project. Each constructor creates the widgets, has functions outside the window fill a set of
 * cells or texts from the project, and copies these into the widgets. The finish button goes the
 * other way: it collects the widgets' contents, hands them to a store function and accepts.
 * FrmInpDat and FrmPSafetyFactor keep a copy of their part of the project and put it back on
 * cancel, while FrmInpPp needs none because it writes to the project only when finished.
 */
#include "main/conditions/ui/conditions_dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "main/conditions/jkn_text_entry.h"
#include "main/project/data_path.h"
#include "platform/qt/escape_guard.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"

namespace qlv {
namespace {

// Integer division drops the remainder, so a size can come out up to one pixel short.
int Px(int twips) {
  return twips / plat::kTwipsPerPixel;
}

QLabel* Label(const char* text) {
  return new QLabel(QString::fromUtf8(text));
}

QPushButton* Button(const char* caption, QWidget* parent) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Return could then press
  // one. In these dialogs Return moves on instead.
  b->setAutoDefault(false);
  return b;
}

// A fixed dialog without minimise and maximise buttons.
void FixedDialog(QDialog* d, const char* caption, int width_twips, int height_twips) {
  d->setWindowTitle(QString::fromUtf8(caption));
  // CustomizeWindowHint drops the default title bar buttons, so only the hints listed here are
  // given: a title and a close button.
  d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowCloseButtonHint);
  d->setFixedSize(Px(width_twips), Px(height_twips));
  d->setModal(true);
}

// A box of the partial-factor dialog: its text selected on entry, formatted when left.
plat::TextBox* PsfBox(const char* pattern, bool editable) {
  auto* box = new plat::TextBox;
  box->setFixedSize(Px(615), Px(300));
  box->SetTakesNumbers();
  // The lambda owns its copy of the rule, since it runs long after this function has returned.
  box->SetLeaveRule(
      [rule = JknLeaveRule{pattern}](const std::string& text) { return JknLeaveText(text, rule); });
  // A box outside the editable columns shows its value greyed and takes no input.
  if (!editable) {
    box->setReadOnly(true);
    // Without a focus policy Tab passes over the box, so the user steps through the editable
    // columns only.
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet("background-color: #C0C0C0;");
  }
  return box;
}

} // namespace

// ---------------------------------------------------------------------------------------------

FrmInpDat::FrmInpDat(Project& prj, UserMessages& msg, QWidget* parent)
    : QDialog(parent), prj_(prj), msg_(msg), backup_(prj.DapDat) {
  // The initialiser list has already copied DapDat into backup_. That has to come before
  // OpenDapTables below, which gets the project, or cancel could not bring back the state before
  // the dialog opened.
  plat::ReturnMovesOn(this);
  FixedDialog(this, kDapCaption, 10650, 8055);
  // The form of the load, strength or not, picks the grid name and the explanatory texts here and
  // the grid width in ShowGrids.
  const bool strength = DapStrengthForm(prj_);
  // Nine tabs, six to a row.
  tabs_ = new plat::RowTabs(6, this);
  tabs_->setGeometry(Px(120), Px(60), Px(10395), Px(6315));
  for (int t = 0; t < kDapTables; ++t) {
    auto* page = new QWidget;
    tabs_->addTab(page, QString::fromUtf8(kDapTabCaptions[t]));
  }
  // The frames stand where they were drawn in the control, below the rows of tabs.
  const QRect area = tabs_->PageRect();
  for (int t = 0; t < kDapTables; ++t) {
    auto* frame = new QWidget(tabs_->widget(t));
    // The drawn positions count from the tab control, but the frame's parent is the page, so the
    // page's own offset is taken off. Where the rows of tabs reach below the drawn position the
    // difference is negative, and max keeps the frame at the page's edge. The height is cut in the
    // same way to what is left of the page.
    const int top = std::max(0, Px(660) - area.top());
    frame->setGeometry(std::max(0, Px(420) - area.left()), top, Px(8955),
                       std::min(Px(5535), area.height() - top));
    grids_[t] = new plat::EditGrid(frame);
    grids_[t]->setGeometry(Px(360), Px(360), Px(8175),
                           std::min(Px(4935), frame->height() - Px(360)));
    grids_[t]->SetGridName(strength ? "PA_KAJYU" : "DT_KAJYU");
    plat::EditGrid* g = grids_[t];
    // The pointer is captured by value because each grid needs its own handler. The colours are
    // set in the cells first, and Refresh then brings them to the screen.
    g->ContentChanged = [g] {
      RecolourDapRows(g->Cells());
      g->Refresh();
    };
  }
  const auto texts = DapTexts(strength);
  auto* label1 = new QLabel(plat::to_qstring(texts[0]), this);
  label1->setGeometry(Px(180), Px(6480), Px(6615), Px(195));
  auto* note = new QLabel(plat::to_qstring(texts[1] + "\n" + texts[2]), this);
  note->setGeometry(Px(120), Px(6780), Px(6735), Px(555));
  note->setStyleSheet("color: blue; font-weight: bold; border: 1px solid gray;"
                      "background-color: #FFFFE1;");
  auto* warn = new QLabel(
      QString::fromUtf8("※土圧強度の水平成分を入力する場合は、必ず [設計条件] の [設計-3] タブ "
                        "[土圧係数] の設定を\n"
                        "  「土圧強度を水平力とし鉛直力はTANで計算」 に設定して下さい。"),
      this);
  warn->setGeometry(Px(120), Px(7380), Px(9315), Px(555));
  warn->setStyleSheet("color: red; font-weight: bold; border: 1px solid gray;"
                      "background-color: #FFFFE1;");
  // The button is drawn two lines high: its caption wraps there rather than reach over the
  // note box on its left.
  auto* init = Button("土圧変化点\n初期化", this);
  init->setGeometry(Px(6960), Px(6600), Px(1155), Px(555));
  auto* end = Button("終了", this);
  end->setGeometry(Px(8460), Px(6660), Px(855), Px(435));
  auto* cancel = Button("取消", this);
  cancel->setGeometry(Px(9480), Px(6660), Px(855), Px(435));
  // Works on copies of the cells and writes back only the tables whose tab is enabled; the others
  // keep what their grids show. Passing false to ApplyTabs leaves the user on the present tab.
  connect(init, &QPushButton::clicked, this, [this] {
    DapGrids cells;
    for (int t = 0; t < kDapTables; ++t)
      cells[t] = grids_[t]->Cells();
    DapTabs tabs = InitDapTables(prj_, msg_, cells);
    for (int t = 0; t < kDapTables; ++t)
      if (tabs.enabled[t])
        grids_[t]->SetCells(cells[t]);
    ApplyTabs(tabs, false);
  });
  connect(end, &QPushButton::clicked, this, &FrmInpDat::Finish);
  connect(cancel, &QPushButton::clicked, this, &FrmInpDat::reject);
  // Only the page in front stays enabled. The handler is set before ApplyTabs chooses the first
  // tab, so that it is in place for that change as well.
  tabs_->CurrentChanged = [this](int current) {
    for (int t = 0; t < kDapTables; ++t)
      tabs_->widget(t)->setEnabled(t == current);
  };

  // The order matters: OpenDapTables fills the cells, the grids then take them, and the tabs are
  // set last from the flags it returned.
  DapGrids cells;
  DapTabs tabs = OpenDapTables(prj_, msg_, cells);
  ShowGrids(cells);
  ApplyTabs(tabs, true);
  new plat::EscapeGuard(*this, &msg_);
}

void FrmInpDat::ShowGrids(const DapGrids& cells) {
  // The width depends on the cells as well as on the form, so it is worked out again for each grid
  // whenever the cells are shown.
  const bool strength = DapStrengthForm(prj_);
  for (int t = 0; t < kDapTables; ++t) {
    grids_[t]->SetCells(cells[t]);
    grids_[t]->SetWidthTwips(DapGridWidth(cells[t], strength));
  }
}

// The page loop comes last because it compares with the tab current after the choice above. A
// negative tabs.current means no table is open for input, and every page is then disabled. With
// choose_current false, tabs.current serves only as that sign.
void FrmInpDat::ApplyTabs(const DapTabs& tabs, bool choose_current) {
  for (int t = 0; t < kDapTables; ++t)
    tabs_->setTabEnabled(t, tabs.enabled[t]);
  if (choose_current && tabs.current >= 0)
    tabs_->setCurrentIndex(tabs.current);
  for (int t = 0; t < kDapTables; ++t)
    tabs_->widget(t)->setEnabled(tabs.current >= 0 && t == tabs_->currentIndex());
}

void FrmInpDat::Finish() {
  // All tables are collected before the single store call, so StoreDapTables sees them together,
  // those on disabled tabs included.
  DapGrids cells;
  for (int t = 0; t < kDapTables; ++t) {
    grids_[t]->CommitEdit(); // a value still in its editor is stored too
    cells[t] = grids_[t]->Cells();
  }
  StoreDapTables(prj_, cells);
  accept();
}

void FrmInpDat::reject() {
  // Only the load tables are put back; other parts of the project are left as they are.
  prj_.DapDat = backup_;
  QDialog::reject();
}

// ---------------------------------------------------------------------------------------------

FrmPSafetyFactor::FrmPSafetyFactor(Project& prj, UserMessages& msg, plat::FileDialogs& dialogs,
                                   QWidget* parent)
    : QDialog(parent), prj_(prj), msg_(msg), dialogs_(dialogs), backup_(prj) {
  // backup_ already holds the factors as they were on opening. Import and Export both write to the
  // project while the dialog is still open, so cancel depends on this copy.
  plat::ReturnMovesOn(this);
  FixedDialog(this, "部分係数設定", 10920, 9920);
  auto* layout = new QVBoxLayout(this);

  auto* table = new QGridLayout;
  const char* groups[] = {"永続状態", "レベル１地震動に関する変動状態",
                          "波浪に関する変動状態（引波時）"};
  // The mean-value heading is two words on two lines, as the other tables break it.
  const char* checks[] = {"滑動", "転倒", "平均値の\n偏り", "支持力"};
  // Column 0 holds the row captions, so state s covers grid columns 1 + 4s to 4 + 4s. For s = 1
  // the heading spans columns 5 to 8, with its four checks below it.
  for (int s = 0; s < 3; ++s) {
    auto* heading = Label(groups[s]);
    heading->setAlignment(Qt::AlignCenter);
    table->addWidget(heading, 0, 1 + 4 * s, 1, 4);
    for (int c = 0; c < 4; ++c) {
      auto* l = Label(checks[c]);
      l->setAlignment(Qt::AlignCenter);
      l->setWordWrap(true);
      table->addWidget(l, 1, 1 + 4 * s + c);
    }
  }
  int row = 2;
  for (const auto& r : kPsfTableRows) {
    // The first weight row puts two labels in one cell: "単重" on the left and the row's own caption
    // on the right. The other weight rows are aligned right too, so they line up under it.
    const bool weights = r.first_box == 48;
    if (weights)
      table->addWidget(Label("単重"), row, 0, Qt::AlignLeft);
    table->addWidget(new QLabel(QString::fromUtf8(r.caption)), row, 0,
                     weights || r.first_box == 60 || r.first_box == 72 || r.first_box == 132
                         ? Qt::AlignRight
                         : Qt::AlignLeft);
    for (int col = 0; col < kPsfCols; ++col) {
      int box = r.first_box + col;
      // The pointer is filed under its box number, not its place on screen, so Read, Show and
      // Refuses can use the index of PsfForm directly. The twelve rows start at twelve different
      // multiples of 12 and so fill all 144 entries.
      Txt_Psf_[box] = PsfBox(PsfBoxPattern(box), PsfBoxEditable(box));
      Txt_Psf_[box]->setObjectName(QString("Txt_Psf(%1)").arg(box));
      table->addWidget(Txt_Psf_[box], row, 1 + col);
    }
    ++row;
  }
  // row carries on from the factor table, which took rows 2 to 13, so these five take 14 to 18.
  // Each state has one box here, in grid column 4, 8 or 12.
  for (int r = 0; r < 5; ++r, ++row) {
    table->addWidget(Label(kPsfSlipCaptions[r]), row, 0);
    for (int s = 0; s < 3; ++s) {
      Txt_PsfS_[3 * r + s] = PsfBox("0.00", true);
      Txt_PsfS_[3 * r + s]->setObjectName(QString("Txt_PsfS(%1)").arg(3 * r + s));
      table->addWidget(Txt_PsfS_[3 * r + s], row, 4 + 4 * s); // under "支持力"
    }
  }
  table->setHorizontalSpacing(3);
  table->setColumnMinimumWidth(0, 96);
  auto* psf =
      new QGroupBox(QString::fromUtf8("部分係数γk（滑動・転倒・支持力） 、 平均値の偏り μ/Xk"));
  psf->setLayout(table);
  layout->addWidget(psf);

  auto* bottom = new QHBoxLayout;
  auto* shallow = new QGridLayout;
  const char* states[] = {"永続", "地震", "波浪"};
  // The sand boxes are 0 to 2 and the clay boxes 3 to 5, the same 3 × row + state layout that
  // ShowPsfValues fills.
  for (int s = 0; s < 3; ++s) {
    shallow->addWidget(Label(states[s]), 0, 1 + s, Qt::AlignCenter);
    Txt_PsfZ_[s] = PsfBox("0.00", true);
    Txt_PsfZ_[3 + s] = PsfBox("0.00", true);
    Txt_PsfZ_[s]->setObjectName(QString("Txt_PsfZ(%1)").arg(s));
    Txt_PsfZ_[3 + s]->setObjectName(QString("Txt_PsfZ(%1)").arg(3 + s));
    shallow->addWidget(Txt_PsfZ_[s], 1, 1 + s);
    shallow->addWidget(Txt_PsfZ_[3 + s], 2, 1 + s);
  }
  shallow->addWidget(Label(kPsfShallowCaptions[0]), 1, 0);
  shallow->addWidget(Label(kPsfShallowCaptions[1]), 2, 0);
  auto* z = new QGroupBox(QString::fromUtf8("浅い基礎の支持力"));
  z->setLayout(shallow);
  bottom->addWidget(z);
  bottom->addStretch();
  auto* open = Button("インポート", this);
  auto* save = Button("エクスポート", this);
  auto* ends = new QVBoxLayout;
  auto* cancel = Button("取  消", this);
  auto* end = Button("終  了", this);
  ends->addWidget(cancel);
  ends->addWidget(end);
  bottom->addWidget(open, 0, Qt::AlignBottom);
  bottom->addWidget(save, 0, Qt::AlignBottom);
  bottom->addLayout(ends);
  layout->addLayout(bottom);
  connect(open, &QPushButton::clicked, this, &FrmPSafetyFactor::Import);
  connect(save, &QPushButton::clicked, this, &FrmPSafetyFactor::Export);
  connect(end, &QPushButton::clicked, this, &FrmPSafetyFactor::Finish);
  connect(cancel, &QPushButton::clicked, this, &FrmPSafetyFactor::reject);

  // Show writes through every box pointer, so this has to wait until all three arrays are filled.
  PsfForm f;
  ShowPsfValues(f, prj_);
  Show(f);
  new plat::EscapeGuard(*this, &msg_);
}

// Reads the greyed boxes as well, because StorePsfValues writes every box into the group and would
// store a number parsed from an empty text for one left out.
PsfForm FrmPSafetyFactor::Read() const {
  PsfForm f;
  for (int i = 0; i < kTxtPsfCnt; ++i)
    f.Txt_Psf[i] = plat::from_qstring(Txt_Psf_[i]->text());
  for (int i = 0; i < kTxtPsfSCnt; ++i)
    f.Txt_PsfS[i] = plat::from_qstring(Txt_PsfS_[i]->text());
  for (int i = 0; i < kTxtPsfZCnt; ++i)
    f.Txt_PsfZ[i] = plat::from_qstring(Txt_PsfZ_[i]->text());
  return f;
}

void FrmPSafetyFactor::Show(const PsfForm& f) {
  for (int i = 0; i < kTxtPsfCnt; ++i)
    Txt_Psf_[i]->setText(plat::to_qstring(f.Txt_Psf[i]));
  for (int i = 0; i < kTxtPsfSCnt; ++i)
    Txt_PsfS_[i]->setText(plat::to_qstring(f.Txt_PsfS[i]));
  for (int i = 0; i < kTxtPsfZCnt; ++i)
    Txt_PsfZ_[i]->setText(plat::to_qstring(f.Txt_PsfZ[i]));
}

// Returns true when the caller has to stop. The warning comes before the focus change, so that the
// box at fault has the focus and its text selected when the user returns to the dialog.
bool FrmPSafetyFactor::Refuses() {
  const auto box = FirstRefusedPsfBox(Read());
  if (!box)
    return false;
  msg_.Warning(PsfRefusalText(*box), kPsfCaption);
  // The index counts within the array of its kind, so kind has to be looked at first: index 4
  // exists in all three arrays.
  plat::TextBox* w = box->kind == PsfBoxKind::Table  ? Txt_Psf_[box->index]
                     : box->kind == PsfBoxKind::Slip ? Txt_PsfS_[box->index]
                                                     : Txt_PsfZ_[box->index];
  w->setFocus();
  w->selectAll();
  return true;
}

void FrmPSafetyFactor::Finish() {
  if (Refuses())
    return;
  // Reached only when each editable box has passed its check. After a refusal the dialog stays
  // open and the project is not written.
  StorePsfValues(Read(), prj_);
  accept();
}

void FrmPSafetyFactor::reject() {
  // The cast limits the assignment to the partial-factor base of the project. It also undoes what
  // an import or export stored since the dialog opened.
  static_cast<PsfGroup&>(prj_) = backup_;
  QDialog::reject();
}

void FrmPSafetyFactor::Import() {
  // The present texts go in first because ImportPsfFile changes the form only on success. After a
  // cancelled or failed import Show therefore writes the same texts back, and edits not yet stored
  // survive. Imported values are not checked here; Finish and Export check them.
  PsfForm f = Read();
  ImportPsfFile(f, prj_, dialogs_, msg_, ProjectFolder(prj_.WorkDir).string());
  Show(f);
}

void FrmPSafetyFactor::Export() {
  // The export stores the boxes into the project as well, where the close box leaves them.
  if (Refuses())
    return;
  PsfForm f = Read();
  ExportPsfFile(f, prj_, dialogs_, msg_, ProjectFolder(prj_.WorkDir).string());
}

// ---------------------------------------------------------------------------------------------

FrmInpPp::FrmInpPp(Project& prj, UserMessages& msg, QWidget* parent)
    : QDialog(parent), prj_(prj), msg_(msg) {
  plat::ReturnMovesOn(this);
  FixedDialog(this, "受働抵抗", 10500, 7740);
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget;
  for (int tide = 0; tide < 3; ++tide) {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    DGridPpA_[tide] = new plat::EditGrid;
    DGridPpA_[tide]->SetGridName("Pp_KAJYU");
    l->addWidget(DGridPpA_[tide]);
    tabs_->addTab(page, QString::fromUtf8(kPpTabCaptions[tide]));
  }
  auto* soil = new QWidget;
  auto* sl = new QVBoxLayout(soil);
  DGridPpB_ = new plat::EditGrid;
  DGridPpB_->SetGridName("Pp_INF");
  sl->addWidget(DGridPpB_);
  sl->addWidget(Label("※ SW 受働土圧計算　0：計算しない  1：計算する"));
  // The index given to a button is the number stored in the project, so it must not follow a
  // change of layout. Group 0 is Option3, group 1 is Option1 and group 2 is Option2, an order that
  // chosen and Finish below repeat.
  auto opt = [this](int group, int index, const char* caption) {
    auto* b = new QRadioButton(QString::fromUtf8(caption));
    options_[group].Add(index, b);
    return b;
  };
  auto* conv = new QHBoxLayout;
  conv->addWidget(opt(2, 0, "γ/γ'の比率でh1を換算する"));
  conv->addWidget(opt(2, 1, "換算しない（全て水中として計算）"));
  auto* frame2 = new QGroupBox(QString::fromUtf8("裏込めが水位で分かれる場合（漁港基準）"));
  frame2->setLayout(conv);
  sl->addWidget(frame2);
  tabs_->addTab(soil, QString::fromUtf8(kPpTabCaptions[3]));
  layout->addWidget(tabs_);

  auto* bottom = new QHBoxLayout;
  auto* modes = new QVBoxLayout;
  modes->addWidget(opt(0, 0, "受働抵抗考慮しない"));
  modes->addWidget(opt(0, 1, "裏込抵抗式で計算する"));
  modes->addWidget(opt(0, 2, "入力値を使用する"));
  auto* frame3 = new QGroupBox(QString::fromUtf8("受働抵抗を考慮した検討"));
  frame3->setLayout(modes);
  auto* bearing = new QVBoxLayout;
  bearing->addWidget(opt(1, 0, "支持力計算で考慮しない"));
  bearing->addWidget(opt(1, 1, "支持力計算で考慮する"));
  auto* frame1 = new QGroupBox(QString::fromUtf8("受働抵抗"));
  frame1->setLayout(bearing);
  bottom->addWidget(frame3);
  bottom->addWidget(frame1);
  bottom->addStretch();
  auto* ends = new QVBoxLayout;
  auto* cancel = Button("取  消", this);
  auto* end = Button("終  了", this);
  ends->addWidget(cancel);
  ends->addWidget(end);
  bottom->addLayout(ends);
  layout->addLayout(bottom);
  connect(end, &QPushButton::clicked, this, &FrmInpPp::Finish);
  connect(cancel, &QPushButton::clicked, this, &FrmInpPp::reject);

  // ShowPpInput takes the project as const, so opening the dialog changes nothing in it.
  PpForm f;
  ShowPpInput(f, prj_);
  for (int tide = 0; tide < 3; ++tide)
    DGridPpA_[tide]->SetCells(f.DGridPpA[tide]);
  DGridPpB_->SetCells(f.DGridPpB);
  DGridPpB_->SetMessages(&msg_, "受働抵抗");
  // The values keep any double; the columns hold a sign and five integer digits whole.
  constexpr const char* kPpWidest = "-99999.999";
  for (plat::EditGrid* g : DGridPpA_)
    for (int c = 1; c < 7; ++c)
      g->FitColToText(c, kPpWidest);
  // The soil grid starts at column 2 and runs to 9, while the tide grids above use columns 1 to 6.
  for (int c = 2; c < 10; ++c)
    DGridPpB_->FitColToText(c, kPpWidest);
  // A study point's heading with its level on one line; the blank is the room the heading
  // cell's padding takes beyond the text margins.
  for (plat::EditGrid* g : {DGridPpA_[0], DGridPpA_[1], DGridPpA_[2], DGridPpB_})
    for (int r = g->HeaderRows(); r < g->RowCount(); ++r)
      g->FitColToText(0, g->CellText(r, 0) + "  ");
  // Each grid shows its columns whole beside its vertical scroll bar; the dialog grows to the
  // right where they are wider than its width.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  for (plat::EditGrid* g : {DGridPpA_[0], DGridPpA_[1], DGridPpA_[2], DGridPpB_})
    g->setMinimumWidth(g->ColumnsWidth() + bar);
  // Has to follow the minimum widths set above, since the layout's total is built from them. The
  // max keeps the dialog from becoming narrower than FixedDialog made it, and the fixed height is
  // not touched.
  setFixedWidth(std::max(width(), layout->totalMinimumSize().width()));
  // Listed in the order of the option groups, not by the numbers in the names. An index of -1
  // means that nothing is chosen, and each group is cleared before it is set.
  const int chosen[] = {f.Option3, f.Option1, f.Option2};
  for (int g = 0; g < 3; ++g) {
    options_[g].ClearAll();
    options_[g].SetChecked(chosen[g]);
  }
  new plat::EscapeGuard(*this, &msg_);
}

// CommitEdit comes before Cells in each grid, because StorePpInput expects a value still in its
// editor to be in the cells already. This is the one place where the dialog writes to the project.
void FrmInpPp::Finish() {
  PpForm f;
  for (int tide = 0; tide < 3; ++tide) {
    DGridPpA_[tide]->CommitEdit();
    f.DGridPpA[tide] = DGridPpA_[tide]->Cells();
  }
  DGridPpB_->CommitEdit();
  f.DGridPpB = DGridPpB_->Cells();
  f.Option3 = options_[0].Checked();
  f.Option1 = options_[1].Checked();
  f.Option2 = options_[2].Checked();
  StorePpInput(f, prj_);
  accept();
}

void OpenPpDialog(Project& prj, UserMessages& msg, QWidget* parent) {
  // The dialog lives on the stack and exec returns once it is closed. The result can be ignored:
  // Finish has already stored the input, and a cancelled dialog has stored nothing.
  FrmInpPp dialog(prj, msg, parent);
  dialog.exec();
}

} // namespace qlv
