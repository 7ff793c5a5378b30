#include "main/shell/relation_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/block_planes.h"
#include "engine/core/input_relations.h"
#include "engine/core/load_cases.h"
#include "engine/core/surcharge_rows.h"
#include "main/conditions/psf_dialog.h"
#include "main/project/block_outline.h"
#include "main/project/marume.h"
#include "main/project/record_io.h"
#include "main/project/shape_table.h"
#include "main/section/section_data.h"
#include "main/shell/check_common.h"
#include "main/shell/input_check.h"
#include "main/shell/input_domains.h"

namespace qlv {
namespace {

using eng::Relation;
using namespace check;

eng::BlockOutline OutlineOf(const Project& prj, int slot) {
  eng::BlockOutline o;
  o.block = slot;
  ForEachOutlineVertex(prj.BlkDat[slot], [&o](double x, double y) {
    o.x.push_back(x);
    o.y.push_back(y);
  });
  return o;
}

eng::BlockOutline FilledOutlineOf(const Project& prj, int slot) {
  eng::BlockOutline o;
  o.block = slot;
  ForEachFilledOutlineVertex(prj.BlkDat[slot], [&o](double x, double y) {
    o.x.push_back(x);
    o.y.push_back(y);
  });
  return o;
}

// The unit-weight array of a block, as its kind keeps it; the positions it compares are
// eng::block_gamma_pairs'.
const double* BlockGammaArray(const BlkRec& b) {
  switch (b.Kind) {
  case kKindPolygon:
  case kKindRect:
    return b.NinGamma.data();
  case kKindCaisson:
  case kKindCellular:
    return b.KsnGamma.data();
  case kKindLbk:
    return b.LbkGamma.data();
  case kKindShb:
    return b.ShbGamma.data();
  default:
    return nullptr;
  }
}

std::vector<eng::BlockOutline> RelatedOutlines(const Project& prj) {
  std::vector<eng::BlockOutline> out;
  for (int slot = 0; slot < kBlkMax; ++slot)
    if (Related(prj, slot))
      out.push_back(OutlineOf(prj, slot));
  return out;
}

// One study point's related blocks, and the used blocks it leaves out, against its plane.
struct PointPlane {
  int k;
  std::vector<eng::BlockOutline> related, others;
  eng::PlaneFindings found;
};

// Every study point the check before a run judges (counted and registered).
std::vector<PointPlane> JudgePlanes(const Project& prj) {
  std::vector<PointPlane> out;
  for (int k = 0; k < KntCount(prj); ++k) {
    const KntRec& p = prj.KntDat[k];
    if (p.No < 0)
      continue;
    PointPlane pp{k, {}, {}, {}};
    for (int slot = 0; slot < kBlkMax; ++slot)
      if (prj.BlkDat[slot].Kind >= 0)
        (p.RelBlk[slot] == 1 ? pp.related : pp.others).push_back(OutlineOf(prj, slot));
    pp.found = eng::judge_plane(pp.related, pp.others, {p.X, p.Y, p.Incl});
    out.push_back(std::move(pp));
  }
  return out;
}

// Every row of the relation table has its finder in the list: a row without one would pass every
// project without a word. The compiler names a row without one in the instantiation of
// FinderOfRow (Row = &eng::rel::...).
template <const auto& Finders, const Relation* Row> constexpr bool RowFound() {
  for (const auto& f : Finders)
    if (std::string_view(f.first->key) == Row->key)
      return true;
  return false;
}
template <const auto& Finders, const Relation* Row> constexpr bool FinderOfRow() {
  static_assert(RowFound<Finders, Row>(), "this row of the relation table has no finder");
  return true;
}
template <const auto& Finders, std::size_t... I>
constexpr bool EveryRowFound(std::index_sequence<I...>) {
  return (FinderOfRow<Finders, eng::kRelations[I]>() && ...);
}

using Span = StoppedValues::Span;

// A line of a row's box and the values it judges: a stop holds them, a question waits on them.
struct Finding {
  Finding(std::string t) : text(std::move(t)) {}
  Finding(std::string t, std::vector<Span> o) : text(std::move(t)), on(std::move(o)) {}
  std::string text;
  std::vector<Span> on;
};

template <class T> Span On(const T& v) {
  return StoppedValues::Of(v);
}
template <class... T> std::vector<Span> Ons(const T&... v) {
  return {On(v)...};
}
std::vector<Span> Plus(std::vector<Span> a, const std::vector<Span>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class RelationChecker {
public:
  RelationChecker(const Project& prj, CheckOutcome& outcome, StoppedValues& stopped)
      : prj_(prj), outcome_(outcome), stopped_(stopped), blocks_(RelatedOutlines(prj)),
        planes_(JudgePlanes(prj)) {}

  void Run() {
    for (const Relation* r : eng::kRelations)
      Report(*r, Find(*r));
  }

private:
  using Lines = std::vector<Finding>;

  // A question leaves out the lines on a value a stop holds; a stop holds the values it names.
  void Report(const Relation& r, const Lines& found) {
    const bool stop = r.judgement == eng::Judgement::stop;
    Lines lines;
    for (const Finding& f : found)
      if (stop || std::none_of(f.on.begin(), f.on.end(),
                               [this](const Span& s) { return stopped_.Holds(s); }))
        lines.push_back(f);
    if (lines.empty())
      return;
    std::string text = r.head;
    for (const Finding& l : lines) {
      text += kCrLf + l.text;
      if (stop)
        for (const Span& s : l.on)
          stopped_.Add(s);
    }
    text += std::string(kCrLf) + kCrLf + r.because;
    if (stop)
      outcome_.Stop(text, r.caption);
    else
      outcome_.Ask(text, kContinue, r.caption);
  }

  Lines Find(const Relation& r) const {
    using Finder = Lines (RelationChecker::*)() const;
    static constexpr std::pair<const Relation*, Finder> kFinders[] = {
        {&eng::rel::tide_trial_order, &RelationChecker::TideTrialOrder},
        {&eng::rel::crown_level, &RelationChecker::CrownLevel},
        {&eng::rel::given_intensity_cover, &RelationChecker::GivenIntensities},
        {&eng::rel::given_force_cover, &RelationChecker::GivenForces},
        {&eng::rel::pull_out_row_height, &RelationChecker::PullOutRows},
        {&eng::rel::block_gamma, &RelationChecker::BlockGammas},
        {&eng::rel::fill_gamma, &RelationChecker::FillGammas},
        {&eng::rel::fill_gamma_dry, &RelationChecker::FillDryLayers},
        {&eng::rel::fill_gamma_sub_zero, &RelationChecker::FillSubMissing},
        {&eng::rel::block_overlap, &RelationChecker::BlockOverlap},
        // Levels in their order, lengths that add up, given tables that fit.
        {&eng::rel::pull_out_row_overlap, &RelationChecker::PullOutOverlaps},
        {&eng::rel::pull_out_row_above_crown, &RelationChecker::PullOutAboveCrown},
        {&eng::rel::ksn_footing_height, &RelationChecker::KsnFootings},
        {&eng::rel::ksn_fill_depth, &RelationChecker::KsnFillDepths},
        {&eng::rel::ksn_chamber_width, &RelationChecker::KsnChamberWidths},
        {&eng::rel::ksn_chamber_length, &RelationChecker::KsnChamberLengths},
        {&eng::rel::action_point_order, &RelationChecker::ActionPointOrder},
        {&eng::rel::action_points_rwl, &RelationChecker::ActionPointsRwl},
        {&eng::rel::action_point_level, &RelationChecker::ActionPointLevels},
        {&eng::rel::embankment_layer_order, &RelationChecker::EmbankmentLayerOrder},
        {&eng::rel::rwl_below_tide, &RelationChecker::RwlBelowTide},
        {&eng::rel::hwl_below_lwl, &RelationChecker::HwlBelowLwl},
        {&eng::rel::water_above_crown, &RelationChecker::WaterAboveCrown},
        {&eng::rel::tide_trial_steps, &RelationChecker::TideTrialSteps},
        {&eng::rel::given_intensity_levels, &RelationChecker::GivenIntensityLevels},
        // Blocks and their study planes.
        {&eng::rel::lbk_inclined_section, &RelationChecker::LbkInclinedSections},
        {&eng::rel::block_outline_crossing, &RelationChecker::OutlineCrossings},
        {&eng::rel::block_outline_winding, &RelationChecker::OutlineWindings},
        {&eng::rel::block_centroid, &RelationChecker::Centroids},
        {&eng::rel::sho_volume, &RelationChecker::ShoVolumes},
        {&eng::rel::shb_layer_table, &RelationChecker::ShbLayerTables},
        {&eng::rel::block_length_overlap, &RelationChecker::BlockLengthOverlaps},
        {&eng::rel::related_block_below, &RelationChecker::RelatedBelow},
        {&eng::rel::study_point_above_blocks, &RelationChecker::StudyPointsAboveBlocks},
        {&eng::rel::related_block_left_out, &RelationChecker::RelatedLeftOut},
        {&eng::rel::unrelated_block_on_related, &RelationChecker::UnrelatedOnRelated},
        {&eng::rel::related_block_contact, &RelationChecker::RelatedContact},
        {&eng::rel::study_point_toe, &RelationChecker::StudyPointToes},
        {&eng::rel::base_inclination, &RelationChecker::BaseInclination},
        {&eng::rel::base_width_corners, &RelationChecker::BaseWidthCorners},
        // Waves that can exist; points and levels against the wall and the water.
        {&eng::rel::wave_depth, &RelationChecker::WaveDepths},
        {&eng::rel::wave_trough, &RelationChecker::WaveTroughs},
        {&eng::rel::wave_breaking, &RelationChecker::WaveSteepness},
        {&eng::rel::wave_height_zero, &RelationChecker::WaveHeightsZero},
        {&eng::rel::wave_height_depth, &RelationChecker::WaveHeightsOverDepth},
        {&eng::rel::wave_low_level, &RelationChecker::WaveLowLevel},
        {&eng::rel::dosui_ground_level, &RelationChecker::DosuiGroundLevel},
        {&eng::rel::surcharge_in_front, &RelationChecker::SurchargeInFront},
        {&eng::rel::surcharge_over_sea, &RelationChecker::SurchargesOverSea},
        {&eng::rel::force_point_off_wall, &RelationChecker::ForcePointsOffWall},
        {&eng::rel::anchor_head_off_wall, &RelationChecker::AnchorHeadOffWall},
        // unit weights of every material
        {&eng::rel::backfill_gamma, &RelationChecker::BackfillGammas},
        {&eng::rel::ground_gamma, &RelationChecker::GroundGammas},
        {&eng::rel::embankment_gamma, &RelationChecker::EmbankmentGammas},
        {&eng::rel::pull_out_gamma, &RelationChecker::PullOutGammas},
        {&eng::rel::pull_out_gamma_dry, &RelationChecker::PullOutDryRows},
        {&eng::rel::passive_fill_gamma, &RelationChecker::PassiveFillGammas},
        {&eng::rel::passive_fill_crown, &RelationChecker::PassiveFillCrowns},
        {&eng::rel::passive_fill_gamma_dry, &RelationChecker::PassiveFillDry},
        {&eng::rel::block_buoyancy, &RelationChecker::BlockBuoyancy},
        // other forces
        {&eng::rel::gai_moment_given, &RelationChecker::GaiMomentsGiven},
        {&eng::rel::gai_point_missing, &RelationChecker::GaiPointsMissing},
        {&eng::rel::gai_unused, &RelationChecker::GaiUnused},
        // Passive fill, bearing and seismic coefficients.
        {&eng::rel::passive_fill_width, &RelationChecker::PassiveFillWidths},
        {&eng::rel::passive_fill_kd, &RelationChecker::PassiveFillKd},
        {&eng::rel::passive_fill_above_crown, &RelationChecker::PassiveFillAboveCrown},
        {&eng::rel::ground_beta, &RelationChecker::GroundBeta},
        {&eng::rel::ground_depth, &RelationChecker::GroundDepths},
        {&eng::rel::ground_cohesion_sign, &RelationChecker::GroundCohesionSign},
        {&eng::rel::ground_cohesion_port, &RelationChecker::GroundCohesionPort},
        {&eng::rel::ground_seabed, &RelationChecker::GroundSeabed},
        {&eng::rel::ground_cohesion_level, &RelationChecker::GroundCohesionLevel},
        {&eng::rel::seismic_inertia_zero, &RelationChecker::SeismicInertiaZero},
        {&eng::rel::seismic_all_zero, &RelationChecker::SeismicAllZero},
        {&eng::rel::apparent_kh_below, &RelationChecker::ApparentKhBelow},
        // Factors on the unsafe side of 1; the pull-out check's coefficients.
        {&eng::rel::safety_factor_side, &RelationChecker::SafetyFactorSides},
        {&eng::rel::partial_factor_side, &RelationChecker::PartialFactorSides},
        {&eng::rel::anchor_factor_side, &RelationChecker::AnchorFactorSides},
        {&eng::rel::anchor_bond_zero, &RelationChecker::AnchorBondsZero},
        {&eng::rel::pull_out_coefficient_sign, &RelationChecker::PullOutCoefficientSigns},
        {&eng::rel::pull_out_coefficient_size, &RelationChecker::PullOutCoefficientSizes},
        {&eng::rel::friction_size, &RelationChecker::FrictionSizes},
        // The wave against the water in front, the uplift's toe points, the embankment's shape.
        {&eng::rel::wave_dry_front, &RelationChecker::WaveDryFronts},
        {&eng::rel::uplift_toe_order, &RelationChecker::UpliftToeOrder},
        {&eng::rel::uplift_toe_beyond_base, &RelationChecker::UpliftToesBeyondBase},
        {&eng::rel::embankment_point_order, &RelationChecker::EmbankmentPointOrder},
        {&eng::rel::embankment_point_below, &RelationChecker::EmbankmentPointsBelow},
        // The φ table of N values and the forced overburden.
        {&eng::rel::fai_thickness, &RelationChecker::FaiThickness},
        {&eng::rel::ground_d3, &RelationChecker::GroundD3},
        // The L-shaped block's fill, the vertical wave-absorbing block's weight.
        {&eng::rel::lbk_fill_depth, &RelationChecker::LbkFillDepths},
        {&eng::rel::sho_weight, &RelationChecker::ShoWeights},
    };
    static_assert(EveryRowFound<kFinders>(std::make_index_sequence<std::size(eng::kRelations)>()));
    for (const auto& [row, find] : kFinders)
      if (row == &r)
        return (this->*find)();
    return {};
  }

  Lines TideTrialOrder() const {
    if (prj_.TideTrialSw != 1 || eng::tide_trial_ordered(prj_.CaseTide[0], prj_.CaseTide[1]))
      return {};
    return {{"  L.W.L. = " + F3(prj_.CaseTide[0]) + " ,   H.W.L. = " + F3(prj_.CaseTide[1]),
             Ons(prj_.CaseTide[0], prj_.CaseTide[1])}};
  }

  // The values the crown the calculation file carries comes from: the level typed, or the blocks.
  std::vector<Span> CrownOn() const {
    return prj_.JknTopSw == 0 ? Ons(prj_.JknTopLv, prj_.BlkDat) : Ons(prj_.JknTopLv);
  }

  // The crown the calculation file will carry: the one typed on the page ("入力位置を使用"), or
  // the top of the blocks.
  Lines CrownLevel() const {
    if (prj_.JknTopSw == 0)
      return {}; // no crown was typed: StudyPointsAboveBlocks
    const double top = CrestLevel(prj_);
    const std::string head = "  天端高 = " + F3(top) + " ,   ";
    Lines lines;
    bool any_point = false;
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      if (p.No < 0)
        continue;
      any_point = true;
      if (!eng::crown_not_below(top, p.Y))
        lines.push_back({head + "検討点 " + KntName(prj_, k, true) + " の高さ = " + F3(p.Y),
                         Plus(CrownOn(), Ons(p.Y))});
    }
    // The wall base as the engine finds it: the lowest vertex of the related blocks.
    const std::optional<double> base = eng::wall_base(blocks_);
    if (!any_point && base && !eng::crown_not_below(top, *base))
      lines.push_back({head + "壁体底面高 = " + F3(*base), Plus(CrownOn(), Ons(prj_.BlkDat))});
    return lines;
  }

  Lines GivenIntensities() const { return GivenCover(1); }
  Lines GivenForces() const { return GivenCover(2); }

  // The tables of the computed cases against the study points' layers (form 1) or the study
  // points themselves (form 2), as the engine takes them by index.
  Lines GivenCover(int form) const {
    if (prj_.DoatsuInput != form)
      return {};
    Lines lines;
    for (int c = 0; c < kCaseCnt; ++c) {
      if (!eng::case_on(prj_.CaseSw.data(), c))
        continue;
      const DapRec& t = prj_.DapDat[c];
      for (int k = 0; k < KntCount(prj_); ++k) {
        const KntRec& p = prj_.KntDat[k];
        const int layers =
            eng::layers_with_rwl(p.ApY.data(), std::clamp(p.ApCnt, 0, kApMax), prj_.CaseRwl[c / 3]);
        if (form == 1 && layers == 0)
          continue;
        const bool in_table = t.Case >= 0 && k < t.PointCnt;
        const std::string where =
            "  " + eng::given_table_caption(c) + "   検討点 " + KntName(prj_, k, true);
        const std::vector<Span> on = Ons(t, p.ApY, prj_.CaseRwl[c / 3]);
        if (!in_table)
          lines.push_back({where + "   入力なし", on});
        else if (form == 1 && t.LevelCnt[k] < layers)
          lines.push_back({where + "   区間数 " + std::to_string(t.LevelCnt[k]) + " ／ 土層数 " +
                               std::to_string(layers),
                           on});
      }
    }
    return lines;
  }

  Lines PullOutRows() const {
    if (prj_.SnakaSw != 1)
      return {};
    Lines lines;
    for (int r = 0; r < std::clamp(prj_.SnakaLayCnt, 0, kSnakaLayMax); ++r)
      if (!eng::load_row_has_height(prj_.SnakaTop[r], prj_.SnakaBot[r]))
        lines.push_back({"  載荷重" + std::to_string(r + 1) + "   上側 = " + F3(prj_.SnakaTop[r]) +
                             " ,   下側 = " + F3(prj_.SnakaBot[r]),
                         Ons(prj_.SnakaTop[r], prj_.SnakaBot[r])});
    return lines;
  }

  // Every block in use, as the engine reads them.
  Lines BlockGammas() const {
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

  Lines FillGammas() const {
    Lines lines;
    auto judge = [&](int slot, int cnt, const auto& names, const auto& sat, const auto& wet,
                     const auto& sub) {
      const bool with_wet = eng::fill_wet_weighed(prj_.BlkDat[slot].Kind);
      // The L-shaped block's layers are its backfill.
      const std::string layer = prj_.BlkDat[slot].Kind == kKindLbk ? "裏込め " : "";
      for (int j = 0; j < CountIn(cnt, sat); ++j)
        if (!eng::fill_gamma_sound(sat[j], sub[j]) ||
            (with_wet && !eng::unit_weight_sound(wet[j], sub[j])))
          lines.push_back({"  " + BlockName(prj_, slot) + "   " + layer + "第" +
                               std::to_string(j + 1) + "層 " + names[j] +
                               "   飽和 = " + F3(sat[j]) +
                               (with_wet ? " ,   湿潤 = " + F3(wet[j]) : std::string()) +
                               " ,   水中 = " + F3(sub[j]),
                           Ons(sat[j], wet[j], sub[j])});
    };
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = prj_.BlkDat[slot];
      if (b.Kind == kKindCaisson || b.Kind == kKindCellular)
        judge(slot, b.KsnLyrCnt, b.KsnLyrName, b.KsnLyrGammaSat, b.KsnLyrGammaWet,
              b.KsnLyrGammaSub);
      else if (b.Kind == kKindLbk)
        judge(slot, b.LbkLyrCnt, b.LbkLyrName, b.LbkLyrGammaSat, b.LbkLyrGammaWet,
              b.LbkLyrGammaSub);
    }
    return lines;
  }

  using FillSpan = std::pair<double, double>; // a fill layer's (top, bottom)

  struct FillLayer {
    const std::string& name;
    double sat, wet, sub;
  };
  static FillLayer FillLayerOf(const BlkRec& b, int j) {
    if (b.Kind == kKindLbk)
      return {b.LbkLyrName[j], b.LbkLyrGammaSat[j], b.LbkLyrGammaWet[j], b.LbkLyrGammaSub[j]};
    return {b.KsnLyrName[j], b.KsnLyrGammaSat[j], b.KsnLyrGammaWet[j], b.KsnLyrGammaSub[j]};
  }

  // Each fill layer of the blocks, stacked from the block's top down, as (slot, layer, top,
  // bottom): a cellular block's (and a caisson's, with `caissons`) in the one chamber across that
  // `prefer` picks among those `counts` takes, an L-shaped block's over its width.
  template <class Counts, class Prefer, class Visit>
  void EachFillLayer(bool caissons, Counts counts, Prefer prefer, Visit visit) const {
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = prj_.BlkDat[slot];
      if (b.Kind == kKindCellular || (caissons && b.Kind == kKindCaisson)) {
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
      } else if (b.Kind == kKindLbk) {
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
  Lines FillDryLayers() const {
    const std::optional<double> rwl = LowestRwl();
    if (!rwl)
      return {};
    Lines lines;
    auto judge = [&](int slot, int layer, const std::string& name, double top, double bottom,
                     double wet, double sub) {
      if (eng::dry_weight_missing(wet, sub) && eng::reaches_above(top, bottom, *rwl))
        lines.push_back({"  " + BlockName(prj_, slot) + "   第" + std::to_string(layer + 1) +
                             "層 " + name + "   上端 = " + F3(top) + " ,   R.W.L. = " + F3(*rwl) +
                             " ,   湿潤 = " + F3(wet) + " ,   水中 = " + F3(sub),
                         Ons(prj_.BlkDat[slot], prj_.CaseRwl)});
    };
    // The line gives the layer's top in the chamber where it stands highest.
    EachFillLayer(
        false, [&](double t, double bot) { return eng::reaches_above(t, bot, *rwl); },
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
  Lines FillSubMissing() const {
    std::optional<double> rwl;
    for (const auto& [tide, level] : ComputedWaters())
      rwl = std::max(rwl.value_or(level), level);
    if (!rwl)
      return {};
    Lines lines;
    auto judge = [&](int slot, int layer, const std::string& name, double top, double bottom,
                     double sat, double sub) {
      if (eng::fill_sub_missing(sat, sub, prj_.GammaW) && eng::reaches_below(top, bottom, *rwl))
        lines.push_back({"  " + BlockName(prj_, slot) + "   第" + std::to_string(layer + 1) +
                             "層 " + name + "   下端 = " + F3(bottom) + " ,   R.W.L. = " +
                             F3(*rwl) + " ,   飽和 = " + F3(sat) + " ,   水中 = " + F3(sub) +
                             " ,   水の単位体積重量 = " + F3(prj_.GammaW),
                         Ons(prj_.BlkDat[slot], prj_.CaseRwl, prj_.GammaW)});
    };
    // The line gives the layer's bottom in the chamber where it lies lowest.
    EachFillLayer(
        true, [&](double t, double bot) { return eng::reaches_below(t, bot, *rwl); },
        [](const FillSpan& a, const FillSpan& b) { return a.second < b.second; },
        [&](int slot, int j, double top, double bottom) {
          const FillLayer l = FillLayerOf(prj_.BlkDat[slot], j);
          judge(slot, j, l.name, top, bottom, l.sat, l.sub);
        });
    return lines;
  }

  Lines BlockOverlap() const {
    Lines lines;
    for (size_t i = 0; i < blocks_.size(); ++i)
      for (size_t j = i + 1; j < blocks_.size(); ++j) {
        const double a = eng::overlap_area(blocks_[i], blocks_[j]);
        if (a > eng::kBlockOverlapArea)
          lines.push_back({"   " + BlockName(prj_, blocks_[i].block) + " と " +
                               BlockName(prj_, blocks_[j].block) + "   重なり面積 = " + F3(a) +
                               " m2",
                           Ons(prj_.BlkDat[blocks_[i].block], prj_.BlkDat[blocks_[j].block])});
      }
    return lines;
  }

  // Every study point below KntCnt, as for the action points off the blocks; each action point
  // against the plane's level under it, which an inclined plane's heel lies on.
  Lines ActionPointLevels() const {
    Lines lines;
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      const eng::StudyPlane plane{p.X, p.Y, p.Incl};
      for (int a = 0; a < std::clamp(p.ApCnt, 0, kApMax); ++a) {
        const double level = plane.level_at(p.ApX[a]);
        if (eng::action_point_not_below(p.ApY[a], level))
          continue;
        std::string line = "   検討 " + KntName(prj_, k, true) + "   No." + std::to_string(a + 1) +
                           "   土圧作用点 Y = " + F3(p.ApY[a]) + " ,   検討点 Y = " + F3(p.Y);
        if (p.Incl != 0.0)
          line += " ,   X = " + F3(p.ApX[a]) + " の検討面の高さ = " + F3(level);
        lines.push_back({line, Ons(p.ApY[a], p.ApX[a], p.X, p.Y, p.Incl)});
      }
    }
    return lines;
  }

  // Levels in their order, lengths that add up, given tables that fit.
  int SnakaRows() const {
    return prj_.SnakaSw == 1 ? std::clamp(prj_.SnakaLayCnt, 0, kSnakaLayMax) : 0;
  }

  std::string SnakaRow(int r) const {
    return "載荷重" + std::to_string(r + 1) + " (" + F3(prj_.SnakaTop[r]) + " ～ " +
           F3(prj_.SnakaBot[r]) + ")";
  }

  Lines PullOutOverlaps() const {
    Lines lines;
    for (int a = 0; a < SnakaRows(); ++a)
      for (int b = a + 1; b < SnakaRows(); ++b)
        if (eng::load_rows_overlap(prj_.SnakaTop[a], prj_.SnakaBot[a], prj_.SnakaTop[b],
                                   prj_.SnakaBot[b]))
          lines.push_back(
              {"  " + SnakaRow(a) + " と " + SnakaRow(b),
               Ons(prj_.SnakaTop[a], prj_.SnakaBot[a], prj_.SnakaTop[b], prj_.SnakaBot[b])});
    return lines;
  }

  Lines PullOutAboveCrown() const {
    Lines lines;
    const double crown = CrestLevel(prj_);
    for (int r = 0; r < SnakaRows(); ++r)
      if (eng::load_row_above_crown(prj_.SnakaTop[r], crown))
        lines.push_back({"  " + SnakaRow(r) + "   天端高 = " + F3(crown),
                         Plus(CrownOn(), Ons(prj_.SnakaTop[r]))});
    return lines;
  }

  template <class F> void EachKsn(F&& f) const {
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = prj_.BlkDat[slot];
      if (b.Kind == kKindCaisson || b.Kind == kKindCellular)
        f(b, "  " + BlockName(prj_, slot) + "   ");
    }
  }

  Lines KsnFootings() const {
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

  // Every chamber across in use; a caisson's fill stands on its bottom slab, a cellular block's
  // on the ground under its base.
  Lines KsnFillDepths() const {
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
  Lines LbkFillDepths() const {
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
  static std::optional<std::pair<eng::LbkInclinedSection, eng::LbkInclinedWords>>
  InclinedSectionFault(const BlkRec& b) {
    if (b.Kind != kKindLbk || b.LbkShape != eng::kLbkInclinedFront)
      return std::nullopt;
    const auto &h = b.LbkDimH, &l = b.LbkDimL;
    const eng::LbkInclinedSection s =
        eng::lbk_inclined_section({h[0], h[1], h[2], h[3], l[0], l[1], l[2], l[3], b.LbkDimS[0]});
    if (const std::optional<eng::LbkInclinedWords> w = eng::lbk_inclined_words(s))
      return std::pair{s, *w};
    return std::nullopt;
  }

  // Every slot, as the fill's depth: such a block cannot be built.
  Lines LbkInclinedSections() const {
    Lines lines;
    for (int slot = 0; slot < kBlkMax; ++slot)
      if (const auto f = InclinedSectionFault(prj_.BlkDat[slot]))
        lines.push_back({"  " + BlockName(prj_, slot) + "   " + f->second.words + "   " +
                             f->second.value + " = " + F3(f->first.value) + " ,   " +
                             f->second.bound + " = " + F3(f->first.bound),
                         Ons(prj_.BlkDat[slot])});
    return lines;
  }

  Lines ShoWeights() const {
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
  Lines KsnChamberWidths() const {
    Lines lines;
    EachKsn([&](const BlkRec& b, const std::string& name) {
      const int sides = b.Kind == kKindCellular && b.KsnSideOpt != 0 ? 1 : 2;
      const eng::ChamberSum c =
          eng::chamber_sum(b.KsnCellX.data(), std::clamp(b.KsnCellCntX, 0, kCellMax), b.KsnB, sides,
                           b.KsnSideX, b.KsnPartX);
      if (c.off)
        lines.push_back({name + "幅－側壁/隔壁厚 = " + F3(c.net) + " ,   入力値合計 = " + F3(c.sum),
                         Ons(b.KsnB, b.KsnSideX, b.KsnPartX, b.KsnCellX)});
    });
    return lines;
  }

  Lines KsnChamberLengths() const {
    Lines lines;
    EachKsn([&](const BlkRec& b, const std::string& name) {
      const eng::ChamberSum c =
          eng::chamber_sum(b.KsnCellY.data(), std::clamp(b.KsnCellCntY, 0, kCellMax), b.KsnL, 2,
                           b.KsnSideY, b.KsnPartY);
      if (c.off)
        lines.push_back(
            {name + "長さ－側壁/隔壁厚 = " + F3(c.net) + " ,   入力値合計 = " + F3(c.sum),
             Ons(b.KsnL, b.KsnSideY, b.KsnPartY, b.KsnCellY)});
    });
    return lines;
  }

  Lines ActionPointOrder() const {
    Lines lines;
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      for (int a = 1; a < std::clamp(p.ApCnt, 0, kApMax); ++a)
        if (!eng::action_points_ordered(p.ApY[a - 1], p.ApY[a]))
          lines.push_back({"   検討 " + KntName(prj_, k, true) + "   No." + std::to_string(a + 1) +
                               " Y = " + F3(p.ApY[a]) + " ,   No." + std::to_string(a) +
                               " Y = " + F3(p.ApY[a - 1]),
                           Ons(p.ApY[a], p.ApY[a - 1])});
    }
    return lines;
  }

  // Every study point counted, in each tide row a computed case takes.
  Lines ActionPointsRwl() const {
    if (prj_.DoatsuInput == 2)
      return {};
    Lines lines;
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      const int n = std::clamp(p.ApCnt, 0, kApMax);
      for (int t = 0; t < kTideCnt; ++t)
        if (RowComputed(t) && !eng::rwl_boundary_fits(p.ApY.data(), n, kApMax, prj_.CaseRwl[t]))
          lines.push_back({"   検討 " + KntName(prj_, k, true) + "   土圧作用点 " +
                               std::to_string(n) + "点 ,   " + prj_.CaseTideNm[t] +
                               "の残留水位 = " + F3(prj_.CaseRwl[t]),
                           Ons(p.ApY, p.ApCnt, prj_.CaseRwl[t])});
    }
    return lines;
  }

  Lines EmbankmentLayerOrder() const {
    const int n = std::clamp(prj_.MoritsuchiLayCnt, 0, kMoritsuchiLayMax);
    if (prj_.MoritsuchiSw != 1 || n == 0)
      return {};
    const auto& top = prj_.MoritsuchiLayTop;
    auto layer = [&top](int m) {
      return "第" + std::to_string(m + 1) + "層 層上限 = " + F3(top[m]);
    };
    Lines lines;
    for (int m = 1; m < n; ++m)
      if (!eng::embankment_layer_has_depth(top[m - 1], top[m]))
        lines.push_back({"  " + layer(m) + " ,   " + layer(m - 1), Ons(top[m], top[m - 1])});
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      if (p.No >= 0 && p.ApCnt > 0 && !eng::embankment_layer_has_depth(top[n - 1], p.ApY[0]))
        lines.push_back({"  " + layer(n - 1) + " ,   検討点 " + KntName(prj_, k, true) +
                             " 開始土圧作用点 Y = " + F3(p.ApY[0]),
                         Ons(top[n - 1], p.ApY[0])});
    }
    return lines;
  }

  // unit weights of every material

  // "  <what>   <air> = 18.000 ,   <sub> = 19.000" where the pair is unsound.
  static void Pair(Lines& lines, const std::string& what, const std::string& air_name,
                   const double& air, const std::string& sub_name, const double& sub) {
    if (!eng::unit_weight_sound(air, sub))
      lines.push_back(
          {"  " + what + "   " + air_name + " = " + F3(air) + " ,   " + sub_name + " = " + F3(sub),
           Ons(air, sub)});
  }

  // The single layer when it is chosen, else the layers of the study points in use.
  Lines BackfillGammas() const {
    Lines lines;
    if (prj_.HaimenSw == 1) {
      const auto& v = prj_.HaimenGamma[0];
      Pair(lines, "背面土", "γt", v[0], "γ'", v[1]);
      Pair(lines, "背面土", "γsat", v[2], "γ'", v[1]);
      return lines;
    }
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      if (p.No < 0)
        continue;
      for (int j = 0; j < std::clamp(p.ApCnt - 1, 0, kApMax); ++j) {
        const std::string what =
            "検討点 " + KntName(prj_, k, true) + " 第" + std::to_string(j + 1) + "層";
        Pair(lines, what, "γt", p.LyrGamma[j][0], "γ'", p.LyrGamma[j][1]);
        Pair(lines, what, "γsat", p.LyrGamma[j][2], "γ'", p.LyrGamma[j][1]);
      }
    }
    return lines;
  }

  // Blocks and their study planes.

  Lines OutlineCrossings() const {
    Lines lines;
    for (int slot = 0; slot < kBlkMax; ++slot)
      if (prj_.BlkDat[slot].Kind == kKindPolygon &&
          eng::outline_crosses_itself(OutlineOf(prj_, slot)))
        lines.push_back({"   " + BlockName(prj_, slot), Ons(prj_.BlkDat[slot])});
    return lines;
  }

  // A crossing outline has no winding: the crossing's stop names it.
  Lines OutlineWindings() const {
    Lines lines;
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const int kind = prj_.BlkDat[slot].Kind;
      if (kind != kKindPolygon && kind != kKindRect)
        continue;
      const eng::BlockOutline o = OutlineOf(prj_, slot);
      if (!eng::outline_crosses_itself(o) && eng::outline_counter_clockwise(o))
        lines.push_back({"   " + BlockName(prj_, slot) + "   左回り", Ons(prj_.BlkDat[slot])});
    }
    return lines;
  }

  // The shape row a layered wave-absorbing block takes, as the calculation file carries it.
  const ShbRec* ShapeRow(const BlkRec& b) const {
    if (b.Kind != kKindShb || b.ShbIdx < 0 || b.ShbIdx >= std::clamp(prj_.ShbCnt, 0, kShbMax))
      return nullptr;
    return &prj_.ShbDat[b.ShbIdx];
  }

  Lines Centroids() const {
    Lines lines;
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = prj_.BlkDat[slot];
      std::optional<eng::PlacedPoint> c;
      if (b.Kind == kKindSho)
        c = eng::PlacedPoint{b.ShoGX, b.ShoGY};
      else if (const ShbRec* s = ShapeRow(b))
        c = eng::layered_centroid(b.ShbX, b.ShbY, s->B, s->Gx, s->Gy, b.ShbMirror);
      if (c && !eng::inside_or_on(OutlineOf(prj_, slot), c->x, c->y))
        lines.push_back(
            {"   " + BlockName(prj_, slot) + "   重心 = (" + F3(c->x) + " , " + F3(c->y) + ")",
             Ons(b, prj_.ShbDat)});
    }
    return lines;
  }

  Lines ShoVolumes() const {
    Lines lines;
    auto judge = [&](int slot, double v, double b, double h, double l) {
      if (!eng::sho_volume_fits(v, b, h, l))
        lines.push_back(
            {"   " + BlockName(prj_, slot) + "   V = " + F3(v) + " ,   B×H×L = " + F3(b * h * l),
             Ons(prj_.BlkDat[slot], prj_.ShbDat)});
    };
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = prj_.BlkDat[slot];
      if (b.Kind == kKindSho)
        judge(slot, b.ShoV, b.ShoB, b.ShoH, b.ShoL);
      else if (const ShbRec* s = ShapeRow(b))
        judge(slot, s->V, s->B, s->H, s->L);
    }
    return lines;
  }

