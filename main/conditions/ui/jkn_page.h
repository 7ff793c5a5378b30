// The widget of input page 0 "設計条件": tab_gm(0) with its five tabs, their controls, the
// surcharge frame and the two figure boxes. It only binds the controls to a JknForm and applies
// the enabled states the core's click rules give; the load, store and rules are the core's
// (main/conditions/jkn_page.h, jkn_option_logic.h, jkn_text_entry.h).
#pragma once

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "main/conditions/jkn_page.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/input_box.h"

namespace qlv {

class JknFigureBox;

class JknPageWidget : public QTabWidget {
public:
  // show_digits: the seismic-trial marker file is present (frame "設計震度桁数").
  explicit JknPageWidget(bool show_digits, QWidget* parent = nullptr);

  // The frame "設計震度桁数" follows the seismic-trial marker file.
  void ShowDigits(bool on);
  // The frame "液状化土圧、動水圧" follows the liquefaction marker file; the frame "残留水圧下端"
  // moves to make room for it.
  void ShowLiquefaction(bool on);
  // Form into the controls; runs no handler.
  void ShowForm(const JknForm& f);
  // Controls into the form; ends an edit in progress of the surcharge table first.
  void ReadForm(JknForm& f);
  // Enabled states by control name ("txt_gm1(4)", "Cmd_Dat", ...).
  void ApplyEnabled(const std::map<std::string, bool>& enabled);
  // A control by its name, as ApplyEnabled finds it.
  QWidget* Control(const std::string& name) const;
  // Puts the focus back into the arbitrary tide's name (after its check refused it).
  void KeepFocusOnTideName();
  // The figure a picture box shows (0 none).
  int FigureShown(int pic) const;

  // A user's click that changed an option or check box (control name as in the form, index).
  std::function<void(std::string_view control, int index)> UserClicked;
  // Entering a box or an option of opt_gm1: its status tip.
  std::function<void(std::string_view control, int index)> Entered;
  // Leaving the arbitrary tide's name box txt_gm1(17).
  std::function<void()> TideNameLeft;
  // Buttons Cmd_AGm "部分係数設定" and Cmd_Dat "土圧強度／土圧入力".
  std::function<void()> CmdAGm, CmdDat;

  plat::EditGrid* Dflg_gm2() const { return Dflg_gm2_; }
  // The contents of tab k (inside its scroll area).
  QWidget* Tab(int k) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* BuildTab1(bool show_digits);
  QWidget* BuildTab2();
  QWidget* BuildTab3();
  QWidget* BuildTab4();
  QWidget* BuildTab5();
  plat::TextBox* Box(int index);
  plat::TextBox* NumBox(const char* name, int index);
  QRadioButton* Opt(plat::OptionGroup& group, int index, const char* caption, const char* name);
  void PlaceWithFigure(QGridLayout* grid, QVBoxLayout* frames, int pic);
  // Mouse moves over w bring up the figure of (area, index).
  void FigureArea(QWidget* w, const char* area, int index);

  std::array<plat::TextBox*, kTxtGm1Cnt> txt_gm1_{};
  std::array<plat::OptionGroup, kOptGm1Groups.size()> opt_gm1_;
  plat::OptionGroup Opt_KntSw_, Opt_AGm_, Opt_Marume_;
  std::array<plat::OptionGroup, kOptGm2Groups.size()> opt_gm2_;
  std::array<QCheckBox*, kCaseCnt> Chk_KntPtn_{};
  QCheckBox* Chk_AGm_ = nullptr;
  plat::EditGrid* Dflg_gm2_ = nullptr;
  QWidget* digits_ = nullptr;
  std::array<plat::TextBox*, kTxtGm2Cnt> txt_gm2_{};
  std::array<plat::OptionGroup, kOptAGroups.size()> opt_a_;
  plat::OptionGroup opt_e_;
  plat::TextBox* Txt_a_ = nullptr;
  std::array<plat::OptionGroup, kOptBGroups.size()> opt_b_;
  plat::OptionGroup opt_Fuyo_, opt_c_, Opt_BlkDv_, Opt_Anka_, Opt_Seru_;
  plat::TextBox* txt_c0_ = nullptr;
  std::array<plat::TextBox*, kTxtAnkaCnt> Txt_Anka_{};
  std::array<plat::TextBox*, kTxtSeruCnt> Txt_seru_{};
  QWidget* liquefaction_ = nullptr; // fra_gm1(17)
  QWidget* fra_e0_ = nullptr;
  std::array<JknFigureBox*, 2> pic_a_{};
  std::map<QObject*, std::pair<std::string, int>> figure_areas_, focus_tips_;
  bool showing_ = false; // ShowForm runs: the controls change, the user did not click
};

} // namespace qlv
