// Result CSV files: golden copies of a two-case section, the rows per factor variant, the
// columns under their headings, the eccentric-load design lines and the passive columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/checks/write_keka_csv.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/engine/checks/report_fixture.h"

namespace qlv_test {
namespace {

using namespace eng;

std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    const size_t at = line.find(',', from);
    out.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos)
      return out;
    from = at + 1;
  }
}

class KekaCsvTest : public CheckReportTest {
protected:
  // Case c with both points filled; point a is an upper point without a base width.
  static void fill_case(int state) {
    activate(0, state);
    for (int j = 0; j < 2; ++j) {
      fill_row(shousa_tbl[state].row[j]);
      shousa_chk_rec& k = shousa_tbl[state].chk[j];
      for (int v = 0; v < kPsfVarMax; ++v) {
        k.mu_d[v] = 0.6;
        k.theta_deg[v] = 0.0;
        for (int l = 0; l < kSurVarMax; ++l) {
          k.fs[v][l] = 1.25 + v;
          k.fo[v][l] = 2.5 + v;
        }
      }
      if (j == 1)
        for (int l = 0; l < kSurVarMax; ++l) {
          k.base_b[l] = 6.0;
          k.res_x[l] = 2.5;
          k.ecc[l] = 0.5;
          k.ecc_allow[l] = 1.0;
        }
    }
    for (int l = 0; l < kSurVarMax; ++l) {
      hsk_rec& h = shousa_tbl[state].hsk[l];
      h.mv = 5000.0;
      h.mh = 1000.0;
      h.v = 1000.0;
      h.b2x = 8.0;
      h.load_b = 8.0;
      h.q = 125.0;
      h.gamma_q = 1.05;
      h.qd = 131.25;
      h.hd = 150.0;
      // A base reaction the ground takes: a trapezoid over the whole base.
      hanryoku_rec& r = shousa_tbl[state].hsk_reaction[l].r;
      r.p1 = 150.0;
      r.p2 = 50.0;
      r.load_b = 8.0;
    }
  }

  static std::vector<std::string> file_lines(const char* name) {
    return utf8_lines(plat::read_file_bytes(name).value_or(""));
  }
};

TEST_F(KekaCsvTest, BothFilesMatchTheirGoldenCopies) {
  g.psf_method = 1;
  fill_case(0);
  fill_case(1);
  // No horizontal action in the sliding and overturning variants of the seismic case.
  shousa_tbl[1].chk[1].fs_judge[1][0] = 2;
  shousa_tbl[1].chk[1].fo_judge[2][0] = 2;
  // Passive resistance computed at the lowest point of the seismic case.
  uragome_rec& u = shousa_tbl[1].uragome[1];
  u.kind = 1;
  u.ph = 45.5;
  u.mp = 60.25;
  u.fs[0] = 1.5;
  u.fo[0] = 3.25;
  EXPECT_EQ(write_case_gairyoku_csv(), 0);
  EXPECT_EQ(write_knt_keka_csv(), 0);
  expect_golden("各ケースの外力.CSV", plat::read_file_bytes("各ケースの外力.CSV").value_or(""));
  expect_golden("検討点毎の結果.CSV", plat::read_file_bytes("検討点毎の結果.CSV").value_or(""));
  EXPECT_EQ(file_lines("各ケースの外力.CSV").front(), " L.W.L.  +0.000m 常  時");
}

