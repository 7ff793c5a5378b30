// The block outline records of the cross-section drawing: for every wall block, in slot order,
// a "DL" line record per edge the drawing shows (outline, chambers, partition tops, fill-layer
// boundaries, slit openings, inner lines, catalogue segments) and one "VJ" record with its
// letter, on the layer named after that letter.
#pragma once

#include <string>
#include <vector>

#include "main/project/project.h"

namespace qlv {

// The records of all blocks (ASCII lines without their line ends). xmin and ymin are the least x
// and y of all block outline points (metres): a point (X, Y) lies on the sheet at
// ((X - xmin) * 1000 / 100 + 20, (Y - ymin) * 1000 / 100 + 20) millimetres.
std::vector<std::string> WriteBlkOutlines(const Project& prj, double xmin, double ymin);

} // namespace qlv
