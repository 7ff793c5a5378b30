/*
 * Holds the rules of the ground-conditions page: project records become control texts and flags,
 * changes are reacted to, and the result is written back. Loading the page copies JbDat to the
 * working copy JbEdit, and one section at a time is shown from there as text. Storing runs
 * backwards, so a section must be stored before the page is. Changes cascade: the average N gives
 * φ, φ gives the bearing factors, and a computed value enters an input by itself only while that
 * input is negative. JbLoading holds the cascade back while a section is being filled in.
 */
#include "main/ground/ground_page.h"

#include <cmath>

#include "main/project/bearing_factors.h"
#include "main/section/view_state.h"
#include "platform/input_numbers.h"
#include "rules/relations/ground.h"

namespace qlv {

// The form starts with these tops; LayoutGroundSection later moves groups 6 and 7, so for those
// two the value here is just the starting place.
const std::array<TwipBox, kFraGm4Cnt> kFraGm4Boxes = {{
    {240, 3360, 4305, 2910},
    {4860, 3360, 2985, 1485},
    {8280, 3360, 2820, 3000},
    {6060, 1200, 1515, 855},
    {7860, 1200, 1515, 855},
    {7860, 1680, 3315, 1155},
    {8220, 3360, 2715, 1455},
    {4860, 3360, 3255, 1455},
    {4860, 4920, 3255, 1335},
    {9600, 840, 1575, 855},
    {6000, 3360, 2355, 855},
}};

namespace {

constexpr const char* kCountCaption = "検討断面数";
constexpr const char* kZeroFactor = "0.00";
// Tops of the level labels of rows 0, 1, 2.
constexpr std::array<int, 3> kLevelLabelTop = {300, 600, 900};

// (m, l) of φ = √(m·N) + l for the formula items 0..4.
constexpr std::array<std::array<double, 2>, 5> kFaiFromN = {
    {{12, 15}, {12, 20}, {12, 25}, {20, 15}, {15, 15}}};

// Computed-value label of each input that has one.
int LabelOf(int input) {
  // The callers index lbl_gm4 with the result unchecked, so they may pass only the five inputs
  // listed here; -1 is no usable index.
  switch (input) {
  case kInFai:
    return 17;
  case kInNGamma:
    return 18;
  case kInNq:
    return 19;
  case kInScpNGamma:
    return 26;
  case kInScpNq:
    return 27;
  default:
    return -1;
  }
}
// Inputs of the "→" buttons 0..4.
constexpr std::array<int, 5> kArrowInputs = {kInFai, kInNGamma, kInNq, kInScpNGamma, kInScpNq};

// The field of a section record that txt_gm4(i) edits.
double* FieldOf(JbRec& r, int i) {
  // Load and store both walk 0 to kTxtGm4Cnt - 1 and dereference the result at once. The cases 0
  // to 35 cover that range, so a larger count needs a new case here first.
  switch (i) {
  case 0:
    return &r.Ds[0];
  case 1:
    return &r.Ds[1];
  case 2:
    return &r.GammaA[0];
  case 3:
    return &r.GammaA[1];
  case 4:
    return &r.Dn[0];
  case 5:
    return &r.Dn[1];
  case 6:
    return &r.GammaB[0];
  case 7:
    return &r.GammaB[1];
  case 8:
    return &r.GammaC[0];
  case 9:
    return &r.GammaC[1];
  case 10:
    return &r.Beta;
  case 11:
    return &r.NAvg;
  case 12:
    return &r.Phi;
  case 13:
    return &r.Nr;
  case 14:
    return &r.Nq;
  case 15:
    return &r.ClayK;
  case 16:
    return &r.ClayC;
  case 17:
    return &r.ScpAlpha;
  case 18:
    return &r.ScpGamma;
  case 19:
    return &r.ScpPhi;
  case 20:
    return &r.ScpNr;
  case 21:
    return &r.ScpNq;
  case 22:
    return &r.ScpK;
  case 23:
    return &r.ScpC;
  case 24:
    return &r.ClayCLv;
  case 25:
    return &r.ScpCLv;
  case 26:
    return &r.MoundL1;
  case 27:
    return &r.MoundS1;
  case 28:
    return &r.MoundL2;
  case 29:
    return &r.MoundS2;
  case 30:
    return &r.ExcTl1;
  case 31:
    return &r.ExcTs1;
  case 32:
    return &r.ExcTl2;
  case 33:
    return &r.ExcTs2;
  case 34:
    return &r.D3;
  case 35:
    return &r.RockQa;
  default:
    return nullptr;
  }
}

double Num(std::string_view s) {
  return plat::leading_number(s);
}

bool ValidSection(int section) {
  return section >= 0 && section < kJbMax;
}

// Shows the table file's "NotFound" once per page load: the change rules look factors up on
// every keystroke.
class OncePerLoad : public UserMessages {
public:
  // Keeps a reference to the form's flag, so a wrapper made anew for each calculation still
  // remembers that the message was shown.
  OncePerLoad(UserMessages& to, bool& shown) : to_(to), shown_(shown) {}
  void Show(const std::string& text, const std::string& caption, MsgIcon icon) override {
    if (shown_)
      return;
    shown_ = true;
    to_.Show(text, caption, icon);
  }
  // Questions pass through whatever the flag says, because the caller needs an answer.
  MsgAnswer Ask(const std::string& text, const std::string& caption, MsgButtons buttons,
                MsgIcon icon, std::optional<MsgAnswer> default_button) override {
    return to_.Ask(text, caption, buttons, icon, default_button);
  }

private:
  UserMessages& to_;
  bool& shown_;
};

// A shown value with one more decimal 0; a value in the exponent form takes no digit after its
// exponent (that would multiply it by ten).
std::string WithZero(const std::string& t) {
  return t.find('E') == std::string::npos ? t + "0" : t;
}

// A label's value replaces a negative input (the automatic rules never copy zero or less).
void ReplaceNegative(GroundForm& f, GroundContext c, int input, const std::string& value_text) {
  const double label = Num(f.lbl_gm4[LabelOf(input)]);
  if (label > 0 && Num(f.txt_gm4[input]) < 0)
    SetGroundInput(f, c, input, value_text);
}

void ShowFactors(GroundForm& f, GroundContext c, int gamma_input, int q_input, double ng,
                 double nq) {
  // The label is set first because ReplaceNegative reads its number from it. The replacement runs
  // FactorChanged in turn, which finds a positive input and stops there.
  f.lbl_gm4[LabelOf(gamma_input)] = plat::format_number(ng, "##0.00");
  ReplaceNegative(f, c, gamma_input, WithZero(f.lbl_gm4[LabelOf(gamma_input)]));
  f.lbl_gm4[LabelOf(q_input)] = plat::format_number(nq, "##0.00");
  ReplaceNegative(f, c, q_input, WithZero(f.lbl_gm4[LabelOf(q_input)]));
}

// A factor input left negative takes its label with two decimals.
void FactorChanged(GroundForm& f, GroundContext c, int input) {
  // Typing -1 therefore brings the computed value back: with a label of 18.40 the input becomes
  // 18.40. The nested SetGroundInput call ends at once, as the new text is no longer negative.
  const double label = Num(f.lbl_gm4[LabelOf(input)]);
  if (label > 0 && Num(f.txt_gm4[input]) < 0)
    SetGroundInput(f, c, input, plat::format_number(label, "##0.00"));
}

// Any value other than 0 or 1 leaves both buttons off, which is how a stored switch outside the
// pair is shown.
void SetPair(bool* pair, int on) {
  pair[0] = on == 0;
  pair[1] = on == 1;
}

} // namespace

GroundForm::GroundForm() {
  lbl_gm3[0] = kCountCaption;
  for (int k = 1; k <= kJbMax; ++k)
    lbl_gm3[k] = kNoGroundType;
  tab_enabled[0] = true;
  for (int i : {17, 18, 19, 26, 27})
    lbl_gm4[i] = kZeroFactor;
  for (int g = 0; g < kFraGm4Cnt; ++g)
    fra_gm4_top[g] = kFraGm4Boxes[g].top;
  levels[0].name = "壁体底面";
  levels[1].name = "砂質土面";
  levels[2].name = "粘性土面";
  for (int r = 0; r < 3; ++r) {
    levels[r].level = "-99.999";
    levels[r].label_top = kLevelLabelTop[r];
  }
}

// Compares whole texts, so surrounding blanks must be cut off first. Code 0 is the "not set"
// caption and differs from -1, which callers treat as no statement about the type.
int GroundTypeOf(std::string_view label) {
  for (size_t t = 0; t < kGroundTypeNames.size(); ++t)
    if (label == kGroundTypeNames[t])
      return static_cast<int>(t);
  return -1;
}

// A count out of range becomes 0 rather than the nearest limit.
void SetGroundCount(GroundForm& f, int count) {
  if (count < 0 || count > kJbMax)
    count = 0;
  f.cbo_gm3 = count;
  for (int i = 0; i < kJbMax; ++i) {
    f.opt_gm3[i] = false;
    f.opt_gm3_enabled[i] = i < count;
    f.lbl_gm3_enabled[i + 1] = i < count;
    f.tab_enabled[i + 1] = i < count;
  }
  // Selecting the first section through its click rule also marks the type option that belongs to
  // its label.
  if (count != 0)
    ClickOptGm3(f, 0);
  // A section inside the count still has no tab until it has a type: with a count of 3 and section
  // 2 not set, tabs 1 and 3 are open and tab 2 is closed.
  for (int k = 1; k <= kJbMax; ++k)
    if (f.lbl_gm3[k] == kNoGroundType)
      f.tab_enabled[k] = false;
}

void ClickOptGm3(GroundForm& f, int index) {
  if (index < 0 || index > 10)
    return;
  // A section option was chosen: the type options follow that section's label. A label that names
  // no type leaves them as they are.
  if (index < kJbMax) {
    for (int i = 0; i < kJbMax; ++i)
      f.opt_gm3[i] = i == index;
    std::string label = f.lbl_gm3[index + 1];
    const size_t b = label.find_first_not_of(' ');
    label = b == std::string::npos ? "" : label.substr(b, label.find_last_not_of(' ') - b + 1);
    const int type = GroundTypeOf(label);
    if (type == 0)
      for (int t = 5; t <= 10; ++t)
        f.opt_gm3[t] = false;
    else if (type > 0)
      for (int t = 5; t <= 10; ++t)
        f.opt_gm3[t] = t == type + 4;
    return;
  }
  for (int t = 5; t <= 10; ++t)
    f.opt_gm3[t] = t == index;
  // The section option marked earlier decides which label takes the type. With no section marked,
  // the type option changes but no label does.
  for (int i = 0; i < kJbMax; ++i)
    if (f.opt_gm3[i])
      SetGroundTypeLabel(f, i + 1, kGroundTypeNames[index - 4]);
}

// Opens the tab of a section that gets a type but never closes one. Closing is left to
// SetGroundCount, so the labels have to be set before the count is.
void SetGroundTypeLabel(GroundForm& f, int k, std::string_view text) {
  if (k < 1 || k > kJbMax || f.lbl_gm3[k] == text)
    return;
  f.lbl_gm3[k] = std::string(text);
  if (text != kNoGroundType && k <= f.cbo_gm3)
    f.tab_enabled[k] = true;
}

void LoadGroundPage(GroundForm& f, Project& prj) {
  f.table_message_shown = false;
  for (int i = 0; i < kJbMax; ++i)
    prj.JbEdit[i] = prj.JbDat[i];
  // Type codes outside 1 to 6 are shown as not set. SetGroundCount below needs these labels to
  // decide which tabs open.
  for (int i = 0; i < kJbMax; ++i) {
    const int t = prj.JbDat[i].Type;
    SetGroundTypeLabel(f, i + 1, t >= 1 && t <= 6 ? kGroundTypeNames[t] : kNoGroundType);
  }
  SetGroundCount(f, prj.JbCnt);
  // With a count of 0 no section click runs, so type options from the previous state would stay
  // marked without this reset.
  for (auto& o : f.opt_gm3)
    o = false;
  if (f.cbo_gm3 > 0) {
    f.opt_gm3[0] = true;
    const int t = prj.JbDat[0].Type;
    if (t >= 1 && t <= 6)
      f.opt_gm3[t + 4] = true;
  }
  f.tab = 0;
}

void LoadGroundSection(GroundForm& f, GroundContext c, int section) {
  if (!ValidSection(section))
    return;
  JbRec& r = c.prj.JbEdit[section];
  // From here the click rules only set the controls. Without the flag, factors would be computed
  // from a mix of this section's values and the previous one's.
  f.JbLoading = 1;
  for (int i = 0; i < kTxtGm4Cnt; ++i)
    f.txt_gm4[i] = plat::format_number(*FieldOf(r, i), GroundInputPattern(i));
  // The record counts formulas from 1 and the list from 0. A stored number outside the list
  // selects nothing, and StoreGroundSection then keeps it.
  const int formula = r.PhiFormula - 1;
  ClickFaiFormula(
      f, c, formula >= 0 && formula < static_cast<int>(kFaiFormulaItems.size()) ? formula : -1);
  ClickNrNqSource(f, c, r.NrNqSw);
  // A stored value that names no button shows none, not the previous section's.
  f.Opt_gm4 = {};
  ClickOptGm4(f, r.FpBearingSw == 0 || r.FpBearingSw == 1 ? r.FpBearingSw : -1);
  ClickOptGm4(f, r.NqGammaSw == 0 || r.NqGammaSw == 1 ? r.NqGammaSw + 2 : -1);
  f.JbLoading = 0;
  // The order matters: N may fill a negative φ, and the factors are then computed from that φ. The
  // rules were held back until now, so this is where the loaded section gets its computed labels.
  GroundNChanged(f, c);
  GroundFaiChanged(f, c);
  GroundScpFaiChanged(f, c);
}

// Writes to the working copy JbEdit alone; JbDat changes when StoreGroundPage runs.
void StoreGroundSection(const GroundForm& f, Project& prj, int section) {
  if (!ValidSection(section))
    return;
  JbRec& r = prj.JbEdit[section];
  for (int i = 0; i < kTxtGm4Cnt; ++i)
    *FieldOf(r, i) = Num(f.txt_gm4[i]);
  // A list or a pair with nothing chosen (a stored value outside them) keeps the value.
  if (f.cbo_gm4 >= 0)
    r.PhiFormula = f.cbo_gm4 + 1;
  if (f.Opt_Jb_NrNq[0] || f.Opt_Jb_NrNq[1])
    r.NrNqSw = f.Opt_Jb_NrNq[0] ? 0 : 1;
  if (f.Opt_gm4[0] || f.Opt_gm4[1])
    r.FpBearingSw = f.Opt_gm4[0] ? 0 : 1;
  if (f.Opt_gm4[2] || f.Opt_gm4[3])
    r.NqGammaSw = f.Opt_gm4[2] ? 0 : 1;
}

void StoreGroundPage(GroundForm& f, Project& prj) {
  for (int i = 0; i < kJbMax; ++i)
    prj.JbDat[i] = prj.JbEdit[i];
  prj.JbCnt = f.cbo_gm3;
  for (int i = 0; i < kJbMax; ++i) {
    // The type labels win over the types in the working copy, since choosing a type changes the
    // label and not the record. A text that names no type keeps the record's type.
    const int t = GroundTypeOf(f.lbl_gm3[i + 1]);
    if (t >= 0)
      prj.JbDat[i].Type = t;
  }
  // Typed sections first, in their order; the positions behind them lose their type only.
  int c = 0;
  // Packs in place; c never passes i, so no record is overwritten before it has been moved. Types
  // 1, 0, 3, 0, 0 become 1, 3, 0, 0, 0 with c = 2.
  for (int i = 0; i < kJbMax; ++i)
    if (prj.JbDat[i].Type != 0) {
      if (i != c)
        prj.JbDat[c] = prj.JbDat[i];
      ++c;
    }
  for (int i = c; i < kJbMax; ++i)
    prj.JbDat[i].Type = 0;
  // The count can shrink to the number of typed sections but does not grow: a count of 1 with two
  // typed sections stays 1.
  if (prj.JbCnt > c)
    prj.JbCnt = c;
  SetGroundCount(f, c);
  // Packing may have moved sections, so the working copy and labels are read again to match the
  // new positions. This also returns the page to its first tab and sets the count to JbCnt.
  LoadGroundPage(f, prj);
}

void SetGroundInput(GroundForm& f, GroundContext c, int index, std::string_view text) {
  if (index < 0 || index >= kTxtGm4Cnt)
    return;
  f.txt_gm4[index] = std::string(text);
  // During a load just the text is taken; LoadGroundSection runs the rules itself at the end.
  if (f.JbLoading == 1)
    return;
  switch (index) {
  case kInNAvg:
    GroundNChanged(f, c);
    break;
  case kInFai:
    GroundFaiChanged(f, c);
    break;
  case kInScpFai:
    GroundScpFaiChanged(f, c);
    break;
  case kInNGamma:
  case kInNq:
  case kInScpNGamma:
  case kInScpNq:
    FactorChanged(f, c, index);
    break;
  default:
    break;
  }
}

void GroundNChanged(GroundForm& f, GroundContext c) {
  const double n = Num(f.txt_gm4[kInNAvg]);
  if (n <= 0)
    return;
  // The last two list items have no entry in the table, so φ stays 0, the label shows zero and
  // nothing is copied. For item 0 and N = 12, φ = √144 + 15 = 27, shown as 27.00.
  double fai = 0;
  if (f.cbo_gm4 >= 0 && f.cbo_gm4 < static_cast<int>(kFaiFromN.size()))
    // √a·√N: a·N overflows for N near the largest double and φ became inf, shown as 0.
    fai = std::sqrt(kFaiFromN[f.cbo_gm4][0]) * std::sqrt(n) + kFaiFromN[f.cbo_gm4][1];
  f.lbl_gm4[17] = WithZero(plat::format_number(fai, "##0.0"));
  if (Num(f.txt_gm4[kInFai]) < 0 && Num(f.lbl_gm4[17]) > 0)
    SetGroundInput(f, c, kInFai, WithZero(f.lbl_gm4[17]));
}

void GroundFaiChanged(GroundForm& f, GroundContext c) {
  if (f.JbLoading == 1)
    return;
  const double label = Num(f.lbl_gm4[17]);
  // Sets the text directly, not through SetGroundInput, which would call this method again. The
  // next statement reads the replaced value.
  if (label > 0 && Num(f.txt_gm4[kInFai]) < 0)
    f.txt_gm4[kInFai] = plat::format_number(label, "##0.000");
  const double fai = Num(f.txt_gm4[kInFai]);
  double ng = 0, nq = 0;
  OncePerLoad msg(c.msg, f.table_message_shown);
  f.fai_note.clear();
  // Anything but the table choice uses the formula, including the state with neither button on.
  // The note belongs to the formula branch, so it is cleared before the choice.
  if (f.Opt_Jb_NrNq[0]) {
    GetBearingFactorsFromTable(c.prj, fai, ng, nq, msg);
  } else {
    CalcBearingFactors(c.prj, fai, ng, nq);
    f.fai_note = BearingPhiNote(fai);
  }
  ShowFactors(f, c, kInNGamma, kInNq, ng, nq);
}

void GroundScpFaiChanged(GroundForm& f, GroundContext c) {
  if (f.JbLoading == 1)
    return;
  double ng = 0, nq = 0;
  OncePerLoad msg(c.msg, f.table_message_shown);
  // The φ of the sand piles goes to the table whatever Opt_Jb_NrNq says, so switching the source
  // does not affect these two factors.
  GetBearingFactorsFromTable(c.prj, Num(f.txt_gm4[kInScpFai]), ng, nq, msg);
  ShowFactors(f, c, kInScpNGamma, kInScpNq, ng, nq);
}

void ClickFaiFormula(GroundForm& f, GroundContext c, int index) {
  f.cbo_gm4 = index;
  f.fai_button_enabled = index == kFaiFormulaDialog;
  if (f.JbLoading == 1)
    return;
  GroundNChanged(f, c);
}

void ClickNrNqSource(GroundForm& f, GroundContext c, int index) {
  SetPair(f.Opt_Jb_NrNq.data(), index);
  // The factor inputs are open only with the table as source.
  f.nrnq_inputs_enabled = f.Opt_Jb_NrNq[0];
  GroundFaiChanged(f, c);
}

void ClickGroundArrow(GroundForm& f, GroundContext c, int k) {
  if (k < 0 || k >= static_cast<int>(kArrowInputs.size()))
    return;
  const int input = kArrowInputs[k];
  // Unlike the automatic rules, the button overwrites any input, positive or not. Going through
  // SetGroundInput means that copying φ (button 0) also renews the factors.
  SetGroundInput(f, c, input, WithZero(f.lbl_gm4[LabelOf(input)]));
}

void ClickOptGm4(GroundForm& f, int index) {
  // Changes nothing, so a caller that wants an empty pair must clear it beforehand, as
  // LoadGroundSection does.
  if (index == -1)
    return;
  if (index == 0 || index == 1)
    SetPair(&f.Opt_gm4[0], index);
  else if (index == 2 || index == 3)
    SetPair(&f.Opt_gm4[2], index - 2);
}

const char* GroundInputPattern(int index) {
  if (index == kInNAvg)
    return "##0.0";
  if (index == kInNGamma || index == kInNq || index == kInScpNGamma || index == kInScpNq)
    return "##0.00";
  return "###0.000";
}

bool LeaveGroundInput(GroundForm& f, int index) {
  if (index < 0 || index >= kTxtGm4Cnt)
    return false;
  // The text is replaced without running a change rule, so rounding the display starts no new
  // calculation.
  f.txt_gm4[index] = plat::format_number(Num(f.txt_gm4[index]), GroundInputPattern(index));
  return index == kInDs1 || index == kInDn1;
}

void TakeAdoptedFai(GroundForm& f, GroundContext c, double fai_adopt) {
  SetGroundInput(f, c, kInFai, plat::format_number(fai_adopt, "0.000"));
}

// Numbers 0 to 33 follow the txt_gm4 index, so renumbering the inputs means renumbering these
// cases. Inputs 11, 24 and 25 have no text.
std::string ShowGroundTip(int n) {
  switch (n) {
  case 0:
    return "ＤS1：砂質土地盤の基礎の根入れ深さ－１   （壁体底面からの距離）(m)";
  case 1:
    return "ＤS2：砂質土地盤の基礎の根入れ深さ－２   （海底面からの距離）(m)";
  case 2:
    return "γa：基礎捨石の水上単位体積重量(kN/m3)";
  case 3:
    return "γa’：基礎捨石の水中単位体積重量(kN/m3)";
  case 4:
    return "ＤN1：粘性土地盤の基礎の根入れ深さ－１   （基礎捨石底面からの距離）(m)";
  case 5:
    return "ＤN2：粘性土地盤の基礎の根入れ深さ－２   （海底面からの距離）(m)";
  case 6:
    return "γb：基礎捨石下の層の水上単位体積重量(kN/m3)";
  case 7:
    return "γb’：基礎捨石下の層の水中単位体積重量(kN/m3)";
  case 8:
    return "γc：土かぶり用の水上単位体積重量(kN/m3)";
  case 9:
    return "γc’：土かぶり用の水中単位体積重量(kN/m3)";
  case 10:
    return "β：形状係数  部分係数法では1.0、安全率法では0.5を入力します";
  case 12:
    return "砂質土内部摩擦角 φ(度)  →をクリックすると計算値(左側)をコピーします";
  case 13:
    return "支持力係数 Ｎr  →をクリックすると計算値(左側)をコピーします";
  case 14:
    return "支持力係数 Ｎq  →をクリックすると計算値(左側)をコピーします";
  case 15:
    return "粘着力増加係数 ｋ(kN/m3)";
  case 16:
    return "粘着力基準高の地点での土の粘着力 ｃ(kN/㎡)";
  case 17:
    return "ＳＣＰ改良地盤の置換率 αs";
  case 18:
    return "砂杭の水中単位体積重量 γs(kN/m3)";
  case 19:
    return "砂杭の内部摩擦角 φs(度)";
  case 20:
    return "砂杭の支持力係数 Ｎr  →をクリックすると計算値(左側)をコピーします";
  case 21:
    return "砂杭の支持力係数 Ｎq  →をクリックすると計算値(左側)をコピーします";
  case 22:
    return "砂杭間粘性土の粘着力増加係数 ｋ(kN/m3)";
  case 23:
    return "砂杭間粘性土の粘着力基準高の地点での土の粘着力 ｃ(kN/㎡)";
  case 26:
    return "海側のマウンド肩幅(m)";
  case 27:
    return "海側のマウンド法面の水平距離(m)";
  case 28:
    return "陸側のマウンド肩幅(m)";
  case 29:
    return "陸側のマウンド法面の水平距離(m)";
  case 30:
    return "海側の床掘り底面肩幅(m)";
  case 31:
    return "海側の床掘り法面の水平距離(m)";
  case 32:
    return "陸側の床掘り底面肩幅(m)";
  case 33:
    return "陸側の床掘り法面の水平距離(m)";
  case 34:
    return "φの算定式を選択します。土被り圧を考慮した式は、φ=25+3.2*(100N/(70+pvo'))^0.5 ";
  case 35:
    return "次式 φ=25+3.2*(100N/(70+pvo'))^0.5 を用いて、N値からφを算定します。";
  case 40:
    return "計算値の場合  Nq=(1+sinφ)/(1-sinφ)*exp(πtanφ) Nγ=(Nq-1)*tan(1.4φ)  "
           "支持力式のNq項はγ2D（Nq-1）";
  default:
    return "";
  }
}

void LayoutGroundSection(GroundForm& f, const Project& prj, int t, double base) {
  if (t < 0 || t > kJbMax)
    return;
  f.fra_tb2_0_visible = t == 0;
  f.fra_tb2_1_visible = t != 0;
  for (int g = 0; g < kFraGm4Cnt; ++g)
    f.fra_gm4_visible[g] = g != 9;
  f.ds2_visible = true;
  // On tab 0 the label is the count caption, which names no type, so the switch below leaves
  // picture and groups alone.
  const int type = GroundTypeOf(f.lbl_gm3[t]);
  auto show_only = [&](std::initializer_list<int> groups) {
    for (int g = 0; g < kFraGm4Cnt; ++g)
      f.fra_gm4_visible[g] = false;
    for (int g : groups)
      f.fra_gm4_visible[g] = true;
  };
  const bool fishing_port = prj.Kijun == 2;
  switch (type) {
  case 0:
    f.fra_tb2_1_visible = false;
    break;
  case 1:
    show_only({0, 3, 5});
    f.picture = 1;
    if (fishing_port) {
      for (int g : {6, 7, 8})
        f.fra_gm4_visible[g] = true;
      // Tops persist between calls, so they are set back here in case a clay section moved the
      // groups down.
      f.fra_gm4_top[6] = f.fra_gm4_top[7] = 3360;
      f.picture = 8;
    }
    break;
  case 2:
    show_only({0, 1, 3, 4, 5});
    f.picture = 2;
    break;
  case 3:
    show_only({1, 4, 5});
    f.picture = 3;
    if (fishing_port) {
      // Below the clay group.
      f.fra_gm4_visible[6] = f.fra_gm4_visible[7] = true;
      // Group 1 ends at 3360 + 1485 = 4845, so 4920 clears it. Group 8, designed at that height,
      // is hidden for this type.
      f.fra_gm4_top[6] = f.fra_gm4_top[7] = 4920;
      f.picture = 9;
    }
    break;
  case 4:
    show_only({0, 2, 3, 4, 5});
    f.picture = 4;
    break;
  case 5:
    show_only({2, 3});
    f.picture = 5;
    break;
  case 6:
    show_only({3, 10});
    f.ds2_visible = false;
    f.picture = 10;
    break;
  default:
    break;
  }
  // D3 wherever the bearing check reads it (sand over clay and clay, under every standard), so a
  // value the check takes is never out of the user's sight.
  if (eng::forced_overburden_read(type))
    f.fra_gm4_visible[9] = true;
  ShowGroundLevels(f, t, base);
}

void ShowGroundLevels(GroundForm& f, int t, double base) {
  if (t < 0 || t > kJbMax)
    return;
  auto lv = [](double v) { return plat::format_number(v, "0.000"); };
  const double ds1 = Num(f.txt_gm4[kInDs1]);
  const double dn1 = Num(f.txt_gm4[kInDn1]);
  f.levels[0].name = "壁体底面";
  f.levels[0].level = lv(base);
  // The cases below only hide or move rows, so everything a previous type hid has to be shown
  // again first.
  for (int r : {1, 2}) {
    f.levels[r].labels_visible = true;
    f.levels[r].box_visible = true;
    f.levels[r].label_top = kLevelLabelTop[r];
  }
  auto row = [&](int r, const char* name, double level) {
    f.levels[r].name = name;
    f.levels[r].level = lv(level);
  };
  auto hide_row2 = [&] {
    f.levels[2].labels_visible = false;
    f.levels[2].box_visible = false;
  };
  switch (GroundTypeOf(f.lbl_gm3[t])) {
  case 1:
    row(1, "砂質土面", base - ds1);
    hide_row2();
    break;
  case 2:
    // Depths count downwards from the wall base: with base -10, DS1 = 2 and DN1 = 3, the rows read
    // -12.000 and -15.000.
    row(1, "砂質土面", base - ds1);
    row(2, "粘性土面", base - ds1 - dn1);
    break;
  case 3:
    // One row higher than usual: the clay face stands right below the wall base.
    f.levels[1].labels_visible = false;
    row(2, "粘性土面", base - dn1);
    // Row 2's labels move up to height 600 beside row 1's box, which stays visible while row 2's
    // own box is hidden.
    f.levels[2].label_top = kLevelLabelTop[1];
    f.levels[2].box_visible = false;
    break;
  case 4:
    row(1, "砂質土面", base - ds1);
    row(2, "SCP地盤面", base - ds1 - dn1);
    break;
  case 5:
    row(1, "SCP地盤面", base - ds1);
    hide_row2();
    break;
  case 6:
    row(1, "岩盤面", base - ds1);
    hide_row2();
    break;
  default:
    break;
  }
}

double GroundWallBase(const Project& prj) {
  return SectionDataExtent(prj).Ymin;
}

} // namespace qlv
