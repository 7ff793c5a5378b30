// The passive earth-pressure formula of the fill in front of a step of the wall: the wedge's
// 1 / tan ω and the coefficient Kp from φ, δ (taken as -|δ|) and the seismic angle θ' = atan k'
// (0 outside an earthquake). The calculation and both checks before a run ask this one routine
// where the formula has a value.
#pragma once

#include <string>

namespace eng {

enum class PassiveFault {
  none,
  phi_not_above_theta, // sin(φ - θ') <= 0
  delta_theta_right,   // cos(δ - θ') <= 0: |δ| + θ' of 90° or more
  phi_delta_right,     // cos(φ - δ) = 0: φ + |δ| = 90°
  radicand_negative,   // a radicand below 0: φ + |δ| above 180°
  kp_pole,             // the coefficient's radicand 1 or above: φ + |δ| of 90° or more, where Kp
                       // has passed its pole and falls, then turns negative
  e_zero,              // the wedge's denominator e = 0
  kp_infinite,         // the coefficient's denominator 0: a radicand of 1
};

struct PassiveFormula {
  PassiveFault fault = PassiveFault::none;
  double value = 0.0; // the quantity that has no value where fault is set
  double e = 0.0; // tan(φ - δ) + √(sin(φ - δ)·cos(δ - θ') / sin(φ - θ')) / cos(φ - δ)
  double kp =
      0.0; // cos²(φ - θ') / (cos θ'·cos(δ - θ')·(1 - √(sin(φ - δ)·sin(φ - θ') / cos(δ - θ')))²)
};

// phi and delta in degrees as typed, theta in radians.
PassiveFormula passive_formula(double phi_deg, double delta_deg, double theta);

// Why the formula has no value, naming the quantity (UTF-8), e.g.
// "sin(φ − θ') = -0.0229 ≦ 0（φ が θ' 以下）".
std::string passive_fault_text(const PassiveFormula& f);

// The stop on such a formula at study point `point` (its name as messages give it), for the
// seismic state or the others (θ' = 0), naming φ, δ and k' as typed (UTF-8).
std::string passive_formula_text(const std::string& point, bool seismic, double phi_deg,
                                 double delta_deg, double kd, const PassiveFormula& f);

} // namespace eng
