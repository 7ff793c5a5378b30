// Names of the files the trial-wedge calculation writes into its current folder, the program
// folder. They are the tool's, not a project's: the main program's removal of a calculation's
// results leaves them, and the next wedge calculation replaces them.
#pragma once

namespace wedge {

// UTF-8 names.
inline constexpr const char* kDatName = "LOMVEX.DAT"; // the input, which the front end writes
inline constexpr const char* kAnsName = "LOMVEX.ANS";
inline constexpr const char* kCsvName = "試行くさび結果一覧.CSV";
inline constexpr const char* kPdtName = "LOMVEX.PDT";
inline constexpr const char* kPzkName = "LOMVEX1.PZK";

// What a wedge calculation writes.
inline constexpr const char* kWedgeOutputs[] = {kAnsName, kCsvName, kPdtName, kPzkName};

} // namespace wedge
