#include "main/project/conditions_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "main/project/record_io.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/main/project/legacy_writer.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/support/jkn_fixture.h"
#include "tests/support/saved_versions.h"

namespace {

using qlv::MessageRecorder;
using qlv::Project;
using qlv_test::NewProject;

std::vector<std::string> Write(Project& p) {
  return qlv_test::WriteLines(qlv::WriteJknFile, p);
}

// Reads the lines into a new project; the messages land in msg.
std::unique_ptr<Project> Read(const std::vector<std::string>& lines, MessageRecorder& msg,
                              bool* ok = nullptr, int version_in = 2000) {
  auto p = NewProject();
  int v = version_in;
  bool r = qlv::ReadJknFile(*p, lines, v, "TEST.TJ2", msg);
  if (ok)
    *ok = r;
  else
    EXPECT_TRUE(r) << (msg.entries.empty() ? "" : msg.entries[0].text);
  return p;
}

template <class A> std::string Join(const A& a, int n) {
  std::string s;
  for (int k = 0; k < n; ++k)
    s += (k ? "," : "") + qlv::NumberText(a[k]);
  return s;
}

// The anchors of the lines that follow groups of variable length.
using Anchors = qlv_test::JknAnchors;
using qlv_test::JknAnchorsOf;

// The conditions fixture states the layout line by line with a new project's values: a line
// added to the writer and not to the fixture, or the other way round, fails here, naming it.
TEST(ConditionsFile, NewProjectWritesTheLayoutsLinesBeginningWithTheDataVersion) {
  auto p = NewProject();
  const auto lines = Write(*p);
  const qlv_test::JknFixture fixture;
  ASSERT_EQ(qlv_test::JknFirstDifference(lines, plat::split_lines(fixture.bytes()), fixture), "")
      << "the writer's lines and the lines of the conditions fixture differ";
  EXPECT_EQ(lines[0], std::to_string(qlv::kDatVersion));
  EXPECT_EQ(lines[1], "untitled");
  EXPECT_EQ(lines[4], std::string(64, ' '));
  EXPECT_EQ(lines[81], std::string(22, ' ')); // first other-force name
}

TEST(ConditionsFile, LineCountFollowsTheCountsOfTheFile) {
  struct Case {
    const char* name;
    void (*set)(Project&);
    int more; // lines beyond a new project's
  };
  const Case cases[] = {
      {"one row of other forces adds 7", [](Project& p) { p.GaiCnt[4] = 1; }, 7},
      {"rows in two cases", [](Project& p) { p.GaiCnt = {1, 0, 0, 0, 0, 0, 0, 0, 2}; }, 21},
      {"embankment layers", [](Project& p) { p.MoritsuchiLayCnt = 3; }, 3},
      {"pull-out layers", [](Project& p) { p.SnakaLayCnt = 2; }, 2},
      {"ground sections with phi tables",
       [](Project& p) {
         p.JbCnt = 2;
         p.JbDat[0].FaiCnt = 4;
         p.JbDat[3].FaiCnt = 9; // not in use: no table
       },
       7 + 3},
  };
  // Each against its own new project: a line one of them lacks fails the test above alone.
  const int written = static_cast<int>(Write(*NewProject()).size());
  const int fixture = JknAnchorsOf(*NewProject()).last;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = NewProject();
    c.set(*p);
    EXPECT_EQ(static_cast<int>(Write(*p).size()), written + c.more);
    EXPECT_EQ(JknAnchorsOf(*p).last, fixture + c.more);
  }
}

TEST(ConditionsFile, AnchoredLinesStandWhereTheCountsPutThem) {
  auto p = NewProject();
  qlv_test::FillConditions(*p);
  const Anchors a = JknAnchorsOf(*p);
  auto lines = Write(*p);
  ASSERT_GE(static_cast<int>(lines.size()), a.last);
  auto at = [&](int line) { return lines.at(line - 1); };
  EXPECT_EQ(at(219), "2"); // MoritsuchiLayCnt
  EXPECT_EQ(at(a.A), "0,1,1,1,1");
  EXPECT_EQ(at(a.A + 6), "1,0.05");
  EXPECT_EQ(at(a.A + 158), "0.55,0.65,1");
  EXPECT_EQ(at(a.B), "12.5");
  EXPECT_EQ(at(a.B + 1), "1");
  EXPECT_EQ(at(a.B + 2), "3"); // FaiCnt of section 0
  EXPECT_EQ(at(a.C), "1");
  EXPECT_EQ(at(a.C + 1), Join(p->PsfMu, 13));
  EXPECT_EQ(at(a.C + 24), "2,1,3,1,1,1,1,1,2");
  EXPECT_EQ(at(a.D), "1,-1.75");
  EXPECT_EQ(at(a.E), "1");
  EXPECT_EQ(at(a.E + 1), "1");
  EXPECT_EQ(at(a.E + 10), "2");                        // GaiCnt(0) of the full-form group
  EXPECT_EQ(at(a.F), "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"); // KntAnkaSw
  EXPECT_EQ(at(a.F + 1), Join(p->AnkaTasFs, 3));
  EXPECT_EQ(at(a.F + 2), "2");
  EXPECT_EQ(at(a.H), "3");
  EXPECT_EQ(at(a.H + 3), "1,20.5");
  EXPECT_EQ(at(a.H + 4), Join(p->HaimenLaySw, 16));
}

