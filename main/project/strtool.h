// Fixed-width texts of the main program's reports (widths in CP932 bytes).
#pragma once

#include <string>

namespace qlv {

std::string FormatFixed(double value, int width, int decimals, int plus, int left);

}  // namespace qlv
