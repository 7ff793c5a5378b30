// The bearing-capacity chart files "FAI30.CSV" .. "FAI45.CSV" of the eccentric-load check: one
// chart read, N read off it at a few points, and the chart drawn as its window draws it.
// Input: the bytes of one chart file.
#include <cstddef>
#include <cstdint>

#include "main/eccload/chart_view.h"
#include "main/eccload/fai_charts.h"
#include "platform/canvas.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qlv::HskChart chart;
  if (!qlv::ParseFaiChart(qlv_fuzz::AsText(data, size), chart))
    return 0;
  std::size_t points = 0;
  for (const qlv::HskCurveRec& c : chart) {
    qlv_fuzz::RequireFinite(c.N);
    qlv_fuzz::RequireFinite(c.LabelX);
    qlv_fuzz::RequireFinite(c.LabelY);
    qlv_fuzz::RequireAllFinite(c.X);
    qlv_fuzz::RequireAllFinite(c.Y);
    if (c.X.size() != c.Y.size())
      std::abort();
    points += c.X.size();
  }
  const qlv::RoundRule round;
  for (double eps : {0.0, 30.0, 100.0})
    for (double tan_theta : {0.0, 20.0, 80.0})
      qlv::ReadChartN(chart, eps, tan_theta, round);
  // every chart of the window: the drawing has a few records per point and per curve, whatever
  // the chart's numbers
  for (int ci = 0; ci < 4; ++ci) {
    qlv::RecordingCanvas canvas;
    qlv::HskFpRec fp;
    fp.EpsAbs = 30;
    fp.TanTheta = 20;
    qlv::DrawChartView(canvas, ci, chart, fp);
    if (canvas.ops.size() > 1000 + 4 * (points + chart.size()))
      std::abort();
  }
  return 0;
}
