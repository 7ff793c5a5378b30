// Summing the component lists and the lists of mat, load, fills and displaced water, against
// values worked out by hand.
#include "main/floating/fu_lists.h"

#include <gtest/gtest.h>

#include "tests/main/floating/fu_fixture.h"

namespace {

using qlv::FuListRec;
using qlv::FuRow;

const qlv::FuRound kRnd{1, 0};

FuRow Row(double B, double L, double H, double X, double Y, int Num, int Div, double g) {
  return qlv_test::Piece("", B, L, H, X, Y, Num, Div, g);
}

FuListRec List(std::initializer_list<FuRow> rows) {
  FuListRec l;
  for (const FuRow& r : rows)
    l.At(l.Cnt++) = r;
  return l;
}

TEST(SumFuList, RoundsRowsAndCentroids) {
  struct Case {
    const char* what;
    FuListRec list;
    qlv::FuRound rnd;
    double V, W, Wx, Wy, Gx, Gy;
  };
  const Case cases[] = {
      // V 1·2·3 = 6, W 60; X 1.2346 → 1.235, W·X = 74.1 of the rounded X; Y 0.5.
      {"x rounded in place", List({Row(1, 2, 3, 1.2346, 0.5, 1, 1, 10)}), kRnd, 6, 60, 74.1, 30,
       1.235, 0.5},
      {"empty", FuListRec{}, kRnd, 0, 0, 0, 0, 0, 0},
      // A prism half and its equal deduction: rows present, weights cancel.
      {"cancelling", List({Row(2, 2, 2, 3, 1, 1, 2, 20), Row(2, 2, 2, 5, 1, 1, -2, 20)}), kRnd, 0,
       0, -160, 0, 0, 0},
      // 0.01 with the rounding switch: V 1.234·1·1 → 1.23, W 12.3, X 1.2346 → 1.23,
      // W·X 15.129 → 15.13, Gx 15.13 / 12.3 = 1.2300… → 1.23.
      {"switch 1 rounds to 0.01",
       List({Row(1.234, 1, 1, 1.2346, 0.5, 1, 1, 10)}),
       {1, 1},
       1.23,
       12.3,
       15.13,
       6.15,
       1.23,
       0.5},
  };
  for (const Case& c : cases) {
    FuListRec l = c.list;
    qlv::SumFuList(l, c.rnd);
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(l.SumV, c.V, 1e-9);
    EXPECT_NEAR(l.SumW, c.W, 1e-9);
    EXPECT_NEAR(l.SumWx, c.Wx, 1e-9);
    EXPECT_NEAR(l.SumWy, c.Wy, 1e-9);
    EXPECT_NEAR(l.Gx, c.Gx, 1e-9);
    EXPECT_NEAR(l.Gy, c.Gy, 1e-9);
  }
  FuListRec l = List({Row(1, 2, 3, 1.2346, 0.5, 1, 1, 10)});
  qlv::SumFuList(l, kRnd);
  EXPECT_DOUBLE_EQ(l.Row[0].X, 1.235);
}

TEST(CalcWaterplaneInertia, SmallerSideCubed) {
  struct Case {
    double Bc, Lc, I;
  };
  const Case cases[] = {
      {10, 10, 833.333}, // 10·10·10²/12 = 833.33…
      {12, 20, 2880},    // 20·12³/12
      {10, 12, 1000},    // 12·10³/12
      {12, 15, 2160},    // 15·12³/12
      {20, 12, 2880},    // the same with the sides swapped
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(qlv::CalcWaterplaneInertia(c.Bc, c.Lc, kRnd), c.I) << c.Bc << " " << c.Lc;
}

TEST(CalcDraft, BoxCarriesWhatTheFootingsDoNot) {
  // 6368.256 / (10·12·10.1) = 5.2543366…
  EXPECT_NEAR(qlv::CalcDraft(6368.256, 0, 0, 10, 12, 10.1, 0), 5.2543366, 1e-7);
  // Footing buoyancy 246.46 and mat 30.3: (13589.688 − 246.46 − 30.3) / (12·15·10.1).
  EXPECT_NEAR(qlv::CalcDraft(13589.688, 246.46, 30.3, 12, 15, 10.1, 1), 13312.928 / 1818, 1e-9);
  EXPECT_NEAR(qlv::CalcDraft(13589.688, 246.46, 30.3, 12, 15, 10.1, 0), 13343.228 / 1818, 1e-9);
  EXPECT_EQ(qlv::CalcDraft(100, 0, 0, 0, 15, 10.1, 0), 0);
}

TEST(BuildMatList, CoversTheBaseWithItsFootings) {
  qlv::BlkRec b = qlv_test::SampleCaisson(); // B 12, fl 1
  FuListRec mat;
  struct Case {
    int F;
    double t, g, B;
    int cnt;
  };
  const Case cases[] = {{1, 0.5, 20, 14, 1}, {2, 0.5, 20, 14, 1}, {3, 0.5, 20, 13, 1},
                        {5, 0.5, 20, 12, 1}, {1, 0.5, 0, 0, 0},   {1, 0, 20, 0, 0}};
  for (const Case& c : cases) {
    b.KsnFooting = eng::footing_of(c.F);
    qlv::BuildMatList(b, mat, c.t, c.g);
    ASSERT_EQ(mat.Cnt, c.cnt) << c.F;
    if (c.cnt) {
      EXPECT_DOUBLE_EQ(mat.Row[0].B, c.B);
      EXPECT_DOUBLE_EQ(mat.Row[0].X, c.B / 2);
      EXPECT_DOUBLE_EQ(mat.Row[0].Y, 0.25);
    }
  }
}

TEST(SumFuGroups, MatLiftsTheOtherGroupsAndLoadAddsUnrounded) {
  qlv::BlkRec b = qlv_test::BoxCaisson();
  FuListRec body, none, mat, load;
  qlv::BuildMatList(b, mat, 0.5, 20); // 10 × 12 × 0.5 = 60 m³, 1200 kN at y 0.25, x 5
  qlv::SumFuList(mat, kRnd);
  body = List({Row(10, 12, 1, 5, 0.5, 1, 1, 24)}); // 120 m³, 2880 kN
  qlv::SumFuList(body, kRnd);
  qlv::SetLoadList(load, "クレーン", -50, 2, 3);
  qlv::FuSumRec s;
  qlv::SumFuGroups(body, none, none, s, mat, none, load, kRnd);
  EXPECT_DOUBLE_EQ(s.GrpGy[qlv::kFuGrpBody], 1.0);  // 0.5 + tm 0.5
  EXPECT_DOUBLE_EQ(s.GrpWy[qlv::kFuGrpBody], 2880); // 2880 · 1.0
  EXPECT_DOUBLE_EQ(s.GrpGy[qlv::kFuGrpMat], 0.25);  // from the mat's underside
  EXPECT_DOUBLE_EQ(s.GrpGy[qlv::kFuGrpLoad], 3.5);  // 3 + 0.5
  EXPECT_EQ(s.GrpName[qlv::kFuGrpLoad], "クレーン");
  EXPECT_DOUBLE_EQ(s.TotW, 2880 + 1200 - 50);
  // Wy: 2880 + 300 + (−50·3.5) = 3005; Wx: 14400 + 6000 − 100 = 20300.
  EXPECT_DOUBLE_EQ(s.TotGy, 0.746); // 3005 / 4030 = 0.74566…
  EXPECT_DOUBLE_EQ(s.TotGx, 5.037); // 20300 / 4030 = 5.03722…

  qlv::SetLoadList(load, "クレーン", 0, 2, 3);
  qlv::ClearFuList(mat);
  qlv::SumFuGroups(body, none, none, s, mat, none, load, kRnd);
  EXPECT_EQ(s.GrpName[qlv::kFuGrpLoad], "");
  EXPECT_DOUBLE_EQ(s.TotW, 2880);
  EXPECT_DOUBLE_EQ(s.GrpGy[qlv::kFuGrpBody], 0.5);
}

// A caisson with one chamber 4 wide and 5 long, slab 0.5, haunches 0.3, no footing.
qlv::BlkRec HaunchCaisson() {
  qlv::BlkRec b = qlv_test::BoxCaisson();
  b.KsnBottom = 0.5;
  b.KsnSideX = 0.5;
  b.KsnHaunch = b.KsnHaunchB = 0.3;
  qlv_test::SetCells(b, {4}, {5});
  return b;
}

struct Expect {
  double B, L, H, X, Y;
  int Num, Div;
};

void ExpectRows(const FuListRec& l, std::initializer_list<Expect> rows) {
  ASSERT_EQ(l.Cnt, static_cast<int>(rows.size()));
  int i = 0;
  for (const Expect& e : rows) {
    SCOPED_TRACE(i);
    const FuRow& r = l.Row[i++];
    EXPECT_NEAR(r.B, e.B, 1e-12);
    EXPECT_NEAR(r.L, e.L, 1e-12);
    EXPECT_NEAR(r.H, e.H, 1e-12);
    EXPECT_NEAR(r.X, e.X, 1e-12);
    EXPECT_NEAR(r.Y, e.Y, 1e-12);
    EXPECT_EQ(r.Num, e.Num);
    EXPECT_EQ(r.Div, e.Div);
  }
}

TEST(BuildBallastList, HaunchDeductionsByThickness) {
  const qlv::BlkRec b = HaunchCaisson();
  qlv::FuCellXcArr xc{};
  xc[0] = 2.5; // 0.5 + 4/2
  FuListRec l;
  // t 0.2 < h 0.3: e 0.1, a = b = 0.2; row 0 is 4 − 0.2 wide and 5 − 0.2 long.
  qlv::BuildBallastList(b, l, 0, 0.2, 22.6, xc, 0);
  ExpectRows(l, {{3.8, 4.8, 0.2, 2.5, 0.6, 1, 1},
                 {0.2, 0.2, 0.2, 2.5, 0.6, 4, -2},
                 {3.4, 0.2, 0.2, 2.5, 0.5 + 0.2 / 3, 2, -2},
                 {0.2, 4.4, 0.2, 2.5, 0.5 + 0.2 / 3, 2, -2},
                 {0.2, 0.2, 0.2, 2.5, 0.575, 4, -3}});
  // t 0.5 > h: e 0, the whole haunch (legs 0.3) lies in the ballast.
  qlv::BuildBallastList(b, l, 0, 0.5, 22.6, xc, 0);
  ExpectRows(l, {{4, 5, 0.5, 2.5, 0.75, 1, 1},
                 {0.3, 0.3, 0.5, 2.5, 0.75, 4, -2},
                 {3.4, 0.3, 0.3, 2.5, 0.6, 2, -2},
                 {0.3, 4.4, 0.3, 2.5, 0.6, 2, -2},
                 {0.3, 0.3, 0.3, 2.5, 0.5 + 0.9 / 8, 4, -3}});
  // The sea-side half: xi 0.5; row 0 of (4 − 0.2)/2 from xi + w/4 + e/2 = 1.55.
  qlv::BuildBallastList(b, l, 0, 0.2, 22.6, xc, 1);
  EXPECT_NEAR(l.Row[0].B, 1.9, 1e-12);
  EXPECT_NEAR(l.Row[0].X, 1.55, 1e-12);
  EXPECT_NEAR(l.Row[2].B, 1.7, 1e-12);               // w/2 − h
  EXPECT_NEAR(l.Row[4].X, 0.5 + 0.1 + 0.125, 1e-12); // xi + e + 5a/8
  EXPECT_EQ(l.Row[3].Num, 1);
  qlv::BuildBallastList(b, l, -1, 0.2, 22.6, xc, 0);
  EXPECT_EQ(l.Cnt, 0);
}

TEST(BuildStabiliserList, LayerOnTheFloorAndAboveTheHaunch) {
  const qlv::BlkRec b = HaunchCaisson();
  qlv::FuCellXcArr xc{};
  xc[0] = 2.5;
  FuListRec l;
  // 0.2 on the floor: e 0.1, a′ = b′ = 0.2, as the ballast of 0.2.
  qlv::BuildStabiliserList(b, l, 0.2, 18, xc, -1, 0, 0, 0, 0);
  ExpectRows(l, {{3.8, 4.8, 0.2, 2.5, 0.6, 1, 1},
                 {0.2, 0.2, 0.2, 2.5, 0.6, 4, -2},
                 {3.4, 0.2, 0.2, 2.5, 0.5 + 0.2 / 3, 2, -2},
                 {0.2, 4.4, 0.2, 2.5, 0.5 + 0.2 / 3, 2, -2},
                 {0.2, 0.2, 0.2, 2.5, 0.575, 4, -3}});
  EXPECT_EQ(l.Row[0].Name, "安定材A室   ");
  // Stabiliser 2 of 0.4 on 0.3 of stabiliser 1, base exactly at h: two rows, the whole
  // vertical haunch (legs 0.3) beside it, as just above h.
  for (double t1 : {0.3, 0.3001}) {
    qlv::BuildStabiliserList(b, l, 0.4, 22.6, xc, -1, 0, 0, t1, 1);
    SCOPED_TRACE(t1);
    ExpectRows(l, {{4, 5, 0.4, 2.5, t1 + 0.7, 1, 1}, {0.3, 0.3, 0.4, 2.5, t1 + 0.7, 4, -2}});
    EXPECT_EQ(l.Row[2].Div, 0);
  }
}

TEST(BuildDisplacementList, FootingRowsByType) {
  qlv::BlkRec b = qlv_test::SampleCaisson();
  FuListRec mat, d;
  // Footing type 3 with fl 1.5 and fk 0.3: X 0.75 and 1.5 − 0.1.
  b.KsnFooting = qlv::Footing::sea_horizontal;
  b.KsnFootL = 1.5;
  b.KsnFootHaunch = 0.3;
  qlv::BuildDisplacementList(b, 10.1, d, 7, mat, 0);
  ExpectRows(d, {{12, 15, 7, 7.5, 3.5, 1, 1},
                 {1.5, 15, 0.8, 0.75, 0.4, 1, 1},
                 {0.3, 15, 0.3, 1.4, 0.9, 1, 2}});
  // Type 1 with the mat under the footings: a fourth row, footings raised by tm.
  b = qlv_test::SampleCaisson();
  qlv::BuildMatList(b, mat, 0.5, 20);
  qlv::SumFuList(mat, kRnd);
  qlv::BuildDisplacementList(b, 10.1, d, 7, mat, 1);
  ExpectRows(d, {{12, 15, 7, 7, 3.5, 1, 1},
                 {1, 15, 0.8, 7, 0.9, 2, 1},
                 {0.2, 15, 0.2, 7, 0.8 + 0.2 / 3 + 0.5, 2, 2},
                 {1, 15, 0.5, 7, 0.25, 2, 1}});
  // No footing: one row whatever the mat.
  b.KsnFooting = qlv::Footing::none;
  qlv::BuildDisplacementList(b, 10.1, d, 7, mat, 1);
  EXPECT_EQ(d.Cnt, 1);
  EXPECT_DOUBLE_EQ(d.Row[0].X, 6);
}

} // namespace
