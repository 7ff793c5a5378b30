// Self-weight report: the pieces of every block, the weight of the wall above every study point,
// and with partial factors the design values per check and the seismic inertia forces.
#include "engine/weight/write_jijyu_pdt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/cp932_text.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/knt_name.h"
#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "engine/weight/write_jijyu_pza.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

// Lays out the self-weight report as a stream of form templates, each followed by the numbered
// field lines that fill it. The entry point write_jijyu_pdt turns the run's settings into passes,
// one per tide row in use or a single one, and each pass goes from the piece tables to the point
// sums and then to the design and inertia tables. Weights and moments are read ready-made from
// jijyu_pc and knt_jf_tbl; the arithmetic here is row counting. Row counts are written ahead of
// the block they cover, so a change in a table's layout also needs its count changed.
constexpr double kWeightTiny = 0.0001;
constexpr int kRowLimit = 50; // a row reservation of this size or more is left out

// One report line: literal texts are UTF-8, names CP932; the line is written as CP932.
class Line : public Cp932Text<Line> {
public:
  void to(plat::LineWriter& f) const { f.raw(s_); }
};

// Converts on each call, so this overload takes the texts built at run time; a std::string
// argument lands here.
void put(plat::LineWriter& f, std::string_view utf8) {
  f.raw(plat::sj(utf8));
}
// A constant text, converted once.
void put(plat::LineWriter& f, const char* utf8) {
  // A string literal picks this overload. Don't pass a buffer whose content changes; hand that
  // over as a string_view.
  f.raw(plat::sj_cached(utf8));
}

// Block number 0 gives 'A' and 2 gives 'C'. An index outside the block table gives '?' instead of
// reading past it.
char blk_letter(int b) {
  return b >= 0 && b < kBlkMax ? static_cast<char>('A' + g.blk_no[b]) : '?';
}

// "00  《A:name》" with the trailing blank most pieces have.
void piece_title(plat::LineWriter& f, const blk_pc_rec& pc, bool blank = true) {
  Line()
      .u("00  《")
      .raw(std::string(1, blk_letter(pc.blk)))
      .u(":")
      .raw(field_view(pc.name))
      .u(blank ? "》 " : "》")
      .to(f);
}

// Code 1 returns five blanks because "1/2×" also takes five columns in CP932, which keeps the
// dimensions aligned. Negative codes fall to the empty default, so a caller that may hold one has
// to pass the absolute value.
const char* shape_prefix(int code) {
  switch (code) {
  case 1:
    return "     ";
  case 2:
    return "1/2×";
  case 3:
    return "1/3×";
  default:
    return "";
  }
}

// Takes the absolute value itself: -2 and 2 both give "×1/2", unlike shape_prefix.
const char* shape_suffix(int code) {
  switch (std::abs(code)) {
  case 1:
    return "     ";
  case 2:
    return "×1/2";
  case 3:
    return "×1/3";
  default:
    return "";
  }
}

// Cuts the name at kPcNameLen and pads it to the width in the format. The result holds CP932
// bytes, so callers write it with f.raw; put would convert it a second time.
std::string mem_name_field(const char* fmt_utf8, const char* name) {
  return plat::fmt(fmt_utf8, field_text(name, kPcNameLen).c_str());
}

// ---- piece tables ------------------------------------------------------------------------

struct PieceForm {
  plat::LineWriter& f;
  const blk_pc_rec& pc;
  int mode;
  // Member count already clamped to kPcMemMax, so the form writers can loop on it without another
  // check.
  int n;
  // The weight form, or the buoyancy form in brackets.
  FormName form(int weight_no, int buoyancy_no) const {
    return forms::vxt_bk(mode == 0 ? weight_no : buoyancy_no);
  }
  // Both texts fill six columns in CP932, so the column heads line up in either mode.
  const char* unit() const { return mode == 0 ? " γ   " : "γ-γ'"; }
  // The total per metre, weight or buoyancy, with the block's length.
  std::string per_metre(const char* gap) const {
    return plat::fmt(mode == 0 ? "1m当り重量 W(kN/m)%s(L=%6.3fm)" : "1m当り浮力 (kN/m)%s(L=%6.3fm)",
                     gap, pc.len);
  }
};

// A single member gets one compact form without moments or a total line. Any other count, zero
// included, gets head, member rows and totals.
void form_plain(const PieceForm& p) {
  plat::LineWriter& f = p.f;
  const blk_pc_rec& pc = p.pc;
  if (p.n == 1) {
    pdt_template(f, 0, p.form(3, 14));
    put(f, plat::fmt<"00        底辺 × 高さ ×%s">(p.unit()));
    put(f, "01  1");
    put(f, plat::fmt<"02  %s%6.3f×%6.3f×%6.3f">(shape_prefix(pc.mem[0].div), pc.mem[0].b,
                                                pc.mem[0].h, pc.mem[0].gamma));
    f.fmt<"03  %9.3f">(pc.mem[0].w);
    f.fmt<"04  %8.3f">(pc.mem[0].x);
    f.fmt<"05  %8.3f">(pc.mem[0].y);
    return;
  }
  std::string cols = plat::fmt<"01        底辺 × 高さ ×%s">(p.unit());
  pdt_template(f, 0, p.form(0, 11));
  put(f, cols);
  // The same head is given again through pdt_table_head, and its column text has to follow it a
  // second time. Each writer here that calls pdt_table_head ends with the "$H  " line; keep the
  // two paired.
  pdt_table_head(f, p.form(0, 11));
  put(f, cols);
  for (int m = 0; m < p.n; ++m) {
    pdt_template(f, 0, p.form(1, 12));
    f.fmt<"01  %d">(m + 1);
    put(f, plat::fmt<"02  %s%6.3f×%6.3f×%6.3f">(shape_prefix(pc.mem[m].div), pc.mem[m].b,
                                                pc.mem[m].h, pc.mem[m].gamma));
    f.fmt<"03  %9.3f">(pc.mem[m].w);
    f.fmt<"04  %8.3f">(pc.mem[m].x);
    f.fmt<"05  %8.3f">(pc.mem[m].y);
    f.fmt<"06  %10.3f">(pc.mem[m].mx);
    f.fmt<"07  %10.3f">(pc.mem[m].my);
  }
  pdt_template(f, 0, p.form(2, 13));
  f.fmt<"03  %9.3f">(pc.sum_w);
  f.fmt<"04  %8.3f">(pc.xg);
  f.fmt<"05  %8.3f">(pc.yg);
  f.fmt<"06  %10.3f">(pc.sum_mx);
  f.fmt<"07  %10.3f">(pc.sum_my);
  put(f, "$H  ");
}

