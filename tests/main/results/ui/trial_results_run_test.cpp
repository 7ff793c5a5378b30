// The tide-level trial table of a real run: the caisson sample with the trial switched on, its
// table shown in FrmTrial with red exactly where each column reaches its smallest factor.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <memory>

#include "main/project/load_project.h"
#include "main/project/save_project.h"
#include "main/results/tr_res.h"
#include "main/results/ui/trial_results.h"
#include "platform/qt/display_grid.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(FrmTrialOfARun, CaissonTideTrialRedAtTheMinima) {
  qlv_test::qt_app();
  qlv_test::ProgramFolder folder;
  qlv_test::TempDir data;
  for (const auto& e : fs::directory_iterator(fs::path(QLV_EXAMPLES_DIR) / "caisson"))
    fs::copy_file(e.path(), data.path() / e.path().filename());
  auto prj = std::make_unique<qlv::Project>();
  // The program runs in this same folder and the trial table is read back from it, so the
  // project's working files must be saved here.
  prj->WorkDir = folder.path().string();
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv::LoadProjectFiles(*prj, (data.path() / "ケーソン岸壁-10m.TJ2").string(), msg));
  // The trial is switched on after loading, which fills the project, and before saving, so that
  // the run's input carries it.
  prj->TideTrialSw = 1;
  prj->TideTrialPitch = 0.5;
  qlv_test::write_text(folder.path() / "DT_PATH",
                       (data.path() / "ケーソン岸壁-10m").string() + "\r\n");
  ASSERT_TRUE(qlv::SaveProjectFiles(*prj, "CAL", qlv::kSaveWorkDir, msg));
  const qlv_test::RunResult run = qlv_test::run_program(folder.path(), "QLVCAL");
  ASSERT_EQ(run.exit_code, 0) << run.err;

  const auto table = qlv::ReadTrialTable(folder.path());
  ASSERT_TRUE(table.Ok()) << table.Problem;
  const qlv::TrialTable& t = table.Data;
  // With a single level each factor would be its own column's minimum, and the check could not
  // tell marked cells from plain ones.
  ASSERT_GE(t.TrialStepCnt, 2);
  qlv::FrmTrial w(t, prj->KntNameSw, nullptr);
  w.show();
  QApplication::processEvents();
  const plat::DisplayCells& g = w.MFG1()->Cells();
  const int n = t.TrialStepCnt, m = t.TrialKntCnt;
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < m; ++k) {
      // The minima start at 999, so a column whose factors were all larger would be expected to
      // have no red cell.
      double fs_min = 999, fo_min = 999;
      for (const auto& r : t.TrialRes) {
        fs_min = std::min(fs_min, r.Fs[s][k][0]);
        fo_min = std::min(fo_min, r.Fo[s][k][0]);
      }
      for (int i = 0; i < n; ++i) {
        // The levels of the second tide follow those of the first: with n = 3, s = 1 and i = 2 the
        // row is FixedRows() + 5.
        const int row = g.FixedRows() + s * n + i;
        const auto& r = t.TrialRes[static_cast<size_t>(i)];
        // Each k takes two columns, Fs then Fo, so k = 1 gives columns 5 and 6. The minimum is a
        // copy of one of the compared values, so exact equality holds, and levels that tie must
        // all be coloured.
        EXPECT_EQ(g.ForeColor(row, 3 + 2 * k).has_value(), r.Fs[s][k][0] == fs_min) << row;
        EXPECT_EQ(g.ForeColor(row, 4 + 2 * k).has_value(), r.Fo[s][k][0] == fo_min) << row;
      }
    }
  fs::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_trial_caisson.png"));
}

} // namespace
