// Helpers of the input check list tests: a clean table state, the expected lines built from the
// list's printf formats, and the pages of the temporary text.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/chk_lines.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/engine/support/new_project.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"
#include "tests/support/report_reader.h"

namespace chk_test {

// The tables of a new project (every block slot empty), with report number i for entry i so
// that the names of the reports stay plain, and no load case: each test switches on the cases
// it lists.
inline void reset_tables() {
  qlv_test::load_new_project();
  for (int i = 0; i < eng::kPdtNoMax; ++i)
    eng::g.pdt_no[i] = i;
  qlv_test::switch_off_load_cases();
}

// Tests that work on the engine tables: clean before and after each test.
class TablesTest : public ::testing::Test {
protected:
  void SetUp() override { reset_tables(); }
  void TearDown() override { eng::reset_engine_data(); }
};

// Every factor names its cell: psf_tbl row r, column c holds r + c / 100, psf_mu row r,
// state s holds r + (s + 1) / 10.
inline void fill_factor_tables() {
  for (int r = 0; r < eng::kPsfRowMax; ++r)
    for (int c = 0; c < eng::kPsfCaseMax; ++c)
      eng::g.psf_tbl[r][c] = r + c / 100.0;
  for (int r = 0; r < eng::kPsfMuRowMax; ++r)
    for (int s = 0; s < eng::kJotaiMax; ++s)
      eng::g.psf_mu[r][s] = r + (s + 1) / 10.0;
}

// Runs a writer in folder and expects the engine's fatal stop with the message text: caption
// "error", completion code -1, exit code 1.
template <class F>
void expect_fatal_stop(const std::filesystem::path& folder, F&& writer, const std::string& text) {
  qlv_test::EngineSeams seams;
  try {
    writer();
    ADD_FAILURE() << "no stop";
  } catch (const eng::EngineExit& e) {
    EXPECT_EQ(e.exit_code, 1);
  }
  ASSERT_EQ(seams.ui.messages.size(), 1u);
  EXPECT_EQ(seams.ui.messages[0].text, text);
  EXPECT_EQ(seams.ui.messages[0].caption, "error");
  EXPECT_EQ(qlv_test::read_text(folder / "mode.flg"), "-1\r\n");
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

inline std::vector<std::string> cat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines)
    s += "[" + l + "]\n";
  return s;
}

// The lines of a page or a run against the ones expected, line by line: a failure names the first
// line that differs and shows both as text (and how many lines each has), where a comparison of
// the vectors would print them whole as escaped bytes.
inline ::testing::AssertionResult same_lines(const std::vector<std::string>& got,
                                             const std::vector<std::string>& want) {
  for (std::size_t n = 0; n < std::max(got.size(), want.size()); ++n) {
    const bool g = n < got.size(), w = n < want.size();
    if (g && w && got[n] == want[n])
      continue;
    return ::testing::AssertionFailure()
           << "line " << n + 1 << " of " << got.size() << " (" << want.size()
           << " expected) differs\n    expected: " << (w ? "[" + want[n] + "]" : "(no line)")
           << "\n    written:  " << (g ? "[" + got[n] + "]" : "(no line)");
  }
  return ::testing::AssertionSuccess();
}

// True when want appears in lines as one unbroken run.
inline bool has_run(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
  return std::search(lines.begin(), lines.end(), want.begin(), want.end()) != lines.end();
}

inline bool has_line(const std::vector<std::string>& lines, const std::string& want) {
  return std::find(lines.begin(), lines.end(), want) != lines.end();
}

} // namespace chk_test
