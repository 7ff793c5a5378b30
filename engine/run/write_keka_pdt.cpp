/*
 * Draws the result summary as one figure sheet per active case and puts it in a report, followed
 * by notes that explain its values. The entry function opens the report and the figure set, then
 * for each case draws into the set and adds the figure's name and the notes to the report. The
 * sheet uses absolute coordinates: header, conditions and title box have fixed places, while the
 * study points pass a running y downward, and the side borders and base-reaction blocks depend on
 * where it stops. Values come from the global result tables and the keka_ helpers, so those
 * results must be complete before the call.
 */
#include "engine/run/write_keka_pdt.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/checks/calc_jib_shiji.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_run.h"
#include "engine/core/report_file.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/run/keka_values.h"
#include "engine/run/result_cases.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "report_files/figure_file.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

using plat::fmt;
using plat::sj;

// The sheet, in drawing units (y downward).
constexpr int kK = 75;           // character size
constexpr int kSmall = 65;       // character size of the small captions
constexpr int kH = kK + 20;      // row pitch
// 760 leaves room for what stands above the table: the condition lines end at 565 and the title
// box runs from 610 to 760. The condition lines have fixed y values, so a further line there needs
// a larger table top.
constexpr int kT = 8 * kK + 160; // table top
// Five header rows of 95 below 760 give 1235, the y from which the first study point counts down.
constexpr int kHeadBottom = kT + 5 * kH;
constexpr int kCols = 13;
constexpr int kColW[kCols] = {8, 8, 8, 10, 10, 10, 8, 8, 8, 8, 8, 6, 6}; // in characters

// Left edge of column i, the sum of the widths before it. A half-width character takes kK / 2, and
// 20 units are added as margin: 8 characters give 320, 10 give 395 and 6 give 245. Column 11
// therefore starts at 3745, column 12 at 3990, and the right edge is 4235.
constexpr int col_x(int i) {
  int x = 0;
  for (int k = 0; k < i; ++k)
    x += kColW[k] * kK / 2 + 20;
  return x;
}
constexpr int kXR = col_x(kCols); // right edge

constexpr const char* kPdtFail = "帳票-結果一覧  %s OPEN不可";
constexpr const char* kPzaFail = "帳票-結果一覧  %s OPEN不可";

// The records of this sheet have their own field widths: two columns for a line's type and pen
// and a text's pen.
constexpr int kOwnColumns = 2;
void line(plat::LineWriter& w, int x1, int y1, int x2, int y2) {
  pzk_line(w, x1, y1, x2, y2, 0, 1, kOwnColumns);
}

// (x, y) is the lower left of the text; cp932 is the text's bytes.
void text(plat::LineWriter& w, int x, int y, const std::string& cp932, int size = kK) {
  pzk_text(w, x, y, size, size, 0, 2, cp932, kOwnColumns);
}

// cell_num uses the six-character format for a width it does not test for, so a new width in kColW
// has to stop the build until it has a format there.
static_assert(std::all_of(std::begin(kColW), std::end(kColW),
                          [](int w) { return w == 6 || w == 8 || w == 10; }),
              "a column width without its format below");
std::string cell_num(int col, double v) {
  return kColW[col] == 10 ? fmt<"%10.3f">(v) : kColW[col] == 8 ? fmt<"%8.3f">(v) : fmt<"%6.3f">(v);
}
// A check value, or "省略" where the check was not made.
std::string check_cell(int col, double v, NotMade why) {
  return why == NotMade::made ? cell_num(col, v) : keka_word_cell(kColW[col], "省略");
}
std::string cell_blank(int col) {
  return std::string(kColW[col], ' ');
}

// A text in column col of the row whose lower line is at y.
void cell(plat::LineWriter& w, int col, int y, const std::string& cp932) {
  // 10 is half of the margin that col_x adds to a column, so a text that fills its width has equal
  // space on both sides; 5 lifts it off the row line.
  text(w, col_x(col) + 10, y - 5, cp932);
}

