// Each block kind's members against each other, judged by its dialog, the check before a run and
// the engine alike. Figures from the samples: the caisson sample's caisson A is 12.5 high on a
// slab of 0.8 with haunches of 0.2, two chambers of 5.4 across and four of 3.4 along, footings of
// 1.0 with haunches of 0.2 on both sides; its record opens VNQBLK.CAL on line 3, so its heights
// are on line 15, its widths on 16, its haunches on 18 and its chambers on 19 and 20. The
// coverage sample's cellular block A (the same place in its file) is 6 high, two chambers of 2.45
// across and 1.95 along, haunches of 0.15, openings 0.5 wide and 2 high 1 below the top in its
// sea-side wall; its cap C is a polygon of six vertices. The L-shaped block of l_block is 5 high
// on a slab of 0.5 (Hf 1.0, footing Ha 0.4), 3.6 deep (Tz 0.4, Lf 0.5, La 0.5), 4 wide with two
// counterforts of 0.35, Sh 0.2, Sa 0.1. Block C of the block wall is a 2.4 x 2.5 rectangle.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/block_outline.h"
#include "main/project/project.h"
#include "main/section/block_label.h"
#include "platform/messages.h"
#include "rules/block_members.h"
#include "rules/capacities.h"
#include "rules/relations/blocks.h"
#include "rules/relations/relation.h"
#include "tests/e2e/relation_breaches.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace relation_test {

using qlv::Project;

namespace {

qlv::BlkRec& Cell(Project& p) {
  return p.BlkDat[0];
}

void Band(Project& p, double h, double top, double haunch, double side, double part) {
  qlv::BlkRec& b = p.BlkDat[0];
  b.KsnHachiOn = 1;
  b.KsnHachi = {h, top, haunch, side, part};
}

// A copy of the caisson sample's caisson A as block C (slot 2), related to point a, h high on a
// slab of h / 2 with its sand over the lid, no footing, its 12 m width standing on the crown B
// (0 to 12 at 3.0): of height 0, no slab and no fill, as the dialog stores it where the marker file
// admits zero sizes.
void CaissonOnCrown(Project& p, double h) {
  p.BlkDat[2] = p.BlkDat[0];
  qlv::BlkRec& b = p.BlkDat[2];
  b.KsnFooting = qlv::Footing::none;
  b.KsnFootH = b.KsnFootL = b.KsnFootHaunch = 0.0;
  b.KsnX = 0.0, b.KsnY = 3.0;
  b.KsnH = h, b.KsnBottom = h / 2, b.KsnInnerH = h - b.KsnBottom;
  b.KsnLyrCnt = h > 0 ? 1 : 0;
  for (int k = 0; k < 8; ++k)
    b.KsnLyrT[0][k] = b.KsnInnerH;
  p.BlkNo[2] = 2;
  ++p.BlkCnt;
  qlv::CalcBlkOutline(p, 2);
  qlv::CalcBlkLabelPoint(p, 2);
  p.KntDat[0].RelBlk[2] = 1;
}

// The l_block sample's two counterforts (Tf 0.35 in B 4) set bb apart, as the dialog stores them.
void Counterforts(Project& p, double bb) {
  qlv::BlkRec& k = p.BlkDat[0];
  eng::LbkSizes s;
  s.b[0] = k.LbkDimB[0], s.b[1] = k.LbkDimB[1];
  eng::lbk_place_counterforts(s, bb);
  k.LbkButt[0] = s.cf[0], k.LbkButt[1] = s.cf[1];
}

// Block C of the block wall as a diamond from (0.5, 0) to (0.5, 2.5), 1 wide at 1.5, with a step
// of `step` at its foot, as a file may hold one; weighed wet (22.6) above the water and saturated
// (23.6) below it and divided by horizontal cuts, so that the self weight cuts it at the residual
// water levels 0.5 (L.W.L.) and 1.5 (H.W.L.).
void DiamondC(Project& p, double step) {
  std::vector<std::pair<double, double>> corners = {
      {0, 1.5}, {0.5, 2.5}, {1, 2}, {1, 1.5}, {0.5, 0}};
  if (step > 0)
    corners.insert(corners.end(), {{-step, 2 * step}, {-step, 0}});
  PolygonC(p, corners);
  p.BlkDat[2].NinGamma[0] = 22.6;
  p.BlkDat[2].NinGamma[2] = 23.6;
  p.BlkDivDir = 1;
}

// The coverage sample's cap C (slot 2) with its first n vertices kept, the rest unset as the
// polygon dialog stores them.
void CapVertices(Project& p, int n) {
  qlv::BlkRec& b = p.BlkDat[2];
  for (int i = n; i < eng::kNinVtxMax; ++i)
    b.NinVtxX[i] = b.NinVtxY[i] = qlv::kUnset;
  b.NinVtxCnt = n;
}

} // namespace

