// The engine's fixed-capacity tables: one process-wide record, zero at start, filled once per run
// by the readers and the driver, then read by every stage, report and trial. The capacities are
// limits checked where data come in; no stage clears or copies a table beyond the blocks, study
// points and cases in use (engine/core/grow_table.h holds the rule for the result tables).
#pragma once

#include <cstdint>
#include <vector>

#include "rules/capacities.h"
#include "rules/footing_type.h"
#include "rules/load_cases.h"

namespace eng {

// Text field widths in bytes (CP932, zero-ended).
inline constexpr int kShoriFileLen = 256;
inline constexpr int kGyomuNmLen = 64;
inline constexpr int kTideNmLen = 16;
inline constexpr int kGaiNameLen = 24;
inline constexpr int kBlkNameLen = 26;
inline constexpr int kLyrNameLen = 24;
inline constexpr int kShNameLen = 64;
inline constexpr int kTibulankNameLen = 24;
inline constexpr int kSecPrefixLen = 8;

// Backfill conditions; also embedded in every study point.
struct haimen_rec {
  double beta;              // slope of the ground surface
  double phi[kLayMax];      // internal friction angle of layer k (layer 0: single layer)
  double delta[kLayMax][2]; // wall friction angle, normal and seismic
  double gamma[kLayMax][3]; // unit weight, wet, submerged, saturated
  int lay_sw[kLayMax];      // liquefiable layer flag
};

// Ground section under the wall.
struct jib_rec {
  int type; // 1 sandy, 2 sandy over clay, 3 clay, 4 sandy over SCP, 5 SCP, 6 rock
  double gamma_a[2];
  double gamma_b[2];
  double gamma_c[2];
  double ds[2];
  double dn[2];
  double d3;
  double beta;
  double nr, nq;
  int nr_nq_sw;
  double phi;
  double n_avg;
  int phi_formula;
  double clay_k, clay_c, clay_c_lv;
  double scp_alpha, scp_phi, scp_gamma, scp_nr, scp_nq, scp_k, scp_c, scp_c_lv;
  double mound_l1, mound_s1, mound_l2, mound_s2;
  int fp_bearing_sw;
  double exc_tl1, exc_ts1, exc_tl2, exc_ts2;
  int nq_gamma_sw;
  int fai_cnt;
  double fai_lv[kFaiMax], fai_n[kFaiMax], fai_thk[kFaiMax], fai_gamma[kFaiMax], fai_pvo[kFaiMax],
      fai_phi[kFaiMax];
  double fai_gamma_all;
  int fai_gamma_sw;
  double fai_n_sum, fai_n_avg;
  double fai_phi_sum, fai_phi_avg;
  double fai_phi_use;
  double rock_qa;
};

// A registered other external force of one load case.
struct gai_rec {
  char name[kGaiNameLen];
  double v, h; // vertical (downward positive) and horizontal force
  double x, y; // point of action
  int msw;     // 0 moments from the forces, 1 given moments
  double mv, mh;
  double psf[kPsfVarMax]; // load factor per factor variant
  int use[kKntMax];       // 1 the force acts at study point k
};

// Given earth pressure of one load case at one study point.
struct dap_in_rec {
  double lv[kLayMax][2]; // upper and lower action level of interval k
  double p[kLayMax][2];  // intensity at the upper and the lower level
  double res[4];         // given resultants: H, V, moment of H, moment of V
};

struct moritsuchi_lay_rec {
  double top;     // top level
  double gamma;   // unit weight above water
  double gamma_w; // unit weight below water
};

struct neg_uplift_rec {
  double x_front, x_rear, y_front, y_rear;
};

struct ksn_slit_rec {
  std::int32_t sw; // slit group on
  double val[10];  // distance, height, widths 0 to 7
};

// One wall block. All five kind parts lie side by side; only the part of the block's kind is
// filled. The caisson part starts with kind itself; the other parts repeat it.
struct blk_rec {
  // part ksn (kinds 2 and 3)
  std::int16_t kind; // -1 empty, 0 polygon, 1 rectangle, 2 caisson, 3 cellular, 4 vertical
                     // wave-absorbing, 5 L-shaped, 8 layered wave-absorbing
  Footing ksn_footing;
  std::int16_t ksn_psf;
  char ksn_name[kBlkNameLen];
  double ksn_x, ksn_y;
  double ksn_y2;
  double ksn_gamma[6];
  double ksn_label_x, ksn_label_y;
  double ksn_gx, ksn_gy;
  std::int16_t ksn_cell_cnt_x, ksn_cell_cnt_y;
  double ksn_h[4];
  double ksn_b[4];
  double ksn_l[4];
  double ksn_haunch[4];
  double ksn_cell_x[kKsnCellMax], ksn_cell_y[kKsnCellMax];
  std::int16_t ksn_lyr_cnt;
  char ksn_lyr_name[kFillLyrMax][kLyrNameLen];
  double ksn_lyr_t[kFillLyrMax][kKsnCellMax]; // thickness of layer j in chamber c
  double ksn_lyr_gamma_sat[kFillLyrMax], ksn_lyr_gamma_wet[kFillLyrMax],
      ksn_lyr_gamma_sub[kFillLyrMax];
  std::int16_t ksn_vtx_cnt;
  float ksn_vtx_x[kKsnVtxMax], ksn_vtx_y[kKsnVtxMax]; // kept in single precision
  std::int16_t ksn_vtx_end;
  std::int16_t ksn_lyr_psf[kFillLyrMax];
  std::int16_t ksn_lyr_out[kFillLyrMax];
  std::int32_t ksn_lyr_per_cell;
  std::int32_t ksn_side_opt;
  ksn_slit_rec ksn_slit[kKsnSlitMax];
  std::int32_t ksn_hachi_on, ksn_hachi_drop;
  double ksn_hachi[5];
  std::int32_t ksn_pitch_cnt;
  double ksn_pitch[kKsnPitchMax];

