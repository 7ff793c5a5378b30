#include "main/check/relation_check.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "main/check/check_common.h"
#include "main/check/input_check.h"
#include "main/check/input_domains.h"
#include "main/check/relation_finders.h"
#include "main/project/block_outline.h"
#include "rules/block_planes.h"
#include "rules/input_relations.h"
#include "rules/load_cases.h"
#include "rules/relation_points.h"

namespace qlv {
namespace relation {

using namespace check;

eng::StudyPlane TypedPlane(const Project& prj, int k) {
  const KntRec& p = prj.KntDat[k];
  eng::StudyPlane plane{p.X, p.Y, p.Incl};
  plane.unit = eng::coordinate_unit(prj.MarumeSw);
  return plane;
}

eng::BlockOutline OutlineOf(const Project& prj, int slot, bool filled) {
  eng::BlockOutline o;
  o.block = slot;
  const auto add = [&o](double x, double y) {
    o.x.push_back(x);
    o.y.push_back(y);
  };
  if (filled)
    ForEachFilledOutlineVertex(prj.BlkDat[slot], add);
  else
    ForEachOutlineVertex(prj.BlkDat[slot], add);
  return o;
}

namespace {

std::vector<eng::BlockOutline> RelatedOutlines(const Project& prj) {
  std::vector<eng::BlockOutline> out;
  for (int slot = 0; slot < kBlkMax; ++slot)
    if (Related(prj, slot))
      out.push_back(OutlineOf(prj, slot));
  return out;
}

// Every study point the calculation computes.
std::vector<PointPlane> JudgePlanes(const Project& prj, const std::vector<eng::PointView>& points) {
  std::vector<PointPlane> out;
  for (int k : eng::computed_points(points)) {
    PointPlane pp{k, {}, {}, {}, {}};
    const eng::PlaneBlocks on = PlaneBlocksOf(prj, k);
    for (int slot : on.related)
      pp.related.push_back(OutlineOf(prj, slot));
    for (int slot : on.others)
      pp.others.push_back(OutlineOf(prj, slot));
    const eng::StudyPlane typed = TypedPlane(prj, k);
    pp.plane = eng::judged_plane(pp.related, typed);
    pp.found = eng::judge_plane(pp.related, pp.others, typed);
    out.push_back(std::move(pp));
  }
  return out;
}

} // namespace

RelationData::RelationData(const Project& p)
    : prj(p), points(PointViews(p)), blocks(RelatedOutlines(p)), planes(JudgePlanes(p, points)) {}

// The values the crown the calculation file carries comes from: the level typed, or the blocks.
std::vector<Span> RelationFinder::CrownOn() const {
  return prj_.JknTopSw == 0 ? Ons(prj_.JknTopLv, prj_.BlkDat) : Ons(prj_.JknTopLv);
}

// A tide row with a case switched on: the calculation reads its tide and residual water levels.
bool RelationFinder::RowComputed(int t) const {
  return eng::tide_row_on(prj_.CaseSw.data(), t);
}

// What a study point's plane and its related blocks come from: the point and every block.
std::vector<Span> RelationFinder::PlaneOn(int k) const {
  return Ons(prj_.KntDat[k], prj_.BlkDat);
}

eng::StudyPlane RelationFinder::JudgedPlane(int k) const {
  for (const PointPlane& pp : planes_)
    if (pp.k == k)
      return pp.plane;
  return TypedPlane(prj_, k);
}

double RelationFinder::Unit() const {
  return eng::coordinate_unit(prj_.MarumeSw);
}

// A seismic case is computed.
bool RelationFinder::SeismicComputed() const {
  return eng::seismic_case_computed(prj_.CaseSw.data());
}

// The last study point is the wall base the later stages take: no computed point lies below
// it. Where one does, the order's stop before these rows names it.
bool RelationFinder::LastIsBase() const {
  return eng::points_below_last(points_).empty();
}

} // namespace relation

namespace {

using eng::Relation;
using namespace check;
using namespace relation;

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

// A finder of a group, run on the project's data.
template <class> struct GroupOf;
template <class Group> struct GroupOf<Lines (Group::*)() const> { using type = Group; };
template <auto Find> Lines By(const RelationData& d) {
  return (typename GroupOf<decltype(Find)>::type(d).*Find)();
}

class RelationChecker {
public:
  RelationChecker(const Project& prj, CheckOutcome& outcome, StoppedValues& stopped)
      : data_(prj), outcome_(outcome), stopped_(stopped) {}

