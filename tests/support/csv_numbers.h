// The comma-separated numbers at the start of a line, as the tests read the rows of a written
// file: up to max of them, in the manner of sscanf("%lf,%lf,..."), stopping at the first item
// that does not read. Returns the count read.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/numtext.h"

namespace qlv_test {

inline int scan_doubles_csv(std::string_view line, double* out, int max) {
  int n = 0;
  std::size_t pos = 0;
  while (n < max) {
    std::size_t used = 0;
    if (plat::scan_double_checked(line.substr(pos), out[n], &used) != plat::RealScan::number)
      break;
    ++n;
    pos += used;
    // the next byte must be the comma
    if (pos >= line.size() || line[pos] != ',')
      break;
    ++pos;
  }
  return n;
}

} // namespace qlv_test
