// The two tools that change a whole cross-section in place: the settlement move
// "沈下によるデータ移動" and the move and rotate "データの移動・回転". Both work on the project
// data only; their opener stores the pages before and reloads them after.
#pragma once

#include <array>
#include <string>

#include "main/project/project.h"

namespace qlv {

// Lowers everything by settlement (positive downwards) and shifts it by shift along x: blocks
// with their letters, centroids and outlines, study points with action and toe points, wave
// elevations, construction points, other forces, embankment, entered levels, anchor, pull-out
// rows, surcharge ranges, clay reference levels and crown elevations.
void MoveBySettlement(Project& prj, double settlement, double shift);

// Turns polygon and rectangle blocks (rectangles become polygons with absolute vertices), their
// letters and centroids, the study points with action and toe points, the other forces, the
// construction points and (with the anchor method on) the anchor by angle_deg counter-clockwise
// about (bx, by), then moves them by (mx, my); every written coordinate is rounded to the
// project's coordinate unit.
void MoveAndRotate(Project& prj, double bx, double by, double mx, double my, double angle_deg);

// The settlement dialog's boxes: Text1(0) horizontal shift, Text1(1) settlement, and whether the
// shift row is shown (yoko_sw).
struct MovXYForm {
  std::array<std::string, 2> Text1{"0.000", "0.000"};
  int yoko_sw = 0;
};
// The dialog's height in twips: the shift row shows only in the taller one.
int MovXYHeight(const MovXYForm& f);
// A double click on the dialog shows or hides the shift row.
void ToggleMovXYRow(MovXYForm& f);
// "OK": the shift counts only while its row is shown.
void RunMovXY(const MovXYForm& f, Project& prj);

// The move-and-rotate boxes: Txt_Rot(0) move x, (1) move y, (2) angle, (3) base x, (4) base y.
struct MovRotForm {
  std::array<std::string, 5> Txt_Rot{"0.000", "0.000", "0.000", "0.000", "0.000"};
};
void RunMovRot(const MovRotForm& f, Project& prj);

// Leaving a box of either tool: its value as "0.000".
std::string MoveBoxText(const std::string& text);

} // namespace qlv
