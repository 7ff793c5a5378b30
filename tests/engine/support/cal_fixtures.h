// Writers of the block, study-point and earth-pressure calculation-input files for tests, in the
// layout of the data version the writers write, by walking the layout statements (layouts/):
// build a fixture in code, change what the test is about, take its lines (and edit them for
// damaged files) or write it into a folder. A count beyond its table is written as it is, and
// only as many lines as the table holds follow it: the readers stop at the count.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "layouts/blk_layout.h"

namespace qlv_test {

using CalText = std::vector<std::string>;

// Writes the lines with CR LF ends as dir / name.
void write_cal(const std::filesystem::path& dir, const std::string& name, const CalText& lines);

// The item line with its first values replaced by those of `first` (comma-separated) and the
// others kept, so that it still holds the values its layout gives it.
std::string with_first_values(const std::string& line, const std::string& first);

// ---- VNQBLK.CAL

// One entry of the block-shape table in the file's terms.
struct ShapeFixture {
  struct Pt {
    double a, b, c, d; // d comes from the shape appendix
  };
  struct Ol {
    double x, y;
  };
  struct Seg {
    int from, to, line; // line comes from the segment appendix
  };
  std::string name, text; // CP932, written unchanged
  double b = 0, h = 0, l = 0, v = 0, gx = 0, gy = 0;
  int appendix = 0;
  std::vector<Pt> pts;     // written from point 0
  std::vector<Ol> outline; // written as points 1..n
  std::vector<Seg> segs;   // written as segments 1..n
};

// The wall-block file. A slot is given as the engine's block record, whose fields follow the
// file's items one for one: the writer puts each field where the file layout of the slot's kind
// has it (names trimmed of nothing, an empty name as its run of blanks).
struct BlkFixture {
  BlkFixture(); // a new project's: 20 empty slots (kind -1, weight class -1), no shapes, head 0, 0

  std::int32_t head[2];
  std::vector<eng::blk_rec> slots; // 20
  std::int32_t blk_no[eng::kBlkMax];
  std::vector<ShapeFixture> shapes;

  CalText lines() const;
  void write(const std::filesystem::path& dir) const { write_cal(dir, "VNQBLK.CAL", lines()); }
};

// An empty slot as the main program keeps it.
eng::blk_rec empty_blk_slot();

// Index (0-based) in lines() of the line of an element, where the layout puts it.
int blk_line_of(const BlkFixture& f, lay::BlkField id, const lay::Ix& ix = {});
// Index (0-based) in lines() of the kind line of a slot; of the letters' line for kBlkMax.
int blk_record_line(const BlkFixture& f, int slot);

// ---- VNQKNT.CAL

// One study point in the file's terms, with the defaults of a point not in use.
struct KntPointFixture {
  KntPointFixture();
  struct Pp {
    int sw = 1;
    double top_lv = 0, base_w = 0, top_w = 0, gamma = 18, gamma_w = 10, phi = 40, delta = 15;
    double kd = 0, spare1 = 0, spare2 = 0;
    int spare3 = 0;
  };
  int no = -1;
  double x = 9999, y = 9999, mu = 0.6;
  int rel_blk_cnt = 0;
  int rel_blk[eng::kBlkMax] = {};
  int ap_cnt = 0;
  double ap_x[eng::kLayMax], ap_y[eng::kLayMax];
  double spare = 0;
  double lyr_phi[eng::kLayMax];
  double lyr_delta[eng::kLayMax][2]; // normal, seismic
  double lyr_gamma[eng::kLayMax][3]; // wet, submerged, saturated
  double incl = 0;
  double pp_val[eng::kCaseMax] = {}, pp_val_mr[eng::kCaseMax] = {};
  Pp pp;
  int lyr_liq[eng::kLayMax] = {};
};

// By default the file of a new project.
struct KntFixture {
  KntPointFixture points[eng::kKntMax];
  int pp_mode = 0, pp_shiji_sw = 0, pp_fp_conv = 1;

  CalText lines() const;
  void write(const std::filesystem::path& dir) const { write_cal(dir, "VNQKNT.CAL", lines()); }
};

// ---- VNQDAP.CAL

struct DapInterval {
  double lv_top, lv_bot, pa_top, pa_bot;
};
struct DapPointFixture {
  std::vector<DapInterval> intervals;  // strength form
  double v = 0, h = 0, mv = 0, mh = 0; // force form
};
struct DapTableFixture {
  int case_no;
  std::vector<DapPointFixture> points;
};

// By default the file of a new project.
struct DapFixture {
  int doatsu_input = 0; // 0 the single line 0, 1 strengths, 2 forces
  std::vector<DapTableFixture> tables;

  CalText lines() const;
  void write(const std::filesystem::path& dir) const { write_cal(dir, "VNQDAP.CAL", lines()); }
};

} // namespace qlv_test