  // The shape rows the layered blocks take, as the block dialog judges a row when it is chosen.
  Lines ShbLayerTables() const {
    Lines lines;
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const ShbRec* s = ShapeRow(prj_.BlkDat[slot]);
      if (!s)
        continue;
      const std::optional<eng::ShbLayerFault> f = ShbLayerTableFault(*s);
      if (!f)
        continue;
      const std::string row = "第" + std::to_string(f->row + 1) + "層 ";
      std::string text = "   " + BlockName(prj_, slot) + "   形状 " + s->Name + "   ";
      switch (f->what) {
      case eng::ShbLayerFault::height:
        text += row + "高さ = " + F3(s->PtA[f->row]);
        if (f->row > 0)
          text += " ,   第" + std::to_string(f->row) + "層 高さ = " + F3(s->PtA[f->row - 1]);
        break;
      case eng::ShbLayerFault::running_sum:
        text += row + "V = " + F3(s->PtC[f->row]) + " ,   ⊿V の計 = " + F3(f->sum);
        break;
      case eng::ShbLayerFault::total:
        text += row + "V = " + F3(s->PtC[f->row]) + " ,   コンクリート体積 V = " + F3(s->V);
        break;
      }
      lines.push_back({text, Ons(*s)});
    }
    return lines;
  }

