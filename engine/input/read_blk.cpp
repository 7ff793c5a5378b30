#include "engine/input/read_blk.h"

#include <string>

#include "engine/core/tables.h"
#include "engine/input/cal_labels.h"
#include "engine/input/cal_layout.h"
#include "engine/input/cal_lines.h"
#include "engine/input/check_relations.h"
#include "layouts/blk_layout.h"
#include "rules/input_codes.h"
#include "rules/input_domains.h"
#include "rules/relations/blocks.h"

namespace eng {
namespace {

using lay::BlkField;

static_assert(lay::kBlkSlots == kBlkMax && lay::kBlkShapes == kShbMax &&
              lay::kShapePoints == kShPtMax && lay::kShapeOutline == kShOlMax - 1 &&
              lay::kShapeSegments == kShSegMax - 1 && lay::kFillLayers == kFillLyrMax &&
              lay::kChambers == kKsnCellMax && lay::kNinVertices == kNinVtxMax &&
              lay::kKsnVertices == kKsnVtxMax && lay::kLbkVertices == kLbkVtxMax &&
              lay::kFillerValues == kBlkFillMax && lay::kPitches == kKsnPitchMax);

constexpr int kBlkNameCut = 23; // block and fill-layer names keep their first 23 bytes
constexpr int kShNameCut = kShNameLen - 1;

bool is_ksn(int kind) {
  return kind == 2 || kind == 3;
}
bool is_nin(int kind) {
  return kind == 0 || kind == 1;
}

// The head fields every kind shares, in the part of the block's kind (an empty slot and any
// other kind in the polygon's).
struct Head {
  std::int16_t* own;
  std::int16_t* psf;
  char* name;
  double *x, *y, *extra;
  double* gamma;
  double *label_x, *label_y, *gx, *gy;
};

Head head_of(blk_rec& b) {
  if (is_ksn(b.kind))
    return {nullptr,     &b.ksn_psf,     b.ksn_name,     &b.ksn_x,  &b.ksn_y, &b.ksn_y2,
            b.ksn_gamma, &b.ksn_label_x, &b.ksn_label_y, &b.ksn_gx, &b.ksn_gy};
  if (b.kind == 4)
    return {&b.sho_zero, &b.sho_psf,     b.sho_name,     &b.sho_x,  &b.sho_y, &b.sho_v,
            b.sho_gamma, &b.sho_label_x, &b.sho_label_y, &b.sho_gx, &b.sho_gy};
  if (b.kind == 5)
    return {&b.lbk_shape, &b.lbk_psf,     b.lbk_name,     &b.lbk_x,  &b.lbk_y, &b.lbk_y2,
            b.lbk_gamma,  &b.lbk_label_x, &b.lbk_label_y, &b.lbk_gx, &b.lbk_gy};
  if (b.kind == 8)
    return {&b.shb_zero, &b.shb_psf,     b.shb_name,     &b.shb_x,  &b.shb_y, &b.shb_y2,
            b.shb_gamma, &b.shb_label_x, &b.shb_label_y, &b.shb_gx, &b.shb_gy};
  return {&b.nin_zero, &b.nin_psf,     b.nin_name,     &b.nin_x,  &b.nin_y, &b.nin_y2,
          b.nin_gamma, &b.nin_label_x, &b.nin_label_y, &b.nin_gx, &b.nin_gy};
}

// Where each item of VNQBLK.CAL goes in blk_tbl, blk_no and shb_tbl, how it is judged, and the
// lines the relations note.
class BlkBinding {
public:
  explicit BlkBinding(CalLines& in) : in_(in) {}

