// How the walks over the fields of the calculation-input files move a field in a project: its item
// rewritten on its line, a whole number by whole steps, and a field known by one name wherever it
// stands. The check-list walk and the calculation walk move alike.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/e2e/input_domain_layout.h"

namespace field_moves {

// A field's name without the numbers of its row or element: the same field wherever it stands.
std::string field_of(const std::string& name);

// The line with item `position` (from 1) replaced by text.
std::string with_item(const std::string& line, int position, const std::string& text);

// The line with item `position` (from 1) moved by d.
std::string moved(const std::string& line, int position, double d);

// A file's text with item `position` of line `line` (both from 1) of its lines moved by d.
std::string moved_file(const std::vector<std::string>& lines, int line, int position, double d);

// Counts, codes and switches: moved by whole steps.
bool whole(input_layout::Kind kind);

// The moves in the order a walk tries them. A whole number by a step both ways, as a list may
// print one choice for every value but one; another by steps a report shows in its decimals, the
// first one a reader takes.
std::vector<double> moves_of(input_layout::Kind kind);

// Whether a step of the count at key moves the lines after it: such a count is judged by the rows
// it counts, which their own fields' moves judge.
bool shifts_lines(const std::map<std::string, std::string>& files,
                  const input_layout::FieldKey& key, const input_layout::FieldKinds& kinds);

} // namespace field_moves
