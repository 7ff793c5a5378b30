// Drawing checks on a RecordingCanvas: which lines run through a label's box.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/segment_clip.h"

namespace qlv_test {

using Box = plat::ClipBox;

// True when the segment from (x1, y1) to (x2, y2) runs through the inside of the box; a line
// along an edge of the box only touches it.
inline bool segment_meets_box(double x1, double y1, double x2, double y2, Box b) {
  constexpr double kEdge = 1e-6;
  b = {b.left + kEdge, b.top + kEdge, b.right - kEdge, b.bottom - kEdge};
  return plat::clip_segment(b, x1, y1, x2, y2);
}

// Every drawn segment (lines, and the edges of filled polygons and rectangles) that runs
// through the box of a text; `box_of` gives a text's box. One message per crossing.
inline std::vector<std::string>
labels_crossed(const qlv::RecordingCanvas& c,
               const std::function<Box(const qlv::CanvasOp&)>& box_of) {
  struct Seg {
    double x1, y1, x2, y2;
  };
  std::vector<Seg> segs;
  for (const qlv::CanvasOp& op : c.ops) {
    switch (op.kind) {
    case qlv::CanvasOp::Line:
    case qlv::CanvasOp::LineTo:
      segs.push_back({op.x1, op.y1, op.x2, op.y2});
      break;
    case qlv::CanvasOp::Rect:
    case qlv::CanvasOp::FillRect:
      segs.push_back({op.x1, op.y1, op.x2, op.y1});
      segs.push_back({op.x2, op.y1, op.x2, op.y2});
      segs.push_back({op.x2, op.y2, op.x1, op.y2});
      segs.push_back({op.x1, op.y2, op.x1, op.y1});
      break;
    case qlv::CanvasOp::Polygon:
      for (size_t i = 0; i < op.points.size(); ++i) {
        const auto& a = op.points[i];
        const auto& b = op.points[(i + 1) % op.points.size()];
        segs.push_back({a.x, a.y, b.x, b.y});
      }
      break;
    default:
      break;
    }
  }
  std::vector<std::string> out;
  for (const qlv::CanvasOp& t : c.Of(qlv::CanvasOp::Text)) {
    const Box b = box_of(t);
    for (const Seg& s : segs)
      if (segment_meets_box(s.x1, s.y1, s.x2, s.y2, b))
        out.push_back("\"" + t.text + "\" at (" + std::to_string(t.x1) + ", " +
                      std::to_string(t.y1) + ") crossed by the line (" + std::to_string(s.x1) +
                      ", " + std::to_string(s.y1) + ") - (" + std::to_string(s.x2) + ", " +
                      std::to_string(s.y2) + ")");
  }
  return out;
}

} // namespace qlv_test
