/*
 * Keeps five lists of points, one per kind, in SpX and SpY with their lengths in SpCnt. A left
 * press appends a block vertex near the pointer or removes the listed point near it; a separate
 * command empties a whole kind after a question. Entries stay packed from index 0 and given-up
 * slots are zeroed. A change to the lists ends in a repaint.
 */
#include "main/section/dim_points.h"

#include <algorithm>

#include "main/section/hit_test.h"
#include "main/section/section_texts.h"
#include "main/section/view_state.h"

namespace qlv {

void EditDimPointByMouse(const EditorContext& c, int button, float x, float y) {
  EditorState& es = c.es;
  Project& prj = c.prj;
  if (button == kRightButton) {
    es.sn_mode = 0;
    return;
  }
  if (button != kLeftButton || es.sn_mode != 0 || es.opt_SP < 0 || es.opt_SP > 9)
    return;
  const int mode = es.opt_SP + 1;
  // Option 5 gives mode 6 and kind 2, and the even mode takes the removal branch.
  const int kind = (mode - 1) / 2;
  es.sn_mode = 0;
  const double X = WorldX(es, x), Y = WorldY(es, y);
  const int cnt = std::clamp(prj.SpCnt[kind], 0, kSpMax);
  if (mode % 2 == 1) {
    double vx, vy;
    if (SnapToBlockVertex(prj, X, Y, 1.0, vx, vy, -1) != 1)
      return;
    if (HitTestDimPoint(prj, vx, vy, 0.001, kind) >= 0)
      return;
    if (cnt >= kSpMax) {
      c.msg.Warning(kSpLimit);
      return;
    }
    prj.SpX[cnt][kind] = vx;
    prj.SpY[cnt][kind] = vy;
    prj.SpCnt[kind] = cnt + 1;
  } else {
    const int i = HitTestDimPoint(prj, X, Y, 1.0, kind);
    if (i < 0 || i >= cnt)
      return;
    // Later points move down one slot, keeping their order and leaving no gap below the new count.
    for (int p = i; p < cnt - 1; ++p) {
      prj.SpX[p][kind] = prj.SpX[p + 1][kind];
      prj.SpY[p][kind] = prj.SpY[p + 1][kind];
    }
    prj.SpX[cnt - 1][kind] = prj.SpY[cnt - 1][kind] = 0;
    prj.SpCnt[kind] = cnt - 1;
  }
  c.host.RepaintCanvas();
}

void ClearDimPoints(const EditorContext& c, int kind) {
  if (kind < 0 || kind >= kSpKinds || c.prj.SpCnt[kind] <= 0)
    return;
  SetPanel1(c.es, c.host, "");
  if (c.msg.Ask(kSpClearQuestions[kind], kDeleteConfirmCaption, MsgButtons::YesNo,
                MsgIcon::Warning) != MsgAnswer::Yes)
    return;
  c.prj.SpCnt[kind] = 0;
  for (int p = 0; p < kSpMax; ++p)
    c.prj.SpX[p][kind] = c.prj.SpY[p][kind] = 0;
  c.host.RepaintCanvas();
}

} // namespace qlv
