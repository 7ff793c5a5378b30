#include "main/conditions/ui/jkn_input_page.h"

#include <utility>

#include "main/conditions/jkn_text_entry.h"

namespace qlv {

JknInputPage::JknInputPage(PageHost host, JknPageWidget& widget,
                           std::function<void(const std::string&)> panel1, JknOutside& outside)
    : host_(host), w_(widget), panel1_(std::move(panel1)),
      logic_(form_, host.prj, host.msg, outside, host.ed) {
  w_.Dflg_gm2()->SetHintPanel(panel1_);
  w_.UserClicked = [this](std::string_view control, int index) { Clicked(control, index); };
  w_.Entered = [this](std::string_view control, int index) { Entered(control, index); };
  w_.TideNameLeft = [this] { TideNameLeft(); };
}

// The widget may outlive the page (its boxes still lose the focus as it closes).
JknInputPage::~JknInputPage() {
  w_.UserClicked = nullptr;
  w_.Entered = nullptr;
  w_.TideNameLeft = nullptr;
  w_.Dflg_gm2()->SetHintPanel(nullptr);
}

void JknInputPage::Show() {
  w_.ShowForm(form_);
  w_.ApplyEnabled(logic_.EnabledMap());
}

void JknInputPage::Load() {
  LoadJknPage(form_, host_.prj);
  // A rule runs when its control changes; on the first load the case switches may all stay
  // clear, so their rule runs once to bring the seismic and wave inputs in line.
  if (!loaded_)
    logic_.Run("Chk_KntPtn", 0);
  loaded_ = true;
  Show();
}

void JknInputPage::Store() {
  w_.ReadForm(form_);
  StoreJknPage(form_, host_.prj);
}

void JknInputPage::Clicked(std::string_view control, int index) {
  if (control == "opt_gm2" && (index == 8 || index == 9)) {
    // The layout switch rebuilds the table from what is shown, and from the layout it had
    // before the click.
    const auto before = form_.opt_gm2;
    w_.ReadForm(form_);
    form_.opt_gm2 = before;
    SetOptGm2(form_, host_.prj, index);
  } else {
    w_.ReadForm(form_);
    logic_.Run(control, index);
  }
  Show();
}

void JknInputPage::Entered(std::string_view control, int index) {
  w_.ReadForm(form_);
  if (auto tip = JknTip(form_, control, index))
    panel1_(*tip);
}

void JknInputPage::TideNameLeft() {
  // The message box takes the focus from the box; that leave is no new check.
  if (checking_name_)
    return;
  w_.ReadForm(form_);
  auto refusal = TideNameRefusal(form_.txt_gm1[17]);
  if (!refusal)
    return;
  checking_name_ = true;
  host_.msg.Show(*refusal, kAppTitle, MsgIcon::None);
  checking_name_ = false;
  w_.KeepFocusOnTideName();
}

} // namespace qlv
