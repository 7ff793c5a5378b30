// The caisson and cellular block dialog FrmBlkKsn and its slit sub-dialog FrmBlkKsnSL. The
// widgets mirror a KsnForm and forward the user's events to its routines (main/caisson/).
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

#include "main/caisson/ksn_form.h"
#include "platform/qt/display_grid.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/input_box.h"
#include "platform/qt/picture_box.h"

namespace qlv {

class FrmBlkKsnSL : public QDialog {
public:
  // Edits buf in place on "終了"; "取消" and the close box leave it.
  FrmBlkKsnSL(Arr<KsnSlitRec, 5>& buf, QWidget* parent = nullptr);
  plat::TextBox* Text1(int i) const { return text1_[i]; }
  QPushButton* Command1(int i) const { return command1_[i]; }
  const KsnSlitForm& Form() const { return f_; }

private:
  Arr<KsnSlitRec, 5>& buf_;
  KsnSlitForm f_;
  std::array<plat::TextBox*, kSlitBoxCnt> text1_{};
  std::array<QPushButton*, 2> command1_{};
};

class FrmBlkKsn : public QDialog {
public:
  FrmBlkKsn(Project& prj, UserMessages& msg, const BlockDialogArgs& args,
            QWidget* parent = nullptr);

  // The block was stored ("終了" passed its checks).
  bool Stored() const { return stored_; }
  const KsnForm& Form() const { return f_; }

  // Controls, for tests and the slit button's opener.
  plat::TextBox* Ks1(int i) const { return txt_KS1_[i]; }
  plat::TextBox* Ks2(int i) const { return txt_KS2_[i]; }
  plat::TextBox* Ksh(int i) const { return txt_KSH_[i]; }
  plat::TextBox* KsRot(int i) const { return txt_KSRot_[i]; }
  QComboBox* Cbo(int i) const { return cbo_KS1_[i]; }
  QRadioButton* Option2(int i) const { return opt2_.Button(i); }
  QRadioButton* Option1(int i) const { return opt1_.Button(i); }
  QPushButton* Cmd(int i) const { return cmd_fm2_[i]; }
  QPushButton* SlitButton() const { return command1_; }
  plat::EditGrid* LayerGrid() const { return Dflg_Ks_; }
  plat::DisplayGrid* SumGrid() const { return MSFlexGrid1_; }
  QWidget* Page(int i) const { return fra_fm2_[i]; }
  QLabel* NetLabel(int dir) const { return net_[dir]; }
  QLabel* SumLabel(int dir) const { return sum_[dir]; }
  plat::PictureBox* Schematic() const { return pic_KS2_; }

  // Opens the slit sub-dialog (tests replace it to drive the sub-dialog themselves).
  std::function<void(Arr<KsnSlitRec, 5>& buf)> OpenSlit;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildPage1();
  void BuildPage2();
  void BuildPage3();
  void BuildBottom();
  QLabel* Caption(QWidget* parent, const char* text, int x, int y, int w = 1200);
  void ShowForm();
  void ShowGrid();
  void ShowSums();
  // Scrolls the sums to the table's horizontal position.
  void FollowTable();
  void ReadGrid();
  void PageButton(int index);

  Project& prj_;
  UserMessages& msg_;
  KsnForm f_;
  bool stored_ = false;
  bool showing_ = false;

  std::array<QWidget*, 3> fra_fm2_{};
  std::array<plat::TextBox*, kKs1Cnt> txt_KS1_{};
  std::array<QComboBox*, 5> cbo_KS1_{};
  std::array<plat::TextBox*, kKs2Cnt> txt_KS2_{};
  std::array<QLabel*, kKs2Cnt> cap_KS2_{};
  std::array<QLabel*, 2> net_{}, sum_{};
  std::array<plat::TextBox*, kKshCnt> txt_KSH_{};
  std::array<plat::TextBox*, kKsRotCnt> txt_KSRot_{};
  QLabel* lbl_KSRotA_ = nullptr;
  QLabel* Lbl_KS3_ = nullptr;
  QWidget* frame7_ = nullptr;
  QWidget* frame8_ = nullptr;
  QWidget* frame2_ = nullptr;
  QWidget* frame1_ = nullptr;
  QPushButton* command1_ = nullptr;
  std::array<QWidget*, 3> dim_frames_{};
  plat::OptionGroup opt1_, opt2_, opt3_;
  plat::EditGrid* Dflg_Ks_ = nullptr;
  plat::DisplayGrid* MSFlexGrid1_ = nullptr;
  bool syncing_ = false; // the two grids following each other's scrolling
  plat::PictureBox* pic_KS1_ = nullptr;
  plat::PictureBox* pic_KS2_ = nullptr;
  plat::PictureBox* pic_KS3_ = nullptr;
  std::array<QPushButton*, 4> cmd_fm2_{};
};

// Opens the dialog modally for args and tells whether it stored the block.
bool OpenKsnDialog(Project& prj, UserMessages& msg, const BlockDialogArgs& args,
                   QWidget* parent = nullptr);

} // namespace qlv
