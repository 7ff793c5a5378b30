// The three views of a caisson or cellular block in its shape figure: outlines, titles and
// chained dimension lines with their measures.
#pragma once

#include <vector>

#include "engine/quantities/ksn_shape.h"
#include "platform/text_file.h"

namespace eng {

// Writes each outline line in figure units: x0 + trunc((x - xmin) scale), y0 - trunc(...).
class PzkOutline : public OutlineSink {
public:
  PzkOutline(const blk_draw_state& s, plat::LineWriter& w) : s_(s), w_(w) {}
  void group(std::string_view name) override;
  void line(BlkView v, double x1, double y1, double x2, double y2, int kind) override;

private:
  int fx(BlkView v, double x) const;
  int fy(BlkView v, double y) const;
  const blk_draw_state& s_;
  plat::LineWriter& w_;
};

// Outline groups of block b, every line in figure units through the view placement of s.
void draw_ksn_outline_pzk(int b, const blk_draw_state& s, plat::LineWriter& file);
// View titles and dimension chains of block b.
void draw_ksn_dims_pzk(int b, const blk_draw_state& s, plat::LineWriter& file);

// One chain of spans (metres) from x0 along the line y (horizontal) or from y0 upward along the
// line x (vertical); d = -1 moves the measures to the other side from span to span. The ticks
// between spans and the measures only: the end marks and the line are the caller's.
void draw_dim_h_pzk(const blk_draw_state& s, int x0, int y, const std::vector<double>& spans, int d,
                    plat::LineWriter& file);
void draw_dim_v_pzk(const blk_draw_state& s, int x, int y0, const std::vector<double>& spans, int d,
                    plat::LineWriter& file);

// The same chains of an L-shaped block's figure: ticks 0.3 pitch across a row (0.2 across a
// column) and arrowheads at both ends of every span of 100 units or more.
void draw_lbk_dim_h_pzk(const blk_draw_state& s, int x0, int y, const std::vector<double>& kan,
                        int d, plat::LineWriter& file);
void draw_lbk_dim_v_pzk(const blk_draw_state& s, int x, int y0, const std::vector<double>& kan,
                        int d, plat::LineWriter& file);
// An arrow record of the L-shaped block figure, head 35 by 20.
void lbk_arrow(plat::LineWriter& w, int x1, int y1, int x2, int y2, int pen);

} // namespace eng
