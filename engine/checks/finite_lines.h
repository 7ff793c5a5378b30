// Lines of the check reports and CSV files: the TextLines of the fixed-format lists with every
// number passed through require_finite first, so no file of the checks ever holds "nan" or "inf".
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/chk_lines.h"
#include "engine/core/engine_run.h"
#include "platform/text_file.h"

namespace eng {

class FiniteLines {
public:
  // what: the name of the quantity in the stop message (UTF-8).
  FiniteLines(plat::LineWriter& w, std::string what) : w_(w), t_(w), what_(std::move(what)) {}

  template <class... A> std::string text(const char* utf8_format, A... args) {
    (check(args), ...);
    return sjf(utf8_format, args...);
  }
  // Continues the open line; end() closes it.
  template <class... A> void put(const char* utf8_format, A... args) {
    t_.put_raw(text(utf8_format, args...));
  }
  void put_raw(const std::string& cp932) { t_.put_raw(cp932); }
  void end() { t_.end(); }
  template <class... A> void line(const char* utf8_format, A... args) {
    put(utf8_format, args...);
    end();
  }
  plat::LineWriter& out() { return w_; }

private:
  template <class T> void check(T v) {
    if constexpr (std::is_floating_point_v<T>)
      require_finite(v, what_);
  }

  plat::LineWriter& w_;
  TextLines t_;
  std::string what_;
};

} // namespace eng
