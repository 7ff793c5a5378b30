// Caisson pieces: the concrete piece from the member list and the fill pieces per layer, their
// weights by hand, the fill member families and the capacity stops.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/chain_memo.h"
#include "engine/core/tables.h"
#include "engine/weight/calc_jijyu.h"
#include "engine/weight/div_blk.h"
#include "engine/weight/jijyu_tables.h"
#include "engine/weight/list_ksn_members.h"
#include "tests/engine/weight/ksn_fixture.h"
#include "tests/engine/weight/weight_fixture.h"

namespace {

using qlv_test::KsnLayer;
using qlv_test::utf8;

const KsnLayer kLid{"蓋コンクリート", 0.5, 22.6, 12.5, 1};
const KsnLayer kSand{"中詰砂", 11.2, 20.0, 10.0, 2};

class KsnPieces : public qlv_test::WeightTest {
protected:
  void SetUp() override {
    WeightTest::SetUp();
    eng::g.keson_sw = 1;
  }

  // The pieces of caisson slot 0, weighed.
  const eng::blk_pc_set& pieces(int buoyancy = eng::kPcSelfWeight, double level = 0.0,
                                int tide = 0) {
    eng::clear_blk_pc_set(set_);
    EXPECT_EQ(eng::div_ksn_blk(0, eng::g.blk_tbl[0], set_, level, buoyancy, tide), 0);
    eng::calc_pc_weights(set_);
    return set_;
  }

