/*
 * Exercises the searches that turn a position in metres into a block label, block vertex, action
 * point or dimension point, along with the vertex range and vertex lookup of a block. Each test
 * starts from a new project and writes coordinates and counts straight into its records, so no
 * outline calculation runs and counts far beyond the arrays can be tried. Ranges exclude their
 * end, the later label or point wins a tie, and a failed search gives -1.
 */
#include "main/section/hit_test.h"

#include <gtest/gtest.h>

#include "tests/main/section/section_fixture.h"

namespace {

using qlv::BlkRec;
using qlv::Project;

// Shape outlines count from 1, so pts[0] lands in OlX[1] and entry 0 is left alone. ShbCnt grows
// to cover idx, because a block that refers to a shape beyond the table has no range.
void SetShape(Project& prj, int idx, const std::vector<qlv_test::P>& pts, double b) {
  qlv::ShbRec& s = prj.ShbDat[idx];
  s.B = b;
  s.OlCnt = static_cast<int>(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) {
    s.OlX[i + 1] = pts[i].x;
    s.OlY[i + 1] = pts[i].y;
  }
  prj.ShbCnt = std::max(prj.ShbCnt, idx + 1);
}

std::pair<int, int> Range(const Project& prj, int slot) {
  int first = -7, end = -7;
  qlv::GetBlkVertexRange(prj, slot, first, end);
  return {first, end};
}

TEST(GetBlkVertexRange, RangePerKind) {
  auto prj = qlv_test::NewProject();
  SetShape(*prj, 0, {{0, 0}, {0, 1}, {2, 1}, {2, 0}, {1, 0.5}, {0.5, 0.5}}, 2);
  BlkRec* b = prj->BlkDat.data();
  b[0].Kind = qlv::kKindPolygon, b[0].NinVtxCnt = 5;
  b[1].Kind = qlv::kKindRect;
  // The range follows KsnDrawCnt, which takes in the chamber points, and not the outline count
  // KsnVtxCnt: it ends at 40, not 12.
  b[2].Kind = qlv::kKindCaisson, b[2].KsnVtxCnt = 12, b[2].KsnDrawCnt = 40;
  b[3].Kind = qlv::kKindCellular, b[3].KsnVtxCnt = 4, b[3].KsnDrawCnt = 20;
  b[4].Kind = qlv::kKindSho;
  // For shape 1 the two lines add ten entries to the 11 vertices, so the end is 21; for shape 3
  // LbkLineCnt adds nothing and the end stays 9.
  b[5].Kind = qlv::kKindLbk, b[5].LbkShape = 1, b[5].LbkVtxCnt = 11, b[5].LbkLineCnt = 2;
  b[6].Kind = qlv::kKindLbk, b[6].LbkShape = 3, b[6].LbkVtxCnt = 9, b[6].LbkLineCnt = 2;
  b[7].Kind = qlv::kKindShb, b[7].ShbIdx = 0;
  const std::pair<int, int> want[] = {{0, 5}, {10, 14}, {0, 40}, {0, 20},
                                      {0, 4}, {0, 21},  {0, 9},  {1, 7}};
  for (int s = 0; s < 8; ++s)
    EXPECT_EQ(Range(*prj, s), want[s]) << "slot " << s;
}

TEST(GetBlkVertexRange, CountsBeyondTheArraysAreCut) {
  auto prj = qlv_test::NewProject();
  SetShape(*prj, 0, {{0, 0}}, 1);
  prj->ShbDat[0].OlCnt = 300;
  BlkRec* b = prj->BlkDat.data();
  b[0].Kind = qlv::kKindPolygon, b[0].NinVtxCnt = 500;
  b[1].Kind = qlv::kKindCaisson, b[1].KsnDrawCnt = 32767;
  b[2].Kind = qlv::kKindLbk, b[2].LbkVtxCnt = 11, b[2].LbkLineCnt = 100;
  b[3].Kind = qlv::kKindShb, b[3].ShbIdx = 0;
  // A negative count gives the empty range 0 to 0, so a loop over it does not run.
  b[4].Kind = qlv::kKindCellular, b[4].KsnDrawCnt = -5;
  b[5].Kind = qlv::kKindLbk, b[5].LbkShape = 3, b[5].LbkVtxCnt = -9;
  EXPECT_EQ(Range(*prj, 0), std::make_pair(0, 119));
  EXPECT_EQ(Range(*prj, 1), std::make_pair(0, 149));
  EXPECT_EQ(Range(*prj, 2), std::make_pair(0, 75));
  EXPECT_EQ(Range(*prj, 3), std::make_pair(1, 101));
  EXPECT_EQ(Range(*prj, 4), std::make_pair(0, 0));
  EXPECT_EQ(Range(*prj, 5), std::make_pair(0, 0));
  // Every index of a cut range is readable.
  for (int s = 0; s < 4; ++s) {
    auto [first, end] = Range(*prj, s);
    double x, y;
    // The cut end is also where the lookup stops: in slot 0 entry 118 can be read and 119 is
    // refused. Slots 4 and 5 stay out of the loop because their end - 1 would be negative.
    EXPECT_TRUE(qlv::GetBlkVertex(*prj, s, end - 1, x, y)) << s;
    EXPECT_FALSE(qlv::GetBlkVertex(*prj, s, end, x, y)) << s;
  }
}

// A refused call still writes 0 to both outputs, so a caller that ignores the result loops over
// nothing.
TEST(GetBlkVertexRange, NoRangeWithoutAKnownBlock) {
  auto prj = qlv_test::NewProject();
  prj->BlkDat[1].Kind = 6;
  prj->BlkDat[2].Kind = qlv::kKindShb; // ShbIdx -1
  prj->BlkDat[3].Kind = qlv::kKindShb;
  prj->BlkDat[3].ShbIdx = 0; // the table is empty
  for (int slot : {0, 1, 2, 3, -1, 20}) {
    int first = -7, end = -7;
    EXPECT_FALSE(qlv::GetBlkVertexRange(*prj, slot, first, end)) << slot;
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, 0);
  }
}

