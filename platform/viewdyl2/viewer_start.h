// The viewer's start: its command line and the reports it opens, without a window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/viewdyl2/report_list.h"

namespace viewdyl2 {

inline constexpr const char* kViewerCaption = "帳票印刷";
inline constexpr const char* kNoReports = "印刷する帳票がありません。";
inline constexpr const char* kWithoutDisplay =
    "ディスプレイなしでは帳票(.PDT)を CP932 のテキストとして読めます(例: iconv -f CP932 "
    "ファイル名.PDT)。";
inline constexpr const char* kPdfNotWritten = "PDFファイルを書き込めません。";
inline constexpr const char* kUsage = "使い方: VIEWDYL2 /PDTOPEN";

// True for the one command line the viewer knows: "/PDTOPEN" in any case.
bool is_open_command(const std::vector<std::string>& args);

// The reports to show, or the exit code when there is nothing to show: 1 after the usage (bad
// command line, to standard error) or the message that no report exists.
struct StartResult {
  std::vector<ReportEntry> reports;
  std::optional<int> exit_code;
};
StartResult start_viewer(const std::vector<std::string>& args, const std::filesystem::path& folder,
                         qlv::UserMessages& messages);

} // namespace viewdyl2
