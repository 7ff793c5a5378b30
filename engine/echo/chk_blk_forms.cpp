/*
 * Prints the block part of the input check list from the global tables in g: first a form for each
 * block in order of block number, then a form for each layered shape that a block of kind 8 refers
 * to. A form alternates between naming a template (templ, templ_no) and writing the numbered
 * records that belong to it, so the order of the calls is the layout. For a block, reserve_lines
 * gives the size, block_start opens the form and block_form picks the writer by kind; a new kind
 * needs a case in both switches and the right name field in block_name. Stored counts go through
 * within() with a limit before they drive a loop.
 */
#include "engine/echo/chk_blk_forms.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/chk_lines.h"
#include "engine/core/tables.h"
#include "engine/echo/chklst_texts.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

namespace T = chk_text;

// Values below this print their dash form.
constexpr double kTiny = 0.0001;

// One record line from a UTF-8 format ("05  %6.3f" and the like).
template <class... A> void rec(plat::LineWriter& w, const char* format, A... args) {
  w.raw(sjf(format, args...));
}
// The format is a template argument here, for fixed texts; the overload above takes formats chosen
// at run time, from tables such as T:: or a Field.
template <plat::Format F, class... A> void rec(plat::LineWriter& w, const A&... args) {
  w.sjfmt<F>(args...);
}

// Only shape_form passes another place code, for the template that opens a shape.
void templ(plat::LineWriter& w, FormName name, int code = kPlaceNormal) {
  pdt_template(w, code, name);
}

void templ_no(plat::LineWriter& w, int number) {
  templ(w, forms::vnq_ib(number));
}

// Codes 0 to 3 index the name table; a negative code or one from 4 up gets the unknown text
// instead of reading outside it.
std::string class_name(int psf) {
  if (psf >= 0 && psf < 4)
    return plat::sj(T::kPsfClassNames[psf]);
  return plat::sj(T::kPsfClassUnknown);
}

using Field = std::pair<const char*, double>;

// Each format carries its own field number and takes exactly one double, so integers and texts
// need a separate rec call. Records come out in array order.
template <size_t N> void fields(plat::LineWriter& w, const Field (&f)[N]) {
  for (const Field& x : f)
    rec(w, x.first, x.second);
}

// "$R", the section heading before the first block, and the block's title.
void block_start(plat::LineWriter& w, int reserve, bool first, int label, const std::string& name) {
  rec<"$R  %2d">(w, reserve);
  if (first) {
    templ(w, forms::lines(1));
    rec(w, T::kBlkHeading);
  }
  templ(w, forms::lines(2));
  rec(w, T::kBlkTitle, 'A' + label, name.c_str());
}

void polygon(plat::LineWriter& w, const blk_rec& b) {
  templ_no(w, 0);
  // Index 2 of the unit weights comes first, then 0 and 1; rectangle keeps the same order under
  // other field numbers.
  const Field f[] = {{"01  %6.3f", b.nin_gamma[2]}, {"02  %6.3f", b.nin_gamma[0]},
                     {"03  %6.3f", b.nin_gamma[1]}, {"04  %8.3f", b.nin_x},
                     {"05  %8.3f", b.nin_y},        {"06  %7.3f", b.nin_w_len},
                     {"07  %7.3f", b.nin_m_len}};
  fields(w, f);
  rec<"08  %s">(w, class_name(b.nin_psf).c_str());

  // Three vertices per template; the missing ones of the last template as dashes.
  struct Slot {
    const char *no, *x, *y, *no_dash, *x_dash, *y_dash;
  };
  // The first slot needs no dash texts: a template is only started when k < n, so its first vertex
  // exists.
  static constexpr Slot kSlots[] = {
      {"00  %2d", "01  %8.3f", "02  %8.3f", "", "", ""},
      {"03  %2d", "04  %8.3f", "05  %8.3f", "03  -", "04  -----", "05  -----"},
      {"06  %2d", "07  %8.3f", "08  %8.3f", "06  -", "07  -----", "08  -----"},
  };
  const int n = within(b.nin_vtx_cnt, kNinVtxMax);
  // With 4 vertices, k takes 0 and 3: the first template holds vertices 1 to 3, the second holds
  // vertex 4 and two dashed slots.
  for (int k = 0; k < n; k += 3) {
    templ_no(w, 1);
    for (int d = 0; d < 3; ++d) {
      const Slot& s = kSlots[d];
      if (k + d < n) {
        rec(w, s.no, k + d + 1);
        rec(w, s.x, b.nin_vtx_x[k + d]);
        rec(w, s.y, b.nin_vtx_y[k + d]);
      } else {
        rec(w, s.no_dash);
        rec(w, s.x_dash);
        rec(w, s.y_dash);
      }
    }
  }
}

