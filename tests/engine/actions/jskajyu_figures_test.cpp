// The drawing routines the conversion figures share with the condition figures: the surcharge
// scale, the load blocks and their labels, the wall back at a level and the ground mark.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "engine/actions/jskajyu_figures.h"
#include "engine/core/figure_primitives.h"
#include "engine/core/tables.h"
#include "report_files/figure_file.h"
#include "tests/engine/support/engine_folder.h"
#include "tests/support/report_reader.h"

namespace {

using eng::g;
using Lines = std::vector<std::string>;

class JskajyuFigures : public qlv_test::EngineFolderTest {
protected:
  // The records drawn by a routine, as "code values" and the texts.
  template <class F> static Lines records(F&& draw) {
    plat::LineWriter w;
    eng::pza_begin(w, "T.PZK", eng::kFigKindReport, 30);
    draw(w);
    const qlv_test::PzaFile f = qlv_test::parse_pzk(w.bytes());
    Lines out;
    for (const qlv_test::PzkRecord& r : f.figures.at(0).records)
      out.push_back(r.code == 'K' ? r.raw + " | " + r.text : r.raw);
    return out;
  }
};

TEST_F(JskajyuFigures, LoadScaleFromTheLargestIntensity) {
  double s = -1.0;
  eng::jskajyu_fig_scale(s);
  EXPECT_EQ(s, 0.0); // nothing loaded: no blocks
  g.jskajyu_q[2][7] = 20.0;
  g.jskajyu_q[0][0] = 5.0;
  eng::jskajyu_fig_scale(s);
  EXPECT_DOUBLE_EQ(s, 150.0 / 20.0);
}

// Two segments of 10 kN/m2 at level 0, the second open-ended: scale 100 from x0 1000, y0 2000,
// height 7.5 x 10 = 75. The open range ends at the ground line's end (x 5) without a closing
// side, and the run of equal intensities gets one label over its middle, 200 to the left.
TEST_F(JskajyuFigures, LoadBlocksOpenRangeAndSharedLabel) {
  eng::jsk_rec jsk;
  jsk.np = 2;
  jsk.sx = {0.0, 2.0};
  jsk.sy = {0.0, 0.0};
  jsk.ex = {2.0, 999.0};
  jsk.ey = {0.0, 0.0};
  jsk.ww = {10.0, 10.0};
  eng::fig_end_x = 5.0;
  eng::fig_end_y = 0.0;
  const Lines l = records([&](plat::LineWriter& w) {
    eng::draw_jskajyu_load(0, w, jsk, 1000, 2000, 0.0, 0.0, 100.0, 7.5, 0);
  });
  EXPECT_EQ(l, (Lines{"L 1000 2000 1000 1925 0 2", "L 1000 1925 1200 1925 0 2",
                      "L 1200 1925 1200 2000 0 2", "Y 1050 1925 1050 2000   25   12 1",
                      "Y 1100 1925 1100 2000   25   12 1", "Y 1150 1925 1150 2000   25   12 1",
                      "L 1200 2000 1200 1925 0 2", "L 1200 1925 1500 1925 0 2",
                      "Y 1250 1925 1250 2000   25   12 1", "Y 1300 1925 1300 2000   25   12 1",
                      "Y 1350 1925 1350 2000   25   12 1", "Y 1400 1925 1400 2000   25   12 1",
                      "Y 1450 1925 1450 2000   25   12 1",
                      "K 1050 1915   50   50    0 2 | ω = 10.000kN/m\\U2"}));
}

// The mark of a level ground is drawn unrotated: nine short strokes and six slanted ones, the
// first from the point to 20 left and 50 down.
TEST_F(JskajyuFigures, GroundMarkOfLevelGround) {
  const Lines l = records(
      [](plat::LineWriter& w) { eng::draw_ground_mark(w, 100, 200, -std::numbers::pi / 2); });
  ASSERT_EQ(l.size(), 15u);
  EXPECT_EQ(l[0], "L  100  200   80  250 0 2");
}

// A related rectangle from x 0 to 3 between levels -5 and 2: its back is at x 3; a level above
// it meets nothing.
TEST_F(JskajyuFigures, WallBackAtLevel) {
  g.knt_cnt = 1;
  g.knt_tbl[0].blk_sw[0] = 1;
  eng::blk_rec& b = g.blk_tbl[0];
  b.kind = 1;
  const double xs[] = {0, 3, 3, 0, 0}, ys[] = {-5, -5, 2, 2, -5};
  for (int k = 0; k < 5; ++k) {
    b.nin_vtx_x[10 + k] = xs[k];
    b.nin_vtx_y[10 + k] = ys[k];
  }
  double x = -1;
  EXPECT_EQ(eng::wall_back_x_at_level(0.0, x), 0);
  EXPECT_DOUBLE_EQ(x, 3.0);
  EXPECT_EQ(eng::wall_back_x_at_level(5.0, x), 1);
  EXPECT_EQ(x, 0.0);
}

} // namespace
