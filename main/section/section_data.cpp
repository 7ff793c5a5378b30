/*
 * Measures the extent of the wall blocks and embankment and derives the crown level from the
 * blocks.
 */
#include "main/section/section_data.h"

#include <algorithm>

#include "main/project/block_outline.h"

namespace qlv {

namespace {

void Widen(SectionExtent& e, double x, double y) {
  e.Xmin = std::min(e.Xmin, x);
  e.Xmax = std::max(e.Xmax, x);
  e.Ymin = std::min(e.Ymin, y);
  e.Ymax = std::max(e.Ymax, y);
}

} // namespace

bool AnyBlockUsed(const Project& prj) {
  for (const BlkRec& b : prj.BlkDat)
    if (b.Kind != kKindEmpty)
      return true;
  return false;
}

SectionExtent SectionDataExtent(const Project& prj) {
  SectionExtent e;
  for (const BlkRec& b : prj.BlkDat)
    ForEachOutlineVertex(b, [&e](double x, double y) { Widen(e, x, y); });
  // Taken before the embankment widens the extent: blocks up to 5 and embankment up to 8 give
  // BlkTopY 5 and Ymax 8.
  e.BlkTopY = e.Ymax;
  for (int k = 0; k < CountIn(prj.MoritsuchiCnt, prj.MoritsuchiX); ++k)
    Widen(e, prj.MoritsuchiX[k], prj.MoritsuchiY[k]);
  return e;
}

double CrestLevel(const Project& prj) {
  // Without a block, BlkTopY would be the placeholder -9999.9, so the entered level is used.
  if (prj.JknTopSw == 0 && AnyBlockUsed(prj))
    return SectionDataExtent(prj).BlkTopY;
  return prj.JknTopLv;
}

void ApplyAutoCrest(Project& prj) {
  prj.JknTopLv = CrestLevel(prj);
}

} // namespace qlv
