#include "viewdyl2/viewer_start.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/file_dialogs.h"
#include "viewdyl2/report_reader.h"

namespace viewdyl2 {

bool is_open_command(const std::vector<std::string>& args) {
  if (args.size() != 1)
    return false;
  return ascii_upper(args[0]) == "/PDTOPEN";
}

StartResult start_viewer(const std::vector<std::string>& args, const std::filesystem::path& folder,
                         qlv::UserMessages& messages) {
  StartResult r;
  if (!is_open_command(args)) {
    std::fprintf(stderr, "%s\n", kUsage);
    r.exit_code = 1;
    return r;
  }
  r.reports = list_reports(folder);
  if (r.reports.empty()) {
    messages.Show(kNoReports, kViewerCaption, qlv::MsgIcon::Info);
    r.exit_code = 1;
  }
  return r;
}

std::filesystem::path pdf_start_folder(const std::filesystem::path& viewer_folder) {
  std::filesystem::path projects;
  if (const char* kept = std::getenv(plat::kProjectFolderVariable); kept && *kept) {
    projects = kept;
  } else {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // The start script takes XDG_DATA_HOME only as an absolute path, as the standard asks.
    if (data && data[0] == '/')
      projects = std::filesystem::path(data) / "qlv" / "projects";
    else if (home && *home)
      projects = std::filesystem::path(home) / ".local" / "share" / "qlv" / "projects";
  }
  std::error_code ec;
  if (!projects.empty() && std::filesystem::is_directory(projects, ec))
    return projects;
  return viewer_folder;
}

bool is_engine_run_folder(const std::filesystem::path& folder) {
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::weakly_canonical(folder, ec);
  if (ec || real.filename() != "program" || real.parent_path().filename() != "engine")
    return false;
  const std::filesystem::path run = real.parent_path().parent_path();
  return run.filename() == "run" && std::filesystem::is_regular_file(run / "engine.lock", ec);
}

std::string pdf_offered_name(const ReportEntry& report) {
  std::string project = report.name;
  const size_t first = project.find_first_not_of(' ');
  project = first == std::string::npos
                ? ""
                : project.substr(first, project.find_last_not_of(' ') + 1 - first);
  std::replace(project.begin(), project.end(), '/', '_');
  const std::string stem = report.path.stem().string();
  return (project.empty() ? stem : project + "-" + stem) + ".pdf";
}

std::string pdf_not_written(const std::filesystem::path& file, std::error_code why) {
  std::string reason;
  switch (why.value()) {
  case EACCES:
  case EPERM:
    reason = "書き込みが許可されていません。";
    break;
  case EROFS:
    reason = "読み取り専用の場所です。";
    break;
  case ENOSPC:
  case EDQUOT:
    reason = "ディスクの空きが足りません。";
    break;
  case EFBIG:
    reason = "ファイルの大きさの上限を超えます。";
    break;
  case ENOENT:
  case ENOTDIR:
    reason = "保存先のフォルダーがありません。";
    break;
  case EISDIR:
    reason = "同じ名前のフォルダーがあります。";
    break;
  default:
    reason = why ? why.message() : "PDF を作れませんでした。";
    break;
  }
  return std::string(kPdfNotWritten) + "\n" + file.string() + "\n" + reason;
}

} // namespace viewdyl2
