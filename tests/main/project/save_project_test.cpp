// Saving the project in its two modes and comparing snapshot sets.
#include "main/project/save_project.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "main/project/load_project.h"
#include "platform/file_size_limit.h"
#include "platform/text_file.h"
#include "tests/main/project/project_folders.h"

namespace {

namespace fs = std::filesystem;
using qlv::MessageRecorder;
using qlv::Project;
using qlv_test::read_text;
using qlv_test::write_text;

using qlv_test::kProjectExts;
using qlv_test::kWorkDirPrefixes;

// The folders, a filled project, and an unrelated current folder.
struct Folders : qlv_test::ProjectFolders {
  qlv_test::TempDir elsewhere;
  qlv_test::ScopedCwd cwd{elsewhere.path()};
  std::unique_ptr<Project> prj = Filled();

  void SaveSet(const std::string& ext) { ProjectFolders::SaveSet(*prj, ext); }
  // Saves the project files and gives their bytes, in the order of the kinds.
  std::array<std::string, 4> SaveProjectFiles() {
    ProjectFolders::Save(*prj);
    std::array<std::string, 4> bytes;
    for (int k = 0; k < 4; ++k)
      bytes[k] = read_text(File(kProjectExts[k]));
    return bytes;
  }
};

// A project without a name would be ".TJ2" and its kin wherever the base points, the current
// folder for an empty one: nothing is written, and the message says that the name is missing.
TEST(SaveProjectFiles, ABaseWithoutAFileNameWritesNothing) {
  Folders f;
  for (const std::string& base : {std::string(), f.data.path().string() + "/"}) {
    SCOPED_TRACE(base);
    MessageRecorder msg;
    EXPECT_FALSE(qlv::SaveProjectFiles(*f.prj, base, qlv::kSaveProject, msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text,
              "条件ファイル(.TJ2)に書き込み出来ません。\r\nファイル名がありません。");
    EXPECT_TRUE(fs::is_empty(f.elsewhere.path()));
    EXPECT_TRUE(fs::is_empty(f.data.path()));
  }
}

TEST(SaveProjectFiles, EachModeWritesItsFourFilesWhateverTheCurrentFolder) {
  Folders f;
  MessageRecorder msg;
  ASSERT_TRUE(qlv::SaveProjectFiles(*f.prj, f.base.string(), qlv::kSaveProject, msg));
  for (const char* ext : {"CAL", "ORG", "EDT"})
    ASSERT_TRUE(qlv::SaveProjectFiles(*f.prj, ext, qlv::kSaveWorkDir, msg));
  EXPECT_TRUE(msg.entries.empty());

  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(kProjectExts[k]);
    fs::path project = f.base;
    project += kProjectExts[k];
    const std::string bytes = read_text(project);
    EXPECT_FALSE(bytes.empty());
    // One content in every mode.
    for (const char* ext : {"CAL", "ORG", "EDT"})
      EXPECT_EQ(read_text(f.Work(k, ext)), bytes) << ext;
  }
  EXPECT_EQ(fs::current_path(), f.elsewhere.path());
  EXPECT_TRUE(fs::is_empty(f.elsewhere.path()));
  EXPECT_EQ(std::distance(fs::directory_iterator(f.data.path()), {}), 4);
  EXPECT_EQ(std::distance(fs::directory_iterator(f.work.path()), {}), 12);
}

TEST(SaveProjectFiles, AFileOfTheNameInAnotherCaseIsTheOneReplaced) {
  Folders f;
  write_text(f.work.path() / "vnqblk.cal", "old\r\n");
  f.SaveSet("CAL");
  EXPECT_FALSE(fs::exists(f.work.path() / "VNQBLK.CAL"));
  EXPECT_NE(read_text(f.work.path() / "vnqblk.cal"), "old\r\n");
  EXPECT_FALSE(qlv::CompareCalcFiles(*f.prj, "cal", "CAL"));
}

TEST(CompareCalcFiles, UnchangedDataCompareEqualAndOneChangedFactorDiffers) {
  Folders f;
  f.SaveSet("ORG");
  const std::string first = read_text(f.Work(1, "ORG"));
  f.SaveSet("ORG");
  f.SaveSet("EDT");
  EXPECT_EQ(read_text(f.Work(1, "ORG")), first);
  EXPECT_FALSE(qlv::CompareCalcFiles(*f.prj, "EDT", "ORG"));

  f.prj->PsfGamma[2][5] += 0.01;
  f.SaveSet("EDT");
  EXPECT_TRUE(qlv::CompareCalcFiles(*f.prj, "EDT", "ORG"));
  EXPECT_TRUE(qlv::CompareCalcFiles(*f.prj, "ORG", "EDT"));
}

TEST(CompareCalcFiles, LinesDecideAndAMissingFileDiffers) {
  struct Case {
    const char* name;
    const char* a; // nullptr: the file is missing
    const char* b;
    bool differ;
  };
  const Case cases[] = {
      {"same lines", "1,2\r\nname\r\n", "1,2\r\nname\r\n", false},
      {"extra last line on A", "1,2\r\nx\r\n", "1,2\r\n", true},
      {"extra last line on B", "1,2\r\n", "1,2\r\nx\r\n", true},
      {"extra empty last line", "1,2\r\n\r\n", "1,2\r\n", true},
      {"both empty", "", "", false},
      {"empty against one empty line", "", "\r\n", true},
      {"empty against a line", "1\r\n", "", true},
      {"case counts", "abc\r\n", "ABC\r\n", true},
      {"blanks count", "abc \r\n", "abc\r\n", true},
      {"missing on A", nullptr, "1\r\n", true},
      {"missing on B", "1\r\n", nullptr, true},
      {"missing on both", nullptr, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folders f;
    f.SaveSet("AAA");
    f.SaveSet("BBB");
    // The study-point pair is the one that varies.
    fs::remove(f.Work(2, "AAA"));
    fs::remove(f.Work(2, "BBB"));
    if (c.a)
      write_text(f.Work(2, "AAA"), c.a);
    if (c.b)
      write_text(f.Work(2, "BBB"), c.b);
    EXPECT_EQ(qlv::CompareCalcFiles(*f.prj, "AAA", "BBB"), c.differ);
  }
}

TEST(SaveProjectFiles, AFailedWriteIsReportedAndKeepsTheOldFiles) {
  Folders f;
  MessageRecorder msg;
  const std::string base = f.base.string();
  ASSERT_TRUE(qlv::SaveProjectFiles(*f.prj, base, qlv::kSaveProject, msg));
  std::string old[4];
  for (int k = 0; k < 4; ++k)
    old[k] = read_text(base + kProjectExts[k]);

  f.prj->GyomuNm = "変更後";
  qlv_test::block_atomic_write(base + ".TB2");
  EXPECT_FALSE(qlv::SaveProjectFiles(*f.prj, base, qlv::kSaveProject, msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  // The temporary file's name is taken by a folder.
  EXPECT_EQ(
      msg.entries[0].text,
      "壁体構成ブロックファイル(.TB2)に書き込み出来ません。\r\n同じ名前のフォルダがあります。");
  EXPECT_EQ(msg.entries[0].caption, qlv::kAppTitle);
  EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Warning);
  // The set stays whole: the conditions file written before the failure is not put in place.
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(read_text(base + kProjectExts[k]), old[k]) << kProjectExts[k];
  for (int k : {0, 2, 3}) // the blocked one's is the test's own directory
    EXPECT_FALSE(fs::exists(plat::atomic_temp_path(base + kProjectExts[k]))) << k;

  // The program-folder wording.
  f.SaveSet("EDT");
  const std::string edt_jkn = read_text(f.Work(0, "EDT"));
  const std::string edt_knt = read_text(f.Work(2, "EDT"));
  f.prj->GyomuNm = "再変更";
  qlv_test::block_atomic_write(f.Work(2, "EDT"));
  msg.entries.clear();
  EXPECT_FALSE(qlv::SaveProjectFiles(*f.prj, "EDT", qlv::kSaveWorkDir, msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "計算用検討点ファイル(VNQKNT)に書き込み出来ません。\r\n同じ名前のフォルダがあります。");
  EXPECT_EQ(read_text(f.Work(2, "EDT")), edt_knt);
  EXPECT_EQ(read_text(f.Work(0, "EDT")), edt_jkn);
}

// A target without write permission must stop the save for every user: a plain user would be
// let through by the rename beside it, and root by the system, so the bits alone decide here.
TEST(SaveProjectFiles, AReadOnlyTargetStopsTheSaveAndAReplacedFileKeepsItsMode) {
  struct Case {
    const char* name;
    int mode;          // kSaveProject or kSaveWorkDir
    int kind;          // the file whose permissions are set
    fs::perms perms;   // its permissions before the save
    const char* error; // nullptr: the save succeeds
  };
  const fs::perms ro = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms rw_owner = fs::perms::owner_read | fs::perms::owner_write;
  const fs::perms group_rw = rw_owner | fs::perms::group_read | fs::perms::group_write;
  const Case cases[] = {
      {"read-only .TB2", qlv::kSaveProject, 1, ro,
       "壁体構成ブロックファイル(.TB2)に書き込み出来ません。\r\nファイルが読み取り専用です。"},
      {".TB2 without any permission", qlv::kSaveProject, 1, fs::perms::none,
       "壁体構成ブロックファイル(.TB2)に書き込み出来ません。\r\nファイルが読み取り専用です。"},
      {"read-only VNQBLK.CAL", qlv::kSaveWorkDir, 1, ro,
       "計算用壁体構成ブロックファイル(VNQBLK)に書き込み出来ません。\r\nファイルが読み取り専用で"
       "す。"},
      {"writable .TB2 for its owner only", qlv::kSaveProject, 1, rw_owner, nullptr},
      {"VNQKNT.CAL writable by its group", qlv::kSaveWorkDir, 2, group_rw, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folders f;
    MessageRecorder msg;
    const bool project = c.mode == qlv::kSaveProject;
    const std::string text = project ? f.base.string() : "CAL";
    auto path = [&](int k) { return project ? f.File(kProjectExts[k]) : f.Work(k, "CAL"); };
    ASSERT_TRUE(qlv::SaveProjectFiles(*f.prj, text, c.mode, msg));
    std::string old[4];
    for (int k = 0; k < 4; ++k)
      old[k] = read_text(path(k));
    fs::permissions(path(c.kind), c.perms);

    f.prj->GyomuNm = "変更後";
    f.prj->KntDat[0].Mu += 0.05; // the study-point file changes too
    EXPECT_EQ(qlv::SaveProjectFiles(*f.prj, text, c.mode, msg), c.error == nullptr);
    EXPECT_EQ(fs::status(path(c.kind)).permissions(), c.perms);
    fs::permissions(path(c.kind), fs::perms::owner_all); // to read it back and clean up
    if (c.error) {
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_EQ(msg.entries[0].text, c.error);
      for (int k = 0; k < 4; ++k) // the files before the refused one as well
        EXPECT_EQ(read_text(path(k)), old[k]) << k;
    } else {
      EXPECT_TRUE(msg.entries.empty());
      EXPECT_NE(read_text(path(0)), old[0]);
      EXPECT_NE(read_text(path(2)), old[2]);
    }
    for (int k = 0; k < 4; ++k)
      EXPECT_FALSE(fs::exists(plat::atomic_temp_path(path(k)))) << k;
  }
}

// A file-size limit below the largest file of the new set: the write past it fails (the signal
// ignored as every program does), and the old set stays byte for byte. The save runs in a child
// so that the limit binds nothing else.
TEST(SaveProjectFiles, AFileSizeLimitLeavesTheOldSetWhole) {
  Folders f;
  const std::string base = f.base.string();
  auto small = f.New();
  f.Save(*small);
  std::string old[4];
  for (int k = 0; k < 4; ++k)
    old[k] = read_text(base + kProjectExts[k]);
  f.SaveSet("NEW");
  std::uintmax_t size[4];
  for (int k = 0; k < 4; ++k)
    size[k] = fs::file_size(f.Work(k, "NEW"));
  const std::uintmax_t limit = *std::max_element(size, size + 4) - 1;
  const int failing =
      static_cast<int>(std::find_if(size, size + 4, [&](auto s) { return s > limit; }) - size);
  ASSERT_LT(size[0], limit) << "the conditions file must fit, to be written before the failure";
  const char* const messages[] = {"条件ファイル(.TJ2)に書き込み出来ません。",
                                  "壁体構成ブロックファイル(.TB2)に書き込み出来ません。",
                                  "検討点ファイル(.TK2)に書き込み出来ません。",
                                  "土圧強度ファイル(.TD2)に書き込み出来ません。"};
  const std::string expected =
      std::string(messages[failing]) + "\r\nファイルの大きさの上限を超えます。";

  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    plat::ignore_file_size_signal();
    const rlimit rl{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    setrlimit(RLIMIT_FSIZE, &rl);
    MessageRecorder msg;
    const bool saved = qlv::SaveProjectFiles(*f.prj, base, qlv::kSaveProject, msg);
    _exit(!saved && msg.entries.size() == 1 && msg.entries[0].text == expected ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "no false result with the message " << expected;
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(read_text(base + kProjectExts[k]), old[k]) << kProjectExts[k];
  EXPECT_EQ(std::distance(fs::directory_iterator(f.data.path()), {}), 4);
}

TEST(SaveProjectFiles, MissingFolderFailsAtTheFirstFile) {
  Folders f;
  MessageRecorder msg;
  const std::string base = (f.data.path() / "no-such-folder" / "P").string();
  EXPECT_FALSE(qlv::SaveProjectFiles(*f.prj, base, qlv::kSaveProject, msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "条件ファイル(.TJ2)に書き込み出来ません。\r\nフォルダがありません。");
  EXPECT_FALSE(fs::exists(f.data.path() / "no-such-folder"));
}

// A full disk where the study-point file is written (its temporary file a link to /dev/full,
// which takes no byte), and a folder the user may not write: the message says why, and the old
// set stays.
TEST(SaveProjectFiles, TheMessageSaysWhyAFileCouldNotBeWritten) {
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"full disk",
       "検討点ファイル(.TK2)に書き込み出来ません。\r\nディスクの空き容量が足りません。"},
      {"folder without permission",
       "条件ファイル(.TJ2)に書き込み出来ません。\r\nフォルダに書き込む権限がありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folders f;
    const std::string base = f.base.string();
    MessageRecorder msg;
    const std::array<std::string, 4> old = f.SaveProjectFiles();
    const bool full = std::string(c.name) == "full disk";
    if (full) {
      if (!fs::exists("/dev/full"))
        continue;
      fs::create_symlink("/dev/full", plat::atomic_temp_path(f.File(".TK2")));
    } else {
      fs::permissions(f.data.path(), fs::perms::owner_read | fs::perms::owner_exec);
      if (::access(f.data.path().c_str(), W_OK) == 0) { // root writes anyway
        fs::permissions(f.data.path(), fs::perms::owner_all);
        continue;
      }
    }
    f.prj->GyomuNm = "変更後";
    EXPECT_FALSE(qlv::SaveProjectFiles(*f.prj, base, qlv::kSaveProject, msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, c.text);
    fs::permissions(f.data.path(), fs::perms::owner_all);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(read_text(f.File(kProjectExts[k])), old[k]) << kProjectExts[k];
    if (full)
      fs::remove(plat::atomic_temp_path(f.File(".TK2")));
  }
}

TEST(SaveProjectFiles, ARefusedContentTouchesNoFile) {
  Folders f;
  MessageRecorder msg;
  f.SaveSet("CAL");
  std::string old[4];
  for (int k = 0; k < 4; ++k)
    old[k] = read_text(f.Work(k, "CAL"));
  // A study point relating more blocks than there are slots cannot be written.
  f.prj->GyomuNm = "変更後";
  f.prj->KntDat[0].RelBlkCnt = qlv::kBlkMax + 1;
  EXPECT_FALSE(qlv::SaveProjectFiles(*f.prj, "CAL", qlv::kSaveWorkDir, msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text.rfind("計算用検討点ファイル(VNQKNT)に書き込み出来ません。\r\n", 0),
            0u)
      << msg.entries[0].text;
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(read_text(f.Work(k, "CAL")), old[k]) << kWorkDirPrefixes[k];
}

// The rename after which the save below is killed; -1: once the temporary files are written.
int kill_after = 0;
void KillAfterRename(int renamed) {
  if (renamed == kill_after)
    std::raise(SIGKILL); // nothing of the program runs after it, as after a power failure
}

// A save killed between its renames leaves the temporary files of the files not yet renamed:
// whole, since every one is written before the first rename. What it left, after each rename.
struct KilledSave {
  Folders f;
  std::array<std::string, 4> old, newer;
  std::string base = f.base.string();

  // edit: a further edit of the newer contents.
  explicit KilledSave(int killed, const std::function<void(qlv::Project&)>& edit = {}) {
    MessageRecorder msg;
    old = f.SaveProjectFiles();
    f.prj->GyomuNm = "変更後";
    f.prj->BlkDat[0].NinX += 0.5;
    f.prj->KntDat[0].Mu += 0.05;
    if (edit)
      edit(*f.prj);
    auto contents = qlv::BuildProjectContents(*f.prj, qlv::kSaveProject, msg);
    EXPECT_TRUE(contents);
    newer = *contents;
    kill_after = killed;
    const pid_t pid = fork();
    EXPECT_GE(pid, 0);
    if (pid == 0) {
      qlv::MessageRecorder child_msg;
      qlv::WriteProjectContents(*f.prj, *contents, base, qlv::kSaveProject, child_msg,
                                KillAfterRename);
      _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }
  fs::path File(int k) const { return f.File(kProjectExts[k]); }
  fs::path Temp(int k) const { return plat::atomic_temp_path(File(k)); }
  fs::path Aside(int k) const { return fs::path(File(k).string() + ".中断"); }
  size_t FilesInFolder() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(f.data.path()), {}));
  }
};

// Opening the project then says that its last save was interrupted and names the files that may
// be older: all four, still one set, when no rename was made; else those whose temporary files
// are left, which no longer belong with the others. After every rename nothing is said.
TEST(InterruptedSave, OpeningTheProjectNamesTheFilesThatMayBeOlder) {
  const std::string head = "このデータの前回の保存は途中で中断されています。\r\n";
  for (int killed = -1; killed <= 3; ++killed) {
    SCOPED_TRACE("killed after rename " + std::to_string(killed));
    KilledSave s(killed);
    std::string expected = head;
    expected += killed < 0
                    ? "ファイルの置き換えは始まっていませんでした。次のファイルはすべて中断した"
                      "保存より前の内容です。"
                    : "次のファイルは中断前の古い内容のままで、ほかのファイルと合っていない可能性"
                      "があります。";
    for (int k = 0; k < 4; ++k) {
      const bool renamed = k <= killed;
      EXPECT_EQ(read_text(s.File(k)), renamed ? s.newer[k] : s.old[k]) << kProjectExts[k];
      ASSERT_EQ(fs::exists(s.Temp(k)), !renamed) << kProjectExts[k];
      if (!renamed) {
        EXPECT_EQ(read_text(s.Temp(k)), s.newer[k]) << "written whole before the first rename";
        expected += "\r\n [" + s.File(k).string() + "]";
        if (killed >= 0)
          expected += " (新しい内容: " + s.Temp(k).filename().string() + ")";
      }
    }
    MessageRecorder msg;
    auto opened = s.f.New();
    qlv::LoadProjectFiles(*opened, s.base + ".TJ2", msg);
    if (killed == 3) {
      EXPECT_TRUE(msg.entries.empty()) << msg.entries[0].text;
      continue;
    }
    ASSERT_FALSE(msg.entries.empty());
    EXPECT_EQ(msg.entries[0].text, expected);
    EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Warning);
  }
}

// A newer set that the program opening it reads (a choice its marker file shows, outside its
// codes) is offered as a set, not kept aside as unreadable.
TEST(InterruptedSave, ASetReadWithTheOpeningProgramsMarkersIsOffered) {
  KilledSave s(-1, [](qlv::Project& p) {
    p.KhTrialAvail = -1;
    p.JknKhDigits = 4;
  });
  auto open = s.f.New();
  open->KhTrialAvail = -1;
  MessageRecorder msg;
  msg.answers = {qlv::MsgAnswer::Yes};
  EXPECT_TRUE(qlv::SettleInterruptedSave(s.base + ".TJ2", msg, open.get()));
  ASSERT_FALSE(msg.entries.empty());
  EXPECT_TRUE(msg.entries[0].question) << msg.entries[0].text;
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(read_text(s.File(k)), s.newer[k]) << kProjectExts[k];
}

// Opened from the main window, the newer contents are offered before anything can remove them:
// はい completes the save (the four files are the newer ones, as if it had not been stopped),
// いいえ keeps the temporary files aside under the names the notice gives and leaves the project
// files as they are, キャンセル opens nothing and leaves all as it was. A later save leaves what
// was kept aside.
TEST(InterruptedSave, TheNewerFilesAreTakenOrKeptAside) {
  for (int killed = -1; killed <= 2; ++killed)
    for (qlv::MsgAnswer answer :
         {qlv::MsgAnswer::Yes, qlv::MsgAnswer::No, qlv::MsgAnswer::Cancel}) {
      SCOPED_TRACE("killed after rename " + std::to_string(killed) + ", answer " +
                   std::to_string(static_cast<int>(answer)));
      KilledSave s(killed);
      MessageRecorder msg;
      msg.answers = {answer};
      const std::string tj2 = s.base + ".TJ2";
      EXPECT_EQ(qlv::SettleInterruptedSave(tj2, msg), answer != qlv::MsgAnswer::Cancel);
      ASSERT_GE(msg.entries.size(), 1u);
      const auto& asked = msg.entries[0];
      EXPECT_TRUE(asked.question);
      EXPECT_EQ(asked.buttons, qlv::MsgButtons::YesNoCancel);
      EXPECT_EQ(asked.text.rfind(qlv::InterruptedSaveText(s.base), 0), 0u) << asked.text;
      EXPECT_NE(asked.text.find("新しい内容を使いますか？"), std::string::npos) << asked.text;
      for (int k = 0; k < 4; ++k) {
        const bool renamed = k <= killed;
        if (answer == qlv::MsgAnswer::Yes) {
          EXPECT_EQ(read_text(s.File(k)), s.newer[k]) << kProjectExts[k];
        } else {
          EXPECT_EQ(read_text(s.File(k)), renamed ? s.newer[k] : s.old[k]) << kProjectExts[k];
        }
        EXPECT_EQ(fs::exists(s.Temp(k)), answer == qlv::MsgAnswer::Cancel && !renamed);
        EXPECT_EQ(fs::exists(s.Aside(k)), answer == qlv::MsgAnswer::No && !renamed);
        if (answer == qlv::MsgAnswer::No && !renamed) {
          EXPECT_EQ(read_text(s.Aside(k)), s.newer[k]);
          ASSERT_EQ(msg.entries.size(), 2u);
          EXPECT_NE(msg.entries[1].text.find(s.Temp(k).filename().string() + " → " +
                                             s.Aside(k).filename().string()),
                    std::string::npos)
              << msg.entries[1].text;
        }
      }
      if (answer == qlv::MsgAnswer::Yes) {
        EXPECT_EQ(msg.entries.size(), 1u);
        auto opened = s.f.New();
        MessageRecorder load_msg;
        ASSERT_TRUE(qlv::LoadProjectFiles(*opened, tj2, load_msg));
        EXPECT_EQ(opened->GyomuNm, "変更後");
        EXPECT_TRUE(load_msg.entries.empty());
      }
      if (answer == qlv::MsgAnswer::No) {
        const size_t files = s.FilesInFolder();
        msg.entries.clear();
        ASSERT_TRUE(qlv::SaveProjectFiles(*s.f.prj, s.base, qlv::kSaveProject, msg));
        EXPECT_TRUE(msg.entries.empty());
        EXPECT_EQ(s.FilesInFolder(), files);
      }
    }
}

// A save stopped while it wrote the temporary files leaves no newer set: what it left is kept
// aside and the notice names where, with nothing to ask. A save of a project whose stopped save
// was never settled keeps the temporary files aside too before it writes its own.
TEST(InterruptedSave, FilesLeftUnfinishedAreKeptAside) {
  for (bool all_four : {false, true}) {
    SCOPED_TRACE(all_four ? "the last of four cut short" : "the third cut short, no fourth");
    KilledSave s(2); // no temporary file of .TJ2, .TB2 or .TK2 is left
    ASSERT_TRUE(fs::exists(s.Temp(3)));
    fs::remove(s.Temp(3));
    for (int k = 0; k < (all_four ? 4 : 3); ++k) {
      const std::string& bytes = s.newer[k];
      qlv_test::write_text(s.Temp(k),
                           k == (all_four ? 3 : 2) ? bytes.substr(0, bytes.size() / 2) : bytes);
    }
    MessageRecorder msg;
    EXPECT_TRUE(qlv::SettleInterruptedSave(s.base + ".TJ2", msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_FALSE(msg.entries[0].question);
    EXPECT_NE(msg.entries[0].text.find("書き終えていませんでした"), std::string::npos);
    for (int k = 0; k < 4; ++k) {
      EXPECT_FALSE(fs::exists(s.Temp(k)));
      EXPECT_EQ(fs::exists(s.Aside(k)), k < (all_four ? 4 : 3));
      EXPECT_NE(read_text(s.File(k)), ""); // the project files stay as they were
    }
  }
  KilledSave s(0);
  MessageRecorder msg;
  ASSERT_TRUE(qlv::SaveProjectFiles(*s.f.prj, s.base, qlv::kSaveProject, msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Info);
  for (int k = 1; k < 4; ++k) {
    EXPECT_EQ(read_text(s.Aside(k)), s.newer[k]);
    EXPECT_NE(msg.entries[0].text.find(s.Aside(k).filename().string()), std::string::npos);
  }
  // A name already taken is not replaced: the next one is numbered.
  EXPECT_EQ(qlv::AsideName(s.File(1)).filename().string(),
            s.File(1).filename().string() + ".中断2");
}

} // namespace
