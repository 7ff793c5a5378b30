// A file-size limit (ulimit -f) must not kill a program: a write beyond it fails with EFBIG
// instead, so the program's own message for a file it cannot write is shown.
#pragma once

namespace plat {

// Ignores SIGXFSZ for the process. Call first in main(); children inherit it.
void ignore_file_size_signal();

} // namespace plat
