#include "engine/core/read_jkn.h"

#include <algorithm>
#include <string>

#include "engine/core/cal_labels.h"
#include "engine/core/cal_lines.h"
#include "engine/core/check_relations.h"
#include "engine/core/engine_run.h"
#include "engine/core/tables.h"
#include "platform/numtext.h"
#include "rules/input_codes.h"
#include "rules/input_domains.h"
#include "rules/input_relations.h"
#include "rules/relation_points.h"

namespace eng {
namespace {

constexpr int kGyomuNmWidth = 60;
constexpr int kTideNmWidth = 15;
constexpr int kGaiNameWidth = 20;

// The partial-factor rows that the older six-column table fills, in file order.
constexpr int kOldPsfRows[] = {0, 1, 2, 15, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 13, 16, 17};

// The rows of psf_mu that the circular-slip factors fill, in file order.
constexpr int kSlipRows[] = {1, 5, 6, 7, 8};

// The safety factors by sf_tbl row (5 is the SCP clay factor of a later line; row 6, the
// allowable toe pressure, is no factor).
constexpr const ItemDomain* kSfRows[kSfRowMax] = {
    &dom::sf_slide,    &dom::sf_turn,     &dom::sf_sand, &dom::sf_clay,
    &dom::sf_scp_sand, &dom::sf_scp_clay, nullptr};

// Lines of the safety factors, judged once the file has told where they are used.
// 0: not in the file (an older file ends before it).
struct factor_lines {
  int sf[kSfRowMax] = {}; // by sf_tbl row
  int hensin = 0;         // the eccentric-load factor
};

// The five ground sections, one value of the same field each, on one line.
template <class T> void read_per_section(CalLines& in, T jib_rec::*field) {
  LineItems it = in.items();
  for (jib_rec& s : g.jib_tbl)
    it(s.*field);
}

// The same for a value named by d, judged in the sections in use.
void read_per_section(CalLines& in, double jib_rec::*field, const ItemDomain& d) {
  LineItems it = in.items();
  for (int si = 0; si < kJibMax; ++si)
    it(g.jib_tbl[si].*field, d, si < g.jib_cnt);
}

// Where the conditions read so far use the factors: the states that a tide row switches on, the
// ground types of the sections in use.
FactorUse factor_use() {
  FactorUse u{.kijun = g.kijun, .psf_method = g.psf_method};
  for (int c = 0; c < kCaseMax; ++c)
    u.add_case(c, case_on(c));
  for (int s = 0; s < std::clamp(g.jib_cnt, 0, kJibMax); ++s)
    u.add_ground(g.jib_tbl[s].type);
  return u;
}

// A safety factor's pair (normal, seismic), judged at the end of the file.
void read_factor_pair(CalLines& in, double (&v)[2], const ItemDomain& d, int& line) {
  in.items()(v[0], d, false)(v[1], d, false);
  line = in.line_no();
}

void read_gai_name(CalLines& in, gai_rec& f, int width) {
  in.text(f.name, kGaiNameLen, width);
}

void read_gai_vhxy(CalLines& in, gai_rec& f) {
  const ItemDomain& d = dom::gai_force;
  in.items()(f.v, d, false)(f.h, d, false)(f.x, d, false)(f.y, d, false);
}

void read_gai_count(CalLines& in, int& cnt) {
  in.items()(cnt);
  in.check_count(cnt, kGaiMax);
}

// A section in use has one of the six ground types; the others may still be unset (0).
void read_jib_section(CalLines& in, jib_rec& s, bool in_use) {
  in.items()(s.type);
  in.check_code(s.type, in_use ? code::ground_type.lo : 0, code::ground_type.hi,
                code::ground_type.name);
  // Unit weights are judged once the type and D3 tell which pairs the bearing check reads.
  in.items()(s.gamma_a, dom::ground_gamma, false);
  noted_relations().jib_gamma_line[&s - g.jib_tbl][0] = in.line_no();
  in.items()(s.gamma_b, dom::ground_gamma, false);
  noted_relations().jib_gamma_line[&s - g.jib_tbl][1] = in.line_no();
  in.items()(s.ds, dom::ground_depth, in_use);
  noted_relations().jib_depth_line[&s - g.jib_tbl][0] = in.line_no();
  in.items()(s.dn, dom::ground_depth, in_use);
  noted_relations().jib_depth_line[&s - g.jib_tbl][1] = in.line_no();
  noted_relations().jib_phi_line[&s - g.jib_tbl] = in.line_no() + 1;
  // β is read by the sandy formula alone.
  in.items()(s.beta, dom::ground_shape, in_use && ground_uses_beta(s.type))(
      s.nr, dom::ground_value, in_use)(s.nq, dom::ground_value, in_use)(
      s.phi, dom::ground_phi, in_use)(s.n_avg, dom::n_value, in_use)(s.phi_formula);
  in.items()(s.clay_k, dom::ground_value, in_use)(s.clay_c, dom::ground_value, in_use);
  in.items()(s.scp_alpha, dom::ground_value, in_use)(s.scp_phi, dom::ground_phi, in_use)(
      s.scp_gamma, dom::ground_value, in_use)(s.scp_nr, dom::ground_value, in_use)(
      s.scp_nq, dom::ground_value, in_use)(s.scp_k, dom::ground_value,
                                           in_use)(s.scp_c, dom::ground_value, in_use);
}

// Lines 1 to 123: always present.
void read_head(CalLines& in, factor_lines& lines) {
  in.pass_items(1); // data version
  in.text(g.shori_file, kShoriFileLen, kShoriFileLen - 1);
  in.items().each(g.run_ymd, 3);
  in.items().each(g.run_hms, 3);
  in.text(g.gyomu_nm, kGyomuNmLen, kGyomuNmWidth);
  in.items()(g.kijun);
  in.check_code(g.kijun, 1, 3, "設計基準");
  in.items()(g.jkn_seismic_on);
  in.pass_items(8); // older tide levels
  in.pass_items(1); // a spare item
  in.items()(g.mikake_kh_sw);
  // An entered k' of 0 is stopped before the run by the main program; here it is a coefficient,
  // read only when it is entered and the seismic state is computed.
  LineItems kh = in.items();
  kh(g.kh_doatsu, dom::kh)(g.kh_mikake, dom::kh_apparent,
                           g.mikake_kh_sw == 1 && g.jkn_seismic_on == 1)(g.kh_kansei, dom::kh);
  for (int k = 3; k < 8; ++k) // the other coefficients of the line are passed over
    kh.pass_real();
  in.items()(g.haimen_sw);
  in.pass_items(1);
  in.items()(g.kl2_sur_sw);
  in.items()(g.gamma_w, dom::gamma_w);
  in.pass_items(1);
  in.pass_items(1);
  in.items()(g.jib_cnt);
  in.check_count(g.jib_cnt, kJibMax);
  in.pass_items(1); // block count: the block file holds every slot
  in.items()(g.knt_cnt);
  in.check_count(g.knt_cnt, kKntMax);
  {
    LineItems it = in.items();
    it(g.gai_cnt[0])(g.gai_cnt[1]);
    in.check_count(g.gai_cnt[0], kGaiMax, "個数", 1);
    in.check_count(g.gai_cnt[1], kGaiMax, "個数", 2);
  }
  for (int row : {0, 1, 2})
    read_factor_pair(in, g.sf_tbl[row], *kSfRows[row], lines.sf[row]);
  in.items()(g.sf_tbl[6], dom::toe_qa);
  read_factor_pair(in, g.sf_hensin, dom::sf_hensin, lines.hensin);
  // The short form of the surcharge table; the full form below writes it again.
  in.items().each(g.jskajyu_x1, 4, dom::surcharge_x, false);
  in.items().each(g.jskajyu_x2, 4, dom::surcharge_x, false);
  for (int c = 0; c < 2; ++c) {
    LineItems it = in.items();
    for (int r = 0; r < 4; ++r)
      it(g.jskajyu_q[r][c], dom::surcharge, false);
  }

  // The single-layer backfill keeps its values in layer 0; the other layers are carried.
  haimen_rec& h = g.haimen_dat;
  const bool single = g.haimen_sw == 1;
  in.items()(h.beta, dom::haimen_beta);
  for (int k0 = 0; k0 < kLayMax; k0 += 8) {
    LineItems it = in.items();
    for (int k = k0; k < k0 + 8; ++k)
      it(h.phi[k], dom::soil_phi, single && k == 0);
  }
  for (int e = 0; e < 2; ++e) // delta normal, then seismic
    for (int k0 = 0; k0 < kLayMax; k0 += 8) {
      LineItems it = in.items();
      for (int k = k0; k < k0 + 8; ++k)
        it(h.delta[k][e], dom::wall_delta, single && k == 0);
    }
  for (int e = 0; e < 2; ++e) // wet, then submerged
    for (int k0 = 0; k0 < kLayMax; k0 += 8) {
      LineItems it = in.items();
      if (k0 == 0)
        noted_relations().haimen_gamma_line[e] = in.line_no();
      for (int k = k0; k < k0 + 8; ++k)
        it(h.gamma[k][e], dom::soil_gamma, single && k == 0);
    }

  for (int si = 0; si < kJibMax; ++si)
    read_jib_section(in, g.jib_tbl[si], si < g.jib_cnt);

  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 3; ++r) {
      read_gai_name(in, g.gai_tbl[r][c], kGaiNameWidth);
      read_gai_vhxy(in, g.gai_tbl[r][c]);
    }

