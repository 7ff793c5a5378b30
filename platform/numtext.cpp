#include "platform/numtext.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include <sys/types.h>

#include "platform/built_format.h"
#include "platform/constant_text.h"
#include "platform/cp932.h"
#include "platform/fast_digits.h"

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
  while (i < t.size() && is_blank(t[i]))
    ++i;
  return i;
}

} // namespace

namespace {

// One conversion's flags, width and precision (-1: none).
struct ConvSpec {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool zero = false;
  int width = 0;
  int precision = -1;
};

// Beyond these the output is printf's to make (or to refuse); no caller comes near them.
constexpr int kMaxWidth = 1 << 16;
constexpr int kMaxPrecision = 1000;

using digits::kSlack;

// Copies n bytes from a source that may be read kSlack bytes past them.
inline void copy_padded(char* d, const char* s, size_t n) {
  if (n <= kSlack)
    std::memcpy(d, s, kSlack);
  else
    std::memcpy(d, s, n);
}

inline void fill(char* d, char c, size_t n) {
  if (n <= kSlack)
    std::memset(d, c, kSlack);
  else
    std::memset(d, c, n);
}

// The text being formatted, collected on the stack and appended to the caller's string at the
// end: one append per call, whatever the number of fields.
class Sink {
public:
  explicit Sink(std::string& out) : out_(out) {}
  // Room for n bytes and kSlack more; advance(k) then keeps the first k of them.
  char* room(size_t n) {
    if (n_ + n + kSlack <= sizeof buf_)
      return buf_ + n_;
    return room_slow(n);
  }
  void advance(size_t k) {
    if (spill_) {
      out_.append(big_.data(), k);
      spill_ = false;
    } else {
      n_ += k;
    }
  }
  // Text with kSlack readable bytes after it.
  void put_padded(const char* p, size_t n) {
    copy_padded(room(n), p, n);
    advance(n);
  }
  void finish() { out_.append(buf_, n_); }

private:
  char* room_slow(size_t n) {
    out_.append(buf_, n_);
    n_ = 0;
    if (n + kSlack <= sizeof buf_)
      return buf_;
    big_.resize(n + kSlack);
    spill_ = true;
    return big_.data();
  }
  std::string& out_;
  char buf_[512];
  size_t n_ = 0;
  bool spill_ = false;
  std::string big_;
};

// sign (0: none), then lead_zeros zeros, then the body, padded to the width as printf pads. The
// body has kSlack readable bytes after it when padded is set.
[[gnu::always_inline]] inline void put_field(Sink& out, const ConvSpec& s, char sign,
                                             size_t lead_zeros, const char* body, size_t n,
                                             bool zero_pad, bool padded) {
  const size_t len = (sign != 0) + lead_zeros + n;
  const size_t pad = static_cast<size_t>(s.width) > len ? s.width - len : 0;
  char* d = out.room(len + pad);
  size_t after = 0; // blanks after the body
  if (s.left)
    after = pad;
  else if (zero_pad && s.zero)
    lead_zeros += pad;
  else
    fill(d, ' ', pad), d += pad;
  if (sign != 0)
    *d++ = sign;
  fill(d, '0', lead_zeros);
  d += lead_zeros;
  if (padded)
    copy_padded(d, body, n);
  else
    std::memcpy(d, body, n);
  fill(d + n, ' ', after);
  out.advance(len + pad);
}

using digits::digits_back;
using digits::fixed_fast;
static_assert(kFixedDigitsMax == 15, "fixed_fast tells a text past 15 digits");

char sign_of(bool negative, const ConvSpec& s) {
  return negative ? '-' : s.plus ? '+' : s.space ? ' ' : 0;
}

enum class Length : unsigned char { none, hh, h, l, ll, j, z, t };

NonFiniteHook nonfinite_hook = nullptr;
thread_local unsigned long nonfinite_count = 0;
thread_local std::string nonfinite_last_item;

// The digits of a fixed text of a magnitude, leading zeros and the point aside.
int significant_digits(const char* begin, const char* end) {
  const char* p = begin;
  while (p != end && (*p == '0' || *p == '.'))
    ++p;
  int n = 0;
  for (; p != end; ++p)
    n += *p != '.';
  return n;
}

// One conversion of a format, as parsed: the text before it ("%%" made "%") as a piece of the
// format's texts, its spec, whether its width and precision come from the arguments, and where
// its "%" stands in the format.
// The conversions most fields are (an int's "%4d", a real's "%8.3f", "%+7.3f", "%-10.3f"):
// no zero padding, no width or precision from the arguments, a width below kSlack; a real's
// precision within fixed_fast's. Their text goes into the field without the general padding.
enum class Simple : unsigned char { no, integer, fixed };

struct Conversion {
  std::uint32_t before = 0, before_len = 0;
  ConvSpec spec;
  bool width_arg = false, precision_arg = false;
  Length len = Length::none;
  char conv = 0;
  Simple simple = Simple::no;
  std::uint32_t pct = 0;
};

// A format parsed once: its conversions and the text after the last. usable is false when the
// format holds anything the formatter leaves to printf; conversions then holds those before it.
struct ParsedFormat {
  // Of a UTF-8 format: the CP932 form parsed, where it stays while a hook that formats again
  // for a value that is not finite makes the kept formats grow.
  std::string cp932;
  std::string texts; // the texts between the conversions, then kSlack bytes
  std::vector<Conversion> conversions;
  std::uint32_t after = 0, after_len = 0;
  bool usable = false;
};

ParsedFormat parse_format(const char* format) {
  ParsedFormat out;
  const char* f = format;
  std::uint32_t from = 0; // where the current text starts in texts
  auto close_text = [&out, &from](std::uint32_t& at, std::uint32_t& len) {
    at = from;
    len = static_cast<std::uint32_t>(out.texts.size()) - from;
    from = static_cast<std::uint32_t>(out.texts.size());
  };
  const auto done = [&out](bool usable) {
    out.usable = usable;
    out.texts.append(kSlack, '\0');
    return std::move(out);
  };
  for (;;) {
    const char* pct = std::strchr(f, '%');
    if (!pct) {
      out.texts.append(f);
      close_text(out.after, out.after_len);
      return done(true);
    }
    out.texts.append(f, pct - f);
    f = pct + 1;
    if (*f == '%') {
      out.texts += '%';
      ++f;
      continue;
    }
    Conversion c;
    c.pct = static_cast<std::uint32_t>(pct - format);
    ConvSpec& s = c.spec;
    for (;; ++f) {
      if (*f == '-')
        s.left = true;
      else if (*f == '+')
        s.plus = true;
      else if (*f == ' ')
        s.space = true;
      else if (*f == '0')
        s.zero = true;
      else
        break;
    }
    auto read_number = [&f](int& n) {
      long v = 0;
      while (*f >= '0' && *f <= '9') {
        if (v <= kMaxWidth)
          v = v * 10 + (*f - '0');
        ++f;
      }
      n = static_cast<int>(std::min<long>(v, kMaxWidth + 1));
      return *f != '$'; // a numbered argument
    };
    if (*f == '*') {
      ++f;
      if (*f >= '0' && *f <= '9')
        return done(false);
      c.width_arg = true;
    } else if (!read_number(s.width)) {
      return done(false);
    }
    if (*f == '.') {
      ++f;
      if (*f == '*') {
        ++f;
        if (*f >= '0' && *f <= '9')
          return done(false);
        c.precision_arg = true;
      } else if (*f == '-') {
        return done(false);
      } else if (!read_number(s.precision)) {
        return done(false);
      }
    }
    if (s.width > kMaxWidth || s.precision > kMaxPrecision)
      return done(false);
    switch (*f) {
    case 'h':
      ++f;
      c.len = *f == 'h' ? (++f, Length::hh) : Length::h;
      break;
    case 'l':
      ++f;
      c.len = *f == 'l' ? (++f, Length::ll) : Length::l;
      break;
    case 'j':
      ++f, c.len = Length::j;
      break;
    case 'z':
      ++f, c.len = Length::z;
      break;
    case 't':
      ++f, c.len = Length::t;
      break;
    case 'L':
    case 'q':
      return done(false);
    default:
      break;
    }
    c.conv = *f++;
    switch (c.conv) {
    case 'd':
    case 'i':
      break;
    case 's':
    case 'c':
      if (c.len != Length::none)
        return done(false);
      break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
      if (c.len != Length::none && c.len != Length::l)
        return done(false);
      break;
    default:
      return done(false);
    }
    if (!c.width_arg && !c.precision_arg && !s.zero && s.width < static_cast<int>(kSlack)) {
      if ((c.conv == 'd' || c.conv == 'i') && s.precision < 0 &&
          (c.len == Length::none || c.len == Length::l))
        c.simple = Simple::integer;
      else if ((c.conv == 'f' || c.conv == 'F') && s.precision <= 9)
        c.simple = Simple::fixed;
    }
    close_text(c.before, c.before_len);
    out.conversions.push_back(c);
  }
}

// The formats of a thread, kept by their address: open addressing in a flat table, as a format
// used on every line should cost a look-up, not a parse or a walk through nodes.
class KeptFormats {
public:
  struct Entry {
    const char* key = nullptr;
    bool constant = false; // the text lies in the program's read-only data: it never changes
    std::string text;      // the text at key when it was parsed, unless constant
    std::unique_ptr<ParsedFormat> parsed;
  };
  // The entry of key, its text checked; a new one is made by make(entry). nullptr when the table
  // is full (never reached by the system's writers): the caller parses the format itself.
  template <class Make> Entry* get(const char* key, Make make) {
    if (slots_.empty())
      slots_.resize(1024);
    const size_t mask = slots_.size() - 1;
    size_t i = (reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15u >> 40) & mask;
    while (slots_[i].key != nullptr && slots_[i].key != key)
      i = (i + 1) & mask;
    Entry& e = slots_[i];
    if (e.key == key) {
      if (!e.constant && e.text != key) {
        e.text = key;
        make(e);
      }
      return &e;
    }
    if (used_ >= kMaxKept)
      return nullptr;
    e.key = key;
    e.constant = in_read_only_image(key);
    if (!e.constant)
      e.text = key;
    make(e);
    if (++used_ * 2 > slots_.size()) {
      grow();
      return get(key, make);
    }
    return &e;
  }

private:
  static constexpr size_t kMaxKept = 4096;
  void grow() {
    std::vector<Entry> old(slots_.size() * 2);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (Entry& e : old) {
      if (e.key == nullptr)
        continue;
      size_t i = (reinterpret_cast<std::uintptr_t>(e.key) * 0x9E3779B97F4A7C15u >> 40) & mask;
      while (slots_[i].key != nullptr)
        i = (i + 1) & mask;
      slots_[i] = std::move(e);
    }
  }
  std::vector<Entry> slots_;
  size_t used_ = 0;
};

// The formats of plat::fmt, and those of plat::sjfmt_to by the address of their UTF-8 text.
thread_local KeptFormats kept_formats;
thread_local KeptFormats kept_utf8_formats;

// The kept parsed form of a format; nullptr when the table is full.
const ParsedFormat* kept(const char* format) {
  const KeptFormats::Entry* e = kept_formats.get(format, [format](KeptFormats::Entry& made) {
    made.parsed = std::make_unique<ParsedFormat>(parse_format(format));
  });
  return e ? e->parsed.get() : nullptr;
}

// A finite real v in conversion conv (f F e E g G) of spec s.
[[gnu::noinline]] bool put_real(Sink& out, const ConvSpec& s, char conv, double v,
                                FixedForm fixed) {
  const int precision = s.precision < 0 ? 6 : s.precision;
  const char lower = static_cast<char>(conv | 0x20);
  bool long_text = false;
  if (lower == 'f') {
    char buf[48 + kSlack];
    char* const end = buf + 48;
    const char* begin = fixed_fast(end, std::fabs(v), precision, long_text);
    if (begin && (!long_text || fixed == FixedForm::as_printf)) {
      put_field(out, s, sign_of(std::signbit(v), s), 0, begin, static_cast<size_t>(end - begin),
                true, true);
      return true;
    }
  }
  const std::chars_format form = lower == 'f'   ? std::chars_format::fixed
                                 : lower == 'e' ? std::chars_format::scientific
                                                : std::chars_format::general;
  // the integer digits of the largest double, a point and the precision's digits
  char buf[kMaxPrecision + 340];
  char* end = buf;
  if (!long_text) {
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), form, precision);
    if (r.ec != std::errc())
      return false;
    end = r.ptr;
    if (lower == 'f' && fixed == FixedForm::long_as_exponent)
      long_text = significant_digits(buf, end) > kFixedDigitsMax;
  }
  if (long_text) {
    const std::string e = exponent_text(std::fabs(v));
    put_field(out, s, sign_of(std::signbit(v), s), 0, e.data(), e.size(), true, false);
    return true;
  }
  if (conv == 'E' || conv == 'G')
    for (char* ch = buf; ch != end; ++ch)
      if (*ch == 'e')
        *ch = 'E';
  put_field(out, s, sign_of(std::signbit(v), s), 0, buf, static_cast<size_t>(end - buf), true,
            false);
  return true;
}

