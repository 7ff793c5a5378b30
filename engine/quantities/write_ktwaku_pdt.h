// Formwork and concrete quantities of caissons, cellular and L-shaped blocks: the report
// "%02dKTWAKU.PDT" (report-number entry 23) and "型枠の算定.CSV", each quantity with the formula
// that gave it so the engineer can check it by hand.
#pragma once

#include <string>
#include <vector>

#include "engine/core/chk_lines.h"
#include "engine/core/tables.h"

namespace eng {

// One formwork face: its area by formula type 1..7 (see ktwaku_area), then rounded to 0.001.
struct ktwaku_item {
  std::string name; // CP932
  int type = 1;
  double d1 = 0.0, d2 = 0.0, d3 = 0.0;
  int n = 0;
  double area = 0.0;
};

// Unrounded area of a formwork item: 1 d1 d2 n, 2 √2 d1 d2 n, 3 √3/2 d1 d2 n, 4 d1 d2 n / 2,
// 5 d1 √(d2² + d3²) n, 6 √2 d1 √(d2² + (d3/√2)²) n, any other d1 √(d2² + d3²) n / 2.
double ktwaku_area(int type, double d1, double d2, double d3, int n);

// The item with its area computed and rounded.
ktwaku_item make_ktwaku_item(const std::string& name_cp932, int type, double d1, double d2,
                             double d3, int n);

// The formula text of an item for the report (field "02  ...") or for the CSV (",...").
std::string ktwaku_formula_pdt(const ktwaku_item& it);
std::string ktwaku_formula_csv(const ktwaku_item& it);

// Removes trailing, then leading blanks (0x20 only) in place. Bytes removed, -1 for nullptr.
int trim_blanks(char* text);

// "name1 name2" of a member from its two name fields, each trimmed.
std::string ktwaku_member_name(const char* half1, const char* half2, std::size_t size);

// Dimensions, factor and multiplier text of a concrete member: "%6.3f×%6.3f×%6.3f" with
// "×1/2" or "×1/3" for the divisor's magnitude and "×n" for a multiplier other than 1; a
// deducted member (negative divisor) is preceded by "-".
std::string ktwaku_member_formula(double a, double b, double c, int div, int num);

// Adds n to the corner of the same type and dimensions (within 0.0001), else appends one.
void add_ktwaku_corner(std::vector<ktwaku_item>& corners, const std::string& name_cp932, int type,
                       double d1, double d2, double d3, int n);

// Block sections. pdt and csv are the open report and CSV.
int write_ktwaku_ksn(const blk_rec& r, int slot, TextLines& pdt, TextLines& csv);
int write_ktwaku_cel(const blk_rec& r, int slot, TextLines& pdt, TextLines& csv);
int write_ktwaku_lbk(const blk_rec& r, int slot, TextLines& pdt, TextLines& csv);

// The concrete table of a cellular or L-shaped block from its main weight piece. 1 (nothing
// written) when the block has none.
int write_ktwaku_conc(int slot, TextLines& pdt, TextLines& csv);

// Writes both files when some caisson, cellular or L-shaped block is related to a study point;
// otherwise creates neither. A file that cannot be written is a fatal error. Returns 0.
int write_ktwaku_pdt();

} // namespace eng