  in.items()(g.moritsuchi_cnt);
  in.check_count(g.moritsuchi_cnt, kMoriPtMax);
  noted_relations().moritsuchi_x_line = in.line_no() + 1;
  in.rows(g.moritsuchi_x, 8, dom::embankment_point);
  in.rows(g.moritsuchi_y, 8, dom::embankment_point);
  for (int l = 0; l < 4; ++l)
    in.pass_items(8); // spare embankment values

  {
    LineItems it = in.items();
    it(g.sunpo_cnt[0])(g.sunpo_cnt[1]);
    in.check_count(g.sunpo_cnt[0], kSunpoPtMax, "個数", 1);
    in.check_count(g.sunpo_cnt[1], kSunpoPtMax, "個数", 2);
  }
  for (int k = 0; k < 2; ++k)
    in.rows(g.sunpo_x[k], 10, dom::dim_point);
  for (int k = 0; k < 2; ++k)
    in.rows(g.sunpo_y[k], 10, dom::dim_point);
}

// Lines 124 to 161; a file without them has no receding-wave data.
void read_wave(CalLines& in) {
  if (in.ended()) {
    g.wave_sw = 2;
    g.wave_formula = 0;
    for (int r = 0; r < kTideMax; ++r) {
      g.hiki_old_tide_sw[r] = 2;
      g.wave_len_sw[r] = g.uplift_off[r] = g.zansui_off[r] = 0;
      g.wave_hd[r] = g.wave_t[r] = g.wave_l[r] = g.wave_za[r] = g.wave_zb[r] = 0.0;
    }
    for (neg_uplift_rec& p : g.neg_uplift_pt)
      p = neg_uplift_rec{};
    return;
  }
  in.items()(g.wave_sw);
  in.check_code(g.wave_sw, 1, 2, "引き波の検討");
  in.items()(g.wave_formula);
  in.check_code(g.wave_formula, 0, 1, "引き波の算定式");
  in.items().each(g.hiki_old_tide_sw, kTideMax);
  // Receding-wave items of the older tide scheme: levels, names, values, coefficient, switch,
  // names.
  in.pass_items(kTideMax);
  in.pass(kTideMax);
  in.pass_items(kTideMax);
  in.pass_items(1);
  in.pass_items(1);
  in.pass(kTideMax);
  in.items().each(g.wave_len_sw, kTideMax);
  noted_relations().wave_len_sw_line = in.line_no();
  in.items().each(g.uplift_off, kTideMax);
  for (int k = 0; k < kTideMax; ++k)
    in.check_code(g.uplift_off[k], code::uplift_off, k + 1);
  in.items().each(g.zansui_off, kTideMax);
  for (int k = 0; k < kTideMax; ++k)
    in.check_code(g.zansui_off[k], code::zansui_off, k + 1);
  // Row 3 of the tide rows is a spare, carried and never computed.
  for (double* v : {g.wave_hd, g.wave_t, g.wave_l})
    in.items().each(v, kTideUsed, dom::wave_size)(v[kTideUsed], dom::wave_size, false);
  noted_relations().wave_hd_line = in.line_no() - 2;
  in.items()(g.wave_za, dom::wave_level, false);
  in.items()(g.wave_zb, dom::wave_level, false);
  const ItemDomain& toe = dom::toe_point;
  for (int k = 0; k < kKntMax; ++k) {
    neg_uplift_rec& p = g.neg_uplift_pt[k];
    in.items()(p.x_front, toe, false)(p.y_front, toe, false)(p.x_rear, toe, false)(p.y_rear, toe,
                                                                                   false);
    noted_relations().toe_line[k] = in.line_no();
  }
}

// Lines 162 to 166; without them the overburden weights are those below the mound. False when
// the file ended before them.
bool read_gamma_c(CalLines& in) {
  if (in.ended()) {
    for (jib_rec& s : g.jib_tbl) {
      s.gamma_c[0] = s.gamma_b[0];
      s.gamma_c[1] = s.gamma_b[1];
    }
    return false;
  }
  for (int si = 0; si < kJibMax; ++si) {
    in.items()(g.jib_tbl[si].gamma_c, dom::ground_gamma, false);
    noted_relations().jib_gamma_line[si][2] = in.line_no();
  }
  return true;
}

// Lines 167 to 179; absent only when the file already ended before line 162 or line 124.
void read_middle(CalLines& in, factor_lines& lines) {
  in.items()(g.dosui_sw);
  read_factor_pair(in, g.sf_tbl[3], *kSfRows[3], lines.sf[3]);
  read_factor_pair(in, g.sf_tbl[4], *kSfRows[4], lines.sf[4]);
  for (int k0 = 0; k0 < kLayMax; k0 += 8) {
    LineItems it = in.items();
    if (k0 == 0)
      noted_relations().haimen_gamma_line[2] = in.line_no();
    for (int k = k0; k < k0 + 8; ++k)
      it(g.haimen_dat.gamma[k][2], dom::soil_gamma, g.haimen_sw == 1 && k == 0);
  }
  read_gai_count(in, g.gai_cnt[2]);
  for (int r = 0; r < 3; ++r) {
    // these names were never cut to the 20 bytes of the others; the field still holds 23
    read_gai_name(in, g.gai_tbl[r][2], kGaiNameLen - 1);
    read_gai_vhxy(in, g.gai_tbl[r][2]);
  }
  in.items()(g.dosui_ground_sw)(g.dosui_ground_lv, dom::dosui_ground_lv, false);
}

// A surcharge range in full form: x1, x2 and the intensities of the nine cases.
void read_surcharge_range(CalLines& in, int r) {
  in.items()(g.jskajyu_x1[r], dom::surcharge_x)(g.jskajyu_x2[r], dom::surcharge_x)(g.jskajyu_q[r],
                                                                                   dom::surcharge);
  noted_relations().surcharge_line[r] = in.line_no();
}

// Lines 180 to 182: ranges 0 to 2 taken for cases 2, 3 and 4 (the full-form lines below write
// every case again).
void read_short_surcharge_2200(CalLines& in) {
  for (int c = 2; c <= 4; ++c) {
    LineItems it = in.items();
    for (int r = 0; r < 3; ++r)
      it(g.jskajyu_q[r][c], dom::surcharge, false);
  }
}

// Lines 183 to 186: a spare item, the crown level and the levels where the cohesion is given.
void read_crown_and_cohesion_levels(CalLines& in) {
  in.pass_items(1); // spare item
  in.items()(g.jkn_top_lv, dom::crest_level);
  noted_relations().top_lv_line = in.line_no();
  read_per_section(in, &jib_rec::clay_c_lv, dom::ground_level);
  noted_relations().cohesion_lv_line[0] = in.line_no();
  read_per_section(in, &jib_rec::scp_c_lv, dom::ground_level);
  noted_relations().cohesion_lv_line[1] = in.line_no();
}

// Lines 187 to 217: the construction points of dimension lines 2 to 4.
void read_dim_points_2_to_4(CalLines& in) {
  {
    LineItems it = in.items();
    for (int k = 2; k < kSunpoKindMax; ++k) {
      it(g.sunpo_cnt[k]);
      in.check_count(g.sunpo_cnt[k], kSunpoPtMax, "個数", k - 1);
    }
  }
  for (int k = 2; k < kSunpoKindMax; ++k)
    in.rows(g.sunpo_x[k], 10, dom::dim_point);
  for (int k = 2; k < kSunpoKindMax; ++k)
    in.rows(g.sunpo_y[k], 10, dom::dim_point);
}

// Line 218 to the last embankment layer.
void read_embankment_layers(CalLines& in) {
  in.items()(g.moritsuchi_sw);
  in.items()(g.moritsuchi_lay_cnt);
  in.check_count(g.moritsuchi_lay_cnt, kMoriLayUsed, "盛土の土層数");
  for (int k = 0; k < g.moritsuchi_lay_cnt; ++k) {
    moritsuchi_lay_rec& l = g.moritsuchi_lay[k];
    const bool on = g.moritsuchi_sw == 1;
    in.items()(l.top, dom::embankment_top)(l.gamma, dom::embankment_gamma,
                                           on)(l.gamma_w, dom::embankment_gamma, on);
    if (k == 0)
      noted_relations().moritsuchi_lay_line = in.line_no();
  }
}

// Lines A to A + 6: the calculation's switches and the tide trial.
void read_switches(CalLines& in) {
  in.items()(g.doatsu_kei_sw)(g.rwl_seis_cont)(g.doatsu_neg_zero)(g.sur_w_rule)(g.zansui_low_sw);
  in.items()(g.e_neg_rev)(g.e_neg_angle_sw)(g.back_angle_sw)(g.jib2_reaction_sw)
      .pass_int()
      .pass_int()(g.pu_rule);
  in.items().each(g.jkn_ptn_old, 4);
  in.items()(g.jskajyu_bearing_sw)(g.jskajyu_stab_sw);
  in.items()(g.doatsu_input);
  in.check_code(g.doatsu_input, 0, 2, "土圧の入力方法");
  in.items()(g.jkn_top_sw);
  {
    LineItems it = in.items();
    it(g.tide_trial_sw);
    it(g.tide_trial_pitch, dom::tide_pitch, g.tide_trial_sw == 1);
  }
  noted_relations().tide_pitch_line = in.line_no();
}

// The other forces of cases 0 to 4, ten rows each, written whatever their counts.
void read_forces_of_five_cases(CalLines& in) {
  {
    LineItems it = in.items();
    for (int c = 0; c < 5; ++c) {
      it(g.gai_cnt[c]);
      in.check_count(g.gai_cnt[c], kGaiMax, "個数", c + 1);
    }
  }
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < kGaiMax; ++r) {
      read_gai_name(in, g.gai_tbl[r][c], kGaiNameWidth);
      read_gai_vhxy(in, g.gai_tbl[r][c]);
    }
}