// Five rows from kT: two lines of names, the symbols, the force units with the check captions, and
// the moment units with the required values. State 2 changes only the captions of columns 5 and 6,
// from earthquake force and dynamic water pressure to drawback force and uplift; the number of
// columns is the same in every state.
void write_header(plat::LineWriter& w, int c, int presentation) {
  const bool rw = case_state(c) == 2;
  const char* rows[4][kCols] = {
      {"水平土圧", "鉛直土圧", "残留水圧", " 壁体重量 ", "   浮力   ",
       rw ? "  引波力  " : "  地震力  ", rw ? " 揚圧力 " : " 動水圧 ", "上載荷重", "上載荷重",
       " 他外力 ", " 他外力 ", "", ""},
      {"", "", "", "", "", "", "", " (鉛直)", " (水平)", " (鉛直)", " (水平)", "", ""},
      {"   PH   ", "   PV   ", "   PW   ", "    W     ", "    FW    ",
       rw ? "    Pn    " : "    WH    ", rw ? "   Pu   " : "   Pdw  ", "    Q   ", "   QH   ",
       "   PK   ", "   PKH  ", "", ""},
      {"  kN/m  ", "  kN/m  ", "  kN/m  ", "   kN/m   ", "   kN/m   ", "   kN/m   ", "  kN/m  ",
       "  kN/m  ", "  kN/m  ", "  kN/m  ", "  kN/m  ", " 滑動 ", " 転倒 "},
  };
  const char* moment_units[kCols - 2] = {" kN･m/m ",   " kN･m/m ",   " kN･m/m ", "  kN･m/m  ",
                                         "  kN･m/m  ", "  kN･m/m  ", " kN･m/m ", " kN･m/m ",
                                         " kN･m/m ",   " kN･m/m ",   " kN･m/m "};
  for (int i = 0; i <= 11; ++i)
    line(w, col_x(i), kT, col_x(i), kT + 5 * kH);
  // This divider starts three rows down, at 1045, because the caption that write_title_box centres
  // over both check columns stands above it at 945.
  line(w, col_x(12), kT + 3 * kH, col_x(12), kT + 5 * kH);
  line(w, 0, kT, kXR, kT);
  for (int r = 0; r < 4; ++r)
    for (int i = 0; i < kCols; ++i)
      cell(w, i, kT + (r + 1) * kH, plat::sj_const(rows[r][i]));
  const int y4 = kT + 5 * kH;
  for (int i = 0; i < kCols - 2; ++i)
    cell(w, i, y4, plat::sj_const(moment_units[i]));
  // A partial-factor result is a ratio held against 1.0 in every case; only the safety-factor form
  // takes its required values from the case.
  const double req_slide = presentation == 1 ? 1.0 : required_sf(0, c);
  const double req_over = presentation == 1 ? 1.0 : required_sf(1, c);
  cell(w, 11, y4, fmt<"%6.3f">(req_slide));
  // Blank for road and river in the safety-factor form, where no single value heads the column:
  // write_point gives the ecc_allow of each point in column 12 instead.
  cell(w, 12, y4,
       presentation == 0 && keka_road_river() ? std::string(6, ' ') : fmt<"%6.3f">(req_over));
  line(w, 0, kT + 3 * kH, kXR, kT + 3 * kH);
  line(w, 0, kT + 5 * kH, kXR, kT + 5 * kH);
}

void write_backfill_values(plat::LineWriter& w, int x, int y, const KekaBackfill& b) {
  text(w, x, y, sjf<"     φ = %5.2f (ﾟ)">(b.phi));
  text(w, x, y + kH, sjf<"   飽和 = %5.2f (kN/m\\U3)">(b.sat));
  text(w, x, y + 2 * kH, sjf<"   湿潤 = %5.2f (kN/m\\U3)">(b.wet));
  text(w, x, y + 3 * kH, sjf<"   水中 = %5.2f (kN/m\\U3)">(b.sub));
}

