#include "engine/input/read_blk.h"

#include <algorithm>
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

  void bind(BlkField f, const lay::Ix& x, CalSlot& s);

  // The kind is judged before the record it lays out is read; the footing goes to its type.
  void after(BlkField f, const lay::Ix& x) {
    if (f == BlkField::footing)
      blk(x).ksn_footing = footing_of(footing_);
    // The centroid of each layer follows its switch, a line each.
    if (f == BlkField::shape_appendix) {
      const int k = std::clamp(x[0], 0, kShbMax - 1);
      noted_relations().shb_gx_line[k] = appendix_at_[k].line;
    }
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

  // The head fields of b, found again only when the record or its kind changes (every element
  // of a record is bound in turn).
  const Head& head(blk_rec& b) {
    if (head_rec_ != &b || head_kind_ != b.kind) {
      head_ = head_of(b);
      head_rec_ = &b;
      head_kind_ = b.kind;
    }
    return head_;
  }

  CalLines& in_;
  Head head_{};
  const blk_rec* head_rec_ = nullptr;
  int head_kind_ = 0;
  std::int16_t footing_ = 0;
  int shb_idx_line_[kBlkMax] = {};
  ItemPlace appendix_at_[kShbMax] = {};
};

// The cases of the rows of the field list that name where the engine keeps the field.
#define QLV_ENG_BLK_CASE(id, name, value, kind, reset, main, engine)                               \
  QLV_LAY_COLUMN(QLV_ENG_, (id, value), engine)

void BlkBinding::bind(BlkField f, const lay::Ix& x, CalSlot& s) {
  using F = BlkField;
  relation_notes& notes = noted_relations();
  const int i = x[0], j = x[1], k = x[2];
  blk_rec& b = g.blk_tbl[std::clamp(i, 0, kBlkMax - 1)];
  shb_rec& sh = g.shb_tbl[std::clamp(i, 0, kShbMax - 1)];
  const Head& hd = head(b);
  switch (f) {
    QLV_BLK_FIELDS(QLV_ENG_BLK_CASE)
  case F::kind:
    notes.blk_line[i] = s.line();
    // Any other kind would leave the following lines out of step with their fields.
    s.keep(b.kind).code(code::blk_kind);
    return;
  // Kept as its code and turned into its type once read.
  case F::footing:
    footing_ = 0;
    s.keep(footing_).code(code::ksn_footing);
    return;
  // The volume of one piece of a vertical wave-absorbing block is judged and noted.
  case F::extra:
    if (b.kind != 4) {
      s.keep(*hd.extra);
      return;
    }
    notes.blk_volume_line[i] = s.line();
    s.keep(b.sho_v, dom::piece_size);
    return;
  case F::gamma: {
    // The first `used` unit weights (in air and in water, and saturated for a polygon or
    // rectangle); the others are not read by the calculation. A wave-absorbing block's are
    // recomputed from its weight and box.
    const int used = is_nin(b.kind) ? 3 : is_ksn(b.kind) || b.kind == 5 || b.kind == 8 ? 2 : 0;
    if (b.kind != 4)
      notes.blk_gamma_line[i] = s.line();
    s.keep(hd.gamma[j], dom::blk_gamma, j < used);
    return;
  }
  // Noted for a vertical wave-absorbing block alone.
  case F::centroid_x:
    if (b.kind == 4)
      notes.blk_centroid_line[i] = s.line();
    s.keep(*hd.gx, dom::blk_centroid, false);
    return;
  // A rectangle's first entries hold its width and height, typed into its dialog's boxes; the
  // others and a polygon's are its vertices.
  case F::nin_vtx_x:
    s.keep(b.nin_vtx_x[j], b.kind == blk_kind::rect && j == 0 ? dom::blk_size : dom::blk_vertex);
    return;
  case F::nin_vtx_y:
    s.keep(b.nin_vtx_y[j], b.kind == blk_kind::rect && j == 0 ? dom::blk_size : dom::blk_vertex);
    return;
  // Noted and named.
  case F::nin_vtx_cnt:
    notes.nin_vtx_line[i] = s.line();
    s.keep(b.nin_vtx_cnt).named("多角形ブロックの頂点数");
    return;
  // Noted and passed over.
  case F::no_fill_psf:
    notes.fill_psf_line[i] = s.line();
    s.pass_real();
    return;
  case F::ksn_lyr_per_cell:
    // The thicknesses per chamber stand on the layers' lines before it.
    notes.ksn_lyr_t_line[i] = s.line() - b.ksn_lyr_cnt;
    s.keep(b.ksn_lyr_per_cell);
    return;
  // Noted, and held to its codes where the side option keeps the group's wall.
  case F::ksn_slit_sw:
    notes.ksn_slit_line[i][j] = s.line();
    s.keep(b.ksn_slit[j].sw);
    if (slit_group_read(b.ksn_side_opt, j))
      s.code(code::ksn_slit_sw);
    return;
  // Noted and held to its codes.
  case F::ksn_hachi_on:
    notes.ksn_band_line[i] = s.line();
    s.keep(b.ksn_hachi_on).code(code::ksn_hachi_on);
    return;
  case F::ksn_hachi:
    if (j == 1) // the band's top, on a line of its own
      notes.ksn_band_top_line[i] = s.line();
    s.keep(b.ksn_hachi[j], dom::member_size);
    return;
  // The letter of each block is 'A' plus its number, held to the slots.
  case F::blk_no:
    s.keep(g.blk_no[i]).code(0, kBlkMax - 1, "ブロックの記号番号");
    return;
  }
}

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