// A simple conversion's text (its sign included), which has kSlack readable bytes after it, in
// a field of a width below kSlack: blanks before it, or after it when left-justified.
inline void put_simple(Sink& out, const ConvSpec& s, const char* body, size_t n) {
  const size_t w = static_cast<size_t>(s.width);
  const size_t total = w > n ? w : n;
  char* d = out.room(total);
  if (s.left) {
    std::memcpy(d, body, kSlack);
    std::memset(d + n, ' ', kSlack);
  } else {
    std::memset(d, ' ', kSlack);
    copy_padded(d + (total - n), body, n);
  }
  out.advance(total);
}

// A real conversion met a value that is not finite: it is noted, and the hook told, before
// printf writes it.
[[gnu::noinline]] void met_nonfinite(const char* whole, const Conversion& c) {
  const char* const pct = whole + c.pct;
  note_nonfinite(whole, pct);
  if (nonfinite_hook)
    nonfinite_hook(whole, pct);
}

// printf of the conversions the system uses (d i s c f e g with flags - + space 0, width,
// precision, "*"), byte for byte as glibc writes them in the "C" locale, without its locale
// switch and its multi-precision digits: std::to_chars with a precision rounds the exact binary
// value as printf does. False when the format holds anything else (then printf does it all).
bool format_into(Sink& out, const ParsedFormat& pf, const char* whole, va_list ap,
                 FixedForm fixed) {
  const char* const texts = pf.texts.data();
  for (const Conversion& c : pf.conversions) {
    out.put_padded(texts + c.before, c.before_len);
    ConvSpec s = c.spec;
    if (c.width_arg) {
      int w = va_arg(ap, int);
      if (w < 0) {
        s.left = true;
        w = w == INT_MIN ? INT_MAX : -w;
      }
      if (w > kMaxWidth)
        return false;
      s.width = w;
    }
    if (c.precision_arg) {
      const int p = va_arg(ap, int);
      if (p > kMaxPrecision)
        return false;
      s.precision = p < 0 ? -1 : p;
    }
    if (c.simple == Simple::integer) {
      const long v = c.len == Length::l ? va_arg(ap, long) : va_arg(ap, int);
      const unsigned long mag = v < 0 ? 0UL - static_cast<unsigned long>(v) : v;
      char buf[24 + kSlack];
      char* begin = digits_back(buf + 24, mag);
      if (const char sign = sign_of(v < 0, s))
        *--begin = sign;
      put_simple(out, s, begin, static_cast<size_t>(buf + 24 - begin));
      continue;
    }
    if (c.simple == Simple::fixed) {
      const double v = va_arg(ap, double);
      if (!std::isfinite(v)) {
        met_nonfinite(whole, c);
        return false;
      }
      char buf[48 + kSlack];
      bool long_text = false;
      char* begin =
          fixed_fast(buf + 48, std::fabs(v), s.precision < 0 ? 6 : s.precision, long_text);
      if (begin && (!long_text || fixed == FixedForm::as_printf)) {
        if (const char sign = sign_of(std::signbit(v), s))
          *--begin = sign;
        put_simple(out, s, begin, static_cast<size_t>(buf + 48 - begin));
        continue;
      }
      if (!put_real(out, s, c.conv, v, fixed))
        return false;
      continue;
    }
    switch (c.conv) {
    case 'd':
    case 'i': {
      long long v = 0;
      switch (c.len) {
      case Length::none:
        v = va_arg(ap, int);
        break;
      case Length::hh:
        v = static_cast<signed char>(va_arg(ap, int));
        break;
      case Length::h:
        v = static_cast<short>(va_arg(ap, int));
        break;
      case Length::l:
        v = va_arg(ap, long);
        break;
      case Length::ll:
        v = va_arg(ap, long long);
        break;
      case Length::j:
        v = va_arg(ap, intmax_t);
        break;
      case Length::z:
        v = va_arg(ap, ssize_t);
        break;
      case Length::t:
        v = va_arg(ap, ptrdiff_t);
        break;
      }
      const unsigned long long mag =
          v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
      char buf[24 + kSlack];
      char* const end = buf + 24;
      char* const begin = s.precision == 0 && mag == 0 ? end : digits_back(end, mag);
      const size_t n = static_cast<size_t>(end - begin);
      const size_t zeros = s.precision > static_cast<int>(n) ? s.precision - n : 0;
      put_field(out, s, sign_of(v < 0, s), zeros, begin, n, s.precision < 0, true);
      break;
    }
    case 's': {
      const char* p = va_arg(ap, const char*);
      if (!p)
        return false;
      const size_t n = s.precision >= 0 ? strnlen(p, s.precision) : std::strlen(p);
      put_field(out, s, 0, 0, p, n, false, false);
      break;
    }
    case 'c': {
      char ch[1 + kSlack] = {static_cast<char>(static_cast<unsigned char>(va_arg(ap, int)))};
      put_field(out, s, 0, 0, ch, 1, false, true);
      break;
    }
    default: { // f F e E g G
      const double v = va_arg(ap, double);
      if (!std::isfinite(v)) {
        met_nonfinite(whole, c);
        return false;
      }
      if (!put_real(out, s, c.conv, v, fixed))
        return false;
      break;
    }
    }
  }
  // A format left to printf still has the values before its first foreign conversion seen,
  // so that one that is not finite is noted as before.
  if (!pf.usable)
    return false;
  out.put_padded(texts + pf.after, pf.after_len);
  return true;
}

