#include "main/conditions/ui/wave_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "main/conditions/wave_figures.h"
#include "platform/qt/qt_canvas.h"

namespace qlv {

// pic_gm10: the figure of the chosen formula, drawn in code.
class WavePicture : public QWidget {
public:
  explicit WavePicture(QWidget* parent = nullptr) : QWidget(parent) {
    setObjectName("pic_gm10");
    setFixedSize(420, 300);
  }
  void SetPicture(int picture) {
    picture_ = picture;
    update();
  }
  int Picture() const { return picture_; }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    plat::QtCanvas canvas(painter, size(), Qt::white);
    PaintWaveFigure(canvas, picture_);
  }

private:
  int picture_ = 6;
};

WavePageWidget::WavePageWidget(QWidget* parent) : QTabWidget(parent) {
  auto* page = new QWidget;
  page->setObjectName("fra_tb4(0)");
  auto* v = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  auto* frame = new QGroupBox(QString::fromUtf8("波圧式"));
  frame->setObjectName("fra_gm10(0)");
  auto* fv = new QVBoxLayout(frame);
  const char* captions[] = {"p' = 0.5･w･H", "重複波／砕波"};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(captions[i]));
    b->setObjectName(QString("opt_gm10(%1)").arg(i));
    opt_gm10_.Add(i, b);
    fv->addWidget(b);
  }
  fv->addStretch(1);
  pic_gm10_ = new WavePicture;
  opt_gm10_.Clicked = [this](int i) { pic_gm10_->SetPicture(i == 0 ? 6 : 7); };
  top->addWidget(frame);
  top->addWidget(pic_gm10_);
  top->addStretch(1);
  v->addLayout(top);
  grid_ = new plat::EditGrid;
  grid_->setObjectName("Dflg_Fnami");
  grid_->SetGridName(kWaveGridName);
  grid_->SetOptionFlag(true);
  grid_->SetShowHints(true);
  v->addWidget(grid_, 0, Qt::AlignLeft);
  v->addStretch(1);
  // A window too low for the figure and the table scrolls rather than lay one over the other.
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(page);
  addTab(scroll, QString::fromUtf8("引波条件"));
}

int WavePageWidget::Picture() const {
  return pic_gm10_->Picture();
}

void WavePageWidget::ShowForm(const WaveForm& f) {
  // No formula chosen: no button on and no figure.
  opt_gm10_.ClearAll();
  if (f.opt_gm10 == 0 || f.opt_gm10 == 1)
    opt_gm10_.SetChecked(f.opt_gm10);
  pic_gm10_->SetPicture(f.opt_gm10 == 0 ? 6 : f.opt_gm10 == 1 ? 7 : 0);
  grid_->SetCells(f.Dflg_Fnami);
  // A tide name on one line: the label column takes the widest name shown.
  for (int r = grid_->HeaderRows(); r < grid_->RowCount(); ++r)
    grid_->FitColToText(0, grid_->CellText(r, 0));
  // The number columns hold a sign and five integer digits whole; the blank is the grid line's.
  for (int c : {1, 2, 4, 5, 6, 7})
    grid_->FitColToText(c, "-88888.888 ");
  grid_->GrowToColumns();
  // Room for the three tide rows and a horizontal scroll bar.
  grid_->setFixedHeight((750 + 3 * 250) / plat::kTwipsPerPixel + 30);
}

void WavePageWidget::ReadForm(WaveForm& f) {
  grid_->CommitEdit();
  f.opt_gm10 = opt_gm10_.Checked();
  f.Dflg_Fnami = grid_->Cells();
}

WaveInputPage::WaveInputPage(Project& prj, WavePageWidget& w,
                             std::function<void(const std::string&)> panel1)
    : prj_(prj), w_(w) {
  w_.Dflg_Fnami()->SetHintPanel(std::move(panel1));
}

void WaveInputPage::Load() {
  LoadWavePage(form_, prj_);
  w_.ShowForm(form_);
}

void WaveInputPage::Store() {
  w_.ReadForm(form_);
  StoreWavePage(form_, prj_);
}

} // namespace qlv
