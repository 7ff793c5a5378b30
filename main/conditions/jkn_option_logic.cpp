/*
 * Works out what follows from a choice just made on the form. The constructor hooks Run into the
 * form's Click, and Run picks a rule by control name; the rule reads the form's present state, so
 * the state must be changed before Click is raised. Results go to the enabled map, to other
 * options of the form, to the project, to the editor state and to the pages outside. A rule that
 * forces an option through SetOptGm1 comes back into Run.
 */
#include "main/conditions/jkn_option_logic.h"

namespace qlv {

std::string ControlName(std::string_view control, int index) {
  return std::string(control) + "(" + std::to_string(index) + ")";
}

JknOptionLogic::JknOptionLogic(JknForm& f, Project& prj, UserMessages& msg, JknOutside& out,
                               EditorState& ed)
    : f_(f), prj_(prj), msg_(msg), out_(out), ed_(ed) {
  // The rule captures this object by address. Installing it runs nothing: the map stays empty, and
  // every control counts as enabled, until a first click.
  f_.Click = [this](std::string_view control, int index) { Run(control, index); };
}

// A misspelt name also reads as enabled, since it is simply not found in the map.
bool JknOptionLogic::Enabled(const std::string& name) const {
  auto it = enabled_.find(name);
  return it == enabled_.end() || it->second;
}

void JknOptionLogic::Enable(std::string_view control, int index, bool on) {
  enabled_[ControlName(control, index)] = on;
}

// The test for buttons 0 to 2 must precede the general opt_gm1 one, which would swallow them. A
// control without a branch, such as Chk_AGm, changes nothing.
void JknOptionLogic::Run(std::string_view control, int index) {
  if (control == "Chk_KntPtn")
    CaseSwitches();
  else if (control == "Opt_AGm")
    PartialFactors();
  else if (control == "opt_gm1" && index >= 0 && index <= 2)
    DesignStandard(index);
  else if (control == "opt_gm1")
    OtherOptGm1(index);
  else if (control == "Opt_Anka")
    Anchor();
  else if (control == "opt_gm2")
    SurchargeOptions();
}

// The nine checks are three tide rows of three states, so a state's column is s, s + 3, s + 6:
// check 4 alone makes column(1) true through 1, 4, 7. The clicked index is not needed.
void JknOptionLogic::CaseSwitches() {
  auto column = [&](int s) {
    return f_.Chk_KntPtn[s] == 1 || f_.Chk_KntPtn[s + 3] == 1 || f_.Chk_KntPtn[s + 6] == 1;
  };
  const bool seismic = column(1), wave = column(2);
  for (int i : {3, 6, 7, 9})
    Enable("fra_gm1", i, seismic);
  for (int i : {7, 8, 11, 12, 13, 3, 4})
    Enable("opt_gm1", i, seismic);
  for (int i : {3, 7})
    Enable("lbl_gm1", i, seismic);
  for (int i : {4, 7, 5})
    Enable("txt_gm1", i, seismic);
  for (int i : {7, 8, 9, 10, 11, 12, 13, 15})
    Enable("txt_gm2", i, seismic);
  Enable("lbl_gm2", 15, seismic);
  // Two conditions: box 8 belongs to button 4, so a seismic case alone does not open it.
  Enable("lbl_gm1", 8, seismic && f_.opt_gm1[4]);
  Enable("txt_gm1", 8, seismic && f_.opt_gm1[4]);
  out_.SetPageEnabled(3, wave);
  Enable("fra_gm1", 14, wave);
  Enable("opt_gm1", 23, wave);
  Enable("opt_gm1", 24, wave);
  Enable("txt_gm1", 19, wave && f_.opt_gm1[24]);
  Enable("lbl_gm1", 23, wave && f_.opt_gm1[24]);
}

void JknOptionLogic::PartialFactors() {
  const bool psf = f_.Opt_AGm[1];
  Enable("Cmd_AGm", psf);
  out_.SetHenshinOldEnabled(!psf);
  Enable("fra_gm1", 12, !psf);
  Enable("opt_gm1", 19, !psf);
  Enable("opt_gm1", 20, !psf);
  Enable("lbl_gm1", 10, !psf && f_.opt_gm1[20]);
  Enable("txt_gm1", 10, !psf && f_.opt_gm1[20]);
  Enable("Chk_AGm", psf);
  // Button 0 stands for AnkaOn 1 and button 1 for AnkaOn 0. Without this step an anchor check
  // could stay chosen while its inputs are disabled below.
  if (psf)
    SetOption(f_, f_.Opt_Anka, "Opt_Anka", 0, 1, 1);
  for (int i = 0; i <= 5; ++i)
    Enable("Fra_Anka", i, !psf);
  for (int i = 0; i <= 1; ++i)
    Enable("Opt_Anka", i, !psf);
  for (int i = 0; i < kTxtAnkaCnt; ++i)
    Enable("Txt_Anka", i, !psf);
  for (int i = 0; i <= 21; ++i)
    Enable("lbl_Anka", i, !psf);
}

void JknOptionLogic::DesignStandard(int index) {
  // The partial-factor method exists only under the port standard.
  if (index != 0)
    SetOption(f_, f_.Opt_AGm, "Opt_AGm", 0, 1, 0);
  // The index is the button, one less than the stored Kijun. Index 2 disables both Opt_AGm buttons
  // here and enables opt_gm1(27) and (28) below.
  Enable("Opt_AGm", 0, index == 0);
  Enable("Opt_AGm", 1, index == 0);
  Enable("Fra_AGm", index == 0);
  // The overturning method only under the road and river standard.
  Enable("fra_gm1", 16, index == 2);
  Enable("opt_gm1", 27, index == 2);
  Enable("opt_gm1", 28, index == 2);
}

// Anchors and the tide sweep (button 20) exclude each other, and the choice clicked last gives
// way: here the anchor, in OtherOptGm1 the sweep.
void JknOptionLogic::Anchor() {
  if (f_.Opt_Anka[0] && f_.opt_gm1[20]) {
    msg_.Show(kAnkaRefusedText, kJknConfirmCaption, MsgIcon::Info);
    SetOption(f_, f_.Opt_Anka, "Opt_Anka", 0, 1, 1);
  }
  // Read after the refusal, so a refused anchor does not switch the flag on.
  ed_.Fra_TblKntOn = f_.Opt_Anka[0];
}

void JknOptionLogic::OtherOptGm1(int index) {
  const auto& o = f_.opt_gm1;
  // SetOptGm1 raises Click for the button that goes on, not for the one it clears. The buttons of
  // a group therefore share a case that reads the state.
  switch (index) {
  case 3:
  case 4:
    Enable("lbl_gm1", 8, o[4]);
    Enable("txt_gm1", 8, o[4]);
    break;
  case 11:
  case 12:
  case 13:
    Enable("txt_gm1", 5, o[11]);
    break;
  case 14:
  case 15:
  case 16:
    // Button 14 needs no direct input, and leaves DapForm as it was.
    Enable("Cmd_Dat", !o[14]);
    // The form of the direct input is written at once, not on the page store.
    if (index == 15)
      prj_.DapForm = 0;
    else if (index == 16)
      prj_.DapForm = 1;
    break;
  case 17:
  case 18:
    Enable("lbl_gm1", 9, o[18]);
    Enable("txt_gm1", 9, o[18]);
    break;
  case 19:
  case 20:
    Enable("lbl_gm1", 10, o[20]);
    Enable("txt_gm1", 10, o[20]);
    if (o[20] && f_.Opt_Anka[0]) {
      msg_.Show(kSweepRefusedText, kJknConfirmCaption, MsgIcon::Info);
      // This re-enters Run with button 19, and that inner pass disables label and box 10 again. It
      // ends there because o refers to the live array, where button 20 is now off.
      SetOptGm1(f_, 19);
    }
    break;
  case 21:
  case 22:
    // Label and box numbers do not run in parallel: button 22 opens label 22 but box 18.
    Enable("lbl_gm1", 22, o[22]);
    Enable("txt_gm1", 18, o[22]);
    break;
  case 23:
  case 24:
    Enable("lbl_gm1", 23, o[24]);
    Enable("txt_gm1", 19, o[24]);
    break;
  case 29:
  case 30:
    Enable("lbl_gm1", 24, o[30]);
    Enable("txt_gm1", 20, o[30]);
    ed_.Chk_KT3On = o[30];
    break;
  default:
    break;
  }
}

// Runs for any opt_gm2 button, though page 7 depends on button 1 alone; other clicks just repeat
// the present setting.
void JknOptionLogic::SurchargeOptions() {
  // The layout buttons lay the table out themselves (SetOptGm2).
  out_.SetPageEnabled(7, f_.opt_gm2[1]);
}

} // namespace qlv