// Tide levels on the left, backfill from x0 = 1125 on the right. Index 1 of case_tide is printed
// as H.W.L. and index 0 as L.W.L., the reverse of the printed order.
void write_conditions(plat::LineWriter& w) {
  text(w, 10, 90, plat::sj_const(" 潮  位"));
  text(w, 10, 185, fmt<"   H.W.L. %+8.3f (m)">(g.case_tide[1]));
  text(w, 10, 280, fmt<"   L.W.L. %+8.3f (m)">(g.case_tide[0]));
  text(w, 10, 375, fmt<"   R.W.L. %+8.3f (m)">(g.case_rwl[0]));
  text(w, 10, 565, sjf<" 設計震度    %5.3f">(g.kh_doatsu));
  const int x0 = 15 * kK;
  text(w, x0 + 10, 90, plat::sj_const(" 裏込め材"));
  // A single backfill takes four lines, from 185 to 470. A layer first needs a line for its level
  // range, so its values run from 280 to 565, still above the title box at 610. Layers stand side
  // by side, 900 units apart.
  if (g.haimen_sw == 1) {
    write_backfill_values(w, x0 + 10, 185, keka_single_backfill());
    return;
  }
  int x = x0 + 10;
  for (const KekaBackfill& b : keka_backfill_layers()) {
    text(w, x, 185, sjf<"  %+7.3f～%+7.3f">(b.top, b.bottom));
    write_backfill_values(w, x, 280, b);
    x += 12 * kK;
  }
}

// Draws only the left, top and right sides; the bottom is the table's top line from write_header.
// Name and level of the tide are read with the same row index, so they stay a pair.
void write_title_box(plat::LineWriter& w, int c, int presentation) {
  const int row = case_tide_row(c);
  line(w, 0, kT, 0, kT - 2 * kK);
  line(w, 0, kT - 2 * kK, kXR, kT - 2 * kK);
  line(w, kXR, kT - 2 * kK, kXR, kT);
  text(w, 10, kT - kK / 2,
       sj(fmt<" %s   検討潮位 : ">(keka_state_name(presentation, case_state(c)))) +
           field_text(g.case_tide_nm[row]) + fmt<" %+7.3fm">(g.case_tide[row]));
  // Both captions are ten half-width characters, 375 units wide. Starting 187 units left of column
  // 12 centres them over the two check columns, and a caption of another length would need another
  // offset.
  text(w, col_x(12) - 5 * kK / 2, kT + 2 * kK + 35,
       plat::sj_const(presentation == 1 ? "耐力作用比" : "  安全率  "));
}

// The format is chosen at run time, so all four must take the same five values in the same order.
// The spaced forms are for a row without a caption, where the sums begin at the left edge.
std::string sums_text(const KekaSums& s, int presentation, bool spaced) {
  const char* f = presentation == 1
                      ? (spaced ? "  ΣV=%1.3f  γaΣH=%1.3f  ΣMV=%1.3f  γaΣMH=%1.3f  fd=%4.2f"
                                : "ΣV=%1.3f γaΣH=%1.3f ΣMV=%1.3f γaΣMH=%1.3f fd=%4.2f")
                      : (spaced ? "  ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  μ=%4.2f"
                                : "ΣV=%1.3f ΣH=%1.3f ΣMV=%1.3f ΣMH=%1.3f μ=%4.2f");
  return sjf(f, s.v, s.h, s.mv, s.mh, s.mu);
}

// Columns 11 and 12 of a result row and the lines beside them.
void write_checks(plat::LineWriter& w, int y, const std::string& c11, const std::string& c12) {
  cell(w, 11, y, c11);
  cell(w, 12, y, c12);
  line(w, col_x(11), y, col_x(11), y - kH);
  line(w, col_x(12), y, col_x(12), y - kH);
}

std::string pull_out_text(const KekaPullOut& p, int presentation) {
  return presentation == 1 ? sjf<"Mfd=%1.3f  ΣMV=%1.3f  γaΣMH=%1.3f">(p.mf, p.mv, p.mh)
                           : sjf<"Mf=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f">(p.mf, p.mv, p.mh);
}

