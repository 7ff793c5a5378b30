/*
 * Sets a process-wide disposition that, unlike a handler, survives exec.
 */
#include "platform/file_size_limit.h"

#include <csignal>

namespace plat {

void ignore_file_size_signal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace plat
