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

#include "rules/block_members.h"
#include "rules/footing_type.h"
#include "rules/input_domains.h"
#include "rules/kh_trial_steps.h"
#include "rules/passive_formula.h"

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
inline constexpr Relation pull_out_row_height{
    "pull_out_row_height",
    "pull-out load row: upper level above the lower level",
    Judgement::stop,
    dom::kJkn5,
    "セルラー抜け出しの検討の載荷重の標高で、上側が下側より上に設定されていません。",
    "載荷重の重量が負になります。値を確認して下さい。"};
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
inline constexpr Relation action_point_level{
    "action_point_level",
    "earth-pressure action point: not below its study plane",
    Judgement::question,
    dom::kApPage,
    "次の土圧作用点が検討点（検討面）より下にあります。",
    "検討面より下の土圧も検討点に作用するものとして計算されます。"};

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
inline constexpr Relation ksn_member_size{
    "ksn_member_size",
    "caisson or cellular block: every member the weight forms of its sizes builds "
    "(ksn_member_faults: "
    "no size below 0, chambers that hold their haunches, a footing that holds its haunch, a "
    "caisson's slab below its top and its top band within its walls and chambers, a cellular "
    "block's openings within their walls and chambers, a length along the wall to divide by)",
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
// Blocks and their study planes.
// The sizes of an L-shaped block its dialog refuses, and its members against each other.
inline constexpr Relation lbk_member_size{
    "lbk_member_size",
    "L-shaped block: the sizes its dialog takes and members that fit each other "
    "(lbk_size_faults, lbk_member_faults: the counterforts one or two, the main sizes above 0, B "
    "0.0001 or more; the counterfort, the haunches and the footing's haunch within the sizes that "
    "hold them)",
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
inline constexpr Relation block_outline_crossing{
    "block_outline_crossing",
    "polygon or rectangular block (a rectangle's stored corners edited by hand): no two edges of "
    "its outline meet but neighbours at their common vertex",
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
inline constexpr Relation related_block_below{
    "related_block_below",
    "related block of a study point: not wholly at or below its study plane, by its outline or "
    "where the weight places it (placed_block_top)",
    Judgement::stop,
    dom::kRelBlkPage,
    "次の関連ブロックは検討点（検討面）より下にあります。",
    "検討面より下のブロックの重量も検討点に加わることになります。関連ブロックの設定を確認して"
    "下さい。"};
inline constexpr Relation study_point_above_blocks{
    "study_point_above_blocks",
    "crown taken from the blocks: no study point above the top of the blocks",
    Judgement::stop,
    dom::kKntPage,
    "次の検討点がブロックの上端より上にあります。",
    "天端高はブロックの上端から求めています。検討点の位置を確認して下さい。"};
inline constexpr Relation related_block_left_out{
    "related_block_left_out",
    "related blocks of a study point: every block above its plane that a related block stands on",
    Judgement::question,
    dom::kRelBlkPage,
    "次の関連ブロックが載っているブロックが、同じ検討点の関連ブロックに含まれていません。",
    "含まれていないブロックの重量は検討点に加わりません。"};
// The reverse of related_block_left_out. A block related to no study point is the fixed
// question's on unrelated blocks, and one a related block of the point stands on is
// related_block_left_out's: one cause, one question.
inline constexpr Relation unrelated_block_on_related{
    "unrelated_block_on_related",
    "block wholly above a study point's plane resting on a related block of that point: related "
    "to it too",
    Judgement::question,
    dom::kRelBlkPage,
    "次のブロックは検討点の関連ブロックに載っていますが、同じ検討点の関連ブロックに含まれていませ"
    "ん。",
    "含まれていないブロックの重量は検討点に加わりません。ケーソンのフーチングに載る根固めブロック"
    "や、壁体にもたせかけた消波ブロックのように、検討点の重量に加えないブロックであれば[はい]を"
    "選択して下さい。"};
inline constexpr Relation related_block_contact{
    "related_block_contact",
    "related block of a study point: joined by shared edges, through other related blocks of the "
    "point, to its study plane under the wall (each line a group of blocks joined among "
    "themselves)",
    Judgement::question,
    dom::kBlockPlacePage,
    "次の関連ブロックは、検討点で壁体を支える検討面に、同じ検討点の他の関連ブロックを通しても辺で"
    "つながっていません。",
    "つながっていないブロックの重量も検討点に加わります。"};
inline constexpr Relation study_point_toe{
    "study_point_toe",
    "study point: the most seaward point where its related blocks meet its study plane",
    Judgement::question,
    dom::kKntPage,
    "次の検討点は、検討面上の関連ブロックの最も海側の点にありません。",
    "重量と外力のモーメントは検討点のまわりに計算されます。"};
// The last study point's plane is the wall's base: an inclination within this (degrees) of the
// base edge its blocks show is taken as that base.
inline constexpr double kBaseInclinationTol = 0.5;
inline constexpr Relation base_inclination{
    "base_inclination",
    "last study point (the wall base): its plane's inclination within 0.5° of the bottom edge of "
    "its related blocks that starts at the point (a virtual plane, such as a shear key's from the "
    "toe to the key's bottom, is answered Yes)",
    Judgement::question,
    "検討点：傾斜角",
    "次の検討点（壁体底面）の検討面の傾斜角が、検討点から始まる関連ブロックの底面の傾斜と異なりま"
    "す。",
    "滑動と支持力は入力された傾斜角の検討面で計算されます。せん断キーの下端までの仮想の検討面等、"
    "底面と異なる検討面を検討する場合は[はい]をクリックして下さい。"};
// The base reaction, the eccentricity and the bearing check take the base width from the related
// blocks' corners at the point's level, unless a width is typed: an inclined base has only its toe
// there.
inline constexpr Relation base_width_corners{
    "base_width_corners",
    "base width taken from the blocks (not typed): the related blocks of the last study point (of "
    "every study point under the road and river standard) have corners at its level at least "
    "0.0001 apart",
    Judgement::stop,
    "設計条件-１：反力計算時底面幅",
    "次の検討点の高さに関連ブロックの底面の両端がなく、底面幅が求まりません。",
    "底面幅は検討点の高さにある関連ブロックの角から求めます。傾斜した底面等では、反力計算時底面幅"
    "で「入力幅を使用」を選び、底面幅を入力して下さい。"};
// Waves that can exist; points and levels against the wall and the water.
inline constexpr Relation wave_depth{
    "wave_depth",
    "standing-wave row: depth h at A above 0 and a wave length (given, or from a period above 0)",
    Judgement::stop,
    dom::kWavePage,
    "次の潮位の重複波圧が計算できません。",
    "重複波圧は水深h（潮位 − A位置の標高）と波長Lが正でなければ計算できません。値を確認して下さ"
    "い。"};
inline constexpr Relation wave_trough{
    "wave_trough",
    "standing-wave row: the wave height above δ0, so the trough pressure p1 = w·(H − δ0) is "
    "positive",
    Judgement::stop,
    dom::kWavePage,
    "次の潮位の設計波高がδ0以下です。",
    "波の谷の波圧 p1 = w·(H − δ0) が0以下になり、引き波の波力の向きが逆になります。周期（波長）と"
    "設計波高を確認して下さい。"};
inline constexpr Relation wave_breaking{
    "wave_breaking",
    "standing-wave row: wave steepness H/L not above the breaking limit 0.142·tanh(2πh/L)",
    Judgement::question,
    dom::kWavePage,
    "次の潮位の波形勾配 H/L が砕波限界 0.142・tanh(2πh/L) を超えています。",
    "重複波圧のまま計算されます。"};
inline constexpr Relation wave_height_zero{
    "wave_height_zero",
    "computed receding-wave row: a wave height above 0 (a standing wave of 0 is wave_trough's "
    "stop)",
    Judgement::question,
    dom::kWavePage,
    "次の潮位の引き波時の設計波高が0です。",
    "引き波の波圧と揚圧力は0として、波のない状態で引き波時の検討が計算されます。"};
inline constexpr Relation wave_height_depth{
    "wave_height_depth",
    "computed receding-wave row not judged by the standing-wave rows, its sea bed at A given: the "
    "wave height not above the depth h at A (tide - sea bed at A); a wave higher than the depth d "
    "at B is a breaking wave over the mound and sound",
    Judgement::question,
    dom::kWavePage,
    "次の潮位の設計波高が水深h（潮位 − A位置の標高）より大きく設定されています。",
    "波の谷が海底より下になる波高のまま、引き波の波圧と揚圧力が計算されます。"};
inline constexpr Relation wave_low_level{
    "wave_low_level",
    "given lower end of the wave pressure: below the top of the pressure and above the wall base",
    Judgement::question,
    dom::kJkn1,
    "次の潮位の引き波の波圧は入力された波圧作用下端高の影響を受けません。",
    "波圧作用下端高は計算に使われません。"};
// A ground level above a tide's water is a berth that dries at that tide: no pressure there, as
// it should be. Above the crown, the part above the crown deducted is the whole pressure or more.
inline constexpr Relation dosui_ground_level{
    "dosui_ground_level",
    "given ground level of the hydrodynamic pressure, where a seismic case computes it: below the "
    "crown",
    Judgement::question,
    dom::kJkn1,
    "動水圧の水深Hにおける地盤高（入力位置）が天端高より上にあります。",
    "水位が地盤高より上の潮位では、控除する天端より上の動水圧が水深H全体の動水圧以上になり、壁体に"
    "作用する動水圧は0以下として計算されます。"};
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
// Unit weights of every material: the submerged one below each one in air (or saturated).
inline constexpr Relation backfill_gamma{
    "backfill_gamma",
    "backfill, single layer or a study point's layer: submerged unit weight below the wet and "
    "the saturated ones",
    Judgement::stop,
    dom::kSoilPage,
    "次の背面土の水中の単位体積重量が湿潤または飽和の単位体積重量以上です。",
    "水中の土が水上の土より重く計算されます。値を確認して下さい。"};
inline constexpr Relation ground_gamma{
    "ground_gamma",
    "ground section in use: each submerged unit weight (γa', γb', γc') below its own in air, "
    "where its type's bearing check reads one of the two and the other is read or typed (not 0): "
    "a typed value beside a read one is a slip of one of them (ground_gammas_judged)",
    Judgement::stop,
    dom::kGroundPage,
    "次の地盤の水中の単位体積重量が水上の単位体積重量以上です。",
    "水中の地盤が水上の地盤より重く計算されます。値を確認して下さい。"};
inline constexpr Relation embankment_gamma{
    "embankment_gamma",
    "embankment layer: submerged unit weight below the one in air",
    Judgement::stop,
    dom::kEmbankmentPage,
    "次の盛土の土層の水中の単位体積重量が水上の単位体積重量以上です。",
    "水中の盛土が水上の盛土より重く計算されます。値を確認して下さい。"};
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
inline constexpr Relation passive_fill_gamma{
    "passive_fill_gamma",
    "passive-resistance fill computed at a study point: submerged unit weight below the one above "
    "water",
    Judgement::stop,
    dom::kPpPage,
    "次の検討点の受働抵抗の埋土で、水中の単位体積重量が水上の単位体積重量以上です。",
    "受働抵抗が水上の埋土より重い水中の埋土で計算されます。値を確認して下さい。"};
inline constexpr Relation passive_fill_crown{
    "passive_fill_crown",
    "passive-resistance fill computed at a study point: its crown above the study plane",
    Judgement::stop,
    dom::kPpPage,
    "次の検討点の受働抵抗の埋土の天端標高が検討点の高さ以下です。",
    "埋土の高さが0以下になり、受働抵抗が正しく計算されません。値を確認して下さい。"};
// A fill partly below the tide whose height above the water is converted by γ/γ' (the switch
// 0): the conversion divides by γ'.
inline constexpr Relation passive_fill_sub_zero{
    "passive_fill_sub_zero",
    "passive-resistance fill computed at a study point whose height above the tide is converted "
    "(uragome_sub_sw 0), at a tide the run computes between the study plane and the fill's crown: "
    "a submerged unit weight above 0",
    Judgement::stop,
    dom::kPpPage,
    "次の検討点の受働抵抗の埋土で、水上部分の高さを水中の単位体積重量で換算しますが、水中の単位体積"
    "重量が0です。",
    "高さの換算 γ/γ' ができず、受働抵抗が計算できないため、計算を中止します。水中の単位体積重量を"
    "入力して下さい。"};
inline constexpr Relation passive_fill_sub_missing{
    "passive_fill_sub_missing",
    "passive-resistance fill computed at a study point, weighed submerged at a tide the run "
    "computes (the tide above its crown, or above the study plane without the conversion): a "
    "submerged unit weight above 0",
    Judgement::question,
    dom::kPpPage,
    "次の検討点の受働抵抗の埋土で、水中の単位体積重量が0ですが、埋土が検討潮位より下にあります。",
    "潮位より下の埋土の重量は0として、受働抵抗が計算されます。"};
inline constexpr Relation passive_fill_gamma_dry{
    "passive_fill_gamma_dry",
    "passive-resistance fill computed at a study point and weighed above the lowest tide: a unit "
    "weight above water",
    Judgement::question,
    dom::kPpPage,
    "次の検討点の受働抵抗の埋土で、水上の単位体積重量が0ですが、埋土が最も低い検討潮位より上に"
    "あります。",
    "検討潮位より上の埋土の重量は0として受働抵抗が計算されます。"};
inline constexpr Relation block_buoyancy{
    "block_buoyancy",
    "block reaching below a tide: the buoyancy per volume (unit weight in air or saturated less "
    "the submerged one) near the unit weight of water",
    Judgement::question,
    dom::kBlockGammaPage,
    "次のブロックの単位体積重量の差（浮力）が水の単位体積重量と大きく異なります。",
    "浮力は単位体積重量の差に体積を乗じて計算されます。"};
// Values no soil, fill or block has: a unit weight typed ten times over (180 for 18.0) computes
// as typed. The bounds are the unit_weight_max_ constants below.
inline constexpr Relation unit_weight_size{
    "unit_weight_size",
    "unit weight the run reads, by its material: a soil, fill, backfill, embankment or ground "
    "(also the φ table's, the sand piles' and the hydrodynamic pressure's) not above 30 kN/m³ in "
    "air or saturated and 20 submerged (the sand piles' is submerged), a block's not above 40 "
    "(heavyweight concrete stays below about 38), the water's not above 12",
    Judgement::question,
    "単位体積重量",
    "次の単位体積重量が、その材料の単位体積重量として大きすぎます。",
    "入力された単位体積重量のまま計算されます。"};
// The partial-factor method multiplies each piece's weight by the factor of its weight class:
// a class never chosen (-1) or outside the four has none.
inline constexpr Relation block_weight_class{
    "block_weight_class",
    "partial-factor method: every block a study point relates, and each fill layer of it, has a "
    "weight class (ＷRC, ＷNC, Ｗsand, Ｗ)",
    Judgement::stop,
    dom::kBlockPage,
    "部分係数を考慮した検討ですが、次のブロックの部分係数（重量区分）が選択されていません。",
    "重量に乗じる部分係数が決まらないため計算できません。ブロックの設定画面で部分係数を選択して"
    "下さい。"};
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
// Passive fill, bearing and seismic coefficients.
inline constexpr Relation passive_fill_width{
    "passive_fill_width",
    "passive-resistance fill computed at a study point: its widths at the study plane and at its "
    "crown not negative (a crown wider than the base is a fill held by a sloped excavation face)",
    Judgement::stop,
    dom::kPpPage,
    "次の検討点の受働抵抗の埋土の幅が負の値です。",
    "受働抵抗が負の幅の埋土で計算されます。値を確認して下さい。"};
inline constexpr Relation passive_formula{
    "passive_formula",
    "passive-resistance fill computed at a study point: φ, δ and, in a seismic case, k' for which "
    "the passive wedge's formula has a value and means one (φ above θ' = atan k', |δ| + θ' below "
    "90°, the radicand of Kp sin(φ + |δ|)·sin(φ − θ') / cos(|δ| + θ') below 1, which is φ + |δ| "
    "below 90°)",
    Judgement::stop,
    dom::kPpPage,
    "次の検討点の受働抵抗の埋土の内部摩擦角 φ、壁面摩擦角 δ、震度 k' では受働土圧が求まりません。",
    "受働抵抗が計算できないため、計算を中止します。"
    "φ は θ' = atan k'（常時・引波時は0°）より大きく、|δ| + θ' は90°未満、"
    "φ + |δ| は90°未満にして下さい。"};
// The active side takes φ not below |δ| as its range; a wall friction above φ is a slip of one of
// them, and just below the formula's pole it makes Kp, and the resistance, very large.
inline constexpr Relation passive_delta_phi{
    "passive_delta_phi",
    "passive-resistance fill computed at a study point: |δ| not above φ",
    Judgement::question,
    dom::kPpPage,
    "次の検討点の受働抵抗の埋土の壁面摩擦角 |δ| が内部摩擦角 φ より大きく設定されています。",
    "受働土圧係数 Kp が大きく、受働抵抗が大きく計算されます。"};
inline constexpr Relation passive_fill_above_crown{
    "passive_fill_above_crown",
    "passive-resistance fill computed at a study point: its crown not above the wall's crown",
    Judgement::question,
    dom::kPpPage,
    "次の検討点の受働抵抗の埋土の天端標高が天端高より上にあります。",
    "天端より上の埋土も受働抵抗に計算されます。"};
// Nγ = (Nq − 1)·tan 1.4φ turns at 1.4φ = 90°: from φ = 64.29° on it is infinite or negative.
inline constexpr Relation ground_phi_formula{
    "ground_phi_formula",
    "sandy ground section in use whose bearing check computes Nγ and Nq from φ: φ below 90/1.4 "
    "= 64.29°, where tan 1.4φ has a meaning",
    Judgement::stop,
    "地盤条件：内部摩擦角 φ",
    "次の地盤の内部摩擦角 φ では、支持力係数 Nγ = (Nq − 1)・tan 1.4φ が求まりません。",
    "φ が64.29°以上では 1.4φ が90°以上になり、tan 1.4φ が意味を持たないため、計算を中止します。"
    "φ を確認して下さい。"};
inline constexpr Relation ground_beta{
    "ground_beta",
    "sandy ground section in use: the shape factor β not the value given for the other "
    "calculation method (1.0 partial factors, 0.5 safety factors)",
    Judgement::question,
    "地盤条件：形状係数 β",
    "次の地盤の形状係数 β が、選択した計算方法ではなく他方の計算方法の値です。",
    "形状係数 β は部分係数法では1.0、安全率法では0.5を入力します。入力値のまま支持力が計算されま"
    "す。"};
inline constexpr Relation ground_depth{
    "ground_depth",
    "ground section in use: the thicknesses and depths its type uses (DS1, DS2, DN1, DN2) not "
    "negative",
    Judgement::stop,
    "地盤条件：根入れ深さ",
    "次の地盤の根入れ深さが負の値です。",
    "基礎捨石と土かぶりの厚さが負になり、支持力が正しく計算されません。値を確認して下さい。"};
inline constexpr Relation ground_cohesion_sign{
    "ground_cohesion_sign",
    "clay of a ground section in use that the bearing check reads (the clay under sand or alone, "
    "the clay between the sand piles of SCP ground): the cohesion c0 + k·(zc − y) its reference "
    "level gives not below 0 at the clay's top (c0 and k are not below 0, so the clay's top is "
    "where it is least)",
    Judgement::stop,
    "地盤条件：粘着力基準高",
    "次の地盤の粘性土の上面での粘着力が負の値です。",
    "負の粘着力では許容支持力が求まらないため、計算を中止します。粘着力基準高、粘着力 c と粘着力"
    "増加係数 k を確認して下さい。"};
// The port standard's practical formula for clay holds for k·B/c up to 4 (B, the loaded width,
// is known only during the run): with no cohesion at the clay's top it holds for no width, not
// even with k 0.
inline constexpr Relation ground_cohesion_port{
    "ground_cohesion_port",
    "port standard: the clay the bearing check reads (as ground_cohesion_sign) with a cohesion "
    "above 0 at its top, rounded as the check rounds it (its practical formula holds for k·B/c up "
    "to 4)",
    Judgement::stop,
    "地盤条件：粘着力",
    "港湾基準の粘性土の支持力で、次の地盤の粘性土の上面での粘着力が0以下です。",
    "港湾基準の実用式は k・B/c が4以下の範囲で使用できるため、粘着力が0以下では許容支持力が求まら"
    "ず、計算を中止します。粘着力 c、粘着力基準高と粘着力増加係数 k を確認して下さい。"};
inline constexpr Relation ground_seabed{
    "ground_seabed",
    "ground section in use: the sea bed its depths give (y0 - DS1 + DS2, clay y0 - DN1 + DN2) not "
    "above the crown",
    Judgement::question,
    "地盤条件：根入れ深さ",
    "次の地盤の根入れ深さから求まる海底面が天端高より上にあります。",
    "海底面までの土かぶりは入力された根入れ深さのまま支持力に計算されます。"};
// Right for a dredged berth or an excavated basin, whose cohesion is measured from the original
// ground: asked, the line giving what it adds at the sea bed.
inline constexpr Relation ground_cohesion_level{
    "ground_cohesion_level",
    "clay or SCP ground section in use whose cohesion grows with depth: the cohesion's reference "
    "level not above the sea bed its depths give (it is, where the clay was dredged or excavated "
    "and its cohesion is measured from the original ground)",
    Judgement::question,
    "地盤条件：粘着力基準高",
    "次の地盤の粘着力基準高が海底面より上にあります。",
    "浚渫や床掘りで元の地盤面から粘着力を測る場合の設定です。粘着力は粘着力基準高からの深さに応じて"
    "増加するものとして計算され、海底面では c に k・Δ（Δ = 粘着力基準高 − 海底面）が加わります。"};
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
// No sand or backfill reaches 50°: a φ above it is a slip (62 for 26), and it raises the
// resistance or lowers the earth pressure as typed.
inline constexpr Relation phi_size{
    "phi_size",
    "friction angle the run reads: the backfill's (single layer or a study point's layer), a "
    "computed passive-resistance fill's and a sandy ground's whose bearing check computes Nγ and "
    "Nq from it, not above 50°",
    Judgement::question,
    "内部摩擦角 φ",
    "次の内部摩擦角 φ が50°より大きく設定されています。",
    "入力された φ のまま、土圧、受働抵抗と支持力が計算されます。"};
// Factors on the unsafe side of 1, each judged by the role it plays in its state and check column
// (FactorRole below).
inline constexpr Relation safety_factor_side{
    "safety_factor_side",
    "required safety factor, where a computed state divides by it: not below 1",
    Judgement::question,
    dom::kJkn2,
    "次の安全率が1.0より小さく設定されています。",
    "耐力が作用より小さい壁体もOKと判定されます。"};
inline constexpr Relation partial_factor_side{
    "partial_factor_side",
    "partial factor of a computed state, by its role: an action's (PH, the structural analysis "
    "factor, the seismic coefficient in the seismic state, the receding wave in the wave state) "
    "not below 1; a resistance's (f, the shallow foundation's γR) not above 1; the weights' not "
    "above 1 in the sliding and overturning columns of the permanent and wave states (PV, which "
    "acts and resists alike in the only columns that read it, is not judged)",
    Judgement::question,
    dom::kPsfPage,
    "次の部分係数が1.0より危険側に設定されています。",
    "作用が小さく、または耐力が大きく計算されます。"};
inline constexpr Relation anchor_factor_side{
    "anchor_factor_side",
    "anchor method: the safety factors of the allowable load Tas and of the anchorage length not "
    "below 1",
    Judgement::question,
    dom::kJkn5,
    "次のアンカーの安全率が1.0より小さく設定されています。",
    "許容荷重Tasが極限荷重Tusより大きく、またはアンカー体定着長が短く計算されます。"};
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
// A study point's friction coefficient: its domain is only positive, and a μ typed 6 for 0.6
// multiplies the sliding resistance by ten.
inline constexpr Relation friction_size{
    "friction_size",
    "computed study point: its friction coefficient μ not above 1 (a plane through solid "
    "concrete, where sliding is ruled out by a large μ, is answered Yes)",
    Judgement::question,
    dom::kFrictionPage,
    "次の検討点の摩擦係数 μ が1.0より大きく設定されています。",
    "滑動抵抗は入力された摩擦係数で計算されます。コンクリート内を通る検討面等、滑動を考慮しない"
    "場合は[はい]をクリックして下さい。"};
// A reduction that multiplies: 1.00 means none, and 2 or 10 is no reduction.
inline constexpr Relation earth_pressure_reduction{
    "earth_pressure_reduction",
    "earth-pressure reduction taken (outside 1 ± 0.0001, earth_pressure_reduced): its coefficient "
    "not above 1",
    Judgement::question,
    "設計条件-３：土圧強度の低減係数",
    "土圧強度の低減係数が1.0より大きく設定されています。",
    "土圧強度は低減係数を乗じて、大きく計算されます。"};
// The wave against the water in front of the wall, the negative uplift's toe points against the
// base, the embankment's shape points against each other and the back face.
inline constexpr Relation wave_dry_front{
    "wave_dry_front",
    "receding-wave row computed with the standing or breaking wave: the sea bed at B below the "
    "tide",
    Judgement::question,
    dom::kWavePage,
    "次の潮位のB位置の標高が潮位以上で、壁体の前面に水がありません。",
    "水深d（潮位 − B位置の標高）が0以下のまま、砕波の波圧 p' = 0.5・w・H で計算されます。"};
inline constexpr Relation uplift_toe_order{
    "uplift_toe_order",
    "negative uplift of a study point computed in a receding-wave case: the front toe not landward "
    "of the back toe",
    Judgement::stop,
    dom::kToePage,
    "次の検討点の負の揚圧力の前趾点が後趾点より陸側にあります。",
    "揚圧力の最大値が陸側の点に作用し、モーメントが正しく計算されません。前趾点と後趾点を確認して"
    "下さい。"};
inline constexpr Relation uplift_toe_beyond_base{
    "uplift_toe_beyond_base",
    "negative uplift of a study point computed in a receding-wave case: the back toe not landward "
    "of the back end of the base on its study plane",
    Judgement::question,
    dom::kToePage,
    "次の検討点の負の揚圧力の後趾点が、検討面の底面の陸側の端より陸側にあります。",
    "揚圧力は前趾点から後趾点までの幅に作用するものとして計算されます。"};
inline constexpr Relation embankment_point_order{
    "embankment_point_order",
    "embankment shape points: each X not seaward of the one before (an equal X is a vertical step)",
    Judgement::stop,
    dom::kEmbankmentPointPage,
    "次の盛土形状の構成点のXが、一つ前の構成点のXより海側にあります。",
    "盛土の形状が折り返し、盛土の重量が正しく計算されません。構成点は海側から順に設定して下さい。"};
inline constexpr Relation embankment_point_below{
    "embankment_point_below",
    "embankment shape points a study point takes (from its first action point landward): not "
    "below that action point",
    Judgement::question,
    dom::kEmbankmentPointPage,
    "次の盛土形状の構成点が、検討点の開始土圧作用点より下にあります。",
    "開始土圧作用点より下の部分も盛土の形状として重量が計算されます。"};
// The φ table of N values of a sandy ground section and the clay's forced overburden D3.
inline constexpr Relation fai_thickness{
    "fai_thickness",
    "φ table of N values of a ground section in use whose sandy formula takes φ from it (the "
    "overburden formula, whose table the bearing report prints): each layer's thickness the fall "
    "of the levels that bound it (levels that rise give a thickness below 0, which its domain "
    "stops)",
    Judgement::stop,
    "地盤条件：φの算定",
    "次の地盤のφ算定の層厚が、標高の差と一致しません。",
    "標高と異なる層厚で求めた有効土被り圧とφが支持力の計算書に出力されます。φの算定で計算し直して"
    "下さい。"};
// The ground page shows D3 wherever the bearing check reads it, so a value taken unseen cannot
// arise; one below 0 is typed there and silently not taken.
inline constexpr Relation ground_d3{
    "ground_d3",
    "ground section in use whose clay's overburden the bearing check takes (sand over clay, clay): "
    "the forced overburden's thickness D3 not negative (a negative one is not taken)",
    Judgement::question,
    "地盤条件：強制土被り用厚さ",
    "次の地盤の強制土被り用厚さ Ｄ3 が負の値です。",
    "負の Ｄ3 は用いられず、土かぶりは根入れ深さ ＤN2 から計算されます。"};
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

// Fixed rules of the check before a run that the engine judges too, for the study points the
// calculation computes (counted, and registered or the last): the main program shows them in its
// own place of the order, not with the rows above.
namespace fixed_rule {
inline constexpr Relation related_blocks{"related_blocks",
                                         "computed study point: a related block in use",
                                         Judgement::stop,
                                         dom::kRelBlkPage,
                                         "検討点に対する関連ブロックが未設定です。",
                                         "関連ブロックの設定を行ってください。"};
inline constexpr Relation action_points{"action_points",
                                        "computed study point: at least two action points",
                                        Judgement::stop,
                                        dom::kApPage,
                                        "各検討点に対する土圧作用点が未設定です。",
                                        "土圧作用点の設定を行ってください。"};
// A study point deleted in a hand-edited file but still counted, before the last one: the
// calculation takes every counted point with whatever its record holds. Shown with the order's
// stop below.
inline constexpr Relation study_point_deleted{
    "study_point_deleted",
    "counted study point before the last one: registered (not deleted)",
    Judgement::stop,
    dom::kKntPage,
    "次の検討点は削除されていますが、検討点の数に含まれています。",
    "削除された検討点も、記録に残った位置と値のまま計算されます。検討点を設定し直すか、「削除」で"
    "除いて下さい。"};
// The bearing check, the base reaction, the eccentric inclined load and the summaries take the
// last study point as the wall base: none lies below it. Shown after the values' domains and
// before the relation rows, which take the last point as the base too.
inline constexpr Relation study_point_order{
    "study_point_order",
    "computed study point: not below the last study point (the wall base)",
    Judgement::stop,
    dom::kKntPage,
    "次の検討点が最後の検討点より下にあります。",
    "支持力、底面反力、偏心傾斜荷重と結果の集計は最後の検討点を壁体底面として計算されます。検討点"
    "は上から順に並べ、最後の検討点が壁体底面となるように、「挿入」（表示中の検討点の前に挿入）また"
    "は「移動」で直して下さい。"};
inline constexpr Relation surcharge_ends{"surcharge_ends",
                                         "surcharge range: start x not landward of its end x",
                                         Judgement::stop,
                                         dom::kSurchargePage,
                                         "上載荷重の作用位置(Xmin,Xmax)が逆に設定されています。",
                                         "Xmin<Xmaxとなるように設定して下さい。"};
// No load case switched on and no tide-level trial: the run would compute no case and end as if
// it had checked the wall. Current data keep the legacy check-pattern flags at 1, 1, 0, 0
// whatever the load cases say, so the pattern's rule does not find it. Shown after that rule.
inline constexpr Relation load_cases{
    "load_cases",
    "load cases: one switched on, or the tide-level trial (which computes its own)",
    Judgement::stop,
    dom::kJkn1,
    "検討ケースが未設定です。",
    "検討ケースがないため、照査が行われません。検討する潮位と状態（常時、地震時、引波時）を設定"
    "して下さい。"};
} // namespace fixed_rule

// Every row, in the order the main program judges them.
inline constexpr const Relation* kRelations[] = {
    &rel::tide_trial_order,
    &rel::crown_level,
    &rel::given_intensity_cover,
    &rel::given_force_cover,
    &rel::pull_out_row_height,
    &rel::block_gamma,
    &rel::fill_gamma,
    &rel::fill_gamma_dry,
    &rel::fill_gamma_sub_zero,
    &rel::fill_layer_weightless,
    &rel::block_overlap,
    // Unit weights of every material.
    &rel::backfill_gamma,
    &rel::ground_gamma,
    &rel::embankment_gamma,
    &rel::pull_out_gamma,
    &rel::pull_out_gamma_dry,
    &rel::passive_fill_gamma,
    &rel::passive_fill_crown,
    &rel::passive_fill_sub_zero,
    &rel::passive_fill_gamma_dry,
    &rel::passive_fill_sub_missing,
    &rel::block_buoyancy,
    &rel::unit_weight_size,
    &rel::block_weight_class,
    // Blocks and their study planes.
    &rel::lbk_inclined_section,
    &rel::lbk_height,
    &rel::lbk_member_size,
    &rel::block_vertices,
    &rel::block_outline_crossing,
    &rel::block_outline_winding,
    &rel::block_division_count,
    &rel::block_centroid,
    &rel::sho_volume,
    &rel::shb_layer_table,
    &rel::shb_layer_dv,
    &rel::block_length_overlap,
    &rel::related_block_below,
    &rel::study_point_above_blocks,
    &rel::related_block_left_out,
    &rel::unrelated_block_on_related,
    &rel::related_block_contact,
    &rel::study_point_toe,
    &rel::base_inclination,
    &rel::base_width_corners,
    &rel::pull_out_stack,
    // Levels in their order, lengths that add up, given tables that fit.
    &rel::pull_out_row_overlap,
    &rel::pull_out_row_above_crown,
    &rel::ksn_member_size,
    &rel::ksn_footing_height,
    &rel::ksn_no_height,
    &rel::ksn_fill_depth,
    &rel::ksn_chamber_width,
    &rel::ksn_chamber_length,
    &rel::action_point_order,
    &rel::action_points_rwl,
    // After the stops on the study points' levels and their action points' order.
    &rel::action_point_level,
    &rel::embankment_layer_order,
    &rel::rwl_below_tide,
    &rel::rwl_design_below,
    &rel::hwl_below_lwl,
    &rel::water_above_crown,
    &rel::tide_trial_steps,
    &rel::given_intensity_extra,
    &rel::given_intensity_levels,
    // Waves that can exist; points and levels against the wall and the water.
    &rel::wave_depth,
    &rel::wave_trough,
    &rel::wave_breaking,
    &rel::wave_height_zero,
    &rel::wave_height_depth,
    &rel::wave_low_level,
    &rel::dosui_ground_level,
    &rel::surcharge_in_front,
    &rel::surcharge_over_sea,
    &rel::force_point_off_wall,
    &rel::anchor_head_off_wall,
    &rel::anchor_lever,
    // other forces
    &rel::gai_moment_given,
    &rel::gai_point_missing,
    &rel::gai_unused,
    &rel::gai_factor_zero,
    // Passive fill, bearing and seismic coefficients.
    &rel::passive_fill_width,
    &rel::passive_formula,
    &rel::passive_delta_phi,
    &rel::passive_fill_above_crown,
    &rel::ground_phi_formula,
    &rel::ground_beta,
    &rel::ground_depth,
    &rel::ground_cohesion_sign,
    &rel::ground_cohesion_port,
    &rel::ground_seabed,
    &rel::ground_cohesion_level,
    &rel::seismic_inertia_zero,
    &rel::seismic_all_zero,
    &rel::apparent_kh_below,
    &rel::phi_size,
    // Factors on the unsafe side of 1; the pull-out check's and the study points' coefficients.
    &rel::safety_factor_side,
    &rel::partial_factor_side,
    &rel::anchor_factor_side,
    &rel::anchor_bond_zero,
    &rel::pull_out_coefficient_sign,
    &rel::pull_out_coefficient_size,
    &rel::friction_size,
    &rel::earth_pressure_reduction,
    // The wave against the water in front, the uplift's toe points, the embankment's shape.
    &rel::wave_dry_front,
    &rel::uplift_toe_order,
    &rel::uplift_toe_beyond_base,
    &rel::embankment_point_order,
    &rel::embankment_point_below,
    // The φ table of N values and the forced overburden.
    &rel::fai_thickness,
    &rel::ground_d3,
    // The L-shaped block's fill, the vertical wave-absorbing block's weight.
    &rel::lbk_fill_depth,
    &rel::sho_weight,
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
// action_point_level: the action point against the plane's level at its x.
bool action_point_not_below(double ap_y, double plane_y);
// study_point_order: a study point against the last one.
bool study_point_not_below_base(double y, double base_y);
// base_inclination: the plane's inclination against the base edge's, in degrees.
bool base_inclination_matches(double incl, double edge);
// friction_size: μ as a resistance's factor, not above 1.
bool friction_not_above_one(double mu);
// passive_formula: the states a run computes the fill's passive wedge in, θ' = 0 where a normal
// or receding-wave case is computed and θ' = atan k' where a seismic one is (the tide-level
// trial computes both), each with its formula where it has no value.
struct PassiveFormulaMisfit {
  bool seismic;
  PassiveFormula f;
};
std::vector<PassiveFormulaMisfit> passive_formula_misfits(double phi_deg, double delta_deg,
                                                          double kd, const int* case_sw,
                                                          int tide_trial_sw);
// passive_fill_crown: the wedge's height is the fill's crown less the study plane.
bool passive_fill_has_height(double top, double plane_y);
// Whether a run computes the passive wedge in the seismic state (θ' = atan k') or in the others
// (θ' = 0): a case of the state switched on, or the tide-level trial, which computes L.W.L.'s
// normal and seismic cases at each of its steps.
bool passive_state_computed(bool seismic, const int* case_sw, int tide_trial_sw);
// The tides the passive wedge is computed at: each tide row with a case switched on, and each step
// of the tide-level trial (its row's from L.W.L. to H.W.L. by the pitch).
std::vector<double> passive_tides(const double* case_tide, const int* case_sw, int tide_trial_sw,
                                  double pitch);
// How the wedge of a fill from the study plane y up to its crown zt takes the water at a tide:
// wholly above it (γ), wholly below it (γ'), or split, its height above the water converted by
// γ/γ' where the switch uragome_sub_sw is 0, else taken whole with γ'.
enum class PassiveWater { dry, submerged, converted };
PassiveWater passive_water(double tide, double y, double zt, int sub_sw);
// The fill's unit weight in air is read where a tide leaves the wedge dry or converts its height
// above the water; the switch uragome_sub_sw where a tide cuts the fill (above y, at zt or below).
bool passive_gamma_read(const std::vector<double>& tides, double y, double zt, int sub_sw);
bool passive_fill_cut(const std::vector<double>& tides, double y, double zt);
// passive_fill_sub_zero, passive_fill_sub_missing: a submerged unit weight the conversion cannot
// divide by, which weighs nothing below the water.
bool passive_sub_missing(double gamma_sub);
// passive_delta_phi: |δ| not above φ.
bool passive_delta_within_phi(double phi, double delta);

// A material's unit weight in air (or saturated) against its submerged one: sound where the one
// in air is not given (0) or lies above the submerged one.
bool unit_weight_sound(double gamma, double gamma_sub);
// fill_gamma_dry, pull_out_gamma_dry: a unit weight above water not given (0) where the
// submerged one is, so that the part above the water weighs nothing.
bool dry_weight_missing(double gamma, double gamma_sub);
// The part of [bottom, top] above the level is the tolerance or more in height.
bool reaches_above(double top, double bottom, double level);
// block_buoyancy: the buoyancy per volume against the unit weight of water, within a fifth of it.
inline constexpr double kBuoyancyTol = 0.2;
bool buoyancy_near_water(double gamma, double gamma_sub, double gamma_w);
// fill_gamma_sub_zero: a submerged unit weight of 0 beside a saturated one heavier than the water
// by more than kBuoyancyTol of it.
bool fill_sub_missing(double gamma_sat, double gamma_sub, double gamma_w);
// The part of [bottom, top] below the level is the tolerance or more in height.
bool reaches_below(double top, double bottom, double level);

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
// A rectangle's outline is its four stored corners, which its dialog makes again from the width
// and the height (UTF-8).
inline constexpr const char* kRectCornersMend =
    "長方形の角の点は、ブロックの形状を開いて[終了]で閉じると幅と高さから作り直されます。";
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
// other forces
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

// Levels in their order, lengths that add up, given tables that fit.
// Chamber widths and the levels of given tables, as files carry them to three decimals.
inline constexpr double kLengthSumTol = 0.001;
// Sums and differences of figures typed to the millimetre miss their decimal by floating-point
// noise far below this (the files keep 15 significant digits): the sums, fill depths, given
// levels and φ table thicknesses compare with it added, so that a difference of exactly the
// tolerance is within it for every block kind and every set of figures.
inline constexpr double kSumNoise = 1e-9;
// pull_out_row_overlap: two load rows, each top over bottom, share more than the tolerance.
bool load_rows_overlap(double top_a, double bot_a, double top_b, double bot_b);
// pull_out_row_above_crown: the row's top above the crown.
bool load_row_above_crown(double top, double crown);
// The layers of one chamber, summed, no thicker than the height they fill.
bool fill_fits_chamber(double layers, double fill_h);
// ksn_fill_depth: the layers of one chamber, summed, fill its height fill_h; tol the block
// dialog's 0.0001 on the figures typed, or the files' three decimals.
bool fill_fills_chamber(double layers, double fill_h, double tol = kLengthSumTol);
// ksn_chamber_width, ksn_chamber_length: the size the chambers must fill, B - sides·t_s -
// (n - 1)·t_p (along the wall always two side walls).
double chamber_net_width(double b, int sides, double side, int n, double part);
bool chambers_fill_width(double net, double sum, double tol = kLengthSumTol);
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
// action_point_order: the next action point not above the one before it.
bool action_points_ordered(double upper_y, double next_y);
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
// block_length_overlap: the weight's length against the per-metre length.
bool weight_length_within(double w_len, double m_len);
// A caisson's or cellular block's per-metre length: its length along the wall where 0 is typed.
double ksn_per_metre_length(double l, double m_len);
// block_centroid of a layered wave-absorbing block: its shape row's centroid (gx, gy) placed at
// (x, y), mirrored across the width b where the block faces right, as the weight stage places it.
struct PlacedPoint {
  double x = 0, y = 0;
};
PlacedPoint layered_centroid(double x, double y, double b, double gx, double gy, int mirror);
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

// One block's outline, closed implicitly.
struct BlockOutline {
  int block = -1; // slot, carried through for the caller's names
  std::vector<double> x, y;
  int first = 0; // the index of vertex 0 in the block's own vertex storage
};

// base_width_corners: the width from the most seaward to the most landward vertex of the outlines
// within 0.0001 of the level y; none where that is below 0.0001 (no vertex there, or one).
std::optional<double> corner_base_width(const std::vector<BlockOutline>& related, double y);
// The study points whose base width the calculation must find: the last of count, and under the
// road and river standard (kijun 3) every one.
bool base_width_required(int kijun, int k, int count);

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

// The wall base: the lowest vertex of all the outlines; none without a vertex.
std::optional<double> wall_base(const std::vector<BlockOutline>& blocks);
// block_overlap: the area the two outlines share (m²).
double overlap_area(const BlockOutline& a, const BlockOutline& b);

// Waves that can exist; points and levels against the wall and the water.

// The wave length from the period T at the depth h by the dispersion relation (gravity 9.8),
// unrounded; 0 when T or h is below the tolerance; none when the iteration does not settle.
std::optional<double> dispersion_wave_length(double t, double h);

// One receding-wave tide row as the wave stage takes it.
struct WaveRow {
  double tide = 0;
  double hd = 0, t = 0, l = 0; // design wave height, period, given wave length
  double za = 0, zb = 0;       // sea bed at A (depth h) and at B (depth d)
  int len_sw = 0;              // 1 the wave length is given, 0 computed from T
  int formula = 0;             // 1 standing or breaking wave by d against 2H, 0 p' = 0.5·w·H
  // The project's rounding rule and unit switch, by which the wave stage rounds L and δ0.
  int rule_sw = 0, unit_sw = 0;
};
struct StandingWave {
  bool standing = false; // the standing-wave formula applies to the row
  double h = 0, d = 0;
  double l = 0;      // the wave length used, rounded as the wave stage rounds it (0 when none)
  double delta0 = 0; // when h and l are positive, rounded as the wave stage rounds it
  double delta0_unrounded = 0;
};
// The wave stage's choice of formula: the standing wave where it is chosen (formula 1) and the
// depth d at B exceeds twice the wave height; else p' = 0.5·w·H (the breaking wave).
bool standing_wave_formula(int formula, double d, double hd);
// δ0 = πH²/L·coth(2πh/L), unrounded.
double wave_delta0(double hd, double l, double h);
// The row as the wave stage computes it: L (given or from T) and δ0 = πH²/L·coth(2πh/L) each
// rounded to 0.001 by the row's rounding, as the stage rounds them before it judges them.
StandingWave standing_wave(const WaveRow& w);
// wave_depth: what the standing-wave formula divides by.
bool wave_depth_sound(const StandingWave& s);
// wave_trough: H − δ0 positive.
bool wave_trough_sound(double hd, const StandingWave& s);
// wave_breaking: the breaking limit 0.142·tanh(2πh/L) of H/L.
double breaking_steepness(const StandingWave& s);
bool wave_below_breaking(double hd, const StandingWave& s);
// wave_height_zero: a wave height within the tolerance of 0 (one below it is its domain's stop).
bool wave_height_none(double hd);
// wave_height_depth: a wave height (above 0) exceeding the depth h at A.
bool wave_higher_than_depth(double hd, const StandingWave& s);
// The sea bed at A gives a depth: where the standing-wave formula is chosen (formula 1 takes it)
// or where it is typed. The p' formula reads no sea bed, so an untouched A of 0 tells none.
bool sea_bed_at_a_given(const WaveRow& w);

// wave_low_level: a given lower end at or above the top of the pressure (the tide, or the crown
// below it) or at or below the wall base leaves the diagram as it is.
bool wave_low_level_used(double low, double tide, double crown, double base);

// dosui_ground_level: the ground level against the crown.
bool ground_below(double ground, double level);
// surcharge_over_sea: the top a surcharge loads lies below the L.W.L.
bool surcharge_on_sea(double top, double lwl);
// anchor_head_off_wall: the head against one study point that considers it: not below its plane
// (the plane's level under the head) and within rel::kWallPointReach of its related blocks (the
// distance to the nearest).
bool anchor_head_sound(double head_y, double plane_level, double distance);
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

// Factors on the unsafe side of 1.
// The role a factor plays, which says on which side of 1 it is unsafe.
enum class FactorRole {
  action,     // multiplies a load (PH, the structural analysis factor, the seismic
              // coefficient, the receding wave): not below 1
  resistance, // multiplies a resistance (f, a shallow foundation's γR): not above 1
  weight,     // the self weight: not above 1 where it resists, in the sliding and overturning
              // columns of the permanent and wave states; elsewhere it bears on the base or
              // scales the inertia force
  required,   // a required safety factor, the anchor's Tas and anchorage-length factors: not
              // below 1
};
// safety_factor_side: the overturning factor of column 0 (normal and receding wave) or 1
// (seismic) where a computed check divides by it: the wall's overturning (not under the road and
// river standard, which judges the resultant), and under every standard the required anchor
// force, the passive resistance's and the fill pull-out's checks (`other_checks` one of them is
// computed).
bool overturning_factor_read(int column, const FactorUse& u, bool other_checks);
// Whether a factor of the role is judged in factor case p = 1 + 4·s + k. The characteristic value
// (p 0) is 1.0 by the dialog's store; the mean-value columns (k 2) hold biases, not factors.
bool factor_case_judged(FactorRole role, int p);
bool factor_on_safe_side(FactorRole role, double v);
// What a row of the partial-factor table that the check before a run judges multiplies.
enum class PsfItem { friction, earth_h, weight, structural, seismic, wave };
// The weight classes of the pieces the wall weighs at its study points (0 RC, 1 NC, 2 Sand, 3 the
// fourth), and a cellular fill whose pull-out check takes the Sand factor of the overturning column
// for its resisting moment.
inline constexpr int kWeightClasses = 4, kSandClass = 2;
// block_weight_class: a class of the four, which the partial-factor method weighs a piece by.
bool weight_class_chosen(int cls);
struct WallMaterials {
  bool cls[kWeightClasses] = {};
  bool pull_out = false;
};
// Whether a computed check reads value p = 1 + 4·s + k of the row (p 0, the characteristic value,
// is 1.0 by the dialog's store): sliding (k 0) takes every load and f; overturning (k 1) the
// moments and γa, not f; the mean value (k 2) the loads of the eccentric inclined load; the
// bearing check (k 3) only its horizontal loads (PH, the inertia of the weight, the receding wave).
// The seismic coefficient acts in the seismic state, the receding wave in the wave state; a
// weight's factor (`cls` its class) where the wall holds that material. The method and the states
// as partial_factor_used.
bool partial_factor_read(PsfItem item, int p, const FactorUse& u, const WallMaterials& w,
                         int cls = -1);
// A shallow foundation's resistance factor γR of state s: the sandy one on sandy ground (alone or
// over clay or SCP), the clay's on clay ground (alone or under sand) under the port standard, the
// one standard whose clay formula multiplies by it.
bool shallow_factor_read(bool clay, int s, const FactorUse& u);
// pull_out_coefficient_sign.
bool coefficient_not_negative(double v);

// Passive fill, bearing and seismic coefficients.
// passive_fill_width, ground_depth: a width or depth typed below 0 by more than the tolerance.
bool typed_negative(double v);
// passive_fill_above_crown, ground_seabed, ground_cohesion_level: a level above another by the
// tolerance or more.
bool level_above(double level, double other);

// Ground types as the ground page numbers them.
namespace ground_kind {
inline constexpr int sand = 1, sand_over_clay = 2, clay = 3, sand_over_scp = 4, scp = 5, rock = 6;
}
// ground_beta: the shape factor each calculation method takes (the safety-factor formula has no
// ½ of its own); psf_method 0 is the safety-factor method, any other the partial-factor one.
inline constexpr double kBetaPartialFactor = 1.0, kBetaSafetyFactor = 0.5;
// The sandy formula's β is used: sandy ground alone or over clay or SCP.
bool ground_uses_beta(int kind);
// β is the value of the method not chosen.
bool beta_of_other_method(double beta, int psf_method);
// ground_depth: the depths a ground type uses, DS1, DS2, DN1, DN2 in that order (clay takes its
// mound as DN1 and DN2; rock only the mound's thickness DS1).
struct GroundDepthUse {
  bool used[4] = {};
};
GroundDepthUse ground_depths_used(int kind);
// ground_seabed: the sea bed a section's depths give below the base y0 (the level of the lowest
// study point): y0 - DS1 + DS2, for clay y0 - DN1 + DN2; none for rock, whose check uses no depth
// below the sea bed, and for a kind outside 1 to 6.
std::optional<double> ground_seabed_level(int kind, double y0, const double ds[2],
                                          const double dn[2]);
// ground_cohesion_level: the clay's own cohesion (kinds 2, 3) or that of the clay between the
// sand piles (kinds 4, 5) grows from its reference level where its increase k is not 0.
bool cohesion_grows(int kind, double k);
bool uses_scp_cohesion(int kind);
// The clay the bearing check reads: sand over clay, clay, and the clay between the sand piles of
// sand over SCP and of SCP ground.
bool clay_read(int kind);
// The top of that clay below the base y0 (the level of the lowest study point), where the check
// takes its cohesion: y0 - DS1 - DN1 under the sandy layer (kinds 2, 4), y0 - DN1 under the
// mound (clay), y0 - DS1 (SCP ground, and the kinds without clay).
double clay_top_level(int kind, double y0, const double ds[2], const double dn[2]);
// The cohesion at level y of a clay whose cohesion is c0 at the reference level zc and grows by k
// per metre of depth: c0 + k·(zc - y), unrounded (the bearing check rounds it to 0.001).
double clay_cohesion(double c0, double k, double ref_level, double y);
// ground_cohesion_sign.
bool cohesion_not_negative(double c);
// ground_cohesion_port: the cohesion at the clay's top as the bearing check rounds it (to 0.001),
// under the port standard (kijun 1).
bool port_cohesion_usable(int kijun, double c_rounded);

// ground_phi_formula: Nγ = (Nq − 1)·tan 1.4φ has a meaning below 1.4φ = 90°.
inline constexpr double kSandPhiFormulaMax = 90.0 / 1.4;
// The bearing check computes the section's Nγ and Nq from its φ: the sandy formula (kinds 1, 2,
// 4) with the factors computed (nr_nq_sw 1).
bool sand_factors_computed(int kind, int nr_nq_sw);
bool sand_phi_has_factors(double phi);

// Values no soil, fill or block has.
// unit_weight_size: the largest unit weight of each class (kN/m³).
inline constexpr double kSoilGammaMax = 30.0;    // a soil or fill in air or saturated
inline constexpr double kSoilGammaSubMax = 20.0; // the same submerged
inline constexpr double kBlockGammaMax = 40.0;   // a block, heavyweight concrete about 38
inline constexpr double kWaterGammaMax = 12.0;   // sea water 10.1, a heavy brine below 12
bool unit_weight_within(double v, double max);
// phi_size: no sand or backfill has a φ above 50°.
inline constexpr double kPhiMax = 50.0;
bool phi_within(double phi);
// The run multiplies the earth pressure by its reduction coefficient where it lies outside the band
// 1 ± 0.0001, the box's last digit.
bool earth_pressure_reduced(double v);
// earth_pressure_reduction: a reduction the run takes not above 1.
bool reduction_not_above_one(double v);
// fill_layer_weightless: a layer thick somewhere whose unit weights the block weighs it by (its
// saturated and submerged ones, and the wet one where wet_read) are all 0.
bool fill_layer_weightless(double thickness, double sat, double wet, double sub, bool wet_read);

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
// Whether a study point with action points ap_y[0..n-1], top down, has a layer whose bottom lies
// below the residual water level: the earth-pressure stage takes k' there, kh above it.
bool layer_below_rwl(const double* ap_y, int n, double rwl);

// The wave against the water in front, the uplift's toe points, the embankment's shape.
// wave_dry_front: where the standing or breaking wave is chosen, water in front at B (d above 0).
bool wave_front_in_water(const WaveRow& w);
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
// A toe point typed (rule 9 stops on one left at 9999 in both coordinates).
bool toe_point_set(double x, double y);
// uplift_toe_order.
bool uplift_toes_ordered(double x_front, double x_back);
// uplift_toe_beyond_base: the back toe against the back end of the base on the plane.
bool back_toe_on_base(double x_back, double heel_x);
// embankment_point_order.
bool embankment_points_ordered(double x_before, double x);
// embankment_point_below.
bool embankment_point_not_below(double y, double ap_y);
// The embankment point at the study point's first action point (x0, y0), where the wedge's outline
// starts; -1 when there is none (rule 14 stops on that).
int embankment_start(const double* x, const double* y, int n, double x0, double y0);

// The φ table of N values and the forced overburden.
// Whether the bearing check takes the section's φ (the sandy formula: sandy ground alone or over
// clay or SCP).
bool sandy_phi_used(int kind);
// Whether that φ comes from the table of N values (the overburden formula 7): the bearing report
// then prints the table, as it would for a formula outside 1 to 7, which both readers refuse in a
// section that takes it.
inline constexpr int kPhiFormulaGiven = 6;
bool phi_from_fai_table(int formula);
// Where the bearing check reads a section's switches (each of a section in use): the second
// layer's reaction on sand over clay or SCP; the fishing-port method on sandy or clay ground
// under that standard, and the Nq term's γ on the sandy ground it decides by the shoulder width;
// the weights of the table of N values where the overburden formula takes φ from it.
bool second_layer_reaction_read(int kind);
bool fp_bearing_read(int kijun, int kind);
bool nq_gamma_read(int kijun, int kind, int fp_bearing_sw);
bool fai_table_read(int kind, int formula);
// fai_thickness: a layer's thickness against the levels of the row before it and its own, as the
// table computes it (before - level); within kLengthSumTol.
bool fai_thickness_fits(double before, double level, double thickness);
// ground_d3: the clay part of the bearing check reads D3 (sand over clay, clay), and the ground
// page shows its box there.
bool forced_overburden_read(int kind);
// The clay's overburden is D3 thick, in place of DN2's, where D3 is above this.
inline constexpr double kForcedOverburdenMin = 0.0001;
bool forced_overburden_taken(double d3);

} // namespace eng
