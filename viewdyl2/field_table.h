// The templates a report names that have no installed form, laid out as tables of their fields.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "viewdyl2/page_layout.h"

namespace viewdyl2 {

// The lines of an installed template that is not here are laid out as the rows of a table:
// one column per field number, as wide as that field is at its widest in the table. All lines
// of a template share one table, and so do templates of the same field numbers that follow one
// another (the rows of one table written through several forms). A row wider than the line is
// set in smaller characters so that its fields stay on their line; only below the size of
// raised and lowered text, or with a field longer than a line, does it wrap, between fields,
// onto lines under a hanging indent, so that a continued row never reads as a new one.
struct FieldTable {
  std::map<int, int> width;                 // field number -> columns
  std::map<int, std::pair<int, int>> place; // field number -> line within the row, indent
  int size = kTextSize;                     // character height of the table's rows
  int columns = kColumns;                   // half-width columns of a line at that size
};

// Rows set smaller than raised and lowered text would be too small to read: below it they wrap.
inline constexpr int kSmallestTableSize = static_cast<int>(kTextSize * plat::kShiftedScale);

using FieldTables = std::map<std::string, std::shared_ptr<FieldTable>>;

// The tables of the templates laid out as their fields: those that are not `drawn` otherwise, by
// upper-case name.
FieldTables plan_field_tables(const std::vector<PdtRecord>& recs,
                              const std::function<bool(const std::string&)>& drawn);

} // namespace viewdyl2
