// The input check list and "PSF.CSV" as the driver writes them: after its own preparation of the
// tables, before the trials.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/run/run_calc.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"
#include "tests/support/report_reader.h"

namespace {

using eng::g;

class CheckListRun : public ::testing::Test {
protected:
  void SetUp() override { eng::reset_engine_data(); }
  void TearDown() override {
    eng::set_step_recorder(nullptr);
    eng::reset_engine_data();
  }

  // Runs the driver taking its own preparation and the given writers only; the readers' work is
  // done by `read`, at the step of the conditions reader.
  void run(const std::set<std::string>& writers, void (*read)()) {
    static const std::set<std::string> own = {"psf_tbl_col0", "case_flags", "knt_xy", "case_kh_ds",
                                              "read_pdt_no"};
    eng::set_step_recorder([&](const char* step) {
      std::string s = step;
      if (s == "read_jkn") {
        read();
        return eng::StepAction::Skip;
      }
      if (s == "read_pdt_no") {
        for (int i = 0; i < eng::kPdtNoMax; ++i)
          g.pdt_no[i] = i;
        return eng::StepAction::Skip;
      }
      return own.count(s) || writers.count(s) ? eng::StepAction::Take : eng::StepAction::Skip;
    });
    EXPECT_EQ(eng::run_calc(), 0);
    eng::set_step_recorder(nullptr);
  }

  qlv_test::TempDir dir;
  qlv_test::ScopedCwd cwd{dir.path()};
  qlv_test::EngineSeams seams;
};

TEST_F(CheckListRun, SafetyFactorMethodListsOneAsCharacteristicValue) {
  run({"write_psf_csv"}, [] {
    g.psf_method = 0;
    for (auto& row : g.psf_tbl)
      row[0] = 0.5; // the driver replaces column 0 before the file is written
  });
  auto lines = qlv_test::utf8_lines(qlv_test::read_text(dir.path() / "PSF.CSV"));
  ASSERT_EQ(lines.size(), 34u);
  for (int i = 3; i < 21; ++i) {
    std::string third = lines[i].substr(lines[i].find(',', 1) + 1);
    third = third.substr(0, third.find(','));
    EXPECT_EQ(third, "1.000") << lines[i];
  }
}

void empty_blocks() {
  for (eng::blk_rec& b : g.blk_tbl)
    b.kind = -1;
}

// The factor list's template set comes from the case flags the driver derives from case_sw.
TEST_F(CheckListRun, FactorListTemplatesFollowTheDerivedCaseFlags) {
  run({"write_chklst"}, [] {
    empty_blocks();
    g.psf_method = 1;
    g.case_sw[0] = 1;
  });
  auto plain = qlv_test::utf8_lines(qlv_test::read_text(dir.path() / "00CHKLST.PDT"));
  EXPECT_NE(std::find(plain.begin(), plain.end(), "$0  VNQ_CHK21.PFM"), plain.end());

  eng::reset_engine_data();
  run({"write_chklst"}, [] {
    empty_blocks();
    g.psf_method = 1;
    g.case_sw[5] = 1; // H.W.L. receding wave
  });
  auto wave = qlv_test::utf8_lines(qlv_test::read_text(dir.path() / "00CHKLST.PDT"));
  EXPECT_NE(std::find(wave.begin(), wave.end(), "$0  VNQ_CHK11.PFM"), wave.end());
}

} // namespace
