// The pieces every cross-section figure of the engine is drawn from: the extent of the drawn
// blocks, the wall section, the level columns beside it, the water-level mark and the plane
// transformation. They write drawing records into a figure block the caller has opened.
#pragma once

#include <string>
#include <vector>

#include "platform/text_file.h"
#include "report_files/figure_file.h"

namespace eng {

// Extent of the last calc_fig_extent (model metres).
extern double fig_xmin, fig_xmax, fig_ymin, fig_ymax;

// Right end of the last ground-surface line drawn (model metres, rounded to 0.001); surcharge
// ranges to infinity end there.
extern double fig_end_x, fig_end_y;

// Mapping from the model (metres, y = level) to the sheet (drawing units, y downward).
int fig_x(double x, int x0, double scale, double xmin);
int fig_y(double y, int y0, double scale, double ymin);

// True when slot b holds a block related to a study point in use.
bool is_drawn_block(int b);

// Fills fig_xmin.. from the outlines of the drawn blocks (±9999.9 when there is none); unless
// blocks_only is 1, the levels also take in H.W.L., L.W.L. and the switched-on tide rows with
// their residual water levels.
void calc_fig_extent(int blocks_only);

// Draws every drawn block (outline, inner lines, letter) and, when embankment is 1 and the
// embankment is a polygon, the embankment line.
void draw_wall_section(plat::LineWriter& file, int x0, int y0, double scale, double xmin,
                       double ymin, int embankment);

// Kinds of level entries.
inline constexpr int kLevelWater = 1;
inline constexpr int kLevelPoint = 2;
inline constexpr int kLevelOther = 3;
inline constexpr int kLevelWave = 4;

struct LevelEntry {
  double level;
  std::string label; // CP932, at most 63 bytes
  int kind;
};

// Sorts the entries by level, highest first, by the comb sort the level columns use (equal
// levels keep the order it leaves them in). Returns the gap of every pass, for the tests.
std::vector<int> sort_levels(std::vector<LevelEntry>& entries);

// Level column to the right of x0 (text size 40). point: -1 or any other negative value all
// study points in use, k >= 0 point k alone; level_field 0 working level, 1 input level.
void draw_levels_right(plat::LineWriter& file, int x0, int y0, double scale, double ymin, int point,
                       int level_field, int rwl_sw, double rwl_level);

// Level column to the left of x0 (text size 50). point: -1 all study points, k >= 0 point k,
// other negative values none. special: 1 wave action height, 2 to 13 the water level of a
// factor case. tide_row >= 0 adds that row's tide and R.W.L.; below -2 row 2 replaces L.W.L.
void draw_levels_left(plat::LineWriter& file, int x0, int y0, double scale, double ymin, int point,
                      int special, double special_level, int level_field, int tide_row);

// The water-level mark with its apex at (x, y), turned by angle (radians).
void draw_water_mark(plat::LineWriter& file, int x, int y, double angle);

} // namespace eng