TEST(GetBlkVertex, AbsoluteCoordinatesPerKind) {
  auto prj = qlv_test::NewProject();
  SetShape(*prj, 0, {{0, 0}, {0.5, 1}, {2, 1}, {2, 0}, {0.25, 0.4}}, 2);
  BlkRec* b = prj->BlkDat.data();
  b[0].Kind = qlv::kKindPolygon, b[0].NinX = 10, b[0].NinY = 20;
  b[0].NinVtxX[1] = 3, b[0].NinVtxY[1] = 2;
  // One unset coordinate makes the whole vertex unset: y comes back as 9999 although 1 is stored.
  // The lookup still returns true, since the index itself is valid.
  b[0].NinVtxX[2] = qlv::kUnset, b[0].NinVtxY[2] = 1;
  b[1].Kind = qlv::kKindRect, b[1].NinX = 10;
  b[1].NinVtxX[11] = 2, b[1].NinVtxY[11] = -1;
  b[1].NinVtxX[12] = 5, b[1].NinVtxY[12] = qlv::kUnset;
  b[2].Kind = qlv::kKindSho, b[2].ShoVtxX[2] = 2.3, b[2].ShoVtxY[2] = 3;
  b[3].Kind = qlv::kKindLbk, b[3].LbkVtxX[20] = 5, b[3].LbkVtxY[20] = 2;
  b[4].Kind = qlv::kKindCaisson, b[4].KsnVtxX[39] = 8.6, b[4].KsnVtxY[39] = 10;
  b[5].Kind = 7, b[5].KsnVtxX[1] = 1.5, b[5].KsnVtxY[1] = 2.5;
  // ShbB 7 differs from the shape's own B of 2 to show which width mirrors: x 0.5 of point 2
  // becomes 10 + 0.5 = 10.5 as placed and 10 + 2 - 0.5 = 11.5 mirrored.
  b[6].Kind = qlv::kKindShb, b[6].ShbIdx = 0, b[6].ShbX = 10, b[6].ShbY = -3, b[6].ShbB = 7;
  b[7] = b[6];
  b[7].ShbMirror = 1;
  struct Case {
    int slot, k;
    double x, y;
  } cases[] = {
      {0, 1, 13, 22},      // polygon: relative to its base point
      {0, 2, 9999, 9999},  // unset polygon vertex
      {1, 11, 2, -1},      // rectangle: stored absolute
      {1, 12, 9999, 9999}, // unset rectangle corner
      {2, 2, 2.3, 3},      {3, 20, 5, 2},    {4, 39, 8.6, 10},
      {5, 1, 1.5, 2.5},    {6, 2, 10.5, -2}, // shape point 2 placed at the block
      {6, 5, 10.25, -2.6},                   // an inner point of the shape
      {7, 2, 11.5, -2},                      // facing right: mirrored in the shape's own width
      {7, 5, 11.75, -2.6},
  };
  for (const Case& c : cases) {
    double x = 0, y = 0;
    EXPECT_TRUE(qlv::GetBlkVertex(*prj, c.slot, c.k, x, y)) << c.slot << "/" << c.k;
    EXPECT_DOUBLE_EQ(x, c.x) << c.slot << "/" << c.k;
    EXPECT_DOUBLE_EQ(y, c.y) << c.slot << "/" << c.k;
  }
  double x = 0, y = 0;
  EXPECT_FALSE(qlv::GetBlkVertex(*prj, 3, 75, x, y));
  EXPECT_EQ(x, qlv::kUnset);
  EXPECT_FALSE(qlv::GetBlkVertex(*prj, 2, -1, x, y));
  EXPECT_FALSE(qlv::GetBlkVertex(*prj, 20, 0, x, y));
}

