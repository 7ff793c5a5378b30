// The relation rows on unit weights and factors: every material's unit weights and the
// blocks' buoyancy, the factors on the unsafe side of 1 and the pull-out and friction
// coefficients.
#include "main/check/relation_finders.h"

#include <algorithm>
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
#include "platform/numtext.h"
#include "rules/block_planes.h"
#include "rules/load_cases.h"
#include "rules/relations/blocks.h"
#include "rules/relations/factors.h"
#include "rules/relations/fixed_rules.h"
#include "rules/relations/ground.h"
#include "rules/relations/loads.h"
#include "rules/relations/passive.h"
#include "rules/relations/points.h"
#include "rules/relations/relation.h"
#include "rules/surcharge_rows.h"

namespace qlv::relation {

using namespace check;

namespace {

// The unit-weight array eng::block_weights names for a block; the positions it compares are
// eng::block_gamma_pairs'.
const double* BlockGammaArray(const BlkRec& b) {
  switch (eng::block_weights(b.Kind).gamma) {
  case eng::GammaArray::nin:
    return b.NinGamma.data();
  case eng::GammaArray::ksn:
    return b.KsnGamma.data();
  case eng::GammaArray::lbk:
    return b.LbkGamma.data();
  case eng::GammaArray::shb:
    return b.ShbGamma.data();
  case eng::GammaArray::none:
    break;
  }
  return nullptr;
}

} // namespace

// Every block in use, as the engine reads them.
Lines WeightFinders::BlockGammas() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    const double* v = BlockGammaArray(b);
    const eng::BlockGammaPairs pairs = eng::block_gamma_pairs(b.Kind);
    for (int i = 0; v && i < pairs.count; ++i) {
      const eng::BlockGammaPair& p = pairs.pair[i];
      if (!eng::block_gamma_sound(v[p.air], v[eng::kBlockGammaSub]))
        lines.push_back({"  " + BlockName(prj_, slot) + "   " + p.name + " = " + F3(v[p.air]) +
                             " ,   水中 = " + F3(v[eng::kBlockGammaSub]),
                         Ons(v[p.air], v[eng::kBlockGammaSub])});
    }
  }
  return lines;
}

Lines WeightFinders::FillGammas() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    const eng::BlockWeights w = eng::block_weights(b.Kind);
    for (int j = 0; j < FillCount(b); ++j) {
      const FillLayer l = FillLayerOf(b, j);
      if (!eng::fill_gamma_sound(l.sat, l.sub) ||
          (w.fill_wet && !eng::unit_weight_sound(l.wet, l.sub)))
        lines.push_back({FillLayerLine(slot, j, ""), Ons(l.sat, l.wet, l.sub)});
    }
  }
  return lines;
}

std::string WeightFinders::FillLayerLine(int slot, int j, const std::string& between) const {
  const BlkRec& b = prj_.BlkDat[slot];
  const eng::BlockWeights w = eng::block_weights(b.Kind);
  const FillLayer l = FillLayerOf(b, j);
  // The L-shaped block's layers are its backfill.
  return "  " + BlockName(prj_, slot) + "   " + (w.fill == eng::FillLayers::lbk ? "裏込め " : "") +
         "第" + std::to_string(j + 1) + "層 " + l.name + "   " + between + "飽和 = " + F3(l.sat) +
         (w.fill_wet ? " ,   湿潤 = " + F3(l.wet) : std::string()) + " ,   水中 = " + F3(l.sub);
}

// The fill layers eng::block_weights names for a block: how many it counts, and layer j.
int WeightFinders::FillCount(const BlkRec& b) {
  switch (eng::block_weights(b.Kind).fill) {
  case eng::FillLayers::ksn:
    return CountIn(b.KsnLyrCnt, b.KsnLyrGammaSat);
  case eng::FillLayers::lbk:
    return CountIn(b.LbkLyrCnt, b.LbkLyrGammaSat);
  case eng::FillLayers::none:
    break;
  }
  return 0;
}

WeightFinders::FillLayer WeightFinders::FillLayerOf(const BlkRec& b, int j) {
  if (eng::block_weights(b.Kind).fill == eng::FillLayers::lbk)
    return {b.LbkLyrName[j], b.LbkLyrGammaSat[j], b.LbkLyrGammaWet[j], b.LbkLyrGammaSub[j]};
  return {b.KsnLyrName[j], b.KsnLyrGammaSat[j], b.KsnLyrGammaWet[j], b.KsnLyrGammaSub[j]};
}

