// `tools/run.sh engine PROJECT.TJ2` (what `./qlv.sh run engine` starts) at a terminal, as a user
// runs it: the questions of the check before a run and of the engine are asked there with their
// box's buttons and default, and answered by what the user types; QLV_ENGINE_ANSWER wins over the
// terminal; without a terminal a question gets the answer that stops the run and the run says how
// to answer. The script runs in a build folder of the test's own (links to this build's
// programs), so that its engine folder is apart from every other run's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/project/project.h"
#include "main/project/save_project.h"
#include "platform/messages.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"
#include "tests/support/pty_session.h"

namespace {

namespace fs = std::filesystem;
using qlv_test::PtySession;
using qlv_test::TempDir;

constexpr int kRunSeconds = 300;
constexpr const char* kCheckPrompt = "はい(Y) / いいえ(N) [y/N] (Return: いいえ): ";
constexpr const char* kUnrelated = "検討点に関連付けられていないブロックがあります。";
constexpr const char* kNotComputed = "was not computed";
constexpr const char* kComputed = "QLVCAL exit code: 0, mode.flg: 0";

// A build folder whose programs are this build's and whose run folders are the test's.
class RunFolders {
public:
  RunFolders() {
    const fs::path build = fs::path(QLV_BIN_DIR).parent_path();
    fs::create_directories(build_dir());
    fs::create_directory_symlink(build / "bin", build_dir() / "bin");
    fs::create_directory_symlink(build / "tools", build_dir() / "tools");
    fs::create_directories(walls());
  }
  fs::path build_dir() const { return root_.path() / "build"; }
  fs::path walls() const { return root_.path() / "walls"; }

  // The sample with change made, saved as walls/NAME.TJ2 and its three siblings.
  fs::path save(const char* sample, const char* name, void (*change)(qlv::Project&)) const {
    qlv_test::ChangedSample s = qlv_test::build_changed_sample(sample, change);
    if (!s.project)
      return {};
    qlv::MessageRecorder msg;
    const fs::path base = walls() / name;
    if (!qlv::SaveProjectFiles(*s.project, base.string(), qlv::kSaveProject, msg))
      return {};
    return base.string() + ".TJ2";
  }

  // The changes to the user's environment: no display, no preset answer, these folders.
  std::vector<std::string> changes(const std::vector<std::string>& extra = {}) const {
    std::vector<std::string> env = {"QT_QPA_PLATFORM",
                                    "WAYLAND_DISPLAY",
                                    "QLV_ENGINE_ANSWER",
                                    "DISPLAY=",
                                    "XDG_DATA_HOME=" + (root_.path() / "share").string(),
                                    "QLV_BUILD_DIR=" + build_dir().string()};
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
  }
  std::vector<std::string> environment(const std::vector<std::string>& extra = {}) const {
    return qlv_test::program_environment(changes(extra));
  }

  std::vector<std::string> command(const fs::path& tj2) const {
    return {"/bin/bash", fs::path(QLV_SOURCE_DIR) / "tools" / "run.sh", "engine", tj2.string()};
  }

private:
  TempDir root_;
};

// Block B of the caisson sample (the superstructure) related to no study point: the check asks
// whether to go on without its weight, No by default.
void UnrelateSuperstructure(qlv::Project& p) {
  for (qlv::KntRec& k : p.KntDat)
    k.RelBlk[1] = 0;
}

// A backfill φ of 10° under the wall friction δ of 15°: the engine's earth-pressure stage asks
// whether to go on with a coefficient of 0.0, No by default.
void WeakBackfill(qlv::Project& p) {
  p.HaimenPhi[0] = 10.0;
}

struct Typed {
  const char* what;
  std::vector<std::string> keys; // each typed after a prompt
  int exit_code;
  const char* shown; // on the terminal after the answers
};

TEST(RunAtATerminal, TheCheckAsksThereAndTheAnswerDecides) {
  RunFolders f;
  const fs::path tj2 = f.save("caisson", "wall", UnrelateSuperstructure);
  ASSERT_FALSE(tj2.empty());
  const Typed rows[] = {
      {"y computes", {"y\n"}, 0, kComputed},
      {"n stops", {"n\n"}, 1, kNotComputed},
      {"Return takes the default, No", {"\n"}, 1, kNotComputed},
      {"the end of the input stops", {"\x04"}, 1, "(end of input: いいえ)"},
      {"words not understood are asked again, then stop",
       {"ja\n", "ok\n", "x\n"},
       1,
       "Not understood 3 times: いいえ, which stops the run."},
  };
  for (const Typed& r : rows) {
    SCOPED_TRACE(r.what);
    PtySession run(f.command(tj2), f.environment(), f.walls());
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.wait_for(kUnrelated, kRunSeconds)) << run.shown();
    for (const std::string& key : r.keys) {
      ASSERT_TRUE(run.wait_for(kCheckPrompt, kRunSeconds)) << run.shown();
      run.type(key);
    }
    EXPECT_EQ(run.wait_exit(kRunSeconds), r.exit_code) << run.shown();
    EXPECT_NE(run.shown().find(r.shown), std::string::npos) << run.shown();
    EXPECT_EQ(run.shown().find("QLV_ENGINE_ANSWER"), std::string::npos) << run.shown();
    if (r.exit_code == 1) {
      EXPECT_EQ(run.shown().find("QLVCAL exit code"), std::string::npos) << "the engine ran";
    }
  }
}

