// The reports of a folder as the viewer lists them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace viewdyl2 {

// A file as it was when read: a run that writes it again changes its time (or its size).
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time{};
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
// By file name as it stands in the folder.
using FolderStamps = std::map<std::string, FileStamp>;

// The stamps of the folder's files whose names end in one of the endings (any case).
FolderStamps folder_stamps(const std::filesystem::path& folder,
                           std::span<const std::string_view> endings);

inline constexpr std::array<std::string_view, 1> kReportEndings = {".PDT"};
// The files a report's pages are drawn from besides the report itself: figure sets, standalone
// figures and the check list's pages.
inline constexpr std::array<std::string_view, 3> kFigureEndings = {".PZA", ".PZK", ".PFM"};

struct ReportEntry {
  std::filesystem::path path;
  std::string file_name; // as it stands in the folder
  std::string title;     // line 1
  std::string stamp;     // "yy/mm/dd hh:mm:ss" of line 2
  std::string name;      // the processing-file name of line 2
  FileStamp file;        // taken before the file was read
};

// Every ".PDT" of the folder (any case), by its two-digit number, then by name; names without a
// number come last.
std::vector<ReportEntry> list_reports(const std::filesystem::path& folder);

// True when the folder's reports are no longer those listed: one changed, went or came.
bool reports_changed(const std::filesystem::path& folder, const std::vector<ReportEntry>& listed);

// The date and time of a header line's six numbers as "yy/mm/dd hh:mm:ss" (empty when short).
std::string format_stamp(const std::vector<int>& stamp);

} // namespace viewdyl2
