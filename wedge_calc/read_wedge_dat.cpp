#include "wedge_calc/read_wedge_dat.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input_relations.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "wedge_calc/wedge_ground.h"

namespace wedge {
namespace {

inline constexpr size_t kLineBytes = 255; // the line buffer of the file's readers
inline constexpr int kProfileLine = 12;   // profile point 0
inline constexpr int kScalars = 10;       // lines 2 to 11

// Indexes of the values that other items' domains depend on.
inline constexpr size_t kModeItem = 4, kHwItem = 8;

std::vector<WedgeItem> make_items() {
  std::vector<WedgeItem> items;
  const eng::ItemDomain* scalars[kScalars] = {
      &eng::dom::wedge_h,    &eng::dom::wedge_b,   &eng::dom::wedge_alpha, &eng::dom::wedge_delta,
      &eng::dom::wedge_mode, &eng::dom::wedge_phi, &eng::dom::wedge_gamma, &eng::dom::wedge_gamma2,
      &eng::dom::wedge_hw,   &eng::dom::wedge_kh};
  for (int k = 0; k < kScalars; ++k)
    items.push_back({2 + k, 0, scalars[k]->name, scalars[k]});
  for (int p = 0; p < kTkPoints; ++p) {
    const std::string point = std::string(eng::dom::wedge_point.name) + " " + std::to_string(p);
    items.push_back({kProfileLine + p, 0, point + " のx", &eng::dom::wedge_point});
    items.push_back({kProfileLine + p, 1, point + " のy", &eng::dom::wedge_point});
    items.push_back(
        {kProfileLine + p, 2, point + " の" + eng::dom::wedge_q.name, &eng::dom::wedge_q});
  }
  return items;
}

// "LOMVEX.DAT の 7 行目の内部摩擦角 φ", the head of every message about an item.
std::string item_head(const WedgeItem& item) {
  return std::string(kDatName) + " の " + std::to_string(item.line) + " 行目の" + item.name;
}

// "LOMVEX.DAT の 7 行目の内部摩擦角 φ「abc」は数値として読めません。", or that the item is
// missing where its text is empty.
WedgeError unreadable(const WedgeItem& item, std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return item_head(item) + " がありません。";
  return item_head(item) + "「" +
         plat::quoted_item(text.substr(first, text.find_last_not_of(" \t") + 1 - first)) +
         "」は数値として読めません。";
}

// Field i of a line split at its commas; empty past the last one.
std::string_view csv_field(std::string_view line, int i) {
  size_t pos = 0;
  for (; i > 0; --i) {
    pos = line.find(',', pos);
    if (pos == std::string_view::npos)
      return {};
    ++pos;
  }
  return line.substr(pos, line.find(',', pos) - pos);
}

// The ground surface of the file against the back face from point 1 (the wall top) to point 0
// (the heel): the stop about its first point that runs back toward the wall or into it, naming
// the point with its line; empty when sound. The surface runs to the last point off the origin:
// the front end leaves the slots after its far point there, and a point back at the origin before
// another one is a step back like any other. A surface dropping below the heel is the user's to
// judge.
WedgeError ground_problem(const std::vector<double>& v) {
  auto point = [&v](int p) {
    const size_t x = static_cast<size_t>(kScalars + 3 * p);
    return GroundPoint{v.at(x), v.at(x + 1)};
  };
  int last = kTkPoints - 1;
  while (last > 1 && point(last).x == 0 && point(last).y == 0)
    --last;
  std::vector<GroundPoint> surface;
  for (int p = 2; p <= last; ++p)
    surface.push_back(point(p));
  const GroundPoint top = point(1), heel = point(0);
  for (const GroundFinding& f : ground_faults(top, heel, surface)) {
    const int p = static_cast<int>(f.point) + 2;
    const GroundPoint at = point(p);
    const std::string head = plat::fmt("%s の %d 行目の%s %d (%.6g, %.6g)", kDatName,
                                       kProfileLine + p, eng::dom::wedge_point.name, p, at.x, at.y);
    if (f.fault == GroundFault::runs_back)
      return head + plat::fmt(" のxが構成点 %d のx %.6g より小さくなっています。\n%s", p - 1,
                              point(p - 1).x, kRunsBackBecause);
    if (f.fault == GroundFault::into_wall)
      return head + plat::fmt(" がその高さでの壁体背面 x %.6g より壁側にあります。\n%s",
                              back_face_x(top, heel, at.y), kIntoWallBecause);
  }
  return {};
}

} // namespace

const std::vector<WedgeItem>& wedge_dat_items() {
  static const std::vector<WedgeItem> items = make_items();
  return items;
}

WedgeError read_wedge_values(const std::vector<std::string>& l, std::vector<double>& values) {
  const std::vector<WedgeItem>& items = wedge_dat_items();
  values.assign(items.size(), 0);
  size_t k = 0;
  while (k < items.size()) {
    const int line = items[k].line;
    // A line the file does not reach reads as an empty one: its first item is missing.
    const std::string_view text =
        static_cast<size_t>(line) <= l.size()
            ? std::string_view(l[static_cast<size_t>(line) - 1]).substr(0, kLineBytes)
            : std::string_view();
    size_t n = 0;
    while (k + n < items.size() && items[k + n].line == line)
      ++n;
    // The items of the line in the manner of "%lf,%lf,%lf": each begins with its number, and
    // every one but the last is followed by a comma right after it.
    const int got = plat::scan_doubles_csv(text, &values[k], static_cast<int>(n));
    if (static_cast<size_t>(got) < n) {
      const size_t next = k + static_cast<size_t>(got);
      // The last item read may go on past its number before its comma: that item is the damaged
      // one. Else the reading stopped at the next item, which is missing where the line ends.
      if (got > 0) {
        const std::string_view read = csv_field(text, got - 1);
        double v = 0;
        size_t used = 0;
        plat::scan_double(read, v, &used);
        if (used < read.size())
          return unreadable(items[next - 1], read);
      }
      return unreadable(items[next], csv_field(text, got));
    }
    k += n;
  }
  return {};
}

std::optional<WedgeValueFault> wedge_value_fault(const std::vector<double>& values,
                                                 bool size_bound) {
  const std::vector<WedgeItem>& items = wedge_dat_items();
  const bool beta_mode = values.at(kModeItem) == 1;
  const bool water = values.at(kHwItem) > 0.001;
  for (size_t k = 0; k < items.size(); ++k) {
    const eng::ItemDomain* d = items[k].domain;
    if (!size_bound && !(std::fabs(values.at(k)) < eng::kInputMagnitudeMax))
      continue;
    // Values the search does not use are held to their size only.
    const bool unused =
        (beta_mode && (d == &eng::dom::wedge_alpha || d == &eng::dom::wedge_delta)) ||
        (!water && d == &eng::dom::wedge_gamma2);
    std::string tail = eng::domain_violation(values.at(k), unused ? eng::size_only(*d) : *d);
    if (!tail.empty())
      return WedgeValueFault{k, std::move(tail)};
  }
  return std::nullopt;
}

std::string wedge_gamma_fault(const std::vector<double>& values) {
  const double gamma = values.at(kWedgeGamma2Item - 1), gamma2 = values.at(kWedgeGamma2Item);
  if (!(values.at(kHwItem) > 0.001) || eng::unit_weight_sound(gamma, gamma2))
    return {};
  return plat::fmt(" %.6g が%s %.6g 以上です。\n%s", gamma2, eng::dom::wedge_gamma.name, gamma,
                   eng::rel::backfill_gamma.because);
}

WedgeError wedge_value_problem(const std::vector<double>& values) {
  const std::vector<WedgeItem>& items = wedge_dat_items();
  if (const std::optional<WedgeValueFault> f = wedge_value_fault(values))
    return item_head(items[f->item]) + f->tail;
  if (const std::string tail = wedge_gamma_fault(values); !tail.empty())
    return item_head(items[kWedgeGamma2Item]) + tail;
  return ground_problem(values);
}

WedgeError read_wedge_dat(const std::filesystem::path& dir, WedgeRun& run) {
  const std::filesystem::path path = plat::find_nocase(dir, kDatName);
  auto lines = plat::read_lines(path);
  if (!lines)
    return plat::path_missing(path) ? kDatMissing : kDatUnreadable;
  std::vector<double> v;
  if (WedgeError e = read_wedge_values(*lines, v); !e.empty())
    return e;
  if (WedgeError e = wedge_value_problem(v); !e.empty())
    return e;
  double* scalars[kScalars] = {&run.wedge_h,  &run.wedge_b,   &run.wedge_alpha, &run.wedge_delta,
                               nullptr,       &run.wedge_phi, &run.wedge_gamma, &run.wedge_gamma2,
                               &run.wedge_hw, &run.wedge_kh};
  for (int k = 0; k < kScalars; ++k)
    if (scalars[k])
      *scalars[k] = v[k];
  run.wedge_delta_mode = v[kModeItem] == 1 ? 1 : 0;
  for (int p = 0; p < kTkPoints; ++p) {
    run.tk_x[p] = v[kScalars + 3 * p];
    run.tk_y[p] = v[kScalars + 3 * p + 1];
    run.tk_q[p] = v[kScalars + 3 * p + 2];
  }
  if (run.wedge_delta_mode == 1) {
    run.wedge_alpha = 0;
    run.wedge_delta = 0;
  }
  return {};
}

} // namespace wedge