// Each fill layer of the blocks (with `wet_only`, of those weighed wet above the water), stacked
// from the block's top down, as (slot, layer, top, bottom): a caisson's or cellular block's in the
// one chamber across that `prefer` picks among those `counts` takes, an L-shaped block's over its
// width.
template <class Counts, class Prefer, class Visit>
void WeightFinders::EachFillLayer(bool wet_only, Counts counts, Prefer prefer, Visit visit) const {
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    const eng::BlockWeights w = eng::block_weights(b.Kind);
    if (wet_only && !w.fill_wet)
      continue;
    if (w.fill == eng::FillLayers::ksn) {
      const int cells = std::clamp(b.KsnCellCntX, 0, kCellMax);
      std::vector<double> top(static_cast<size_t>(cells), b.KsnY + b.KsnH);
      for (int j = 0; j < std::clamp(b.KsnLyrCnt, 0, kLyrMax); ++j) {
        std::optional<FillSpan> pick;
        for (int i = 0; i < cells; ++i) {
          const FillSpan here{top[static_cast<size_t>(i)],
                              top[static_cast<size_t>(i)] - b.KsnLyrT[j][i]};
          if (counts(here.first, here.second) && (!pick || prefer(here, *pick)))
            pick = here;
          top[static_cast<size_t>(i)] = here.second;
        }
        if (pick)
          visit(slot, j, pick->first, pick->second);
      }
    } else if (w.fill == eng::FillLayers::lbk) {
      double top = b.LbkY + b.LbkDimH[0];
      for (int j = 0; j < std::clamp(b.LbkLyrCnt, 0, kLyrMax); ++j) {
        visit(slot, j, top, top - b.LbkLyrT[j]);
        top -= b.LbkLyrT[j];
      }
    }
  }
}

// The fill layers weighed wet above the residual water level, stacked from the block's top
// down: a cellular block's in each chamber across, an L-shaped block's over its width.
Lines WeightFinders::FillDryLayers() const {
  const std::optional<double> rwl = LowestRwl();
  if (!rwl)
    return {};
  Lines lines;
  auto judge = [&](int slot, int layer, const std::string& name, double top, double bottom,
                   double wet, double sub) {
    if (eng::dry_weight_missing(wet, sub) && eng::reaches_above(top, bottom, *rwl))
      lines.push_back({"  " + BlockName(prj_, slot) + "   第" + std::to_string(layer + 1) + "層 " +
                           name + "   上端 = " + F3(top) + " ,   R.W.L. = " + F3(*rwl) +
                           " ,   湿潤 = " + F3(wet) + " ,   水中 = " + F3(sub),
                       Ons(prj_.BlkDat[slot], prj_.CaseRwl)});
  };
  // The line gives the layer's top in the chamber where it stands highest.
  EachFillLayer(
      true, [&](double t, double bot) { return eng::reaches_above(t, bot, *rwl); },
      [](const FillSpan& a, const FillSpan& b) { return a.first > b.first; },
      [&](int slot, int j, double top, double bottom) {
        const FillLayer l = FillLayerOf(prj_.BlkDat[slot], j);
        judge(slot, j, l.name, top, bottom, l.wet, l.sub);
      });
  return lines;
}

// The fill layers lifted below the highest residual water level computed, stacked from the
// block's top down: a caisson's or cellular block's in each chamber across (the line gives the
// layer's bottom where it lies lowest), an L-shaped block's over its width.
Lines WeightFinders::FillSubMissing() const {
  std::optional<double> rwl;
  for (const auto& [tide, level] : ComputedWaters())
    rwl = std::max(rwl.value_or(level), level);
  if (!rwl)
    return {};
  Lines lines;
  auto judge = [&](int slot, int layer, const std::string& name, double top, double bottom,
                   double sat, double sub) {
    if (eng::fill_sub_missing(sat, sub, prj_.GammaW) && eng::reaches_below(top, bottom, *rwl))
      lines.push_back({"  " + BlockName(prj_, slot) + "   第" + std::to_string(layer + 1) + "層 " +
                           name + "   下端 = " + F3(bottom) + " ,   R.W.L. = " + F3(*rwl) +
                           " ,   飽和 = " + F3(sat) + " ,   水中 = " + F3(sub) +
                           " ,   水の単位体積重量 = " + F3(prj_.GammaW),
                       Ons(prj_.BlkDat[slot], prj_.CaseRwl, prj_.GammaW)});
  };
  // The line gives the layer's bottom in the chamber where it lies lowest.
  EachFillLayer(
      false, [&](double t, double bot) { return eng::reaches_below(t, bot, *rwl); },
      [](const FillSpan& a, const FillSpan& b) { return a.second < b.second; },
      [&](int slot, int j, double top, double bottom) {
        const FillLayer l = FillLayerOf(prj_.BlkDat[slot], j);
        judge(slot, j, l.name, top, bottom, l.sat, l.sub);
      });
  return lines;
}

