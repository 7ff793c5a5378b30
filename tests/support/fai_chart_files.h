// Synthetic chart files of the fishing-port check for the widget tests: per chart a count, then
// each curve's head (N, point count, label x and y) and its points from the upper end down, the
// curves from left to right as a horizontal line meets them.
#pragma once

#include <filesystem>
#include <fstream>

namespace qlv_test {

inline void write_fai_charts(const std::filesystem::path& folder) {
  const char* const names[] = {"FAI30.CSV", "FAI35.CSV", "FAI40.CSV", "FAI45.CSV"};
  for (int k = 0; k < 4; ++k) {
    std::ofstream f(folder / names[k], std::ios::binary);
    const int curves = 6;
    f << curves << "\r\n";
    for (int j = 0; j < curves; ++j) {
      const double n = (200.0 - 30.0 * j) * (1 + 0.2 * k);
      const int points = 9;
      f << n << "," << points << "," << 12 + 14 * j << ",82\r\n";
      for (int i = 0; i < points; ++i)
        f << 10 + 14 * j + 1.5 * i << "," << 80 - 10 * i << "\r\n";
    }
  }
}

} // namespace qlv_test
