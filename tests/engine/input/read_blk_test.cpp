// The wall-block reader: where every item of VNQBLK.CAL lands in the block and shape tables,
// and how damaged files end the run.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/blk_vertex.h"
#include "engine/input/engine_reset.h"
#include "engine/input/read_blk.h"
#include "layouts/blk_layout.h"
#include "layouts/jkn_layout.h"
#include "platform/cp932.h"
#include "rules/footing_type.h"
#include "tests/engine/input/reader_fixture.h"
#include "tests/engine/input/statement_rows.h"
#include "tests/engine/support/cal_fixtures.h"
#include "tests/support/program_folder.h"

namespace {

using eng::blk_rec;
using eng::g;
using lay::BlkField;
using qlv_test::BlkFixture;
using qlv_test::ShapeFixture;

// Distinct values for every field, each exact in single precision and in its shortest text.
struct Seq {
  double next = 0;
  int next_i = 0;
  double operator()() { return next += 1.25; }
  std::int16_t i16() { return static_cast<std::int16_t>(++next_i); }
  template <std::size_t N> void fill(double (&a)[N]) {
    for (double& v : a)
      v = (*this)();
  }
  template <std::size_t N> void fill(float (&a)[N]) {
    for (float& v : a)
      v = static_cast<float>((*this)());
  }
  template <std::size_t N> void fill(std::int16_t (&a)[N]) {
    for (auto& v : a)
      v = i16();
  }
};

void set_name(char* field, std::size_t size, const std::string& utf8) {
  std::string s = plat::sj(utf8);
  ASSERT_LT(s.size(), size);
  std::memset(field, 0, size);
  std::memcpy(field, s.data(), s.size());
}
#define SET_NAME(field, text) set_name(field, sizeof field, text)

blk_rec nin_block(Seq& s, int kind) {
  blk_rec b{};
  b.kind = b.nin_kind = static_cast<std::int16_t>(kind);
  b.nin_zero = s.i16();
  b.nin_psf = s.i16();
  SET_NAME(b.nin_name, "多角形" + std::to_string(kind));
  b.nin_x = s();
  b.nin_y = s();
  b.nin_y2 = s();
  s.fill(b.nin_gamma);
  b.nin_label_x = s();
  b.nin_label_y = s();
  b.nin_gx = s();
  b.nin_gy = s();
  b.nin_vtx_cnt = eng::kNinVtxMax;
  b.nin_vtx_cnt2 = s.i16();
  s.fill(b.nin_vtx_x);
  s.fill(b.nin_vtx_y);
  s.fill(b.nin_tail);
  b.nin_w_len = s();
  b.nin_m_len = s();
  return b;
}

blk_rec ksn_block(Seq& s, int kind) {
  blk_rec b{};
  b.kind = static_cast<std::int16_t>(kind);
  // A footing type the reader takes (1 to 7).
  b.ksn_footing = eng::footing_of(s.i16() % 7 + 1);
  b.ksn_psf = s.i16();
  SET_NAME(b.ksn_name, "ケーソン" + std::to_string(kind));
  b.ksn_x = s();
  b.ksn_y = s();
  b.ksn_y2 = s();
  s.fill(b.ksn_gamma);
  b.ksn_label_x = s();
  b.ksn_label_y = s();
  b.ksn_gx = s();
  b.ksn_gy = s();
  b.ksn_cell_cnt_x = 8;
  b.ksn_cell_cnt_y = 3;
  s.fill(b.ksn_h);
  s.fill(b.ksn_b);
  s.fill(b.ksn_l);
  s.fill(b.ksn_haunch);
  s.fill(b.ksn_cell_x);
  s.fill(b.ksn_cell_y);
  b.ksn_lyr_cnt = 3;
  for (int j = 0; j < eng::kFillLyrMax; ++j)
    SET_NAME(b.ksn_lyr_name[j], "中詰" + std::to_string(j));
  // Every layer has chamber 0 on its own line; the layers in use add all chambers.
  for (int j = 0; j < eng::kFillLyrMax; ++j)
    for (int c = 0; c < (j < b.ksn_lyr_cnt ? eng::kKsnCellMax : 1); ++c)
      b.ksn_lyr_t[j][c] = s();
  s.fill(b.ksn_lyr_gamma_sat);
  s.fill(b.ksn_lyr_gamma_wet);
  s.fill(b.ksn_lyr_gamma_sub);
  b.ksn_vtx_cnt = eng::kKsnVtxMax;
  s.fill(b.ksn_vtx_x);
  s.fill(b.ksn_vtx_y);
  b.ksn_vtx_end = s.i16();
  s.fill(b.ksn_lyr_psf);
  b.ksn_lyr_per_cell = s.i16();
  if (kind == 3) {
    s.fill(b.ksn_lyr_out);
    // The layers in use hold pull-out switches (0 to 3); the others any number.
    for (int j = 0; j < b.ksn_lyr_cnt; ++j)
      b.ksn_lyr_out[j] = static_cast<std::int16_t>((b.ksn_lyr_out[j] + j) % 4);
    // The side option and the slit switches hold their codes (0 to 2, -1 to 1).
    b.ksn_side_opt = static_cast<std::int16_t>(s.i16() % 3);
    for (auto& slit : b.ksn_slit) {
      slit.sw = s.i16() % 3 - 1;
      s.fill(slit.val);
    }
  } else {
    b.ksn_hachi_on = s.i16() % 2;
    b.ksn_hachi_drop = s.i16() % 2;
    s.fill(b.ksn_hachi);
    b.ksn_pitch_cnt = eng::kKsnPitchMax;
    s.fill(b.ksn_pitch);
  }
  return b;
}

blk_rec sho_block(Seq& s) {
  blk_rec b{};
  b.kind = b.sho_kind = 4;
  b.sho_zero = s.i16();
  b.sho_psf = s.i16();
  SET_NAME(b.sho_name, "消波");
  b.sho_x = s();
  b.sho_y = s();
  b.sho_v = s();
  s.fill(b.sho_gamma);
  b.sho_label_x = s();
  b.sho_label_y = s();
  b.sho_gx = s();
  b.sho_gy = s();
  b.sho_w = s();
  b.sho_b = s();
  b.sho_h = s();
  b.sho_l = s();
  s.fill(b.sho_vtx_x);
  s.fill(b.sho_vtx_y);
  b.sho_vtx_extra = s();
  s.fill(b.sho_fill);
  s.fill(b.sho_fill_i);
  return b;
}

blk_rec lbk_block(Seq& s) {
  blk_rec b{};
  b.kind = b.lbk_kind = 5;
  b.lbk_shape = static_cast<std::int16_t>(1 + s.i16() % 4); // a shape 1 to 4
  b.lbk_psf = s.i16();
  SET_NAME(b.lbk_name, "L型");
  b.lbk_x = s();
  b.lbk_y = s();
  b.lbk_y2 = s();
  s.fill(b.lbk_gamma);
  b.lbk_label_x = s();
  b.lbk_label_y = s();
  b.lbk_gx = s();
  b.lbk_gy = s();
  b.lbk_i1 = s.i16();
  b.lbk_i2 = s.i16();
  for (auto& row : b.lbk_dim)
    s.fill(row);
  for (auto& row : b.lbk_dim8)
    s.fill(row);
  b.lbk_lyr_cnt = eng::kFillLyrMax;
  for (int j = 0; j < eng::kFillLyrMax; ++j)
    SET_NAME(b.lbk_lyr_name[j], "裏込" + std::to_string(j));
  s.fill(b.lbk_lyr_t);
  s.fill(b.lbk_lyr_gamma_sat);
  s.fill(b.lbk_lyr_gamma_wet);
  s.fill(b.lbk_lyr_gamma_sub);
  b.lbk_vtx_cnt = eng::kLbkVtxMax;
  s.fill(b.lbk_vtx_x);
  s.fill(b.lbk_vtx_y);
  b.lbk_vtx_end = s.i16();
  s.fill(b.lbk_lyr_psf);
  return b;
}

blk_rec shb_block(Seq& s, int shape) {
  blk_rec b{};
  b.kind = b.shb_kind = 8;
  b.shb_zero = s.i16();
  b.shb_psf = s.i16();
  SET_NAME(b.shb_name, "層積み");
  b.shb_x = s();
  b.shb_y = s();
  b.shb_y2 = s();
  s.fill(b.shb_gamma);
  b.shb_label_x = s();
  b.shb_label_y = s();
  b.shb_gx = s();
  b.shb_gy = s();
  s.fill(b.shb_v);
  s.fill(b.shb_vtx_x);
  s.fill(b.shb_vtx_y);
  b.shb_vtx_extra = s();
  b.shb_idx = static_cast<std::int16_t>(shape);
  b.shb_mirror = static_cast<std::int16_t>(s.i16() % 2);
  s.fill(b.shb_fill);
  s.fill(b.shb_fill_i);
  return b;
}

ShapeFixture shape(Seq& s, const std::string& name, int pts, int outline, int segs) {
  ShapeFixture f;
  f.name = plat::sj(name);
  f.text = plat::sj("種別" + name);
  f.b = s(), f.h = s(), f.l = s(), f.v = s(), f.gx = s(), f.gy = s();
  f.appendix = s.i16() % 2; // a centroid switch, judged where a block uses the shape
  for (int i = 0; i < pts; ++i)
    f.pts.push_back({s(), s(), s(), s()});
  for (int i = 0; i < outline; ++i)
    f.outline.push_back({s(), s()});
  for (int i = 0; i < segs; ++i)
    f.segs.push_back({s.i16(), s.i16(), s.i16()});
  return f;
}

// Every kind once, a second caisson and cellular block for the per-slot appendices, two shapes.
BlkFixture every_kind() {
  Seq s;
  BlkFixture f;
  f.head[0] = 7;
  f.head[1] = -3;
  f.slots[0] = nin_block(s, 0);
  f.slots[1] = nin_block(s, 1);
  f.slots[2] = ksn_block(s, 2);
  f.slots[3] = ksn_block(s, 3);
  f.slots[5] = sho_block(s);
  f.slots[6] = lbk_block(s);
  f.slots[8] = shb_block(s, 1);
  f.slots[11] = ksn_block(s, 3);
  f.slots[17] = ksn_block(s, 2);
  f.slots[19] = nin_block(s, 0);
  for (int i = 0; i < eng::kBlkMax; ++i)
    f.blk_no[i] = 19 - i;
  f.shapes.push_back(shape(s, "テトラ", 2, 3, 2));
  f.shapes.push_back(shape(s, "ブロック", eng::kShPtMax, eng::kShOlMax - 1, eng::kShSegMax - 1));
  return f;
}

// Offset of the first byte where two records differ, -1 when equal.
long first_difference(const blk_rec& a, const blk_rec& b) {
  const auto* pa = reinterpret_cast<const unsigned char*>(&a);
  const auto* pb = reinterpret_cast<const unsigned char*>(&b);
  for (std::size_t i = 0; i < sizeof a; ++i)
    if (pa[i] != pb[i])
      return static_cast<long>(i);
  return -1;
}

class ReadBlk : public qlv_test::ReaderTest {};

TEST_F(ReadBlk, AllEmptySlotsReadLikePolygonBlocksWithKindMinusOne) {
  BlkFixture f;
  ASSERT_EQ(
      qlv_test::layout_line_count<BlkField>([](auto& v) { lay::walk_blk(v); }, f.lines(), 3044),
      784);
  f.write(dir.path());
  ASSERT_TRUE(run(eng::read_blk));

  blk_rec expected = qlv_test::empty_blk_slot();
  expected.nin_kind = -1;
  std::memset(expected.nin_name, ' ', 16); // the blank run of an empty name is kept
  for (int b = 0; b < eng::kBlkMax; ++b)
    EXPECT_EQ(first_difference(g.blk_tbl[b], expected), -1) << "slot " << b;
  EXPECT_EQ(g.shb_cnt, 0);
  EXPECT_TRUE(seams.ui.messages.empty());
}

// The wall-block file's fields by the statement (layouts/blk_layout.h): [slot] or [shape], then
// the element's indices. The head lines every kind shares go to the part of the slot's kind: an
// empty slot and kinds 0 and 1 the polygon's (nin), 2 and 3 the caisson's (ksn), 4 sho, 5 lbk,
// 8 shb.
using F = BlkField;
using G = lay::BlkGroup;
using lay::Ix;
using Row = qlv_test::FieldRow<F, G>;
using qlv_test::kPassedOver;

constexpr auto num = &qlv_test::number_row<G, F>;
Row txt(F id, const char* text, std::function<const char*(const Ix&)> at) {
  return {id, {}, {}, text, std::move(at), {}};
}

blk_rec& slot_of(const Ix& x) {
  return g.blk_tbl[x[0]];
}
eng::shb_rec& shape_of(const Ix& x) {
  return g.shb_tbl[x[0]];
}

// Of the part of the slot's kind, in the order nin, ksn, sho, lbk, shb.
template <class M> M part(const blk_rec& b, M nin, M ksn, M sho, M lbk, M shb) {
  switch (b.kind) {
  case 2:
  case 3:
    return ksn;
  case 4:
    return sho;
  case 5:
    return lbk;
  case 8:
    return shb;
  default:
    return nin;
  }
}
template <class T>
std::function<double(const Ix&)> head(T blk_rec::*nin, T blk_rec::*ksn, T blk_rec::*sho,
                                      T blk_rec::*lbk, T blk_rec::*shb) {
  return [=](const Ix& x) {
    const blk_rec& b = slot_of(x);
    return static_cast<double>(b.*part(b, nin, ksn, sho, lbk, shb));
  };
}

const std::vector<Row>& blk_rows() {
  using B = blk_rec;
  static const std::vector<Row> rows = {
      num(F::constant, {3}, [](Ix) { return g.blk_head[0]; }),
      num(F::file_head, {-7}, [](Ix) { return g.blk_head[1]; }),
      // Every kind the file knows, and empty slots.
      num(F::kind, {0, 0, 0, {0, 1, 2, 3, 4, 5, 8, -1}}, [](Ix x) { return slot_of(x).kind; }),
      num(F::zero, {11, 1},
          [](Ix x) {
            const B& b = slot_of(x);
            return b.kind == 4 ? b.sho_zero : b.kind == 8 ? b.shb_zero : b.nin_zero;
          }),
      num(F::footing, {1, 1, 7}, [](Ix x) { return eng::footing_code(slot_of(x).ksn_footing); }),
      num(F::lbk_shape, {1, 1, 4}, [](Ix x) { return slot_of(x).lbk_shape; }),
      num(F::psf, {1, 1}, head(&B::nin_psf, &B::ksn_psf, &B::sho_psf, &B::lbk_psf, &B::shb_psf)),
      txt(F::name, "名",
          [](Ix x) {
            const B& b = slot_of(x);
            return part<const char*>(b, b.nin_name, b.ksn_name, b.sho_name, b.lbk_name, b.shb_name);
          }),
      num(F::x, {0.5, 1}, head(&B::nin_x, &B::ksn_x, &B::sho_x, &B::lbk_x, &B::shb_x)),
      num(F::y, {-0.5, -1}, head(&B::nin_y, &B::ksn_y, &B::sho_y, &B::lbk_y, &B::shb_y)),
      // A vertical wave-absorbing block's volume of one piece, a spare of the others.
      num(F::extra, {2.5, 0.5}, head(&B::nin_y2, &B::ksn_y2, &B::sho_v, &B::lbk_y2, &B::shb_y2)),
      num(F::gamma, {18, 0.25},
          [](Ix x) {
            const B& b = slot_of(x);
            return part<const double*>(b, b.nin_gamma, b.ksn_gamma, b.sho_gamma, b.lbk_gamma,
                                       b.shb_gamma)[x[1]];
          }),
      num(F::label_x, {1.25, 1},
          head(&B::nin_label_x, &B::ksn_label_x, &B::sho_label_x, &B::lbk_label_x,
               &B::shb_label_x)),
      num(F::label_y, {-1.25, -1},
          head(&B::nin_label_y, &B::ksn_label_y, &B::sho_label_y, &B::lbk_label_y,
               &B::shb_label_y)),
      num(F::centroid_x, {1.75, 1},
          head(&B::nin_gx, &B::ksn_gx, &B::sho_gx, &B::lbk_gx, &B::shb_gx)),
      num(F::centroid_y, {-1.75, -1},
          head(&B::nin_gy, &B::ksn_gy, &B::sho_gy, &B::lbk_gy, &B::shb_gy)),

      num(F::nin_vtx_cnt, {100, 1}, [](Ix x) { return slot_of(x).nin_vtx_cnt; }),
      num(F::nin_spare2, {21, 1}, [](Ix x) { return slot_of(x).nin_vtx_cnt2; }),
      num(F::nin_vtx_x, {0.125, 0.25}, [](Ix x) { return slot_of(x).nin_vtx_x[x[1]]; }),
      num(F::nin_vtx_y, {-0.125, -0.25}, [](Ix x) { return slot_of(x).nin_vtx_y[x[1]]; }),
      num(F::nin_tail, {31, 1}, [](Ix x) { return slot_of(x).nin_tail[x[1]]; }),
      num(F::nin_w_len, {3.5, 1}, [](Ix x) { return slot_of(x).nin_w_len; }),
      num(F::nin_m_len, {4.5, 1}, [](Ix x) { return slot_of(x).nin_m_len; }),

      num(F::ksn_cell_cnt_x, {1, 1, 8}, [](Ix x) { return slot_of(x).ksn_cell_cnt_x; }),
      num(F::ksn_cell_cnt_y, {8, -1, 8}, [](Ix x) { return slot_of(x).ksn_cell_cnt_y; }),
      num(F::ksn_h, {10.5, 1}, [](Ix x) { return slot_of(x).ksn_h[0]; }),
      num(F::ksn_bottom, {0.5, 0.125}, [](Ix x) { return slot_of(x).ksn_h[1]; }),
      num(F::ksn_foot_h, {0.75, 0.125}, [](Ix x) { return slot_of(x).ksn_h[2]; }),
      num(F::ksn_inner_h, {9.5, 1}, [](Ix x) { return slot_of(x).ksn_h[3]; }),
      num(F::ksn_b, {12.5, 1}, [](Ix x) { return slot_of(x).ksn_b[0]; }),
      num(F::ksn_foot_l, {1.5, 0.125}, [](Ix x) { return slot_of(x).ksn_b[1]; }),
      num(F::ksn_side_x, {0.4, 0.01}, [](Ix x) { return slot_of(x).ksn_b[2]; }),
      num(F::ksn_part_x, {0.2, 0.01}, [](Ix x) { return slot_of(x).ksn_b[3]; }),
      num(F::ksn_l, {15.5, 1}, [](Ix x) { return slot_of(x).ksn_l[0]; }),
      num(F::ksn_side_y, {0.45, 0.01}, [](Ix x) { return slot_of(x).ksn_l[1]; }),
      num(F::ksn_part_y, {0.25, 0.01}, [](Ix x) { return slot_of(x).ksn_l[2]; }),
      num(F::ksn_m_len, {1.5, 0.5}, [](Ix x) { return slot_of(x).ksn_l[3]; }),
      num(F::ksn_haunch, {0.3, 0.01}, [](Ix x) { return slot_of(x).ksn_haunch[0]; }),
      num(F::ksn_haunch_b, {0.35, 0.01}, [](Ix x) { return slot_of(x).ksn_haunch[1]; }),
      num(F::ksn_foot_haunch, {0.55, 0.01}, [](Ix x) { return slot_of(x).ksn_haunch[2]; }),
      num(F::ksn_spare2, {0.65, 0.01}, [](Ix x) { return slot_of(x).ksn_haunch[3]; }),
      num(F::ksn_cell_x, {2.5, 0.125}, [](Ix x) { return slot_of(x).ksn_cell_x[x[1]]; }),
      num(F::ksn_cell_y, {3.5, 0.125}, [](Ix x) { return slot_of(x).ksn_cell_y[x[1]]; }),
      num(F::ksn_lyr_cnt, {3, 1, 6}, [](Ix x) { return slot_of(x).ksn_lyr_cnt; }),
      txt(F::ksn_lyr_name, "中詰", [](Ix x) { return slot_of(x).ksn_lyr_name[x[1]]; }),
      // Column 0 of each layer; the chambers' lines after the slots write the layers in use again.
      num(F::ksn_lyr_t_chamber0, {5.5, 0.25},
          [](Ix x) {
            const B& b = slot_of(x);
            return x[1] < b.ksn_lyr_cnt ? kPassedOver : b.ksn_lyr_t[x[1]][0];
          }),
      num(F::ksn_lyr_t, {0.75, 0.25}, [](Ix x) { return slot_of(x).ksn_lyr_t[x[1]][x[2]]; }),
      num(F::ksn_lyr_gamma_sat, {20, 0.125},
          [](Ix x) { return slot_of(x).ksn_lyr_gamma_sat[x[1]]; }),
      num(F::ksn_lyr_gamma_wet, {18, 0.125},
          [](Ix x) { return slot_of(x).ksn_lyr_gamma_wet[x[1]]; }),
      num(F::ksn_lyr_gamma_sub, {10, 0.125},
          [](Ix x) { return slot_of(x).ksn_lyr_gamma_sub[x[1]]; }),
      num(F::ksn_vtx_cnt, {140, 1}, [](Ix x) { return slot_of(x).ksn_vtx_cnt; }),
      // Exact in single precision.
      num(F::ksn_vtx_x, {1, 0.25}, [](Ix x) { return slot_of(x).ksn_vtx_x[x[1]]; }),
      num(F::ksn_vtx_y, {-1, -0.25}, [](Ix x) { return slot_of(x).ksn_vtx_y[x[1]]; }),
      num(F::ksn_draw_cnt, {41, 1}, [](Ix x) { return slot_of(x).ksn_vtx_end; }),
      num(F::ksn_lyr_psf, {1, 1, 5}, [](Ix x) { return slot_of(x).ksn_lyr_psf[x[1]]; }),
      num(F::ksn_lyr_out, {0, 1, 4}, [](Ix x) { return slot_of(x).ksn_lyr_out[x[1]]; }),
      num(F::ksn_lyr_per_cell, {51, 1}, [](Ix x) { return slot_of(x).ksn_lyr_per_cell; }),
      num(F::ksn_side_opt, {0, 1, 3}, [](Ix x) { return slot_of(x).ksn_side_opt; }),
      num(F::ksn_slit_sw, {-1, 1, 3}, [](Ix x) { return slot_of(x).ksn_slit[x[1]].sw; }),
      num(F::ksn_slit_dist, {1.5, 0.25}, [](Ix x) { return slot_of(x).ksn_slit[x[1]].val[0]; }),
      num(F::ksn_slit_height, {2.5, 0.25}, [](Ix x) { return slot_of(x).ksn_slit[x[1]].val[1]; }),
      num(F::ksn_slit_width, {0.5, 0.0625},
          [](Ix x) { return slot_of(x).ksn_slit[x[1]].val[2 + x[2]]; }),
      num(F::ksn_hachi_on, {1, -1, 2}, [](Ix x) { return slot_of(x).ksn_hachi_on; }),
      num(F::ksn_hachi, {0.5, 0.125}, [](Ix x) { return slot_of(x).ksn_hachi[x[1]]; }),
      num(F::ksn_pitch_cnt, {1, 1}, [](Ix x) { return slot_of(x).ksn_pitch_cnt; }),
      num(F::ksn_pitch, {5.5, 0.5}, [](Ix x) { return slot_of(x).ksn_pitch[x[1]]; }),
      num(F::ksn_hachi_drop, {0, 1, 2}, [](Ix x) { return slot_of(x).ksn_hachi_drop; }),

      num(F::sho_w, {50.5, 1}, [](Ix x) { return slot_of(x).sho_w; }),
      num(F::sho_b, {2.25, 1}, [](Ix x) { return slot_of(x).sho_b; }),
      num(F::sho_h, {3.25, 1}, [](Ix x) { return slot_of(x).sho_h; }),
      num(F::sho_l, {4.25, 1}, [](Ix x) { return slot_of(x).sho_l; }),
      num(F::sho_vtx_x, {6.5, 0.5}, [](Ix x) { return slot_of(x).sho_vtx_x[x[1]]; }),
      num(F::sho_vtx_y, {-6.5, -0.5}, [](Ix x) { return slot_of(x).sho_vtx_y[x[1]]; }),
      num(F::sho_slope, {0.125, 0.125}, [](Ix x) { return slot_of(x).sho_vtx_extra; }),
      num(F::sho_filler, {0.5, 1}, [](Ix x) { return slot_of(x).sho_fill[x[1]]; }),
      num(F::sho_tail, {101, 1}, [](Ix x) { return slot_of(x).sho_fill_i[x[1]]; }),

      num(F::lbk_butt_cnt, {1, 1}, [](Ix x) { return slot_of(x).lbk_i1; }),
      num(F::lbk_spare2, {111, 1}, [](Ix x) { return slot_of(x).lbk_i2; }),
      num(F::lbk_dim_h, {4.5, 0.25}, [](Ix x) { return slot_of(x).lbk_dim[0][x[1]]; }),
      num(F::lbk_dim_l, {3.5, 0.25}, [](Ix x) { return slot_of(x).lbk_dim[1][x[1]]; }),
      num(F::lbk_dim_b, {2.5, 0.25}, [](Ix x) { return slot_of(x).lbk_dim[2][x[1]]; }),
      num(F::lbk_dim_s, {0.5, 0.25}, [](Ix x) { return slot_of(x).lbk_dim[3][x[1]]; }),
      num(F::lbk_spare3, {7.5, 0.25}, [](Ix x) { return slot_of(x).lbk_dim8[0][x[1]]; }),
      num(F::lbk_butt, {1.5, 0.25}, [](Ix x) { return slot_of(x).lbk_dim8[1][x[1]]; }),
      num(F::lbk_lyr_cnt, {6, 1}, [](Ix x) { return slot_of(x).lbk_lyr_cnt; }),
      txt(F::lbk_lyr_name, "裏込", [](Ix x) { return slot_of(x).lbk_lyr_name[x[1]]; }),
      num(F::lbk_lyr_t, {0.5, 0.125}, [](Ix x) { return slot_of(x).lbk_lyr_t[x[1]]; }),
      num(F::lbk_lyr_gamma_sat, {19, 0.125},
          [](Ix x) { return slot_of(x).lbk_lyr_gamma_sat[x[1]]; }),
      num(F::lbk_lyr_gamma_wet, {17, 0.125},
          [](Ix x) { return slot_of(x).lbk_lyr_gamma_wet[x[1]]; }),
      num(F::lbk_lyr_gamma_sub, {9, 0.125},
          [](Ix x) { return slot_of(x).lbk_lyr_gamma_sub[x[1]]; }),
      num(F::lbk_vtx_cnt, {70, 1}, [](Ix x) { return slot_of(x).lbk_vtx_cnt; }),
      num(F::lbk_vtx_x, {2.125, 0.25}, [](Ix x) { return slot_of(x).lbk_vtx_x[x[1]]; }),
      num(F::lbk_vtx_y, {-2.125, -0.25}, [](Ix x) { return slot_of(x).lbk_vtx_y[x[1]]; }),
      num(F::lbk_line_cnt, {121, 1}, [](Ix x) { return slot_of(x).lbk_vtx_end; }),
      num(F::lbk_lyr_psf, {2, 1, 4}, [](Ix x) { return slot_of(x).lbk_lyr_psf[x[1]]; }),

      // Weight of one piece, B, H, L.
      num(F::shb_w, {60.5, 1}, [](Ix x) { return slot_of(x).shb_v[0]; }),
      num(F::shb_b, {2.75, 1}, [](Ix x) { return slot_of(x).shb_v[1]; }),
      num(F::shb_h, {3.75, 1}, [](Ix x) { return slot_of(x).shb_v[2]; }),
      num(F::shb_l, {4.75, 1}, [](Ix x) { return slot_of(x).shb_v[3]; }),
      num(F::shb_vtx_x, {8.5, 0.5}, [](Ix x) { return slot_of(x).shb_vtx_x[x[1]]; }),
      num(F::shb_vtx_y, {-8.5, -0.5}, [](Ix x) { return slot_of(x).shb_vtx_y[x[1]]; }),
      num(F::shb_slope, {0.25, 0.125}, [](Ix x) { return slot_of(x).shb_vtx_extra; }),
      // A shape of the table's two.
      num(F::shb_idx, {0, 1, 2}, [](Ix x) { return slot_of(x).shb_idx; }),
      num(F::shb_mirror, {1, -1, 2}, [](Ix x) { return slot_of(x).shb_mirror; }),
      num(F::shb_filler, {1.5, 1}, [](Ix x) { return slot_of(x).shb_fill[x[1]]; }),
      num(F::shb_tail, {131, 1}, [](Ix x) { return slot_of(x).shb_fill_i[x[1]]; }),

      num(F::blk_no, {19, -1}, [](Ix x) { return g.blk_no[x[0]]; }),
      num(F::shb_cnt, {2}, [](Ix) { return g.shb_cnt; }),
      txt(F::shape_name, "形状", [](Ix x) { return shape_of(x).sh_name; }),
      txt(F::shape_text, "種別", [](Ix x) { return shape_of(x).sh_text; }),
      // The file's order B, H, L, V, Gx, Gy differs from the record's.
      num(F::shape_b, {1.5, 1}, [](Ix x) { return shape_of(x).sh_b; }),
      num(F::shape_h, {2.5, 1}, [](Ix x) { return shape_of(x).sh_h; }),
      num(F::shape_l, {3.5, 1}, [](Ix x) { return shape_of(x).sh_l; }),
      num(F::shape_v, {4.5, 1}, [](Ix x) { return shape_of(x).sh_v; }),
      num(F::shape_gx, {0.75, 1}, [](Ix x) { return shape_of(x).sh_gx; }),
      num(F::shape_gy, {0.25, 1}, [](Ix x) { return shape_of(x).sh_gy; }),
      num(F::shape_pt_cnt, {3, 1}, [](Ix x) { return shape_of(x).sh_pt_cnt; }),
      num(F::shape_pt_a, {10.5, 1}, [](Ix x) { return shape_of(x).sh_pt_a[x[1]]; }),
      num(F::shape_pt_b, {20.5, 1}, [](Ix x) { return shape_of(x).sh_pt_b[x[1]]; }),
      num(F::shape_pt_c, {30.5, 1}, [](Ix x) { return shape_of(x).sh_pt_c[x[1]]; }),
      num(F::shape_pt_d, {40.5, 1}, [](Ix x) { return shape_of(x).sh_pt_d[x[1]]; }),
      num(F::shape_appendix, {0, 1}, [](Ix x) { return shape_of(x).sh_i; }),
      // Outline points and segments numbered from 1.
      num(F::shape_ol_cnt, {4, 1}, [](Ix x) { return shape_of(x).sh_ol_cnt; }),
      num(F::shape_ol_x, {0.5, 0.25}, [](Ix x) { return shape_of(x).sh_ol_x[x[1]]; }),
      num(F::shape_ol_y, {-0.5, -0.25}, [](Ix x) { return shape_of(x).sh_ol_y[x[1]]; }),
      num(F::shape_seg_cnt, {2, 1}, [](Ix x) { return shape_of(x).sh_seg_cnt; }),
      num(F::shape_seg_from, {1, 1}, [](Ix x) { return shape_of(x).sh_seg_a[x[1]]; }),
      num(F::shape_seg_to, {2, 1}, [](Ix x) { return shape_of(x).sh_seg_b[x[1]]; }),
      num(F::shape_seg_line, {151, 1}, [](Ix x) { return shape_of(x).sh_seg_c[x[1]]; }),
  };
  return rows;
}

// The fields the engine keeps nothing of, and why.
const qlv_test::NotKept<F> kNotKept[] = {
    {F::no_fill_psf, "the weight-class line of a slot without fill layers is passed over"},
    {F::no_lyr_out, "the pull-out line of a slot other than a cellular block is passed over"},
};

// Whole numbers where the engine keeps a whole number; names as text.
qlv_test::RowForm blk_form(F id) {
  switch (id) {
  case F::name:
  case F::ksn_lyr_name:
  case F::lbk_lyr_name:
  case F::shape_name:
  case F::shape_text:
    return qlv_test::RowForm::text;
  case F::constant:
  case F::file_head:
  case F::zero:
  case F::nin_spare2:
  case F::nin_tail:
  case F::sho_tail:
  case F::lbk_spare2:
  case F::shb_tail:
    return qlv_test::RowForm::whole;
  default:
    return qlv_test::form_by_kind(id);
  }
}

// The block file written by walking the statement.
qlv_test::RowFile<F, G> blk_row_file() {
  return {blk_rows(), kNotKept, blk_form, [](auto& v) { lay::walk_blk(v); }};
}

// Every field of the statement (the enum's, up to its last) has its row in the table, or is
// named as one the engine does not keep; a field added without either fails here by its name.
TEST(BlockRows, EveryFieldHasItsRowOrIsNamedAsNotKept) {
  std::vector<F> fields;
  for (int i = 0; i <= static_cast<int>(F::shape_seg_line); ++i)
    fields.push_back(static_cast<F>(i));
  qlv_test::expect_every_field_has_its_row(blk_row_file(), fields);
}

// Every element of the file reaches the engine field of its row, and each slot's kind is kept
// in its part too.
TEST_F(ReadBlk, EveryItemReachesItsField) {
  const qlv_test::RowFile<F, G> file = blk_row_file();
  qlv_test::write_text(dir.path() / "VNQBLK.CAL", file.bytes());
  ASSERT_EQ(exit_code_of(eng::read_blk), -1) << only_message();
  EXPECT_EQ(only_message(), "");
  qlv_test::expect_every_item_reaches_its_field(file);
  for (int s = 0; s < eng::kBlkMax; ++s) {
    const blk_rec& b = g.blk_tbl[s];
    if (b.kind == 2 || b.kind == 3)
      continue;
    EXPECT_EQ(part(b, b.nin_kind, std::int16_t{0}, b.sho_kind, b.lbk_kind, b.shb_kind), b.kind)
        << "slot " << s;
  }
  // Element 0 of the outline points and segments, numbered from 1, stays empty.
  for (int p = 0; p < g.shb_cnt; ++p) {
    EXPECT_EQ(g.shb_tbl[p].sh_ol_x[0], 0.0);
    EXPECT_EQ(g.shb_tbl[p].sh_seg_a[0], 0);
    EXPECT_EQ(g.shb_tbl[p].sh_seg_c[0], 0);
  }
}

// The block file this release saves reaches the engine's fields where the statement puts each
// item.
TEST_F(ReadBlk, TheSavedFileOfThisReleaseReachesEveryField) {
  const qlv_test::SavedFileOfThisRelease saved("P.TB2", dir.path(), "VNQBLK.CAL", lay::kJknVersion);
  ASSERT_TRUE(run(eng::read_blk)) << only_message();
  qlv_test::expect_saved_file_reaches_its_fields(blk_rows(), saved.lines(),
                                                 [](auto& v) { lay::walk_blk(v); });
}

// Lines of the saved file written out here with the fields they reach: the wet and the
// submerged unit weights of the eight fill layers of the L-shaped block in slot 5.
TEST_F(ReadBlk, LiteralLinesOfTheSavedFileReachTheirFields) {
  const qlv_test::SavedFileOfThisRelease saved("P.TB2", dir.path(), "VNQBLK.CAL", lay::kJknVersion);
  ASSERT_TRUE(run(eng::read_blk)) << only_message();
  const blk_rec& l = g.blk_tbl[5];
  qlv_test::expect_literal_lines(
      saved.lines(), {{273,
                       "290,388.666666667,293,392.666666667,296,396.666666667,299,400.666666667",
                       {l.lbk_lyr_gamma_wet, l.lbk_lyr_gamma_wet + 8}},
                      {274,
                       "-1741.5,1167.001,-1759.5,1179.001,-1777.5,1191.001,-1795.5,1203.001",
                       {l.lbk_lyr_gamma_sub, l.lbk_lyr_gamma_sub + 8}}});
}

TEST_F(ReadBlk, FixtureRecordsHaveTheirLayoutLengths) {
  BlkFixture f = every_kind();
  qlv_test::CalText lines = f.lines();
  // Each record starts with its kind line where the one before ends.
  for (int b = 0; b < eng::kBlkMax; ++b)
    EXPECT_EQ(lines[qlv_test::blk_record_line(f, b)], std::to_string(f.slots[b].kind));
  int slots_end = qlv_test::blk_record_line(f, eng::kBlkMax);
  EXPECT_EQ(slots_end, 2 + 37 * 13 + 63 * 4 + 41 + 49 + 43);
  // Trailer: letters, shapes, 40 lines of layer switches, chamber thicknesses (3 layers + 1 per
  // caisson or cellular block), lengths of the three polygon blocks, shape appendices, cellular
  // parts (6 each), caisson parts (4 each), segment line styles.
  int shapes = 1 + (6 + 2 + 3 + 2) + (6 + 50 + 99 + 99);
  int appendix = 40 + 4 * 4 + 3 + (1 + 2) + (1 + 50) + 2 * 6 + 2 * 4 + (2 + 99);
  EXPECT_EQ(static_cast<int>(lines.size()), slots_end + 1 + shapes + appendix);
}

TEST_F(ReadBlk, CaissonVerticesKeepSinglePrecision) {
  Seq s;
  BlkFixture f;
  f.slots[0] = ksn_block(s, 2);
  f.slots[0].ksn_vtx_cnt = 3;
  f.slots[1] = nin_block(s, 0);
  qlv_test::CalText lines = f.lines();
  // the first line of the caisson's x, and of its y
  const int ksn_x = qlv_test::blk_line_of(f, BlkField::ksn_vtx_x, {0, 0});
  const int ksn_y = qlv_test::blk_line_of(f, BlkField::ksn_vtx_y, {0, 0});
  lines[ksn_x] = qlv_test::with_first_values(lines[ksn_x], "100.001,3.2,12.345678");
  lines[ksn_y] = qlv_test::with_first_values(lines[ksn_y], "-2.5");
  // the first line of the polygon's x
  const int nin_x = qlv_test::blk_line_of(f, BlkField::nin_vtx_x, {1, 0});
  lines[nin_x] = qlv_test::with_first_values(lines[nin_x], "100.001");
  qlv_test::write_cal(dir.path(), "VNQBLK.CAL", lines);
  ASSERT_TRUE(run(eng::read_blk));

  const blk_rec& c = g.blk_tbl[0];
  EXPECT_EQ(c.ksn_vtx_x[0], 100.001f);
  EXPECT_GT(100.001 - c.ksn_vtx_x[0], 0.0);
  EXPECT_LT(100.001 - c.ksn_vtx_x[0], 0.000001);
  EXPECT_EQ(c.ksn_vtx_x[2], 12.345678f);
  EXPECT_EQ(c.ksn_vtx_x[3], f.slots[0].ksn_vtx_x[3]);
  EXPECT_EQ(c.ksn_vtx_x[10], f.slots[0].ksn_vtx_x[10]);
  EXPECT_EQ(g.blk_tbl[1].nin_vtx_x[0], 100.001);

  // Through the accessor every caisson vertex comes back at 0.001.
  g.knt_cnt = 1;
  double x = 0, y = 0;
  eng::get_blk_vertex(0, 0, x, y);
  EXPECT_DOUBLE_EQ(x, 100.001);
  EXPECT_DOUBLE_EQ(y, -2.5);
  eng::get_blk_vertex(0, 1, x, y);
  EXPECT_DOUBLE_EQ(x, 3.2);
}

// The vertices' bound holds for the value as written: single precision keeps 1e15 as
// 9.99999987e14, which would pass the bound and reach the drawings.
TEST_F(ReadBlk, CaissonVertexBoundHoldsForTheValueAsWritten) {
  const struct {
    const char* name;
    const char* x;    // the caisson's first vertex x
    const char* stop; // empty: read
  } cases[] = {
      {"at the bound", "1e15", "1 番目のブロックの頂点座標の値 1e+15 が大きすぎます"},
      {"at the bound, negative", "-1000000000000000",
       "1 番目のブロックの頂点座標の値 -1e+15 が大きすぎます"},
      {"just below it", "999999999999999", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::reset_engine_data();
    Seq s;
    BlkFixture f;
    f.slots[0] = ksn_block(s, 3);
    qlv_test::CalText lines = f.lines();
    const int first_x = qlv_test::blk_line_of(f, BlkField::ksn_vtx_x, {0, 0});
    lines[first_x] = qlv_test::with_first_values(lines[first_x], std::string(c.x) + ",3.2");
    qlv_test::write_cal(dir.path(), "VNQBLK.CAL", lines);
    if (*c.stop == 0) {
      ASSERT_TRUE(run(eng::read_blk));
      EXPECT_EQ(g.blk_tbl[0].ksn_vtx_x[0], 999999999999999.0f);
    } else {
      expect_fatal(
          eng::read_blk,
          {"初期条件設定ファイル (VNQBLK.CAL) の " + std::to_string(first_x + 1) + " 行目 ",
           c.stop},
          c.name);
    }
  }
}

TEST_F(ReadBlk, NamesAreCutToTheirFieldWidths) {
  Seq s;
  BlkFixture f;
  f.slots[0] = lbk_block(s);
  f.shapes.push_back(shape(s, "x", 0, 0, 0));
  qlv_test::CalText lines = f.lines();
  lines[qlv_test::blk_line_of(f, BlkField::name, {0})] = std::string(30, 'N');
  // a layer name of 24 bytes
  lines[qlv_test::blk_line_of(f, BlkField::lbk_lyr_name, {0, 0})] =
      std::string(22, 'a') + plat::sj("層");
  lines[qlv_test::blk_line_of(f, BlkField::shape_name, {0})] = std::string(70, 'S');
  qlv_test::write_cal(dir.path(), "VNQBLK.CAL", lines);
  ASSERT_TRUE(run(eng::read_blk));

  EXPECT_EQ(std::string(g.blk_tbl[0].lbk_name), std::string(23, 'N'));
  // A double-byte character across the cut is dropped whole.
  EXPECT_EQ(std::string(g.blk_tbl[0].lbk_lyr_name[0]), std::string(22, 'a'));
  EXPECT_EQ(std::string(g.blk_tbl[0].lbk_lyr_name[7]), plat::sj("裏込7"));
  EXPECT_EQ(std::string(g.shb_tbl[0].sh_name), std::string(63, 'S'));
}

// A count beyond its table (or a value that would put the lines out of step) ends the run with a
// message that names the file; nothing is written past a table.
TEST_F(ReadBlk, CountsBeyondTheTablesEndTheRun) {
  struct Case {
    const char* name;
    std::function<void(BlkFixture&)> change;
    const char* what;
  };
  const Case cases[] = {
      {"polygon vertices", [](BlkFixture& f) { f.slots[4].nin_vtx_cnt = 119; },
       "多角形ブロックの頂点数 119"},
      {"caisson vertices", [](BlkFixture& f) { f.slots[2].ksn_vtx_cnt = 149; },
       "ケーソンの頂点数 149"},
      {"L-block vertices", [](BlkFixture& f) { f.slots[6].lbk_vtx_cnt = 75; },
       "L型ブロックの頂点数 75"},
      {"caisson fill layers", [](BlkFixture& f) { f.slots[3].ksn_lyr_cnt = 9; }, "中詰め層数 9"},
      {"negative fill layers", [](BlkFixture& f) { f.slots[17].ksn_lyr_cnt = -1; },
       "中詰め層数 -1"},
      {"L-block fill layers", [](BlkFixture& f) { f.slots[6].lbk_lyr_cnt = 9; }, "中詰め層数 9"},
      {"chambers", [](BlkFixture& f) { f.slots[2].ksn_cell_cnt_y = 9; }, "ケーソンの室数 9"},
      // The weight divides by the chambers and forms the footing of its type.
      {"no chambers across", [](BlkFixture& f) { f.slots[2].ksn_cell_cnt_x = 0; },
       "ケーソンの室数 0 が範囲 (1～8) を外れています。"},
      {"footing 0", [](BlkFixture& f) { f.slots[2].ksn_footing = eng::footing_of(0); },
       "ケーソンのフーチング形状 0 が範囲 (1～7) を外れています。"},
      {"footing 8", [](BlkFixture& f) { f.slots[2].ksn_footing = eng::footing_of(8); },
       "ケーソンのフーチング形状 8 が範囲 (1～7) を外れています。"},
      {"pitches", [](BlkFixture& f) { f.slots[17].ksn_pitch_cnt = 9; }, "ケーソンの施工ピッチ数 9"},
      {"unknown kind", [](BlkFixture& f) { f.slots[9].kind = 6; }, "ブロック種別 6"},
      // Slot 8's shape number on line 384, against the two shapes of the table.
      {"shape index", [](BlkFixture& f) { f.slots[8].shb_idx = 2; },
       "384 行目のブロック形状番号 2 が範囲 (0～1) を外れています。"},
      {"negative shape index", [](BlkFixture& f) { f.slots[8].shb_idx = -1; },
       "384 行目のブロック形状番号 -1 が範囲 (0～1)"},
      {"shapes", [](BlkFixture& f) { f.shapes.resize(21, f.shapes[0]); }, "ブロック形状数 21"},
      {"shape points", [](BlkFixture& f) { f.shapes[1].pts.resize(51); }, "ブロック形状の点数 51"},
      {"outline points", [](BlkFixture& f) { f.shapes[0].outline.resize(100); },
       "ブロック形状の外形点数 100"},
      {"segments", [](BlkFixture& f) { f.shapes[1].segs.resize(100); }, "ブロック形状の線分数 100"},
  };
  for (const Case& c : cases) {
    eng::reset_engine_data();
    BlkFixture f = every_kind();
    c.change(f);
    f.write(dir.path());
    expect_fatal(eng::read_blk, {"初期条件設定ファイル (VNQBLK.CAL)", c.what}, c.name);
  }
}

// The centroid switch of the shape slot 8 uses (0 or 1) ends the run outside its codes; a shape
// no block uses keeps any value.
TEST_F(ReadBlk, ShapeCentroidSwitchIsJudgedWhereABlockUsesTheShape) {
  for (int v : {2, -1}) {
    eng::reset_engine_data();
    BlkFixture f = every_kind();
    f.shapes[1].appendix = v;
    f.write(dir.path());
    expect_fatal(eng::read_blk,
                 {"初期条件設定ファイル (VNQBLK.CAL) の読み込みに失敗しました。\n",
                  "行目のブロック形状の重心位置 X Sw " + std::to_string(v) +
                      " が範囲 (0～1) を外れています。"},
                 "switch " + std::to_string(v));
  }
  for (int v : {0, 1}) {
    eng::reset_engine_data();
    BlkFixture f = every_kind();
    f.shapes[1].appendix = v;
    f.shapes[0].appendix = 7;
    f.write(dir.path());
    EXPECT_TRUE(run(eng::read_blk)) << v;
    EXPECT_EQ(g.shb_tbl[1].sh_i, v);
    EXPECT_EQ(g.shb_tbl[0].sh_i, 7);
  }
}

// The pull-out switch of a cellular block's fill layer (0 to 3) stands in the per-slot appendix
// of line 8 per slot after the shapes; a layer not in use is not judged.
TEST_F(ReadBlk, PullOutSwitchOutsideItsCodesEndsTheRun) {
  for (int v : {4, -1, 9}) {
    eng::reset_engine_data();
    BlkFixture f = every_kind();
    f.slots[11].ksn_lyr_out[2] = static_cast<std::int16_t>(v);
    f.write(dir.path());
    expect_fatal(
        eng::read_blk,
        {"初期条件設定ファイル (VNQBLK.CAL) の読み込みに失敗しました。\n",
         "行目の中詰め層の抜出しSW " + std::to_string(v) + " が範囲 (0～3) を外れています。"},
        "switch " + std::to_string(v));
  }
  eng::reset_engine_data();
  BlkFixture f = every_kind();
  f.slots[11].ksn_lyr_out[3] = 9; // the fourth of three layers
  f.write(dir.path());
  EXPECT_TRUE(run(eng::read_blk));
  EXPECT_EQ(g.blk_tbl[11].ksn_lyr_out[3], 9);
}

TEST_F(ReadBlk, NegativeShapeCountEndsTheRun) {
  BlkFixture f;
  qlv_test::CalText lines = f.lines();
  lines[qlv_test::blk_line_of(f, BlkField::shb_cnt)] = "-1";
  qlv_test::write_cal(dir.path(), "VNQBLK.CAL", lines);
  expect_fatal(eng::read_blk,
               {"初期条件設定ファイル (VNQBLK.CAL) の読み込みに失敗しました。\n"
                "744 行目のブロック形状数 -1 が範囲 (0～20) を外れています。"},
               "shape count -1");
}

TEST_F(ReadBlk, AFileThatEndsEarlyEndsTheRun) {
  qlv_test::CalText full = every_kind().lines();
  const std::size_t keep[] = {0, 1, 2, 100, 784 - 40, full.size() - 1};
  for (std::size_t n : keep) {
    eng::reset_engine_data();
    qlv_test::CalText lines(full.begin(), full.begin() + n);
    qlv_test::write_cal(dir.path(), "VNQBLK.CAL", lines);
    expect_fatal(eng::read_blk,
                 {"初期条件設定ファイル (VNQBLK.CAL) の読み込みに失敗しました。\nファイルが " +
                  std::to_string(n) + " 行目で終わっています。"},
                 "lines kept: " + std::to_string(n));
  }
}

TEST_F(ReadBlk, AMissingFileEndsTheRun) {
  expect_fatal(eng::read_blk,
               {"初期条件設定ファイル (VNQBLK.CAL) が見つかりません。\n"
                "インストールが正常に行われていない可能性があります。"},
               "missing");
  EXPECT_EQ(seams.ui.messages[0].text, "初期条件設定ファイル (VNQBLK.CAL) が見つかりません。\n"
                                       "インストールが正常に行われていない可能性があります。");
}

TEST_F(ReadBlk, FileNameMatchesWithoutCase) {
  qlv_test::write_cal(dir.path(), "vnqblk.cal", BlkFixture().lines());
  EXPECT_TRUE(run(eng::read_blk));
  EXPECT_EQ(g.blk_tbl[0].nin_kind, -1);
}

} // namespace