  // Polygons and rectangles give both lengths; a caisson or cellular block weighs its length and
  // takes it per metre where 0 is typed.
  Lines BlockLengthOverlaps() const {
    Lines lines;
    for (int slot = 0; slot < kBlkMax; ++slot) {
      const BlkRec& b = prj_.BlkDat[slot];
      std::optional<std::pair<double, double>> len;
      if (b.Kind == kKindPolygon || b.Kind == kKindRect)
        len = std::pair{b.NinWLen, b.NinMLen};
      else if (b.Kind == kKindCaisson || b.Kind == kKindCellular)
        len = std::pair{b.KsnL, eng::ksn_per_metre_length(b.KsnL, b.KsnMLen)};
      if (len && !eng::weight_length_within(len->first, len->second))
        lines.push_back({"   " + BlockName(prj_, slot) + "   重量計算用延長 = " + F3(len->first) +
                             " ,   m換算用延長 = " + F3(len->second),
                         b.Kind == kKindPolygon || b.Kind == kKindRect ? Ons(b.NinWLen, b.NinMLen)
                                                                       : Ons(b.KsnL, b.KsnMLen)});
    }
    return lines;
  }

  // A tide row with a case switched on: the calculation reads its tide and residual water levels.
  bool RowComputed(int t) const { return eng::tide_row_on(prj_.CaseSw.data(), t); }

