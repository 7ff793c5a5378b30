// A program folder with a small bearing-capacity table, a project on it and a ground page.
#pragma once

#include <string>

#include "main/ground/ground_page.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

// Records of 4 + 8 + 6 characters, the line end counted in the last field. The values differ
// from the closed formula so that a test sees which source gave them.
inline const std::string kSmallTable = "heading\r\n"
                                       "  30   11.1122.2\r\n"
                                       "  35   37.1533.3\r\n";

struct GroundFixture {
  TempDir work;
  std::unique_ptr<qlv::Project> prj = NewProject();
  qlv::MessageRecorder msg;
  qlv::GroundForm f;

  explicit GroundFixture(bool with_table = true) {
    prj->WorkDir = work.path().string();
    if (with_table)
      write_text(work.path() / "sj_keisu", kSmallTable);
  }
  qlv::GroundContext ctx() { return {*prj, msg}; }
  // Section A of the given type in use, loaded and shown on its tab.
  void OpenSection(int type) {
    prj->JbCnt = 1;
    prj->JbDat[0].Type = type;
    qlv::LoadGroundPage(f, *prj);
    qlv::LoadGroundSection(f, ctx(), 0);
  }
  void Type(int index, const std::string& text) { qlv::SetGroundInput(f, ctx(), index, text); }
};

} // namespace qlv_test