// Works like form_plain with the length as a further factor. Here sum_w is the total for the whole
// length, so the per-metre value pc.w is shown as well.
void form_plain_len(const PieceForm& p) {
  plat::LineWriter& f = p.f;
  const blk_pc_rec& pc = p.pc;
  auto dims = [&](int m) {
    return plat::fmt<"02  %s%6.3f×%6.3f×%6.3f×%6.3f">(shape_prefix(pc.mem[m].div), pc.mem[m].b,
                                                      pc.mem[m].h, pc.mem[m].l, pc.mem[m].gamma);
  };
  std::string per_metre = p.per_metre("  ");
  // The one-member form holds the per-metre caption and value in its fields 11 and 13; with more
  // members they go into a separate template after the totals.
  if (p.n == 1) {
    pdt_template(f, 0, p.form(30, 31));
    put(f, plat::fmt<"00        底辺 × 高さ × 延長 ×%s">(p.unit()));
    put(f, "01  1");
    put(f, dims(0));
    f.fmt<"03  %10.3f">(pc.mem[0].w);
    f.fmt<"04  %8.3f">(pc.mem[0].x);
    f.fmt<"05  %8.3f">(pc.mem[0].y);
    put(f, "11  " + per_metre);
    f.fmt<"13  %9.3f">(pc.w);
    return;
  }
  std::string cols = plat::fmt<"01        底辺 × 高さ × 延長 ×%s">(p.unit());
  pdt_template(f, 0, p.form(22, 26));
  put(f, cols);
  pdt_table_head(f, p.form(22, 26));
  put(f, cols);
  for (int m = 0; m < p.n; ++m) {
    pdt_template(f, 0, p.form(23, 27));
    f.fmt<"01  %d">(m + 1);
    put(f, dims(m));
    f.fmt<"03  %10.3f">(pc.mem[m].w);
    f.fmt<"04  %8.3f">(pc.mem[m].x);
    f.fmt<"05  %8.3f">(pc.mem[m].y);
    f.fmt<"06  %11.3f">(pc.mem[m].mx);
    f.fmt<"07  %11.3f">(pc.mem[m].my);
  }
  pdt_template(f, 0, p.form(24, 28));
  f.fmt<"03  %10.3f">(pc.sum_w);
  f.fmt<"04  %8.3f">(pc.xg);
  f.fmt<"05  %8.3f">(pc.yg);
  f.fmt<"06  %11.3f">(pc.sum_mx);
  f.fmt<"07  %11.3f">(pc.sum_my);
  pdt_template(f, 0, p.form(25, 29));
  put(f, "01  " + per_metre);
  f.fmt<"03  %9.3f">(pc.w);
  put(f, "$H  ");
}

// A caisson with a top band: members grouped under their names.
void form_caisson_band(const PieceForm& p) {
  plat::LineWriter& f = p.f;
  const blk_pc_rec& pc = p.pc;
  pdt_template(f, 0, forms::VXT_BK51);
  pdt_table_head(f, forms::VXT_BK51);
  for (int m = 0; m < p.n; ++m) {
    // Looks at the previous row only, so members of a group must stand next to each other. Names
    // A, A, B give a named row, an unnamed row and a named row; A, B, A would give three named
    // rows. A change of the note alone also starts a new group.
    bool new_name = m == 0 || std::strncmp(pc.mem[m].name, pc.mem[m - 1].name, kPcNameLen) != 0 ||
                    std::strncmp(pc.mem[m].note, pc.mem[m - 1].note, kPcNameLen) != 0;
    if (new_name) {
      pdt_template(f, 0, forms::VXT_BK52);
      f.raw(mem_name_field("01  %-12s", pc.mem[m].name));
      f.raw(mem_name_field("02  %-12s", pc.mem[m].note));
    } else {
      pdt_template(f, 0, forms::VXT_BK53);
    }
    // The order is b×l×h here and in form_member_list, while form_plain_len prints b×h×l.
    put(f, plat::fmt<"03  %6.3f×%6.3f×%6.3f%s">(pc.mem[m].b, pc.mem[m].l, pc.mem[m].h,
                                                shape_suffix(pc.mem[m].div)));
    f.fmt<"04  %3d">(pc.mem[m].n);
    f.fmt<"05  %9.3f">(pc.mem[m].v);
    f.fmt<"06  %10.3f">(pc.mem[m].w);
    f.fmt<"07  %7.3f">(pc.mem[m].x);
    f.fmt<"08  %11.3f">(pc.mem[m].mx);
    f.fmt<"09  %7.3f">(pc.mem[m].y);
    f.fmt<"10  %11.3f">(pc.mem[m].my);
  }
  pdt_template(f, 0, forms::VXT_BK54);
  f.fmt<"01  %9.3f">(pc.sum_v);
  f.fmt<"02  %10.3f">(pc.sum_w);
  f.fmt<"03  %7.3f">(pc.xg);
  f.fmt<"04  %11.3f">(pc.sum_mx);
  f.fmt<"05  %7.3f">(pc.yg);
  f.fmt<"06  %11.3f">(pc.sum_my);
  pdt_template(f, 0, forms::VXT_BK55);
  put(f, "01  " + p.per_metre("   "));
  f.fmt<"02  %10.3f">(pc.w);
  put(f, "$H  ");
}

