// The figure of one straight-slip row: the sea-side mound, the block, the wall's faces, the slip
// line, the dimensions and levels that enter the calculation, the angle and the wall's loads.
#pragma once

#include <string>

#include "main/slip/slip_records.h"
#include "platform/text_file.h"

namespace qlv {

// Writes one figure block (name line to "$E") for row `row` into the figure set file.
void WriteSlipFigure(plat::LineWriter& file, const SblData& d, int row, const std::string& name);

} // namespace qlv
