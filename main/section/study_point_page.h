// Page 5 "検討点": the controls of its four sub-pages as a plain record, their refreshes, the
// navigation between study points, action points and layers, the write-back of every edited
// value and the page's buttons. The widget shows the record and reports edits; values are
// written into the project while they are edited, so leaving the page stores only β and the
// soil-layer mode.
#pragma once

#include <array>
#include <string>

#include "main/section/editor_context.h"

namespace qlv {

inline constexpr std::array<const char*, 5> kMuChoices = {"0.50", "0.60", "0.70", "0.75", "0.80"};

struct KntForm {
  // Sub-page 0: study points.
  std::string lbl_KT1 = "0";
  std::array<std::string, 3> txt_KT1; // x, y, inclination
  std::string cmb_KT1;                // μ
  int Opt_TblKnt = 0; // 0 "考慮しない", 1 "考慮する", -1 neither (a stored switch outside them)
  bool Fra_TblKnt_enabled = false;
  bool opt_KT1_enabled = false; // opt_KT1(1..3) and cmd_KT1
  std::array<bool, 4> tab_enabled{true, false, false, false};
  std::array<std::string, 4> lbl_kno; // "<n/count>" per sub-page
  bool lbl_kno0_visible = false;
  bool Chk_KT3_enabled = true;
  // Sub-page 1: action points.
  std::array<std::string, 2> lbl_KT2{"0", "0"}; // study point, action point
  std::array<std::string, 2> txt_KT2;
  std::array<bool, kKntMax> Chk_Knt{};
  // Sub-page 2: soil layers.
  int opt_KT3 = 0; // 0 "単層", 1 "複数層", -1 neither (a stored switch outside them)
  std::array<std::string, 3> lbl_KT3{"0", "0"}; // study point, layer, range
  std::array<std::string, 7> txt_KT3;           // φ, δ, δe, γsat, γt, γ', β
  int Chk_KT3 = 0;           // plat::kCheckNeither for a stored flag neither 0 nor 1
  bool copy_enabled = false; // "前コピー"
  int lyr_default = 0;       // default layer button: -1 "<", 1 ">", 0 none
  // Sub-page 3: toe points.
  std::string lbl_KT4 = "0";
  std::array<std::string, 4> txt_KT4; // front x, y, back x, y
};

// Leaving a box: its text rewritten with its format ("###0.000", "0.00", ...). An empty toe
// box stays empty, so the toe stays unset.
std::string BoxTextOnLeaving(const std::string& text, const char* pattern, bool keep_empty);

// The order of the action points, one rule for every way a point comes in (added by mouse, typed,
// nudged): the message refusing action point a (0-based) of k where it lies above the one before
// it or the next one lies above it; empty where the order holds.
std::string ActionPointOrderRefusal(const KntRec& k, int a);

class StudyPointPage {
public:
  explicit StudyPointPage(const EditorContext& ctx) : c_(ctx) {}

  KntForm form;

  void LoadKntPage();
  void StoreKntPage();
  void ShowKntSubPage(int sub);

  // Refreshes of the sub-pages for study point number n (1-based, 0 none).
  void RefreshPoints(int n);
  void RefreshActionPoints(int n);
  void ShowActionPoint(int m);
  void RefreshLayers(int n);
  void ShowLayer(int m);
  void RefreshToes(int n);

  // "<" (dir -1) and ">" (dir 1) of sub-page `sub`; of the action points; of the layers.
  void NavigateKnt(int sub, int dir);
  void NavigateAp(int dir);
  void NavigateLayer(int dir);

  // Edits of the boxes: the value is written at once.
  void ChangeTxtKT1(int i, const std::string& text);
  void ChangeCmbKT1(const std::string& text);
  void ChangeTxtKT2(int i, const std::string& text);
  void ChangeTxtKT3(int i, const std::string& text);
  void ChangeChkKT3(int state);
  void ChangeTxtKT4(int i, const std::string& text);
  void ClickOptTblKnt(int index);
  // Leaving a box rewrites it with its format and writes the value again. box: 1..4 for the
  // text-box groups txt_KT1..txt_KT4, 0 for cmb_KT1.
  void LeaveBox(int box, int i);

  // "単層" (0) or "複数層" (1).
  void SetSoilLayerMode(int index);
  // "前コピー": the values of the nearest layer above with a thickness.
  void CopyLayerAbove();
  // Cmd_knt: 0 up, 1 down, 2 right, 3 left by 0.1 m for the ticked points.
  void NudgeActionPoints(int dir);
  // A new or opened data set starts with no point ticked for the nudge buttons.
  void ClearNudgeTicks();
  // cmd_KT4(2) "削除": both toe points unset.
  void DeleteToes();
  // Cmd_PpInp.
  void CmdPpInp() { c_.dialogs.OpenInpPp(c_.prj); }

private:
  int CaptionIndex(const std::string& caption) const;
  bool LayerHasNoThickness(int knt, int layer) const;
  // After the level of an action point was typed: refused where it breaks the order.
  void KeepActionPointOrder();
  void ShowLayerValues(int knt, int layer);
  void Repaint() { c_.host.RepaintCanvas(); }

  EditorContext c_;
  // The level of the action point in the boxes as last shown or accepted: a typed level that
  // breaks the order goes back to it.
  double ap_y_kept_ = 0;
};

} // namespace qlv
