#include "engine/actions/calc_zansui.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/engine_run.h"
#include "rules/design_rwl.h"

namespace eng {

zansui_rec zansui_tbl[kTideUsed];

namespace {

constexpr double kTol = 0.0001;
constexpr int kPsfRowRwl = 3; // row 3 + tide row: factor of the R.W.L.

// Whole rows, factors and flags included, so that a row left out shows nothing of an earlier
// run; the planes only of the rows in use and as far as study points are used.
void clear_zansui_tbl() {
  for (int row = 0; row < kTideUsed; ++row) {
    zansui_rec& r = zansui_tbl[row];
    const int cnt = tide_row_on(row) ? knt_in_use() : 0;
    std::memset(r.rwl_case, 0, sizeof r.rwl_case);
    std::memset(r.lst, 0, sizeof r.lst);
    for (zansui_lv_rec& l : r.lst)
      std::fill(l.KntNo, l.KntNo + kZansuiLvMax, -1);
    for (auto& planes : r.knt)
      std::memset(planes, 0, sizeof(knt_force_rec) * cnt);
    std::memset(r.psf_flag, 0, sizeof r.psf_flag);
    r.done = 0;
  }
}

// The lowest earth-pressure action point of study point k (its level when it has none).
double lowest_action_level(int k) {
  const knt_rec& p = g.knt_tbl[k];
  return p.dap_n >= 1 && p.dap_n <= kLayMax ? p.dap_y[p.dap_n - 1] : p.y;
}

// The lower end of the diagram.
double lower_end() {
  if (g.zansui_low_sw == 1 && knt_in_use() > 0)
    return lowest_action_level(knt_in_use() - 1);
  return g.wall_base_lv;
}

// The level that ends the pieces of study point k.
double plane_level(int k) {
  return g.zansui_low_sw == 1 ? lowest_action_level(k) : g.knt_tbl[k].y;
}

void calc_zansui_rwl(int row, int j, double b, zansui_rwl_rec& c) {
  c.tide = g.case_tide[row];
  c.rwl = g.case_rwl[row];
  c.gamma = g.psf_tbl[kPsfRowRwl + row][j];
  c.status = kZansuiComputed;
  c.rwl_d = c.rwl;
  c.dh = c.pw = 0.0;
  if (std::fabs(c.tide - c.rwl) < kTol) {
    c.status = kZansuiNoDifference;
  } else if (std::fabs(b - c.rwl) < kTol || b > c.rwl) {
    c.status = kZansuiBelowEnd;
  } else {
    c.rwl_d =
        design_rwl(c.rwl, c.tide, c.gamma, g.zansui_rwl_method, g.marume_rule_sw, g.marume_sw);
    require_finite(c.rwl_d, "設計残留水位");
    c.dh = c.rwl_d - c.tide;
    if (c.dh < kTol)
      c.dh = 0.0;
    c.pw = round_force_value(g.gamma_w * c.dh, "残留水圧強度pw");
  }
}

enum class Band { above, between, below };

Band band_of(double lv, double top, double b) {
  if (std::fabs(lv - top) < kTol)
    return Band::between;
  if (lv > top)
    return Band::above;
  if (std::fabs(lv - b) < kTol || lv < b)
    return Band::below;
  return Band::between;
}

void add_point(zansui_lv_rec& l, double lv, double p) {
  // 3 points and 2 per study point at most; a guard only.
  if (l.n < 0 || l.n >= kZansuiLvMax)
    fatal("残留水圧の分布の点数が上限を超えました。");
  l.Lv[l.n] = lv;
  l.p[l.n] = p;
  l.KntNo[l.n] = -1;
  ++l.n;
}

void calc_zansui_lv(zansui_rwl_rec& c, double b, zansui_lv_rec& l) {
  const double top = g.wall_top_lv;
  const Band rb = band_of(c.rwl_d, top, b);
  const Band tb = band_of(c.tide, top, b);
  if (rb == Band::below) {
    c.status = kZansuiBelowEnd;
    return;
  }
  const auto gw = [&](double lv) {
    return round_force_value(g.gamma_w * (c.rwl_d - lv), "残留水圧強度");
  };
  if (rb == Band::above) {
    if (tb == Band::above) {
      add_point(l, top, c.pw);
      add_point(l, b, c.pw);
    } else if (tb == Band::between) {
      add_point(l, top, gw(top));
      add_point(l, c.tide, c.pw);
      add_point(l, b, c.pw);
    } else {
      add_point(l, top, gw(top));
      add_point(l, b, gw(b));
    }
  } else if (tb == Band::between) {
    add_point(l, c.rwl_d, 0.0);
    add_point(l, c.tide, c.pw);
    add_point(l, b, c.pw);
  } else if (tb == Band::below) {
    add_point(l, c.rwl_d, 0.0);
    add_point(l, b, gw(b));
  } // a tide level above the crown with the design level below it: no diagram
}

void split_at(zansui_lv_rec& l, double y) {
  for (int i = 1; i < l.n; ++i) {
    const double a = l.Lv[i - 1], z = l.Lv[i];
    if (std::fabs(a - y) < kTol || std::fabs(z - y) < kTol)
      continue;
    if (!(std::min(a, z) < y && y < std::max(a, z)))
      continue;
    const double p = interpolate_intensity(a, l.p[i - 1], z, l.p[i], y);
    add_point(l, 0.0, 0.0); // room for the new point
    for (int j = l.n - 1; j > i; --j) {
      l.Lv[j] = l.Lv[j - 1];
      l.p[j] = l.p[j - 1];
    }
    l.Lv[i] = y;
    l.p[i] = p;
    return;
  }
}

void split_zansui_lv(zansui_lv_rec& l) {
  for (int k = 0; k < knt_in_use(); ++k) {
    split_at(l, g.knt_tbl[k].y);
    if (g.zansui_low_sw == 1)
      split_at(l, lowest_action_level(k));
  }
}

void assign_zansui_lv(zansui_lv_rec& l) {
  for (int i = 0; i < l.n; ++i) {
    l.KntNo[i] = -1;
    for (int k = 0; k < knt_in_use(); ++k) {
      const double y = plane_level(k);
      if (std::fabs(y - l.Lv[i]) < kTol || y < l.Lv[i]) {
        l.KntNo[i] = k;
        break;
      }
    }
  }
}

void calc_zansui_knt(const zansui_lv_rec& l, knt_force_rec* planes) {
  int item_no = 0;
  for (int i = 1; i < l.n; ++i) {
    const int k = l.KntNo[i];
    if (k < 0)
      continue;
    const double h = l.Lv[i - 1] - l.Lv[i];
    const bool uniform = std::fabs(l.p[i - 1] - l.p[i]) < kTol;
    // A rectangle takes the lower intensity and stays even at zero.
    add_piece_items(planes[k], uniform, uniform ? l.p[i] : l.p[i - 1], l.p[i], h,
                    l.Lv[i] - g.knt_tbl[k].y, item_no, true);
  }
  carry_knt_sums(planes, knt_in_use());
}

// Only rows computed in this run carry factors; the others keep every flag 0.
void set_zansui_psf_flag() {
  for (int r = 0; r < kTideUsed; ++r) {
    zansui_rec& z = zansui_tbl[r];
    if (z.done != 1)
      continue;
    for (int j = 0; j < kPsfCaseMax; ++j)
      z.psf_flag[j] = std::fabs(z.rwl_case[j].gamma - 1.0) >= kTol ? 1 : 0;
    if (!case_on(r, 0))
      continue;
    for (int j = 9; j < kPsfCaseMax; ++j)
      if (z.psf_flag[j] == 1 && std::fabs(z.rwl_case[j].gamma - z.rwl_case[j - 8].gamma) < kTol)
        z.psf_flag[j] = 2;
  }
}

} // namespace

int calc_zansui() {
  clear_zansui_tbl();
  if (g.zansui_sw == 1)
    return -1;
  const double b = lower_end();
  for (int r = 0; r < kTideUsed; ++r) {
    if (!tide_row_on(r))
      continue;
    const bool only_receding = !case_on(r, 0) && !case_on(r, 1);
    if (only_receding && g.zansui_off[r] == 1)
      continue;
    zansui_rec& z = zansui_tbl[r];
    z.done = 1;
    for (int j = 0; j < kPsfCaseMax; ++j) {
      zansui_rwl_rec& c = z.rwl_case[j];
      calc_zansui_rwl(r, j, b, c);
      if (c.status != kZansuiComputed)
        continue;
      calc_zansui_lv(c, b, z.lst[j]);
      if (c.status != kZansuiComputed)
        continue;
      split_zansui_lv(z.lst[j]);
      assign_zansui_lv(z.lst[j]);
      calc_zansui_knt(z.lst[j], z.knt[j]);
    }
  }
  set_zansui_psf_flag();
  return 0;
}

} // namespace eng
