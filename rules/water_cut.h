// The weight stages cut the polygon and rectangular blocks at water levels: the self weight at the
// residual water level of each tide row it computes, where the block's wet and saturated unit
// weights differ, into the parts above and below it; the buoyancy at the design residual water
// level of each partial-factor case, keeping the part below. The division of each part has the
// capacities of blk_dv, so the check before a run counts the pieces of the parts the run divides,
// from the levels found here by both programs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/blk_dv.h"
#include "rules/load_cases.h"
#include "rules/relation_points.h"

namespace eng {

// A block outline in section coordinates, in stored (clockwise) order.
struct Outline {
  std::vector<double> x, y;
  int size() const { return static_cast<int>(x.size()); }
};

// The cut line of a level runs from -1000 to +1000 in x.
inline constexpr double kWaterCutHalfWidth = 1000.0;

// The part of the outline on one side of the directed cut line: side 0 below (right of the
// line), side 1 above (left of it). Vertices on the line belong to both sides.
Outline clip_outline(const Outline& outline, double x1, double y1, double x2, double y2, int side);

// What a horizontal cut at `level` leaves on `side`, clip_outline's outline of it, as outlines of
// their own: clip_outline joins the parts along the level into one outline, which the division
// cannot always cut into strips (two parts side by side under horizontal cuts, one overhanging
// another, a sliver where a vertex lies a hair beyond the level). Each part is its outline's
// run away from the level closed along the level; a part that lies within 0.0001 of the level
// weighs nothing and is left out. The outline unchanged where it has no run away from the level
// to close, or where the runs do not close into parts.
std::vector<Outline> cut_parts(const Outline& clipped, double level, int side);

// The division of what a horizontal cut at `level` leaves on `side`: the established division of
// clip_outline's one outline, or, where it cannot be made and the cut leaves more than one part,
// the divisions of the parts (cut_parts) one after another. The stop is the division's (the
// first part's that cannot be made) or the capacities' over the parts together.
[[nodiscard]] std::optional<BlkDvStop> divide_cut(const Outline& clipped, double level, int side,
                                                  BlkDvResult& out, int direction);
// Its counts, for the check before a run; none where the division cannot be made.
std::optional<BlkDvCount> count_cut(const Outline& clipped, double level, int side, int direction);

// The self weight cuts a polygon or rectangle at the residual water level where its wet and
// saturated unit weights differ.
bool self_weight_cut(double wet, double sat);

// What the levels the weight stages cut at come from.
inline constexpr int kRwlFactorCases = 13; // the partial-factor cases, each with its R.W.L. factor
struct WaterLevelsView {
  const int* case_sw = nullptr; // the load cases' switches
  std::array<double, kTideUsed> tide{}, rwl{};
  // The residual water level's factor of each tide row and factor case.
  std::array<std::array<double, kRwlFactorCases>, kTideUsed> rwl_factor{};
  int rwl_method = 0;           // how the factor moves the level ("SETZANSU.DAT" line 2)
  int rule_sw = 0, unit_sw = 0; // the project's rounding
  // The lowest vertex of the related blocks: a residual water level at or below it makes no
  // buoyancy.
  std::optional<double> wall_base;
  TideTrialView trial;
};
// One level and what cuts there: the buoyancy (the part below alone) or the self weight (both
// parts); the tide row and its tide, and whether a step of the tide-level trial makes it.
struct WaterCut {
  double level = 0.0;
  bool buoyancy = false;
  int row = 0;
  double tide = 0.0;
  bool trial = false;
};
// Every level a run cuts the blocks at, each once in the order the run first meets it: the
// computed tide rows, then the tide-level trial's steps (L.W.L. alone). self_weight: the block's
// wet and saturated unit weights differ.
std::vector<WaterCut> water_cuts(const WaterLevelsView& v, bool self_weight);

// block_division_count: the first part the weight stages divide that does not fit the division's
// capacities, with its count: the whole outline where the self weight does not cut it, and the
// parts the cuts give. The self weight's two parts at a level are members of the block's one
// piece of the weight, which holds as many members as a division holds pieces: their sum is
// judged too. None where every part fits, or where a division cannot be made (the run's
// division stops on that, and the outline's own rows name it).
struct DivisionMisfit {
  std::optional<WaterCut> cut; // none: the whole outline
  bool above = false;          // the part above the cut, else the one below
  bool both = false;           // the parts above and below the self weight's cut together
  BlkDvCount count;
};
std::optional<DivisionMisfit> division_misfit(const Outline& whole, int direction, bool self_weight,
                                              const std::vector<WaterCut>& cuts);
// block_vertices at the water levels: the first part a cut gives whose division cannot be made or
// leaves a piece of negative size (a vertex a hair from the level or from another beside the
// cut), which the weight refuses though the whole outline divides. None where every part divides
// soundly; parts beyond the capacities are division_misfit's.
struct CutDivisionFault {
  WaterCut cut;
  bool above = false;    // the part above the cut, else the one below
  bool negative = false; // a piece of negative size, else no division at all
};
std::optional<CutDivisionFault> cut_division_fault(const Outline& whole, int direction,
                                                   const std::vector<WaterCut>& cuts);
// The fault as both programs name it after the block (UTF-8): "外形線（残留水位 1.5 で切った下の
// 部分） が 分割すると負の寸法の図形ができます".
std::string cut_division_fault_text(const CutDivisionFault& f);

// The part in words, for both programs' messages (UTF-8): "" for the whole outline, else
// "（残留水位 1.5 で切った上の部分）", the buoyancy's "（浮力の水位 1.5 で切った下の部分）", the
// sum "（残留水位 1.5 で切った上と下の部分の合計）", with the trial's step
// "L.W.L.からH.W.L.までの検討の潮位 0.5 の" before the level.
std::string division_part_text(const DivisionMisfit& m);

} // namespace eng
