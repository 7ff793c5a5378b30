#include "wedge_calc/read_wedge_dat.h"

#include <string>
#include <vector>

#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace wedge {
namespace {

inline constexpr int kDatLines = 41;
inline constexpr size_t kLineBytes = 255; // the line buffer of the file's readers

bool read_value(const std::string& line, double& out) {
  return plat::scan_double_checked(line.substr(0, kLineBytes), out) == plat::RealScan::number;
}

} // namespace

WedgeError read_wedge_dat(const std::filesystem::path& dir, WedgeRun& run) {
  auto lines = plat::read_lines(plat::find_nocase(dir, kDatName));
  if (!lines)
    return kDatMissing;
  const std::vector<std::string>& l = *lines;
  if (l.size() < kDatLines)
    return kDatBroken;
  double* before_mode[] = {&run.wedge_h, &run.wedge_b, &run.wedge_alpha, &run.wedge_delta};
  for (int k = 0; k < 4; ++k)
    if (!read_value(l[1 + k], *before_mode[k]))
      return kDatBroken;
  if (!(run.wedge_h > 0))
    return kDatNoHeight;
  long mode = 0;
  if (!plat::scan_int(l[5].substr(0, kLineBytes), mode))
    return kDatBroken;
  run.wedge_delta_mode = mode == 1 ? 1 : 0;
  double* after_mode[] = {&run.wedge_phi, &run.wedge_gamma, &run.wedge_gamma2, &run.wedge_hw,
                          &run.wedge_kh};
  for (int k = 0; k < 5; ++k)
    if (!read_value(l[6 + k], *after_mode[k]))
      return kDatBroken;
  for (int p = 0; p < kTkPoints; ++p) {
    double v[3];
    if (plat::scan_doubles_csv(l[11 + p].substr(0, kLineBytes), v, 3) != 3)
      return kDatBroken;
    run.tk_x[p] = v[0];
    run.tk_y[p] = v[1];
    run.tk_q[p] = v[2];
  }
  if (run.wedge_delta_mode == 1) {
    run.wedge_alpha = 0;
    run.wedge_delta = 0;
  }
  return {};
}

} // namespace wedge