// A field the fill leaves at a new project's value comes back from a reader that skips it: the
// round trips cannot see that read missing. Every item of every line of the layout against a new
// project's (the rows a count adds against the fixture's empty rows).
TEST(ConditionsFile, FillConditionsGivesEveryFieldAValueOtherThanANewProjects) {
  auto p = NewProject();
  qlv_test::FillConditions(*p);
  const auto lines = Write(*p);
  const qlv_test::JknFixture filled = qlv_test::JknFixtureOf(*p);
  ASSERT_EQ(static_cast<int>(lines.size()), filled.line_count());
  const qlv_test::JknFixture fresh;
  std::map<std::string, std::string> fresh_line;
  for (int n = 1; n <= fresh.line_count(); ++n)
    fresh_line.emplace(fresh.field(n), fresh.line(n));
  auto items = [](const std::string& line) {
    std::vector<std::string> out(1);
    for (char ch : line)
      if (ch == ',')
        out.emplace_back();
      else
        out.back() += ch;
    return out;
  };
  // A φ table's count line is there only for a section in use.
  const auto fresh_p = NewProject();
  for (int s = 0; s < p->JbCnt; ++s)
    fresh_line[filled.field(filled.fai_line(s))] = std::to_string(fresh_p->JbDat[s].FaiCnt);
  for (int n = 1; n <= filled.line_count(); ++n) {
    const std::string& field = filled.field(n);
    // The version and the constants are no fields.
    const lay::JknField first = filled.items(n).front().id;
    if (first == lay::JknField::DatVersion || lay::value_of(first) == lay::JknValue::zero)
      continue;
    const auto f = fresh_line.find(field);
    const std::string& fresh_value = f != fresh_line.end() ? f->second : filled.line(n);
    const std::string& value = lines[static_cast<std::size_t>(n - 1)];
    const std::vector<std::string> a = items(fresh_value), b = items(value);
    // A text holding commas is one item.
    if (a.size() != b.size()) {
      EXPECT_NE(value, fresh_value) << "line " << n << " (" << field << ")";
      continue;
    }
    for (std::size_t i = 0; i < a.size(); ++i)
      EXPECT_NE(b[i], a[i]) << "line " << n << " (" << field << ") item " << i + 1;
  }
}

TEST(ConditionsFile, WriteReadWriteGivesTheSameBytes) {
  for (bool filled : {false, true}) {
    SCOPED_TRACE(filled ? "every group set" : "new project");
    auto p = NewProject();
    if (filled)
      qlv_test::FillConditions(*p);
    auto first = Write(*p);
    MessageRecorder msg;
    auto q = Read(first, msg);
    EXPECT_TRUE(msg.entries.empty());
    EXPECT_EQ(Write(*q), first);
    if (filled) {
      EXPECT_EQ(q->GaiDat[0][8].Name, "クレーン, \"主\"");
      EXPECT_EQ(q->GaiDat[1][0].Name, "係船力");
      EXPECT_EQ(q->CaseTideNm[2], " 任意潮位 ");
      EXPECT_EQ(q->HikiOldName[1], "b,c");
      EXPECT_EQ(q->JbDat[1].FaiPhi[0], p->JbDat[1].FaiPhi[0]);
      EXPECT_EQ(q->PsfKhB, p->PsfKhB);
      EXPECT_EQ(q->PsfKhC, p->PsfKhC);
      EXPECT_EQ(q->JskajyuQ, p->JskajyuQ);
    }
  }
}

TEST(ConditionsFile, ReaderReportsTheDataVersionAndTheOldCrownRule) {
  auto p = NewProject();
  auto lines = Write(*p);
  MessageRecorder msg;
  auto q = NewProject();
  q->LoadedPre2200 = 1;
  int v = 2000;
  ASSERT_TRUE(qlv::ReadJknFile(*q, lines, v, "X.TJ2", msg));
  EXPECT_EQ(v, qlv::kDatVersion);
  EXPECT_EQ(q->LoadedPre2200, 0);
}

