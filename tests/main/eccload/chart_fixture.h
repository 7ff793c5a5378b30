// Synthetic bearing-capacity charts: the standard's own charts are not part of the sources.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "main/eccload/fai_charts.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace qlv_test {

struct CurveSpec {
  double n;
  std::vector<std::pair<double, double>> pts; // from the upper end
  double lx = 0, ly = 0;
};

// A chart file's text: count line, a head line and point lines per curve.
inline std::string ChartText(const std::vector<CurveSpec>& curves) {
  std::string t = std::to_string(curves.size()) + "\r\n";
  for (const CurveSpec& c : curves) {
    t += plat::shortest_double(c.n) + "," + std::to_string(c.pts.size()) + "," +
         plat::shortest_double(c.lx) + "," + plat::shortest_double(c.ly) + "\r\n";
    for (auto [x, y] : c.pts)
      t += plat::shortest_double(x) + "," + plat::shortest_double(y) + "\r\n";
  }
  return t;
}

inline qlv::HskChart Chart(const std::vector<CurveSpec>& curves) {
  qlv::HskChart chart;
  qlv::ParseFaiChart(ChartText(curves), chart);
  return chart;
}

// Vertical curves at x 20, 40, 60 with N 3b, 2b, b: at tanθ 0.2 and |ε| 0.3 a chart reads 2.5b.
inline std::vector<CurveSpec> VerticalCurves(double b) {
  return {{3 * b, {{20, 80}, {20, 0}}, 18, 50},
          {2 * b, {{40, 80}, {40, 0}}, 38, 50},
          {b, {{60, 80}, {60, 0}}, 58, 50}};
}

// The four chart files with bases 10, 20, 30, 40 (φ 30° to 45°).
inline void WriteCharts(const std::filesystem::path& dir) {
  for (int k = 0; k < qlv::kFaiChartCnt; ++k)
    plat::write_file_bytes(dir / qlv::kFaiChartFiles[k], ChartText(VerticalCurves(10.0 * (k + 1))));
}

} // namespace qlv_test
