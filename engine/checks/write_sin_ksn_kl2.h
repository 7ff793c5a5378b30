// Detail-design exchange files beside the data file.
#pragma once

#include "engine/actions/calc_haatsu.h"
#include "engine/actions/calc_zansui.h"
#include "engine/core/tables.h"

namespace eng {

// Point lists of the L-shaped block export, sized from the profiles they copy: two points per
// earth-pressure layer and per receding-wave piece, every residual-water point.
inline constexpr int kKl2EpMax = 2 * kLayMax;
inline constexpr int kKl2RwMax = kZansuiLvMax;
inline constexpr int kKl2HaMax = 2 * kHaatsuPcMax;

// The values of the .KL2 file, gathered from the L.W.L. row's results.
struct kl2_rec {
  int kl2_blk; // -1 when cleared
  int ep_cnt[3];
  double ep_lv[3][kKl2EpMax], ep_p[3][kKl2EpMax];
  int rw_cnt[3];
  double rw_lv[3][kKl2RwMax], rw_p[3][kKl2RwMax];
  double react[3][3]; // p1, p2, b' per state
  int ha_cnt;
  double ha_p[kKl2HaMax], ha_lv[kKl2HaMax];
  int upl_cnt;
  double upl_dist, upl_p;
  int upl_sw, rw_off_sw;
  char tide_nm[kTideNmLen];
  double tide_lv;
};
extern kl2_rec kl2;

// kl2 as cleared: no block, every count and value zero.
void clear_kl2();

// Writes the data path of "DT_PATH" followed by ".SIN"; a missing "DT_PATH" ends the run.
void write_sin_file();

// Writes the data path followed by ".KSN" (only called when ksn_export is 1).
void write_ksn_file();

// Prepares the values of the L-shaped block export (only called when kl2_export is 1).
void prep_kl2();

// Writes the data path followed by ".KL2" (only called when kl2_export is 1).
void write_kl2_file();

} // namespace eng
