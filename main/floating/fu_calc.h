// The symmetric and asymmetric floating-stability calculations of one caisson, and the fill
// layer of the symmetric check. Both leave the check's working data (FuModule) as their last
// evaluated state, which the report and the figure read.
#pragma once

#include <string>
#include <vector>

#include "main/floating/fu_dialog.h"
#include "main/floating/fu_lists.h"
#include "main/floating/fu_records.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "platform/text_file.h"

namespace qlv {

inline constexpr const char* kFuAutoFailed = "自動計算できませんでした。手動で計算して下さい。";
inline constexpr const char* kFuGivenFailed =
    "指定層厚で計算できませんでした。設定を見直して下さい。";
inline constexpr const char* kFuNoVolume = "排水体積が0のため計算できません。";
// After "ブロック" and the caisson's letter.
inline constexpr const char* kFuNegativeDraft = "の喫水が負となるため計算できません。";
inline constexpr const char* kFuSinks = "のケーソンは、この荷重と投入材では沈みます。";
inline constexpr const char* kFuSinksNoGM = "GM は判定しません。";

// Why a typed ballast is not placed (UTF-8, without the caisson's name): its thickness and the
// centroid on the centre line, or the symmetric check, which places no ballast.
std::string FuBallastNotPlacedText(const FuFillRec& fill);

// Evaluations of one search at most (passes 0 to 10,000).
inline constexpr int kFuPassMax = 10001;

// What one calculation works on.
struct FuCalcCtx {
  const Project& prj;
  int slot;
  FuModule& mod;
  plat::LineWriter& report;
  UserMessages& msg;
  FuRound rnd;
  const BlkRec& blk() const { return prj.BlkDat[slot]; }
};

// One evaluated state: summary, displaced water and results; Cx is FuDisp's Gx.
struct FuState {
  FuSumRec S;
  FuListRec Disp;
  FuResRec R;
  double Cx = 0;
};

// How an evaluation ended: a state, or none because the draft came out below 0 (weights that
// float the caisson above the water) or the displaced volume is 0.0001 or less (GM has no value).
enum class FuEval { Ok, NegativeDraft, NoVolume };

// Evaluates the lists as they stand. rounded: d, GM and 0.05·d rounded (the symmetric check).
FuEval EvaluateFuState(const FuCalcCtx& c, const FuInputs& in, double I, bool rounded, FuState& st);
// The message of an evaluation without a state, naming the caisson.
void ShowFuEvalFailure(const FuCalcCtx& c, FuEval e);
// The message of a state that sinks (FuSinks), naming the caisson, its draft and its height.
void ShowFuSinks(const FuCalcCtx& c, const FuState& st);
// The state as the dialog shows it.
FuResult FuResultOf(const FuState& st, const FuFillRec& fill);

// The start of both checks: the lists emptied, the fill state initialised, the body taken off
// and summed, the mat and the load built. Returns the waterplane moment of inertia.
double PrepareFuCalc(const FuCalcCtx& c, const FuInputs& in, double& cellXcMean,
                     FuCellXcArr& cellXc);
// The entered thicknesses, unit weights (defaults for those not given), tolerance and pitch.
void SetFuFillInputs(FuFillRec& fill, const FuInputs& in);

// Symmetric check: status kFuStable, kFuStabilised or kFuNoState.
int CalcFloatingSym(const FuCalcCtx& c, const FuInputs& in, FuResult& after, FuResult& before);
// Asymmetric check: status kFuAsymmetric or kFuNoState.
int CalcFloatingAsym(const FuCalcCtx& c, const FuInputs& in, FuResult& result);

// The distinct values among the first n, in order of first appearance, with their counts.
struct FuDistinct {
  double Value;
  int Count;
};
std::vector<FuDistinct> CountDistinct(const double* values, int n);
// Every (width, length) combination, lengths outer and widths inner, count = product.
struct FuPair {
  double B, L;
  int Count;
};
std::vector<FuPair> PairDistinct(const std::vector<FuDistinct>& widths,
                                 const std::vector<FuDistinct>& lengths);

// One fill layer of thickness t whose underside lies `base` above the chamber floor, in every
// chamber, with the deductions of the chamber haunches. Not summed.
void BuildSymFillList(const BlkRec& blk, FuListRec& list, double t, const std::string& name,
                      double gamma, double base, const FuCellXcArr& cellXc, double cellXcMean);

// The calculations behind the dialog's port.
class FuCalculations : public FuDrivers {
public:
  FuCalculations(const Project& prj, FuModule& mod, UserMessages& msg)
      : prj_(prj), mod_(mod), msg_(msg) {}
  int CalcFloatingSym(int slot, plat::LineWriter& report, const FuInputs& in, FuResult& after,
                      FuResult& before) override;
  int CalcFloatingAsym(int slot, plat::LineWriter& report, const FuInputs& in,
                       FuResult& result) override;

private:
  const Project& prj_;
  FuModule& mod_;
  UserMessages& msg_;
};

} // namespace qlv
