// The widget of input page 1 "地盤条件": tab_gm(1) with the type tab and the five section tabs,
// one section frame shared by the section tabs, its groups, picture and level figure. It only
// shows a GroundForm and reports the user's actions; the rules are the core's
// (main/ground/ground_page.h).
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>
#include <functional>
#include <string>

#include "main/ground/ground_page.h"
#include "platform/qt/input_box.h"

namespace qlv {

// Twips of the page's designed positions per pixel: a little below 15 so the Japanese labels
// of the tight groups fit the font of the platform.
inline constexpr double kGroundTwipsPerPixel = 13;

class GroundPageWidget : public QTabWidget {
public:
  explicit GroundPageWidget(QWidget* parent = nullptr);

  // Form into the controls; runs no handler.
  void ShowForm(const GroundForm& f);
  // The texts of the section inputs into the form.
  void ReadTexts(GroundForm& f) const;

  // The user's actions.
  std::function<void(int tab)> TabClicked;
  std::function<void(int count)> CountChosen;
  std::function<void(int index)> OptGm3Clicked, FormulaChosen, NrNqClicked, OptGm4Clicked,
      ArrowClicked;
  std::function<void(int index, const std::string& text)> InputTyped;
  std::function<void(int index)> InputEntered, InputLeft;
  // A control without an input index asks for its tip (formula box, φ button, the frame of
  // the factor source).
  std::function<void(int tip)> TipAsked;
  std::function<void()> FaiButton;

  plat::TextBox* Input(int index) const { return txt_gm4_[index]; }
  QWidget* SectionFrame() const { return fra_tb2_1_; }
  QGroupBox* Group(int g) const { return fra_gm4_[g]; }
  QPushButton* FaiButtonWidget() const { return fai_button_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* BuildTypeTab();
  void BuildSectionFrame();
  plat::TextBox* Box(int index, QWidget* parent);
  QLabel* Computed(int label, QWidget* parent);
  QPushButton* Arrow(int k, QWidget* parent);
  // Where group g stands with its top at top (twips).
  QRect GroupRect(int g, int top) const;

  std::array<plat::TextBox*, kTxtGm4Cnt> txt_gm4_{};
  std::array<QLabel*, kLblGm4Cnt> lbl_gm4_{};
  std::array<QGroupBox*, kFraGm4Cnt> fra_gm4_{};
  std::array<QRadioButton*, 11> opt_gm3_{};
  std::array<QLabel*, 6> lbl_gm3_{};
  std::array<QRadioButton*, 2> Opt_Jb_NrNq_{};
  std::array<QRadioButton*, 4> Opt_gm4_{};
  QComboBox* cbo_gm3_ = nullptr;
  QComboBox* cbo_gm4_ = nullptr;
  QGroupBox* Fra_Jb_NrNq_ = nullptr;
  QPushButton* fai_button_ = nullptr;
  QLabel* ds2_label_ = nullptr;
  QWidget* fra_tb2_0_ = nullptr;
  QWidget* fra_tb2_1_ = nullptr;
  class GroundPicture* pic_gm4_ = nullptr;
  class LevelFigure* levels_ = nullptr;
  bool showing_ = false;
};

} // namespace qlv
