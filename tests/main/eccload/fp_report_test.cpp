// The fishing-port report and its chart figures: lines and figure coordinates worked from the
// figure's scale (18.91 or 11.82 units a chart per cent) and origin.
#include <gtest/gtest.h>

#include "main/eccload/fp_report.h"
#include "platform/cp932.h"
#include "tests/main/eccload/chart_fixture.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// The files are written in CP932; converting them lets the tests compare with plain UTF-8
// literals.
std::vector<std::string> Lines(const fs::path& p) {
  return plat::split_lines(plat::sj_to_utf8_lossy(qlv_test::read_text(p)));
}

class FpReport : public ::testing::Test {
protected:
  FpReport() {
    dat.RunDate = {26, 12, 13};
    dat.RunTime = {17, 5, 9};
    dat.Line2 = "0,0,26,12,13,17,5,9,\"" + plat::sj("岸壁-1") + "\"";
    for (int k = 0; k < 4; ++k)
      charts[k] = qlv_test::Chart(qlv_test::VerticalCurves(10.0 * (k + 1)));
  }
  // Called at the moment of writing, after a test has filled the rows and results. The three
  // levels belong to L.W.L., H.W.L. and the arbitrary tide, in that order.
  qlv::FpReportInput Input() { return {dat, fp, charts, names, {0, 1.5, -1.2}, 10, 20}; }
  qlv::HskDat dat;
  std::array<qlv::HskFpRec, qlv::kHskFpMax> fp{};
  qlv::HskCharts charts;
  qlv::CaseNames names = qlv::BuildCaseNames(false, "");
  qlv_test::TempDir dir;
};

// Without rows the report is still a complete file of four head lines and the end mark, and the
// figure file holds the end mark alone.
TEST_F(FpReport, NoRows) {
  ASSERT_TRUE(qlv::WriteFpReport(dir.path(), Input()));
  EXPECT_EQ(Lines(dir.path() / "20HSKKJ.PDT"),
            (std::vector<std::string>{"偏心荷重荷重の検討(漁港旧基準)",
                                      "  26  12  13  17   5   9        岸壁-1",
                                      "$M0 偏心傾斜荷重の検討", "$0  1行.PFM", "$E"}));
  EXPECT_EQ(Lines(dir.path() / "20HSKKJ.PZA"), (std::vector<std::string>{"$E"}));
}