// Member lists of caissons, cellular and L-shaped blocks: volumes first, then moments.
void form_member_list(const PieceForm& p) {
  plat::LineWriter& f = p.f;
  const blk_pc_rec& pc = p.pc;
  pdt_template(f, 0, forms::VXT_BK04);
  // The first table uses the same templates for weight and buoyancy, so its symbols are filled in
  // as fields. The second table instead picks its template by mode.
  put(f, plat::fmt<"01  %s">(p.mode == 0 ? "γ" : "γ-γ'"));
  put(f, plat::fmt<"02  %s">(p.mode == 0 ? "W" : "Wf"));
  for (int m = 0; m < p.n; ++m) {
    pdt_template(f, 0, forms::VXT_BK05);
    f.raw(mem_name_field("01  %-16s", pc.mem[m].name));
    put(f, plat::fmt<"02  %6.3f×%6.3f×%6.3f%s">(pc.mem[m].b, pc.mem[m].l, pc.mem[m].h,
                                                shape_suffix(pc.mem[m].div)));
    f.fmt<"03  %3d">(pc.mem[m].n);
    f.fmt<"04  %9.3f">(pc.mem[m].v);
    f.fmt<"05  %7.3f">(pc.mem[m].gamma);
    f.fmt<"06  %10.3f">(pc.mem[m].w);
  }
  pdt_template(f, 0, forms::VXT_BK06);
  put(f, "01   計");
  f.fmt<"02  %9.3f">(pc.sum_v);
  f.fmt<"03  %10.3f">(pc.sum_w);
  pdt_template(f, 0, forms::VXT_BK07);
  put(f, "01  " + p.per_metre("  "));
  f.fmt<"03  %10.3f">(pc.w);
  pdt_template(f, 0, forms::lines(1));
  pdt_template(f, 0, p.form(8, 15));
  for (int m = 0; m < p.n; ++m) {
    pdt_template(f, 0, p.form(9, 16));
    f.raw(mem_name_field("01  %-16s", pc.mem[m].name));
    f.fmt<"02  %10.3f">(pc.mem[m].w);
    f.fmt<"03  %7.3f">(pc.mem[m].x);
    f.fmt<"04  %7.3f">(pc.mem[m].y);
    f.fmt<"05  %11.3f">(pc.mem[m].mx);
    f.fmt<"06  %11.3f">(pc.mem[m].my);
  }
  pdt_template(f, 0, p.form(10, 17));
  put(f, "01   計");
  f.fmt<"02  %10.3f">(pc.sum_w);
  f.fmt<"03  %7.3f">(pc.xg);
  f.fmt<"04  %7.3f">(pc.yg);
  f.fmt<"05  %11.3f">(pc.sum_mx);
  f.fmt<"06  %11.3f">(pc.sum_my);
}

// A block given by its volume and length.
void form_given_volume(const PieceForm& p) {
  plat::LineWriter& f = p.f;
  const blk_pc_rec& pc = p.pc;
  pdt_template(f, 0, p.form(3, 14));
  put(f, plat::fmt<"00       V   /    L  × %s">(p.unit()));
  put(f, "01  1");
  f.sjfmt<"02    %6.3f / %6.3f×%6.3f  ">(pc.mem[0].v, pc.len, pc.mem[0].gamma);
  f.fmt<"03  %9.3f">(pc.mem[0].w);
  f.fmt<"04  %8.3f">(pc.mem[0].x);
  f.fmt<"05  %8.3f">(pc.mem[0].y);
}

// The submerged body, footing and haunch of a caisson reaching above the water (buoyancy).
void form_submerged_len(const PieceForm& p) {
  plat::LineWriter& f = p.f;
  const blk_pc_rec& pc = p.pc;
  pdt_template(f, 0, forms::VXT_BK36);
  for (int m = 0; m < p.n; ++m) {
    pdt_template(f, 0, forms::VXT_BK37);
    f.raw(mem_name_field("01  %-16s", pc.mem[m].name));
    std::string dims = plat::fmt<"11  %s%6.3f×%6.3f×%6.3f×%6.3f">(
        shape_prefix(std::abs(pc.mem[m].div)), pc.mem[m].b, pc.mem[m].h, pc.mem[m].l,
        pc.mem[m].gamma);
    // The factor is shown from 2 upwards. Otherwise four blanks take its place, the same width as
    // "×" plus two digits.
    dims += pc.mem[m].n >= 2 ? plat::fmt<"×%2d">(pc.mem[m].n) : std::string("    ");
    put(f, dims);
    f.fmt<"12  %10.3f">(pc.mem[m].w);
    f.fmt<"13  %8.3f">(pc.mem[m].x);
    f.fmt<"14  %11.3f">(pc.mem[m].mx);
  }
  // A total of one member would repeat its row, so it is left out; the per-metre line follows in
  // either case.
  if (p.n > 1) {
    pdt_template(f, 0, forms::VXT_BK38);
    f.fmt<"02  %10.3f">(pc.sum_w);
    f.fmt<"03  %8.3f">(pc.xg);
    f.fmt<"04  %11.3f">(pc.sum_mx);
  }
  pdt_template(f, 0, forms::VXT_BK39);
  put(f, "01  " + p.per_metre("  "));
  f.fmt<"02  %10.3f">(pc.w);
}

