// The tide-level trial table: reading it, damaged tables, and the grid with its red minima.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main/results/tr_res.h"
#include "platform/numtext.h"

namespace {

using qlv::ExchangeStatus;

// A table of n steps and m points with the switches; factor(s, i, k, v, check) gives Fs / Fo.
std::string Table(int n, int m, int bearing, int stab,
                  const std::function<double(int, int, int, int, int)>& factor) {
  std::string t = plat::fmt("%d\r\n%d\r\n%d,%d\r\n", n, m, bearing, stab);
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < n; ++i) {
      t += plat::fmt("%1.3f,%1.3f", 0.1 * i, 0.5);
      auto factors = [&](int v) {
        for (int k = 0; k < m; ++k)
          t += plat::fmt(",%1.3f,%1.3f", factor(s, i, k, v, 0), factor(s, i, k, v, 1));
      };
      auto reaction = [&](int v) { t += plat::fmt(",%1.3f,%1.3f,%1.3f", -12.345 + v, 50.0, 3.0); };
      factors(0);
      reaction(0);
      if (stab)
        factors(1);
      if (bearing)
        reaction(1);
      t += "\r\n";
    }
  return t;
}

double Ones(int, int, int, int, int) {
  return 1.5;
}

qlv::TrialTable Parse(const std::string& text) {
  auto r = qlv::ParseTrialTable(text);
  EXPECT_TRUE(r.Ok()) << r.Problem;
  return r.Data;
}

TEST(TrialTable, ReadsEveryNumberInItsPlace) {
  const qlv::TrialTable t = Parse(Table(3, 2, 1, 1, [](int s, int i, int k, int v, int c) {
    return 1 + s + 0.1 * i + 0.01 * k + 0.001 * (4 * v + c);
  }));
  ASSERT_EQ(t.TrialRes.size(), 3u);
  EXPECT_DOUBLE_EQ(t.TrialRes[2].Tide[1], 0.2);
  EXPECT_DOUBLE_EQ(t.TrialRes[2].Fs[1][1][1], 2.214);
  EXPECT_DOUBLE_EQ(t.TrialRes[1].Fo[0][0][0], 1.101);
  EXPECT_DOUBLE_EQ(t.TrialRes[0].P1[0][1], -11.345);
}

TEST(TrialTable, DamagedTablesAreRefused) {
  const std::string good = Table(2, 1, 0, 0, Ones);
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"ends early", good.substr(0, good.size() - 8) + "\r\n"},
      {"a word for a number", "2\r\n1\r\n0,0\r\n0.000,abc\r\n"},
      {"16 study points", Table(1, 16, 0, 0, Ones)},
      {"negative step count", "-1\r\n1\r\n0,0\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qlv::ParseTrialTable(c.text).Status, ExchangeStatus::Damaged) << c.name;
}

