// Partial-factor list of the input check list and of the input-conditions report.
#pragma once

#include "platform/text_file.h"

namespace eng {

// Appends the partial-factor list to an open report; flag 0 check-list form, 1 input-conditions
// form. Returns 0.
int write_psf_list(plat::LineWriter& file, int flag);

} // namespace eng