// Variant without a length: no per-metre line is needed, and a single member again gets a compact
// form without its moment.
void form_submerged(const PieceForm& p) {
  plat::LineWriter& f = p.f;
  const blk_pc_rec& pc = p.pc;
  if (p.n == 1) {
    pdt_template(f, 0, forms::VXT_BK18);
    f.sjfmt<"01  %6.3f×%6.3f×%6.3f">(pc.mem[0].b, pc.mem[0].h, pc.mem[0].gamma);
    f.fmt<"03  %10.3f">(pc.mem[0].w);
    f.fmt<"04  %8.3f">(pc.mem[0].x);
    return;
  }
  pdt_template(f, 0, forms::VXT_BK19);
  for (int m = 0; m < p.n; ++m) {
    pdt_template(f, 0, forms::VXT_BK20);
    f.raw(mem_name_field("01  %-16s", pc.mem[m].name));
    put(f, plat::fmt<"02  %6.3f×%6.3f×%6.3f%s">(pc.mem[m].b, pc.mem[m].h, pc.mem[m].gamma,
                                                shape_suffix(pc.mem[m].div)));
    f.fmt<"03  %2d">(pc.mem[m].n);
    f.fmt<"04  %9.3f">(pc.mem[m].w);
    f.fmt<"05  %8.3f">(pc.mem[m].x);
    f.fmt<"06  %10.3f">(pc.mem[m].mx);
  }
  pdt_template(f, 0, forms::VXT_BK21);
  f.fmt<"04  %9.3f">(pc.sum_w);
  f.fmt<"05  %8.3f">(pc.xg);
  f.fmt<"06  %10.3f">(pc.sum_mx);
}

// ---- per-point tables --------------------------------------------------------------------

int points_in_use() {
  return std::clamp(g.knt_cnt, 0, kKntMax);
}
int rows_of(const knt_jf_rec& r) {
  return std::clamp(r.pc_cnt, 0, kJfRowMax);
}
// True when each point's sum builds on the one before, so that moments have to be carried over to
// the next point.
bool incremental() {
  return kanren_blk_ok == 1;
}
bool has_transfer(const knt_jf_rec& r) {
  return std::fabs(r.tr_mw_b) > kWeightTiny;
}

// Rows of all points: listed pieces plus the total line of each point.
int point_rows(const knt_jf_recs& recs) {
  int rows = 0;
  for (int i = 0; i < points_in_use(); ++i)
    rows += rows_of(recs[i]) + 1;
  return rows;
}

// "01   a点(+1.234m)" or "01   Sec.1(+1.234m)"; the sliding total uses a tab after "05".
void point_label_line(plat::LineWriter& f, int i) {
  double y = g.knt_tbl[i].y;
  if (g.knt_name_sw == 0) {
    put(f, plat::fmt<"01   %c点(%+7.3fm)">('a' + i, y));
  } else {
    // The section name is joined in without conversion, so the line goes out raw; the rest of it
    // is plain ASCII, which reads the same in CP932.
    f.raw("01   " + knt_sec_name(i) + plat::fmt<"(%+7.3fm)">(y));
  }
}

void row_names(plat::LineWriter& f, const knt_jf_rec& r, int j) {
  f.raw("01  " + field_text(r.row(j).blk_chr));
  f.raw("02  " + field_text(r.row(j).name));
}

// The order of both lists is fixed by the heading numbers in write_knt_jf_pdt, and kStateNames is
// also indexed by the state of write_jf_katsudo_pdt. Reordering either list changes the titles.
const char* const kCheckNames[] = {"滑動用", "転倒用", "平均値", "支持力"};
const char* const kStateNames[] = {"永続状態", "変動状態(レベル1地震動)", "変動状態(引き波)"};

// Callers work out the rows first and write this line before the block's first template.
void reserve(plat::LineWriter& f, int rows) {
  f.fmt<"$R  %d">(rows);
}

// The rows of a per-point table: per point its listed pieces, its total line, and below it a
// separator (independent sums) or the transfer to the next point (incremental sums).
struct PointForm {
  FormName row_tpl;
  void (*row)(plat::LineWriter&, const knt_jf_rec&, int j);
  FormName total_tpl;
  void (*total)(plat::LineWriter&, const knt_jf_rec&);
  FormName separator_tpl;
  bool separator_after_last;
  void (*transfer)(plat::LineWriter&, const knt_jf_rec&); // in the row template; null for none
  bool transfer_always;                                   // else only when there is one
};

