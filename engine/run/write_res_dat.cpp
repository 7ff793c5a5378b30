#include "engine/run/write_res_dat.h"

#include <cmath>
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

// A bearing group that does not apply to the section's ground type.
constexpr const char* kNoGroup = "   0.000,   0.000,   0.000,   0.000,   0.000";

std::string group5(double lv, double qa, double p1, double p2, double b) {
  return plat::fmt("%8.3f,%8.3f,%8.3f,%8.3f,%8.3f", require_finite(lv, "支持力の照査面"),
                   require_finite(qa, "許容支持力"), require_finite(p1, "地盤反力 P1'"),
                   require_finite(p2, "地盤反力 P2'"), require_finite(b, "荷重の分布幅"));
}

void write_header(plat::LineWriter& w) {
  w.raw(plat::fmt("%4d,%4d,%4d,%4d,%4d,%4d,%4d,\"", result_knt_cnt(), result_jib_cnt(), g.kijun - 1,
                  g.jskajyu_bearing_sw, g.jskajyu_stab_sw, g.psf_method, g.tento_d_sw) +
        field_text(g.shori_file) + "\"");
}

// C4: sliding and overturning, lines a and b by safety factors, c and d by partial factors.
void write_stability(plat::LineWriter& w, int c, int j) {
  const shousa_chk_rec& k = shousa_tbl[c].chk[j];
  const double req_slide = required_sf(0, c);
  const double req_over = required_sf(1, c);
  for (int s = 0; s < kSurVarMax; ++s) {
    double over = k.fo[0][s];
    double over_req = req_over;
    if (g.kijun == 3) { // road and river: judged by the eccentricity or the resultant distance
      if (g.tento_d_sw == 0) {
        over = k.ecc_allow[s];
        over_req = std::fabs(k.ecc[s]);
      } else {
        over = k.res_x[s];
        over_req = k.ecc_allow[s];
      }
    }
    w.raw(plat::fmt("%8.3f,%8.3f,%8.3f,%8.3f", require_finite(k.fs[0][s], "滑動の安全率"),
                    req_slide, require_finite(over, "転倒の安全率"),
                    require_finite(over_req, "転倒の所要値")));
  }
  for (int s = 0; s < kSurVarMax; ++s)
    w.raw(plat::fmt("%8.3f,%8.3f,%8.3f,%8.3f", require_finite(k.fs[1][s], "滑動の照査値"), 1.0,
                    require_finite(k.fo[2][s], "転倒の照査値"), 1.0));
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
  return plat::fmt("%lld,", static_cast<long long>(b.type) - 1) + groups +
         plat::fmt(",%8d", b.form);
}

void write_case_block(plat::LineWriter& w, int c) {
  const int n = result_knt_cnt();
  const int row = case_tide_row(c);
  const shousa_rec& st = shousa_tbl[c];
  const snaka_rec& sn = snaka_tbl[c];
  const shiji_rec& sj = shiji_tbl[c];

  w.raw(plat::fmt("%4d", c));                                            // C1
  w.raw(plat::fmt("%8.3f,%8.3f,\"", g.case_tide[row], g.case_rwl[row]) + // C2
        field_text(g.case_tide_nm[row]) + "\"");
  for (int j = 0; j < n; ++j) // C3
    w.raw(plat::fmt("%8.3f,%8.3f,%4d", g.knt_tbl[j].x, g.knt_tbl[j].y, stab_variants(c, j)));
  for (int j = 0; j < n; ++j) // C4
    write_stability(w, c, j);

  const int snaka_done = sn.done == 1 ? 1 : 0; // C5
  w.raw(plat::fmt("%4d", snaka_done));
  if (snaka_done) // C6
    for (int j = 0; j < n; ++j) {
      const snaka_pt_rec& p = sn.pt[j];
      for (int s = 0; s < kSurVarMax; ++s)
        w.raw(plat::fmt("%4d,%8.3f,%8.3f,%8.3f,%8.3f", p.done == 1 ? 1 : 0,
                        require_finite(p.fs[s], "中詰め抜け出しの安全率"),
                        require_finite(p.fs_req[s], "中詰め抜け出しの所要安全率"),
                        require_finite(p.ratio[s], "中詰め抜け出しの照査比"), 1.0));
    }

  const double req_slide = required_sf(0, c); // C7
  const double req_over = required_sf(1, c);
  for (int j = 0; j < n; ++j) {
    const shousa_chk_rec& k = st.chk[j];
    const int anchor = st.row[j].anc_on[0] == 1 ? 1 : 0;
    for (int s = 0; s < kSurVarMax; ++s)
      w.raw(plat::fmt("%8.3f,%8.3f,%8.3f,%8.3f,%d",
                      require_finite(k.fs_plain[0][s], "滑動の安全率"), req_slide,
                      require_finite(k.fo_plain[0][s], "転倒の安全率"), req_over, anchor));
  }

  w.raw(plat::fmt("%4d", reaction_rows(c)));               // C8
  const double base_lv = n > 0 ? g.knt_tbl[n - 1].y : 0.0; // C9
  const double toe_allow = required_sf(6, c);
  for (int s = 0; s < kSurVarMax; ++s) {
    const hanryoku_rec& h = sj.hanryoku[s];
    w.raw(plat::fmt("%8.3f,%8.3f,%8.3f,%8.3f,%8.3f", base_lv, require_finite(h.p1, "地盤反力 P1"),
                    require_finite(h.p2, "地盤反力 P2"), toe_allow,
                    require_finite(h.load_b, "荷重の分布幅")));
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
