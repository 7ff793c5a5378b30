// The project files of every data version the readers accept, frozen as they were saved
// (tests/main/project/saved_versions/<version>/P.TJ2, .TB2, .TK2, .TD2; below 2000 P.TJK, .TBK,
// .TKT), and the breakwater product's block files the block import takes
// (saved_versions/breakwater/<version>/P.cb2 with its companion P.CJ2; below 2000 .cbk, .CJK).
// Every set holds the project the tests fill in code (qlv_test::FilledProject with entered
// earth-pressure strengths) as its version kept it. A set is never rewritten: a release that
// saves a new data version freezes that version's set beside the older ones.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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

} // namespace qlv_test
