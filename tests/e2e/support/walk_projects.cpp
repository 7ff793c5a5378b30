#include "tests/e2e/support/walk_projects.h"

#include <algorithm>
#include <cmath>

#include "main/project/block_outline.h"
#include "main/section/block_label.h"
#include "main/section/point_editors.h"
#include "rules/block_planes.h"
#include "rules/relations/blocks.h"
#include "rules/relations/ground.h"
#include "rules/relations/relation.h"

namespace qlv_test {

namespace {

// A second ground section of sand over SCP ground, with its φ taken from a table of N values by
// the overburden formula and the fishing-port bearing switch on, which SCP ground does not take
// (the L-shaped block sample's sandy section does).
void ScpGroundWithPhiTable(qlv::Project& p) {
  p.JbCnt = 2;
  qlv::JbRec& jb = p.JbDat[1];
  jb = p.JbDat[0];
  jb.Type = 4;
  jb.ScpAlpha = 0.7;
  jb.ScpPhi = 30.0;
  jb.ScpGamma = 18.0;
  jb.ScpNr = 10.0;
  jb.ScpNq = 15.0;
  jb.ScpK = 1.5;
  jb.ScpC = 20.0;
  jb.ScpCLv = -10.0;
  jb.PhiFormula = 7;
  jb.FaiCnt = 3;
  for (int u = 0; u < 3; ++u) {
    jb.FaiLv[u] = -8.0 - 2.0 * u;
    jb.FaiN[u] = 10.0 + 5.0 * u;
    jb.FaiThk[u] = 2.0;
    jb.FaiGamma[u] = 18.0;
    jb.FaiPvo[u] = 20.0 + 16.0 * u;
    jb.FaiPhi[u] = 30.0 + u;
  }
  jb.FaiGammaSw = 0; // one unit weight for every row, as the rows hold it
  jb.FaiGammaAll = 18.0;
  jb.FpBearingSw = 1;
  jb.MoundL1 = 2.0, jb.MoundS1 = 1.0, jb.MoundL2 = 1.0, jb.MoundS2 = 1.0;
  jb.ExcTl1 = 1.5, jb.ExcTs1 = 1.0, jb.ExcTl2 = 1.0, jb.ExcTs2 = 1.0;
}

// The SCP section above, with the liquefiable backfill's earth pressure in the seismic cases (the
// rubble of both study points liquefiable, below the residual water level) and the passive fill's
// crown raised to +0.5, so that L.W.L. (0.0) cuts the fill: its part above the tide is taken
// submerged, as the switch of the fishing-port conversion holds it.
void ScpGroundLiquefactionAndTideInFill(qlv::Project& p) {
  ScpGroundWithPhiTable(p);
  p.DosuiRwlSw = 1;
  p.DosuiRwlGamma = 20.0;
  for (int k = 0; k < 2; ++k)
    p.KntDat[k].LyrLiq[1] = 1;
  p.PpDat[1].TopLv = 0.5;
}

// A second ground section of clay under the L-shaped block, with the fishing-port standard's
// check of the critical shoulder width: the mound 1.0 thick set 0.5 into the clay, so the sea bed
// lies at -3.5 and the clay's top at -4.0 under the base at -3.0, where its cohesion is the 30.0
// of its reference level, growing by 2.0 per metre below it; no forced overburden.
void ClayUnderFishingPortCheck(qlv::Project& p) {
  p.JbCnt = 2;
  qlv::JbRec& jb = p.JbDat[1];
  jb = p.JbDat[0];
  jb.Type = 3;
  jb.Dn = {1.0, 0.5};
  jb.ClayK = 2.0;
  jb.ClayC = 30.0;
  jb.ClayCLv = -4.0;
  jb.D3 = 0.0;
  jb.FpBearingSw = 1;
  p.JbEdit = p.JbDat;
}

// The values the caisson sample leaves to their defaults: a given reaction base width, a given
// crown, the ground in front for the hydrodynamic pressure with its own unit weight of water
// below the residual water level, and the tide-level trial.
void CaissonGivenValues(qlv::Project& p) {
  p.BaseWidthSw = 1;
  p.BaseWidth = 12.0;
  p.JknTopSw = 1;
  p.JknTopLv = 3.0;
  p.DosuiGroundSw = 1;
  p.DosuiGroundLv = -11.5;
  p.DosuiRwlSw = 1;
  p.DosuiRwlGamma = 10.1;
  p.TideTrialSw = 1;
  p.TideTrialPitch = 0.5;
}

// The lower end of the wave pressure on the L-shaped block's receding-wave rows.
void WaveLowerEnd(qlv::Project& p) {
  p.HaatsuLowSw = 1;
  p.HaatsuLowLv = -2.0;
}

// The passive resistance given as forces and moments per case, not computed from a fill.
void GivenPassive(qlv::Project& p) {
  p.PpMode = 2;
  for (int c = 0; c < 9; ++c) {
    p.PpVal[1][c] = 50.0;
    p.PpValMr[1][c] = 25.0;
  }
}

// The coverage sample's passive fill at Sec.2 (-6.0) raised from -3.0 to +1.0, so that the lowest
// tide 0.0 cuts it: its height above the water is converted by γ/γ'.
void PassiveFillCutByTheTide(qlv::Project& p) {
  p.PpDat[1].TopLv = 1.0;
  p.PpFpConv = 0;
}

// Block C of the block wall as a vertical wave-absorbing block (kind 4), 2.4 x 2.5 from (0, 0)
// with its faces leaning 0.2 landward.
void UprightWaveBlock(qlv::Project& p) {
  qlv::BlkRec& b = p.BlkDat[2];
  b.Kind = qlv::kKindSho;
  b.ShoX = b.ShoY = 0.0;
  b.ShoB = 2.4, b.ShoH = 2.5, b.ShoL = 1.0, b.ShoSlope = 0.2;
  b.ShoW = 22.6 * 5.0, b.ShoV = 5.0;
  b.ShoGamma = {22.6, 12.5};
  b.ShoGX = 1.2, b.ShoGY = 1.25;
  b.ShoPsf = 1;
  qlv::CalcBlkOutline(p, 2);
  // The earth pressure starts at the leaning back face's top, a vertex of the block.
  for (int k = 0; k < p.KntCnt; ++k)
    if (p.KntDat[k].ApX[0] == 2.4 && p.KntDat[k].ApY[0] == 2.5)
      p.KntDat[k].ApX[0] = b.ShoVtxX[2];
}

// The lower study point's earth pressure from +1 down, under a curb on the cap from the crown at
// +2: its first action point lies below the upper point's, and the embankment starts there with a
// vertical step up to the crown.
void LowerFirstActionPoint(qlv::Project& p) {
  qlv::KntRec& k = p.KntDat[1];
  for (int a = 1; a < k.ApCnt; ++a) {
    k.ApX[a - 1] = k.ApX[a], k.ApY[a - 1] = k.ApY[a];
    k.LyrPhi[a - 1] = k.LyrPhi[a], k.LyrDelta[a - 1] = k.LyrDelta[a];
    k.LyrGamma[a - 1] = k.LyrGamma[a], k.LyrLiq[a - 1] = k.LyrLiq[a];
  }
  --k.ApCnt;
  k.ApX[k.ApCnt] = k.ApY[k.ApCnt] = qlv::kUnset;
  for (int i = p.MoritsuchiCnt++; i > 0; --i)
    p.MoritsuchiX[i] = p.MoritsuchiX[i - 1], p.MoritsuchiY[i] = p.MoritsuchiY[i - 1];
  p.MoritsuchiX[0] = k.ApX[0], p.MoritsuchiY[0] = k.ApY[0];
  // Partial factors on its sand over clay under the port standard, whose clay formula takes the
  // clay's resistance factor.
  p.PsfMethod = 1;
  for (int s = 0; s < p.JbCnt; ++s)
    p.JbDat[s].Beta = 1.0;
  p.JbEdit = p.JbDat;
}

// Every load case of the L-shaped block computed: the receding wave of row 0 at each tide row
// (the third tide row, at 0.0, computed at all; its wave length given, 60 m), and a bollard pull
// on the front top corner of the wall in every case.
void EveryCase(qlv::Project& p) {
  for (int c = 0; c < qlv::kCaseCnt; ++c)
    p.CaseSw[c] = 1;
  for (int t = 1; t < 3; ++t) {
    p.WaveLenSw[t] = p.WaveLenSw[0];
    p.WaveHd[t] = p.WaveHd[0];
    p.WaveT[t] = p.WaveT[0];
    p.WaveZa[t] = p.WaveZa[0];
    p.WaveZb[t] = p.WaveZb[0];
    p.UpliftOff[t] = p.UpliftOff[0];
  }
  p.WaveLenSw[2] = 1;
  p.WaveL[2] = 60.0;
  for (int c = 0; c < qlv::kCaseCnt; ++c) {
    qlv::GaiRec& f = p.GaiDat[p.GaiCnt[c]++][c];
    f.Name = "船舶けん引力";
    f.H = 35.0;
    f.X = 0.0;
    f.Y = 2.0;
    f.Use[0] = 1;
  }
}

// The L-shaped block's receding-wave state computed with partial factors under the port
// standard, its sandy ground with that method's shape factor.
void WaveStateWithPartialFactors(qlv::Project& p) {
  p.Kijun = 1;
  p.PsfMethod = 1;
  for (int s = 0; s < p.JbCnt; ++s)
    p.JbDat[s].Beta = 1.0;
  p.JbEdit = p.JbDat;
}

// Block A of the block wall (slot 0) as a polygon whose base falls 0.35 m over its 4 m landward:
// the base plane at -5° (clockwise) through the toe (0, -5), the last action point at the heel
// on it. The base is the only plane (the tiers' planes would take the reaction's given width
// too), and the reaction is taken over the plane's length, which no vertex of the level gives.
void InclinedBase(qlv::Project& p) {
  qlv::BlkRec& b = p.BlkDat[0];
  b.Kind = qlv::kKindPolygon;
  b.NinX = b.NinY = 0.0;
  b.NinVtxX.fill(qlv::kUnset);
  b.NinVtxY.fill(qlv::kUnset);
  const double xs[] = {0.0, 0.0, 4.0, 4.0}, ys[] = {-5.0, -2.5, -2.5, -5.35};
  for (int i = 0; i < 4; ++i)
    b.NinVtxX[i] = xs[i], b.NinVtxY[i] = ys[i];
  b.NinVtxCnt = 4;
  qlv::CalcBlkOutline(p, 0);
  for (int k = 0; k < 2; ++k)
    qlv::ShiftStudyPointData(p, 0, qlv::KntShift::Delete);
  p.KntCnt = 1;
  qlv::KntRec& c = p.KntDat[0];
  c.Incl = -5.0;
  c.ApY[c.ApCnt - 1] = -5.35;
  p.BaseWidthSw = 1;
  p.BaseWidth = 4.015;
}

// A study point inserted before the block wall's last one (挿入 with c current), at its level:
// the whole wall again, with the friction coefficient of another mound's stones. The records after
// it keep the numbers they were registered with.
void BaseStageInserted(qlv::Project& p) {
  const int at = 2;
  qlv::ShiftStudyPointData(p, at, qlv::KntShift::Insert);
  ++p.KntCnt;
  qlv::KntRec& k = p.KntDat[at];
  k = p.KntDat[at + 1];
  k.No = at;
  k.Mu = 0.55;
  p.KntToe[at] = p.KntToe[at + 1];
  for (int c = 0; c < qlv::kCaseCnt; ++c)
    for (int r = 0; r < std::clamp(p.GaiCnt[c], 0, qlv::kGaiMax); ++r)
      p.GaiDat[r][c].Use[at] = p.GaiDat[r][c].Use[at + 1];
  p.KntAnkaSw[at] = p.KntAnkaSw[at + 1];
}

} // namespace

// The L-shaped block sample's block turned into one with an inclined front wall (shape 3), as
// its dialog stores it: H 5.0 and Tt 0.5 kept, the vertical part Ha 0.65 (below Tt + Sh), Lz
// 0.85, Tz 0.45, Sh 0.2, L 3.6, a heel deduction of Fa 0.55 by Fb 0.7, one counterfort. Its
// fill space runs from the top of the haunch line, 5.0 - 0.65 sin θ = 4.875 (rounded as the
// dialog rounds it) down to the slab: layers of 1.5 and 2.875. The earth pressure acts down the
// heel, from the counterfort's crest to the base; the back toe moves there too.
void InclinedFrontLBlock(qlv::Project& p) {
  qlv::BlkRec& k = p.BlkDat[0];
  k.LbkShape = eng::kLbkInclinedFront;
  k.LbkButtCnt = 1;
  k.LbkDimH = {5.0, 0.5, 0.65, 0.7};   // H, Tt, Ha, Fb
  k.LbkDimL = {3.6, 0.45, 0.85, 0.55}; // L, Tz, Lz, Fa
  k.LbkButt[0] = (k.LbkDimB[0] - k.LbkDimB[1]) / 2;
  k.LbkLyrT[0] = 1.5;
  k.LbkLyrT[1] = 2.875;
  qlv::CalcBlkOutline(p, 0);
  qlv::CalcBlkLabelPoint(p, 0);
  const double heel = k.LbkX + k.LbkDimL[0];
  qlv::KntRec& a = p.KntDat[0];
  a.ApX[0] = a.ApX[1] = heel;
  a.ApY[0] = k.LbkVtxY[5];
  p.KntToe[0].X[1] = heel;
}

namespace {

constexpr WalkProject kProjects[] = {
    {"coverage_scp", "coverage",
     "SCP ground, the φ table and the fishing-port bearing check, liquefiable backfill, a tide "
     "cutting the passive fill",
     ScpGroundLiquefactionAndTideInFill},
    {"coverage_given_passive", "coverage", "the passive resistance given per case", GivenPassive},
    {"coverage_cut_fill", "coverage", "the passive fill cut by the lowest tide, converted",
     PassiveFillCutByTheTide},
    {"caisson_given", "caisson",
     "given base width and crown, ground in front, water below the R.W.L., tide-level trial",
     CaissonGivenValues},
    {"l_block_low", "l_block", "the lower end of the wave pressure", WaveLowerEnd},
    {"block_wall_upright", "block_wall", "a vertical wave-absorbing block (kind 4)",
     UprightWaveBlock},
    {"coverage_curb", "coverage",
     "the lower study point's earth pressure and the embankment from below the crown, with "
     "partial factors on sand over clay",
     LowerFirstActionPoint},
    {"l_block_every_case", "l_block",
     "every load case: the receding wave at every tide row, a force in every case", EveryCase},
    {"l_block_partial", "l_block", "partial factors with the receding-wave state",
     WaveStateWithPartialFactors},
    {"l_block_inclined", "l_block", "an L-shaped block with an inclined front wall (shape 3)",
     InclinedFrontLBlock},
    {"l_block_clay", "l_block", "clay ground under the fishing-port bearing check",
     ClayUnderFishingPortCheck},
    {"block_wall_inclined", "block_wall", "an inclined study plane at the base", InclinedBase},
    {"block_wall_inserted", "block_wall",
     "a study point inserted before the last one, at its level", BaseStageInserted},
};

} // namespace

std::span<const WalkProject> WalkProjects() {
  return kProjects;
}

std::vector<const char*> WalkedIds() {
  std::vector<const char*> out;
  for (const qlv::samples::Sample& s : qlv::samples::AllSamples())
    out.push_back(s.id);
  for (const WalkProject& w : kProjects)
    out.push_back(w.id);
  return out;
}

ChangedSample build_walked(std::string_view id, const std::function<void(qlv::Project&)>& change) {
  for (const WalkProject& w : kProjects)
    if (id == w.id)
      return build_changed_sample(w.sample, [&](qlv::Project& p) {
        w.change(p);
        change(p);
      });
  return build_changed_sample(id, change);
}

RelatedExtent related_extent(const qlv::Project& p, int k) {
  const qlv::KntRec& s = p.KntDat[k];
  const eng::StudyPlane plane{s.X, s.Y, s.Incl};
  RelatedExtent e{INFINITY, -INFINITY, s.X, s.X, s.Y};
  for (int b = 0; b < qlv::kBlkMax; ++b)
    if (s.RelBlk[b] == 1 && p.BlkDat[b].Kind >= 0)
      qlv::ForEachOutlineVertex(p.BlkDat[b], [&](double x, double y) {
        e.front = std::min(e.front, x);
        if (y > e.top)
          e.top = y, e.top_x = x;
        if (std::abs(y - plane.level_at(x)) < eng::kRelationTol && x > e.heel)
          e.heel = x, e.heel_y = y;
      });
  return e;
}

std::map<std::string, std::string> walked_input_files(std::string_view id) {
  ChangedSample s = build_walked(id);
  return s.project ? input_files_of(s) : std::map<std::string, std::string>{};
}

} // namespace qlv_test