// printf itself in the "C" locale, appended to out.
void printf_to(std::string& out, const char* format, va_list ap) {
  locale_t old = uselocale(c_locale());
  va_list ap2;
  va_copy(ap2, ap);
  char small[256];
  const int n = std::vsnprintf(small, sizeof small, format, ap);
  if (n >= 0 && n < static_cast<int>(sizeof small)) {
    out.append(small, n);
  } else if (n >= 0) {
    const size_t at = out.size();
    out.resize(at + n + 1);
    std::vsnprintf(out.data() + at, n + 1, format, ap2);
    out.resize(at + n);
  }
  va_end(ap2);
  uselocale(old);
}

// Formats into out with the parsed form of whole, or through printf when the formatter leaves
// it; out keeps what it held before.
void format_or_printf(std::string& out, const ParsedFormat& pf, const char* whole, va_list ap,
                      FixedForm fixed) {
  va_list ap2;
  va_copy(ap2, ap);
  const size_t at = out.size();
  {
    Sink sink(out);
    if (format_into(sink, pf, whole, ap, fixed)) {
      sink.finish();
      va_end(ap2);
      return;
    }
  }
  out.resize(at);
  printf_to(out, whole, ap2);
  va_end(ap2);
}

// The same with the kept form of the format, or one parsed for this call.
void format_kept(std::string& out, const ParsedFormat* pf, const char* whole, va_list ap,
                 FixedForm fixed) {
  if (pf) {
    format_or_printf(out, *pf, whole, ap, fixed);
    return;
  }
  const ParsedFormat own = parse_format(whole);
  format_or_printf(out, own, whole, ap, fixed);
}

