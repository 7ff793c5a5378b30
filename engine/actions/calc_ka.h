// Active earth-pressure coefficient and failure angle of one backfill layer (Coulomb with
// θ = 0, Mononobe-Okabe with θ = atan k), with the questions about their range of validity.
#pragma once

namespace eng {

// Where a question below is asked: the load case, the study point and the layer end, named on
// the line under its first one so that the user finds the layer to correct; the layer by the
// levels of its action points in knt_tbl. point < 0 names nothing; end < 0 the layer alone.
struct KaPlace {
  int point = -1;
  int layer = 0; // between action points layer and layer + 1
  int end = -1;  // 0 top, 1 bottom
  int row = 0;   // tide row
  int state = 0; // 0 normal, 1 seismic, 2 receding wave
};

// Answer to the wall-inclination warning in the current case: 0 not asked, 1 Yes (coefficient
// 0.0), 2 No (the formula's value). The stage resets it at the start of every case.
extern int ka_incl_answer;

// All angles in radians. Writes the coefficient to ka; 0 when computed, 1 when the user chose
// 0.0. Ends the engine when the user chooses to correct the data.
int calc_ka(double beta, double phi, double delta, double psi, double theta, double& ka,
            const KaPlace& place = {});

// All angles in radians. Writes the failure angle from the horizontal to zeta; returns 0. Ends
// the engine when the user chooses to correct the data. Where the tan term t = φ + δ + ψ - β
// reaches 90° the formula is 0/0 for every θ; its limit there is taken instead.
int calc_hokai(double beta, double phi, double delta, double psi, double theta, double& zeta,
               const KaPlace& place = {});

} // namespace eng
