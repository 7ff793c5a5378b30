/*
 * Evaluates the passive wedge's e and Kp for one set of angles, or stops at the first quantity
 * that leaves them without a value. passive_formula tests each divisor and radicand before it is
 * used and returns the failing quantity with its cause. passive_fault_text turns that pair into a
 * reason, and passive_formula_text sets the reason in the full message with the study point and
 * the typed inputs.
 */
#include "rules/passive_formula.h"

#include <cmath>

#include "platform/numtext.h"
#include "platform/pi.h"

namespace eng {

PassiveFormula passive_formula(double phi_deg, double delta_deg, double theta) {
  PassiveFormula f;
  const auto fail = [&f](PassiveFault why, double value) {
    f.fault = why;
    f.value = value;
    return f;
  };
  const double deg = plat::kPiExact / 180.0;
  const double phi = phi_deg * deg;
  // With δ at or below 0, φ − δ equals φ + |δ|, so either typed sign gives the same result. For φ
  // 30°, δ 15° and θ' 0 the radicands come to about 1.366 and 0.366, e to 2.65 and Kp to 4.98.
  const double delta = -std::fabs(delta_deg) * deg;
  const double s_pt = std::sin(phi - theta);
  const double c_dt = std::cos(delta - theta);
  const double s_pd = std::sin(phi - delta);
  const double c_pd = std::cos(phi - delta);
  // Negated, like the tests below, so that a NaN from the inputs fails as well.
  if (!(s_pt > 0.0))
    return fail(PassiveFault::phi_not_above_theta, s_pt);
  if (!(c_dt > 0.0))
    return fail(PassiveFault::delta_theta_right, c_dt);
  if (!(std::fabs(c_pd) > 1e-12))
    return fail(PassiveFault::phi_delta_right, c_pd);
  const double rad_e = s_pd * c_dt / s_pt;
  const double rad_k = s_pd * s_pt / c_dt;
  if (!(rad_e >= 0.0 && rad_k >= 0.0))
    return fail(PassiveFault::radicand_negative, rad_e);
  // sin(φ + |δ|)·sin(φ − θ') / cos(|δ| + θ') reaches 1 where cos(φ + |δ|) reaches 0, whatever θ'.
  if (!(rad_k < 1.0))
    return fail(PassiveFault::kp_pole, rad_k);
  f.e = std::tan(phi - delta) + std::sqrt(rad_e) / c_pd;
  if (!(std::fabs(f.e) > 1e-12))
    return fail(PassiveFault::e_zero, f.e);
  // The square loses the sign of 1 − √rad_k: a radicand above 1 would give a plausible positive
  // denominator, so the test against 1 has to come first.
  const double kp_den = std::cos(theta) * c_dt * std::pow(1.0 - std::sqrt(rad_k), 2);
  if (!(kp_den > 1e-12))
    return fail(PassiveFault::kp_infinite, rad_k);
  f.kp = std::pow(std::cos(phi - theta), 2) / kp_den;
  return f;
}

std::string passive_fault_text(const PassiveFormula& f) {
  switch (f.fault) {
  case PassiveFault::none:
    return "";
  case PassiveFault::phi_not_above_theta:
    return plat::fmt("sin(φ − θ') = %.4f ≦ 0（φ が θ' 以下）", f.value);
  case PassiveFault::delta_theta_right:
    return plat::fmt("cos(δ − θ') = %.4f ≦ 0（|δ| + θ' が90°以上）", f.value);
  case PassiveFault::phi_delta_right:
    return "cos(φ − δ) = 0（φ + |δ| = 90°）";
  case PassiveFault::radicand_negative:
    return plat::fmt("根号内 sin(φ − δ)・cos(δ − θ') / sin(φ − θ') = %.4f ＜ 0（φ + |δ| が180°超）",
                     f.value);
  case PassiveFault::kp_pole:
    return plat::fmt("根号内 sin(φ − δ)・sin(φ − θ') / cos(δ − θ') = %.4f ≧ 1（φ + |δ| が90°以上）",
                     f.value);
  case PassiveFault::e_zero:
    return "tan(φ − δ) + √(sin(φ − δ)・cos(δ − θ') / sin(φ − θ')) / cos(φ − δ) = 0";
  case PassiveFault::kp_infinite:
    return "根号内 sin(φ − δ)・sin(φ − θ') / cos(δ − θ') = 1（受働土圧係数の分母が0）";
  }
  return "";
}

std::string passive_formula_text(const std::string& point, bool seismic, double phi_deg,
                                 double delta_deg, double kd, const PassiveFormula& f) {
  // θ' is worked out again from kd for display only: k' 0.1 shows as 5.711°.
  const std::string state = seismic ? plat::fmt("地震時（震度 k' = %.6g、θ' = atan k' = %.3f°）",
                                                kd, std::atan(kd) * 180.0 / plat::kPiExact)
                                    : std::string("常時・引波時（θ' = 0°）");
  return plat::fmt("検討点%sの受働抵抗の埋土の内部摩擦角 φ = %.6g°、壁面摩擦角 δ = %.6g° では、%s"
                   "の受働土圧の式が値を持ちません：%s。",
                   point.c_str(), phi_deg, delta_deg, state.c_str(), passive_fault_text(f).c_str());
}

} // namespace eng
