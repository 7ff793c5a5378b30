// The Canvas port on a QPainter: twips (or the units given by SetScale) become pixels here and
// nowhere else. Pens are cosmetic, so widths stay in pixels at any scale.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "platform/canvas.h"

namespace plat {

inline constexpr double kCanvasTwipsPerPixel = 15;

class QtCanvas : public qlv::Canvas {
public:
  // `size` is the drawing surface in pixels; `background` the colour Clear paints.
  QtCanvas(QPainter& painter, QSize size, QColor background = Qt::black);

  void Clear() override;
  void SetScale(double left, double top, double right, double bottom) override;
  void SetPenColor(qlv::Rgb c) override;
  void SetPenStyle(qlv::PenStyle s) override;
  void SetPenWidth(int pixels) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void LineTo(double x, double y) override;
  void Rect(double x1, double y1, double x2, double y2) override;
  void FillRect(double x1, double y1, double x2, double y2) override;
  void Circle(double x, double y, double radius) override;
  void Point(double x, double y, qlv::Rgb c) override;
  void MoveTo(double x, double y) override;
  void SetCurrentX(double x) override { cur_x_ = x; }
  void Print(const std::string& text) override;
  void SetTextSize(double height) override;
  void SetTextAngle(double degrees) override { angle_ = degrees; }
  void FillPolygon(const std::vector<qlv::CanvasPoint>& points) override;
  double TextWidth(const std::string& text) override;
  double TextHeight() override;

private:
  QPointF Map(double x, double y) const;
  QFontMetricsF Metrics() const;
  void ApplyPen();

  QPainter& p_;
  QSize size_;
  QColor background_;
  QColor color_{Qt::white};
  Qt::PenStyle style_ = Qt::SolidLine;
  int width_ = 1;
  // pixel = (unit - origin) * factor
  double ox_ = 0, oy_ = 0, fx_ = 1 / kCanvasTwipsPerPixel, fy_ = 1 / kCanvasTwipsPerPixel;
  double left_ = 0, cur_x_ = 0, cur_y_ = 0;
  double angle_ = 0;
};

} // namespace plat
