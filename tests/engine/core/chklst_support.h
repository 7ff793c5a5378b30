// Helpers of the input check list tests: a clean table state, the expected lines built from the
// list's printf formats, and the pages of the temporary text.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/chk_lines.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/support/report_reader.h"

namespace chk_test {

// Zero tables as at process start, every block slot empty and report number i for entry i.
inline void reset_tables() {
  eng::reset_engine_data();
  for (int i = 0; i < eng::kPdtNoMax; ++i)
    eng::g.pdt_no[i] = i;
  for (eng::blk_rec& b : eng::g.blk_tbl)
    b.kind = -1;
}

// A line as the list prints it, from a UTF-8 format whose widths count CP932 bytes; %s
// arguments are CP932. Returned as UTF-8 for comparison with the lines read back.
template <class... A> std::string u(const char* utf8_format, A... args) {
  return plat::sj_to_utf8_lossy(eng::sjf(utf8_format, args...));
}

// CP932 form of a UTF-8 text, for %s arguments and the tables' text fields.
inline std::string sj(const char* utf8) {
  return plat::sj(utf8);
}

// The lines written so far, as UTF-8.
inline std::vector<std::string> lines_of(const plat::LineWriter& w) {
  return qlv_test::utf8_lines(w.bytes());
}

// The text cut at its page marks: every page without its mark line.
inline std::vector<std::vector<std::string>> pages_of(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> pages;
  for (const std::string& l : lines) {
    if (!l.empty() && l[0] == '@')
      pages.emplace_back();
    else if (!pages.empty())
      pages.back().push_back(l);
  }
  return pages;
}

inline std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines)
    s += "[" + l + "]\n";
  return s;
}

// True when want appears in lines as one unbroken run.
inline bool has_run(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
  return std::search(lines.begin(), lines.end(), want.begin(), want.end()) != lines.end();
}

inline bool has_line(const std::vector<std::string>& lines, const std::string& want) {
  return std::find(lines.begin(), lines.end(), want) != lines.end();
}

} // namespace chk_test
