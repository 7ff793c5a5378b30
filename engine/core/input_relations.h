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
// Unit weights of every material: the submerged one below each one in air (or saturated).
inline constexpr Relation backfill_gamma{
    "backfill_gamma",
    "backfill, single layer or a study point's layer: submerged unit weight below the wet and "
    "the saturated ones",
    Judgement::stop,
    "検討点：土層条件",
    "次の背面土の水中の単位体積重量が湿潤または飽和の単位体積重量以上です。",
    "水中の土が水上の土より重く計算されます。値を確認して下さい。"};
inline constexpr Relation ground_gamma{
    "ground_gamma",
    "ground section in use: each submerged unit weight (γa', γb', γc') below its own in air",
    Judgement::stop,
    "地盤条件",
    "次の地盤の水中の単位体積重量が水上の単位体積重量以上です。",
    "水中の地盤が水上の地盤より重く計算されます。値を確認して下さい。"};
inline constexpr Relation embankment_gamma{
    "embankment_gamma",
    "embankment layer: submerged unit weight below the one in air",
    Judgement::stop,
    "盛土形状：土層条件",
    "次の盛土の土層の水中の単位体積重量が水上の単位体積重量以上です。",
    "水中の盛土が水上の盛土より重く計算されます。値を確認して下さい。"};
inline constexpr Relation pull_out_gamma{
    "pull_out_gamma",
    "pull-out load row: submerged unit weight below the one above water, where that one is set",
    Judgement::stop,
    "設計条件-５",
    "セルラー抜け出しの検討の載荷重で、水中の単位体積重量が水上の単位体積重量以上です。",
    "水中の載荷重が水上の載荷重より重く計算されます。値を確認して下さい。"};
inline constexpr Relation pull_out_gamma_dry{
    "pull_out_gamma_dry",
    "pull-out load row reaching above the lowest tide: a unit weight above water",
    Judgement::question,
    "設計条件-５",
    "セルラー抜け出しの検討の載荷重で、水上の単重が0ですが、載荷重が最も低い検討潮位より上に"
    "あります。",
    "検討潮位より上の載荷重の重量は0として計算されます。"};
inline constexpr Relation block_buoyancy{
    "block_buoyancy",
    "block reaching below a tide: the buoyancy per volume (unit weight in air or saturated less "
    "the submerged one) near the unit weight of water",
    Judgement::question,
    "壁体構成：単位体積重量",
    "次のブロックの単位体積重量の差（浮力）が水の単位体積重量と大きく異なります。",
    "浮力は単位体積重量の差に体積を乗じて計算されます。"};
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
    // unit weights of every material
    &rel::backfill_gamma,
    &rel::ground_gamma,
    &rel::embankment_gamma,
    &rel::pull_out_gamma,
    &rel::pull_out_gamma_dry,
    &rel::block_buoyancy,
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

// A material's unit weight in air (or saturated) against its submerged one: sound where the one
// in air is not given (0) or lies above the submerged one.
bool unit_weight_sound(double gamma, double gamma_sub);
// block_buoyancy: the buoyancy per volume against the unit weight of water, within a fifth of it.
inline constexpr double kBuoyancyTol = 0.2;
bool buoyancy_near_water(double gamma, double gamma_sub, double gamma_w);

// Block kinds as the block file numbers them.
namespace blk_kind {
inline constexpr int polygon = 0, rect = 1, caisson = 2, cellular = 3, upright_absorbing = 4,
                     l_shaped = 5, layered_absorbing = 8;
}
// The unit weights a block of one kind compares, as positions in its unit-weight array (the one
// in water is position 1 for every kind): the submerged against each one in air or saturated;
// the first pair gives the buoyancy. Kind 4 derives both from its weight and volume: none.
struct BlockGammaPair {
  int air;
  const char* name; // "飽和", "湿潤", "水上" (UTF-8)
};
inline constexpr int kBlockGammaSub = 1;
struct BlockGammaPairs {
  BlockGammaPair pair[2];
  int count = 0;
};
BlockGammaPairs block_gamma_pairs(int kind);
// Whether a block of the kind weighs the wet unit weight of its fill layers (above the water):
// the cellular and the L-shaped blocks; a caisson's fill is saturated or submerged.
inline bool fill_wet_weighed(int kind) {
  return kind == blk_kind::cellular || kind == blk_kind::l_shaped;
}

// The first layer of a study point whose action points lie at ap_y[0..n-1], top down, that the
// residual water level crosses strictly inside (ap_y[j] > rwl > ap_y[j + 1]); -1 when none. The
// earth-pressure stage makes the level a boundary there.
int rwl_crossing(const double* ap_y, int n, double rwl);
// given_intensity_cover: the layers of that study point once the residual water level is a
// boundary where rwl_crossing finds it. 0 for fewer than two points.
int layers_with_rwl(const double* ap_y, int n, double rwl);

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
