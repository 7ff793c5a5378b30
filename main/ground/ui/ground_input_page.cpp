/*
 * Connects the page widget's callbacks to the core rules for this page. In a typical handler a
 * core function changes form_, then Show() writes form_ to the widget and, if the note on φ
 * changed, puts a text in the status bar. Load and Store move the whole page between form_ and the
 * project, the section methods one section at a time. The callbacks capture this, so the page has
 * to stay at its address while the widget can call them.
 */
#include "main/ground/ui/ground_input_page.h"

#include <utility>

#include "main/ground/ui/fai_dialog.h"

namespace qlv {

GroundInputPage::GroundInputPage(PageHost host, GroundPageWidget& widget,
                                 std::function<void(const std::string&)> panel1)
    : host_(host), w_(widget), panel1_(std::move(panel1)) {
  RunFaiDialog = [this](FaiRec& buf) {
    FaiDialog dialog(buf, host_.prj, host_.msg, &w_);
    dialog.exec();
    // Without -1, buf keeps the values it came with.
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
    // The boxes are read first, so the rule for leaving works on the text as it stands.
    w_.ReadTexts(form_);
    if (LeaveGroundInput(form_, i))
      ShowGroundLevels(form_, form_.tab, GroundWallBase(host_.prj));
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

// The note on φ replaces the tip when it changes, whatever changed φ or the factors' source (a
// key, an arrow, the N-value dialog); once it has nothing more to say, φ's own tip comes back.
void GroundInputPage::Show() {
  w_.ShowForm(form_);
  if (form_.fai_note == shown_note_)
    return;
  shown_note_ = form_.fai_note;
  panel1_(shown_note_.empty() ? GroundInputTip(kInFai) : shown_note_);
}

GroundContext GroundInputPage::Ctx() {
  return {host_.prj, host_.msg};
}

void GroundInputPage::Load() {
  LoadGroundPage(form_, host_.prj);
  // The page opens on its type tab; the tab switch stores no section on the way.
  host_.ed.jb_tab = 0;
  LayoutGroundSection(form_, host_.prj, 0, GroundWallBase(host_.prj));
  Show();
}

void GroundInputPage::Store() {
  w_.ReadTexts(form_);
  StoreGroundPage(form_, host_.prj);
  host_.ed.jb_tab = 0;
  LayoutGroundSection(form_, host_.prj, 0, GroundWallBase(host_.prj));
  Show();
}

// Fills form_ but shows nothing; the new section appears when LayoutSection runs Show().
void GroundInputPage::LoadSection(int section) {
  LoadGroundSection(form_, Ctx(), section);
}

void GroundInputPage::StoreSection(int section) {
  w_.ReadTexts(form_);
  StoreGroundSection(form_, host_.prj, section);
}

void GroundInputPage::LayoutSection(int tab) {
  form_.tab = tab;
  LayoutGroundSection(form_, host_.prj, tab, GroundWallBase(host_.prj));
  Show();
}

void GroundInputPage::FaiButton() {
  const int tab = host_.ed.jb_tab;
  if (tab < 1 || tab > kJbMax || !RunFaiDialog)
    return;
  // Tab 0 is the type tab, so section tabs count from 1 and tab 1 edits JbEdit[0].
  JbRec& section = host_.prj.JbEdit[tab - 1];
  FaiRec buf = FaiOfSection(section);
  if (RunFaiDialog(buf) != -1)
    return;
  // The boxes are read before the adopted φ is taken; the other way round, the old φ still in its
  // box would overwrite it.
  w_.ReadTexts(form_);
  TakeAdoptedFai(form_, Ctx(), buf.FaiAdopt);
  PutFaiIntoSection(buf, section);
  Show();
}

} // namespace qlv
