// Building blocks of the floating-stability check: emptying and summing the component lists,
// the mat, load, ballast, stabiliser and displaced-water lists, draft, waterplane inertia and
// the group summary. x runs across the caisson from its sea-side edge, y up from its base.
#pragma once

#include <string>

#include "main/floating/fu_records.h"
#include "main/project/marume.h"
#include "main/project/project.h"

namespace qlv {

// The project's rounding to 0.001 (0.01 with MarumeSw 1), the one rounding of the check.
struct FuRound {
  int RuleSw = 1;
  int Sw = 0;
  static FuRound Of(const Project& prj) { return {prj.MarumeRuleSw, prj.MarumeSw}; }
  double operator()(double v) const { return RoundValue(v, 0.001, 0, RuleSw, Sw); }
};

// Unit weights of fills and tolerances that count as not given below this.
inline constexpr double kFuTiny = 0.0001;

void ClearFuList(FuListRec& list);
// Appends a row at Cnt (Gamma and the computed fields stay as the emptied row has them).
FuRow& AppendFuRow(FuListRec& list, const std::string& name, const std::string& sub, double B,
                   double L, double H, double X, double Y, int Num, int Div);

// The footing by its type: x of the footing pieces and of their haunches (from the sea-side
// edge), the haunch's extent across and the number of pieces (0 without footing).
struct FuFooting {
  double X = 0, HaunchB = 0, HaunchX = 0;
  int Num = 0;
};
FuFooting FuFootingOf(const BlkRec& blk);
void InitFuFill(FuFillRec& fill);
// V, W, Y, Wy, X, Wx of rows 0..Cnt-1 in that order, X and Y rounded in place; the sums are
// not rounded again; Gx, Gy rounded (0 when the weights add up to 0).
void SumFuList(FuListRec& list, const FuRound& rnd);

// The friction mat: one row, or emptied when t or gamma is 0.
void BuildMatList(const BlkRec& blk, FuListRec& list, double t, double gamma);
// The arbitrary load: only Name of row 0 and the sums, nothing rounded; emptied when W is 0.
void SetLoadList(FuListRec& list, const std::string& name, double W, double x, double y);
// Ballast in transverse chamber cb (0-based; -1 none): five rows, or Cnt 0.
void BuildBallastList(const BlkRec& blk, FuListRec& list, int cb, double t, double gamma,
                      const FuCellXcArr& cellXc, int half);
// One stabiliser layer in every transverse chamber: 2 or 5 rows per chamber, or Cnt 0.
// which: 0 stabiliser 1, 1 stabiliser 2 (lies on stabiliser 1, and on the ballast in cb).
void BuildStabiliserList(const BlkRec& blk, FuListRec& list, double t, double gamma,
                         const FuCellXcArr& cellXc, int cb, double tb, int half, double t1,
                         int which);
// The water displaced at draft d (from the underside of the mat when there is one).
void BuildDisplacementList(const BlkRec& blk, double gammaW, FuListRec& list, double d,
                           const FuListRec& mat, int MatOpt);
// Draft carried by the box of Bc by Lc, unrounded; 0 when Bc·Lc·γw is 0.
double CalcDraft(double W, double Fb, double Fm, double Bc, double Lc, double gammaW, int MatOpt);
// Bc·Lc·min(Bc, Lc)²/12, rounded.
double CalcWaterplaneInertia(double Bc, double Lc, const FuRound& rnd);
// The six groups and the overall centroid; the mat lifts every other group by its thickness.
void SumFuGroups(const FuListRec& body, const FuListRec& ballast, const FuListRec& stab1,
                 FuSumRec& sum, const FuListRec& mat, const FuListRec& stab2, const FuListRec& load,
                 const FuRound& rnd);

// x of the inner face of the sea-side wall (its outer face is at SeaFootingLength).
double FuInnerX(const BlkRec& blk);
// The width of the base with its footings, which the mat covers.
double FuBaseWidth(const BlkRec& blk);
// The chamber counts of a block, held within 0..8 whatever the record says.
int FuCellCntX(const BlkRec& blk);
int FuCellCntY(const BlkRec& blk);

} // namespace qlv
