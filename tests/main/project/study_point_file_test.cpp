/*
 * Checks the writer and reader of the study point file against each other, against the layout and
 * against a saved file. Most tests write a project, cut or spoil the lines, read them into a new
 * project and compare members. The file is 15 records of 23 lines, followed by parts that later
 * versions appended, so an older file is simply the front of a current one. Line indexes here
 * start at 0, while the messages count lines from 1.
 */
#include "main/project/study_point_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts/knt_layout.h"
#include "main/project/record_io.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/support/layout_places.h"
#include "tests/support/saved_versions.h"

namespace {

using qlv::MessageRecorder;
using qlv::Project;
using qlv_test::NewProject;

std::vector<std::string> Write(Project& p) {
  return qlv_test::WriteLines(qlv::WriteKntFile, p);
}

// The version comes from the caller, which lets a test read the same lines as if another version
// had saved them.
bool Read(Project& p, const std::vector<std::string>& lines, int version, MessageRecorder& msg) {
  return qlv::ReadKntFile(p, lines, version, "TEST.TK2", msg);
}

// The lines of a file of that data version, from the statement; the file of this release by
// default.
int Lines(int version = qlv::kDatVersion) {
  // The count comes from walking the layout, not from the writer, so a line the writer dropped
  // shows up as a difference.
  return qlv_test::fixed_places<lay::KntField>([](auto& v) { lay::walk_knt(v); }, version).lines();
}
// A file's first `n` lines.
std::vector<std::string> Head(const std::vector<std::string>& lines, int n) {
  // `n` must not exceed the number of lines, or the end iterator would lie outside the vector.
  return {lines.begin(), lines.begin() + n};
}

// The lengths the layout's versions give, which no later version changes: the legacy records,
// the saturated unit weights of 2000, the passive resistance of 3029 and the liquefaction flags
// of 3044.
TEST(StudyPointFile, EachVersionsFileHasItsLineCount) {
  // 15 records of 23 lines make 345; the later parts add 30, 48 and 15 lines, giving 375, 423 and
  // 438.
  EXPECT_EQ(Lines(1000), 345);
  EXPECT_EQ(Lines(2000), 375);
  EXPECT_EQ(Lines(3028), 375);
  EXPECT_EQ(Lines(3029), 423);
  EXPECT_EQ(Lines(3043), 423);
  EXPECT_EQ(Lines(3044), 438);
}

TEST(StudyPointFile, AlwaysWritesItsVersionsLinesAndUnusedRecordsHoldTheirDefaults) {
  auto p = NewProject();
  ASSERT_EQ(p->KntCnt, 0);
  auto lines = Write(*p);
  ASSERT_EQ(static_cast<int>(lines.size()), Lines());
  // Record k starts at index 23 * k. The project has no study points, yet its 15 records are
  // written out with defaults.
  for (int k = 0; k < 15; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(lines[23 * k], "-1");
    EXPECT_EQ(lines[23 * k + 1], "9999");
    EXPECT_EQ(lines[23 * k + 2], "9999");
    EXPECT_EQ(lines[23 * k + 3], "0.6");
    EXPECT_EQ(lines[23 * k + 8], "9999,9999,9999,9999,9999,9999,9999,9999");
    EXPECT_EQ(lines[23 * k + 19], "18,18,18,18,18,18,18,18");
  }
  // Index 345 is the first line behind the records, where the saturated unit weights begin.
  EXPECT_EQ(lines[345], "20,20,20,20,20,20,20,20");
  EXPECT_EQ(lines[408], "1,0,0,0,18,10,40,15,0,0,0,0");
  EXPECT_EQ(lines[Lines(3044) - 1], "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

TEST(StudyPointFile, RoundTripsByteForByteWithThePassiveResistancePairsAlternating) {
  auto p = NewProject();
  qlv_test::FillStudyPoints(*p);
  auto first = Write(*p);
  ASSERT_EQ(static_cast<int>(first.size()), Lines());
  // The inner find gives the first comma and the outer one the second, so the substring is the
  // line's first two items: the PpVal value, then its PpValMr partner.
  EXPECT_EQ(first[393].substr(0, first[393].find(',', first[393].find(',') + 1)),
            qlv::NumberText(p->PpVal[0][0]) + "," + qlv::NumberText(p->PpValMr[0][0]));
  auto q = NewProject();
  MessageRecorder msg;
  ASSERT_TRUE(Read(*q, first, qlv::kDatVersion, msg));
  EXPECT_EQ(Write(*q), first);
  // A member the writer left out would still give equal lines, so some members are compared
  // directly as well.
  EXPECT_EQ(q->PpVal, p->PpVal);
  EXPECT_EQ(q->PpValMr, p->PpValMr);
  EXPECT_EQ(q->KntDat[14].LyrLiq, p->KntDat[14].LyrLiq);
  EXPECT_EQ(q->PpDat[3].Kd, p->PpDat[3].Kd);
  EXPECT_EQ(q->PpDat[3].Spare3, 5);
}

// A file of an older version ends before the parts its version lacks; a current file that ends
// there was cut short and is refused naming the line where it ended.
TEST(StudyPointFile, LaterPartsAreMissingOnlyFromOlderVersions) {
  auto p = NewProject();
  qlv_test::FillStudyPoints(*p);
  const auto lines = Write(*p);
  // An untouched project supplies the values expected for parts that a version does not hold.
  const auto fresh = NewProject();
  struct Case {
    const char* name;
    int version;
    // `keep` is the number of lines handed to the reader; the two flags say whether the passive
    // resistance part and the liquefaction flags should have been read.
    int keep;
    bool incl_read, liq_read;
  };
  const Case cases[] = {
      {"3043 read up to the passive resistance", 3043, Lines(3043), true, false},
      {"3028 has neither", 3028, Lines(3028), false, false},
      {"3044 whole", 3044, Lines(3044), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto q = NewProject();
    MessageRecorder msg;
    ASSERT_TRUE(
        Read(*q, std::vector<std::string>(lines.begin(), lines.begin() + c.keep), c.version, msg));
    // The saturated weight, element 2, is expected in each case because these versions are all
    // later than 2000.
    EXPECT_EQ(q->KntDat[4].LyrGamma[9][2], p->KntDat[4].LyrGamma[9][2]);
    EXPECT_EQ(q->PpMode, c.incl_read ? p->PpMode : fresh->PpMode);
    EXPECT_EQ(q->PpDat[2].TopW, c.incl_read ? p->PpDat[2].TopW : fresh->PpDat[2].TopW);
    EXPECT_EQ(q->KntDat[1].Incl, c.incl_read ? p->KntDat[1].Incl : 0);
    EXPECT_EQ(q->KntDat[0].LyrLiq, c.liq_read ? p->KntDat[0].LyrLiq : fresh->KntDat[0].LyrLiq);
  }
  for (int keep : {Lines(3028), Lines(3043)}) {
    SCOPED_TRACE(keep);
    auto q = NewProject();
    MessageRecorder msg;
    EXPECT_FALSE(Read(*q, std::vector<std::string>(lines.begin(), lines.begin() + keep),
                      qlv::kDatVersion, msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_NE(msg.entries[0].text.find(std::to_string(keep + 1) +
                                       "行目: ファイルが途中で終わっています。"),
              std::string::npos)
        << msg.entries[0].text;
    // The same file of the version before the part reads.
    EXPECT_TRUE(Read(*q, std::vector<std::string>(lines.begin(), lines.begin() + keep),
                     keep == Lines(3028) ? 3028 : 3043, msg));
  }
}

TEST(StudyPointFile, InclinationSignTurnsBelowVersion3033) {
  auto p = NewProject();
  p->KntDat[2].Incl = 10;
  const auto lines = Write(*p);
  // Both versions hold the passive resistance but not the liquefaction flags, so they read the
  // same 423 lines and differ in the sign alone.
  for (int version : {3030, 3033}) {
    SCOPED_TRACE(version);
    auto q = NewProject();
    MessageRecorder msg;
    ASSERT_TRUE(Read(*q, Head(lines, Lines(version)), version, msg));
    EXPECT_EQ(q->KntDat[2].Incl, version < 3033 ? -10 : 10);
  }
}

TEST(StudyPointFile, LegacyFileHoldsTheRecordsOnly) {
  auto p = NewProject();
  qlv_test::FillStudyPoints(*p);
  const auto lines = Write(*p);
  auto q = NewProject();
  MessageRecorder msg;
  ASSERT_TRUE(Read(*q, Head(lines, Lines(1000)), 1000, msg));
  EXPECT_EQ(q->KntDat[14].LyrGamma[15][1], p->KntDat[14].LyrGamma[15][1]);
  // Version 1000 has no saturated weights, so element 2 keeps the 20.0 of a new project although
  // the source project was filled.
  EXPECT_EQ(q->KntDat[14].LyrGamma[15][2], 20.0);
}

TEST(StudyPointFile, ReaderStopsWithItsMessage) {
  auto p = NewProject();
  const auto lines = Write(*p);
  struct Case {
    const char* name;
    int version;
    int keep;
    int line; // 0-based line to spoil, -1 none
    const char* text;
  };
  // 300 lines end inside the fourteenth record, and 360 lie between 345 and 375. Index 7 of a
  // record holds its number of action points and index 4 the related blocks; 23 + 7 is that count
  // in the second record.
  const Case cases[] = {
      {"ends inside the records", 3044, 300, -1, ""},
      {"ends inside the saturated weights", 2000, 360, -1, ""},
      {"action points beyond 16", 3044, Lines(3044), 23 + 7, "17"},
      {"negative action points", 3044, Lines(3044), 7, "-1"},
      {"related blocks beyond the slots", 3044, Lines(3044), 4, "21"},
      {"an item that is no number", 3044, Lines(3044), 400, "1,x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case spoils its own copy, so the sound lines stay intact for the next one.
    std::vector<std::string> spoilt(lines.begin(), lines.begin() + c.keep);
    if (c.line >= 0)
      spoilt.at(c.line) = c.text;
    auto q = NewProject();
    MessageRecorder msg;
    EXPECT_FALSE(Read(*q, spoilt, c.version, msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].caption, "KNT");
    // rfind with position 0 can match only at the start, so this checks how the message begins.
    EXPECT_EQ(msg.entries[0].text.rfind("FILE READ ERROR\r\n[TEST.TK2]\r\n", 0), 0u);
  }
}

TEST(StudyPointFile, WriterRefusesCountsBeyondTheTables) {
  // The two values lie just outside the accepted range at either end.
  for (int ap : {-1, 17}) {
    auto p = NewProject();
    p->KntDat[3].ApCnt = ap;
    plat::LineWriter out;
    qlv::FileIssue issue;
    EXPECT_FALSE(qlv::WriteKntFile(*p, out, &issue));
    EXPECT_EQ(issue.line, 23 * 3 + 8);
  }
}

// Lines of the file this release saves written out here with the members they reach: x, y and μ
// of the first study point and the x of its first eight action points.
TEST(StudyPointFile, LiteralLinesOfTheSavedFileReachTheirMembers) {
  const auto lines = qlv_test::SavedVersionLines(qlv::kDatVersion, "P.TK2");
  auto p = NewProject();
  MessageRecorder msg;
  ASSERT_TRUE(qlv::ReadKntFile(*p, lines, qlv::kDatVersion, "P.TK2", msg));
  const qlv::KntRec& k = p->KntDat[0];
  qlv_test::expect_literal_lines(
      lines,
      {{2, "-1.5", {k.X}},
       {3, "0.666666667", {k.Y}},
       {4, "3.001", {k.Mu}},
       {9, "1,-7.5,2,7.001,2,-13.5,3.333333333,11.001", {k.ApX.begin(), k.ApX.begin() + 8}}});
}

} // namespace
