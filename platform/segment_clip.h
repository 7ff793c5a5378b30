// A segment cut to an axis-parallel box, for the painters that clip their drawing and the checks
// that look for lines through a label.
#pragma once

namespace plat {

// left <= right, top <= bottom, in the units of the drawing.
struct ClipBox {
  double left, top, right, bottom;
};

// The part of the segment from (x1, y1) to (x2, y2) inside the box, edges included, written back
// into the four coordinates; false when no part lies inside (the coordinates are then as given).
bool clip_segment(const ClipBox& box, double& x1, double& y1, double& x2, double& y2);

} // namespace plat
