#include "main/results/ui/trial_results.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/display_grid.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/return_key.h"
#include "platform/qt/twips.h"

namespace qlv {

FrmTrial::FrmTrial(const TrialTable& table, int KntNameSw, QWidget* owner, const SkipDat& skip)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  plat::ReturnMovesOn(this);
  setObjectName("FrmTrial");
  setWindowTitle(plat::to_qstring("潮位トライアル計算結果"));
  // The note below the grid has three lines, the window grows by the third.
  setFixedSize(plat::twips_to_px(11910), plat::twips_to_px(7725 + 270));
  grid_ = new plat::DisplayGrid(this);
  grid_->setObjectName("MFG1");
  grid_->SetScrollBars(3);
  plat::place_twips(grid_, 60, 60, 11775, 7035);
  grid_->SetCells(BuildTrialGrid(table, KntNameSw, &skip));
  auto* legend = new QLabel(plat::to_qstring("赤：最小安全率"), this);
  legend->setObjectName("Label1");
  legend->setStyleSheet("color: rgb(255, 0, 0);");
  plat::place_twips(legend, 120, 7200, 3000, 300);
  // Why the values the grid shows as "省略" were not made, between the legend and the button:
  // at most three distinct reasons (no anchor works in the trial).
  const std::string note = TrialSkipNote(skip);
  skip_ = new QLabel(plat::to_qstring(note), this);
  skip_->setObjectName("LblSkip");
  skip_->setWordWrap(true);
  skip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  plat::place_twips(skip_, 3240, 7140, 6900, 810);
  skip_->setVisible(!note.empty());
  close_ = new QPushButton(plat::to_qstring("終  了"), this);
  close_->setObjectName("Command1");
  plat::place_twips(close_, 10260, 7140, 1500, 435);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

void ShowTrialResults(const std::filesystem::path& work_dir, int KntNameSw, UserMessages& msg,
                      QWidget* owner) {
  const ExchangeRead<TrialTable> r = ReadTrialTable(work_dir);
  if (!r.Ok()) {
    msg.Show(kTrResDamaged, kTrResCaption, MsgIcon::Info);
    return;
  }
  const ExchangeRead<SkipDat> skip = ReadSkipDat(work_dir);
  if (!skip.Ok()) {
    msg.Show(SkipDatDamagedText(skip), kTrResCaption, MsgIcon::Info);
    return;
  }
  FrmTrial d(r.Data, KntNameSw, owner, skip.Data);
  d.exec();
}

} // namespace qlv
