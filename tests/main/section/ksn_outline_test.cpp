/*
 * Pins down the point list that CalcKsnOutline builds from the stored dimensions of caisson and
 * cellular blocks. The outline of body and footing comes first and fills KsnVtxCnt entries; the
 * chamber outlines, or for cellular blocks the wall face and haunch lines, follow up to
 * KsnDrawCnt. Two builders supply blocks placed at (0, 0), and the tests vary footing type,
 * chamber count and wall option. The last test goes through CalcBlkOutline and reads the result
 * back by vertex range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "main/project/block_outline.h"
#include "main/section/hit_test.h"
#include "tests/main/section/section_fixture.h"

namespace {

using qlv::BlkRec;
using qlv_test::ExpectPoints;

// H 10, B 8 at (0, 0) with footing length 1, height 0.5, haunch 0.3.
BlkRec Caisson(int footing, int chambers) {
  BlkRec blk;
  blk.Kind = qlv::kKindCaisson;
  blk.KsnFooting = eng::footing_of(footing);
  blk.KsnH = 10;
  blk.KsnB = 8;
  blk.KsnFootL = 1;
  blk.KsnFootH = 0.5;
  blk.KsnFootHaunch = 0.3;
  blk.KsnCellCntX = chambers;
  blk.KsnSideX = 0.4;
  // Walls and chambers add up to B: 0.4 + 7.2 + 0.4 = 8 for one chamber and 0.4 + 3.45 + 0.3 +
  // 3.45 + 0.4 = 8 for two. Eight chambers do not fit B, so that block serves only for counts and
  // the outer outline.
  blk.KsnPartX = chambers > 1 ? 0.3 : 0;
  for (int i = 0; i < chambers && i < 9; ++i)
    blk.KsnCellX[i] = chambers == 1 ? 7.2 : 3.45;
  blk.KsnBottom = 0.8;
  blk.KsnHaunch = 0.3;
  blk.KsnHaunchB = 0.3;
  // In the points expected below, the band starts 0.2 under the top, is 0.5 high and tapers back
  // over 0.1. It reaches 0.15 into the chamber at a side wall and 0.1 at a partition.
  blk.KsnHachi = {0.5, 0.2, 0.1, 0.15, 0.1};
  return blk;
}

// H 6, B 5 at (0, 0) without footing, two chambers of 2.15.
BlkRec Cellular(int side_opt) {
  BlkRec blk;
  blk.Kind = qlv::kKindCellular;
  blk.KsnFooting = qlv::Footing::none;
  blk.KsnH = 6;
  blk.KsnB = 5;
  blk.KsnCellCntX = 2;
  blk.KsnSideX = 0.25;
  blk.KsnPartX = 0.2;
  blk.KsnCellX[0] = blk.KsnCellX[1] = 2.15;
  blk.KsnHaunch = 0.2;
  blk.KsnSideOpt = side_opt;
  return blk;
}

TEST(KsnOutline, CaissonWithHorizontalFootings) {
  BlkRec blk = Caisson(1, 2);
  ASSERT_TRUE(qlv::CalcKsnOutline(blk));
  EXPECT_EQ(blk.KsnVtxCnt, 12);
  // clang-format off
  ExpectPoints(blk.KsnVtxX, blk.KsnVtxY, 0,
      {{0, 0}, {0, 0.5}, {0.7, 0.5}, {1, 0.8}, {1, 10}, {9, 10}, {9, 0.8}, {9.3, 0.5}, {10, 0.5},
       {10, 0}, {9, 0}, {1, 0}});
  // clang-format on
}

TEST(KsnOutline, CaissonChambersWithTopBand) {
  BlkRec blk = Caisson(1, 2);
  ASSERT_TRUE(qlv::CalcKsnOutline(blk));
  EXPECT_EQ(blk.KsnDrawCnt, 40);
  // clang-format off
  ExpectPoints(blk.KsnVtxX, blk.KsnVtxY, 12,
      {{1.4, 10}, {1.4, 9.8}, {1.55, 9.8}, {1.55, 9.3}, {1.4, 9.2}, {1.4, 1.1}, {1.7, 0.8},
       {4.55, 0.8}, {4.85, 1.1}, {4.85, 9.2}, {4.75, 9.3}, {4.75, 9.8}, {4.85, 9.8}, {4.85, 10}});
  // clang-format on
  // clang-format off
  ExpectPoints(blk.KsnVtxX, blk.KsnVtxY, 26,
      {{5.15, 10}, {5.15, 9.8}, {5.25, 9.8}, {5.25, 9.3}, {5.15, 9.2}, {5.15, 1.1}, {5.45, 0.8},
       {8.3, 0.8}, {8.6, 1.1}, {8.6, 9.2}, {8.45, 9.3}, {8.45, 9.8}, {8.6, 9.8}, {8.6, 10}});
  // clang-format on
}

TEST(KsnOutline, OneChamberUsesTheSideWallBandOnBothFaces) {
  BlkRec blk = Caisson(5, 1);
  ASSERT_TRUE(qlv::CalcKsnOutline(blk));
  EXPECT_EQ(blk.KsnVtxCnt, 4);
  EXPECT_EQ(blk.KsnDrawCnt, 18);
  ExpectPoints(blk.KsnVtxX, blk.KsnVtxY, 0, {{0, 0}, {0, 10}, {8, 10}, {8, 0}});
  // clang-format off
  ExpectPoints(blk.KsnVtxX, blk.KsnVtxY, 4,
      {{0.4, 10}, {0.4, 9.8}, {0.55, 9.8}, {0.55, 9.3}, {0.4, 9.2}, {0.4, 1.1}, {0.7, 0.8},
       {7.3, 0.8}, {7.6, 1.1}, {7.6, 9.2}, {7.45, 9.3}, {7.45, 9.8}, {7.6, 9.8}, {7.6, 10}});
  // clang-format on
  // Without a footing its stored dimensions go to 0.
  EXPECT_EQ(blk.KsnFootL, 0);
  EXPECT_EQ(blk.KsnFootH, 0);
  EXPECT_EQ(blk.KsnFootHaunch, 0);
}

TEST(KsnOutline, CaissonWithoutBandKeeps14PointsPerChamber) {
  BlkRec blk = Caisson(5, 1);
  // Without a band its points collapse onto the top corner but stay in the list, so the position
  // of a chamber's points does not depend on the band.
  blk.KsnHachi = {};
  ASSERT_TRUE(qlv::CalcKsnOutline(blk));
  EXPECT_EQ(blk.KsnDrawCnt, 18);
  ExpectPoints(blk.KsnVtxX, blk.KsnVtxY, 4,
               {{0.4, 10}, {0.4, 10}, {0.4, 10}, {0.4, 10}, {0.4, 10}, {0.4, 1.1}});
  ExpectPoints(blk.KsnVtxX, blk.KsnVtxY, 13,
               {{7.6, 10}, {7.6, 10}, {7.6, 10}, {7.6, 10}, {7.6, 10}});
}

TEST(KsnOutline, OutlineCountPerFootingType) {
  const int want[] = {12, 10, 8, 7, 4, 8, 7};
  for (int kind : {qlv::kKindCaisson, qlv::kKindCellular}) {
    for (int t = 1; t <= 7; ++t) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " type " << t);
      BlkRec blk = Caisson(t, 8);
      blk.Kind = kind;
      ASSERT_TRUE(qlv::CalcKsnOutline(blk));
      const int c = want[t - 1];
      EXPECT_EQ(blk.KsnVtxCnt, c);
      // For type 1 this is 12 + 14 * 8 = 124 points for the caisson and 12 + 8 * 8 = 76 for the
      // cellular block.
      EXPECT_EQ(blk.KsnDrawCnt, c + (kind == qlv::kKindCaisson ? 14 : 8) * 8);
      // The outline starts at the placement point and ends under a body face.
      EXPECT_EQ(blk.KsnVtxX[0], 0);
      EXPECT_EQ(blk.KsnVtxY[c - 1], 0);
      // Types 1 to 4 have a footing on the left, so the list ends at the body's left face, x 1.
      // Types 5 to 7 have none there and end at the right face, x 8.
      EXPECT_DOUBLE_EQ(blk.KsnVtxX[c - 1], t <= 4 ? 1.0 : 8.0);
    }
  }
}

TEST(KsnOutline, TrapezoidalAndLandSideFootings) {
  // Types 2 and 7 slope the footing top over its full length, from 0.5 at the toe to 0.8 at the
  // body; type 6 keeps it flat and rises only over the last 0.3.
  BlkRec b2 = Caisson(2, 1);
  ASSERT_TRUE(qlv::CalcKsnOutline(b2));
  ExpectPoints(
      b2.KsnVtxX, b2.KsnVtxY, 0,
      {{0, 0}, {0, 0.5}, {1, 0.8}, {1, 10}, {9, 10}, {9, 0.8}, {10, 0.5}, {10, 0}, {9, 0}, {1, 0}});
  BlkRec b6 = Caisson(6, 1);
  ASSERT_TRUE(qlv::CalcKsnOutline(b6));
  ExpectPoints(b6.KsnVtxX, b6.KsnVtxY, 0,
               {{0, 0}, {0, 10}, {8, 10}, {8, 0.8}, {8.3, 0.5}, {9, 0.5}, {9, 0}, {8, 0}});
  BlkRec b7 = Caisson(7, 1);
  ASSERT_TRUE(qlv::CalcKsnOutline(b7));
  ExpectPoints(b7.KsnVtxX, b7.KsnVtxY, 0,
               {{0, 0}, {0, 10}, {8, 10}, {8, 0.8}, {9, 0.5}, {9, 0}, {8, 0}});
  // Chambers start behind the side wall at the body face, not at the toe.
  EXPECT_DOUBLE_EQ(b7.KsnVtxX[7], 0.4);
}

TEST(KsnOutline, CellularFacesAndHaunchLines) {
  // Each line is a pair, top at 6 and then bottom at 0. Entries 4 to 11 are the four wall faces;
  // 12 to 19 are the haunch lines, 0.2 inside the chambers: 0.25 + 0.2 = 0.45 and 2.4 - 0.2 = 2.2.
  BlkRec blk = Cellular(0);
  ASSERT_TRUE(qlv::CalcKsnOutline(blk));
  EXPECT_EQ(blk.KsnVtxCnt, 4);
  EXPECT_EQ(blk.KsnDrawCnt, 20);
  ExpectPoints(blk.KsnVtxX, blk.KsnVtxY, 0,
               {{0, 0},   {0, 6},   {5, 6},   {5, 0},    {0.25, 6}, {0.25, 0}, {2.4, 6},
                {2.4, 0}, {2.6, 6}, {2.6, 0}, {4.75, 6}, {4.75, 0}, {0.45, 6}, {0.45, 0},
                {2.2, 6}, {2.2, 0}, {2.8, 6}, {2.8, 0},  {4.55, 6}, {4.55, 0}});
}

TEST(KsnOutline, CellularWithoutSeaSideWall) {
  // Option 2 drops the 0.25 wall on the left, so the first chamber starts at 0 and each line moves
  // left by 0.25: the last face goes from 4.75 to 4.5.
  BlkRec blk = Cellular(2);
  ASSERT_TRUE(qlv::CalcKsnOutline(blk));
  const double faces[] = {0, 2.15, 2.35, 4.5};
  const double haunch[] = {0.2, 1.95, 2.55, 4.3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(blk.KsnVtxX[4 + 2 * i], faces[i], 1e-12) << i;
    EXPECT_NEAR(blk.KsnVtxX[12 + 2 * i], haunch[i], 1e-12) << i;
  }
  BlkRec both = Cellular(0), sea = Cellular(1);
  qlv::CalcKsnOutline(both);
  qlv::CalcKsnOutline(sea);
  EXPECT_EQ(both.KsnVtxX, sea.KsnVtxX);
  EXPECT_EQ(both.KsnVtxY, sea.KsnVtxY);
}

TEST(KsnOutline, ShorterListLeavesTheEntriesBehind) {
  BlkRec blk = Caisson(1, 2);
  ASSERT_TRUE(qlv::CalcKsnOutline(blk));
  const auto before = blk.KsnVtxX;
  blk.KsnCellCntX = 1;
  blk.KsnFooting = qlv::Footing::none;
  ASSERT_TRUE(qlv::CalcKsnOutline(blk));
  EXPECT_EQ(blk.KsnDrawCnt, 18);
  // A shorter list does not clear the tail, so readers must stop at KsnDrawCnt; entries 18 to 39
  // still hold the two-chamber points.
  for (int k = 18; k < 40; ++k)
    EXPECT_EQ(blk.KsnVtxX[k], before[k]) << k;
}

// Zero chambers (a block not yet laid out) is accepted and changes nothing, not even the footing
// of type 5; counts and types outside the record are refused alike.
TEST(KsnOutline, ZeroChambersAndDamagedCountsChangeNothing) {
  struct Case {
    const char* name;
    int chambers, footing;
    bool ok;
  } cases[] = {
      {"zero chambers", 0, 5, true},
      {"nine chambers", 9, 1, false},
      {"chambers from a damaged file", 32767, 1, false},
      {"negative chambers", -1, 1, false},
      {"footing type 0", 2, 0, false},
      {"footing type 8", 2, 8, false},
      {"negative footing type", 2, -3, false},
  };
  for (int kind : {qlv::kKindCaisson, qlv::kKindCellular}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      BlkRec blk = Caisson(1, 2);
      blk.Kind = kind;
      blk.KsnCellCntX = c.chambers;
      blk.KsnFooting = eng::footing_of(c.footing);
      // These markers differ from what a completed calculation would store, so they show that
      // neither a refusal nor the accepted zero-chamber call writes anything.
      blk.KsnVtxX[0] = 42;
      blk.KsnVtxCnt = 3;
      blk.KsnDrawCnt = 5;
      EXPECT_EQ(qlv::CalcKsnOutline(blk), c.ok);
      EXPECT_EQ(blk.KsnVtxX[0], 42);
      EXPECT_EQ(blk.KsnVtxCnt, 3);
      EXPECT_EQ(blk.KsnDrawCnt, 5);
      EXPECT_EQ(blk.KsnFootL, 1);
    }
  }
}

TEST(CalcBlkOutline, CaissonThroughTheProjectAndItsVertexRange) {
  auto prj = qlv_test::NewProject();
  prj->BlkDat[19] = Caisson(1, 2);
  ASSERT_TRUE(qlv::CalcBlkOutline(*prj, 19));
  int first = -1, end = -1;
  ASSERT_TRUE(qlv::GetBlkVertexRange(*prj, 19, first, end));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(end, 40);
  double x, y;
  // Entry 39 is the last of the range, the top of the second chamber's right face at 9 - 0.4 =
  // 8.6.
  ASSERT_TRUE(qlv::GetBlkVertex(*prj, 19, 39, x, y));
  EXPECT_DOUBLE_EQ(x, 8.6);
  EXPECT_DOUBLE_EQ(y, 10);

  prj->BlkDat[19].KsnCellCntX = 12;
  EXPECT_FALSE(qlv::CalcBlkOutline(*prj, 19));
}

} // namespace
