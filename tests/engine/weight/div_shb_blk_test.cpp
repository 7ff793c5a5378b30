// Wave-absorbing block pieces: the upright block's equivalent unit weights and its cut at the
// level, the layered block's volume from its level table, by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/tables.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/jijyu_tables.h"
#include "tests/engine/weight/weight_fixture.h"

namespace {

class ShbPieces : public qlv_test::WeightTest {
protected:
  void SetUp() override {
    WeightTest::SetUp();
    eng::g.gamma_w = 10.1;
  }

  // Upright block: 30.0 kN and 1.6 m3 of concrete in a box 2.0 wide, 2.0 high, 1.5 long, bottom
  // at -3.0, centroid (4.0, -2.1).
  eng::blk_rec& upright(int slot) {
    eng::blk_rec& r = eng::g.blk_tbl[slot];
    r.kind = r.sho_kind = 4;
    r.sho_psf = 1;
    std::strcpy(r.sho_name, "SHB");
    r.sho_y = -3.0;
    r.sho_w = 30.0;
    r.sho_v = 1.6;
    r.sho_b = 2.0;
    r.sho_h = 2.0;
    r.sho_l = 1.5;
    r.sho_gx = 4.0;
    r.sho_gy = -2.1;
    eng::g.blk_no[slot] = slot;
    return r;
  }

  // Layered block on shape 0: 2.0 wide, 1.5 long, 2.0 high, V 7.12, centroid (0.8, 0.9); level
  // rows at 0.5, 1.0, 2.0 with V 1.0, 3.0, 7.12 and centroid x 0.6, 0.7, 0.8. Placed at
  // (1.0, -3.0), length 2.0, unit weights 22.6 and 12.5.
  eng::blk_rec& layered(int slot, int mirror = 0) {
    eng::shb_rec& s = eng::g.shb_tbl[0];
    eng::g.shb_cnt = 1;
    s.sh_b = 2.0;
    s.sh_l = 1.5;
    s.sh_h = 2.0;
    s.sh_v = 7.12;
    s.sh_gx = 0.8;
    s.sh_gy = 0.9;
    s.sh_i = 1;
    s.sh_pt_cnt = 3;
    const double h[] = {0.5, 1.0, 2.0}, v[] = {1.0, 3.0, 7.12}, gx[] = {0.6, 0.7, 0.8};
    for (int i = 0; i < 3; ++i) {
      s.sh_pt_a[i] = h[i];
      s.sh_pt_b[i] = i == 0 ? v[0] : v[i] - v[i - 1];
      s.sh_pt_c[i] = v[i];
      s.sh_pt_d[i] = gx[i];
    }
    eng::blk_rec& r = eng::g.blk_tbl[slot];
    r.kind = r.shb_kind = 8;
    r.shb_psf = 1;
    std::strcpy(r.shb_name, "SHS");
    r.shb_x = 1.0;
    r.shb_y = -3.0;
    r.shb_gamma[0] = 22.6;
    r.shb_gamma[1] = 12.5;
    r.shb_v[3] = 2.0;
    r.shb_idx = 0;
    r.shb_mirror = static_cast<std::int16_t>(mirror);
    eng::g.blk_no[slot] = slot;
    return r;
  }

  const eng::blk_pc_rec& piece(int kind, double level, int buoyancy) {
    eng::clear_blk_pc_set(set_);
    if (kind == 4)
      eng::div_shb_blk(0, set_, level, buoyancy);
    else
      eng::div_shs_blk(0, set_, level, buoyancy);
    EXPECT_EQ(set_.pc_cnt, 1);
    eng::calc_pc_weight(set_.pc[0]);
    return set_.pc[0];
  }

