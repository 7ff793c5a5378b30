// The footing type of a caisson or cellular block, one type for the main program and the engine.
// The block files keep it as a code 1..7; a file may hold any other number, which the type keeps
// as read so that the checks can name it.
#pragma once

#include <cstdint>

namespace eng {

enum class Footing : std::int16_t {
  both_horizontal = 1,  // on both sides, horizontal top with a haunch
  both_trapezoidal = 2, // on both sides, sloping top
  sea_horizontal = 3,   // on the sea side only
  sea_trapezoidal = 4,
  none = 5,
  land_horizontal = 6, // on the land side only
  land_trapezoidal = 7,
};

constexpr Footing footing_of(int code) {
  return static_cast<Footing>(code);
}
constexpr int footing_code(Footing f) {
  return static_cast<int>(f);
}

constexpr bool footing_known(Footing f) {
  return footing_code(f) >= 1 && footing_code(f) <= 7;
}
// Types 1 to 4: the block's x is the outer end of the sea-side footing, not the wall face.
constexpr bool footing_on_sea_side(Footing f) {
  return footing_code(f) >= 1 && footing_code(f) <= 4;
}
constexpr bool footing_on_land_side(Footing f) {
  return f == Footing::both_horizontal || f == Footing::both_trapezoidal ||
         f == Footing::land_horizontal || f == Footing::land_trapezoidal;
}
constexpr bool footing_on_both_sides(Footing f) {
  return f == Footing::both_horizontal || f == Footing::both_trapezoidal;
}
// Horizontal top with a haunch in the corner (1, 3, 6); the other footings slope (2, 4, 7).
constexpr bool footing_horizontal(Footing f) {
  return f == Footing::both_horizontal || f == Footing::sea_horizontal ||
         f == Footing::land_horizontal;
}
constexpr bool footing_trapezoidal(Footing f) {
  return f == Footing::both_trapezoidal || f == Footing::sea_trapezoidal ||
         f == Footing::land_trapezoidal;
}
// Footings across the section: 2 on both sides, 1 on one side, 0 without (or of no known type).
constexpr int footing_count(Footing f) {
  return footing_on_both_sides(f) ? 2 : footing_on_sea_side(f) || footing_on_land_side(f) ? 1 : 0;
}

} // namespace eng
