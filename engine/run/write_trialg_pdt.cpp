#include "engine/run/write_trialg_pdt.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "engine/core/engine_run.h"
#include "engine/core/figure_primitives.h"
#include "engine/core/knt_name.h"
#include "engine/core/report_file.h"
#include "engine/run/result_cases.h"
#include "engine/run/tide_trial.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "report_files/figure_file.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

using Records = std::span<const tide_trial_rec>;

// The data frame of every graph, in drawing units.
constexpr int kLeft = 450;
constexpr int kRight = 3250;
constexpr int kTop = 520;
constexpr int kBottom = 2520;
constexpr int kFrameWidth = kRight - kLeft;
constexpr int kFrameHeight = kBottom - kTop;
constexpr int kPen = kPenThin;

constexpr int kAxisSlide = 0; // bottom axis
constexpr int kAxisOver = 1;  // top axis

// Tick searches end long before this for any result the checks produce; the bound only keeps a
// value that is not a number from looping.
constexpr int kTickSearchMax = 64;

struct Axis {
  double lo = 0, hi = 0, tick = 0;
  int ndiv = 0;
  double scale = 0; // drawing units per unit
};

struct Scales {
  Axis x[2]; // sliding, overturning
  Axis y;    // tide level
};

double result_of(const tide_trial_rec& r, int axis, int s, int j, int v) {
  const CheckCapture& c = r.chk[s][j][v];
  const double value = axis == kAxisSlide ? c.slide : c.over;
  return std::isfinite(value) ? value : 0.0;
}

// Why the check of a step was not made; such a step has no point on its curve.
NotMade why_of(const tide_trial_rec& r, int axis, int s, int j, int v) {
  const CheckCapture& c = r.chk[s][j][v];
  return axis == kAxisSlide ? c.slide_why : c.over_why;
}

bool made(const tide_trial_rec& r, int axis, int s, int j, int v) {
  return why_of(r, axis, s, j, v) == NotMade::made;
}

// A quotient value / tick meets binary rounding (0.3 / 0.1 = 2.9999999999999996); one within a
// few parts in 10^9 of a whole number counts as that number before it is cut to whole ticks, so
// a value on a tick is not taken for one just below it.
double whole_ticks(double quotient) {
  const double n = std::round(quotient);
  return std::fabs(quotient - n) <= 1e-9 * std::max(1.0, std::fabs(n)) ? n : quotient;
}

// Tick labels; a value that prints as zero is written without a sign.
std::string axis_label(double value) {
  const std::string label = plat::fmt<"%1.2f">(value);
  return label == "-0.00" ? "0.00" : label;
}

// Tries the ticks 0.1, 0.2, 0.25, 0.5, 1, 2, 2.5, 5, 10, ... until the range [bot, top] that
// `ends` gives for a tick spans at most five ticks; the axis then ends at top with 3 to 5
// intervals.
template <class Ends> Axis search_axis(Ends ends, int length) {
  double c = 0.01;
  int d = 10;
  Axis a;
  for (int k = 0; k < kTickSearchMax; ++k) {
    const double tick = d * c;
    const auto [top, bot] = ends(tick);
    const double span = top - bot;
    int ndiv = 0;
    if (span <= 3 * tick)
      ndiv = 3;
    else if (span <= 4 * tick)
      ndiv = 4;
    else if (span <= 5 * tick)
      ndiv = 5;
    a = {top - tick * 5, top, tick, 5, 0};
    if (ndiv != 0) {
      a = {top - tick * ndiv, top, tick, ndiv, 0};
      break;
    }
    switch (d) {
    case 10:
      d = 20;
      break;
    case 20:
      d = 25;
      break;
    case 25:
      d = 50;
      break;
    default:
      d = 10;
      c *= 10;
      break;
    }
  }
  a.scale = a.hi > a.lo ? length / (a.hi - a.lo) : 0.0;
  return a;
}

