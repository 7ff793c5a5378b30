// LOMVEX on a ground surface that runs back toward the wall or into it, as a hand-edited
// "LOMVEX.DAT" can hold it: the run stops naming the line and the point, and writes no result.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/program_folder.h"
#include "tests/wedge_calc/ground_shape_cases.h"
#include "tests/wedge_calc/wedge_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(LomvexGround, StopsOnASurfaceRunningBackOrIntoTheWall) {
  qlv_test::ProgramFolder pf;
  for (const wedge_test::ShapeCase& c : wedge_test::ground_shape_cases()) {
    SCOPED_TRACE(c.name);
    wedge_test::Problem p;
    p.alpha = 11.31;
    p.delta = 20;
    p.hw = 3;
    p.rows.clear();
    for (const wedge_test::ShapeRow& r : c.rows)
      if (r.dx != 0 || r.dy != 0)
        p.rows.push_back({r.dx, r.dy, r.q});
    for (const char* name : wedge_test::kOutputs)
      qlv_test::write_text(pf.path() / name, "stale");
    qlv_test::write_text(pf.path() / "LOMVEX.DAT", wedge_test::make_dat(p));
    const qlv_test::RunResult r = qlv_test::run_program(pf.path(), "LOMVEX");
    if (*c.stop) {
      EXPECT_EQ(r.exit_code, 1);
      EXPECT_EQ(r.err, std::string(c.stop) + "\n");
      for (const char* name : wedge_test::kOutputs)
        EXPECT_FALSE(fs::exists(pf.path() / name)) << name;
    } else {
      EXPECT_EQ(r.exit_code, 0) << r.err;
      EXPECT_NE(qlv_test::read_text(pf.path() / "LOMVEX.ANS"), "stale");
    }
  }
}

} // namespace
