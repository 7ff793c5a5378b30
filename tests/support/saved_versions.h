// The project files of every data version the readers accept, frozen as they were saved
// (tests/main/project/saved_versions/<version>/P.TJ2, .TB2, .TK2, .TD2; below 2000 P.TJK, .TBK,
// .TKT), and the breakwater product's block files the block import takes
// (saved_versions/breakwater/<version>/P.cb2 with its companion P.CJ2; below 2000 .cbk, .CJK).
// Every set holds the project the tests fill in code (qlv_test::FilledProject with entered
// earth-pressure strengths) as its version kept it. A set is never rewritten: a release that
// saves a new data version freezes that version's set beside the older ones.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/numtext.h"
#include "platform/record_lines.h"
#include "platform/text_file.h"

namespace qlv_test {

inline std::filesystem::path SavedVersionsRoot() {
  return std::filesystem::path(QLV_SOURCE_DIR) / "tests" / "main" / "project" / "saved_versions";
}

// The folder of a frozen set: of the project files, or of the breakwater block file.
inline std::filesystem::path SavedVersionDir(int version, bool breakwater = false) {
  const std::filesystem::path root = SavedVersionsRoot();
  return (breakwater ? root / "breakwater" : root) / std::to_string(version);
}

// The conditions file of a set (the breakwater block file of a breakwater set).
inline std::filesystem::path SavedVersionFile(int version, bool breakwater = false) {
  const char* name =
      breakwater ? (version < 2000 ? "P.cbk" : "P.cb2") : (version < 2000 ? "P.TJK" : "P.TJ2");
  return SavedVersionDir(version, breakwater) / name;
}

// The versions frozen, oldest first.
inline std::vector<int> SavedVersions(bool breakwater = false) {
  std::vector<int> out;
  const std::filesystem::path root =
      breakwater ? SavedVersionsRoot() / "breakwater" : SavedVersionsRoot();
  for (const auto& e : std::filesystem::directory_iterator(root)) {
    const std::string name = e.path().filename().string();
    if (e.is_directory() && !name.empty() &&
        std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
      out.push_back(std::stoi(name));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The lines of one file of a frozen set ("P.TJ2").
inline std::vector<std::string> SavedVersionLines(int version, const char* name) {
  const std::filesystem::path file = SavedVersionDir(version) / name;
  auto lines = plat::read_lines(file);
  EXPECT_TRUE(lines) << file;
  return lines.value_or(std::vector<std::string>{});
}

// A line of a saved file written out in a reader's test with the values a reader must take from
// it, independent of the layout statements: two fields swapped in a statement, which every file
// the tests write by walking it follows, fail here.
struct LiteralLine {
  int line;                // from 1
  const char* text;        // the line as the file holds it
  std::vector<double> got; // what the reader took of its items, in item order
};

// Each line is in the file as written out, and the reader took each of its values.
inline void expect_literal_lines(const std::vector<std::string>& file,
                                 const std::vector<LiteralLine>& lines) {
  for (const LiteralLine& l : lines) {
    ASSERT_LE(static_cast<std::size_t>(l.line), file.size());
    EXPECT_EQ(file[static_cast<std::size_t>(l.line - 1)], l.text) << "line " << l.line;
    const std::vector<plat::LineField> items = plat::line_fields(l.text);
    ASSERT_EQ(items.size(), l.got.size()) << "line " << l.line;
    for (std::size_t k = 0; k < items.size(); ++k)
      EXPECT_EQ(plat::shortest_double(l.got[k]), std::string(items[k].text))
          << "line " << l.line << " item " << k + 1;
  }
}

} // namespace qlv_test
