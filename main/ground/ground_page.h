// Input page 1 "地盤条件": the controls of the page as a plain record, the count and type choice,
// the load and store of the sections, the live friction angle and bearing-capacity factors, the
// arrangement of the section inputs per ground type and the level figure. The widget
// (ui/ground_page.h) only shows this record.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

// Type captions by type code; code 0 is "未設定".
inline constexpr std::array<const char*, 7> kGroundTypeNames = {"未設定",
                                                                "砂質土地盤",
                                                                "砂質土地盤＋粘性土地盤",
                                                                "粘性土地盤",
                                                                "砂質土地盤＋ＳＣＰ改良地盤",
                                                                "ＳＣＰ改良地盤",
                                                                "岩盤"};
inline constexpr const char* kNoGroundType = "未設定";
inline constexpr std::array<const char*, 6> kGroundTabCaptions = {
    "地盤条件", "断面－Ａ", "断面－Ｂ", "断面－Ｃ", "断面－Ｄ", "断面－Ｅ"};
inline constexpr std::array<const char*, 5> kGroundSectionCaptions = {"断面Ａ", "断面Ｂ", "断面Ｃ",
                                                                      "断面Ｄ", "断面Ｅ"};
// Items of the count box: the item index is the count.
inline constexpr std::array<const char*, 6> kGroundCountItems = {"   0", "   1", "   2",
                                                                 "   3", "   4", "   5"};
// Items of the formula box cbo_gm4; FaiFormula = index + 1.
inline constexpr std::array<const char*, 7> kFaiFormulaItems = {
    "φ=（√12N）+15ﾟ(港湾)",
    "φ=（√12N）+20ﾟ(港湾)",
    "φ=（√12N）+25ﾟ(港湾)",
    "φ=（√20N）+15ﾟ(漁港)",
    "φ=（√15N）+15ﾟ(道路・河川)",
    "入力値を使用",
    "土被り圧考慮 φ=25+3.2*(100N/(70+pvo'))^0.5"};
inline constexpr int kFaiFormulaDialog = 6; // φ comes from the N-value dialog

inline constexpr int kTxtGm4Cnt = 36;
inline constexpr int kLblGm4Cnt = 28;
inline constexpr int kFraGm4Cnt = 11;

// Section inputs txt_gm4(i) by role.
enum GroundInput : int {
  kInDs1 = 0,
  kInDs2 = 1,
  kInGammaA = 2,
  kInGammaA2 = 3,
  kInDn1 = 4,
  kInDn2 = 5,
  kInNAvg = 11,
  kInFai = 12,
  kInNGamma = 13,
  kInNq = 14,
  kInScpFai = 19,
  kInScpNGamma = 20,
  kInScpNq = 21
};

// One row of the level figure.
struct GroundLevelRow {
  std::string name, level;
  bool labels_visible = true; // name and level labels
  bool box_visible = true;    // box and line
  int label_top = 0;          // twips inside the section frame
};

// The state of every control of the page that the rules read or set.
struct GroundForm {
  // Tab "地盤条件".
  int cbo_gm3 = 0;                       // count
  std::array<bool, 11> opt_gm3{};        // 0..4 sections, 5..10 types
  std::array<bool, 5> opt_gm3_enabled{}; // the section options
  std::array<std::string, 6> lbl_gm3{};  // 1..5 type labels; 0 the caption "検討断面数"
  std::array<bool, 6> lbl_gm3_enabled{};
  std::array<bool, 6> tab_enabled{};
  int tab = 0; // tab shown

  // Section frame.
  std::array<std::string, kTxtGm4Cnt> txt_gm4;
  int cbo_gm4 = 0;
  std::array<bool, 2> Opt_Jb_NrNq{};
  std::array<bool, 4> Opt_gm4{};               // 0, 1 method; 2, 3 γ of the Nq term
  std::array<std::string, kLblGm4Cnt> lbl_gm4; // computed values: 17, 18, 19, 26, 27
  bool nrnq_inputs_enabled = true;             // txt_gm4(13), txt_gm4(14)
  bool fai_button_enabled = false;             // "φの算定"
  int JbLoading = 0;

