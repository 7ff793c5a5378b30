// The domains of the numeric items of the calculation-input files: the values that can describe
// a wall. The readers judge each item where they keep it, against its row here, and stop the run
// naming the item and the line when it lies outside; a false OK is worse than no result.
//
// Items a reader passes over, that a later line writes again, or that lie beyond their count
// (layers, forces, study points, empty block slots) are held to "finite" only: the number
// scanner refuses nan and infinity, and every kept item stays below kInputMagnitudeMax.
#pragma once

#include <string>

namespace eng {

enum class Domain {
  finite,       // any number, bounded in size only
  positive,     // above 0
  non_negative, // 0 or above; where 0 has a meaning, the row says which
  open_range,   // strictly between lo and hi
  closed_open,  // lo or above, below hi
  open_closed,  // above lo, hi or below
};

struct ItemDomain {
  const char* name; // as the stop names it (UTF-8)
  Domain kind;
  double lo = 0.0;
  double hi = 0.0;
};

// The number texts of the system hold 15 significant digits and the rounding rule acts on
// 0.001 of a unit; a value of this size or more describes nothing it can compute or print.
inline constexpr double kInputMagnitudeMax = 1e15;

// The tail of the stop for v outside d ("が0以下か数値ではありません。"); empty inside.
std::string domain_violation(double v, const ItemDomain& d);

// The table. Units: lengths and levels m, unit weights kN/m3, angles degrees, forces kN/m.
namespace dom {
// Every kept item that no row below judges: even where the calculation does not use it, the
// reports and check lists print it.
inline constexpr ItemDomain value{"数値", Domain::finite};
// Conditions file.
inline constexpr ItemDomain kh{"設計震度", Domain::non_negative};
inline constexpr ItemDomain gamma_w{"水の単位体積重量 γw", Domain::positive};
// 0 switches the judgement of the toe pressure off.
inline constexpr ItemDomain toe_qa{"許容端趾圧", Domain::non_negative};
inline constexpr ItemDomain surcharge{"上載荷重の強度", Domain::non_negative};
// The slope of the ground surface behind the wall; the earth-pressure formula needs
// cos(β) and cos(φ - β) above 0.
inline constexpr ItemDomain haimen_beta{"背面の地表面の傾斜角 β", Domain::open_range, -90.0, 90.0};
// 0 for a layer not in use.
inline constexpr ItemDomain soil_phi{"土の内部摩擦角 φ", Domain::closed_open, 0.0, 90.0};
inline constexpr ItemDomain wall_delta{"壁面摩擦角 δ", Domain::open_range, -90.0, 90.0};
// 0 for a layer not in use.
inline constexpr ItemDomain soil_gamma{"土の単位体積重量", Domain::non_negative};
inline constexpr ItemDomain ground_gamma{"地盤の単位体積重量", Domain::positive};
inline constexpr ItemDomain ground_depth{"地盤の根入れ深さ", Domain::finite};
inline constexpr ItemDomain ground_slope{"地盤の傾斜", Domain::finite};
inline constexpr ItemDomain ground_value{"地盤の定数", Domain::non_negative};
inline constexpr ItemDomain ground_phi{"地盤の内部摩擦角 φ", Domain::closed_open, 0.0, 90.0};
inline constexpr ItemDomain wave_size{"波の諸元", Domain::non_negative}; // 0: not given
inline constexpr ItemDomain embankment_gamma{"盛土の単位体積重量", Domain::positive};
inline constexpr ItemDomain base_width{"反力計算時の底面幅", Domain::positive}; // when switched on
// The tide trial refuses a pitch of 0 or below with a message of its own.
inline constexpr ItemDomain tide_pitch{"潮位の検討ピッチ", Domain::finite};
// A partial factor or a bearing resistance factor of the partial-factor method, judged only in
// that method and in the states that are computed.
inline constexpr ItemDomain partial_factor{"部分係数", Domain::positive};
inline constexpr ItemDomain ankar_value{"アンカーの諸元", Domain::positive}; // when anchored
// 90: a vertical ground anchor, which the tension formulas take as well (cos 90° is 0 there).
inline constexpr ItemDomain ankar_angle{"アンカーの傾斜角", Domain::open_closed, -90.0, 90.0};
inline constexpr ItemDomain ankar_length{"アンカー長", Domain::non_negative};
inline constexpr ItemDomain doatsu_red{"土圧の低減係数", Domain::positive};
// 0 leaves the rock's bearing capacity unjudged.
inline constexpr ItemDomain rock_qa{"岩盤の許容支持力", Domain::non_negative};
inline constexpr ItemDomain thickness{"層厚", Domain::non_negative};
inline constexpr ItemDomain n_value{"N値", Domain::non_negative};

// Block file.
inline constexpr ItemDomain blk_gamma{"ブロックの単位体積重量", Domain::positive};
inline constexpr ItemDomain fill_gamma{"中詰め層の単位体積重量", Domain::positive};
inline constexpr ItemDomain fill_t{"中詰め層の層厚", Domain::non_negative};
inline constexpr ItemDomain member_size{"部材寸法", Domain::non_negative};
// 0: the block's own length.
inline constexpr ItemDomain m_len{"m換算延長", Domain::non_negative};
inline constexpr ItemDomain nin_len{"延長", Domain::positive};
inline constexpr ItemDomain piece_size{"ブロックの寸法・重量", Domain::positive};

// Study-point file.
inline constexpr ItemDomain mu{"摩擦係数", Domain::positive};

// Given earth pressures. An intensity below 0 would pull the wall towards the backfill and
// raise every safety factor; the levels are printed only (the study point's action points
// bound the layers), and the resultants carry their own signs.
inline constexpr ItemDomain given_intensity{"土圧強度", Domain::non_negative};
} // namespace dom

} // namespace eng
