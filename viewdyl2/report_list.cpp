/*
 * Scans one folder, without descending into subfolders, both to build the sorted list of its
 * reports and to tell later whether that list is still current. list_reports keeps each report's
 * size and time in its entry, along with the texts from the report's first two lines.
 * reports_changed turns those entries back into a map and compares it with a fresh scan by
 * folder_stamps, so both sides rest on the same suffix test and the same stamp_of.
 */
#include "viewdyl2/report_list.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <tuple>

#include "viewdyl2/report_reader.h"

namespace viewdyl2 {
namespace {

// The report number of "08JIJYU.PDT"; 100 (after every number) for "LOMVEX.PDT".
int report_number(const std::string& name) {
  // isdigit needs a value in unsigned char range, and bytes of a non-ASCII name can be negative as
  // plain char, hence the casts.
  if (name.size() >= 2 && std::isdigit(static_cast<unsigned char>(name[0])) &&
      std::isdigit(static_cast<unsigned char>(name[1])))
    return (name[0] - '0') * 10 + (name[1] - '0');
  return 100;
}

std::optional<FileStamp> stamp_of(const std::filesystem::directory_entry& e) {
  std::error_code ec;
  FileStamp s;
  s.size = e.file_size(ec);
  if (ec)
    return std::nullopt;
  s.time = e.last_write_time(ec);
  if (ec)
    return std::nullopt;
  return s;
}

} // namespace

FolderStamps folder_stamps(const std::filesystem::path& folder,
                           std::span<const std::string_view> endings) {
  FolderStamps out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file(ec) ||
        std::none_of(endings.begin(), endings.end(),
                     [&](std::string_view end) { return ends_with_nocase(name, end); }))
      continue;
    if (auto s = stamp_of(e))
      out.emplace(name, *s);
  }
  return out;
}

bool reports_changed(const std::filesystem::path& folder, const std::vector<ReportEntry>& listed) {
  FolderStamps was;
  for (const ReportEntry& r : listed)
    was.emplace(r.file_name, r.file);
  return folder_stamps(folder, kReportEndings) != was;
}

std::string format_stamp(const std::vector<int>& stamp) {
  // parse_pdt stores one number for each full four columns, so a header line under 24 columns
  // arrives here with fewer than six.
  if (stamp.size() < 6)
    return {};
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%02d %02d:%02d:%02d", stamp[0], stamp[1], stamp[2],
                stamp[3], stamp[4], stamp[5]);
  return buf;
}

std::vector<ReportEntry> list_reports(const std::filesystem::path& folder) {
  std::vector<ReportEntry> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file(ec) || !ends_with_nocase(name, ".PDT"))
      continue;
    ReportEntry r;
    r.path = e.path();
    r.file_name = name;
    // Before the read: a file written again meanwhile is then seen as changed.
    if (auto s = stamp_of(e))
      r.file = *s;
    // A report that cannot be read keeps its entry, with title, stamp and name left empty.
    if (auto pdt = read_pdt(e.path())) {
      r.title = pdt->title;
      r.stamp = format_stamp(pdt->stamp);
      r.name = pdt->name;
    }
    out.push_back(std::move(r));
  }
  std::sort(out.begin(), out.end(), [](const ReportEntry& a, const ReportEntry& b) {
    return std::make_tuple(report_number(a.file_name), a.file_name) <
           std::make_tuple(report_number(b.file_name), b.file_name);
  });
  return out;
}

} // namespace viewdyl2