// The rows of one study point; y is the lower line of the last row drawn.
void write_point(plat::LineWriter& w, int c, int j, bool shown, int presentation, int& y) {
  const shousa_row_rec& r = shousa_tbl[c].row[j];
  const int state = case_state(c);
  const bool two = stab_variants(c, j) == 2;
  const bool road = keka_road_river();

  // The first of the two rows stays empty as a gap and the second takes the level. From 1235 the
  // first point has its level at 1425, forces at 1520, moments at 1615 and the first sums at 1710.
  y += 2 * kH;
  line(w, 0, y, kXR, y);
  text(w, 10, y - 5, sjf<" %+1.3f m 面">(g.knt_tbl[j].y));

  // Forces, then moments; the surcharge columns only where the point shows it.
  for (int pass = 0; pass < 2; ++pass) {
    y += kH;
    // Forces and moments each have their own variant index for the presentation; the index of one
    // must not be used for the other.
    const int var = pass == 0 ? keka_force_var(presentation) : keka_moment_var(presentation);
    for (int i = 0; i < kKekaLoadCols; ++i) {
      const KekaComponent k = keka_component(i, state);
      const bool q = i == kKekaColQ || i == kKekaColQH;
      // Zero is drawn for a surcharge that the point does not show, even where the table holds a
      // value, because the only sums below are then those without it.
      const double v = q && !shown ? 0.0 : r.items[pass == 0 ? k.force : k.moment][var];
      cell(w, i, y, cell_num(i, v));
      if (pass == 1)
        line(w, col_x(i + 1), y - 2 * kH, col_x(i + 1), y);
    }
    cell(w, 11, y, cell_blank(11));
    if (pass == 1)
      line(w, col_x(12), y - 2 * kH, col_x(12), y);
    std::string last = cell_blank(12);
    // For road and river the two cells of column 12 belong together: the label stands in the force
    // row and its value under it in the moment row.
    if (road)
      last = pass == 0 ? keka_allow_label(c) : cell_num(12, shousa_tbl[c].chk[j].ecc_allow[0]);
    cell(w, 12, y, last);
  }

  line(w, 0, y, kXR, y);
  y += kH;
  line(w, 0, y, kXR, y);
  const KekaSums s0 = keka_sums(c, j, 0, presentation);
  if (shown) {
    text(w, 10, y - 10, plat::sj_const("〔壁体上の上載荷重を考慮しない値〕"), kSmall);
    // The caption has 17 full-width characters of 65 units, so from x = 10 it ends at 1115 and the
    // sums can start at 1120. A longer caption would run into them.
    text(w, 1120, y - 5, sums_text(s0, presentation, false));
  } else {
    text(w, 10, y - 5, sums_text(s0, presentation, true));
  }
  write_checks(
      w, y,
      check_cell(11, keka_slide(c, j, 0, presentation), keka_slide_not_made(c, j, 0, presentation)),
      check_cell(12, keka_over(c, j, 0, presentation), keka_over_not_made(c, j, 0, presentation)));

  if (shown) {
    y += kH;
    line(w, 0, y, kXR, y);
    text(w, 10, y - 10, plat::sj_const("〔壁体上の上載荷重を考慮した値〕"), kSmall);
    text(w, 1120, y - 5, sums_text(keka_sums(c, j, 1, presentation), presentation, false));
    // A point can be shown with a single variant, which write_sheet allows for the lowest one. It
    // then gets the sums with the surcharge but no check values, and the dividers below are drawn
    // in either case to frame the empty cells.
    if (two) {
      cell(w, 11, y,
           check_cell(11, keka_slide(c, j, 1, presentation),
                      keka_slide_not_made(c, j, 1, presentation)));
      cell(w, 12, y,
           check_cell(12, keka_over(c, j, 1, presentation),
                      keka_over_not_made(c, j, 1, presentation)));
    }
    line(w, col_x(11), y, col_x(11), y - kH);
    line(w, col_x(12), y, col_x(12), y - kH);
  }

  // y already stands on the line of the last row drawn, which is what the next point and the side
  // borders start from.
  if (!keka_pull_out_at(c, j))
    return;
  for (int sv = 0; sv < (two ? 2 : 1); ++sv) {
    const KekaPullOut p = keka_pull_out(c, j, sv, presentation);
    y += kH;
    line(w, 0, y, kXR, y);
    if (two) {
      text(w, 10, y - 10,
           plat::sj_const(sv == 0 ? "〔抜け出し検討：壁体上の上載荷重を考慮しない値〕"
                                  : "〔抜け出し検討：壁体上の上載荷重を考慮した値〕"),
           kSmall);
      // Same reckoning as for the sums: 24 characters of 65 units end at 1570, before 1620.
      text(w, 1620, y - 5, pull_out_text(p, presentation));
    } else {
      text(w, 10, y - 5, plat::sj_const("〔抜け出し検討〕 ") + pull_out_text(p, presentation));
    }
    // The pull-out check yields one value, placed in the overturning column; the sliding column
    // gets dashes so that it does not look forgotten.
    write_checks(w, y, "  ----", check_cell(12, p.value, p.why));
  }
}

