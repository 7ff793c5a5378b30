#include "main/conditions/ui/jkn_input_page.h"

#include <utility>

#include "main/shell/main_shell.h"

namespace qlv {

JknInputPage::JknInputPage(MainShell& sh, JknPageWidget& widget,
                           std::function<void(const std::string&)> panel1)
    : sh_(sh), w_(widget) {
  w_.Dflg_gm2()->SetHintPanel(std::move(panel1));
  w_.UserClicked = [this](std::string_view control, int index) { Clicked(control, index); };
}

void JknInputPage::Load() {
  LoadJknPage(form_, sh_.prj());
  w_.ShowForm(form_);
}

void JknInputPage::Store() {
  w_.ReadForm(form_);
  StoreJknPage(form_, sh_.prj());
}

void JknInputPage::Clicked(std::string_view control, int index) {
  if (control != "opt_gm2")
    return;
  // The layout switch rebuilds the table from what is shown, and from the layout it had before
  // the click.
  const auto before = form_.opt_gm2;
  w_.ReadForm(form_);
  form_.opt_gm2 = before;
  SetOptGm2(form_, sh_.prj(), index);
  w_.ShowForm(form_);
}

} // namespace qlv
