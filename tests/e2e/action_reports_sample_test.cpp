// The water, wave, surcharge and other-force reports of the sample projects as the engine writes
// them, with one number of each checked by hand from the sample's section.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/e2e/support/sample_run.h"
#include "tests/support/report_reader.h"

namespace {

const qlv::samples::Sample& sample(const char* id) {
  for (const qlv::samples::Sample& s : qlv::samples::AllSamples())
    if (std::string(s.id) == id)
      return s;
  throw std::runtime_error(id);
}

class SampleReports {
public:
  explicit SampleReports(const char* id) : run_(qlv_test::run_sample(sample(id))) {}
  bool ok() const { return run_.exit_code == 0; }
  bool written(const std::string& name) const { return run_.outputs.count("program/" + name); }
  std::vector<std::string> lines(const std::string& name) const {
    return written(name) ? qlv_test::utf8_lines(run_.outputs.at("program/" + name))
                         : std::vector<std::string>{};
  }

private:
  qlv_test::SampleRun run_;
};

bool has(const std::vector<std::string>& l, const std::string& line) {
  return std::find(l.begin(), l.end(), line) != l.end();
}

// The lines that follow `from` (the first line equal to it), as many as given.
std::vector<std::string> after(const std::vector<std::string>& l, const std::string& from, int n) {
  auto it = std::find(l.begin(), l.end(), from);
  if (it == l.end() || l.end() - it <= n)
    return {};
  return std::vector<std::string>(it + 1, it + 1 + n);
}

TEST(ActionReportsSample, LBlockRecedingWaveAndResidualWater) {
  const SampleReports run("l_block");
  ASSERT_TRUE(run.ok());
  const auto h = run.lines("05HAATSU.PDT");
  // L.W.L. 0.000, H 1.2, gamma_w 10.1: p' = 0.5 x 10.1 x 1.2 = 6.060 over 0.5 H = 0.6, then
  // uniform down to a at -3.000 over 2.4; triangle 6.06 x 0.6 / 2 = 1.818, rectangle
  // 6.06 x 2.4 = 14.544, together 16.362.
  EXPECT_TRUE(has(h, "$0  VXT_HTB25.PFM"));
  EXPECT_TRUE(has(h, "$0  VXT_HTB26.PFM"));
  EXPECT_TRUE(has(h, "$0                  HZU01.PZK"));
  EXPECT_TRUE(has(h, "02  1/2 ×   6.060 ×  0.600 "));
  EXPECT_TRUE(has(h, "02           6.060 ×  2.400 "));
  EXPECT_EQ(after(h, "$0  VXT_HTB03.PFM", 2),
            (std::vector<std::string>{"01  a点( -3.000m)", "03      16.362"}));
  EXPECT_TRUE(has(h, "$0  VXT_HTB05.PFM"));
  EXPECT_TRUE(run.written("05HAATSU.PZA"));

  // H.W.L. +1.200 with the R.W.L. at the same level: no residual water pressure.
  const auto z = run.lines("04ZANSUI.PDT");
  EXPECT_TRUE(has(z, "00    水位差 0.0 のため、残留水圧は作用しない。前面水位=+1.200m  "
                     "残留水位=+1.200m"));
}

TEST(ActionReportsSample, CaissonWaterAndOtherForces) {
  const SampleReports run("caisson");
  ASSERT_TRUE(run.ok());
  const auto z = run.lines("04ZANSUI.PDT");
  // L.W.L. 0.000, R.W.L. +0.670; the overturning factor 1.05 of the permanent state gives
  // 1.05 x 0.670 = 0.7035 -> +0.704 and pw = 10.1 x 0.704 = 7.110.
  EXPECT_TRUE(has(z, "$M2 残留水位(特性値)  +0.670m"));
  EXPECT_TRUE(has(z, "00   ※ 以下のケースでは各係数が1.0のため、残留水位の設計用値は特性値と同値"
                     "となる。"));
  EXPECT_TRUE(has(z, "$M2 転倒用(永続状態)残留水位  +0.704m"));
  EXPECT_TRUE(has(z, "01     残留水圧強度 pw = 0.704×10.100 = 7.110 (kN/m$U2$Z)"));
  EXPECT_EQ(std::count_if(z.begin(), z.end(),
                          [](const std::string& s) { return s.rfind("$M2 ", 0) == 0; }),
            2);

  const auto d = run.lines("10DOSUI.PDT");
  // Every factor 1.0: variant 0 only, then the note. pdw at the base, 11.5 below the water:
  // 7/8 x 0.15 x 10.1 x 11.5 = 15.245.
  // The resultant 7/12 x 0.15 x 10.1 x 11.5^2 = 116.876 acts 0.4 x 11.5 = 4.6 above a.
  EXPECT_EQ(after(d, "01   a点(-11.500m)", 6),
            (std::vector<std::string>{"04  116.876", "07   537.630", "$0  3行.PFM",
                                      "01   ※ 滑動、転倒、支持力照査時の設計震度に関する係数γ$Skh$Z"
                                      "は 1.0 のため設計用値として",
                                      "02      特性値を使用する。", "$0  1行.PFM"}));
  EXPECT_TRUE(has(d, "03   15.245"));

  const auto g = run.lines("12GAIRYOKU.PDT");
  // The bollard pull of 35 kN/m at +3.000, 14.5 above a: five horizontal tables for a, the mean
  // variant with three decimals of its ratio, no vertical table.
  EXPECT_EQ(std::count(g.begin(), g.end(), "02  船舶けん引力"), 2 * 5);
  EXPECT_TRUE(has(g, "05     507.500"));
  EXPECT_TRUE(has(g, "07    1.00"));
  EXPECT_TRUE(has(g, "07   1.000"));
  EXPECT_FALSE(has(g, "00   鉛直力[特性値]"));
}

TEST(ActionReportsSample, CoverageSurchargeOnTheWall) {
  const SampleReports run("coverage");
  ASSERT_TRUE(run.ok());
  const auto j = run.lines("11JSKAJYU.PDT");
  EXPECT_TRUE(has(j, "$M1  常 時"));
  EXPECT_TRUE(has(j, "$M1  地震時"));
  EXPECT_TRUE(has(j, "01  Sec.1(+0.000m)"));
  EXPECT_TRUE(has(j, "01  Sec.2(-6.000m)"));
  // The seismic surcharge 5 kN/m2 over 6 m of the crown at +2.000: 30 kN/m at 3 m; its inertia
  // 30 x 0.12 = 3.6 acts 8 m above Sec.2, 3.6 x 8 = 28.8.
  EXPECT_TRUE(has(j, "03     5.000 ×  6.000"));
  EXPECT_TRUE(has(j, "03    30.000 ×  0.120"));
  EXPECT_TRUE(has(j, "06     28.800"));
}

TEST(ActionReportsSample, BlockWallWritesNoSurchargeReportButTheDump) {
  const SampleReports run("block_wall");
  ASSERT_TRUE(run.ok());
  EXPECT_FALSE(run.written("11JSKAJYU.PDT"));
  EXPECT_TRUE(run.written("検討点毎の上載荷重.CSV"));
}

} // namespace
