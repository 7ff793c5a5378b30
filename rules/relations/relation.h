// A relation between input values (a row of the table that input_relations.h lists whole) and
// the tolerances and comparisons the rows of every topic share.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/input_domains.h"

namespace eng {

enum class Judgement { stop, question };

struct Relation {
  const char* key;     // names the row in code and tests
  const char* relates; // what it relates, in words (for readers of this table)
  Judgement judgement; // in the main program's check before a run
  const char* caption; // the page and item the main program's box names (UTF-8)
  const char* head;    // the first line of the main program's box (UTF-8)
  const char* because; // why the run cannot use it, or what follows from it; "" none (UTF-8)
};

// The tolerance of levels and lengths in these relations.
inline constexpr double kRelationTol = 0.0001;
// Blocks closer than this touch; two outlines of one wall drawn from rounded vertices meet
// within it.
inline constexpr double kBlockContactTol = 0.001;
// Two blocks overlap when their common area exceeds this (m², a 1 mm sliver of a 1 m face) and
// the sliver the coordinate unit leaves between blocks that meet (blocks_overlap).
inline constexpr double kBlockOverlapArea = 0.001;
// The unit the program keeps coordinates in: the block dialogs and the study-point page store
// them, and move and rotate writes them, rounded to it: 0.001 m, or 0.01 m where MARUME.DAT
// (marume_sw 1) switches that unit. The relations of the blocks with each other, with their study
// planes and with the points on those judge coordinates to it, each coordinate of a point lying
// up to half a unit off where it stands; the engine's own comparisons keep kRelationTol.
double coordinate_unit(int marume_sw);
// A difference of coordinates that lies within so many units (kRelationTol where that is less, as
// for a unit of 0), one of exactly that within it whatever floating point makes of it.
double coordinate_tolerance(double units);
// A material's unit weight in air (or saturated) against its submerged one: sound where the one
// in air is not given (0) or lies above the submerged one.
bool unit_weight_sound(double gamma, double gamma_sub);
// fill_gamma_dry, pull_out_gamma_dry: a unit weight above water not given (0) where the
// submerged one is, so that the part above the water weighs nothing.
bool dry_weight_missing(double gamma, double gamma_sub);
// The part of [bottom, top] above the level is the tolerance or more in height.
bool reaches_above(double top, double bottom, double level);
// The part of [bottom, top] below the level is the tolerance or more in height.
bool reaches_below(double top, double bottom, double level);
// Chamber widths and the levels of given tables, as files carry them to three decimals.
inline constexpr double kLengthSumTol = 0.001;
// Sums and differences of figures typed to the millimetre miss their decimal by floating-point
// noise far below this (the files keep 15 significant digits): the sums, fill depths, given
// levels and φ table thicknesses compare with it added, so that a difference of exactly the
// tolerance is within it for every block kind and every set of figures.
inline constexpr double kSumNoise = 1e-9;
// passive_fill_width, ground_depth: a width or depth typed below 0 by more than the tolerance.
bool typed_negative(double v);
// passive_fill_above_crown, ground_seabed, ground_cohesion_level: a level above another by the
// tolerance or more.
bool level_above(double level, double other);

} // namespace eng
