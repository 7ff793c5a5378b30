#include "platform/numtext.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace plat {
namespace {

locale_t c_locale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

size_t skip_blanks(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && is_blank(t[i])) ++i;
  return i;
}

}  // namespace

std::string fmt(const char* format, ...) {
  locale_t old = uselocale(c_locale());
  va_list ap;
  va_start(ap, format);
  va_list ap2;
  va_copy(ap2, ap);
  char small[256];
  int n = std::vsnprintf(small, sizeof small, format, ap);
  va_end(ap);
  std::string out;
  if (n < 0) {
    out.clear();
  } else if (n < static_cast<int>(sizeof small)) {
    out.assign(small, n);
  } else {
    out.resize(n + 1);
    std::vsnprintf(out.data(), n + 1, format, ap2);
    out.resize(n);
  }
  va_end(ap2);
  uselocale(old);
  return out;
}

bool scan_int(std::string_view text, long& out, size_t* used) {
  size_t i = skip_blanks(text);
  size_t start = i;
  bool neg = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    neg = text[i] == '-';
    ++i;
  }
  size_t digits = i;
  long v = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    if (v < 100000000000000000L) v = v * 10 + (text[i] - '0');
    ++i;
  }
  if (i == digits) return false;
  (void)start;
  out = neg ? -v : v;
  if (used) *used = i;
  return true;
}

namespace {

// scanf's "%lf" / "%f": the text is parsed straight into the target precision, so a float
// is the nearest float to the decimal text, not a rounded double.
template <class T> RealScan scan_real(std::string_view text, T& out, size_t* used) {
  size_t i = skip_blanks(text);
  const size_t start = i;
  if (i < text.size() && text[i] == '+') {
    // from_chars takes no plus sign; a sign after the plus is not a number
    if (i + 1 < text.size() && text[i + 1] == '-') return RealScan::none;
    ++i;
  }
  auto refuse = [&] {
    size_t end = start;
    while (end < text.size() && text[end] != ',' && !is_blank(text[end])) ++end;
    if (used) *used = end;
    return RealScan::refused;
  };
  // from_chars in general form would stop after the "0" of a hexadecimal number
  const size_t lead = i < text.size() && text[i] == '-' ? i + 1 : i;
  if (lead + 1 < text.size() && text[lead] == '0' &&
      (text[lead + 1] == 'x' || text[lead + 1] == 'X'))
    return refuse();
  T v = 0;
  auto r = std::from_chars(text.data() + i, text.data() + text.size(), v,
                           std::chars_format::general);
  if (r.ec == std::errc::invalid_argument) return RealScan::none;
  if (r.ec == std::errc::result_out_of_range) {
    // beyond the range scanf gives infinity, below it the nearest tiny value: strto*_l tells
    std::string tmp(text.substr(i, r.ptr - (text.data() + i)));
    if constexpr (std::is_same_v<T, float>)
      v = strtof_l(tmp.c_str(), nullptr, c_locale());
    else
      v = strtod_l(tmp.c_str(), nullptr, c_locale());
  }
  if (!std::isfinite(v)) return refuse();
  out = v;
  if (used) *used = static_cast<size_t>(r.ptr - text.data());
  return RealScan::number;
}

template <class T> int scan_reals_csv(std::string_view line, T* out, int max) {
  int n = 0;
  size_t pos = 0;
  while (n < max) {
    size_t used = 0;
    if (scan_real(line.substr(pos), out[n], &used) != RealScan::number) break;
    ++n;
    pos += used;
    // sscanf's literal "," after skipping nothing: the next byte must be the comma
    if (pos >= line.size() || line[pos] != ',') break;
    ++pos;
  }
  return n;
}

}  // namespace

bool scan_double(std::string_view text, double& out, size_t* used) {
  size_t n = 0;
  if (scan_real(text, out, &n) != RealScan::number) return false;
  if (used) *used = n;
  return true;
}

bool scan_float(std::string_view text, float& out, size_t* used) {
  size_t n = 0;
  if (scan_real(text, out, &n) != RealScan::number) return false;
  if (used) *used = n;
  return true;
}

RealScan scan_double_checked(std::string_view text, double& out, size_t* used) {
  return scan_real(text, out, used);
}

RealScan scan_float_checked(std::string_view text, float& out, size_t* used) {
  return scan_real(text, out, used);
}

long to_int(std::string_view text) {
  long v = 0;
  return scan_int(text, v) ? v : 0;
}

double to_double(std::string_view text) {
  double v = 0;
  return scan_double(text, v) ? v : 0.0;
}

int scan_doubles_csv(std::string_view line, double* out, int max) {
  return scan_reals_csv(line, out, max);
}

int scan_floats_csv(std::string_view line, float* out, int max) {
  return scan_reals_csv(line, out, max);
}

int scan_ints_csv(std::string_view line, long* out, int max) {
  int n = 0;
  size_t pos = 0;
  while (n < max) {
    size_t used = 0;
    if (!scan_int(line.substr(pos), out[n], &used)) break;
    ++n;
    pos += used;
    if (pos >= line.size() || line[pos] != ',') break;
    ++pos;
  }
  return n;
}

std::string shortest_double(double v) {
  if (v == 0.0) return "0";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, r.ptr);
  return s;
}

namespace {

// Drops trailing zeros after a decimal point, then a bare point.
void trim_fraction(std::string& s) {
  if (s.find('.') == std::string::npos)
    return;
  while (!s.empty() && s.back() == '0')
    s.pop_back();
  if (!s.empty() && s.back() == '.')
    s.pop_back();
}

}  // namespace

std::string general_number(double v, GeneralNumberForm form) {
  if (!std::isfinite(v) || std::fabs(v) < 1e-9)
    return "0";
  constexpr int kDigits = 15;
  // The rounding to 15 digits may carry into the next decade (9.99...e2 to 1e3): %.14e gives
  // the decade after rounding.
  std::string e = fmt("%.*e", kDigits - 1, v);
  const int exp10 = std::atoi(e.c_str() + e.find('e') + 1);
  std::string s;
  if (form.exponent && (exp10 >= 15 || exp10 < -4)) {
    std::string mant = e.substr(0, e.find('e'));
    trim_fraction(mant);
    s = mant + fmt("E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
  } else if (exp10 >= kDigits) {
    // Digits beyond the fifteenth are written as zeros, not as the binary value's tail.
    std::string digits;
    for (char c : e.substr(0, e.find('e')))
      if (c >= '0' && c <= '9')
        digits += c;
    digits.resize(exp10 + 1, '0');
    s = (v < 0 ? "-" : "") + digits;
  } else {
    const int decimals = std::clamp(kDigits - 1 - exp10, 0, 40);
    s = fmt("%.*f", decimals, v);
    trim_fraction(s);
  }
  if (s == "-0")
    s = "0";
  if (!form.zero_before_point) {
    if (s.rfind("0.", 0) == 0)
      s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
      s.erase(1, 1);
  }
  return s;
}

}  // namespace plat
