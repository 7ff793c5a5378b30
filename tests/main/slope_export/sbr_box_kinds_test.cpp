// The mound levels of the harbour-standard window's section boxes as the exports judge them (the
// window's own walk of every box is tests/main/eccload/ui/harbour_boxes_test.cpp): both sides'
// bottoms in one stop, named by the first one, each with its top and the wall's base; what
// belongs there from the ground page, by the depth each ground type takes as its mound.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "main/eccload/harbour.h"
#include "main/project/project_defaults.h"
#include "main/slope_export/export_input.h"

namespace {

// Sound mound levels: the wall's base and the tops at -11.5, the bottoms at -14.
qlv::HarbourExportInput Sound() {
  qlv::HarbourExportInput in;
  in.TxtSbr[4] = in.TxtSbr[15] = in.TxtSbr[17] = -11.5;
  in.TxtSbr[16] = in.TxtSbr[18] = -14.0;
  in.TxtSbr[6] = in.TxtSbr[11] = 20;
  in.TxtSbr[7] = in.TxtSbr[12] = 18;
  in.TxtSbr[24] = in.TxtSbr[25] = 10;
  return in;
}

std::unique_ptr<qlv::Project> Grounds() {
  auto prj = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*prj);
  prj->KntCnt = 2;
  prj->KntDat[1].Y = -11.5;
  prj->JbCnt = 3;
  prj->JbDat[0].Type = 1; // sand: the mound is DS1
  prj->JbDat[0].Ds = {2.0, 0.5};
  prj->JbDat[1].Type = 3; // clay: the mound is DN1
  prj->JbDat[1].Dn = {1.5, 0.5};
  prj->JbDat[1].Ds = {9.0, 9.0};
  prj->JbDat[2].Type = 0; // not set: gives nothing
  return prj;
}

TEST(SdwMoundLevels, BothSidesInOneStopWithTheGroundPagesBottoms) {
  const auto prj = Grounds();
  EXPECT_TRUE(qlv::FindSdwInputs(Sound(), *prj).empty());

  const struct {
    const char* name;
    double sea, harbour; // the bottoms
    int box;             // the box of the stop, -1 none
    bool sea_named, harbour_named;
  } cases[] = {
      {"the window's default bottoms of 0", 0, 0, 16, true, true},
      {"the harbour side alone", -14, -11.4, 18, false, true},
      {"a sea bottom at its top and the wall's base", -11.5, -14, -1, false, false},
      {"a sea bottom above them within the tolerance", -11.49995, -14, -1, false, false},
      {"a sea bottom above them by the tolerance", -11.4998, -14, 16, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    qlv::HarbourExportInput in = Sound();
    in.TxtSbr[16] = c.sea;
    in.TxtSbr[18] = c.harbour;
    const std::vector<qlv::BoxFinding> found = qlv::FindSdwInputs(in, *prj);
    if (c.box < 0) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].box, c.box);
    EXPECT_TRUE(found[0].stop);
    const std::string text = qlv::BoxFindingText(found[0]);
    EXPECT_EQ(text.find("  捨石下端高（港外側） = ") != std::string::npos, c.sea_named) << text;
    EXPECT_EQ(text.find("  捨石下端高（港内側） = ") != std::string::npos, c.harbour_named) << text;
    EXPECT_NE(text.find("  A断面 -13.500 （検討点 -11.500 − ＤS1 2.000）"), std::string::npos)
        << text;
    EXPECT_NE(text.find("  B断面 -13.000 （検討点 -11.500 − ＤN1 1.500）"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("C断面"), std::string::npos) << text;
  }
}

} // namespace
