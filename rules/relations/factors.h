// Relations of the safety and partial factors: each on the safe side of 1 where a computed check
// reads it, and the weight classes the partial-factor method weighs by.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/relations/relation.h"

namespace eng {

namespace rel {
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
// The characteristic value's column of the factor table and the surcharge's row have no box: the
// dialog's 終了 stores 1.0 in them. Another value (a file edited by hand) multiplies the loads or
// the resistances unseen: 12 for 1.2 doubles a caisson's sliding ratio, a characteristic value of
// 10000 gives factors of safety in the tens of thousands.
inline constexpr Relation psf_fixed_one{
    "psf_fixed_one",
    "partial-factor method: the characteristic value's column of every row of the factor table, "
    "and the surcharge's row in the columns of the computed states, 1.0 (as 終了 of the "
    "partial-factor dialog stores them; within 0.0001)",
    Judgement::stop,
    dom::kPsfPage,
    "次の部分係数は入力欄がなく1.0に定まる値ですが、1.0ではありません。",
    "入力値のまま荷重または耐力に乗じられます。部分係数設定を開いて[終了]で閉じると1.0に設定され"
    "ます。"};
} // namespace rel

// psf_fixed_one: a factor the dialog stores as 1.0 holds it.
bool psf_fixed_value_sound(double v);
// The row of the surcharge in the factor table (psf_tbl, dom::psf_rows), which no box shows.
inline constexpr int kPsfSurchargeRow = 15;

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

} // namespace eng
