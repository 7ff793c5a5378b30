// The caisson body take-off and its top band, against quantities worked out by hand.
#include "main/floating/fu_body.h"

#include <gtest/gtest.h>

#include <cmath>

#include "main/floating/fu_lists.h"
#include "tests/main/floating/fu_fixture.h"

namespace {

using qlv::FuListRec;

const qlv::FuRound kRnd{1, 0};

// Runs the builder into locals and hands over the mean chamber centre and the centre array only
// where a test passes a pointer, so a test that needs the rows alone stays short.
FuListRec TakeOff(const qlv::BlkRec& b, double* mean = nullptr, qlv::FuCellXcArr* xc = nullptr) {
  FuListRec l;
  double m = 0;
  qlv::FuCellXcArr c{};
  qlv::BuildBodyList(b, l, m, c);
  if (mean)
    *mean = m;
  if (xc)
    *xc = c;
  return l;
}

TEST(BuildBodyList, WholeCaissonsSumAsByHand) {
  struct Case {
    const char* what;
    qlv::BlkRec blk;
    double V, W, Gx, Gy, I;
  };
  const Case cases[] = {
      // Slab 10·12·0.6 = 72, walls along 2·0.4·12·11.4 = 109.44, across 2·9.2·0.4·11.4 =
      // 83.904. Gy = (1728·0.3 + 2626.56·6.3 + 2013.696·6.3) / 6368.256 = 29752.013 / … = 4.672.
      {"box", qlv_test::BoxCaisson(), 265.344, 6368.256, 5.0, 4.672, 1000},
      // The box 12·15·12.5 = 2250 less 8 chambers 5.4·3.4·11.7 = 1718.496, plus footings 24.6
      // and haunches 7.488 + 0.96 + 1.6 + 0.085.
      {"sample", qlv_test::SampleCaisson(), 566.237, 13589.688, 7.0, 4.763, 2160},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FuListRec l = TakeOff(c.blk);
    // The box has no footing, yet its rows are still there: a part that is absent keeps its place
    // in the list, which lets the tests below address rows by fixed index.
    EXPECT_EQ(l.Cnt, 11);
    qlv::SumFuList(l, kRnd);
    EXPECT_NEAR(l.SumV, c.V, 1e-9);
    EXPECT_NEAR(l.SumW, c.W, 1e-9);
    EXPECT_DOUBLE_EQ(l.Gx, c.Gx);
    EXPECT_DOUBLE_EQ(l.Gy, c.Gy);
    // L·B³/12: 12·10³/12 = 1000 for the box and 15·12³/12 = 2160 for the sample.
    EXPECT_DOUBLE_EQ(qlv::CalcWaterplaneInertia(c.blk.KsnB, c.blk.KsnL, kRnd), c.I);
    for (int i = 0; i < l.Cnt; ++i)
      EXPECT_EQ(l.Row[i].Gamma, 24);
  }
}

TEST(BuildBodyList, CentresOfThreeUnequalChambers) {
  qlv::BlkRec b = qlv_test::SampleCaisson();
  qlv_test::SetCells(b, {2, 3, 4}, {3.4});
  b.KsnSideX = 0.5;
  b.KsnPartX = 0.3;
  // Must agree with the chambers set above: walls 2·0.5, partitions 2·0.3 and chambers 2 + 3 + 4
  // give 10.6. The slab centre checked below is then 1 + 10.6/2 = 6.3, the 1 being the footing in
  // front of the wall.
  b.KsnB = 10.6;
  b.KsnHaunch = b.KsnHaunchB = 0.2;
  double cm = 0;
  qlv::FuCellXcArr xc{};
  FuListRec l = TakeOff(b, &cm, &xc);
  // c = 1 + 0.5 + 1 = 2.5, then 5.3 and 9.1; q = 3.65 and 6.95.
  EXPECT_NEAR(cm, (2.5 + 5.3 + 9.1) / 3, 1e-12);                             // 5.6333
  EXPECT_NEAR(l.Row[3].X, (3.65 + 6.95) / 2, 1e-12);                         // qm 5.3
  // Three different means are told apart here, which equal chambers would hide: row 4 weights each
  // centre by the chamber width, row 7 by the width less a 0.2 haunch at both ends, and row 8
  // counts every chamber once.
  EXPECT_NEAR(l.Row[4].X, (2 * 2.5 + 3 * 5.3 + 4 * 9.1) / 9, 1e-12);         // cw 6.3667
  EXPECT_NEAR(l.Row[7].X, (1.6 * 2.5 + 2.6 * 5.3 + 3.6 * 9.1) / 7.8, 1e-12); // ch 6.4795
  EXPECT_NEAR(l.Row[7].X, 6.4795, 1e-4);
  EXPECT_NEAR(l.Row[8].X, cm, 1e-12);
  EXPECT_DOUBLE_EQ(l.Row[0].X, 6.3);
  // Slots past the last chamber hold 0.
  const qlv::FuCellXcArr want{2.5, 5.3, 9.1, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 11; ++i)
    EXPECT_NEAR(xc[i], want[i], 1e-12) << i;
}

TEST(BuildBodyList, FootingRowsByType) {
  struct Case {
    int F;
    double footX, haunchB, haunchX;
    int num;
  };
  // fl 1.2, fh 0.5, fk 0.3, B 12.
  const Case cases[] = {{1, 7.2, 0.3, 7.2, 2},  {2, 7.2, 1.2, 7.2, 2}, {3, 0.6, 0.3, 1.1, 1},
                        {4, 0.6, 1.2, 0.8, 1},  {5, 0, 0, 0, 0},       {6, 12.6, 0.3, 12.1, 1},
                        {7, 12.6, 1.2, 12.4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.F);
    qlv::BlkRec b = qlv_test::SampleCaisson();
    b.KsnFooting = eng::footing_of(c.F);
    b.KsnFootL = 1.2;
    b.KsnFootH = 0.5;
    b.KsnFootHaunch = 0.3;
    FuListRec l = TakeOff(b);
    ASSERT_EQ(l.Cnt, 11);
    const qlv::FuRow& f = l.Row[9];
    const qlv::FuRow& h = l.Row[10];
    EXPECT_DOUBLE_EQ(f.B, 1.2);
    EXPECT_DOUBLE_EQ(f.H, 0.5);
    EXPECT_NEAR(f.X, c.footX, 1e-12);
    EXPECT_DOUBLE_EQ(f.Y, 0.25);
    EXPECT_EQ(f.Num, c.num);
    EXPECT_NEAR(h.B, c.haunchB, 1e-12);
    EXPECT_DOUBLE_EQ(h.H, 0.3);
    EXPECT_NEAR(h.X, c.haunchX, 1e-12);
    EXPECT_DOUBLE_EQ(h.Y, 0.6);
    EXPECT_EQ(h.Num, c.num);
    EXPECT_EQ(h.Div, 2);
  }
}

// The sample caisson with a top band: height 0.5, 1.0 below the crest, haunch 0.3.
qlv::BlkRec Banded(int nx, int ny, double ts, double tp) {
  // KsnB and KsnL stay those of the sample's 2 by 4 chambers. A test with one chamber across has
  // to set KsnB itself, or the chamber centre and the body's centre line disagree.
  qlv::BlkRec b = qlv_test::SampleCaisson();
  b.KsnCellCntX = nx;
  b.KsnCellCntY = ny;
  for (int i = 0; i < nx; ++i)
    b.KsnCellX[i] = 5.4;
  for (int j = 0; j < ny; ++j)
    b.KsnCellY[j] = 3.4;
  b.KsnHachiOn = 1;
  // In order: band height, distance below the crest, haunch height, thickening ts on the outer
  // walls and tp on the partitions.
  b.KsnHachi = {0.5, 1.0, 0.3, ts, tp};
  return b;
}

TEST(BuildBodyList, LoweredPartitions) {
  qlv::BlkRec b = Banded(2, 3, 0.3, 0.2);
  b.KsnHachiDrop = 1;
  FuListRec l = TakeOff(b);
  // Lowering the partitions splits the vertical haunches into two rows: the 4 in the body's outer
  // corners keep the full 11.7, the other 20 touch a partition. That makes 12 body rows instead of
  // 11, and each later row moves down by one.
  ASSERT_GE(l.Cnt, 12 + 8);
  EXPECT_EQ(l.Row[5].Num, 4);
  EXPECT_EQ(l.Row[6].Num, 20); // 4·2·3 − 4
  EXPECT_EQ(l.Row[6].SubName, "      (隔壁部)");
  EXPECT_DOUBLE_EQ(l.Row[3].H, 12.5 - 0.8 - 1.0); // partitions lower by the band's distance
  EXPECT_DOUBLE_EQ(l.Row[5].H, 11.7);
  EXPECT_EQ(l.Row[10].Name, "フーチング    "); // footing at 10 and 11
  EXPECT_EQ(l.Row[12].Name, "鉢巻拡幅部    ");
  EXPECT_EQ(l.Row[0].Name, "底版          ");
}

struct Group {
  int Div;
  double B, L, X;
  int Num;
};

// The corner rows after the body rows and the eight straight band rows.
void ExpectCorners(const FuListRec& l, std::initializer_list<Group> groups) {
  // Holds only while the partitions are not lowered, since that adds a body row.
  const int first = 11 + 8;
  // A failed assertion leaves this helper only; the caller goes on with its own checks.
  ASSERT_EQ(l.Cnt, first + static_cast<int>(groups.size()));
  int i = first;
  for (const Group& g : groups) {
    SCOPED_TRACE(i);
    const qlv::FuRow& r = l.Row[i++];
    EXPECT_EQ(r.Div, g.Div);
    EXPECT_NEAR(r.B, g.B, 1e-12);
    EXPECT_NEAR(r.L, g.L, 1e-12);
    EXPECT_NEAR(r.X, g.X, 1e-9);
    EXPECT_EQ(r.Num, g.Num);
  }
}

// Each chamber corner gives one piece of width √2·hb and length (U + V)/√2 and two triangles of
// legs U and V, where U and V are the thickenings of the two walls meeting there. The first groups
// belong to the band itself, the later ones to the haunch under it. Corners with the same U and V
// share a row, whose count is their total.
TEST(AppendBandRows, CornerPiecesGroupByKind) {
  const double r2 = std::sqrt(2.0), hb = 0.2;
  {
    SCOPED_TRACE("one chamber: U = V = ts, every group on the chamber centre");
    qlv::BlkRec b = Banded(1, 1, 0.3, 0.2);
    b.KsnB = 6.4; // 0.5 + 5.4 + 0.5; centre 1 + 3.2
    FuListRec l = TakeOff(b);
    ExpectCorners(l, {{1, r2 * hb, 0.6 / r2, 4.2, 4},
                      {2, 0.3, 0.3, 4.2, 8},
                      {2, r2 * hb, 0.6 / r2, 4.2, 4},
                      {3, 0.3, 0.3, 4.2, 8}});
    EXPECT_EQ(l.Row[19].SubName, "       隅角部A");
    EXPECT_EQ(l.Row[13].Num, 0); // no partition to thicken
  }
  {
    SCOPED_TRACE("two chambers across, ts ≠ tp");
    FuListRec l = TakeOff(Banded(2, 1, 0.3, 0.2));
    // Kind 7: (ts, ts) at the outer corners, (tp, ts) at the partition; Kind 8 likewise.
    const double xo = 1.0 + 6.0; // the pairs lie symmetric about the centre line
    ExpectCorners(l, {{1, r2 * hb, 0.6 / r2, xo, 4},
                      {1, r2 * hb, 0.5 / r2, xo, 4},
                      {2, 0.3, 0.3, xo, 8},
                      {2, 0.2, 0.3, xo, 8},
                      {2, r2 * hb, 0.6 / r2, xo, 4},
                      {2, r2 * hb, 0.5 / r2, xo, 4},
                      {3, 0.3, 0.3, xo, 8},
                      {3, 0.2, 0.3, xo, 8}});
  }
  {
    SCOPED_TRACE("ts = tp: one group a kind");
    FuListRec l = TakeOff(Banded(2, 4, 0.3, 0.3));
    // 2·4 chambers with 4 corners each make 32 pieces and 64 triangles; outer and partition
    // corners are now the same size and merge.
    ExpectCorners(l, {{1, r2 * hb, 0.6 / r2, 7, 32},
                      {2, 0.3, 0.3, 7, 64},
                      {2, r2 * hb, 0.6 / r2, 7, 32},
                      {3, 0.3, 0.3, 7, 64}});
  }
  {
    SCOPED_TRACE("no band haunch: no pieces of kinds 11 and 12");
    qlv::BlkRec b = Banded(1, 1, 0.3, 0.2);
    b.KsnB = 6.4;
    // Not exactly 0: a height this small must already count as no haunch.
    b.KsnHachi[2] = 0.00009;
    ExpectCorners(TakeOff(b), {{1, r2 * hb, 0.6 / r2, 4.2, 4}, {2, 0.3, 0.3, 4.2, 8}});
  }
  {
    SCOPED_TRACE("hb = 0: parts A have no volume, parts B remain");
    qlv::BlkRec b = Banded(1, 1, 0.3, 0.2);
    b.KsnB = 6.4;
    b.KsnHaunch = b.KsnHaunchB = 0;
    // Groups without volume are left out of the list altogether, unlike the body and straight band
    // rows, which stay with a count of 0.
    ExpectCorners(TakeOff(b), {{2, 0.3, 0.3, 4.2, 8}, {3, 0.3, 0.3, 4.2, 8}});
  }
}

TEST(AppendBandRows, StraightRows) {
  FuListRec l = TakeOff(Banded(2, 4, 0.3, 0.2));
  // Ln = 15 − 0.8 − 0.6 − 1.6 − 0.6 − 1.2 = 10.2; Bn = 12 − 1 − 0.2 − 0.8 − 0.6 − 0.4 = 9.0.
  const qlv::FuRow& side = l.Row[11];
  // The inner length less what other rows already hold: two 0.4 walls, three 0.2 partitions, eight
  // 0.2 haunches, ts on two wall faces and tp on six partition faces. Counting any of these twice
  // would make the band too heavy.
  EXPECT_NEAR(side.L, 10.2, 1e-12);
  EXPECT_DOUBLE_EQ(side.Y, 12.5 - 1.0 - 0.25);
  EXPECT_EQ(side.Num, 2);
  const qlv::FuRow& across = l.Row[12];
  EXPECT_NEAR(across.B, 9.0, 1e-12);
  EXPECT_NEAR(across.X, 7.0, 1e-12); // ce of two equal chambers: the centre line
  // Every partition is thickened on both faces, so one partition across gives 2 and three along
  // give 6.
  EXPECT_EQ(l.Row[13].Num, 2);       // 2·nx − 2
  EXPECT_EQ(l.Row[14].Num, 6);       // 2·ny − 2
  const qlv::FuRow& haunch = l.Row[15];
  // The haunch hangs under the band as a triangle 0.3 high, its centroid a third of that, 0.1,
  // below the band's underside.
  EXPECT_DOUBLE_EQ(haunch.Y, 12.5 - 1.0 - 0.5 - 0.1);
  EXPECT_EQ(haunch.Div, 2);
}

} // namespace