// Each kind keeps its label in its own fields. The default branch serves kKindLbk and numbers
// without a case of their own.
void PutLabel(BlkRec& b, int kind, double x, double y) {
  b.Kind = kind;
  switch (kind) {
  case qlv::kKindPolygon:
  case qlv::kKindRect:
    b.NinLabelX = x, b.NinLabelY = y;
    break;
  case qlv::kKindCaisson:
  case qlv::kKindCellular:
    b.KsnLabelX = x, b.KsnLabelY = y;
    break;
  case qlv::kKindSho:
    b.ShoLabelX = x, b.ShoLabelY = y;
    break;
  case qlv::kKindShb:
    b.ShbLabelX = x, b.ShbLabelY = y;
    break;
  default:
    b.LbkLabelX = x, b.LbkLabelY = y;
    break;
  }
}

TEST(HitTestBlockLabel, NearestLabelOfTheBlocksKind) {
  auto prj = qlv_test::NewProject();
  const int kinds[] = {0, 1, 2, 3, 4, 5, 8, 6};
  for (int i = 0; i < 8; ++i)
    PutLabel(prj->BlkDat[i], kinds[i], 10.0 * i, 0);
  // Label fields of other kinds do not count.
  prj->BlkDat[2].NinLabelX = 1000;
  prj->BlkDat[9].NinLabelX = 1000; // empty slot
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(qlv::HitTestBlockLabel(*prj, 10.0 * i + 1, 1, 9999.9), i);
  EXPECT_EQ(qlv::HitTestBlockLabel(*prj, 1000, 0, 9999.9), 7);
  EXPECT_EQ(qlv::HitTestBlockLabel(*prj, 33, 0, 2), -1); // 3 m from the nearest
  EXPECT_EQ(qlv::HitTestBlockLabel(*prj, 33, 0, 3), 3);  // the tolerance itself counts
}

