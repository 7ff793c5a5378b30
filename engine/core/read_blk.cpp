#include "engine/core/read_blk.h"

#include <string>

#include "engine/core/cal_input.h"
#include "engine/core/tables.h"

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

bool known_kind(int kind) {
  return kind == -1 || is_nin(kind) || is_ksn(kind) || kind == 4 || kind == 5 || kind == 8;
}

// Kinds -1, 0 and 1: an empty slot is read like a polygon block.
void read_nin(CalInput& in, blk_rec& b) {
  b.nin_kind = b.kind;
  in.items(b.nin_zero);
  in.items(b.nin_psf);
  in.name(b.nin_name, kBlkNameCut);
  in.items(b.nin_x);
  in.items(b.nin_y);
  in.items(b.nin_y2);
  in.items(b.nin_gamma);
  in.items(b.nin_label_x, b.nin_label_y);
  in.items(b.nin_gx, b.nin_gy);
  in.items(b.nin_vtx_cnt);
  if (!in.count_ok(b.nin_vtx_cnt, 0, kNinVtxMax, "多角形ブロックの頂点数"))
    return;
  in.items(b.nin_vtx_cnt2);
  in.rows(b.nin_vtx_x, 10);
  in.rows(b.nin_vtx_y, 10);
  in.items(b.nin_tail);
}

// Kinds 2 and 3; the outline is kept in single precision.
void read_ksn(CalInput& in, blk_rec& b) {
  in.items(b.ksn_footing);
  in.items(b.ksn_psf);
  in.name(b.ksn_name, kBlkNameCut);
  in.items(b.ksn_x);
  in.items(b.ksn_y);
  in.items(b.ksn_y2);
  in.items(b.ksn_gamma);
  in.items(b.ksn_label_x, b.ksn_label_y);
  in.items(b.ksn_gx, b.ksn_gy);
  in.items(b.ksn_cell_cnt_x);
  if (!in.count_ok(b.ksn_cell_cnt_x, 0, kKsnCellMax, "ケーソンの室数"))
    return;
  in.items(b.ksn_cell_cnt_y);
  if (!in.count_ok(b.ksn_cell_cnt_y, 0, kKsnCellMax, "ケーソンの室数"))
    return;
  in.items(b.ksn_h);
  in.items(b.ksn_b);
  in.items(b.ksn_l);
  in.items(b.ksn_haunch);
  in.items(b.ksn_cell_x);
  in.items(b.ksn_cell_y);
  in.items(b.ksn_lyr_cnt);
  if (!in.count_ok(b.ksn_lyr_cnt, 0, kFillLyrMax, "中詰め層数"))
    return;
  for (auto& name : b.ksn_lyr_name)
    in.name(name, kBlkNameCut);
  {
    LineItems it(in.line()); // chamber 0 of every layer
    for (auto& row : b.ksn_lyr_t)
      it.take(row[0]);
  }
  in.items(b.ksn_lyr_gamma_sat);
  in.items(b.ksn_lyr_gamma_wet);
  in.items(b.ksn_lyr_gamma_sub);
  in.items(b.ksn_vtx_cnt);
  if (!in.count_ok(b.ksn_vtx_cnt, 0, kKsnVtxMax, "ケーソンの頂点数"))
    return;
  in.rows(b.ksn_vtx_x, 10);
  in.rows(b.ksn_vtx_y, 10);
  in.items(b.ksn_vtx_end);
}

// Kind 4.
void read_sho(CalInput& in, blk_rec& b) {
  b.sho_kind = b.kind;
  in.items(b.sho_zero);
  in.items(b.sho_psf);
  in.name(b.sho_name, kBlkNameCut);
  in.items(b.sho_x);
  in.items(b.sho_y);
  in.items(b.sho_v);
  in.items(b.sho_gamma);
  in.items(b.sho_label_x, b.sho_label_y);
  in.items(b.sho_gx, b.sho_gy);
  in.items(b.sho_w);
  in.items(b.sho_b);
  in.items(b.sho_h);
  in.items(b.sho_l);
  in.items(b.sho_vtx_x);
  in.items(b.sho_vtx_y);
  in.items(b.sho_vtx_extra);
  in.rows(b.sho_fill, 10); // written as integer zeros, read as decimals
  in.items(b.sho_fill_i);
}

