// The wall-block file (the project's ".TB2" with its snapshots, the engine's VNQBLK.CAL): the
// twenty slot records, the blocks' letters, the block-shape table and the appendices later data
// versions added. The main program reads the block part of the breakwater product's files with
// it too (its binding decides the groups by that product's versions).
#pragma once

#include "layouts/layout.h"

namespace lay {

// The kind codes that lay out a slot's record; any other is read as a polygon's record.
namespace blk_kind {
inline constexpr int empty = -1;
inline constexpr int polygon = 0;
inline constexpr int rect = 1;
inline constexpr int caisson = 2;
inline constexpr int cellular = 3;
inline constexpr int sho = 4; // vertical wave-absorbing block
inline constexpr int lbk = 5; // L-shaped block
inline constexpr int shb = 8; // layered wave-absorbing block
} // namespace blk_kind

inline constexpr int kBlkSlots = 20;
inline constexpr int kBlkShapes = 20;     // shapes of the table
inline constexpr int kShapePoints = 50;   // point lines of a shape
inline constexpr int kShapeOutline = 99;  // outline points of a shape, numbered from 1
inline constexpr int kShapeSegments = 99; // segments of a shape, numbered from 1
inline constexpr int kFillLayers = 8;     // of a caisson, a cellular or an L-shaped block
inline constexpr int kChambers = 8;       // across and along a caisson
inline constexpr int kNinVertices = 118;
inline constexpr int kKsnVertices = 148;
inline constexpr int kKsnVerticesBefore2130 = 74;
inline constexpr int kLbkVertices = 74;
inline constexpr int kFillerValues = 223; // of kinds 4 and 8: 220 zeros ten per line, then three
inline constexpr int kPitches = 8;        // construction pitches of a caisson

// Field ids; [slot] of a slot record, [shape] of a shape, then the element's indices.
enum class BlkField {
  constant,  // the first line, 0
  file_head, // the second line

  // Every slot record: its kind, its own first item, then the head lines every kind shares.
  kind,       // [slot]
  zero,       // [slot] the 0 of kinds other than 2, 3 and 5
  footing,    // [slot] a caisson's footing code
  lbk_shape,  // [slot] an L-shaped block's shape (1..4)
  psf,        // [slot] the weight class
  name,       // [slot]
  x,          // [slot] the placement point
  y,          //
  extra,      // [slot] the volume of one piece of kinds 4 and 8, a spare of the others
  gamma,      // [slot][6] in air, submerged (and saturated for kinds 0, 1)
  label_x,    // [slot]
  label_y,    //
  centroid_x, // [slot]
  centroid_y, //

  // Polygon and rectangle (kinds 0, 1) and an empty slot.
  nin_vtx_cnt, // [slot]
  nin_spare2,  // [slot]
  nin_vtx_x,   // [slot][118]
  nin_vtx_y,   //
  nin_tail,    // [slot][3] zeros

  // Caisson and cellular block (kinds 2, 3).
  ksn_cell_cnt_x, // [slot]
  ksn_cell_cnt_y,
  ksn_h,
  ksn_bottom,
  ksn_foot_h,
  ksn_inner_h,
  ksn_b,
  ksn_foot_l,
  ksn_side_x,
  ksn_part_x,
  ksn_l,
  ksn_side_y,
  ksn_part_y,
  ksn_m_len,
  ksn_haunch,
  ksn_haunch_b,
  ksn_foot_haunch,
  ksn_spare2,
  ksn_cell_x,         // [slot][8]
  ksn_cell_y,         //
  ksn_lyr_cnt,        // [slot]
  ksn_lyr_name,       // [slot][8] text lines
  ksn_lyr_t_chamber0, // [slot][layer] the thickness of the layers in chamber 0
  ksn_lyr_gamma_sat,  // [slot][8]
  ksn_lyr_gamma_wet,  //
  ksn_lyr_gamma_sub,  //
  ksn_vtx_cnt,        // [slot]
  ksn_vtx_x,          // [slot][148] (74 before 2130)
  ksn_vtx_y,          //
  ksn_draw_cnt,       // [slot]