// A layer thick in some chamber (the thickest shown) that weighs nothing by the unit weights its
// block weighs it by.
Lines WeightFinders::FillWeightless() const {
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    const eng::BlockWeights w = eng::block_weights(b.Kind);
    for (int j = 0; j < FillCount(b); ++j) {
      double t = 0.0;
      if (w.fill == eng::FillLayers::lbk)
        t = b.LbkLyrT[j];
      else
        for (int i = 0; i < std::clamp(b.KsnCellCntX, 0, kCellMax); ++i)
          t = std::max(t, b.KsnLyrT[j][i]);
      const FillLayer l = FillLayerOf(b, j);
      if (eng::fill_layer_weightless(t, l.sat, l.wet, l.sub, w.fill_wet))
        lines.push_back(
            {FillLayerLine(slot, j, "層厚 = " + F3(t) + " ,   "), Ons(l.sat, l.wet, l.sub)});
    }
  }
  return lines;
}

// "  <what>   <air> = 18.000 ,   <sub> = 19.000" where the pair is unsound.
void WeightFinders::Pair(Lines& lines, const std::string& what, const std::string& air_name,
                         const double& air, const std::string& sub_name, const double& sub) {
  if (!eng::unit_weight_sound(air, sub))
    lines.push_back(
        {"  " + what + "   " + air_name + " = " + F3(air) + " ,   " + sub_name + " = " + F3(sub),
         Ons(air, sub)});
}

Lines WeightFinders::BackfillGammas() const {
  Lines lines;
  for (const eng::BackfillLayer& l : eng::backfill_layers(prj_.HaimenSw, points_)) {
    const int k = l.point, j = l.layer;
    const auto& v = k < 0 ? prj_.HaimenGamma[0] : prj_.KntDat[k].LyrGamma[j];
    const std::string what =
        k < 0 ? std::string("背面土")
              : "検討点 " + KntName(prj_, k, true) + " 第" + std::to_string(j + 1) + "層";
    Pair(lines, what, "γt", v[0], "γ'", v[1]);
    Pair(lines, what, "γsat", v[2], "γ'", v[1]);
  }
  return lines;
}

// The pairs of each section the bearing check reads one of.
Lines WeightFinders::GroundGammas() const {
  Lines lines;
  for (int i = 0; i < eng::ground_sections_read(prj_.JbCnt, points_); ++i) {
    const JbRec& s = prj_.JbDat[i];
    const std::string what = Letter('A' + i) + "断面";
    const double air[] = {s.GammaA[0], s.GammaB[0], s.GammaC[0]};
    const double sub[] = {s.GammaA[1], s.GammaB[1], s.GammaC[1]};
    const eng::GroundGammasRead read = eng::ground_gammas_judged(s.Type, s.D3, air, sub);
    if (read.pair[0])
      Pair(lines, what, "γa", s.GammaA[0], "γa'", s.GammaA[1]);
    if (read.pair[1])
      Pair(lines, what, "γb", s.GammaB[0], "γb'", s.GammaB[1]);
    if (read.pair[2])
      Pair(lines, what, "γc", s.GammaC[0], "γc'", s.GammaC[1]);
  }
  return lines;
}

Lines WeightFinders::EmbankmentGammas() const {
  Lines lines;
  if (prj_.MoritsuchiSw == 1)
    for (int k = 0; k < std::clamp(prj_.MoritsuchiLayCnt, 0, kMoritsuchiLayMax); ++k)
      Pair(lines, "第" + std::to_string(k + 1) + "層", "γ", prj_.MoritsuchiLayGamma[k], "γ'",
           prj_.MoritsuchiLayGammaW[k]);
  return lines;
}

// The fill of each study point whose passive resistance is computed, where a tide weighs it
// above the water with γ.
Lines WeightFinders::PassiveFillGammas() const {
  Lines lines;
  const std::vector<double> tides = eng::passive_tides(prj_.CaseTide.data(), prj_.CaseSw.data(),
                                                       prj_.TideTrialSw, prj_.TideTrialPitch);
  for (int k : eng::passive_fill_points(prj_.PpMode, points_))
    if (eng::passive_gamma_read(tides, prj_.KntDat[k].Y, prj_.PpDat[k].TopLv, prj_.PpFpConv))
      Pair(lines, "検討点 " + KntName(prj_, k, true) + " 受働抵抗の埋土", "γ", prj_.PpDat[k].Gamma,
           "γ'", prj_.PpDat[k].GammaW);
  return lines;
}

Lines WeightFinders::PassiveFillCrowns() const {
  Lines lines;
  for (int k : eng::passive_fill_points(prj_.PpMode, points_)) {
    const KntRec& p = prj_.KntDat[k];
    if (!eng::passive_fill_has_height(prj_.PpDat[k].TopLv, p.Y))
      lines.push_back({"  検討点 " + KntName(prj_, k, true) + "   天端標高 = " +
                           F3(prj_.PpDat[k].TopLv) + " ,   検討点の高さ = " + F3(p.Y),
                       Ons(prj_.PpDat[k].TopLv, p.Y)});
  }
  return lines;
}

