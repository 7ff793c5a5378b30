// Cellular block pieces: the frame and the fill by hand, the split at the water level, the
// shrinking body under buoyancy, the slit deductions and the grouping of chamber lengths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/marume.h"
#include "engine/core/tables.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/jijyu_tables.h"
#include "tests/engine/weight/ksn_fixture.h"
#include "tests/engine/weight/weight_fixture.h"

namespace {

using qlv_test::utf8;

class CelPieces : public qlv_test::WeightTest {
protected:
  // B 4.0, H 3.0, L 5.0, walls 0.3, partitions 0.2, 2 x 2 chambers of 1.6 x 2.1, haunches 0.2,
  // no footing, base at (0, -3.0), concrete 24.0 / 13.9.
  eng::blk_rec& cellular() {
    eng::blk_rec& r = qlv_test::sample_caisson(0);
    r.kind = 3;
    r.ksn_footing = eng::Footing::none;
    r.ksn_x = 0.0;
    r.ksn_y = -3.0;
    const double h[] = {3.0, 0.0, 0.0, 0.0}, b[] = {4.0, 0.0, 0.3, 0.2};
    const double l[] = {5.0, 0.3, 0.2, 0.0}, a[] = {0.2, 0.0, 0.0, 0.0};
    for (int i = 0; i < 4; ++i) {
      r.ksn_h[i] = h[i];
      r.ksn_b[i] = b[i];
      r.ksn_l[i] = l[i];
      r.ksn_haunch[i] = a[i];
    }
    qlv_test::set_chambers(r, 2, 2);
    return r;
  }

  // Sand over the whole height; wet 18.0 unless said, saturated 20.0, submerged 10.0.
  static void sand(eng::blk_rec& r, double wet = 18.0) {
    qlv_test::add_layer(r, {"砂", 3.0, 20.0, 10.0, 2});
    r.ksn_lyr_gamma_wet[0] = wet;
    r.ksn_lyr_out[0] = 1;
  }

  const eng::blk_pc_set& pieces(double level, int buoyancy = eng::kPcSelfWeight) {
    eng::clear_blk_pc_set(set_);
    rc_ = eng::div_cel_blk(0, eng::g.blk_tbl[0], set_, level, buoyancy, 0);
    eng::calc_pc_weights(set_);
    return set_;
  }

  static std::vector<std::string> names(const eng::blk_pc_rec& pc) {
    std::vector<std::string> v;
    for (int i = 0; i < pc.mem_cnt; ++i)
      v.push_back(utf8(pc.mem[i].name));
    return v;
  }

