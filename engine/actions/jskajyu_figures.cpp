#include "engine/actions/jskajyu_figures.h"

#include "engine/core/engine_run.h"

namespace eng {
namespace {

// Until these routines draw, a condition figure lacks its surcharges and ground and must not
// pass for complete.
void note_unbuilt() {
  note_not_computed("入力条件図の上載荷重・地表面");
}

} // namespace

void jskajyu_fig_extent(double& /*xmin*/, double& /*xmax*/, double& /*ymin*/, double& /*ymax*/) {
  // Still empty: will widen the extent by the surcharge ranges and the embankment.
  note_unbuilt();
}

void jskajyu_fig_scale(double& load_scale) {
  // Still empty: will find the largest intensity; until then nothing is drawn.
  note_unbuilt();
  load_scale = 0.0;
}

void draw_jskajyu_load(int /*knt*/, plat::LineWriter& /*file*/, const jsk_rec& /*jsk*/, int /*x0*/,
                       int /*y0*/, double /*xmin*/, double /*ymin*/, double /*scale*/,
                       double /*load_scale*/, int /*label_kind*/) {
  // Still empty: will draw the load blocks.
  note_unbuilt();
}

int wall_back_x_at_level(double /*level*/, double& x) {
  // Still empty: will cross the level with the related blocks' edges; until then none is met.
  note_unbuilt();
  x = 0.0;
  return 1;
}

void draw_ground_mark(plat::LineWriter& /*file*/, int /*x*/, int /*y*/, double /*angle*/) {
  // Still empty: will draw the hatch strokes.
  note_unbuilt();
}

} // namespace eng
