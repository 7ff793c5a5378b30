// Report writers of the checks tested on tables filled in code: the other external forces of
// the cases are cleared with the result tables, and a writer's lines come back as UTF-8.
#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/actions/calc_gairyoku.h"
#include "platform/cp932.h"
#include "tests/engine/checks/checks_fixture.h"
#include "tests/engine/support/result_fixture.h"
#include "tests/support/report_reader.h"

namespace qlv_test {

class CheckReportTest : public ChecksTest {
protected:
  // Report numbers as their entries, the run stamp of the result fixture, two tide rows
  // (L.W.L. +0.000, H.W.L. +1.500) and two study points a (+2.500) and b (-4.000).
  void SetUp() override {
    ChecksTest::SetUp();
    std::memset(eng::gairyoku_tbl, 0, sizeof eng::gairyoku_tbl);
    for (int i = 0; i < eng::kPdtNoMax; ++i)
      eng::g.pdt_no[i] = i;
    set_text(eng::g.shori_file, "岸壁検討-01");
    set_run_stamp();
    set_text(eng::g.case_tide_nm[0], "L.W.L.");
    set_text(eng::g.case_tide_nm[1], "H.W.L.");
    eng::g.case_tide[0] = 0.0;
    eng::g.case_tide[1] = 1.5;
    point(0, 0.0, 2.5);
    point(1, 0.0, -4.0);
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

  // Item it of variant k holds (it + 1) x 10 + k / 10 and sum q of variant k and surcharge
  // variant l 1000 (l + 1) + 100 k + q, so a value taken from the wrong place shows; buoyancy is
  // stored negated as the stage stores it.
  static void fill_row(eng::shousa_row_rec& row) {
    using namespace eng;
    for (int it = 0; it < kShousaItemMax; ++it)
      for (int k = 0; k < kPsfVarMax; ++k)
        row.items[it][k] = (it + 1) * 10 + k / 10.0;
    for (int k = 0; k < kPsfVarMax; ++k) {
      row.items[item::wf][k] = -row.items[item::wf][k];
      row.items[item::wf_m][k] = -row.items[item::wf_m][k];
      for (int l = 0; l < kSurVarMax; ++l)
        for (int q = 0; q < kShousaSumMax; ++q)
          row.sums[q][k][l] = 1000.0 * (l + 1) + 100.0 * k + q;
    }
  }

  // Compares a written file with its golden copy in tests/engine/checks/golden/; with
  // QLV_UPDATE_GOLDEN=1 (tools/update_golden.sh) the copy is written instead.
  static void expect_golden(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path =
        std::filesystem::path(QLV_SOURCE_DIR) / "tests/engine/checks/golden" / name;
    const char* update = std::getenv("QLV_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << bytes;
      return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden copy " << path;
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(utf8_lines(bytes), utf8_lines(golden.str())) << name;
    EXPECT_EQ(bytes, golden.str()) << name << ": line ends or bytes differ";
  }
};

} // namespace qlv_test
