/*
 * Turns the kind of a field's value into a short English label, through one stateless switch.
 */
#include "layouts/layout.h"

namespace lay {

// Returns string literals, so the pointer stays valid for the whole run and must not be freed.
const char* kind_name(Kind k) {
  switch (k) {
  case Kind::unit_weight:
    return "unit weight";
  case Kind::level:
    return "level";
  case Kind::length:
    return "length";
  case Kind::x_position:
    return "x position";
  case Kind::thickness:
    return "thickness";
  case Kind::depth:
    return "depth";
  case Kind::width:
    return "width";
  case Kind::angle:
    return "angle";
  case Kind::coefficient:
    return "coefficient";
  case Kind::factor:
    return "factor";
  case Kind::seismic:
    return "seismic coefficient";
  case Kind::force:
    return "force";
  case Kind::pressure:
    return "pressure";
  case Kind::count:
    return "count";
  case Kind::code:
    return "code";
  case Kind::other:
    return "other";
  }
  // Reached by a value matching no case, such as an out-of-range integer cast to Kind, so the
  // result is never null.
  return "?";
}

} // namespace lay
