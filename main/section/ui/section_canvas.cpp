/*
 * Connects the Qt widget to the section drawing and to the canvas editors. Painting is left to
 * PaintCanvas, and mouse positions are turned into twips before they reach the readout or the
 * mouse callback. The widget takes the project as const and leaves edits to that callback.
 */
#include "main/section/ui/section_canvas.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "main/section/canvas_events.h"
#include "main/section/section_draw.h"
#include "main/section/view_state.h"
#include "platform/qt/qt_canvas.h"

namespace qlv {

namespace {

// Mouse positions in twips, as the editors take them.
QPointF Twips(const QMouseEvent* e) {
  return e->position() * plat::kCanvasTwipsPerPixel;
}

} // namespace

QCursor ZoomCursor() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 3));
  p.drawEllipse(QPointF(12, 12), 8, 8);
  p.drawLine(QPointF(18, 18), QPointF(29, 29));
  // The thin white pass over the thick black one leaves a dark rim, so the lens shows on light and
  // dark ground.
  p.setPen(QPen(Qt::white, 1.5));
  p.drawEllipse(QPointF(12, 12), 8, 8);
  p.drawLine(QPointF(18, 18), QPointF(29, 29));
  p.end();
  // The hot spot is the centre of the lens, not the corner of the picture.
  return QCursor(pm, 12, 12);
}

SectionCanvas::SectionCanvas(const Project& prj, EditorState& es, QWidget* parent)
    : QWidget(parent), prj_(prj), es_(es) {
  setObjectName("pic_gm");
  // Qt no longer clears the background, so PaintCanvas has to fill the whole area.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, moves arrive only while a button is held and the coordinate readout would
  // stand still.
  setMouseTracking(true);
}

void SectionCanvas::SetZoomPointer(bool on) {
  if (on)
    setCursor(ZoomCursor());
  else
    unsetCursor();
}

void SectionCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  plat::QtCanvas c(p, size());
  PaintCanvas(c, prj_, es_);
}

void SectionCanvas::mouseMoveEvent(QMouseEvent* e) {
  const QPointF t = Twips(e);
  std::string text;
  if (panel2_ &&
      CoordinateReadout(prj_, es_, static_cast<float>(t.x()), static_cast<float>(t.y()), text))
    panel2_(text);
}

void SectionCanvas::mousePressEvent(QMouseEvent* e) {
  int button = 0;
  switch (e->button()) {
  case Qt::LeftButton:
    button = kLeftButton;
    break;
  case Qt::RightButton:
    button = kRightButton;
    break;
  case Qt::MiddleButton:
    button = kMiddleButton;
    break;
  default:
    return;
  }
  const QPointF t = Twips(e);
  if (mouse_down_)
    mouse_down_(button, static_cast<float>(t.x()), static_cast<float>(t.y()));
}

} // namespace qlv