FixedForm long_fixed = FixedForm::long_as_exponent;

} // namespace

std::string nonfinite_item(const char* format, const char* conversion) {
  // The label starts after the conversion or line break before it.
  const char* from = format;
  for (const char* p = format; p < conversion; ++p) {
    if (*p == '\n' || *p == '\r') {
      from = p + 1;
    } else if (*p == '%') {
      if (p[1] == '%') {
        ++p;
        continue;
      }
      const char* e = p + 1;
      while (e < conversion && !std::strchr("diouxXeEfFgGaAcspn", *e))
        ++e;
      p = e;
      from = e + 1;
    } else if (const auto c = static_cast<unsigned char>(*p);
               ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && p + 1 < conversion) {
      ++p; // the trail byte of a CP932 character may look like ASCII
    }
  }
  std::string label(from, conversion > from ? conversion : from);
  // none of these is the second byte of a CP932 character
  const std::string_view trim = " \t,=:;(<";
  while (!label.empty() && trim.find(label.back()) != std::string_view::npos)
    label.pop_back();
  std::size_t start = 0;
  while (start < label.size() && trim.find(label[start]) != std::string_view::npos)
    ++start;
  label.erase(0, start);
  if (label.find_first_not_of("0123456789 ") == std::string::npos)
    return ""; // a report line code names nothing
  return sj_to_utf8_lossy(label);
}

