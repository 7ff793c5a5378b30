// frmDispResult: the result tables of every computed load case, one tab per case.
#pragma once

#include <QDialog>
#include <array>
#include <filesystem>

#include "main/results/res_dat.h"
#include "main/results/result_tables.h"
#include "platform/messages.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace plat {
class DisplayGrid;
class RowTabs;
} // namespace plat

namespace qlv {

class frmDispResult : public QDialog {
public:
  // skip: the checks the engine did not make (none when its file was not there).
  frmDispResult(ResDat dat, int KntNameSw, QWidget* owner, SkipDat skip = {});

  plat::RowTabs* SSTabA() const { return tab_; }
  plat::DisplayGrid* grd1(int i) const { return grd1_.at(i); }
  plat::DisplayGrid* Grd3(int i) const { return grd3_.at(i); }
  plat::DisplayGrid* grd2(int i) const { return grd2_.at(i); }
  QLabel* lblP(int i) const { return lblP_.at(i); }
  QCheckBox* Chk_Snk(int i) const { return chk_.at(i); }
  QLabel* Lbl_Ank(int i) const { return ank_.at(i); }
  QLabel* Lbl_Skip(int i) const { return skip_label_.at(i); }
  QLabel* Label1(int i) const { return label1_.at(i); }
  QPushButton* cmdClose() const { return close_; }

private:
  void FillResultTab(int i);

  ResDat dat_;
  SkipDat skip_;
  ResultStore store_;
  int KntNameSw_;
  plat::RowTabs* tab_;
  std::array<plat::DisplayGrid*, 9> grd1_{}, grd3_{}, grd2_{};
  std::array<QLabel*, 9> lblP_{}, ank_{}, skip_label_{};
  std::array<QCheckBox*, 9> chk_{};
  std::array<QLabel*, 3> label1_{};
  QPushButton* close_;
};

// The viewer of "VNQRES.DAT" in work_dir with the checks "VNQSKIP.DAT" names as not made, modal:
// a missing or damaged result file, or a damaged list of checks not made, gives its message
// (caption "Error", critical icon) and no window.
void ShowResultViewer(const std::filesystem::path& work_dir, int KntNameSw, UserMessages& msg,
                      QWidget* owner);

} // namespace qlv