  eng::blk_pc_set set_;
};

// gamma = 30.0 / (2.0 x 2.0 x 1.5) = 5.000; gamma' = (30.0 - 10.1 x 1.6) / 6.0 = 13.84 / 6.0 =
// 2.307; the member 2.0 x 2.0 x 1.0 = 4.0 m3 weighs 20.000 kN/m = 30.0 / 1.5.
TEST_F(ShbPieces, UprightSelfWeightFromTheBox) {
  const eng::blk_rec& r = upright(0);
  const eng::blk_pc_rec& pc = piece(4, 10.0, eng::kPcSelfWeight);
  EXPECT_DOUBLE_EQ(r.sho_gamma[0], 5.0);
  EXPECT_DOUBLE_EQ(r.sho_gamma[1], 2.307);
  ASSERT_EQ(pc.mem_cnt, 1);
  EXPECT_DOUBLE_EQ(pc.mem[0].v, 4.0);
  EXPECT_DOUBLE_EQ(pc.w, 20.0);
  EXPECT_DOUBLE_EQ(pc.xg, 4.0);
  EXPECT_DOUBLE_EQ(pc.yg, -2.1);
  EXPECT_EQ(pc.psf_cls, 1);
  EXPECT_STREQ(pc.name, "SHB");
}

// Buoyancy unit weight 5.000 - 2.307 = 2.693 (10.1 x 1.6 / 6.0 = 2.693 within the rounding).
// Block from -3.0 to -1.0.
TEST_F(ShbPieces, UprightBuoyancyByLevel) {
  struct Case {
    const char* name;
    double level;
    int members;
    double w; // 2.0 x H x 1.0 x 2.693
  } cases[] = {
      {"above the top", 0.0, 1, 2.0 * 2.0 * 2.693},
      {"top exactly at the level", -1.0, 1, 2.0 * 2.0 * 2.693},
      {"cut half way", -2.0, 1, 2.0 * 1.0 * 2.693},
      {"bottom exactly at the level", -3.0, 0, 0.0},
      {"below the bottom", -4.0, 0, 0.0},
  };
  upright(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::blk_pc_rec& pc = piece(4, c.level, eng::kPcBuoyancy);
    EXPECT_EQ(pc.mem_cnt, c.members);
    EXPECT_NEAR(pc.w, c.w, 1e-9);
  }
}

TEST_F(ShbPieces, UprightEmptyBoxStops) {
  upright(0).sho_l = 0.0;
  auto stop = stop_of([&] { piece(4, 0.0, eng::kPcSelfWeight); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->text,
            "ブロックAの消波ブロックの外形寸法 B 2、H 2、L 0 に0.0001未満の値があります。");
}

// Self weight 7.12 / 2.0 x 22.6 = 80.456 kN/m at x 1.0 + 0.8, or mirrored 1.0 + 2.0 - 0.8.
TEST_F(ShbPieces, LayeredSelfWeight) {
  for (int mirror : {0, 1}) {
    layered(0, mirror);
    const eng::blk_pc_rec& pc = piece(8, 10.0, eng::kPcSelfWeight);
    EXPECT_DOUBLE_EQ(pc.w, 80.456);
    EXPECT_DOUBLE_EQ(pc.mem[0].x, mirror ? 2.2 : 1.8);
    EXPECT_DOUBLE_EQ(pc.mem[0].y, -2.1);
    EXPECT_EQ(pc.len, 2.0);
  }
}

// Buoyancy with gamma - gamma' = 10.1, block bottom at -3.0.
TEST_F(ShbPieces, LayeredBuoyancyFromTheLevelTable) {
  struct Case {
    const char* name;
    double level;
    double v, gx;
  } cases[] = {
      {"exact table height", -2.0, 3.0, 0.7},
      {"below the first row from (0, 0)", -2.75, 0.5, 0.6},
      {"between rows", -1.5, 3.0 + 0.5 * 4.12, 0.75},
      {"top at the level", -1.0, 7.12, 0.8},
      {"bottom at the level", -3.0, 0.0, 0.8},
  };
  layered(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::blk_pc_rec& pc = piece(8, c.level, eng::kPcBuoyancy);
    EXPECT_NEAR(pc.mem[0].v, c.v, 1e-9);
    EXPECT_DOUBLE_EQ(pc.mem[0].gamma, 10.1);
    EXPECT_NEAR(pc.mem[0].x, 1.0 + c.gx, 1e-9);
  }
}

// A table that stops short of the shape's height keeps the whole volume above its last row.
TEST_F(ShbPieces, LayeredDepthBeyondTheTable) {
  layered(0);
  eng::g.shb_tbl[0].sh_pt_cnt = 2; // rows to 1.0 only
  const eng::blk_pc_rec& pc = piece(8, -1.5, eng::kPcBuoyancy);
  EXPECT_DOUBLE_EQ(pc.mem[0].v, 7.12);
  EXPECT_DOUBLE_EQ(pc.mem[0].x, 1.8);
}

} // namespace
