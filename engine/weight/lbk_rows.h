// The member rows of an L-shaped block, shared by its two routines (footing shapes and inclined
// front wall): rows gathered in groups, one piece per group, and the backfill layer parts on the
// slab.
#pragma once

#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/weight/jijyu_tables.h"
#include "platform/cp932.h"

namespace eng {

inline constexpr double kLbkSame = 0.0001;
inline constexpr int kLbkRowNameLen = 16; // bytes of text of a row or backfill piece name

struct lbk_row {
  std::string name; // CP932
  int div;
  double b, h, l;
  int cnt;
  double gamma;
  int cls;
  double x, z;
  bool end; // closes the group: one piece per group
};

class lbk_row_list {
public:
  lbk_row_list(double gamma, int cls) : gamma_(gamma), cls_(cls) {}
  void set(double gamma, int cls) {
    gamma_ = gamma;
    cls_ = cls;
  }
  void add(const std::string& name, int div, double b, double h, double l, int cnt, double x,
           double z) {
    rows.push_back({name, div, b, h, l, cnt, gamma_, cls_, x, z, false});
  }
  void add(const char* utf8_name, int div, double b, double h, double l, int cnt, double x,
           double z) {
    add(plat::sj(utf8_name), div, b, h, l, cnt, x, z);
  }
  void end() { rows.push_back({plat::sj<"    小  計">(), 0, 0, 0, 0, 0, 0, 0, 0, 0, true}); }
  std::vector<lbk_row> rows;

private:
  double gamma_;
  int cls_;
};

// One backfill layer part: its name (CP932, cut to 16 bytes), thickness, unit weight, class and
// whether the mode lists it.
struct lbk_fill_pc {
  std::string name;
  double t, gamma;
  int cls;
  bool use;
};

// The layer parts from the top down, layer 0 starting at top; top and level in one frame. A
// layer within 0.0001 of the level counts as wholly below it (at its top) or above it (at its
// bottom); when exact, only a level at or above its top puts it below, at or below its bottom
// above. With slab_top given, no layer reaches below it and the last layer ends on it; layers
// left without thickness give no part.
std::vector<lbk_fill_pc> lbk_fill_pieces(const blk_rec& r, double top, double level, bool exact,
                                         int mode, const double* slab_top = nullptr);

// Walks the rows: every group becomes a piece of block blk (the first the body, named after the
// block), rows with count 0 are skipped. Dimensions are stored rounded to 0.001 when round_dims.
void put_lbk_rows(int blk, const blk_rec& r, const std::vector<lbk_row>& rows, blk_pc_set& set,
                  bool round_dims);

} // namespace eng