void rectangle(plat::LineWriter& w, const blk_rec& b) {
  templ_no(w, 2);
  // A rectangle keeps its width and height in vertex 0.
  const Field f[] = {
      {"01  %8.3f", b.nin_vtx_x[0]}, {"02  %8.3f", b.nin_vtx_y[0]}, {"03  %8.3f", b.nin_w_len},
      {"04  %8.3f", b.nin_m_len},    {"05  %8.3f", b.nin_x},        {"06  %8.3f", b.nin_y},
      {"07  %7.3f", b.nin_gamma[2]}, {"08  %7.3f", b.nin_gamma[0]}, {"09  %7.3f", b.nin_gamma[1]}};
  fields(w, f);
  rec<"10  %s">(w, class_name(b.nin_psf).c_str());
}

void upright_absorbing(plat::LineWriter& w, const blk_rec& b) {
  templ_no(w, 3);
  const Field f[] = {
      {"02  %9.3f", b.sho_w},        {"03  %8.3f", b.sho_v},  {"04  %8.3f", b.sho_b},
      {"05  %8.3f", b.sho_h},        {"06  %8.3f", b.sho_l},  {"07  %4.2f", b.sho_vtx_extra},
      {"08  %8.3f", b.sho_gx},       {"09  %8.3f", b.sho_gy}, {"10  %8.3f", b.sho_gamma[0]},
      {"11  %8.3f", b.sho_gamma[1]}, {"12  %8.3f", b.sho_x},  {"13  %8.3f", b.sho_y}};
  fields(w, f);
  rec<"15  %s">(w, class_name(b.sho_psf).c_str());
}

void layered_absorbing(plat::LineWriter& w, const blk_rec& b) {
  templ_no(w, 4);
  // The centroid is kept absolute; the list shows it from the placement point.
  const Field f[] = {{"03  %8.3f", b.shb_y2},
                     {"04  %8.3f", b.shb_v[1]},
                     {"05  %8.3f", b.shb_v[2]},
                     {"06  %8.3f", b.shb_v[3]},
                     {"08  %8.3f", b.shb_gx - b.shb_x},
                     {"09  %8.3f", b.shb_gy - b.shb_y},
                     {"10  %8.3f", b.shb_gamma[0]},
                     {"12  %8.3f", b.shb_x},
                     {"13  %8.3f", b.shb_y}};
  fields(w, f);
  rec(w, b.shb_mirror != 0 ? "14  右向き" : "14  左向き");
  rec<"15  %s">(w, class_name(b.shb_psf).c_str());
}

// Fields 10 and 01 to 05 of a fill layer with one thickness.
void fill_layer(plat::LineWriter& w, double thickness, const char* name, double sat, double wet,
                double sub, int psf) {
  rec<"10  %6.3f">(w, thickness);
  rec<"01  %-16s">(w, name);
  rec<"02  %6.3f">(w, sat);
  rec<"03  %6.3f">(w, wet);
  rec<"04  %6.3f">(w, sub);
  rec<"05  %s">(w, class_name(psf).c_str());
}