TEST_F(KekaCsvTest, RowsOfEachFactorVariantLineUpWithTheHeading) {
  fill_case(0);
  const shousa_row_rec& row = shousa_tbl[0].row[1];
  const shousa_chk_rec& chk = shousa_tbl[0].chk[1];
  const struct {
    int k;
    bool force, moment;
  } cases[] = {
      {0, true, true}, {1, true, false}, {2, false, true}, {3, true, true}, {4, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    plat::LineWriter f, m;
    EXPECT_EQ(write_gairyoku_force_row(f, 0, 1, c.k, 1, row, chk), c.force ? 0 : 1);
    EXPECT_EQ(write_gairyoku_moment_row(m, 0, 1, c.k, 1, row, chk), c.moment ? 0 : 1);
    EXPECT_EQ(f.bytes().empty(), !c.force);
    EXPECT_EQ(m.bytes().empty(), !c.moment);
    if (c.force) {
      const std::vector<std::string> v = cells(lines_of(f)[0]);
      ASSERT_EQ(v.size(), 24u);
      EXPECT_EQ(v[2], "b点( -4.000m 面)");
      EXPECT_EQ(v[3], plat::fmt("%f", row.items[item::ph][c.k]));  // ph, column 4
      EXPECT_EQ(v[11], plat::fmt("%f", row.sums[sum::s][c.k][1])); // 作用・γa, column 12
      EXPECT_EQ(v[20], plat::fmt("%f", row.sums[sum::r][c.k][1])); // 耐力・μ, column 21
      EXPECT_EQ(v[22], c.k >= 3 ? "---" : "0.600");                // μ, column 23
      EXPECT_EQ(v[23], c.k >= 3 ? "----" : plat::fmt("%f", chk.fs[c.k][1]));
    }
    if (c.moment) {
      const std::vector<std::string> v = cells(lines_of(m)[0]);
      ASSERT_EQ(v.size(), c.k == 0 ? 29u : 26u);
      EXPECT_EQ(v[2], c.k == 2 ? "b点( -4.000m 面)" : "");
      EXPECT_EQ(v[19], plat::fmt("%f", row.sums[sum::mv][c.k][1])); // column 20
      EXPECT_EQ(v[23], c.k >= 3 ? "----" : plat::fmt("%f", chk.fo[c.k][1]));
      if (c.k == 0) {
        EXPECT_EQ(v[25], "6.000000"); // B, column 26
      }
    }
  }
}

TEST_F(KekaCsvTest, SurchargeNoHorizontalLoadAndMissingBaseWidth) {
  fill_case(0);
  shousa_chk_rec& chk = shousa_tbl[0].chk[0];
  chk.fs_judge[0][0] = chk.fo_judge[0][0] = 2;
  plat::LineWriter f, m;
  write_gairyoku_force_row(f, 0, 0, 0, 0, shousa_tbl[0].row[0], chk);
  write_gairyoku_moment_row(m, 0, 0, 0, 0, shousa_tbl[0].row[0], chk);
  const std::vector<std::string> fv = cells(lines_of(f)[0]);
  const std::vector<std::string> mv = cells(lines_of(m)[0]);
  // jkH and jkV (columns 9 and 18) are 0 without the surcharge variant.
  EXPECT_EQ(fv[8], "0.000000");
  EXPECT_EQ(fv[17], "0.000000");
  EXPECT_EQ(mv[8], "0.000000");
  EXPECT_EQ(mv[17], "0.000000");
  // No horizontal load: neither check is made, and the F column says why in place of a ratio.
  EXPECT_EQ(fv[23], "水平力が作用しないので検討を省略する");
  EXPECT_EQ(mv[23], "水平力が作用しないので検討を省略する");
  // Point a has no base width: no B, x, e or limit.
  EXPECT_EQ(std::vector<std::string>(mv.begin() + 25, mv.end()),
            (std::vector<std::string>{"----", "----", "----", "----"}));
}

TEST_F(KekaCsvTest, DesignRowsUseTheLoadedWidthAndItsUnit) {
  hsk_rec h{};
  h.mv = 5000.0;
  h.mh = 4200.0;
  h.v = 1000.0;
  h.b2x = 1.6; // 2 (5000 - 4200) / 1000, x = 0.8
  // Behind the middle of a 1.0 m base: b = 2 (B - x) = 0.4, q = 1000 / 0.4 = 2500.
  h.load_b = 0.4;
  h.q = 2500.0;
  h.gamma_q = 1.05;
  h.qd = 2625.0;
  hsk_reaction_rec r{};
  r.r.p1 = 150.0;
  r.r.p2 = 50.0;
  r.r.load_b = 4.5;
  r.r.x_eff = 2.25;
  r.b2x = 4.5;
  g.psf_method = 1;
  plat::LineWriter pf;
  write_hsk_design_rows(pf, h, r);
  EXPECT_EQ(lines_of(pf)[1], ", q   = ∑V/2b' = 1000.000/0.400 = 2500.000 (kN/m2)");
  EXPECT_EQ(lines_of(pf)[2], ", qd  = γq・q = 1.050 * 2500.000 = 2625.000 (kN/m2)");
  g.psf_method = 0;
  plat::LineWriter sf;
  write_hsk_design_rows(sf, h, r);
  EXPECT_EQ(lines_of(sf)[5], ", 2b'= 2x = 2.0 * 2.250 = 4.500 (m)");
}

// A point without a passive record was not asked for one: R, MR, Fs and Fo read as not made,
// whatever the record holds; its neighbour with a record prints its values.
TEST_F(KekaCsvTest, PassiveColumnsReadAsNotMadeWithoutAPassiveRecord) {
  fill_case(0);
  uragome_rec& u = shousa_tbl[0].uragome[1];
  u.kind = 0;
  u.ph = 99.0; // left over, not a result
  u.fs[0] = 9.0;
  uragome_rec& w = shousa_tbl[0].uragome[0];
  w.kind = 5; // given
  w.ph = 45.5;
  w.mp = 60.25;
  w.fs[0] = 1.5;
  w.fo[0] = 3.25;
  write_knt_keka_csv();
  const std::vector<std::string> lines = file_lines("検討点毎の結果.CSV");
  const std::vector<std::string> a = cells(lines[3]); // ωなし, point a
  const std::vector<std::string> b = cells(lines[4]); // ωなし, point b
  ASSERT_EQ(b.size(), 27u);                           // as many as the heading
  EXPECT_EQ(b[1], "b点( -4.000m 面)");
  EXPECT_EQ(std::vector<std::string>(b.begin() + 22, b.end()),
            (std::vector<std::string>{"----", "----", "", "----", "----"}));
  ASSERT_EQ(a.size(), 27u);
  EXPECT_EQ(std::vector<std::string>(a.begin() + 22, a.end()),
            (std::vector<std::string>{"45.500000", "60.250000", "", "1.500000", "3.250000"}));
}

// A base reaction the engine cancelled hands on no eccentric load: the design lines keep the
// resultant's place (safety factors) and give the reason in place of the reaction, the load and
// its width; the partial factors' the reason alone. Each term of the rule against a sound one,
// each cause in its own words.
TEST_F(KekaCsvTest, DesignRowsOfACancelledBearingCheckGiveTheReason) {
  const std::string negative = ", 支持力検討はキャンセルしています(底面反力値がマイナス)";
  const std::string at_edge = ", 支持力検討はキャンセルしています(合力の作用位置が底面端)";
  struct Row {
    const char* what;
    double p1, p2, b;
    const std::string* reason; // none: the check was made
  } rows[] = {
      {"a sound trapezoid", 150.0, 50.0, 8.0, nullptr},
      {"a triangle", 150.0, 0.0, 3.0, nullptr},
      {"p1 below 0", -219.437, 0.0, 3.0, &negative},
      {"p2 below 0", 150.0, -0.001, 8.0, &negative},
      {"b' below 0", 219.437, 0.0, -3.930, &negative},
      {"both pressures 0", 0.0, 0.0, 8.0, &at_edge},
      {"p2 0 beside p1 0.001", 0.001, 0.0, 8.0, nullptr},
  };
  for (const Row& c : rows) {
    SCOPED_TRACE(c.what);
    hsk_rec h{};
    hsk_reaction_rec r{};
    r.r.p1 = c.p1;
    r.r.p2 = c.p2;
    r.r.load_b = c.b;
    r.r.x = -1.31;
    r.r.b = 4.0;
    r.r.ecc = 3.31;
    for (int psf : {0, 1}) {
      g.psf_method = psf;
      plat::LineWriter w;
      write_hsk_design_rows(w, h, r);
      const std::vector<std::string> l = lines_of(w);
      if (!c.reason) {
        EXPECT_EQ(std::count(l.begin(), l.end(), negative), 0);
        EXPECT_EQ(std::count(l.begin(), l.end(), at_edge), 0);
        continue;
      }
      const std::string& reason = *c.reason;
      const std::vector<std::string> want =
          psf ? std::vector<std::string>{reason, ""}
              : std::vector<std::string>{
                    ", x = (∑V・x - ∑H・y)/∑V = (0.000 - 0.000)/0.000 = -1.310 (m)",
                    ", e = B/2-x = 4.000/2.0 + 1.310 = 3.310 (m)", reason, ""};
      EXPECT_EQ(l, want) << psf;
    }
  }
}

TEST_F(KekaCsvTest, AnUnwritableFileEndsTheRunNamingIt) {
  fill_case(0);
  std::filesystem::create_directory("各ケースの外力.CSV");
  std::filesystem::create_directory("検討点毎の結果.CSV");
  EXPECT_EQ(fatal_text(write_case_gairyoku_csv),
            "各ケースの外力 チェックファイル 各ケースの外力.CSV "
            "OPEN不可\n同じ名前のフォルダがあります。");
  EXPECT_EQ(fatal_text(write_knt_keka_csv), "検討点毎の結果 チェックファイル 検討点毎の結果.CSV "
                                            "OPEN不可\n同じ名前のフォルダがあります。");
  EXPECT_EQ(seams_.ui.messages.back().caption, "error");
}

} // namespace
} // namespace qlv_test
