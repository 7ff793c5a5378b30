#include "main/conditions/ui/ext_force_page.h"

#include <QVBoxLayout>
#include <string>

namespace qlv {

ExtForcePageWidget::ExtForcePageWidget(QWidget* parent) : QTabWidget(parent) {
  for (int t = 0; t < kTideCnt; ++t) {
    auto* page = new QWidget;
    page->setObjectName(QString("fra_tb3(%1)").arg(t));
    auto* v = new QVBoxLayout(page);
    for (int s = 0; s < 3; ++s) {
      const int i = 3 * t + s;
      frames_[i] = new QGroupBox(QString::fromUtf8(kExtForceFrameCaptions[i]));
      frames_[i]->setObjectName(QString("fra_gm9(%1)").arg(i));
      auto* fv = new QVBoxLayout(frames_[i]);
      grids_[i] = new plat::EditGrid;
      grids_[i]->setObjectName(QString("Dflg_gm9(%1)").arg(i));
      grids_[i]->SetGridName(kExtForceGridName);
      grids_[i]->SetOptionFlag(false);
      grids_[i]->SetShowHints(true);
      fv->addWidget(grids_[i]);
      v->addWidget(frames_[i]);
    }
    addTab(page, QString::fromUtf8(kExtForceTabCaptions[t]));
  }
}

void ExtForcePageWidget::ShowForm(const ExtForceForm& f) {
  for (int i = 0; i < kCaseCnt; ++i) {
    grids_[i]->SetCells(f.Dflg_gm9[i]);
    // The cells keep any number their format writes: each column holds a sign and five integer
    // digits whole, a consider cell the widest integer it keeps.
    plat::EditGrid* g = grids_[i];
    for (int c = 2; c < g->ColCount(); ++c) {
      if (c == 6)
        continue; // the list column
      const char* widest = c >= 13                        ? "-32768"
                           : c == 9 || c == 10 || c == 12 ? "-88888.88"
                                                          : "-88888.888";
      g->FitColToText(c, std::string(widest) + " "); // the blank: room for the grid line
    }
    grids_[i]->SetEditEnabled(f.enabled[i]);
    frames_[i]->setEnabled(f.enabled[i]);
  }
}

void ExtForcePageWidget::ReadForm(ExtForceForm& f) {
  for (int i = 0; i < kCaseCnt; ++i) {
    grids_[i]->CommitEdit();
    f.Dflg_gm9[i] = grids_[i]->Cells();
  }
}

ExtForceInputPage::ExtForceInputPage(PageHost host, ExtForcePageWidget& w,
                                     std::function<void(const std::string&)> panel1)
    : host_(host), w_(w) {
  for (int i = 0; i < kCaseCnt; ++i) {
    w_.Table(i)->SetHintPanel(panel1);
    w_.Table(i)->SetMessages(&host_.msg, kExtForcePageCaption);
  }
}

void ExtForceInputPage::Load() {
  LoadExtForcePage(form_, host_.prj, host_.ed.knt_revision);
  w_.ShowForm(form_);
}

void ExtForceInputPage::Store() {
  w_.ReadForm(form_);
  const int laid_out = form_.layout_revision;
  StoreExtForcePage(form_, host_.prj, host_.ed.knt_revision, host_.msg);
  // Laid out again for the new study-point numbering: the page shows it too.
  if (form_.layout_revision != laid_out)
    w_.ShowForm(form_);
}

} // namespace qlv
