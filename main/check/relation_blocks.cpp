// The relation rows on the blocks and their study planes: outlines, overlaps, chambers and
// fills that add up, the blocks each study point stands on, its base and its toe points.
#include "main/check/relation_finders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "main/check/check_common.h"
#include "main/check/input_check.h"
#include "main/check/input_domains.h"
#include "main/conditions/psf_dialog.h"
#include "main/project/block_outline.h"
#include "main/project/marume.h"
#include "main/project/project_places.h"
#include "main/project/record_io.h"
#include "main/project/shape_table.h"
#include "main/section/section_data.h"
#include "rules/blk_dv.h"
#include "rules/block_members.h"
#include "rules/block_planes.h"
#include "rules/load_cases.h"
#include "rules/relations/blocks.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/ground.h"
#include "rules/relations/loads.h"
#include "rules/relations/points.h"
#include "rules/relations/relation.h"
#include "rules/surcharge_rows.h"
#include "rules/water_cut.h"

namespace qlv::relation {

using namespace check;

Lines BlockFinders::BlockOverlap() const {
  Lines lines;
  for (size_t i = 0; i < blocks_.size(); ++i)
    for (size_t j = i + 1; j < blocks_.size(); ++j) {
      if (!eng::blocks_overlap(blocks_[i], blocks_[j], Unit()))
        continue;
      const double a = eng::overlap_area(blocks_[i], blocks_[j]);
      lines.push_back({"   " + BlockName(prj_, blocks_[i].block) + " と " +
                           BlockName(prj_, blocks_[j].block) + "   重なり面積 = " + F3(a) + " m2",
                       Ons(prj_.BlkDat[blocks_[i].block], prj_.BlkDat[blocks_[j].block])});
    }
  return lines;
}

template <class F> void BlockFinders::EachKsn(F&& f) const {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    if (b.Kind == kKindCaisson || b.Kind == kKindCellular)
      f(b, "  " + BlockName(prj_, slot) + "   ");
  }
}

namespace {

// The field a size of the statement names.
Span KsnSizeOn(const BlkRec& b, const eng::KsnFault::Ref& r) {
  using I = eng::KsnItem;
  const int i = std::clamp(r.i, 0, 7), j = std::clamp(r.j, 0, 7);
  const KsnSlitRec& slit = b.KsnSlit[std::clamp(r.i, 0, eng::kKsnSlitGroups - 1)];
  switch (r.item) {
  case I::h:
    return On(b.KsnH);
  case I::slab:
    return On(b.KsnBottom);
  case I::foot_h:
    return On(b.KsnFootH);
  case I::b:
    return On(b.KsnB);
  case I::foot_l:
    return On(b.KsnFootL);
  case I::side_x:
    return On(b.KsnSideX);
  case I::part_x:
    return On(b.KsnPartX);
  case I::l:
    return On(b.KsnL);
  case I::side_y:
    return On(b.KsnSideY);
  case I::part_y:
    return On(b.KsnPartY);
  case I::m_len:
    return On(b.KsnMLen);
  case I::haunch:
    return On(b.KsnHaunch);
  case I::haunch_b:
    return On(b.KsnHaunchB);
  case I::foot_haunch:
    return On(b.KsnFootHaunch);
  case I::cell_x:
    return On(b.KsnCellX[i]);
  case I::cell_y:
    return On(b.KsnCellY[i]);
  case I::slit_dist:
    return On(slit.Dist);
  case I::slit_height:
    return On(slit.Height);
  case I::slit_width:
    return On(slit.Width[j]);
  case I::band_h:
    return On(b.KsnHachi[0]);
  case I::band_top:
    return On(b.KsnHachi[1]);
  case I::band_haunch:
    return On(b.KsnHachi[2]);
  case I::band_side:
    return On(b.KsnHachi[3]);
  case I::band_part:
    return On(b.KsnHachi[4]);
  }
  return On(b);
}

eng::LbkSizes LbkSizesOf(const BlkRec& b) {
  eng::LbkSizes s;
  s.shape = b.LbkShape;
  s.n = b.LbkButtCnt;
  std::copy(b.LbkDimH.begin(), b.LbkDimH.begin() + 4, s.h);
  std::copy(b.LbkDimL.begin(), b.LbkDimL.begin() + 4, s.l);
  std::copy(b.LbkDimB.begin(), b.LbkDimB.begin() + 2, s.b);
  std::copy(b.LbkDimS.begin(), b.LbkDimS.begin() + 2, s.s);
  std::copy(b.LbkButt.begin(), b.LbkButt.begin() + 2, s.cf);
  return s;
}

Span LbkSizeOn(const BlkRec& b, const eng::LbkFault::Ref& r) {
  using I = eng::LbkItem;
  const int i = std::clamp(r.i, 0, 3);
  switch (r.item) {
  case I::count:
    return On(b.LbkButtCnt);
  case I::h:
    return On(b.LbkDimH[i]);
  case I::l:
    return On(b.LbkDimL[i]);
  case I::b:
    return On(b.LbkDimB[std::min(i, 1)]);
  case I::s:
    return On(b.LbkDimS[std::min(i, 1)]);
  case I::cf:
    return On(b.LbkButt[std::min(i, 1)]);
  }
  return On(b);
}

// A fault as the box lists it: the member, its value and the rule it breaks.
template <class Item, class On>
Finding FaultLine(const std::string& name, const eng::MemberFault<Item>& f, On&& on) {
  std::vector<Span> spans;
  for (const auto& r : f.on)
    spans.push_back(on(r));
  const std::string value =
      f.whole ? std::to_string(static_cast<long long>(f.value)) : FAsTyped(f.value);
  return {name + f.what + " = " + value + " が " + f.rule +
              (f.given.empty() ? std::string() : "   （" + f.given + "）"),
          std::move(spans)};
}

} // namespace

