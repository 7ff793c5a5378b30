// QLVCAL under faults of a user's session: a display named but not answering leaves the console,
// and a file-size limit ends the run with its message instead of a signal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/support/cal_fixtures.h"
#include "tests/support/jkn_fixture.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"

namespace {

// An X display number with no local socket, so nothing answers on it.
int free_display_number() {
  for (int n = 700; n < 800; ++n)
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
      return n;
  return 799;
}

// The engine under a stale display runs as without one: console progress, completion code and
// "mode.flg", no abort inside the display libraries.
TEST(DisplayCheck, TheEngineUnderAStaleDisplayRunsInTheConsole) {
  const std::string n = std::to_string(free_display_number());
  for (const std::string& display : {":" + n, "127.0.0.1:" + n}) {
    SCOPED_TRACE(display);
    qlv_test::ProgramFolder folder;
    const std::filesystem::path f = folder.path();
    qlv_test::write_text(f / "DT_PATH", (f / "untitled").string() + "\r\n");
    qlv_test::JknFixture().write(f);
    qlv_test::BlkFixture().write(f);
    qlv_test::KntFixture().write(f);
    const qlv_test::ProgramEnd r = qlv_test::run_program_limited(
        f, "QLVCAL", {}, {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY=" + display});
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("[50,100] 壁体重量の算定"), std::string::npos) << r.err;
    EXPECT_EQ(qlv_test::read_text(f / "mode.flg"), "0\r\n");
  }
}

// A limit too small for the input check list, the first report: the run ends with that file's
// message and its completion code, not killed by the limit. mode.flg fits under the limit.
TEST(FileSizeLimit, TheEngineEndsWithItsMessage) {
  qlv_test::ProgramFolder folder;
  const std::filesystem::path f = folder.path();
  qlv_test::write_text(f / "DT_PATH", (f / "untitled").string() + "\r\n");
  qlv_test::JknFixture().write(f);
  qlv_test::BlkFixture().write(f);
  qlv_test::KntFixture().write(f);
  const qlv_test::ProgramEnd r = qlv_test::run_program_limited(f, "QLVCAL", {}, {}, 64);
  EXPECT_EQ(r.signal, 0) << r.err;
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find("<error> 帳票-入力チェックリスト  CHKLIST.TMP OPEN不可"), std::string::npos)
      << r.err;
  EXPECT_EQ(qlv_test::read_text(f / "mode.flg"), "-1\r\n");
}

} // namespace