  eng::blk_pc_set set_;
};

// The caisson sample by hand. Concrete: 12.0 x 15.0 x 12.5 - 8 x 5.4 x 3.4 x 11.7 + 2 x 1.0 x
// 0.8 x 15.0 = 555.504 plus the haunches: vertical 32 x 0.2 x 0.2 / 2 x 11.7 = 7.488, bottom
// along 4 x 0.2 x 12.0 x 0.2 / 2 = 0.960, across 8 x 10.0 x 0.2 x 0.2 / 2 = 1.600, corners
// 32 x 0.2^3 / 3 = 0.085, footing haunches 2 x 0.2 x 15.0 x 0.2 / 2 = 0.600; 566.237 m3 x 24.0
// = 13589.688 kN, / 15.0 = 905.979 kN/m.
// Lid 12.5 to 12.0: 8 x 5.4 x 3.4 x 0.5 = 73.44 less 32 x 0.02 x 0.5 = 0.32; x 22.6:
// 1659.744 - 7.232 = 1652.512 kN, 110.167 kN/m.
// Sand 12.0 to 0.8 (case 4): 8 x 5.4 x 3.4 x 11.2 = 1645.056 less 32 x 0.02 x 11.2 = 7.168, 16 x
// 5.0 x 0.2 x 0.2 / 2 = 1.6, 16 x 0.2 x 3.0 x 0.2 / 2 = 0.96 and 32 x 0.008 / 3 = 0.085; x 20.0:
// 32901.12 - 143.36 - 32.0 - 19.2 - 1.7 = 32704.86 kN, 2180.324 kN/m.
TEST_F(KsnPieces, CaissonSampleByHand) {
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  qlv_test::add_layer(r, kLid);
  qlv_test::add_layer(r, kSand);
  const eng::blk_pc_set& s = pieces();
  ASSERT_EQ(s.pc_cnt, 3);

  const eng::blk_pc_rec& body = s.pc[0];
  EXPECT_EQ(utf8(body.name), "ケーソン");
  EXPECT_EQ(body.cont, 0);
  EXPECT_EQ(body.psf_cls, 0);
  EXPECT_EQ(body.calc_mode, eng::kPcModeDimsRound);
  EXPECT_DOUBLE_EQ(body.len, 15.0);
  EXPECT_EQ(body.mem_cnt, 11); // members 1 to 6, 8 to 12
  EXPECT_NEAR(body.sum_v, 566.237, 1e-6);
  EXPECT_NEAR(body.sum_w, 13589.688, 1e-6);
  EXPECT_NEAR(body.w, 905.979, 1e-9);
  // The slab's centroid in section coordinates: (-1.0 + 1.0 + 6.0, -11.5 + 0.4).
  EXPECT_NEAR(body.mem[0].x, 6.0, 1e-9);
  EXPECT_NEAR(body.mem[0].y, -11.1, 1e-9);
  EXPECT_EQ(body.mem[0].b, 12.0); // across, height, along
  EXPECT_EQ(body.mem[0].h, 0.8);
  EXPECT_EQ(body.mem[0].l, 15.0);

  const eng::blk_pc_rec& lid = s.pc[1];
  EXPECT_EQ(utf8(lid.name), "蓋コンクリート");
  EXPECT_EQ(lid.cont, 1);
  EXPECT_EQ(lid.psf_cls, 1);
  EXPECT_EQ(lid.fill, 0);
  EXPECT_EQ(lid.mem_cnt, 2);
  EXPECT_NEAR(lid.w, 110.167, 1e-9);

  const eng::blk_pc_rec& sand = s.pc[2];
  EXPECT_EQ(utf8(sand.name), "中詰砂");
  EXPECT_NEAR(sand.w, 2180.324, 1e-9);
  // The five members of case 4, one entry each for the eight equal chambers.
  struct Want {
    const char* name;
    int div, n;
    double b, h, l;
  };
  const Want want[] = {
      {"中詰砂", 1, 8, 5.4, 11.2, 3.4},
      {"      垂直ハンチ", -2, 32, 0.2, 11.2, 0.2},
      {"    水平横ハンチ", -2, 16, 5.0, 0.2, 0.2},
      {"    水平縦ハンチ", -2, 16, 0.2, 0.2, 3.0},
      {"   隅角部ハンチ", -3, 32, 0.2, 0.2, 0.2},
  };
  ASSERT_EQ(sand.mem_cnt, 5);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(utf8(sand.mem[i].name), want[i].name);
    EXPECT_STREQ(sand.mem[i].note, "");
    EXPECT_EQ(sand.mem[i].div, want[i].div);
    EXPECT_EQ(sand.mem[i].n, want[i].n);
    EXPECT_NEAR(sand.mem[i].b, want[i].b, 1e-9);
    EXPECT_NEAR(sand.mem[i].h, want[i].h, 1e-9);
    EXPECT_NEAR(sand.mem[i].l, want[i].l, 1e-9);
    EXPECT_DOUBLE_EQ(sand.mem[i].gamma, 20.0);
  }
  // The prism's centroid: mean of the chamber centres 4.2 and 9.8 (footing 1.0 + wall 0.5 +
  // 2.7, and + 5.4 + 0.2) placed at -1.0; 0.8 + 5.6 above the base at -11.5.
  EXPECT_NEAR(sand.mem[0].x, 6.0, 1e-9);
  EXPECT_NEAR(sand.mem[0].y, -5.1, 1e-9);
  // Full corner pieces at 3/8 of their height above the layer bottom, 0.075.
  EXPECT_NEAR(sand.mem[4].y, -10.625, 1e-9);
}

// Chamber counts from one to the largest: case 4 in every column gives the same five members
// with counts n, 4n, 2n, 2n, 4n for n = n_x x n_y chambers.
TEST_F(KsnPieces, OneLayerFromTheCrownToTheSlab) {
  for (auto [nx, ny] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{8, 8}}) {
    SCOPED_TRACE(nx * 10 + ny);
    eng::blk_rec& r = qlv_test::sample_caisson(0);
    r.ksn_b[0] = 24.0;
    r.ksn_l[0] = 30.0;
    qlv_test::set_chambers(r, nx, ny);
    qlv_test::add_layer(r, {"中詰砂", 11.7, 20.0, 10.0, 2});
    const eng::blk_pc_rec& fill = pieces().pc[1];
    const int n = nx * ny;
    const int counts[] = {n, 4 * n, 2 * n, 2 * n, 4 * n};
    ASSERT_EQ(fill.mem_cnt, 5);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(fill.mem[i].n, counts[i]) << i;
  }
}

