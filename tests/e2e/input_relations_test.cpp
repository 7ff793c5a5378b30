// Relations between input values: each row of the relation table, broken in a sample project,
// gives its box in the check before a run (a stop naming its page, or a question), and the same
// project's calculation-input files, run without that check as a hand-edited set would be, stop
// QLVCAL naming the file, line and items (a stop) or run to the end (a question). Expectations
// are from the file layouts and hand reasoning: line numbers count the lines of the layouts, the
// overlap is the hand-computed area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/block_outline.h"
#include "main/project/project.h"
#include "main/section/block_label.h"
#include "platform/messages.h"
#include "rules/input_relations.h"
#include "tests/e2e/relation_breaches.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace relation_test {

// Block C of the block wall sample (slot 2) is a 2.4 x 2.5 rectangle from (0, 0).
void UprightC(qlv::Project& p, double gx) {
  qlv::BlkRec& b = p.BlkDat[2];
  b.Kind = qlv::kKindSho;
  b.ShoX = b.ShoY = 0.0;
  b.ShoB = 2.4, b.ShoH = 2.5, b.ShoL = 1.0, b.ShoSlope = 0.0;
  b.ShoW = 22.6 * 6.0, b.ShoV = 6.0;
  b.ShoGamma = {22.6, 12.5};
  b.ShoGX = gx, b.ShoGY = 1.25;
  b.ShoPsf = 1;
  qlv::CalcBlkOutline(p, 2);
}

void PolygonC(qlv::Project& p, const std::vector<std::pair<double, double>>& corners) {
  qlv::BlkRec& b = p.BlkDat[2];
  b.Kind = qlv::kKindPolygon;
  b.NinX = b.NinY = 0.0;
  b.NinVtxX.fill(qlv::kUnset);
  b.NinVtxY.fill(qlv::kUnset);
  int n = 0;
  for (auto [x, y] : corners) {
    b.NinVtxX[n] = x;
    b.NinVtxY[n] = y;
    ++n;
  }
  b.NinVtxCnt = n;
  qlv::CalcBlkOutline(p, 2);
}

void SawC(qlv::Project& p, int teeth) {
  std::vector<std::pair<double, double>> corners{{0, 0}, {0, 2.5}};
  for (int t = 1; t <= teeth; ++t) {
    corners.push_back({0.04 * t, 2.7});
    corners.push_back({0.04 * t, 2.5});
  }
  corners.push_back({2.4, 2.5});
  corners.push_back({2.4, 0});
  PolygonC(p, corners);
}

void SplitCell(qlv::Project& p, double upper_x, double upper_b) {
  qlv::BlkRec& lower = p.BlkDat[0];
  lower.KsnH = lower.KsnInnerH = 3.0;
  for (int c = 0; c < lower.KsnCellCntX; ++c)
    lower.KsnLyrT[0][c] = 3.0;
  qlv::CalcBlkOutline(p, 0);
  p.BlkDat[3] = lower;
  qlv::BlkRec& upper = p.BlkDat[3];
  upper.KsnX = upper_x;
  upper.KsnY = -3.0;
  upper.KsnB = upper_b;
  const int nx = upper.KsnCellCntX;
  for (int c = 0; c < nx; ++c)
    upper.KsnCellX[c] = (upper_b - 2 * upper.KsnSideX - (nx - 1) * upper.KsnPartX) / nx;
  p.BlkNo[3] = 3;
  ++p.BlkCnt;
  qlv::CalcBlkOutline(p, 3);
  qlv::CalcBlkLabelPoint(p, 3);
  p.KntDat[1].RelBlk[3] = 1;
}

// The block wall's point c with its first action point repeated `copies` times after it.
void RepeatFirstActionPoint(qlv::Project& p, int copies) {
  qlv::KntRec& c = p.KntDat[2];
  for (int a = c.ApCnt - 1; a >= 0; --a)
    c.ApX[a + copies] = c.ApX[a], c.ApY[a + copies] = c.ApY[a];
  for (int a = 1; a < copies; ++a)
    c.ApX[a] = c.ApX[0], c.ApY[a] = c.ApY[0];
  c.ApCnt += copies;
}

void TideTrialOverActionPoints(qlv::Project& p, double pitch, double upper, double lower) {
  RepeatFirstActionPoint(p, 8);
  qlv::KntRec& c = p.KntDat[2];
  // 2.5 nine times, then 0, 0, -2.5, -2.5, -5: the two go between the last 2.5 and 0.
  for (int a = c.ApCnt - 1; a >= 9; --a)
    c.ApX[a + 2] = c.ApX[a], c.ApY[a + 2] = c.ApY[a];
  c.ApX[9] = c.ApX[10] = 2.4;
  c.ApY[9] = upper;
  c.ApY[10] = lower;
  c.ApCnt += 2;
  // Block C's back face gets corners at the two new points, as action points need.
  PolygonC(p, {{0, 0}, {0, 2.5}, {2.4, 2.5}, {2.4, upper}, {2.4, lower}, {2.4, 0}});
  p.TideTrialSw = 1;
  p.TideTrialPitch = pitch;
}

void GivenIntensities(qlv::Project& p, int intervals) {
  p.DoatsuInput = 1;
  p.DapForm = 0;
  for (int c : {0, 1, 3, 4}) {
    qlv::DapRec& t = p.DapDat[c];
    t.Case = c;
    t.PointCnt = 1;
    t.LevelCnt[0] = intervals;
    for (int j = 0; j < intervals; ++j)
      t.Pa[0][j] = {10.0, 20.0};
  }
}

void GivenLevels(qlv::Project& p, double shift) {
  GivenIntensities(p, 5);
  const double lwl[] = {3.0, 0.67, -10.5, -10.7, -10.7, -11.5};
  const double hwl[] = {3.0, 2.0, -10.5, -10.7, -10.7, -11.5};
  for (int c : {0, 1, 3, 4})
    for (int j = 0; j < 5; ++j) {
      const double* lv = c < 3 ? lwl : hwl;
      p.DapDat[c].Lv[0][j] = {lv[j] + shift, lv[j + 1] + shift};
    }
}

} // namespace relation_test