TEST_F(FpReport, RowsOfOneTwoAndNoChart) {
  qlv::HskDatRow r;
  // The case number picks both name and tide level, three cases to a tide: 3 is H.W.L. at 1.5, 7
  // the arbitrary tide at -1.2, 2 is L.W.L. at 0.
  r.PtNo = 3;
  r.V = 523.4;
  r.H = 157.02;
  r.B = 12.5;
  r.E = 0.87;
  r.FAllow = 2.5;
  r.P1 = 100;
  r.P2 = 50;
  r.BDash = 12.5;
  dat.Rows = {r, r, r};
  dat.Rows[1].PtNo = 7;
  dat.Rows[1].TpJ = 1;
  dat.Rows[2].PtNo = 2;
  // The three results cover one chart, two charts and φ 0. Their F values lie well above, exactly
  // on and just below the allowable 2.5, so both verdicts and the boundary are tested.
  fp[0] = {0.3, 0.139, 30, 1, {0, 0}, 0, 0, {25, 0}, 25, 1562.5, 37.316};
  fp[1] = {0.3, 0.139, 32.5, 2, {0, 1}, 30, 35, {25, 50}, 37.5, 1562.5, 2.5};
  fp[2] = {0.3, 0.139, 0, 1, {0, 0}, 0, 0, {0, 0}, 1, 1, 2.499};
  ASSERT_TRUE(qlv::WriteFpReport(dir.path(), Input()));
  const auto l = Lines(dir.path() / "20HSKKJ.PDT");
  const std::vector<std::string> first = {
      "$M1 H.W.L. 常  時 +1.500m  壁体上の上載荷重を考慮しない場合",
      "$0  1行.PFM",
      "$0  VNQ_HKG1.PFM    M_HSK30.PZK",
      "00   157.020",
      "01   523.400",
      "02   0.300",
      "03   0.870",
      "04  12.500",
      "05   0.139",
      "06   25.00",
      "07  2.500",
      "08  1562.500",
      "09  37.316",
      "13  10.000",
      "10  ≧",
      "11  OK"};
  // Checked first because the range built next would otherwise run past the end of the lines. The
  // 4 skips the head lines.
  ASSERT_GE(l.size(), 4 + first.size());
  EXPECT_EQ(std::vector<std::string>(l.begin() + 4, l.begin() + 4 + first.size()), first);
  // Counts from the end of the first row's block; a report that is too short throws here instead
  // of reading beyond the vector.
  auto at = [&](size_t i) { return l.at(4 + first.size() + i); };
  EXPECT_EQ(at(0), "$M1 任意潮位 地震時 -1.200m  壁体上の上載荷重を考慮した場合");
  EXPECT_EQ(at(1), "$1  1行.PFM");
  EXPECT_EQ(at(2), "$0  VNQ_HKG2.PFM");
  EXPECT_EQ(at(14), "10  ≧"); // F equal to the allowable one
  EXPECT_EQ(at(15), "11  OK");
  // With two charts the figure gets a line of its own, followed by a further form with the N read
  // from each chart. The digits in the figure name are the case number and the surcharge switch: 7
  // and 1.
  EXPECT_EQ(at(16), "$0                  M_HSK71.PZK");
  EXPECT_EQ(at(17), "$0  VNQ_HKG3.PFM");
  EXPECT_EQ(at(18), "00   25.00");
  EXPECT_EQ(at(19), "01   50.00");
  EXPECT_EQ(at(20), "$M1 L.W.L. 引波時  0.000m  壁体上の上載荷重を考慮しない場合");
  EXPECT_EQ(at(21), "$1  1行.PFM");
  EXPECT_EQ(at(22), "$0  VNQ_HKG0.PFM");
  EXPECT_EQ(at(34), "10  ＜");
  EXPECT_EQ(at(35), "11  OUT");
  EXPECT_EQ(at(36), "$E");
  EXPECT_EQ(l.size(), 4 + first.size() + 37);

  // Two figures, none for the φ 0 row.
  const auto z = Lines(dir.path() / "20HSKKJ.PZA");
  // Hides the fixture's case names from here on, which is harmless only because the report is
  // already written. Each entry joins a figure's name with the size line after it.
  std::vector<std::string> names;
  for (size_t i = 0; i < z.size(); ++i)
    if (z[i].find(".PZK") != std::string::npos)
      names.push_back(z[i] + " " + z[i + 1]);
  EXPECT_EQ(names, (std::vector<std::string>{"M_HSK30.PZK 46  35", "M_HSK71.PZK 46  16"}));
  EXPECT_EQ(z.back(), "$E");
}

std::vector<std::string> Figure(const qlv::HskFpRec& fp, const qlv::HskCharts& charts) {
  plat::LineWriter w;
  qlv::WriteFpChartFigure(w, "M_HSK00.PZK", fp, charts);
  return plat::split_lines(plat::sj_to_utf8_lossy(w.bytes()));
}

