// The plain parts of the platform ports: what the desktop shell may open and how a child
// program is found.
#include <gtest/gtest.h>

#include "platform/child_programs.h"
#include "platform/desktop_shell.h"
#include "tests/support/program_folder.h"

namespace {

// Web addresses pass in either letter case, and so do plain paths; other schemes and an empty
// target are refused. The colon of a drive letter, as in C:\data, does not count as a scheme.
TEST(DesktopShell, OnlyFilesAndWebAddressesPass) {
  struct Case {
    const char* target;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.test/page?20260302-090507", true},
      {"HTTP://example.test", true},
      {"/opt/qlv/Hvt2007操作説明.pdf", true},
      {"Hvt2007操作説明.pdf", true},
      {"C:\\data\\result.csv", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"smb://host/share", false},
      {"mailto:a@b", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::shell_target_allowed(c.target), c.allowed) << c.target;
  // A refused target makes Open return false and leaves no entry in opened.
  plat::RecordingShell shell;
  EXPECT_FALSE(shell.Open("file:///etc/passwd"));
  EXPECT_TRUE(shell.opened.empty());
}

TEST(ChildPrograms, FoundWithoutCaseAndWithoutExe) {
  qlv_test::TempDir dir;
  // Empty files are enough to count as present.
  qlv_test::write_text(dir.path() / "QLVCAL", "");
  qlv_test::write_text(dir.path() / "VerRenew", "");
  struct Case {
    const char* name;
    const char* file;
    bool present;
  };
  // Without a match the path still comes back, less its extension: TWQ_DAT.EXE gives TWQ_DAT, not
  // present. A bare .EXE stays whole, since cutting it would leave an empty name.
  const Case cases[] = {
      {"QLVCAL.EXE", "QLVCAL", true},    {"qlvcal.exe", "QLVCAL", true},
      {"QLVCAL", "QLVCAL", true},        {"VERRENEW.EXE", "VerRenew", true},
      {"TWQ_DAT.EXE", "TWQ_DAT", false}, {".EXE", ".EXE", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::child_program_path(dir.path(), c.name), dir.path() / c.file) << c.name;
    EXPECT_EQ(plat::child_program_present(dir.path(), c.name), c.present) << c.name;
  }
}

} // namespace
