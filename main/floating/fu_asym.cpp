// The asymmetric check: ballast on the light side until G lies over C, then stabiliser 1 in every
// chamber until GM exceeds 0.05·d, the draft kept 1.0 m below the top.
#include <cmath>

#include "main/floating/fu_body.h"
#include "main/floating/fu_calc.h"
#include "main/floating/fu_report.h"
#include "platform/input_numbers.h"

namespace qlv {

namespace {

constexpr double kTiny = 0.0001;
constexpr double kDraftLimitStep = 0.01;

} // namespace

int CalcFloatingAsym(const FuCalcCtx& c, const FuInputs& in, FuResult& result) {
  FuModule& m = c.mod;
  const BlkRec& b = c.blk();
  FuFillRec& fill = m.FuFill;
  double cellMean = 0;
  FuCellXcArr xc{}; // the asymmetric check keeps its chamber centres to itself
  const double I = PrepareFuCalc(c, in, cellMean, xc);
  FuSumRec S0;
  SumFuGroups(m.FuBody, m.FuBallast, m.FuStab1, S0, m.FuMat, m.FuStab2, m.FuLoad, c.rnd);

  // Ballast on the side away from the centroid's offset.
  const double centre = m.FuBody.Get(0).X;
  const int nX = FuCellCntX(b);
  if (std::abs(S0.TotGx - centre) < kTiny) {
    fill.Chamber = 0;
    fill.Half = 0;
  } else if (S0.TotGx > centre) {
    fill.Chamber = 1;
    fill.Half = nX == 1 ? 1 : 0;
  } else {
    fill.Chamber = nX;
    fill.Half = nX == 1 ? 2 : 0;
  }
  SetFuFillInputs(fill, in);
  if (fill.Chamber == 0 && fill.BallastT != 0) {
    // No side takes the ballast: none is placed, and the results and the report say so.
    fill.BallastNotPlacedT = fill.BallastT;
    fill.ChoiceGx = S0.TotGx;
    fill.ChoiceXc = centre;
    fill.BallastT = 0;
    c.msg.Warning(std::string("ブロック") + static_cast<char>('A' + c.slot) + "のケーソンは、" +
                      FuBallastNotPlacedText(fill),
                  kFuCaption);
  }

  const bool given = in.FuInput[kFuInBallastT] != 0 || in.FuInput[kFuInStab1T] != 0;
  // Without a ballast chamber the ballast could only grow without effect.
  int phase = fill.Chamber == 0 ? 1 : 0;
  bool found = false, missed = false;
  FuState st;
  FuFillRec evaluated = fill;
  for (int pass = 0; pass < kFuPassMax; ++pass) {
    const int cb = fill.Chamber - 1;
    BuildBallastList(b, m.FuBallast, cb, fill.BallastT, fill.BallastGamma, xc, fill.Half);
    SumFuList(m.FuBallast, c.rnd);
    BuildStabiliserList(b, m.FuStab1, fill.Stab1T, fill.Stab1Gamma, xc, cb, fill.BallastT,
                        fill.Half, 0, 0);
    SumFuList(m.FuStab1, c.rnd);
    BuildStabiliserList(b, m.FuStab2, fill.Stab2T, fill.Stab2Gamma, xc, cb, fill.BallastT,
                        fill.Half, fill.Stab1T, 1);
    SumFuList(m.FuStab2, c.rnd);
    evaluated = fill;
    if (const FuEval e = EvaluateFuState(c, in, I, false, st); e != FuEval::Ok) {
      ShowFuEvalFailure(c, e);
      return kFuNoState;
    }

    // Within 1.0 m of the top the search trades ballast for a fresh stabiliser 1.
    bool crossed = false, atBound = false;
    if (st.R.D > b.KsnH - 1.0) {
      crossed = true;
      if (phase == 0) {
        fill.BallastT = 0;
        fill.Stab1T = 0;
        phase = 1;
      } else if (fill.Half == 0) {
        fill.BallastT -= kDraftLimitStep;
        fill.Stab1T = 0;
        atBound = !(fill.BallastT > 0);
      } else {
        fill.BallastT += kDraftLimitStep;
        fill.Stab1T = 0;
        atBound = fill.BallastT >= b.KsnH;
      }
    }
    const bool balanced = std::abs(st.S.TotGx - st.Cx) <= fill.GxTol;
    const bool stable = !FuSinks(st.R.D, st.R.Freeboard) && st.R.GM > st.R.GMLim;
    if (given) {
      missed = !(balanced && stable);
      break;
    }
    if (atBound)
      break;
    if (balanced && stable && !crossed) {
      found = true;
      break;
    }
    if (balanced)
      phase = 1;
    if (phase == 0)
      fill.BallastT += fill.Pitch;
    else
      fill.Stab1T += fill.Pitch;
  }
  // What is wrong with the last pass: it sinks, or, given, it misses; searched, it was not found.
  if (FuSinks(st.R.D, st.R.Freeboard))
    ShowFuSinks(c, st);
  else if (given && missed)
    c.msg.Warning(kFuGivenFailed, kFuCaption);
  else if (!given && !found)
    c.msg.Warning(kFuAutoFailed, kFuCaption);
  // The results, the report and the figure describe the last pass as it was evaluated.
  fill = evaluated;
  result = FuResultOf(st, fill);
  WriteFloatingReportAsym(c, st, in);
  return kFuAsymmetric;
}

std::string FuBallastNotPlacedText(const FuFillRec& fill) {
  const auto f = [](double v) { return plat::format_number(v, "0.000"); };
  if (fill.SymmetricCheck)
    return "断面が左右対称で重心が中心線上にあるため、傾きを直すバラスト材は要らず、安定は全室に"
           "投入する安定材で確かめます。入力されたバラスト材 " +
           f(fill.BallastNotPlacedT) + " m は投入しません。";
  return "重心 Gx " + f(fill.ChoiceGx) + " m がケーソンの中心線 x " + f(fill.ChoiceXc) +
         " m 上にあるため、バラスト材を投入する側が定まりません。入力されたバラスト材 " +
         f(fill.BallastNotPlacedT) + " m は投入しません。";
}

int FuCalculations::CalcFloatingAsym(int slot, plat::LineWriter& report, const FuInputs& in,
                                     FuResult& result) {
  const FuCalcCtx c{prj_, slot, mod_, report, msg_, FuRound::Of(prj_)};
  return qlv::CalcFloatingAsym(c, in, result);
}

} // namespace qlv
