// Allowable bearing capacity of sandy ground, clay and ground improved by sand compaction
// piles, each checked against the closed formula worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/checks/calc_jib_shiji.h"
#include "engine/checks/calc_shiji.h"
#include "tests/engine/checks/checks_fixture.h"

namespace {

using eng::g;
using eng::shiji_tbl;

class Bearing : public qlv_test::ChecksTest {
protected:
  void SetUp() override {
    ChecksTest::SetUp();
    point(0, 0.0, -5.0);
    activate(0, 0);
    g.base_width_sw = 1;
    g.base_width = 10.0;
    g.psf_method = 0;
    g.kijun = 1;
    g.jib_cnt = 1;
    g.case_rwl[0] = 0.0;
  }
  static eng::jib_head_rec head(double y0, double ds1) {
    eng::jib_head_rec h{};
    h.y0 = y0;
    h.y_mb = y0 - ds1;
    return h;
  }
  static eng::bunsan_rec reaction(double width) {
    eng::bunsan_rec b{};
    b.width = width;
    b.q1l = 150.0;
    b.q2l = 50.0;
    return b;
  }
  // Section of the given kind under a 2.0 m mound of 18 / 10 kN/m3.
  static eng::jib_rec& mound(int type) {
    eng::jib_rec& js = g.jib_tbl[0];
    js.type = type;
    js.ds[0] = 2.0;
    js.gamma_a[0] = 18.0;
    js.gamma_a[1] = 10.0;
    return js;
  }
  // Clay of the port standard with its top at -12 (y0 -5, DN1 7) under 1 m of overburden.
  static eng::jib_rec& clay(double c0, double k, double zc) {
    eng::jib_rec& js = g.jib_tbl[0];
    js.type = 3;
    js.dn[0] = 7.0;
    js.dn[1] = 1.0;
    js.gamma_c[0] = 16.0;
    js.gamma_c[1] = 8.0;
    js.clay_c = c0;
    js.clay_k = k;
    js.clay_c_lv = zc;
    g.sf_tbl[3][0] = 2.5;
    return js;
  }
  eng::nendo_rec run_clay(double width) {
    eng::nendo_rec n{};
    eng::calc_shiji_nendo(0, 0, 0, 1, 0, n, head(-5.0, 7.0), reaction(width), eng::yugen_rec{});
    return n;
  }
};

TEST_F(Bearing, PhiFromNAndTheBearingFactors) {
  // N 10: sqrt(120) + 15 = 25.95 -> 26.0; sqrt(200) + 15 = 29.14 -> 29.1; sqrt(150) + 15 =
  // 27.25 -> 27.2 (formula 5 and every other, 7 recording 15, 15); formula 6 the given phi.
  struct Row {
    int form;
    double phi_n;
    int a, b;
  };
  for (const Row& r : {Row{1, 26.0, 12, 15}, Row{4, 29.1, 20, 15}, Row{5, 27.2, 15, 15},
                       Row{7, 27.2, 15, 15}, Row{6, 33.0, 15, 15}}) {
    int a = 0, b = 0;
    EXPECT_DOUBLE_EQ(eng::phi_from_n(r.form, 10.0, 33.0, a, b), r.phi_n) << r.form;
    EXPECT_EQ(a, r.a) << r.form;
    EXPECT_EQ(b, r.b) << r.form;
  }
  // phi 30: Nq = e^(pi tan 30) x 1.5 / 0.5 = 6.13371 x 3 = 18.401 -> 18.40;
  // Ngamma = 17.401 x tan 42 = 15.668 -> 15.67. phi 35: 33.296 -> 33.30; 32.296 x tan 49 = 37.152.
  double ng = 0, nq = 0;
  eng::calc_nq_ngamma(30.0, ng, nq);
  EXPECT_DOUBLE_EQ(nq, 18.40);
  EXPECT_DOUBLE_EQ(ng, 15.67);
  eng::calc_nq_ngamma(35.0, ng, nq);
  EXPECT_DOUBLE_EQ(nq, 33.30);
  EXPECT_DOUBLE_EQ(ng, 37.15);
}

TEST_F(Bearing, WaterAtTheEdgesOfAnOverburdenZone) {
  struct Row {
    double w;
    int state;
    double h, hs, p;
  };
  // Zone [-2, 0], 18 above and 10 below water.
  for (const Row& r :
       {Row{1.0, 0, 0.0, 2.0, 20.0}, Row{0.0, 1, 0.0, 2.0, 20.0}, Row{-0.5, 1, 0.5, 1.5, 24.0},
        Row{-2.0, 1, 2.0, 0.0, 36.0}, Row{-3.0, 2, 2.0, 0.0, 36.0}}) {
    const eng::Zone z = eng::overburden_zone(-2.0, 0.0, r.w, 18.0, 10.0);
    EXPECT_EQ(z.state, r.state) << r.w;
    EXPECT_DOUBLE_EQ(z.h, r.h) << r.w;
    EXPECT_DOUBLE_EQ(z.hs, r.hs) << r.w;
    EXPECT_DOUBLE_EQ(z.p, r.p) << r.w;
  }
}

TEST_F(Bearing, SandyGroundThroughTheDispatcher) {
  // Trapezoid 160 / 40 on b' 10 spread through a 2.0 m mound below water (gamma_a' 10):
  // width 12.309, q1 149.987. Z1 = 10 x 2 = 20, DS2 0 gives Z2 0; phi 30 computed.
  // qa = (17.40 x 20 + 0.5 x 10 x 12.309 x 15.67) / 2.5 = (348 + 964.410) / 2.5 = 524.964.
  loads(0, 0, 1000.0, 4000.0, 0.0, 0.0);
  eng::jib_rec& js = mound(1);
  js.gamma_b[1] = 10.0;
  js.phi = 30.0;
  js.nr_nq_sw = 1;
  js.beta = 0.5;
  js.phi_formula = 6;
  g.sf_tbl[2][0] = 2.5;
  eng::calc_shiji();
  const eng::suna_rec& su = shiji_tbl[0].suna[0][0];
  EXPECT_DOUBLE_EQ(su.n_q, 18.40);
  EXPECT_DOUBLE_EQ(su.h1s, 2.0);
  EXPECT_DOUBLE_EQ(su.width, 12.309);
  EXPECT_DOUBLE_EQ(su.q1, 149.987);
  EXPECT_DOUBLE_EQ(su.qa, 524.964);
  EXPECT_TRUE(eng::not_computed().empty());

  // Partial-factor method with the given factors Nq 20, Ngamma 15 and mu 0.8; DS2 1 adds
  // Z2 = gamma_c' 9 x 1 outside: qa = 9 + (20 x 20 + 0.5 x 0.5 x 10 x 12.309 x 15) x 0.8
  // = 9 + (400 + 461.5875) x 0.8 = 698.270.
  g.psf_method = 1;
  g.psf_mu[9][0] = 0.8;
  js.nr_nq_sw = 0;
  js.nq = 20.0;
  js.nr = 15.0;
  js.ds[1] = 1.0;
  js.gamma_c[1] = 9.0;
  eng::calc_shiji();
  EXPECT_DOUBLE_EQ(shiji_tbl[0].suna[0][0].qa, 698.27);
}

TEST_F(Bearing, ClayOfThePortStandard) {
  // c = 40 + 1.5 x (-10 - -12) = 43.000; Z = 8 x 1 (below water);
  // qa = 8 + (5.14 x 43 + 1.018 x 1.5 x 12.309) / 2.5 = 8 + (221.02 + 18.7958) / 2.5 = 103.926.
  clay(40.0, 1.5, -10.0);
  eng::nendo_rec n = run_clay(12.309);
  EXPECT_DOUBLE_EQ(n.c, 43.0);
  EXPECT_EQ(n.form, 3);
  EXPECT_EQ(n.z, 0);
  EXPECT_DOUBLE_EQ(n.qa, 103.926);
  // Partial-factor method, mu 0.5: 8 + 239.8158 x 0.5 = 127.9079 -> 127.907.
  g.psf_method = 1;
  g.psf_mu[10][0] = 0.5;
  EXPECT_DOUBLE_EQ(run_clay(12.309).qa, 127.907);
  g.psf_method = 0;

  // D3 0.5 replaces the zone by gamma_c' x 0.5 even above water: 4 + 95.926 = 99.926.
  clay(40.0, 1.5, -10.0).d3 = 0.5;
  g.case_rwl[0] = -20.0;
  EXPECT_DOUBLE_EQ(run_clay(12.309).qa, 99.926);
}

TEST_F(Bearing, ClayOutsideThePracticalRangeStops) {
  // c 40 at the top of the clay, k 16: k B / c = 16 x 10 / 40 = 4.0 passes, 4.001 stops; a
  // cohesion of zero stops too instead of dividing by it. The stop names the section, c, k, B and
  // k B / c against 4, and what the formula covers.
  const std::string covers =
      "港湾基準の実用式は、粘着力 c が0より大きく k・B/c が4以下の範囲で使用できます。";
  clay(40.0, 16.0, -12.0);
  EXPECT_EQ(fatal_text([&] { run_clay(10.0); }), "");
  EXPECT_EQ(fatal_text([&] { run_clay(10.0025); }).rfind(eng::kClayRangeText, 0), 0u);
  EXPECT_EQ(seams_.ui.messages.back().caption, "粘性土許容支持力");
  EXPECT_EQ(qlv_test::read_text("mode.flg"), "-1\r\n");
  // 16 x 10.5 / 40 = 4.2.
  EXPECT_EQ(fatal_text([&] { run_clay(10.5); }),
            std::string(eng::kClayRangeText) +
                "\n地盤A断面の粘性土：粘着力 c = 40.000 kN/m²、粘着力増加係数 k = 16.000 kN/m³、"
                "載荷幅 B = 10.500 m\nk・B/c = 16.000 × 10.500 / 40.000 = 4.200 ＞ 4\n" +
                covers);
  clay(0.0, 0.0, -12.0);
  EXPECT_EQ(fatal_text([&] { run_clay(10.0); }),
            std::string(eng::kClayRangeText) +
                "\n地盤A断面の粘性土：粘着力 c = 0.000 kN/m²、粘着力増加係数 k = 0.000 kN/m³、"
                "載荷幅 B = 10.000 m\n粘着力 c が0以下のため k・B/c が求まりません。\n" +
                covers);
}

TEST_F(Bearing, ClayFormulasOfTheOtherStandards) {
  // Always divided by F 2.5, also in the partial-factor method; Z 8.
  struct Row {
    double k, width;
    int form;
    double qa;
  };
  g.kijun = 0;
  g.psf_method = 1;
  for (const Row& r :
       {// k 0: 8 + 5.52 x 40 / 2.5 = 96.320
        Row{0.0, 10.0, 0, 96.32},
        // c/k/B = 40/10/10 = 0.4: 8 + (5.52 x 40 + 1.84 x 10 x 10) / 2.5 = 8 + 161.92 = 169.920
        Row{10.0, 10.0, 1, 169.92},
        // 40/10/20 = 0.2: 8 + (6.94 x 40 + 1.18 x 10 x 20) / 2.5 = 8 + 205.44 = 213.440
        Row{10.0, 20.0, 2, 213.44}}) {
    clay(40.0, r.k, -12.0);
    eng::nendo_rec n{};
    EXPECT_EQ(fatal_text([&] { n = run_clay(r.width); }), "");
    EXPECT_EQ(n.form, r.form) << r.k << " " << r.width;
    EXPECT_DOUBLE_EQ(n.qa, r.qa) << r.k << " " << r.width;
  }
}

TEST_F(Bearing, SandCompactionPiles) {
  // Kind 5 under a 2 m mound below water (gamma_a' 10): over = 20. Nqs 10, Ngs 8, gamma_s 10,
  // B 10, Fs 2, alpha 0.5: qs = (20 x 10 + 0.5 x 10 x 10 x 8) / 2 x 0.5 = 150.000.
  // Clay at -7, c 30, ks 0 (not the port standard): qc = 0.5 x 5.52 x 30 / 2 = 41.400.
  // Overburden DS2 1 at gamma_a' 10: qo 10; qa = 201.400. The safety factors hold in the
  // partial-factor method too.
  g.kijun = 0;
  g.psf_method = 1;
  g.psf_mu[9][0] = g.psf_mu[10][0] = 0.5;
  g.sf_tbl[4][0] = 2.0;
  g.sf_tbl[5][0] = 2.0;
  eng::jib_rec& js = mound(5);
  js.ds[1] = 1.0;
  js.scp_alpha = 0.5;
  js.scp_nq = 10.0;
  js.scp_nr = 8.0;
  js.scp_gamma = 10.0;
  js.scp_c = 30.0;
  js.scp_c_lv = -7.0;
  eng::kairyo_rec kr{};
  eng::calc_shiji_kairyo(0, 0, 0, 1, 0, kr, head(-5.0, 2.0), reaction(10.0));
  EXPECT_EQ(kr.zw, 5);
  EXPECT_DOUBLE_EQ(kr.qs, 150.0);
  EXPECT_DOUBLE_EQ(kr.qc, 41.4);
  EXPECT_DOUBLE_EQ(kr.qo, 10.0);
  EXPECT_DOUBLE_EQ(kr.qa, 201.4);

  // Kind 4, water at -8 inside the 3 m upper layer (gamma_b 19 / 9): state 3, over = 18 x 2 +
  // 19 x 1 + 9 x 2 = 73; qs = (730 + 400) / 2 x 0.5 = 282.500. Clay top -10, port standard,
  // c 30, ks 1: kB/c 0.333; qc = 0.5 x (5.14 x 30 + 1.018 x 10) / 2 = 41.095. Overburden
  // DN2 1 at -10 to -9, below the water at gamma_c' 8: qo 8; qa = 331.595.
  g.kijun = 1;
  g.case_rwl[0] = -8.0;
  js.type = 4;
  js.dn[0] = 3.0;
  js.dn[1] = 1.0;
  js.gamma_b[0] = 19.0;
  js.gamma_b[1] = 9.0;
  js.gamma_c[1] = 8.0;
  js.scp_k = 1.0;
  js.scp_c_lv = -10.0;
  kr = {};
  eng::calc_shiji_kairyo(0, 0, 0, 1, 0, kr, head(-5.0, 2.0), reaction(10.0));
  EXPECT_EQ(kr.zw, 3);
  EXPECT_DOUBLE_EQ(kr.qs, 282.5);
  EXPECT_DOUBLE_EQ(kr.qc, 41.095);
  EXPECT_EQ(kr.zo, 0);
  EXPECT_DOUBLE_EQ(kr.qa, 331.595);
}

} // namespace
