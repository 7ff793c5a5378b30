/*
 * Records drawing calls as a list of CanvasOp instead of painting them. Each entry keeps the
 * colour, style and width in force at the call, so later changes do not alter it. The canvas also
 * follows the current point, from which LineTo and Print start.
 */
#include "platform/canvas.h"

#include <utility>

#include "platform/cp932.h"

namespace qlv {

void RecordingCanvas::Add(CanvasOp::Kind kind, double x1, double y1, double x2, double y2, Rgb c,
                          std::string text) {
  const bool text_op = kind == CanvasOp::Text;
  // Text size and angle are stored for text only; other kinds get 0, whatever is set.
  ops.push_back({kind,
                 x1,
                 y1,
                 x2,
                 y2,
                 c,
                 style_,
                 width_,
                 std::move(text),
                 text_op ? text_size_ : 0.0,
                 text_op ? text_angle_ : 0.0,
                 {}});
}

void RecordingCanvas::FillPolygon(const std::vector<CanvasPoint>& points) {
  Add(CanvasOp::Polygon, 0, 0, 0, 0, color_);
  // Add leaves the point list empty, so it is filled in on the entry just appended.
  ops.back().points = points;
}

void RecordingCanvas::Clear() {
  Add(CanvasOp::Clear, 0, 0, 0, 0, color_);
  cur_x_ = left_;
  cur_y_ = 0;
}

void RecordingCanvas::SetScale(double left, double top, double right, double bottom) {
  Add(CanvasOp::Scale, left, top, right, bottom, color_);
  left_ = left;
  cur_x_ = left;
  cur_y_ = top;
}

void RecordingCanvas::Line(double x1, double y1, double x2, double y2) {
  Add(CanvasOp::Line, x1, y1, x2, y2, color_);
  cur_x_ = x2;
  cur_y_ = y2;
}

void RecordingCanvas::LineTo(double x, double y) {
  // Recorded before the current point moves, because the entry needs the old point as its start.
  Add(CanvasOp::LineTo, cur_x_, cur_y_, x, y, color_);
  cur_x_ = x;
  cur_y_ = y;
}

void RecordingCanvas::Rect(double x1, double y1, double x2, double y2) {
  Add(CanvasOp::Rect, x1, y1, x2, y2, color_);
  cur_x_ = x2;
  cur_y_ = y2;
}

void RecordingCanvas::FillRect(double x1, double y1, double x2, double y2) {
  Add(CanvasOp::FillRect, x1, y1, x2, y2, color_);
  cur_x_ = x2;
  cur_y_ = y2;
}

void RecordingCanvas::Circle(double x, double y, double radius) {
  // The radius takes the x2 place and y2 stays 0.
  Add(CanvasOp::Circle, x, y, radius, 0, color_);
  cur_x_ = x;
  cur_y_ = y;
}

void RecordingCanvas::Point(double x, double y, Rgb c) {
  Add(CanvasOp::Point, x, y, 0, 0, c);
  cur_x_ = x;
  cur_y_ = y;
}

void RecordingCanvas::MoveTo(double x, double y) {
  cur_x_ = x;
  cur_y_ = y;
}

void RecordingCanvas::Print(const std::string& text) {
  Add(CanvasOp::Text, cur_x_, cur_y_, 0, 0, color_, text);
  // Like a printed line: back to the left edge and down by kLineHeight, whatever the text size.
  cur_x_ = left_;
  cur_y_ += kLineHeight;
}

double RecordingCanvas::TextWidth(const std::string& text) {
  // A text size set gives the nominal fixed-pitch font: a column half as wide as it is high.
  return static_cast<double>(plat::sj(text).size()) *
         (text_size_ > 0 ? text_size_ / 2 : kCharWidth);
}

std::vector<CanvasOp> RecordingCanvas::Of(CanvasOp::Kind kind) const {
  std::vector<CanvasOp> out;
  for (const CanvasOp& op : ops)
    if (op.kind == kind)
      out.push_back(op);
  return out;
}

} // namespace qlv
