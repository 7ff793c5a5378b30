// Passive resistance of the fill on a wall step: the wedge, the checks with it and its CSV file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/checks/calc_uragome.h"
#include "engine/core/pass_files.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "tests/engine/checks/checks_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using eng::g;
using eng::shousa_tbl;

class CalcUragome : public qlv_test::ChecksTest {
protected:
  // Case c at one point (level -3.0, mu 0.6) with a fill of top zt, widths d1 and d2,
  // gamma 18 / 10, phi 30 deg and the given delta; V 500, MV 1000, H 400, MH 800.
  static void fill(int c, double tide, double zt, double d1, double d2, double delta) {
    point(0, 0.0, -3.0);
    activate(c / 3, c % 3);
    g.case_tide[c / 3] = tide;
    g.knt_tbl[0].mu = 0.6;
    g.knt_tbl[0].pp_sw = 2;
    const double in[7] = {zt, d1, d2, 18.0, 10.0, 30.0, delta};
    std::memcpy(g.knt_tbl[0].pp_val, in, sizeof in);
    g.uragome_method = 1;
    g.sf_tbl[0][0] = g.sf_tbl[1][0] = 1.2;
    g.sf_tbl[0][1] = g.sf_tbl[1][1] = 1.1;
    loads(c, 0, 500.0, 1000.0, 400.0, 800.0);
  }
};