void note_nonfinite(const char* format, const char* conversion) {
  ++nonfinite_count;
  nonfinite_last_item = format && conversion ? nonfinite_item(format, conversion) : std::string();
}

NonFiniteWatch::NonFiniteWatch() : start_(nonfinite_count) {}

bool NonFiniteWatch::met() const {
  return nonfinite_count != start_;
}

std::string NonFiniteWatch::item() const {
  return met() ? nonfinite_last_item : std::string();
}

std::string nonfinite_message(const std::string& item) {
  return (item.empty() ? std::string("出力する数値") : "「" + item + "」") +
         "の値が有限の数値になりません。\n計算条件を確認してください。";
}

void set_nonfinite_hook(NonFiniteHook hook) {
  nonfinite_hook = hook;
}

int decimals_apart(double a, double b, int min_decimals) {
  constexpr int kMaxDecimals = 9;
  // "-0.000" reads as the 0.000 beside it.
  const auto text = [](double v, int n) {
    std::string t = fmt("%.*f", n, v);
    if (t[0] == '-' && t.find_first_of("123456789") == std::string::npos)
      t.erase(0, 1);
    return t;
  };
  int n = min_decimals;
  while (n < kMaxDecimals && a != b && text(a, n) == text(b, n))
    ++n;
  return n;
}

