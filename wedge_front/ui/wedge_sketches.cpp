/*
 * Renders the explanatory sketch of a delta mode into a new pixmap, which the form shows beside
 * its inputs.
 */
#include "wedge_front/ui/wedge_sketches.h"

#include <QPainter>

#include "platform/qt/qt_canvas.h"
#include "wedge_front/wedge_sketch.h"

namespace twq {

QPixmap WedgeSketch(int delta_mode) {
  QPixmap pm(kSketchWidth, kSketchHeight);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  plat::QtCanvas canvas(p, pm.size(), Qt::white);
  DrawWedgeSketch(canvas, delta_mode);
  return pm;
}

} // namespace twq
