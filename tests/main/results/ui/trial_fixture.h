// A tide-level trial table of three levels in two tide rows, as "TR_RES.CSV" holds it.
#pragma once

#include <string>

namespace qlv_test {

inline std::string three_level_trial_table() {
  std::string t = "3\r\n2\r\n1,1\r\n";
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < 3; ++i)
      t += "0.100,0.500,1.2" + std::to_string(i) +
           "0,1.500,1.300,1.700,50.000,40.000,3.000,"
           "1.100,1.400,1.200,1.600,55.000,45.000,3.200\r\n";
  return t;
}

} // namespace qlv_test
