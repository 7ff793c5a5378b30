// The block outline records: sheet millimetres, layers and letters, and the edges of every
// block kind with the cases the drawing must show or leave out.
#include "main/output/blk_outline_records.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/numtext.h"
#include "tests/support/csv_numbers.h"

namespace {

using qlv::BlkRec;
using Lines = std::vector<std::string>;

struct Dl {
  int layer = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool zero() const { return x1 == x2 && y1 == y2; }
};

std::vector<Dl> DlOf(const Lines& lines) {
  std::vector<Dl> out;
  for (const auto& l : lines)
    if (l.rfind("DL", 0) == 0) {
      double v[9] = {};
      EXPECT_EQ(qlv_test::scan_doubles_csv(l.substr(2), v, 9), 9) << l;
      out.push_back({static_cast<int>(v[1]), v[5], v[6], v[7], v[8]});
    }
  return out;
}

struct Fixture {
  std::unique_ptr<qlv::Project> prj = std::make_unique<qlv::Project>();
  Fixture() {
    for (int i = 0; i < qlv::kBlkMax; ++i)
      prj->BlkNo[i] = i;
  }
  BlkRec& Slot(int i, int kind) {
    prj->BlkDat[i].Kind = kind;
    return prj->BlkDat[i];
  }
};

// A caisson of n chambers whose vertex k of chamber u stands at (20u + k, 50): an edge tells
// its chamber and number by its start.
BlkRec& Caisson(Fixture& f, int n, bool band_dropped) {
  BlkRec& b = f.Slot(0, qlv::kKindCaisson);
  b.KsnVtxCnt = 4;
  b.KsnCellCntX = n;
  for (int u = 0; u < n; ++u)
    for (int k = 0; k < 14; ++k) {
      b.KsnVtxX[4 + 14 * u + k] = 20 * u + k;
      b.KsnVtxY[4 + 14 * u + k] = 50;
    }
  b.KsnHachiOn = b.KsnHachiDrop = band_dropped ? 1 : 0;
  return b;
}

TEST(BlkOutlineRecords, SheetPointsLayersAndLetters) {
  Fixture f;
  f.prj->BlkNo[1] = 2;
  BlkRec& p = f.Slot(1, qlv::kKindPolygon);
  p.NinX = 10;
  p.NinY = 0;
  p.NinVtxCnt = 3;
  p.NinVtxX = {1, 2, 1};
  p.NinVtxY = {2, 2, 3};
  p.NinLabelX = 10; // (xmin, ymin)
  p.NinLabelY = 0;
  BlkRec& s = f.Slot(4, qlv::kKindSho);
  s.ShoVtxX = {10, 11, 11, 10};
  s.ShoVtxY = {0, 0, 1, 1};
  s.ShoLabelX = 10;
  f.prj->BlkNo[4] = 0;
  const Lines lines = qlv::WriteBlkOutlines(*f.prj, 10, 0);
  // (1, 2) on the base point (10, 0): ((11 − 10) · 1000 / 100 + 20, 2 · 10 + 20) = (30, 40).
  ASSERT_EQ(lines.size(), 3u + 1 + 4 + 1);
  EXPECT_EQ(lines[0], "DL0,3,-1,-1,-1,30,40,40,40");
  EXPECT_EQ(lines[2], "DL0,3,-1,-1,-1,30,50,30,40");
  EXPECT_EQ(lines[3], "VJ0,3,-1,-1,-1,19,19,2,2,0,0,C");
  // Slot 4 after slot 1 whatever the letters.
  EXPECT_EQ(lines[4], "DL0,1,-1,-1,-1,20,20,30,20");
  EXPECT_EQ(lines[8], "VJ0,1,-1,-1,-1,19,19,2,2,0,0,A");
}

TEST(BlkOutlineRecords, UnsetCornersDrawNoEdge) {
  Fixture f;
  BlkRec& r = f.Slot(0, qlv::kKindRect);
  r.NinVtxX[10] = 0, r.NinVtxY[10] = 0;
  r.NinVtxX[11] = 2, r.NinVtxY[11] = 0;
  r.NinVtxX[12] = 9999, r.NinVtxY[12] = 1; // unset: the two edges at it are left out
  r.NinVtxX[13] = 0, r.NinVtxY[13] = 1;
  const auto dl = DlOf(qlv::WriteBlkOutlines(*f.prj, 0, 0));
  ASSERT_EQ(dl.size(), 2u);
  EXPECT_EQ(dl[0].x2, 40);
  EXPECT_EQ(dl[1].y1, 30); // corner 13 back to 10
}

TEST(BlkOutlineRecords, CaissonChambersWithAndWithoutALoweredBand) {
  {
    Fixture f;
    BlkRec& b = Caisson(f, 3, false);
    // Without a band the band vertices coincide with the faces: edges 1-4 and 10-13 vanish.
    for (int u = 0; u < 3; ++u)
      for (int k : {1, 2, 3, 4, 9, 10, 11, 12, 13})
        b.KsnVtxX[4 + 14 * u + k] = k < 5 ? 20 * u : 20 * u + 13;
    const auto dl = DlOf(qlv::WriteBlkOutlines(*f.prj, 0, 0));
    ASSERT_EQ(dl.size(), 4u + 3 * 13);
    for (int u = 0; u < 3; ++u) {
      int zero = 0;
      for (int k = 1; k <= 13; ++k)
        zero += dl[4 + 13 * u + k - 1].zero();
      EXPECT_EQ(zero, 8) << u;
    }
  }
  Fixture f;
  Caisson(f, 3, true);
  const auto dl = DlOf(qlv::WriteBlkOutlines(*f.prj, 0, 0));
  // Edge k of chamber u starts at vertex k − 1: x = (20u + k − 1) · 10 + 20.
  std::vector<int> edges;
  for (size_t i = 4; i < dl.size(); ++i)
    edges.push_back(static_cast<int>((dl[i].x1 - 20) / 10));
  std::vector<int> want;
  for (int k = 1; k <= 12; ++k)
    want.push_back(k - 1); // chamber 0: edges 1-12
  for (int k = 2; k <= 12; ++k)
    want.push_back(20 + k - 1); // chamber 1: edges 2-12
  for (int k = 2; k <= 13; ++k)
    want.push_back(40 + k - 1); // chamber 2: edges 2-13
  want.push_back(12);           // partition top C(0, 12) -> C(1, 1)
  want.push_back(20 + 12);      // C(1, 12) -> C(2, 1)
  EXPECT_EQ(edges, want);
  EXPECT_EQ(dl.back().x2, (40 + 1) * 10 + 20);
}

// One caisson chamber: left face x = 1 from the top 10 to 1.5, haunches of 0.5, floor at 1,
// right face x = 4; no band.
BlkRec& OneChamber(Fixture& f) {
  BlkRec& b = f.Slot(0, qlv::kKindCaisson);
  b.KsnVtxCnt = 4;
  b.KsnCellCntX = 1;
  b.KsnX = 0, b.KsnY = 0, b.KsnH = 10, b.KsnB = 5;
  const double v[14][2] = {{1, 10},  {1, 10},  {1, 10}, {1, 10}, {1, 10}, {1, 1.5}, {1.5, 1},
                           {3.5, 1}, {4, 1.5}, {4, 10}, {4, 10}, {4, 10}, {4, 10},  {4, 10}};
  for (int k = 0; k < 14; ++k) {
    b.KsnVtxX[4 + k] = v[k][0];
    b.KsnVtxY[4 + k] = v[k][1];
  }
  return b;
}

TEST(BlkOutlineRecords, FillLayerBoundariesAcrossTheChamber) {
  struct Case {
    const char* name;
    int layers;
    double t0, t1;
    Lines lines;
  };
  // Levels 10 − 3 = 7 and 7 − 2 = 5: x from the left face 1 to the right face 4, in sheet mm
  // (1 · 10 + 20 = 30, 4 · 10 + 20 = 60).
  const Case cases[] = {
      {"one layer: no boundary", 1, 3, 2, {}},
      {"three layers: two", 3, 3, 2, {"DL0,1,-1,-1,-1,30,90,60,90", "DL0,1,-1,-1,-1,30,70,60,70"}},
      {"a boundary below the floor: none", 3, 3, 8, {"DL0,1,-1,-1,-1,30,90,60,90"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    BlkRec& b = OneChamber(f);
    b.KsnLyrCnt = c.layers;
    b.KsnLyrT[0][0] = c.t0;
    b.KsnLyrT[1][0] = c.t1;
    const Lines all = qlv::WriteBlkOutlines(*f.prj, 0, 0);
    const Lines fill(all.begin() + 4 + 13, all.end() - 1);
    EXPECT_EQ(fill, c.lines);
  }
}

// A cellular block of two chambers 2 wide: D(u) faces at x = 1 + 3u and 3 + 3u, from 10 to 1.
BlkRec& Cellular(Fixture& f) {
  BlkRec& b = f.Slot(0, qlv::kKindCellular);
  b.KsnVtxCnt = 4;
  b.KsnCellCntX = 2;
  b.KsnX = 10, b.KsnY = 0, b.KsnH = 10, b.KsnB = 7, b.KsnSideX = 0.5, b.KsnFootL = 1.5;
  for (int u = 0; u < 2; ++u) {
    b.KsnCellX[u] = 2;
    const double d[4][2] = {
        {1.0 + 3 * u, 10}, {1.0 + 3 * u, 1}, {3.0 + 3 * u, 10}, {3.0 + 3 * u, 1}};
    for (int k = 0; k < 4; ++k) {
      b.KsnVtxX[4 + 4 * u + k] = d[k][0];
      b.KsnVtxY[4 + 4 * u + k] = d[k][1];
    }
  }
  return b;
}

TEST(BlkOutlineRecords, CellularPartitionOpenings) {
  Fixture f;
  BlkRec& b = Cellular(f);
  qlv::KsnSlitRec& s = b.KsnSlit[3];
  s.Sw = -1; // present
  s.Dist = 1;
  s.Height = 2;
  s.Width[0] = 0.0001; // too narrow to draw
  s.Width[1] = 0.0002;
  const auto dl = DlOf(qlv::WriteBlkOutlines(*f.prj, 0, 0));
  ASSERT_EQ(dl.size(), 4u + 4 + 4);
  // Chamber 1: xa = 4 + (2 − 0.0002) / 2 = 4.9999, ya = 10 − 1 = 9, yb = 7.
  EXPECT_DOUBLE_EQ(dl[8].x1, 4.9999 * 10 + 20);
  EXPECT_DOUBLE_EQ(dl[8].y1, 110);
  EXPECT_DOUBLE_EQ(dl[9].y2, 90);
}

TEST(BlkOutlineRecords, SideWallOpeningsFromTheFaceOfTheFooting) {
  for (int footing = 1; footing <= 7; ++footing) {
    SCOPED_TRACE(footing);
    Fixture f;
    BlkRec& b = Cellular(f);
    b.KsnFooting = eng::footing_of(footing);
    b.KsnSlit[0].Sw = -1;
    b.KsnSlit[0].Dist = 1;
    b.KsnSlit[0].Height = 2;
    const auto dl = DlOf(qlv::WriteBlkOutlines(*f.prj, 0, 0));
    ASSERT_EQ(dl.size(), 4u + 4 + 2);
    // Types 1 to 4 have a sea-side footing: the wall face stands at KsnX + KsnFootL.
    const double x0 = 10 + (footing <= 4 ? 1.5 : 0);
    EXPECT_DOUBLE_EQ(dl[8].x1, x0 * 10 + 20);
    EXPECT_DOUBLE_EQ(dl[8].x2, (x0 + 0.5) * 10 + 20);
    EXPECT_DOUBLE_EQ(dl[9].y1, (10 - 1 - 2) * 10 + 20);
  }
}

TEST(BlkOutlineRecords, CatalogueShapeMirroredWithinItsWidth) {
  Fixture f;
  BlkRec& b = f.Slot(0, qlv::kKindShb);
  b.ShbIdx = 0;
  b.ShbX = 5;
  b.ShbMirror = 1;
  qlv::ShbRec& s = f.prj->ShbDat[0];
  s.B = 3;
  s.SegCnt = 1;
  s.SegFrom[1] = 1;
  s.SegTo[1] = 2;
  s.OlX[1] = 0.5, s.OlY[1] = 0;
  s.OlX[2] = 1, s.OlY[2] = 1;
  const auto dl = DlOf(qlv::WriteBlkOutlines(*f.prj, 0, 0));
  ASSERT_EQ(dl.size(), 1u);
  EXPECT_DOUBLE_EQ(dl[0].x1, (5 + 2.5) * 10 + 20); // ShbX + B − 0.5
  s.SegCnt = 0;
  const Lines only = qlv::WriteBlkOutlines(*f.prj, 0, 0);
  ASSERT_EQ(only.size(), 1u);
  EXPECT_EQ(only[0].substr(0, 2), "VJ");
}

} // namespace
