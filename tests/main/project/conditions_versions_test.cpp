// Conditions files of older data versions: what the reader does for each group a version lacks.
#include "main/project/conditions_versions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/project/block_file.h"
#include "main/project/conditions_file.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/study_point_file.h"
#include "tests/main/project/legacy_writer.h"
#include "tests/main/project/project_files_fixture.h"

namespace {

using qlv::MessageRecorder;
using qlv::Project;
using qlv_test::NewProject;

struct Read {
  std::unique_ptr<Project> p;
  int version;
  MessageRecorder msg;
};

// Reads `lines` into a reset project that `prefill` spoils first, as a previous project would.
std::unique_ptr<Read> ReadInto(const std::vector<std::string>& lines, bool legacy,
                               const std::function<void(Project&)>& prefill = {}) {
  auto r = std::make_unique<Read>();
  r->p = NewProject();
  if (prefill)
    prefill(*r->p);
  r->version = legacy ? 1000 : 2000;
  EXPECT_TRUE(qlv::ReadJknFile(*r->p, lines, r->version, "OLD.TJ2", r->msg))
      << (r->msg.entries.empty() ? "" : r->msg.entries[0].text);
  return r;
}

// Every version the line table names reads back as that version, and the other three files of
// that version read with it; the older file is a strict cut of the current one.
TEST(ConditionsVersions, EveryVersionOfTheLineTablesReadsBack) {
  auto p = NewProject();
  qlv_test::FillConditions(*p);
  qlv_test::FillBlocks(*p);
  qlv_test::FillStudyPoints(*p);
  qlv_test::FillEarthPressure(*p);
  p->BlkDat[7] = qlv::BlkRec{}; // a layered block needs the shape table of 2200 on
  std::vector<int> versions = {1120, 1130, 2000, 2100, 2130, 2133, 2200, 2203, 2204, 2300, 2301,
                               3000, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010, 3011,
                               3012, 3013, 3014, 3015, 3016, 3017, 3018, 3019, 3020, 3021, 3022,
                               3023, 3024, 3025, 3026, 3027, 3028, 3029, 3030, 3031, 3033, 3034,
                               3035, 3036, 3037, 3038, 3039, 3040, 3041, 3042, 3043, 3044};
  if (versions.back() != qlv::kDatVersion)
    versions.push_back(qlv::kDatVersion);
  size_t previous = 0;
  for (int v : versions) {
    SCOPED_TRACE(v);
    const auto lines = qlv_test::JknLinesOfVersion(*p, v);
    EXPECT_GE(lines.size(), previous);
    previous = lines.size();
    auto r = ReadInto(lines, v < 2000);
    EXPECT_EQ(r->version, v);
    EXPECT_EQ(r->p->LoadedPre2200, v < 2200 ? 1 : 0);
    MessageRecorder msg;
    r->p->DoatsuInput = p->DoatsuInput; // the form the tables of 3015 on are read in
    EXPECT_TRUE(qlv::ReadDapFile(*r->p, qlv_test::DapLinesOfVersion(*p, v), v, "T", msg));
    EXPECT_TRUE(qlv::ReadBlkFile(*r->p, qlv_test::BlkLinesOfVersion(*p, v), v, "T", msg));
    EXPECT_TRUE(qlv::ReadKntFile(*r->p, qlv_test::KntLinesOfVersion(*p, v), v, "T", msg));
    EXPECT_TRUE(msg.entries.empty()) << msg.entries.at(0).text;
  }
}

// One rule of a group a version lacks: the project written, the project read into (spoilt the
// way a previous project could leave it) and what the read project holds.
struct GroupCase {
  const char* name;
  int version;
  std::function<void(Project&)> written;
  std::function<void(Project&)> spoilt;
  std::function<void(const Project&)> check;
};

void SpoilGround(Project& p) {
  for (qlv::JbRec& jb : p.JbDat) {
    jb.FpBearingSw = 1;
    jb.MoundL1 = jb.MoundS1 = jb.MoundL2 = jb.MoundS2 = 3;
    jb.ExcTl1 = jb.ExcTs1 = jb.ExcTl2 = jb.ExcTs2 = 4;
    jb.NqGammaSw = jb.NrNqSw = 1;
    jb.FaiCnt = 2;
    jb.FaiLv.fill(5);
    jb.FaiN.fill(5);
    jb.FaiThk.fill(5);
    jb.FaiPvo.fill(5);
    jb.FaiPhi.fill(5);
    jb.FaiGamma.fill(7);
    jb.FaiGammaSw = 1;
    jb.FaiGammaAll = 7;
    jb.FaiNSum = jb.FaiNAvg = jb.FaiPhiSum = jb.FaiPhiAvg = jb.FaiPhiUse = 6;
  }
}

const GroupCase kGroupCases[] = {
    {"2150 reads the drainage level, not the later lines, and copies the surcharge columns", 2150,
     [](Project& p) {
       p.DosuiGroundSw = 1;
       p.DosuiGroundLv = -3.5;
       for (int r = 0; r < 4; ++r) {
         p.JskajyuQ[r][0] = 1 + r;
         p.JskajyuQ[r][1] = 5 + r;
         for (int c = 2; c < 9; ++c)
           p.JskajyuQ[r][c] = 99;
       }
       p.JknPtnOld = {0, 0, 1, 1}; // from 2200 only
     },
     [](Project& p) {
       p.JknPtnOld = {0, 0, 1, 1};
       p.JskajyuBearingSw = p.JskajyuStabSw = p.JknTopSw = 1;
       p.DoatsuInput = 2;
     },
     [](const Project& p) {
       EXPECT_EQ(p.LoadedPre2200, 1);
       EXPECT_EQ(p.DosuiGroundSw, 1);
       EXPECT_EQ(p.DosuiGroundLv, -3.5);
       EXPECT_EQ(p.JknPtnOld, (qlv::Arr<int, 4>{1, 1, 0, 0}));
       EXPECT_EQ(p.CaseSw, (qlv::Arr<int, 9>{1, 1, 0, 0, 0, 0, 0, 0, 0}));
       EXPECT_EQ(p.JskajyuBearingSw + p.JskajyuStabSw + p.JknTopSw + p.DoatsuInput, 0);
       // H.W.L. and the receding wave as the L.W.L.; the load cases spread from the old columns.
       for (int r = 0; r < 3; ++r) {
         const double n = 1 + r, s = 5 + r;
         EXPECT_EQ(p.JskajyuQ[r], (qlv::Arr<double, 9>{n, s, n, n, s, n, n, s, n})) << r;
       }
       // Row 3 had no old columns beyond the first two.
       EXPECT_EQ(p.JskajyuQ[3], (qlv::Arr<double, 9>{4, 8, 0, 0, 0, 0, 4, 8, 0}));
     }},
    {"2200 lacks the crown naming, the later forces of cases 0..4 and the embankment angle", 2200,
     [](Project& p) {
       p.KntNameSw = 1;
       p.MoritsuchiAngleSw = 1;
       p.GaiCnt = {2, 1, 3};
       p.GaiDat[0][0] = {"旧荷重", 1, 2, 3, 4};
       p.GaiDat[2][2] = {"X", 5, 6, 7, 8};
     },
     [](Project& p) { p.GaiDat[9][4].V = 3; },
     [](const Project& p) {
       EXPECT_EQ(p.KntNameSw, 0);
       EXPECT_EQ(p.MoritsuchiAngleSw, 0);
       // The rows of the older lines (three of cases 0 to 2) stay; the rest of the group is
       // cleared.
       EXPECT_EQ(p.GaiCnt, (qlv::Arr<int, 9>{2, 1, 3}));
       for (int j = 0; j < 5; ++j)
         for (int r = 0; r < 10; ++r) {
           const qlv::GaiRec& g = p.GaiDat[r][j];
           if ((r == 0 && j == 0) || (r == 2 && j == 2))
             continue;
           EXPECT_TRUE(g.Name.empty() && g.V == 0 && g.H == 0 && g.X == 0 && g.Y == 0) << r << j;
         }
       const qlv::GaiRec& first = p.GaiDat[0][0];
       EXPECT_EQ(first.Name, "旧荷重");
       EXPECT_EQ(first.V + first.H + first.X + first.Y, 1 + 2 + 3 + 4);
       EXPECT_EQ(p.GaiDat[2][2].Name, "X");
       EXPECT_EQ(p.GaiDat[2][2].Y, 8);
     }},
    {"3003 has no base-width inputs", 3003,
     [](Project& p) {
       p.BaseWidthSw = 1;
       p.BaseWidth = 5;
     },
     [](Project& p) {
       p.BaseWidthSw = 1;
       p.BaseWidth = 5;
       SpoilGround(p);
     },
     [](const Project& p) {
       EXPECT_EQ(p.BaseWidthSw, 0);
       EXPECT_EQ(p.BaseWidth, 0);
       for (const qlv::JbRec& jb : p.JbDat)
         EXPECT_EQ(jb.NrNqSw, 0);
     }},
    {"2299 resets the mound and excavation inputs",
     2299,
     {},
     SpoilGround,
     [](const Project& p) {
       for (const qlv::JbRec& jb : p.JbDat) {
         EXPECT_EQ(jb.FpBearingSw + jb.NqGammaSw, 0);
         EXPECT_EQ(jb.MoundL1 + jb.MoundS1 + jb.MoundL2 + jb.MoundS2, 0);
         EXPECT_EQ(jb.ExcTl1 + jb.ExcTs1 + jb.ExcTl2 + jb.ExcTs2, 0);
       }
     }},
    {"3007 has no pull-out inputs",
     3007,
     {},
     [](Project& p) {
       p.SnakaK = p.SnakaF = p.SnakaQ = 9;
       p.SnakaLayCnt = 2;
       p.SnakaTop.fill(9);
       p.SnakaGammaW.fill(9);
     },
     [](const Project& p) {
       EXPECT_EQ(p.SnakaK, 0.6);
       EXPECT_EQ(p.SnakaF, 0.7);
       EXPECT_EQ(p.SnakaQ, 0);
       EXPECT_EQ(p.SnakaLayCnt, 0);
       for (int k = 0; k < 3; ++k)
         EXPECT_EQ(p.SnakaTop[k] + p.SnakaGammaW[k], 0);
     }},
    {"3008 with tides that differ in row 1 switches the surcharge per case on", 3008,
     [](Project& p) {
       for (auto& row : p.JskajyuQ)
         row.fill(2.5);
       p.JskajyuQ[1][7] = 2.6;
     },
     [](Project& p) { p.JskajyuCaseSw = 0; },
     [](const Project& p) { EXPECT_EQ(p.JskajyuCaseSw, 1); }},
    {"3008 with equal tides keeps one surcharge for all", 3008,
     [](Project& p) {
       for (auto& row : p.JskajyuQ)
         row.fill(2.5);
       p.JskajyuQ[3][7] = 9; // row 3 does not count
     },
     [](Project& p) { p.JskajyuCaseSw = 1; },
     [](const Project& p) { EXPECT_EQ(p.JskajyuCaseSw, 0); }},
    {"3010 has empty tables of phi from N values", 3010,
     [](Project& p) {
       p.JbCnt = 2;
       p.JbDat[0].FaiCnt = 3;
       p.JbDat[0].FaiGamma.fill(8);
     },
     SpoilGround,
     [](const Project& p) {
       for (const qlv::JbRec& jb : p.JbDat) {
         EXPECT_EQ(jb.FaiCnt, 0);
         for (int u = 0; u < qlv::kFaiMax; ++u) {
           EXPECT_EQ(jb.FaiLv[u] + jb.FaiN[u] + jb.FaiThk[u] + jb.FaiPvo[u] + jb.FaiPhi[u], 0);
           EXPECT_EQ(jb.FaiGamma[u], 10.0);
         }
         EXPECT_EQ(jb.FaiGammaSw, 0);
         EXPECT_EQ(jb.FaiGammaAll, 10.0);
         EXPECT_EQ(jb.FaiNSum + jb.FaiNAvg + jb.FaiPhiSum + jb.FaiPhiAvg + jb.FaiPhiUse, 0);
       }
     }},
    {"3017 takes the SCP clay factors from the SCP sand factors",
     3017,
     [](Project& p) {
       p.SfScpSand = {3.1, 3.2};
       p.SfScpClay = {9, 9};
     },
     {},
     [](const Project& p) {
       EXPECT_EQ(p.SfScpClay, (qlv::Arr<double, 2>{3.1, 3.2}));
     }},
    {"3021 lets every force in use act on every study point in use",
     3021,
     [](Project& p) {
       p.KntCnt = 3;
       p.GaiCnt = {1, 0, 0, 0, 0, 0, 0, 0, 2};
     },
     {},
     [](const Project& p) {
       EXPECT_EQ(p.GaiDat[0][0].Use, (qlv::Arr<int, 15>{1, 1, 1}));
       EXPECT_EQ(p.GaiDat[1][8].Use, (qlv::Arr<int, 15>{1, 1, 1}));
       EXPECT_EQ(p.GaiDat[2][8].Use, (qlv::Arr<int, 15>{})); // not in use
       EXPECT_EQ(p.GaiDat[0][1].Use, (qlv::Arr<int, 15>{}));
       EXPECT_EQ(p.SnakaSw, 1);
     }},
    {"3020 has no anchor: off at 45 degrees, study points untouched", 3020,
     [](Project& p) {
       p.AnkaOn = 1;
       p.AnkaAlpha = 30;
     },
     [](Project& p) {
       p.AnkaOn = 1;
       p.AnkaAlpha = 30;
       p.AnkaX = p.AnkaY = p.AnkaPitch = 2;
       p.AnkaSpare = 1;
     },
     [](const Project& p) {
       EXPECT_EQ(p.AnkaOn, 0);
       EXPECT_EQ(p.AnkaAlpha, 45.0);
       EXPECT_EQ(p.AnkaX + p.AnkaY + p.AnkaPitch + p.AnkaSpare, 0);
       EXPECT_EQ(p.KntAnkaSw, (qlv::Arr<int, 15>{}));
     }},
    {"3035 with the anchor on puts it on every study point",
     3035,
     [](Project& p) { p.AnkaOn = 1; },
     {},
     [](const Project& p) {
       EXPECT_EQ(p.AnkaOn, 1);
       for (int k : p.KntAnkaSw)
         EXPECT_EQ(k, 1);
     }},
    {"3043 keeps the default liquefaction switches of the backfill",
     3043,
     [](Project& p) {
       p.HaimenLaySw.fill(1);
       p.DosuiRwlSw = 1;
     },
     {},
     [](const Project& p) {
       EXPECT_EQ(p.HaimenLaySw, (qlv::Arr<int, 16>{}));
       EXPECT_EQ(p.DosuiRwlSw, 1);
     }},
};

TEST(ConditionsVersions, EachMissingGroupGetsItsRule) {
  for (const GroupCase& c : kGroupCases) {
    SCOPED_TRACE(c.name);
    auto p = NewProject();
    if (c.written)
      c.written(*p);
    auto r = ReadInto(qlv_test::JknLinesOfVersion(*p, c.version), false, c.spoilt);
    EXPECT_EQ(r->version, c.version);
    EXPECT_TRUE(r->msg.entries.empty());
    c.check(*r->p);
  }
}

// A current file without its last line was cut short: it is refused naming the line where it
// ended, as a file without any other group of its version is.
TEST(ConditionsVersions, CurrentFileWithoutItsLastLineIsRefused) {
  auto p = NewProject();
  qlv_test::FillConditions(*p);
  auto cut = qlv_test::WriteLines(qlv::WriteJknFile, *p);
  cut.pop_back();
  auto q = NewProject();
  int v = 2000;
  MessageRecorder msg;
  EXPECT_FALSE(qlv::ReadJknFile(*q, cut, v, "CUT.TJ2", msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "FILE READ ERROR\r\n[CUT.TJ2]\r\n" +
                                     std::to_string(cut.size() + 1) +
                                     "行目: ファイルが途中で終わっています。");
}

// The line table of the older versions holds every line the writer writes now, so that a new
// line fails here, naming it, rather than in every test of an older version.
TEST(ConditionsVersions, TheLineTableHoldsEveryLineOfTheCurrentVersion) {
  for (bool filled : {false, true}) {
    SCOPED_TRACE(filled ? "every group set" : "new project");
    auto p = NewProject();
    if (filled)
      qlv_test::FillConditions(*p);
    const auto written = qlv_test::WriteLines(qlv::WriteJknFile, *p);
    const auto table = qlv_test::JknLinesOfVersion(*p, qlv::kDatVersion);
    EXPECT_EQ(qlv_test::JknFirstDifference(table, written, qlv_test::JknFixtureOf(*p)), "")
        << "version " << qlv::kDatVersion
        << ": the line table of JknLinesOfVersion and the writer's lines differ";
  }
}

// A current file that ends before a group (a file cut while copied) is refused, naming the file
// and the line where it ended; a file of the version before the group, which ends at the same
// place, is read; so is the last group's.
TEST(ConditionsVersions, CurrentFileCutBeforeAGroupIsRefusedAnOlderOneWithoutItIsNot) {
  auto p = NewProject();
  qlv_test::FillConditions(*p);
  const auto current = qlv_test::JknLinesOfVersion(*p, qlv::kDatVersion);
  // The first version of each group the reader may find missing.
  const std::vector<int> kSince = qlv_test::JknGroupVersions();
  for (int since : kSince) {
    SCOPED_TRACE(since);
    auto older = ReadInto(qlv_test::JknLinesOfVersion(*p, since - 1), false);
    EXPECT_EQ(older->version, since - 1);
    EXPECT_TRUE(older->msg.entries.empty());

    const size_t kept = qlv_test::JknLinesOfVersion(*p, since - 1).size();
    ASSERT_LT(kept, current.size());
    const std::vector<std::string> cut(current.begin(), current.begin() + static_cast<long>(kept));
    auto q = NewProject();
    int v = 2000;
    MessageRecorder msg;
    EXPECT_FALSE(qlv::ReadJknFile(*q, cut, v, "CUT.TJ2", msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].caption, "INF");
    EXPECT_EQ(msg.entries[0].text, "FILE READ ERROR\r\n[CUT.TJ2]\r\n" + std::to_string(kept + 1) +
                                       "行目: ファイルが途中で終わっています。");
  }
}

// A newer release's conditions file may hold lines this one does not know: it is refused at its
// line 1, never read as this release's.
TEST(ConditionsVersions, ANewerVersionIsRefusedAtItsFirstLine) {
  auto p = NewProject();
  qlv_test::FillConditions(*p);
  auto lines = qlv_test::WriteLines(qlv::WriteJknFile, *p);
  lines[0] = std::to_string(qlv::kDatVersion + 1);
  auto q = NewProject();
  int v = 2000;
  MessageRecorder msg;
  EXPECT_FALSE(qlv::ReadJknFile(*q, lines, v, "NEW.TJ2", msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_NE(msg.entries[0].text.find("1行目: このファイルはデータバージョン " +
                                     std::to_string(qlv::kDatVersion + 1) + " で"),
            std::string::npos)
      << msg.entries[0].text;
}

} // namespace
