// The domains of the numeric items of the four calculation-input files as the file layouts give
// them, written here beside the sweep and apart from the readers: an item that a reader stops
// judging, or judges more weakly or more strictly than its layout says, differs from this list.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/input_domains.h"

namespace input_layout {

struct Expected {
  eng::Domain kind = eng::Domain::finite; // finite: held to its size only
  double lo = 0, hi = 0;
  const char* name = nullptr; // a word the stop of the item names it by, where the layout says
};

// Built from the four files' texts (CP932, CR LF) as one run reads them: the counts and switches
// of the files decide which items are in use.
class LayoutDomains {
public:
  explicit LayoutDomains(const std::map<std::string, std::string>& files);
  // Item `position` (from 1) of line `line` (from 1) of the file.
  Expected at(const std::string& file, int line, int position) const;
  // Every item that the layouts hold to more than its size, as (file, line, position).
  std::map<std::tuple<std::string, int, int>, Expected> judged() const;

private:
  std::map<std::tuple<std::string, int, int>, Expected> items_;
};

} // namespace input_layout
