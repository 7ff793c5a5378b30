// A relation of the table broken in a sample project: what the main program's box lists and what
// QLVCAL says on the same project's calculation-input files. The tables of breaches live beside
// the tests of their rows; the test of every row (input_relations_test.cpp) runs them all.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "main/project/project.h"

namespace relation_test {

struct Breach {
  const char* what;
  const char* sample;
  void (*change)(qlv::Project&);
  std::string line;   // listed in the main program's box
  std::string engine; // part of QLVCAL's stop; empty for a question (the run goes on)
};

using Breaches = std::map<std::string, std::vector<Breach>>;

// Block C of the block wall sample (slot 2, a 2.4 x 2.5 rectangle from (0, 0)) as a polygon of
// these corners in this order, relative to (0, 0).
void PolygonC(qlv::Project& p, const std::vector<std::pair<double, double>>& corners);
// Block C of the block wall as a vertical wave-absorbing block of the same box and weight (22.6 x
// 2.4 x 2.5 per metre), its centroid gx from its reference point (0, 0), 1.25 up.
void UprightC(qlv::Project& p, double gx);
// Block C of the block wall as a polygon with `teeth` saw teeth 0.04 m wide and 0.2 m high on
// its top from its front, the rest of the top level: by hand 2 pieces a tooth and 1 for the rest.
void SawC(qlv::Project& p, int teeth);
// The coverage sample's cellular block A (6 m high on point b's plane at -6) as two cells 3 m high
// with the fill of their chambers: A below, and D above at upper_x, upper_b wide, related to b.
void SplitCell(qlv::Project& p, double upper_x, double upper_b);
// The block wall's point c with its first action point repeated `copies` times after it.
void RepeatFirstActionPoint(qlv::Project& p, int copies);
// The study point of the caisson sample at (-1, -11.5) has five action points, (12, 3) down to
// (13, -11.5): four layers; the residual water levels 0.67 (L.W.L.) and 2.0 (H.W.L.) cross the
// first, making five. Cases 0, 1, 3 and 4 are computed, with earth-pressure intensities given in
// `intervals` intervals.
void GivenIntensities(qlv::Project& p, int intervals);
// The same five intervals with the levels of those layers, top down, each moved by `shift`.
void GivenLevels(qlv::Project& p, double shift);
// The same point with 16 action points, two of them at upper and lower, by default the residual
// water levels 1.5 and 0.5 (corners of block C's back face), under the tide-level trial by
// `pitch` (from L.W.L. 0 to H.W.L. 1.5 in the block wall sample).
void TideTrialOverActionPoints(qlv::Project& p, double pitch, double upper = 1.5,
                               double lower = 0.5);

// The passive fill, the bearing check's ground sections and the seismic coefficients.
extern const Breaches kPassiveBearingSeismicBreaches;
// The φ table of N values and the forced overburden.
extern const Breaches kGroundTableBreaches;
// The L-shaped block's fill layers and the vertical wave-absorbing block's weight.
extern const Breaches kBlockFillWeightBreaches;
// A block left out of a study point resting on a related block of it; the L-shaped block with an
// inclined front whose dimensions build no section.
extern const Breaches kBlockRestSectionBreaches;

// Values beyond the range where their formula means anything, and values no soil, fill or block
// has.
extern const Breaches kBoundBreaches;
// A wall no engineer built: a related block placed below its study plane, an other force's factor
// of 0, a design residual water level below the characteristic one, a given intensity table
// against the tide-level trial's steps.
extern const Breaches kWallVerdictBreaches;

// The range of the active earth pressure's formulas.
extern const Breaches kActiveRangeBreaches;

// What a block dialog judges, judged again before a run: the chambers along a caisson, fill short
// of the chamber floor, a catalogue shape's table, the two lengths of a block; the road and river
// standard's overturning factor.
extern const Breaches kBlockDialogRuleBreaches;
// Each block kind's members against each other: a caisson's or cellular block's, an L-shaped
// block's, a polygon's outline.
extern const Breaches kBlockMemberBreaches;

// Values no quay wall has: a level, a size, a length or a position many times over, the partial
// factors no box shows, a catalogue shape's layer centroid, an outline folding back on one line.
extern const Breaches kValueSizeBreaches;

} // namespace relation_test
