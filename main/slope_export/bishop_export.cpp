/*
 * Turns each load case row of the harbour-standard check into a slope-stability data file.
 * WriteBishopSdw names the file, skips cancelled rows, has BuildBishopRow form the section and
 * then adds the stamp, title and partial factors before writing. BuildBishopRow works on 19
 * numbered points: it places them, sets the search range from CalcSlipCentre, links them by
 * segments according to the block arrangement on each side, and lets MergeTerrainPoints remove
 * coincident ones. Segments refer to points by index, so unused points are marked with number -1
 * and stay in the vector.
 */
#include "main/slope_export/bishop_export.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <filesystem>

#include "main/project/data_path.h"
#include "main/project/marume.h"
#include "main/project/plane_geometry.h"
#include "main/project/strtool.h"
#include "platform/numtext.h"
#include "platform/write_failure.h"
#include "rules/bearing_cancel.h"

namespace qlv {

// M lies level with Q, so the bisector of MQ is vertical and the centre's x is three quarters of
// the way from P to Q. For P (0, 0) and Q (-10, -5), M is (-5, -5) and the centre (-7.5, 2.5), at
// equal distance from all three. With P and Q at one level the bisectors are parallel and there is
// no centre.
bool CalcSlipCentre(double px, double py, double qx, double qy, double& cx, double& cy) {
  // The perpendicular bisectors of PM and MQ meet at the centre.
  const double xm = (px + qx) / 2;
  const double a1x = (px + xm) / 2, a1y = (py + qy) / 2;
  const double a2x = (xm + qx) / 2, a2y = qy;
  double b1x = 0, b1y = 0, b2x = 0, b2y = 0;
  if (PerpendicularPoint(px, py, a1x, a1y, 3, b1x, b1y) != 0 ||
      PerpendicularPoint(xm, qy, a2x, a2y, 3, b2x, b2y) != 0)
    return false;
  double x = 0, y = 0;
  if (IntersectSegments(a1x, a1y, b1x, b1y, a2x, a2y, b2x, b2y, x, y) < 0)
    return false;
  if (!std::isfinite(x) || !std::isfinite(y))
    return false;
  cx = x;
  cy = y;
  return true;
}

// From and To are compared with vector indexes, not with No, so points must not be erased or
// reordered before this. With a shoulder width of 0 and side code 2, points 3 and 18 coincide: 18
// gets -1, its segments name 3, and the segment 18-3 becomes 3-3 and gets kind -1.
void MergeTerrainPoints(std::vector<SdwPoint>& points, std::vector<SdwSegment>& segments) {
  const size_t n = points.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    if (points[i].No == -1)
      continue; // a merged point is never a target
    for (size_t j = i + 1; j < n; ++j) {
      if (std::fabs(points[i].X - points[j].X) < 0.0001 &&
          std::fabs(points[i].Y - points[j].Y) < 0.0001) {
        points[j].No = -1;
        for (SdwSegment& s : segments) {
          if (s.From == static_cast<int>(j))
            s.From = static_cast<int>(i);
          if (s.To == static_cast<int>(j))
            s.To = static_cast<int>(i);
        }
      }
    }
  }
  for (SdwSegment& s : segments)
    if (s.From == s.To)
      s.Kind = -1;
}

} // namespace qlv

