#include "engine/core/data_path.h"

#include "engine/core/engine_run.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/record_lines.h"
#include "platform/text_file.h"

namespace eng {

namespace {

// What the run says of a data path it cannot use: the file, the line and the way out.
constexpr const char* kDataPathFailed =
    "データパスファイル (DT_PATH) の読み込みに失敗しました。\n1 行目: ";
// The path is the file system's own spelling, not CP932: a mark before it would be an invisible
// folder name.
constexpr const char* kMarkedDataPath =
    "ファイルの先頭に %s のバイト順マーク (BOM) があります。"
    "データパスの前に見えない文字が付き、データのフォルダーが見つかりません。"
    "BOM なしの UTF-8 で保存し直してください。";
constexpr const char* kEmptyDataPath =
    "データのパスがありません。データのパス (プロジェクトのファイル名から拡張子を除いたもの) を書い"
    "てください。";
constexpr const char* kFolderDataPath =
    "「%s」はフォルダーで終わっていて、データの名前がありません。データのパス (プロジェクトのファイ"
    "ル名から拡張子を除いたもの) を書いてください。";
constexpr const char* kForeignDataPath =
    "データのパスが UTF-8 で書かれていません (CP932 などで保存されています)。書き出すファイルの名前"
    "が文字化けします。BOM なしの UTF-8 で保存し直してください。";
constexpr const char* kBlankAfterDataPath =
    "データのパス「%s」のあとに空白があります。書き出すファイルの名前に空白が付きます (「%s.SIN」な"
    "ど)。パスのあとの空白を消してください。";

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

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

// Whether the project whose files the path names is there: a name with blanks at its end or in
// another encoding is then the file system's own spelling of it.
bool project_there(const std::string& path) {
  const std::filesystem::path p(path);
  const std::filesystem::path dir = p.has_parent_path() ? p.parent_path() : ".";
  for (const char* ext : {".TJ2", ".TJK"}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(plat::find_nocase(dir, p.filename().string() + ext), ec))
      return true;
  }
  return false;
}

// Why the first line of DT_PATH names no data set the run can write beside; "" when it does.
std::string data_path_problem(const std::string& path) {
  if (const char* mark = plat::byte_order_mark(path))
    return plat::fmt(kMarkedDataPath, mark);
  if (path.find_first_not_of(" \t") == std::string::npos)
    return kEmptyDataPath;
  const std::string shown = plat::valid_utf8(path) ? path : plat::sj_to_utf8_lossy(path);
  if (std::filesystem::path(path).filename().empty())
    return plat::fmt(kFolderDataPath, shown.c_str());
  if (project_there(path))
    return "";
  if (!plat::valid_utf8(path))
    return kForeignDataPath;
  if (is_blank(path.back()))
    return plat::fmt(kBlankAfterDataPath, shown.c_str(),
                     std::filesystem::path(path).filename().string().c_str());
  return "";
}

} // namespace

void stop_on_bad_data_path() {
  const std::optional<std::string> line = first_line();
  if (!line)
    return;
  if (const std::string why = data_path_problem(*line); !why.empty())
    fatal(kDataPathFailed + why);
}

std::string data_path_or_stop(std::string_view missing_text) {
  stop_on_bad_data_path();
  auto path = read_data_path();
  if (!path)
    fatal(std::string(missing_text));
  return *path;
}

std::filesystem::path data_path_file(const std::string& data_path, std::string_view suffix) {
  return std::filesystem::path(data_path + std::string(suffix));
}

} // namespace eng
