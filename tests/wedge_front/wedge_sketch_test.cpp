// The explanatory sketches beside the inputs: every letter inside the picture and clear of
// every line, in both delta modes.
#include "wedge_front/wedge_sketch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/cp932.h"
#include "tests/support/label_clear.h"

namespace {

// A letter's ink: from a little under the top of its line to the line's height, about 0.6 of
// the height wide per byte (a Greek letter takes two).
qlv_test::Box letter_box(const qlv::CanvasOp& t) {
  const double h = t.text_size;
  return {t.x1, t.y1 + 0.15 * h, t.x1 + 0.6 * h * plat::byte_len_cp932(t.text), t.y1 + h};
}

TEST(WedgeSketch, LettersStayInsideAndClearOfEveryLine) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE("delta mode " + std::to_string(mode));
    qlv::RecordingCanvas c;
    twq::DrawWedgeSketch(c, mode);
    const auto texts = c.Of(qlv::CanvasOp::Text);
    std::multiset<std::string> shown;
    for (const auto& t : texts)
      shown.insert(t.text);
    const std::multiset<std::string> gravity{"x", "y", "α", "B", "W", "ω", "q", "H", "Hw", "b"};
    const std::multiset<std::string> l_wall{"x", "y",  "B", "W",   "ω",  "q",
                                            "H", "Hw", "b", "b/2", "β'", "Ho"};
    EXPECT_EQ(shown, mode == 0 ? gravity : l_wall);
    for (const auto& t : texts) {
      const qlv_test::Box b = letter_box(t);
      EXPECT_GT(t.text_size, 0) << t.text;
      EXPECT_TRUE(b.left >= 0 && b.right <= twq::kSketchWidth && b.top >= 0 &&
                  b.bottom <= twq::kSketchHeight)
          << t.text;
    }
    for (const auto& m : qlv_test::labels_crossed(c, letter_box))
      ADD_FAILURE() << m;
  }
}

} // namespace