TEST_F(CalcUragome, PassiveWedgeByHand) {
  // phi 30, delta 0, theta 0: E = tan 30 + sqrt(sin 30 cos 0 / sin 30) / cos 30
  //   = 0.57735 + 1.15470 = 1.73205, t = 1/E = 0.577, Kp = cos^2 30 / (1 - sqrt(sin^2 30))^2
  //   = 0.75 / 0.25 = 3.000 (Rankine).
  // delta 15 (taken as -15): E = tan 45 + sqrt(sin 45 cos 15 / sin 30) / cos 45 = 2.65289,
  //   t = 0.377; Kp = 0.75 / (cos 15 (1 - sqrt(sin 45 sin 30 / cos 15))^2) = 4.977 (Coulomb).
  // Dry (tide below the study level): h = 0 - (-3) = 3, Pp = 0.5 x 18 x 9 x Kp.
  // d1 = d2 = 2: xq = 2, cut when 2t < 3; R = Pp (2a - a^2), a = 2t/3.
  //   delta 0: Pp 243, a 0.384667, R = 243 x 0.621365 = 150.992, yp = 3/3 = 1.
  //   delta 15: Pp 403.137, a 0.251333, R = 403.137 x 0.439499 = 177.178,
  //   ph = cos 15 x 177.178 = 171.141.
  // d1 = d2 = 10: 10t > 3, the whole wedge lies in the fill: R = Pp.
  // Tide at the top (0.0) counts as mixed: d_above 0, d_below 3, h 3, gamma' 10: Pp 135,
  //   R = 135 x 0.621365 = 83.884.
  // Tide -1.0: h = 1 x 18 / 10 + 2 = 3.8, Pp = 0.5 x 10 x 3.8^2 x 3 = 216.6; the lever arm
  //   stays a third of the true height (1.000); R = 216.6 (2a - a^2), a = 2 x 0.577 / 3.8 =
  //   0.303684: 216.6 x 0.515143 = 111.580.
  // Tide at the study level (-3.0) counts as dry: gamma 18, Pp 243.
  struct Case {
    const char* name;
    double tide, d, delta;
    int sub_sw;
    double t, kp, h, pp, r, ph;
    int full, conv;
  };
  const Case cases[] = {
      {"rankine cut", -5.0, 2.0, 0.0, 0, 0.577, 3.0, 3.0, 243.0, 150.992, 150.992, 0, 0},
      {"coulomb cut", -5.0, 2.0, 15.0, 0, 0.377, 4.977, 3.0, 403.137, 177.178, 171.141, 0, 0},
      {"negative delta input", -5.0, 2.0, -15.0, 0, 0.377, 4.977, 3.0, 403.137, 177.178, 171.141, 0,
       0},
      {"full wedge", -5.0, 10.0, 0.0, 0, 0.577, 3.0, 3.0, 243.0, 243.0, 243.0, 1, 0},
      {"tide at the top", 0.0, 2.0, 0.0, 0, 0.577, 3.0, 3.0, 135.0, 83.884, 83.884, 0, 1},
      {"tide within, converted", -1.0, 2.0, 0.0, 0, 0.577, 3.0, 3.8, 216.6, 111.580, 111.580, 0, 1},
      {"tide within, submerged", -1.0, 2.0, 0.0, 1, 0.577, 3.0, 3.0, 135.0, 83.884, 83.884, 0, 0},
      {"tide at the study level", -3.0, 2.0, 0.0, 0, 0.577, 3.0, 3.0, 243.0, 150.992, 150.992, 0,
       0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    eng::reset_result_tables();
    fill(0, k.tide, 0.0, k.d, k.d, k.delta);
    g.uragome_sub_sw = k.sub_sw;
    eng::calc_uragome();
    const eng::uragome_rec& r = shousa_tbl[0].uragome[0];
    EXPECT_EQ(shousa_tbl[0].uragome_on, 1);
    EXPECT_EQ(r.kind, 1);
    EXPECT_DOUBLE_EQ(r.tan_w, k.t);
    EXPECT_DOUBLE_EQ(r.kp, k.kp);
    EXPECT_NEAR(r.hw, k.h, 1e-12);
    EXPECT_DOUBLE_EQ(r.pp, k.pp);
    EXPECT_DOUBLE_EQ(r.rp, k.r);
    EXPECT_DOUBLE_EQ(r.ph, k.ph);
    EXPECT_DOUBLE_EQ(r.yp, 1.0);
    EXPECT_EQ(r.full, k.full);
    EXPECT_EQ(r.conv, k.conv);
  }
}

TEST_F(CalcUragome, ChecksWithTheResistance) {
  // Rankine cut wedge R = Rm = 150.992 (lever 1.0), mu 0.6:
  // Fs = (0.6 x 500 + 150.992) / 400 = 1.12748 -> 1.127 (down), below 1.2: OUT.
  // Fo = (1000 + 150.992) / 800 = 1.43874 -> 1.438, OK.
  fill(0, -5.0, 0.0, 2.0, 2.0, 0.0);
  eng::calc_uragome();
  const eng::uragome_rec& r = shousa_tbl[0].uragome[0];
  for (int l = 0; l < eng::kSurVarMax; ++l) {
    EXPECT_DOUBLE_EQ(r.mp, 150.992);
    EXPECT_DOUBLE_EQ(r.fs[l], 1.127);
    EXPECT_EQ(r.fs_judge[l], 1);
    EXPECT_DOUBLE_EQ(r.fo[l], 1.438);
    EXPECT_EQ(r.fo_judge[l], 0);
    EXPECT_DOUBLE_EQ(r.sf_s[l], 1.2);
  }

  // Given values (method 2) in the seismic state: P 120, M 0; Fs = (300 + 120) / 400 = 1.05,
  // below the seismic factor 1.1; Fo = 1000 / 800 = 1.25; the lever arm stays 0.
  eng::reset_result_tables();
  fill(1, -5.0, 0.0, 2.0, 2.0, 0.0);
  g.uragome_method = 2;
  g.uragome_val1[0][1] = 120.0;
  const eng::uragome_rec& q = shousa_tbl[1].uragome[0];
  eng::calc_uragome();
  EXPECT_EQ(q.kind, 5);
  EXPECT_DOUBLE_EQ(q.ph, 120.0);
  EXPECT_DOUBLE_EQ(q.yp, 0.0);
  EXPECT_DOUBLE_EQ(q.fs[0], 1.05);
  EXPECT_EQ(q.fs_judge[0], 1);
  EXPECT_DOUBLE_EQ(q.fo[0], 1.25);
  EXPECT_DOUBLE_EQ(q.sf_o[0], 1.1);

  // No horizontal load: ratio 0, judgement 2.
  loads(1, 0, 500.0, 1000.0, 0.0, 0.0);
  eng::calc_uragome();
  EXPECT_EQ(q.fs_judge[0], 2);
  EXPECT_EQ(q.fo_judge[0], 2);
}

TEST_F(CalcUragome, CrownWiderThanTheBaseByTheWedgeKeepsTheWholeWedge) {
  // A fill in an excavation whose face slopes out, dry, Rankine: t 0.577, h 3, Pp 243. The face
  // x = d1 + (d2 - d1) z / 3 meets the failure plane z = t x at xq = d1 / (1 + t (d1 - d2) / 3)
  // while that divisor is above 0. From the wall's base (d1 0) to a crown of 5.19 it is 0.00179:
  // xq 0, cut since t < 3 / 5.19 = 0.578; R = 243 x 0.577 x 5.19 x 3 / 9 = 242.565. To a crown of
  // 5.2 or 6 the divisor is -0.000133 or -0.154: no meeting point above the study plane, the
  // plane reaches the crown inside the fill at 3 / 0.577 = 5.199, and R = Pp. Base 2, crown 6:
  // 0.231, xq = 2 / 0.230667 = 8.671 beyond the crown, whole (t above 3 / 6).
  struct Case {
    double d1, d2, xq, r;
    int full;
  };
  const Case cases[] = {{0.0, 5.19, 0.0, 242.565, 0},
                        {0.0, 5.2, 5.199, 243.0, 1},
                        {0.0, 6.0, 5.199, 243.0, 1},
                        {2.0, 6.0, 8.671, 243.0, 1},
                        {2.0, 7.2, 5.199, 243.0, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.d1) + " " + std::to_string(k.d2));
    eng::reset_result_tables();
    fill(0, -5.0, 0.0, k.d1, k.d2, 0.0);
    eng::calc_uragome();
    const eng::uragome_rec& r = shousa_tbl[0].uragome[0];
    EXPECT_DOUBLE_EQ(r.xq, k.xq);
    EXPECT_DOUBLE_EQ(r.rp, k.r);
    EXPECT_EQ(r.full, k.full);
  }
}

