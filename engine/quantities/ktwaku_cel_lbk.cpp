// Cellular and L-shaped block quantities: the concrete table of the block's main weight piece
// and the formwork of its faces, the whole block in one section.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "engine/quantities/write_ktwaku_pdt.h"
#include "engine/weight/blk_fields.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

// An L-block face keeps the text of its formula, built when its area is.
struct LbkItem {
  std::string name, text; // CP932
  // Holds the area already rounded by lbk_item, so summing the items gives the sum of the printed
  // figures.
  double area;
};

// The size travels with the pointer because an array argument loses its length; callers pass
// sizeof of the field itself.
void block_title(TextLines& pdt, TextLines& csv, const char* name_field, std::size_t size) {
  const std::string name = field_text(name_field, size);
  pdt_template(pdt.out(), 0, forms::lines(2));
  pdt.line<"00  〔%s〕">(name.c_str());
  csv.line<",〔%s〕">(name.c_str());
}

void formwork_head(TextLines& pdt, TextLines& csv) {
  pdt_template(pdt.out(), 0, forms::lines(1));
  pdt.line("00    [型  枠]");
  pdt_template(pdt.out(), 0, forms::VXT_WK00);
  pdt.line("03   数量 (m$U2$Z)");
  csv.line(",, [型  枠]");
  csv.line(",,名称,計算式,数量 (m2)");
}

// Two overloads keep each argument's type. If ints went through the double version, a %d in the
// format would receive a double.
inline double checked(double x) {
  return require_finite(x, "型枠寸法");
}
inline int checked(int n) {
  return n;
}

// A face with its formula text from the format (UTF-8) and values (doubles, or ints for "%d").
template <class... A>
LbkItem lbk_item(const char* name, double area, const char* text_format, A... args) {
  // The area and the formula text are worked out separately by the caller, so a changed formula
  // has to be changed in both. The argument types must follow the format, double for %1.3f and int
  // for %d. Rounding to 0.001 happens here, before any summing.
  return {plat::sj(name), sjf(text_format, checked(args)...),
          require_finite(marume(area, 0.001, Round::ordinary), "型枠面積")};
}

} // namespace

