#include "wedge_calc/read_wedge_dat.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace wedge {
namespace {

inline constexpr int kDatLines = 41;
inline constexpr size_t kLineBytes = 255; // the line buffer of the file's readers
inline constexpr int kProfileLine = 12; // profile point 0
inline constexpr int kScalars = 10;     // lines 2 to 11

// Indexes of the values that other items' domains depend on.
inline constexpr size_t kModeItem = 4, kHwItem = 8;

bool read_value(const std::string& line, double& out) {
  return plat::scan_double_checked(line.substr(0, kLineBytes), out) == plat::RealScan::number;
}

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

} // namespace

const std::vector<WedgeItem>& wedge_dat_items() {
  static const std::vector<WedgeItem> items = make_items();
  return items;
}

WedgeError read_wedge_values(const std::vector<std::string>& l, std::vector<double>& values) {
  if (l.size() < kDatLines)
    return kDatBroken;
  values.assign(wedge_dat_items().size(), 0);
  for (int k = 0; k < kScalars; ++k)
    if (!read_value(l[1 + k], values[k]))
      return kDatBroken;
  for (int p = 0; p < kTkPoints; ++p)
    if (plat::scan_doubles_csv(l[kProfileLine - 1 + p].substr(0, kLineBytes),
                               &values[kScalars + 3 * p], 3) != 3)
      return kDatBroken;
  return {};
}

WedgeError wedge_value_problem(const std::vector<double>& values) {
  const std::vector<WedgeItem>& items = wedge_dat_items();
  const bool beta_mode = values.at(kModeItem) == 1;
  const bool water = values.at(kHwItem) > 0.001;
  for (size_t k = 0; k < items.size(); ++k) {
    const eng::ItemDomain* d = items[k].domain;
    // Values the search does not use are held to their size only.
    const bool unused =
        (beta_mode && (d == &eng::dom::wedge_alpha || d == &eng::dom::wedge_delta)) ||
        (!water && d == &eng::dom::wedge_gamma2);
    const std::string tail = eng::domain_violation(values.at(k), unused ? eng::size_only(*d) : *d);
    if (!tail.empty())
      return "LOMVEX.DAT の " + std::to_string(items[k].line) + " 行目の" + items[k].name + tail;
  }
  return {};
}

WedgeError read_wedge_dat(const std::filesystem::path& dir, WedgeRun& run) {
  auto lines = plat::read_lines(plat::find_nocase(dir, kDatName));
  if (!lines)
    return kDatMissing;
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