const Breaches kBlockMemberBreaches = {
    {"ksn_member_size",
     {// The cellular fill deducts four corner wedges of the haunch in every chamber, as a
      // caisson's does: 2 x 1.5 in a chamber of 2.45 across and of 1.95 along.
      {"cellular haunch 1.5 in chambers 2.45 across", "coverage",
       [](Project& p) { Cell(p).KsnHaunch = 1.5; },
       "  ブロックA   横断室1 − 2 × ﾊﾝﾁ 幅 = -0.550 が 0 未満です",
       "(VNQBLK.CAL) の 19 行目 1 番目のブロックAの横断室1 − 2 × ﾊﾝﾁ 幅 -0.55 が 0 未満です。"},
      {"cellular haunch 15", "coverage", [](Project& p) { Cell(p).KsnHaunch = 15.0; },
       "  ブロックA   縦断室2 − 2 × ﾊﾝﾁ 幅 = -28.050 が 0 未満です",
       "(VNQBLK.CAL) の 19 行目 1 番目のブロックAの横断室1 − 2 × ﾊﾝﾁ 幅 -27.55 が 0 未満です。"},
      // A horizontal footing's haunch runs from the wall over the footing's length.
      {"caisson footing haunch 11 on a footing of 1", "caisson",
       [](Project& p) { p.BlkDat[0].KsnFootHaunch = 11.0; },
       "  ブロックA   ﾌｰﾁﾝｸﾞ 長さ − ﾌｰﾁﾝｸﾞ ﾊﾝﾁ = -10.000 が 0 未満です",
       "(VNQBLK.CAL) の 16 行目 2 番目のブロックAのﾌｰﾁﾝｸﾞ 長さ − ﾌｰﾁﾝｸﾞ ﾊﾝﾁ -10 が 0 未満です。"},
      // The bottom haunch 1.7 runs under vertical haunches of 0.2: the weight takes one size.
      // No dialog shows the bottom haunch: the stop says how the caisson dialog sets it.
      {"caisson bottom haunch 1.7 beside haunches of 0.2", "caisson",
       [](Project& p) { p.BlkDat[0].KsnHaunchB = 1.7; },
       "  ブロックA   底版ハンチ − ﾊﾝﾁ 幅 = 1.500 が 0 "
       "ではありません（底版ハンチはケーソン詳細設定に"
       "表示されない値です。ケーソン詳細設定を開いて[終了]で閉じると底版ハンチがﾊﾝﾁ 幅と等しくなり"
       "ます）",
       "(VNQBLK.CAL) の 18 行目 2 番目のブロックAの底版ハンチ − ﾊﾝﾁ 幅 1.5 が 0 "
       "ではありません（底版"
       "ハンチはケーソン詳細設定に表示されない値です。ケーソン詳細設定を開いて[終了]"
       "で閉じると底版ハ"
       "ンチがﾊﾝﾁ 幅と等しくなります）。"},
      // Both sides' footings 1.0 long with haunches of 0.2: of height 0 (the marker file absent)
      // they weigh nothing while their haunches are weighed.
      {"caisson footing of height 0", "caisson", [](Project& p) { p.BlkDat[0].KsnFootH = 0.0; },
       "  ブロックA   ﾌｰﾁﾝｸﾞ 高さ = 0.000 が 0 以下です",
       "(VNQBLK.CAL) の 15 行目 3 番目のブロックAのﾌｰﾁﾝｸﾞ 高さ 0 が 0 以下です。"},
      {"caisson bottom haunch 2 in chambers 3.4 along", "caisson",
       [](Project& p) { p.BlkDat[0].KsnHaunchB = 2.0; },
       "  ブロックA   縦断室1 − 2 × 底版ハンチ = -0.600 が 0 未満です",
       "(VNQBLK.CAL) の 20 行目 1 番目のブロックAの縦断室1 − 2 × 底版ハンチ -0.6 が 0 未満です。"},
      // The slab and its haunch 0.2 reaching 0.1 above the top, or 0.00009 below it: the weight
      // forms no slab where they reach the top.
      {"caisson slab 12.4 and haunch 0.2 under 12.5", "caisson",
       [](Project& p) { p.BlkDat[0].KsnBottom = 12.4; },
       "  ブロックA   高さ − 底版厚さ − ﾊﾝﾁ 幅 = -0.100 が 0.0001 未満です",
       "(VNQBLK.CAL) の 15 行目 1 番目のブロックAの高さ − 底版厚さ − ﾊﾝﾁ 幅 -0.1 が 0.0001 未満で"
       "す。"},
      {"caisson slab 12.29991 under 12.5 with the haunch 0.2", "caisson",
       [](Project& p) { p.BlkDat[0].KsnBottom = 12.29991; },
       "  ブロックA   高さ − 底版厚さ − ﾊﾝﾁ 幅 = 0.00009 が 0.0001 未満です",
       "番目のブロックAの高さ − 底版厚さ − ﾊﾝﾁ 幅 9e-05 が 0.0001 未満です。"},
      // The band widens the side wall by 1.5 and the partition by 1.7 in chambers of 3.4 along
      // with haunches of 0.2: the first has no opening left.
      {"caisson top band widening 1.5 in chambers of 3.4", "caisson",
       [](Project& p) { Band(p, 1.0, 0.5, 0.3, 1.5, 1.7); },
       "  ブロックA   縦断室1 − 2 × ﾊﾝﾁ 幅 − 鉢巻き部の拡幅（側壁部・隔壁部） = -0.200 が 0 "
       "未満です",
       "(VNQBLK.CAL) の 20 行目 1 番目のブロックAの縦断室1 − 2 × ﾊﾝﾁ 幅 − 鉢巻き部の拡幅"},
      {"caisson top band reaching its slab", "caisson",
       [](Project& p) { Band(p, 10.0, 1.0, 1.0, 0.1, 0.1); },
       "  ブロックA   高さ − 鉢巻き部（天端から ＋ 高さ ＋ ハンチ高さ） − 底版厚さ − 底版ハンチ = "
       "-0.500 が 0 未満です",
       "(VNQBLK.CAL) の 15 行目 1 番目のブロックAの高さ − 鉢巻き部"},
      // The haunches of 0.15 in its corners leave 1.65 of the wall of a chamber of 1.95.
      {"cellular opening 2.5 wide in a chamber of 1.95", "coverage",
       [](Project& p) { Cell(p).KsnSlit[0].Width[0] = 2.5; },
       "  ブロックA   縦断室1 − 2 × ﾊﾝﾁ 幅 − スリット 側壁港外側 開口部の幅1 = -0.850 が 0 "
       "未満です",
       "番目のブロックAの縦断室1 − 2 × ﾊﾝﾁ 幅 − スリット 側壁港外側 開口部の幅1 -0.85 が 0 未満で"
       "す。"},
      {"cellular opening as wide as its chamber of 1.95", "coverage",
       [](Project& p) { Cell(p).KsnSlit[0].Width[0] = 1.95; },
       "  ブロックA   縦断室1 − 2 × ﾊﾝﾁ 幅 − スリット 側壁港外側 開口部の幅1 = -0.300 が 0 "
       "未満です",
       "番目のブロックAの縦断室1 − 2 × ﾊﾝﾁ 幅 − スリット 側壁港外側 開口部の幅1 -0.3 が 0 未満で"
       "す。"},
      {"cellular opening 1.651 wide, a millimetre past the haunches", "coverage",
       [](Project& p) { Cell(p).KsnSlit[0].Width[0] = 1.651; },
       "  ブロックA   縦断室1 − 2 × ﾊﾝﾁ 幅 − スリット 側壁港外側 開口部の幅1 = -0.001 が 0 "
       "未満です",
       "番目のブロックAの縦断室1 − 2 × ﾊﾝﾁ 幅 − スリット 側壁港外側 開口部の幅1 -0.001 が 0 未満"
       "です。"},
      {"cellular opening 5.5 high 1 below the top of 6", "coverage",
       [](Project& p) { Cell(p).KsnSlit[0].Height = 5.5; },
       "  ブロックA   高さ − スリット 側壁港外側（天端からの距離 ＋ 開口部の高さ） = -0.500 が 0 "
       "未満です",
       "番目のブロックAの高さ − スリット 側壁港外側（天端からの距離 ＋ 開口部の高さ） -0.5 が 0 "
       "未満です。"},
      // The length along the wall divides the weight where the per-metre length is 0: one
      // chamber 0.0009 long without walls along is within the sums' 0.001 of a length of 0.
      {"cellular block of length 0 converted per its length", "coverage",
       [](Project& p) {
         qlv::BlkRec& b = Cell(p);
         b.KsnMLen = b.KsnL = b.KsnSideY = b.KsnPartY = b.KsnHaunch = 0.0;
         b.KsnCellCntY = 1;
         b.KsnCellY[0] = 0.0009;
       },
       "  ブロックA   縦断方向 長さ（m換算用延長） = 0.000 が 0.0001 未満です",
       "(VNQBLK.CAL) の 17 行目 1 番目のブロックAの縦断方向 長さ（m換算用延長） 0 が 0.0001 未満で"
       "す。"}}},
    // Weighs nothing: asked, the run computes it so.
    {"ksn_no_height",
     {{"caisson C of height 0 on the crown", "caisson", [](Project& p) { CaissonOnCrown(p, 0.0); },
       "  ブロックC   高さ = 0.000", ""}}},
    {"lbk_member_size",
     {{"footing haunch Sa 10 on a footing La 0.5", "l_block",
       [](Project& p) { p.BlkDat[0].LbkDimS[1] = 10.0; },
       "  ブロックA   La − Sa = -9.500 が 0 未満です",
       "番目のブロックAのLa − Sa -9.5 が 0 未満です。"},
      // H at the slab, as lbk_height lets it: the counterfort's back face 1.0 above the top.
      {"H 0.5 on the slab 0.5 under a counterfort face of 1.0", "l_block",
       [](Project& p) { p.BlkDat[0].LbkDimH[0] = 0.5; },
       "  ブロックA   H − Tt − Hf = -1.000 が 0 未満です",
       "番目のブロックAのH − Tt − Hf -1 が 0 未満です。"},
      {"three counterforts", "l_block", [](Project& p) { p.BlkDat[0].LbkButtCnt = 3; },
       "  ブロックA   扶壁数 = 3 が 1 または 2 ではありません",
       "番目のブロックAの扶壁数 3 が 1 または 2 ではありません。"},
      {"front wall Tz 0", "l_block", [](Project& p) { p.BlkDat[0].LbkDimL[1] = 0.0; },
       "  ブロックA   Tz = 0.000 が 0 以下です", "番目のブロックAのTz 0 が 0 以下です。"},
      {"B 0.00009 along the wall", "l_block", [](Project& p) { p.BlkDat[0].LbkDimB[0] = 0.00009; },
       "  ブロックA   B = 0.00009 が 0.0001 未満です",
       "番目のブロックAのB 9e-05 が 0.0001 未満です。"},
      // Two counterforts of 0.35 with haunches of 0.2 in B 4: the haunches fill the gap
      // between them at Bb 0.75, the outer ones reach the sides at Bb 3.65.
      // Each named beside the sizes it is made of, as typed.
      {"counterforts 0.749 apart", "l_block", [](Project& p) { Counterforts(p, 0.749); },
       "  ブロックA   Bb − Tf − 2 × Sh = -0.001 が 0 未満です   （Bb = 0.749 ,   Tf = 0.350 ,   "
       "Sh = 0.200）",
       "番目のブロックAのBb − Tf − 2 × Sh -0.001 が 0 未満です（Bb = 0.749 ,   Tf = 0.350 ,   Sh = "
       "0.200）。"},
      {"counterforts 3.652 apart", "l_block", [](Project& p) { Counterforts(p, 3.652); },
       "  ブロックA   (B − Bb − Tf) / 2 = -0.001 が 0 未満です   （B = 4.000 ,   Bb = 3.652 ,   Tf "
       "= 0.350）",
       "番目のブロックAの(B − Bb − Tf) / 2 -0.001 が 0 未満です（B = 4.000 ,   Bb = 3.652 ,   Tf = "
       "0.350）。"},
      {"counterforts 3.6505 apart", "l_block", [](Project& p) { Counterforts(p, 3.6505); },
       "（B = 4.000 ,   Bb = 3.6505 ,   Tf = 0.350）",
       "（B = 4.000 ,   Bb = 3.6505 ,   Tf = 0.350）"}}},
    {"block_vertices",
     {// A vertex row deleted in the dialog: two vertices weigh nothing.
      {"cap C of two vertices", "coverage", [](Project& p) { CapVertices(p, 2); },
       "   ブロックC   頂点数 2 が 3 未満です", "番目のブロックCの頂点数 2 が 3 未満です。"},
      {"cap C counting a seventh vertex never set", "coverage",
       [](Project& p) { p.BlkDat[2].NinVtxCnt = 7; },
       "   ブロックC   頂点数 7 の 7 番目の頂点 が 未設定（9999）です",
       "番目のブロックCの頂点数 7 の 7 番目の頂点 が 未設定（9999）です。"},
      // On the block wall, its weight was asked about as added to point c.
      {"block C of two vertices", "block_wall",
       [](Project& p) {
         PolygonC(p, {{0, 0}, {0, 2.5}});
       },
       "   ブロックC   頂点数 2 が 3 未満です", "番目のブロックCの頂点数 2 が 3 未満です。"},
      {"block C of three vertices on one line", "block_wall",
       [](Project& p) {
         PolygonC(p, {{0, 0}, {0, 1.0}, {0, 2.5}});
       },
       "   ブロックC   外形線 が 面積を持ちません（頂点が一直線上にあります）",
       "番目のブロックCの外形線 が 面積を持ちません（頂点が一直線上にあります）。"},
      // The whole outline divides; the part the residual water level leaves below it, cut
      // beside a step of 0.04 mm at its foot, divides into a piece of negative size.
      {"block C with a step of 0.04 mm at its foot cut at R.W.L. 0.5", "block_wall",
       [](Project& p) { DiamondC(p, 0.00004); },
       "   ブロックC   外形線（残留水位 0.5 で切った下の部分） が "
       "分割すると負の寸法の図形ができます",
       "の外形線（残留水位 0.5 で切った下の部分） が "
       "分割すると負の寸法の図形ができます（横切り）。"}}},
};