std::string fmt_apart(double v, double other, int min_decimals) {
  return fmt("%.*f", decimals_apart(v, other, min_decimals), v);
}

std::string plain_number(double v) {
  if (!std::isfinite(v))
    return fmt("%g", v);
  char buf[512];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

std::string fixed_wide(double v, int width, int decimals) {
  // The integer digits of the largest double, a sign, a point and the decimals.
  char buf[kMaxPrecision + 340];
  const char* begin = buf;
  const char* end = buf;
  bool long_text = false;
  // Most values are the fast digits' (the same text as printf's); the rest the exact ones.
  char* fast = fixed_fast(buf + 64, std::fabs(v), decimals, long_text);
  if (fast) {
    if (std::signbit(v))
      *--fast = '-';
    begin = fast;
    end = buf + 64;
  } else {
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    end = r.ec == std::errc() ? r.ptr : buf;
  }
  const auto n = static_cast<size_t>(end - begin);
  std::string t(n < static_cast<size_t>(width) ? static_cast<size_t>(width) - n : 0, ' ');
  t.append(begin, n);
  return t;
}

double fixed_value(double v, int decimals) {
  // Where the fast digits take it, the text holds the rounded product n: reading
  // "n / 10^decimals" back rounds that exact quotient once, as the division does.
  std::uint64_t n = 0;
  if (digits::plain_rounded(std::fabs(v), decimals, n))
    return std::copysign(static_cast<double>(n) / digits::kPow10[decimals], v);
  return to_double(fixed_wide(v, 0, decimals));
}

std::string fmt_least(double v, int min_decimals) {
  const std::string s = plain_number(v);
  const size_t dot = s.find('.');
  const int have = dot == std::string::npos ? 0 : static_cast<int>(s.size() - dot - 1);
  return fmt("%.*f", std::clamp(have, min_decimals, std::max(min_decimals, 9)), v);
}

std::string exponent_text(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c == 'e')
      c = 'E';
  return s;
}

std::string vfmt(const char* format, va_list ap, FixedForm fixed) {
  std::string out;
  format_kept(out, kept(format), format, ap, fixed);
  return out;
}

void set_long_fixed(FixedForm form) {
  long_fixed = form;
}

std::string fmt(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string out;
  vfmt_to(out, format, ap);
  va_end(ap);
  return out;
}

void fmt_to(std::string& out, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  vfmt_to(out, format, ap);
  va_end(ap);
}

