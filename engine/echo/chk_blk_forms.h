// The wall-composition section of the input check list, in record form.
#pragma once

#include "platform/text_file.h"

namespace eng {

// Appends every wall block in label order, then the catalogue shapes that layered
// wave-absorbing blocks use, to the open check-list report. Returns 0.
int chk_blk_forms(plat::LineWriter& file);

} // namespace eng
