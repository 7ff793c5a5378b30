// Surcharge at a level of the back face: a uniform load reaching to infinity acts as it is; other
// surcharges and an embankment shape are converted through the failure wedge of that level.
#pragma once

#include "engine/actions/doatsu_layers.h"
#include "engine/core/tables.h"

namespace eng {

// One piece per embankment layer entry; the outline holds the embankment points, the crossing
// with the failure plane, the wedge foot and the layer boundaries inserted on its edges.
inline constexpr int kWedgePcMax = kMoriSplitMax; // embankment pieces of one wedge
inline constexpr int kWedgePcVtxMax = 64;         // vertices of the outline and of one piece
inline constexpr int kWedgeSurMax = kSurRangeMax; // surcharge ranges loading one wedge

// The embankment wedge of one study point, layer and end: its pieces, their loads and the
// equivalent surcharge.
// The outlines come last: they are 9 kB of the 10, and only the first pc_n vertices of the first
// n_pc pieces are ever read, so a clear or copy of the rest stops before them.
struct doatsu_wedge_rec {
  int n_pc;
  int pc_n[kWedgePcMax];
  double pc_area2[kWedgePcMax];
  double pc_area[kWedgePcMax];
  double pc_gamma[kWedgePcMax];
  double pc_wt[kWedgePcMax];
  double pc_cx[kWedgePcMax], pc_cy[kWedgePcMax];
  double pc_bx0[kWedgePcMax], pc_by0[kWedgePcMax];
  double pc_bx1[kWedgePcMax], pc_by1[kWedgePcMax];
  double wt_sum;
  double width; // X - x0 at the top level of the back face
  double w_eq;  // (wt_sum + qb_sum) / width
  double end_x, end_y;
  int n_sur;
  double sur_q[kWedgeSurMax], sur_b[kWedgeSurMax], sur_qb[kWedgeSurMax], sur_x[kWedgeSurMax];
  double qb_sum;
  double pc_x[kWedgePcMax][kWedgePcVtxMax], pc_y[kWedgePcMax][kWedgePcVtxMax];
  double pc_term[kWedgePcMax][kWedgePcVtxMax];
};

// Clears the wedge (its fields before the outlines).
void clear_wedge(doatsu_wedge_rec& r);

// Copies the wedge: its fields and the vertices of its pieces.
void copy_wedge(doatsu_wedge_rec& to, const doatsu_wedge_rec& from);

// The wedges of the case being computed, [study point][layer][end]; only the bottom end (1) of a
// layer has a wedge, end 0 stays cleared. The stage copies and clears the entries its study
// points and layers use.
extern doatsu_wedge_rec doatsu_wedge_tbl[kKntMax][kLayMax][2];

// Set when a wedge was made since the stage last cleared the table. Only an embankment makes
// wedges: without one the table stays cleared and the stage leaves its 5 MB alone.
extern bool doatsu_wedge_made;

// Surcharge w and wedge surface x for end (0 top, 1 bottom) of layer of study point, normal and
// receding-wave state, and seismic state. Return 0.
int calc_sur_wedge_normal(int point, int layer, int end, double& w, double& wedge_x, int row,
                          int state);
int calc_sur_wedge_seismic(int point, int layer, int end, double& w, double& wedge_x, int row,
                           int state);

} // namespace eng
