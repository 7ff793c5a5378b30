/*
 * Converts between world metres and canvas twips and changes the view by fitting, zooming and
 * scrolling. ViewX0, ViewY1 and ViewScale define the transform: they give the world position of
 * the canvas's top left corner and the twips per metre. Fitting starts from the data extent, adds
 * margins and then matches the box to the canvas size. The functions change the EditorState alone,
 * so the caller has to repaint.
 */
#include "main/section/view_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/numtext.h"

namespace qlv {

namespace {

constexpr double kStart = 9999.9;
constexpr double kZoomMax = 10000;
constexpr double kZoomMin = 0.00001;

// Margins of one axis: 10 % on each side of a wide extent (the low side measured after the high
// one has grown), one metre on each side of a narrow one.
void AddMargins(double& lo, double& hi) {
  if (hi - lo >= 10) {
    // With 0 to 10, hi becomes 11 first, then lo becomes -1.1, a tenth of the grown extent.
    hi = hi + 0.1 * (hi - lo);
    lo = lo - 0.1 * (hi - lo);
  } else {
    hi += 1;
    lo -= 1;
  }
}

} // namespace

int FixToInt(double v) {
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  // NaN passes through clamp unchanged, and converting it to int is undefined, so it is caught
  // first.
  if (std::isnan(v))
    return 0;
  return static_cast<int>(std::clamp(std::trunc(v), lo, hi));
}

int FloorToInt(double v) {
  return FixToInt(std::floor(v));
}

int CanvasX(const EditorState& es, double X) {
  return FixToInt((X - es.ViewX0) * es.ViewScale);
}

// World Y grows upward and canvas Y downward, so the distance is measured from the top edge
// ViewY1.
int CanvasY(const EditorState& es, double Y) {
  return FixToInt((es.ViewY1 - Y) * es.ViewScale);
}

double WorldX(const EditorState& es, float x) {
  return x / es.ViewScale + es.ViewX0;
}

double WorldY(const EditorState& es, float y) {
  return es.ViewY1 - y / es.ViewScale;
}

void FitView(EditorState& es, const Project& prj) {
  const SectionExtent e = SectionDataExtent(prj);
  es.DataXmin = e.Xmin;
  es.DataXmax = e.Xmax;
  es.DataYmin = e.Ymin;
  es.DataYmax = e.Ymax;
  es.BlkTopY = e.BlkTopY;
  // An edge still equal to kStart, or -kStart for a maximum, counts as unset. With no data the box
  // becomes 0 to 10, and the margins then widen it to -1.1 to 11.
  es.ViewX0 = e.Xmin == kStart ? 0 : e.Xmin;
  es.ViewX1 = e.Xmax == -kStart ? 10 : e.Xmax;
  es.ViewY0 = e.Ymin == kStart ? 0 : e.Ymin;
  es.ViewY1 = e.Ymax == -kStart ? 10 : e.Ymax;
  AddMargins(es.ViewX0, es.ViewX1);
  AddMargins(es.ViewY0, es.ViewY1);
  FitViewToBox(es);
}

// The box must have width and height, as both are divisors. For a 10 m square on 10000 by 10000
// twips, s0 is 1000 and a is 1.8 m; the view then starts 1.8 m left of the box and ends at its
// right edge.
void FitViewToBox(EditorState& es) {
  const double dx = es.ViewX1 - es.ViewX0;
  const double dy = es.ViewY1 - es.ViewY0;
  const double s0 = std::min(es.PicW / dx, es.PicH / dy);
  // Room for the level labels at the left and a little above the data.
  const double a = 1800 / s0;
  const double b = 200 / s0;
  const double cx = es.ViewX0 + (dx + a) / 2 - a;
  const double cy = es.ViewY0 + (dy + b) / 2 + b;
  es.ViewScale = std::max(1.0, std::min(es.PicW / (dx + a), es.PicH / (dy + b)));
  es.ViewX0 = cx - es.PicW * 0.5 / es.ViewScale;
  es.ViewY0 = cy - es.PicH * 0.5 / es.ViewScale;
  es.ViewX1 = cx + es.PicW * 0.5 / es.ViewScale;
  es.ViewY1 = cy + es.PicH * 0.5 / es.ViewScale;
}

void FitAll(EditorState& es, const Project& prj) {
  es.ScrollX = 0;
  es.ScrollY = 0;
  es.bs_mode = 0;
  FitView(es, prj);
}

bool ZoomClick(EditorState& es, const Project& prj, float x, float y) {
  if ((es.bs_mode != 1 && es.bs_mode != 2) || !AnyBlockUsed(prj))
    return false;
  // The clicked point must be converted with the old scale, before it changes. It then becomes the
  // centre of the canvas.
  const double X = WorldX(es, x);
  const double Y = WorldY(es, y);
  es.ViewScale = std::clamp(es.ViewScale * (es.bs_mode == 1 ? 1.35 : 0.65), kZoomMin, kZoomMax);
  es.ViewX0 = X - (es.PicW / 2.0) / es.ViewScale;
  es.ViewY1 = Y + (es.PicH / 2.0) / es.ViewScale;
  return true;
}

bool ScrollHorizontal(EditorState& es, int value) {
  if (es.ViewScale < kZoomMin)
    return false;
  // Just the direction of the change counts, not its size. At 100 twips per metre, one step is 2
  // m.
  es.ViewX0 += (value > es.ScrollX ? 200 : -200) / es.ViewScale;
  es.ScrollX = value;
  return true;
}

bool ScrollVertical(EditorState& es, int value) {
  if (es.ViewScale < kZoomMin)
    return false;
  // The sign is opposite to the horizontal case because a larger value moves the view down, toward
  // smaller Y.
  es.ViewY1 += (value > es.ScrollY ? -200 : 200) / es.ViewScale;
  es.ScrollY = value;
  return true;
}

bool CoordinateReadout(const Project& prj, const EditorState& es, float x, float y,
                       std::string& text) {
  if (!AnyBlockUsed(prj) || es.ViewScale <= 0)
    return false;
  // Pads to seven characters, the length of "-999.99", so the read-out keeps its width. A value
  // like -0.004 would print as "-0.00" and loses its sign.
  auto number = [](double v) {
    std::string s = plat::fmt("%.2f", std::clamp(v, -999.99, 999.99));
    if (s == "-0.00")
      s = "0.00";
    return std::string(s.size() < 7 ? 7 - s.size() : 0, ' ') + s;
  };
  text = "X:" + number(WorldX(es, x)) + " Y:" + number(WorldY(es, y));
  return true;
}

} // namespace qlv