namespace {

namespace fs = std::filesystem;
using qlv::Project;

using relation_test::Breach;
using relation_test::GivenIntensities;
using relation_test::GivenLevels;
using relation_test::PolygonC;
using relation_test::RepeatFirstActionPoint;
using relation_test::TideTrialOverActionPoints;
using relation_test::UprightC;

// The block wall's top tier C (2.4 x 2.5 from (0, 0)) split along the wall's width into C 1.2
// wide and D 1.15 wide from x 1.25, a 5 cm joint between them, D related to every point as C is:
// D stands on point a's plane, joined to it though the joint lies between it and the point.
void JointedTopTier(Project& p) {
  p.BlkDat[3] = p.BlkDat[2];
  qlv::BlkRec& c = p.BlkDat[2];
  c.NinVtxX[0] = 1.2;
  c.NinGX = 0.6;
  qlv::CalcBlkOutline(p, 2);
  qlv::CalcBlkLabelPoint(p, 2);
  qlv::BlkRec& d = p.BlkDat[3];
  d.NinX = 1.25;
  d.NinVtxX[0] = 1.15;
  d.NinGX = 1.825;
  p.BlkNo[3] = 3;
  ++p.BlkCnt;
  qlv::CalcBlkOutline(p, 3);
  qlv::CalcBlkLabelPoint(p, 3);
  for (int k = 0; k < p.KntCnt; ++k)
    p.KntDat[k].RelBlk[3] = p.KntDat[k].RelBlk[2];
}

// Block B of the caisson sample is the superstructure, 12 x 2 from (0, 1.0) on the caisson's
// top (which runs from x 0 to 12 at 1.0).
void MoveSuperstructure(Project& p, double x, double y) {
  p.BlkDat[1].NinX = x;
  p.BlkDat[1].NinY = y;
  qlv::CalcBlkOutline(p, 1);
}

// Block A (slot 0, a 4.0 x 2.5 rectangle from (0, -5)) as a vertical wave-absorbing block of the
// same box, 10 m³ of concrete, its centroid (gx, -3.75).
void UprightA(Project& p, double gx) {
  qlv::BlkRec& b = p.BlkDat[0];
  b.Kind = qlv::kKindSho;
  b.ShoX = 0.0, b.ShoY = -5.0;
  b.ShoB = 4.0, b.ShoH = 2.5, b.ShoL = 1.0, b.ShoSlope = 0.0;
  b.ShoW = 22.6 * 10.0, b.ShoV = 10.0;
  b.ShoGamma = {22.6, 12.5};
  b.ShoGX = gx, b.ShoGY = -3.75;
  b.ShoPsf = 1;
  qlv::CalcBlkOutline(p, 0);
}

// The coverage sample's catalogue block B (2.5 x 2.0 from (0, 0)) facing right, its shape row's
// third outline point moved from (2.5, 2) to (0.5, 2) and its centroid (gx, 1.5) from the row.
// Facing right the outline runs (0, 0), (2, 2), (2.5, 2), (2.5, 0), which holds x 1.5 to 2.5 at
// 1.5 high, and the centroid stands at (2.5 - gx, 1.5).
void MirroredB(Project& p, double gx) {
  qlv::BlkRec& b = p.BlkDat[1];
  qlv::ShbRec& s = p.ShbDat[b.ShbIdx];
  s.OlX[3] = 0.5;
  s.Gx = gx, s.Gy = 1.5;
  b.ShbMirror = 1;
  b.ShbGX = b.ShbX + b.ShbB - gx, b.ShbGY = b.ShbY + 1.5;
  qlv::CalcBlkOutline(p, 1);
}

// Block A of the block wall (slot 0, 4 x 2.5 from (0, -5)) as a polygon with a shear key 0.5 deep
// from x 3 to 3.5 under its base.
void ShearKeyUnderA(Project& p) {
  qlv::BlkRec& b = p.BlkDat[0];
  b.Kind = qlv::kKindPolygon;
  b.NinX = b.NinY = 0.0;
  b.NinVtxX.fill(qlv::kUnset);
  b.NinVtxY.fill(qlv::kUnset);
  const double xs[] = {0, 0, 4, 4, 3.5, 3.5, 3, 3}, ys[] = {-5, -2.5, -2.5, -5, -5, -5.5, -5.5, -5};
  for (int i = 0; i < 8; ++i)
    b.NinVtxX[i] = xs[i], b.NinVtxY[i] = ys[i];
  b.NinVtxCnt = 8;
  qlv::CalcBlkOutline(p, 0);
}

// The coverage sample's embankment with a second layer topped at `top`.
void SecondEmbankmentLayer(Project& p, double top) {
  p.MoritsuchiLayCnt = 2;
  p.MoritsuchiLayTop[1] = top;
  p.MoritsuchiLayGamma[1] = 18.0;
  p.MoritsuchiLayGammaW[1] = 10.0;
}

// The coverage sample's passive fill at Sec.2 (plane -6.0) up to `top`, without a unit weight
// above water; `whole_submerged` 1 takes the whole height with the submerged one.
void DryPassiveFill(Project& p, double top, int whole_submerged) {
  p.PpDat[1].TopLv = top;
  p.PpDat[1].Gamma = 0.0;
  p.PpDat[1].GammaW = 10.0;
  p.PpFpConv = whole_submerged;
}

// The tide-level trial over the caisson sample by 0.5 from L.W.L. 0 to H.W.L. 2.0, computing
// cases 0 and 1 at every step: residual water levels 0.67, 1.0, 1.33, 1.67 and 2.0, each inside
// point a's first layer (3.0 to -10.5). L.W.L.'s own residual water level written at the top
// action point 3.0 splits no layer: four for the cases as written, five at every step.
void TrialOverGivenIntensities(Project& p, int lwl_intervals) {
  GivenIntensities(p, 5);
  p.DapDat[0].LevelCnt[0] = p.DapDat[1].LevelCnt[0] = lwl_intervals;
  p.CaseRwl[0] = 3.0;
  p.TideTrialSw = 1;
  p.TideTrialPitch = 0.5;
}

// The same trial over given forces with L.W.L. normal switched off, its table given or not.
void TrialOverGivenForces(Project& p, bool table_0) {
  p.DoatsuInput = 2;
  p.DapForm = 1;
  for (int c : {0, 1, 3, 4}) {
    p.DapDat[c].Case = c;
    p.DapDat[c].PointCnt = 1;
    p.DapDat[c].H[0] = 30.0 + c;
  }
  if (!table_0)
    p.DapDat[0] = qlv::DapRec{};
  p.CaseSw[0] = 0;
  p.TideTrialSw = 1;
  p.TideTrialPitch = 0.5;
}

// Levels in their order, lengths that add up, given tables that fit.
// The coverage sample's pull-out load row 1 runs from 2.0 down to 0.0, on the cellular block's
// fill top at 0.0; a second row is added.
void SecondLoadRow(Project& p, double top, double bottom) {
  p.SnakaLayCnt = 2;
  p.SnakaTop[1] = top;
  p.SnakaBot[1] = bottom;
  p.SnakaGamma[1] = 20.0;
  p.SnakaGammaW[1] = 10.0;
}

// A bollard pull of 35 kN/m at (10.5, 3) in the first table (L.W.L., normal) of the caisson
// sample, which holds no other force, as a new row of the page leaves it: the switch `msw`
// (1 the empty cell), both moments 0 and the consider cell of its one study point `use`.
void AddBollardPull(Project& p, int msw, int use) {
  p.GaiCnt[0] = 1;
  qlv::GaiRec& f = p.GaiDat[0][0];
  f.Name = "けん引力";
  f.V = 0, f.H = 35, f.X = 10.5, f.Y = 3;
  f.MSw = msw;
  f.MV = f.MH = 0;
  f.Use[0] = use;
}

// The block wall sample's surcharge row from x 0 onward moved to row 2, and row 1 a strip of
// 50 kN/m2 from -1 to `end` (where row 2 then starts).
void StripInFront(Project& p, double end) {
  p.JskajyuX1[1] = end, p.JskajyuX2[1] = p.JskajyuX2[0];
  p.JskajyuX1[0] = -1.0, p.JskajyuX2[0] = end;
  for (int c = 0; c < qlv::kCaseCnt; ++c) {
    p.JskajyuQ[1][c] = p.JskajyuQ[0][c];
    p.JskajyuQ[0][c] = 50.0;
  }
}

// The lines of the files count from 1. VNQBLK.CAL: two head lines, then slot 0 (the caisson's
// record of 63 lines, its unit weights on record line 8 and the fill layers' submerged ones on
// line 31), then slot 1 from line 66. VNQJKN.CAL: the crown on line 184; with NM embankment
// layers A = 220 + NM, the tide levels on A + 144 and the first pull-out load row on A + 159.
const std::map<std::string, std::vector<Breach>> kBreaches = {
    {"tide_trial_order",
     {{"tide trial with H.W.L. -1 below L.W.L. 0", "caisson",
       [](Project& p) {
         p.TideTrialSw = 1;
         p.TideTrialPitch = 0.1;
         p.CaseTide[1] = -1.0;
       },
       "  検討潮位(L.W.L.) = 0.000 ,   検討潮位(H.W.L.) = -1.000",
       "(VNQJKN.CAL) の 364 行目 2 番目の検討潮位(H.W.L.) -1 が検討潮位(L.W.L.) 0 より下にあり"
       "ます。"},
      // The trial runs from row 0 to row 1 whatever a data set names them.
      {"tide trial from a row named 朔望平均干潮面 to one named 朔望平均満潮面 below it", "caisson",
       [](Project& p) {
         p.CaseTideNm[0] = "朔望平均干潮面";
         p.CaseTideNm[1] = "朔望平均満潮面";
         p.TideTrialSw = 1;
         p.CaseTide[1] = -1.0;
       },
       "  検討潮位(朔望平均干潮面) = 0.000 ,   検討潮位(朔望平均満潮面) = -1.000",
       "(VNQJKN.CAL) の 364 行目 2 番目の検討潮位(朔望平均満潮面) -1 が検討潮位(朔望平均干潮面) 0 "
       "より下にあります。"}}},
    {"crown_level",
     {{"given crown -20 below the base at -11.5", "caisson",
       [](Project& p) {
         p.JknTopSw = 1;
         p.JknTopLv = -20.0;
       },
       "  天端高 = -20.000 ,   検討点 a点 の高さ = -11.500",
       "(VNQJKN.CAL) の 184 行目 1 番目の天端高 -20 が検討点aの高さ -11.5 より下にあります。"}}},
    {"given_intensity_cover",
     {{"intensities chosen, no table", "caisson",
       [](Project& p) {
         p.DoatsuInput = 1;
         p.DapForm = 0;
       },
       "  L.W.L. 常時   検討点 a点   入力なし",
       "(VNQDAP.CAL) にL.W.L. 常時（ケース 0）の検討点aの土圧強度がありません。"},
      // Made for the four action-point layers before the water level crossed the first.
      {"four intervals for five layers", "caisson", [](Project& p) { GivenIntensities(p, 4); },
       "  H.W.L. 地震時   検討点 a点   区間数 4 ／ 土層数 5",
       // N = 4 on line 1; table 0: its number, P, then the count line of point a.
       "(VNQDAP.CAL) の 4 行目のL.W.L. 常時（ケース 0）の検討点aの区間数 4 が土層数 5 より"},
      {"four intervals for the written L.W.L., five layers at the trial's steps", "caisson",
       [](Project& p) { TrialOverGivenIntensities(p, 4); },
       "  L.W.L. 常時   検討点 a点   区間数 4 ／ 土層数 5 ,   L.W.L.からH.W.L.までの検討   潮位 = "
       "0.000 の残留水位 = 0.670 （5 回のうち 5 回）",
       "(VNQDAP.CAL) の 4 行目のL.W.L. 常時（ケース 0）の検討点aの区間数 4 が、L.W.L.からH.W.L."
       "までの検討で潮位 0 の残留水位 0.67 の土層数 5 より少なくなっています（5 回のうち 5 回）。"}}},
    {"given_force_cover",
     {{"forces chosen, no table", "caisson",
       [](Project& p) {
         p.DoatsuInput = 2;
         p.DapForm = 1;
       },
       "  L.W.L. 地震時   検討点 a点   入力なし",
       "(VNQDAP.CAL) にL.W.L. 常時（ケース 0）の検討点aの土圧がありません。"},
      {"L.W.L. normal off and without a table, computed by the trial", "caisson",
       [](Project& p) { TrialOverGivenForces(p, false); },
       "  L.W.L. 常時   検討点 a点   入力なし ,   L.W.L.からH.W.L.までの検討   潮位 = 0.000 の"
       "残留水位 = 0.670 （5 回のうち 5 回）",
       "(VNQDAP.CAL) にL.W.L. 常時（ケース 0）の検討点aの土圧がありません。L.W.L.からH.W.L.まで"
       "の検討は、このケースを潮位 0 の残留水位 0.67 から 5 回計算します。"}}},
    // The coverage sample has one embankment layer: A = 221.
    {"pull_out_row_height",
     {{"load row from 0 up to 2 entered upside down", "coverage",
       [](Project& p) {
         p.SnakaTop[0] = 0.0;
         p.SnakaBot[0] = 2.0;
       },
       "  載荷重1   上側 = 0.000 ,   下側 = 2.000",
       "(VNQJKN.CAL) の 380 行目 1 番目の載荷重1の上側の標高 0 が下側の標高 2 "
       "より上にありません。"}}},
    {"block_gamma",
     {{"caisson 2.4 in air for 24.0", "caisson", [](Project& p) { p.BlkDat[0].KsnGamma[0] = 2.4; },
       "  ブロックA   水上 = 2.400 ,   水中 = 13.900",
       "(VNQBLK.CAL) の 10 行目 2 番目のブロックAの水中の単位体積重量 13.9 が水上の単位体積重量 "
       "2.4 以上です。"},
      {"superstructure 10 in water, 24 saturated", "caisson",
       [](Project& p) { p.BlkDat[1].NinGamma[1] = 25.0; },
       "  ブロックB   飽和 = 24.000 ,   水中 = 25.000",
       // Slot 1's record opens on line 66; its unit weights (wet, submerged, saturated) on 73.
       "(VNQBLK.CAL) の 73 行目 2 番目のブロックBの水中の単位体積重量 25 が飽和の単位体積重量 24 "
       "以上です。"}}},
    {"fill_gamma",
     {{"sand fill 21 in water, 20 saturated", "caisson",
       [](Project& p) { p.BlkDat[0].KsnLyrGammaSub[1] = 21.0; },
       "  ブロックA   第2層 中詰砂   飽和 = 20.000 ,   水中 = 21.000",
       "(VNQBLK.CAL) の 33 行目 2 番目のブロックAの中詰め層2の水中の単位体積重量 21 "
       "が同じ層の飽和の"
       "単位体積重量 20 以上です。"}}},
    {"block_overlap",
     {{"superstructure sunk 0.5 into the caisson", "caisson",
       [](Project& p) { MoveSuperstructure(p, 0, 0.5); },
       // 12 m wide, 0.5 m deep.
       "   ブロックA と ブロックB   重なり面積 = 6.000 m2", ""}}},
    {"action_point_level",
     {{"last action point 1 m below the study plane", "caisson",
       [](Project& p) { p.KntDat[0].ApY[4] = -12.5; },
       "   検討 a点   No.5   土圧作用点 Y = -12.500 ,   検討点 Y = -11.500", ""},
      // The plane falls 4·tan 5° = 0.350 to the heel: the point at -5.45 lies 0.1 m below it.
      {"heel action point 0.1 m below the base plane at -5°", "block_wall_inclined",
       [](Project& p) { p.KntDat[0].ApY[5] = -5.45; },
       "   検討 a点   No.6   土圧作用点 Y = -5.450 ,   検討点 Y = -5.000 ,   X = 4.000 "
       "の検討面の高さ "
       "= -5.350",
       ""}}},
    // The upper cell standing out in front of the lower one's top at (0, -3): the stack cannot
    // take it.
    {"pull_out_stack",
     {{"the upper cell 0.5 m out in front", "coverage",
       [](Project& p) { relation_test::SplitCell(p, -0.5, 6.5); },
       "   検討 Sec.2   ブロックD   X = -0.500 ,   Y = -3.000 ,   積み上げた上端の海側 X = 0.000 ,   "
       "Y = -3.000",
       "の検討点Sec.2の関連ブロックD（X = -0.5, Y = -3）は、検討面に立つブロックAから積み上げた"
       "ブロックAの上端の海側の端 (X = 0, Y = -3) にありません。"}}},
    // Levels in their order, lengths that add up, given tables that fit. VNQBLK.CAL: the
    // caisson's heights (H, slab, footing) on record line 13, its chamber widths across on 17.
    {"pull_out_row_overlap",
     {{"second load row 1.5 to 0.5 inside the first", "coverage",
       [](Project& p) { SecondLoadRow(p, 1.5, 0.5); },
       "  載荷重1 (2.000 ～ 0.000) と 載荷重2 (1.500 ～ 0.500)",
       "(VNQJKN.CAL) の 381 行目の載荷重2の標高 1.5 ～ 0.5 が載荷重1の標高 2 ～ 0 と重なって"
       "います。"}}},
    {"pull_out_row_above_crown",
     {{"second load row 10 to 9 over the wall", "coverage",
       [](Project& p) { SecondLoadRow(p, 10.0, 9.0); },
       "  載荷重2 (10.000 ～ 9.000)   天端高 = ", ""}}},
    // Factors on the unsafe side of 1; the pull-out check's coefficients of the fill, K and f on
    // the line before the coverage sample's load row (379).
    {"safety_factor_side",
     {{"sliding safety factor 0.8", "block_wall", [](Project& p) { p.SfSlide[0] = 0.8; },
       "  安全率 滑動（常時） = 0.800", ""}}},
    {"partial_factor_side",
     {{"PH's factor 0.85 for sliding", "caisson", [](Project& p) { p.PsfPh[1] = 0.85; },
       "  土圧水平 PH（永続・滑動） = 0.850", ""}}},
    {"anchor_factor_side",
     {{"Tas factor 0.38 typed for 3.8", "coverage", [](Project& p) { p.AnkaTasFs[0] = 0.38; },
       "  許容荷重Tas 安全率（常時） = 0.380", ""}}},
    {"pull_out_coefficient_sign",
     {{"K -0.6", "coverage", [](Project& p) { p.SnakaK = -0.6; }, "  土圧係数 K = -0.600",
       "(VNQJKN.CAL) の 379 行目 1 番目のセルラー抜け出しの検討の土圧係数 K -0.6 が 0 未満です。"},
      {"f -0.7", "coverage", [](Project& p) { p.SnakaF = -0.7; }, "  摩擦係数 f = -0.700",
       "(VNQJKN.CAL) の 379 行目 2 番目のセルラー抜け出しの検討の摩擦係数 f -0.7 が 0 "
       "未満です。"}}},
    {"pull_out_coefficient_size",
     {{"K 1.2", "coverage", [](Project& p) { p.SnakaK = 1.2; }, "  土圧係数 K = 1.200", ""}}},
    {"ksn_footing_height",
     {{"footing 13 on a caisson 12.5 high", "caisson",
       [](Project& p) { p.BlkDat[0].KsnFootH = 13; },
       "  ブロックA   フーチング 高さ = 13.000 ,   ﾊﾝﾁ = 0.200 ,   高さ = 12.500",
       "(VNQBLK.CAL) の 15 行目 3 番目のブロックAのフーチングの高さ（ハンチ 0.2 を含む） 13.2 が"
       "高さ 12.5 以上です。"}}},
    {"ksn_fill_depth",
     {{"sand fill 12.2 in chamber A of a chamber 11.7 high", "caisson",
       [](Project& p) { p.BlkDat[0].KsnLyrT[1][0] = 12.2; },
       "  ブロックA   A室   層厚合計 = 12.700 ,   有効層厚 = 11.700",
       "1 番目のブロックAのA室の中詰め層の層厚の合計 12.7 が有効層厚 11.7 と一致しません。"}}},
    {"ksn_chamber_width",
     {{"chamber A 0.1 wider than the width leaves", "caisson",
       [](Project& p) { p.BlkDat[0].KsnCellX[0] += 0.1; },
       // 12 - 2 x 0.5 - 0.2 = 10.8 for chambers 5.4 + 5.4.
       "  ブロックA   幅－側壁/隔壁厚 = 10.800 ,   入力値合計 = 10.900",
       "(VNQBLK.CAL) の 19 行目 1 番目のブロックAの横断方向の各室寸法の合計 10.9 が幅－側壁/"
       "隔壁厚 10.8 と一致しません。"},
      // Held to the caisson dialog's 0.0001, not to a millimetre.
      {"B 12.001 over chambers of 10.8", "caisson", [](Project& p) { p.BlkDat[0].KsnB = 12.001; },
       "  ブロックA   幅－側壁/隔壁厚 = 10.801 ,   入力値合計 = 10.800",
       "ブロックAの横断方向の各室寸法の合計 10.8 が幅－側壁/隔壁厚 10.801 と一致しません。"}}},
    {"action_point_order",
     {{"second action point raised above the first", "caisson",
       [](Project& p) { p.KntDat[0].ApY[1] = 4.0; },
       "   検討 a点   No.2 Y = 4.000 ,   No.1 Y = 3.000",
       "2 番目の検討点aの土圧作用点No.2の高さ 4 がNo.1の高さ 3 より上にあります。"}}},
    // Point c of the block wall (its record from line 47, the action-point count on line 54)
    // with its first action point typed `copies` times more; the residual water levels 0.5 and
    // 1.5 cross its back face between 2.5 and 0.
    {"action_points_rwl",
     {{"16 action points round the residual water levels", "block_wall",
       [](Project& p) { RepeatFirstActionPoint(p, 10); },
       "   検討 c点   土圧作用点 16点 ,   L.W.L.の残留水位 = 0.500",
       "(VNQKNT.CAL) の 54 行目の検討点cの土圧作用点 16 点の間に、L.W.L.の残留水位 0.5 "
       "があります。"},
      // Each step's R.W.L. a third of the way from its tide up to H.W.L. 1.5, to 0.01: the
      // steps 0, 0.5, 1.0 and 1.5 give 0.5, 0.5 + 1.0 / 3 = 0.83, 1.0 + 0.5 / 3 = 1.17 and 1.5,
      // of which 0.83 and 1.17 lie inside the layer from 1.5 down to 0.5.
      {"the tide-level trial's steps by 0.5 over 16 action points", "block_wall",
       [](Project& p) { TideTrialOverActionPoints(p, 0.5); },
       "   検討 c点   土圧作用点 16点 ,   L.W.L.からH.W.L.までの検討   潮位 = 0.500 の残留水位 = "
       "0.830 （4 回のうち 2 回）",
       "(VNQKNT.CAL) の 54 行目の検討点cの土圧作用点 16 点の間に、L.W.L.からH.W.L.までの検討で"
       "潮位 0.5 の残留水位 0.83 があります（4 回のうち 2 回）。"}}},
    // The coverage sample's embankment: one layer from 4.0 down to the crown 2.0, where every
    // study point's first action point lies; a second layer added under it.
    {"embankment_layer_order",
     {{"second embankment layer topped at 4.5, above the first at 4.0", "coverage",
       [](Project& p) { SecondEmbankmentLayer(p, 4.5); },
       "  第2層 層上限 = 4.500 ,   第1層 層上限 = 4.000",
       "(VNQJKN.CAL) の 221 行目 1 番目の盛土の第2層の層上限 4.5 が第1層の層上限 4 "
       "より上にあります。"},
      {"second embankment layer topped at 1.5, below the first action points at 2.0", "coverage",
       [](Project& p) { SecondEmbankmentLayer(p, 1.5); },
       "  第2層 層上限 = 1.500 ,   検討点 Sec.1 開始土圧作用点 Y = 2.000",
       "(VNQJKN.CAL) の 221 行目 1 番目の盛土の第2層の層上限 1.5 "
       "が検討点Sec.1の開始土圧作用点の高さ 2 "
       "より下にあります。"}}},
    {"rwl_below_tide",
     {{"L.W.L. residual water level -0.5 below the tide 0", "caisson",
       [](Project& p) { p.CaseRwl[0] = -0.5; }, "  検討潮位(L.W.L.) = 0.000 ,   R.W.L = -0.500",
       ""}}},
    // The caisson sample computes L.W.L. 0.0 and H.W.L. 2.0 (normal and seismic) under the
    // superstructure's top at 3.0, its crown.
    {"hwl_below_lwl",
     {{"H.W.L. typed -2 below L.W.L. 0", "caisson",
       [](Project& p) { p.CaseTide[1] = p.CaseRwl[1] = -2.0; },
       "  検討潮位(L.W.L.) = 0.000 ,   検討潮位(H.W.L.) = -2.000", ""},
      // Rows named as a data set names them, which the reports print.
      {"rows named H.W.L. and L.W.L. in a data set, the second 2 below the first", "caisson",
       [](Project& p) {
         p.CaseTideNm[0] = "H.W.L.";
         p.CaseTideNm[1] = "L.W.L.";
         p.CaseTide[1] = p.CaseRwl[1] = -2.0;
       },
       "  検討潮位(H.W.L.) = 0.000 ,   検討潮位(L.W.L.) = -2.000", ""}}},
    {"water_above_crown",
     {{"H.W.L. typed 20 over the crown", "caisson",
       [](Project& p) { p.CaseTide[1] = p.CaseRwl[1] = 20.0; },
       "  H.W.L.   検討潮位 = 20.000 ,   R.W.L = 20.000 ,   天端高 = 3.000", ""},
      {"L.W.L.'s residual water level 6.7 over the crown", "caisson",
       [](Project& p) { p.CaseRwl[0] = 6.7; },
       "  L.W.L.   検討潮位 = 0.000 ,   R.W.L = 6.700 ,   天端高 = 3.000", ""}}},
    {"tide_trial_steps",
     {{"tide trial pitch 0.00011 over 2 m", "caisson",
       [](Project& p) {
         p.TideTrialSw = 1;
         p.TideTrialPitch = 0.00011;
       },
       "  検討潮位(L.W.L.) = 0.000 ,   検討潮位(H.W.L.) = 2.000 ,   検討ピッチ = 0.00011",
       // A = 220 with no embankment layer: the switch and the pitch on A + 6.
       "(VNQJKN.CAL) の 226 行目 2 番目の検討ピッチ 0.00011 ではL.W.L. 0 からH.W.L. 2 までの検討"
       "回数が上限(10000回)を超えます。"}}},
    {"given_intensity_levels",
     {{"table made 10 m lower", "caisson", [](Project& p) { GivenLevels(p, -10.0); },
       "  L.W.L. 常時   検討点 a点   区間1 -7.000 ～ -9.330   土層 3.000 ～ 0.670", ""}}},
    // Blocks and their study planes. VNQBLK.CAL of the block wall: slots 0 to 2 (A to C) open
    // on lines 3, 40 and 77 (37 lines each for a rectangle or polygon, 41 for a vertical
    // wave-absorbing block, whose centroid is on record line 10). VNQKNT.CAL: study point k
    // opens on line 1 + 23k; its y on record line 3, its related blocks on 6 and 7.
    {"block_outline_crossing",
     {{"block C as a polygon with two corners swapped", "block_wall",
       [](Project& p) {
         PolygonC(p, {{0, 0}, {2.4, 0}, {0, 2.5}, {2.4, 2.5}});
       },
       "\r\n   ブロックC\r\n",
       "(VNQBLK.CAL) の 77 行目からのブロックCの外形線が交差しています。"}}},
    // As an older file, an import or a hand edit keeps it: the dialog would turn it.
    {"block_outline_winding",
     {{"block C as a polygon in counter-clockwise order", "block_wall",
       [](Project& p) { PolygonC(p, {{0, 0}, {2.4, 0}, {2.4, 2.5}, {0, 2.5}}); },
       "\r\n   ブロックC   左回り\r\n",
       "(VNQBLK.CAL) の 77 行目からのブロックCの外形線の構成点が左回り（反時計回り）に並んでいま"
       "す。"}}},
    // 50 teeth and the level rest of the top: by hand 2 · 50 + 1 = 101 pieces, 4 · 50 + 3 lines.
    {"block_division_count",
     {{"block C with 50 saw teeth on its top", "block_wall",
       [](Project& p) { relation_test::SawC(p, 50); },
       "   ブロックC   構成点 104点 ,   縦切り ,   図形 101個 ,   分割線 203本",
       "(VNQBLK.CAL) の 77 行目からのブロックCの外形線（構成点 104 点）は、縦切りで分割すると図形 "
       "101 個、分割線 203 本になります（図形 100 個、分割線 300 本まで）。"}}},
    {"block_centroid",
     {{"block C as a vertical wave-absorbing block, centroid 5 m along a 2.4 m box", "block_wall",
       [](Project& p) { UprightC(p, 5.0); }, "   ブロックC   重心 = (5.000 , 1.250)",
       "(VNQBLK.CAL) の 86 行目のブロックCの重心 (5, 1.25) がブロックの外にあります。"},
      // The coverage sample's layered wave-absorbing block B takes its catalogue row 2.5 x 2.0
      // x 2.0 (10 m³) of 7.12 m³, centroid (1.351, 0.899), as chosen with 形状選択; the stop names
      // the row's line.
      {"block B's catalogue row with its centroid 3 m along a 2.5 m box", "coverage",
       [](Project& p) {
         p.ShbDat[p.BlkDat[1].ShbIdx].Gx = 3.0;
         p.BlkDat[1].ShbGX = p.BlkDat[1].ShbX + 3.0;
       },
       "   ブロックB   重心 = (3.000 , 0.899)",
       "行目のブロックBの重心 (3, 0.899) がブロックの外にあります。"},
      // In slot A its record opens on line 3: the centroid on line 12.
      {"block A as a vertical wave-absorbing block, centroid 6 m along a 4 m box", "block_wall",
       [](Project& p) { UprightA(p, 6.0); }, "   ブロックA   重心 = (6.000 , -3.750)",
       "(VNQBLK.CAL) の 12 行目のブロックAの重心 (6, -3.75) がブロックの外にあります。"},
      // Facing right, the row's centroid 2.2 along stands at 0.3, in front of the sloped face;
      // unmirrored it would lie inside.
      {"block B facing right, its row's centroid 2.2 along", "coverage",
       [](Project& p) { MirroredB(p, 2.2); }, "   ブロックB   重心 = (0.300 , 1.500)",
       "行目のブロックBの重心 (0.3, 1.5) がブロックの外にあります。"}}},
    // Its box holds 2.4 x 2.5 x 1.0 = 6 m³.
    {"sho_volume",
     {{"block C as a vertical wave-absorbing block of 8 m³ in its 6 m³ box", "block_wall",
       [](Project& p) {
         UprightC(p, 1.2);
         p.BlkDat[2].ShoV = 8.0;
       },
       "   ブロックC   V = 8.000 ,   B×H×L = 6.000",
       "(VNQBLK.CAL) の 83 行目 1 番目のブロックCのコンクリート体積 8 が幅×高さ×延長 6 "
       "を超えています。"},
      {"block A as a vertical wave-absorbing block of 12 m³ in its 10 m³ box", "block_wall",
       [](Project& p) {
         UprightA(p, 2.0);
         p.BlkDat[0].ShoV = 12.0;
       },
       "   ブロックA   V = 12.000 ,   B×H×L = 10.000",
       "(VNQBLK.CAL) の 9 行目 1 番目のブロックAのコンクリート体積 12 が幅×高さ×延長 10 "
       "を超えています。"},
      {"block B's catalogue row of 10.5 m³ in its 10 m³ box", "coverage",
       [](Project& p) { p.ShbDat[p.BlkDat[1].ShbIdx].V = p.BlkDat[1].ShbV = 10.5; },
       "   ブロックB   V = 10.500 ,   B×H×L = 10.000",
       "行目 4 番目のブロックBのコンクリート体積 10.5 が幅×高さ×延長 10 を超えています。"}}},
    {"related_block_below",
     {{"a relates block B, below its plane", "block_wall",
       [](Project& p) { p.KntDat[0].RelBlk[1] = 1; },
       "   検討 a点   ブロックB   上端 Y = 0.000 ,   検討面 Y = 0.000",
       "(VNQKNT.CAL) の 6 行目の検討点aの関連ブロックBの上端 0 が検討面の高さ 0 以下です。"}}},
    {"study_point_above_blocks",
     {{"crown from the blocks, a at 3.0 over their top 2.5", "block_wall",
       [](Project& p) {
         p.JknTopSw = 0;
         p.KntDat[0].Y = 3.0;
       },
       "  検討点 a点 の高さ = 3.000 ,   ブロック上端 = 2.500",
       "(VNQKNT.CAL) の 3 行目 1 番目の検討点aの高さ 3 がブロック上端 2.5 より上にあります。"}}},
    {"related_block_left_out",
     {{"c relates A and C, not B between them", "block_wall",
       [](Project& p) { p.KntDat[2].RelBlk[1] = 0; },
       "   検討 c点   ブロックC が載っている ブロックB", ""}}},
    {"related_block_contact",
     {{"superstructure moved to x 30", "caisson", [](Project& p) { MoveSuperstructure(p, 30, 1); },
       "   検討 a点   ブロックB", ""},
      {"superstructure lifted by 1 m", "caisson", [](Project& p) { MoveSuperstructure(p, 0, 2); },
       "   検討 a点   ブロックB", ""},
      // 1 x 2 fixture 1 m in front of the wall, related to c, 0.5 m up.
      {"fixture beside the wall 0.5 m up", "block_wall",
       [](Project& p) { qlv_test::add_block_wall_fixture(p, -2.0, -4.5); },
       "   検討 c点   ブロックD", ""}}},
    // A 2 x 1 block in front of A (x 0 to 4) on c's plane at -5, related to c: the base width
    // runs from its front to A's heel.
    {"related_block_gap",
     {{"2 x 1 block 1 m in front of A on the base", "block_wall",
       [](Project& p) { qlv_test::add_block_wall_fixture(p, -3.0, -5.0, 2.0, 1.0); },
       "   検討 c点   ブロックD と ブロックA   すき間 X = -1.000 ～ 0.000 （幅 1.000） ,   "
       "底面幅 B = 7.000",
       ""},
      {"the same 0.11 m in front", "block_wall",
       [](Project& p) { qlv_test::add_block_wall_fixture(p, -2.11, -5.0, 2.0, 1.0); },
       "   検討 c点   ブロックD と ブロックA   すき間 X = -0.110 ～ 0.000 （幅 0.110） ,   "
       "底面幅 B = 6.110",
       ""}}},
    {"study_point_toe",
     {{"c at the heel of block A", "block_wall", [](Project& p) { p.KntDat[2].X = 4.0; },
       "   検討 c点   検討点 X = 4.000 ,   海側の点 X = 0.000", ""}}},
    // Waves that can exist; points and levels against the wall and the water. The L-shaped
    // block sample has its receding wave at L.W.L. 0.0: H 1.2, T 5, sea bed -3.0 at A and -2.5
    // at B, so d = 2.5 > 2H = 2.4 takes the standing wave once its formula is chosen. VNQJKN.CAL
    // holds the wave-length switches on line 139 and H, T, L, A, B on lines 142 to 146, one
    // item per tide row.
    {"wave_depth",
     {{"sea bed at A 0.5 above the tide", "l_block",
       [](Project& p) {
         p.WaveFormula = 1;
         p.WaveZa[0] = 0.5;
       },
       "  L.W.L. 引波時   A位置 標高 = 0.500 ,   潮位 = 0.000   （水深 h = -0.500）",
       "(VNQJKN.CAL) の 145 行目 1 番目のL.W.L. 引波時のA位置の標高 0.5 が潮位 0 以上です（水深 h "
       "= "
       "-0.500 m）。"},
      {"period 0 for a length computed from it", "l_block",
       [](Project& p) {
         p.WaveFormula = 1;
         p.WaveT[0] = 0.0;
       },
       "  L.W.L. 引波時   周期 Ｔ = 0.000   （Tより計算）",
       "(VNQJKN.CAL) の 143 行目 1 番目のL.W.L. 引波時の周期T 0 が0です（波長SW 139 行目 1 "
       "番目：Tより"
       "計算）。"},
      {"given length 0", "l_block",
       [](Project& p) {
         p.WaveFormula = 1;
         p.WaveLenSw[0] = 1;
         p.WaveL[0] = 0.0;
       },
       "  L.W.L. 引波時   波長 Ｌ = 0.000   （L直接入力）",
       "(VNQJKN.CAL) の 144 行目 1 番目のL.W.L. 引波時の波長L 0 が0です（波長SW 139 行目 1 "
       "番目：L直接"
       "入力）。"}}},
    // T 1 s: L = 9.8 / (2 pi) = 1.560 in water 3 m deep, delta0 = pi 1.2^2 / 1.560 = 2.900 > H.
    {"wave_trough",
     {{"period of 1 s for a wave 1.2 m high", "l_block",
       [](Project& p) {
         p.WaveFormula = 1;
         p.WaveT[0] = 1.0;
       },
       "  L.W.L. 引波時   設計波高 HD = 1.200 ,   δ0 = 2.900   （波長 L = 1.560 ,   水深 h = "
       "3.000）",
       "(VNQJKN.CAL) の 142 行目 1 番目のL.W.L. 引波時の設計波高 1.2 がδ0 2.9 以下です"}}},
    // T 2 s: L = 6.210 (L0 = 6.239, tanh(2 pi 3 / 6.210) = 0.9954); H/L = 0.193 above the limit
    // 0.142 x 0.9954 = 0.141, while delta0 = pi 1.44 / 6.210 / 0.9954 = 0.732 stays below H.
    {"wave_breaking",
     {{"period of 2 s for a wave 1.2 m high", "l_block",
       [](Project& p) {
         p.WaveFormula = 1;
         p.WaveT[0] = 2.0;
       },
       "  L.W.L. 引波時   H/L = 0.193 ,   砕波限界 = 0.141   （設計波高 HD = 1.200 ,   波長 L = "
       "6.210 ,   水深 h = 3.000）",
       ""}}},
    // Its p' formula takes H alone; the standing or breaking wave's choice takes d 2.5 at B.
    {"wave_height_zero",
     {{"wave height 0", "l_block", [](Project& p) { p.WaveHd[0] = 0.0; },
       "  L.W.L. 引波時   設計波高 HD = 0.000", ""}}},
    {"wave_height_depth",
     {{"wave 12 m high in 3 m of water", "l_block", [](Project& p) { p.WaveHd[0] = 12.0; },
       "  L.W.L. 引波時   設計波高 HD = 12.000 ,   水深 h = 3.000   （A位置 標高 = -3.000 ,   "
       "潮位 = 0.000）",
       ""},
      {"wave 12 m high in 3 m of water, breaking over the mound", "l_block",
       [](Project& p) {
         p.WaveFormula = 1;
         p.WaveHd[0] = 12.0;
       },
       "  L.W.L. 引波時   設計波高 HD = 12.000 ,   水深 h = 3.000", ""}}},
    // The L-shaped block stands from -3.0 to its crown 2.0.
    {"wave_low_level",
     {{"lower end typed +5.0 above the tide", "l_block",
       [](Project& p) {
         p.HaatsuLowSw = 1;
         p.HaatsuLowLv = 5.0;
       },
       "  L.W.L. 引波時   波圧作用下端高 = 5.000 ,   潮位 = 0.000 ,   天端高 = 2.000 ,   "
       "壁体底面高 "
       "= -3.000",
       ""},
      {"lower end 1 m below the wall base", "l_block",
       [](Project& p) {
         p.HaatsuLowSw = 1;
         p.HaatsuLowLv = -4.0;
       },
       "   波圧作用下端高 = -4.000 ,", ""}}},
    // The caisson sample computes the seismic cases at L.W.L. 0.0 and H.W.L. 2.0; its crown is
    // 3.0.
    {"dosui_ground_level",
     {{"ground in front typed +11.5 for -11.5", "caisson",
       [](Project& p) {
         p.DosuiGroundSw = 1;
         p.DosuiGroundLv = 11.5;
       },
       // Above both tides too: the crown's line alone, straight under the head.
       "（入力位置）が天端高より上にあります。\r\n  地盤高 = 11.500 ,   天端高 = 3.000\r\n\r\n",
       ""},
      {"ground in front at the crown 3.0", "caisson",
       [](Project& p) {
         p.DosuiGroundSw = 1;
         p.DosuiGroundLv = 3.0;
       },
       "  地盤高 = 3.000 ,   天端高 = 3.000", ""}}},
    // The caisson's footing reaches seaward to x -1.0.
    // The L-shaped block sample's footing runs from x 0 (top -2.6) to its front face at 0.5,
    // under its crown +2.0; its surcharge starts at x 0.
    {"surcharge_over_sea",
     {{"surcharge from x 0 on the footing, taken into stability", "l_block",
       [](Project& p) { p.JskajyuStabSw = 1; },
       "  上載荷重1   Xmin = 0.000 ,   載荷面の標高 = -2.600 ,   天端の前面 X = 0.500 ,   L.W.L. = "
       "0.000",
       ""}}},
    {"surcharge_in_front",
     {{"500 kN/m2 from -10 to -2", "caisson",
       [](Project& p) {
         p.JskajyuX1[1] = p.JskajyuX1[0], p.JskajyuX2[1] = p.JskajyuX2[0];
         p.JskajyuX1[0] = -10.0, p.JskajyuX2[0] = -2.0;
         for (int c = 0; c < qlv::kCaseCnt; ++c) {
           p.JskajyuQ[1][c] = p.JskajyuQ[0][c];
           p.JskajyuQ[0][c] = 500.0;
         }
       },
       "  上載荷重1   Xmin = -10.000 ,   Xmax = -2.000 ,   検討点 a点 の壁体前面 X = -1.000", ""},
      // Block D from x -1 to 0 at the foot of the block wall belongs to plane c alone: a strip
      // on it lies over c's blocks and wholly in front of a's (block C) and b's (B and C), whose
      // front is x 0. The list ends with b.
      {"strip from -1 to 0 over the fixture of plane c only", "block_wall",
       [](Project& p) {
         qlv_test::add_block_wall_fixture(p, -1.0, -5.0);
         StripInFront(p, 0.0);
       },
       "にあります。\r\n"
       "  上載荷重1   Xmin = -1.000 ,   Xmax = 0.000 ,   検討点 a点 の壁体前面 X = 0.000\r\n"
       "  上載荷重1   Xmin = -1.000 ,   Xmax = 0.000 ,   検討点 b点 の壁体前面 X = 0.000\r\n\r\n",
       ""}}},
    // The bollard pull acts at (1.0, 3.0) on the superstructure's top (0 to 12 at 3.0).
    {"force_point_off_wall",
     {{"bollard pull at height 50 for 3", "caisson",
       [](Project& p) {
         p.GaiDat[0][0].Y = 50.0;
         p.GaiDat[0][3].Y = 50.0;
       },
       "  L.W.L. 常時   No.1 船舶けん引力   作用位置 (1.000, 50.000) ,   関連ブロックからの距離 = "
       "47.000",
       ""},
      // The caisson's face runs at x 0 down to -10.7, its footing out to x -1.0 there: the
      // nearest point is the footing's corner (-1, -10.7), sqrt(19^2 + 5.7^2) = 19.837 away.
      {"vertical 500 kN/m at (-20, -5) in the water", "caisson",
       [](Project& p) {
         qlv::GaiRec& f = p.GaiDat[1][0];
         f.Name = "鉛直力";
         f.V = 500.0;
         f.X = -20.0;
         f.Y = -5.0;
         f.Use[0] = 1;
         p.GaiCnt[0] = 2;
       },
       "  L.W.L. 常時   No.2 鉛直力   作用位置 (-20.000, -5.000) ,   関連ブロックからの距離 = "
       "19.837",
       ""}}},
    // The coverage sample's anchor stands at (4.5, 2.0) on the cap's top; the cellular block's
    // face is x 0 from -6.0 to 0.0.
    {"anchor_head_off_wall",
     {{"anchor head at (-5, 0) in the water", "coverage",
       [](Project& p) {
         p.AnkaX = -5.0;
         p.AnkaY = 0.0;
       },
       "  設置位置 (-5.000, 0.000) ,   関連ブロックからの距離 = 5.000", ""},
      {"anchor head at y -30 below the base", "coverage", [](Project& p) { p.AnkaY = -30.0; },
       "  設置位置 (4.500, -30.000) ,   関連ブロックからの距離 = 24.000", ""}}},
    // A horizontal anchor with its head at Sec.2's plane (-6), 4.5 m behind the point: no lever
    // against overturning there under either treatment of its horizontal part (dx·sin 0 + dy·cos 0
    // = 0); Sec.1's plane at 0 lies 6 m above the head. Both states' columns are computed.
    {"anchor_lever",
     {{"horizontal anchor at the base plane", "coverage",
       [](Project& p) {
         p.AnkaAlpha = 0.0;
         p.AnkaY = -6.0;
       },
       "  検討点 Sec.2（常時・引波時）   転倒   傾角 α = 0.000 ,   設置位置 (4.500, -6.000) ,   "
       "検討点 (0.000, -6.000)",
       ""},
      // 0.00005 above the plane: the lever 0.00005·Fo (Fo 1.2) is below the 0.0001 either way.
      {"horizontal anchor 0.05 mm above the base plane", "coverage",
       [](Project& p) {
         p.AnkaAlpha = 0.0;
         p.AnkaY = -5.99995;
       },
       "  検討点 Sec.2（地震時）   転倒   傾角 α = 0.000 ,   設置位置 (4.500, -6.000) ,   "
       "検討点 (0.000, -6.000)",
       ""},
      // Pulling upward at 80°: Fs·cos α + μ·sin α = 1.2 × 0.174 − 0.5 × 0.985 < 0 at Sec.2.
      {"anchor pulling upward at 80°", "coverage", [](Project& p) { p.AnkaAlpha = -80.0; },
       "  検討点 Sec.2（常時・引波時）   滑動   傾角 α = -80.000 ,   μ = 0.50 ,   安全率 滑動 = "
       "1.200",
       ""}}},
    // The wave against the water in front, the uplift's toe points, the embankment's shape. The
    // L-shaped block sample's toe points (0, -3) and (4.1, -3) under its study point, the line
    // after the sea bed at B (147); the coverage sample's embankment points (6, 2), (10, 2),
    // (16, 4), (40, 4) from its study points' first action point (6, 2), their count on line 94
    // and their x on line 95.
    // The coverage sample's anchor stands at (4.5, 2.0).
    {"anchor_bond_zero",
     {{"bond stress τa left empty", "coverage", [](Project& p) { p.AnkaTauA = 0.0; },
       "  アンカー 設置位置 (4.500, 2.000)   許容付着応力度τa = 0.000", ""},
      {"friction τ left empty", "coverage", [](Project& p) { p.AnkaTau = 0.0; },
       "  アンカー 設置位置 (4.500, 2.000)   アンカー周面の摩擦抵抗τ = 0.000", ""}}},
    {"wave_dry_front",
     {{"sea bed at B 0.5 over the tide", "l_block",
       [](Project& p) {
         p.WaveFormula = 1;
         p.WaveZb[0] = 0.5;
       },
       "  L.W.L. 引波時   B位置 標高 = 0.500 ,   潮位 = 0.000   （水深 d = -0.500）", ""}}},
    {"uplift_toe_order",
     {{"front and back toe swapped", "l_block",
       [](Project& p) { std::swap(p.KntToe[0].X[0], p.KntToe[0].X[1]); },
       "  検討点 a点   前趾点 X = 4.100 ,   後趾点 X = 0.000",
       "(VNQJKN.CAL) の 147 行目 1 番目の検討点aの負の揚圧力の前趾点X 4.1 が後趾点X 0 "
       "より陸側にあります。"}}},
    {"uplift_toe_beyond_base",
     {{"back toe 1 m behind the heel", "l_block", [](Project& p) { p.KntToe[0].X[1] = 5.1; },
       "  検討点 a点   後趾点 X = 5.100 ,   底面の陸側の端 X = 4.100", ""}}},
    {"embankment_point_order",
     {{"third point typed at x 8 after 10", "coverage", [](Project& p) { p.MoritsuchiX[2] = 8.0; },
       "  構成点No.3 X = 8.000 ,   構成点No.2 X = 10.000",
       "(VNQJKN.CAL) の 95 行目 3 番目の盛土形状の構成点3のX 8 が構成点2のX 10 "
       "より海側にあります。"}}},
    {"embankment_point_below",
     {{"second point 1 m below the crown", "coverage", [](Project& p) { p.MoritsuchiY[1] = 1.0; },
       "  検討点 Sec.1   構成点No.2 Y = 1.000 ,   開始土圧作用点 Y = 2.000", ""}}},
};

// unit weights of every material. VNQJKN.CAL: the backfill's submerged unit weight on line 40,
// ground section A's γa on line 43; the coverage sample's embankment layer on line 220 and its
// load row on 380. VNQKNT.CAL: the submerged weights of study point Sec.1's layers on line 22.
// VNQBLK.CAL: the coverage sample's cellular block opens on line 3, its fill layers' submerged
// unit weights on line 33.
const std::map<std::string, std::vector<Breach>> kUnitWeightBreaches = {
    {"block_gamma",
     {{"superstructure 2.26 wet for 22.6", "caisson",
       [](Project& p) { p.BlkDat[1].NinGamma[0] = 2.26; },
       "  ブロックB   湿潤 = 2.260 ,   水中 = 13.900",
       "(VNQBLK.CAL) の 73 行目 2 番目のブロックBの水中の単位体積重量 13.9 が湿潤の単位体積重量 "
       "2.26 以上です。"}}},
    {"fill_gamma",
     {{"sand fill saturated 0, 10 in water: no void", "caisson",
       [](Project& p) {
         p.BlkDat[0].KsnLyrGammaSat[1] = 0.0;
         p.BlkDat[0].KsnLyrGammaSub[1] = 10.0;
       },
       "  ブロックA   第2層 中詰砂   飽和 = 0.000 ,   水中 = 10.000",
       "(VNQBLK.CAL) の 33 行目 2 番目のブロックAの中詰め層2の水中の単位体積重量 10 "
       "が同じ層の飽和の単位体積重量 0 以上です。"},
      {"cellular fill 21 in water, 20 saturated", "coverage",
       [](Project& p) { p.BlkDat[0].KsnLyrGammaSub[0] = 21.0; },
       "  ブロックA   第1層 中詰石   飽和 = 20.000 ,   湿潤 = 18.000 ,   水中 = 21.000",
       "(VNQBLK.CAL) の 33 行目 1 番目のブロックAの中詰め層1の水中の単位体積重量 21 "
       "が同じ層の飽和の単位体積重量 20 以上です。"},
      {"cellular fill 19 in water, 18 wet", "coverage",
       [](Project& p) { p.BlkDat[0].KsnLyrGammaSub[0] = 19.0; },
       "  ブロックA   第1層 中詰石   飽和 = 20.000 ,   湿潤 = 18.000 ,   水中 = 19.000",
       "(VNQBLK.CAL) の 33 行目 1 番目のブロックAの中詰め層1の水中の単位体積重量 19 "
       "が同じ層の湿潤の単位体積重量 18 以上です。"},
      // The L-shaped block's layers are its backfill, and named so.
      {"L-shaped block's backfill 22 in water, 19 saturated", "l_block",
       [](Project& p) { p.BlkDat[0].LbkLyrGammaSub[0] = 22.0; },
       "  ブロックA   裏込め 第1層 裏埋土   飽和 = 19.000 ,   湿潤 = 17.000 ,   水中 = 22.000",
       "(VNQBLK.CAL) の 33 行目 1 番目のブロックAの裏込め層1の水中の単位体積重量 22 "
       "が同じ層の飽和の単位体積重量 19 以上です。"}}},
    // The L-shaped block of the l_block sample stands from -3.0 up to 2.0, its backfill 裏埋土
    // (17 wet, 9 in water) from 2.0 down to 0.5 over 裏込石 down to -2.5; the lowest residual
    // water level is 0.4 (L.W.L.). The coverage sample's cellular fill 中詰石 (18 wet, 10 in
    // water) runs from the block's top at 0.0 down, wholly below its lowest level 0.6 until the
    // L.W.L. row is lowered.
    {"fill_gamma_dry",
     {{"L-shaped block's backfill without a wet weight", "l_block",
       [](Project& p) { p.BlkDat[0].LbkLyrGammaWet[0] = 0.0; },
       "  ブロックA   第1層 裏埋土   上端 = 2.000 ,   R.W.L. = 0.400 ,   湿潤 = 0.000 ,   水中 = "
       "9.000",
       ""},
      {"L-shaped block's lower layer without a wet weight, 0.1 above the water", "l_block",
       [](Project& p) { p.BlkDat[0].LbkLyrGammaWet[1] = 0.0; },
       "  ブロックA   第2層 裏込石   上端 = 0.500 ,   R.W.L. = 0.400 ,   湿潤 = 0.000 ,   水中 = "
       "10.000",
       ""},
      {"cellular fill without a wet weight, the L.W.L. row lowered below its top", "coverage",
       [](Project& p) {
         p.BlkDat[0].KsnLyrGammaWet[0] = 0.0;
         p.CaseTide[0] = -1.0;
         p.CaseRwl[0] = -0.5;
       },
       "  ブロックA   第1層 中詰石   上端 = 0.000 ,   R.W.L. = -0.500 ,   湿潤 = 0.000 ,   水中 = "
       "10.000",
       ""}}},
    // The highest residual water level computed: the caisson's 2.0 (H.W.L.), the L-shaped
    // block's 1.2, the coverage sample's 1.8. The caisson's sand runs from 0.5 down to -10.7
    // under its lid, the coverage sample's cellular fill from 0.0 down to -6.0.
    {"fill_gamma_sub_zero",
     {{"caisson's sand fill without a submerged weight", "caisson",
       [](Project& p) { p.BlkDat[0].KsnLyrGammaSub[1] = 0.0; },
       "  ブロックA   第2層 中詰砂   下端 = -10.700 ,   R.W.L. = 2.000 ,   飽和 = 20.000 ,   "
       "水中 = 0.000 ,   水の単位体積重量 = 10.100",
       ""},
      {"L-shaped block's backfill on its slab without a submerged weight", "l_block",
       [](Project& p) { p.BlkDat[0].LbkLyrGammaSub[1] = 0.0; },
       "  ブロックA   第2層 裏込石   下端 = -2.500 ,   R.W.L. = 1.200 ,   飽和 = 20.000 ,   水中 = "
       "0.000 ,   水の単位体積重量 = 10.100",
       ""},
      {"cellular fill without a submerged weight", "coverage",
       [](Project& p) { p.BlkDat[0].KsnLyrGammaSub[0] = 0.0; },
       "  ブロックA   第1層 中詰石   下端 = -6.000 ,   R.W.L. = 1.800 ,   飽和 = 20.000 ,   水中 = "
       "0.000 ,   水の単位体積重量 = 10.100",
       ""},
      // 12.2 lies above 10.1 by more than a fifth of it.
      {"caisson's lid 12.2 saturated, 0 in water, 0.1 into the water", "caisson",
       [](Project& p) {
         p.BlkDat[0].KsnLyrGammaSat[0] = 12.2;
         p.BlkDat[0].KsnLyrGammaSub[0] = 0.0;
         p.CaseRwl[1] = 0.6;
         p.CaseTide[1] = 0.6;
         p.CaseRwl[0] = p.CaseTide[0] = 0.0;
       },
       "  ブロックA   第1層 蓋コンクリート   下端 = 0.500 ,   R.W.L. = 0.600 ,   飽和 = 12.200 ,   "
       "水中 = 0.000 ,   水の単位体積重量 = 10.100",
       ""}}},
    {"backfill_gamma",
     {{"single layer 19 in water, 18 wet", "caisson",
       [](Project& p) { p.HaimenGamma[0][1] = 19.0; }, "  背面土   γt = 18.000 ,   γ' = 19.000",
       "(VNQJKN.CAL) の 40 行目 1 番目の背面土の水中の単位体積重量 19 が湿潤の単位体積重量 18 "
       "以上です。"},
      {"layer 2 of point Sec.1 25 in water", "coverage",
       [](Project& p) { p.KntDat[0].LyrGamma[1][1] = 25.0; },
       "  検討点 Sec.1 第2層   γt = 18.000 ,   γ' = 25.000",
       "(VNQKNT.CAL) の 22 行目 2 番目の検討点Sec.1の第2層の水中の単位体積重量 25 が湿潤の単位体積"
       "重量 18 以上です。"},
      {"layer 2 of point Sec.1 19 in water, 18 saturated", "coverage",
       [](Project& p) {
         p.KntDat[0].LyrGamma[1] = {21.0, 19.0, 18.0};
       },
       "  検討点 Sec.1 第2層   γsat = 18.000 ,   γ' = 19.000",
       "(VNQKNT.CAL) の 22 行目 2 番目の検討点Sec.1の第2層の水中の単位体積重量 19 が飽和の単位体積"
       "重量 18 以上です。"}}},
    {"ground_gamma",
     {{"mound 19 in water, 18 in air", "caisson", [](Project& p) { p.JbDat[0].GammaA[1] = 19.0; },
       "  A断面   γa = 18.000 ,   γa' = 19.000",
       "(VNQJKN.CAL) の 43 行目 2 番目の地盤A断面のγaの水中の単位体積重量 19 が水上の単位体積重量 "
       "18 以上です。"},
      // Sand over clay spreads the reaction on through the layer below the mound.
      {"layer below the mound 18 in water, 18 in air", "coverage",
       [](Project& p) { p.JbDat[0].GammaB[1] = 18.0; }, "  A断面   γb = 18.000 ,   γb' = 18.000",
       "(VNQJKN.CAL) の 44 行目 2 番目の地盤A断面のγbの水中の単位体積重量 18 が水上の単位体積重量 "
       "18 以上です。"},
      // Sand alone reads γb' in its Nγ term; the γb typed beside it is a slip of one of the two.
      {"sand's γb' 19 beside a typed γb 18", "caisson",
       [](Project& p) { p.JbDat[0].GammaB[1] = 19.0; }, "  A断面   γb = 18.000 ,   γb' = 19.000",
       "(VNQJKN.CAL) の 44 行目 2 番目の地盤A断面のγbの水中の単位体積重量 19 が水上の単位体積重量 "
       "18 以上です。"},
      // A forced overburden reads γc' alone; γc typed beside it is judged with it.
      {"clay with D3 0.5: γc' 19 beside a typed γc 18", "coverage",
       [](Project& p) {
         p.JbDat[0].Type = 3;
         p.JbDat[0].D3 = 0.5;
         p.JbDat[0].GammaC = {18.0, 19.0};
       },
       "  A断面   γc = 18.000 ,   γc' = 19.000",
       "(VNQJKN.CAL) の 162 行目 2 番目の地盤A断面のγcの水中の単位体積重量 19 が水上の単位体積重量 "
       "18 以上です。"}}},
    {"embankment_gamma",
     {{"embankment 20 in water, 18 in air", "coverage",
       [](Project& p) { p.MoritsuchiLayGammaW[0] = 20.0; }, "  第1層   γ = 18.000 ,   γ' = 20.000",
       "(VNQJKN.CAL) の 220 行目 3 番目の盛土の第1層の水中の単位体積重量 20 が水上の単位体積重量 "
       "18 以上です。"}}},
    {"pull_out_gamma",
     {{"load row 25 in water, 24 above", "coverage", [](Project& p) { p.SnakaGammaW[0] = 25.0; },
       "  載荷重1   水上 = 24.000 ,   水中 = 25.000",
       "(VNQJKN.CAL) の 380 行目 4 番目の載荷重1の水中の単位体積重量 25 が水上の単位体積重量 24 "
       "以上です。"}}},
    // The coverage sample's load row runs from 0 up to 2; its lowest residual water level is 0.6.
    {"pull_out_gamma_dry",
     {{"load row without a weight above water", "coverage",
       [](Project& p) { p.SnakaGamma[0] = 0.0; },
       "  載荷重1   上側 = 2.000 ,   R.W.L. = 0.600 ,   水上 = 0.000 ,   水中 = 13.900", ""}}},
    // The coverage sample computes the passive resistance at its lower point Sec.2 only, its fill
    // wholly below every tide, weighed with γ' alone (unit_weight_relations_test passes it there):
    // raised to +1.0 above the lowest tide 0.0, its part above the water is converted by γ/γ'.
    {"passive_fill_gamma",
     {{"passive fill of point Sec.2 up to +1.0, 19 in water, 18 above", "coverage",
       [](Project& p) {
         p.PpDat[1].TopLv = 1.0;
         p.PpFpConv = 0;
         p.PpDat[1].GammaW = 19.0;
       },
       "  検討点 Sec.2 受働抵抗の埋土   γ = 18.000 ,   γ' = 19.000",
       "(VNQKNT.CAL) の 410 行目 6 番目の検討点Sec.2の受働抵抗の埋土の水中の単位体積重量 19 "
       "が水上の"
       "単位体積重量 18 以上です。"}}},
    // Its fill at Sec.2 (-6.0) reaches up to -3.0.
    {"passive_fill_crown",
     {{"passive fill of point Sec.2 typed -9 for -3", "coverage",
       [](Project& p) { p.PpDat[1].TopLv = -9.0; },
       "  検討点 Sec.2   天端標高 = -9.000 ,   検討点の高さ = -6.000",
       "(VNQKNT.CAL) の 410 行目 2 番目の検討点Sec.2の受働抵抗の埋土の天端標高 -9 が検討点の高さ "
       "-6 "
       "以下です。"},
      {"passive fill of point Sec.2 level with it", "coverage",
       [](Project& p) { p.PpDat[1].TopLv = -6.0; },
       "  検討点 Sec.2   天端標高 = -6.000 ,   検討点の高さ = -6.000",
       "(VNQKNT.CAL) の 410 行目 2 番目の検討点Sec.2の受働抵抗の埋土の天端標高 -6 が検討点の高さ "
       "-6 "
       "以下です。"}}},
    // Sec.2's fill raised to +1.0, above the lowest tide 0.0, its part above the tide taken with
    // the weight above water.
    {"passive_fill_gamma_dry",
     {{"passive fill of point Sec.2 with no weight above water, up to +1.0", "coverage",
       [](Project& p) { DryPassiveFill(p, 1.0, 0); },
       "  検討点 Sec.2   天端標高 = 1.000 ,   潮位 = 0.000 ,   水上 = 0.000 ,   水中 = 10.000", ""},
      {"the same fill below the plane's tide, taken whole as submerged", "coverage",
       [](Project& p) {
         DryPassiveFill(p, -3.0, 1);
         for (double& t : p.CaseTide)
           t = -7.0;
       },
       "  検討点 Sec.2   天端標高 = -3.000 ,   潮位 = -7.000 ,   水上 = 0.000 ,   水中 = 10.000",
       ""}}},
    // The superstructure from +1.0 up to +3.0 reaches below H.W.L. 2.0.
    {"block_buoyancy",
     {{"superstructure 22.6 saturated, 20 in water: 2.6 for 10.1", "caisson",
       [](Project& p) {
         p.BlkDat[1].NinGamma = {22.6, 20.0, 22.6};
       },
       "  ブロックB   飽和 = 22.600 ,   水中 = 20.000 ,   差 = 2.600 ,   水の単位体積重量 = 10.100",
       ""}}},
    // Blocks and their study planes: the base's inclination, from the bottom edge that starts at
    // the last study point. The block wall's lower block falls 0.35 over 4 m in its walk project:
    // atan(0.35 / 4) = 5.0007°.
    {"base_inclination",
     {{"+5° typed on the caisson's flat base", "caisson",
       [](Project& p) { p.KntDat[0].Incl = 5.0; },
       "  a点   傾斜角 = 5.000 ,   関連ブロックの底面の傾斜 = 0.000", ""},
      {"the base falling 5° typed flat", "block_wall_inclined",
       [](Project& p) { p.KntDat[0].Incl = 0.0; },
       "  a点   傾斜角 = 0.000 ,   関連ブロックの底面の傾斜 = -5.001", ""},
      {"+0.51° on the block wall's flat base", "block_wall",
       [](Project& p) { p.KntDat[2].Incl = 0.51; },
       "  c点   傾斜角 = 0.510 ,   関連ブロックの底面の傾斜 = 0.000", ""},
      // The virtual plane the question's Yes is for: from the toe down to the bottom of a key
      // 0.5 deep under the heel (x 3 to 3.5), atan(0.5 / 3.5) = 8.13°.
      {"a shear key checked on the plane from the toe to the key's bottom", "block_wall",
       [](Project& p) {
         ShearKeyUnderA(p);
         p.KntDat[2].Incl = -8.13;
       },
       "  c点   傾斜角 = -8.130 ,   関連ブロックの底面の傾斜 = 0.000", ""}}},
    // The inclined base with its width no longer typed: only the toe lies at the point's level.
    // The bottom edge from (0, -5) to (4, -5.35) is √(4² + 0.35²) = 4.01528 long; rising at +3°
    // to (4, -5 + 4 tan 3°), 4 / cos 3° = 4.00549.
    {"base_width_corners",
     {{"the base falling 5° with the width taken from the blocks", "block_wall_inclined",
       [](Project& p) { p.BaseWidthSw = 0; },
       "  a点   高さ = -5.000 ,   関連ブロックの底面 X = 0.000 ～ 4.000 （長さ 4.015）",
       "(VNQKNT.CAL) の 3 行目の検討点aの高さ -5 に関連ブロックの底面の両端がなく、底面幅が"
       "求まりません（関連ブロックの底面 X = 0 ～ 4、長さ 4.01528）。"},
      {"the base rising 3° landward with the width taken from the blocks", "block_wall_inclined",
       [](Project& p) {
         p.BaseWidthSw = 0;
         const double heel = -5.0 + 4.0 * std::tan(3.0 * std::numbers::pi / 180.0);
         p.BlkDat[0].NinVtxY[3] = heel;
         qlv::KntRec& a = p.KntDat[0];
         a.Incl = 3.0;
         a.ApY[a.ApCnt - 1] = heel;
       },
       "  a点   高さ = -5.000 ,   関連ブロックの底面 X = 0.000 ～ 4.000 （長さ 4.005）",
       "(VNQKNT.CAL) の 3 行目の検討点aの高さ -5 に関連ブロックの底面の両端がなく、底面幅が"
       "求まりません（関連ブロックの底面 X = 0 ～ 4、長さ 4.00549）。"}}},
    {"friction_size",
     {{"μ typed 6 for 0.6 at the base", "block_wall", [](Project& p) { p.KntDat[2].Mu = 6.0; },
       "  検討点 c点   摩擦係数 μ = 6.000", ""},
      {"μ of 1.01 at the middle tier's plane", "block_wall",
       [](Project& p) { p.KntDat[1].Mu = 1.01; }, "  検討点 b点   摩擦係数 μ = 1.010", ""},
      {"μ typed 5 for 0.5 at the top tier's plane, named Sec.1", "block_wall",
       [](Project& p) {
         p.KntDat[0].Mu = 5.0;
         p.KntNameSw = 1;
       },
       "  検討点 Sec.1   摩擦係数 μ = 5.000", ""}}},
    // other forces
    {"gai_moment_given",
     {{"bollard pull at (10.5, 3) with its switch cell left empty", "caisson",
       [](Project& p) { AddBollardPull(p, 1, 1); },
       "  L.W.L. 常時   No.1 けん引力   X = 10.500 ,   Y = 3.000 ,   MV = 0.000 ,   MH = 0.000",
       ""}}},
    // A free row of the page with the pull typed and its point and switch left empty; the same
    // row with the switch set to 計算値 takes its arms from the origin.
    {"gai_point_missing",
     {{"bollard pull with its point and switch cells left empty", "caisson",
       [](Project& p) {
         AddBollardPull(p, 1, 1);
         p.GaiDat[0][0].X = p.GaiDat[0][0].Y = 0;
       },
       "  L.W.L. 常時   No.1 けん引力   V = 0.000 ,   H = 35.000 ,   X = 0.000 ,   Y = 0.000 ,   "
       "M計算SW = 入力値",
       ""},
      {"bollard pull with computed moments and its point left empty", "caisson",
       [](Project& p) {
         AddBollardPull(p, 0, 1);
         p.GaiDat[0][0].X = p.GaiDat[0][0].Y = 0;
       },
       "  L.W.L. 常時   No.1 けん引力   V = 0.000 ,   H = 35.000 ,   X = 0.000 ,   Y = 0.000 ,   "
       "M計算SW = 計算値",
       ""},
      // Moments typed beside the switch 計算値 are kept and not used: the line says so.
      {"bollard pull with its moments typed under 計算値 and its point left empty", "caisson",
       [](Project& p) {
         AddBollardPull(p, 0, 1);
         qlv::GaiRec& f = p.GaiDat[0][0];
         f.X = f.Y = 0;
         f.MV = 10.0, f.MH = 5.0;
       },
       "  L.W.L. 常時   No.1 けん引力   V = 0.000 ,   H = 35.000 ,   X = 0.000 ,   Y = 0.000 ,   "
       "M計算SW = 計算値 ,   MV = 10.000 ,   MH = 5.000（M計算SWが計算値のため使用されません）",
       ""}}},
    {"gai_unused",
     {{"bollard pull ticked at no study point", "caisson",
       [](Project& p) { AddBollardPull(p, 0, 0); },
       "  L.W.L. 常時   No.1 けん引力   V = 0.000 ,   H = 35.000", ""}}},
};

// The breach's change, then more (the last counted study point left unregistered).
using Change = std::function<void(Project&)>;

void CheckBeforeTheRun(const eng::Relation& r, const Breach& b, const Change& change) {
  const qlv_test::ChangedSample s = qlv_test::build_walked(b.sample, change);
  ASSERT_NE(s.project, nullptr);
  qlv::MessageRecorder msg; // every question answered Yes
  const int result = qlv::CheckInputData(*s.project, msg);
  size_t index = 0;
  const qlv::MessageRecorder::Entry* box = qlv_test::box_of(msg, r, &index);
  ASSERT_NE(box, nullptr) << "no box " << r.caption;
  EXPECT_NE(box->text.find(b.line), std::string::npos) << box->text;
  EXPECT_EQ(box->icon, qlv::MsgIcon::None);
  const std::string end =
      std::string(r.because) +
      (r.judgement == eng::Judgement::question ? "\r\nこのまま処理を続けますか？" : "");
  EXPECT_EQ(box->text.substr(box->text.size() - std::min(end.size(), box->text.size())), end);
  if (r.judgement == eng::Judgement::stop) {
    EXPECT_FALSE(box->question);
    EXPECT_EQ(result, 1);
    return;
  }
  EXPECT_TRUE(box->question);
  EXPECT_EQ(box->buttons, qlv::MsgButtons::YesNo);
  EXPECT_EQ(box->default_button, qlv::MsgAnswer::No);
  EXPECT_EQ(result, 0) << "Yes to every question goes on";
  // No to this question alone ends the request.
  const qlv_test::ChangedSample again = qlv_test::build_walked(b.sample, change);
  qlv::MessageRecorder no;
  no.answers.assign(index, qlv::MsgAnswer::Yes);
  no.answers.push_back(qlv::MsgAnswer::No);
  EXPECT_EQ(qlv::CheckInputData(*again.project, no), 1);
}

using qlv_test::EngineEnd;
using qlv_test::RunEngineOn;

void RunTheEngine(const eng::Relation& r, const Breach& b) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample(b.sample, b.change);
  ASSERT_NE(s.project, nullptr);
  const EngineEnd run = RunEngineOn(s);
  if (r.judgement == eng::Judgement::question) {
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.flag, "0\r\n");
    EXPECT_TRUE(run.results);
    return;
  }
  EXPECT_EQ(run.exit_code, 1) << run.err;
  EXPECT_EQ(run.flag, "-1\r\n");
  EXPECT_NE(run.err.find(b.engine), std::string::npos) << b.engine << "\n" << run.err;
  EXPECT_NE(run.err.find(r.because), std::string::npos) << run.err;
  EXPECT_FALSE(run.results);
}

