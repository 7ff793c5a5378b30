// Exchange files beside the data set for the detail-design and ground programs. The receivers
// read them by line order, so every line is written whatever the case switches say; values of a
// case that is not active are zeros, never what a trial step left in the result tables.
#include "engine/checks/write_sin_ksn_kl2.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/checks/result_tables.h"
#include "engine/core/data_path.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/tables.h"
#include "engine/weight/blk_fields.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace eng {

namespace {

constexpr double kEps = 0.0001;

double v(double x) {
  return require_finite(x, "細部設計用ファイルの値");
}

std::string f3(double x) {
  return plat::fmt("%1.3f", v(x));
}

int last_point() {
  return std::clamp(g.knt_cnt, 1, kKntMax) - 1;
}

// The data path of "DT_PATH"; without it the run ends.
std::string data_path() {
  const auto path = read_data_path();
  if (!path)
    fatal("データパスファイル[DT_PATH]がオープンできません。");
  return *path;
}

void write_or_stop(const std::string& path, std::string_view suffix, const plat::LineWriter& w,
                   const char* message) {
  const std::string name = path + std::string(suffix);
  if (!w.close(data_path_file(path, suffix)))
    fatal(plat::fmt(message, name.c_str()));
}

// Base reaction values "p1,p2,b',code" of case c, variant k; zeros for a case not active.
std::string reaction_line(int c, int k) {
  if (g.case_sw[c] != 1)
    return "0.000,0.000,0.000,0";
  const hanryoku_rec& r = shiji_tbl[c].hanryoku[k];
  return f3(r.p1) + "," + f3(r.p2) + "," + f3(r.load_b) + plat::fmt(",%d", r.dist_kind);
}

// The first block of the kind that belongs to the wall above some study point in use.
int first_related(int kind) {
  const int n = std::clamp(g.knt_cnt, 0, kKntMax);
  for (int b = 0; b < kBlkMax; ++b) {
    if (g.blk_tbl[b].kind != kind)
      continue;
    for (int j = 0; j < n; ++j)
      if (g.knt_tbl[j].blk_sw[b] == 1)
        return b;
  }
  return -1;
}

} // namespace

void write_sin_file() {
  const std::string path = data_path();
  plat::LineWriter w;
  const int j = last_point();
  for (int row = 0; row < 2; ++row)
    for (int state = 0; state < 2; ++state) {
      const int c = 3 * row + state;
      double val[8] = {};
      if (g.case_sw[c] == 1) {
        const hanryoku_rec& r = shiji_tbl[c].hanryoku[0];
        val[0] = g.knt_tbl[j].x_in;
        val[1] = g.knt_tbl[j].y_in;
        val[2] = r.load_b;
        val[3] = r.incl_deg;
        val[4] = r.p1;
        val[5] = g.jib_tbl[0].gamma_a[1];
        if (state == 1) {
          const double pdw = shousa_tbl[c].row[j].items[item::pdw][0];
          val[6] = pdw;
          val[7] = std::fabs(pdw) > kEps ? shousa_tbl[c].row[j].items[item::pdw_m][0] / pdw : 0.0;
        }
      }
      std::string line;
      for (int i = 0; i < 8; ++i)
        line += (i > 0 ? "," : "") + plat::fmt("%1.4f", v(val[i]));
      w.raw(line);
    }
  write_or_stop(path, ".SIN", w, "Pelmoraシステム用ファイル[%s]がオープンできません。");
}

void write_ksn_file() {
  if (g.ksn_export != 1)
    return;
  const std::string path = data_path();
  const int bi = first_related(2);
  if (bi < 0)
    return;
  const blk_rec& b = g.blk_tbl[bi];
  plat::LineWriter w;
  w.raw("#1");
  w.raw("0");
  w.raw(field_text(g.gyomu_nm));
  w.raw(plat::fmt("%d", g.kijun));
  w.raw(f3(g.case_tide[1]) + "," + f3(g.case_tide[0]) + "," + f3(g.case_rwl[0]));
  w.raw(plat::fmt("%d,", b.ksn_footing) + f3(ksn_gamma(b)) + "," + f3(ksn_gamma_w(b)));
  w.raw(f3(ksn_b(b)) + "," + f3(ksn_side_x(b)) + "," + f3(ksn_part_x(b)));
  w.raw(f3(ksn_l(b)) + "," + f3(ksn_side_y(b)) + "," + f3(ksn_part_y(b)));
  w.raw(f3(g.wall_top_lv) + "," + f3(ksn_h(b)) + "," + f3(b.ksn_y) + "," + f3(ksn_bottom(b)) + "," +
        f3(ksn_haunch(b)));
  w.raw(f3(ksn_foot_l(b)) + "," + f3(ksn_foot_h(b)) + "," + f3(ksn_foot_haunch(b)));
  const int nx = std::clamp<int>(b.ksn_cell_cnt_x, 0, kKsnCellMax);
  const int ny = std::clamp<int>(b.ksn_cell_cnt_y, 0, kKsnCellMax);
  std::string line = plat::fmt("%d", nx);
  for (int m = 0; m < nx; ++m)
    line += "," + f3(b.ksn_cell_x[m]);
  w.raw(line);
  line = plat::fmt("%d", ny);
  for (int m = 0; m < ny; ++m)
    line += "," + f3(b.ksn_cell_y[m]);
  w.raw(line);
  const int layers = std::clamp<int>(b.ksn_lyr_cnt, 0, kFillLyrMax);
  w.raw(plat::fmt("%d", layers));
  for (int i = 0; i < layers; ++i) {
    w.raw(field_text(b.ksn_lyr_name[i]));
    w.raw(f3(b.ksn_lyr_t[i][0]) + "," + f3(b.ksn_lyr_gamma_sat[i]) + "," +
          f3(b.ksn_lyr_gamma_wet[i]) + "," + f3(b.ksn_lyr_gamma_sub[i]));
  }
  w.raw("0.000");
  w.raw("0.000,0.000");
  w.raw(reaction_line(0, 0));
  w.raw(reaction_line(1, 0));
  w.raw(f3(g.case_rwl[0]) + "," + f3(g.case_rwl[1]) + "," + f3(g.case_rwl[2]));
  for (int c = 0; c < 9; ++c)
    for (int k = 0; k < kSurVarMax; ++k) {
      if (g.case_sw[c] != 1 || (k == 1 && shiji_tbl[c].row_cnt == 1))
        w.raw("0.0,0.0,0.0,0");
      else
        w.raw(reaction_line(c, k));
    }
  write_or_stop(path, ".KSN", w, "ケーソン細部設計用ファイル[%s]がオープンできません。");
}

void prep_kl2() {
  // Still empty: will gather the .KL2 values.
}

void write_kl2_file() {
  // Still empty: will write the .KL2 file.
}

} // namespace eng
