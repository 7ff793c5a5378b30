// Eccentric-load report part: golden copy, the hand-checked loading width and intensities, the
// forms by method and state, and the marker lines read as the main program reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/checks/calc_shousa.h"
#include "engine/checks/write_hensin_ppp.h"
#include "platform/text_file.h"
#include "tests/engine/checks/report_fixture.h"

namespace qlv_test {
namespace {

using namespace eng;

// The main program's rule: a line whose first 12 characters are "## HSK END  " is a marker and
// is not copied; columns 14 and 15 give the case, column 16 the surcharge variant.
struct PartRead {
  std::vector<std::string> copied;
  std::vector<std::pair<int, int>> markers;
};
PartRead read_part(const std::string& bytes) {
  PartRead out;
  const std::vector<std::string> lines = utf8_lines(bytes);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (i > 0 && l.compare(0, 12, "## HSK END  ") == 0 && l.size() >= 16) {
      out.markers.emplace_back(std::stoi(l.substr(13, 2)), std::stoi(l.substr(15, 1)));
      continue;
    }
    out.copied.push_back(l);
  }
  return out;
}

class HensinPartTest : public CheckReportTest {
protected:
  void SetUp() override {
    CheckReportTest::SetUp();
    g.base_width_sw = 1;
    g.base_width = 10.0;
    for (int s = 0; s < 3; ++s)
      g.psf_mu[1][s] = 1.05;
  }

  // Case c with the mean-value loads V 1000, H h, sum MV 5000, sum MH 1000 at the lowest point.
  static void mean_loads(int row, int state, int variants, double h) {
    activate(row, state);
    const int c = 3 * row + state;
    fill_row(shousa_tbl[c].row[1]);
    // No anchor, and only the loads that the state has.
    const auto clear = [&](int from, int to) {
      for (int it = from; it <= to; ++it)
        for (int k = 0; k < kPsfVarMax; ++k)
          shousa_tbl[c].row[1].items[it][k] = 0.0;
    };
    clear(item::tv, item::th_m);
    clear(item::pn, item::pu_m);
    if (state == 0) {
      clear(item::wh, item::pdw_m);
      clear(item::jkh, item::jkh_m);
    }
    for (int l = 0; l < kSurVarMax; ++l) {
      auto& s = shousa_tbl[c].row[1].sums;
      s[sum::v][3][l] = s[sum::v_raw][3][l] = 1000.0;
      s[sum::h][3][l] = s[sum::h_raw][3][l] = h;
      s[sum::mv][3][l] = s[sum::mv_raw][3][l] = 5000.0;
      s[sum::mh][3][l] = s[sum::mh_raw][3][l] = 1000.0;
    }
    shiji_tbl[c].row_cnt = variants;
    // A base reaction the ground takes.
    for (hsk_reaction_rec& hr : shousa_tbl[c].hsk_reaction) {
      hr.r.p1 = 150.0;
      hr.r.p2 = 50.0;
      hr.r.load_b = 10.0;
    }
  }