  void bind(BlkField f, const lay::Ix& x, CalSlot& s) {
    relation_notes& notes = noted_relations();
    const int slot = x[0];
    using F = BlkField;
    switch (f) {
    case F::constant:
      s.keep(g.blk_head[0]);
      return;
    case F::file_head:
      s.keep(g.blk_head[1]);
      return;
    case F::kind:
      notes.blk_line[slot] = s.line();
      // Any other kind would leave the following lines out of step with their fields.
      s.keep(blk(x).kind).code(code::blk_kind);
      return;
    case F::zero:
      s.keep(*head_of(blk(x)).own);
      return;
    // The weight and the outline take an L-shaped block's form from it.
    case F::lbk_shape:
      s.keep(*head_of(blk(x)).own).code(code::lbk_shape);
      return;
    case F::footing:
      footing_ = 0;
      s.keep(footing_).code(code::ksn_footing);
      return;
    case F::psf:
      s.keep(*head_of(blk(x)).psf);
      return;
    case F::name:
      s.text(head_of(blk(x)).name, kBlkNameLen, kBlkNameCut);
      return;
    case F::x:
      s.keep(*head_of(blk(x)).x, dom::blk_place);
      return;
    case F::y:
      s.keep(*head_of(blk(x)).y, dom::blk_place);
      return;
    case F::extra:
      if (blk(x).kind != 4) {
        s.keep(*head_of(blk(x)).extra);
        return;
      }
      notes.blk_volume_line[slot] = s.line();
      s.keep(blk(x).sho_v, dom::piece_size);
      return;
    case F::gamma: {
      // The first `used` unit weights (in air and in water, and saturated for a polygon or
      // rectangle); the others are not read by the calculation. A wave-absorbing block's are
      // recomputed from its weight and box.
      const blk_rec& b = blk(x);
      const int used = is_nin(b.kind) ? 3 : is_ksn(b.kind) || b.kind == 5 || b.kind == 8 ? 2 : 0;
      if (b.kind != 4)
        notes.blk_gamma_line[slot] = s.line();
      s.keep(head_of(blk(x)).gamma[x[1]], dom::blk_gamma, x[1] < used);
      return;
    }
    // The label point and the centroid derive from the placement and the shape.
    case F::label_x:
      s.keep(*head_of(blk(x)).label_x, dom::blk_label, false);
      return;
    case F::label_y:
      s.keep(*head_of(blk(x)).label_y, dom::blk_label, false);
      return;
    case F::centroid_x:
      if (blk(x).kind == 4)
        notes.blk_centroid_line[slot] = s.line();
      s.keep(*head_of(blk(x)).gx, dom::blk_centroid, false);
      return;
    case F::centroid_y:
      s.keep(*head_of(blk(x)).gy, dom::blk_centroid, false);
      return;

    case F::nin_vtx_cnt:
      notes.nin_vtx_line[slot] = s.line();
      s.keep(blk(x).nin_vtx_cnt).named("多角形ブロックの頂点数");
      return;
    case F::nin_spare2:
      s.keep(blk(x).nin_vtx_cnt2);
      return;
    case F::nin_vtx_x:
      s.keep(blk(x).nin_vtx_x[x[1]], dom::blk_vertex);
      return;
    case F::nin_vtx_y:
      s.keep(blk(x).nin_vtx_y[x[1]], dom::blk_vertex);
      return;
    case F::nin_tail:
      s.keep(blk(x).nin_tail[x[1]]);
      return;

    // The weight divides the chambers' sums by their count.
    case F::ksn_cell_cnt_x:
      s.keep(blk(x).ksn_cell_cnt_x).code(code::ksn_cells);
      return;
    case F::ksn_cell_cnt_y:
      s.keep(blk(x).ksn_cell_cnt_y).code(code::ksn_cells);
      return;
    // A member size that leaves no member stops the weight calculation naming the member.
    case F::ksn_h:
      notes.ksn_h_line[slot] = s.line();
      s.keep(blk(x).ksn_h[0], dom::blk_size, false);
      return;
    case F::ksn_bottom:
      s.keep(blk(x).ksn_h[1], dom::blk_size, false);
      return;
    case F::ksn_foot_h:
      s.keep(blk(x).ksn_h[2], dom::blk_size, false);
      return;
    case F::ksn_inner_h:
      s.keep(blk(x).ksn_h[3], dom::blk_size, false);
      return;
    case F::ksn_b:
      s.keep(blk(x).ksn_b[0], dom::blk_size, false);
      return;
    case F::ksn_foot_l:
      s.keep(blk(x).ksn_b[1], dom::blk_size, false);
      return;
    case F::ksn_side_x:
      s.keep(blk(x).ksn_b[2], dom::blk_size, false);
      return;
    case F::ksn_part_x:
      s.keep(blk(x).ksn_b[3], dom::blk_size, false);
      return;
    case F::ksn_l:
      s.keep(blk(x).ksn_l[0], dom::blk_size, false);
      return;
    case F::ksn_side_y:
      s.keep(blk(x).ksn_l[1], dom::blk_size, false);
      return;
    case F::ksn_part_y:
      s.keep(blk(x).ksn_l[2], dom::blk_size, false);
      return;
    case F::ksn_m_len:
      s.keep(blk(x).ksn_l[3], dom::m_len);
      return;
    case F::ksn_haunch:
      notes.ksn_haunch_line[slot] = s.line();
      s.keep(blk(x).ksn_haunch[0], dom::blk_size, false);
      return;
    case F::ksn_haunch_b:
      s.keep(blk(x).ksn_haunch[1], dom::blk_size, false);
      return;
    case F::ksn_foot_haunch:
      s.keep(blk(x).ksn_haunch[2], dom::blk_size, false);
      return;
    case F::ksn_spare2:
      s.keep(blk(x).ksn_haunch[3], dom::blk_size, false);
      return;
    case F::ksn_cell_x:
      notes.ksn_cell_x_line[slot] = s.line();
      s.keep(blk(x).ksn_cell_x[x[1]], dom::member_size);
      return;
    case F::ksn_cell_y:
      notes.ksn_cell_y_line[slot] = s.line();
      s.keep(blk(x).ksn_cell_y[x[1]], dom::member_size);
      return;
    case F::ksn_lyr_cnt:
      s.keep(blk(x).ksn_lyr_cnt).named("中詰め層数");
      return;
    case F::ksn_lyr_name:
      s.text(blk(x).ksn_lyr_name[x[1]], kLyrNameLen, kBlkNameCut);
      return;
    case F::ksn_lyr_t_chamber0: // written again per chamber after the slots
      s.keep(blk(x).ksn_lyr_t[x[1]][0], dom::fill_t, false);
      return;
    // Saturated, wet, submerged: a caisson weighs its fill saturated and lifts it by the
    // submerged weight; a cellular block weighs the part above the water wet.
    case F::ksn_lyr_gamma_sat:
      s.keep(blk(x).ksn_lyr_gamma_sat[x[1]], dom::fill_gamma, x[1] < blk(x).ksn_lyr_cnt);
      return;
    case F::ksn_lyr_gamma_wet:
      s.keep(blk(x).ksn_lyr_gamma_wet[x[1]], dom::fill_gamma,
             x[1] < blk(x).ksn_lyr_cnt && blk(x).kind == 3);
      return;
    case F::ksn_lyr_gamma_sub:
      notes.fill_sub_line[slot] = s.line();
      s.keep(blk(x).ksn_lyr_gamma_sub[x[1]], dom::fill_gamma, x[1] < blk(x).ksn_lyr_cnt);
      return;
    case F::ksn_vtx_cnt:
      s.keep(blk(x).ksn_vtx_cnt).named("ケーソンの頂点数");
      return;
    // The outline is kept in single precision.
    case F::ksn_vtx_x:
      s.keep(blk(x).ksn_vtx_x[x[1]], dom::blk_vertex);
      return;
    case F::ksn_vtx_y:
      s.keep(blk(x).ksn_vtx_y[x[1]], dom::blk_vertex);
      return;
    case F::ksn_draw_cnt:
      s.keep(blk(x).ksn_vtx_end);
      return;

    case F::sho_w:
      notes.sho_w_line[slot] = s.line();
      s.keep(blk(x).sho_w, dom::piece_size);
      return;
    case F::sho_b:
      s.keep(blk(x).sho_b, dom::piece_length);
      return;
    case F::sho_h:
      s.keep(blk(x).sho_h, dom::piece_length);
      return;
    case F::sho_l:
      s.keep(blk(x).sho_l, dom::piece_length);
      return;
    case F::sho_vtx_x:
      s.keep(blk(x).sho_vtx_x[x[1]], dom::blk_vertex, false);
      return;
    case F::sho_vtx_y:
      s.keep(blk(x).sho_vtx_y[x[1]], dom::blk_vertex, false);
      return;
    case F::sho_slope: // the slope of the face: the check list shows it, the outline carries it
      s.keep(blk(x).sho_vtx_extra, dom::blk_size, false);
      return;
    case F::sho_filler: // written as integer zeros, read as decimals
      s.keep(blk(x).sho_fill[x[1]]);
      return;
    case F::sho_tail:
      s.keep(blk(x).sho_fill_i[x[1]]);
      return;

    case F::lbk_butt_cnt:
      notes.lbk_butt_line[slot] = s.line();
      s.keep(blk(x).lbk_i1);
      return;
    case F::lbk_spare2:
      s.keep(blk(x).lbk_i2);
      return;
    case F::lbk_dim_h:
      notes.lbk_dim_line[slot] = s.line();
      s.keep(blk(x).lbk_dim[0][x[1]], dom::blk_size, false);
      return;
    case F::lbk_dim_l:
      s.keep(blk(x).lbk_dim[1][x[1]], dom::blk_size, false);
      return;
    case F::lbk_dim_b:
      s.keep(blk(x).lbk_dim[2][x[1]], dom::blk_size, false);
      return;
    case F::lbk_dim_s:
      s.keep(blk(x).lbk_dim[3][x[1]], dom::blk_size, false);
      return;
    case F::lbk_spare3:
      s.keep(blk(x).lbk_dim8[0][x[1]], dom::blk_size, false);
      return;
    case F::lbk_butt:
      s.keep(blk(x).lbk_dim8[1][x[1]], dom::blk_size, false);
      return;
    case F::lbk_lyr_cnt:
      s.keep(blk(x).lbk_lyr_cnt).named("中詰め層数");
      return;
    case F::lbk_lyr_name:
      s.text(blk(x).lbk_lyr_name[x[1]], kLyrNameLen, kBlkNameCut);
      return;
    case F::lbk_lyr_t:
      notes.lbk_lyr_t_line[slot] = s.line();
      s.keep(blk(x).lbk_lyr_t[x[1]], dom::fill_t, x[1] < blk(x).lbk_lyr_cnt);
      return;
    case F::lbk_lyr_gamma_sat:
      s.keep(blk(x).lbk_lyr_gamma_sat[x[1]], dom::fill_gamma, x[1] < blk(x).lbk_lyr_cnt);
      return;
    case F::lbk_lyr_gamma_wet:
      s.keep(blk(x).lbk_lyr_gamma_wet[x[1]], dom::fill_gamma, x[1] < blk(x).lbk_lyr_cnt);
      return;
    case F::lbk_lyr_gamma_sub:
      notes.fill_sub_line[slot] = s.line();
      s.keep(blk(x).lbk_lyr_gamma_sub[x[1]], dom::fill_gamma, x[1] < blk(x).lbk_lyr_cnt);
      return;
    case F::lbk_vtx_cnt:
      s.keep(blk(x).lbk_vtx_cnt).named("L型ブロックの頂点数");
      return;
    case F::lbk_vtx_x:
      s.keep(blk(x).lbk_vtx_x[x[1]], dom::blk_vertex);
      return;
    case F::lbk_vtx_y:
      s.keep(blk(x).lbk_vtx_y[x[1]], dom::blk_vertex);
      return;
    case F::lbk_line_cnt:
      s.keep(blk(x).lbk_vtx_end);
      return;

    case F::shb_w:
      s.keep(blk(x).shb_v[0], dom::piece_size);
      return;
    case F::shb_b:
      s.keep(blk(x).shb_v[1], dom::piece_size);
      return;
    case F::shb_h:
      s.keep(blk(x).shb_v[2], dom::piece_size);
      return;
    case F::shb_l:
      s.keep(blk(x).shb_v[3], dom::piece_length);
      return;
    case F::shb_vtx_x:
      s.keep(blk(x).shb_vtx_x[x[1]], dom::blk_vertex, false);
      return;
    case F::shb_vtx_y:
      s.keep(blk(x).shb_vtx_y[x[1]], dom::blk_vertex, false);
      return;
    case F::shb_slope:
      s.keep(blk(x).shb_vtx_extra, dom::blk_size);
      return;
    case F::shb_idx: // judged against the shape table once the file is read
      shb_idx_line_[slot] = s.line();
      s.keep(blk(x).shb_idx);
      return;
    case F::shb_mirror:
      s.keep(blk(x).shb_mirror).code(code::shb_mirror);
      return;
    case F::shb_filler:
      s.keep(blk(x).shb_fill[x[1]]);
      return;
    case F::shb_tail:
      s.keep(blk(x).shb_fill_i[x[1]]);
      return;

    // The letter of each block is 'A' plus its number.
    case F::blk_no:
      s.keep(g.blk_no[x[0]]).code(0, kBlkMax - 1, "ブロックの記号番号");
      return;
    case F::shb_cnt:
      s.keep(g.shb_cnt).named("ブロック形状数");
      return;
    // The shape table; the file's order B, H, L, V, Gx, Gy differs from the record's.
    case F::shape_name:
      s.text(shape(x).sh_name, kShNameLen, kShNameCut);
      return;
    case F::shape_text:
      s.text(shape(x).sh_text, kShNameLen, kShNameCut);
      return;
    case F::shape_b:
      notes.shb_size_line[x[0]] = s.line();
      s.keep(shape(x).sh_b, dom::shape_value, false);
      return;
    case F::shape_h:
      s.keep(shape(x).sh_h, dom::shape_value, false);
      return;
    case F::shape_l:
      s.keep(shape(x).sh_l, dom::shape_value, false);
      return;
    case F::shape_v:
      s.keep(shape(x).sh_v, dom::shape_value, false);
      return;
    case F::shape_gx:
      s.keep(shape(x).sh_gx, dom::shape_value, false);
      return;
    case F::shape_gy:
      s.keep(shape(x).sh_gy, dom::shape_value, false);
      return;
    case F::shape_pt_cnt:
      s.keep(shape(x).sh_pt_cnt).named("ブロック形状の点数");
      return;
    case F::shape_pt_a:
      s.keep(shape(x).sh_pt_a[x[1]], dom::shape_value, false);
      return;
    case F::shape_pt_b:
      s.keep(shape(x).sh_pt_b[x[1]], dom::shape_value, false);
      return;
    case F::shape_pt_c:
      s.keep(shape(x).sh_pt_c[x[1]], dom::shape_value, false);
      return;
    case F::shape_ol_cnt:
      s.keep(shape(x).sh_ol_cnt).named("ブロック形状の外形点数");
      return;
    case F::shape_ol_x:
      s.keep(shape(x).sh_ol_x[x[1]], dom::shape_value, false);
      return;
    case F::shape_ol_y:
      s.keep(shape(x).sh_ol_y[x[1]], dom::shape_value, false);
      return;
    case F::shape_seg_cnt:
      s.keep(shape(x).sh_seg_cnt).named("ブロック形状の線分数");
      return;
    case F::shape_seg_from:
      s.keep(shape(x).sh_seg_a[x[1]]);
      return;
    case F::shape_seg_to:
      s.keep(shape(x).sh_seg_b[x[1]]);
      return;

    case F::ksn_lyr_psf:
      notes.fill_psf_line[slot] = s.line();
      s.keep(blk(x).ksn_lyr_psf[x[1]]);
      return;
    case F::lbk_lyr_psf:
      notes.fill_psf_line[slot] = s.line();
      s.keep(blk(x).lbk_lyr_psf[x[1]]);
      return;
    case F::no_fill_psf:
      notes.fill_psf_line[slot] = s.line();
      s.pass_real();
      return;
    case F::ksn_lyr_out:
      s.keep(blk(x).ksn_lyr_out[x[1]]);
      // The pull-out switches of the layers in use: 0 to 3, each with its own treatment.
      if (x[1] < blk(x).ksn_lyr_cnt)
        s.code(code::fill_pull_out);
      return;
    case F::no_lyr_out:
      s.pass_real();
      return;
    case F::ksn_lyr_t:
      s.keep(blk(x).ksn_lyr_t[x[1]][x[2]], dom::fill_t);
      return;
    case F::ksn_lyr_per_cell:
      // The thicknesses per chamber stand on the layers' lines before it.
      notes.ksn_lyr_t_line[slot] = s.line() - blk(x).ksn_lyr_cnt;
      s.keep(blk(x).ksn_lyr_per_cell);
      return;
    case F::nin_w_len:
      s.keep(blk(x).nin_w_len, dom::nin_len);
      return;
    case F::nin_m_len:
      s.keep(blk(x).nin_m_len, dom::nin_len);
      return;
    case F::shape_appendix:
      appendix_at_[x[0]] = s.place();
      s.keep(shape(x).sh_i);
      return;
    case F::shape_pt_d:
      s.keep(shape(x).sh_pt_d[x[1]], dom::shape_value, false);
      return;
    case F::ksn_side_opt:
      s.keep(blk(x).ksn_side_opt).code(code::ksn_side_opt);
      return;
    // The weight deducts the openings of a group whose wall the side option keeps.
    case F::ksn_slit_sw:
      notes.ksn_slit_line[slot][x[1]] = s.line();
      s.keep(blk(x).ksn_slit[x[1]].sw);
      if (slit_group_read(blk(x).ksn_side_opt, x[1]))
        s.code(code::ksn_slit_sw);
      return;
    case F::ksn_slit_dist:
      s.keep(blk(x).ksn_slit[x[1]].val[0], dom::blk_size, false);
      return;
    case F::ksn_slit_height:
      s.keep(blk(x).ksn_slit[x[1]].val[1], dom::blk_size, false);
      return;
    case F::ksn_slit_width:
      s.keep(blk(x).ksn_slit[x[1]].val[2 + x[2]], dom::blk_size, false);
      return;
    case F::ksn_hachi_on:
      notes.ksn_band_line[slot] = s.line();
      s.keep(blk(x).ksn_hachi_on).code(code::ksn_hachi_on);
      return;
    case F::ksn_hachi:
      if (x[1] == 1) // the band's top, on a line of its own
        notes.ksn_band_top_line[slot] = s.line();
      s.keep(blk(x).ksn_hachi[x[1]], dom::member_size);
      return;
    case F::ksn_pitch_cnt:
      s.keep(blk(x).ksn_pitch_cnt).named("ケーソンの施工ピッチ数");
      return;
    case F::ksn_pitch:
      s.keep(blk(x).ksn_pitch[x[1]], dom::blk_size, false);
      return;
    // The weight and the formwork lower the partitions by it; the dialog stores 0 without a band.
    case F::ksn_hachi_drop:
      s.keep(blk(x).ksn_hachi_drop).code(code::ksn_hachi_drop);
      return;
    case F::shape_seg_line:
      s.keep(shape(x).sh_seg_c[x[1]]);
      return;
    }
  }