TEST(ConditionsFile, TitleAndNamesAreWrittenAsTheFileRulesSay) {
  auto p = NewProject();
  p->JknFileTitle = "";
  p->GyomuNm = "  岸壁  ";
  p->GaiDat[2][0].Name = " A1 ";
  p->GaiDat[0][1].Name = "   ";
  p->CaseTideNm[2] = "";
  auto lines = Write(*p);
  EXPECT_EQ(lines[1], "untitled");
  EXPECT_EQ(lines[4], plat::sj("岸壁"));
  EXPECT_EQ(p->GyomuNm, "岸壁"); // stored back trimmed
  EXPECT_EQ(lines[81 + 4], "A1");
  EXPECT_EQ(p->GaiDat[2][0].Name, "A1");
  EXPECT_EQ(lines[81 + 6], std::string(22, ' '));
  EXPECT_EQ(p->GaiDat[0][1].Name, "");

  MessageRecorder msg;
  auto q = Read(lines, msg);
  EXPECT_EQ(q->JknFileTitle, "untitled");
  EXPECT_EQ(q->GyomuNm, "岸壁");
  EXPECT_EQ(q->GaiDat[2][0].Name, "A1");
  EXPECT_EQ(q->GaiDat[0][1].Name, "");
  EXPECT_EQ(q->CaseTideNm[2], "");
}

TEST(ConditionsFile, ShortSurchargeLinesHoldCasesThreeFourTwo) {
  auto p = NewProject();
  p->JskajyuCaseSw = 1; // one intensity per load case
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 9; ++c)
      p->JskajyuQ[r][c] = 10 * c + r + 0.5;
  auto lines = Write(*p);
  EXPECT_EQ(lines[179], "30.5,31.5,32.5");
  EXPECT_EQ(lines[180], "40.5,41.5,42.5");
  EXPECT_EQ(lines[181], "20.5,21.5,22.5");

  // The full-form lines of the current version overwrite what the short lines gave.
  lines[179] = "1,1,1";
  MessageRecorder msg;
  auto q = Read(lines, msg);
  EXPECT_EQ(q->JskajyuQ, p->JskajyuQ);

  // A file of 3004 has no full form: the short lines fill the old five-column order (the
  // first into column 2, the second into 3, the third into 4), which the tide upgrade then
  // spreads over the load cases: H.W.L. normal and seismic, and receding wave at every tide.
  const Anchors a = JknAnchorsOf(*p);
  std::vector<std::string> old(lines.begin(), lines.begin() + a.A + 140);
  old[0] = "3004";
  old[179] = "30.5,31.5,32.5";
  auto o = Read(old, msg);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(o->JskajyuQ[r][3], 30 + r + 0.5);
    EXPECT_EQ(o->JskajyuQ[r][4], 40 + r + 0.5);
    for (int c : {2, 5, 8})
      EXPECT_EQ(o->JskajyuQ[r][c], 20 + r + 0.5) << c;
  }
}

TEST(ConditionsFile, AwkwardValuesKeepEveryLineWithinTheEngineBuffer) {
  auto p = NewProject();
  qlv_test::FillConditions(*p);
  const double awkward[] = {1.0 / 3.0, -1e-5, 1e15, -2.0 / 3.0};
  auto fill = [&](auto& row) {
    for (size_t k = 0; k < row.size(); ++k)
      row[k] = awkward[k % 4];
  };
  for (auto* row : {&p->PsfMu, &p->PsfPh, &p->PsfPv, &p->PsfStruct, &p->PsfKh, &p->PsfKhB,
                    &p->PsfKhC, &p->PsfUnity, &p->PsfHikiWave, &p->PsfNegUplift})
    fill(*row);
  // Not the surcharge's row, which no box feeds: its reader holds it to the engine's domain.
  p->PsfUnity.fill(1.0);
  for (auto& row : p->PsfRwl)
    fill(row);
  for (auto& row : p->PsfGamma)
    fill(row);
  for (auto& row : p->JskajyuQ)
    fill(row);
  fill(p->JskajyuX1);
  fill(p->JskajyuX2);
  auto lines = Write(*p);
  for (const auto& l : lines)
    EXPECT_LT(l.size(), 255u) << l;
  MessageRecorder msg;
  EXPECT_EQ(Write(*Read(lines, msg)), lines);
}