TEST_F(CalcUragome, UndefinedWedgeStopsNamingThePointAndTheValues) {
  struct Case {
    const char* name;
    double zt, d1, d2, phi, kdash;
    int state;
    const char* says;
  };
  // k' 1: θ' = 45°, sin(30° - 45°) = -0.2588.
  const Case cases[] = {
      {"no fill height", -3.0, 2.0, 2.0, 30.0, 0.0, 0, eng::kUragomeUndefinedText},
      {"no friction", 0.0, 2.0, 2.0, 0.0, 0.0, 0,
       "検討点aの受働抵抗の埋土の内部摩擦角 φ = 0°、壁面摩擦角 δ = 0° では、常時・引波時（θ' = "
       "0°）の受働土圧の式が値を持ちません：sin(φ − θ') = 0.0000 ≦ 0（φ が θ' 以下）。"},
      {"seismic angle beyond phi", 0.0, 2.0, 2.0, 30.0, 1.0, 1,
       "検討点aの受働抵抗の埋土の内部摩擦角 φ = 30°、壁面摩擦角 δ = 0° では、地震時（震度 k' = "
       "1、θ' = atan k' = 45.000°）の受働土圧の式が値を持ちません：sin(φ − θ') = -0.2588 ≦ 0"
       "（φ が θ' 以下）。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    eng::reset_result_tables();
    fill(k.state, -5.0, k.zt, k.d1, k.d2, 0.0);
    g.knt_tbl[0].pp_val[5] = k.phi;
    g.knt_tbl[0].pp_v3 = k.kdash;
    const std::string text = fatal_text([] { eng::calc_uragome(); });
    EXPECT_EQ(text.rfind(k.says, 0), 0u) << text;
  }
}

TEST_F(CalcUragome, CsvFile) {
  const auto csv = [] { return qlv_test::read_lines_utf8(plat::here("受働土圧抵抗.CSV")); };
  // No method: no records and an empty file, also over an earlier one.
  ASSERT_TRUE(plat::write_file_bytes(plat::here("受働土圧抵抗.CSV"), "old\r\n"));
  fill(0, -5.0, 0.0, 2.0, 2.0, 0.0);
  g.uragome_method = 0;
  eng::calc_uragome();
  EXPECT_EQ(shousa_tbl[0].uragome_on, 0);
  EXPECT_EQ(shousa_tbl[0].uragome[0].kind, 0);
  ASSERT_TRUE(csv().has_value());
  EXPECT_TRUE(csv()->empty());

  g.uragome_method = 1;
  std::strcpy(g.case_tide_nm[0], "H.W.L.");
  shousa_tbl[0].chk[0].fs[0][0] = 0.75;
  shousa_tbl[0].chk[0].fo[0][0] = 1.25;
  eng::calc_uragome();
  const std::vector<std::string> want = {
      " H.W.L.  -5.000m 常  時",
      ",,,,,,,受働土圧抵抗,,,,受働土圧抵抗なし,,,受働土圧抵抗あり,",
      ",検討面,ΣV,ΣH,ΣMV,ΣMH,,Pp,y,Pp・y,,Fs,Fo,,Fs,Fo",
      ",a点( -3.000m 面),500.000000,400.000000,1000.000000,800.000000,,150.992000,1.000000,"
      "150.992000,,0.750000,1.250000,,1.127000,1.438000",
      "",
      ",a点( -3.000m 面),500.000000,400.000000,1000.000000,800.000000,,150.992000,1.000000,"
      "150.992000,,0.000000,0.000000,,1.127000,1.438000",
      "",
  };
  EXPECT_EQ(csv(), want);

  // A trial pass computes the records; the file waits for the main run or the run's end.
  g.uragome_method = 0;
  g.trial_pass = 1;
  eng::calc_uragome();
  g.trial_pass = 0;
  EXPECT_EQ(shousa_tbl[0].uragome_on, 0);
  EXPECT_EQ(csv(), want);
  eng::flush_pass_files();
  ASSERT_TRUE(csv().has_value());
  EXPECT_TRUE(csv()->empty());
}

} // namespace
