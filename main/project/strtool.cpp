#include "main/project/strtool.h"

#include <algorithm>

#include "platform/cp932.h"
#include "platform/numtext.h"

namespace qlv {

namespace {
// Beyond what a double carries; keeps a stray argument from asking for a huge text.
constexpr int kMaxDecimals = 30;
} // namespace

std::string FormatFixed(double value, int width, int decimals, int plus, int left) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  // A zero that carries a minus sign (a negative value rounded to nothing) is still zero.
  if (value == 0.0)
    value = 0.0;
  std::string text = plat::fmt("%.*f", decimals, value);
  if (value > 0.0 && plus == 1)
    text.insert(0, 1, '+');
  return PadFixed(text, width, left);
}

std::string PadFixed(std::string_view text, int width, int left) {
  int n = width - ByteLen(text);
  std::string out(text);
  if (n < 1)
    return out;
  if (left == 0)
    return std::string(n, ' ') + out;
  return out.append(n, ' ');
}

int ByteLen(std::string_view text) {
  return plat::byte_len_cp932(text);
}

} // namespace qlv
