// `tools/run.sh engine PROJECT.TJ2` (what `./qlv.sh run engine` starts) at a terminal, as a user
// runs it: the questions of the check before a run and of the engine are asked there with their
// box's buttons and default, and answered by what the user types, never by keys typed before the
// question; QLV_ENGINE_ANSWER, in any of the words the terminal takes, wins over the terminal, and
// a value naming no answer is refused before anything is done; without a terminal a question gets
// the answer that stops the run and the run says what is missing and how to answer. A live display
// changes none of it: the engine of run.sh shows no window, while the engine as the main program
// starts it keeps its window and END box. The script runs in a build folder of the test's own
// (links to this build's programs), so that its engine folder is apart from every other run's.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "main/project/project.h"
#include "main/project/save_project.h"
#include "platform/messages.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"
#include "tests/support/pty_session.h"
#include "tests/support/xvfb.h"

namespace {

namespace fs = std::filesystem;
using qlv_test::PtySession;
using qlv_test::TempDir;

constexpr int kRunSeconds = 300;
constexpr int kWindowSeconds = 120;
constexpr const char* kCheckPrompt = "はい(Y) / いいえ(N) [y/N] (Return: いいえ): ";
constexpr const char* kUnrelated = "検討点に関連付けられていないブロックがあります。";
constexpr const char* kNotComputed = "was not computed";
constexpr const char* kComputed = "QLVCAL ended normally.";
constexpr const char* kEngineQuestion = "主働土圧係数計算式の適用範囲を超えました。";
constexpr const char* kEngineStopped = "QLVCAL stopped (exit code 1).";
constexpr const char* kEndAtTheTerminal = "<END> 常時／地震時 正常終了しました。";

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

  // The same run with its standard output and error through a pipe, as in
  // `./qlv.sh run engine P.TJ2 2>&1 | tee log` typed at a terminal.
  std::vector<std::string> piped_command(const fs::path& tj2) const {
    return {"/bin/bash", "-c", "set -o pipefail; bash \"$0\" engine \"$1\" 2>&1 | cat",
            fs::path(QLV_SOURCE_DIR) / "tools" / "run.sh", tj2.string()};
  }

  // Nothing of an engine run was started: the engine folder was not even made.
  bool engine_folder_untouched() const { return !fs::exists(build_dir() / "run" / "engine"); }

private:
  TempDir root_;
};

// Block B of the caisson sample (the superstructure) related to no study point: the check asks
// whether to go on without its weight, No by default.
void UnrelateSuperstructure(qlv::Project& p) {
  for (qlv::KntRec& k : p.KntDat)
    k.RelBlk[1] = 0;
}

// A backfill φ of 10° under the wall friction δ of 15°: the check before the run asks about the
// earth pressure's formula range first, then the engine's earth-pressure stage whether to go on
// with a coefficient of 0.0, No by default each.
void WeakBackfill(qlv::Project& p) {
  p.HaimenPhi[0] = 10.0;
}
constexpr const char* kRangeAsked =
    "次の土層では、主働土圧係数と主働崩壊角の計算式の適用範囲を超えます。";

// A backfill of φ 45°, δ 22.5° down the caisson's footing haunch (ψ 45°) under kh 0.25, whose k'
// the sample takes from a formula (θ above 22.5° below the residual water level): the check
// before the run asks about the formula range first, then the engine whether to go on with a
// failure angle of 0.0.
void FormulaApparentHaunch(qlv::Project& p) {
  p.HaimenPhi[0] = 45.0;
  p.HaimenDelta[0] = {22.5, 22.5};
  p.JknKh[0] = p.JknKh[2] = 0.25;
}
constexpr const char* kFailureAngleQuestion = "主働崩壊角計算式の適用範囲を超えました。";

void AsItIs(qlv::Project&) {}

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
  ASSERT_TRUE(run.wait_for(kRangeAsked, kRunSeconds)) << run.shown();
  ASSERT_TRUE(run.wait_for(kCheckPrompt, kRunSeconds)) << run.shown();
  run.type("y\n");
  ASSERT_TRUE(run.wait_for(kEngineQuestion, kRunSeconds)) << run.shown();
  ASSERT_TRUE(run.wait_for(kCheckPrompt, kRunSeconds)) << run.shown();
  run.type("\n");
  EXPECT_EQ(run.wait_exit(kRunSeconds), 1) << run.shown();
  EXPECT_NE(run.shown().find(kEngineStopped), std::string::npos) << run.shown();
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
  EXPECT_NE(shown.find("Nobody can answer here (the run's input and error output are not a "
                       "terminal), so the answer that stops the run is taken. To answer, set "
                       "QLV_ENGINE_ANSWER to yes, no or cancel"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find(kNotComputed), std::string::npos) << shown;
}

