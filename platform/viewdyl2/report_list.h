// The reports of a folder as the viewer lists them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace viewdyl2 {

struct ReportEntry {
  std::filesystem::path path;
  std::string file_name; // as it stands in the folder
  std::string title;     // line 1
  std::string stamp;     // "yy/mm/dd hh:mm:ss" of line 2
  std::string name;      // the processing-file name of line 2
};

// Every ".PDT" of the folder (any case), by its two-digit number, then by name; names without a
// number come last.
std::vector<ReportEntry> list_reports(const std::filesystem::path& folder);

// The date and time of a header line's six numbers as "yy/mm/dd hh:mm:ss" (empty when short).
std::string format_stamp(const std::vector<int>& stamp);

} // namespace viewdyl2
