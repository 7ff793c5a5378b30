// The floating-stability dialog "ケーソン浮遊時安定計算". It binds its controls to a FuForm; Load,
// stepping and Calculate are the core's (main/floating/fu_dialog.h).
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "main/floating/fu_dialog.h"
#include "platform/qt/input_box.h"

namespace plat {
class EscapeGuard;
}

namespace qlv {

class FrmFU : public QDialog {
public:
  // Runs Load on the project; the project must hold at least one caisson.
  FrmFU(Project& prj, FuDrivers& drivers, UserMessages& msg, QWidget* parent = nullptr);

  const FuForm& Form() const { return form_; }
  // Controls into the form (box texts and the mat option).
  void ReadForm();
  // Form into the controls.
  void ShowForm();
  // The buttons "<", ">", 計   算 and 戻   る.
  void Step(int step);
  void Calculate();

  plat::TextBox* Box(int index) const { return boxes_[index]; }
  QPushButton* CalcButton() const { return calc_; }
  // Value label i of the upper (before) or lower (after) row.
  QLabel* ValueLabel(bool upper, int i) const { return (upper ? kekOrg_ : kek_)[i]; }
  QLabel* JudgeLabel(bool upper, int i) const { return (upper ? hanOrg_ : han_)[i]; }

private:
  QWidget* BuildCaissonFrame();
  QWidget* BuildFillFrame();
  QWidget* BuildMatFrame();
  QWidget* BuildLoadFrame();
  QWidget* BuildResultFrame();
  QWidget* BoxRow(int index);

  Project& prj_;
  FuDrivers& drivers_;
  UserMessages& msg_;
  FuForm form_;
  // What the calculation stored is what a close no longer throws away.
  plat::EscapeGuard* guard_ = nullptr;
  std::array<plat::TextBox*, kFuBoxCnt> boxes_{};
  plat::OptionGroup optMat_;
  QLabel *label1_ = nullptr, *label2_ = nullptr, *label3_ = nullptr;
  QPushButton *prev_ = nullptr, *next_ = nullptr, *calc_ = nullptr, *close_ = nullptr;
  std::array<QLabel*, kFuResultCnt> kekOrg_{}, kek_{};
  std::array<QLabel*, kFuJudgeCnt> hanOrg_{}, han_{};
};

// The dialog, modal over owner, until it is closed.
void ShowFloatingStabilityDialog(QWidget* owner, Project& prj, FuDrivers& drivers,
                                 UserMessages& msg);

// The menu command "浮遊時検討": the dialog with the two calculations working on fu, or, when
// the project has no caisson, the message that says so.
void OpenFloatingStability(QWidget* owner, Project& prj, FuModule& fu, UserMessages& msg);

} // namespace qlv
