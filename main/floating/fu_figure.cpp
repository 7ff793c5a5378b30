// The cross-section figure of one floating-stability section: outline, mat, chambers and fills,
// G, M and C with their dimensions, the draft, the mat thickness and the base widths.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>

#include "main/floating/fu_report.h"
#include "main/output/pzk_tool.h"
#include "main/project/strtool.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/write_failure.h"
#include "report_files/figure_texts.h"

namespace qlv {

namespace {

constexpr int kText = 60;
constexpr int kLeft = 500, kTop = 200;

// A figure coordinate: 16 bits, so a far-off point is held at the edge of the range.
double Clamp16(double v) {
  return std::clamp(v, -32768.0, 32767.0);
}
// A computed position (a midpoint) taken to the nearest integer, a half to the even one.
double Mid(double v) {
  return Clamp16(std::nearbyint(v));
}

std::string F(double v, int width) {
  return FormatFixed(v, width, 3, 0, 0);
}

// Half the length of a text, by its bytes: a text is 30 per byte.
int HalfLen(const std::string& text) {
  // A text of 8 bytes is 240 long, so it starts 120 before the middle to be centred.
  return 15 * ByteLen(text);
}

// Turns caisson coordinates in metres into figure units and writes the drawing records. u and v do
// the conversion, with v turning the height round because figure y grows downwards; L, Y, Ys, A
// and K expect converted values. At 100 units per metre with xmin 0 and ymax 9, the point (2.5, 1)
// lands at (750, 1000).
class Figure {
public:
  Figure(plat::LineWriter& out, double xmin, double ymax, double s)
      : out_(out), xmin_(xmin), ymax_(ymax), s_(s) {}
  double u(double x) const { return Clamp16(std::trunc((x - xmin_) * s_) + kLeft); }
  double v(double y) const { return Clamp16(std::trunc((ymax_ - y) * s_) + kTop); }
  void L(double x1, double y1, double x2, double y2) { WritePzkL(out_, x1, y1, x2, y2, 0, 2); }
  void Y(double x1, double y1, double x2, double y2) { WritePzkY(out_, x1, y1, x2, y2, 30, 18, 2); }
  void Ys(double x1, double y1, double x2, double y2, double len, double width, int heads) {
    WritePzkY(out_, x1, y1, x2, y2, len, width, heads);
  }
  void A(double x, double y) { WritePzkA(out_, x, y, 10, 2); }
  void K(double x, double y, int angle, const std::string& text) {
    WritePzkK(out_, Mid(x), Mid(y), kText, kText, angle, 2, text);
  }

private:
  plat::LineWriter& out_;
  double xmin_, ymax_, s_;
};

std::string Thickness(double t) {
  return plat::format_number(t, "0.000") + "m";
}

} // namespace

// Takes the fills and the mat from the FuModule, which must still hold the state passed as st. A
// caisson without a drawable outline gets no file and no line in the report.
void WriteFuFigure(const FuCalcCtx& c, const FuState& st, int stage) {
  const BlkRec& b = c.blk();
  const FuModule& m = c.mod;
  const FuFillRec& fill = m.FuFill;
  const int cnt = b.KsnVtxCnt;
  const int nX = std::clamp(b.KsnCellCntX, 0, kCellMax);
  const int vtxMax = static_cast<int>(b.KsnVtxX.size()) - 1; // vertices 0..147
  // The outline takes vertices 0 to cnt - 1 and each chamber the next 14: 8 outline vertices and 9
  // chambers add up to 134.
  if (cnt < 3 || cnt + 14 * nX > vtxMax)
    return;
  const bool mat = m.FuMat.SumW > 0;
  const double t = mat ? m.FuMat.Get(0).H : 0.0;
  auto X = [&](int i) { return b.KsnVtxX[i] - b.KsnX; };
  // Raised by the mat thickness, so that y = 0 is the underside of the mat, or of the caisson when
  // there is none.
  auto Yv = [&](int i) { return b.KsnVtxY[i] - b.KsnY + t; };

  const double Gx = st.S.TotGx, Gy = st.S.TotGy, Cx = st.Cx, Cy = st.R.Cy;
  const double GM = st.R.GM, d = st.R.D;
  const bool sinks = FuSinks(st.R.D, st.R.Freeboard);
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  for (int i = 0; i < cnt; ++i) {
    xmin = std::min(xmin, X(i));
    xmax = std::max(xmax, X(i));
    ymin = std::min(ymin, Yv(i));
    ymax = std::max(ymax, Yv(i));
  }
  // M can lie above the caisson's top and has to fit in the picture; a sinking caisson shows no M.
  if (!sinks)
    ymax = std::max(ymax, Gy + GM);
  // Written with a negated > so that an extent that is no number also ends here.
  if (!(xmax - xmin > 0) || !(ymax - ymin > 0))
    return;
  // One scale for both directions, the smaller: 15 by 12.5 m gives min(200, 160) = 160 units per
  // metre.
  const double S = std::min(3000 / (xmax - xmin), 2000 / (ymax - ymin));

  const std::string name = FuFigureName(c.slot, stage);
  plat::LineWriter out;
  out.utf8(name);
  out.utf8("46  26");
  Figure fg(out, xmin, ymax, S);
  auto u = [&](double x) { return fg.u(x); };
  auto v = [&](double y) { return fg.v(y); };
  const double vb = v(0);

  // Outline, closed.
  for (int i = 1; i < cnt; ++i)
    fg.L(u(X(i - 1)), v(Yv(i - 1)), u(X(i)), v(Yv(i)));
  fg.L(u(X(cnt - 1)), v(Yv(cnt - 1)), u(X(0)), v(Yv(0)));

  if (mat) {
    const double W = FuBaseWidth(b);
    const double x0 = X(0), y0 = Yv(0);
    fg.L(u(x0), v(y0), u(x0), v(y0 - t));
    fg.L(u(x0), v(y0 - t), u(x0 + W), v(y0 - t));
    fg.L(u(x0 + W), v(y0 - t), u(x0 + W), v(y0));
  }

  const bool lowered = b.KsnHachiOn == 1 && b.KsnHachiDrop == 1;
  for (int ch = 0; ch < nX; ++ch) {
    auto n = [&](int k) { return cnt + 14 * ch + k; };
    for (int k = 1; k <= 13; ++k) {
      // Lowered partitions end at the band: their tops are closed below.
      if (lowered && ((k == 13 && ch < nX - 1) || (k == 1 && ch > 0)))
        continue;
      fg.L(u(X(n(k - 1))), v(Yv(n(k - 1))), u(X(n(k))), v(Yv(n(k))));
    }
    const double xm = u((X(n(5)) + X(n(8))) / 2), ym = v((Yv(n(0)) + Yv(n(6))) / 2);
    fg.K(xm - 45, ym + 30, 0, std::string(1, static_cast<char>('A' + ch)) + "室");

    const double yf = Yv(n(6)), xl = X(n(5)), xr = X(n(8)), vf = v(yf);
    // Half 0 stacks full-width layers from the floor up; Half 1 and 2 split the chamber at its
    // middle, with the near half on the left or on the right.
    if (fill.Half == 0) {
      struct Layer {
        bool drawn;
        double t;
        double len, width;
        int shortGap;
        bool labelAbove;
      };
      // Bottom to top, the order in which h adds them up. Chamber counts from 1, hence ch + 1; 0.5
      // of ballast under 0.3 of Stab1T puts the tops at 0.5 and 0.8.
      const Layer layers[] = {
          {fill.Chamber == ch + 1 && fill.BallastT > 0.0001, fill.BallastT, 20, 15, 50, false},
          {fill.Stab1T > 0.0001, fill.Stab1T, 20, 15, 50, false},
          {fill.Stab2T > 0.0001, fill.Stab2T, 30, 18, 80, true},
      };
      double h = 0, vp = vf;
      const double xd = u(X(n(6))) + 25;
      for (const Layer& ly : layers) {
        if (!ly.drawn)
          continue;
        h += ly.t;
        const double vt = v(yf + h);
        fg.L(u(xl), vt, u(xr), vt);
        // A layer too thin for arrows inside gets them from outside: at 160 units per metre, 0.3 m
        // is about 48 units, below the limit of 50.
        if (std::abs(vt - vp) <= ly.shortGap) {
          fg.L(xd, vt, xd, vp);
          fg.Ys(xd, vt - 50, xd, vt, 20, 15, 1);
          fg.Ys(xd, vp + 50, xd, vp, 20, 15, 1);
        } else {
          fg.Ys(xd, vt, xd, vp, ly.len, ly.width, 2);
        }
        if (ly.labelAbove)
          fg.K(xd + 30, vt - 6, 0, Thickness(ly.t));
        else
          fg.K(xd + 30, (vt + vp) / 2 + 30, 0, Thickness(ly.t));
        vp = vt;
      }
    } else if (fill.Half == 1 || fill.Half == 2) {
      // The near half holds the ballast in the chosen chamber and Stab1T elsewhere; the far half
      // holds both stabiliser thicknesses together.
      const double tnear = fill.Chamber == ch + 1 ? fill.BallastT : fill.Stab1T;
      const double tfar = fill.Stab1T + fill.Stab2T;
      const double nearFace = fill.Half == 1 ? xl : xr;
      const double farFace = fill.Half == 1 ? xr : xl;
      const double xc = u((xl + xr) / 2), vnear = v(yf + tnear), vfar = v(yf + tfar);
      // Each dimension stands in its own half: by vertex 6 on the left, just past the middle on
      // the right.
      const double dnear = fill.Half == 1 ? u(X(n(6))) + 60 : xc + 60;
      const double dfar = fill.Half == 1 ? xc + 60 : u(X(n(6))) + 60;
      fg.L(xc, vnear, u(nearFace), vnear);
      fg.L(xc, vnear, xc, vf);
      if (tfar > 0.001) {
        fg.L(xc, vfar, u(farFace), vfar);
        fg.Y(dfar, vfar, dfar, vf);
        fg.K(dfar + 30, (vfar + vf) / 2 + 30, 0, Thickness(tfar));
      }
      fg.Y(dnear, vnear, dnear, vf);
      fg.K(dnear + 30, (vnear + vf) / 2 + 30, 0, Thickness(tnear));
    }
  }
  if (lowered)
    for (int ch = 0; ch + 1 < nX; ++ch) {
      // Vertex 12 of one chamber is joined to vertex 1 of the next, closing the partition top
      // where the two segments were skipped above.
      const int a = cnt + 14 * ch + 12, z = cnt + 14 * (ch + 1) + 1;
      fg.L(u(X(a)), v(Yv(a)), u(X(z)), v(Yv(z)));
    }

  // G with Gy on the left.
  const double uG = u(Gx), vG = v(Gy);
  fg.A(uG, vG);
  fg.K(uG + 20, vG + 30, 0, "G");
  fg.Y(440, vG, 440, vb);
  fg.L(uG, vG, 415, vG);
  fg.L(415, vb, 465, vb);
  std::string text = "Gy=" + F(Gy, 5);
  // The upright text starts below the middle by half its length, as y grows downwards.
  fg.K(428, (vG + vb) / 2 + HalfLen(text), 90, text);

  // M, and GM between M and G; a short one gets arrows from outside. A caisson that sinks has
  // no metacentre.
  if (!sinks) {
    // M stands above G on the same vertical; a negative GM puts it below, which is why the outside
    // arrows sort the two heights.
    const double vM = v(Gy + GM);
    fg.A(uG, vM);
    fg.K(uG + 20, vM - 6, 0, "M");
    if (std::abs(vM - vG) <= 80) {
      const double upper = std::min(vM, vG), lower = std::max(vM, vG);
      fg.L(440, vM, 440, vG);
      fg.Ys(440, upper - 60, 440, upper, 30, 18, 1);
      fg.Ys(440, lower + 60, 440, lower, 30, 18, 1);
    } else {
      fg.Y(440, vM, 440, vG);
    }
    fg.L(uG, vM, 415, vM);
    fg.L(415, vG, 465, vG);
    text = F(GM, 5);
    fg.K(428, (vM + vG) / 2 + HalfLen(text), 90, text);
  }

  // C with Cy on the right.
  const double uC = u(Cx), vC = v(Cy);
  fg.A(uC, vC);
  fg.K(uC + 20, vC - 6, 0, "C");
  // Three columns stand right of the caisson, at 108 for Cy, 240 for the draft and 360 for the
  // mat, to keep their texts apart.
  double xd = u(xmax) + 108;
  fg.Y(xd, vC, xd, vb);
  fg.L(uC, vC, xd + 25, vC);
  fg.L(xd - 25, vb, xd + 25, vb);
  text = "Cy=" + F(Cy, 5);
  fg.K(xd - 12, (vC + vb) / 2 + HalfLen(text), 90, text);

  // Gx and Cx from the caisson's left end, the nearer point first.
  struct Pt {
    const char* name;
    double x, y;
  };
  const Pt g{"Gx", Gx, Gy}, cp{"Cx", Cx, Cy};
  const Pt& first = Gx >= Cx ? cp : g;
  const Pt& second = Gx >= Cx ? g : cp;
  // The lower of the two points, so that both dimensions run beneath G and C.
  const double vl = v(std::min(Gy, Cy));
  const bool together = std::abs(Gx - Cx) < 0.0001;
  auto across = [&](const Pt& p, double va, const std::string& label) {
    fg.Y(u(p.x), va, kLeft, va);
    fg.L(kLeft, va - 30, kLeft, va + 30);
    fg.L(u(p.x), v(p.y), u(p.x), va + 30);
    fg.K((kLeft + u(p.x)) / 2 - HalfLen(label), va - 6, 0, label);
  };
  across(first, vl + 120,
         together ? "Gx=Cx=" + F(first.x, 5) : std::string(first.name) + "=" + F(first.x, 5));
  if (!together)
    across(second, vl + 240, std::string(second.name) + "=" + F(second.x, 5));

  // Draft.
  xd = u(xmax) + 240;
  const double vd = v(d);
  fg.Y(xd, vb, xd, vd);
  fg.L(xd - 25, vb, xd + 25, vb);
  fg.L(xd - 25, vd, xd + 25, vd);
  text = "d = " + F(d, 5);
  fg.K(xd - 12, (vb + vd) / 2 + HalfLen(text), 90, text);

  if (mat) {
    xd = u(xmax) + 360;
    const double vt = v(t);
    fg.Ys(xd, vb + 60, xd, vb, 30, 18, 1);
    fg.Ys(xd, vt - 60, xd, vt, 30, 18, 1);
    fg.L(xd, vb, xd, vt);
    fg.L(xd - 25, vb, xd + 25, vb);
    fg.L(xd - 25, vt, xd + 25, vt);
    fg.K(xd + 90, vb, 90, "マット厚 = " + FormatFixed(t, 1, 3, 0, 0));
  }

  // Base widths, then the overall width.
  std::vector<double> sta;
  // Positions along the base from its left, sea-side end: B 10 with footings of 1.5 on both sides
  // gives 0, 1.5, 11.5 and 13.
  const double B = b.KsnB, fl = b.KsnFootL;
  switch (b.KsnFooting) {
  case Footing::both_horizontal:
  case Footing::both_trapezoidal:
    sta = {0, fl, fl + B, 2 * fl + B};
    break;
  case Footing::sea_horizontal:
  case Footing::sea_trapezoidal:
    sta = {0, fl, fl + B};
    break;
  case Footing::land_horizontal:
  case Footing::land_trapezoidal:
    sta = {0, B, B + fl};
    break;
  default:
    sta = {0, B};
    break;
  }
  const double yb = vb + 180;
  fg.L(u(sta[0]), vb + 30, u(sta[0]), yb + 30);
  for (size_t i = 1; i < sta.size(); ++i) {
    fg.Y(u(sta[i - 1]), yb, u(sta[i]), yb);
    fg.L(u(sta[i]), vb + 30, u(sta[i]), yb + 30);
    text = FormatFixed(sta[i] - sta[i - 1], 1, 3, 0, 0);
    fg.K((u(sta[i - 1]) + u(sta[i])) / 2 - HalfLen(text), yb - 6, 0, text);
  }
  // Without a footing the overall width would repeat the single one above.
  if (sta.size() > 2) {
    const double yb2 = yb + 90;
    const double a = sta.front(), z = sta.back();
    fg.L(u(a), vb + 30, u(a), yb2 + 30);
    fg.Y(u(a), yb2, u(z), yb2);
    fg.L(u(z), vb + 30, u(z), yb2 + 30);
    text = FormatFixed(z - a, 1, 3, 0, 0);
    fg.K((u(a) + u(z)) / 2 - HalfLen(text), yb2 - 6, 0, text);
  }

  // Works on the lines gathered in out, so it has to follow the last text and precede close.
  eng::settle_figure_texts(out);
  const std::filesystem::path path = std::filesystem::path(c.prj.WorkDir) / name;
  // A figure with a value that is no number is not written, and the report does not name it.
  if (out.nonfinite().met())
    return;
  errno = 0;
  if (!out.close(path)) {
    c.msg.Error(plat::with_write_failure_reason("ファイルに書き込めません。\r\n" + path.string(),
                                                errno, path, "\r\n"),
                kFuCaption);
    return;
  }
  // Written last, so that the report names a figure whose file was written.
  c.report.utf8("$0" + std::string(18, ' ') + name);
}

std::string FuFigureName(int slot, int stage) {
  // Slot 3 and stage 1 give M_FU031.PZK; RemoveFuOutputs relies on the same names to delete both
  // stages.
  return plat::fmt("M_FU%02d%d.PZK", slot, stage);
}

} // namespace qlv
