// The fishing-port and harbour-standard windows on the engine's results of the samples, with
// synthetic chart files: every caption and value they show stands whole, and their notes and
// chart titles are drawn in the faces their forms name.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>

#include "main/eccload/ui/fishing_port_dialog.h"
#include "main/eccload/ui/harbour_dialog.h"
#include "main/project/project_defaults.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/eccload/chart_fixture.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/layout_check.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// The engine's exchange file of a sample, its run stamp (blanked in the golden copy) put back.
void CopyEngineHsk(const std::string& sample, const fs::path& to) {
  std::string hsk = qlv_test::read_text(fs::path(QLV_SOURCE_DIR) / "tests/e2e/golden" / sample /
                                        "program/VNQHSK.DAT");
  const std::string stamp = "  YY,  MM,  DD,  hh,  mm,  ss";
  const size_t at = hsk.find(stamp);
  ASSERT_NE(at, std::string::npos) << sample;
  hsk.replace(at, stamp.size(), "  26,  12,  13,   9,   5,  30");
  qlv_test::write_text(to / "VNQHSK.DAT", hsk);
}

struct EccWindowsLayout : ::testing::Test {
  void SetUp() override {
    qlv_test::qt_app();
    qlv::ResetProjectData(prj);
  }
  qlv_test::TempDir dir;
  qlv::Project prj;
  qlv::EccLoadState st;
  qlv::MessageRecorder msg;
};

TEST_F(EccWindowsLayout, FishingPortWindowAndChartsOnTheLBlockResults) {
  CopyEngineHsk("l_block", dir.path());
  qlv_test::WriteCharts(dir.path());
  qlv::FishingPortCheck chk(dir.path(), prj, st, msg);
  ASSERT_TRUE(chk.Open());
  {
    qlv::frmFishingPort w(chk, st);
    w.show();
    ASSERT_TRUE(w.txtF(0)->isVisible());
    EXPECT_EQ(qlv_test::expect_layout_ok(&w, {}, "frmFishingPort"), 0);
  }
  const qlv::CaseNames names = qlv::BuildCaseNames(false, "");
  for (const char* phi : {"45", "33"}) {
    chk.EnterPhi(0);
    chk.LeavePhi(0, phi);
    const bool two = chk.GraphCheck() == qlv::FpGraph::Two;
    ASSERT_EQ(two, std::string(phi) == "33");
    qlv::frmGraph g(two, st, names);
    g.show();
    EXPECT_EQ(qlv_test::expect_layout_ok(&g, {}, two ? "frmGraph2" : "frmGraph1"), 0);
    // The axis titles, bold beside the value tables' captions of the same text.
    int titles = 0;
    for (QLabel* l : g.findChildren<QLabel*>())
      if ((l->text() == "tanθ" || l->text() == "|ε|") && l->font().bold()) {
        ++titles;
        EXPECT_EQ(QFontInfo(l->font()).family(), "IPAPGothic");
      }
    EXPECT_EQ(titles, two ? 4 : 2);
  }
}

// Both modes: the partial-factor captions of the caisson, the safety-factor ones of the block
// wall, and the surcharge rows and arbitrary tide of the coverage project.
TEST_F(EccWindowsLayout, HarbourWindowOnTheSamplesResults) {
  for (const char* sample : {"caisson", "block_wall", "coverage"}) {
    SCOPED_TRACE(sample);
    qlv_test::TempDir folder;
    CopyEngineHsk(sample, folder.path());
    qlv::HarbourCheck chk(folder.path(), prj, msg);
    ASSERT_TRUE(chk.Open());
    qlv::frmHarbors w(chk, prj, nullptr);
    w.show();
    ASSERT_FALSE(w.txtH(0)->text().isEmpty());
    EXPECT_EQ(qlv_test::expect_layout_ok(&w, {}, sample), 0);
    const auto notes = w.findChildren<QLabel*>("Label1");
    EXPECT_EQ(notes.size(), 3);
    for (QLabel* n : notes) {
      EXPECT_EQ(QFontInfo(n->font()).family(), "IPAMincho") << n->text().toStdString();
      EXPECT_TRUE(n->font().bold());
    }
  }
}

} // namespace