namespace {

struct Neighbour {
  const char* what;
  const eng::Relation& row;
  const char* sample;
  void (*change)(Project&);
};

// Values beside the broken ones that describe a block: no box of the row, nothing of it found by
// the engine's check, and QLVCAL computes them to the end.
const Neighbour kNeighbours[] = {
    // No wall left between the haunches for the openings.
    {"cellular haunch 0.975, its chambers 1.95 along at their edge", eng::rel::ksn_member_size,
     "coverage",
     [](Project& p) {
       Cell(p).KsnHaunch = 0.975;
       Cell(p).KsnSlit[0].Width[0] = Cell(p).KsnSlit[0].Width[1] = 0.0;
     }},
    {"caisson footing haunch 1.0 on a footing of 1.0", eng::rel::ksn_member_size, "caisson",
     [](Project& p) { p.BlkDat[0].KsnFootHaunch = 1.0; }},
    {"caisson haunches 1.7 in chambers 3.4 along", eng::rel::ksn_member_size, "caisson",
     [](Project& p) { p.BlkDat[0].KsnHaunch = p.BlkDat[0].KsnHaunchB = 1.7; }},
    {"caisson top band leaving 0 of its first chamber along", eng::rel::ksn_member_size, "caisson",
     [](Project& p) { Band(p, 1.0, 0.5, 0.3, 1.6, 1.4); }},
    {"caisson top band down to its bottom haunch", eng::rel::ksn_member_size, "caisson",
     [](Project& p) { Band(p, 9.5, 1.0, 1.0, 0.1, 0.1); }},
    {"cellular opening 1.65 wide and 5 high 1 below the top", eng::rel::ksn_member_size, "coverage",
     [](Project& p) {
       Cell(p).KsnSlit[0].Width[0] = 1.65;
       Cell(p).KsnSlit[0].Height = 5.0;
     }},
    {"caisson footing 0.001 high", eng::rel::ksn_member_size, "caisson",
     [](Project& p) { p.BlkDat[0].KsnFootH = 0.001; }},
    {"counterforts 0.75 apart, their haunches filling the gap", eng::rel::lbk_member_size,
     "l_block", [](Project& p) { Counterforts(p, 0.75); }},
    {"counterforts 3.65 apart, at the sides", eng::rel::lbk_member_size, "l_block",
     [](Project& p) { Counterforts(p, 3.65); }},
    {"caisson C 1.0 high on the crown", eng::rel::ksn_no_height, "caisson",
     [](Project& p) { CaissonOnCrown(p, 1.0); }},
    {"footing haunch Sa 0.5 on a footing La 0.5", eng::rel::lbk_member_size, "l_block",
     [](Project& p) { p.BlkDat[0].LbkDimS[1] = 0.5; }},
    {"counterfort face Hf 4.5 up to the top", eng::rel::lbk_member_size, "l_block",
     [](Project& p) { p.BlkDat[0].LbkDimH[2] = 4.5; }},
    {"cap C of its first three vertices", eng::rel::block_vertices, "coverage",
     [](Project& p) { CapVertices(p, 3); }},
    {"block C without the step at its foot cut at R.W.L. 0.5", eng::rel::block_vertices,
     "block_wall", [](Project& p) { DiamondC(p, 0.0); }},
};

TEST(BlockMemberRules, SoundNeighboursPassAndCompute) {
  for (const Neighbour& c : kNeighbours) {
    SCOPED_TRACE(c.what);
    qlv_test::expect_row_quiet(c.row, c.sample, c.change);
    qlv_test::expect_qlvcal_ends(c.sample, c.change, "");
  }
}

// QLVCAL itself on each breach's calculation-input files, written without the check before a
// run as a hand-edited set would be: it stops naming the block, the member and the values, and
// writes no results.
TEST(BlockMemberRules, QlvcalStopsOnEachBreachNamingTheMember) {
  for (const auto& [key, breaches] : kBlockMemberBreaches)
    for (const Breach& b : breaches) {
      SCOPED_TRACE(key + ": " + b.what);
      qlv_test::expect_qlvcal_ends(b.sample, b.change, b.engine);
    }
}

// A footing of no height, which the caisson dialog refuses but while the marker file SETKSNZR.DAT
// admits zero sizes: the check before a run and the engine's check stop it as the dialog does,
// and QLVCAL computes it only beside the marker.
TEST(BlockMemberRules, AFootingOfNoHeightStopsUnlessTheMarkerAdmitsZeroSizes) {
  for (int marker : {0, 1}) {
    SCOPED_TRACE(marker);
    qlv_test::ChangedSample s = qlv_test::build_walked("caisson", [marker](Project& p) {
      p.BlkDat[0].KsnFootH = 0.0;
      p.KsnZrOn = marker;
    });
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg;
    qlv::CheckInputData(*s.project, msg);
    const qlv::MessageRecorder::Entry* box = qlv_test::box_of(msg, eng::rel::ksn_member_size);
    EXPECT_EQ(box != nullptr, marker == 0);
    if (box) {
      EXPECT_NE(box->text.find("ﾌｰﾁﾝｸﾞ 高さ = 0.000 が 0 以下です"), std::string::npos)
          << box->text;
    }
    // Each in a program folder of its own, the marker beside the engine as the main program's.
    auto folder = [&](qlv_test::ProgramFolder& program, qlv_test::TempDir& data) {
      qlv::MessageRecorder written;
      ASSERT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), written));
      if (marker == 1)
        qlv_test::write_text(program.path() / "SETKSNZR.DAT", "");
    };
    qlv_test::ProgramFolder checked, run;
    qlv_test::TempDir checked_data, run_data;
    folder(checked, checked_data);
    const qlv_test::EngineCheck e = qlv_test::check_relations_in_folder(checked.path());
    ASSERT_EQ(e.stopped, "");
    EXPECT_EQ(e.finding && e.finding->key == eng::rel::ksn_member_size.key, marker == 0)
        << (e.finding ? e.finding->message : "");
    folder(run, run_data);
    const qlv_test::RunResult r = qlv_test::run_engine(run.path());
    EXPECT_EQ(r.exit_code, marker == 0 ? 1 : 0) << r.err;
    if (marker == 0) {
      EXPECT_NE(r.err.find("ブロックAのﾌｰﾁﾝｸﾞ 高さ 0 が 0 以下です"), std::string::npos) << r.err;
    }
  }
}

