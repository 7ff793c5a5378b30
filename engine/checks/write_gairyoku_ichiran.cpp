/*
 * Prints the load table of one study point as numbered form records into a text the caller is
 * building. Each load becomes a row with places for a vertical force, a horizontal force and their
 * two moments, and a component the load does not have is dashed. The wall's own loads come first,
 * then the entries of gairyoku_tbl, the surcharge, the sums and last the anchor. Values are read
 * from the row passed in and from the tables, which must be filled beforehand; the sums are taken
 * from the row, not added up here.
 */
#include "engine/checks/write_gairyoku_ichiran.h"

#include <string>
#include <string_view>

#include "engine/actions/calc_gairyoku.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

constexpr FormName kRowForm = forms::VNQ_AN01;

// Field numbers of the form's value columns.
enum Col { kV = 2, kH = 3, kMv = 4, kMh = 5 };

// One cell of a component row: a value, or none (a dash field).
struct Cell {
  bool on = false;
  double value = 0.0;
};

// Marks a number as present, so that a computed 0.0 prints as 0.000 while an empty Cell{} prints
// dashes.
Cell val(double v) {
  return {true, v};
}

// One value field of a component row.
void cell_field(plat::LineWriter& w, int col, const Cell& c) {
  // Six two-byte dashes fill the 12 columns of a moment and five fill the 10 of a force, so a
  // dashed field is as wide as a number.
  const bool moment = col == kMv || col == kMh;
  if (!c.on) {
    pdt_field(w, col, plat::sj_const(moment ? "──────" : "─────"));
    return;
  }
  const double v = require_finite(c.value, "外力一覧の値");
  if (moment)
    pdt_fieldf<"%12.3f">(w, col, v);
  else
    pdt_fieldf<"%10.3f">(w, col, v);
}

// One component row; order gives the sequence of the value fields after the name.
void component_row(plat::LineWriter& w, std::string_view name_cp932, const Cell (&cells)[4],
                   const int (&order)[4]) {
  pdt_template(w, 0, kRowForm);
  pdt_field(w, 1, name_cp932);
  // The order changes the sequence of the records, not their field numbers: cells stay V, H, MV,
  // MH, and column 5 reads cells[3]. An order must therefore be a permutation of 2 to 5.
  for (int col : order)
    cell_field(w, col, cells[col - kV]);
}

constexpr int kPlainOrder[4] = {kV, kH, kMv, kMh};
constexpr int kVerticalOrder[4] = {kV, kMv, kH, kMh};
constexpr int kOtherHorizontalOrder[4] = {kH, kMh, kV, kMv};

// A row with a horizontal force (V and MV dashes) or a vertical one (H and MH dashes).
void horizontal_row(plat::LineWriter& w, std::string_view name, double h, double mh,
                    const int (&order)[4] = kPlainOrder) {
  const Cell cells[4] = {{}, val(h), {}, val(mh)};
  component_row(w, name, cells, order);
}
void vertical_row(plat::LineWriter& w, std::string_view name, double v, double mv,
                  const int (&order)[4] = kVerticalOrder) {
  const Cell cells[4] = {val(v), {}, val(mv), {}};
  component_row(w, name, cells, order);
}

} // namespace

int write_gairyoku_ichiran(plat::LineWriter& file, int var_force, int var_moment, int tide_row,
                           int state, int sur_var, int point, const shousa_row_rec& row) {
  const int f = var_force, m = var_moment;
  const auto F = [&](int it) { return row.items[it][f]; };
  const auto M = [&](int it) { return row.items[it][m]; };
  // Cases run three states to a tide row, so tide row 1 with state 2 is case 5.
  const gairyoku_pt_rec& gai = gairyoku_tbl[3 * tide_row + state].pt[point];

  pdt_template(file, 0, f == m ? forms::VNQ_AN00 : forms::VNQ_AN10);

  const Cell earth[4] = {val(F(item::pv)), val(F(item::ph)), val(M(item::pv_m)),
                         val(M(item::ph_m))};
  component_row(file, plat::sj_const("土    圧"), earth, kPlainOrder);
  horizontal_row(file, plat::sj_const("残留水圧"), F(item::pw), M(item::pw_m));
  vertical_row(file, plat::sj_const("壁体重量"), F(item::wv), M(item::wv_m));
  vertical_row(file, plat::sj_const("浮    力"), F(item::wf), M(item::wf_m));
  if (state == 1) {
    horizontal_row(file, plat::sj_const("壁体慣性力"), F(item::wh), M(item::wh_m));
    if (g.dosui_sw == 1)
      horizontal_row(file, plat::sj_const("動 水 圧"), F(item::pdw), M(item::pdw_m));
  } else if (state == 2) {
    horizontal_row(file, plat::sj_const("引き波波力"), F(item::pn), M(item::pn_m));
    vertical_row(file, plat::sj_const("負の揚圧力"), F(item::pu), M(item::pu_m), kPlainOrder);
  }
  // The table's count is also held to kGaiEntryMax, so a larger count cannot lead the loop past
  // that many entries.
  for (int i = 0; i < gai.nh && i < kGaiEntryMax; ++i)
    horizontal_row(file, field_text(gai.h_name[i]), gai.h_d[i][f], gai.h_md[i][m],
                   kOtherHorizontalOrder);
  for (int i = 0; i < gai.nv && i < kGaiEntryMax; ++i)
    vertical_row(file, field_text(gai.v_name[i]), gai.v_d[i][f], gai.v_md[i][m]);
  if (sur_var == 1) {
    // Only the seismic state gives the surcharge an inertia force.
    const bool seismic = state == 1;
    const Cell cells[4] = {val(F(item::jkv)), seismic ? val(F(item::jkh)) : Cell{},
                           val(M(item::jkv_m)), seismic ? val(M(item::jkh_m)) : Cell{}};
    component_row(file, plat::sj_const("上載荷重"), cells, kVerticalOrder);
  }

  const int l = sur_var;
  pdt_template(file, 0, forms::VNQ_AN02);
  // The lambda may share its name with the namespace sum: a name before :: is looked up without
  // regard to variables, so sum::v_raw still finds the constant.
  const auto sum = [&](int q, int k) {
    return require_finite(row.sums[q][k][l], "外力一覧の合計");
  };
  pdt_fieldf<"%10.3f">(file, 1, sum(sum::v_raw, f));
  pdt_fieldf<"%10.3f">(file, 2, sum(sum::h_raw, f));
  pdt_fieldf<"%12.3f">(file, 3, sum(sum::mv_raw, m));
  pdt_fieldf<"%12.3f">(file, 4, sum(sum::mh_raw, m));

  // The anchor stands below the sums because they do not contain it; write_resultant adds it to
  // them separately.
  if (row.anc_on[f] == 1) {
    const Cell cells[4] = {val(F(item::tv)), val(F(item::th)), val(M(item::tv_m)),
                           val(M(item::th_m))};
    component_row(file, plat::sj_const("アンカー張力"), cells, kVerticalOrder);
  }
  return 0;
}

} // namespace eng
