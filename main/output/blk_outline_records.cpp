/*
 * Turns the wall blocks of a project into text records for the plot command file. WriteBlkOutlines
 * walks the block slots, sets the layer on one shared Writer and hands each block to the drawing
 * code of its kind, which sends edges in metres back to that Writer. The Writer scales them to
 * sheet millimetres and appends to the result in call order, so the layer must be set before a
 * block's first edge. The letter follows the edges of its block. Counts read from the project are
 * limited before they index an array.
 */
#include "main/output/blk_outline_records.h"

#include <algorithm>

#include "main/project/block_outline.h"
#include "main/project/plane_geometry.h"
#include "platform/numtext.h"

namespace qlv {
namespace {

constexpr int kKsnCellVtx = 14; // vertices of one caisson chamber
constexpr int kCelCellVtx = 4;  // of one cellular chamber

struct Pt {
  double x = 0, y = 0;
};

// Holds a reference to the caller's list, which must outlive it, and stamps the current layer on
// every record. Callers pass metres and leave the scaling to it.
class Writer {
public:
  Writer(double xmin, double ymin, std::vector<std::string>& out)
      : xmin_(xmin), ymin_(ymin), out_(out) {}

  void SetLayer(int layer) { layer_ = layer; }
  // One edge in metres.
  void Dl(Pt a, Pt b) {
    out_.push_back("DL0," + std::to_string(layer_) + ",-1,-1,-1," + N(SheetX(a.x)) + "," +
                   N(SheetY(a.y)) + "," + N(SheetX(b.x)) + "," + N(SheetY(b.y)));
  }
  // The letter centred in its 2 mm box on the label point.
  void Vj(Pt p, char letter) {
    out_.push_back("VJ0," + std::to_string(layer_) + ",-1,-1,-1," + N(SheetX(p.x) - 1) + "," +
                   N(SheetY(p.y) - 1) + ",2,2,0,0," + std::string(1, letter));
  }
  // P(0)->P(1), ..., P(n-1)->P(0); a count of 0 or 1 the single record P(0)->P(0).
  void Closed(const std::vector<Pt>& p) {
    // An empty outline still gives one record, from (0, 0) to (0, 0) in metres. Two points give
    // two records, there and back.
    if (p.size() <= 1) {
      const Pt a = p.empty() ? Pt{} : p[0];
      Dl(a, a);
      return;
    }
    for (size_t k = 0; k < p.size(); ++k)
      Dl(p[k], p[(k + 1) % p.size()]);
  }

private:
  // Difference, times 1000, divided by the scale 100, plus the margin 20: in this order.
  double SheetX(double X) const { return (X - xmin_) * 1000 / 100 + 20; }
  // With ymin = -10 a point at Y = 2.5 gives 12.5 * 1000 / 100 + 20 = 145. Another order of the
  // operations can change the last digits of the printed number.
  double SheetY(double Y) const { return (Y - ymin_) * 1000 / 100 + 20; }
  static std::string N(double v) { return plat::general_number(v); }