Lines WeightFinders::PullOutGammas() const {
  Lines lines;
  if (prj_.SnakaSw == 1)
    for (int r = 0; r < std::clamp(prj_.SnakaLayCnt, 0, kSnakaLayMax); ++r)
      Pair(lines, "載荷重" + std::to_string(r + 1), "水上", prj_.SnakaGamma[r], "水中",
           prj_.SnakaGammaW[r]);
  return lines;
}

// The water levels of the tide rows with a case computed: their tide and residual levels.
std::vector<std::pair<double, double>> WeightFinders::ComputedWaters() const {
  std::vector<std::pair<double, double>> out;
  for (int t = 0; t < kTideCnt; ++t)
    if (RowComputed(t))
      out.emplace_back(prj_.CaseTide[t], prj_.CaseRwl[t]);
  return out;
}

// The lowest residual water level computed: the pull-out check weighs a load row above it
// with its unit weight above water.
std::optional<double> WeightFinders::LowestRwl() const {
  std::optional<double> low;
  for (const auto& [tide, rwl] : ComputedWaters())
    low = std::min(low.value_or(rwl), rwl);
  return low;
}

// The wedge weighs its fill with the unit weight above water where the tide lies at or below
// the study plane, and, unless the whole height is taken submerged, the part above the tide.
Lines WeightFinders::PassiveFillDry() const {
  std::optional<double> low;
  for (const auto& [tide, rwl] : ComputedWaters())
    low = std::min(low.value_or(tide), tide);
  if (!low)
    return {};
  Lines lines;
  for (int k : eng::passive_fill_points(prj_.PpMode, points_)) {
    const KntRec& p = prj_.KntDat[k];
    const PpRec& f = prj_.PpDat[k];
    if (eng::dry_weight_missing(f.Gamma, f.GammaW) && eng::reaches_above(f.TopLv, p.Y, *low) &&
        (prj_.PpFpConv == 0 || *low <= p.Y))
      lines.push_back({"  検討点 " + KntName(prj_, k, true) + "   天端標高 = " + F3(f.TopLv) +
                           " ,   潮位 = " + F3(*low) + " ,   水上 = " + F3(f.Gamma) +
                           " ,   水中 = " + F3(f.GammaW),
                       Ons(f, p.Y, prj_.CaseTide)});
  }
  return lines;
}

// The tides the passive wedges are computed at, and each computed fill weighed by a submerged unit
// weight of 0 at one of them in the way `water` takes.
template <class F> Lines WeightFinders::EachPassiveSubZero(F&& weighed) const {
  const std::vector<double> tides = eng::passive_tides(prj_.CaseTide.data(), prj_.CaseSw.data(),
                                                       prj_.TideTrialSw, prj_.TideTrialPitch);
  Lines lines;
  for (int k : eng::passive_fill_points(prj_.PpMode, points_)) {
    const KntRec& p = prj_.KntDat[k];
    const PpRec& f = prj_.PpDat[k];
    if (!eng::passive_sub_missing(f.GammaW))
      continue;
    for (double tide : tides)
      if (weighed(eng::passive_water(tide, p.Y, f.TopLv, prj_.PpFpConv))) {
        lines.push_back({"  検討点 " + KntName(prj_, k, true) + "   天端標高 = " + F3(f.TopLv) +
                             " ,   検討点の高さ = " + F3(p.Y) + " ,   潮位 = " + F3(tide) +
                             " ,   水上 = " + F3(f.Gamma) + " ,   水中 = " + F3(f.GammaW),
                         Ons(f.GammaW)});
        break;
      }
  }
  return lines;
}

Lines WeightFinders::PassiveFillSubZero() const {
  return EachPassiveSubZero([](eng::PassiveWater w) { return w == eng::PassiveWater::converted; });
}

Lines WeightFinders::PassiveFillSubMissing() const {
  return EachPassiveSubZero([](eng::PassiveWater w) { return w == eng::PassiveWater::submerged; });
}

Lines WeightFinders::PullOutDryRows() const {
  const std::optional<double> rwl = LowestRwl();
  if (prj_.SnakaSw != 1 || !rwl)
    return {};
  Lines lines;
  for (int r = 0; r < std::clamp(prj_.SnakaLayCnt, 0, kSnakaLayMax); ++r)
    if (eng::dry_weight_missing(prj_.SnakaGamma[r], prj_.SnakaGammaW[r]) &&
        prj_.SnakaTop[r] > *rwl + eng::kRelationTol)
      lines.push_back(
          {"  載荷重" + std::to_string(r + 1) + "   上側 = " + F3(prj_.SnakaTop[r]) +
               " ,   R.W.L. = " + F3(*rwl) + " ,   水上 = " + F3(prj_.SnakaGamma[r]) +
               " ,   水中 = " + F3(prj_.SnakaGammaW[r]),
           Ons(prj_.SnakaTop[r], prj_.SnakaGamma[r], prj_.SnakaGammaW[r], prj_.CaseRwl)});
  return lines;
}

