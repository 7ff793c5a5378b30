// Drawing of the cross-section on the recording canvas: exact twip coordinates, colours and pen
// styles. Most cases use a view at 100 twips per metre with the world origin at the canvas's
// top-left corner, so canvas x = 100 X and canvas y = -100 Y.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "main/section/section_data.h"
#include "main/section/section_draw.h"
#include "main/section/view_state.h"
#include "platform/messages.h"
#include "section_fixture.h"
#include "tools/samples/sample_projects.h"

namespace {

using qlv::CanvasOp;
using qlv::EditorState;
using qlv::kPalette;
using qlv::PenStyle;
using qlv::Project;
using qlv::RecordingCanvas;

constexpr qlv::Rgb kLightRed = kPalette[12];
constexpr qlv::Rgb kLightYellow = kPalette[14];
constexpr qlv::Rgb kWhite = kPalette[15];

EditorState View(double scale = 100, double x0 = 0, double y1 = 0) {
  EditorState es;
  es.PicW = qlv::kPicWInit;
  es.PicH = qlv::kPicHInit;
  es.ViewScale = scale;
  es.ViewX0 = x0;
  es.ViewY1 = y1;
  return es;
}

struct Seg {
  double x1, y1, x2, y2;
  friend bool operator==(const Seg&, const Seg&) = default;
};

std::vector<Seg> Segments(const RecordingCanvas& c) {
  std::vector<Seg> out;
  for (const CanvasOp& op : c.ops)
    if (op.kind == CanvasOp::Line || op.kind == CanvasOp::LineTo)
      out.push_back({op.x1, op.y1, op.x2, op.y2});
  return out;
}

bool HasSegment(const RecordingCanvas& c, Seg s) {
  const auto segs = Segments(c);
  return std::find(segs.begin(), segs.end(), s) != segs.end();
}

std::vector<std::string> Texts(const RecordingCanvas& c) {
  std::vector<std::string> out;
  for (const CanvasOp& op : c.Of(CanvasOp::Text))
    out.push_back(op.text);
  return out;
}

const CanvasOp* FindText(const RecordingCanvas& c, const std::string& text) {
  for (const CanvasOp& op : c.ops)
    if (op.kind == CanvasOp::Text && op.text == text)
      return &op;
  return nullptr;
}

std::unique_ptr<Project> CaissonSample(EditorState& es) {
  auto prj = qlv_test::NewProject();
  qlv::MessageRecorder msg;
  const qlv::samples::Sample* s = qlv::samples::FindSample("caisson");
  EXPECT_TRUE(s && qlv::samples::BuildSample(*s, QLV_EXAMPLES_DIR, *prj, msg));
  es = View();
  qlv::FitView(es, *prj);
  return prj;
}

// A polygon with base (1, 2) and relative vertices (0,0) (1,0) (1,1) (0.5,2) (0,1) (-0.5,0.5).
void SetPolygon(qlv::BlkRec& b) {
  b.Kind = qlv::kKindPolygon;
  b.NinX = 1;
  b.NinY = 2;
  b.NinLabelX = 1.5;
  b.NinLabelY = 2.5;
  const double xs[] = {0, 1, 1, 0.5, 0, -0.5}, ys[] = {0, 0, 1, 2, 1, 0.5};
  b.NinVtxCnt = 6;
  for (int k = 0; k < 6; ++k)
    b.NinVtxX[k] = xs[k], b.NinVtxY[k] = ys[k];
}

// ---------------------------------------------------------------------------------------------
// Blocks of every kind but caissons

TEST(DrawBlk, EmptySlotDrawsNothing) {
  auto prj = qlv_test::NewProject();
  RecordingCanvas c;
  qlv::DrawBlk(c, *prj, View(), 0, 0);
  qlv::DrawBlk(c, *prj, View(), 25, 1); // no slot at all
  EXPECT_TRUE(c.ops.empty());
}

TEST(DrawBlk, PolygonPassesOverAnUnsetVertexAndDotsEveryOne) {
  auto prj = qlv_test::NewProject();
  SetPolygon(prj->BlkDat[0]);
  prj->BlkDat[0].NinVtxX[3] = qlv::kUnset;
  RecordingCanvas c;
  qlv::DrawBlk(c, *prj, View(), 0, 0);
  // Cross at (100, -200), then 0-1-2-4-5-0 at absolute (1,2) (2,2) (2,3) (1,3) (0.5,2.5).
  const std::vector<Seg> want = {{85, -200, 115, -200},  {100, -215, 100, -185},
                                 {100, -200, 200, -200}, {200, -200, 200, -300},
                                 {200, -300, 100, -300}, {100, -300, 50, -250},
                                 {50, -250, 100, -200}};
  EXPECT_EQ(Segments(c), want);
  const auto dots = c.Of(CanvasOp::Point);
  ASSERT_EQ(dots.size(), 6u);
  EXPECT_EQ(dots[3].x1, 100 * (1 + 9999.0)); // placed from its stored 9999
  for (const CanvasOp& d : dots) {
    EXPECT_EQ(d.color, kLightRed);
    EXPECT_EQ(d.width, 2);
  }
  const auto lines = c.Of(CanvasOp::Line);
  EXPECT_EQ(lines[0].color, kLightRed); // the cross
  EXPECT_EQ(lines[2].color, kWhite);
}

TEST(DrawBlk, HighlightedBlockIsLightYellowWithLightRedDots) {
  auto prj = qlv_test::NewProject();
  SetPolygon(prj->BlkDat[0]);
  RecordingCanvas c;
  qlv::DrawBlk(c, *prj, View(), 0, 1);
  for (const CanvasOp& op : c.ops)
    EXPECT_EQ(op.color, op.kind == CanvasOp::Point ? kLightRed : kLightYellow);
  EXPECT_EQ(c.Of(CanvasOp::Line).size(), 2u + 6u);
}

TEST(DrawBlk, RectangleWithUnsetFirstCornerShowsCrossAndLetterOnly) {
  auto prj = qlv_test::NewProject();
  qlv::BlkRec& b = prj->BlkDat[4];
  b.Kind = qlv::kKindRect;
  b.NinVtxX[10] = qlv::kUnset;
  b.NinLabelX = 3;
  b.NinLabelY = -2;
  prj->BlkNo[4] = 2;
  RecordingCanvas c;
  qlv::DrawBlk(c, *prj, View(), 4, 0);
  EXPECT_EQ(c.Of(CanvasOp::Line).size(), 2u);
  EXPECT_TRUE(c.Of(CanvasOp::Point).empty());
  const auto texts = c.Of(CanvasOp::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "C"); // the letter index, not the slot
  EXPECT_EQ(texts[0].x1, 300 - 70);
  EXPECT_EQ(texts[0].y1, 200 - 75);
  EXPECT_EQ(texts[0].color, kPalette[13]);
}

// Kind 8 rounds its canvas points down, the other kinds truncate.
TEST(DrawBlk, CatalogueShapeRoundsDownAndDrawsDottedSegments) {
  auto prj = qlv_test::NewProject();
  qlv::ShbRec& s = prj->ShbDat[1];
  s.B = 2;
  s.OlCnt = 2;
  s.OlX[1] = 0.5, s.OlY[1] = 0;
  s.OlX[2] = 0.5, s.OlY[2] = 1;
  s.SegCnt = 2;
  s.SegFrom[1] = 0, s.SegTo[1] = 1, s.SegLine[1] = 1;
  s.SegFrom[2] = 1, s.SegTo[2] = 2, s.SegLine[2] = 0;
  qlv::BlkRec& b = prj->BlkDat[0];
  b.Kind = qlv::kKindShb;
  b.ShbIdx = 1;
  b.ShbX = -0.00001;
  RecordingCanvas c;
  qlv::DrawBlk(c, *prj, View(), 0, 0);
  const auto lines = c.Of(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].x1, 0);  // the cross truncates -0.001 to 0
  EXPECT_EQ(lines[2].x1, -1); // local point 0 rounds -0.001 down
  EXPECT_EQ(lines[2].style, PenStyle::Dot);
  EXPECT_EQ(lines[3].style, PenStyle::Solid);
  EXPECT_EQ(lines[3].x1, 49); // 0.5 - 0.00001 -> 49.999
  EXPECT_EQ(c.Of(CanvasOp::Point).size(), 4u);

