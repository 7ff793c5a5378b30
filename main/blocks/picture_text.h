// The colours and labels of the block dialogs' explanatory pictures.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace qlv::picture {

inline constexpr Rgb kWhite = kPalette[15];
inline constexpr Rgb kGreen = kPalette[10];
inline constexpr Rgb kYellow = kPalette[14];

// A label in its colour; the pen goes back to the pictures' white.
inline void Text(Canvas& c, double x, double y, const std::string& s, Rgb color) {
  c.SetPenColor(color);
  c.MoveTo(x, y);
  c.Print(s);
  c.SetPenColor(kWhite);
}

} // namespace qlv::picture
