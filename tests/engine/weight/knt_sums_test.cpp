// Study-point weight sums: design weights, inertia forces and moments of the wall above each
// study point, by the incremental and the independent method.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/tables.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/jijyu_tables.h"
#include "engine/weight/knt_jf_sum.h"
#include "tests/engine/weight/weight_fixture.h"

namespace {

using eng::g;
using eng::knt_jf_tbl;

double r3(double v) {
  return std::round(v * 1000.0) / 1000.0;
}

class KntSums : public qlv_test::WeightTest {
protected:
  static void expect_same_totals(const eng::knt_jf_rec& a, const eng::knt_jf_rec& b) {
    EXPECT_NEAR(a.sum_wd, b.sum_wd, 1e-9);
    EXPECT_NEAR(a.sum_hk, b.sum_hk, 1e-9);
    EXPECT_NEAR(a.sum_mw_a, b.sum_mw_a, 1e-9);
    EXPECT_NEAR(a.sum_mw_b, b.sum_mw_b, 1e-9);
    EXPECT_NEAR(a.sum_mh_a, b.sum_mh_a, 1e-9);
    EXPECT_NEAR(a.sum_mh_b, b.sum_mh_b, 1e-9);
  }

  eng::knt_jf_recs indep_{};
};

// A 2 m x 3 m rectangle of unit weight 24 with the reinforced-concrete factor 1.1 in case 1
// and kh 0.15, about a study point at its toe.
TEST_F(KntSums, HandCalculationOfOneRectangle) {
  const double x0 = 1.0, y0 = 0.0, b = 2.0, h = 3.0, gamma = 24.0;
  rectangle(0, x0, y0, b, h, gamma, gamma);
  point(0, x0, y0, {0});
  g.psf_tbl[7][1] = 1.1;
  g.case_kh = 0.15;

  eng::calc_jijyu();

  const eng::knt_jf_rec& c0 = knt_jf_tbl[0].jijyu[0][0];
  const eng::knt_jf_rec& c1 = knt_jf_tbl[0].jijyu[1][0];
  ASSERT_EQ(c1.pc_cnt, 1);
  EXPECT_DOUBLE_EQ(c0.row(0).wk, 144.0);
  EXPECT_DOUBLE_EQ(c0.row(0).wd, 144.0);
  EXPECT_DOUBLE_EQ(c1.row(0).wk, 144.0);
  EXPECT_DOUBLE_EQ(c1.row(0).psf, 1.1);
  EXPECT_DOUBLE_EQ(c1.row(0).wd, 158.4);
  EXPECT_DOUBLE_EQ(c1.kh_d, 0.15);
  EXPECT_DOUBLE_EQ(c1.row(0).hk, 23.76);
  EXPECT_STREQ(c1.row(0).blk_chr, "A");
  EXPECT_STREQ(c1.row(0).name, "BLKA");

  // Moments from the geometry: the centroid lies at the middle of the rectangle.
  const double xg = x0 + b / 2, yg = y0 + h / 2;
  const double wd = 2 * 3 * gamma * 1.1, hk = wd * 0.15;
  EXPECT_DOUBLE_EQ(c1.row(0).ax, x0 - xg);
  EXPECT_DOUBLE_EQ(c1.row(0).mw_a, r3(wd * (x0 - xg)));
  EXPECT_DOUBLE_EQ(c1.row(0).mw_b, r3(wd * (xg - x0)));
  EXPECT_DOUBLE_EQ(c1.row(0).ay, yg - y0);
  EXPECT_DOUBLE_EQ(c1.row(0).mh_a, r3(hk * (yg - y0)));
  EXPECT_DOUBLE_EQ(c1.row(0).mh_b, r3(hk * (yg - y0)));
  EXPECT_DOUBLE_EQ(c1.sum_wd, 158.4);
  EXPECT_DOUBLE_EQ(c1.sum_hk, 23.76);
  EXPECT_DOUBLE_EQ(c1.sum_mw_b, 158.4);
  EXPECT_DOUBLE_EQ(c1.sum_mh_a, 35.64);
}

// Each factor case against the hand calculation, cases repeating an earlier one's factors
// among them: a case differing in the weight class's factor or in the seismic coefficient's has
// rows of its own; one differing only in the factor of a class no piece has, the same rows.
TEST_F(KntSums, EveryCaseHasTheRowsOfItsOwnFactors) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  point(0, 1.0, 0.0, {0});
  g.case_kh = 0.15;
  struct Factors {
    double rc, kh;
  } const f[] = {{1.0, 1.0}, {1.1, 1.0}, {1.0, 1.2}, {1.1, 1.0}, {1.1, 1.2}, {1.0, 1.0}};
  for (int c = 0; c < 6; ++c) {
    g.psf_tbl[7][c] = f[c].rc;
    g.psf_tbl[12][c] = f[c].kh;
  }
  g.psf_tbl[9][5] = 0.9; // fill sand: no such piece

