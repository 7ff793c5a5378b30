#include "tests/e2e/support/walk_projects.h"

#include "main/project/block_outline.h"

namespace qlv_test {

namespace {

// A second ground section of sand over SCP ground, with its φ taken from a table of N values
// and the fishing-port bearing check with its mound and excavation.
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
  jb.FaiCnt = 3;
  for (int u = 0; u < 3; ++u) {
    jb.FaiLv[u] = -8.0 - 2.0 * u;
    jb.FaiN[u] = 10.0 + 5.0 * u;
    jb.FaiThk[u] = 2.0;
    jb.FaiGamma[u] = 18.0;
    jb.FaiPvo[u] = 20.0 + 16.0 * u;
    jb.FaiPhi[u] = 30.0 + u;
  }
  jb.FaiGammaSw = 1;
  jb.FaiGammaAll = 18.0;
  jb.FpBearingSw = 1;
  jb.MoundL1 = 2.0, jb.MoundS1 = 1.0, jb.MoundL2 = 1.0, jb.MoundS2 = 1.0;
  jb.ExcTl1 = 1.5, jb.ExcTs1 = 1.0, jb.ExcTl2 = 1.0, jb.ExcTs2 = 1.0;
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

// Block C of the block wall as a vertical wave-absorbing block (kind 4), 2.4 x 2.5 from (0, 0)
// with a sloped face.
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

constexpr WalkProject kProjects[] = {
    {"coverage_scp", "coverage", "SCP ground, the φ table and the fishing-port bearing check",
     ScpGroundWithPhiTable},
    {"coverage_given_passive", "coverage", "the passive resistance given per case", GivenPassive},
    {"caisson_given", "caisson",
     "given base width and crown, ground in front, water below the R.W.L., tide-level trial",
     CaissonGivenValues},
    {"l_block_low", "l_block", "the lower end of the wave pressure", WaveLowerEnd},
    {"block_wall_upright", "block_wall", "a vertical wave-absorbing block (kind 4)",
     UprightWaveBlock},
    {"l_block_partial", "l_block", "partial factors with the receding-wave state",
     WaveStateWithPartialFactors},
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

std::map<std::string, std::string> walked_input_files(std::string_view id) {
  ChangedSample s = build_walked(id);
  return s.project ? input_files_of(s) : std::map<std::string, std::string>{};
}

} // namespace qlv_test