Scales calc_trialg_scales(Records recs, int j, int v) {
  Scales sc;
  for (int axis = 0; axis < 2; ++axis) {
    double hi = -999.9, lo = 999.9;
    for (const tide_trial_rec& r : recs)
      for (int s = 0; s < kTrialStates; ++s) {
        if (!made(r, axis, s, j, v))
          continue;
        const double value = result_of(r, axis, s, j, v);
        if (hi < value)
          hi = value;
        if (lo > value)
          lo = value;
      }
    if (hi < lo) // no check of the axis was made: an axis from 0
      hi = lo = 0.0;
    sc.x[axis] = search_axis(
        [hi, lo](double tick) {
          // 0.001, not 0: a lowest value on a tick still gets that tick as the axis start.
          return std::pair{(std::trunc(whole_ticks(hi / tick)) + 1) * tick,
                           (std::trunc(whole_ticks(lo / tick)) + 0.001) * tick};
        },
        kFrameWidth);
  }
  const double first = recs.front().tide, last = recs.back().tide;
  sc.y = search_axis(
      [first, last](double tick) {
        return std::pair{(std::floor(whole_ticks(last / tick)) + 1) * tick,
                         (std::ceil(whole_ticks(first / tick)) - 1) * tick};
      },
      kFrameHeight);
  return sc;
}

// A result beyond every axis the search tries lies far off the frame; fig_trunc keeps it a
// coordinate instead of an out-of-range conversion.
int x_of(const Axis& a, double value) {
  return fig_trunc(a.scale * (value - a.lo)) + kLeft;
}

int y_of(const Axis& a, double tide) {
  return kBottom - fig_trunc((tide - a.lo) * a.scale);
}

// Record forms of these graphs that the shared writers do not have: a circle with the style in
// four columns, and lines whose type (and pen) take two columns.
void circle(plat::LineWriter& w, int x, int y) {
  w.fmt<"A %4d %4d %4d %4d">(x, y, 10, kPen);
}

void square(plat::LineWriter& w, int x, int y) {
  pzk_line(w, x - 10, y - 10, x + 10, y - 10, kLineSolid, kPen);
  pzk_line(w, x + 10, y - 10, x + 10, y + 10, kLineSolid, kPen);
  pzk_line(w, x + 10, y + 10, x - 10, y + 10, kLineSolid, kPen);
  pzk_line(w, x - 10, y + 10, x - 10, y - 10, kLineSolid, kPen);
}

void text(plat::LineWriter& w, int x, int y, int size, int angle, const std::string& cp932) {
  pzk_text(w, x, y, size, size, angle, kPen, cp932);
}

int len(const std::string& s) {
  return static_cast<int>(s.size());
}

std::string graph_title(int j, int v) {
  const std::string variant =
      v == 0 ? "   壁体上の上載荷重を考慮しない場合" : "   壁体上の上載荷重を考慮した場合";
  const double level = g.knt_tbl[j].y;
  if (g.knt_name_sw != 0)
    return knt_sec_name(j) + plat::fmt<" (%+7.3fm)">(level) + plat::sj(variant);
  return plat::sj<"検討点 ">() + plat::fmt<"%c (%+7.3fm)">('a' + j, level) + plat::sj(variant);
}

