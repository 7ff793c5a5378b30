// The block-table fields under the names the weight routines use for them. The unit-weight
// lines of the block file keep their values in six-element arrays; these accessors say which
// element is which.
#pragma once

#include "engine/core/tables.h"

namespace eng {

// Polygon and rectangular blocks (kinds 0 and 1).
inline double nin_gamma_wet(const blk_rec& r) {
  return r.nin_gamma[0];
}
inline double nin_gamma_sub(const blk_rec& r) {
  return r.nin_gamma[1];
}
inline double nin_gamma_sat(const blk_rec& r) {
  return r.nin_gamma[2];
}

} // namespace eng
