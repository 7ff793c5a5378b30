// A text put together in pieces and kept as CP932: literals in UTF-8 (constants converted once),
// numbers in a UTF-8 format filled in its CP932 form, names already CP932.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "platform/built_format.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

namespace eng {

// Self is the class built on it, so that the pieces chain (Line().u("…").raw(name).to(f)).
template <class Self> class Cp932Text {
public:
  Self& u(std::string_view utf8) {
    s_ += plat::sj(utf8);
    return self();
  }
  // A constant text, converted once.
  Self& u(const char* utf8) {
    s_ += plat::sj_cached(utf8);
    return self();
  }
  // Numbers in a UTF-8 format, formatted in its CP932 form.
  Self& uf(const char* utf8_format, ...) __attribute__((format(printf, 2, 3))) {
    va_list ap;
    va_start(ap, utf8_format);
    plat::vsjfmt_to(s_, utf8_format, ap);
    va_end(ap);
    return self();
  }
  template <plat::Format F, class... A> Self& uf(const A&... args) {
    plat::sjfmt_to<F>(s_, args...);
    return self();
  }
  Self& raw(std::string_view cp932) {
    s_ += cp932;
    return self();
  }

protected:
  std::string s_;

private:
  Self& self() { return static_cast<Self&>(*this); }
};

} // namespace eng
