#include <gtest/gtest.h>

#include <cmath>

#include "main/project/block_outline.h"
#include "main/section/hit_test.h"
#include "tests/main/section/section_fixture.h"

namespace {

using qlv::BlkRec;
using qlv_test::ExpectPoints;

// Shape 1 of the reference example: H 5, Tt 1, Hf 2, Ha 0.5, L 4, Tz 0.6, Lf 0.4, La 1, Sh 0.3,
// Sa 0.2 at (x, y).
BlkRec FootingBlock(int shape, double x = 0, double y = 0) {
  BlkRec blk;
  blk.Kind = qlv::kKindLbk;
  blk.LbkShape = shape;
  blk.LbkX = x;
  blk.LbkY = y;
  blk.LbkDimH = {5, 1, 2, 0.5};
  blk.LbkDimL = {4, 0.6, 0.4, 1};
  blk.LbkDimS = {0.3, 0.2};
  return blk;
}

// Shape 3 of the reference example: H 5, Tt 1, Ha 1, Fb 0.4, L 8, Tz 1, Lz 3, Fa 0.5, Sh 0.5.
BlkRec InclinedBlock() {
  BlkRec blk;
  blk.Kind = qlv::kKindLbk;
  blk.LbkShape = 3;
  blk.LbkDimH = {5, 1, 1, 0.4};
  blk.LbkDimL = {8, 1, 3, 0.5};
  blk.LbkDimS = {0.5, 0};
  return blk;
}

void AddLayer(BlkRec& blk, double t, double sat = 20, double wet = 18, double sub = 10) {
  const int j = blk.LbkLyrCnt++;
  blk.LbkLyrT[j] = t;
  blk.LbkLyrGammaSat[j] = sat;
  blk.LbkLyrGammaWet[j] = wet;
  blk.LbkLyrGammaSub[j] = sub;
}

int RangeEnd(const BlkRec& blk) {
  auto prj = qlv_test::NewProject();
  prj->BlkDat[0] = blk;
  int first = -5, end = -5;
  EXPECT_TRUE(qlv::GetBlkVertexRange(*prj, 0, first, end));
  EXPECT_EQ(first, 0);
  return end;
}

bool AllFinite(const BlkRec& blk) {
  for (std::size_t k = 0; k < blk.LbkVtxX.size(); ++k)
    if (!std::isfinite(blk.LbkVtxX[k]) || !std::isfinite(blk.LbkVtxY[k]))
      return false;
  return true;
}

// Outline V0..V10 and inner-line points V11..V14 of the level-footing example.
// clang-format off
const std::vector<qlv_test::P> kShape1Points = {
    {0, 0}, {0, 0.5}, {0.8, 0.5}, {1, 0.7}, {1, 5}, {1.6, 5}, {2, 5}, {5, 3}, {5, 1}, {5, 0},
    {1, 0}, {1.6, 5}, {1.6, 1.3}, {1.9, 1}, {5, 1}};
// clang-format on

TEST(LbkOutline, LevelFootingOutlineAndInnerLines) {
  BlkRec blk = FootingBlock(1);
  blk.LbkLineCnt = 7;
  ASSERT_TRUE(qlv::CalcLbkOutline(blk, 1, 0));
  EXPECT_EQ(blk.LbkVtxCnt, 11);
  EXPECT_EQ(blk.LbkLineCnt, 0);
  ExpectPoints(blk.LbkVtxX, blk.LbkVtxY, 0, kShape1Points);
  EXPECT_EQ(RangeEnd(blk), 15);
}

TEST(LbkOutline, BackfillLayersStackFromTheLowest) {
  BlkRec blk = FootingBlock(1);
  AddLayer(blk, 1.5);
  AddLayer(blk, 1.0);
  ASSERT_TRUE(qlv::CalcLbkOutline(blk, 1, 0));
  EXPECT_EQ(blk.LbkLineCnt, 2);
  ExpectPoints(blk.LbkVtxX, blk.LbkVtxY, 15,
               {{1.6, 2}, {5, 2}, {5, 1}, {1.6, 3.5}, {5, 3.5}, {5, 2}});
  EXPECT_EQ(RangeEnd(blk), 21);
}

TEST(LbkOutline, LayerWithoutAllUnitWeightsIsSkippedAndAddsNoThickness) {
  for (int missing = 0; missing < 3; ++missing) {
    SCOPED_TRACE(missing);
    BlkRec blk = FootingBlock(1);
    AddLayer(blk, 1.5);
    AddLayer(blk, 1.0, missing == 0 ? 0 : 20, missing == 1 ? 0.0001 : 18, missing == 2 ? -1 : 10);
    ASSERT_TRUE(qlv::CalcLbkOutline(blk, 1, 0));
    EXPECT_EQ(blk.LbkLineCnt, 1);
    ExpectPoints(blk.LbkVtxX, blk.LbkVtxY, 15, {{1.6, 2.5}, {5, 2.5}, {5, 1}});
  }
}

TEST(LbkOutline, SlopingFootingAndNoFootingHaveOnePointFewer) {
  // The sloping footing top drops the haunch corner V2 of the level footing; every later point
  // moves down by one index.
  std::vector<qlv_test::P> want = kShape1Points;
  want.erase(want.begin() + 2);
  BlkRec blk = FootingBlock(2);
  ASSERT_TRUE(qlv::CalcLbkOutline(blk, 1, 0));
  EXPECT_EQ(blk.LbkVtxCnt, 10);
  ExpectPoints(blk.LbkVtxX, blk.LbkVtxY, 0, want);
  EXPECT_EQ(RangeEnd(blk), 14);

  // Shape 4 keeps its coincident points; any shape other than 1 and 3 builds this way.
  for (int shape : {4, 0, 9}) {
    BlkRec b4 = FootingBlock(shape, 2, 3);
    b4.LbkDimH[3] = 0;
    b4.LbkDimL[3] = 0;
    b4.LbkDimS[1] = 0;
    ASSERT_TRUE(qlv::CalcLbkOutline(b4, 1, 0));
    EXPECT_EQ(b4.LbkVtxCnt, 10);
    ExpectPoints(b4.LbkVtxX, b4.LbkVtxY, 0, {{2, 3}, {2, 3}, {2, 3}, {2, 8}});
    ExpectPoints(b4.LbkVtxX, b4.LbkVtxY, 9, {{2, 3}});
  }
}

TEST(LbkOutline, LayerCountBeyondTheArraysIsClamped) {
  for (int cnt : {9, 10, 32767, -4}) {
    SCOPED_TRACE(cnt);
    BlkRec blk = FootingBlock(1);
    for (int j = 0; j < 9; ++j)
      AddLayer(blk, 0.1);
    blk.LbkLyrCnt = cnt;
    ASSERT_TRUE(qlv::CalcLbkOutline(blk, 1, 0));
    EXPECT_EQ(blk.LbkLineCnt, cnt < 0 ? 0 : 9);
    EXPECT_LE(RangeEnd(blk), static_cast<int>(blk.LbkVtxX.size()));
  }
}

TEST(LbkOutline, InclinedFrontWall) {
  BlkRec blk = InclinedBlock();
  blk.LbkLineCnt = 4;
  ASSERT_TRUE(qlv::CalcLbkOutline(blk, 1, 0));
  EXPECT_EQ(blk.LbkVtxCnt, 9);
  EXPECT_EQ(blk.LbkLineCnt, 4); // shape 3 draws no layer lines and keeps the count
  // clang-format off
  ExpectPoints(blk.LbkVtxX, blk.LbkVtxY, 0,
      {{0, 0}, {0, 1}, {3, 5}, {3.8, 4.4}, {4.2, 4.1}, {8, 4.1}, {8, 1.5}, {8, 1}, {8, 0},
       {1.625, 1.5}, {1.875, 1}, {1.25, 1}, {2.25, 1.5}, {2.55, 4.4}, {3.575, 4.1}, {7.5, 4.1},
       {8, 3.7}}, 1e-12);
  // clang-format on
  EXPECT_EQ(RangeEnd(blk), 9);
}

TEST(LbkOutline, InclinedFrontWallPointsAtAHalfRoundByTheRule) {
  // The back faces run along (0.6, 0.8): V9 = V3 - 2.9 / 0.8 · (0.6, 0.8) = (3.8 - 2.175, 1.5)
  // and V10 = V4 - 3.1 / 0.8 · (0.6, 0.8) = (4.2 - 2.325, 1), exactly 1.625 and 1.875, a half
  // at 0.01 m: rule B rounds both up, rule A to the even last digit.
  struct Case {
    const char* name;
    int rule;
    double x9, x10;
  };
  const Case cases[] = {{"rule B", 1, 1.63, 1.88}, {"rule A", 0, 1.62, 1.88}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlkRec blk = InclinedBlock();
    ASSERT_TRUE(qlv::CalcLbkOutline(blk, c.rule, 1));
    EXPECT_DOUBLE_EQ(blk.LbkVtxX[9], c.x9);
    EXPECT_DOUBLE_EQ(blk.LbkVtxX[10], c.x10);
    EXPECT_DOUBLE_EQ(blk.LbkVtxY[9], 1.5);
    EXPECT_DOUBLE_EQ(blk.LbkVtxY[10], 1);
  }
}

TEST(LbkOutline, InclinedFrontWallRoundsItsConstructedPoints) {
  // A face of 3 in 4.3 gives irrational points.
  BlkRec blk = InclinedBlock();
  blk.LbkDimH[0] = 5.3;
  blk.LbkX = 0.0004;
  ASSERT_TRUE(qlv::CalcLbkOutline(blk, 1, 1));
  auto on_grid = [](double v, double unit) {
    return std::fabs(v / unit - std::round(v / unit)) < 1e-6;
  };
  for (int k : {3, 4, 9, 10, 11, 12, 13, 14}) {
    EXPECT_TRUE(on_grid(blk.LbkVtxX[k], 0.01)) << k << " " << blk.LbkVtxX[k];
    EXPECT_TRUE(on_grid(blk.LbkVtxY[k], 0.01)) << k << " " << blk.LbkVtxY[k];
  }
  // V5 and V15 keep the height of V4 before rounding; other points are not rounded.
  const double th = std::atan(3 / 4.3);
  const double y4 = 5.3 - std::sin(th) * 1 - std::sin(th) * 0.5;
  EXPECT_DOUBLE_EQ(blk.LbkVtxY[5], y4);
  EXPECT_DOUBLE_EQ(blk.LbkVtxY[15], y4);
  EXPECT_FALSE(on_grid(y4, 0.01));
  EXPECT_DOUBLE_EQ(blk.LbkVtxX[5], 8.0004);
  EXPECT_DOUBLE_EQ(blk.LbkVtxX[15], 7.5004);

  // Without the unit switch the grid is 0.001.
  BlkRec fine = InclinedBlock();
  fine.LbkDimH[0] = 5.3;
  ASSERT_TRUE(qlv::CalcLbkOutline(fine, 1, 0));
  EXPECT_TRUE(on_grid(fine.LbkVtxY[3], 0.001));
  EXPECT_FALSE(on_grid(fine.LbkVtxY[3], 0.01));
}

TEST(LbkOutline, InclinedWallWithoutFaceHeightIsRefused) {
  BlkRec blk = InclinedBlock();
  blk.LbkDimH[2] = blk.LbkDimH[0]; // Ha = H
  blk.LbkVtxX[3] = 42;
  blk.LbkVtxCnt = 17;
  EXPECT_FALSE(qlv::CalcLbkOutline(blk, 1, 0));
  EXPECT_EQ(blk.LbkVtxX[3], 42);
  EXPECT_EQ(blk.LbkVtxCnt, 17);
  EXPECT_TRUE(AllFinite(blk));

  // H below Ha leans backwards and is built.
  blk.LbkDimH[2] = 6;
  EXPECT_TRUE(qlv::CalcLbkOutline(blk, 1, 0));
  EXPECT_TRUE(AllFinite(blk));
}

TEST(LbkOutline, CrestCornerAtTheHaunchHeightGivesDefinedPoints) {
  // V3 lies at Y + Tt + Sh = 4.4: V9 falls on V3 and the haunch offset has no segment.
  BlkRec blk = InclinedBlock();
  blk.LbkDimH[1] = 3.9;
  ASSERT_TRUE(qlv::CalcLbkOutline(blk, 1, 0));
  EXPECT_TRUE(AllFinite(blk));
  ExpectPoints(blk.LbkVtxX, blk.LbkVtxY, 9, {{3.8, 4.4}}, 1e-9);
  // The back face and the moved back face (through V4) stay parallel to the front face.
  ExpectPoints(blk.LbkVtxX, blk.LbkVtxY, 10, {{4.05, 3.9}, {3.425, 3.9}, {4.425, 4.4}}, 1e-9);

  // Crest corner on the slab top: V11 falls on V3.
  BlkRec low = InclinedBlock();
  low.LbkDimH[1] = 4.4;
  low.LbkDimS[0] = 0;
  ASSERT_TRUE(qlv::CalcLbkOutline(low, 1, 0));
  EXPECT_TRUE(AllFinite(low));
  ExpectPoints(low.LbkVtxX, low.LbkVtxY, 14, {{3.8, 4.4}}, 1e-9);
}

TEST(CalcBlkOutline, LShapeUsesTheProjectRounding) {
  auto prj = qlv_test::NewProject();
  prj->BlkDat[7] = InclinedBlock();
  prj->BlkDat[7].LbkDimH[0] = 5.3;
  prj->MarumeSw = 1;
  ASSERT_TRUE(qlv::CalcBlkOutline(*prj, 7));
  BlkRec direct = prj->BlkDat[7];
  qlv::CalcLbkOutline(direct, prj->MarumeRuleSw, 1);
  EXPECT_EQ(prj->BlkDat[7].LbkVtxX, direct.LbkVtxX);
  BlkRec fine = prj->BlkDat[7];
  qlv::CalcLbkOutline(fine, prj->MarumeRuleSw, 0);
  EXPECT_NE(fine.LbkVtxX, direct.LbkVtxX);
}

} // namespace

