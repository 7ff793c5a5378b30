#include "main/conditions/jkn_page.h"

#include "main/conditions/jskajyu_grid.h"
#include "main/project/text_fields.h"
#include "platform/input_numbers.h"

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
  if (i < 0 || i >= static_cast<int>(N)) {
    opts.fill(false);
    return;
  }
  bool was = opts[i];
  opts.fill(false);
  opts[i] = true;
  if (!was && f.Click)
    f.Click(name, i);
}

std::string TrimHalfWidthBlanks(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos)
    return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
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
  state = state != 0 ? 1 : 0;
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
  // 2.-5. The controls of the other tabs come here as they are built.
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
  // 10. Wave-pressure lower end, safety-factor reports.
  LoadOffsetGroup(f, 23, 2, prj.HaatsuLowSw);
  t[19] = Fix3(prj.HaatsuLowLv);
  if (f.Chk_AGm != (prj.SfAlso != 0 ? 1 : 0)) {
    f.Chk_AGm = prj.SfAlso != 0 ? 1 : 0;
    if (f.Click)
      f.Click("Chk_AGm", 0);
  }
  // 12. Digits of the seismic coefficient, overturning method.
  SetOptGm1(f, prj.JknKhDigits == 2 ? 25 : 26);
  SetOptGm1(f, prj.TentoDSw != 0 ? 28 : 27);
}

void StoreJknPage(const JknForm& f, Project& prj) {
  const auto& o = f.opt_gm1;
  // A name that no longer fits its field keeps the stored one rather than being cut.
  SetText(prj.GyomuNm, TrimHalfWidthBlanks(f.txt_gm1[0]), kGyomuNmBytes);
  prj.Kijun = o[0] ? 1 : o[1] ? 2 : 3;
  prj.DosuiSw = o[7] ? 1 : 2;
  prj.JknKh[0] = Num(f, 4);
  prj.JknKh[1] = Num(f, 5);
  prj.JknKh[2] = Num(f, 7);
  prj.MikakeKhSw = o[11] ? 1 : o[12] ? 2 : 3;
  prj.GammaW = Num(f, 6);
  prj.DosuiGroundSw = o[3] ? 0 : 1;
  prj.DosuiGroundLv = Num(f, 8);
  prj.JknTopLv = Num(f, 9);
  prj.JknTopSw = o[17] ? 0 : 1;
  prj.DoatsuInput = o[14] ? 0 : o[15] ? 1 : 2;
  prj.TideTrialSw = o[19] ? 0 : 1;
  prj.TideTrialPitch = Num(f, 10);
  prj.KntNameSw = f.Opt_KntSw[0] ? 0 : 1;
  prj.JskajyuCaseSw = f.opt_gm2[8] ? 0 : 1;
  StoreJskajyuGrid(f.Dflg_gm2, prj, prj.JskajyuCaseSw);
  prj.PsfMethod = f.Opt_AGm[0] ? 0 : 1;
  prj.MarumeRuleSw = f.Opt_Marume[0] ? 0 : 1;
  prj.BaseWidthSw = o[21] ? 0 : 1;
  prj.BaseWidth = Num(f, 18);
  for (int i = 0; i < kCaseCnt; ++i)
    prj.CaseSw[i] = f.Chk_KntPtn[i];
  for (int r = 0; r < kTideCnt; ++r) {
    prj.CaseTide[r] = Num(f, kTxtCaseTide + r);
    prj.CaseRwl[r] = Num(f, kTxtCaseRwl + r);
  }
  SetText(prj.CaseTideNm[2], f.txt_gm1[kTxtTideName], kTideNmBytes);
  prj.HaatsuLowSw = o[23] ? 0 : 1;
  prj.HaatsuLowLv = Num(f, 19);
  prj.SfAlso = f.Chk_AGm;
  prj.JknKhDigits = o[25] ? 2 : 3;
  prj.TentoDSw = o[27] ? 0 : 1;

  // Derived after their sources: the receding-wave and seismic columns, the legacy tides.
  auto any = [&](int s) {
    return prj.CaseSw[s] == 1 || prj.CaseSw[s + 3] == 1 || prj.CaseSw[s + 6] == 1;
  };
  prj.JknHikiOn = any(2) ? 1 : 2;
  prj.JknSeismicOn = any(1) ? 1 : 2;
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
