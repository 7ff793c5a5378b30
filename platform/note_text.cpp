/*
 * Copies the note in one pass, deciding each run of blanks by what stands on either side.
 */
#include "platform/note_text.h"

namespace plat {

namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80"; // U+3000 in UTF-8

// Length in bytes of the blank at pos, 0 when none is there.
size_t blank_at(std::string_view s, size_t pos) {
  if (s[pos] == ' ')
    return 1;
  // substr stops at the end of s, so a cut-off sequence does not match.
  if (s.substr(pos, kIdeographicSpace.size()) == kIdeographicSpace)
    return kIdeographicSpace.size();
  return 0;
}

} // namespace

std::string break_at_blank_runs(std::string_view note) {
  std::string out;
  out.reserve(note.size());
  size_t pos = 0;
  while (pos < note.size()) {
    const size_t run_start = pos;
    int blanks = 0;
    while (pos < note.size()) {
      const size_t n = blank_at(note, pos);
      if (n == 0)
        break;
      pos += n;
      // Counts characters, not bytes: one ideographic space is three bytes but a single blank.
      ++blanks;
    }
    if (blanks > 0) {
      const bool leading = run_start == 0 || note[run_start - 1] == '\n';
      const bool trailing = pos == note.size() || note[pos] == '\n';
      // A run that fills the whole note is also trailing; testing leading first keeps it.
      if (leading)
        out.append(note.substr(run_start, pos - run_start));
      else if (!trailing)
        out += blanks >= 2 ? std::string_view("\n") : note.substr(run_start, pos - run_start);
      continue;
    }
    out += note[pos++];
  }
  return out;
}

} // namespace plat
