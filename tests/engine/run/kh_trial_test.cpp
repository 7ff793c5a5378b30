// The seismic-coefficient trial: its steps, what each step passes to the stages and keeps of
// their results, the trial table and "VNQKHBSP.DAT", and the settings it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/run/kh_trial.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "tests/engine/run/trial_support.h"
#include "tests/engine/support/result_fixture.h"

namespace {

using eng::g;
using eng::shiji_tbl;
using eng::shousa_tbl;

// Results of seismic case c as the stages would leave them in a step with coefficient k: each
// value tells its factor variant (tenths), surcharge variant (hundredths or tenths), point
// (hundreds) and the step (+k), so a value taken from the wrong place shows.
void fill_seismic_results(int c, int points) {
  const double k = g.case_kh;
  eng::shousa_rec& st = shousa_tbl[c];
  for (int j = 0; j < points; ++j)
    for (int var = 0; var < eng::kPsfVarMax; ++var)
      for (int sv = 0; sv < eng::kSurVarMax; ++sv) {
        st.chk[j].fs[var][sv] = 1 + 0.1 * var + 0.01 * sv + k + 100 * j;
        st.chk[j].fo[var][sv] = 2 + 0.1 * var + 0.01 * sv + k + 100 * j;
        auto& sums = st.row[j].sums;
        sums[eng::sum::h][var][sv] = 10 + var + 0.1 * sv + k + 100 * j;
        sums[eng::sum::v][var][sv] = 20 + var + 0.1 * sv + k + 100 * j;
        sums[eng::sum::mh][var][sv] = 30 + var + 0.1 * sv + k + 100 * j;
        sums[eng::sum::mv][var][sv] = 40 + var + 0.1 * sv + k + 100 * j;
      }
  for (int sv = 0; sv < eng::kSurVarMax; ++sv) {
    eng::hsk_rec& h = st.hsk[sv];
    h.hd = 5 + sv + k;
    h.q = 6 + sv; // characteristic: never handed to the slip-circle check
    h.qd = 16 + sv;
    h.load_b = 7 + sv;
    h.b = 8 + sv;
    eng::hsk_reaction_rec& r = st.hsk_reaction[sv];
    r.h = 50 + sv + k;
    r.q = 60 + sv;
    r.b2x = 70 + sv;
    r.r.b = 80 + sv;
    eng::hanryoku_rec& a = shiji_tbl[c].hanryoku[sv];
    a.p1 = 100 + sv + k;
    a.p2 = 200 + sv;
    a.load_b = 3 + sv;
  }
}

class KhTrial : public qlv_test::TrialTest {
protected:
  void SetUp() override {
    TrialTest::SetUp();
    g.kh_trial_sw = 1;
    g.kh_doatsu = 0.12;
    g.kh_kansei = 0.15;
    g.case_kh = 0.15;
    g.knt_cnt = 1;
    g.case_sw[1] = 1; // L.W.L. seismic
    g.case_tide[0] = 0.5;
    qlv_test::set_text(g.case_tide_nm[0], "L.W.L.");
    qlv_test::set_text(g.case_tide_nm[2], "任意潮位");
  }

  void settings(double from, double to, double step) {
    g.kh_trial_from = from;
    g.kh_trial_to = to;
    g.kh_trial_step = step;
  }

  // Runs the trial with the stages replaced by fill_seismic_results for every active seismic
  // case; returns the exit code (-1 when it returned).
  int run() {
    record_stages([this] {
      seen_kh.push_back({g.kh_doatsu, g.kh_kansei, g.case_kh});
      for (int r = 0; r < eng::kTideUsed; ++r)
        if (g.case_sw[3 * r + 1] == 1)
          fill_seismic_results(3 * r + 1, g.knt_cnt);
    });
    return exit_code_of(eng::run_kh_trial);
  }

  struct Coefficients {
    double doatsu, kansei, case_kh;
  };
  std::vector<Coefficients> seen_kh; // what the stages of each step saw