void l_shaped(plat::LineWriter& w, const blk_rec& b) {
  const int shape = b.lbk_shape;
  // Rows of lbk_dim: H, L, B, S.
  const auto& d = b.lbk_dim;
  templ_no(w, 7);
  // Shapes 1 to 3 use entries 0 to 2 of the text table and any other value uses entry 3, so the
  // index stays inside it.
  rec(w, T::kLbkShapes[shape >= 1 && shape <= 3 ? shape - 1 : 3]);
  const Field f[] = {{"03  %7.3f", b.lbk_x},        {"04  %7.3f", b.lbk_y},
                     {"05  %7.3f", b.lbk_gamma[0]}, {"06  %7.3f", b.lbk_gamma[1]},
                     {"07  %6.3f", d[1][0]},        {"08  %6.3f", d[0][0]},
                     {"09  %6.3f", d[2][0]},        {"10  %6.3f", d[1][1]},
                     {"11  %6.3f", d[0][1]},        {"12  %6.3f", d[2][1]}};
  fields(w, f);
  // Shape 3 has no count to show, so a fixed text without an argument takes the place of the
  // number.
  if (shape == 3)
    rec(w, T::kLbkButtCntNone);
  else
    rec(w, T::kLbkButtCnt, static_cast<int>(b.lbk_i1));
  rec<"14  %s">(w, class_name(b.lbk_psf).c_str());

  // Shape 3's first dimensions are its inclined front wall's, as its dialog names them.
  const char* const* upper = shape == 3 ? T::kLbkFrontWall : T::kLbkButt;
  templ_no(w, 8);
  // The S row is packed differently from the others: the member in column 2 of H and L has its S
  // in column 0, and the one in column 3 has its S in column 1.
  rec(w, upper[0], d[1][2]);
  rec(w, upper[1], d[0][2]);
  rec(w, upper[2], d[3][0]);
  // Shape 3 keeps the counterfort deduction where shapes 1 and 2 keep the footing.
  if (shape == 1 || shape == 2) {
    templ_no(w, 8);
    rec(w, T::kLbkFooting[0], d[1][3]);
    rec(w, T::kLbkFooting[1], d[0][3]);
    rec(w, T::kLbkFooting[2], d[3][1]);
  } else if (shape == 3) {
    templ_no(w, 8);
    rec(w, T::kLbkDeduct[0], d[1][3]);
    rec(w, T::kLbkDeduct[1], d[0][3]);
    // The third deduction record is a fixed text and takes no value, unlike the third footing
    // record.
    rec(w, T::kLbkDeduct[2]);
  }

  const int lyr = within(b.lbk_lyr_cnt, kFillLyrMax);
  if (lyr > 0) {
    templ(w, forms::lines(1));
    rec(w, T::kLbkFill);
    templ_no(w, 9);
    for (int j = 0; j < lyr; ++j) {
      templ_no(w, 10);
      fill_layer(w, b.lbk_lyr_t[j], field_text(b.lbk_lyr_name[j]).c_str(), b.lbk_lyr_gamma_sat[j],
                 b.lbk_lyr_gamma_wet[j], b.lbk_lyr_gamma_sub[j], b.lbk_lyr_psf[j]);
    }
  }
}