// Flag 1 changes only the unit weights: concrete in air less in water, fill saturated less
// submerged. Neither the level nor the tide row is read.
TEST_F(KsnPieces, BuoyancyFlagChangesOnlyTheUnitWeights) {
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  qlv_test::set_band(r, 1.0, 0.5, 0.3, 0.3, 0.2, false);
  qlv_test::add_layer(r, kLid);
  qlv_test::add_layer(r, kSand);
  // Piece sets are large: keep the copies off the stack.
  const auto weight = std::make_unique<eng::blk_pc_set>(pieces());
  auto same_members = [&](const eng::blk_pc_set& s, bool gammas) {
    ASSERT_EQ(s.pc_cnt, weight->pc_cnt);
    for (int p = 0; p < s.pc_cnt; ++p) {
      const eng::blk_pc_rec &a = s.pc[p], &b = weight->pc[p];
      EXPECT_STREQ(a.name, b.name);
      EXPECT_EQ(a.len, b.len);
      ASSERT_EQ(a.mem_cnt, b.mem_cnt);
      for (int i = 0; i < a.mem_cnt; ++i) {
        EXPECT_STREQ(a.mem[i].name, b.mem[i].name);
        EXPECT_STREQ(a.mem[i].note, b.mem[i].note);
        EXPECT_EQ(a.mem[i].div, b.mem[i].div);
        EXPECT_EQ(a.mem[i].n, b.mem[i].n);
        EXPECT_EQ(a.mem[i].v, b.mem[i].v);
        EXPECT_EQ(a.mem[i].x, b.mem[i].x);
        EXPECT_EQ(a.mem[i].y, b.mem[i].y);
        if (gammas) {
          EXPECT_EQ(a.mem[i].gamma, b.mem[i].gamma);
        }
      }
    }
  };
  for (auto [level, tide] : {std::pair{-100.0, 3}, std::pair{100.0, 1}}) {
    SCOPED_TRACE(level);
    same_members(pieces(eng::kPcSelfWeight, level, tide), true);
  }
  const eng::blk_pc_set& buoy = pieces(eng::kPcBuoyancy);
  same_members(buoy, false);
  const double gammas[] = {24.0 - 13.9, 22.6 - 12.5, 20.0 - 10.0};
  for (int p = 0; p < 3; ++p)
    for (int i = 0; i < buoy.pc[p].mem_cnt; ++i)
      EXPECT_DOUBLE_EQ(buoy.pc[p].mem[i].gamma, gammas[p]);
}

// Within a step's memo a caisson's pieces are made once and copied to every set asking for them,
// after the pieces a set holds already, at any level; buoyancy keeps pieces of its own; the next
// step makes them afresh. Weights per metre as in CaissonSampleByHand.
TEST_F(KsnPieces, AStepMakesItsPiecesOnceAndTheNextStepAfresh) {
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  qlv_test::add_layer(r, kLid);
  qlv_test::add_layer(r, kSand);
  const auto buoyancy = std::make_unique<eng::blk_pc_set>(pieces(eng::kPcBuoyancy));
  const auto set = std::make_unique<eng::blk_pc_set>();
  const auto weighed = [&](int kind, double level, int before) -> const eng::blk_pc_set& {
    eng::clear_blk_pc_set(*set);
    for (int p = 0; p < before; ++p)
      eng::add_blk_pc(*set).blk = 5;
    EXPECT_EQ(eng::div_ksn_blk(0, r, *set, level, kind, 0), 0);
    eng::calc_pc_weights(*set);
    return *set;
  };
  {
    const eng::ChainMemo step;
    for (auto [level, before] : {std::pair{0.0, 0}, std::pair{-5.0, 1}, std::pair{3.0, 2}}) {
      SCOPED_TRACE(before);
      const eng::blk_pc_set& s = weighed(eng::kPcSelfWeight, level, before);
      ASSERT_EQ(s.pc_cnt, 3 + before);
      EXPECT_EQ(s.pc[before - 1 < 0 ? 0 : before - 1].blk, before == 0 ? 0 : 5);
      EXPECT_NEAR(s.pc[before].w, 905.979, 1e-9);
      EXPECT_NEAR(s.pc[before + 1].w, 110.167, 1e-9);
      EXPECT_NEAR(s.pc[before + 2].w, 2180.324, 1e-9);
      const eng::blk_pc_set& b = weighed(eng::kPcBuoyancy, level, 0);
      ASSERT_EQ(b.pc_cnt, 3);
      for (int p = 0; p < 3; ++p)
        EXPECT_EQ(b.pc[p].w, buoyancy->pc[p].w) << p;
    }
  }
  r.ksn_lyr_cnt = 1;
  const eng::ChainMemo next;
  EXPECT_EQ(weighed(eng::kPcSelfWeight, 0.0, 0).pc_cnt, 2);
}

