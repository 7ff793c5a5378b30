// Report writers of the checks tested on tables filled in code: the other external forces of
// the cases are cleared with the result tables, and a writer's lines come back as UTF-8.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "engine/actions/calc_gairyoku.h"
#include "platform/cp932.h"
#include "tests/engine/checks/checks_fixture.h"
#include "tests/support/report_reader.h"

namespace qlv_test {

class CheckReportTest : public ChecksTest {
protected:
  void SetUp() override {
    ChecksTest::SetUp();
    std::memset(eng::gairyoku_tbl, 0, sizeof eng::gairyoku_tbl);
  }
  void TearDown() override {
    std::memset(eng::gairyoku_tbl, 0, sizeof eng::gairyoku_tbl);
    ChecksTest::TearDown();
  }

  // Adds an other external force of case c at point j with the same values in every variant.
  static void other_force(int c, int j, bool horizontal, const std::string& name, double f,
                          double m) {
    eng::gairyoku_pt_rec& p = eng::gairyoku_tbl[c].pt[j];
    int& n = horizontal ? p.nh : p.nv;
    char(&text)[eng::kGaiEntryNameLen] = horizontal ? p.h_name[n] : p.v_name[n];
    const std::string cp = plat::sj(name);
    std::memcpy(text, cp.data(), cp.size());
    for (int k = 0; k < eng::kPsfVarMax; ++k) {
      (horizontal ? p.h_d : p.v_d)[n][k] = f;
      (horizontal ? p.h_md : p.v_md)[n][k] = m;
    }
    ++n;
  }

  static std::vector<std::string> lines_of(const plat::LineWriter& w) {
    return utf8_lines(w.bytes());
  }
};

} // namespace qlv_test
