// The summary window without its widgets: every label text, sign, visibility and position the
// window shows for the record of MtmCaseTab and MtmSecTab, the slip entry rule and the store of
// the boxes back into the table.
#pragma once

#include <string>
#include <string_view>

#include "main/summary/mtm_table.h"

namespace qlv {

inline constexpr int kMtmRowSlots = 4;
inline constexpr int kMtmUnitLabels = 26;  // LblL / LblR
inline constexpr int kMtmValueLabels = 11; // LblLSL / LblRSL
inline constexpr int kMtmCaptionBoxes = 10;

// The texts of one column (L without, R with the surcharge) of the stability rows.
struct MtmStabColumn {
  Arr<std::string, kMtmRowSlots> KL, KSign, KR; // sliding
  Arr<std::string, kMtmRowSlots> TL, TSign, TR; // overturning
};

// The bearing, eccentric and slip labels of one column.
struct MtmShijiColumn {
  Arr<std::string, kMtmUnitLabels> Lbl; // LblL / LblR captions
  Arr<bool, kMtmUnitLabels> LblVisible{};
  Arr<std::string, kMtmValueLabels> SL; // LblLSL / LblRSL: P1 0..2, eccentric 3, P2 4..6, b 7..9
  Arr<bool, kMtmValueLabels> SLVisible{};
  Arr<int, kMtmValueLabels> SLTop{};                     // twips inside the frame
  Arr<std::string, 4> SSign, SR;                         // sign and qa (3: eccentric)
  bool QaVisible = true;                                 // the qa group of bearing row 0
  Arr<std::string, kMtmSbrRows> SlipF, SlipFa, SlipSign; // TxtLLL/TxtLLR/LblLLSign, ...R...
  // A slip row the slip left out: "省略" in its Fmin box, its boxes shut, nothing to store.
  Arr<bool, kMtmSbrRows> SlipLeftOut{};
  // Per bearing row, on its two lines in place of its values: why no check was made; empty when
  // it was.
  Arr<std::string, kMtmShijiMax> NoCheck, NoCheckWhy;
};

struct MtmForm {
  Arr<std::string, kMtmRowSlots> LblKK, LblKT;
  Arr<MtmStabColumn, 2> Stab;
  Arr<MtmShijiColumn, 2> Col;
  Arr<std::string, kMtmCaptionBoxes> TxtC;
  Arr<bool, kMtmCaptionBoxes> TxtCVisible{};
  bool RightSlipVisible = true;
  bool VsbVisible = true;
  int VsbMax = 12;
  int VsbValue = 0;
  // Below the frame: the reasons of the checks the record shows as not made; empty without one.
  std::string SkipNote;
  Arr<bool, kMtmCaseCnt> CaseTabEnabled{};
  Arr<bool, 5> SecTabEnabled{};
};

// ">" when a > b, "=" when equal, "<" otherwise; "+" for v >= 0.
std::string SummarySign(double a, double b);
std::string SummaryPlus(double v);

// The design captions of the unit labels of both columns.
void ResetSummaryLabels(MtmForm& f, int psf_method);

void ShowSummaryRow(MtmForm& f, const MtmData& m, int k, int first);
void ShowMtmStabRows(MtmForm& f, const MtmData& m, int first);
void ShowSummaryBearing(MtmForm& f, const MtmData& m);
void ShowSummaryEccentric(MtmForm& f, const MtmData& m);
void ShowSummarySlip(MtmForm& f, const MtmData& m);
void SetSummaryVisible(MtmForm& f, const MtmData& m);
void ShowSummarySkipNote(MtmForm& f, const MtmData& m);
// All of the above for the record shown, rows from the first study point.
void RefreshMtm(MtmForm& f, const MtmData& m);

// The text a slip box shows when it is left: values outside 0 to 99.999 (and no number) as 0,
// with three decimals.
std::string NormaliseSlipEntry(std::string_view text);
// A slip box of column col (0 without, 1 with) and row u left: its text normalised and the
// sign of the row recomputed.
void LeaveSlipBox(MtmForm& f, int col, int u, bool fa_box);

// The boxes into the record shown: slip values by the leading-number rule, captions as typed
// (one line, CP932 characters).
void StoreSummaryInput(const MtmForm& f, MtmData& m);

} // namespace qlv
