// The widget of input page 3 "引波条件" (frame fra_tb4(0)): the formula options opt_gm10(0..1),
// the picture pic_gm10 of the chosen formula and the wave table Dflg_Fnami; and the page
// switch's load and store of it over the core (main/conditions/wave_page.h).
#pragma once

#include <QTabWidget>
#include <functional>
#include <string>

#include "main/conditions/wave_page.h"
#include "main/pages/input_page.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/input_box.h"

namespace qlv {

class WavePicture;

class WavePageWidget : public QTabWidget {
public:
  explicit WavePageWidget(QWidget* parent = nullptr);
  // Form into the controls; runs no handler.
  void ShowForm(const WaveForm& f);
  // Controls into the form; ends an edit in progress of the table first.
  void ReadForm(WaveForm& f);
  plat::EditGrid* Dflg_Fnami() const { return grid_; }
  // The picture shown: 6 or 7; 0 (none) with no formula chosen.
  int Picture() const;

private:
  plat::OptionGroup opt_gm10_;
  WavePicture* pic_gm10_ = nullptr;
  plat::EditGrid* grid_ = nullptr;
};

class WaveInputPage : public InputPage {
public:
  WaveInputPage(Project& prj, WavePageWidget& w, std::function<void(const std::string&)> panel1);
  void Load() override;
  void Store() override;

private:
  Project& prj_;
  WavePageWidget& w_;
  WaveForm form_;
};

} // namespace qlv