// The project of `sample` changed by each of `changes` passes the check before a run, and the
// runs write the same weights and results.
void ExpectTheSameRuns(const char* sample, const std::function<void(Project&)> (&changes)[2]) {
  std::optional<qlv_test::OutputSet> outputs[2];
  for (int i = 0; i < 2; ++i) {
    qlv_test::ChangedSample s = qlv_test::build_changed_sample(sample, changes[i]);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 0);
    for (const auto& e : msg.entries)
      ADD_FAILURE() << e.caption << ": " << e.text;
    qlv_test::InProcessRuns runs(s);
    ASSERT_TRUE(runs.ok());
    outputs[i] = runs.run();
    ASSERT_TRUE(outputs[i]);
  }
  // The weights and every result; the input conditions print the values as typed.
  for (const char* file : {"program/08JIJYU.PDT", "program/14SHOUSA.PDT", "program/VNQRES.DAT"}) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(outputs[0]->count(file));
    EXPECT_EQ(outputs[1]->at(file), outputs[0]->at(file));
  }
}

// An edge 0.1 micrometre off the vertical, from a file, is the vertical edge the engine divides:
// no stop of the check, and QLVCAL computes the block as it computes the vertical one.
TEST(BlockMemberRules, ANearlyVerticalEdgeComputesAsTheVerticalOne) {
  ExpectTheSameRuns("block_wall", {[](Project& p) {
                                     PolygonC(p, {{0, 0}, {0, 2.5}, {2.4, 2.5}, {2.4, 0}});
                                   },
                                   [](Project& p) {
                                     PolygonC(p, {{0, 0}, {0, 2.5}, {2.4, 2.5}, {2.4000001, 0}});
                                   }});
}