// Every caisson and cellular block in a slot, as the weight forms their members.
Lines BlockFinders::KsnMemberSizes() const {
  Lines lines;
  EachKsn([&](const BlkRec& b, const std::string& name) {
    eng::KsnSizes s = KsnSizesOf(b);
    s.zero_sizes = prj_.KsnZrOn == 1;
    for (const eng::KsnFault& f : eng::ksn_member_faults(s))
      lines.push_back(
          FaultLine(name, f, [&b](const eng::KsnFault::Ref& r) { return KsnSizeOn(b, r); }));
  });
  return lines;
}

// Every L-shaped block in a slot: the sizes its dialog refuses, then its members. The height
// against the slab and the inclined front's section have rows of their own.
Lines BlockFinders::LbkMemberSizes() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    if (b.Kind != kKindLbk)
      continue;
    const eng::LbkSizes s = LbkSizesOf(b);
    std::vector<eng::LbkFault> faults = eng::lbk_size_faults(s);
    for (eng::LbkFault& f : eng::lbk_member_faults(s))
      faults.push_back(std::move(f));
    for (const eng::LbkFault& f : faults)
      lines.push_back(FaultLine("  " + BlockName(prj_, slot) + "   ", f,
                                [&b](const eng::LbkFault::Ref& r) { return LbkSizeOn(b, r); }));
  }
  return lines;
}

// Every polygon and rectangle in a slot: the outline the weight divides.
Lines BlockFinders::BlockVertices() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    if (b.Kind != kKindPolygon && b.Kind != kKindRect)
      continue;
    const std::vector<eng::NinFault> faults =
        eng::nin_outline_faults(b.Kind, b.NinVtxCnt, b.NinVtxX, b.NinVtxY, prj_.BlkDivDir);
    for (const eng::NinFault& f : faults) {
      // The division's faults come of its direction too.
      const bool divided = f.on.front().item == eng::NinItem::vertex && f.rule != eng::kNinNoArea;
      lines.push_back({"   " + BlockName(prj_, slot) + "   " + f.what + " が " + f.rule,
                       divided ? Ons(b, prj_.BlkDivDir) : Ons(b)});
    }
    // The parts the water levels cut it into, where the outline itself divides; one that crosses
    // itself or runs the other way round is those rows'.
    if (!faults.empty() || !eng::outline_division_judged(b.Kind, Related(prj_, slot)))
      continue;
    const eng::BlockOutline o = OutlineOf(prj_, slot);
    if (eng::outline_crosses_itself(o) || eng::outline_counter_clockwise(o))
      continue;
    const bool self_weight = eng::self_weight_cut(b.NinGamma[0], b.NinGamma[2]);
    if (const std::optional<eng::CutDivisionFault> f = eng::cut_division_fault(
            {o.x, o.y}, prj_.BlkDivDir, eng::water_cuts(WaterLevels(), self_weight)))
      lines.push_back({"   " + BlockName(prj_, slot) + "   " + eng::cut_division_fault_text(*f),
                       Ons(b, prj_.BlkDivDir, prj_.CaseSw, prj_.CaseTide, prj_.CaseRwl, prj_.PsfRwl,
                           prj_.TideTrialSw, prj_.TideTrialPitch)});
  }
  return lines;
}

Lines BlockFinders::KsnFootings() const {
  Lines lines;
  EachKsn([&](const BlkRec& b, const std::string& name) {
    if (b.KsnFooting != Footing::none &&
        !eng::footing_below_top(b.KsnFootH, b.KsnFootHaunch, b.KsnH))
      lines.push_back({name + "フーチング 高さ = " + F3(b.KsnFootH) +
                           " ,   ﾊﾝﾁ = " + F3(b.KsnFootHaunch) + " ,   高さ = " + F3(b.KsnH),
                       Ons(b.KsnFootH, b.KsnFootHaunch, b.KsnH)});
  });
  return lines;
}

// A caisson or cellular block of no height (below it the member rules stop) that the weight
// takes.
Lines BlockFinders::KsnNoHeights() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    if ((b.Kind == kKindCaisson || b.Kind == kKindCellular) && Related(prj_, slot) &&
        !eng::ksn_has_height(b.KsnH) && b.KsnH > -eng::kMemberSizeNoise)
      lines.push_back({"  " + BlockName(prj_, slot) + "   高さ = " + F3(b.KsnH), Ons(b.KsnH)});
  }
  return lines;
}

