// Pieces shared by the earth-pressure report, its dumps and its figures: the line writer with
// the finite-value check, the layers in use and the study-point labels.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/calc_doatsu.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_run.h"

namespace eng {

// A report or figure set that cannot be written ends the run with this ("%s": its name).
inline constexpr char kDoatsuFileFail[] = "帳票-土圧の算定  %s OPEN不可";

// A stored value on its way into an earth-pressure output.
inline double fv(double v) {
  return require_finite(v, "土圧");
}

// One line from a UTF-8 format; %s arguments are CP932.
template <class... A> void out(plat::LineWriter& f, const char* utf8_format, A... args) {
  if constexpr (sizeof...(A) == 0)
    f.raw(plat::sj_cached(utf8_format));
  else
    f.sjfmt(utf8_format, args...);
}

// The same with a format known when the program is built: out<"%02d  %8.3f">(f, n, v).
template <plat::Format F, class... A> void out(plat::LineWriter& f, const A&... args) {
  f.sjfmt<F>(args...);
}

// Layers of a study point's record: between action points j and j + 1, within the table.
inline int doatsu_layers(const doatsu_pt_rec& p) {
  return within(p.n_lv, kLayMax) - 1;
}

// A layer whose ends lie apart: every report, dump and figure skips the others.
inline bool doatsu_thick(const doatsu_pt_rec& p, int j) {
  return std::fabs(p.lv_y[j] - p.lv_y[j + 1]) >= kDoatsuThin;
}

// The thick layers of a study point, top down.
inline std::vector<int> doatsu_thick_layers(const doatsu_pt_rec& p) {
  std::vector<int> js;
  for (int j = 0; j < doatsu_layers(p); ++j)
    if (doatsu_thick(p, j))
      js.push_back(j);
  return js;
}

// "a点" or the prefix and number of study point i (CP932).
std::string doatsu_point_name(int i);

// The input level of study point i (0 beyond the table).
double doatsu_point_level(int i);
// A line from a UTF-8 format taking the point name (%s) and the point's input level:
// doatsu_point_label<"%s < %+7.3fm 面 >">(i).
template <plat::Format F> std::string doatsu_point_label(int i) {
  return sjf<F>(doatsu_point_name(i).c_str(), fv(doatsu_point_level(i)));
}

// "00    a点 < +1.000m 面 >": the heading of a study point in the report sections.
std::string doatsu_point_heading(int i);

} // namespace eng
