// Engine tables and result tables filled directly for the tests of the result files and the
// summaries: three study points, two ground sections (sandy over clay, rock) and three active
// cases (L.W.L. seismic with the fill pull-out check, H.W.L. normal with the surcharge variants,
// arbitrary tide receding wave). Every value is distinct, so a value written in the wrong place
// shows; all have at most three decimals (x of the eccentric-load record four), so they read
// back exactly.
#pragma once

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "tests/engine/support/new_project.h"

namespace qlv_test {

// Hands out 1.125, 2.25, -3.375, ... (every third one negative), all different and below 900
// in magnitude so that they keep the width of an "%8.3f" field.
class DistinctValues {
public:
  double operator()() {
    ++n_;
    // A whole number of thousandths divided once: the double that "%.3f" text reads back as.
    double v = ((n_ % 800) * 1125 + n_ / 800) / 1000.0;
    return n_ % 3 == 0 ? -v : v;
  }

private:
  int n_ = 0;
};

inline void set_text(char* field, std::size_t size, const std::string& utf8) {
  std::string s = plat::sj(utf8);
  std::memset(field, 0, size);
  std::memcpy(field, s.data(), s.size() < size ? s.size() : size - 1);
}
template <std::size_t N> void set_text(char (&field)[N], const std::string& utf8) {
  set_text(field, N, utf8);
}

inline constexpr int kFixtureCases[] = {1, 3, 8};

// The run date and time of the fixtures: 2026-03-02 9:05:07.
inline void set_run_stamp() {
  const int ymd[3] = {26, 3, 2}, hms[3] = {9, 5, 7};
  for (int i = 0; i < 3; ++i) {
    eng::g.run_ymd[i] = ymd[i];
    eng::g.run_hms[i] = hms[i];
  }
}

// Fills the stability, pull-out and bearing results of case c.
inline void fill_case_results(int c, DistinctValues& next) {
  using namespace eng;
  shousa_rec& st = shousa_tbl[c];
  for (int j = 0; j < kKntMax; ++j) {
    shousa_chk_rec& k = st.chk[j];
    for (int s = 0; s < kSurVarMax; ++s) {
      for (int v = 0; v < kPsfVarMax; ++v) {
        k.fs[v][s] = next();
        k.fo[v][s] = next();
        k.fs_plain[v][s] = next();
        k.fo_plain[v][s] = next();
      }
      k.base_b[s] = next();
      k.res_x[s] = next();
      k.ecc[s] = next();
      k.ecc_allow[s] = next();
    }
  }
  for (int s = 0; s < kSurVarMax; ++s) {
    hsk_rec& h = st.hsk[s];
    h.v = next();
    h.h = next();
    h.incl = next();
    h.q = next();
    h.qd = next();
    h.hd = next();
    h.load_b = next();
    h.kind = s == 0 ? 2 : 1;
    hsk_reaction_rec& r = st.hsk_reaction[s];
    r.r.v = next();
    r.r.h = next();
    r.r.b = next();
    r.r.load_b = next();
    r.r.x = (21234 + 10000 * (c + s)) / 10000.0; // four decimals in the exchange file
    r.r.ecc = next();
    r.r.p1 = next();
    r.r.p2 = next();
    r.r.dist_kind = s == 0 ? 1 : 4;
    r.incl = next();
    r.q = next();
    r.b2x = next();
    r.h = next();
  }

  snaka_rec& sn = snaka_tbl[c];
  for (int j = 0; j < kKntMax; ++j)
    for (int s = 0; s < kSurVarMax; ++s) {
      sn.pt[j].fs[s] = next();
      sn.pt[j].fs_req[s] = next();
      sn.pt[j].ratio[s] = next();
      sn.pt[j].mf_total = next();
      sn.pt[j].mf_d = next();
      sn.pt[j].mv_k[s] = next();
      sn.pt[j].mv_d[s] = next();
      sn.pt[j].mh_k[s] = next();
      sn.pt[j].s_d[s] = next();
    }

  shiji_rec& sj = shiji_tbl[c];
  for (int s = 0; s < kSurVarMax; ++s) {
    hanryoku_rec& h = sj.hanryoku[s];
    // A reaction the ground takes: the writers read a cancelled bearing check from these.
    h.p1 = std::fabs(next());
    h.p2 = std::fabs(next());
    h.load_b = std::fabs(next());
    h.ecc = next();
    h.x = next();
    h.incl_deg = next();
    for (int i = 0; i < kJibMax; ++i) {
      jib_head_rec& head = sj.jib_head[s][i];
      head.y_mb = next();
      head.y_lb = next();
      for (auto* q :
           {&sj.suna[s][i].qa, &sj.suna[s][i].q1, &sj.suna[s][i].q2, &sj.suna[s][i].width,
            &sj.nendo[s][i].qa, &sj.nendo[s][i].q1, &sj.nendo[s][i].q2, &sj.nendo[s][i].width,
            &sj.kairyo[s][i].qa, &sj.kairyo[s][i].q1, &sj.kairyo[s][i].q2, &sj.kairyo[s][i].width,
            &sj.ganban[s][i].qa, &sj.ganban[s][i].q1, &sj.ganban[s][i].q2, &sj.ganban[s][i].width,
            &sj.yugen[s][i].l1_len, &sj.yugen[s][i].l2_len, &sj.yugen[s][i].q_eq})
        *q = next();
    }
  }
}

// The whole fixture over a new project's tables, its load cases off; the result tables are reset
// first.
inline void fill_result_fixture() {
  using namespace eng;
  load_new_project();
  switch_off_load_cases();
  reset_result_tables();
  DistinctValues next;

  set_text(g.shori_file, "岸壁検討-01");
  set_run_stamp();
  g.kijun = 1;
  g.psf_method = 1;
  g.jskajyu_bearing_sw = 1;
  g.jskajyu_stab_sw = 1;
  g.knt_cnt = 3;
  g.jib_cnt = 2;
  g.jib_tbl[0].type = 2;
  g.jib_tbl[1].type = 6;
  set_text(g.case_tide_nm[0], "L.W.L.");
  set_text(g.case_tide_nm[1], "H.W.L.");
  set_text(g.case_tide_nm[2], "任意潮位");
  for (int r = 0; r < kTideUsed; ++r) {
    g.case_tide[r] = next();
    g.case_rwl[r] = next();
  }
  for (auto& row : g.sf_tbl) {
    row[0] = next();
    row[1] = next();
  }
  g.sf_hensin[0] = next();
  g.sf_hensin[1] = next();
  for (int j = 0; j < g.knt_cnt; ++j) {
    g.knt_tbl[j].x = next();
    g.knt_tbl[j].y = next();
  }
  for (int c : kFixtureCases) {
    g.case_sw[c] = 1;
    fill_case_results(c, next);
    for (int j = 0; j < kKntMax; ++j)
      shousa_tbl[c].sur_n[j] = 1;
    shiji_tbl[c].row_cnt = 1;
  }
  // H.W.L. normal: the surcharge acts at the first and the lowest study point.
  shousa_tbl[3].sur_n[0] = 2;
  shousa_tbl[3].sur_n[2] = 2;
  shiji_tbl[3].row_cnt = 2;
  // L.W.L. seismic: the fill pull-out check at the two upper points; anchors at point 1.
  snaka_tbl[1].done = 1;
  snaka_tbl[1].pt[0].done = 1;
  snaka_tbl[1].pt[1].done = 1;
  shousa_tbl[1].row[1].anc_on[0] = 1;
  // The first section's sandy layer takes the finite-upper-layer form in the receding-wave case.
  shiji_tbl[8].jib_head[0][0].spread = 1;
  shiji_tbl[8].jib_head[1][0].spread = 1;
}

} // namespace qlv_test
