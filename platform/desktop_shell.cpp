#include "platform/desktop_shell.h"

#include <cctype>

namespace plat {
namespace {

bool starts_nocase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size())
    return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
      return false;
  return true;
}

} // namespace

bool shell_target_allowed(std::string_view target) {
  if (target.empty())
    return false;
  // A scheme is letters, digits, "+", "-", "." after a first letter, then ":". One letter
  // before the colon is a drive ("C:"), not a scheme.
  size_t i = 0;
  if (std::isalpha(static_cast<unsigned char>(target[0]))) {
    while (i < target.size() && (std::isalnum(static_cast<unsigned char>(target[i])) ||
                                 target[i] == '+' || target[i] == '-' || target[i] == '.'))
      ++i;
  }
  const bool has_scheme = i >= 2 && i < target.size() && target[i] == ':';
  if (!has_scheme)
    return true;
  return starts_nocase(target, "http://") || starts_nocase(target, "https://");
}

} // namespace plat
