// Texts that the report and exchange writers put into CP932 files.
#pragma once

#include <string>
#include <string_view>

namespace qlv {

// The UTF-8 text with every character that has no CP932 form (or is not valid UTF-8) replaced
// by "?", so a user's text can never stop a writer.
std::string ReportSafeText(std::string_view utf8);

// A name as a report prints it, with text after it on the line: ReportSafeText of the name
// without its trailing blanks ("L.W.L." + " 0.000m", never "L.W.L.  " + ...).
std::string ReportName(std::string_view utf8);

} // namespace qlv
