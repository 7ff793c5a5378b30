// Golden copies of files a test writes, kept in the source tree beside the test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/support/text_printer.h"

namespace qlv_test {

// Where the file text `got` first differs from `want`: the line and both lines as text (a CP932
// line decoded, a UTF-8 one as it is: print_text), or that only their line ends differ. Whole files
// of escaped bytes would hide it.
inline testing::AssertionResult same_file_text(const std::string& got, const std::string& want,
                                               const char* want_name = "expected",
                                               const char* got_name = "written") {
  if (got == want)
    return testing::AssertionSuccess();
  const auto text = [](const std::string& l) {
    std::ostringstream out;
    print_text(l, &out);
    return out.str();
  };
  const std::vector<std::string> w = plat::split_lines(want), g = plat::split_lines(got);
  for (std::size_t n = 0; n < std::max(w.size(), g.size()); ++n)
    if (n >= w.size() || n >= g.size() || w[n] != g[n])
      return testing::AssertionFailure()
             << "at line " << n + 1 << "\n    " << want_name << ": "
             << (n < w.size() ? text(w[n]) : "(no line)") << "\n    " << got_name << ": "
             << (n < g.size() ? text(g[n]) : "(no line)") << "\n";
  return testing::AssertionFailure() << "in its line ends\n";
}

// Compares bytes with the golden copy QLV_SOURCE_DIR/folder/name; with QLV_UPDATE_GOLDEN=1
// (tools/update_golden.sh) the copy is written instead.
inline void expect_golden_copy(const std::string& folder, const std::string& name,
                               const std::string& bytes) {
  const std::filesystem::path path = std::filesystem::path(QLV_SOURCE_DIR) / folder / name;
  const char* update = std::getenv("QLV_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "no golden copy " << path;
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_TRUE(same_file_text(bytes, golden.str(), "golden", "written"))
      << name << " differs from its golden copy " << path;
}

} // namespace qlv_test