// The embankment's angle switch, then the mound and the excavation of each ground section.
void read_mounds(CalLines& in) {
  in.items()(g.moritsuchi_angle_sw);
  const ItemDomain& mound = dom::mound_width;
  for (int si = 0; si < kJibMax; ++si) {
    jib_rec& s = g.jib_tbl[si];
    const bool used = si < g.jib_cnt;
    in.items()(s.fp_bearing_sw)(s.mound_l1, mound, used)(s.mound_s1, mound, used)(
        s.mound_l2, mound, used)(s.mound_s2, mound, used);
  }
  for (int si = 0; si < kJibMax; ++si) {
    jib_rec& s = g.jib_tbl[si];
    const bool used = si < g.jib_cnt;
    in.items()(s.exc_tl1, mound, used)(s.exc_ts1, mound, used)(s.exc_tl2, mound, used)(
        s.exc_ts2, mound, used)(s.nq_gamma_sw);
  }
}

void read_psf_method(CalLines& in) {
  in.items()(g.psf_method);
  in.check_code(g.psf_method, 0, 1, "検討方法");
}

// The rounding, the method and the older partial-factor table: six columns from column 1, then
// the characteristic column 1.0.
void read_short_partial_factors(CalLines& in) {
  in.items()(g.marume_rule_sw);
  in.check_code(g.marume_rule_sw, code::marume_rule);
  read_psf_method(in);
  for (int row : kOldPsfRows)
    in.items().each(&g.psf_tbl[row][1], 6, dom::psf_old, false);
  for (auto& row : g.psf_tbl)
    row[0] = 1.0;
}