  Lines RwlBelowTide() const {
    Lines lines;
    for (int t = 0; t < kTideCnt; ++t) {
      if (!RowComputed(t))
        continue;
      if (!eng::rwl_not_below_tide(prj_.CaseRwl[t], prj_.CaseTide[t]))
        lines.push_back({"  検討潮位(" + prj_.CaseTideNm[t] + ") = " + F3(prj_.CaseTide[t]) +
                             " ,   R.W.L = " + F3(prj_.CaseRwl[t]),
                         Ons(prj_.CaseTide[t], prj_.CaseRwl[t])});
    }
    return lines;
  }

  // Both rows computed at their typed levels; with the tide-level trial on, tide_trial_order
  // stops the same order.
  Lines HwlBelowLwl() const {
    if (prj_.TideTrialSw == 1 || !RowComputed(0) || !RowComputed(1) ||
        eng::tide_trial_ordered(prj_.CaseTide[0], prj_.CaseTide[1]))
      return {};
    return {{"  " + TideLevelText(0) + " ,   " + TideLevelText(1),
             Ons(prj_.CaseTide[0], prj_.CaseTide[1])}};
  }

  // "検討潮位(H.W.L.) = 2.000": a tide row by the name it carries into the reports (a data set
  // may name row 0 otherwise than L.W.L.), or by its place where it has none.
  std::string TideLevelText(int t) const {
    const std::string& name = prj_.CaseTideNm[t];
    return "検討潮位(" + (name.empty() ? std::string(eng::kTideNames[t]) : name) +
           ") = " + F3(prj_.CaseTide[t]);
  }

  // Every computed row against the crown the calculation file will carry; a given crown that
  // crown_level stops is no crown to judge against.
  Lines WaterAboveCrown() const {
    if (!CrownLevel().empty())
      return {};
    const double crown = CrestLevel(prj_);
    Lines lines;
    for (int t = 0; t < kTideCnt; ++t) {
      const double tide = prj_.CaseTide[t], rwl = prj_.CaseRwl[t];
      if (RowComputed(t) && (eng::level_above(tide, crown) || eng::level_above(rwl, crown)))
        lines.push_back({"  " + std::string(eng::kTideNames[t]) + "   検討潮位 = " + F3(tide) +
                             " ,   R.W.L = " + F3(rwl) + " ,   天端高 = " + F3(crown),
                         Plus(CrownOn(), Ons(prj_.CaseTide[t], prj_.CaseRwl[t]))});
    }
    return lines;
  }

  Lines TideTrialSteps() const {
    if (prj_.TideTrialSw != 1 ||
        eng::tide_trial_steps_fit(prj_.CaseTide[0], prj_.CaseTide[1], prj_.TideTrialPitch))
      return {};
    return {{"  L.W.L. = " + F3(prj_.CaseTide[0]) + " ,   H.W.L. = " + F3(prj_.CaseTide[1]) +
                 " ,   検討ピッチ = " + NumberText(prj_.TideTrialPitch),
             Ons(prj_.CaseTide[0], prj_.CaseTide[1], prj_.TideTrialPitch)}};
  }

  // The intervals that the engine gives to a layer, against that layer's levels.
  Lines GivenIntensityLevels() const {
    if (prj_.DoatsuInput != 1)
      return {};
    Lines lines;
    for (int c = 0; c < kCaseCnt; ++c) {
      const DapRec& t = prj_.DapDat[c];
      if (!eng::case_on(prj_.CaseSw.data(), c) || t.Case < 0)
        continue;
      for (int k = 0; k < std::min(KntCount(prj_), t.PointCnt); ++k) {
        const KntRec& p = prj_.KntDat[k];
        const std::vector<double> lv =
            eng::layer_levels(p.ApY.data(), std::clamp(p.ApCnt, 0, kApMax), prj_.CaseRwl[c / 3]);
        const int n =
            std::min(std::clamp(t.LevelCnt[k], 0, kApMax), static_cast<int>(lv.size()) - 1);
        for (int j = 0; j < n; ++j)
          if (!eng::given_interval_fits(t.Lv[k][j][0], t.Lv[k][j][1], lv[j], lv[j + 1]))
            lines.push_back({"  " + eng::given_table_caption(c) + "   検討点 " +
                                 KntName(prj_, k, true) + "   区間" + std::to_string(j + 1) + " " +
                                 F3(t.Lv[k][j][0]) + " ～ " + F3(t.Lv[k][j][1]) + "   土層 " +
                                 F3(lv[j]) + " ～ " + F3(lv[j + 1]),
                             Ons(t.Lv[k][j], p.ApY, prj_.CaseRwl[c / 3])});
      }
    }
    return lines;
  }

  Lines GroundGammas() const {
    Lines lines;
    for (int i = 0; i < std::clamp(prj_.JbCnt, 0, kJbMax); ++i) {
      const JbRec& s = prj_.JbDat[i];
      const std::string what = Letter('A' + i) + "断面";
      Pair(lines, what, "γa", s.GammaA[0], "γa'", s.GammaA[1]);
      Pair(lines, what, "γb", s.GammaB[0], "γb'", s.GammaB[1]);
      Pair(lines, what, "γc", s.GammaC[0], "γc'", s.GammaC[1]);
    }
    return lines;
  }

  Lines EmbankmentGammas() const {
    Lines lines;
    if (prj_.MoritsuchiSw == 1)
      for (int k = 0; k < std::clamp(prj_.MoritsuchiLayCnt, 0, kMoritsuchiLayMax); ++k)
        Pair(lines, "第" + std::to_string(k + 1) + "層", "γ", prj_.MoritsuchiLayGamma[k], "γ'",
             prj_.MoritsuchiLayGammaW[k]);
    return lines;
  }

  // The fill of each study point whose passive resistance is computed.
  Lines PassiveFillGammas() const {
    Lines lines;
    if (prj_.PpMode == 1)
      for (int k = 0; k < KntCount(prj_); ++k)
        if (prj_.KntDat[k].No >= 0 && prj_.PpDat[k].Sw == 2)
          Pair(lines, "検討点 " + KntName(prj_, k, true) + " 受働抵抗の埋土", "γ",
               prj_.PpDat[k].Gamma, "γ'", prj_.PpDat[k].GammaW);
    return lines;
  }

  Lines PassiveFillCrowns() const {
    Lines lines;
    if (prj_.PpMode == 1)
      for (int k = 0; k < KntCount(prj_); ++k) {
        const KntRec& p = prj_.KntDat[k];
        if (p.No >= 0 && prj_.PpDat[k].Sw == 2 &&
            !eng::passive_fill_has_height(prj_.PpDat[k].TopLv, p.Y))
          lines.push_back({"  検討点 " + KntName(prj_, k, true) + "   天端標高 = " +
                               F3(prj_.PpDat[k].TopLv) + " ,   検討点の高さ = " + F3(p.Y),
                           Ons(prj_.PpDat[k].TopLv, p.Y)});
      }
    return lines;
  }

