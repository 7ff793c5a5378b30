// The harbour-standard window "偏心傾斜荷重の検討 - ビショップ法結果入力": the rows' loads, the
// F boxes, the mound and bearing-layer data, the clipboard copy and the slip-circle data export.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <filesystem>
#include <functional>

#include "main/eccload/harbour.h"
#include "platform/qt/input_box.h"

namespace qlv {

class RowTable;

// The slip-circle data export of one button (0 Ver1.0, 1 Ver2.0) over the window's data, giving
// the section box a stop of it named (-1 none); unset: the export buttons are disabled.
using HarbourExport = std::function<int(int index, const HarbourCheck& chk)>;

class frmHarbors : public QDialog {
public:
  frmHarbors(HarbourCheck& chk, const Project& prj, HarbourExport exporter,
             QWidget* parent = nullptr);

  plat::TextBox* txtF(int k) const { return txtF_[k]; }
  QLineEdit* txtH(int k) const { return txtH_[k]; }
  plat::TextBox* TxtSbr(int k) const { return sbr_[k]; }
  QPushButton* Command3(int i) const { return cmd3_[i]; }
  // Under the grid: why the rows showing "省略" take no F.
  QLabel* LblSkip() const { return lblSkip_; }
  RowTable* Table() const { return table_; }
  void CloseClick();
  void CopyClick();
  void ExportClick(int index);

private:
  void ShowRows();
  void ReadSbr();

  HarbourCheck& chk_;
  const Project& prj_;
  HarbourExport export_;
  RowTable* table_ = nullptr;
  QLabel* lblSkip_ = nullptr;
  std::array<QLabel*, kHbTableRows> lblJ_{}, lblD_{};
  std::array<QLineEdit*, kHbTableRows> txtH_{}, txtQ_{}, txtX_{};
  std::array<plat::TextBox*, kHbTableRows> txtF_{};
  std::array<plat::TextBox*, kSbrCnt> sbr_{};
  std::array<QPushButton*, 2> cmd3_{};
};

// The menu command "偏心傾斜荷重-ビショップ結果入力": without "VNQHSK.DAT" in the program
// folder its message; otherwise the window, modal.
void OpenHarbourCheck(QWidget* owner, const std::filesystem::path& work_dir, const Project& prj,
                      UserMessages& msg, HarbourExport exporter);

} // namespace qlv
