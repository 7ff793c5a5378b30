// Caissons built in code for the member and weight tests.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/tables.h"
#include "platform/cp932.h"

namespace qlv_test {

struct KsnLayer {
  const char* name; // UTF-8
  double t;         // the same thickness in every chamber column
  double sat, sub;
  int cls;
};

// The caisson of the caisson sample: B 12.0, H 12.5, L 15.0, footings on both sides, 2 x 4
// chambers of 5.4 x 3.4, haunches 0.2, placed at (-1.0, -11.5), no fill.
inline eng::blk_rec& sample_caisson(int slot) {
  eng::blk_rec& r = eng::g.blk_tbl[slot];
  std::memset(&r, 0, sizeof r);
  r.kind = 2;
  r.ksn_footing = eng::Footing::both_horizontal;
  r.ksn_psf = 0;
  std::snprintf(r.ksn_name, sizeof r.ksn_name, "%s", plat::sj("ケーソン").c_str());
  r.ksn_x = -1.0;
  r.ksn_y = -11.5;
  r.ksn_gamma[0] = 24.0;
  r.ksn_gamma[1] = 13.9;
  r.ksn_cell_cnt_x = 2;
  r.ksn_cell_cnt_y = 4;
  const double h[] = {12.5, 0.8, 0.8, 11.7}, b[] = {12.0, 1.0, 0.5, 0.2};
  const double l[] = {15.0, 0.4, 0.2, 15.0}, a[] = {0.2, 0.2, 0.2, 0.0};
  for (int i = 0; i < 4; ++i) {
    r.ksn_h[i] = h[i];
    r.ksn_b[i] = b[i];
    r.ksn_l[i] = l[i];
    r.ksn_haunch[i] = a[i];
  }
  for (int i = 0; i < 2; ++i)
    r.ksn_cell_x[i] = 5.4;
  for (int j = 0; j < 4; ++j)
    r.ksn_cell_y[j] = 3.4;
  eng::g.blk_no[slot] = slot;
  return r;
}

// Chambers of equal size filling the caisson across and along.
inline void set_chambers(eng::blk_rec& r, int nx, int ny) {
  r.ksn_cell_cnt_x = static_cast<std::int16_t>(nx);
  r.ksn_cell_cnt_y = static_cast<std::int16_t>(ny);
  const double cx = (r.ksn_b[0] - 2 * r.ksn_b[2] - (nx - 1) * r.ksn_b[3]) / nx;
  const double cy = (r.ksn_l[0] - 2 * r.ksn_l[1] - (ny - 1) * r.ksn_l[2]) / ny;
  for (int i = 0; i < eng::kKsnCellMax; ++i) {
    r.ksn_cell_x[i] = i < nx ? cx : 0.0;
    r.ksn_cell_y[i] = i < ny ? cy : 0.0;
  }
}

// Top band of height ht, its top dt below the crown, haunch hth, widenings ws and wp.
inline void set_band(eng::blk_rec& r, double ht, double dt, double hth, double ws, double wp,
                     bool lowered) {
  r.ksn_hachi_on = 1;
  r.ksn_hachi_drop = lowered ? 1 : 0;
  const double v[] = {ht, dt, hth, ws, wp};
  for (int i = 0; i < 5; ++i)
    r.ksn_hachi[i] = v[i];
}

inline void add_layer(eng::blk_rec& r, const KsnLayer& f) {
  int j = r.ksn_lyr_cnt++;
  std::snprintf(r.ksn_lyr_name[j], sizeof r.ksn_lyr_name[j], "%s", plat::sj(f.name).c_str());
  for (int c = 0; c < eng::kKsnCellMax; ++c)
    r.ksn_lyr_t[j][c] = c < r.ksn_cell_cnt_x ? f.t : 0.0;
  r.ksn_lyr_gamma_sat[j] = f.sat;
  r.ksn_lyr_gamma_wet[j] = f.sat - 2.0;
  r.ksn_lyr_gamma_sub[j] = f.sub;
  r.ksn_lyr_psf[j] = static_cast<std::int16_t>(f.cls);
}

// A CP932 field as UTF-8, for comparisons with the literal names.
inline std::string utf8(const char* cp932) {
  return plat::sj_to_utf8_lossy(cp932);
}

} // namespace qlv_test
