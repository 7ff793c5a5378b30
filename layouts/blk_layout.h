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

// The fields of the block file, FIELD(id, name, value, kind, reset, main, engine): [i] slot i's
// record (or shape i of the table, or the letter of slot i), [i, j] its element j, [i, j, k]
// element k of that. The columns as in the conditions file's list (jkn_layout.h), in the
// bindings' names: p the project, b the slot's record (BlkDat[i], g.blk_tbl[i]), hd its head
// fields in the part of its kind, sh shape i of the table (ShbDat[i], g.shb_tbl[i]), notes the
// engine's noted lines; reset the member initializer of the main program's record.
#define QLV_BLK_FIELDS(FIELD)                                                                      \
  /* the first line, 0 */                                                                          \
  FIELD(constant, "constant", zero, other, 0, (zero), (keep, g.blk_head[0]))                       \
  FIELD(file_head, "BlkFileHead", whole, other, 0, (put, p.BlkFileHead), (keep, g.blk_head[1]))    \
  /* [i] a slot record: its kind, its own first item, then the head lines every kind shares */     \
  FIELD(kind, "Kind", whole, code, -1, (put, b.Kind), (own))                                       \
  /* the 0 of kinds other than 2, 3 and 5 */                                                       \
  FIELD(zero, "zero", zero, other, 0, (zero), (keep, *hd.own))                                     \
  /* a caisson's footing type, through the file as its code */                                     \
  FIELD(footing, "KsnFooting", whole, code, 1, (own, b.KsnFooting), (own))                         \
  /* an L-shaped block's shape (1..4), which the weight and the outline take its form from */      \
  FIELD(lbk_shape, "LbkShape", whole, code, 1, (code, b.LbkShape, lbk_shape),                      \
        (code, *hd.own, lbk_shape))                                                                \
  /* the head, in the part of the block's kind (an empty slot's and any other kind's in the */     \
  /* polygon's, whose values a new project's reset gives) */                                       \
  FIELD(psf, "weight class", whole, code, -1, (put, *hd.psf), (keep, *hd.psf))                     \
  FIELD(name, "name", text, other, "", (text, *hd.name, kBlkName),                                 \
        (text, hd.name, kBlkNameLen, kBlkNameCut))                                                 \
  FIELD(x, "placement X", real, length, 0, (put, *hd.x), (keep, *hd.x, dom::blk_place))            \
  FIELD(y, "placement Y", real, level, 0, (put, *hd.y), (keep, *hd.y, dom::blk_place))             \
  /* the volume of one piece of kinds 4 and 8, a spare of the others */                            \
  FIELD(extra, "volume or spare", real, other, 0, (put, *hd.extra), (own))                         \
  /* [i, j] in air, submerged (and saturated for kinds 0, 1) */                                    \
  FIELD(gamma, "gamma", real, unit_weight, 0, (put, hd.gamma->at(j)), (own))                       \
  /* the label point and the centroid derive from the placement and the shape */                   \
  FIELD(label_x, "label X", real, length, 0, (put, *hd.label_x),                                   \
        (keep, *hd.label_x, dom::blk_label, false))                                                \
  FIELD(label_y, "label Y", real, level, 0, (put, *hd.label_y),                                    \
        (keep, *hd.label_y, dom::blk_label, false))                                                \
  FIELD(centroid_x, "centroid X", real, length, 0, (put, *hd.gx), (own))                           \
  FIELD(centroid_y, "centroid Y", real, level, 0, (put, *hd.gy),                                   \
        (keep, *hd.gy, dom::blk_centroid, false))                                                  \
  /* polygon and rectangle (kinds 0, 1) and an empty slot; [i, j] vertex j */                      \
  FIELD(nin_vtx_cnt, "NinVtxCnt", whole, count, 0, (count, b.NinVtxCnt, "多角形ブロックの頂点数"), \
        (own))                                                                                     \
  FIELD(nin_spare2, "NinSpare2", whole, other, 0, (put, b.NinSpare2), (keep, b.nin_vtx_cnt2))      \
  FIELD(nin_vtx_x, "NinVtxX", real, length, 0, (put, b.NinVtxX.at(j)), (own))                      \
  FIELD(nin_vtx_y, "NinVtxY", real, level, 0, (put, b.NinVtxY.at(j)), (own))                       \
  FIELD(nin_tail, "constants", zero, other, 0, (zero), (keep, b.nin_tail[j]))                      \
  /* caisson and cellular block (kinds 2, 3); the weight divides the chambers' sums by their */    \
  /* count, and a member size that leaves no member stops it naming the member */                  \
  FIELD(ksn_cell_cnt_x, "KsnCellCntX", whole, count, 0, (own, b.KsnCellCntX),                      \
        (code, b.ksn_cell_cnt_x, ksn_cells))                                                       \
  FIELD(ksn_cell_cnt_y, "KsnCellCntY", whole, count, 0, (own, b.KsnCellCntY),                      \
        (code, b.ksn_cell_cnt_y, ksn_cells))                                                       \
  FIELD(ksn_h, "KsnH", real, length, 0, (put, b.KsnH),                                             \
        (noted, notes.ksn_h_line[i], b.ksn_h[0], dom::blk_size, false))                            \
  FIELD(ksn_bottom, "KsnBottom", real, length, 0, (put, b.KsnBottom),                              \
        (keep, b.ksn_h[1], dom::blk_size, false))                                                  \
  FIELD(ksn_foot_h, "KsnFootH", real, length, 0, (put, b.KsnFootH),                                \
        (keep, b.ksn_h[2], dom::blk_size, false))                                                  \
  FIELD(ksn_inner_h, "KsnInnerH", real, length, 0, (put, b.KsnInnerH),                             \
        (keep, b.ksn_h[3], dom::blk_size, false))                                                  \
  FIELD(ksn_b, "KsnB", real, length, 0, (put, b.KsnB), (keep, b.ksn_b[0], dom::blk_size, false))   \
  FIELD(ksn_foot_l, "KsnFootL", real, length, 0, (put, b.KsnFootL),                                \
        (keep, b.ksn_b[1], dom::blk_size, false))                                                  \
  FIELD(ksn_side_x, "KsnSideX", real, length, 0, (put, b.KsnSideX),                                \
        (keep, b.ksn_b[2], dom::blk_size, false))                                                  \
  FIELD(ksn_part_x, "KsnPartX", real, length, 0, (put, b.KsnPartX),                                \
        (keep, b.ksn_b[3], dom::blk_size, false))                                                  \
  FIELD(ksn_l, "KsnL", real, length, 0, (put, b.KsnL), (keep, b.ksn_l[0], dom::blk_size, false))   \
  FIELD(ksn_side_y, "KsnSideY", real, length, 0, (put, b.KsnSideY),                                \
        (keep, b.ksn_l[1], dom::blk_size, false))                                                  \
  FIELD(ksn_part_y, "KsnPartY", real, length, 0, (put, b.KsnPartY),                                \
        (keep, b.ksn_l[2], dom::blk_size, false))                                                  \
  FIELD(ksn_m_len, "KsnMLen", real, length, 0, (put, b.KsnMLen), (keep, b.ksn_l[3], dom::m_len))   \
  FIELD(ksn_haunch, "KsnHaunch", real, length, 0, (put, b.KsnHaunch),                              \
        (noted, notes.ksn_haunch_line[i], b.ksn_haunch[0], dom::blk_size, false))                  \
  FIELD(ksn_haunch_b, "KsnHaunchB", real, length, 0, (put, b.KsnHaunchB),                          \
        (keep, b.ksn_haunch[1], dom::blk_size, false))                                             \
  FIELD(ksn_foot_haunch, "KsnFootHaunch", real, length, 0, (put, b.KsnFootHaunch),                 \
        (keep, b.ksn_haunch[2], dom::blk_size, false))                                             \
  FIELD(ksn_spare2, "KsnSpare2", real, other, 0, (put, b.KsnSpare2),                               \
        (keep, b.ksn_haunch[3], dom::blk_size, false))                                             \
  /* [i, j] chamber j */                                                                           \
  FIELD(ksn_cell_x, "KsnCellX", real, length, 0, (put, b.KsnCellX.at(j)),                          \
        (noted, notes.ksn_cell_x_line[i], b.ksn_cell_x[j], dom::member_size))                      \
  FIELD(ksn_cell_y, "KsnCellY", real, length, 0, (put, b.KsnCellY.at(j)),                          \
        (noted, notes.ksn_cell_y_line[i], b.ksn_cell_y[j], dom::member_size))                      \
  FIELD(ksn_lyr_cnt, "KsnLyrCnt", whole, count, 0, (count, b.KsnLyrCnt, "中詰め層数"),             \
        (count, b.ksn_lyr_cnt, "中詰め層数"))                                                      \
  /* [i, j] fill layer j */                                                                        \
  FIELD(ksn_lyr_name, "KsnLyrName", text, other, "", (text, b.KsnLyrName.at(j), kLyrName),         \
        (text, b.ksn_lyr_name[j], kLyrNameLen, kBlkNameCut))                                       \
  /* the thickness of the layers in chamber 0, written again per chamber after the slots */        \
  FIELD(ksn_lyr_t_chamber0, "KsnLyrT", real, thickness, 0, (put, b.KsnLyrT.at(j)[0]),              \
        (keep, b.ksn_lyr_t[j][0], dom::fill_t, false))                                             \
  /* saturated, wet, submerged: a caisson weighs its fill saturated and lifts it by the */         \
  /* submerged weight; a cellular block weighs the part above the water wet */                     \
  FIELD(ksn_lyr_gamma_sat, "KsnLyrGammaSat", real, unit_weight, 0, (put, b.KsnLyrGammaSat.at(j)),  \
        (keep, b.ksn_lyr_gamma_sat[j], dom::fill_gamma, j < b.ksn_lyr_cnt))                        \
  FIELD(ksn_lyr_gamma_wet, "KsnLyrGammaWet", real, unit_weight, 0, (put, b.KsnLyrGammaWet.at(j)),  \
        (keep, b.ksn_lyr_gamma_wet[j], dom::fill_gamma, j < b.ksn_lyr_cnt && b.kind == 3))         \
  FIELD(                                                                                           \
      ksn_lyr_gamma_sub, "KsnLyrGammaSub", real, unit_weight, 0, (put, b.KsnLyrGammaSub.at(j)),    \
      (noted, notes.fill_sub_line[i], b.ksn_lyr_gamma_sub[j], dom::fill_gamma, j < b.ksn_lyr_cnt)) \
  FIELD(ksn_vtx_cnt, "KsnVtxCnt", whole, count, 0, (count, b.KsnVtxCnt, "ケーソンの頂点数"),       \
        (count, b.ksn_vtx_cnt, "ケーソンの頂点数"))                                                \
  /* [i, j] 148 points (74 before 2130), kept by the engine in single precision */                 \
  FIELD(ksn_vtx_x, "KsnVtxX", real, length, 0, (put, b.KsnVtxX.at(j)),                             \
        (keep, b.ksn_vtx_x[j], dom::blk_vertex))                                                   \
  FIELD(ksn_vtx_y, "KsnVtxY", real, level, 0, (put, b.KsnVtxY.at(j)),                              \
        (keep, b.ksn_vtx_y[j], dom::blk_vertex))                                                   \
  FIELD(ksn_draw_cnt, "KsnDrawCnt", whole, count, 0, (own, b.KsnDrawCnt), (keep, b.ksn_vtx_end))   \
  /* vertical wave-absorbing block (kind 4): the weight of one piece, its box */                   \
  FIELD(sho_w, "W (weight of one piece)", real, force, 0, (put, b.ShoW),                           \
        (noted, notes.sho_w_line[i], b.sho_w, dom::piece_size))                                    \
  FIELD(sho_b, "B", real, length, 0, (put, b.ShoB), (keep, b.sho_b, dom::piece_length))            \
  FIELD(sho_h, "H", real, length, 0, (put, b.ShoH), (keep, b.sho_h, dom::piece_length))            \
  FIELD(sho_l, "L", real, length, 0, (put, b.ShoL), (keep, b.sho_l, dom::piece_length))            \
  FIELD(sho_vtx_x, "VtxX", real, length, 0, (put, b.ShoVtxX.at(j)),                                \
        (keep, b.sho_vtx_x[j], dom::blk_vertex, false))                                            \
  FIELD(sho_vtx_y, "VtxY", real, level, 0, (put, b.ShoVtxY.at(j)),                                 \
        (keep, b.sho_vtx_y[j], dom::blk_vertex, false))                                            \
  /* the slope of the face: the check list shows it, the outline carries it */                     \
  FIELD(sho_slope, "Slope", real, coefficient, 0, (put, b.ShoSlope),                               \
        (keep, b.sho_vtx_extra, dom::blk_size, false))                                             \
  /* written as integer zeros, read by the engine as decimals */                                   \
  FIELD(sho_filler, "filler", zero, other, 0, (zero), (keep, b.sho_fill[j]))                       \
  FIELD(sho_tail, "filler", zero, other, 0, (zero), (keep, b.sho_fill_i[j]))                       \
  /* L-shaped block (kind 5) */                                                                    \
  FIELD(lbk_butt_cnt, "LbkButtCnt", whole, count, 1, (put, b.LbkButtCnt),                          \
        (noted, notes.lbk_butt_line[i], b.lbk_i1))                                                 \
  FIELD(lbk_spare2, "LbkSpare2", whole, other, 0, (put, b.LbkSpare2), (keep, b.lbk_i2))            \
  FIELD(lbk_dim_h, "LbkDimH", real, length, 0, (put, b.LbkDimH.at(j)),                             \
        (noted, notes.lbk_dim_line[i], b.lbk_dim[0][j], dom::blk_size, false))                     \
  FIELD(lbk_dim_l, "LbkDimL", real, length, 0, (put, b.LbkDimL.at(j)),                             \
        (keep, b.lbk_dim[1][j], dom::blk_size, false))                                             \
  FIELD(lbk_dim_b, "LbkDimB", real, length, 0, (put, b.LbkDimB.at(j)),                             \
        (keep, b.lbk_dim[2][j], dom::blk_size, false))                                             \
  FIELD(lbk_dim_s, "LbkDimS", real, length, 0, (put, b.LbkDimS.at(j)),                             \
        (keep, b.lbk_dim[3][j], dom::blk_size, false))                                             \
  FIELD(lbk_spare3, "LbkSpare3", real, other, 0, (put, b.LbkSpare3.at(j)),                         \
        (keep, b.lbk_dim8[0][j], dom::blk_size, false))                                            \
  FIELD(lbk_butt, "LbkButt", real, length, 0, (put, b.LbkButt.at(j)),                              \
        (keep, b.lbk_dim8[1][j], dom::blk_size, false))                                            \
  FIELD(lbk_lyr_cnt, "LbkLyrCnt", whole, count, 0, (count, b.LbkLyrCnt, "中詰め層数"),             \
        (count, b.lbk_lyr_cnt, "中詰め層数"))                                                      \
  FIELD(lbk_lyr_name, "LbkLyrName", text, other, "", (text, b.LbkLyrName.at(j), kLyrName),         \
        (text, b.lbk_lyr_name[j], kLyrNameLen, kBlkNameCut))                                       \
  FIELD(lbk_lyr_t, "LbkLyrT", real, thickness, 0, (put, b.LbkLyrT.at(j)),                          \
        (noted, notes.lbk_lyr_t_line[i], b.lbk_lyr_t[j], dom::fill_t, j < b.lbk_lyr_cnt))          \
  FIELD(lbk_lyr_gamma_sat, "LbkLyrGammaSat", real, unit_weight, 0, (put, b.LbkLyrGammaSat.at(j)),  \
        (keep, b.lbk_lyr_gamma_sat[j], dom::fill_gamma, j < b.lbk_lyr_cnt))                        \
  FIELD(lbk_lyr_gamma_wet, "LbkLyrGammaWet", real, unit_weight, 0, (put, b.LbkLyrGammaWet.at(j)),  \
        (keep, b.lbk_lyr_gamma_wet[j], dom::fill_gamma, j < b.lbk_lyr_cnt))                        \
  FIELD(                                                                                           \
      lbk_lyr_gamma_sub, "LbkLyrGammaSub", real, unit_weight, 0, (put, b.LbkLyrGammaSub.at(j)),    \
      (noted, notes.fill_sub_line[i], b.lbk_lyr_gamma_sub[j], dom::fill_gamma, j < b.lbk_lyr_cnt)) \
  FIELD(lbk_vtx_cnt, "LbkVtxCnt", whole, count, 0, (count, b.LbkVtxCnt, "L型ブロックの頂点数"),    \
        (count, b.lbk_vtx_cnt, "L型ブロックの頂点数"))                                             \
  FIELD(lbk_vtx_x, "LbkVtxX", real, length, 0, (put, b.LbkVtxX.at(j)),                             \
        (keep, b.lbk_vtx_x[j], dom::blk_vertex))                                                   \
  FIELD(lbk_vtx_y, "LbkVtxY", real, level, 0, (put, b.LbkVtxY.at(j)),                              \
        (keep, b.lbk_vtx_y[j], dom::blk_vertex))                                                   \
  FIELD(lbk_line_cnt, "LbkLineCnt", whole, count, 0, (own, b.LbkLineCnt), (keep, b.lbk_vtx_end))   \
  /* layered wave-absorbing block (kind 8): the weight of one piece, its box */                    \
  FIELD(shb_w, "W (weight of one piece)", real, force, 0, (put, b.ShbW),                           \
        (keep, b.shb_v[0], dom::piece_size))                                                       \
  FIELD(shb_b, "B", real, length, 0, (put, b.ShbB), (keep, b.shb_v[1], dom::piece_size))           \
  FIELD(shb_h, "H", real, length, 0, (put, b.ShbH), (keep, b.shb_v[2], dom::piece_size))           \
  FIELD(shb_l, "L", real, length, 0, (put, b.ShbL), (keep, b.shb_v[3], dom::piece_length))         \
  FIELD(shb_vtx_x, "VtxX", real, length, 0, (put, b.ShbVtxX.at(j)),                                \
        (keep, b.shb_vtx_x[j], dom::blk_vertex, false))                                            \
  FIELD(shb_vtx_y, "VtxY", real, level, 0, (put, b.ShbVtxY.at(j)),                                 \
        (keep, b.shb_vtx_y[j], dom::blk_vertex, false))                                            \
  FIELD(shb_slope, "Slope", real, coefficient, 0, (put, b.ShbSlope),                               \
        (keep, b.shb_vtx_extra, dom::blk_size))                                                    \
  /* the shape of the table, judged against it once the file is read */                            \
  FIELD(shb_idx, "ShbIdx", whole, code, -1, (put, b.ShbIdx), (noted, shb_idx_line_[i], b.shb_idx)) \
  FIELD(shb_mirror, "ShbMirror", whole, code, 0, (code, b.ShbMirror, shb_mirror),                  \
        (code, b.shb_mirror, shb_mirror))                                                          \
  FIELD(shb_filler, "filler", zero, other, 0, (zero), (keep, b.shb_fill[j]))                       \
  FIELD(shb_tail, "filler", zero, other, 0, (zero), (keep, b.shb_fill_i[j]))                       \
  /* after the slots: [i] the letter of slot i, 'A' plus its number */                             \
  FIELD(blk_no, "BlkNo", whole, code, 0, (own, p.BlkNo.at(i)), (own))                              \
  FIELD(shb_cnt, "ShbCnt", whole, count, 0, (count, p.ShbCnt, "ブロック形状数"),                   \
        (count, g.shb_cnt, "ブロック形状数"))                                                      \
  /* [i] shape i of the table, [i, j] its point or segment j; the dimension line keeps the */      \
  /* catalogue file's order B, H, L, V, Gx, Gy, which differs from the engine's record */          \
  FIELD(shape_name, "shape Name", text, other, "", (text, sh.Name, kAsStored),                     \
        (text, sh.sh_name, kShNameLen, kShNameCut))                                                \
  FIELD(shape_text, "shape Text", text, other, "", (text, sh.Text, kAsStored),                     \
        (text, sh.sh_text, kShNameLen, kShNameCut))                                                \
  FIELD(shape_b, "shape B", real, length, 0, (fixed3, sh.B),                                       \
        (noted, notes.shb_size_line[i], sh.sh_b, dom::shape_value))                                \
  FIELD(shape_h, "shape H", real, length, 0, (fixed3, sh.H), (keep, sh.sh_h, dom::shape_value))    \
  FIELD(shape_l, "shape L", real, length, 0, (fixed3, sh.L), (keep, sh.sh_l, dom::shape_value))    \
  FIELD(shape_v, "shape V (volume)", real, other, 0, (fixed3, sh.V),                               \
        (keep, sh.sh_v, dom::shape_value))                                                         \
  FIELD(shape_gx, "shape Gx", real, length, 0, (fixed3, sh.Gx),                                    \
        (keep, sh.sh_gx, dom::shape_value))                                                        \
  FIELD(shape_gy, "shape Gy", real, length, 0, (fixed3, sh.Gy),                                    \
        (keep, sh.sh_gy, dom::shape_value))                                                        \
  FIELD(shape_pt_cnt, "shape PtCnt", whole, count, 0, (count, sh.PtCnt, "ブロック形状の点数"),     \
        (count, sh.sh_pt_cnt, "ブロック形状の点数"))                                               \
  FIELD(shape_pt_a, "shape PtA", real, other, 0, (fixed3, sh.PtA.at(j)),                           \
        (keep, sh.sh_pt_a[j], dom::shape_value))                                                   \
  FIELD(shape_pt_b, "shape PtB", real, other, 0, (fixed3, sh.PtB.at(j)),                           \
        (keep, sh.sh_pt_b[j], dom::shape_value))                                                   \
  FIELD(shape_pt_c, "shape PtC", real, other, 0, (fixed3, sh.PtC.at(j)),                           \
        (keep, sh.sh_pt_c[j], dom::shape_value))                                                   \
  FIELD(shape_ol_cnt, "shape OlCnt", whole, count, 0, (count, sh.OlCnt, "ブロック形状の外形点数"), \
        (count, sh.sh_ol_cnt, "ブロック形状の外形点数"))                                           \
  FIELD(shape_ol_x, "shape OlX", real, length, 0, (fixed3, sh.OlX.at(j)),                          \
        (keep, sh.sh_ol_x[j], dom::shape_value))                                                   \
  FIELD(shape_ol_y, "shape OlY", real, length, 0, (fixed3, sh.OlY.at(j)),                          \
        (keep, sh.sh_ol_y[j], dom::shape_value))                                                   \
  FIELD(shape_seg_cnt, "shape SegCnt", whole, count, 0,                                            \
        (count, sh.SegCnt, "ブロック形状の線分数"),                                                \
        (count, sh.sh_seg_cnt, "ブロック形状の線分数"))                                            \
  FIELD(shape_seg_from, "shape SegFrom", whole, code, 0, (own, sh.SegFrom.at(j)),                  \
        (keep, sh.sh_seg_a[j]))                                                                    \
  FIELD(shape_seg_to, "shape SegTo", whole, code, 0, (own, sh.SegTo.at(j)),                        \
        (keep, sh.sh_seg_b[j]))                                                                    \
  /* one line per slot: the fill layers' weight classes of kinds 2, 3 and 5, zeros else */         \
  FIELD(ksn_lyr_psf, "KsnLyrPsf", whole, code, 0, (put, b.KsnLyrPsf.at(j)),                        \
        (noted, notes.fill_psf_line[i], b.ksn_lyr_psf[j]))                                         \
  FIELD(lbk_lyr_psf, "LbkLyrPsf", whole, code, 0, (put, b.LbkLyrPsf.at(j)),                        \
        (noted, notes.fill_psf_line[i], b.lbk_lyr_psf[j]))                                         \
  FIELD(no_fill_psf, "fill layer weight class, none", zero, other, 0, (zero), (own))               \
  /* one line per slot: a cellular block's pull-out switches, zeros else; the switches of the */   \
  /* layers in use are 0 to 3, each with its own treatment */                                      \
  FIELD(ksn_lyr_out, "KsnLyrOut", whole, code, 0, (put, b.KsnLyrOut.at(j)),                        \
        (code_where, b.ksn_lyr_out[j], fill_pull_out, j < b.ksn_lyr_cnt))                          \
  FIELD(no_lyr_out, "KsnLyrOut, none", zero, other, 0, (zero), (pass_real))                        \
  /* [i, j, k] layer j in chamber k */                                                             \
  FIELD(ksn_lyr_t, "KsnLyrT of the chambers", real, thickness, 0, (put, b.KsnLyrT.at(j).at(k)),    \
        (keep, b.ksn_lyr_t[j][k], dom::fill_t))                                                    \
  FIELD(ksn_lyr_per_cell, "KsnLyrPerCell", whole, code, 0, (put, b.KsnLyrPerCell), (own))          \
  FIELD(nin_w_len, "NinWLen", real, length, 1.0, (put, b.NinWLen),                                 \
        (keep, b.nin_w_len, dom::nin_len))                                                         \
  FIELD(nin_m_len, "NinMLen", real, length, 1.0, (put, b.NinMLen),                                 \
        (keep, b.nin_m_len, dom::nin_len))                                                         \
  /* the centroid switch of a shape, judged where a layered block uses the shape */                \
  FIELD(shape_appendix, "shape Appendix", whole, code, 0, (put, sh.Appendix),                      \
        (noted, appendix_at_[i], sh.sh_i))                                                         \
  FIELD(shape_pt_d, "shape PtD", real, other, 0, (fixed3, sh.PtD.at(j)),                           \
        (keep, sh.sh_pt_d[j], dom::shape_value))                                                   \
  FIELD(ksn_side_opt, "KsnSideOpt", whole, code, 0, (own, b.KsnSideOpt),                           \
        (code, b.ksn_side_opt, ksn_side_opt))                                                      \
  /* [i, j] slit group j, [i, j, k] its width k; the weight deducts the openings of a group */     \
  /* whose wall the side option keeps */                                                           \
  FIELD(ksn_slit_sw, "KsnSlit.Sw", whole, code, 0,                                                 \
        (code_where, b.KsnSlit.at(j).Sw, ksn_slit_sw, eng::slit_group_read(b.KsnSideOpt, j)),      \
        (own))                                                                                     \
  FIELD(ksn_slit_dist, "KsnSlit.Dist", real, length, 0, (put, b.KsnSlit.at(j).Dist),               \
        (keep, b.ksn_slit[j].val[0], dom::blk_size, false))                                        \
  FIELD(ksn_slit_height, "KsnSlit.Height", real, length, 0, (put, b.KsnSlit.at(j).Height),         \
        (keep, b.ksn_slit[j].val[1], dom::blk_size, false))                                        \
  FIELD(ksn_slit_width, "KsnSlit.Width", real, length, 0, (put, b.KsnSlit.at(j).Width.at(k)),      \
        (keep, b.ksn_slit[j].val[2 + k], dom::blk_size, false))                                    \
  FIELD(ksn_hachi_on, "KsnHachiOn", whole, code, 0, (code, b.KsnHachiOn, ksn_hachi_on), (own))     \
  FIELD(ksn_hachi, "KsnHachi", real, length, 0, (put, b.KsnHachi.at(j)), (own))                    \
  FIELD(ksn_pitch_cnt, "KsnPitchCnt", whole, count, 0,                                             \
        (count, b.KsnPitchCnt, "ケーソンの施工ピッチ数"),                                          \
        (count, b.ksn_pitch_cnt, "ケーソンの施工ピッチ数"))                                        \
  FIELD(ksn_pitch, "KsnPitch", real, length, 0, (put, b.KsnPitch.at(j)),                           \
        (keep, b.ksn_pitch[j], dom::blk_size, false))                                              \
  /* the weight and the formwork lower the partitions by it; the dialog stores 0 without a band */ \
  FIELD(ksn_hachi_drop, "KsnHachiDrop", whole, code, 0, (own, b.KsnHachiDrop),                     \
        (code, b.ksn_hachi_drop, ksn_hachi_drop))                                                  \
  FIELD(shape_seg_line, "shape SegLine", whole, code, 0, (put, sh.SegLine.at(j)),                  \
        (keep, sh.sh_seg_c[j]))

enum class BlkField {
#define QLV_BLK_ID(id, ...) id,
  QLV_BLK_FIELDS(QLV_BLK_ID)
#undef QLV_BLK_ID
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

namespace detail {
struct BlkFieldOf {
  Field field;
  Value value;
};
inline constexpr BlkFieldOf kBlkFields[] = {
#define QLV_BLK_INFO(id, name, value, kind, ...) {{name, Kind::kind}, Value::value},
    QLV_BLK_FIELDS(QLV_BLK_INFO)
#undef QLV_BLK_INFO
};
} // namespace detail

constexpr Field field(BlkField f) {
  return detail::kBlkFields[static_cast<int>(f)].field;
}
constexpr Value value_of(BlkField f) {
  return detail::kBlkFields[static_cast<int>(f)].value;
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
