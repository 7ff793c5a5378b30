/*
 * Reads the calculation's six answer numbers and forms the label texts from them and the inputs. A
 * result exists only if all six were read. The echoed labels copy the box texts as they stand, so
 * the inputs passed must be those the calculation ran with.
 */
#include "wedge_front/wedge_result.h"

#include <cmath>

#include "platform/file_lookup.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace twq {

std::optional<WedgeResult> ReadWedgeResult(const std::filesystem::path& dir) {
  auto bytes = plat::read_file_bytes(plat::find_nocase(dir, "lomvex.ans"));
  if (!bytes)
    return std::nullopt;
  double v[6];
  int n = 0;
  // A view into bytes, moved forward past each number; bytes must stay alive through the loop.
  std::string_view rest = *bytes;
  while (n < 6) {
    // Blanks, commas and line ends all separate, so the split into lines does not matter.
    size_t start = rest.find_first_not_of(" \t\r\n,");
    if (start == std::string_view::npos)
      return std::nullopt;
    rest.remove_prefix(start);
    size_t used = 0;
    if (plat::scan_double_checked(rest, v[n], &used) != plat::RealScan::number)
      return std::nullopt;
    rest.remove_prefix(used);
    ++n;
  }
  // Filled by position: the order must match the member order of WedgeResult.
  return WedgeResult{v[0], v[1], v[2], v[3], v[4], v[5]};
}

std::string OmegaDigits(double omega) {
  // A damaged answer file may hold any number: beyond a whole number of 15 digits the exponent
  // form of the number text, never a wrapped integer.
  if (!std::isfinite(omega))
    return std::string();
  if (std::fabs(omega) >= 1e15)
    return plat::general_number(omega, plat::kOtherProgramsForm);
  // Halves round away from zero, so 62.5 gives 63, while 0.4 gives no digits.
  long w = std::lround(omega);
  return w == 0 ? std::string() : plat::fmt("%ld", w);
}

std::array<std::string, kAnsLabels> ResultLabels(const WedgeInputs& in, const WedgeResult& r) {
  std::array<std::string, kAnsLabels> l;
  l[0] = in.jk[kJkH];
  l[11] = in.jk[kJkB];
  l[1] = in.jk[kJkAlpha];
  // Taken from the answer instead of the δ box.
  l[2] = plat::format_number(r.AnsDelta, "###0.000");
  l[3] = in.jk[kJkPhi];
  l[4] = in.jk[kJkGamma];
  l[5] = in.jk[kJkGamma2];
  l[6] = in.jk[kJkHw];
  l[10] = in.jk[kJkKh];
  l[7] = plat::format_number(r.AnsW, "###0.000") + "kN/m";
  l[8] = OmegaDigits(r.AnsOmega) + "°  ";
  l[9] = plat::format_number(r.AnsPa, "###0.000") + "kN/m";
  return l;
}

} // namespace twq
