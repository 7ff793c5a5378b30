/*
 * Draws one framed, titled sheet per block of the shape kinds into a single figure set and hands
 * back the names of the figures. For each such slot a fresh blk_draw_state carries the data
 * through shape, extent, sheet placement and finally outline and dimensions. The steps must keep
 * that order, because the placement divides by the view sizes and the drawing calls work from the
 * placement held in the same state.
 */
#include "engine/quantities/write_skjkns_pza.h"

#include <cstdio>
#include <string>

#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/figure_primitives.h"
#include "engine/core/report_file.h"
#include "engine/quantities/ksn_views.h"
#include "engine/quantities/lbk_outline.h"
#include "engine/quantities/lbk_shape.h"
#include "engine/quantities/lbk_views.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "report_files/figure_file.h"

namespace eng {
namespace {

constexpr const char* kOpenError = "帳票-ブロック形状図  %s OPEN不可";

void frame_and_title(plat::LineWriter& w, const std::string& name) {
  pzk_line(w, 100, 100, 4000, 100, kLineSolid, kPenBlock);
  pzk_line(w, 4000, 100, 4000, 6000, kLineSolid, kPenBlock);
  pzk_line(w, 4000, 6000, 100, 6000, kLineSolid, kPenBlock);
  pzk_line(w, 100, 6000, 100, 100, kLineSolid, kPenBlock);
  pzk_line(w, 100, 300, 4000, 300, kLineSolid, kPenBlock);
  pzk_text(w, 300, 250, 100, 100, 0, kPenThin,
           " " + plat::sj<"〈">() + " " + name + " " + plat::sj<"〉">());
}

} // namespace

// Kind 5 takes the lbk routines and name further down; kinds 2 and 3 share the ksn ones.
bool is_shape_block(int kind) {
  return kind == 2 || kind == 3 || kind == 5;
}

bool layout_shape_sheet(blk_draw_state& s) {
  const int p = s.fig_dim_pitch;
  const double across = s.danmen_w + s.sokumen_w, down = s.danmen_h + s.heimen_h;
  // Written as a negated test so that NaN sizes are refused too, before the divisions.
  if (!(across > 0) || !(down > 0))
    return false;
  // The tighter direction sets the scale. With p = 50, a section 8 wide and 6 high, a side view 4
  // wide and a plan 4 high, c = 3000 / 12 = 250 and d = 4200 / 10 = 420, so 250 is used; danmen_y0
  // becomes 2400, sokumen_x0 2600 and heimen_y0 4000.
  const double c = (3600 - 12 * p) / across, d = (5100 - 18 * p) / down;
  s.fig_scale = require_finite(c < d ? c : d, "ブロック形状図の縮尺");
  s.danmen_x0 = 200;
  s.danmen_y0 = fig_trunc(s.danmen_h * s.fig_scale) + 6 * p + 600;
  s.sokumen_x0 = 200 + fig_trunc(s.danmen_w * s.fig_scale) + 6 * p + 100;
  s.sokumen_y0 = s.danmen_y0;
  s.heimen_x0 = 200;
  s.heimen_y0 = s.danmen_y0 + 6 * p + fig_trunc(s.heimen_h * s.fig_scale) + 300;
  return true;
}

int write_skjkns_pza(blk_fig_names& names) {
  // Reset before the search, so a return of -1 leaves an empty list.
  names.count = 0;
  bool any = false;
  for (const blk_rec& r : g.blk_tbl)
    any = any || is_shape_block(r.kind);
  if (!any)
    return -1;

  PzaFigures set(kPdtSkjkn, "SKJKNS");
  plat::LineWriter& w = set.out();
  for (int i = 0; i < kBlkMax; ++i) {
    const blk_rec& r = g.blk_tbl[i];
    if (!is_shape_block(r.kind))
      continue;
    char name[kBlkFigNameLen];
    // Numbered by slot, not by figure count, so skipped slots leave gaps in the names.
    std::snprintf(name, sizeof name, "BLKSNP%02d.PZK", i);
    set.begin_figure(name, kFigKindReport, 65);
    frame_and_title(w, r.kind == 5 ? field_text(r.lbk_name) : field_text(r.ksn_name));
    if (r.kind == 5) {
      blk_draw_state s;
      calc_lbk_any_shape(i, s);
      calc_lbk_extent(s);
      // When the layout refuses the views, the sheet keeps its frame and title and is still closed
      // and listed.
      if (layout_lbk_sheet(s)) {
        if (r.lbk_shape == 3) {
          draw_lbk3_outline_pzk(i, s, w);
          draw_lbk3_dims_pzk(i, s, w);
        } else {
          draw_lbk_outline_pzk(i, s, w);
          draw_lbk_dims_pzk(i, s, w);
        }
      }
    } else {
      blk_draw_state s;
      calc_ksn_shape(i, s);
      calc_shape_extent(i, s);
      if (layout_shape_sheet(s)) {
        draw_ksn_outline_pzk(i, s, w);
        draw_ksn_dims_pzk(i, s, w);
      }
    }
    set.end_figure();
    std::snprintf(names.name[names.count], kBlkFigNameLen, "%s", name);
    ++names.count;
  }
  set.finish(kOpenError);
  return 0;
}

} // namespace eng
