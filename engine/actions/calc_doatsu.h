// Earth-pressure stage: the active earth pressure on the back face for every study point and
// active load case.
#pragma once

#include <vector>

#include "engine/actions/doatsu_work.h"
#include "engine/actions/sur_wedge.h"
#include "engine/core/tables.h"
#include "rules/apparent_kh.h"

namespace eng {

// Ground surface shape of one load case: the loaded segments on which the surcharges lie, from
// the wall top landward along the ground behind the wall. np segments; an end x of 999 or more
// is a range to infinity.
struct jsk_rec {
  int np = 0;
  std::vector<double> sx, sy; // start of each segment (m)
  std::vector<double> ex, ey; // end of each segment (m)
  std::vector<double> ww;     // surcharge intensity on the segment (kN/m2)
};

// Earth pressure of one study point in one case. Layer j lies between action points j and j+1;
// [j][0] is the value at its top, [j][1] at its bottom. Degrees, m, kN/m3, kN/m2, kN/m, kN·m/m.
struct doatsu_pt_rec {
  int n_lv;                // action points after the residual water level was inserted
  double lv_x[kLayMax];    // 9999.0 where unset
  double lv_y[kLayMax];    // 9999.0 where unset
  double gam3[kLayMax][3]; // saturated, wet, submerged
  double beta[kLayMax];
  double phi[kLayMax];
  double delta[kLayMax]; // δe in the seismic state, δ otherwise
  double psi[kLayMax];
  double zeta[kLayMax][2]; // failure angle from the horizontal
  double kh[kLayMax][2];
  double theta[kLayMax][2];
  double lvp[kLayMax][2]; // top and bottom level of the layer
  double thick[kLayMax];
  double gamma[kLayMax]; // unit weight of the overburden: wet above, submerged below the R.W.L.
  double gh_lay[kLayMax];
  double zeta_tbl[kLayMax][kLayMax]; // radians
  double wedge_x[kLayMax];
  int ay_idx[kLayMax];
  double sgh_lay[kLayMax];
  double pw_lay[kLayMax];
  double h[kLayMax][2];   // thickness of the layer just above the level
  double gh[kLayMax][2];  // its gh_lay
  double sgh[kLayMax][2]; // overburden above the level
  double w[kLayMax][2];   // surcharge after conversion
  double wc[kLayMax][2];  // w cosψ / cos(ψ-β)
  double ka[kLayMax][2];
  double kac[kLayMax][2]; // ka, or ka cos(δ+ψ)
  double pa0[kLayMax][2]; // intensity before the reduction factor
  double pa[kLayMax][2];
  double pg[kLayMax][2]; // ½ x pa x thickness
  double ph[kLayMax][2];
  double arm_y[kLayMax][2];
  double phy[kLayMax][2];
  double cosd[kLayMax][2];
  double ph_sum;
  double phy_sum;
  double pv[kLayMax][2];
  double arm_x[kLayMax][2];
  double pvx[kLayMax][2];
  double sind[kLayMax][2]; // sin(ψ+δ), or tan(ψ+δ)
  int pv_zero[kLayMax];    // 1 when the vertical force was set to 0 for a negative factor
  double pv_sum;
  double pvx_sum;
  int sur_cnt;
};

// Earth-pressure result of one load case.
struct doatsu_rec {
  doatsu_pt_rec pt[kKntMax];
  doatsu_lay_rec ards_last; // merged layers of the last study point
  doatsu_lay_rec ards[kKntMax];
  jsk_rec jsk;
  doatsu_wedge_rec wedge[kKntMax][kLayMax][2];
  bool wedge_set; // some wedge holds values; else every wedge reads as cleared
};

// One record per load case, [tide row][state]; every run of the stage fills the active cases'
// records.
extern doatsu_rec doatsu_tbl[kTideUsed][kJotaiMax];

// The merged layers of the last study point in the case being computed.
extern doatsu_lay_rec ards_last;

// The backfill conditions and study points as read, taken when the stage starts; every case
// starts from them and the stage leaves them in place when it ends.
extern haimen_rec haimen_sv;
extern knt_rec knt_sv[kKntMax];

// Surcharge state of the case being computed: the ranges in use, the surcharge count and the
// intensity of the range holding the top of the back face.
extern int jskajyu_on[kSurRangeMax];
extern int sur_multi;
extern double sur_q_wall;

// Computes the earth pressure of every active case. Returns 0.
int calc_doatsu();

void init_doatsu_tbl();
void save_doatsu_input(int restore);
void set_doatsu_sur(int row, int state);
void calc_doatsu_case(int row, int state);
void store_doatsu_points(int row, int state, doatsu_rec& rec);
void store_doatsu_case(int case_no);
void clear_doatsu_work();

// The data set of case (row, state): its column of the surcharge table and given earth pressures.
int doatsu_case_ds(int row, int state);

// Layers whose top and bottom action points lie closer than this are skipped.
inline constexpr double kDoatsuThin = kThinLayer;

// The project's rounding of the layer values.
LayerRounding doatsu_rounding();

// True when layer j of the working study point has a thickness to compute.
bool doatsu_layer_used(const knt_rec& k, int j);

// The study points in use, within the table.
int doatsu_knt_cnt();

// The action point count of a working study point, within the table.
int doatsu_points(const knt_rec& k);

} // namespace eng
