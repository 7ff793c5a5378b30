// README tells the user, in three places, which check-list pages to keep with the reports (the
// engine writes them beside its reports, and the viewer names those it lacks): each place names
// every page that runs write, those of the samples and of a project with three ground sections,
// which writes more of them than any sample.
#include <gtest/gtest.h>

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// The check-list pages in a folder.
std::set<std::string> pages_in(const fs::path& folder) {
  std::set<std::string> pages;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (fnmatch("CHKLST*.PFM", name.c_str(), 0) == 0)
      pages.insert(name);
  }
  return pages;
}

// The names README gives the pages, paragraph by paragraph (a paragraph ends at a blank line):
// every `...` naming a CHKLST file.
std::vector<std::vector<std::string>> readme_page_names() {
  std::istringstream readme(qlv_test::read_text(fs::path(QLV_SOURCE_DIR) / "README.md"));
  std::vector<std::vector<std::string>> places;
  std::string paragraph;
  const std::regex name("`(CHKLST[^`]*)`");
  auto close = [&] {
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(paragraph.begin(), paragraph.end(), name);
         it != std::sregex_iterator(); ++it)
      names.push_back((*it)[1]);
    if (!names.empty())
      places.push_back(names);
    paragraph.clear();
  };
  for (std::string line; std::getline(readme, line);) {
    if (line.empty() || line.rfind("- ", 0) == 0)
      close();
    paragraph += line + " ";
  }
  close();
  return places;
}

TEST(ReadmeCheckList, EveryPlaceNamesEveryPageRunsWrite) {
  // The samples' pages, as their golden copies hold what their runs write.
  std::set<std::string> written;
  size_t most_of_a_sample = 0;
  for (const auto& s : qlv::samples::AllSamples()) {
    const std::set<std::string> pages = pages_in(qlv_test::golden_root() / s.id / "program");
    EXPECT_FALSE(pages.empty()) << s.id;
    most_of_a_sample = std::max(most_of_a_sample, pages.size());
    written.insert(pages.begin(), pages.end());
  }
  // A project with three ground sections: the block wall on rock in sections A to C.
  qlv_test::ChangedSample three = qlv_test::build_changed_sample("block_wall", [](qlv::Project& p) {
    p.JbCnt = 3;
    p.JbDat[1] = p.JbDat[0];
    p.JbDat[2] = p.JbDat[0];
  });
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  const qlv_test::RunResult run =
      qlv_test::compute_changed_sample(three, program.path(), data.path());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::set<std::string> pages = pages_in(program.path());
  EXPECT_GT(pages.size(), most_of_a_sample); // more than any sample writes
  written.insert(pages.begin(), pages.end());

  const auto places = readme_page_names();
  // where the main window's calculation writes them, keeping the reports of a terminal run,
  // copying them
  EXPECT_EQ(places.size(), 3u);
  for (const auto& names : places)
    for (const std::string& page : written) {
      bool named = false;
      for (const std::string& n : names)
        named = named || fnmatch(n.c_str(), page.c_str(), 0) == 0;
      EXPECT_TRUE(named) << page << " is not among " << ::testing::PrintToString(names);
    }
}

} // namespace
