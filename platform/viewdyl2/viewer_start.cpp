/*
 * Checks the command line before the folder is read, then hands back the reports found or an exit
 * code with the user already told why.
 */
#include "platform/viewdyl2/viewer_start.h"

#include <cstdio>

#include "platform/viewdyl2/report_reader.h"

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
  // With reports present exit_code stays unset, which tells the caller to go on.
  return r;
}

} // namespace viewdyl2
