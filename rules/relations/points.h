// Relations of the study points: the related blocks against the study plane and each other, the
// wall base and its width, the friction coefficient and the uplift's toe points.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/relations/blocks.h"
#include "rules/relations/relation.h"

namespace eng {

namespace rel {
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
    "point, to its study plane (a block standing on the plane is joined, whatever joint lies "
    "between it and the point; each line a group of blocks joined among themselves)",
    Judgement::question,
    dom::kBlockPlacePage,
    "次の関連ブロックは、検討点で壁体を支える検討面に、同じ検討点の他の関連ブロックを通しても辺で"
    "つながっていません。",
    "つながっていないブロックの重量も検討点に加わります。"};
// A joint between blocks standing on a study plane is this wide at most (m); a wider gap is a
// void under the base the run spans.
inline constexpr double kJointWidthMax = 0.1;
inline constexpr Relation related_block_gap{
    "related_block_gap",
    "related blocks of a study point standing on its plane: no gap along the plane wider than "
    "0.1 m between them that no group of them joined by shared edges stands on both sides of (a "
    "joint of a few centimetres is a joint; blocks sharing an edge above the plane bridge it)",
    Judgement::question,
    dom::kBlockPlacePage,
    "次の検討点の検討面に立つ関連ブロックの間に 0.1 m を超えるすき間があり、すき間の両側のブロック"
    "は同じ検討点の関連ブロックを通しても辺でつながっていません。",
    "底面幅はすき間を含めた幅となり、偏心量、底面反力と支持力はすき間の上も壁体の底面として計算さ"
    "れます。"};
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
// there. A typed width is the wall base's (point_base_width).
inline constexpr Relation base_width_corners{
    "base_width_corners",
    "base width taken from the blocks (not typed): the related blocks of the last study point (of "
    "every study point under the road and river standard) have corners at its level at least "
    "0.0001 apart",
    Judgement::stop,
    "設計条件-１：反力計算時底面幅",
    "次の検討点の高さに関連ブロックの底面の両端がなく、底面幅が求まりません。",
    "底面幅は検討点の高さにある関連ブロックの角から求めます。傾斜した底面等では、反力計算時底面幅"
    "で「入力幅を使用」を選び、壁体底面の幅を入力して下さい。入力幅は最下段の検討点（壁体底面）に"
    "使い、他の検討点は関連ブロックの角から求めた幅（求まらない検討点は入力幅）を使います。"};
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
} // namespace rel

// study_point_toe: the study point's x at the most seaward point of its base, within the
// coordinate unit (0: kRelationTol).
bool study_point_at_toe(double x, double toe_x, double unit);
// study_point_order: a study point against the last one.
bool study_point_not_below_base(double y, double base_y);
// related_block_gap: a gap of this width along a study plane is a joint (kJointWidthMax; a width
// figured from millimetres is taken at its figure).
bool joint_width(double width);
// base_inclination: the plane's inclination against the base edge's, in degrees.
bool base_inclination_matches(double incl, double edge);
// friction_size: μ as a resistance's factor, not above 1.
bool friction_not_above_one(double mu);
// base_width_corners: the width from the most seaward to the most landward vertex of the outlines
// within 0.0001 of the level y; none where that is below 0.0001 (no vertex there, or one).
std::optional<double> corner_base_width(const std::vector<BlockOutline>& related, double y);
// The study points whose base width the calculation must find: the last of count, and under the
// road and river standard (kijun 3) every one.
bool base_width_required(int kijun, int k, int count);
// The base width study point k of count takes. A width typed (base_width_sw 1) is the wall
// base's: the last point takes it; every other point takes its related blocks' corners at its
// level (corners), and the typed width only where those give none (an inclined base). Without a
// typed width, the corners.
std::optional<double> point_base_width(int base_width_sw, double typed, int k, int count,
                                       std::optional<double> corners);
// A toe point typed (rule 9 stops on one left at 9999 in both coordinates).
bool toe_point_set(double x, double y);
// uplift_toe_order.
bool uplift_toes_ordered(double x_front, double x_back);
// uplift_toe_beyond_base: the back toe against the back end of the base on the plane, within the
// coordinate unit (0: kRelationTol).
bool back_toe_on_base(double x_back, double heel_x, double unit);

} // namespace eng
