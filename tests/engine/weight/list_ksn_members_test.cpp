// Caisson member decomposition: the concrete members between two levels, their names and
// shapes, the top band and the merge of members of equal shape.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/weight/list_ksn_members.h"
#include "tests/engine/weight/ksn_fixture.h"
#include "tests/engine/weight/weight_fixture.h"

namespace {

using qlv_test::utf8;

class KsnMembers : public qlv_test::WeightTest {
protected:
  void SetUp() override {
    WeightTest::SetUp();
    eng::g.keson_sw = 1; // the option file missing
  }

  const eng::bhl_rec& members(double upper, double lower) {
    list_.cnt = 0;
    eng::list_ksn_members(0, list_, upper, lower, x_m_, x_w_, x_n_, x_p_, x_c_);
    return list_;
  }

  // Index of the member with these name lines, -1 when there is none.
  int find(const std::string& name1, const std::string& name2 = "") const {
    for (int i = 0; i < list_.cnt; ++i)
      if (utf8(list_.name1[i]) == name1 && utf8(list_.name2[i]) == name2)
        return i;
    return -1;
  }

  eng::bhl_rec list_;
  double x_m_ = 0, x_w_ = 0, x_n_ = 0, x_p_ = 0, x_c_[eng::kKsnCellMax] = {};
};

// No band, no footing, two chambers of 6.0 and 4.8 across: members 1 to 6 and 8 to 10 in order
// with their one-line 16-byte names, and the shapes and centroids worked out by hand.
// Chamber centres: 0.5 + 3.0 = 3.5 and 0.5 + 6.0 + 0.2 + 2.4 = 9.1; mean 6.3; weighted by
// the widths (6.0 x 3.5 + 4.8 x 9.1) / 10.8 = 5.98889; by the widths less the haunches
// (5.6 x 3.5 + 4.4 x 9.1) / 10.0 = 5.964; partition 0.5 + 6.0 + 0.1 = 6.6.
TEST_F(KsnMembers, WholeCaissonWithoutBandOrFooting) {
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  r.ksn_footing = eng::Footing::none;
  r.ksn_cell_x[0] = 6.0;
  r.ksn_cell_x[1] = 4.8;
  members(12.5, 0.0);
  struct Want {
    const char* name;
    int div, num;
    double w, l, h, zg, xg;
  };
  const double wall_zg = 0.8 + 11.7 / 2;
  const Want want[] = {
      {"底  版          ", 1, 1, 12.0, 15.0, 0.8, 0.4, 6.0},
      {"側  壁    縦断側", 1, 2, 0.5, 15.0, 11.7, wall_zg, 6.0},
      {"側  壁    横断側", 1, 2, 11.0, 0.4, 11.7, wall_zg, 6.0},
      {"隔  壁    縦断側", 1, 1, 0.2, 14.2, 11.7, wall_zg, 6.6},
      {"隔  壁    横断側", 1, 3, 10.8, 0.2, 11.7, wall_zg, 64.68 / 10.8},
      {"垂直ハンチ      ", 2, 32, 0.2, 0.2, 11.7, wall_zg, 6.3},
      // 15.0 - 2 x 0.4 - 3 x 0.2 - 2 x 4 x 0.2 = 12.0
      {"水平ハンチ縦断側", 2, 4, 0.2, 12.0, 0.2, 0.8 + 0.2 / 3, 6.3},
      // 12.0 - 2 x 0.5 - 0.2 - 2 x 2 x 0.2 = 10.0
      {"水平ハンチ横断側", 2, 8, 10.0, 0.2, 0.2, 0.8 + 0.2 / 3, 5.964},
      {"隅角部ハンチ    ", 3, 32, 0.2, 0.2, 0.2, 0.8 + 0.2 * 3 / 8, 6.3},
  };
  ASSERT_EQ(list_.cnt, 9);
  for (int i = 0; i < 9; ++i) {
    const Want& w = want[i];
    SCOPED_TRACE(w.name);
    EXPECT_EQ(utf8(list_.name1[i]), w.name);
    EXPECT_EQ(std::strlen(list_.name1[i]), 16u);
    EXPECT_STREQ(list_.name2[i], "");
    EXPECT_EQ(list_.div[i], w.div);
    EXPECT_EQ(list_.num[i], w.num);
    EXPECT_NEAR(list_.w[i], w.w, 1e-9);
    EXPECT_NEAR(list_.l[i], w.l, 1e-9);
    EXPECT_NEAR(list_.h[i], w.h, 1e-9);
    EXPECT_NEAR(list_.zg[i], w.zg, 1e-9);
    EXPECT_NEAR(list_.xg[i], w.xg, 1e-9);
    EXPECT_NEAR(list_.yg[i], 7.5, 1e-9);
  }
  EXPECT_NEAR(x_m_, 6.3, 1e-9);
  EXPECT_NEAR(x_w_, 64.68 / 10.8, 1e-9);
  EXPECT_NEAR(x_n_, 5.964, 1e-9);
  EXPECT_NEAR(x_p_, 6.6, 1e-9);
  EXPECT_NEAR(x_c_[0], 3.5, 1e-9);
  EXPECT_NEAR(x_c_[1], 9.1, 1e-9);
  EXPECT_EQ(x_c_[2], 0.0);
}

// The footing types: count, the footing's and its haunch's centroid and the haunch width
// (sample footing b_f 1.0, h_f 0.8, haunch a_f 0.2; body B 12.0 pushed by b_f on the x = 0
// side for types 1 to 4).
TEST_F(KsnMembers, FootingByType) {
  struct Case {
    int ft, num;
    double foot_x, haunch_w, haunch_x;
  };
  const Case cases[] = {
      {1, 2, 7.0, 0.2, 7.0},
      {2, 2, 7.0, 1.0, 7.0},
      {3, 1, 0.5, 0.2, 1.0 - 0.2 / 3},
      {4, 1, 0.5, 1.0, 2.0 / 3},
      {6, 1, 12.5, 0.2, 12.0 + 0.2 / 3},
      {7, 1, 12.5, 1.0, 12.0 + 1.0 / 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ft);
    qlv_test::sample_caisson(0).ksn_footing = eng::footing_of(c.ft);
    members(12.5, 0.0);
    int f = find("フーチング      "), h = find("フーチングハンチ");
    ASSERT_GE(f, 0);
    ASSERT_EQ(h, f + 1);
    EXPECT_EQ(list_.num[f], c.num);
    EXPECT_EQ(list_.num[h], c.num);
    EXPECT_NEAR(list_.xg[f], c.foot_x, 1e-9);
    EXPECT_NEAR(list_.w[h], c.haunch_w, 1e-9);
    EXPECT_NEAR(list_.xg[h], c.haunch_x, 1e-9);
    EXPECT_NEAR(list_.zg[h], 0.8 + 0.2 / 3, 1e-9);
  }
  // A slice above the footing haunch has no footing.
  qlv_test::sample_caisson(0);
  members(12.5, 1.0);
  EXPECT_EQ(find("フーチング      "), -1);
}

TEST_F(KsnMembers, EdgeCasesOfTheRange) {
  {
    SCOPED_TRACE("one chamber across: no partition along, its centre 0");
    eng::blk_rec& r = qlv_test::sample_caisson(0);
    qlv_test::set_chambers(r, 1, 4);
    members(12.5, 0.0);
    int p = find("隔  壁    縦断側");
    ASSERT_GE(p, 0);
    EXPECT_EQ(list_.num[p], 0);
    EXPECT_EQ(list_.xg[p], 0.0);
    EXPECT_EQ(x_p_, 0.0);
  }
  {
    SCOPED_TRACE("caisson not above slab and haunch: walls over the whole range");
    eng::blk_rec& r = qlv_test::sample_caisson(0);
    r.ksn_footing = eng::Footing::none;
    r.ksn_h[0] = 1.0; // = t_b + a_v
    members(1.0, 0.0);
    ASSERT_EQ(list_.cnt, 5);
    EXPECT_EQ(find("底  版          "), -1);
    EXPECT_EQ(find("水平ハンチ縦断側"), -1);
    EXPECT_EQ(find("隅角部ハンチ    "), -1);
    int w = find("側  壁    縦断側");
    EXPECT_DOUBLE_EQ(list_.h[w], 1.0);
    EXPECT_DOUBLE_EQ(list_.zg[w], 0.5);
  }
  {
    SCOPED_TRACE("a lift above the slab: walls from its bottom");
    qlv_test::sample_caisson(0);
    members(8.0, 4.0);
    int w = find("側  壁    縦断側");
    EXPECT_EQ(find("底  版          "), -1);
    EXPECT_DOUBLE_EQ(list_.h[w], 4.0);
    EXPECT_DOUBLE_EQ(list_.zg[w], 6.0);
  }
  {
    SCOPED_TRACE("keson_sw 0: corner haunch centroid at a third of its height");
    qlv_test::sample_caisson(0);
    eng::g.keson_sw = 0;
    members(12.5, 0.0);
    EXPECT_NEAR(list_.zg[find("隅角部ハンチ    ")], 0.8 + 0.2 / 3, 1e-12);
  }
}

// Band 1.0 high, its top 0.5 below the crown (band 11.0 to 12.0), haunch 0.3, widenings 0.3 on
// side walls and 0.2 on partitions, partitions lowered, sample caisson 2 x 4 chambers.
TEST_F(KsnMembers, TopBandWithLoweredPartitions) {
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  qlv_test::set_band(r, 1.0, 0.5, 0.3, 0.3, 0.2, true);
  members(12.5, 0.0);
  EXPECT_EQ(utf8(list_.name1[0]), "底版          ");
  EXPECT_EQ(utf8(list_.name2[0]), "              ");

  int vh = find("垂直ハンチ    ", "              ");
  int vp = find("垂直ハンチ    ", "      (隔壁部)");
  ASSERT_GE(vh, 0);
  ASSERT_EQ(vp, vh + 1);
  EXPECT_EQ(list_.num[vh], 4);
  EXPECT_DOUBLE_EQ(list_.h[vh], 11.7);
  EXPECT_EQ(list_.num[vp], 4 * 2 * 4 - 4);
  EXPECT_DOUBLE_EQ(list_.h[vp], 11.2);
  EXPECT_DOUBLE_EQ(list_.zg[vp], 0.8 + 5.6);
  for (const char* part : {"隔壁  法平    ", "隔壁  法直    "}) {
    int p = find(part, "              ");
    EXPECT_DOUBLE_EQ(list_.h[p], 11.2) << part;
    EXPECT_DOUBLE_EQ(list_.zg[p], 0.8 + 5.6) << part;
  }
  // Strips: along 15.0 - 0.8 - 0.6 - 1.6 - 0.6 - 1.2 = 10.2, across
  // 12.0 - 1.0 - 0.2 - 0.8 - 0.6 - 0.4 = 9.0; widening over the band 11.0 to 12.0, haunch
  // wedge below it with its centroid at 11.0 - 0.3 / 3.
  struct Want {
    const char *name1, *name2;
    int div, num;
    double w, l, h, zg;
  };
  const Want want[] = {
      {"鉢巻拡幅部    ", "      側壁法平", 1, 2, 0.3, 10.2, 1.0, 11.5},
      {"鉢巻拡幅部    ", "      側壁法直", 1, 2, 9.0, 0.3, 1.0, 11.5},
      {"鉢巻拡幅部    ", "      隔壁法平", 1, 2, 0.2, 10.2, 1.0, 11.5},
      {"鉢巻拡幅部    ", "      隔壁法直", 1, 6, 9.0, 0.2, 1.0, 11.5},
      {"鉢巻ハンチ    ", "      側壁法平", 2, 2, 0.3, 10.2, 0.3, 10.9},
      {"鉢巻ハンチ    ", "      隔壁法直", 2, 6, 9.0, 0.2, 0.3, 10.9},
  };
  for (const Want& w : want) {
    SCOPED_TRACE(std::string(w.name1) + w.name2);
    int i = find(w.name1, w.name2);
    ASSERT_GE(i, 0);
    EXPECT_EQ(list_.div[i], w.div);
    EXPECT_EQ(list_.num[i], w.num);
    EXPECT_NEAR(list_.w[i], w.w, 1e-9);
    EXPECT_NEAR(list_.l[i], w.l, 1e-9);
    EXPECT_NEAR(list_.h[i], w.h, 1e-9);
    EXPECT_NEAR(list_.zg[i], w.zg, 1e-9);
  }
  // Corner pieces: 8 chambers x 4 corners = 32 of each kind A, 64 of each kind B.
  int corners_a = 0, corners_b = 0;
  for (int i = 0; i < list_.cnt; ++i) {
    if (utf8(list_.name2[i]) == "       隅角部A" && utf8(list_.name1[i]) == "鉢巻拡幅部    ")
      corners_a += list_.num[i];
    if (utf8(list_.name2[i]) == "       隅角部B" && utf8(list_.name1[i]) == "鉢巻ハンチ    ")
      corners_b += list_.num[i];
  }
  EXPECT_EQ(corners_a, 32);
  EXPECT_EQ(corners_b, 64);

  // Below the band: no band member, the names stay in two lines.
  const int below = members(10.0, 0.0).cnt;
  for (int i = 0; i < below; ++i)
    EXPECT_EQ(utf8(list_.name1[i]).find("鉢巻"), std::string::npos) << utf8(list_.name1[i]);
  EXPECT_EQ(find("側壁  法平    ", "              "), 1);
  EXPECT_EQ(list_.num[find("垂直ハンチ    ", "              ")], 32);
}

// One chamber across, two along (5.0 x 4.5 each, faces at x 0.5 and y 0.4 and 5.1), band
// widenings 0.3 on the side walls and 0.2 on the partition: the widening corner pieces with
// p = q = 0.3 are corners 0 and 1 of the first chamber and 2 and 3 of the second. By hand,
// x: 0.5 + (0.2 + 0.3) / 2 = 0.75 and 5.5 - 0.25 = 5.25, twice each: mean 3.0; y: 0.4 + 0.25
// = 0.65 twice and 9.6 - 0.25 = 9.35 twice: mean 5.0.
TEST_F(KsnMembers, BandCornerPiecesOfEqualShapeMerge) {
  eng::blk_rec& r = qlv_test::sample_caisson(0);
  r.ksn_footing = eng::Footing::none;
  r.ksn_b[0] = 6.0;
  r.ksn_l[0] = 10.0;
  qlv_test::set_chambers(r, 1, 2);
  qlv_test::set_band(r, 1.0, 0.5, 0.3, 0.3, 0.2, false);
  members(12.5, 0.0);
  int a = find("鉢巻拡幅部    ", "       隅角部A");
  ASSERT_GE(a, 0);
  EXPECT_NEAR(list_.l[a], 0.6 / std::sqrt(2.0), 1e-9);
  EXPECT_EQ(list_.num[a], 4);
  EXPECT_NEAR(list_.xg[a], 3.0, 1e-9);
  EXPECT_NEAR(list_.yg[a], 5.0, 1e-9);
  // The pieces where a partition meets (q = 0.2) form the second entry of the family.
  EXPECT_EQ(utf8(list_.name2[a + 1]), "       隅角部A");
  EXPECT_NEAR(list_.l[a + 1], 0.5 / std::sqrt(2.0), 1e-9);
  EXPECT_EQ(list_.num[a + 1], 4);
}

TEST(KsnMerge, MembersMergeByFamilyAndShape) {
  auto member = [](int order, double w, double h, int num, double x) {
    eng::ksn_member_rec m{};
    m.order = order;
    m.w = w;
    m.l = 1.0;
    m.h = h;
    m.zg = 0.5;
    m.num = num;
    m.div = 1;
    m.xg = x;
    m.yg = 2.0 * x;
    return m;
  };
  struct Case {
    const char* name;
    eng::ksn_member_rec second;
    int result, entries, first_num;
    double first_x; // after averaging
  };
  const Case cases[] = {
      {"zero height vanishes", member(0, 1.0, 0.0, 3, 4.0), 1, 1, 1, 0.0},
      {"negative height vanishes", member(0, 1.0, -0.5, 3, 4.0), 1, 1, 1, 0.0},
      {"equal shape: counts add, centroid plain mean", member(0, 1.0, 1.0, 3, 4.0), 0, 1, 4, 2.0},
      {"within the tolerance", member(0, 1.00005, 1.0, 3, 4.0), 0, 1, 4, 2.0},
      {"wider", member(0, 1.0002, 1.0, 3, 4.0), 0, 2, 1, 0.0},
      {"other family", member(1, 1.0, 1.0, 3, 4.0), 0, 2, 1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::ksn_merge_list list;
    ASSERT_EQ(eng::merge_ksn_member(list, member(0, 1.0, 1.0, 1, 0.0)), 0);
    EXPECT_EQ(eng::merge_ksn_member(list, c.second), c.result);
    eng::average_ksn_merged(list);
    ASSERT_EQ(list.cnt(), c.entries);
    EXPECT_EQ(list.mem[0].num, c.first_num);
    EXPECT_DOUBLE_EQ(list.mem[0].xg, c.first_x);
    EXPECT_DOUBLE_EQ(list.mem[0].yg, 2.0 * c.first_x);
  }
}

// Inputs that leave a chamber quantity undefined stop the run with a message naming it.
TEST_F(KsnMembers, UndefinedQuantitiesStopTheRun) {
  struct Case {
    const char* name;
    void (*spoil)(eng::blk_rec&);
    const char* text;
  };
  const Case cases[] = {
      {"no chamber", [](eng::blk_rec& r) { r.ksn_cell_cnt_x = 0; }, "室数 0×4"},
      {"unknown footing", [](eng::blk_rec& r) { r.ksn_footing = eng::footing_of(9); },
       "フーチング形状 9"},
      // Without the stop the slab vanished from the members and the walls spanned the height.
      {"negative slab", [](eng::blk_rec& r) { r.ksn_h[1] = -0.5; },
       "ブロックAのケーソンの底版厚さ -0.500 が負の値です。"},
      {"chambers without width", [](eng::blk_rec& r) { r.ksn_cell_x[0] = r.ksn_cell_x[1] = 0.0; },
       "室幅の合計が0"},
      {"chambers filled by haunches",
       [](eng::blk_rec& r) { r.ksn_cell_x[0] = r.ksn_cell_x[1] = 0.4; }, "ハンチを除く室幅"},
      {"band closing every opening",
       [](eng::blk_rec& r) {
         qlv_test::set_band(r, 1.0, 0.5, 0.3, 2.5, 2.5, false);
         r.ksn_cell_x[0] = 5.0 + 0.4 + 0.1;
         r.ksn_cell_x[1] = 5.0 + 0.4 - 0.1;
       },
       "鉢巻開口幅"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil(qlv_test::sample_caisson(0));
    auto stop = stop_of([&] { members(12.5, 0.0); });
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->exit_code, 1);
    EXPECT_NE(stop->text.find(c.text), std::string::npos) << stop->text;
    EXPECT_EQ(stop->mode_flg, "-1\r\n");
  }
}

} // namespace
