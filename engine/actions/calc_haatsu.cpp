/*
 * Computes the wave pressure on the wall and the uplift that goes with it, for state 2 of the
 * active tide rows. The wave data choose between two pressure diagrams, which are built as pieces
 * ordered from the top down with a level and an intensity at both ends. The pieces are cut at the
 * study point levels, then tied to a study point and turned into forces and moments there, which
 * are carried on through the points. Uplift comes last because it reads the pressure of the pieces
 * tied to a point.
 */
#include "engine/actions/calc_haatsu.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/marume.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/pi.h"
#include "rules/relations/waves.h"

namespace eng {

haatsu_rec haatsu_tbl[kHaatsuRecMax];

namespace {

constexpr double kTol = 0.0001;

// Every header field and piece of all records; the planes only of the rows whose case is on and
// as far as study points are used.
void clear_haatsu_tbl() {
  const int cnt = knt_in_use();
  for (int e = 0; e < kHaatsuRecMax; ++e) {
    haatsu_rec& r = haatsu_tbl[e];
    std::memset(&r, 0, offsetof(haatsu_rec, knt));
    // 0 is a valid study point, so -1 marks a piece without one.
    for (int& k : r.KntNo)
      k = -1;
    if (e % 2 == 1 && case_on(e / 2, 2)) {
      std::memset(r.knt, 0, sizeof(knt_force_rec) * cnt);
      std::memset(r.uplift, 0, sizeof(uplift_rec) * cnt);
    }
  }
}

// The row's depths, wave length and δ0 as the checks before a run judged them (wave_values).
void calc_wave_data(haatsu_rec& r, int row) {
  const WaveValues v = wave_values({g.case_tide[row], g.wave_hd[row], g.wave_t[row], g.wave_l[row],
                                    g.wave_za[row], g.wave_zb[row], g.wave_len_sw[row],
                                    g.wave_formula, g.marume_rule_sw, g.marume_sw});
  if (!v.l_settled)
    fatal("波長の計算が収束しません。");
  r.d = v.d;
  r.h = v.h;
  r.t = g.wave_t[row];
  r.hd = v.hd;
  require_finite(v.l_unrounded, "波長L");
  r.l = v.l;
  r.l_given = v.l_given ? 1 : 0;
  r.wave_type = v.standing ? kWaveStanding : kWaveHalf;
  require_finite(v.delta0_unrounded, "δ0");
  r.delta0 = v.delta0;
}

void add_piece(haatsu_rec& r, int shape, double lv_top, double p_top, double lv_bot, double p_bot) {
  // At most two pieces and one split per study point arise; a guard only.
  if (r.n < 0 || r.n >= kHaatsuPcMax)
    fatal("波圧の区間数が上限(20)を超えました。");
  const int i = r.n++;
  r.shape[i] = shape;
  r.Lv[i][0] = lv_top;
  r.Lv[i][1] = lv_bot;
  r.p[i][0] = p_top;
  r.p[i][1] = p_bot;
  r.KntNo[i] = -1;
}

void standing_wave_pieces(haatsu_rec& r, int row, double t, double base, double top,
                          bool top_above) {
  const double w0 = g.gamma_w;
  const double H = r.hd;
  // The relation checks stop on these for the tides of the file; a trial's tide can still reach
  // them.
  if (r.l < kTol || r.h < kTol)
    fatal(plat::sj_to_utf8_lossy(field_text(g.case_tide_nm[row])) +
          plat::fmt("時の波長 L = %.3f m、水深 h = %.3f m のため重複波圧を計算できません。", r.l,
                    r.h));
  const double k = 2.0 * plat::kPiExact * r.h / r.l;
  r.p2 = round_force_value(w0 * H / std::cosh(k), "波圧p2");
  // With H 2.0, δ0 0.5 and w0 10 this is 15, and it acts 1.5 below the tide level, at z1.
  r.p1 = round_force_value((H - r.delta0) * w0, "波圧p1");
  // A trough pressure of 0 or below would turn the receding wave's force round.
  if (H - r.delta0 < kTol)
    fatal(plat::sj_to_utf8_lossy(field_text(g.case_tide_nm[row])) +
          plat::fmt("時の設計波高 H = %.3f m が δ0 = %.3f m 以下のため重複波圧を計算できません。",
                    H, r.delta0));
  // Same form as p2 but with the depth down to the wall base in place of h.
  r.pu_base = w0 * H / std::cosh(2.0 * plat::kPiExact * (t - base) / r.l);
  require_finite(r.pu_base, "揚圧力pu");
  const double z1 = t - (H - r.delta0);
  // Pressure at the wall base, on the line from p1 at z1 to p2 at the level wave_za.
  const double pb = interpolate_intensity(z1, r.p1, g.wave_za[row], r.p2, base);
  if (top_above) {
    add_piece(r, kPcLinear, t, 0.0, z1, r.p1);
    add_piece(r, kPcLinear, z1, r.p1, base, pb);
  } else if (top > z1) {
    // A submerged crown cuts off the tip of the triangle: with p1 15 and H - δ0 1.5, a crown 0.5
    // below the tide starts at 15 * 0.5 / 1.5 = 5.
    add_piece(r, kPcLinear, top, round_force_value(r.p1 * (t - top) / (H - r.delta0), "波圧p"), z1,
              r.p1);
    add_piece(r, kPcLinear, z1, r.p1, base, pb);
  } else {
    add_piece(r, kPcLinear, top, r.p1, base, pb);
  }
}

void half_formula_pieces(haatsu_rec& r, double t, double base, double top, bool top_above) {
  // H 2.0 and w0 10 give 10, reached at half the wave height, 1.0, below the tide and constant
  // from there down.
  r.p_half = round_force_value(0.5 * g.gamma_w * r.hd, "波圧p'");
  r.pu_base = r.p_half;
  const double hh = marume(0.5 * r.hd, 0.001, Round::ordinary);
  // The base lies where the pressure still grows: at a depth of 0.6 the same numbers give 10 / 1.0
  // * 0.6 = 6. pu_base stays at the full p_half.
  if (t - base < hh) {
    const double p_bot = round_force_value(r.p_half / hh * (t - base), "波圧p");
    if (top_above)
      add_piece(r, kPcLinear, t, 0.0, base, p_bot);
    else
      add_piece(r, kPcLinear, top, round_force_value(r.p_half / hh * (t - top), "波圧p"), base,
                p_bot);
    return;
  }
  const double z1 = t - hh;
  if (top_above) {
    add_piece(r, kPcLinear, t, 0.0, z1, r.p_half);
    add_piece(r, kPcUniform, z1, r.p_half, base, r.p_half);
  } else if (top > z1) {
    add_piece(r, kPcLinear, top, round_force_value(r.p_half / hh * (t - top), "波圧p"), z1,
              r.p_half);
    add_piece(r, kPcUniform, z1, r.p_half, base, r.p_half);
  } else {
    add_piece(r, kPcUniform, top, r.p_half, base, r.p_half);
  }
}

void cut_at_lower_limit(haatsu_rec& r) {
  const double low = g.hatsu_low_lv;
  for (int i = 0; i < r.n; ++i) {
    // The piece crossing the limit ends there and the pieces under it fall away through n: from 10
    // at 1.0 to 16 at -2.0, a limit of -1.0 leaves 14. With no crossing the pieces stay as they
    // are.
    if (r.Lv[i][0] > low && r.Lv[i][1] <= low) {
      r.p[i][1] = interpolate_intensity(r.Lv[i][0], r.p[i][0], r.Lv[i][1], r.p[i][1], low);
      r.Lv[i][1] = low;
      r.n = i + 1;
      return;
    }
  }
}

void calc_haatsu_pc(haatsu_rec& r, int row) {
  const double t = g.case_tide[row];
  const double base = g.wall_base_lv;
  const double top = g.wall_top_lv;
  const bool top_above = std::fabs(top - t) < kTol || top > t;
  if (r.wave_type == kWaveStanding)
    standing_wave_pieces(r, row, t, base, top, top_above);
  else
    half_formula_pieces(r, t, base, top, top_above);
  if (std::fabs(base - t) < kTol || base > t) {
    // No water in front of the wall: no pieces, but pu_base still serves the uplift.
    r.n = 0;
    std::memset(r.shape, 0, sizeof r.shape);
    std::memset(r.p, 0, sizeof r.p);
    std::memset(r.Lv, 0, sizeof r.Lv);
    for (int& k : r.KntNo)
      k = -1;
    return;
  }
  if (g.hatsu_low_sw == 1)
    cut_at_lower_limit(r);
}

void split_haatsu_pc(haatsu_rec& r, double y) {
  for (int i = 0; i < r.n; ++i) {
    const double top = r.Lv[i][0], bot = r.Lv[i][1];
    if (std::fabs(top - y) < kTol || std::fabs(bot - y) < kTol || !(bot < y && y < top))
      continue;
    const double py = interpolate_intensity(top, r.p[i][0], bot, r.p[i][1], y);
    add_piece(r, 0, 0.0, 0.0, 0.0, 0.0); // room for the lower part
    // Moves from the back, so no piece is overwritten before it has been copied.
    for (int j = r.n - 1; j > i + 1; --j) {
      r.shape[j] = r.shape[j - 1];
      std::memcpy(r.p[j], r.p[j - 1], sizeof r.p[j]);
      std::memcpy(r.Lv[j], r.Lv[j - 1], sizeof r.Lv[j]);
    }
    r.shape[i + 1] = r.shape[i];
    r.Lv[i + 1][0] = y;
    r.p[i + 1][0] = py;
    r.Lv[i + 1][1] = bot;
    // Must be read before p[i][1] becomes the intensity at the cut.
    r.p[i + 1][1] = r.p[i][1];
    r.Lv[i][1] = y;
    r.p[i][1] = py;
    return;
  }
}

void assign_haatsu_pc(haatsu_rec& r) {
  const int cnt = knt_in_use();
  for (int i = 0; i < r.n; ++i) {
    r.KntNo[i] = -1;
    for (int k = 0; k < cnt; ++k) {
      const double y = g.knt_tbl[k].y;
      // Takes the first match in table order, which is the nearest point below as long as the
      // points run from the top down.
      if (std::fabs(y - r.Lv[i][1]) < kTol || y < r.Lv[i][1]) {
        r.KntNo[i] = k;
        break;
      }
    }
  }
}

void calc_haatsu_knt(haatsu_rec& r) {
  int item_no = 0;
  for (int i = 0; i < r.n; ++i) {
    const int k = r.KntNo[i];
    const double h = r.Lv[i][0] - r.Lv[i][1];
    if (k < 0 || h < kTol)
      continue;
    add_piece_items(r.knt[k], r.shape[i] == kPcUniform, r.p[i][0], r.p[i][1], h,
                    r.Lv[i][1] - g.knt_tbl[k].y, item_no);
  }
  carry_knt_sums(r.knt, knt_in_use());
}

void calc_uplift_pu(haatsu_rec& r) {
  const double first_top = r.n > 0 ? r.Lv[0][0] : 0.0;
  for (int k = 0; k < knt_in_use(); ++k) {
    const double y = g.knt_tbl[k].y;
    double pu = 0.0;
    if (first_top - y >= kTol) {
      double wave = 0.0;
      // Later pieces lie lower, so the last one tied to k supplies the pressure at the point.
      for (int i = 0; i < r.n; ++i)
        if (r.KntNo[i] == k)
          wave = r.p[i][1];
      // Rule 1 uses pu_base at every point under the pressure, rule 0 just at the wall base;
      // otherwise the wave pressure counts.
      if (g.pu_rule == 1 || (g.pu_rule == 0 && std::fabs(y - g.wall_base_lv) < kTol))
        pu = r.pu_base;
      else
        pu = wave;
    }
    r.uplift[k].pu = round_force_value(pu, "揚圧力pu");
  }
}

void calc_uplift(haatsu_rec& r) {
  for (int k = 0; k < knt_in_use(); ++k) {
    uplift_rec& u = r.uplift[k];
    // The negated test also catches a NaN, and the record is zeroed whole, pu included.
    if (!(u.pu > 0.00001)) {
      u = uplift_rec{};
      continue;
    }
    const double xf = g.neg_uplift_pt[k].x_front, xr = g.neg_uplift_pt[k].x_rear;
    const double width = std::fabs(xr - xf);
    u.B = width >= kTol ? width : 0.0;
    // Triangle with its peak at the front: pu 12 over B 3 gives U 18, acting at x_front + 1. For a
    // study point at x_front + 1.5 the arm is -0.5 and M is -9.
    u.U = round_force_value(u.pu * u.B / 2.0, "揚圧力U");
    u.x = u.B < kTol ? 0.0 : round_force_value(u.B / 3.0 + xf - g.knt_tbl[k].x, "揚圧力の腕x");
    u.M = round_force_value(u.U * u.x, "揚圧力のモーメントM");
  }
}

} // namespace

int calc_haatsu() {
  clear_haatsu_tbl();
  if (g.case_flags[5] != 1)
    return 0;
  for (int row = 0; row < kTideMax; ++row) {
    if (!case_on(row, 2))
      continue;
    haatsu_rec& r = haatsu_tbl[2 * row + 1];
    calc_wave_data(r, row);
    calc_haatsu_pc(r, row);
    for (int k = 0; k < knt_in_use(); ++k)
      split_haatsu_pc(r, g.knt_tbl[k].y);
    assign_haatsu_pc(r);
    calc_haatsu_knt(r);
    // Skipped rows keep the zero uplift set by clear_haatsu_tbl.
    if (g.uplift_off[row] == 0) {
      calc_uplift_pu(r);
      calc_uplift(r);
    }
  }
  return 0;
}

} // namespace eng
