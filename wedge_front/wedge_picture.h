// The result picture pic_ans in metres (x right, y up): the ground profile of the last
// calculation with its surcharges, the water level and the critical slip line, and the cursor
// texts beside it.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "wedge_front/wedge_data.h"
#include "wedge_front/wedge_result.h"

namespace twq {

inline constexpr qlv::Rgb kWhite{255, 255, 255};
inline constexpr qlv::Rgb kLightGreen{0, 255, 0};
inline constexpr qlv::Rgb kLightCyan{0, 255, 255};
inline constexpr qlv::Rgb kYellow{255, 255, 0};

struct PictureFrame {
  double left, top, right, bottom;
};

// The picture's corners in metres: 2 m above the higher of wall top and slip top, 1 m below
// the heel.
PictureFrame WedgePictureFrame(const GroundProfile& p, const WedgeResult& r, double h);

// Draws the picture; h and hw are the values of the H and Hw boxes.
void PaintWedgePicture(qlv::Canvas& c, const GroundProfile& p, const WedgeResult& r, double h,
                       double hw);

// "X:" or "Y:" and the value "####0.00" right-aligned to 7 characters.
std::string CursorText(const char* prefix, double value);

} // namespace twq
