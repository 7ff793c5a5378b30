// The symmetric check: the caisson bare, then, when GM does not exceed 0.05·d, stabiliser 1 (with
// stabiliser 2 on it) in every chamber until it does.
#include <cmath>

#include "main/floating/fu_body.h"
#include "main/floating/fu_calc.h"
#include "main/floating/fu_report.h"
#include "platform/input_numbers.h"

namespace qlv {

namespace {

constexpr double kTiny = 0.0001;
constexpr const char* kBlank14 = "              ";

// A replaced entry: below 0.0001 in magnitude counts as not given.
double OrDefault(double v, double dflt) {
  return std::abs(v) < kTiny ? dflt : v;
}

// Mean of the chamber centres whose width lies within 0.0001 of w.
double MeanCentre(const BlkRec& blk, const FuCellXcArr& xc, double w) {
  double s = 0;
  int n = 0;
  for (int k = 0; k < FuCellCntX(blk); ++k)
    if (std::abs(blk.KsnCellX[k] - w) < kTiny) {
      s += xc[k];
      ++n;
    }
  return n ? s / n : 0.0;
}

// Level class of a height against the haunch zone from the floor Hb to hTop.
int LevelClass(double z, double Hb, double hTop) {
  if (std::abs(z - hTop) < kTiny)
    return 2;
  if (std::abs(z - Hb) < kTiny)
    return 4;
  if (z > hTop)
    return 1;
  if (z > Hb)
    return 3;
  return 5;
}

// 1 above the haunch zone; 2 from inside it to its top or above; 3 from the floor into it;
// 4 from the floor to its top or above; 5 inside it; 0 otherwise.
int LayerCase(int top, int bottom) {
  if (top == 1 && (bottom == 1 || bottom == 2))
    return 1;
  if ((top == 1 || top == 2) && bottom == 3)
    return 2;
  if ((top == 1 || top == 2) && bottom == 4)
    return 4;
  if (top == 3 && bottom == 3)
    return 5;
  if (top == 3 && bottom == 4)
    return 3;
  return 0;
}

} // namespace

std::vector<FuDistinct> CountDistinct(const double* values, int n) {
  std::vector<FuDistinct> d;
  for (int i = 0; i < n; ++i) {
    bool found = false;
    for (FuDistinct& e : d)
      if (e.Value == values[i]) {
        ++e.Count;
        found = true;
        break;
      }
    if (!found)
      d.push_back({values[i], 1});
  }
  return d;
}

std::vector<FuPair> PairDistinct(const std::vector<FuDistinct>& widths,
                                 const std::vector<FuDistinct>& lengths) {
  std::vector<FuPair> p;
  for (const FuDistinct& l : lengths)
    for (const FuDistinct& w : widths)
      p.push_back({w.Value, l.Value, w.Count * l.Count});
  return p;
}

void BuildSymFillList(const BlkRec& blk, FuListRec& list, double t, const std::string& name,
                      double gamma, double base, const FuCellXcArr& cellXc, double cellXcMean) {
  list.Cnt = 0;
  if (t < kTiny)
    return;
  const int nX = FuCellCntX(blk), nY = FuCellCntY(blk);
  const auto widths = CountDistinct(blk.KsnCellX.data(), nX);
  const auto lengths = CountDistinct(blk.KsnCellY.data(), nY);
  const auto pairs = PairDistinct(widths, lengths);
  const double Hb = blk.KsnBottom, h = blk.KsnHaunch, hB = blk.KsnHaunchB;
  const double z0 = base + Hb, z1 = z0 + t, hTop = Hb + h;
  const int c = LayerCase(LevelClass(z1, Hb, hTop), LevelClass(z0, Hb, hTop));
  const bool band = blk.KsnHachiOn != 0;

  auto add = [&](const std::string& nm, const char* sub, double B, double L, double H, double X,
                 double Y, int num,
                 int div) { AppendFuRow(list, nm, sub, B, L, H, X, Y, num, div).Gamma = gamma; };
  // The clear chamber size at the top of a layer that ends inside the haunch zone.
  const double narrow = (c == 3 || c == 5) ? -2 * h + 2 * (z1 - Hb) : 0.0;
  for (const FuPair& p : pairs)
    add(name, kBlank14, p.B + narrow, p.L + narrow, t, MeanCentre(blk, cellXc, p.B), z0 + t / 2,
        p.Count, 1);
  if (h > kTiny) {
    const double s = c == 3 ? t : (c == 5 ? z1 - Hb : h);
    add("    垂直ハンチ", kBlank14, s, s, t, cellXcMean, z0 + t / 2, nX * nY * 4, -2);
  }
  if (c >= 2 && c <= 5) {
    const double leg = c == 4 ? hB : (c == 2 ? hTop - z0 : t);
    for (const FuDistinct& w : widths)
      add(band ? "    水平ハンチ" : "  水平横ハンチ", band ? "          法直" : kBlank14,
          w.Value - 2 * h, leg, leg, MeanCentre(blk, cellXc, w.Value), z0 + leg / 3,
          w.Count * nY * 2, -2);
    const double legL = c == 4 ? h : (c == 2 ? hTop - z0 : t);
    for (const FuDistinct& l : lengths)
      add(band ? "    水平ハンチ" : "  水平縦ハンチ", band ? "          法平" : kBlank14, legL,
          l.Value - 2 * h, legL, cellXcMean, z0 + legL / 3, l.Count * nX * 2, -2);
  }
  if (c == 3 || c == 4) {
    const double s = c == 3 ? t : h;
    add("  隅角部ハンチ", kBlank14, s, s, s, cellXcMean, z0 + 3 * s / 8, nX * nY * 4, -3);
  } else if (c == 2 || c == 5) {
    const double s = c == 2 ? hTop - z0 : t;
    const double e = c == 2 ? h : z1 - Hb;
    const double L = s / std::sqrt(2.0);
    add(" 隅角部ハンチA", kBlank14, s, L, L, cellXcMean, z0 + 3 * s / 8, nX * nY * 8, -3);
    add(" 隅角部ハンチB", kBlank14, s, L, std::sqrt(2.0) * e - 2 * L, cellXcMean, z0 + s / 3,
        nX * nY * 4, -2);
  }
}

constexpr double kDraftNoise = 1e-9; // m

FuEval EvaluateFuState(const FuCalcCtx& c, const FuInputs& in, double I, bool rounded,
                       FuState& st) {
  FuModule& m = c.mod;
  const BlkRec& b = c.blk();
  SumFuGroups(m.FuBody, m.FuBallast, m.FuStab1, st.S, m.FuMat, m.FuStab2, m.FuLoad, c.rnd);
  const double gw = c.prj.GammaW;
  const double tm = m.FuMat.Cnt > 0 ? m.FuMat.Get(0).H : 0.0;
  const int f = FuFootingRow(b);
  const FuRow& foot = m.FuBody.Get(f);
  const double Fb = (foot.V + m.FuBody.Get(f + 1).V) * gw;
  const double Fm = foot.B * foot.L * foot.Num * tm * gw;
  double d = CalcDraft(st.S.TotW, Fb, Fm, b.KsnB, b.KsnL, gw, in.MatOpt);
  // The sign is the sign of the draft itself: -0.00025 rounds to -0.000 but floats no better.
  // A draft that is 0 by the sums may come out a few units in the last place below it.
  if (d < -kDraftNoise)
    return FuEval::NegativeDraft;
  if (rounded)
    d = c.rnd(d);
  FuResRec& R = st.R;
  R = FuResRec{};
  R.I = I;
  R.D = d;
  R.Freeboard = b.KsnH + tm - d;
  R.InstMargin = in.FuInput[kFuInMoundDepth] - d;
  R.FreeboardAllow = in.FuInput[kFuInFreeboardAllow];
  R.InstMarginAllow = in.FuInput[kFuInMarginAllow];
  R.MoundDepth = in.FuInput[kFuInMoundDepth];
  BuildDisplacementList(b, gw, st.Disp, d, m.FuMat, in.MatOpt);
  SumFuList(st.Disp, c.rnd);
  R.V = st.Disp.SumV;
  R.Cy = st.Disp.Gy;
  R.Gy = st.S.TotGy;
  st.Cx = st.Disp.Gx;
  if (!(R.V > kTiny))
    return FuEval::NoVolume;
  R.GM = I / R.V - (R.Gy - R.Cy);
  R.GMLim = 0.05 * d;
  if (rounded) {
    R.GM = c.rnd(R.GM);
    R.GMLim = c.rnd(R.GMLim);
  }
  return FuEval::Ok;
}

void ShowFuEvalFailure(const FuCalcCtx& c, FuEval e) {
  if (e == FuEval::NegativeDraft)
    c.msg.Error(std::string("ブロック") + static_cast<char>('A' + c.slot) + kFuNegativeDraft,
                kFuCaption);
  else
    c.msg.Error(kFuNoVolume, kFuCaption);
}

void ShowFuSinks(const FuCalcCtx& c, const FuState& st) {
  if (!std::isfinite(st.R.D))
    return; // the dialog refuses a result that is no number, naming it
  const double tm = c.mod.FuMat.Cnt > 0 ? c.mod.FuMat.Get(0).H : 0.0;
  const std::string height = (tm > 0 ? "ケーソン高さと摩擦増大マット厚の和 " : "ケーソン高さ ") +
                             plat::format_number(c.blk().KsnH + tm, "0.000");
  c.msg.Warning(std::string("ブロック") + static_cast<char>('A' + c.slot) + kFuSinks +
                    "\r\n喫水 d " + plat::format_number(st.R.D, "0.000") + " m が" + height +
                    " m に達します。\r\n" + kFuSinksNoGM,
                kFuCaption);
}

FuResult FuResultOf(const FuState& st, const FuFillRec& fill) {
  return {st.R.GM, st.R.GMLim,    st.R.D,      st.S.TotGx,  st.S.TotGy,     st.Cx,
          st.R.Cy, fill.BallastT, fill.Stab1T, fill.Stab2T, st.R.Freeboard, st.R.InstMargin};
}

double PrepareFuCalc(const FuCalcCtx& c, const FuInputs& in, double& cellXcMean,
                     FuCellXcArr& cellXc) {
  FuModule& m = c.mod;
  const BlkRec& b = c.blk();
  for (FuListRec* l : {&m.FuBody, &m.FuStab1, &m.FuStab2, &m.FuBallast, &m.FuMat})
    ClearFuList(*l);
  InitFuFill(m.FuFill);
  BuildBodyList(b, m.FuBody, cellXcMean, cellXc);
  SumFuList(m.FuBody, c.rnd);
  BuildMatList(b, m.FuMat, in.FuInput[kFuInMatT], in.FuInput[kFuInMatGamma]);
  SumFuList(m.FuMat, c.rnd);
  SetLoadList(m.FuLoad, in.FuInputName[3], in.FuInput[kFuInLoadW], in.FuInput[kFuInLoadX],
              in.FuInput[kFuInLoadY]);
  return CalcWaterplaneInertia(b.KsnB, b.KsnL, c.rnd);
}

void SetFuFillInputs(FuFillRec& fill, const FuInputs& in) {
  fill.BallastT = in.FuInput[kFuInBallastT];
  fill.BallastGamma = OrDefault(in.FuInput[kFuInBallastGamma], 22.6);
  fill.Stab1T = in.FuInput[kFuInStab1T];
  fill.Stab1Gamma = OrDefault(in.FuInput[kFuInStab1Gamma], 18.0);
  fill.Stab2T = in.FuInput[kFuInStab2T];
  fill.Stab2Gamma = OrDefault(in.FuInput[kFuInStab2Gamma], 22.6);
  fill.GxTol = OrDefault(in.FuInput[kFuInGxTol], 0.005);
  // A pitch that would not move a search forward takes the default.
  fill.Pitch = in.FuInput[kFuInPitch] >= kTiny ? in.FuInput[kFuInPitch] : 0.01;
}

int CalcFloatingSym(const FuCalcCtx& c, const FuInputs& in, FuResult& after, FuResult& before) {
  FuModule& m = c.mod;
  const BlkRec& b = c.blk();
  FuFillRec& fill = m.FuFill;
  const double I = PrepareFuCalc(c, in, m.FuCellXcMean, m.FuCellXc);
  // A typed ballast is not placed in this check: the window and the report say so and why.
  if (in.FuInput[kFuInBallastT] != 0) {
    fill.BallastNotPlacedT = in.FuInput[kFuInBallastT];
    fill.SymmetricCheck = true;
    c.msg.Warning(std::string("ブロック") + static_cast<char>('A' + c.slot) + "のケーソンは、" +
                      FuBallastNotPlacedText(fill),
                  kFuCaption);
  }

  FuState st;
  if (const FuEval e = EvaluateFuState(c, in, I, true, st); e != FuEval::Ok) {
    ShowFuEvalFailure(c, e);
    return kFuNoState;
  }
  before = FuResultOf(st, fill);
  WriteFloatingReportSym(c, st, in, 0);
  // A caisson that sinks bare is not helped by fill, which only deepens it.
  if (FuSinks(st.R.D, st.R.Freeboard)) {
    ShowFuSinks(c, st);
    return kFuStable;
  }
  if (st.R.GM > st.R.GMLim)
    return kFuStable;

  // The thicknesses enter only now: the state before has none. The ballast none at all.
  SetFuFillInputs(fill, in);
  fill.BallastT = 0;
  const bool fixed = in.FuInput[kFuInStab1T] != 0;
  const double room = b.KsnH - b.KsnBottom;
  bool failed = false, sinks = false;
  for (int n = 1;; ++n) {
    BuildSymFillList(b, m.FuStab1, fill.Stab1T, in.FuInputName[1], fill.Stab1Gamma, 0, m.FuCellXc,
                     m.FuCellXcMean);
    SumFuList(m.FuStab1, c.rnd);
    BuildSymFillList(b, m.FuStab2, fill.Stab2T, in.FuInputName[2], fill.Stab2Gamma, fill.Stab1T,
                     m.FuCellXc, m.FuCellXcMean);
    SumFuList(m.FuStab2, c.rnd);
    if (const FuEval e = EvaluateFuState(c, in, I, true, st); e != FuEval::Ok) {
      ShowFuEvalFailure(c, e);
      return kFuNoState;
    }
    sinks = FuSinks(st.R.D, st.R.Freeboard);
    if (fixed || sinks || st.R.GM > st.R.GMLim)
      break;
    // The fill cannot rise above the chambers: the search gives up there.
    if (fill.Stab1T + fill.Stab2T > room || n >= kFuPassMax) {
      failed = true;
      break;
    }
    fill.Stab1T += fill.Pitch;
  }
  if (sinks)
    ShowFuSinks(c, st);
  else if (failed)
    c.msg.Warning(kFuAutoFailed, kFuCaption);
  after = FuResultOf(st, fill);
  WriteFloatingReportSym(c, st, in, 1);
  return kFuStabilised;
}

int FuCalculations::CalcFloatingSym(int slot, plat::LineWriter& report, const FuInputs& in,
                                    FuResult& after, FuResult& before) {
  const FuCalcCtx c{prj_, slot, mod_, report, msg_, FuRound::Of(prj_)};
  return qlv::CalcFloatingSym(c, in, after, before);
}

} // namespace qlv
