// What the trial-wedge form refuses or asks about before it writes the wedge input file: each
// value against its item's domain, γ' against γ, and the ground-surface table against the wall
// it lies behind. The messages name the form's boxes and table rows.
#pragma once

#include <string>
#include <vector>

#include "wedge_front/wedge_data.h"

namespace twq {

// A box of the form: a value box (txt_jk), or a column of the ground-surface table by row.
enum class WedgeColumn { none, value, dx, dy, q };
struct WedgeBox {
  WedgeColumn column = WedgeColumn::none;
  int index = -1; // the txt_jk index, or the table row from 0
};

struct WedgeFormFinding {
  bool stop; // refused; else a question, No ending the calculation
  std::string text;
  WedgeBox box = {}; // where the form goes back to
};

// The findings in the order the form shows them: the stops first (at most one about a value, one
// per table row), then the questions (a surface below the heel, a water level above the
// surface). p is the profile built from in. A value of a break point is named by its table row.
std::vector<WedgeFormFinding> CheckWedgeForm(const WedgeInputs& in, const GroundProfile& p);

} // namespace twq