  Lines PullOutGammas() const {
    Lines lines;
    if (prj_.SnakaSw == 1)
      for (int r = 0; r < std::clamp(prj_.SnakaLayCnt, 0, kSnakaLayMax); ++r)
        Pair(lines, "載荷重" + std::to_string(r + 1), "水上", prj_.SnakaGamma[r], "水中",
             prj_.SnakaGammaW[r]);
    return lines;
  }

  // The water levels of the tide rows with a case computed: their tide and residual levels.
  std::vector<std::pair<double, double>> ComputedWaters() const {
    std::vector<std::pair<double, double>> out;
    for (int t = 0; t < kTideCnt; ++t)
      if (RowComputed(t))
        out.emplace_back(prj_.CaseTide[t], prj_.CaseRwl[t]);
    return out;
  }

  // The lowest residual water level computed: the pull-out check weighs a load row above it
  // with its unit weight above water.
  std::optional<double> LowestRwl() const {
    std::optional<double> low;
    for (const auto& [tide, rwl] : ComputedWaters())
      low = std::min(low.value_or(rwl), rwl);
    return low;
  }

  // The wedge weighs its fill with the unit weight above water where the tide lies at or below
  // the study plane, and, unless the whole height is taken submerged, the part above the tide.
  Lines PassiveFillDry() const {
    std::optional<double> low;
    for (const auto& [tide, rwl] : ComputedWaters())
      low = std::min(low.value_or(tide), tide);
    if (prj_.PpMode != 1 || !low)
      return {};
    Lines lines;
    for (int k = 0; k < KntCount(prj_); ++k) {
      const KntRec& p = prj_.KntDat[k];
      const PpRec& f = prj_.PpDat[k];
      if (p.No >= 0 && f.Sw == 2 && eng::dry_weight_missing(f.Gamma, f.GammaW) &&
          eng::reaches_above(f.TopLv, p.Y, *low) && (prj_.PpFpConv == 0 || *low <= p.Y))
        lines.push_back({"  検討点 " + KntName(prj_, k, true) + "   天端標高 = " + F3(f.TopLv) +
                             " ,   潮位 = " + F3(*low) + " ,   水上 = " + F3(f.Gamma) +
                             " ,   水中 = " + F3(f.GammaW),
                         Ons(f, p.Y, prj_.CaseTide)});
    }
    return lines;
  }

