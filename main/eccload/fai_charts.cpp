/*
 * Turns the chart files into curves of constant N and reads N off them for a row. ReadFaiCharts
 * loads the files through ParseFaiChart, which splits the bytes into items and accepts a chart as
 * a whole or not at all. CalcRowN picks one or two charts by φ, ReadChartN interpolates in each by
 * distance from two neighbouring curves, and two readings are blended linearly in φ. Charts have
 * to be loaded first: with fewer than two curves ReadChartN gives 0.
 */
#include "main/eccload/fai_charts.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "main/project/plane_geometry.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace qlv {
namespace {

// The items of a chart file in order: separated by commas, line ends and blanks.
std::vector<std::string_view> Items(std::string_view bytes) {
  // The items are views into the caller's bytes, which must outlive them. "1,,2" gives three
  // items, the middle one empty; "1,\r\n2" gives two, since neither the end of the first line nor
  // the LF after its CR adds an item.
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < bytes.size()) {
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t'))
      ++i;
    size_t j = i;
    while (j < bytes.size() && bytes[j] != ',' && bytes[j] != '\r' && bytes[j] != '\n')
      ++j;
    std::string_view item = bytes.substr(i, j - i);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t'))
      item.remove_suffix(1);
    // A line end after the last item of a line separates nothing more.
    if (!item.empty() || (j < bytes.size() && bytes[j] == ','))
      out.push_back(item);
    i = j + 1;
  }
  return out;
}

class ItemCursor {
public:
  explicit ItemCursor(std::vector<std::string_view> items) : items_(std::move(items)) {}
  bool Dbl(double& v) {
    if (pos_ >= items_.size())
      return false;
    size_t used = 0;
    // The item is used up even when it turns out not to be a number, so a caller has to give up
    // after a failure.
    std::string_view t = items_[pos_++];
    return plat::scan_double_checked(t, v, &used) == plat::RealScan::number && used == t.size();
  }
  bool Int(int& v, int lo, int hi) {
    double d = 0;
    // The range is tested on the double, before the cast could overflow; v keeps its value on
    // failure.
    if (!Dbl(d) || d != std::floor(d) || d < lo || d > hi)
      return false;
    v = static_cast<int>(d);
    return true;
  }
  bool AtEnd() const { return pos_ >= items_.size(); }

private:
  std::vector<std::string_view> items_;
  size_t pos_ = 0;
};

double Distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

// Distance of P from the curve: to the foot on a segment where it falls on it, else to the
// segment's first point (and the last point on the last segment).
double CurveDistance(const HskCurveRec& c, double px, double py) {
  double d = 999;
  if (c.PtCnt() == 1)
    return Distance(px, py, c.X[0], c.Y[0]);
  for (int k = 0; k + 1 < c.PtCnt(); ++k) {
    double fx = 0, fy = 0;
    double cand;
    int r = FootOnSegment(c.X[k], c.Y[k], c.X[k + 1], c.Y[k + 1], px, py, fx, fy);
    if (r == 0) {
      cand = Distance(px, py, fx, fy);
    } else {
      // Also taken for a segment without length, which has no foot. An inner segment's end point
      // needs no measuring: the next segment measures it as its own first point or has a foot at
      // least as near.
      cand = Distance(px, py, c.X[k], c.Y[k]);
      if (k == c.PtCnt() - 2)
        cand = std::min(cand, Distance(px, py, c.X[k + 1], c.Y[k + 1]));
    }
    d = std::min(d, cand);
  }
  return d;
}

} // namespace

bool ParseFaiChart(std::string_view cp932_bytes, HskChart& chart) {
  ItemCursor in(Items(cp932_bytes));
  int count = 0;
  if (!in.Int(count, 2, kHskCurveMax))
    return false;
  // Filled apart from the caller's chart, which stays as it was when an item is refused.
  HskChart read(count);
  for (HskCurveRec& c : read) {
    int pts = 0;
    if (!in.Dbl(c.N) || !in.Int(pts, 1, kHskPointMax) || !in.Dbl(c.LabelX) || !in.Dbl(c.LabelY))
      return false;
    c.X.resize(pts);
    c.Y.resize(pts);
    for (int k = 0; k < pts; ++k)
      if (!in.Dbl(c.X[k]) || !in.Dbl(c.Y[k]))
        return false;
  }
  if (!in.AtEnd())
    return false;
  chart = std::move(read);
  return true;
}

bool ReadFaiCharts(const std::filesystem::path& folder, EccLoadState& state, UserMessages& msg) {
  // Cleared first because a failure at a later file leaves the earlier charts already replaced in
  // HskCurves; the flag tells whether the set is complete.
  state.HskChartsRead = false;
  for (int k = 0; k < kFaiChartCnt; ++k) {
    const std::string name = kFaiChartFiles[k];
    auto bytes = plat::read_file_bytes(plat::find_nocase(folder, name));
    if (!bytes) {
      std::string text = "--- ERROR ---\n\nデータファイル" + name + "が開けません!\n";
      // The charts are not shipped: the user brings them, to a folder that outlives the build.
      const char* kept = std::getenv(kChartsFolderVariable);
      if (kept && *kept)
        text += std::string("\n図表ファイル (FAI30.CSV ～ FAI45.CSV) は ") + kept +
                " に置いて下さい。起動のたびにプログラムフォルダへコピーされます。\n";
      msg.Error(text);
      return false;
    }
    if (!ParseFaiChart(*bytes, state.HskCurves[k])) {
      msg.Error("--- ERROR ---\n\nデータファイル" + name + "の内容が正しくありません!\n");
      return false;
    }
  }
  state.HskChartsRead = true;
  return true;
}

