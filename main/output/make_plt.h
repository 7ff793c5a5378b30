// The cross-section drawing export (File menu "ブロック構成点の取り出し"): the plot command file
// of all block outlines, the converter's parameter file, the converter PLTDXF making the DXF
// beside the project, then the caisson model files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "main/project/project.h"
#include "platform/child_programs.h"
#include "platform/child_wait.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr const char* kPltFileName = "Harvolt断面図.PLT";
inline constexpr const char* kKsnLineFileName = "KSN_XYZ_LINE.CSV";
inline constexpr const char* kKsnPolygonFileName = "KSN_XYZ_POLYGON.CSV";

// The least and largest x and y of all block outline points (metres); the start values stand
// when no block has a point.
struct BlkExtents {
  double xmin = 9999.9, xmax = -9999.9, ymin = 9999.9, ymax = -9999.9;
};

// The 28 header lines (UTF-8): title, sheet records, the layers "ブロック形状A" .. "T".
std::vector<std::string> WritePltHeader();
BlkExtents GetBlkExtents(const Project& prj);
// The bytes of the converter's parameter file for the drawing of all blocks.
std::string ConvParamBytes(const Project& prj);
// Both model files, created once with every caisson in slot order; without a caisson the files
// stay as they are. False (with a message naming the file) when a file cannot be written.
bool ExportKsnModels(const Project& prj, UserMessages& msg);
void ExportBlkDrawing(const Project& prj, plat::ChildPrograms& children, ChildWaitWindow* window,
                      UserMessages& msg);

} // namespace qlv