void read_base_width(CalLines& in) {
  LineItems it = in.items();
  it(g.base_width_sw);
  it(g.base_width, dom::base_width, g.base_width_sw == 1);
}

// The load cases of the tide rows, their tides, residual water levels and names, then surcharge
// ranges 0 to 2 in full form.
void read_cases(CalLines& in) {
  for (int t = 0; t < kTideUsed; ++t)
    in.items().each(&g.case_sw[3 * t], kJotaiMax);
  in.items().each(g.case_tide, kTideUsed, dom::tide_level);
  noted_relations().case_tide_line = in.line_no();
  in.items().each(g.case_rwl, kTideUsed, dom::tide_rwl);
  for (int t = 0; t < kTideUsed; ++t)
    in.text(g.case_tide_nm[t], kTideNmLen, kTideNmWidth);
  for (int r = 0; r < 3; ++r)
    read_surcharge_range(in, r);
}

// A written pair of zeros, then the older circular-slip factors (the full form follows).
void read_short_slip_factors(CalLines& in) {
  in.items()(g.psf_mu[0][0], dom::psf_old, false)(g.psf_mu[0][1], dom::psf_old, false);
  for (int row : kSlipRows)
    in.items().each(g.psf_mu[row], 2, dom::psf_old, false);
}

// The fill pull-out check: its values and load rows.
void read_pull_out(CalLines& in) {
  in.items()(g.snaka_k, dom::snaka_value)(g.snaka_f, dom::snaka_value)(g.snaka_lay_cnt);
  in.check_count(g.snaka_lay_cnt, kSnakaLayMax, "個数", 3);
  noted_relations().snaka_row_line = in.line_no() + 1;
  for (int k = 0; k < g.snaka_lay_cnt; ++k)
    in.items()(g.snaka_top[k], dom::snaka_value)(g.snaka_bot[k], dom::snaka_value)(
        g.snaka_gamma[k], dom::snaka_gamma)(g.snaka_gamma_w[k], dom::snaka_gamma);
  in.items()(g.snaka_q, dom::snaka_q);
}