// Runs through the points in order, whichever table is being written; what differs comes from
// form. The row counts in the callers mirror the branches below, so change them together.
void write_points(plat::LineWriter& f, const knt_jf_recs& recs, const PointForm& form) {
  const int n = points_in_use();
  for (int i = 0; i < n; ++i) {
    const knt_jf_rec& r = recs[i];
    for (int j = 0; j < rows_of(r); ++j) {
      pdt_template(f, 0, form.row_tpl);
      row_names(f, r, j);
      form.row(f, r, j);
    }
    pdt_template(f, 0, form.total_tpl);
    point_label_line(f, i);
    form.total(f, r);
    const bool last = i + 1 >= n;
    // Independent sums get a separator between points: three points give two, or three when
    // separator_after_last is set. Incremental sums get a transfer line instead, except after the
    // last point, which has no next one.
    if (!incremental()) {
      if (!last || form.separator_after_last)
        pdt_template(f, 0, form.separator_tpl);
    } else if (!last && form.transfer && (form.transfer_always || has_transfer(r))) {
      // The transfer borrows the row template but fills no name fields, so it shows as a row
      // without a piece.
      pdt_template(f, 0, form.row_tpl);
      form.transfer(f, r);
    }
  }
  pdt_template(f, 0, forms::lines(1));
}

} // namespace

// Goes through the set in order and lets calc_mode choose the form. Each piece is opened with its
// row reservation and spacing, then gets its title and then its table.
void write_blk_pc_pdt(plat::LineWriter& f, const blk_pc_set& set, int mode) {
  bool first = true;
  int count = std::clamp(set.pc_cnt, 0, kPcMax);
  for (int q = 0; q < count; ++q) {
    const blk_pc_rec& pc = set.pc[q];
    // Tests the size of the sum, so a negative sum still prints. Skipping leaves first untouched,
    // and the first piece really printed gets the narrower spacing.
    if (std::fabs(pc.sum_w) < kWeightTiny)
      continue;
    PieceForm p{f, pc, mode, std::clamp(pc.mem_cnt, 0, kPcMemMax)};
    const int n = p.n;
    // Must agree with the lines_z call in open: one blank row before the first piece, two before
    // later ones.
    const int opening_rows = first ? 1 : 2;
    // A negative row count means no reservation. With limited set, 49 rows are still reserved and
    // 50 are not; without it a table of any length is.
    auto open = [&](int rows, bool limited) {
      if (rows >= 0 && (!limited || rows < kRowLimit))
        reserve(f, rows);
      pdt_template(f, 0, first ? forms::lines_z(1) : forms::lines_z(2));
    };
    // The range test comes first because blk is used as an index right after it.
    const bool caisson_band = pc.blk >= 0 && pc.blk < kBlkMax && g.blk_tbl[pc.blk].kind == 2 &&
                              g.blk_tbl[pc.blk].ksn_hachi_on == 1;
    switch (pc.calc_mode) {
    case kPcModeDims:
      if (pc.len_sw == 0) {
        // A later piece with three members needs 3 + 2 + 1 + 2 = 8 rows; a first piece with one
        // member needs 1 + 2 + 0 + 1 = 4.
        open(n + 2 + (n > 1 ? 1 : 0) + opening_rows, true);
        piece_title(f, pc);
        form_plain(p);
      } else {
        // Weight tables with several members count two rows per member, buoyancy tables one. With
        // three members in a later piece that makes 9 + 1 + 2 = 12 rows for weight and 6 + 1 + 2 =
        // 9 for buoyancy.
        int rows = (mode == 0 && n > 1) ? 2 * n + 3 : n + 3;
        open(rows + (n > 1 ? 1 : 0) + opening_rows, true);
        piece_title(f, pc);
        form_plain_len(p);
      }
      break;
    case kPcModeDimsRound:
      if (caisson_band) {
        open(-1, false);
        // The band form has no column for gamma, so the title carries it, taken from the first
        // member.
        Line()
            .u("00  《")
            .raw(std::string(1, blk_letter(pc.blk)))
            .u(":")
            .raw(field_view(pc.name))
            .uf<"》  γ=%7.3f(kN/m$U3$Z)">(pc.mem[0].gamma)
            .to(f);
        form_caisson_band(p);
      } else {
        // The constants include the opening rows, hence the difference of one. Four members in a
        // first piece give 2 * 4 + 9 = 17.
        open(2 * n + (first ? 9 : 10), false);
        piece_title(f, pc, false);
        form_member_list(p);
      }
      break;
    case kPcModeGivenV:
      open(first ? 4 : 5, false);
      piece_title(f, pc);
      form_given_volume(p);
      break;
    case kPcModeDims3:
      if (pc.len_sw == 1) {
        open(-1, false);
        piece_title(f, pc);
        form_submerged_len(p);
      } else {
        // One member in a first piece gives 3 + 1 = 4 rows; three in a later piece give 6 + 2 = 8.
        open((n == 1 ? 3 : n + 3) + opening_rows, false);
        piece_title(f, pc);
        form_submerged(p);
      }
      break;
    default:
      // Continues the piece loop, not just the switch, so a piece with another mode writes nothing
      // and doesn't count as the first.
      continue;
    }
    first = false;
  }
}

