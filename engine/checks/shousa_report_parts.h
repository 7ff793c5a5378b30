// Pieces that the stability reports and the eccentric-load part share: state and case headings,
// the point names and the counts of other external forces.
#pragma once

#include <string>

#include "engine/core/result_tables.h"

namespace eng {

// "$M1 ..." of state p: the partial-factor texts when psf is true, else the plain ones (UTF-8).
const char* state_heading(int state, bool psf);

// "$M2 <tide row name>時<level>m" in CP932, without anything after it.
std::string case_heading(int row);

// Other external forces of case c at point j, horizontal and vertical, within the table.
int other_force_rows(int c, int j);

// Surcharge variants of the stability check in case c: 2 when the check is also made with the
// surcharge on the wall and the case has one, else 1.
int stab_sur_count(int c);

} // namespace eng