void caisson(plat::LineWriter& w, const blk_rec& b) {
  const bool cellular = b.kind == 3;
  const int cx = within(b.ksn_cell_cnt_x, kKsnCellMax);
  const int cy = within(b.ksn_cell_cnt_y, kKsnCellMax);
  // The larger of the two counts sets the number of cell rows, so the shorter direction runs out
  // first and is dashed.
  const int cells = std::max(cx, cy);

  templ_no(w, 5);
  // The four types with a sea-side footing by their own text, every other as none.
  const Footing footing = b.ksn_footing;
  // The code counts from 1 and the text table from 0, hence the minus one; entry 4 is the text for
  // no sea-side footing.
  rec(w, T::kKsnFootings[footing_on_sea_side(footing) ? footing_code(footing) - 1 : 4]);
  rec<"03  %7.3f">(w, b.ksn_gamma[0]);
  rec<"04  %7.3f">(w, b.ksn_gamma[1]);
  struct Dim {
    const char *format, *dash;
    double value;
  };
  const Dim dims[] = {
      {"05  %6.3f", "05  ------", b.ksn_b[0]},      {"06  %6.3f", "06  ------", b.ksn_b[2]},
      {"07  %6.3f", "07  ------", b.ksn_b[3]},      {"08  %6.3f", "08  ------", b.ksn_l[0]},
      {"09  %6.3f", "09  ------", b.ksn_l[1]},      {"10  %6.3f", "10  ------", b.ksn_l[2]},
      {"11  %6.3f", "11  ------", b.ksn_h[0]},      {"12  %6.3f", "12  ------", b.ksn_h[1]},
      {"13  %6.3f", "13  ------", b.ksn_b[1]},      {"14  %6.3f", "14  ------", b.ksn_h[2]},
      {"15  %6.3f", "15  ------", b.ksn_haunch[2]},
  };
  // The comparison has no absolute value, so a negative dimension prints as dashes just like zero.
  for (const Dim& x : dims) {
    if (x.value < kTiny)
      rec(w, x.dash);
    else
      rec(w, x.format, x.value);
  }
  rec<"16  %3d">(w, static_cast<int>(b.ksn_cell_cnt_x));
  rec<"17  %3d">(w, static_cast<int>(b.ksn_cell_cnt_y));
  rec<"20  %8.3f">(w, b.ksn_x);
  rec<"21  %8.3f">(w, b.ksn_y);
  rec<"22  %6.3f">(w, b.ksn_haunch[0]);
  rec<"23  %s">(w, class_name(b.ksn_psf).c_str());
  // Without its own length for the per-metre conversion the block's length serves.
  rec<"24  %6.3f">(w, std::abs(b.ksn_l[3]) >= kTiny ? b.ksn_l[3] : b.ksn_l[0]);

  templ_no(w, 6);
  rec(w, T::kKsnCell0X, b.ksn_cell_x[0]);
  rec(w, T::kKsnCell0Y, b.ksn_cell_y[0]);
  // Cell 0 is already written with its own texts, so this starts at 1. With cx 4 and cy 2, row 1
  // shows both widths, and rows 2 and 3 show the x width and a dash for y.
  for (int p = 1; p < cells; ++p) {
    templ_no(w, 6);
    if (p < cx)
      rec<"00          %6.3f">(w, b.ksn_cell_x[p]);
    else
      rec(w, "00          ------");
    if (p < cy)
      rec<"01          %6.3f">(w, b.ksn_cell_y[p]);
    else
      rec(w, "01          ------");
  }

  const int lyr = within(b.ksn_lyr_cnt, kFillLyrMax);
  if (lyr > 0) {
    templ(w, forms::lines(1));
    rec(w, T::kKsnFill);
    // Thickness per cell with a single chamber across is still one value per layer, held in column
    // 0, so it takes the simple form too.
    const bool one_thickness =
        b.ksn_lyr_per_cell == 0 || (b.ksn_lyr_per_cell == 1 && b.ksn_cell_cnt_x == 1);
    if (one_thickness) {
      templ_no(w, cellular ? 20 : 9);
      for (int j = 0; j < lyr; ++j) {
        templ_no(w, cellular ? 21 : 10);
        fill_layer(w, b.ksn_lyr_t[j][0], field_text(b.ksn_lyr_name[j]).c_str(),
                   b.ksn_lyr_gamma_sat[j], b.ksn_lyr_gamma_wet[j], b.ksn_lyr_gamma_sub[j],
                   b.ksn_lyr_psf[j]);
        rec<"06  %1d">(w, static_cast<int>(b.ksn_lyr_out[j]));
      }
    } else {
      // Up to four chambers across the table has a template per width; more share one of
      // eight columns.
      const int m = cx;
      const bool narrow = m <= 4;
      // The header template has the lower number and the layer rows use the next one. For m 2 that
      // is 11 and 12, or 22 and 23 when cellular; m 4 gives 15 and 16, just before the wide pair
      // 17 and 18.
      templ_no(w, narrow ? 2 * m + (cellular ? 18 : 7) : (cellular ? 28 : 17));
      for (int j = 0; j < lyr; ++j) {
        templ_no(w, narrow ? 2 * m + (cellular ? 19 : 8) : (cellular ? 29 : 18));
        rec<"01  %-16s">(w, field_text(b.ksn_lyr_name[j]).c_str());
        rec<"02  %6.3f">(w, b.ksn_lyr_gamma_sat[j]);
        rec<"03  %6.3f">(w, b.ksn_lyr_gamma_wet[j]);
        rec<"04  %6.3f">(w, b.ksn_lyr_gamma_sub[j]);
        rec<"05  %s">(w, class_name(b.ksn_lyr_psf[j]).c_str());
        rec<"06  %1d  ">(w, static_cast<int>(b.ksn_lyr_out[j]));
        // The narrow templates have exactly m columns, so nothing is dashed there. The wide one
        // has a fixed number, and the columns past the last chamber must be filled with dashes.
        const int columns = narrow ? m : kKsnCellMax;
        for (int u = 0; u < columns; ++u) {
          if (u < m)
            rec<"%02d  %6.3f">(w, u + 10, b.ksn_lyr_t[j][u]);
          else
            rec<"%02d  ---">(w, u + 10);
        }
      }
    }
  }
  if (cellular) {
    templ(w, forms::lines(1));
    rec(w, T::kCellularNote);
  }
}