// The table of φ from N values of each ground section in use.
void read_fai_tables(CalLines& in) {
  for (int si = 0; si < g.jib_cnt; ++si) {
    jib_rec& s = g.jib_tbl[si];
    in.items()(s.fai_cnt);
    in.check_count(s.fai_cnt, kFaiMax);
    noted_relations().fai_row_line[si] = in.line_no() + 1;
    for (int u = 0; u < s.fai_cnt; ++u)
      in.items()(s.fai_lv[u], dom::fai_value)(s.fai_n[u], dom::n_value)(
          s.fai_thk[u], dom::thickness)(s.fai_gamma[u], dom::fai_gamma)(
          s.fai_pvo[u], dom::ground_value)(s.fai_phi[u], dom::ground_phi);
    in.items()(s.fai_gamma_sw)(s.fai_gamma_all, dom::fai_gamma)(s.fai_n_sum, dom::fai_value)(
        s.fai_n_avg, dom::fai_value);
    in.items()(s.fai_phi_sum, dom::fai_value)(s.fai_phi_avg, dom::fai_value)(s.fai_phi_use,
                                                                             dom::fai_value);
  }
}

// A partial factor of factor case `column` (or of state -1 - column) is judged in the method and
// the states that are computed.
bool psf_used(const FactorUse& use, int column) {
  return partial_factor_used(column, use);
}

