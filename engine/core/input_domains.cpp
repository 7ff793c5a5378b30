/*
 * Judges a number by size first, then by the bounds of its row's kind; the text returned continues
 * the item's name.
 */
#include "engine/core/input_domains.h"

#include <cmath>

#include "platform/numtext.h"

namespace eng {

std::string domain_violation(double v, const ItemDomain& d) {
  // Written negated so that NaN, which fails every comparison, is refused here too; exactly 1e15
  // is also refused.
  if (!(std::fabs(v) < kInputMagnitudeMax))
    return plat::fmt("の値 %.6g が大きすぎます（絶対値 %g 未満）。", v, kInputMagnitudeMax);
  switch (d.kind) {
  case Domain::finite:
    return {};
  case Domain::positive:
    return v > 0 ? std::string() : "が0以下か数値ではありません。";
  case Domain::non_negative:
    return v >= 0 ? std::string() : "が負の値です。";
  case Domain::open_range:
    return v > d.lo && v < d.hi
               ? std::string()
               : plat::fmt(" %.6g が範囲 (%g～%g) を外れています。", v, d.lo, d.hi);
  case Domain::closed_open:
    // For soil_phi (0 to 90), 0 passes and 90 is refused.
    return v >= d.lo && v < d.hi
               ? std::string()
               : plat::fmt(" %.6g が範囲 (%g 以上 %g 未満) を外れています。", v, d.lo, d.hi);
  case Domain::open_closed:
    return v > d.lo && v <= d.hi
               ? std::string()
               : plat::fmt(" %.6g が範囲 (%g を超え %g 以下) を外れています。", v, d.lo, d.hi);
  }
  return {};
}

} // namespace eng
