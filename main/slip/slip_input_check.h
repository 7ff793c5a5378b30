// What the straight-slip dialog judges of its boxes before 計算, beyond the mound thickness, the
// friction angle and the factors of 0 that stop it first: the boxes the calculation reads for the
// rows it has, each by its kind. Stops for what describes no mound (a level out of order, a width
// below 0, rubble heavier in water than saturated), a question for a factor below 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main/project/project.h"
#include "main/slip/slip_records.h"
#include "platform/box_findings.h"

namespace qlv {

// What a box holds, which says how it is judged.
enum class SlipBoxKind {
  level,       // a level (m)
  width,       // a width or height (m)
  slope,       // n of 1 : n
  angle,       // φ (degrees)
  unit_weight, // kN/m3
  seismic,     // the design seismic coefficient
  factor,      // the required safety factor, or γR that multiplies the action S
};

struct SlipBoxField {
  SlipBoxKind kind;
  const char* name; // as a message names the box (UTF-8)
  bool sea_side;    // read by the calculation (the harbour side is stored only)
};
// By box number.
extern const SlipBoxField kSlipBoxes[kSblBoxCnt];

// The crown the wall's base must not rise above: the typed crown, or the top of the blocks; none
// while the project has neither.
std::optional<double> SlipCrown(const Project& prj);

// The findings in the order the dialog tells them, stops before questions; none without rows,
// where the calculation reads no box. Under the partial-factor method of the rows the factors
// are named γR.
std::vector<BoxFinding> FindSlipInputs(const SblInpRec& in, const SblData& d,
                                       std::optional<double> crown);

} // namespace qlv
