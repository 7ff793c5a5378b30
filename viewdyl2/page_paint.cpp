#include "viewdyl2/page_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/segment_clip.h"
#include "platform/shifted_text.h"
#include "viewdyl2/text_measure.h"

namespace viewdyl2 {
namespace {

constexpr qlv::Rgb kInk{0, 0, 0};

bool inside(const ClipRect& c, double x, double y) {
  return x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
}

// Sutherland-Hodgman against the four edges of the rectangle.
std::vector<qlv::CanvasPoint> clip_polygon(const ClipRect& c, std::vector<qlv::CanvasPoint> pts) {
  auto edge = [&](auto keep, auto cut) {
    std::vector<qlv::CanvasPoint> out;
    for (size_t i = 0; i < pts.size(); ++i) {
      const auto a = pts[i], b = pts[(i + 1) % pts.size()];
      if (keep(b)) {
        if (!keep(a))
          out.push_back(cut(a, b));
        out.push_back(b);
      } else if (keep(a)) {
        out.push_back(cut(a, b));
      }
    }
    pts = std::move(out);
  };
  auto at_x = [](double x) {
    return [x](qlv::CanvasPoint a, qlv::CanvasPoint b) {
      return qlv::CanvasPoint{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
    };
  };
  auto at_y = [](double y) {
    return [y](qlv::CanvasPoint a, qlv::CanvasPoint b) {
      return qlv::CanvasPoint{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
    };
  };
  edge([&](qlv::CanvasPoint p) { return p.x >= c.left; }, at_x(c.left));
  edge([&](qlv::CanvasPoint p) { return p.x <= c.right; }, at_x(c.right));
  edge([&](qlv::CanvasPoint p) { return p.y >= c.top; }, at_y(c.top));
  edge([&](qlv::CanvasPoint p) { return p.y <= c.bottom; }, at_y(c.bottom));
  return pts;
}

void fill_clipped(const ClipRect& c, std::vector<qlv::CanvasPoint> pts, qlv::Canvas& canvas) {
  pts = clip_polygon(c, std::move(pts));
  if (pts.size() >= 3)
    canvas.FillPolygon(pts);
}

// The direction a text reads in at angle degrees counter-clockwise, on a page whose y runs
// downward; exact at the right angles.
struct Along {
  double x, y;
};
Along along_of(int angle) {
  switch ((angle % 360 + 360) % 360) {
  case 0:
    return {1, 0};
  case 90:
    return {0, -1};
  case 180:
    return {-1, 0};
  case 270:
    return {0, 1};
  default:
    return {std::cos(angle * std::numbers::pi / 180), -std::sin(angle * std::numbers::pi / 180)};
  }
}

// Runs from the text's upper-left corner (x, y_top) along the angle: 0 to the right, 90 upwards,
// 315 down to the right. Raised and lowered runs are smaller and set off across the text by part
// of the character height. Each run starts where the one before it ends as the surface draws it:
// its font need not be exactly half its height wide a column.
void draw_runs(const std::vector<TextRun>& runs, double x, double y_top, double size, int angle,
               qlv::Canvas& canvas) {
  canvas.SetTextAngle(angle);
  const Along u = along_of(angle);
  double along = 0;
  for (const TextRun& r : runs) {
    const double s = size * shift_scale(r.shift);
    const double off = r.shift > 0   ? -plat::kRaisedBy * size
                       : r.shift < 0 ? plat::kLoweredBy * size
                                     : 0;
    canvas.SetTextSize(s);
    // Across the text, toward its foot, is the reading direction turned a right angle clockwise.
    canvas.MoveTo(x + along * u.x - off * u.y, y_top + along * u.y + off * u.x);
    canvas.Print(r.text);
    const double drawn = canvas.TextWidth(r.text);
    along += drawn > 0 ? drawn : text_columns(r.text) * s / 2;
  }
  canvas.SetTextAngle(0);
}

long value(const PzkRecord& r, size_t k) {
  return k < r.values.size() ? r.values[k] : 0;
}

void set_pen(qlv::Canvas& canvas, long line_type, long pen) {
  canvas.SetPenColor(kInk);
  canvas.SetPenStyle(line_type == 1 ? qlv::PenStyle::Dash : qlv::PenStyle::Solid);
  canvas.SetPenWidth(static_cast<int>(std::clamp<long>(pen, 1, 4)));
}

void draw_line(const ClipRect& c, double x1, double y1, double x2, double y2, qlv::Canvas& canvas) {
  if (plat::clip_segment(c, x1, y1, x2, y2))
    canvas.Line(x1, y1, x2, y2);
}

} // namespace

void paint_figure(const Figure& fig, double x0, double y0, const ClipRect& clip,
                  qlv::Canvas& canvas) {
  for (const PzkRecord& r : fig.records) {
    const double x1 = x0 + value(r, 0), y1 = y0 + value(r, 1);
    const double x2 = x0 + value(r, 2), y2 = y0 + value(r, 3);
    switch (r.code) {
    case 'L':
      set_pen(canvas, value(r, 4), value(r, 5));
      draw_line(clip, x1, y1, x2, y2, canvas);
      break;
    case 'K': {
      // (x, y) is the text's bottom-left corner; the text reads from it along its angle (a
      // vertical text upwards), its top a character height across.
      const double h = value(r, 3) > 0 ? value(r, 3) : 40;
      const int angle = static_cast<int>(value(r, 4) % 360);
      if (!inside(clip, x1, y1))
        break;
      set_pen(canvas, 0, 1);
      const Along u = along_of(angle);
      draw_runs(figure_runs(r.text), x1 + h * u.y, y1 - h * u.x, h, angle, canvas);
      break;
    }
    case 'Y': {
      set_pen(canvas, 0, 2);
      draw_line(clip, x1, y1, x2, y2, canvas);
      const double len = std::hypot(x2 - x1, y2 - y1);
      if (len <= 0)
        break;
      // The head at the second point: its length along the shaft, its width across.
      const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
      const double hl = value(r, 4), hw = value(r, 5) / 2.0;
      const double bx = x2 - ux * hl, by = y2 - uy * hl;
      fill_clipped(clip, {{x2, y2}, {bx - uy * hw, by + ux * hw}, {bx + uy * hw, by - ux * hw}},
                   canvas);
      break;
    }
    case 'P':
      set_pen(canvas, 0, 1);
      fill_clipped(clip, {{x1, y1}, {x2, y2}, {x0 + value(r, 4), y0 + value(r, 5)}}, canvas);
      break;
    case 'A': {
      const double rad = value(r, 2);
      set_pen(canvas, 0, 2);
      if (x1 - rad >= clip.left && x1 + rad <= clip.right && y1 - rad >= clip.top &&
          y1 + rad <= clip.bottom)
        canvas.Circle(x1, y1, rad);
      break;
    }
    default: // '#' comments
      break;
    }
  }
}

void paint_page(const Layout& layout, int n, qlv::Canvas& canvas) {
  canvas.SetScale(0, 0, kPageWidth, kPageHeight);
  canvas.Clear();
  canvas.SetPenColor(kInk);
  canvas.SetPenStyle(qlv::PenStyle::Solid);
  canvas.SetPenWidth(1);
  if (n < 0 || n >= static_cast<int>(layout.pages.size()))
    return;
  const ClipRect text_area{kMargin, kMargin, kMargin + kTextWidth, kMargin + kTextHeight};

  // Header: title on the left, date, time and name on the right; page number at the foot.
  draw_runs(report_runs(layout.title), kMargin, kMargin, kTextSize, 0, canvas);
  const double stamp_w = text_columns(layout.stamp_line) * kTextSize / 2.0;
  draw_runs({{layout.stamp_line, 0}}, std::max(kMargin, kMargin + kTextWidth - stamp_w), kMargin,
            kTextSize, 0, canvas);
  canvas.Line(kMargin, kMargin + kLineUnits - 5, kMargin + kTextWidth, kMargin + kLineUnits - 5);
  char foot[32];
  std::snprintf(foot, sizeof foot, "- %d / %d -", n + 1, static_cast<int>(layout.pages.size()));
  draw_runs({{foot, 0}}, kPageWidth / 2 - text_columns(foot) * kTextSize / 4.0,
            kMargin + kTextHeight + kLineUnits / 2.0, kTextSize, 0, canvas);

  for (const PageItem& it : layout.pages[static_cast<size_t>(n)].items) {
    const double top = kMargin + (kHeaderLines + it.line) * kLineUnits;
    if (top >= text_area.bottom)
      continue;
    switch (it.kind) {
    case PageItem::Text:
      draw_runs(it.runs, kMargin + it.indent * it.size / 2.0, top + (kLineUnits - it.size) / 2.0,
                it.size, 0, canvas);
      break;
    case PageItem::Figure:
      paint_figure(*it.figure, kMargin, top, text_area, canvas);
      break;
    case PageItem::MissingFigure: {
      // A figure that is not here: a framed box with its name.
      const double w = std::min(kTextWidth, text_columns(it.figure_name) * kTextSize / 2.0 + 400);
      const double bottom = std::min(text_area.bottom, top + it.lines * kLineUnits - 20);
      set_pen(canvas, 0, 1);
      canvas.Rect(kMargin, top + 20, kMargin + w, bottom);
      draw_runs({{it.figure_name, 0}}, kMargin + 200, (top + bottom) / 2 - kTextSize / 2.0,
                kTextSize, 0, canvas);
      break;
    }
    case PageItem::Rule: {
      // A rule under its line, closing a table.
      const double left = kMargin + it.indent * kTextSize / 2.0;
      const double right =
          std::min(kMargin + kTextWidth, left + std::max(it.columns, 1) * kTextSize / 2.0);
      set_pen(canvas, 0, 1);
      canvas.Line(left, top + kLineUnits - 5, right, top + kLineUnits - 5);
      break;
    }
    case PageItem::MissingPages: {
      // Pages that are not here: their notice in a frame across the text width.
      const double bottom = std::min(text_area.bottom, top + it.lines * kLineUnits - 20);
      set_pen(canvas, 0, 1);
      canvas.Rect(kMargin, top + 20, kMargin + kTextWidth, bottom);
      for (size_t k = 0; k < it.notice.size(); ++k)
        draw_runs({{it.notice[k], 0}}, kMargin + kTextSize,
                  top + (k + 0.5) * kLineUnits + (kLineUnits - kTextSize) / 2.0, kTextSize, 0,
                  canvas);
      break;
    }
    }
  }
}

} // namespace viewdyl2
