// A run of values as a failure of the rules' tests shows it: the first six and the last, each in
// the given printf form, and how many there are.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/numtext.h"

namespace qlv_test {

inline std::string values_text(const std::vector<double>& v, const char* form = "%.6g") {
  std::string s;
  for (std::size_t k = 0; k < v.size(); ++k)
    if (k < 6 || k + 1 == v.size())
      s += (k == 0 ? "" : k <= 6 ? ", " : ", ..., ") + plat::fmt(form, v[k]);
  return "{" + s + "} (" + std::to_string(v.size()) + ")";
}

} // namespace qlv_test
