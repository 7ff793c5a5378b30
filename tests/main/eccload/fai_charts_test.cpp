// Reading N off the bearing-capacity charts, worked by hand from the distances of the point to
// the two curves the horizontal through it falls between.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "main/eccload/fai_charts.h"
#include "tests/main/eccload/chart_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using qlv_test::Chart;
using qlv_test::CurveSpec;
using qlv_test::VerticalCurves;

const qlv::RoundRule kRound{};

TEST(ReadChartN, BetweenBeforeAndBeyondTheCurves) {
  struct Case {
    std::vector<CurveSpec> curves;
    double eps, tan, n;
  };
  const std::vector<CurveSpec> slanted = {{10, {{0, 60}, {60, 0}}}, {5, {{40, 80}, {100, 0}}}};
  const Case cases[] = {
      // Vertical curves N 30, 20, 10 at x 20, 40, 60.
      {VerticalCurves(10), 0.3, 0.2, 25.0}, // halfway between 30 and 20
      {VerticalCurves(10), 0.1, 0.2, 35.0}, // 30 + 10·10/(30 − 10)
      {VerticalCurves(10), 0.7, 0.2, 5.0},  // 10 − 10·10/(30 − 10)
      {VerticalCurves(10), 0.2, 0.5, 30.0}, // on the first curve
      {VerticalCurves(10), 0.4, 0.1, 20.0}, // on the second curve
      // Distances 14.142 (|30 + 50 − 60|/√2) and 26.000 (|80·30 + 60·50 − 8000|/100):
      // 10 − 5·14.142/40.142 = 8.238 → 8.2.
      {slanted, 0.3, 0.5, 8.2},
      // The second curve's N below 1 rounds to 0.01: 1.5 − 0.7·6/20 = 1.29.
      {{{1.5, {{20, 80}, {20, 0}}}, {0.8, {{40, 80}, {40, 0}}}}, 0.26, 0.2, 1.29},
      // ... and above 1 to 0.1: 0.8 + 0.7·6/20 = 1.01 → 1.0.
      {{{0.8, {{20, 80}, {20, 0}}}, {1.5, {{40, 80}, {40, 0}}}}, 0.26, 0.2, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.eps << " " << c.tan);
    EXPECT_NEAR(qlv::ReadChartN(Chart(c.curves), c.eps, c.tan, kRound), c.n, 1e-9);
  }
}

// Equal distances leave no extrapolation: the N of the curve the point lies next to, never a
// division by zero.
TEST(ReadChartN, EqualDistancesWhenExtrapolatingGiveTheNearCurve) {
  // P (10, 50) left of the first curve (x 20): 10 from it, and 10 from the second curve's
  // upper end (10, 60).
  const std::vector<CurveSpec> curves = {{30, {{20, 80}, {20, 0}}},
                                         {20, {{10, 60}, {40, 60}, {40, 0}}}};
  const double n = qlv::ReadChartN(Chart(curves), 0.1, 0.5, kRound);
  EXPECT_TRUE(std::isfinite(n));
  EXPECT_EQ(n, 30.0);
}

TEST(CalcRowN, ChartChoiceLimitsAndTheStoredN) {
  qlv::HskCharts charts;
  for (int k = 0; k < 4; ++k)
    charts[k] = Chart(VerticalCurves(10.0 * (k + 1))); // at (0.3, 0.2): 25, 50, 75, 100
  struct Case {
    double phi, eps, tan, stored;
    bool first;
    int charts;
    double n;
  };
  const Case cases[] = {
      {30, 0.3, 0.2, 0, true, 1, 25},     {45, 0.3, 0.2, 0, true, 1, 100},
      {32.5, 0.3, 0.2, 0, true, 2, 37.5}, // mean of 25 and 50
      {47, 0.3, 0.2, 0, true, 2, 110},    // 75 + 1.4·(100 − 75)
      {25, 0.3, 0.2, 0, true, 2, 0},      // 25 − (50 − 25)
      {30, 0.3, 0.7, 0, true, 1, 0},      // beyond the 30° limit 0.6
      {30.1, 0.3, 0.2, 0, true, 2, 25.5}, // 25 + 0.02·25
      {30, 1.001, 0.2, 0, true, 1, 0},    // |ε| above 1
      {30, 0.3, -0.01, 0, true, 1, 0},    // H < 0
      {30, 0.3, 0.2, 5, true, 1, 5},      // a typed N stays at the opening
      {30, 0.3, 0.2, 5, false, 1, 25},    // and gives way after a change of φ
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phi " << c.phi << " eps " << c.eps << " tan " << c.tan);
    qlv::HskFpRec fp;
    fp.Phi = c.phi;
    fp.EpsAbs = c.eps;
    fp.TanTheta = c.tan;
    fp.N = c.stored;
    qlv::CalcRowN(fp, charts, c.first, kRound);
    EXPECT_EQ(fp.ChartCnt, c.charts);
    EXPECT_NEAR(fp.N, c.n, 1e-9);
  }
  // The stored N is kept, but the charts' values are read all the same.
  qlv::HskFpRec fp;
  fp.Phi = 32.5;
  fp.EpsAbs = 0.3;
  fp.TanTheta = 0.2;
  fp.N = 5;
  qlv::CalcRowN(fp, charts, true, kRound);
  EXPECT_EQ(fp.N, 5);
  EXPECT_EQ(fp.ChartN[0], 25);
  EXPECT_EQ(fp.ChartN[1], 50);
  EXPECT_EQ(fp.ChartNo[1], 1);
  EXPECT_EQ(fp.PhiLow, 30);
}

