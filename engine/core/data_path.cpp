#include "engine/core/data_path.h"

#include "engine/core/engine_run.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"

namespace eng {

std::optional<std::string> read_data_path() {
  auto bytes = plat::read_file_bytes(plat::here("DT_PATH"));
  if (!bytes)
    return std::nullopt;
  std::vector<std::string> lines = plat::split_lines(*bytes);
  std::string path = lines.empty() ? std::string() : lines.front();
  while (!path.empty() && (path.back() == '\r' || path.back() == '\n'))
    path.pop_back();
  // An empty first line (or a folder without a name after it) would make hidden files beside the
  // program: as good as no data path at all.
  if (std::filesystem::path(path).filename().empty())
    return std::nullopt;
  return path;
}

std::string data_path_or_stop() {
  auto path = read_data_path();
  if (!path)
    fatal("データパスファイル (DT_PATH) がオープンできません。");
  return *path;
}

std::filesystem::path data_path_file(const std::string& data_path, std::string_view suffix) {
  return std::filesystem::path(data_path + std::string(suffix));
}

} // namespace eng
