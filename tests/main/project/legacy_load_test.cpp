// Whole projects of older data versions through the loader: the readers' version rules and the
// upgrades after them, in the loader's order.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "main/project/load_project.h"
#include "main/project/save_project.h"
#include "platform/text_file.h"
#include "tests/main/project/legacy_writer.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using qlv::Arr;
using qlv::BlkRec;
using qlv::MessageRecorder;
using qlv::Project;
using qlv_test::NewProject;

// A project as the first versions saved it: gravitational units, fill layers bottom up with a
// level where the saturated weight now goes.
std::unique_ptr<Project> EarlyProject() {
  auto p = NewProject();
  p->JknFileTitle = "旧岸壁";
  p->GammaW = 1.03;
  p->JknTideOld = {2.0, 0.0, 0.5};
  p->SfToeQa = {40, 60};
  for (int r = 0; r < 4; ++r) {
    p->JskajyuQ[r][0] = 1.0;
    p->JskajyuQ[r][1] = 0.5;
  }
  for (auto& g : p->HaimenGamma)
    g = {1.8, 1.0, 9};
  p->JbCnt = 1;
  p->JbDat[0].Type = 1;
  p->JbDat[0].GammaA = {1.8, 1.0};
  p->JbDat[0].GammaB = {1.9, 1.0};
  p->JbDat[0].ClayK = 0.5;
  p->KntCnt = 1;
  p->KntDat[0].No = 0;
  for (auto& g : p->KntDat[0].LyrGamma)
    g = {1.8, 1.0, 9};
  p->KntToe[0].X = {3, 4};

  BlkRec& rect = p->BlkDat[0];
  rect.Kind = qlv::kKindRect;
  rect.NinGamma = {2.3, 1.3, 0};
  BlkRec& ksn = p->BlkDat[1];
  ksn.Kind = qlv::kKindCaisson;
  ksn.KsnX = 2, ksn.KsnY = -12;
  ksn.KsnH = 10, ksn.KsnB = 8, ksn.KsnFootL = 1, ksn.KsnFootH = 0.5;
  ksn.KsnCellCntX = 2, ksn.KsnCellX = {3.6, 3.6}, ksn.KsnSideX = 0.4, ksn.KsnPartX = 0.2;
  ksn.KsnBottom = 0.8;
  ksn.KsnGamma = {2.45, 1.42};
  ksn.KsnLyrCnt = 2;
  ksn.KsnLyrName = {"下", "上"};
  ksn.KsnLyrT[0][0] = 1.0;
  ksn.KsnLyrT[1][0] = 4.0;
  ksn.KsnLyrGammaSat = {4.0, 10.0};
  ksn.KsnLyrGammaWet = {1.8, 2.0};
  ksn.KsnLyrGammaSub = {1.0, 1.1};
  p->BlkCnt = 2;
  p->BlkNo = {7, 9}; // not in files before 2200
  return p;
}

struct Loaded {
  std::unique_ptr<Project> p;
  MessageRecorder msg;
};

std::unique_ptr<Loaded> Load(Project& written, int version, Project* into = nullptr) {
  qlv_test::TempDir dir;
  const auto path = qlv_test::WriteProjectOfVersion(written, version, dir.path() / "旧");
  auto r = std::make_unique<Loaded>();
  r->p = into ? std::make_unique<Project>(*into) : NewProject();
  EXPECT_TRUE(qlv::LoadProjectFiles(*r->p, path.string(), r->msg))
      << (r->msg.entries.empty() ? "" : r->msg.entries[0].text);
  return r;
}