TEST(ParseFaiChart, RefusesWhatIsNotAChart) {
  qlv::HskChart chart;
  EXPECT_TRUE(qlv::ParseFaiChart("2\r\n5,2,1,1\r\n0,80\r\n0,0\r\n4,1,2,2\r\n9,9\r\n", chart));
  ASSERT_EQ(chart.size(), 2u);
  EXPECT_EQ(chart[1].PtCnt(), 1);
  // Items need not stand on their own lines.
  EXPECT_TRUE(qlv::ParseFaiChart("2,5,2,1,1,0,80,0,0,4,1,2,2,9,9", chart));
  for (const char* bad : {
           "",                                               // empty
           "1\r\n5,1,1,1\r\n0,0\r\n",                        // one curve
           "26\r\n",                                         // more curves than a chart holds
           "2\r\n5,126,1,1\r\n",                             // more points than a curve holds
           "2\r\n5,0,1,1\r\n4,1,2,2\r\n9,9\r\n",             // a curve without points
           "2\r\n5,2,1,1\r\n0,80\r\n0,0\r\n4,1,2,2\r\n",     // cut short
           "2\r\n5,1,1,1\r\n0,x\r\n4,1,2,2\r\n9,9\r\n",      // not a number
           "2\r\n5,1,1,1\r\n0,0\r\n4,1,2,2\r\n9,9\r\n7\r\n", // items over
       }) {
    SCOPED_TRACE(bad);
    qlv::HskChart keep = chart;
    EXPECT_FALSE(qlv::ParseFaiChart(bad, chart));
    EXPECT_EQ(chart.size(), keep.size());
  }
}

TEST(ReadFaiCharts, AMissingOrDamagedFileStopsTheReadingUntilItIsThere) {
  unsetenv("QLV_CHARTS_DIR");
  qlv_test::TempDir dir;
  qlv_test::WriteCharts(dir.path());
  std::filesystem::remove(dir.path() / "FAI35.CSV");
  qlv::EccLoadState st;
  qlv::MessageRecorder msg;
  EXPECT_FALSE(qlv::ReadFaiCharts(dir.path(), st, msg));
  EXPECT_FALSE(st.HskChartsRead);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "--- ERROR ---\n\nデータファイルFAI35.CSVが開けません!\n");
  EXPECT_EQ(msg.entries[0].caption, "Harvolt2007");
  EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Error);

  plat::write_file_bytes(dir.path() / "fai35.csv", "2\r\n");
  EXPECT_FALSE(qlv::ReadFaiCharts(dir.path(), st, msg));
  EXPECT_EQ(msg.entries.back().text,
            "--- ERROR ---\n\nデータファイルFAI35.CSVの内容が正しくありません!\n");

  plat::write_file_bytes(dir.path() / "fai35.csv", qlv_test::ChartText(VerticalCurves(20)));
  EXPECT_TRUE(qlv::ReadFaiCharts(dir.path(), st, msg));
  EXPECT_TRUE(st.HskChartsRead);
  EXPECT_EQ(st.HskCurves[3][0].N, 120);
}

// Started by the start script, the program knows where the user keeps the charts, and the
// message of a missing chart says to put them there; a damaged chart is there already.
TEST(ReadFaiCharts, AMissingChartNamesTheUsersChartsFolder) {
  qlv_test::TempDir dir;
  qlv_test::WriteCharts(dir.path());
  std::filesystem::remove(dir.path() / "FAI40.CSV");
  setenv("QLV_CHARTS_DIR", "/home/u/.local/share/qlv/projects/charts", 1);
  qlv::EccLoadState st;
  qlv::MessageRecorder msg;
  EXPECT_FALSE(qlv::ReadFaiCharts(dir.path(), st, msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "--- ERROR ---\n\nデータファイルFAI40.CSVが開けません!\n\n"
            "図表ファイル (FAI30.CSV ～ FAI45.CSV) は /home/u/.local/share/qlv/projects/charts "
            "に置いて下さい。起動のたびにプログラムフォルダへコピーされます。\n");

  plat::write_file_bytes(dir.path() / "FAI40.CSV", "2\r\n");
  EXPECT_FALSE(qlv::ReadFaiCharts(dir.path(), st, msg));
  EXPECT_EQ(msg.entries.back().text,
            "--- ERROR ---\n\nデータファイルFAI40.CSVの内容が正しくありません!\n");
  unsetenv("QLV_CHARTS_DIR");
}

} // namespace