// Typed at a terminal with its output into a pipe (`2>&1 | tee log`): the run says that its
// error output is what is missing, and that the variable answers.
TEST(RunAtATerminal, ThroughAPipeTheRunSaysItsErrorOutputIsNoTerminal) {
  RunFolders f;
  const fs::path tj2 = f.save("caisson", "wall", UnrelateSuperstructure);
  ASSERT_FALSE(tj2.empty());
  PtySession run(f.piped_command(tj2), f.environment(), f.walls());
  ASSERT_TRUE(run.started());
  EXPECT_EQ(run.wait_exit(kRunSeconds), 1) << run.shown();
  EXPECT_NE(run.shown().find("Nobody can answer here (the run's error output does not go to a "
                             "terminal), so the answer that stops the run is taken. To answer, set "
                             "QLV_ENGINE_ANSWER to yes, no or cancel (the answer to every "
                             "question), or start the run with its input and error output on a "
                             "terminal."),
            std::string::npos)
      << run.shown();
  EXPECT_EQ(run.shown().find(kCheckPrompt), std::string::npos) << run.shown();
  EXPECT_NE(run.shown().find(kNotComputed), std::string::npos) << run.shown();
}

// The variable takes the words the terminal takes, in any case; an empty value is unset; any
// other value is refused before anything is built or computed, naming it and the words it takes.
TEST(RunAtATerminal, TheVariableTakesTheTerminalsWordsAndRefusesOthers) {
  RunFolders f;
  const fs::path tj2 = f.save("caisson", "wall", UnrelateSuperstructure);
  ASSERT_FALSE(tj2.empty());
  struct Row {
    const char* value;
    int exit_code;
    const char* shown;
  };
  const Row rows[] = {
      {"YES", 0, kComputed},
      {"y", 0, kComputed},
      {"Yes", 0, kComputed},
      {"はい", 0, kComputed},
      {"いいえ", 1, kNotComputed},
      {"N", 1, kNotComputed},
      {"", 1, kNotComputed}, // unset: asked, and Ctrl+D stops
      {"maybe", 2, "QLV_ENGINE_ANSWER is \"maybe\", which names no answer."},
      {"ok", 2,
       "Set it to yes (y, はい), no (n, いいえ) or cancel (c, キャンセル), in capitals or "
       "not, to answer every question"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string("QLV_ENGINE_ANSWER=\"") + r.value + "\"");
    fs::remove_all(f.build_dir() / "run");
    PtySession run(f.command(tj2), f.environment({std::string("QLV_ENGINE_ANSWER=") + r.value}),
                   f.walls());
    ASSERT_TRUE(run.started());
    if (*r.value == '\0') {
      ASSERT_TRUE(run.wait_for(kCheckPrompt, kRunSeconds)) << run.shown();
      run.type("\x04");
    }
    EXPECT_EQ(run.wait_exit(kRunSeconds), r.exit_code) << run.shown();
    EXPECT_NE(run.shown().find(r.shown), std::string::npos) << run.shown();
    EXPECT_EQ(run.shown().find("names no answer") != std::string::npos, r.exit_code == 2);
    if (*r.value != '\0') {
      EXPECT_EQ(run.shown().find(kCheckPrompt), std::string::npos) << run.shown();
    }
    if (r.exit_code == 2) {
      EXPECT_TRUE(f.engine_folder_untouched());
    }
  }
}

// Returns typed while the run starts up, before the check puts its question, do not answer it:
// the question waits for the answer typed after its prompt.
TEST(RunAtATerminal, KeysTypedBeforeAQuestionDoNotAnswerIt) {
  RunFolders f;
  const fs::path tj2 = f.save("caisson", "wall", UnrelateSuperstructure);
  ASSERT_FALSE(tj2.empty());
  PtySession run(f.command(tj2), f.environment(), f.walls());
  ASSERT_TRUE(run.started());
  run.type("\n\n\n");
  ASSERT_TRUE(run.wait_for(kCheckPrompt, kRunSeconds)) << run.shown();
  // Time for a typed-ahead Return to be taken as the answer, were it kept.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(run.shown().find(kNotComputed), std::string::npos) << run.shown();
  run.type("y\n");
  EXPECT_EQ(run.wait_exit(kRunSeconds), 0) << run.shown();
  EXPECT_NE(run.shown().find(kComputed), std::string::npos) << run.shown();
}

