// Drawing loops over a range (grid lines, ticks, arrows, hatching, labels), bounded by what the
// sheet or window can show, so that an absurd value read as a number never makes a figure hang
// or write without end.
#pragma once

namespace plat {

// A scale the figure can draw with: finite and positive. Anything else draws the frame and the
// titles only.
bool drawable_scale(double scale);

// True when the marks from, from + step, ... up to to fit: the step advances the value at both
// ends, and there are no more than room marks (room: what the sheet has room for, typically its
// size in drawing units or pixels). A step of either sign; a range of any direction.
bool marks_fit(double from, double to, double step, double room);

// The part [lo, hi] of a range that lies inside [view_lo, view_hi], on the grid first + k * step
// (step > 0): lo moves up to the first grid value inside the view, hi stays the view's end.
// False when nothing of the range is in view or a value is not finite.
bool clip_to_view(double first, double last, double step, double view_lo, double view_hi,
                  double& lo, double& hi);

// The guard of one drawing loop: call it with each value before drawing that mark; false ends
// the loop when the value is not finite, did not advance since the last call (a step lost below
// the value's precision), or room marks have been drawn already.
class MarkLimit {
public:
  explicit MarkLimit(double room) : room_(room) {}
  bool operator()(double v);

private:
  double room_;
  double count_ = 0;
  double last_ = 0;
};

} // namespace plat