// Every chamber across in use; a caisson's fill stands on its bottom slab, a cellular block's
// on the ground under its base.
Lines BlockFinders::KsnFillDepths() const {
  Lines lines;
  EachKsn([&](const BlkRec& b, const std::string& name) {
    const double fill_h = b.KsnH - (b.Kind == kKindCaisson ? b.KsnBottom : 0.0);
    for (int i = 0; i < std::clamp(b.KsnCellCntX, 0, kCellMax); ++i) {
      double sum = 0;
      for (int j = 0; j < std::clamp(b.KsnLyrCnt, 0, kLyrMax); ++j)
        sum += b.KsnLyrT[j][i];
      if (!eng::fill_fills_chamber(sum, fill_h))
        lines.push_back({name + Letter('A' + i) + "室   層厚合計 = " + F3(sum) +
                             " ,   有効層厚 = " + F3(fill_h),
                         Ons(b.KsnLyrT, b.KsnH, b.KsnBottom)});
    }
  });
  return lines;
}

// Every L-shaped block in any slot, as the caissons' fill; its layers stack from the crest. A
// section that does not build has no crest to stack from: LbkInclinedSections names it.
Lines BlockFinders::LbkFillDepths() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    if (b.Kind != kKindLbk || InclinedSectionFault(b))
      continue;
    double sum = 0;
    for (int j = 0; j < std::clamp(b.LbkLyrCnt, 0, kLyrMax); ++j)
      sum += b.LbkLyrT[j];
    const double space = eng::lbk_fill_space(b.LbkShape, b.LbkDimH[0], b.LbkDimH[1], b.LbkDimH[2],
                                             b.LbkDimL[2], b.LbkDimL[1], b.LbkDimS[0]);
    if (!eng::lbk_fill_fits(sum, space))
      lines.push_back({"  " + BlockName(prj_, slot) + "   裏込め材   層厚合計 = " + F3(sum) +
                           " ,   有効層厚 = " + F3(space),
                       Ons(b)});
  }
  return lines;
}

// What an L-shaped block with an inclined front does not build on, if anything.
std::optional<std::pair<eng::LbkInclinedSection, eng::LbkInclinedWords>>
BlockFinders::InclinedSectionFault(const BlkRec& b) {
  if (!eng::lbk_section_judged(b.Kind, b.LbkShape))
    return std::nullopt;
  const auto &h = b.LbkDimH, &l = b.LbkDimL;
  const eng::LbkInclinedSection s =
      eng::lbk_inclined_section({h[0], h[1], h[2], h[3], l[0], l[1], l[2], l[3], b.LbkDimS[0]});
  if (const std::optional<eng::LbkInclinedWords> w = eng::lbk_inclined_words(s))
    return std::pair{s, *w};
  return std::nullopt;
}

// Every slot, as the fill's depth: such a block cannot be built.
Lines BlockFinders::LbkInclinedSections() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot)
    if (const auto f = InclinedSectionFault(prj_.BlkDat[slot]))
      lines.push_back({"  " + BlockName(prj_, slot) + "   " + f->second.words + "   " +
                           f->second.value + " = " + F3(f->first.value) + " ,   " +
                           f->second.bound + " = " + F3(f->first.bound),
                       Ons(prj_.BlkDat[slot])});
  return lines;
}

Lines BlockFinders::ShoWeights() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    if (b.Kind == kKindSho && !eng::sho_weight_sound(b.ShoW, b.ShoV, prj_.GammaW))
      lines.push_back({"   " + BlockName(prj_, slot) + "   W = " + F3(b.ShoW) +
                           " ,   γw×V = " + F3(prj_.GammaW * b.ShoV),
                       Ons(b.ShoW, b.ShoV, prj_.GammaW)});
  }
  return lines;
}

// A cellular block may have one side wall only across; a caisson has both, and every block two
// along the wall.
Lines BlockFinders::KsnChamberWidths() const {
  Lines lines;
  EachKsn([&](const BlkRec& b, const std::string& name) {
    const int sides = b.Kind == kKindCellular && b.KsnSideOpt != 0 ? 1 : 2;
    const eng::ChamberSum c =
        eng::chamber_sum(b.KsnCellX.data(), std::clamp(b.KsnCellCntX, 0, kCellMax), b.KsnB, sides,
                         b.KsnSideX, b.KsnPartX);
    if (const auto [net, sum] = Apart(c.net, c.sum); c.off)
      lines.push_back({name + "幅－側壁/隔壁厚 = " + net + " ,   入力値合計 = " + sum,
                       Ons(b.KsnB, b.KsnSideX, b.KsnPartX, b.KsnCellX)});
  });
  return lines;
}

Lines BlockFinders::KsnChamberLengths() const {
  Lines lines;
  EachKsn([&](const BlkRec& b, const std::string& name) {
    const eng::ChamberSum c =
        eng::chamber_sum(b.KsnCellY.data(), std::clamp(b.KsnCellCntY, 0, kCellMax), b.KsnL, 2,
                         b.KsnSideY, b.KsnPartY);
    if (const auto [net, sum] = Apart(c.net, c.sum); c.off)
      lines.push_back({name + "長さ－側壁/隔壁厚 = " + net + " ,   入力値合計 = " + sum,
                       Ons(b.KsnL, b.KsnSideY, b.KsnPartY, b.KsnCellY)});
  });
  return lines;
}

