#include "main/ground/ui/ground_input_page.h"

#include <utility>

#include "main/ground/ui/fai_dialog.h"
#include "main/shell/main_shell.h"

namespace qlv {

GroundInputPage::GroundInputPage(MainShell& sh, GroundPageWidget& widget,
                                 std::function<void(const std::string&)> panel1)
    : sh_(sh), w_(widget), panel1_(std::move(panel1)) {
  RunFaiDialog = [this](FaiRec& buf) {
    FaiDialog dialog(buf, sh_.prj(), sh_.ports.msg, &w_);
    dialog.exec();
    if (dialog.EndSw() == -1)
      buf = dialog.Result();
    return dialog.EndSw();
  };
  w_.CountChosen = [this](int i) {
    SetGroundCount(form_, i);
    Show();
  };
  w_.OptGm3Clicked = [this](int i) {
    ClickOptGm3(form_, i);
    Show();
  };
  w_.InputTyped = [this](int i, const std::string& text) {
    SetGroundInput(form_, Ctx(), i, text);
    Show();
  };
  w_.InputEntered = [this](int i) { panel1_(GroundInputTip(i)); };
  w_.InputLeft = [this](int i) {
    w_.ReadTexts(form_);
    if (LeaveGroundInput(form_, i))
      ShowGroundLevels(form_, form_.tab, GroundWallBase(sh_.prj()));
    Show();
  };
  w_.TipAsked = [this](int tip) { panel1_(ShowGroundTip(tip)); };
  w_.FormulaChosen = [this](int i) {
    ClickFaiFormula(form_, Ctx(), i);
    Show();
  };
  w_.NrNqClicked = [this](int i) {
    ClickNrNqSource(form_, Ctx(), i);
    Show();
  };
  w_.OptGm4Clicked = [this](int i) {
    ClickOptGm4(form_, i);
    Show();
  };
  w_.ArrowClicked = [this](int k) {
    ClickGroundArrow(form_, Ctx(), k);
    Show();
  };
  w_.FaiButton = [this] { FaiButton(); };
}

GroundContext GroundInputPage::Ctx() {
  return {sh_.prj(), sh_.ports.msg};
}

void GroundInputPage::Load() {
  LoadGroundPage(form_, sh_.prj());
  // The page opens on its type tab; the tab switch stores no section on the way.
  sh_.ed.jb_tab = 0;
  LayoutGroundSection(form_, sh_.prj(), 0, GroundWallBase(sh_.prj()));
  Show();
}

void GroundInputPage::Store() {
  w_.ReadTexts(form_);
  StoreGroundPage(form_, sh_.prj());
  sh_.ed.jb_tab = 0;
  LayoutGroundSection(form_, sh_.prj(), 0, GroundWallBase(sh_.prj()));
  Show();
}

void GroundInputPage::LoadSection(int section) {
  LoadGroundSection(form_, Ctx(), section);
}

void GroundInputPage::StoreSection(int section) {
  w_.ReadTexts(form_);
  StoreGroundSection(form_, sh_.prj(), section);
}

void GroundInputPage::LayoutSection(int tab) {
  form_.tab = tab;
  LayoutGroundSection(form_, sh_.prj(), tab, GroundWallBase(sh_.prj()));
  Show();
}

void GroundInputPage::FaiButton() {
  const int tab = sh_.ed.jb_tab;
  if (tab < 1 || tab > kJbMax || !RunFaiDialog)
    return;
  JbRec& section = sh_.prj().JbEdit[tab - 1];
  FaiRec buf = FaiOfSection(section);
  if (RunFaiDialog(buf) != -1)
    return;
  w_.ReadTexts(form_);
  TakeAdoptedFai(form_, Ctx(), buf.FaiAdopt);
  PutFaiIntoSection(buf, section);
  Show();
}

} // namespace qlv