// Titles of the windows on the display, waited for until want is among them (or seconds pass).
// With an engine given, what it shows is read meanwhile, and the wait ends when it ends.
bool window_shown(const std::string& display, const std::string& want, int seconds,
                  PtySession* engine = nullptr) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  do {
    const std::vector<std::string> titles = qlv_test::shown_window_titles(display);
    if (std::find(titles.begin(), titles.end(), want) != titles.end())
      return true;
    if (!engine)
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    else if (!engine->read_more(200))
      return false;
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

// With a live display `run engine` is a terminal run all the same: no window, the engine's
// question at the terminal, answered there or by the variable, its end said there instead of an
// END box that would hold the run. Input from nowhere and from a terminal.
TEST(RunAtATerminal, WithALiveDisplayTheEngineShowsNoWindow) {
  qlv_test::Xvfb server;
  ASSERT_FALSE(server.display.empty()) << "Xvfb did not start (tools/setup.sh installs xvfb)";
  RunFolders f;
  const fs::path weak = f.save("caisson", "weak", FormulaApparentHaunch);
  const fs::path clean = f.save("caisson", "clean", AsItIs);
  ASSERT_FALSE(weak.empty() || clean.empty());
  const std::string display = "DISPLAY=" + server.display;
  const std::vector<std::string> cmd = f.command(weak);
  // The variable's Yes answers the check's question, then the engine's, which goes on to its end.
  const qlv_test::ProgramEnd nowhere =
      qlv_test::run_program_limited("/bin", "bash", {cmd.begin() + 1, cmd.end()},
                                    f.changes({display, "QLV_ENGINE_ANSWER=yes"}), -1, kRunSeconds);
  const std::string shown = nowhere.out + nowhere.err;
  EXPECT_FALSE(nowhere.timed_out) << shown;
  EXPECT_EQ(nowhere.exit_code, 0) << shown;
  const size_t engine_asked = shown.find(kFailureAngleQuestion);
  ASSERT_NE(engine_asked, std::string::npos) << shown;
  EXPECT_LT(shown.find(kRangeAsked), engine_asked) << shown;
  EXPECT_NE(shown.find("  -> Yes", engine_asked), std::string::npos) << shown;
  EXPECT_NE(shown.find(kEndAtTheTerminal), std::string::npos) << shown;
  EXPECT_NE(shown.find(kComputed), std::string::npos) << shown;

  {
    // Yes to the check, the default No to the engine, typed: the engine stops.
    PtySession run(cmd, f.environment({display}), f.walls());
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.wait_for(kRangeAsked, kRunSeconds)) << run.shown();
    ASSERT_TRUE(run.wait_for(kCheckPrompt, kRunSeconds)) << run.shown();
    run.type("y\n");
    ASSERT_TRUE(run.wait_for(kFailureAngleQuestion, kRunSeconds)) << run.shown();
    ASSERT_TRUE(run.wait_for(kCheckPrompt, kRunSeconds)) << run.shown();
    run.type("\n");
    EXPECT_EQ(run.wait_exit(kRunSeconds), 1) << run.shown();
    EXPECT_NE(run.shown().find(kEngineStopped), std::string::npos) << run.shown();
  }
  PtySession run(f.command(clean), f.environment({display}), f.walls());
  ASSERT_TRUE(run.started());
  EXPECT_EQ(run.wait_exit(kRunSeconds), 0) << run.shown();
  EXPECT_NE(run.shown().find(kEndAtTheTerminal), std::string::npos) << run.shown();
  EXPECT_NE(run.shown().find(kComputed), std::string::npos) << run.shown();
}

// The engine as the main program starts it (in its program folder, the display the main window
// is on, no off-screen platform) keeps its progress window and ends on its END box, whatever
// QLV_ENGINE_ANSWER says.
TEST(RunAtATerminal, TheEngineOfTheMainProgramKeepsItsWindowAndEndBox) {
  qlv_test::Xvfb server("1024x768x24");
  ASSERT_FALSE(server.display.empty()) << "Xvfb did not start (tools/setup.sh installs xvfb)";
  qlv_test::ProgramFolder program;
  TempDir data;
  const fs::path make_examples = fs::path(QLV_BIN_DIR).parent_path() / "tools";
  const qlv_test::ProgramEnd prepared = qlv_test::run_program_limited(
      make_examples, "make_examples",
      {"prepare", "caisson", program.path().string(), data.path().string()}, {}, -1, kRunSeconds);
  ASSERT_EQ(prepared.exit_code, 0) << prepared.err;
  // The engine gives a display a few seconds to answer before it takes the terminal: a fresh
  // server on a loaded machine is asked once first, as a desktop's would have been long before.
  ASSERT_TRUE(qlv_test::display_answers(server.display, kRunSeconds));
  PtySession engine(
      {(program.path() / "QLVCAL").string()},
      qlv_test::program_environment({"QT_QPA_PLATFORM", "WAYLAND_DISPLAY",
                                     "DISPLAY=" + server.display, "QLV_ENGINE_ANSWER=no"}),
      program.path());
  ASSERT_TRUE(engine.started());
  EXPECT_TRUE(window_shown(server.display, "Harvolt2007", kWindowSeconds, &engine))
      << engine.shown();
  EXPECT_TRUE(window_shown(server.display, "END", kWindowSeconds, &engine)) << engine.shown();
  EXPECT_EQ(engine.shown().find("<END>"), std::string::npos) << engine.shown();
  EXPECT_FALSE(fs::exists(program.path() / "mode.flg")) << "ended without its END box";
}

} // namespace
