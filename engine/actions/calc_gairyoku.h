// Other external forces stage.
#pragma once

#include "engine/core/tables.h"

namespace eng {

inline constexpr int kGaiEntryMax = 20;     // entry slots per direction (10 forces fill at most 10)
inline constexpr int kGaiEntryNameLen = 22; // 21 bytes and the terminator

// The other external forces that act at one study point of one case: vertical entries, then
// horizontal ones, with arms, moments and per-variant design parts and sums.
struct gairyoku_pt_rec {
  int nv;
  char v_name[kGaiEntryMax][kGaiEntryNameLen];
  double v_k[kGaiEntryMax]; // V
  double v_x[kGaiEntryMax]; // arm x(force) - x(point), rounded
  double v_m[kGaiEntryMax]; // given moment, or V x arm rounded
  int v_m_given[kGaiEntryMax];
  double v_f[kGaiEntryMax][kPsfVarMax];  // factor per variant
  double v_d[kGaiEntryMax][kPsfVarMax];  // V x factor, rounded
  double v_md[kGaiEntryMax][kPsfVarMax]; // moment x factor, rounded
  double v_d_sum[kPsfVarMax], v_md_sum[kPsfVarMax];

  int nh;
  char h_name[kGaiEntryMax][kGaiEntryNameLen];
  double h_k[kGaiEntryMax]; // H
  double h_y[kGaiEntryMax]; // arm y(force) - y(point), rounded
  double h_m[kGaiEntryMax];
  int h_m_given[kGaiEntryMax];
  double h_f[kGaiEntryMax][kPsfVarMax];
  double h_d[kGaiEntryMax][kPsfVarMax];
  double h_md[kGaiEntryMax][kPsfVarMax];
  double h_d_sum[kPsfVarMax], h_md_sum[kPsfVarMax];
};

struct gairyoku_rec {
  int any;  // v_on or h_on
  int v_on; // some study point has a vertical entry
  int h_on; // some study point has a horizontal entry
  gairyoku_pt_rec pt[kKntMax];
};

extern gairyoku_rec gairyoku_tbl[kCaseMax];

// Collects the other external forces per active case and study point. Returns 0.
int calc_gairyoku();

} // namespace eng