// The engine's check in this process: a stop is found as its row with the message QLVCAL stops
// with; a question is computed on (nothing found).
void CheckInTheEngine(const eng::Relation& r, const Breach& b, const Change& change) {
  qlv_test::ChangedSample s = qlv_test::build_walked(b.sample, change);
  ASSERT_NE(s.project, nullptr);
  const qlv_test::EngineCheck c = qlv_test::check_relations_in_process(s);
  ASSERT_EQ(c.stopped, "");
  if (r.judgement == eng::Judgement::question) {
    EXPECT_FALSE(c.finding) << c.finding->key << "\n" << c.finding->message;
    return;
  }
  ASSERT_TRUE(c.finding);
  EXPECT_EQ(c.finding->key, r.key);
  EXPECT_NE(c.finding->message.find(b.engine), std::string::npos) << b.engine << "\n"
                                                                  << c.finding->message;
  EXPECT_NE(c.finding->message.find(r.because), std::string::npos) << c.finding->message;
}

// Breaches of the row with that key.
std::vector<Breach> BreachesOf(const char* key) {
  std::vector<Breach> breaches;
  for (const auto* table :
       {&kBreaches, &kUnitWeightBreaches, &relation_test::kPassiveBearingSeismicBreaches,
        &relation_test::kGroundTableBreaches, &relation_test::kBlockFillWeightBreaches,
        &relation_test::kBlockRestSectionBreaches, &relation_test::kBlockDialogRuleBreaches,
        &relation_test::kBoundBreaches, &relation_test::kWallVerdictBreaches,
        &relation_test::kBlockMemberBreaches, &relation_test::kActiveRangeBreaches,
        &relation_test::kValueSizeBreaches})
    if (const auto found = table->find(key); found != table->end())
      breaches.insert(breaches.end(), found->second.begin(), found->second.end());
  return breaches;
}

