// A failed comparison of a scoped enum prints its enumerator's name and value ("kp_pole (6)")
// rather than the bytes GoogleTest shows of a type it cannot print. Every test program takes this
// header before its own sources (the -include of qlv_test in tests/CMakeLists.txt), so that the
// printer stands in each namespace of the system's enums for GoogleTest to find.
#pragma once

#include <ostream>
#include <string_view>
#include <type_traits>
#include <utility>

namespace qlv_test::enum_names {

// The compiler's own spelling of V in the signature of this function: "... [with auto V =
// eng::PassiveFault::kp_pole; ...]", or "(eng::PassiveFault)7" for a value without a name.
template <auto V> constexpr std::string_view Signature() {
  return __PRETTY_FUNCTION__;
}

template <auto V> constexpr std::string_view Name() {
  std::string_view s = Signature<V>();
  const std::size_t at = s.find("V = ");
  if (at == std::string_view::npos)
    return {};
  s = s.substr(at + 4);
  s = s.substr(0, s.find_first_of(";]"));
  if (s.empty() || s.front() == '(')
    return {};
  const std::size_t colon = s.rfind(':');
  return colon == std::string_view::npos ? s : s.substr(colon + 1);
}

// The enumerators looked for: the values -16 to 79, which hold every enum of the system.
inline constexpr int kLowest = -16;
template <class E, int... I> std::string_view NameOf(E e, std::integer_sequence<int, I...>) {
  std::string_view out;
  (void)((static_cast<long long>(e) == I + kLowest
              ? (out = Name<static_cast<E>(I + kLowest)>(), true)
              : false) ||
         ...);
  return out;
}

template <class E> void Print(const E& e, std::ostream* os) {
  const std::string_view name = NameOf(e, std::make_integer_sequence<int, 96>{});
  const long long value = static_cast<long long>(e);
  if (name.empty())
    *os << value;
  else
    *os << name << " (" << value << ")";
}

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, long long>;

} // namespace qlv_test::enum_names

// GoogleTest finds a printer in the namespace of the enum.
#define QLV_TEST_ENUM_PRINTER                                                                      \
  template <::qlv_test::enum_names::ScopedEnum E> void PrintTo(const E& e, std::ostream* os) {     \
    ::qlv_test::enum_names::Print(e, os);                                                          \
  }
namespace qlv {
QLV_TEST_ENUM_PRINTER
namespace layout {
QLV_TEST_ENUM_PRINTER
}
namespace samples {
QLV_TEST_ENUM_PRINTER
}
} // namespace qlv
namespace eng {
QLV_TEST_ENUM_PRINTER
}
namespace eng_app {
QLV_TEST_ENUM_PRINTER
}
namespace lay {
QLV_TEST_ENUM_PRINTER
}
namespace plat {
QLV_TEST_ENUM_PRINTER
}
namespace twq {
QLV_TEST_ENUM_PRINTER
}
namespace wedge {
QLV_TEST_ENUM_PRINTER
}
namespace viewdyl2 {
QLV_TEST_ENUM_PRINTER
}
namespace pltdxf {
QLV_TEST_ENUM_PRINTER
}
#undef QLV_TEST_ENUM_PRINTER
