// The viewer's start: its command line and the reports it opens, without a window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/messages.h"
#include "viewdyl2/report_list.h"

namespace viewdyl2 {

inline constexpr const char* kViewerCaption = "帳票印刷";
inline constexpr const char* kNoReports = "印刷する帳票がありません。";
inline constexpr const char* kWithoutDisplay =
    "ディスプレイなしでは帳票(.PDT)を CP932 のテキストとして読めます(例: iconv -f CP932 "
    "ファイル名.PDT)。";
inline constexpr const char* kPdfNotWritten = "PDFファイルを書き込めません。";
inline constexpr const char* kUsage = "使い方: VIEWDYL2 /PDTOPEN [帳票ファイル名]";
// The window's notice when the folder's reports changed under it (the time goes in), the report
// that is gone (its file name goes in), and a print or PDF that was therefore not made.
inline constexpr const char* kReportsReloaded =
    "フォルダーの帳票が書き換えられたため、一覧を読み直しました (%s)。";
inline constexpr const char* kReportGone = "帳票 %s はもうありません。";
inline constexpr const char* kNotOutput =
    "印刷・PDF出力はしていません。表示を確かめてから、もう一度操作してください。";
// What the notice says the last print or PDF did (the report, then the printer or the file go
// in), after the time.
inline constexpr const char* kPrinted = "%s を印刷しました (%s)。";
inline constexpr const char* kPrintFailed = "%s を印刷できませんでした (%s)。";
inline constexpr const char* kPdfWritten = "%s を PDF に出力しました: %s";
inline constexpr const char* kPdfFailed = "%s の PDF を書き込めませんでした: %s";
// The PDF dialog's word on a viewer started in the engine's program folder (the folder goes in
// twice): it names that folder, whatever folder the dialog shows.
inline constexpr const char* kEmptiedAtNextRun =
    "帳票のフォルダー「%s」は次の計算 (./qlv.sh run engine) のはじめに空になります。"
    "「%s」に保存した PDF ファイルはそのとき消え、ほかのフォルダーに保存したものは残ります。";

// The folder the PDF dialog starts in: the user's projects folder, as the start script hands it
// to the main program (and so to the viewer it starts) in QLV_PROJECT_DIR, else as the script
// makes it (${XDG_DATA_HOME:-~/.local/share}/qlv/projects), when it is there; else the viewer's
// own folder.
std::filesystem::path pdf_start_folder(const std::filesystem::path& viewer_folder);

// True for the engine's program folder of the start script (BUILD/run/engine/program, its lock
// BUILD/run/engine.lock beside "engine"), which the next engine run empties.
bool is_engine_run_folder(const std::filesystem::path& folder);

// The name the PDF dialog offers for a report: its project's name and the report's file name
// ("新 岸壁 A-14SHOUSA.pdf"), or the report's alone when it names no project. The project's name is
// the file name of the data path in the folder's "DT_PATH", as the calculation names the exports
// beside the project, when the report is of that project: its name (line 2 of the report) is the
// data path's file name or the title on line 2 of the project's ".TJ2", which a copied project
// keeps until it is saved under its new name. Otherwise (no "DT_PATH", a report of another data
// set) it is the name on line 2 of the report. A "/", which no file name holds, becomes "_".
std::string pdf_offered_name(const ReportEntry& report, const std::filesystem::path& folder = {});

// "PDFファイルを書き込めません。", the file and the reason, on three lines.
std::string pdf_not_written(const std::filesystem::path& file, std::error_code why);

// True for the one command line the viewer knows: "/PDTOPEN" in any case, and after it the file
// name of the report to show first, if any (the trial-wedge tool's "LOMVEX.PDT").
bool is_open_command(const std::vector<std::string>& args);

// The reports to show, or the exit code when there is nothing to show: 1 after the usage (bad
// command line, to standard error) or the message that no report exists. first: the report the
// window opens on, the one the command line names (any case) where it is listed, else the first.
struct StartResult {
  std::vector<ReportEntry> reports;
  std::optional<int> exit_code;
  int first = 0;
};
StartResult start_viewer(const std::vector<std::string>& args, const std::filesystem::path& folder,
                         qlv::UserMessages& messages);

} // namespace viewdyl2
