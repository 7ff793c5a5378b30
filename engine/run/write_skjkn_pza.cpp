#include "engine/run/write_skjkn_pza.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/actions/calc_doatsu.h"
#include "engine/actions/jskajyu_figures.h"
#include "engine/checks/calc_shousa.h"
#include "engine/core/chk_lines.h"
#include "engine/core/engine_run.h"
#include "engine/core/figure_primitives.h"
#include "engine/core/knt_name.h"
#include "engine/core/marume.h"
#include "engine/core/report_file.h"
#include "engine/core/tables.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/pi.h"
#include "report_files/figure_file.h"
#include "report_files/report_text.h"
#include "rules/geometry.h"

namespace eng {
namespace {

// Texts of the figures (UTF-8 unless said otherwise).
constexpr const char* kFrameLines[] = {
    "L  100  100 4100  100 0 3", "L 4100  100 4100 2990 0 3", "L 4100 2990  100 2990 0 3",
    "L  100 2990  100  100 0 3", "L  100  300 4100  300 0 3", "K  200  250  100  100    0 2",
};
constexpr const char* kTitleHead = "《 検 討 条 件 図 》  ";
constexpr const char* kTitleTide = "%s %+7.3fm  "; // tide row name (CP932) and level
constexpr const char* kStateNames[2][kJotaiMax] = {
    {"常  時", "地震時", "引波時"},
    {"永続状態", "レベル1地震動に関する変動状態", "波浪に関する変動状態(引波時)"},
};
constexpr const char* kTableHeadText = "検 討 点";
constexpr const char* kPointRowLetter = " %c点(%7.3f,%7.3f)";
constexpr const char* kPointRowPrefix = "%s%d(%7.3f,%7.3f)";
constexpr const char* kAnchorBoxHead = "アンカー諸元";
constexpr const char* kAnchorBoxPos = "位置(%7.3f,%7.3f)";
constexpr const char* kAnchorBoxAngle = "傾角  %7.3f(度)";
constexpr const char* kAnchorBoxPitch = "間隔  %7.3f(m)";
constexpr const char* kAnchorLabel = "グラウンドアンカー";
constexpr const char* kRwlLabel = "R.W.L %+8.3f";
constexpr const char* kBackfillLabel = "     γ=%6.2f,γ'=%6.2f,φ=%6.2fﾟ";
constexpr const char* kEmbankmentLabel = "γ=%5.2f,γ'=%5.2f";
constexpr const char* kPzaOpenError = "帳票-検討条件図  %s OPEN不可";

constexpr double kDeg = plat::kPiExact / 180.0;
constexpr double kSame = 0.0001;
constexpr double kTinyTan = 1e-12;

// Sheet layout in drawing units.
constexpr int kSectionX0 = 1000;
constexpr int kLevelX0 = 800;
constexpr int kBaseY0 = 2600; // the lowest model level
constexpr double kAreaW = 2350, kAreaH = 1800;
constexpr double kWallOnlyW = 1500, kBackfillRoom = 900; // room for the backfill right of the wall
constexpr int kFigLines = 30;
constexpr int kText = 50;
constexpr int kAnchorText = 60;
constexpr int kAnchorPen = 4;
constexpr int kMarkRadius = 12;

// Study-point table at the right of the sheet.
constexpr int kTblLeft = 3525, kTblRight = 4100, kTblTop = 300, kTblHead = 360, kTblRow = 60;
constexpr int kTblTextX = 3550;

// The R.W.L. label and mark take this band around the water line; layer labels keep out of it.
constexpr int kBandAbove = 80, kBandBelow = 90;

std::string sec_prefix() {
  return field_text(g.sec_prefix);
}

struct Map {
  int x0, y0;
  double scale, xmin, ymin;
  int X(double x) const { return fig_x(x, x0, scale, xmin); }
  int Y(double y) const { return fig_y(y, y0, scale, ymin); }
};

void thin_line(plat::LineWriter& w, int x1, int y1, int x2, int y2, int type = kLineSolid) {
  pzk_line(w, x1, y1, x2, y2, type, kPenThin);
}

void text50(plat::LineWriter& w, int x, int y, std::string_view text) {
  pzk_text(w, x, y, kText, kText, 0, kPenThin, text);
}

// The table's text records carry their own blanks: "K x y w h   0  2".
void table_text(plat::LineWriter& w, int x, int y, std::string_view text) {
  w.fmt<"K %4d %4d %4d %4d   0  2">(x, y, kText, kText);
  w.raw(text);
}

void anchor_text(plat::LineWriter& w, int x, int y, int angle, std::string_view text) {
  w.fmt<"K %4d %4d %4d %4d %3d  2">(x, y, kAnchorText, kAnchorText, angle);
  w.raw(text);
}

struct AnchorEnd {
  double x, y;
};

// Where the anchor line from its head reaches a level. An anchor without inclination never does;
// its line then ends at the head instead of running off to infinity.
AnchorEnd anchor_end(double level) {
  double t = std::tan(g.ankar_alpha * kDeg);
  if (std::fabs(t) < kTinyTan)
    return {g.ankar_x, g.ankar_y};
  return {(g.ankar_y - level) / t + g.ankar_x, level};
}

// Drawing x of the wall back at a level, or x0 where no related block reaches it.
int wall_back_X(double level, const Map& m) {
  double x = 0.0;
  return wall_back_x_at_level(level, x) == 0 ? m.X(x) : m.x0;
}

// The largest scale that fits a width and a height into the drawing area; a range without
// extent has no say, and with neither the model is drawn one unit per metre.
double fit_scale(double width, double height, double area_w) {
  double s = 0.0;
  if (width > kSame)
    s = area_w / width;
  if (height > kSame)
    s = s > 0.0 ? std::min(s, kAreaH / height) : kAreaH / height;
  return s > 0.0 ? s : 1.0;
}

// Layers of the backfill: the label of a layer from top to bottom lies at its middle, unless that
// falls into the R.W.L.'s label band; then it goes to the middle of the larger part beside the
// water level.
int layer_label_y(double top, double bottom, int offset, double rwl, int yw, const Map& m) {
  int y = m.Y((top + bottom) / 2) + offset;
  if (y >= yw - kBandAbove && y <= yw + kBandBelow) {
    double mid = rwl - bottom < top - rwl ? (top + rwl) / 2 : (bottom + rwl) / 2;
    y = m.Y(mid) + 25;
  }
  return y;
}

std::string layer_label(double wet, double sub, double phi) {
  return sjf(kBackfillLabel, wet, sub, phi);
}

// Left end of an embankment layer's top line: the last shape point at that level, else the
// first shape edge that crosses it, else a short stub left of the right end.
int embankment_left_X(double top, int xr, const Map& m) {
  int n = std::clamp(g.moritsuchi_cnt, 0, kMoriPtMax);
  int found = -1;
  for (int i = 0; i < n; ++i)
    if (std::fabs(g.moritsuchi_y[i] - top) < kSame)
      found = i;
  if (found >= 0)
    return m.X(g.moritsuchi_x[found]);
  for (int i = 0; i + 1 < n; ++i) {
    double x = 0.0, y = 0.0;
    if (cross_segment(g.moritsuchi_x[i], g.moritsuchi_y[i], g.moritsuchi_x[i + 1],
                      g.moritsuchi_y[i + 1], -100.0, top, 100.0, top, x, y) == 0)
      return m.X(x);
  }
  return xr - 300;
}

void draw_backfill_layers(plat::LineWriter& w, const knt_rec& k, int n, double rwl, int yw, int xr,
                          const Map& m) {
  struct Group {
    double phi, wet, sub, top;
  } grp{};
  bool open = false;
  for (int j = 0; j < n; ++j) {
    bool last = j == n - 1;
    if (!last) {
      if (std::fabs(k.dap_y[j] - k.dap_y[j + 1]) < kSame)
        continue; // a layer without thickness
      bool same = open && std::fabs(k.lay.phi[j] - grp.phi) < kSame &&
                  std::fabs(k.lay.gamma[j][0] - grp.wet) < kSame &&
                  std::fabs(k.lay.gamma[j][1] - grp.sub) < kSame;
      if (same)
        continue;
    }
    if (open) {
      double lv = k.dap_y[j];
      int y = m.Y(lv);
      thin_line(w, wall_back_X(lv, m), y, xr, y, kLineOther);
      text50(w, xr - 900, layer_label_y(grp.top, lv, 25, rwl, yw, m),
             layer_label(grp.wet, grp.sub, grp.phi));
    }
    if (last)
      break;
    grp = {k.lay.phi[j], k.lay.gamma[j][0], k.lay.gamma[j][1], k.dap_y[j]};
    open = true;
  }
}

void draw_embankment_layers(plat::LineWriter& w, double yt, int xr, const Map& m) {
  int lays = std::clamp(g.moritsuchi_lay_cnt, 0, kMoriLayMax);
  for (int l = 0; l < lays; ++l) {
    const moritsuchi_lay_rec& lay = g.moritsuchi_lay[l];
    int yl = m.Y(lay.top);
    thin_line(w, embankment_left_X(lay.top, xr, m), yl, xr, yl, kLineOther);
    text50(w, xr - 250, yl - 10, plat::fmt<"%+8.3f">(lay.top));
    int yn = l + 1 < lays ? m.Y(g.moritsuchi_lay[l + 1].top) : m.Y(yt);
    text50(w, xr - 450, (yl + yn) / 2 - 25, sjf(kEmbankmentLabel, lay.gamma, lay.gamma_w));
  }
}

} // namespace

std::string kento_state_name(int state) {
  return kStateNames[g.psf_method == 0 ? 0 : 1][std::clamp(state, 0, kJotaiMax - 1)];
}

void kento_fig_frame(plat::LineWriter& file, int tide_row, int state) {
  for (const char* line : kFrameLines)
    file.raw(line);
  int r = std::clamp(tide_row, 0, kTideMax - 1);
  file.raw(plat::sj(kTitleHead) +
           plat::fmt(kTitleTide, field_text(g.case_tide_nm[r]).c_str(), g.case_tide[r]) +
           plat::sj(kento_state_name(state)));
}

void kento_fig_points(plat::LineWriter& file, int x0, int y0, double scale, double xmin,
                      double ymin) {
  const Map m{x0, y0, scale, xmin, ymin};
  thin_line(file, kTblRight, kTblHead, kTblLeft, kTblHead);
  table_text(file, kTblTextX, kTblHead - 5, plat::sj(kTableHeadText));
  int n = std::clamp(g.knt_cnt, 0, kKntMax);
  for (int i = 0; i < n; ++i) {
    const knt_rec& k = g.knt_tbl[i];
    int yi = kTblHead + kTblRow * (i + 1);
    if (i == n - 1)
      thin_line(file, kTblRight, yi, kTblLeft, yi);
    char letter = static_cast<char>('a' + i);
    table_text(file, kTblTextX, yi - 5,
               g.knt_name_sw == 0
                   ? sjf(kPointRowLetter, letter, k.x, k.y)
                   : plat::fmt(kPointRowPrefix, sec_prefix().c_str(), i + 1, k.x, k.y));
    int X = m.X(k.x), Y = m.Y(k.y);
    pzk_circle(file, X, Y, kMarkRadius, kPenThin);
    if (g.knt_name_sw == 0)
      table_text(file, X - 65, Y + 12, std::string(1, letter));
    else
      table_text(file, X - 140, Y + 12, knt_sec_name(i));
  }
  int ye = kTblHead + kTblRow * n;
  thin_line(file, kTblLeft, kTblTop, kTblLeft, ye);
  if (ankar_on != 1)
    return;
  table_text(file, kTblTextX, ye + 115, plat::sj(kAnchorBoxHead));
  table_text(file, kTblTextX, ye + 175, sjf(kAnchorBoxPos, g.ankar_x, g.ankar_y));
  table_text(file, kTblTextX, ye + 235, sjf(kAnchorBoxAngle, g.ankar_alpha));
  table_text(file, kTblTextX, ye + 295, sjf(kAnchorBoxPitch, g.ankar_pitch));
  thin_line(file, kTblLeft, ye + 60, kTblRight, ye + 60);
  thin_line(file, kTblLeft, ye + 120, kTblRight, ye + 120);
  thin_line(file, kTblLeft, ye, kTblLeft, ye + 300);
  thin_line(file, kTblLeft, ye + 300, kTblRight, ye + 300);
}

void kento_fig_backfill(int knt, plat::LineWriter& file, int x0, int y0, double xmin, double ymin,
                        double xmax, double scale, int tide_row) {
  if (knt < 0 || knt >= kKntMax || tide_row < 0 || tide_row >= kTideMax || !(scale > 0.0))
    return;
  const Map m{x0, y0, scale, xmin, ymin};
  const knt_rec& k = g.knt_tbl[knt];
  int n = std::clamp(k.dap_n, 0, kLayMax);
  double xt = k.dap_x[0], yt = k.dap_y[0];
  double yb = k.dap_y[n > 0 ? n - 1 : 0];
  int xr = m.X(xmax);
  double beta = g.haimen_dat.beta * kDeg;

  // Ground surface from the top action point to the right end.
  int Xt = m.X(xt), Yt = m.Y(yt);
  int y2 = Yt + fig_trunc(std::tan(beta) * (Xt - xr));
  thin_line(file, Xt, Yt, xr, y2);
  fig_end_y = marume(ymin + (y0 - y2) / scale, 0.001, Round::ordinary);
  fig_end_x = marume(xmin + (xr - x0) / scale, 0.001, Round::ordinary);
  draw_ground_mark(file, xr - fig_trunc(300 * std::cos(beta)), y2 + fig_trunc(300 * std::sin(beta)),
                   beta - plat::kPiExact / 2);

  // Residual water level.
  double rwl = g.case_rwl[tide_row];
  int yw = m.Y(rwl);
  thin_line(file, wall_back_X(rwl, m), yw, xr, yw);
  text50(file, xr - 400, yw - 10, plat::fmt(kRwlLabel, rwl));
  draw_water_mark(file, xr - 500, yw, 0.0);

  // Backfill: one set of values for the whole depth, or the point's layers grouped by values.
  if (g.haimen_sw == 1) {
    const haimen_rec& h = g.haimen_dat;
    text50(file, xr - 900, layer_label_y(yt, yb, 0, rwl, yw, m),
           layer_label(h.gamma[0][0], h.gamma[0][1], h.phi[0]));
    thin_line(file, wall_back_X(yb, m), m.Y(yb), xr, m.Y(yb), kLineOther);
  } else {
    draw_backfill_layers(file, k, n, rwl, yw, xr, m);
  }

  if (g.moritsuchi_sw != 0)
    draw_embankment_layers(file, yt, xr, m);
}

void kento_fig_anchor(plat::LineWriter& file, int x0, int y0, double scale, double xmin,
                      double ymin) {
  const Map m{x0, y0, scale, xmin, ymin};
  int xa = m.X(g.ankar_x), ya = m.Y(g.ankar_y);
  AnchorEnd end = anchor_end(ymin - 1);
  int xe = m.X(end.x), yend = m.Y(end.y);
  pzk_line(file, xa, ya, xe, yend, kLineSolid, kAnchorPen);
  pzk_circle(file, xa, ya, kMarkRadius, kPenThin);
  int xm = (xa + xe) / 2, ym = (ya + yend) / 2;
  int angle = 360 - fig_trunc(g.ankar_alpha);
  anchor_text(file, xm + 3, ym - 3, angle, plat::sj(kAnchorLabel));
  double th = (360.0 - g.ankar_alpha - 90.0) * kDeg;
  // The anchor method sets the choice with the flag; a choice outside the catalogue names none.
  std::string name;
  if (ankar_sel >= 0 && ankar_sel < static_cast<int>(g.tibulank.size()))
    name = field_text(g.tibulank[ankar_sel].name);
  anchor_text(file, xm + fig_trunc(65 * std::cos(th)), ym - fig_trunc(65 * std::sin(th)), angle,
              "[" + name + "]");
}

int write_skjkn_pza() {
  PzaFigures pza(kPdtSkjkn, "SKJKN");
  plat::LineWriter& w = pza.out();

  calc_fig_extent(0);
  double xmin = fig_xmin, xmax = fig_xmax, ymin = fig_ymin, ymax = fig_ymax;
  jskajyu_fig_extent(xmin, xmax, ymin, ymax);
  if (ankar_on == 1) {
    double xa = anchor_end(fig_ymin).x;
    if (xa + 1 > xmax)
      xmax = xa + 1;
  }
  // Nothing drawn gives no extent: keep the mapping near the origin instead of ±9999.9.
  if (xmin > xmax)
    xmin = xmax = 0.0;
  if (ymin > ymax)
    ymin = ymax = 0.0;
  double scale;
  if (std::fabs(xmax - fig_xmax) >= kSame) {
    scale = fit_scale(xmax - xmin, ymax - ymin, kAreaW);
    xmax = xmin + kAreaW / scale;
  } else {
    scale = fit_scale(xmax - xmin, ymax - ymin, kWallOnlyW);
    xmax = xmax + kBackfillRoom / scale;
  }

  int last = std::clamp(g.knt_cnt, 0, kKntMax) - 1;
  for (int c = 0; c < kCaseMax; ++c) {
    if (!case_on(c))
      continue;
    int r = c / kJotaiMax, s = c % kJotaiMax;
    pza.begin_figure(plat::fmt<"KENTO%02d.PZK">(c), kFigKindReport, kFigLines);
    kento_fig_frame(w, r, s);
    draw_levels_left(w, kLevelX0, kBaseY0, scale, ymin, -1, 0, 0.0, 1, -(r + 1));
    draw_wall_section(w, kSectionX0, kBaseY0, scale, xmin, ymin, 1);
    if (ankar_on == 1)
      kento_fig_anchor(w, kSectionX0, kBaseY0, scale, xmin, ymin);
    kento_fig_points(w, kSectionX0, kBaseY0, scale, xmin, ymin);
    // Without a study point there is no backfill to draw and no ground line for the loads.
    if (last >= 0) {
      kento_fig_backfill(last, w, kSectionX0, kBaseY0, xmin, ymin, xmax, scale, r);
      double load_scale = 0.0;
      jskajyu_fig_scale(load_scale);
      if (load_scale != 0.0)
        draw_jskajyu_load(last, w, doatsu_tbl[r][s].jsk, kSectionX0, kBaseY0, xmin, ymin, scale,
                          load_scale, s);
    }
    pza.end_figure();
  }
  pdt_end(w); // the set ends with one more "$E"
  pza.finish(kPzaOpenError);
  return 0;
}

} // namespace eng
