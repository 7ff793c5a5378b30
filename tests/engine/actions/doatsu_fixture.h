// A small study-point set-up for the earth-pressure stage: points, soils and levels built in
// code over a new project's tables, the stage run in a fresh folder with the recording UI.
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/actions/calc_doatsu.h"
#include "engine/actions/doatsu_work.h"
#include "engine/core/engine_run.h"
#include "engine/core/tables.h"
#include "tests/engine/support/engine_folder.h"
#include "tests/engine/support/new_project.h"

namespace qlv_test {

struct Soil {
  double phi, delta, delta_e, wet, sub, sat;
};
inline constexpr Soil kSoil30{30, 15, 15, 18, 10, 20};

class DoatsuStageTest : public EngineFolderTest {
protected:
  void SetUp() override {
    EngineFolderTest::SetUp();
    load_new_project();
    clear_results();
    eng::g.knt_cnt = 1;
    for (int c = 0; c < eng::kCaseMax; ++c) // as the driver sets them
      eng::g.case_ds[0][c] = c;
    // Residual water far below: dry unless a test raises it.
    eng::g.case_rwl[0] = -99.0;
    eng::g.case_rwl[1] = -99.0;
    set_single_soil(kSoil30);
  }
  void TearDown() override {
    clear_results();
    eng::free_doatsu_work();
    EngineFolderTest::TearDown();
  }

  static void clear_results() {
    eng::clear_not_computed();
    for (auto& row : eng::doatsu_tbl)
      for (eng::doatsu_rec& rec : row) {
        for (auto& p : rec.pt)
          p = eng::doatsu_pt_rec{};
        for (auto& a : rec.ards)
          a = eng::doatsu_lay_rec{};
        rec.ards_last = eng::doatsu_lay_rec{};
        rec.jsk = eng::jsk_rec{};
      }
  }

  static void set_single_soil(const Soil& s) {
    eng::haimen_rec& h = eng::g.haimen_dat;
    eng::g.haimen_sw = 1;
    h.phi[0] = s.phi;
    h.delta[0][0] = s.delta;
    h.delta[0][1] = s.delta_e;
    h.gamma[0][0] = s.wet;
    h.gamma[0][1] = s.sub;
    h.gamma[0][2] = s.sat;
  }

  // Study point i at (x, y) with its action points from the top down.
  static void set_point(int i, double x, double y,
                        std::initializer_list<std::pair<double, double>> pts) {
    eng::knt_rec& k = eng::g.knt_tbl[i];
    k.no = i;
    k.x = k.x_in = x;
    k.y = k.y_in = y;
    int n = 0;
    for (auto [px, py] : pts) {
      k.dap_x[n] = px;
      k.dap_y[n] = py;
      ++n;
    }
    k.dap_n = n;
  }

  // Layer j of study point i (several-layer backfill).
  static void set_layer(int i, int j, const Soil& s) {
    eng::g.haimen_sw = 0;
    eng::haimen_rec& l = eng::g.knt_tbl[i].lay;
    l.phi[j] = s.phi;
    l.delta[j][0] = s.delta;
    l.delta[j][1] = s.delta_e;
    l.gamma[j][0] = s.wet;
    l.gamma[j][1] = s.sub;
    l.gamma[j][2] = s.sat;
  }

  // A uniform surcharge q over [x1, x2) in every load case.
  static void set_surcharge(int r, double x1, double x2, double q) {
    eng::g.jskajyu_x1[r] = x1;
    eng::g.jskajyu_x2[r] = x2;
    for (double& v : eng::g.jskajyu_q[r])
      v = q;
  }

  static void only_cases(std::initializer_list<int> cases) {
    for (int& s : eng::g.case_sw)
      s = 0;
    for (int c : cases)
      eng::g.case_sw[c] = 1;
  }

  // The stage as the driver runs it; the exit code when it ended the engine, else -1.
  int run_stage() {
    return exit_code_of([] {
      eng::alloc_doatsu_work();
      eng::calc_doatsu();
    });
  }

  static const eng::doatsu_pt_rec& pt(int case_no, int i) {
    return eng::doatsu_tbl[case_no / 3][case_no % 3].pt[i];
  }
};

} // namespace qlv_test
