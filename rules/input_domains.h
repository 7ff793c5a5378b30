// The domains of the numeric items that describe a wall, for every program of the system: the
// engine's readers judge each item of the calculation-input files against its row here and stop
// the run naming the item and the line; the main program judges the same rows before a run and in
// its dialogs, naming the page and the box where the item is typed; LOMVEX judges its input file.
// A value outside its row cannot describe a wall, and a false OK is worse than no result.
//
// A row says what 0 or a negative value means where its item gives them a meaning (a bond stress
// of 0 skips its anchorage length, a fill layer of sea water weighs nothing below the water); where
// it gives them none, the row refuses them.
//
// Items a reader passes over, that a later line writes again, or that lie beyond their count
// (layers, forces, study points, empty block slots) are held to their size only: the number
// scanner refuses nan and infinity, and every kept item stays below kInputMagnitudeMax.
#pragma once

#include <climits>
#include <cmath>
#include <span>
#include <string>

#include "layouts/layout.h"
#include "rules/block_members.h"

namespace eng {

enum class Domain {
  finite,           // any number, bounded in size only
  positive,         // above 0, kPositiveMin or more
  non_negative,     // 0 or above; where 0 has a meaning, the row says which
  open_range,       // strictly between lo and hi
  closed_open,      // lo or above, below hi
  open_closed,      // above lo, hi or below
  closed_range,     // lo to hi, both included
  whole_number,     // a whole number (a mode read as a number)
  at_least,         // lo or above: a length the calculation divides by, from its least length
  zero_or_at_least, // 0 (a default the calculation takes in its place) or lo and above
};

struct ItemDomain {
  const char* name; // as a stop of a file names it (UTF-8)
  Domain kind;
  double lo = 0.0;
  double hi = 0.0;
  // Where a user of the main program types the item: the page or dialog, as the caption of the
  // check before a run names it, and the box's label there. nullptr when no box of the main
  // program feeds the item (derived, carried, or typed in another program).
  const char* page = nullptr;
  const char* box = nullptr;
  // The largest magnitude the reports can print the value in (print_bound), 0 none: set by
  // printed_as for a value that is typed into a box.
  double print = 0.0;
};

// The least positive value: the calculation works to 0.0001, and a value below it is 0 there.
inline constexpr double kPositiveMin = 0.0001;

// The number texts of the system hold 15 significant digits and the rounding rule acts on
// 0.001 of a unit; a value of this size or more describes nothing it can compute or print.
inline constexpr double kInputMagnitudeMax = 1e15;

// Whether v lies in d: below the size bound, below the print bound where d has one, and in the
// row's set of values (a value that is no number in none).
inline bool in_domain(double v, const ItemDomain& d) {
  if (!(std::fabs(v) < kInputMagnitudeMax) || (d.print > 0 && !(std::fabs(v) < d.print)))
    return false;
  switch (d.kind) {
  case Domain::finite:
    return true;
  case Domain::positive:
    // The calculation works to 0.0001: a value below it is 0 there, which the row refuses.
    return v >= kPositiveMin;
  case Domain::non_negative:
    return v >= 0;
  case Domain::open_range:
    return v > d.lo && v < d.hi;
  case Domain::closed_open:
    return v >= d.lo && v < d.hi;
  case Domain::open_closed:
    return v > d.lo && v <= d.hi;
  case Domain::closed_range:
    return v >= d.lo && v <= d.hi;
  case Domain::at_least:
    return v >= d.lo;
  case Domain::zero_or_at_least:
    return v == 0 || v >= d.lo;
  case Domain::whole_number:
    return v == std::trunc(v) && v >= INT_MIN && v <= INT_MAX;
  }
  return true;
}
// The tail of the stop for v outside d ("が0以下か数値ではありません。"); empty inside.
std::string domain_violation(double v, const ItemDomain& d);
// What the row admits, for a list of refused values ("0より大きい値"); for a value beyond the
// size bound, the bound.
std::string domain_words(double v, const ItemDomain& d);

// The same row held to its size only: an item that is read and not used keeps its name.
ItemDomain size_only(const ItemDomain& d);

// The reports print a typed value of each kind with its decimals in a field of its own: lengths,
// levels, positions, unit weights, angles, coefficients and factors in at most "9999.999", forces,
// moments and pressures in at most "999999.999". A value of that magnitude or more overflows its
// field (and past 15 digits would need the exponent form, which no report prints); 0 for the kinds
// that are printed whole or not at all (a count, a code, a date, an N value).
double print_bound(lay::Kind kind);
// The least bound print_bound gives any kind: a magnitude below it fits every field, so a value
// inside its row needs no look at its field's kind.
inline constexpr double kPrintBoundLeast = 1e4;
// The row of a value typed into a box (a row with a box) whose field has that kind, held to the
// print bound as well; a row without a box (a value the program derives) as it is.
ItemDomain printed_as(const ItemDomain& d, lay::Kind kind);

// Which safety factors a calculation divides by (the required ones stop the run at 0 or below).
// state_on: a tide row switches the normal, seismic, receding-wave state on; ground: the ground
// types 1 to 6 of the sections in use.
struct FactorUse {
  bool state_on[3] = {};
  int kijun = 1;
  int psf_method = 0;
  bool ground[7] = {};

