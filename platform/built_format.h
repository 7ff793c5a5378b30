// printf formats known when the program is built: plat::fmt_to<"%8.3f,%6d">(out, x, n) writes
// what plat::fmt_to(out, "%8.3f,%6d", x, n) writes, byte for byte, but the format is parsed by
// the compiler and each argument's type checked against its conversion there, so that a call
// costs its digits. A value the fast digits do not take (not finite, a half of the last digit,
// past 15 digits) has the whole call made by plat::fmt_to / sjfmt_to with the same format.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/fast_digits.h"

namespace plat {

namespace built {

// Reached only while the compiler parses a format: a call of it stops the build there, the
// reason in its argument. What the formats known when built leave out goes through plat::fmt_to.
void format_not_taken(const char* reason);

// One conversion: "%" [-+ 0]* width? ("." precision)? "l"? of d i f F s c; the width below
// digits::kSlack, a real's precision at most 9.
struct Field {
  char conv = 0;
  bool left = false, plus = false, space = false, zero = false, is_long = false;
  int width = 0;
  int precision = -1;
  std::size_t text_at = 0, text_len = 0; // the text before it, in Format::texts
};

} // namespace built

template <std::size_t N> struct Format {
  char text[N] = {};  // the format as written
  char texts[N] = {}; // the texts between the conversions, "%%" made "%"
  built::Field fields[N / 2 + 1] = {};
  std::size_t count = 0; // conversions
  std::size_t after_at = 0, after_len = 0;
  bool ascii = true;

  consteval Format(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i)
      text[i] = s[i];
    std::size_t t = 0, from = 0, i = 0;
    const std::size_t end = N - 1;
    auto digits = [&](int& v) {
      while (i < end && s[i] >= '0' && s[i] <= '9')
        v = v * 10 + (s[i++] - '0');
    };
    while (i < end) {
      if (static_cast<unsigned char>(s[i]) >= 0x80)
        ascii = false;
      if (s[i] != '%') {
        texts[t++] = s[i++];
        continue;
      }
      ++i;
      if (i < end && s[i] == '%') {
        texts[t++] = '%';
        ++i;
        continue;
      }
      built::Field f;
      for (; i < end; ++i) {
        if (s[i] == '-')
          f.left = true;
        else if (s[i] == '+')
          f.plus = true;
        else if (s[i] == ' ')
          f.space = true;
        else if (s[i] == '0')
          f.zero = true;
        else
          break;
      }
      digits(f.width);
      if (i < end && s[i] == '.') {
        ++i;
        f.precision = 0;
        digits(f.precision);
      }
      if (i < end && s[i] == 'l') {
        f.is_long = true;
        ++i;
      }
      if (i == end)
        built::format_not_taken("a conversion without its letter");
      f.conv = s[i++];
      switch (f.conv) {
      case 'd':
      case 'i':
        if (f.precision >= 0)
          built::format_not_taken("an integer's precision");
        break;
      case 'F':
      case 'f':
        if (f.precision < 0)
          f.precision = 6;
        if (f.precision > 9)
          built::format_not_taken("a real's precision past 9");
        break;
      case 's':
      case 'c':
        if (f.is_long || f.zero || f.plus || f.space || f.precision >= 0)
          built::format_not_taken("a text's flag, length or precision");
        break;
      default:
        built::format_not_taken("a conversion other than d i f F s c");
      }
      if (f.width >= static_cast<int>(digits::kSlack))
        built::format_not_taken("a width of 32 or more");
      f.text_at = from;
      f.text_len = t - from;
      from = t;
      fields[count++] = f;
    }
    after_at = from;
    after_len = t - from;
  }
};

