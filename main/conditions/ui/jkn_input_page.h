// Page 0 "設計条件" in the main window: the page switch's load and store over the page widget,
// and the widget's clicks that need the project (the surcharge table's layout switch).
#pragma once

#include <functional>
#include <string>

#include "main/conditions/jkn_page.h"
#include "main/conditions/ui/jkn_page.h"
#include "main/shell/page_switch.h"

namespace qlv {

class MainShell;

class JknInputPage : public InputPage {
public:
  // panel1: the status-bar panel the surcharge table's column hints go to.
  JknInputPage(MainShell& sh, JknPageWidget& widget,
               std::function<void(const std::string&)> panel1);

  void Load() override;
  void Store() override;

  JknForm& Form() { return form_; }

private:
  void Clicked(std::string_view control, int index);

  MainShell& sh_;
  JknPageWidget& w_;
  JknForm form_;
};

} // namespace qlv
