// Line building for the input check list and the other fixed-format lists: formats are kept as
// UTF-8 in the source and turned into CP932 before printf fills them, so that every width counts
// CP932 bytes as the printed list does.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "engine/core/field_text.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace eng {

// The CP932 form of a UTF-8 format filled with the arguments; %s arguments are CP932 already.
template <class... A> std::string sjf(const char* utf8_format, A... args) {
  if constexpr (sizeof...(A) == 0) {
    return plat::sj_cached(utf8_format);
  } else {
    std::string out;
    plat::sjfmt_to(out, utf8_format, args...);
    return out;
  }
}

// sjf with a format known when the program is built: sjf<"%1.3f">(v).
template <plat::Format F, class... A> std::string sjf(const A&... args) {
  std::string out;
  plat::sjfmt_to<F>(out, args...);
  return out;
}

// A number added (op '+') or taken away (op '-') in a printed formula, its sign written once:
// "- 0.822" of 0.822 taken away, "+ 0.822" of -0.822 taken away ("%1.3f" of its magnitude); gap
// is what stands between the sign and the number.
inline std::string signed_term(char op, double v, const char* gap = " ") {
  const char sign = (op == '-') != (v < 0.0) ? '-' : '+';
  return std::string(1, sign) + gap + plat::fmt<"%1.3f">(v < 0.0 ? -v : v);
}

// A count of a table taken within the table's capacity, whatever the readers let through.
inline int within(int count, int capacity) {
  return count < 0 ? 0 : count > capacity ? capacity : count;
}

// Appends lines to a text file being built; a line may be put together in several pieces.
class TextLines {
public:
  explicit TextLines(plat::LineWriter& w) : w_(w) {}
  // Continues the open line.
  template <class... A> void put(const char* utf8_format, A... args) {
    if constexpr (sizeof...(A) == 0)
      cur_ += plat::sj_cached(utf8_format);
    else
      plat::sjfmt_to(cur_, utf8_format, args...);
  }
  template <plat::Format F, class... A> void put(const A&... args) {
    plat::sjfmt_to<F>(cur_, args...);
  }
  // Continues the open line with n blanks.
  void blanks(int n) { cur_.append(static_cast<std::size_t>(n), ' '); }
  // Continues the open line with CP932 bytes as they are.
  void put_raw(std::string_view cp932) { cur_ += cp932; }
  // Ends the open line (an empty one when nothing was put).
  void end() {
    w_.raw(cur_);
    cur_.clear();
  }
  // One whole line.
  template <class... A> void line(const char* utf8_format, A... args) {
    put(utf8_format, args...);
    end();
  }
  template <plat::Format F, class... A> void line(const A&... args) {
    put<F>(args...);
    end();
  }
  void blank() { line(""); }
  // The file itself, for writers that add whole lines of their own between these.
  plat::LineWriter& out() { return w_; }

private:
  plat::LineWriter& w_;
  std::string cur_;
};

} // namespace eng
