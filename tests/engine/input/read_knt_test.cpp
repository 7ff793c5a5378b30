// The study-point reader: where every item of VNQKNT.CAL lands and how damaged files end the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/engine_reset.h"
#include "engine/input/read_knt.h"
#include "layouts/jkn_layout.h"
#include "layouts/knt_layout.h"
#include "tests/engine/input/reader_fixture.h"
#include "tests/engine/input/statement_rows.h"
#include "tests/engine/support/cal_fixtures.h"
#include "tests/support/layout_places.h"
#include "tests/support/program_folder.h"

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

// The study-point file's fields by the statement (layouts/knt_layout.h): [point] unless said
// otherwise; the engine keeps every field.
using F = lay::KntField;
using lay::Ix;
using Row = qlv_test::FieldRow<F, lay::KntGroup>;

constexpr auto num = &qlv_test::number_row<lay::KntGroup, F>;

const std::vector<Row>& knt_rows() {
  auto pt = [](const Ix& x) -> eng::knt_rec& { return g.knt_tbl[x[0]]; };
  static const std::vector<Row> rows = {
      num(F::no, {0, 1}, [=](Ix x) { return pt(x).no; }),
      num(F::x, {0.125, 1}, [=](Ix x) { return pt(x).x_in; }),
      num(F::y, {-0.125, -1}, [=](Ix x) { return pt(x).y_in; }),
      num(F::mu, {0.5, 0.0625}, [=](Ix x) { return pt(x).mu; }),
      num(F::rel_blk_cnt, {1, 1}, [=](Ix x) { return pt(x).rel_blk_cnt; }),
      num(F::rel_blk, {0, 1, 2}, [=](Ix x) { return pt(x).blk_sw[x[1]]; }), // [point, slot]
      num(F::ap_cnt, {16}, [=](Ix x) { return pt(x).dap_n; }),
      num(F::ap_x, {1, 0.125}, [=](Ix x) { return pt(x).dap_x[x[1]]; }), // [point, action point]
      num(F::ap_y, {-1, -0.125}, [=](Ix x) { return pt(x).dap_y[x[1]]; }),
      num(F::spare, {5, 0.25}, [=](Ix x) { return pt(x).lay.beta; }),
      num(F::lyr_phi, {20, 0.0625}, [=](Ix x) { return pt(x).lay.phi[x[1]]; }), // [point, layer]
      num(F::lyr_delta, {-10, 0.03125}, [=](Ix x) { return pt(x).lay.delta[x[1]][x[2]]; }),
      num(F::lyr_gamma, {10, 0.03125}, [=](Ix x) { return pt(x).lay.gamma[x[1]][x[2]]; }),
      num(F::lyr_liq, {0, 1, 2}, [=](Ix x) { return pt(x).lay.lay_sw[x[1]]; }),
      num(F::incl, {1, 0.5}, [=](Ix x) { return pt(x).incl; }),
      // the passive resistance given
      num(F::pp_mode, {2}, [](Ix) { return g.uragome_method; }),
      num(F::pp_shiji_sw, {1}, [](Ix) { return g.sur_react_sw; }),
      num(F::pp_fp_conv, {1}, [](Ix) { return g.uragome_sub_sw; }),
      // [point, load case]
      num(F::pp_val, {100, 1}, [](Ix x) { return g.uragome_val1[x[0]][x[1]]; }),
      num(F::pp_val_mr, {-100, -1}, [](Ix x) { return g.uragome_val2[x[0]][x[1]]; }),
      num(F::pp_sw, {1, 1, 2}, [=](Ix x) { return pt(x).pp_sw; }),
      num(F::pp_top_lv, {2.5, 1}, [=](Ix x) { return pt(x).pp_val[0]; }),
      num(F::pp_base_w, {3.5, 1}, [=](Ix x) { return pt(x).pp_val[1]; }),
      num(F::pp_top_w, {4.5, 1}, [=](Ix x) { return pt(x).pp_val[2]; }),
      num(F::pp_gamma, {18, 0.25}, [=](Ix x) { return pt(x).pp_val[3]; }),
      num(F::pp_gamma_w, {10, 0.25}, [=](Ix x) { return pt(x).pp_val[4]; }),
      num(F::pp_phi, {30, 0.5}, [=](Ix x) { return pt(x).pp_val[5]; }),
      num(F::pp_delta, {15, 0.5}, [=](Ix x) { return pt(x).pp_val[6]; }),
      num(F::pp_kd, {0.125, 0.015625}, [=](Ix x) { return pt(x).pp_v3; }),
      num(F::pp_spare1, {7.5, 1}, [=](Ix x) { return pt(x).pp_v1; }),
      num(F::pp_spare2, {8.5, 1}, [=](Ix x) { return pt(x).pp_v2; }),
      num(F::pp_spare3, {9, 1}, [=](Ix x) { return pt(x).pp_i; }),
  };
  return rows;
}

