#include "engine/checks/jib_figure.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/chk_lines.h"
#include "engine/core/engine_run.h"
#include "engine/core/figure_primitives.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/pi.h"
#include "report_files/figure_file.h"

namespace eng {

namespace {

constexpr int kTextH = 50;

double fin(double v) {
  return require_finite(v, "地盤反力図の値");
}

// The wall base: the given level of the last study point in use.
double base_level() {
  const int n = within(g.knt_cnt, kKntMax);
  return n > 0 ? g.knt_tbl[n - 1].y_in : 0.0;
}

bool reversed(const hanryoku_rec& r) {
  return r.dist_kind == 3 || r.dist_kind == 4;
}
bool triangular(const hanryoku_rec& r) {
  return r.dist_kind == 1 || r.dist_kind == 4;
}

// kN/m2 per metre of drawing depth; a layer too thin to divide by takes the scale of no layer.
double pressure_scale(double p1, double thickness, double share) {
  const double d = thickness < 0.0001 ? p1 / 2.0 / 0.7 : p1 / thickness / share;
  return d > 1e-9 ? d : 1.0;
}

void set_pt(JibFigWork& w, int i, double x, double y) {
  w.pt_x[i] = fin(x);
  w.pt_y[i] = fin(y);
}

void clear_work(JibFigWork& w, double frame) {
  std::memset(&w, 0, sizeof w);
  w.text_h = kTextH;
  w.frame_w = w.frame_h = frame;
}

// The extent of the points in use and the scale that fits them into the frame.
void fit_scale(JibFigWork& w) {
  w.xmin = w.ymin = 999.0;
  w.xmax = w.ymax = -999.0;
  const int n = static_cast<int>(w.pt_cnt);
  for (int i = 0; i < n; ++i) {
    w.xmin = std::min(w.xmin, w.pt_x[i]);
    w.xmax = std::max(w.xmax, w.pt_x[i]);
    w.ymin = std::min(w.ymin, w.pt_y[i]);
    w.ymax = std::max(w.ymax, w.pt_y[i]);
  }
  // A figure without extent (a zero-width base) draws at scale 1 rather than dividing by 0.
  w.scale_x = w.xmax - w.xmin > 1e-9 ? w.frame_w / (w.xmax - w.xmin) : 1.0;
  w.scale_fit = w.ymax - w.ymin > 1e-9 ? w.frame_h / (w.ymax - w.ymin) : w.scale_x;
  w.scale = w.scale_x >= w.scale_fit ? w.scale_fit : w.scale_x;
}

int drawn_height(const JibFigWork& w) {
  return fig_trunc((w.ymax - w.ymin) * w.scale);
}

// Model to drawing units; the spread figure truncates the level term alone.
void to_drawing(JibFigWork& w, int ox, bool spread) {
  const int h = drawn_height(w);
  const int n = static_cast<int>(w.pt_cnt);
  for (int i = 0; i < n; ++i) {
    w.px[i] = fig_trunc((w.pt_x[i] - w.xmin) * w.scale) + ox;
    w.py[i] = spread ? (h + 200) - fig_trunc((w.pt_y[i] - w.ymin) * w.scale)
                     : fig_trunc(h - (w.pt_y[i] - w.ymin) * w.scale) + 200;
  }
}

int bytes(const std::string& cp932) {
  return static_cast<int>(cp932.size());
}

// Records of one figure.
class Pen {
public:
  Pen(plat::LineWriter& f, const JibFigWork& w) : f_(f), w_(w) {}
  plat::LineWriter& file() { return f_; }
  int X(int i) const { return w_.px[i]; }
  int Y(int i) const { return w_.py[i]; }
  void line(int x1, int y1, int x2, int y2, int kind = 0, int pen = 2) {
    pzk_line(f_, x1, y1, x2, y2, kind, pen);
  }
  void seg(int a, int b, int kind = 0, int pen = 2) { line(X(a), Y(a), X(b), Y(b), kind, pen); }
  void text(int x, int y, const std::string& cp932, int angle = 0) {
    pzk_text(f_, x, y, kTextH, kTextH, angle, 2, cp932);
  }
  // A dimension line with its text centred over it.
  void dim(int xa, int xb, int yd, const std::string& cp932) {
    pzk_arrow(f_, xa, yd, xb, yd, 25, 12, 2);
    text((xa + xb) / 2 - (bytes(cp932) * kTextH) / 4, yd - 5, cp932);
  }
  // The same with the text placed by the caller.
  void dim_at(int xa, int xb, int yd, int xt, const std::string& cp932) {
    pzk_arrow(f_, xa, yd, xb, yd, 25, 12, 2);
    text(xt, yd - 5, cp932);
  }
  void vline(int x, int y1, int y2) { line(x, y1, x, y2); }
  // A pressure block: the closed outline a-b-c-d (a, b on the loaded line) and its arrows.
  void block(int a, int b, int c, int d) {
    seg(a, b);
    seg(b, c);
    seg(c, d);
    seg(d, a);
    draw_pressure_arrows(X(a), X(b), Y(a), Y(d), Y(c), 100, f_);
  }
  void level_tag(int xs, int xe, int y, double level) {
    line(xs, y, xe, y);
    const std::string t = plat::fmt<"%1.3f m">(fin(level));
    text(xe - (bytes(t) + 1) * 25, y - 5, t);
  }
  void centre_mark(int xc, int ytop) {
    text(xc - 12, ytop - 75, "C");
    text(xc - 2, ytop - 55, "L");
  }
  // The load inclination at the resultant point (xr, yr).
  void inclination(int xr, int yr, double theta, bool rev) {
    if (std::fabs(theta) <= 0.00001)
      return;
    const double a = (90.0 - theta) * plat::kPiExact / 180.0;
    const int x2 = xr + fig_trunc(std::cos(a) * 100.0), y2 = yr - fig_trunc(std::sin(a) * 100.0);
    line(xr, yr, x2, y2);
    const std::string t = sjf<"θ=%1.1fﾟ">(fin(theta));
    if (rev)
      text(x2, y2, t);
    else
      text((xr + x2) / 2 + 12, (yr + y2) / 2 + 25, t);
    pzk_triangle(f_, xr + fig_trunc(std::cos(a) * 75.0), yr - fig_trunc(std::sin(a) * 75.0), xr, yr,
                 xr, yr - 75, 2);
  }

private:
  plat::LineWriter& f_;
  const JibFigWork& w_;
};

std::string metres(const char* prefix, double v) {
  return std::string(prefix) + plat::fmt<"%1.3fm">(fin(v));
}

std::string num(double v) {
  return plat::fmt<"%1.3f">(fin(v));
}

// "p\D1=160.000 kN/m\U2" and its kin.
std::string pressure_label(const char* prefix, double v) {
  return std::string(prefix) + num(v) + " kN/m\\U2";
}

// The dimensions above the base after the x line: e, b' (triangular reaction), b; returns the
// height of the b line.
int upper_dims(Pen& p, const hanryoku_rec& r, int yx, int x_res, int x_ctr, int x_lb1, int x_lb2,
               int inner, int y_inner, int x_toe, int x_heel) {
  int yd = yx - 100;
  p.dim(x_res, x_ctr, yd, metres("e=", r.ecc));
  if (triangular(r)) {
    yd -= 100;
    p.dim(x_lb1, x_lb2, yd, metres("b'=", r.load_b));
    p.vline(inner, yd - 25, y_inner - 25);
  }
  yd -= 100;
  p.dim(x_toe, x_heel, yd, metres("b=", r.b));
  return yd;
}

const jib_rec& section_of(const JibFigInput& in) {
  static const jib_rec kNone{};
  return in.sec >= 0 && in.sec < kJibMax ? g.jib_tbl[in.sec] : kNone;
}

} // namespace

std::string jib_figure_name(int c, int sec, int k) {
  return plat::fmt<"JIB%02d%c%d.PZK">(c, 'A' + sec, k);
}

int draw_pressure_arrows(int x1, int x2, int y_top, int y_bottom1, int y_bottom2, int pitch,
                         plat::LineWriter& file) {
  const int d = x2 - x1;
  if (pitch <= 0 || d < fig_trunc(1.5 * pitch))
    return -1;
  const double slope = static_cast<double>(y_bottom1 - y_bottom2) / d;
  const int rest = d - (d / pitch) * pitch;
  int from = 0, to = 0;
  if (!fig_marks_on_sheet(rest > 0 ? x1 + (rest + pitch) / 2 : x1 + pitch, x2, pitch, from, to))
    return 0;
  for (int x = from; x < to; x += pitch) {
    const int h = y_bottom1 - fig_trunc((x - x1) * slope);
    if (h - y_top > 25)
      pzk_arrow(file, x, y_top, x, h, 25, 12, 1);
    else
      pzk_line(file, x, y_top, x, h, 0, 2);
  }
  return 0;
}

// ---- spread figure ----

namespace {

struct SpreadLayers {
  bool has1, has2;
};

SpreadLayers spread_layers(const JibFigInput& in) {
  const auto holds = [](const bunsan_rec& b) {
    return std::fabs(b.q1l) >= 0.0001 || std::fabs(b.q2l) >= 0.0001;
  };
  const bool has1 = holds(*in.lv0);
  return {has1, has1 && holds(*in.lv1)};
}

double spread_scale(const JibFigInput& in, const SpreadLayers& l) {
  const double p1 = in.r->p1;
  if (!l.has1)
    return pressure_scale(p1, 0.0, 0.7);
  const double d1 = pressure_scale(p1, in.head->ds1, 0.7);
  if (!l.has2)
    return d1;
  const double d2 = in.lv1->y_mb - in.lv1->y_lb;
  return std::max(d1, pressure_scale(in.lv0->q1l, d2, 0.7));
}

} // namespace

void calc_jib_fig_spread(JibFigWork& w, const JibFigInput& in) {
  clear_work(w, 2500.0);
  const hanryoku_rec& r = *in.r;
  const SpreadLayers l = spread_layers(in);
  const double d = spread_scale(in, l);
  const double y0 = base_level(), b = r.b;
  const bool rev = reversed(r);
  const double stub = std::min(b, 3.0);
  set_pt(w, 0, b, y0);
  set_pt(w, 1, 0.0, y0);
  set_pt(w, 2, b, y0 + stub);
  set_pt(w, 3, 0.0, y0 + stub);
  set_pt(w, 4, b / 2.0, y0);
  set_pt(w, 5, b / 2.0 - r.ecc, y0);
  const double x6 = rev ? b - r.load_b : 0.0, x7 = rev ? b : r.load_b;
  const double left = rev ? r.p2 : r.p1, right = rev ? r.p1 : r.p2;
  set_pt(w, 6, x6, y0);
  set_pt(w, 7, x7, y0);
  set_pt(w, 8, x7, y0 - right / d);
  set_pt(w, 9, x6, y0 - left / d);
  w.pt_cnt = 10;
  if (l.has1) {
    const bunsan_rec& b0 = *in.lv0;
    const double d1 = b0.y_top - b0.y_mb;
    set_pt(w, 10, x6 - std::tan(r.spread1) * d1, y0 - d1);
    set_pt(w, 11, w.pt_x[10] + b0.width, y0 - d1);
    set_pt(w, 12, w.pt_x[11], w.pt_y[11] - (rev ? b0.q1l : b0.q2l) / d);
    set_pt(w, 13, w.pt_x[10], w.pt_y[10] - (rev ? b0.q2l : b0.q1l) / d);
    w.pt_cnt = 14;
  }
  if (l.has2) {
    const bunsan_rec& b1 = *in.lv1;
    const double d2 = b1.y_mb - b1.y_lb;
    set_pt(w, 14, w.pt_x[10] - std::tan(r.spread1) * d2, w.pt_y[10] - d2);
    set_pt(w, 15, w.pt_x[14] + b1.width, w.pt_y[14]);
    set_pt(w, 16, w.pt_x[15], w.pt_y[15] - (rev ? b1.q1l : b1.q2l) / d);
    set_pt(w, 17, w.pt_x[14], w.pt_y[14] - (rev ? b1.q2l : b1.q1l) / d);
    w.pt_cnt = 18;
  }
  fit_scale(w);
}

void draw_jib_fig_spread(plat::LineWriter& file, JibFigWork& w, const JibFigInput& in) {
  to_drawing(w, 600, true);
  Pen p(file, w);
  const hanryoku_rec& r = *in.r;
  const SpreadLayers l = spread_layers(in);
  const bool rev = reversed(r);
  const char* k1 = "p\\D1=";
  const char* k2 = "p\\D2=";
  const char* s1 = "p\\D1'=";
  const char* s2 = "p\\D2'=";
  p.seg(0, 1);
  p.seg(1, 3);
  p.seg(2, 0);
  p.block(6, 7, 8, 9);
  p.text(p.X(6) - 5, p.Y(9) + 25, pressure_label(rev ? k2 : k1, rev ? r.p2 : r.p1), 90);
  p.text(p.X(8) + 55, p.Y(8) + 25, pressure_label(rev ? k1 : k2, rev ? r.p1 : r.p2), 90);
  // One spread stage: lines from the loaded edges, the block and its dimension.
  const auto stage = [&](int a, int b, int n0, const bunsan_rec& rec) {
    p.seg(a, n0);
    p.seg(b, n0 + 1);
    p.block(n0, n0 + 1, n0 + 2, n0 + 3);
    p.text(p.X(n0 + 3) - 5, p.Y(n0 + 3) + 25,
           pressure_label(rev ? s2 : s1, rev ? rec.q2l : rec.q1l), 90);
    p.text(p.X(n0 + 2) + 55, p.Y(n0 + 2) + 25,
           pressure_label(rev ? s1 : s2, rev ? rec.q1l : rec.q2l), 90);
    const int yd = std::max(p.Y(n0 + 2), p.Y(n0 + 3)) + 75;
    p.dim(p.X(n0 + 3), p.X(n0 + 2), yd, metres("", rec.width));
    p.vline(p.X(n0 + 3), p.Y(n0 + 3) + 15, yd + 15);
    p.vline(p.X(n0 + 2), p.Y(n0 + 2) + 15, yd + 15);
  };
  if (l.has1)
    stage(6, 7, 10, *in.lv0);
  if (l.has2)
    stage(10, 11, 14, *in.lv1);
  p.line(p.X(4), p.Y(3) - 50, p.X(4), p.Y(4), 3, 2);
  p.line(p.X(5), (p.Y(0) + p.Y(2)) / 2, p.X(5), p.Y(5), 1, 2);
  // The x line: centred when the text fits, else beside the resultant line.
  const std::string xt =
      rev ? metres("x'=", r.x_eff) : metres("x=", r.dist_kind == 2 ? r.x : r.x_eff);
  const int xl = rev ? p.X(5) : p.X(1), xr = rev ? p.X(0) : p.X(5);
  const int yx = (rev ? p.Y(0) : p.Y(1)) - 33;
  const int n = bytes(xt);
  int tx;
  if (std::abs(xl - xr) > (n + 1) * 25)
    tx = (xl + xr - n * 25) / 2;
  else
    tx = rev ? p.X(0) + 25 : p.X(5) - (n + 1) * 25;
  p.dim_at(xl, xr, yx, tx, xt);
  const int inner = rev ? 6 : 7;
  upper_dims(p, r, yx, p.X(5), p.X(4), p.X(6), p.X(7), p.X(inner), p.Y(inner), p.X(1), p.X(0));
  p.inclination(p.X(5), p.Y(5), r.incl_deg, rev);
  int ref = l.has2 ? 15 : l.has1 ? 11 : 0;
  if (p.X(ref) < p.X(0))
    ref = 0;
  const int xs = p.X(ref) + 100, xe = p.X(ref) + 400;
  p.level_tag(xs, xe, p.Y(0), base_level());
  if (l.has1)
    p.level_tag(xs, xe, p.Y(11), in.lv0->y_mb);
  if (l.has2)
    p.level_tag(xs, xe, p.Y(15), in.lv1->y_lb);
  p.centre_mark(p.X(4), p.Y(3));
}

// ---- shoulder figure ----

void calc_jib_fig_shoulder(JibFigWork& w, const JibFigInput& in) {
  clear_work(w, 2500.0);
  const hanryoku_rec& r = *in.r;
  const jib_rec& js = section_of(in);
  const bunsan_rec& b0 = *in.lv0;
  const double ds1 = in.head->ds1, ds2 = in.head->ds2;
  const double y0 = base_level(), b = r.b, ys = y0 - ds1 + ds2, yb = y0 - ds1;
  const double c = pressure_scale(r.p1, ds1, 0.9);
  const bool rev = reversed(r);
  set_pt(w, 0, b, y0);
  set_pt(w, 1, 0.0, y0);
  set_pt(w, 2, b / 2.0, y0);
  set_pt(w, 3, b / 2.0 - r.ecc, y0);
  set_pt(w, 6, b + js.exc_tl2 + js.exc_ts2, ys);
  set_pt(w, 7, -js.exc_tl1 - js.exc_ts1, ys);
  set_pt(w, 8, b + js.exc_tl2, yb);
  set_pt(w, 9, -js.exc_tl1, yb);
  set_pt(w, 10, b, g.wall_top_lv);
  set_pt(w, 11, 0.0, g.wall_top_lv);
  const double x12 = rev ? b - r.load_b : 0.0, x13 = rev ? b : r.load_b;
  set_pt(w, 12, x12, y0);
  set_pt(w, 13, x13, y0);
  set_pt(w, 14, x13, y0 - (rev ? r.p1 : r.p2) / c);
  set_pt(w, 15, x12, y0 - (rev ? r.p2 : r.p1) / c);
  set_pt(w, 16, x12 - std::tan(r.spread1) * ds1, yb);
  set_pt(w, 17, w.pt_x[16] + b0.width, yb);
  set_pt(w, 18, w.pt_x[17], yb - (rev ? b0.q1l : b0.q2l) / c);
  set_pt(w, 19, w.pt_x[16], yb - (rev ? b0.q2l : b0.q1l) / c);
  if (ds2 >= 0.0001 && ds1 <= ds2) {
    // No mound above the seabed: the shoulders lie where the excavation slopes reach the base.
    const double xb = w.pt_x[8] + ds1 * (w.pt_x[6] - w.pt_x[8]) / (w.pt_y[6] - w.pt_y[8]);
    const double xf = w.pt_x[9] + (w.pt_x[7] - w.pt_x[9]) / (w.pt_y[7] - w.pt_y[9]) * ds1;
    set_pt(w, 4, xb, y0);
    set_pt(w, 20, xb, y0);
    set_pt(w, 5, xf, y0);
    set_pt(w, 21, xf, y0);
  } else {
    set_pt(w, 4, b + js.mound_l2, y0);
    set_pt(w, 20, b + js.mound_l2 + js.mound_s2, ys);
    set_pt(w, 5, -js.mound_l1, y0);
    set_pt(w, 21, -js.mound_l1 - js.mound_s1, ys);
    if (ds2 < 0.0001) {
      set_pt(w, 8, w.pt_x[20], w.pt_y[20]);
      set_pt(w, 6, w.pt_x[20], w.pt_y[20]);
      set_pt(w, 9, w.pt_x[21], w.pt_y[21]);
      set_pt(w, 7, w.pt_x[21], w.pt_y[21]);
    }
  }
  set_pt(w, 22, b / 2.0 - r.ecc_spread, y0);
  w.pt_cnt = 23;
  fit_scale(w);
}

namespace {

// Edge-pressure labels beside a block, angle 0: the left one ending before the block.
void side_labels(Pen& p, int top_l, int bot_l, int top_r, int bot_r, const std::string& kl,
                 double vl, const std::string& kr, double vr, int left_extra) {
  const int yl = std::max((p.Y(top_l) + p.Y(bot_l)) / 2 + 25, p.Y(top_l) + 50);
  p.text(p.X(top_l) - (bytes(num(vl)) + left_extra) * 25, yl, kl + num(vl) + " kN/m\\U2");
  const int yr = std::max((p.Y(top_r) + p.Y(bot_r)) / 2 + 25, p.Y(top_r) + 50);
  p.text(p.X(top_r) + 25, yr, kr + num(vr) + " kN/m\\U2");
}

// The x line of the shoulder and finite figures: to the resultant of the spreading, or from it
// to the heel for a reversed reaction.
int x_dimension(Pen& p, const hanryoku_rec& r, int res_top, int res_bottom) {
  const std::string t = metres("x=", r.x_eff);
  if (reversed(r)) {
    const int yd = p.Y(0) - 33;
    p.dim_at(p.X(res_bottom), p.X(0), yd, p.X(0) + 25, t);
    return yd;
  }
  const int yd = p.Y(1) - 33;
  p.dim_at(p.X(1), p.X(res_top), yd, p.X(res_top) - (bytes(t) + 1) * 25, t);
  return yd;
}

// The mound widths on the height ym of the b line, with witness lines up from the four
// mound corners (front slope toe, front shoulder, back shoulder, back slope toe).
void mound_row(Pen& p, const jib_rec& js, int ym, int toe_f, int sh_f, int sh_b, int toe_b) {
  p.dim(p.X(toe_f), p.X(sh_f), ym, metres("", js.mound_s1));
  p.dim(p.X(sh_f), p.X(1), ym, metres("", js.mound_l1));
  p.dim(p.X(0), p.X(sh_b), ym, metres("", js.mound_l2));
  p.dim(p.X(sh_b), p.X(toe_b), ym, metres("", js.mound_s2));
  for (int i : {toe_f, sh_f, sh_b, toe_b})
    p.vline(p.X(i), p.Y(i) - 15, ym - 15);
}

// The excavation widths at ye over the six points from the front slope top to the back one
// (the middle two at the wall's toe and heel).
void excavation_row(Pen& p, const jib_rec& js, double b, int ye, const int (&pt)[6]) {
  const double widths[5] = {js.exc_ts1, js.exc_tl1, b, js.exc_tl2, js.exc_ts2};
  for (int i = 0; i < 5; ++i)
    p.dim(p.X(pt[i]), p.X(pt[i + 1]), ye, metres("", widths[i]));
  for (int i : {0, 1, 4, 5})
    p.vline(p.X(pt[i]), p.Y(pt[i]) + 15, ye + 15);
  p.vline(p.X(pt[2]), ye - 75, ye + 15);
  p.vline(p.X(pt[3]), ye - 75, ye + 15);
}

} // namespace

void draw_jib_fig_shoulder(plat::LineWriter& file, JibFigWork& w, const JibFigInput& in) {
  to_drawing(w, 200, false);
  Pen p(file, w);
  const hanryoku_rec& r = *in.r;
  const jib_rec& js = section_of(in);
  const bunsan_rec& b0 = *in.lv0;
  const double ds1 = in.head->ds1, ds2 = in.head->ds2, y0 = base_level();
  const bool rev = reversed(r);
  p.seg(0, 1);
  p.seg(1, 11);
  p.seg(11, 10);
  p.seg(10, 0);
  p.seg(7, 9);
  p.seg(9, 8);
  p.seg(8, 6);
  p.seg(21, 5);
  p.seg(5, 4);
  p.seg(4, 20);
  p.line(p.X(7) - 100, p.Y(7), p.X(7), p.Y(7));
  p.line(p.X(6) + 100, p.Y(6), p.X(6), p.Y(6));
  p.seg(12, 16);
  p.seg(13, 17);
  p.seg(12, 15);
  p.seg(15, 14);
  p.seg(14, 13);
  draw_pressure_arrows(p.X(12), p.X(13), p.Y(12), p.Y(15), p.Y(14), 100, file);
  side_labels(p, 12, 15, 13, 14, rev ? "p\\D2=" : "p\\D1=", rev ? r.p2 : r.p1,
              rev ? "p\\D1=" : "p\\D2=", rev ? r.p1 : r.p2, 9);
  p.seg(16, 17);
  p.seg(16, 19);
  p.seg(19, 18);
  p.seg(18, 17);
  draw_pressure_arrows(p.X(16), p.X(17), p.Y(16), p.Y(19), p.Y(18), 100, file);
  side_labels(p, 16, 19, 17, 18, rev ? "p\\D2'=" : "p\\D1'=", rev ? b0.q2l : b0.q1l,
              rev ? "p\\D1'=" : "p\\D2'=", rev ? b0.q1l : b0.q2l, 10);
  const int ys = std::max(p.Y(18), p.Y(19)) + 75;
  p.dim(p.X(19), p.X(18), ys, metres("", b0.width));
  p.vline(p.X(19), p.Y(19) + 15, ys + 15);
  p.vline(p.X(18), p.Y(18) + 15, ys + 15);
  p.line(p.X(2), p.Y(11) - 50, p.X(2), p.Y(2), 3, 2);
  p.line(p.X(3), (p.Y(0) + p.Y(11)) / 2, p.X(3), p.Y(3), 1, 2);
  const int yx = x_dimension(p, r, 22, 22);
  const int inner = rev ? 12 : 13;
  const int ym = upper_dims(p, r, yx, p.X(3), p.X(2), p.X(12), p.X(13), p.X(inner), p.Y(inner),
                            p.X(1), p.X(0));
  if (ds1 - ds2 > 0.0001)
    mound_row(p, js, ym, 21, 5, 4, 20);
  if (ds2 > 0.0001) {
    const int ye = std::max(p.Y(18), p.Y(19)) + 300;
    excavation_row(p, js, r.b, ye, {7, 9, 1, 0, 8, 6});
    if (ds1 < ds2) {
      const int yr = ye - 112;
      p.dim(p.X(21), p.X(9), yr, metres("", w.pt_x[9] - w.pt_x[21]));
      p.dim(p.X(8), p.X(20), yr, metres("", w.pt_x[20] - w.pt_x[8]));
      p.vline(p.X(21), p.Y(21) + 15, yr + 15);
      p.vline(p.X(20), p.Y(20) + 15, yr + 15);
    }
  }
  p.inclination(p.X(3), p.Y(3), r.incl_deg, rev);
  const int xs = p.X(6) + 10, xe = p.X(6) + 300;
  p.level_tag(xs, xe, p.Y(4), y0);
  p.level_tag(xs, xe, p.Y(8), y0 - ds1);
  if (std::fabs(ds1 - ds2) > 0.0001)
    p.level_tag(xs, xe, p.Y(6), y0 - (ds1 - ds2));
  p.centre_mark(p.X(2), p.Y(11));
}

// ---- finite-layer figure ----

void calc_jib_fig_finite(JibFigWork& w, const JibFigInput& in) {
  clear_work(w, 3000.0);
  const hanryoku_rec& r = *in.r;
  const jib_rec& js = section_of(in);
  const yugen_rec& y = *in.yu;
  const double ds1 = in.head->ds1, ds2 = in.head->ds2, dm = ds1 - ds2;
  const double y0 = base_level(), b = r.b, c = pressure_scale(r.p1, ds1, 0.9);
  const double xr = b / 2.0 - r.ecc_spread;
  const bool rev = reversed(r);
  const double y2 = y0 - ds1 - y.q / c, y3 = y2 - ds1 - y.p / c;
  const double l1 = js.mound_l1, s1 = js.mound_s1, l2 = js.mound_l2, s2 = js.mound_s2;
  set_pt(w, 0, b, y0);
  set_pt(w, 1, 0.0, y0);
  set_pt(w, 2, b / 2.0, y0);
  set_pt(w, 3, b / 2.0 - r.ecc, y0);
  set_pt(w, 4, b + l2, y0);
  set_pt(w, 5, -l1, y0);
  set_pt(w, 6, b + l2 + s2, y0 - dm);
  set_pt(w, 7, -l1 - s1, y0 - dm);
  set_pt(w, 8, rev ? b - 2.0 * r.x_eff : 0.0, y0);
  set_pt(w, 9, rev ? b : 2.0 * r.x_eff, y0);
  set_pt(w, 10, xr - y.b1, y0 - ds1);
  set_pt(w, 11, xr + y.b2, y0 - ds1);
  set_pt(w, 12, b, g.wall_top_lv);
  set_pt(w, 13, 0.0, g.wall_top_lv);
  // The ground of panels 2 and 3, each hung below the pressure block of the panel above.
  const auto panel = [&](int n, double yp) {
    set_pt(w, n, -l1, yp);
    set_pt(w, n + 1, b + l2, yp);
    set_pt(w, n + 2, b + l2 + s2, yp - dm);
    set_pt(w, n + 3, -l1 - s1, yp - dm);
  };
  panel(14, y2);
  set_pt(w, 18, b / 2.0 - y.l1_len, y2 - ds1);
  set_pt(w, 19, b / 2.0 + y.l2_len, y2 - ds1);
  panel(20, y3);
  set_pt(w, 24, xr - y.w1, y3 - ds1);
  set_pt(w, 25, xr + y.w2, y3 - ds1);
  set_pt(w, 26, w.pt_x[8], y0 - r.q_eff / c);
  set_pt(w, 27, w.pt_x[9], y0 - r.q_eff / c);
  set_pt(w, 28, w.pt_x[10], y2);
  set_pt(w, 29, w.pt_x[11], y2);
  set_pt(w, 30, w.pt_x[18], y3);
  set_pt(w, 31, w.pt_x[19], y3);
  set_pt(w, 32, w.pt_x[24], y3 - ds1 - y.q_eq / c);
  set_pt(w, 33, w.pt_x[25], y3 - ds1 - y.q_eq / c);
  const double x34 = rev ? b - r.load_b : 0.0, x35 = rev ? b : r.load_b;
  set_pt(w, 34, x34, y0);
  set_pt(w, 35, x35, y0);
  set_pt(w, 36, x35, y0 - (rev ? r.p1 : r.p2) / c);
  set_pt(w, 37, x34, y0 - (rev ? r.p2 : r.p1) / c);
  if (ds2 > 0.0001) {
    const double xs[6] = {-js.exc_tl1 - js.exc_ts1,   -js.exc_tl1, 0.0, b, b + js.exc_tl2,
                          b + js.exc_tl2 + js.exc_ts2};
    for (int i = 0; i < 6; ++i) {
      const bool top = i == 0 || i == 5;
      set_pt(w, 38 + i, xs[i], top ? y0 - dm : y0 - ds1);
      set_pt(w, 44 + i, xs[i], top ? y2 - dm : y2 - ds1);
      set_pt(w, 50 + i, xs[i], top ? y3 - dm : y3 - ds1);
    }
  } else {
    // No excavation: its outline lies along the seabed between the mound's slope toes.
    const double xs[6] = {w.pt_x[7], w.pt_x[7], 0.0, b, w.pt_x[6], w.pt_x[6]};
    for (int i = 0; i < 6; ++i) {
      set_pt(w, 38 + i, xs[i], w.pt_y[7]);
      set_pt(w, 44 + i, xs[i], w.pt_y[17]);
      set_pt(w, 50 + i, xs[i], w.pt_y[23]);
    }
  }
  set_pt(w, 56, xr, y0 - ds1);
  set_pt(w, 57, xr, y3 - ds1);
  w.pt_cnt = 58;
  fit_scale(w);
}

void draw_jib_fig_finite(plat::LineWriter& file, JibFigWork& w, const JibFigInput& in) {
  to_drawing(w, 300, false);
  const double ds1 = in.head->ds1, ds2 = in.head->ds2, y0 = base_level();
  const int d2 = ds2 > 0.0001 ? 550 : 400, d3 = ds2 > 0.0001 ? 1000 : 900;
  for (int i : {14, 15, 16, 17, 18, 19, 30, 31, 44, 45, 46, 47, 48, 49})
    w.py[i] += d2;
  for (int i : {20, 21, 22, 23, 24, 25, 32, 33, 50, 51, 52, 53, 54, 55})
    w.py[i] += d3;
  Pen p(file, w);
  const hanryoku_rec& r = *in.r;
  const jib_rec& js = section_of(in);
  const yugen_rec& y = *in.yu;
  const bool rev = reversed(r);
  p.seg(0, 1);
  p.seg(1, 13);
  p.seg(13, 12);
  p.seg(12, 0);
  // The mound, the excavation, the seabed and its stubs of one panel.
  const auto ground = [&](int toe_f, int sh_f, int sh_b, int toe_b, int e0) {
    p.seg(toe_f, sh_f);
    p.seg(sh_f, sh_b);
    p.seg(sh_b, toe_b);
    p.seg(e0, e0 + 1);
    p.seg(e0 + 1, e0 + 4);
    p.seg(e0 + 4, e0 + 5);
    p.seg(toe_b, toe_f, 1, 2);
    p.line(p.X(toe_f) - 100, p.Y(toe_f), p.X(toe_f), p.Y(toe_f));
    p.line(p.X(toe_b) + 100, p.Y(toe_b), p.X(toe_b), p.Y(toe_b));
  };
  ground(7, 5, 4, 6, 38);
  p.seg(8, 9);
  p.seg(9, 11);
  p.seg(11, 10);
  p.seg(10, 8);
  ground(17, 14, 15, 16, 44);
  ground(23, 20, 21, 22, 50);
  p.seg(34, 35, 1, 1);
  p.seg(35, 36, 1, 1);
  p.seg(36, 37, 1, 1);
  p.seg(37, 34, 1, 1);
  p.block(8, 9, 27, 26);
  p.text((p.X(9) + p.X(27)) / 2 + 25, (p.Y(9) + p.Y(27)) / 2 + 25,
         sjf<"ｑ=%1.3f kN/m\\U2">(fin(r.q_eff)));
  // The bottom block of a panel with its two half widths and its pressure.
  const auto bottom = [&](int a, int b, int c, int d, int mid_x, double w1, double w2,
                          const char* label, double q) {
    p.block(a, b, c, d);
    const int yd = std::max(p.Y(d), p.Y(c)) + 75;
    p.dim(p.X(d), mid_x, yd, metres("", w1));
    p.dim(mid_x, p.X(c), yd, metres("", w2));
    p.vline(p.X(d), p.Y(d) + 15, yd + 15);
    p.vline(p.X(c), p.Y(c) + 15, yd + 15);
    p.text(p.X(d), yd + 65, sjf(label, fin(q)));
    return yd;
  };
  bottom(10, 11, 29, 28, p.X(56), y.b1, y.b2, "ｑ'=%1.3f kN/m\\U2", y.q);
  bottom(18, 19, 31, 30, p.X(2), y.l1_len, y.l2_len, "ｑ\\DR=%1.3f kN/m\\U2", y.p);
  const int yd3 = bottom(24, 25, 33, 32, p.X(57), y.w1, y.w2, "ｑ\\DG=%1.3f kN/m\\U2", y.q_eq);
  if (p.X(57) != p.X(3))
    p.vline(p.X(57), p.Y(33) + 15, yd3 + 15);
  p.line(p.X(2), p.Y(13) - 50, p.X(2), (p.Y(16) + p.Y(22)) / 2, 3, 2);
  p.line(p.X(3), (p.Y(0) + p.Y(13)) / 2, p.X(3), p.Y(33) + 150, 1, 2);
  const int yx = x_dimension(p, r, 56, 57);
  const int inner = rev ? 34 : 35;
  const int ym = upper_dims(p, r, yx, p.X(3), p.X(2), p.X(34), p.X(35), p.X(inner), p.Y(inner),
                            p.X(1), p.X(0));
  mound_row(p, js, ym, 7, 5, 4, 6);
  if (ds2 > 0.0001)
    excavation_row(p, js, r.b, std::max(p.Y(28), p.Y(29)) + 300, {38, 39, 40, 41, 42, 43});
  p.inclination(p.X(3), p.Y(3), r.incl_deg, rev);
  const int xs = p.X(6) + 10, xe = p.X(6) + 300;
  p.level_tag(xs, xe, p.Y(4), y0);
  p.level_tag(xs, xe, p.Y(39), y0 - ds1);
  if (std::fabs(ds2) > 0.0001)
    p.level_tag(xs, xe, p.Y(6), y0 - (ds1 - ds2));
  p.centre_mark(p.X(2), p.Y(13));
}

// ---- driver ----

int draw_jib_figure(plat::LineWriter& file, int c, int sec, int k, const hanryoku_rec& r,
                    const jib_head_rec& head, const yugen_rec& yu, const bunsan_rec& lv0,
                    const bunsan_rec& lv1) {
  static JibFigWork w;
  const JibFigInput in{g.jib_cnt > 0 ? sec : -1, &r, &head, &yu, &lv0, &lv1};
  file.raw(jib_figure_name(c, sec, k));
  int extra;
  if (head.judge == 1) {
    calc_jib_fig_finite(w, in);
    extra = head.ds2 > 0.0001 ? 16 : 15;
  } else if (head.judge == 2 || head.judge == 3) {
    calc_jib_fig_shoulder(w, in);
    extra = 7;
  } else {
    calc_jib_fig_spread(w, in);
    extra = 5;
  }
  pzk_size(file, kFigKindReport, drawn_height(w) / 100 + extra, 1);
  if (head.judge == 1)
    draw_jib_fig_finite(file, w, in);
  else if (head.judge == 2 || head.judge == 3)
    draw_jib_fig_shoulder(file, w, in);
  else
    draw_jib_fig_spread(file, w, in);
  pza_end(file);
  return 0;
}

} // namespace eng
