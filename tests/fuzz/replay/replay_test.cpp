// Every fuzz target run over its seeds and kept reproducers in the ordinary sanitizer build, so
// a finding once fixed stays fixed without fuzzing. A target aborts on a broken promise, and the
// sanitizers stop the program on a fault; passing means every input was read through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "main/conditions/psf_dialog.h"
#include "main/eccload/fai_charts.h"
#include "main/floating/fu_settings.h"
#include "main/slip/slip_files.h"
#include "platform/text_file.h"
#include "pltdxf/plt_to_dxf.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/seeds.h"
#include "tests/support/program_folder.h"
#include "viewdyl2/report_reader.h"
#include "wedge_calc/read_wedge_dat.h"
#include "wedge_front/wedge_result.h"

extern "C" {
// The targets' entry points, with the signature of LLVMFuzzerTestOneInput but a name each, since
// one program cannot hold several C functions of the same name. A new target needs a declaration
// here and a row in the Targets list below.
int qlv_fuzz_project_files(const std::uint8_t* data, std::size_t size);
int qlv_fuzz_engine_inputs(const std::uint8_t* data, std::size_t size);
int qlv_fuzz_option_files(const std::uint8_t* data, std::size_t size);
int qlv_fuzz_result_files(const std::uint8_t* data, std::size_t size);
int qlv_fuzz_shb_catalog(const std::uint8_t* data, std::size_t size);
int qlv_fuzz_psf_file(const std::uint8_t* data, std::size_t size);
int qlv_fuzz_fai_charts(const std::uint8_t* data, std::size_t size);
int qlv_fuzz_side_files(const std::uint8_t* data, std::size_t size);
int qlv_fuzz_wedge_files(const std::uint8_t* data, std::size_t size);
int qlv_fuzz_plot_files(const std::uint8_t* data, std::size_t size);
int qlv_fuzz_report_files(const std::uint8_t* data, std::size_t size);
}

namespace {

// The name selects the seeds in SeedInputs and also becomes the suffix of the test's name, so it
// must be unique and hold only letters, digits and underscores, as GoogleTest requires.
struct Target {
  const char* name;
  int (*entry)(const std::uint8_t*, std::size_t);
};

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, ReadsEverySeedAndKeptCase) {
  const Target& t = GetParam();
  const auto inputs = qlv_fuzz::SeedInputs(t.name, QLV_SOURCE_DIR);
  // With no inputs the loop below would pass without having run the target at all.
  ASSERT_FALSE(inputs.empty()) << "no seeds for " << t.name;
  for (const auto& in : inputs) {
    // Names the input in the message of a failed expectation. An abort inside the target is no
    // such failure: it ends the whole test program.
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
                                           Target{"shb_catalog", qlv_fuzz_shb_catalog},
                                           Target{"psf_file", qlv_fuzz_psf_file},
                                           Target{"fai_charts", qlv_fuzz_fai_charts},
                                           Target{"side_files", qlv_fuzz_side_files},
                                           Target{"wedge_files", qlv_fuzz_wedge_files},
                                           Target{"plot_files", qlv_fuzz_plot_files},
                                           Target{"report_files", qlv_fuzz_report_files}),
                         [](const auto& info) { return std::string(info.param.name); });

