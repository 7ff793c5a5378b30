// The data path that the main program leaves in "DT_PATH" for the engine's per-data-set files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The first line of "DT_PATH" in the current folder, line end removed, whatever its length:
// the project data path without extension. It is a file-system path (UTF-8), used as it is.
// nullopt when the file cannot be read, its first line names no file (empty, or ending in a
// folder separator) or it begins with a byte-order mark.
std::optional<std::string> read_data_path();

// Ends the run, naming "DT_PATH", its line and the way out, when its first line names no data set
// the run can write beside as the user meant it: a byte-order mark before the path (as an editor
// may save it: an invisible folder name), no path, a folder without a name, or, unless the
// project's conditions file is there under that very name, a path that is no UTF-8 (saved as
// CP932: a garbled name) or that ends in blanks (exports "NAME  .SIN"). Without the file nothing
// is said: the exports then say that it cannot be opened.
void stop_on_bad_data_path();

// The data path, or the run ends: with the message of stop_on_bad_data_path, else with
// missing_text.
std::string data_path_or_stop(
    std::string_view missing_text = "データパスファイル (DT_PATH) がオープンできません。");

// The data path followed by a suffix ("_KhTrl.CSV") as a path to create the file at.
std::filesystem::path data_path_file(const std::string& data_path, std::string_view suffix);

} // namespace eng
