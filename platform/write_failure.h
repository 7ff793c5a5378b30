// The reason the system gave for a file it would not let a program write, in the words of the
// system's messages, so that a user can tell a full disk from a read-only file or folder; and the
// reason a file cannot be opened for reading.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

// The reason for the failure with that errno (UTF-8, one sentence); path is the file, which tells
// a read-only file from a folder without permission. "" for 0.
std::string write_failure_reason(int error, const std::filesystem::path& path);

// message with the reason on a line of its own after line_end (and a line_end after it where
// message ended with one); message alone for error 0.
std::string with_write_failure_reason(std::string_view message, int error,
                                      const std::filesystem::path& path, std::string_view line_end);

// Why the file at path cannot be opened and read as a file (no permission, a folder, missing),
// in the same words; "" when it can be.
std::string read_failure_reason(const std::filesystem::path& path);

} // namespace plat
