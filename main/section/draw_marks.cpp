// Levels, embankment, surcharge bands, study points with their action and toe points, dimension
// points, the anchor and the snap mark; and the repaint of the whole canvas in layer order.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "main/project/strtool.h"
#include "main/section/draw_common.h"
#include "main/section/section_draw.h"
#include "main/section/view_state.h"
#include "platform/numtext.h"
#include "rules/load_cases.h"

namespace qlv {

namespace {

using namespace draw;

// In double: a point clamped to the int range must not wrap round into a canvas-wide square.
void Square(Canvas& c, Pt p, int h) {
  const double x = p.x, y = p.y;
  c.FillRect(x - h, y - h, x + h, y + h);
}

void TripleStroke(Canvas& c, Pt p) {
  const double x = p.x, y = p.y;
  for (int dy : {-15, 0, 15})
    c.Line(x - 15, y + dy, x + 15, y + dy);
}

void TextAt(Canvas& c, double x, double y, const std::string& text) {
  c.MoveTo(x, y);
  c.Print(text);
}

// Where the labels already printed stand: a label that would run into one of them goes up a
// line, past every one it meets. A line in `lines` (a box of no height) that would run through
// the label sends it up past the line as well.
struct LabelBox {
  double x1, y1, x2, y2;
};
double StackedLabelY(std::vector<LabelBox>& placed, double x, double y, double width, double height,
                     const std::vector<LabelBox>& lines = {}) {
  const std::vector<LabelBox>* const obstacles[] = {&placed, &lines};
  for (bool moved = width > 0 && height > 0; moved;) {
    moved = false;
    for (const std::vector<LabelBox>* in : obstacles)
      for (const LabelBox& b : *in)
        if (x < b.x2 && b.x1 < x + width && y < b.y2 && b.y1 < y + height) {
          y = b.y1 - height;
          moved = true;
        }
  }
  placed.push_back({x, y, x + width, y + height});
  return y;
}

// A mark and its labels reach at most this far from their point.
constexpr std::int64_t kMarkReach = 1000;

bool UnsetPoint(double x, double y) {
  return x == kUnset || y == kUnset;
}

bool ValidKnt(int k) {
  return k >= 0 && k < kKntMax;
}

// The canvas width beyond which nothing drawn can be seen; bounds the hatch loop of a band that
// reaches far off the canvas.
std::int64_t VisibleRight(const EditorState& es) {
  return static_cast<std::int64_t>(std::max(es.PicW, kPicWInit)) + 60;
}

// Whether a mark at p can show on the canvas; marks far off it are not drawn, as the bounded
// loops stop at the visible edge.
bool NearCanvas(const EditorState& es, Pt p) {
  const std::int64_t bottom = static_cast<std::int64_t>(std::max(es.PicH, kPicHInit)) + 60;
  return p.x >= -kMarkReach && p.x <= VisibleRight(es) + kMarkReach && p.y >= -kMarkReach &&
         p.y <= bottom + kMarkReach;
}

} // namespace

void DrawLevels(Canvas& c, const Project& prj, const EditorState& es) {
  if (!AnyBlockUsed(prj))
    return;
  const SectionExtent ext = SectionDataExtent(prj);
  const int x0 = CanvasX(es, ext.Xmin);
  struct Level {
    std::string label;
    int y;
    Rgb color;
  };
  std::vector<Level> levels;
  auto level = [&](const std::string& label, double Y, Rgb color) {
    levels.push_back({label, CanvasY(es, Y), color});
  };
  auto value = [](double v) { return FormatFixed(v, 7, 3, 1, 0); };
  level("L.W.L. " + value(prj.CaseTide[0]), prj.CaseTide[0], kLightGreen);
  // An unused H.W.L. (often 0.000, where L.W.L. stands) would be printed over another level:
  // like the arbitrary tide, it shows only with one of its cases.
  if (eng::tide_row_on(prj.CaseSw.data(), 1))
    level("H.W.L. " + value(prj.CaseTide[1]), prj.CaseTide[1], kLightGreen);
  level("R.W.L. " + value(prj.CaseRwl[0]), prj.CaseRwl[0], kLightGreen);
  if (eng::tide_row_on(prj.CaseSw.data(), 2)) {
    const std::string& name = prj.CaseTideNm[2];
    level((name.empty() ? std::string("任意潮位") : name) + value(prj.CaseTide[2]), prj.CaseTide[2],
          kLightGreen);
  }
  const double crest = CrestLevel(prj);
  level("天端高 " + value(crest), crest, kLightCyan);
  level("設置高 " + value(ext.Ymin), ext.Ymin, kLightCyan);
  // Each label stands just above its line. Levels closer than a line of text (a new project's
  // tide levels at one height, or near levels at fit zoom) would print their labels over each
  // other, and the line of one through the label of another: from the lowest level up, a label
  // that meets one below it, or that another level's line runs through, goes up past it, so the
  // labels keep the order of their lines and no line strikes a label out.
  std::vector<size_t> lowest_first(levels.size());
  std::iota(lowest_first.begin(), lowest_first.end(), size_t{0});
  std::stable_sort(lowest_first.begin(), lowest_first.end(),
                   [&](size_t a, size_t b) { return levels[a].y > levels[b].y; });
  std::vector<double> label_y(levels.size());
  std::vector<LabelBox> placed;
  const double lx = x0 - 1945.0, line_x1 = x0 - 1960.0, line_x2 = x0 - 645.0;
  for (size_t i : lowest_first) {
    // Its own level's line (and another at that height) runs under its text, as it always has.
    std::vector<LabelBox> other_lines;
    for (const Level& l : levels)
      if (l.y != levels[i].y)
        other_lines.push_back(
            {line_x1, static_cast<double>(l.y), line_x2, static_cast<double>(l.y)});
    label_y[i] = StackedLabelY(placed, lx, levels[i].y - 170.0, c.TextWidth(levels[i].label),
                               c.TextHeight(), other_lines);
  }
  for (size_t i = 0; i < levels.size(); ++i) {
    c.SetPenStyle(PenStyle::Solid);
    c.SetPenColor(levels[i].color);
    TextAt(c, lx, label_y[i], levels[i].label);
    c.SetPenColor(kLightRed);
    c.Line(line_x1, levels[i].y, line_x2, levels[i].y);
  }

  const int cnt = CountIn(prj.MoritsuchiCnt, prj.MoritsuchiX);
  for (int k = 0; k < cnt; ++k) {
    const Pt p = ToCanvas(es, prj.MoritsuchiX[k], prj.MoritsuchiY[k]);
    c.SetPenColor(kWhite);
    TextAt(c, p.x - 80.0, p.y - 200.0, plat::fmt("%d", k + 1));
    if (k > 0) {
      const Pt q = ToCanvas(es, prj.MoritsuchiX[k - 1], prj.MoritsuchiY[k - 1]);
      c.SetPenColor(kLightRed);
      c.Line(q.x, q.y, p.x, p.y);
    }
  }
  DrawSurcharge(c, prj, es);
}

void DrawSurcharge(Canvas& c, const Project& prj, const EditorState& es) {
  const int rows = static_cast<int>(prj.JskajyuX1.size());
  double qmax = 0;
  for (int r = 0; r < rows; ++r)
    qmax = std::max(qmax, prj.JskajyuQ[r][0]);
  // The strongest band is 200 twips high.
  const double per_q = qmax > 0 ? 200 / qmax : 0;
  const SectionExtent ext = SectionDataExtent(prj);
  c.SetPenColor(kWhite);
  c.SetPenStyle(PenStyle::Solid);
  // A label that would run into one printed before (a narrow band beside the next one) goes up a
  // line.
  std::vector<LabelBox> labels;
  for (int r = 0; r < rows; ++r) {
    const double x1 = prj.JskajyuX1[r];
    double x2 = prj.JskajyuX2[r];
    if (std::fabs(x1 - x2) <= 0.0001)
      continue;
    const bool endless = x2 >= 998;
    if (endless)
      x2 = std::max(x1, ext.Xmax) + 8;
    const double q = prj.JskajyuQ[r][0];
    const int sx1 = CanvasX(es, x1);
    const int sx2 = CanvasX(es, x2);
    const int base = FixToInt(FixToInt((es.ViewY1 - ext.Ymax) * es.ViewScale) - 300.0);
    const int top = FixToInt(base - static_cast<double>(FixToInt(q * per_q)));
    if (endless) {
      c.Line(sx2, top, sx1, top);
      c.LineTo(sx1, base);
      c.LineTo(sx2, base);
    } else {
      c.Rect(sx1, base, sx2, top);
    }
    // Hatch lines every 80 twips from the left edge, none within 100 twips of the right one;
    // those left of the canvas or beyond its right edge are skipped.
    std::int64_t x = sx1;
    if (x < 0)
      x += (-x + 79) / 80 * 80;
    const std::int64_t last = std::min<std::int64_t>(sx2, std::int64_t{sx2} - 100);
    for (; x <= last && x <= VisibleRight(es); x += 80)
      c.Line(static_cast<double>(x), base, static_cast<double>(x), top);
    const std::string label = plat::fmt("w%d=%.3f", r + 1, q);
    const double lx = sx1 + 45.0;
    TextAt(c, lx, StackedLabelY(labels, lx, top - 180.0, c.TextWidth(label), c.TextHeight()),
           label);
  }
}

void DrawSnapMark(Canvas& c, const EditorState& es) {
  c.SetPenColor(kLightBlue);
  c.SetPenStyle(PenStyle::Solid);
  TripleStroke(c, ToCanvas(es, es.SnapX, es.SnapY));
}

void DrawRelatedBlocks(Canvas& c, const Project& prj, const EditorState& es, int k) {
  if (!ValidKnt(k))
    return;
  for (int i = 0; i < kBlkMax; ++i)
    if (prj.KntDat[k].RelBlk[i] == 1)
      DrawBlk(c, prj, es, i, 1);
}

void DrawStudyPoints(Canvas& c, const Project& prj, const EditorState& es, int k) {
  if (!ValidKnt(k))
    return;
  const KntRec& cur = prj.KntDat[k];
  if (cur.No < 0 || UnsetPoint(cur.X, cur.Y))
    return;
  auto point = [&](int i, Rgb text_color) {
    const KntRec& r = prj.KntDat[i];
    const Pt p = ToCanvas(es, r.X, r.Y);
    if (!NearCanvas(es, p))
      return;
    c.SetPenStyle(PenStyle::Solid);
    c.SetPenColor(kLightBlue);
    Square(c, p, 30);
    c.SetPenColor(text_color);
    if (prj.KntNameSw != 0)
      TextAt(c, p.x - 550.0, p.y - 75.0, plat::fmt("Sec.%d", i + 1));
    else
      TextAt(c, p.x - 140.0, p.y - 75.0, std::string(1, static_cast<char>('a' + i)));
    c.SetCurrentX(p.x - 660.0);
    c.Print(" μ=" + plat::shortest_double(r.Mu));
  };
  const int cnt = std::clamp(prj.KntCnt, 0, kKntMax);
  for (int i = 0; i < cnt; ++i)
    point(i, kGreen);
  point(k, kLightGreen);
}

void DrawActionPoints(Canvas& c, const Project& prj, const EditorState& es, int k, bool numbered) {
  if (!ValidKnt(k))
    return;
  const KntRec& r = prj.KntDat[k];
  c.SetPenColor(kLightCyan);
  c.SetPenStyle(PenStyle::Solid);
  const int cnt = CountIn(r.ApCnt, r.ApX);
  for (int i = 0; i < cnt; ++i) {
    if (r.ApX[i] == kUnset)
      continue;
    const Pt p = ToCanvas(es, r.ApX[i], r.ApY[i]);
    if (!NearCanvas(es, p))
      continue;
    Square(c, p, 45);
    if (numbered)
      TextAt(c, p.x + 100.0, p.y - 75.0, plat::fmt("%d", i + 1));
  }
}

void DrawToePoints(Canvas& c, const Project& prj, const EditorState& es, int k) {
  if (prj.JknHikiOn != 1 || !ValidKnt(k))
    return;
  const KntToeRec& t = prj.KntToe[k];
  c.SetPenColor(kLightGreen);
  c.SetPenStyle(PenStyle::Solid);
  if (!UnsetPoint(t.X[0], t.Y[0]) && NearCanvas(es, ToCanvas(es, t.X[0], t.Y[0])))
    Square(c, ToCanvas(es, t.X[0], t.Y[0]), 30);
  if (!UnsetPoint(t.X[1], t.Y[1]) && NearCanvas(es, ToCanvas(es, t.X[1], t.Y[1]))) {
    const Pt p = ToCanvas(es, t.X[1], t.Y[1]);
    c.Line(p.x - 45, p.y, p.x + 45, p.y);
    c.Line(p.x, p.y - 45, p.x, p.y + 45);
    for (int w : {15, 30, 45}) {
      c.Line(p.x, p.y - w, p.x + w, p.y);
      c.LineTo(p.x, p.y + w);
      c.LineTo(p.x - w, p.y);
      c.LineTo(p.x, p.y - w);
    }
  }
}

void DrawLayerSegment(Canvas& c, const Project& prj, const EditorState& es, int k, int j) {
  if (!ValidKnt(k))
    return;
  const KntRec& r = prj.KntDat[k];
  if (j < 0 || j + 1 >= static_cast<int>(r.ApX.size()))
    return;
  const Pt a = ToCanvas(es, r.ApX[j], r.ApY[j]);
  const Pt b = ToCanvas(es, r.ApX[j + 1], r.ApY[j + 1]);
  c.SetPenColor(kLightCyan);
  c.SetPenStyle(PenStyle::Solid);
  c.Line(a.x, a.y, b.x, b.y);
}

void DrawDimPoints(Canvas& c, const Project& prj, const EditorState& es) {
  static constexpr Rgb kKindColor[5] = {kLightCyan, kLightGreen, kLightMagenta, kLightYellow,
                                        kWhite};
  c.SetPenStyle(PenStyle::Solid);
  for (int kind = 0; kind < 5; ++kind) {
    c.SetPenColor(kKindColor[kind]);
    const int cnt = CountIn(prj.SpCnt[kind], prj.SpX);
    for (int n = 1; n <= cnt; ++n) {
      const Pt p = ToCanvas(es, prj.SpX[n - 1][kind], prj.SpY[n - 1][kind]);
      TripleStroke(c, p);
      const double t = n <= 9 ? 190 : 290;
      double lx = 0, ly = 0;
      switch (kind) {
      case 0:
        lx = p.x - t / 2, ly = p.y - 225.0;
        break;
      case 1:
        lx = p.x - t / 2, ly = p.y + 75.0;
        break;
      case 2:
        lx = p.x - t - 20, ly = p.y - 75.0;
        break;
      case 3:
        lx = p.x + 75.0, ly = p.y - 75.0;
        break;
      default:
        lx = p.x - t - 20, ly = p.y - 210.0;
        break;
      }
      TextAt(c, lx, ly, plat::fmt(" %d", n));
    }
  }
}

void DrawAnchor(Canvas& c, const Project& prj, const EditorState& es) {
  if (prj.BlkCnt <= 0)
    return;
  const Pt s = ToCanvas(es, prj.AnkaX, prj.AnkaY);
  c.SetPenStyle(PenStyle::Solid);
  c.SetPenWidth(1);
  c.SetPenColor(kLightCyan);
  c.Circle(s.x, s.y, 60);
  c.Circle(s.x, s.y, 30);
  const double tan_a = std::tan(prj.AnkaAlpha * 3.14159265358979 / 180);
  // A level anchor has no end on the line below the base: only its circles are drawn.
  if (!(std::fabs(tan_a) >= 1e-9))
    return;
  const double ylow = SectionDataExtent(prj).Ymin - 0.5;
  const Pt e = ToCanvas(es, prj.AnkaX + (prj.AnkaY - ylow) / tan_a, ylow);
  c.SetPenWidth(3);
  c.SetPenColor(kRed);
  c.Line(s.x, s.y, e.x, e.y);
  c.SetPenWidth(1);
}

void PaintCanvas(Canvas& c, const Project& prj, const EditorState& es) {
  c.Clear();
  for (int i = 0; i < kBlkMax; ++i)
    if (prj.BlkDat[i].Kind >= 0)
      DrawBlk(c, prj, es, i, 0);
  DrawLevels(c, prj, es);
  if (es.ed_mode == 1 && es.CurBlk >= 0)
    DrawBlk(c, prj, es, es.CurBlk, 1);
  if ((es.ed_mode == 3 || es.ed_mode == 4) && es.CurBlk >= 0) {
    DrawBlk(c, prj, es, es.CurBlk, 1);
    DrawSnapMark(c, es);
  }
  if (es.kt_mode == 0 && es.CurKnt >= 0) {
    // Single-layer mode on the soil-layer sub-page: the study-point layer and all above it stay
    // off.
    if (es.opt_KT3 == 0 && es.kt_page == 2)
      return;
    DrawRelatedBlocks(c, prj, es, es.CurKnt);
    DrawStudyPoints(c, prj, es, es.CurKnt);
    DrawActionPoints(c, prj, es, es.CurKnt, es.kt_page == 1);
    DrawToePoints(c, prj, es, es.CurKnt);
    if (es.kt_page == 2 && es.CurKntSub >= 0)
      DrawLayerSegment(c, prj, es, es.CurKnt, es.CurKntSub);
  }
  if (es.sn_mode == 0)
    DrawDimPoints(c, prj, es);
  if (prj.AnkaOn == 1)
    DrawAnchor(c, prj, es);
}

} // namespace qlv