  // Mirrored about its 2 m width: local x 0.5 lies at world 1.5 (less the offset).
  b.ShbMirror = 1;
  RecordingCanvas m;
  qlv::DrawBlk(m, *prj, View(), 0, 0);
  EXPECT_EQ(m.Of(CanvasOp::Line)[3].x1, 149);
}

TEST(DrawBlk, LShapedBlockInnerAndLayerLines) {
  auto prj = qlv_test::NewProject();
  qlv::BlkRec& b = prj->BlkDat[0];
  b.Kind = qlv::kKindLbk;
  for (int k = 0; k < 75; ++k)
    b.LbkVtxX[k] = k, b.LbkVtxY[k] = 0; // vertex k at canvas x 100 k
  b.LbkX = 0.5;
  b.LbkShape = 1;
  b.LbkVtxCnt = 11;
  b.LbkLineCnt = 2;
  RecordingCanvas c;
  qlv::DrawBlk(c, *prj, View(), 0, 0);
  auto segs = Segments(c);
  segs.erase(segs.begin(), segs.begin() + 2); // the cross at (50, 0)
  std::vector<Seg> want;
  auto add = [&](int a, int z) { want.push_back({100.0 * a, 0, 100.0 * z, 0}); };
  for (int k = 0; k < 10; ++k)
    add(k, k + 1);
  add(10, 0);
  add(11, 12), add(12, 13), add(13, 14); // inner polyline
  add(15, 16), add(16, 17);              // layer line 1
  add(18, 19), add(19, 20);              // layer line 2
  EXPECT_EQ(segs, want);
  EXPECT_EQ(c.Of(CanvasOp::Point).size(), 11u);

  b.LbkShape = 3;
  b.LbkVtxCnt = 9;
  RecordingCanvas s3;
  qlv::DrawBlk(s3, *prj, View(), 0, 0);
  segs = Segments(s3);
  want.assign(segs.begin(), segs.begin() + 2 + 9);
  for (auto [a, z] : {std::pair{3, 9}, {9, 10}, {10, 7}, {4, 10}, {6, 9}, {15, 16}})
    want.push_back({100.0 * a, 0, 100.0 * z, 0});
  EXPECT_EQ(segs, want);
}

