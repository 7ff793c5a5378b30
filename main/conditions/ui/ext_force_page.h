// The widget of input page 2 "他外力": tab_gm(2) with a tab per tide row, each with the frames
// fra_gm9 of its three design states around the tables Dflg_gm9; and the page switch's load and
// store of it over the core (main/conditions/ext_force_page.h).
#pragma once

#include <QGroupBox>
#include <QTabWidget>
#include <array>
#include <functional>
#include <string>

#include "main/conditions/ext_force_page.h"
#include "main/pages/input_page.h"
#include "platform/qt/edit_grid.h"

namespace qlv {

class ExtForcePageWidget : public QTabWidget {
public:
  explicit ExtForcePageWidget(QWidget* parent = nullptr);
  void ShowForm(const ExtForceForm& f);
  // Ends the edits in progress, then the tables into the form.
  void ReadForm(ExtForceForm& f);
  plat::EditGrid* Table(int i) const { return grids_[i]; }
  QGroupBox* Frame(int i) const { return frames_[i]; }

private:
  std::array<plat::EditGrid*, kCaseCnt> grids_{};
  std::array<QGroupBox*, kCaseCnt> frames_{};
};

class ExtForceInputPage : public InputPage {
public:
  ExtForceInputPage(PageHost host, ExtForcePageWidget& w,
                    std::function<void(const std::string&)> panel1);
  void Load() override;
  void Store() override;

private:
  PageHost host_;
  ExtForcePageWidget& w_;
  ExtForceForm form_;
};

} // namespace qlv
