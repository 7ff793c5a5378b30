// The partial-factor list and the anchor catalogue list: record-form sections of the input check
// list (and, the factor list, of the input-conditions report).
#pragma once

#include "platform/text_file.h"

namespace eng {

// Appends the partial-factor list to an open report; flag 0 the check-list form, 1 the
// input-conditions form. Returns 0.
int write_psf_list(plat::LineWriter& file, int flag);

// Appends the anchor catalogue with its divisors. Returns 0.
int write_tibulank_list(plat::LineWriter& file);

} // namespace eng