namespace qlv {
namespace {

// Box numbers of the section inputs.
enum Box {
  // These values index TxtSbr and must follow the window's box order. The submerged weights stand
  // at the end, apart from the other values of their layers.
  kWs = 0,
  kNs = 1,
  kWh = 2,
  kNh = 3,
  kZb = 4,
  kMoundPhi = 5,
  kMoundSat = 6,
  kMoundWet = 7,
  kMoundCoh = 8,
  kMoundCohGrad = 9,
  kLayerPhi = 10,
  kLayerSat = 11,
  kLayerWet = 12,
  kLayerCoh = 13,
  kLayerCohGrad = 14,
  kTs = 15,
  kBs = 16,
  kTh = 17,
  kBh = 18,
  kBsW = 19,
  kHsH = 20,
  kBhW = 21,
  kHhH = 22,
  kGammaB = 23,
  kMoundSub = 24,
  kLayerSub = 25
};

// The same tolerance as in MergeTerrainPoints, so levels taken as equal here also count as equal
// there.
bool Equal(double a, double b) {
  return std::fabs(a - b) < 0.0001;
}

// Side code 1 to 8 from the block width and height, the mound top and the wall base.
int SideCode(double w, double hb, double t, double zb) {
  // Without a block width the height is ignored and the code is 1 to 3, so a code of 4 or more
  // means that a block is there. Equality is tested before the comparisons, so that rounding noise
  // does not pick a neighbouring code. With zb -10 and t -9, a height of 1 gives 4, 0.5 gives 6
  // and 1.5 gives 5.
  if (std::fabs(w) < 0.0001)
    return Equal(zb, t) ? 1 : zb < t ? 2 : 3;
  const double top = zb + hb;
  if (Equal(top, t))
    return 4;
  if (top < t)
    return 6;
  return Equal(zb, t) ? 7 : zb < t ? 5 : 8;
}

} // namespace

std::string SafeFileCaption(std::string_view caption) {
  std::string out;
  for (char c : caption) {
    // Plain char may be signed. Without the cast the bytes of multibyte characters could be
    // negative, pass the test for control characters and turn into "_".
    const unsigned char u = static_cast<unsigned char>(c);
    const bool bad =
        u < 0x20 || u == 0x7F || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
    out += bad ? '_' : c;
  }
  return out;
}

std::string CaseCaption(const HarbourExportInput& in, int c) {
  // An index out of range takes the nearest case. A caption of blanks only gives an empty string.
  const std::string& name = in.CaseName[std::clamp(c, 0, kCaseCnt - 1)];
  const size_t b = name.find_first_not_of(' ');
  return b == std::string::npos ? "" : name.substr(b, name.find_last_not_of(' ') - b + 1);
}

bool BuildBishopRow(const HarbourExportInput& in, const HarbourExportRow& row, const Project& prj,
                    SdwData& d) {
  const auto& v = in.TxtSbr;
  auto round = [&](double x, double unit, int mode) {
    return RoundValue(x, unit, mode, prj.MarumeRuleSw, prj.MarumeSw);
  };
  // The section hangs on the last study point: X0, Y0 is the sea-side end of the wall base, with
  // the harbour side towards greater x.
  const KntRec& last = prj.KntDat[std::clamp(prj.KntCnt - 1, 0, kKntMax - 1)];
  const double X0 = last.X, Y0 = last.Y;
  const double zb = v[kZb], ts = v[kTs], bs = v[kBs], th = v[kTh], bh = v[kBh];
  const bool sea_slope = v[kNs] > 0.00001, harbour_slope = v[kNh] > 0.00001;
  double xs, xe;
  // The loaded strip starts from the wall end nearest the resultant. With X0 0, B 10 and LoadW 6
  // it runs from 4 to 10 for flag 1, otherwise from 0 to 6.
  if (row.Flag == 1) {
    xe = X0 + row.B;
    xs = xe - row.LoadW;
  } else {
    xs = X0;
    xe = X0 + row.LoadW;
  }
  std::array<double, 19> x{}, y{};
  x[0] = X0, y[0] = Y0;
  x[1] = X0 + row.B, y[1] = Y0;
  x[2] = xe, y[2] = Y0;
  // The points are not set in number order because each side is built outwards from the wall: 3
  // needs 18, 4 needs 3, 7 needs 14 and 8 needs 7.
  x[11] = x[1], y[11] = y[1] + v[kHhH];
  x[12] = x[11] + v[kBhW], y[12] = y[11];
  x[13] = x[12], y[13] = y[1];
  x[14] = x[12], y[14] = th;
  x[15] = x[0], y[15] = y[0] + v[kHsH];
  x[16] = x[15] - v[kBsW], y[16] = y[15];
  x[17] = x[16], y[17] = y[0];
  x[18] = x[16], y[18] = ts;
  x[3] = x[18] - v[kWs], y[3] = ts;
  // The slope box holds the horizontal run per unit of height: a top of -9, a bottom of -12 and a
  // slope of 2 put the foot 6 out from the shoulder.
  x[4] = x[3] - round((ts - bs) * v[kNs], 0.001, 0), y[4] = bs;
  x[7] = x[14] + v[kWh], y[7] = th;
  x[8] = x[7] + round((th - bh) * v[kNh], 0.001, 0), y[8] = bh;

  double cx = 0, cy = 0;
  if (!CalcSlipCentre(x[2], y[2], x[4], y[4], cx, cy))
    return false;
  cx = round(cx, 2, 0);
  cy = round(cy, 2, 1);
  // The search range is a square of side 8 about the rounded centre. If its right edge passes the
  // start of the strip, it is shifted left with its width kept: xs 0 and cx -2 give -8 to 0
  // instead of -6 to 2.
  double cxmin = cx - 4, cxmax = cx + 4;
  const double cymin = cy - 4, cymax = cy + 4;
  if (cxmax > xs) {
    cxmax = round(xs, 2, 2);
    cxmin = cxmax - 8;
  }
  // The model edge lies beyond the search range by 1.5 times the distance from cxmin to the strip
  // end, and at least 50 from the slope foot before the last rounding. With cxmin -8, xe 6 and a
  // foot at -12, the first value is -29, so -62 is taken.
  x[5] = round(cxmin - 1.5 * (xe - cxmin), 1, 2);
  if (x[4] - x[5] < 50)
    x[5] = x[4] - 50;
  x[5] = round(x[5], 10, 2);
  y[5] = sea_slope ? y[4] : y[3];
  x[6] = x[5];
  // The depth follows the same pattern, using the distance from the lower left corner of the
  // search range to the strip end. It needs y[5], which must be set first.
  const double r0 = std::hypot(cxmin - xe, cymin - Y0);
  y[6] = round(cymin - 1.5 * r0, 1, 1);
  if (y[5] - y[6] < 50)
    y[6] = y[5] - 50;
  y[6] = round(y[6], 10, 2);
  x[9] = round(x[8] + 50, 10, 2);
  y[9] = harbour_slope ? y[8] : y[7];
  x[10] = x[9], y[10] = y[6];

  const int hc = SideCode(v[kBhW], v[kHhH], th, zb);
  const int sc = SideCode(v[kBsW], v[kHsH], ts, zb);
  d.Points.assign(19, {});
  for (int k = 0; k < 19; ++k)
    d.Points[k] = {k, x[k], y[k]};
  auto drop = [&](std::initializer_list<int> ks) {
    for (int k : ks)
      d.Points[k].No = -1;
  };
  // Points the arrangement does not use are dropped. In codes 4 and 7 the mound surface meets a
  // block corner, so the separate mound point is not needed.
  if (hc == 1)
    drop({11, 12, 13, 14});
  else if (hc <= 3)
    drop({11, 12, 13});
  else if (hc == 4 || hc == 7)
    drop({14});
  if (sc == 1)
    drop({15, 16, 17, 18});
  else if (sc <= 3)
    drop({15, 16, 17});
  else if (sc == 4 || sc == 7)
    drop({18});

  std::vector<SdwSegment>& s = d.Segments;
  s.clear();
  auto seg = [&](std::initializer_list<std::pair<int, int>> list, int kind = 1) {
    for (auto [a, b] : list)
      s.push_back({kind, a, b});
  };
  seg({{0, 1}, {7, 8}, {8, 4}, {4, 3}});
  // Without a slope the ground runs level from the shoulder, which matches the level given to y[5]
  // above; the same holds for y[9] on the harbour side.
  seg({sea_slope ? std::pair{4, 5} : std::pair{3, 5}, {5, 6}, {6, 10}, {10, 9}});
  seg({harbour_slope ? std::pair{9, 8} : std::pair{9, 7}});
  // One side's segments by its code: wall corner w, block corners a, b (top), c (bottom), mound
  // point m, shoulder e.
  auto side = [&](int code, int w, int a, int b, int c, int m, int e) {
    switch (code) {
    case 1:
      seg({{w, e}});
      break;
    case 2:
    case 3:
      seg({{w, m}, {m, e}});
      break;
    case 4:
      seg({{w, a}, {a, b}, {b, c}, {c, w}, {b, e}});
      break;
    case 5:
      // The block is partly embedded here, so its outer face b-c is split at m, where the mound
      // surface meets it. In code 6 m lies above b, and in code 8 below c.
      seg({{w, a}, {a, b}, {b, m}, {m, c}, {c, w}, {m, e}});
      break;
    case 6:
      seg({{w, a}, {a, b}, {b, c}, {c, w}, {b, m}, {m, e}});
      break;
    case 7:
      seg({{w, a}, {a, b}, {b, c}, {c, w}, {c, e}});
      break;
    default:
      seg({{w, a}, {a, b}, {b, c}, {c, w}, {c, m}, {m, e}});
      break;
    }
  };
  side(hc, 1, 11, 12, 13, 14, 7);
  side(sc, 0, 15, 16, 17, 18, 3);
  seg({{5, 6}, {6, 10}, {10, 9}}, 2);
  // Must follow the last segment, since one added later could still name a merged point. For flag
  // 1 the strip end, point 2, falls on wall corner 1 and is merged into it.
  MergeTerrainPoints(d.Points, d.Segments);

  // These come from the local coordinates, so they hold even where the merge has given point 2 the
  // number -1.
  d.Xs = xs, d.Xe = xe, d.Q = row.LoadQ;
  d.Xf = x[2], d.Yf = zb, d.H = row.LoadH;
  d.CxMin = cxmin, d.CxMax = cxmax, d.CyMin = cymin, d.CyMax = cymax;
  d.Xp = x[2], d.Yp = y[2];

  SdwBlock mound;
  mound.Number = 0;
  mound.LabelX = (x[4] + x[8]) / 2, mound.LabelY = (y[0] + y[4]) / 2;
  mound.GammaSat = v[kMoundSat], mound.GammaWet = v[kMoundWet], mound.GammaSub = v[kMoundSub];
  mound.CohGrad = v[kMoundCohGrad], mound.Coh = v[kMoundCoh], mound.Phi = v[kMoundPhi];
  mound.XHi = x[8], mound.XLo = x[4], mound.YHi = y[0], mound.YLo = y[4];
  SdwBlock layer;
  layer.Number = 1;
  layer.LabelX = (x[5] + x[9]) / 2, layer.LabelY = y[4] - 2;
  layer.GammaSat = v[kLayerSat], layer.GammaWet = v[kLayerWet], layer.GammaSub = v[kLayerSub];
  layer.CohGrad = v[kLayerCohGrad], layer.Coh = v[kLayerCoh], layer.Phi = v[kLayerPhi];
  layer.XHi = x[9], layer.XLo = x[5], layer.YHi = y[5], layer.YLo = y[6];
  // Replaces whatever d held before; the foot blocks are appended after it.
  d.Blocks = {mound, layer};
  // A foot-protection block of the side: label at the middle, x range from xa to xb and y range
  // from the top yt to the bottom yb.
  const double gb = v[kGammaB];
  auto foot = [&](int number, double xa, double xb, double yt, double yb) {
    SdwBlock b;
    b.Number = number;
    b.LabelX = (xa + xb) / 2, b.LabelY = (yt + yb) / 2;
    // One weight box serves both saturated and wet; the submerged weight is that less the water's,
    // for example 23 - 10 = 13.
    b.GammaSat = b.GammaWet = gb, b.GammaSub = gb - prj.GammaW;
    b.XHi = xa, b.XLo = xb, b.YHi = yt, b.YLo = yb;
    d.Blocks.push_back(b);
  };
  // Without a block weight no block entry is made, though the outline segments above remain.
  if (hc >= 4 && gb > 0.0001)
    foot(2, x[12], x[11], y[12], y[13]);
  if (sc >= 4 && gb > 0.0001)
    foot(3, x[15], x[16], y[16], y[17]);
  return true;
}

int WriteBishopSdw(int index, const HarbourExportInput& in, const Project& prj, UserMessages& msg,
                   bool point_table_form) {
  // The point-table form uses Ver1 whatever index says.
  const SdwLayout layout = index == 0 || point_table_form ? SdwLayout::Ver1 : SdwLayout::Ver2;
  const std::string base = DataPathBase(prj);
  int written = 0;
  for (const HarbourExportRow& row : in.Rows) {
    const int c = std::clamp(row.PtNo, 0, kCaseCnt - 1);
    const std::string caption = CaseCaption(in, c);
    const std::string variant = row.TpJ != 0 ? "上載あり" : "上載なし";
    const std::string name = base + "-Bishop-" + SafeFileCaption(caption) + "-" + variant + ".SDW";
    // Tested before the cancel check, so even a cancelled row with too long a name ends the run.
    // Files already written stay.
    if (ByteLen(name) >= 255) {
      msg.Show(kSdwTooLong, kAppTitle, MsgIcon::None);
      return written;
    }
    if (!row.Cancel.empty()) {
      msg.Show(caption + "-" + variant + "\r\n" + row.Cancel +
                   "\r\nこのケースのデータは作成しません。",
               kAppTitle, MsgIcon::Warning);
      continue;
    }
    SdwData d;
    if (!BuildBishopRow(in, row, prj, d)) {
      msg.Show(std::string(kNoSlipCentre) + "\r\n" + caption + "-" + variant, kAppTitle,
               MsgIcon::Warning);
      continue;
    }
    d.Date = in.RunDate;
    d.Time = in.RunTime;
    d.Title = (prj.GyomuNm.empty() ? std::string("ビショップ-") : prj.GyomuNm + "-ビショップ-") +
              caption + "-" + variant;
    d.RoundRule = prj.MarumeRuleSw;
    d.GammaW = prj.GammaW;
    d.Receding = c % 3 == 2;
    d.PsfSw = prj.PsfMethod != 0 ? 1 : 0;
    // The cases repeat in threes, and the remainder selects the partial factors: case 5 takes
    // column 2 and is also marked as receding.
    const int s = c % 3;
    d.PfWeight = prj.PsfSlip[1][s];
    d.PfTanPhi = prj.PsfSlip[2][s];
    d.PfCoh = prj.PsfSlip[3][s];
    d.PfStruct = prj.PsfSlip[4][s];
    if (point_table_form) {
      d.TrialForm = true;
      for (SdwBlock& b : d.Blocks)
        if (b.IsBlock())
          b.GammaSub = b.GammaSat;
    }
    // The watch has to exist before the write to notice a non-finite number, and errno is cleared
    // so that an older error is not given as the reason. A non-finite number takes precedence in
    // the message.
    const plat::NonFiniteWatch watch;
    errno = 0;
    if (!WriteSdwFile(layout, d, std::filesystem::path(name))) {
      msg.Show(watch.met() ? plat::nonfinite_message(watch.item())
                           : plat::with_write_failure_reason(
                                 "ファイル [" + name + "] が作成できません。", errno, name, "\r\n"),
               "Error", MsgIcon::Error);
      return written;
    }
    ++written;
  }
  if (point_table_form)
    return written;
  // Shown even when rows were skipped or no file was written; the count is only in the return
  // value.
  msg.Show(index == 0 ? "Bishopデータ(SDW Ver1.0) 作成終了" : "Bishopデータ(SDW Ver2.0) 作成終了",
           kAppTitle, MsgIcon::None);
  return written;
}

} // namespace qlv
