// The text of a zero-ended CP932 field of the engine's tables.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace eng {

// The field's text up to its end, never read past the field's size.
inline std::string field_text(const char* field, std::size_t size) {
  return std::string(field, strnlen(field, size));
}
template <std::size_t N> std::string field_text(const char (&field)[N]) {
  return field_text(field, N);
}
// The same as a view into the field, for a writer that copies it at once.
template <std::size_t N> std::string_view field_view(const char (&field)[N]) {
  return std::string_view(field, strnlen(field, N));
}

} // namespace eng
