/*
 * Each repaint builds a new QtCanvas on the widget, clears it and hands it to PaintRoutine, so no
 * scale or pen carries over.
 */
#include "platform/qt/picture_box.h"

#include <QPainter>

#include "platform/qt/qt_canvas.h"

namespace plat {

PictureBox::PictureBox(int width_twips, int height_twips, QWidget* parent) : QWidget(parent) {
  // Rounded to the nearest pixel: 1000 twips / 15 = 66.67 gives 67.
  setFixedSize(static_cast<int>(width_twips / kCanvasTwipsPerPixel + 0.5),
               static_cast<int>(height_twips / kCanvasTwipsPerPixel + 0.5));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QtCanvas c(p, size());
  c.Clear();
  if (PaintRoutine)
    PaintRoutine(c);
}

} // namespace plat
