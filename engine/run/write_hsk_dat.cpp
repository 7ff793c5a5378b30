#include "engine/run/write_hsk_dat.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/engine_file.h"
#include "engine/core/engine_run.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/run/result_cases.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace eng {
namespace {

constexpr const char* kHskWriteFail = "偏心傾斜荷重データファイル [VNQHSK.DAT] が作成できません。";

// Names of the record items; the readers skip this line whatever it holds.
constexpr const char* kHskNames = "ptno,tpj,jcalsw,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,"
                                  "結果F漁港,φ,i,q,H,2b'";

// Items 17 to 23: the loads handed to the slip-circle check.
struct SlipLoads {
  double incl, q, h, width;
  int form;
  double v_mean, h_mean;
};

SlipLoads slip_loads(int c, int j) {
  const shousa_rec& st = shousa_tbl[c];
  if (g.psf_method == 1) {
    const hsk_rec& d = st.hsk[j];
    return {d.incl, d.qd, d.hd, d.load_b, d.kind, d.v, d.h};
  }
  const hsk_reaction_rec& r = st.hsk_reaction[j];
  // Reversed to the heel side: the distribution codes 3 and 4 before the mirror exchange.
  const int reversed = r.r.dist_kind == 3 || r.r.dist_kind == 4 ? 1 : 0;
  return {r.incl, r.q, r.h, r.b2x, reversed, 0.0, 0.0};
}

void write_record(plat::LineWriter& w, int c, int j, int m, double f_allow) {
  const hanryoku_rec& r = shousa_tbl[c].hsk_reaction[j].r;
  const SlipLoads s = slip_loads(c, j);
  // The record's names as the name line gives them.
  const std::pair<double, const char*> computed[] = {
      {r.v, "V"},   {r.h, "H"},   {r.b, "B"},       {r.load_b, "b'"},   {r.x, "x"},
      {r.ecc, "e"}, {r.p1, "p1"}, {r.p2, "p2"},     {f_allow, "許容F"}, {s.incl, "i"},
      {s.q, "q"},   {s.h, "H"},   {s.width, "2b'"}, {s.v_mean, "V"},    {s.h_mean, "H"},
  };
  for (const auto& [v, name] : computed)
    if (!std::isfinite(v))
      stop_not_finite(std::string("偏心傾斜荷重 ") + name);
  // The three placeholders and the friction angle are filled in by the main program.
  w.fmt_no_eol<"%d,%d,%d,">(c, j, m);
  w.fmt<"%1.3f,%1.3f,%1.3f,%1.3f,%1.4f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,"
        "%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%d,%1.3f,%1.3f">(
      r.v, r.h, r.b, r.load_b, r.x, r.ecc, r.p1, r.p2, f_allow, 0.0, 0.0, 0.0, 45.0, s.incl, s.q,
      s.h, s.width, s.form, s.v_mean, s.h_mean);
}

} // namespace

int write_hsk_dat() {
  plat::LineWriter w;
  w.raw(plat::sj(kHskNames));
  w.raw(plat::fmt<"%4d,%4d,%4d,%4d,%4d,%4d,%4d,%4d,\"">(g.psf_method, 0, g.run_ymd[0], g.run_ymd[1],
                                                        g.run_ymd[2], g.run_hms[0], g.run_hms[1],
                                                        g.run_hms[2]) +
        field_text(g.shori_file) + "\"");
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_active(c))
      continue;
    const double f_allow = g.psf_method == 1 ? 1.0 : g.sf_hensin[case_state(c) == 1 ? 1 : 0];
    const int m = reaction_rows(c);
    for (int j = 0; j < m; ++j)
      write_record(w, c, j, m, f_allow);
  }
  write_engine_file(plat::here(kHskDatName), w.bytes(), kHskWriteFail);
  return 0;
}

} // namespace eng