void write_trialg_frame(plat::LineWriter& w, int j, int v) {
  pzk_comment(w, plat::sj<"タイトル">());
  text(w, 150, 130, 80, 0, graph_title(j, v));
  pzk_comment(w, plat::sj<"枠線">());
  pzk_line(w, 10, 2850, 10, 10, kLineSolid, kPen);
  pzk_line(w, 10, 10, 4240, 10, kLineSolid, kPen);
  pzk_line(w, 4240, 10, 4240, 2850, kLineSolid, kPen);
  pzk_line(w, 4240, 2850, 10, 2850, kLineSolid, kPen);
  pzk_line(w, 10, 180, 4240, 180, kLineSolid, kPen);
  pzk_comment(w, plat::sj<"データ枠">());
  pzk_line(w, kLeft, kBottom, kLeft, kTop, kLineSolid, kPen);
  pzk_line(w, kLeft, kTop, kRight, kTop, kLineSolid, kPen);
  pzk_line(w, kRight, kTop, kRight, kBottom, kLineSolid, kPen);
  pzk_line(w, kRight, kBottom, kLeft, kBottom, kLineSolid, kPen);
  pzk_comment(w, plat::sj<"X軸タイトル下側">());
  text(w, 1660, 2790, 80, 0, plat::sj<"滑動安全率">());
  pzk_comment(w, plat::sj<"X軸タイトル上側">());
  text(w, 1660, 330, 80, 0, plat::sj<"転倒安全率">());
  pzk_comment(w, plat::sj<"Y軸タイトル">());
  text(w, 140, 1680, 80, 90, plat::sj<"検討潮位">());
}

void write_trialg_axes(plat::LineWriter& w, const Scales& sc) {
  for (int axis = 0; axis < 2; ++axis) {
    const Axis& a = sc.x[axis];
    const int y0 = axis == kAxisSlide ? kBottom : kTop;
    for (int q = 0; q <= a.ndiv; ++q) {
      const double value = q * a.tick + a.lo;
      const int x = x_of(a, value);
      pzk_line(w, x, y0, x, axis == kAxisSlide ? y0 - 20 : y0 + 20, kLineSolid, kPen);
      const std::string label = axis_label(value);
      text(w, x - 20 * len(label), axis == kAxisSlide ? y0 + 130 : y0 - 50, 80, 0, label);
    }
  }
  const Axis& a = sc.y;
  for (int q = 0; q <= a.ndiv; ++q) {
    const double value = q * a.tick + a.lo;
    const int y = y_of(a, value);
    pzk_line(w, kLeft, y, kLeft + 20, y, kLineSolid, kPen);
    const std::string label = axis_label(value);
    text(w, kLeft - (40 * len(label) + 50), y + 40, 80, 0, label);
  }
}

// The smallest result of a curve and the lowest tide level at which it occurs; none when no
// check of the curve was made.
struct Minimum {
  double value = 999.9;
  double tide = 0.0;
  bool found = false;
};

void write_trialg_curves(plat::LineWriter& w, Records recs, const Scales& sc, int j, int v) {
  Minimum mins[4];
  for (int axis = 0; axis < 2; ++axis)
    for (int s = 0; s < kTrialStates; ++s) {
      Minimum& m = mins[2 * axis + s];
      m.tide = recs.front().tide;
      int px = 0, py = 0;
      bool joined = false; // the step before was drawn: the line goes on from it
      for (size_t k = 0; k < recs.size(); ++k) {
        if (!made(recs[k], axis, s, j, v)) {
          joined = false;
          continue;
        }
        const double value = result_of(recs[k], axis, s, j, v);
        const int y = y_of(sc.y, recs[k].tide);
        const int x = x_of(sc.x[axis], value);
        if (axis == kAxisSlide)
          circle(w, x, y);
        else
          square(w, x, y);
        if (joined)
          w.fmt<"L %4d %4d %4d %4d %2d %2d">(px, py, x, y, s, kPen);
        px = x;
        py = y;
        joined = true;
        if (value < m.value)
          m = {value, recs[k].tide, true};
      }
    }

  for (int e = 0; e < 4; ++e) {
    const Minimum& m = mins[e];
    if (!m.found)
      continue;
    const int x = x_of(sc.x[e / 2], m.value);
    const int y = y_of(sc.y, m.tide);
    const std::string label = plat::fmt<"%1.3f">(m.value);
    const int half = (60 * len(label) + 60) / 2;
    text(w, x - half, y, 60, 0, label);
    pzk_line(w, x, y, x - half, y, kLineSolid, kPen);
  }

  const char* const names[4] = {"滑動/常  時", "滑動/地震時", "転倒/常  時", "転倒/地震時"};
  for (int e = 0; e < 4; ++e) {
    const int ly = kTop + 320 * e + 50;
    text(w, 3650, ly + 80, 80, 0, plat::sj(names[e]));
    if (e < 2)
      circle(w, 3500, ly + 40);
    else
      square(w, 3500, ly + 40);
    w.fmt<"L %4d %4d %4d %4d %2d %d">(3400, ly + 40, 3600, ly + 40, e % 2, kPen);
    if (mins[e].found) {
      text(w, 3400, ly + 170, 80, 0, plat::fmt<"   Min =%7.3f">(mins[e].value));
      text(w, 3400, ly + 260, 80, 0, plat::fmt<"   W.L.=%+7.3f">(mins[e].tide));
    } else {
      text(w, 3400, ly + 170, 80, 0, plat::sj<"   Min =   省略">());
    }
  }
  pzk_line(w, 3350, 520, 4140, 520, kLineSolid, kPen);
  pzk_line(w, 4140, 520, 4140, 1840, kLineSolid, kPen);
  pzk_line(w, 4140, 1840, 3350, 1840, kLineSolid, kPen);
  pzk_line(w, 3350, 1840, 3350, 520, kLineSolid, kPen);
}

