// L-shaped block pieces: the body and the backfill of the L-block sample by hand, the rows by
// shape, the levels at the layer edges, and the buoyancy of the body over a sweep of levels
// against the submerged concrete integrated over the height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/jijyu_tables.h"
#include "platform/cp932.h"
#include "tests/engine/weight/ksn_fixture.h"
#include "tests/engine/weight/lbk_fixture.h"
#include "tests/engine/weight/weight_fixture.h"

namespace {

using qlv_test::utf8;

using Layer = qlv_test::LbkLayer;

class LbkPieces : public qlv_test::LbkTest {
protected:
  void SetUp() override {
    LbkTest::SetUp();
    eng::g.keson_sw = 1;
  }

  // The L-block sample: shape 1, H 5.0, Tt 0.5, Hf 1.0, Ha 0.4, L 3.6, Tz 0.4, Lf 0.5, La 0.5,
  // B 4.0, Tf 0.35, Sh 0.2, Sa 0.1, two counterforts, 24.0 / 14.0, base (1.0, -3.0).
  eng::blk_rec& sample(std::vector<Layer> layers = {}) {
    const double dim[4][4] = {
        {5.0, 0.5, 1.0, 0.4}, {3.6, 0.4, 0.5, 0.5}, {4.0, 0.35, 0, 0}, {0.2, 0.1, 0, 0}};
    return lbk_block(1, "LBK", 1.0, -3.0, 2, dim, layers);
  }
};

const std::vector<Layer> kSampleLayers = {{"裏埋土", 1.5, 19.0, 17.0, 9.0},
                                          {"裏込石", 3.0, 20.0, 18.0, 10.0}};

// By the section: slab 3.6 x 0.5 x 4.0 = 7.2, front wall 0.4 x 4.5 x 4.0 = 7.2, counterforts
// 2 x 0.35 x (0.5 x 4.5 + 2.7 x 3.5 / 2 + 2.7 x 1.0 = 9.675), footing 0.5 x 0.4 x 4.0 = 0.8, its
// haunch 0.1 x 0.1 / 2 x 4.0 = 0.02, haunches 0.36 + 0.24 + 0.05 + 0.0107 = 0.661: 22.653 m3;
// the rows round the triangle (3.3075) and the corners (0.0107) up: 22.654 x 24.0 / 4.0.
TEST_F(LbkPieces, SampleBodyByHand) {
  sample();
  const eng::blk_pc_set& s = pieces(10.0, 0);
  ASSERT_EQ(s.pc_cnt, 1);
  EXPECT_EQ(s.pc[0].mem_cnt, 11);
  const double by_section = 7.2 + 7.2 + 2 * 0.35 * 9.675 + 0.8 + 0.02 + 0.661;
  EXPECT_NEAR(s.pc[0].sum_v, by_section, 0.0015);
  EXPECT_DOUBLE_EQ(s.pc[0].sum_v, 22.654);
  EXPECT_DOUBLE_EQ(s.pc[0].w, 135.924);
  EXPECT_EQ(s.pc[0].len, 4.0);
  EXPECT_EQ(s.pc[0].cont, 0);
}

TEST_F(LbkPieces, BodyRowsByShape) {
  struct Case {
    const char* name;
    int shape;
    double lf;
    int rows;
  } cases[] = {
      {"footing horizontal", 1, 0.5, 11},
      {"footing trapezoid", 2, 0.5, 11},
      {"crest reaching the heel", 1, 3.2, 9},
      {"no footing", 4, 0.5, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::blk_rec& r = sample();
    r.lbk_shape = static_cast<std::int16_t>(c.shape);
    r.lbk_dim[1][2] = c.lf;
    EXPECT_EQ(pieces(10.0, 0).pc[0].mem_cnt, c.rows);
  }
}

// A height below the slab thickness gave negative front-wall and counterfort members and put
// the backfill below the block; the weight stage stops on shapes 1, 2 and 4 as the inclined
// shape does, before it forms a member. A height equal to the slab, without a counterfort or a
// haunch above it, is still a section (a slab alone).
TEST_F(LbkPieces, HeightBelowTheSlabStops) {
  point(0, 1.0, -3.0, {0});
  for (int shape : {1, 2, 4}) {
    SCOPED_TRACE(shape);
    eng::blk_rec& r = sample();
    r.lbk_shape = static_cast<std::int16_t>(shape);
    r.lbk_dim[0][0] = 0.4; // H below Tt 0.5
    auto stop = stop_of([&] { eng::set_jijyu_pc(0); });
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->exit_code, 1);
    EXPECT_EQ(stop->text,
              "ブロックAの全高 H 0.4 が 底版厚 Tt 0.5 より小さくなっています。断面が成り"
              "立たないため計算できません。\n寸法を確認してください。");
    EXPECT_EQ(stop->mode_flg, "-1\r\n");
  }
  eng::blk_rec& r = sample();
  r.lbk_dim[0][0] = 0.5;
  r.lbk_dim[0][2] = 0.0;                        // Hf: no counterfort above the slab
  r.lbk_dim[3][0] = 0.0;                        // Sh: nor haunches
  r.lbk_dim[0][3] = 0.4, r.lbk_dim[3][1] = 0.1; // the footing and its haunch up to the top
  EXPECT_FALSE(stop_of([&] { eng::set_jijyu_pc(0); }));
}

// R.W.L. +0.40 on the sample: 裏埋土 2.0 to 0.5 wholly above, 裏込石 0.5 to -2.5 cut into 0.1
// above and 2.9 below (heights 3.4 to 0.5 from the base, case 1-3). Counterfort widths
// 0.5 + 2.7 / 3.5 x 1.6 = 1.734 and 3.2; rows x 20.0: 3.2 x 2.9 x 4.0 = 37.12, -2 x 1.734 x 2.9 x
// 0.35 = -3.520, -2 x 1.466 x 1.9 x 0.35 / 2 = -0.975, -2 x 1.466 x 1.0 x 0.35 = -1.026, vertical
// haunches -0.232, slab haunches -0.24, -0.05, -0.011: 621.32 kN / 4.0 = 155.330 kN/m.
TEST_F(LbkPieces, SampleBackfillAtLowWater) {
  sample(kSampleLayers);
  const eng::blk_pc_set& s = pieces(0.40, 0);
  ASSERT_EQ(s.pc_cnt, 4);
  EXPECT_EQ(utf8(s.pc[1].name), "裏埋土");
  EXPECT_EQ(utf8(s.pc[2].name), "裏込石-水上");
  EXPECT_EQ(utf8(s.pc[3].name), "裏込石-水中");
  EXPECT_EQ(s.pc[3].mem_cnt, 8);
  EXPECT_DOUBLE_EQ(s.pc[3].sum_v, 31.066);
  EXPECT_DOUBLE_EQ(s.pc[3].w, 155.330);
  EXPECT_EQ(s.pc[3].psf_cls, 2);
  EXPECT_EQ(s.pc[3].fill, 0);

  // Buoyancy lists the submerged part only, from its own top, with 20.0 - 10.0.
  const eng::blk_pc_set& b = pieces(0.40, 1);
  ASSERT_EQ(b.pc_cnt, 2);
  EXPECT_EQ(utf8(b.pc[1].name), "裏込石-水中");
  EXPECT_DOUBLE_EQ(b.pc[1].sum_v, 31.066);
  EXPECT_DOUBLE_EQ(b.pc[1].w, 77.665);
}

TEST_F(LbkPieces, LevelAtTheLayerEdges) {
  struct Case {
    const char* name;
    double level;
    std::vector<std::string> pieces;
  } cases[] = {
      {"at a layer top: wholly below", 0.5 + 0.00005, {"LBK", "裏埋土", "裏込石"}},
      {"at a layer bottom: wholly above", 0.5 - 0.00005, {"LBK", "裏埋土", "裏込石"}},
      {"inside", 1.0, {"LBK", "裏埋土-水上", "裏埋土-水中", "裏込石"}},
  };
  sample(kSampleLayers);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::blk_pc_set& s = pieces(c.level, 0);
    std::vector<std::string> got;
    for (int p = 0; p < s.pc_cnt; ++p)
      got.push_back(utf8(s.pc[p].name));
    EXPECT_EQ(got, c.pieces);
  }
  EXPECT_EQ(pieces(-3.0, 1).pc_cnt, 0);
  EXPECT_EQ(rc_, -1);
  EXPECT_EQ(pieces(-3.5, 1).pc_cnt, 0);
}