// The surcharge's row of the partial factors, which no window sets, is held as the engine holds
// it: above 0 in the columns of the method and the states computed (column 5 is the seismic
// state's sliding), to its size elsewhere; the reader names the line of the full table.
TEST(ConditionsFile, TheSurchargesPartialFactorsAreHeldWhereARunReadsThem) {
  struct Case {
    const char* what;
    int method;
    bool seismic;
    double v;
    const char* refusal; // nullptr: read
  } cases[] = {
      {"0 in a computed column", 1, true, 0.0, "6 番目の部分係数（上載荷重）が0以下"},
      {"-1 in a computed column", 1, true, -1.0, "6 番目の部分係数（上載荷重）が0以下"},
      {"0.001 in a computed column", 1, true, 0.001, nullptr},
      {"0 under the safety-factor method", 0, true, 0.0, nullptr},
      {"0 in the seismic column, no seismic case", 1, false, 0.0, nullptr},
      {"1e15 in a column not computed", 1, false, 1e15, "6 番目の部分係数（上載荷重）の値 1e+15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = NewProject();
    p->PsfMethod = c.method;
    p->CaseSw = {1, c.seismic ? 1 : 0, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < qlv::kPsfCases; ++k)
      p->PsfUnity[k] = 0.5 + 0.01 * k;
    p->PsfUnity[5] = c.v;
    const std::vector<std::string> lines = Write(*p);
    const std::string full = Join(p->PsfUnity, qlv::kPsfCases);
    const auto at = std::find(lines.begin(), lines.end(), full);
    ASSERT_NE(at, lines.end());
    MessageRecorder msg;
    bool ok = false;
    Read(lines, msg, &ok, qlv::kDatVersion);
    EXPECT_EQ(ok, c.refusal == nullptr);
    if (!c.refusal)
      continue;
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_NE(
        msg.entries[0].text.find(std::to_string(at - lines.begin() + 1) + "行目: " + c.refusal),
        std::string::npos)
        << msg.entries[0].text;
  }
}

TEST(ConditionsFile, WriterRefusesWhatTheEngineCouldNotRead) {
  struct Case {
    const char* name;
    void (*spoil)(Project&);
  };
  const Case cases[] = {
      {"a 13-value line beyond 254 bytes",
       [](Project& p) { p.PsfMu.fill(-1.2345678901234567e-300); }},
      {"other forces beyond the table", [](Project& p) { p.GaiCnt[3] = 11; }},
      {"ground sections beyond five", [](Project& p) { p.JbCnt = 6; }},
      {"phi table beyond 52 rows",
       [](Project& p) {
         p.JbCnt = 1;
         p.JbDat[0].FaiCnt = 53;
       }},
      {"negative embankment layers", [](Project& p) { p.MoritsuchiLayCnt = -1; }},
      {"integer beyond 16 bits", [](Project& p) { p.Kijun = 70000; }},
      {"ground type outside its set", [](Project& p) { p.JbDat[4].Type = 7; }},
      {"a name with a line break", [](Project& p) { p.GaiDat[0][0].Name = "a\nb"; }},
      {"a tide name without CP932 form", [](Project& p) { p.CaseTideNm[0] = "\xF0\x9F\x98\x80"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = NewProject();
    c.spoil(*p);
    plat::LineWriter out;
    out.raw("kept");
    qlv::FileIssue issue;
    EXPECT_FALSE(qlv::WriteJknFile(*p, out, &issue));
    EXPECT_EQ(out.bytes(), "kept\r\n");
    EXPECT_GT(issue.line, 0);
    EXPECT_FALSE(issue.reason.empty());
  }
}

TEST(ConditionsFile, ReaderStopsWithItsMessageAtABadCountOrItem) {
  auto base = NewProject();
  base->JbCnt = 1;
  base->GaiCnt[0] = 1;
  const auto lines = Write(*base);
  const Anchors a = JknAnchorsOf(*base);
  struct Case {
    const char* name;
    int line;
    const char* text;
  };
  const Case cases[] = {
      {"ground sections", 18, "6"},
      {"block count", 19, "21"},
      {"study points", 20, "16"},
      {"other forces", 21, "11,0"},
      {"embankment points", 94, "17"},
      {"dimension points", 103, "51,0"},
      {"embankment layers", 219, "4"},
      {"pull-out layers", a.A + 158, "0.6,0.7,4"},
      {"phi rows", a.B + 2, "53"},
      {"other forces of a case", a.C + 24, "1,0,0,0,0,0,0,0,-1"},
      {"not a number", 15, "1O.1"},
      {"not an integer", 6, "x"},
      {"not finite", 15, "nan"},
      {"beyond the range", 15, "-1e400"},
      {"ground type", 42, "7"},
      {"method", a.A + 121, "-1"},
      {"earth-pressure input", a.A + 4, "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto spoilt = lines;
    spoilt.at(c.line - 1) = c.text;
    MessageRecorder msg;
    bool ok = true;
    Read(spoilt, msg, &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].caption, "INF");
    EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Warning);
    EXPECT_EQ(msg.entries[0].text.rfind("FILE READ ERROR\r\n[TEST.TJ2]\r\n", 0), 0u)
        << msg.entries[0].text;
  }
}

// A current file has every group: only its last line may be missing.
TEST(ConditionsFile, FileEndingEarlyIsRefusedWhereItEnds) {
  auto p = NewProject();
  qlv_test::FillConditions(*p);
  const auto lines = Write(*p);
  const Anchors a = JknAnchorsOf(*p);
  struct Case {
    const char* name;
    int keep;
  };
  const Case cases[] = {
      {"inside the fixed head", 100},
      {"inside the receding-wave group", 150},
      {"before the crown switch of 2203", a.A + 6},
      {"inside the other forces of 2204", a.A + 20},
      {"before the last line", a.last - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> cut(lines.begin(), lines.begin() + c.keep);
    MessageRecorder msg;
    bool ok = true;
    Read(cut, msg, &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_NE(msg.entries[0].text.find(std::to_string(c.keep + 1) +
                                       "行目: ファイルが途中で終わっています。"),
              std::string::npos)
        << msg.entries[0].text;
  }
}

TEST(ConditionsFile, ReaderNormalisesOldSwitchesAndEmptiesUnusedPullOutRows) {
  auto p = NewProject();
  p->SnakaLayCnt = 1;
  p->JbDat[2].FpBearingSw = 1;
  auto lines = Write(*p);
  const Anchors a = JknAnchorsOf(*p);
  lines.at(a.A + 110 + 2 - 1) = "2,0,0,0,0"; // section 2, bearing switch 2
  auto q = NewProject();
  q->SnakaTop = {5, 5, 5, 5};
  q->SnakaGammaW = {5, 5, 5, 5};
  int v = 2000;
  MessageRecorder msg;
  ASSERT_TRUE(qlv::ReadJknFile(*q, lines, v, "T", msg));
  EXPECT_EQ(q->JbDat[2].FpBearingSw, 1);
  EXPECT_EQ(q->SnakaTop[0], 0); // read
  EXPECT_EQ(q->SnakaTop[1], 0);
  EXPECT_EQ(q->SnakaTop[2], 0);
  EXPECT_EQ(q->SnakaGammaW[2], 0);
  EXPECT_EQ(q->SnakaTop[3], 5); // beyond the rows of the file's rule
}

TEST(ConditionsFile, LegacyLayoutHasNoVersionLineAndIsToldApartByItsLength) {
  auto p = NewProject();
  p->JknFileTitle = "旧";
  auto lines = Write(*p);
  struct Case {
    const char* name;
    int keep;
    int version;
  };
  const Case cases[] = {{"ends after line 123", 123, 1120}, {"goes on to 166", 166, 1130}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> legacy(lines.begin() + 1, lines.begin() + c.keep);
    auto q = NewProject();
    int v = 1000;
    MessageRecorder msg;
    EXPECT_TRUE(qlv::ReadJknFile(*q, legacy, v, "OLD.TJK", msg));
    EXPECT_EQ(v, c.version);
    EXPECT_EQ(q->JknFileTitle, "旧");
    EXPECT_EQ(q->LoadedPre2200, 1);
  }
}

// Lines of the file this release saves written out here with the members they reach: the unit
// weight of water; β, Nγ, Nq, φ, N and the φ formula of ground section A; the liquefiable layers.
TEST(ConditionsFile, LiteralLinesOfTheSavedFileReachTheirMembers) {
  const auto lines = qlv_test::SavedVersionLines(qlv::kDatVersion, "P.TJ2");
  auto p = NewProject();
  MessageRecorder msg;
  int version = 2000;
  ASSERT_TRUE(qlv::ReadJknFile(*p, lines, version, "P.TJ2", msg));
  const qlv::JbRec& a = p->JbDat[0];
  const auto& liq = p->HaimenLaySw;
  qlv_test::expect_literal_lines(
      lines, {{15, "10.3", {p->GammaW}},
              {47,
               "53,-319.5,71.333333333,215.001,54,3",
               {a.Beta, a.Nr, a.Nq, a.Phi, a.NAvg, static_cast<double>(a.PhiFormula)}},
              {548, "4,5,6,7,8,2,3,4,5,6,7,8,2,3,4,5", {liq.begin(), liq.end()}}});
}

} // namespace
