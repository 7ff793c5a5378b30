// The modal dialog "内部摩擦角の設定" (frmFai): shows a FaiForm, runs "計  算", the mode option,
// the adopted φ and the two closing buttons through the core (main/ground/fai_dialog.h).
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "main/ground/fai_dialog.h"
#include "platform/messages.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/input_box.h"

namespace qlv {

class FaiDialog : public QDialog {
public:
  // buf: the section's N-value table; prj: the rounding rule.
  FaiDialog(const FaiRec& buf, const Project& prj, UserMessages& msg, QWidget* parent = nullptr);

  // -1 after "終  了", else 0; Result() is the table "終  了" handed back.
  int EndSw() const { return form_.EndSw; }
  const FaiRec& Result() const { return result_; }
  const FaiForm& Form() const { return form_; }

  plat::EditGrid* InputGrid() const { return DGrd_Fai_; }
  plat::DisplayGrid* ResultGrid() const { return FGrd_FaiC_; }

protected:
  void reject() override; // the close box: as "取 消"

private:
  void ShowForm();
  void ReadInput();
  void PlaceForMode(int mode);

  FaiForm form_;
  FaiRec result_;
  const Project& prj_;
  UserMessages& msg_;
  plat::EditGrid* DGrd_Fai_ = nullptr;
  plat::DisplayGrid* FGrd_FaiC_ = nullptr;
  plat::TextBox *Text1_ = nullptr, *Text2_ = nullptr;
  QLabel *Label2_0_ = nullptr, *Label2_1_ = nullptr;
  std::array<QRadioButton*, 2> Option1_{};
  QWidget *Frame2_ = nullptr, *Frame3_ = nullptr, *Frame4_ = nullptr, *Picture2_ = nullptr;
  std::array<QPushButton*, 2> Command2_{};
  bool showing_ = false;
};

} // namespace qlv
