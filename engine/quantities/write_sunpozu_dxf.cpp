/*
 * Turns each caisson, cellular and L-shaped block into a plot command file and has an external
 * converter make a drawing from it. The outline walker calls a PltOutline sink, which maps block
 * coordinates to sheet coordinates and appends records to a LineWriter; the finished bytes go to
 * disk, followed by the conversion order. Both working files have fixed names and are overwritten
 * for the next block, so the converter has to end before the loop moves on.
 */
#include "engine/quantities/write_sunpozu_dxf.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/data_path.h"
#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/figure_primitives.h"
#include "engine/quantities/lbk_outline.h"
#include "engine/quantities/lbk_shape.h"
#include "engine/quantities/write_skjkns_pza.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/plt_header.h"
#include "platform/run_child.h"

namespace eng {

void PltOutline::group(std::string_view name) {
  w_.raw("#" + plat::sj(name));
}

// The line kind is ignored: every outline line gets the same leading fields in its record.
void PltOutline::line(BlkView v, double x1, double y1, double x2, double y2, int /*kind*/) {
  w_.fmt<"DL%d,%d,%d,%d,%d,%f,%f,%f,%f">(0, 1, -1, -1, -1, fx(v, x1), fy(v, y1), fx(v, x2),
                                         fy(v, y2));
}

// The view's left edge lands on its sheet origin. With x0 = 10, xmin = -1 and scale 10, x = 3
// gives 10 + (3 + 1) * 10 = 50.
double PltOutline::fx(BlkView v, double x) const {
  const int x0 = v == BlkView::section ? s_.danmen_x0
                 : v == BlkView::side  ? s_.sokumen_x0
                                       : s_.heimen_x0;
  return require_finite(x0 + (x - s_.xmin(v)) * s_.fig_scale, "寸法図の座標");
}

double PltOutline::fy(BlkView v, double y) const {
  const int y0 = v == BlkView::section ? s_.danmen_y0
                 : v == BlkView::side  ? s_.sokumen_y0
                                       : s_.heimen_y0;
  return require_finite(y0 + (y - s_.ymin(v)) * s_.fig_scale, "寸法図の座標");
}

namespace {

constexpr const char* kPltName = "寸法図.PLT";
constexpr const char* kConverter = "PLTDXF";
constexpr const char* kNotMade = "寸法図DXFを作成できませんでした。[%s]";
constexpr const char* kOldStays =
    "\nこの名前の図面は前の計算のもので、今回の計算の図面ではありません(削除できませんでした)。";

void not_made(const std::string& dxf, bool old_stays) {
  message_box(plat::fmt(kNotMade, dxf.c_str()) + (old_stays ? kOldStays : ""), "Warning");
}

// The plot command file of block b.
plat::LineWriter block_drawing(int b) {
  plat::LineWriter w;
  write_plt_header(w);
  blk_draw_state s;
  if (g.blk_tbl[b].kind == 5) {
    calc_lbk_any_shape(b, s);
    calc_lbk_extent(s);
    layout_plt_sheet(s);
    if (g.blk_tbl[b].lbk_shape == 3)
      draw_lbk3_outline_plt(b, s, w);
    else
      draw_lbk_outline_plt(b, s, w);
  } else {
    calc_ksn_shape(b, s);
    calc_shape_extent(b, s);
    layout_plt_sheet(s);
    draw_ksn_outline_plt(b, s, w);
  }
  return w;
}

} // namespace

void write_plt_header(plat::LineWriter& w) {
  w.raw(plat::sj<"ブロック形状図">());
  for (const char* line : plat::kPltSheetRecords)
    w.raw(line);
  w.raw(plat::sj<"LY7,0,25,1,ブロック形状">());
}

// The scale is fixed, so a larger block takes more sheet instead of being shrunk to fit. A plan 4
// high and a section 8 wide put the section at y = 40 + 30 = 70, which is 20 above the plan's top
// edge at 50, and the side view at x = 10 + 80 + 20 = 110.
void layout_plt_sheet(blk_draw_state& s) {
  s.fig_scale = 10.0;
  s.danmen_x0 = 10;
  s.danmen_y0 = fig_trunc(s.heimen_h * 10) + 30;
  s.sokumen_x0 = 10 + fig_trunc(s.danmen_w * 10) + 20;
  s.sokumen_y0 = s.danmen_y0;
  s.heimen_x0 = 10;
  s.heimen_y0 = 10;
}

void draw_ksn_outline_plt(int b, const blk_draw_state& s, plat::LineWriter& file) {
  // The sink keeps references to s and file, so it must not outlive this call.
  PltOutline sink(s, file);
  walk_ksn_outline(b, s, sink);
}

int write_sunpozu_dxf() {
  const std::string base = data_path_or_stop("データパスファイル[DT_PATH]がオープンできません。");
  const std::filesystem::path here = std::filesystem::current_path();
  for (int i = 0; i < kBlkMax; ++i) {
    if (!is_shape_block(g.blk_tbl[i].kind))
      continue;
    // Drawing numbers start at 1, so slot 0 becomes drawing 1.
    const std::string dxf = base + plat::fmt<"-寸法図%d.DXF">(i + 1);
    // The plot and its conversion order are the engine's own files: a failed write ends the run.
    write_engine_file(here / kPltName, block_drawing(i).bytes(), "寸法図 %s OPEN不可");
    write_engine_file(here / plat::kDxfConvName, plat::dxf_conv_params(kPltName, dxf, false),
                      "寸法図 %s OPEN不可");
    const std::filesystem::path conv = plat::find_nocase(here, kConverter);
    std::error_code ec;
    // The drawing of an earlier run beside the data must not pass for this run's: only a drawing
    // the converter writes now stands under the name afterwards.
    plat::remove_file(dxf);
    // Noted before the conversion, so that a failure can tell an undeletable old drawing from no
    // drawing at all.
    const bool old_stays = std::filesystem::exists(dxf, ec);
    // The tests run in order and stop at the first failure: no converter, a non-zero exit code, or
    // no drawing under the expected name even though the converter reported success. The
    // error_code overloads keep a failed file query from throwing.
    if (!std::filesystem::is_regular_file(conv, ec) ||
        plat::run_and_wait(conv, {kConverter}, here) != 0 ||
        !std::filesystem::is_regular_file(dxf, ec))
      not_made(dxf, old_stays && std::filesystem::exists(dxf, ec));
  }
  return 0;
}

} // namespace eng
