#include "main/slip/slip_figure.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "main/output/pzk_tool.h"
#include "main/project/strtool.h"
#include "platform/cp932.h"
#include "platform/pi.h"
#include "report_files/figure_texts.h"

namespace qlv {
namespace {

constexpr int kPtCnt = 14;
constexpr int kChar = 60;    // both size values of every text
constexpr int kHeadLen = 30; // arrowheads
constexpr int kHeadWidth = 18;
constexpr int kPen = 2;

// Figure files hold 16-bit coordinates; a value beyond them (or not a number) is clamped.
double Clamp16(double v) {
  if (std::isnan(v))
    return 0;
  return std::clamp(v, -32768.0, 32767.0);
}

// Text positions round halves to the even neighbour.
double RoundEven(double v) {
  return Clamp16(std::nearbyint(Clamp16(v)));
}

// A text of k characters is taken to be 30 k units wide, whatever the width of its characters.
int CharCount(const std::string& utf8) {
  int k = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80)
      ++k;
  return k;
}

std::string F(double v, int decimals) {
  return FormatFixed(v, 1, decimals, 0, 0);
}

class Figure {
public:
  explicit Figure(plat::LineWriter& f) : f_(f) {}
  void L(double x1, double y1, double x2, double y2, int type = 0) {
    WritePzkL(f_, Clamp16(x1), Clamp16(y1), Clamp16(x2), Clamp16(y2), type, kPen);
  }
  void Y(double x1, double y1, double x2, double y2, int heads) {
    WritePzkY(f_, Clamp16(x1), Clamp16(y1), Clamp16(x2), Clamp16(y2), kHeadLen, kHeadWidth, heads);
  }
  void K(double x, double y, int angle, const std::string& text) {
    WritePzkK(f_, Clamp16(x), Clamp16(y), kChar, kChar, angle, kPen, text);
  }
  // Centred between a and b at height y.
  void KCentred(double a, double b, double y, const std::string& text) {
    K(RoundEven((a + b) / 2 - 15.0 * CharCount(text)), y, 0, text);
  }
  // Turned by 90 degrees at x, centred between a and b.
  void KVertical(double x, double a, double b, const std::string& text) {
    K(x, RoundEven(15.0 * CharCount(text) + (a + b) / 2), 90, text);
  }
  void P(double xs, double ys, double xc, double yc, double xe, double ye) {
    WritePzkP(f_, Clamp16(xs), Clamp16(ys), Clamp16(xc), Clamp16(yc), Clamp16(xe), Clamp16(ye),
              kPen);
  }

private:
  plat::LineWriter& f_;
};

} // namespace

