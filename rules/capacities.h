// The capacities of the calculation-input files: how many blocks, study points, layers, rows and
// points a file may hold. The engine's tables are sized by them, and the rules judge against them.
#pragma once

namespace eng {

// Capacities (nothing grows at run time).
inline constexpr int kBlkMax = 20;      // wall blocks, slots A to T
inline constexpr int kKntMax = 15;      // study points
inline constexpr int kLayMax = 16;      // soil layers and earth-pressure action points per point
inline constexpr int kJibMax = 5;       // ground sections A to E
inline constexpr int kCaseFlagMax = 10; // derived case flags
inline constexpr int kPsfRowMax = 18;   // partial-factor items
inline constexpr int kPsfCaseMax = 13;  // partial-factor cases
inline constexpr int kPsfVarMax = 5;    // factor variants
inline constexpr int kPsfMuRowMax = 11; // rows of the mean-value and resistance factors
inline constexpr int kSfRowMax = 7;     // safety-factor checks
inline constexpr int kGaiMax = 10;      // other external forces per load case
inline constexpr int kSurRangeMax = 5;  // surcharge ranges
inline constexpr int kMoriPtMax = 16;   // embankment shape points
inline constexpr int kMoriLayMax = 5;   // embankment soil layers
inline constexpr int kMoriLayUsed = 3;  // of them, the layers a file may use
inline constexpr int kSunpoKindMax = 5; // dimension-line point kinds
inline constexpr int kSunpoPtMax = 50;  // dimension-line points per kind
inline constexpr int kFaiMax = 52;      // rows of the phi-from-N table of a ground section
inline constexpr int kSnakaLayMax = 3;  // load rows of the fill pull-out check
inline constexpr int kDapKntMax = 16;   // study-point columns of the given earth pressures
inline constexpr int kPdtNoMax = 64;    // report numbers
inline constexpr int kFillLyrMax = 8;   // fill layers of a caisson, cellular or L-shaped block
inline constexpr int kKsnCellMax = 8;   // chambers across or along a caisson
inline constexpr int kKsnVtxMax = 148;  // caisson outline and chamber-line points
inline constexpr int kKsnSlitMax = 5;   // slit groups of a cellular block
inline constexpr int kKsnPitchMax = 8;  // construction pitches of a caisson
inline constexpr int kNinVtxMax = 118;  // polygon block vertices
inline constexpr int kLbkVtxMax = 74;   // L-shaped block outline and fill-line points
inline constexpr int kBlkFillMax = 223; // zeros the block file carries for kinds 4 and 8
inline constexpr int kShbMax = 20;      // user block shapes
inline constexpr int kShPtMax = 50;     // point lines of a shape
inline constexpr int kShOlMax = 100;    // outline points of a shape, numbered from 1 (99 used)
inline constexpr int kShSegMax = 100;   // segments of a shape, numbered from 1 (99 used)

} // namespace eng