// ---------------------------------------------------------------------------------------------
// Caissons and cellular blocks

// Caisson sample: crown -11.5 + 12.5 = 1.0, top layer 0.5 thick -> fill line at y 0.5. Chamber 1
// runs from 0 + 0.5 (side wall) to 0.5 + (12 - 2 * 0.5 - 0.2) / 2 = 5.9, chamber 2 from 6.1 to
// 11.5. With the fit of scale 310.36067, x0 -7.493882, y1 6.773456:
// 0.5 -> Fix(7.993882 * 310.36067) = 2480, 5.9 -> 4156, y 0.5 -> Fix(6.273456 * 310.36067) = 1947.
TEST(DrawKsn, CaissonSampleFillLinesEndOnTheChamberFaces) {
  EditorState es;
  auto prj = CaissonSample(es);
  RecordingCanvas c;
  qlv::DrawBlk(c, *prj, es, 0, 0);
  EXPECT_TRUE(HasSegment(c, {2480, 1947, 4156, 1947}));
  EXPECT_TRUE(HasSegment(c, {4219, 1947, 5894, 1947}));
}

// A caisson of three chambers on synthetic points: point k at (k, 0), so a segment reads as its
// two point indexes (canvas x / 100). Outline of 4 points; chambers from index 4 on.
TEST(DrawKsn, CaissonChambersWithAndWithoutLoweredPartitions) {
  auto prj = qlv_test::NewProject();
  qlv::BlkRec& b = prj->BlkDat[0];
  b.Kind = qlv::kKindCaisson;
  for (int k = 0; k < 149; ++k)
    b.KsnVtxX[k] = k, b.KsnVtxY[k] = 0;
  b.KsnVtxCnt = 4;
  b.KsnCellCntX = 3;
  b.KsnHachiOn = 1;
  auto chamber_segments = [&](int drop) {
    b.KsnHachiDrop = drop;
    RecordingCanvas c;
    qlv::DrawBlk(c, *prj, View(), 0, 0);
    auto segs = Segments(c);
    return std::vector<Seg>(segs.begin() + 2 + 4, segs.end()); // after cross and outline
  };
  auto seg = [](int a, int z) { return Seg{100.0 * a, 0, 100.0 * z, 0}; };
  std::vector<Seg> full;
  for (int j = 0; j < 3; ++j)
    for (int m = 1; m <= 13; ++m)
      full.push_back(seg(4 + 14 * j + m - 1, 4 + 14 * j + m));
  EXPECT_EQ(chamber_segments(0), full);

  std::vector<Seg> dropped;
  for (int j = 0; j < 3; ++j)
    for (int m = 1; m <= 13; ++m)
      if (!(m == 13 && j < 2) && !(m == 1 && j > 0))
        dropped.push_back(seg(4 + 14 * j + m - 1, 4 + 14 * j + m));
  dropped.push_back(seg(4 + 12, 4 + 14 + 1)); // caps at the band's upper edge
  dropped.push_back(seg(4 + 14 + 12, 4 + 28 + 1));
  EXPECT_EQ(chamber_segments(1), dropped);
}

TEST(DrawKsn, NoFillLineWithFewerThanTwoLayers) {
  EditorState es;
  auto prj = CaissonSample(es);
  for (int layers : {0, 1}) {
    prj->BlkDat[0].KsnLyrCnt = layers;
    RecordingCanvas c;
    qlv::DrawBlk(c, *prj, es, 0, 0);
    for (const Seg& s : Segments(c))
      EXPECT_FALSE(s.y1 == 1947 && s.y2 == 1947) << layers;
  }
}

// Cellular block: outline of 4 points, two chambers of 2 m with faces at x 1 and 3, 4 and 6 from
// crown 0 down to -5 (face points: top sea, bottom sea, top land, bottom land).
void SetCellular(qlv::BlkRec& b) {
  b.Kind = qlv::kKindCellular;
  b.KsnX = 0, b.KsnY = -5, b.KsnH = 5;
  b.KsnB = 7, b.KsnSideX = 1, b.KsnFootL = 1;
  b.KsnVtxCnt = 4;
  const double ox[] = {0, 0, 7, 7}, oy[] = {-5, 0, 0, -5};
  for (int k = 0; k < 4; ++k)
    b.KsnVtxX[k] = ox[k], b.KsnVtxY[k] = oy[k];
  b.KsnCellCntX = 2;
  const double fx[] = {1, 1, 3, 3, 4, 4, 6, 6}, fy[] = {0, -5, 0, -5, 0, -5, 0, -5};
  for (int k = 0; k < 8; ++k)
    b.KsnVtxX[4 + k] = fx[k], b.KsnVtxY[4 + k] = fy[k];
  b.KsnCellX[0] = 2, b.KsnCellX[1] = 2;
}

