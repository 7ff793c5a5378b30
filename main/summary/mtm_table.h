// The summary of results: one record per load case and ground section with every check of the
// last calculation side by side without (column 0) and with (column 1) the surcharge on the wall,
// and the dialog-wide values that go with the table.
#pragma once

#include <string>
#include <vector>

#include "main/project/project.h"
#include "rules/bearing_cancel.h"

namespace qlv {

inline constexpr int kMtmCaseSlots = 10; // cases 0 to 8 are used
inline constexpr int kMtmSecSlots = 6;   // sections A to E are 0 to 4
inline constexpr int kMtmCaseCnt = 9;
inline constexpr int kMtmKntMax = kKntMax;
inline constexpr int kMtmShijiMax = 3; // wall base, upper and lower bearing layer
inline constexpr int kMtmSbrRows = 3;  // straight slip, two circular slips

// The names of the eccentric-load and slip values and of their required values, in the window,
// the report and the CSV: safety factors in the safety-factor method, resistance/action ratios in
// the partial-factor method (`MtmPf`), whose words a safety factor's must not borrow.
struct MtmFactorNames {
  const char* value;     // the eccentric inclined load's
  const char* min_value; // the slip's, the least of its surfaces
  const char* required;
};
inline MtmFactorNames MtmFactorNamesOf(int psf_method) {
  if (psf_method != 0)
    return {"耐力作用比", "最小耐力作用比", "所要値"};
  return {"F", "Fmin", "Fa"};
}

struct MtmRec {
  Arr<int, 2> CaseNo{-1, -1};
  Arr<double, kMtmKntMax> KntX{}, KntY{};
  // Shown values: partial-factor items under the partial-factor method, else safety factors.
  Arr2<double, kMtmKntMax, 2> KatsudoF{}, KatsudoFa{}, TentoF{}, TentoFa{};
  Arr2<int, kMtmKntMax, 2> StabOn{};
  Arr2<double, kMtmKntMax, 2> SfKatsudoF{}, SfKatsudoFa{}, SfTentoF{}, SfTentoFa{};
  Arr2<double, kMtmKntMax, 2> PfKatsudoF{}, PfKatsudoFa{}, PfTentoF{}, PfTentoFa{};
  // Why the engine did not make the shown sliding or overturning check (its words); empty where
  // it did. Such a check has no value, sign or required value to show, only this.
  Arr2<std::string, kMtmKntMax, 2> KatsudoSkip{}, TentoSkip{};
  Arr2<int, kMtmKntMax, 2> NukeOn{};
  Arr2<double, kMtmKntMax, 2> NukeF{}, NukeFa{};
  Arr2<std::string, kMtmKntMax, 2> NukeSkip{}; // as KatsudoSkip, of the fill pull-out
  int ShijiCnt = 0;
  Arr<double, kMtmShijiMax> ShijiLv{};
  Arr2<double, kMtmShijiMax, 2> ShijiP1{}, ShijiP2{}, ShijiQa{}, ShijiB{};
  Arr<std::string, kMtmShijiMax> ShijiNm{}, ShijiLvTxt{};
  Arr<int, 2> HskOn{};
  Arr<double, 2> HskF{}, HskFa{};
  // Per column: why the engine made no eccentric-load check (its bearing check was cancelled,
  // rules/bearing_cancel.h); empty where it did. Such a column has no F to show, only this.
  Arr<std::string, 2> HskSkip{};
  std::string HskNm;
  Arr2<double, kMtmSbrRows, 2> SbrF{}, SbrFa{};
  // Per slip row and column: why the straight-line slip left the row out (its own words, of a
  // case whose bearing check the engine cancelled and that "VNQSBL.DAT" has no line for); empty
  // where it did not. Such a column has no Fmin to show, only this.
  Arr2<std::string, kMtmSbrRows, 2> SbrSkip{};
  Arr<std::string, kMtmSbrRows> SbrNm{};
  Arr<int, 2> ShijiOn{};
  // Per column: why the engine made no bearing check (rules/bearing_cancel.h), made where it did;
  // the bearing entries of a cancelled column hold no values, and the window, the report and the
  // CSV show the reason's head and cause in their place.
  Arr<eng::BearingCancel, 2> ShijiCancel{};
  int QgSw = 0; // bearing layers verified with the single ground pressure qG
};

// The eccentric-load row has something to show in column col: an F, or why there is none.
inline bool HskShown(const MtmRec& r, int col) {
  return r.HskOn[col] > 0 || !r.HskSkip[col].empty();
}

// Slip row u has something to show in column col: Fmin and Fa both above 0.0001, or why the slip
// left it out.
inline bool SlipShown(const MtmRec& r, int u, int col) {
  return (r.SbrF[u][col] > 0.0001 && r.SbrFa[u][col] > 0.0001) || !r.SbrSkip[u][col].empty();
}

// Slip row u in the report and the CSV: 1 when column 0 shows something, plus 2 when the record
// has column 1 and it does (0 to 3).
inline int SlipCount(const MtmRec& r, int u) {
  return (SlipShown(r, u, 0) ? 1 : 0) + (r.CaseNo[1] != -1 && SlipShown(r, u, 1) ? 2 : 0);
}

// The table and the dialog-wide values; one lives as long as the summary dialog.
struct MtmData {
  std::vector<MtmRec> MtmTbl = std::vector<MtmRec>(kMtmCaseSlots * kMtmSecSlots);
  MtmRec& Rec(int c, int s) { return MtmTbl.at(c + kMtmCaseSlots * s); }
  const MtmRec& Rec(int c, int s) const { return MtmTbl.at(c + kMtmCaseSlots * s); }

  int MtmKntCnt = 0;
  int MtmJbCnt = 0;
  int MtmSecCnt = 1;
  int MtmCurCase = 0; // the case block being read
  int MtmKijun = 0;   // 0 port, 1 fishing port, 2 road and river
  Arr<int, 2> MtmSurSw{};
  int MtmPf = 0;
  int MtmTentoD = 0;
  std::string MtmTitle;
  Arr<int, 3> MtmRunDate{}, MtmRunTime{};
  int MtmNameSw = 0;
  std::string MtmPrefix = "Sec.";
  int MtmCaseCnt = kMtmCaseCnt;
  int MtmCaseTab = 0, MtmSecTab = 0;
  int MtmLoadOk = -1;
  int MtmSblRead = 0;
  int MtmDecimals = 3;
};

} // namespace qlv
