#include "main/ground/ui/embankment_page.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/twips_layout.h"

namespace qlv {
namespace {

plat::EditGrid* Grid(const char* name, const char* grid_name, int rows) {
  auto* g = new plat::EditGrid;
  g->setObjectName(name);
  g->SetGridName(grid_name);
  g->SetOptionFlag(false);
  g->SetShowHints(true);
  g->SetWidthTwips(kEmbankmentGridWidth);
  g->setFixedHeight(rows * 270 / plat::kTwipsPerPixel + 8);
  return g;
}

} // namespace

EmbankmentPageWidget::EmbankmentPageWidget(QWidget* parent) : QTabWidget(parent) {
  auto* page = new QWidget;
  page->setObjectName("fra_tb7");
  auto* v = new QVBoxLayout(page);
  // Narrow margins: the layer grid with its five-digit columns fills the narrow page.
  v->setContentsMargins(6, 6, 2, 6);
  auto* points = new QLabel(QString::fromUtf8("構成点"));
  points->setObjectName("Lbl_Mkj(0)");
  v->addWidget(points);
  mkj_ = Grid("Dflg_mkj", "ZAHYO", kMoritsuchiMax + 1);
  v->addWidget(mkj_);
  auto* layers = new QLabel(QString::fromUtf8("土質条件"));
  layers->setObjectName("Lbl_Mkj(1)");
  v->addWidget(layers);
  mrd_ = Grid("Dflg_mrd", "MDOSOU", kMoritsuchiLayMax + 1);
  v->addWidget(mrd_);
  v->addStretch(1);
  // The two grids are taller than the page: the page scrolls rather than squeezing them.
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(page);
  addTab(scroll, QString::fromUtf8("盛土形状"));
}

void EmbankmentPageWidget::ShowForm(const EmbankmentForm& f) {
  mkj_->SetCells(f.Dflg_mkj);
  mrd_->SetCells(f.Dflg_mrd);
  mkj_->SetWidthTwips(kEmbankmentGridWidth);
  // The layer cells hold a sign and five integer digits whole. The grid grows with its columns
  // rather than hide the last one, and no wider: the narrow page shows all of it.
  for (int c = 1; c < mrd_->ColCount(); ++c)
    mrd_->FitColToText(c, "-88888.888");
  mrd_->setFixedWidth(std::max(plat::TwipsToPixels(kEmbankmentGridWidth), mrd_->ColumnsWidth()));
}

void EmbankmentPageWidget::ReadForm(EmbankmentForm& f) {
  mkj_->CommitEdit();
  f.Dflg_mkj = mkj_->Cells();
  mrd_->CommitEdit();
  f.Dflg_mrd = mrd_->Cells();
}

EmbankmentInputPage::EmbankmentInputPage(Project& prj, EmbankmentPageWidget& w,
                                         SectionRefresh& view,
                                         std::function<void(const std::string&)> panel1)
    : prj_(prj), w_(w), view_(view) {
  w_.Dflg_mkj()->SetHintPanel(panel1);
  w_.Dflg_mrd()->SetHintPanel(panel1);
  // Every change of a point goes into the project at once and redraws the section.
  w_.Dflg_mkj()->ContentChanged = [this] {
    form_.Dflg_mkj = w_.Dflg_mkj()->Cells();
    EmbankmentPointsChanged(form_, prj_, view_);
  };
}

void EmbankmentInputPage::Load() {
  LoadEmbankmentPage(form_, prj_);
  w_.ShowForm(form_);
}

void EmbankmentInputPage::Store() {
  w_.ReadForm(form_);
  StoreEmbankmentPage(form_, prj_);
}

} // namespace qlv