// Collects the faces first and prints them afterwards, adding up the areas as they are written.
// The concrete table goes out before the formwork is worked out.
int write_ktwaku_cel(const blk_rec& r, int slot, TextLines& pdt, TextLines& csv) {
  block_title(pdt, csv, r.ksn_name, sizeof r.ksn_name);
  write_ktwaku_conc(slot, pdt, csv);

  const int K = r.ksn_cell_cnt_x, J = r.ksn_cell_cnt_y;
  const Footing ft = r.ksn_footing;
  const double H = ksn_h(r), L = ksn_l(r), B = ksn_b(r), a = ksn_haunch(r);
  const double foot_h = ksn_foot_h(r), foot_l = ksn_foot_l(r), foot_a = ksn_foot_haunch(r);
  // The clear length along L summed over all J chambers, without walls, partitions and haunch
  // legs. L 10, walls 0.4, J 2, partition 0.2 and a 0.2 give 10 - 0.8 - 0.2 - 0.8 = 8.2.
  const double Lc = L - 2 * ksn_side_y(r) - (J - 1) * ksn_part_y(r) - 2 * J * a;
  const double Bc = B - 2 * ksn_side_x(r) - (K - 1) * ksn_part_x(r) - 2 * K * a;
  // The wall height left above a footing and its haunch; it replaces H only on the sides that have
  // a footing.
  const double hf = H - foot_h - foot_a;
  const bool both = footing_on_both_sides(ft);

  std::vector<ktwaku_item> v;
  // The third size is fixed at 0.0, as the faces of this block are given by two sizes each.
  auto add = [&v](const char* name, int type, double d1, double d2, int n) {
    v.push_back(make_ktwaku_item(plat::sj(name), type, d1, d2, 0.0, n));
  };
  if (both)
    add("側壁  縦断側", 1, L, hf, 2);
  else if (ft == Footing::none)
    add("側壁  縦断側", 1, L, H, 2);
  else if (footing_on_sea_side(ft)) {
    add("側壁  縦断側(海側)", 1, L, hf, 1);
    add("側壁  縦断側(陸側)", 1, L, H, 1);
  } else {
    add("側壁  縦断側(海側)", 1, L, H, 1);
    add("側壁  縦断側(陸側)", 1, L, hf, 1);
  }
  add("側壁  横断側", 1, B, H, 2);
  // Lc already covers the J chambers of a row, so the count is two faces for each of the K rows;
  // the same holds for Bc with the roles exchanged.
  add("内側  縦断側", 1, Lc, H, 2 * K);
  add("内側  横断側", 1, Bc, H, 2 * J);
  add("垂直ハンチ", 2, a, H, 4 * K * J);
  if (ft != Footing::none) {
    const bool horizontal = footing_horizontal(ft);
    // Each footing has one long face and two end faces, hence 2 and 4 when both sides have one.
    add("フーチング縦断側", 1, L, foot_h, both ? 2 : 1);
    add("フーチング横断側", 1, foot_l, foot_h, both ? 4 : 2);
    if (horizontal)
      add("フーチングハンチ縦断側", 2, foot_a, L, both ? 2 : 1);
    add("フーチングハンチ横断側", 4, horizontal ? foot_a : foot_l, foot_a, both ? 4 : 2);
  }

  formwork_head(pdt, csv);
  double total = 0.0;
  // The formula is put raw and closed with end, while the CSV row drops the first character of its
  // formula because the row format already writes that separator. The formula must therefore not
  // be empty.
  for (const ktwaku_item& it : v) {
    const std::string f = ktwaku_formula_pdt(it);
    pdt_template(pdt.out(), 0, forms::VXT_WK01);
    pdt.line<"01  %s">(it.name.c_str());
    pdt.put_raw(f);
    pdt.end();
    pdt.line<"03  %1.3f">(it.area);
    // The CSV form of types 1..4 is the report's without its field mark.
    csv.line<",,%s,%s,%1.3f">(it.name.c_str(), ktwaku_formula_csv(it).substr(1).c_str(), it.area);
    total += it.area;
  }
  pdt_template(pdt.out(), 0, forms::VXT_WK02);
  pdt.line<"03  %1.3f">(require_finite(total, "型枠面積"));
  pdt_template(pdt.out(), 0, forms::lines(2));
  csv.line<",,合計,,%1.3f">(total);
  csv.blank();
  csv.blank();
  return 0;
}