TEST(DrawKsn, CellularPartitionOpeningsOnlyInChambersWithAWidth) {
  struct {
    double w0, w1;
    size_t rects;
  } cases[] = {{0.5, 0, 1}, {0.0001, 0, 0}, {0.5, 0.5, 2}};
  for (const auto& t : cases) {
    auto prj = qlv_test::NewProject();
    qlv::BlkRec& b = prj->BlkDat[0];
    SetCellular(b);
    qlv::KsnSlitRec& g = b.KsnSlit[3];
    g.Sw = -1;
    g.Dist = 1, g.Height = 2;
    g.Width[0] = t.w0, g.Width[1] = t.w1;
    RecordingCanvas c;
    qlv::DrawBlk(c, *prj, View(), 0, 1);
    std::vector<CanvasOp> dotted;
    for (const CanvasOp& op : c.ops)
      if (op.style == PenStyle::Dot && op.kind != CanvasOp::Point)
        dotted.push_back(op);
    ASSERT_EQ(dotted.size(), 4 * t.rects) << t.w0;
    if (t.rects == 0)
      continue;
    // Centred in chamber 1: x 1 + (2 - 0.5) / 2 = 1.75 .. 2.25, y -1 .. -3.
    const std::vector<Seg> want = {
        {175, 100, 225, 100}, {225, 100, 225, 300}, {225, 300, 175, 300}, {175, 300, 175, 100}};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ((Seg{dotted[k].x1, dotted[k].y1, dotted[k].x2, dotted[k].y2}), want[k]);
      EXPECT_EQ(dotted[k].color, kLightYellow);
    }
  }
}

TEST(DrawKsn, SeaWallOpeningsStartAtTheBodyFace) {
  struct {
    int footing;
    double x1;
  } cases[] = {{1, 100}, {4, 100}, {5, 0}, {6, 0}};
  for (const auto& t : cases) {
    auto prj = qlv_test::NewProject();
    qlv::BlkRec& b = prj->BlkDat[0];
    SetCellular(b);
    b.KsnFooting = eng::footing_of(t.footing);
    b.KsnSlit[0].Sw = -1;
    b.KsnSlit[0].Dist = 1, b.KsnSlit[0].Height = 0.5;
    RecordingCanvas c;
    qlv::DrawBlk(c, *prj, View(), 0, 0);
    std::vector<Seg> dotted;
    for (const CanvasOp& op : c.Of(CanvasOp::Line))
      if (op.style == PenStyle::Dot)
        dotted.push_back({op.x1, op.y1, op.x2, op.y2});
    const std::vector<Seg> want = {{t.x1, 100, t.x1 + 100, 100}, {t.x1, 150, t.x1 + 100, 150}};
    EXPECT_EQ(dotted, want) << "footing " << t.footing;
  }
}

// ---------------------------------------------------------------------------------------------
// Levels, loads and marks

TEST(DrawMarks, NoBlockNoLevelsBandsOrAnchor) {
  auto prj = qlv_test::NewProject();
  prj->JskajyuX1[0] = 0, prj->JskajyuX2[0] = 999;
  prj->MoritsuchiCnt = 2;
  prj->AnkaOn = 1;
  RecordingCanvas c;
  qlv::PaintCanvas(c, *prj, View());
  ASSERT_EQ(c.ops.size(), 1u);
  EXPECT_EQ(c.ops[0].kind, CanvasOp::Clear);
}

// H.W.L. and the arbitrary tide are drawn only when one of their cases is on: an unused level
// (often 0.000, where L.W.L. stands) would be printed over another one.
TEST(DrawMarks, TideLevelsOnlyWithTheirCases) {
  struct {
    int on_case;
    const char* name;
    const char* hwl;  // "" = not drawn
    const char* want; // "" = not drawn
  } cases[] = {{-1, "", "", ""},
               {0, "", "", ""},
               {3, "", "H.W.L.  +2.000", ""},
               {5, "", "H.W.L.  +2.000", ""},
               {6, "", "", "任意潮位 +1.500"},
               {7, "HHWL", "", "HHWL +1.500"},
               {8, "", "", "任意潮位 +1.500"}};
  for (const auto& t : cases) {
    auto prj = qlv_test::NewProject();
    prj->BlkDat[0].Kind = qlv::kKindSho;
    prj->CaseSw = {};
    if (t.on_case >= 0)
      prj->CaseSw[t.on_case] = 1;
    prj->CaseTide[1] = 2;
    prj->CaseTide[2] = 1.5;
    prj->CaseTideNm[2] = t.name;
    prj->CaseRwl[0] = -0.25;
    RecordingCanvas c;
    qlv::DrawLevels(c, *prj, View());
    const auto texts = Texts(c);
    EXPECT_EQ(texts.size(), 4u + (*t.hwl ? 1 : 0) + (*t.want ? 1 : 0)) << t.on_case;
    EXPECT_NE(FindText(c, "L.W.L.   0.000"), nullptr);
    EXPECT_NE(FindText(c, "R.W.L.  -0.250"), nullptr);
    for (const char* shown : {t.hwl, t.want})
      if (*shown) {
        EXPECT_NE(FindText(c, shown), nullptr) << t.on_case << " " << shown;
      }
  }
}