// A caisson's per-metre length of 0 stands for its length: the caisson sample's caisson, 15 long
// and converted per 15, computes the same with 0, and the check before a run passes it.
TEST(BlockMemberRules, APerMetreLengthOf0TakesTheCaissonsLength) {
  ExpectTheSameRuns("caisson", {[](Project& p) { p.BlkDat[0].KsnMLen = 15.0; },
                                [](Project& p) {
                                  EXPECT_DOUBLE_EQ(p.BlkDat[0].KsnL, 15.0);
                                  p.BlkDat[0].KsnMLen = 0.0;
                                }});
}

// A length the weight divides by, at its least of 0.0001 and just below: the check before a run
// stops on the value below naming its block and box, as the engine's reader stops on it; the
// value at the bound passes both. A polygon weighed and converted over 0.0001 weighs as over 1 m.
TEST(BlockMemberRules, ALengthTheWeightDividesByIsHeldToTheEnginesLeast) {
  struct Case {
    const char* what;
    const char* sample;
    void (*change)(Project&, double);
    const char* box; // in the check's stop
  } cases[] = {
      {"polygon C per metre", "block_wall",
       [](Project& p, double v) {
         PolygonC(p, {{0, 0}, {0, 2.5}, {2.4, 2.5}, {2.4, 0}});
         p.BlkDat[2].NinWLen = p.BlkDat[2].NinMLen = v;
       },
       "m換算用延長"},
      {"rectangle A along the wall", "block_wall",
       [](Project& p, double v) { p.BlkDat[0].NinWLen = v; }, "縦断方向延長"},
      {"layered block B along the wall", "coverage",
       [](Project& p, double v) { p.BlkDat[1].ShbL = v; }, "寸法 B・H・L L"},
      // 0 stands for the caisson's length; any other value divides as it stands.
      {"caisson A per metre", "caisson", [](Project& p, double v) { p.BlkDat[0].KsnMLen = v; },
       "ブロックA m換算延長"},
  };
  for (const Case& c : cases)
    for (double v : {0.0001, 0.00009}) {
      SCOPED_TRACE(std::string(c.what) + " " + std::to_string(v));
      const bool below = v < eng::kBlockLengthMin;
      qlv_test::ChangedSample s =
          qlv_test::build_walked(c.sample, [&](Project& p) { c.change(p, v); });
      ASSERT_NE(s.project, nullptr);
      qlv::MessageRecorder msg;
      const int result = qlv::CheckInputData(*s.project, msg);
      bool named = false;
      for (const auto& e : msg.entries)
        named = named || (!e.question && e.text.find(c.box) != std::string::npos &&
                          e.text.find("0.0001以上") != std::string::npos);
      EXPECT_EQ(named, below) << (msg.entries.empty() ? "" : msg.entries[0].text);
      if (below) {
        EXPECT_EQ(result, 1);
      }
      const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
      EXPECT_EQ(e.stopped.empty(), !below) << e.stopped;
    }
  qlv_test::ChangedSample s = qlv_test::build_walked("block_wall", [](Project& p) {
    PolygonC(p, {{0, 0}, {0, 2.5}, {2.4, 2.5}, {2.4, 0}});
    p.BlkDat[2].NinWLen = p.BlkDat[2].NinMLen = 0.0001;
  });
  const qlv_test::EngineEnd run = qlv_test::RunEngineOn(s);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(run.results);
}

} // namespace

} // namespace relation_test
