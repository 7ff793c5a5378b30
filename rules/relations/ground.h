// Relations of the ground: unit weights and friction angles of the soils, the ground sections'
// depths, cohesion and bearing factors, the φ table of N values and the embankment's shape.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/relations/relation.h"

namespace eng {

namespace rel {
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
// Nγ = (Nq − 1)·tan 1.4φ turns at 1.4φ = 90°: from φ = 90/1.4 = 64.2857...° on it is infinite
// or negative.
inline constexpr Relation ground_phi_formula{
    "ground_phi_formula",
    "sandy ground section in use whose bearing check computes Nγ and Nq from φ: φ below 90/1.4 "
    "= 64.2857...°, where tan 1.4φ has a meaning",
    Judgement::stop,
    "地盤条件：内部摩擦角 φ",
    "次の地盤の内部摩擦角 φ では、支持力係数 Nγ = (Nq − 1)・tan 1.4φ が求まりません。",
    "φ が 90°/1.4（64.2857…°）以上では 1.4φ が90°以上になり、tan 1.4φ が意味を持たないため、"
    "計算を中止します。"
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
// The strip footing's β of each method (the safety-factor formula's β·γ'·B·Nγ/f holds the ½
// that the partial-factor one writes out): a larger β is a footing shorter than it is wide,
// which a wall's base is not, and raises the bearing capacity with it.
inline constexpr Relation ground_beta_strip{
    "ground_beta_strip",
    "sandy ground section in use: the shape factor β not above the strip footing's value of the "
    "calculation method (0.5 safety factors, 1.0 partial factors)",
    Judgement::question,
    "地盤条件：形状係数 β",
    "次の地盤の形状係数 β が、選択した計算方法の帯基礎の値より大きく設定されています。",
    "支持力は β に比例して大きく計算されます。壁体の底面（帯基礎）では、部分係数法では1.0、安全率"
    "法では0.5を入力します。入力値のまま支持力が計算されます。"};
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
// The backfill's layers where the earth pressure is computed: the angles of each layer's part in
// each computed case within the range of the active coefficient's and failure angle's formulas
// (rules/active_range.h), which the calculation otherwise asks about as it computes.
inline constexpr Relation active_formula_range{
    "active_formula_range",
    "computed earth pressure, each backfill layer of a computed study point in each computed case: "
    "its φ, δ (δe in an earthquake), ψ of its action points and θ (0 outside an earthquake; atan "
    "kh above the residual water level and atan k' at each end below it, k' typed or by its "
    "formula as the calculation computes it, rules/apparent_kh.h) within the range of the active "
    "coefficient's and failure angle's formulas: φ ≥ |δ|, φ > |β + θ|, |δ + ψ + θ| < 90°, "
    "|ψ − β| < 90°",
    Judgement::question,
    dom::kSoilPage,
    "次の土層では、主働土圧係数と主働崩壊角の計算式の適用範囲を超えます。",
    "√内が負の値になるため、計算では土圧係数と崩壊角を 0.0 として続けるか、計算を中止するかを"
    "問い合わせます（種類ごとに一度）。土層の φ、δ、土圧作用点の位置（ψ）と震度を確認して下さい。"};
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
} // namespace rel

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
// ground_beta_strip: the strip footing's β of the method, and β above it.
double strip_beta(int psf_method);
bool beta_above_strip(double beta, int psf_method);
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
// The bound as the messages print it, 90/1.4 cut down to four decimals ("64.2857"): a φ below the
// figure printed is below the bound, and one the figure refuses is not below it.
std::string sand_phi_formula_max_text();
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
// embankment_point_order.
bool embankment_points_ordered(double x_before, double x);
// embankment_point_below.
bool embankment_point_not_below(double y, double ap_y);
// The embankment point at the study point's first action point (x0, y0), where the wedge's outline
// starts; -1 when there is none (rule 14 stops on that).
int embankment_start(const double* x, const double* y, int n, double x0, double y0);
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
