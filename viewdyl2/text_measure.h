// How the viewer reads a line of text into runs and measures it: the one count of characters,
// markup and columns that placing, right alignment, closing rules and drawing share. Columns are
// half-width columns of the fixed-pitch font (CP932 bytes); raised and lowered runs are drawn at
// plat::kShiftedScale of the character height and take that part of their columns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shifted_text.h"

namespace viewdyl2 {

// A run of text: shift -1 lowered, 0 on the line, +1 raised.
struct TextRun {
  std::string text;
  int shift = 0;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Bytes of the UTF-8 character at s[i] (1 for a stray byte), never past the end.
std::size_t utf8_char_len(std::string_view s, std::size_t i);

// Appends text to runs, joining it to the last run when that has the same shift.
void add_run(std::vector<TextRun>& runs, std::string_view text, int shift);

// The report markup at s[i] with `shift` open: +1 "$U" and -1 "$S" when no run is open, 2 "$Z"
// when one is; 0 for anything else, which is text.
int markup_at(std::string_view s, std::size_t i, int shift);

// "kN/m$U2$Z" in runs; a "$Z" without an open run and a "$" of no markup stay as text.
std::vector<TextRun> report_runs(std::string_view text);
// A figure text: "\U" raises and "\D" lowers the one character that follows.
std::vector<TextRun> figure_runs(std::string_view text);

// The part of the character height a run of the shift is drawn at, and so of its columns.
double shift_scale(int shift);
// Width in half-width columns (CP932 bytes), as a text on the line is drawn.
int text_columns(std::string_view utf8);
// Columns a text takes drawn with the shift: raised and lowered text is smaller.
double drawn_columns(std::string_view utf8, int shift);
// Columns the runs take as they are drawn, rounded up to a whole column.
int runs_columns(const std::vector<TextRun>& runs);

// Cuts runs into rows that each take at most width columns as drawn (one character at least).
std::vector<std::vector<TextRun>> wrap_runs(const std::vector<TextRun>& runs, int width);

// The text without the blanks at its end, and with Both at its start too; `blanks` are the
// characters taken for blanks.
enum class Trim { End, Both };
std::string trim_blanks(std::string_view text, Trim ends, std::string_view blanks = " ");

} // namespace viewdyl2
