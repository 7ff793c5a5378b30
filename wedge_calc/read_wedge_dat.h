// Reading of the wedge input file "LOMVEX.DAT" by the calculation: lines 2 to 41.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/input_domains.h"
#include "wedge_calc/wedge_tables.h"

namespace wedge {

inline constexpr const char* kDatMissing = "LOMVEX.DAT が見つかりません。";
inline constexpr const char* kDatUnreadable =
    "LOMVEX.DAT はありますが読み込めません。読み取りの権限を確認してください。";

// One numeric item of the file as the calculation reads it, judged by its row of the table of
// input domains.
struct WedgeItem {
  int line;         // line of the file, from 1
  int column;       // item of the line, from 0
  std::string name; // as a message names it
  const eng::ItemDomain* domain;
};

// Every numeric item of lines 2 to 41 in file order: the ten values, then x, y and q of the 30
// profile points. In delta mode 1, alpha and delta do not enter the search and are held to
// their size only; gamma' is judged only with water (Hw above 0.001), as the search uses them.
const std::vector<WedgeItem>& wedge_dat_items();

// The values of wedge_dat_items from the file's lines (line 1 first). An item that does not
// read as a number stops the reading naming its line, its name and its text ("LOMVEX.DAT の
// 7 行目の内部摩擦角 φ「abc」は数値として読めません。"); one that is not there, on a short line
// or beyond the end of the file, "... がありません。".
WedgeError read_wedge_values(const std::vector<std::string>& lines, std::vector<double>& values);

// The first value outside its item's domain: its place in wedge_dat_items and the tail of the
// stop (domain_violation's).
struct WedgeValueFault {
  size_t item;
  std::string tail;
};
// size_bound false: values beyond kInputMagnitudeMax are passed over.
std::optional<WedgeValueFault> wedge_value_fault(const std::vector<double>& values,
                                                 bool size_bound = true);
// With water in the wedge, γ' at or above γ weighs the soil below the water more than above it:
// the tail of the stop about γ' (" 25 が空中重量 γ 20 以上です。"); empty when sound.
std::string wedge_gamma_fault(const std::vector<double>& values);
// The place of γ' in wedge_dat_items.
inline constexpr size_t kWedgeGamma2Item = 7;

// The stop for the first value outside its item's domain ("LOMVEX.DAT の 8 行目の空中重量 γが
// 0以下か数値ではありません。"), then γ' against γ, then for a ground surface that runs back
// toward the wall or into it (naming its first such point); empty when every value can
// describe the problem.
WedgeError wedge_value_problem(const std::vector<double>& values);

// Fills the input values and profile points 0 to 29 of run from "LOMVEX.DAT" in dir (found
// without case). Line 1 is skipped, lines after 41 are not read. In delta mode 1, alpha and
// delta become 0. A missing file, one that is there but cannot be read, an item that is missing or
// does not read as a number, or a value outside its domain is a failure; run is then not to be
// used.
WedgeError read_wedge_dat(const std::filesystem::path& dir, WedgeRun& run);

} // namespace wedge
