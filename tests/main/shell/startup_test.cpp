// The start procedure and the load of the main window, driven on the port doubles.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "main/shell/main_shell.h"
#include "main/shell/project_commands.h"
#include "platform/cp932.h"
#include "tests/main/shell/fake_view.h"
#include "tests/support/program_folder.h"
#include "tests/support/scoped_env_var.h"

namespace {
namespace fs = std::filesystem;
using qlv::MainShell;
using qlv::StartDecision;
using qlv_test::FakeMainWindowView;
using qlv_test::TempDir;
using qlv_test::write_text;

// The tests read these doubles after the shell has used them, so a Ports object is declared before
// its shell and outlives it. The lock is not among the shell's ports; it is handed to Main
// directly.
struct Ports {
  plat::MemorySettings settings;
  plat::FakeChildPrograms children;
  plat::RecordingShell shell;
  qlv::MessageRecorder msg;
  plat::FakeInstanceLock lock;
  plat::FakeFileDialogs dialogs;
  qlv::ShellPorts ports() { return {settings, children, shell, msg, dialogs}; }
};

TEST(StartupMain, SecondCopyIsRefusedWithTheLoadErrorMessage) {
  Ports p;
  // Makes the double behave as if another running copy held the lock.
  p.lock.held_elsewhere = true;
  TempDir dir;
  MainShell sh(dir.path(), p.ports());
  EXPECT_EQ(sh.Main(p.lock), StartDecision::Refused);
  ASSERT_EQ(p.msg.entries.size(), 1u);
  EXPECT_EQ(p.msg.entries[0].text, "このアプリケーションは既に起動しています。");
  EXPECT_EQ(p.msg.entries[0].caption, "ロードエラー");
  EXPECT_EQ(p.msg.entries[0].icon, qlv::MsgIcon::Error);
  EXPECT_TRUE(p.children.calls.empty());
}

// The update check at start-up: the stored flag, the updater's presence and its exit code.
TEST(StartupMain, UpdateCheckFollowsTheFlagAndTheUpdatersExitCode) {
  struct Case {
    const char* name;
    const char* flag; // nullptr: absent
    bool updater_file;
    int code;
    bool runs;
    StartDecision decision;
  };
  // Only exit code 3 ends the start; 0, 1 and 7 all go on to the window. The rows that must not
  // run the updater also carry code 3, so a wrong launch would change the decision as well as the
  // call count.
  const Case cases[] = {
      {"flag absent", nullptr, true, 3, false, StartDecision::ShowWindow},
      {"flag False", "False", true, 3, false, StartDecision::ShowWindow},
      {"code 3 ends", "True", true, 3, true, StartDecision::EndedByUpdater},
      {"code 0 goes on", "True", true, 0, true, StartDecision::ShowWindow},
      {"code 1 goes on", "True", true, 1, true, StartDecision::ShowWindow},
      {"code 7 goes on", "True", true, 7, true, StartDecision::ShowWindow},
      {"no updater program", "True", false, 3, false, StartDecision::ShowWindow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ports p;
    TempDir dir;
    if (c.flag)
      p.settings.Set("Settings", "VerCheckFlag", c.flag);
    // An empty file is enough: the shell looks for its presence, and the double answers the
    // launch.
    if (c.updater_file)
      write_text(dir.path() / "verrenew", "");
    p.children.scripts.push_back({true, 2, {plat::ChildState::Exited, c.code}});
    MainShell sh(dir.path(), p.ports());
    EXPECT_EQ(sh.Main(p.lock), c.decision);
    EXPECT_TRUE(p.lock.locked);
    // The presence is noted from the file alone, whatever the flag says: in the first two rows it
    // is true although nothing runs.
    EXPECT_EQ(sh.app.UpdaterPresent, c.updater_file);
    // Stops here on a wrong count, so that calls[0] below is read only when it exists.
    ASSERT_EQ(p.children.calls.size(), c.runs ? 1u : 0u);
    if (c.runs) {
      EXPECT_EQ(p.children.calls[0].program, dir.path() / "verrenew");
      // The check at start-up passes no argument, unlike the update command of the help menu,
      // which passes "/update".
      EXPECT_TRUE(p.children.calls[0].args.empty());
      EXPECT_EQ(p.children.calls[0].work_dir, dir.path());
    }
    EXPECT_TRUE(p.msg.entries.empty());
  }
}

TEST(StartupMain, ToggledCheckIsStoredAtCloseAndRunsTheUpdaterAtTheNextStart) {
  // Settings and folder are shared by both shells below; they carry the flag from the first run to
  // the next.
  Ports p;
  TempDir dir;
  // The updater is found whatever the case of its file name; the other tests write it as
  // "verrenew" and "VERRENEW".
  write_text(dir.path() / "VerRenew", "");
  {
    // The inner block destroys the first shell before the next one starts, as with two runs of the
    // program.
    MainShell sh(dir.path(), p.ports());
    ASSERT_EQ(sh.Main(p.lock), StartDecision::ShowWindow);
    FakeMainWindowView view;
    sh.FormLoad(view);
    EXPECT_FALSE(view.newver_checked);
    sh.MnuHelpNewver(view);
    EXPECT_TRUE(view.newver_checked);
    // Closing takes two steps: QueryUnload may refuse, and FormUnload follows only when it
    // returned true.
    ASSERT_TRUE(sh.QueryUnload(view));
    sh.FormUnload();
  }
  EXPECT_EQ(p.settings.Get("Settings", "VerCheckFlag"), "True");
  // Switching the check on launches nothing by itself; the updater first runs in Main of the next
  // start.
  EXPECT_TRUE(p.children.calls.empty());
  MainShell next(dir.path(), p.ports());
  EXPECT_EQ(next.Main(p.lock), StartDecision::ShowWindow);
  EXPECT_EQ(p.children.calls.size(), 1u);
}

// Fixture for the load of the window. Files that the load should see are written with Put before
// Load is called, since the start-up reads them only then.
class StartupLoad : public ::testing::Test {
protected:
  // Runs Main and then FormLoad, the order of a real start. A failed ASSERT leaves only this
  // helper, so FormLoad is skipped and the calling test still goes on.
  void Load() {
    sh_ = std::make_unique<MainShell>(dir_.path(), p_.ports());
    ASSERT_EQ(sh_->Main(p_.lock), StartDecision::ShowWindow);
    sh_->FormLoad(view_);
  }
  // The default writes an empty file, which is enough for files that count by their presence
  // alone.
  void Put(const char* name, const std::string& bytes = "") {
    write_text(dir_.path() / name, bytes);
  }
  const qlv::Project& prj() const { return sh_->prj(); }

  // sh_ comes last so that it is destroyed first, while the doubles, the folder and the view it
  // works on still exist.
  Ports p_;
  TempDir dir_;
  FakeMainWindowView view_;
  std::unique_ptr<MainShell> sh_;
};

TEST_F(StartupLoad, RunsInTheOrderOfTheStartUpWithTheVersionInTheCaption) {
  Put("SysVer.dat", "\"2.1\",x\r\n");
  Load();
  // The whole list is compared, so a missing, extra or moved call fails. The caption is set twice:
  // first with the version alone, then with the title of the new untitled project.
  const std::vector<std::string> want = {"splash 2.1",
                                         "size 920x615",
                                         "place pages",
                                         "caption Harvolt2007 Ver.2.1",
                                         "caption Harvolt2007 Ver.2.1 - 無題",
                                         "page 0",
                                         "close splash",
                                         "markers"};
  EXPECT_EQ(view_.calls, want);
  EXPECT_EQ(sh_->app.SysVer, "2.1");
  EXPECT_EQ(prj().AppCaption, "Harvolt2007 Ver.2.1");
  EXPECT_EQ(prj().PrjTitle, "無題");
  EXPECT_EQ(sh_->ed.tab_no, 0);
  EXPECT_EQ(sh_->ed.PicW, 6795);
  EXPECT_EQ(sh_->ed.PicH, 6375);
  EXPECT_EQ(prj().ImportDlgDir, dir_.path().string());
  // The new project's snapshot is the comparison base of the save prompt.
  EXPECT_TRUE(fs::exists(dir_.path() / "VNQJKN.ORG"));
  EXPECT_TRUE(p_.msg.entries.empty());
}

TEST_F(StartupLoad, VersionTextOfSysverDat) {
  struct Case {
    const char* name;
    const char* bytes; // nullptr: no file
    std::string want;
  };
  // A quoted item ends at its closing quote and may hold a comma; a bare item ends at the comma or
  // line end and loses the blanks around it. Only the first item of the first line counts. In the
  // CP932 row the digit 2 is written \x32, because a plain 2 after \xe6 would be read as part of
  // the hex escape.
  const Case cases[] = {
      {"quoted item with more items", "\"2.1\",x\r\n", "2.1"},
      {"bare item", "3.05\r\nnext\r\n", "3.05"},
      {"bare item before a comma", " 4.0 ,x", "4.0"},
      {"quoted item keeps its comma", "\"1,2\"\r\n", "1,2"},
      {"CP932 text", "\"\x91\xe6\x32\x94\xc5\"\r\n", "第2版"},
      {"empty file", "", ""},
      {"missing file", nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a folder of its own; in the shared dir_ the file of one case would still be
    // there for the "missing file" case.
    TempDir dir;
    if (c.bytes)
      write_text(dir.path() / "SYSVER.DAT", c.bytes);
    EXPECT_EQ(qlv::GetSysVer(dir.path()), c.want);
  }
}

TEST_F(StartupLoad, OptionFilesGiveReportNumbersAndRoundingSwitch) {
  struct Case {
    const char* name;
    const char* pdt_no; // nullptr: no file
    const char* marume;
    std::array<int, 3> pdt_first; // PdtNo(0..2)
    int pdt_63;
    int marume_sw;
  };
  // Without the report file entry k holds k, so entry 63 is 63; with a file, entries past its last
  // line are 0. The rounding switch comes from the second line: a one-line file leaves it 0, and
  // 1.6 gives 1. In "1       9" the 9 is the ninth character and is cut off, which leaves 1.
  const Case cases[] = {
      {"no files", nullptr, nullptr, {0, 1, 2}, 63, 0},
      {"two report numbers, the rest 0", "10\r\n11\r\n", nullptr, {10, 11, 0}, 0, 0},
      {"only 8 characters of a line count", nullptr, "x\r\n1       9\r\n", {0, 1, 2}, 63, 1},
      {"one-line rounding file", nullptr, "1\r\n", {0, 1, 2}, 63, 0},
      {"fraction read up to the point", nullptr, "x\r\n1.6\r\n", {0, 1, 2}, 63, 1},
  };
  // 70 lines "100".."169": the table keeps the first 64, the last of them "163".
  std::string long_pdt_no;
  for (int k = 0; k < 70; ++k)
    long_pdt_no += std::to_string(100 + k) + "\r\n";
  // The case keeps a bare pointer into long_pdt_no, so the string must be complete before this
  // line and stay unchanged until the loop below ends.
  const Case longer = {
      "more lines than the table holds", long_pdt_no.c_str(), nullptr, {100, 101, 102}, 163, 0};
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.push_back(longer);
  for (const Case& c : all) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.pdt_no)
      write_text(dir.path() / "pdt_no.dat", c.pdt_no);
    if (c.marume)
      write_text(dir.path() / "MARUME.DAT", c.marume);
    qlv::Project prj;
    qlv::ReadStartupFiles(prj, dir.path());
    EXPECT_EQ(prj.PdtNo[0], c.pdt_first[0]);
    EXPECT_EQ(prj.PdtNo[1], c.pdt_first[1]);
    EXPECT_EQ(prj.PdtNo[2], c.pdt_first[2]);
    EXPECT_EQ(prj.PdtNo[63], c.pdt_63);
    EXPECT_EQ(prj.MarumeSw, c.marume_sw);
  }
}

TEST_F(StartupLoad, MarkerFilesSetTheSwitches) {
  // The files are empty and their names mix upper and lower case: the presence alone sets a
  // switch, in any spelling.
  for (const char* name : {"IMBRSLIT.DAT", "ksnhachi.dat", "KNTLVROT.DAT", "KH_TRIAL.DAT",
                           "SETEKIDO.DAT", "SetKsnZr.Dat"})
    Put(name);
  Load();
  // Four of the switches are -1 when on, while KsnZrOn is 1; keep the difference when comparing
  // them with a number.
  EXPECT_EQ(prj().KsnSlitOn, -1);
  EXPECT_EQ(prj().KsnHachiOn, -1);
  EXPECT_EQ(prj().KntLvRotOn, -1);
  EXPECT_EQ(prj().KhTrialAvail, -1);
  EXPECT_EQ(prj().KsnZrOn, 1);
  EXPECT_TRUE(view_.markers.setekido);
  EXPECT_TRUE(view_.markers.kh_trial);

  qlv::Project bare;
  // The temporary folder lives until the end of this full statement, so it still exists, empty,
  // while the files are looked up.
  const qlv::MarkerFiles none = qlv::ReadStartupFiles(bare, TempDir().path());
  EXPECT_EQ(bare.KsnSlitOn + bare.KsnHachiOn + bare.KntLvRotOn + bare.KhTrialAvail + bare.KsnZrOn,
            0);
  EXPECT_FALSE(none.kh_trial || none.setekido);
}

TEST_F(StartupLoad, StaleExchangeFilesAreRemovedInAnyCaseAndNothingElse) {
  const char* stale[] = {"VNQJKN.CAL", "vnqblk.cal", "VNQKNT.CAL",  "VNQDAP.CAL", "VNQJKN.ORG",
                         "VNQBLK.ORG", "VNQKNT.ORG", "VNQDAP.ORG",  "VNQJKN.EDT", "VnqBlk.Edt",
                         "VNQKNT.EDT", "VNQDAP.EDT", "kh_trial.cal"};
  for (const char* name : stale)
    Put(name, "stale\r\n");
  // Near misses of the names above: the same stem with another extension, or a removable name with
  // ".bak" behind it. They catch a match on only a part of the name.
  const char* kept[] = {"PDT_NO.DAT", "VNQJKN.TJ2", "KH_TRIAL.DAT", "VNQJKN.CAL.bak", "DT_PATH"};
  for (const char* name : kept)
    Put(name, "keep\r\n");
  Load();
  for (const char* name : stale) {
    SCOPED_TRACE(name);
    const fs::path f = dir_.path() / name;
    // The snapshots "ORG" are written anew by the new project; nothing of the old one stays.
    if (fs::exists(f)) {
      // A file may exist again under the same name, so the test looks at its content and not at
      // its absence.
      EXPECT_NE(qlv_test::read_text(f), "stale\r\n");
    }
  }
  for (const char* ext : {"CAL", "EDT"})
    for (const char* kind : {"VNQJKN.", "VNQBLK.", "VNQKNT.", "VNQDAP."}) {
      // The load writes no CAL or EDT file of its own, so unlike the snapshots these must be gone
      // altogether.
      EXPECT_FALSE(fs::exists(dir_.path() / (std::string(kind) + ext)));
    }
  EXPECT_FALSE(fs::exists(dir_.path() / "kh_trial.cal"));
  for (const char* name : kept)
    EXPECT_EQ(qlv_test::read_text(dir_.path() / name), "keep\r\n") << name;
}

// The start script names the folder that keeps the user's projects (QLV_PROJECT_DIR); the
// dialogs start there unless a recent file that still exists leads elsewhere, and never in the
// vanished folder of a recent file from an earlier program folder.
TEST_F(StartupLoad, ProjectDialogsStartBesideTheFirstRecentFileButTheDataStayUntitled) {
  TempDir data;
  TempDir projects;
  const fs::path recent = data.path() / "wall.TJ2";
  write_text(recent, "");
  // Neither this file nor the folders run/program/DATA above it are created, so the path stands
  // for a vanished program folder.
  const std::string gone = (data.path() / "run" / "program" / "DATA" / "gone.TJ2").string();
  const std::string kept = projects.path().string();
  struct Case {
    const char* name;
    std::string recent1;
    std::string projects;
    std::string dlg_dir;
    std::string last_path;
  };
  // The order of choice is the folder of an existing recent file, then the projects folder, then
  // DATA in the program folder. A folder taken from the recent file ends in "/", the other two do
  // not. last_path is filled only when the recent file exists.
  const Case cases[] = {
      {"no recent file", "", "", (dir_.path() / "DATA").string(), ""},
      {"recent file gone", gone, "", (dir_.path() / "DATA").string(), ""},
      {"recent file exists", recent.string(), "", data.path().string() + "/", recent.string()},
      {"projects folder, no recent file", "", kept, kept, ""},
      {"projects folder, recent file gone", gone, kept, kept, ""},
      {"projects folder, recent file exists", recent.string(), kept, data.path().string() + "/",
       recent.string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the shell is built and kept to the end of the case, so that both the load and the
    // open command run under it. A row without a projects folder passes nullopt rather than an
    // empty text.
    const qlv_test::ScopedEnvVar project_dir(
        "QLV_PROJECT_DIR",
        c.projects.empty() ? std::nullopt : std::optional<std::string>(c.projects));
    Ports p;
    if (!c.recent1.empty())
      p.settings.Set("Recent Files", "RecentFile1", c.recent1);
    MainShell sh(dir_.path(), p.ports());
    FakeMainWindowView view;
    sh.FormLoad(view);
    EXPECT_EQ(sh.prj().PrjDlgDir, c.dlg_dir);
    EXPECT_EQ(sh.prj().LastDlgPath, c.last_path);
    // Only the dialogs follow the recent file. The project itself has no path and stays untitled,
    // even when LastDlgPath names that file.
    EXPECT_EQ(sh.prj().PrjPath, "");
    EXPECT_EQ(sh.prj().SidePath, "");
    EXPECT_EQ(sh.prj().PrjTitle, "無題");
    // The open command shows its dialog there.
    qlv::OpenProject(sh, view, "", false);
    ASSERT_FALSE(p.dialogs.requests.empty());
    EXPECT_EQ(p.dialogs.requests.back().initial_dir, c.dlg_dir);
  }
}

TEST(StartupClose, SavePromptDecidesAndBothAnswersThatCloseStoreTheSettings) {
  struct Case {
    const char* name;
    bool changed;
    qlv::MsgAnswer answer;
    bool closes;
    bool asked;
  };
  // The unchanged row queues Cancel: if the question were asked by mistake, the window would stay
  // open and the row would fail on closes too.
  const Case cases[] = {
      {"unchanged closes without a question", false, qlv::MsgAnswer::Cancel, true, false},
      {"Cancel keeps the window", true, qlv::MsgAnswer::Cancel, false, true},
      {"Yes closes", true, qlv::MsgAnswer::Yes, true, true},
      {"No closes", true, qlv::MsgAnswer::No, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ports p;
    TempDir dir;
    MainShell sh(dir.path(), p.ports());
    FakeMainWindowView view;
    sh.FormLoad(view);
    // Makes the project differ from the snapshot taken at the load, which is what brings up the
    // save prompt.
    if (c.changed)
      sh.prj().JknFileTitle = "changed";
    p.msg.answers.push_back(c.answer);
    p.dialogs.answers.push_back((dir.path() / "saved.tj2").string()); // Yes saves the untitled set
    const bool closes = sh.QueryUnload(view);
    EXPECT_EQ(closes, c.closes);
    ASSERT_EQ(p.msg.entries.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(p.msg.entries[0].text, "現在開いているデータが保存されていません。保存しますか？");
      EXPECT_EQ(p.msg.entries[0].caption, "保存確認");
      EXPECT_EQ(p.msg.entries[0].buttons, qlv::MsgButtons::YesNoCancel);
    }
    if (closes)
      sh.FormUnload();
    // The folder file and the flag are written only when the window really closes; after Cancel
    // neither exists. The flag was never set or switched in this test, so it is stored as "False".
    EXPECT_EQ(fs::exists(dir.path() / "SHDTPATH"), closes);
    EXPECT_EQ(p.settings.Get("Settings", "VerCheckFlag"),
              closes ? std::optional<std::string>("False") : std::nullopt);
  }
}

TEST(StartupHelp, UpdateCommandAsksTheSavePromptFirstAndEndsOnlyOnCode3) {
  struct Case {
    const char* name;
    qlv::MsgAnswer answer;
    int code;
    bool runs;
    bool ends;
  };
  // The Cancel row scripts code 3 as well, so a launch in spite of Cancel would show in the result
  // and not just in the count of calls.
  const Case cases[] = {
      {"Cancel runs nothing", qlv::MsgAnswer::Cancel, 3, false, false},
      {"No, then code 3 ends", qlv::MsgAnswer::No, 3, true, true},
      {"No, then code 0 returns", qlv::MsgAnswer::No, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ports p;
    TempDir dir;
    write_text(dir.path() / "VERRENEW", "");
    // Main is not called here: the load of the window is enough for the help command to find and
    // run the updater.
    MainShell sh(dir.path(), p.ports());
    FakeMainWindowView view;
    sh.FormLoad(view);
    sh.prj().JknFileTitle = "changed";
    p.msg.answers.push_back(c.answer);
    p.children.scripts.push_back({true, 1, {plat::ChildState::Exited, c.code}});
    // Drops the calls of the load, so that the comparison below sees only those of the update
    // command.
    view.calls.clear();
    // The result is true only when the program has to end. After Cancel, or any exit code tested
    // here other than 3, it is false and the window goes on.
    EXPECT_EQ(sh.MnuHelpUpdate(view), c.ends);
    ASSERT_EQ(p.children.calls.size(), c.runs ? 1u : 0u);
    if (c.runs) {
      // The program path carries the name as it is spelled on disk, here in capitals.
      EXPECT_EQ(p.children.calls[0].program, dir.path() / "VERRENEW");
      EXPECT_EQ(p.children.calls[0].args, std::vector<std::string>{"/update"});
      // The window stays enabled while the updater runs.
      EXPECT_EQ(view.calls, (std::vector<std::string>{"child on", "child off"}));
    }
  }
}

} // namespace
