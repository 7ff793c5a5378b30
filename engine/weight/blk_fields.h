// The block-table fields under the names the weight routines use for them. The unit-weight
// lines of the block file keep their values in six-element arrays; these accessors say which
// element is which.
#pragma once

#include "engine/core/tables.h"

namespace eng {

// Polygon and rectangular blocks (kinds 0 and 1).
inline double nin_gamma_wet(const blk_rec& r) {
  return r.nin_gamma[0];
}
inline double nin_gamma_sub(const blk_rec& r) {
  return r.nin_gamma[1];
}
inline double nin_gamma_sat(const blk_rec& r) {
  return r.nin_gamma[2];
}

// Caissons and cellular blocks (kinds 2 and 3): the elements of the dimension arrays. The names
// in brackets are those the block quantities use for the same element.
inline double ksn_h(const blk_rec& r) { // H
  return r.ksn_h[0];
}
inline double ksn_bottom(const blk_rec& r) { // t_b
  return r.ksn_h[1];
}
inline double ksn_foot_h(const blk_rec& r) { // h_f
  return r.ksn_h[2];
}
inline double ksn_b(const blk_rec& r) { // B
  return r.ksn_b[0];
}
inline double ksn_foot_l(const blk_rec& r) { // b_f
  return r.ksn_b[1];
}
inline double ksn_side_x(const blk_rec& r) { // t_sx
  return r.ksn_b[2];
}
inline double ksn_part_x(const blk_rec& r) { // t_px
  return r.ksn_b[3];
}
inline double ksn_l(const blk_rec& r) { // L
  return r.ksn_l[0];
}
inline double ksn_side_y(const blk_rec& r) { // t_sy
  return r.ksn_l[1];
}
inline double ksn_part_y(const blk_rec& r) { // t_py
  return r.ksn_l[2];
}
inline double ksn_m_len(const blk_rec& r) { // per-metre length, 0 = the length
  return r.ksn_l[3];
}
inline double ksn_haunch(const blk_rec& r) { // a_v, vertical haunches
  return r.ksn_haunch[0];
}
inline double ksn_haunch2(const blk_rec& r) { // a_b, bottom haunches (ksn_haunch_h)
  return r.ksn_haunch[1];
}
inline double ksn_foot_haunch(const blk_rec& r) { // a_f
  return r.ksn_haunch[2];
}
inline double ksn_gamma(const blk_rec& r) { // concrete in air
  return r.ksn_gamma[0];
}
inline double ksn_gamma_w(const blk_rec& r) { // concrete in water
  return r.ksn_gamma[1];
}
// Chamber counts across and along (ksn_cnt_x, ksn_cnt_y): the fields ksn_cell_cnt_x and
// ksn_cell_cnt_y. Fill layers: ksn_lyr_gamma_sat, _wet (ksn_lyr_gamma_t) and _sub.

// The top band of a caisson (ksn_hachi_on, ksn_hachi_drop and ksn_hachi[0..4]).
inline double ksn_band_h(const blk_rec& r) { // h_t (ksn_hachi_h)
  return r.ksn_hachi[0];
}
inline double ksn_band_top(const blk_rec& r) { // d_t, caisson top to band top (ksn_hachi_top)
  return r.ksn_hachi[1];
}
inline double ksn_band_haunch(const blk_rec& r) { // h_th (ksn_hachi_haunch)
  return r.ksn_hachi[2];
}
inline double ksn_band_side(const blk_rec& r) { // w_s, widening on side walls (ksn_hachi_side)
  return r.ksn_hachi[3];
}
inline double ksn_band_part(const blk_rec& r) { // w_p, widening on partitions (ksn_hachi_part)
  return r.ksn_hachi[4];
}

// Upright wave-absorbing blocks (kind 4, part sho): the equivalent unit weights in air and
// under water, which the weight routine recomputes from the real weight and the box.
inline double& shb_gamma(blk_rec& r) {
  return r.sho_gamma[0];
}
inline double& shb_gamma_sub(blk_rec& r) {
  return r.sho_gamma[1];
}

// Layered wave-absorbing blocks (kind 8, part shb).
inline double shs_gamma(const blk_rec& r) {
  return r.shb_gamma[0];
}
inline double shs_gamma_sub(const blk_rec& r) {
  return r.shb_gamma[1];
}
inline double shs_l(const blk_rec& r) { // block length, the divisor to one metre
  return r.shb_v[3];
}

// The level table of a block shape: height above the bottom (lv_h), volume below it (lv_v,
// the third column; the second holds the step between rows) and its centroid x (lv_gx).
inline double lv_h(const shb_rec& s, int i) {
  return s.sh_pt_a[i];
}
inline double lv_v(const shb_rec& s, int i) {
  return s.sh_pt_c[i];
}
inline double lv_gx(const shb_rec& s, int i) {
  return s.sh_pt_d[i];
}

// L-shaped blocks (kind 5): the dimension rows (H, Tt, Hf, Ha), (L, Tz, Lf, La), (B, Tf),
// (Sh, Sa); the counterfort count is lbk_i1.
inline double lbk_h(const blk_rec& r) { // H, total height
  return r.lbk_dim[0][0];
}
inline double lbk_tt(const blk_rec& r) { // Tt, bottom slab
  return r.lbk_dim[0][1];
}
inline double lbk_hf(const blk_rec& r) { // Hf, vertical back face of the counterfort
  return r.lbk_dim[0][2];
}
inline double lbk_ha(const blk_rec& r) { // Ha, footing height
  return r.lbk_dim[0][3];
}
inline double lbk_l(const blk_rec& r) { // L, total depth
  return r.lbk_dim[1][0];
}
inline double lbk_tz(const blk_rec& r) { // Tz, front wall
  return r.lbk_dim[1][1];
}
inline double lbk_lf(const blk_rec& r) { // Lf, counterfort crest
  return r.lbk_dim[1][2];
}
inline double lbk_la(const blk_rec& r) { // La, footing length
  return r.lbk_dim[1][3];
}
inline double lbk_b(const blk_rec& r) { // B, width along the wall
  return r.lbk_dim[2][0];
}
inline double lbk_tf(const blk_rec& r) { // Tf, counterfort thickness
  return r.lbk_dim[2][1];
}
inline double lbk_sh(const blk_rec& r) { // Sh, haunch size
  return r.lbk_dim[3][0];
}
inline double lbk_sa(const blk_rec& r) { // Sa, footing haunch height
  return r.lbk_dim[3][1];
}
inline int lbk_fuheki_cnt(const blk_rec& r) { // N, counterforts
  return r.lbk_i1;
}
inline double lbk_gap(const blk_rec& r, int i) { // counterfort row, element i
  return r.lbk_dim8[1][i];
}
inline double lbk_gamma(const blk_rec& r) { // concrete in air
  return r.lbk_gamma[0];
}
inline double lbk_gamma_w(const blk_rec& r) { // concrete under water
  return r.lbk_gamma[1];
}

} // namespace eng
