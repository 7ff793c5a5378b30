#include "main/project/conditions_versions.h"

#include <algorithm>
#include <string>

#include "main/project/upgrades.h"
#include "platform/numtext.h"

namespace qlv {
namespace {

// Rows of other external forces in use in load case j, within the table.
int GaiRowsOf(const Project& prj, int j) {
  return std::clamp(prj.GaiCnt.at(j), 0, kGaiMax);
}

// Before 2200 the surcharge table had five columns (L.W.L. normal, L.W.L. seismic, H.W.L.
// normal, H.W.L. seismic, receding wave), of which the files held the first two.
void SurchargeFromTwoColumns(Project& prj) {
  for (int r = 0; r < 3; ++r) {
    auto& q = prj.JskajyuQ[r];
    q[2] = q[0];
    q[4] = q[0];
    q[3] = q[1];
  }
}

// 0 when every tide row carries the same surcharge in every state (rows 0..2), else 1. The
// values come from the file, so equal means equal.
int SurchargeDiffersByTide(const Project& prj) {
  for (int r = 0; r < 3; ++r)
    for (int t = 0; t < 3; ++t) {
      const auto& q = prj.JskajyuQ[r];
      if (q[t] != q[t + 3] || q[t] != q[t + 6])
        return 1;
    }
  return 0;
}

void ClearGaiRow(GaiRec& g) {
  g.Name.clear();
  g.V = g.H = g.X = g.Y = 0.0;
}

// Before 2204 the other external forces were three rows of the cases 0 and 1 (lines 82-93) and,
// from 2000, of case 2 (lines 173-178), read into those rows before the group of 2204 is met.
constexpr int kOldGaiRows = 3;
constexpr int kOldGaiCases = 3;
// The cases of the group of 2204, named for the notice.
constexpr const char* kGai2204CaseNames[5] = {"L.W.L. 常時", "L.W.L. 地震時", "L.W.L. 引波時",
                                              "H.W.L. 常時", "H.W.L. 地震時"};

// The rows that the older lines hold stay where they put them; a count beyond them has no values
// in the file, so those rows are dropped and named rather than kept as empty forces.
void KeepOldGaiRows(Project& prj, UserMessages& msg) {
  for (int j = 0; j < 5; ++j) {
    const int held = j < kOldGaiCases ? kOldGaiRows : 0;
    const int cnt = prj.GaiCnt[j];
    if (cnt > held) {
      const std::string rows =
          cnt == held + 1 ? plat::fmt("%d行目", cnt) : plat::fmt("%d行目から%d行目", held + 1, cnt);
      msg.Info("その他外力(" + std::string(kGai2204CaseNames[j]) + ")の" + rows +
               "は読み込まれませんでした。");
      prj.GaiCnt[j] = held;
    }
    for (int r = held; r < kGaiMax; ++r)
      ClearGaiRow(prj.GaiDat[r][j]);
  }
}

void EmptyFaiTable(JbRec& jb) {
  jb.FaiCnt = 0;
  jb.FaiLv.fill(0.0);
  jb.FaiN.fill(0.0);
  jb.FaiThk.fill(0.0);
  jb.FaiPvo.fill(0.0);
  jb.FaiPhi.fill(0.0);
  jb.FaiGamma.fill(10.0);
  jb.FaiGammaSw = 0;
  jb.FaiGammaAll = 10.0;
  jb.FaiNSum = jb.FaiNAvg = jb.FaiPhiSum = jb.FaiPhiAvg = jb.FaiPhiUse = 0.0;
}

} // namespace

// A group that is not read leaves its fields as they are (with the project reset before a load
// they keep the defaults of a new project) unless the data model changed with it. Every group has
// its case, so that a new group does not compile until someone decides what an older file gets.
void JknGroupNotRead(Project& prj, JknGroup group, int DatVersion, UserMessages& msg) {
  (void)DatVersion; // every rule holds whatever made the group missing
  switch (group) {
  case JknGroup::Surcharge2200:
    prj.LoadedPre2200 = 1;
    SurchargeFromTwoColumns(prj);
    prj.JknPtnOld = {1, 1, 0, 0};
    prj.JskajyuBearingSw = 0;
    prj.JskajyuStabSw = 0;
    prj.DoatsuInput = 0;
    prj.JknTopSw = 0;
    return;
  case JknGroup::KntNameSw:
    prj.KntNameSw = 0;
    return;
  case JknGroup::Gai2204:
    KeepOldGaiRows(prj, msg);
    return;
  case JknGroup::MoritsuchiAngle:
    prj.MoritsuchiAngleSw = 0;
    return;
  case JknGroup::Mound:
    for (JbRec& jb : prj.JbDat) {
      jb.FpBearingSw = 0;
      jb.MoundL1 = jb.MoundS1 = jb.MoundL2 = jb.MoundS2 = 0.0;
    }
    return;
  case JknGroup::Excavation:
    for (JbRec& jb : prj.JbDat) {
      jb.ExcTl1 = jb.ExcTs1 = jb.ExcTl2 = jb.ExcTs2 = 0.0;
      jb.NqGammaSw = 0;
    }
    return;
  case JknGroup::BaseWidth:
    prj.BaseWidthSw = 0;
    prj.BaseWidth = 0.0;
    for (JbRec& jb : prj.JbDat)
      jb.NrNqSw = 0;
    return;
  case JknGroup::Cases:
    UpgradeTideCases(prj, msg);
    return;
  case JknGroup::Snaka:
    prj.SnakaK = 0.6;
    prj.SnakaF = 0.7;
    prj.SnakaQ = 0.0;
    prj.SnakaLayCnt = 0;
    for (int k = 0; k < kSnakaLayMax; ++k)
      prj.SnakaTop[k] = prj.SnakaBot[k] = prj.SnakaGamma[k] = prj.SnakaGammaW[k] = 0.0;
    return;
  case JknGroup::JskajyuCaseSw:
    prj.JskajyuCaseSw = SurchargeDiffersByTide(prj);
    return;
  case JknGroup::FaiTables:
    for (JbRec& jb : prj.JbDat)
      EmptyFaiTable(jb);
    return;
  case JknGroup::SfScpClay:
    prj.SfScpClay = prj.SfScpSand;
    return;
  case JknGroup::GaiUse: {
    // Forces of files without the switches acted on every study point.
    const int points = std::clamp(prj.KntCnt, 0, kKntMax);
    for (int j = 0; j < kCaseCnt; ++j)
      for (int r = 0; r < GaiRowsOf(prj, j); ++r)
        for (int k = 0; k < points; ++k)
          prj.GaiDat[r][j].Use[k] = 1;
    return;
  }
  case JknGroup::SnakaSw:
    prj.SnakaSw = 1;
    return;
  case JknGroup::Anka:
    prj.AnkaOn = 0;
    prj.AnkaAlpha = 45.0;
    prj.AnkaX = prj.AnkaY = prj.AnkaPitch = 0.0;
    prj.AnkaSpare = 0;
    return;
  case JknGroup::KntAnkaSw:
    if (prj.AnkaOn == 1)
      prj.KntAnkaSw.fill(1);
    return;
  // The early receding-wave and drainage groups: UpgradeEarlyVersions sets their fields at the
  // end of the load.
  case JknGroup::HikiOld:
  case JknGroup::GammaC:
  case JknGroup::DosuiSw:
    return;
  // The legacy layout has no version line; every version has the head.
  case JknGroup::VersionLine:
  case JknGroup::Head:
    return;
  // The fields keep the defaults of a new project, which the file's older version meant.
  case JknGroup::DosuiGround:
  case JknGroup::PsfShort:
  case JknGroup::PsfHikiShort:
  case JknGroup::PsfSlipShort:
  case JknGroup::PsfFull:
  case JknGroup::Gai3016:
  case JknGroup::HaatsuLow:
  case JknGroup::PsfShallow:
  case JknGroup::SfAlso:
  case JknGroup::Surcharge34:
  case JknGroup::BlkDivDir:
  case JknGroup::AnkaTau:
  case JknGroup::JbD3:
  case JknGroup::DoatsuRed:
  case JknGroup::Gai3035:
  case JknGroup::AnkaTasFs:
  case JknGroup::GaiMoment:
  case JknGroup::JknKhDigits:
  case JknGroup::TentoDSw:
  case JknGroup::RockQa:
  case JknGroup::HaimenLaySw:
    return;
  }
}

} // namespace qlv
