#include "wedge_front/ui/wedge_sketches.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace twq {
namespace {

void arrow_head(QPainter& p, QPointF tip, QPointF dir) {
  QPointF n(-dir.y(), dir.x());
  p.drawLine(tip, tip - dir * 6 + n * 3);
  p.drawLine(tip, tip - dir * 6 - n * 3);
}

// A dimension line with heads at both ends and its text beside the middle.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& text, QPointF text_offset) {
  p.drawLine(a, b);
  QPointF d = b - a;
  double len = std::hypot(d.x(), d.y());
  if (len > 0) {
    d /= len;
    arrow_head(p, b, d);
    arrow_head(p, a, -d);
  }
  p.drawText((a + b) / 2 + text_offset, text);
}

void surcharge(QPainter& p, double x1, double x2, double y, const QString& label) {
  p.setPen(QPen(QColor(0, 128, 0), 1));
  p.drawLine(QPointF(x1, y - 14), QPointF(x2, y - 14));
  for (double x = x1; x <= x2 + 0.1; x += 12) {
    p.drawLine(QPointF(x, y - 14), QPointF(x, y - 1));
    arrow_head(p, QPointF(x, y - 1), QPointF(0, 1));
  }
  p.drawText(QPointF((x1 + x2) / 2 - 4, y - 18), label);
  p.setPen(Qt::black);
}

void water(QPainter& p, double x1, double x2, double y) {
  p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
  p.drawLine(QPointF(x1, y), QPointF(x2, y));
  p.setPen(Qt::blue);
  QPolygonF mark;
  mark << QPointF(x2 - 20, y - 8) << QPointF(x2 - 10, y - 8) << QPointF(x2 - 15, y);
  p.drawPolygon(mark);
  p.setPen(Qt::black);
}

} // namespace

QPixmap WedgeSketch(int delta_mode) {
  QPixmap pm(250, 280);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = p.font();
  f.setPointSize(8);
  p.setFont(f);
  p.setPen(Qt::black);

  const double base_y = 230, top_y = 90, ground_y = 70;
  // Axes at the top of the back face.
  const double ox = delta_mode == 0 ? 95 : 110;
  p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
  p.drawLine(QPointF(ox, top_y), QPointF(240, top_y));
  p.drawLine(QPointF(ox, top_y), QPointF(ox, 20));
  p.setPen(Qt::gray);
  p.drawText(QPointF(236, top_y - 3), "x");
  p.drawText(QPointF(ox + 3, 26), "y");
  p.setPen(Qt::black);

  QPointF heel;
  if (delta_mode == 0) {
    // Gravity wall whose back face leans back by alpha.
    heel = QPointF(ox + 20, base_y);
    QPolygonF wall;
    wall << QPointF(40, base_y) << heel << QPointF(ox, top_y) << QPointF(55, top_y);
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(wall);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(ox, top_y), QPointF(ox, top_y + 50));
    p.drawText(QPointF(ox + 2, top_y + 48), "α");
    dimension(p, QPointF(40, base_y + 14), QPointF(heel.x(), base_y + 14), "B", QPointF(-3, 12));
  } else {
    // L-shaped wall: stem, base slab and the virtual back face rising from the heel.
    heel = QPointF(ox + 45, base_y);
    QPolygonF wall;
    wall << QPointF(50, base_y) << heel << QPointF(heel.x(), base_y - 16)
         << QPointF(70, base_y - 16) << QPointF(70, top_y) << QPointF(55, top_y)
         << QPointF(55, base_y - 16) << QPointF(50, base_y - 16);
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(wall);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(heel, QPointF(heel.x(), ground_y - 10));
    p.setPen(Qt::black);
    dimension(p, QPointF(50, base_y + 14), QPointF(heel.x(), base_y + 14), "B", QPointF(-3, 12));
  }
  // Ground surface: a rise from the wall top, then level.
  const QPointF top(delta_mode == 0 ? ox : 70, top_y);
  const QPointF brk(150, ground_y);
  p.drawLine(top, brk);
  p.drawLine(brk, QPointF(245, ground_y));
  // Slip line at omega from the heel and the wedge W.
  const QPointF slip_top(215, ground_y);
  p.setPen(QPen(Qt::red, 1.5));
  p.drawLine(heel, slip_top);
  p.setPen(Qt::black);
  p.drawText(QPointF(150, 150), "W");
  p.drawText(heel + QPointF(22, -6), "ω");
  p.drawArc(QRectF(heel.x() - 18, heel.y() - 18, 36, 36), 0, 62 * 16);
  surcharge(p, brk.x(), slip_top.x(), ground_y, "q");
  water(p, heel.x(), 245, 175);
  // H from the heel to the wall top, Hw from the heel to the water level.
  dimension(p, QPointF(20, top_y), QPointF(20, base_y), "H", QPointF(4, 0));
  dimension(p, QPointF(235, 175), QPointF(235, base_y), "Hw", QPointF(-22, 0));
  if (delta_mode == 0) {
    dimension(p, QPointF(top.x(), 42), QPointF(slip_top.x(), 42), "b", QPointF(0, -3));
  } else {
    const double mid = (brk.x() + slip_top.x()) / 2;
    dimension(p, QPointF(brk.x(), 28), QPointF(slip_top.x(), 28), "b", QPointF(0, -3));
    dimension(p, QPointF(brk.x(), 46), QPointF(mid, 46), "b/2", QPointF(-6, -3));
    // beta': from the top of the virtual back face to the slip-top height above the middle.
    const QPointF vtop(heel.x(),
                       ground_y + (top_y - ground_y) * (brk.x() - heel.x()) / (brk.x() - top.x()));
    p.setPen(QPen(Qt::darkMagenta, 1, Qt::DashDotLine));
    p.drawLine(vtop, QPointF(mid, ground_y));
    p.setPen(Qt::black);
    p.drawText(vtop + QPointF(16, 14), "β'");
    dimension(p, QPointF(heel.x() - 8, top_y), QPointF(heel.x() - 8, vtop.y()), "Ho",
              QPointF(-26, 4));
  }
  return pm;
}

} // namespace twq
