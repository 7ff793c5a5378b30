#include "tools/samples/sample_projects.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

#include "main/project/bearing_factors.h"
#include "main/project/block_outline.h"
#include "main/project/marume.h"
#include "main/project/project_defaults.h"
#include "main/project/save_project.h"
#include "main/project/shape_table.h"
#include "main/section/block_label.h"
#include "main/section/hit_test.h"

namespace qlv::samples {
namespace {

namespace fs = std::filesystem;

// The samples carry a fixed save stamp so that regenerating them changes no byte.
constexpr std::array<int, 3> kSaveDate{2025, 4, 1};
constexpr std::array<int, 3> kSaveTime{9, 0, 0};

// Weight classes of the blocks and fill layers.
constexpr int kClassRc = 0;
constexpr int kClassNc = 1;
constexpr int kClassSand = 2;
constexpr int kClassOther = 3;

// Unit weights in the order the block records keep them: wet (in air), submerged, saturated.
struct Gammas {
  double wet, sub, sat;
};
constexpr Gammas kPlainConcrete{22.6, 12.5, 22.6};
constexpr Gammas kReinforcedConcrete{24.0, 13.9, 24.0};
constexpr Gammas kSand{18.0, 10.0, 20.0};

// Surcharge beyond this x reaches to infinity.
constexpr double kToInfinity = 999.0;

struct Pt {
  double x, y;
};

void SetHeading(Project& p, const Sample& s, const char* job) {
  p.PrjTitle = s.title;
  p.JknFileTitle = s.title;
  p.JknDate = kSaveDate;
  p.JknTime = kSaveTime;
  p.GyomuNm = job;
}

// Tide rows 0..2: level, residual water level; the arbitrary row gets its name.
void SetTides(Project& p, std::array<double, 3> tide, std::array<double, 3> rwl,
              const char* arbitrary_name = "") {
  p.CaseTide = tide;
  p.CaseRwl = rwl;
  p.CaseTideNm = {"L.W.L.", "H.W.L.", arbitrary_name};
}

void SetCases(Project& p, std::initializer_list<int> cases) {
  p.CaseSw = {};
  for (int c : cases)
    p.CaseSw[c] = 1;
}

// One surcharge row given per design state (normal, seismic, receding wave) and copied to the
// three tide rows, as the surcharge table of layout 0 keeps it.
void SetSurchargeRow(Project& p, int row, double x1, double x2, std::array<double, 3> q) {
  p.JskajyuCaseSw = 0;
  p.JskajyuX1[row] = x1;
  p.JskajyuX2[row] = x2;
  for (int c = 0; c < kCaseCnt; ++c)
    p.JskajyuQ[row][c] = q[c % 3];
}

void SetSingleBackfill(Project& p, double phi, Gammas g) {
  p.HaimenSw = 1;
  p.HaimenPhi[0] = phi;
  p.HaimenDelta[0] = {15.0, 15.0};
  p.HaimenGamma[0] = {g.wet, g.sub, g.sat};
}

// The highest block vertex: the crown level that the cross-section view keeps while the crown
// is set automatically.
double BlockTop(const Project& p) {
  double top = -9999.9;
  for (int b = 0; b < kBlkMax; ++b) {
    int first = 0, end = 0;
    if (!GetBlkVertexRange(p, b, first, end))
      continue;
    for (int k = first; k < end; ++k) {
      double x = 0, y = 0;
      if (GetBlkVertex(p, b, k, x, y) && y != kUnset)
        top = std::max(top, y);
    }
  }
  return top;
}

// The values that the input pages and the cross-section view derive from others.
void StorePages(Project& p) {
  if (p.JknTopSw == 0)
    p.JknTopLv = BlockTop(p);
  bool seismic = false, wave = false;
  for (int c = 0; c < kCaseCnt; ++c) {
    seismic = seismic || (c % 3 == 1 && p.CaseSw[c] == 1);
    wave = wave || (c % 3 == 2 && p.CaseSw[c] == 1);
  }
  p.JknSeismicOn = seismic ? 1 : 2;
  p.JknHikiOn = wave ? 1 : 2;
  p.JknTideOld[0] = p.CaseTide[1];
  p.JknTideOld[1] = p.CaseTide[0];
  p.JknTideOld[2] = p.CaseRwl[0];
  p.AnkaFs[2] = p.AnkaFs[0];
  p.JbEdit = p.JbDat;
  for (int k = 0; k < p.KntCnt; ++k) {
    KntRec& knt = p.KntDat[k];
    knt.No = k;
    knt.RelBlkCnt = static_cast<int>(std::count(knt.RelBlk.begin(), knt.RelBlk.end(), 1));
  }
  // The partial-factor dialog's invariants of stored data.
  for (auto* row :
       {&p.PsfMu, &p.PsfPh, &p.PsfPv, &p.PsfStruct, &p.PsfKh, &p.PsfHikiWave, &p.PsfNegUplift})
    (*row)[0] = 1.0;
  for (auto& row : p.PsfGamma)
    row[0] = 1.0;
  p.PsfRwl[0][0] = 1.0;
  for (int r = 1; r < 4; ++r)
    p.PsfRwl[r] = p.PsfRwl[0];
  p.PsfKhB = p.PsfKh;
  p.PsfKhC = p.PsfKh;
  p.PsfUnity = Filled<double, kPsfCases>(1.0);
}

// ---------------------------------------------------------------------------------------------
// Blocks, as their dialogs store them: the area of the kind, the letter, the count, the outline.

bool Register(Project& p, int slot, int letter, int kind, UserMessages& msg) {
  p.BlkDat[slot].Kind = kind;
  p.BlkNo[slot] = letter;
  ++p.BlkCnt;
  if (!CalcBlkOutline(p, slot)) {
    msg.Warning("ブロックの外形を計算できません。");
    return false;
  }
  CalcBlkLabelPoint(p, slot);
  return true;
}

bool AddRect(Project& p, int slot, int letter, const char* name, Pt at, double b, double h,
             Gammas g, int cls, double len, UserMessages& msg) {
  BlkRec& k = p.BlkDat[slot];
  k.NinName = name;
  k.NinPsf = cls;
  k.NinX = at.x;
  k.NinY = at.y;
  k.NinGamma[0] = g.wet;
  k.NinGamma[1] = g.sub;
  k.NinGamma[2] = g.sat;
  k.NinVtxX[0] = b;
  k.NinVtxY[0] = h;
  k.NinGX = at.x + b / 2;
  k.NinGY = at.y + h / 2;
  k.NinWLen = len;
  k.NinMLen = len;
  return Register(p, slot, letter, kKindRect, msg);
}

// Vertices relative to the placement point, clockwise from the lower left; the rest unset.
bool AddPolygon(Project& p, int slot, int letter, const char* name, Pt at,
                std::initializer_list<Pt> vtx, Gammas g, int cls, UserMessages& msg) {
  BlkRec& k = p.BlkDat[slot];
  k.NinName = name;
  k.NinPsf = cls;
  k.NinX = at.x;
  k.NinY = at.y;
  k.NinGamma[0] = g.wet;
  k.NinGamma[1] = g.sub;
  k.NinGamma[2] = g.sat;
  k.NinVtxX = Filled<double, 119>(kUnset);
  k.NinVtxY = Filled<double, 119>(kUnset);
  int n = 0;
  for (Pt v : vtx) {
    k.NinVtxX[n] = v.x;
    k.NinVtxY[n] = v.y;
    ++n;
  }
  k.NinVtxCnt = n;
  // Area centroid by the shoelace sums.
  double a2 = 0, sx = 0, sy = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double c = k.NinVtxX[i] * k.NinVtxY[j] - k.NinVtxX[j] * k.NinVtxY[i];
    a2 += c;
    sx += (k.NinVtxX[i] + k.NinVtxX[j]) * c;
    sy += (k.NinVtxY[i] + k.NinVtxY[j]) * c;
  }
  k.NinGX = at.x + RoundValue(sx / (3 * a2), 0.001, 0, p.MarumeRuleSw, p.MarumeSw);
  k.NinGY = at.y + RoundValue(sy / (3 * a2), 0.001, 0, p.MarumeRuleSw, p.MarumeSw);
  return Register(p, slot, letter, kKindPolygon, msg);
}

struct FillLayer {
  const char* name;
  double t; // the same thickness in every chamber column
  Gammas g;
  int cls;
  int pull_out = 0;
};

void SetKsnFill(BlkRec& k, std::initializer_list<FillLayer> layers) {
  int j = 0;
  for (const FillLayer& f : layers) {
    k.KsnLyrName[j] = f.name;
    for (int c = 0; c < k.KsnCellCntX; ++c)
      k.KsnLyrT[j][c] = f.t;
    k.KsnLyrGammaSat[j] = f.g.sat;
    k.KsnLyrGammaWet[j] = f.g.wet;
    k.KsnLyrGammaSub[j] = f.g.sub;
    k.KsnLyrPsf[j] = f.cls;
    k.KsnLyrOut[j] = f.pull_out;
    ++j;
  }
  k.KsnLyrCnt = j;
  k.KsnLyrPerCell = 0;
}

// Equal chambers that share the inner width or length left by the walls.
void SetChambers(BlkRec& k, int nx, int ny) {
  k.KsnCellCntX = nx;
  k.KsnCellCntY = ny;
  const double cx = (k.KsnB - 2 * k.KsnSideX - (nx - 1) * k.KsnPartX) / nx;
  const double cy = (k.KsnL - 2 * k.KsnSideY - (ny - 1) * k.KsnPartY) / ny;
  for (int i = 0; i < nx; ++i)
    k.KsnCellX[i] = RoundValue(cx, 0.001, 0, 1, 0);
  for (int i = 0; i < ny; ++i)
    k.KsnCellY[i] = RoundValue(cy, 0.001, 0, 1, 0);
}

void SetStudyPoint(Project& p, int i, Pt at, double mu, std::initializer_list<int> related,
                   std::initializer_list<Pt> action_points) {
  KntRec& k = p.KntDat[i];
  k.X = at.x;
  k.Y = at.y;
  k.Mu = mu;
  for (int b : related)
    k.RelBlk[b] = 1;
  int n = 0;
  for (Pt a : action_points) {
    k.ApX[n] = a.x;
    k.ApY[n] = a.y;
    ++n;
  }
  k.ApCnt = n;
  p.KntCnt = std::max(p.KntCnt, i + 1);
}

// Soil below action point j of a study point (several-layer backfill).
void SetPointLayer(KntRec& k, int j, double phi, Gammas g) {
  k.LyrPhi[j] = phi;
  k.LyrDelta[j] = {15.0, 15.0};
  k.LyrGamma[j] = {g.wet, g.sub, g.sat};
}

void SetMound(JbRec& jb, double l1, double s1, double l2, double s2) {
  jb.MoundL1 = l1;
  jb.MoundS1 = s1;
  jb.MoundL2 = l2;
  jb.MoundS2 = s2;
}

// Sandy ground with the factors the ground page computes for φ.
bool SetSandyGround(Project& p, JbRec& jb, double phi, double n_avg, UserMessages& msg) {
  jb.Type = 1;
  jb.Phi = phi;
  jb.NAvg = n_avg;
  jb.NrNqSw = 1;
  if (CalcBearingFactors(p, phi, jb.Nr, jb.Nq))
    return true;
  msg.Warning("支持力係数を計算できません。");
  return false;
}

// ---------------------------------------------------------------------------------------------
// The samples

// Three tiers of plain-concrete blocks on a thin rubble bed on rock, checked by safety factors.
bool BuildBlockWall(Project& p, UserMessages& msg);
// A −10 m caisson quay wall on sandy ground, partial factors with the safety-factor reports.
bool BuildCaisson(Project& p, UserMessages& msg);
// An L-shaped block wall of a fishing port with the receding wave at L.W.L.
bool BuildLBlock(Project& p, UserMessages& msg);
// Every rarer input together: cellular block with slits and fill pull-out, polygon cap,
// catalogue wave-absorbing block, layered backfill, embankment, anchors, surcharge on the wall.
bool BuildCoverage(Project& p, UserMessages& msg);

const Sample kSamples[] = {
    {"block_wall", "三段ブロック岸壁", "three-tier rectangular block wall, safety factors, rock",
     BuildBlockWall},
    {"caisson", "ケーソン岸壁-10m", "caisson quay wall -10 m, partial factors, sandy ground",
     BuildCaisson},
    {"l_block", "L型ブロック岸壁", "L-shaped block wall, fishing-port standard, receding wave",
     BuildLBlock},
    {"coverage", "総合確認", "cellular block, polygon cap, catalogue block, anchors, embankment",
     BuildCoverage},
};

bool BuildBlockWall(Project& p, UserMessages& msg) {
  SetHeading(p, kSamples[0], "○○港 -4.5m物揚場 ブロック式岸壁");
  p.Kijun = 1;
  p.PsfMethod = 0;
  SetTides(p, {0.0, 1.5, 0.0}, {0.5, 1.5, 0.0});
  SetCases(p, {0, 1, 3, 4});
  // The apparent seismic coefficient below water as entered: k·γsat/(γsat − γw), rounded up.
  p.JknKh = {0.10, 0.20, 0.10};
  SetSingleBackfill(p, 40.0, kSand);
  SetSurchargeRow(p, 0, 0.0, kToInfinity, {10.0, 5.0, 10.0});

  // Front face flush at x = 0, back face stepped; each block 5 m long.
  if (!AddRect(p, 0, 0, "下段ブロック", {0.0, -5.0}, 4.0, 2.5, kPlainConcrete, kClassNc, 5.0,
               msg) ||
      !AddRect(p, 1, 1, "中段ブロック", {0.0, -2.5}, 3.2, 2.5, kPlainConcrete, kClassNc, 5.0,
               msg) ||
      !AddRect(p, 2, 2, "上段ブロック", {0.0, 0.0}, 2.4, 2.5, kPlainConcrete, kClassNc, 5.0, msg))
    return false;

  // One study plane under every tier; earth pressure on the stepped back face.
  SetStudyPoint(p, 0, {0.0, 0.0}, 0.5, {2}, {{2.4, 2.5}, {2.4, 0.0}});
  SetStudyPoint(p, 1, {0.0, -2.5}, 0.5, {1, 2}, {{2.4, 2.5}, {2.4, 0.0}, {3.2, 0.0}, {3.2, -2.5}});
  SetStudyPoint(p, 2, {0.0, -5.0}, 0.6, {0, 1, 2},
                {{2.4, 2.5}, {2.4, 0.0}, {3.2, 0.0}, {3.2, -2.5}, {4.0, -2.5}, {4.0, -5.0}});

  p.JbCnt = 1;
  JbRec& jb = p.JbDat[0];
  jb.Type = 6;
  jb.RockQa = 1000.0;
  SetMound(jb, 1.0, 1.0, 0.5, 1.0);
  StorePages(p);
  return true;
}

bool BuildCaisson(Project& p, UserMessages& msg) {
  SetHeading(p, kSamples[1], "○○港 -10m岸壁 (ケーソン式) 詳細設計");
  p.Kijun = 1;
  p.PsfMethod = 1;
  p.SfAlso = 1;
  SetTides(p, {0.0, 2.0, 0.0}, {0.67, 2.0, 0.0});
  SetCases(p, {0, 1, 3, 4});
  p.JknKh = {0.15, 0.0, 0.15};
  p.MikakeKhSw = 2;
  p.DosuiSw = 1;
  SetSingleBackfill(p, 40.0, kSand);
  SetSurchargeRow(p, 0, 0.0, kToInfinity, {20.0, 10.0, 20.0});

  // Caisson with footings on both sides, its sea face at x = 0, on the mound at -11.5.
  BlkRec& k = p.BlkDat[0];
  k.KsnName = "ケーソン";
  k.KsnFooting = qlv::Footing::both_horizontal;
  k.KsnPsf = kClassRc;
  k.KsnX = -1.0;
  k.KsnY = -11.5;
  k.KsnGamma[0] = 24.0;
  k.KsnGamma[1] = 13.9;
  k.KsnH = 12.5;
  k.KsnBottom = 0.8;
  k.KsnFootH = 0.8;
  k.KsnInnerH = k.KsnH - k.KsnBottom;
  k.KsnB = 12.0;
  k.KsnFootL = 1.0;
  k.KsnSideX = 0.5;
  k.KsnPartX = 0.2;
  k.KsnL = 15.0;
  k.KsnSideY = 0.4;
  k.KsnPartY = 0.2;
  k.KsnMLen = 15.0;
  k.KsnHaunch = 0.2;
  k.KsnHaunchB = 0.2;
  k.KsnFootHaunch = 0.2;
  SetChambers(k, 2, 4);
  SetKsnFill(k, {{"蓋コンクリート", 0.5, kPlainConcrete, kClassNc},
                 {"中詰砂", k.KsnInnerH - 0.5, kSand, kClassSand}});
  k.KsnPitchCnt = 3;
  k.KsnPitch[0] = 4.5;
  k.KsnPitch[1] = 4.5;
  k.KsnPitch[2] = 3.5;
  if (!Register(p, 0, 0, kKindCaisson, msg) ||
      !AddRect(p, 1, 1, "上部工", {0.0, 1.0}, 12.0, 2.0, kReinforcedConcrete, kClassRc, 1.0, msg))
    return false;

  // Earth pressure down the back of the crown and the caisson, round the footing haunch and
  // over the footing: every action point a corner of the outlines.
  SetStudyPoint(p, 0, {-1.0, -11.5}, 0.6, {0, 1},
                {{12.0, 3.0}, {12.0, -10.5}, {12.2, -10.7}, {13.0, -10.7}, {13.0, -11.5}});

  // Bollard pull at the crown in both normal cases.
  for (int c : {0, 3}) {
    GaiRec& f = p.GaiDat[0][c];
    f.Name = "船舶けん引力";
    f.H = 35.0;
    f.X = 1.0;
    f.Y = 3.0;
    f.Use[0] = 1;
    p.GaiCnt[c] = 1;
  }

  p.JbCnt = 1;
  JbRec& jb = p.JbDat[0];
  jb.Beta = 1.0;
  SetMound(jb, 5.0, 3.0, 2.0, 3.0);
  jb.Ds = {2.0, 0.0}; // rubble mound 2.0 m thick on the seabed
  if (!SetSandyGround(p, jb, 35.0, 20.0, msg))
    return false;
  StorePages(p);
  return true;
}

bool BuildLBlock(Project& p, UserMessages& msg) {
  SetHeading(p, kSamples[2], "○○漁港 -2.5m物揚場 L型ブロック式");
  p.Kijun = 2;
  p.PsfMethod = 0;
  SetTides(p, {0.0, 1.2, 0.0}, {0.4, 1.2, 0.0});
  SetCases(p, {0, 1, 2, 3, 4});
  p.JknKh = {0.10, 0.20, 0.10};
  SetSingleBackfill(p, 35.0, kSand);
  SetSurchargeRow(p, 0, 0.0, kToInfinity, {10.0, 5.0, 10.0});

  // Receding wave at L.W.L.: water depth 3.0 m at the wall, mound armour crown at -2.5.
  p.WaveFormula = 0;
  p.WaveLenSw[0] = 0;
  p.WaveHd[0] = 1.2;
  p.WaveT[0] = 5.0;
  p.WaveZa[0] = -3.0;
  p.WaveZb[0] = -2.5;

  BlkRec& k = p.BlkDat[0];
  k.LbkName = "L型ブロック";
  k.LbkShape = 1;
  k.LbkPsf = kClassRc;
  k.LbkX = 0.0;
  k.LbkY = -3.0;
  k.LbkGamma[0] = 24.0;
  k.LbkGamma[1] = 13.9;
  k.LbkButtCnt = 2;
  k.LbkDimH = {5.0, 0.5, 1.0, 0.4}; // H, Tt, Hf, Ha
  k.LbkDimL = {3.6, 0.4, 0.5, 0.5}; // L, Tz, Lf, La
  k.LbkDimB = {4.0, 0.35};          // B, Tf
  k.LbkDimS = {0.2, 0.1};           // Sh, Sa
  const double spacing = 2.0;
  k.LbkButt[0] = (k.LbkDimB[0] - spacing - k.LbkDimB[1]) / 2;
  k.LbkButt[1] = spacing - k.LbkDimB[1];
  // Backfill held on the base slab, top layer first.
  k.LbkLyrCnt = 2;
  k.LbkLyrName[0] = "裏埋土";
  k.LbkLyrT[0] = 1.5;
  k.LbkLyrGammaWet[0] = 17.0;
  k.LbkLyrGammaSub[0] = 9.0;
  k.LbkLyrGammaSat[0] = 19.0;
  k.LbkLyrPsf[0] = kClassOther;
  k.LbkLyrName[1] = "裏込石";
  k.LbkLyrT[1] = 3.0;
  k.LbkLyrGammaWet[1] = kSand.wet;
  k.LbkLyrGammaSub[1] = kSand.sub;
  k.LbkLyrGammaSat[1] = kSand.sat;
  k.LbkLyrPsf[1] = kClassSand;
  if (!Register(p, 0, 0, kKindLbk, msg))
    return false;

  // Earth pressure on the vertical through the heel; the toes carry the uplift of the wave.
  const double heel = k.LbkX + k.LbkDimL[3] + k.LbkDimL[0];
  SetStudyPoint(p, 0, {0.0, -3.0}, 0.6, {0}, {{heel, 2.0}, {heel, -3.0}});
  p.KntToe[0].X = {0.0, heel};
  p.KntToe[0].Y = {-3.0, -3.0};

  p.JbCnt = 1;
  JbRec& jb = p.JbDat[0];
  SetMound(jb, 2.0, 1.0, 1.0, 1.0);
  // A 1.0 m mound set 0.5 m into an excavation, with the critical shoulder-width check.
  jb.Ds = {1.0, 0.5};
  jb.FpBearingSw = 1;
  jb.ExcTl1 = 1.5;
  jb.ExcTs1 = 1.0;
  jb.ExcTl2 = 1.0;
  jb.ExcTs2 = 1.0;
  if (!SetSandyGround(p, jb, 30.0, 10.0, msg))
    return false;
  StorePages(p);
  return true;
}

bool BuildCoverage(Project& p, UserMessages& msg) {
  SetHeading(p, kSamples[3], "入力項目確認用 セルラーブロック式岸壁");
  p.Kijun = 1;
  p.PsfMethod = 0;
  p.KntNameSw = 1;
  SetTides(p, {0.0, 1.8, 0.9}, {0.6, 1.8, 1.2}, "M.S.L.");
  SetCases(p, {0, 1, 3, 4, 6});
  p.JknKh = {0.12, 0.0, 0.12};
  p.MikakeKhSw = 3;
  p.DosuiSw = 1;

  // Surcharge on the wall and behind it, both taken into the checks.
  SetSurchargeRow(p, 0, 0.0, 6.0, {10.0, 5.0, 10.0});
  SetSurchargeRow(p, 1, 6.0, kToInfinity, {20.0, 10.0, 20.0});
  p.JskajyuBearingSw = 1;
  p.JskajyuStabSw = 1;

  // An embankment rising from the crown behind the wall.
  p.MoritsuchiSw = 1;
  const Pt bank[] = {{6.0, 2.0}, {10.0, 2.0}, {16.0, 4.0}, {40.0, 4.0}};
  for (const Pt& b : bank) {
    p.MoritsuchiX[p.MoritsuchiCnt] = b.x;
    p.MoritsuchiY[p.MoritsuchiCnt] = b.y;
    ++p.MoritsuchiCnt;
  }
  p.MoritsuchiLayCnt = 1;
  p.MoritsuchiLayTop[0] = 4.0;
  p.MoritsuchiLayGamma[0] = 18.0;
  p.MoritsuchiLayGammaW[0] = 10.0;

  // Construction points of the dimension lines: along the crown and down the back face.
  const Pt top[] = {{0.0, 2.0}, {2.5, 2.0}, {6.0, 2.0}};
  const Pt height[] = {{6.0, 2.0}, {6.0, 0.0}, {6.0, -6.0}};
  for (auto [kind, pts] :
       {std::pair{0, std::span<const Pt>(top)}, std::pair{4, std::span<const Pt>(height)}}) {
    for (const Pt& q : pts) {
      p.SpX[p.SpCnt[kind]][kind] = q.x;
      p.SpY[p.SpCnt[kind]][kind] = q.y;
      ++p.SpCnt[kind];
    }
  }

  // Cellular block without footing and with slits in its sea-side wall.
  BlkRec& k = p.BlkDat[0];
  k.KsnName = "セルラーブロック";
  k.KsnFooting = qlv::Footing::none;
  k.KsnPsf = kClassNc;
  k.KsnX = 0.0;
  k.KsnY = -6.0;
  k.KsnGamma[0] = 22.6;
  k.KsnGamma[1] = 12.5;
  k.KsnH = 6.0;
  k.KsnInnerH = k.KsnH;
  k.KsnB = 6.0;
  k.KsnSideX = 0.4;
  k.KsnPartX = 0.3;
  k.KsnL = 5.0;
  k.KsnSideY = 0.4;
  k.KsnPartY = 0.3;
  k.KsnMLen = 5.0;
  k.KsnHaunch = 0.15;
  SetChambers(k, 2, 2);
  SetKsnFill(k, {{"中詰石", 6.0, kSand, kClassSand, 1}});
  KsnSlitRec& slit = k.KsnSlit[0];
  slit.Sw = -1;
  slit.Dist = 1.0;
  slit.Height = 2.0;
  slit.Width[0] = 0.5;
  slit.Width[1] = 0.5;
  if (!Register(p, 0, 0, kKindCellular, msg))
    return false;

  // Wave-absorbing block from the catalogue at the front of the top tier.
  const int shape = AddShbShape(p, msg, "SHB2000");
  if (shape < 0) {
    msg.Warning("消波ブロックの形状ファイル SHB2000.CSV を読めません。");
    return false;
  }
  const ShbRec& s = p.ShbDat[shape];
  BlkRec& w = p.BlkDat[1];
  w.ShbName = s.Name;
  w.ShbIdx = shape;
  w.ShbX = 0.0;
  w.ShbY = 0.0;
  w.ShbB = s.B;
  w.ShbH = s.H;
  w.ShbL = s.L;
  w.ShbV = s.V;
  w.ShbGX = w.ShbX + s.Gx;
  w.ShbGY = w.ShbY + s.Gy;
  w.ShbW = RoundValue(s.V * 22.6, 0.001, 0, p.MarumeRuleSw, p.MarumeSw);
  if (!Register(p, 1, 1, kKindShb, msg))
    return false;

  // Reinforced-concrete cap behind it, its lower front edge chamfered, with a corner on its back
  // face where the backfill layers meet, so that the earth pressure's action points stand on
  // corners. Saturated heavier than wet, so the weight stage cuts the cap at each residual water
  // level.
  constexpr Gammas kCap{24.0, 14.4, 24.5};
  if (!AddPolygon(p, 2, 2, "上部コンクリート", {2.5, 0.0},
                  {{0.0, 0.5}, {0.0, 2.0}, {3.5, 2.0}, {3.5, 1.0}, {3.5, 0.0}, {0.5, 0.0}}, kCap,
                  kClassRc, msg))
    return false;

  // Two backfill layers at both study points: fill above +1.0, rubble below.
  constexpr Gammas kFill{17.0, 9.0, 19.0};
  SetStudyPoint(p, 0, {0.0, 0.0}, 0.6, {1, 2}, {{6.0, 2.0}, {6.0, 1.0}, {6.0, 0.0}});
  // The base on the mound has less friction, so the seismic cases need the anchors there.
  SetStudyPoint(p, 1, {0.0, -6.0}, 0.5, {0, 1, 2}, {{6.0, 2.0}, {6.0, 1.0}, {6.0, -6.0}});
  p.HaimenSw = 2;
  for (int i = 0; i < 2; ++i) {
    SetPointLayer(p.KntDat[i], 0, 30.0, kFill);
    SetPointLayer(p.KntDat[i], 1, 40.0, kSand);
  }

  // Ground anchors through the cap, acting on both study planes.
  p.AnkaOn = 1;
  p.AnkaAlpha = 45.0;
  p.AnkaX = 4.5;
  p.AnkaY = 2.0;
  p.AnkaPitch = 2.0;
  p.KntAnkaSw[0] = 1;
  p.KntAnkaSw[1] = 1;

  // Passive resistance of the rubble placed behind the base, computed at the lowest point.
  p.PpMode = 1;
  PpRec& pp = p.PpDat[1];
  pp.Sw = 2;
  pp.TopLv = -3.0;
  pp.BaseW = 3.0;
  pp.TopW = 2.0;
  pp.Gamma = 18.0;
  pp.GammaW = 10.0;
  pp.Phi = 35.0;
  pp.Delta = 15.0;
  pp.Kd = 0.2;

  // Pull-out of the cellular fill under the cap and the surcharge.
  p.SnakaSw = 1;
  p.SnakaLayCnt = 1;
  p.SnakaTop[0] = 2.0;
  p.SnakaBot[0] = 0.0;
  p.SnakaGamma[0] = 24.0;
  p.SnakaGammaW[0] = 13.9;
  p.SnakaQ = 10.0;

  // Sandy ground over clay.
  p.JbCnt = 1;
  JbRec& jb = p.JbDat[0];
  SetMound(jb, 3.0, 2.0, 1.0, 2.0);
  if (!SetSandyGround(p, jb, 35.0, 20.0, msg))
    return false;
  jb.Type = 2;
  jb.Dn = {1.5, 0.0};
  jb.ClayK = 1.5;
  jb.ClayC = 40.0;
  jb.ClayCLv = -10.0;
  StorePages(p);
  return true;
}

} // namespace