// The highest water level computed: a block reaching below it is buoyed.
std::optional<double> WeightFinders::HighestWater() const {
  std::optional<double> high;
  for (const auto& [tide, rwl] : ComputedWaters())
    high = std::max({high.value_or(tide), tide, rwl});
  return high;
}

Lines WeightFinders::BlockBuoyancy() const {
  const std::optional<double> water = HighestWater();
  if (!water)
    return {};
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    const double* v = BlockGammaArray(b);
    if (!v)
      continue;
    std::optional<double> low;
    ForEachOutlineVertex(b, [&low](double, double y) { low = std::min(low.value_or(y), y); });
    const eng::BlockGammaPair& p = eng::block_gamma_pairs(b.Kind).pair[0];
    const double air = v[p.air], sub = v[eng::kBlockGammaSub];
    if (!low || *low >= *water - eng::kRelationTol || std::fabs(air) < eng::kRelationTol ||
        std::fabs(sub) < eng::kRelationTol || eng::buoyancy_near_water(air, sub, prj_.GammaW))
      continue;
    lines.push_back({"  " + BlockName(prj_, slot) + "   " + p.name + " = " + F3(air) +
                         " ,   水中 = " + F3(sub) + " ,   差 = " + F3(air - sub) +
                         " ,   水の単位体積重量 = " + F3(prj_.GammaW),
                     Ons(b, prj_.GammaW, prj_.CaseTide, prj_.CaseRwl)});
  }
  return lines;
}