  Lines PullOutDryRows() const {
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
  std::optional<double> HighestWater() const {
    std::optional<double> high;
    for (const auto& [tide, rwl] : ComputedWaters())
      high = std::max({high.value_or(tide), tide, rwl});
    return high;
  }

  Lines BlockBuoyancy() const {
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

  std::string PointName(int k) const { return "   検討 " + KntName(prj_, k, true) + "   "; }

  // What a study point's plane and its related blocks come from: the point and every block.
  std::vector<Span> PlaneOn(int k) const { return Ons(prj_.KntDat[k], prj_.BlkDat); }

  Lines RelatedBelow() const {
    Lines lines;
    for (const PointPlane& pp : planes_)
      for (int i : pp.found.below)
        lines.push_back({PointName(pp.k) +
                             BlockName(prj_, pp.related[static_cast<size_t>(i)].block) +
                             "   検討点 Y = " + F3(prj_.KntDat[pp.k].Y),
                         PlaneOn(pp.k)});
    return lines;
  }

  // The crown the file carries when none was typed: the top of the blocks.
  Lines StudyPointsAboveBlocks() const {
    if (prj_.JknTopSw != 0)
      return {};
    const double top = CrestLevel(prj_);
    Lines lines;
    for (const PointPlane& pp : planes_)
      if (!eng::crown_not_below(top, prj_.KntDat[pp.k].Y))
        lines.push_back({"  検討点 " + KntName(prj_, pp.k, true) + " の高さ = " +
                             F3(prj_.KntDat[pp.k].Y) + " ,   ブロック上端 = " + F3(top),
                         PlaneOn(pp.k)});
    return lines;
  }

  Lines RelatedLeftOut() const {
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
  Lines UnrelatedOnRelated() const {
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

  Lines RelatedContact() const {
    Lines lines;
    for (const PointPlane& pp : planes_)
      for (int i : pp.found.unjoined)
        lines.push_back(
            {PointName(pp.k) + BlockName(prj_, pp.related[static_cast<size_t>(i)].block),
             PlaneOn(pp.k)});
    return lines;
  }

  // A study point on no block vertex is asked about by the later question on such points
  // (InpDtChk rule 17), which names it with its coordinates: one cause, one question.
  bool AskedOffVertex(int k) const {
    return IsOnBlkVertex(prj_, prj_.KntDat[k].X, prj_.KntDat[k].Y) == 0;
  }

  Lines StudyPointToes() const {
    Lines lines;
    for (const PointPlane& pp : planes_) {
      const KntRec& p = prj_.KntDat[pp.k];
      if (pp.found.toe_x && std::fabs(p.X - *pp.found.toe_x) >= eng::kRelationTol &&
          !AskedOffVertex(pp.k))
        lines.push_back(
            {PointName(pp.k) + "検討点 X = " + F3(p.X) + " ,   海側の点 X = " + F3(*pp.found.toe_x),
             PlaneOn(pp.k)});
    }
    return lines;
  }

  // The last study point's plane against the bottom edge its related blocks start at the point:
  // only where the last point is the base (the order's stop says the rest), and not for a point
  // on no block vertex, which the question on such points names.
  Lines BaseInclination() const {
    const int last = KntCount(prj_) - 1;
    if (last < 0 || !LastIsBase())
      return {};
    const KntRec& p = prj_.KntDat[last];
    for (const PointPlane& pp : planes_) {
      if (pp.k != last)
        continue;
      const std::optional<double> edge = eng::base_edge_angle(pp.related, p.X, p.Y);
      if (!edge || eng::base_inclination_matches(p.Incl, *edge))
        return {};
      return {{"  " + KntName(prj_, last, true) + "   傾斜角 = " + F3(p.Incl) +
                   " ,   関連ブロックの底面の傾斜 = " + F3(*edge),
               Ons(p.Incl, p.X, p.Y, p.RelBlk, prj_.BlkDat)}};
    }
    return {};
  }

  // The points whose base width the calculation takes from their related blocks' corners, as the
  // calculation file counts them; not after the order's stop (its last point is no base), nor for
  // a point without a related block in use (the fixed rule's). The line gives the bottom edge
  // that starts at the point as the width to type.
  Lines BaseWidthCorners() const {
    if (prj_.BaseWidthSw == 1 || !LastIsBase())
      return {};
    Lines lines;
    const int n = KntCount(prj_);
    for (int k = 0; k < n; ++k) {
      if (!eng::base_width_required(prj_.Kijun, k, n))
        continue;
      const KntRec& p = prj_.KntDat[k];
      std::vector<eng::BlockOutline> related;
      for (int slot = 0; slot < kBlkMax; ++slot)
        if (p.RelBlk[slot] == 1 && prj_.BlkDat[slot].Kind >= 0)
          related.push_back(OutlineOf(prj_, slot));
      if (related.empty() || eng::corner_base_width(related, p.Y))
        continue;
      std::string line = "  " + KntName(prj_, k, true) + "   高さ = " + F3(p.Y);
      if (const std::optional<eng::BaseEdge> e = eng::base_edge(related, p.X, p.Y))
        line += " ,   関連ブロックの底面 X = " + F3(p.X) + " ～ " + F3(e->x_end) + " （長さ " +
                F3(std::hypot(e->x_end - p.X, e->y_end - p.Y)) + "）";
      lines.push_back({line, Ons(p.X, p.Y, p.RelBlk, prj_.BlkDat, prj_.BaseWidthSw, prj_.Kijun)});
    }
    return lines;
  }

  // Waves that can exist; points and levels against the wall and the water.

  // The receding-wave rows that are computed, as the wave stage takes them, each with the words
  // that open its line.
  struct ComputedWave {
    eng::WaveRow w;
    std::string row;
    std::vector<Span> on; // the tide and the wave of the row
  };
  std::vector<ComputedWave> ComputedWaveRows() const {
    std::vector<ComputedWave> out;
    for (int t = 0; t < kTideCnt; ++t)
      if (eng::case_on(prj_.CaseSw.data(), t, 2))
        out.push_back({{prj_.CaseTide[t], prj_.WaveHd[t], prj_.WaveT[t], prj_.WaveL[t],
                        prj_.WaveZa[t], prj_.WaveZb[t], prj_.WaveLenSw[t], prj_.WaveFormula},
                       "  " + eng::given_table_caption(3 * t + 2) + "   ",
                       Ons(prj_.CaseTide[t], prj_.WaveHd[t], prj_.WaveT[t], prj_.WaveL[t],
                           prj_.WaveZa[t], prj_.WaveZb[t])});
    return out;
  }

  // The computed rows that take the standing-wave formula, each line on its row's values.
  template <class Judge> Lines EachWaveRow(Judge judge) const {
    Lines lines;
    for (const ComputedWave& c : ComputedWaveRows()) {
      const eng::StandingWave s = eng::standing_wave(c.w);
      std::vector<std::string> found;
      if (s.standing)
        judge(c.w, s, c.row, found);
      for (std::string& f : found)
        lines.push_back({std::move(f), c.on});
    }
    return lines;
  }

  Lines WaveDepths() const {
    return EachWaveRow([](const eng::WaveRow& w, const eng::StandingWave& s, const std::string& row,
                          std::vector<std::string>& lines) {
      if (s.h < eng::kRelationTol)
        lines.push_back(row + "A位置 標高 = " + F3(w.za) + " ,   潮位 = " + F3(w.tide) +
                        "   （水深 h = " + F3(s.h) + "）");
      else if (!eng::wave_depth_sound(s))
        lines.push_back(row + (w.len_sw == 0 ? "周期 Ｔ = " + F3(w.t) + "   （Tより計算）"
                                             : "波長 Ｌ = " + F3(w.l) + "   （L直接入力）"));
    });
  }

  Lines WaveTroughs() const {
    return EachWaveRow([](const eng::WaveRow& w, const eng::StandingWave& s, const std::string& row,
                          std::vector<std::string>& lines) {
      if (!eng::wave_trough_sound(w.hd, s))
        lines.push_back(row + "設計波高 HD = " + F3(w.hd) + " ,   δ0 = " + F3(s.delta0) +
                        "   （波長 L = " + F3(s.l) + " ,   水深 h = " + F3(s.h) + "）");
    });
  }

  Lines WaveSteepness() const {
    return EachWaveRow([](const eng::WaveRow& w, const eng::StandingWave& s, const std::string& row,
                          std::vector<std::string>& lines) {
      if (!eng::wave_below_breaking(w.hd, s))
        lines.push_back(row + "H/L = " + F3(w.hd / s.l) + " ,   砕波限界 = " +
                        F3(eng::breaking_steepness(s)) + "   （設計波高 HD = " + F3(w.hd) +
                        " ,   波長 L = " + F3(s.l) + " ,   水深 h = " + F3(s.h) + "）");
    });
  }

  // Every computed row, whichever formula it takes; a standing wave of 0 has no trough, which
  // wave_trough (or wave_depth before it) stops.
  Lines WaveHeightsZero() const {
    Lines lines;
    for (const auto& [w, row, on] : ComputedWaveRows()) {
      const eng::StandingWave s = eng::standing_wave(w);
      if (eng::wave_height_none(w.hd) && eng::wave_depth_sound(s) &&
          eng::wave_trough_sound(w.hd, s))
        lines.push_back({row + "設計波高 HD = " + F3(w.hd), on});
    }
    return lines;
  }

  // Every computed row that the standing-wave rows have not stopped or asked about: a standing
  // wave higher than h lies beyond the breaking limit, which wave_breaking asks about.
  Lines WaveHeightsOverDepth() const {
    Lines lines;
    for (const auto& [w, row, on] : ComputedWaveRows()) {
      const eng::StandingWave s = eng::standing_wave(w);
      if (eng::sea_bed_at_a_given(w) && eng::wave_higher_than_depth(w.hd, s) &&
          eng::wave_depth_sound(s) && eng::wave_trough_sound(w.hd, s) &&
          eng::wave_below_breaking(w.hd, s))
        lines.push_back({row + "設計波高 HD = " + F3(w.hd) + " ,   水深 h = " + F3(s.h) +
                             "   （A位置 標高 = " + F3(w.za) + " ,   潮位 = " + F3(w.tide) + "）",
                         on});
    }
    return lines;
  }

  // The lower end cuts the pressure of the computed receding-wave rows between the top of their
  // diagram and the wall base, or nowhere.
  Lines WaveLowLevel() const {
    const std::optional<double> base = eng::wall_base(blocks_);
    if (prj_.HaatsuLowSw != 1 || !base)
      return {};
    const double low = prj_.HaatsuLowLv, crown = CrestLevel(prj_);
    Lines lines;
    for (int t = 0; t < kTideCnt; ++t)
      if (eng::case_on(prj_.CaseSw.data(), t, 2) && prj_.CaseTide[t] > *base &&
          !eng::wave_low_level_used(low, prj_.CaseTide[t], crown, *base))
        lines.push_back({"  " + eng::given_table_caption(3 * t + 2) + "   波圧作用下端高 = " +
                             F3(low) + " ,   潮位 = " + F3(prj_.CaseTide[t]) +
                             " ,   天端高 = " + F3(crown) + " ,   壁体底面高 = " + F3(*base),
                         Plus(CrownOn(), Ons(prj_.HaatsuLowLv, prj_.CaseTide[t], prj_.BlkDat))});
    return lines;
  }

  // Against the crown alone, where a seismic case computes the pressure: a ground above the water
  // of a tide is a berth that dries at that tide, which the run takes as it should.
  Lines DosuiGroundLevel() const {
    if (prj_.DosuiSw != 1 || prj_.DosuiGroundSw != 1 || !SeismicComputed())
      return {};
    const double ground = prj_.DosuiGroundLv, crown = CrestLevel(prj_);
    if (eng::ground_below(ground, crown))
      return {};
    return {{"  地盤高 = " + F3(ground) + " ,   天端高 = " + F3(crown),
             Plus(CrownOn(), Ons(prj_.DosuiGroundLv))}};
  }

  // Every study point takes every surcharge row: a row ending at or before the most seaward point
  // of one point's related blocks loads no wall there, whatever it lies over at another point.
  Lines SurchargeInFront() const {
    Lines lines;
    for (int r = 0; r < 5; ++r) {
      const double x1 = prj_.JskajyuX1[r], x2 = prj_.JskajyuX2[r];
      if (!eng::surcharge_row_typed(x1, x2) || !(x1 < x2))
        continue;
      for (const PointPlane& pp : planes_) {
        double front = INFINITY;
        for (const eng::BlockOutline& o : pp.related)
          for (double x : o.x)
            front = std::min(front, x);
        if (front < INFINITY && x2 <= front + eng::kRelationTol)
          lines.push_back({"  上載荷重" + std::to_string(r + 1) + "   Xmin = " + F3(x1) +
                               " ,   Xmax = " + F3(x2) + " ,   検討点 " +
                               KntName(prj_, pp.k, true) + " の壁体前面 X = " + F3(front),
                           Plus(PlaneOn(pp.k), Ons(prj_.JskajyuX1[r], prj_.JskajyuX2[r]))});
      }
    }
    return lines;
  }

  // A row with a range and a load in a computed case.
  bool SurchargeLoads(int r) const {
    const double x1 = prj_.JskajyuX1[r], x2 = prj_.JskajyuX2[r];
    if (!eng::surcharge_row_typed(x1, x2) || !(x1 < x2))
      return false;
    for (int c = 0; c < kCaseCnt; ++c)
      if (eng::case_on(prj_.CaseSw.data(), c) &&
          std::fabs(prj_.JskajyuQ[r][c]) >= eng::kRelationTol)
        return true;
    return false;
  }

  // Where the checks take the surcharge on the wall. The ground surface starts on the blocks at
  // the start of the first such row that has a block under it and follows their top landward;
  // each row loads the part within its range. The crown's front face: the most seaward point of
  // the blocks at their highest level.
  Lines SurchargesOverSea() const {
    if (prj_.JskajyuStabSw != 1 && prj_.JskajyuBearingSw != 1)
      return {};
    double crown = -INFINITY, front = INFINITY;
    for (const eng::BlockOutline& o : blocks_)
      for (double y : o.y)
        crown = std::max(crown, y);
    for (const eng::BlockOutline& o : blocks_)
      for (std::size_t i = 0; i < o.x.size() && i < o.y.size(); ++i)
        if (o.y[i] >= crown - eng::kRelationTol)
          front = std::min(front, o.x[i]);
    std::optional<double> start;
    for (int r = 0; r < 5 && !start; ++r)
      if (SurchargeLoads(r) && eng::top_of_blocks(blocks_, prj_.JskajyuX1[r]))
        start = prj_.JskajyuX1[r];
    if (!start)
      return {};
    const double lwl = prj_.CaseTide[0];
    Lines lines;
    for (int r = 0; r < 5; ++r) {
      if (!SurchargeLoads(r))
        continue;
      const double lo = std::max(prj_.JskajyuX1[r], *start);
      const double hi = std::min(prj_.JskajyuX2[r], front);
      if (!(hi - lo > eng::kRelationTol))
        continue;
      // The lowest top under the part: at its ends and at the vertices between them.
      std::optional<double> low;
      auto at = [&](double x) {
        const std::optional<double> t = eng::top_of_blocks(blocks_, x);
        if (t && (!low || *t < *low))
          low = t;
      };
      at(lo + eng::kBlockContactTol);
      at(hi - eng::kBlockContactTol);
      for (const eng::BlockOutline& o : blocks_)
        for (double x : o.x)
          if (x > lo && x < hi)
            at(x);
      if (low && eng::surcharge_on_sea(*low, lwl))
        lines.push_back({"  上載荷重" + std::to_string(r + 1) + "   Xmin = " +
                             F3(prj_.JskajyuX1[r]) + " ,   載荷面の標高 = " + F3(*low) +
                             " ,   天端の前面 X = " + F3(front) + " ,   L.W.L. = " + F3(lwl),
                         Ons(prj_.JskajyuX1[r], prj_.JskajyuX2[r], prj_.CaseTide[0], prj_.BlkDat,
                             prj_.KntDat)});
    }
    return lines;
  }

  // The nearest related block of the study points the flags pick; infinity when there is none.
  template <class Uses> double DistanceToRelated(double x, double y, Uses uses) const {
    double d = INFINITY;
    for (int k = 0; k < KntCount(prj_); ++k)
      if (prj_.KntDat[k].No >= 0 && uses(k))
        for (const eng::BlockOutline& o : blocks_)
          if (prj_.KntDat[k].RelBlk[o.block] == 1)
            d = std::min(d, eng::distance_to_block(o, x, y));
    return d;
  }

  // The forces the page stores for the computed cases whose arms come from their point.
  Lines ForcePointsOffWall() const {
    Lines lines;
    for (int c = 0; c < kCaseCnt; ++c) {
      if (!eng::case_on(prj_.CaseSw.data(), c))
        continue;
      for (int r = 0; r < std::clamp(prj_.GaiCnt[c], 0, 10); ++r) {
        const GaiRec& f = prj_.GaiDat[r][c];
        if (f.MSw != 0)
          continue;
        const double d = DistanceToRelated(f.X, f.Y, [&f](int k) { return f.Use[k] == 1; });
        if (d > eng::rel::kWallPointReach && d < INFINITY)
          lines.push_back({"  " + eng::given_table_caption(c) + "   No." + std::to_string(r + 1) +
                               " " + f.Name + "   作用位置 (" + F3(f.X) + ", " + F3(f.Y) +
                               ") ,   関連ブロックからの距離 = " + F3(d),
                           Ons(f.X, f.Y, prj_.KntDat, prj_.BlkDat)});
      }
    }
    return lines;
  }

  // The anchor's head against each study point that considers it alone: a head inside the blocks
  // of one point may lie below the plane of another, where its arms change sign.
  Lines AnchorHeadOffWall() const {
    if (prj_.AnkaOn != 1)
      return {};
    const double x = prj_.AnkaX, y = prj_.AnkaY;
    Lines lines;
    for (const PointPlane& pp : planes_) {
      const KntRec& p = prj_.KntDat[pp.k];
      if (prj_.KntAnkaSw[pp.k] != 1 || pp.related.empty())
        continue;
      double d = INFINITY;
      for (const eng::BlockOutline& o : pp.related)
        d = std::min(d, eng::distance_to_block(o, x, y));
      const double level = eng::StudyPlane{p.X, p.Y, p.Incl}.level_at(x);
      if (eng::anchor_head_sound(y, level, d))
        continue;
      const bool below = !eng::anchor_head_sound(y, level, 0.0);
      std::string line = "  検討点 " + KntName(prj_, pp.k, true) + "   設置位置 (" + F3(x) + ", " +
                         F3(y) + ") ,   関連ブロックからの距離 = " + F3(d);
      if (below)
        line += " ,   検討面の高さ = " + F3(level);
      lines.push_back({line, Plus(PlaneOn(pp.k), Ons(prj_.AnkaX, prj_.AnkaY))});
    }
    return lines;
  }

  // other forces: the forces stored for the computed cases, each named by its table and row.
  template <class F> void EachForce(F&& f) const {
    for (int c = 0; c < kCaseCnt; ++c) {
      if (!eng::case_on(prj_.CaseSw.data(), c))
        continue;
      for (int r = 0; r < std::clamp(prj_.GaiCnt[c], 0, kGaiMax); ++r) {
        const GaiRec& g = prj_.GaiDat[r][c];
        f(g, "  " + eng::given_table_caption(c) + "   No." + std::to_string(r + 1) + " " + g.Name);
      }
    }
  }

  bool UsedAtSomePoint(const GaiRec& g) const {
    for (int k = 0; k < KntCount(prj_); ++k)
      if (g.Use[k] != 0)
        return true;
    return false;
  }

  Lines GaiMomentsGiven() const {
    Lines lines;
    EachForce([&](const GaiRec& g, const std::string& at) {
      if (UsedAtSomePoint(g) && eng::gai_moment_lost(g.X, g.Y, g.MSw, g.MV, g.MH))
        lines.push_back({at + "   X = " + F3(g.X) + " ,   Y = " + F3(g.Y) +
                             " ,   MV = " + F3(g.MV) + " ,   MH = " + F3(g.MH),
                         Ons(g.X, g.Y, g.MV, g.MH)});
    });
    return lines;
  }

  Lines GaiPointsMissing() const {
    Lines lines;
    EachForce([&](const GaiRec& g, const std::string& at) {
      if (UsedAtSomePoint(g) && eng::gai_point_missing(g.V, g.H, g.X, g.Y, g.MSw, g.MV, g.MH))
        lines.push_back({at + "   V = " + F3(g.V) + " ,   H = " + F3(g.H) + " ,   X = " + F3(g.X) +
                             " ,   Y = " + F3(g.Y) +
                             " ,   M計算SW = " + (g.MSw != 0 ? "入力値" : "計算値"),
                         Ons(g.V, g.H, g.X, g.Y, g.MV, g.MH)});
    });
    return lines;
  }

  Lines GaiUnused() const {
    Lines lines;
    EachForce([&](const GaiRec& g, const std::string& at) {
      if (!UsedAtSomePoint(g) && eng::gai_has_values(g.V, g.H, g.MSw, g.MV, g.MH))
        lines.push_back(
            {at + "   V = " + F3(g.V) + " ,   H = " + F3(g.H), Ons(g.V, g.H, g.MV, g.MH)});
    });
    return lines;
  }

  // Passive fill, bearing and seismic coefficients.

  bool SeismicComputed() const { return eng::seismic_case_computed(prj_.CaseSw.data()); }

  // The study points whose passive resistance is computed from their fill.
  template <class F> Lines EachPassiveFill(F&& f) const {
    Lines lines;
    if (prj_.PpMode == 1)
      for (int k = 0; k < KntCount(prj_); ++k)
        if (prj_.KntDat[k].No >= 0 && prj_.PpDat[k].Sw == 2)
          f(prj_.PpDat[k], "  検討点 " + KntName(prj_, k, true) + "   ", lines);
    return lines;
  }

  Lines PassiveFillWidths() const {
    return EachPassiveFill([](const PpRec& f, const std::string& at, Lines& lines) {
      if (eng::typed_negative(f.TopW) || eng::typed_negative(f.BaseW))
        lines.push_back(
            {at + "天端幅 = " + F3(f.TopW) + " ,   底面幅 = " + F3(f.BaseW), Ons(f.TopW, f.BaseW)});
    });
  }

  // k' is the fill's seismic angle in the seismic cases only.
  Lines PassiveFillKd() const {
    if (!SeismicComputed())
      return {};
    return EachPassiveFill([](const PpRec& f, const std::string& at, Lines& lines) {
      if (eng::typed_negative(f.Kd))
        lines.push_back({at + "k' = " + F3(f.Kd), Ons(f.Kd)});
    });
  }

  Lines PassiveFillAboveCrown() const {
    const double crown = CrestLevel(prj_);
    return EachPassiveFill([&](const PpRec& f, const std::string& at, Lines& lines) {
      if (eng::level_above(f.TopLv, crown))
        lines.push_back({at + "天端標高 = " + F3(f.TopLv) + " ,   天端高 = " + F3(crown),
                         Plus(CrownOn(), Ons(f.TopLv))});
    });
  }

  // The level of the lowest study point, the base of the bearing check.
  const double& BaseLevel() const { return prj_.KntDat[std::max(KntCount(prj_) - 1, 0)].Y; }
  // The last study point is the wall base the later stages take: no registered point lies below
  // it. Where one does, the order's stop before these rows names it.
  bool LastIsBase() const { return PointsBelowLast(prj_).empty(); }

  // The sections in use, each named by its letter, with the level of the lowest study point
  // (the base the bearing check measures from).
  template <class F> Lines EachGround(F&& f) const {
    Lines lines;
    const int n = KntCount(prj_);
    if (n == 0)
      return lines;
    const double y0 = prj_.KntDat[n - 1].Y;
    for (int i = 0; i < std::clamp(prj_.JbCnt, 0, kJbMax); ++i)
      f(prj_.JbDat[i], y0, "  " + Letter('A' + i) + "断面   ", lines);
    return lines;
  }

  Lines GroundBeta() const {
    const bool partial = prj_.PsfMethod != 0;
    return EachGround([&](const JbRec& s, double, const std::string& at, Lines& lines) {
      if (eng::ground_uses_beta(s.Type) && eng::beta_of_other_method(s.Beta, prj_.PsfMethod))
        lines.push_back({at + "形状係数 β = " + F3(s.Beta) + " ,   " +
                             (partial ? "部分係数法（β = 1.0）" : "安全率法（β = 0.5）"),
                         Ons(s.Beta)});
    });
  }

  Lines GroundDepths() const {
    static constexpr const char* kNames[] = {"ＤS1", "ＤS2", "ＤN1", "ＤN2"};
    return EachGround([](const JbRec& s, double, const std::string& at, Lines& lines) {
      const double* const v[] = {&s.Ds[0], &s.Ds[1], &s.Dn[0], &s.Dn[1]};
      const eng::GroundDepthUse use = eng::ground_depths_used(s.Type);
      for (int i = 0; i < 4; ++i)
        if (use.used[i] && eng::typed_negative(*v[i]))
          lines.push_back({at + kNames[i] + " = " + F3(*v[i]), Ons(*v[i])});
    });
  }

  // "海底面 = -6.000 （検討点 -6.000 − ＤS1 0.000 ＋ ＤS2 0.000）"
  static std::string Seabed(const JbRec& s, double y0, double seabed) {
    const bool clay = s.Type == eng::ground_kind::clay;
    const auto& d = clay ? s.Dn : s.Ds;
    const std::string n = clay ? "ＤN" : "ＤS";
    return "海底面 = " + F3(seabed) + " （検討点 " + F3(y0) + " − " + n + "1 " + F3(d[0]) + " ＋ " +
           n + "2 " + F3(d[1]) + "）";
  }

  // The sea bed below the base: where the last point is not the base, the order's stop says so.
  Lines GroundSeabed() const {
    if (!LastIsBase())
      return {};
    const double crown = CrestLevel(prj_);
    return EachGround([&](const JbRec& s, double y0, const std::string& at, Lines& lines) {
      const std::optional<double> bed =
          eng::ground_seabed_level(s.Type, y0, s.Ds.data(), s.Dn.data());
      if (bed && eng::level_above(*bed, crown))
        lines.push_back({at + Seabed(s, y0, *bed) + " ,   天端高 = " + F3(crown),
                         Plus(CrownOn(), Ons(s.Ds, s.Dn, BaseLevel()))});
    });
  }

  // The clay's cohesion of each section: that between the sand piles for SCP ground.
  struct Cohesion {
    bool scp;
    double c0, k, level;
  };
  // The values of that cohesion, as the section holds them.
  static std::vector<Span> CohesionOn(const JbRec& s) {
    return eng::uses_scp_cohesion(s.Type) ? Ons(s.ScpC, s.ScpK, s.ScpCLv)
                                          : Ons(s.ClayC, s.ClayK, s.ClayCLv);
  }
  static Cohesion CohesionOf(const JbRec& s) {
    const bool scp = eng::uses_scp_cohesion(s.Type);
    return scp ? Cohesion{true, s.ScpC, s.ScpK, s.ScpCLv}
               : Cohesion{false, s.ClayC, s.ClayK, s.ClayCLv};
  }

  // "粘性土上面 = -7.500 （検討点 -6.000 − ＤS1 0.000 − ＤN1 1.500）"
  static std::string ClayTop(const JbRec& s, double y0, double top) {
    std::string from = "（検討点 " + F3(y0);
    if (s.Type != eng::ground_kind::clay)
      from += " − ＤS1 " + F3(s.Ds[0]);
    if (s.Type != eng::ground_kind::scp)
      from += " − ＤN1 " + F3(s.Dn[0]);
    return "粘性土上面 = " + F3(top) + " " + from + "）";
  }

  // The clay each section's bearing check reads, its cohesion at its top with the line that
  // shows how it comes (c shown as given).
  template <class F> Lines EachClayTop(F&& f) const {
    return EachGround([&](const JbRec& s, double y0, const std::string& at, Lines& lines) {
      if (!eng::clay_read(s.Type))
        return;
      const Cohesion h = CohesionOf(s);
      const double top = eng::clay_top_level(s.Type, y0, s.Ds.data(), s.Dn.data());
      const double c = eng::clay_cohesion(h.c0, h.k, h.level, top);
      auto line = [&](double shown) {
        return at + ClayTop(s, y0, top) + " ,   " + (h.scp ? "砂杭間粘性土の" : "") +
               "粘着力 = " + F3(shown) + " （c " + F3(h.c0) + " ＋ k " + F3(h.k) +
               " × （粘着力基準高 " + F3(h.level) + " − 上面 " + F3(top) + "））";
      };
      f(s, c, line, lines);
    });
  }

  Lines GroundCohesionSign() const {
    return EachClayTop([&](const JbRec& s, double c, const auto& line, Lines& lines) {
      if (!eng::cohesion_not_negative(c))
        lines.push_back({line(c), Plus(CohesionOn(s), Ons(s.Ds, s.Dn, BaseLevel()))});
    });
  }

  // A cohesion below 0 is the sign's stop; this one takes 0 too, rounded as the bearing check
  // rounds it.
  Lines GroundCohesionPort() const {
    if (prj_.Kijun != 1)
      return {};
    return EachClayTop([&](const JbRec& s, double c, const auto& line, Lines& lines) {
      const double c_r = RoundValue(c, 0.001, 0, prj_.MarumeRuleSw, prj_.MarumeSw);
      if (eng::cohesion_not_negative(c) && !eng::port_cohesion_usable(prj_.Kijun, c_r))
        lines.push_back({line(c_r), Plus(CohesionOn(s), Ons(s.Ds, s.Dn, BaseLevel(), prj_.Kijun))});
    });
  }

  Lines GroundCohesionLevel() const {
    if (!LastIsBase())
      return {};
    return EachGround([&](const JbRec& s, double y0, const std::string& at, Lines& lines) {
      const Cohesion h = CohesionOf(s);
      const std::optional<double> bed =
          eng::ground_seabed_level(s.Type, y0, s.Ds.data(), s.Dn.data());
      if (bed && eng::cohesion_grows(s.Type, h.k) && eng::level_above(h.level, *bed))
        lines.push_back({at + (h.scp ? "砂杭間粘性土の" : "") + "粘着力基準高 = " + F3(h.level) +
                             " ,   " + Seabed(s, y0, *bed) + " ,   海底面での k・Δ = " + F3(h.k) +
                             " × " + F3(h.level - *bed) + " = " + F3(h.k * (h.level - *bed)),
                         Plus(CohesionOn(s), Ons(s.Ds, s.Dn, BaseLevel()))});
    });
  }

  // Each layer u (from 1) of the φ tables of the sections whose sandy formula takes φ from them,
  // named by its row of the dialog's table (row 1 the top of the profile).
  template <class F> Lines EachFaiLayer(F&& f) const {
    return EachGround([&f](const JbRec& s, double, const std::string& at, Lines& lines) {
      if (eng::sandy_phi_used(s.Type) && eng::phi_from_fai_table(s.PhiFormula))
        for (int u = 1; u < std::clamp(s.FaiCnt, 0, kFaiMax); ++u)
          f(s, u, at + "φ算定 " + std::to_string(u + 1) + "行目 ", lines);
    });
  }

  Lines FaiThickness() const {
    return EachFaiLayer([](const JbRec& s, int u, const std::string& at, Lines& lines) {
      if (!eng::fai_thickness_fits(s.FaiLv[u - 1], s.FaiLv[u], s.FaiThk[u]))
        lines.push_back({at + "層厚 = " + F3(s.FaiThk[u]) +
                             " ,   標高の差 = " + F3(s.FaiLv[u - 1] - s.FaiLv[u]) + " （" +
                             std::to_string(u) + "行目 " + F3(s.FaiLv[u - 1]) + " − " +
                             std::to_string(u + 1) + "行目 " + F3(s.FaiLv[u]) + "）",
                         Ons(s.FaiThk[u], s.FaiLv[u - 1], s.FaiLv[u])});
    });
  }

  // The ground page shows D3 wherever the bearing check reads it.
  Lines GroundD3() const {
    return EachGround([](const JbRec& s, double, const std::string& at, Lines& lines) {
      if (eng::forced_overburden_read(s.Type) && eng::typed_negative(s.D3))
        lines.push_back({at + "Ｄ3 = " + F3(s.D3), Ons(s.D3)});
    });
  }

  eng::SeismicKh Kh() const {
    return {prj_.JknKh[0], prj_.JknKh[1], prj_.JknKh[2], prj_.MikakeKhSw};
  }

  std::string KhLine() const {
    std::string line = "  土圧用 = " + F3(prj_.JknKh[0]) + " ,   慣性力用 = " + F3(prj_.JknKh[2]);
    if (prj_.MikakeKhSw == 1)
      line += " ,   見かけの震度 k' = " + F3(prj_.JknKh[1]);
    return line;
  }

  // Each earth-pressure coefficient that is not 0 on a line of its own, then the inertia's.
  Lines SeismicInertiaZero() const {
    const eng::SeismicKh k = Kh();
    if (!SeismicComputed() || !eng::inertia_kh_missing(k))
      return {};
    const std::vector<Span> on = Ons(prj_.JknKh);
    Lines lines;
    if (!eng::seismic_kh_zero(k.earth))
      lines.push_back({"  土圧用 = " + F3(k.earth), on});
    if (k.apparent_sw == 1 && !eng::seismic_kh_zero(k.apparent))
      lines.push_back({"  見かけの震度 k' = " + F3(k.apparent), on});
    lines.push_back({"  慣性力用 = " + F3(k.inertia), on});
    return lines;
  }

  Lines SeismicAllZero() const {
    if (!SeismicComputed() || !eng::seismic_kh_all_zero(Kh()))
      return {};
    return {{KhLine(), Ons(prj_.JknKh)}};
  }

  // The seismic cases that take k' in some layer of a study point in use.
  Lines ApparentKhBelow() const {
    if (!eng::apparent_kh_below_earth(Kh()))
      return {};
    Lines lines;
    for (int t = 0; t < kTideCnt; ++t) {
      if (!eng::case_on(prj_.CaseSw.data(), t, 1))
        continue;
      for (int k = 0; k < KntCount(prj_); ++k) {
        const KntRec& p = prj_.KntDat[k];
        if (p.No >= 0 &&
            eng::layer_below_rwl(p.ApY.data(), std::clamp(p.ApCnt, 0, kApMax), prj_.CaseRwl[t])) {
          lines.push_back(
              {"  " + eng::given_table_caption(3 * t + 1) + "   R.W.L = " + F3(prj_.CaseRwl[t]) +
                   " ,   k' = " + F3(prj_.JknKh[1]) + " ,   土圧用 = " + F3(prj_.JknKh[0]),
               Ons(prj_.JknKh[0], prj_.JknKh[1], prj_.CaseRwl[t], p.ApY)});
          break;
        }
      }
    }
    return lines;
  }
  // Factors on the unsafe side of 1, each by its role in its column.

  // "  <box>（<column>） = 0.850" for a factor in use on the unsafe side of 1 for its role.
  static void Side(Lines& lines, eng::FactorRole role, const std::string& box, const double& v) {
    if (!eng::factor_on_safe_side(role, v))
      lines.push_back({"  " + box + " = " + F3(v), Ons(v)});
  }

  static std::string InState(const eng::ItemDomain& d, int s) {
    return std::string(d.box) + "（" + eng::kCaseStateNames[s] + "）";
  }

  // The required ones the checks of the computed states divide by; the receding wave takes the
  // normal column.
  Lines SafetyFactorSides() const {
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
  // force, the passive resistance's and the cellular fill's pull-out.
  bool OverturningReadElsewhere() const {
    bool passive = prj_.PpMode == 2;
    if (prj_.PpMode == 1)
      for (int k = 0; k < KntCount(prj_); ++k)
        passive = passive || (prj_.KntDat[k].No >= 0 && prj_.PpDat[k].Sw == 2);
    return prj_.AnkaOn == 1 || passive || MaterialsOf(prj_).pull_out;
  }

  // The partial factors a computed check reads, each in the columns its role judges. The
  // residual water level's factor scales a level, whose sign decides the side; the negative
  // uplift's side is the direction the receding wave gives it; the circular-slip factors go to the
  // slope-stability program only.
  Lines PartialFactorSides() const {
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
               std::string(eng::dom::psf_shallow_rows[r].box) + "（" + PsfStateName(s) + "）",
               v[s]);
    }
    return lines;
  }

  // The wave against the water in front, the uplift's toe points, the embankment's shape.

  // Every computed receding-wave row whose formula is chosen by the depth at B.
  Lines WaveDryFronts() const {
    Lines lines;
    for (const auto& [w, row, on] : ComputedWaveRows())
      if (!eng::wave_front_in_water(w))
        lines.push_back({row + "B位置 標高 = " + F3(w.zb) + " ,   潮位 = " + F3(w.tide) +
                             "   （水深 d = " + F3(w.tide - w.zb) + "）",
                         on});
    return lines;
  }

  // The registered study points whose toe points a receding-wave case uses, both typed.
  template <class F> void EachUsedToes(F&& f) const {
    if (!eng::uplift_computed(prj_.CaseSw.data(), prj_.UpliftOff.data()))
      return;
    for (const PointPlane& pp : planes_) {
      const KntToeRec& t = prj_.KntToe[pp.k];
      if (eng::toe_point_set(t.X[0], t.Y[0]) && eng::toe_point_set(t.X[1], t.Y[1]))
        f(pp, t.X[0], t.X[1], Ons(t.X[0], t.X[1]));
    }
  }

  Lines UpliftToeOrder() const {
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
  Lines UpliftToesBeyondBase() const {
    Lines lines;
    EachUsedToes([&](const PointPlane& pp, double, double back, std::vector<Span> on) {
      std::vector<eng::BlockOutline> carriers;
      for (int i : pp.found.below)
        carriers.push_back(FilledOutlineOf(prj_, pp.related[i].block));
      for (const eng::BlockOutline& o : pp.others)
        carriers.push_back(FilledOutlineOf(prj_, o.block));
      const KntRec& p = prj_.KntDat[pp.k];
      const std::optional<double> heel =
          eng::uplift_heel_x(pp.related, carriers, {p.X, p.Y, p.Incl});
      if (heel && !eng::back_toe_on_base(back, *heel))
        lines.push_back({"  検討点 " + KntName(prj_, pp.k, true) + "   後趾点 X = " + F3(back) +
                             " ,   底面の陸側の端 X = " + F3(*heel),
                         Plus(PlaneOn(pp.k), on)});
    });
    return lines;
  }

  int EmbankmentPoints() const {
    return prj_.MoritsuchiSw == 1 ? std::clamp(prj_.MoritsuchiCnt, 0, kMoritsuchiMax) : 0;
  }

  std::string EmbankmentPoint(int i, double v, const char* axis) const {
    return "構成点No." + std::to_string(i + 1) + " " + axis + " = " + F3(v);
  }

  Lines EmbankmentPointOrder() const {
    Lines lines;
    const auto& x = prj_.MoritsuchiX;
    for (int i = 1; i < EmbankmentPoints(); ++i)
      if (!eng::embankment_points_ordered(x[i - 1], x[i]))
        lines.push_back(
            {"  " + EmbankmentPoint(i, x[i], "X") + " ,   " + EmbankmentPoint(i - 1, x[i - 1], "X"),
             Ons(x[i], x[i - 1])});
    return lines;
  }

  // The points each registered study point takes: from the one at its first action point on.
  Lines EmbankmentPointsBelow() const {
    Lines lines;
    const int n = EmbankmentPoints();
    for (const PointPlane& pp : planes_) {
      const KntRec& p = prj_.KntDat[pp.k];
      if (p.ApCnt <= 0)
        continue;
      const int start = eng::embankment_start(prj_.MoritsuchiX.data(), prj_.MoritsuchiY.data(), n,
                                              p.ApX[0], p.ApY[0]);
      for (int i = std::max(start, 0) + 1; start >= 0 && i < n; ++i)
        if (!eng::embankment_point_not_below(prj_.MoritsuchiY[i], p.ApY[0]))
          lines.push_back({"  検討点 " + KntName(prj_, pp.k, true) + "   " +
                               EmbankmentPoint(i, prj_.MoritsuchiY[i], "Y") +
                               " ,   開始土圧作用点 Y = " + F3(p.ApY[0]),
                           Ons(prj_.MoritsuchiY[i], p.ApY[0], p.ApX[0])});
    }
    return lines;
  }

  // Tas = Tus / factor and the anchorage length of every state, the receding wave's Fs the
  // normal state's.
  Lines AnchorFactorSides() const {
    if (prj_.AnkaOn != 1)
      return {};
    Lines lines;
    for (const auto& [d, v] : {std::pair{&eng::dom::ankar_sf, &prj_.AnkaFs},
                               std::pair{&eng::dom::ankar_tas, &prj_.AnkaTasFs}})
      for (int s = 0; s < 3; ++s)
        Side(lines, eng::FactorRole::required, InState(*d, s), (*v)[s]);
    return lines;
  }

  // The anchorage length of the anchor chosen from the catalogue, where the anchor method is on.
  Lines AnchorBondsZero() const {
    if (prj_.AnkaOn != 1)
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
  Lines PullOutCoefficients(bool (*sound)(double)) const {
    Lines lines;
    if (prj_.SnakaSw == 1)
      for (const auto& [name, v] :
           {std::pair{"土圧係数 K", &prj_.SnakaK}, std::pair{"摩擦係数 f", &prj_.SnakaF}})
        if (!sound(*v))
          lines.push_back({std::string("  ") + name + " = " + F3(*v), Ons(*v)});
    return lines;
  }
  Lines PullOutCoefficientSigns() const {
    return PullOutCoefficients(eng::coefficient_not_negative);
  }
  Lines PullOutCoefficientSizes() const {
    return PullOutCoefficients(
        [](double v) { return eng::factor_on_safe_side(eng::FactorRole::resistance, v); });
  }

  // Every study point the check judges, as rule 7 its μ above 0.
  Lines FrictionSizes() const {
    Lines lines;
    for (const PointPlane& pp : planes_) {
      const double mu = prj_.KntDat[pp.k].Mu;
      if (!eng::friction_not_above_one(mu))
        lines.push_back({"  検討点 " + KntName(prj_, pp.k, true) + "   摩擦係数 μ = " + F3(mu),
                         Ons(prj_.KntDat[pp.k].Mu)});
    }
    return lines;
  }

  const Project& prj_;
  CheckOutcome& outcome_;
  StoppedValues& stopped_;
  const std::vector<eng::BlockOutline> blocks_;
  const std::vector<PointPlane> planes_;
};

} // namespace

int CheckInputRelations(const Project& prj, CheckOutcome& outcome, StoppedValues& stopped) {
  RelationChecker(prj, outcome, stopped).Run();
  return outcome.result();
}

int CheckInputRelations(const Project& prj, UserMessages& msg, StoppedValues& stopped) {
  CheckOutcome outcome(msg);
  return CheckInputRelations(prj, outcome, stopped);
}

int CheckInputRelations(const Project& prj, UserMessages& msg) {
  // The bindings only take the addresses of the values.
  StoppedValues stopped = OutsideInputDomains(const_cast<Project&>(prj));
  return CheckInputRelations(prj, msg, stopped);
}

} // namespace qlv
