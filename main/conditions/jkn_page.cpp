#include "main/conditions/jkn_page.h"

#include <cmath>

#include "main/conditions/jskajyu_grid.h"
#include "main/project/text_fields.h"
#include "platform/input_numbers.h"
#include "rules/load_cases.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/loads.h"

namespace qlv {
namespace {

// txt_gm1 boxes of the load-case table.
constexpr int kTxtCaseTide = 11;
constexpr int kTxtCaseRwl = 14;
constexpr int kTxtTideName = 17;

std::string Fix3(double v) {
  return plat::format_number(v, "0.000");
}

double Num(const JknForm& f, int i) {
  return plat::leading_number(f.txt_gm1[i]);
}

const std::array<int, 3>* GroupOf(int index) {
  if (index < 0)
    return nullptr;
  for (const auto& g : kOptGm1Groups)
    for (int b : g)
      if (b == index)
        return &g;
  return nullptr;
}

// A group loaded from a value outside its buttons shows none of them.
void ClearOptGm1Group(JknForm& f, int member) {
  if (const auto* g = GroupOf(member))
    for (int b : *g)
      if (b >= 0)
        f.opt_gm1[b] = false;
}

// Button offset + value when the value names one of the group's buttons, else none.
void LoadOffsetGroup(JknForm& f, int offset, int count, int value) {
  if (value >= 0 && value < count)
    SetOptGm1(f, offset + value);
  else
    ClearOptGm1Group(f, offset);
}

template <size_t N> void SetPair(JknForm& f, std::array<bool, N>& opts, const char* name, int i) {
  SetOption(f, opts, name, 0, static_cast<int>(N) - 1, i);
}

// The first button of opts[first..last] that is on, as its offset from first; else fallback.
template <size_t N>
int ChosenOf(const std::array<bool, N>& opts, int first, int last, int fallback) {
  for (int i = first; i <= last; ++i)
    if (opts[i])
      return i - first;
  return fallback;
}

// The button on among opts[first..last] as `base` + its offset; with none on (a value outside
// the group as the file held it, which the check before a run names) the value stays as it was.
template <size_t N>
void StoreChosen(const std::array<bool, N>& opts, int first, int last, int base, int& value) {
  value = base + ChosenOf(opts, first, last, value - base);
}

using plat::CheckOf;
using plat::StoreCheck;

// Decimals of the anchor boxes: the safety factors show one.
const char* AnkaPattern(int i) {
  return i == 6 || i == 7 || i >= 13 ? "0.0" : "0.000";
}

std::string TrimHalfWidthBlanks(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos)
    return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// A pair of opt_gm2 from a 0/1 value; any other value shows neither button.
void LoadGm2Pair(JknForm& f, const Project& prj, int first, int value) {
  if (value == 0 || value == 1)
    SetOptGm2(f, prj, first + value);
  else
    f.opt_gm2[first] = f.opt_gm2[first + 1] = false;
}

// Load rows of the pull-out check: a row with a height and a unit weight is packed from index
// 0 on, the others are dropped.
void StoreSnakaRows(const JknForm& f, Project& prj) {
  auto v = [&](int i) { return plat::leading_number(f.Txt_seru[i]); };
  // Its buttons stand 検討する (1), 検討しない (0).
  prj.SnakaSw = 1 - ChosenOf(f.Opt_Seru, 0, 1, 1 - prj.SnakaSw);
  prj.SnakaK = v(0);
  prj.SnakaF = v(1);
  prj.SnakaQ = v(14);
  prj.SnakaTop.fill(0);
  prj.SnakaBot.fill(0);
  prj.SnakaGamma.fill(0);
  prj.SnakaGammaW.fill(0);
  int n = 0;
  for (int r = 0; r < kSnakaLayMax; ++r) {
    double top = v(4 * r + 2), bot = v(4 * r + 3), g = v(4 * r + 4), gw = v(4 * r + 5);
    if (!eng::load_row_has_height(top, bot) || (g < 0.0001 && gw < 0.0001))
      continue;
    prj.SnakaTop[n] = top;
    prj.SnakaBot[n] = bot;
    prj.SnakaGamma[n] = g;
    prj.SnakaGammaW[n] = gw;
    ++n;
  }
  prj.SnakaLayCnt = n;
}

void StoreAnka(const JknForm& f, Project& prj) {
  auto v = [&](int i) { return plat::leading_number(f.Txt_Anka[i]); };
  prj.AnkaOn = 1 - ChosenOf(f.Opt_Anka, 0, 1, 1 - prj.AnkaOn);
  // An inclination of (almost) nought is stored as one degree.
  prj.AnkaAlpha = std::abs(v(0)) < 0.0001 ? 1.0 : v(0);
  prj.AnkaX = v(1);
  prj.AnkaY = v(2);
  prj.AnkaPitch = v(3);
  prj.AnkaTauA = v(4);
  prj.AnkaTau = v(5);
  prj.AnkaFs[0] = v(6);
  prj.AnkaFs[1] = v(7);
  prj.AnkaFs[2] = prj.AnkaFs[0]; // the receding-wave state has no box of its own
  prj.AnkaRound = v(8);
  prj.AnkaLmin = v(9);
  for (int k = 0; k < 3; ++k) {
    prj.AnkaT[k] = v(10 + k);
    prj.AnkaTasFs[k] = v(13 + k);
  }
}

} // namespace

void SetOptGm1(JknForm& f, int index) {
  if (index < 0 || index >= kOptGm1Cnt)
    return;
  bool was = f.opt_gm1[index];
  ClearOptGm1Group(f, index);
  f.opt_gm1[index] = true;
  if (!was && f.Click)
    f.Click("opt_gm1", index);
}

void SetOptGm2(JknForm& f, const Project& prj, int index) {
  if (index >= 0 && index < 8) {
    SetOption(f, f.opt_gm2, "opt_gm2", index & ~1, index | 1, index);
    return;
  }
  if (index != 8 && index != 9)
    return;
  int from = f.opt_gm2[8] ? 0 : 1;
  bool was = f.opt_gm2[index];
  f.opt_gm2[8] = index == 8;
  f.opt_gm2[9] = index == 9;
  if (was)
    return;
  SwitchJskajyuLayout(f.Dflg_gm2, prj, from, index - 8);
  if (f.Click)
    f.Click("opt_gm2", index);
}

void SetChkKntPtn(JknForm& f, int i, int state) {
  if (i < 0 || i >= kCaseCnt)
    return;
  state = CheckOf(state);
  if (f.Chk_KntPtn[i] == state)
    return;
  f.Chk_KntPtn[i] = state;
  if (f.Click)
    f.Click("Chk_KntPtn", i);
}

void LoadJknPage(JknForm& f, const Project& prj) {
  auto& t = f.txt_gm1;
  // 1. Job, standard, seismic coefficients, water, crown, earth-pressure source, sweep, naming.
  t[0] = prj.GyomuNm;
  if (prj.Kijun == 1 || prj.Kijun == 2 || prj.Kijun == 3)
    SetOptGm1(f, prj.Kijun - 1);
  else
    ClearOptGm1Group(f, 0);
  if (prj.DosuiSw == 1)
    SetOptGm1(f, 7);
  else if (prj.DosuiSw == 2)
    SetOptGm1(f, 8);
  else
    ClearOptGm1Group(f, 7);
  t[4] = Fix3(prj.JknKh[0]);
  t[5] = Fix3(prj.JknKh[1]);
  t[7] = Fix3(prj.JknKh[2]);
  LoadOffsetGroup(f, 11, 3, prj.MikakeKhSw - 1);
  t[6] = Fix3(prj.GammaW);
  LoadOffsetGroup(f, 3, 2, prj.DosuiGroundSw);
  t[8] = Fix3(prj.DosuiGroundLv);
  t[9] = Fix3(prj.JknTopLv);
  LoadOffsetGroup(f, 17, 2, prj.JknTopSw);
  LoadOffsetGroup(f, 14, 3, prj.DoatsuInput);
  LoadOffsetGroup(f, 19, 2, prj.TideTrialSw);
  t[10] = Fix3(prj.TideTrialPitch);
  SetPair(f, f.Opt_KntSw, "Opt_KntSw", prj.KntNameSw);
  // 2. Ground-surface shape, failure angle in the embankment.
  LoadGm2Pair(f, prj, 0, prj.MoritsuchiSw);
  LoadGm2Pair(f, prj, 6, prj.MoritsuchiAngleSw);
  // 3. Safety factors, the normal state and then the seismic state.
  for (int st = 0; st < 2; ++st) {
    const double* row[] = {&prj.SfSlide[st],   &prj.SfTurn[st],  &prj.SfSand[st],  &prj.SfClay[st],
                           &prj.SfScpSand[st], &prj.SfToeQa[st], &prj.SfHensin[st]};
    for (int k = 0; k < 7; ++k)
      f.txt_gm2[7 * st + k] = Fix3(*row[k]);
    f.txt_gm2[14 + st] = Fix3(prj.SfScpClay[st]);
  }
  // 4. Surcharge on the wall as a vertical force.
  LoadGm2Pair(f, prj, 2, prj.JskajyuBearingSw);
  LoadGm2Pair(f, prj, 4, prj.JskajyuStabSw);
  // 5. Earth-pressure options, reaction options, the receding-wave R.W.L. rule, negative uplift,
  // residual water pressure lower end.
  SetOption(f, f.opt_a, "opt_a", 0, 1, prj.DoatsuKeiSw);
  SetOption(f, f.opt_a, "opt_a", 2, 3, 2 + prj.RwlSeisCont);
  SetOption(f, f.opt_a, "opt_a", 4, 5, 4 + prj.DoatsuNegZero);
  SetOption(f, f.opt_a, "opt_a", 6, 8, 6 + prj.SurWRule);
  SetOption(f, f.opt_b, "opt_b", 4, 5, 4 + prj.ENegRev);
  SetOption(f, f.opt_b, "opt_b", 0, 1, prj.ENegAngleSw);
  SetOption(f, f.opt_b, "opt_b", 2, 3, 2 + prj.BackAngleSw);
  SetOption(f, f.opt_b, "opt_b", 6, 7, 6 + prj.Jb2ReactionSw);
  SetPair(f, f.opt_c, "opt_c", prj.HikiRwlRule);
  f.txt_c0 = plat::format_number(prj.HikiRwlDigits, "0");
  SetPair(f, f.opt_Fuyo, "opt_Fuyo", prj.PuRule);
  SetPair(f, f.opt_e, "opt_e", prj.ZansuiLowSw);
  // 6. The surcharge layout, then its table.
  SetOptGm2(f, prj, 8 + (prj.JskajyuCaseSw == 1 ? 1 : 0));
  LoadJskajyuGrid(f.Dflg_gm2, prj, prj.JskajyuCaseSw);
  // 7. Partial factors, rounding, base width.
  SetPair(f, f.Opt_AGm, "Opt_AGm", prj.PsfMethod);
  SetPair(f, f.Opt_Marume, "Opt_Marume", prj.MarumeRuleSw);
  LoadOffsetGroup(f, 21, 2, prj.BaseWidthSw);
  t[18] = Fix3(prj.BaseWidth);
  // 8. The load-case table.
  for (int i = 0; i < kCaseCnt; ++i)
    SetChkKntPtn(f, i, prj.CaseSw[i]);
  for (int r = 0; r < kTideCnt; ++r) {
    t[kTxtCaseTide + r] = Fix3(prj.CaseTide[r]);
    t[kTxtCaseRwl + r] = Fix3(prj.CaseRwl[r]);
  }
  t[kTxtTideName] = prj.CaseTideNm[2];
  // 9. Cellular pull-out: coefficients, the three load rows, surcharge, then the switch.
  f.Txt_seru[0] = plat::format_number(prj.SnakaK, "0.00");
  f.Txt_seru[1] = plat::format_number(prj.SnakaF, "0.00");
  for (int r = 0; r < kSnakaLayMax; ++r) {
    f.Txt_seru[4 * r + 2] = Fix3(prj.SnakaTop[r]);
    f.Txt_seru[4 * r + 3] = Fix3(prj.SnakaBot[r]);
    f.Txt_seru[4 * r + 4] = Fix3(prj.SnakaGamma[r]);
    f.Txt_seru[4 * r + 5] = Fix3(prj.SnakaGammaW[r]);
  }
  f.Txt_seru[14] = Fix3(prj.SnakaQ);
  SetPair(f, f.Opt_Seru, "Opt_Seru", 1 - prj.SnakaSw);
  // 10. Wave-pressure lower end, safety-factor reports.
  LoadOffsetGroup(f, 23, 2, prj.HaatsuLowSw);
  t[19] = Fix3(prj.HaatsuLowLv);
  if (f.Chk_AGm != CheckOf(prj.SfAlso)) {
    f.Chk_AGm = CheckOf(prj.SfAlso);
    if (f.Click)
      f.Click("Chk_AGm", 0);
  }
  // 11. Anchors, then the block division.
  SetPair(f, f.Opt_Anka, "Opt_Anka", 1 - prj.AnkaOn);
  const double anka[kTxtAnkaCnt] = {
      prj.AnkaAlpha, prj.AnkaX,        prj.AnkaY,        prj.AnkaPitch,
      prj.AnkaTauA,  prj.AnkaTau,      prj.AnkaFs[0],    prj.AnkaFs[1],
      prj.AnkaRound, prj.AnkaLmin,     prj.AnkaT[0],     prj.AnkaT[1],
      prj.AnkaT[2],  prj.AnkaTasFs[0], prj.AnkaTasFs[1], prj.AnkaTasFs[2]};
  for (int i = 0; i < kTxtAnkaCnt; ++i)
    f.Txt_Anka[i] = plat::format_number(anka[i], AnkaPattern(i));
  SetPair(f, f.Opt_BlkDv, "Opt_BlkDv", prj.BlkDivDir);
  // 12. Reduction factor, digits of the seismic coefficient, overturning method, liquefaction.
  f.Txt_a = plat::format_number(prj.DoatsuRed, "0.0000");
  LoadOffsetGroup(f, 25, 2, prj.JknKhDigits - 2);
  LoadOffsetGroup(f, 27, 2, prj.TentoDSw);
  LoadOffsetGroup(f, 29, 2, prj.DosuiRwlSw);
  t[20] = Fix3(prj.DosuiRwlGamma);
}

void StoreJknPage(const JknForm& f, Project& prj) {
  const auto& o = f.opt_gm1;
  // A name that no longer fits its field keeps the stored one rather than being cut.
  SetText(prj.GyomuNm, TrimHalfWidthBlanks(f.txt_gm1[0]), kGyomuNmBytes);
  StoreChosen(o, 0, 2, 1, prj.Kijun);
  StoreChosen(o, 7, 8, 1, prj.DosuiSw);
  prj.JknKh[0] = Num(f, 4);
  prj.JknKh[1] = Num(f, 5);
  prj.JknKh[2] = Num(f, 7);
  StoreChosen(o, 11, 13, 1, prj.MikakeKhSw);
  prj.GammaW = Num(f, 6);
  StoreChosen(o, 3, 4, 0, prj.DosuiGroundSw);
  prj.DosuiGroundLv = Num(f, 8);
  prj.JknTopLv = Num(f, 9);
  StoreChosen(o, 17, 18, 0, prj.JknTopSw);
  StoreChosen(o, 14, 16, 0, prj.DoatsuInput);
  StoreChosen(o, 19, 20, 0, prj.TideTrialSw);
  prj.TideTrialPitch = Num(f, 10);
  StoreChosen(f.Opt_KntSw, 0, 1, 0, prj.KntNameSw);
  const auto& g2 = f.opt_gm2;
  StoreChosen(g2, 0, 1, 0, prj.MoritsuchiSw);
  StoreChosen(g2, 6, 7, 0, prj.MoritsuchiAngleSw);
  for (int st = 0; st < 2; ++st) {
    double* row[] = {&prj.SfSlide[st],   &prj.SfTurn[st],  &prj.SfSand[st],  &prj.SfClay[st],
                     &prj.SfScpSand[st], &prj.SfToeQa[st], &prj.SfHensin[st]};
    for (int k = 0; k < 7; ++k)
      *row[k] = plat::leading_number(f.txt_gm2[7 * st + k]);
    prj.SfScpClay[st] = plat::leading_number(f.txt_gm2[14 + st]);
  }
  StoreChosen(g2, 2, 3, 0, prj.JskajyuBearingSw);
  StoreChosen(g2, 4, 5, 0, prj.JskajyuStabSw);
  StoreChosen(f.opt_a, 0, 1, 0, prj.DoatsuKeiSw);
  StoreChosen(f.opt_a, 2, 3, 0, prj.RwlSeisCont);
  StoreChosen(f.opt_a, 4, 5, 0, prj.DoatsuNegZero);
  StoreChosen(f.opt_a, 6, 8, 0, prj.SurWRule);
  StoreChosen(f.opt_b, 4, 5, 0, prj.ENegRev);
  StoreChosen(f.opt_b, 0, 1, 0, prj.ENegAngleSw);
  StoreChosen(f.opt_b, 2, 3, 0, prj.BackAngleSw);
  StoreChosen(f.opt_b, 6, 7, 0, prj.Jb2ReactionSw);
  prj.HikiRwlRule = ChosenOf(f.opt_c, 0, 3, 4);
  prj.HikiRwlDigits = plat::leading_int16(f.txt_c0);
  StoreChosen(f.opt_Fuyo, 0, 2, 0, prj.PuRule);
  StoreChosen(f.opt_e, 0, 1, 0, prj.ZansuiLowSw);
  prj.JskajyuCaseSw = f.opt_gm2[8] ? 0 : 1;
  StoreJskajyuGrid(f.Dflg_gm2, prj, prj.JskajyuCaseSw);
  StoreChosen(f.Opt_AGm, 0, 1, 0, prj.PsfMethod);
  StoreChosen(f.Opt_Marume, 0, 1, 0, prj.MarumeRuleSw);
  StoreChosen(o, 21, 22, 0, prj.BaseWidthSw);
  prj.BaseWidth = Num(f, 18);
  for (int i = 0; i < kCaseCnt; ++i)
    StoreCheck(f.Chk_KntPtn[i], prj.CaseSw[i]);
  for (int r = 0; r < kTideCnt; ++r) {
    prj.CaseTide[r] = Num(f, kTxtCaseTide + r);
    prj.CaseRwl[r] = Num(f, kTxtCaseRwl + r);
  }
  SetText(prj.CaseTideNm[2], f.txt_gm1[kTxtTideName], kTideNmBytes);
  StoreSnakaRows(f, prj);
  StoreChosen(o, 23, 24, 0, prj.HaatsuLowSw);
  prj.HaatsuLowLv = Num(f, 19);
  StoreCheck(f.Chk_AGm, prj.SfAlso);
  StoreAnka(f, prj);
  StoreChosen(f.Opt_BlkDv, 0, 1, 0, prj.BlkDivDir);
  prj.DoatsuRed = plat::leading_number(f.Txt_a);
  StoreChosen(o, 25, 26, 2, prj.JknKhDigits);
  StoreChosen(o, 27, 28, 0, prj.TentoDSw);
  StoreChosen(o, 29, 30, 0, prj.DosuiRwlSw);
  prj.DosuiRwlGamma = Num(f, 20);

  // Derived after their sources: the receding-wave and seismic columns, the legacy tides.
  prj.JknHikiOn = eng::state_on(prj.CaseSw.data(), 2) ? 1 : 2;
  prj.JknSeismicOn = eng::state_on(prj.CaseSw.data(), 1) ? 1 : 2;
  prj.JknTideOld[0] = prj.CaseTide[1];
  prj.JknTideOld[1] = prj.CaseTide[0];
  prj.JknTideOld[2] = prj.CaseRwl[0];
}

int JknTextLimit(int index) {
  if (index == 0)
    return 58;
  if (index == kTxtTideName)
    return 12;
  return 7;
}

} // namespace qlv