  void Run() {
    for (const Relation* r : eng::kRelations)
      Report(*r, Find(*r));
  }
  // One row, its box shown as `shown` words it.
  void RunRow(const Relation& r, const Relation& shown) { Report(shown, Find(r)); }
  bool Finds(const Relation& r) const { return !Find(r).empty(); }

private:
  // A question leaves out a line that only repeats: one on a value a stop holds (it is to be
  // typed again), or one whose every value, each a single value, an earlier question named. A value
  // is a span as a finding names it: a level inside a study point is not the point, so a line that
  // brings one not yet asked about is asked, whichever row judged the others.
  bool Repeats(const Finding& f) const {
    auto stopped = [this](const Span& s) { return stopped_.Holds(s); };
    auto asked = [this](const Span& s) {
      return std::any_of(asked_.begin(), asked_.end(),
                         [&s](const Span& a) { return a.begin == s.begin && a.end == s.end; });
    };
    // Only single values count as asked: a line naming a whole record (a study point, a block)
    // says something of its own about it, and is asked even where another question named it.
    auto single = [](const Span& s) { return s.end - s.begin <= sizeof(double); };
    return std::any_of(f.on.begin(), f.on.end(), stopped) ||
           (!f.on.empty() && std::all_of(f.on.begin(), f.on.end(), single) &&
            std::all_of(f.on.begin(), f.on.end(), asked));
  }

  // A stop holds the values its lines name, a question records them as asked about.
  void Report(const Relation& r, const Lines& found) {
    const bool stop = r.judgement == eng::Judgement::stop;
    Lines lines;
    for (const Finding& f : found)
      if (stop || !Repeats(f))
        lines.push_back(f);
    if (lines.empty())
      return;
    std::string text = r.head;
    for (const Finding& l : lines) {
      text += kCrLf + l.text;
      for (const Span& s : l.on)
        if (stop)
          stopped_.Add(s);
        else
          asked_.push_back(s);
    }
    text += std::string(kCrLf) + kCrLf + r.because;
    if (stop)
      outcome_.Stop(text, r.caption);
    else
      outcome_.Ask(text, kContinue, r.caption);
  }

