// Dimension drawings of the caisson, cellular and L-shaped blocks: a plot command file per block
// that the converter PLTDXF of the program folder turns into a DXF file beside the data set.
#pragma once

#include "engine/quantities/ksn_shape.h"
#include "platform/text_file.h"

namespace eng {

// Writes each outline line as a "DL" record at X = x0 + (x - xmin) s, Y = y0 + (y - ymin) s, and
// each group name as a "#" line.
class PltOutline : public OutlineSink {
public:
  PltOutline(const blk_draw_state& s, plat::LineWriter& w) : s_(s), w_(w) {}
  void group(std::string_view name) override;
  void line(BlkView v, double x1, double y1, double x2, double y2, int kind) override;

private:
  double fx(BlkView v, double x) const;
  double fy(BlkView v, double y) const;
  const blk_draw_state& s_;
  plat::LineWriter& w_;
};

// The title "ブロック形状図", the fixed header and the engine's one layer.
void write_plt_header(plat::LineWriter& file);
// Placement of the three views on the 1:100 sheet (millimetres, y upward).
void layout_plt_sheet(blk_draw_state& s);
// The outline groups of block b as line records in sheet millimetres.
void draw_ksn_outline_plt(int b, const blk_draw_state& s, plat::LineWriter& file);

// Reads the data path from "DT_PATH" (a missing file ends the run) and, per caisson, cellular or
// L-shaped block, writes "寸法図.PLT" and "DXF_CONV.TMP" and runs the converter. A drawing that
// could not be made is reported in a warning and the run goes on. Returns 0.
int write_sunpozu_dxf();

} // namespace eng