  double xmin_, ymin_;
  int layer_ = 1;
  std::vector<std::string>& out_;
};

// Vertex k of an array, or nothing when k lies beyond it (only a damaged file gets there).
template <size_t N> bool At(const Arr<double, N>& xs, const Arr<double, N>& ys, int k, Pt& p) {
  if (k < 0 || k >= static_cast<int>(N))
    return false;
  p = {xs[k], ys[k]};
  return true;
}

// Kinds 0 and 1: an edge with an unset end lay some 100 m off the sheet, so it is not drawn.
void ClosedSkippingUnset(Writer& w, const std::vector<Pt>& stored, Pt base) {
  // Tested on the stored values: once the base is added, a coordinate no longer equals kUnset.
  auto unset = [](Pt p) { return p.x == kUnset || p.y == kUnset; };
  auto at = [&](Pt p) { return Pt{p.x + base.x, p.y + base.y}; };
  if (stored.size() <= 1) {
    const Pt a = stored.empty() ? Pt{} : stored[0];
    if (!unset(a))
      w.Dl(at(a), at(a));
    return;
  }
  for (size_t k = 0; k < stored.size(); ++k) {
    const Pt a = stored[k], b = stored[(k + 1) % stored.size()];
    // An unset vertex takes both its edges with it and its neighbours are not joined: of A, B, C,
    // D with B unset, C-D and D-A remain.
    if (!unset(a) && !unset(b))
      w.Dl(at(a), at(b));
  }
}

std::vector<Pt> Outline(const Arr<double, 149>& xs, const Arr<double, 149>& ys, int n) {
  std::vector<Pt> p;
  for (int k = 0; k < std::clamp(n, 0, 149); ++k)
    p.push_back({xs[k], ys[k]});
  return p;
}

// Chambers whose vertex group lies inside the vertex array.
int ChambersInArray(const BlkRec& b, int per_chamber) {
  // Chamber vertices follow the outline vertices in the same array. With 30 outline vertices a
  // caisson has room for (149 - 30) / 14 = 8 chambers, whatever the stored count says.
  const int room = (149 - std::max(b.KsnVtxCnt, 0)) / per_chamber;
  return std::clamp(b.KsnCellCntX, 0, std::min(room, 9));
}

int FillLayers(const BlkRec& b) {
  return std::clamp(b.KsnLyrCnt, 0, 9);
}

void Caisson(Writer& w, const BlkRec& b) {
  w.Closed(Outline(b.KsnVtxX, b.KsnVtxY, b.KsnVtxCnt));
  const int n = ChambersInArray(b, kKsnCellVtx);
  auto C = [&](int u, int k) {
    // With 8 outline vertices, vertex 2 of chamber 1 is entry 8 + 14 * 1 + 2 = 24.
    const int i = b.KsnVtxCnt + kKsnCellVtx * u + k;
    return Pt{b.KsnVtxX[i], b.KsnVtxY[i]};
  };
  const bool dropped = b.KsnHachiOn == 1 && b.KsnHachiDrop == 1;
  // The 14 vertices make an open chain of 13 edges; no edge runs from the last back to the first.
  for (int u = 0; u < n; ++u)
    for (int k = 1; k <= 13; ++k) {
      // Over a lowered band the partition faces above it are not drawn.
      if (dropped && ((k == 13 && u < n - 1) || (k == 1 && u > 0)))
        continue;
      w.Dl(C(u, k - 1), C(u, k));
    }
  // Replaces the partition faces left out above: one line joins vertex 12 of a chamber to vertex 1
  // of the next.
  if (dropped)
    for (int u = 0; u + 1 < n; ++u)
      w.Dl(C(u, 12), C(u + 1, 1));
  for (int u = 0; u < n; ++u) {
    double level = b.KsnY + b.KsnH;
    // Thicknesses are taken off from the wall top downwards, and the bottom of the last layer is
    // not drawn. Three layers of 2 m under a top at 5 give lines at 3 and 1.
    for (int t = 0; t + 1 < FillLayers(b); ++t) {
      level -= b.KsnLyrT[t][u];
      // A horizontal probe, long enough for the wall plus a footing on both sides; only its
      // crossings with the chamber edges are used.
      const Pt p1{b.KsnX, level}, p2{b.KsnX + b.KsnB + 2 * b.KsnFootL, level};
      auto end_on = [&](std::initializer_list<int> edges, double& x) {
        // The first edge that is hit decides, so a level through a shared vertex still gives one
        // end. Edges 2, 7 and 12 are not tried.
        for (int k : edges) {
          const Pt a = C(u, k - 1), c = C(u, k);
          double ix = 0, iy = 0;
          const int r = IntersectSegments(p1.x, p1.y, p2.x, p2.y, a.x, a.y, c.x, c.y, ix, iy);
          if (r == 0 || r == 1) {
            x = ix;
            return true;
          }
        }
        return false;
      };
      double xl = 0, xr = 0;
      // Both ends must be found; a level that misses either side of the chamber draws nothing.
      if (end_on({1, 3, 4, 5, 6}, xl) && end_on({8, 9, 10, 11, 13}, xr))
        w.Dl({xl, level}, {xr, level});
    }
  }
}

void Cellular(Writer& w, const BlkRec& b) {
  w.Closed(Outline(b.KsnVtxX, b.KsnVtxY, b.KsnVtxCnt));
  const int n = ChambersInArray(b, kCelCellVtx);
  auto D = [&](int u, int k) {
    const int i = b.KsnVtxCnt + kCelCellVtx * u + k;
    return Pt{b.KsnVtxX[i], b.KsnVtxY[i]};
  };
  for (int u = 0; u < n; ++u) {
    w.Dl(D(u, 0), D(u, 1));
    w.Dl(D(u, 2), D(u, 3));
  }
  const KsnSlitRec& part = b.KsnSlit[3];
  if (part.Sw != 0)
    for (int u = 0; u < n; ++u) {
      const double wd = part.Width[u];
      if (wd <= 0.0001)
        continue;
      // Centres the opening in the chamber: a width of 1 in a chamber of 4 starts 1.5 from its
      // side. Its top lies Dist below vertex 0 of the chamber.
      const double xa = D(u, 0).x + (b.KsnCellX[u] - wd) * 0.5, xb = xa + wd;
      const double ya = D(u, 0).y - part.Dist, yb = ya - part.Height;
      w.Dl({xa, ya}, {xb, ya});
      w.Dl({xb, ya}, {xb, yb});
      w.Dl({xb, yb}, {xa, yb});
      w.Dl({xa, yb}, {xa, ya});
    }
  const double face = b.KsnX + SeaFootingLength(b);
  // Draws only the top and bottom edge of the opening, across the wall thickness KsnSideX. Dist
  // counts down from the wall top.
  auto side_opening = [&](const KsnSlitRec& s, double x0) {
    const double x1 = x0 + b.KsnSideX;
    const double ya = b.KsnY + b.KsnH - s.Dist, yb = ya - s.Height;
    w.Dl({x0, ya}, {x1, ya});
    w.Dl({x0, yb}, {x1, yb});
  };
  if (b.KsnSlit[1].Sw != 0)
    side_opening(b.KsnSlit[1], face + b.KsnB - b.KsnSideX);
  if (b.KsnSlit[0].Sw != 0)
    side_opening(b.KsnSlit[0], face);
  for (int u = 0; u < n; ++u) {
    double level = b.KsnY + b.KsnH;
    for (int t = 0; t + 1 < FillLayers(b); ++t) {
      level -= b.KsnLyrT[t][u];
      // Unlike in Caisson no crossing is searched: the line runs straight from the x of vertex 0
      // to that of vertex 2.
      w.Dl({D(u, 0).x, level}, {D(u, 2).x, level});
    }
  }
}

void Lbk(Writer& w, const BlkRec& b) {
  std::vector<Pt> outline;
  for (int k = 0; k < std::clamp(b.LbkVtxCnt, 0, 75); ++k)
    outline.push_back({b.LbkVtxX[k], b.LbkVtxY[k]});
  w.Closed(outline);
  // Drops the edge when either index is outside the vertex arrays, so the callers below need no
  // range checks.
  auto edge = [&](int i, int j) {
    Pt p, q;
    if (At(b.LbkVtxX, b.LbkVtxY, i, p) && At(b.LbkVtxX, b.LbkVtxY, j, q))
      w.Dl(p, q);
  };
  // This shape has its inner lines between fixed vertices, so the layout after the outline used
  // below does not apply.
  if (b.LbkShape == 3) {
    for (auto [i, j] : {std::pair{3, 9}, {9, 10}, {10, 7}, {4, 10}, {6, 9}, {15, 16}})
      edge(i, j);
    return;
  }
  // After the outline come four vertices joined by three edges, then groups of three joined by
  // two. With 10 outline vertices, group 2 starts at 10 + 4 + 3 * 2 = 20 and draws 20-21 and
  // 21-22.
  const int c0 = b.LbkVtxCnt;
  edge(c0, c0 + 1);
  edge(c0 + 1, c0 + 2);
  edge(c0 + 2, c0 + 3);
  for (int g = 0; g < std::clamp(b.LbkLineCnt, 0, 25); ++g) {
    const int c = c0 + 4 + 3 * g;
    edge(c, c + 1);
    edge(c + 1, c + 2);
  }
}

void Shb(Writer& w, const Project& prj, const BlkRec& b) {
  if (b.ShbIdx < 0 || b.ShbIdx >= kShbMax)
    return;
  const ShbRec& s = prj.ShbDat[b.ShbIdx];
  auto point = [&](int p, Pt& out) {
    if (p < 0 || p > kShbOlMax)
      return false;
    // Mirroring reflects x within the width s.B: with B = 3 a point at 0.5 moves to 2.5. The block
    // position is added afterwards.
    const double x = b.ShbMirror == 0 ? s.OlX[p] : s.B - s.OlX[p];
    out = {b.ShbX + x, b.ShbY + s.OlY[p]};
    return true;
  };
  // Segments count from 1; entry 0 is not read.
  for (int k = 1; k <= std::min(s.SegCnt, kShbSegMax); ++k) {
    Pt a, c;
    if (point(s.SegFrom[k], a) && point(s.SegTo[k], c))
      w.Dl(a, c);
  }
}

} // namespace

std::vector<std::string> WriteBlkOutlines(const Project& prj, double xmin, double ymin) {
  std::vector<std::string> out;
  Writer w(xmin, ymin, out);
  for (int i = 0; i < kBlkMax; ++i) {
    const BlkRec& b = prj.BlkDat[i];
    Pt label;
    w.SetLayer(prj.BlkNo[i] + 1);
    switch (b.Kind) {
    case kKindPolygon: {
      std::vector<Pt> stored;
      for (int k = 0; k < std::clamp(b.NinVtxCnt, 0, 119); ++k)
        stored.push_back({b.NinVtxX[k], b.NinVtxY[k]});
      // Polygon vertices are stored relative to (NinX, NinY), so that base is added; the rectangle
      // below passes a zero base.
      ClosedSkippingUnset(w, stored, {b.NinX, b.NinY});
      label = {b.NinLabelX, b.NinLabelY};
      break;
    }
    case kKindRect: {
      std::vector<Pt> corners;
      // The rectangle's corners are entries 10 to 13 of the vertex arrays, not the first four.
      for (int k = 10; k <= 13; ++k)
        corners.push_back({b.NinVtxX[k], b.NinVtxY[k]});
      ClosedSkippingUnset(w, corners, {0, 0});
      label = {b.NinLabelX, b.NinLabelY};
      break;
    }
    case kKindCaisson:
      Caisson(w, b);
      label = {b.KsnLabelX, b.KsnLabelY};
      break;
    case kKindCellular:
      Cellular(w, b);
      label = {b.KsnLabelX, b.KsnLabelY};
      break;
    case kKindSho: {
      std::vector<Pt> p;
      for (int k = 0; k < 4; ++k)
        p.push_back({b.ShoVtxX[k], b.ShoVtxY[k]});
      w.Closed(p);
      label = {b.ShoLabelX, b.ShoLabelY};
      break;
    }
    case kKindLbk:
      Lbk(w, b);
      label = {b.LbkLabelX, b.LbkLabelY};
      break;
    case kKindShb:
      Shb(w, prj, b);
      label = {b.ShbLabelX, b.ShbLabelY};
      break;
    default:
      // Continues the slot loop, not just the switch, so a slot of another kind gets no letter
      // either.
      continue;
    }
    // The double remainder keeps the letter within A to Z even for a negative number: -1 gives 25,
    // Z.
    w.Vj(label, static_cast<char>('A' + ((prj.BlkNo[i] % 26) + 26) % 26));
  }
  return out;
}

} // namespace qlv