// Each fold by its three vertices, as the polygon's table numbers them (a rectangle's corners
// from the first).
Lines BlockFinders::OutlineFolds() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    if (!eng::outline_crossing_judged(prj_.BlkDat[slot].Kind))
      continue;
    if (const std::optional<std::array<int, 3>> f = eng::outline_fold(OutlineOf(prj_, slot)))
      lines.push_back({"   " + BlockName(prj_, slot) + "   構成点 " + std::to_string((*f)[0] + 1) +
                           " , " + std::to_string((*f)[1] + 1) + " , " +
                           std::to_string((*f)[2] + 1) + " が一直線上",
                       Ons(prj_.BlkDat[slot])});
  }
  return lines;
}

// An outline that folds back is the fold's stop.
Lines BlockFinders::OutlineCrossings() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    if (!eng::outline_crossing_judged(prj_.BlkDat[slot].Kind))
      continue;
    const eng::BlockOutline o = OutlineOf(prj_, slot);
    if (eng::outline_crosses_itself(o) && !eng::outline_fold(o))
      lines.push_back({"   " + BlockName(prj_, slot), Ons(prj_.BlkDat[slot])});
  }
  return lines;
}

// Every L-shaped block in any slot but the inclined front's, as the weight stage judges it.
Lines BlockFinders::LbkHeights() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    if (eng::lbk_height_judged(b.Kind, b.LbkShape) &&
        !eng::lbk_height_sound(b.LbkDimH[0], b.LbkDimH[1])) {
      const auto [h, tt] = Apart(b.LbkDimH[0], b.LbkDimH[1]);
      lines.push_back({"  " + BlockName(prj_, slot) + "   全高 H = " + h + " ,   底版厚 Tt = " + tt,
                       Ons(b.LbkDimH)});
    }
  }
  return lines;
}

// A crossing outline has no winding: the crossing's stop names it.
Lines BlockFinders::OutlineWindings() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    if (!eng::outline_winding_judged(prj_.BlkDat[slot].Kind))
      continue;
    const eng::BlockOutline o = OutlineOf(prj_, slot);
    if (!eng::outline_crosses_itself(o) && eng::outline_counter_clockwise(o))
      lines.push_back({"   " + BlockName(prj_, slot) + "   左回り", Ons(prj_.BlkDat[slot])});
  }
  return lines;
}

// The levels the weight stages cut the blocks at, as the run will take them.
eng::WaterLevelsView BlockFinders::WaterLevels() const {
  eng::WaterLevelsView v;
  v.case_sw = prj_.CaseSw.data();
  for (int t = 0; t < eng::kTideUsed; ++t) {
    const auto r = static_cast<size_t>(t);
    v.tide[r] = prj_.CaseTide[t];
    v.rwl[r] = prj_.CaseRwl[t];
    for (int c = 0; c < eng::kRwlFactorCases; ++c)
      v.rwl_factor[r][static_cast<size_t>(c)] = prj_.PsfRwl[t][c];
    // The run takes the characteristic column as 1.0 under the safety factors.
    if (prj_.PsfMethod == 0)
      v.rwl_factor[r][0] = 1.0;
  }
  v.rwl_method = prj_.ZansuiRwlMethod;
  v.rule_sw = prj_.MarumeRuleSw;
  v.unit_sw = prj_.MarumeSw;
  v.wall_base = eng::wall_base(blocks_);
  v.trial = {prj_.TideTrialSw == 1, prj_.CaseTide[0], prj_.CaseTide[1], prj_.TideTrialPitch,
             prj_.MarumeRuleSw};
  return v;
}

// Every polygon the weight divides (one related to a study point), whole or cut at each water
// level the run cuts it at.
Lines BlockFinders::BlockDivisions() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    if (!eng::outline_division_judged(b.Kind, Related(prj_, slot)))
      continue;
    const eng::BlockOutline o = OutlineOf(prj_, slot);
    const int n = static_cast<int>(o.x.size());
    const bool self_weight = eng::self_weight_cut(b.NinGamma[0], b.NinGamma[2]);
    const std::optional<eng::DivisionMisfit> m = eng::division_misfit(
        {o.x, o.y}, prj_.BlkDivDir, self_weight, eng::water_cuts(WaterLevels(), self_weight));
    if (m)
      lines.push_back({"   " + BlockName(prj_, slot) + "   構成点 " + std::to_string(n) + "点" +
                           eng::division_part_text(*m) + " ,   " +
                           (prj_.BlkDivDir == 1 ? "横切り" : "縦切り") + " ,   図形 " +
                           std::to_string(m->count.pieces) + "個 ,   分割線 " +
                           std::to_string(m->count.lines) + "本",
                       m->cut ? Ons(b, prj_.BlkDivDir, prj_.CaseSw, prj_.CaseTide, prj_.CaseRwl,
                                    prj_.PsfRwl, prj_.TideTrialSw, prj_.TideTrialPitch)
                              : Ons(b, prj_.BlkDivDir)});
  }
  return lines;
}

