// The earth-pressure report and dumps of small fixtures, against golden copies kept in
// tests/engine/actions/golden/: each fixture switches on the line forms the sample projects do
// not reach (reduction factor, ignored vertical force, one-ended layers, the apparent seismic
// coefficient of the second method, given intensities and resultants, named study points, the
// mean-value table). Regenerate with tools/update_golden.sh and review the diff like code.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/actions/write_doatsu.h"
#include "engine/core/report_file.h"
#include "tests/engine/actions/doatsu_fixture.h"
#include "tests/support/report_reader.h"

namespace {

using eng::g;

std::filesystem::path golden_dir() {
  return std::filesystem::path(QLV_SOURCE_DIR) / "tests" / "engine" / "actions" / "golden";
}

bool update_requested() {
  const char* v = std::getenv("QLV_UPDATE_GOLDEN");
  return v != nullptr && std::string(v) == "1";
}

class DoatsuGolden : public qlv_test::DoatsuStageTest {
protected:
  void SetUp() override {
    DoatsuStageTest::SetUp();
    g.pdt_no[eng::kPdtDoatsu] = 3;
    g.kh_digits = 2;
    g.kh_doatsu = 0.15;
    std::snprintf(g.case_tide_nm[0], sizeof g.case_tide_nm[0], "L.W.L.");
    // The copies were written without a project file name and with rule A of the rounding.
    g.shori_file[0] = '\0';
    g.marume_rule_sw = 0;
  }

  // Two study points on a vertical back at x 1: +0 to -2 and +0 to -4; no surcharge, so every
  // first layer starts at intensity 0.
  void two_points() {
    g.knt_cnt = 2;
    set_point(0, 0, -2, {{1, 0}, {1, -2}});
    set_point(1, 0, -4, {{1, 0}, {1, -2}, {1, -4}});
  }

  // Writes the outputs and compares (or, on request, replaces) the listed ones.
  void check(const std::string& fixture, std::initializer_list<const char*> files) {
    ASSERT_EQ(eng::write_doatsu_csv(), 0);
    ASSERT_EQ(eng::write_doatsu_pdt(), 0);
    const std::filesystem::path dir_g = golden_dir() / fixture;
    for (const char* name : files) {
      SCOPED_TRACE(std::string(fixture) + "/" + name);
      const std::string actual = qlv_test::read_text(dir.path() / std::filesystem::u8path(name));
      const std::filesystem::path gold = dir_g / std::filesystem::u8path(name);
      if (update_requested()) {
        std::filesystem::create_directories(dir_g);
        std::ofstream(gold, std::ios::binary) << actual;
        continue;
      }
      ASSERT_TRUE(std::filesystem::exists(gold)) << gold;
      const auto want = qlv_test::utf8_lines(qlv_test::read_text(gold));
      const auto got = qlv_test::utf8_lines(actual);
      EXPECT_EQ(got, want);
    }
  }
};

// Safety factors, points named by prefix and number, the reduction factor 0.8 with its second
// intensity table, intensities along the wall friction (switch 0) with a vertical force ignored
// on one layer, and a receding-wave case equal to the normal one.
TEST_F(DoatsuGolden, ReductionAndIgnoredVerticalForce) {
  only_cases({0, 2});
  g.knt_name_sw = 1;
  std::snprintf(g.sec_prefix, sizeof g.sec_prefix, "No.");
  g.doatsu_kei_sw = 0;
  g.doatsu_red_sw = 1;
  g.doatsu_red = 0.8;
  two_points();
  ASSERT_EQ(run_stage(), -1);
  eng::doatsu_tbl[0][0].pt[1].pv_zero[1] = 1;
  check("reduction", {"03DOATSU.PDT", "検討点毎の土圧.CSV", "地表面形状の座標.CSV"});
}

// The seismic state below the residual water level with the apparent coefficient of the second
// method (switch 3) from the merged layers of each point, partial factors without any factor
// away from 1.0.
TEST_F(DoatsuGolden, SeismicApparentCoefficient) {
  only_cases({1});
  g.psf_method = 1;
  for (auto& row : g.psf_tbl)
    for (double& v : row)
      v = 1.0;
  g.mikake_kh_sw = 3;
  g.arayoko_sw = 1;
  g.case_rwl[0] = -1.0;
  two_points();
  ASSERT_EQ(run_stage(), -1);
  check("seismic", {"03DOATSU.PDT"});
}

// Given intensities (input 1) and given resultants (input 2) with partial factors whose mean
// values differ: the force sections without coefficients, then the resultants alone, each with
// the design-value tables.
TEST_F(DoatsuGolden, GivenEarthPressure) {
  struct Row {
    const char* fixture;
    int input;
  };
  for (const Row& r : {Row{"given_intensities", 1}, Row{"given_resultants", 2}}) {
    SCOPED_TRACE(r.fixture);
    clear_results();
    only_cases({0});
    g.psf_method = 1;
    for (auto& row : g.psf_tbl)
      for (double& v : row)
        v = 1.0;
    g.psf_tbl[1][1] = 1.1;
    g.psf_tbl[2][3] = 0.9;
    g.doatsu_input = 0;
    two_points();
    ASSERT_EQ(run_stage(), -1);
    g.doatsu_input = r.input;
    check(r.fixture, {"03DOATSU.PDT"});
  }
}

} // namespace