TEST(InputRelations, EachRowBrokenInASampleStopsOrAsksAndTheEngineAgrees) {
  for (const eng::Relation* r : eng::kRelations) {
    SCOPED_TRACE(r->key);
    const std::vector<Breach> breaches = BreachesOf(r->key);
    if (breaches.empty()) {
      ADD_FAILURE() << "no sample project breaks the relation " << r->key;
      continue;
    }
    for (const Breach& b : breaches) {
      SCOPED_TRACE(b.what);
      CheckBeforeTheRun(*r, b, b.change);
      CheckInTheEngine(*r, b, b.change);
    }
  }
}

// The calculation takes the last counted study point as the wall base whether registered or not
// (a hand-edited file may leave it so): every row judges it as a registered point, in both
// programs. Each breach again with that point unregistered gives the same box and the same stop.
TEST(LastPointUnregistered, EachRowBrokenStopsOrAsksAsAtARegisteredPoint) {
  for (const eng::Relation* r : eng::kRelations) {
    SCOPED_TRACE(r->key);
    for (const Breach& b : BreachesOf(r->key)) {
      SCOPED_TRACE(b.what);
      const Change unregistered = [&b](Project& p) {
        b.change(p);
        p.KntDat[std::clamp(p.KntCnt, 1, qlv::kKntMax) - 1].No = -1;
      };
      CheckBeforeTheRun(*r, b, unregistered);
      CheckInTheEngine(*r, b, unregistered);
    }
  }
}

