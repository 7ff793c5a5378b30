// The catalogue picker, the layered wave-absorbing block dialog and the two move tools.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTreeView>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <string>

#include "main/blocks/data_move.h"
#include "main/blocks/shb_picker.h"
#include "main/blocks/sho_form.h"
#include "platform/qt/input_box.h"
#include "platform/qt/picture_box.h"

class QFileSystemModel;

namespace qlv {

class FrmBlkShoSel : public QDialog {
public:
  FrmBlkShoSel(Project& prj, UserMessages& msg, QWidget* parent = nullptr);
  // The chosen base name after the picker closed; "" for none.
  const std::string& BlkNm() const { return f_.BlkNm; }
  const ShbPickerForm& Form() const { return f_; }
  QComboBox* Drives() const { return Drive1_; }
  QTreeView* Folders() const { return Dir1_; }
  QTreeWidget* List() const { return List1_; }
  // The lines of the shape files that cannot be read, below the list.
  QLabel* Unread() const { return Unread_; }
  QPushButton* Cmd(int i) const { return Command1_[i]; }
  // The user browsed to a folder (the folder list's change).
  void FolderChosen(const QString& path);

private:
  void OpenAtFolder(const QString& folder);
  void ShowList();
  Project& prj_;
  UserMessages& msg_;
  ShbPickerForm f_;
  bool showing_ = false;
  QComboBox* Drive1_ = nullptr;
  QTreeView* Dir1_ = nullptr;
  QFileSystemModel* dirs_ = nullptr;
  QTreeWidget* List1_ = nullptr;
  QLabel* Unread_ = nullptr;
  QScrollArea* unread_area_ = nullptr;
  plat::PictureBox* Picture1_ = nullptr;
  QLabel* Label3_ = nullptr;
  std::array<QPushButton*, 2> Command1_{};
};

// Shows the picker modally and returns the chosen base name ("" for none).
std::string PickShbShape(Project& prj, UserMessages& msg, QWidget* parent);

class FrmBlkSho : public QDialog {
public:
  // picker: shows the catalogue picker and returns the chosen base name ("" for none).
  FrmBlkSho(Project& prj, UserMessages& msg, const BlockDialogArgs& args,
            std::function<std::string()> picker, QWidget* parent = nullptr);
  bool Stored() const { return stored_; }
  const ShoForm& Form() const { return f_; }
  plat::TextBox* Box(int i) const { return Txt_SHB_[i]; }
  QLabel* Value(int i) const { return TLbl_SHB_[i]; }
  QRadioButton* Facing(int i) const { return Opt_SHB_[i]; }
  QPushButton* ShapeButton() const { return Command1_; }
  QPushButton* Cmd(int i) const { return Cmd_SHB_[i]; }

private:
  void ShowForm();
  Project& prj_;
  UserMessages& msg_;
  ShoForm f_;
  std::function<std::string()> picker_;
  bool stored_ = false;
  std::array<plat::TextBox*, 5> Txt_SHB_{};
  std::array<QLabel*, 6> TLbl_SHB_{};
  std::array<QRadioButton*, 2> Opt_SHB_{};
  QComboBox *cbo_SHB_ = nullptr, *cbo_SHB_GmTp_ = nullptr;
  QPushButton* Command1_ = nullptr;
  std::array<QPushButton*, 2> Cmd_SHB_{};
};

bool OpenShoDialog(Project& prj, UserMessages& msg, const BlockDialogArgs& args,
                   std::function<std::string()> picker, QWidget* parent = nullptr);

class FrmMovXY : public QDialog {
public:
  explicit FrmMovXY(Project& prj, QWidget* parent = nullptr);
  plat::TextBox* Text1(int i) const { return Text1_[i]; }
  QPushButton* Cmd(int i) const { return Command1_[i]; }
  bool ShiftRowShown() const { return f_.yoko_sw == 1; }

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  void FitHeight();
  Project& prj_;
  MovXYForm f_;
  std::array<plat::TextBox*, 2> Text1_{};
  QLabel* shift_caption_ = nullptr;
  std::array<QPushButton*, 2> Command1_{};
};

class FrmMovRot : public QDialog {
public:
  explicit FrmMovRot(Project& prj, QWidget* parent = nullptr);
  plat::TextBox* Box(int i) const { return Txt_Rot_[i]; }
  QPushButton* Rotate() const { return Cmd_Rot_; }
  QPushButton* Cancel() const { return Command1_; }

private:
  Project& prj_;
  MovRotForm f_;
  std::array<plat::TextBox*, 5> Txt_Rot_{};
  QPushButton* Cmd_Rot_ = nullptr;
  QPushButton* Command1_ = nullptr;
};

// The menu entries "沈下によるデータ移動..." and "データの移動・回転...": the tool shown
// modally; the caller stores the pages before and reloads them after.
void OpenMovXY(Project& prj, QWidget* parent = nullptr);
void OpenMovRot(Project& prj, QWidget* parent = nullptr);

} // namespace qlv