  static std::string part_bytes() { return plat::read_file_bytes("15HENSIN.PPP").value_or(""); }
};

TEST_F(HensinPartTest, PartialFactorPartMatchesGoldenCopyAndHandCalculation) {
  g.psf_method = 1;
  mean_loads(0, 0, 1, 150.0);
  mean_loads(1, 1, 2, 150.0);
  // Variant 1 of the seismic case: H/V = 100.4 / 1000 rounds to 0.100, the check is left out.
  shousa_tbl[4].row[1].sums[sum::h][3][1] = shousa_tbl[4].row[1].sums[sum::h_raw][3][1] = 100.4;
  shousa_tbl[4].row[1].items[item::tgh][4] = -12.5;
  calc_hsk_values();
  // i = 150 / 1000 = 0.150; 2x = 2 (5000 - 1000) / 1000 = 8.000 < B = 10, so b = 2x;
  // q = 1000 / 8 = 125.000; qd = 1.05 x 125 = 131.250.
  const hsk_rec& h = shousa_tbl[0].hsk[0];
  EXPECT_DOUBLE_EQ(h.b2x, 8.0);
  EXPECT_DOUBLE_EQ(h.q, 125.0);
  EXPECT_DOUBLE_EQ(h.qd, 131.25);

  EXPECT_EQ(write_hensin_ppp(), 0);
  const std::string bytes = part_bytes();
  expect_golden("15HENSIN.PPP", bytes);
  const std::vector<std::string> lines = utf8_lines(bytes);
  const auto has = [&](const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
  };
  EXPECT_TRUE(has("01      i = H/V = 150.000 / 1000.000 =  0.150"));
  EXPECT_TRUE(has("04   8.000"));
  EXPECT_TRUE(has("05   125.000"));
  EXPECT_TRUE(has("03   131.250"));
  // Forms carry their figures outside the seismic state only.
  EXPECT_TRUE(has("$0  VXT_HK00.PFM    VXT_HK00.PZK"));
  EXPECT_TRUE(has("$0  VXT_HK00.PFM"));
  EXPECT_EQ(lines.back(), "$E");
  EXPECT_EQ(lines[lines.size() - 2], "## HSK END    41");
  EXPECT_EQ(lines[lines.size() - 3], "03     i<0.1のため偏心傾斜荷重に対する検討を省略する。");
}

TEST_F(HensinPartTest, MarkersReadBackAsTheMainProgramReadsThem) {
  g.psf_method = 1;
  mean_loads(0, 0, 1, 150.0);
  mean_loads(1, 1, 2, 150.0);
  calc_hsk_values();
  write_hensin_ppp();
  const std::string bytes = part_bytes();
  const PartRead r = read_part(bytes);
  EXPECT_EQ(r.markers, (std::vector<std::pair<int, int>>{{0, 0}, {4, 0}, {4, 1}}));
  // Only the markers are taken out; every other line after line 2 is a directive or a field.
  EXPECT_EQ(r.copied.size() + 3, utf8_lines(bytes).size());
  for (size_t i = 2; i < r.copied.size(); ++i) {
    const std::string& l = r.copied[i];
    EXPECT_TRUE(l[0] == '$' || (isdigit(l[0]) && isdigit(l[1]) && l.compare(2, 2, "  ") == 0)) << l;
  }
}

TEST_F(HensinPartTest, SafetyFactorReactionAndSlipCircleForms) {
  const struct {
    const char* name;
    int dist_form;
    double ecc, p2;
    const char* reaction;
    const char* bishop;
  } cases[] = {
      {"trapezoid", 3, 0.5, 80.0, "$0  VXT_SJ01.PFM    VXT_SJ01.PZK", "$0  VXT_HK02.PFM"},
      {"reversed trapezoid", 0, -0.5, 80.0, "$0  VXT_SJ01.PFM    VXT_SJ01.PZK", "$0  VXT_HK02.PFM"},
      {"triangle behind the middle", 4, -0.3, 0.0, "$0  VXT_SJ04.PFM", "$0  VXT_HK03.PFM"},
      {"triangle", 1, 0.3, 0.0, "$0  VXT_SJ02.PFM", "$0  VXT_HK03.PFM"},
      {"triangle with e exactly 0", 1, 0.0, 0.0, "$0  VXT_SJ03.PFM", "$0  VXT_HK03.PFM"},
      {"uniform", 2, 0.2, 0.0, "$0  VXT_SJ03.PFM", "$0  VXT_HK03.PFM"},
  };
  g.psf_method = 0;
  mean_loads(0, 0, 1, 150.0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hsk_reaction_rec& hr = shousa_tbl[0].hsk_reaction[0];
    hr.r.v = 1000.0;
    hr.r.h = 150.0;
    hr.r.b = 6.0;
    hr.r.ecc = c.ecc;
    hr.r.p1 = 250.0;
    hr.r.p2 = c.p2;
    hr.r.dist_form = c.dist_form;
    hr.incl = 0.15;
    write_hensin_ppp();
    const std::vector<std::string> lines = utf8_lines(part_bytes());
    const auto at = std::find(lines.begin(), lines.end(), c.reaction);
    ASSERT_NE(at, lines.end());
    EXPECT_NE(std::find(at, lines.end(), c.bishop), lines.end());
    EXPECT_EQ(lines[1 + 1], "$M0 偏心傾斜荷重に対する検討");
  }
  // B/6 from the stored B.
  const std::vector<std::string> lines = utf8_lines(part_bytes());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "$M1 常  時"), lines.end());
}