// Where a wave-absorbing block's volume, box and centroid come from, over the project's table.
std::optional<eng::AbsorbingSource> BlockFinders::Absorbing(const BlkRec& b) const {
  return eng::absorbing_source(b.Kind, b.ShbIdx, prj_.ShbCnt, kShbMax);
}

Lines BlockFinders::Centroids() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    const std::optional<eng::AbsorbingSource> a = Absorbing(b);
    if (!a)
      continue;
    eng::PlacedPoint c{b.ShoGX, b.ShoGY};
    if (!a->own) {
      const ShbRec& s = prj_.ShbDat[a->shape_row];
      c = eng::layered_centroid(b.ShbX, b.ShbY, s.B, s.Gx, s.Gy, b.ShbMirror);
    }
    if (!eng::inside_or_on(OutlineOf(prj_, slot), c.x, c.y, Unit()))
      lines.push_back(
          {"   " + BlockName(prj_, slot) + "   重心 = (" + F3(c.x) + " , " + F3(c.y) + ")",
           Ons(b, prj_.ShbDat)});
  }
  return lines;
}

Lines BlockFinders::ShoVolumes() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    const std::optional<eng::AbsorbingSource> a = Absorbing(b);
    if (!a)
      continue;
    std::array<double, 4> box{b.ShoV, b.ShoB, b.ShoH, b.ShoL};
    if (!a->own) {
      const ShbRec& s = prj_.ShbDat[a->shape_row];
      box = {s.V, s.B, s.H, s.L};
    }
    const auto [v, w, h, l] = box;
    if (!eng::sho_volume_fits(v, w, h, l))
      lines.push_back(
          {"   " + BlockName(prj_, slot) + "   V = " + F3(v) + " ,   B×H×L = " + F3(w * h * l),
           Ons(b, prj_.ShbDat)});
  }
  return lines;
}

// The shape rows the layered blocks take, as the block dialog judges a row when it is chosen.
// Each layered block's shape row whose table breaks as `dv` says: at a V or a height (false), or
// at a ΔV alone (true).
template <class F> void BlockFinders::EachShbLayerFault(bool dv, F&& f) const {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    const std::optional<int> shape = eng::shape_row(b.Kind, b.ShbIdx, prj_.ShbCnt, kShbMax);
    if (!shape)
      continue;
    const ShbRec& s = prj_.ShbDat[*shape];
    const std::optional<eng::ShbLayerFault> fault = ShbLayerTableFault(s);
    if (fault && (fault->what == eng::ShbLayerFault::layer_volume) == dv)
      f(slot, s, *fault);
  }
}

Lines BlockFinders::ShbLayerDvs() const {
  Lines lines;
  EachShbLayerFault(true, [&](int slot, const ShbRec& s, const eng::ShbLayerFault& f) {
    const int k = f.row;
    lines.push_back({"   " + BlockName(prj_, slot) + "   形状 " + s.Name + "   第" +
                         std::to_string(k + 1) + "層 ⊿V = " + F3(s.PtB[k]) + " ,   V = " +
                         F3(s.PtC[k]) + " ,   下の層の V = " + F3(k > 0 ? s.PtC[k - 1] : 0.0),
                     Ons(s)});
  });
  return lines;
}

Lines BlockFinders::ShbLayerTables() const {
  Lines lines;
  EachShbLayerFault(false, [&](int slot, const ShbRec& s, const eng::ShbLayerFault& f) {
    const std::string row = "第" + std::to_string(f.row + 1) + "層 ";
    std::string text = "   " + BlockName(prj_, slot) + "   形状 " + s.Name + "   ";
    switch (f.what) {
    case eng::ShbLayerFault::height:
      text += row + "高さ = " + F3(s.PtA[f.row]);
      if (f.row > 0)
        text += " ,   第" + std::to_string(f.row) + "層 高さ = " + F3(s.PtA[f.row - 1]);
      break;
    case eng::ShbLayerFault::running_sum:
      text += row + "V = " + F3(s.PtC[f.row]) + " ,   ⊿V の計 = " + F3(f.sum);
      break;
    case eng::ShbLayerFault::total:
      text += row + "V = " + F3(s.PtC[f.row]) + " ,   コンクリート体積 V = " + F3(s.V);
      break;
    case eng::ShbLayerFault::layer_volume:
      break;
    }
    lines.push_back({text, Ons(s)});
  });
  return lines;
}

// Each block that takes a shape with a centroid per layer, the layers whose centroid lies outside
// the shape up to their top, with the line of the block file that holds it.
Lines BlockFinders::ShbLayerCentroids() const {
  LazyPlaces places(prj_);
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    const std::optional<int> shape = eng::shape_row(b.Kind, b.ShbIdx, prj_.ShbCnt, kShbMax);
    if (!shape)
      continue;
    const ShbRec& s = prj_.ShbDat[*shape];
    if (s.Appendix != 1)
      continue;
    const int corners = std::clamp(s.OlCnt, 0, eng::kShapeCorners);
    for (int k = 0; k < std::clamp(s.PtCnt, 0, kShbPtMax); ++k) {
      const eng::XRange r = eng::shape_width_below(&s.OlX[1], &s.OlY[1], corners, s.PtA[k]);
      if (corners < 3 || eng::shape_centroid_within(s.PtD[k], r))
        continue;
      lines.push_back({"   " + BlockName(prj_, slot) + "   形状 " + s.Name + "   第" +
                           std::to_string(k + 1) + "層 高さ = " + F3(s.PtA[k]) + " ,   重心 x = " +
                           FAsTyped(s.PtD[k]) + " ,   この高さまでの x = " + F3(r.left) + " ～ " +
                           F3(r.right) + "   （" + places.Text(&s.PtD[k]) + "）",
                       Ons(s)});
    }
  }
  return lines;
}

