/*
 * Turns mouse presses into changes of the study points, their action points and their toe points.
 * An editor first hands the press to RightPress, then takes its mode from the option value in the
 * editor state and checks its conditions before it writes to the project; a completed change ends
 * with a canvas repaint. The data of one study point is spread over parallel tables under the same
 * index, so insertion and deletion go through ShiftStudyPointData, after which the caller resets
 * the vacated slot and sets KntCnt.
 */
#include "main/section/point_editors.h"

#include <algorithm>
#include <string>

#include "platform/input_numbers.h"

#include "main/section/hit_test.h"
#include "main/section/section_texts.h"
#include "main/section/view_state.h"

namespace qlv {
namespace {

// In world metres, so large that a press practically anywhere on the canvas finds the nearest
// vertex or label; a search fails only when there is no candidate.
constexpr double kSnapRadius = 9999.9;
constexpr int kApUsedMax = 15;

int KntCount(const Project& prj) {
  return std::clamp(prj.KntCnt, 0, kKntMax);
}

// Point `to` of an earth-pressure table takes the row count, the rows in use and the forces of
// point `from`.
void CopyDapPoint(DapRec& d, int from, int to) {
  // Only the rows in use are copied. Older rows of the target beyond them stay in place but lie
  // past the copied LevelCnt.
  const int rows = CountIn(d.LevelCnt[from], d.Pa[from]);
  d.LevelCnt[to] = d.LevelCnt[from];
  for (int r = 0; r < rows; ++r) {
    d.Pa[to][r] = d.Pa[from][r];
    d.Lv[to][r] = d.Lv[from][r];
  }
  d.V[to] = d.V[from];
  d.H[to] = d.H[from];
  d.MV[to] = d.MV[from];
  d.MH[to] = d.MH[from];
}

// Slot `to` of every per-point table takes slot `from`.
void CopyStudyPoint(Project& prj, int from, int to, bool anchors) {
  prj.KntDat[to] = prj.KntDat[from];
  prj.KntToe[to] = prj.KntToe[from];
  for (int c = 0; c < kCaseCnt; ++c) {
    CopyDapPoint(prj.DapDat[c], from, to);
    const int rows = std::clamp(prj.GaiCnt[c], 0, kGaiMax);
    for (int r = 0; r < rows; ++r)
      prj.GaiDat[r][c].Use[to] = prj.GaiDat[r][c].Use[from];
  }
  std::copy_n(prj.PpVal[from].begin(), kCaseCnt, prj.PpVal[to].begin());
  std::copy_n(prj.PpValMr[from].begin(), kCaseCnt, prj.PpValMr[to].begin());
  prj.PpDat[to] = prj.PpDat[from];
  if (anchors)
    prj.KntAnkaSw[to] = prj.KntAnkaSw[from];
}

// The fields that make a study-point slot empty, or a new point without data.
void ClearPointFields(KntRec& k, KntToeRec& t) {
  // No, X, Y and Mu are left to the caller: insertion gives them new values, deletion marks them
  // as empty.
  k.RelBlkCnt = 0;
  k.RelBlk.fill(0);
  k.ApCnt = 0;
  std::fill_n(k.ApX.begin(), kApUsedMax, kUnset);
  std::fill_n(k.ApY.begin(), kApUsedMax, kUnset);
  t = KntToeRec{};
}

} // namespace

void ShiftStudyPointData(Project& prj, int at, KntShift dir) {
  if (at < 0 || at >= kKntMax)
    return;
  const int last = kKntMax - 1;
  if (dir == KntShift::Insert) {
    // Runs from the top down so that each slot is read before it is overwritten; upwards, the data
    // of slot `at` would spread into all later slots. The content of the last slot drops out.
    for (int g = last; g > at; --g)
      CopyStudyPoint(prj, g - 1, g, true);
  } else {
    // Runs upwards for the same reason. The last slot keeps its old content, a duplicate of the
    // one before it, until the caller clears it.
    for (int i = at; i < last; ++i)
      CopyStudyPoint(prj, i + 1, i, prj.AnkaOn == 1);
  }
  for (int c = 0; c < kCaseCnt; ++c) {
    DapRec& d = prj.DapDat[c];
    d.PointCnt = std::clamp(d.PointCnt + (dir == KntShift::Insert ? 1 : -1), 0, kKntMax);
  }
}

bool PointEditors::Snap(float x, float y, double& vx, double& vy) const {
  return SnapToBlockVertex(c_.prj, WorldX(c_.es, x), WorldY(c_.es, y), kSnapRadius, vx, vy, -1) ==
         1;
}

// True means the press is used up and the editor must stop, even when no menu appeared because the
// press only ended a running mode.
bool PointEditors::RightPress(int button, float x, float y, const PopupMenu& menu) {
  if (button != kRightButton)
    return false;
  const int before = c_.es.kt_mode;
  c_.es.kt_mode = 0;
  if (before == 0)
    ShowPopupMenu(c_.es, c_.host, popups_, menu, x, y);
  return true;
}

void PointEditors::EditKntByMouse(int button, float x, float y) {
  Project& prj = c_.prj;
  EditorState& es = c_.es;
  if (RightPress(button, x, y, PopKnt(prj)) || button != kLeftButton)
    return;
  // Options 0..3 become modes 1..4; any other value gives 0, which ends in the default branch
  // without a change.
  es.kt_mode = es.opt_KT1 >= 0 && es.opt_KT1 <= 3 ? es.opt_KT1 + 1 : 0;
  const int mode = es.kt_mode;
  es.kt_mode = 0;
  const int cnt = KntCount(prj);
  const bool current = es.CurKnt >= 0 && es.CurKnt < cnt;
  double vx, vy;
  switch (mode) {
  case 1: // register at the end
    if (cnt >= kKntMax) {
      c_.msg.Warning(kKntLimitAdd);
      return;
    }
    // Snapping comes before the first write, so a press that finds no vertex leaves the project as
    // it was.
    if (!Snap(x, y, vx, vy))
      return;
    prj.KntDat[cnt].No = cnt;
    prj.KntDat[cnt].X = vx;
    prj.KntDat[cnt].Y = vy;
    prj.KntDat[cnt].Mu = 0.6;
    prj.KntCnt = cnt + 1;
    // The page is given the point's number counted from 1, here the index cnt plus one.
    page_.RefreshPoints(cnt + 1);
    break;
  case 2: { // insert before the current point
    if (cnt >= kKntMax) {
      c_.msg.Warning(kKntLimitInsert);
      return;
    }
    if (!current || !Snap(x, y, vx, vy))
      return;
    const int at = es.CurKnt;
    ShiftStudyPointData(prj, at, KntShift::Insert);
    KntRec& k = prj.KntDat[at];
    k.No = at;
    k.X = vx;
    k.Y = vy;
    k.Mu = 0.6;
    // After the shift, slot `at` still holds the data of the point that moved to at + 1, so the
    // new point would otherwise inherit its related blocks, action points and toes.
    ClearPointFields(k, prj.KntToe[at]);
    for (int c = 0; c < kCaseCnt; ++c)
      for (int r = 0; r < std::clamp(prj.GaiCnt[c], 0, kGaiMax); ++r)
        prj.GaiDat[r][c].Use[at] = 0;
    prj.KntAnkaSw[at] = 0;
    prj.KntCnt = cnt + 1;
    // Raised when study points change their index, on insertion and deletion, but not when one is
    // appended or moved on the canvas.
    ++es.knt_revision;
    page_.RefreshPoints(at + 1);
    break;
  }
  case 3: // move the current point
    if (!current || !Snap(x, y, vx, vy))
      return;
    prj.KntDat[es.CurKnt].X = vx;
    prj.KntDat[es.CurKnt].Y = vy;
    prj.KntDat[es.CurKnt].No = es.CurKnt;
    page_.RefreshPoints(es.CurKnt + 1);
    break;
  case 4: { // toggle a related block
    const int b = HitTestBlockLabel(prj, WorldX(es, x), WorldY(es, y), kSnapRadius);
    if (!current || b < 0)
      return;
    KntRec& k = prj.KntDat[es.CurKnt];
    k.RelBlk[b] = k.RelBlk[b] == 1 ? 0 : 1;
    // Recounted from the flags rather than stepped by one, so the count always agrees with RelBlk
    // after a toggle.
    k.RelBlkCnt = static_cast<int>(
        std::count_if(k.RelBlk.begin(), k.RelBlk.begin() + kBlkMax, [](int v) { return v != 0; }));
    break;
  }
  default:
    return;
  }
  c_.host.RepaintCanvas();
}

void PointEditors::DeleteCurrentKnt() {
  Project& prj = c_.prj;
  EditorState& es = c_.es;
  const int cnt = KntCount(prj);
  if (cnt == 0 || es.CurKnt < 0 || es.CurKnt >= cnt)
    return;
  SetPanel1(es, c_.host, "");
  if (c_.msg.Ask(kKntDeleteQuestion, kDeleteConfirmCaption, MsgButtons::YesNo, MsgIcon::Warning) !=
      MsgAnswer::Yes)
    return;
  const int at = es.CurKnt;
  ShiftStudyPointData(prj, at, KntShift::Delete);
  const int last = kKntMax - 1;
  KntRec& k = prj.KntDat[last];
  k.No = -1;
  k.X = k.Y = k.Mu = kUnset;
  ClearPointFields(k, prj.KntToe[last]);
  std::fill_n(prj.PpVal[cnt - 1].begin(), kCaseCnt, 0.0);
  std::fill_n(prj.PpValMr[cnt - 1].begin(), kCaseCnt, 0.0);
  for (int c = 0; c < kCaseCnt; ++c)
    for (int r = 0; r < std::clamp(prj.GaiCnt[c], 0, kGaiMax); ++r)
      prj.GaiDat[r][c].Use[last] = 0;
  prj.KntCnt = cnt - 1;
  // Deleting the last point in the list moves the selection back: of three points with CurKnt 2,
  // two remain and CurKnt becomes 1. Deleting the only point gives -1, and the page is then
  // refreshed with 0.
  if (prj.KntCnt < es.CurKnt + 1)
    --es.CurKnt;
  ++es.knt_revision;
  page_.RefreshPoints(es.CurKnt + 1);
  es.kt_mode = 0;
  c_.host.RepaintCanvas();
}

void PointEditors::EditApByMouse(int button, float x, float y) {
  Project& prj = c_.prj;
  EditorState& es = c_.es;
  if (RightPress(button, x, y, PopDpnt(prj)) || button != kLeftButton)
    return;
  const int mode = es.opt_KT2 == 0 ? 1 : es.opt_KT2 == 1 ? 2 : 0;
  es.kt_mode = 0;
  if (mode == 0 || es.CurKnt < 0 || es.CurKnt >= kKntMax)
    return;
  KntRec& k = prj.KntDat[es.CurKnt];
  const int cnt = std::clamp(k.ApCnt, 0, kApUsedMax);
  if (mode == 1) {
    if (cnt >= kApUsedMax) {
      c_.msg.Warning(kApLimit);
      return;
    }
    double vx, vy;
    // A vertex that already carries an action point of this study point is passed over without a
    // message.
    if (!Snap(x, y, vx, vy) || HitTestActionPoint(prj, es.CurKnt, vx, vy, 0.001) >= 0)
      return;
    // The layers run from each action point down to the next: a point above the last one
    // would make a layer upside down.
    KntRec added = k;
    // The new point is tried on a copy, so a refusal leaves the stored study point untouched.
    added.ApX[cnt] = vx;
    added.ApY[cnt] = vy;
    added.ApCnt = cnt + 1;
    if (const std::string refusal = ActionPointOrderRefusal(added, cnt); !refusal.empty()) {
      c_.msg.Warning(refusal);
      return;
    }
    k.ApX[cnt] = vx;
    k.ApY[cnt] = vy;
    k.ApCnt = cnt + 1;
    page_.ShowActionPoint(cnt + 1);
  } else {
    // Removal works on the press position itself, not on a snapped vertex, and needs an action
    // point within one metre.
    const int i = HitTestActionPoint(prj, es.CurKnt, WorldX(es, x), WorldY(es, y), 1.0);
    if (i < 0 || i >= cnt)
      return;
    // Closes the gap so that the order of the points is kept: removing index 1 of four moves 2 to
    // 1 and 3 to 2, and slot 3 becomes unset.
    for (int j = i; j < cnt - 1; ++j) {
      k.ApX[j] = k.ApX[j + 1];
      k.ApY[j] = k.ApY[j + 1];
    }
    k.ApX[cnt - 1] = k.ApY[cnt - 1] = kUnset;
    k.ApCnt = cnt - 1;
    // Equality with the reduced count means the selection stood on the former last point, which no
    // longer exists.
    if (es.CurKntSub == k.ApCnt)
      --es.CurKntSub;
    page_.ShowActionPoint(es.CurKntSub + 1);
  }
  c_.host.RepaintCanvas();
}

void PointEditors::EditToeByMouse(int button, float x, float y) {
  EditorState& es = c_.es;
  if (RightPress(button, x, y, PopFyat()) || button != kLeftButton)
    return;
  const int toe = es.opt_KT4 == 0 ? 0 : es.opt_KT4 == 1 ? 1 : -1;
  es.kt_mode = 0;
  double vx, vy;
  // Snap stands last in the condition: vx and vy have values only when it succeeds.
  if (toe < 0 || es.CurKnt < 0 || es.CurKnt >= kKntMax || !Snap(x, y, vx, vy))
    return;
  c_.prj.KntToe[es.CurKnt].X[toe] = vx;
  c_.prj.KntToe[es.CurKnt].Y[toe] = vy;
  page_.RefreshToes(es.CurKnt + 1);
  c_.host.RepaintCanvas();
}

} // namespace qlv
