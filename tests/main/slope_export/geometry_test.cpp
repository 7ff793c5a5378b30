// The search centre, the merging of terrain points and the constituent-point table.
#include <gtest/gtest.h>

#include <memory>

#include "main/project/project_defaults.h"
#include "main/slope_export/bishop_export.h"
#include "main/slope_export/point_table.h"
#include "tests/support/program_folder.h"

namespace {

TEST(CalcSlipCentre, CircumcentreOfThreePoints) {
  struct Case {
    double px, py, qx, qy, cx, cy;
  };
  // P (10, -5), M (0, -8), Q (-10, -8): x = -5 on the bisector of MQ;
  // 5^2 + (cy + 8)^2 = 15^2 + (cy + 5)^2 gives 6 cy = 161, cy = 26.8333.
  // P (7, -11.5), M (-2, -14), Q (-11, -14): x = -6.5;
  // 4.5^2 + (cy + 14)^2 = 13.5^2 + (cy + 11.5)^2 gives 5 cy = 98.25, cy = 19.65.
  const Case cases[] = {{10, -5, -10, -8, -5, 161.0 / 6}, {7, -11.5, -11, -14, -6.5, 19.65}};
  for (const Case& c : cases) {
    double cx = 0, cy = 0;
    ASSERT_TRUE(qlv::CalcSlipCentre(c.px, c.py, c.qx, c.qy, cx, cy));
    EXPECT_NEAR(cx, c.cx, 1e-9);
    EXPECT_NEAR(cy, c.cy, 1e-9);
    // Equal distance to the three points.
    const double xm = (c.px + c.qx) / 2;
    const double r2 = (c.px - cx) * (c.px - cx) + (c.py - cy) * (c.py - cy);
    EXPECT_NEAR((xm - cx) * (xm - cx) + (c.qy - cy) * (c.qy - cy), r2, 1e-9);
    EXPECT_NEAR((c.qx - cx) * (c.qx - cx) + (c.qy - cy) * (c.qy - cy), r2, 1e-9);
  }
  double cx = 1, cy = 2;
  EXPECT_FALSE(qlv::CalcSlipCentre(5, -3, -5, -3, cx, cy)); // one level: collinear
  EXPECT_EQ(cx, 1);
  EXPECT_EQ(cy, 2);
}

TEST(MergeTerrainPoints, LaterPointJoinsTheEarlier) {
  std::vector<qlv::SdwPoint> pts = {
      {0, 0, 0}, {-1, 5, 5}, {2, 0.00005, 0.00005}, {3, 5, 5}, {4, 1, 1}};
  std::vector<qlv::SdwSegment> segs = {{1, 0, 2}, {1, 3, 4}, {1, 2, 4}};
  qlv::MergeTerrainPoints(pts, segs);
  EXPECT_EQ(pts[2].No, -1);
  EXPECT_EQ(pts[3].No, 3); // point 1 is numbered -1 and takes no merge
  EXPECT_EQ(segs[0].Kind, -1);
  EXPECT_EQ(segs[2].From, 0);
  EXPECT_EQ(segs[1].From, 3);
}

TEST(PointTable, UniquePointsAndTable) {
  std::vector<double> xs, ys;
  qlv::AddUniquePoint(xs, ys, 0, 0);
  qlv::AddUniquePoint(xs, ys, 0.0001, 0);        // not closer than 0.0001
  qlv::AddUniquePoint(xs, ys, 0.00005, 0.00005); // closer in both
  EXPECT_EQ(xs, (std::vector<double>{0, 0.0001}));

  qlv_test::TempDir dir;
  auto prj = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*prj);
  prj->WorkDir = dir.path().string();
  ASSERT_TRUE(qlv::WritePointTable(*prj));
  EXPECT_EQ(qlv_test::read_text(dir.path() / "構成点座標.CSV"), ""); // every slot empty

  // Two rectangles sharing a corner, and a mirrored catalogue shape.
  qlv::BlkRec& a = prj->BlkDat[0];
  a.Kind = 1;
  a.NinVtxX[10] = 0, a.NinVtxY[10] = 0, a.NinVtxX[11] = 12.345678, a.NinVtxY[11] = 0;
  a.NinVtxX[12] = 12.345678, a.NinVtxY[12] = 2, a.NinVtxX[13] = 0, a.NinVtxY[13] = 2;
  qlv::BlkRec& b = prj->BlkDat[1];
  b.Kind = 1;
  b.NinVtxX[10] = 0, b.NinVtxY[10] = 2, b.NinVtxX[11] = 3, b.NinVtxY[11] = 2;
  b.NinVtxX[12] = 3, b.NinVtxY[12] = 9999, b.NinVtxX[13] = 0, b.NinVtxY[13] = 4;
  qlv::BlkRec& c = prj->BlkDat[2];
  c.Kind = qlv::kKindShb;
  c.ShbIdx = 0, c.ShbMirror = 1, c.ShbX = 20, c.ShbY = 1;
  qlv::ShbRec& s = prj->ShbDat[0];
  s.B = 4, s.OlCnt = 3;
  s.OlX[1] = 0, s.OlY[1] = 0, s.OlX[2] = 1, s.OlY[2] = 0, s.OlX[3] = 9, s.OlY[3] = 9;
  s.SegCnt = 1, s.SegFrom[1] = 1, s.SegTo[1] = 2; // point 3 ends no segment
  ASSERT_TRUE(qlv::WritePointTable(*prj));
  EXPECT_EQ(qlv_test::read_text(dir.path() / "構成点座標.CSV"),
            "1,0,0\r\n2,12.345678,0\r\n3,12.345678,2\r\n4,0,2\r\n5,3,2\r\n6,0,4\r\n"
            "7,24,1\r\n8,23,1\r\n");
}

} // namespace
