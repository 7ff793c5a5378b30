// The dialog "直線すべりの検討": the result grid, the 21 input boxes with their captions, the width
// option, the notes and the two buttons. It binds the controls to the core's SblForm; the load,
// the 計算 command and the grid fill are the core's (main/slip/slip_dialog.h).
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <memory>

#include "main/slip/slip_dialog.h"
#include "platform/messages.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/input_box.h"

namespace plat {
class EscapeGuard;
}

namespace qlv {

class FrmSuberi : public QDialog {
public:
  // Loads at once (rows, inputs, grid); messages of the load go to msg.
  FrmSuberi(const Project& prj, double DataYmin, UserMessages& msg, QWidget* parent = nullptr);

  plat::EditGrid* DYLGrd() const { return DYLGrd_; }
  plat::TextBox* TxtSbr(int k) const { return Txt_Sbr_[k]; }
  QLabel* LblSbr(int k) const { return Lbl_Sbr_[k]; }
  // At the foot: why the rows showing "省略" are not computed.
  QLabel* LblSkip() const { return LblSkip_; }
  QPushButton* Command1() const { return Command1_; }
  QPushButton* Command2() const { return Command2_; }
  const SblData& Data() const { return *data_; }

private:
  void ShowForm();
  void ReadForm();
  void Calc();

  const Project& prj_;
  UserMessages& msg_;
  SblForm form_;
  // What the calculation stored is what a close no longer throws away.
  plat::EscapeGuard* guard_ = nullptr;
  std::unique_ptr<SblData> data_ = std::make_unique<SblData>();
  plat::EditGrid* DYLGrd_ = nullptr;
  std::array<plat::TextBox*, kSblBoxCnt> Txt_Sbr_{};
  std::array<QLabel*, kSblBoxCnt> Lbl_Sbr_{};
  QLabel* LblSkip_ = nullptr;
  plat::OptionGroup Opt_Sbr_;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
};

// The menu command "直線すべり": shows the dialog modally over owner and returns when it closes.
// The default levels come from the lowest point of the current cross-section.
void ShowFrmSuberi(QWidget* owner, const Project& prj);

} // namespace qlv
