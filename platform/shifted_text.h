// Raised and lowered text ("m$U2$Z", a figure's "\U2") as the report viewer draws it, which the
// report writers allow for when they set figure texts clear of each other: the part of the
// character height it is drawn at, and how far across the line it is set off, in character
// heights (raised toward the top, lowered toward the foot).
#pragma once

namespace plat {

inline constexpr double kShiftedScale = 0.6;
inline constexpr double kRaisedBy = 0.15;
inline constexpr double kLoweredBy = 0.55;

} // namespace plat
