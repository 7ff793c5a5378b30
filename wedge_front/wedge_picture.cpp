#include "wedge_front/wedge_picture.h"

#include <algorithm>
#include <cmath>

#include "platform/input_numbers.h"
#include "platform/mark_range.h"

namespace twq {

PictureFrame WedgePictureFrame(const GroundProfile& p, const WedgeResult& r, double h) {
  const double y0 = p.TkY[0];
  if (r.AnsY > 0) {
    const double top = r.AnsY + 2;
    return {-0.3 * (h + top), top, 1.2 * (top - (y0 - 1)) + 0.3 * (h + top), y0 - 1};
  }
  return {-0.3 * (h + 2), 2, 1.2 * (h + 3) + 0.3 * (h + 2), -h - 1};
}

namespace {

// Width of pic_ans in twips: no more ticks than that are ever drawn across it.
constexpr double kPicAnsTwips = 5040;

void surcharge(qlv::Canvas& c, const PictureFrame& f, double xa, double ya, double xb, double yb,
               double q) {
  const double lift = 0.1 * q; // 0.1 m of drawing height per kN/m2
  c.SetPenColor(kLightGreen);
  c.Line(xa, ya + lift, xb, yb + lift);
  // Ticks every metre from the segment's start, only those inside the picture; a segment
  // running left gets none.
  double lo = 0, hi = 0;
  if (!(xa <= xb) || !plat::clip_to_view(xa, xb, 1.0, std::min(f.left, f.right),
                                         std::max(f.left, f.right), lo, hi))
    lo = 1, hi = 0;
  plat::MarkLimit more(kPicAnsTwips);
  for (double x = lo; x <= hi && more(x); x += 1) {
    double y = ya + (yb - ya) * (x - xa) / (xb - xa);
    c.Line(x, y + lift, x, y);
  }
  c.Line(xa, ya + lift, xa, ya);
  c.Line(xb, yb + lift, xb, yb);
}

} // namespace

void PaintWedgePicture(qlv::Canvas& c, const GroundProfile& p, const WedgeResult& r, double h,
                       double hw) {
  const PictureFrame f = WedgePictureFrame(p, r, h);
  c.Clear();
  // Values that leave the picture no scale (a height of 1e308) draw nothing on it.
  if (!plat::drawable_scale(std::fabs(f.right - f.left)) ||
      !plat::drawable_scale(std::fabs(f.top - f.bottom)))
    return;
  c.SetScale(f.left, f.top, f.right, f.bottom);
  const double x0 = p.TkX[0], y0 = p.TkY[0];
  for (size_t i = 0; i <= static_cast<size_t>(p.TkCnt); ++i) {
    c.SetPenColor(kWhite);
    c.Line(p.TkX[i], p.TkY[i], p.TkX[i + 1], p.TkY[i + 1]);
    if (p.TkJ[i + 1] > 0)
      surcharge(c, f, p.TkX[i], p.TkY[i], p.TkX[i + 1], p.TkY[i + 1], p.TkJ[i + 1]);
  }
  c.SetPenColor(kWhite);
  const size_t last = static_cast<size_t>(p.TkCnt) + 1;
  c.Line(p.TkX[last], p.TkY[last], p.TkX[last] + 100, p.TkY[last]);
  c.Line(x0 - 100, y0, x0 + 100, y0);
  c.Line(p.TkX[1] - 2, p.TkY[1], p.TkX[1], p.TkY[1]);
  if (hw > 0.0001) {
    const double wl = hw - h;
    c.SetPenColor(kLightCyan);
    c.Line(x0 - 100, wl, x0 + 100, wl);
    c.MoveTo(1.2 * ((r.AnsY + 2) - (y0 - 1)) - 5, wl + 0.55);
    c.Print("R.W.L.");
  }
  c.SetPenColor(kYellow);
  c.Line(x0, y0, r.AnsX, r.AnsY);
  c.MoveTo(x0 + 0.5, y0 + 0.55);
  c.Print("ω " + OmegaDigits(r.AnsOmega) + "°");
}

std::string CursorText(const char* prefix, double value) {
  std::string v = plat::format_number(value, "####0.00");
  if (v.size() < 7)
    v.insert(0, 7 - v.size(), ' ');
  return prefix + v;
}

} // namespace twq
