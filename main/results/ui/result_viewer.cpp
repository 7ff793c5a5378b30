#include "main/results/ui/result_viewer.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/display_grid.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"
#include "platform/qt/row_tabs.h"
#include "platform/qt/twips.h"

namespace qlv {
namespace {

// One tab for each load case 0..8, three to a row.
constexpr int kResultTabShown = 9;
constexpr int kTabsPerRow = 3;
// The highest control of a page stands this far below the top of the tab control, and at least
// kPageGapTwips below the rows of tabs.
constexpr int kPageTopTwips = 1080;
constexpr int kPageGapTwips = 120;
// Below the caption line, across the page, the note on the checks shown as "省略": room for
// four lines (all six reasons wrap to three, a fourth to spare for a wider font), for which the tab
// control and the window grow beyond their drawn height.
constexpr int kNoteTopTwips = 6870;
constexpr int kNoteHeightTwips = 960;
constexpr int kTabBottomTwips = 60 + 7020; // the tab control as drawn
constexpr int kNoteGrowTwips = kNoteTopTwips + kNoteHeightTwips + 60 - kTabBottomTwips;

} // namespace

frmDispResult::frmDispResult(ResDat dat, int KntNameSw, QWidget* owner, SkipDat skip)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), dat_(std::move(dat)),
      skip_(std::move(skip)), store_(MakeResultStore(dat_, &skip_)), KntNameSw_(KntNameSw) {
  setObjectName("frmDispResult");
  setWindowTitle(plat::to_qstring("計算結果"));
  tab_ = new plat::RowTabs(kTabsPerRow, this);
  tab_->setObjectName("SSTabA");
  // The store keeps a tenth, never-filled case; its tab is never made.
  const std::array<std::string, 9> captions = ResultTabCaptions(store_);
  for (int i = 0; i < kResultTabShown; ++i)
    tab_->addTab(new QWidget, plat::to_qstring(captions[i]));
  // Three rows of tabs may reach lower than the single strip the pages were drawn under: the
  // control and the window then grow by the difference, everything below moving down with it.
  const int grow = std::max(0, tab_->TabRowsHeight() + plat::twips_to_px(kPageGapTwips) -
                                   plat::twips_to_px(kPageTopTwips));
  // The controls below the tab control move down with both growths.
  const int below = grow + plat::twips_to_px(kNoteGrowTwips);
  setFixedSize(plat::twips_to_px(12990), plat::twips_to_px(7800) + below);
  plat::place_twips(tab_, 60, 60, 12795, 7020);
  tab_->resize(tab_->width(), tab_->height() + below);
  const QRect area = tab_->PageRect();
  // Places a control of a page where it was drawn in the tab control, below the rows.
  auto PlaceOnPage = [&](QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(plat::twips_to_px(left) - area.left(),
                   plat::twips_to_px(top) + grow - area.top(), plat::twips_to_px(width),
                   plat::twips_to_px(height));
  };
  const bool psf = dat_.PsfMethod != 0;
  for (int i = 0; i < kResultTabShown; ++i) {
    QWidget* page = tab_->widget(i);
    grd1_[i] = new plat::DisplayGrid(page);
    grd1_[i]->setObjectName(QString("grd1(%1)").arg(i));
    // The safety-factor grid is a little wider than drawn to show its last column whole beside
    // the vertical bar, its value columns having grown to hold "99.999(99.999)".
    PlaceOnPage(grd1_[i], 300, 1080, psf ? 10500 : 8400, 1920);
    grd3_[i] = new plat::DisplayGrid(page);
    grd3_[i]->setObjectName(QString("Grd3(%1)").arg(i));
    grd3_[i]->SetScrollBars(0);
    // Without scroll bars, the grid is as high as its four rows.
    PlaceOnPage(grd3_[i], 300, 3240, 5070, 1140);
    grd2_[i] = new plat::DisplayGrid(page);
    grd2_[i]->setObjectName(QString("grd2(%1)").arg(i));
    grd2_[i]->SetScrollBars(store_.RockOn ? 3 : 2);
    PlaceOnPage(grd2_[i], 300, 4500, 12000, 1920);
    lblP_[i] = new QLabel(page);
    lblP_[i]->setObjectName(QString("lblP(%1)").arg(i));
    QFont f(plat::to_qstring("ＭＳ Ｐゴシック"));
    f.setPointSizeF(11.25);
    f.setBold(true);
    lblP_[i]->setFont(f);
    PlaceOnPage(lblP_[i], 360, 6540, 7050, 300);
    chk_[i] = new QCheckBox(plat::to_qstring("セルラー抜け出し結果"), page);
    chk_[i]->setObjectName(QString("Chk_Snk(%1)").arg(i));
    PlaceOnPage(chk_[i], 5700, 3450, 3000, 300);
    ank_[i] = new QLabel(
        plat::to_qstring("※ 滑動・転倒の( )内の数値は、アンカー張力を考慮する前の値です。"), page);
    ank_[i]->setObjectName(QString("Lbl_Ank(%1)").arg(i));
    ank_[i]->setStyleSheet("color: rgb(0, 0, 255);");
    PlaceOnPage(ank_[i], 5700, 3840, 6900, 300);
    // The reasons of the values the tables show as "省略", every one of them: at most six
    // distinct ones on a tab (four of sliding and overturning, two of the base reaction's
    // variants).
    skip_label_[i] = new QLabel(page);
    skip_label_[i]->setObjectName(QString("Lbl_Skip(%1)").arg(i));
    skip_label_[i]->setStyleSheet("color: rgb(0, 0, 255);");
    skip_label_[i]->setWordWrap(true);
    skip_label_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceOnPage(skip_label_[i], 360, kNoteTopTwips, 12240, kNoteHeightTwips);
    const ResCaseRec* cs = store_.cases[i];
    chk_[i]->setEnabled(cs && cs->SnkOn == 1);
    ank_[i]->setVisible(store_.AnkaOn[i] == 1);
    connect(chk_[i], &QCheckBox::toggled, this, [this, i] { FillResultTab(i); });
    if (cs)
      FillResultTab(i);
  }
  const char* legends[] = {"二段表示の計算値は以下の通りです。",
                           "上段　「壁体上の上載荷重を考慮しない場合」",
                           "下段　「壁体上の上載荷重を考慮した場合」"};
  const int legend_at[3][2] = {{360, 7140}, {360, 7440}, {4080, 7440}};
  for (int k = 0; k < 3; ++k) {
    label1_[k] = new QLabel(plat::to_qstring(legends[k]), this);
    label1_[k]->setObjectName(QString("Label1(%1)").arg(k));
    plat::place_twips(label1_[k], legend_at[k][0], legend_at[k][1], 3600, 300);
    label1_[k]->move(label1_[k]->x(), label1_[k]->y() + below);
    label1_[k]->setVisible(ResultLegendShown(store_));
  }
  close_ = new QPushButton(plat::to_qstring("終  了"), this);
  close_->setObjectName("cmdClose");
  plat::ReturnMovesOn(this, close_);
  plat::place_twips(close_, 11340, 7140, 1500, 435);
  close_->move(close_->x(), close_->y() + below);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);

  // A case not computed keeps its tab in view with its caption, but the tab cannot be chosen.
  for (int i = 0; i < kResultTabShown; ++i)
    tab_->setTabEnabled(i, store_.cases[i] != nullptr);
  if (FirstResultTab(store_) >= 0)
    tab_->setCurrentIndex(FirstResultTab(store_));
}

