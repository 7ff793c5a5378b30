#include "main/project/strtool.h"

#include "platform/cp932.h"
#include "platform/numtext.h"

namespace qlv {

std::string FormatFixed(double value, int width, int decimals, int plus, int left) {
  std::string t = plat::fmt("%.*f", decimals, value);
  if (value > 0 && plus == 1) t = "+" + t;
  int n = width - plat::byte_len_cp932(t);
  if (n <= 0) return t;
  return left == 0 ? std::string(n, ' ') + t : t + std::string(n, ' ');
}

}  // namespace qlv