// The level labels (light green and light cyan) of a drawing.
std::vector<CanvasOp> LevelLabels(const RecordingCanvas& c) {
  std::vector<CanvasOp> out;
  for (const CanvasOp& op : c.Of(CanvasOp::Text))
    if (op.color == kPalette[10] || op.color == kPalette[11])
      out.push_back(op);
  return out;
}

// The caisson sample (crest +3.0, base -11.5) at 100 twips per metre: a label stands 170 twips
// above its line and is 180 high, so levels 0.5 m apart, or at one height as in a new project,
// would print their labels over each other, and the higher line (50 twips up) would run through
// the lower one's label; the crest's line at -300 runs through a label standing between -480 and
// -120. Two levels at one height share their line: the first label keeps its place (-170), the
// other goes a line up (-350) and past the crest's line (-300 - 180 = -480). Levels 0.5 m apart:
// the lower level's label goes up past the higher line (-50 - 180 = -230), the higher one's a line
// above it and past the crest's line (-480). Levels 2 m apart: the lower keeps its place, the
// higher one's label (-370) goes up past the crest's line.
TEST(DrawMarks, LevelLabelsOfNearLevelsStackInTheOrderOfTheirLines) {
  struct {
    double lwl, rwl;
    const char *lwl_text, *rwl_text;
    double lwl_y, rwl_y;
  } cases[] = {{0, 0.5, "L.W.L.   0.000", "R.W.L.  +0.500", -230, -480},
               {0, 0, "L.W.L.   0.000", "R.W.L.   0.000", -170, -480},
               {0.5, 0, "L.W.L.  +0.500", "R.W.L.   0.000", -480, -230},
               {0, 2, "L.W.L.   0.000", "R.W.L.  +2.000", -170, -480}};
  for (const auto& t : cases) {
    EditorState fitted;
    auto prj = CaissonSample(fitted);
    prj->CaseSw = {1}; // L.W.L. alone: no H.W.L. line
    prj->CaseTide[0] = t.lwl;
    prj->CaseRwl[0] = t.rwl;
    RecordingCanvas c;
    qlv::DrawLevels(c, *prj, View());
    const CanvasOp* lwl = FindText(c, t.lwl_text);
    const CanvasOp* rwl = FindText(c, t.rwl_text);
    ASSERT_TRUE(lwl && rwl) << t.lwl << " " << t.rwl;
    EXPECT_EQ(lwl->y1, t.lwl_y) << t.lwl << " " << t.rwl;
    EXPECT_EQ(rwl->y1, t.rwl_y) << t.lwl << " " << t.rwl;
  }
}

// The level labels of a drawing of at least `count` levels: each stands above its line (which
// runs 170 twips below its top, under the text), no other level's line runs through it, no two
// meet, and top to bottom they follow their lines.
void ExpectLevelLabelsStandClear(RecordingCanvas& c, size_t count) {
  const auto labels = LevelLabels(c);
  ASSERT_GE(labels.size(), count);
  // The level lines in the order their labels were printed.
  std::vector<CanvasOp> lines;
  for (const CanvasOp& op : c.Of(CanvasOp::Line))
    if (op.color == kLightRed && op.y1 == op.y2 && lines.size() < labels.size())
      lines.push_back(op);
  ASSERT_EQ(lines.size(), labels.size());
  const double h = RecordingCanvas::kLineHeight;
  for (size_t i = 0; i < labels.size(); ++i) {
    const CanvasOp& l = labels[i];
    const double w = c.TextWidth(l.text);
    EXPECT_LE(l.y1 + 170, lines[i].y1) << l.text << " below its line";
    for (size_t j = 0; j < lines.size(); ++j) {
      const CanvasOp& line = lines[j];
      const bool across = line.x1 < l.x1 + w && l.x1 < line.x2;
      const bool through = l.y1 < line.y1 && line.y1 < l.y1 + h;
      EXPECT_FALSE(across && through && line.y1 != lines[i].y1)
          << "the line of " << labels[j].text << " runs through " << l.text;
    }
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const CanvasOp& m = labels[j];
      const bool meet = l.x1 < m.x1 + c.TextWidth(m.text) && m.x1 < l.x1 + w && l.y1 < m.y1 + h &&
                        m.y1 < l.y1 + h;
      EXPECT_FALSE(meet) << l.text << " meets " << m.text;
      if (lines[i].y1 != lines[j].y1) {
        EXPECT_EQ(lines[i].y1 < lines[j].y1, l.y1 < m.y1)
            << l.text << " and " << m.text << " out of the order of their lines";
      }
    }
  }
}

