// Files of older data versions for the tests: no real ones exist, so they are made from the
// files the current writers give, keeping only the lines an older version had (the "since"
// versions of each layout's line table) and reshaping the few lines whose form changed.
//
// Versions: 1120 and 1130 are the two legacy forms (conditions file without the version line,
// ending after line 123 or 166); 2000 to kDatVersion the current layout. Values are written as the
// project holds them: a test of a version below 2000 puts gravitational units into it itself.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "main/project/project.h"
#include "tests/support/jkn_fixture.h"

namespace qlv_test {

// Anchors of the conditions file: the lines after the groups of variable length, and the last
// line, as the conditions fixture lays them out for the project's counts.
struct JknAnchors {
  int A, B, C, D, E, F, H, last;
};
JknAnchors JknAnchorsOf(const qlv::Project& p);
// The conditions fixture laid out for the project's counts.
JknFixture JknFixtureOf(const qlv::Project& p);
// The first line where `lines` differ from the expected ones, as "line N (field): expected ...,
// got ...", naming the field the layout puts on line N; "" where none differs.
std::string JknFirstDifference(const std::vector<std::string>& lines,
                               const std::vector<std::string>& expected, const JknFixture& layout);
// The versions that added lines to the conditions file after 2000, oldest first: the versions of
// its line table.
std::vector<int> JknGroupVersions();

// The conditions file of that version; line 1 holds the version (none below 2000).
std::vector<std::string> JknLinesOfVersion(qlv::Project& p, int version);
// The wall-block file of that version: caisson vertex arrays of 74 values below 2130, the
// trailer parts the version has.
std::vector<std::string> BlkLinesOfVersion(qlv::Project& p, int version);
// The study-point file of that version.
std::vector<std::string> KntLinesOfVersion(qlv::Project& p, int version);
// The earth-pressure input file of that version (2200 on): below 3015 the keyword layout, with
// the old table numbers below 3005. Empty below 2200, where projects have none.
std::vector<std::string> DapLinesOfVersion(qlv::Project& p, int version);

// The block file of the breakwater product of its version V: its L-shaped blocks in the polygon
// record (the polygon fields of the slot are written, the kind stays 5), trailer parts by that
// product's versions, and the parts this program never takes (from the top band on) after them.
std::vector<std::string> BreakwaterBlkLines(qlv::Project& p, int V);

// Writes the project files of that version beside each other: base + ".TJ2", ".TB2", ".TK2" and,
// from 2200, ".TD2"; below 2000 base + ".TJK", ".TBK", ".TKT". Returns the conditions file.
std::filesystem::path WriteProjectOfVersion(qlv::Project& p, int version,
                                            const std::filesystem::path& base);

// Writes block_file (".cb2" or ".cbk") of version V and its companion conditions file, whose
// first line holds companion_version (".CJ2"; ".CJK" holds no version line).
void WriteBreakwaterFiles(qlv::Project& p, int V, int companion_version,
                          const std::filesystem::path& block_file);

// Rejoins lines as a file's bytes and writes them.
void WriteLinesTo(const std::filesystem::path& file, const std::vector<std::string>& lines);

} // namespace qlv_test
