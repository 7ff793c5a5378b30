// Relations of the passive resistance of the fill in front of a step of the wall.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/passive_formula.h"
#include "rules/relations/relation.h"

namespace eng {

namespace rel {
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
} // namespace rel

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

} // namespace eng
