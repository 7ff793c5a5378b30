/*
 * Reports the angle conditions one by one instead of as a single verdict, and derives the
 * back-face angle unrounded.
 */
#include "rules/active_range.h"

#include <cmath>
#include <numbers>

namespace eng {

ActiveRange active_range(double beta, double phi, double delta, double psi, double theta) {
  constexpr double kRight = std::numbers::pi / 2.0;
  ActiveRange r;
  r.phi_delta = phi >= std::fabs(delta);
  r.phi_beta_theta = phi > std::fabs(beta + theta);
  r.delta_psi_theta = std::fabs(delta + psi + theta) < kRight;
  r.psi_beta = std::fabs(psi - beta) < kRight;
  return r;
}

double back_face_psi(double dx, double dy) {
  // A vertical face, dx 0 and dy -2, gives -90 + 90 = 0.
  return std::atan2(dy, dx) * 180.0 / std::numbers::pi + 90.0;
}

} // namespace eng