  eng::calc_jijyu();

  for (int c = 0; c < 6; ++c) {
    const eng::knt_jf_rec& rec = knt_jf_tbl[0].jijyu[c][0];
    ASSERT_EQ(rec.pc_cnt, 1) << c;
    const double wd = r3(144.0 * f[c].rc), kh_d = r3(0.15 * f[c].kh);
    EXPECT_DOUBLE_EQ(rec.row(0).wd, wd) << c;
    EXPECT_DOUBLE_EQ(rec.kh_d, kh_d) << c;
    EXPECT_DOUBLE_EQ(rec.row(0).hk, r3(wd * kh_d)) << c;
    EXPECT_DOUBLE_EQ(rec.sum_hk, r3(wd * kh_d)) << c;
    EXPECT_DOUBLE_EQ(knt_jf_tbl[0].jijyu_fill[c][0].sum_wd, wd) << c;
  }
}

// Three rectangular blocks of 3.0 m height stacked with a common front face, each study
// point at the base of a tier: every block is counted once and carried down.
TEST_F(KntSums, ThreeTierRectangularBlockWall) {
  const double gamma = 22.6, b[3] = {3.0, 4.0, 5.0};
  for (int i = 0; i < 3; ++i) {
    rectangle(i, 0.0, -3.0 * i, b[i], 3.0, gamma, gamma);
    point(i, 0.0, -3.0 * i, {});
    for (int j = 0; j <= i; ++j)
      g.knt_tbl[i].blk_sw[j] = 1;
  }
  g.case_kh = 0.1;
  g.case_rwl[0] = 0.0; // the crown block stands in air

  eng::calc_jijyu();
  ASSERT_EQ(eng::kanren_blk_ok, 1);

  const eng::blk_pc_set& set = eng::jijyu_pc[0];
  ASSERT_EQ(set.pc_cnt, 3);
  EXPECT_DOUBLE_EQ(set.pc[0].w, 203.4); // 3.0 x 3.0 x 22.6
  EXPECT_DOUBLE_EQ(set.pc[1].w, 271.2); // 4.0 x 3.0 x 22.6
  EXPECT_DOUBLE_EQ(set.pc[2].w, 339.0); // 5.0 x 3.0 x 22.6

  double w_total = 0, m_total = 0, hk_total = 0;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const eng::knt_jf_rec& rec = knt_jf_tbl[0].jijyu[0][k];
    ASSERT_EQ(rec.pc_cnt, 1); // only the block first related here has a row
    EXPECT_EQ(rec.row(0).blk, k);
    // Expected totals from the geometry: moments about the point's front x, heights above it.
    const double yk = -3.0 * k;
    w_total = 0, m_total = 0, hk_total = 0;
    double mh = 0;
    for (int j = 0; j <= k; ++j) {
      double w = b[j] * 3.0 * gamma, hk = r3(w * 0.1);
      w_total += w;
      m_total += w * (b[j] / 2);
      hk_total += hk;
      mh += hk * (-3.0 * j + 1.5 - yk);
    }
    EXPECT_NEAR(rec.sum_wd, w_total, 1e-6);
    EXPECT_NEAR(rec.sum_mw_b, m_total, 1e-6);
    EXPECT_NEAR(rec.sum_mw_a, -m_total, 1e-6);
    EXPECT_NEAR(rec.sum_hk, hk_total, 1e-6);
    EXPECT_NEAR(rec.sum_mh_a, mh, 1e-6);
    EXPECT_NEAR(rec.sum_mh_b, mh, 1e-6);
  }
  EXPECT_NEAR(w_total, 813.6, 1e-6);

  // The independent method gives the same totals, with every block listed at every point.
  eng::clear_knt_jf_recs(indep_);
  eng::sum_knt_jf_indep(eng::jijyu_pc[0], indep_, 0, 0);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(indep_[k].pc_cnt, k + 1);
    expect_same_totals(knt_jf_tbl[0].jijyu[0][k], indep_[k]);
  }
}

