// A seismic-coefficient trial of the caisson sample whose later steps go beyond the range of the
// earth-pressure formulas, where the stages ask at every layer of every step: each kind of
// question comes once in the trial, at the first step beyond the range, naming that step and how
// many steps its answer holds for; the answer holds for the rest of the trial, and No still stops
// the run there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKaQuestion = "<Warning> 主働土圧係数計算式の適用範囲を超えました。";
constexpr const char* kHokaiQuestion = "<Warning> 主働崩壊角計算式の適用範囲を超えました。";

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

TEST(TrialQuestions, AQuestionAtEveryStepIsAskedOncePerTrial) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", [](qlv::Project&) {});
  ASSERT_NE(s.project, nullptr);
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), msg));
  // 21 steps from 0.10 to 0.50: the sample's backfill leaves the formulas' range on the way.
  ASSERT_TRUE(
      plat::write_file_bytes(program.path() / "KH_TRIAL.CAL", "1\r\n0.1\r\n0.5\r\n0.02\r\n"));

  const qlv_test::ProgramEnd yes = qlv_test::run_program_limited(
      program.path(), "QLVCAL", {}, {"QLV_ENGINE_ANSWER=yes"}, -1, 600);
  ASSERT_EQ(yes.exit_code, 0) << yes.err;
  EXPECT_EQ(count(yes.err, kKaQuestion), 1) << yes.err;
  EXPECT_EQ(count(yes.err, kHokaiQuestion), 1) << yes.err;
  // Both first come at one step; the note names it, its value and the steps from it to the end.
  const std::string head = "※ 設計震度トライアル（全 21 段）の第 ";
  ASSERT_EQ(count(yes.err, head), 2) << yes.err;
  const size_t at = yes.err.find(head) + head.size();
  const int first = std::stoi(yes.err.substr(at));
  EXPECT_GT(first, 1) << "the first steps lie within the range:\n" << yes.err;
  const std::string note =
      head + plat::fmt("%d 段（震度 %.3f）で初めて出た問いです。\n", first, 0.08 + 0.02 * first) +
      plat::fmt("この答えを、この段から終わりまでの %d 段に出る同じ問いのすべてに使います"
                "（もう一度は問いません）。",
                21 - first + 1);
  EXPECT_EQ(count(yes.err, note), 2) << yes.err;

  // No to the first question stops the run there, as outside a trial.
  const qlv_test::ProgramEnd no = qlv_test::run_program_limited(program.path(), "QLVCAL", {},
                                                                {"QLV_ENGINE_ANSWER=no"}, -1, 600);
  EXPECT_EQ(no.exit_code, 1) << no.err;
  EXPECT_EQ(count(no.err, kKaQuestion) + count(no.err, kHokaiQuestion), 1) << no.err;
  EXPECT_EQ(qlv_test::read_text(program.path() / "mode.flg"), "-1\r\n");
}

} // namespace