// The second layer starts in every column at the first one's bottom: columns 1.0 and 11.2
// thick end at 11.5 and at 1.3, the second layer goes on to the slab top at 0.8, so column 1
// of the second layer has its prism 0.5 high.
TEST_F(KsnPieces, SecondLayerStartsAtTheFirstLayersBottomPerColumn) {
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  qlv_test::add_layer(r, kLid);
  qlv_test::add_layer(r, kSand);
  r.ksn_lyr_t[0][0] = 1.0;
  r.ksn_lyr_t[0][1] = 11.2;
  r.ksn_lyr_t[1][0] = 10.7;
  r.ksn_lyr_t[1][1] = 0.5;
  const eng::blk_pc_rec& second = pieces().pc[2];
  ASSERT_GE(second.mem_cnt, 2);
  EXPECT_NEAR(second.mem[0].h, 10.7, 1e-12);
  EXPECT_EQ(second.mem[0].n, 4);
  EXPECT_NEAR(second.mem[0].x, -1.0 + 4.2, 1e-12);
  EXPECT_NEAR(second.mem[0].y, -11.5 + 0.8 + 5.35, 1e-12);
  EXPECT_EQ(second.mem[1].div, 1);
  EXPECT_NEAR(second.mem[1].h, 0.5, 1e-12);
  EXPECT_NEAR(second.mem[1].x, -1.0 + 9.8, 1e-12);
  // Without a band only the first member of a family is named.
  EXPECT_EQ(utf8(second.mem[0].name), "中詰砂");
  EXPECT_STREQ(second.mem[1].name, "");
}

// Band 11.0 to 12.0, partitions lowered: the layer's part above the band top is one prism over
// the whole interior, (12.0 - 2 x 0.5) x (15.0 - 2 x 0.4) x 0.5, with four vertical haunches.
TEST_F(KsnPieces, LoweredPartitionsGiveOneInteriorPrismAboveTheBand) {
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  qlv_test::set_band(r, 1.0, 0.5, 0.3, 0.3, 0.2, true);
  qlv_test::add_layer(r, {"中詰砂", 11.7, 20.0, 10.0, 2});
  const eng::blk_pc_rec& fill = pieces().pc[1];
  int prisms = 0, haunches = 0;
  for (int i = 0; i < fill.mem_cnt; ++i) {
    if (std::fabs(fill.mem[i].y - (-11.5 + 12.25)) > 1e-9)
      continue;
    EXPECT_NEAR(fill.mem[i].h, 0.5, 1e-12);
    EXPECT_NEAR(fill.mem[i].x, -1.0 + 1.0 + 6.0, 1e-12);
    if (fill.mem[i].div == 1) {
      ++prisms;
      EXPECT_NEAR(fill.mem[i].b, 11.0, 1e-12);
      EXPECT_NEAR(fill.mem[i].l, 14.2, 1e-12);
      EXPECT_EQ(fill.mem[i].n, 1);
      EXPECT_EQ(utf8(fill.mem[i].name), "中詰砂");
    } else {
      ++haunches;
      EXPECT_EQ(utf8(fill.mem[i].name), "    垂直ハンチ");
      EXPECT_EQ(fill.mem[i].n, 4);
    }
  }
  EXPECT_EQ(prisms, 1);
  EXPECT_EQ(haunches, 1);
}

