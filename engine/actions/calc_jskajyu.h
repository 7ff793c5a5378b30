// Surcharge on the wall stage: the surcharge lying on the wall body seaward of where the earth
// pressure of a study point begins, as vertical loads with their moments and, in the seismic
// state, their inertia forces.
#pragma once

#include <vector>

#include "engine/actions/calc_doatsu.h"
#include "engine/core/tables.h"

namespace eng {

inline constexpr int kJskVarMax = 5; // factor variants

// One study point in one factor variant. The per-piece arrays hold np entries of the case's
// ground surface shape; the first n are used. kN/m2, m, kN/m, kN·m/m.
struct jskajyu_pt_rec {
  int n = 0;
  std::vector<double> w, b, vk;
  double gamma_q = 1.0;
  std::vector<double> vd, x, vd_x;
  double kh = 0.0;
  double gamma_pf = 1.0;
  double khd = 0.0;
  std::vector<double> hd, y, hd_y;
  double sum_vd = 0.0, sum_vd_x = 0.0, sum_hd = 0.0, sum_hd_y = 0.0;
};

// Surcharge on the wall of one load case.
struct jskajyu_rec {
  jskajyu_pt_rec var[kJskVarMax][kKntMax];
  int present = 0;           // some study point carries surcharge in variant 0
  int pt_present[kKntMax]{}; // the study point carries a piece in variant 0
  int differs_q[kJskVarMax]{};
  int differs_kh[kJskVarMax]{};
};

// One record per load case, 3 x tide row + state.
extern jskajyu_rec jskajyu_tbl[kCaseMax];

// Computes the surcharge on the wall per active case and factor variant. Returns 0.
int calc_jskajyu();

// Fresh point records of one variant for the study points in use, arrays sized by np.
void alloc_jskajyu_var(int variant, const jsk_rec& jsk, jskajyu_pt_rec* var);

// Fills the record of study point i for state s and variant k. Returns 0.
int calc_jskajyu_pt(int state, int variant, int point, const jsk_rec& jsk, jskajyu_pt_rec& p);

// The record that carries the factors of variant k of a case: that of the first study point
// with a piece (of point 0 when none has one).
const jskajyu_pt_rec& jskajyu_factor_record(const jskajyu_rec& rec, int k);

// Sets differs_q and differs_kh of every active case. Returns 0.
int set_jskajyu_factor_flags();

} // namespace eng