// One text block of the base reaction and the bearing capacity for base-reaction row r.
void write_reaction_block(plat::LineWriter& w, int c, int r, int rows, int y) {
  // The block of row 1 starts half a sheet to the right, at 2127, so two blocks stand side by
  // side. Both begin at the same y, and each keeps its own running yy.
  const int x = 10 + r * (kXR / 2);
  int yy = y + 2 * kH;
  bool first = true;
  // Moves down before writing, except for the first line, so a caller sets the gap above its own
  // line: 2 * kH leaves one empty row. The first line differs with rows, which is why the flag is
  // needed instead of a fixed start.
  auto put = [&](const std::string& cp932, int step = kH) {
    if (!first)
      yy += step;
    first = false;
    text(w, x, yy - 5, cp932);
  };
  if (rows == 2)
    put(plat::sj_const(r == 0 ? "〔壁体上の上載荷重を考慮しない場合〕"
                              : "〔壁体上の上載荷重を考慮した場合〕"));
  const hanryoku_rec& h = shiji_tbl[c].hanryoku[r];
  // A cancelled reaction is no pressure on the ground; e, x and θ show where the load stands.
  const NotMade why = reaction_not_made(h);
  const bool formed = why == NotMade::made;
  // P1 is passed the reason itself, while P2 and b are told only whether the reaction was formed.
  const std::string p1 = keka_check_cell<"%8.3f">(8, h.p1, why);
  put(plat::sj_const("  壁体底面反力"));
  put(plat::sj_const("    P1 =") + p1 + sjf<" (kN/m\\U2)    偏心量 e =%6.3f (m)">(h.ecc));
  put(plat::sj_const("    P2 =") + keka_value_cell<"%8.3f">(8, h.p2, formed) +
      sjf<" (kN/m\\U2)           x =%6.3f (m)">(h.x));
  put(plat::sj_const("     b =") + keka_value_cell<"%8.3f">(8, h.load_b, formed) +
      sjf<" (m)               θ=%6.1f (度)">(h.incl_deg));

  const int sections = result_jib_cnt();
  if (sections == 0)
    return;
  put(plat::sj_const("  地盤支持力"), 2 * kH);
  // One line with the reason takes the place of all sections, since the bearing check has no
  // reaction to work from.
  if (!formed) {
    put(sj(std::string("    ※ ") + not_made_text(why)));
    return;
  }
  // A bearing surface: its level, the reaction in its form, the allowable bearing capacity.
  auto layer = [&](const char* surface, const BearingLayer& l, int form, const BearingSection& b,
                   bool design) {
    put(sjf<"   %s(%+7.3fm)">(plat::sj_const(surface).c_str(), l.lv));
    // Form 0 is described by the width and end pressures of the layer itself; otherwise l1, l2 and
    // qg are taken from the section. The level and qa come from the layer in both.
    if (form == 0) {
      put(sjf<"     b' =%8.3f (m)">(l.b));
      put(sjf<"    P1' =%8.3f (kN/m\\U2)   P2' =%8.3f(kN/m\\U2)">(l.p1, l.p2));
    } else {
      put(sjf<"     L1 =%8.3f (m)       L2 = %8.3f (m)">(b.l1, b.l2));
      put(sjf<"     q\\DG =%8.3f (kN/m\\U2)">(b.qg));
    }
    put(sjf<"     qa =%8.3f (kN/m\\U2)%s">(
        l.qa, design ? plat::sj_const("  設計用値(部分係数法)").c_str() : ""));
  };
  for (int i = 0; i < sections; ++i) {
    const BearingSection b = bearing_section(c, r, i);
    if (sections >= 2)
      put(sjf<"   %c断面">('A' + i));
    if (b.has_upper) {
      const char* surface = b.type == 3   ? "粘性土面"
                            : b.type == 5 ? "SCP改良面"
                            : b.type == 6 ? "岩盤面"
                                          : "砂質土面";
      layer(surface, b.upper, b.form, b, qa_is_design_value(b.type, false));
    }
    // The lower surface is written in form 0 whatever form the section has, so its b', P1' and P2'
    // are read from its own layer.
    if (b.has_lower)
      layer(b.type == 2 ? "粘性土面" : "SCP改良面", b.lower, 0, b,
            qa_is_design_value(b.type, true));
    yy += kH; // an empty row after every section
  }
}