// Every sample at fit zoom, and as a new project leaves its levels (all at 0): the labels stand
// clear of each other and of the other levels' lines.
TEST(DrawMarks, LevelLabelsOfTheSamplesAtFitZoomStandApart) {
  for (const char* name : {"block_wall", "caisson", "l_block", "coverage"})
    for (bool fresh : {false, true}) {
      SCOPED_TRACE(std::string(name) + (fresh ? ", levels of a new project" : ""));
      const qlv::samples::Sample* sample = qlv::samples::FindSample(name);
      ASSERT_NE(sample, nullptr);
      auto prj = qlv_test::NewProject();
      qlv::MessageRecorder msg;
      ASSERT_TRUE(qlv::samples::BuildSample(*sample, QLV_EXAMPLES_DIR, *prj, msg));
      if (fresh) {
        const auto blocks = prj->BlkDat;
        const auto count = prj->BlkCnt;
        *prj = qlv::Project();
        prj->BlkDat = blocks;
        prj->BlkCnt = count;
      }
      EditorState es = View();
      qlv::FitView(es, *prj);
      RecordingCanvas c;
      qlv::DrawLevels(c, *prj, es);
      ExpectLevelLabelsStandClear(c, 4);
    }
}

// Tide levels a few centimetres apart (and the coverage sample's R.W.L. +0.600 over L.W.L.
// 0.000), from the fit zoom to a close one: the labels stand clear of each other and of the
// other levels' lines.
TEST(DrawMarks, LevelLabelsStandClearOfEveryOtherLevelsLine) {
  struct Tides {
    const char* name;
    double lwl, hwl, rwl, other; // other: the arbitrary tide
  } tides[] = {{"the coverage sample's", 0, 1.2, 0.6, 0.9},
               {"three centimetres apart", 0.0, 0.06, 0.03, 0.09},
               {"one centimetre apart", -0.01, 0.01, 0.0, 0.02}};
  for (const Tides& t : tides)
    for (double zoom : {1.0, 2.0, 5.0, 20.0, 80.0}) {
      SCOPED_TRACE(std::string(t.name) + " at zoom " + std::to_string(zoom));
      EditorState es;
      auto prj = CaissonSample(es);
      prj->CaseSw.fill(0);
      prj->CaseSw[0] = prj->CaseSw[3] = prj->CaseSw[6] = 1; // the three tide rows
      prj->CaseTide[0] = t.lwl;
      prj->CaseTide[1] = t.hwl;
      prj->CaseTide[2] = t.other;
      prj->CaseRwl[0] = t.rwl;
      es.ViewScale *= zoom;
      es.ViewY1 = 3.0; // the crest at the top, the tides below it
      RecordingCanvas c;
      qlv::DrawLevels(c, *prj, es);
      ExpectLevelLabelsStandClear(c, 6);
    }
}

// Caisson sample: DataXmin -1 -> x0 = 2015; level 0 -> Fix(6.773456 * 310.36067) = 2102.
// The band runs from 0 to the end, 8 m beyond max(0, 13): x 21 -> Fix(28.493882 * 310.36067)
// = 8843, x 0 -> 2325; base = Fix((6.773456 - 3) * 310.36067) - 300 = 871, top 871 - 200.
TEST(DrawMarks, CaissonSampleLevelsAndEndlessBand) {
  EditorState es;
  auto prj = CaissonSample(es);
  prj->JknTopSw = 0;
  prj->JknTopLv = 99;
  RecordingCanvas c;
  qlv::DrawLevels(c, *prj, es);
  const CanvasOp* lwl = FindText(c, "L.W.L.   0.000");
  ASSERT_NE(lwl, nullptr);
  EXPECT_EQ(lwl->x1, 70);
  EXPECT_EQ(lwl->y1, 1932);
  EXPECT_EQ(lwl->color, kPalette[10]);
  EXPECT_TRUE(HasSegment(c, {55, 2102, 1370, 2102}));
  const CanvasOp* crest = FindText(c, "天端高  +3.000");
  ASSERT_NE(crest, nullptr);
  EXPECT_EQ(crest->color, kPalette[11]);
  EXPECT_NE(FindText(c, "設置高 -11.500"), nullptr);
  EXPECT_EQ(prj->JknTopLv, 99); // shown, not stored

  const std::vector<Seg> band = {
      {8843, 671, 2325, 671}, {2325, 671, 2325, 871}, {2325, 871, 8843, 871}};
  const auto segs = Segments(c);
  EXPECT_NE(std::search(segs.begin(), segs.end(), band.begin(), band.end()), segs.end());
  const CanvasOp* label = FindText(c, "w1=20.000");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x1, 2325 + 45);
  EXPECT_EQ(label->y1, 671 - 180);

  qlv::ApplyAutoCrest(*prj);
  EXPECT_EQ(prj->JknTopLv, 3.0);
}

