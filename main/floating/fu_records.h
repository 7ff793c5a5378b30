// Records of the caisson floating-stability check: component lists, fill state, group summary,
// results, band corner groups, and the check's working data that outlive one calculation (the
// report and the figure read them after it).
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/input_numbers.h"

namespace qlv {

// One row of a component list: a group of Num equal pieces.
struct FuRow {
  std::string Name;    // first line of the name, blank-padded to a fixed Shift-JIS width
  std::string SubName; // second line, same width; empty where the piece has none
  double B = 0, L = 0, H = 0;
  double X = 0, Y = 0; // centroid of the row's pieces together
  int Num = 0;
  // Volume of one piece is B·L·H / Div: 1 prism, 2 triangular prism, 3 corner piece; negative
  // values deduct; 0 marks a row emptied by a writer (always at or beyond Cnt).
  int Div = 1;
  double Gamma = 0;
  double V = 0, W = 0, Wy = 0, Wx = 0; // computed by SumFuList
};

// A component list. Rows 0..Cnt-1 are in use; rows beyond Cnt may still hold what a builder
// left there (a row that was never written reads as an emptied one).
struct FuListRec {
  int Cnt = 0;
  std::vector<FuRow> Row;
  double SumV = 0, SumW = 0, SumWy = 0, SumWx = 0;
  double Gx = 0, Gy = 0;

  // Row r for writing; the list grows to hold it, which may move the rows already there.
  FuRow& At(int r) {
    if (static_cast<int>(Row.size()) <= r)
      Row.resize(r + 1);
    return Row[r];
  }
  // Row r for reading; an emptied row beyond what was ever written.
  const FuRow& Get(int r) const {
    static const FuRow kEmpty{};
    return r >= 0 && r < static_cast<int>(Row.size()) ? Row[r] : kEmpty;
  }
};

// Fill state of one calculation.
struct FuFillRec {
  int Chamber = 0; // transverse chamber (1-based) that takes the ballast; 0 none
  double BallastT = 0;
  double BallastGamma = 0;
  int Half = 0; // 0 whole chamber; 1 sea-side half, 2 other half of the only chamber
  double Stab1T = 0;
  double Stab1Gamma = 0;
  double Stab2T = 0;
  double Stab2Gamma = 0;
  double GxTol = 0;
  double Pitch = 0;
  // A ballast thickness typed for an off-centre caisson whose centroid Gx (body, mat and load)
  // lies on its centre line Xc: no side takes the ballast, so none is placed; or for a symmetric
  // caisson, whose check places none (SymmetricCheck). 0 otherwise.
  double BallastNotPlacedT = 0;
  double ChoiceGx = 0, ChoiceXc = 0;
  bool SymmetricCheck = false;
};

// Groups of the summary, in this fixed order.
enum FuGroup { kFuGrpBody, kFuGrpBallast, kFuGrpStab1, kFuGrpStab2, kFuGrpMat, kFuGrpLoad };
inline constexpr int kFuGrpCnt = 6;

struct FuSumRec {
  std::array<std::string, kFuGrpCnt> GrpName;
  std::array<double, kFuGrpCnt> GrpW{}, GrpGx{}, GrpGy{}, GrpWx{}, GrpWy{};
  double TotW = 0, TotWy = 0, TotWx = 0, TotGx = 0, TotGy = 0;
};

// The values of one evaluation that the report prints.
struct FuResRec {
  double I = 0, V = 0, D = 0, Cy = 0, Gy = 0, GM = 0, GMLim = 0;
  double Freeboard = 0, FreeboardAllow = 0;
  double InstMargin = 0, InstMarginAllow = 0, MoundDepth = 0;
};

// A state whose draft, as the dialog and the report show it (to 0.001), reaches the top of the
// floating body (the caisson's height, with the mat under it; the draft plus the freeboard): the
// caisson sinks, and the water "displaced" below d is no body that floats, so its GM is no
// metacentric height. The off-centre check keeps its draft unrounded: a draft a hair below the
// height that shows as the height sinks there as in the symmetric check, which rounds it.
inline bool FuSinks(double draft, double freeboard) {
  if (!std::isfinite(draft) || !std::isfinite(freeboard))
    return false; // the dialog refuses such a result, naming it
  const auto shown = [](double v) { return plat::leading_number(plat::format_number(v, "0.000")); };
  return shown(draft) >= shown(draft + freeboard);
}

// What the dialog shows of one state: GM, 0.05·d, d, Gx, Gy, Cx, Cy, ballast, stabiliser-1 and
// stabiliser-2 thickness, freeboard, installation margin.
inline constexpr int kFuResultCnt = 12;
using FuResult = std::array<double, kFuResultCnt>;
enum FuResultItem {
  kFuResGM,
  kFuResGMLim,
  kFuResD,
  kFuResGx,
  kFuResGy,
  kFuResCx,
  kFuResCy,
  kFuResBallastT,
  kFuResStab1T,
  kFuResStab2T,
  kFuResFreeboard,
  kFuResMargin
};

// The dialog's inputs as the calculations take them.
inline constexpr int kFuInputCnt = 16;
inline constexpr int kFuInputNameCnt = 4;
enum FuInputItem {
  kFuInBallastT,
  kFuInBallastGamma,
  kFuInStab1T,
  kFuInStab1Gamma,
  kFuInGxTol,
  kFuInPitch,
  kFuInMatT,
  kFuInMatGamma,
  kFuInStab2T,
  kFuInStab2Gamma,
  kFuInFreeboardAllow,
  kFuInMarginAllow,
  kFuInMoundDepth,
  kFuInLoadW,
  kFuInLoadX,
  kFuInLoadY
};
struct FuInputs {
  std::array<double, kFuInputCnt> FuInput{};
  std::array<std::string, kFuInputNameCnt> FuInputName;
  int MatOpt = 0; // 1: the mat under the footing counts in draft and buoyancy
};

// Kinds of the band corner pieces.
inline constexpr int kFuCornerBand = 7;
inline constexpr int kFuCornerBandB = 8;
inline constexpr int kFuCornerHaunch = 11;
inline constexpr int kFuCornerHaunchB = 12;
inline constexpr int kFuKindMax = 12;

struct FuCornerRec {
  std::string Name, SubName;
  double B = 0, L = 0, H = 0, X = 0, Y = 0;
  int Num = 1;
  int Div = 1;
  int Kind = 0;
};

// Equal corner pieces gathered into groups; Rec.X becomes SumX / Members at the end.
struct FuCornerGroup {
  FuCornerRec Rec;
  double SumX = 0;
  int Members = 0;
};
struct FuCornerList {
  std::vector<FuCornerGroup> Grp;
};

// x of the chamber centres handed back by the body take-off: element k is chamber k + 1.
inline constexpr int kFuCellXcCnt = 11;
using FuCellXcArr = std::array<double, kFuCellXcCnt>;

// The check's working data: the last evaluated state of the last calculation.
struct FuModule {
  FuListRec FuBody, FuMat, FuBallast, FuStab1, FuStab2;
  FuFillRec FuFill;
  FuListRec FuLoad;
  double FuCellXcMean = 0;
  FuCellXcArr FuCellXc{};
};

} // namespace qlv