void write_sheet(plat::LineWriter& w, int c, int presentation) {
  const int n = result_knt_cnt();
  bool any_two = false;
  for (int j = 0; j < n; ++j)
    any_two = any_two || stab_variants(c, j) == 2;
  // Without surcharge variants in the stability check, the lowest point still shows the
  // surcharge row when the base reaction has one.
  const bool lowest_only = !any_two && reaction_rows(c) == 2;

  write_header(w, c, presentation);
  write_conditions(w);
  write_title_box(w, c, presentation);
  int y = kHeadBottom;
  for (int j = 0; j < n; ++j) {
    const bool shown = stab_variants(c, j) == 2 || (lowest_only && j == n - 1);
    // y goes in by reference and comes back at the point's last row. Points differ in height by
    // their surcharge and pull-out rows, so they have to be drawn in order.
    write_point(w, c, j, shown, presentation, y);
  }
  // The side borders wait until here because their lower end is known only after the last point.
  line(w, 0, kT, 0, y);
  line(w, kXR, kT, kXR, y);
  const int rows = reaction_rows(c);
  for (int r = 0; r < rows; ++r)
    write_reaction_block(w, c, r, rows, y);
}

} // namespace

int write_keka_pdt(int presentation) {
  const char* word = presentation == 1 ? "KEKA" : "KEKB";
  PdtReport pdt(kPdtKekkaFig, word,
                sj(presentation == 1 ? "結果一覧(部分係数法)" : "結果一覧(安全率法)"));
  PzaFigures pza(kPdtKekkaFig, word);
  pdt_title_heading(pdt.out(), 0,
                    sj(presentation == 1 ? "結果一覧表(部分係数法)" : "結果一覧表(安全率法)"));
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_active(c))
      continue;
    // The case index and the presentation keep the names apart: case 3 with partial factors gives
    // KEKKA031.PZK. The figure set and the report must receive the same name, as it is what ties
    // the placed figure to its drawing.
    const std::string figure = fmt<"KEKKA%02d%d.PZK">(c, presentation);
    pza.begin_figure(figure, kFigKindReport, 65);
    pdt_figure(pdt.out(), kPlaceFirst, figure);
    write_sheet(pza.out(), c, presentation);
    pza.end_figure();
    // What the sheet's values take beyond the sums it shows, and the reasons of the values shown
    // as "省略", follow it.
    for (int j = 0; j < result_knt_cnt(); ++j) {
      std::vector<std::string> notes = keka_anchor_notes(c, j, presentation);
      for (const std::string& note : keka_not_made_notes(c, j, presentation))
        notes.push_back(note);
      // The notes of all points follow the sheet in one run, so each starts with the level of its
      // point.
      for (const std::string& note : notes)
        pdt_lines(pdt.out(), kPlaceNormal, {sj(fmt<"   %+1.3f m 面  ">(g.knt_tbl[j].y) + note)});
    }
    std::vector<std::string> reaction_notes;
    // The sheet's sums are design values; its base reaction is of the characteristic loads.
    if (presentation == 1)
      reaction_notes.push_back("※ 壁体底面反力の P1, P2, b, e, x, θ は特性値の外力による");
    for (const std::string& note : keka_reaction_terms_notes(c))
      reaction_notes.push_back(note);
    for (const std::string& note : keka_reaction_notes(c))
      reaction_notes.push_back(note);
    for (const std::string& note : reaction_notes)
      pdt_lines(pdt.out(), kPlaceNormal, {sj("   " + note)});
  }
  pza.finish(kPzaFail);
  pdt.finish(kPdtFail);
  return 0;
}

} // namespace eng