// Writes the concrete table for any shape, then the formwork faces and a separate base table.
// Shape 3 stops after the concrete with a notice in both files and still returns 0.
int write_ktwaku_lbk(const blk_rec& r, int slot, TextLines& pdt, TextLines& csv) {
  block_title(pdt, csv, r.lbk_name, sizeof r.lbk_name);
  write_ktwaku_conc(slot, pdt, csv);

  const int shape = r.lbk_shape;
  if (shape == 3) {
    // The inclined front wall keeps other quantities in these fields: the face formulas
    // would give wrong areas, so none are given.
    pdt_template(pdt.out(), 0, forms::lines(1));
    pdt.line("00    [型  枠]  前壁傾斜形状の型枠は算定対象外");
    pdt_template(pdt.out(), 0, forms::lines(2));
    csv.line(",, [型  枠]  前壁傾斜形状の型枠は算定対象外");
    csv.blank();
    csv.blank();
    return 0;
  }
  const double H = lbk_h(r), Tt = lbk_tt(r), Hf = lbk_hf(r), Ha = lbk_ha(r);
  const double L = lbk_l(r), Tz = lbk_tz(r), Lf = lbk_lf(r), La = lbk_la(r);
  const double B = lbk_b(r), Tf = lbk_tf(r), Sh = lbk_sh(r), Sa = lbk_sa(r);
  const int N = lbk_fuheki_cnt(r);
  // u and vv are the horizontal run and the height of the buttress's sloped back, between its
  // upright part of depth Lf and its end height Hf.
  const double Lt = L + La, u = L - Tz - Lf, vv = H - Tt - Hf;
  // A sloped back of no height cannot cut the haunch (and must not divide by zero).
  const bool cut = Sh - Hf > 0.00001 && std::fabs(vv) >= 0.00001;
  // How far the sloped back has moved in by the top of the haunch. With u 3, vv 4, Sh 0.5 and Hf
  // 0.1 it is 3 / 4 * 0.4 = 0.3; without a cut it is 0.
  const double w = cut ? u / vv * (Sh - Hf) : 0.0;
  // The triangle of the buttress side starts above whichever is higher, the end height or the
  // haunch.
  const double hv = Hf - Sh >= 0.0001 ? Hf : Sh;
  const double r2 = std::sqrt(2.0);
  // The width of the front wall's back left free by N buttresses, each with a haunch on both
  // sides: B 10, Sh 0.2, Tf 0.3 and N 2 leave 8.6.
  const double Bw = B - (2 * Sh + Tf) * N;

  std::vector<LbkItem> v;
  v.push_back(lbk_item("底版(側面)", (Lt - La) * Tt * 2, "%1.3f×%1.3f×2", Lt - La, Tt));
  v.push_back(lbk_item("底版(背面)", B * Tt, "%1.3f×%1.3f", B, Tt));
  if (shape == 1 || shape == 2) {
    v.push_back(lbk_item("フーチング(側面)", La * Ha * 2, "%1.3f×%1.3f×2", La, Ha));
    v.push_back(lbk_item("フーチング(前面)", Ha * B, "%1.3f×%1.3f", Ha, B));
  }
  // The haunch end is a right triangle, with two equal legs Sa in shape 1 and legs La and Sa in
  // shape 2. The equal legs are what make the sloping front √2 * Sa long in shape 1.
  if (shape == 1)
    v.push_back(lbk_item("フーチングハンチ(側面)", Sa * 0.5 * Sa * 2, "1/2×%1.3f×%1.3f×2", Sa, Sa));
  else if (shape == 2)
    v.push_back(lbk_item("フーチングハンチ(側面)", La * 0.5 * Sa * 2, "1/2×%1.3f×%1.3f×2", La, Sa));
  if (shape == 1)
    v.push_back(lbk_item("フーチングハンチ(前面)", r2 * Sa * B, "√2×%1.3f×%1.3f", Sa, B));
  v.push_back(lbk_item("前壁(前面)", (H - Ha - Sa) * B, "%1.3f×%1.3f", H - Ha - Sa, B));
  v.push_back(lbk_item("前壁(背面)", Bw * (H - Tt - Sh), "%1.3f×%1.3f", Bw, H - Tt - Sh));
  v.push_back(lbk_item("前壁(側面)", Tz * (H - Tt) * 2, "%1.3f×%1.3f×2", Tz, H - Tt));
  // A buttress side is taken as an upright strip, a triangle and a low strip, each without the
  // part covered by the haunch. The strips are listed only when they reach beyond Sh, which keeps
  // negative sizes out.
  if (Lf > Sh)
    v.push_back(lbk_item("扶壁(側面:縦)", (Lf - Sh) * (H - Tt - Sh) * 2 * N, "%1.3f×%1.3f×%d",
                         Lf - Sh, H - Tt - Sh, 2 * N));
  v.push_back(lbk_item("扶壁(側面:三角)", (u - w) * 0.5 * (H - Tt - hv) * 2 * N,
                       "1/2×%1.3f×%1.3f×%d", u - w, H - Tt - hv, 2 * N));
  if (Hf > Sh)
    v.push_back(
        lbk_item("扶壁(側面:横)", u * (Hf - Sh) * 2 * N, "%1.3f×%1.3f×%d", u, Hf - Sh, 2 * N));
  if (Hf > 0.00001) {
    LbkItem it = lbk_item("扶壁(背面)", Tf * Hf * N, "%1.3f×%1.3f", Tf, Hf);
    // The factor is added to the text only for two or more buttresses, so a single one does not
    // read as times 1; the area contains N in either case.
    if (N >= 2)
      it.text += sjf<"×%d">(N);
    v.push_back(it);
  }
  {
    // The slope length is the hypotenuse of u and vv, so 3 and 4 give 5.
    LbkItem it = lbk_item("扶壁(背面:傾斜)", std::sqrt(u * u + vv * vv) * Tf * N,
                          "√(%1.3f$U2$Z + %1.3f$U2$Z)×%1.3f", u, vv, Tf);
    if (N >= 2)
      it.text += sjf<"×%d">(N);
    v.push_back(it);
  }
  // Length of the haunch along the buttress foot, from the front wall's own haunch to the back
  // end.
  const double O = Lt - La - Tz - Sh;
  if (cut) {
    // The cut makes the haunch face a trapezoid with sides O and O - w; 3.0 and 2.7 average to
    // 2.85. The end triangle below gets the hypotenuse of Sh and w for the same reason, and with w
    // = 0 both turn into the uncut formulas.
    LbkItem it = lbk_item("水平ハンチ:横断(側面)", r2 * Sh * (O + (O - w)) * 0.5 * 2 * N,
                          "√2×%1.3f×(%1.3f+%1.3f)×1/2×%d", Sh, O, O - w, 2 * N);
    v.push_back(it);
    v.push_back(lbk_item("水平ハンチ:横断(背面)", Sh * 0.5 * std::sqrt(Sh * Sh + w * w) * 2 * N,
                         "1/2×%1.3f×%1.3f×%d", Sh, std::sqrt(Sh * Sh + w * w), 2 * N));
  } else {
    v.push_back(
        lbk_item("水平ハンチ:横断(側面)", r2 * Sh * O * 2 * N, "√2×%1.3f×%1.3f×%d", Sh, O, 2 * N));
    v.push_back(lbk_item("水平ハンチ:横断(背面)", Sh * 0.5 * Sh * 2 * N, "1/2×%1.3f×%1.3f×%d", Sh,
                         Sh, 2 * N));
  }
  v.push_back(lbk_item("水平ハンチ:縦断(側面)", Sh * Sh * 0.5 * 2, "1/2×%1.3f×%1.3f×2", Sh, Sh));
  v.push_back(lbk_item("水平ハンチ:縦断(背面)", r2 * Sh * Bw, "√2×%1.3f×%1.3f", Sh, Bw));
  v.push_back(lbk_item("垂直ハンチ", r2 * Sh * (H - Tt - Sh) * 2 * N, "√2×%1.3f×%1.3f×%d", Sh,
                       H - Tt - Sh, 2 * N));
  // Where three haunches meet, the corner is an equilateral triangle of side √2 * Sh, whose area
  // is √3 / 2 * Sh². With Sh 0.2 that is 0.0346, kept as 0.035.
  v.push_back(lbk_item("隅角部ハンチ", Sh * Sh * (std::sqrt(3.0) * 0.5) * 2 * N,
                       "1/2×√3×%1.3f×%1.3f×%d", Sh, Sh, 2 * N));

  formwork_head(pdt, csv);
  double total = 0.0;
  for (const LbkItem& it : v) {
    pdt_template(pdt.out(), 0, forms::VXT_WK01);
    pdt.line<"01  %s">(it.name.c_str());
    pdt.line<"02  %s">(it.text.c_str());
    pdt.line<"03  %1.3f">(it.area);
    csv.line<",,%s,%s,%1.3f">(it.name.c_str(), it.text.c_str(), it.area);
    total += it.area;
  }
  // Checked before either file gets the total, since the CSV writes the same value further down.
  require_finite(total, "型枠面積");
  pdt_template(pdt.out(), 0, forms::VXT_WK02);
  pdt.line<"03  %1.3f">(total);

  // The base uses Lt, which includes the front footing. It has a table of its own and does not
  // enter the total above.
  const std::string base_text = sjf<"%1.3f×%1.3f">(Lt, B);
  const double base_area = require_finite(Lt * B, "底面積");
  pdt_template(pdt.out(), 0, forms::lines(2));
  pdt.line("01    [底面型枠]");
  pdt_template(pdt.out(), 0, forms::VXT_WK00);
  pdt.line("03   数量 (m$U2$Z)");
  pdt_template_closing(pdt.out(), 0, forms::VXT_WK01);
  pdt.line("01  底 面 積");
  pdt.line<"02  %s">(base_text.c_str());
  pdt.line<"03  %1.3f">(base_area);
  pdt_template(pdt.out(), 0, forms::lines(2));
  csv.line<",,合計,,%1.3f">(total);
  csv.blank();
  csv.line(",, [底面型枠]");
  csv.line(",,名称,計算式,数量 (m2)");
  csv.line<",,底 面 積,%s,%1.3f">(base_text.c_str(), base_area);
  csv.blank();
  csv.blank();
  return 0;
}

} // namespace eng
