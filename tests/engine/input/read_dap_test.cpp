// The reader of the given earth pressures VNQDAP.CAL.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/check_relations.h"
#include "engine/input/engine_reset.h"
#include "engine/input/read_dap.h"
#include "layouts/dap_layout.h"
#include "layouts/jkn_layout.h"
#include "tests/engine/input/reader_fixture.h"
#include "tests/engine/input/statement_rows.h"
#include "tests/engine/support/cal_fixtures.h"
#include "tests/support/program_folder.h"

namespace {

using eng::g;
using qlv_test::DapFixture;

// Tables 0 and 3: table 0 covers two study points with 2 and 1 intervals (or forces), table 3
// one point with 3 intervals.
DapFixture two_tables(int form) {
  // The four numbers after a point's intervals are its V, H, MV and MH. Every point carries both
  // intervals and forces, so one fixture serves both forms, and whichever half the chosen form
  // leaves out must not reach the engine.
  DapFixture f;
  f.doatsu_input = form;
  f.tables = {
      {0,
       {{{{5, 3, 1.5, 2.5}, {3, 1, 2.5, 4}}, 10, 20, 30, 40}, {{{2, -1, 7, 8}}, 11, 21, 31, 41}}},
      {3, {{{{9, 8, 1, 2}, {8, 7, 3, 4}, {7, 6, 5, 6}}, -1, -2, -3, -4}}},
  };
  return f;
}

// Adds only the suite name; dir, run, expect_fatal and seams come through ReaderTest.
class ReadDap : public qlv_test::ReaderTest {};

TEST_F(ReadDap, ForcesGoToTheResultantsInTheirOwnOrder) {
  DapFixture f = two_tables(2);
  // In the force form a point takes one line and has no interval count: table count, then for each
  // table its case number, its number of points and one V,H,MV,MH line per point.
  EXPECT_EQ(f.lines(), (qlv_test::CalText{"2", "0", "2", "10,20,30,40", "11,21,31,41", "3", "1",
                                          "-1,-2,-3,-4"}));
  f.write(dir.path());
  // The file does not say which form it has, so this switch must match the form the fixture wrote.
  g.doatsu_input = 2;
  g.dap_in_tbl[0][2].res[0] = 99; // a previous run's value is cleared
  ASSERT_TRUE(run(eng::read_dap));

  // The file's V, H, MV, MH become H, V, MH, MV.
  const eng::dap_in_rec& a = g.dap_in_tbl[0][0];
  EXPECT_EQ(a.res[0], 20);
  EXPECT_EQ(a.res[1], 10);
  EXPECT_EQ(a.res[2], 40);
  EXPECT_EQ(a.res[3], 30);
  EXPECT_EQ(g.dap_in_tbl[0][1].res[1], 11);
  EXPECT_EQ(g.dap_in_tbl[3][0].res[2], -4);
  // Table 0 has two points in the file, so this third one holds 0 only if the 99 set above was
  // cleared.
  EXPECT_EQ(g.dap_in_tbl[0][2].res[0], 0);
  EXPECT_EQ(g.dap_in_tbl[3][0].lv[0][0], 0); // the force form fills no interval
}

TEST_F(ReadDap, IntensitiesFillTheIntervalsLevelsFirst) {
  DapFixture f = two_tables(1);
  // 1 line for the table count, 7 for table 0 (case, points, then 1+2 and 1+1 lines for its two
  // points) and 6 for table 3 (case, points, 1+3).
  ASSERT_EQ(f.lines().size(), 14u);
  f.write(dir.path());
  g.doatsu_input = 1;
  ASSERT_TRUE(run(eng::read_dap));

  const eng::dap_in_rec& a = g.dap_in_tbl[0][0];
  // The line "5,3,1.5,2.5" splits into two pairs: upper and lower level go to lv[0], the strengths
  // at those levels to p[0].
  EXPECT_EQ(a.lv[0][0], 5);
  EXPECT_EQ(a.lv[0][1], 3);
  EXPECT_EQ(a.p[0][0], 1.5);
  EXPECT_EQ(a.p[0][1], 2.5);
  EXPECT_EQ(a.lv[1][1], 1);
  EXPECT_EQ(a.p[1][1], 4);
  // The point has two intervals, so the third keeps 0.
  EXPECT_EQ(a.lv[2][0], 0);
  EXPECT_EQ(g.dap_in_tbl[0][1].p[0][1], 8);
  EXPECT_EQ(g.dap_in_tbl[3][0].lv[2][1], 6);
  EXPECT_EQ(g.dap_in_tbl[3][0].p[2][0], 5);
  // The fixture gives this point an H of -2, but the intensity form does not write the forces and
  // the resultants stay 0.
  EXPECT_EQ(g.dap_in_tbl[3][0].res[0], 0);
}

TEST_F(ReadDap, APointWithoutIntervalsReadsNoIntervalLine) {
  DapFixture f;
  f.doatsu_input = 1;
  f.tables = {{8, {{}, {{{1, 0, 2, 3}}}}}};
  // The count line holds the intervals plus one: "1" means none, so the "2" after it is already
  // the next point's count, standing for the single interval "1,0,2,3". A reader taking the count
  // as it stands would use that "2" as an interval line and lose its place.
  EXPECT_EQ(f.lines(), (qlv_test::CalText{"1", "8", "2", "1", "2", "1,0,2,3"}));
  f.write(dir.path());
  g.doatsu_input = 1;
  ASSERT_TRUE(run(eng::read_dap));
  EXPECT_EQ(g.dap_in_tbl[8][0].lv[0][0], 0);
  EXPECT_EQ(g.dap_in_tbl[8][1].lv[0][0], 1);
  EXPECT_EQ(g.dap_in_tbl[8][1].p[0][1], 3);
}

TEST_F(ReadDap, CountsBeyondTheTablesEndTheRun) {
  struct Case {
    const char* name;
    int form;
    std::function<void(qlv_test::CalText&)> change;
    const char* what;
  };
  // Each change spoils one line of a good file; l[n] is line n+1 in the message. Load cases run
  // from 0 to 8, so 9 and -1 are both out. The limit of 17 on the interval count line stands for
  // 16 intervals, and a 0 there would mean -1 intervals.
  const Case cases[] = {
      {"tables", 2, [](qlv_test::CalText& l) { l[0] = "10"; }, "1 行目の土圧の表の数 10"},
      {"case number", 2, [](qlv_test::CalText& l) { l[5] = "9"; }, "6 行目のケース番号 9"},
      {"negative case", 1, [](qlv_test::CalText& l) { l[1] = "-1"; }, "2 行目のケース番号 -1"},
      {"study points", 2, [](qlv_test::CalText& l) { l[2] = "17"; }, "3 行目の検討点数 17"},
      {"intervals", 1, [](qlv_test::CalText& l) { l[3] = "18"; },
       "4 行目の土圧強度の区間数+1 18 が範囲 (1～17)"},
      {"count line 0", 1, [](qlv_test::CalText& l) { l[6] = "0"; },
       "7 行目の土圧強度の区間数+1 0 が範囲 (1～17)"},
  };
  for (const Case& c : cases) {
    // Each case starts from fresh engine data, so that nothing an earlier stopped read left behind
    // can affect the next one.
    eng::reset_engine_data();
    qlv_test::CalText lines = two_tables(c.form).lines();
    c.change(lines);
    qlv_test::write_cal(dir.path(), "VNQDAP.CAL", lines);
    g.doatsu_input = c.form;
    expect_fatal(eng::read_dap,
                 {"土圧強度ファイル (VNQDAP.CAL) の読み込みに失敗しました。\n", c.what}, c.name);
  }
}

// A pressure below 0 would pull the wall towards the backfill and raise its safety factors.
TEST_F(ReadDap, ANegativeGivenIntensityEndsTheRunNamingIt) {
  // Positions count from 1 within the line: 3 is the strength at the upper level, 4 the one at the
  // lower. Levels may be negative, as the -1 in the second point of two_tables shows, so only
  // these two are tried.
  for (int position : {3, 4}) {
    eng::reset_engine_data();
    qlv_test::CalText lines = two_tables(1).lines();
    // Makes sure that the line replaced below is the first interval line; if the fixture's layout
    // changed, the test would otherwise spoil some other line.
    ASSERT_EQ(lines[4], "5,3,1.5,2.5");
    lines[4] = position == 3 ? "5,3,-0.5,2.5" : "5,3,1.5,-0.5";
    qlv_test::write_cal(dir.path(), "VNQDAP.CAL", lines);
    g.doatsu_input = 1;
    const std::string what = "の 5 行目 " + std::to_string(position) + " 番目の土圧強度";
    expect_fatal(eng::read_dap, {"土圧強度ファイル (VNQDAP.CAL) " + what + "が負の値です。"}, what);
  }
}

TEST_F(ReadDap, SixteenPointsOfSixteenIntervalsFit) {
  DapFixture f;
  f.doatsu_input = 1;
  // Load case 8 is the last one accepted, so the file fills the far corner of the table: last
  // case, last point, last interval. Its count lines hold 17, the highest value allowed.
  f.tables = {{8, std::vector<qlv_test::DapPointFixture>(eng::kDapKntMax)}};
  for (auto& p : f.tables[0].points)
    p.intervals.assign(eng::kLayMax, {1, 2, 3, 4});
  f.write(dir.path());
  g.doatsu_input = 1;
  ASSERT_TRUE(run(eng::read_dap));
  // The last element of all, taken from the fourth value of the last line.
  EXPECT_EQ(g.dap_in_tbl[8][15].p[15][1], 4);
}

TEST_F(ReadDap, AFileThatEndsEarlyEndsTheRun) {
  for (int form : {1, 2}) {
    qlv_test::CalText full = two_tables(form).lines();
    // Keeps 0, 3, 6 and so on lines, always fewer than the whole file: 0, 3 and 6 of the 8 lines
    // of form 2, up to 12 of the 14 of form 1. The cuts fall on different kinds of line, and the
    // message must give the number of lines kept.
    for (std::size_t n = 0; n < full.size(); n += 3) {
      eng::reset_engine_data();
      qlv_test::write_cal(dir.path(), "VNQDAP.CAL",
                          qlv_test::CalText(full.begin(), full.begin() + n));
      g.doatsu_input = form;
      expect_fatal(eng::read_dap,
                   {"土圧強度ファイル (VNQDAP.CAL) の読み込みに失敗しました。\nファイルが " +
                    std::to_string(n) + " 行目で終わっています。"},
                   "form " + std::to_string(form) + ", lines kept: " + std::to_string(n));
    }
  }
}

TEST_F(ReadDap, OtherFormsReadNothing) {
  qlv_test::write_cal(dir.path(), "VNQDAP.CAL", {"0"});
  // Only forms 1 and 2 take tables from the file; with these the reader must return normally even
  // though a file is there.
  for (int form : {0, 3}) {
    g.doatsu_input = form;
    EXPECT_TRUE(run(eng::read_dap)) << form;
  }
}

// The earth-pressure file's fields by the statement (layouts/dap_layout.h): [case, point] and
// [case, point, interval].
using F = lay::DapField;
using lay::Ix;
using Row = qlv_test::FieldRow<F, lay::DapGroup>;

constexpr auto num = &qlv_test::number_row<lay::DapGroup, F>;

const std::vector<Row>& dap_rows() {
  // The rows are static and outlive this call, so their lambdas must capture rec by value; a
  // reference to this local would dangle.
  auto rec = [](const Ix& x) -> eng::dap_in_rec& { return g.dap_in_tbl[x[0]][x[1]]; };
  // The rows hold functions, not values, and look into g only when a check calls them, so one
  // table serves every run. The point and interval counts are not in dap_in_tbl and come from the
  // relations the engine notes while reading.
  static const std::vector<Row> rows = {
      num(F::points, {2, 1}, [](Ix x) { return eng::noted_relations().dap_points[x[0]]; }),
      // the file's V, H, MV, MH are the resultants H, V, MH, MV
      num(F::v, {10, 1}, [=](Ix x) { return rec(x).res[1]; }),
      num(F::h, {20, 1}, [=](Ix x) { return rec(x).res[0]; }),
      num(F::mv, {30, 1}, [=](Ix x) { return rec(x).res[3]; }),
      num(F::mh, {40, 1}, [=](Ix x) { return rec(x).res[2]; }),
      // the file holds the intervals plus one
      num(F::intervals, {3, 1},
          [](Ix x) { return eng::noted_relations().dap_intervals[x[0]][x[1]] + 1; }),
      num(F::lv_upper, {9, -0.5}, [=](Ix x) { return rec(x).lv[x[2]][0]; }),
      num(F::lv_lower, {8.75, -0.5}, [=](Ix x) { return rec(x).lv[x[2]][1]; }),
      num(F::pa_upper, {1.5, 0.25}, [=](Ix x) { return rec(x).p[x[2]][0]; }),
      num(F::pa_lower, {2.5, 0.25}, [=](Ix x) { return rec(x).p[x[2]][1]; }),
  };
  return rows;
}

// A RowValue is what the written file holds for a field that has no row, as start and step: {0, 3}
// gives the two tables load cases 0 and 3. The reader still needs these values to find its way
// through the file.
const qlv_test::NotKept<F> kDapNotKept[] = {
    {F::none, "without given tables the engine reads nothing of the file"},
    {F::tables, "the count the reader walks the tables by", qlv_test::RowValue{2}},
    {F::case_no, "the values of the table land in its load case's", qlv_test::RowValue{0, 3}},
    {F::keyword, "older files alone, which the engine never reads"},
    {F::old_case_no, "older files alone, which the engine never reads"},
};

// The file of a form written by walking the statement; tables of load cases 0 and 3.
qlv_test::RowFile<F, lay::DapGroup> dap_row_file(int form) {
  // The form is captured by value because the returned object calls the walk after this function
  // has ended.
  return {dap_rows(), kDapNotKept, qlv_test::form_by_kind<F>,
          [form](auto& v) { lay::walk_dap(v, form); }};
}

TEST(EarthPressureRows, EveryFieldHasItsRowOrIsNamedAsNotKept) {
  // Form 0 is included for F::none, the entry for a file without given tables.
  for (int form : {0, 1, 2}) {
    SCOPED_TRACE(form);
    qlv_test::expect_every_field_has_its_row(dap_row_file(form));
  }
}

TEST_F(ReadDap, EveryItemReachesItsField) {
  // The loop does not call reset_engine_data, so form 2 is read after form 1 has filled its
  // intervals.
  for (int form : {1, 2}) {
    SCOPED_TRACE(form);
    const qlv_test::RowFile<F, lay::DapGroup> file = dap_row_file(form);
    qlv_test::write_text(dir.path() / "VNQDAP.CAL", file.bytes());
    g.doatsu_input = form;
    ASSERT_TRUE(run(eng::read_dap));
    EXPECT_TRUE(seams.ui.messages.empty());
    qlv_test::expect_every_item_reaches_its_field(file);
  }
}

// The earth-pressure file this release saves (strengths entered) reaches the engine's fields
// where the statement puts each item.
TEST_F(ReadDap, TheSavedFileOfThisReleaseReachesEveryField) {
  // Must come before the read: it puts the saved file into the folder under the name the reader
  // looks for.
  const qlv_test::SavedFileOfThisRelease saved("P.TD2", dir.path(), "VNQDAP.CAL", lay::kJknVersion);
  g.doatsu_input = 1;
  ASSERT_TRUE(run(eng::read_dap));
  EXPECT_TRUE(seams.ui.messages.empty());
  // The walk's form must agree with doatsu_input above, since the two forms place different fields
  // on the lines.
  qlv_test::expect_saved_file_reaches_its_fields(dap_rows(), saved.lines(),
                                                 [](auto& v) { lay::walk_dap(v, 1); });
}

// Lines of the saved file written out here with the fields they reach: the upper and lower
// levels and strengths of the first two intervals of the first study point of the first table.
TEST_F(ReadDap, LiteralLinesOfTheSavedFileReachTheirFields) {
  const qlv_test::SavedFileOfThisRelease saved("P.TD2", dir.path(), "VNQDAP.CAL", lay::kJknVersion);
  g.doatsu_input = 1;
  ASSERT_TRUE(run(eng::read_dap));
  const eng::dap_in_rec& t = g.dap_in_tbl[0][0];
  qlv_test::expect_literal_lines(
      saved.lines(),
      {{5, "-1.5,3.001,0.666666667,1", {t.lv[0][0], t.lv[0][1], t.p[0][0], t.p[0][1]}},
       {6, "-7.5,7.001,2,2", {t.lv[1][0], t.lv[1][1], t.p[1][0], t.p[1][1]}}});
}

// No file is written first. The message is compared whole, because a missing file has its own
// text, different from that of a failed read.
TEST_F(ReadDap, AMissingFileEndsTheRun) {
  g.doatsu_input = 1;
  expect_fatal(eng::read_dap, {}, "missing");
  EXPECT_EQ(seams.ui.messages[0].text, "土圧強度ファイル (VNQDAP.CAL) が見つかりません。\n"
                                       "インストールが正常に行われていない可能性があります。");
}

} // namespace