  std::string table() const { return text_of("proj_KhTrl.CSV"); }
};

std::string crlf(const std::vector<std::string>& utf8_lines) {
  std::string s;
  for (const auto& l : utf8_lines)
    s += plat::sj(l) + "\r\n";
  return s;
}

TEST_F(KhTrial, StepsFromStartToEnd) {
  struct Case {
    const char* name;
    double from, to, step;
    std::vector<double> kh;
  };
  std::vector<double> defaults;
  for (int i = 1; i <= 25; ++i)
    defaults.push_back(0.01 * i);
  const Case cases[] = {
      {"the defaults: 25 steps", 0.01, 0.25, 0.01, defaults},
      {"the loop ends within 0.0001 of the end", 0.10, 0.20, 0.05, {0.10, 0.15, 0.20}},
      {"the last step is clamped to the end", 0.00, 0.25, 0.10, {0.00, 0.10, 0.20, 0.25}},
      {"descending", 0.20, 0.10, -0.05, {0.20, 0.15, 0.10}},
      {"a step of 0.0001 or less clamps the first value to the end", 0.10, 0.20, 0.00005, {0.20}},
      {"a start above the end by less than a step", 0.12, 0.10, 0.05, {0.10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen_kh.clear();
    steps.clear();
    seams.ui.paints.clear();
    settings(c.from, c.to, c.step);
    ASSERT_EQ(run(), -1) << only_message();

    ASSERT_EQ(seen_kh.size(), c.kh.size());
    std::vector<std::string> painted, khbsp_kh;
    for (size_t i = 0; i < c.kh.size(); ++i) {
      EXPECT_NEAR(seen_kh[i].doatsu, c.kh[i], 1e-9) << i;
      EXPECT_EQ(seen_kh[i].kansei, seen_kh[i].doatsu);
      EXPECT_EQ(seen_kh[i].case_kh, seen_kh[i].doatsu);
      painted.push_back(plat::fmt("設計震度トライアル  震度 [%6.3f ]", c.kh[i]));
    }
    EXPECT_EQ(trial_paints(), painted);
    EXPECT_EQ(g.kh_trial_n, static_cast<int>(c.kh.size()));

    // Eleven stages per step, in chain order.
    const std::vector<std::string> chain = {"calc_jijyu",   "calc_furyoku",  "calc_haatsu",
                                            "calc_doatsu",  "calc_zansui",   "calc_dosui",
                                            "calc_jskajyu", "calc_gairyoku", "collect_shousa_loads",
                                            "calc_shousa",  "calc_shiji"};
    std::vector<std::string> expected;
    for (size_t i = 0; i < c.kh.size(); ++i)
      expected.insert(expected.end(), chain.begin(), chain.end());
    EXPECT_EQ(steps, expected);

    // The design coefficients are back; the inertia coefficient of the stages follows kh_kansei.
    EXPECT_EQ(g.kh_doatsu, 0.12);
    EXPECT_EQ(g.kh_kansei, 0.15);
    EXPECT_EQ(g.case_kh, 0.15);

    const std::vector<std::string> dat = lines_of("VNQKHBSP.DAT");
    ASSERT_EQ(dat.size(), c.kh.size() + 1);
    EXPECT_EQ(dat[0], plat::fmt("0,0,%d", static_cast<int>(c.kh.size())));
    for (size_t i = 0; i < c.kh.size(); ++i)
      EXPECT_EQ(dat[i + 1].substr(0, dat[i + 1].find(',')), plat::fmt("%1.3f", c.kh[i]));
  }
}

TEST_F(KhTrial, SettingsThatMakeNoTrialEndTheRun) {
  struct Case {
    const char* name;
    double from, to, step;
    const char* message;
  };
  const char* never = "設計震度トライアルの開始震度・終了震度・刻みでは終了震度まで計算できません。"
                      "値を確認して下さい。";
  const Case cases[] = {
      {"a step of 0", 0.10, 0.20, 0.0,
       "設計震度トライアルの震度の刻みが0に設定されています。値を確認して下さい。"},
      {"a rising step with the start two steps above the end", 0.30, 0.10, 0.05, never},
      {"a falling step with the start below the end", 0.10, 0.20, -0.05, never},
      {"a tiny step with the start above the end", 0.20, 0.10, 0.00005, never},
      // A trial from -0.10 once ran and exported rows for -0.100 and -0.050.
      {"a start below 0", -0.10, 0.10, 0.05,
       "設計震度トライアルの開始震度 -0.1 が範囲 (0 以上 1 以下) を外れています。"
       "値を確認して下さい。"},
      {"an end above 1", 0.5, 1.2, 0.1,
       "設計震度トライアルの終了震度 1.2 が範囲 (0 以上 1 以下) を外れています。"
       "値を確認して下さい。"},
      {"more steps than the trial takes", 1.0, 0.0, -0.00005,
       "設計震度トライアルの計算回数が上限(10000回)を超えます。値を確認して下さい。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seams.ui.messages.clear();
    steps.clear();
    settings(c.from, c.to, c.step);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(only_message(), std::string("error|") + c.message);
    EXPECT_EQ(mode_flg(), "-1\r\n");
    EXPECT_TRUE(steps.empty()) << "no stage runs";
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "VNQKHBSP.DAT"));
  }
}

TEST_F(KhTrial, PartialFactorsTakeTheDesignValuesOfEachCheck) {
  g.psf_method = 1;
  settings(0.1, 0.2, 0.1);
  ASSERT_EQ(run(), -1) << only_message();
  // One study point: no point header line; the sliding result, ΣH and ΣV of the sliding
  // variant, the overturning result, ΣMH and ΣMV of the overturning variant, and the
  // slip-circle loads of the partial-factor method (the design values Hd and qd).
  EXPECT_EQ(table(), crlf({"L.W.L. 0.500m", "壁体上の上載荷重考慮しない場合",
                           "震度,滑動,転倒,,p1,p2,b,,H,q,x,B,,V,H,MV,MH",
                           "0.100,1.200,2.300,,100.100,200.000,3.000,,5.100,16.000,7.000,8.000,,"
                           "21.100,11.100,42.100,32.100",
                           "0.200,1.300,2.400,,100.200,200.000,3.000,,5.200,16.000,7.000,8.000,,"
                           "21.200,11.200,42.200,32.200",
                           ""}));
  EXPECT_EQ(text_of("VNQKHBSP.DAT"), crlf({"0,0,2", "0.100,1,5.100,16.000,7.000,8.000",
                                           "0.200,1,5.200,16.000,7.000,8.000"}));
}

TEST_F(KhTrial, SafetyFactorsTakeCharacteristicValuesPerActiveRow) {
  g.psf_method = 0;
  g.knt_cnt = 2;
  g.jskajyu_stab_sw = 0;
  g.jskajyu_bearing_sw = 1;
  g.case_sw[1] = 1; // L.W.L. seismic
  g.case_sw[4] = 0; // H.W.L. seismic off
  g.case_sw[7] = 1; // arbitrary tide seismic
  g.case_sw[6] = 1; // a normal case changes nothing
  g.case_tide[2] = 1.25;
  settings(0.1, 0.2, 0.1);
  record_stages([] {
    fill_seismic_results(1, 2);
    fill_seismic_results(7, 2);
    if (g.case_kh > 0.15)
      shousa_tbl[7].hsk_reaction[1].b2x = 0.00009; // below 0.0001: no slip-circle load
  });
  ASSERT_EQ(exit_code_of(eng::run_kh_trial), -1) << only_message();

  const std::vector<std::string> t = plat::split_lines(table());
  const std::vector<std::string> row_block = {
      "壁体上の上載荷重考慮しない場合",
      ",a点,,b点,,,,,,,,,,,,a点,,,,b点,,,",
      "震度,滑動,転倒,滑動,転倒,,p1,p2,b,,H,q,x,B,,V,H,MV,MH,V,H,MV,MH",
      "0.100,1.100,2.100,101.100,102.100,,100.100,200.000,3.000,,50.100,60.000,70.000,80.000,,"
      "20.100,10.100,40.100,30.100,120.100,110.100,140.100,130.100",
      "0.200,1.200,2.200,101.200,102.200,,100.200,200.000,3.000,,50.200,60.000,70.000,80.000,,"
      "20.200,10.200,40.200,30.200,120.200,110.200,140.200,130.200",
      "壁体上の上載荷重考慮した場合",
      ",a点,,b点,,,,,,,,,,,,a点,,,,b点,,,",
      "震度,滑動,転倒,滑動,転倒,,p1,p2,b,,H,q,x,B,,V,H,MV,MH,V,H,MV,MH",
      // Without the stability switch the sliding columns of the surcharge variant stay empty;
      // the load sums are written all the same.
      "0.100,,,,,,101.100,201.000,4.000,,51.100,61.000,71.000,81.000,,"
      "20.200,10.200,40.200,30.200,120.200,110.200,140.200,130.200",
  };
  ASSERT_EQ(t.size(), 2 * 12u);
  EXPECT_EQ(plat::sj_to_utf8_lossy(t[0]), "L.W.L. 0.500m");
  for (size_t i = 0; i < row_block.size(); ++i)
    EXPECT_EQ(plat::sj_to_utf8_lossy(t[1 + i]), row_block[i]) << i;
  EXPECT_EQ(t[11], "");
  EXPECT_EQ(plat::sj_to_utf8_lossy(t[12]), "任意潮位 1.250m");
  EXPECT_EQ(t[23], "");

  const std::vector<std::string> dat = lines_of("VNQKHBSP.DAT");
  const std::vector<std::string> expected = {
      "0,0,2", "0.100,1,50.100,60.000,70.000,80.000", "0.200,1,50.200,60.000,70.000,80.000",
      "0,1,2", "0.100,1,51.100,61.000,71.000,81.000", "0.200,1,51.200,61.000,71.000,81.000",
      "2,0,2", "0.100,1,50.100,60.000,70.000,80.000", "0.200,1,50.200,60.000,70.000,80.000",
      "2,1,2", "0.100,1,51.100,61.000,71.000,81.000", "0.200,0,0.000,0.000,0.000,0.000",
  };
  EXPECT_EQ(dat, expected);
}

TEST_F(KhTrial, SurchargeVariantsFollowTheirSwitches) {
  struct Case {
    const char* name;
    int stab, bearing;
    int table_variants, khbsp_blocks;
  };
  const Case cases[] = {
      {"neither switch", 0, 0, 1, 1},
      {"stability only: a table variant, no exchange block", 1, 0, 2, 1},
      {"bearing only", 0, 1, 2, 2},
      {"any value other than 0 counts", 0, 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.jskajyu_stab_sw = c.stab;
    g.jskajyu_bearing_sw = c.bearing;
    settings(0.1, 0.1, 0.1);
    ASSERT_EQ(run(), -1) << only_message();
    int variants = 0, blocks = 0;
    for (const std::string& l : plat::split_lines(table()))
      variants += l.rfind(plat::sj("壁体上の上載荷重考慮"), 0) == 0;
    for (const std::string& l : lines_of("VNQKHBSP.DAT"))
      blocks += l.rfind("0,", 0) == 0 && l.size() == 5;
    EXPECT_EQ(variants, c.table_variants);
    EXPECT_EQ(blocks, c.khbsp_blocks);
  }
}

TEST_F(KhTrial, TheTableGoesToTheDataPathAsItIs) {
  const std::filesystem::path folder = dir.path() / "岸壁 データ";
  std::filesystem::create_directory(folder);
  // No line end after the path; the path is used byte for byte.
  qlv_test::write_text(dir.path() / "DT_PATH", (folder / "設計-1").string());
  settings(0.1, 0.1, 0.1);
  ASSERT_EQ(run(), -1) << only_message();
  EXPECT_TRUE(std::filesystem::exists(folder / "設計-1_KhTrl.CSV"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "VNQKHBSP.DAT")); // in the program folder
}

TEST_F(KhTrial, FilesThatCannotBeWrittenEndTheRun) {
  std::vector<FailureCase> cases = data_path_failures("_KhTrl.CSV", [](const std::string& path) {
    return "トライアル結果ファイル[" + path + "] がオープンできません。\n";
  });
  cases.push_back({"the exchange file is a folder",
                   [this] { std::filesystem::create_directory(dir.path() / "VNQKHBSP.DAT"); },
                   "トライアル結果ファイル[VNQKHBSP.DAT] "
                   "がオープンできません。\n同じ名前のフォルダがあります。\n"});
  settings(0.1, 0.2, 0.1);
  expect_stops(cases, {"VNQKHBSP.DAT"}, [this] { return run(); });
}

TEST_F(KhTrial, NegativeReactionInAStepIsAnnouncedAfterTheTrial) {
  settings(0.1, 0.3, 0.1);
  g.neg_reaction = 1; // left by nothing the trial should count
  ASSERT_EQ(run(), -1);
  EXPECT_EQ(only_message(), "");

  record_stages([] {
    if (g.case_kh > 0.15 && g.case_kh < 0.25)
      g.neg_reaction = 1;
  });
  ASSERT_EQ(exit_code_of(eng::run_kh_trial), -1);
  EXPECT_EQ(only_message(), "error|底面反力値がマイナスとなるケースがありました。");
}

} // namespace
