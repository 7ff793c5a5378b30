// The widget of input page 7 "盛土形状" (frame fra_tb7): the point grid Dflg_mkj under "構成点"
// and the layer grid Dflg_mrd under "土質条件"; and the page switch's load and store of it over
// the core (main/ground/embankment_page.h), with the live update of the points.
#pragma once

#include <QTabWidget>
#include <functional>
#include <string>

#include "main/ground/embankment_page.h"
#include "main/pages/input_page.h"
#include "platform/qt/edit_grid.h"

namespace qlv {

class EmbankmentPageWidget : public QTabWidget {
public:
  explicit EmbankmentPageWidget(QWidget* parent = nullptr);
  void ShowForm(const EmbankmentForm& f);
  // Ends the edits in progress, then both grids into the form.
  void ReadForm(EmbankmentForm& f);
  plat::EditGrid* Dflg_mkj() const { return mkj_; }
  plat::EditGrid* Dflg_mrd() const { return mrd_; }

private:
  plat::EditGrid* mkj_ = nullptr;
  plat::EditGrid* mrd_ = nullptr;
};

class EmbankmentInputPage : public InputPage {
public:
  EmbankmentInputPage(Project& prj, EmbankmentPageWidget& w, SectionRefresh& view,
                      std::function<void(const std::string&)> panel1);
  void Load() override;
  void Store() override;

private:
  Project& prj_;
  EmbankmentPageWidget& w_;
  SectionRefresh& view_;
  EmbankmentForm form_;
};

} // namespace qlv
