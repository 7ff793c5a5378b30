// The straight-line slip check of the rubble mound: the rows of the last calculation, the
// dialog's inputs and the result per row, held in one record that the dialog owns.
#pragma once

#include <string>

#include "main/project/project.h"

namespace qlv {

// Slots of the row and result tables; the exchange file fills at most 18 (9 cases, 2 variants).
inline constexpr int kSblSlotCnt = 19;
inline constexpr int kSblRowMax = 18;
inline constexpr int kSblBoxCnt = 21;

// One case row of "VNQHSK.DAT".
struct SblRowRec {
  int Case = 0;       // 0..8 = 3 * tide row + state
  int Variant = 0;    // 0 without, 1 with the surcharge on the wall
  int VariantCnt = 0; // read, not used
  double V = 0;       // may be overwritten in the grid before a calculation
  double H = 0;
  double B = 0;
  double BPrime = 0; // load distribution width b'
  // The engine cancelled the row's bearing check (rules/bearing_cancel.h on its p1, p2, b'): it
  // computed V, H and B, but no loading width b'.
  bool Cancelled = false;
};

// Why the slip leaves a row out, in its own words: the width it is to take, the loading width b',
// was not computed.
inline constexpr const char* kSlipNoWidthReason =
    "荷重分布幅 b' が求まらないので直線すべりの検討を省略する";

// Whether the slip leaves row r out under the width option: with the wall's base width B (0) it
// computes every row; with the loading width b' (1) it leaves out a row the engine gave none.
inline bool SlipRowLeftOut(const SblRowRec& r, int WidthSw) {
  return r.Cancelled && WidthSw != 0;
}

// The dialog's inputs; only the sea-side values enter the calculation.
struct SblInpRec {
  double BaseLv = 0;
  double TopLvIn = 0, BotLvIn = 0, ShoulderIn = 0, SlopeIn = 0;
  double TopLvOut = 0, BotLvOut = 0, ShoulderOut = 0, SlopeOut = 0;
  double Phi = 0, GammaSat = 0, GammaSub = 0, Kh = 0;
  int WidthSw = 0; // 0 the wall base width B, 1 the load distribution width b'
  double SfNormal = 0, SfSeismic = 0;
  double BlkBIn = 0, BlkHIn = 0, BlkBOut = 0, BlkHOut = 0;
  double BlkGammaSat = 0, BlkGammaSub = 0;
};

// The result of one row. Without a mound step the report and figure call L2 and L3 "L1", "L2".
struct SblResRec {
  int StepSw = 0; // 1 when h2 is not 0
  double B1 = 0, B2 = 0, L1 = 0, L2 = 0, L3 = 0, Hgt = 0, Hgt2 = 0;
  double BaseLv = 0, TopLv = 0, BotLv = 0, Slope = 0, BlkB = 0, BlkH = 0;
  double AlphaRad = 0, AlphaDeg = 0; // the radians are taken from the rounded degrees
  double Area = 0, V = 0, WMound = 0, WBlock = 0, H = 0, HMound = 0, HBlock = 0;
  double SumW = 0, SumH = 0, F = 0, Fa = 0, GammaR = 0, R = 0, S = 0, RS = 0;
};

struct SblData {
  Arr<SblRowRec, kSblSlotCnt> SblRows{};
  SblInpRec SblInp;
  Arr<SblResRec, kSblSlotCnt> SblRes{};
  // 1 when the row's last calculation gave a result; a row without one is judged OUT.
  Arr<int, kSblSlotCnt> SblResOn{};
  // 1 when the last calculation left the row out (SlipRowLeftOut): "省略", no result, no line in
  // "VNQSBL.DAT", and kSlipNoWidthReason in the window and the report.
  Arr<int, kSblSlotCnt> SblLeftOut{};
  int SblRowCnt = 0;
  int SblPsfSw = 0; // 0 safety factors, else partial factors (of the last run)
  Arr<int, 3> SblRunDate{};
  Arr<int, 3> SblRunTime{};
  std::string SblRunName;
  Arr<std::string, kTideCnt> SblTideNm{};
  Arr<std::string, 3> SblStateNm{"常  時", "地震時", "引波時"};
};

// The judgement of a row under the run's method.
inline bool SlipRowOk(const SblData& d, int i) {
  const SblResRec& r = d.SblRes[i];
  if (d.SblResOn[i] == 0)
    return false;
  return d.SblPsfSw != 0 ? r.RS >= 1.0 : r.F >= r.Fa;
}

} // namespace qlv
