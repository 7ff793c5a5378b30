// The check on the caisson of the sample project, end to end through the dialog's core in a copy
// of the program folder: the results shown and the report and figure against their golden
// copies (QLV_UPDATE_GOLDEN=1 rewrites them: tools/update_golden.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "main/floating/fu_calc.h"
#include "main/floating/fu_dialog.h"
#include "main/project/load_project.h"
#include "main/project/project_defaults.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(QLV_SOURCE_DIR) / "tests/main/floating/golden";

// The caisson sample, its work folder the program folder copy.
bool LoadCaissonSample(qlv::Project& prj, const qlv_test::ProgramFolder& folder,
                       qlv::MessageRecorder& msg) {
  qlv::ResetProjectData(prj);
  if (!qlv::LoadProjectFiles(
          prj, (fs::path(QLV_SOURCE_DIR) / "examples/caisson/ケーソン岸壁-10m.TJ2").string(), msg))
    return false;
  prj.WorkDir = folder.path().string();
  return true;
}

TEST(FloatingSample, StableWithoutStabiliser) {
  qlv_test::ProgramFolder folder;
  auto owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::MessageRecorder msg;
  ASSERT_TRUE(LoadCaissonSample(prj, folder, msg));
  prj.SideTitle = "無題"; // the side files go to the program folder copy
  qlv::FuForm f;
  qlv::LoadFuForm(f, prj);
  ASSERT_EQ(f.FuCaisson, std::vector<int>{0});
  qlv::FuModule mod;
  qlv::FuCalculations calc(prj, mod, msg);
  ASSERT_TRUE(
      qlv::CalculateFu(f, prj, calc, msg, [] { return qlv::FuStamp{2026, 12, 13, 9, 30, 0}; }));
  EXPECT_TRUE(msg.entries.empty());
  // d 7.338, GM 0.451 > 0.05·d 0.367: stable, the lower row empty.
  EXPECT_EQ(f.Lbl_KekOrg[qlv::kFuResD].Text, "7.338");
  EXPECT_EQ(f.Lbl_KekOrg[qlv::kFuResGM].Text, "0.451");
  EXPECT_EQ(f.Lbl_KekOrg[qlv::kFuResGMLim].Text, "0.367");
  EXPECT_EQ(f.Lbl_HanOrg[0].Text, "OK");
  EXPECT_EQ(f.Lbl_Kek[qlv::kFuResGM].Text, "----");

  for (const char* name : {"22FYJ00.PDT", "M_FU000.PZK"}) {
    const std::string got = qlv_test::read_text(folder.path() / name);
    if (std::getenv("QLV_UPDATE_GOLDEN")) {
      fs::create_directories(kGolden);
      qlv_test::write_text(kGolden / name, got);
      continue;
    }
    EXPECT_EQ(got, qlv_test::read_text(kGolden / name)) << name;
  }
}

// An arbitrary load of 1e308 kN makes the moments of the caisson infinite: no report, no figure,
// and no judgement in the table, where 0.000 would read as a result.
TEST(FloatingSample, ALoadBeyondNumbersWritesNothingAndJudgesNothing) {
  qlv_test::ProgramFolder folder;
  auto owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::MessageRecorder msg;
  ASSERT_TRUE(LoadCaissonSample(prj, folder, msg));
  prj.SideTitle = "無題";
  qlv::FuForm f;
  qlv::LoadFuForm(f, prj);
  ASSERT_EQ(qlv::kFuBoxes[17].Index, qlv::kFuInLoadW);
  f.Txt_Inp[17] = "1e308";
  f.Txt_Inp[18] = "5.000";
  f.Txt_Inp[19] = "10.000";
  qlv::FuModule mod;
  qlv::FuCalculations calc(prj, mod, msg);
  ASSERT_TRUE(
      qlv::CalculateFu(f, prj, calc, msg, [] { return qlv::FuStamp{2026, 12, 13, 9, 30, 0}; }));
  // The search's own message may come first ("自動計算できませんでした…"); the stop ends it.
  ASSERT_FALSE(msg.entries.empty());
  EXPECT_NE(msg.entries.back().text.find("の値が有限の数値になりません。"), std::string::npos)
      << msg.entries.back().text;
  EXPECT_EQ(msg.entries.back().caption, qlv::kFuCaption);
  for (const char* name : {"22FYJ00.PDT", "M_FU000.PZK", "M_FU001.PZK", "UNTITLED.KFU"})
    EXPECT_FALSE(fs::exists(folder.path() / name)) << name;
  EXPECT_TRUE(fs::exists(folder.path() / "UNTITLED.KFD")); // the inputs stay
  for (const auto* row : {&f.Lbl_HanOrg, &f.Lbl_Han})
    for (const qlv::FuLabel& l : *row)
      EXPECT_EQ(l.Text, "----");
  EXPECT_EQ(f.Lbl_KekOrg[qlv::kFuResGM].Text, "----");
  EXPECT_NE(prj.FuPdtOn, -1);
}

} // namespace
