/*
 * Draws one chart with a point into a recording canvas and checks what was recorded, then checks
 * the value texts shown beside the charts. Lines are told apart by palette colour alone, so a
 * change of colour breaks the counts. Both tests build their own record and need no chart files.
 */
#include <gtest/gtest.h>

#include "main/eccload/chart_view.h"
#include "tests/main/eccload/chart_fixture.h"

namespace {

TEST(ChartView, GridCurvesPointAndLabels) {
  std::vector<qlv_test::CurveSpec> curves = qlv_test::VerticalCurves(10);
  // A third point gives this curve two segments where the others have one.
  curves[0].pts = {{20, 80}, {22, 40}, {20, 0}};
  curves[0].lx = 12.5;
  curves[0].ly = 40.5;
  const qlv::HskChart chart = qlv_test::Chart(curves);
  qlv::HskFpRec fp;
  fp.EpsAbs = 0.3;
  fp.TanTheta = 0.2;
  qlv::RecordingCanvas c;
  qlv::DrawChartView(c, 2, chart, fp);
  const auto lines = c.Of(qlv::CanvasOp::Line);
  int grid = 0, curve = 0, point = 0;
  for (const auto& l : lines) {
    grid += l.color == qlv::kPalette[15];
    curve += l.color == qlv::kPalette[14];
    point += l.color == qlv::kPalette[12];
  }
  EXPECT_EQ(grid, 7 + 9);
  EXPECT_EQ(curve, 2 + 1 + 1); // PtCnt − 1 segments a curve
  EXPECT_EQ(point, 2);
  // The point's lines come last: x is 0.3·100 = 30, and the final one runs from 0 up to 0.2·100 =
  // 20.
  EXPECT_EQ(lines.back().x1, 30);
  EXPECT_EQ(lines.back().y1, 0);
  EXPECT_EQ(lines.back().y2, 20);
  const auto texts = c.Of(qlv::CanvasOp::Text);
  // Curve 2 of the 40° chart has no label; the first label stands at (12, 40).
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "30");
  EXPECT_EQ(texts[0].x1, 12);
  EXPECT_EQ(texts[0].y1, 40);
  EXPECT_EQ(texts[1].text, "20");
}

TEST(ChartView, ValueLabels) {
  // Initialised by position, tanθ before |ε|.
  qlv::HskFpRec fp{0.3, 0.139, 32.5, 2, {0, 1}, 30, 35, {25, 50}, 37.5, 0, 0};
  EXPECT_EQ(qlv::GraphTwoValues(fp),
            (std::array<std::string, 10>{"30.0", "0.300", "0.139", "25.00", "32.5", "37.50", "35.0",
                                         "0.300", "0.139", "50.00"}));
  EXPECT_EQ(qlv::GraphOneValues(fp)[0], "32.5");
}

} // namespace
