#include "engine/quantities/lbk_outline.h"

#include "engine/quantities/ksn_views.h"
#include "engine/quantities/lbk_shape.h"
#include "engine/quantities/write_sunpozu_dxf.h"
#include "report_files/figure_file.h"

namespace eng {
namespace {

// Segments between numbered points of one view's list.
struct Segs {
  const std::vector<double>& x;
  const std::vector<double>& y;
  BlkView v;
  OutlineSink& sink;
  void operator()(int a, int b) const { sink.line(v, x[a], y[a], x[b], y[b], kLineSolid); }
  void chain(int from, int to) const {
    for (int k = from; k < to; ++k)
      (*this)(k, k + 1);
  }
};

// The plan is drawn from the side view's minima: a copy of the state with the plan's replaced.
blk_draw_state plan_on_side_minima(const blk_draw_state& s) {
  blk_draw_state m = s;
  m.heimen_xmin = s.sokumen_xmin;
  m.heimen_ymin = s.sokumen_ymin;
  return m;
}

// Walks the segments into a sink of the given record form, the plan placed with the side view's
// minima.
template <class Sink>
void write_with(int b, const blk_draw_state& s, plat::LineWriter& file,
                void (*walk)(int, const blk_draw_state&, OutlineSink&)) {
  const blk_draw_state m = plan_on_side_minima(s);
  Sink sink(m, file);
  walk(b, m, sink);
}

void rectangle(const Segs& seg) {
  seg.chain(0, 3);
  seg(3, 0);
}

// The plan's rectangle, front face, the wall's back with the counterforts and their haunch edges
// from the heel, alike in every shape.
void plan_front_and_counterforts(const Segs& h, int n) {
  rectangle(h);
  h(4, 5);
  h.chain(6, 6 * n + 7);
  for (int i = 0; i < n; ++i) {
    h(6 * n + 8 + 2 * i, 6 * i + 7);
    h(6 * n + 9 + 2 * i, 6 * i + 12);
  }
}

} // namespace

void walk_lbk_outline(int b, const blk_draw_state& s, OutlineSink& sink) {
  const int n = lbk_drawn_fuheki_cnt(g.blk_tbl[b]);
  const Segs d{s.d_x, s.d_y, BlkView::section, sink};
  d.chain(0, 9);
  d(9, 0);
  d(5, 10);
  d(10, 11);
  d(11, 8);
  d(12, 11);
  d(10, 13);

  const Segs sv{s.s_x, s.s_y, BlkView::side, sink};
  rectangle(sv);
  sv.chain(4, 6 * n + 5);
  for (int i = 0; i < n; ++i) {
    sv(6 * n + 6 + 2 * i, 6 * i + 5);
    sv(6 * n + 7 + 2 * i, 6 * i + 10);
  }
  sv(8 * n + 6, 6);
  for (int i = 0; i + 1 < n; ++i)
    sv(6 * i + 9, 6 * i + 12);
  sv(8 * n + 7, 6 * n + 3);

  const Segs h{s.h_x, s.h_y, BlkView::plan, sink};
  plan_front_and_counterforts(h, n);
  h(8 * n + 8, 8);
  for (int i = 0; i + 1 < n; ++i)
    h(6 * i + 11, 6 * i + 14);
  h(8 * n + 9, 6 * n + 5);
  if (g.blk_tbl[b].lbk_shape == 1)
    h(8 * n + 10, 8 * n + 11);
}

void walk_lbk3_outline(int b, const blk_draw_state& s, OutlineSink& sink) {
  const int n = lbk_drawn_fuheki_cnt(g.blk_tbl[b]);
  const Segs d{s.d_x, s.d_y, BlkView::section, sink};
  const int outer[] = {0, 1, 2, 3, 4, 15, 16, 6, 7, 8, 0};
  for (int k = 0; k + 1 < 11; ++k)
    d(outer[k], outer[k + 1]);
  d(3, 9);
  d(9, 6);
  d(4, 10);
  d(10, 7);
  d(9, 10);

  const Segs sv{s.s_x, s.s_y, BlkView::side, sink};
  rectangle(sv);
  // The slab top over the counterforts, without the step across each counterfort's top.
  for (int j = 4; j <= 8 * n + 4; ++j)
    if (j % 8 != 0)
      sv(j, j + 1);
  sv(8 * n + 6, 8);
  sv(8 * n + 7, 8 * n + 1);
  for (int i = 0; i + 1 < n; ++i)
    sv(8 * i + 9, 8 * i + 16);
  for (int i = 0; i < n; ++i) {
    sv(8 * i + 8, 8 * i + 5);
    sv(8 * i + 9, 8 * i + 12);
  }
  sv(8 * n + 8, 6);
  sv(8 * n + 9, 8 * n + 3);
  for (int i = 0; i + 1 < n; ++i)
    sv(8 * i + 11, 8 * i + 14);

  const Segs h{s.h_x, s.h_y, BlkView::plan, sink};
  plan_front_and_counterforts(h, n);
}

void draw_lbk_outline_pzk(int b, const blk_draw_state& s, plat::LineWriter& file) {
  write_with<PzkOutline>(b, s, file, walk_lbk_outline);
}

void draw_lbk3_outline_pzk(int b, const blk_draw_state& s, plat::LineWriter& file) {
  write_with<PzkOutline>(b, s, file, walk_lbk3_outline);
}

void draw_lbk_outline_plt(int b, const blk_draw_state& s, plat::LineWriter& file) {
  write_with<PltOutline>(b, s, file, walk_lbk_outline);
}

void draw_lbk3_outline_plt(int b, const blk_draw_state& s, plat::LineWriter& file) {
  write_with<PltOutline>(b, s, file, walk_lbk3_outline);
}

} // namespace eng
