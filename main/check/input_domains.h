// The values of a project that the boxes of the pages and dialogs feed, each bound to its row of
// the table of input domains (rules/input_domains.h). The check before a run judges them as
// the engine's readers will judge the calculation-input files, and names the page and the box
// where the value is typed instead of a line of a file the user never sees.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main/check/check_common.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/input_domains.h"
#include "rules/relations/levels.h"

namespace qlv {

struct DomainValue {
  std::string label; // the box as its page shows it, with what the value belongs to
  double* value;
  bool used = true; // judged against the row; otherwise held to its size only, as the engine does
  // What the value measures, for the question on values no quay wall has; unset takes the row's
  // (a row whose values measure different things names each).
  std::optional<eng::Reach> reach = std::nullopt;
};

struct DomainBinding {
  const eng::ItemDomain* row;
  // The row's values in the project, in page order.
  std::function<void(Project&, std::vector<DomainValue>&)> values;
  // Puts the item in use (the method, the switch or the block kind whose calculation reads it),
  // for a test that sets one of its values.
  std::function<void(Project&)> use;
  // A numbered rule of the check already stops this value with a message of its own.
  std::function<bool(const Project&, double)> ruled;
};

// Every row that a box of the main program's check before a run feeds. The seismic-coefficient
// trial's two boxes are judged by its dialog.
const std::vector<DomainBinding>& InputDomainBindings();

// The values outside their rows, and the whole numbers a box shows outside the ranges of the
// table of input codes (input_codes.h), one stop per page (caption: the page) listing each value
// with what its row admits. False when every value lies inside its row. Each value outside its
// row, and each that a numbered rule stops in its place, goes into `stopped`.
bool StopOnInputDomains(Project& prj, UserMessages& msg, check::StoppedValues& stopped);
// The values StopOnInputDomains would stop, without a message.
check::StoppedValues OutsideInputDomains(Project& prj);

// The values in use that measure a level, a size, a length along the wall or an x position, each
// with its page and box.
struct ReachValue {
  std::string page, label;
  const double* value;
  eng::Reach reach;
};
std::vector<ReachValue> ReachValues(const Project& prj);

} // namespace qlv
