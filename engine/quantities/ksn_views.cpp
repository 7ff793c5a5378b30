/*
 * Draws the section, side and plan views of a block as figure records, turning metres into whole
 * figure units in which y falls as height rises. The outline goes through PzkOutline, which
 * walk_ksn_outline receives as its sink. Dimensions are built as vectors of spans in metres;
 * chain_h and chain_v place a row beside a view and pass the spans to draw_dim_chain, which also
 * serves the entry points of the L-shaped block. Records go to the LineWriter as they are made, so
 * the order of the calls is the order of the output.
 */
#include "engine/quantities/ksn_views.h"

#include <cmath>
#include <numeric>
#include <string>

#include "engine/core/engine_run.h"
#include "engine/core/figure_primitives.h"
#include "engine/weight/blk_fields.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "report_files/figure_file.h"

namespace eng {

void PzkOutline::group(std::string_view name) {
  pzk_comment(w_, plat::sj(name));
}

void PzkOutline::line(BlkView v, double x1, double y1, double x2, double y2, int kind) {
  pzk_line(w_, fx(v, x1), fy(v, y1), fx(v, x2), fy(v, y2), kind, kPenThin);
}

// The distance from the view's own minimum is truncated before the integer origin is added, so
// moving a view on the sheet shifts its lines without changing their rounding.
int PzkOutline::fx(BlkView v, double x) const {
  const int x0 = v == BlkView::section ? s_.danmen_x0
                 : v == BlkView::side  ? s_.sokumen_x0
                                       : s_.heimen_x0;
  return x0 + fig_trunc((x - s_.xmin(v)) * s_.fig_scale);
}

// Subtracts where fx adds, because the view origin is the lower edge and a greater height needs a
// smaller y.
int PzkOutline::fy(BlkView v, double y) const {
  const int y0 = v == BlkView::section ? s_.danmen_y0
                 : v == BlkView::side  ? s_.sokumen_y0
                                       : s_.heimen_y0;
  return y0 - fig_trunc((y - s_.ymin(v)) * s_.fig_scale);
}

namespace {

// Converts a length, not a position: no view origin is involved. The finite check comes first,
// since turning a NaN or infinity into an int has no defined result.
int units(const blk_draw_state& s, double metres) {
  return fig_trunc(require_finite(metres, "寸法") * s.fig_scale);
}

int pitch_part(const blk_draw_state& s, double f) {
  return fig_trunc(f * s.fig_dim_pitch);
}

enum class Place { centred, run_on, at_end };

// Where the measure of span r goes: inside when it fits, else beside it toward the more room.
Place place_measure(const blk_draw_state& s, const std::vector<double>& S, int r, int len, int tw) {
  // Widths are compared in figure units. A last span has no neighbour ahead, so 200 units of free
  // room are assumed there.
  const int n = static_cast<int>(S.size()), half = s.fig_dim_pitch / 2;
  const int ahead = r < n - 1 ? len + units(s, S[r + 1]) : len + 200;
  const int behind = r < 2 ? len + 200 : len + units(s, S[r - 1]);
  if (tw < len)
    return Place::centred;
  // The measure starts at the span's beginning and runs over the next span. With pitch 60, a span
  // and its neighbour of 100 units each and a text of 150, ahead is 200 and 150 + 30 fits, so
  // run_on is chosen.
  if (tw + half < ahead)
    return Place::run_on;
  if (tw + half < behind)
    return Place::at_end;
  // The text may still spill over both neighbours at once; len is subtracted because ahead and
  // behind both contain it.
  if (tw < ahead + behind - len)
    return Place::centred;
  // Nothing fits by now, so the spans two places away decide: the text leans toward the side with
  // more room there and stays centred on a tie.
  const int ahead2 = r < n - 2 ? len + units(s, S[r + 2]) : len + 200;
  const int behind2 = r < 3 ? len + 200 : len + units(s, S[r - 2]);
  if (ahead2 < behind2)
    return Place::at_end;
  if (behind2 < ahead2)
    return Place::run_on;
  return Place::centred;
}

// The chain writer of both directions: along x, or up the sheet. `tick` is the half length of the
// ticks between spans; `arrows` puts arrowheads at both ends of spans of 100 units or more.
void draw_dim_chain(const blk_draw_state& s, bool vertical, int line, int start,
                    const std::vector<double>& S, int d, int tick, bool arrows,
                    plat::LineWriter& w) {
  const int p = s.fig_dim_pitch;
  const int n = static_cast<int>(S.size());
  // Upward means a falling y, so the vertical chain runs with the sign reversed and the rest of
  // the arithmetic is shared.
  const int sign = vertical ? -1 : 1;
  int prev = start, side = 1;
  double sum = 0.0;
  for (int r = 0; r < n; ++r) {
    // The sum grows before the skip below. A span of zero or less draws nothing and leaves prev
    // and side alone, so callers may keep empty slots in a chain without upsetting the alternation
    // of the measures.
    sum += S[r];
    if (!(S[r] > 0))
      continue;
    const int len = units(s, S[r]);
    // Each end comes from the running sum, not from adding truncated lengths, so rounding does not
    // pile up. Three spans of 0.15 m at scale 50 end at 22, while three truncated lengths of 7
    // would end at 21.
    const int end = start + sign * units(s, sum);
    // The last span gets no tick, because the caller has already drawn an end mark there.
    if (r < n - 1) {
      if (vertical)
        pzk_line(w, line - tick, end, line + tick, end, kLineSolid, kPenThin);
      else
        pzk_line(w, end, line - tick, end, line + tick, kLineSolid, kPenThin);
    }
    if (arrows && len >= 100) {
      // Two arrow records are written at each end, leading 35 units back into the span and 10
      // units to either side of the line. The 100 unit limit leaves room for both heads, which
      // take 70 together.
      const int from = end - sign * len;
      for (int at : {from, end}) {
        const int back = at == from ? sign * 35 : -sign * 35;
        for (int off : {-10, 10}) {
          if (vertical)
            lbk_arrow(w, line, at, line + off, at + back, kPenThin);
          else
            lbk_arrow(w, at, line, at + back, line + off, kPenThin);
        }
      }
    }
    const std::string text = plat::fmt<"%1.3f">(S[r]);
    // A character counts as half a pitch wide, so 1.250 at pitch 80 takes 5 * 80 / 2 = 200 units.
    const int tw = static_cast<int>(text.size()) * p / 2;
    // The far side is one character height further out than the near side, 1.4 pitches against
    // 0.4.
    const int across = side > 0 ? line - pitch_part(s, 0.4) : line + pitch_part(s, 1.4);
    int along = 0;
    switch (place_measure(s, S, r, len, tw)) {
    case Place::centred:
      // The text starts half its width before the middle; for a vertical chain that is below the
      // middle, as the text is turned by 90 degrees and reads upward.
      along = fig_trunc((prev + end) / 2.0) - sign * (tw / 2);
      break;
    case Place::run_on:
      along = prev;
      break;
    case Place::at_end:
      along = end - sign * tw;
      break;
    }
    if (vertical)
      pzk_text(w, across, along, p, p, 90, kPenThin, text);
    else
      pzk_text(w, along, across, p, p, 0, kPenThin, text);
    // With d = 1 the side never changes; with d = -1 it flips after each span that was drawn.
    side *= d;
    prev = end;
  }
}

// The 0.0 start value keeps the sum a double; an int 0 would cut the fraction at each step. An
// empty chain gives 0.
double total(const std::vector<double>& S) {
  return std::accumulate(S.begin(), S.end(), 0.0);
}

// A horizontal chain below (above = false) or above a view edge: end marks, line, spans.
void chain_h(const blk_draw_state& s, int start, int edge, bool above, bool outer,
             const std::vector<double>& S, int d, plat::LineWriter& w) {
  // Offsets are in dimension pitches, so an inner and an outer row can share one edge. At pitch 80
  // the inner marks run from 144 to 176 units off the edge with the line at 160, and the outer
  // line lies at 336.
  const int dir = above ? -1 : 1;
  const int mark = pitch_part(s, outer ? 4.0 : 1.8), mark_len = pitch_part(s, 0.4);
  const int y = edge + dir * pitch_part(s, outer ? 4.2 : 2.0);
  // total adds the spans in the same order as draw_dim_chain, so the end mark falls on the very
  // unit where the last span ends.
  const int end = start + units(s, total(S));
  for (int x : {start, end})
    pzk_line(w, x, edge + dir * mark, x, edge + dir * (mark + mark_len), kLineSolid, kPenThin);
  pzk_line(w, start, y, end, y, kLineSolid, kPenThin);
  draw_dim_h_pzk(s, start, y, S, d, w);
}

// A vertical chain right of a view whose right edge is at `right`, from its lower edge up.
void chain_v(const blk_draw_state& s, int right, int lower, bool outer,
             const std::vector<double>& S, int d, plat::LineWriter& w) {
  // The rows stand 0.4 pitch further out than those of chain_h, again with the line in the middle
  // of its end marks.
  const int mark = pitch_part(s, outer ? 4.4 : 2.2), mark_len = pitch_part(s, 0.4);
  const int x = right + pitch_part(s, outer ? 4.6 : 2.4);
  const int top = lower - units(s, total(S));
  for (int y : {lower, top})
    pzk_line(w, right + mark, y, right + mark + mark_len, y, kLineSolid, kPenThin);
  pzk_line(w, x, lower, x, top, kLineSolid, kPenThin);
  draw_dim_v_pzk(s, x, lower, S, d, w);
}

void title(const blk_draw_state& s, int x0, double width, int y, const char* text,
           plat::LineWriter& w) {
  // The 200 is half the width of the titles used here: three full-width characters and four spaces
  // make ten half-width cells of 40 units, 400 in all.
  pzk_text(w, x0 + units(s, width) / 2 - 200, y, 80, 80, 0, kPenThin, plat::sj(text));
}

// Walls, chambers and partitions of one direction seen from above the band: the chain above a
// view. walls[0], walls[1] the two end walls, cells the chambers, part the partitions.
std::vector<double> inner_chain(const blk_rec& r, double wall0, double wall1, const double* cells,
                                int n, double part) {
  // The band thickens walls and partitions and narrows the chambers by the same amounts, so the
  // total length is unchanged. Walls 0.4, two chambers of 4.0, a partition 0.2, bs 0.1 and bp 0.05
  // give 0.5, 3.85, 0.3, 3.85, 0.5, which is 9.0 with or without the band.
  const bool band = r.ksn_hachi_on == 1;
  const double bs = band ? ksn_band_side(r) : 0.0, bp = band ? ksn_band_part(r) : 0.0;
  std::vector<double> S;
  S.push_back(wall0 + bs);
  for (int i = 0; i < n; ++i) {
    if (i > 0)
      S.push_back(part + 2 * bp);
    // The first and last chambers touch an end wall and lose bs there; a single chamber loses bs
    // on both sides.
    const double before = i == 0 ? bs : bp, after = i == n - 1 ? bs : bp;
    S.push_back(cells[i] - before - after);
  }
  S.push_back(wall1 + bs);
  return S;
}

} // namespace

void draw_ksn_outline_pzk(int b, const blk_draw_state& s, plat::LineWriter& file) {
  PzkOutline sink(s, file);
  walk_ksn_outline(b, s, sink);
}

void draw_dim_h_pzk(const blk_draw_state& s, int x0, int y, const std::vector<double>& spans, int d,
                    plat::LineWriter& file) {
  draw_dim_chain(s, false, y, x0, spans, d, pitch_part(s, 0.2), false, file);
}

void draw_dim_v_pzk(const blk_draw_state& s, int x, int y0, const std::vector<double>& spans, int d,
                    plat::LineWriter& file) {
  draw_dim_chain(s, true, x, y0, spans, d, pitch_part(s, 0.2), false, file);
}

void draw_lbk_dim_h_pzk(const blk_draw_state& s, int x0, int y, const std::vector<double>& kan,
                        int d, plat::LineWriter& file) {
  draw_dim_chain(s, false, y, x0, kan, d, pitch_part(s, 0.3), true, file);
}

void draw_lbk_dim_v_pzk(const blk_draw_state& s, int x, int y0, const std::vector<double>& kan,
                        int d, plat::LineWriter& file) {
  draw_dim_chain(s, true, x, y0, kan, d, pitch_part(s, 0.2), true, file);
}

void lbk_arrow(plat::LineWriter& w, int x1, int y1, int x2, int y2, int pen) {
  // The widths of 4 are minimums: a longer number widens its field, and the spaces still keep the
  // fields apart.
  w.fmt<"Y %4d %4d %4d %4d 35 20 %d">(x1, y1, x2, y2, pen);
}

void draw_ksn_dims_pzk(int b, const blk_draw_state& s, plat::LineWriter& w) {
  const blk_rec& r = g.blk_tbl[b];
  const int nx = ksn_cnt_x(r), ny = ksn_cnt_y(r), p = s.fig_dim_pitch;
  const Footing ft = r.ksn_footing;
  const bool sea = footing_on_sea_side(ft), land = footing_on_land_side(ft),
             flat = footing_horizontal(ft);
  const double F = ksn_foot_l(r), G = ksn_foot_haunch(r), a = ksn_haunch(r);
  const double B = ksn_b(r), L = ksn_l(r), H = ksn_h(r);
  // Option 2 drops the sea side wall and option 1 the land side wall. The zero thickness stays in
  // the chains as an empty slot that draws nothing.
  const double sea_wall = r.ksn_side_opt == 2 ? 0.0 : ksn_side_x(r);
  const double land_wall = r.ksn_side_opt == 1 ? 0.0 : ksn_side_x(r);
  const bool band = r.ksn_hachi_on == 1;

  // Section view.
  const int d_top = s.danmen_y0 - units(s, s.danmen_h);
  title(s, s.danmen_x0, s.danmen_w, s.danmen_y0 + 5 * p + 100, "断  面  図", w);
  std::vector<double> S;
  // A horizontal footing gives up G of its length to the haunch, which gets its own span, so both
  // still add up to F.
  S.push_back(sea ? (flat ? F - G : F) : 0.0);
  S.push_back(sea && flat ? G : 0.0);
  S.push_back(sea_wall);
  for (int i = 0; i < nx; ++i) {
    if (i > 0)
      S.push_back(ksn_part_x(r));
    // Each chamber is split into haunch, clear width and haunch: 4.0 with a = 0.2 becomes 0.2,
    // 3.6, 0.2.
    S.insert(S.end(), {a, r.ksn_cell_x[i] - 2 * a, a});
  }
  S.push_back(land_wall);
  S.push_back(land && flat ? G : 0.0);
  S.push_back(land ? (flat ? F - G : F) : 0.0);
  pzk_comment(w, plat::sj<"断面図-下側寸法">());
  chain_h(s, s.danmen_x0, s.danmen_y0, false, false, S, -1, w);

  pzk_comment(w, plat::sj<"断面図-上側－下 寸法">());
  // The upper inner chain measures the body alone, so it starts past a sea side footing.
  const int inner_x = s.danmen_x0 + (sea ? units(s, F) : 0);
  chain_h(s, inner_x, d_top, true, false,
          inner_chain(r, sea_wall, land_wall, r.ksn_cell_x, nx, ksn_part_x(r)), -1, w);
  const std::vector<double> across = {sea ? F : 0.0, B, land ? F : 0.0};
  pzk_comment(w, plat::sj<"断面図-上側－上 寸法">());
  chain_h(s, s.danmen_x0, d_top, true, true, across, 1, w);
  pzk_comment(w, plat::sj<"断面図-右側－左 寸法">());
  chain_v(s, s.danmen_x0 + units(s, s.danmen_w), s.danmen_y0, false,
          {ksn_foot_h(r), G, H - ksn_foot_h(r) - G}, -1, w);

  // Side view.
  const int s_top = s.sokumen_y0 - units(s, s.sokumen_h);
  const int s_right = s.sokumen_x0 + units(s, s.sokumen_w);
  title(s, s.sokumen_x0, s.sokumen_w, s.sokumen_y0 + 5 * p + 100, "側  面  図", w);
  // assign empties the section's spans before the side view reuses the vector.
  S.assign(1, ksn_side_y(r));
  for (int j = 0; j < ny; ++j) {
    if (j > 0)
      S.push_back(ksn_part_y(r));
    S.insert(S.end(), {a, r.ksn_cell_y[j] - 2 * a, a});
  }
  S.push_back(ksn_side_y(r));
  chain_h(s, s.sokumen_x0, s.sokumen_y0, false, false, S, -1, w);
  chain_h(s, s.sokumen_x0, s_top, true, false,
          inner_chain(r, ksn_side_y(r), ksn_side_y(r), r.ksn_cell_y, ny, ksn_part_y(r)), -1, w);
  chain_h(s, s.sokumen_x0, s_top, true, true, {L}, 1, w);
  // Both forms add up to H from the base upward. With H 10, bottom 0.6, haunch 0.2, band haunch
  // 0.2, band 1.0 and top 0.3, the clear part is 7.7.
  const double bot = ksn_bottom(r), ah = ksn_haunch2(r);
  if (band)
    S = {bot,
         ah,
         H - bot - ah - ksn_band_h(r) - ksn_band_haunch(r) - ksn_band_top(r),
         ksn_band_haunch(r),
         ksn_band_h(r),
         ksn_band_top(r)};
  else
    S = {bot, ah, H - bot - ah};
  chain_v(s, s_right, s.sokumen_y0, false, S, -1, w);
  if (r.kind == 2)
    chain_v(s, s_right, s.sokumen_y0, true, {H}, -1, w);

  // Plan.
  title(s, s.heimen_x0, s.heimen_w, s.heimen_y0 + 6 * p + 100, "平  面  図", w);
  chain_h(s, s.heimen_x0, s.heimen_y0, false, false, across, 1, w);
  // Without a footing the overall width equals B, which the inner chain already shows. The title
  // above sits at six pitches, below this outer row at 4.2.
  if (ft != Footing::none)
    chain_h(s, s.heimen_x0, s.heimen_y0, false, true, {B + footing_count(ft) * F}, -1, w);
  chain_v(s, s.heimen_x0 + units(s, s.heimen_w), s.heimen_y0, false, {L}, 1, w);
}

} // namespace eng
