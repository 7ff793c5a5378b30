// Residual water pressure stage.
#pragma once

#include "engine/actions/knt_force.h"
#include "engine/core/tables.h"

namespace eng {

// Points of one diagram: 3 from the levels of the water and the wall, and up to 2 per study
// point (its level and its lowest earth-pressure action point).
inline constexpr int kZansuiLvMax = 3 + 2 * kKntMax;

inline constexpr int kZansuiComputed = 0;
inline constexpr int kZansuiNoDifference = 1; // R.W.L. equals the tide level
inline constexpr int kZansuiBelowEnd = 2;     // R.W.L. at or below the lower end

// The design residual water level of one factor case.
struct zansui_rwl_rec {
  double tide;  // tide level of the row
  double rwl;   // characteristic R.W.L.
  double gamma; // residual-water-level factor of the case
  double rwl_d; // design R.W.L., rounded
  int status;   // kZansuiComputed, kZansuiNoDifference or kZansuiBelowEnd
  double dh;    // rwl_d - tide (0 when below 0.0001)
  double pw;    // gamma_w x dh, rounded
};

// The pressure diagram of one factor case, linear between its points from the top down.
struct zansui_lv_rec {
  int n;
  double p[kZansuiLvMax];
  double Lv[kZansuiLvMax];
  int KntNo[kZansuiLvMax]; // study point of the piece ending at this point; -1 none
};

struct zansui_rec {
  zansui_rwl_rec rwl_case[kPsfCaseMax];
  zansui_lv_rec lst[kPsfCaseMax];
  knt_force_rec knt[kPsfCaseMax][kKntMax];
  int psf_flag[kPsfCaseMax]; // 0 factor 1.0, 1 differs, 2 receding-wave case equal to the normal
  int done;                  // 1 the row was computed
};

extern zansui_rec zansui_tbl[kTideUsed];

// Computes the residual water pressure per active tide row and factor case. Returns -1 when
// zansui_sw is 1 (the table is then only cleared), else 0.
int calc_zansui();

} // namespace eng
