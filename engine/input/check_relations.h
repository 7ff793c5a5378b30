// The engine's side of the relations between input values (input_relations.h): a hand-edited
// calculation-input file that carries a relation on which the main program stops ends the run
// here, naming the file, the line and the items; the relations the main program only asks about
// are computed as they stand. One step after the readers, which note the lines it names.
#pragma once

#include <optional>
#include <string>

#include "engine/core/tables.h"
#include "engine/input/cal_lines.h"
#include "rules/relation_points.h"

namespace eng {

// What the readers note for these stops; 0 (lines) or -1 (counts) where nothing was read.
struct relation_notes {
  int top_lv_line = 0;    // VNQJKN.CAL: the crown level
  int case_tide_line = 0; // VNQJKN.CAL: the tide levels of the three rows
  int case_sw_line = 0;   // VNQJKN.CAL: the load cases of tide row 0 (rows 1 and 2 follow)
  int snaka_row_line = 0; // VNQJKN.CAL: pull-out load row 0 (the rows follow it)
  // VNQJKN.CAL: the wave-length switches of the tide rows, their wave heights, periods, given
  // lengths and sea-bed levels at A.
  int wave_len_sw_line = 0;
  int wave_hd_line = 0;
  int wave_t_line = 0;
  int wave_l_line = 0;
  int wave_za_line = 0;
  // VNQJKN.CAL: the backfill's wet, submerged and saturated unit weights (layers 0 to 7), the
  // ground sections' γa, γb and γc pairs, embankment layer 0 (the layers follow it).
  int haimen_gamma_line[3] = {};
  int jib_gamma_line[kJibMax][3] = {};
  int moritsuchi_lay_line = 0;
  // VNQKNT.CAL per study point: its layers' wet, submerged and saturated unit weights (layers 0
  // to 7; 8 to 15 on the next line).
  int knt_gamma_line[kKntMax][3] = {};
  // VNQBLK.CAL per slot: the kind line that opens its record, the line of its unit weights and
  // that of its fill layers' submerged unit weights (kinds 2, 3, 5).
  int blk_line[kBlkMax] = {};
  int blk_gamma_line[kBlkMax] = {};
  int fill_sub_line[kBlkMax] = {};
  // VNQDAP.CAL: per load case the study points of its table (-1: no table), per point the
  // interval count and the line that gives it.
  int dap_points[kCaseMax] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  int dap_intervals[kCaseMax][kDapKntMax] = {};
  int dap_count_line[kCaseMax][kDapKntMax] = {};
  // Levels in their order, lengths that add up. VNQJKN.CAL: the tide-trial switch and pitch.
  // VNQBLK.CAL per slot of kinds 2 and 3: the heights (H, slab, footing), the haunches (the
  // footing's third), the chamber widths across and along and the first line of the chamber
  // thicknesses. VNQKNT.CAL per study point: the first line of its action points' levels.
  int tide_pitch_line = 0;
  int ksn_h_line[kBlkMax] = {};
  int ksn_haunch_line[kBlkMax] = {};
  int ksn_cell_x_line[kBlkMax] = {};
  int ksn_cell_y_line[kBlkMax] = {};
  int ksn_lyr_t_line[kBlkMax] = {};
  int dap_y_line[kKntMax] = {};
  // Blocks and their study planes. VNQBLK.CAL: the centroid line of a vertical wave-absorbing
  // block. VNQKNT.CAL per study point: the line of its number, of its y, of the first of its two
  // related-block lines and of its action-point count. VNQJKN.CAL: each surcharge range's line.
  int blk_centroid_line[kBlkMax] = {};
  int blk_volume_line[kBlkMax] = {};
  int knt_line[kKntMax] = {};
  int knt_y_line[kKntMax] = {};
  int knt_rel_line[kKntMax] = {};
  int knt_ap_line[kKntMax] = {};
  // VNQKNT.CAL per study point: the line of its passive resistance's fill (switch, crown, widths,
  // unit weights, φ, δ, k').
  int pp_fill_line[kKntMax] = {};
  int surcharge_line[kSurRangeMax] = {};
  // VNQJKN.CAL per ground section: the line of DS1 and DS2, and that of DN1 and DN2. The line of
  // the five sections' cohesion reference levels of the clay, and that of the clay between the
  // sand piles.
  int jib_depth_line[kJibMax][2] = {};
  // VNQJKN.CAL per ground section: the line of β, Nγ, Nq and φ.
  int jib_phi_line[kJibMax] = {};
  int cohesion_lv_line[2] = {};
  // VNQJKN.CAL: each study point's negative-uplift toe points, the first line of the embankment
  // points' x (eight to a line). VNQBLK.CAL: each block shape's line of B, H, L, V, Gx and Gy.
  int toe_line[kKntMax] = {};
  // VNQJKN.CAL: the line of each row of the full partial-factor table (psf_tbl).
  int psf_line[kPsfRowMax] = {};
  int moritsuchi_x_line = 0;
  int shb_size_line[kShbMax] = {};
  // VNQBLK.CAL: each block shape's line of its centroid switch (the centroid of layer i on the
  // line i + 1 after it).
  int shb_gx_line[kShbMax] = {};
  // VNQJKN.CAL: the first row of each section's φ table (the rows follow it), and the line of
  // the five sections' D3.
  int fai_row_line[kJibMax] = {};
  // VNQBLK.CAL per slot: an L-shaped block's fill-layer thicknesses and the first line of its
  // dimensions (heights; the lengths, widths and haunches follow), a vertical wave-absorbing
  // block's weight.
  int lbk_lyr_t_line[kBlkMax] = {};
  int lbk_dim_line[kBlkMax] = {};
  int sho_w_line[kBlkMax] = {};
  // VNQBLK.CAL per slot: an L-shaped block's counterfort count, a polygon's vertex count, a
  // cellular block's line of each opening group, a caisson's top band (on, height, haunch and
  // widenings) and the line of the band's top below the caisson's top.
  int lbk_butt_line[kBlkMax] = {};
  int nin_vtx_line[kBlkMax] = {};
  int ksn_slit_line[kBlkMax][kKsnSlitMax] = {};
  int ksn_band_line[kBlkMax] = {};
  int ksn_band_top_line[kBlkMax] = {};
  // VNQBLK.CAL per slot: the line of its fill layers' weight classes (every slot has one).
  int fill_psf_line[kBlkMax] = {};
  // VNQJKN.CAL: the line and position of the items whose use the blocks and study points tell:
  // the blocks' division, the slope-stability export's switches.
  ItemPlace blk_div_dir_at, kl2_sur_sw_at, doatsu_kei_sw_at;
};
relation_notes& noted_relations();

// The counted study points of the tables, as the selections the main program shares view them.
std::vector<PointView> point_views();

// The first relation a check finds broken: its row and the message the run stops with.
struct RelationFinding {
  std::string key; // Relation::key of the row
  std::string message;
};

// After every reader and the wall base: the study points' order over the last one (the wall
// base), then in the order of the table: the tide-level trial, the
// crown level, the given earth pressures, the pull-out load rows, the unit weights of the blocks
// in use and of their fill layers, the unit weights of the backfill, the ground sections, the
// embankment, the pull-out load rows and the passive fill, the weight classes of the related
// blocks under the partial-factor method, the blocks and their study planes, the levels in their
// order, the standing waves; then the passive fill's widths and its formula, a sandy ground's φ
// whose factors are computed, the ground sections' depths,
// the clay's cohesion, the pull-out check's coefficients, the uplift's toe points, the embankment's
// shape, the φ tables, the L-shaped blocks' fill and the vertical wave-absorbing blocks' weight.
// The first finding, or nothing when every relation holds.
std::optional<RelationFinding> find_input_relations();
// The run's step: a finding ends the run through fatal with its message.
void check_input_relations();

} // namespace eng
