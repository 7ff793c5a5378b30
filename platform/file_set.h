// A set of files replaced together: either every file of the set is the new one or none is.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace plat {

// One file of a set written by write_files_atomic.
struct FileContent {
  std::filesystem::path path;
  std::string_view bytes;
};

// Called with -1 once every temporary file of a set is written, then after the rename of each
// file `renamed` of the set; tests stop the process there.
using AfterRename = void (*)(int renamed);

// Whether the files of a set are flushed to the disk before their renames (and the renames
// after them): the user's own files must not be lost by a power failure that follows the save;
// the program's working files are rewritten anyway.
enum class SetDurability { cached, flushed };

// Writes a set of files all or nothing: every temporary file (atomic_temp_path) first, and the
// renames only when all of them are written, so a failure leaves every old file as it was and no
// temporary file behind. Returns the index of the file that failed, or -1 when the whole set was
// written. Each target follows write_file_atomic (protection, permissions). A rename refused after
// the others (which the writable folder all but rules out) stops there and is reported for its
// file. SIGTERM, SIGINT and SIGHUP wait while a set of several files is renamed and are acted on
// (raised again) once the renames are done, so a stopped program never leaves a mixed set. A
// program killed outright leaves the temporary files of the files not yet renamed.
int write_files_atomic(const std::vector<FileContent>& files, AfterRename after_rename = nullptr,
                       SetDurability durability = SetDurability::cached);

// Whether a stop signal has been noted while the current set is renamed; a signal sent from an
// AfterRename callback reaches another thread whenever the kernel schedules it, so tests wait on
// this rather than on a pause.
bool stop_signal_noted_in_set();

} // namespace plat