// Every unit weight the run reads, by its material: "  <page>   <what> = 180.000 （上限 30.000）".
Lines WeightFinders::UnitWeightSizes() const {
  Lines lines;
  auto judge = [&lines](const char* page, const std::string& what, const double& v, double max) {
    if (!eng::unit_weight_within(v, max))
      lines.push_back(
          {"  " + std::string(page) + "   " + what + " = " + F3(v) + " （上限 " + F3(max) + "）",
           Ons(v)});
  };
  // A soil or fill: in air or saturated, and submerged.
  auto soil = [&](const char* page, const std::string& what, const double& v, bool submerged) {
    judge(page, what, v, submerged ? eng::kSoilGammaSubMax : eng::kSoilGammaMax);
  };
  judge(eng::dom::kJkn1, "水の単位体積重量", prj_.GammaW, eng::kWaterGammaMax);
  if (prj_.DosuiRwlSw == 1)
    soil(eng::dom::kJkn3, "動水圧用γ", prj_.DosuiRwlGamma, false);
  // The backfill.
  static constexpr const char* kSoil[] = {"γt", "γ'", "γsat"};
  for (const eng::BackfillLayer& l : eng::backfill_layers(prj_.HaimenSw, points_)) {
    const int k = l.point, j = l.layer;
    const auto& v = k < 0 ? prj_.HaimenGamma[0] : prj_.KntDat[k].LyrGamma[j];
    const std::string what =
        k < 0 ? std::string("背面土")
              : "検討点 " + KntName(prj_, k, true) + " 第" + std::to_string(j + 1) + "層";
    for (int i = 0; i < 3; ++i)
      soil(eng::dom::kSoilPage, what + " " + kSoil[i], v[i], i == 1);
  }
  // The ground sections: what each type's bearing check reads, the sand piles' (submerged) and
  // the φ table's where the sandy formula takes φ from it.
  for (int i = 0; i < eng::ground_sections_read(prj_.JbCnt, points_); ++i) {
    const JbRec& s = prj_.JbDat[i];
    const std::string sec = Letter('A' + i) + "断面 ";
    const eng::GroundGammaValuesRead read = eng::ground_gamma_values_read(s.Type, s.D3);
    const std::pair<const char*, const Arr<double, 2>*> pairs[] = {
        {"γa", &s.GammaA}, {"γb", &s.GammaB}, {"γc", &s.GammaC}};
    for (int p = 0; p < 3; ++p)
      for (int a = 0; a < 2; ++a)
        if (read.value[p][a])
          soil(eng::dom::kGroundPage, sec + pairs[p].first + (a == 1 ? "'" : ""),
               (*pairs[p].second)[a], a == 1);
    if (eng::uses_scp_cohesion(s.Type))
      soil(eng::dom::kGroundPage, sec + "砂杭 γs", s.ScpGamma, true);
    const int rows = eng::fai_rows_read(s.Type, s.PhiFormula, s.FaiCnt);
    for (int u = 0; u < rows; ++u)
      soil(eng::dom::kGroundPage, sec + "φ算定 " + std::to_string(u + 1) + "行目 γ", s.FaiGamma[u],
           false);
  }
  if (prj_.MoritsuchiSw == 1)
    for (int k = 0; k < std::clamp(prj_.MoritsuchiLayCnt, 0, kMoritsuchiLayMax); ++k) {
      const std::string what = "第" + std::to_string(k + 1) + "層 ";
      soil(eng::dom::kEmbankmentPage, what + "γ", prj_.MoritsuchiLayGamma[k], false);
      soil(eng::dom::kEmbankmentPage, what + "γ'", prj_.MoritsuchiLayGammaW[k], true);
    }
  if (prj_.SnakaSw == 1)
    for (int r = 0; r < std::clamp(prj_.SnakaLayCnt, 0, kSnakaLayMax); ++r) {
      const std::string what = "セルラー抜け出し 載荷重" + std::to_string(r + 1) + " ";
      soil(eng::dom::kJkn5, what + "水上", prj_.SnakaGamma[r], false);
      soil(eng::dom::kJkn5, what + "水中", prj_.SnakaGammaW[r], true);
    }
  const std::vector<double> tides = eng::passive_tides(prj_.CaseTide.data(), prj_.CaseSw.data(),
                                                       prj_.TideTrialSw, prj_.TideTrialPitch);
  for (int k : eng::passive_fill_points(prj_.PpMode, points_)) {
    const std::string what = "検討点 " + KntName(prj_, k, true) + " 受働抵抗の埋土 ";
    if (eng::passive_gamma_read(tides, prj_.KntDat[k].Y, prj_.PpDat[k].TopLv, prj_.PpFpConv))
      soil(eng::dom::kPpPage, what + "γ", prj_.PpDat[k].Gamma, false);
    soil(eng::dom::kPpPage, what + "γ'", prj_.PpDat[k].GammaW, true);
  }
  // The blocks, every unit weight they keep, and their fill layers.
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    const std::string block = BlockName(prj_, slot) + " ";
    if (const double* v = BlockGammaArray(b)) {
      const eng::BlockGammaPairs pairs = eng::block_gamma_pairs(b.Kind);
      for (int i = 0; i < pairs.count; ++i)
        judge(eng::dom::kBlockGammaPage, block + pairs.pair[i].name, v[pairs.pair[i].air],
              eng::kBlockGammaMax);
      judge(eng::dom::kBlockGammaPage, block + "水中", v[eng::kBlockGammaSub], eng::kBlockGammaMax);
    }
    // A vertical wave-absorbing block's is its weight over its volume.
    if (b.Kind == eng::blk_kind::upright_absorbing && b.ShoV > eng::kRelationTol &&
        !eng::unit_weight_within(b.ShoW / b.ShoV, eng::kBlockGammaMax))
      lines.push_back({"  " + std::string(eng::dom::kBlockGammaPage) + "   " + block +
                           "実重量 / 体積 = " + F3(b.ShoW) + " / " + F3(b.ShoV) + " = " +
                           F3(b.ShoW / b.ShoV) + " （上限 " + F3(eng::kBlockGammaMax) + "）",
                       Ons(b.ShoW, b.ShoV)});
    const eng::BlockWeights w = eng::block_weights(b.Kind);
    const std::string layer = w.fill == eng::FillLayers::lbk ? "裏込め " : "";
    for (int j = 0; j < FillCount(b); ++j) {
      const FillLayer l = FillLayerOf(b, j);
      const std::string what = block + layer + "第" + std::to_string(j + 1) + "層 " + l.name + " ";
      soil(eng::dom::kFillGammaPage, what + "飽和", l.sat, false);
      if (w.fill_wet)
        soil(eng::dom::kFillGammaPage, what + "湿潤", l.wet, false);
      soil(eng::dom::kFillGammaPage, what + "水中", l.sub, true);
    }
  }
  return lines;
}

// Under the partial-factor method, every block a study point relates and the fill layers it
// counts, as the weight stage gives each piece its class.
Lines WeightFinders::BlockWeightClasses() const {
  if (prj_.PsfMethod != 1)
    return {};
  const auto shown = [](int cls) {
    return cls == -1 ? std::string("未選択") : std::to_string(cls);
  };
  Lines lines;
  for (int slot = 0; slot < kBlkMax; ++slot) {
    const BlkRec& b = prj_.BlkDat[slot];
    if (!Related(prj_, slot))
      continue;
    const BlockClasses c = ClassesOf(b);
    if (c.own && !eng::weight_class_chosen(*c.own))
      lines.push_back(
          {"  " + BlockName(prj_, slot) + "   部分係数 = " + shown(*c.own), Ons(*c.own)});
    const std::string layer =
        eng::block_weights(b.Kind).fill == eng::FillLayers::lbk ? "裏込め層" : "中詰め層";
    for (int j = 0; j < c.fill_cnt; ++j)
      if (!eng::weight_class_chosen(c.fill[j]))
        lines.push_back({"  " + BlockName(prj_, slot) + "   " + layer + " 第" +
                             std::to_string(j + 1) + "層 " + FillLayerOf(b, j).name +
                             "   部分係数 = " + shown(c.fill[j]),
                         Ons(c.fill[j])});
  }
  return lines;
}

