#include "engine/core/read_blk.h"

#include <string>

#include "engine/core/cal_labels.h"
#include "engine/core/cal_lines.h"
#include "engine/core/check_relations.h"
#include "engine/core/tables.h"
#include "rules/input_codes.h"
#include "rules/input_domains.h"
#include "rules/input_relations.h"

namespace eng {
namespace {

constexpr int kBlkNameCut = 23; // block and fill-layer names keep their first 23 bytes
constexpr int kShNameCut = kShNameLen - 1;

bool is_ksn(int kind) {
  return kind == 2 || kind == 3;
}
bool is_nin(int kind) {
  return kind == 0 || kind == 1;
}

int slot_of(const blk_rec& b) {
  return static_cast<int>(&b - g.blk_tbl);
}

// The line of each layered block's shape number, judged once the shape table is read.
int shb_idx_line[kBlkMax] = {};

// The first `used` unit weights of block b (in air and in water, and saturated for a polygon
// or rectangle); the others are not read by the calculation.
void read_block_gamma(CalLines& in, const blk_rec& b, double (&gamma)[6], int used) {
  LineItems it = in.items();
  noted_relations().blk_gamma_line[slot_of(b)] = in.line_no();
  for (int k = 0; k < 6; ++k)
    it(gamma[k], dom::blk_gamma, k < used);
}

// The label point and the centroid of a block, derived from its placement and shape.
void read_label_and_centroid(CalLines& in, double& label_x, double& label_y, double& gx,
                             double& gy) {
  in.items()(label_x, dom::blk_label, false)(label_y, dom::blk_label, false);
  in.items()(gx, dom::blk_centroid, false)(gy, dom::blk_centroid, false);
}

// Kinds -1, 0 and 1: an empty slot is read like a polygon block.
void read_nin(CalLines& in, blk_rec& b) {
  b.nin_kind = b.kind;
  in.items()(b.nin_zero);
  in.items()(b.nin_psf);
  in.text(b.nin_name, sizeof b.nin_name, kBlkNameCut);
  in.items()(b.nin_x, dom::blk_place);
  in.items()(b.nin_y, dom::blk_place);
  in.items()(b.nin_y2);
  // wet, submerged and saturated: the weight below the water takes the saturated one
  read_block_gamma(in, b, b.nin_gamma, is_nin(b.kind) ? 3 : 0);
  read_label_and_centroid(in, b.nin_label_x, b.nin_label_y, b.nin_gx, b.nin_gy);
  in.items()(b.nin_vtx_cnt);
  in.check_count(b.nin_vtx_cnt, kNinVtxMax, "多角形ブロックの頂点数");
  in.items()(b.nin_vtx_cnt2);
  in.rows(b.nin_vtx_x, 10, dom::blk_vertex);
  in.rows(b.nin_vtx_y, 10, dom::blk_vertex);
  in.items()(b.nin_tail);
}

// Kinds 2 and 3; the outline is kept in single precision.
void read_ksn(CalLines& in, blk_rec& b) {
  std::int16_t footing = 0;
  in.items()(footing);
  in.check_code(footing, code::ksn_footing);
  b.ksn_footing = footing_of(footing);
  in.items()(b.ksn_psf);
  in.text(b.ksn_name, sizeof b.ksn_name, kBlkNameCut);
  in.items()(b.ksn_x, dom::blk_place);
  in.items()(b.ksn_y, dom::blk_place);
  in.items()(b.ksn_y2);
  read_block_gamma(in, b, b.ksn_gamma, 2);
  read_label_and_centroid(in, b.ksn_label_x, b.ksn_label_y, b.ksn_gx, b.ksn_gy);
  // The weight divides the chambers' sums by their count.
  in.items()(b.ksn_cell_cnt_x);
  in.check_code(b.ksn_cell_cnt_x, code::ksn_cells);
  in.items()(b.ksn_cell_cnt_y);
  in.check_code(b.ksn_cell_cnt_y, code::ksn_cells);
  // A member size that leaves no member stops the weight calculation naming the member.
  in.items()(b.ksn_h, dom::blk_size, false);
  noted_relations().ksn_h_line[slot_of(b)] = in.line_no();
  in.items()(b.ksn_b, dom::blk_size, false);
  in.items().each(b.ksn_l, 3, dom::blk_size, false)(b.ksn_l[3], dom::m_len);
  in.items()(b.ksn_haunch, dom::blk_size, false);
  noted_relations().ksn_haunch_line[slot_of(b)] = in.line_no();
  in.items()(b.ksn_cell_x, dom::member_size);
  noted_relations().ksn_cell_x_line[slot_of(b)] = in.line_no();
  in.items()(b.ksn_cell_y, dom::member_size);
  noted_relations().ksn_cell_y_line[slot_of(b)] = in.line_no();
  in.items()(b.ksn_lyr_cnt);
  in.check_count(b.ksn_lyr_cnt, kFillLyrMax, "中詰め層数");
  for (auto& name : b.ksn_lyr_name)
    in.text(name, sizeof name, kBlkNameCut);
  LineItems chamber0 = in.items(); // chamber 0 of every layer, written again per chamber below
  for (auto& row : b.ksn_lyr_t)
    chamber0(row[0], dom::fill_t, false);
  // Saturated, wet, submerged: a caisson weighs its fill saturated and lifts it by the
  // submerged weight; a cellular block weighs the part above the water wet.
  const double* wet = b.ksn_lyr_gamma_wet;
  for (double* gamma : {b.ksn_lyr_gamma_sat, b.ksn_lyr_gamma_wet, b.ksn_lyr_gamma_sub}) {
    LineItems it = in.items();
    for (int j = 0; j < kFillLyrMax; ++j)
      it(gamma[j], dom::fill_gamma, j < b.ksn_lyr_cnt && (gamma != wet || b.kind == 3));
  }
  noted_relations().fill_sub_line[slot_of(b)] = in.line_no(); // the submerged ones came last
  in.items()(b.ksn_vtx_cnt);
  in.check_count(b.ksn_vtx_cnt, kKsnVtxMax, "ケーソンの頂点数");
  in.rows(b.ksn_vtx_x, 10, dom::blk_vertex);
  in.rows(b.ksn_vtx_y, 10, dom::blk_vertex);
  in.items()(b.ksn_vtx_end);
}

// Kind 4.
void read_sho(CalLines& in, blk_rec& b) {
  b.sho_kind = b.kind;
  in.items()(b.sho_zero);
  in.items()(b.sho_psf);
  in.text(b.sho_name, sizeof b.sho_name, kBlkNameCut);
  in.items()(b.sho_x, dom::blk_place);
  in.items()(b.sho_y, dom::blk_place);
  in.items()(b.sho_v, dom::piece_size);
  noted_relations().blk_volume_line[slot_of(b)] = in.line_no();
  in.items()(b.sho_gamma, dom::blk_gamma, false); // recomputed from weight and box
  read_label_and_centroid(in, b.sho_label_x, b.sho_label_y, b.sho_gx, b.sho_gy);
  noted_relations().blk_centroid_line[slot_of(b)] = in.line_no();
  in.items()(b.sho_w, dom::piece_size);
  noted_relations().sho_w_line[slot_of(b)] = in.line_no();
  in.items()(b.sho_b, dom::piece_size);
  in.items()(b.sho_h, dom::piece_size);
  in.items()(b.sho_l, dom::piece_size);
  in.items()(b.sho_vtx_x, dom::blk_vertex, false);
  in.items()(b.sho_vtx_y, dom::blk_vertex, false);
  in.items()(b.sho_vtx_extra, dom::blk_size); // the slope of the face
  in.rows(b.sho_fill, 10);                    // written as integer zeros, read as decimals
  in.items()(b.sho_fill_i);
}

// Kind 5.
void read_lbk(CalLines& in, blk_rec& b) {
  b.lbk_kind = b.kind;
  in.items()(b.lbk_shape);
  in.items()(b.lbk_psf);
  in.text(b.lbk_name, sizeof b.lbk_name, kBlkNameCut);
  in.items()(b.lbk_x, dom::blk_place);
  in.items()(b.lbk_y, dom::blk_place);
  in.items()(b.lbk_y2);
  read_block_gamma(in, b, b.lbk_gamma, 2);
  read_label_and_centroid(in, b.lbk_label_x, b.lbk_label_y, b.lbk_gx, b.lbk_gy);
  in.items()(b.lbk_i1);
  in.items()(b.lbk_i2);
  noted_relations().lbk_dim_line[slot_of(b)] = in.line_no() + 1;
  for (auto& row : b.lbk_dim)
    in.items()(row, dom::blk_size, false);
  for (auto& row : b.lbk_dim8)
    in.items()(row, dom::blk_size, false);
  in.items()(b.lbk_lyr_cnt);
  in.check_count(b.lbk_lyr_cnt, kFillLyrMax, "中詰め層数");
  for (auto& name : b.lbk_lyr_name)
    in.text(name, sizeof name, kBlkNameCut);
  {
    LineItems it = in.items();
    for (int j = 0; j < kFillLyrMax; ++j)
      it(b.lbk_lyr_t[j], dom::fill_t, j < b.lbk_lyr_cnt);
  }
  noted_relations().lbk_lyr_t_line[slot_of(b)] = in.line_no();
  for (double* gamma : {b.lbk_lyr_gamma_sat, b.lbk_lyr_gamma_wet, b.lbk_lyr_gamma_sub}) {
    LineItems it = in.items();
    for (int j = 0; j < kFillLyrMax; ++j)
      it(gamma[j], dom::fill_gamma, j < b.lbk_lyr_cnt);
  }
  noted_relations().fill_sub_line[slot_of(b)] = in.line_no(); // the submerged ones came last
  in.items()(b.lbk_vtx_cnt);
  in.check_count(b.lbk_vtx_cnt, kLbkVtxMax, "L型ブロックの頂点数");
  in.rows(b.lbk_vtx_x, 10, dom::blk_vertex);
  in.rows(b.lbk_vtx_y, 10, dom::blk_vertex);
  in.items()(b.lbk_vtx_end);
}

// Kind 8.
void read_shb(CalLines& in, blk_rec& b) {
  b.shb_kind = b.kind;
  in.items()(b.shb_zero);
  in.items()(b.shb_psf);
  in.text(b.shb_name, sizeof b.shb_name, kBlkNameCut);
  in.items()(b.shb_x, dom::blk_place);
  in.items()(b.shb_y, dom::blk_place);
  in.items()(b.shb_y2);
  read_block_gamma(in, b, b.shb_gamma, 2);
  read_label_and_centroid(in, b.shb_label_x, b.shb_label_y, b.shb_gx, b.shb_gy);
  for (double& v : b.shb_v)
    in.items()(v, dom::piece_size);
  in.items()(b.shb_vtx_x, dom::blk_vertex, false);
  in.items()(b.shb_vtx_y, dom::blk_vertex, false);
  in.items()(b.shb_vtx_extra, dom::blk_size);
  in.items()(b.shb_idx);
  shb_idx_line[slot_of(b)] = in.line_no();
  in.items()(b.shb_mirror);
  in.rows(b.shb_fill, 10);
  in.items()(b.shb_fill_i);
}

void read_slots(CalLines& in) {
  for (blk_rec& b : g.blk_tbl) {
    in.items()(b.kind);
    noted_relations().blk_line[slot_of(b)] = in.line_no();
    // Any other kind would leave the following lines out of step with their fields.
    in.check_code(b.kind, code::blk_kind);
    if (!block_kind_known(b.kind))
      in.fail(std::to_string(in.line_no()) + " 行目のブロック種別 " + std::to_string(b.kind) +
              " は読み込めません。");
    if (is_ksn(b.kind))
      read_ksn(in, b);
    else if (b.kind == 4)
      read_sho(in, b);
    else if (b.kind == 5)
      read_lbk(in, b);
    else if (b.kind == 8)
      read_shb(in, b);
    else
      read_nin(in, b);
  }
}

// The shape table; outline points and segments are numbered from 1.
void read_shapes(CalLines& in) {
  in.items()(g.shb_cnt);
  in.check_count(g.shb_cnt, kShbMax, "ブロック形状数");
  for (int p = 0; p < g.shb_cnt; ++p) {
    shb_rec& s = g.shb_tbl[p];
    in.text(s.sh_name, sizeof s.sh_name, kShNameCut);
    in.text(s.sh_text, sizeof s.sh_text, kShNameCut);
    in.items()(s.sh_b, dom::shape_value, false)(s.sh_h, dom::shape_value, false)(
        s.sh_l, dom::shape_value, false)(s.sh_v, dom::shape_value, false)(
        s.sh_gx, dom::shape_value, false)(s.sh_gy, dom::shape_value, false);
    noted_relations().shb_size_line[p] = in.line_no();
    in.items()(s.sh_pt_cnt);
    in.check_count(s.sh_pt_cnt, kShPtMax, "ブロック形状の点数");
    for (int i = 0; i < s.sh_pt_cnt; ++i)
      in.items()(s.sh_pt_a[i], dom::shape_value, false)(s.sh_pt_b[i], dom::shape_value, false)(
          s.sh_pt_c[i], dom::shape_value, false);
    in.items()(s.sh_ol_cnt);
    in.check_count(s.sh_ol_cnt, kShOlMax - 1, "ブロック形状の外形点数");
    for (int i = 1; i <= s.sh_ol_cnt; ++i)
      in.items()(s.sh_ol_x[i], dom::shape_value, false)(s.sh_ol_y[i], dom::shape_value, false);
    in.items()(s.sh_seg_cnt);
    in.check_count(s.sh_seg_cnt, kShSegMax - 1, "ブロック形状の線分数");
    for (int i = 1; i <= s.sh_seg_cnt; ++i)
      in.items()(s.sh_seg_a[i])(s.sh_seg_b[i]);
  }
}

// A layered wave-absorbing block takes its shape from the rows of the table in use.
void check_shape_refs(CalLines& in) {
  for (int i = 0; i < kBlkMax; ++i) {
    const blk_rec& b = g.blk_tbl[i];
    if (b.kind == blk_kind::layered_absorbing)
      in.check_code_at(shb_idx_line[i], 1, b.shb_idx, code::shb_index.lo, g.shb_cnt - 1,
                       code::shb_index.name);
  }
}

void read_fill_classes(CalLines& in) {
  for (blk_rec& b : g.blk_tbl) {
    noted_relations().fill_psf_line[slot_of(b)] = in.line_no() + 1;
    if (is_ksn(b.kind))
      in.items()(b.ksn_lyr_psf);
    else if (b.kind == 5)
      in.items()(b.lbk_lyr_psf);
    else
      in.pass_items(8);
  }
  for (blk_rec& b : g.blk_tbl) {
    if (b.kind == 3) {
      in.items()(b.ksn_lyr_out);
      // The pull-out switches of the layers in use: 0 to 3, each with its own treatment.
      for (int j = 0; j < b.ksn_lyr_cnt && j < kFillLyrMax; ++j)
        in.check_code(b.ksn_lyr_out[j], code::fill_pull_out, j + 1);
    } else {
      in.pass_items(8);
    }
  }
}

void read_chamber_thickness(CalLines& in) {
  for (blk_rec& b : g.blk_tbl) {
    if (!is_ksn(b.kind))
      continue;
    noted_relations().ksn_lyr_t_line[slot_of(b)] = in.line_no() + 1;
    for (int j = 0; j < b.ksn_lyr_cnt; ++j)
      in.items()(b.ksn_lyr_t[j], dom::fill_t);
    in.items()(b.ksn_lyr_per_cell);
  }
}

void read_lengths(CalLines& in) {
  for (blk_rec& b : g.blk_tbl)
    if (is_nin(b.kind))
      in.items()(b.nin_w_len, dom::nin_len)(b.nin_m_len, dom::nin_len);
}

void read_shape_appendix(CalLines& in) {
  for (int p = 0; p < g.shb_cnt; ++p) {
    shb_rec& s = g.shb_tbl[p];
    in.items()(s.sh_i);
    for (int i = 0; i < s.sh_pt_cnt; ++i)
      in.items()(s.sh_pt_d[i], dom::shape_value, false);
  }
}

void read_slit(CalLines& in, ksn_slit_rec& s) {
  in.items()(s.sw)(s.val, dom::blk_size, false);
}

void read_caisson_appendix(CalLines& in) {
  for (blk_rec& b : g.blk_tbl) {
    if (b.kind != 3)
      continue;
    in.items()(b.ksn_side_opt);
    for (int k = 0; k < 4; ++k)
      read_slit(in, b.ksn_slit[k]);
  }
  for (blk_rec& b : g.blk_tbl) {
    if (b.kind != 2)
      continue;
    in.items()(b.ksn_hachi_on)(b.ksn_hachi[0], dom::member_size)(b.ksn_hachi[2], dom::member_size)(
        b.ksn_hachi[3], dom::member_size)(b.ksn_hachi[4], dom::member_size);
    in.items()(b.ksn_pitch_cnt)(b.ksn_pitch, dom::blk_size, false);
    in.check_count(b.ksn_pitch_cnt, kKsnPitchMax, "ケーソンの施工ピッチ数");
  }
  for (blk_rec& b : g.blk_tbl)
    if (b.kind == 2)
      in.items()(b.ksn_hachi[1], dom::member_size);
  for (blk_rec& b : g.blk_tbl)
    if (b.kind == 2)
      in.items()(b.ksn_hachi_drop);
  for (blk_rec& b : g.blk_tbl)
    if (b.kind == 3)
      read_slit(in, b.ksn_slit[4]);
}

void read_segment_lines(CalLines& in) {
  for (int p = 0; p < g.shb_cnt; ++p) {
    shb_rec& s = g.shb_tbl[p];
    for (int i = 1; i <= s.sh_seg_cnt; ++i)
      in.items()(s.sh_seg_c[i]);
  }
}

} // namespace

void read_blk() {
  CalLines in("VNQBLK.CAL", kBlkLabel);
  in.hold_sizes();
  in.items()(g.blk_head[0]);
  in.items()(g.blk_head[1]);
  read_slots(in);
  in.items()(g.blk_no);
  // The letter of each block is 'A' plus its number.
  for (int i = 0; i < kBlkMax; ++i)
    in.check_code(g.blk_no[i], 0, kBlkMax - 1, "ブロックの記号番号", i + 1);
  read_shapes(in);
  read_fill_classes(in);
  read_chamber_thickness(in);
  read_lengths(in);
  read_shape_appendix(in);
  read_caisson_appendix(in);
  read_segment_lines(in);
  in.end_of_file();
  // Judged once every line has read as its layout gives it: a shifted line would name no line.
  check_shape_refs(in);
}

} // namespace eng
