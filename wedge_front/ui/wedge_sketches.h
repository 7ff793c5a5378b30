// The two explanatory sketches beside the inputs (250 x 280 pixels): 1 a gravity wall with an
// inclined back, 2 an L-shaped wall with its virtual back face (delta = beta').
#pragma once

#include <QPixmap>

namespace twq {

QPixmap WedgeSketch(int delta_mode);

} // namespace twq
