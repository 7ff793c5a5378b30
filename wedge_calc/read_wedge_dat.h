// Reading of the wedge input file "LOMVEX.DAT" by the calculation: lines 2 to 41.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layouts/wedge_layout.h"
#include "platform/row_padding.h"
#include "rules/input_domains.h"
#include "wedge_calc/wedge_tables.h"

namespace wedge {

inline constexpr const char* kDatMissing = "LOMVEX.DAT が見つかりません。";
inline constexpr const char* kDatUnreadable =
    "LOMVEX.DAT はありますが読み込めません。読み取りの権限を確認してください。";

// One numeric item of the file as the calculation reads it, judged by its row of the table of
// input domains.
struct WedgeItem {
  int line;                      // line of the file, from 1
  int column;                    // item of the line, from 0
  std::string name;              // as a message names it
  const eng::ItemDomain* domain; // null for the table rows, which no calculation reads
  lay::WedgeField field;         // of the layout statement (layouts/wedge_layout.h)
  int index;                     // the profile point or the table row
};

// Every numeric item of lines 2 to 41 in file order: the ten values, then x, y and q of the 30
// profile points. In delta mode 1, alpha and delta do not enter the search and are held to
// their size only; gamma' is judged only with water (Hw above 0.001), as the search uses them.
const std::vector<WedgeItem>& wedge_dat_items();

// Every numeric item of a wedge file of that layout version in file order, as the statement
// (layouts/wedge_layout.h) lays it out after the header line when there is one: the ten values,
// then version 1 the 30 profile points and the 20 table rows, version 0 20 points and 10 rows;
// any other version the ten values alone.
std::vector<WedgeItem> wedge_file_items(int version, bool header = true);
// The last line of that version's layout; 0 for another version, whose rest is not judged.
int wedge_file_last_line(int version, bool header = true);

// The layout a wedge file's first line gives: the header "Ver" (quoted or not) and an integer,
// or one number alone, the first value of the older layout 0 without header; blanks and tabs
// around each item aside (an editor may leave them at the line's end), and the line read as a
// table a spreadsheet may have saved (plat::drop_row_padding, plat::table_value). nullopt for
// anything else.
struct WedgeLayout {
  long version;
  bool header;
};
std::optional<WedgeLayout> wedge_layout_of(std::string_view line);

// What both programs say of a wedge file before its values: one that is no CP932 text (a
// byte-order mark, or UTF-8: "壁.twq の 1 行目: ファイルの先頭に UTF-8 のバイト順マーク ..."), or
// whose first line is not the header of a layout the reader takes ("壁.twq の 1 行目「...」は試行
// くさびファイルの見出し「"Ver",1」..."): the front end takes any layout the header names and the
// older layout without one, the calculation the header of version 1 alone, which the front end
// writes. Empty when the file may be read.
WedgeError wedge_head_problem(std::string_view file, const std::vector<std::string>& lines,
                              bool version_1_only);

// The values of items from the lines of file (line 1 first), each line holding exactly its
// items, separated by commas, each wholly a number (blanks around it aside), read as a table a
// spreadsheet may have saved: the empty values it pads a row with are none, and one pair of
// quotes around a value no part of it. The first fault stops the reading naming the file and
// line: an item that does not read as a number, with its name and its text as it stands
// ("LOMVEX.DAT の 7 行目の内部摩擦角 φ「3x」は数値として読めません。"); an item
// that is not there, on a short line or beyond the end of the file ("... がありません。"); more
// values than the line holds ("... の 12 行目は値が 3 個のはずですが、4 個あります。"); a line of
// 255 bytes or more; with last_line, any line after it but an empty last line and an end-of-file
// mark 0x1A ("... は 61 行のはずですが、62 行目「...」があります。"). Empty when all is sound.
WedgeError read_wedge_items(std::string_view file, const std::vector<std::string>& lines,
                            const std::vector<WedgeItem>& items, int last_line,
                            std::vector<double>& values);

// The values of wedge_dat_items from the lines of "LOMVEX.DAT", read_wedge_items of the whole
// layout of version 1 (line 1, the header, skipped): the table rows are judged as well, since a
// line added or lost among them or above would shift what the calculation reads.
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
inline constexpr size_t kWedgeGamma2Item = lay::wedge_value_index(lay::WedgeField::gamma2);

// The stop for the first value outside its item's domain ("LOMVEX.DAT の 8 行目の空中重量 γが
// 0以下か数値ではありません。"), then γ' against γ, then for a ground surface that runs back
// toward the wall or into it (naming its first such point); empty when every value can
// describe the problem.
WedgeError wedge_value_problem(const std::vector<double>& values);

// Fills the input values and profile points 0 to 29 of run from "LOMVEX.DAT" in dir (found
// without case). Line 1 is skipped; the table rows of lines 42 to 61 are judged (read_wedge_values)
// but not used. In delta mode 1, alpha and
// delta become 0. A missing file, one that is there but cannot be read, an item that is missing or
// does not read as a number, or a value outside its domain is a failure; run is then not to be
// used.
WedgeError read_wedge_dat(const std::filesystem::path& dir, WedgeRun& run);

} // namespace wedge