// Two bands side by side at 1 twip per metre, both 10 kN/m2 (200 twips high, top at -500):
// "w1=10.000" is 9 characters, 810 twips wide from x 45. The second label starts at the second
// band + 45; when the first band is narrower than its label, the second one goes up a line.
TEST(DrawMarks, SurchargeLabelsOfNarrowBandsDoNotRunIntoEachOther) {
  struct {
    double first_width;
    double w2_y;
  } cases[] = {{2000, -680},
               {900, -680},
               {800, -680 - RecordingCanvas::kLineHeight},
               {100, -680 - RecordingCanvas::kLineHeight}};
  for (const auto& t : cases) {
    auto prj = qlv_test::NewProject();
    prj->BlkDat[0].Kind = qlv::kKindSho;
    prj->JskajyuX1[0] = 0, prj->JskajyuX2[0] = t.first_width;
    prj->JskajyuX1[1] = t.first_width, prj->JskajyuX2[1] = t.first_width + 3000;
    prj->JskajyuQ[0][0] = prj->JskajyuQ[1][0] = 10;
    RecordingCanvas c;
    qlv::DrawSurcharge(c, *prj, View(1));
    const CanvasOp* w1 = FindText(c, "w1=10.000");
    const CanvasOp* w2 = FindText(c, "w2=10.000");
    ASSERT_TRUE(w1 && w2) << t.first_width;
    EXPECT_EQ(w1->x1, 45);
    EXPECT_EQ(w1->y1, -680);
    EXPECT_EQ(w2->x1, t.first_width + 45);
    EXPECT_EQ(w2->y1, t.w2_y) << t.first_width;
  }
}

// At 1 twip per metre a band of w metres is w twips wide: hatch lines at 0, 80, 160, ... while
// x <= w - 100.
TEST(DrawMarks, SurchargeHatchAndFlatBands) {
  struct {
    double width;
    size_t hatch;
  } cases[] = {{99, 0}, {100, 1}, {179, 1}, {180, 2}, {260, 3}};
  for (const auto& t : cases) {
    auto prj = qlv_test::NewProject();
    prj->BlkDat[0].Kind = qlv::kKindSho; // the block spans (0, 0) only
    prj->JskajyuX1[1] = 0, prj->JskajyuX2[1] = t.width;
    RecordingCanvas c;
    qlv::DrawSurcharge(c, *prj, View(1));
    const auto rects = c.Of(CanvasOp::Rect);
    ASSERT_EQ(rects.size(), 1u);
    // Every q is 0: a flat band 300 twips above the data top (y 0).
    EXPECT_EQ(rects[0].y1, -300);
    EXPECT_EQ(rects[0].y2, -300);
    EXPECT_EQ(c.Of(CanvasOp::Line).size(), t.hatch) << t.width;
    EXPECT_NE(FindText(c, "w2=0.000"), nullptr);
  }
}

TEST(DrawMarks, StudyPointNamesAndFriction) {
  auto prj = qlv_test::NewProject();
  prj->KntCnt = 15;
  for (int i = 0; i < 15; ++i) {
    prj->KntDat[i].No = i;
    prj->KntDat[i].X = i, prj->KntDat[i].Y = 0;
  }
  for (int sw : {0, 1}) {
    prj->KntNameSw = sw;
    RecordingCanvas c;
    qlv::DrawStudyPoints(c, *prj, View(), 14);
    const auto texts = c.Of(CanvasOp::Text);
    ASSERT_EQ(texts.size(), 32u); // 15 points and the current one again, two lines each
    const CanvasOp& name = texts[30];
    const CanvasOp& mu = texts[31];
    EXPECT_EQ(name.text, sw ? "Sec.15" : "o");
    EXPECT_EQ(name.x1, 1400 - (sw ? 550 : 140));
    EXPECT_EQ(name.y1, -75);
    EXPECT_EQ(name.color, kPalette[10]);
    EXPECT_EQ(texts[28].color, kPalette[2]);
    EXPECT_EQ(mu.text, " μ=0.6");
    EXPECT_EQ(mu.x1, 1400 - 660);
    EXPECT_EQ(mu.y1, -75 + RecordingCanvas::kLineHeight);
  }
}

TEST(DrawMarks, ToePointsNeedBothCoordinates) {
  struct {
    double fx, fy, bx, by;
    size_t fills, lines;
  } cases[] = {{1, 1, 2, 2, 1, 2 + 12}, {9999, 1, 2, 9999, 0, 0}, {1, 9999, 2, 2, 0, 14}};
  for (const auto& t : cases) {
    auto prj = qlv_test::NewProject();
    prj->JknHikiOn = 1;
    prj->KntToe[0].X = {t.fx, t.bx};
    prj->KntToe[0].Y = {t.fy, t.by};
    RecordingCanvas c;
    qlv::DrawToePoints(c, *prj, View(), 0);
    EXPECT_EQ(c.Of(CanvasOp::FillRect).size(), t.fills);
    EXPECT_EQ(Segments(c).size(), t.lines);
    prj->JknHikiOn = 2;
    RecordingCanvas off;
    qlv::DrawToePoints(off, *prj, View(), 0);
    EXPECT_TRUE(off.ops.empty());
  }
}