// Kind 5.
void read_lbk(CalInput& in, blk_rec& b) {
  b.lbk_kind = b.kind;
  in.items(b.lbk_shape);
  in.items(b.lbk_psf);
  in.name(b.lbk_name, kBlkNameCut);
  in.items(b.lbk_x);
  in.items(b.lbk_y);
  in.items(b.lbk_y2);
  in.items(b.lbk_gamma);
  in.items(b.lbk_label_x, b.lbk_label_y);
  in.items(b.lbk_gx, b.lbk_gy);
  in.items(b.lbk_i1);
  in.items(b.lbk_i2);
  for (auto& row : b.lbk_dim)
    in.items(row);
  for (auto& row : b.lbk_dim8)
    in.items(row);
  in.items(b.lbk_lyr_cnt);
  if (!in.count_ok(b.lbk_lyr_cnt, 0, kFillLyrMax, "中詰め層数"))
    return;
  for (auto& name : b.lbk_lyr_name)
    in.name(name, kBlkNameCut);
  in.items(b.lbk_lyr_t);
  in.items(b.lbk_lyr_gamma_sat);
  in.items(b.lbk_lyr_gamma_wet);
  in.items(b.lbk_lyr_gamma_sub);
  in.items(b.lbk_vtx_cnt);
  if (!in.count_ok(b.lbk_vtx_cnt, 0, kLbkVtxMax, "L型ブロックの頂点数"))
    return;
  in.rows(b.lbk_vtx_x, 10);
  in.rows(b.lbk_vtx_y, 10);
  in.items(b.lbk_vtx_end);
}

// Kind 8.
void read_shb(CalInput& in, blk_rec& b) {
  b.shb_kind = b.kind;
  in.items(b.shb_zero);
  in.items(b.shb_psf);
  in.name(b.shb_name, kBlkNameCut);
  in.items(b.shb_x);
  in.items(b.shb_y);
  in.items(b.shb_y2);
  in.items(b.shb_gamma);
  in.items(b.shb_label_x, b.shb_label_y);
  in.items(b.shb_gx, b.shb_gy);
  for (double& v : b.shb_v)
    in.items(v);
  in.items(b.shb_vtx_x);
  in.items(b.shb_vtx_y);
  in.items(b.shb_vtx_extra);
  in.items(b.shb_idx);
  in.items(b.shb_mirror);
  in.rows(b.shb_fill, 10);
  in.items(b.shb_fill_i);
}

void read_slots(CalInput& in) {
  for (blk_rec& b : g.blk_tbl) {
    in.items(b.kind);
    // Any other kind would leave the following lines out of step with their fields.
    if (!known_kind(b.kind)) {
      in.reject(b.kind, "ブロック種別");
      return;
    }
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
    if (in.failed())
      return;
  }
}

// The shape table; outline points and segments are numbered from 1.
void read_shapes(CalInput& in) {
  in.items(g.shb_cnt);
  if (!in.count_ok(g.shb_cnt, 0, kShbMax, "ブロック形状数"))
    return;
  for (int p = 0; p < g.shb_cnt; ++p) {
    shb_rec& s = g.shb_tbl[p];
    in.name(s.sh_name, kShNameCut);
    in.name(s.sh_text, kShNameCut);
    in.items(s.sh_b, s.sh_h, s.sh_l, s.sh_v, s.sh_gx, s.sh_gy);
    in.items(s.sh_pt_cnt);
    if (!in.count_ok(s.sh_pt_cnt, 0, kShPtMax, "ブロック形状の点数"))
      return;
    for (int i = 0; i < s.sh_pt_cnt; ++i)
      in.items(s.sh_pt_a[i], s.sh_pt_b[i], s.sh_pt_c[i]);
    in.items(s.sh_ol_cnt);
    if (!in.count_ok(s.sh_ol_cnt, 0, kShOlMax - 1, "ブロック形状の外形点数"))
      return;
    for (int i = 1; i <= s.sh_ol_cnt; ++i)
      in.items(s.sh_ol_x[i], s.sh_ol_y[i]);
    in.items(s.sh_seg_cnt);
    if (!in.count_ok(s.sh_seg_cnt, 0, kShSegMax - 1, "ブロック形状の線分数"))
      return;
    for (int i = 1; i <= s.sh_seg_cnt; ++i)
      in.items(s.sh_seg_a[i], s.sh_seg_b[i]);
  }
}