  // Load case c (3 x tide row + state) switched on or off; a ground section's type.
  void add_case(int c, bool on) { state_on[c % 3] = state_on[c % 3] || on; }
  void add_ground(int type) {
    if (type >= 1 && type <= 6)
      ground[type] = true;
  }
};
// Safety factor row `factor` (one of dom::sf_*) in column 0 (normal, which the receding wave
// shares) or 1 (seismic).
bool safety_factor_used(const ItemDomain& factor, int column, const FactorUse& u);
// A partial factor of factor case `column` (0 the characteristic value, 4·s + 1 to 4·s + 4 the
// checks of state s), or of a state-indexed table when column is -1 - s.
bool partial_factor_used(int column, const FactorUse& u);
// Whether a check reads the factor of variant v (0 the characteristic value, 1 sliding, 2
// overturning, 3 the mean value, 4 bearing) of an other force with vertical and horizontal force
// fv, fh and the moment switch and moments msw, mv, mh, considered at some study point or not
// (a force considered nowhere is read by nothing): sliding, the mean value and the characteristic
// value take the forces, overturning their moments (computed from the forces, or given), the
// bearing check the horizontal force alone. The method and the state as partial_factor_used.
bool gai_factor_read(int v, double fv, double fh, int msw, double mv, double mh, bool considered);
// The same in load case c, as the method and the case switches compute it: the factors that the
// domain and the question on a factor of 0 judge.
bool gai_factor_used(int c, int v, const int* case_sw, const FactorUse& u, double fv, double fh,
                     int msw, double mv, double mh, bool considered);

// The states of a load case by their number, c % 3 of case c, and its tide row, c / 3 (UTF-8).
inline constexpr const char* kCaseStateNames[] = {"常時", "地震時", "引波時"};
inline constexpr const char* kTideNames[] = {"L.W.L.", "H.W.L.", "任意潮位"};

// The rows, units as the files carry them: lengths and levels m, unit weights kN/m3, angles
// degrees, forces kN/m, stresses N/mm2.
namespace dom {

inline constexpr const char* kJkn1 = "設計条件-１";
inline constexpr const char* kJkn2 = "設計条件-２";
inline constexpr const char* kJkn3 = "設計条件-３";
inline constexpr const char* kJkn4 = "設計条件-４";
inline constexpr const char* kJkn5 = "設計条件-５";
// The conditions file itself, for an item no page sets.
inline constexpr const char* kJknFile = "設計条件ファイル";
inline constexpr const char* kFaiPage = "地盤条件：内部摩擦角の設定";
inline constexpr const char* kSurchargePage = "設計条件：上載荷重";
inline constexpr const char* kPsfPage = "部分係数設定";
inline constexpr const char* kGaiPage = "他外力";
inline constexpr const char* kWavePage = "引波条件";
inline constexpr const char* kGroundPage = "地盤条件";
inline constexpr const char* kSoilPage = "検討点：土層条件";
inline constexpr const char* kFrictionPage = "検討点：摩擦係数";
inline constexpr const char* kEmbankmentPage = "盛土形状：土層条件";
inline constexpr const char* kBlockPage = "壁体構成";
inline constexpr const char* kTrialPage = "震度トライアル";
inline constexpr const char* kKntPage = "検討点：検討点位置";
inline constexpr const char* kApPage = "検討点：土圧作用点";
inline constexpr const char* kEmbankmentPointPage = "盛土形状：構成点";
inline constexpr const char* kDapPage = "土圧強度設定";
inline constexpr const char* kPpPage = "受働抵抗";
inline constexpr const char* kRelBlkPage = "検討点：関連ブロック";
inline constexpr const char* kToePage = "検討点：負の揚圧力";
inline constexpr const char* kKsnSizePage = "壁体構成：ケーソン・セルラー寸法";
inline constexpr const char* kBlockGammaPage = "壁体構成：単位体積重量";
inline constexpr const char* kFillGammaPage = "壁体構成：中詰め層の単位体積重量";
inline constexpr const char* kGivenIntensityPage = "設計条件：土圧強度入力値";
inline constexpr const char* kBlockPlacePage = "壁体構成：ブロック配置";

// A design seismic coefficient: the seismic angle atan(k) stays at or below 45 degrees.
inline constexpr ItemDomain kSeismic{"", Domain::closed_range, 0.0, 1.0};

// Any kept item that no row below names.
inline constexpr ItemDomain value{"数値", Domain::finite};

// Conditions file.
inline constexpr ItemDomain kh{"設計震度",  kSeismic.kind, kSeismic.lo,
                               kSeismic.hi, kJkn1,         "設計震度"};
// An entered k' of 0 has a stop of its own before the run.
inline constexpr ItemDomain kh_apparent{"見かけの震度 k'",       Domain::non_negative, 0, 0, kJkn1,
                                        "見かけの震度 k' 入力値"};
// The trial dialog's boxes "開  始" and "終  了", judged by the dialog itself.
inline constexpr ItemDomain kh_trial_from{
    "設計震度トライアルの開始震度", kSeismic.kind, kSeismic.lo, kSeismic.hi, kTrialPage, "開始"};
inline constexpr ItemDomain kh_trial_to{
    "設計震度トライアルの終了震度", kSeismic.kind, kSeismic.lo, kSeismic.hi, kTrialPage, "終了"};
inline constexpr ItemDomain gamma_w{"水の単位体積重量 γw", Domain::positive, 0, 0, kJkn1,
                                    "水の単位体積重量"};
inline constexpr ItemDomain tide_level{"検討潮位", Domain::finite, 0, 0, kJkn1, "検討潮位"};
inline constexpr ItemDomain tide_rwl{"残留水位 R.W.L", Domain::finite, 0, 0, kJkn1, "R.W.L"};
inline constexpr ItemDomain crest_level{"天端高", Domain::finite, 0, 0, kJkn1, "天端高"};
inline constexpr ItemDomain dosui_ground_lv{"動水圧の水深の地盤高", Domain::finite, 0, 0, kJkn1,
                                            "動水圧 地盤高"};
// The tide trial refuses a pitch of 0 or below with a message of its own.
inline constexpr ItemDomain tide_pitch{"潮位の検討ピッチ", Domain::finite, 0, 0, kJkn1,
                                       "検討ピッチ"};
// A base width of 0 has a stop of its own before the run.
inline constexpr ItemDomain base_width{"反力計算時の底面幅", Domain::positive, 0, 0, kJkn1,
                                       "反力計算時の底面幅"};
inline constexpr ItemDomain haatsu_low_lv{"波圧作用下端高",       Domain::finite, 0, 0, kJkn1,
                                          "波圧作用下端高 地盤高"};
// Safety factors of the safety-factor method, required where the checks divide by them.
inline constexpr ItemDomain sf_slide{"滑動の安全率", Domain::positive, 0, 0, kJkn2, "安全率 滑動"};
inline constexpr ItemDomain sf_turn{"転倒の安全率", Domain::positive, 0, 0, kJkn2, "安全率 転倒"};
inline constexpr ItemDomain sf_sand{"支持力（砂質土地盤）の安全率", Domain::positive, 0, 0, kJkn2,
                                    "安全率 支持力（砂質土地盤）"};
inline constexpr ItemDomain sf_clay{"支持力（粘性土地盤）の安全率", Domain::positive, 0, 0, kJkn2,
                                    "安全率 支持力（粘性土地盤）"};
inline constexpr ItemDomain sf_scp_sand{
    "支持力（SCP地盤：砂）の安全率", Domain::positive, 0, 0, kJkn2, "安全率 支持力（SCP地盤：砂）"};
inline constexpr ItemDomain sf_scp_clay{
    "支持力（SCP地盤：粘）の安全率", Domain::positive, 0, 0, kJkn2, "安全率 支持力（SCP地盤：粘）"};
inline constexpr ItemDomain sf_hensin{"偏心傾斜荷重の安全率", Domain::positive, 0, 0, kJkn2,
                                      "安全率 偏心傾斜荷重"};
// 0 switches the judgement of the toe pressure off.
inline constexpr ItemDomain toe_qa{"許容端趾圧", Domain::non_negative, 0, 0, kJkn2, "許容端趾圧"};
inline constexpr ItemDomain surcharge_x{"上載荷重の作用位置", Domain::finite, 0, 0,
                                        kSurchargePage,       "作用幅"};
// 0: no surcharge in that case.
inline constexpr ItemDomain surcharge{"上載荷重の強度", Domain::non_negative, 0, 0, kSurchargePage,
                                      "上載荷重"};
// The slope of the ground surface behind the wall; the earth-pressure formula needs
// cos(β) and cos(φ - β) above 0.
inline constexpr ItemDomain haimen_beta{
    "背面の地表面の傾斜角 β", Domain::open_range, -90.0, 90.0, kSoilPage, "地表面の傾斜角 β"};
// 0: a soil without friction.
inline constexpr ItemDomain soil_phi{
    "土の内部摩擦角 φ", Domain::closed_open, 0.0, 90.0, kSoilPage, "φ"};
inline constexpr ItemDomain wall_delta{"壁面摩擦角 δ", Domain::open_range, -90.0,
                                       90.0,           kSoilPage,          "δ"};
inline constexpr ItemDomain soil_gamma{"土の単位体積重量", Domain::positive, 0, 0, kSoilPage, "γ"};
inline constexpr ItemDomain doatsu_red{"土圧の低減係数",    Domain::positive, 0, 0, kJkn3,
                                       "土圧強度の低減係数"};
// Used from the residual water level down when the liquefaction is considered.
inline constexpr ItemDomain dosui_rwl_gamma{"動水圧用γ", Domain::positive, 0, 0,
                                            kJkn3,       "動水圧用γ"};
// Ground sections.
inline constexpr ItemDomain ground_gamma{
    "地盤の単位体積重量", Domain::positive, 0, 0, kGroundPage, "γ"};
inline constexpr ItemDomain ground_depth{"地盤の根入れ深さ", Domain::finite, 0, 0,
                                         kGroundPage,        "根入れ深さ"};
inline constexpr ItemDomain ground_level{"地盤の基準高", Domain::finite, 0, 0,
                                         kGroundPage,    "基準高"};
// Read by the sandy formula only, where its Nγ term takes β times the width: 0 or below drops or
// turns that term.
inline constexpr ItemDomain ground_shape{"基礎の形状係数 β", Domain::positive, 0, 0,
                                         kGroundPage,        "形状係数 β"};
inline constexpr ItemDomain ground_value{"地盤の定数", Domain::non_negative, 0, 0, kGroundPage,
                                         "地盤定数"};
inline constexpr ItemDomain ground_phi{
    "地盤の内部摩擦角 φ", Domain::closed_open, 0.0, 90.0, kGroundPage, "φ"};
inline constexpr ItemDomain n_value{"N値", Domain::non_negative, 0, 0, kGroundPage, "N値"};
// Lengths of the mound shoulder and the excavation: 0 is a width not given, which the check before
// a run asks for where the bearing check needs it.
inline constexpr ItemDomain mound_width{
    "マウンド・床掘りの幅", Domain::non_negative, 0, 0, kGroundPage, "マウンド・床掘り形状"};
// 0 leaves the rock's bearing capacity unjudged.
inline constexpr ItemDomain rock_qa{"岩盤の許容支持力", Domain::non_negative, 0, 0,
                                    kGroundPage,        "岩盤の許容支持力"};
// The table of φ from N values: the layer thickness and unit weight of a row.
inline constexpr ItemDomain thickness{"層厚", Domain::non_negative, 0,
                                      0,      kGroundPage,          "φ算定 層厚"};
inline constexpr ItemDomain fai_gamma{
    "φ算定の単位体積重量", Domain::non_negative, 0, 0, kGroundPage, "φ算定 γ"};
inline constexpr ItemDomain fai_value{"φ算定の値", Domain::finite, 0, 0, kGroundPage, "φ算定"};
// 0: not given (the receding wave of that tide row is not computed from it).
inline constexpr ItemDomain wave_size{"波の諸元", Domain::non_negative, 0, 0, kWavePage,
                                      "波の諸元"};
inline constexpr ItemDomain wave_level{"波圧の基準高", Domain::finite, 0, 0,
                                       kWavePage,      "波圧の基準高"};
inline constexpr ItemDomain toe_point{"揚圧力作用点", Domain::finite, 0, 0,
                                      kToePage,       "揚圧力作用点"};
inline constexpr ItemDomain embankment_point{"盛土形状の構成点",   Domain::finite, 0, 0,
                                             kEmbankmentPointPage, "構成点"};
inline constexpr ItemDomain embankment_top{"盛土の層上限",  Domain::finite, 0, 0,
                                           kEmbankmentPage, "層上限"};
inline constexpr ItemDomain embankment_gamma{
    "盛土の単位体積重量", Domain::positive, 0, 0, kEmbankmentPage, "γ"};
inline constexpr ItemDomain dim_point{"寸法線の構成点", Domain::finite};
inline constexpr ItemDomain gai_force{"他外力", Domain::finite, 0, 0, kGaiPage, "他外力"};
// Partial factors of the partial-factor method, judged only in that method and in the states
// that are computed; one row per line of the factor table, named as the dialog names it.
inline constexpr ItemDomain psf_rows[] = {
    {"部分係数（摩擦係数 f）", Domain::positive, 0, 0, kPsfPage, "摩擦係数  f"},
    {"部分係数（土圧水平 PH）", Domain::positive, 0, 0, kPsfPage, "土圧水平 PH"},
    {"部分係数（土圧鉛直 PV）", Domain::positive, 0, 0, kPsfPage, "土圧鉛直 PV"},
    {"部分係数（残留水位 RWL）", Domain::positive, 0, 0, kPsfPage, "残留水位 RWL"},
    {"部分係数（残留水位 RWL）", Domain::positive, 0, 0, kPsfPage, "残留水位 RWL"},
    {"部分係数（残留水位 RWL）", Domain::positive, 0, 0, kPsfPage, "残留水位 RWL"},
    {"部分係数（残留水位 RWL）", Domain::positive, 0, 0, kPsfPage, "残留水位 RWL"},
    {"部分係数（単重 RC）", Domain::positive, 0, 0, kPsfPage, "単重 RC"},
    {"部分係数（単重 NC）", Domain::positive, 0, 0, kPsfPage, "単重 NC"},
    {"部分係数（単重 Sand）", Domain::positive, 0, 0, kPsfPage, "単重 Sand"},
    {"部分係数（単重）", Domain::positive, 0, 0, kPsfPage, "単重"},
    {"部分係数（構造解析係数）", Domain::positive, 0, 0, kPsfPage, "構造解析係数"},
    {"部分係数（照査用震度）", Domain::positive, 0, 0, kPsfPage, "照査用震度"},
    {"部分係数（照査用震度）", Domain::positive, 0, 0, kPsfPage, "照査用震度"},
    {"部分係数（照査用震度）", Domain::positive, 0, 0, kPsfPage, "照査用震度"},
    {"部分係数（上載荷重）", Domain::positive},
    {"部分係数（引き波波力）", Domain::positive, 0, 0, kPsfPage, "引き波波力"},
    {"部分係数（負の揚圧力）", Domain::positive, 0, 0, kPsfPage, "負の揚圧力"},
};
// The circular-slip factors (rows 1, 5 to 8 of the friction table) and the resistance factors of
// shallow foundations (rows 9 and 10), per state.
inline constexpr ItemDomain psf_slip_rows[] = {
    {"部分係数（円弧すべり 上載荷重 q）", Domain::positive, 0, 0, kPsfPage,
     "円弧すべり 上載荷重 q"},
    {"部分係数（円弧すべり 分割片重量 w'）", Domain::positive, 0, 0, kPsfPage,
     "円弧すべり 分割片重量 w'"},
    {"部分係数（円弧すべり tanφ'）", Domain::positive, 0, 0, kPsfPage, "円弧すべり tanφ'"},
    {"部分係数（円弧すべり 粘着力 c'）", Domain::positive, 0, 0, kPsfPage, "円弧すべり 粘着力 c'"},
    {"部分係数（円弧すべり 構造解析係数 a）", Domain::positive, 0, 0, kPsfPage,
     "円弧すべり 構造解析係数 a"},
};
inline constexpr ItemDomain psf_shallow_rows[] = {
    {"部分係数（浅い基礎の支持力 砂質土 γR）", Domain::positive, 0, 0, kPsfPage,
     "浅い基礎の支持力 砂質土 γR"},
    {"部分係数（浅い基礎の支持力 粘性土 γR）", Domain::positive, 0, 0, kPsfPage,
     "浅い基礎の支持力 粘性土 γR"},
};
// The older six-column table, written again by the full table that follows it.
inline constexpr ItemDomain psf_old{"部分係数", Domain::finite};
// The factors of an other external force per factor variant. 0 leaves the force out of that
// column's check, as for a favourable variable action; the check before a run asks about it.
inline constexpr ItemDomain gai_factor{"他外力の部分係数", Domain::non_negative, 0, 0, kGaiPage,
                                       "部分係数"};
// Anchors, judged when the anchor method is on. A bond stress below 0.0001 skips the anchorage
// length that it gives; a design tension of 0 asks for the required one.
// 90: a vertical ground anchor, which the tension formulas take as well (cos 90° is 0 there).
inline constexpr ItemDomain ankar_angle{"アンカーの傾斜角", Domain::open_closed, -90.0, 90.0, kJkn5,
                                        "アンカー傾角 α"};
inline constexpr ItemDomain ankar_point{"アンカー設置位置", Domain::finite, 0, 0, kJkn5,
                                        "アンカー設置位置"};
inline constexpr ItemDomain ankar_pitch{"アンカー設置間隔",  Domain::positive, 0, 0, kJkn5,
                                        "アンカー設置間隔 L"};
inline constexpr ItemDomain ankar_tau_a{"許容付着応力度 τa", Domain::non_negative, 0, 0, kJkn5,
                                        "許容付着応力度τa"};
inline constexpr ItemDomain ankar_tau{"アンカー周面の摩擦抵抗 τ", Domain::non_negative, 0, 0, kJkn5,
                                      "アンカー周面の摩擦抵抗τ"};
inline constexpr ItemDomain ankar_sf{
    "アンカー体定着長の安全率 Fs", Domain::positive, 0, 0, kJkn5, "安全率 Fs"};
inline constexpr ItemDomain ankar_round{"定着長丸め単位", Domain::positive, 0, 0, kJkn5,
                                        "定着長丸め単位"};
inline constexpr ItemDomain ankar_len_min{"最小定着長", Domain::non_negative, 0, 0,
                                          kJkn5,        "最小定着長"};
inline constexpr ItemDomain ankar_t{"設計アンカー張力", Domain::non_negative, 0, 0, kJkn5,
                                    "設計アンカー張力"};
inline constexpr ItemDomain ankar_tas{"許容荷重Tas の安全率", Domain::positive, 0, 0, kJkn5,
                                      "許容荷重Tas 安全率"};
// Pull-out of the cellular fill: a load row is taken with one of its two unit weights set, the
// other may stay 0.
inline constexpr ItemDomain snaka_value{"セルラー抜け出しの諸元", Domain::finite, 0, 0, kJkn5,
                                        "セルラー抜け出し"};
inline constexpr ItemDomain snaka_gamma{"載荷重の単位体積重量", Domain::non_negative, 0, 0, kJkn5,
                                        "抜け出し 載荷重 単重"};
inline constexpr ItemDomain snaka_q{"セルラー抜け出しの上載荷重", Domain::non_negative, 0, 0, kJkn5,
                                    "抜け出し 上載荷重"};

// Block file (page: the wall composition, where each block's dialog opens).
inline constexpr ItemDomain blk_gamma{
    "ブロックの単位体積重量", Domain::positive, 0, 0, kBlockPage, "単位体積重量"};
inline constexpr ItemDomain blk_place{"ブロックの配置位置", Domain::finite, 0, 0,
                                      kBlockPage,           "配置位置"};
inline constexpr ItemDomain blk_label{"ブロック記号の位置", Domain::finite};
inline constexpr ItemDomain blk_centroid{"ブロックの重心位置", Domain::finite};
inline constexpr ItemDomain blk_vertex{"ブロックの頂点座標", Domain::finite};
inline constexpr ItemDomain blk_size{"ブロックの寸法", Domain::finite, 0, 0, kBlockPage, "寸法"};
// Chamber widths and lengths, top band: a size that leaves no member stops the weight stage.
inline constexpr ItemDomain member_size{"部材寸法", Domain::non_negative, 0,
                                        0,          kBlockPage,           "室寸法・鉢巻"};
// A fill layer of sea water (γ' 0) or a void (γ = γ' = 0) is how a chamber is left partly
// filled or ballasted with water: its layers add up to the fill height.
inline constexpr ItemDomain fill_gamma{
    "中詰め層の単位体積重量", Domain::non_negative, 0, 0, kBlockPage, "中詰め層 単位体積重量"};
inline constexpr ItemDomain fill_t{"中詰め層の層厚", Domain::non_negative, 0, 0,
                                   kBlockPage,       "中詰め層 層厚"};
// 0: the caisson's own length; any other value divides the weight to one metre as a block's
// length does.
inline constexpr ItemDomain m_len{
    "m換算延長", Domain::zero_or_at_least, kBlockLengthMin, 0, kBlockPage, "m換算延長"};
// A block's length along the wall divides its weight to one metre, and the weight stops below
// kBlockLengthMin; so does a vertical wave-absorbing block's box B·H·L.
inline constexpr ItemDomain nin_len{"延長", Domain::at_least, kBlockLengthMin,
                                    0,      kBlockPage,       "延長"};
inline constexpr ItemDomain piece_size{"ブロックの寸法・重量", Domain::positive, 0, 0, kBlockPage,
                                       "実重量・体積・寸法"};
inline constexpr ItemDomain piece_length{"ブロックの寸法", Domain::at_least, kBlockLengthMin, 0,
                                         kBlockPage,       "寸法 B・H・L"};
// A catalogue shape's sizes, volumes, centroids and outline, from a shape file and kept in the
// block file: no box feeds them, and the reports print them as lengths, in at most "9999.999".
inline constexpr ItemDomain shape_value{"ブロック形状の値", Domain::finite, 0, 0, nullptr, nullptr,
                                        kPrintBoundLeast};

// Study-point file.
inline constexpr ItemDomain knt_point{"検討点の位置", Domain::finite, 0, 0, kKntPage, "検討点位置"};
inline constexpr ItemDomain action_point{"土圧作用点", Domain::finite, 0, 0, kApPage, "土圧作用点"};
// A friction coefficient of 0 has a stop of its own before the run.
inline constexpr ItemDomain mu{"摩擦係数", Domain::positive, 0, 0, kFrictionPage, "摩擦係数"};
inline constexpr ItemDomain knt_incl{"検討面の傾斜角", Domain::finite, 0, 0, kKntPage, "傾斜角"};
inline constexpr ItemDomain pp_value{"受働抵抗の諸元", Domain::finite, 0, 0, kPpPage, "受働抵抗"};
// The fill whose passive resistance a study point computes, where it is computed (k' in the
// seismic state). A fill below the lowest tide may weigh 0 above water.
inline constexpr ItemDomain pp_phi{
    "受働抵抗の埋土の内部摩擦角 φ", Domain::closed_open, 0.0, 90.0, kPpPage, "φ"};
inline constexpr ItemDomain pp_delta{
    "受働抵抗の埋土の壁面摩擦角 δ", Domain::open_range, -90.0, 90.0, kPpPage, "δ"};
inline constexpr ItemDomain pp_gamma{
    "受働抵抗の埋土の単位体積重量", Domain::non_negative, 0, 0, kPpPage, "γ"};
inline constexpr ItemDomain pp_kd{
    "受働抵抗の埋土の震度 k'", Domain::non_negative, 0, 0, kPpPage, "k'"};

// Given earth pressures. An intensity below 0 would pull the wall towards the backfill and
// raise every safety factor; the levels are printed only (the study point's action points
// bound the layers), and the resultants carry their own signs.
inline constexpr ItemDomain given_level{"土圧強度の作用高", Domain::finite,  0, 0,
                                        kDapPage,           "土圧作用レベル"};
inline constexpr ItemDomain given_intensity{"土圧強度", Domain::non_negative, 0, 0, kDapPage,
                                            "土圧強度"};
inline constexpr ItemDomain given_force{"土圧合力", Domain::finite, 0, 0, kDapPage, "土圧"};

// The wedge input file of LOMVEX, typed in its front end.
inline constexpr ItemDomain wedge_h{"土圧作用高 H", Domain::positive};
inline constexpr ItemDomain wedge_b{"壁体底面幅 B", Domain::positive};
// At -65 and below no trial angle from 25 degrees is left; at 90 the heel is at infinity.
inline constexpr ItemDomain wedge_alpha{"壁面傾斜角 α", Domain::open_range, -65.0, 90.0};
inline constexpr ItemDomain wedge_delta{"壁面摩擦角 δ", Domain::open_range, -90.0, 90.0};
// 1: δ = β'; any other whole number: as entered.
inline constexpr ItemDomain wedge_mode{"壁面摩擦角の扱い", Domain::whole_number};
inline constexpr ItemDomain wedge_phi{"内部摩擦角 φ", Domain::closed_open, 0.0, 90.0};
inline constexpr ItemDomain wedge_gamma{"空中重量 γ", Domain::positive};
// Judged only with water in the wedge (Hw above 0.001).
inline constexpr ItemDomain wedge_gamma2{"水中重量 γ'", Domain::positive};
// At or below 0.001 (below the heel too) the wedge has no water.
inline constexpr ItemDomain wedge_hw{"水位 Hw", Domain::finite};
inline constexpr ItemDomain wedge_kh{"水平震度 Kh", kSeismic.kind, kSeismic.lo, kSeismic.hi};
inline constexpr ItemDomain wedge_point{"地表面形状の構成点", Domain::finite};
inline constexpr ItemDomain wedge_q{"上載荷重 q", Domain::non_negative};

} // namespace dom

// Every row of the table, for the tests that take their items from it.
std::span<const ItemDomain* const> all_item_domains();

} // namespace eng