// The seeds made by the program's own writers read back whole: otherwise a target would start
// from failures only and never reach the checks of a successful read.
TEST(FuzzSeeds, WrittenSeedsReadBackWhole) {
  // Leaves out the inputs whose name contains "/cases/": those are the kept reproducers, which
  // need not be readable files.
  const auto seeds = [](const char* target) {
    std::vector<qlv_fuzz::FuzzInput> out;
    for (auto& in : qlv_fuzz::SeedInputs(target, QLV_SOURCE_DIR))
      if (in.name.find("/cases/") == std::string::npos)
        out.push_back(std::move(in));
    return out;
  };
  for (const auto& in : seeds("psf_file")) {
    qlv::PsfGroup g;
    EXPECT_EQ(qlv::ReadPsfFile(plat::split_lines(in.bytes), g), qlv::PsfRead::Ok) << in.name;
  }
  for (const auto& in : seeds("fai_charts")) {
    qlv::HskChart chart;
    EXPECT_TRUE(qlv::ParseFaiChart(in.bytes, chart)) << in.name;
  }
  qlv_test::TempDir dir;
  // Writes one packed seed over the files of the seed before it. WriteParts removes a name that
  // has no part, so a short seed cannot pass on its predecessor's files.
  const auto write = [&](const std::vector<const char*>& names, const std::string& packed) {
    qlv_fuzz::WriteParts(dir.path(), names, qlv_fuzz::SplitParts(packed));
  };
  for (const auto& in : seeds("side_files")) {
    // The names stand in the order the side_files target uses, because parts are matched to names
    // by position alone. "S.SBB" is written but not read back here.
    write({"S.SBL", qlv::kSblDatName, "S.KFD", "S.SBB"}, in.bytes);
    EXPECT_TRUE(qlv::ReadSblInput(dir.path() / "S.SBL").has_value());
    EXPECT_TRUE(qlv::ReadSblDat(dir.path()).Ok());
    EXPECT_TRUE(qlv::ReadFuSettings(dir.path() / "S.KFD").has_value());
  }
  const auto wedge = seeds("wedge_files");
  // The loop below checks nothing when there are no seeds, so their presence is tested on its own.
  EXPECT_FALSE(wedge.empty());
  for (const auto& in : wedge) {
    write({"LOMVEX.DAT", "LOMVEX.ANS"}, in.bytes);
    wedge::WedgeRun run;
    // read_wedge_dat returns its error as text, and an empty text means success. The run is a
    // fresh one for each seed, so no values carry over.
    EXPECT_EQ(wedge::read_wedge_dat(dir.path(), run), "") << in.name;
    EXPECT_TRUE(twq::ReadWedgeResult(dir.path()).has_value()) << in.name;
  }
  for (const auto& in : seeds("plot_files")) {
    const auto parts = qlv_fuzz::SplitParts(in.bytes);
    // Stops the test on a wrong count, since parts[1] is used below. The first part is the
    // parameter file, the second the plot file.
    ASSERT_EQ(parts.size(), 2u) << in.name;
    pltdxf::Drawing d;
    std::string err;
    EXPECT_TRUE(pltdxf::parse_plt(parts[1], d, err)) << in.name << ": " << err;
    // A plot that parses to no lines would leave the target's checks on line coordinates without
    // work.
    EXPECT_FALSE(d.lines.empty()) << in.name;
  }
  for (const auto& in : seeds("report_files")) {
    // Only the first part, the report text, is parsed. On an empty seed at(0) throws, which fails
    // the test instead of reading past the end.
    const auto pdt = viewdyl2::parse_pdt(qlv_fuzz::SplitParts(in.bytes).at(0));
    EXPECT_FALSE(pdt.records.empty()) << in.name;
  }
}

// A kept engine-input case is a folder of the four files: packed in the readers' order whatever
// the letter case of the names, and ended at the first file the folder lacks.
TEST(FuzzSeeds, CaseFoldersArePackedInTheOrderOfTheFiles) {
  // The temporary folder takes the place of the source folder, so the cases must lie under the
  // same relative path as the real ones.
  qlv_test::TempDir root;
  const auto cases = root.path() / "tests/fuzz/cases/engine_inputs";
  const struct {
    const char* folder;
    std::vector<const char*> files; // name, bytes, name, bytes, ...
    const char* packed;
  } rows[] = {
      {"all_four",
       {"VNQDAP.CAL", "d", "vnqknt.cal", "k", "VNQJKN.CAL", "j\r\n", "VNQBLK.CAL", "b"},
       "j\r\n\fb\fk\fd\f"},
      {"no_block_file", {"VNQJKN.CAL", "j", "VNQKNT.CAL", "k"}, "j\f"},
  };
  for (const auto& r : rows) {
    std::filesystem::create_directories(cases / r.folder);
    // Takes the list in pairs: eight entries give k = 0, 2, 4 and 6, with the name at k and the
    // bytes at k + 1.
    for (size_t k = 0; k + 1 < r.files.size(); k += 2)
      ASSERT_TRUE(plat::write_file_bytes(cases / r.folder / r.files[k], r.files[k + 1]));
  }
  const auto inputs = qlv_fuzz::SeedInputs("engine_inputs", root.path().string());
  for (const auto& r : rows) {
    SCOPED_TRACE(r.folder);
    const std::string name = (cases / r.folder).string();
    // Looks each case up by its folder path, so the test depends neither on the order of the
    // inputs nor on what else SeedInputs returns.
    auto it = std::find_if(inputs.begin(), inputs.end(),
                           [&](const qlv_fuzz::FuzzInput& in) { return in.name == name; });
    ASSERT_NE(it, inputs.end());
    // For "no_block_file" the result is "j\f" although VNQKNT.CAL exists. Parts are matched by
    // position, so packing "k" right after "j" would hand it to the reader of VNQBLK.CAL. In
    // "all_four" the line end inside "j\r\n" is kept byte for byte ahead of the form feed.
    EXPECT_EQ(it->bytes, r.packed);
  }
}

} // namespace
