// Reading the small option files of the program folder: a setting is the leading integer of
// the first few bytes of one line; a missing file or line gives the setting's default.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/capacities.h"

namespace eng {

// Whole lines of an option file found without case in the current folder; nullopt when missing.
std::optional<std::vector<std::string>> read_option_lines(std::string_view name);

// The leading decimal integer of the text cut after width bytes (0 = not cut): leading blanks,
// an optional sign, digits; 0 when no digits.
int option_int(std::string_view text, size_t width = 0);
// Line k (0-based) of the file as option_int; a line the file lacks counts as an empty one.
int option_line_int(const std::vector<std::string>& lines, size_t k, size_t width = 0);

// The rule of the design residual water level from the lines of "SETZANSU.DAT" (0 without
// the file): the engine's, and the check before a run's from the program folder.
int zansui_rwl_method_of(const std::optional<std::vector<std::string>>& lines);

// The report-number table from "PDT_NO.DAT": entry i = i without the file; with it, every entry
// 0 and then line k gives entry k (first 8 bytes; no number leaves 0). Lines after the 64th
// are ignored; a last line without line end counts.
void parse_pdt_no(const std::optional<std::vector<std::string>>& lines, int (&pdt_no)[kPdtNoMax]);

// The clock of the run date; tests install a fixed one (nullptr restores the system clock).
using RunClock = std::tm (*)();
void set_run_clock(RunClock clock);
std::tm run_clock_now();

} // namespace eng
