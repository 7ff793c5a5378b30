// Upgrades of older project data after loading. The loader calls them in this order: the
// conditions reader runs UpgradeTideCases where a file lacks the load-case lines; after the
// wall-block file DeriveBlockWeightClasses (data versions 2000 to 2999); at the end
// UpgradeEarlyVersions (every load), then for versions before 2000 ConvertToSiUnits and
// DeriveBlockWeightClasses, whose limits are in kN/m³.
#pragma once

#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

// Builds the nine load cases, the three tide rows and the nine surcharge columns from the two
// tides, the check-pattern flags and the receding-wave tide list of older data. With the
// receding-wave state checked (JknHikiOn 1), receding-wave tides at the L.W.L. or the H.W.L.
// (within 0.0001) switch on cases 2 and 5, the first other one becomes the arbitrary tide
// (case 8) and every further one is left out with a notice. The legacy receding-wave items and
// the wave arrays are then rebuilt from empty, keeping WaveFormula.
void UpgradeTideCases(Project& prj, UserMessages& msg);

// Weight class of a unit-weight triple: 0 reinforced concrete (24, 24, 13.9), 1 plain concrete
// (22.6, 22.6, 12.5), 2 fill sand (20, 18, 10), each value within 0.0001; 3 anything else.
int ClassifyUnitWeights(double sat, double wet, double sub);

// Sets the weight classes of every block and fill layer from their unit weights (data saved
// before the classes were).
void DeriveBlockWeightClasses(Project& prj);

// The same for blocks imported from a breakwater block file saved before the classes were, from
// the record the import read (the polygon record for kind 5 and the kinds without their own).
void DeriveImportedBlockWeightClasses(Project& prj);

// Repairs what the first data versions stored otherwise; acts by prj.DatVersion (1120: the
// receding-wave items, toes, ground and fill layers; up to 1130: drainage, clay factors,
// saturated weights and case 2 of the other forces; up to 2100: the third seismic coefficient).
void UpgradeEarlyVersions(Project& prj);

// Converts the values of data versions before 2000 from gravitational to SI units, each rounded
// by the project's rule; GammaW becomes 10.1. The unit weights and the piece weight of a layered
// wave-absorbing block go as those of an upright one.
void ConvertToSiUnits(Project& prj);

// The wall blocks' part of ConvertToSiUnits alone, for blocks imported from a breakwater block
// file of a gravitational version: the unit weights of every block and fill layer (and ShoW), of
// the record the import read (the polygon record for kind 5 and the kinds without their own).
// The layered wave-absorbing blocks (kind 8) are converted too, in both.
void ConvertImportedBlocksToSiUnits(Project& prj);

} // namespace qlv
