// Receding-wave force stage.
#pragma once

#include "engine/actions/knt_force.h"
#include "engine/core/tables.h"

namespace eng {

inline constexpr int kHaatsuRecMax = 8; // tide row r uses entry 2r + 1
inline constexpr int kHaatsuPcMax = 20; // pressure pieces of one row

inline constexpr int kWaveStanding = 0; // standing-wave pressure
inline constexpr int kWaveHalf = 1;     // p' = 0.5 w0 H

inline constexpr int kPcLinear = 3;  // intensity linear over the piece
inline constexpr int kPcUniform = 4; // uniform intensity

// Negative uplift under one study plane: a triangle with its full intensity at the front toe.
struct uplift_rec {
  double pu; // intensity at the front toe, rounded
  double B;  // loaded width
  double U;  // force, rounded
  double x;  // lever arm from the study point, rounded
  double M;  // U x x, rounded
};

struct haatsu_rec {
  int wave_type;  // kWaveStanding or kWaveHalf
  double hd;      // design wave height H
  double t;       // period T
  double l;       // wave length L, rounded
  int l_given;    // 1 L given, 0 computed from T
  double h;       // tide level - seabed level at h
  double d;       // tide level - seabed level at d
  double delta0;  // rounded
  double p1;      // intensity at the trough level, rounded
  double p2;      // intensity at the seabed, rounded
  double pu_base; // uplift intensity at the wall base (the standing-wave value is not rounded)
  double p_half;  // p', rounded
  int n;          // pressure pieces
  int shape[kHaatsuPcMax];
  double p[kHaatsuPcMax][2];  // intensity at the top and the bottom of the piece
  double Lv[kHaatsuPcMax][2]; // level of the top and the bottom of the piece
  int KntNo[kHaatsuPcMax];    // study point the piece belongs to; -1 none
  knt_force_rec knt[kKntMax];
  uplift_rec uplift[kKntMax];
};

extern haatsu_rec haatsu_tbl[kHaatsuRecMax];

// Computes the receding-wave force and uplift of every tide row whose receding-wave case is on.
// Returns 0.
int calc_haatsu();

} // namespace eng