namespace built {

// Each number's field takes at most a width below kSlack (or the fast digits: 16, a sign and a
// point) and is written in whole words, kSlack more.
inline constexpr std::size_t kNumberRoom = 2 * digits::kSlack;
// What the %s texts of a call may take; longer ones have the call made by plat::fmt_to.
inline constexpr std::size_t kTextRoom = 256;

// The whole call through the formatter of formats given at run time (fmt_to, or sjfmt_to when
// cp932 is set) with the format's text.
void fmt_fallback(std::string& out, bool cp932, const char* format, ...);

// The CP932 form of a UTF-8 format's texts, made once per format: one piece per conversion (the
// text before it) and the text after the last.
struct Piece {
  const char* at;
  std::size_t len;
};
void make_cp932_pieces(const char* texts, const Field* fields, std::size_t count,
                       std::size_t after_at, std::size_t after_len, std::string& bytes,
                       Piece* pieces);
template <std::size_t Count> struct Cp932Texts {
  // made in place: the pieces point into bytes
  template <class F> explicit Cp932Texts(const F& f) {
    make_cp932_pieces(f.texts, f.fields, f.count, f.after_at, f.after_len, bytes, piece);
  }
  Cp932Texts(const Cp932Texts&) = delete;
  std::string bytes;
  Piece piece[Count + 1];
};

// The sign and digits of a number, written backwards ending at end; nullptr when the fast
// digits leave it to the general formatter.
template <Field S, class T> inline char* number_back(char* end, T v, std::size_t& digit_count) {
  char sign = 0;
  char* begin;
  if constexpr (S.conv == 'f' || S.conv == 'F') {
    bool long_text = false;
    begin = digits::fixed_fast(end, std::fabs(static_cast<double>(v)), S.precision, long_text);
    if (begin == nullptr || long_text)
      return nullptr;
    sign = std::signbit(v) ? '-' : 0;
  } else if constexpr (S.conv == 'c') {
    begin = end - 1;
    *begin = static_cast<char>(static_cast<unsigned char>(v));
  } else {
    const long n = v;
    begin = digits::digits_back(end, n < 0 ? 0UL - static_cast<unsigned long>(n)
                                           : static_cast<unsigned long>(n));
    sign = n < 0 ? '-' : 0;
  }
  digit_count = static_cast<std::size_t>(end - begin);
  if constexpr (S.plus || S.space)
    if (sign == 0)
      sign = S.plus ? '+' : ' ';
  if (sign != 0)
    *--begin = sign;
  return begin;
}

// A number's field at d, padded as printf pads; false leaves it to the general formatter.
template <Field S, class T> inline bool put_number(char*& d, T v) {
  constexpr std::size_t k = digits::kSlack;
  constexpr std::size_t w = static_cast<std::size_t>(S.width);
  char buf[2 * k + 8];
  char* const end = buf + k + 8;
  std::size_t count = 0;
  const char* body = number_back<S>(end, v, count);
  if (body == nullptr)
    return false;
  const std::size_t n = static_cast<std::size_t>(end - body);
  if constexpr (w <= 1) {
    std::memcpy(d, body, k);
    d += n;
  } else if constexpr (S.left) {
    std::memcpy(d, body, k);
    std::memset(d + n, ' ', k);
    d += n > w ? n : w;
  } else if constexpr (S.zero) {
    // the sign, then zeros up to the width, then the digits
    const std::size_t sign = n - count;
    std::memcpy(d, body, sign);
    std::memset(d + sign, '0', k);
    const std::size_t total = n > w ? n : w;
    std::memcpy(d + (total - count), end - count, k);
    d += total;
  } else {
    std::memset(d, ' ', k);
    const std::size_t total = n > w ? n : w;
    std::memcpy(d + (total - n), body, k);
    d += total;
  }
  return true;
}

// A %s field; false (null, or past the room left) leaves it to the general formatter.
template <Field S> inline bool put_text(char*& d, const char* p, std::size_t& room) {
  if (p == nullptr)
    return false;
  const std::size_t n = std::strlen(p);
  constexpr std::size_t w = static_cast<std::size_t>(S.width);
  const std::size_t total = n > w ? n : w;
  if (total > room)
    return false;
  room -= total;
  if constexpr (S.left) {
    std::memcpy(d, p, n);
    std::memset(d + n, ' ', total - n);
  } else {
    std::memset(d, ' ', total - n);
    std::memcpy(d + (total - n), p, n);
  }
  d += total;
  return true;
}

template <Field S, class T> inline bool put_field(char*& d, const T& v, std::size_t& room) {
  using A = std::decay_t<T>;
  if constexpr (S.conv == 's') {
    static_assert(std::is_same_v<A, const char*> || std::is_same_v<A, char*>,
                  "%s takes a const char*");
    return put_text<S>(d, v, room);
  } else {
    if constexpr (S.conv == 'f' || S.conv == 'F')
      static_assert(std::is_same_v<A, double> || std::is_same_v<A, float>, "%f takes a double");
    else if constexpr (S.is_long)
      static_assert(std::is_integral_v<A> && sizeof(A) == sizeof(long), "%ld takes a long");
    else
      static_assert(std::is_integral_v<A> && sizeof(A) <= sizeof(int), "%d and %c take an int");
    // an integer is read as printf reads the promoted argument
    if constexpr (S.conv == 'f' || S.conv == 'F')
      return put_number<S>(d, v);
    else if constexpr (S.is_long)
      return put_number<S>(d, static_cast<long>(v));
    else
      return put_number<S>(d, static_cast<int>(v));
  }
}

template <auto F> const Cp932Texts<F.count>& cp932_texts() {
  static const Cp932Texts<F.count> made(F);
  return made;
}

// The call's text, then a line end when eol is set, appended to out in one piece.
template <auto F, bool Cp932, bool Eol, class... A> void put(std::string& out, const A&... a) {
  static_assert(sizeof...(A) == F.count, "one argument per conversion");
  constexpr bool convert = Cp932 && !F.ascii;
  const Piece* const pieces = [] {
    if constexpr (convert)
      return cp932_texts<F>().piece;
    else
      return nullptr;
  }();
  char buf[2 * sizeof F.text + F.count * kNumberRoom + kTextRoom + 2 + digits::kSlack];
  char* d = buf;
  std::size_t room = kTextRoom;
  const auto text = [&d, pieces](std::size_t i, std::size_t at, std::size_t len) {
    if constexpr (convert) {
      std::memcpy(d, pieces[i].at, pieces[i].len);
      d += pieces[i].len;
    } else {
      std::memcpy(d, F.texts + at, len);
      d += len;
    }
  };
  const bool done = [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (
        (text(I, F.fields[I].text_at, F.fields[I].text_len), put_field<F.fields[I]>(d, a, room)) &&
        ...);
  }
  (std::index_sequence_for<A...>{});
  if (!done) {
    fmt_fallback(out, Cp932, F.text, a...);
    if constexpr (Eol)
      out.append("\r\n", 2);
    return;
  }
  text(F.count, F.after_at, F.after_len);
  if constexpr (Eol) {
    d[0] = '\r';
    d[1] = '\n';
    d += 2;
  }
  out.append(buf, static_cast<std::size_t>(d - buf));
}

} // namespace built

// fmt_to with a format known when the program is built (see above).
template <Format F, class... A> inline void fmt_to(std::string& out, const A&... a) {
  built::put<F, false, false>(out, a...);
}
// sjfmt_to with a UTF-8 format known when the program is built: its texts are made CP932 once.
template <Format F, class... A> inline void sjfmt_to(std::string& out, const A&... a) {
  built::put<F, true, false>(out, a...);
}
// The CP932 text of a UTF-8 format known when the program is built (%s arguments CP932).
template <Format F, class... A> inline std::string sjfmt(const A&... a) {
  std::string out;
  built::put<F, true, false>(out, a...);
  return out;
}
// fmt with a format known when the program is built.
template <Format F, class... A> inline std::string fmt(const A&... a) {
  std::string out;
  built::put<F, false, false>(out, a...);
  return out;
}

} // namespace plat