TEST(LegacyLoad, FirstFormIsRepairedAndConvertedToSiUnits) {
  auto written = EarlyProject();
  auto r = Load(*written, 1120);
  const Project& p = *r->p;
  EXPECT_TRUE(r->msg.entries.empty());
  EXPECT_EQ(p.DatVersion, 1120);
  EXPECT_EQ(p.LoadedPre2200, 1);
  EXPECT_EQ(p.JknFileTitle, "旧岸壁");
  EXPECT_EQ(p.GammaW, 10.1);
  EXPECT_EQ(p.SfToeQa, (Arr<double, 2>{392, 392}));
  EXPECT_EQ(p.CaseSw, (Arr<int, 9>{1, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.CaseTide, (Arr<double, 3>{0.0, 2.0, 0.0}));
  EXPECT_EQ(p.CaseRwl, (Arr<double, 3>{0.5, 2.0, 0.0}));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 9; ++c)
      EXPECT_DOUBLE_EQ(p.JskajyuQ[r][c], c % 3 == 1 ? 4.9 : 9.8) << r << "," << c;
  EXPECT_EQ(p.HaimenGamma[15], (Arr<double, 3>{18, 10, 20}));
  EXPECT_EQ(p.KntDat[0].LyrGamma[15], (Arr<double, 3>{18, 10, 20}));
  EXPECT_EQ(p.JbDat[0].GammaC, (Arr<double, 2>{19, 10}));
  EXPECT_DOUBLE_EQ(p.JbDat[0].ClayK, 4.903);
  EXPECT_EQ(p.KntToe[0].X, (Arr<double, 2>{9999, 9999}));
  EXPECT_EQ(p.JknHikiOn, 2);
  EXPECT_EQ(p.DosuiSw, 2);
  EXPECT_EQ(p.BlkNo, (Arr<int, 20>{0, 1}));

  const BlkRec& rect = p.BlkDat[0];
  EXPECT_DOUBLE_EQ(rect.NinGamma[0], 22.6);
  EXPECT_DOUBLE_EQ(rect.NinGamma[1], 12.8);
  EXPECT_DOUBLE_EQ(rect.NinGamma[2], 22.6);
  EXPECT_EQ(rect.NinPsf, 3); // 12.8 is no class's submerged weight
  const BlkRec& ksn = p.BlkDat[1];
  EXPECT_DOUBLE_EQ(ksn.KsnGamma[0], 24.0);
  EXPECT_DOUBLE_EQ(ksn.KsnGamma[1], 13.9);
  EXPECT_EQ(ksn.KsnPsf, 0);    // classed in kN/m³: reinforced concrete
  EXPECT_GT(ksn.KsnVtxCnt, 0); // outline rebuilt
  EXPECT_EQ(ksn.KsnLyrName[0], "上");
  EXPECT_EQ(ksn.KsnLyrGammaSat, (Arr<double, 9>{20, 18}));
  EXPECT_EQ(ksn.KsnLyrGammaWet, (Arr<double, 9>{20, 18}));
  EXPECT_EQ(ksn.KsnLyrGammaSub, (Arr<double, 9>{11, 10}));
  for (int c = 0; c < 2; ++c) { // every chamber holds the repaired thickness
    EXPECT_EQ(ksn.KsnLyrT[0][c], 6.0) << c;
    EXPECT_EQ(ksn.KsnLyrT[1][c], 3.0) << c;
  }
}

// The second form with receding-wave tides at the L.W.L. and at a level of its own.
std::unique_ptr<Project> SecondFormProject() {
  auto p = EarlyProject();
  p->JknHikiOn = 1;
  p->HikiOldTideSw = {1, 1, 0, 0};
  p->HikiOldTideLv = {0.0, 1.0};
  p->HikiOldTideNm = {"LWL", "任意", "", ""};
  p->WaveHd = {3.0, 4.0};
  return p;
}

TEST(LegacyLoad, SecondFormKeepsItsOwnItemsAndGetsItsRecedingWaveCases) {
  auto written = SecondFormProject();
  auto r = Load(*written, 1130);
  const Project& p = *r->p;
  EXPECT_TRUE(r->msg.entries.empty());
  EXPECT_EQ(p.DatVersion, 1130);
  EXPECT_EQ(p.CaseSw, (Arr<int, 9>{1, 1, 1, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(p.CaseTide[2], 1.0);
  EXPECT_EQ(p.CaseTideNm[2], "任意");
  EXPECT_DOUBLE_EQ(p.CaseRwl[2], 1.333);
  EXPECT_EQ(p.WaveHd, (Arr<double, 4>{3.0, 0, 4.0, 0}));
  EXPECT_EQ(p.KntToe[0].X, (Arr<double, 2>{3, 4}));
  EXPECT_EQ(p.BlkDat[1].KsnLyrName[0], "下"); // stored top down already
  EXPECT_EQ(p.SfToeQa, (Arr<double, 2>{392, 589}));
  EXPECT_EQ(p.GammaW, 10.1);
}

TEST(LegacyLoad, SecondOldProjectTakesNothingFromTheFirst) {
  auto first = SecondFormProject();
  auto second = EarlyProject();
  second->JknFileTitle = "二つ目";
  second->KntDat[0].LyrGamma[0] = {1.7, 0.9, 9};
  auto a = Load(*first, 1130);
  auto after_first = Load(*second, 1120, a->p.get());
  auto alone = Load(*second, 1120);
  EXPECT_EQ(qlv_test::WriteAll(*after_first->p), qlv_test::WriteAll(*alone->p));
  EXPECT_EQ(after_first->p->CaseSw, alone->p->CaseSw);
  EXPECT_EQ(after_first->p->KntDat[0].LyrGamma[0], (Arr<double, 3>{17, 9, 20}));
}

// Three rows of other external forces per case, named after case and row.
void FillOldForces(Project& p, int cases) {
  for (int j = 0; j < cases; ++j) {
    p.GaiCnt[j] = 3 - j % 2; // 3, 2, 3
    for (int r = 0; r < 3; ++r) {
      qlv::GaiRec& g = p.GaiDat[r][j];
      g.Name = "外力" + std::to_string(j) + std::to_string(r);
      g.V = 1.0 + j + 0.1 * r;
      g.H = 0.5 + 0.25 * r;
      g.X = 2.0 + r;
      g.Y = -1.0 - j;
    }
  }
}

// Files before 2204 hold their forces in the older lines; the rows come over with the values
// as written (SI from 2000 on), in use at every study point.
TEST(LegacyLoad, OlderForceRowsComeOverIntoTheForceTable) {
  auto written = NewProject();
  written->KntCnt = 2;
  written->KntDat[0].No = 0;
  written->KntDat[1].No = 1;
  FillOldForces(*written, 3);
  auto r = Load(*written, 2150);
  const Project& p = *r->p;
  EXPECT_TRUE(r->msg.entries.empty());
  EXPECT_EQ(p.GaiCnt, (Arr<int, 9>{3, 2, 3, 0, 0, 0, 0, 0, 0}));
  for (int j = 0; j < 3; ++j)
    for (int row = 0; row < 3; ++row) {
      SCOPED_TRACE(std::to_string(j) + "," + std::to_string(row));
      const qlv::GaiRec& g = p.GaiDat[row][j];
      EXPECT_EQ(g.Name, written->GaiDat[row][j].Name);
      EXPECT_EQ(g.V, written->GaiDat[row][j].V);
      EXPECT_EQ(g.H, written->GaiDat[row][j].H);
      EXPECT_EQ(g.X, written->GaiDat[row][j].X);
      EXPECT_EQ(g.Y, written->GaiDat[row][j].Y);
      const int use = row < p.GaiCnt[j] ? 1 : 0;
      EXPECT_EQ(g.Use[0], use);
      EXPECT_EQ(g.Use[1], use);
      EXPECT_EQ(g.Use[2], 0);
    }
}

// Gravitational units before 2000: V and H in tf/m become kN/m (factor 9.80665, to 0.001);
// positions stay. The legacy forms have cases 0 and 1 only.
TEST(LegacyLoad, OlderForceRowsOfTheLegacyFormAreConvertedToSiUnits) {
  auto written = EarlyProject();
  FillOldForces(*written, 2);
  auto r = Load(*written, 1130);
  const Project& p = *r->p;
  EXPECT_TRUE(r->msg.entries.empty());
  EXPECT_EQ(p.GaiCnt[0], 3);
  EXPECT_EQ(p.GaiCnt[1], 2);
  EXPECT_EQ(p.GaiCnt[2], 0);
  // 1.0 → 9.80665 → 9.807; 2.2 → 21.57463 → 21.575; 0.5 → 4.903325 → 4.903;
  // 1.0 → 9.807 for H of row 2.
  EXPECT_DOUBLE_EQ(p.GaiDat[0][0].V, 9.807);
  EXPECT_DOUBLE_EQ(p.GaiDat[2][1].V, 21.575);
  EXPECT_DOUBLE_EQ(p.GaiDat[0][0].H, 4.903);
  EXPECT_DOUBLE_EQ(p.GaiDat[2][1].H, 9.807);
  EXPECT_EQ(p.GaiDat[2][1].X, 4.0);
  EXPECT_EQ(p.GaiDat[2][1].Y, -2.0);
  EXPECT_EQ(p.GaiDat[1][0].Name, "外力01");
}

// A count beyond the three rows of the older lines has nothing for its further rows: they are
// named in a notice and not kept as forces of zero.
TEST(LegacyLoad, OlderForceRowsBeyondTheOldLinesAreNamed) {
  struct Case {
    const char* name;
    int case_no, count;
    const char* notice;
  };
  const Case cases[] = {
      {"two rows of L.W.L. normal", 0, 5,
       "その他外力(L.W.L. 常時)の4行目から5行目は読み込まれませんでした。"},
      {"one row of the receding wave", 2, 4,
       "その他外力(L.W.L. 引波時)の4行目は読み込まれませんでした。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto written = NewProject();
    FillOldForces(*written, 3);
    written->GaiCnt[c.case_no] = c.count;
    for (int row = 3; row < c.count; ++row)
      written->GaiDat[row][c.case_no] = {"不明", 7.0, 1.0, 3.0, -4.0};
    auto r = Load(*written, 2150);
    const Project& p = *r->p;
    ASSERT_EQ(r->msg.entries.size(), 1u);
    EXPECT_EQ(r->msg.entries[0].text, c.notice);
    EXPECT_EQ(r->msg.entries[0].icon, qlv::MsgIcon::Info);
    EXPECT_EQ(p.GaiCnt[c.case_no], 3);
    EXPECT_EQ(p.GaiDat[2][c.case_no].Name, written->GaiDat[2][c.case_no].Name);
    EXPECT_EQ(p.GaiDat[3][c.case_no].Name, "");
    EXPECT_EQ(p.GaiDat[3][c.case_no].V, 0);
  }

  // A load that fails afterwards replaces nothing and gives only its error, not the notice.
  auto written = NewProject();
  written->GaiCnt[0] = 4;
  qlv_test::TempDir dir;
  const auto path = qlv_test::WriteProjectOfVersion(*written, 2150, dir.path() / "旧");
  std::filesystem::remove(dir.path() / "旧.TB2");
  auto before = NewProject();
  MessageRecorder msg;
  EXPECT_FALSE(qlv::LoadProjectFiles(*before, path.string(), msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].caption, "BLK");
}

// The oldest form has none of the legacy receding-wave elements below; they must not come from
// the project open before and go on into the next save.
TEST(LegacyLoad, OldestFormTakesNoLegacyRecedingWaveElementOfTheProjectBefore) {
  auto first = NewProject();
  first->HikiOldVal = {1, 2, 3, 4};
  first->HikiOldName = {"a", "b", "c", "d"};
  first->HikiOldTideSw = {1, 0, 1, 1};
  first->HikiOldTideLv = {0.5, 0, 1.5, 2.5};
  first->HikiOldTideNm = {"e", "f", "g", "h"};
  auto a = Load(*first, 3044);
  ASSERT_EQ(a->p->HikiOldName[3], "d");
  auto second = EarlyProject();
  auto after_first = Load(*second, 1120, a->p.get());
  auto alone = Load(*second, 1120);
  EXPECT_EQ(qlv_test::WriteAll(*after_first->p), qlv_test::WriteAll(*alone->p));
  const Project& p = *after_first->p;
  EXPECT_EQ(p.HikiOldVal, (Arr<double, 4>{0, 0, 0, 0}));
  EXPECT_EQ(p.HikiOldName, (Arr<std::string, 4>{"H.W.L", "L.W.L", "", ""}));
  EXPECT_EQ(p.HikiOldTideSw[3], 0);
  EXPECT_EQ(p.HikiOldTideLv[3], 0);
  EXPECT_EQ(p.HikiOldTideNm[3], "");
}

TEST(LegacyLoad, Version2150SetLoadsWithoutEarthPressureFileAndGetsItsLaterParts) {
  auto written = NewProject();
  written->GammaW = 10.3;
  written->DosuiGroundSw = 1;
  for (int r = 0; r < 4; ++r) {
    written->JskajyuQ[r][0] = 10 + r;
    written->JskajyuQ[r][1] = 5;
  }
  written->KntCnt = 1;
  written->KntDat[0].No = 0;
  written->KntDat[0].Incl = 5; // not in files before 3029
  BlkRec& b = written->BlkDat[3];
  b.Kind = qlv::kKindPolygon;
  b.NinGamma = {22.6, 12.5, 22.6};
  b.NinWLen = 3;
  written->BlkCnt = 1;
  written->BlkNo[3] = 9;
  auto r = Load(*written, 2150);
  const Project& p = *r->p;
  EXPECT_TRUE(r->msg.entries.empty());
  EXPECT_EQ(p.DatVersion, 2150);
  EXPECT_EQ(p.LoadedPre2200, 1);
  EXPECT_EQ(p.DosuiGroundSw, 1);
  EXPECT_EQ(p.GammaW, 10.3); // SI already
  for (int row = 0; row < 3; ++row) {
    const double n = 10 + row;
    EXPECT_EQ(p.JskajyuQ[row], (Arr<double, 9>{n, 5, n, n, 5, n, n, 5, n})) << row;
  }
  EXPECT_EQ(p.BlkDat[3].NinPsf, 1);
  EXPECT_EQ(p.BlkDat[3].NinWLen, 1.0);
  EXPECT_EQ(p.BlkNo[3], 0);
  EXPECT_EQ(p.KntDat[0].Incl, 0);
  for (int c = 0; c < qlv::kCaseCnt; ++c)
    EXPECT_EQ(p.DapDat[c].Case, -1);
}

// A gravitational project and its twin saved in SI at 2150 (each value as the conversion gives
// it by hand) load into one project: under the partial-factor method the engine reads the same
// calculation inputs from both, so computes the same results. The weight classes come from the
// converted weights: reinforced concrete 24.0 / 13.9 is class 0, plain concrete 22.6 / 12.5 class
// 1, fill sand 20 / 18 / 10 class 2, and their factors (not 1.0) reach the engine.
TEST(LegacyLoad, GravitationalProjectAndItsSiTwinGiveTheSameCalculationInputs) {
  auto grav = EarlyProject();
  grav->BlkDat[0].NinGamma = {2.3, 1.27, 2.3};
  BlkRec& ksn = grav->BlkDat[1];
  ksn.KsnLyrGammaWet = {1.8, 1.9};
  ksn.KsnLyrGammaSub = {1.0, 1.0};
  ksn.KsnLyrGammaSat = {2.0, 2.0};
  ksn.KsnLyrT[0][0] = 2.0;
  ksn.KsnLyrT[1][0] = 3.0;
  for (int s = 1; s < 5; ++s) // the sections not in use are written and converted too
    grav->JbDat[s].GammaA = grav->JbDat[s].GammaB = {1.8, 1.0};
  for (auto& jb : grav->JbDat) {
    jb.GammaC = {1.8, 1.0};
    jb.ScpGamma = 1.0;
  }
  for (auto& k : grav->KntDat) // every study point's weights, in use or not
    for (auto& g : k.LyrGamma)
      g = {1.8, 1.0, 9};

  auto si = std::make_unique<Project>(*grav);
  for (int s = 1; s < 5; ++s)
    si->JbDat[s].GammaA = si->JbDat[s].GammaB = {18, 10}; // 17.64, 9.8
  for (auto& jb : si->JbDat) {
    jb.GammaC = {18, 10};
    jb.ScpGamma = 10;
  }
  si->GammaW = 10.1;
  si->SfToeQa = {392, 589}; // 392.4, 588.6
  for (int r = 0; r < 4; ++r) {
    si->JskajyuQ[r][0] = 9.8; // 9.80665
    si->JskajyuQ[r][1] = 4.9;
  }
  for (auto& g : si->HaimenGamma)
    g = {18, 10, 20}; // 17.64, 9.8; the saturated 2.0 the older files lack
  for (auto& k : si->KntDat)
    for (auto& g : k.LyrGamma)
      g = {18, 10, 20};
  si->JbDat[0].GammaA = {18, 10};
  si->JbDat[0].GammaB = {19, 10};              // 18.62
  si->JbDat[0].ClayK = 4.903;                  // 4.903325
  si->BlkDat[0].NinGamma = {22.6, 12.5, 22.6}; // 22.563, 12.4587
  si->BlkDat[1].KsnGamma = {24.0, 13.9};       // 24.0345, 13.9302
  si->BlkDat[1].KsnLyrGammaWet = {18, 19};     // 17.64, 18.62
  si->BlkDat[1].KsnLyrGammaSub = {10, 10};
  si->BlkDat[1].KsnLyrGammaSat = {20, 20};
  // What files up to 1130 lack, as the load sets it.
  si->DosuiSw = 2;
  si->SfClay = {1.5, 1.5};
  si->SfScpSand = {2.5, 2.5};
  si->JknKh[2] = si->JknKh[0];

  auto from_grav = Load(*grav, 1130);
  auto from_si = Load(*si, 2150);
  EXPECT_EQ(from_grav->p->BlkDat[0].NinPsf, 1);
  EXPECT_EQ(from_grav->p->BlkDat[1].KsnPsf, 0);
  EXPECT_EQ(from_grav->p->BlkDat[1].KsnLyrPsf, (Arr<int, 9>{2, 3}));
  std::array<std::string, 4> inputs[2];
  int k = 0;
  for (Loaded* l : {from_grav.get(), from_si.get()}) {
    l->p->PsfMethod = 1;
    auto contents = qlv::BuildProjectContents(*l->p, qlv::kSaveWorkDir, l->msg);
    ASSERT_TRUE(contents.has_value());
    inputs[k++] = *contents;
  }
  for (int f = 0; f < 4; ++f) {
    const auto a = plat::split_lines(inputs[0][f]), b = plat::split_lines(inputs[1][f]);
    ASSERT_EQ(a.size(), b.size()) << f;
    for (size_t n = 0; n < a.size(); ++n)
      EXPECT_EQ(a[n], b[n]) << "file " << f << " line " << n + 1;
  }
  EXPECT_EQ(from_si->p->BlkDat[1].KsnPsf, 0);
}

} // namespace
