// Work areas of the earth-pressure stage: one record per study point in use plus one spare,
// allocated once per run by the driver and kept until the process ends.
#pragma once

#include <vector>

#include "engine/core/tables.h"

namespace eng {

// Working values of one study point while a case is computed (the same fields, types and meanings
// as in the per-point result of the earth-pressure stage).
struct doatsu_work_rec {
  double psi[kLayMax];    // back-face angle of layer j from the vertical
  double thick[kLayMax];  // layer thickness
  double gamma[kLayMax];  // unit weight for the overburden of layer j
  double gh_lay[kLayMax]; // gamma x thick
  double kh[kLayMax][2];  // seismic coefficient used, top and bottom of layer j
  double theta[kLayMax][2];
  double w[kLayMax][2];    // surcharge after conversion
  double zeta[kLayMax][2]; // failure angle from the horizontal
  double ka[kLayMax][2];   // earth-pressure coefficient
  double wedge_x[kLayMax];
  double zeta_tbl[kLayMax][kLayMax]; // radians
  int ay_idx[kLayMax];
  double sgh_lay[kLayMax];
  double pw_lay[kLayMax];
  int sur_cnt;
};

// The backfill layers of one study point after consecutive equal layers are merged.
struct doatsu_lay_rec {
  int lay_cnt;
  double gam3[kLayMax][3]; // saturated, wet, submerged
  double lv_top[kLayMax];
  double lv_bot[kLayMax];
  double thick[kLayMax];
  double phi[kLayMax];
  double delta[kLayMax];
  double delta_e[kLayMax];
  double gh_eff[kLayMax];
  double gh_sat[kLayMax];
  double gh_sub10[kLayMax];
  int wet_sw[kLayMax];
  double sgh_dry[kLayMax];
  double sgh_sat[kLayMax];
  double sgh_sub10[kLayMax];
};

extern std::vector<doatsu_work_rec> d;
extern std::vector<doatsu_lay_rec> ardsB;

// Allocates d and ardsB with knt_cnt + 1 zeroed records each (a previous run's areas are
// replaced); a failure ends the run with its message.
void alloc_doatsu_work();

// Gives both areas back, as at process start.
void free_doatsu_work();

} // namespace eng
