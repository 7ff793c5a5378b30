// The stability load table: which tables feed which items, the factors of the characteristic
// loads, the sums and the friction and required ratios.
#include <gtest/gtest.h>

#include "engine/actions/calc_doatsu.h"
#include "engine/actions/calc_haatsu.h"
#include "engine/actions/calc_jskajyu.h"
#include "engine/checks/collect_shousa_loads.h"
#include "tests/engine/checks/checks_fixture.h"

namespace {

using eng::g;
using eng::shousa_tbl;
using eng::item::pdw;
using eng::item::ph;
using eng::item::pn;
using eng::item::pu;
using eng::item::pv;
using eng::item::wf;
using eng::item::wh;
using eng::item::wv;

class CollectShousaLoads : public qlv_test::ChecksTest {
protected:
  // Weight W with moment M and inertia H in tide row r, factor column col, point 0.
  static void weight(int r, int col, double w, double m, double hk) {
    eng::knt_jf_rec& rec = eng::knt_jf_tbl[r].jijyu[col][0];
    rec.sum_wd = w;
    rec.sum_mw_b = m;
    rec.sum_hk = hk;
    rec.sum_mh_b = hk * 2.0;
  }
  static void buoyancy(int r, int col, double f, double m) {
    eng::knt_jf_rec& rec = eng::knt_jf_tbl[r].furyoku[col][0];
    rec.sum_wd = f;
    rec.sum_mw_b = m;
  }
};

TEST_F(CollectShousaLoads, NormalCaseSumsFactorsAndFriction) {
  // L.W.L. normal, one point with mu 0.555 on a plane inclined 5 degrees; weight 500 (moment
  // 1000), buoyancy 100 (moment 150), earth pressure PH 80 (moment 240), PV 20 (moment 60).
  point(0, 0.0, -5.0);
  g.knt_tbl[0].mu = 0.555;
  g.knt_tbl[0].incl = 5.0;
  activate(0, 0);
  g.sf_tbl[0][0] = 1.2;
  g.sf_tbl[1][0] = 1.2;
  g.psf_tbl[1][1] = 1.1; // Ph, sliding variant of the normal state (column 1)
  g.psf_tbl[2][1] = 0.9; // Pv
  g.psf_tbl[0][1] = 0.8; // friction
  for (int col = 0; col < eng::kPsfCaseMax; ++col) {
    weight(0, col, 500.0, 1000.0, 40.0);
    buoyancy(0, col, 100.0, 150.0);
  }
  eng::doatsu_pt_rec& dp = eng::doatsu_tbl[0][0].pt[0];
  dp.ph_sum = 80.0;
  dp.phy_sum = 240.0;
  dp.pv_sum = 20.0;
  dp.pvx_sum = 60.0;

  eng::collect_shousa_loads();
  const eng::shousa_row_rec& row = shousa_tbl[0].row[0];
  const eng::shousa_chk_rec& chk = shousa_tbl[0].chk[0];

  EXPECT_DOUBLE_EQ(row.items[wf][0], -100.0);
  EXPECT_DOUBLE_EQ(row.items[wf + 1][0], -150.0);
  // Variant 1 takes the factors: 80 x 1.1 = 88.000, 240 x 1.1 = 264.000, 20 x 0.9 = 18.000.
  EXPECT_DOUBLE_EQ(row.items[ph][1], 88.0);
  EXPECT_DOUBLE_EQ(row.items[ph + 1][1], 264.0);
  EXPECT_DOUBLE_EQ(row.items[pv][1], 18.0);
  // A normal case has no inertia, hydrodynamic, receding-wave or uplift items.
  for (int k = 0; k < eng::kPsfVarMax; ++k)
    for (int it : {+wh, wh + 1, +pdw, pdw + 1, +pn, pn + 1, +pu, pu + 1})
      EXPECT_EQ(row.items[it][k], 0.0) << "item " << it << " variant " << k;
  // V = 20 + 500 - 100 = 420, MV = 60 + 1000 - 150 = 910, H = 80, MH = 240; l = 1 alike.
  for (int l = 0; l < 2; ++l) {
    EXPECT_DOUBLE_EQ(row.sums[eng::sum::v][0][l], 420.0);
    EXPECT_DOUBLE_EQ(row.sums[eng::sum::mv][0][l], 910.0);
    EXPECT_DOUBLE_EQ(row.sums[eng::sum::h][0][l], 80.0);
    EXPECT_DOUBLE_EQ(row.sums[eng::sum::mh][0][l], 240.0);
  }
  EXPECT_EQ(shousa_tbl[0].sur_n[0], 1);
  // mu 0.555 x 1.0 = 0.56 under rule B; 0.555 x 0.8 = 0.444 -> 0.44.
  EXPECT_DOUBLE_EQ(chk.mu_d[0], 0.56);
  EXPECT_DOUBLE_EQ(chk.mu_d[1], 0.44);
  EXPECT_DOUBLE_EQ(chk.sf_slide[0], 1.2);
  EXPECT_DOUBLE_EQ(chk.sf_slide[1], 1.0);
  EXPECT_DOUBLE_EQ(chk.theta_deg[0], 5.0);
  EXPECT_NEAR(chk.theta[0], 5.0 * 3.141592653589793 / 180.0, 1e-12);
  EXPECT_EQ(chk.fs_judge[0][0], 1); // cleared to OUT until the checks run
}

TEST_F(CollectShousaLoads, SurchargeOnTheWallEntersOnlyTheSecondSurchargeVariant) {
  // L.W.L. seismic, weight 500 (moment 1000); the surcharge on the wall gives Vd 240 at x 7
  // (Vd.x 1680) and Hd 18 at y 14.5 (Hd.y 261) in every variant.
  point(0, 0.0, -5.0);
  activate(0, 1);
  for (int col = 0; col < eng::kPsfCaseMax; ++col)
    weight(0, col, 500.0, 1000.0, 0.0);
  eng::jskajyu_rec& js = eng::jskajyu_tbl[1];
  for (auto& var : js.var) {
    var[0].sum_vd = 240.0;
    var[0].sum_vd_x = 1680.0;
    var[0].sum_hd = 18.0;
    var[0].sum_hd_y = 261.0;
  }
  js.pt_present[0] = 1;

  for (int sw : {0, 1}) {
    g.jskajyu_stab_sw = sw;
    eng::collect_shousa_loads();
    const eng::shousa_row_rec& row = shousa_tbl[1].row[0];
    EXPECT_EQ(shousa_tbl[1].sur_n[0], sw == 1 ? 2 : 1);
    for (int k = 0; k < eng::kPsfVarMax; ++k) {
      // l = 0 leaves the surcharge out; l = 1 adds it: V 500 + 240, MV 1000 + 1680, H 0 + 18,
      // MH 0 + 261.
      EXPECT_DOUBLE_EQ(row.sums[eng::sum::v][k][0], 500.0);
      EXPECT_DOUBLE_EQ(row.sums[eng::sum::v][k][1], 740.0);
      EXPECT_DOUBLE_EQ(row.sums[eng::sum::mv][k][1], 2680.0);
      EXPECT_DOUBLE_EQ(row.sums[eng::sum::h][k][0], 0.0);
      EXPECT_DOUBLE_EQ(row.sums[eng::sum::h][k][1], 18.0);
      EXPECT_DOUBLE_EQ(row.sums[eng::sum::mh][k][1], 261.0);
    }
  }
  js = eng::jskajyu_rec{};
}

TEST_F(CollectShousaLoads, RecedingWaveTakesNormalSafetyFactorsAndItsWaveItems) {
  point(0, 0.0, -5.0);
  activate(0, 2);
  g.sf_tbl[0][0] = 1.2;
  g.sf_tbl[0][1] = 1.0;
  g.sf_tbl[1][0] = 1.2;
  g.sf_tbl[1][1] = 1.1;
  g.psf_tbl[16][9] = 1.5; // receding-wave force, sliding variant of state 2 (column 4 x 2 + 1)
  eng::haatsu_tbl[1].knt[0].sum_P = 30.0;
  eng::haatsu_tbl[1].knt[0].sum_M = 45.0;
  eng::haatsu_tbl[1].uplift[0].U = 12.0;
  eng::haatsu_tbl[1].uplift[0].M = 36.0;

  eng::collect_shousa_loads();
  const eng::shousa_row_rec& row = shousa_tbl[2].row[0];
  EXPECT_DOUBLE_EQ(shousa_tbl[2].chk[0].sf_slide[0], 1.2);
  EXPECT_DOUBLE_EQ(shousa_tbl[2].chk[0].sf_over[0], 1.2);
  EXPECT_DOUBLE_EQ(row.items[pn][0], 30.0);
  EXPECT_DOUBLE_EQ(row.items[pn][1], 45.0); // 30 x 1.5
  EXPECT_DOUBLE_EQ(row.items[pu][0], 12.0);
  // The uplift acts downward: part of V with the weights.
  EXPECT_DOUBLE_EQ(row.sums[eng::sum::v][0][0], 12.0);
  EXPECT_DOUBLE_EQ(row.sums[eng::sum::h][0][0], 30.0);
}

TEST_F(CollectShousaLoads, TideFreeWeightServesEveryRowWithItsOwnBuoyancy) {
  point(0, 0.0, -5.0);
  activate(0, 0);
  activate(1, 0);
  eng::jijyu_tide_free = 1;
  weight(0, 0, 500.0, 1000.0, 0.0);
  buoyancy(0, 0, 100.0, 150.0);
  buoyancy(1, 0, 130.0, 195.0);

  eng::collect_shousa_loads();
  EXPECT_DOUBLE_EQ(shousa_tbl[3].row[0].items[wv][0], 500.0);
  EXPECT_DOUBLE_EQ(shousa_tbl[3].row[0].items[wf][0], -130.0);
  EXPECT_DOUBLE_EQ(shousa_tbl[0].row[0].items[wf][0], -100.0);
}

} // namespace
