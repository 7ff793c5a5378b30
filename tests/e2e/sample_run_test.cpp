// Each sample runs through the engine as the main window would start it, and every file the run
// writes equals its golden copy (run date and time aside).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/e2e/support/golden.h"
#include "tests/e2e/support/sample_run.h"

namespace qlv::samples {
// Failures name the sample by its id.
void PrintTo(const Sample& s, std::ostream* os) {
  *os << s.id;
}
} // namespace qlv::samples

namespace {

using qlv::samples::Sample;

class SampleRunTest : public ::testing::TestWithParam<Sample> {};

std::string join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines)
    out += l + "\n";
  return out;
}

TEST_P(SampleRunTest, EndsNormallyAndMatchesItsGoldenCopies) {
  const Sample& s = GetParam();
  qlv_test::SampleRun run = qlv_test::run_sample(s);
  ASSERT_EQ(run.prepare_messages, "");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // Until every stage computes, the end message lists what was left out instead.
  EXPECT_TRUE(run.err.find("<END> 常時／地震時 正常終了しました。") != std::string::npos ||
              run.err.find("<Warning> 次の計算は未実装のため行われていません。") !=
                  std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("<error>"), std::string::npos) << run.err;
  EXPECT_EQ(run.outputs["program/mode.flg"], "0\r\n");
  for (const char* name :
       {"program/VNQRES.DAT", "program/VNQHSK.DAT", "program/00CHKLST.PDT", "program/PSF.CSV"})
    EXPECT_TRUE(run.outputs.count(name)) << name << " not written";
  // The golden copies keep text files only.
  for (const auto& [name, bytes] : run.outputs)
    EXPECT_EQ(bytes.find('\0'), std::string::npos) << name << " is not a text file";

  const auto actual = qlv_test::normalise_outputs(run.outputs);
  const auto dir = qlv_test::golden_root() / s.id;
  if (qlv_test::update_golden_requested()) {
    qlv_test::write_golden(dir, actual);
    return;
  }
  const auto diffs = qlv_test::golden_differences(qlv_test::read_golden(dir), actual);
  EXPECT_TRUE(diffs.empty()) << join(diffs) << "If the change is intended, regenerate with "
                             << "tools/update_golden.sh and review the diff.";
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRunTest,
                         ::testing::ValuesIn(qlv::samples::AllSamples().begin(),
                                             qlv::samples::AllSamples().end()),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                           return std::string(info.param.id);
                         });

} // namespace
