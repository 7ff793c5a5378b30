/*
 * Edits one polygon block: the stored record is loaded into text boxes and a vertex table, and
 * written back only when every check has passed. The vertices live in NinVtxBuf, which the picture
 * and the store both read; the table is just its editable view. A change in the table therefore
 * has to go through ReadNinTable before either of them sees it. Storing tests the outline first,
 * then the weights, position and lengths, asks about doubtful lengths, and may reverse the vertex
 * order while writing.
 */
#include "main/blocks/nin_form.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "main/blocks/block_presets.h"
#include "main/project/plane_geometry.h"
#include "main/section/block_label.h"
#include "platform/input_numbers.h"
#include "rules/block_members.h"
#include "rules/block_planes.h"

namespace qlv {

namespace {

using plat::format_number;
using plat::leading_number;

// Serves two tests on lengths in metres: whether one equals 1 m, and whether one is so small that
// it is stored as 1 m.
constexpr double kTol = 0.0001;
constexpr double kAreaW = 6300, kAreaH = 6180; // drawing area of pic_NB in twips

double Val(const std::string& t) {
  return leading_number(t);
}

// Sizes the table to the larger of kNinTableRows and the buffer, plus the heading row, so no
// buffered vertex is without a row.
void BuildTable(NinForm& f) {
  plat::GridCells& g = f.Dflg_NB;
  const int n = static_cast<int>(f.NinVtxBuf.size());
  g.SetRowCount(1 + std::max(kNinTableRows, n));
  g.SetColCount(3);
  g.SetHeaderRows(1);
  g.SetHeaderCols(1);
  g.SetColWidth(0, 500);
  g.SetColWidth(1, 1200);
  g.SetColWidth(2, 1200);
  g.SetColNumbers(1, "##0.000");
  g.SetColNumbers(2, "##0.000");
  g.SetCellText(0, 0, "No.");
  g.SetCellText(0, 1, "X");
  g.SetCellText(0, 2, "Y");
  g.SetLayoutCode(4);
  for (int r = 1; r < g.RowCount(); ++r)
    g.SetCellText(r, 0, std::to_string(r));
  for (int i = 0; i < n; ++i)
    g.RowText(i + 1, std::to_string(i + 1) + "\t" + g.NumberText(1, f.NinVtxBuf[i].x) + "\t" +
                         g.NumberText(2, f.NinVtxBuf[i].y));
}

// Twice the signed area, y up: positive counterclockwise.
double SignedArea2(const std::vector<NinVtx>& p) {
  // Shoelace sum; the modulo joins the last vertex to the first. The unit square (0,0), (1,0),
  // (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, twice its area, and the reverse order gives -2.
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const NinVtx& u = p[i];
    const NinVtx& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a;
}

bool Counterclockwise(const std::vector<NinVtx>& p, UserMessages& msg) {
  const int n = static_cast<int>(p.size());
  int low = 0;
  // The start value must lie above any vertex, or low would stay at 0 unexamined. The strict
  // comparison keeps the first of several equally low vertices.
  double ymin = 999999.9;
  for (int i = 0; i < n; ++i)
    if (p[i].y < ymin) {
      ymin = p[i].y;
      low = i;
    }
  // The outline is closed, so the neighbours of the first and last vertex wrap round: with n = 4
  // and low = 0 they are 1 and 3.
  const int fwd = low == n - 1 ? 0 : low + 1;
  const int back = low == 0 ? n - 1 : low - 1;
  const double a_f = funAtn2(p[fwd].y - p[low].y, p[fwd].x - p[low].x, msg);
  const double a_b = funAtn2(p[back].y - p[low].y, p[back].x - p[low].x, msg);
  // A neighbour on top of the lowest vertex has no direction; the area tells the turn then.
  if (a_f == -100 || a_b == -100) {
    const double area = SignedArea2(p);
    if (area != 0)
      return area > 0;
  }
  return a_f >= a_b;
}

} // namespace

// Fills the form either from the stored record or with the values of a new block. The buffer is
// settled in both cases before the table is built from it at the end.
void LoadNinForm(NinForm& f, const Project& prj, const BlockDialogArgs& args) {
  f.CurBlk = std::clamp(args.CurBlk, 0, kBlkMax - 1);
  f.blk_sw = args.Register ? 0 : 1;
  f.NinVtxBuf.clear();
  if (f.blk_sw == 1) {
    const BlkRec& b = prj.BlkDat[f.CurBlk];
    f.txt_NB[0] = b.NinName;
    // The record keeps the weights in another order than the boxes: element 2 belongs to box 1,
    // element 0 to box 2 and element 1 to box 3. StoreNinForm uses the same mapping, and the two
    // must change together.
    const double v[] = {b.NinGamma[2], b.NinGamma[0], b.NinGamma[1], b.NinX, b.NinY};
    for (int i = 0; i < 5; ++i)
      f.txt_NB[i + 1] = format_number(v[i], "###0.000");
    f.txt_NB[6] = format_number(b.NinWLen, "0.000");
    f.txt_NB[7] = format_number(b.NinMLen, "0.000");
    f.cbo_BNo = std::clamp(prj.BlkNo[f.CurBlk], 0, kBlkMax - 1);
    // A stored class outside 0..3 shows as nothing chosen instead of being forced to a
    // neighbouring one.
    f.Cbo_GmTp = b.NinPsf >= 0 && b.NinPsf <= 3 ? b.NinPsf : -1;
    const int n = std::clamp(b.NinVtxCnt, 0, kNinVtxMax);
    for (int i = 0; i < n; ++i)
      f.NinVtxBuf.push_back({b.NinVtxX[i], b.NinVtxY[i]});
    f.lbl_auto = LabelAtDefault(b);
  } else {
    f.txt_NB[0].clear();
    for (int i = 1; i <= 5; ++i)
      f.txt_NB[i] = "0.000";
    f.txt_NB[6] = f.txt_NB[7] = "1.000";
    // List indices start at 0, so the count of blocks is the index of the next number: with three
    // blocks stored, index 3 is preselected.
    f.cbo_BNo = std::clamp(prj.BlkCnt, 0, kBlkMax - 1);
    f.Cbo_GmTp = -1;
    f.NinVtxBuf.push_back({0, 0});
    f.lbl_auto = true;
  }
  BuildTable(f);
}

// Changes only the boxes and the class choice; the project sees the values when the block is
// stored. A button without a preset is ignored.
void NinPreset(NinForm& f, int button) {
  if (button < 0 || button >= static_cast<int>(kUnitWeightPresets.size()))
    return;
  const UnitWeightPreset& p = kUnitWeightPresets[button];
  f.txt_NB[1] = p.sat;
  f.txt_NB[2] = p.wet;
  f.txt_NB[3] = p.sub;
  f.Cbo_GmTp = p.psf;
}

void LeaveNinBox(NinForm& f, int i) {
  if (i >= 1 && i < kNinBoxCnt)
    f.txt_NB[i] = format_number(Val(f.txt_NB[i]), "###0.000");
}

// Takes at most kNinVtxMax rows, the number a record can hold; rows beyond that do not reach the
// buffer. The resize also drops vertices whose rows are gone.
void ReadNinTable(NinForm& f) {
  const plat::GridCells& g = f.Dflg_NB;
  const int n = std::min(g.DataRowCount(), kNinVtxMax);
  f.NinVtxBuf.resize(n);
  for (int i = 0; i < n; ++i)
    f.NinVtxBuf[i] = {leading_number(g.CellText(g.HeaderRows() + i, 1)),
                      leading_number(g.CellText(g.HeaderRows() + i, 2))};
}

// Finds the scale and origin that centre the outline in the drawing area. An empty list gives the
// default view.
PolygonView CalcPolygonView(const std::vector<NinVtx>& p) {
  PolygonView v;
  if (p.empty())
    return v;
  double xmin = p[0].x, xmax = p[0].x, ymin = p[0].y, ymax = p[0].y;
  for (const NinVtx& q : p) {
    xmin = std::min(xmin, q.x);
    xmax = std::max(xmax, q.x);
    ymin = std::min(ymin, q.y);
    ymax = std::max(ymax, q.y);
  }
  double dx = xmax - xmin, dy = ymax - ymin;
  // The centre is taken before a zero extent is replaced by 1 below, so a vertical line at x = 4
  // is still centred on 4 and the division stays defined.
  const double xc = xmin + dx / 2, yc = ymin + dy / 2;
  if (!(dx > 0))
    dx = 1;
  if (!(dy > 0))
    dy = 1;
  const double sx = kAreaW / dx, sy = kAreaH / dy;
  // The tighter direction decides, and a fifth of it is left as margin. An outline 10 m wide and 5
  // m high gives 630 and 1236 twips per metre, so s = 504; the width fills 5040 of 6300 twips,
  // with 630 free on each side.
  v.s = 0.8 * (sx < sy ? sx : sy);
  // Reached by outlines over 5040 m wide or 4944 m high, which then run into the margin.
  if (v.s < 1)
    v.s = 1;
  v.x0 = xc - kAreaW / 2 / v.s;
  v.y0 = yc - kAreaH / 2 / v.s;
  return v;
}

void PaintNinPicture(const NinForm& f, Canvas& c) {
  const std::vector<NinVtx>& p = f.NinVtxBuf;
  const int n = static_cast<int>(p.size());
  if (n < 2)
    return;
  const PolygonView v = CalcPolygonView(p);
  auto sx = [&](const NinVtx& q) { return (q.x - v.x0) * v.s; };
  // Canvas y grows downwards while the outline's y grows upwards, hence the subtraction from the
  // area height.
  auto sy = [&](const NinVtx& q) { return kAreaH - (q.y - v.y0) * v.s; };
  auto number = [&](int k, const NinVtx& q) {
    c.SetPenColor(kPalette[10]);
    c.MoveTo(sx(q) - 70, sy(q) - 75);
    c.Print(std::to_string(k));
  };
  c.SetPenStyle(PenStyle::Solid);
  // Each step draws the edge arriving at vertex i and numbers the vertex it left; the last step
  // adds the closing edge and the last number. The number changes the pen colour, so the colour is
  // set again before each edge.
  for (int i = 1; i < n; ++i) {
    c.SetPenColor(kPalette[15]);
    c.Line(sx(p[i - 1]), sy(p[i - 1]), sx(p[i]), sy(p[i]));
    number(i, p[i - 1]);
    if (i == n - 1) {
      c.SetPenColor(kPalette[15]);
      c.Line(sx(p[n - 1]), sy(p[n - 1]), sx(p[0]), sy(p[0]));
      number(n, p[n - 1]);
    }
  }
}

// All refusals and questions come before the first write to the project, so a false return leaves
// the record as it was. The outline is taken from NinVtxBuf, not from the table cells.
bool StoreNinForm(NinForm& f, Project& prj, UserMessages& msg) {
  f.FocusBox = -1;
  const std::vector<NinVtx>& p = f.NinVtxBuf;
  const int n = static_cast<int>(p.size());
  if (n < 1) {
    msg.Warning("座標データに誤りがあります。");
    return false;
  }
  for (const NinVtx& v : p)
    if (!eng::in_domain(v.x, eng::dom::blk_vertex) || !eng::in_domain(v.y, eng::dom::blk_vertex)) {
      msg.Warning("座標データに誤りがあります。");
      return false;
    }
  // Turned the other way round below, an outline whose edges cross still describes no block.
  eng::BlockOutline outline;
  for (const NinVtx& v : p) {
    outline.x.push_back(v.x);
    outline.y.push_back(v.y);
  }
  // One or two rows, or rows on one line, enclose no area: the block would weigh nothing. An
  // outline the weight cannot divide is named.
  if (const std::vector<eng::NinFault> faults =
          eng::nin_outline_faults(kKindPolygon, n, outline.x, outline.y, prj.BlkDivDir);
      !faults.empty()) {
    // This f is the first fault and hides the form within the block; only that one fault is
    // reported.
    const eng::NinFault& f = faults.front();
    const bool area = f.on.front().item == eng::NinItem::count || f.rule == eng::kNinNoArea;
    msg.Warning(area ? "座標データに誤りがあります。\r\n頂点を3点以上、一直線上に並ばないように"
                       "入力して下さい。"
                     : "座標データに誤りがあります。\r\n" + f.what + " が " + f.rule + "。");
    return false;
  }
  // Three vertices on one line with the outline turning back are said to be so: their edges
  // overlap rather than cross.
  if (const std::optional<std::array<int, 3>> fold = eng::outline_fold(outline)) {
    msg.Warning("座標データに誤りがあります。\r\n頂点 " + std::to_string((*fold)[0] + 1) + " , " +
                std::to_string((*fold)[1] + 1) + " , " + std::to_string((*fold)[2] + 1) +
                " が一直線上に並び、外形線が折り返しています。");
    return false;
  }
  if (eng::outline_crosses_itself(outline)) {
    msg.Warning(kOutlineCrossingRefusal);
    return false;
  }
  if (const UnitWeightFinding w = JudgeUnitWeights(f.txt_NB[1], f.txt_NB[2], f.txt_NB[3]);
      !w.text.empty()) {
    msg.Warning(w.text);
    // The finding counts from the first weight box, while box 0 of the form is the name, hence the
    // 1 added.
    f.FocusBox = 1 + w.box;
    return false;
  }
  if (!BoxesInDomain({&f.txt_NB[4], &f.txt_NB[5]}, eng::dom::blk_place)) {
    msg.Warning("基準点入力に誤りがあります。");
    return false;
  }
  // A length below 0.0001 is stored as 1 m; a larger one is held to the size the files hold.
  if (!BoxInDomain(f.txt_NB[6], eng::size_only(eng::dom::nin_len))) {
    msg.Warning("重量計算用延長入力に誤りがあります。");
    return false;
  }
  if (!BoxInDomain(f.txt_NB[7], eng::size_only(eng::dom::nin_len))) {
    msg.Warning("m換算用延長入力に誤りがあります。");
    return false;
  }
  if (WeightClassMissing(prj.PsfMethod, f.Cbo_GmTp)) {
    msg.Warning(kNoWeightClassRefusal);
    return false;
  }
  // A weight length of 2.000 with a metre length of 1.000 brings this question, and anything but
  // OK returns to the dialog. Other pairs go to the overlap question instead.
  if (std::fabs(Val(f.txt_NB[6]) - 1) > kTol && std::fabs(Val(f.txt_NB[7]) - 1) < kTol) {
    const std::string q =
        "[重量計算用延長]が設定されていますが、[m換算用延長]が1.0mとなっています。\r\n"
        "このまま登録しますか？\r\n"
        "通常、[m換算用延長]は[重量計算用延長]と同じ値を設定します。";
    if (msg.Ask(q, kLengthAskCaption, MsgButtons::OkCancel, MsgIcon::None) != MsgAnswer::Ok)
      return false;
  } else {
    // As stored: a length below 0.0001 becomes 1 m.
    auto stored = [](double v) { return v < kTol ? 1.0 : v; };
    if (!AskLengthOverlap(msg, f.cbo_BNo, "重量計算用延長", stored(Val(f.txt_NB[6])),
                          stored(Val(f.txt_NB[7]))))
      return false;
  }
  BlkRec& b = prj.BlkDat[f.CurBlk];
  b.NinVtxCnt = n;
  b.NinName = f.txt_NB[0];
  b.NinGamma[2] = Val(f.txt_NB[1]);
  b.NinGamma[0] = Val(f.txt_NB[2]);
  b.NinGamma[1] = Val(f.txt_NB[3]);
  b.NinX = Val(f.txt_NB[4]);
  b.NinY = Val(f.txt_NB[5]);
  b.NinWLen = Val(f.txt_NB[6]);
  b.NinMLen = Val(f.txt_NB[7]);
  if (b.NinWLen < kTol)
    b.NinWLen = 1;
  if (b.NinMLen < kTol)
    b.NinMLen = 1;
  prj.BlkNo[f.CurBlk] = f.cbo_BNo;
  b.NinPsf = f.Cbo_GmTp;
  if (Counterclockwise(p, msg)) {
    msg.Warning("入力順が左回りになっています。\r\n右回りに変換します。");
    // The same outline the other way round, still starting at vertex 0.
    b.NinVtxX[0] = p[0].x;
    b.NinVtxY[0] = p[0].y;
    // Vertex 0 stays in place and the rest are read from the end: four vertices are stored as 0,
    // 3, 2, 1.
    for (int k = 1; k < n; ++k) {
      b.NinVtxX[k] = p[n - k].x;
      b.NinVtxY[k] = p[n - k].y;
    }
  } else {
    for (int i = 0; i < n; ++i) {
      b.NinVtxX[i] = p[i].x;
      b.NinVtxY[i] = p[i].y;
    }
  }
  // Clears the elements behind the last vertex, so a block that became shorter keeps no old
  // coordinates.
  for (int i = n; i < kNinVtxMax; ++i)
    b.NinVtxX[i] = b.NinVtxY[i] = kUnset;
  b.Kind = kKindPolygon;
  // Only a newly registered block raises the count; an edited one is already in it.
  if (f.blk_sw == 0)
    ++prj.BlkCnt;
  if (f.lbl_auto)
    CalcBlkLabelPoint(prj, f.CurBlk);
  return true;
}

} // namespace qlv