int FootOnSegment(double x1, double y1, double x2, double y2, double px, double py, double& fx,
                  double& fy) {
  const double s = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
  if (std::fabs(s) < 1e-10)
    return -1;
  // Position of the foot along the segment, 0 at the first end and 1 at the second. For
  // (0,0)-(10,0) and P (3,4), t = 30/100 = 0.3 and the foot is (3,0).
  const double t = ((x2 - x1) * (px - x1) + (y2 - y1) * (py - y1)) / s;
  fx = (1 - t) * x1 + t * x2;
  fy = (1 - t) * y1 + t * y2;
  return t < 0 || t > 1 ? 1 : 0;
}

double ReadChartN(const HskChart& chart, double epsAbs, double tanTheta, const RoundRule& round) {
  const int n = static_cast<int>(chart.size());
  if (n < 2)
    return 0;
  const double xp = epsAbs * 100, yp = tanTheta * 100;
  // Where the horizontal through P meets each curve (curves that reach up to it).
  std::vector<bool> hit(n, false);
  std::vector<double> hit_x(n, 0);
  for (int j = 0; j < n; ++j) {
    const HskCurveRec& c = chart[j];
    // Y[0] is the curve's highest point, so a lower curve cannot be met. Reading it needs at least
    // one point a curve, which ParseFaiChart ensures.
    if (c.Y[0] < yp)
      continue;
    for (int k = 0; k + 1 < c.PtCnt(); ++k) {
      double x = 0, y = 0;
      if (IntersectSegments(-10, yp, 110, yp, c.X[k], c.Y[k], c.X[k + 1], c.Y[k + 1], x, y) == 0) {
        hit[j] = true;
        hit_x[j] = x;
        break;
      }
    }
  }
  enum class Pair { Before, Between, Beyond };
  int first = -1;
  Pair kind = Pair::Between;
  double prev = -0.001;
  int last = 0;
  for (int j = 0; j < n && first < 0; ++j) {
    if (!hit[j])
      continue;
    last = j;
    if (prev < xp && xp <= hit_x[j]) {
      // Crossings at 10, 20 and 30 with xp 25 give j = 2 and the curves 1 and 2. Curve j - 1 is
      // the partner even if the horizontal missed it, as its distance can still be measured.
      first = j == 0 ? 0 : j - 1;
      kind = j == 0 ? Pair::Before : Pair::Between;
    } else {
      prev = hit_x[j];
    }
  }
  if (first < 0) {
    // P lies right of the last crossing found. That curve is paired with the next one, or, being
    // the chart's last, with the one before; without any crossing, curves 0 and 1 are used.
    first = last < n - 1 ? last : last - 1;
    kind = last < n - 1 ? Pair::Between : Pair::Beyond;
  }
  const HskCurveRec& c0 = chart[first];
  const HskCurveRec& c1 = chart[first + 1];
  const double d0 = CurveDistance(c0, xp, yp), d1 = CurveDistance(c1, xp, yp);
  const double n0 = c0.N, n1 = c1.N;
  double N = 0;
  switch (kind) {
  case Pair::Between:
    // N 1 and 2 at distances 1 and 3 give 1 + 1/4 = 1.25 between the curves; before the first
    // curve the same figures give 1 - 1/2 = 0.5.
    N = d0 + d1 == 0 ? n0 : n0 - (n0 - n1) * d0 / (d1 + d0);
    break;
  case Pair::Before:
    // Equal distances give no extrapolation: the nearer curve's N.
    N = d1 == d0 ? n0 : n0 + (n0 - n1) * d0 / (d1 - d0);
    break;
  case Pair::Beyond:
    N = d0 == d1 ? n1 : n1 - (n0 - n1) * d1 / (d0 - d1);
    break;
  }
  return round(N, n1 >= 1 ? 0.1 : 0.01, 0);
}

void CalcRowN(HskFpRec& fp, const HskCharts& charts, bool first, const RoundRule& round) {
  const double phi = fp.Phi;
  auto two = [&](int a, double lo, double hi) {
    fp.ChartCnt = 2;
    fp.ChartNo = {a, a + 1};
    fp.PhiLow = lo;
    fp.PhiHigh = hi;
  };
  auto one = [&](int a) {
    fp.ChartCnt = 1;
    fp.ChartNo[0] = a;
  };
  if (phi < 35 && phi != 30)
    two(0, 30, 35);
  else if (phi == 30)
    one(0);
  else if (phi == 35)
    one(1);
  else if (phi < 40)
    two(1, 35, 40);
  else if (phi == 40)
    one(2);
  else if (phi != 45)
    two(2, 40, 45);
  else
    one(3);
  // The limit follows the upper chart of the pair, so φ 32 allows tanθ up to 0.7.
  const double limit = phi <= 30 ? 0.6 : phi <= 35 ? 0.7 : 0.8;
  if (fp.EpsAbs < 0 || fp.EpsAbs > 1 || fp.TanTheta < 0 || fp.TanTheta > limit) {
    fp.N = 0;
    return;
  }
  for (int i = 0; i < fp.ChartCnt; ++i)
    fp.ChartN[i] = ReadChartN(charts[fp.ChartNo[i]], fp.EpsAbs, fp.TanTheta, round);
  if (first && fp.N != 0)
    return;
  // φ 37 with N 10 and 20 gives 10 + 2/5 × 10 = 14. Below 30 the factor is negative and above 45
  // it exceeds 1, so the same line extrapolates.
  fp.N = fp.ChartCnt == 1 ? fp.ChartN[0]
                          : fp.ChartN[0] + (phi - fp.PhiLow) / 5 * (fp.ChartN[1] - fp.ChartN[0]);
}

} // namespace qlv
