// The range of the active earth-pressure coefficient's and failure angle's formulas (Coulomb in
// the normal and receding-wave states, Mononobe-Okabe with θ = atan k in the seismic one), and
// the angles a backfill layer gives them. Outside the range the square root of the formulas has a
// negative argument: the calculation asks whether to go on with 0.0, and the check before a run
// asks first (active_formula_range).
#pragma once

namespace eng {

// The four conditions, in the order their lines are listed; each true where it holds.
struct ActiveRange {
  bool phi_delta = true;       // φ ≥ |δ|
  bool phi_beta_theta = true;  // φ > |β + θ|
  bool delta_psi_theta = true; // |δ + ψ + θ| < 90°
  bool psi_beta = true;        // |ψ − β| < 90°
  bool holds() const { return phi_delta && phi_beta_theta && delta_psi_theta && psi_beta; }
};

// All angles in radians.
ActiveRange active_range(double beta, double phi, double delta, double psi, double theta);

// The angle ψ of the back face between two action points (dx, dy from the upper to the lower), in
// degrees from the vertical, positive where the face leans over the fill behind it; before the
// rounding to 0.1° each program applies.
double back_face_psi(double dx, double dy);

} // namespace eng
