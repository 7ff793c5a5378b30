// Both trials in a whole run of QLVCAL: the files they leave, and the settings that end the run
// with a message and completion code -1.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/support/cal_fixtures.h"
#include "tests/support/jkn_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using qlv_test::JknFixture;
using qlv_test::JknMark;

struct TrialRun {
  const char* kh_trial;   // content of "KH_TRIAL.CAL", nullptr for none
  const char* tide_trial; // TideTrialSw, Pitch line of the conditions file
};

qlv_test::RunResult run_with(const qlv_test::ProgramFolder& folder, const TrialRun& t) {
  JknFixture f;
  f.set(f.at(JknMark::A, 6), t.tide_trial);
  f.set(f.at(JknMark::A, 144), qlv_test::csv({0.0, 1.0, 0.0})); // L.W.L. 0, H.W.L. 1
  f.write(folder.path());
  qlv_test::BlkFixture().write(folder.path());
  qlv_test::KntFixture().write(folder.path());
  qlv_test::write_text(folder.path() / "DT_PATH", (folder.path() / "proj").string() + "\r\n");
  if (t.kh_trial)
    qlv_test::write_text(folder.path() / "KH_TRIAL.CAL", t.kh_trial);
  return qlv_test::run_program(folder.path(), "QLVCAL");
}

TEST(TrialsInAProgramRun, BothTrialsWriteTheirFilesBeforeTheMainRun) {
  qlv_test::ProgramFolder folder;
  qlv_test::RunResult r = run_with(folder, {"1\r\n0.10\r\n0.20\r\n0.05\r\n", "1,0.5"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const size_t kh = r.err.find("設計震度トライアル  震度 [0.150]");
  const size_t tide = r.err.find("トライアル 検討潮位 [+0.500m]");
  const size_t main = r.err.find("\n壁体重量の算定\n");
  ASSERT_NE(kh, std::string::npos) << r.err;
  ASSERT_NE(tide, std::string::npos) << r.err;
  EXPECT_LT(kh, tide);
  EXPECT_LT(tide, main);
  for (const char* name : {"proj_KhTrl.CSV", "VNQKHBSP.DAT", "proj_TRH.CSV", "proj_TRV.CSV",
                           "TR_RES.CSV", "24TRIALG.PDT", "24TRIALG.PZA"})
    EXPECT_TRUE(std::filesystem::exists(folder.path() / name)) << name;
  // The trial passes leave the stages' own files to the main run, which writes them.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "関連ブロックチェック.csv"));
  EXPECT_EQ(qlv_test::read_text(folder.path() / "mode.flg"), "0\r\n");
}

TEST(TrialsInAProgramRun, SettingsThatMakeNoTrialEndTheRun) {
  struct Case {
    const char* name;
    TrialRun run;
    const char* message;
  };
  const Case cases[] = {
      {"seismic trial with a step of 0",
       {"1\r\n0.10\r\n0.20\r\n0\r\n", "0,0.1"},
       "<error> 設計震度トライアルの震度の刻みが0に設定されています。値を確認して下さい。"},
      {"tide trial with a pitch of 0",
       {nullptr, "1,0"},
       "<error> L.W.L.からH.W.L.まで検討する際のピッチが0.0に設定されています。"
       "値を確認して下さい。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qlv_test::ProgramFolder folder;
    qlv_test::RunResult r = run_with(folder, c.run);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("<END>"), std::string::npos) << r.err;
    EXPECT_EQ(qlv_test::read_text(folder.path() / "mode.flg"), "-1\r\n");
  }
}

} // namespace
