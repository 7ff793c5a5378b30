#include "engine/run/write_res_dat.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/run/result_cases.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace eng {
namespace {

constexpr const char* kResWriteFail = "計算結果ファイル [VNQRES.DAT] が作成できません。";

// Every number is written in the layout's format ("%8.3f", "%4d", "%8d"); a larger value widens
// its field, as the layout allows, in the fixed form with its three decimals however many digits
// it has: a result is what the calculation made of the wall (a ratio over a horizontal force near
// nought is a safe wall's). A value typed into a box that the file carries back unchanged (a
// level, a required safety factor) the readers hold within the reports' fields.
std::string real8(double v, const char* item) {
  return plat::fixed_wide(require_finite(v, item), 8, 3);
}

std::string int_field(int width, long long v) {
  return plat::fmt("%*lld", width, v);
}

std::string int4(long long v) {
  return int_field(4, v);
}

// Fields joined by commas.
std::string join(std::initializer_list<std::string> fields) {
  std::string out;
  for (const std::string& f : fields)
    out += (out.empty() ? "" : ",") + f;
  return out;
}

// The 1.0 that a check's ratio is held to, in the layout's "%8.3f".
constexpr const char* kRatioLimit = "   1.000";

// A bearing group that does not apply to the section's ground type.
constexpr const char* kNoGroup = "   0.000,   0.000,   0.000,   0.000,   0.000";

std::string group5(double lv, const std::string& qa, double p1, double p2, double b) {
  return join({real8(lv, "支持力の照査面"), qa, real8(p1, "地盤反力 P1'"),
               real8(p2, "地盤反力 P2'"), real8(b, "荷重の分布幅")});
}
std::string group5(double lv, double qa, double p1, double p2, double b) {
  return group5(lv, real8(qa, "許容支持力"), p1, p2, b);
}

void write_header(plat::LineWriter& w) {
  w.raw(join({int4(result_knt_cnt()), int4(result_jib_cnt()),
              int4(static_cast<long long>(g.kijun) - 1), int4(g.jskajyu_bearing_sw),
              int4(g.jskajyu_stab_sw), int4(g.psf_method), int4(g.tento_d_sw)}) +
        ",\"" + field_text(g.shori_file) + "\"");
}

// C4: sliding and overturning, lines a and b by safety factors, c and d by partial factors.
void write_stability(plat::LineWriter& w, int c, int j) {
  const shousa_chk_rec& k = shousa_tbl[c].chk[j];
  const std::string req_slide = real8(required_sf(0, c), "滑動の所要安全率");
  const std::string req_over = real8(required_sf(1, c), "転倒の所要値");
  for (int s = 0; s < kSurVarMax; ++s) {
    std::string over = real8(k.fo[0][s], "転倒の安全率");
    std::string over_req = req_over;
    if (g.kijun == 3) { // road and river: judged by the eccentricity or the resultant distance
      if (g.tento_d_sw == 0) {
        over = real8(k.ecc_allow[s], "転倒の安全率");
        over_req = real8(std::fabs(k.ecc[s]), "転倒の所要値");
      } else {
        over = real8(k.res_x[s], "転倒の安全率");
        over_req = real8(k.ecc_allow[s], "転倒の所要値");
      }
    }
    w.raw(join({real8(k.fs[0][s], "滑動の安全率"), req_slide, over, over_req}));
  }
  for (int s = 0; s < kSurVarMax; ++s)
    w.raw(join({real8(k.fs[1][s], "滑動の照査値"), kRatioLimit, real8(k.fo[2][s], "転倒の照査値"),
                kRatioLimit}));
}

std::string group5(const BearingLayer& l) {
  return group5(l.lv, l.qa, l.p1, l.p2, l.b);
}

// C10: one line of a ground section in one surcharge variant: the sandy (or rock), the clay and
// the improved group, then the reaction form.
std::string bearing_line(int c, int s, int i) {
  const BearingSection b = bearing_section(c, s, i);
  // With the finite-upper-layer form the sandy group carries L1 and that form's load q.
  const std::string sand =
      b.form == 0 ? group5(b.upper) : group5(b.upper.lv, b.upper.qa, b.qg, 0.0, b.l1);
  std::string groups;
  switch (b.type) {
  case 1:
  case 6:
    groups = (b.type == 1 ? sand : group5(b.upper)) + "," + kNoGroup + "," + kNoGroup;
    break;
  case 2:
    groups = sand + "," + group5(b.lower) + "," + kNoGroup;
    break;
  case 3:
    groups = std::string(kNoGroup) + "," + group5(b.upper) + "," + kNoGroup;
    break;
  case 4:
    groups = sand + "," + kNoGroup + "," + group5(b.lower);
    break;
  case 5:
    groups = std::string(kNoGroup) + "," + kNoGroup + "," + group5(b.upper);
    break;
  default:
    // A ground type the conditions never allow: a line of the same shape keeps every later
    // item in its place.
    groups = std::string(kNoGroup) + "," + kNoGroup + "," + kNoGroup;
    break;
  }
  // The reader admits types 1 to 6 only; the wide subtraction stays defined whatever the table
  // holds.
  return plat::fmt("%lld,", static_cast<long long>(b.type) - 1) + groups + "," +
         int_field(8, b.form);
}

void write_case_block(plat::LineWriter& w, int c) {
  const int n = result_knt_cnt();
  const int row = case_tide_row(c);
  const shousa_rec& st = shousa_tbl[c];
  const snaka_rec& sn = snaka_tbl[c];
  const shiji_rec& sj = shiji_tbl[c];

  w.raw(int4(c));                              // C1
  w.raw(join({real8(g.case_tide[row], "潮位"), // C2
              real8(g.case_rwl[row], "残留水位 R.W.L.")}) +
        ",\"" + field_text(g.case_tide_nm[row]) + "\"");
  for (int j = 0; j < n; ++j) // C3
    w.raw(join({real8(g.knt_tbl[j].x, "検討点の x 座標"), real8(g.knt_tbl[j].y, "検討点の標高"),
                int4(stab_variants(c, j))}));
  for (int j = 0; j < n; ++j) // C4
    write_stability(w, c, j);

  const int snaka_done = sn.done == 1 ? 1 : 0; // C5
  w.raw(int4(snaka_done));
  if (snaka_done) // C6
    for (int j = 0; j < n; ++j) {
      const snaka_pt_rec& p = sn.pt[j];
      for (int s = 0; s < kSurVarMax; ++s)
        w.raw(join({int4(p.done == 1 ? 1 : 0), real8(p.fs[s], "中詰め抜け出しの安全率"),
                    real8(p.fs_req[s], "中詰め抜け出しの所要安全率"),
                    real8(p.ratio[s], "中詰め抜け出しの照査比"), kRatioLimit}));
    }

  const std::string req_slide = // C7
      real8(required_sf(0, c), "滑動の所要安全率");
  const std::string req_over = real8(required_sf(1, c), "転倒の所要安全率");
  for (int j = 0; j < n; ++j) {
    const shousa_chk_rec& k = st.chk[j];
    const int anchor = st.row[j].anc_on[0] == 1 ? 1 : 0;
    for (int s = 0; s < kSurVarMax; ++s)
      w.raw(join({real8(k.fs_plain[0][s], "滑動の安全率"), req_slide,
                  real8(k.fo_plain[0][s], "転倒の安全率"), req_over}) +
            plat::fmt<",%d">(anchor));
  }

  w.raw(int4(reaction_rows(c))); // C8
  const std::string base_lv =    // C9
      n > 0 ? real8(g.knt_tbl[n - 1].y, "壁体底面の標高") : real8(0.0, "壁体底面の標高");
  const std::string toe_allow = real8(required_sf(6, c), "許容端趾圧");
  for (int s = 0; s < kSurVarMax; ++s) {
    const hanryoku_rec& h = sj.hanryoku[s];
    w.raw(join({base_lv, real8(h.p1, "地盤反力 P1"), real8(h.p2, "地盤反力 P2"), toe_allow,
                real8(h.load_b, "荷重の分布幅")}));
  }
  for (int i = 0; i < result_jib_cnt(); ++i) // C10
    for (int s = 0; s < kSurVarMax; ++s)
      w.raw(bearing_line(c, s, i));
}

} // namespace

int write_res_dat() {
  plat::LineWriter w;
  write_header(w);
  for (int c = 0; c < kCaseMax; ++c)
    if (case_active(c))
      write_case_block(w, c);
  write_engine_file(plat::here(kResDatName), w.bytes(), kResWriteFail);
  return 0;
}

} // namespace eng
