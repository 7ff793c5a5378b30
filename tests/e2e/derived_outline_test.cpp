// A block's outline as its sizes and placement give it. A stored outline that departs from them (a
// file edited by hand) is rebuilt by the main program when it opens the project, with a notice
// naming the block, and by QLVCAL when it reads the calculation-input files: the result is that
// of the block the sizes describe, which the weight is computed for. Compared at the precision the
// file keeps: a caisson's and cellular block's points in single precision, the others to 15
// significant digits.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/block_outline.h"
#include "main/project/load_project.h"
#include "main/project/project.h"
#include "main/project/save_project.h"
#include "platform/messages.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using qlv::Project;

// The result files of a run that the stability, the base reaction and the bearing check write.
const char* const kResults[] = {"VNQRES.DAT", "検討点毎の結果.CSV", "各ケースの外力.CSV",
                                "各ケースの支持力.CSV", "壁体重量.CSV"};

std::vector<std::string> ResultsOf(const char* id, const std::function<void(Project&)>& change) {
  qlv_test::ChangedSample s = qlv_test::build_walked(id, change);
  EXPECT_NE(s.project, nullptr);
  if (!s.project)
    return {};
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  const qlv_test::RunResult run = qlv_test::compute_changed_sample(s, program.path(), data.path());
  EXPECT_EQ(run.exit_code, 0) << run.err;
  std::vector<std::string> out;
  for (const char* name : kResults) {
    const fs::path p = program.path() / name;
    out.push_back(fs::exists(p) ? qlv_test::read_text(p) : std::string("(none)"));
  }
  return out;
}

struct Moved {
  const char* what;
  const char* project;
  void (*change)(Project&);
};

// Each kind whose outline is derived, one stored point moved and nothing else: the check before a
// run asks and stops on nothing the sample does not, and QLVCAL computes what it computes for the
// sample. The cellular block's corner moved 1 m landward made the coverage sample compute a base
// width of 5.000 (toe pressure 126.6 for 157.8) while the 6 m block was weighed.
TEST(DerivedOutline, AStoredOutlineThatDepartsComputesAsTheSizesGive) {
  const Moved cases[] = {
      {"cellular block A's sea-side base corner 1 m landward", "coverage",
       [](Project& p) { p.BlkDat[0].KsnVtxX[0] += 1.0; }},
      {"layered block B's first corner 0.5 m up", "coverage",
       [](Project& p) { p.BlkDat[1].ShbVtxY[0] += 0.5; }},
      {"caisson A's sea-side base corner 1 m landward", "caisson",
       [](Project& p) { p.BlkDat[0].KsnVtxX[0] += 1.0; }},
      {"rectangle B's upper left corner 0.5 m up", "block_wall",
       [](Project& p) { p.BlkDat[1].NinVtxY[11] += 0.5; }},
      {"L-shaped block A's heel on the base 1 m further", "l_block",
       [](Project& p) { p.BlkDat[0].LbkVtxX[9] += 1.0; }},
      {"vertical wave-absorbing block C's top corners 0.3 m landward", "block_wall_upright",
       [](Project& p) {
         p.BlkDat[2].ShoVtxX[1] += 0.3;
         p.BlkDat[2].ShoVtxX[2] += 0.3;
       }},
      {"inclined front wall's crest 0.2 m seaward", "l_block_inclined",
       [](Project& p) { p.BlkDat[0].LbkVtxX[2] -= 0.2; }},
  };
  for (const Moved& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s = qlv_test::build_walked(c.project, c.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 0);
    for (const auto& e : msg.entries)
      EXPECT_FALSE(e.question) << e.text;
    const std::vector<std::string> moved = ResultsOf(c.project, c.change);
    const std::vector<std::string> sound = ResultsOf(c.project, [](Project&) {});
    ASSERT_EQ(moved.size(), sound.size());
    for (size_t i = 0; i < moved.size(); ++i)
      EXPECT_EQ(moved[i], sound[i]) << kResults[i];
  }
}

// The project files written with one stored point moved, opened again: a point within the
// precision its file keeps raises nothing; one beyond it is rebuilt with a notice naming the block
// and the point. The caisson's footing corner at x -1 is kept in single precision (a step of
// 1.2e-7 there), the rectangle's corner at 3.2 to 15 significant digits.
TEST(DerivedOutline, OpeningAProjectRebuildsADepartingOutlineWithANoticeNamingTheBlock) {
  struct Case {
    const char* what;
    const char* sample;
    int slot;
    std::function<void(qlv::BlkRec&)> move;
    std::string notice; // "" none
  } const cases[] = {
      {"caisson corner 1e-7 off", "caisson", 0, [](qlv::BlkRec& b) { b.KsnVtxX[1] += 1e-7; }, ""},
      {"caisson corner 5e-7 off", "caisson", 0, [](qlv::BlkRec& b) { b.KsnVtxX[1] += 5e-7; },
       "ブロックAの外形線の構成点 2 （X = -0.9999995 , Y = -10.700、寸法と配置から X = -1.0000000 "
       ", "
       "Y = -10.700）"},
      {"caisson placed at 11.5, its outline left", "caisson", 0,
       [](qlv::BlkRec& b) { b.KsnY = 11.5; },
       "ブロックAの外形線の構成点 1 （X = -1.000 , Y = -11.500、寸法と配置から X = -1.000 , Y = "
       "11.500）"},
      {"rectangle corner 1e-13 off", "block_wall", 1,
       [](qlv::BlkRec& b) { b.NinVtxX[12] += 1e-13; }, ""},
      {"rectangle corner 1e-9 off", "block_wall", 1, [](qlv::BlkRec& b) { b.NinVtxX[12] += 1e-9; },
       "ブロックBの外形線の構成点 3 （X = 3.200000001 , Y = 0.000、寸法と配置から X = 3.200000000 "
       ", "
       "Y = 0.000）"},
      {"L-shaped block's length 36 for 3.6, its outline left", "l_block", 0,
       [](qlv::BlkRec& b) { b.LbkDimL[0] = 36.0; }, "ブロックAの外形線の構成点 "},
      {"the chambers' drawn count one short", "coverage", 0, [](qlv::BlkRec& b) { --b.KsnDrawCnt; },
       "ブロックAの外形線の構成点の数"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s =
        qlv_test::build_changed_sample(c.sample, [&c](Project& p) { c.move(p.BlkDat[c.slot]); });
    ASSERT_NE(s.project, nullptr);
    qlv_test::TempDir dir;
    const std::string base = (dir.path() / "W").string();
    qlv::MessageRecorder saved;
    ASSERT_TRUE(qlv::SaveProjectFiles(*s.project, base, qlv::kSaveProject, saved));
    Project opened;
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv::LoadProjectFiles(opened, base + ".TJ2", msg));
    std::string notices;
    for (const auto& e : msg.entries)
      notices += e.text + "\n";
    if (c.notice.empty()) {
      EXPECT_EQ(notices, "");
    } else {
      EXPECT_NE(notices.find(c.notice), std::string::npos) << notices;
    }
    // What was opened is the outline the sizes give.
    const qlv::BlkRec& b = opened.BlkDat[c.slot];
    const std::optional<eng::DerivedOutline> d = qlv::DerivedOutlineOf(opened, b);
    ASSERT_TRUE(d);
    EXPECT_FALSE(eng::outline_misfit(qlv::StoredOutlineOf(b, *d), *d, qlv::OutlineSingle(b)));
  }
}

} // namespace
