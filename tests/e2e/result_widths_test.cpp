// Values too wide for the fields of the reports and of the result file, through QLVCAL on changed
// samples: a value typed into a box that the result file carries back unchanged (a tide, a
// residual water level, a study point's place, a required safety factor, the allowable toe
// pressure, rock's allowable bearing capacity) stops the readers naming the item and its line; a
// result made large by what was typed within the fields (a safety factor over a friction
// coefficient of 9999.999) is written whole in the fixed form, as the result viewer reads it, and
// the run ends normally.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "main/project/project.h"
#include "main/results/res_dat.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/program_folder.h"

namespace {

using qlv::Project;

TEST(ResultWidths, ATypedValueTooWideStopsTheReadersAndAResultIsWrittenWhole) {
  struct Row {
    const char* what;
    const char* sample;
    std::function<void(Project&)> change;
    std::string stop; // "" where the run ends normally
  };
  const std::string tail = " は桁数が多く、帳票の数値欄に収まりません";
  const Row rows[] = {
      {"the required sliding safety factor", "block_wall", [](Project& p) { p.SfSlide[0] = 2e12; },
       "滑動の安全率（常時） 2000000000000" + tail},
      {"the required overturning safety factor", "block_wall",
       [](Project& p) { p.SfTurn[0] = 3e12; }, "転倒の安全率（常時） 3000000000000" + tail},
      {"the allowable toe pressure", "block_wall", [](Project& p) { p.SfToeQa[0] = 4e12; },
       "許容端趾圧 4000000000000" + tail},
      {"the L.W.L. tide", "block_wall", [](Project& p) { p.CaseTide[0] = -2e12; },
       "検討潮位 -2000000000000" + tail},
      {"its residual water level", "block_wall", [](Project& p) { p.CaseRwl[0] = -2e12; },
       "残留水位 R.W.L -2000000000000" + tail},
      {"a study point's x", "block_wall", [](Project& p) { p.KntDat[0].X = 2e12; },
       "検討点の位置 2000000000000" + tail},
      {"rock's allowable bearing capacity", "block_wall",
       [](Project& p) {
         p.JbDat[0].Type = 6;
         p.JbDat[0].RockQa = 2e12;
       },
       "岩盤の許容支持力 2000000000000" + tail},
      {"a friction coefficient of 9999.999", "block_wall",
       [](Project& p) {
         for (qlv::KntRec& k : p.KntDat)
           k.Mu = 9999.999;
       },
       ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    qlv_test::ChangedSample s = qlv_test::build_changed_sample(r.sample, r.change);
    ASSERT_NE(s.project, nullptr);
    qlv_test::ProgramFolder program;
    qlv_test::TempDir data;
    const qlv_test::RunResult run =
        qlv_test::compute_changed_sample(s, program.path(), data.path());
    if (!r.stop.empty()) {
      EXPECT_EQ(run.exit_code, 1) << run.err;
      EXPECT_NE(run.err.find(r.stop), std::string::npos) << run.err;
      EXPECT_FALSE(std::filesystem::exists(program.path() / "VNQRES.DAT"));
      continue;
    }
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const std::string res = qlv_test::read_text(program.path() / "VNQRES.DAT");
    // Fs = 9999.999 x ΣV / ΣH: past the field's 9999.999, whole digits and no exponent.
    EXPECT_EQ(res.find_first_of("Ee"), std::string::npos) << res;
    bool whole = false;
    for (size_t at = res.find('.'); at != std::string::npos; at = res.find('.', at + 1)) {
      size_t from = at;
      while (from > 0 && res[from - 1] >= '0' && res[from - 1] <= '9')
        --from;
      whole = whole || at - from >= 5;
    }
    EXPECT_TRUE(whole) << res;
    // The result viewer reads it as it was computed.
    const auto read = qlv::ParseResDat(res);
    ASSERT_EQ(read.Status, qlv::ExchangeStatus::Ok) << read.Problem;
    EXPECT_GT(read.Data.Cases.at(0).Knt[0].Stab[0].Slide, 1e4);
  }
}

} // namespace
