// The widget of input page 0 "設計条件": tab_gm(0) with its five tabs, the controls of "設計 - 1"
// and the surcharge frame. It only binds the controls to a JknForm; the load, store and click
// rules are the core's (main/conditions/jkn_page.h).
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "main/conditions/jkn_page.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/input_box.h"

namespace qlv {

class JknPageWidget : public QTabWidget {
public:
  // show_digits: the seismic-trial marker file is present (frame "設計震度桁数").
  explicit JknPageWidget(bool show_digits, QWidget* parent = nullptr);

  // The frame "設計震度桁数" follows the seismic-trial marker file.
  void ShowDigits(bool on);
  // Form into the controls; runs no handler.
  void ShowForm(const JknForm& f);
  // Controls into the form; ends an edit in progress of the surcharge table first.
  void ReadForm(JknForm& f);

  // A user's click that changed an option or check box (control name as in the form, index).
  std::function<void(std::string_view control, int index)> UserClicked;
  // Buttons Cmd_AGm "部分係数設定" and Cmd_Dat "土圧強度／土圧入力".
  std::function<void()> CmdAGm, CmdDat;

  plat::EditGrid* Dflg_gm2() const { return Dflg_gm2_; }
  // The contents of tab k (inside its scroll area).
  QWidget* Tab(int k) const;

private:
  QWidget* BuildTab1(bool show_digits);
  QWidget* BuildTab2();
  plat::TextBox* Box(int index);
  QRadioButton* Opt(plat::OptionGroup& group, int index, const char* caption, const char* name);

  std::array<plat::TextBox*, kTxtGm1Cnt> txt_gm1_{};
  std::array<plat::OptionGroup, kOptGm1Groups.size()> opt_gm1_;
  plat::OptionGroup Opt_KntSw_, Opt_AGm_, Opt_Marume_, opt_gm2_;
  std::array<QCheckBox*, kCaseCnt> Chk_KntPtn_{};
  QCheckBox* Chk_AGm_ = nullptr;
  plat::EditGrid* Dflg_gm2_ = nullptr;
  QWidget* digits_ = nullptr;
  bool showing_ = false; // ShowForm runs: the controls change, the user did not click
};

} // namespace qlv
