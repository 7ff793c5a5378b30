// The view of the cross-section canvas: the one world-to-canvas transform, the fit of the view
// to the data, zoom by clicking, scrolling and the coordinate read-out. Display-free: the canvas
// widget calls these and repaints.
#pragma once

#include <string>

#include "main/pages/editor_state.h"
#include "main/project/project.h"
#include "main/section/section_data.h"

namespace qlv {

// Truncation toward zero to a 32-bit integer, the value clamped to that range first.
int FixToInt(double v);
// Rounding down, clamped likewise (catalogue-shape blocks).
int FloorToInt(double v);

// World metres to canvas twips (truncated) and back.
int CanvasX(const EditorState& es, double X);
int CanvasY(const EditorState& es, double Y);
double WorldX(const EditorState& es, float x);
double WorldY(const EditorState& es, float y);

// Fits the view to the data (and records the extent in es); FitViewToBox fits the box held in
// ViewX0..ViewY1 with room for the level labels.
void FitView(EditorState& es, const Project& prj);
void FitViewToBox(EditorState& es);

// "全表示": scroll values and zoom state back to 0, then a fit.
void FitAll(EditorState& es, const Project& prj);

// A click at canvas (x, y) while bs_mode is 1 or 2: zooms about the clicked point. False (and
// nothing changes) outside the zoom state or with every block slot empty.
bool ZoomClick(EditorState& es, const Project& prj, float x, float y);

// A change of the horizontal or vertical scroll bar to `value`: the view moves 200 twips in the
// direction of the change. False before the first fit.
bool ScrollHorizontal(EditorState& es, int value);
bool ScrollVertical(EditorState& es, int value);

// Text of status panel 2 for the pointer at canvas (x, y); false (panel unchanged) while no
// block exists.
bool CoordinateReadout(const Project& prj, const EditorState& es, float x, float y,
                       std::string& text);

} // namespace qlv
