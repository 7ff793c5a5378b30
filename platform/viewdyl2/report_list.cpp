/*
 * Builds the viewer's report list: the regular .PDT files of a folder are read for their header
 * texts, collected as entries and then sorted by a key taken from the file name.
 */
#include "platform/viewdyl2/report_list.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <tuple>

#include "platform/viewdyl2/report_reader.h"

namespace viewdyl2 {
namespace {

// The report number of "08JIJYU.PDT"; 100 (after every number) for "LOMVEX.PDT".
int report_number(const std::string& name) {
  if (name.size() >= 2 && std::isdigit(static_cast<unsigned char>(name[0])) &&
      std::isdigit(static_cast<unsigned char>(name[1])))
    return (name[0] - '0') * 10 + (name[1] - '0');
  return 100;
}

} // namespace

std::string format_stamp(const std::vector<int>& stamp) {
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
  // A folder that cannot be opened gives an end iterator through ec, so the list comes back empty.
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file(ec) || !ends_with_nocase(name, ".PDT"))
      continue;
    ReportEntry r;
    r.path = e.path();
    r.file_name = name;
    // A report that cannot be read stays in the list, with its file name but an empty title, stamp
    // and name.
    if (auto pdt = read_pdt(e.path())) {
      r.title = pdt->title;
      r.stamp = format_stamp(pdt->stamp);
      r.name = pdt->name;
    }
    out.push_back(std::move(r));
  }
  // 08B.PDT has the key (8, name) and so precedes 12A.PDT with (12, name); equal numbers are
  // ordered by name.
  std::sort(out.begin(), out.end(), [](const ReportEntry& a, const ReportEntry& b) {
    return std::make_tuple(report_number(a.file_name), a.file_name) <
           std::make_tuple(report_number(b.file_name), b.file_name);
  });
  return out;
}

} // namespace viewdyl2
