// What the trial-wedge form refuses or asks about before it writes the wedge input file: each
// value against its item's domain, γ' against γ, and the ground-surface table against the wall
// it lies behind. The messages name the form's boxes and table rows.
#pragma once

#include <string>
#include <vector>

#include "wedge_front/wedge_data.h"

namespace twq {

struct WedgeFormFinding {
  bool stop; // refused; else a question, No ending the calculation
  std::string text;
};

// The findings in the order the form shows them: the stops first (at most one about a value, one
// per table row), then the questions. p is the profile built from in.
std::vector<WedgeFormFinding> CheckWedgeForm(const WedgeInputs& in, const GroundProfile& p);

} // namespace twq
