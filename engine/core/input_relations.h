// The relations between input values: values each possible on its own whose combination
// describes no wall (a buoyancy that pulls down, an earth pressure taken from a table that is not
// there, a block standing in the air). One row per relation, judged by every program from here:
// the main program's check before a run stops or asks as the row says, naming the page; the
// engine stops where a hand-edited calculation-input file carries a relation that the main
// program stops on, and computes on where the main program only asks (as the answer Yes would).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/kh_trial_steps.h"

namespace eng {

enum class Judgement { stop, question };

struct Relation {
  const char* key;     // names the row in code and tests
  const char* relates; // what it relates, in words (for readers of this table)
  Judgement judgement; // in the main program's check before a run
  const char* caption; // the page and item the main program's box names (UTF-8)
  const char* head;    // the first line of the main program's box (UTF-8)
  const char* because; // why the run cannot use it, or what follows from it; "" none (UTF-8)
};

namespace rel {
inline constexpr Relation tide_trial_order{
    "tide_trial_order",
    "tide-level trial: H.W.L. not below L.W.L.",
    Judgement::stop,
    "設計条件-１",
    "L.W.L.からH.W.L.まで検討する際のH.W.L.がL.W.L.より下に設定されています。",
    "L.W.L.からH.W.L.まで検討できません。値を確認して下さい。"};
inline constexpr Relation crown_level{"crown_level",
                                      "crown level not below a study plane or the wall base",
                                      Judgement::stop,
                                      "設計条件-１",
                                      "天端高が検討点または壁体底面より下に設定されています。",
                                      "残留水圧が正しく計算されません。天端高を確認して下さい。"};
inline constexpr Relation given_intensity_cover{
    "given_intensity_cover",
    "given earth-pressure intensities: a table for every computed case, with an interval for every "
    "layer of every study point",
    Judgement::stop,
    "設計条件：土圧強度入力値",
    "土圧強度入力値を使用する設定ですが、次の検討点の土圧強度が入力されていません。",
    "入力のない土層の土圧は0として計算されます。[土圧強度／土圧入力]で土圧変化点初期化を行い、"
    "土圧強度を入力して下さい。"};
inline constexpr Relation given_force_cover{
    "given_force_cover",
    "given earth-pressure forces: a table for every computed case and study point",
    Judgement::stop,
    "設計条件：土圧入力値",
    "土圧入力値を使用する設定ですが、次の検討点の土圧が入力されていません。",
    "入力のない検討点の土圧は0として計算されます。[土圧強度／土圧入力]で土圧変化点初期化を行い、"
    "土圧を入力して下さい。"};
inline constexpr Relation pull_out_row_height{
    "pull_out_row_height",
    "pull-out load row: upper level above the lower level",
    Judgement::stop,
    "設計条件-５",
    "セルラー抜け出しの検討の載荷重の標高で、上側が下側より上に設定されていません。",
    "載荷重の重量が負になります。値を確認して下さい。"};
inline constexpr Relation block_gamma{
    "block_gamma",
    "block: unit weight in water below the unit weight in air (saturated)",
    Judgement::stop,
    "壁体構成：単位体積重量",
    "次のブロックの水中の単位体積重量が水上（飽和）の単位体積重量以上です。",
    "浮力が下向きに働くことになります。値を確認して下さい。"};
inline constexpr Relation fill_gamma{
    "fill_gamma",
    "fill layer: submerged unit weight below the saturated one (a void layer 0 and 0 is sound)",
    Judgement::stop,
    "壁体構成：中詰め層の単位体積重量",
    "次の中詰め層の水中の単位体積重量が飽和の単位体積重量以上です。",
    "浮力が下向きに働くことになります。値を確認して下さい。"};
inline constexpr Relation block_support{
    "block_support",
    "related block: touches the wall base or, through other related blocks, a "
    "block that does",
    Judgement::stop,
    "壁体構成：ブロック配置",
    "次のブロックは他のブロックにも壁体底面（マウンド）にも接していません。",
    "宙に浮いたブロックの重量が壁体に加わることになります。ブロックの配置を確認して下さい。"};
inline constexpr Relation block_overlap{"block_overlap",
                                        "related blocks: no two overlap",
                                        Judgement::question,
                                        "壁体構成：ブロック配置",
                                        "次のブロックが重なっています。",
                                        "重なった部分の重量は二重に計算されます。"};
inline constexpr Relation action_point_level{
    "action_point_level",
    "earth-pressure action point: not below its study plane",
    Judgement::question,
    "検討点：土圧作用点",
    "次の土圧作用点が検討点（検討面）より下にあります。",
    "検討面より下の土圧も検討点に作用するものとして計算されます。"};

// Levels in their order, lengths that add up, given tables that fit their study point.
inline constexpr Relation pull_out_row_overlap{
    "pull_out_row_overlap",
    "pull-out load rows: no two share a height",
    Judgement::stop,
    "設計条件-５",
    "セルラー抜け出しの検討の載荷重の標高の範囲が重なっています。",
    "重なった部分の重量は二重に計算されます。値を確認して下さい。"};
inline constexpr Relation pull_out_row_above_crown{
    "pull_out_row_above_crown",
    "pull-out load row: not wholly above the crown",
    Judgement::question,
    "設計条件-５",
    "セルラー抜け出しの検討の載荷重が天端高より上にあります。",
    "天端より上の載荷重も中詰めに作用するものとして計算されます。"};
inline constexpr Relation ksn_footing_height{
    "ksn_footing_height",
    "caisson or cellular footing: its height with the haunch below the block's height",
    Judgement::stop,
    "壁体構成：ケーソン・セルラー寸法",
    "次のブロックのフーチングの高さ（ハンチを含む）がブロックの高さ以上です。",
    "フーチングの重量が計算されません。寸法を確認して下さい。"};
inline constexpr Relation ksn_fill_depth{
    "ksn_fill_depth",
    "caisson or cellular fill: the layers of a chamber no thicker than the chamber is high",
    Judgement::stop,
    "壁体構成：ケーソン・セルラー寸法",
    "次のブロックの中詰め層の層厚の合計が有効層厚を超えています。",
    "室の高さを超えた中詰め層の重量が正しく計算されません。層厚を確認して下さい。"};
inline constexpr Relation ksn_chamber_width{
    "ksn_chamber_width",
    "caisson or cellular: chamber widths, partitions and side walls add up to the width",
    Judgement::stop,
    "壁体構成：ケーソン・セルラー寸法",
    "次のブロックの横断方向の各室寸法と側壁・隔壁厚さの合計が幅と一致しません。",
    "中詰めの重量が幅と異なる寸法で計算されます。寸法を確認して下さい。"};
inline constexpr Relation action_point_order{
    "action_point_order",
    "earth-pressure action points of a study point: top down",
    Judgement::stop,
    "検討点：土圧作用点",
    "次の土圧作用点が一つ前の土圧作用点より上にあります。",
    "土圧作用点は上から順に設定して下さい。"};
inline constexpr Relation rwl_below_tide{"rwl_below_tide",
                                         "residual water level: not below its tide level",
                                         Judgement::question,
                                         "設計条件-１",
                                         "次の残留水位 R.W.L が検討潮位より下にあります。",
                                         "残留水位差は0として計算されます。"};
inline constexpr Relation tide_trial_steps{
    "tide_trial_steps",
    "tide-level trial: no more steps from L.W.L. to H.W.L. than the engine takes",
    Judgement::stop,
    "設計条件-１",
    "L.W.L.からH.W.L.まで検討する際の検討回数が上限(10000回)を超えます。",
    "検討ピッチを大きくして下さい。"};
inline constexpr Relation given_intensity_levels{
    "given_intensity_levels",
    "given earth-pressure intensities: the levels of each interval those of its layer",
    Judgement::question,
    "設計条件：土圧強度入力値",
    "土圧強度入力値の区間の標高が検討点の土層の標高と異なります。",
    "土圧強度は区間の順に土層に割り当てられ、入力された標高は使用されません。"};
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
inline constexpr Relation gai_unused{
    "gai_unused",
    "other force with values: considered at some study point of its load case",
    Judgement::question,
    "他外力：検討点考慮SW",
    "次の他外力はどの検討点でも考慮されない設定です。",
    "これらの他外力は計算に考慮されません。\r\n"
    " ※考慮するには[いいえ]をクリックし、各検討点の考慮SW（1:考慮する）を設定して下さい。"};
} // namespace rel

// Every row, in the order the main program judges them.
inline constexpr const Relation* kRelations[] = {
    &rel::tide_trial_order,
    &rel::crown_level,
    &rel::given_intensity_cover,
    &rel::given_force_cover,
    &rel::pull_out_row_height,
    &rel::block_gamma,
    &rel::fill_gamma,
    &rel::block_support,
    &rel::block_overlap,
    &rel::action_point_level,
    // Levels in their order, lengths that add up, given tables that fit.
    &rel::pull_out_row_overlap,
    &rel::pull_out_row_above_crown,
    &rel::ksn_footing_height,
    &rel::ksn_fill_depth,
    &rel::ksn_chamber_width,
    &rel::action_point_order,
    &rel::rwl_below_tide,
    &rel::tide_trial_steps,
    &rel::given_intensity_levels,
    // other forces
    &rel::gai_moment_given,
    &rel::gai_unused,
};

// The tolerance of levels and lengths in these relations.
inline constexpr double kRelationTol = 0.0001;
// Blocks closer than this touch; two outlines of one wall drawn from rounded vertices meet
// within it.
inline constexpr double kBlockContactTol = 0.001;
// Two blocks overlap when their common area exceeds this (m², a 1 mm sliver of a 1 m face).
inline constexpr double kBlockOverlapArea = 0.001;

// tide_trial_order.
bool tide_trial_ordered(double lwl, double hwl);
// crown_level: the given crown against a study plane or the wall base.
bool crown_not_below(double crown, double level);
// pull_out_row_height: the rule by which the conditions page keeps a load row.
bool load_row_has_height(double top, double bottom);
// block_gamma: a block's unit weight in water against its unit weight in air (saturated).
bool block_gamma_sound(double gamma, double gamma_sub);
// fill_gamma: a fill layer's submerged and saturated unit weights; a layer of sea water (0 in
// water) and a void (0 and 0) are sound.
bool fill_gamma_sound(double gamma_sat, double gamma_sub);
// action_point_level.
bool action_point_not_below(double ap_y, double plane_y);

// other forces
// gai_unused: a force the conditions page keeps (a vertical or horizontal force, or a given
// moment).
bool gai_has_values(double v, double h, int msw, double mv, double mh);
// gai_moment_given: a force placed at a point whose moments are given, and given as 0.
bool gai_moment_lost(double x, double y, int msw, double mv, double mh);

// The first layer of a study point whose action points lie at ap_y[0..n-1], top down, that the
// residual water level crosses strictly inside (ap_y[j] > rwl > ap_y[j + 1]); -1 when none. The
// earth-pressure stage makes the level a boundary there.
int rwl_crossing(const double* ap_y, int n, double rwl);
// given_intensity_cover: the layers of that study point once the residual water level is a
// boundary where rwl_crossing finds it. 0 for fewer than two points.
int layers_with_rwl(const double* ap_y, int n, double rwl);

// Levels in their order, lengths that add up, given tables that fit.
// Chamber widths and the levels of given tables, as files carry them to three decimals.
inline constexpr double kLengthSumTol = 0.001;
// pull_out_row_overlap: two load rows, each top over bottom, share more than the tolerance.
bool load_rows_overlap(double top_a, double bot_a, double top_b, double bot_b);
// pull_out_row_above_crown: the row's bottom at or above the crown.
bool load_row_above_crown(double bottom, double crown);
// ksn_footing_height: a footing of height h_f and haunch a_f below the block height h.
bool footing_below_top(double foot_h, double foot_haunch, double h);
// ksn_fill_depth: the layers of one chamber, summed, against the height they fill.
bool fill_fits_chamber(double layers, double fill_h);
// ksn_chamber_width: the width the chambers must fill, B - sides·t_s - (n - 1)·t_p.
double chamber_net_width(double b, int sides, double side, int n, double part);
bool chambers_fill_width(double net, double sum);
// ksn_chamber_width is judged where the walls have sizes; a wall below 0 stops the weights, which
// name it.
bool walls_sized(double side, double part);
// action_point_order: the next action point not above the one before it.
bool action_points_ordered(double upper_y, double next_y);
// rwl_below_tide.
bool rwl_not_below_tide(double rwl, double tide);
// tide_trial_steps: trunc((H.W.L. - L.W.L.) / pitch) + 2 steps; a pitch of 0 or below is another
// stop's matter.
bool tide_trial_steps_fit(double lwl, double hwl, double pitch);
// given_intensity_levels: the levels of the layers of a study point, top down, once the residual
// water level is a boundary where rwl_crossing finds it.
std::vector<double> layer_levels(const double* ap_y, int n, double rwl);
// An interval's given upper and lower level against its layer's.
bool given_interval_fits(double up, double low, double layer_up, double layer_low);

// The states of a load case by their number, c % 3 of case c (UTF-8).
inline constexpr const char* kCaseStateNames[] = {"常時", "地震時", "引波時"};

// The tab of the earth-pressure strength dialog that holds the table of load case c: "L.W.L. 常時"
// (UTF-8).
std::string given_table_caption(int c);

// One block's outline, closed implicitly.
struct BlockOutline {
  int block = -1; // slot, carried through for the caller's names
  std::vector<double> x, y;
};

// The wall base: the lowest vertex of all the outlines; none without a vertex.
std::optional<double> wall_base(const std::vector<BlockOutline>& blocks);
// block_support: the blocks (their list positions) that neither stand at the wall base nor
// touch, directly or through other blocks of the list, a block that does.
std::vector<int> unsupported_blocks(const std::vector<BlockOutline>& blocks);
// block_overlap: the area the two outlines share (m²).
double overlap_area(const BlockOutline& a, const BlockOutline& b);

} // namespace eng
