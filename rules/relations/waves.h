// Relations of the receding wave and of the hydrodynamic pressure: waves that can exist and the
// levels their pressures take.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/relations/relation.h"

namespace eng {

namespace rel {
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
} // namespace rel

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
// What the wave stage derives from a row, and both programs' checks judge.
struct WaveValues {
  double hd = 0;         // the design wave height H, as given (no factor moves it)
  double h = 0, d = 0;   // the depths at A and at B below the tide
  bool standing = false; // the standing-wave formula applies to the row
  bool l_given = false;
  bool l_settled = true;  // the dispersion relation settled (0 in l where it did not)
  double l_unrounded = 0; // the wave length, given or from T
  double l = 0;           // the same rounded to 0.001 by the row's rounding
  // δ0 = πH²/L·coth(2πh/L) of a standing wave whose h and L are positive (wave_depth_sound),
  // unrounded and rounded as l; 0 otherwise.
  double delta0_unrounded = 0;
  double delta0 = 0;
};
// The wave stage's choice of formula: the standing wave where it is chosen (formula 1) and the
// depth d at B exceeds twice the wave height; else p' = 0.5·w·H (the breaking wave).
bool standing_wave_formula(int formula, double d, double hd);
// The row's values, the one computation of them: the wave stage computes with these and the
// checks before a run judge them, so that both see the same rounded L and δ0.
WaveValues wave_values(const WaveRow& w);
// wave_depth: what the standing-wave formula divides by.
bool wave_depth_sound(const WaveValues& s);
// wave_trough: H − δ0 positive.
bool wave_trough_sound(double hd, const WaveValues& s);
// wave_breaking: the breaking limit 0.142·tanh(2πh/L) of H/L.
double breaking_steepness(const WaveValues& s);
bool wave_below_breaking(double hd, const WaveValues& s);
// wave_height_zero: a wave height within the tolerance of 0 (one below it is its domain's stop).
bool wave_height_none(double hd);
// wave_height_depth: a wave height (above 0) exceeding the depth h at A.
bool wave_higher_than_depth(double hd, const WaveValues& s);
// The sea bed at A gives a depth: where the standing-wave formula is chosen (formula 1 takes it)
// or where it is typed. The p' formula reads no sea bed, so an untouched A of 0 tells none.
bool sea_bed_at_a_given(const WaveRow& w);
// wave_low_level: a given lower end at or above the top of the pressure (the tide, or the crown
// below it) or at or below the wall base leaves the diagram as it is.
bool wave_low_level_used(double low, double tide, double crown, double base);
// dosui_ground_level: the ground level against the crown.
bool ground_below(double ground, double level);
// wave_dry_front: where the standing or breaking wave is chosen, water in front at B (d above 0).
bool wave_front_in_water(const WaveRow& w);

} // namespace eng
