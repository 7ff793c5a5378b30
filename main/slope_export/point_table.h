// The constituent-point table "構成点座標.CSV": the corner points of the wall blocks, each once.
#pragma once

#include <filesystem>
#include <vector>

#include "main/project/project.h"
#include "main/slope_export/bishop_export.h"
#include "platform/messages.h"

namespace qlv {

inline constexpr const char* kPointTableName = "構成点座標.CSV";

// Appends (x, y) unless a listed point lies closer than 0.0001 in both coordinates.
void AddUniquePoint(std::vector<double>& xs, std::vector<double>& ys, double x, double y);

// The points of every wall block, slot by slot, in the order they were first met.
void GatherBlockPoints(const Project& prj, std::vector<double>& xs, std::vector<double>& ys);

// Gathers the points and writes the table into prj.WorkDir, whole or not at all; false when it
// cannot be written.
bool WritePointTable(const Project& prj);

// Nothing when the section boxes model no section (SdwInputsSound); else the table, then the
// per-case data files in the Ver1.0 layout with the three entries of this operation, without
// completion message. Offered, bound to no control.
void WritePointTableAndSdw(const HarbourExportInput& in, const Project& prj, UserMessages& msg);

} // namespace qlv
