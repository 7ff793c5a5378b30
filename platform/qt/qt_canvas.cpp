/*
 * Turns drawing calls in the caller's units into QPainter calls in pixels. Map takes positions
 * through the origin and factors set by SetScale; Circle and the text measures use the factors
 * without their sign, so an axis may run backwards. The pen setters store a value and have
 * ApplyPen rebuild the pen. LineTo and Print start at a cursor, kept in the caller's units, that
 * earlier calls leave behind, so the order of calls matters.
 */
#include "platform/qt/qt_canvas.h"

#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_ports.h"

namespace plat {

namespace {

QColor ToQColor(qlv::Rgb c) {
  return QColor(c.r, c.g, c.b);
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter, QSize size, QColor background)
    : p_(painter), size_(size), background_(background) {
  ApplyPen();
}

QPointF QtCanvas::Map(double x, double y) const {
  return {(x - ox_) * fx_, (y - oy_) * fy_};
}

// Built from all three stored fields, so a change of one keeps the others. Rect and Circle draw
// outlines only because no brush is set here.
void QtCanvas::ApplyPen() {
  QPen pen(color_);
  pen.setCosmetic(true);
  pen.setWidth(width_);
  pen.setStyle(style_);
  p_.setPen(pen);
  p_.setBrush(Qt::NoBrush);
}

void QtCanvas::Clear() {
  p_.fillRect(QRect(QPoint(0, 0), size_), background_);
  cur_x_ = left_;
  cur_y_ = oy_;
}

void QtCanvas::SetScale(double left, double top, double right, double bottom) {
  if (right == left || bottom == top)
    return; // an empty box keeps the units it had
  ox_ = left;
  oy_ = top;
  // A range that runs backwards gives a negative factor: top 100 and bottom 0 on 200 pixels make
  // fy_ -2, so y = 0 maps to pixel 200.
  fx_ = size_.width() / (right - left);
  fy_ = size_.height() / (bottom - top);
  left_ = left;
  cur_x_ = left;
  cur_y_ = top;
}

void QtCanvas::SetPenColor(qlv::Rgb c) {
  color_ = ToQColor(c);
  ApplyPen();
}

void QtCanvas::SetPenStyle(qlv::PenStyle s) {
  style_ = s == qlv::PenStyle::Dot    ? Qt::DotLine
           : s == qlv::PenStyle::Dash ? Qt::DashLine
                                      : Qt::SolidLine;
  ApplyPen();
}

void QtCanvas::SetPenWidth(int pixels) {
  width_ = pixels < 1 ? 1 : pixels;
  ApplyPen();
}

void QtCanvas::Line(double x1, double y1, double x2, double y2) {
  p_.drawLine(Map(x1, y1), Map(x2, y2));
  cur_x_ = x2;
  cur_y_ = y2;
}

void QtCanvas::LineTo(double x, double y) {
  Line(cur_x_, cur_y_, x, y);
}

void QtCanvas::Rect(double x1, double y1, double x2, double y2) {
  p_.drawRect(QRectF(Map(x1, y1), Map(x2, y2)).normalized());
  cur_x_ = x2;
  cur_y_ = y2;
}

void QtCanvas::FillRect(double x1, double y1, double x2, double y2) {
  const QRectF r = QRectF(Map(x1, y1), Map(x2, y2)).normalized();
  p_.fillRect(r, color_);
  p_.drawRect(r);
  cur_x_ = x2;
  cur_y_ = y2;
}

void QtCanvas::Circle(double x, double y, double radius) {
  p_.drawEllipse(Map(x, y), radius * std::fabs(fx_), radius * std::fabs(fy_));
  cur_x_ = x;
  cur_y_ = y;
}

void QtCanvas::Point(double x, double y, qlv::Rgb c) {
  const QPointF at = Map(x, y);
  // A thin point is the pixel from the mapped position on; a wider one is a square centred there.
  if (width_ <= 1)
    p_.fillRect(QRectF(at.x(), at.y(), 1, 1), ToQColor(c));
  else
    p_.fillRect(QRectF(at.x() - width_ / 2.0, at.y() - width_ / 2.0, width_, width_), ToQColor(c));
  cur_x_ = x;
  cur_y_ = y;
}

void QtCanvas::MoveTo(double x, double y) {
  cur_x_ = x;
  cur_y_ = y;
}

QFontMetricsF QtCanvas::Metrics() const {
  // Measured for the surface drawn on: a printer or PDF writer lays glyphs out otherwise than
  // the screen does.
  return QFontMetricsF(p_.font(), p_.device());
}

void QtCanvas::Print(const std::string& text) {
  const QString s = to_qstring(text);
  const QFontMetricsF fm = Metrics();
  const QPointF at = Map(cur_x_, cur_y_);
  if (angle_ == 0) {
    // drawText takes the baseline, so adding the ascent puts the top of the text at the cursor.
    p_.drawText(QPointF(at.x(), at.y() + fm.ascent()), s);
  } else {
    p_.save();
    p_.translate(at);
    p_.rotate(-angle_); // counter-clockwise on a surface whose y runs downwards
    p_.drawText(QPointF(0, fm.ascent()), s);
    p_.restore();
  }
  cur_x_ = left_;
  // The sign of fy_ is kept, so the next line lies lower on the surface even where y grows
  // upwards.
  cur_y_ += fm.height() / fy_;
}

void QtCanvas::SetTextSize(double height) {
  if (height <= 0)
    return;
  QFont f = p_.font();
  // The size as it falls, not rounded to whole pixels, so that text keeps its height at every
  // scale.
  const double dpi = p_.device() ? p_.device()->logicalDpiY() : 96.0;
  // Units to pixels to points: 240 twips at the default scale are 16 pixels, or 12 points at 96
  // dpi. Qt needs a point size above 0.
  f.setPointSizeF(std::max(0.01, height * std::fabs(fy_) * 72.0 / dpi));
  p_.setFont(f);
}

double QtCanvas::TextWidth(const std::string& text) {
  return Metrics().horizontalAdvance(to_qstring(text)) / std::fabs(fx_);
}

double QtCanvas::TextHeight() {
  return Metrics().height() / std::fabs(fy_);
}

void QtCanvas::FillPolygon(const std::vector<qlv::CanvasPoint>& points) {
  QPolygonF poly;
  for (const auto& pt : points)
    poly << Map(pt.x, pt.y);
  p_.setBrush(color_);
  p_.drawPolygon(poly);
  // Otherwise later Rect and Circle calls would come out filled.
  p_.setBrush(Qt::NoBrush);
}

} // namespace plat