  // part nin (kinds 0 and 1; an empty slot is read into it too)
  std::int16_t nin_kind;
  std::int16_t nin_zero;
  std::int16_t nin_psf;
  char nin_name[kBlkNameLen];
  double nin_x, nin_y; // base point; polygon vertices are relative to it
  double nin_y2;
  double nin_gamma[6];
  double nin_label_x, nin_label_y, nin_gx, nin_gy;
  std::int16_t nin_vtx_cnt;
  std::int16_t nin_vtx_cnt2;
  double nin_vtx_x[kNinVtxMax], nin_vtx_y[kNinVtxMax]; // 9999 = unset; rectangle uses 10..13
  std::int16_t nin_tail[3];
  double nin_w_len, nin_m_len;

  // part sho (kind 4)
  std::int16_t sho_kind;
  std::int16_t sho_zero;
  std::int16_t sho_psf;
  char sho_name[kBlkNameLen];
  double sho_x, sho_y;
  double sho_v;
  double sho_gamma[6];
  double sho_label_x, sho_label_y, sho_gx, sho_gy;
  double sho_w, sho_b, sho_h, sho_l;
  double sho_vtx_x[4], sho_vtx_y[4];
  double sho_vtx_extra;
  double sho_fill[kBlkFillMax];
  std::int16_t sho_fill_i[5];

  // part lbk (kind 5)
  std::int16_t lbk_kind;
  std::int16_t lbk_shape;
  std::int16_t lbk_psf;
  char lbk_name[kBlkNameLen];
  double lbk_x, lbk_y;
  double lbk_y2;
  double lbk_gamma[6];
  double lbk_label_x, lbk_label_y, lbk_gx, lbk_gy;
  std::int16_t lbk_i1, lbk_i2; // counterfort count, spare
  double lbk_dim[4][4];        // rows H, L, B, S
  double lbk_dim8[2][8];       // spare row, counterfort row
  std::int16_t lbk_lyr_cnt;
  char lbk_lyr_name[kFillLyrMax][kLyrNameLen];
  double lbk_lyr_t[kFillLyrMax], lbk_lyr_gamma_sat[kFillLyrMax], lbk_lyr_gamma_wet[kFillLyrMax],
      lbk_lyr_gamma_sub[kFillLyrMax];
  std::int16_t lbk_vtx_cnt;
  double lbk_vtx_x[kLbkVtxMax], lbk_vtx_y[kLbkVtxMax];
  std::int16_t lbk_vtx_end; // three-point fill-layer lines after the outline
  std::int16_t lbk_lyr_psf[kFillLyrMax];

