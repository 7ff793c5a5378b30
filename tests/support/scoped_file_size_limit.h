// A file-size limit on the test process itself, as `ulimit -f` sets one for a program: while the
// object lives, a write past the limit fails with EFBIG (its signal is ignored, as every program
// of the system ignores it). The hard limit stays, so the old limit comes back on leaving.
#pragma once

#include <sys/resource.h>

#include <cstdint>

#include "platform/file_size_limit.h"

namespace qlv_test {

class ScopedFileSizeLimit {
public:
  explicit ScopedFileSizeLimit(std::uintmax_t bytes) {
    plat::ignore_file_size_signal();
    getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit limited{static_cast<rlim_t>(bytes), old_.rlim_max};
    set_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~ScopedFileSizeLimit() {
    if (set_)
      setrlimit(RLIMIT_FSIZE, &old_);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
  // False when the limit could not be set: the caller's test must fail then.
  bool set() const { return set_; }

private:
  rlimit old_{};
  bool set_ = false;
};

} // namespace qlv_test
