/*
 * Works out the allowable bearing capacity of sand, of clay and of ground improved by sand piles,
 * and stores it beside the reaction it is compared with. Each capacity function takes its
 * section's inputs from g.jib_tbl and splits the soil above the bearing level at the case's water
 * level. It then picks the loaded width, applies the factors and rounds the result down to 0.001.
 * The header, spread and finite-layer records are only read here, so they must be filled first.
 * Intermediate values stay in the output record, and the clay formulas share one form choice that
 * can stop the run.
 */
#include <algorithm>
#include <cmath>

#include "engine/checks/calc_jib_shiji.h"
#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "platform/numtext.h"
#include "platform/pi.h"
#include "rules/relations/ground.h"

namespace eng {

std::string clay_range_text(int sec, bool scp, double c, double k, double width) {
  std::string text = plat::fmt(
      "%s\n地盤%c断面の%s粘性土：粘着力 c = %.3f kN/m²、粘着力増加係数 k = %.3f kN/m³、"
      "載荷幅 B = %.3f m\n",
      kClayRangeText, 'A' + std::clamp(sec, 0, kJibMax - 1), scp ? "砂杭間" : "", c, k, width);
  // The ratio is printed only where it can be formed: c = 0 would divide by zero.
  if (c > 0.0)
    text += plat::fmt("k・B/c = %.3f × %.3f / %.3f = %.3f ＞ 4\n", k, width, c, k * width / c);
  else
    text += "粘着力 c が0以下のため k・B/c が求まりません。\n";
  return text + "港湾基準の実用式は、粘着力 c が0より大きく k・B/c が4以下の範囲で使用できます。";
}

namespace {

double rd(double v) {
  return require_finite(marume(v, 0.001, Round::ordinary), "地盤の許容支持力");
}
double down(double v) {
  return require_finite(marume(v, 0.001, Round::down), "地盤の許容支持力");
}

// Safety factors: the seismic state has its own column.
double safety(int row, int state) {
  return g.sf_tbl[row][state == 1 ? 1 : 0];
}

// Width and reactions the capacity is compared with: the finite upper layer's equivalent
// pressure when the mound counts as one, else the spread reaction.
void reaction(const jib_head_rec& head, const bunsan_rec& b, const yugen_rec& y, double& width,
              double& q1, double& q2) {
  // The finite layer has a single equivalent pressure over both its widths, so the second reaction
  // is zero; the spread reaction keeps its two edge values.
  if (head.spread == 1) {
    width = y.w1 + y.w2;
    q1 = y.q_eq;
    q2 = 0.0;
  } else {
    width = b.width;
    q1 = b.q1l;
    q2 = b.q2l;
  }
}

// Clay formula by standard; the port standard's practical formula holds only up to k B / c 4.0.
// A cohesion of zero or less would make the ratio infinite, negative or NaN: the same stop (the
// check before a run stops such a cohesion first), naming the section and the values.
void clay_form(int sec, bool scp, double c, double k, double width, int& form, double& c1,
               double& c2) {
  if (g.kijun == 1) {
    if (!(c > 0.0) || k * width / c > 4.0)
      fatal(clay_range_text(sec, scp, c, k, width), "粘性土許容支持力");
    form = 3;
    c1 = 1.018;
    c2 = 5.14;
  } else if (k >= 0.00001) {
    // A wide base on clay that gains strength quickly takes the second pair of coefficients. With
    // c = 10 and k = 2, a width of 20 gives 0.25 and form 2, while a width of 10 gives 0.5 and
    // form 1.
    if (c / k / width < 0.4) {
      form = 2;
      c1 = 1.18;
      c2 = 6.94;
    } else {
      form = 1;
      c1 = 1.84;
      c2 = 5.52;
    }
  } else {
    // A k this small counts as constant strength: the ratio above is never divided by it, and c1 =
    // 0 drops the width term.
    form = 0;
    c1 = 0.0;
    c2 = 5.52;
  }
}

} // namespace

// h is the part above water and hs the part below. For bottom -5, top -2 and water -3, h = 1 and
// hs = 2. Water exactly at the top or at the bottom counts as split, with one part of zero height.
Zone overburden_zone(double bottom, double top, double w, double gw, double gs) {
  Zone z{};
  if (w > top) {
    z.state = 0;
    z.hs = top - bottom;
  } else if (w >= bottom) {
    z.state = 1;
    z.h = top - w;
    z.hs = w - bottom;
  } else {
    z.state = 2;
    z.h = top - bottom;
  }
  z.p = overburden_pressure(gw, z.h, gs, z.hs);
  return z;
}

double overburden_pressure(double gw, double h, double gs, double hs) {
  return gw * h + gs * hs;
}

bool clay_resistance_factor() {
  return g.kijun == 1 && g.psf_method != 0;
}

// Tests the same switches by which calc_shiji_suna and calc_shiji_nendo multiply by their factor
// instead of dividing. A change on one side must be made on the other too.
bool qa_is_design_value(int type, bool lower) {
  switch (type) {
  case 1:
    return g.psf_method != 0;
  case 2:
    return lower ? clay_resistance_factor() : g.psf_method != 0;
  case 3:
    return clay_resistance_factor();
  case 4:
    return !lower && g.psf_method != 0;
  default:
    return false;
  }
}

// For phi = 30 this gives Nq = 18.40 and Ngamma = 17.40 × tan 42° = 15.67; phi = 0 gives 1 and 0.
int calc_nq_ngamma(double phi, double& n_gamma, double& n_q) {
  const double r = phi * plat::kPiExact / 180.0;
  const double s = std::sin(r);
  const double nq = std::exp(plat::kPiExact * std::tan(r)) * (1.0 + s) / (1.0 - s);
  // Ngamma takes the unrounded Nq.
  const double ng = (nq - 1.0) * std::tan(1.4 * r);
  n_q = require_finite(marume(nq, 0.01, Round::ordinary), "Nq");
  n_gamma = require_finite(marume(ng, 0.01, Round::ordinary), "Nγ");
  return 0;
}

// a and b are set for every form, since the caller records them; form 6 gets the default pair but
// does not use it. Form 1 with N = 12 gives sqrt(144) + 15 = 27.0.
double phi_from_n(int form, double n, double phi, int& a, int& b) {
  switch (form) {
  case 1:
    a = 12, b = 15;
    break;
  case 2:
    a = 12, b = 20;
    break;
  case 3:
    a = 12, b = 25;
    break;
  case 4:
    a = 20, b = 15;
    break;
  default:
    a = 15, b = 15;
    break;
  }
  if (form == 6)
    return phi;
  return require_finite(marume(std::sqrt(a * n) + b, 0.1, Round::ordinary), "φ");
}

int calc_shiji_suna(int sec, int tide, int state, int /*mirror*/, int /*j*/, suna_rec& su,
                    const jib_head_rec& head, const bunsan_rec& b, const yugen_rec& y) {
  const jib_rec& js = g.jib_tbl[sec];
  const double w = g.case_rwl[tide];
  // f is a divisor in the safety-factor method and a multiplier otherwise, so it has no meaning
  // without psf_method.
  su.f = g.psf_method == 0 ? safety(2, state) : g.psf_mu[9][state];
  su.n_avg = js.n_avg;
  su.phi = js.phi;
  su.phi_form = js.phi_formula;
  // Recorded only: the bearing factors below are worked out from js.phi, not from this value.
  su.phi_n = phi_from_n(js.phi_formula, js.n_avg, js.phi, su.phi_a, su.phi_b);

  su.fai_cnt = std::clamp(js.fai_cnt, 0, kFaiMax);
  for (int i = 0; i < su.fai_cnt; ++i) {
    su.fai_lv[i] = js.fai_lv[i];
    su.fai_n[i] = js.fai_n[i];
    su.fai_thk[i] = js.fai_thk[i];
    su.fai_gamma[i] = js.fai_gamma[i];
    su.fai_pvo[i] = js.fai_pvo[i];
    su.fai_phi[i] = js.fai_phi[i];
  }
  su.fai_form = js.fai_gamma_sw;
  su.fai_n_avg = js.fai_n_avg;
  su.fai_phi_avg = js.fai_phi_avg;
  su.fai_phi_use = js.fai_phi_use;

  su.calc_nq = js.nr_nq_sw;
  if (js.nr_nq_sw == 1) {
    calc_nq_ngamma(js.phi, su.n_gamma, su.n_q);
  } else {
    su.n_gamma = js.nr;
    su.n_q = js.nq;
  }
  su.beta = js.beta;
  su.gamma_base = js.gamma_b[1];

  const double ds1 = js.ds[0], ds2 = js.ds[1];
  double top = head.y0, gw = js.gamma_a[0], gs = js.gamma_a[1];
  // For judgements 1 and 2 the overburden under Nq reaches no higher than the smaller of ds1 and
  // ds2 allows. Unless nq_gamma_sw is 0, it also takes the lower layer's weights when its
  // submerged weight is the lighter. Both weights change together, though only the submerged ones
  // are compared.
  if (head.judge == 1 || head.judge == 2) {
    top = ds2 <= ds1 ? head.y_mb + ds2 : head.y0;
    if (!(js.nq_gamma_sw == 0 || js.gamma_a[1] <= js.gamma_c[1])) {
      gw = js.gamma_c[0];
      gs = js.gamma_c[1];
    }
  }
  const Zone z1 = overburden_zone(head.y_mb, top, w, gw, gs);
  su.g1 = gw, su.g1s = gs, su.h1 = z1.h, su.h1s = z1.hs, su.z1 = z1.state;
  const Zone z2 = overburden_zone(head.y_mb, head.y_mb + ds2, w, js.gamma_c[0], js.gamma_c[1]);
  su.g2 = js.gamma_c[0], su.g2s = js.gamma_c[1], su.h2 = z2.h, su.h2s = z2.hs, su.z2 = z2.state;

  reaction(head, b, y, su.width, su.q1, su.q2);
  // The overburden z2.p is added whole outside the factor, so a computed Nq counts only its excess
  // over 1. A typed Nq is used as it stands.
  const double nq = su.calc_nq == 1 ? su.n_q - 1.0 : su.n_q;
  const double g_term = su.beta * su.gamma_base * su.width * su.n_gamma;
  // The two forms differ in more than the use of f: the width term enters whole where f divides
  // and halved where it multiplies. With z2.p = 10, a bracket of 500 and f = 2.5, the divided form
  // gives 210.
  if (g.psf_method == 0)
    su.qa = down(z2.p + (nq * z1.p + g_term) / su.f);
  else
    su.qa = down(z2.p + (nq * z1.p + 0.5 * g_term) * su.f);
  return 0;
}

int calc_shiji_nendo(int sec, int tide, int state, int /*mirror*/, int /*j*/, nendo_rec& n,
                     const jib_head_rec& head, const bunsan_rec& b, const yugen_rec& y) {
  const jib_rec& js = g.jib_tbl[sec];
  const double w = g.case_rwl[tide];
  const bool factored = clay_resistance_factor();
  n.f = factored ? g.psf_mu[10][state] : safety(3, state);
  const double yt = clay_top_level(js.type, head.y0, js.ds, js.dn);
  n.k = js.clay_k;
  // Cohesion is taken at the top of the clay and rounded before use, so the range check and the
  // capacity work with the value the record shows.
  n.c = rd(clay_cohesion(js.clay_c, js.clay_k, js.clay_c_lv, yt));
  n.g = js.gamma_c[0];
  n.gs = js.gamma_c[1];
  Zone z = overburden_zone(yt, yt + js.dn[1], w, n.g, n.gs);
  // A forced overburden replaces the layer above the clay and counts as submerged over its full
  // height d3, whatever the water level.
  if (forced_overburden_taken(js.d3))
    z = Zone{0, 0.0, js.d3, overburden_pressure(n.g, 0.0, n.gs, js.d3)};
  n.h = z.h, n.hs = z.hs, n.z = z.state;

  // Under this standard the clay is compared with the spread reaction even when the header marks a
  // finite upper layer.
  if (g.kijun == 1) {
    n.width = b.width, n.q1 = b.q1l, n.q2 = b.q2l;
  } else {
    reaction(head, b, y, n.width, n.q1, n.q2);
  }
  // Must follow the choice of width, because both the form and the range stop depend on it.
  clay_form(sec, false, n.c, n.k, n.width, n.form, n.c1, n.c2);
  // With c = 20, k = 0 and form 0, cap = 110.4; an overburden of 10 and a divisor of 2.5 then give
  // qa = 54.16.
  const double cap = n.c2 * n.c + n.c1 * n.k * n.width;
  if (factored)
    n.qa = down(z.p + cap * n.f);
  else
    n.qa = down(z.p + cap / n.f);
  return 0;
}

// Adds the sand piles' share, weighted by alpha, to the clay's share, weighted by 1 - alpha, each
// already divided by its own safety factor. The overburden is added last without a factor. No
// partial-factor form exists here, and the reaction is the spread one.
int calc_shiji_kairyo(int sec, int tide, int state, int /*mirror*/, int /*j*/, kairyo_rec& kr,
                      const jib_head_rec& head, const bunsan_rec& b) {
  const jib_rec& js = g.jib_tbl[sec];
  const double w = g.case_rwl[tide];
  kr.fs = safety(4, state);
  kr.fc = safety(5, state);
  kr.alpha = js.scp_alpha;
  kr.half = 0.5;
  kr.n_gamma = js.scp_nr;
  kr.n_q = js.scp_nq;
  kr.gamma_s = js.scp_gamma;
  kr.phi_s = js.scp_phi;
  kr.width = b.width, kr.q1 = b.q1l, kr.q2 = b.q2l;

  const double ds1 = js.ds[0], dn1 = js.dn[0], y0 = head.y0;
  const double y1 = y0 - ds1, y2 = y0 - ds1 - dn1;
  // The branches below set only the heights that exist in their zone, so the rest must start at
  // zero.
  kr.ha = kr.has = kr.hb = kr.hbs = 0.0;
  // Type 4 has two layers above the clay, the other types one. With y0 = 0, ds1 = 2, dn1 = 3 and
  // water at -3, zone 3 gives ha = 2, hb = 1 and hbs = 2. Water level with a boundary falls into
  // the lower zone, with a zero height.
  if (js.type == 4) {
    if (w > y0) {
      kr.zw = 1, kr.has = ds1, kr.hbs = dn1;
    } else if (w > y1) {
      kr.zw = 2, kr.ha = y0 - w, kr.has = ds1 - kr.ha, kr.hbs = dn1;
    } else if (w > y2) {
      kr.zw = 3, kr.ha = ds1, kr.hb = y1 - w, kr.hbs = dn1 - kr.hb;
    } else {
      kr.zw = 4, kr.ha = ds1, kr.hb = dn1;
    }
  } else if (w > y0) {
    kr.zw = 5, kr.has = ds1;
  } else if (w > y1) {
    kr.zw = 6, kr.ha = y0 - w, kr.has = ds1 - kr.ha;
  } else {
    kr.zw = 7, kr.ha = ds1;
  }
  kr.ga = js.gamma_a[0], kr.gas = js.gamma_a[1], kr.gb = js.gamma_b[0], kr.gbs = js.gamma_b[1];
  const double over = kr.hbs * kr.gbs + kr.hb * kr.gb + kr.has * kr.gas + kr.ha * kr.ga;
  kr.qs = rd((over * kr.n_q + 0.5 * kr.gamma_s * kr.width * kr.n_gamma) / kr.fs * kr.alpha);

  const double yt = clay_top_level(js.type, y0, js.ds, js.dn);
  kr.k = js.scp_k;
  kr.c = rd(clay_cohesion(js.scp_c, js.scp_k, js.scp_c_lv, yt));
  clay_form(sec, true, kr.c, kr.k, kr.width, kr.form, kr.c1, kr.c2);
  kr.qc = rd((1.0 - kr.alpha) * (kr.c2 * kr.c + kr.c1 * kr.k * kr.width) / kr.fc);

  Zone z;
  // This overburden is measured up from the clay top by the second thickness entry, not by the
  // heights used for the sand piles above.
  if (js.type == 4) {
    kr.g = js.gamma_c[0], kr.gs = js.gamma_c[1];
    z = overburden_zone(yt, yt + js.dn[1], w, kr.g, kr.gs);
  } else {
    kr.g = js.gamma_a[0], kr.gs = js.gamma_a[1];
    z = overburden_zone(yt, yt + js.ds[1], w, kr.g, kr.gs);
  }
  kr.h = z.h, kr.hs = z.hs, kr.zo = z.state;
  kr.qo = z.p;
  kr.qa = down(kr.qs + kr.qc + kr.qo);
  return 0;
}

} // namespace eng
