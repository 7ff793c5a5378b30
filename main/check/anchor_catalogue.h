// The anchor catalogue "TIBULANK.DAT" of the program folder as the calculation reads it, for the
// check of the anchor tensions typed in the design conditions.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "main/project/project.h"

namespace qlv {

struct CatalogueAnchor {
  std::string name;          // UTF-8
  std::array<double, 3> tas; // allowable load per anchor and state (kN)
};

// The entries in file order: lines 1 and 2 free, line 3 the count, then a name line and a values
// line per entry whose first value is the tensile load Tus; Tas of a state is Tus over the
// state's safety factor of Tas, rounded to 0.1 by the project's rule (0 for a factor not above
// 0). Nothing when the file is missing or not of that form: the calculation stops on it itself.
std::optional<std::vector<CatalogueAnchor>> ReadAnchorCatalogue(const Project& prj);

// The tension per anchor of a typed design tension t (kN/m): L·t rounded up to 0.001, as the
// calculation takes it.
double TensionPerAnchor(const Project& prj, double t);

} // namespace qlv