// An answer the user set in the environment is theirs: the terminal is not asked.
TEST(RunAtATerminal, TheEnvironmentAnswerWinsOverTheTerminal) {
  RunFolders f;
  const fs::path tj2 = f.save("caisson", "wall", UnrelateSuperstructure);
  ASSERT_FALSE(tj2.empty());
  PtySession run(f.command(tj2), f.environment({"QLV_ENGINE_ANSWER=no"}), f.walls());
  ASSERT_TRUE(run.started());
  EXPECT_EQ(run.wait_exit(kRunSeconds), 1) << run.shown();
  EXPECT_NE(run.shown().find(kUnrelated), std::string::npos) << run.shown();
  EXPECT_NE(run.shown().find("  -> No"), std::string::npos) << run.shown();
  EXPECT_EQ(run.shown().find(kCheckPrompt), std::string::npos) << run.shown();
  EXPECT_NE(run.shown().find(kNotComputed), std::string::npos);
}

// The engine's own question, without a window, is asked at the same terminal.
TEST(RunAtATerminal, TheEngineAsksThereToo) {
  RunFolders f;
  const fs::path tj2 = f.save("caisson", "weak", WeakBackfill);
  ASSERT_FALSE(tj2.empty());
  PtySession run(f.command(tj2), f.environment(), f.walls());
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.wait_for("主働土圧係数計算式の適用範囲を超えました。", kRunSeconds))
      << run.shown();
  ASSERT_TRUE(run.wait_for(kCheckPrompt, kRunSeconds)) << run.shown();
  run.type("\n");
  EXPECT_EQ(run.wait_exit(kRunSeconds), 1) << run.shown();
  EXPECT_NE(run.shown().find("QLVCAL exit code: 1, mode.flg: -1"), std::string::npos)
      << run.shown();
}

// Without a terminal (input from nowhere, output to a pipe, as from cron or a CI job) the run
// takes the answer that stops it, as before, and says how to answer.
TEST(RunAtATerminal, WithoutATerminalTheRunSaysHowToAnswer) {
  RunFolders f;
  const fs::path tj2 = f.save("caisson", "wall", UnrelateSuperstructure);
  ASSERT_FALSE(tj2.empty());
  const std::vector<std::string> cmd = f.command(tj2);
  const qlv_test::ProgramEnd end = qlv_test::run_program_limited(
      "/bin", "bash", {cmd.begin() + 1, cmd.end()}, f.changes(), -1, kRunSeconds);
  const std::string shown = end.out + end.err;
  EXPECT_EQ(end.exit_code, 1) << shown;
  EXPECT_NE(shown.find(kUnrelated), std::string::npos) << shown;
  EXPECT_NE(shown.find("  -> No"), std::string::npos) << shown;
  EXPECT_NE(shown.find("start the run from a terminal, or set QLV_ENGINE_ANSWER to yes, no or "
                       "cancel"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find(kNotComputed), std::string::npos) << shown;
}

} // namespace