// After a stop, no question on the same value: a sample, which asks nothing, broken for a stop
// row asks no question, neither of a later row of the table nor a numbered one.
TEST(InputRelations, AStopRowBrokenAsksNoQuestion) {
  for (const eng::Relation* r : eng::kRelations) {
    if (r->judgement != eng::Judgement::stop)
      continue;
    for (const Breach& b : BreachesOf(r->key)) {
      SCOPED_TRACE(std::string(r->key) + ": " + b.what);
      const qlv_test::ChangedSample s = qlv_test::build_walked(b.sample, b.change);
      ASSERT_NE(s.project, nullptr);
      qlv::MessageRecorder msg;
      qlv::CheckInputData(*s.project, msg);
      for (const auto& e : msg.entries)
        EXPECT_FALSE(e.question) << e.caption << ": " << e.text;
    }
  }
}

// The whole path once for each judgement: QLVCAL stops on a hand-edited stop, and computes a
// question to the end.
TEST(InputRelations, TheEngineStopsOnAStopAndComputesAQuestion) {
  for (const eng::Relation* r : {&eng::rel::crown_level, &eng::rel::block_overlap}) {
    SCOPED_TRACE(r->key);
    const std::vector<Breach> breaches = BreachesOf(r->key);
    ASSERT_FALSE(breaches.empty());
    RunTheEngine(*r, breaches.front());
  }
}

