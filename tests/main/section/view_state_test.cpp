// View of the cross-section: fit, zoom, scroll, read-out, against hand calculations on the
// 6795 x 6375 twip canvas of a freshly loaded main window.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "main/section/view_state.h"
#include "section_fixture.h"

namespace {

using qlv::EditorState;
using qlv::Project;

EditorState NewView() {
  EditorState es;
  es.PicW = qlv::kPicWInit;
  es.PicH = qlv::kPicHInit;
  return es;
}

// A rectangle block (kind 1) over x0..x1 x y0..y1 in slot 0.
void AddRect(Project& prj, int slot, double x0, double y0, double x1, double y1) {
  qlv::BlkRec& b = prj.BlkDat[slot];
  b.Kind = qlv::kKindRect;
  b.NinX = x0;
  b.NinY = y0;
  const double xs[4] = {x0, x0, x1, x1}, ys[4] = {y0, y1, y1, y0};
  for (int k = 0; k < 4; ++k) {
    b.NinVtxX[10 + k] = xs[k];
    b.NinVtxY[10 + k] = ys[k];
  }
  ++prj.BlkCnt;
}

// Box 0..10 x 0..10 with margins (extent 10 takes 10 %): x -1.1..11, dx 12.1 (y the same).
// s0 = min(6795, 6375) / 12.1 = 526.8595; a = 1800 / s0 = 3.41647, b = 200 / s0 = 0.379608.
// scale = min(6795 / 15.51647, 6375 / 12.47961) = 437.92175;
// x0 = cx - 3397.5 / scale with cx = -1.1 + 15.51647 / 2 - 3.41647 = 3.2418 -> -4.51647, x1 = 11.
// y1 = cy + 3187.5 / scale with cy = -1.1 + 12.47961 / 2 + 0.379608 = 5.51941 -> 12.79811.
TEST(FitView, EmptySectionAndTenMetreExtentShareTheDefaultBox) {
  for (bool with_block : {false, true}) {
    SCOPED_TRACE(with_block ? "block 0..10" : "empty");
    auto prj = qlv_test::NewProject();
    if (with_block)
      AddRect(*prj, 0, 0, 0, 10, 10);
    EditorState es = NewView();
    qlv::FitView(es, *prj);
    EXPECT_NEAR(es.ViewScale, 437.9218, 1e-4);
    EXPECT_NEAR(es.ViewX0, -4.5165, 1e-4);
    EXPECT_NEAR(es.ViewX1, 11.0, 1e-9);
    EXPECT_NEAR(es.ViewY0, -1.7593, 1e-4);
    EXPECT_NEAR(es.ViewY1, 12.7981, 1e-4);
    if (!with_block) {
      EXPECT_EQ(es.DataXmin, 9999.9);
      EXPECT_EQ(es.DataYmin, 9999.9);
      EXPECT_EQ(es.DataXmax, -9999.9);
      EXPECT_EQ(es.DataYmax, -9999.9);
    }
  }
}

struct FitCase {
  const char* name;
  double x0, y0, x1, y1; // data box
  double scale;
  int cx_lt, cy_lt, cx_rb, cy_rb; // canvas of (x0, y1) and (x1, y0)
};

// 0..20 x -10..5: box -2.2..22 x -11.65..6.5, s0 = 280.785, a = 6.41060, b = 0.712288,
//   scale = min(6795 / 30.6106, 6375 / 18.8623) = 221.98196; view x0 -8.61060, y1 12.85271;
//   (0, 5) -> (8.6106 * 221.982, 7.85271 * 221.982) = (1911.4, 1743.2).
// 0..9.99: margins of 1 m, box -1..10.99 (dx 11.99), s0 = 531.693, a = 3.38541,
//   scale = 6795 / 15.37541 = 441.93938; x0 = -4.38541, y1 = 12.77176.
TEST(FitView, ScaleAndCanvasCornersOfDataBoxes) {
  const FitCase cases[] = {
      {"20 by 15 m", 0, -10, 20, 5, 221.9820, 1911, 1743, 6351, 5072},
      {"9.99 m takes one metre each side", 0, 0, 9.99, 9.99, 441.9394, 1938, 1229, 6353, 5644},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto prj = qlv_test::NewProject();
    AddRect(*prj, 3, c.x0, c.y0, c.x1, c.y1);
    EditorState es = NewView();
    qlv::FitView(es, *prj);
    EXPECT_NEAR(es.ViewScale, c.scale, 1e-4);
    EXPECT_EQ(qlv::CanvasX(es, c.x0), c.cx_lt);
    EXPECT_EQ(qlv::CanvasY(es, c.y1), c.cy_lt);
    EXPECT_EQ(qlv::CanvasX(es, c.x1), c.cx_rb);
    EXPECT_EQ(qlv::CanvasY(es, c.y0), c.cy_rb);
    EXPECT_EQ(es.DataXmin, c.x0);
    EXPECT_EQ(es.DataYmax, c.y1);
  }
}

// Embankment points widen the extent but not the top of the blocks.
TEST(FitView, EmbankmentCountsForTheExtentNotForTheBlockTop) {
  auto prj = qlv_test::NewProject();
  AddRect(*prj, 0, 0, 0, 4, 2);
  prj->MoritsuchiCnt = 2;
  prj->MoritsuchiX[0] = 4, prj->MoritsuchiY[0] = 2;
  prj->MoritsuchiX[1] = 30, prj->MoritsuchiY[1] = 6;
  const qlv::SectionExtent e = qlv::SectionDataExtent(*prj);
  EXPECT_EQ(e.Xmax, 30);
  EXPECT_EQ(e.Ymax, 6);
  EXPECT_EQ(e.BlkTopY, 2);
  // A count beyond the arrays reads no further than their end.
  prj->MoritsuchiCnt = 1000;
  EXPECT_EQ(qlv::SectionDataExtent(*prj).Xmax, 30);
}

TEST(Transform, OutOfRangeCanvasValuesClampToThirtyTwoBits) {
  EXPECT_EQ(qlv::FixToInt(1e300), INT_MAX);
  EXPECT_EQ(qlv::FixToInt(-1e300), INT_MIN);
  EXPECT_EQ(qlv::FixToInt(-2.9), -2);
  EXPECT_EQ(qlv::FloorToInt(-0.001), -1);
}

// 2000 * 1.35^5 = 8968.1; the sixth click gives 12107 and is cut to 10000.
TEST(Zoom, ClicksScaleAboutTheClickedPointWithinTheLimits) {
  auto prj = qlv_test::NewProject();
  AddRect(*prj, 0, 0, 0, 10, 10);
  EditorState es = NewView();
  es.ViewScale = 2000;
  es.ViewX0 = 1;
  es.ViewY1 = 5;
  es.bs_mode = 1;
  const double expect[] = {2700, 3645, 4920.75, 6643.0125, 8968.066875, 10000, 10000};
  for (double s : expect) {
    ASSERT_TRUE(qlv::ZoomClick(es, *prj, 600, 400));
    EXPECT_NEAR(es.ViewScale, s, 1e-6);
    if (s == 2700) {
      // The clicked point (1 + 600 / 2000, 5 - 400 / 2000) = (1.3, 4.8) becomes the centre.
      EXPECT_NEAR(es.ViewX0 + es.PicW / 2.0 / es.ViewScale, 1.3, 1e-9);
      EXPECT_NEAR(es.ViewY1 - es.PicH / 2.0 / es.ViewScale, 4.8, 1e-9);
    }
  }

  es.bs_mode = 2;
  es.ViewScale = 0.000012;
  ASSERT_TRUE(qlv::ZoomClick(es, *prj, 0, 0));
  EXPECT_EQ(es.ViewScale, 0.00001);

  auto empty = qlv_test::NewProject();
  EditorState before = es;
  EXPECT_FALSE(qlv::ZoomClick(es, *empty, 100, 100));
  EXPECT_EQ(es.ViewScale, before.ViewScale);
  EXPECT_EQ(es.ViewX0, before.ViewX0);
  es.bs_mode = 0;
  EXPECT_FALSE(qlv::ZoomClick(es, *prj, 100, 100));
}

TEST(Scroll, EachChangeMovesTwoHundredTwipsInItsDirection) {
  EditorState es = NewView();
  es.ViewScale = 400; // 200 twips = 0.5 m
  es.ViewX0 = 1;
  es.ViewY1 = 10;
  ASSERT_TRUE(qlv::ScrollHorizontal(es, 90)); // a drag across the whole bar
  EXPECT_DOUBLE_EQ(es.ViewX0, 1.5);
  EXPECT_EQ(es.ScrollX, 90);
  ASSERT_TRUE(qlv::ScrollHorizontal(es, 89));
  EXPECT_DOUBLE_EQ(es.ViewX0, 1.0);
  EXPECT_DOUBLE_EQ(es.ViewY1, 10); // x only
  ASSERT_TRUE(qlv::ScrollVertical(es, 5));
  EXPECT_DOUBLE_EQ(es.ViewY1, 9.5);
  ASSERT_TRUE(qlv::ScrollVertical(es, 0));
  EXPECT_DOUBLE_EQ(es.ViewY1, 10);
  EXPECT_DOUBLE_EQ(es.ViewX0, 1.0);

  EditorState unfitted = NewView();
  EXPECT_FALSE(qlv::ScrollHorizontal(unfitted, 5));
  EXPECT_FALSE(qlv::ScrollVertical(unfitted, 5));
  EXPECT_EQ(unfitted.ViewX0, 0);
  EXPECT_EQ(unfitted.ScrollX, 0);
}

TEST(Readout, PointerCoordinatesRightAlignedAndClamped) {
  auto prj = qlv_test::NewProject();
  EditorState es = NewView();
  es.ViewScale = 100;
  es.ViewX0 = 0;
  es.ViewY1 = 0;
  std::string text = "before";
  EXPECT_FALSE(qlv::CoordinateReadout(*prj, es, 1250, 320, text));
  EXPECT_EQ(text, "before");
  AddRect(*prj, 0, 0, 0, 1, 1);
  struct {
    float x, y;
    const char* want;
  } cases[] = {
      {1250, 320, "X:  12.50 Y:  -3.20"},
      {-123400, -123400, "X:-999.99 Y: 999.99"},
      {0, 0, "X:   0.00 Y:   0.00"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(qlv::CoordinateReadout(*prj, es, c.x, c.y, text));
    EXPECT_EQ(text, c.want);
  }
}

} // namespace