void vfmt_to(std::string& out, const char* format, va_list ap) {
  format_kept(out, kept(format), format, ap, long_fixed);
}

void vsjfmt_to(std::string& out, const char* utf8_format, va_list ap) {
  const KeptFormats::Entry* e =
      kept_utf8_formats.get(utf8_format, [utf8_format](KeptFormats::Entry& made) {
        std::string cp932 = sj(utf8_format);
        made.parsed = std::make_unique<ParsedFormat>(parse_format(cp932.c_str()));
        made.parsed->cp932 = std::move(cp932);
      });
  if (e) {
    format_or_printf(out, *e->parsed, e->parsed->cp932.c_str(), ap, long_fixed);
    return;
  }
  const std::string cp932 = sj(utf8_format);
  format_kept(out, nullptr, cp932.c_str(), ap, long_fixed);
}

void sjfmt_to(std::string& out, const char* utf8_format, ...) {
  va_list ap;
  va_start(ap, utf8_format);
  vsjfmt_to(out, utf8_format, ap);
  va_end(ap);
}

void built::fmt_fallback(std::string& out, bool cp932, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  if (cp932)
    vsjfmt_to(out, format, ap);
  else
    vfmt_to(out, format, ap);
  va_end(ap);
}

void built::make_cp932_pieces(const char* texts, const Field* fields, std::size_t count,
                              std::size_t after_at, std::size_t after_len, std::string& bytes,
                              Piece* pieces) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i <= count; ++i) {
    const std::size_t from = i < count ? fields[i].text_at : after_at;
    const std::size_t len = i < count ? fields[i].text_len : after_len;
    bytes += sj(std::string_view(texts + from, len));
    ends.push_back(bytes.size());
  }
  // the pieces point into bytes once it has stopped growing
  std::size_t from = 0;
  for (std::size_t i = 0; i <= count; ++i) {
    pieces[i] = {bytes.data() + from, ends[i] - from};
    from = ends[i];
  }
}

bool scan_int(std::string_view text, long& out, size_t* used) {
  size_t i = skip_blanks(text);
  bool neg = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    neg = text[i] == '-';
    ++i;
  }
  size_t digits = i;
  long v = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    if (v < 100000000000000000L)
      v = v * 10 + (text[i] - '0');
    ++i;
  }
  if (i == digits)
    return false;
  out = neg ? -v : v;
  if (used)
    *used = i;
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
    if (i + 1 < text.size() && text[i + 1] == '-')
      return RealScan::none;
    ++i;
  }
  auto refuse = [&] {
    size_t end = start;
    while (end < text.size() && text[end] != ',' && !is_blank(text[end]))
      ++end;
    if (used)
      *used = end;
    return RealScan::refused;
  };
  // from_chars in general form would stop after the "0" of a hexadecimal number
  const size_t lead = i < text.size() && text[i] == '-' ? i + 1 : i;
  if (lead + 1 < text.size() && text[lead] == '0' &&
      (text[lead + 1] == 'x' || text[lead + 1] == 'X'))
    return refuse();
  T v = 0;
  auto r =
      std::from_chars(text.data() + i, text.data() + text.size(), v, std::chars_format::general);
  if (r.ec == std::errc::invalid_argument)
    return RealScan::none;
  if (r.ec == std::errc::result_out_of_range) {
    // beyond the range scanf gives infinity, below it the nearest tiny value: strto*_l tells
    std::string tmp(text.substr(i, r.ptr - (text.data() + i)));
    if constexpr (std::is_same_v<T, float>)
      v = strtof_l(tmp.c_str(), nullptr, c_locale());
    else
      v = strtod_l(tmp.c_str(), nullptr, c_locale());
  }
  if (!std::isfinite(v))
    return refuse();
  out = v;
  if (used)
    *used = static_cast<size_t>(r.ptr - text.data());
  return RealScan::number;
}

} // namespace

bool scan_double(std::string_view text, double& out, size_t* used) {
  size_t n = 0;
  if (scan_real(text, out, &n) != RealScan::number)
    return false;
  if (used)
    *used = n;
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

std::string shortest_double(double v) {
  if (v == 0.0)
    return "0";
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

} // namespace

std::string general_number(double v, GeneralNumberForm form) {
  if (!std::isfinite(v))
    note_nonfinite();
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

} // namespace plat