  // Arrangement.
  bool fra_tb2_0_visible = true, fra_tb2_1_visible = false;
  std::array<bool, kFraGm4Cnt> fra_gm4_visible{};
  std::array<int, kFraGm4Cnt> fra_gm4_top{};
  bool ds2_visible = true;
  int picture = 0; // image number; 0 none yet
  std::array<GroundLevelRow, 3> levels;

  // The table file's "NotFound" message has been shown since the page was loaded.
  bool table_message_shown = false;
  // What the page says of the φ it computes the factors from ("計算値"), for the status bar;
  // empty where there is nothing to say.
  std::string fai_note;

  GroundForm();
};

// Where each group of the section frame stands as designed (left, top, width, height, twips).
struct TwipBox {
  int left, top, width, height;
};
extern const std::array<TwipBox, kFraGm4Cnt> kFraGm4Boxes;

// The ground page's rules need the project (rounding rule, table file) and a message port.
struct GroundContext {
  Project& prj;
  UserMessages& msg;
};

// cbo_gm3 Click: the count rule (also when code sets the count).
void SetGroundCount(GroundForm& f, int count);
// opt_gm3 Click, index 0..10: a section (0..4) or a type (5..10) chosen.
void ClickOptGm3(GroundForm& f, int index);
// The type label k (1..5) takes a text; its change rule runs when it changed.
void SetGroundTypeLabel(GroundForm& f, int k, std::string_view text);
// The type code a label text names, or -1 for a text that names none.
int GroundTypeOf(std::string_view label);

void LoadGroundPage(GroundForm& f, Project& prj);
void LoadGroundSection(GroundForm& f, GroundContext c, int section);
void StoreGroundSection(const GroundForm& f, Project& prj, int section);
void StoreGroundPage(GroundForm& f, Project& prj);

// The text of txt_gm4(index) changes (by the user or by code); its change rule runs.
void SetGroundInput(GroundForm& f, GroundContext c, int index, std::string_view text);
// The change rules of the average N, φ and φs (run at the end of a section load as well).
void GroundNChanged(GroundForm& f, GroundContext c);
void GroundFaiChanged(GroundForm& f, GroundContext c);
void GroundScpFaiChanged(GroundForm& f, GroundContext c);
// cbo_gm4 Click, Opt_Jb_NrNq Click, "→" button k (0..4).
void ClickFaiFormula(GroundForm& f, GroundContext c, int index);
void ClickNrNqSource(GroundForm& f, GroundContext c, int index);
void ClickGroundArrow(GroundForm& f, GroundContext c, int k);
// Opt_gm4 Click (0..3): the pair it belongs to switches.
void ClickOptGm4(GroundForm& f, int index);
// Leaving txt_gm4(index): the text shown with its decimals. True when the level figure is to be
// renewed (DS1, DN1).
bool LeaveGroundInput(GroundForm& f, int index);
// The display pattern of txt_gm4(index) when it is left.
const char* GroundInputPattern(int index);
// The adopted φ of the N-value dialog into the φ input (its change rule runs).
void TakeAdoptedFai(GroundForm& f, GroundContext c, double fai_adopt);

// Status tip n; "" for a number without a tip. The tip an input's entry shows: GroundInputTip.
std::string ShowGroundTip(int n);
inline std::string GroundInputTip(int index) {
  return ShowGroundTip(index);
}
inline constexpr int kTipFormula = 34, kTipFaiButton = 35, kTipNrNqFrame = 40;

// Arrangement of the section frame for tab t, then its level figure. base: the level of the
// wall base (the lowest level of the current cross-section data).
void LayoutGroundSection(GroundForm& f, const Project& prj, int t, double base);
void ShowGroundLevels(GroundForm& f, int t, double base);
// The lowest level of the current cross-section data.
double GroundWallBase(const Project& prj);

} // namespace qlv
