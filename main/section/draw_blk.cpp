// Wall blocks of every kind but caissons and cellular blocks (draw_ksn.cpp), with the placement
// cross, the letter and the vertex dots common to all.
#include <algorithm>

#include "main/section/draw_common.h"
#include "main/section/section_draw.h"
#include "main/section/view_state.h"

namespace qlv {

namespace {

using namespace draw;

void Segment(Canvas& c, Pt a, Pt b) {
  c.Line(a.x, a.y, b.x, b.y);
}

// Vertex dots: light red in both modes, 2 pixels wide.
void Dot(Canvas& c, Pt p) {
  c.Point(p.x, p.y, kLightRed);
}

// Hands back the world positions of the placement cross (px, py) and of the letter (lx, ly) from
// the fields that belong to the block's kind. The default case zeroes all four, because the
// callers pass them in uninitialised.
void PlacementAndLabel(const BlkRec& b, double& px, double& py, double& lx, double& ly) {
  switch (b.Kind) {
  case kKindPolygon:
  case kKindRect:
    px = b.NinX, py = b.NinY, lx = b.NinLabelX, ly = b.NinLabelY;
    break;
  case kKindCaisson:
  case kKindCellular:
    px = b.KsnX, py = b.KsnY, lx = b.KsnLabelX, ly = b.KsnLabelY;
    break;
  case kKindSho:
    px = b.ShoX, py = b.ShoY, lx = b.ShoLabelX, ly = b.ShoLabelY;
    break;
  case kKindLbk:
    px = b.LbkX, py = b.LbkY, lx = b.LbkLabelX, ly = b.LbkLabelY;
    break;
  case kKindShb:
    px = b.ShbX, py = b.ShbY, lx = b.ShbLabelX, ly = b.ShbLabelY;
    break;
  default:
    px = py = lx = ly = 0;
    break;
  }
}

// Polygon (relative to its base point) and rectangle (absolute corners 10..13): unset vertices
// are passed over in the outline; an unset first vertex leaves cross and letter alone.
void DrawNin(Canvas& c, const BlkRec& b, const EditorState& es) {
  const bool rect = b.Kind == kKindRect;
  const int first = rect ? 10 : 0;
  // The end is exclusive: a rectangle uses slots 10 to 13, a polygon slots 0 up to its count.
  const int end = rect ? 14 : CountIn(b.NinVtxCnt, b.NinVtxX);
  const double ox = rect ? 0 : b.NinX;
  const double oy = rect ? 0 : b.NinY;
  auto unset = [&](int k) { return b.NinVtxX[k] == kUnset || b.NinVtxY[k] == kUnset; };
  auto at = [&](int k) { return ToCanvas(es, ox + b.NinVtxX[k], oy + b.NinVtxY[k]); };
  if (end <= first || unset(first))
    return;
  const Pt p0 = at(first);
  Pt q = p0;
  // q stays at the last vertex that was set, so the outline bridges gaps: with vertex 2 of 0 to 3
  // unset, the lines run 0-1, 1-3 and, after the loop, 3-0.
  for (int k = first + 1; k < end; ++k) {
    if (unset(k))
      continue;
    const Pt p = at(k);
    Segment(c, q, p);
    q = p;
  }
  Segment(c, q, p0);
  c.SetPenWidth(2);
  for (int k = first; k < end; ++k)
    Dot(c, at(k));
  c.SetPenWidth(1);
}

// The four corners are world coordinates, not offsets from the base point. The modulo closes the
// outline, as corner 3 joins corner 0.
void DrawSho(Canvas& c, const BlkRec& b, const EditorState& es) {
  for (int k = 0; k < 4; ++k)
    Segment(c, ToCanvas(es, b.ShoVtxX[k], b.ShoVtxY[k]),
            ToCanvas(es, b.ShoVtxX[(k + 1) % 4], b.ShoVtxY[(k + 1) % 4]));
  c.SetPenWidth(2);
  for (int k = 0; k < 4; ++k)
    Dot(c, ToCanvas(es, b.ShoVtxX[k], b.ShoVtxY[k]));
  c.SetPenWidth(1);
}

// The first n vertices form the closed outline; the inner lines use fixed vertex numbers for shape
// 3 and the vertices stored from n onward for the others. v does not check its index, so its
// callers stay within n or go through poly.
void DrawLbk(Canvas& c, const BlkRec& b, const EditorState& es) {
  const int cap = static_cast<int>(b.LbkVtxX.size());
  const int n = std::clamp(b.LbkVtxCnt, 0, cap);
  auto v = [&](int k) { return ToCanvas(es, b.LbkVtxX[k], b.LbkVtxY[k]); };
  // A polyline through vertices ks, drawn only when every one lies within the arrays.
  auto poly = [&](std::initializer_list<int> ks) {
    for (int k : ks)
      if (k < 0 || k >= cap)
        return;
    const int* p = ks.begin();
    for (std::size_t s = 1; s < ks.size(); ++s)
      Segment(c, v(p[s - 1]), v(p[s]));
  };
  for (int k = 0; k + 1 < n; ++k)
    Segment(c, v(k), v(k + 1));
  if (n > 0)
    Segment(c, v(n - 1), v(0));
  if (b.LbkShape == 3) {
    poly({3, 9, 10, 7});
    poly({4, 10});
    poly({6, 9});
    poly({15, 16});
  } else {
    int m = n;
    poly({m, m + 1, m + 2, m + 3});
    m += 4;
    // With n = 8 the polyline above takes vertices 8 to 11, then the lines here take 12-14, 15-17
    // and so on. The test on cap ends the loop even when LbkLineCnt is larger than the arrays can
    // hold.
    for (int l = 0; l < b.LbkLineCnt && m + 2 < cap; ++l, m += 3)
      poly({m, m + 1, m + 2});
  }
  c.SetPenWidth(2);
  for (int k = 0; k < n; ++k)
    Dot(c, v(k));
  c.SetPenWidth(1);
}

// Catalogue shape placed at its base point, mirrored about its width on request; its canvas
// points are rounded down.
void DrawShb(Canvas& c, const Project& prj, const BlkRec& b, const EditorState& es) {
  // The index is checked because it selects the catalogue entry read below; without a matching
  // entry no outline is drawn.
  if (b.ShbIdx < 0 || b.ShbIdx >= static_cast<int>(prj.ShbDat.size()))
    return;
  const ShbRec& s = prj.ShbDat[b.ShbIdx];
  const int pts = static_cast<int>(s.OlX.size());
  auto at = [&](int p) {
    const double lx = (p >= 0 && p < pts) ? s.OlX[p] : 0;
    const double ly = (p >= 0 && p < pts) ? s.OlY[p] : 0;
    // Mirroring measures the offset from the far side of the width: with B = 2 a point at 0.5
    // lands at 1.5 from the base. A point number outside the outline arrays counts as offset (0,
    // 0) before mirroring.
    const double X = b.ShbMirror != 0 ? b.ShbX + s.B - lx : b.ShbX + lx;
    const double Y = b.ShbY + ly;
    return Pt{FloorToInt((X - es.ViewX0) * es.ViewScale),
              FloorToInt((es.ViewY1 - Y) * es.ViewScale)};
  };
  // Segments are numbered from 1, so the highest usable index is the array size less one.
  const int segs = std::clamp(s.SegCnt, 0, static_cast<int>(s.SegFrom.size()) - 1);
  for (int k = 1; k <= segs; ++k) {
    c.SetPenStyle(s.SegLine[k] != 0 ? PenStyle::Dot : PenStyle::Solid);
    Segment(c, at(s.SegFrom[k]), at(s.SegTo[k]));
  }
  c.SetPenStyle(PenStyle::Solid);
  c.SetPenWidth(2);
  for (int e = 0; e <= 3; ++e)
    Dot(c, at(s.SegTo[e]));
  c.SetPenWidth(1);
}

} // namespace

void DrawBlkLetter(Canvas& c, const Project& prj, const EditorState& es, int i, int mode) {
  if (i < 0 || i >= kBlkMax || prj.BlkDat[i].Kind < 0)
    return;
  double px, py, lx, ly;
  PlacementAndLabel(prj.BlkDat[i], px, py, lx, ly);
  const int no = prj.BlkNo[i];
  // The double modulo keeps negative numbers within the alphabet: 27 gives B and -1 gives Z.
  const std::string text(1, static_cast<char>('A' + ((no % 26) + 26) % 26));
  c.MoveTo(CanvasX(es, lx) - 70.0, CanvasY(es, ly) - 75.0);
  c.SetPenColor(mode == 0 ? kLightMagenta : kLightYellow);
  c.Print(text);
}

// Mode 0 is the normal drawing; other modes draw everything but the vertex dots in light yellow,
// which PaintCanvas uses to go over a selected block again. The cross and letter come first, then
// the outline routine for the kind, which relies on the solid, one-wide pen set up here.
void DrawBlk(Canvas& c, const Project& prj, const EditorState& es, int i, int mode) {
  if (i < 0 || i >= kBlkMax || prj.BlkDat[i].Kind < 0)
    return;
  const BlkRec& b = prj.BlkDat[i];
  c.SetPenStyle(PenStyle::Solid);
  c.SetPenWidth(1);
  c.SetPenColor(mode == 0 ? kLightRed : kLightYellow);
  double px, py, lx, ly;
  PlacementAndLabel(b, px, py, lx, ly);
  const Pt s = ToCanvas(es, px, py);
  c.Line(s.x - 15, s.y, s.x + 15, s.y);
  c.Line(s.x, s.y - 15, s.x, s.y + 15);
  DrawBlkLetter(c, prj, es, i, mode);
  c.SetPenStyle(PenStyle::Solid);
  // DrawBlkLetter has changed the pen colour, so the outline colour can only be set after it.
  c.SetPenColor(mode == 0 ? kWhite : kLightYellow);
  switch (b.Kind) {
  case kKindPolygon:
  case kKindRect:
    DrawNin(c, b, es);
    break;
  case kKindCaisson:
  case kKindCellular:
    DrawKsn(c, b, es);
    break;
  case kKindSho:
    DrawSho(c, b, es);
    break;
  case kKindLbk:
    DrawLbk(c, b, es);
    break;
  case kKindShb:
    DrawShb(c, prj, b, es);
    break;
  default:
    break;
  }
}

} // namespace qlv