  // part shb (kind 8)
  std::int16_t shb_kind;
  std::int16_t shb_zero;
  std::int16_t shb_psf;
  char shb_name[kBlkNameLen];
  double shb_x, shb_y;
  double shb_y2; // concrete volume of the shape
  double shb_gamma[6];
  double shb_label_x, shb_label_y, shb_gx, shb_gy;
  double shb_v[4]; // weight of one piece, B, H, L
  double shb_vtx_x[4], shb_vtx_y[4];
  double shb_vtx_extra;
  std::int16_t shb_idx;    // index into shb_tbl
  std::int16_t shb_mirror; // 0 left, 1 right
  double shb_fill[kBlkFillMax];
  std::int16_t shb_fill_i[3];
};

// A user block shape of the layered wave-absorbing blocks.
struct shb_rec {
  char sh_name[kShNameLen];
  char sh_text[kShNameLen];
  double sh_b, sh_l, sh_h, sh_gx, sh_gy, sh_v;
  std::int32_t sh_i;
  std::int32_t sh_pt_cnt;
  double sh_pt_a[kShPtMax], sh_pt_b[kShPtMax], sh_pt_c[kShPtMax];
  double sh_pt_d[kShPtMax];
  std::int32_t sh_ol_cnt;
  double sh_ol_x[kShOlMax], sh_ol_y[kShOlMax]; // from element 1
  std::int32_t sh_seg_cnt;
  std::int32_t sh_seg_a[kShSegMax], sh_seg_b[kShSegMax]; // from element 1
  std::int32_t sh_seg_c[kShSegMax];                      // line style, from element 1
};

// One study point.
struct knt_rec {
  std::int32_t no; // -1 for a point not in use
  double x;        // working x (the driver copies x_in)
  double x_in;
  double y; // working y (the driver copies y_in)
  double y_in;
  double mu;
  std::int32_t rel_blk_cnt;
  std::int32_t blk_sw[kBlkMax]; // 1 block b is related to the point
  std::int32_t dap_n;           // earth-pressure action points
  double dap_x[kLayMax], dap_y[kLayMax];
  haimen_rec lay;
  double incl;
  std::int32_t pp_sw; // 2 passive resistance computed here, 1 not
  double pp_val[7];
  double pp_v1, pp_v2;
  std::int32_t pp_i;
  double pp_v3;
};

// One anchor type of the catalogue.
struct tibulank_rec {
  char name[kTibulankNameLen];
  double tus;    // tensile load per anchor
  double tas[3]; // allowable load per state, derived by the reader
  double tendon_dia;
  double extra_val;
  double body_dia;
};

struct EngineData {
  // --- design conditions: general
  char shori_file[kShoriFileLen];
  int run_ymd[3]; // two-digit year, month, day of the run
  int run_hms[3];
  char gyomu_nm[kGyomuNmLen];
  int kijun;
  int jkn_seismic_on;
  int knt_name_sw;
  int marume_rule_sw; // rounding rule of the design conditions: 0 rule A, else rule B
  int blk_div_dir;
  int kh_digits;

  // --- tide rows and load cases
  int case_sw[kCaseSwMax];
  double case_tide[kTideMax], case_rwl[kTideMax];
  char case_tide_nm[kTideMax][kTideNmLen];
  int tide_trial_sw;
  double tide_trial_pitch;
  // 1 while a trial repeats the stage chain: the files the stages write themselves are written
  // by the final pass after the trials, so a trial pass computes them but leaves the file alone.
  int trial_pass;
  int jkn_ptn_old[4];

  // --- seismic coefficients
  int mikake_kh_sw;
  double kh_doatsu, kh_mikake, kh_kansei;

  // --- water, crown and base
  double gamma_w;
  int dosui_sw;
  int dosui_ground_sw;
  double dosui_ground_lv;
  int dosui_rwl_sw;
  double dosui_rwl_gamma;
  int jkn_top_sw;
  double jkn_top_lv;
  int base_width_sw;
  double base_width;
  int hatsu_low_sw;
  double hatsu_low_lv;

  // --- backfill and earth-pressure options
  int haimen_sw;
  haimen_rec haimen_dat;
  int doatsu_input; // 0 computed, 1 given intensities, 2 given resultants
  int doatsu_kei_sw;
  int rwl_seis_cont;
  int doatsu_neg_zero;
  int sur_w_rule;
  int zansui_low_sw;
  double doatsu_red;
  int doatsu_red_sw;

  // --- base reaction options
  int e_neg_rev;
  int e_neg_angle_sw;
  int back_angle_sw;
  int jib2_reaction_sw;
  int pu_rule;
  int tento_d_sw;

  // --- surcharge
  double jskajyu_x1[kSurRangeMax], jskajyu_x2[kSurRangeMax];
  double jskajyu_q[kSurRangeMax][kCaseMax];
  int jskajyu_case_sw;
  int jskajyu_bearing_sw, jskajyu_stab_sw;
  int kl2_sur_sw;

  // --- safety factors
  double sf_tbl[kSfRowMax][2];
  double sf_hensin[2];
  int sf_also;

  // --- partial factors
  int psf_method; // 1 partial-factor method, 0 safety-factor method
  double psf_tbl[kPsfRowMax][kPsfCaseMax];
  double psf_mu[kPsfMuRowMax][kJotaiMax];

  // --- ground sections
  int jib_cnt;
  jib_rec jib_tbl[kJibMax];