// Concrete and fill together fill the gross volume of the caisson (box, footings, footing
// haunches) when the layers fill every chamber from the slab top to the crown, wherever the
// layer boundaries fall: in the bottom haunch zone, at its top, in the band and its haunch.
// The members are rounded to 0.001 m3 each.
TEST_F(KsnPieces, ConcreteAndFillMakeTheGrossVolume) {
  struct Case {
    const char* name;
    bool band, lowered;
    std::vector<double> layers; // thicknesses from the crown, summing to 11.7
    bool unequal = false;       // chambers and layer bottoms differing per column
  };
  const Case cases[] = {
      {"no band, one layer", false, false, {11.7}},
      {"no band, lid and sand", false, false, {0.5, 11.2}},
      {"no band, boundary in the bottom haunch", false, false, {11.6, 0.1}},
      {"no band, boundary at the haunch top", false, false, {11.5, 0.2}},
      {"no band, layer within the haunch", false, false, {11.55, 0.05, 0.1}},
      {"no band, unequal", false, false, {3.0, 8.7}, true},
      {"band, one layer", true, false, {11.7}},
      {"band, through every zone", true, false, {0.3, 0.7, 0.65, 0.15, 9.9}},
      {"band, at the band levels", true, false, {0.5, 1.0, 0.2, 9.9, 0.1}},
      {"band, from the crown into the haunch", true, false, {1.7, 9.85, 0.15}},
      {"band, from the crown to the haunch bottom", true, false, {1.8, 9.7, 0.2}},
      {"band, unequal", true, false, {2.0, 9.7}, true},
      {"lowered partitions, one layer", true, true, {11.7}},
      {"lowered partitions, through every zone", true, true, {0.3, 0.7, 0.65, 0.15, 9.9}},
      {"lowered partitions, at the band levels", true, true, {0.5, 1.0, 0.2, 9.9, 0.1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::blk_rec& r = qlv_test::sample_caisson(0);
    if (c.band)
      qlv_test::set_band(r, 1.0, 0.5, 0.3, 0.3, 0.2, c.lowered);
    if (c.unequal) {
      r.ksn_cell_x[0] = 6.0;
      r.ksn_cell_x[1] = 4.8;
      r.ksn_cell_y[0] = 3.0;
      r.ksn_cell_y[3] = 3.8;
    }
    for (double t : c.layers)
      qlv_test::add_layer(r, {"中詰", t, 20.0, 10.0, 2});
    if (c.unequal) { // the first layer 1.0 deeper in column 1, the second 1.0 shorter
      r.ksn_lyr_t[0][1] += 1.0;
      r.ksn_lyr_t[1][1] -= 1.0;
    }
    const eng::blk_pc_set& s = pieces();
    ASSERT_EQ(s.pc_cnt, 1 + static_cast<int>(c.layers.size()));
    double v = 0;
    int members = 0;
    for (int p = 0; p < s.pc_cnt; ++p) {
      v += s.pc[p].sum_v;
      members += s.pc[p].mem_cnt;
    }
    // 12.0 x 15.0 x 12.5 + 2 x 1.0 x 0.8 x 15.0 + 2 x 0.2 x 15.0 x 0.2 / 2
    EXPECT_NEAR(v, 2250.0 + 24.0 + 0.6, 0.0005 * members + 1e-9);
  }
}

TEST_F(KsnPieces, PerMetreLength) {
  for (auto [m_len, len] : {std::pair{0.0, 15.0}, std::pair{1.0, 1.0}, std::pair{-2.0, -2.0}}) {
    eng::blk_rec& r = qlv_test::sample_caisson(0);
    r.ksn_l[3] = m_len;
    qlv_test::add_layer(r, kSand);
    eng::clear_blk_pc_set(set_);
    eng::div_ksn_blk(0, r, set_, 0.0, eng::kPcSelfWeight, 0);
    EXPECT_DOUBLE_EQ(set_.pc[0].len, len) << m_len;
    EXPECT_DOUBLE_EQ(set_.pc[1].len, len) << m_len;
    EXPECT_EQ(set_.pc[0].len_sw, 0);
  }
}

// A fill piece is appended even when none of its members is left: a layer of no thickness.
TEST_F(KsnPieces, EmptyLayerStillGivesItsPiece) {
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  qlv_test::add_layer(r, {"空", 0.0, 20.0, 10.0, 2});
  qlv_test::add_layer(r, kSand);
  const eng::blk_pc_set& s = pieces();
  ASSERT_EQ(s.pc_cnt, 3);
  EXPECT_EQ(s.pc[1].mem_cnt, 0);
  EXPECT_EQ(utf8(s.pc[1].name), "空");
}

// The largest input: 8 x 8 chambers of different sizes, 8 layers of different thickness per
// column, band with lowered partitions. A layer through the band gives more distinct members
// than a piece holds: the run stops with the capacity message instead of writing past it.
TEST_F(KsnPieces, LargestInputStopsAtThePieceCapacity) {
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  r.ksn_b[0] = 40.0;
  r.ksn_l[0] = 40.0;
  qlv_test::set_chambers(r, 8, 8);
  for (int i = 0; i < 8; ++i) {
    r.ksn_cell_x[i] += (i - 3.5) * 0.1;
    r.ksn_cell_y[i] += (i - 3.5) * 0.12;
  }
  qlv_test::set_band(r, 1.0, 0.5, 0.3, 0.3, 0.2, true);
  for (int ly = 0; ly < 8; ++ly) {
    qlv_test::add_layer(r, {"中詰", 0.0, 20.0, 10.0, 2});
    for (int i = 0; i < 8; ++i)
      r.ksn_lyr_t[ly][i] =
          ly < 7 ? 0.2 + 0.05 * ly + 0.01 * i : 11.7 - (0.2 * 7 + 0.05 * 21 + 0.07 * i);
  }
  auto stop = stop_of([&] { pieces(); });
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(stop->text, eng::kPcMemOverText);
  EXPECT_EQ(stop->mode_flg, "-1\r\n");
  EXPECT_EQ(ui().messages.back().caption, "error");
}

// A member whose size is no number stops the run instead of being written or dropped.
TEST_F(KsnPieces, MemberThatIsNoNumberStopsTheRun) {
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  qlv_test::add_layer(r, kSand);
  r.ksn_cell_y[0] = std::nan("");
  auto stop = stop_of([&] { pieces(); });
  ASSERT_TRUE(stop.has_value());
  EXPECT_NE(stop->text.find("寸法または重心が求まりません"), std::string::npos) << stop->text;
  EXPECT_EQ(stop->mode_flg, "-1\r\n");
}

// Five caissons of eight layers are 45 pieces: more than a piece set holds.
TEST_F(KsnPieces, TooManyPiecesStopTheRun) {
  for (int b = 0; b < 5; ++b) {
    eng::blk_rec& r = qlv_test::sample_caisson(b);
    for (int ly = 0; ly < 8; ++ly)
      qlv_test::add_layer(r, {"中詰", 11.7 / 8, 20.0, 10.0, 2});
    point(0, 0.0, -11.5, {b});
  }
  auto stop = stop_of([] { eng::calc_jijyu(); });
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(stop->text, eng::kPcOverText);
  EXPECT_EQ(stop->mode_flg, "-1\r\n");
}

} // namespace