// The "$R" count of a block: the lines its form takes, by kind.
int reserve_lines(const blk_rec& b) {
  switch (b.kind) {
  case 0:
    // Adding 2 before dividing rounds up to whole templates of three vertices: 4 vertices give 2,
    // so 9 lines in all.
    return (within(b.nin_vtx_cnt, kNinVtxMax) + 2) / 3 + 7;
  case 1:
    return 8;
  case 2:
  case 3: {
    const int c =
        std::max(within(b.ksn_cell_cnt_x, kKsnCellMax), within(b.ksn_cell_cnt_y, kKsnCellMax));
    const int f = within(b.ksn_lyr_cnt, kFillLyrMax);
    // From five chambers on, each fill layer counts as two lines. Four cells and 2 layers give 4 +
    // 13 + 2 = 19; six cells across and 2 layers give 6 + 14 + 4 = 24.
    const int n = b.ksn_cell_cnt_x < 5 ? c + 13 + f : c + 14 + 2 * f;
    // Kind 3 closes with the cellular note, which takes the extra line.
    return n + (b.kind == 3 ? 1 : 0);
  }
  case 4:
    return 9;
  case 5:
    return within(b.lbk_lyr_cnt, kFillLyrMax) + (b.lbk_shape <= 3 ? 12 : 11);
  case 8:
    return 8;
  default:
    return -1; // a kind the list does not know
  }
}

// The name sits in a different field for each family of kinds; rectangles share the polygon's. The
// default serves kind 8, as chk_blk_forms drops unknown kinds before asking for a name.
std::string block_name(const blk_rec& b) {
  switch (b.kind) {
  case 0:
  case 1:
    return field_text(b.nin_name);
  case 2:
  case 3:
    return field_text(b.ksn_name);
  case 4:
    return field_text(b.sho_name);
  case 5:
    return field_text(b.lbk_name);
  default:
    return field_text(b.shb_name);
  }
}

void block_form(plat::LineWriter& w, const blk_rec& b) {
  switch (b.kind) {
  case 0:
    polygon(w, b);
    break;
  case 1:
    rectangle(w, b);
    break;
  case 2:
  case 3:
    caisson(w, b);
    break;
  case 4:
    upright_absorbing(w, b);
    break;
  case 5:
    l_shaped(w, b);
    break;
  case 8:
    layered_absorbing(w, b);
    break;
  default:
    break;
  }
}

// Looks through the whole block table, so a shape that is defined but not placed by any block of
// kind 8 stays out of the list.
bool shape_in_use(int t) {
  for (const blk_rec& b : g.blk_tbl)
    if (b.kind == 8 && b.shb_idx == t)
      return true;
  return false;
}

