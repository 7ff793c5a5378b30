// Reading of the wedge input file "LOMVEX.DAT" by the calculation: lines 2 to 41.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "wedge_calc/wedge_tables.h"

namespace wedge {

inline constexpr const char* kDatMissing = "LOMVEX.DAT が見つかりません。";

// The values an item may take to describe a wall, its backfill and the ground.
enum class WedgeRule {
  finite,       // any number (coordinates, lengths whose sign is a direction)
  positive,     // above 0: the wall height and width, the unit weight above water
  non_negative, // at least 0: water level (0: no water), surcharges
  mode,         // the delta mode: a whole number (1: delta = beta', any other: as entered)
  alpha,        // back-face inclination: at least one trial angle, the heel not at infinity
  angle,        // wall friction: below a right angle either way
  phi,          // internal friction: 0 up to below a right angle
  gamma2,       // the unit weight below water: above 0 where there is water
  kh,           // seismic coefficient: 0 to 1 (theta up to 45 degrees)
};

// One numeric item of the file as the calculation reads it.
struct WedgeItem {
  int line;         // line of the file, from 1
  int column;       // item of the line, from 0
  std::string name; // as a message names it
  WedgeRule rule;
};

// Every numeric item of lines 2 to 41 in file order: the ten values, then x, y and q of the 30
// profile points. In delta mode 1, alpha and delta do not enter the search and are judged
// "finite" only; gamma' only with water (Hw above 0.001), as the search uses them.
const std::vector<WedgeItem>& wedge_dat_items();

// The values of wedge_dat_items from the file's lines (line 1 first). An item that does not
// read as a number stops the reading naming its line, its name and its text ("LOMVEX.DAT の
// 7 行目の内部摩擦角 φ「abc」は数値として読めません。"); one that is not there, on a short line
// or beyond the end of the file, "... がありません。".
WedgeError read_wedge_values(const std::vector<std::string>& lines, std::vector<double>& values);

// The stop for the first value outside its item's domain ("LOMVEX.DAT の 8 行目の空中重量 γ が
// 0以下です。"); empty when every value can describe the problem.
WedgeError wedge_value_problem(const std::vector<double>& values);

// Fills the input values and profile points 0 to 29 of run from "LOMVEX.DAT" in dir (found
// without case). Line 1 is skipped, lines after 41 are not read. In delta mode 1, alpha and
// delta become 0. A missing file, an item that is missing or does not read as a number, or a
// value outside its domain is a failure; run is then not to be used.
WedgeError read_wedge_dat(const std::filesystem::path& dir, WedgeRun& run);

} // namespace wedge
