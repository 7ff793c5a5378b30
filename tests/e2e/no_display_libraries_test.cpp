// Without a display the engine loads no display library: a run on a sample, with the dynamic
// loader listing every library it brings in, names no Qt library, not the window module and not
// the X client libraries (the X display is asked by a program of its own).
#include <gtest/gtest.h>

#include <string>

#include "platform/messages.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/support/program_folder.h"
#include "tools/samples/calc_inputs.h"

namespace {

TEST(EngineWithoutDisplay, LoadsNoQtLibrary) {
  const qlv::samples::Sample* s = qlv::samples::FindSample("caisson");
  ASSERT_NE(s, nullptr);
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv::samples::PrepareSampleRun(*s, qlv_test::examples_root(), program.path(),
                                             data.path(), msg));
  // run_program starts it on the off-screen platform, as the headless runs are.
  const qlv_test::RunResult r =
      qlv_test::run_program(program.path(), "QLVCAL", {}, {"LD_DEBUG=libs"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The loader did report: the C library at least.
  ASSERT_NE(r.err.find("calling init: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("libc.so"), std::string::npos);
  EXPECT_EQ(r.err.find("libQt"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("libqlvcal_window"), std::string::npos) << r.err;
  for (const char* x11 : {"libxcb", "libXau"})
    EXPECT_EQ(r.err.find(x11), std::string::npos) << x11 << "\n" << r.err;
}

} // namespace