// Values next to the broken ones that describe a wall: no box of the relation, and the engine
// runs them to the end.
TEST(InputRelations, SoundNeighboursPass) {
  struct Neighbour {
    const char* what;
    const eng::Relation& row;
    const char* sample;
    void (*change)(Project&);
    bool run_engine;
  } cases[] = {
      {"tide trial with H.W.L. at L.W.L.", eng::rel::tide_trial_order, "caisson",
       [](Project& p) {
         p.TideTrialSw = 1;
         p.CaseTide[1] = p.CaseTide[0];
       },
       true},
      {"given crown at the study plane", eng::rel::crown_level, "caisson",
       [](Project& p) {
         p.JknTopSw = 1;
         p.JknTopLv = -11.5;
       },
       true},
      {"an interval for each of the five layers", eng::rel::given_intensity_cover, "caisson",
       [](Project& p) { GivenIntensities(p, 5); }, true},
      {"five intervals for the trial's steps", eng::rel::given_intensity_cover, "caisson",
       [](Project& p) { TrialOverGivenIntensities(p, 5); }, true},
      {"L.W.L. normal off with its table, computed by the trial", eng::rel::given_force_cover,
       "caisson", [](Project& p) { TrialOverGivenForces(p, true); }, true},
      {"superstructure 1 m seaward, still on the caisson", eng::rel::related_block_contact,
       "caisson", [](Project& p) { MoveSuperstructure(p, -1, 1); }, true},
      // Blocks and their study planes.
      {"block C as a polygon in clockwise order", eng::rel::block_outline_crossing, "block_wall",
       [](Project& p) {
         PolygonC(p, {{0, 0}, {0, 2.5}, {2.4, 2.5}, {2.4, 0}});
       },
       true},
      {"centroid 1.2 m along the 2.4 m box", eng::rel::block_centroid, "block_wall",
       [](Project& p) { UprightC(p, 1.2); }, true},
      {"concrete filling the box exactly", eng::rel::sho_volume, "block_wall",
       [](Project& p) { UprightC(p, 1.2); }, true},
      {"block A as a vertical wave-absorbing block, centroid in its box", eng::rel::block_centroid,
       "block_wall", [](Project& p) { UprightA(p, 2.0); }, false},
      // Unmirrored, the row's centroid 0.3 along would stand in front of the sloped face.
      {"block B facing right, its row's centroid 0.3 along", eng::rel::block_centroid, "coverage",
       [](Project& p) { MirroredB(p, 0.3); }, false},
      {"fixture against the front of the wall at base level", eng::rel::related_block_contact,
       "block_wall", [](Project& p) { qlv_test::add_block_wall_fixture(p, -1.0, -5.0); }, true},
      // A block standing on its study plane is joined to it, whatever joint lies between.
      {"fixture 1 m in front of the wall at base level", eng::rel::related_block_contact,
       "block_wall", [](Project& p) { qlv_test::add_block_wall_fixture(p, -2.0, -5.0); }, true},
      {"top tier split by a 5 cm joint", eng::rel::related_block_contact, "block_wall",
       JointedTopTier, true},
      {"top tier split by a 5 cm joint", eng::rel::related_block_gap, "block_wall", JointedTopTier,
       true},
      {"2 x 1 block 0.09 m in front of A on the base", eng::rel::related_block_gap, "block_wall",
       [](Project& p) { qlv_test::add_block_wall_fixture(p, -2.09, -5.0, 2.0, 1.0); }, true},
      {"2 x 1 block against A's front on the base", eng::rel::related_block_gap, "block_wall",
       [](Project& p) { qlv_test::add_block_wall_fixture(p, -2.0, -5.0, 2.0, 1.0); }, true},
      // Its catalogue block and chamfered cap stand 0.5 m apart on a's plane, joined above it.
      {"the coverage sample as shipped", eng::rel::related_block_gap, "coverage", [](Project&) {},
       true},
      // 7.12 x 22.6 / (0.81 x 5.0) = 39.731 kN/m³; the vertical block's 240 / 6 = 40.000.
      {"layered block B 0.81 long along the wall", eng::rel::block_weight_section, "coverage",
       [](Project& p) { p.BlkDat[1].ShbL = 0.81; }, true},
      {"vertical block C of W 240 on its 6 m² section", eng::rel::block_weight_section,
       "block_wall_upright", [](Project& p) { p.BlkDat[2].ShoW = 240.0; }, true},
      // A chamber layer of sea water and one of void: the only way to a partly filled chamber.
      // (Whether the engine reads a unit weight of 0 is its domain's matter, not this row's.)
      {"sea water and void fill layers", eng::rel::fill_gamma, "caisson",
       [](Project& p) {
         qlv::BlkRec& k = p.BlkDat[0];
         k.KsnLyrGammaSat[0] = 10.1, k.KsnLyrGammaWet[0] = 10.1, k.KsnLyrGammaSub[0] = 0.0;
         k.KsnLyrGammaSat[1] = k.KsnLyrGammaWet[1] = k.KsnLyrGammaSub[1] = 0.0;
       },
       false},
      // A layer of sea water in a chamber: γsat at (or a little above) the water's, γ' 0.
      {"caisson's sand fill replaced by sea water", eng::rel::fill_gamma_sub_zero, "caisson",
       [](Project& p) {
         qlv::BlkRec& k = p.BlkDat[0];
         k.KsnLyrGammaSat[1] = 10.1, k.KsnLyrGammaWet[1] = 10.1, k.KsnLyrGammaSub[1] = 0.0;
       },
       true},
      {"cellular fill of sea water 10.3 saturated", eng::rel::fill_gamma_sub_zero, "coverage",
       [](Project& p) {
         qlv::BlkRec& k = p.BlkDat[0];
         k.KsnLyrGammaSat[0] = 10.3, k.KsnLyrGammaWet[0] = 0.0, k.KsnLyrGammaSub[0] = 0.0;
       },
       true},
      // The H.W.L. cases off: the lowest water 0.4 lies below the backfill 裏埋土 (2.0 to 0.5).
      {"L-shaped block's upper backfill without a submerged weight, wholly above the water",
       eng::rel::fill_gamma_sub_zero, "l_block",
       [](Project& p) {
         p.BlkDat[0].LbkLyrGammaSub[0] = 0.0;
         p.CaseSw[3] = p.CaseSw[4] = 0;
       },
       true},
      {"second embankment layer topped at the first action points",
       eng::rel::embankment_layer_order, "coverage",
       [](Project& p) { SecondEmbankmentLayer(p, 2.0); }, true},
      {"second embankment layer topped with the first", eng::rel::embankment_layer_order,
       "coverage", [](Project& p) { SecondEmbankmentLayer(p, 4.0); }, true},
      {"passive fill with no weight above water, wholly below the lowest tide",
       eng::rel::passive_fill_gamma_dry, "coverage", [](Project& p) { DryPassiveFill(p, -3.0, 0); },
       true},
      {"passive fill with no weight above water across the tide, taken whole as submerged",
       eng::rel::passive_fill_gamma_dry, "coverage", [](Project& p) { DryPassiveFill(p, 1.0, 1); },
       true},
      // Unit weights of every material: fill layers without a wet weight that weigh none.
      {"L-shaped block's backfill a void, 0 and 0", eng::rel::fill_gamma_dry, "l_block",
       [](Project& p) { p.BlkDat[0].LbkLyrGammaWet[0] = p.BlkDat[0].LbkLyrGammaSub[0] = 0.0; },
       true},
      {"L-shaped block's lower layer without a wet weight, its top at the lowest level",
       eng::rel::fill_gamma_dry, "l_block",
       [](Project& p) {
         p.BlkDat[0].LbkLyrGammaWet[1] = 0.0;
         p.CaseRwl[0] = 0.5;
       },
       true},
      {"L-shaped block's backfill 9.5 wet over 9 in water", eng::rel::fill_gamma_dry, "l_block",
       [](Project& p) { p.BlkDat[0].LbkLyrGammaWet[0] = 9.5; }, true},
      {"cellular fill without a wet weight, wholly below the water", eng::rel::fill_gamma_dry,
       "coverage", [](Project& p) { p.BlkDat[0].KsnLyrGammaWet[0] = 0.0; }, true},
      // The caisson sample's fill reaches up to 1.0, above its lowest level 0.67.
      {"caisson fill without a wet weight: weighed saturated", eng::rel::fill_gamma_dry, "caisson",
       [](Project& p) { p.BlkDat[0].KsnLyrGammaWet[0] = 0.0; }, true},
      // Levels in their order, lengths that add up, given tables that fit.
      {"load rows 2 to 1 and 1 to 0 meet", eng::rel::pull_out_row_overlap, "coverage",
       [](Project& p) {
         p.SnakaTop[0] = 2.0, p.SnakaBot[0] = 1.0;
         SecondLoadRow(p, 1.0, 0.0);
       },
       true},
      {"footing just below the top", eng::rel::ksn_footing_height, "caisson",
       [](Project& p) { p.BlkDat[0].KsnFootH = 12.2; }, false},
      {"chambers 0.0001 off the width", eng::rel::ksn_chamber_width, "caisson",
       [](Project& p) { p.BlkDat[0].KsnCellX[0] += 0.0001; }, true},
      {"two action points at one level", eng::rel::action_point_order, "caisson", [](Project&) {},
       true},
      {"residual water level at the tide", eng::rel::rwl_below_tide, "caisson",
       [](Project& p) { p.CaseRwl[0] = p.CaseTide[0]; }, true},
      {"H.W.L. at L.W.L.", eng::rel::hwl_below_lwl, "caisson",
       [](Project& p) { p.CaseTide[1] = p.CaseRwl[1] = 0.0; }, true},
      {"H.W.L. below L.W.L. with no H.W.L. case", eng::rel::hwl_below_lwl, "caisson",
       [](Project& p) {
         p.CaseTide[1] = p.CaseRwl[1] = -2.0;
         p.CaseSw[3] = p.CaseSw[4] = 0;
       },
       true},
      {"H.W.L. and its R.W.L. at the crown", eng::rel::water_above_crown, "caisson",
       [](Project& p) { p.CaseTide[1] = p.CaseRwl[1] = 3.0; }, true},
      {"tide trial of 10000 steps", eng::rel::tide_trial_steps, "caisson",
       [](Project& p) {
         p.TideTrialSw = 1;
         p.TideTrialPitch = 2.0 / 9998; // trunc(9998) + 2
       },
       false},
      {"a table at the layers' levels", eng::rel::given_intensity_levels, "caisson",
       [](Project& p) { GivenLevels(p, 0.0); }, true},
      // Waves that can exist; points and levels against the wall and the water.
      {"standing wave of 1.2 m at T 5 s in 3 m of water", eng::rel::wave_breaking, "l_block",
       [](Project& p) { p.WaveFormula = 1; }, true},
      {"wave as high as the water at A is deep", eng::rel::wave_height_depth, "l_block",
       [](Project& p) { p.WaveHd[0] = 3.0; }, true},
      {"wave higher than d over the mound, breaking", eng::rel::wave_height_depth, "l_block",
       [](Project& p) {
         p.WaveFormula = 1;
         p.WaveHd[0] = 2.8;
       },
       true},
      {"lower end of the wave pressure at -2.0", eng::rel::wave_low_level, "l_block",
       [](Project& p) {
         p.HaatsuLowSw = 1;
         p.HaatsuLowLv = -2.0;
       },
       true},
      {"ground in front at -11.5", eng::rel::dosui_ground_level, "caisson",
       [](Project& p) {
         p.DosuiGroundSw = 1;
         p.DosuiGroundLv = -11.5;
       },
       true},
      // A berth that dries at low tide: no hydrodynamic pressure at L.W.L. 0.0, as the run takes
      // it; 0.2 mm below the crown 3.0.
      {"ground in front at +0.5, above L.W.L. 0.0", eng::rel::dosui_ground_level, "caisson",
       [](Project& p) {
         p.DosuiGroundSw = 1;
         p.DosuiGroundLv = 0.5;
       },
       true},
      {"ground in front at +2.9998, above both tides", eng::rel::dosui_ground_level, "caisson",
       [](Project& p) {
         p.DosuiGroundSw = 1;
         p.DosuiGroundLv = 2.9998;
       },
       false},
      {"ground in front above the crown with no seismic case computed",
       eng::rel::dosui_ground_level, "caisson",
       [](Project& p) {
         p.DosuiGroundSw = 1;
         p.DosuiGroundLv = 11.5;
         p.CaseSw[1] = p.CaseSw[4] = p.CaseSw[7] = 0;
       },
       false},
      {"bollard pull 1.5 m above the crown", eng::rel::force_point_off_wall, "caisson",
       [](Project& p) {
         p.GaiDat[0][0].Y = 4.5;
         p.GaiDat[0][3].Y = 4.5;
       },
       true},
      {"strip from -1 to 0.5 reaching over the blocks of every plane", eng::rel::surcharge_in_front,
       "block_wall",
       [](Project& p) {
         qlv_test::add_block_wall_fixture(p, -1.0, -5.0);
         StripInFront(p, 0.5);
       },
       true},
      {"surcharge from the crown's front face, taken into stability and bearing",
       eng::rel::surcharge_over_sea, "l_block",
       [](Project& p) {
         p.JskajyuStabSw = p.JskajyuBearingSw = 1;
         p.JskajyuX1[0] = 0.5;
       },
       true},
      {"surcharge from x 0 on the footing, the surcharge on the wall left out of the checks",
       eng::rel::surcharge_over_sea, "l_block", [](Project&) {}, true},
      {"anchor head inside the cap", eng::rel::anchor_head_off_wall, "coverage",
       [](Project& p) { p.AnkaY = 1.0; }, true},
      {"bond and friction stresses typed", eng::rel::anchor_bond_zero, "coverage",
       [](Project& p) {
         p.AnkaTauA = 1.6;
         p.AnkaTau = 0.1;
       },
       true},
      {"stresses left empty with the anchor method off", eng::rel::anchor_bond_zero, "coverage",
       [](Project& p) {
         p.AnkaOn = 0;
         p.AnkaTauA = p.AnkaTau = 0.0;
       },
       true},
      // other forces
      {"bollard pull with computed moments", eng::rel::gai_moment_given, "caisson",
       [](Project& p) { AddBollardPull(p, 0, 1); }, false},
      {"bollard pull at the origin with its moments given", eng::rel::gai_moment_given, "caisson",
       [](Project& p) {
         AddBollardPull(p, 1, 1);
         p.GaiDat[0][0].X = p.GaiDat[0][0].Y = 0;
       },
       false},
      {"bollard pull at its point with its switch left empty", eng::rel::gai_point_missing,
       "caisson", [](Project& p) { AddBollardPull(p, 1, 1); }, false},
      {"bollard pull at the origin with its moment given", eng::rel::gai_point_missing, "caisson",
       [](Project& p) {
         AddBollardPull(p, 1, 1);
         p.GaiDat[0][0].X = p.GaiDat[0][0].Y = 0;
         p.GaiDat[0][0].MH = 105.0;
       },
       true},
      {"bollard pull at x 10.5 on the datum with computed moments", eng::rel::gai_point_missing,
       "caisson",
       [](Project& p) {
         AddBollardPull(p, 0, 1);
         p.GaiDat[0][0].Y = 0;
       },
       false},
      {"a given moment alone at the origin", eng::rel::gai_point_missing, "caisson",
       [](Project& p) {
         AddBollardPull(p, 1, 1);
         qlv::GaiRec& f = p.GaiDat[0][0];
         f.H = f.X = f.Y = 0;
         f.MV = 50.0;
       },
       false},
      {"bollard pull at the origin ticked at no study point", eng::rel::gai_point_missing,
       "caisson",
       [](Project& p) {
         AddBollardPull(p, 1, 0);
         p.GaiDat[0][0].X = p.GaiDat[0][0].Y = 0;
       },
       false},
      {"bollard pull ticked at its study point", eng::rel::gai_unused, "caisson",
       [](Project& p) { AddBollardPull(p, 0, 1); }, false},
      {"unticked bollard pull in a case not computed", eng::rel::gai_unused, "caisson",
       [](Project& p) {
         AddBollardPull(p, 0, 0);
         std::swap(p.GaiDat[0][0], p.GaiDat[0][2]);
         std::swap(p.GaiCnt[0], p.GaiCnt[2]);
       },
       false},
      // Blocks and their study planes: a coping overhanging the block below it.
      {"block wall's upper block 0.3 m seaward of the middle one", eng::rel::study_point_toe,
       "block_wall",
       [](Project& p) {
         p.BlkDat[2].NinX = -0.3;
         qlv::CalcBlkOutline(p, 2);
       },
       true},
      // Its volume-by-layer table's top layer takes the rest: 7.12 + 2.88.
      {"block B's catalogue row filling its box", eng::rel::sho_volume, "coverage",
       [](Project& p) {
         qlv::ShbRec& s = p.ShbDat[p.BlkDat[1].ShbIdx];
         s.V = p.BlkDat[1].ShbV = 10.0;
         s.PtB[3] = 4.42, s.PtC[3] = 10.0;
       },
       false},
      // The wave against the water in front, the uplift's toe points, the embankment's shape.
      {"sea bed at B over the tide with the p' formula, which takes no depth there",
       eng::rel::wave_dry_front, "l_block", [](Project& p) { p.WaveZb[0] = 0.5; }, true},
      {"toes swapped with the uplift switched off", eng::rel::uplift_toe_order, "l_block",
       [](Project& p) {
         std::swap(p.KntToe[0].X[0], p.KntToe[0].X[1]);
         p.UpliftOff[0] = 1;
       },
       true},
      {"back toe 1 m inside the heel", eng::rel::uplift_toe_beyond_base, "l_block",
       [](Project& p) { p.KntToe[0].X[1] = 3.1; }, false},
      {"a vertical step of the embankment at x 10", eng::rel::embankment_point_order, "coverage",
       [](Project& p) { p.MoritsuchiX[2] = 10.0; }, true},
      // A parapet: the back face, where the embankment starts, topped 1 m below the crown 2.0;
      // the embankment rises from there, below the crown at first.
      {"embankment from a back face topped below the crown", eng::rel::embankment_point_below,
       "coverage",
       [](Project& p) {
         p.MoritsuchiY[0] = 1.0;
         p.MoritsuchiY[1] = 1.5;
         for (int k : {0, 1}) {
           p.KntDat[k].ApY[0] = 1.0;
           p.KntDat[k].ApY[1] = 0.5;
         }
       },
       false},
      // The last study point as the wall base: points at its level, its plane's inclination
      // within 0.5° of its base, μ up to 1.
      {"b at the last point's level", eng::fixed_rule::study_point_order, "block_wall",
       [](Project& p) { p.KntDat[1].Y = -5.0; }, true},
      {"a 0.00009 below the last point", eng::fixed_rule::study_point_order, "block_wall",
       [](Project& p) { p.KntDat[0].Y = -5.00009; }, true},
      {"+0.5° on the block wall's flat base", eng::rel::base_inclination, "block_wall",
       [](Project& p) { p.KntDat[2].Incl = 0.5; }, true},
      {"-0.5° on the block wall's flat base", eng::rel::base_inclination, "block_wall",
       [](Project& p) { p.KntDat[2].Incl = -0.5; }, true},
      {"+5° on the middle tier's plane, which is not the base", eng::rel::base_inclination,
       "block_wall", [](Project& p) { p.KntDat[1].Incl = 5.0; }, true},
      {"the base falling 5° at -5°", eng::rel::base_inclination, "block_wall_inclined",
       [](Project&) {}, true},
      {"the base falling 5° with its width 4.015 typed", eng::rel::base_width_corners,
       "block_wall_inclined", [](Project&) {}, true},
      {"the block wall's flat base, its width from the corners", eng::rel::base_width_corners,
       "block_wall", [](Project&) {}, true},
      {"the last point c left unregistered, its blocks giving the width",
       eng::rel::base_width_corners, "block_wall", [](Project& p) { p.KntDat[2].No = -1; }, true},
      {"the last point c unregistered, its width typed", eng::rel::base_width_corners, "block_wall",
       [](Project& p) {
         p.KntDat[2].No = -1;
         p.BaseWidthSw = 1;
         p.BaseWidth = 5.0;
       },
       true},
      {"block C as a polygon in clockwise order", eng::rel::block_outline_winding, "block_wall",
       [](Project& p) {
         PolygonC(p, {{0, 0}, {0, 2.5}, {2.4, 2.5}, {2.4, 0}});
       },
       true},
      {"heel action point on the base plane at -5°", eng::rel::action_point_level,
       "block_wall_inclined", [](Project&) {}, true},
      {"15 action points round the residual water levels", eng::rel::action_points_rwl,
       "block_wall", [](Project& p) { RepeatFirstActionPoint(p, 9); }, true},
      {"block C with 49 saw teeth, 99 pieces", eng::rel::block_division_count, "block_wall",
       [](Project& p) { relation_test::SawC(p, 49); }, true},
      {"the upper cell on the lower one's top", eng::rel::pull_out_stack, "coverage",
       [](Project& p) { relation_test::SplitCell(p, 0.0, 6.0); }, true},
      // Steps 0 and 1.5 only: R.W.L.s 0.5 and 1.5, both action points.
      {"the tide-level trial's steps by 1.5 over 16 action points", eng::rel::action_points_rwl,
       "block_wall", [](Project& p) { TideTrialOverActionPoints(p, 1.5); }, true},
      // The anchorage length is computed where a study point considers the anchor.
      {"bond stress τa 0 where no study point considers the anchor", eng::rel::anchor_bond_zero,
       "coverage",
       [](Project& p) {
         p.AnkaTauA = 0.0;
         p.KntAnkaSw[0] = p.KntAnkaSw[1] = 0;
       },
       false},
      // Sec.1, 6 m above the head, left out of the anchor.
      {"horizontal anchor 1 mm above the base plane", eng::rel::anchor_lever, "coverage",
       [](Project& p) {
         p.AnkaAlpha = 0.0;
         p.AnkaY = -5.999;
         p.KntAnkaSw[0] = 0;
       },
       false},
      // Fs·cos α + μ·sin α = 1.0 × 0.940 − 0.6 × 0.342 at Sec.1 seismic; dx·sin α + dy·cos α =
      // 4.5 × −0.342 + 2 × 0.940 there.
      {"anchor pulling upward at 20°", eng::rel::anchor_lever, "coverage",
       [](Project& p) { p.AnkaAlpha = -20.0; }, false},
      {"μ of 1.0 at the base", eng::rel::friction_size, "block_wall",
       [](Project& p) { p.KntDat[2].Mu = 1.0; }, true},
      // The unit weights of the ground that its type's bearing check does not weigh against each
      // other: sand alone takes γb' in its Nγ term only, rock neither γb nor γc, and clay's forced
      // overburden D3 replaces the one of γc by D3 submerged. Where it reads one of a pair and
      // the other is left 0, nothing is judged.
      {"sand alone: the layer below the mound 18 in water, 0 in air", eng::rel::ground_gamma,
       "caisson",
       [](Project& p) {
         p.JbDat[0].GammaB = {0.0, 18.0};
       },
       true},
      {"rock: γb' 19 and γc' 21 above γb and γc 18", eng::rel::ground_gamma, "block_wall",
       [](Project& p) {
         p.JbDat[0].GammaB = {18.0, 19.0};
         p.JbDat[0].GammaC = {18.0, 21.0};
       },
       true},
      {"clay with a forced overburden 0.5 thick: γc' 19, γc left 0", eng::rel::ground_gamma,
       "coverage",
       [](Project& p) {
         p.JbDat[0].Type = 3;
         p.JbDat[0].D3 = 0.5;
         p.JbDat[0].GammaC = {0.0, 19.0};
       },
       true},
  };
  for (const Neighbour& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s = qlv_test::build_walked(c.sample, c.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 0) << "stopped before the relation";
    EXPECT_EQ(qlv_test::box_of(msg, c.row), nullptr) << c.row.key;
    if (c.run_engine) {
      const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
      EXPECT_EQ(e.stopped, "");
      EXPECT_FALSE(e.finding) << e.finding->message;
    }
  }
}

