// The polygon, rectangle / vertical wave-absorbing and L-shaped block dialogs. Each widget
// mirrors its form record (main/blocks/) and forwards the user's events to the form's routines.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "main/blocks/kuk_form.h"
#include "main/blocks/lbk_form.h"
#include "main/blocks/nin_form.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/input_box.h"
#include "platform/qt/picture_box.h"

namespace qlv {

// Dialog of one page with a coordinate table and a picture drawn from the same record. The
// accessors hand out the live widgets, which belong to the dialog and must not be deleted or kept
// beyond it.
class FrmBlkNin : public QDialog {
public:
  FrmBlkNin(Project& prj, UserMessages& msg, const BlockDialogArgs& args,
            QWidget* parent = nullptr);
  // Turns true only after StoreNinForm has succeeded; a refused store leaves it false.
  bool Stored() const { return stored_; }
  const NinForm& Form() const { return f_; }
  plat::TextBox* Box(int i) const { return txt_NB_[i]; }
  QComboBox* Letter() const { return cbo_BNo_; }
  QComboBox* Class() const { return Cbo_GmTp_; }
  QPushButton* Preset(int i) const { return Btn_Tn_[i]; }
  QPushButton* Cmd(int i) const { return cmd_NB_[i]; }
  plat::EditGrid* Table() const { return Dflg_NB_; }
  plat::PictureBox* Picture() const { return pic_NB_; }

private:
  void ShowForm();
  void ReadTable();
  // Project and messages are held by reference and must outlive the dialog.
  Project& prj_;
  UserMessages& msg_;
  // The boxes' callbacks hold references to its texts, so the record must stay in place while the
  // widgets live.
  NinForm f_;
  bool stored_ = false;
  std::array<plat::TextBox*, kNinBoxCnt> txt_NB_{};
  QComboBox* cbo_BNo_ = nullptr;
  QComboBox* Cbo_GmTp_ = nullptr;
  std::array<QPushButton*, 3> Btn_Tn_{};
  std::array<QPushButton*, 2> cmd_NB_{};
  plat::EditGrid* Dflg_NB_ = nullptr;
  plat::PictureBox* pic_NB_ = nullptr;
};

// Holds both pages at once, though one is shown. The two sets of boxes have separate numberings.
class FrmBlkKuk : public QDialog {
public:
  FrmBlkKuk(Project& prj, UserMessages& msg, const BlockDialogArgs& args,
            QWidget* parent = nullptr);
  bool Stored() const { return stored_; }
  const KukForm& Form() const { return f_; }
  plat::TextBox* Ra(int i) const { return txt_RA_[i]; }
  plat::TextBox* Rb(int i) const { return txt_RB_[i]; }
  // Page 0 gives the rectangle's list, any other value that of the wave-absorbing block.
  QComboBox* Class(int page) const { return page == 0 ? Cbo_RA_GmTp_ : Cbo_RB_GmTp_; }
  QPushButton* Preset(int i) const { return Btn_Tn_[i]; }
  QPushButton* Cmd(int i) const { return cmd_gm_[i]; }

private:
  void ShowForm();
  Project& prj_;
  UserMessages& msg_;
  KukForm f_;
  bool stored_ = false;
  std::array<plat::TextBox*, kRaBoxCnt> txt_RA_{};
  std::array<plat::TextBox*, kRbBoxCnt> txt_RB_{};
  QComboBox *cbo_RA_ = nullptr, *Cbo_RA_GmTp_ = nullptr, *cbo_RB_ = nullptr,
            *Cbo_RB_GmTp_ = nullptr;
  std::array<QPushButton*, 3> Btn_Tn_{};
  std::array<QPushButton*, 2> cmd_gm_{};
};

// Three pages over one record. Moving between them stores nothing: all pages are confirmed
// together by the third button.
class FrmBlkLbk : public QDialog {
public:
  FrmBlkLbk(Project& prj, UserMessages& msg, const BlockDialogArgs& args,
            QWidget* parent = nullptr);
  bool Stored() const { return stored_; }
  const LbkForm& Form() const { return f_; }
  plat::TextBox* Lb1(int i) const { return txt_LB1_[i]; }
  plat::TextBox* Lb2(int i) const { return txt_LB2_[i]; }
  QComboBox* Shape() const { return cbo_LB1_; }
  QPushButton* Cmd(int i) const { return cmd_fm3_[i]; }
  plat::EditGrid* Table() const { return Dflg_LB_; }
  // Valid for 1, 3 and 5; the even places give null.
  QLabel* Thickness(int i) const { return Lbl_LB3_[i]; }

private:
  void ShowForm();
  // Must run before the record's layers are used, because edits stay in the grid until then.
  void ReadTable();
  Project& prj_;
  UserMessages& msg_;
  LbkForm f_;
  bool stored_ = false;
  bool showing_ = false;
  // The pages in the order of fra_no, 0 to 2.
  std::array<QWidget*, 3> fra_fm3_{};
  std::array<plat::TextBox*, kLb1Cnt> txt_LB1_{};
  std::array<plat::TextBox*, kLb2Cnt> txt_LB2_{};
  std::array<QLabel*, kLb2Cnt> lbl_LB2_{};
  QComboBox *cbo_LB1_ = nullptr, *cbo_LBNo_ = nullptr, *Cbo_LB_GmTp_ = nullptr;
  QLabel* Lbl_Msg_ = nullptr;
  std::array<QLabel*, 6> Lbl_LB3_{};
  plat::EditGrid* Dflg_LB_ = nullptr;
  plat::PictureBox *pic_LB2_ = nullptr, *pic_LB3_ = nullptr;
  // In order: back, forward, confirm, cancel.
  std::array<QPushButton*, 4> cmd_fm3_{};
};

// Open each dialog modally for args; true when it stored the block.
bool OpenNinDialog(Project& prj, UserMessages& msg, const BlockDialogArgs& args,
                   QWidget* parent = nullptr);
// The block kind is taken from args, not from the function's name.
bool OpenKukDialog(Project& prj, UserMessages& msg, const BlockDialogArgs& args,
                   QWidget* parent = nullptr);
bool OpenLbkDialog(Project& prj, UserMessages& msg, const BlockDialogArgs& args,
                   QWidget* parent = nullptr);

} // namespace qlv
