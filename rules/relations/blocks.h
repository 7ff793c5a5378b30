// Relations of the blocks: unit weights of a block and of its fill, the members of caissons,
// cellular and L-shaped blocks against each other, outlines, wave-absorbing blocks and their
// shapes, and blocks against each other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/relations/relation.h"

namespace eng {

namespace rel {
inline constexpr Relation block_gamma{
    "block_gamma",
    "block: unit weight in water below the unit weight in air (saturated)",
    Judgement::stop,
    dom::kBlockGammaPage,
    "次のブロックの水中の単位体積重量が水上（飽和）の単位体積重量以上です。",
    "浮力が下向きに働くことになります。値を確認して下さい。"};
inline constexpr Relation fill_gamma{
    "fill_gamma",
    "fill layer: submerged unit weight below the saturated one (a void layer 0 and 0 is sound)",
    Judgement::stop,
    dom::kFillGammaPage,
    "次の中詰め層（Ｌ型ブロックでは裏込め層）の水中の単位体積重量が飽和の単位体積重量以上です。",
    "浮力が下向きに働くことになります。値を確認して下さい。"};
// Only these layers and the pull-out load rows may hold a unit weight in air of 0: the domains of
// the other materials stop on it, and a caisson weighs its fill saturated above the water too.
inline constexpr Relation fill_gamma_dry{
    "fill_gamma_dry",
    "fill layer weighed wet above the water (cellular and L-shaped blocks) reaching above the "
    "lowest residual water level: a wet unit weight where the submerged one is set",
    Judgement::question,
    dom::kFillGammaPage,
    "次の中詰め層の湿潤の単位体積重量が0ですが、中詰め層が最も低い残留水位より上にあります。",
    "残留水位より上の中詰め層の重量は0として計算されます。"};
// A chamber may hold a layer of sea water (γ' 0, γsat that of the water); a fill far heavier
// than the water with γ' 0 is a blank cell, and weighs nothing below the water.
inline constexpr Relation fill_gamma_sub_zero{
    "fill_gamma_sub_zero",
    "fill layer reaching below the highest residual water level computed: a submerged unit "
    "weight above 0 where the saturated one lies clearly above the water's (by more than a "
    "fifth; a layer of sea water is sound)",
    Judgement::question,
    dom::kFillGammaPage,
    "次の中詰め層の水中の単位体積重量が0ですが、飽和の単位体積重量が水の単位体積重量より大きく設定"
    "されています。",
    "残留水位より下の中詰め層の重量は0（海水と同じ）として計算されます。"};
// The fill rules let a chamber's layer weigh nothing (a void), as an empty chamber may be meant;
// a layer typed with its thickness and its unit weights left blank is the same on the page.
inline constexpr Relation fill_layer_weightless{
    "fill_layer_weightless",
    "fill layer of a caisson or cellular block, backfill layer of an L-shaped block: with a "
    "thickness (in some chamber), some unit weight it is weighed by not 0",
    Judgement::question,
    dom::kFillGammaPage,
    "次の中詰め層（Ｌ型ブロックでは裏込め層）は層厚がありますが、単位体積重量がすべて0です。",
    "この層は重量0（空の室）として計算されます。空の室とする場合は[はい]をクリックして下さい。"};
inline constexpr Relation block_overlap{"block_overlap",
                                        "related blocks: no two overlap",
                                        Judgement::question,
                                        dom::kBlockPlacePage,
                                        "次のブロックが重なっています。",
                                        "重なった部分の重量は二重に計算されます。"};
inline constexpr Relation ksn_member_size{
    "ksn_member_size",
    "caisson or cellular block: every member the weight forms of its sizes builds "
    "(ksn_member_faults: "
    "no size below 0, a footing of height and length above 0 as the dialog takes it (a caisson's "
    "0 where the marker file admits zero sizes), chambers that hold their haunches, a footing "
    "that holds its haunch, a caisson's slab below its top and its top band within its walls and "
    "chambers, a caisson's bottom haunch its haunch, a cellular block's openings within their "
    "walls and the chambers' walls between the haunches, a length along the wall to divide by)",
    Judgement::stop,
    dom::kKsnSizePage,
    "次のブロックの部材の寸法が負か、部材が他の部材に収まりません。",
    "負の寸法の部材は重量が負になり、収まらない部材は重量が大きく、または部材を欠いて計算され、断面"
    "が成り立ちません。寸法を確認して下さい。"};
inline constexpr Relation ksn_footing_height{
    "ksn_footing_height",
    "caisson or cellular footing: its height with the haunch below the block's height",
    Judgement::stop,
    dom::kKsnSizePage,
    "次のブロックのフーチングの高さ（ハンチを含む）がブロックの高さ以上です。",
    "フーチングの重量が計算されません。寸法を確認して下さい。"};
// The caisson dialog takes a caisson of height 0 where the marker file admits zero sizes.
inline constexpr Relation ksn_no_height{
    "ksn_no_height",
    "caisson or cellular block related to a study point: a height above 0 (ksn_has_height; one of "
    "no height, which the caisson dialog takes where the marker file admits zero sizes, weighs "
    "nothing)",
    Judgement::question,
    dom::kKsnSizePage,
    "次のブロックの高さが0です。",
    "高さ0のブロックは重量0として計算され、検討点の重量に加わりません。"};
inline constexpr Relation ksn_fill_depth{
    "ksn_fill_depth",
    "caisson or cellular fill: the layers of a chamber, stacked from its top, reach its floor (the "
    "bottom slab, or the cellular block's base) and no further",
    Judgement::stop,
    dom::kKsnSizePage,
    "次のブロックの中詰め層の層厚の合計が有効層厚と一致しません。",
    "中詰め層は天端から層厚の順に積まれるため、室の高さを超えた層は底版に食い込み、足りない層は室の"
    "底に空きを残して計算されます。室の上部を空ける場合は、単位体積重量0の層を上に設定して"
    "下さい。"};
inline constexpr Relation ksn_chamber_width{
    "ksn_chamber_width",
    "caisson or cellular: chamber widths, partitions and side walls add up to the width",
    Judgement::stop,
    dom::kKsnSizePage,
    "次のブロックの横断方向の各室寸法と側壁・隔壁厚さの合計が幅と一致しません。",
    "中詰めの重量が幅と異なる寸法で計算されます。寸法を確認して下さい。"};
inline constexpr Relation ksn_chamber_length{
    "ksn_chamber_length",
    "caisson or cellular: chamber lengths, partitions and both side walls add up to the length "
    "along the wall",
    Judgement::stop,
    dom::kKsnSizePage,
    "次のブロックの縦断方向の各室寸法と側壁・隔壁厚さの合計が長さと一致しません。",
    "中詰めの重量が長さと異なる寸法で計算されます。寸法を確認して下さい。"};
// Blocks and their study planes.
// The sizes of an L-shaped block its dialog refuses, and its members against each other.
inline constexpr Relation lbk_member_size{
    "lbk_member_size",
    "L-shaped block: the sizes its dialog takes and members that fit each other "
    "(lbk_size_faults, lbk_member_faults: the counterforts one or two, the main sizes and B "
    "0.0001 or more; the counterfort, the haunches and the footing's haunch within the sizes that "
    "hold them; two counterforts within B and their haunches within the gap between them)",
    Judgement::stop,
    "壁体構成：L型ブロック寸法",
    "次のL型ブロックの部材の寸法が負か、部材が他の部材に収まりません。",
    "負の寸法の部材は重量が負になり、収まらない部材はブロックの外まで重量が計算され、断面が成り立"
    "ちません。寸法を確認して下さい。"};
// A polygon's dialog stores a vertex table of one or two rows; the weight divides no area then.
inline constexpr Relation block_vertices{
    "block_vertices",
    "polygon or rectangular block: an outline the weight divides (a polygon's count of vertices "
    "three or more, each of them set; an outline that encloses an area and divides, in the "
    "division direction of the conditions, into pieces of no negative size, and so do the parts "
    "the water levels cut a polygon related to a study point into)",
    Judgement::stop,
    "壁体構成：ブロック形状",
    "次のブロックの外形線の頂点が足りないか、一直線上に並ぶか、外形線が分割できません。",
    "頂点が3点未満か一直線上に並ぶ外形線は重量0、未設定の頂点（9999）はその座標の頂点として計算さ"
    "れ、分割できない外形線は重量が求まりません。ブロックの形状で3点以上の頂点を入力し、分割できな"
    "い外形線は設計条件の[ブロック分割]の縦切り・横切りを切り替えるか、ブロックを複数に分けて入力し"
    "て下さい。"};
inline constexpr Relation lbk_inclined_section{
    "lbk_inclined_section",
    "L-shaped block with an inclined front wall: dimensions that build its section (the front "
    "face leaning less than a right angle from a vertical foot no lower than the slab, the back "
    "face meeting the slab top landward of the foot, the haunch line's top above the slab, the "
    "back face in front of the heel deduction)",
    Judgement::stop,
    "壁体構成：L型ブロック寸法",
    "次のL型ブロック(前壁傾斜)の寸法では断面が成り立ちません。",
    "前壁・扶壁・ハンチの部材の寸法が負になり、重量が求まりません。寸法を確認して下さい。"};
// The inclined front's section is lbk_inclined_section's; the dialog refuses the same height.
inline constexpr Relation lbk_height{
    "lbk_height",
    "L-shaped block other than the inclined front: its height H not below the thickness Tt of its "
    "bottom slab (by the weight stage's 0.0001)",
    Judgement::stop,
    "壁体構成：L型ブロック寸法",
    "次のL型ブロックの全高 H が底版厚 Tt より小さく設定されています。",
    "前壁と扶壁の高さが負になり、断面が成り立ちません。全高 H を底版厚 Tt 以上にして下さい。"};
// Three vertices on one line, the outline turning back at the middle one: its two edges overlap
// and enclose nothing, which the crossing's words would not tell.
inline constexpr Relation block_outline_fold{
    "block_outline_fold",
    "polygon or rectangular block: no three vertices in a row on one line with the outline "
    "turning straight back at the middle one (its two edges overlapping)",
    Judgement::stop,
    "壁体構成：ブロック形状",
    "次のブロックの外形線で、連続する3つの構成点が一直線上に並び、外形線が折り返しています。",
    "重なった辺の間には面積がなく、ブロックの重量と重心が求まりません。一直線上の構成点の入力順を"
    "確認して下さい。"};
inline constexpr Relation block_outline_crossing{
    "block_outline_crossing",
    "polygon or rectangular block (a rectangle's stored corners edited by hand): no two edges of "
    "its outline meet but neighbours at their common vertex (an outline folding back on one line "
    "is block_outline_fold's)",
    Judgement::stop,
    "壁体構成：ブロック形状",
    "次のブロックの外形線が交差しています。",
    "ブロックの重量と重心が求まりません。構成点の入力順を確認して下さい。"};
// The block dialog turns an outline typed the other way round; one saved before it did, imported or
// edited by hand reaches the division of the weight, which takes the outline clockwise.
inline constexpr Relation block_outline_winding{
    "block_outline_winding",
    "polygon or rectangular block: its outline runs clockwise (walking along it with y up, the "
    "block lies on the right), as the block dialog stores it",
    Judgement::stop,
    "壁体構成：ブロック形状",
    "次のブロックの外形線の構成点が左回り（反時計回り）に並んでいます。",
    "ブロックの重量と重心は右回りの外形線で求めます。ブロックの形状を開いて[終了]で閉じると右回り"
    "に変換されます。"};
// The weight divides each polygon into rectangles and triangles, with room for 100 of them and
// 300 lines between them: a saw tooth of many vertices needs more.
inline constexpr Relation block_division_count{
    "block_division_count",
    "polygon block related to a study point: its outline divides, in the division direction of "
    "the conditions, into at most 100 pieces and 300 division lines",
    Judgement::stop,
    "壁体構成：ブロック形状",
    "次のブロックの外形線は、分割すると図形が100個または分割線が300本を超えます。",
    "ブロックの重量と重心は外形線を長方形と三角形（100個、分割線300本まで）に分けて求めます。"
    "構成点を減らすか、ブロックを複数に分けて入力するか、設計条件の[ブロック分割]の縦切り・横切りを"
    "切り替えて下さい。"};
inline constexpr Relation block_centroid{
    "block_centroid",
    "block with a given centroid (vertical or layered wave-absorbing block): its centroid inside "
    "or on its outline",
    Judgement::stop,
    "壁体構成：ブロック重心",
    "次のブロックの重心がブロックの外にあります。",
    "ブロックの重量がブロックの外に作用することになります。重心の値を確認して下さい。"};
inline constexpr Relation sho_volume{
    "sho_volume",
    "vertical or layered wave-absorbing block: its concrete volume within its box B·H·L (a layered "
    "block's those of its shape row)",
    Judgement::stop,
    dom::kBlockPage,
    "次の消波ブロックのコンクリート体積が横断方向×高さ方向×縦断方向の体積を超えています。",
    "水中の単位体積重量が負になり、重量より大きな浮力が計算されます。値を確認して下さい。"};
inline constexpr Relation shb_layer_table{
    "shb_layer_table",
    "catalogue shape a layered wave-absorbing block takes: its volume-by-layer table's heights "
    "rise (a row repeating the height before it with ΔV 0 is sound), no V is off alone from the "
    "ΔV added up to it (they agree again below), the last V is the shape's V (each within the "
    "rounding of its own figures)",
    Judgement::stop,
    dom::kBlockPage,
    "次のブロック形状の層別体積が、高さの順またはコンクリート体積と合っていません。",
    "水位で切られたブロックの体積と浮力が、ブロックの体積と異なる表から計算されます。形状ファイルを"
    "確認し、形状選択で選び直して下さい。"};
inline constexpr Relation shb_layer_dv{
    "shb_layer_dv",
    "catalogue shape a layered wave-absorbing block takes: each layer's ΔV the rise of V below it "
    "(a ΔV off alone, where the V agree with each other and with the shape's V, is asked about)",
    Judgement::question,
    dom::kBlockPage,
    "次のブロック形状の層別体積で、⊿V の計が V と一致しません。",
    "体積と浮力は V から計算され、⊿V は使われません。"};
// A shape whose layers each give the centroid of the volume up to their top (its switch 1) lifts
// a block a water level cuts at that centroid: 13.36 typed for 1.336 puts the buoyancy metres
// outside the block and moves the overturning factor with it.
inline constexpr Relation shb_layer_centroid{
    "shb_layer_centroid",
    "catalogue shape a layered wave-absorbing block takes with a centroid per layer (its switch "
    "1): each layer's centroid x within the width of the shape's outline (its four corners) up to "
    "the layer's top, within 0.001",
    Judgement::stop,
    dom::kBlockPage,
    "次のブロック形状の層別の重心位置が、その層の高さまでのブロックの外にあります。",
    "水位で切られたブロックの浮力が、ブロックの外に作用するものとして計算されます。形状ファイルを"
    "確認し、形状選択で選び直して下さい。"};
// A length for the weight longer than the length per metre divides the weight of overlapping
// blocks; a shorter one is blocks spaced along the wall.
inline constexpr Relation block_length_overlap{
    "block_length_overlap",
    "polygon, rectangle, caisson, cellular or layered wave-absorbing block: its length for the "
    "weight (a caisson's length, a layered block's shape's L) not above its length for the "
    "per-metre conversion (a layered block's own L)",
    Judgement::question,
    dom::kBlockPage,
    "次のブロックの重量計算用延長がm換算用延長より長く設定されています。",
    "ブロックが壁体の延長方向に重なるものとして、1m当りの重量が大きく計算されます。"};
// A block's weight per metre of wall over its section's area is the unit weight it is weighed
// by: a wave-absorbing block whose length along the wall is typed short of its piece (0.2 for 2)
// weighs ten times a concrete block. A polygon's, rectangle's, caisson's or cellular block's
// exceeds its heaviest unit weight only through a length for the weight longer than the length
// per metre, block_length_overlap's question; an L-shaped block's stays within its unit weights.
inline constexpr Relation block_weight_section{
    "block_weight_section",
    "vertical or layered wave-absorbing block: its weight per metre of wall (one piece's weight "
    "over its length along the wall) over its section B·H not above a block's unit-weight bound "
    "(40 kN/m³)",
    Judgement::question,
    dom::kBlockPage,
    "次のブロックの1m当りの重量を断面積で割った値が、ブロックの単位体積重量として大きすぎます。",
    "縦断方向の長さ L を確認して下さい。入力値のまま重量が計算されます。"};
inline constexpr Relation block_buoyancy{
    "block_buoyancy",
    "block reaching below a tide: the buoyancy per volume (unit weight in air or saturated less "
    "the submerged one) near the unit weight of water",
    Judgement::question,
    dom::kBlockGammaPage,
    "次のブロックの単位体積重量の差（浮力）が水の単位体積重量と大きく異なります。",
    "浮力は単位体積重量の差に体積を乗じて計算されます。"};
// The L-shaped block's fill and the vertical wave-absorbing block's weight.
inline constexpr Relation lbk_fill_depth{
    "lbk_fill_depth",
    "L-shaped block: its fill layers add up to the fill space above the bottom slab (H - Tt; "
    "for the inclined front wall, the top of the haunch line along its back face less Tt)",
    Judgement::stop,
    "壁体構成：L型ブロック裏込め材",
    "次のブロックの裏込め材の層厚の合計が裏込め材有効層厚と一致しません。",
    "裏込め材は天端から層厚の順に積まれるため、最下層が底版に食い込むか底版との間に空きが"
    "できて計算されます。層厚を確認して下さい。"};
inline constexpr Relation sho_weight{
    "sho_weight",
    "vertical wave-absorbing block: its weight above the weight of the water its concrete "
    "volume displaces (W > γw·V)",
    Judgement::stop,
    dom::kBlockPage,
    "次の消波ブロックの実重量が、コンクリート体積と同じ体積の水の重量以下です。",
    "水中の単位体積重量が0以下になり、ブロックが浮くものとして計算されます。値を確認して下さい。"};
} // namespace rel

// block_gamma: a block's unit weight in water against its unit weight in air (saturated).
bool block_gamma_sound(double gamma, double gamma_sub);
// fill_gamma: a fill layer's submerged and saturated unit weights; a layer of sea water (0 in
// water) and a void (0 and 0) are sound.
bool fill_gamma_sound(double gamma_sat, double gamma_sub);
// block_buoyancy: the buoyancy per volume against the unit weight of water, within a fifth of it.
inline constexpr double kBuoyancyTol = 0.2;
bool buoyancy_near_water(double gamma, double gamma_sub, double gamma_w);
// fill_gamma_sub_zero: a submerged unit weight of 0 beside a saturated one heavier than the water
// by more than kBuoyancyTol of it.
bool fill_sub_missing(double gamma_sat, double gamma_sub, double gamma_w);
// Whether one of the first `points` study points relates the block in `slot` (its switch 1):
// the calculation weighs, divides and draws only such blocks, and the checks judge the same.
// related_sw(k) gives point k's switches, one per slot.
template <class Sw> bool related_to_a_point(int slot, int points, Sw&& related_sw) {
  for (int k = 0; k < points; ++k)
    if (related_sw(k)[slot] == 1)
      return true;
  return false;
}
// Block kinds as the block file numbers them.
namespace blk_kind {
inline constexpr int polygon = 0, rect = 1, caisson = 2, cellular = 3, upright_absorbing = 4,
                     l_shaped = 5, layered_absorbing = 8;
}
// related_block_below: the top of a block where the weight places it, for the kinds it builds
// from a placement point and their dimensions (caisson, cellular, vertical and layered
// wave-absorbing and L-shaped blocks): the placement's level plus the block's height. None for a
// polygon or a rectangle, which it takes from their outlines. The outline a file carries is drawn
// from the placement, and lags behind one edited by hand.
std::optional<double> placed_block_top(int kind, double place_y, double height);
// The blocks whose outline a row judges by their kind: block_outline_crossing the polygons (typed
// vertex by vertex), block_outline_winding the polygons and rectangles, block_division_count the
// polygons related to a study point; lbk_inclined_section an L-shaped block of the inclined front
// wall's shape.
bool outline_crossing_judged(int kind);
// lbk_height: the height against the slab, as the weight stage and the block dialog judge it; the
// inclined front (shape 3) is lbk_inclined_section's.
bool lbk_height_judged(int kind, int shape);
bool lbk_height_sound(double h, double tt);
bool outline_winding_judged(int kind);
bool outline_division_judged(int kind, bool related);
bool lbk_section_judged(int kind, int shape);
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
// The unit weights a block of one kind keeps, as every row on them reads them: the array of its
// own (none for kind 4, which derives them from its weight and volume), the fill layers it weighs
// (a caisson's and a cellular block's chambers, the L-shaped block's backfill) and whether it
// weighs their wet unit weight above the water (the cellular and the L-shaped blocks; a caisson's
// fill is saturated or submerged). Each program maps these to its own fields once.
enum class GammaArray { none, nin, ksn, lbk, shb };
enum class FillLayers { none, ksn, lbk };
struct BlockWeights {
  GammaArray gamma = GammaArray::none;
  FillLayers fill = FillLayers::none;
  bool fill_wet = false;
};
BlockWeights block_weights(int kind);
// The layers of one chamber, summed, no thicker than the height they fill.
bool fill_fits_chamber(double layers, double fill_h);
// ksn_fill_depth: the layers of one chamber, summed, fill its height fill_h; tol the block
// dialog's 0.0001 on the figures typed, or the files' three decimals.
bool fill_fills_chamber(double layers, double fill_h, double tol = kLengthSumTol);
// ksn_chamber_width, ksn_chamber_length: the size the chambers must fill, B - sides·t_s -
// (n - 1)·t_p (along the wall always two side walls), held to the caisson dialog's 0.0001 on
// the figures typed (the files keep them whole).
inline constexpr double kChamberSumTol = 0.0001;
double chamber_net_width(double b, int sides, double side, int n, double part);
bool chambers_fill_width(double net, double sum, double tol = kChamberSumTol);
// ksn_chamber_width is judged where the walls have sizes; a wall below 0 stops the weights, which
// name it.
bool walls_sized(double side, double part);
// The n chambers of one direction, sizes cells, against that size: off where the walls have sizes
// and the chambers do not add up to the net.
struct ChamberSum {
  double net = 0, sum = 0;
  bool off = false;
};
ChamberSum chamber_sum(const double* cells, int n, double outer, int sides, double side,
                       double part);
// lbk_fill_depth: the space an L-shaped block's fill layers stack down into from the crest of
// the fill, as the block dialog computes it unrounded: H - Tt; for the inclined front wall
// (shape 3) the top of the haunch line along its back face, H - (Tz + Sh)·sin θ with
// θ = atan2(Lz, H - Ha), less Tt.
inline constexpr int kLbkInclinedFront = 3;
double lbk_fill_space(int shape, double h, double tt, double ha, double lz, double tz, double sh);
// The dialog holds the sum to 0.0001 of the inclined front's crest rounded to 0.001 by the
// project's rule (which may round up or down): within 2 mm the layers fit.
inline constexpr double kLbkFillTol = 0.002;
bool lbk_fill_fits(double layers, double space);
// lbk_inclined_section: the section of an L-shaped block whose front wall leans (shape 3) from
// the key points the weight stage builds it on, x landward from the foot of the front face, z up
// from the base: the lean θ = atan2(Lz, H - Ha) from the vertical, the crest of the back face
// P3, the top of the haunch line P4, the back face at the slab top P11 and at the level of P4
// (P14).
struct LbkInclinedDims {
  double h, tt, ha, fb; // H, Tt, the vertical part Ha, the heel deduction's height Fb
  double l, tz, lz, fa; // L, Tz, the lean Lz at the crest, the heel deduction's length Fa
  double sh;            // Sh
};
// What does not build, in the order judged.
enum class LbkInclinedFault {
  none,
  no_lean,           // θ not below a right angle: Ha not below H (Lz not 0)
  foot_below_slab,   // Ha below Tt
  back_face_seaward, // P11 seaward of the foot
  haunch_in_slab,    // P4 not above the slab top: no counterfort above it
  back_face_behind   // P14 landward of L - Fa
};
struct LbkInclinedSection {
  double c = 0, s = 0, tn = 0; // of θ
  double fa = 0, fb = 0;       // the heel deduction: 0 and 0 unless both sides are above 0
  double x3 = 0, z3 = 0, x4 = 0, z4 = 0, x11 = 0, x14 = 0, z14 = 0;
  LbkInclinedFault fault = LbkInclinedFault::none; // the first broken
  double value = 0, bound = 0;                     // what the fault compares
};
LbkInclinedSection lbk_inclined_section(const LbkInclinedDims& d);
// The section's fault in words naming the dimensions by their boxes in the block dialog, the
// names of the value and the bound it compares, and the box of the dialog's dimension page
// (0 L .. 12 Bb) it refuses at (UTF-8); none without a fault.
struct LbkInclinedWords {
  const char* words;
  const char* value;
  const char* bound;
  int box;
};
std::optional<LbkInclinedWords> lbk_inclined_words(const LbkInclinedSection& s);
// sho_weight: the piece heavier than the water its concrete displaces.
bool sho_weight_sound(double w, double v, double gamma_w);
// The row of the shape table a layered wave-absorbing block takes: its index, where the table's
// `rows` rows in use (of `capacity`) hold it. None for a block of another kind, and none for an
// index outside the table: the calculation has no row to read there, and the engine's block
// reader refuses such a block before any row is judged.
std::optional<int> shape_row(int kind, int index, int rows, int capacity);
// block_centroid, sho_volume: where the weight takes a wave-absorbing block's concrete volume,
// box and centroid from: a vertical block its own record, a layered one its shape row (as
// shape_row finds it). None for a block of another kind.
struct AbsorbingSource {
  bool own;      // the block's own record
  int shape_row; // else the row of the shape table
};
std::optional<AbsorbingSource> absorbing_source(int kind, int index, int rows, int capacity);
// sho_volume: the concrete of a vertical wave-absorbing block (a layered one's shape row) lies
// within its box.
bool sho_volume_fits(double v, double b, double h, double l);
// shb_layer_table: a shape's volume-by-layer table, rows from the bottom up (the top's height h,
// the layer's volume dv, the volume v below the top), against the shape's volume. Each figure is
// held to half a unit of its own last decimal (up to six), as a catalogue file is written: a V of
// 0.8 stands for anything from 0.75 to 0.85. A row at the height of the row before is sound only
// where its ΔV is 0 (a repeated row). The first row that breaks the table, or nothing; a shape
// without rows has nothing to break. The calculation reads the heights and V; a V that the ΔV
// added up miss at its row alone (they agree again below), or a last V that is not the shape's,
// is off (running_sum, total). shb_layer_dv: where the ΔV added up miss every V from a row down
// and the last V is the shape's, that row's ΔV alone is off (layer_volume).
struct ShbLayerFault {
  enum What { height, running_sum, total, layer_volume } what;
  int row;    // from 0
  double sum; // the ΔV added up to the row (running_sum)
};
std::optional<ShbLayerFault> shb_layer_fault(const double* h, const double* dv, const double* v,
                                             int n, double total_v);
// shb_layer_centroid: the x range of a shape's outline (x, y of its corners from its lower left
// corner, n of them) up to the height top; the whole outline's where it has no part there.
struct XRange {
  double left = 0.0, right = 0.0;
};
XRange shape_width_below(const double* x, const double* y, int n, double top);
// The corners of a catalogue shape's outline: its first four points.
inline constexpr int kShapeCorners = 4;
bool shape_centroid_within(double gx, const XRange& r);
// block_length_overlap: the weight's length against the per-metre length.
bool weight_length_within(double w_len, double m_len);
// block_weight_section: one piece's weight w over its length l along the wall, over its section
// b·h (kN/m³); none where the sizes give no section or length (their domains stop on those).
std::optional<double> weight_per_section(double w, double b, double h, double l);
bool weight_per_section_sound(double v);
// A caisson's or cellular block's per-metre length: its length along the wall where 0 is typed.
double ksn_per_metre_length(double l, double m_len);
// block_centroid of a layered wave-absorbing block: its shape row's centroid (gx, gy) placed at
// (x, y), mirrored across the width b where the block faces right, as the weight stage places it.
struct PlacedPoint {
  double x = 0, y = 0;
};
PlacedPoint layered_centroid(double x, double y, double b, double gx, double gy, int mirror);
// One block's outline, closed implicitly.
struct BlockOutline {
  int block = -1; // slot, carried through for the caller's names
  std::vector<double> x, y;
  int first = 0; // the index of vertex 0 in the block's own vertex storage
};
// The wall base: the lowest vertex of all the outlines; none without a vertex.
std::optional<double> wall_base(const std::vector<BlockOutline>& blocks);
// The area the two outlines share (m²).
double overlap_area(const BlockOutline& a, const BlockOutline& b);
// block_overlap: the two outlines share more than kBlockOverlapArea, and more than the sliver
// that outlines meeting along their boundary leave where their vertices are kept to the
// coordinate unit (each half a unit off in each coordinate): thicker on average than
// kOverlapUnits units across its length (the diagonal of the box that holds it).
inline constexpr double kOverlapUnits = 2.0;
bool blocks_overlap(const BlockOutline& a, const BlockOutline& b, double unit);
// fill_layer_weightless: a layer thick somewhere whose unit weights the block weighs it by (its
// saturated and submerged ones, and the wet one where wet_read) are all 0.
bool fill_layer_weightless(double thickness, double sat, double wet, double sub, bool wet_read);

} // namespace eng
