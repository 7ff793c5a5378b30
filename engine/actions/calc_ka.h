// Active earth-pressure coefficient and failure angle of one backfill layer (Coulomb with
// θ = 0, Mononobe-Okabe with θ = atan k), with the questions about their range of validity.
#pragma once

namespace eng {

// Answer to the wall-inclination warning in the current case: 0 not asked, 1 Yes (coefficient
// 0.0), 2 No (the formula's value). The stage resets it at the start of every case.
extern int ka_incl_answer;

// All angles in radians. Writes the coefficient to ka; 0 when computed, 1 when the user chose
// 0.0. Ends the engine when the user chooses to correct the data.
int calc_ka(double beta, double phi, double delta, double psi, double theta, double& ka);

// All angles in radians. Writes the failure angle from the horizontal to zeta; returns 0. Ends
// the engine when the user chooses to correct the data or the tan term reaches 90°.
int calc_hokai(double beta, double phi, double delta, double psi, double theta, double& zeta);

} // namespace eng