void shape_form(plat::LineWriter& w, const shb_rec& s, bool first) {
  templ(w, forms::lines(2), kPlaceFirst);
  if (first) {
    rec(w, T::kShbHeading);
    templ(w, forms::lines(2));
  }
  rec(w, T::kShbName, field_text(s.sh_name).c_str());
  rec(w, T::kShbText, field_text(s.sh_text).c_str());
  templ(w, forms::lines(5));
  rec(w, T::kShbB, s.sh_b, s.sh_gx);
  rec(w, T::kShbL, s.sh_l, s.sh_gy);
  // Joined by hand because both parts belong on one line, and the second depends on whether the
  // centroid is given per layer.
  w.raw(sjf(T::kShbH, s.sh_h) + sjf(s.sh_i != 0 ? T::kShbGxPerLayer : T::kShbGxOne));
  rec(w, T::kShbV, s.sh_v);

  // Layers two per line; the centroid column only when each layer has its own.
  const bool gx = s.sh_i == 1;
  templ(w, forms::lines(2));
  rec(w, T::kShbLayers);
  rec(w, gx ? T::kShbLayerColsGx : T::kShbLayerCols);
  const int nl = within(s.sh_pt_cnt, kShPtMax);
  // With 3 layers, p takes 0 and 2: the first line pairs layers 1 and 2, the second has layer 3
  // and a dashed right half. The dashes gain a column when gx is set, to match the heading.
  for (int p = 0; p < nl; p += 2) {
    templ(w, forms::lines(1));
    std::string line = plat::fmt<"00      %2d  %6.3f  %6.3f  %7.3f">(p + 1, s.sh_pt_a[p],
                                                                     s.sh_pt_b[p], s.sh_pt_c[p]);
    if (gx)
      line += plat::fmt<"  %6.3f">(s.sh_pt_d[p]);
    if (p + 1 < nl) {
      line += plat::fmt<"        %2d  %6.3f  %6.3f  %7.3f">(p + 2, s.sh_pt_a[p + 1],
                                                            s.sh_pt_b[p + 1], s.sh_pt_c[p + 1]);
      if (gx)
        line += plat::fmt<"  %6.3f">(s.sh_pt_d[p + 1]);
    } else {
      line += "        --    ----    ----     ----";
      if (gx)
        line += "    ----";
    }
    w.raw(line);
  }

  // Outline points three per line, segments four per line, both numbered from 1.
  templ(w, forms::lines(3));
  rec(w, T::kShbPoints);
  rec(w, T::kShbPointCols);
  // The loop reads index np itself, as the points start at index 1, so the limit is one below
  // kShOlMax. The segments below follow the same rule.
  const int np = within(s.sh_ol_cnt, kShOlMax - 1);
  for (int k = 1; k <= np; k += 3) {
    templ(w, forms::lines(1));
    std::string line = plat::fmt<"00      %2d  %7.3f  %7.3f">(k, s.sh_ol_x[k], s.sh_ol_y[k]);
    for (int d = 1; d < 3; ++d)
      line += k + d <= np
                  ? plat::fmt<"      %2d  %7.3f  %7.3f">(k + d, s.sh_ol_x[k + d], s.sh_ol_y[k + d])
                  : std::string("      --    -----    -----");
    w.raw(line);
  }
  templ(w, forms::lines(3));
  rec(w, T::kShbSegments);
  rec(w, T::kShbSegmentCols);
  const int ns = within(s.sh_seg_cnt, kShSegMax - 1);
  for (int k = 1; k <= ns; k += 4) {
    templ(w, forms::lines(1));
    std::string line = plat::fmt<"00      %2d %4d %4d">(k, s.sh_seg_a[k], s.sh_seg_b[k]);
    // Missing entries of the last line are dashed: with 6 segments, the line that starts at 5
    // shows 5 and 6 and two dashed groups.
    for (int d = 1; d < 4; ++d)
      line += k + d <= ns
                  ? plat::fmt<"       %2d %4d %4d">(k + d, s.sh_seg_a[k + d], s.sh_seg_b[k + d])
                  : std::string("       --  ---  ---");
    w.raw(line);
  }
}

} // namespace

int chk_blk_forms(plat::LineWriter& file) {
  bool first = true;
  // The outer loop runs over block numbers and the inner one over table slots, which sorts the
  // output without touching the table. Blocks sharing a number print under the same letter in slot
  // order, and a number outside 0 to kBlkMax - 1 is not printed.
  for (int n = 0; n < kBlkMax; ++n) {
    for (int s = 0; s < kBlkMax; ++s) {
      const blk_rec& b = g.blk_tbl[s];
      if (b.kind == -1 || g.blk_no[s] != n)
        continue;
      const int reserve = reserve_lines(b);
      // An unknown kind is skipped before anything is written and leaves first set, so the section
      // heading still goes to the next block that prints.
      if (reserve < 0)
        continue;
      block_start(file, reserve + (first ? 1 : 0), first, n, block_name(b));
      block_form(file, b);
      first = false;
    }
  }

  // Shapes keep a flag of their own, because their heading belongs to the first shape printed,
  // which need not be entry 0.
  bool first_shape = true;
  const int shapes = within(g.shb_cnt, kShbMax);
  for (int t = 0; t < shapes; ++t) {
    if (!shape_in_use(t))
      continue;
    shape_form(file, g.shb_tbl[t], first_shape);
    first_shape = false;
  }
  return 0;
}

} // namespace eng