// The full partial-factor table and the circular-slip factors by state. Column 0 holds the
// characteristic value's factor, state s the columns 4·s + 1 to 4·s + 4.
void read_full_partial_factors(CalLines& in, const FactorUse& use) {
  for (int row = 0; row < kPsfRowMax; ++row) {
    LineItems it = in.items();
    for (int col = 0; col < kPsfCaseMax; ++col)
      it(g.psf_tbl[row][col], dom::psf_rows[row], psf_used(use, col));
  }
  for (int i = 0; i < static_cast<int>(std::size(kSlipRows)); ++i) {
    LineItems it = in.items();
    for (int s = 0; s < kJotaiMax; ++s)
      it(g.psf_mu[kSlipRows[i]][s], dom::psf_slip_rows[i], psf_used(use, -1 - s));
  }
}

// The count line of the other forces of the nine cases.
void read_gai_counts(CalLines& in) {
  LineItems it = in.items();
  for (int c = 0; c < kCaseMax; ++c) {
    it(g.gai_cnt[c]);
    in.check_count(g.gai_cnt[c], kGaiMax, "個数", c + 1);
  }
}

// The other forces in use of the nine cases, with their names.
void read_forces_in_use(CalLines& in) {
  read_gai_counts(in);
  for (int c = 0; c < kCaseMax; ++c)
    for (int r = 0; r < g.gai_cnt[c]; ++r) {
      read_gai_name(in, g.gai_tbl[r][c], kGaiNameWidth);
      read_gai_vhxy(in, g.gai_tbl[r][c]);
    }
}

// The low level of the wave pressure, the SCP clay's safety factor, the shallow foundation's
// factors and whether the safety factors are also checked.
void read_later_factors(CalLines& in, factor_lines& lines, const FactorUse& use) {
  in.items()(g.hatsu_low_sw)(g.hatsu_low_lv, dom::haatsu_low_lv);
  read_factor_pair(in, g.sf_tbl[5], *kSfRows[5], lines.sf[5]);
  {
    LineItems it = in.items();
    for (int i = 0; i < 2; ++i)
      for (int s = 0; s < kJotaiMax; ++s)
        it(g.psf_mu[9 + i][s], dom::psf_shallow_rows[i], psf_used(use, -1 - s));
  }
  in.items()(g.sf_also);
}

// The study-point flags of the other forces in use.
void read_forces_use(CalLines& in) {
  for (int c = 0; c < kCaseMax; ++c)
    for (int r = 0; r < g.gai_cnt[c]; ++r)
      in.items().each(g.gai_tbl[r][c].use, kKntMax);
}

