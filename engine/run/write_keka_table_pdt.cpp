/*
 * Writes the result summary in table form by placing prepared forms one after another and filling
 * their numbered fields. For each active case it scans all study points to settle which load
 * columns are needed, and the number of columns picks the set of five forms used for the heading
 * and the points. The page then runs from conditions and heading through the points to base
 * reaction, bearing capacity and notes. Fields belong to the form placed last, so a form has to be
 * placed before its fields, and the numbers are used afresh with each form. Values come from the
 * global result tables and the keka_ helpers, which must be complete beforehand.
 */
#include "engine/run/write_keka_table_pdt.h"

#include <cmath>
#include <string>
#include <vector>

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
#include "report_files/report_text.h"

namespace eng {
namespace {

using plat::fmt;
using plat::sj;

constexpr const char* kPdtFail = "帳票-結果一覧(表形式)  %s OPEN不可";

// The five forms of a case page, chosen by the number of table columns.
struct FormSet {
  int first; // number of form 1
  FormName form(int k) const { return forms::vnq_ke(first + k - 1); }
};

// The sets follow each other in steps of five: with 9 columns the first form is 11, so form 3 is
// number 13. table_columns returns 5 to 11 columns; 5, 6 and 7 share the first set, and 11 takes
// the last.
FormSet form_set(int columns) {
  if (columns <= 7)
    return {1};
  if (columns == 8)
    return {6};
  if (columns == 9)
    return {11};
  if (columns == 10)
    return {16};
  return {21};
}

void field(plat::LineWriter& w, int no, const std::string& cp932) {
  pdt_field(w, no, cp932);
}

// The condition box: the tide column with the backfill column appended.
void write_conditions(plat::LineWriter& w) {
  pdt_template(w, kPlaceFirst, forms::VNQ_KE70);
  // Each left part is 23 half-width characters wide, for example 10 + 7 + 6 for a tide line, so
  // that the backfill text appended below starts at the same column in all six. The blank string
  // keeps that width in the row without a tide value.
  std::string f[6] = {
      plat::sj_const(" 潮  位                "),
      fmt<"   H.W.L. %+7.3f (m)  ">(g.case_tide[1]),
      fmt<"   L.W.L. %+7.3f (m)  ">(g.case_tide[0]),
      fmt<"   R.W.L. %+7.3f (m)  ">(g.case_rwl[0]),
      std::string(23, ' '),
      sjf<" 設計震度   %5.3f      ">(g.kh_doatsu),
  };
  f[0] += plat::sj_const(" 裏込め材                ");
  // A single backfill fills rows 1 to 4. With layers, row 1 takes the level range and the values
  // move down one row, to rows 2 to 5; each layer appends its piece to the same strings, so the
  // layers stand side by side.
  if (g.haimen_sw == 1) {
    const KekaBackfill b = keka_single_backfill();
    f[1] += sjf<"     φ = %5.2f (度)     ">(b.phi);
    // The exponent is marked $U3$Z in these forms, whereas the drawn sheet uses \\U3; texts cannot
    // be copied between the two reports unchanged.
    f[2] += sjf<"   飽和 = %5.2f (kN/m$U3$Z)  ">(b.sat);
    f[3] += sjf<"   湿潤 = %5.2f (kN/m$U3$Z)  ">(b.wet);
    f[4] += sjf<"   水中 = %5.2f (kN/m$U3$Z)  ">(b.sub);
  } else {
    for (const KekaBackfill& b : keka_backfill_layers()) {
      f[1] += sjf<" %+7.3f～%+7.3f      ">(b.top, b.bottom);
      f[2] += sjf<"    φ = %5.2f (度)    ">(b.phi);
      f[3] += sjf<"  飽和 = %5.2f (kN/m$U3$Z) ">(b.sat);
      f[4] += sjf<"  湿潤 = %5.2f (kN/m$U3$Z) ">(b.wet);
      f[5] += sjf<"  水中 = %5.2f (kN/m$U3$Z) ">(b.sub);
    }
  }
  for (int i = 0; i < 6; ++i)
    field(w, i, f[i]);
}

// A table column: its field number k and the load component it shows.
struct Column {
  // Base for several fields of one column. The heading form uses k for the name, k + 20 for the
  // second name, k + 40 for the symbol, k + 60 and k + 80 for the units; a point's form uses k for
  // the force and k + 20 for the moment. k runs from 3 to at most 13, which keeps fields 1, 2, 21,
  // 22, 81 and 82 free for the check columns.
  int k;
  int col; // summary column 0 to 10 (keka_component)
  const char* name;
  const char* name2; // second name line, or nullptr
  const char* symbol;
};

// Builds the columns from left to right. The first five are there in every case, and the others
// depend on the state and on which loads occur. col stays tied to the load component, while k
// depends on the position.
std::vector<Column> table_columns(int state, bool s, bool p, bool ph2) {
  const bool rw = state == 2;
  std::vector<Column> cols = {
      {3, 0, "水平土圧", nullptr, "PH"}, {4, 1, "鉛直土圧", nullptr, "PV"},
      {5, 2, "残留水圧", nullptr, "PW"}, {6, 3, "壁体重量", nullptr, "W"},
      {7, 4, "浮力", nullptr, "FW"},
  };
  // In state 0 these two columns are left out altogether instead of being shown as zero.
  if (state != 0) {
    cols.push_back({8, 5, rw ? "引波力" : "地震力", nullptr, rw ? "P'" : "WH"});
    cols.push_back({9, 6, rw ? "揚圧力" : "動水圧", nullptr, rw ? "Pu'" : "Pdw"});
  }
  // Numbering goes on from the last column so that no gap is left in the form. In state 0 with
  // surcharge and a horizontal external load only, Q gets 8, QH 9 and PKH 10; that makes 8 columns
  // and the set starting at form 6.
  int k = cols.back().k + 1;
  if (s) {
    cols.push_back({k++, kKekaColQ, "上載荷重", "(鉛直)", "Q"});
    cols.push_back({k++, kKekaColQH, "上載荷重", "(水平)", "QH"});
  }
  if (p)
    cols.push_back({k++, 9, "他外力", "(鉛直)", "PK"});
  if (ph2)
    cols.push_back({k++, 10, "他外力", "(水平)", "PKH"});
  return cols;
}

std::string sums_line(const KekaSums& s, int presentation) {
  return presentation == 1
             ? sjf<"ΣV=%1.3f  γaΣH=%1.3f  ΣMV=%1.3f  γaΣMH=%1.3f  fd=%4.2f">(s.v, s.h, s.mv, s.mh,
                                                                             s.mu)
             : sjf<"ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  μ=%4.2f">(s.v, s.h, s.mv, s.mh, s.mu);
}

// Fields 01 to 03 of form 3 or 4: the sums and the two check values of surcharge variant sv.
void write_check_fields(plat::LineWriter& w, int c, int j, int sv, int presentation) {
  field(w, 1, sums_line(keka_sums(c, j, sv, presentation), presentation));
  field(w, 2,
        keka_check_cell<"%7.3f">(7, keka_slide(c, j, sv, presentation),
                                 keka_slide_not_made(c, j, sv, presentation)));
  field(w, 3,
        keka_check_cell<"%7.3f">(7, keka_over(c, j, sv, presentation),
                                 keka_over_not_made(c, j, sv, presentation)));
}

std::string pull_out_values(const KekaPullOut& p, int presentation) {
  return presentation == 1 ? sjf<"Mfd=%1.3f  ΣMV=%1.3f  γaΣMH=%1.3f">(p.mf, p.mv, p.mh)
                           : sjf<"Mf=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f">(p.mf, p.mv, p.mh);
}

// Places form 2 for the loads and form 3 for the sums without the surcharge, then form 4 for the
// sums with it where the check has two variants. The pull-out check and the notes follow. cols and
// set must be those used for the heading, or the values would not stand under their names.
void write_point(plat::LineWriter& w, int c, int j, const std::vector<Column>& cols,
                 const FormSet& set, bool shows_q, int presentation) {
  const shousa_row_rec& r = shousa_tbl[c].row[j];
  const int state = case_state(c);
  const bool two = stab_variants(c, j) == 2;
  pdt_template(w, kPlaceNormal, set.form(2));
  field(w, 0, sjf<"%+1.3f m 面">(g.knt_tbl[j].y));
  for (const Column& col : cols) {
    const KekaComponent k = keka_component(col.col, state);
    const bool q = col.col == kKekaColQ || col.col == kKekaColQH;
    // The columns are common to all points, so a point that does not show the surcharge still has
    // its fields and fills them with zero.
    const double force = q && !shows_q ? 0.0 : r.items[k.force][keka_force_var(presentation)];
    const double moment = q && !shows_q ? 0.0 : r.items[k.moment][keka_moment_var(presentation)];
    pdt_fieldf<"%10.3f">(w, col.k, force);
    pdt_fieldf<"%10.3f">(w, col.k + 20, moment);
  }
  // Road and river points use the overturning column for the allowable label beside the forces and
  // its value beside the moments, in fields 2 and 22.
  if (keka_road_river()) {
    field(w, 2, std::string(keka_allow_label(c)) + "  ");
    pdt_fieldf<"%7.3f">(w, 22, shousa_tbl[c].chk[j].ecc_allow[0]);
  }

  pdt_template(w, kPlaceNormal, set.form(3));
  write_check_fields(w, c, j, 0, presentation);
  if (two) {
    pdt_template(w, kPlaceNormal, set.form(4));
    field(w, 0, plat::sj_const("壁体上の上載荷重を鉛直力として考慮した場合"));
    write_check_fields(w, c, j, 1, presentation);
  }
  if (keka_pull_out_at(c, j)) {
    const KekaPullOut p0 = keka_pull_out(c, j, 0, presentation);
    // The pull-out rows reuse the forms of the sums. Form 3 gets its caption inside field 1, ahead
    // of the values, while form 4 has field 0 for it. Field 2 is the sliding column, which has no
    // pull-out value and gets dashes.
    pdt_template(w, kPlaceNormal, set.form(3));
    field(w, 1, plat::sj_const("[抜け出し検討]  ") + pull_out_values(p0, presentation));
    field(w, 2, "   ----");
    field(w, 3, keka_check_cell<"%7.3f">(7, p0.value, p0.why));
    if (two) {
      const KekaPullOut p1 = keka_pull_out(c, j, 1, presentation);
      pdt_template(w, kPlaceNormal, set.form(4));
      field(w, 0, plat::sj_const("[抜け出し検討]  壁体上の上載荷重を鉛直力として考慮した場合"));
      // The 16 spaces equal the width of the bracketed caption with its two spaces in the row
      // above, so the values of both variants line up. A change of that caption needs the same
      // change here.
      field(w, 1, std::string(16, ' ') + pull_out_values(p1, presentation));
      field(w, 2, "   ----");
      field(w, 3, keka_check_cell<"%7.3f">(7, p1.value, p1.why));
    }
  }
  // Below every row of the point, what its values take beyond the sums shown, and the reasons of
  // the values shown as "省略".
  std::vector<std::string> notes = keka_anchor_notes(c, j, presentation);
  for (const std::string& note : keka_not_made_notes(c, j, presentation))
    notes.push_back(note);
  for (const std::string& note : notes) {
    // One single-line form per note, since field 0 is filled once for each form.
    pdt_template(w, kPlaceNormal, forms::lines(1));
    field(w, 0, sj("   " + note));
  }
}

// Two reaction rows share one form: row 0 fills fields 1 to 6 and row 1 fields 11 to 16. The
// heading forms have to come first, because the fields go to the last form placed, VNQ_KE53 or
// VNQ_KE52.
void write_reaction(plat::LineWriter& w, int c, int rows) {
  if (rows == 2) {
    pdt_template(w, kPlaceNormal, forms::VNQ_KE51);
    pdt_template(w, kPlaceNormal, forms::VNQ_KE53);
  } else {
    pdt_template(w, kPlaceNormal, forms::lines(1));
    pdt_template(w, kPlaceNormal, forms::VNQ_KE52);
  }
  for (int r = 0; r < rows; ++r) {
    const hanryoku_rec& h = shiji_tbl[c].hanryoku[r];
    // A cancelled reaction is no pressure on the ground; e, x and θ show where the load stands.
    const NotMade why = reaction_not_made(h);
    const bool formed = why == NotMade::made;
    field(w, 10 * r + 1, keka_check_cell<"%8.3f">(8, h.p1, why));
    field(w, 10 * r + 2, keka_value_cell<"%8.3f">(8, h.p2, formed));
    field(w, 10 * r + 3, keka_value_cell<"%7.3f">(7, h.load_b, formed));
    pdt_fieldf<"%7.3f">(w, 10 * r + 4, h.ecc);
    pdt_fieldf<"%7.3f">(w, 10 * r + 5, h.x);
    pdt_fieldf<"%7.1f">(w, 10 * r + 6, h.incl_deg);
  }
}

// Fields 10r + 1 to 10r + 5 of one bearing surface in base-reaction row r; "----" in place of
// the values, and no level, where the row's bearing check was cancelled (formed false).
void write_layer(plat::LineWriter& w, int r, const char* surface, const BearingLayer& l, int form,
                 const BearingSection& b, bool formed) {
  const int f = 10 * r;
  const auto value = [formed](const char* label, double v, const char* unit) {
    return plat::sj_const(label) + keka_value_cell<"%8.3f">(8, v, formed) + plat::sj_const(unit);
  };
  // A cancelled row's records stay cleared: no level of the surface either.
  // The surface's name is a constant; no width counts its bytes.
  const char* name = plat::sj_const(surface).c_str();
  field(w, f + 1, formed ? sjf<" %s(%+7.3fm)">(name, l.lv) : sjf<" %s">(name));
  // form must agree with the form already placed by write_bearing, which has the same number of
  // fields for both kinds but other items. In form 0 the items are the layer's own; otherwise l1,
  // l2 and qg belong to the section.
  if (form == 0) {
    field(w, f + 2, value("  b' =", l.b, " (m)"));
    field(w, f + 3, value("  P1'=", l.p1, " (kN/m$U2$Z)"));
    field(w, f + 4, value("  P2'=", l.p2, " (kN/m$U2$Z)"));
  } else {
    field(w, f + 2, value("  L1 =", b.l1, " (m)"));
    field(w, f + 3, value("  L2 =", b.l2, " (m)"));
    field(w, f + 4, value("  qG =", b.qg, " (kN/m$U2$Z)"));
  }
  field(w, f + 5, value("  qa =", l.qa, " (kN/m$U2$Z)"));
}

// Types without a case of their own, such as 2, have sand as their upper surface; the clay of type
// 2 is named as the lower surface in write_bearing.
const char* upper_surface(int type) {
  switch (type) {
  case 3:
    return "粘性土面";
  case 5:
    return "SCP改良面";
  case 6:
    return "岩盤面";
  default:
    return "砂質土面";
  }
}

void write_bearing(plat::LineWriter& w, int c, int rows) {
  const int sections = result_jib_cnt();
  // Without sections not even the heading is written.
  if (sections == 0)
    return;
  pdt_template(w, kPlaceNormal, forms::VNQ_KE61);
  field(w, 1, plat::sj_const("地盤支持力"));
  if (rows == 2)
    field(w, 11, plat::sj_const("地盤支持力"));
  for (int i = 0; i < sections; ++i) {
    // A letter is needed only to tell sections apart, so a single section goes without this line.
    if (sections >= 2) {
      pdt_template(w, kPlaceNormal, forms::VNQ_KE61);
      field(w, 1, sjf<" %c断面">('A' + i));
      if (rows == 2)
        field(w, 11, sjf<" %c断面">('A' + i));
    }
    // The form of row 0 decides the items of both rows.
    const BearingSection b0 = bearing_section(c, 0, i);
    const int form = b0.form;
    // The forms that name qa the partial-factor design value where the capacity is one.
    const bool design = qa_is_design_value(b0.type, false);
    if (b0.has_upper) {
      // Three choices meet here: the items (form), one or two reaction rows, and whether qa is
      // named a design value. For form 0 with two rows this gives VNQ_KE66 with a design value and
      // VNQ_KE62 without.
      const FormName f = form == 0 ? (rows == 2 ? (design ? forms::VNQ_KE66 : forms::VNQ_KE62)
                                                : (design ? forms::VNQ_KE67 : forms::VNQ_KE64))
                                   : (rows == 2 ? (design ? forms::VNQ_KE68 : forms::VNQ_KE63)
                                                : (design ? forms::VNQ_KE69 : forms::VNQ_KE65));
      pdt_template(w, kPlaceNormal, f);
      for (int r = 0; r < rows; ++r) {
        const BearingSection b = bearing_section(c, r, i);
        // Surface name and values come from the row's own section, but the items follow row 0,
        // because both rows stand in one placed form. Cancellation is asked for each row, so one
        // half can show values while the other shows dashes.
        write_layer(w, r, upper_surface(b.type), b.upper, form, b, !keka_bearing_cancelled(c, r));
      }
    }
    if (b0.has_lower) {
      // Asked again for the lower surface, as the answer for the upper one need not hold for it.
      // The forms are those of form 0, matching the 0 passed to write_layer.
      const bool lower_design = qa_is_design_value(b0.type, true);
      pdt_template(w, kPlaceNormal,
                   rows == 2 ? (lower_design ? forms::VNQ_KE66 : forms::VNQ_KE62)
                             : (lower_design ? forms::VNQ_KE67 : forms::VNQ_KE64));
      for (int r = 0; r < rows; ++r) {
        const BearingSection b = bearing_section(c, r, i);
        write_layer(w, r, b.type == 2 ? "粘性土面" : "SCP改良面", b.lower, 0, b,
                    !keka_bearing_cancelled(c, r));
      }
    }
    pdt_template(w, kPlaceNormal, forms::lines(1));
  }
}

void write_page(plat::LineWriter& w, int c, int presentation) {
  const int n = result_knt_cnt();
  const int state = case_state(c);
  const int row = case_tide_row(c);
  const int rows = reaction_rows(c);

  // Columns present over all study points.
  bool p = false, ph2 = false, s = rows == 2;
  for (int j = 0; j < n; ++j) {
    const shousa_row_rec& r = shousa_tbl[c].row[j];
    // A column is kept when the force or the moment exceeds 0.0001 in size at one point or more.
    // fabs lets negative loads count, and testing the moment as well keeps the column where the
    // force is zero but the moment is not.
    p = p || std::fabs(r.items[item::tgv][0]) > 0.0001 ||
        std::fabs(r.items[item::tgv_m][0]) > 0.0001;
    ph2 = ph2 || std::fabs(r.items[item::tgh][0]) > 0.0001 ||
          std::fabs(r.items[item::tgh_m][0]) > 0.0001;
    s = s || stab_variants(c, j) == 2;
  }
  // The columns have to be final before a form is placed, because their number decides the set for
  // the whole page.
  const std::vector<Column> cols = table_columns(state, s, p, ph2);
  const FormSet set = form_set(static_cast<int>(cols.size()));

  write_conditions(w);
  pdt_template(w, kPlaceNormal, set.form(1));
  field(w, 0,
        sj(fmt<" %s   検討潮位 : ">(keka_state_name(presentation, state))) +
            field_text(g.case_tide_nm[row]) + fmt<" %+7.3fm">(g.case_tide[row]));
  for (const Column& col : cols) {
    field(w, col.k, plat::sj_const(col.name));
    if (col.name2)
      field(w, col.k + 20, plat::sj_const(col.name2));
    field(w, col.k + 40, col.symbol);
    field(w, col.k + 60, "kN/m");
    field(w, col.k + 80, plat::sj_const("kN・m/m"));
  }
  field(w, 21, plat::sj_const(presentation == 1 ? "耐力作用比" : "安全率"));
  pdt_fieldf<"%7.3f">(w, 81, presentation == 1 ? 1.0 : required_sf(0, c));
  // Field 82 is left unfilled for road and river with safety factors, where the points carry their
  // own allowable value. With partial factors it is 1.0 for all.
  if (presentation == 1 || !keka_road_river())
    pdt_fieldf<"%7.3f">(w, 82, presentation == 1 ? 1.0 : required_sf(1, c));

  for (int j = 0; j < n; ++j) {
    // The lowest point also shows its surcharge when the base reaction has a row for it, as the
    // sums with the surcharge then follow below the points.
    const bool shows_q = stab_variants(c, j) == 2 || (j == n - 1 && rows == 2);
    write_point(w, c, j, cols, set, shows_q, presentation);
  }
  // Needed only where write_point gave the lowest point no surcharge row of its own; with two
  // variants form 4 already holds these sums. The test of n comes first so that row n - 1 exists.
  // No check values are given, since the stability check has a single variant here.
  if (n > 0 && stab_variants(c, n - 1) == 1 && rows == 2) {
    // The lowest point's sums with the surcharge, without the factor on H and MH.
    const shousa_row_rec& r = shousa_tbl[c].row[n - 1];
    const int fv = keka_force_var(presentation), mv = keka_moment_var(presentation);
    pdt_template(w, kPlaceNormal, set.form(5));
    field(w, 1, plat::sj_const("壁体上の上載荷重を鉛直力として考慮した場合"));
    field(w, 2,
          sjf<"ΣV=%1.3f  ΣH=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f">(
              r.sums[sum::v][fv][1], r.sums[sum::h][fv][1], r.sums[sum::mv][mv][1],
              r.sums[sum::mh][mv][1]));
  }
  write_reaction(w, c, rows);
  write_bearing(w, c, rows);
  std::vector<std::string> reaction_notes = keka_reaction_terms_notes(c);
  for (const std::string& note : keka_reaction_notes(c))
    reaction_notes.push_back(note);
  for (const std::string& note : reaction_notes) {
    pdt_template(w, kPlaceNormal, forms::lines(1));
    field(w, 0, sj("   " + note));
  }
}

} // namespace

// Uses the words KEKA and KEKB like the drawn form; the report id kPdtKekkaTbl is what differs.
// Inactive cases leave no trace in the report, and there is no figure set to finish.
int write_keka_table_pdt(int presentation) {
  const char* word = presentation == 1 ? "KEKA" : "KEKB";
  PdtReport pdt(kPdtKekkaTbl, word,
                plat::sj_const(presentation == 1 ? "結果一覧(表形式:部分係数法)"
                                                 : "結果一覧(表形式:安全率法)"));
  pdt_title_heading(pdt.out(), 0,
                    plat::sj_const(presentation == 1 ? "結果一覧表(表形式:部分係数法)"
                                                     : "結果一覧表(表形式:安全率法)"));
  for (int c = 0; c < kCaseMax; ++c)
    if (case_active(c))
      write_page(pdt.out(), c, presentation);
  pdt.finish(kPdtFail);
  return 0;
}

} // namespace eng
