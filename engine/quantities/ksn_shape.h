// Caisson and cellular block drawings: the point lists of the side view and the plan, the extent
// of the three views, and the outline groups shared by the shape figure and the dimension drawing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/tables.h"

namespace eng {

// Views of a block drawing.
enum class BlkView { section, side, plan };

// The state of the block being drawn, one value per block: dimension pitch, scale, view origins
// (left and lower edge), extents and the point lists of the section (d_, L-shaped blocks only),
// the side view (s_) and the plan (h_).
struct blk_draw_state {
  int fig_dim_pitch = 50;
  double fig_scale = 0.0;
  int danmen_x0 = 0, danmen_y0 = 0, sokumen_x0 = 0, sokumen_y0 = 0, heimen_x0 = 0, heimen_y0 = 0;
  double danmen_xmin = 0, danmen_xmax = 0, danmen_ymin = 0, danmen_ymax = 0;
  double sokumen_xmin = 0, sokumen_xmax = 0, sokumen_ymin = 0, sokumen_ymax = 0;
  double heimen_xmin = 0, heimen_xmax = 0, heimen_ymin = 0, heimen_ymax = 0;
  double danmen_w = 0, danmen_h = 0, sokumen_w = 0, sokumen_h = 0, heimen_w = 0, heimen_h = 0;
  std::vector<double> d_x, d_y, s_x, s_y, h_x, h_y;

  int d_cnt() const { return static_cast<int>(d_x.size()); }
  int s_cnt() const { return static_cast<int>(s_x.size()); }
  int h_cnt() const { return static_cast<int>(h_x.size()); }
  // Smallest coordinates of a view, the origin its points are drawn from.
  double xmin(BlkView v) const;
  double ymin(BlkView v) const;
};

// Chamber counts across and along, limited to the table's capacity.
int ksn_cnt_x(const blk_rec& r);
int ksn_cnt_y(const blk_rec& r);

// Fills the side-view and plan point lists of block b.
void calc_ksn_shape(int b, blk_draw_state& s);
// Smallest and largest coordinates of a point list (9999.9 and -9999.9 when it is empty).
void list_extent(const std::vector<double>& xs, const std::vector<double>& ys, double& xmin,
                 double& xmax, double& ymin, double& ymax);
// Widths and heights of the three views from their extents.
void view_sizes(blk_draw_state& s);
// Extents and sizes of the three views of block b (the section over its outline points only).
void calc_shape_extent(int b, blk_draw_state& s);

// Receives the outline of a block drawing: group names and lines between model points of a view.
class OutlineSink {
public:
  virtual ~OutlineSink() = default;
  virtual void group(std::string_view name_utf8) = 0;
  virtual void line(BlkView v, double x1, double y1, double x2, double y2, int line_kind) = 0;
};

// The outline groups of block b in drawing order: section body and chambers, side view body and
// chambers, plan outer line, chambers, top band and footings.
void walk_ksn_outline(int b, const blk_draw_state& s, OutlineSink& sink);

} // namespace eng
