/*
 * Computes the sliding check row by row: CalcStraightSlip walks the rows, and CalcRow forms one
 * row's geometry, loads, angle and ratios in a local record. That record reaches SblData only when
 * the whole row succeeded. Each row ends as left out, computed or failed, and only the failed ones
 * are returned.
 */
#include "main/slip/slip_calc.h"

#include <cmath>
#include <initializer_list>

#include "main/project/marume.h"
#include "platform/pi.h"

namespace qlv {
namespace {

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v))
      return false;
  return true;
}

// One row; false when the angle or the safety factor cannot be formed.
bool CalcRow(const SblInpRec& in, const SblRowRec& row, SblResRec& res, int MarumeRuleSw,
             int MarumeSw) {
  auto round3 = [&](double v, int mode) {
    return RoundValue(v, 0.001, mode, MarumeRuleSw, MarumeSw);
  };
  // Case holds tide and state together: Case / 3 is the tide, Case % 3 the state, with 1 for
  // seismic. Case 4 is thus tide 1, seismic.
  const bool seismic = row.Case % 3 == 1;
  res.B2 = in.WidthSw == 0 ? row.B : row.BPrime;
  res.BaseLv = in.BaseLv;
  res.TopLv = in.TopLvOut;
  res.BotLv = in.BotLvOut;
  res.Slope = in.SlopeOut;
  res.B1 = in.ShoulderOut;
  res.BlkB = in.BlkBOut;
  res.BlkH = in.BlkHOut;
  res.Hgt2 = res.TopLv - res.BaseLv;
  res.StepSw = res.Hgt2 != 0.0 ? 1 : 0;
  res.Hgt = res.BaseLv - res.BotLv;
  // With Hgt2 2, Slope 1.5, B1 1, B2 5, no block and Hgt 3: L1 = 4, L2 = 9, L3 = 13.5, Area = 5 +
  // 13.5 = 18.5, and the angle below is about 12.53 degrees.
  res.L1 = res.Hgt2 * res.Slope + res.B1;
  res.L2 = res.L1 + res.B2 + res.BlkB;
  res.L3 = res.Hgt * res.Slope + res.L2;
  res.Area = (res.B1 + res.L1) * res.Hgt2 * 0.5 + res.L2 * res.Hgt * 0.5;
  res.WMound = res.Area * in.GammaSub;
  res.HMound = seismic ? res.Area * in.GammaSat * in.Kh : 0.0;
  res.WBlock = res.BlkB * res.BlkH * in.BlkGammaSub;
  res.HBlock = seismic ? res.BlkB * res.BlkH * in.BlkGammaSat * in.Kh : 0.0;
  res.V = row.V;
  res.H = row.H;
  res.SumW = res.V + res.WMound + res.WBlock;
  res.SumH = res.H + res.HMound + res.HBlock;
  if (res.L3 == 0.0 || !AllFinite({res.L3, res.Hgt, res.SumW, res.SumH, res.Area}))
    return false;

  // The rounded angle serves every later step.
  res.AlphaDeg = round3(std::atan(res.Hgt / res.L3) * 180.0 / plat::kPiMainProgram, 0);
  res.AlphaRad = res.AlphaDeg * plat::kPiMainProgram / 180.0;
  const double tan_phi = std::tan(in.Phi * plat::kPiMainProgram / 180.0);
  const double c = std::cos(res.AlphaRad), s = std::sin(res.AlphaRad);
  // The horizontal load lowers the force normal to the plane and raises the one along it.
  const double resist = (c * res.SumW - s * res.SumH) * tan_phi;
  const double drive = s * res.SumW + c * res.SumH;
  // The test for 0 comes first, so the quotient in the list is not formed with a zero divisor.
  if (drive == 0.0 || !AllFinite({tan_phi, resist, drive, resist / drive}))
    return false;
  // F from the unrounded terms; R/S from the rounded R and S.
  res.F = round3(resist / drive, 1);
  res.Fa = seismic ? in.SfSeismic : in.SfNormal;
  res.GammaR = res.Fa;
  res.R = round3(resist, 0);
  res.S = round3(drive * res.GammaR, 0);
  // An S near 0 gives RS = 0 instead of a huge ratio; the row still counts as computed.
  res.RS = std::fabs(res.S) >= 0.0001 ? round3(res.R / res.S, 1) : 0.0;
  return AllFinite({res.S, res.RS});
}

} // namespace

std::vector<int> CalcStraightSlip(SblData& d, int MarumeRuleSw, int MarumeSw) {
  std::vector<int> failed;
  for (int i = 0; i < d.SblRowCnt && i < kSblSlotCnt; ++i) {
    SblResRec res;
    d.SblLeftOut[i] = SlipRowLeftOut(d.SblRows[i], d.SblInp.WidthSw) ? 1 : 0;
    if (d.SblLeftOut[i] == 1) {
      // No width to take: the row is not computed, and not told as failed.
      d.SblRes[i] = SblResRec{};
      d.SblResOn[i] = 0;
      continue;
    }
    if (CalcRow(d.SblInp, d.SblRows[i], res, MarumeRuleSw, MarumeSw)) {
      d.SblRes[i] = res;
      d.SblResOn[i] = 1;
    } else {
      // Clearing keeps results of an earlier run from showing beside the new inputs.
      d.SblRes[i] = SblResRec{};
      d.SblResOn[i] = 0;
      failed.push_back(i);
    }
  }
  return failed;
}

} // namespace qlv