// Slots 2 and 11 are both 1 m from the click and 11 wins. Slot 15 is 1.5 m away, so a higher slot
// helps only when the distances are equal.
TEST(HitTestBlockLabel, TieGoesToTheHigherSlot) {
  auto prj = qlv_test::NewProject();
  PutLabel(prj->BlkDat[2], qlv::kKindRect, -1, 0);
  PutLabel(prj->BlkDat[11], qlv::kKindCaisson, 1, 0);
  PutLabel(prj->BlkDat[15], qlv::kKindLbk, 0, 1.5);
  EXPECT_EQ(qlv::HitTestBlockLabel(*prj, 0, 0, 9999.9), 11);
}

TEST(SnapToBlockVertex, NearestSetVertex) {
  auto prj = qlv_test::NewProject();
  SetShape(*prj, 0, {{0, 0}, {0, 1}, {2, 1}, {2, 0}, {1, 0.5}}, 2);
  BlkRec* b = prj->BlkDat.data();
  b[0].Kind = qlv::kKindPolygon, b[0].NinVtxCnt = 3;
  b[0].NinVtxX[0] = 0, b[0].NinVtxY[0] = 0;
  b[0].NinVtxX[1] = qlv::kUnset, b[0].NinVtxY[1] = 5; // unset: skipped though nearest
  b[0].NinVtxX[2] = 4, b[0].NinVtxY[2] = 0;
  b[3].Kind = qlv::kKindShb, b[3].ShbIdx = 0, b[3].ShbX = 20;
  // (9999, 9000) is only 999 m from the first click below and would win if a single coordinate of
  // 9999 did not make it unset.
  b[4].Kind = qlv::kKindLbk, b[4].LbkVtxCnt = 1, b[4].LbkVtxX[0] = 9999, b[4].LbkVtxY[0] = 9000;
  b[4].LbkVtxX[1] = 8000, b[4].LbkVtxY[1] = 9999;
  double vx = -1, vy = -1;
  // Every vertex near the click has a coordinate 9999.
  EXPECT_EQ(qlv::SnapToBlockVertex(*prj, 9999, 9999, 20000, vx, vy, -1), 1);
  // The hit is shape point 3, (2, 1), placed at x 20. It is about 14100 m from the click, hence
  // the tolerance of 20000. The return value 1 means a hit and is not a vertex index.
  EXPECT_EQ(vx, 22);
  EXPECT_EQ(vy, 1);
  // The inner point of the catalogue shape is a vertex too.
  EXPECT_EQ(qlv::SnapToBlockVertex(*prj, 21.1, 0.6, 9999.9, vx, vy, -1), 1);
  EXPECT_EQ(vx, 21);
  EXPECT_EQ(vy, 0.5);
  // One block only.
  EXPECT_EQ(qlv::SnapToBlockVertex(*prj, 21, 0.5, 9999.9, vx, vy, 0), 1);
  // Slot 3 has a vertex exactly at this click, but the last argument limits the search to slot 0,
  // where (4, 0) is the nearest set vertex.
  EXPECT_EQ(vx, 4);
  EXPECT_EQ(vy, 0);
}

// The tolerance is a radius, not a box: (2.8, 3.8) is 0.8 m from the corner (2, 3) on each axis
// but 1.13 m in a straight line. After a miss vx and vy keep the values the caller gave them.
TEST(SnapToBlockVertex, NothingWithinTheToleranceLeavesTheOutputs) {
  auto prj = qlv_test::NewProject();
  prj->BlkDat[0].Kind = qlv::kKindSho;
  prj->BlkDat[0].ShoVtxX = {0, 0, 2, 2};
  prj->BlkDat[0].ShoVtxY = {0, 3, 3, 0};
  struct Case {
    const char* name;
    double x, y, tol;
    int block;
  } cases[] = {
      {"1.2 m from every vertex", 3.2, 3, 1, -1},
      {"inside the square, outside the circle", 2.8, 3.8, 1, -1},
      {"an empty slot", 2, 3, 9999.9, 5},
      {"a slot beyond the array", 2, 3, 9999.9, 20},
  };
  for (const Case& c : cases) {
    double vx = 7, vy = 8;
    EXPECT_EQ(qlv::SnapToBlockVertex(*prj, c.x, c.y, c.tol, vx, vy, c.block), -1) << c.name;
    EXPECT_EQ(vx, 7) << c.name;
    EXPECT_EQ(vy, 8) << c.name;
  }
}