// The later stages take the last study point as the wall base. A registered point below it, in
// any position, stops the check before a run in one box naming each such point with its level and
// the last one's, before every box of the relation rows (the rows that take the last point as the
// base, the sea bed's and the base inclination's, ask nothing then); the same files stop QLVCAL
// naming the first point's line (VNQKNT.CAL: 23 lines a point, its y on the third). The block
// wall's points a, b, c lie at 0, -2.5 and -5; the coverage sample's Sec.1 and Sec.2 at 0 and -6.
TEST(InputRelations, StudyPointsBelowTheLastStopFirstAndTheEngineAgrees) {
  // The sample's study points entered in the order of `order` (their slots), each with its
  // per-point data (the samples give no earth pressures).
  auto entered = [](std::vector<int> order) {
    return [order](Project& p) {
      const auto was = std::make_unique<Project>(p);
      int k = 0;
      for (int from : order) {
        p.KntDat[k] = was->KntDat[from];
        p.KntToe[k] = was->KntToe[from];
        p.KntAnkaSw[k] = was->KntAnkaSw[from];
        p.PpDat[k] = was->PpDat[from];
        p.PpVal[k] = was->PpVal[from];
        p.PpValMr[k] = was->PpValMr[from];
        for (int c = 0; c < qlv::kCaseCnt; ++c)
          for (int r = 0; r < qlv::kGaiMax; ++r)
            p.GaiDat[r][c].Use[k] = was->GaiDat[r][c].Use[from];
        ++k;
      }
    };
  };
  const eng::Relation& r = eng::fixed_rule::study_point_order;
  struct Case {
    const char* what;
    const char* sample;
    std::function<void(Project&)> change;
    std::vector<std::string> lines; // empty: nothing below the last
    std::string engine;
  } cases[] = {
      {"b added last: a, c, b",
       "block_wall",
       entered({0, 2, 1}),
       {"  b点   Y = -5.000 ,   最後の検討点 c点   Y = -2.500"},
       "(VNQKNT.CAL) の 26 行目 1 番目の検討点bの高さ -5 が最後の検討点cの高さ -2.5 より下にあり"
       "ます。"},
      // A plane above the base may lean; taken for the base, it is the order's matter alone.
      {"b, its plane at 3°, added last",
       "block_wall",
       [entered](Project& p) {
         p.KntDat[1].Incl = 3.0;
         entered({0, 2, 1})(p);
       },
       {"  b点   Y = -5.000 ,   最後の検討点 c点   Y = -2.500"},
       "(VNQKNT.CAL) の 26 行目 1 番目の検討点bの高さ -5 が最後の検討点cの高さ -2.5 より下に"},
      {"entered bottom up: c, b, a",
       "block_wall",
       entered({2, 1, 0}),
       {"  a点   Y = -5.000 ,   最後の検討点 c点   Y = 0.000",
        "  b点   Y = -2.500 ,   最後の検討点 c点   Y = 0.000"},
       "(VNQKNT.CAL) の 3 行目 1 番目の検討点aの高さ -5 が最後の検討点cの高さ 0 より下にあり"},
      {"a 0.001 below the last",
       "block_wall",
       [](Project& p) { p.KntDat[0].Y = -5.001; },
       {"  a点   Y = -5.001 ,   最後の検討点 c点   Y = -5.000"},
       "(VNQKNT.CAL) の 3 行目 1 番目の検討点aの高さ -5.001 が最後の検討点cの高さ -5 より下に"},
      {"named by numbers: Sec.1, Sec.3, Sec.2",
       "block_wall",
       [entered](Project& p) {
         entered({0, 2, 1})(p);
         p.KntNameSw = 1;
       },
       {"  Sec.2   Y = -5.000 ,   最後の検討点 Sec.3   Y = -2.500"},
       "(VNQKNT.CAL) の 26 行目 1 番目の検討点Sec.2の高さ -5 が最後の検討点Sec.3の高さ -2.5 "},
      // Clay with DN2 5.0: the sea bed under the base is -6 - 1.5 + 5 = -2.5, under the cap's
      // plane it would be 3.5, above the crown 2.0.
      {"coverage's base entered first, under clay set 5 m into the sea bed",
       "coverage",
       [entered](Project& p) {
         entered({1, 0})(p);
         p.JbDat[0].Type = 3;
         p.JbDat[0].Dn[1] = 5.0;
       },
       {"  Sec.1   Y = -6.000 ,   最後の検討点 Sec.2   Y = 0.000"},
       "(VNQKNT.CAL) の 3 行目 1 番目の検討点Sec.1の高さ -6 が最後の検討点Sec.2の高さ 0 より下に"},
      {"a record deleted by hand below the last is not judged",
       "block_wall",
       [](Project& p) {
         p.KntDat[0].No = -1;
         p.KntDat[0].Y = -6.0;
       },
       {},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s = qlv_test::build_walked(c.sample, c.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg; // every question answered Yes
    const int result = qlv::CheckInputData(*s.project, msg);
    size_t at = 0;
    const qlv::MessageRecorder::Entry* box = qlv_test::box_of(msg, r, &at);
    const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
    ASSERT_EQ(e.stopped, "");
    if (c.lines.empty()) {
      EXPECT_EQ(box, nullptr) << box->text;
      EXPECT_TRUE(!e.finding || e.finding->key != r.key) << e.finding->message;
      continue;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(box->question);
    std::string expected = std::string(r.head);
    for (const std::string& l : c.lines)
      expected += "\r\n" + l;
    EXPECT_EQ(box->text, expected + "\r\n\r\n" + r.because);
    for (const eng::Relation* row : eng::kRelations) {
      size_t later = 0;
      if (qlv_test::box_of(msg, *row, &later)) {
        EXPECT_GT(later, at) << row->key << " before the order's stop";
      }
    }
    for (const eng::Relation* base : {&eng::rel::ground_seabed, &eng::rel::base_inclination})
      EXPECT_EQ(qlv_test::box_of(msg, *base), nullptr)
          << base->key << ": the order's stop explains it";
    ASSERT_TRUE(e.finding);
    EXPECT_EQ(e.finding->key, r.key);
    EXPECT_NE(e.finding->message.find(c.engine), std::string::npos) << e.finding->message;
    EXPECT_NE(e.finding->message.find(r.because), std::string::npos) << e.finding->message;
  }
  // The whole path once: QLVCAL on the hand-edited files stops with the same words.
  qlv_test::ChangedSample s = qlv_test::build_walked("block_wall", entered({0, 2, 1}));
  ASSERT_NE(s.project, nullptr);
  const EngineEnd run = RunEngineOn(s);
  EXPECT_EQ(run.exit_code, 1) << run.err;
  EXPECT_EQ(run.flag, "-1\r\n");
  EXPECT_NE(run.err.find(cases[0].engine), std::string::npos) << run.err;
  EXPECT_FALSE(run.results);
}

// A sound neighbour through the whole path: QLVCAL computes it to the end.
TEST(InputRelations, TheEngineComputesASoundNeighbour) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", [](Project& p) {
    p.TideTrialSw = 1;
    p.CaseTide[1] = p.CaseTide[0];
  });
  ASSERT_NE(s.project, nullptr);
  const EngineEnd run = RunEngineOn(s);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(run.results);
}