TEST(TrialGrid, SizeAndHeadingsBySwitches) {
  struct Case {
    int bearing, stab, rows, cols, fixed_rows;
    std::vector<std::pair<int, std::string>> heads; // name-row or caption-row cells
  } cases[] = {
      {0, 0, 8, 10, 2, {{3, "検討点a"}, {5, "検討点b"}, {7, "壁体底面反力"}}},
      {1, 1, 9, 17, 3, {{10, "検討点a"}, {14, "壁体底面反力"}}},
      {1, 0, 9, 13, 3, {{10, "壁体底面反力"}}},
      {0, 1, 9, 14, 3, {{10, "検討点a"}, {12, "検討点b"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bearing << c.stab);
    const plat::DisplayCells g =
        qlv::BuildTrialGrid(Parse(Table(3, 2, c.bearing, c.stab, Ones)), 0);
    EXPECT_EQ(g.Rows(), c.rows);
    EXPECT_EQ(g.Cols(), c.cols);
    EXPECT_EQ(g.FixedRows(), c.fixed_rows);
    EXPECT_EQ(g.FixedCols(), 3);
    const int h = c.fixed_rows - 2;
    for (const auto& [col, text] : c.heads)
      EXPECT_EQ(g.Text(h, col), text) << col;
    if (h) {
      EXPECT_EQ(g.Text(0, 3), "壁体上の上載荷重を考慮しない");
      EXPECT_EQ(g.Text(0, 10), "壁体上の上載荷重を考慮する");
    }
  }
  const plat::DisplayCells g = qlv::BuildTrialGrid(Parse(Table(3, 2, 1, 0, Ones)), 1);
  EXPECT_EQ(g.Text(1, 3), "Sec.1");
  EXPECT_EQ(g.Text(1, 5), "Sec.2");
  EXPECT_EQ(g.Text(2, 10), "P1");
  EXPECT_EQ(g.Text(2, 12), "b");
  EXPECT_EQ(g.ColWidth(0), 650);
  EXPECT_EQ(g.ColWidth(3), 700);
  EXPECT_EQ(g.ColWidth(6), 700);
  EXPECT_EQ(g.ColWidth(7), -1);
}

TEST(TrialGrid, MinimaInRedPerStatePointCheckAndVariant) {
  // Normal state Fs of point a: 1.2, 1.2, 1.5 (two minima); seismic: 1.3, 1.1, 1.101.
  // Fo of point a: all above 999; Fs of point b in block B: exactly 999 once.
  auto f = [](int s, int i, int k, int v, int c) {
    if (k == 0 && c == 0 && v == 0)
      return s == 0 ? (i < 2 ? 1.2 : 1.5) : (i == 0 ? 1.3 : i == 1 ? 1.1 : 1.101);
    if (k == 0 && c == 1)
      return 1000.0 + i;
    if (k == 1 && c == 0 && v == 1)
      return i == 2 ? 999.0 : 1000.0;
    return 2.0 + i;
  };
  const plat::DisplayCells g = qlv::BuildTrialGrid(Parse(Table(3, 2, 0, 1, f)), 0);
  const int fr = g.FixedRows();
  auto red = [&](int r, int c) { return g.ForeColor(r, c) == qlv::kTrialMinRed; };
  EXPECT_EQ(g.Text(fr, 3), "1.200");
  EXPECT_TRUE(red(fr, 3));
  EXPECT_TRUE(red(fr + 1, 3));
  EXPECT_FALSE(red(fr + 2, 3));
  EXPECT_FALSE(red(fr + 3, 3));
  EXPECT_TRUE(red(fr + 4, 3));
  EXPECT_FALSE(red(fr + 5, 3)); // 1.101: above the minimum
  for (int r = fr; r < fr + 6; ++r)
    EXPECT_FALSE(red(r, 4)) << r;
  // Block B starts at 2m + 3 = 7 beyond block A's first column: point b's Fs in column 12.
  EXPECT_EQ(g.Text(fr + 2, 12), "999.000");
  EXPECT_TRUE(red(fr + 2, 12));
  EXPECT_FALSE(red(fr, 12));
  // Base reactions are never marked, negative ones keep their sign.
  EXPECT_EQ(g.Text(fr, 7), "-12.345");
  EXPECT_FALSE(g.ForeColor(fr, 7).has_value());
  EXPECT_EQ(g.Text(fr + 3, 0), "地震時");
  EXPECT_EQ(g.BackColor(fr + 3, 3), qlv::kTrialSeismicBack);
  EXPECT_FALSE(g.BackColor(fr + 3, 2).has_value());
  EXPECT_FALSE(g.BackColor(fr + 2, 3).has_value());
}

// A check the engine did not make holds 0.000 in the table: the grid shows 省略 in its place and
// leaves it out of the minima, which the smallest check made takes. Normal Fs of point a: 0.000
// (not made), 1.3, 1.2; the same 0.000 at step 1 of the seismic state stays a check made.
TEST(TrialGrid, ACheckNotMadeShowsAsSuchAndIsNoMinimum) {
  auto f = [](int s, int i, int k, int v, int c) {
    if (k == 0 && c == 0 && v == 0 && s == 0)
      return i == 0 ? 0.0 : i == 1 ? 1.3 : 1.2;
    if (k == 0 && c == 0 && v == 0 && s == 1 && i == 1)
      return 0.0;
    return 2.0 + i;
  };
  qlv::SkipDat skip;
  skip.Recs.push_back({{qlv::kSkipTableTrial, 0, 0, 0, 0, qlv::kSkipSafety, qlv::kSkipSlide},
                       "水平力が作用しないので検討を省略する"});
  // The same check of the result file is another table's.
  skip.Recs.push_back({{qlv::kSkipTableRes, 0, 1, 0, 0, qlv::kSkipSafety, qlv::kSkipSlide}, "x"});
  const plat::DisplayCells g = qlv::BuildTrialGrid(Parse(Table(3, 2, 0, 0, f)), 0, &skip);
  const int fr = g.FixedRows();
  auto red = [&](int r, int c) { return g.ForeColor(r, c) == qlv::kTrialMinRed; };
  EXPECT_EQ(g.Text(fr, 3), "省略");
  EXPECT_FALSE(red(fr, 3));
  EXPECT_EQ(g.Text(fr + 2, 3), "1.200");
  EXPECT_TRUE(red(fr + 2, 3));
  EXPECT_EQ(g.Text(fr + 4, 3), "0.000"); // seismic, step 1: made, and the least
  EXPECT_TRUE(red(fr + 4, 3));
  EXPECT_EQ(qlv::TrialSkipNote(skip), "※ 省略：水平力が作用しないので検討を省略する");
}

} // namespace
