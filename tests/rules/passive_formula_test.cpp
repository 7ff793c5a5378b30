// The passive formula of the fill in front of a step against closed forms, and each fault where the
// formula has no value, at its edge.
#include "rules/passive_formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string Inputs(double phi, double delta, double theta) {
  return "φ " + std::to_string(phi) + "°, δ " + std::to_string(delta) + "°, θ' " +
         std::to_string(theta) + " rad";
}

TEST(PassiveFormula, ValuesAgainstClosedForms) {
  struct Case {
    const char* what;
    double phi, delta, theta;
    double e, kp;
  } cases[] = {
      // Rankine: Kp = (1 + sin φ) / (1 − sin φ) = 3, the wedge at 45° − φ/2 = 30°: 1 / tan ω = √3.
      {"no wall friction", 30, 0, 0, std::sqrt(3.0), 3.0},
      // Coulomb with δ = −15°: √(sin 45°·sin 30° / cos 15°) = √0.366025 = 0.605001;
      // Kp = cos² 30° / (cos 15°·(1 − 0.605001)²) = 0.75 / 0.150706 = 4.97650;
      // e = tan 45° + √(sin 45°·cos 15° / sin 30°) / cos 45° = 1 + 1.168771 / 0.707107.
      {"wall friction 15°", 30, 15, 0, 2.652892, 4.976500},
      // δ is taken as −|δ|: a positive and a negative δ give one wedge.
      {"wall friction −15°", 30, -15, 0, 2.652892, 4.976500},
      // θ' = atan 0.1 = 5.7106°: √(sin 45°·sin 24.2894° / cos 20.7106°) = √0.310960 = 0.557638;
      // Kp = cos² 24.2894° / (cos 5.7106°·cos 20.7106°·(1 − 0.557638)²) = 0.830794 / 0.182131.
      {"seismic k' 0.1", 30, 15, std::atan(0.1), 2.793278, 4.561537},
  };
  for (const Case& c : cases) {
    const eng::PassiveFormula f = eng::passive_formula(c.phi, c.delta, c.theta);
    const std::string what = std::string(c.what) + ": " + Inputs(c.phi, c.delta, c.theta);
    EXPECT_EQ(f.fault, eng::PassiveFault::none) << what;
    EXPECT_NEAR(f.e, c.e, 1e-6) << what;
    EXPECT_NEAR(f.kp, c.kp, 1e-6) << what;
  }
}

// Each fault at the input that first reaches it, with the quantity it names.
TEST(PassiveFormula, FaultsWhereTheFormulaHasNoValue) {
  using F = eng::PassiveFault;
  struct Case {
    const char* what;
    double phi, delta, theta;
    F fault;
    double value; // NAN: not looked at
  } cases[] = {
      // sin(5° − 5.7106°) = −0.012402
      {"φ below θ'", 5, 10, std::atan(0.1), F::phi_not_above_theta, -0.012402},
      {"φ at θ' = 0", 0, 10, 0, F::phi_not_above_theta, 0.0},
      // cos(−85° − 11.3099°) = −0.109907
      {"|δ| + θ' above 90°", 30, 85, std::atan(0.2), F::delta_theta_right, -0.109907},
      {"φ + |δ| = 90°", 60, 30, 0, F::phi_delta_right, NAN},
      // sin 185°·cos 85° / sin 100° = −0.007713
      {"φ + |δ| above 180°", 100, 85, 0, F::radicand_negative, -0.007713},
      // sin 100°·sin 60° / cos 40° = 1.113341
      {"φ + |δ| past 90°", 60, 40, 0, F::kp_pole, 1.113341},
      // φ + |δ| 1e-8° short of 90°: cos(φ − δ) = 1.7e-10 passes, the radicand rounds to 1 exactly.
      {"the radicand exactly 1", 89.99999, 0.00000999, 0, F::kp_pole, 1.0},
      // 5e-5° short of 90°: the radicand 1 − 8.7e-7 leaves (1 − √r)² = 1.9e-13 in the denominator.
      {"the radicand a hair below 1", 45, 44.99995, 0, F::kp_infinite, NAN},
  };
  for (const Case& c : cases) {
    const eng::PassiveFormula f = eng::passive_formula(c.phi, c.delta, c.theta);
    const std::string what = std::string(c.what) + ": " + Inputs(c.phi, c.delta, c.theta);
    EXPECT_EQ(f.fault, c.fault) << what;
    if (!std::isnan(c.value)) {
      EXPECT_NEAR(f.value, c.value, 1e-6) << what;
    }
    EXPECT_FALSE(eng::passive_fault_text(f).empty()) << what;
  }
}

// sin 100°·sin(60° − 8.5308°) / cos(40° + 8.5308°) = 1.163347 at k' 0.15.
TEST(PassiveFormula, StopTextNamesThePointTheStateAndTheValues) {
  const eng::PassiveFormula f = eng::passive_formula(60, 40, std::atan(0.15));
  ASSERT_EQ(f.fault, eng::PassiveFault::kp_pole);
  EXPECT_EQ(eng::passive_formula_text("b", true, 60, 40, 0.15, f),
            "検討点bの受働抵抗の埋土の内部摩擦角 φ = 60°、壁面摩擦角 δ = 40° では、地震時（震度 "
            "k' = 0.15、θ' = atan k' = 8.531°）の受働土圧の式が値を持ちません：根号内 sin(φ − "
            "δ)・sin(φ − θ') / cos(δ − θ') = 1.1633 ≧ 1（φ + |δ| が90°以上）。");
  EXPECT_NE(eng::passive_formula_text("Sec.1", false, 60, 40, 0, f).find("常時・引波時（θ' = 0°）"),
            std::string::npos);
}

} // namespace
