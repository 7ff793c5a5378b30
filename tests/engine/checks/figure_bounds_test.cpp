// Drawing loops of the engine's figures bounded by the sheet: absurd values that read as numbers
// make figures of ordinary size, never a file without end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/jskajyu_figures.h"
#include "engine/checks/jib_figure.h"
#include "engine/checks/write_shiji.h"
#include "engine/core/figure_primitives.h"
#include "platform/text_file.h"
#include "tests/engine/checks/checks_fixture.h"

namespace {

int count_prefix(const std::vector<std::string>& lines, const std::string& prefix) {
  int n = 0;
  for (const std::string& l : lines)
    n += l.rfind(prefix, 0) == 0;
  return n;
}

class FigureBounds : public qlv_test::ChecksTest {};

// The phi-from-N figure: a level of -1e17 once never ended (v += 5 left v unchanged) and -1e6
// wrote 52 MB. Grid lines every 5 m are drawn only while they fit the 1500 units of the frame.
TEST_F(FigureBounds, PhiFromNFigureOfAnyLevelRange) {
  struct Case {
    const char* name;
    double lowest;
    int level_grid_lines; // horizontal grid lines (kind 0, pen 1) across the frame
  };
  // Levels 0 and -20: the range -25 .. 5 (2.5 beyond, outward to 5) has grid lines at -20, -15,
  // -10, -5 and 0.
  const Case cases[] = {{"ordinary", -20.0, 5}, {"-1e6", -1e6, 0}, {"-1e17", -1e17, 0}};
  for (const Case& c : cases) {
    auto su = std::make_unique<eng::suna_rec>();
    su->fai_cnt = 3;
    su->fai_lv[0] = 0.0;
    su->fai_lv[1] = -5.0;
    su->fai_lv[2] = c.lowest;
    su->fai_phi[1] = 30.0;
    su->fai_phi[2] = 35.0;
    su->fai_phi_use = 32.0;
    plat::LineWriter report, pza;
    ASSERT_EQ(eng::write_jibf_figure(report, *su, 0, 0, pza), 0);
    EXPECT_LT(pza.bytes().size(), 20000u) << c.name;
    const auto lines = plat::split_lines(pza.bytes());
    int grid = 0;
    for (const std::string& l : lines)
      grid += l.rfind("L  700 ", 0) == 0 && l.ends_with(" 0 1");
    EXPECT_EQ(grid, c.level_grid_lines) << c.name;
    // The frame, the profile line and the adopted phi are always there.
    EXPECT_EQ(count_prefix(lines, "L  700 1800  700  300 0 2"), 1) << c.name;
    EXPECT_EQ(count_prefix(lines, "A "), 2) << c.name;
    EXPECT_EQ(lines.back(), "$E") << c.name;
  }
}

// Arrows between coordinates clamped to 1e9 stay on the sheet: a bounded number of records.
TEST_F(FigureBounds, ArrowsBetweenClampedCoordinates) {
  plat::LineWriter w;
  eng::draw_pressure_arrows(-1000000000, 1000000000, 300, 500, 400, 100, w);
  const auto n = plat::split_lines(w.bytes()).size();
  EXPECT_GT(n, 0u);
  EXPECT_LE(n, static_cast<size_t>(2 * eng::kFigReach / 100 + 1));
  plat::LineWriter off;
  EXPECT_EQ(eng::draw_pressure_arrows(100000, 1000000000, 300, 500, 400, 100, off), 0);
  EXPECT_TRUE(off.bytes().empty());
}

} // namespace