// The anchor's switch and its point, angle and pitch.
void read_anchor(CalLines& in) {
  in.items()(g.ankar_sw);
  const bool anchored = g.ankar_sw == 1;
  in.items()(g.ankar_alpha, dom::ankar_angle, anchored)(g.ankar_x, dom::ankar_point, anchored)(
        g.ankar_y, dom::ankar_point, anchored)(g.ankar_pitch, dom::ankar_pitch, anchored)
      .pass_int();
}

// The anchor's bond, safety factors, rounding and steel.
void read_anchor_strength(CalLines& in) {
  const bool anchored = g.ankar_sw == 1;
  in.items()(g.ankar_tau_a, dom::ankar_tau_a, anchored)(g.ankar_tau, dom::ankar_tau, anchored)(
      g.ankar_sf, dom::ankar_sf, anchored)(g.ankar_len_unit, dom::ankar_round,
                                           anchored)(g.ankar_len_min, dom::ankar_len_min, anchored);
  in.items()(g.ankar_t, dom::ankar_t, anchored);
}

// The earth-pressure reduction factor and whether it differs from 1.
void read_doatsu_red(CalLines& in) {
  in.items()(g.doatsu_red, dom::doatsu_red);
  g.doatsu_red_sw = earth_pressure_reduced(g.doatsu_red) ? 1 : 0;
}

// The line of each other force's factors, judged once the moments on a later line tell where a
// check reads them (0: no such force).
using gai_psf_lines = int[kGaiMax][kCaseMax];

// The full records of the other forces: per case a count, per row its name, forces, factors and
// study-point flags.
void read_full_forces(CalLines& in, gai_psf_lines& psf_line) {
  for (int c = 0; c < kCaseMax; ++c) {
    read_gai_count(in, g.gai_cnt[c]);
    for (int r = 0; r < g.gai_cnt[c]; ++r) {
      gai_rec& f = g.gai_tbl[r][c];
      read_gai_name(in, f, kGaiNameWidth);
      LineItems it = in.items();
      const ItemDomain& d = dom::gai_force;
      it(f.v, d, false)(f.h, d, false)(f.x, d, false)(f.y, d, false);
      it(f.psf, dom::gai_factor, false);
      psf_line[r][c] = in.line_no();
      in.items().each(f.use, kKntMax);
      // 1 considers the force at the study point, 0 not: no other value means either.
      for (int k = 0; k < g.knt_cnt && k < kKntMax; ++k)
        in.check_code(f.use[k], code::gai_use, k + 1);
    }
  }
}

// The given moments of the other forces, then their factors where a check reads them.
void read_force_moments(CalLines& in, const gai_psf_lines& psf_line, const FactorUse& use) {
  for (int c = 0; c < kCaseMax; ++c) {
    read_gai_count(in, g.gai_cnt[c]);
    for (int r = 0; r < g.gai_cnt[c]; ++r) {
      gai_rec& f = g.gai_tbl[r][c];
      in.items()(f.msw)(f.mv, dom::gai_force, false)(f.mh, dom::gai_force, false);
      if (psf_line[r][c] == 0)
        continue;
      bool considered = false;
      for (int k = 0; k < g.knt_cnt && k < kKntMax; ++k)
        considered = considered || f.use[k] == 1;
      for (int v = 0; v < kPsfVarMax; ++v)
        if (gai_factor_used(c, v, g.case_sw, use, f.v, f.h, f.msw, f.mv, f.mh, considered))
          in.judge_at(psf_line[r][c], 5 + v, f.psf[v], dom::gai_factor);
    }
  }
}

// The seismic coefficient's digits, the overturning check's method, the rock's allowable
// pressure, the residual water's unit weight and the backfill layers' switches.
void read_last_lines(CalLines& in) {
  in.items()(g.kh_digits);
  in.check_code(g.kh_digits, code::kh_digits);
  in.items()(g.tento_d_sw);
  in.check_code(g.tento_d_sw, 0, 1, "転倒の照査方法");
  read_per_section(in, &jib_rec::rock_qa, dom::rock_qa);
  {
    LineItems it = in.items();
    it(g.dosui_rwl_sw);
    it(g.dosui_rwl_gamma, dom::dosui_rwl_gamma, g.dosui_rwl_sw == 1);
  }
  in.items().each(g.haimen_dat.lay_sw, kLayMax);
}

