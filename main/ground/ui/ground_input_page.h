// Page 1 "地盤条件" in the main window: the page switch's load and store and the sub-tab
// switch's section load, store and layout over the page widget, and the widget's actions run
// through the core's rules on the page's form.
#pragma once

#include <functional>
#include <string>

#include "main/ground/fai_dialog.h"
#include "main/ground/ground_page.h"
#include "main/ground/ui/ground_page.h"
#include "main/pages/input_page.h"

namespace qlv {

class GroundInputPage : public InputPage {
public:
  // panel1: status-bar panel 1 (tips).
  GroundInputPage(PageHost host, GroundPageWidget& widget,
                  std::function<void(const std::string&)> panel1);

  void Load() override;
  void Store() override;
  void LoadSection(int section) override;
  void StoreSection(int section) override;
  void LayoutSection(int tab) override;

  GroundForm& Form() { return form_; }
  // The N-value dialog: shown modal with the section's table; returns its EndSw and, for -1,
  // the table handed back in buf. Tests put a stand-in here.
  std::function<int(FaiRec& buf)> RunFaiDialog;

private:
  GroundContext Ctx();
  void Show();
  void FaiButton();

  PageHost host_;
  GroundPageWidget& w_;
  std::function<void(const std::string&)> panel1_;
  GroundForm form_;
  std::string shown_note_; // the note on φ last put in the status bar
};

} // namespace qlv
