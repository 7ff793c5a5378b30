#include "engine/checks/calc_uragome.h"

#include <cmath>
#include <string>

#include "engine/actions/knt_force.h"
#include "engine/checks/check_not_made.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_run.h"
#include "engine/core/field_text.h"
#include "engine/core/knt_name.h"
#include "engine/core/marume.h"
#include "engine/core/pass_files.h"
#include "engine/core/tables.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/pi.h"
#include "report_files/check_files.h"
#include "rules/passive_formula.h"

namespace eng {
namespace {

constexpr char kCsvFailure[] = "受働土圧抵抗CSV  %s OPEN不可";

double rd(double v) {
  return require_finite(marume(v, 0.001, Round::ordinary), "受働土圧抵抗の値");
}
double rdd(double v) {
  return require_finite(marume(v, 0.001, Round::down), "受働土圧抵抗の安全率");
}

// A wedge whose inputs leave a step undefined would otherwise carry NaN into the checks.
void need(bool defined) {
  if (!defined)
    fatal(kUragomeUndefinedText);
}

// The passive wedge of study point j (fields of the record other than the checks).
void passive_wedge(int j, int row, int state, uragome_rec& rec) {
  const knt_rec& k = g.knt_tbl[j];
  const double zt = k.pp_val[0], d1 = k.pp_val[1], d2 = k.pp_val[2];
  const double gam = k.pp_val[3], gam_sub = k.pp_val[4];
  const double y = k.y, tide = g.case_tide[row];

  double h = zt - y;
  double gamma_use = gam;
  rec.conv = 0;
  rec.d_above = rec.d_below = 0.0;
  if (tide > zt) {
    gamma_use = gam_sub;
  } else if (tide > y) {
    gamma_use = gam_sub;
    if (g.uragome_sub_sw == 0) {
      need(gam_sub > 0.0001);
      rec.d_above = zt - tide;
      rec.d_below = tide - y;
      h = rec.d_above * gam / gam_sub + rec.d_below;
      rec.conv = 1;
    }
  }
  need(h > 0.0001);

  const double deg = plat::kPiExact / 180.0;
  rec.phi = k.pp_val[5];
  rec.delta = -std::fabs(k.pp_val[6]);
  const double delta = rec.delta * deg;
  const double theta = state == 1 ? std::atan(k.pp_v3) : 0.0;
  rec.theta = theta;

  const PassiveFormula f = passive_formula(k.pp_val[5], k.pp_val[6], theta);
  if (f.fault != PassiveFault::none)
    fatal(passive_formula_text(knt_name_utf8(j), state == 1, k.pp_val[5], k.pp_val[6], k.pp_v3, f));
  const double e = f.e;
  const double t = rd(1.0 / e);
  const double kp = rd(f.kp);

  // The failure plane z = t·x meets the line of the fill's side face at xq. A crown wider than
  // the base (a fill in an excavation whose face slopes out) by h / t or more leaves no meeting
  // point above the study plane: the plane stays inside the fill up to its crown, the whole wedge
  // resists, and it leaves the fill through the crown at h / t.
  const double side = 1.0 + t * (d1 - d2) / h;
  const double xq = side > 0.0 ? rd(d1 / side) : rd(h / t);
  const double pp = rd(0.5 * gamma_use * h * h * kp);
  double r = pp;
  rec.full = 1;
  if (side > 0.0 && std::atan(t) < std::atan2(h, d2)) {
    r = rd(pp * t * ((xq + d2) * (h - xq * t) + xq * xq * t) / (h * h));
    rec.full = 0;
  }
  // The lever arm is a third of the true fill height, also when h was converted.
  rec.ph = rd(std::cos(delta) * r);
  rec.yp = rd((zt - y) / 3.0);
  rec.mp = rd(rec.ph * rec.yp);

  rec.kind = 1;
  rec.tan_w = t;
  rec.hw = h;
  rec.d1 = d1;
  rec.d2 = d2;
  rec.xq = xq;
  rec.pp = pp;
  rec.rp = r;
  rec.gamma = gam;
  rec.gamma_sub = gam_sub;
  rec.e_coef = e;
  rec.kp = kp;
  rec.gamma_use = gamma_use;
}

void judge(double res, double act, double req, double& ratio, int& code) {
  if (std::fabs(act) < 0.00001) {
    ratio = 0.0;
    code = 2;
    return;
  }
  ratio = rdd(res / act);
  code = (std::fabs(ratio - req) < 0.0001 || ratio > req) ? 0 : 1;
}

} // namespace

void clear_uragome() {
  for (int c = 0; c < kCaseMax; ++c) {
    shousa_tbl[c].uragome_on = 0;
    for (uragome_rec& r : shousa_tbl[c].uragome)
      r = uragome_rec{};
  }
}

int calc_uragome_point(int j, int row, int state, int l, uragome_rec& rec,
                       const shousa_row_rec& srow, int method, double p, double m) {
  if (method == 1) {
    passive_wedge(j, row, state, rec);
  } else {
    rec.kind = 5;
    rec.ph = p;
    rec.mp = m;
  }
  rec.v[l] = srow.sums[sum::v][0][l];
  rec.h[l] = srow.sums[sum::h][0][l];
  rec.mv[l] = srow.sums[sum::mv][0][l];
  rec.mh[l] = srow.sums[sum::mh][0][l];
  rec.mu = g.knt_tbl[j].mu;
  const int col = state == 1 ? 1 : 0;
  rec.sf_s[l] = g.sf_tbl[0][col];
  rec.sf_o[l] = g.sf_tbl[1][col];
  judge(rec.mu * rec.v[l] + rec.ph, rec.h[l], rec.sf_s[l], rec.fs[l], rec.fs_judge[l]);
  judge(rec.mv[l] + rec.mp, rec.mh[l], rec.sf_o[l], rec.fo[l], rec.fo_judge[l]);
  return 0;
}

int calc_uragome() {
  clear_uragome();
  const int n = knt_in_use();
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    shousa_rec& s = shousa_tbl[c];
    for (int j = 0; j < n; ++j)
      for (int l = 0; l < kSurVarMax; ++l) {
        if (g.uragome_method == 1 && g.knt_tbl[j].pp_sw == 2) {
          calc_uragome_point(j, c / 3, c % 3, l, s.uragome[j], s.row[j], 1);
          s.uragome_on = 1;
        } else if (g.uragome_method == 2) {
          calc_uragome_point(j, c / 3, c % 3, l, s.uragome[j], s.row[j], 2, g.uragome_val1[j][c],
                             g.uragome_val2[j][c]);
          s.uragome_on = 1;
        }
      }
  }
  write_uragome_csv();
  return 0;
}

