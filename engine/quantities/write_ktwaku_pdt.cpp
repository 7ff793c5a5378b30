/*
 * Writes the formwork calculation for blocks of kinds 2, 3 and 5, once as a report and once as a
 * CSV. write_ktwaku_pdt goes through the blocks by number and hands each to the writer for its
 * kind, with one TextLines for each output. The other functions are the parts such a table is
 * built from: items, formula texts, merged corners and the concrete volumes. An item's type
 * selects both its area and its formula text, so a new type needs a branch in ktwaku_area and in
 * formula.
 */
#include "engine/quantities/write_ktwaku_pdt.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "engine/core/report_file.h"
#include "engine/weight/jijyu_tables.h"
#include "platform/file_lookup.h"
#include "report_files/check_files.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

constexpr char kFailure[] = "帳票-型枠の算定  %s OPEN不可";

// Formula texts of the types: types 1..4 share one form with a prefix.
const char* type_prefix(int type) {
  switch (type) {
  case 2:
    return "√2×";
  case 3:
    return "1/2×√3×";
  case 4:
    return "1/2×";
  default:
    return "";
  }
}

std::string times_n(int n) {
  return n < 2 ? std::string() : sjf<"×%d">(n);
}

std::string formula(const ktwaku_item& it, bool csv) {
  const std::string n = times_n(it.n);
  const double d1 = require_finite(it.d1, "型枠寸法"), d2 = require_finite(it.d2, "型枠寸法"),
               d3 = require_finite(it.d3, "型枠寸法");
  // Types below 1 also land here and print without a prefix, in step with ktwaku_area, which gives
  // them d1 × d2 × n.
  if (it.type <= 4)
    return sjf(csv ? ",%s%6.3f×%6.3f%s" : "02  %s%6.3f×%6.3f%s",
               plat::sj(type_prefix(it.type)).c_str(), d1, d2, n.c_str());
  if (it.type == 5)
    return sjf(csv ? ",%6.3f×√(%6.3f^2+%6.3f^2)%s" : "02  %6.3f×√(%6.3f$U2$Z+%6.3f$U2$Z)%s", d1, d2,
               d3, n.c_str());
  if (it.type == 6)
    return sjf(csv ? ",√2×%6.3f×√{%6.3f^2+(%6.3f/√2)^2}%s"
                   : "02  √2×%6.3f×√{%6.3f$U2$Z+(%6.3f/√2)$U2$Z}%s",
               d1, d2, d3, n.c_str());
  return sjf(csv ? ",1/2×%6.3f×√(%6.3f^2+%6.3f^2)%s" : "02  1/2×%6.3f×√(%6.3f$U2$Z+%6.3f$U2$Z)%s",
             d1, d2, d3, n.c_str());
}

// One block of these kinds switched on in one knt_tbl entry is enough to start the report; the
// loop in write_ktwaku_pdt does not repeat this test per block.
bool related_block_exists() {
  const int knt = within(g.knt_cnt, kKntMax);
  for (int b = 0; b < kBlkMax; ++b) {
    const int kind = g.blk_tbl[b].kind;
    if (kind != 2 && kind != 3 && kind != 5)
      continue;
    for (int j = 0; j < knt; ++j)
      if (g.knt_tbl[j].blk_sw[b] == 1)
        return true;
  }
  return false;
}

// The tide row whose weight pieces the concrete tables read.
int conc_tide_row() {
  if (jijyu_tide_free == 1)
    return 0;
  // The first row that is on wins, and row 0 also serves when none is.
  for (int r = 0; r < 4; ++r)
    if (tide_row_on(r))
      return r;
  return 0;
}

} // namespace

// With d1 = 2, d2 = 3, d3 = 4 and n = 2, type 5 gives 2 × 5 × 2 = 20 and type 7, through the
// default branch, half of that.
double ktwaku_area(int type, double d1, double d2, double d3, int n) {
  const double r2 = std::sqrt(2.0);
  switch (type) {
  case 1:
    return d1 * d2 * n;
  case 2:
    return r2 * d1 * d2 * n;
  case 3:
    return std::sqrt(3.0) / 2.0 * d1 * d2 * n;
  case 4:
    return 0.5 * d1 * d2 * n;
  case 5:
    return d1 * std::sqrt(d2 * d2 + d3 * d3) * n;
  case 6:
    return r2 * d1 * std::sqrt(d2 * d2 + (d3 / r2) * (d3 / r2)) * n;
  default:
    return type < 1 ? d1 * d2 * n : 0.5 * d1 * std::sqrt(d2 * d2 + d3 * d3) * n;
  }
}

ktwaku_item make_ktwaku_item(const std::string& name_cp932, int type, double d1, double d2,
                             double d3, int n) {
  ktwaku_item it{name_cp932, type, d1, d2, d3, n, 0.0};
  // The rounded area belongs to the count given here; changing n on the item later does not update
  // it.
  it.area =
      require_finite(marume(ktwaku_area(type, d1, d2, d3, n), 0.001, Round::ordinary), "型枠面積");
  return it;
}

std::string ktwaku_formula_pdt(const ktwaku_item& it) {
  return formula(it, false);
}

std::string ktwaku_formula_csv(const ktwaku_item& it) {
  return formula(it, true);
}

// Strips blanks at both ends in place and returns how many went, or -1 for null. For two blanks,
// ab and one blank, len falls from 5 to 4 and lead is 2, so the text becomes ab and the result is
// 5 - 2 = 3. Only the single-byte blank counts.
int trim_blanks(char* text) {
  if (text == nullptr)
    return -1;
  std::size_t len = std::strlen(text);
  const std::size_t all = len;
  while (len > 0 && text[len - 1] == ' ')
    --len;
  text[len] = '\0';
  std::size_t lead = 0;
  while (lead < len && text[lead] == ' ')
    ++lead;
  std::memmove(text, text + lead, len - lead + 1);
  return static_cast<int>(all - (len - lead));
}

