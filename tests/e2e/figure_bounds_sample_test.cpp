// The engine on a sample whose φ-from-N table holds an absurd level: the bearing figures stay of
// ordinary size (a level of -1e17 once never ended the figure's grid loop, -1e6 wrote 52 MB).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "main/project/project.h"
#include "platform/messages.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/support/program_folder.h"
#include "tools/samples/calc_inputs.h"

namespace {

double g_lowest = 0;

// The caisson sample with its sandy sections on an N-value table of two rows, the second at
// g_lowest.
bool BuildCaissonWithNTable(qlv::Project& p, qlv::UserMessages& msg) {
  if (!qlv::samples::FindSample("caisson")->build(p, msg))
    return false;
  bool any = false;
  for (auto* table : {&p.JbDat, &p.JbEdit})
    for (qlv::JbRec& jb : *table) {
      if (jb.Type != 1)
        continue;
      any = true;
      jb.PhiFormula = 7;
      jb.FaiCnt = 2;
      jb.FaiLv[0] = -10.0;
      jb.FaiLv[1] = g_lowest;
      jb.FaiN[1] = 20.0;
      jb.FaiThk[1] = jb.FaiLv[0] - g_lowest; // as the table computes it
      jb.FaiPhi[1] = 35.0;
      jb.FaiPhiAvg = jb.FaiPhiUse = 35.0;
    }
  return any;
}

TEST(FigureBoundsSample, PhiFromNFigureOfAnAbsurdLevel) {
  // The lowest level the reports' fields hold; beyond it the engine refuses the value.
  for (double lowest : {-15.0, -9999.0}) {
    g_lowest = lowest;
    const qlv::samples::Sample s{"caisson", "ケーソン岸壁-10m", "N-value table",
                                 BuildCaissonWithNTable};
    qlv_test::TempDir examples, data;
    qlv_test::ProgramFolder program;
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv::samples::WriteSample(s, qlv_test::examples_root(), examples.path(), msg));
    ASSERT_TRUE(
        qlv::samples::PrepareSampleRun(s, examples.path(), program.path(), data.path(), msg));
    unsetenv("QLV_ENGINE_ANSWER");
    const qlv_test::RunResult r = qlv_test::run_program(program.path(), "QLVCAL");
    EXPECT_EQ(r.exit_code, 0) << lowest << r.err;
    const std::string pza = qlv_test::read_text(program.path() / "18SHIJI.PZA");
    EXPECT_NE(pza.find("JIBF00A.PZK"), std::string::npos) << lowest;
    EXPECT_LT(pza.size(), 200000u) << lowest;
  }
}

} // namespace
