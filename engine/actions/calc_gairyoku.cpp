/*
 * Sorts the other external forces of the active cases into vertical and horizontal entries at the
 * study points they are assigned to. One force can yield an entry in both directions. For an entry
 * the arm and moment about the study point are formed or taken as given, then force and moment are
 * multiplied by the variant factors and added to the sums. Flags per case finally tell whether
 * there are entries in either direction.
 */
#include "engine/actions/calc_gairyoku.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/actions/knt_force.h"
#include "platform/cp932.h"
#include "rules/relations/loads.h"

namespace eng {

gairyoku_rec gairyoku_tbl[kCaseMax];

namespace {

void clear_gairyoku_pt(gairyoku_pt_rec& p) {
  std::memset(&p, 0, sizeof p);
  for (int k = 0; k < kGaiEntryMax; ++k)
    for (int v = 0; v < kPsfVarMax; ++v)
      p.v_f[k][v] = p.h_f[k][v] = 1.0;
}

// The flags of every case; the points only of the active cases, as far as they are used.
void clear_gairyoku() {
  for (int c = 0; c < kCaseMax; ++c) {
    gairyoku_rec& r = gairyoku_tbl[c];
    r.any = r.v_on = r.h_on = 0;
    if (case_on(c))
      for (int i = 0; i < knt_in_use(); ++i)
        clear_gairyoku_pt(r.pt[i]);
  }
}

// The registered name, cut to the entry's 21 bytes without splitting a double-byte character.
void copy_name(char (&dst)[kGaiEntryNameLen], const char (&src)[kGaiNameLen]) {
  // One byte longer than the source, so a name that fills its field is still terminated.
  char buf[kGaiNameLen + 1] = {};
  std::memcpy(buf, src, kGaiNameLen);
  plat::sjis_cut(buf, sizeof buf, kGaiEntryNameLen - 1);
  std::memcpy(dst, buf, kGaiEntryNameLen - 1);
  dst[kGaiEntryNameLen - 1] = '\0';
}

// One entry: the force, its arm, its moment (given or formed) and the design parts per variant.
struct Entry {
  // Pointers into the arrays of one study point, so fill_entry can serve both directions; they own
  // nothing.
  char (*name)[kGaiEntryNameLen];
  double* k;
  double* arm;
  double* m;
  int* m_given;
  double (*f)[kPsfVarMax];
  double (*d)[kPsfVarMax];
  double (*md)[kPsfVarMax];
  double* d_sum;
  double* md_sum;
};

void fill_entry(const Entry& e, int slot, const gai_rec& f, double force, double arm,
                double given_m) {
  copy_name(e.name[slot], f.name);
  e.k[slot] = force;
  e.arm[slot] = round_force_value(arm, "他外力の腕");
  if (gai_moments_given(f.msw)) {
    e.m[slot] = given_m;
    e.m_given[slot] = 1;
  } else {
    // Uses the rounded arm, so 12.5 at an arm of 1.2 gives 15.0; a factor of 1.1 then makes the
    // design values 13.75 and 16.5.
    e.m[slot] = round_force_value(force * e.arm[slot], "他外力のモーメント");
    e.m_given[slot] = 0;
  }
  for (int v = 0; v < kPsfVarMax; ++v) {
    e.f[slot][v] = f.psf[v];
    e.d[slot][v] = round_force_value(force * f.psf[v], "他外力の設計値");
    // Adds rounded parts, so the sum agrees with the listed entries; the caller has to zero it
    // first.
    e.d_sum[v] += e.d[slot][v];
    e.md[slot][v] = round_force_value(e.m[slot] * f.psf[v], "他外力のモーメント設計値");
    e.md_sum[v] += e.md[slot][v];
  }
}

void calc_gairyoku_case(int ds, gairyoku_pt_rec* pts) {
  const int cnt = std::clamp(g.gai_cnt[ds], 0, kGaiMax);
  for (int i = 0; i < knt_in_use(); ++i) {
    gairyoku_pt_rec& p = pts[i];
    std::fill(p.v_d_sum, p.v_d_sum + kPsfVarMax, 0.0);
    std::fill(p.v_md_sum, p.v_md_sum + kPsfVarMax, 0.0);
    std::fill(p.h_d_sum, p.h_d_sum + kPsfVarMax, 0.0);
    std::fill(p.h_md_sum, p.h_md_sum + kPsfVarMax, 0.0);
    const Entry ve{p.v_name, p.v_k, p.v_x,  p.v_m,     p.v_m_given,
                   p.v_f,    p.v_d, p.v_md, p.v_d_sum, p.v_md_sum};
    const Entry he{p.h_name, p.h_k, p.h_y,  p.h_m,     p.h_m_given,
                   p.h_f,    p.h_d, p.h_md, p.h_d_sum, p.h_md_sum};
    int k = 0, j = 0;
    for (int l = 0; l < cnt; ++l) {
      const gai_rec& f = g.gai_tbl[l][ds];
      if (f.use[i] == 0)
        continue;
      const bool given = gai_moments_given(f.msw);
      // A given moment is enough for an entry even when the force itself is 0.
      if (std::fabs(f.v) > 0.0001 || (given && std::fabs(f.mv) > 0.0001))
        fill_entry(ve, k++, f, f.v, f.x - g.knt_tbl[i].x, f.mv);
      // A force at 1.0 and a point at 2.0 give -1.0, which is dropped unless moments are given.
      const double d = f.y - g.knt_tbl[i].y;
      // A force acting below the study point counts there only with given moments.
      if ((std::fabs(f.h) > 0.0001 || (given && std::fabs(f.mh) > 0.0001)) &&
          (d > 0.0001 || std::fabs(d) < 0.0001 || given))
        fill_entry(he, j++, f, f.h, d, f.mh);
    }
    p.nv = k;
    p.nh = j;
  }
}

} // namespace

int calc_gairyoku() {
  clear_gairyoku();
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    gairyoku_rec& r = gairyoku_tbl[c];
    // The case number itself is the data set here, without the mapping through case_ds.
    calc_gairyoku_case(c, r.pt);
    for (int i = 0; i < knt_in_use(); ++i) {
      r.v_on |= r.pt[i].nv > 0 ? 1 : 0;
      r.h_on |= r.pt[i].nh > 0 ? 1 : 0;
    }
    r.any = (r.v_on == 1 || r.h_on == 1) ? 1 : 0;
  }
  return 0;
}

} // namespace eng