namespace {

std::vector<qlv_test::P> FilledPoints(const BlkRec& blk) {
  std::vector<qlv_test::P> out;
  qlv::ForEachFilledOutlineVertex(blk, [&out](double x, double y) { out.push_back({x, y}); });
  return out;
}

void ExpectSame(const std::vector<qlv_test::P>& got, const std::vector<qlv_test::P>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
  }
}

// The backfill stands level with the crest (5) from the back of the front wall to the heel (5):
// the counterfort's top end (2, 5) and its foot (5, 3) give way to (5, 5). Without backfill
// layers, and for the inclined front wall whose outline runs along the fill's crest, the outline.
TEST(LbkOutline, TheFilledOutlineHoldsTheBackfillLevelWithTheCrest) {
  BlkRec blk = FootingBlock(1);
  ASSERT_TRUE(qlv::CalcLbkOutline(blk, 1, 0));
  const std::vector<qlv_test::P> outline(kShape1Points.begin(), kShape1Points.begin() + 11);
  ExpectSame(FilledPoints(blk), outline);
  AddLayer(blk, 4.0);
  ASSERT_TRUE(qlv::CalcLbkOutline(blk, 1, 0));
  ExpectSame(
      FilledPoints(blk),
      {{0, 0}, {0, 0.5}, {0.8, 0.5}, {1, 0.7}, {1, 5}, {1.6, 5}, {5, 5}, {5, 1}, {5, 0}, {1, 0}});
  BlkRec inclined = InclinedBlock();
  AddLayer(inclined, 2.0);
  ASSERT_TRUE(qlv::CalcLbkOutline(inclined, 1, 0));
  std::vector<qlv_test::P> own;
  qlv::ForEachOutlineVertex(inclined, [&own](double x, double y) { own.push_back({x, y}); });
  ExpectSame(FilledPoints(inclined), own);
}

} // namespace
