// Page 0 "設計条件" in the main window: the page switch's load and store over the page widget,
// the click rules run on the user's clicks, the status tips and the tide-name check.
#pragma once

#include <functional>
#include <string>

#include "main/conditions/jkn_option_logic.h"
#include "main/conditions/jkn_page.h"
#include "main/conditions/ui/jkn_page.h"
#include "main/pages/input_page.h"

namespace qlv {

class JknInputPage : public InputPage {
public:
  // panel1: status-bar panel 1 (tips, and the surcharge table's column hints); outside: what
  // the page enables in the main window.
  JknInputPage(PageHost host, JknPageWidget& widget, std::function<void(const std::string&)> panel1,
               JknOutside& outside);

  ~JknInputPage() override;
  JknInputPage(const JknInputPage&) = delete;
  JknInputPage& operator=(const JknInputPage&) = delete;

  void Load() override;
  void Store() override;

  JknForm& Form() { return form_; }
  const JknOptionLogic& Logic() const { return logic_; }

private:
  void Clicked(std::string_view control, int index);
  void Entered(std::string_view control, int index);
  void TideNameLeft();
  void Show();

  PageHost host_;
  JknPageWidget& w_;
  std::function<void(const std::string&)> panel1_;
  JknForm form_;
  JknOptionLogic logic_;
  bool checking_name_ = false; // the tide-name message is up
  bool loaded_ = false;
};

} // namespace qlv