void WriteSlipFigure(plat::LineWriter& file, const SblData& d, int row, const std::string& name) {
  const SblResRec& r = d.SblRes[row];
  const double z0 = r.BaseLv, zt = r.TopLv, zb = r.BotLv, n = r.Slope;
  std::array<double, kPtCnt> x{}, y{};
  x[0] = 0, y[0] = zb;
  x[1] = (zt - zb) * n, y[1] = zt;
  x[2] = x[1] + r.B1, y[2] = zt;
  x[3] = x[2], y[3] = z0;
  x[11] = x[2], y[11] = z0 + r.BlkH;
  x[12] = x[11] + r.BlkB, y[12] = z0 + r.BlkH;
  x[13] = x[12], y[13] = z0;
  x[4] = x[13] + d.SblRows[row].B, y[4] = z0;
  x[5] = x[4] + 2, y[5] = z0;
  x[6] = x[5], y[6] = zb;
  x[7] = x[13], y[7] = z0;
  x[8] = x[4], y[8] = z0;
  x[9] = x[0] + r.L3, y[9] = z0;
  x[10] = x[3] - r.L1, y[10] = z0;

  double xmin = x[0], xmax = x[0], ymin = y[0], ymax = y[0];
  for (int i = 1; i < kPtCnt; ++i) {
    xmax = std::max(xmax, x[i]);
    xmin = std::min(xmin, x[i]);
    ymax = std::max(ymax, y[i]);
    ymin = std::min(ymin, y[i]);
  }
  // An extent of nothing (a row without result) gives no scale of its own.
  const double dx = xmax - xmin, dy = ymax - ymin;
  const double sx = dx > 0 ? 2500 / dx : HUGE_VAL, sy = dy > 0 ? 2000 / dy : HUGE_VAL;
  const double s = std::isfinite(std::min(sx, sy)) ? (sx < sy ? sx : sy) : 1.0;
  // Drawing points as whole numbers, so that the sums below stay exact.
  std::array<double, kPtCnt> X{}, Y{};
  for (int i = 0; i < kPtCnt; ++i) {
    X[i] = Clamp16(std::trunc(Clamp16((x[i] - xmin) * s)) + 1000);
    Y[i] = Clamp16(std::trunc(Clamp16((ymax - y[i]) * s)) + 800);
  }
  // The wall is drawn schematically, its faces rising 500 units above the top of the block.
  Y[7] = Y[11] - 500;
  Y[8] = Y[7];
  const int nl = static_cast<int>(std::floor((Y[0] + 200) / 100)) + 1;

  Figure g(file);
  file.utf8(name);
  file.raw("45  " + FormatFixed(nl, 2, 0, 0, 0));
  const int outline[][2] = {{0, 1}, {1, 2},  {2, 3}, {3, 4},  {4, 5},
                            {0, 6}, {13, 7}, {4, 8}, {2, 11}, {11, 12}};
  for (const auto& seg : outline)
    g.L(X[seg[0]], Y[seg[0]], X[seg[1]], Y[seg[1]]);
  g.L(X[0], Y[0], X[9], Y[9], 1);   // slip line
  g.L(X[10], Y[10], X[3], Y[3], 1); // wall base level through the mound
  g.L(X[11], Y[11], X[13], Y[13]);  // diagonals of the block
  g.L(X[3], Y[3], X[12], Y[12]);

  // Dimension of the slip line's length below the toe.
  const bool step = r.StepSw == 1;
  g.L(X[0], Y[0] + 20, X[0], Y[0] + 150);
  g.L(X[9], Y[0] + 20, X[9], Y[0] + 150);
  g.Y(X[0], Y[0] + 100, X[9], Y[0] + 100, 2);
  g.KCentred(X[0], X[9], Y[0] + 90, (step ? "L3=" : "L2=") + F(r.L3, 3));

  // Upper dimension rows, 70 units above the higher of the shoulder and the block top.
  const double yA = Y[2] > Y[11] ? Y[11] - 70 : Y[2] - 70;
  g.L(X[1], Y[1] - 20, X[1], yA - 30);
  g.Y(X[1], yA, X[2], yA, 2);
  const std::string b1 = "b1=" + F(r.B1, 3);
  // A text longer than its dimension goes where no line rises through its row: to the left of
  // the extension lines at the top of the slope and where the slope meets the wall base level.
  if (30.0 * CharCount(b1) <= std::fabs(X[2] - X[1]))
    g.KCentred(X[1], X[2], yA - 10, b1);
  else
    g.K(std::min(X[1], X[10]) - 30.0 * CharCount(b1) - 30, yA - 10, 0, b1);
  if (r.BlkB > 0.0001) {
    g.L(X[11], yA + 50, X[11], yA - 30);
    g.Y(X[11], yA, X[12], yA, 2);
    const std::string bb = "B=" + F(r.BlkB, 2);
    // Likewise to the right of the wall's front face, which rises at the block's rear.
    if (30.0 * CharCount(bb) <= std::fabs(X[11] - X[12]))
      g.KCentred(X[11], X[12], yA - 10, bb);
    else
      g.K(X[12] + 30, yA - 10, 0, bb);
    g.L(X[12] + 20, Y[12], X[12] + 100, Y[12]);
    g.Y(X[12] + 80, Y[13], X[12] + 80, Y[12], 2);
    g.KVertical(X[12] + 70, Y[12], Y[13], "H=" + F(r.BlkH, 2));
  }
  g.Y(X[13], yA, X[9], yA, 2);
  g.KCentred(X[13], X[9], yA - 10, "b2=" + F(r.B2, 3));
  if (step) {
    g.L(X[10], Y[10] - 20, X[10], yA - 140);
    g.L(X[2], yA, X[2], yA - 140);
    g.Y(X[10], yA - 110, X[2], yA - 110, 2);
    g.KCentred(X[10], X[2], yA - 120, "L1=" + F(r.L1, 3));
  }
  const double yC = step ? yA - 220 : yA - 110;
  g.L(X[10], Y[10] - 20, X[10], yC - 30);
  g.L(X[9], Y[9] - 20, X[9], yC - 30, 1);
  g.Y(X[10], yC, X[9], yC, 2);
  g.KCentred(X[10], X[9], yC - 10, (step ? "L2=" : "L1=") + F(r.L2, 3));

  // Levels and vertical dimensions.
  for (int p : {0, 1, 3}) {
    g.L(X[0] - 700, Y[p], X[0] - 20, Y[p]);
    g.K(X[0] - 650, Y[p] - 6, 0, FormatFixed(y[p], 6, 3, 0, 0));
  }
  g.Y(X[0] - 200, Y[0], X[0] - 200, Y[3], 2);
  g.KVertical(X[0] - 210, Y[0], Y[3], "h=" + F(r.Hgt, 3));
  if (r.Hgt2 > 0) {
    if (std::fabs(Y[3] - Y[1]) >= 90) {
      g.Y(X[0] - 200, Y[3], X[0] - 200, Y[1], 2);
    } else {
      // Too short for heads inside: two arrows from outside.
      g.L(X[0] - 200, Y[3], X[0] - 200, Y[1]);
      g.Y(X[0] - 200, Y[1] - 60, X[0] - 200, Y[1], 1);
      g.Y(X[0] - 200, Y[3] + 60, X[0] - 200, Y[3], 1);
    }
    g.KVertical(X[0] - 120, Y[3], Y[1], "h2=" + F(r.Hgt2, 3));
  }

  // Slope label along the slope; a vertical slope (n = 0) stands at 90 degrees.
  const std::string slope = "1:" + F(n, 1);
  const double theta = n == 0 ? plat::kPiMainProgram / 2 : std::atan(1 / n);
  const double k15 = 15.0 * CharCount(slope);
  const double mx = RoundEven((X[0] + X[10]) / 2), my = RoundEven((Y[0] + Y[10]) / 2);
  g.K(RoundEven(mx - k15 * std::cos(theta)), RoundEven(k15 * std::sin(theta) + my),
      static_cast<int>(RoundEven(theta * 180 / plat::kPiMainProgram)), slope);

  // Angle of the slip line: an arc of radius 400 from the horizontal.
  const double xe = RoundEven(std::cos(r.AlphaRad) * 400 + X[0]);
  const double ye = RoundEven(Y[0] - std::sin(r.AlphaRad) * 400);
  g.P(X[0] + 400, Y[0], X[0], Y[0], xe, ye);
  g.K(X[0] + 420, RoundEven((Y[0] + ye) / 2 + 30), 0, "α=" + F(r.AlphaDeg, 3) + "(度)");

  // The wall's loads V and H.
  const double xw = RoundEven((X[7] + X[8]) / 2);
  g.Y(xw, Y[7] - 50, xw, Y[7] + 50, 1);
  const std::string w1 = "W1=" + F(r.V, 3) + " (kN/m)";
  g.K(RoundEven(xw - 15.0 * CharCount(w1)), Y[7] - 70, 0, w1);
  const double yh = RoundEven((Y[4] + Y[8]) / 2);
  g.Y(X[4] + 220, yh, X[4] + 20, yh, 1);
  g.K(X[4] + 100, yh - 10, 0, "H1=" + F(r.H, 3) + " (kN/m)");
  eng::settle_figure_texts(file);
  file.raw("$E");
}

} // namespace qlv
