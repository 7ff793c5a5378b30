// Every form template name a writer of the system can place, taken from the writers' own sources
// (the names they write and the numbered families they compute), is installed with the viewer,
// and every installed template is one of them. Every field any report kept in the repository
// fills has its slot in the template placed. The families' own tests (forms_*_test.cpp) hold
// each template's slots to the fields its writers fill in every branch.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/program_folder.h"
#include "viewdyl2/form_template.h"
#include "viewdyl2/report_reader.h"

namespace {

namespace fs = std::filesystem;

// The folders whose sources write reports.
const char* const kWriterFolders[] = {"engine", "main", "wedge_calc", "report_files"};

std::vector<int> numbers(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> out;
  for (const auto& [from, to] : ranges)
    for (int n = from; n <= to; ++n)
      out.push_back(n);
  return out;
}

// The numbers each family whose names a writer computes ("VXT_BK%02d.PFM") can take.
const std::map<std::string, std::vector<int>>& computed_families() {
  static const std::map<std::string, std::vector<int>> m = {
      // write_jijyu_pdt.cpp: a piece's forms, weight and buoyancy numbers
      {"VXT_BK", numbers({{0, 3}, {8, 17}, {22, 31}})},
      // write_shiji.cpp: the N-value table, 62 + t, 64 + t, 66 + t for its forms t = 0, 1
      {"VXT_SJ", numbers({{62, 67}})},
      // write_ankar.cpp: 20 and 30 + the states listed (1 to 3)
      {"VXT_TBL", numbers({{21, 23}, {31, 33}})},
      // write_psf_list.cpp: 1 to 6 over the set of the states in use (0, 10, 20)
      {"VNQ_CHK", numbers({{1, 6}, {11, 16}, {21, 26}})},
      // chk_blk_forms.cpp: the wall composition; the fill tables by chamber count
      {"VNQ_IB", numbers({{0, 18}, {20, 29}})},
      // write_keka_table_pdt.cpp: five forms from 1, 6, 11, 16 or 21 by the column count
      {"VNQ_KE", numbers({{1, 25}})},
  };
  return m;
}

std::string upper(std::string s) {
  return viewdyl2::ascii_upper(s);
}

// The names the writers' sources place: written out, or computed in a family of the table above
// (a family computed otherwise fails, naming its file).
std::set<std::string> writer_names() {
  static const std::regex written(R"re(((?:VXT|VNB|VNQ)_[A-Z]+[0-9]*|LOMVEX[0-9]+)\.PFM)re");
  static const std::regex bare(R"re("((?:VXT|VNB|VNQ)_[A-Z]+[0-9]+)")re");
  static const std::regex computed(R"re(((?:VXT|VNB|VNQ)_[A-Z]+|LOMVEX)%0?[0-9]*d\.PFM)re");
  std::set<std::string> out;
  for (const char* folder : kWriterFolders)
    for (const auto& e : fs::recursive_directory_iterator(fs::path(QLV_SOURCE_DIR) / folder)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
        continue;
      const std::string text = qlv_test::read_text(e.path());
      for (const std::regex* re : {&written, &bare})
        for (std::sregex_iterator m(text.begin(), text.end(), *re), end; m != end; ++m)
          out.insert(upper((*m)[1].str()) + ".PFM");
      for (std::sregex_iterator m(text.begin(), text.end(), computed), end; m != end; ++m) {
        const auto family = computed_families().find((*m)[1].str());
        if (family == computed_families().end()) {
          ADD_FAILURE() << e.path() << " computes " << m->str() << ", not in the table";
          continue;
        }
        for (int n : family->second) {
          char number[8];
          std::snprintf(number, sizeof number, "%02d", n);
          out.insert(family->first + number + ".PFM");
        }
      }
    }
  return out;
}

fs::path installed() {
  return fs::path(QLV_BIN_DIR) / "forms";
}

std::set<int> slots_of(const viewdyl2::FormTemplate& f) {
  std::set<int> out;
  for (const viewdyl2::FormLine& l : f.lines)
    for (const viewdyl2::FormPiece& p : l.pieces)
      if (p.slot)
        out.insert(p.slot->field);
  return out;
}

TEST(WriterForms, EveryNameAWriterPlacesIsInstalledAndEveryInstalledOneIsPlaced) {
  const std::set<std::string> names = writer_names();
  ASSERT_GT(names.size(), 300u); // the scan found the writers
  viewdyl2::FormLibrary forms(installed());
  for (const std::string& name : names) {
    // Looked up in lower case: the viewer finds a template whatever the case.
    std::string lower = name;
    for (char& c : lower)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const viewdyl2::FormFile* f = forms.find(lower);
    ASSERT_NE(f, nullptr) << name << " is not installed";
    EXPECT_TRUE(f->form) << name << " line " << f->problem.line << ": " << f->problem.what;
  }
  for (const auto& e : fs::directory_iterator(installed()))
    EXPECT_TRUE(names.count(upper(e.path().filename().string())))
        << e.path().filename() << " is placed by no writer";
}

// The templates the viewer lays out without a form of the folder: the line templates ("3行.PFM",
// "2行Z.PFM") and the check list's pages, which the engine writes beside the report.
bool viewer_lays_out_itself(const std::string& name, const fs::path& report) {
  for (int n = 1; n <= 9; ++n)
    for (const char* kind : {"行.PFM", "行Z.PFM"})
      if (name == std::to_string(n) + kind)
        return true;
  return name.rfind("CHKLST", 0) == 0 && fs::exists(report.parent_path() / name);
}

// The reports kept in the repository (the samples' and the writers' golden copies): each
// template placed is one the writers' sources name (a name built otherwise, by joining strings,
// fails here naming it) or one the viewer lays out itself, and each field placed with a template
// of ours has a slot in it.
TEST(WriterForms, EveryFieldTheKeptReportsFillHasItsSlot) {
  viewdyl2::FormLibrary forms(installed());
  const std::set<std::string> names = writer_names();
  int placed = 0;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(QLV_SOURCE_DIR) / "tests")) {
    const std::string ext = upper(e.path().extension().string());
    if (!e.is_regular_file() || (ext != ".PDT" && ext != ".PPP"))
      continue;
    const auto pdt = viewdyl2::read_pdt(e.path());
    ASSERT_TRUE(pdt) << e.path();
    const viewdyl2::FormTemplate* form = nullptr;
    std::string name;
    for (const viewdyl2::PdtRecord& r : pdt->records) {
      using K = viewdyl2::PdtRecord::Kind;
      if (r.kind == K::Template || r.kind == K::TableHead) {
        name = upper(r.templ);
        form = nullptr;
        if (!names.count(name)) {
          EXPECT_TRUE(viewer_lays_out_itself(name, e.path()))
              << e.path() << " places the template " << name
              << ", which no writer's source names: a writer builds the name otherwise";
          continue;
        }
        const viewdyl2::FormFile* f = forms.find(name);
        ASSERT_TRUE(f && f->form) << name << " in " << e.path();
        form = &*f->form;
        ++placed;
      } else if (r.kind == K::Field && form) {
        EXPECT_TRUE(slots_of(*form).count(r.field_no))
            << name << " has no slot for field " << r.field_no << " in " << e.path();
      } else if (r.kind != K::Field) {
        form = nullptr;
      }
    }
  }
  EXPECT_GT(placed, 1000);
}

} // namespace
