// The partial-factor check file "PSF.CSV".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/echo/write_psf_csv.h"
#include "tests/engine/echo/chklst_support.h"
#include "tests/support/program_folder.h"

namespace {

using eng::g;
using Lines = std::vector<std::string>;

// Checks the CSV file of partial factors by running the writer in a temporary working folder and
// comparing the lines read back from disk. Factors must be set in the global tables before
// written() is called, since that call produces the file. Expected values come from the same
// tables, while labels, blank lines and row order are spelled out. The last test blocks the file
// name and expects the run to stop.
class PsfCsv : public chk_test::TablesTest {
protected:
  Lines written() {
    eng::write_psf_csv();
    std::string bytes = qlv_test::read_text(dir.path() / "PSF.CSV");
    EXPECT_TRUE(qlv_test::all_lines_crlf(bytes));
    return qlv_test::utf8_lines(bytes);
  }

  // Must stay declared before cwd, which is built from its path and, as the later member, is
  // destroyed first.
  qlv_test::TempDir dir;
  qlv_test::ScopedCwd cwd{dir.path()};
};

// The items of a line between its commas.
Lines items(const std::string& line) {
  // Starting with one empty item makes n commas give n + 1 items: ",a,1.000" becomes "", "a" and
  // "1.000".
  Lines out(1);
  for (char c : line) {
    if (c == ',')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

std::string row_values(int row) {
  std::string s;
  for (int c = 0; c < eng::kPsfCaseMax; ++c)
    s += plat::fmt(",%1.3f", g.psf_tbl[row][c]);
  return s;
}

TEST_F(PsfCsv, ThirtyFourLinesInTheirOrder) {
  chk_test::fill_factor_tables();
  Lines l = written();
  ASSERT_EQ(l.size(), 34u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], ",,,常時,,,,地震時,,,,引波時");
  EXPECT_EQ(l[2], ",,特性値,滑  動,転  倒,平均値,支持力,滑  動,転  倒,平均値,支持力,滑  動,転  倒,"
                  "平均値,支持力");
  // The number is the psf_tbl row, which is not the print position: the line at index 18 (i = 15)
  // takes row 11.
  const std::pair<const char*, int> rows[] = {
      {",摩擦係数", 0},    {",水平土圧", 1},        {",鉛直土圧", 2},     {",潮位 L.W.L.", 3},
      {",潮位 H.W.L.", 4}, {",潮位 任意", 5},       {",潮位 予備", 6},    {",自重 鉄筋C", 7},
      {",自重 無筋C", 8},  {",自重 中詰砂", 9},     {",自重 その他", 10}, {",照査用震度", 12},
      {",動水圧", 13},     {",上載荷重慣性力", 14}, {",上載荷重", 15},    {",構造解析係数", 11},
      {",引き波波力", 16}, {",負の揚圧力", 17},
  };
  for (int i = 0; i < 18; ++i)
    EXPECT_EQ(l[3 + i], rows[i].first + row_values(rows[i].second)) << "line " << 4 + i;
  EXPECT_EQ(l[21], "");
  const char* mu[] = {",上載荷重 q,%1.3f,%1.3f,%1.3f",    ",水平土圧 Ph,%1.3f,%1.3f,%1.3f",
                      ",照査用震度 Kh,%1.3f,%1.3f,%1.3f", ",残留水位 RWL,%1.3f,%1.3f,%1.3f",
                      ",引き波波圧 pn,%1.3f,%1.3f,%1.3f", ",分割片重量w',%1.3f,%1.3f,%1.3f",
                      ",tanφ',%1.3f,%1.3f,%1.3f",         ",粘着力c',%1.3f,%1.3f,%1.3f",
                      ",構造解析係数γa,%1.3f,%1.3f,%1.3f"};
  // The first two rows are swapped against the table, so the line at index 22 shows row 1: 1.100,
  // 1.200, 1.300.
  const int mu_rows[] = {1, 0, 2, 3, 4, 5, 6, 7, 8};
  for (int i = 0; i < 9; ++i) {
    const double* v = g.psf_mu[mu_rows[i]];
    EXPECT_EQ(l[22 + i], chk_test::u(mu[i], v[0], v[1], v[2])) << "line " << 23 + i;
  }
  EXPECT_EQ(l[31], "");
  EXPECT_EQ(l[32], chk_test::u(",砂質土地盤のγR,%1.3f,%1.3f,%1.3f", 9.1, 9.2, 9.3));
  EXPECT_EQ(l[33], chk_test::u(",粘性土地盤のγR,%1.3f,%1.3f,%1.3f", 10.1, 10.2, 10.3));
}

TEST_F(PsfCsv, ValuesWithThreeDecimalsAndTheirSign) {
  g.psf_tbl[0][0] = 1;
  g.psf_tbl[0][1] = 0.95;
  g.psf_tbl[0][2] = -1.25;
  Lines l = written();
  Lines f = items(l.at(3));
  // The leading comma gives an empty item 0 and the label is item 1, so table column c is item c +
  // 2.
  ASSERT_EQ(f.size(), 15u);
  EXPECT_EQ(f[2], "1.000");
  EXPECT_EQ(f[3], "0.950");
  EXPECT_EQ(f[4], "-1.250");
}

TEST_F(PsfCsv, FileThatCannotBeWrittenStopsTheRun) {
  std::filesystem::create_directory(dir.path() / "psf.csv"); // in the way, in any case
  chk_test::expect_fatal_stop(
      dir.path(), eng::write_psf_csv,
      "部分係数CSV  psf.csv OPEN不可\n同じ名前のフォルダがあります。"); // the name on disk
}

} // namespace
