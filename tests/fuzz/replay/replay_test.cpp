// Every fuzz target run over its seeds and kept reproducers in the ordinary sanitizer build, so
// a finding once fixed stays fixed without fuzzing. A target aborts on a broken promise, and the
// sanitizers stop the program on a fault; passing means every input was read through.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/seeds.h"

extern "C" {
int qlv_fuzz_project_files(const std::uint8_t* data, std::size_t size);
int qlv_fuzz_engine_inputs(const std::uint8_t* data, std::size_t size);
int qlv_fuzz_option_files(const std::uint8_t* data, std::size_t size);
int qlv_fuzz_result_files(const std::uint8_t* data, std::size_t size);
int qlv_fuzz_shb_catalog(const std::uint8_t* data, std::size_t size);
}

namespace {

struct Target {
  const char* name;
  int (*entry)(const std::uint8_t*, std::size_t);
};

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, ReadsEverySeedAndKeptCase) {
  const Target& t = GetParam();
  const auto inputs = qlv_fuzz::SeedInputs(t.name, QLV_SOURCE_DIR);
  ASSERT_FALSE(inputs.empty()) << "no seeds for " << t.name;
  for (const auto& in : inputs) {
    SCOPED_TRACE(in.name);
    EXPECT_FALSE(in.bytes.empty());
    EXPECT_EQ(t.entry(reinterpret_cast<const std::uint8_t*>(in.bytes.data()), in.bytes.size()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         ::testing::Values(Target{"project_files", qlv_fuzz_project_files},
                                           Target{"engine_inputs", qlv_fuzz_engine_inputs},
                                           Target{"option_files", qlv_fuzz_option_files},
                                           Target{"result_files", qlv_fuzz_result_files},
                                           Target{"shb_catalog", qlv_fuzz_shb_catalog}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
