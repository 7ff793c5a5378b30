// The canvas editors of page 5: study points (register, insert, move, related blocks), the
// earth-pressure action points and the toe points of the current study point, and the deletion
// of the current study point. Every placed point snaps to the nearest block-outline vertex.
#pragma once

#include "main/section/editor_context.h"
#include "main/section/study_point_page.h"

namespace qlv {

// Moves every per-study-point table one slot up (insert before `at`: slot at+1.. receive
// at..) or down (delete at `at`: slots at.. receive at+1..). Only the slots and rows in use are
// copied; the tables' point counts follow.
enum class KntShift { Insert, Delete };
void ShiftStudyPointData(Project& prj, int at, KntShift dir);

class PointEditors {
public:
  PointEditors(const EditorContext& ctx, StudyPointPage& page, CanvasEditors& popups)
      : c_(ctx), page_(page), popups_(popups) {}

  void EditKntByMouse(int button, float x, float y);
  void EditApByMouse(int button, float x, float y);
  void EditToeByMouse(int button, float x, float y);
  // cmd_KT1 "削除": deletes the current study point after the question.
  void DeleteCurrentKnt();

private:
  // The vertex nearest the press; false when no block has one.
  bool Snap(float x, float y, double& vx, double& vy) const;
  // A right press: ends the mode and, when none was running, shows the sub-page's menu.
  bool RightPress(int button, float x, float y, const PopupMenu& menu);

  EditorContext c_;
  StudyPointPage& page_;
  CanvasEditors& popups_;
};

} // namespace qlv