  Lines Find(const Relation& r) const {
    using Finder = Lines (*)(const RelationData&);
    static constexpr std::pair<const Relation*, Finder> kFinders[] = {
        {&eng::rel::tide_trial_order, By<&LevelFinders::TideTrialOrder>},
        {&eng::rel::crown_level, By<&LevelFinders::CrownLevel>},
        {&eng::rel::given_intensity_cover, By<&LevelFinders::GivenIntensities>},
        {&eng::rel::given_force_cover, By<&LevelFinders::GivenForces>},
        {&eng::rel::pull_out_row_height, By<&LevelFinders::PullOutRows>},
        {&eng::rel::block_gamma, By<&WeightFinders::BlockGammas>},
        {&eng::rel::fill_gamma, By<&WeightFinders::FillGammas>},
        {&eng::rel::fill_gamma_dry, By<&WeightFinders::FillDryLayers>},
        {&eng::rel::fill_gamma_sub_zero, By<&WeightFinders::FillSubMissing>},
        {&eng::rel::fill_layer_weightless, By<&WeightFinders::FillWeightless>},
        {&eng::rel::block_overlap, By<&BlockFinders::BlockOverlap>},
        // Levels in their order, lengths that add up, given tables that fit.
        {&eng::rel::pull_out_row_overlap, By<&LevelFinders::PullOutOverlaps>},
        {&eng::rel::pull_out_row_above_crown, By<&LevelFinders::PullOutAboveCrown>},
        {&eng::rel::ksn_member_size, By<&BlockFinders::KsnMemberSizes>},
        {&eng::rel::ksn_footing_height, By<&BlockFinders::KsnFootings>},
        {&eng::rel::ksn_no_height, By<&BlockFinders::KsnNoHeights>},
        {&eng::rel::ksn_fill_depth, By<&BlockFinders::KsnFillDepths>},
        {&eng::rel::ksn_chamber_width, By<&BlockFinders::KsnChamberWidths>},
        {&eng::rel::ksn_chamber_length, By<&BlockFinders::KsnChamberLengths>},
        {&eng::rel::action_point_order, By<&LevelFinders::ActionPointOrder>},
        {&eng::rel::action_points_rwl, By<&LevelFinders::ActionPointsRwl>},
        {&eng::rel::action_point_level, By<&LevelFinders::ActionPointLevels>},
        {&eng::rel::embankment_layer_order, By<&LevelFinders::EmbankmentLayerOrder>},
        {&eng::rel::rwl_below_tide, By<&LevelFinders::RwlBelowTide>},
        {&eng::rel::rwl_design_below, By<&LevelFinders::RwlDesignBelow>},
        {&eng::rel::hwl_below_lwl, By<&LevelFinders::HwlBelowLwl>},
        {&eng::rel::water_above_crown, By<&LevelFinders::WaterAboveCrown>},
        {&eng::rel::tide_trial_steps, By<&LevelFinders::TideTrialSteps>},
        {&eng::rel::given_intensity_extra, By<&LevelFinders::GivenIntensityExtra>},
        {&eng::rel::given_intensity_levels, By<&LevelFinders::GivenIntensityLevels>},
        // Blocks and their study planes.
        {&eng::rel::lbk_inclined_section, By<&BlockFinders::LbkInclinedSections>},
        {&eng::rel::lbk_height, By<&BlockFinders::LbkHeights>},
        {&eng::rel::lbk_member_size, By<&BlockFinders::LbkMemberSizes>},
        {&eng::rel::block_vertices, By<&BlockFinders::BlockVertices>},
        {&eng::rel::block_outline_fold, By<&BlockFinders::OutlineFolds>},
        {&eng::rel::block_outline_crossing, By<&BlockFinders::OutlineCrossings>},
        {&eng::rel::block_outline_winding, By<&BlockFinders::OutlineWindings>},
        {&eng::rel::block_division_count, By<&BlockFinders::BlockDivisions>},
        {&eng::rel::block_centroid, By<&BlockFinders::Centroids>},
        {&eng::rel::sho_volume, By<&BlockFinders::ShoVolumes>},
        {&eng::rel::shb_layer_table, By<&BlockFinders::ShbLayerTables>},
        {&eng::rel::shb_layer_dv, By<&BlockFinders::ShbLayerDvs>},
        {&eng::rel::shb_layer_centroid, By<&BlockFinders::ShbLayerCentroids>},
        {&eng::rel::block_length_overlap, By<&BlockFinders::BlockLengthOverlaps>},
        {&eng::rel::block_weight_section, By<&BlockFinders::BlockWeightSections>},
        {&eng::rel::related_block_below, By<&BlockFinders::RelatedBelow>},
        {&eng::rel::study_point_above_blocks, By<&BlockFinders::StudyPointsAboveBlocks>},
        {&eng::rel::related_block_left_out, By<&BlockFinders::RelatedLeftOut>},
        {&eng::rel::unrelated_block_on_related, By<&BlockFinders::UnrelatedOnRelated>},
        {&eng::rel::related_block_contact, By<&BlockFinders::RelatedContact>},
        {&eng::rel::related_block_gap, By<&BlockFinders::RelatedGaps>},
        {&eng::rel::study_point_toe, By<&BlockFinders::StudyPointToes>},
        {&eng::rel::base_inclination, By<&BlockFinders::BaseInclination>},
        {&eng::rel::base_width_corners, By<&BlockFinders::BaseWidthCorners>},
        {&eng::rel::pull_out_stack, By<&BlockFinders::PullOutStacks>},
        // Waves that can exist; points and levels against the wall and the water.
        {&eng::rel::wave_depth, By<&LoadFinders::WaveDepths>},
        {&eng::rel::wave_trough, By<&LoadFinders::WaveTroughs>},
        {&eng::rel::wave_breaking, By<&LoadFinders::WaveSteepness>},
        {&eng::rel::wave_height_zero, By<&LoadFinders::WaveHeightsZero>},
        {&eng::rel::wave_height_depth, By<&LoadFinders::WaveHeightsOverDepth>},
        {&eng::rel::wave_low_level, By<&LoadFinders::WaveLowLevel>},
        {&eng::rel::dosui_ground_level, By<&LoadFinders::DosuiGroundLevel>},
        {&eng::rel::surcharge_in_front, By<&LoadFinders::SurchargeInFront>},
        {&eng::rel::surcharge_over_sea, By<&LoadFinders::SurchargesOverSea>},
        {&eng::rel::force_point_off_wall, By<&LoadFinders::ForcePointsOffWall>},
        {&eng::rel::anchor_head_off_wall, By<&LoadFinders::AnchorHeadOffWall>},
        {&eng::rel::anchor_lever, By<&LoadFinders::AnchorLevers>},
        // unit weights of every material
        {&eng::rel::backfill_gamma, By<&WeightFinders::BackfillGammas>},
        {&eng::rel::ground_gamma, By<&WeightFinders::GroundGammas>},
        {&eng::rel::embankment_gamma, By<&WeightFinders::EmbankmentGammas>},
        {&eng::rel::pull_out_gamma, By<&WeightFinders::PullOutGammas>},
        {&eng::rel::pull_out_gamma_dry, By<&WeightFinders::PullOutDryRows>},
        {&eng::rel::passive_fill_gamma, By<&WeightFinders::PassiveFillGammas>},
        {&eng::rel::passive_fill_crown, By<&WeightFinders::PassiveFillCrowns>},
        {&eng::rel::passive_fill_sub_zero, By<&WeightFinders::PassiveFillSubZero>},
        {&eng::rel::passive_fill_gamma_dry, By<&WeightFinders::PassiveFillDry>},
        {&eng::rel::passive_fill_sub_missing, By<&WeightFinders::PassiveFillSubMissing>},
        {&eng::rel::block_buoyancy, By<&WeightFinders::BlockBuoyancy>},
        {&eng::rel::unit_weight_size, By<&WeightFinders::UnitWeightSizes>},
        {&eng::rel::value_reach, By<&LevelFinders::ValueReaches>},
        {&eng::rel::block_weight_class, By<&WeightFinders::BlockWeightClasses>},
        // other forces
        {&eng::rel::gai_moment_given, By<&LoadFinders::GaiMomentsGiven>},
        {&eng::rel::gai_point_missing, By<&LoadFinders::GaiPointsMissing>},
        {&eng::rel::gai_unused, By<&LoadFinders::GaiUnused>},
        {&eng::rel::gai_factor_zero, By<&LoadFinders::GaiFactorsZero>},
        // Passive fill, bearing and seismic coefficients.
        {&eng::rel::passive_fill_width, By<&GroundFinders::PassiveFillWidths>},
        {&eng::rel::passive_formula, By<&GroundFinders::PassiveFormula>},
        {&eng::rel::passive_delta_phi, By<&GroundFinders::PassiveDeltaPhi>},
        {&eng::rel::passive_fill_above_crown, By<&GroundFinders::PassiveFillAboveCrown>},
        {&eng::rel::ground_phi_formula, By<&GroundFinders::GroundPhiFormula>},
        {&eng::rel::ground_beta, By<&GroundFinders::GroundBeta>},
        {&eng::rel::ground_beta_strip, By<&GroundFinders::GroundBetaStrip>},
        {&eng::rel::ground_depth, By<&GroundFinders::GroundDepths>},
        {&eng::rel::ground_cohesion_sign, By<&GroundFinders::GroundCohesionSign>},
        {&eng::rel::ground_cohesion_port, By<&GroundFinders::GroundCohesionPort>},
        {&eng::rel::ground_seabed, By<&GroundFinders::GroundSeabed>},
        {&eng::rel::ground_cohesion_level, By<&GroundFinders::GroundCohesionLevel>},
        {&eng::rel::seismic_inertia_zero, By<&LoadFinders::SeismicInertiaZero>},
        {&eng::rel::seismic_all_zero, By<&LoadFinders::SeismicAllZero>},
        {&eng::rel::apparent_kh_below, By<&LoadFinders::ApparentKhBelow>},
        {&eng::rel::phi_size, By<&GroundFinders::PhiSizes>},
        {&eng::rel::active_formula_range, By<&LoadFinders::ActiveFormulaRange>},
        // Factors on the unsafe side of 1; the pull-out check's coefficients.
        {&eng::rel::safety_factor_side, By<&WeightFinders::SafetyFactorSides>},
        {&eng::rel::psf_fixed_one, By<&WeightFinders::PsfFixedOnes>},
        {&eng::rel::partial_factor_side, By<&WeightFinders::PartialFactorSides>},
        {&eng::rel::anchor_factor_side, By<&WeightFinders::AnchorFactorSides>},
        {&eng::rel::anchor_bond_zero, By<&WeightFinders::AnchorBondsZero>},
        {&eng::rel::pull_out_coefficient_sign, By<&WeightFinders::PullOutCoefficientSigns>},
        {&eng::rel::pull_out_coefficient_size, By<&WeightFinders::PullOutCoefficientSizes>},
        {&eng::rel::friction_size, By<&WeightFinders::FrictionSizes>},
        {&eng::rel::earth_pressure_reduction, By<&WeightFinders::EarthPressureReduction>},
        // The wave against the water in front, the uplift's toe points, the embankment's shape.
        {&eng::rel::wave_dry_front, By<&LoadFinders::WaveDryFronts>},
        {&eng::rel::uplift_toe_order, By<&BlockFinders::UpliftToeOrder>},
        {&eng::rel::uplift_toe_beyond_base, By<&BlockFinders::UpliftToesBeyondBase>},
        {&eng::rel::embankment_point_order, By<&LevelFinders::EmbankmentPointOrder>},
        {&eng::rel::embankment_point_below, By<&LevelFinders::EmbankmentPointsBelow>},
        // The φ table of N values and the forced overburden.
        {&eng::rel::fai_thickness, By<&GroundFinders::FaiThickness>},
        {&eng::rel::ground_d3, By<&GroundFinders::GroundD3>},
        // The L-shaped block's fill, the vertical wave-absorbing block's weight.
        {&eng::rel::lbk_fill_depth, By<&BlockFinders::LbkFillDepths>},
        {&eng::rel::sho_weight, By<&BlockFinders::ShoWeights>},
    };
    static_assert(EveryRowFound<kFinders>(std::make_index_sequence<std::size(eng::kRelations)>()));
    for (const auto& [row, find] : kFinders)
      if (row == &r)
        return find(data_);
    return {};
  }

  const RelationData data_;
  CheckOutcome& outcome_;
  StoppedValues& stopped_;
  std::vector<Span> asked_; // the values the questions so far named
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

int CheckActiveRangeOfTrial(const Project& prj, double kh_bound, UserMessages& msg) {
  const eng::Relation& row = eng::rel::active_formula_range;
  CheckOutcome outcome(msg);
  StoppedValues stopped;
  // What the check before the run asked about at the design coefficient is not asked again.
  if (RelationChecker(prj, outcome, stopped).Finds(row))
    return 0;
  auto trial = std::make_unique<Project>(prj);
  trial->JknKh[0] = kh_bound;
  const std::string head = "設計震度トライアルの震度 " + F3(kh_bound) + " では、" + row.head;
  Relation shown = row;
  shown.head = head.c_str();
  RelationChecker(*trial, outcome, stopped).RunRow(row, shown);
  return outcome.result();
}

int CheckInputRelations(const Project& prj, UserMessages& msg) {
  // The bindings only take the addresses of the values.
  StoppedValues stopped = OutsideInputDomains(const_cast<Project&>(prj));
  return CheckInputRelations(prj, msg, stopped);
}

} // namespace qlv
