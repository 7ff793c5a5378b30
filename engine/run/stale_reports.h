// Removal of the report and figure files an earlier run left in the program folder.
#pragma once

#include <string>
#include <vector>

namespace eng {

// The fixed names of the earlier report numbering, then every report and figure file the engine
// names from the current report-number table.
std::vector<std::string> stale_report_files();

// Removes every file of the current folder whose name matches one of stale_report_files()
// without regard to case; a missing or locked file is ignored.
void remove_stale_reports();

} // namespace eng