// "  <box>（<column>） = 0.850" for a factor in use on the unsafe side of 1 for its role.
void WeightFinders::Side(Lines& lines, eng::FactorRole role, const std::string& box,
                         const double& v) {
  if (!eng::factor_on_safe_side(role, v))
    lines.push_back({"  " + box + " = " + FAsTyped(v), Ons(v)});
}

std::string WeightFinders::InState(const eng::ItemDomain& d, int s) {
  return std::string(d.box) + "（" + eng::kCaseStateNames[s] + "）";
}

// The required ones the checks of the computed states divide by; the receding wave takes the
// normal column.
Lines WeightFinders::SafetyFactorSides() const {
  const eng::FactorUse u = FactorUseOf(prj_);
  const std::pair<const eng::ItemDomain*, const Arr<double, 2>*> rows[] = {
      {&eng::dom::sf_slide, &prj_.SfSlide},      {&eng::dom::sf_turn, &prj_.SfTurn},
      {&eng::dom::sf_sand, &prj_.SfSand},        {&eng::dom::sf_clay, &prj_.SfClay},
      {&eng::dom::sf_scp_sand, &prj_.SfScpSand}, {&eng::dom::sf_scp_clay, &prj_.SfScpClay},
      {&eng::dom::sf_hensin, &prj_.SfHensin}};
  Lines lines;
  for (const auto& [d, v] : rows)
    for (int s = 0; s < 2; ++s)
      if (d == &eng::dom::sf_turn ? eng::overturning_factor_read(s, u, OverturningReadElsewhere())
                                  : eng::safety_factor_used(*d, s, u))
        Side(lines, eng::FactorRole::required, InState(*d, s), (*v)[s]);
  return lines;
}

// The checks beside the wall's own overturning that divide by its factor: the required anchor
// force at the study points whose anchor switch is on, the passive resistance's and the cellular
// fill's pull-out.
bool WeightFinders::OverturningReadElsewhere() const {
  const bool passive = prj_.PpMode == 2 || !eng::passive_fill_points(prj_.PpMode, points_).empty();
  bool anchored = false;
  for (int k = 0; k < KntCount(prj_); ++k)
    anchored = anchored || prj_.KntAnkaSw[k] == 1;
  return (prj_.AnkaOn == 1 && anchored) || passive || MaterialsOf(prj_).pull_out;
}

// The partial factors a computed check reads, each in the columns its role judges. The
// residual water level's factor scales a level, whose sign decides the side; the negative
// uplift's side is the direction the receding wave gives it; the circular-slip factors go to the
// slope-stability program only.
// The factors no box shows, each by its row, its column and its place in the conditions file:
// the characteristic value of every row of the table, the surcharge's row where a state is
// computed.
Lines WeightFinders::PsfFixedOnes() const {
  const eng::FactorUse u = FactorUseOf(prj_);
  if (!eng::partial_factor_used(0, u))
    return {};
  const Arr<double, kPsfCases>* rows[] = {
      &prj_.PsfMu,       &prj_.PsfPh,       &prj_.PsfPv,       &prj_.PsfRwl[0],   &prj_.PsfRwl[1],
      &prj_.PsfRwl[2],   &prj_.PsfRwl[3],   &prj_.PsfGamma[0], &prj_.PsfGamma[1], &prj_.PsfGamma[2],
      &prj_.PsfGamma[3], &prj_.PsfStruct,   &prj_.PsfKh,       &prj_.PsfKhB,      &prj_.PsfKhC,
      &prj_.PsfUnity,    &prj_.PsfHikiWave, &prj_.PsfNegUplift};
  static_assert(std::size(rows) == std::size(eng::dom::psf_rows));
  LazyPlaces places(prj_);
  Lines lines;
  for (std::size_t r = 0; r < std::size(rows); ++r)
    for (int n = 0; n < kPsfCases; ++n) {
      const double& v = (*rows[r])[n];
      const bool fixed = n == 0 || (r == eng::kPsfSurchargeRow && eng::partial_factor_used(n, u));
      if (fixed && !eng::psf_fixed_value_sound(v))
        lines.push_back({"  " + std::string(eng::dom::psf_rows[r].name) + "（" + PsfCaseName(n) +
                             "） = " + FAsTyped(v) + "   （" + places.Text(&v) + "）",
                         Ons(v)});
    }
  return lines;
}

