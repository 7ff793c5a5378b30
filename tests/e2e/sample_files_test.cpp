// The sample projects under examples/: generated in code, read back unchanged, and readable by
// the engine once written as calculation inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/core/engine_run.h"
#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/input/read_blk.h"
#include "engine/input/read_dap.h"
#include "engine/input/read_jkn.h"
#include "engine/input/read_knt.h"
#include "main/project/load_project.h"
#include "main/project/save_project.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/main/project/legacy_writer.h"
#include "tests/support/golden_copy.h"
#include "tests/support/program_folder.h"
#include "tools/samples/calc_inputs.h"

namespace {

namespace fs = std::filesystem;
using qlv::samples::AllSamples;
using qlv::samples::Sample;

// SampleBase and the saved base path carry no extension, so the tests reach a sample's four files
// by appending these. Only the .TJ2 file gets the line-by-line hint on failure.
constexpr std::array<const char*, 4> kExts = {".TJ2", ".TB2", ".TK2", ".TD2"};

// One line per recorded message, caption in angle brackets; an empty recorder gives an empty
// string.
std::string messages(const qlv::MessageRecorder& msg) {
  std::string out;
  for (const auto& e : msg.entries)
    out += "<" + e.caption + "> " + e.text + "\n";
  return out;
}

// The lines of the conditions file `made` that differ from `shipped` (the first five), each
// with the field the layout puts there: a new field of the layout shows here by its name.
std::string conditions_differences(const std::string& made, const std::string& shipped) {
  auto prj = std::make_unique<qlv::Project>();
  qlv::MessageRecorder msg;
  // The result is only a hint added to a failure, so a written file that cannot be loaded gives no
  // hint and the failed comparison still stands.
  if (!qlv::LoadProjectFiles(*prj, made, msg))
    return "";
  // The layout is built from the project in `made`, so field names follow the line positions of
  // `made`, not those of `shipped`.
  const qlv_test::JknFixture layout = qlv_test::JknFixtureOf(*prj);
  const auto want = plat::split_lines(qlv_test::read_text(made));
  const auto got = plat::split_lines(qlv_test::read_text(shipped));
  std::string out;
  int shown = 0;
  for (size_t n = 0; n < std::max(want.size(), got.size()) && shown < 5; ++n) {
    if (n < want.size() && n < got.size() && want[n] == got[n])
      continue;
    const int line = static_cast<int>(n) + 1;
    out += (shown++ ? ", line " : " at line ") + std::to_string(line) + " (" +
           (line <= layout.line_count() ? layout.field(line) : "after the last line") + ")";
  }
  return out;
}

// A failed comparison names, in the conditions file, the first lines that differ with their fields.
// A sample whose code did not change differs because a reader, a writer or a layout statement
// did: regenerating the samples would ship that fault, so the message says so first.
TEST(SampleFiles, AreTheFilesTheGeneratorWrites) {
  for (const Sample& s : AllSamples()) {
    qlv_test::TempDir out;
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv::samples::WriteSample(s, qlv_test::examples_root(), out.path(), msg))
        << s.id << "\n"
        << messages(msg);
    // A message fails the test even when the write reported success.
    EXPECT_TRUE(msg.entries.empty()) << s.id << "\n" << messages(msg);
    for (const char* ext : kExts) {
      const std::string shipped =
          qlv::samples::SampleBase(qlv_test::examples_root(), s).string() + ext;
      const std::string made = qlv::samples::SampleBase(out.path(), s).string() + ext;
      ASSERT_TRUE(fs::exists(shipped)) << shipped;
      // The streamed text is evaluated only when the comparison fails, so the written project is
      // not loaded again for files that match.
      EXPECT_TRUE(qlv_test::same_file_text(qlv_test::read_text(made), qlv_test::read_text(shipped),
                                           "shipped", "written"))
          << shipped << " differs from what the generator writes"
          << (std::string(ext) == ".TJ2" ? conditions_differences(made, shipped) : "")
          << ". Where tools/samples did not change, a reader, a writer or a layout statement is at "
             "fault: find it (SavedVersions and the readers' literal lines name the field) rather "
             "than regenerate. Only for an intended change of the samples: run "
             "build/tools/make_examples write";
    }
  }
}

