// Files a calculation stage writes at every pass: "関連ブロックチェック.csv" and
// "受働土圧抵抗.CSV". The main run writes them at once; a trial pass keeps the content in memory,
// replaced by the next pass, and the end of the run (exit_with_mode_flg, completed or stopped)
// writes the one the main run did not replace. The folder so holds the file of the last pass that
// ran, without a write per trial pass.
#pragma once

#include <string>

namespace eng {

// name: in the current folder; bytes: CP932. failure (UTF-8) is shown as an "error" message when
// a kept file cannot be written at the end; empty: it is skipped silently. Returns false when a
// write done at once failed (the caller shows its own message).
bool write_pass_file(const std::string& name, std::string bytes, const std::string& failure);

void flush_pass_files(); // writes what trial passes kept; exit_with_mode_flg calls it first
void clear_pass_files(); // forgets it, for a fresh run

} // namespace eng
