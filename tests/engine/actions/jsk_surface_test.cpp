// The loaded ground surface of a case and the surcharge lying on the wall: the wall-top walk
// over the related blocks, the ground line behind the wall with the range breaks, and the
// vertical loads and inertia forces of the pieces seaward of each study point's earth pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/actions/calc_jskajyu.h"
#include "engine/actions/jsk_surface.h"
#include "tests/engine/actions/doatsu_fixture.h"

namespace {

using eng::g;

constexpr double kRad = std::numbers::pi / 180.0;

struct Seg {
  double sx, sy, ex, ey, ww;
};

class JskSurface : public qlv_test::DoatsuStageTest {
protected:
  void SetUp() override {
    DoatsuStageTest::SetUp();
    for (eng::blk_rec& b : g.blk_tbl)
      b.kind = -1;
    for (auto& row : g.psf_tbl)
      for (double& f : row)
        f = 1.0;
    g.kh_doatsu = 0.15;
    g.kh_kansei = 0.15;
    g.kh_digits = 2;
    // Caisson x -6..0, y -10..+1 with a crown block x -6..-2 up to +3, clockwise.
    polygon(0, {{-6, -10}, {-6, 1}, {0, 1}, {0, -10}});
    polygon(1, {{-6, 1}, {-6, 3}, {-2, 3}, {-2, 1}});
    set_point(0, -6, -10, {{0, 1}, {0, -10}});
    g.knt_tbl[0].blk_sw[0] = g.knt_tbl[0].blk_sw[1] = 1;
  }
  void TearDown() override {
    for (auto& c : eng::jskajyu_tbl)
      c = eng::jskajyu_rec{};
    DoatsuStageTest::TearDown();
  }

  static void polygon(int b, std::initializer_list<std::pair<double, double>> pts) {
    eng::blk_rec& r = g.blk_tbl[b];
    r.kind = 0;
    r.nin_x = r.nin_y = 0.0;
    int n = 0;
    for (auto [x, y] : pts) {
      r.nin_vtx_x[n] = x;
      r.nin_vtx_y[n] = y;
      ++n;
    }
    r.nin_vtx_cnt = static_cast<std::int16_t>(n);
  }

  static std::vector<Seg> segments(int case_no) {
    const eng::jsk_rec& j = eng::doatsu_tbl[case_no / 3][case_no % 3].jsk;
    std::vector<Seg> out;
    for (int i = 0; i < j.np; ++i)
      out.push_back({j.sx[i], j.sy[i], j.ex[i], j.ey[i], j.ww[i]});
    return out;
  }
};

void expect_segments(const std::vector<Seg>& got, const std::vector<Seg>& want, const char* name) {
  ASSERT_EQ(got.size(), want.size()) << name;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].sx, want[i].sx, 1e-9) << name << " " << i;
    EXPECT_NEAR(got[i].sy, want[i].sy, 1e-9) << name << " " << i;
    EXPECT_NEAR(got[i].ex, want[i].ex, 1e-9) << name << " " << i;
    EXPECT_NEAR(got[i].ey, want[i].ey, 1e-9) << name << " " << i;
    EXPECT_EQ(got[i].ww, want[i].ww) << name << " " << i;
  }
}

// The walk from the range start over the crown (+3), down its back to the caisson top (+1) and
// along it to the top action point T (0, +1); then the ground line to 9999, cut at the range
// end 999. The vertical step at x -2 gives no segment; the caisson top and the ground behind
// it, both level with one intensity, make one segment.
TEST_F(JskSurface, WallTopAndGroundSegments) {
  struct Row {
    const char* name;
    double x1, x2, beta;
    std::vector<Seg> want;
  };
  const Row rows[] = {
      {"range over the crown", -5, 999, 0, {{-5, 3, -2, 3, 10}, {-2, 1, 999, 1, 10}}},
      {"range starting at T: no wall-top part", 0, 999, 0, {{0, 1, 999, 1, 10}}},
      {"range on the caisson top", -1, 999, 0, {{-1, 1, 999, 1, 10}}},
      // Inclined 10°: the ground rises from T, cut at 999; beyond it no load. The stage ends
      // the first range at 999 on inclined ground whatever was given.
      {"inclined ground", 0, 50, 10, {{0, 1, 999, 1 + std::tan(10 * kRad) * 999, 10}}},
  };
  for (const Row& r : rows) {
    clear_results();
    only_cases({0});
    g.haimen_dat.beta = r.beta;
    set_surcharge(0, r.x1, r.x2, 10);
    ASSERT_EQ(run_stage(), -1) << r.name;
    expect_segments(segments(0), r.want, r.name);
  }
}