TEST(SampleFiles, LoadAndSaveBackByteForByte) {
  for (const Sample& s : AllSamples()) {
    auto prj = std::make_unique<qlv::Project>();
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv::LoadProjectFiles(
        *prj, qlv::samples::SampleConditionsFile(qlv_test::examples_root(), s).string(), msg))
        << s.id << "\n"
        << messages(msg);
    qlv_test::TempDir out;
    const fs::path base = out.path() / s.title;
    ASSERT_TRUE(qlv::SaveProjectFiles(*prj, base.string(), qlv::kSaveProject, msg))
        << s.id << "\n"
        << messages(msg);
    // The recorder served both the load and the save, so a message from either one fails here.
    EXPECT_TRUE(msg.entries.empty()) << s.id << "\n" << messages(msg);
    for (const char* ext : kExts)
      EXPECT_TRUE(qlv_test::same_file_text(
          qlv_test::read_text(base.string() + ext),
          qlv_test::read_text(qlv::samples::SampleBase(qlv_test::examples_root(), s).string() +
                              ext),
          "shipped", "saved"))
          << s.id << ext;
  }
}

// The engine's readers stop the run on anything they refuse; here that would throw.
TEST(SampleFiles, CalculationInputsReadIntoTheEngine) {
  // The hook stays set across all samples and must be in place before the first reader runs, since
  // the catch below relies on EngineExit being thrown.
  eng::set_exit_hook(eng::throw_engine_exit);
  for (const Sample& s : AllSamples()) {
    qlv_test::TempDir program, data;
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv::samples::PrepareSampleRun(s, qlv_test::examples_root(), program.path(),
                                               data.path(), msg))
        << s.id << "\n"
        << messages(msg);
    // DT_PATH holds the project's path without extension, ended by CR LF. The project loaded next
    // for the expected values is the one at that path.
    EXPECT_EQ(qlv_test::read_text(program.path() / "DT_PATH"),
              (data.path() / s.title).string() + "\r\n");

    auto prj = std::make_unique<qlv::Project>();
    ASSERT_TRUE(qlv::LoadProjectFiles(*prj, (data.path() / s.title).string() + ".TJ2", msg));

    // The engine's readers take no path, so the program folder must be the current directory
    // before they run. Declared after `program`, this object is destroyed before that folder.
    qlv_test::ScopedCwd cwd(program.path());
    // The engine's tables are global; without the reset, values of the previous sample could
    // satisfy or upset the comparisons below.
    eng::reset_engine_data();
    try {
      eng::read_jkn();
      eng::read_blk();
      eng::read_knt();
      // The flag is engine data, so it is tested only after the reset and the three readers; at 0
      // the fourth reader is not called.
      if (eng::g.doatsu_input != 0)
        eng::read_dap();
    } catch (const eng::EngineExit& e) {
      ADD_FAILURE() << s.id << ": the engine refused the inputs (exit code " << e.exit_code << ")";
      // After a refusal the tables may be only partly filled, so this sample's comparisons are
      // skipped and the next sample still runs.
      continue;
    }
    using eng::g;
    EXPECT_EQ(std::string(g.gyomu_nm), plat::sj(prj->GyomuNm)) << s.id;
    EXPECT_EQ(g.kijun, prj->Kijun) << s.id;
    EXPECT_EQ(g.psf_method, prj->PsfMethod) << s.id;
    EXPECT_EQ(g.knt_cnt, prj->KntCnt) << s.id;
    EXPECT_EQ(g.shb_cnt, prj->ShbCnt) << s.id;
    // Every slot is compared, used or not, so a block read into the wrong slot fails even where
    // the counts agree.
    for (int b = 0; b < qlv::kBlkMax; ++b)
      EXPECT_EQ(g.blk_tbl[b].kind, prj->BlkDat[b].Kind) << s.id << " slot " << b;
    for (int k = 0; k < prj->KntCnt; ++k) {
      EXPECT_EQ(g.knt_tbl[k].dap_n, prj->KntDat[k].ApCnt) << s.id << " point " << k;
      for (int b = 0; b < qlv::kBlkMax; ++b)
        EXPECT_EQ(g.knt_tbl[k].blk_sw[b], prj->KntDat[k].RelBlk[b]) << s.id << " point " << k;
    }
  }
  // Placed after the loop, so it is also reached when a sample was refused, and later tests do not
  // inherit the throwing hook.
  eng::set_exit_hook(nullptr);
}

} // namespace
