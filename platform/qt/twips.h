// Positions and sizes of the forms are given in twips.
#pragma once

#include <QWidget>

#include "platform/grid_cells.h"

namespace plat {

inline int twips_to_px(int twips) {
  return twips / kTwipsPerPixel;
}

// Places a control by twips, as its form was drawn.
inline void place_twips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

} // namespace plat
