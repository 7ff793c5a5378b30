// The layout rule of the main window, against the sizes worked out by hand.
#include <gtest/gtest.h>

#include "main/shell/layout.h"

namespace {
using qlv::MainLayout;
using qlv::TwipRect;

TEST(LayoutRule, DefaultWindowSize) {
  // 808 × 615 pixels at 15 twips each.
  const int W = 808 * 15, H = 615 * 15;
  ASSERT_EQ(W, 12120);
  ASSERT_EQ(H, 9225);
  MainLayout lay;
  int pic_w = 0, pic_h = 0;
  ASSERT_TRUE(qlv::ApplyLayoutRule(W, H, lay, pic_w, pic_h));
  // Canvas: 12120 − 4665 − 480 − 120 = 6855; 9225 − 2310 − 480 = 6435.
  EXPECT_EQ(lay.pic_gm, (TwipRect{300, 1260, 6855, 6435}));
  EXPECT_EQ(pic_w, 6795);
  EXPECT_EQ(pic_h, 6375);
  // Each scroll bar 480 longer than its canvas side, 240 before it: 300 − 240 = 60.
  EXPECT_EQ(lay.vsb_gm, (TwipRect{300, 1020, 6855, 6915}));
  EXPECT_EQ(lay.hsb_gm, (TwipRect{60, 1260, 7335, 6435}));
  EXPECT_EQ(lay.vsb_gm.Top + 240, lay.pic_gm.Top);
  EXPECT_EQ(lay.hsb_gm.Left + 240, lay.pic_gm.Left);
  // Narrow pages: 12120 − 4335 − 195 − 120 = 7470, 9225 − 2370 = 6855 high, width kept.
  for (int k = 4; k < 8; ++k)
    EXPECT_EQ(lay.tab_gm[k], (TwipRect{7470, 1060, 4335, 6855})) << k;
  // Full-width pages: 12120 − 345 = 11775, 9225 − 2310 = 6915.
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(lay.tab_gm[k], (TwipRect{60, 1020, 11775, 6915})) << k;
  // The horizontal bar ends 75 twips left of the narrow pages.
  EXPECT_EQ(lay.tab_gm[4].Left - (lay.hsb_gm.Left + lay.hsb_gm.Width), 75);
}

TEST(LayoutRule, SmallWindowsKeepThePreviousLayout) {
  struct Case {
    const char* name;
    int W, H;
    bool applies;
  };
  const Case cases[] = {
      {"5200 wide", 5200, 9225, false},         {"2800 high", 12120, 2800, false},
      {"both small", 100, 100, false},          {"5201 wide applies", 5201, 9225, true},
      {"2801 high applies", 12120, 2801, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainLayout lay;
    int pic_w = 0, pic_h = 0;
    ASSERT_TRUE(qlv::ApplyLayoutRule(12120, 9225, lay, pic_w, pic_h));
    const MainLayout before = lay;
    EXPECT_EQ(qlv::ApplyLayoutRule(c.W, c.H, lay, pic_w, pic_h), c.applies);
    if (!c.applies) {
      EXPECT_EQ(lay, before);
      EXPECT_EQ(pic_w, 6795);
      EXPECT_EQ(pic_h, 6375);
    }
  }
}

TEST(LayoutRule, SmallestWindowKeepsACanvasToDrawOn) {
  // 360 × 200 pixels: canvas 5400 − 5265 = 135 wide, drawing width 75 > 0.
  MainLayout lay;
  int pic_w = 0, pic_h = 0;
  ASSERT_TRUE(qlv::ApplyLayoutRule(qlv::kMainWindowMinWidthPx * 15,
                                   qlv::kMainWindowMinHeightPx * 15, lay, pic_w, pic_h));
  EXPECT_EQ(lay.pic_gm.Width, 135);
  EXPECT_EQ(pic_w, 75);
  EXPECT_EQ(pic_h, 3000 - 2790 - 60);
  EXPECT_GT(pic_h, 0);
}

} // namespace
