#include "engine/actions/sur_wedge.h"

#include "engine/actions/calc_doatsu.h"
#include "engine/core/engine_run.h"

namespace eng {

doatsu_wedge_rec doatsu_wedge_tbl[kKntMax][kLayMax][2];

namespace {

// The conversion through the wedge is not built yet: its surcharge stays 0.
void wedge_not_built(double& w, double& wedge_x) {
  note_not_computed("上載荷重・盛土の換算");
  w = 0.0;
  wedge_x = 0.0;
}

} // namespace

int calc_sur_wedge_normal(int /*point*/, int /*layer*/, int /*end*/, double& w, double& wedge_x,
                          int /*row*/, int /*state*/) {
  if (g.moritsuchi_sw == 1 || sur_multi != 0) {
    wedge_not_built(w, wedge_x);
    return 0;
  }
  w = sur_q_wall;
  wedge_x = 0.0;
  return 0;
}

int calc_sur_wedge_seismic(int /*point*/, int /*layer*/, int /*end*/, double& w, double& wedge_x,
                           int /*row*/, int /*state*/) {
  wedge_not_built(w, wedge_x);
  return 0;
}

} // namespace eng
