#include "wedge_calc/calc_wedge_doatsu.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <utility>

#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/pi.h"
#include "platform/rounding_rule.h"
#include "platform/write_failure.h"
#include "report_files/figure_file.h"
#include "rules/input_domains.h"
#include "wedge_calc/read_wedge_dat.h"
#include "wedge_calc/wedge_geometry.h"
#include "wedge_calc/write_wedge_keka.h"
#include "wedge_calc/write_wedge_pdt.h"

namespace wedge {
namespace {

inline constexpr double kSlipLength = 100; // m of slip plane from the heel
inline constexpr double kTiny = 0.0001;

double r3(double v) {
  return plat::round_decimals_rule_a(v, 3);
}

struct Part {
  std::array<double, kPartVerts> x{}, y{};
  int n = 0;
  void add(double px, double py) {
    x.at(static_cast<size_t>(n)) = px;
    y.at(static_cast<size_t>(n)) = py;
    ++n;
  }
};

struct Trial {
  std::array<double, kWedgeVerts> px{}, py{};
  int n = 0;
  double top_x = 0, top_y = 0, q = 0;
  Part up, dn;
};

double whole_segment_load(double xa, double ya, double xb, double yb, double q) {
  double dx = std::fabs(xb - xa), dy = std::fabs(yb - ya);
  if (dx < kTiny)
    return 0;
  if (dy < kTiny)
    return dx * q;
  return std::sqrt(dx * dx + dy * dy) * q;
}

// A cut segment that stands vertical carries its height times q.
double cut_segment_load(double xa, double ya, double xb, double yb, double q) {
  double dx = std::fabs(xb - xa), dy = std::fabs(yb - ya);
  if (dy < kTiny)
    return dx * q;
  return std::sqrt(dx * dx + dy * dy) * q;
}

bool is_origin(double x, double y) {
  return std::fabs(x) < kTiny && std::fabs(y) < kTiny;
}

// Wedge polygon and surcharge for the slip plane from the heel to (ex, ey). False when the plane
// meets no surface segment before the profile ends (the first (0, 0) point after the wall top,
// or point 30).
bool build_wedge(WedgeRun& run, double ex, double ey, Trial& tr) {
  const double hx = run.tk_x[0], hy = run.tk_y[0];
  int k = 0;
  double q = 0;
  for (int i = 0; i < kTkPoints; ++i) {
    const double xa = run.tk_x[i], ya = run.tk_y[i];
    const double xb = run.tk_x[i + 1], yb = run.tk_y[i + 1];
    tr.px.at(k) = xa;
    tr.py.at(k) = ya;
    if ((xa == hx && ya == hy) || (xb == hx && yb == hy))
      continue; // the back face of the wall
    if (i + 1 >= 2 && is_origin(xb, yb))
      return false; // no profile point there: stale or unused slots
    double cx = 0, cy = 0;
    if (cross_segment_w(xa, ya, xb, yb, hx, hy, ex, ey, cx, cy) == 0) {
      tr.px.at(k + 1) = r3(cx);
      tr.py.at(k + 1) = r3(cy);
      if (run.wedge_delta_mode == 1) {
        // The converted surface inclination: wall top to the slip-top height above the middle
        // of the stretch from the next surface point to the slip top.
        double den = (cx + tr.px[1]) / 2 - tr.px[0];
        run.wedge_delta = std::fabs(den) < 1e-10
                              ? 0
                              : r3(std::atan((cy - tr.py[0]) / den) * 180 / plat::kPiExact);
      }
      q += cut_segment_load(tr.px[k], tr.py[k], tr.px[k + 1], tr.py[k + 1], run.tk_q[i + 1]);
      tr.top_x = cx;
      tr.top_y = cy;
      tr.q = r3(q);
      tr.px.at(k + 2) = hx;
      tr.py.at(k + 2) = hy;
      tr.n = k + 3;
      return true;
    }
    q += whole_segment_load(xa, ya, xb, yb, run.tk_q[i + 1]);
    ++k;
  }
  return false;
}

// One part of the wedge split at the water line wl: the vertices kept by keep and the crossings
// of the edges with the line.
template <class Keep> void split_part(const Trial& tr, double wl, double x0, Keep keep, Part& out) {
  for (int j = 0; j < tr.n; ++j) {
    int j1 = j + 1 == tr.n ? 0 : j + 1;
    double xa = tr.px[j], ya = tr.py[j], xb = tr.px[j1], yb = tr.py[j1];
    if (keep(ya))
      out.add(xa, ya);
    double cx = 0, cy = 0;
    if (cross_segment_w(xa, ya, xb, yb, x0 - 100, wl, x0 + 100, wl, cx, cy) != 0)
      continue;
    bool at_a = std::fabs(cx - xa) < kTiny && std::fabs(cy - ya) < kTiny;
    bool at_b = std::fabs(cx - xb) < kTiny && std::fabs(cy - yb) < kTiny;
    if (!at_a && !at_b)
      out.add(r3(cx), r3(cy));
  }
}

void split_at_water(const WedgeRun& run, Trial& tr) {
  if (run.wedge_hw > 0.001) {
    double wl = run.wedge_hw - run.wedge_h;
    split_part(
        tr, wl, tr.px[0], [wl](double y) { return y > wl - kTiny; }, tr.up);
    // A vertex just below the line belongs to both parts, one just above to the upper only.
    split_part(
        tr, wl, tr.px[0], [wl](double y) { return y < wl + 0.00001; }, tr.dn);
  } else {
    for (int j = 0; j < tr.n; ++j)
      tr.up.add(tr.px[j], tr.py[j]);
  }
}

constexpr const char* kCheckHeight = "土圧作用高 H と地表面形状を確認してください。";

// The search's answer stands only where the slip planes reach the ground surface: with none, or
// with the largest Pa beside angles that have no wedge, the largest Pa may lie among those.
WedgeError slip_plane_problem(const std::array<bool, kOmegaPlaces>& short_of_surface, int tried,
                              int omega_max) {
  const auto is_short = [&](int omega) {
    return omega >= 0 && omega < kOmegaPlaces && short_of_surface.at(static_cast<size_t>(omega));
  };
  const int shorts =
      static_cast<int>(std::count(short_of_surface.begin(), short_of_surface.end(), true));
  if (tried > 0 && shorts == tried)
    return plat::fmt("すべり面（かかとから %g m）がどの試行角でも地表面に届きません。\n",
                     kSlipLength) +
           kCheckHeight;
  for (const int side : {-1, 1}) {
    if (omega_max == 0 || !is_short(omega_max + side))
      continue;
    int far = omega_max + side;
    while (is_short(far + side))
      far += side;
    return plat::fmt("ω = %d°～%d° のすべり面（かかとから %g m）が地表面に届かないため、"
                     "主働土圧の最大が求められません。\n",
                     std::min(far, omega_max + side), std::max(far, omega_max + side),
                     kSlipLength) +
           kCheckHeight;
  }
  return {};
}

} // namespace

WedgeError search_wedge(WedgeRun& run) {
  run.row_cnt = 0;
  run.pa_max = 0;
  const double alpha = run.wedge_alpha;
  // Below -90 no angle is tried, as at -90 itself: the clamp keeps the conversion in range.
  const int end_omega = alpha >= 0 ? 90 : 90 + static_cast<int>(std::trunc(std::max(alpha, -90.0)));
  run.wedge_theta = run.wedge_kh > 0.0001 ? r3(std::atan(run.wedge_kh) * 180 / plat::kPiExact) : 0;
  const bool seismic = run.wedge_kh > 0.0001;
  const double hx = run.tk_x[0], hy = run.tk_y[0];
  // Angles whose slip plane ends before it meets the ground surface: they have no wedge.
  std::array<bool, kOmegaPlaces> short_of_surface{};

  for (int omega = kFirstOmega; omega < end_omega; ++omega) {
    double ex = 0, ey = 0;
    eng::fig_transform(hx + kSlipLength, hy, hx, hy, std::sin((90 - omega) * plat::kPiExact / 180),
                       std::cos((270 - omega) * plat::kPiExact / 180), 1, hx, hy, ex, ey);
    Trial tr;
    if (!build_wedge(run, ex, ey, tr)) {
      short_of_surface.at(static_cast<size_t>(omega)) = true;
      continue;
    }
    split_at_water(run, tr);
    double w1 = r3(polygon_area_w(tr.up.x.data(), tr.up.y.data(), tr.up.n));
    double w2 = r3(polygon_area_w(tr.dn.x.data(), tr.dn.y.data(), tr.dn.n));
    double w = w1 * run.wedge_gamma + tr.q + w2 * run.wedge_gamma2;
    double a = omega - run.wedge_phi - run.wedge_delta - alpha;
    double den = std::cos(a * kRad);
    if (std::fabs(den) < 1e-10)
      continue; // Pa would be infinite
    double pa = seismic ? w * std::sin((omega - run.wedge_phi + run.wedge_theta) * kRad) /
                              (std::cos(run.wedge_theta * kRad) * den)
                        : w * std::sin((omega - run.wedge_phi) * kRad) / den;
    pa = r3(pa);
    if (!std::isfinite(w))
      return not_finite_error(kWeightW);
    if (!std::isfinite(pa))
      return not_finite_error(kPressurePa);
    run.pa_by_omega.at(omega) = pa;
    run.omega_tried.at(omega) = true;
    size_t r = static_cast<size_t>(run.row_cnt++);
    run.row_omega.at(r) = omega;
    run.row_pa.at(r) = pa;
    run.row_w.at(r) = w;
    run.row_w1.at(r) = w1;
    run.row_w2.at(r) = w2;
    run.row_q.at(r) = tr.q;
    if (pa > run.pa_max) {
      run.omega_max = omega;
      run.pa_max = pa;
      run.w_max = w1 * run.wedge_gamma + w2 * run.wedge_gamma2 + tr.q;
      run.top_x_max = tr.top_x;
      run.top_y_max = tr.top_y;
      run.nvert_max = tr.n;
      run.up_n_max = tr.up.n;
      run.dn_n_max = tr.dn.n;
      run.w1_max = w1;
      run.w2_max = w2;
      run.q_max = tr.q;
      run.delta_max = run.wedge_delta;
      std::copy_n(tr.up.x.begin(), tr.up.n, run.up_x_max.begin());
      std::copy_n(tr.up.y.begin(), tr.up.n, run.up_y_max.begin());
      std::copy_n(tr.dn.x.begin(), tr.dn.n, run.dn_x_max.begin());
      std::copy_n(tr.dn.y.begin(), tr.dn.n, run.dn_y_max.begin());
    }
  }
  return slip_plane_problem(short_of_surface, std::max(0, end_omega - kFirstOmega), run.omega_max);
}

void remove_wedge_outputs(const std::filesystem::path& dir) {
  for (const char* name : {kAnsName, kCsvName, kPdtName, kPzkName})
    plat::remove_nocase(dir, name);
}

WedgeError calc_wedge_doatsu(const std::filesystem::path& dir, WedgeRun& run) {
  // A failed run must not leave an earlier problem's files, nor the part of its own that was
  // written before the failure, to be shown or printed as a result.
  struct Outputs {
    const std::filesystem::path& dir;
    bool keep = false;
    ~Outputs() {
      if (!keep)
        remove_wedge_outputs(dir);
    }
  } outputs{dir};
  remove_wedge_outputs(dir);
  if (WedgeError e = read_wedge_dat(dir, run); !e.empty())
    return e;
  if (WedgeError e = search_wedge(run); !e.empty())
    return e;
  if (WedgeError e = write_wedge_keka(dir, run); !e.empty())
    return e;
  WedgeError e = write_wedge_pdt(dir, run);
  outputs.keep = e.empty();
  return e;
}

std::string quantity_words(const std::string& symbol) {
  static const std::pair<const char*, const char*> kWords[] = {
      {kWeightW, "土くさびの重量 W"},         {kPressurePa, "主働土圧 Pa"},
      {kMomentM, "土圧合力によるモーメント"}, {"b", "壁体からすべり面上端までの幅 b"},
      {"β'", "換算地表面傾斜角 β'"},          {"H", eng::dom::wedge_h.name},
      {"Hw", eng::dom::wedge_hw.name},        {"q", eng::dom::wedge_q.name},
  };
  for (const auto& [s, words] : kWords)
    if (symbol == s)
      return words;
  return symbol;
}

std::string not_finite_error(const std::string& quantity) {
  return plat::nonfinite_message(quantity_words(quantity));
}

std::string open_error(const std::string& name) {
  return plat::with_write_failure_reason("[" + name + "]がオープンできません。", errno, name, "\n");
}

} // namespace wedge