// Writes the table even for a heading number without a title, such as 4. The row count adds the
// lines between points by the same test as write_points: independent sums with 3 and 5 pieces give
// 5 + 10 + 1 = 16.
void write_knt_jf_pdt(const knt_jf_recs& recs, int mode, int heading, plat::LineWriter& f) {
  const int n = points_in_use();
  int rows = 5 + point_rows(recs);
  for (int i = 0; i + 1 < n; ++i)
    if (!incremental() || has_transfer(recs[i]))
      ++rows;
  reserve(f, rows);

  if (heading == 1 || heading == 2) {
    put(f, plat::fmt<"$M%d 検討点毎の重量%s">(heading, g.psf_method == 1 ? "(特性値)" : ""));
  } else if (heading == 3) {
    put(f, "$M2 検討点毎の浮力");
  } else if (heading == 5) {
    put(f, "$M3 浮力およびモーメント(特性値)");
  } else if (heading >= 6 && heading <= 17) {
    // The twelve headings run through the four checks within each state. Heading 11 gives c = 5,
    // so 5 % 4 = 1 picks "転倒用" and 5 / 4 = 1 picks the seismic state.
    int c = heading - 6;
    put(f, plat::fmt<"$M3 浮力およびモーメント(%s:%s)">(kCheckNames[c % 4], kStateNames[c / 4]));
  }
  pdt_template(f, 0, forms::lines(1));

  pdt_template(f, 0, forms::VXT_BV01);
  // The heading decides before the method does: 6 to 17 take the design symbol with d. Below that,
  // partial factors give the characteristic symbol with k, and otherwise the plain one is used.
  const char* sym = nullptr;
  if (heading >= 6 && heading <= 17)
    sym = mode == 1 ? "P$SBd$Z" : "W$Sd$Z";
  else if (g.psf_method == 1)
    sym = mode == 1 ? "P$SBk$Z" : "W$Sk$Z";
  else
    sym = mode == 1 ? "P$SB$Z" : "W";
  put(f, plat::fmt<"01  %s">(sym));
  put(f, plat::fmt<"02  %s・x">(sym));

  write_points(f, recs,
               {forms::VXT_BV02,
                [](plat::LineWriter& f, const knt_jf_rec& r, int j) {
                  f.fmt<"04  %10.3f">(r.row(j).wd);
                  f.fmt<"05  %7.3f">(r.row(j).bx);
                  f.fmt<"06  %10.3f">(r.row(j).mw_b);
                },
                forms::VXT_BV03,
                [](plat::LineWriter& f, const knt_jf_rec& r) {
                  f.fmt<"04  %10.3f">(r.sum_wd);
                  f.fmt<"06  %10.3f">(r.sum_mw_b);
                },
                forms::VXT_BV04, false,
                [](plat::LineWriter& f, const knt_jf_rec& r) {
                  f.fmt<"05  %8.3f">(r.dx_b);
                  f.fmt<"06  %10.3f">(r.tr_mw_b);
                },
                false});
}

void write_jf_katsudo_pdt(const knt_jf_recs& recs, int level, int state, plat::LineWriter& f) {
  const int n = points_in_use();
  // The heading costs two rows. The separator also follows the last point here, so independent
  // sums add n and incremental ones nothing: level 2 with 3 and 5 pieces gives 5 + 10 + 2 + 1 =
  // 18.
  reserve(f, (level > 0 ? 5 : 3) + point_rows(recs) + (incremental() ? 0 : n) + 1);
  if (level > 0)
    put(f, plat::fmt<"$M%1d 重量およびモーメント(設計用値:%s)">(
               level, kStateNames[std::clamp(state, 0, 2)]));
  pdt_template(f, 0, forms::lines(1));
  pdt_template(f, 0, forms::lines(1));
  put(f, "00  ［滑動］");
  pdt_template(f, 0, forms::VXT_BV09);
  write_points(f, recs,
               {forms::VXT_BV10,
                [](plat::LineWriter& f, const knt_jf_rec& r, int j) {
                  f.fmt<"03  %10.3f">(r.row(j).wm);
                  f.fmt<"04  %4.2f">(r.row(j).psf);
                  f.fmt<"05  %10.3f">(r.row(j).wd);
                },
                forms::VXT_BV11,
                [](plat::LineWriter& f, const knt_jf_rec& r) {
                  f.fmt<"05\t%10.3f">(r.sum_wd); // a tab, not two blanks
                },
                forms::VXT_BV12, true, nullptr, false});
}

// Writes no "$M" heading, so the caller must have put one out before, either through
// write_jf_katsudo_pdt or by itself.
void write_jf_tento_pdt(const knt_jf_recs& recs, int check, plat::LineWriter& f) {
  const int n = points_in_use();
  int rows = (check == 1 ? 3 : 4) + point_rows(recs) + 1;
  for (int i = 0; i < n; ++i)
    if (!incremental() || (i + 1 < n && has_transfer(recs[i])))
      ++rows;
  reserve(f, rows);
  pdt_template(f, 0, forms::lines(1));
  put(f, check == 1 ? "00  ［転倒］" : "00  ［支持力:平均値］");
  pdt_template(f, 0, check == 1 ? forms::VXT_BV13 : forms::VXT_BV17);
  write_points(f, recs,
               {forms::VXT_BV14,
                [](plat::LineWriter& f, const knt_jf_rec& r, int j) {
                  f.fmt<"03  %10.3f">(r.row(j).wm);
                  f.fmt<"04  %4.2f">(r.row(j).psf);
                  f.fmt<"05  %10.3f">(r.row(j).wd);
                  f.fmt<"06  %7.3f">(r.row(j).bx);
                  f.fmt<"07  %10.3f">(r.row(j).mw_b);
                },
                forms::VXT_BV15,
                [](plat::LineWriter& f, const knt_jf_rec& r) {
                  f.fmt<"05  %10.3f">(r.sum_wd);
                  f.fmt<"07  %10.3f">(r.sum_mw_b);
                },
                forms::VXT_BV16, false,
                [](plat::LineWriter& f, const knt_jf_rec& r) {
                  f.fmt<"06  %7.3f">(r.dx_b);
                  f.fmt<"07  %10.3f">(r.tr_mw_b);
                },
                false});
}

