// The worked section of the export tests: last study point (X0 -1, Y0 -11.5), zb = ts = th =
// -11.5, bs = bh = -14, shoulders ws = wh = 5, slopes ns = nh = 2, no blocks, both layers
// 20 / 18 / 10 kN/m3 (saturated, wet, submerged); the data set "岸壁" in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "main/project/project_defaults.h"
#include "main/slope_export/bishop_export.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

struct ExportTest : ::testing::Test {
  void SetUp() override {
    qlv::ResetProjectData(*prj);
    prj->WorkDir = dir.path().string();
    prj->PrjPath = (dir.path() / "岸壁").string();
    prj->PrjTitle = "岸壁";
    prj->KntCnt = 1;
    prj->KntDat[0].X = -1, prj->KntDat[0].Y = -11.5;
    prj->MarumeRuleSw = 1;
    auto& v = in.TxtSbr;
    v[4] = v[15] = v[17] = -11.5;
    v[16] = v[18] = -14;
    v[0] = v[2] = 5;
    v[1] = v[3] = 2;
    v[6] = v[11] = 20;
    v[7] = v[12] = 18;
    v[24] = v[25] = 10;
  }
  TempDir dir;
  std::unique_ptr<qlv::Project> prj = std::make_unique<qlv::Project>();
  qlv::HarbourExportInput in;
  qlv::MessageRecorder msg;
};

} // namespace qlv_test
