// The caisson model: the surface closes, runs outwards and encloses the concrete volume worked
// out by hand; the edge and triangle counts per footing type; the record texts.
#include "main/output/ksn_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qlv::KsnPoint;

// B 8, H 10, L 10, T 0.8, walls 0.4, partitions 0.3, 2 × 2 chambers 3.45 × 4.45, haunch 0.3,
// footing height 0.5, length 1.0, haunch 0.3.
qlv::BlkRec Caisson(int footing) {
  qlv::BlkRec b;
  b.Kind = qlv::kKindCaisson;
  b.KsnB = 8, b.KsnH = 10, b.KsnL = 10, b.KsnBottom = 0.8;
  b.KsnSideX = b.KsnSideY = 0.4;
  b.KsnPartX = b.KsnPartY = 0.3;
  b.KsnCellCntX = b.KsnCellCntY = 2;
  b.KsnCellX[0] = b.KsnCellX[1] = 3.45;
  b.KsnCellY[0] = b.KsnCellY[1] = 4.45;
  b.KsnHaunch = 0.3;
  b.KsnFootH = 0.5, b.KsnFootL = 1.0, b.KsnFootHaunch = 0.3;
  b.KsnFooting = eng::footing_of(footing);
  return b;
}

// Sum of the area vectors and the signed volume (divergence theorem), in metres.
void Measure(const qlv::KsnModel& m, double area[3], double& volume) {
  area[0] = area[1] = area[2] = 0;
  volume = 0;
  for (const auto& t : m.triangles) {
    const double ax = t[1].x - t[0].x, ay = t[1].y - t[0].y, az = t[1].z - t[0].z;
    const double bx = t[2].x - t[0].x, by = t[2].y - t[0].y, bz = t[2].z - t[0].z;
    area[0] += (ay * bz - az * by) / 2e6;
    area[1] += (az * bx - ax * bz) / 2e6;
    area[2] += (ax * by - ay * bx) / 2e6;
    volume += (t[0].x * (t[1].y * t[2].z - t[1].z * t[2].y) -
               t[0].y * (t[1].x * t[2].z - t[1].z * t[2].x) +
               t[0].z * (t[1].x * t[2].y - t[1].y * t[2].x)) /
              6e9;
  }
}

TEST(KsnModel, SurfaceEnclosesTheConcreteVolume) {
  const qlv::KsnModel m = qlv::BuildKsnModel(Caisson(1));
  EXPECT_EQ(m.edges.size(), 36u * 4 + 36);
  EXPECT_EQ(m.triangles.size(), 184u);
  double area[3], volume;
  Measure(m, area, volume);
  for (double a : area)
    EXPECT_NEAR(a, 0, 1e-9);
  // Body 8 · 10 · 10 = 800. One chamber: the octagonal prism above the haunches
  // (3.45 · 4.45 − 2 · 0.3²) · (10 − 0.8 − 0.3) = 15.1725 · 8.9 = 135.03525, and below them
  // ∫0..h [(a − 2h + 2s)(b − 2h + 2s) − 2s²] ds = 2.85 · 3.85 · 0.3 + 6.7 · 0.09 + 2 · 0.027 / 3
  // = 3.91275; four chambers 555.792. Two horizontal footings: (1.0 · 0.5 + 0.3² / 2) · 10 · 2
  // = 10.9. So 800 − 555.792 + 10.9 = 255.108, positive when every face points outwards.
  EXPECT_NEAR(volume, 255.108, 1e-9);
}

TEST(KsnModel, TriangleCountsPerFootingType) {
  // 136 chamber triangles and 18 tops and end faces, then 6 per footing, 8 / 6 / 2 per side's
  // outer faces (horizontal / trapezoid / none) and 2 for the bottom.
  const int want[8] = {0, 184, 180, 172, 170, 160, 172, 170};
  for (int ft = 1; ft <= 7; ++ft) {
    SCOPED_TRACE(ft);
    const qlv::KsnModel m = qlv::BuildKsnModel(Caisson(ft));
    EXPECT_EQ(m.triangles.size(), static_cast<size_t>(want[ft]));
    EXPECT_EQ(m.edges.size(), 180u);
    double area[3], volume;
    Measure(m, area, volume);
    for (double a : area)
      EXPECT_NEAR(a, 0, 1e-9);
    EXPECT_GT(volume, 244.208 - 1e-9); // the body without footings
  }
}

TEST(KsnModel, RecordTexts) {
  EXPECT_EQ(qlv::WriteKsnModelLine({1500, 600, 12500}, {1700, 400, 12500}),
            "\"DRAW-LINE\",1500,600,12500,1700,400,12500,\"1\",\"0\"");
  EXPECT_EQ(qlv::WriteKsnModelTriangle({0, 0.5, 0}, {12000, 0, 10}, {-3, 0, 28.000000000000007}),
            "\"DRAW-POLYGON\",0,0.5,0,12000,0,10,-3,0,28,\"1\",\"0\"");
  qlv::BlkRec b = Caisson(5);
  b.KsnName = "ケーソン";
  std::vector<std::string> lines, triangles;
  qlv::WriteKsnModel(b, lines, triangles);
  EXPECT_EQ(lines.front(), ">>> [ケーソン]");
  EXPECT_EQ(lines.size(), 181u);
  EXPECT_EQ(triangles.size(), 160u);
}

} // namespace