void frmDispResult::FillResultTab(int i) {
  const ResultTab t = BuildResultTab(store_, i, chk_[i]->isChecked(), KntNameSw_);
  grd1_[i]->SetCells(t.grd1);
  grd3_[i]->SetCells(t.Grd3);
  grd2_[i]->SetCells(t.grd2);
  lblP_[i]->setText(plat::to_qstring(t.caption));
  skip_label_[i]->setText(plat::to_qstring(t.skip_note));
  skip_label_[i]->setVisible(!t.skip_note.empty());
}

void ShowResultViewer(const std::filesystem::path& work_dir, int KntNameSw, UserMessages& msg,
                      QWidget* owner) {
  ExchangeRead<ResDat> r = ReadResDat(work_dir);
  if (!r.Ok()) {
    msg.Show(r.Status == ExchangeStatus::Missing ? kResDatOpenError : kResDatDamaged, "Error",
             MsgIcon::Error);
    return;
  }
  ExchangeRead<SkipDat> skip = ReadSkipDat(work_dir);
  if (!skip.Ok()) {
    msg.Show(SkipDatDamagedText(skip), "Error", MsgIcon::Error);
    return;
  }
  frmDispResult d(std::move(r.Data), KntNameSw, owner, std::move(skip.Data));
  d.exec();
}

} // namespace qlv