// Kind 0 picks its title by the method and treats any level but 1 as 2. The other kinds write the
// title only for a level above 0, so several tables can share one.
void write_kansei_pdt(const knt_jf_recs& recs, int level, int kind, plat::LineWriter& f) {
  const int n = points_in_use();
  int base = kind == 0 ? 2 : (level > 0 ? 3 : 1);
  // One line between points is counted without a test, since this table has either a separator or
  // a transfer there. Level 2 and kind 5 with 3 and 5 pieces give 3 + 3 + 10 + 1 = 17. The max
  // keeps an empty run from lowering the count.
  reserve(f, base + 3 + point_rows(recs) + std::max(n - 1, 0));
  if (kind == 0) {
    int lv = level == 1 ? 1 : 2;
    put(f, g.psf_method == 1 ? plat::fmt<"$M%d 慣性力およびモーメント(特性値)">(lv)
                             : plat::fmt<"$M%d 検討点毎の慣性力">(lv));
    pdt_template(f, 0, forms::lines(1));
  } else {
    if (level > 0) {
      f.sjfmt<"$M%1d 慣性力およびモーメント(設計用値:変動状態(レベル1地震動))">(level);
      pdt_template(f, 0, forms::lines(1));
    }
    pdt_template(f, 0, forms::lines(1));
    const char* check = kind == 5 ? "[滑動]" : kind == 6 ? "[転倒]" : "[支持力]";
    // The product is stored, not worked out here. The line takes point 0 as standing for the whole
    // table, while the rows below print kh_d of their own point.
    put(f, plat::fmt<"00   %s  γ$SKh$Z・Kh = %1.2f × %1.3f = %1.3f">(check, recs[0].kh_psf,
                                                                     recs[0].kh, recs[0].kh_d));
  }
  pdt_template(f, 0, forms::VXT_BH01);
  if (kind == 0 && g.psf_method == 1) {
    put(f, "01  W$Sk$Z");
    put(f, "02  P$SFk$Z");
    put(f, "03  P$SFk$Z・y");
  } else if (kind == 0) {
    put(f, "01  W");
    put(f, "02  P$SF$Z");
    put(f, "03  P$SF$Z・y");
  } else {
    // Case 8 is labelled with the characteristic weight, cases 5 and 6 with the design weight.
    put(f, kind == 8 ? "01  W$Sk$Z" : "01  W$Sd$Z");
    put(f, "02  P$SFd$Z");
    put(f, "03  P$SFd$Z・y");
  }
  // The transfer of the inertia moments is written whatever its value.
  write_points(f, recs,
               {forms::VXT_BH02,
                [](plat::LineWriter& f, const knt_jf_rec& r, int j) {
                  f.fmt<"03  %10.3f">(r.row(j).wd);
                  f.fmt<"04  %5.3f">(r.kh_d);
                  f.fmt<"05  %10.3f">(r.row(j).hk);
                  f.fmt<"06  %8.3f">(r.row(j).by);
                  f.fmt<"07  %10.3f">(r.row(j).mh_b);
                },
                forms::VXT_BH03,
                [](plat::LineWriter& f, const knt_jf_rec& r) {
                  f.fmt<"05  %10.3f">(r.sum_hk);
                  f.fmt<"07  %10.3f">(r.sum_mh_b);
                },
                forms::VXT_BH04, false,
                [](plat::LineWriter& f, const knt_jf_rec& r) {
                  f.fmt<"06  %8.3f">(r.dy_b);
                  f.fmt<"07  %10.3f">(r.tr_mh_b);
                },
                true});
}

// The separator goes in only once a name has been written, so a skipped first check leaves no
// leading mark: flags 0, 1, 0 give the first and third names joined by one "、".
std::string names_of_zero_flags(std::initializer_list<std::pair<int, const char*>> checks) {
  std::string text;
  for (auto [flag, name] : checks) {
    if (flag != 0)
      continue;
    if (!text.empty())
      text += "、";
    text += name;
  }
  return text;
}

std::string kansei_unit_text(int sliding, int overturning, int bearing) {
  return names_of_zero_flags({{sliding, "滑動"}, {overturning, "転倒"}, {bearing, "支持力"}});
}

