// Synthetic chart files of the fishing-port check for the widget tests: per chart six curves of
// nine points each, the curves from left to right as a horizontal line meets them.
#pragma once

#include <filesystem>
#include <vector>

#include "main/eccload/fai_charts.h"
#include "platform/text_file.h"
#include "tests/main/eccload/chart_fixture.h"

namespace qlv_test {

inline void write_fai_charts(const std::filesystem::path& folder) {
  for (int k = 0; k < qlv::kFaiChartCnt; ++k) {
    std::vector<CurveSpec> curves;
    for (int j = 0; j < 6; ++j) {
      // N grows by a fifth from one chart to the next: whole numbers throughout.
      CurveSpec c{(200.0 - 30.0 * j) * (5 + k) / 5, {}, 12.0 + 14 * j, 82};
      for (int i = 0; i < 9; ++i)
        c.pts.emplace_back(10 + 14 * j + 1.5 * i, 80 - 10 * i);
      curves.push_back(c);
    }
    plat::write_file_bytes(folder / qlv::kFaiChartFiles[k], ChartText(curves));
  }
}

} // namespace qlv_test
