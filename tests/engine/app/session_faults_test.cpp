// QLVCAL under faults of a user's session: a display it cannot use leaves the console,
// and a file-size limit ends the run with its message instead of a signal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/support/cal_fixtures.h"
#include "tests/support/fake_display.h"
#include "tests/support/jkn_fixture.h"
#include "tests/support/missing_converter.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"

namespace {

// The smallest input the engine runs on (a new project's defaults) and the data path.
void write_inputs(const std::filesystem::path& f) {
  qlv_test::write_text(f / "DT_PATH", (f / "untitled").string() + "\r\n");
  qlv_test::JknFixture().write(f);
  qlv_test::BlkFixture().write(f);
  qlv_test::KntFixture().write(f);
}

// An X display number with no local socket, so nothing answers on it.
int free_display_number() {
  for (int n = 700; n < 800; ++n)
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
      return n;
  return 799;
}

// The engine under a display it cannot use runs as without one: console progress, completion
// code and "mode.flg", no abort inside the display libraries and no wait on a server that never
// answers.
TEST(DisplayCheck, TheEngineUnderAnUnusableDisplayRunsInTheConsole) {
  const std::string n = std::to_string(free_display_number());
  qlv_test::FakeLocalX11 refusing(qlv_test::FakeReply::Refuse);
  qlv_test::FakeLocalX11 silent(qlv_test::FakeReply::Silent);
  ASSERT_TRUE(refusing.server && silent.server) << "no free local X display number";
  qlv_test::TempDir runtime;
  qlv_test::FakeDisplay silent_wayland(qlv_test::FakeProtocol::Wayland, qlv_test::FakeReply::Silent,
                                       (runtime.path() / "wayland-q").string());
  const std::string no_authority = "XAUTHORITY=" + (runtime.path() / "none").string();
  const std::vector<std::string> displays[] = {
      {"DISPLAY=:" + n},
      {"DISPLAY=127.0.0.1:" + n},
      {"DISPLAY=" + refusing.display, no_authority},
      {"DISPLAY=" + silent.display, no_authority},
      {"DISPLAY", "WAYLAND_DISPLAY=wayland-q", "XDG_RUNTIME_DIR=" + runtime.path().string()},
  };
  for (const std::vector<std::string>& display : displays) {
    SCOPED_TRACE(display.front());
    qlv_test::ProgramFolder folder;
    const std::filesystem::path f = folder.path();
    write_inputs(f);
    std::vector<std::string> env = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"};
    env.insert(env.end(), display.begin(), display.end());
    const qlv_test::ProgramEnd r = qlv_test::run_program_limited(f, "QLVCAL", {}, env, -1, 120);
    EXPECT_FALSE(r.timed_out) << r.err;
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("\n壁体重量の算定\n"), std::string::npos) << r.err;
    EXPECT_EQ(qlv_test::read_text(f / "mode.flg"), "0\r\n");
  }
}

// A limit too small for the input check list, the first report: the run ends with that file's
// message and its completion code, not killed by the limit. mode.flg fits under the limit.
TEST(FileSizeLimit, TheEngineEndsWithItsMessage) {
  qlv_test::ProgramFolder folder;
  const std::filesystem::path f = folder.path();
  write_inputs(f);
  const qlv_test::ProgramEnd r = qlv_test::run_program_limited(f, "QLVCAL", {}, {}, 64);
  EXPECT_EQ(r.signal, 0) << r.err;
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find("<error> 帳票-入力チェックリスト  CHKLIST.TMP OPEN不可\n"
                       "ファイルの大きさの上限を超えます。"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(qlv_test::read_text(f / "mode.flg"), "-1\r\n");
}

// A full disk where a file is written (the file a link to /dev/full, which takes no byte): the run
// ends naming the file with the reason the system gave.
TEST(DiskFull, TheEngineSaysWhyItCouldNotWriteAFile) {
  if (!std::filesystem::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full";
  qlv_test::ProgramFolder folder;
  const std::filesystem::path f = folder.path();
  write_inputs(f);
  std::filesystem::create_symlink("/dev/full", f / "CHKLIST.TMP");
  const qlv_test::ProgramEnd r = qlv_test::run_program_limited(f, "QLVCAL", {}, {}, -1);
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find("<error> 帳票-入力チェックリスト  CHKLIST.TMP OPEN不可\n"
                       "ディスクの空き容量が足りません。"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(qlv_test::read_text(f / "mode.flg"), "-1\r\n");
}

// Without the CP932 converter no report can be written: the engine says so before it writes
// anything and ends with its completion code, instead of aborting in its first report.
TEST(MissingConverter, TheEngineSaysSoAndEndsWithItsCompletionCode) {
  qlv_test::ProgramFolder folder;
  qlv_test::TempDir gconv;
  const std::filesystem::path f = folder.path();
  write_inputs(f);
  const qlv_test::ProgramEnd r = qlv_test::run_program_limited(
      f, "QLVCAL", {}, {qlv_test::cp932_converter_missing(gconv.path())}, -1, 120);
  EXPECT_EQ(r.signal, 0) << r.err;
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find("<error> 文字コード (CP932) の変換を読み込めないため、処理を中止します。\n"
                       "システムの文字コード変換モジュール (gconv の CP932) を確認してください。"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(qlv_test::read_text(f / "mode.flg"), "-1\r\n");
  EXPECT_FALSE(std::filesystem::exists(f / "00CHKLST.PDT"));
}

} // namespace
