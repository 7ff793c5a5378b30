// The palette colours and the canvas point that the drawing routines of the section share.
#pragma once

#include "main/pages/editor_state.h"
#include "main/section/view_state.h"
#include "platform/canvas.h"

namespace qlv::draw {

inline constexpr Rgb kGreen = kPalette[2];
inline constexpr Rgb kRed = kPalette[4];
inline constexpr Rgb kLightBlue = kPalette[9];
inline constexpr Rgb kLightGreen = kPalette[10];
inline constexpr Rgb kLightCyan = kPalette[11];
inline constexpr Rgb kLightRed = kPalette[12];
inline constexpr Rgb kLightMagenta = kPalette[13];
inline constexpr Rgb kLightYellow = kPalette[14];
inline constexpr Rgb kWhite = kPalette[15];

// A world point on the canvas, truncated as every kind but the catalogue shapes wants.
struct Pt {
  int x, y;
};

inline Pt ToCanvas(const EditorState& es, double X, double Y) {
  return {CanvasX(es, X), CanvasY(es, Y)};
}

} // namespace qlv::draw
