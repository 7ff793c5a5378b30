// Study points and stability rows built in code for the stability and base-reaction stages,
// on top of the water-and-wave fixture (its cwd, seams and factor defaults).
#pragma once

#include <string>
#include <vector>

#include "engine/core/result_tables.h"
#include "engine/weight/jijyu_tables.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "tests/engine/actions/actions_fixture.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

class ChecksTest : public ActionsTest {
protected:
  void SetUp() override {
    ActionsTest::SetUp();
    eng::reset_result_tables();
    eng::reset_jijyu_tables();
  }
  void TearDown() override {
    eng::reset_result_tables();
    eng::reset_jijyu_tables();
    ActionsTest::TearDown();
  }

  // Lines of a file of the current folder as UTF-8; line 2 of a report (its run date and time)
  // is left out.
  static std::vector<std::string> file_lines(const char* name, bool report) {
    std::vector<std::string> v =
        qlv_test::read_lines_utf8(plat::here(name)).value_or(std::vector<std::string>{"(missing)"});
    if (report && v.size() > 1)
      v.erase(v.begin() + 1);
    return v;
  }

  // Sets the four sums of case c, point j in every factor and surcharge variant.
  static void loads(int c, int j, double v, double mv, double h, double mh) {
    eng::shousa_row_rec& row = eng::shousa_tbl[c].row[j];
    for (int k = 0; k < eng::kPsfVarMax; ++k)
      for (int l = 0; l < eng::kSurVarMax; ++l) {
        row.sums[eng::sum::v][k][l] = v;
        row.sums[eng::sum::mv][k][l] = mv;
        row.sums[eng::sum::h][k][l] = h;
        row.sums[eng::sum::mh][k][l] = mh;
      }
  }
};

} // namespace qlv_test