namespace {

// What one round of the report covers. The flags say which design states get tables in it.
struct Pass {
  int row;   // tide row of the pieces and records
  int level; // heading level
  bool normal, seismic, receding;
};

// Begins in mid-sentence: the names of the checks have to be put directly before it.
constexpr const char* kCharNote = "照査時の部分係数は1.0のため、設計用値として特性値を使用する。";

// The case index fixes state and check: 1 to 3 are permanent, 5 and 6 seismic, 9 to 11 receding
// wave. Where jijyu_same says a case repeats other values, a note replaces its table.
void write_design_weights(plat::LineWriter& f, const Pass& p) {
  const knt_jf_set& s = knt_jf_tbl[p.row];
  if (p.normal) {
    write_jf_katsudo_pdt(s.jijyu[1], p.level, 0, f);
    write_jf_tento_pdt(s.jijyu[2], 1, f);
    write_jf_tento_pdt(s.jijyu[3], 0, f);
  }
  if (p.seismic) {
    bool one5 = s.jijyu_same[5] == 1, one6 = s.jijyu_same[6] == 1;
    auto heading = [&] {
      f.sjfmt<"$M%1d 重量およびモーメント(設計用値:変動状態(レベル1地震動))">(p.level);
      pdt_template(f, 0, forms::lines(3));
    };
    // One heading must come out in each branch. When sliding becomes a note, the heading is
    // written here because the overturning table has none; when overturning does, the sliding
    // table is called with level 0 so that the heading isn't repeated.
    if (one5 && one6) {
      heading();
      put(f, std::string("00    ※ 滑動、転倒") + kCharNote);
    } else if (one5) {
      heading();
      put(f, std::string("00    ※ 滑動") + kCharNote);
      write_jf_tento_pdt(s.jijyu[6], 1, f);
    } else if (one6) {
      heading();
      put(f, std::string("00    ※ 転倒") + kCharNote);
      write_jf_katsudo_pdt(s.jijyu[5], 0, 1, f);
    } else {
      write_jf_katsudo_pdt(s.jijyu[5], p.level, 1, f);
      write_jf_tento_pdt(s.jijyu[6], 1, f);
    }
  }
  if (p.receding) {
    // A note needs all three cases to agree. Values such as 1, 1, 2 fit neither note, so the three
    // tables are written in full.
    auto all = [&](int v) {
      return s.jijyu_same[9] == v && s.jijyu_same[10] == v && s.jijyu_same[11] == v;
    };
    auto heading = [&] {
      f.sjfmt<"$M%1d 重量およびモーメント(設計用値:変動状態(引き波))">(p.level);
      pdt_template(f, 0, forms::lines(3));
    };
    if (all(2)) {
      heading();
      put(f, "00    ※ 各係数は永続状態と同じため、永続状態の設計用値を使用する。");
    } else if (all(1)) {
      heading();
      put(f, std::string(
                 "00    ※ 滑動、転倒、平均値の係数は1.0のため、設計用値として特性値を使用する。"));
    } else {
      write_jf_katsudo_pdt(s.jijyu[9], p.level, 2, f);
      write_jf_tento_pdt(s.jijyu[10], 1, f);
      write_jf_tento_pdt(s.jijyu[11], 0, f);
    }
  }
}

void write_inertia(plat::LineWriter& f, const Pass& p) {
  const knt_jf_set& s = knt_jf_tbl[p.row];
  write_kansei_pdt(s.jijyu[0], p.level, 0, f);
  if (g.psf_method != 1)
    return;
  const int cases[] = {5, 6, 8};
  int flag[3];
  for (int i = 0; i < 3; ++i) {
    int c = cases[i];
    // A case counts as unchanged only if both its weights and its seismic coefficient equal the
    // characteristic ones. Flag 0 sends it to the note, flag 1 to a table of its own.
    flag[i] = s.jijyu_same[c] == 1 && s.kh_same[c] == 1 ? 0 : 1;
  }
  // Holds the heading level until a heading is out, then drops to 0. Flags 0, 1, 1 put it above
  // the note; flags 1, 1, 1 leave the note out and let the table of case 5 write it.
  int level = p.level;
  std::string text = kansei_unit_text(flag[0], flag[1], flag[2]);
  if (!text.empty()) {
    f.sjfmt<"$M%1d 慣性力およびモーメント(設計用値:変動状態(レベル1地震動))">(level);
    pdt_template(f, 0, forms::lines(2));
    put(f, "00    ※ " + text + kCharNote);
    level = 0;
  }
  for (int i = 0; i < 3; ++i) {
    if (flag[i] != 1)
      continue;
    write_kansei_pdt(s.jijyu[cases[i]], level, cases[i], f);
    level = 0;
  }
}

} // namespace

int write_jijyu_pdt() {
  // The figure set comes first, since the report refers to its files by name further down.
  write_jijyu_pza();
  PdtReport rep(kPdtJijyu, "JIJYU", plat::sj<"自重の算定">());
  plat::LineWriter& f = rep.out();
  put(f, "$M0 自重の算定");
  pdt_template(f, 1, forms::lines(1));

  std::vector<Pass> passes;
  if (jijyu_tide_free == 1) {
    // With tide_free set there is one pass on row 0, and its headings start at level 1 because no
    // tide heading stands above them.
    passes.push_back({0, 1, g.case_flags[6] == 1, g.case_flags[0] == 1, g.case_flags[5] == 1});
  } else {
    // Each tide row in use gets a pass at level 2, under its own "$M1" line. If none is in use the
    // list stays empty and the report holds just its title.
    for (int t = 0; t < kTideUsed; ++t)
      if (tide_row_on(t))
        passes.push_back({t, 2, case_on(t, 0), g.case_flags[1 + t] == 1, case_on(t, 2)});
  }

  bool first_row = true;
  for (const Pass& p : passes) {
    if (jijyu_tide_free != 1) {
      Line()
          .u("$M1  ")
          .raw(field_view(g.case_tide_nm[p.row]))
          .uf<"時 %+1.3fm (R.W.L.= %+1.3fm)">(g.case_tide[p.row], g.case_rwl[p.row])
          .to(f);
      pdt_template(f, first_row ? 0 : 1, forms::lines(1));
      first_row = false;
    }
    f.sjfmt<"$M%1d 各ブロックの重量、重心">(p.level);
    pdt_template(f, 0, forms::lines(1));
    write_blk_pc_pdt(f, jijyu_pc[p.row], 0);
    pdt_template(f, 0, forms::lines(2));
    // The figure is found by the tide row, so row 2 refers to BDV02.PZK; a run without tides uses
    // number 00.
    f.fmt<"$0                  BDV%02d.PZK">(jijyu_tide_free == 1 ? 0 : p.row);
    // The level doubles as the heading number, which works because passes have level 1 or 2; 3
    // would select the buoyancy title.
    write_knt_jf_pdt(knt_jf_tbl[p.row].jijyu[0], 0, p.level, f);
    if (g.psf_method == 1)
      write_design_weights(f, p);
    if (p.seismic)
      write_inertia(f, p);
  }

  rep.finish("帳票-自重算定  %s OPEN不可");
  return 0;
}

} // namespace eng