  // Vertical wave-absorbing block (kind 4).
  sho_w, // [slot] the weight of one piece
  sho_b,
  sho_h,
  sho_l,
  sho_vtx_x, // [slot][4]
  sho_vtx_y,
  sho_slope,  // [slot]
  sho_filler, // [slot][223] zeros
  sho_tail,   // [slot][5] zeros

  // L-shaped block (kind 5).
  lbk_butt_cnt, // [slot]
  lbk_spare2,
  lbk_dim_h, // [slot][4]
  lbk_dim_l,
  lbk_dim_b,
  lbk_dim_s,
  lbk_spare3,   // [slot][8]
  lbk_butt,     // [slot][8]
  lbk_lyr_cnt,  // [slot]
  lbk_lyr_name, // [slot][8] text lines
  lbk_lyr_t,    // [slot][8]
  lbk_lyr_gamma_sat,
  lbk_lyr_gamma_wet,
  lbk_lyr_gamma_sub,
  lbk_vtx_cnt, // [slot]
  lbk_vtx_x,   // [slot][74]
  lbk_vtx_y,
  lbk_line_cnt, // [slot]

  // Layered wave-absorbing block (kind 8).
  shb_w, // [slot] the weight of one piece
  shb_b,
  shb_h,
  shb_l,
  shb_vtx_x, // [slot][4]
  shb_vtx_y,
  shb_slope,  // [slot]
  shb_idx,    // [slot] the shape of the table
  shb_mirror, // [slot]
  shb_filler, // [slot][223] zeros
  shb_tail,   // [slot][3] zeros

