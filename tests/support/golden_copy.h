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

#include "platform/cp932.h"
#include "platform/text_file.h"

namespace qlv_test {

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
  const std::string want = golden.str();
  if (bytes == want)
    return;
  // The first line that differs, as text (a CP932 line decoded, a UTF-8 one as it is): whole
  // files of escaped bytes would hide it.
  const auto text = [](const std::string& l) {
    return "[" + (plat::utf8_to_cp932(l) ? l : plat::sj_to_utf8_lossy(l)) + "]";
  };
  const std::vector<std::string> w = plat::split_lines(want), g = plat::split_lines(bytes);
  for (std::size_t n = 0; n < std::max(w.size(), g.size()); ++n)
    if (n >= w.size() || n >= g.size() || w[n] != g[n]) {
      ADD_FAILURE() << name << " differs from its golden copy " << path << " at line " << n + 1
                    << "\n    golden:  " << (n < w.size() ? text(w[n]) : "(no line)")
                    << "\n    written: " << (n < g.size() ? text(g[n]) : "(no line)");
      return;
    }
  ADD_FAILURE() << name << " differs from its golden copy " << path << " in its line ends";
}

} // namespace qlv_test
