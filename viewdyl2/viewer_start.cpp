/*
 * Decides how the viewer starts and where and under what name its PDF files are saved.
 * start_viewer checks the command, lists the folder's reports and picks the one to open first. The
 * PDF helpers choose a start folder, recognise a folder of the engine's run, build a file name
 * from the project and the report, and turn a failed write into a message.
 */
#include "viewdyl2/viewer_start.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "layouts/jkn_layout.h"
#include "platform/cp932.h"
#include "platform/file_dialogs.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "viewdyl2/report_reader.h"
#include "viewdyl2/text_measure.h"

namespace viewdyl2 {

bool is_open_command(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1].empty()))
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
    return r;
  }
  // A name that matches no report leaves r.first as it was: the viewer still starts.
  if (args.size() == 2)
    for (size_t k = 0; k < r.reports.size(); ++k)
      if (plat::equal_nocase(r.reports[k].file_name, args[1]))
        r.first = static_cast<int>(k);
  return r;
}

std::filesystem::path pdf_start_folder(const std::filesystem::path& viewer_folder) {
  std::filesystem::path projects;
  // A variable that is set but empty counts as unset.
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
  // With ec a path that cannot be examined counts as no directory instead of throwing, and the
  // viewer's folder is used.
  std::error_code ec;
  if (!projects.empty() && std::filesystem::is_directory(projects, ec))
    return projects;
  return viewer_folder;
}

bool is_engine_run_folder(const std::filesystem::path& folder) {
  std::error_code ec;
  // Links and dots are resolved first, so a link to ".../run/engine/program" is recognised by its
  // real path. The names alone are not enough: run must also hold the file "engine.lock".
  const std::filesystem::path real = std::filesystem::weakly_canonical(folder, ec);
  if (ec || real.filename() != "program" || real.parent_path().filename() != "engine")
    return false;
  const std::filesystem::path run = real.parent_path().parent_path();
  return run.filename() == "run" && std::filesystem::is_regular_file(run / "engine.lock", ec);
}

namespace {

// A line's text without the blanks round it, nor a carriage return a last line kept.
std::string trimmed(std::string_view s) {
  return trim_blanks(s, Trim::Both, " \r");
}

// The file name of the data path in the folder's "DT_PATH" when the report named `name` was
// computed from that project; "" otherwise.
std::string data_path_name(const std::filesystem::path& folder, const std::string& name) {
  if (folder.empty() || name.empty())
    return "";
  const std::optional<std::string> dt = plat::read_file_bytes(plat::find_nocase(folder, "DT_PATH"));
  if (!dt)
    return "";
  const std::vector<std::string> lines = plat::split_lines(*dt);
  const std::filesystem::path data = lines.empty() ? std::string() : trimmed(lines[0]);
  const std::string file = data.filename().string();
  if (file.empty())
    return "";
  // The report may carry the file name itself; otherwise its name is compared with the title kept
  // in the ".TJ2" file beside the data.
  if (file == name)
    return file;
  const auto tj2 = plat::read_lines(plat::find_nocase(data.parent_path(), file + ".TJ2"));
  // The walk over the layout finds the line the title stands on. found() counts from 1, with 0 for
  // not found, hence the check against the number of lines and the index one lower.
  lay::TextLineOf<lay::JknField> at(lay::JknField::JknFileTitle, lay::kJknVersion);
  lay::walk_jkn(at);
  if (!tj2 || at.found() == 0 || std::ssize(*tj2) < at.found())
    return "";
  const std::optional<std::string> title =
      plat::cp932_to_utf8((*tj2)[static_cast<std::size_t>(at.found() - 1)]);
  return title && trimmed(*title) == name ? file : "";
}

} // namespace

std::string pdf_offered_name(const ReportEntry& report, const std::filesystem::path& folder) {
  const std::string name = trimmed(report.name);
  std::string project = data_path_name(folder, name);
  if (project.empty())
    project = name;
  // A title may contain "/", which would otherwise be read as a folder in the offered name.
  std::replace(project.begin(), project.end(), '/', '_');
  const std::string stem = report.path.stem().string();
  // A project "A/B" and a report file with the stem "R1" give "A_B-R1.pdf"; with no project name
  // it is "R1.pdf".
  return (project.empty() ? stem : project + "-" + stem) + ".pdf";
}

std::string pdf_not_written(const std::filesystem::path& file, std::error_code why) {
  std::string reason;
  // The cases are errno numbers, so only the value of the code is compared, not its category.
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
    // A code of zero carries no reason, so a general text stands in for the system's message.
    reason = why ? why.message() : "PDF を作れませんでした。";
    break;
  }
  return std::string(kPdfNotWritten) + "\n" + file.string() + "\n" + reason;
}

} // namespace viewdyl2
