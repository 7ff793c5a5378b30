/*
 * Turns a judgement of a number against its row into text, and decides whether a calculation uses
 * a given factor at all. The two text functions repeat the tests of in_domain in the same order,
 * size, print field, then the row's own set, so the reason they name is the first bound that
 * failed. printed_as and size_only derive changed copies of a row, while the functions on factors
 * combine the method, the states switched on and the ground types gathered in a FactorUse. Rows
 * have identity by address: the safety-factor test compares pointers, and the table at the end
 * hands out pointers to the same objects.
 */
#include "rules/input_domains.h"

#include <cmath>
#include <vector>

#include "platform/numtext.h"
#include "rules/load_cases.h"

namespace eng {

namespace {

// " -0.00005 が範囲 (0 以上 1 以下) を外れています。": the value and the bounds in plain decimals.
std::string range_text(double v, const ItemDomain& d, const char* range) {
  // The range text must hold exactly two %s, lower bound first. The temporary strings behind the
  // c_str() pointers live until the whole expression ends, so they outlast the fmt call.
  return " " + plat::plain_number(v) + " が範囲 (" +
         plat::fmt(range, plat::plain_number(d.lo).c_str(), plat::plain_number(d.hi).c_str()) +
         ") を外れています。";
}

} // namespace

std::string domain_violation(double v, const ItemDomain& d) {
  if (in_domain(v, d))
    return {};
  // The negated comparison is also true for a NaN, which a plain >= would let through to the row's
  // words.
  if (!(std::fabs(v) < kInputMagnitudeMax))
    return plat::fmt("の値 %.6g が大きすぎます（絶対値 %g 未満）。", v, kInputMagnitudeMax);
  // This must come before the switch: 12000 in a positive row with a print bound of 10000
  // satisfies its row, and the positive case would otherwise report it as below 0.0001.
  if (d.print > 0 && !(std::fabs(v) < d.print))
    return " " + plat::plain_number(v) + " は桁数が多く、帳票の数値欄に収まりません（絶対値 " +
           plat::plain_number(d.print) + " 未満）。";
  // Outside its row's set: the words of the row.
  switch (d.kind) {
  // A finite row refuses a value only through the two bounds above, so no words are left for it.
  case Domain::finite:
    return {};
  case Domain::positive:
    // The bounds above are already met, so a refused value above 0 can only lie below
    // kPositiveMin: 0.00005 is told it counts as 0, while -3 gets the next text.
    if (v > 0)
      return " " + plat::plain_number(v) + " が " + plat::plain_number(kPositiveMin) +
             " 未満で、0 とみなされます。";
    return "が0以下か数値ではありません。";
  case Domain::non_negative:
    return "が負の値です。";
  case Domain::open_range:
    return range_text(v, d, "%s～%s");
  case Domain::closed_open:
    return range_text(v, d, "%s 以上 %s 未満");
  case Domain::open_closed:
    return range_text(v, d, "%s を超え %s 以下");
  case Domain::closed_range:
    return range_text(v, d, "%s 以上 %s 以下");
  case Domain::at_least:
    return "が" + plat::plain_number(d.lo) + "未満か数値ではありません。";
  case Domain::zero_or_at_least:
    return "が0でも" + plat::plain_number(d.lo) + "以上でもないか数値ではありません。";
  case Domain::whole_number:
    return "が整数ではありません。";
  }
  return {};
}

// Unlike domain_violation this does not ask first whether v is inside, so an accepted value gets
// the words of its row too.
std::string domain_words(double v, const ItemDomain& d) {
  if (!(std::fabs(v) < kInputMagnitudeMax))
    return plat::fmt("絶対値 %g 未満の値", kInputMagnitudeMax);
  if (d.print > 0 && !(std::fabs(v) < d.print))
    return "帳票に印字できる絶対値 " + plat::plain_number(d.print) + " 未満の値";
  switch (d.kind) {
  case Domain::finite:
    return plat::fmt("絶対値 %g 未満の値", kInputMagnitudeMax);
  case Domain::positive:
    return v > 0 ? plat::plain_number(kPositiveMin) + "以上の値" : "0より大きい値";
  case Domain::non_negative:
    return "0以上の値";
  case Domain::open_range:
    return plat::plain_number(d.lo) + "より大きく" + plat::plain_number(d.hi) + "未満の値";
  case Domain::closed_open:
    return plat::plain_number(d.lo) + "以上" + plat::plain_number(d.hi) + "未満の値";
  case Domain::open_closed:
    return plat::plain_number(d.lo) + "より大きく" + plat::plain_number(d.hi) + "以下の値";
  case Domain::closed_range:
    return plat::plain_number(d.lo) + "以上" + plat::plain_number(d.hi) + "以下の値";
  case Domain::at_least:
    return plat::plain_number(d.lo) + "以上の値";
  case Domain::zero_or_at_least:
    return "0または" + plat::plain_number(d.lo) + "以上の値";
  case Domain::whole_number:
    return "整数";
  }
  return {};
}

// Clearing the print bound matters as much as the kind, since in_domain tests it for finite rows
// as well.
ItemDomain size_only(const ItemDomain& d) {
  ItemDomain s = d;
  s.kind = Domain::finite;
  s.lo = s.hi = 0.0;
  s.print = 0.0;
  return s;
}

double print_bound(lay::Kind kind) {
  switch (kind) {
  case lay::Kind::unit_weight:
  case lay::Kind::level:
  case lay::Kind::length:
  case lay::Kind::x_position:
  case lay::Kind::thickness:
  case lay::Kind::depth:
  case lay::Kind::width:
  case lay::Kind::angle:
  case lay::Kind::coefficient:
  case lay::Kind::factor:
  case lay::Kind::seismic:
    return kPrintBoundLeast;
  case lay::Kind::force:
  case lay::Kind::pressure:
    return 1e6;
  case lay::Kind::count:
  case lay::Kind::code:
  case lay::Kind::other:
    return 0.0;
  }
  return 0.0;
}

// A row without a box keeps the print bound it was declared with, as shape_value does with
// kPrintBoundLeast.
ItemDomain printed_as(const ItemDomain& d, lay::Kind kind) {
  ItemDomain p = d;
  if (d.box)
    p.print = print_bound(kind);
  return p;
}

// The factor must be the dom object itself: a copy made by printed_as or size_only has another
// address, matches no test and yields false.
bool safety_factor_used(const ItemDomain& factor, int column, const FactorUse& u) {
  // The receding-wave state is judged against the normal-state values.
  const bool on = column == 0 ? u.state_on[0] || u.state_on[2] : u.state_on[1];
  if (!on)
    return false;
  const bool* gr = u.ground;
  if (&factor == &dom::sf_slide)
    return true;
  // Under the road and river standard overturning is judged by the resultant.
  if (&factor == &dom::sf_turn)
    return u.kijun != 3;
  // Bearing capacity divides by the factors of the ground kinds in use: sand in the
  // safety-factor method, clay unless the port standard's resistance factor replaces it, the
  // sand-compaction-pile factors in both methods.
  if (&factor == &dom::sf_sand)
    return u.psf_method == 0 && (gr[1] || gr[2] || gr[4]);
  // With kijun 1 and psf_method 1 a clay section of type 3 does not need this factor; with kijun 2
  // it does.
  if (&factor == &dom::sf_clay)
    return !(u.kijun == 1 && u.psf_method != 0) && (gr[2] || gr[3]);
  if (&factor == &dom::sf_scp_sand || &factor == &dom::sf_scp_clay)
    return gr[4] || gr[5];
  if (&factor == &dom::sf_hensin)
    return u.psf_method == 0;
  return false;
}

bool partial_factor_used(int column, const FactorUse& u) {
  if (u.psf_method != 1)
    return false;
  if (column == 0)
    return true;
  // Columns 1 to 4 give state 0, 5 to 8 state 1 and 9 to 12 state 2; the indexed form gives -1, -2
  // and -3 the same states. The range test below keeps column 13 or -4, both state 3, from reading
  // past state_on.
  const int state = column > 0 ? (column - 1) / 4 : -1 - column;
  return state >= 0 && state < 3 && u.state_on[state];
}

bool gai_factor_read(int v, double fv, double fh, int msw, double mv, double mh, bool considered) {
  constexpr double kTol = 0.0001; // the page's store keeps a force above it
  const bool v_on = std::fabs(fv) > kTol, h_on = std::fabs(fh) > kTol;
  // With msw 0 the moments come from the forces, so mv and mh are ignored; otherwise forces alone
  // do not count, and given moments of 0 leave the overturning factor unread.
  const bool moments = msw == 0 ? v_on || h_on : std::fabs(mv) > kTol || std::fabs(mh) > kTol;
  if (!considered)
    return false;
  switch (v) {
  case 2:
    return moments;
  // A purely vertical force, say fv 50 and fh 0, leaves the bearing factor unread.
  case 4:
    return h_on;
  default:
    return v_on || h_on;
  }
}

bool gai_factor_used(int c, int v, const int* case_sw, const FactorUse& u, double fv, double fh,
                     int msw, double mv, double mh, bool considered) {
  // Case 4 is state 1, passed as column -2; a plain 0 would mean the characteristic value and skip
  // the state test. The case switch is asked as well because state_on merges the tide rows: case 1
  // can switch state 1 on while case 4 is off.
  return partial_factor_used(-1 - c % 3, u) && case_on(case_sw, c) &&
         gai_factor_read(v, fv, fh, msw, mv, mh, considered);
}

std::span<const ItemDomain* const> all_item_domains() {
  // Built once on the first call and not changed afterwards, so the returned span stays valid
  // between calls. The list is written by hand: a new single row in dom reaches callers only when
  // it is added here.
  static const std::vector<const ItemDomain*> rows = [] {
    using namespace dom;
    std::vector<const ItemDomain*> r = {
        &value,
        &kh,
        &kh_apparent,
        &kh_trial_from,
        &kh_trial_to,
        &gamma_w,
        &tide_level,
        &tide_rwl,
        &crest_level,
        &dosui_ground_lv,
        &tide_pitch,
        &base_width,
        &haatsu_low_lv,
        &sf_slide,
        &sf_turn,
        &sf_sand,
        &sf_clay,
        &sf_scp_sand,
        &sf_scp_clay,
        &sf_hensin,
        &toe_qa,
        &surcharge_x,
        &surcharge,
        &haimen_beta,
        &soil_phi,
        &wall_delta,
        &soil_gamma,
        &doatsu_red,
        &dosui_rwl_gamma,
        &ground_gamma,
        &ground_depth,
        &ground_level,
        &ground_shape,
        &ground_value,
        &ground_phi,
        &n_value,
        &mound_width,
        &rock_qa,
        &thickness,
        &fai_gamma,
        &fai_value,
        &wave_size,
        &wave_level,
        &toe_point,
        &embankment_point,
        &embankment_top,
        &embankment_gamma,
        &dim_point,
        &gai_force,
        &psf_old,
        &gai_factor,
        &ankar_angle,
        &ankar_point,
        &ankar_pitch,
        &ankar_tau_a,
        &ankar_tau,
        &ankar_sf,
        &ankar_round,
        &ankar_len_min,
        &ankar_t,
        &ankar_tas,
        &snaka_value,
        &snaka_gamma,
        &snaka_q,
        &blk_gamma,
        &blk_place,
        &blk_label,
        &blk_centroid,
        &blk_vertex,
        &blk_size,
        &member_size,
        &fill_gamma,
        &fill_t,
        &m_len,
        &nin_len,
        &piece_size,
        &piece_length,
        &shape_value,
        &knt_point,
        &action_point,
        &mu,
        &knt_incl,
        &pp_value,
        &pp_phi,
        &pp_delta,
        &pp_gamma,
        &pp_kd,
        &given_level,
        &given_intensity,
        &given_force,
        &wedge_h,
        &wedge_b,
        &wedge_alpha,
        &wedge_delta,
        &wedge_mode,
        &wedge_phi,
        &wedge_gamma,
        &wedge_gamma2,
        &wedge_hw,
        &wedge_kh,
        &wedge_point,
        &wedge_q,
    };
    // Rows added to these arrays are picked up by the loops. Names repeat among them, as for the
    // four residual water level rows, so a name does not identify a row.
    for (const ItemDomain& d : psf_rows)
      r.push_back(&d);
    for (const ItemDomain& d : psf_slip_rows)
      r.push_back(&d);
    for (const ItemDomain& d : psf_shallow_rows)
      r.push_back(&d);
    return r;
  }();
  return rows;
}

} // namespace eng