// Polygons and rectangles give both lengths; a caisson or cellular block weighs its length and
// takes it per metre where 0 is typed; a layered wave-absorbing block weighs a piece of its
// shape's length and takes it per its own L (the dialog copies the shape's).
Lines BlockFinders::BlockLengthOverlaps() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    std::optional<std::pair<double, double>> len;
    std::vector<Span> on;
    if (b.Kind == kKindPolygon || b.Kind == kKindRect) {
      len = std::pair{b.NinWLen, b.NinMLen};
      on = Ons(b.NinWLen, b.NinMLen);
    } else if (b.Kind == kKindCaisson || b.Kind == kKindCellular) {
      len = std::pair{b.KsnL, eng::ksn_per_metre_length(b.KsnL, b.KsnMLen)};
      on = Ons(b.KsnL, b.KsnMLen);
    } else if (const auto row = eng::shape_row(b.Kind, b.ShbIdx, prj_.ShbCnt, kShbMax)) {
      len = std::pair{prj_.ShbDat[*row].L, b.ShbL};
      on = Ons(b.ShbL, prj_.ShbDat[*row].L);
    }
    if (len && !eng::weight_length_within(len->first, len->second))
      lines.push_back({"   " + BlockName(prj_, slot) + "   重量計算用延長 = " + F3(len->first) +
                           " ,   m換算用延長 = " + F3(len->second),
                       on});
  }
  return lines;
}

// One piece's weight over its length along the wall and its section, as the weight stage weighs
// a wave-absorbing block: the vertical block by its W, B, H and L, the layered one by its shape's
// volume and B·H at its own unit weight and its own length.
Lines BlockFinders::BlockWeightSections() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    const std::optional<eng::AbsorbingSource> a = Absorbing(b);
    if (!a || !Related(prj_, slot))
      continue;
    double w = b.ShoW, bb = b.ShoB, h = b.ShoH, l = b.ShoL;
    if (!a->own) {
      const ShbRec& s = prj_.ShbDat[a->shape_row];
      w = s.V * b.ShbGamma[0], bb = s.B, h = s.H, l = b.ShbL;
    }
    const std::optional<double> v = eng::weight_per_section(w, bb, h, l);
    if (!v || eng::weight_per_section_sound(*v))
      continue;
    lines.push_back({"   " + BlockName(prj_, slot) + "   1m当り重量 W/L = " + F3(w / l) +
                         " kN/m ,   断面積 B×H = " + F3(bb * h) + " m² ,   W/L/(B×H) = " + F3(*v) +
                         " kN/m³ （上限 " + F3(eng::kBlockGammaMax) + "）",
                     a->own ? Ons(b.ShoW, b.ShoB, b.ShoH, b.ShoL)
                            : Ons(b.ShbGamma, b.ShbL, prj_.ShbDat[a->shape_row])});
  }
  return lines;
}

std::string BlockFinders::PointName(int k) const {
  return "   検討 " + KntName(prj_, k, true) + "   ";
}

// Where the weight places a block: from its placement point and height, as its stage builds it.
std::optional<double> BlockFinders::PlacedTop(int slot) const {
  const BlkRec& b = prj_.BlkDat[slot];
  switch (b.Kind) {
  case kKindCaisson:
  case kKindCellular:
    return eng::placed_block_top(b.Kind, b.KsnY, b.KsnH);
  case kKindSho:
    return eng::placed_block_top(b.Kind, b.ShoY, b.ShoH);
  case kKindLbk:
    return eng::placed_block_top(b.Kind, b.LbkY, b.LbkDimH[0]);
  case kKindShb:
    if (const std::optional<int> row = eng::shape_row(b.Kind, b.ShbIdx, prj_.ShbCnt, kShbMax))
      return eng::placed_block_top(b.Kind, b.ShbY, prj_.ShbDat[*row].H);
    return std::nullopt;
  default:
    return std::nullopt;
  }
}

Lines BlockFinders::RelatedBelow() const {
  Lines lines;
  for (const PointPlane& pp : planes_) {
    for (const eng::BlockOutline& o : pp.related)
      if (const std::optional<eng::BlockBelow> below =
              eng::block_below_plane(o, PlacedTop(o.block), TypedPlane(prj_, pp.k)))
        lines.push_back({PointName(pp.k) + BlockName(prj_, o.block) +
                             "   上端 Y = " + Apart(below->top, below->plane).first +
                             " ,   検討面 Y = " + Apart(below->top, below->plane).second,
                         PlaneOn(pp.k)});
  }
  return lines;
}

