/*
 * Checks how a block's stored position and dimensions are turned into its outline vertices. Small
 * builders make a rectangle, an upright block or a block that refers to a catalogue shape; a test
 * puts one in a slot, calls CalcBlkOutline and compares the vertex arrays of that kind. Blocks of
 * the last sort also need the shape table, so SetShape has to run before the calculation. Marker
 * values planted in the arrays show which elements the calculation leaves alone.
 */
#include "main/project/block_outline.h"

#include <gtest/gtest.h>

#include "tests/main/section/section_fixture.h"

namespace {

using qlv::BlkRec;
using qlv_test::ExpectPoints;

// Width and height travel in element 0 of the vertex arrays, the same arrays that receive the
// corners from element 10 on. The calculation must therefore keep element 0, or a second run would
// start from wrong dimensions.
BlkRec Rect(double x, double y, double b, double h) {
  BlkRec blk;
  blk.Kind = qlv::kKindRect;
  blk.NinX = x;
  blk.NinY = y;
  blk.NinVtxX[0] = b;
  blk.NinVtxY[0] = h;
  return blk;
}

BlkRec Sho(double x, double y, double b, double h, double slope) {
  BlkRec blk;
  blk.Kind = qlv::kKindSho;
  blk.ShoX = x;
  blk.ShoY = y;
  blk.ShoB = b;
  blk.ShoH = h;
  blk.ShoSlope = slope;
  return blk;
}

// A project whose shape 0 has the outline points 1..n given (inner points may follow the four
// outline corners).
void SetShape(qlv::Project& prj, const std::vector<qlv_test::P>& pts, double b) {
  // Points go to elements 1 to n, leaving element 0 unused. Elements beyond n keep what an earlier
  // call stored, so only OlCnt tells how many are valid.
  qlv::ShbRec& s = prj.ShbDat[0];
  s.B = b;
  s.OlCnt = static_cast<int>(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) {
    s.OlX[i + 1] = pts[i].x;
    s.OlY[i + 1] = pts[i].y;
  }
  prj.ShbCnt = 1;
}

BlkRec Shb(double x, double y, double b, int mirror) {
  BlkRec blk;
  blk.Kind = qlv::kKindShb;
  blk.ShbX = x;
  blk.ShbY = y;
  blk.ShbB = b;
  blk.ShbIdx = 0;
  blk.ShbMirror = mirror;
  return blk;
}

TEST(CalcBlkOutline, RectangleCornersGoToElements10To13) {
  auto prj = qlv_test::NewProject();
  prj->BlkDat[3] = Rect(2, -5, 3, 4);
  prj->BlkDat[3].NinVtxX[14] = 77; // beyond the corners: untouched
  ASSERT_TRUE(qlv::CalcBlkOutline(*prj, 3));
  const BlkRec& blk = prj->BlkDat[3];
  // Corners run from the origin up, across and down again: x = 2 and 2 + 3 = 5, y = -5 and -5 + 4
  // = -1.
  ExpectPoints(blk.NinVtxX, blk.NinVtxY, 10, {{2, -5}, {2, -1}, {5, -1}, {5, -5}});
  EXPECT_EQ(blk.NinVtxX[0], 3);
  EXPECT_EQ(blk.NinVtxY[0], 4);
  EXPECT_EQ(blk.NinVtxX[14], 77);
  for (int k = 1; k < 10; ++k)
    EXPECT_EQ(blk.NinVtxX[k], 0) << k;
}

TEST(CalcBlkOutline, UprightBlockLeansByItsSlope) {
  auto prj = qlv_test::NewProject();
  prj->BlkDat[0] = Sho(0, 0, 2, 3, 0.1);
  prj->BlkDat[0].ShoVtxX[4] = 55;
  ASSERT_TRUE(qlv::CalcBlkOutline(*prj, 0));
  // The slope is a horizontal shift per unit of height, so the top edge moves by 0.1 * 3 = 0.3
  // while the bottom edge stays at 0 and 2.
  ExpectPoints(prj->BlkDat[0].ShoVtxX, prj->BlkDat[0].ShoVtxY, 0,
               {{0, 0}, {0.3, 3}, {2.3, 3}, {2, 0}});
  EXPECT_EQ(prj->BlkDat[0].ShoVtxX[4], 55);

  prj->BlkDat[0].ShoSlope = 0;
  qlv::CalcBlkOutline(*prj, 0);
  ExpectPoints(prj->BlkDat[0].ShoVtxX, prj->BlkDat[0].ShoVtxY, 0, {{0, 0}, {0, 3}, {2, 3}, {2, 0}});
}

TEST(CalcBlkOutline, CatalogueShapeFacingRightIsMirroredAndReversed) {
  auto prj = qlv_test::NewProject();
  // Not symmetric, with an inner fifth point that the outline never takes.
  SetShape(*prj, {{0, 0}, {0.5, 1.5}, {1.5, 1.5}, {2, 0}, {1, 0.7}}, 2);
  prj->BlkDat[1] = Shb(10, -3, 2, 0);
  ASSERT_TRUE(qlv::CalcBlkOutline(*prj, 1));
  ExpectPoints(prj->BlkDat[1].ShbVtxX, prj->BlkDat[1].ShbVtxY, 0,
               {{10, -3}, {10.5, -1.5}, {11.5, -1.5}, {12, -3}});

  SetShape(*prj, {{0, 0}, {0.2, 1.5}, {1.5, 1.5}, {2, 0.5}}, 2);
  // Mirroring takes x = ShbX + ShbB - point x and walks the points backwards, which keeps the
  // vertices in the same turning order. Point 2 at 0.2 becomes 10 + 2 - 0.2 = 11.8 and lands in
  // vertex 2.
  prj->BlkDat[1].ShbMirror = 1;
  ASSERT_TRUE(qlv::CalcBlkOutline(*prj, 1));
  // Vertex 0 comes from point 4, vertex 3 from point 1.
  ExpectPoints(prj->BlkDat[1].ShbVtxX, prj->BlkDat[1].ShbVtxY, 0,
               {{10, -2.5}, {10.5, -1.5}, {11.8, -1.5}, {12, -3}});
  EXPECT_EQ(prj->BlkDat[1].ShbVtxX[4], 0);

  // A shape symmetric in its frame gives the same outline facing either way; any non-zero
  // orientation faces right.
  SetShape(*prj, {{0, 0}, {0, 1.5}, {2, 1.5}, {2, 0}}, 2);
  for (int mirror : {0, 1, -1}) {
    prj->BlkDat[1].ShbMirror = mirror;
    qlv::CalcBlkOutline(*prj, 1);
    ExpectPoints(prj->BlkDat[1].ShbVtxX, prj->BlkDat[1].ShbVtxY, 0,
                 {{10, -3}, {10, -1.5}, {12, -1.5}, {12, -3}});
  }
}

TEST(CalcBlkOutline, MirrorUsesTheBlocksOwnWidth) {
  auto prj = qlv_test::NewProject();
  SetShape(*prj, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1);
  prj->BlkDat[0] = Shb(0, 0, 3, 1); // B stored with the block differs from the shape's
  qlv::CalcBlkOutline(*prj, 0);
  // With the block's width of 3, point 4 at x = 1 goes to 3 - 1 = 2. The shape's width of 1 would
  // put it at 0.
  ExpectPoints(prj->BlkDat[0].ShbVtxX, prj->BlkDat[0].ShbVtxY, 0, {{2, 0}, {2, 1}, {3, 1}, {3, 0}});
}

TEST(CalcBlkOutline, ShapeIndexOutsideTheTableIsRefused) {
  auto prj = qlv_test::NewProject();
  SetShape(*prj, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1);
  // The table holds one shape, so only index 0 is valid; 1 already fails although it lies just
  // past the last shape. The marker 42 shows that a refusal changes nothing.
  for (int idx : {-1, 1, 21, 30000}) {
    prj->BlkDat[0] = Shb(5, 5, 1, 0);
    prj->BlkDat[0].ShbIdx = idx;
    prj->BlkDat[0].ShbVtxX[0] = 42;
    EXPECT_FALSE(qlv::CalcBlkOutline(*prj, 0)) << idx;
    EXPECT_EQ(prj->BlkDat[0].ShbVtxX[0], 42);
  }
}

TEST(CalcBlkOutline, EmptySlotPolygonAndUnknownKindsStayAsTheyWere) {
  auto prj = qlv_test::NewProject();
  prj->BlkDat[0] = Rect(1, 1, 1, 1);
  prj->BlkDat[0].Kind = qlv::kKindPolygon;
  prj->BlkDat[0].NinVtxCnt = 4;
  prj->BlkDat[0].NinVtxX[10] = 123;
  prj->BlkDat[1].Kind = 6;
  prj->BlkDat[1].KsnVtxX[0] = 9;
  const auto before = std::make_unique<qlv::Project>(*prj);
  // Slots with nothing to compute count as success. Only a slot number outside the table returns
  // false, as the last two checks show.
  for (int slot = 0; slot < qlv::kBlkMax; ++slot)
    EXPECT_TRUE(qlv::CalcBlkOutline(*prj, slot));
  for (int slot = 0; slot < 2; ++slot) {
    EXPECT_EQ(prj->BlkDat[slot].NinVtxX, before->BlkDat[slot].NinVtxX);
    EXPECT_EQ(prj->BlkDat[slot].KsnVtxX, before->BlkDat[slot].KsnVtxX);
  }
  EXPECT_EQ(prj->BlkDat[5].KsnVtxCnt, 0);
  EXPECT_FALSE(qlv::CalcBlkOutline(*prj, -1));
  EXPECT_FALSE(qlv::CalcBlkOutline(*prj, qlv::kBlkMax));
}

TEST(CalcBlkOutline, RepeatedAndShiftedComputationsAgree) {
  auto prj = qlv_test::NewProject();
  SetShape(*prj, {{0, 0}, {0.2, 1.5}, {1.5, 1.5}, {2, 0.5}}, 2);
  prj->BlkDat[0] = Rect(2, -5, 3, 4);
  prj->BlkDat[1] = Sho(1, 2, 2, 3, 0.1);
  prj->BlkDat[2] = Shb(10, -3, 2, 1);
  for (int s = 0; s < 3; ++s)
    qlv::CalcBlkOutline(*prj, s);
  auto first = std::make_unique<qlv::Project>(*prj);
  for (int s = 0; s < 3; ++s)
    qlv::CalcBlkOutline(*prj, s);
  for (int s = 0; s < 3; ++s) {
    // Exact equality is asked for because a second run has the same inputs; a result that built on
    // the previous vertices would drift.
    EXPECT_EQ(prj->BlkDat[s].NinVtxX, first->BlkDat[s].NinVtxX);
    EXPECT_EQ(prj->BlkDat[s].ShoVtxY, first->BlkDat[s].ShoVtxY);
    EXPECT_EQ(prj->BlkDat[s].ShbVtxX, first->BlkDat[s].ShbVtxX);
  }

  const double dx = 0.25, dy = -1.5;
  prj->BlkDat[0].NinX += dx, prj->BlkDat[0].NinY += dy;
  prj->BlkDat[1].ShoX += dx, prj->BlkDat[1].ShoY += dy;
  prj->BlkDat[2].ShbX += dx, prj->BlkDat[2].ShbY += dy;
  for (int s = 0; s < 3; ++s)
    qlv::CalcBlkOutline(*prj, s);
  // Moving the origin must move each vertex by the same amount. A small tolerance is needed here,
  // since adding dx before or after the other terms can round differently.
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(prj->BlkDat[0].NinVtxX[10 + k], first->BlkDat[0].NinVtxX[10 + k] + dx, 1e-12);
    EXPECT_NEAR(prj->BlkDat[0].NinVtxY[10 + k], first->BlkDat[0].NinVtxY[10 + k] + dy, 1e-12);
    EXPECT_NEAR(prj->BlkDat[1].ShoVtxX[k], first->BlkDat[1].ShoVtxX[k] + dx, 1e-12);
    EXPECT_NEAR(prj->BlkDat[1].ShoVtxY[k], first->BlkDat[1].ShoVtxY[k] + dy, 1e-12);
    EXPECT_NEAR(prj->BlkDat[2].ShbVtxX[k], first->BlkDat[2].ShbVtxX[k] + dx, 1e-12);
    EXPECT_NEAR(prj->BlkDat[2].ShbVtxY[k], first->BlkDat[2].ShbVtxY[k] + dy, 1e-12);
  }
}

} // namespace