// A name of 12 bytes or more loses the end of its suffix, on a character boundary.
TEST_F(LbkPieces, SuffixCutToSixteenBytes) {
  sample({{"AB裏込石裏込石", 4.5, 20.0, 18.0, 10.0}}); // 14 bytes
  const eng::blk_pc_set& s = pieces(0.0, 0);
  ASSERT_EQ(s.pc_cnt, 3);
  EXPECT_EQ(utf8(s.pc[1].name), "AB裏込石裏込石-"); // "水" would end at byte 17
}

// Thin layers at the bottom share the slab haunches out instead of deducting them each time.
TEST_F(LbkPieces, SlabHaunchesDeductedOnce) {
  auto backfill = [&](std::vector<Layer> layers) {
    sample(layers);
    return backfill_volume();
  };
  const double whole = backfill({{"A", 4.5, 20, 18, 10}});
  const double split = backfill({{"A", 4.35, 20, 18, 10},
                                 {"B", 0.05, 20, 18, 10},
                                 {"C", 0.05, 20, 18, 10},
                                 {"D", 0.05, 20, 18, 10}});
  EXPECT_NEAR(split, whole, 0.01); // the haunches alone are 0.30 m3
}

// The concrete below height z from the base, by its plan area integrated over the height.
double submerged_concrete(double z_top) {
  const double H = 5.0, Tt = 0.5, Ha = 0.4, L = 3.6, Tz = 0.4, Lf = 0.5, La = 0.5, B = 4.0,
               Tf = 0.35, Sh = 0.2, Sa = 0.1, N = 2.7,
               Hs = 3.5; // N = L - Tz - Lf, Hs = H - Tt - Hf
  const int n = 2;
  auto f = [&](double z) {
    double s = 0;
    if (z < Ha)
      s += La * B;
    else if (z < Ha + Sa)
      s += (Sa - (z - Ha)) * B;
    if (z < Tt)
      return s + L * B;
    const double w = std::min(Lf + N / Hs * (H - z), L - Tz);
    s += Tz * B + n * Tf * w + 2 * n * Sh * Sh / 2;
    if (z < Tt + Sh) {
      const double t = Sh - (z - Tt); // haunch width at z
      s += 2 * n * (L - Tz - Sh) * t + t * (B - (2 * Sh + Tf) * n) + 2 * n * t * t;
    }
    return s;
  };
  return qlv_test::integrate_heights(f, {0, Ha, Ha + Sa, Tt, Tt + Sh, Tt + 1.0, H}, z_top);
}

// Buoyancy of the body x B / (24.0 - 14.0) against the submerged concrete, over every band of
// the body: in the footing, the slab, the haunches, below and on the counterfort slope.
TEST_F(LbkPieces, BodyBuoyancyFollowsTheSubmergedConcrete) {
  sample();
  for (double z :
       {0.05, 0.2, 0.42, 0.45, 0.5, 0.55, 0.6, 0.69, 0.7, 0.8, 1.2, 1.5, 2.0, 3.3, 4.9, 5.0, 5.5}) {
    SCOPED_TRACE(z);
    const eng::blk_pc_set& s = pieces(-3.0 + z, 1);
    ASSERT_EQ(s.pc_cnt, 1);
    const double v = s.pc[0].w * 4.0 / 10.0;
    EXPECT_NEAR(v, submerged_concrete(z), 0.01);
    EXPECT_LE(s.pc[0].sum_w, submerged_concrete(z) * 10.0 + 0.05);
  }
}

} // namespace