  // --- other external forces
  int gai_cnt[kCaseMax];
  gai_rec gai_tbl[kGaiMax][kCaseMax]; // force k of case c

  // --- embankment
  int moritsuchi_sw;
  int moritsuchi_cnt;
  double moritsuchi_x[kMoriPtMax], moritsuchi_y[kMoriPtMax];
  int moritsuchi_angle_sw;
  int moritsuchi_lay_cnt;
  moritsuchi_lay_rec moritsuchi_lay[kMoriLayMax];

  // --- waves and receding-wave uplift
  int wave_sw;
  int wave_formula;
  int hiki_old_tide_sw[kTideMax];
  int wave_len_sw[kTideMax], uplift_off[kTideMax], zansui_off[kTideMax];
  double wave_hd[kTideMax], wave_t[kTideMax], wave_l[kTideMax], wave_za[kTideMax],
      wave_zb[kTideMax];
  neg_uplift_rec neg_uplift_pt[kKntMax];

  // --- cellular fill pull-out
  int snaka_sw;
  double snaka_k, snaka_f;
  int snaka_lay_cnt;
  double snaka_top[kSnakaLayMax], snaka_bot[kSnakaLayMax], snaka_gamma[kSnakaLayMax],
      snaka_gamma_w[kSnakaLayMax];
  double snaka_q;

  // --- anchor
  int ankar_sw;
  double ankar_alpha, ankar_x, ankar_y, ankar_pitch;
  double ankar_t[kJotaiMax];
  double ankar_tau_a, ankar_tau;
  double ankar_sf[kJotaiMax];
  double ankar_len_unit, ankar_len_min;
  int ankar_knt_sw[kKntMax];
  double ankar_tas_div[kJotaiMax];

  // --- dimension lines
  int sunpo_cnt[kSunpoKindMax];
  double sunpo_x[kSunpoPtMax][kSunpoKindMax], sunpo_y[kSunpoPtMax][kSunpoKindMax]; // [point][kind]

  // --- given earth pressures
  dap_in_rec dap_in_tbl[kCaseMax][kDapKntMax];

  // --- wall blocks, block shapes, study points
  blk_rec blk_tbl[kBlkMax];
  std::int32_t blk_no[kBlkMax];
  std::int32_t blk_head[2];
  std::int32_t shb_cnt;
  shb_rec shb_tbl[kShbMax];
  int knt_cnt;
  knt_rec knt_tbl[kKntMax];
  std::int32_t uragome_method;
  std::int32_t sur_react_sw;
  std::int32_t uragome_sub_sw;
  double uragome_val1[kKntMax][kCaseMax], uragome_val2[kKntMax][kCaseMax];

  // --- anchor catalogue
  int tibulank_cnt;
  std::vector<tibulank_rec> tibulank;

  // --- option files, trial settings and report numbers
  int keson_sw;
  int arayoko_sw;
  int zansui_sw;
  int zansui_rwl_method;
  int marume_sw; // line 2 of "MARUME.DAT": 1 turns the unit 0.001 into 0.01
  int ankth_sw;
  int ksn_zr_on; // 1 with "SETKSNZR.DAT": the caisson dialog stores zero sizes
  int kh_trial_sw;
  double kh_trial_from, kh_trial_to, kh_trial_step;
  int kh_trial_n;
  int tide_trial_n;
  int pdt_no[kPdtNoMax];

  // --- derived by the driver
  double wall_top_lv;
  double wall_base_lv;
  double kl2_heel_lv;
  char sec_prefix[kSecPrefixLen];
  int kl2_export, ksn_export;
  int case_flags[kCaseFlagMax];
  double case_hwl, case_lwl;
  double case_kh;
  int case_ds[2][kCaseMax];
  // The causes of the bearing checks a pass cancelled (rules/bearing_cancel.h), as bits; 0 none.
  int neg_reaction;
};

inline constexpr int kNegativeReaction = 1; // a pressure or the loaded width below 0
inline constexpr int kReactionAtEdge = 2;   // the resultant at an edge of the base

extern EngineData g;

// The switches of the table (rules/load_cases.h). From the driver on, the row flag
// case_sw[12 + row] says what tide_row_on says; the checks before it have the cases alone.
inline bool case_on(int c) {
  return case_on(g.case_sw, c);
}
inline bool case_on(int row, int state) {
  return case_on(g.case_sw, row, state);
}
inline bool tide_row_on(int row) {
  return tide_row_on(g.case_sw, row);
}
inline bool state_on(int state) {
  return state_on(g.case_sw, state);
}

// The block-shape table starts each run with empty names and zero values.
void clear_shb_tables();

} // namespace eng