// From line 180 to the end. Later lines write again into fields that earlier ones filled;
// the last write counts.
void read_tail(CalLines& in, factor_lines& lines) {
  read_short_surcharge_2200(in);
  read_crown_and_cohesion_levels(in);
  read_dim_points_2_to_4(in);
  read_embankment_layers(in);
  read_switches(in);
  in.items()(g.knt_name_sw);
  read_forces_of_five_cases(in);
  read_mounds(in);
  read_short_partial_factors(in);
  read_base_width(in);
  read_per_section(in, &jib_rec::nr_nq_sw);
  read_cases(in);
  read_short_slip_factors(in);
  read_pull_out(in);
  in.items()(g.jskajyu_case_sw);
  read_fai_tables(in);
  read_psf_method(in);
  // The method and the states that are computed are all read by now.
  const FactorUse use = factor_use();
  read_full_partial_factors(in, use);
  read_forces_in_use(in);
  read_later_factors(in, lines, use);
  read_forces_use(in);
  in.items()(g.snaka_sw);
  read_anchor(in);
  for (int r = 3; r < kSurRangeMax; ++r)
    read_surcharge_range(in, r);
  in.items()(g.blk_div_dir);
  read_anchor_strength(in);
  read_per_section(in, &jib_rec::d3, dom::ground_depth);
  read_doatsu_red(in);
  gai_psf_lines psf_line = {};
  read_full_forces(in, psf_line);
  in.items().each(g.ankar_knt_sw, kKntMax);
  in.items()(g.ankar_tas_div, dom::ankar_tas, g.ankar_sw == 1);
  read_force_moments(in, psf_line, use);
  read_last_lines(in);
}

// The safety factors where the checks divide by them: one of 0 or less (also one that did not
// convert, which stays 0) would pass every check, so the run stops naming it.
void check_required_factors(const CalLines& in, const factor_lines& lines) {
  const FactorUse use = factor_use();
  static constexpr const char* kColumn[2] = {"（常時）", "（地震時）"};
  auto require = [&](const double(&v)[2], int line, const ItemDomain& d) {
    // A value the file does not hold (line 0) keeps its default and is not judged here.
    for (int col = 0; col < 2; ++col)
      if (line > 0 && safety_factor_used(d, col, use))
        in.judge_at(line, col + 1, v[col], d, kColumn[col]);
  };
  for (int row = 0; row < kSfRowMax; ++row)
    if (kSfRows[row])
      require(g.sf_tbl[row], lines.sf[row], *kSfRows[row]);
  require(g.sf_hensin, lines.hensin, dom::sf_hensin);
}

// The unit weights of the sections in use that their type's bearing check reads; a file
// without the overburden's lines gives γc the values of γb, judged on γb's line.
void check_ground_gammas(const CalLines& in) {
  const relation_notes& notes = noted_relations();
  for (int s = 0; s < std::clamp(g.jib_cnt, 0, kJibMax); ++s) {
    const jib_rec& j = g.jib_tbl[s];
    const double* pairs[] = {j.gamma_a, j.gamma_b, j.gamma_c};
    const GroundGammaValuesRead read = ground_gamma_values_read(j.type, j.d3);
    for (int i = 0; i < 3; ++i) {
      const int line = notes.jib_gamma_line[s][notes.jib_gamma_line[s][i] > 0 ? i : 1];
      for (int col = 0; col < 2; ++col)
        if (read.value[i][col] && line > 0)
          in.judge_at(line, col + 1, pairs[i][col], dom::ground_gamma);
    }
  }
}

} // namespace

int read_jkn() {
  relation_notes& notes = noted_relations();
  notes.top_lv_line = notes.case_tide_line = notes.snaka_row_line = notes.tide_pitch_line = 0;
  notes.wave_len_sw_line = notes.wave_hd_line = 0;
  notes.moritsuchi_lay_line = 0;
  for (int& l : notes.haimen_gamma_line)
    l = 0;
  for (auto& s : notes.jib_gamma_line)
    for (int& l : s)
      l = 0;
  CalLines in("VNQJKN.CAL", kJknLabel);
  in.hold_sizes();
  factor_lines lines;
  read_head(in, lines);
  // The file may end right before line 124, 162 or 180: what follows then keeps its defaults.
  // A file that ends anywhere else stops the run in CalLines.
  read_wave(in);
  // Without lines 162 to 166 the middle finds no input either.
  if (read_gamma_c(in)) {
    read_middle(in, lines);
    if (!in.ended())
      read_tail(in, lines);
  }
  in.end_of_file();
  check_ground_gammas(in);
  check_required_factors(in, lines);
  return 0;
}

} // namespace eng
