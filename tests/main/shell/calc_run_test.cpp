// The calculation commands, their two small files and the trial dialog's conversions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "main/project/save_project.h"
#include "main/shell/calc_run.h"
#include "main/shell/commands.h"
#include "main/shell/project_commands.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using qlv::DialogId;
using qlv_test::read_text;
using qlv_test::write_text;

const char* kCaissonTitle = "ケーソン岸壁-10m";

// A copy of the caisson sample in its own folder, opened in the shell.
void OpenCaisson(qlv_test::ShellFixture& f, const fs::path& data) {
  for (const auto& e : fs::directory_iterator(fs::path(QLV_EXAMPLES_DIR) / "caisson"))
    fs::copy_file(e.path(), data / e.path().filename());
  ASSERT_EQ(qlv::OpenProject(*f.sh, f.view, (data / (std::string(kCaissonTitle) + ".TJ2")).string(),
                             true),
            qlv::OpenResult::Opened);
  f.p.msg.entries.clear();
  f.view.calls.clear();
}

TEST(DtPath, HoldsTheDataPathOfTheSetWithCrLf) {
  qlv_test::ShellFixture f;
  qlv::Project& prj = f.prj();
  EXPECT_EQ(prj.PrjTitle, "無題");
  ASSERT_TRUE(qlv::WriteDtPath(f.work.path(), qlv::DataPathBase(prj), f.p.msg));
  EXPECT_EQ(read_text(f.work.path() / "DT_PATH"), f.work.path().string() + "/untitled\r\n");

  qlv_test::TempDir folder;
  qlv::SetProjectNames(prj, (folder.path() / "a.TJ2").string());
  ASSERT_TRUE(qlv::WriteDtPath(f.work.path(), qlv::DataPathBase(prj), f.p.msg));
  EXPECT_EQ(read_text(f.work.path() / "DT_PATH"), (folder.path() / "a").string() + "\r\n");
  EXPECT_TRUE(f.p.msg.entries.empty());
}