// Two study points at the same x: nothing to transfer horizontally, so the lower point
// carries the weight moments of the point above unchanged; vertically the inertia force is
// carried down over the height between them. A point with no newly related block has no rows
// and the totals of the point above plus the transfer.
TEST_F(KntSums, IncrementalTransferBetweenPoints) {
  rectangle(0, 1.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  rectangle(1, 1.0, -2.0, 4.0, 2.0, 24.0, 24.0);
  point(0, 1.0, 0.0, {0});
  point(1, 1.0, -2.0, {0, 1});
  point(2, 3.0, -2.5, {0, 1}); // nothing new here
  g.case_kh = 0.2;

  eng::calc_jijyu();
  ASSERT_EQ(eng::kanren_blk_ok, 1);
  const eng::knt_jf_recs& r = knt_jf_tbl[0].jijyu[0];

  EXPECT_EQ(r[0].dx_a, 0.0);
  EXPECT_EQ(r[0].tr_mw_a, 0.0);
  EXPECT_EQ(r[0].tr_mw_b, 0.0);
  EXPECT_DOUBLE_EQ(r[0].dy_a, 2.0);
  EXPECT_DOUBLE_EQ(r[0].tr_mh_a, r3(r[0].sum_hk * 2.0));
  ASSERT_EQ(r[1].pc_cnt, 1);
  EXPECT_DOUBLE_EQ(r[1].sum_mw_a, r[1].row(0).mw_a + r[0].sum_mw_a);
  EXPECT_DOUBLE_EQ(r[1].sum_mw_b, r[1].row(0).mw_b + r[0].sum_mw_b);
  EXPECT_DOUBLE_EQ(r[1].sum_mh_a, r[1].row(0).mh_a + r[0].sum_mh_a + r[0].tr_mh_a);

  EXPECT_EQ(r[2].pc_cnt, 0);
  EXPECT_DOUBLE_EQ(r[1].dx_a, 2.0);
  EXPECT_DOUBLE_EQ(r[1].dx_b, -2.0);
  EXPECT_DOUBLE_EQ(r[2].sum_wd, r[1].sum_wd);
  EXPECT_DOUBLE_EQ(r[2].sum_hk, r[1].sum_hk);
  EXPECT_DOUBLE_EQ(r[2].sum_mw_a, r[1].sum_mw_a + r[1].tr_mw_a);
  EXPECT_DOUBLE_EQ(r[2].sum_mw_b, r[1].sum_mw_b + r[1].tr_mw_b);
  EXPECT_DOUBLE_EQ(r[2].sum_mh_b, r[1].sum_mh_b + r[1].tr_mh_b);
  EXPECT_EQ(r[2].tr_mw_a, 0.0); // the last point carries nothing further

  eng::clear_knt_jf_recs(indep_);
  eng::sum_knt_jf_indep(eng::jijyu_pc[0], indep_, 0, 0);
  for (int k = 0; k < 3; ++k)
    expect_same_totals(r[k], indep_[k]);
}

TEST_F(KntSums, IndependentPointWithoutRelatedBlockHasZeroTotals) {
  rectangle(0, 0.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  point(0, 0.0, 0.0, {0});
  point(1, 0.0, -1.0, {});
  eng::calc_jijyu();
  ASSERT_EQ(eng::kanren_blk_ok, 0);
  const eng::knt_jf_rec& r = knt_jf_tbl[0].jijyu[0][1];
  EXPECT_EQ(r.pc_cnt, 0);
  EXPECT_EQ(r.sum_wd, 0.0);
  EXPECT_EQ(r.sum_mw_a, 0.0);
  EXPECT_EQ(r.sum_mh_b, 0.0);
}

// Without factors (buoyancy) every row keeps the piece value and kh_d is the run's kh; pieces
// without weight get no row; fill pieces leave only the fill-deducted sums.
TEST_F(KntSums, NoFactorCaseWeightlessPiecesAndFillDeduction) {
  rectangle(0, 0.0, 0.0, 2.0, 3.0, 24.0, 24.0);
  rectangle(1, 0.0, -1.0, 2.0, 1.0, 24.0, 24.0);
  point(0, 0.0, -1.0, {0, 1});
  g.psf_tbl[7][3] = 1.2;
  g.psf_tbl[12][3] = 1.4;
  g.case_kh = 0.123;
  eng::calc_jijyu();
  // Without cellular blocks the fill-deducted records equal the ordinary ones.
  expect_same_totals(knt_jf_tbl[0].jijyu[3][0], knt_jf_tbl[0].jijyu_fill[3][0]);
  EXPECT_DOUBLE_EQ(knt_jf_tbl[0].jijyu[3][0].kh_d, 0.172);

  eng::blk_pc_set set = eng::jijyu_pc[0];
  set.pc[1].fill = 1;
  eng::blk_pc_rec& empty = set.pc[set.pc_cnt++];
  eng::clear_blk_pc(empty);
  empty.blk = 0;
  empty.sum_w = 0.00009;

  eng::clear_knt_jf_recs(indep_);
  eng::sum_knt_jf_indep(set, indep_, -1, 0);
  ASSERT_EQ(indep_[0].pc_cnt, 2);
  EXPECT_DOUBLE_EQ(indep_[0].row(0).psf, 1.0);
  EXPECT_DOUBLE_EQ(indep_[0].row(0).wd, 144.0);
  EXPECT_DOUBLE_EQ(indep_[0].kh_psf, 1.0);
  EXPECT_DOUBLE_EQ(indep_[0].kh_d, 0.123);

  eng::clear_knt_jf_recs(indep_);
  eng::sum_knt_jf_indep(set, indep_, 3, 1);
  ASSERT_EQ(indep_[0].pc_cnt, 1);
  EXPECT_EQ(indep_[0].row(0).blk, 0);
  EXPECT_DOUBLE_EQ(indep_[0].row(0).wd, 172.8);
}

} // namespace