// A layered wave-absorbing block takes its shape from the table.
void check_shape_refs(CalInput& in) {
  for (int i = 0; i < kBlkMax; ++i) {
    const blk_rec& b = g.blk_tbl[i];
    if (b.kind == 8 && (b.shb_idx < 0 || b.shb_idx >= g.shb_cnt)) {
      in.fail_with("のブロック " + std::string(1, static_cast<char>('A' + i)) + " の形状番号 " +
                   std::to_string(b.shb_idx) + " は形状表 (" + std::to_string(g.shb_cnt) +
                   " 形状) にありません。");
      return;
    }
  }
}

void read_fill_classes(CalInput& in) {
  for (blk_rec& b : g.blk_tbl) {
    if (is_ksn(b.kind))
      in.items(b.ksn_lyr_psf);
    else if (b.kind == 5)
      in.items(b.lbk_lyr_psf);
    else
      in.skip();
  }
  for (blk_rec& b : g.blk_tbl) {
    if (b.kind == 3)
      in.items(b.ksn_lyr_out);
    else
      in.skip();
  }
}

void read_chamber_thickness(CalInput& in) {
  for (blk_rec& b : g.blk_tbl) {
    if (!is_ksn(b.kind))
      continue;
    for (int j = 0; j < b.ksn_lyr_cnt; ++j)
      in.items(b.ksn_lyr_t[j]);
    in.items(b.ksn_lyr_per_cell);
  }
}

void read_lengths(CalInput& in) {
  for (blk_rec& b : g.blk_tbl)
    if (is_nin(b.kind))
      in.items(b.nin_w_len, b.nin_m_len);
}

void read_shape_appendix(CalInput& in) {
  for (int p = 0; p < g.shb_cnt; ++p) {
    shb_rec& s = g.shb_tbl[p];
    in.items(s.sh_i);
    for (int i = 0; i < s.sh_pt_cnt; ++i)
      in.items(s.sh_pt_d[i]);
  }
}

void read_slit(CalInput& in, ksn_slit_rec& s) {
  in.items(s.sw, s.val);
}

void read_caisson_appendix(CalInput& in) {
  for (blk_rec& b : g.blk_tbl) {
    if (b.kind != 3)
      continue;
    in.items(b.ksn_side_opt);
    for (int k = 0; k < 4; ++k)
      read_slit(in, b.ksn_slit[k]);
  }
  for (blk_rec& b : g.blk_tbl) {
    if (b.kind != 2)
      continue;
    in.items(b.ksn_hachi_on, b.ksn_hachi[0], b.ksn_hachi[2], b.ksn_hachi[3], b.ksn_hachi[4]);
    in.items(b.ksn_pitch_cnt, b.ksn_pitch);
    if (!in.count_ok(b.ksn_pitch_cnt, 0, kKsnPitchMax, "ケーソンの施工ピッチ数"))
      return;
  }
  for (blk_rec& b : g.blk_tbl)
    if (b.kind == 2)
      in.items(b.ksn_hachi[1]);
  for (blk_rec& b : g.blk_tbl)
    if (b.kind == 2)
      in.items(b.ksn_hachi_drop);
  for (blk_rec& b : g.blk_tbl)
    if (b.kind == 3)
      read_slit(in, b.ksn_slit[4]);
}

void read_segment_lines(CalInput& in) {
  for (int p = 0; p < g.shb_cnt; ++p) {
    shb_rec& s = g.shb_tbl[p];
    for (int i = 1; i <= s.sh_seg_cnt; ++i)
      in.items(s.sh_seg_c[i]);
  }
}

void parse_blk(CalInput& in) {
  using Step = void (*)(CalInput&);
  static constexpr Step kSteps[] = {
      [](CalInput& f) {
        f.items(g.blk_head[0]);
        f.items(g.blk_head[1]);
      },
      read_slots,
      [](CalInput& f) { f.items(g.blk_no); },
      read_shapes,
      check_shape_refs,
      read_fill_classes,
      read_chamber_thickness,
      read_lengths,
      read_shape_appendix,
      read_caisson_appendix,
      read_segment_lines,
  };
  // A failed step stops the reading: the counts behind it may not be trusted.
  for (Step step : kSteps) {
    if (in.failed())
      return;
    step(in);
  }
}

} // namespace

void read_blk() {
  CalInput in("VNQBLK.CAL", kCalInputLabel);
  in.stop_on_failure();
  parse_blk(in);
  in.stop_on_failure();
}

} // namespace eng