// A DT_PATH that cannot be replaced stops with a message naming it; the engine never sees it.
TEST(DtPath, AFileThatCannotBeWrittenIsNamed) {
  qlv_test::TempDir work;
  fs::create_directories(work.path() / "DT_PATH" / "x");
  qlv::MessageRecorder msg;
  EXPECT_FALSE(qlv::WriteDtPath(work.path(), "/data/a", msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_NE(msg.entries[0].text.find((work.path() / "DT_PATH").string()), std::string::npos);
}

// The engine reads DT_PATH up to the first line end: a path with CR or LF, or without a file
// name, is refused with its message and no file is written.
TEST(DtPath, APathTheEngineWouldMisreadIsRefused) {
  const struct {
    const char* path;
    const char* message;
  } cases[] = {
      {"/data/new\nline/a", qlv::kDtPathLineBreakText},
      {"/data/a\r", qlv::kDtPathLineBreakText},
      {"\n/data/a", qlv::kDtPathLineBreakText},
      {"/data/", qlv::kDtPathNoNameText},
      {"", qlv::kDtPathNoNameText},
  };
  for (const auto& c : cases) {
    qlv_test::TempDir work;
    qlv::MessageRecorder msg;
    EXPECT_FALSE(qlv::WriteDtPath(work.path(), c.path, msg));
    ASSERT_EQ(msg.entries.size(), 1u) << c.path;
    EXPECT_EQ(msg.entries[0].text, c.message);
    EXPECT_EQ(msg.entries[0].caption, qlv::kAppTitle);
    EXPECT_EQ(msg.entries[0].icon, qlv::MsgIcon::Warning);
    EXPECT_TRUE(fs::is_empty(work.path())) << c.path;
  }
}

TEST(KhTrialCal, FourRecordLines) {
  qlv_test::TempDir work;
  qlv::MessageRecorder msg;
  write_text(work.path() / "kh_trial.cal", "old");
  ASSERT_TRUE(qlv::WriteKhTrialCal(work.path(), 0.01, 0.25, 0.01, msg));
  EXPECT_EQ(read_text(work.path() / "KH_TRIAL.CAL"), "1\r\n0.01\r\n0.25\r\n0.01\r\n");
  EXPECT_FALSE(fs::exists(work.path() / "kh_trial.cal")); // replaced, not kept beside
}

TEST(FrmTrialKhBoxes, ShowAndLeaveWithThreeDecimals) {
  EXPECT_EQ(qlv::KhBoxText(0.01), "0.010");
  EXPECT_EQ(qlv::KhBoxText(0.25), "0.250");
  EXPECT_EQ(qlv::KhBoxLeft("abc"), "0.000");
  EXPECT_EQ(qlv::KhBoxLeft(" 0.1 5x"), "0.150");
}

// "実    行" refuses what the engine would refuse and leaves everything as it was.
TEST(FrmTrialKhExecute, RefusesWhatTheEngineCannotRun) {
  struct Case {
    const char* name;
    std::array<std::string, 3> texts;
    bool ok;
  } cases[] = {
      {"default range", {"0.010", "0.250", "0.010"}, true},
      {"step 0", {"0.01", "0.25", "0"}, false},
      {"end never reached", {"0.25", "0.01", "0.01"}, false},
      {"over 10000 steps", {"0", "200", "0.01"}, false},
      {"letters only: 0 to 0 by 0", {"abc", "abc", "abc"}, false},
      // The two coefficients are design seismic coefficients of the engine's table.
      {"start below 0", {"-0.10", "0.10", "0.05"}, false},
      {"end above 1", {"0", "1.01", "0.01"}, false},
      {"0 to 1", {"0", "1", "0.01"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qlv_test::TempDir work;
    auto prj = std::make_unique<qlv::Project>();
    prj->KhTrialCancel = -1;
    qlv::MessageRecorder msg;
    const bool want = c.ok;
    EXPECT_EQ(qlv::KhTrialExecute(*prj, work.path(), c.texts, msg), want);
    EXPECT_EQ(fs::exists(work.path() / "KH_TRIAL.CAL"), want);
    EXPECT_EQ(prj->KhTrialSw, want ? 1 : 0);
    EXPECT_EQ(prj->KhTrialCancel, want ? 0 : -1);
    EXPECT_EQ(msg.entries.size(), want ? 0u : 1u);
    if (!want) {
      EXPECT_EQ(prj->KhTrialStep, 0.01);
    }
  }
}

class CalcRunTest : public ::testing::Test {
protected:
  void SetUp() override {
    OpenCaisson(f_, data_.path());
    f_.sh->launcher.Register(DialogId::frmDispResult, [this] { opened_.push_back("result"); });
  }
  const fs::path& work() { return f_.work.path(); }
  qlv_test::ShellFixture f_;
  qlv_test::TempDir data_;
  std::vector<std::string> opened_;
};

// Exit code 1: files written, the old results and the trial settings gone, window back, nothing
// opens.
TEST_F(CalcRunTest, OrdinaryRunWritesItsFilesAndAfterCodeOneOnlyEnables) {
  write_text(work() / "VNQRES.DAT", "old");
  write_text(work() / "KH_TRIAL.CAL", "1\r\n0\r\n0.1\r\n0.1\r\n");
  f_.prj().KhTrialSw = 1;
  f_.p.children.scripts.push_back({true, 2, {plat::ChildState::Exited, 1}});
  qlv::MnuCalCal(*f_.sh, f_.view);

  ASSERT_EQ(f_.p.children.calls.size(), 1u);
  EXPECT_EQ(f_.p.children.calls[0].program.filename(), "QLVCAL");
  EXPECT_TRUE(f_.p.children.calls[0].args.empty());
  EXPECT_EQ(f_.p.children.calls[0].work_dir, work());
  EXPECT_EQ(read_text(work() / "DT_PATH"), (data_.path() / kCaissonTitle).string() + "\r\n");
  EXPECT_TRUE(fs::exists(work() / "VNQJKN.CAL"));
  EXPECT_FALSE(fs::exists(work() / "VNQRES.DAT"));
  EXPECT_FALSE(fs::exists(work() / "KH_TRIAL.CAL"));
  EXPECT_EQ(f_.prj().KhTrialSw, 0);
  const std::vector<std::string> want = {"disable", "child on", "child off", "enable", "focus"};
  EXPECT_EQ(f_.view.calls, want);
  EXPECT_TRUE(opened_.empty());
}

// A failed check writes nothing and starts nothing: an action point moved off the block
// corners (not saved: No to the save question) is asked about, and No stops the run.
TEST_F(CalcRunTest, AnswerNoInTheCheckStopsBeforeAnyFile) {
  f_.prj().KntDat[0].ApX[1] += 0.05;
  f_.p.msg.answers = {qlv::MsgAnswer::No, qlv::MsgAnswer::No};
  qlv::MnuCalCal(*f_.sh, f_.view);
  ASSERT_FALSE(f_.p.msg.entries.empty());
  EXPECT_EQ(f_.p.msg.entries.back().caption, "検討点：土圧作用点位置");
  EXPECT_TRUE(f_.p.children.calls.empty());
  EXPECT_FALSE(fs::exists(work() / "DT_PATH"));
  EXPECT_FALSE(fs::exists(work() / "VNQJKN.CAL"));
}

// A project in a folder named with a line break: the command stops at its message, before any
// file of the run, and starts no engine.
TEST(CalcRunLineBreak, APathWithALineBreakIsRefusedAndNothingWritten) {
  qlv_test::ShellFixture f;
  qlv_test::TempDir parent;
  const fs::path data = parent.path() / "new\nline";
  fs::create_directories(data);
  OpenCaisson(f, data);
  f.p.msg.entries.clear();
  qlv::MnuCalCal(*f.sh, f.view);
  EXPECT_TRUE(f.p.children.calls.empty());
  ASSERT_FALSE(f.p.msg.entries.empty());
  EXPECT_EQ(f.p.msg.entries.back().text, qlv::kDtPathLineBreakText);
  EXPECT_EQ(f.p.msg.entries.back().caption, qlv::kAppTitle);
  EXPECT_EQ(f.p.msg.entries.back().icon, qlv::MsgIcon::Warning);
  EXPECT_FALSE(fs::exists(f.work.path() / "DT_PATH"));
  EXPECT_FALSE(fs::exists(f.work.path() / "VNQJKN.CAL"));
  std::vector<fs::path> in_parent;
  for (const auto& e : fs::directory_iterator(parent.path()))
    in_parent.push_back(e.path());
  EXPECT_EQ(in_parent, std::vector<fs::path>{data});
}

TEST_F(CalcRunTest, TrialCancelledStartsNoEngineAndKeepsTheSwitch) {
  f_.prj().KhTrialSw = 1;
  f_.sh->launcher.Register(DialogId::FrmTrialKh, [] {});
  qlv::MnuCalCalKh(*f_.sh, f_.view);
  EXPECT_TRUE(f_.p.children.calls.empty());
  EXPECT_EQ(f_.prj().KhTrialSw, 1);
  EXPECT_TRUE(fs::exists(work() / "VNQJKN.CAL")); // written before the dialog
}

TEST_F(CalcRunTest, TrialRunsTheEngineAndOpensNothing) {
  f_.sh->launcher.Register(DialogId::FrmTrialKh, [this] {
    qlv::KhTrialExecute(f_.prj(), work(), {"0.010", "0.250", "0.010"}, f_.p.msg);
  });
  qlv::MnuCalCalKh(*f_.sh, f_.view);
  EXPECT_EQ(f_.p.children.calls.size(), 1u);
  EXPECT_EQ(read_text(work() / "KH_TRIAL.CAL"), "1\r\n0.01\r\n0.25\r\n0.01\r\n");
  EXPECT_EQ(f_.prj().KhTrialSw, 1);
  EXPECT_TRUE(opened_.empty());
}

// The real engine on the caisson sample in a copy of the program folder: the check asks nothing,
// exit code 0 opens the results, and the result command then finds the data unchanged (no note).
TEST(CalcRunEngine, CaissonSampleRunsAndOpensTheResults) {
  qlv_test::qt_app();
  qlv_test::ProgramFolder folder;
  qlv_test::TempDir data;
  qlv_test::ShellPortDoubles p;
  plat::QtChildPrograms children;
  qlv::ShellPorts ports{p.settings, children, p.shell, p.msg, p.dialogs};
  qlv::MainShell sh(folder.path(), ports);
  qlv_test::FakeMainWindowView view;
  sh.FormLoad(view);
  for (const auto& e : fs::directory_iterator(fs::path(QLV_EXAMPLES_DIR) / "caisson"))
    fs::copy_file(e.path(), data.path() / e.path().filename());
  ASSERT_EQ(qlv::OpenProject(sh, view,
                             (data.path() / (std::string(kCaissonTitle) + ".TJ2")).string(), true),
            qlv::OpenResult::Opened);
  int results = 0;
  sh.launcher.Register(DialogId::frmDispResult, [&] { ++results; });
  p.msg.entries.clear();
  view.calls.clear();
  qlv::MnuCalCal(sh, view);
  EXPECT_EQ(results, 1);
  EXPECT_TRUE(fs::exists(folder.path() / "VNQRES.DAT"));
  // The check asks nothing of the sample, and no note follows the run.
  for (const auto& e : p.msg.entries)
    ADD_FAILURE() << e.caption << ": " << e.text;
  EXPECT_EQ(view.calls.front(), "disable");
}

} // namespace
