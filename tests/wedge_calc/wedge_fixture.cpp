/*
 * Builds a test problem twice over, as the calculation's input in memory and as the text of its
 * data file, whose profile points come from that same input.
 */
#include "tests/wedge_calc/wedge_fixture.h"

#include <cmath>

#include "platform/numtext.h"

namespace wedge_test {

wedge::WedgeRun make_run(const Problem& p) {
  wedge::WedgeRun r;
  r.wedge_h = p.h;
  r.wedge_b = p.b;
  r.wedge_alpha = p.mode == 1 ? 0 : p.alpha;
  r.wedge_delta = p.mode == 1 ? 0 : p.delta;
  r.wedge_delta_mode = p.mode;
  r.wedge_phi = p.phi;
  r.wedge_gamma = p.gamma;
  r.wedge_gamma2 = p.gamma2;
  r.wedge_hw = p.hw;
  r.wedge_kh = p.kh;
  // Heel, relative to the wall top at point 1: H 5 and α 0 give (0, -5).
  r.tk_x[0] = p.h * std::tan(r.wedge_alpha * 3.14159265358979 / 180);
  r.tk_y[0] = -p.h;
  size_t k = 1;
  for (const SurfaceRow& row : p.rows) {
    r.tk_x[k + 1] = r.tk_x[k] + row.dx;
    r.tk_y[k + 1] = r.tk_y[k] + row.dy;
    // The load belongs to the stretch ending at this point, so a vertical step carries none.
    r.tk_q[k + 1] = row.dx == 0 ? 0 : row.q;
    ++k;
  }
  r.tk_x[k + 1] = r.tk_x[k] + 1000;
  r.tk_y[k + 1] = r.tk_y[k];
  return r;
}

std::string make_dat(const Problem& p) {
  wedge::WedgeRun r = make_run(p);
  std::string s = "\"Ver\",1\r\n";
  // α and δ go out as given, even in mode 1, where make_run zeroes them.
  for (double v : {p.h, p.b, p.alpha, p.delta})
    s += plat::fmt("%.10g\r\n", v);
  s += plat::fmt("%d\r\n", p.mode);
  for (double v : {p.phi, p.gamma, p.gamma2, p.hw, p.kh})
    s += plat::fmt("%.10g\r\n", v);
  for (size_t i = 0; i < 30; ++i)
    s += plat::fmt("%.10g,%.10g,%.10g\r\n", r.tk_x[i], r.tk_y[i], r.tk_q[i]);
  // Unused rows are written as zeros to keep 61 lines: 1 + 10 + 30 + 20.
  for (size_t i = 0; i < 20; ++i) {
    SurfaceRow row = i < p.rows.size() ? p.rows[i] : SurfaceRow{0, 0, 0};
    s += plat::fmt("%g,%g,%g\r\n", row.dx, row.dy, row.q);
  }
  return s;
}

} // namespace wedge_test
