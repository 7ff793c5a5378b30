// The fishing-port check window "偏心傾斜荷重の検討 - 漁港基準1999年版" and its two chart
// windows. The rules are FishingPortCheck's; these only show them.
#pragma once

#include <QDialog>
#include <QLabel>
#include <array>
#include <filesystem>

#include "main/eccload/fishing_port.h"
#include "platform/qt/input_box.h"

namespace qlv {

class RowTable;

class frmFishingPort : public QDialog {
public:
  frmFishingPort(FishingPortCheck& chk, EccLoadState& state, QWidget* parent = nullptr);

  plat::TextBox* txtF(int k) const { return txtF_[k]; }
  plat::TextBox* txtN(int k) const { return txtN_[k]; }
  plat::TextBox* Box(FpRowBox b, int k) const { return b == FpRowBox::phi ? txtF_[k] : txtN_[k]; }
  QLabel* lbl1(int k) const { return lbl1_[k]; } // tanθ
  QLabel* lbl2(int k) const { return lbl2_[k]; } // |ε|
  QLabel* lblF(int k) const { return lblF_[k]; }
  QLabel* Hint() const { return hint_; }
  // Under the hint: why the rows showing "省略" take no N or F.
  QLabel* LblSkip() const { return lblSkip_; }
  RowTable* Table() const { return table_; }
  // The commands, as their buttons run them.
  void GraphClick();
  void CloseClick();

private:
  void ShowRows();

  FishingPortCheck& chk_;
  EccLoadState& st_;
  RowTable* table_ = nullptr;
  std::array<QLabel*, kFpTableRows> lblJ_{}, lblD_{}, lbl1_{}, lbl2_{}, lblF_{};
  std::array<plat::TextBox*, kFpTableRows> txtF_{}, txtN_{};
  QLabel* hint_ = nullptr;
  QLabel* lblSkip_ = nullptr;
};

// frmGraph1 (one chart) or frmGraph2 (the two charts N was interpolated between) for the row
// state.HskCurRow; placed centred at its first opening of the run, later where it was closed.
class frmGraph : public QDialog {
public:
  frmGraph(bool two, const EccLoadState& state, const CaseNames& names, QWidget* parent = nullptr);
  // The value labels lblD 4.. in order.
  const std::vector<QLabel*>& Values() const { return values_; }

private:
  std::vector<QLabel*> values_;
};

// Opens a chart window modally and keeps where it was closed.
void ShowGraphWindow(bool two, EccLoadState& state, const CaseNames& names, QWidget* parent);

// The menu command "偏心傾斜荷重-漁港基準1999年版": without "VNQHSK.DAT" in the program folder
// its message; otherwise the check window, modal.
void OpenFishingPortCheck(QWidget* owner, const std::filesystem::path& work_dir, const Project& prj,
                          EccLoadState& state, UserMessages& msg);

} // namespace qlv
