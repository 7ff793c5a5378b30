// Result tables of the stability and bearing stages: the stability table, the base-reaction and
// bearing table and the fill pull-out table, one record per load case (3 x tide row + state).
// The stages clear and refill them on every pass of the calculation chain, only for the cases,
// study points and ground sections in use (the rule of engine/core/grow_table.h); the result
// files, the trials and the summaries read them afterwards, for active cases only.
#pragma once

#include <cstdint>

#include "engine/core/tables.h"

namespace eng {

// Capacities of the result records.
inline constexpr int kShousaItemMax = 30; // load components, force and moment pairs
inline constexpr int kShousaSumMax = 16;  // sums and derived quantities of the checks
inline constexpr int kSurVarMax = 2;      // surcharge variants: 0 without, 1 with
inline constexpr int kBunsanLvMax = 2;    // spread levels: mound bottom, top of the lower layer
inline constexpr int kSnakaStackMax = kBlkMax; // cellular blocks in one stack
// Load pieces on the fill: every load row and fill layer of the top block may be split at the
// water level. Wall faces: two per chamber across a block.
inline constexpr int kSnakaQMax = 2 * (kSnakaLayMax + kFillLyrMax);
inline constexpr int kSnakaPLvMax = 64; // fill pressure levels
inline constexpr int kSnakaFaceMax = 2 * kKsnCellMax;

// Items of shousa_row_rec::items (first index), in pairs of force and moment.
// clang-format off
namespace item {
enum : int {
  ph, ph_m,    // horizontal earth pressure
  pv, pv_m,    // vertical earth pressure
  pw, pw_m,    // residual water pressure
  wv, wv_m,    // wall weight
  wf, wf_m,    // buoyancy, stored negated
  wh, wh_m,    // seismic inertia
  pdw, pdw_m,  // hydrodynamic pressure
  pn, pn_m,    // receding-wave force
  pu, pu_m,    // negative uplift
  jkv, jkv_m,  // surcharge on the wall as vertical force
  jkh, jkh_m,  // inertia of that surcharge
  tgv, tgv_m,  // other external forces, vertical
  tgh, tgh_m,  // other external forces, horizontal
  tv, tv_m,    // anchor force, vertical component
  th, th_m,    // anchor force, horizontal component
};
} // namespace item
// clang-format on

// Quantities of shousa_row_rec::sums (first index).
namespace sum {
enum : int {
  v,      // base-normal force: first the sum of V, then turned by the base inclination
  mv,     // resisting moment of the vertical loads
  h,      // base-parallel force: first the sum of H, then turned
  mh,     // overturning moment of the horizontal loads
  r,      // sliding resistance
  mr,     // resisting moment for overturning
  s,      // design sliding action
  ms,     // design overturning action
  v_raw,  // sum of V before the turn
  h_raw,  // sum of H before the turn
  mv_raw, // copy of the resisting moment
  mh_raw, // copy of the overturning moment
  vv,     // V cos(theta)
  vh,     // V sin(theta)
  hh,     // H cos(theta)
  hv,     // H sin(theta)
};
} // namespace sum

// Loads and sums of one study point of one case.
struct shousa_row_rec {
  double items[kShousaItemMax][kPsfVarMax];           // (item, factor variant)
  int anc_on[kPsfVarMax];                             // anchor forces part of the check
  double sums[kShousaSumMax][kPsfVarMax][kSurVarMax]; // (quantity, factor variant, surcharge)
};

// Check values of one study point of one case.
struct shousa_chk_rec {
  double mu_k[kPsfVarMax];     // characteristic friction coefficient
  double gamma_f[kPsfVarMax];  // partial factor of friction
  double mu_d[kPsfVarMax];     // design friction coefficient
  double gamma_a[kPsfVarMax];  // structural analysis factor
  double sf_slide[kPsfVarMax]; // required sliding ratio
  double sf_over[kPsfVarMax];  // required overturning ratio
  double fs[kPsfVarMax][kSurVarMax];
  int fs_judge[kPsfVarMax][kSurVarMax]; // 0 OK, 1 OUT, 2 no horizontal action
  double fo[kPsfVarMax][kSurVarMax];
  int fo_judge[kPsfVarMax][kSurVarMax];
  // The four above as they stood before the anchor method's second pass.
  double fs_plain[kPsfVarMax][kSurVarMax];
  int fs_plain_judge[kPsfVarMax][kSurVarMax];
  double fo_plain[kPsfVarMax][kSurVarMax];
  int fo_plain_judge[kPsfVarMax][kSurVarMax];
  double theta_deg[kPsfVarMax]; // base inclination, degrees
  double theta[kPsfVarMax];     // the same in radians
  double base_b[kSurVarMax];    // base width B
  double res_x[kSurVarMax];     // distance of the resultant from the study point
  double ecc[kSurVarMax];       // eccentricity B/2 - x
  double ecc_allow[kSurVarMax]; // allowable eccentricity B/3, B/2 or B/6
};

// Eccentric inclined load at the lowest study point (mean-value variant, design values).
struct hsk_rec {
  double mv, mh, v, h;
  double incl; // H/V
  double b2x;  // 2x
  double b;    // base width
  double x;
  double bx;     // B - x
  double load_b; // loaded width 2b'
  int kind;      // 0 2b' = 2x, 1 2b' = 2(B - x), 2 2b' = B
  double q;
  double gamma_q;
  double qd;
  double hd; // design horizontal force
  double phd, pwd, pfd, pdwd, pnd, hj, tgh, th;
};

// Base reaction of one case and surcharge variant at the lowest study point.
struct hanryoku_rec {
  double v, h, mv, mh;
  double p1, p2; // edge pressures, the larger one first
  double load_b; // loaded width b'
  double b;      // base width B
  double x;      // distance of the resultant from the toe
  double ecc;    // B/2 - x
  double incl_deg;
  double x_rev;
  int dist_form; // 3 trapezoid, 4 triangle, 2 uniform, 0 and 1 reversed
  double th1, th2, th1_deg, th2_deg;
  double spread1, spread2;
  int neg;       // 1 the bearing check is cancelled (rules/bearing_cancel.h)
  int dist_kind; // 0 trapezoid, 1 triangle, 2 uniform, 3 and 4 reversed
  double ecc_spread;
  double x_eff; // x'
  double q_eff;
  double b_eff; // 2x'
};

// The base reaction that the eccentric-load check uses, with the values handed to the
// slip-circle check.
struct hsk_reaction_rec {
  hanryoku_rec r;
  double incl; // H/V
  double q;    // (p1 + p2) b' / (4x')
  double b2x;  // loading width 2x'
  double h;    // copy of H
};

// Passive resistance of fill at one study point of one case.
struct uragome_rec {
  int kind; // 0 none, 1 computed, 5 given
  double tan_w;
  double hw;
  double d_above, d_below;
  int conv;
  double d1, d2;
  double xq;
  double pp, rp, ph, yp, mp;
  double gamma, gamma_sub;
  int full;
  double phi, delta, e_coef, theta, kp, gamma_use;
  double v[kSurVarMax], h[kSurVarMax], mv[kSurVarMax], mh[kSurVarMax];
  double mu;
  double fs[kSurVarMax];
  int fs_judge[kSurVarMax];
  double sf_s[kSurVarMax];
  double fo[kSurVarMax];
  int fo_judge[kSurVarMax];
  double sf_o[kSurVarMax];
};

// Stability table record of one load case.
struct shousa_rec {
  shousa_row_rec row[kKntMax];
  shousa_chk_rec chk[kKntMax];
  int sur_n[kKntMax]; // surcharge variants of the check at the point: 1 or 2
  hsk_rec hsk[kSurVarMax];
  hsk_reaction_rec hsk_reaction[kSurVarMax];
  int uragome_on;
  uragome_rec uragome[kKntMax];
};

// Section header of the bearing check.
struct jib_head_rec {
  double ds1, ds2, ds_diff;
  int judge;   // critical shoulder width: 0 not made, 1 and 2 finite, 3 infinite
  int spread;  // 1 the finite-upper-layer reaction is used
  double y0;   // wall base
  double y_mb; // bottom of the mound (upper bearing surface)
  double y_lb; // top of the lower layer (kinds 2 and 4), else y_mb
};

// Ground reaction spread down to one level.
struct bunsan_rec {
  double width;
  double q1l, q2l;
  double width_up;
  double q1u, q2u;
  double t;
  double y_top, y_mb, y_lb;
  int zw;
  double h1, h2, h3;
  double g1, g2, g3;
};

// Bearing capacity of sandy ground, with the copy of the section's phi-from-N table.
struct suna_rec {
  double qa;
  double f;
  double n_avg;
  int phi_a, phi_b;
  double phi_n;
  double phi;
  int phi_form;
  int calc_nq;
  double beta;
  double n_gamma, n_q;
  double gamma_base;
  double g1, g1s, h1, h1s;
  int z1;
  double g2, g2s, h2, h2s;
  int z2;
  double width;
  double q1, q2;
  int fai_cnt;
  double fai_lv[kFaiMax], fai_n[kFaiMax], fai_thk[kFaiMax], fai_gamma[kFaiMax], fai_pvo[kFaiMax],
      fai_phi[kFaiMax];
  int fai_form;
  double fai_n_avg, fai_phi_avg, fai_phi_use;
};

// Bearing capacity of clay ground.
struct nendo_rec {
  double qa;
  double f;
  double g, gs, h, hs;
  int z;
  int form; // 3 port standard, 2 H/B < 0.4, 1 H/B >= 0.4, 0 no strength increase
  double c1, c2, k, c;
  double width, q1, q2;
};

// Bearing capacity of ground improved by sand compaction piles.
struct kairyo_rec {
  double qa;
  double qs, qc, qo;
  double fs, fc;
  double alpha;
  double half;
  double n_gamma, n_q, gamma_s, phi_s;
  double ha, ga, has, gas, hb, gb, hbs, gbs;
  int zw;
  double c1, c2, k, c;
  int form;
  double h, g, hs, gs;
  int zo;
  double width, q1, q2;
};

// Rock: the given allowable bearing capacity and the mound-bottom reaction.
struct ganban_rec {
  double qa;
  double width, q1, q2;
};

// Critical shoulder width of the fishing-port standard.
struct genkai_rec {
  int kind; // 0 lower ground sandy, 1 clay
  double ratio, crit, actual, shoulder, slope;
  double phi, k_spiral, width_c;
  // 1 when neither the mound (embedded at least its thickness) nor an excavation gives the upper
  // layer a width: actual is 0 whatever shoulder and slope hold.
  int no_width;
};

// Reaction of a finite upper layer spread over the mound shoulders.
struct yugen_rec {
  double q;
  double b1, b2;
  double p;
  double l1_len, l2_len; // L1, L2
  double h, hs;
  double ga, gas;
  int zw;
  double l1, s1, l2, s2;
  double v_tot;
  double m1, m2;
  double q_eq; // equivalent uniform pressure qG
  double w1, w2;
};

// Base-reaction and bearing table record of one load case.
struct shiji_rec {
  int row_cnt; // base-reaction rows reported: 1, or 2 with the surcharge variant
  hanryoku_rec hanryoku[kSurVarMax];
  jib_head_rec jib_head[kSurVarMax][kJibMax];
  bunsan_rec bunsan[kSurVarMax][kJibMax][kBunsanLvMax];
  suna_rec suna[kSurVarMax][kJibMax];
  nendo_rec nendo[kSurVarMax][kJibMax];
  kairyo_rec kairyo[kSurVarMax][kJibMax];
  ganban_rec ganban[kSurVarMax][kJibMax];
  genkai_rec genkai[kSurVarMax][kJibMax];
  yugen_rec yugen[kSurVarMax][kJibMax];
};

// One block of a stack in the fill pull-out check.
struct snaka_wall_rec {
  double p_sum;
  double f_force;
  int wall_cnt;
  double arm[kSnakaFaceMax];
  double mf[kSnakaFaceMax];
  double mf_sum;
};

// Fill pull-out check at one study point of one case.
struct snaka_pt_rec {
  int done; // 1 the point was checked
  int blk_cnt;
  int blk_idx[kSnakaStackMax];
  double rwl;
  double k, f;
  int lv_cnt;
  double lv[kSnakaStackMax + 1]; // fill top, then the fill bottom of every stack position
  double cell_w[kSnakaStackMax];
  double lv_dh[kSnakaStackMax];
  double gamma_t[kSnakaStackMax], gamma_sub[kSnakaStackMax];
  int q_cnt;
  double q_h[kSnakaQMax], q_gamma[kSnakaQMax];
  double q_lay;
  double omega;
  double q;
  int p_cnt;
  int p_kind[kSnakaPLvMax];
  double p_lv[kSnakaPLvMax];
  double p_gamma[kSnakaPLvMax];
  double p_dh[kSnakaPLvMax];
  double p_val[kSnakaPLvMax];
  double p_res[kSnakaPLvMax];
  double p_res_sum;
  int p_owner[kSnakaPLvMax];
  snaka_wall_rec wall[kSnakaStackMax];
  double mf_total; // resisting moment of the wall friction, Mf
  double mf_d;     // its design value Mfd
  double gamma_mf;
  double mv_k[kSurVarMax], mv_d[kSurVarMax];
  double mh_k[kSurVarMax], mh_d[kSurVarMax];
  double wf_k[kSurVarMax], wf_d[kSurVarMax];
  double uf_k[kSurVarMax], uf_d[kSurVarMax];
  double wt_k[kSurVarMax], wt_d[kSurVarMax];
  double ph_k[kSurVarMax], ph_d[kSurVarMax];
  double fs[kSurVarMax];     // pull-out safety factor
  double fs_req[kSurVarMax]; // its required value
  double r_d[kSurVarMax];
  double act_ph[kSurVarMax];
  double gamma_a[kSurVarMax];
  double s_d[kSurVarMax];   // design action gamma_a * Ph
  double ratio[kSurVarMax]; // resistance / action
};

// Fill pull-out table record of one load case.
struct snaka_rec {
  int done; // 1 some study point of the case was checked
  snaka_pt_rec pt[kKntMax];
  int sur_n[kKntMax];
};

// Results of the anchor method of the last pass that ran it: required tensions per case, study
// point, surcharge variant and check (0 sliding, 1 overturning), the design tension per state
// with its components and the tension per anchor, and the anchorage lengths (mm, then m).
struct ankar_rec {
  double ankar_req[kCaseMax][kKntMax][kSurVarMax][2];
  double ankar_t[kJotaiMax];
  double ankar_tv[kJotaiMax];
  double ankar_th[kJotaiMax];
  double ankar_tt[kJotaiMax];
  double ankar_la1[kJotaiMax];
  double ankar_la2[kJotaiMax];
  double ankar_la_req;
  double ankar_len;
};

extern shousa_rec shousa_tbl[kCaseMax];
extern ankar_rec ankar_tbl;
extern shiji_rec shiji_tbl[kCaseMax];
extern snaka_rec snaka_tbl[kCaseMax];

// Every result table back to zero, as at process start. Separate from reset_engine_data
// because the tables live above the engine core; tests call both.
void reset_result_tables();

} // namespace eng
