// The one way the engine writes a file: whole or not at all. A run that cannot finish one of its
// files ends with a message naming it, never with "正常終了" over a cut file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// The failure text with its "%s" replaced by the file's name: the bare name for a file of the
// current folder, else the whole path. A text without "%s" is taken as it is.
std::string file_failure_text(std::string_view failure, const std::filesystem::path& path);

// file_failure_text with the reason the system gave for the failure with that errno (a full
// disk, a read-only file or folder, no permission) on a line of its own.
std::string file_write_failure_text(std::string_view failure, const std::filesystem::path& path,
                                    int error);

// Writes bytes as the whole file at path (a bare name: the current folder). A file that cannot
// be opened, written or closed is left absent and the run ends through fatal with
// file_write_failure_text(failure, path, errno) (UTF-8).
void write_engine_file(const std::filesystem::path& path, std::string_view bytes,
                       std::string_view failure);

} // namespace eng
