/*
 * Turns lines of option files into integers and supplies the run date. Callers read a file once
 * and pass the optional lines to the parsers, which tell a missing file from a short one.
 */
#include "rules/option_text.h"

#include <climits>

#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace eng {
namespace {

RunClock run_clock = nullptr;

// Lives as long as the program, so line_or_empty can return a reference to it.
const std::string kEmpty;

const std::string& line_or_empty(const std::vector<std::string>& lines, size_t k) {
  return k < lines.size() ? lines[k] : kEmpty;
}

} // namespace

std::optional<std::vector<std::string>> read_option_lines(std::string_view name) {
  const std::filesystem::path path = plat::here(name);
  // Most of these files are absent from most runs.
  if (plat::known_missing(path))
    return std::nullopt;
  return plat::read_lines(path);
}

int option_int(std::string_view text, size_t width) {
  // Cut before parsing: with width 8, "123456789" gives 12345678.
  if (width > 0 && text.size() > width)
    text = text.substr(0, width);
  long v = plat::to_int(text);
  // Clamped because narrowing a long beyond int would change the value.
  if (v > INT_MAX)
    return INT_MAX;
  if (v < INT_MIN)
    return INT_MIN;
  return static_cast<int>(v);
}

int option_line_int(const std::vector<std::string>& lines, size_t k, size_t width) {
  return option_int(line_or_empty(lines, k), width);
}

int zansui_rwl_method_of(const std::optional<std::vector<std::string>>& lines) {
  return lines ? option_line_int(*lines, 1, 8) : 0;
}

void parse_pdt_no(const std::optional<std::vector<std::string>>& lines, int (&pdt_no)[kPdtNoMax]) {
  // Lines the file lacks keep this 0; without a file the identity table stands.
  for (int i = 0; i < kPdtNoMax; ++i)
    pdt_no[i] = lines ? 0 : i;
  if (!lines)
    return;
  for (size_t k = 0; k < lines->size() && k < static_cast<size_t>(kPdtNoMax); ++k)
    pdt_no[k] = option_int((*lines)[k], 8);
}

void set_run_clock(RunClock clock) {
  run_clock = clock;
}

std::tm run_clock_now() {
  if (run_clock)
    return run_clock();
  std::time_t t = std::time(nullptr);
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

} // namespace eng
