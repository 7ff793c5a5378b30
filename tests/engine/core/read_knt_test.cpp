// The study-point reader: where every item of VNQKNT.CAL lands and how damaged files end the run.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/read_knt.h"
#include "tests/engine/core/reader_fixture.h"
#include "tests/engine/support/cal_fixtures.h"

namespace {

using eng::g;
using qlv_test::KntFixture;

// Distinct values in every point (point k, item i gives k * 1000 + i / 8).
KntFixture distinct_points() {
  KntFixture f;
  for (int k = 0; k < eng::kKntMax; ++k) {
    auto& p = f.points[k];
    double i = k * 1000;
    auto v = [&i] { return (i += 1) / 8; };
    p.no = k;
    p.x = v(), p.y = v(), p.mu = v();
    p.rel_blk_cnt = k + 1;
    for (int b = 0; b < eng::kBlkMax; ++b)
      p.rel_blk[b] = (b + k) % 2;
    p.ap_cnt = eng::kLayMax;
    p.spare = v();
    p.incl = v();
    for (int j = 0; j < eng::kLayMax; ++j) {
      p.ap_x[j] = v(), p.ap_y[j] = v(), p.lyr_phi[j] = v();
      p.lyr_delta[j][0] = v(), p.lyr_delta[j][1] = v();
      p.lyr_gamma[j][0] = v(), p.lyr_gamma[j][1] = v(), p.lyr_gamma[j][2] = v();
      p.lyr_liq[j] = (j + k) % 3 == 0;
    }
    for (int c = 0; c < eng::kCaseMax; ++c)
      p.pp_val[c] = v(), p.pp_val_mr[c] = v();
    p.pp = {2, v(), v(), v(), v(), v(), v(), v(), v(), v(), v(), k + 7};
  }
  f.pp_mode = 2;
  f.pp_shiji_sw = 1;
  f.pp_fp_conv = 1;
  return f;
}

class ReadKnt : public qlv_test::ReaderTest {};

TEST_F(ReadKnt, EveryItemLandsInItsField) {
  KntFixture f = distinct_points();
  ASSERT_EQ(f.lines().size(), 438u);
  f.write(dir.path());
  ASSERT_TRUE(run(eng::read_knt));

  for (int k = 0; k < eng::kKntMax; ++k) {
    SCOPED_TRACE("point " + std::to_string(k));
    const auto& p = f.points[k];
    const eng::knt_rec& r = g.knt_tbl[k];
    EXPECT_EQ(r.no, k);
    EXPECT_EQ(r.x_in, p.x);
    EXPECT_EQ(r.y_in, p.y);
    EXPECT_EQ(r.x, 0.0); // the driver copies the working coordinates
    EXPECT_EQ(r.mu, p.mu);
    EXPECT_EQ(r.rel_blk_cnt, k + 1);
    for (int b = 0; b < eng::kBlkMax; ++b)
      EXPECT_EQ(r.blk_sw[b], p.rel_blk[b]);
    EXPECT_EQ(r.dap_n, eng::kLayMax);
    EXPECT_EQ(r.lay.beta, p.spare);
    EXPECT_EQ(r.incl, p.incl);
    for (int j = 0; j < eng::kLayMax; ++j) {
      EXPECT_EQ(r.dap_x[j], p.ap_x[j]);
      EXPECT_EQ(r.dap_y[j], p.ap_y[j]);
      EXPECT_EQ(r.lay.phi[j], p.lyr_phi[j]);
      EXPECT_EQ(r.lay.delta[j][0], p.lyr_delta[j][0]);
      EXPECT_EQ(r.lay.delta[j][1], p.lyr_delta[j][1]);
      for (int t = 0; t < 3; ++t)
        EXPECT_EQ(r.lay.gamma[j][t], p.lyr_gamma[j][t]);
      EXPECT_EQ(r.lay.lay_sw[j], p.lyr_liq[j]);
    }
    // Force and moment alternate per load case on the point's line.
    for (int c = 0; c < eng::kCaseMax; ++c) {
      EXPECT_EQ(g.uragome_val1[c][k], p.pp_val[c]);
      EXPECT_EQ(g.uragome_val2[c][k], p.pp_val_mr[c]);
    }
    EXPECT_EQ(r.pp_sw, 2);
    const double pp_val[7] = {p.pp.top_lv,  p.pp.base_w, p.pp.top_w, p.pp.gamma,
                              p.pp.gamma_w, p.pp.phi,    p.pp.delta};
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(r.pp_val[i], pp_val[i]);
    EXPECT_EQ(r.pp_v3, p.pp.kd);
    EXPECT_EQ(r.pp_v1, p.pp.spare1);
    EXPECT_EQ(r.pp_v2, p.pp.spare2);
    EXPECT_EQ(r.pp_i, k + 7);
  }
  EXPECT_EQ(g.uragome_method, 2);
  EXPECT_EQ(g.sur_react_sw, 1);
  EXPECT_EQ(g.uragome_sub_sw, 1);
  EXPECT_TRUE(seams.ui.messages.empty());
}

TEST_F(ReadKnt, PointsNotInUseKeepTheirDefaults) {
  KntFixture().write(dir.path());
  ASSERT_TRUE(run(eng::read_knt));
  EXPECT_EQ(g.knt_tbl[14].no, -1);
  EXPECT_EQ(g.knt_tbl[14].y_in, 9999.0);
  EXPECT_EQ(g.knt_tbl[14].lay.gamma[15][2], 20.0);
  EXPECT_EQ(g.knt_tbl[14].pp_sw, 1);
}

TEST_F(ReadKnt, ActionPointCountsBeyondTheTableEndTheRun) {
  const int counts[] = {17, -1};
  for (int n : counts) {
    eng::reset_engine_data();
    KntFixture f = distinct_points();
    f.points[14].ap_cnt = n;
    f.write(dir.path());
    // Point 14's count stands on line 23 * 14 + 8.
    expect_fatal(eng::read_knt,
                 {"初期条件設定ファイル (VNQKNT.CAL) の読み込みに失敗しました。\n",
                  "330 行目の土圧作用点数 " + std::to_string(n) + " が範囲 (0～16)"},
                 "count " + std::to_string(n));
  }
}

// The passive-resistance mode (0 none, 1 by formula, 2 given) stands on line 391.
TEST_F(ReadKnt, PassiveResistanceModeOutsideItsSetEndsTheRun) {
  for (int mode : {3, -1}) {
    eng::reset_engine_data();
    KntFixture f = distinct_points();
    f.pp_mode = mode;
    f.write(dir.path());
    expect_fatal(
        eng::read_knt,
        {"初期条件設定ファイル (VNQKNT.CAL) の読み込みに失敗しました。\n391 行目の受働抵抗の扱い " +
         std::to_string(mode) + " が範囲 (0～2) を外れています。"},
        "mode " + std::to_string(mode));
  }
}

// The passive-resistance switch of a study point in use (1 not computed, 2 computed) stands on
// line 409 + k; any other value would drop the resistance without a word. A point beyond the
// count is not judged.
TEST_F(ReadKnt, PassiveResistanceSwitchOutsideItsCodesEndsTheRun) {
  for (int sw : {0, 3, 6}) {
    eng::reset_engine_data();
    g.knt_cnt = 3;
    KntFixture f;
    f.points[2].pp.sw = sw;
    f.write(dir.path());
    expect_fatal(eng::read_knt,
                 {"初期条件設定ファイル (VNQKNT.CAL) の読み込みに失敗しました。\n" +
                  std::to_string(409 + 2) + " 行目の受働土圧計算SW " + std::to_string(sw) +
                  " が範囲 (1～2) を外れています。"},
                 "switch " + std::to_string(sw));
  }
  eng::reset_engine_data();
  g.knt_cnt = 3;
  KntFixture f;
  f.points[2].pp.sw = 2;
  f.points[3].pp.sw = 6;
  f.write(dir.path());
  ASSERT_TRUE(run(eng::read_knt));
  EXPECT_EQ(g.knt_tbl[2].pp_sw, 2);
  EXPECT_EQ(g.knt_tbl[3].pp_sw, 6);
}

// The main program writes every line; a shorter file (even one that ends after the saturated
// unit weights, as older project files may) is damaged.
TEST_F(ReadKnt, AFileThatEndsEarlyEndsTheRun) {
  qlv_test::CalText full = distinct_points().lines();
  for (std::size_t n : {0u, 22u, 345u, 375u, 437u}) {
    eng::reset_engine_data();
    qlv_test::write_cal(dir.path(), "VNQKNT.CAL",
                        qlv_test::CalText(full.begin(), full.begin() + n));
    expect_fatal(eng::read_knt,
                 {"初期条件設定ファイル (VNQKNT.CAL) の読み込みに失敗しました。\nファイルが " +
                  std::to_string(n) + " 行目で終わっています。"},
                 "lines kept: " + std::to_string(n));
  }
}

TEST_F(ReadKnt, AMissingFileEndsTheRun) {
  expect_fatal(eng::read_knt, {}, "missing");
  EXPECT_EQ(seams.ui.messages[0].text, "初期条件設定ファイル (VNQKNT.CAL) が見つかりません。\n"
                                       "インストールが正常に行われていない可能性があります。");
}

} // namespace
