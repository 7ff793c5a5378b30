#include "main/caisson/ksn_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/canvas.h"

namespace qlv {
namespace {

double TextY(const RecordingCanvas& c, const std::string& text) {
  for (const CanvasOp& op : c.ops)
    if (op.kind == CanvasOp::Text && op.text == text)
      return op.y1;
  ADD_FAILURE() << "no text " << text;
  return 0;
}

// Row 1 of the layer table is the top layer (the engine stacks the rows from the block top down),
// so the picture numbers its layers from the top as well.
TEST(KsnFillSectionPicture, NumbersTheLayersFromTheTop) {
  for (bool caisson : {true, false}) {
    SCOPED_TRACE(caisson ? "caisson" : "cellular");
    RecordingCanvas c;
    DrawKsnFillSection(c, caisson);
    const double lid = TextY(c, "蓋コン"), sand = TextY(c, "中詰砂");
    const double first = TextY(c, "層厚1"), second = TextY(c, "層厚2");
    EXPECT_LT(first, second); // y runs downwards
    EXPECT_LT(lid, sand);
    // Each label stands beside its own layer: the first beside the lid, the second beside the sand.
    EXPECT_LT(std::abs(first - lid), std::abs(first - sand));
    EXPECT_LT(std::abs(second - sand), std::abs(second - lid));
  }
}

} // namespace
} // namespace qlv
