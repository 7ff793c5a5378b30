// The dialogs of the design conditions that edit the project in their own windows:
// "土圧強度設定" (FrmInpDat), "部分係数設定" (FrmPSafetyFactor) and "受働抵抗" (FrmInpPp). Each is
// created fresh on opening, modal and centred on its parent; the cores are dap_dialog.h,
// psf_dialog.h and pp_dialog.h.
#pragma once

#include <QDialog>
#include <array>

#include "main/conditions/dap_dialog.h"
#include "main/conditions/pp_dialog.h"
#include "main/conditions/psf_dialog.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/input_box.h"
#include "platform/qt/row_tabs.h"

class QTabWidget;

namespace qlv {

class FrmInpDat : public QDialog {
public:
  FrmInpDat(Project& prj, UserMessages& msg, QWidget* parent = nullptr);
  plat::EditGrid* Grid(int t) const { return grids_[t]; }
  plat::RowTabs* Tabs() const { return tabs_; }
  // "終了": the open edit is committed, the active tables stored.
  void Finish();
  // "取消" and the close box: the tables go back to what they were at opening.
  void reject() override;

private:
  void ShowGrids(const DapGrids& cells);
  void ApplyTabs(const DapTabs& tabs, bool choose_current);

  Project& prj_;
  UserMessages& msg_;
  Arr<DapRec, 10> backup_;
  std::array<plat::EditGrid*, kDapTables> grids_{};
  plat::RowTabs* tabs_ = nullptr;
};

class FrmPSafetyFactor : public QDialog {
public:
  FrmPSafetyFactor(Project& prj, UserMessages& msg, plat::FileDialogs& dialogs,
                   QWidget* parent = nullptr);
  plat::TextBox* Txt_Psf(int i) const { return Txt_Psf_[i]; }
  plat::TextBox* Txt_PsfS(int i) const { return Txt_PsfS_[i]; }
  plat::TextBox* Txt_PsfZ(int i) const { return Txt_PsfZ_[i]; }
  // "終  了": the boxes stored with their derived elements, unless a box the user can edit holds
  // no factor above 0: then its message, the focus in it, and the dialog stays open.
  void Finish();
  // "取  消" and the close box: the whole partial-factor group as it was at opening.
  void reject() override;
  void Import();
  void Export();

private:
  PsfForm Read() const;
  void Show(const PsfForm& f);
  // The refusal of the first box without a factor above 0; false when there is none.
  bool Refuses();

  Project& prj_;
  UserMessages& msg_;
  plat::FileDialogs& dialogs_;
  PsfGroup backup_;
  std::array<plat::TextBox*, kTxtPsfCnt> Txt_Psf_{};
  std::array<plat::TextBox*, kTxtPsfSCnt> Txt_PsfS_{};
  std::array<plat::TextBox*, kTxtPsfZCnt> Txt_PsfZ_{};
};

class FrmInpPp : public QDialog {
public:
  // msg says why a switch cell refuses what was typed.
  FrmInpPp(Project& prj, UserMessages& msg, QWidget* parent = nullptr);
  plat::EditGrid* GridA(int tide) const { return DGridPpA_[tide]; }
  plat::EditGrid* GridB() const { return DGridPpB_; }
  QTabWidget* Tabs() const { return tabs_; }
  // "終  了": the grids, their open edits included, and the options into the project.
  void Finish();

private:
  Project& prj_;
  UserMessages& msg_;
  std::array<plat::EditGrid*, 3> DGridPpA_{};
  plat::EditGrid* DGridPpB_ = nullptr;
  std::array<plat::OptionGroup, 3> options_; // Option3, Option1, Option2
  QTabWidget* tabs_ = nullptr;
};

// Opens the passive-resistance dialog over parent (the study-point page's button).
void OpenPpDialog(Project& prj, UserMessages& msg, QWidget* parent);

} // namespace qlv