// The crown the file carries when none was typed: the top of the blocks.
Lines BlockFinders::StudyPointsAboveBlocks() const {
  if (prj_.JknTopSw != 0)
    return {};
  const double top = CrestLevel(prj_);
  Lines lines;
  for (int k : eng::crown_breaches(top, points_, std::nullopt).points)
    lines.push_back({"  検討点 " + KntName(prj_, k, true) + " の高さ = " + F3(prj_.KntDat[k].Y) +
                         " ,   ブロック上端 = " + F3(top),
                     PlaneOn(k)});
  return lines;
}

Lines BlockFinders::RelatedLeftOut() const {
  Lines lines;
  for (const PointPlane& pp : planes_)
    for (const eng::PlaneFindings::LeftOut& l : pp.found.left_out)
      lines.push_back(
          {PointName(pp.k) + BlockName(prj_, pp.related[static_cast<size_t>(l.upper)].block) +
               " が載っている " + BlockName(prj_, pp.others[static_cast<size_t>(l.lower)].block),
           PlaneOn(pp.k)});
  return lines;
}

// A block related to no study point is named by the fixed question on such blocks.
Lines BlockFinders::UnrelatedOnRelated() const {
  Lines lines;
  for (const PointPlane& pp : planes_)
    for (const eng::PlaneFindings::LeftOut& l : pp.found.resting)
      if (Related(prj_, pp.others[static_cast<size_t>(l.upper)].block))
        lines.push_back({PointName(pp.k) +
                             BlockName(prj_, pp.others[static_cast<size_t>(l.upper)].block) +
                             "   載っている関連ブロック " +
                             BlockName(prj_, pp.related[static_cast<size_t>(l.lower)].block),
                         PlaneOn(pp.k)});
  return lines;
}

// The related blocks of the point at these positions of its list.
std::string BlockFinders::RelatedNames(const PointPlane& pp, const std::vector<int>& blocks) const {
  std::string names;
  for (int i : blocks)
    names +=
        (names.empty() ? "" : "、") + BlockName(prj_, pp.related[static_cast<size_t>(i)].block);
  return names;
}

// A line per group of blocks joined among themselves and to nothing that stands on the plane.
Lines BlockFinders::RelatedContact() const {
  Lines lines;
  for (const PointPlane& pp : planes_)
    for (const std::vector<int>& group : pp.found.unjoined)
      lines.push_back({PointName(pp.k) + RelatedNames(pp, group), PlaneOn(pp.k)});
  return lines;
}

// A line per gap, with the base width the run takes over it (none at a point without one).
Lines BlockFinders::RelatedGaps() const {
  Lines lines;
  const int count = static_cast<int>(points_.size());
  for (const PointPlane& pp : planes_) {
    const std::optional<double> width =
        eng::point_base_width(prj_.BaseWidthSw, prj_.BaseWidth, pp.k, count,
                              eng::corner_base_width(pp.related, prj_.KntDat[pp.k].Y));
    for (const eng::PlaneFindings::Gap& g : pp.found.gaps) {
      std::string line = PointName(pp.k) + RelatedNames(pp, g.seaward) + " と " +
                         RelatedNames(pp, g.landward) + "   すき間 X = " + F3(g.from) + " ～ " +
                         F3(g.to) + " （幅 " + Apart(g.width, eng::rel::kJointWidthMax).first +
                         "）";
      if (width)
        line += " ,   底面幅 B = " + F3(*width);
      lines.push_back({line, PlaneOn(pp.k)});
    }
  }
  return lines;
}

// A study point on no block vertex is asked about by the later question on such points
// (InpDtChk rule 17), which names it with its coordinates: one cause, one question.
bool BlockFinders::AskedOffVertex(int k) const {
  return IsOnBlkVertex(prj_, prj_.KntDat[k].X, prj_.KntDat[k].Y) == 0;
}

Lines BlockFinders::StudyPointToes() const {
  Lines lines;
  for (const PointPlane& pp : planes_) {
    const KntRec& p = prj_.KntDat[pp.k];
    if (pp.found.toe_x && !eng::study_point_at_toe(p.X, *pp.found.toe_x, Unit()) &&
        !AskedOffVertex(pp.k)) {
      const auto [x, toe] = Apart(p.X, *pp.found.toe_x);
      lines.push_back(
          {PointName(pp.k) + "検討点 X = " + x + " ,   海側の点 X = " + toe, PlaneOn(pp.k)});
    }
  }
  return lines;
}

// The last study point's plane against the bottom edge its related blocks start at the point:
// only where the last point is the base (the order's stop says the rest), and not for a point
// on no block vertex, which the question on such points names.
Lines BlockFinders::BaseInclination() const {
  const int last = KntCount(prj_) - 1;
  if (last < 0 || !LastIsBase())
    return {};
  const KntRec& p = prj_.KntDat[last];
  for (const PointPlane& pp : planes_) {
    if (pp.k != last)
      continue;
    const std::optional<double> edge = eng::base_edge_angle(pp.related, p.X, p.Y, Unit());
    if (!edge || eng::base_inclination_matches(p.Incl, *edge))
      return {};
    const auto [incl, base] = Apart(p.Incl, *edge);
    return {{"  " + KntName(prj_, last, true) + "   傾斜角 = " + incl +
                 " ,   関連ブロックの底面の傾斜 = " + base,
             Ons(p.Incl, p.X, p.Y, p.RelBlk, prj_.BlkDat)}};
  }
  return {};
}

