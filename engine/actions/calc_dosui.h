// Hydrodynamic pressure stage.
#pragma once

#include "engine/core/tables.h"

namespace eng {

// One factor variant of one tide row.
struct dosui_var_rec {
  double lv;        // water level of the calculation: the tide level, or the R.W.L.
  int row;          // tide row
  double gamma;     // unit weight of water used
  double top_lv;    // crown level
  double ground_lv; // ground level in front of the wall
  double h;         // water depth H = lv - ground_lv
  int over_top;     // 1 the water level lies above the crown
  int computed;     // 1 once computed
  int acts;         // 1 H >= 0.0001
  double kh;        // kh_doatsu
  double gamma_kh;  // partial factor of the hydrodynamic pressure
  double khd;       // gamma_kh x kh, rounded
  // the part between the water surface and the crown, deducted when over_top is 1
  double ded_y;
  double ded_pdw;
  double ded_pdw_res;
  double ded_hdw;
  double ded_dl;
  double ded_arm[kKntMax];
  double ded_m[kKntMax];
  // per study point
  double y_dw[kKntMax];    // depth below the water level, at most H
  double eval_lv[kKntMax]; // lv - y_dw
  double pdw[kKntMax];     // intensity there
  double pdw_res[kKntMax]; // resultant from the surface down to there
  double hdw[kKntMax];     // depth of its point of action
  double dl[kKntMax];      // level of its point of action
  double arm[kKntMax];     // dl - y of the study point
  double m[kKntMax];       // pdw_res x arm, rounded
  double net_pdw_res[kKntMax];
  double net_m[kKntMax];
};

struct dosui_rec {
  dosui_var_rec var[kPsfVarMax];
  int present;             // 1 the pressure acts in this row
  int differs[kPsfVarMax]; // 1 the variant's factor differs from 1.0
};

extern dosui_rec dosui_tbl[kTideMax];

// Westergaard's distribution at depth z below the water of depth H, design seismic coefficient
// khd and unit weight gamma, each rounded to 0.001: the intensity, the resultant from the surface
// down to z and the depth of its point of action.
double westergaard_p(double khd, double gamma, double H, double z);
double westergaard_res(double khd, double gamma, double H, double z);
double westergaard_hd(double z);

// Computes the hydrodynamic pressure of every tide row whose seismic case is on, when dosui_sw
// is 1. Returns 1 when dosui_sw is not 1 (the table is then only cleared), else 0.
int calc_dosui();

} // namespace eng
