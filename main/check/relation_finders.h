// The finders of the relation step of the check before a run (relation_check.cpp): for each row
// of the relation table, the lines on which the project breaks it, each naming the values it
// judges. They are grouped as the table is, one source file per group: levels and tides, blocks
// and their study planes, the ground, loads and waves, unit weights and factors.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main/check/check_common.h"
#include "main/project/project.h"
#include "rules/block_planes.h"
#include "rules/relation_points.h"
#include "rules/relations/blocks.h"
#include "rules/relations/factors.h"
#include "rules/relations/loads.h"
#include "rules/relations/waves.h"
#include "rules/water_cut.h"

namespace qlv::relation {

using Span = check::StoppedValues::Span;

// A line of a row's box and the values it judges: a stop holds them, a question waits on them.
struct Finding {
  Finding(std::string t) : text(std::move(t)) {}
  Finding(std::string t, std::vector<Span> o) : text(std::move(t)), on(std::move(o)) {}
  std::string text;
  std::vector<Span> on;
};

template <class T> Span On(const T& v) {
  return check::StoppedValues::Of(v);
}
template <class... T> std::vector<Span> Ons(const T&... v) {
  return {On(v)...};
}
inline std::vector<Span> Plus(std::vector<Span> a, const std::vector<Span>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

using Lines = std::vector<Finding>;

// A block's outline as the project draws it; filled: with the fill of its chambers, as the
// uplift's base rests on it.
eng::BlockOutline OutlineOf(const Project& prj, int slot, bool filled = false);
// Study point k's plane as typed, judged at the project's coordinate unit.
eng::StudyPlane TypedPlane(const Project& prj, int k);

// One study point's related blocks, and the used blocks it leaves out, against its plane as
// they are judged against it (eng::judged_plane).
struct PointPlane {
  int k;
  std::vector<eng::BlockOutline> related, others;
  eng::StudyPlane plane;
  eng::PlaneFindings found;
};

// The project and what the finders read of it, found once per check: the related blocks'
// outlines and the study points' planes.
struct RelationData {
  explicit RelationData(const Project& prj);
  const Project& prj;
  const std::vector<eng::PointView> points; // the counted study points
  const std::vector<eng::BlockOutline> blocks;
  const std::vector<PointPlane> planes;
};

// What the finders of every group read: the data and the rules more than one group applies.
class RelationFinder {
public:
  explicit RelationFinder(const RelationData& d)
      : prj_(d.prj), points_(d.points), blocks_(d.blocks), planes_(d.planes) {}

protected:
  std::vector<Span> CrownOn() const;
  bool RowComputed(int t) const;
  std::vector<Span> PlaneOn(int k) const;
  // The plane study point k's blocks and action points are judged against: that of its
  // PointPlane, or the typed one for a point not judged.
  eng::StudyPlane JudgedPlane(int k) const;
  // The unit the project keeps coordinates in (eng::coordinate_unit of MARUME.DAT's switch).
  double Unit() const;
  bool SeismicComputed() const;
  bool LastIsBase() const;

  const Project& prj_;
  const std::vector<eng::PointView>& points_;
  const std::vector<eng::BlockOutline>& blocks_;
  const std::vector<PointPlane>& planes_;
};

// relation_levels.cpp
class LevelFinders : public RelationFinder {
public:
  using RelationFinder::RelationFinder;

  Lines TideTrialOrder() const;
  Lines CrownLevel() const;
  Lines GivenIntensities() const;
  Lines GivenForces() const;
  Lines PullOutRows() const;
  Lines ActionPointLevels() const;
  Lines PullOutOverlaps() const;
  Lines PullOutAboveCrown() const;
  Lines ActionPointOrder() const;
  Lines ActionPointsRwl() const;
  Lines EmbankmentLayerOrder() const;
  Lines RwlBelowTide() const;
  Lines HwlBelowLwl() const;
  Lines WaterAboveCrown() const;
  Lines RwlDesignBelow() const;
  Lines TideTrialSteps() const;
  Lines GivenIntensityExtra() const;
  Lines GivenIntensityLevels() const;
  Lines EmbankmentPointOrder() const;
  Lines EmbankmentPointsBelow() const;
  Lines ValueReaches() const;

private:
  std::vector<eng::GivenTableView> GivenTables() const;
  std::vector<eng::ActionPointsView> ActionPointViews() const;
  eng::TideTrialView Trial() const;
  static std::string TrialStepText(double tide, double rwl, int steps, int misfit);
  std::string TideLevelText(int t, const std::string& level) const;
  std::vector<Span> GivenTableOn(int c, int k, bool trial) const;
  Finding GivenCountLine(const eng::GivenCoverGap& gap) const;
  Lines GivenCover(int form) const;
  int SnakaRows() const;
  std::string SnakaRow(int r) const;
  std::string TideLevelText(int t) const;
  int EmbankmentPoints() const;
  std::string EmbankmentPoint(int i, double v, const char* axis) const;
};

// relation_blocks.cpp
class BlockFinders : public RelationFinder {
public:
  using RelationFinder::RelationFinder;

  Lines BlockOverlap() const;
  Lines KsnMemberSizes() const;
  Lines KsnFootings() const;
  Lines KsnNoHeights() const;
  Lines KsnFillDepths() const;
  Lines LbkFillDepths() const;
  Lines LbkInclinedSections() const;
  Lines ShoWeights() const;
  Lines KsnChamberWidths() const;
  Lines KsnChamberLengths() const;
  Lines OutlineFolds() const;
  Lines OutlineCrossings() const;
  Lines LbkHeights() const;
  Lines LbkMemberSizes() const;
  Lines BlockVertices() const;
  Lines OutlineWindings() const;
  Lines BlockDivisions() const;
  Lines Centroids() const;
  Lines ShoVolumes() const;
  Lines ShbLayerTables() const;
  Lines ShbLayerDvs() const;
  Lines ShbLayerCentroids() const;
  Lines BlockLengthOverlaps() const;
  Lines BlockWeightSections() const;
  Lines RelatedBelow() const;
  Lines StudyPointsAboveBlocks() const;
  Lines RelatedLeftOut() const;
  Lines UnrelatedOnRelated() const;
  Lines RelatedContact() const;
  Lines RelatedGaps() const;
  Lines StudyPointToes() const;
  Lines BaseInclination() const;
  Lines BaseWidthCorners() const;
  Lines PullOutStacks() const;
  Lines UpliftToeOrder() const;
  Lines UpliftToesBeyondBase() const;

private:
  eng::WaterLevelsView WaterLevels() const;
  template <class F> void EachKsn(F&& f) const;
  template <class F> void EachShbLayerFault(bool dv, F&& f) const;
  static std::optional<std::pair<eng::LbkInclinedSection, eng::LbkInclinedWords>>
  InclinedSectionFault(const BlkRec& b);
  std::optional<eng::AbsorbingSource> Absorbing(const BlkRec& b) const;
  std::string PointName(int k) const;
  std::string RelatedNames(const PointPlane& pp, const std::vector<int>& blocks) const;
  std::optional<double> PlacedTop(int slot) const;
  bool AskedOffVertex(int k) const;
  template <class F> void EachUsedToes(F&& f) const;
};

// relation_ground.cpp
class GroundFinders : public RelationFinder {
public:
  using RelationFinder::RelationFinder;

  Lines PassiveFillWidths() const;
  Lines PassiveFormula() const;
  Lines PassiveDeltaPhi() const;
  Lines PassiveFillAboveCrown() const;
  Lines GroundPhiFormula() const;
  Lines GroundBeta() const;
  Lines GroundBetaStrip() const;
  Lines GroundDepths() const;
  Lines GroundSeabed() const;
  Lines GroundCohesionSign() const;
  Lines GroundCohesionPort() const;
  Lines GroundCohesionLevel() const;
  Lines FaiThickness() const;
  Lines GroundD3() const;
  Lines PhiSizes() const;

private:
  template <class F> Lines EachPassiveFill(F&& f) const;
  const double& BaseLevel() const;
  static std::string At(int i);
  template <class F> Lines EachGround(F&& f) const;
  std::vector<eng::GroundView> Sections() const;
  static std::string Seabed(const JbRec& s, double y0, double seabed);
  static std::string Seabed(const JbRec& s, double y0, const std::string& seabed);
  static std::vector<Span> CohesionOn(const JbRec& s);
  static std::string ClayTop(const JbRec& s, double y0, double top);
  Finding ClayLine(const eng::ClayRead& y, double shown, std::vector<Span> also) const;
  template <class F> Lines EachFaiLayer(F&& f) const;
};

// relation_loads.cpp
class LoadFinders : public RelationFinder {
public:
  using RelationFinder::RelationFinder;

  Lines WaveDepths() const;
  Lines WaveTroughs() const;
  Lines WaveSteepness() const;
  Lines WaveHeightsZero() const;
  Lines WaveHeightsOverDepth() const;
  Lines WaveLowLevel() const;
  Lines DosuiGroundLevel() const;
  Lines SurchargeInFront() const;
  Lines SurchargesOverSea() const;
  Lines ForcePointsOffWall() const;
  Lines AnchorHeadOffWall() const;
  Lines AnchorLevers() const;
  Lines GaiMomentsGiven() const;
  Lines GaiPointsMissing() const;
  Lines GaiUnused() const;
  Lines GaiFactorsZero() const;
  Lines SeismicInertiaZero() const;
  Lines SeismicAllZero() const;
  Lines ApparentKhBelow() const;
  Lines ActiveFormulaRange() const;
  Lines WaveDryFronts() const;

private:
  // The receding-wave rows that are computed, as the wave stage takes them, each with the words
  // that open its line.
  struct ComputedWave {
    eng::WaveRow w;
    std::string row;
    std::vector<Span> on; // the tide and the wave of the row
  };
  std::vector<ComputedWave> ComputedWaveRows() const;
  template <class Judge> Lines EachWaveRow(Judge judge) const;
  bool SurchargeLoads(int r) const;
  std::optional<double> SurchargeAtWall(int k, int c) const;
  template <class Uses> double DistanceToRelated(double x, double y, Uses uses) const;
  template <class F> void EachForce(F&& f) const;
  bool UsedAtSomePoint(const GaiRec& g) const;
  eng::SeismicKh Kh() const;
  std::string KhLine() const;
};

// relation_weights.cpp
class WeightFinders : public RelationFinder {
public:
  using RelationFinder::RelationFinder;

  Lines BlockGammas() const;
  Lines FillGammas() const;
  Lines FillDryLayers() const;
  Lines FillSubMissing() const;
  Lines FillWeightless() const;
  Lines BackfillGammas() const;
  Lines GroundGammas() const;
  Lines EmbankmentGammas() const;
  Lines PassiveFillGammas() const;
  Lines PassiveFillCrowns() const;
  Lines PullOutGammas() const;
  Lines PassiveFillDry() const;
  Lines PassiveFillSubZero() const;
  Lines PassiveFillSubMissing() const;
  Lines PullOutDryRows() const;
  Lines BlockBuoyancy() const;
  Lines UnitWeightSizes() const;
  Lines BlockWeightClasses() const;
  Lines SafetyFactorSides() const;
  Lines PsfFixedOnes() const;
  Lines PartialFactorSides() const;
  Lines AnchorFactorSides() const;
  Lines AnchorBondsZero() const;
  Lines PullOutCoefficientSigns() const;
  Lines PullOutCoefficientSizes() const;
  Lines FrictionSizes() const;
  Lines EarthPressureReduction() const;

private:
  using FillSpan = std::pair<double, double>; // a fill layer's (top, bottom)

  struct FillLayer {
    const std::string& name;
    const double &sat, &wet, &sub;
  };
  static int FillCount(const BlkRec& b);
  static FillLayer FillLayerOf(const BlkRec& b, int j);
  // "  ブロックA   裏込め 第1層 裏埋土   <between>飽和 = 19.000 ,   湿潤 = 17.000 ,   水中 = 9.000"
  std::string FillLayerLine(int slot, int j, const std::string& between) const;
  template <class Counts, class Prefer, class Visit>
  void EachFillLayer(bool wet_only, Counts counts, Prefer prefer, Visit visit) const;
  static void Pair(Lines& lines, const std::string& what, const std::string& air_name,
                   const double& air, const std::string& sub_name, const double& sub);
  std::vector<std::pair<double, double>> ComputedWaters() const;
  std::optional<double> LowestRwl() const;
  template <class F> Lines EachPassiveSubZero(F&& weighed) const;
  std::optional<double> HighestWater() const;
  static void Side(Lines& lines, eng::FactorRole role, const std::string& box, const double& v);
  static std::string InState(const eng::ItemDomain& d, int s);
  bool OverturningReadElsewhere() const;
  Lines PullOutCoefficients(bool (*sound)(double)) const;
};

} // namespace qlv::relation