  // The kind is judged before the record it lays out is read; the footing goes to its type.
  void after(BlkField f, const lay::Ix& x) {
    if (f == BlkField::footing)
      blk(x).ksn_footing = footing_of(footing_);
    if (f != BlkField::kind)
      return;
    blk_rec& b = blk(x);
    if (!block_kind_known(b.kind))
      in_.fail(std::to_string(in_.line_no()) + " 行目のブロック種別 " + std::to_string(b.kind) +
               " は読み込めません。");
    if (b.kind == 4)
      b.sho_kind = b.kind;
    else if (b.kind == 5)
      b.lbk_kind = b.kind;
    else if (b.kind == 8)
      b.shb_kind = b.kind;
    else if (!is_ksn(b.kind))
      b.nin_kind = b.kind;
  }

  // A layered wave-absorbing block takes its shape from the rows of the table in use, and the
  // weight and the check list its centroid switch. Judged once every line has read as its layout
  // gives it: a shifted line would name no line.
  void check_shape_refs() const {
    for (int i = 0; i < kBlkMax; ++i) {
      const blk_rec& b = g.blk_tbl[i];
      if (b.kind != blk_kind::layered_absorbing)
        continue;
      in_.check_code_at(shb_idx_line_[i], 1, b.shb_idx, code::shb_index.lo, g.shb_cnt - 1,
                        code::shb_index.name);
      in_.check_code_at(appendix_at_[b.shb_idx], g.shb_tbl[b.shb_idx].sh_i, code::shb_gx_sw);
    }
  }

private:
  static blk_rec& blk(const lay::Ix& x) { return g.blk_tbl[x[0]]; }
  static shb_rec& shape(const lay::Ix& x) { return g.shb_tbl[x[0]]; }

  CalLines& in_;
  std::int16_t footing_ = 0;
  int shb_idx_line_[kBlkMax] = {};
  ItemPlace appendix_at_[kShbMax] = {};
};

} // namespace

void read_blk() {
  CalLines in("VNQBLK.CAL", kBlkLabel);
  in.hold_sizes();
  BlkBinding b(in);
  CalWalk<BlkField, BlkBinding> walk(in, b);
  lay::walk_blk(walk);
  in.end_of_file();
  b.check_shape_refs();
}

} // namespace eng
