/*
 * Works out how the base reactions of one study point spread down through each foundation section,
 * and passes the widened width and lower-level reactions to the calc_shiji functions.
 * calc_jib_shiji drives the rest: it reads s.hanryoku[k], picks a path by section type and writes
 * the records under the same k and section. For types 1 and 3 a shoulder-width judgement may come
 * first, and its result decides whether calc_yugen replaces the ordinary spreading. Intermediate
 * figures are stored already rounded to 0.001 and later formulas use the rounded ones, so
 * reordering steps can change the last digit.
 */
#include "engine/checks/calc_jib_shiji.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "platform/pi.h"

namespace eng {

namespace {

double rd(double v) {
  return require_finite(marume(v, 0.001, Round::ordinary), "地盤反力");
}
double up(double v) {
  // Rounding up keeps a reaction from being stored lower than computed; widths and moments go
  // through rd instead.
  return require_finite(marume(v, 0.001, Round::up), "地盤反力");
}

const jib_rec& section(int sec) {
  return g.jib_tbl[sec];
}
double water(int tide) {
  return g.case_rwl[tide];
}

// Slices are given from the top down, and n goes to zw as their number. Slices not given are
// stored with zero height, which lets bunsan_weight add all three without looking at zw.
void set_parts(bunsan_rec& b, int n, double h1, double g1, double h2 = 0.0, double g2 = 0.0,
               double h3 = 0.0, double g3 = 0.0) {
  b.zw = n;
  b.h1 = h1;
  b.g1 = g1;
  b.h2 = h2;
  b.g2 = g2;
  b.h3 = h3;
  b.g3 = g3;
}

// Spread width and reactions at the lower level from the loaded width and reactions above.
void spread(bunsan_rec& b, const hanryoku_rec& r, double t) {
  // The slices must be set before this, because bunsan_weight reads them. With width_up 4, both
  // tangents 0.5 and t 2 the width is 6; a reaction of 90 above and a slice weight of 20 then give
  // 4 / 6 × 90 + 20 = 80 below.
  b.width = rd((std::tan(r.spread1) + std::tan(r.spread2)) * t + b.width_up);
  const double w = bunsan_weight(b);
  b.q1l = up(b.width_up / b.width * b.q1u + w);
  b.q2l = up(b.width_up / b.width * b.q2u + w);
}

bool same(double a, double b) {
  return std::fabs(a - b) < 0.0001;
}

// Judgement from the critical and the available shoulder width.
int judge_shoulder(int sec, jib_head_rec& head, genkai_rec& gk, double r, double b) {
  // The critical width comes from the rounded ratio: 1.2346 becomes 1.235, and with b = 4 the
  // width is 4.940. calc_kata_width has to run before the comparison since it fills gk.actual. An
  // actual width equal to the critical one is enough (3); otherwise ds1 decides between 2 and 1,
  // and only 1 sets spread, which sends calc_jib_shiji to calc_yugen.
  gk.ratio = rd(r);
  gk.crit = rd(gk.ratio * b);
  calc_kata_width(sec, 1, head, gk);
  const double ds1 = section(sec).ds[0], ds2 = section(sec).ds[1];
  if (gk.crit <= gk.actual) {
    head.judge = 3;
    head.spread = 0;
  } else if (ds1 <= ds2) {
    head.judge = 2;
    head.spread = 0;
  } else {
    head.judge = 1;
    head.spread = 1;
  }
  return head.judge;
}

} // namespace

void clear_jib_records(shiji_rec& s, int k, int sec) {
  // calc_jib_shiji does not call this itself, so a record that its chosen path skips keeps
  // whatever it held before.
  std::memset(&s.jib_head[k][sec], 0, sizeof s.jib_head[k][sec]);
  std::memset(s.bunsan[k][sec], 0, sizeof s.bunsan[k][sec]);
  suna_rec& su = s.suna[k][sec];
  // The phi-from-N table copy is rewritten whenever the record is computed.
  std::memset(&su, 0, offsetof(suna_rec, fai_cnt));
  std::memset(&s.nendo[k][sec], 0, sizeof s.nendo[k][sec]);
  std::memset(&s.kairyo[k][sec], 0, sizeof s.kairyo[k][sec]);
  std::memset(&s.ganban[k][sec], 0, sizeof s.ganban[k][sec]);
  std::memset(&s.genkai[k][sec], 0, sizeof s.genkai[k][sec]);
  std::memset(&s.yugen[k][sec], 0, sizeof s.yugen[k][sec]);
}

double bunsan_weight(const bunsan_rec& b) {
  return b.h1 * b.g1 + b.h2 * b.g2 + b.h3 * b.g3;
}

int calc_bunsan_mound(int sec, int tide, int /*mirror*/, int j, bunsan_rec& b,
                      const hanryoku_rec& r) {
  const jib_rec& js = section(sec);
  const double ds1 = js.ds[0], y0 = g.knt_tbl[j].y_in, w = water(tide);
  b.width_up = r.load_b;
  b.q1u = r.p1;
  b.q2u = r.p2;
  b.t = ds1;
  b.y_top = y0;
  b.y_mb = y0 - ds1;
  // A water level exactly at the top or bottom falls to the two-slice case, where one height is
  // zero and the weight is unchanged. With y0 = 0, ds1 = 2 and water at -0.5 the slices are 0.5 of
  // gamma_a[0] and 1.5 of gamma_a[1].
  if (w > y0)
    set_parts(b, 1, ds1, js.gamma_a[1]);
  else if (w < b.y_mb)
    set_parts(b, 1, ds1, js.gamma_a[0]);
  else
    set_parts(b, 2, y0 - w, js.gamma_a[0], ds1 - (y0 - w), js.gamma_a[1]);
  spread(b, r, ds1);
  return 0;
}

// Continues from the lower width and reactions of lv0, so calc_bunsan_mound must have filled lv0
// first; r supplies only the spread angles here.
int calc_bunsan_layer(int sec, int tide, bunsan_rec& b, const hanryoku_rec& r,
                      const bunsan_rec& lv0) {
  const jib_rec& js = section(sec);
  const double dn1 = js.dn[0], w = water(tide);
  b.width_up = lv0.width;
  b.q1u = lv0.q1l;
  b.q2u = lv0.q2l;
  b.t = dn1;
  b.y_top = lv0.y_top;
  b.y_mb = lv0.y_mb;
  b.y_lb = b.y_mb - dn1;
  if (w > b.y_mb)
    set_parts(b, 1, dn1, js.gamma_b[1]);
  else if (w < b.y_lb)
    set_parts(b, 1, dn1, js.gamma_b[0]);
  else
    set_parts(b, 2, b.y_mb - w, js.gamma_b[0], dn1 - (b.y_mb - w), js.gamma_b[1]);
  spread(b, r, dn1);
  return 0;
}

// Spreads the base load through both layers in one step without using the upper level's result.
// The upper layer's weight is therefore added in full, whereas calc_bunsan_layer reduces it again
// by the width ratio of the second step.
int calc_bunsan_layer_base(int sec, int tide, int /*mirror*/, int j, bunsan_rec& b,
                           const hanryoku_rec& r) {
  const jib_rec& js = section(sec);
  const double ds1 = js.ds[0], dn1 = js.dn[0], w = water(tide);
  const double ga = js.gamma_a[0], gas = js.gamma_a[1], gb = js.gamma_b[0], gbs = js.gamma_b[1];
  b.width_up = r.load_b;
  b.q1u = r.p1;
  b.q2u = r.p2;
  b.t = ds1 + dn1;
  const double y0 = g.knt_tbl[j].y_in;
  b.y_top = y0;
  b.y_mb = y0 - ds1;
  b.y_lb = b.y_mb - dn1;
  if (w >= y0) {
    if (!same(gas, gbs))
      set_parts(b, 2, ds1, gas, dn1, gbs);
    else
      set_parts(b, 1, b.t, gas);
  } else if (w > b.y_mb) {
    // Slices whose weights agree within 0.0001 are merged, which also lowers zw. With y0 = 0, ds1
    // = 2, dn1 = 3 and water at -1 the heights are 1, 1 and 3, or 1 and 4 when gas equals gbs.
    if (!same(gas, gbs))
      set_parts(b, 3, y0 - w, ga, w - b.y_mb, gas, b.y_mb - b.y_lb, gbs);
    else
      set_parts(b, 2, y0 - w, ga, w - b.y_lb, gas);
  } else if (w > b.y_lb) {
    if (!same(ga, gb))
      set_parts(b, 3, y0 - b.y_mb, ga, b.y_mb - w, gb, w - b.y_lb, gbs);
    else
      set_parts(b, 2, y0 - w, ga, w - b.y_lb, gbs);
  } else {
    if (!same(ga, gb))
      set_parts(b, 2, ds1, ga, dn1, gb);
    else
      set_parts(b, 1, b.t, ga);
  }
  spread(b, r, b.t);
  return 0;
}

int calc_kata_width(int sec, int /*mirror*/, const jib_head_rec& /*head*/, genkai_rec& gk) {
  const jib_rec& js = section(sec);
  const double ds1 = js.ds[0], ds2 = js.ds[1];
  const double wm = ds2 < ds1 ? js.mound_l1 + js.mound_s1 / 2.0 : 0.0;
  // Without an embedment (DS2 below 0.0001) the excavation gives no width: its slope is scaled
  // only where there is one, so a wall on the sea bed with no mound gives the mound's values.
  const bool embedded = ds2 >= 0.0001;
  // When the embedment is at least ds1, the slope is cut down to the part over ds1: exc_ts1 = 3,
  // ds2 = 2 and ds1 = 1 give 1.5, and with exc_tl1 = 2 the width is 2 + 0.75 = 2.75.
  const double ts = ds2 < ds1 ? js.exc_ts1 : embedded ? rd(js.exc_ts1 / ds2 * ds1) : 0.0;
  const double we = embedded ? js.exc_tl1 + ts / 2.0 : 0.0;
  double actual;
  gk.no_width = 0;
  // The smaller width governs, a zero width does not compete, and a tie goes to the excavation. If
  // neither exists, actual is 0 and no_width is 1.
  if (we >= 0.0001 && (wm < 0.0001 || we <= wm)) {
    actual = we;
    gk.shoulder = js.exc_tl1;
    gk.slope = ts;
  } else {
    actual = wm;
    gk.shoulder = js.mound_l1;
    gk.slope = js.mound_s1;
    gk.no_width = ds2 < ds1 ? 0 : 1;
  }
  gk.actual = rd(actual);
  return 0;
}

int calc_genkai_suna(int sec, int /*tide*/, int /*state*/, int /*mirror*/, int /*j*/,
                     jib_head_rec& head, const hanryoku_rec& r, genkai_rec& gk) {
  const jib_rec& js = section(sec);
  const double phi = js.phi * plat::kPiExact / 180.0;
  gk.kind = 0;
  // js.phi is in degrees, the formula in radians; 30 degrees gives about 2.477 × 1.732 = 4.290.
  gk.k_spiral =
      rd(std::exp(plat::kPiExact / 2.0 * std::tan(phi)) *
         std::cos(plat::kPiExact / 4.0 - phi / 2.0) / std::cos(plat::kPiExact / 4.0 + phi / 2.0));
  gk.phi = js.phi;
  const double b = r.b, d = js.ds[0] / b, t1 = std::tan(r.spread1), t2 = std::tan(r.spread2);
  const double inner = ((t2 + t1) * d + 2.0 * r.x_eff / b) * gk.k_spiral;
  // Lengths are divided by b, which must not be zero, and judge_shoulder multiplies it back. The
  // two forms differ by 2·x_eff / b - 1, so they agree where 2·x_eff equals b.
  const double ratio =
      r.dist_kind < 3 ? t1 * d + inner : 2.0 * r.x_eff / b + (t1 * d + inner - 1.0);
  return judge_shoulder(sec, head, gk, ratio, b);
}

int calc_genkai_nendo(int sec, int /*tide*/, int /*state*/, int /*mirror*/, int /*j*/,
                      jib_head_rec& head, const hanryoku_rec& r, genkai_rec& gk) {
  const jib_rec& js = section(sec);
  const double s = std::sin(66.8 * plat::kPiExact / 180.0);
  const double t1 = std::tan(r.spread1), t2 = std::tan(r.spread2), b = r.b, ds1 = js.ds[0];
  gk.kind = 1;
  gk.width_c = rd(((t1 + t2) * ds1 + 2.0 * r.x_eff) * 1.09);
  const double lead = ((t2 + t1) * 2.18 * s - std::tan(plat::kPiExact / 6.0 - r.th1)) * ds1 / b;
  // As for sand, both forms give the same ratio where 2·x_eff equals b.
  const double ratio =
      r.dist_kind < 3 ? lead + (4.36 * s - 2.0) * r.x_eff / b : lead + 4.36 * s * r.x_eff / b - 1.0;
  return judge_shoulder(sec, head, gk, ratio, b);
}

int calc_yugen(int sec, int tide, int /*state*/, int /*mirror*/, int j,
               const jib_head_rec& /*head*/, const hanryoku_rec& r, yugen_rec& y) {
  const jib_rec& js = section(sec);
  const double ds1 = js.ds[0], y0 = g.knt_tbl[j].y_in, w = water(tide);
  y.b1 = rd(std::tan(r.spread1) * ds1 + r.x_eff);
  y.b2 = rd(std::tan(r.spread2) * ds1 + r.x_eff);
  // Scaled so that q over b1 + b2 carries the same total as q_eff over 2·x_eff.
  y.q = rd(2.0 * r.x_eff / (y.b1 + y.b2) * r.q_eff);
  if (w > y0) {
    // Here zw is a code for the water position (0 above, 1 within, 2 below the layer), not a
    // number of slices as in bunsan_rec.
    y.zw = 0;
    y.h = 0.0;
    y.hs = ds1;
  } else if (w >= y0 - ds1) {
    y.zw = 1;
    y.h = y0 - w;
    y.hs = ds1 - y.h;
  } else {
    y.zw = 2;
    y.h = ds1;
    y.hs = 0.0;
  }
  y.ga = js.gamma_a[0];
  y.gas = js.gamma_a[1];
  y.p = rd(y.hs * y.gas + y.h * y.ga);
  y.l1 = js.mound_l1;
  y.s1 = js.mound_s1;
  y.l2 = js.mound_l2;
  y.s2 = js.mound_s2;
  y.l1_len = rd(y.s1 / 2.0 + r.b / 2.0 + y.l1);
  y.l2_len = rd(y.s2 / 2.0 + r.b / 2.0 + y.l2);
  y.v_tot = rd((y.l1_len + y.l2_len) * y.p + (y.b1 + y.b2) * y.q);
  const double e = r.ecc_spread;
  // The eccentricity shortens one side's length under p and lengthens the other's; the q terms
  // keep b1 and b2.
  y.m1 = rd((y.l1_len - e) * (y.l1_len - e) * y.p / 2.0 + y.q * y.b1 * y.b1 / 2.0);
  y.m2 = rd((y.l2_len + e) * (y.l2_len + e) * y.p / 2.0 + y.q * y.b2 * y.b2 / 2.0);
  const double s = std::sqrt(y.m1) + std::sqrt(y.m2);
  // Guards the divisions below; on this return q_eq, w1 and w2 keep their earlier values.
  if (y.v_tot < 0.0001 || s < 0.0001)
    return 0;
  // Apart from rounding, q_eq over w1 + w2 carries v_tot, and q_eq·w1² / 2 gives back m1. With m1
  // = m2 = 100 and v_tot = 80, s is 20, q_eq is 8 and each width is 5.
  y.q_eq = up(y.v_tot * y.v_tot / 2.0 / (s * s));
  y.w1 = rd(std::sqrt(y.m1) * 2.0 / y.v_tot * s);
  y.w2 = rd(std::sqrt(y.m2) * 2.0 / y.v_tot * s);
  return 0;
}

int calc_jib_shiji(int tide, int state, int mirror, int k, int j, shiji_rec& s) {
  const int cnt = g.jib_cnt < kJibMax ? g.jib_cnt : kJibMax;
  for (int sec = 0; sec < cnt; ++sec) {
    jib_rec& js = g.jib_tbl[sec];
    if (js.type < 1 || js.type > 6)
      continue;
    // Clay is entered as DN; the copy stays in the section.
    if (js.type == 3) {
      // The spreading and shoulder functions read the thickness from ds, so this copy must come
      // before them. It changes the shared section table, not a local copy.
      js.ds[0] = js.dn[0];
      js.ds[1] = js.dn[1];
    }
    jib_head_rec& head = s.jib_head[k][sec];
    head.ds1 = js.ds[0];
    head.ds2 = js.ds[1];
    head.ds_diff = js.ds[0] - js.ds[1];
    head.y0 = g.knt_tbl[j].y_in;
    head.y_mb = head.y0 - js.ds[0];
    head.y_lb = (js.type == 2 || js.type == 4) ? head.y_mb - js.dn[0] : head.y_mb;
    // Reset because the shoulder judgement may not run, and a leftover spread of 1 would then
    // wrongly select calc_yugen.
    head.judge = head.spread = 0;

    const hanryoku_rec& r = s.hanryoku[k];
    bunsan_rec* lv = s.bunsan[k][sec];
    const bool shoulder = g.kijun == 2 && js.fp_bearing_sw == 1;
    const yugen_rec& yu = s.yugen[k][sec];
    switch (js.type) {
    case 1:
    case 3:
      if (shoulder) {
        if (js.type == 1)
          calc_genkai_suna(sec, tide, state, mirror, j, head, r, s.genkai[k][sec]);
        else
          calc_genkai_nendo(sec, tide, state, mirror, j, head, r, s.genkai[k][sec]);
      }
      // Only one of yu and lv[0] is computed in this pass; the check receives both along with
      // head.
      if (head.spread == 1)
        calc_yugen(sec, tide, state, mirror, j, head, r, s.yugen[k][sec]);
      else
        calc_bunsan_mound(sec, tide, mirror, j, lv[0], r);
      if (js.type == 1)
        calc_shiji_suna(sec, tide, state, mirror, j, s.suna[k][sec], head, lv[0], yu);
      else
        calc_shiji_nendo(sec, tide, state, mirror, j, s.nendo[k][sec], head, lv[0], yu);
      break;
    case 2:
    case 4:
      // The upper level is spread and checked first, since calc_bunsan_layer starts from lv[0].
      calc_bunsan_mound(sec, tide, mirror, j, lv[0], r);
      calc_shiji_suna(sec, tide, state, mirror, j, s.suna[k][sec], head, lv[0], yu);
      if (g.jib2_reaction_sw == 1)
        calc_bunsan_layer_base(sec, tide, mirror, j, lv[1], r);
      else
        calc_bunsan_layer(sec, tide, lv[1], r, lv[0]);
      if (js.type == 2)
        calc_shiji_nendo(sec, tide, state, mirror, j, s.nendo[k][sec], head, lv[1], yu);
      else
        calc_shiji_kairyo(sec, tide, state, mirror, j, s.kairyo[k][sec], head, lv[1]);
      break;
    case 5:
      calc_bunsan_mound(sec, tide, mirror, j, lv[0], r);
      calc_shiji_kairyo(sec, tide, state, mirror, j, s.kairyo[k][sec], head, lv[0]);
      break;
    case 6:
      calc_bunsan_mound(sec, tide, mirror, j, lv[0], r);
      // Type 6 has no check call: the allowable value and the reactions are only recorded side by
      // side.
      s.ganban[k][sec].qa = js.rock_qa;
      s.ganban[k][sec].width = lv[0].width;
      s.ganban[k][sec].q1 = lv[0].q1l;
      s.ganban[k][sec].q2 = lv[0].q2l;
      break;
    }
  }
  return 0;
}

} // namespace eng
