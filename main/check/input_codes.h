// The whole-number items of a project that a box of a page or a dialog shows, each bound to its
// row of the table of input codes (rules/input_codes.h): the check before a run holds them
// to the ranges the engine's readers hold the calculation-input files to, naming the page and the
// box. The project readers judge the items no box shows as they read them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "main/check/check_common.h"
#include "main/project/project.h"
#include "rules/input_codes.h"

namespace qlv {

struct CodeValue {
  std::string label;             // the box as its page shows it, with what the value belongs to
  int shown;                     // the value as the box shows it
  int lo, hi;                    // the range as the box shows it
  check::StoppedValues::Span on; // the value in the project
  // How the box shows it: a number or a list entry, one button of an option group, a check box
  // (which show a value outside the range as none chosen).
  enum class Shown { Value, Option, Check } by = Shown::Value;
};

struct CodeBinding {
  const eng::ItemCode* row;
  // The row's values that the calculation reads, in page order.
  std::function<void(const Project&, std::vector<CodeValue>&)> values;
};

// Every row a box of the main program shows.
const std::vector<CodeBinding>& InputCodeBindings();

// The values outside their ranges, as "label = value  （words）" under their page, in the order of
// the bindings.
struct CodeFinding {
  const char* page;
  std::string line;
  check::StoppedValues::Span on;
};
std::vector<CodeFinding> FindOutsideInputCodes(const Project& prj);

} // namespace qlv
