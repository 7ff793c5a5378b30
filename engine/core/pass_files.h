// Files a calculation stage writes at every pass: "関連ブロックチェック.csv" and
// "受働土圧抵抗.CSV". The main run writes them at once; a trial pass keeps the content in memory,
// replaced by the next pass, and the end of the run (exit_with_mode_flg, completed or stopped)
// writes the one the main run did not replace. The folder so holds the file of the last pass that
// ran, without a write per trial pass.
#pragma once

#include <string>

namespace eng {

// name: in the current folder; bytes: CP932. A file that cannot be written, at once or when it is
// flushed, ends the run as write_engine_file does, with failure (UTF-8, "%s": the name).
void write_pass_file(const std::string& name, std::string bytes, const std::string& failure);

// Writes what trial passes kept: the driver before its end message, exit_with_mode_flg first.
void flush_pass_files();
void clear_pass_files(); // forgets it, for a fresh run

} // namespace eng
