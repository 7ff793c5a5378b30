#include "engine/core/data_path.h"

#include "engine/core/engine_run.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/record_lines.h"
#include "platform/text_file.h"

namespace eng {

namespace {

// The path is the file system's own spelling, not CP932: only the mark has to go.
constexpr const char* kMarkedDataPath =
    "データパスファイル (DT_PATH) の読み込みに失敗しました。\n"
    "1 行目: ファイルの先頭に %s のバイト順マーク (BOM) があります。"
    "データパスの前に見えない文字が付き、データのフォルダーが見つかりません。"
    "BOM なしの UTF-8 で保存し直してください。";

// The first line of "DT_PATH" as it stands, line end removed; nullopt when it cannot be read.
std::optional<std::string> first_line() {
  auto bytes = plat::read_file_bytes(plat::here("DT_PATH"));
  if (!bytes)
    return std::nullopt;
  std::vector<std::string> lines = plat::split_lines(*bytes);
  std::string path = lines.empty() ? std::string() : lines.front();
  while (!path.empty() && (path.back() == '\r' || path.back() == '\n'))
    path.pop_back();
  return path;
}

} // namespace

std::optional<std::string> read_data_path() {
  std::optional<std::string> path = first_line();
  // An empty first line (or a folder without a name after it) would make hidden files beside the
  // program: as good as no data path at all. A mark before it would become a folder's name.
  if (!path || std::filesystem::path(*path).filename().empty() || plat::byte_order_mark(*path))
    return std::nullopt;
  return path;
}

void stop_on_marked_data_path() {
  const std::optional<std::string> line = first_line();
  const char* mark = line ? plat::byte_order_mark(*line) : nullptr;
  if (mark == nullptr)
    return;
  fatal(plat::fmt(kMarkedDataPath, mark));
}

std::string data_path_or_stop(std::string_view missing_text) {
  stop_on_marked_data_path();
  auto path = read_data_path();
  if (!path)
    fatal(std::string(missing_text));
  return *path;
}

std::filesystem::path data_path_file(const std::string& data_path, std::string_view suffix) {
  return std::filesystem::path(data_path + std::string(suffix));
}

} // namespace eng
