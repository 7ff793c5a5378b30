// Sections built in code for the weight-stage tests: blocks, study points and factors set in
// the engine tables directly over a new project's (every block slot empty), each test in its own
// current folder with the engine's exit turned into an exception.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine_run.h"
#include "engine/core/tables.h"
#include "engine/weight/jijyu_tables.h"
#include "tests/engine/support/new_project.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

using Pt = std::pair<double, double>;

class WeightTest : public ::testing::Test {
protected:
  WeightTest() : cwd_(dir_.path()) {}

  void SetUp() override {
    load_new_project();
    eng::reset_jijyu_tables();
    // The partial-factor method with every factor 1, so that hand values stay simple.
    for (auto& row : eng::g.psf_tbl)
      for (double& f : row)
        f = 1.0;
    eng::g.psf_method = 1;
    switch_off_load_cases();
    eng::g.case_sw[0] = eng::g.case_sw[12] = 1; // L.W.L. normal state only
  }

  // A block of kind 0 with its vertices given absolutely (stored relative to a base point).
  eng::blk_rec& polygon(int slot, const std::vector<Pt>& vertices, double wet, double sat,
                        int cls = 0) {
    eng::blk_rec& r = block(slot, 0, wet, sat, cls);
    r.nin_x = 10.0;
    r.nin_y = -5.0;
    int i = 0;
    for (auto [x, y] : vertices) {
      r.nin_vtx_x[i] = x - r.nin_x;
      r.nin_vtx_y[i] = y - r.nin_y;
      ++i;
    }
    r.nin_vtx_cnt = static_cast<std::int16_t>(i);
    return r;
  }

  // A zigzag between levels lo and hi over x = 0 to teeth, left to right.
  static std::vector<Pt> zigzag(int teeth, double lo, double hi, bool reverse = false) {
    std::vector<Pt> v;
    for (int i = 0; i <= teeth; ++i)
      v.emplace_back(i, i % 2 == 0 ? lo : hi);
    if (reverse)
      std::reverse(v.begin(), v.end());
    return v;
  }

  // A rectangular block (kind 1) with its lower left corner at (x0, y0), corners clockwise.
  eng::blk_rec& rectangle(int slot, double x0, double y0, double b, double h, double wet,
                          double sat, int cls = 0) {
    eng::blk_rec& r = block(slot, 1, wet, sat, cls);
    const Pt corners[4] = {{x0, y0}, {x0, y0 + h}, {x0 + b, y0 + h}, {x0 + b, y0}};
    for (int i = 0; i < 4; ++i) {
      r.nin_vtx_x[10 + i] = corners[i].first;
      r.nin_vtx_y[10 + i] = corners[i].second;
    }
    r.nin_x = x0;
    r.nin_y = y0;
    return r;
  }

  // Study point k at (x, y), related to the given block slots; knt_cnt grows to cover it.
  eng::knt_rec& point(int k, double x, double y, std::initializer_list<int> blocks) {
    eng::knt_rec& p = eng::g.knt_tbl[k];
    p.no = k;
    p.x = p.x_in = x;
    p.y = p.y_in = y;
    for (int b : blocks)
      p.blk_sw[b] = 1;
    if (eng::g.knt_cnt < k + 1)
      eng::g.knt_cnt = k + 1;
    return p;
  }

  // Runs f and returns the text of the fatal stop with "mode.flg", or nothing when f returns.
  struct Stop {
    int exit_code;
    std::string text, mode_flg;
  };
  template <class F> std::optional<Stop> stop_of(F&& f) {
    seams_.ui.messages.clear();
    try {
      f();
    } catch (const eng::EngineExit& e) {
      std::string text = seams_.ui.messages.empty() ? "" : seams_.ui.messages.back().text;
      return Stop{e.exit_code, text, read_text(dir_.path() / "mode.flg")};
    }
    return std::nullopt;
  }

  const std::filesystem::path& folder() const { return dir_.path(); }
  RecordingUi& ui() { return seams_.ui; }

private:
  eng::blk_rec& block(int slot, int kind, double wet, double sat, int cls) {
    eng::blk_rec& r = eng::g.blk_tbl[slot];
    r.kind = static_cast<std::int16_t>(kind);
    r.nin_kind = r.kind;
    r.nin_psf = static_cast<std::int16_t>(cls);
    std::snprintf(r.nin_name, sizeof r.nin_name, "BLK%c", 'A' + slot);
    r.nin_gamma[0] = wet;
    r.nin_gamma[1] = sat - 10.1;
    r.nin_gamma[2] = sat;
    r.nin_w_len = r.nin_m_len = 1.0;
    eng::g.blk_no[slot] = slot;
    return r;
  }

  TempDir dir_;
  ScopedCwd cwd_;
  EngineSeams seams_;
};

} // namespace qlv_test
