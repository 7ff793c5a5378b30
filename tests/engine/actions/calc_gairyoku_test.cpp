// The other external forces per case and study point: which registered forces give entries,
// their arms, moments and factored parts, and the names cut to the entry field.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/actions/calc_gairyoku.h"
#include "platform/cp932.h"
#include "tests/engine/actions/actions_fixture.h"

namespace {

using eng::g;
using eng::gairyoku_tbl;

class CalcGairyoku : public qlv_test::ActionsTest {
protected:
  // Force l of case c acting at study point 0 only, with every factor 1.0.
  static eng::gai_rec& force(int c, int l, double v, double h, double x, double y) {
    eng::gai_rec& f = g.gai_tbl[l][c];
    std::strcpy(f.name, "F");
    f.v = v;
    f.h = h;
    f.x = x;
    f.y = y;
    for (double& p : f.psf)
      p = 1.0;
    f.use[0] = 1;
    if (g.gai_cnt[c] < l + 1)
      g.gai_cnt[c] = l + 1;
    return f;
  }
};

TEST_F(CalcGairyoku, BollardPullAboveTheStudyPoint) {
  // A horizontal pull of 35 kN/m at +3.000 on a point at -11.500: arm 3.000 + 11.500 = 14.500,
  // moment 35 x 14.5 = 507.500, the same in every variant with factors of 1.0.
  point(0, 0.0, -11.5);
  activate(0, 0);
  activate(1, 0);
  force(0, 0, 0.0, 35.0, 2.0, 3.0);
  force(3, 0, 0.0, 35.0, 2.0, 3.0);
  eng::calc_gairyoku();
  for (int c : {0, 3}) {
    const eng::gairyoku_pt_rec& p = gairyoku_tbl[c].pt[0];
    EXPECT_EQ(gairyoku_tbl[c].any, 1);
    EXPECT_EQ(gairyoku_tbl[c].v_on, 0);
    EXPECT_EQ(gairyoku_tbl[c].h_on, 1);
    ASSERT_EQ(p.nv, 0);
    ASSERT_EQ(p.nh, 1);
    EXPECT_STREQ(p.h_name[0], "F");
    EXPECT_DOUBLE_EQ(p.h_y[0], 14.5);
    EXPECT_DOUBLE_EQ(p.h_m[0], 507.5);
    for (int v = 0; v < eng::kPsfVarMax; ++v) {
      EXPECT_DOUBLE_EQ(p.h_d[0][v], 35.0);
      EXPECT_DOUBLE_EQ(p.h_md[0][v], 507.5);
      EXPECT_DOUBLE_EQ(p.h_d_sum[v], 35.0);
      EXPECT_DOUBLE_EQ(p.h_md_sum[v], 507.5);
    }
  }
  EXPECT_EQ(gairyoku_tbl[6].any, 0); // an inactive case
}

TEST_F(CalcGairyoku, WhichForcesGiveEntries) {
  struct Row {
    const char* what;
    double v, h, y; // force at x = 3 on the point (1, 0)
    int msw;
    double mv, mh;
    int nv, nh;
    double v_m, h_y, h_m;
  };
  const Row rows[] = {
      {"vertical only: arm 3 - 1 = 2, moment 10 x 2", 10.0, 0.0, 1.0, 0, 0, 0, 1, 0, 20.0, 0, 0},
      {"zero forces with given moments", 0.0, 0.0, -1.0, 1, 5.0, 7.0, 1, 1, 5.0, -1.0, 7.0},
      {"0.00005 below the point counts at it", 0.0, 10.0, -0.00005, 0, 0, 0, 0, 1, 0, 0.0, 0.0},
      {"0.001 below is dropped, the vertical part stays", 5.0, 10.0, -0.001, 0, 0, 0, 1, 0, 10.0, 0,
       0},
      {"0.001 below with given moments is kept", 5.0, 10.0, -0.001, 1, 4.0, 6.0, 1, 1, 4.0, -0.001,
       6.0},
      {"a given moment is kept unrounded", 1.0, 0.0, 0.0, 1, 1.23456, 0, 1, 0, 1.23456, 0, 0},
      {"forces and moments of 0.0001 give nothing", 0.0001, 0.0001, 1.0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SetUp();
    point(0, 1.0, 0.0);
    activate(0, 0);
    eng::gai_rec& f = force(0, 0, r.v, r.h, 3.0, r.y);
    f.msw = r.msw;
    f.mv = r.mv;
    f.mh = r.mh;
    eng::calc_gairyoku();
    const eng::gairyoku_pt_rec& p = gairyoku_tbl[0].pt[0];
    ASSERT_EQ(p.nv, r.nv) << r.what;
    ASSERT_EQ(p.nh, r.nh) << r.what;
    EXPECT_EQ(gairyoku_tbl[0].any, r.nv + r.nh > 0 ? 1 : 0) << r.what;
    if (r.nv == 1) {
      EXPECT_DOUBLE_EQ(p.v_x[0], 2.0) << r.what;
      EXPECT_DOUBLE_EQ(p.v_m[0], r.v_m) << r.what;
      EXPECT_EQ(p.v_m_given[0], r.msw) << r.what;
    }
    if (r.nh == 1) {
      EXPECT_DOUBLE_EQ(p.h_y[0], r.h_y) << r.what;
      EXPECT_DOUBLE_EQ(p.h_m[0], r.h_m) << r.what;
    }
  }
}

TEST_F(CalcGairyoku, FactorsPerVariantAndSumsOfRoundedParts) {
  point(0, 1.0, 0.0);
  point(1, 1.0, -2.0);
  activate(0, 0);
  eng::gai_rec& a = force(0, 0, 10.0, 0.0, 3.0, 0.0); // arm 2, moment 20
  eng::gai_rec& b = force(0, 1, 4.0, 0.0, 0.0, 0.0);  // arm -1, moment -4
  const double fac[5] = {1.0, 1.5, 0.0, 0.9, 1.1};
  for (int v = 0; v < 5; ++v)
    a.psf[v] = b.psf[v] = fac[v];
  b.use[1] = 1; // the second force acts at point 1 too, the first not
  eng::calc_gairyoku();
  const eng::gairyoku_pt_rec& p = gairyoku_tbl[0].pt[0];
  ASSERT_EQ(p.nv, 2);
  // variant 1: 10 x 1.5 + 4 x 1.5 = 21, 20 x 1.5 - 4 x 1.5 = 24; variant 2 factor 0 gives 0.
  EXPECT_DOUBLE_EQ(p.v_d_sum[1], 21.0);
  EXPECT_DOUBLE_EQ(p.v_md_sum[1], 24.0);
  EXPECT_DOUBLE_EQ(p.v_d[0][2], 0.0);
  EXPECT_DOUBLE_EQ(p.v_md_sum[2], 0.0);
  EXPECT_DOUBLE_EQ(p.v_f[1][4], 1.1);
  EXPECT_DOUBLE_EQ(p.v_md[1][4], -4.4);
  // At point 1 only the second force: arm 0 - 1 = -1 from the point's own x.
  const eng::gairyoku_pt_rec& q = gairyoku_tbl[0].pt[1];
  ASSERT_EQ(q.nv, 1);
  EXPECT_DOUBLE_EQ(q.v_k[0], 4.0);
  EXPECT_DOUBLE_EQ(q.v_d_sum[3], 3.6);
  // A run without the forces starts from the cleared state.
  g.gai_cnt[0] = 0;
  eng::calc_gairyoku();
  EXPECT_EQ(gairyoku_tbl[0].pt[0].nv, 0);
  EXPECT_EQ(gairyoku_tbl[0].any, 0);
  EXPECT_DOUBLE_EQ(gairyoku_tbl[0].pt[0].v_d_sum[1], 0.0);
  EXPECT_DOUBLE_EQ(gairyoku_tbl[0].pt[0].v_f[0][2], 1.0);
}

TEST_F(CalcGairyoku, NamesAreCutTo21BytesWithoutSplittingACharacter) {
  point(0, 0.0, 0.0);
  activate(0, 0);
  eng::gai_rec& f = force(0, 0, 1.0, 0.0, 0.0, 0.0);
  const std::string name = std::string(20, 'A') + plat::sj("係船柱");
  std::memcpy(f.name, name.data(), sizeof f.name - 1); // 23 bytes: the last character split
  f.name[sizeof f.name - 1] = '\0';
  eng::calc_gairyoku();
  EXPECT_EQ(std::string(gairyoku_tbl[0].pt[0].v_name[0]), std::string(20, 'A'));

  std::memset(f.name, 0, sizeof f.name);
  std::memcpy(f.name, (std::string(19, 'B') + plat::sj("係")).data(), 21);
  eng::calc_gairyoku();
  EXPECT_EQ(std::string(gairyoku_tbl[0].pt[0].v_name[0]), std::string(19, 'B') + plat::sj("係"));
}

} // namespace
