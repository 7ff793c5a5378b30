// The wave page widget: the figure follows the formula option, and what a load shows comes back
// unchanged through the store.
#include "main/conditions/ui/wave_page.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "main/conditions/wave_figures.h"
#include "main/project/project_defaults.h"
#include "platform/canvas.h"
#include "tests/main/shell/qt_app.h"

namespace {

TEST(WavePageWidget, FigureFollowsTheFormulaAndTheFormReadsBack) {
  qlv_test::qt_app();
  auto prj = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*prj);
  prj->WaveT[0] = 6.5;
  qlv::WaveForm form;
  qlv::LoadWavePage(form, *prj);
  qlv::WavePageWidget w;
  w.ShowForm(form);
  EXPECT_EQ(w.Picture(), 6);
  w.findChild<QRadioButton*>("opt_gm10(1)")->click();
  EXPECT_EQ(w.Picture(), 7);
  qlv::WaveForm back;
  w.ReadForm(back);
  EXPECT_EQ(back.opt_gm10, 1);
  EXPECT_EQ(back.Dflg_Fnami.CellText(1, 4), "6.500");
  w.resize(900, 560);
  w.show();
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/wave_page_picture7.png"));
}

// Both figures carry their titles; other picture numbers draw nothing.
TEST(WaveFigures, TitlesOfTheTwoPictures) {
  const struct {
    int picture;
    std::vector<std::string> titles;
  } cases[] = {{6, {"波圧式：p' = 0.5･w･H"}},
               {7, {"重複波", "P1' = w･(H - δ0)", "P2' = w･H / cosh(2πh/L)", "砕波"}},
               {5, {}}};
  for (const auto& c : cases) {
    qlv::RecordingCanvas canvas;
    qlv::PaintWaveFigure(canvas, c.picture);
    std::vector<std::string> texts;
    for (const auto& op : canvas.ops)
      if (op.kind == qlv::CanvasOp::Text)
        texts.push_back(op.text);
    for (const auto& t : c.titles)
      EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << c.picture << " " << t;
    if (c.titles.empty()) {
      EXPECT_TRUE(canvas.ops.empty());
    }
  }
}

} // namespace
