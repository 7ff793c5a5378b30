#include "engine/core/design_rwl.h"

#include <cmath>

#include "engine/core/marume.h"

namespace eng {

double design_rwl(double rwl, double tide, double gamma, int method) {
  double v;
  if (method == 0)
    v = rwl * gamma;
  else if (method == 1)
    v = (gamma - 1.0) * std::fabs(rwl) + rwl; // |R.W.L.|: a negative level moves up for gamma > 1
  else
    v = (rwl - tide) * gamma + tide;
  return marume(v, 0.001, Round::ordinary);
}

} // namespace eng
