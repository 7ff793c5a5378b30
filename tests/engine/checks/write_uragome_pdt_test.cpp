// Passive-resistance report and figures of one study point with a fill on the wall's step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/actions/calc_jskajyu.h"
#include "engine/checks/calc_uragome.h"
#include "engine/checks/write_uragome_pdt.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "tests/engine/checks/checks_fixture.h"

namespace {

using eng::g;

class WriteUragome : public qlv_test::ChecksTest {
protected:
  // L.W.L. -5.0 (case c), a wall block from x -4 to 0 between -3 and +1 over the point (0, -3);
  // fill top 0.0, d1 = d2 = 2, gamma 18 / 10, phi 30, given delta; mu 0.6, V 500, MV 1000,
  // H 400, MH 800; safety factors 1.2 (seismic 1.1).
  static void fill(int c, double delta) {
    point(0, 0.0, -3.0);
    activate(c / 3, c % 3);
    std::strcpy(g.case_tide_nm[0], "L.W.L.");
    g.case_tide[0] = -5.0;
    g.pdt_no[16] = 16;
    eng::blk_rec& b = g.blk_tbl[0];
    b.kind = 0;
    b.nin_vtx_cnt = 4;
    const double xs[] = {-4.0, 0.0, 0.0, -4.0}, ys[] = {1.0, 1.0, -3.0, -3.0};
    for (int i = 0; i < 4; ++i) {
      b.nin_vtx_x[i] = xs[i];
      b.nin_vtx_y[i] = ys[i];
    }
    for (int s = 1; s < eng::kBlkMax; ++s)
      g.blk_tbl[s].kind = -1;
    g.knt_tbl[0].blk_sw[0] = 1;
    g.knt_tbl[0].mu = 0.6;
    g.knt_tbl[0].pp_sw = 2;
    const double in[7] = {0.0, 2.0, 2.0, 18.0, 10.0, 30.0, delta};
    std::memcpy(g.knt_tbl[0].pp_val, in, sizeof in);
    g.uragome_method = 1;
    g.sf_tbl[0][0] = g.sf_tbl[1][0] = 1.2;
    g.sf_tbl[0][1] = g.sf_tbl[1][1] = 1.1;
    loads(c, 0, 500.0, 1000.0, 400.0, 800.0);
  }
  static bool has(const std::vector<std::string>& v, const std::string& line) {
    return std::find(v.begin(), v.end(), line) != v.end();
  }
};

TEST_F(WriteUragome, ComputedPointReport) {
  // delta 15 taken as -15 (the hand calculation of the passive test): E 2.65289, t 0.377,
  // Kp 4.977, Pp 403.137, cut wedge R 177.178, horizontal cos 15 x R = 171.141, y 1.000;
  // Fs = (0.6 x 500 + 171.141) / 400 = 1.17785 -> 1.177 < 1.2 OUT;
  // Fo = (1000 + 171.141) / 800 = 1.46392 -> 1.463 OK.
  fill(0, 15.0);
  eng::calc_uragome();
  eng::write_uragome_pdt();
  const std::vector<std::string> want = {
      "裏込抵抗の検討",
      "$M0 受働土圧を考慮した照査",
      "$1  1行.PFM",
      "$0  VNB_ZN00.PFM",
      "$0                  VNB_ZN00.PZK",
      "$0  VNB_ZN04.PFM    VNB_ZN04.PZK",
      "$M1 常  時",
      "$1  1行.PFM",
      "$M2 L.W.L.時 -5.000m",
      "$0  1行.PFM",
      "$0  2行.PFM",
      "00   a点 <  -3.000m 面 >",
      "$2  VNB_ZN06.PFM    VNB_ZN06.PZK",
      "00  30.00",
      "01  -15.00",
      "02   0.000",
      "03    2.653",
      "04   2.000",
      "05   2.000",
      "06   3.000",
      "07  0.377",
      "08   2.000",
      "09    4.977",
      "10  18.000",
      "11   403.137",
      "12   177.178",
      "13   171.141",
      "14   1.000",
      "15   171.141",
      "17  (-15.0)",
      "$0  VNB_ZN02.PFM",
      "00     500.000",
      "01     400.000",
      "02  0.600",
      "03    1.177",
      "04  1.200",
      "13   171.141",
      "05  OUT",
      "06  ＜ ",
      "07      1000.000",
      "08       800.000",
      "09    1.463",
      "10  1.200",
      "14   171.141",
      "11  OK ",
      "12  ≧ ",
      "$0                  ZAN000.PZK",
      "$E",
  };
  EXPECT_EQ(file_lines("16URAGOME.PDT", true), want);
}

TEST_F(WriteUragome, Figure) {
  // Extent: levels -5 (tide) to +1 (crown), width 2: scale = min(2500 / 2, 1400 / 6) = 233.333;
  // height 6 x 233.333 = 1400, base line y0 1600, size (1600 + 100) / 100 = 17.
  // Study level -3: Y = 1600 - trunc(2 x 233.333) = 1134; d1 = 2: X = 1400 + 466 = 1866;
  // fill top 0: Y = 1600 - 1166 = 434. Cut wedge (delta 0, t 0.577): Q at d3 = 2, Y = 1134 -
  // trunc(2 x 0.577 x 233.333 = 269.3) = 865. Resultant at y 1.000: Y = 1134 - 233 = 901.
  fill(0, 0.0);
  eng::calc_uragome();
  eng::write_uragome_pdt();
  const std::vector<std::string> pza = file_lines("16URAGOME.PZA", false);
  ASSERT_GE(pza.size(), 2u);
  EXPECT_EQ(pza[0], "ZAN000.PZK");
  EXPECT_EQ(pza[1], "46  17");
  EXPECT_EQ(pza.back(), "$E");
  for (const char* rec : {
           "L 1400 1134 1866 1134 0 3",         // study level to d1
           "L 1866 1134 1866  434 0 3",         // side face of the fill
           "L 1400 1134 1866  865 1 3",         // failure plane up to the side face
           "L 1866  865 1400  865 1 3",         // back to the wall
           "Y 1550  851 1400  901   50   30 1", // the resultant
           "Pp'= 150.992(243.000)",
           "d1 = 2.000",
           "y = 1.000",
       })
    EXPECT_TRUE(has(pza, rec)) << rec;

  // A fill without width is drawn at the scale of the height alone (1400 / 6, as above).
  g.knt_tbl[0].pp_val[1] = g.knt_tbl[0].pp_val[2] = 0.0;
  eng::calc_uragome();
  eng::write_uragome_pdt();
  const std::vector<std::string> flat = file_lines("16URAGOME.PZA", false);
  ASSERT_GE(flat.size(), 2u);
  EXPECT_EQ(flat[1], "46  17");
  EXPECT_TRUE(has(flat, "L 1400 1134 1400 1134 0 3"));
}

TEST_F(WriteUragome, GivenValuesAndNoMethod) {
  // Given 120 kN/m in the seismic case: Fs = (300 + 120) / 400 = 1.050 < 1.1.
  fill(1, 0.0);
  g.uragome_method = 2;
  g.uragome_val1[0][1] = 120.0;
  eng::calc_uragome();
  eng::write_uragome_pdt();
  const std::vector<std::string> pdt = file_lines("16URAGOME.PDT", true);
  const std::vector<std::string> head(pdt.begin(), pdt.begin() + std::min<size_t>(pdt.size(), 13));
  EXPECT_EQ(head, (std::vector<std::string>{
                      "裏込抵抗の検討", "$M0 受働土圧を考慮した照査", "$1  1行.PFM", "$M1 地震時",
                      "$0  1行.PFM", "$M2 L.W.L.時 -5.000m", "$0  1行.PFM", "$R  15", "$0  5行.PFM",
                      "01   a点 <  -3.000m 面 >", "03     R  =  120.000 (kN/m)",
                      "04     Rm =    0.000 (kN・m/m)", "$0  VNB_ZN02.PFM"}));
  EXPECT_TRUE(has(pdt, "03    1.050"));
  EXPECT_EQ(pdt.back(), "$E");
  EXPECT_TRUE(file_lines("16URAGOME.PZA", false).empty());

  // With the surcharge variants checked, a case with surcharge on the wall is reported twice.
  g.jskajyu_stab_sw = 1;
  eng::jskajyu_tbl[1].present = 1;
  eng::write_uragome_pdt();
  eng::jskajyu_tbl[1].present = 0;
  const std::vector<std::string> two = file_lines("16URAGOME.PDT", true);
  EXPECT_TRUE(has(two, "$M2 L.W.L.時 -5.000m  壁体上の上載荷重を鉛直力として考慮しない場合"));
  EXPECT_TRUE(has(two, "$M2 L.W.L.時 -5.000m  壁体上の上載荷重を鉛直力として考慮する場合"));
  // After the title and before the second block; the first block follows "$0".
  EXPECT_EQ(std::count(two.begin(), two.end(), "$1  1行.PFM"), 2);

  // No method: neither file.
  std::filesystem::remove(plat::here("16URAGOME.PDT"));
  std::filesystem::remove(plat::here("16URAGOME.PZA"));
  g.uragome_method = 0;
  eng::calc_uragome();
  eng::write_uragome_pdt();
  EXPECT_FALSE(plat::read_file_bytes(plat::here("16URAGOME.PDT")).has_value());
  EXPECT_FALSE(plat::read_file_bytes(plat::here("16URAGOME.PZA")).has_value());
}

} // namespace