std::string ktwaku_member_name(const char* half1, const char* half2, std::size_t size) {
  std::string a = field_text(half1, size), b = field_text(half2, size);
  trim_blanks(a.data());
  trim_blanks(b.data());
  // Trimming moves the terminator but not the size of the std::string, so c_str() is needed to
  // drop the leftover bytes behind it.
  return std::string(a.c_str()) + " " + b.c_str();
}

std::string ktwaku_member_formula(double a, double b, double c, int div, int num) {
  // The sign of div only sets the leading minus and its size picks the fraction: -2 with num 3
  // gives a minus, the three lengths, ×1/2 and ×3.
  const int m = std::abs(div);
  const char* factor = m == 2 ? "×1/2" : m == 3 ? "×1/3" : "";
  const std::string n = num == 1 ? std::string() : sjf<"×%d">(num);
  return sjf<"%s%6.3f×%6.3f×%6.3f">(div < 0 ? "-" : "", require_finite(a, "部材寸法"),
                                    require_finite(b, "部材寸法"), require_finite(c, "部材寸法")) +
         plat::sj(factor) + n;
}

// Adds n to the first corner of the same type whose three lengths agree within 0.0001, keeping
// that entry's name, or appends a new one. The area stays 0.0 either way, because the count can
// still grow; it has to be worked out after the last call.
void add_ktwaku_corner(std::vector<ktwaku_item>& corners, const std::string& name_cp932, int type,
                       double d1, double d2, double d3, int n) {
  for (ktwaku_item& c : corners)
    if (c.type == type && std::fabs(c.d1 - d1) < 0.0001 && std::fabs(c.d2 - d2) < 0.0001 &&
        std::fabs(c.d3 - d3) < 0.0001) {
      c.n += n;
      return;
    }
  corners.push_back(ktwaku_item{name_cp932, type, d1, d2, d3, n, 0.0});
}

int write_ktwaku_conc(int slot, TextLines& pdt, TextLines& csv) {
  const blk_pc_set& set = jijyu_pc[conc_tide_row()];
  const blk_pc_rec* main = nullptr;
  const int cnt = within(set.pc_cnt, kPcMax);
  // The loop does not stop at a match, so the last piece with this slot and cont 0 is used.
  // Without one the function returns 1 before writing a line.
  for (int i = 0; i < cnt; ++i) {
    const blk_pc_rec& pc = set.pc[i];
    if (pc.blk == slot && pc.cont == 0)
      main = &pc;
  }
  if (main == nullptr)
    return 1;
  pdt_template(pdt.out(), 0, forms::lines(1));
  pdt.line("00    [コンクリート]");
  pdt_template(pdt.out(), 0, forms::VXT_WK00);
  pdt.line("03   V (m$U3$Z)");
  csv.line(",, [コンクリート]");
  csv.line(",,名称,計算式,V (m3)");
  const int mem = within(main->mem_cnt, kPcMemMax);
  for (int m = 0; m < mem; ++m) {
    const std::string name = ktwaku_member_name(main->mem[m].name, main->mem[m].note, kPcNameLen);
    const std::string f = ktwaku_member_formula(main->mem[m].b, main->mem[m].h, main->mem[m].l,
                                                main->mem[m].div, main->mem[m].n);
    const double v = require_finite(main->mem[m].v, "コンクリート体積");
    pdt_template(pdt.out(), 0, forms::VXT_WK01);
    pdt.line<"01  %s">(name.c_str());
    pdt.line<"02  %s">(f.c_str());
    pdt.line<"03  %1.3f">(v);
    csv.line<",,%s,%s,%1.3f">(name.c_str(), f.c_str(), v);
  }
  // The total is the stored volume, not a sum of the printed lines, so it can differ from them in
  // the last digit.
  const double sum = require_finite(main->sum_v, "コンクリート体積");
  pdt_template(pdt.out(), 0, forms::VXT_WK02);
  pdt.line<"03  %1.3f">(sum);
  pdt_template(pdt.out(), 0, forms::lines(2));
  csv.line<",,合計,,%1.3f">(sum);
  csv.blank();
  return 0;
}

int write_ktwaku_pdt() {
  if (!related_block_exists())
    return 0;
  plat::LineWriter csv_file;
  PdtReport report(kPdtKtwaku, "KTWAKU", plat::sj<"型枠の算定">());
  TextLines pdt(report.out()), csv(csv_file);
  pdt.line("$M0 型枠の算定");
  pdt_template(pdt.out(), 1, forms::lines(1));
  // The outer loop runs over block numbers and the inner one over table slots, so output follows
  // blk_no; slots sharing a number keep their table order, and a number outside 0 to kBlkMax - 1
  // is not written.
  for (int k = 0; k < kBlkMax; ++k)
    for (int b = 0; b < kBlkMax; ++b) {
      const blk_rec& r = g.blk_tbl[b];
      if (r.kind < 0 || g.blk_no[b] != k)
        continue;
      if (r.kind == 2)
        write_ktwaku_ksn(r, b, pdt, csv);
      else if (r.kind == 3)
        write_ktwaku_cel(r, b, pdt, csv);
      else if (r.kind == 5)
        write_ktwaku_lbk(r, b, pdt, csv);
    }
  write_engine_file(plat::here(kKtwakuCsv), csv_file.bytes(), kFailure);
  report.finish(kFailure);
  return 0;
}

} // namespace eng
