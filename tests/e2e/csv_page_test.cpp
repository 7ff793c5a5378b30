// CSV.md, the page README names for what the CSV files hold, has a section for every CSV file the
// programs write: every one the sample runs write (their golden copies), and every file name a
// source of the programs spells, so that a writer added later fails here until the page tells it.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/e2e/support/sample_run.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

bool is_csv(const std::string& name) {
  return name.size() > 4 && (name.ends_with(".CSV") || name.ends_with(".csv"));
}

// The file names of the page's section heads ("### `NAME_TRV.CSV` and `TR_RES.CSV` ...").
std::set<std::string> page_sections() {
  std::istringstream page(qlv_test::read_text(fs::path(QLV_SOURCE_DIR) / "CSV.md"));
  std::set<std::string> names;
  const std::regex quoted("`([^`]+)`");
  for (std::string line; std::getline(page, line);) {
    if (line.rfind("### ", 0) != 0)
      continue;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), quoted);
         it != std::sregex_iterator(); ++it)
      if (is_csv((*it)[1].str()))
        names.insert((*it)[1].str());
  }
  return names;
}

TEST(CsvPage, HasASectionForEveryCsvFileTheProgramsWrite) {
  EXPECT_NE(qlv_test::read_text(fs::path(QLV_SOURCE_DIR) / "README.md").find("`CSV.md`"),
            std::string::npos)
      << "README does not name the page";
  const std::set<std::string> sections = page_sections();
  ASSERT_FALSE(sections.empty());

  // What the sample runs write, in the program folder and beside the data.
  for (const auto& sample : fs::directory_iterator(qlv_test::golden_root()))
    for (const auto& file : fs::recursive_directory_iterator(sample.path())) {
      const std::string name = file.path().filename().string();
      if (is_csv(name)) {
        EXPECT_TRUE(sections.count(name))
            << name << " (written by the run of " << sample.path().filename().string() << ")";
      }
    }

  // Every name the sources of the programs spell. A suffix ("_KhTrl.CSV") is a file beside the
  // project, NAME its name.
  const std::set<std::string> read_only = {
      "FAI30.CSV",      "FAI35.CSV",
      "FAI40.CSV",      "FAI45.CSV", // the bearing charts the user supplies
      "構成点座標.CSV", // its writer is offered to no command, as the slope export defines it
  };
  for (const char* dir : {"engine", "main", "wedge_calc", "wedge_front", "report_files", "rules"})
    for (const auto& file : fs::recursive_directory_iterator(fs::path(QLV_SOURCE_DIR) / dir)) {
      const std::string ext = file.path().extension().string();
      if (ext != ".cpp" && ext != ".h")
        continue;
      const std::string text = qlv_test::read_text(file.path());
      // Each string literal that ends in .CSV or .csv, found from its closing quote.
      for (size_t close = text.find('"', 4); close != std::string::npos;
           close = text.find('"', close + 1)) {
        const std::string tail = text.substr(close - 4, 4);
        if (tail != ".CSV" && tail != ".csv")
          continue;
        const size_t open = text.rfind('"', close - 1);
        if (open == std::string::npos || text.find('\n', open) < close)
          continue;
        std::string name = text.substr(open + 1, close - open - 1);
        if (name.find_first_of("*%") != std::string::npos || name.rfind(".", 0) == 0 ||
            read_only.count(name))
          continue; // a pattern or a bare extension (the catalogue's shape files)
        if (name.front() == '_')
          name = "NAME" + name;
        EXPECT_TRUE(sections.count(name)) << name << " (spelt in " << file.path().string() << ")";
      }
    }
}

} // namespace
