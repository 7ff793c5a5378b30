// Block shape figures of the caisson, cellular and L-shaped blocks.
#pragma once

#include "engine/quantities/ksn_shape.h"

namespace eng {

inline constexpr int kBlkFigMax = 20;     // one figure per block slot at most
inline constexpr int kBlkFigNameLen = 32; // bytes of a figure name, zero-ended

// Names of the figures written, in the order written.
struct blk_fig_names {
  int count;
  char name[kBlkFigMax][kBlkFigNameLen];
};

// True for the block kinds that get a shape figure and a dimension drawing.
bool is_shape_block(int kind);

// Scale and view placement of the caisson and cellular figure from the view sizes of s. False
// (nothing set) when the views have no width or no height to lay out.
bool layout_shape_sheet(blk_draw_state& s);

// Writes "%02dSKJKNS.PZA" (report-number entry 1) with one figure "BLKSNP%02d.PZK" per caisson,
// cellular or L-shaped block in slot order and appends each name to names. Returns -1 without
// writing anything (names untouched) when there is no such block, else 0.
int write_skjkns_pza(blk_fig_names& names);

} // namespace eng