// Compares whole lines, so the padding of the number columns counts as well as the values.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(FpReport, ChartFigureCoordinates) {
  // tanθ comes first in the record but is drawn upwards; |ε|, the second value, runs to the right.
  qlv::HskFpRec one{0.3, 0.2, 30, 1, {0, 0}, 0, 0, {0, 0}, 0, 0, 0};
  const auto f = Figure(one, charts);
  EXPECT_EQ(f[1], "46  35");
  // |ε| grid: x = trunc(18.91·10k) + 1800 → 1800, 1989, ... 3501, 3691; up to ytop
  // 2700 − trunc(60·18.91) = 1566 on the 30° chart.
  EXPECT_TRUE(Has(f, "L 1800 2700 1800 1566 0 2"));
  EXPECT_TRUE(Has(f, "L 1989 2700 1989 1566 0 2"));
  EXPECT_TRUE(Has(f, "L 3501 2700 3501 1566 0 2"));
  EXPECT_TRUE(Has(f, "L 3691 2700 3691 1566 0 2"));
  // Scale "0.2" at 2178 − 37.5 = 2140.5 → 2140 and "1.0" at 3653.5 → 3654 (halves to even).
  EXPECT_TRUE(Has(f, "K 2140 2775   50   50    0 2"));
  EXPECT_TRUE(Has(f, "K 3654 2775   50   50    0 2"));
  // The point (|ε| 0.2, tanθ 0.3): x 1800 + trunc(378.2) = 2178, y 2700 − trunc(567.3) = 2133.
  EXPECT_TRUE(Has(f, "L 2178 2133 1800 2133 0 2"));
  EXPECT_TRUE(Has(f, "L 2178 2133 2178 2700 0 2"));
  // Curves: (20, 80)-(20, 0) → x 1800 + 378 = 2178, y 2700 − 1512 = 1188.
  EXPECT_TRUE(Has(f, "L 2178 1188 2178 2700 0 3"));
  EXPECT_EQ(f.back(), "$E");

  // Chart tops of 35° and 45° charts: 2700 − trunc(70·18.91) = 1377, − trunc(80·18.91) = 1188.
  one.ChartNo[0] = 1;
  // Only the chart number changes; φ stays 30, so the height of the grid must follow the chart and
  // not the angle.
  EXPECT_TRUE(Has(Figure(one, charts), "L 1800 2700 1800 1377 0 2"));
  one.ChartNo[0] = 3;
  EXPECT_TRUE(Has(Figure(one, charts), "L 1800 2700 1800 1188 0 2"));

  // Two charts: scale 11.82 from 500, the second 2000 further right.
  qlv::HskFpRec two{0.3, 0.2, 32.5, 2, {0, 1}, 30, 35, {25, 50}, 37.5, 0, 0};
  // The size line differs from the single chart's 35. The grid of the first chart ends at 500 +
  // trunc(100·11.82) = 1682, well before the second one starts at 2500.
  const auto g = Figure(two, charts);
  EXPECT_EQ(g[1], "46  16");
  EXPECT_TRUE(Has(g, "L  500 1300  500  591 0 2")); // 1300 − trunc(60·11.82)
  EXPECT_TRUE(Has(g, "L  618 1300  618  591 0 2"));
  EXPECT_TRUE(Has(g, "L 1682 1300 1682  591 0 2"));
  EXPECT_TRUE(Has(g, "L 2500 1300 2500  473 0 2")); // 35° chart: 1300 − trunc(70·11.82)
}

TEST_F(FpReport, CurvesThinnedAndLabelsSkipped) {
  std::vector<qlv_test::CurveSpec> curves;
  for (int i = 0; i < 9; ++i) {
    std::vector<std::pair<double, double>> pts;
    // Only the first curve has enough points to show the thinning; the others have just their two
    // ends.
    const int n = i == 0 ? 13 : 2;
    for (int k = 0; k < n; ++k)
      pts.push_back({10.0 + i, 80.0 - 80.0 * k / (n - 1)});
    // N falls from 9 to 1, so each label's text tells which curve it belongs to.
    curves.push_back({9.0 - i, pts, 10.0 + i, 40});
  }
  charts[3] = qlv_test::Chart(curves);
  qlv::HskFpRec one{0.3, 0.2, 45, 1, {3, 0}, 0, 0, {0, 0}, 0, 0, 0};
  const auto f = Figure(one, charts);
  // The 13-point curve through points 0, 1, 6 and 12: three records.
  int curve0 = 0;
  // The first curve stands at x 10, drawn at 1800 + trunc(189.1) = 1989, where a grid line stands
  // too. The ending " 0 3" picks the curve's records, since grid lines end in " 0 2". The length
  // test keeps the subtraction from wrapping round on short lines.
  for (const auto& l : f)
    if (l.rfind("L 1989", 0) == 0 && l.size() > 4 && l.substr(l.size() - 4) == " 0 3")
      ++curve0;
  EXPECT_EQ(curve0, 3);
  // Labels of curves 2, 4, 6, 8 are left out on the 45° chart: N 7, 5, 3, 1.
  std::vector<std::string> labels;
  // Columns 11 to 20 of a text record hold its character size. Curve labels use 55 and the scale
  // 50, and the text itself is on the following line. The "N=" caption shares the label size, so
  // it turns up at the end of the list.
  for (size_t i = 0; i + 1 < f.size(); ++i)
    if (f[i].rfind("K", 0) == 0 && f[i].substr(11, 10) == "   55   55")
      labels.push_back(f[i + 1]);
  EXPECT_EQ(labels, (std::vector<std::string>{"9", "8", "6", "4", "2", "N="}));
}

// Figure records rely on fixed columns, so a value too wide is cut to 9999 or -9999 and never
// pushes the following fields along.
TEST(FigInt5, FiveColumnsClamped) {
  EXPECT_EQ(qlv::FigInt5(7), "    7");
  EXPECT_EQ(qlv::FigInt5(-12), "  -12");
  EXPECT_EQ(qlv::FigInt5(1800), " 1800");
  EXPECT_EQ(qlv::FigInt5(123456), " 9999");
  EXPECT_EQ(qlv::FigInt5(-123456), "-9999");
}

} // namespace
