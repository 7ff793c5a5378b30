// The caisson 3-D model files: the concrete body of a caisson in its own frame (x across the
// wall from the sea-side toe, y along the caisson, z up from the base; millimetres) as edges
// and as triangles that run counter-clockwise seen from outside the concrete.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "main/project/project.h"

namespace qlv {

struct KsnPoint {
  double x = 0, y = 0, z = 0;
};

struct KsnModel {
  std::vector<std::array<KsnPoint, 2>> edges;
  std::vector<std::array<KsnPoint, 3>> triangles;
};

// The chambers column by column (each row within it), then the outer shell.
KsnModel BuildKsnModel(const BlkRec& blk);

// "DRAW-LINE",x1,y1,z1,x2,y2,z2,"1","0"
std::string WriteKsnModelLine(const KsnPoint& p, const KsnPoint& q);
// "DRAW-POLYGON",x1,y1,z1,x2,y2,z2,x3,y3,z3,"1","0"
std::string WriteKsnModelTriangle(const KsnPoint& p, const KsnPoint& q, const KsnPoint& r);
// Appends one caisson: ">>> [name]" and its edges to the edge file, its triangles to the
// triangle file (UTF-8 lines; the files are written in CP932).
void WriteKsnModel(const BlkRec& blk, std::vector<std::string>& line_file,
                   std::vector<std::string>& polygon_file);

} // namespace qlv
