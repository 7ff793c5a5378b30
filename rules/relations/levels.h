// Relations of levels: the tide-level trial, the crown, the residual water level against the
// tides, the action points and layers of a study point, the embankment layers, and the given
// earth-pressure tables that fit those layers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/relations/relation.h"

namespace eng {

namespace rel {
inline constexpr Relation tide_trial_order{
    "tide_trial_order",
    "tide-level trial: H.W.L. not below L.W.L.",
    Judgement::stop,
    dom::kJkn1,
    "L.W.L.からH.W.L.まで検討する際のH.W.L.がL.W.L.より下に設定されています。",
    "L.W.L.からH.W.L.まで検討できません。値を確認して下さい。"};
inline constexpr Relation crown_level{"crown_level",
                                      "crown level not below a study plane or the wall base",
                                      Judgement::stop,
                                      dom::kJkn1,
                                      "天端高が検討点または壁体底面より下に設定されています。",
                                      "残留水圧が正しく計算されません。天端高を確認して下さい。"};
inline constexpr Relation given_intensity_cover{
    "given_intensity_cover",
    "given earth-pressure intensities: a table for every computed case, with an interval for every "
    "layer of every study point",
    Judgement::stop,
    dom::kGivenIntensityPage,
    "土圧強度入力値を使用する設定ですが、次の検討点の土圧強度が入力されていません。",
    "入力のない土層の土圧が決まらないため計算できません。[土圧強度／土圧入力]で土圧変化点初期化を"
    "行い、土圧強度を入力して下さい。"};
inline constexpr Relation given_force_cover{
    "given_force_cover",
    "given earth-pressure forces: a table for every computed case and study point",
    Judgement::stop,
    "設計条件：土圧入力値",
    "土圧入力値を使用する設定ですが、次の検討点の土圧が入力されていません。",
    "入力のない検討点の土圧が決まらないため計算できません。[土圧強度／土圧入力]で土圧変化点初期化を"
    "行い、土圧を入力して下さい。"};
inline constexpr Relation action_point_level{
    "action_point_level",
    "earth-pressure action point: not below its study plane",
    Judgement::question,
    dom::kApPage,
    "次の土圧作用点が検討点（検討面）より下にあります。",
    "検討面より下の土圧も検討点に作用するものとして計算されます。"};
inline constexpr Relation action_point_order{
    "action_point_order",
    "earth-pressure action points of a study point: top down",
    Judgement::stop,
    dom::kApPage,
    "次の土圧作用点が一つ前の土圧作用点より上にあります。",
    "土圧作用点は上から順に設定して下さい。"};
// The earth pressure makes a residual water level that crosses the back face between two action
// points a layer boundary: a study point with the most action points has no room for it.
inline constexpr Relation action_points_rwl{
    "action_points_rwl",
    "study point whose earth pressure takes its layers (not given as forces) with the most action "
    "points (16): the residual water level of each computed tide row not strictly between two of "
    "them",
    Judgement::stop,
    dom::kApPage,
    "次の検討点は土圧作用点が16点あり、残留水位を土層の境界に加えられません。",
    "土圧は残留水位を土層の境界として計算します。土圧作用点を15点以下にするか、残留水位の高さに"
    "土圧作用点を設けて下さい。"};
inline constexpr Relation embankment_layer_order{
    "embankment_layer_order",
    "embankment layers: each top not above the one before, the last not below a study point's "
    "first action point",
    Judgement::stop,
    dom::kEmbankmentPage,
    "次の盛土の土層の層上限が、一つ上の層の層上限より上か、検討点の開始土圧作用点より下にあります"
    "。",
    "盛土の層は層上限から次の層の層上限（最下層は開始土圧作用点）までとして計算されます。値を確認"
    "して下さい。"};
inline constexpr Relation rwl_below_tide{"rwl_below_tide",
                                         "residual water level: not below its tide level",
                                         Judgement::question,
                                         dom::kJkn1,
                                         "次の残留水位 R.W.L が検討潮位より下にあります。",
                                         "残留水位差は0として計算されます。浮力と湿潤・飽和の"
                                         "単位体積重量の境も残留水位までとして計算され、残留水位"
                                         "から検討潮位までの浮力は考慮されません。"};
// The design residual water level of a factor case that the buoyancy and the residual water
// pressure take: R.W.L. x γ (no SETZANSU.DAT) lowers a level below the datum for γ above 1.
inline constexpr Relation rwl_design_below{
    "rwl_design_below",
    "partial-factor case of a computed state and tide row: its design residual water level "
    "(design_rwl by the rule of SETZANSU.DAT) not below the characteristic R.W.L. by 0.0001 or "
    "more",
    Judgement::question,
    dom::kJkn1,
    "次のケースの部分係数を乗じた設計残留水位が、特性値の残留水位 R.W.L より下になります。",
    "残留水圧と浮力は特性値より低い設計残留水位で計算され、部分係数が危険側に働きます。残留水位が"
    "基準面より下にある場合は、設計残留水位の算定方法（SETZANSU.DAT）を確認して下さい。"};
// The tide rows against each other and the crown, where their cases compute them.
inline constexpr Relation hwl_below_lwl{
    "hwl_below_lwl",
    "H.W.L. and L.W.L. rows both computed, the tide-level trial off (tide_trial_order stops it "
    "on): H.W.L. not below L.W.L.",
    Judgement::question,
    dom::kJkn1,
    "H.W.L.の検討潮位がL.W.L.の検討潮位より下に設定されています。",
    "H.W.L.の各ケースはL.W.L.より低い潮位のまま計算されます。"};
inline constexpr Relation water_above_crown{
    "water_above_crown",
    "computed tide row: its tide level and its residual water level not above the crown the "
    "calculation takes (given, or the top of the blocks), where that crown is not stopped; water "
    "above the crown may stand behind a backfill or an embankment that rises above it",
    Judgement::question,
    dom::kJkn1,
    "次の検討潮位または残留水位 R.W.L が天端高より上にあります。",
    "天端より上の水位のまま計算されます（浮力と背面土の水中部分は残留水位まで、残留水圧・動水圧・"
    "引き波の波圧は天端から下に作用します）。"};
inline constexpr Relation tide_trial_steps{
    "tide_trial_steps",
    "tide-level trial: no more steps from L.W.L. to H.W.L. than the engine takes",
    Judgement::stop,
    dom::kJkn1,
    "L.W.L.からH.W.L.まで検討する際の検討回数が上限(10000回)を超えます。",
    "検討ピッチを大きくして下さい。"};
// The calculation gives the intervals to the layers in order: an interval beyond the last layer
// is not used. The tide-level trial moves the residual water level, and with it the layers.
inline constexpr Relation given_intensity_extra{
    "given_intensity_extra",
    "given earth-pressure intensities: no more intervals than the layers of the study point at "
    "every residual water level the run computes the table at (its case's, and under the "
    "tide-level trial each step's for cases 0 and 1)",
    Judgement::question,
    dom::kGivenIntensityPage,
    "土圧強度入力値の区間数が、次の検討点の土層数より多くなっています。",
    "土圧強度は区間の順に土層に割り当てられ、土層数を超えた下の区間の土圧強度は計算に使われませ"
    "ん。"};
inline constexpr Relation given_intensity_levels{
    "given_intensity_levels",
    "given earth-pressure intensities: the levels of each interval those of its layer",
    Judgement::question,
    dom::kGivenIntensityPage,
    "土圧強度入力値の区間の標高が検討点の土層の標高と異なります。",
    "土圧強度は区間の順に土層に割り当てられ、入力された標高は使用されません。"};
// Values no quay wall has: a level, a size or a position typed many times over (a block 150 m
// high, a surcharge 10 km landward) computes as typed. The reports' fields hold larger ones, up
// to the print bound of the input domains, which stops them.
inline constexpr Relation value_reach{
    "value_reach",
    "values typed into the boxes that the run reads: the levels (crown, study planes, action "
    "points, tides, residual water levels, ground, mound, blocks, loads) spanning not more than "
    "100 m, a block's or the wall's size (its related blocks' height and width) not above 100 m, a "
    "length along the wall not above 1,000 m, an x position not more than 1,000 m from the wall's "
    "related blocks (an unset point's 9999 and a surcharge's 999 to infinity left out)",
    Judgement::question,
    "入力値の大きさ",
    "次の値は、岸壁の値として大きすぎます。",
    "入力された値のまま計算されます。桁の誤りがないか確認して下さい。"};
} // namespace rel

// tide_trial_order.
bool tide_trial_ordered(double lwl, double hwl);
// crown_level: the given crown against a study plane or the wall base.
bool crown_not_below(double crown, double level);
// action_point_level: the action point against the plane's level at its x, within the plane's
// tolerance there (StudyPlane::tolerance_at).
bool action_point_not_below(double ap_y, double plane_y, double tolerance);
// The first layer of a study point whose action points lie at ap_y[0..n-1], top down, that the
// residual water level crosses strictly inside (ap_y[j] > rwl > ap_y[j + 1]); -1 when none. The
// earth-pressure stage makes the level a boundary there.
int rwl_crossing(const double* ap_y, int n, double rwl);
// action_points_rwl: room for that boundary among at most `most` action points.
bool rwl_boundary_fits(const double* ap_y, int n, int most, double rwl);
// The same for the residual water levels of the tide-level trial's steps from L.W.L. to H.W.L.
// by pitch: the steps whose level does not fit, the first one's tide and residual water level.
// No steps where the trial makes none (other rows stop a pitch or a count it cannot take).
struct TrialRwlMisfit {
  int steps = 0;  // the trial's steps
  int misfit = 0; // of them, those whose level does not fit
  double tide = 0.0, rwl = 0.0;
};
// rule_sw: the project's rounding rule, as tide_trial_rwl takes it.
TrialRwlMisfit trial_rwl_misfit(const double* ap_y, int n, int most, double lwl, double hwl,
                                double pitch, int rule_sw);
// given_intensity_cover: the layers of that study point once the residual water level is a
// boundary where rwl_crossing finds it. 0 for fewer than two points.
int layers_with_rwl(const double* ap_y, int n, double rwl);
// action_point_order: the next action point not above the one before it.
bool action_points_ordered(double upper_y, double next_y);
// embankment_layer_order: a layer reaches from its top down to `bottom` (the next layer's top or
// a study point's first action point).
bool embankment_layer_has_depth(double top, double bottom);
// rwl_below_tide.
bool rwl_not_below_tide(double rwl, double tide);
// rwl_design_below: the design residual water level below the characteristic one.
bool design_rwl_below(double rwl, double design);
// tide_trial_steps: trunc((H.W.L. - L.W.L.) / pitch) + 2 steps; a pitch of 0 or below is another
// stop's matter.
bool tide_trial_steps_fit(double lwl, double hwl, double pitch);
// given_intensity_levels: the levels of the layers of a study point, top down, once the residual
// water level is a boundary where rwl_crossing finds it.
std::vector<double> layer_levels(const double* ap_y, int n, double rwl);
// An interval's given upper and lower level against its layer's.
bool given_interval_fits(double up, double low, double layer_up, double layer_low);
// The tab of the earth-pressure strength dialog that holds the table of load case c: "L.W.L. 常時"
// (UTF-8).
std::string given_table_caption(int c);
// Whether a study point with action points ap_y[0..n-1], top down, has a layer whose bottom lies
// below the residual water level: the earth-pressure stage takes k' there, kh above it.
bool layer_below_rwl(const double* ap_y, int n, double rwl);

// What a value typed into a box measures, for value_reach.
enum class Reach {
  none,
  level,      // an elevation
  size,       // a size of a block, of the wall, of a layer, a mound or an anchor
  along,      // a length along the wall
  x_position, // a horizontal position in the section
};
// value_reach: the span of the levels, a size, a length along the wall, a distance from the
// wall (m).
inline constexpr double kLevelSpanMax = 100.0, kSizeMax = 100.0, kAlongMax = 1000.0,
                        kFromWallMax = 1000.0;
// A level or an x position that is a mark, not a value: 9999 of an unset point, 999 of a
// surcharge that reaches to infinity.
bool reach_mark(Reach r, double v);
// The bound of a size, a length along the wall, or a distance from the wall.
double reach_bound(Reach r);
// |v| within the bound (by the tolerance).
bool within_reach(double v, double bound);
// How far x lies outside [left, right]; 0 inside.
double distance_outside(double x, double left, double right);

} // namespace eng
