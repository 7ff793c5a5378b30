/*
 * Rewrites single comma-separated items in the text of input files and tells whether such a change
 * displaces other fields. A move splits the line, adds the step to the item's leading number and
 * joins the items again. The layout test applies such a move to a copy of the files and compares
 * field places.
 */
#include "tests/e2e/field_moves.h"

#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace field_moves {

using input_layout::Kind;

std::string field_of(const std::string& name) {
  std::string out;
  for (char c : name)
    if (c < '0' || c > '9')
      out += c;
  return out;
}

namespace {

std::vector<std::string> items_of(const std::string& line) {
  std::vector<std::string> items;
  // The bound includes line.size(), so an empty line gives one empty item and "1,2," gives three,
  // which lets with_item restore trailing commas.
  for (size_t a = 0, b; a <= line.size(); a = b + 1) {
    b = line.find(',', a);
    if (b == std::string::npos)
      b = line.size();
    items.push_back(line.substr(a, b - a));
  }
  return items;
}

} // namespace

std::string with_item(const std::string& line, int position, const std::string& text) {
  std::vector<std::string> items = items_of(line);
  // Position 0 or one past the last item throws std::out_of_range.
  items.at(static_cast<size_t>(position - 1)) = text;
  std::string out;
  for (size_t i = 0; i < items.size(); ++i)
    out += (i ? "," : "") + items[i];
  return out;
}

std::string moved(const std::string& line, int position, double d) {
  const std::string item = items_of(line).at(static_cast<size_t>(position - 1));
  return with_item(line, position, plat::shortest_double(plat::leading_number(item) + d));
}

std::string moved_file(const std::vector<std::string>& lines, int line, int position, double d) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i)
    out += (static_cast<int>(i) == line - 1 ? moved(lines[i], position, d) : lines[i]) + "\r\n";
  return out;
}

bool whole(Kind kind) {
  return kind == Kind::count || kind == Kind::code;
}

std::vector<double> moves_of(Kind kind) {
  return whole(kind) ? std::vector<double>{1, -1} : std::vector<double>{1.125, -1.125, 0.125};
}

bool shifts_lines(const std::map<std::string, std::string>& files,
                  const input_layout::FieldKey& key, const input_layout::FieldKinds& kinds) {
  const auto& [file, line, position] = key;
  auto moved_files = files;
  // Only a step of +1 is tried, and the caller's files stay unchanged.
  moved_files[file] = moved_file(plat::split_lines(files.at(file)), line, position, 1);
  return !input_layout::same_places(input_layout::field_kinds(moved_files), kinds);
}

} // namespace field_moves