// The points whose base width the calculation takes from their related blocks' corners. The line
// gives the bottom edge that starts at the point as the width to type.
Lines BlockFinders::BaseWidthCorners() const {
  Lines lines;
  for (int k : eng::base_width_points(prj_.Kijun, prj_.BaseWidthSw, points_)) {
    const KntRec& p = prj_.KntDat[k];
    std::vector<eng::BlockOutline> related;
    for (int slot : PlaneBlocksOf(prj_, k).related)
      related.push_back(OutlineOf(prj_, slot));
    const std::optional<eng::BaseWidthMiss> miss =
        eng::base_width_miss(related, p.X, points_[static_cast<size_t>(k)]);
    if (!miss)
      continue;
    std::string line = "  " + KntName(prj_, k, true) + "   高さ = " + FAsTyped(p.Y);
    if (const std::optional<eng::BaseEdge>& e = miss->edge)
      line += " ,   関連ブロックの底面 X = " + FAsTyped(p.X) + " ～ " + FAsTyped(e->x_end) +
              " （長さ " + F3(std::hypot(e->x_end - p.X, e->y_end - p.Y)) + "）";
    lines.push_back({line, Ons(p.X, p.Y, p.RelBlk, prj_.BlkDat, prj_.BaseWidthSw, prj_.Kijun)});
  }
  return lines;
}

// The fill pull-out check's stack on every counted study point, as the check builds it.
Lines BlockFinders::PullOutStacks() const {
  if (prj_.SnakaSw != 1)
    return {};
  Lines lines;
  for (int k = 0; k < KntCount(prj_); ++k) {
    const KntRec& p = prj_.KntDat[k];
    std::vector<eng::CellularPlace> cells;
    std::vector<int> slots;
    for (int slot : PlaneBlocksOf(prj_, k).related) {
      const BlkRec& b = prj_.BlkDat[slot];
      if (b.Kind != kKindCellular)
        continue;
      cells.push_back(eng::cellular_place(b.KsnX, b.KsnY, b.KsnFooting, b.KsnFootL, b.KsnH));
      slots.push_back(slot);
    }
    const eng::CellularStack s = eng::cellular_stack(cells, p.Y);
    if (s.base < 0)
      continue;
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    const int top = s.top_down.front();
    for (int i : s.loose)
      lines.push_back({PointName(k) + BlockName(prj_, slots[at(i)]) +
                           "   X = " + F3(cells[at(i)].x) + " ,   Y = " + F3(cells[at(i)].y) +
                           " ,   積み上げた上端の海側 X = " + F3(cells[at(top)].top_x) +
                           " ,   Y = " + F3(cells[at(top)].top_y),
                       Ons(p.Y, p.RelBlk, prj_.BlkDat[slots[at(i)]], prj_.BlkDat[slots[at(top)]],
                           prj_.SnakaSw)});
  }
  return lines;
}

// The computed study points whose toe points a receding-wave case uses, both typed.
template <class F> void BlockFinders::EachUsedToes(F&& f) const {
  if (!eng::uplift_computed(prj_.CaseSw.data(), prj_.UpliftOff.data()))
    return;
  for (const PointPlane& pp : planes_) {
    const KntToeRec& t = prj_.KntToe[pp.k];
    if (eng::toe_point_set(t.X[0], t.Y[0]) && eng::toe_point_set(t.X[1], t.Y[1]))
      f(pp, t.X[0], t.X[1], Ons(t.X[0], t.X[1]));
  }
}

Lines BlockFinders::UpliftToeOrder() const {
  Lines lines;
  EachUsedToes([&](const PointPlane& pp, double front, double back, std::vector<Span> on) {
    if (!eng::uplift_toes_ordered(front, back))
      lines.push_back({"  検討点 " + KntName(prj_, pp.k, true) + "   前趾点 X = " + F3(front) +
                           " ,   後趾点 X = " + F3(back),
                       on});
  });
  return lines;
}

// The base ends where the related blocks rest on the blocks below or on the fill inside them.
Lines BlockFinders::UpliftToesBeyondBase() const {
  Lines lines;
  EachUsedToes([&](const PointPlane& pp, double, double back, std::vector<Span> on) {
    std::vector<eng::BlockOutline> carriers;
    for (int i : pp.found.below)
      carriers.push_back(OutlineOf(prj_, pp.related[i].block, true));
    for (const eng::BlockOutline& o : pp.others)
      carriers.push_back(OutlineOf(prj_, o.block, true));
    const std::optional<double> heel =
        eng::uplift_heel_x(pp.related, carriers, TypedPlane(prj_, pp.k));
    if (heel && !eng::back_toe_on_base(back, *heel, Unit())) {
      const auto [toe, end] = Apart(back, *heel);
      lines.push_back({"  検討点 " + KntName(prj_, pp.k, true) + "   後趾点 X = " + toe +
                           " ,   底面の陸側の端 X = " + end,
                       Plus(PlaneOn(pp.k), on)});
    }
  });
  return lines;
}

} // namespace qlv::relation
