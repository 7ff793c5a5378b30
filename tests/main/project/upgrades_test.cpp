/*
 * Checks the steps that bring older project data to the present form: turning tide levels into
 * load cases, classing unit weights, repairing early versions and converting gravitational values
 * to SI. The functions change a Project in memory, so these tests need no files. TwoTideProject
 * and EarlyProject build the old data, with values chosen so that a moved or swapped element can
 * be recognised. Many checks look at a neighbour just past a limit, such as an unused layer or an
 * empty block slot, which must stay as it was.
 */
#include "main/project/upgrades.h"

#include <gtest/gtest.h>

#include <memory>

#include "layouts/dap_layout.h"
#include "tests/main/project/project_files_fixture.h"

namespace {

using qlv::Arr;
using qlv::BlkRec;
using qlv::MessageRecorder;
using qlv::Project;
using qlv_test::NewProject;

TEST(MapOldEarthPressureCase, OldNumbersToLoadCases) {
  struct Row {
    int old_case, load_case;
  };
  // The new numbers are not in the old order: old case 2 becomes load case 3, and old case 4
  // becomes load case 2.
  const Row rows[] = {
      {1, 1}, {2, 3}, {3, 4}, {4, 2},  {5, 5},     {6, 8}, // the six old cases
      {0, 0}, {7, 0}, {8, 0}, {-1, 0}, {32767, 0},         // anything else is case 0
  };
  for (const Row& r : rows)
    EXPECT_EQ(lay::dap_case_of_old_number(r.old_case), r.load_case) << r.old_case;
}

// The notice tells the user that one arbitrary tide level is now checked and asks for the data to
// be split. The tests compare the whole text, line break included.
const char* const kNotice =
    "旧データでは、引波時の検討において、複数の任意潮位で検討されています。\r\n"
    "今回のバージョンより任意潮位の検討は1潮位となりますので、お手数ですがデータを分けて処理を行"
    "って下さい。";

// Old data of two tides: H.W.L. 2.0, L.W.L. 0.0, residual water level 0.5; the receding-wave
// state checked at the given legacy tides, whose wave data are 10·k + field.
std::unique_ptr<Project> TwoTideProject(Arr<int, 4> tide_sw, Arr<double, 4> tide_lv) {
  auto p = NewProject();
  p->JknTideOld = {2.0, 0.0, 0.5};
  p->JknPtnOld = {1, 1, 1, 0};
  p->JknHikiOn = 1;
  p->WaveFormula = 1;
  p->HikiOldTideSw = tide_sw;
  p->HikiOldTideLv = tide_lv;
  p->HikiOldTideNm = {"潮位0", "潮位1", "潮位2", "潮位3"};
  p->HikiOldSw = 1;
  p->HikiOldVal = {1, 2, 3, 4};
  p->HikiOldName = {"a", "b", "c", "d"};
  p->HikiOldCoef = 0.3;
  // Each field gets a value that depends on k, so a row can be traced after it moves: WaveHd[2] is
  // 21 and WaveT[2] is 22.
  for (int k = 0; k < 4; ++k) {
    p->WaveLenSw[k] = k + 1;
    p->UpliftOff[k] = k + 2;
    p->ZansuiOff[k] = k + 3;
    p->WaveHd[k] = 10 * k + 1;
    p->WaveT[k] = 10 * k + 2;
    p->WaveL[k] = 10 * k + 3;
    p->WaveZa[k] = 10 * k + 4;
    p->WaveZb[k] = 10 * k + 5;
  }
  return p;
}

// Row `row` of the wave arrays holds element k of TwoTideProject's.
void ExpectWaveRow(const Project& p, int row, int k) {
  SCOPED_TRACE(row);
  EXPECT_EQ(p.WaveLenSw[row], k + 1);
  EXPECT_EQ(p.UpliftOff[row], k + 2);
  EXPECT_EQ(p.ZansuiOff[row], k + 3);
  EXPECT_EQ(p.WaveHd[row], 10 * k + 1);
  EXPECT_EQ(p.WaveT[row], 10 * k + 2);
  EXPECT_EQ(p.WaveL[row], 10 * k + 3);
  EXPECT_EQ(p.WaveZa[row], 10 * k + 4);
  EXPECT_EQ(p.WaveZb[row], 10 * k + 5);
}

void ExpectWaveRowEmpty(const Project& p, int row) {
  SCOPED_TRACE(row);
  // The values the fixture stores are all positive, so a sum of zero means none of them was left
  // in this row.
  EXPECT_EQ(p.WaveLenSw[row] + p.UpliftOff[row] + p.ZansuiOff[row], 0);
  EXPECT_EQ(p.WaveHd[row] + p.WaveT[row] + p.WaveL[row] + p.WaveZa[row] + p.WaveZb[row], 0);
}

TEST(UpgradeTideCases, RecedingWaveTidesAtBothLevelsAndOneOtherBecomeThreeCases) {
  // H.W.L. first, then L.W.L., then a level of its own.
  auto p = TwoTideProject({1, 1, 1, 0}, {2.0, 0.0, 1.0});
  MessageRecorder msg;
  qlv::UpgradeTideCases(*p, msg);
  EXPECT_TRUE(msg.entries.empty());
  // Three switches belong to each tide, in the order L.W.L., H.W.L., other level, and the third of
  // each is the receding wave. JknPtnOld {1, 1, 1, 0} goes to places 0, 1, 3 and 4; the three
  // legacy tides switch on 2, 5 and 8.
  EXPECT_EQ(p->CaseSw, (Arr<int, 9>{1, 1, 1, 1, 0, 1, 0, 0, 1}));
  EXPECT_EQ(p->CaseTide, (Arr<double, 3>{0.0, 2.0, 1.0}));
  EXPECT_EQ(p->CaseTideNm, (Arr<std::string, 3>{"L.W.L.", "H.W.L.", "潮位2"}));
  // L.W.L. keeps the old residual water level 0.5 and H.W.L. takes its own level. The other tide
  // gets 1 + 1/3, rounded to 1.333.
  EXPECT_EQ(p->CaseRwl[0], 0.5);
  EXPECT_EQ(p->CaseRwl[1], 2.0);
  EXPECT_DOUBLE_EQ(p->CaseRwl[2], 1.333);
  // L.W.L. was legacy element 1 and H.W.L. element 0, so these two rows change places. Copying in
  // place without keeping the old values would lose one of them.
  ExpectWaveRow(*p, 0, 1);
  ExpectWaveRow(*p, 1, 0);
  ExpectWaveRow(*p, 2, 2);
  ExpectWaveRowEmpty(*p, 3);
  // The legacy list now names the three rows; everything else of it starts empty.
  EXPECT_EQ(p->HikiOldTideSw, (Arr<int, 4>{1, 1, 1, 0}));
  EXPECT_EQ(p->HikiOldTideLv, (Arr<double, 4>{0.0, 2.0, 1.0, 0.0}));
  EXPECT_EQ(p->HikiOldTideNm, (Arr<std::string, 4>{"L.W.L.", "H.W.L.", "潮位2", ""}));
  EXPECT_EQ(p->HikiOldSw, 0);
  EXPECT_EQ(p->HikiOldVal, (Arr<double, 4>{}));
  EXPECT_EQ(p->HikiOldName, (Arr<std::string, 4>{}));
  EXPECT_EQ(p->HikiOldCoef, 0.0);
  // WaveFormula is not cleared along with the legacy list and keeps the fixture's value.
  EXPECT_EQ(p->WaveFormula, 1);
}

TEST(UpgradeTideCases, SecondOtherLevelIsLeftOutWithOneNotice) {
  // Neither 0.7 nor 1.2 is H.W.L. or L.W.L., and there is room for one such level. The first, 0.7,
  // is taken and 1.2 is dropped.
  auto p = TwoTideProject({1, 1, 1, 0}, {0.7, 0.0, 1.2});
  MessageRecorder msg;
  msg.answers.push_back(qlv::MsgAnswer::Cancel); // would be ignored, were it asked
  qlv::UpgradeTideCases(*p, msg);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, kNotice);
  EXPECT_EQ(msg.entries[0].caption, "");
  EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Warning);
  EXPECT_FALSE(msg.entries[0].question); // a notice with OK alone
  // No legacy tide stands at H.W.L., so place 5 stays off and wave row 1 is empty.
  EXPECT_EQ(p->CaseSw, (Arr<int, 9>{1, 1, 1, 1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(p->CaseTide[2], 0.7);
  EXPECT_EQ(p->CaseTideNm[2], "潮位0");
  ExpectWaveRow(*p, 0, 1);
  ExpectWaveRowEmpty(*p, 1);
  ExpectWaveRow(*p, 2, 0);
  // The legacy list follows the new rows, so the gap at H.W.L. appears here as well.
  EXPECT_EQ(p->HikiOldTideSw, (Arr<int, 4>{1, 0, 1, 0}));
}

TEST(UpgradeTideCases, LevelsWithinATenThousandthAreTheSameTide) {
  struct Row {
    double level;
    int case_on;
  };
  // 0.00005 counts as L.W.L. and switches on case 2; 2.00009 counts as H.W.L. and switches on case
  // 5. 0.0002 and 1.9998 are too far from either level and become tides of their own in case 8.
  const Row rows[] = {{0.00005, 2}, {-0.00009, 2}, {2.00009, 5}, {0.0002, 8}, {1.9998, 8}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    auto p = TwoTideProject({0, 0, 1, 0}, {0, 0, r.level});
    MessageRecorder msg;
    qlv::UpgradeTideCases(*p, msg);
    for (int c : {2, 5, 8})
      EXPECT_EQ(p->CaseSw[c], c == r.case_on ? 1 : 0) << c;
    // A level that matched one of the two tides must not be stored again as the third.
    EXPECT_EQ(p->CaseTide[2], r.case_on == 8 ? r.level : 0.0);
  }
}

TEST(UpgradeTideCases, ArbitraryTideResidualWaterLevelFollowsTheRule) {
  struct Row {
    int rule, digits, marume_sw;
    double rwl;
  };
  // H.W.L. 2.0, L.W.L. 0.0, arbitrary tide 1.0, old residual water level 0.5.
  const Row rows[] = {
      {0, 3, 0, 1.333},
      {1, 3, 0, 1.667},
      {2, 3, 0, 0.333},
      {3, 3, 0, 0.667},
      {7, 3, 0, 0.5},
      {0, 1, 0, 1.3},
      {0, 3, 1, 1.33},              // unit switch: 0.001 becomes 0.01
      {0, 400, 0, 1.0 + 1.0 / 3.0}, // no unit to round to: unrounded
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.rule << " " << r.digits << " " << r.marume_sw);
    // One legacy tide is on, at a level matching neither H.W.L. nor L.W.L., so it becomes the
    // third tide, whose residual water level is checked below.
    auto p = TwoTideProject({1, 0, 0, 0}, {1.0});
    p->HikiRwlRule = r.rule;
    p->HikiRwlDigits = r.digits;
    p->MarumeSw = r.marume_sw;
    MessageRecorder msg;
    qlv::UpgradeTideCases(*p, msg);
    EXPECT_DOUBLE_EQ(p->CaseRwl[2], r.rwl);
  }
}

TEST(UpgradeTideCases, WithoutTheRecedingWaveStateOnlyTheTwoTidesAreBuilt) {
  auto p = TwoTideProject({1, 1, 1, 0}, {2.0, 0.0, 1.0});
  // The value 2 means that the receding wave is not checked, although the legacy tides are still
  // switched on.
  p->JknHikiOn = 2;
  p->JknPtnOld = {0, 1, 0, 1};
  // Leftovers are planted in the case switches and the third tide to prove that the upgrade
  // overwrites them.
  p->CaseSw.fill(1);
  p->CaseTide[2] = 5;
  p->CaseTideNm[2] = "x";
  const auto before = *p;
  MessageRecorder msg;
  qlv::UpgradeTideCases(*p, msg);
  // JknPtnOld {0, 1, 0, 1} fills places 0, 1, 3 and 4; the receding-wave places and the third tide
  // are cleared.
  EXPECT_EQ(p->CaseSw, (Arr<int, 9>{0, 1, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(p->CaseTide, (Arr<double, 3>{0.0, 2.0, 0.0}));
  EXPECT_EQ(p->CaseTideNm[2], "");
  // The legacy list and the wave rows are not rearranged in this state, so they must equal the
  // copy taken before the call.
  EXPECT_EQ(p->HikiOldVal, before.HikiOldVal);
  EXPECT_EQ(p->HikiOldTideLv, before.HikiOldTideLv);
  EXPECT_EQ(p->WaveHd, before.WaveHd);
}

TEST(UpgradeTideCases, SurchargeColumnsSpreadOverTheNineLoadCases) {
  auto p = NewProject();
  // The five old columns hold 10 * c + r, and the rest hold -1, so a column that was not filled
  // shows itself.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 9; ++c)
      p->JskajyuQ[r][c] = c < 5 ? 10 * c + r : -1;
  p->JskajyuX1 = {1, 2, 3, 4, 5};
  p->JskajyuX2 = {6, 7, 8, 9, 10};
  MessageRecorder msg;
  qlv::UpgradeTideCases(*p, msg);
  for (int r = 0; r < 5; ++r) {
    // Row 3 becomes 3, 13, 43, 23, 33, 43, 3, 13, 43. The old fifth column serves the receding
    // wave of each tide, and the third tide reuses the first two columns.
    const double q0 = r, q1 = 10 + r, q2 = 20 + r, q3 = 30 + r, q4 = 40 + r;
    EXPECT_EQ(p->JskajyuQ[r], (Arr<double, 9>{q0, q1, q4, q2, q3, q4, q0, q1, q4})) << r;
  }
  EXPECT_EQ(p->JskajyuX1, (Arr<double, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(p->JskajyuX2, (Arr<double, 5>{6, 7, 8, 9, 10}));
}

TEST(ClassifyUnitWeights, ReferenceTriplesWithinATenThousandth) {
  struct Row {
    double sat, wet, sub;
    int cls;
  };
  // Three reference triples give classes 0 to 2, and whatever matches none of them gives 3.
  // 24.00009 is off by 0.00009 and still matches; 12.5002 is off by 0.0002 and does not. {18, 20,
  // 10} holds the right numbers in the wrong places and is class 3.
  const Row rows[] = {
      {24, 24, 13.9, 0},        {22.6, 22.6, 12.5, 1},
      {20, 18, 10, 2},          {24.00009, 23.99991, 13.9, 0},
      {22.6, 22.6, 12.5002, 3}, {18, 20, 10, 3},
      {23.0, 22.6, 12.5, 3},    {0, 0, 0, 3},
  };
  for (const Row& r : rows)
    EXPECT_EQ(qlv::ClassifyUnitWeights(r.sat, r.wet, r.sub), r.cls)
        << r.sat << "," << r.wet << "," << r.sub;
}

TEST(DeriveBlockWeightClasses, EveryKindGetsItsClasses) {
  auto p = NewProject();
  BlkRec& nin = p->BlkDat[0];
  nin.Kind = qlv::kKindPolygon;
  nin.NinGamma = {22.6, 12.5, 22.6};
  BlkRec& rect = p->BlkDat[1];
  rect.Kind = qlv::kKindRect;
  // 23.0 in place of 22.6 breaks the triple, so this block gets class 3 although its other two
  // weights match.
  rect.NinGamma = {22.6, 12.5, 23.0};
  BlkRec& ksn = p->BlkDat[2];
  ksn.Kind = qlv::kKindCellular;
  // The cellular block is given two weights, without a third, and must still reach class 0.
  ksn.KsnGamma = {24, 13.9};
  ksn.KsnLyrCnt = 2;
  ksn.KsnLyrGammaSat = {20, 2};
  ksn.KsnLyrGammaWet = {18, 2};
  ksn.KsnLyrGammaSub = {10, 1};
  // The classes start at 9, which no class uses, so a layer that was not classified can be told
  // from one that was.
  ksn.KsnLyrPsf = {9, 9, 9};
  BlkRec& lbk = p->BlkDat[3];
  lbk.Kind = qlv::kKindLbk;
  lbk.LbkGamma = {22.6, 12.5};
  lbk.LbkLyrCnt = 1;
  lbk.LbkLyrGammaSat = {20, 20};
  lbk.LbkLyrGammaWet = {18, 18};
  lbk.LbkLyrGammaSub = {10, 10};
  lbk.LbkLyrPsf = {9, 9};
  // These two kinds are given no weights here and still must come out as class 1; starting from 0
  // shows that the value was set.
  p->BlkDat[4].Kind = qlv::kKindSho;
  p->BlkDat[4].ShoPsf = 0;
  p->BlkDat[5].Kind = qlv::kKindShb;
  p->BlkDat[5].ShbPsf = 0;
  p->BlkDat[6].NinPsf = 7; // empty slot
  qlv::DeriveBlockWeightClasses(*p);
  EXPECT_EQ(nin.NinPsf, 1);
  EXPECT_EQ(rect.NinPsf, 3);
  EXPECT_EQ(ksn.KsnPsf, 0);
  EXPECT_EQ(ksn.KsnLyrPsf, (Arr<int, 9>{2, 3, 9})); // layer 2 not in use
  EXPECT_EQ(lbk.LbkPsf, 1);
  EXPECT_EQ(lbk.LbkLyrPsf, (Arr<int, 9>{2, 9}));
  EXPECT_EQ(p->BlkDat[4].ShoPsf, 1);
  EXPECT_EQ(p->BlkDat[5].ShbPsf, 1);
  EXPECT_EQ(p->BlkDat[6].NinPsf, 7);
}

// A caisson of version 1120 with two fill layers stored bottom up, and a polygon.
std::unique_ptr<Project> EarlyProject(int version) {
  // The data are the same whatever the version passed in, so differences between results come from
  // DatVersion alone.
  auto p = NewProject();
  p->DatVersion = version;
  p->JknTideOld = {2.5, 0.3};
  p->JknHikiOn = 1;
  p->WaveHd = {1, 2, 3, 4};
  p->KntToe[3].X = {1, 2};
  p->JbDat[2].GammaB = {1.7, 0.8};
  p->SfToeQa = {40, 60};
  p->DosuiSw = 0;
  p->SfClay = {3, 3};
  p->GaiCnt[2] = 2;
  p->GaiDat[1][2] = {"x", 1, 2, 3, 4};
  p->JknKh = {0.15, 0, 0.2};
  BlkRec& k = p->BlkDat[1];
  k.Kind = qlv::kKindCaisson;
  k.KsnCellCntX = 3;
  k.KsnLyrCnt = 2;
  k.KsnLyrName = {"下", "上"};
  // In version 1120 this member holds the level of the layer's underside, and KsnLyrGammaSat below
  // holds the level of its top: the lower layer reaches from 1.0 to 4.0 and the upper from 4.0 to
  // 6.0.
  for (int c = 0; c < 3; ++c) { // as the reader copied them
    k.KsnLyrT[0][c] = 1.0;
    k.KsnLyrT[1][c] = 4.0;
  }
  k.KsnLyrT[0][3] = 8; // beyond the chambers
  k.KsnLyrGammaSat = {4.0, 6.0};
  k.KsnLyrGammaWet = {1.8, 2.0};
  k.KsnLyrGammaSub = {0.9, 1.0};
  p->BlkDat[2].Kind = qlv::kKindPolygon;
  p->BlkDat[2].NinGamma = {2.3, 1.3, 0};
  return p;
}

TEST(UpgradeEarlyVersions, Version1120RepairsWhatItStoredOtherwise) {
  auto p = EarlyProject(1120);
  qlv::UpgradeEarlyVersions(*p);
  EXPECT_EQ(p->JknHikiOn, 2);
  EXPECT_EQ(p->HikiOldCoef, 0.5);
  // The receding-wave tides are rebuilt from the old tide levels, with H.W.L. 2.5 switched on and
  // L.W.L. 0.3 second.
  EXPECT_EQ(p->HikiOldTideSw, (Arr<int, 4>{1, 2, 2, 0}));
  EXPECT_EQ(p->HikiOldTideLv[0], 2.5);
  EXPECT_EQ(p->HikiOldTideLv[1], 0.3);
  EXPECT_EQ(p->HikiOldTideNm[0], "H.W.L");
  // The first three wave rows are cleared, while the fourth keeps its value.
  EXPECT_EQ(p->WaveHd, (Arr<double, 4>{0, 0, 0, 4}));
  EXPECT_EQ(p->KntToe[3].X, (Arr<double, 2>{9999, 9999}));
  // GammaC takes over the pair stored in GammaB.
  EXPECT_EQ(p->JbDat[2].GammaC, (Arr<double, 2>{1.7, 0.8}));
  // The second value is replaced by the first, 60 by 40.
  EXPECT_EQ(p->SfToeQa[1], 40);
  // The missing third weight is filled from the first.
  EXPECT_EQ(p->BlkDat[2].NinGamma[2], 2.3);
  // Fill layers top down; thickness from the two stored levels.
  const BlkRec& k = p->BlkDat[1];
  EXPECT_EQ(k.KsnLyrName[0], "上");
  EXPECT_EQ(k.KsnLyrName[1], "下");
  // The saturated slots held levels, so after the repair they take the wet weights, which have
  // changed order together with the names.
  EXPECT_EQ(k.KsnLyrGammaSat, (Arr<double, 9>{2.0, 1.8}));
  EXPECT_EQ(k.KsnLyrGammaWet, (Arr<double, 9>{2.0, 1.8}));
  EXPECT_EQ(k.KsnLyrGammaSub, (Arr<double, 9>{1.0, 0.9}));
  // Top level minus underside gives the thickness: 6.0 - 4.0 = 2.0 for the upper layer, now first,
  // and 4.0 - 1.0 = 3.0 for the lower one.
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(k.KsnLyrT[0][c], 2.0) << c;
    EXPECT_EQ(k.KsnLyrT[1][c], 3.0) << c;
  }
  // The block has three chambers, so the fourth column is neither converted nor swapped.
  EXPECT_EQ(k.KsnLyrT[0][3], 8);
  // and the two later blocks
  EXPECT_EQ(p->DosuiSw, 2);
  // The third coefficient takes the value of the first, 0.15 in place of 0.2.
  EXPECT_EQ(p->JknKh[2], 0.15);
}

TEST(UpgradeEarlyVersions, EachBlockActsUpToItsVersion) {
  struct Row {
    int version;
    bool v1120, upto1130, upto2100;
  };
  // The rows stand on both sides of the limits: 1130 is the last version for the second block, and
  // 2100 the last for the third. The 1120 repairs must already be absent at 1130.
  const Row rows[] = {{1130, false, true, true},
                      {2000, false, false, true},
                      {2100, false, false, true},
                      {2101, false, false, false},
                      {3044, false, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.version);
    // The upgrade changes the project in place, so each version needs a newly built one.
    auto p = EarlyProject(r.version);
    qlv::UpgradeEarlyVersions(*p);
    EXPECT_EQ(p->JknHikiOn, r.v1120 ? 2 : 1);
    EXPECT_EQ(p->BlkDat[1].KsnLyrName[0], r.v1120 ? "上" : "下");
    EXPECT_EQ(p->DosuiSw, r.upto1130 ? 2 : 0);
    EXPECT_EQ(p->SfClay[1], r.upto1130 ? 1.5 : 3);
    EXPECT_EQ(p->SfScpSand[0], 2.5);
    // Up to 1130 the default is the gravitational 2.0, which the SI conversion later turns into
    // 20; newer data already hold 20.0.
    EXPECT_EQ(p->HaimenGamma[15][2], r.upto1130 ? 2.0 : 20.0);
    EXPECT_EQ(p->KntDat[14].LyrGamma[0][2], r.upto1130 ? 2.0 : 20.0);
    EXPECT_EQ(p->GaiCnt[2], r.upto1130 ? 0 : 2);
    EXPECT_EQ(p->GaiDat[1][2].Name, r.upto1130 ? "" : "x");
    EXPECT_EQ(p->GaiDat[1][2].Y, r.upto1130 ? 0 : 4);
    EXPECT_EQ(p->JknKh[2], r.upto2100 ? 0.15 : 0.2);
  }
}

TEST(ConvertToSiUnits, GravitationalValuesBecomeSiValuesRoundedByTheirUnit) {
  auto p = NewProject();
  p->GammaW = 1.03;
  p->SfToeQa = {40, 60};
  for (auto& row : p->JskajyuQ)
    row.fill(1.0);
  for (auto& g : p->HaimenGamma)
    g = {1.8, 1.0, 2.0};
  for (qlv::KntRec& k : p->KntDat)
    for (auto& g : k.LyrGamma)
      g = {1.8, 1.0, 2.0};
  for (qlv::JbRec& jb : p->JbDat) {
    jb.GammaA = jb.GammaB = jb.GammaC = {1.9, 0.95};
    jb.ClayK = jb.ClayC = jb.ScpK = jb.ScpC = 0.5;
    jb.ScpGamma = 1.0;
  }
  for (int j = 0; j < 4; ++j)
    for (int r = 0; r < 4; ++r)
      p->GaiDat[r][j].V = p->GaiDat[r][j].H = p->GaiDat[r][j].X = 1.0;
  BlkRec& nin = p->BlkDat[0];
  nin.Kind = qlv::kKindRect;
  nin.NinGamma = {2.3, 1.3, 2.3, 2.3};
  BlkRec& ksn = p->BlkDat[1];
  ksn.Kind = qlv::kKindCaisson;
  ksn.KsnGamma = {2.4, 1.4, 2.4};
  ksn.KsnLyrCnt = 1; // every layer is converted, in use or not
  // Layers 7 and 8 get the same values, so the end of the conversion shows between them.
  ksn.KsnLyrGammaWet = {1.8, 2.3, 0, 0, 0, 0, 0, 1.8, 1.8};
  ksn.KsnLyrGammaSub = {1.0, 1.3, 0, 0, 0, 0, 0, 1.0, 1.0};
  ksn.KsnLyrGammaSat = {2.0, 2.3, 0, 0, 0, 0, 0, 2.0, 2.0};
  BlkRec& sho = p->BlkDat[2];
  sho.Kind = qlv::kKindSho;
  sho.ShoGamma = {1.9, 0.9};
  sho.ShoW = 3.0;
  BlkRec& lbk = p->BlkDat[3];
  lbk.Kind = qlv::kKindLbk;
  lbk.LbkGamma = {2.45, 1.42};
  lbk.LbkLyrGammaWet[0] = 1.8;
  lbk.LbkLyrGammaSat[0] = 2.0;
  BlkRec& shb = p->BlkDat[4];
  shb.Kind = qlv::kKindShb;
  shb.ShbGamma = {2.3, 1.3, 2.3}; // element 2 has no meaning
  shb.ShbW = 4.6;
  p->BlkDat[5].NinGamma = {2.3}; // empty slot

  qlv::ConvertToSiUnits(*p);
  // 1.03 x 9.81 = 10.104, rounded to one decimal.
  EXPECT_EQ(p->GammaW, 10.1);
  // 40 x 9.81 = 392.4 and 60 x 9.81 = 588.6, rounded to whole numbers. The factor matters: 60 x
  // 9.80665 = 588.4 would give 588.
  EXPECT_EQ(p->SfToeQa, (Arr<double, 2>{392, 589}));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 9; ++c)
      EXPECT_DOUBLE_EQ(p->JskajyuQ[r][c], 9.8) << r << "," << c;
  // The fifth surcharge row is not converted and keeps its 1.0.
  EXPECT_EQ(p->JskajyuQ[4][0], 1.0);
  // Soil weights are rounded to whole numbers: 1.8 x 9.8 = 17.64 becomes 18, and 1.0 becomes 10.
  EXPECT_EQ(p->HaimenGamma[15], (Arr<double, 3>{18, 10, 20}));
  EXPECT_EQ(p->KntDat[14].LyrGamma[0], (Arr<double, 3>{18, 10, 20}));
  const qlv::JbRec& jb = p->JbDat[4];
  EXPECT_EQ(jb.GammaA, (Arr<double, 2>{19, 9}));
  EXPECT_EQ(jb.GammaC, (Arr<double, 2>{19, 9}));
  // These strengths keep three decimals: 0.5 x 9.80665 = 4.903325.
  EXPECT_DOUBLE_EQ(jb.ClayK, 4.903);
  EXPECT_DOUBLE_EQ(jb.ScpC, 4.903);
  EXPECT_EQ(jb.ScpGamma, 10);
  EXPECT_DOUBLE_EQ(p->GaiDat[2][2].V, 9.807);
  EXPECT_DOUBLE_EQ(p->GaiDat[2][2].H, 9.807);
  // X is a position, not a force, so it stays; index 3 in either direction lies outside the
  // converted part of the table.
  EXPECT_EQ(p->GaiDat[2][2].X, 1.0);
  EXPECT_EQ(p->GaiDat[3][0].V, 1.0);
  EXPECT_EQ(p->GaiDat[0][3].V, 1.0);
  EXPECT_DOUBLE_EQ(nin.NinGamma[0], 22.6);
  EXPECT_DOUBLE_EQ(nin.NinGamma[1], 12.8);
  EXPECT_DOUBLE_EQ(nin.NinGamma[2], 22.6);
  // Three weights of this block are converted; the fourth element is left alone.
  EXPECT_EQ(nin.NinGamma[3], 2.3);
  EXPECT_DOUBLE_EQ(ksn.KsnGamma[0], 23.5);
  EXPECT_DOUBLE_EQ(ksn.KsnGamma[1], 13.7);
  // The wet weight decides for its layer: 1.8 is soil, 2.3 concrete.
  EXPECT_EQ(ksn.KsnLyrGammaWet[0], 18);
  EXPECT_EQ(ksn.KsnLyrGammaSub[0], 10);
  EXPECT_EQ(ksn.KsnLyrGammaSat[0], 20);
  EXPECT_DOUBLE_EQ(ksn.KsnLyrGammaWet[1], 22.6);
  EXPECT_DOUBLE_EQ(ksn.KsnLyrGammaSub[1], 12.8);
  EXPECT_EQ(ksn.KsnLyrGammaSat[7], 20);
  EXPECT_EQ(ksn.KsnLyrGammaSat[8], 2.0); // beyond the eight layers of the file
  EXPECT_EQ(sho.ShoGamma[0], 19);
  EXPECT_EQ(sho.ShoGamma[1], 9);
  EXPECT_DOUBLE_EQ(sho.ShoW, 29.4);
  EXPECT_DOUBLE_EQ(lbk.LbkGamma[0], 24.0);
  EXPECT_DOUBLE_EQ(lbk.LbkGamma[1], 13.9);
  EXPECT_EQ(lbk.LbkLyrGammaWet[0], 18);
  EXPECT_EQ(lbk.LbkLyrGammaSat[0], 20);
  // The layered wave-absorbing block goes as the upright one: 2.3 x 9.81 = 22.563, 1.3 x 9.81 =
  // 12.753.
  EXPECT_DOUBLE_EQ(shb.ShbGamma[0], 22.6);
  EXPECT_DOUBLE_EQ(shb.ShbGamma[1], 12.8);
  EXPECT_EQ(shb.ShbGamma[2], 2.3);
  // 4.6 x 9.81 = 45.126, rounded to one decimal.
  EXPECT_DOUBLE_EQ(shb.ShbW, 45.1); // 45.126
  EXPECT_EQ(p->BlkDat[5].NinGamma[0], 2.3);
}

TEST(ConvertToSiUnits, RoundsByTheProjectsRule) {
  struct Row {
    int rule_sw, marume_sw;
    double gamma, clay_k;
  };
  // 2.5/9.8 t/m³ is 2.5 kN/m³, a half of the unit 1; 0.5 tf/m² is 4.903325 kN/m².
  const Row rows[] = {{1, 0, 3, 4.903}, {0, 0, 2, 4.903}, {1, 1, 3, 4.9}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.rule_sw << " " << r.marume_sw);
    auto p = NewProject();
    p->MarumeRuleSw = r.rule_sw;
    p->MarumeSw = r.marume_sw;
    // Dividing by 9.8 cancels the conversion factor, which puts the product on the half that the
    // two rules treat differently.
    p->HaimenGamma[0][0] = 2.5 / 9.8;
    p->JbDat[0].ClayK = 0.5;
    qlv::ConvertToSiUnits(*p);
    EXPECT_EQ(p->HaimenGamma[0][0], r.gamma);
    EXPECT_DOUBLE_EQ(p->JbDat[0].ClayK, r.clay_k);
  }
}

} // namespace
