// Every form template name a writer of the system can place is in the one list of names
// (report_files/form_names.h): each listed installed form is installed with the viewer and
// parses, every installed template is listed, each family has exactly its numbers, and the line
// templates and check-list pages are the ones the viewer lays out itself. Every template the
// reports kept in the repository place is listed, and every field they fill has its slot in it.
// The families' own tests (forms_*_test.cpp) hold each template's slots to the fields its
// writers fill in every branch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/cp932.h"
#include "report_files/form_names.h"
#include "tests/support/program_folder.h"
#include "viewdyl2/form_template.h"
#include "viewdyl2/report_reader.h"

namespace {

namespace fs = std::filesystem;

using eng::FormFamily;
using eng::FormSource;

std::string upper(std::string s) {
  return viewdyl2::ascii_upper(s);
}

// A listed name as the viewer reads it from a report (UTF-8), in upper case.
std::string viewer_name(const eng::FormName& name) {
  return upper(plat::sj_to_utf8_lossy(name.text()));
}

// The numbers of a family the test walks: every one of an installed or the viewer's family; of
// a family without an upper bound (the check list's pages), the first few.
std::vector<int> walked_numbers(const FormFamily& f) {
  std::vector<int> out;
  for (const FormFamily::Range& r : f.ranges)
    for (int n = r.from; n <= r.to && (r.to < INT_MAX || n <= r.from + 20); ++n)
      out.push_back(n);
  return out;
}

// Every listed name the viewer may meet, with where it finds it.
std::map<std::string, FormSource> listed_names() {
  std::map<std::string, FormSource> out;
  for (const eng::FormName& n : eng::forms::singles())
    EXPECT_TRUE(out.emplace(viewer_name(n), FormSource::Installed).second)
        << n.str() << " is listed twice";
  for (const FormFamily* f : eng::forms::families())
    for (int n : walked_numbers(*f))
      EXPECT_TRUE(out.emplace(viewer_name((*f)(n)), f->source).second)
          << (*f)(n).str() << " is listed twice";
  return out;
}

// Where the viewer finds a name a report places, when the name is listed: a single name, or a
// family's prefix, a number the family has and its suffix.
std::optional<FormSource> listed_source(const std::string& placed) {
  for (const eng::FormName& n : eng::forms::singles())
    if (viewer_name(n) == placed)
      return FormSource::Installed;
  static const std::regex numbered(R"(([^0-9]*)([0-9]+)(.*))");
  std::smatch m;
  if (!std::regex_match(placed, m, numbered) || m[2].length() > 9)
    return std::nullopt;
  const int number = std::stoi(m[2].str());
  for (const FormFamily* f : eng::forms::families())
    if (f->has(number) && viewer_name((*f)(number)) == placed)
      return f->source;
  return std::nullopt;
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

TEST(WriterForms, EveryListedNameIsInstalledAndEveryInstalledOneIsListed) {
  const std::map<std::string, FormSource> names = listed_names();
  viewdyl2::FormLibrary forms(installed());
  for (const auto& [name, source] : names) {
    if (source == FormSource::Viewer) {
      EXPECT_GT(viewdyl2::line_template_count(name), 0) << name << " is no line template";
      continue;
    }
    if (source == FormSource::Beside) {
      EXPECT_TRUE(viewdyl2::is_generated_page(name)) << name << " is no check-list page";
      continue;
    }
    // Looked up in lower case: the viewer finds a template whatever the case.
    std::string lower = name;
    for (char& c : lower)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const viewdyl2::FormFile* f = forms.find(lower);
    ASSERT_NE(f, nullptr) << name << " is not installed";
    EXPECT_TRUE(f->form) << name << " line " << f->problem.line << ": " << f->problem.what;
  }
  for (const auto& e : fs::directory_iterator(installed())) {
    const auto listed = names.find(upper(e.path().filename().string()));
    EXPECT_TRUE(listed != names.end() && listed->second == FormSource::Installed)
        << e.path().filename() << " is in no writer's list";
  }
}

// Only the list makes a name or a family: a writer cannot build one from a string.
static_assert(!std::is_constructible_v<eng::FormName, const char*>);
static_assert(!std::is_constructible_v<eng::FormName, std::string>);
static_assert(!std::is_constructible_v<eng::FormName, std::string_view>);
static_assert(!std::is_constructible_v<FormFamily, std::string_view, int, std::string_view,
                                       std::initializer_list<FormFamily::Range>, FormSource>);

// A family names each of its numbers and refuses the numbers beside each of its ranges.
TEST(WriterForms, FamiliesTakeTheirNumbersOnly) {
  EXPECT_EQ(eng::forms::vxt_bk(8).text(), "VXT_BK08.PFM");
  EXPECT_EQ(eng::forms::vnq_ke(25).text(), "VNQ_KE25.PFM");
  EXPECT_EQ(viewer_name(eng::forms::lines(9)), "9行.PFM");
  EXPECT_EQ(viewer_name(eng::forms::lines_z(1)), "1行Z.PFM");
  EXPECT_EQ(eng::forms::chklst(12).text(), "CHKLST12.PFM");
  for (const FormFamily* f : eng::forms::families())
    for (const FormFamily::Range& r : f->ranges) {
      if (r.from > r.to)
        continue;
      for (int n : {r.from - 1, r.to + (r.to == INT_MAX ? 0 : 1)})
        if (!f->has(n)) {
          EXPECT_THROW((*f)(n), std::out_of_range) << f->prefix << " " << n;
        }
    }
  EXPECT_THROW(eng::forms::vxt_bk(4), std::out_of_range); // a single form of its own
  EXPECT_THROW(eng::forms::lines(10), std::out_of_range);
  EXPECT_THROW(eng::forms::chklst(-1), std::out_of_range);
}

// The string literals of a C++ source with the line each begins on (comments and character
// literals skipped; raw strings are not used by the writers).
std::vector<std::pair<int, std::string>> string_literals(const std::string& text) {
  std::vector<std::pair<int, std::string>> out;
  int line = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
    } else if (text.compare(i, 2, "//") == 0) {
      i = text.find('\n', i) - 1;
    } else if (text.compare(i, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", i + 2);
      if (end == std::string::npos)
        break;
      line += static_cast<int>(std::count(text.begin() + i, text.begin() + end, '\n'));
      i = end + 1;
    } else if (c == '"' || c == '\'') {
      std::size_t j = i + 1;
      while (j < text.size() && text[j] != c && text[j] != '\n')
        j += text[j] == '\\' ? 2 : 1;
      if (c == '"')
        out.emplace_back(line, text.substr(i + 1, j - i - 1));
      i = j;
    }
  }
  return out;
}

// What the list's type cannot stop: a writer that writes a record line itself ("$0  X.PFM"
// through LineWriter::raw) or joins a name ending in ".PFM". No string in a writer's source
// names a template, save the file patterns of the project folder's clean-up ("CHKLST*.PFM").
TEST(WriterForms, NoWriterSourceNamesATemplateOutsideTheList) {
  static const std::regex named(R"((^|[^*])\.PFM)", std::regex::icase);
  const fs::path list = fs::path(QLV_SOURCE_DIR) / "report_files" / "form_names.h";
  for (const char* folder : {"engine", "main", "wedge_calc", "report_files"})
    for (const auto& e : fs::recursive_directory_iterator(fs::path(QLV_SOURCE_DIR) / folder)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h") || fs::equivalent(e, list))
        continue;
      for (const auto& [line, literal] : string_literals(qlv_test::read_text(e.path())))
        EXPECT_FALSE(std::regex_search(literal, named))
            << e.path() << ":" << line << " names a template, \"" << literal
            << "\": take it from report_files/form_names.h";
    }
}

// The reports kept in the repository (the samples' and the writers' golden copies): each
// template placed is listed (a name a writer builds around the list fails here naming it), a
// check-list page is written beside its report, and each field placed with an installed
// template has a slot in it.
TEST(WriterForms, EveryFieldTheKeptReportsFillHasItsSlot) {
  viewdyl2::FormLibrary forms(installed());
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
        const std::optional<FormSource> source = listed_source(name);
        if (!source) {
          ADD_FAILURE() << e.path() << " places the template " << name
                        << ", which is not in the writers' list of names";
          continue;
        }
        if (*source == FormSource::Beside) {
          EXPECT_TRUE(fs::exists(e.path().parent_path() / name))
              << e.path() << " places " << name << ", which is not beside it";
        }
        if (*source != FormSource::Installed)
          continue;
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
