// A small quay wall in the engine tables of a new project for the input-conditions report and
// its figures: one rectangular block from -10 m to +2 m, 5 m wide, with study points on its front
// face.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "engine/actions/calc_doatsu.h"
#include "engine/checks/calc_shousa.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "tests/engine/support/engine_folder.h"
#include "tests/engine/support/new_project.h"

namespace qlv_test {

class SkjknTest : public EngineFolderTest {
protected:
  void SetUp() override {
    EngineFolderTest::SetUp();
    load_new_project();
    reset_stage_results();
    auto& g = eng::g;
    for (int i = 0; i < eng::kPdtNoMax; ++i)
      g.pdt_no[i] = i;
    const int ymd[3] = {26, 3, 2}, hms[3] = {9, 5, 7};
    std::memcpy(g.run_ymd, ymd, sizeof ymd);
    std::memcpy(g.run_hms, hms, sizeof hms);
    std::strcpy(g.shori_file, "quay");
    std::strcpy(g.sec_prefix, "Sec.");
    set_tide(0, "L.W.L.", 0.0, 0.5);
    set_tide(1, "H.W.L.", 1.5, 1.0);
    set_tide(2, "任意潮位", 0.8, 1.2);
    g.kijun = 1;
    g.wall_top_lv = 2.0;
    g.wall_base_lv = -10.0;

    auto& b = g.blk_tbl[0];
    b.kind = 1;
    const double xs[] = {0.0, 5.0, 5.0, 0.0}, ys[] = {-10.0, -10.0, 2.0, 2.0};
    for (int k = 0; k < 4; ++k) {
      b.nin_vtx_x[10 + k] = xs[k];
      b.nin_vtx_y[10 + k] = ys[k];
    }
    b.nin_label_x = 2.5;
    b.nin_label_y = -4.0;
    set_points(2);
  }
  void TearDown() override {
    reset_stage_results();
    EngineFolderTest::TearDown();
  }

  // The results of other stages that these writers read live beside the engine tables.
  static void reset_stage_results() {
    eng::ankar_on = 0;
    eng::ankar_sel = 0;
    for (auto& row : eng::doatsu_tbl)
      for (auto& rec : row)
        rec = eng::doatsu_rec{};
  }

  static void set_tide(int row, const char* utf8_name, double tide, double rwl) {
    std::strcpy(eng::g.case_tide_nm[row], plat::sj(utf8_name).c_str());
    eng::g.case_tide[row] = tide;
    eng::g.case_rwl[row] = rwl;
  }

  // Switches on exactly the given cases and derives the flags the driver derives.
  static void set_cases(const std::vector<int>& cases) {
    auto& g = eng::g;
    std::memset(g.case_sw, 0, sizeof g.case_sw);
    std::memset(g.case_flags, 0, sizeof g.case_flags);
    for (int c : cases)
      g.case_sw[c] = 1;
    for (int r = 0; r < 3; ++r)
      g.case_sw[12 + r] = g.case_sw[3 * r] | g.case_sw[3 * r + 1] | g.case_sw[3 * r + 2];
    g.case_flags[0] = g.case_sw[1] | g.case_sw[4] | g.case_sw[7];
    g.case_flags[5] = g.case_sw[2] | g.case_sw[5] | g.case_sw[8];
    g.case_hwl = g.case_tide[1];
    g.case_lwl = g.case_tide[0];
  }

  // n study points on the front face, 0.8 m apart from the top down, all related to block A;
  // the last one carries the earth-pressure action points on the back face.
  static void set_points(int n) {
    auto& g = eng::g;
    g.knt_cnt = n;
    for (int i = 0; i < n; ++i) {
      auto& k = g.knt_tbl[i];
      k.no = i;
      k.x = k.x_in = 0.0;
      k.y = k.y_in = 2.0 - 0.8 * (i + 1);
      k.blk_sw[0] = 1;
    }
    auto& k = g.knt_tbl[n - 1];
    k.dap_n = 3;
    const double ay[] = {2.0, -4.0, -10.0};
    for (int j = 0; j < 3; ++j) {
      k.dap_x[j] = 5.0;
      k.dap_y[j] = ay[j];
    }
  }
};

} // namespace qlv_test