// Below a graph, per curve and reason: the tide levels whose check was not made.
void write_trialg_notes(plat::LineWriter& w, Records recs, int j, int v) {
  const char* const names[4] = {"滑動/常  時", "滑動/地震時", "転倒/常  時", "転倒/地震時"};
  for (int e = 0; e < 4; ++e) {
    const int axis = e / 2, s = e % 2;
    for (NotMade why : {NotMade::no_horizontal, NotMade::no_moment, NotMade::anchor_horizontal,
                        NotMade::anchor_moment}) {
      std::string tides;
      for (const tide_trial_rec& r : recs)
        if (why_of(r, axis, s, j, v) == why)
          tides += (tides.empty() ? "" : ", ") + plat::fmt<"%+1.3fm">(r.tide);
      if (!tides.empty())
        pdt_lines(w, kPlaceNormal,
                  {plat::sj(std::string("   ※ ") + names[e] + " (潮位 " + tides + ")：" +
                            not_made_text(why))});
    }
  }
}

void write_trialg_figure(Records recs, int j, PdtReport& pdt, int v, PzaFigures& pza) {
  const std::string name = plat::fmt<"M_GRP%02d%1d.PZK">(j, v);
  pdt_figure(pdt.out(), j == 0 ? kPlaceFirst : kPlaceNormal, name);
  pza.begin_figure(name, kFigKindGraph, 31);
  write_trialg_frame(pza.out(), j, v);
  const Scales sc = calc_trialg_scales(recs, j, v);
  write_trialg_axes(pza.out(), sc);
  write_trialg_curves(pza.out(), recs, sc, j, v);
  pza.end_figure();
  write_trialg_notes(pdt.out(), recs, j, v);
}

} // namespace

void write_trialg_pdt() {
  const int t = std::clamp(g.tide_trial_n, 0, static_cast<int>(TRS.size()));
  const Records recs(TRS.data(), t);
  const std::string title = plat::sj<"連続計算結果グラフ">();
  PdtReport pdt(kPdtTrialg, "TRIALG", title);
  pdt_title_heading(pdt.out(), 0, title);
  PzaFigures pza(kPdtTrialg, "TRIALG");
  if (t > 0) {
    const int variants = g.jskajyu_stab_sw == 1 ? 2 : 1;
    for (int v = 0; v < variants; ++v)
      for (int j = 0; j < result_knt_cnt(); ++j)
        write_trialg_figure(recs, j, pdt, v, pza);
  }
  pdt_end(pza.out()); // the set ends with one more "$E" after its last figure
  pdt.finish("帳票-連続計算結果グラフ  %s OPEN不可");
  pza.finish("帳票-連続計算結果グラフ  %s OPEN不可");
}

} // namespace eng