  eng::blk_pc_set set_;
  int rc_ = 0;
};

// Frame: side walls 2 x 0.3 x 5.0 x 3.0 = 9.0, walls across 2 x 3.4 x 0.3 x 3.0 = 6.12, partition
// along 0.2 x 4.4 x 3.0 = 2.64, across 3.2 x 0.2 x 3.0 = 1.92, haunches 16 x 0.02 x 3.0 = 0.96:
// 20.64 m3 (= 4 x 5 x 3 - 4 x 1.6 x 2.1 x 3 + 0.96). x 24.0 / 5.0 = 99.072 kN/m.
// Fill net of the haunches 4 x 1.6 x 2.1 - 16 x 0.02 = 13.12 m2; level -1.0 leaves 1.0 above
// (x 18.0 = 236.16 kN, 47.232 kN/m) and 2.0 below (x 20.0 = 524.8 kN, 104.96 kN/m); with equal
// wet and saturated weights one piece 13.12 x 3.0 x 20.0 / 5.0 = 157.44 kN/m.
TEST_F(CelPieces, FrameAndFillByHand) {
  struct Case {
    const char* name;
    double wet, level;
    std::vector<std::string> pieces;
    std::vector<double> w;
  } cases[] = {
      {"split at the level", 18.0, -1.0, {"ブロック", "砂-水上", "砂-水中"}, {47.232, 104.96}},
      {"level below the block", 18.0, -5.0, {"ブロック", "砂"}, {3.0 * 13.12 * 18.0 / 5.0}},
      {"equal weights are not split", 20.0, -1.0, {"ブロック", "砂"}, {157.44}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::blk_rec& r = cellular();
    std::snprintf(r.ksn_name, sizeof r.ksn_name, "%s", plat::sj("ブロック").c_str());
    sand(r, c.wet);
    const eng::blk_pc_set& s = pieces(c.level);
    ASSERT_EQ(s.pc_cnt, static_cast<int>(c.pieces.size()));
    EXPECT_DOUBLE_EQ(s.pc[0].sum_v, 20.64);
    EXPECT_DOUBLE_EQ(s.pc[0].w, 99.072);
    EXPECT_EQ(s.pc[0].mem_cnt, 5);
    for (int p = 1; p < s.pc_cnt; ++p) {
      EXPECT_EQ(utf8(s.pc[p].name), c.pieces[p]);
      EXPECT_EQ(utf8(s.pc[p].mem[0].name), c.pieces[p]); // the first member carries the suffix
      EXPECT_NEAR(s.pc[p].w, c.w[p - 1], 1e-9);
      EXPECT_EQ(s.pc[p].fill, 1);
      EXPECT_EQ(s.pc[p].cont, 1);
      EXPECT_EQ(s.pc[p].psf_cls, 2);
    }
  }
}

// Buoyancy (24.0 - 13.9 = 10.1 for the frame, 20.0 - 10.0 for the fill) with footings on both
// sides (b_f 0.5, h_f 0.5, a_f 0.3, type 1).
TEST_F(CelPieces, BuoyancyShrinksWithTheLevel) {
  eng::blk_rec& r = cellular();
  r.ksn_footing = eng::Footing::both_horizontal;
  r.ksn_b[1] = 0.5;
  r.ksn_h[2] = 0.5;
  r.ksn_haunch[2] = 0.3;
  sand(r);

  EXPECT_EQ(pieces(-3.0, eng::kPcBuoyancy).pc_cnt, 0);
  EXPECT_EQ(rc_, -1);
  EXPECT_EQ(pieces(-3.5, eng::kPcBuoyancy).pc_cnt, 0);

  // 0.1 above the base: walls and footing 0.1 high, no haunch.
  const eng::blk_pc_set& s = pieces(-2.9, eng::kPcBuoyancy);
  ASSERT_EQ(s.pc_cnt, 2);
  const std::vector<std::string> low = {"側 壁   縦断側  ", "側 壁   横断側  ", "隔 壁   縦断側  ",
                                        "隔 壁   横断側  ", "垂直ハンチ      ", "フーチング      "};
  EXPECT_EQ(names(s.pc[0]), low);
  for (int i = 0; i < s.pc[0].mem_cnt; ++i)
    EXPECT_NEAR(s.pc[0].mem[i].h, 0.1, 1e-9);
  // 20.64 / 3.0 x 0.1 + footings 2 x 0.5 x 5.0 x 0.1 = 0.688 + 0.5 m3, x 10.1 / 5.0.
  EXPECT_NEAR(s.pc[0].w, eng::marume(1.188 * 10.1 / 5.0, 0.001, 0), 0.002);
  EXPECT_EQ(utf8(s.pc[1].name), "砂"); // no part above the water in buoyancy
  EXPECT_NEAR(s.pc[1].w, 13.12 * 0.1 * 10.0 / 5.0, 1e-9);

  // Inside the haunch, 0.1 below its top: triangle 0.2 x 0.2 / 2 and remainder 0.1 x 0.2, both
  // sides, over 5.0.
  const eng::blk_pc_set& h = pieces(-2.3, eng::kPcBuoyancy);
  ASSERT_EQ(h.pc[0].mem_cnt, 8);
  EXPECT_EQ(utf8(h.pc[0].mem[6].name), "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     ");
  EXPECT_NEAR(h.pc[0].mem[6].b, 0.2, 1e-9);
  EXPECT_NEAR(h.pc[0].mem[6].h, 0.2, 1e-9);
  EXPECT_NEAR(h.pc[0].mem[7].b, 0.1, 1e-9);
  EXPECT_NEAR(h.pc[0].mem[6].v + h.pc[0].mem[7].v, 2 * (0.02 + 0.02) * 5.0, 1e-9);
}

// Slit 0.5 high, 0.2 below the top, lengths 1.0 + 1.0 along: 0.3 x 2.0 x 0.5 = 0.3 m3 deducted
// from the seaside wall; none without that wall. The project data store -1 for "on".
TEST_F(CelPieces, SeasideSlitDeduction) {
  struct Case {
    const char* name;
    int side_opt, flag;
    double deducted;
  } cases[] = {
      {"both walls, flag -1", 0, -1, 0.3},
      {"both walls, flag 1", 0, 1, 0.3},
      {"no seaside wall", 2, -1, 0.0},
      {"group off", 0, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::blk_rec& r = cellular();
    r.ksn_side_opt = c.side_opt;
    r.ksn_slit[0].sw = c.flag;
    const double v[] = {0.2, 0.5, 1.0, 1.0};
    for (int i = 0; i < 4; ++i)
      r.ksn_slit[0].val[i] = v[i];
    // Without the seaside wall: 4.5 m3 less along, the walls and partition across 0.3 longer.
    const double frame = c.side_opt == 0 ? 20.64 : 20.64 - 4.5 + 0.8 * 0.3 * 3.0;
    const eng::blk_pc_rec& body = pieces(10.0).pc[0];
    EXPECT_NEAR(body.sum_v, frame - c.deducted, 1e-9);
    if (c.deducted > 0) {
      EXPECT_EQ(utf8(body.mem[body.mem_cnt - 1].name), " 側壁港外側 控除");
      EXPECT_DOUBLE_EQ(body.mem[body.mem_cnt - 1].y, -3.0 + 2.3 + 0.25);
    }
  }
}

// Chambers 5.0, 5.0 and 4.0 along in one column: a prism of count 2 and one of count 1; their
// haunch deductions (8 and 4, all 0.2 x 0.2 at one height) merge into one entry of 12.
TEST_F(CelPieces, EqualChamberLengthsGroup) {
  eng::blk_rec& r = cellular();
  r.ksn_cell_cnt_x = 1;
  r.ksn_cell_cnt_y = 3;
  r.ksn_cell_x[0] = 3.4;
  const double cy[] = {5.0, 5.0, 4.0};
  for (int j = 0; j < 3; ++j)
    r.ksn_cell_y[j] = cy[j];
  r.ksn_l[0] = 15.0;
  sand(r, 20.0);
  const eng::blk_pc_rec& fill = pieces(-5.0).pc[1];
  ASSERT_EQ(fill.mem_cnt, 3);
  const double l[] = {5.0, 4.0, 0.2};
  const int n[] = {2, 1, 12}, div[] = {1, 1, -2};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(fill.mem[i].l, l[i]) << i;
    EXPECT_EQ(fill.mem[i].n, n[i]) << i;
    EXPECT_EQ(fill.mem[i].div, div[i]) << i;
  }
  EXPECT_EQ(utf8(fill.mem[1].name), "");
  EXPECT_EQ(utf8(fill.mem[2].name), "      垂直ハンチ");
  // (3.4 x 14.0 - 12 x 0.02) x 3.0 x 20.0 / 15.0
  EXPECT_NEAR(fill.w, (3.4 * 14.0 - 0.24) * 3.0 * 20.0 / 15.0, 1e-9);

  double distinct[3];
  int counts[3];
  ASSERT_EQ(eng::group_equal_values(cy, 3, distinct, counts), 2);
  EXPECT_EQ(counts[0], 2);
  EXPECT_EQ(counts[1], 1);
}

// A 21-byte layer name with "-水上" would end in half a character at the field's 23 bytes.
TEST_F(CelPieces, LongLayerNameCutOnACharacter) {
  eng::blk_rec& r = cellular();
  sand(r);
  std::snprintf(r.ksn_lyr_name[0], sizeof r.ksn_lyr_name[0], "%s",
                plat::sj("A中詰砂中詰砂中詰砂中").c_str());
  const eng::blk_pc_set& s = pieces(-1.0);
  ASSERT_EQ(s.pc_cnt, 3);
  EXPECT_EQ(utf8(s.pc[1].name), "A中詰砂中詰砂中詰砂中-");
  EXPECT_EQ(utf8(s.pc[2].mem[0].name), "A中詰砂中詰砂中詰砂中-");
}

} // namespace
