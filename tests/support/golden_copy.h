// Golden copies of files a test writes, kept in the source tree beside the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
  EXPECT_EQ(bytes, golden.str()) << name;
}

} // namespace qlv_test