Lines WeightFinders::PartialFactorSides() const {
  const eng::FactorUse u = FactorUseOf(prj_);
  const eng::WallMaterials w = MaterialsOf(prj_);
  Lines lines;
  auto judge = [&](const eng::ItemDomain& d, const Arr<double, kPsfCases>& row,
                   eng::FactorRole role, eng::PsfItem item, int cls = -1) {
    for (int n = 0; n < kPsfCases; ++n)
      if (eng::partial_factor_read(item, n, u, w, cls) && eng::factor_case_judged(role, n))
        Side(lines, role, std::string(d.box) + "（" + PsfCaseName(n) + "）", row[n]);
  };
  using eng::FactorRole;
  using eng::PsfItem;
  const auto& rows = eng::dom::psf_rows;
  judge(rows[0], prj_.PsfMu, FactorRole::resistance, PsfItem::friction);
  judge(rows[1], prj_.PsfPh, FactorRole::action, PsfItem::earth_h);
  // PV (rows[2]) is read by sliding and overturning alone, where it resists as much as it
  // acts (μ·ΣV, the restoring moment): neither side of 1 is the unsafe one by itself.
  for (int m = 0; m < eng::kWeightClasses; ++m)
    judge(rows[7 + m], prj_.PsfGamma[m], FactorRole::weight, PsfItem::weight, m);
  judge(rows[11], prj_.PsfStruct, FactorRole::action, PsfItem::structural);
  judge(rows[12], prj_.PsfKh, FactorRole::action, PsfItem::seismic);
  judge(rows[16], prj_.PsfHikiWave, FactorRole::action, PsfItem::wave);
  for (int r = 0; r < 2; ++r) {
    const Arr<double, 3>& v = r == 0 ? prj_.PsfShallowSand : prj_.PsfShallowClay;
    for (int s = 0; s < 3; ++s)
      if (eng::shallow_factor_read(r == 1, s, u))
        Side(lines, FactorRole::resistance,
             std::string(eng::dom::psf_shallow_rows[r].box) + "（" + PsfStateName(s) + "）", v[s]);
  }
  return lines;
}

// Tas = Tus / factor and the anchorage length of every state, the receding wave's Fs the
// normal state's.
Lines WeightFinders::AnchorFactorSides() const {
  if (prj_.AnkaOn != 1)
    return {};
  Lines lines;
  for (const auto& [d, v] : {std::pair{&eng::dom::ankar_sf, &prj_.AnkaFs},
                             std::pair{&eng::dom::ankar_tas, &prj_.AnkaTasFs}})
    for (int s = 0; s < 3; ++s)
      Side(lines, eng::FactorRole::required, InState(*d, s), (*v)[s]);
  return lines;
}

// The anchorage length of the anchor chosen from the catalogue, where the anchor method is on and
// a study point the calculation counts considers the anchor.
Lines WeightFinders::AnchorBondsZero() const {
  bool used = false;
  for (int k = 0; k < KntCount(prj_); ++k)
    used = used || prj_.KntAnkaSw[k] == 1;
  if (prj_.AnkaOn != 1 || !used)
    return {};
  Lines lines;
  for (const auto& [d, v] : {std::pair{&eng::dom::ankar_tau_a, &prj_.AnkaTauA},
                             std::pair{&eng::dom::ankar_tau, &prj_.AnkaTau}})
    if (eng::bond_stress_missing(*v))
      lines.push_back({"  アンカー 設置位置 (" + F3(prj_.AnkaX) + ", " + F3(prj_.AnkaY) + ")   " +
                           d->box + " = " + F3(*v),
                       Ons(*v)});
  return lines;
}

// The pull-out check's coefficients of the fill, where the check is computed.
Lines WeightFinders::PullOutCoefficients(bool (*sound)(double)) const {
  Lines lines;
  if (prj_.SnakaSw == 1)
    for (const auto& [name, v] :
         {std::pair{"土圧係数 K", &prj_.SnakaK}, std::pair{"摩擦係数 f", &prj_.SnakaF}})
      if (!sound(*v))
        lines.push_back({std::string("  ") + name + " = " + FAsTyped(*v), Ons(*v)});
  return lines;
}

Lines WeightFinders::PullOutCoefficientSigns() const {
  return PullOutCoefficients(eng::coefficient_not_negative);
}

Lines WeightFinders::PullOutCoefficientSizes() const {
  return PullOutCoefficients(
      [](double v) { return eng::factor_on_safe_side(eng::FactorRole::resistance, v); });
}

// The reduction multiplies every earth-pressure intensity where it differs from 1.
Lines WeightFinders::EarthPressureReduction() const {
  if (eng::reduction_not_above_one(prj_.DoatsuRed))
    return {};
  return {{"  " + std::string(eng::dom::doatsu_red.box) + " = " + plat::fmt("%.4f", prj_.DoatsuRed),
           Ons(prj_.DoatsuRed)}};
}

// Every study point the check judges, as rule 7 its μ above 0.
Lines WeightFinders::FrictionSizes() const {
  Lines lines;
  for (const PointPlane& pp : planes_) {
    const double mu = prj_.KntDat[pp.k].Mu;
    if (!eng::friction_not_above_one(mu))
      lines.push_back({"  検討点 " + KntName(prj_, pp.k, true) + "   摩擦係数 μ = " + F3(mu),
                       Ons(prj_.KntDat[pp.k].Mu)});
  }
  return lines;
}

} // namespace qlv::relation
