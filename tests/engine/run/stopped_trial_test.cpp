// A trial that stops the run still leaves this run's block check and passive-resistance files:
// those of the last pass that ran, not an earlier run's, nor none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/engine_run.h"
#include "engine/core/tables.h"
#include "engine/run/run_calc.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/engine/run/trial_support.h"
#include "tests/engine/support/cal_fixtures.h"
#include "tests/support/jkn_fixture.h"

namespace {

constexpr char kKanren[] = "関連ブロックチェック.csv";
constexpr char kUragome[] = "受働土圧抵抗.CSV";

struct Stop {
  const char* name;
  int stop_at; // the announcement of the earth-pressure stage that stops the run; 0: none
};

class StoppedTrial : public qlv_test::TrialTest, public ::testing::WithParamInterface<Stop> {
protected:
  void SetUp() override {
    TrialTest::SetUp();
    qlv_test::JknFixture().write(dir.path());
    qlv_test::BlkFixture().write(dir.path());
    qlv_test::KntFixture().write(dir.path());
    // The shipped data of the program folder.
    for (const char* shipped : {"TIBULANK.DAT", "SYSVER.DAT", "sj_keisu"})
      std::filesystem::copy(std::filesystem::path(QLV_BIN_DIR) / shipped, dir.path() / shipped,
                            std::filesystem::copy_options::recursive);
    // Three seismic-coefficient steps: 0.10, 0.15, 0.20.
    qlv_test::write_text(dir.path() / "KH_TRIAL.CAL", "1\r\n0.10\r\n0.20\r\n0.05\r\n");
    for (const char* name : {kKanren, kUragome})
      qlv_test::write_text(dir.path() / name, "an earlier run's\r\n");
  }

  // Runs the engine; at the stop_at-th announcement of the earth-pressure stage (1: the first
  // trial pass) the run stops as that stage stops it. So that each pass writes its own block
  // check, pass p sees p study points (without blocks) in the self-weight stage alone.
  int run(int stop_at) {
    int doatsu = 0, jijyu = 0;
    eng::set_step_recorder([&](const char* step) {
      const std::string s = step;
      if (s == "calc_jijyu")
        eng::g.knt_cnt = ++jijyu;
      else if (s == "calc_furyoku")
        eng::g.knt_cnt = 0;
      if (s == "calc_doatsu" && ++doatsu == stop_at)
        eng::fatal("主働土圧係数計算式の適用範囲を超えました。");
      return eng::StepAction::Take;
    });
    return exit_code_of(eng::run_calc);
  }

  std::string file(const char* name) const { return text_of(name); }
};

// The block check of pass p: every block letter in the head line, then a row for each of the p
// study points, which relate no block.
std::string kanren_of_pass(int p) {
  std::string text;
  for (int b = 0; b < eng::kBlkMax; ++b)
    text += std::string(",") + static_cast<char>('A' + b);
  text += "\r\n";
  for (int k = 0; k < p; ++k)
    text += static_cast<char>('a' + k) + plat::sj("点,") + std::string(eng::kBlkMax, ',') + "\r\n";
  return text + plat::sj("ブロックチェック  ＯＫ") + "\r\n";
}

TEST_P(StoppedTrial, LeavesTheFilesOfItsLastPass) {
  const int stop_at = GetParam().stop_at;
  EXPECT_EQ(run(stop_at), stop_at == 0 ? -1 : 1) << only_message();
  // The pass that ran last: the stopping one, or the main run (the fourth) of a completed run.
  EXPECT_EQ(file(kKanren), kanren_of_pass(stop_at == 0 ? 4 : stop_at));
  // No case checks the passive resistance: the file of a pass is empty.
  ASSERT_TRUE(std::filesystem::exists(dir.path() / kUragome));
  EXPECT_EQ(file(kUragome), "");
  if (stop_at != 0) {
    EXPECT_EQ(mode_flg(), "-1\r\n");
  }
}

// Three trial passes come before the main run.
INSTANTIATE_TEST_SUITE_P(Passes, StoppedTrial,
                         ::testing::Values(Stop{"SecondTrialPass", 2}, Stop{"LastTrialPass", 3},
                                           Stop{"MainRun", 4}, Stop{"Completed", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