// The file written by walking the statement: codes and counts whole numbers, and the third
// spare of the passive fill, which the engine keeps as one.
qlv_test::RowFile<F, lay::KntGroup> knt_row_file() {
  return {knt_rows(),
          {},
          [](F id) {
            return id == F::pp_spare3 ? qlv_test::RowForm::whole : qlv_test::form_by_kind(id);
          },
          [](auto& v) { lay::walk_knt(v); }};
}

TEST(StudyPointRows, EveryFieldHasItsRow) {
  qlv_test::expect_every_field_has_its_row(knt_row_file());
}

TEST_F(ReadKnt, EveryItemReachesItsField) {
  const qlv_test::RowFile<F, lay::KntGroup> file = knt_row_file();
  const std::string bytes = file.bytes();
  ASSERT_EQ(std::count(bytes.begin(), bytes.end(), '\n'),
            qlv_test::fixed_places<F>([](auto& v) { lay::walk_knt(v); }).lines());
  qlv_test::write_text(dir.path() / "VNQKNT.CAL", bytes);
  ASSERT_TRUE(run(eng::read_knt));
  EXPECT_TRUE(seams.ui.messages.empty());
  qlv_test::expect_every_item_reaches_its_field(file);
  for (const eng::knt_rec& r : g.knt_tbl)
    EXPECT_EQ(r.x, 0.0); // the driver copies the working coordinates
}

// The study-point file this release saves reaches the engine's fields where the statement puts
// each item.
TEST_F(ReadKnt, TheSavedFileOfThisReleaseReachesEveryField) {
  const qlv_test::SavedFileOfThisRelease saved("P.TK2", dir.path(), "VNQKNT.CAL", lay::kJknVersion);
  ASSERT_TRUE(run(eng::read_knt));
  EXPECT_TRUE(seams.ui.messages.empty());
  qlv_test::expect_saved_file_reaches_its_fields(knt_rows(), saved.lines(),
                                                 [](auto& v) { lay::walk_knt(v); });
}

// Lines of the saved file written out here with the fields they reach: x, y and μ of the first
// study point and the x of its first eight action points.
TEST_F(ReadKnt, LiteralLinesOfTheSavedFileReachTheirFields) {
  const qlv_test::SavedFileOfThisRelease saved("P.TK2", dir.path(), "VNQKNT.CAL", lay::kJknVersion);
  ASSERT_TRUE(run(eng::read_knt));
  const eng::knt_rec& k = g.knt_tbl[0];
  qlv_test::expect_literal_lines(
      saved.lines(), {{2, "-1.5", {k.x_in}},
                      {3, "0.666666667", {k.y_in}},
                      {4, "3.001", {k.mu}},
                      {9, "1,-7.5,2,7.001,2,-13.5,3.333333333,11.001", {k.dap_x, k.dap_x + 8}}});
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
