// Backfill layers of the study points for one load case: soil values, the residual water level
// as a layer boundary, thickness, unit weight and overburden per layer, the merged layers and
// the embankment layers split at the residual water level.
#pragma once

#include "engine/core/tables.h"

namespace eng {

// Embankment layers above one study point, split at the residual water level. One input layer
// at most straddles the level, so one entry more than the input layers suffices.
inline constexpr int kMoriSplitMax = kMoriLayMax + 1;
struct moritsuchi_split_rec {
  int cnt;
  double top[kMoriSplitMax], bot[kMoriSplitMax];
  double gam[kMoriSplitMax][2]; // wet, submerged
  int wet_sw[kMoriSplitMax];    // 0 above, 1 below the residual water level
};

extern moritsuchi_split_rec moritsuchi_lay_tbl[kKntMax];

// Clears the working values and takes the soil values from the backfill conditions. Returns 0.
int init_doatsu_layers();

// Inserts the residual water level of row and computes the layer values, the merged layers and
// the embankment layers for state. Returns 0.
int set_doatsu_layers(int row, int state);

} // namespace eng