// Blocks and their study planes: the fixed rules 5, 6 and 10 of the check before a run and the
// rule of the load cases, which stop the engine too on a hand-edited file, for the study points
// the calculation computes (counted, and registered or the last); and the outline the division
// would stop on, named with its winding. Lines as for kBreaches; the surcharge ranges 0 to 2 of
// VNQJKN.CAL follow the tide levels (A + 144), the residual water levels and the three tide
// names, from line A + 149.
TEST(InputRelations, FixedRulesAndTheDivisionStopTheEngineNamingWhere) {
  struct Stop {
    const char* what;
    void (*change)(Project&);
    std::string engine; // part of QLVCAL's stop; empty: the run ends soundly
    const char* key;    // the row the engine's check finds; nullptr: a later step (a run)
  } cases[] = {
      {"a without related blocks", [](Project& p) { p.KntDat[0].RelBlk.fill(0); },
       "(VNQKNT.CAL) の 6 行目の検討点aの関連ブロックがありません。\n" +
           std::string(eng::fixed_rule::related_blocks.because),
       eng::fixed_rule::related_blocks.key},
      {"a with one action point", [](Project& p) { p.KntDat[0].ApCnt = 1; },
       "(VNQKNT.CAL) の 8 行目の検討点aの土圧作用点数 1 が2より少なくなっています。\n" +
           std::string(eng::fixed_rule::action_points.because),
       eng::fixed_rule::action_points.key},
      {"surcharge from 5 back to 2",
       [](Project& p) {
         p.JskajyuX1[0] = 5.0;
         p.JskajyuX2[0] = 2.0;
       },
       "(VNQJKN.CAL) の 369 行目 1 番目の上載荷重1の開始位置 5 が終了位置 2 "
       "より陸側にあります。\n" +
           std::string(eng::fixed_rule::surcharge_ends.because),
       eng::fixed_rule::surcharge_ends.key},
      // Current data keep the legacy check-pattern flags on: no load case is a stop of its own.
      {"no load case on", [](Project& p) { p.CaseSw.fill(0); },
       "(VNQJKN.CAL) の 361 行目から 363 行目の検討ケースがどれも 1 ではなく、潮位の検討もあり"
       "ません。\n" +
           std::string(eng::fixed_rule::load_cases.because),
       eng::fixed_rule::load_cases.key},
      // The calculation takes the last counted point as the base, registered or not: the rules
      // judge it as a registered one (its related blocks on record line 6, 23 lines a point).
      {"c, the last, left unregistered without related blocks",
       [](Project& p) {
         p.KntDat[2].No = -1;
         p.KntDat[2].RelBlk.fill(0);
       },
       "(VNQKNT.CAL) の 52 行目の検討点cの関連ブロックがありません。\n" +
           std::string(eng::fixed_rule::related_blocks.because),
       eng::fixed_rule::related_blocks.key},
      {"c, the last, left unregistered with one action point",
       [](Project& p) {
         p.KntDat[2].No = -1;
         p.KntDat[2].ApCnt = 1;
       },
       "(VNQKNT.CAL) の 54 行目の検討点cの土圧作用点数 1 が2より少なくなっています。\n" +
           std::string(eng::fixed_rule::action_points.because),
       eng::fixed_rule::action_points.key},
      // A deleted point still counted before the last is a stop of its own, which the
      // calculation would compute with what its record holds.
      {"a deleted, its record left without blocks or action points",
       [](Project& p) {
         p.KntDat[0].No = -1;
         p.KntDat[0].RelBlk.fill(0);
         p.KntDat[0].ApCnt = 0;
       },
       "の検討点aは削除されていますが、検討点数 3 に含まれています（高さ 0）。\n" +
           std::string(eng::fixed_rule::study_point_deleted.because),
       eng::fixed_rule::study_point_deleted.key},
      // Counter-clockwise: the main program's dialog turns such an outline round, a hand-edited
      // file need not; it stops before the division would, naming the winding.
      {"block C as a counter-clockwise polygon",
       [](Project& p) {
         PolygonC(p, {{0, 0}, {2.4, 0}, {2.4, 2.5}, {0, 2.5}});
       },
       "(VNQBLK.CAL) の 77 行目からのブロックCの外形線の構成点が左回り（反時計回り）に並んでいま"
       "す。\n" +
           std::string(eng::rel::block_outline_winding.because),
       eng::rel::block_outline_winding.key},
  };
  for (const Stop& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s = qlv_test::build_changed_sample("block_wall", c.change);
    ASSERT_NE(s.project, nullptr);
    if (c.key) {
      const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
      ASSERT_EQ(e.stopped, "");
      ASSERT_TRUE(e.finding);
      EXPECT_EQ(e.finding->key, c.key);
      EXPECT_NE(e.finding->message.find(c.engine), std::string::npos) << c.engine << "\n"
                                                                      << e.finding->message;
      continue;
    }
    const EngineEnd run = RunEngineOn(s);
    if (c.engine.empty()) {
      EXPECT_EQ(run.exit_code, 0) << run.err;
      EXPECT_TRUE(run.results);
      continue;
    }
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_NE(run.err.find(c.engine), std::string::npos) << c.engine << "\n" << run.err;
    EXPECT_FALSE(run.results);
  }
}

// Two questions on one study point that say different things of it both ask: c relating A and C
// but not B between them, and c at the heel of A. Each names the point and its blocks as whole
// records, so neither counts as the other's repeat.
TEST(InputRelations, TwoQuestionsOnOneStudyPointBothAsk) {
  const qlv_test::ChangedSample s = qlv_test::build_walked("block_wall", [](Project& p) {
    p.KntDat[2].RelBlk[1] = 0;
    p.KntDat[2].X = 4.0;
  });
  ASSERT_NE(s.project, nullptr);
  qlv::MessageRecorder msg;
  qlv::CheckInputData(*s.project, msg);
  const auto* left = qlv_test::box_of(msg, eng::rel::related_block_left_out);
  const auto* toe = qlv_test::box_of(msg, eng::rel::study_point_toe);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(toe, nullptr);
  EXPECT_NE(left->text.find("検討 c点"), std::string::npos) << left->text;
  EXPECT_NE(toe->text.find("検討 c点"), std::string::npos) << toe->text;
}

} // namespace
