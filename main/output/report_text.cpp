/*
 * Makes user text fit for CP932 output: text that converts whole is copied unchanged, otherwise it
 * is rebuilt character by character.
 */
#include "main/output/report_text.h"

#include <algorithm>

#include "platform/cp932.h"

namespace qlv {

std::string ReportSafeText(std::string_view utf8) {
  if (plat::has_cp932_form(utf8))
    return std::string(utf8);
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    // A byte that starts no UTF-8 sequence counts as one, so the loop still advances.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    n = std::min(n, utf8.size() - i);
    const std::string_view ch = utf8.substr(i, n);
    out += plat::has_cp932_form(ch) ? std::string(ch) : std::string("?");
    i += n;
  }
  return out;
}

std::string ReportName(std::string_view utf8) {
  return ReportSafeText(plat::without_trailing_blanks(utf8));
}

} // namespace qlv
