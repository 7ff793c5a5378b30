// One environment variable set for the life of an object and put back as it was after, however
// the test leaves the scope (a failed ASSERT returns early).
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace qlv_test {

class ScopedEnvVar {
public:
  // value nullopt: the variable is unset.
  ScopedEnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name))
      old_ = old;
    put(value);
  }
  ~ScopedEnvVar() { put(old_); }
  ScopedEnvVar(const ScopedEnvVar&) = delete;
  ScopedEnvVar& operator=(const ScopedEnvVar&) = delete;

private:
  void put(const std::optional<std::string>& value) const {
    if (value)
      ::setenv(name_, value->c_str(), 1);
    else
      ::unsetenv(name_);
  }

  const char* name_;
  std::optional<std::string> old_;
};

} // namespace qlv_test
