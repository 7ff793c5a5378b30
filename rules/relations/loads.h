// Relations of the loads: pull-out load rows and the fill pull-out check, surcharges, other
// forces, the anchor, the seismic coefficients and the earth pressure's reduction.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/footing_type.h"
#include "rules/relations/relation.h"

namespace eng {

namespace rel {
inline constexpr Relation pull_out_row_height{
    "pull_out_row_height",
    "pull-out load row: upper level above the lower level",
    Judgement::stop,
    dom::kJkn5,
    "セルラー抜け出しの検討の載荷重の標高で、上側が下側より上に設定されていません。",
    "載荷重の重量が負になります。値を確認して下さい。"};

// Levels in their order, lengths that add up, given tables that fit their study point.
// The fill pull-out check stacks a study point's cellular blocks from the one standing on its
// plane, each next one on the top of the last at its sea-side edge (the footing's end).
inline constexpr Relation pull_out_stack{
    "pull_out_stack",
    "fill pull-out check on: every related cellular block of a study point above its plane stands "
    "on the stack from the cellular block on the plane, at the top of the last one's sea-side "
    "edge",
    Judgement::stop,
    dom::kBlockPlacePage,
    "次の検討点の関連ブロックのセルラーブロックが、検討面に立つセルラーブロックの上に積み重なって"
    "いません。",
    "セルラー抜け出しの検討は、検討面に立つセルラーブロックから、上端の海側の端に載るセルラー"
    "ブロックを順に積み上げて計算します。ブロックの配置か検討点の関連ブロックを直すか、設計条件の"
    "[セルラー抜け出しの検討]を行わない設定にして下さい。"};
inline constexpr Relation pull_out_row_overlap{
    "pull_out_row_overlap",
    "pull-out load rows: no two share a height",
    Judgement::stop,
    dom::kJkn5,
    "セルラー抜け出しの検討の載荷重の標高の範囲が重なっています。",
    "重なった部分の重量は二重に計算されます。値を確認して下さい。"};
inline constexpr Relation pull_out_row_above_crown{
    "pull_out_row_above_crown",
    "pull-out load row: its top not above the crown",
    Judgement::question,
    dom::kJkn5,
    "セルラー抜け出しの検討の載荷重の上側の標高が天端高より上にあります。",
    "天端より上の載荷重も中詰めに作用するものとして計算されます。"};
inline constexpr Relation surcharge_in_front{
    "surcharge_in_front",
    "surcharge row, for every study point: not wholly seaward of that point's related blocks",
    Judgement::question,
    dom::kSurchargePage,
    "次の上載荷重は検討点の壁体より海側にあります。",
    "入力条件には印刷されますが、その検討点では土圧にも壁体上の上載荷重にも考慮されません。"};
inline constexpr Relation surcharge_over_sea{
    "surcharge_over_sea",
    "surcharge row with a load, where stability or bearing takes the surcharge on the wall: the "
    "wall top it loads (from where the ground surface starts on the blocks) not seaward of the "
    "crown's front face and below the L.W.L. (a load on the sea; a crown set back from dry blocks "
    "below it is sound)",
    Judgement::question,
    dom::kSurchargePage,
    "次の上載荷重は、天端の前面より海側でL.W.L.より下にある壁体の上面に載荷されます。",
    "海上の荷重が壁体上の上載荷重（地震時はその慣性力も）として計算されます。上載荷重の開始位置を"
    "確認して下さい。"};
// A point of action farther than this from every related block of a study point it acts at lies
// off that point's wall; a wale or a bearing plate against the back face lies well within it. The
// heads of the two rows below say "2m".
inline constexpr double kWallPointReach = 2.0;
inline constexpr Relation force_point_off_wall{
    "force_point_off_wall",
    "other force: its point within 2 m of a related block of a study point it acts at",
    Judgement::question,
    dom::kGaiPage,
    "次の他外力の作用位置が、考慮する検討点の関連ブロックから2m以上離れています。",
    "入力された作用位置までの腕の長さでモーメントが計算されます。"};
inline constexpr Relation anchor_head_off_wall{
    "anchor_head_off_wall",
    "anchor, for each study point that considers it: its point not below that point's plane and "
    "within 2 m of that point's related blocks",
    Judgement::question,
    dom::kJkn5,
    "次の検討点で、アンカーの設置位置が検討面より下にあるか、関連ブロックから2m以上離れています。",
    "入力された設置位置までの腕の長さでアンカー張力とモーメントが計算されます。"};
// The required tension's formulas divide by what the anchor's direction and head give against
// each check; the option file SETANKTH.DAT, which the program folder holds, chooses how the
// horizontal part counts, and the row judges the project alone: under either choice.
inline constexpr Relation anchor_lever{
    "anchor_lever",
    "anchor, for each study point that considers it and each state computed: its tension resists "
    "sliding and overturning there (what the required tension's formulas divide by above 0.0001, "
    "the anchor's horizontal part taken either way)",
    Judgement::question,
    dom::kJkn5,
    "次の検討点では、アンカーの傾角と設置位置から、アンカー張力が滑動または転倒に抵抗しません。",
    "その検討点の滑動または転倒にアンカーが必要な場合は、必要アンカー張力が求まらないため、検討点と"
    "ケースを示して計算が中止されます。"};
inline constexpr Relation pull_out_gamma{
    "pull_out_gamma",
    "pull-out load row: submerged unit weight below the one above water, where that one is set",
    Judgement::stop,
    dom::kJkn5,
    "セルラー抜け出しの検討の載荷重で、水中の単位体積重量が水上の単位体積重量以上です。",
    "水中の載荷重が水上の載荷重より重く計算されます。値を確認して下さい。"};
inline constexpr Relation pull_out_gamma_dry{
    "pull_out_gamma_dry",
    "pull-out load row reaching above the lowest tide: a unit weight above water",
    Judgement::question,
    dom::kJkn5,
    "セルラー抜け出しの検討の載荷重で、水上の単重が0ですが、載荷重が最も低い検討潮位より上に"
    "あります。",
    "検討潮位より上の載荷重の重量は0として計算されます。"};
// other forces
inline constexpr Relation gai_moment_given{
    "gai_moment_given",
    "other force at a point of action: its moments given as 0 (M計算SW 入力値) where a study point "
    "uses it",
    Judgement::question,
    "他外力：M計算SW",
    "次の他外力は作用位置（X、Y）が設定されていますが、M計算SWが入力値でMV、MHが0です。",
    "これらの他外力のモーメントは0として計算されます。\r\n"
    " ※作用位置からモーメントを計算するには[いいえ]をクリックし、M計算SWを「計算値」にして"
    "下さい。"};
// A new row of the page with its point and its switch left empty is stored at (0, 0) with its
// moments given as 0.
inline constexpr Relation gai_point_missing{
    "gai_point_missing",
    "other force with a vertical or horizontal force where a study point uses it: a point of "
    "action (X, Y not both 0) or moments given (M計算SW 入力値, MV or MH not 0)",
    Judgement::question,
    "他外力：作用位置",
    "次の他外力は作用位置（X、Y）が入力されておらず、使用されるモーメント（MV、MH）もありません。",
    "これらの他外力は原点（X = 0、Y = 0）に作用するものとして、M計算SWが入力値のものはモーメント0と"
    "して計算されます。\r\n"
    " ※[いいえ]をクリックし、作用位置を入力するか、M計算SWを「入力値」にしてMV、MHを入力して下さい"
    "。"};
inline constexpr Relation gai_unused{
    "gai_unused",
    "other force with values: considered at some study point of its load case",
    Judgement::question,
    "他外力：検討点考慮SW",
    "次の他外力はどの検討点でも考慮されない設定です。",
    "これらの他外力は計算に考慮されません。\r\n"
    " ※考慮するには[いいえ]をクリックし、各検討点の考慮SW（1:考慮する）を設定して下さい。"};
// A favourable variable action is left out of a check by a factor of 0 there; a blank cell of a
// new row is 0 as well.
inline constexpr Relation gai_factor_zero{
    "gai_factor_zero",
    "other force whose factor a computed check reads (gai_factor_read, under partial factors): "
    "not 0 (below 0.0001; one below 0 is its domain's stop)",
    Judgement::question,
    "他外力：部分係数",
    "次の他外力の部分係数が0です。",
    "部分係数が0の列の照査では、これらの他外力は0として計算されます。有利に働く変動作用を照査から"
    "除く場合は[はい]をクリックして下さい。"};
inline constexpr Relation seismic_inertia_zero{
    "seismic_inertia_zero",
    "seismic cases computed: the inertia coefficient not 0 where an earth-pressure coefficient is "
    "above 0",
    Judgement::question,
    "設計条件-１：設計震度",
    "慣性力用の設計震度が0ですが、次の土圧の震度は0ではありません。",
    "地震時の壁体の慣性力は0として計算されます。"};
inline constexpr Relation seismic_all_zero{
    "seismic_all_zero",
    "seismic cases computed: not every seismic coefficient 0",
    Judgement::question,
    "設計条件-１：設計震度",
    "地震時の検討を行う設定ですが、設計震度がすべて0です。",
    "地震時の土圧と慣性力は震度0として計算されます。"};
inline constexpr Relation apparent_kh_below{
    "apparent_kh_below",
    "given apparent seismic coefficient k' used in a seismic case (a layer below the residual "
    "water level): not below the earth-pressure coefficient",
    Judgement::question,
    "設計条件-１：見かけの震度 k'",
    "見かけの震度 k' の入力値が土圧用の設計震度より小さく設定されています。",
    "残留水位より下の土層の地震時土圧は入力された見かけの震度で計算されます。"};
// The anchorage length skips the length a stress of 0 gives (the other one and the minimum
// decide it): right for neither stress, as the length each gives is a requirement.
inline constexpr Relation anchor_bond_zero{
    "anchor_bond_zero",
    "anchor method with a study point that considers the anchor: the allowable bond stress τa and "
    "the friction τ around the anchor body not 0",
    Judgement::question,
    dom::kJkn5,
    "次のアンカーの応力度が0です。",
    "0の応力度から求める長さ（テンドン付着長またはアンカー体定着長）は0として、定着長が計算されます"
    "。"};
// The pull-out check's coefficients of the fill.
inline constexpr Relation pull_out_coefficient_sign{
    "pull_out_coefficient_sign",
    "pull-out check: the fill's earth-pressure coefficient K and friction coefficient f not below "
    "0",
    Judgement::stop,
    dom::kJkn5,
    "セルラー抜け出しの検討の土圧係数 K または摩擦係数 f が負の値です。",
    "中詰めの土圧または摩擦抵抗が負になり、負の安全率が計算されます。値を確認して下さい。"};
inline constexpr Relation pull_out_coefficient_size{
    "pull_out_coefficient_size",
    "pull-out check: the fill's K and f not above 1",
    Judgement::question,
    dom::kJkn5,
    "セルラー抜け出しの検討の土圧係数 K または摩擦係数 f が1.0より大きく設定されています。",
    "中詰めの摩擦抵抗が大きく計算されます。"};
// A reduction that multiplies: 1.00 means none, and 2 or 10 is no reduction.
inline constexpr Relation earth_pressure_reduction{
    "earth_pressure_reduction",
    "earth-pressure reduction taken (outside 1 ± 0.0001, earth_pressure_reduced): its coefficient "
    "not above 1",
    Judgement::question,
    "設計条件-３：土圧強度の低減係数",
    "土圧強度の低減係数が1.0より大きく設定されています。",
    "土圧強度は低減係数を乗じて、大きく計算されます。"};
} // namespace rel

// pull_out_row_height: the rule by which the conditions page keeps a load row.
bool load_row_has_height(double top, double bottom);
// The moments of a force are given (M計算SW 1 入力値), as the calculation takes them; any other
// switch computes them from the point of action.
bool gai_moments_given(int msw);
// The calculation reads the forces of case c (each one's study points' flags, and its moments'
// switch where it is considered at a counted point) where the case is computed: switched on, or
// L.W.L.'s normal and seismic cases, which the tide-level trial computes at each of its steps.
bool gai_case_computed(int c, const int* case_sw, int tide_trial_sw);
// gai_unused: a force the conditions page keeps (a vertical or horizontal force, or a given
// moment).
bool gai_has_values(double v, double h, int msw, double mv, double mh);
// gai_moment_given: a force placed at a point whose moments are given, and given as 0.
bool gai_moment_lost(double x, double y, int msw, double mv, double mh);
// gai_point_missing: a force (V or H) at neither a point (X and Y 0) nor with moments given.
bool gai_point_missing(double v, double h, double x, double y, int msw, double mv, double mh);
// gai_factor_zero: a factor within the tolerance of 0, which leaves the force out of its column.
bool gai_factor_left_out(double f);
// pull_out_row_overlap: two load rows, each top over bottom, share more than the tolerance.
bool load_rows_overlap(double top_a, double bot_a, double top_b, double bot_b);
// pull_out_row_above_crown: the row's top above the crown.
bool load_row_above_crown(double top, double crown);
// pull_out_stack: a cellular block where it stands (its placement point) and where the next one
// up stands (its top at the sea-side edge, the footing's end where one is there).
struct CellularPlace {
  double x = 0, y = 0;
  double top_x = 0, top_y = 0;
};
CellularPlace cellular_place(double x, double y, Footing footing, double foot_l, double h);
// The stack of cells on the plane at plane_y: its base is the last cell standing on the plane
// (-1: none, no stack), and each pass puts the first cell standing on the top of the last placed
// above it. Cells at the plane beside the base take no part. Indices into cells.
struct CellularStack {
  int base = -1;
  std::vector<int> top_down; // the stack from its top to the base
  std::vector<int> loose;    // cells above or below the plane that no pass reaches
};
CellularStack cellular_stack(const std::vector<CellularPlace>& cells, double plane_y);
// surcharge_over_sea: the top a surcharge loads lies below the L.W.L.
bool surcharge_on_sea(double top, double lwl);
// anchor_head_off_wall: the head against one study point that considers it: not below its plane
// (the plane's level under the head, within the plane's tolerance there) and within
// rel::kWallPointReach of its related blocks (the distance to the nearest).
bool anchor_head_sound(double head_y, double plane_level, double tolerance, double distance);
// anchor_bond_zero: a bond or friction stress below the 0.0001 under which the anchorage length
// skips the length it gives.
bool bond_stress_missing(double tau);
// anchor_lever: what the required tension's formulas divide by at a study point, the anchor's
// head at (dx, dy) from the point and inclined alpha (radians) below the horizontal: against
// sliding with the point's friction coefficient mu and the required ratio fs, against overturning
// with fo. `resist` takes the anchor's horizontal part as a resistance (the option file
// SETANKTH.DAT) rather than as a relief of the action. Over a denominator of kAnchorLeverMin or
// less no tension raises the ratio.
struct AnchorLevers {
  double slide = 0, turn = 0;
};
AnchorLevers anchor_levers(bool resist, double alpha, double mu, double fs, double fo, double dx,
                           double dy);
inline constexpr double kAnchorLeverMin = 0.0001;
bool anchor_lever_sound(double lever);
// pull_out_coefficient_sign.
bool coefficient_not_negative(double v);
// The run multiplies the earth pressure by its reduction coefficient where it lies outside the band
// 1 ± 0.0001, the box's last digit.
bool earth_pressure_reduced(double v);
// earth_pressure_reduction: a reduction the run takes not above 1.
bool reduction_not_above_one(double v);
// Seismic coefficients of the seismic cases. A coefficient below the tolerance counts as 0.
struct SeismicKh {
  double earth = 0, apparent = 0, inertia = 0; // JknKh(0), (1), (2)
  int apparent_sw = 0;                         // 1 k' given
};
bool seismic_kh_zero(double k);
// seismic_inertia_zero: the inertia coefficient 0 beside an earth-pressure coefficient (kh, or a
// given k') above 0.
bool inertia_kh_missing(const SeismicKh& k);
// seismic_all_zero: kh, the inertia coefficient and a given k' all 0 (the formulas' k' are kh
// times a factor).
bool seismic_kh_all_zero(const SeismicKh& k);
// apparent_kh_below: a given k' above 0 (0 is a stop of its own) below kh.
bool apparent_kh_below_earth(const SeismicKh& k);
// The receding-wave rows whose uplift is computed (case on, uplift considered), of the three
// rows: the toe points are used.
bool uplift_computed(const int* case_sw, const int* uplift_off);
// A seismic case computed for some tide row (the case switches three to a row).
bool seismic_case_computed(const int* case_sw);
// The seismic state computed: a seismic case, or the tide-level trial, which computes L.W.L.'s
// seismic case at each of its steps.
bool seismic_state_computed(const int* case_sw, int tide_trial_sw);
// load_cases: some load case computed.
bool load_case_computed(const int* case_sw, int tide_trial_sw);
// A layer's liquefaction flag is judged where the layer is in use (a computed point's layer, or
// the conditions file's single layer where it stands for them), the residual water level is
// considered and a seismic state is computed.
bool liquefaction_judged(bool layer_in_use, int dosui_rwl_sw, const int* case_sw,
                         int tide_trial_sw);

} // namespace eng
