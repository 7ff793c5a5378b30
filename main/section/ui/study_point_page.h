// The widget of input page 5 "検討点": tab_gm(5) with its four sub-pages (study points, action
// points, soil layers, toe points). It shows the core's KntForm and hands every edit, click and
// focus change to the core (main/section/study_point_page.h).
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <array>

#include "main/pages/input_page.h"
#include "main/section/section_editors.h"
#include "platform/qt/input_box.h"

class QGroupBox;

namespace qlv {

class KntPageWidget : public QTabWidget {
public:
  // lvrot: the marker "KNTLVROT.DAT" (inclination box and passive-resistance button).
  KntPageWidget(EditorState& es, SectionEditors& editors, bool lvrot, QWidget* parent = nullptr);

  // The core's form into the controls; runs no handler.
  void ShowForm();
  // The marker "KNTLVROT.DAT" shows the inclination and the passive-resistance button.
  void ShowLvRot(bool on);

  plat::TextBox* TxtKT1(int i) const { return txt_KT1_[i]; }
  plat::TextBox* TxtKT3(int i) const { return txt_KT3_[i]; }
  plat::TextBox* TxtKT4(int i) const { return txt_KT4_[i]; }

private:
  QWidget* BuildPoints();
  QWidget* BuildActionPoints();
  QWidget* BuildLayers();
  QWidget* BuildToes();
  // A text box of group `group` (1..4) and index i, reporting edits and leaving to the core.
  plat::TextBox* Box(int group, int i);
  QPushButton* Button(const QString& name, const char* caption, std::function<void()> click);
  QRadioButton* Option(plat::OptionGroup& g, const QString& name, int i, const char* caption);
  void Edited(int group, int i, const std::string& text);
  void Done() { ShowForm(); }

  EditorState& es_;
  SectionEditors& ed_;
  StudyPointPage& page_;
  bool showing_ = false;

  plat::OptionGroup opt_KT1_, opt_KT2_, opt_KT3_, opt_KT4_, Opt_TblKnt_;
  QLabel* lbl_KT1_ = nullptr;
  std::array<QLabel*, 4> lbl_kno_{};
  std::array<plat::TextBox*, 3> txt_KT1_{};
  QComboBox* cmb_KT1_ = nullptr;
  QGroupBox* Fra_TblKnt_ = nullptr;
  QPushButton* cmd_KT1_ = nullptr;
  QPushButton* Cmd_PpInp_ = nullptr;
  std::vector<QWidget*> lvrot_;
  std::array<QLabel*, 2> lbl_KT2_{};
  std::array<plat::TextBox*, 2> txt_KT2_{};
  std::array<QCheckBox*, kKntMax> Chk_Knt_{};
  std::array<QLabel*, 3> lbl_KT3_{};
  std::array<plat::TextBox*, 7> txt_KT3_{};
  QCheckBox* Chk_KT3_ = nullptr;
  std::vector<QWidget*> layer_controls_; // shown in multiple-layer mode
  QPushButton* copy_ = nullptr;
  QLabel* lbl_KT4_ = nullptr;
  std::array<plat::TextBox*, 4> txt_KT4_{};
};

// The page switch's load, store and sub-page display of page 5.
class KntInputPage : public InputPage {
public:
  KntInputPage(SectionEditors& editors, KntPageWidget& widget) : ed_(editors), w_(widget) {}
  void Load() override {
    ed_.knt.LoadKntPage();
    w_.ShowForm();
  }
  void Store() override { ed_.knt.StoreKntPage(); }
  void NewDataSet() override { ed_.knt.ClearNudgeTicks(); }
  void ShowSubPage(int tab) override {
    ed_.knt.ShowKntSubPage(tab);
    w_.ShowForm();
  }

private:
  SectionEditors& ed_;
  KntPageWidget& w_;
};

} // namespace qlv