TEST(DrawMarks, DimensionPointLabels) {
  auto prj = qlv_test::NewProject();
  prj->SpCnt[0] = 10;
  prj->SpCnt[3] = 1;
  prj->SpX[9][0] = 2, prj->SpY[9][0] = -1;
  prj->SpX[0][3] = 1, prj->SpY[0][3] = 0;
  RecordingCanvas c;
  qlv::DrawDimPoints(c, *prj, View());
  const CanvasOp* ten = FindText(c, " 10");
  ASSERT_NE(ten, nullptr);
  EXPECT_EQ(ten->x1, 200 - 145); // t = 290
  EXPECT_EQ(ten->y1, 100 - 225);
  EXPECT_EQ(ten->color, kPalette[11]);
  const auto texts = c.Of(CanvasOp::Text);
  EXPECT_EQ(texts[0].x1, 0 - 95); // point 1 of the top kind: t = 190
  EXPECT_EQ(texts.back().text, " 1");
  EXPECT_EQ(texts.back().x1, 100 + 75);
  EXPECT_EQ(texts.back().color, kLightYellow);
  EXPECT_TRUE(HasSegment(c, {185, 85, 215, 85})); // triple stroke of point 10
}

// Base -10 -> line end at y -10.5, x = 0 + (0 + 10.5) / tan 45 = 10.5.
TEST(DrawMarks, AnchorLineAndLevelAnchor) {
  auto prj = qlv_test::NewProject();
  prj->BlkDat[0].Kind = qlv::kKindSho;
  prj->BlkDat[0].ShoVtxY = {-10, -10, 0, 0};
  prj->BlkCnt = 1;
  RecordingCanvas c;
  qlv::DrawAnchor(c, *prj, View());
  ASSERT_EQ(c.Of(CanvasOp::Circle).size(), 2u);
  const auto lines = c.Of(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ((Seg{lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}), (Seg{0, 0, 1050, 1050}));
  EXPECT_EQ(lines[0].width, 3);
  EXPECT_EQ(lines[0].color, kPalette[4]);

  prj->AnkaAlpha = 0;
  RecordingCanvas level;
  qlv::DrawAnchor(level, *prj, View());
  EXPECT_EQ(level.Of(CanvasOp::Circle).size(), 2u);
  EXPECT_TRUE(level.Of(CanvasOp::Line).empty());
}

// ---------------------------------------------------------------------------------------------
// Repaint

// One mark per layer, found by what only that layer draws.
TEST(PaintCanvas, LayersInOrder) {
  auto prj = qlv_test::NewProject();
  SetPolygon(prj->BlkDat[0]);
  prj->BlkCnt = 1;
  prj->KntCnt = 1;
  prj->KntDat[0].No = 0;
  prj->KntDat[0].X = 1, prj->KntDat[0].Y = 2;
  prj->SpCnt[4] = 1;
  prj->AnkaOn = 1;
  EditorState es = View();
  es.ed_mode = 1;
  es.CurBlk = 0;
  es.kt_mode = 0;
  es.CurKnt = 0;
  es.sn_mode = 0;
  auto order = [&](const RecordingCanvas& c) {
    std::string seq;
    for (const CanvasOp& op : c.ops) {
      char m = 0;
      if (op.kind == CanvasOp::Clear)
        m = 'C';
      else if (op.kind == CanvasOp::Text && op.text == "A")
        m = op.color == kLightYellow ? 'H' : 'B';
      else if (op.kind == CanvasOp::Text && op.text.rfind("L.W.L.", 0) == 0)
        m = 'L';
      else if (op.kind == CanvasOp::FillRect && op.color == kPalette[9])
        m = 'S';
      else if (op.kind == CanvasOp::Text && op.text == " 1")
        m = 'D';
      else if (op.kind == CanvasOp::Circle)
        m = 'N';
      if (m && (seq.empty() || seq.back() != m))
        seq += m;
    }
    return seq;
  };
  RecordingCanvas c;
  qlv::PaintCanvas(c, *prj, es);
  EXPECT_EQ(order(c), "CBLHSDN");

  es.ed_mode = 4; // delete state: highlighted with the snap mark
  RecordingCanvas snap;
  qlv::PaintCanvas(snap, *prj, es);
  EXPECT_EQ(order(snap), "CBLHSDN");
  EXPECT_FALSE(snap.Of(CanvasOp::Line).empty());
  EXPECT_EQ(std::count_if(snap.ops.begin(), snap.ops.end(),
                          [](const CanvasOp& op) {
                            return op.color == kPalette[9] && op.kind == CanvasOp::Line;
                          }),
            3);

  es.ed_mode = 0;
  es.kt_page = 2;
  es.opt_KT3 = 0; // single layer on the soil-layer sub-page: stops before the study points
  RecordingCanvas single;
  qlv::PaintCanvas(single, *prj, es);
  EXPECT_EQ(order(single), "CBL");

  es.opt_KT3 = 1;
  es.sn_mode = 1;
  prj->AnkaOn = 0;
  RecordingCanvas plain;
  qlv::PaintCanvas(plain, *prj, es);
  EXPECT_EQ(order(plain), "CBLS");
}

} // namespace
