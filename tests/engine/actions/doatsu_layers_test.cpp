// Backfill layers of a case: the residual water level as a boundary, layer values, merged layers
// and the embankment layers split at the level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/doatsu_layers.h"
#include "tests/engine/actions/doatsu_fixture.h"

namespace {

using eng::g;
using qlv_test::kSoil30;

// Adds nothing to the stage fixture, whose SetUp leaves one study point, a single soil and a
// residual level of -99 in both rows. A test therefore sets only what differs from a dry, uniform
// backfill.
class DoatsuLayers : public qlv_test::DoatsuStageTest {};

TEST_F(DoatsuLayers, ResidualWaterLevelAndLayerValues) {
  // lv_x and lv_y list the boundaries from the top down, so they hold one entry more than psi,
  // thick, gamma and sgh_lay, which are given per layer.
  struct Row {
    const char* name;
    std::vector<std::pair<double, double>> pts;
    double rwl;
    // In the first row the level 1.0 cuts the face at x 2 + (3 - 1) / 4 = 2.5. The sums run down
    // the layers: 18 x 2 = 36 dry, then 36 + 10 x 2 = 56 with the submerged weight. psi is
    // expected at one decimal, so 14.04 appears as 14.0 and atan(1/2) = 26.57 as 26.6.
    std::vector<double> lv_x, lv_y, psi, thick, gamma, sgh_lay;
  };
  // Soil γt 18, γ' 10. A face from (2, 3) to (3, -1) leans atan(1/4) = 14.04° back.
  const Row rows[] = {
      {"R inside a leaning layer: inserted on the face, both parts keep its soil",
       {{2, 3}, {3, -1}},
       1.0,
       {2, 2.5, 3},
       {3, 1, -1},
       {14.0, 14.0},
       {2, 2},
       {18, 10},
       {36, 56}},
      {"R at an action point: nothing inserted, the layer above counts as dry",
       {{0, 3}, {0, 1}, {0, -1}},
       1.0,
       {0, 0, 0},
       {3, 1, -1},
       {0, 0},
       {2, 2},
       {18, 10},
       {36, 56}},
      {"R above the top: every layer submerged",
       {{0, 3}, {0, 1}},
       5.0,
       {0, 0},
       {3, 1},
       {0},
       {2},
       {10},
       {20}},
      {"R below the bottom: every layer dry",
       {{0, 3}, {0, 1}},
       -5.0,
       {0, 0},
       {3, 1},
       {0},
       {2},
       {18},
       {36}},
      {"zero thickness: psi 0, no overburden",
       {{0, 2}, {0, 0}, {1, 0}, {1, -2}},
       -5.0,
       {0, 0, 1, 1},
       {2, 0, 0, -2},
       {0, 0, 0},
       {2, 0, 2},
       {18, 18, 18},
       {36, 36, 72}},
      {"lower point seaward: negative psi",
       {{1, 2}, {0, 0}},
       -5.0,
       {1, 0},
       {2, 0},
       {-26.6},
       {2},
       {18},
       {36}},
  };
  for (const Row& r : rows) {
    clear_results();
    only_cases({0});
    g.case_rwl[0] = r.rwl;
    // Emptied because the rows differ in their number of points: the row with four is followed by
    // one with two.
    g.knt_tbl[0] = eng::knt_rec{};
    int n = 0;
    for (auto [x, y] : r.pts) {
      g.knt_tbl[0].dap_x[n] = x;
      g.knt_tbl[0].dap_y[n] = y;
      ++n;
    }
    g.knt_tbl[0].dap_n = n;
    // Copied before the run so that a level inserted into the input itself would be noticed: in
    // the first row dap_n would go from 2 to 3.
    const eng::knt_rec as_read = g.knt_tbl[0];
    ASSERT_EQ(run_stage(), -1) << r.name;
    const eng::doatsu_pt_rec& p = pt(0, 0);
    // A wrong count stops the test here, since the loops below index the result by the expected
    // sizes.
    ASSERT_EQ(p.n_lv, static_cast<int>(r.lv_y.size())) << r.name;
    for (std::size_t j = 0; j < r.lv_y.size(); ++j) {
      // x may come from interpolation along the face and gets a tolerance; y is either an action
      // point or the level itself and must match exactly.
      EXPECT_NEAR(p.lv_x[j], r.lv_x[j], 1e-12) << r.name << " point " << j;
      EXPECT_EQ(p.lv_y[j], r.lv_y[j]) << r.name << " point " << j;
    }
    for (std::size_t j = 0; j < r.psi.size(); ++j) {
      EXPECT_DOUBLE_EQ(p.psi[j], r.psi[j]) << r.name << " layer " << j;
      EXPECT_DOUBLE_EQ(p.thick[j], r.thick[j]) << r.name << " layer " << j;
      EXPECT_EQ(p.gamma[j], r.gamma[j]) << r.name << " layer " << j;
      EXPECT_DOUBLE_EQ(p.sgh_lay[j], r.sgh_lay[j]) << r.name << " layer " << j;
      EXPECT_EQ(p.phi[j], 30.0) << r.name << " layer " << j;
    }
    EXPECT_EQ(p.lv_x[p.n_lv], 9999.0) << r.name;
    // The study point is left as read.
    EXPECT_EQ(g.knt_tbl[0].dap_n, as_read.dap_n) << r.name;
    EXPECT_EQ(g.knt_tbl[0].dap_y[1], as_read.dap_y[1]) << r.name;
  }
}

// Soils A (φ 30, 18/10/20), B (φ 35, 19/11/21), C (φ 40, 20/12/22); R at 0 inside B.
TEST_F(DoatsuLayers, MergedLayers) {
  only_cases({0});
  g.case_rwl[0] = 0.0;
  set_point(0, 0, -4, {{0, 4}, {0, 2}, {0, -2}, {0, -4}});
  // set_layer also sets haimen_sw to 0, so the point's own layers replace the single soil from
  // SetUp.
  set_layer(0, 0, {30, 15, 15, 18, 10, 20});
  set_layer(0, 1, {35, 15, 15, 19, 11, 21});
  set_layer(0, 2, {40, 15, 15, 20, 12, 22});
  ASSERT_EQ(run_stage(), -1);
  const eng::doatsu_lay_rec& a = eng::doatsu_tbl[0][0].ards[0];
  // A 4..2 dry; B 2..0 dry (bottom at R); B 0..-2 first below R (new at R); C -2..-4.
  ASSERT_EQ(a.lay_cnt, 4);
  // The gh_ values belong to one layer, the sgh_ values are running sums. The dry sum includes its
  // own layer, 36 then 74, while the two wet sums cover just the submerged layers above: 0 in the
  // first one below the level, 42 and 22 in the next. wet_sw is 0 above the level, 2 for the layer
  // that starts at it and 1 further down.
  struct Expect {
    double top, bot, gh_eff, gh_sat, gh_sub10, sgh_dry, sgh_sat, sgh_sub10;
    int wet_sw;
  };
  const Expect e[] = {
      {4, 2, 36, 36, 36, 36, 0, 0, 0},     // 18 x 2
      {2, 0, 38, 38, 38, 74, 0, 0, 0},     // 19 x 2, 36 + 38
      {0, -2, 22, 42, 22, 74, 0, 0, 2},    // 11 x 2, 21 x 2, (21 - 10) x 2
      {-2, -4, 24, 44, 24, 74, 42, 22, 1}, // 12 x 2, 22 x 2, (22 - 10) x 2
  };
  for (int u = 0; u < 4; ++u) {
    EXPECT_EQ(a.lv_top[u], e[u].top) << u;
    EXPECT_EQ(a.lv_bot[u], e[u].bot) << u;
    EXPECT_EQ(a.thick[u], 2.0) << u;
    EXPECT_DOUBLE_EQ(a.gh_eff[u], e[u].gh_eff) << u;
    EXPECT_DOUBLE_EQ(a.gh_sat[u], e[u].gh_sat) << u;
    EXPECT_DOUBLE_EQ(a.gh_sub10[u], e[u].gh_sub10) << u;
    EXPECT_DOUBLE_EQ(a.sgh_dry[u], e[u].sgh_dry) << u;
    EXPECT_DOUBLE_EQ(a.sgh_sat[u], e[u].sgh_sat) << u;
    EXPECT_DOUBLE_EQ(a.sgh_sub10[u], e[u].sgh_sub10) << u;
    EXPECT_EQ(a.wet_sw[u], e[u].wet_sw) << u;
  }
  // The weights come out in another order than set_layer takes them: soil A goes in as 18, 10, 20
  // and is expected as 20, 18, 10.
  EXPECT_EQ(a.gam3[0][0], 20.0);
  EXPECT_EQ(a.gam3[0][1], 18.0);
  EXPECT_EQ(a.gam3[0][2], 10.0);
  EXPECT_EQ(a.phi[3], 40.0);
  EXPECT_EQ(eng::doatsu_tbl[0][0].ards_last.lay_cnt, 4);
  EXPECT_EQ(eng::doatsu_tbl[0][0].ards_last.sgh_sat[3], 42.0);
  // gam3 of the result: saturated, wet, submerged.
  EXPECT_EQ(pt(0, 0).gam3[3][0], 22.0);
  EXPECT_EQ(pt(0, 0).gam3[3][2], 12.0);
}

// Four action points make three layers, and the level 0 cuts the middle one, 2 to -1, which makes
// four. With one soil throughout they merge into 4 to 0 and 0 to -4; the level stays a boundary
// because the unit weight changes there.
TEST_F(DoatsuLayers, SingleLayerBackfillMergesIntoOnePerSideOfTheLevel) {
  only_cases({0});
  g.case_rwl[0] = 0.0;
  set_point(0, 0, -4, {{0, 4}, {0, 2}, {0, -1}, {0, -4}});
  g.knt_tbl[0].lay.phi[1] = 99.0; // the point's own values give way to the backfill conditions
  ASSERT_EQ(run_stage(), -1);
  const eng::doatsu_lay_rec& a = eng::doatsu_tbl[0][0].ards[0];
  ASSERT_EQ(a.lay_cnt, 2);
  EXPECT_EQ(a.lv_bot[0], 0.0);
  EXPECT_EQ(a.lv_top[1], 0.0);
  // The point record keeps the layers unmerged. Index 2 is 0 to -1, the lower half of the layer
  // whose own phi was set to 99, so 30 shows that the backfill value was taken.
  EXPECT_EQ(pt(0, 0).phi[2], 30.0);
}

// An embankment layer is given by its top and two unit weights; its bottom is the top of the next
// layer, or the top action point for the last one. A level inside a layer adds an entry: 4.0 turns
// 5 to 3.5 into 5 to 4 dry and 4 to 3.5 submerged.
TEST_F(DoatsuLayers, EmbankmentLayersSplitAtTheLevel) {
  // Embankment layers from 5.0 and 3.5 down to the top action point at 2.0.
  struct Entry {
    double top, bot;
    int wet_sw;
  };
  struct Row {
    const char* name;
    double rwl;
    std::vector<Entry> entries;
  };
  const Row rows[] = {
      {"bottom at R counts as dry, top at R as submerged", 3.5, {{5, 3.5, 0}, {3.5, 2, 1}}},
      {"bottom within 0.0001 of R counts as dry", 3.50005, {{5, 3.5, 0}, {3.5, 2, 1}}},
      {"R inside a layer splits it", 4.0, {{5, 4, 0}, {4, 3.5, 1}, {3.5, 2, 1}}},
      {"R below the wall top", 1.0, {{5, 3.5, 0}, {3.5, 2, 0}}},
  };
  for (const Row& r : rows) {
    only_cases({0});
    g.case_rwl[0] = r.rwl;
    set_point(0, 0, -4, {{0, 2}, {0, -4}});
    g.moritsuchi_lay_cnt = 2;
    g.moritsuchi_lay[0] = {5.0, 17.0, 9.0};
    g.moritsuchi_lay[1] = {3.5, 18.0, 10.0};
    ASSERT_EQ(run_stage(), -1) << r.name;
    const eng::moritsuchi_split_rec& e = eng::moritsuchi_lay_tbl[0];
    ASSERT_EQ(e.cnt, static_cast<int>(r.entries.size())) << r.name;
    for (int m = 0; m < e.cnt; ++m) {
      // The tolerance lets the 3.50005 row pass whether the boundary is taken from the layer or
      // from the level.
      EXPECT_NEAR(e.top[m], r.entries[m].top, 1e-3) << r.name << " " << m;
      EXPECT_NEAR(e.bot[m], r.entries[m].bot, 1e-3) << r.name << " " << m;
      EXPECT_EQ(e.wet_sw[m], r.entries[m].wet_sw) << r.name << " " << m;
    }
    // Splitting must keep the soil: whatever the count, the last entry comes from the second layer
    // and the first entry from the first.
    EXPECT_EQ(e.gam[e.cnt - 1][0], 18.0) << r.name;
    EXPECT_EQ(e.gam[0][1], 9.0) << r.name;
  }
}

// The level 0.05 falls between two action points of the second study point, at 0.1 and 0.0, and
// would need a seventeenth boundary. The first point has room for it, so the message must name b
// and not a.
TEST_F(DoatsuLayers, SixteenActionPointsLeaveNoRoomForTheLevel) {
  only_cases({0});
  g.case_rwl[0] = 0.05;
  g.knt_cnt = 2;
  set_point(0, 0, 0, {{0, 1}, {0, 0}});
  eng::knt_rec& k = g.knt_tbl[1];
  k.dap_n = 16;
  for (int j = 0; j < 16; ++j) {
    k.dap_x[j] = 0.0;
    k.dap_y[j] = 1.0 - 0.1 * j;
  }
  EXPECT_EQ(run_stage(), 1);
  EXPECT_EQ(mode_flg(), "-1\r\n");
  ASSERT_EQ(seams.ui.messages.size(), 1u);
  EXPECT_EQ(seams.ui.messages[0].text,
            "検討点bの土圧作用点が16点のため残留水位を層境界に追加できません。");
  EXPECT_EQ(seams.ui.messages[0].caption, "Warning");
}

TEST_F(DoatsuLayers, LiquefiableLayerBelowTheLevelInTheSeismicState) {
  only_cases({1});
  g.case_rwl[0] = 0.0;
  g.dosui_rwl_sw = 1;
  g.haimen_dat.lay_sw[0] = 1;
  // The face leans so that psi would be nonzero below the level as well; on a vertical wall the
  // expected 0 would prove nothing.
  set_point(0, 0, -4, {{0, 2}, {1, -4}});
  ASSERT_EQ(run_stage(), -1);
  const eng::doatsu_pt_rec& p = pt(1, 0);
  ASSERT_EQ(p.n_lv, 3);
  EXPECT_NE(p.psi[0], 0.0); // above the level
  EXPECT_EQ(p.delta[0], 15.0);
  EXPECT_EQ(p.psi[1], 0.0);
  EXPECT_EQ(p.delta[1], 0.0);
  // Only for this case: the backfill conditions stay as read.
  EXPECT_EQ(g.haimen_dat.delta[0][1], 15.0);
}

} // namespace
