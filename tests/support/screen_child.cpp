/*
 * Starts the running test binary again with an offscreen screen described in a temporary JSON
 * file. run_tests_at_screen passes the size twice, to Qt through the configuration file and to the
 * tests through kScreenVar, which screen_asked reads back in the child.
 */
#include "tests/support/screen_child.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

namespace {
constexpr const char* kScreenVar = "QLV_TEST_SCREEN";
}

int run_tests_at_screen(const std::string& filter, int width, int height, std::string* out) {
  TempDir dir;
  const std::filesystem::path config = dir.path() / "screen.json";
  write_text(config, "{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": " +
                         std::to_string(width) + ", \"height\": " + std::to_string(height) +
                         ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
  // The link /proc/self/exe names the running binary, so the child is this same program whatever
  // the working folder is.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  const ProgramEnd end = run_program_limited(
      self.parent_path(), self.filename().string(), {"--gtest_filter=" + filter},
      {"QT_QPA_PLATFORM=offscreen:configfile=" + config.string(),
       std::string(kScreenVar) + "=" + size},
      -1, 120);
  if (out)
    *out = end.out + end.err;
  return end.exit_code;
}

std::optional<std::pair<int, int>> screen_asked() {
  const char* v = std::getenv(kScreenVar);
  int w = 0, h = 0;
  // Both numbers must parse: "800x600" gives 800 and 600, while "800" alone counts as not set.
  if (!v || std::sscanf(v, "%dx%d", &w, &h) != 2)
    return std::nullopt;
  return std::make_pair(w, h);
}

} // namespace qlv_test
