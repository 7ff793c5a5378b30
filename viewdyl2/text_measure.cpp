/*
 * Splits UTF-8 text into runs that are raised, lowered or on the line, and counts the columns they
 * take. report_runs and figure_runs each read their own markup and build the list through add_run,
 * so neighbouring pieces of equal shift become one run. Widths start from the CP932 byte count and
 * are scaled by the shift; runs_columns sums them, and wrap_runs cuts rows by the same scale.
 */
#include "viewdyl2/text_measure.h"

#include <algorithm>
#include <cmath>

#include "platform/cp932.h"

namespace viewdyl2 {

std::size_t utf8_char_len(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // Only the lead byte is looked at, and s[i] must exist. A character cut off by the end gives the
  // bytes left: 0xE3 with one byte after it gives 2.
  const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  return std::min(n, s.size() - i);
}

void add_run(std::vector<TextRun>& runs, std::string_view text, int shift) {
  if (text.empty())
    return;
  if (!runs.empty() && runs.back().shift == shift)
    runs.back().text += text;
  else
    runs.push_back({std::string(text), shift});
}

int markup_at(std::string_view s, std::size_t i, int shift) {
  if (s[i] != '$' || i + 1 >= s.size())
    return 0;
  const char next = s[i + 1];
  if (shift == 0 && (next == 'U' || next == 'S'))
    return next == 'U' ? 1 : -1;
  if (shift != 0 && next == 'Z')
    return 2;
  return 0;
}

std::vector<TextRun> report_runs(std::string_view text) {
  std::vector<TextRun> runs;
  int shift = 0;
  std::size_t part = 0; // where the text of the run being read begins
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (const int m = markup_at(text, i, shift)) {
      add_run(runs, text.substr(part, i - part), shift);
      shift = m == 2 ? 0 : m;
      // Steps over both markup characters. In "kN/m$U2$Z" the "$" at 4 ends "kN/m" and puts part
      // at 6; the one at 7 ends the raised "2" and puts part at 9, the end.
      part = ++i + 1;
    }
  }
  add_run(runs, text.substr(std::min(part, text.size())), shift);
  return runs;
}

std::vector<TextRun> figure_runs(std::string_view text) {
  std::vector<TextRun> runs;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\\' && i + 2 < text.size() && (text[i + 1] == 'U' || text[i + 1] == 'D')) {
      const std::size_t n = utf8_char_len(text, i + 2);
      add_run(runs, text.substr(i + 2, n), text[i + 1] == 'U' ? 1 : -1);
      i += 2 + n;
    } else {
      const std::size_t n = utf8_char_len(text, i);
      add_run(runs, text.substr(i, n), 0);
      i += n;
    }
  }
  return runs;
}

int text_columns(std::string_view utf8) {
  return plat::byte_len_cp932(utf8);
}

double shift_scale(int shift) {
  return shift == 0 ? 1.0 : plat::kShiftedScale;
}

double drawn_columns(std::string_view utf8, int shift) {
  return text_columns(utf8) * shift_scale(shift);
}

int runs_columns(const std::vector<TextRun>& runs) {
  double w = 0;
  for (const TextRun& r : runs)
    w += drawn_columns(r.text, r.shift);
  // Scaled widths may add up to a hair over a whole number, which without the 1e-9 would cost an
  // extra column.
  return static_cast<int>(std::ceil(w - 1e-9));
}

std::vector<std::vector<TextRun>> wrap_runs(const std::vector<TextRun>& runs, int width) {
  std::vector<std::vector<TextRun>> rows(1);
  double used = 0;
  for (const TextRun& r : runs) {
    for (std::size_t i = 0; i < r.text.size();) {
      const std::size_t n = utf8_char_len(r.text, i);
      const std::string_view ch = std::string_view(r.text).substr(i, n);
      // A character the code page lacks still takes a column.
      const double w = std::max(1, text_columns(ch)) * shift_scale(r.shift);
      // The test of used keeps a character wider than the row from leaving an empty row before it.
      if (used + w > width + 1e-9 && used > 0) {
        rows.emplace_back();
        used = 0;
      }
      add_run(rows.back(), ch, r.shift);
      used += w;
      i += n;
    }
  }
  return rows;
}

std::string trim_blanks(std::string_view text, Trim ends, std::string_view blanks) {
  // Text of blanks alone returns here, so the search for the start below finds a character.
  const std::size_t end = text.find_last_not_of(blanks);
  if (end == std::string_view::npos)
    return {};
  const std::size_t begin = ends == Trim::Both ? text.find_first_not_of(blanks) : 0;
  return std::string(text.substr(begin, end + 1 - begin));
}

} // namespace viewdyl2
