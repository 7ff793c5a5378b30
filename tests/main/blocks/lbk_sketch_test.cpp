// The dimension sketch of the L-shaped block dialog's second page, for every shape kind and
// counterfort count: it names exactly the dimensions whose boxes the page shows, each letter
// once, inside the picture and clear of the other letters and of every line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "main/blocks/block_pictures.h"
#include "main/blocks/lbk_form.h"
#include "platform/canvas.h"
#include "platform/cp932.h"
#include "tests/support/label_clear.h"

namespace {

// "Lf:扶壁天端長" and " L：全奥行" name the letters Lf and L.
std::string LetterOf(const std::string& caption) {
  std::string s = caption.substr(0, std::min(caption.find(':'), caption.find("：")));
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

TEST(LbkSketch, ShowsTheLetterOfEveryDimensionBoxOfThePage) {
  for (int k = 0; k < 4; ++k) {
    for (const char* n : {"1", "2"}) {
      qlv::LbkForm f;
      f.txt_LB1[3] = n;
      qlv::SetCboLb1(f, k);
      SCOPED_TRACE("shape index " + std::to_string(k) + ", counterforts " + n + ", image " +
                   std::to_string(f.pic_LB2));
      std::map<std::string, int> expected;
      for (int i = 0; i < qlv::kLb2Cnt; ++i)
        if (f.row_visible[static_cast<size_t>(i)])
          ++expected[LetterOf(f.lbl_LB2[static_cast<size_t>(i)])];
      if (k == 0 && std::string(n) == "2") {
        EXPECT_EQ(expected.size(), 13u); // the full set: footing and two counterforts
      }

      qlv::RecordingCanvas c;
      qlv::DrawLbkDimensions(c, f.pic_LB2);
      const auto texts = c.Of(qlv::CanvasOp::Text);
      std::map<std::string, int> shown;
      for (const auto& t : texts)
        ++shown[t.text];
      EXPECT_EQ(shown, expected);

      // A letter is about half a line high per byte wide and a line high.
      const double h = qlv::RecordingCanvas::kLineHeight, w = h / 2;
      for (size_t a = 0; a < texts.size(); ++a) {
        const double wa = w * plat::byte_len_cp932(texts[a].text);
        EXPECT_GE(texts[a].x1, 0) << texts[a].text;
        EXPECT_LE(texts[a].x1 + wa, 4000) << texts[a].text;
        EXPECT_GE(texts[a].y1, 0) << texts[a].text;
        EXPECT_LE(texts[a].y1 + h, 5000) << texts[a].text;
        for (size_t b = a + 1; b < texts.size(); ++b) {
          const double wb = w * plat::byte_len_cp932(texts[b].text);
          const bool apart = texts[a].x1 + wa <= texts[b].x1 || texts[b].x1 + wb <= texts[a].x1 ||
                             texts[a].y1 + h <= texts[b].y1 || texts[b].y1 + h <= texts[a].y1;
          EXPECT_TRUE(apart) << texts[a].text << " over " << texts[b].text;
        }
      }
      // No line runs through a letter, its own leader least of all.
      for (const auto& m : qlv_test::labels_crossed(c, [&](const qlv::CanvasOp& t) {
             return qlv_test::Box{t.x1, t.y1, t.x1 + w * plat::byte_len_cp932(t.text), t.y1 + h};
           }))
        ADD_FAILURE() << m;
    }
  }
}

} // namespace