  // After the slots.
  blk_no,     // [20] the letter of each slot
  shb_cnt,    // shapes of the table
  shape_name, // [shape]
  shape_text,
  shape_b,
  shape_h,
  shape_l,
  shape_v,
  shape_gx,
  shape_gy,
  shape_pt_cnt, // [shape]
  shape_pt_a,   // [shape][point]
  shape_pt_b,
  shape_pt_c,
  shape_ol_cnt,   // [shape]
  shape_ol_x,     // [shape][point from 1]
  shape_ol_y,     //
  shape_seg_cnt,  // [shape]
  shape_seg_from, // [shape][segment from 1]
  shape_seg_to,   //
  // One line per slot: the fill layers' weight classes of kinds 2, 3 and 5, zeros else.
  ksn_lyr_psf, // [slot][8]
  lbk_lyr_psf,
  no_fill_psf,
  // One line per slot: a cellular block's pull-out switches, zeros else.
  ksn_lyr_out, // [slot][8]
  no_lyr_out,
  ksn_lyr_t,        // [slot][layer][chamber]
  ksn_lyr_per_cell, // [slot]
  nin_w_len,        // [slot]
  nin_m_len,
  shape_appendix,  // [shape]
  shape_pt_d,      // [shape][point]
  ksn_side_opt,    // [slot]
  ksn_slit_sw,     // [slot][group]
  ksn_slit_dist,   //
  ksn_slit_height, //
  ksn_slit_width,  // [slot][group][8]
  ksn_hachi_on,    // [slot]
  ksn_hachi,       // [slot][5]
  ksn_pitch_cnt,   // [slot]
  ksn_pitch,       // [slot][8]
  ksn_hachi_drop,  // [slot]
  shape_seg_line,  // [shape][segment from 1]
};

// The groups of lines an older data version lacks, named after their first field, with the
// project file's version that first has them.
enum class BlkGroup {
  ksn_vtx_148,    // 2130: caisson outlines of 148 points (74 before)
  letters,        // 2200: the letters and the shape table
  fill_psf,       // 3000
  lyr_out,        // 3007
  chamber_t,      // 3010: the fill thicknesses per chamber
  nin_len,        // 3012
  shape_appendix, // 3014
  slits,          // 3020: a cellular block's side option and slit groups 0..3
  hachi,          // 3025
  hachi_drop,     // 3027
  slit4,          // 3037
  seg_line,       // 3042
  // The L-shaped record of kind 5 and its fill classes. Every version of the project file has
  // it; the breakwater product's files keep L-shaped blocks in the polygon record.
  lbk_record,
};

constexpr Field field(BlkField f) {
  using F = BlkField;
  switch (f) {
  case F::constant:
    return {"constant", Kind::other};
  case F::file_head:
    return {"BlkFileHead", Kind::other};
  case F::kind:
    return {"Kind", Kind::code};
  case F::zero:
    return {"zero", Kind::other};
  case F::footing:
    return {"KsnFooting", Kind::code};
  case F::lbk_shape:
    return {"LbkShape", Kind::code};
  case F::psf:
    return {"weight class", Kind::code};
  case F::name:
    return {"name", Kind::other};
  case F::x:
    return {"placement X", Kind::length};
  case F::y:
    return {"placement Y", Kind::level};
  case F::extra:
    return {"volume or spare", Kind::other};
  case F::gamma:
    return {"gamma", Kind::unit_weight};
  case F::label_x:
    return {"label X", Kind::length};
  case F::label_y:
    return {"label Y", Kind::level};
  case F::centroid_x:
    return {"centroid X", Kind::length};
  case F::centroid_y:
    return {"centroid Y", Kind::level};
  case F::nin_vtx_cnt:
    return {"NinVtxCnt", Kind::count};
  case F::nin_spare2:
    return {"NinSpare2", Kind::other};
  case F::nin_vtx_x:
    return {"NinVtxX", Kind::length};
  case F::nin_vtx_y:
    return {"NinVtxY", Kind::level};
  case F::nin_tail:
    return {"constants", Kind::other};
  case F::ksn_cell_cnt_x:
    return {"KsnCellCntX", Kind::count};
  case F::ksn_cell_cnt_y:
    return {"KsnCellCntY", Kind::count};
  case F::ksn_h:
    return {"KsnH", Kind::length};
  case F::ksn_bottom:
    return {"KsnBottom", Kind::length};
  case F::ksn_foot_h:
    return {"KsnFootH", Kind::length};
  case F::ksn_inner_h:
    return {"KsnInnerH", Kind::length};
  case F::ksn_b:
    return {"KsnB", Kind::length};
  case F::ksn_foot_l:
    return {"KsnFootL", Kind::length};
  case F::ksn_side_x:
    return {"KsnSideX", Kind::length};
  case F::ksn_part_x:
    return {"KsnPartX", Kind::length};
  case F::ksn_l:
    return {"KsnL", Kind::length};
  case F::ksn_side_y:
    return {"KsnSideY", Kind::length};
  case F::ksn_part_y:
    return {"KsnPartY", Kind::length};
  case F::ksn_m_len:
    return {"KsnMLen", Kind::length};
  case F::ksn_haunch:
    return {"KsnHaunch", Kind::length};
  case F::ksn_haunch_b:
    return {"KsnHaunchB", Kind::length};
  case F::ksn_foot_haunch:
    return {"KsnFootHaunch", Kind::length};
  case F::ksn_spare2:
    return {"KsnSpare2", Kind::other};
  case F::ksn_cell_x:
    return {"KsnCellX", Kind::length};
  case F::ksn_cell_y:
    return {"KsnCellY", Kind::length};
  case F::ksn_lyr_cnt:
    return {"KsnLyrCnt", Kind::count};
  case F::ksn_lyr_name:
    return {"KsnLyrName", Kind::other};
  case F::ksn_lyr_t_chamber0:
    return {"KsnLyrT", Kind::thickness};
  case F::ksn_lyr_gamma_sat:
    return {"KsnLyrGammaSat", Kind::unit_weight};
  case F::ksn_lyr_gamma_wet:
    return {"KsnLyrGammaWet", Kind::unit_weight};
  case F::ksn_lyr_gamma_sub:
    return {"KsnLyrGammaSub", Kind::unit_weight};
  case F::ksn_vtx_cnt:
    return {"KsnVtxCnt", Kind::count};
  case F::ksn_vtx_x:
    return {"KsnVtxX", Kind::length};
  case F::ksn_vtx_y:
    return {"KsnVtxY", Kind::level};
  case F::ksn_draw_cnt:
    return {"KsnDrawCnt", Kind::count};
  case F::sho_w:
    return {"W (weight of one piece)", Kind::force};
  case F::sho_b:
    return {"B", Kind::length};
  case F::sho_h:
    return {"H", Kind::length};
  case F::sho_l:
    return {"L", Kind::length};
  case F::sho_vtx_x:
    return {"VtxX", Kind::length};
  case F::sho_vtx_y:
    return {"VtxY", Kind::level};
  case F::sho_slope:
    return {"Slope", Kind::coefficient};
  case F::sho_filler:
  case F::sho_tail:
    return {"filler", Kind::other};
  case F::lbk_butt_cnt:
    return {"LbkButtCnt", Kind::count};
  case F::lbk_spare2:
    return {"LbkSpare2", Kind::other};
  case F::lbk_dim_h:
    return {"LbkDimH", Kind::length};
  case F::lbk_dim_l:
    return {"LbkDimL", Kind::length};
  case F::lbk_dim_b:
    return {"LbkDimB", Kind::length};
  case F::lbk_dim_s:
    return {"LbkDimS", Kind::length};
  case F::lbk_spare3:
    return {"LbkSpare3", Kind::other};
  case F::lbk_butt:
    return {"LbkButt", Kind::length};
  case F::lbk_lyr_cnt:
    return {"LbkLyrCnt", Kind::count};
  case F::lbk_lyr_name:
    return {"LbkLyrName", Kind::other};
  case F::lbk_lyr_t:
    return {"LbkLyrT", Kind::thickness};
  case F::lbk_lyr_gamma_sat:
    return {"LbkLyrGammaSat", Kind::unit_weight};
  case F::lbk_lyr_gamma_wet:
    return {"LbkLyrGammaWet", Kind::unit_weight};
  case F::lbk_lyr_gamma_sub:
    return {"LbkLyrGammaSub", Kind::unit_weight};
  case F::lbk_vtx_cnt:
    return {"LbkVtxCnt", Kind::count};
  case F::lbk_vtx_x:
    return {"LbkVtxX", Kind::length};
  case F::lbk_vtx_y:
    return {"LbkVtxY", Kind::level};
  case F::lbk_line_cnt:
    return {"LbkLineCnt", Kind::count};
  case F::shb_w:
    return {"W (weight of one piece)", Kind::force};
  case F::shb_b:
    return {"B", Kind::length};
  case F::shb_h:
    return {"H", Kind::length};
  case F::shb_l:
    return {"L", Kind::length};
  case F::shb_vtx_x:
    return {"VtxX", Kind::length};
  case F::shb_vtx_y:
    return {"VtxY", Kind::level};
  case F::shb_slope:
    return {"Slope", Kind::coefficient};
  case F::shb_idx:
    return {"ShbIdx", Kind::code};
  case F::shb_mirror:
    return {"ShbMirror", Kind::code};
  case F::shb_filler:
  case F::shb_tail:
    return {"filler", Kind::other};
  case F::blk_no:
    return {"BlkNo", Kind::code};
  case F::shb_cnt:
    return {"ShbCnt", Kind::count};
  case F::shape_name:
    return {"shape Name", Kind::other};
  case F::shape_text:
    return {"shape Text", Kind::other};
  case F::shape_b:
    return {"shape B", Kind::length};
  case F::shape_h:
    return {"shape H", Kind::length};
  case F::shape_l:
    return {"shape L", Kind::length};
  case F::shape_v:
    return {"shape V (volume)", Kind::other};
  case F::shape_gx:
    return {"shape Gx", Kind::length};
  case F::shape_gy:
    return {"shape Gy", Kind::length};
  case F::shape_pt_cnt:
    return {"shape PtCnt", Kind::count};
  case F::shape_pt_a:
    return {"shape PtA", Kind::other};
  case F::shape_pt_b:
    return {"shape PtB", Kind::other};
  case F::shape_pt_c:
    return {"shape PtC", Kind::other};
  case F::shape_ol_cnt:
    return {"shape OlCnt", Kind::count};
  case F::shape_ol_x:
    return {"shape OlX", Kind::length};
  case F::shape_ol_y:
    return {"shape OlY", Kind::length};
  case F::shape_seg_cnt:
    return {"shape SegCnt", Kind::count};
  case F::shape_seg_from:
    return {"shape SegFrom", Kind::code};
  case F::shape_seg_to:
    return {"shape SegTo", Kind::code};
  case F::ksn_lyr_psf:
    return {"KsnLyrPsf", Kind::code};
  case F::lbk_lyr_psf:
    return {"LbkLyrPsf", Kind::code};
  case F::no_fill_psf:
    return {"fill layer weight class, none", Kind::other};
  case F::ksn_lyr_out:
    return {"KsnLyrOut", Kind::code};
  case F::no_lyr_out:
    return {"KsnLyrOut, none", Kind::other};
  case F::ksn_lyr_t:
    return {"KsnLyrT of the chambers", Kind::thickness};
  case F::ksn_lyr_per_cell:
    return {"KsnLyrPerCell", Kind::code};
  case F::nin_w_len:
    return {"NinWLen", Kind::length};
  case F::nin_m_len:
    return {"NinMLen", Kind::length};
  case F::shape_appendix:
    return {"shape Appendix", Kind::code};
  case F::shape_pt_d:
    return {"shape PtD", Kind::other};
  case F::ksn_side_opt:
    return {"KsnSideOpt", Kind::code};
  case F::ksn_slit_sw:
    return {"KsnSlit.Sw", Kind::code};
  case F::ksn_slit_dist:
    return {"KsnSlit.Dist", Kind::length};
  case F::ksn_slit_height:
    return {"KsnSlit.Height", Kind::length};
  case F::ksn_slit_width:
    return {"KsnSlit.Width", Kind::length};
  case F::ksn_hachi_on:
    return {"KsnHachiOn", Kind::code};
  case F::ksn_hachi:
    return {"KsnHachi", Kind::length};
  case F::ksn_pitch_cnt:
    return {"KsnPitchCnt", Kind::count};
  case F::ksn_pitch:
    return {"KsnPitch", Kind::length};
  case F::ksn_hachi_drop:
    return {"KsnHachiDrop", Kind::code};
  case F::shape_seg_line:
    return {"shape SegLine", Kind::code};
  }
  return {};
}

namespace blk_detail {

using F = BlkField;

inline bool is_ksn(int kind) {
  return kind == blk_kind::caisson || kind == blk_kind::cellular;
}
inline bool is_nin(int kind) {
  return kind == blk_kind::polygon || kind == blk_kind::rect;
}

// The head lines every kind shares after its own first item.
template <class V> void head(V& v, int s) {
  line(v, at(F::psf, s));
  v.text(F::name, {s});
  line(v, at(F::x, s));
  line(v, at(F::y, s));
  line(v, at(F::extra, s));
  line(v, run(F::gamma, 6, {s, 0}, 1));
  line(v, at(F::label_x, s), at(F::label_y, s));
  line(v, at(F::centroid_x, s), at(F::centroid_y, s));
}

template <class V> void nin(V& v, int s) {
  line(v, at(F::zero, s));
  head(v, s);
  line(v, count(F::nin_vtx_cnt, {s}, 0, kNinVertices));
  line(v, at(F::nin_spare2, s));
  cut(v, 10, run(F::nin_vtx_x, kNinVertices, {s, 0}, 1));
  cut(v, 10, run(F::nin_vtx_y, kNinVertices, {s, 0}, 1));
  line(v, run(F::nin_tail, 3, {s, 0}, 1));
}

// Returns the fill layers in use.
template <class V> int ksn(V& v, int s) {
  line(v, at(F::footing, s));
  head(v, s);
  line(v, at(F::ksn_cell_cnt_x, s));
  line(v, at(F::ksn_cell_cnt_y, s));
  line(v, at(F::ksn_h, s), at(F::ksn_bottom, s), at(F::ksn_foot_h, s), at(F::ksn_inner_h, s));
  line(v, at(F::ksn_b, s), at(F::ksn_foot_l, s), at(F::ksn_side_x, s), at(F::ksn_part_x, s));
  line(v, at(F::ksn_l, s), at(F::ksn_side_y, s), at(F::ksn_part_y, s), at(F::ksn_m_len, s));
  line(v, at(F::ksn_haunch, s), at(F::ksn_haunch_b, s), at(F::ksn_foot_haunch, s),
       at(F::ksn_spare2, s));
  line(v, run(F::ksn_cell_x, kChambers, {s, 0}, 1));
  line(v, run(F::ksn_cell_y, kChambers, {s, 0}, 1));
  const auto layers = count(F::ksn_lyr_cnt, {s}, 0, kFillLayers);
  line(v, layers);
  for (int j = 0; j < kFillLayers; ++j)
    v.text(F::ksn_lyr_name, {s, j});
  line(v, run(F::ksn_lyr_t_chamber0, kFillLayers, {s, 0}, 1));
  line(v, run(F::ksn_lyr_gamma_sat, kFillLayers, {s, 0}, 1));
  line(v, run(F::ksn_lyr_gamma_wet, kFillLayers, {s, 0}, 1));
  line(v, run(F::ksn_lyr_gamma_sub, kFillLayers, {s, 0}, 1));
  line(v, count(F::ksn_vtx_cnt, {s}, 0, kKsnVertices));
  const int n = v.since(2130, BlkGroup::ksn_vtx_148) ? kKsnVertices : kKsnVerticesBefore2130;
  cut(v, 10, run(F::ksn_vtx_x, n, {s, 0}, 1));
  cut(v, 10, run(F::ksn_vtx_y, n, {s, 0}, 1));
  line(v, at(F::ksn_draw_cnt, s));
  return count_of(v, layers);
}

template <class V> void sho(V& v, int s) {
  line(v, at(F::zero, s));
  head(v, s);
  line(v, at(F::sho_w, s));
  line(v, at(F::sho_b, s));
  line(v, at(F::sho_h, s));
  line(v, at(F::sho_l, s));
  line(v, run(F::sho_vtx_x, 4, {s, 0}, 1));
  line(v, run(F::sho_vtx_y, 4, {s, 0}, 1));
  line(v, at(F::sho_slope, s));
  cut(v, 10, run(F::sho_filler, kFillerValues, {s, 0}, 1));
  line(v, run(F::sho_tail, 5, {s, 0}, 1));
}

// Returns the fill layers in use.
template <class V> int lbk(V& v, int s) {
  line(v, at(F::lbk_shape, s));
  head(v, s);
  line(v, at(F::lbk_butt_cnt, s));
  line(v, at(F::lbk_spare2, s));
  line(v, run(F::lbk_dim_h, 4, {s, 0}, 1));
  line(v, run(F::lbk_dim_l, 4, {s, 0}, 1));
  line(v, run(F::lbk_dim_b, 4, {s, 0}, 1));
  line(v, run(F::lbk_dim_s, 4, {s, 0}, 1));
  line(v, run(F::lbk_spare3, 8, {s, 0}, 1));
  line(v, run(F::lbk_butt, 8, {s, 0}, 1));
  const auto layers = count(F::lbk_lyr_cnt, {s}, 0, kFillLayers);
  line(v, layers);
  for (int j = 0; j < kFillLayers; ++j)
    v.text(F::lbk_lyr_name, {s, j});
  line(v, run(F::lbk_lyr_t, kFillLayers, {s, 0}, 1));
  line(v, run(F::lbk_lyr_gamma_sat, kFillLayers, {s, 0}, 1));
  line(v, run(F::lbk_lyr_gamma_wet, kFillLayers, {s, 0}, 1));
  line(v, run(F::lbk_lyr_gamma_sub, kFillLayers, {s, 0}, 1));
  line(v, count(F::lbk_vtx_cnt, {s}, 0, kLbkVertices));
  cut(v, 10, run(F::lbk_vtx_x, kLbkVertices, {s, 0}, 1));
  cut(v, 10, run(F::lbk_vtx_y, kLbkVertices, {s, 0}, 1));
  line(v, at(F::lbk_line_cnt, s));
  return count_of(v, layers);
}

template <class V> void shb(V& v, int s) {
  line(v, at(F::zero, s));
  head(v, s);
  line(v, at(F::shb_w, s));
  line(v, at(F::shb_b, s));
  line(v, at(F::shb_h, s));
  line(v, at(F::shb_l, s));
  line(v, run(F::shb_vtx_x, 4, {s, 0}, 1));
  line(v, run(F::shb_vtx_y, 4, {s, 0}, 1));
  line(v, at(F::shb_slope, s));
  line(v, at(F::shb_idx, s));
  line(v, at(F::shb_mirror, s));
  cut(v, 10, run(F::shb_filler, kFillerValues, {s, 0}, 1));
  line(v, run(F::shb_tail, 3, {s, 0}, 1));
}

struct ShapeCounts {
  int points = 0, segments = 0;
};

template <class V> ShapeCounts shape(V& v, int k) {
  ShapeCounts n;
  v.text(F::shape_name, {k});
  v.text(F::shape_text, {k});
  line(v, at(F::shape_b, k), at(F::shape_h, k), at(F::shape_l, k), at(F::shape_v, k),
       at(F::shape_gx, k), at(F::shape_gy, k));
  const auto points = count(F::shape_pt_cnt, {k}, 0, kShapePoints);
  line(v, points);
  n.points = count_of(v, points);
  for (int i = 0; i < n.points; ++i)
    line(v, at(F::shape_pt_a, k, i), at(F::shape_pt_b, k, i), at(F::shape_pt_c, k, i));
  const auto outline = count(F::shape_ol_cnt, {k}, 0, kShapeOutline);
  line(v, outline);
  for (int i = 1; i <= count_of(v, outline); ++i)
    line(v, at(F::shape_ol_x, k, i), at(F::shape_ol_y, k, i));
  const auto segments = count(F::shape_seg_cnt, {k}, 0, kShapeSegments);
  line(v, segments);
  n.segments = count_of(v, segments);
  for (int i = 1; i <= n.segments; ++i)
    line(v, at(F::shape_seg_from, k, i), at(F::shape_seg_to, k, i));
  return n;
}

template <class V> void slit(V& v, int s, int g) {
  line(v, at(F::ksn_slit_sw, s, g), at(F::ksn_slit_dist, s, g), at(F::ksn_slit_height, s, g),
       run(F::ksn_slit_width, 8, {s, g, 0}, 2));
}

} // namespace blk_detail

template <class V> void walk_blk(V& v) {
  using namespace blk_detail;
  line(v, at(F::constant));
  line(v, at(F::file_head));
  const bool lbk_record = v.since(0, BlkGroup::lbk_record);
  int kinds[kBlkSlots] = {};
  int layers[kBlkSlots] = {};
  for (int s = 0; s < kBlkSlots; ++s) {
    line(v, key(F::kind, {s}));
    const int kind = kinds[s] = v.value(F::kind, {s});
    if (is_ksn(kind))
      layers[s] = ksn(v, s);
    else if (kind == blk_kind::sho)
      sho(v, s);
    else if (kind == blk_kind::lbk && lbk_record)
      layers[s] = lbk(v, s);
    else if (kind == blk_kind::shb)
      shb(v, s);
    else
      nin(v, s);
  }

  int shapes = 0;
  ShapeCounts shape_of[kBlkShapes];
  if (v.since(2200, BlkGroup::letters)) {
    line(v, run(F::blk_no, kBlkSlots));
    const auto n = count(F::shb_cnt, {}, 0, kBlkShapes);
    line(v, n);
    shapes = count_of(v, n);
    for (int k = 0; k < shapes; ++k)
      shape_of[k] = shape(v, k);
  }
  if (v.since(3000, BlkGroup::fill_psf))
    for (int s = 0; s < kBlkSlots; ++s) {
      const F f = is_ksn(kinds[s])                          ? F::ksn_lyr_psf
                  : kinds[s] == blk_kind::lbk && lbk_record ? F::lbk_lyr_psf
                                                            : F::no_fill_psf;
      line(v, run(f, kFillLayers, {s, 0}, 1));
    }
  if (v.since(3007, BlkGroup::lyr_out))
    for (int s = 0; s < kBlkSlots; ++s)
      line(v, run(kinds[s] == blk_kind::cellular ? F::ksn_lyr_out : F::no_lyr_out, kFillLayers,
                  {s, 0}, 1));
  if (v.since(3010, BlkGroup::chamber_t))
    for (int s = 0; s < kBlkSlots; ++s)
      if (is_ksn(kinds[s])) {
        for (int j = 0; j < layers[s]; ++j)
          line(v, run(F::ksn_lyr_t, kChambers, {s, j, 0}, 2));
        line(v, at(F::ksn_lyr_per_cell, s));
      }
  if (v.since(3012, BlkGroup::nin_len))
    for (int s = 0; s < kBlkSlots; ++s)
      if (is_nin(kinds[s]))
        line(v, at(F::nin_w_len, s), at(F::nin_m_len, s));
  if (v.since(3014, BlkGroup::shape_appendix))
    for (int k = 0; k < shapes; ++k) {
      line(v, at(F::shape_appendix, k));
      for (int i = 0; i < shape_of[k].points; ++i)
        line(v, at(F::shape_pt_d, k, i));
    }
  if (v.since(3020, BlkGroup::slits))
    for (int s = 0; s < kBlkSlots; ++s)
      if (kinds[s] == blk_kind::cellular) {
        line(v, at(F::ksn_side_opt, s));
        for (int g = 0; g < 4; ++g)
          slit(v, s, g);
      }
  if (v.since(3025, BlkGroup::hachi))
    for (int s = 0; s < kBlkSlots; ++s)
      if (kinds[s] == blk_kind::caisson) {
        line(v, at(F::ksn_hachi_on, s), at(F::ksn_hachi, s, 0), run(F::ksn_hachi, 3, {s, 2}, 1));
        line(v, count(F::ksn_pitch_cnt, {s}, 0, kPitches), run(F::ksn_pitch, kPitches, {s, 0}, 1));
      }
  if (v.since(3027, BlkGroup::hachi_drop)) {
    for (int s = 0; s < kBlkSlots; ++s)
      if (kinds[s] == blk_kind::caisson)
        line(v, at(F::ksn_hachi, s, 1));
    for (int s = 0; s < kBlkSlots; ++s)
      if (kinds[s] == blk_kind::caisson)
        line(v, at(F::ksn_hachi_drop, s));
  }
  if (v.since(3037, BlkGroup::slit4))
    for (int s = 0; s < kBlkSlots; ++s)
      if (kinds[s] == blk_kind::cellular)
        slit(v, s, 4);
  if (v.since(3042, BlkGroup::seg_line))
    for (int k = 0; k < shapes; ++k)
      for (int i = 1; i <= shape_of[k].segments; ++i)
        line(v, at(F::shape_seg_line, k, i));
}

} // namespace lay