void write_uragome_csv() {
  static constexpr const char* kStates[] = {"常  時", "地震時", "引波時"};
  plat::LineWriter file;
  TextLines t(file);
  const int n = knt_in_use();
  for (int c = 0; c < kCaseMax; ++c) {
    const shousa_rec& s = shousa_tbl[c];
    if (!case_on(c) || s.uragome_on != 1)
      continue;
    const int row = c / 3;
    t.put(" ");
    t.put_raw(field_view(g.case_tide_nm[row]));
    t.line<" %+7.3fm %s">(require_finite(g.case_tide[row], "潮位"),
                          plat::sj(kStates[c % 3]).c_str());
    t.line(",,,,,,,受働土圧抵抗,,,,受働土圧抵抗なし,,,受働土圧抵抗あり,");
    t.line(",検討面,ΣV,ΣH,ΣMV,ΣMH,,Pp,y,Pp・y,,Fs,Fo,,Fs,Fo");
    for (int l = 0; l < kSurVarMax; ++l) {
      for (int j = 0; j < n; ++j) {
        const uragome_rec& r = s.uragome[j];
        const shousa_chk_rec& chk = s.chk[j];
        const auto f = [](double v) { return require_finite(v, "受働土圧抵抗の値"); };
        t.put<",%c点(%+7.3fm 面)">('a' + j, f(g.knt_tbl[j].y));
        t.put<",%f,%f,%f,%f,,%f,%f,%f,">(f(r.v[l]), f(r.h[l]), f(r.mv[l]), f(r.mh[l]), f(r.ph),
                                         f(r.yp), f(r.mp));
        // The first check's ratios: the anchor method has not run yet.
        const int slide = chk.fs_judge[0][l];
        t.put_raw("," + ratio_or_reason<"%f">(f(chk.fs[0][l]),
                                              judged_not_made(kCheckSlide, slide, slide)));
        t.put_raw("," +
                  ratio_or_reason<"%f">(f(chk.fo[0][l]),
                                        judged_not_made(kCheckOver, chk.fo_judge[0][l], slide)));
        t.put(",");
        for (int check : {kCheckSlide, kCheckOver})
          t.put_raw("," + ratio_or_reason<"%f">(f(check == kCheckSlide ? r.fs[l] : r.fo[l]),
                                                uragome_not_made(r, check, l)));
        t.end();
      }
      t.blank();
    }
  }
  write_pass_file(kUragomeCsv, file.bytes(), kCsvFailure);
}

} // namespace eng
