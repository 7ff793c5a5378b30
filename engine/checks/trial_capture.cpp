/*
 * Copies results out of the global tables into small value structs, and turns the reaction and
 * anchor copies into table cells. A capture reflects whatever the tables hold at that moment, so
 * it belongs after the checks of a pass and before the next pass fills them again. The cell
 * functions keep a fixed number of cells even when there is no result, so a trial's columns stay
 * aligned.
 */
#include "engine/checks/trial_capture.h"

#include <algorithm>

#include "engine/checks/calc_shousa.h"
#include "engine/core/field_text.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

namespace eng {
namespace {

constexpr int kVarChar = 0;  // characteristic values
constexpr int kVarSlide = 1; // sliding check
constexpr int kVarOver = 2;  // overturning check

} // namespace

CheckCapture capture_check(int c, int j, int sur_var, bool design_values) {
  const shousa_chk_rec& k = shousa_tbl[c].chk[j];
  const shousa_row_rec& row = shousa_tbl[c].row[j];
  const int fs_var = design_values ? kVarSlide : kVarChar;
  const int fo_var = design_values ? kVarOver : kVarChar;
  CheckCapture r{};
  r.slide = k.fs[fs_var][sur_var];
  r.over = k.fo[fo_var][sur_var];
  r.sum_h = row.sums[sum::h][fs_var][sur_var];
  r.sum_v = row.sums[sum::v][fs_var][sur_var];
  r.sum_mh = row.sums[sum::mh][fo_var][sur_var];
  r.sum_mv = row.sums[sum::mv][fo_var][sur_var];
  // The reason is asked for with the same variant index as the ratio above, so a ratio of 0 and
  // its explanation belong to the same check.
  r.slide_why = check_not_made(c, j, kCheckSlide, fs_var, sur_var);
  r.over_why = check_not_made(c, j, kCheckOver, fo_var, sur_var);
  return r;
}

SlipCircleLoads capture_slip_circle(int c, int sur_var, bool partial_factors) {
  const shousa_rec& st = shousa_tbl[c];
  if (partial_factors) {
    // The design intensity qd goes with the design force Hd, as in the eccentric-load file.
    const hsk_rec& h = st.hsk[sur_var];
    // Both returns fill the struct by position in the order h, q, width, b; all four are doubles,
    // so a swap would compile unnoticed.
    return {h.hd, h.qd, h.load_b, h.b};
  }
  const hsk_reaction_rec& r = st.hsk_reaction[sur_var];
  return {r.h, r.q, r.b2x, r.r.b};
}

ReactionCapture capture_reaction(int c, int sur_var) {
  const hanryoku_rec& h = shiji_tbl[c].hanryoku[sur_var];
  return {h.p1, h.p2, h.load_b, reaction_not_made(h)};
}

std::array<std::string, 3> reaction_cells(const ReactionCapture& r) {
  if (r.cancelled())
    return {plat::sj(not_made_text(r.why)), "----", "----"};
  return {plat::fmt<"%1.3f">(r.p1), plat::fmt<"%1.3f">(r.p2), plat::fmt<"%1.3f">(r.b)};
}

// The comma comes before each cell, so the result is appended directly to a started line: 120, 80
// and 3.5 give ",120.000,80.000,3.500".
std::string reaction_line_cells(const ReactionCapture& r) {
  std::string out;
  for (const std::string& cell : reaction_cells(r))
    out += "," + cell;
  return out;
}

AnchorCapture capture_anchor() {
  AnchorCapture a{-1, {0.0, 0.0, 0.0}};
  // Every early exit returns entry -1 with zero tensions, which anchor_cells shows as dashes.
  if (g.ankar_sw != 1 || ankar_on != 1 || ankar_sel < 0 ||
      ankar_sel >= static_cast<int>(g.tibulank.size()))
    return a;
  a.sel = ankar_sel;
  // tt holds three values, so kJotaiMax must not exceed 3.
  for (int p = 0; p < kJotaiMax; ++p)
    a.tt[p] = ankar_tbl.ankar_tt[p];
  return a;
}

std::string anchor_cells(const AnchorCapture& a, int state) {
  if (a.sel < 0 || a.sel >= static_cast<int>(g.tibulank.size()) || a.tt[state] < 0.0001)
    return ",-----,-----";
  // The name as the notice prints it; a comma in it would split the cell.
  std::string name = field_text(g.tibulank[a.sel].name);
  std::replace(name.begin(), name.end(), ',', ' ');
  return "," + name + plat::fmt<",%1.3f">(a.tt[state]);
}

// Takes variant 0 of each item, force and moment alternating in the field order of LoadCapture;
// the items have no surcharge index.
LoadCapture capture_loads(int c, int j) {
  const auto& it = shousa_tbl[c].row[j].items;
  auto at = [&](int i) { return it[i][kVarChar]; };
  return {at(item::ph),   at(item::ph_m), at(item::pv),   at(item::pv_m), at(item::pw),
          at(item::pw_m), at(item::wv),   at(item::wv_m), at(item::wh),   at(item::wh_m),
          at(item::wf),   at(item::wf_m), at(item::pdw),  at(item::pdw_m)};
}

} // namespace eng