std::span<const Sample> AllSamples() {
  return kSamples;
}

const Sample* FindSample(std::string_view id) {
  for (const Sample& s : kSamples)
    if (id == s.id)
      return &s;
  return nullptr;
}

fs::path CatalogFolder(const fs::path& examples_root) {
  return examples_root / "catalog";
}

fs::path SampleBase(const fs::path& examples_root, const Sample& s) {
  return examples_root / s.id / s.title;
}

fs::path SampleConditionsFile(const fs::path& examples_root, const Sample& s) {
  return examples_root / s.id / (std::string(s.title) + ".TJ2");
}

bool BuildSample(const Sample& s, const fs::path& examples_root, Project& prj, UserMessages& msg) {
  ResetProjectData(prj);
  prj.ShbFolder = CatalogFolder(examples_root).string() + "/";
  return s.build(prj, msg);
}

bool WriteSample(const Sample& s, const fs::path& examples_root, const fs::path& out_root,
                 UserMessages& msg) {
  auto prj = std::make_unique<Project>();
  if (!BuildSample(s, examples_root, *prj, msg))
    return false;
  std::error_code ec;
  fs::create_directories(out_root / s.id, ec);
  return SaveProjectFiles(*prj, SampleBase(out_root, s).string(), kSaveProject, msg);
}

} // namespace qlv::samples
