// FrmTrial: the tide-level trial table, the smallest safety factors in red.
#pragma once

#include <QDialog>
#include <filesystem>

#include "main/results/tr_res.h"
#include "platform/messages.h"

class QLabel;
class QPushButton;

namespace plat {
class DisplayGrid;
}

namespace qlv {

class FrmTrial : public QDialog {
public:
  // skip: the checks the engine did not make (none when its file was not there).
  FrmTrial(const TrialTable& table, int KntNameSw, QWidget* owner, const SkipDat& skip = {});
  plat::DisplayGrid* MFG1() const { return grid_; }
  QPushButton* Command1() const { return close_; }
  QLabel* LblSkip() const { return skip_; }

private:
  plat::DisplayGrid* grid_;
  QLabel* skip_;
  QPushButton* close_;
};

// The window of "TR_RES.CSV" in work_dir, modal; a table that cannot be read gives its message
// and no window.
void ShowTrialResults(const std::filesystem::path& work_dir, int KntNameSw, UserMessages& msg,
                      QWidget* owner);

} // namespace qlv
