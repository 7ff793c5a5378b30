// Input page 7 "盛土形状": the embankment behind the wall as up to 16 points (grid Dflg_mkj) and
// up to 3 soil layers (grid Dflg_mrd), as a plain record with its load and store, and the live
// update that puts every point edit into the project at once.
#pragma once

#include "main/project/project.h"
#include "platform/grid_cells.h"

namespace qlv {

inline constexpr int kEmbankmentGridWidth = 3030;

struct EmbankmentForm {
  plat::GridCells Dflg_mkj; // points
  plat::GridCells Dflg_mrd; // soil layers
};

// Lays both grids out and fills them; the No. column is numbered afresh.
void LoadEmbankmentPage(EmbankmentForm& f, const Project& prj);
// Both grids into the project. The widget commits edits in progress first.
void StoreEmbankmentPage(const EmbankmentForm& f, Project& prj);
// The points alone (the point grid's change): MoritsuchiCnt and the coordinates.
void StoreEmbankmentPoints(const plat::GridCells& points, Project& prj);

// What the live update needs of the main window: the canvas fitted to the data and repainted.
class SectionRefresh {
public:
  virtual ~SectionRefresh() = default;
  virtual void FitAndRepaint() = 0;
};

// Dflg_mkj ContentChanged: the points into the project, then fit and repaint.
void EmbankmentPointsChanged(const EmbankmentForm& f, Project& prj, SectionRefresh& view);

} // namespace qlv
