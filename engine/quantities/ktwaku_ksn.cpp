// Caisson quantities per construction lift: the concrete of the caisson's members between the
// lift's levels and the formwork of its faces, with lift summaries and the base formwork.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_run.h"
#include "engine/core/marume.h"
#include "engine/quantities/write_ktwaku_pdt.h"
#include "engine/weight/blk_fields.h"
#include "engine/weight/list_ksn_members.h"
#include "report_files/report_text.h"

namespace eng {
namespace {

// Thicknesses, volumes and areas below this count as nil. It is a tenth of the last printed digit.
constexpr double kTiny = 0.0001;

struct ConcLine {
  std::string name, formula; // CP932
  double v;
};

// The results of one lift, all worked out before printing, because the report goes through the
// lifts once for concrete and again for formwork.
struct Lift {
  double h = 0.0;
  std::vector<ConcLine> conc;
  double conc_sum = 0.0;
  std::vector<ktwaku_item> items;
  double area_sum = 0.0;
};

// Levels of the caisson measured up from its base, and the clear lengths inside the chambers.
struct KsnDims {
  // K counts the chambers along B and J those along L; loops and face counts depend on this
  // pairing.
  int K, J;
  Footing ft;
  double H, bottom, foot_h, B, foot_l, L, a, a_h, foot_a;
  bool band, drop;
  double band_h, band_top, band_haunch, band_side, band_part;
  // Lc and Bc are sums over a whole row of chambers, and Lb and Bb are the same sums at the height
  // of the band. zb is the band's underside, zf the top of the footing haunch and zs the top of
  // the haunch on the bottom slab.
  double Lc, Bc, Lb, Bb, zb, zf, zs;
};

KsnDims dims_of(const blk_rec& r) {
  KsnDims d{};
  d.K = r.ksn_cell_cnt_x;
  d.J = r.ksn_cell_cnt_y;
  d.ft = r.ksn_footing;
  d.H = ksn_h(r);
  d.bottom = ksn_bottom(r);
  d.foot_h = ksn_foot_h(r);
  d.B = ksn_b(r);
  d.foot_l = ksn_foot_l(r);
  d.L = ksn_l(r);
  d.a = ksn_haunch(r);
  d.a_h = ksn_haunch2(r);
  d.foot_a = ksn_foot_haunch(r);
  d.band = r.ksn_hachi_on == 1;
  d.drop = r.ksn_hachi_drop == 1;
  d.band_h = ksn_band_h(r);
  d.band_top = ksn_band_top(r);
  d.band_haunch = ksn_band_haunch(r);
  d.band_side = ksn_band_side(r);
  d.band_part = ksn_band_part(r);
  d.Lc = d.L - 2 * ksn_side_y(r) - (d.J - 1) * ksn_part_y(r) - 2 * d.J * d.a;
  d.Bc = d.B - 2 * ksn_side_x(r) - (d.K - 1) * ksn_part_x(r) - 2 * d.K * d.a;
  // The band takes its side thickness off at both end walls and its partition thickness off both
  // faces of each partition. Lc 8.2, side 0.1, J 2 and part 0.05 give 7.9.
  d.Lb = d.Lc - 2 * d.band_side - 2 * (d.J - 1) * d.band_part;
  d.Bb = d.Bc - 2 * d.band_side - 2 * (d.K - 1) * d.band_part;
  // With H 10, a top part of 0.3 and a band of 1.0, the underside lies at 8.7.
  d.zb = d.H - d.band_top - d.band_h;
  d.zf = d.foot_h + d.foot_a;
  d.zs = d.bottom + d.a;
  return d;
}

// The band's corner haunches of every chamber, equal ones merged.
std::vector<ktwaku_item> band_corners(const KsnDims& d) {
  std::vector<ktwaku_item> list;
  const std::string a_name = plat::sj<"鉢巻部 隅角部ハンチA">();
  const std::string b_name = plat::sj<"鉢巻部 隅角部ハンチB">();
  const double hh = d.band_haunch;
  for (int i = 0; i < d.K; ++i)
    for (int j = 0; j < d.J; ++j) {
      // p and q are the thickenings at the two ends of the chamber along B, r and t those along L.
      // An outer chamber takes the side value where it meets an end wall; with K = 1 both p and q
      // do.
      const double p = i == 0 ? d.band_side : d.band_part;
      const double q = i == d.K - 1 ? d.band_side : d.band_part;
      const double r = j == 0 ? d.band_side : d.band_part;
      const double t = j == d.J - 1 ? d.band_side : d.band_part;
      // The corners go round the chamber, and each pairs one thickening along B with one along L.
      const double corner[4][2] = {{p, r}, {q, r}, {q, t}, {p, t}};
      for (const auto& c : corner) {
        const double u = c[0], w = c[1];
        // With no thickening on either side the corner is a plain haunch, so another type is used
        // and no third size is passed.
        if (u + w >= kTiny)
          add_ktwaku_corner(list, a_name, 6, d.a_h, hh, u + w, 1);
        else
          add_ktwaku_corner(list, a_name, 2, d.a_h, hh, 0.0, 1);
        // Each corner also has two flanking pieces, which use u and w in exchanged roles. Each
        // piece tests its own third size, so one may be plain while the other is not.
        if (w >= kTiny)
          add_ktwaku_corner(list, b_name, 7, u, hh, w, 1);
        else
          add_ktwaku_corner(list, b_name, 4, u, hh, 0.0, 1);
        if (u >= kTiny)
          add_ktwaku_corner(list, b_name, 7, w, hh, u, 1);
        else
          add_ktwaku_corner(list, b_name, 4, w, hh, 0.0, 1);
      }
    }
  return list;
}

// The formwork faces of the lift between the levels E and D = E + h.
std::vector<ktwaku_item> lift_items(const KsnDims& d, double E, double h) {
  // Decides first which features the lift contains and shortens the inner height by them, then
  // lists the faces. Names, types and counts go to both output files through the same items.
  const double D = E + h;
  // The footing belongs to the lift that has the top of the footing haunch strictly between its
  // levels; other lifts are treated as having none.
  const Footing f = D > d.zf && d.zf > E ? d.ft : Footing::none;
  // 1 means the lift holds the band's underside together with the haunch below it, 2 that it
  // starts above the underside, 0 neither. With zb 8.7 and a haunch of 0.2, a lift from 0 to 5
  // gives 0, one from 5 to 10 gives 1 and one from 9 to 10 gives 2.
  const int gb = D > d.zb && d.zb - d.band_haunch > E ? 1 : E > d.zb ? 2 : 0;
  // zs - a is the top of the bottom slab, so the lift must start below the slab's top and end
  // above its haunch.
  const bool s = D > d.zs && d.zs - d.a > E;
  const double hf = h - d.foot_h - d.foot_a;
  // The height of the plain chamber faces. The slab and its haunch come off at the bottom, the
  // band and its haunch at the top: 5.0 with a band of 1.0 and a haunch of 0.2 leaves 3.8.
  double hi = h;
  if (s)
    hi -= d.bottom + d.a;
  if (gb == 1) {
    hi -= d.band_h + d.band_haunch;
    if (d.drop)
      hi -= d.band_top;
  }
  const double hb = gb == 1 ? D - d.zb : h;
  const int K = d.K, J = d.J;
  const bool both = footing_on_both_sides(f);

  std::vector<ktwaku_item> v;
  auto add = [&v](const char* name, int type, double d1, double d2, double d3, int n) {
    v.push_back(make_ktwaku_item(plat::sj(name), type, d1, d2, d3, n));
  };
  // A sloped band haunch whose thickening is nil is a vertical face.
  auto add_slope = [&add](const char* name, double d1, double d2, double d3, int n) {
    if (std::fabs(d3) < kTiny)
      add(name, 1, d1, d2, 0.0, n);
    else
      add(name, 5, d1, d2, d3, n);
  };

  if (both)
    add("側壁  縦断側", 1, d.L, hf, 0, 2);
  else if (f == Footing::none)
    add("側壁  縦断側", 1, d.L, h, 0, 2);
  else if (footing_on_sea_side(f)) {
    add("側壁  縦断側(港外側)", 1, d.L, hf, 0, 1);
    add("側壁  縦断側(港内側)", 1, d.L, h, 0, 1);
  } else {
    add("側壁  縦断側(港外側)", 1, d.L, h, 0, 1);
    add("側壁  縦断側(港内側)", 1, d.L, hf, 0, 1);
  }
  add("側壁  横断側", 1, d.B, h, 0, 2);
  // The length already spans all J chambers, so only the K rows are counted, with two faces each.
  add("内側  縦断側", 1, d.Lc, hi, 0, 2 * K);
  add("内側  横断側", 1, d.Bc, hi, 0, 2 * J);
  add("垂直ハンチ", 2, d.a, hi, 0, 4 * K * J);
  if (gb == 1 && d.drop) {
    add("内側  縦断側 (鉢巻上)", 1, d.Lc, d.band_top, 0, 2);
    add("内側  横断側 (鉢巻上)", 1, d.Bc, d.band_top, 0, 2);
    add("垂直ハンチ   (鉢巻上)", 2, d.a, d.band_top, 0, 4);
  }
  // The haunch on the slab runs round each chamber, which also gives four corner pieces per
  // chamber.
  if (s) {
    add("水平ハンチ縦断側", 2, d.a, d.Lc, 0, 2 * K);
    add("水平ハンチ横断側", 2, d.a, d.Bc, 0, 2 * J);
    add("隅角部ハンチ", 3, d.a, d.a, 0, 4 * K * J);
  }
  if (f != Footing::none) {
    const bool horizontal = footing_horizontal(f);
    add("フーチング縦断側", 1, d.L, d.foot_h, 0, both ? 2 : 1);
    add("フーチング横断側", 1, d.foot_l, d.foot_h, 0, both ? 4 : 2);
    if (horizontal)
      add("フーチングハンチ縦断側", 2, d.foot_a, d.L, 0, both ? 2 : 1);
    add("フーチングハンチ横断側", 4, horizontal ? d.foot_a : d.foot_l, d.foot_a, 0, both ? 4 : 2);
  }
  if (d.band && gb >= 1) {
    add("鉢巻部 内側 法平", 1, d.Lb, hb, 0, 2 * K);
    add("鉢巻部 内側 法直", 1, d.Bb, hb, 0, 2 * J);
    add("鉢巻部 垂直ハンチ", 2, d.a, hb, 0, 4 * K * J);
  }
  if (d.band && gb == 1) {
    // The two outermost faces carry the side thickening and the remaining ones the partition
    // thickening: K = 3 gives 2 and 4, and K = 1 leaves a count of 0 for the partitions.
    add_slope("鉢巻部 水平ハンチ 法平", d.Lb, d.band_haunch, d.band_side, 2);
    add_slope("鉢巻部 水平ハンチ 法平", d.Lb, d.band_haunch, d.band_part, 2 * K - 2);
    add_slope("鉢巻部 水平ハンチ 法直", d.Bb, d.band_haunch, d.band_side, 2);
    add_slope("鉢巻部 水平ハンチ 法直", d.Bb, d.band_haunch, d.band_part, 2 * J - 2);
    // Merged corners pass through make_ktwaku_item again with their final count, like the other
    // faces of the lift.
    for (const ktwaku_item& c : band_corners(d))
      v.push_back(make_ktwaku_item(c.name, c.type, c.d1, c.d2, c.d3, c.n));
  }
  return v;
}

std::vector<ConcLine> lift_concrete(int slot, double E, double D, double& sum) {
  // One member list per call: a caisson of 8 x 8 chambers fills it, so it lives on the heap.
  auto list = std::make_unique<bhl_rec>();
  double x_m, x_w, x_n, x_p, x_c[kKsnCellMax];
  // The upper level is passed before the lower one, the reverse of this function's own order. The
  // values from x_m to x_c have to be supplied but are not used here.
  list_ksn_members(slot, *list, D, E, x_m, x_w, x_n, x_p, x_c);
  std::vector<ConcLine> out;
  sum = 0.0;
  // The count is bounded by kKsnMemMax before it serves as a loop limit over the list.
  const int cnt = within(list->cnt, kKsnMemMax);
  for (int m = 0; m < cnt; ++m) {
    // A stored divisor of 0 stands for no divisor, and taking 1 keeps the division below defined.
    const int div = list->div[m] == 0 ? 1 : list->div[m];
    // Each volume is rounded before it is added, so the sum agrees with the printed rows. Sizes 2,
    // 5 and 0.3 with divisor 2 and number 4 give 6.000.
    const double v = require_finite(
        marume(list->w[m] * list->l[m] * list->h[m] / div * list->num[m], 0.001, Round::ordinary),
        "コンクリート体積");
    // Only the size is tested, so a negative volume is kept and lowers the sum.
    if (std::fabs(v) < kTiny)
      continue;
    out.push_back({ktwaku_member_name(list->name1[m], list->name2[m], kKsnNameLen),
                   ktwaku_member_formula(list->w[m], list->h[m], list->l[m], div, list->num[m]),
                   v});
    sum += v;
  }
  return out;
}

// Head of one lift's table in both files; volume: the concrete table, else the formwork one.
void lift_head(TextLines& pdt, TextLines& csv, bool several, int k, double h, bool volume) {
  // Only a caisson built in several lifts gets the numbered heading with its height; k counts from
  // 0 and is printed from 1.
  if (several) {
    pdt_template(pdt.out(), 0, forms::lines(2));
    pdt.line<"01     %d断面 (h =%6.3fm)">(k + 1, h);
  } else {
    pdt_template(pdt.out(), 0, forms::lines(1));
  }
  const char* unit = volume ? "03   体積 (m$U3$Z)" : "03   面積 (m$U2$Z)";
  pdt_template(pdt.out(), 0, forms::VXT_WK00);
  pdt.line(unit);
  pdt_table_head(pdt.out(), forms::VXT_WK00);
  pdt.line(unit);
  if (several)
    csv.line<",%d断面 (h =%6.3fm)">(k + 1, h);
  csv.line(volume ? ",名称,算定式,体積(m3)" : ",名称,算定式,面積(m2)");
}

void lift_foot(TextLines& pdt, TextLines& csv, double sum) {
  pdt_template(pdt.out(), 0, forms::VXT_WK02);
  pdt.line<"03  %1.3f">(sum);
  pdt.line("$H  ");
  csv.line<",計,,%1.3f">(sum);
}

// The lift summary of both files; volume: concrete sums, else formwork sums.
void summary(TextLines& pdt, TextLines& csv, const std::vector<Lift>& lifts, bool volume) {
  const char* head = volume ? "03   体積 (m$U3$Z)" : "03   面積 (m$U2$Z)";
  pdt_template(pdt.out(), 0, forms::lines(1));
  pdt_template(pdt.out(), 0, forms::VXT_WK03);
  pdt.line(head);
  csv.blank();
  csv.line(volume ? ",段,高さ,体積(m3)" : ",段,高さ,面積(m2)");
  double h_sum = 0.0, q_sum = 0.0;
  for (std::size_t k = 0; k < lifts.size(); ++k) {
    // One routine serves both summaries; the flag selects the sum here and the matching units and
    // messages elsewhere.
    const double q = volume ? lifts[k].conc_sum : lifts[k].area_sum;
    pdt_template(pdt.out(), 0, forms::VXT_WK04);
    pdt.line<"01  %d断面">(static_cast<int>(k) + 1);
    pdt.line<"02  %1.3f">(lifts[k].h);
    pdt.line<"03  %1.3f">(q);
    csv.line<",%d断面,%1.3f,%1.3f">(static_cast<int>(k) + 1, lifts[k].h, q);
    h_sum += lifts[k].h;
    q_sum += q;
  }
  pdt_template(pdt.out(), 0, forms::VXT_WK05);
  // The report is written first, so checking the sums here covers the CSV row that follows as
  // well.
  pdt.line<"02  %1.3f">(require_finite(h_sum, "施工高さ"));
  pdt.line<"03  %1.3f">(require_finite(q_sum, volume ? "コンクリート体積" : "型枠面積"));
  csv.line<",計,%1.3f,%1.3f">(h_sum, q_sum);
}

} // namespace

// Computes every lift before writing the first line, so the finite checks on heights, volumes,
// areas and the base come ahead of this function's output.
int write_ktwaku_ksn(const blk_rec& r, int slot, TextLines& pdt, TextLines& csv) {
  const KsnDims d = dims_of(r);
  std::vector<Lift> lifts;
  // Entered lift heights count only when there are two or more; with none or one, a single lift of
  // the full height H is used.
  const int pitch = within(r.ksn_pitch_cnt, kKsnPitchMax);
  if (pitch > 1)
    for (int k = 0; k < pitch; ++k)
      lifts.emplace_back().h = r.ksn_pitch[k];
  else
    lifts.emplace_back().h = d.H;
  const bool several = lifts.size() > 1;

  // E is the level where the next lift starts, so the lifts must be taken from the base upward.
  // Heights 4, 3 and 3 give 0 to 4, 4 to 7 and 7 to 10.
  double E = 0.0;
  for (Lift& lift : lifts) {
    const double h = require_finite(lift.h, "施工高さ");
    lift.conc = lift_concrete(slot, E, E + h, lift.conc_sum);
    lift.items = lift_items(d, E, h);
    for (const ktwaku_item& it : lift.items)
      lift.area_sum += it.area;
    require_finite(lift.conc_sum, "コンクリート体積");
    require_finite(lift.area_sum, "型枠面積");
    E += h;
  }
  // The base width takes in the footings: B 10 with two footings of 1.5 gives 13.
  const double base_b = d.B + footing_count(d.ft) * d.foot_l;
  const double base_area = require_finite(base_b * d.L, "底面積");

  const std::string name = field_text(r.ksn_name);
  pdt_template(pdt.out(), 0, forms::lines(2));
  pdt.line<"00  〔%s〕">(name.c_str());
  pdt_template(pdt.out(), 0, forms::lines(1));
  pdt.line("00    [コンクリート体積]");
  csv.line<"〔%s〕">(name.c_str());
  csv.line(",[コンクリート体積]");
  for (std::size_t k = 0; k < lifts.size(); ++k) {
    const Lift& lift = lifts[k];
    lift_head(pdt, csv, several, static_cast<int>(k), lift.h, true);
    for (const ConcLine& c : lift.conc) {
      pdt_template(pdt.out(), 0, forms::VXT_WK01);
      pdt.line<"01  %s">(c.name.c_str());
      pdt.line<"02  %s">(c.formula.c_str());
      pdt.line<"03  %1.3f">(c.v);
      csv.line<",%s,%s,%1.3f">(c.name.c_str(), c.formula.c_str(), c.v);
    }
    lift_foot(pdt, csv, lift.conc_sum);
  }
  if (several)
    summary(pdt, csv, lifts, true);

  pdt_template(pdt.out(), 1, forms::lines(1));
  pdt.line("00    [型枠面積]");
  csv.blank();
  csv.line(",[型枠面積]");
  for (std::size_t k = 0; k < lifts.size(); ++k) {
    const Lift& lift = lifts[k];
    lift_head(pdt, csv, several, static_cast<int>(k), lift.h, false);
    for (const ktwaku_item& it : lift.items) {
      // A negative area (a clear length below zero) is printed, so the lines add up to the sum.
      if (std::fabs(it.area) < kTiny)
        continue;
      pdt_template(pdt.out(), 0, forms::VXT_WK01);
      pdt.line<"01  %s">(it.name.c_str());
      pdt.put_raw(ktwaku_formula_pdt(it));
      pdt.end();
      pdt.line<"03  %1.3f">(it.area);
      // The row is put together from three pieces, and the formula text has to bring the separator
      // after the name itself, as neither neighbour writes one there.
      csv.put<",%s">(it.name.c_str());
      csv.put_raw(ktwaku_formula_csv(it));
      csv.line<",%1.3f">(it.area);
    }
    lift_foot(pdt, csv, lift.area_sum);
  }
  if (several)
    summary(pdt, csv, lifts, false);

  // The base formwork is reported once for the whole caisson and is not part of the lift sums or
  // their summary.
  pdt_template(pdt.out(), 0, forms::lines(2));
  pdt.line("01    [底面型枠]");
  pdt_template(pdt.out(), 0, forms::VXT_WK00);
  pdt.line("03   数量 (m$U2$Z)");
  pdt_template_closing(pdt.out(), 0, forms::VXT_WK01);
  pdt.line("01  底面積");
  pdt.line<"02  %6.3f×%6.3f">(base_b, d.L);
  pdt.line<"03  %1.3f">(base_area);
  pdt_template(pdt.out(), 0, forms::lines(2));
  csv.blank();
  csv.line(",[底面型枠]");
  csv.line(",名称,算定式,面積(m2)");
  csv.line<",底面積,%6.3f×%6.3f,%1.3f">(base_b, d.L, base_area);
  csv.blank();
  return 0;
}

} // namespace eng