TEST(HitTestActionPoint, PointsOfTheCurrentStudyPoint) {
  auto prj = qlv_test::NewProject();
  qlv::KntRec& knt = prj->KntDat[2];
  knt.ApCnt = 3;
  knt.ApX[0] = 0, knt.ApY[0] = 0;
  knt.ApX[1] = 0, knt.ApY[1] = -2;
  knt.ApX[2] = 0, knt.ApY[2] = -4;
  knt.ApX[3] = 0, knt.ApY[3] = -6; // beyond the count
  EXPECT_EQ(qlv::HitTestActionPoint(*prj, 2, 0.5, -2.2, 1), 1);
  EXPECT_EQ(qlv::HitTestActionPoint(*prj, 2, 0, -3, 1), 2); // tie: the later one
  // Point 3 lies exactly here, but ApCnt 3 limits the search to points 0 to 2, the nearest of
  // which is 2 m away.
  EXPECT_EQ(qlv::HitTestActionPoint(*prj, 2, 0, -6, 1), -1);
  EXPECT_EQ(qlv::HitTestActionPoint(*prj, 2, 0, -4.0005, 0.001), 2);
  EXPECT_EQ(qlv::HitTestActionPoint(*prj, 1, 0, 0, 9999.9), -1);
  EXPECT_EQ(qlv::HitTestActionPoint(*prj, -1, 0, 0, 9999.9), -1);
  EXPECT_EQ(qlv::HitTestActionPoint(*prj, 15, 0, 0, 9999.9), -1);
  knt.ApCnt = 500;
  EXPECT_EQ(qlv::HitTestActionPoint(*prj, 2, 0, -6, 1), 3); // cut to the 16 points held
}

TEST(HitTestDimPoint, PointsOfOneKind) {
  auto prj = qlv_test::NewProject();
  prj->SpCnt[3] = 2;
  // SpX and SpY are indexed by point first and kind second, so [1][3] is the second point of kind
  // 3.
  prj->SpX[0][3] = 5, prj->SpY[0][3] = 5;
  prj->SpX[1][3] = 6, prj->SpY[1][3] = 5;
  prj->SpCnt[1] = 1;
  prj->SpX[0][1] = 5.5, prj->SpY[0][1] = 5;
  EXPECT_EQ(qlv::HitTestDimPoint(*prj, 5.9, 5, 1, 3), 1);
  EXPECT_EQ(qlv::HitTestDimPoint(*prj, 5.5, 5, 1, 1), 0);
  EXPECT_EQ(qlv::HitTestDimPoint(*prj, 5.5, 5, 0.001, 3), -1);
  EXPECT_EQ(qlv::HitTestDimPoint(*prj, 5, 5, 1, 0), -1);
  EXPECT_EQ(qlv::HitTestDimPoint(*prj, 5, 5, 1, 5), -1);
  EXPECT_EQ(qlv::HitTestDimPoint(*prj, 5, 5, 1, -1), -1);
  // The count is cut to 50 points; entries 2 to 49 all hold (0, 0) and tie at distance 0.
  prj->SpCnt[3] = 1000;
  EXPECT_EQ(qlv::HitTestDimPoint(*prj, 0, 0, 9999.9, 3), 49); // the zeros behind: last wins
}

} // namespace