TEST_F(JskSurface, StartPointOnTheHighestBlockTop) {
  eng::jskajyu_on[0] = 1;
  g.jskajyu_x1[0] = -5;
  int b = -1, nv = -1;
  double x = 0, y = 0;
  ASSERT_EQ(eng::find_wall_top_start(b, nv, x, y), 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(nv, 2);
  EXPECT_EQ(x, -5.0);
  EXPECT_EQ(y, 3.0);
  // Nothing of the wall lies landward of the range start.
  g.jskajyu_x1[0] = 0.5;
  EXPECT_EQ(eng::find_wall_top_start(b, nv, x, y), -1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(y, 0.0);
}

// Surcharge 10 from -5 on the wall of the study point at (-6, -10), T.x = 0:
// crown piece b 3, Vk 30, x (-5 - 2) / 2 + 6 = 2.5, Vd·x 75; caisson piece cut at 0: b 2,
// Vk 20, x (-2 + 0) / 2 + 6 = 5, Vd·x 100. Seismic: Hd 30 x 0.15 = 4.5 at y 3 + 10 = 13
// (58.5) and 3 at y 11 (33). Sliding in the seismic state takes column 1 + 4 = 5: γq 1.2
// gives Vd 36 and 24, γPF 0.8 gives Khd 0.12, Hd 4.32 and 2.88.
TEST_F(JskSurface, SurchargeOnTheWallByHand) {
  only_cases({0, 1});
  set_surcharge(0, -5, 999, 10);
  g.psf_tbl[15][5] = 1.2;
  g.psf_tbl[14][5] = 0.8;
  ASSERT_EQ(run_stage(), -1);
  eng::calc_jskajyu();
  const eng::jskajyu_pt_rec& n0 = eng::jskajyu_tbl[0].var[0][0];
  ASSERT_EQ(n0.n, 2);
  EXPECT_EQ(n0.b[0], 3.0);
  EXPECT_EQ(n0.vk[0], 30.0);
  EXPECT_EQ(n0.x[0], 2.5);
  EXPECT_EQ(n0.b[1], 2.0);
  EXPECT_EQ(n0.x[1], 5.0);
  EXPECT_EQ(n0.sum_vd, 50.0);
  EXPECT_EQ(n0.sum_vd_x, 175.0);
  EXPECT_EQ(n0.sum_hd, 0.0);
  EXPECT_EQ(n0.kh, 0.0);
  EXPECT_EQ(n0.gamma_pf, 1.0);

  const eng::jskajyu_pt_rec& s0 = eng::jskajyu_tbl[1].var[0][0];
  EXPECT_EQ(s0.hd[0], 4.5);
  EXPECT_EQ(s0.y[0], 13.0);
  EXPECT_EQ(s0.hd_y[0], 58.5);
  EXPECT_EQ(s0.hd[1], 3.0);
  EXPECT_EQ(s0.y[1], 11.0);
  EXPECT_EQ(s0.sum_hd_y, 91.5);
  const eng::jskajyu_pt_rec& s1 = eng::jskajyu_tbl[1].var[1][0];
  EXPECT_EQ(s1.gamma_q, 1.2);
  EXPECT_EQ(s1.vd[0], 36.0);
  EXPECT_DOUBLE_EQ(s1.khd, 0.12);
  EXPECT_DOUBLE_EQ(s1.hd[0], 4.32);
  EXPECT_DOUBLE_EQ(s1.hd[1], 2.88);
  EXPECT_EQ(eng::jskajyu_tbl[1].differs_q[1], 1);
  EXPECT_EQ(eng::jskajyu_tbl[1].differs_kh[1], 1);
  EXPECT_EQ(eng::jskajyu_tbl[0].differs_kh[1], 0);
  EXPECT_EQ(eng::jskajyu_tbl[1].present, 1);
}

// A first study point whose earth pressure starts seaward of every load carries nothing; the
// factor flags come from the second, which carries the caisson piece with γq 1.2.
TEST_F(JskSurface, FactorFlagsFromThePointCarryingAPiece) {
  only_cases({0});
  g.knt_cnt = 2;
  set_point(0, -6, 1, {{-6, 1}, {-6, 0}});
  set_point(1, -6, -10, {{0, 1}, {0, -10}});
  g.knt_tbl[1].blk_sw[0] = 1;
  set_surcharge(0, -1, 999, 10);
  g.psf_tbl[15][1] = 1.2;
  ASSERT_EQ(run_stage(), -1);
  eng::calc_jskajyu();
  const eng::jskajyu_rec& r = eng::jskajyu_tbl[0];
  EXPECT_EQ(r.pt_present[0], 0);
  EXPECT_EQ(r.pt_present[1], 1);
  EXPECT_EQ(r.var[1][1].vd[0], 12.0);
  EXPECT_EQ(r.differs_q[1], 1);
  EXPECT_EQ(r.differs_q[0], 0);
}

// A saw-toothed wall top of 140 teeth between the range start and T: the profile would need
// more than its 128 points, and the stage stops naming the point and T instead of running over.
TEST_F(JskSurface, ProfileBeyondItsCapacityStops) {
  only_cases({0});
  g.blk_tbl[1].kind = -1;
  eng::blk_rec& b = g.blk_tbl[0];
  b.kind = 2;
  int n = 0;
  auto add = [&](double x, double y) {
    b.ksn_vtx_x[n] = static_cast<float>(x);
    b.ksn_vtx_y[n] = static_cast<float>(y);
    ++n;
  };
  add(-10, -10);
  add(-10, 0);
  for (int k = 0; k < 140; ++k)
    add(-10 + 0.07 * (k + 1), k % 2 == 0 ? 0.5 : 0.0);
  add(0, 0);
  add(0, -10);
  b.ksn_vtx_cnt = static_cast<std::int16_t>(n);
  set_surcharge(0, -9.99, 999, 10);
  EXPECT_EQ(run_stage(), 1);
  EXPECT_EQ(only_message(),
            "error|地表面形状を作成できません。\n最後の検討点aの地表面形状（上載荷重の開始位置から"
            "関連ブロックの上面をたどって第1土圧作用点 (0, 1) に至り、背後の地表面に続く線）が 128 "
            "点を超えます。関連ブロックの上面か盛土形状の構成点を減らして下さい。");
  EXPECT_EQ(mode_flg(), "-1\r\n");
}

} // namespace
