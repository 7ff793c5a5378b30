/*
 * Tests the reader and writer of the earth pressure file against literal lines. The file itself
 * doesn't say in the current layout whether its rows are strengths or forces: DoatsuInput does, 1
 * for strengths and 2 for forces, so it must be set on the reading project before ReadDapFile. The
 * reader then fills DapDat, marks each table it took by setting Case to the table's own index, and
 * records the form in DapForm. Older files start with a keyword instead, which picks the form.
 * Several tests spoil the target project first, so that values left from before the read would
 * show.
 */
#include "main/project/earth_pressure_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/project/record_io.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/support/saved_versions.h"

namespace {

using qlv::MessageRecorder;
using qlv::Project;
using qlv_test::NewProject;

std::vector<std::string> Write(Project& p) {
  return qlv_test::WriteLines(qlv::WriteDapFile, p);
}

// The file name given here comes back in the error messages, where the refusal tests look for it.
bool Read(Project& p, const std::vector<std::string>& lines, int version, MessageRecorder& msg) {
  return qlv::ReadDapFile(p, lines, version, "TEST.TD2", msg);
}

// Expected rows take their number text from NumberText, so the tests pin the order and count of
// the values rather than the formatting. The separator depends on `s` being empty, which holds
// only before the first value.
std::string Row(std::initializer_list<double> v) {
  std::string s;
  for (double x : v)
    s += (s.empty() ? "" : ",") + qlv::NumberText(x);
  return s;
}

TEST(EarthPressureFile, ComputedEarthPressureWritesTheSingleLineZero) {
  auto p = NewProject();
  qlv_test::FillEarthPressure(*p);
  p->DoatsuInput = 0;
  EXPECT_EQ(Write(*p), std::vector<std::string>{"0"});

  // Strengths are chosen here but no table is in use (Case -1 throughout), which gives the same
  // single line as no input at all.
  p->DoatsuInput = 1;
  for (auto& d : p->DapDat)
    d.Case = -1;
  auto lines = Write(*p);
  EXPECT_EQ(lines, std::vector<std::string>{"0"});
  // Reading that line has to clear as well: the case set in table 5 and the force form must both
  // be gone afterwards.
  auto q = NewProject();
  q->DoatsuInput = 1;
  q->DapForm = 1;
  q->DapDat[5].Case = 5;
  MessageRecorder msg;
  ASSERT_TRUE(Read(*q, lines, 3044, msg));
  for (int t = 0; t < 9; ++t)
    EXPECT_EQ(q->DapDat[t].Case, -1);
  EXPECT_EQ(q->DapForm, 0);
}

// Each table gives its case, its number of study points, then per study point a count line and the
// interval rows. The count line is the number of intervals plus one: "3" precedes two rows and "2"
// one row. That makes 1 + 7 + 6 = 14 lines for tables 0 and 3.
TEST(EarthPressureFile, StrengthFormOfTwoTablesWritesFourteenLines) {
  auto p = NewProject();
  qlv_test::FillEarthPressure(*p);
  p->DoatsuInput = 1;
  auto lines = Write(*p);
  const qlv::DapRec& a = p->DapDat[0];
  const qlv::DapRec& b = p->DapDat[3];
  // Study point `i`, interval `j`: both levels come first, then both strengths.
  auto interval = [](const qlv::DapRec& d, int i, int j) {
    return Row({d.Lv[i][j][0], d.Lv[i][j][1], d.Pa[i][j][0], d.Pa[i][j][1]});
  };
  const std::vector<std::string> expect = {"2",
                                           "0",
                                           "2",
                                           "3",
                                           interval(a, 0, 0),
                                           interval(a, 0, 1),
                                           "2",
                                           interval(a, 1, 0),
                                           "3",
                                           "1",
                                           "4",
                                           interval(b, 0, 0),
                                           interval(b, 0, 1),
                                           interval(b, 0, 2)};
  EXPECT_EQ(lines, expect);

  auto q = NewProject();
  q->DoatsuInput = 1;
  // Starts at the other form, so the 0 expected below can only come from the reader.
  q->DapForm = 1;
  MessageRecorder msg;
  ASSERT_TRUE(Read(*q, lines, 3044, msg));
  EXPECT_EQ(Write(*q), lines);
  EXPECT_EQ(q->DapDat[3].Case, 3);
  EXPECT_EQ(q->DapDat[3].LevelCnt[0], 3);
  EXPECT_EQ(q->DapDat[0].Pa, a.Pa);
  EXPECT_EQ(q->DapDat[1].Case, -1);
  EXPECT_EQ(q->DapForm, 0);
}

// Forces have no intervals, hence no count line: one row V, H, MV, MH per study point. Table 0
// with two points and table 3 with one give 1 + 4 + 3 = 8 lines.
TEST(EarthPressureFile, ForceFormOfTwoTablesWritesEightLines) {
  auto p = NewProject();
  qlv_test::FillEarthPressure(*p);
  p->DoatsuInput = 2;
  auto lines = Write(*p);
  const qlv::DapRec& a = p->DapDat[0];
  const qlv::DapRec& b = p->DapDat[3];
  const std::vector<std::string> expect = {"2",
                                           "0",
                                           "2",
                                           Row({a.V[0], a.H[0], a.MV[0], a.MH[0]}),
                                           Row({a.V[1], a.H[1], a.MV[1], a.MH[1]}),
                                           "3",
                                           "1",
                                           Row({b.V[0], b.H[0], b.MV[0], b.MH[0]})};
  EXPECT_EQ(lines, expect);

  auto q = NewProject();
  q->DoatsuInput = 2;
  MessageRecorder msg;
  ASSERT_TRUE(Read(*q, lines, 3044, msg));
  EXPECT_EQ(Write(*q), lines);
  EXPECT_EQ(q->DapDat[0].MH, a.MH);
  EXPECT_EQ(q->DapForm, 1);
}

// The layout is keyword, table number, study points, then rows as in the current form. Below 3005
// the number is translated: 2 becomes table 3 and 4 becomes table 2, while an unknown 9 falls back
// to table 0. From 3005 on, 2 stays 2. The keyword is accepted with or without quotes.
TEST(EarthPressureFile, KeywordLayoutMapsOldTableNumbersBelowVersion3005) {
  struct Case {
    const char* name;
    int version;
    std::vector<std::string> lines;
    int table;
    int form;
  };
  const Case cases[] = {
      {"strengths of 3004", 3004, {"\"D_KYODO\"", "2", "1", "2", "1.5,0.5,10,20"}, 3, 0},
      {"strengths of 3005", 3005, {"D_KYODO", "2", "1", "2", "1.5,0.5,10,20"}, 2, 0},
      {"forces of 3004, old table 4", 3004, {"\"DOATSU\"", "4", "1", "5,6,7,8"}, 2, 1},
      {"unknown old table number", 2200, {"DOATSU", "9", "1", "5,6,7,8"}, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto q = NewProject();
    q->DapForm = 1 - c.form;
    MessageRecorder msg;
    ASSERT_TRUE(Read(*q, c.lines, c.version, msg));
    for (int t = 0; t < 9; ++t)
      EXPECT_EQ(q->DapDat[t].Case, t == c.table ? t : -1);
    const qlv::DapRec& d = q->DapDat[c.table];
    EXPECT_EQ(d.PointCnt, 1);
    if (c.form == 0) {
      EXPECT_EQ(d.LevelCnt[0], 1);
      EXPECT_EQ(d.Lv[0][0][1], 0.5);
      EXPECT_EQ(d.Pa[0][0][1], 20);
    } else {
      EXPECT_EQ(d.MH[0], 8);
    }
    EXPECT_EQ(q->DapForm, c.form);
  }
}

// Below 2200 the lines are not interpreted, so even "x" passes. From 2200 on an unknown keyword is
// accepted only if it is the sole line.
TEST(EarthPressureFile, UnknownKeywordOrAnOlderProjectReadsNothing) {
  for (int version : {3000, 2100}) {
    SCOPED_TRACE(version);
    auto q = NewProject();
    q->DapForm = 1;
    q->DapDat[2].Case = 2;
    MessageRecorder msg;
    ASSERT_TRUE(Read(*q, {version < 2200 ? "D_KYODO" : "OTHER", "x"}, version, msg) ==
                (version < 2200));
    if (version >= 2200) { // the keyword alone: nothing else is read
      ASSERT_TRUE(Read(*q, {"OTHER"}, version, msg));
    }
    // The old cases are cleared although no table was read, but DapForm keeps its value, unlike
    // after the single line "0".
    EXPECT_EQ(q->DapForm, 1);
    EXPECT_EQ(q->DapDat[2].Case, -1);
  }
}

// What follows the last table of a file, or its one line when no earth pressure is given, is
// refused naming its line; so is a line of another number of values than its layout gives it.
TEST(EarthPressureFile, EachLineHoldsItsValuesAndNothingFollowsTheLast) {
  const struct {
    const char* name;
    int input;
    std::vector<std::string> lines;
    std::string issue; // "" reads
  } cases[] = {
      {"computed: the one line", 0, {"0"}, ""},
      {"computed: a line after it",
       0,
       {"0", "0"},
       "2行目: ファイルは 1 行目で終わるはずが、続きの行があります。"},
      {"forces: one table", 2, {"1", "3", "1", "1,2,3,4"}, ""},
      {"forces: a line after the last table",
       2,
       {"1", "3", "1", "1,2,3,4", "1,2,3,4"},
       "5行目: ファイルは 4 行目で終わるはずが、続きの行があります。"},
      {"forces: a value more",
       2,
       {"1", "3", "1", "1,2,3,4,5"},
       "4行目: 値が 4 個あるはずの行に 5 個あります。"},
      {"strengths: a value less",
       1,
       {"1", "3", "1", "2", "1,2,3"},
       "5行目: 値が 4 個あるはずの行に 3 個あります。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto q = NewProject();
    q->DoatsuInput = c.input;
    MessageRecorder msg;
    EXPECT_EQ(Read(*q, c.lines, qlv::kDatVersion, msg), c.issue.empty());
    if (!c.issue.empty()) {
      ASSERT_EQ(msg.entries.size(), 1u);
      // Matching from the closing bracket ties the issue to the place right after the file name,
      // so a wrong line number fails.
      EXPECT_NE(msg.entries[0].text.find("]\r\n" + c.issue), std::string::npos)
          << msg.entries[0].text;
    }
  }
}

TEST(EarthPressureFile, ReaderStopsAtCasesAndCountsBeyondTheTables) {
  struct Case {
    const char* name;
    int input;
    std::vector<std::string> lines;
  };
  const std::string iv = "1,2,3,4";
  // Cases run from 0 to 8, so 9 and -1 are out of range and 10 tables are too many. Count lines
  // hold intervals plus one: "18" means 17 intervals, "0" means -1, and "3" promises two rows
  // where only one follows.
  const Case cases[] = {
      {"case 9", 1, {"1", "9", "0"}},
      {"negative case", 2, {"1", "-1", "0"}},
      {"more tables than cases", 1, {"10"}},
      {"17 study points", 2, {"1", "0", "17"}},
      {"17 intervals", 1, {"1", "0", "1", "18"}},
      {"count line of no interval", 1, {"1", "0", "1", "0"}},
      {"ends inside a table", 1, {"1", "0", "1", "3", iv}},
      {"an item that is no number", 2, {"1", "0", "1", "1,2,x,4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto q = NewProject();
    q->DoatsuInput = c.input;
    MessageRecorder msg;
    EXPECT_FALSE(Read(*q, c.lines, 3044, msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].caption, "読み込みエラー ");
    EXPECT_EQ(msg.entries[0].text.rfind("土圧強度ファイル[TEST.TD2]\r\n", 0), 0u);
  }
  // the keyword layout: a mapped case is always in range, the counts are not
  auto q = NewProject();
  MessageRecorder msg;
  EXPECT_FALSE(Read(*q, {"D_KYODO", "1", "1", "18"}, 3004, msg));
}

TEST(EarthPressureFile, WriterRefusesTablesBeyondTheEngineTable) {
  struct Case {
    const char* name;
    void (*spoil)(Project&);
  };
  // The spoilt counts all belong to study points or tables in use. 2147483647 matters because the
  // file holds the count plus one, which would overflow an int, so the range has to be checked
  // before adding.
  const Case cases[] = {
      {"17 study points", [](Project& p) { p.DapDat[3].PointCnt = 17; }},
      {"17 intervals", [](Project& p) { p.DapDat[0].LevelCnt[1] = 17; }},
      {"negative intervals", [](Project& p) { p.DapDat[0].LevelCnt[1] = -1; }},
      {"no count at all", [](Project& p) { p.DapDat[0].LevelCnt[0] = 2147483647; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = NewProject();
    qlv_test::FillEarthPressure(*p);
    p->DoatsuInput = 1;
    c.spoil(*p);
    plat::LineWriter out;
    EXPECT_FALSE(qlv::WriteDapFile(*p, out));
    // Nothing may be written before the refusal, even when the bad count sits in table 3, after a
    // valid table 0.
    EXPECT_TRUE(out.bytes().empty());
  }
}

// Lines of the file this release saves (strengths entered) written out here with the members
// they reach: the upper and lower levels and strengths of the first two intervals of the first
// study point of the first table.
TEST(EarthPressureFile, LiteralLinesOfTheSavedFileReachTheirMembers) {
  const auto lines = qlv_test::SavedVersionLines(qlv::kDatVersion, "P.TD2");
  auto p = NewProject();
  p->DoatsuInput = 1;
  MessageRecorder msg;
  ASSERT_TRUE(qlv::ReadDapFile(*p, lines, qlv::kDatVersion, "P.TD2", msg));
  const qlv::DapRec& t = p->DapDat[0];
  qlv_test::expect_literal_lines(
      lines, {{5,
               "-1.5,3.001,0.666666667,1",
               {t.Lv[0][0][0], t.Lv[0][0][1], t.Pa[0][0][0], t.Pa[0][0][1]}},
              {6, "-7.5,7.001,2,2", {t.Lv[0][1][0], t.Lv[0][1][1], t.Pa[0][1][0], t.Pa[0][1][1]}}});
}

} // namespace