// A case whose bearing check the engine cancelled (a base reaction with p1, p2 or b' below 0, or
// both pressures 0) is no eccentric load: its block keeps the load table and the inclination and
// says why in place of the reaction, the loading width and the slip-circle loads, whatever its
// inclination, each cause in its own words; its marker stays. Its sound neighbour of the other
// variant keeps its sections.
TEST_F(HensinPartTest, ACancelledBearingCheckLeavesTheCaseNotMade) {
  const std::string negative = "03     ※ 支持力検討はキャンセルしています(底面反力値がマイナス)";
  const std::string at_edge = "03     ※ 支持力検討はキャンセルしています(合力の作用位置が底面端)";
  const struct {
    const char* what;
    double p1, p2, b;
    const std::string& reason;
  } cancelled[] = {{"p1 below 0", -219.437, 0.0, 3.0, negative},
                   {"p2 below 0", 150.0, -1.0, 8.0, negative},
                   {"b' below 0", 219.437, 0.0, -3.930, negative},
                   {"both pressures 0", 0.0, 0.0, 8.0, at_edge}};
  for (int psf : {0, 1})
    for (const auto& c : cancelled) {
      SCOPED_TRACE(std::string(c.what) + (psf ? " partial factors" : " safety factors"));
      g.psf_method = psf;
      mean_loads(1, 1, 2, 150.0);
      calc_hsk_values();
      for (hsk_reaction_rec& hr : shousa_tbl[4].hsk_reaction) {
        hr.r.v = 1000.0;
        hr.r.h = 150.0;
        hr.incl = 0.15;
        hr.r.dist_form = 1;
        hr.r.ecc = 0.3;
      }
      hanryoku_rec& r = shousa_tbl[4].hsk_reaction[0].r;
      r.p1 = c.p1;
      r.p2 = c.p2;
      r.load_b = c.b;
      write_hensin_ppp();
      const std::vector<std::string> lines = utf8_lines(part_bytes());
      const auto m0 = std::find(lines.begin(), lines.end(), "## HSK END    40");
      const auto m1 = std::find(lines.begin(), lines.end(), "## HSK END    41");
      ASSERT_NE(m0, lines.end());
      ASSERT_NE(m1, lines.end());
      const std::vector<std::string> v0(lines.begin(), m0), v1(m0, m1);
      EXPECT_EQ(v0.back(), c.reason);
      EXPECT_NE(std::find(v0.begin(), v0.end(), "00    荷重傾斜率 i"), v0.end());
      for (const std::vector<std::string>* block : {&v0, &v1}) {
        const bool sections = std::any_of(block->begin(), block->end(), [](const std::string& l) {
          return l.rfind("$0  VXT_", 0) == 0;
        });
        EXPECT_EQ(sections, block == &v1);
      }
      EXPECT_EQ(std::count(v1.begin(), v1.end(), c.reason), 0);
    }
}

TEST_F(HensinPartTest, UnwritablePartEndsTheRunNamingIt) {
  g.psf_method = 1;
  mean_loads(0, 0, 1, 150.0);
  calc_hsk_values();
  std::filesystem::create_directory("15HENSIN.PPP");
  EXPECT_EQ(fatal_text(write_hensin_ppp),
            "帳票-偏心傾斜荷重  15HENSIN.PPP OPEN不可\n同じ名前のフォルダがあります。");
  EXPECT_EQ(seams_.ui.messages.size(), 1u);
}

} // namespace
} // namespace qlv_test
