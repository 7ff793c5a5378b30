// The project files of every data version the readers accept, frozen as they were saved
// (tests/support/saved_versions.h): this release writes its own version's set byte for byte, and
// every set reads into the project filled in code, member by member, except what its version did
// not keep; that part is listed beside the set (differences.txt) and compared like a golden copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "layouts/blk_layout.h"
#include "layouts/dap_layout.h"
#include "layouts/jkn_layout.h"
#include "layouts/knt_layout.h"
#include "main/project/blk_import.h"
#include "main/project/load_project.h"
#include "platform/text_file.h"
#include "tests/main/project/legacy_writer.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/main/project/project_members.h"
#include "tests/support/golden_copy.h"
#include "tests/support/layout_places.h"
#include "tests/support/program_folder.h"
#include "tests/support/saved_versions.h"

namespace {

namespace fs = std::filesystem;
using qlv::Project;

// The project every frozen set holds, as this release fills it.
std::unique_ptr<Project> Filled() {
  return qlv_test::FilledProject(1);
}
// The same, as its files keep it: the project a read must give.
std::unique_ptr<Project> Kept() {
  auto p = Filled();
  qlv_test::AsTheFilesKeepIt(*p);
  return p;
}

constexpr std::array<const char*, 4> kExts = {".TJ2", ".TB2", ".TK2", ".TD2"};

bool Freezing() {
  const char* v = std::getenv("QLV_FREEZE_SAVED_VERSION");
  return v != nullptr && std::string(v) == "1";
}

// The first line where got differs from the frozen file, with the conditions file's field there.
std::string FirstDifference(const char* ext, const std::string& got, const std::string& frozen,
                            const Project& p) {
  const auto g = plat::split_lines(got), f = plat::split_lines(frozen);
  if (std::string(ext) == ".TJ2")
    return qlv_test::JknFirstDifference(g, f, qlv_test::JknFixtureOf(p));
  for (size_t n = 0; n < std::max(g.size(), f.size()); ++n)
    if (n >= g.size() || n >= f.size() || g[n] != f[n])
      return "line " + std::to_string(n + 1) + ": frozen " +
             (n < f.size() ? "\"" + f[n] + "\"" : "no line") + ", written " +
             (n < g.size() ? "\"" + g[n] + "\"" : "no line");
  return "";
}

// What this release saves is the frozen set of its own data version. A layout changed without a
// new data version fails here; so does a new data version whose set is not frozen yet
// (QLV_FREEZE_SAVED_VERSION=1 writes it once; an existing set is never rewritten).
TEST(SavedVersions, ThisReleaseSavesTheFrozenFilesOfItsDataVersion) {
  auto p = Filled();
  const auto written = qlv_test::WriteAll(*p);
  const fs::path dir = qlv_test::SavedVersionDir(qlv::kDatVersion);
  if (!fs::exists(dir) && Freezing()) {
    fs::create_directories(dir);
    for (size_t k = 0; k < kExts.size(); ++k)
      qlv_test::write_text(dir / (std::string("P") + kExts[k]), written[k]);
  }
  ASSERT_TRUE(fs::exists(dir))
      << "data version " << qlv::kDatVersion
      << " has no frozen set: a release that saves a new data version freezes its files with "
         "QLV_FREEZE_SAVED_VERSION=1 build-test/test_bin/test_main_project "
         "--gtest_filter=SavedVersions.*";
  for (size_t k = 0; k < kExts.size(); ++k) {
    const std::string frozen = qlv_test::read_text(dir / (std::string("P") + kExts[k]));
    EXPECT_TRUE(written[k] == frozen)
        << "P" << kExts[k] << " of this release differs from the frozen file of its data version "
        << qlv::kDatVersion << " at " << FirstDifference(kExts[k], written[k], frozen, *p)
        << ". A new or changed line of a layout needs a new data version (kDatVersion and the "
           "layout's version gate) with its own frozen set; the frozen files of a version never "
           "change.";
  }
}

// A line a data version added to the project files, written out here by hand: the text its
// frozen set holds, and the filled project's members its items hold, named in the order the
// layout's table gives them. A version's frozen set is what its release wrote; these lines hold
// its new lines to the table rather than to the writer, so that an item swapped in a new line of
// a statement fails here, not only in every later set.
struct HandLine {
  const char* file;
  int line; // from 1
  const char* text;
  std::function<std::vector<double>(const Project&)> items;
};
struct AddedLines {
  int version;
  std::vector<HandLine> lines;
};

template <class A> std::vector<double> Items(const A& a) {
  return std::vector<double>(std::begin(a), std::end(a));
}

// The liquefaction flags of study point k: the fill sets layer j where (j + k) % 3 is 0.
HandLine LiqLine(int k, const char* text) {
  return {"P.TK2", 424 + k, text, [k](const Project& p) { return Items(p.KntDat[k].LyrLiq); }};
}

// Every line each data version added, from 3044 on; the newest version's lines must be here.
const std::vector<AddedLines>& HandWrittenAddedLines() {
  static const std::vector<AddedLines> kAdded = {
      {3044,
       {
           // The backfill layers' switches: the fill's whole numbers 2..8 in turn from 4.
           {"P.TJ2", 548, "4,5,6,7,8,2,3,4,5,6,7,8,2,3,4,5",
            [](const Project& p) { return Items(p.HaimenLaySw); }},
           LiqLine(0, "1,0,0,1,0,0,1,0,0,1,0,0,1,0,0,1"),
           LiqLine(1, "0,0,1,0,0,1,0,0,1,0,0,1,0,0,1,0"),
           LiqLine(2, "0,1,0,0,1,0,0,1,0,0,1,0,0,1,0,0"),
           LiqLine(3, "1,0,0,1,0,0,1,0,0,1,0,0,1,0,0,1"),
           LiqLine(4, "0,0,1,0,0,1,0,0,1,0,0,1,0,0,1,0"),
           LiqLine(5, "0,1,0,0,1,0,0,1,0,0,1,0,0,1,0,0"),
           LiqLine(6, "1,0,0,1,0,0,1,0,0,1,0,0,1,0,0,1"),
           LiqLine(7, "0,0,1,0,0,1,0,0,1,0,0,1,0,0,1,0"),
           LiqLine(8, "0,1,0,0,1,0,0,1,0,0,1,0,0,1,0,0"),
           LiqLine(9, "1,0,0,1,0,0,1,0,0,1,0,0,1,0,0,1"),
           LiqLine(10, "0,0,1,0,0,1,0,0,1,0,0,1,0,0,1,0"),
           LiqLine(11, "0,1,0,0,1,0,0,1,0,0,1,0,0,1,0,0"),
           LiqLine(12, "1,0,0,1,0,0,1,0,0,1,0,0,1,0,0,1"),
           LiqLine(13, "0,0,1,0,0,1,0,0,1,0,0,1,0,0,1,0"),
           LiqLine(14, "0,1,0,0,1,0,0,1,0,0,1,0,0,1,0,0"),
       }},
  };
  return kAdded;
}

// The lines of a frozen file that its statement gates on that version, with the field each holds
// first.
template <class F, class Walk>
std::map<int, std::string> LinesGatedOn(int version, const fs::path& file, Walk walk) {
  qlv_test::LayoutPlaces<F> places(*plat::read_lines(file));
  walk(places);
  std::map<int, std::string> out;
  for (const auto& place : places.places())
    if (place.since == version)
      out.try_emplace(place.line, qlv_test::element_name(lay::field(place.id), place.ix));
  return out;
}

// Every line the newest data version added is written out by hand, and every line written out
// by hand holds in its frozen set the text and the filled project's members given there.
TEST(SavedVersions, TheLinesEachVersionAddedAreWrittenOutByHand) {
  const auto& added = HandWrittenAddedLines();
  const auto newest = std::find_if(added.begin(), added.end(), [](const AddedLines& a) {
    return a.version == qlv::kDatVersion;
  });
  ASSERT_TRUE(newest != added.end())
      << "data version " << qlv::kDatVersion << " has no lines written out by hand in "
      << "HandWrittenAddedLines: write out every line its layouts gate on it, with the text the "
         "fill's values give and the members its items hold, in the order of the layout's table";
  const fs::path dir = qlv_test::SavedVersionDir(qlv::kDatVersion);
  const std::pair<const char*, std::map<int, std::string>> gated[] = {
      {"P.TJ2", LinesGatedOn<lay::JknField>(qlv::kDatVersion, dir / "P.TJ2",
                                            [](auto& v) { lay::walk_jkn(v); })},
      {"P.TB2", LinesGatedOn<lay::BlkField>(qlv::kDatVersion, dir / "P.TB2",
                                            [](auto& v) { lay::walk_blk(v); })},
      {"P.TK2", LinesGatedOn<lay::KntField>(qlv::kDatVersion, dir / "P.TK2",
                                            [](auto& v) { lay::walk_knt(v); })},
      {"P.TD2", LinesGatedOn<lay::DapField>(qlv::kDatVersion, dir / "P.TD2",
                                            [](auto& v) { lay::walk_dap(v, 1); })},
  };
  for (const auto& [file, lines] : gated)
    for (const auto& [line, field] : lines)
      EXPECT_TRUE(std::any_of(
          newest->lines.begin(), newest->lines.end(),
          [&](const HandLine& h) { return std::string(h.file) == file && h.line == line; }))
          << file << " line " << line << " (" << field << "), which data version "
          << qlv::kDatVersion << " added, is not written out by hand in HandWrittenAddedLines";

  const auto kept = Kept();
  for (const AddedLines& a : added)
    for (const HandLine& h : a.lines) {
      SCOPED_TRACE(std::to_string(a.version) + " " + h.file + " line " + std::to_string(h.line));
      const std::vector<std::string> frozen = qlv_test::SavedVersionLines(a.version, h.file);
      ASSERT_LE(static_cast<std::size_t>(h.line), frozen.size());
      EXPECT_EQ(frozen[static_cast<std::size_t>(h.line - 1)], h.text);
      const std::vector<plat::LineField> items = plat::line_fields(h.text);
      const std::vector<double> want = h.items(*kept);
      ASSERT_EQ(items.size(), want.size());
      for (std::size_t k = 0; k < items.size(); ++k)
        EXPECT_EQ(std::string(items[k].text), plat::shortest_double(want[k])) << "item " << k + 1;
    }
}

// The version gates of a statement walked over a file of the current data version.
template <class F, class Walk>
void AddGates(std::set<int>& gates, const fs::path& file, Walk walk) {
  qlv_test::LayoutPlaces<F> places(*plat::read_lines(file));
  walk(places);
  for (const auto& place : places.places())
    if (place.since > 0)
      gates.insert(place.since);
}

// Every data version that a layout's gate names, and the current one, has its frozen set: a group
// gated on a version that no release saved would read no file anyone has.
TEST(SavedVersions, EveryVersionALayoutGatesHasItsFrozenSet) {
  const fs::path dir = qlv_test::SavedVersionDir(qlv::kDatVersion);
  ASSERT_TRUE(fs::exists(dir / "P.TJ2"));
  std::set<int> gates = {qlv::kDatVersion};
  AddGates<lay::JknField>(gates, dir / "P.TJ2", [](auto& v) { lay::walk_jkn(v); });
  AddGates<lay::BlkField>(gates, dir / "P.TB2", [](auto& v) { lay::walk_blk(v); });
  AddGates<lay::KntField>(gates, dir / "P.TK2", [](auto& v) { lay::walk_knt(v); });
  AddGates<lay::DapField>(gates, dir / "P.TD2", [](auto& v) { lay::walk_dap(v, 1); });
  const std::vector<int> frozen = qlv_test::SavedVersions();
  for (int v : gates)
    EXPECT_TRUE(std::find(frozen.begin(), frozen.end(), v) != frozen.end())
        << "a layout gates a group of lines on data version " << v
        << ", which has no frozen set under " << qlv_test::SavedVersionsRoot();
}

// Every gate of a layout names the data version that first wrote its group as a number: a gate on
// the current version's constant moves with it when the next release raises it, and every file
// this release saved would then be refused.
TEST(SavedVersions, EveryGateOfALayoutNamesItsVersionAsANumber) {
  static const std::regex kGate(R"(since\(\s*([^,()]+),\s*(?:\w+::)?(\w+)\))");
  for (const char* name : {"jkn_layout.h", "blk_layout.h", "knt_layout.h", "dap_layout.h"}) {
    const fs::path file = fs::path(QLV_SOURCE_DIR) / "layouts" / name;
    const auto lines = plat::read_lines(file);
    ASSERT_TRUE(lines) << file;
    int gates = 0;
    for (size_t n = 0; n < lines->size(); ++n)
      for (std::sregex_iterator m((*lines)[n].begin(), (*lines)[n].end(), kGate), end; m != end;
           ++m, ++gates)
        EXPECT_TRUE(std::regex_match((*m)[1].str(), std::regex(R"(\d+)")))
            << name << " line " << n + 1 << ": the group " << (*m)[2] << " is gated on " << (*m)[1]
            << ", not on the number of the data version that first wrote it";
    EXPECT_GT(gates, 0) << name;
  }
}

// A line as a statement reads it: its first element ("KntDat(0).LyrLiq(0)") and how many lines
// before it begin with that element (a table a later version writes again in another form).
struct WalkedLine {
  std::string element;
  int before = 0;
  bool operator==(const WalkedLine&) const = default;
};

// What a statement reads of a file at one data version, by line from 1.
template <class F, class Walk>
std::vector<WalkedLine> WalkedLines(const std::vector<std::string>& lines, int version, Walk walk) {
  qlv_test::LayoutPlaces<F> places(lines, version);
  walk(places);
  std::vector<WalkedLine> out(static_cast<std::size_t>(places.lines()));
  std::map<std::string, int> seen;
  for (const auto& place : places.places())
    if (auto& l = out[static_cast<std::size_t>(place.line - 1)]; l.element.empty()) {
      l.element = qlv_test::element_name(lay::field(place.id), place.ix);
      l.before = seen[l.element]++;
    }
  return out;
}

// The pairs (line of a, line of b), from 0, of a longest run of equal lines both files hold in
// the same order.
std::vector<std::pair<std::size_t, std::size_t>> CommonLines(const std::vector<std::string>& a,
                                                             const std::vector<std::string>& b) {
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::vector<int>> after(n + 1, std::vector<int>(m + 1, 0));
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t j = m; j-- > 0;)
      after[i][j] =
          a[i] == b[j] ? after[i + 1][j + 1] + 1 : std::max(after[i + 1][j], after[i][j + 1]);
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (std::size_t i = 0, j = 0; i < n && j < m;) {
    if (a[i] == b[j])
      out.emplace_back(i++, j++);
    else if (after[i + 1][j] >= after[i][j + 1])
      ++i;
    else
      ++j;
  }
  return out;
}

// One of the four project files and its statement.
struct ProjectFile {
  const char* name;   // "P.TK2"
  const char* layout; // "knt_layout.h"
  std::function<std::vector<WalkedLine>(const std::vector<std::string>&, int)> walked;
};

const std::array<ProjectFile, 4>& ProjectFiles() {
  static const std::array<ProjectFile, 4> kFiles = {{
      {"P.TJ2", "jkn_layout.h",
       [](const auto& lines, int v) {
         return WalkedLines<lay::JknField>(lines, v, [](auto& w) { lay::walk_jkn(w); });
       }},
      {"P.TB2", "blk_layout.h",
       [](const auto& lines, int v) {
         return WalkedLines<lay::BlkField>(lines, v, [](auto& w) { lay::walk_blk(w); });
       }},
      {"P.TK2", "knt_layout.h",
       [](const auto& lines, int v) {
         return WalkedLines<lay::KntField>(lines, v, [](auto& w) { lay::walk_knt(w); });
       }},
      {"P.TD2", "dap_layout.h",
       [](const auto& lines, int v) {
         return WalkedLines<lay::DapField>(lines, v, [](auto& w) { lay::walk_dap(w, 1); });
       }},
  }};
  return kFiles;
}

// Why the statement walks another number of lines over the frozen file of `version` than it
// holds, told by the next frozen set (`newer`, which the statement walks line for line): the lines
// of the newer file the statement reads in `version` though its file lacks them (a line added
// without its gate, a gate dropped or on too old a version), and those its file holds that the
// statement reads only later (a gate on too new a version).
std::string MisgatedLines(const ProjectFile& file, int version, int newer,
                          const std::vector<int>& versions) {
  const std::vector<std::string> old_lines = qlv_test::SavedVersionLines(version, file.name);
  const std::vector<std::string> new_lines = qlv_test::SavedVersionLines(newer, file.name);
  const std::vector<WalkedLine> at_newer = file.walked(new_lines, newer);
  // What the statement reads in `version`, and from which frozen version on, walked over the
  // newer file for its counts (every set holds the same project).
  const std::vector<WalkedLine> at_version = file.walked(new_lines, version);
  auto read_from = [&](const WalkedLine& line) {
    for (int from : versions)
      if (from <= newer) {
        const auto walked = file.walked(new_lines, from);
        if (std::find(walked.begin(), walked.end(), line) != walked.end())
          return from == versions.front() ? std::string("every data version")
                                          : "data version " + std::to_string(from) + " on";
      }
    return std::string("no data version");
  };
  // A line of the newer file is held by the older one where both files hold its text, or where
  // a run of lines between common ones differs as many lines in each (values changed, as line
  // 1's version); only a run longer in the newer file holds lines the older one lacks.
  std::vector<bool> held(new_lines.size(), true);
  auto common = CommonLines(old_lines, new_lines);
  common.emplace_back(old_lines.size(), new_lines.size());
  std::size_t o = 0, n = 0;
  for (const auto& [o_end, n_end] : common) {
    if (n_end - n > o_end - o)
      std::fill(held.begin() + static_cast<std::ptrdiff_t>(n),
                held.begin() + static_cast<std::ptrdiff_t>(n_end), false);
    o = o_end + 1;
    n = n_end + 1;
  }
  std::string lacking, early;
  for (std::size_t k = 0; k < new_lines.size() && k < at_newer.size(); ++k) {
    const WalkedLine& walked = at_newer[k];
    const bool read = std::find(at_version.begin(), at_version.end(), walked) != at_version.end();
    if (read == held[k])
      continue;
    (read ? lacking : early) += "\n  " + std::string(file.name) + " line " + std::to_string(k + 1) +
                                " (" + walked.element + "), read from " + read_from(walked);
  }
  const std::string v = std::to_string(version), w = std::to_string(newer);
  std::string out;
  if (!lacking.empty())
    out += "\nlines of " + w + "'s file, which " + v + "'s lacks, that the statement reads in " +
           v + " too: gate them on the version that first wrote them, v.since(" + w + ", group)" +
           lacking;
  if (!early.empty())
    out += "\nlines " + v + "'s file holds that the statement reads only in a later version: " +
           "their gate names a version after the one that first wrote them" + early;
  return out;
}

// Every frozen file has the lines its statement walks for its data version: a line a new version
// added left without its gate, a gate dropped, or one naming another version than the one that
// first wrote its lines, fails here naming the lines, their fields and the version that reads them,
// rather than only as the reader's refusal of every older set.
TEST(SavedVersions, EveryFrozenFileHasTheLinesItsStatementWalksForItsVersion) {
  const std::vector<int> versions = qlv_test::SavedVersions();
  for (const ProjectFile& file : ProjectFiles()) {
    int newer = 0; // the next newer set whose file the statement walks line for line
    for (auto v = versions.rbegin(); v != versions.rend(); ++v) {
      if (!fs::exists(qlv_test::SavedVersionDir(*v) / file.name))
        continue;
      const std::vector<std::string> lines = qlv_test::SavedVersionLines(*v, file.name);
      const std::size_t walked = file.walked(lines, *v).size();
      EXPECT_EQ(walked, lines.size())
          << file.name << " of data version " << *v << " holds " << lines.size() << " lines, but "
          << file.layout << " walks " << walked << " for that version"
          << (newer != 0 ? MisgatedLines(file, *v, newer, versions) : "");
      if (walked != lines.size())
        break; // the older sets fail for the same lines
      newer = *v;
    }
  }
}

// The differences of a read project from the one filled, as the list beside a set keeps them:
// the messages of the read, then each member that differs, its elements counted under one name
// ("GaiDat[*][*].V: 88 differ, first GaiDat[0][3].V: 0, expected -13.5").
std::string DifferencesList(const qlv::MessageRecorder& msg,
                            const std::vector<std::string>& diffs) {
  std::string out;
  for (const auto& e : msg.entries)
    out += "message <" + e.caption + "> " + e.text + "\n";
  static const std::regex kIndex(R"(\[\d+\])");
  std::vector<std::string> order;
  std::map<std::string, std::pair<int, std::string>> by_member;
  for (const std::string& d : diffs) {
    const std::string name = d.substr(0, d.find(':'));
    const std::string member = std::regex_replace(name, kIndex, "[*]");
    auto [it, added] = by_member.try_emplace(member, 0, d);
    if (added)
      order.push_back(member);
    ++it->second.first;
  }
  for (const std::string& m : order) {
    const auto& [n, first] = by_member.at(m);
    out += n == 1 ? first + "\n" : m + ": " + std::to_string(n) + " differ, first " + first + "\n";
  }
  return out;
}

std::string Relative(const fs::path& dir) {
  return fs::relative(dir, QLV_SOURCE_DIR).generic_string();
}

// Every frozen set reads in the main program into the filled project, member by member: the
// current one wholly, an older one but for what its version did not keep, listed beside it.
TEST(SavedVersions, EveryFrozenSetReadsIntoTheFilledProjectButWhatItsVersionLacks) {
  auto want = Kept();
  const std::vector<int> versions = qlv_test::SavedVersions();
  ASSERT_FALSE(versions.empty());
  for (int v : versions) {
    SCOPED_TRACE(v);
    auto got = qlv_test::NewProject();
    qlv::MessageRecorder msg;
    const bool read = qlv::LoadProjectFiles(*got, qlv_test::SavedVersionFile(v).string(), msg);
    EXPECT_TRUE(read) << "the frozen files of data version " << v << " are refused (a line "
                      << "read without its version gate is named by "
                      << "EveryFrozenFileHasTheLinesItsStatementWalksForItsVersion):\n"
                      << DifferencesList(msg, {});
    if (!read)
      continue;
    const std::string list = DifferencesList(msg, qlv_test::ProjectDifferences(*got, *want));
    EXPECT_EQ(got->DatVersion, v);
    if (v == qlv::kDatVersion) {
      EXPECT_EQ(list, "") << "the files of this release read into another project:\n" << list;
      continue;
    }
    qlv_test::expect_golden_copy(Relative(qlv_test::SavedVersionDir(v)), "differences.txt", list);
  }
}

// The blocks of the filled project in a new one, as the block import gives them.
std::unique_ptr<Project> FilledBlocks() {
  auto filled = Kept();
  auto p = qlv_test::NewProject();
  p->BlkDat = filled->BlkDat;
  p->BlkNo = filled->BlkNo;
  p->BlkCnt = filled->BlkCnt;
  p->ShbDat = filled->ShbDat;
  p->ShbCnt = filled->ShbCnt;
  return p;
}

// Every frozen block file of the breakwater product imports into the filled project's blocks, but
// for what its version did not keep, listed beside it.
TEST(SavedVersions, EveryFrozenBreakwaterBlockFileImportsIntoTheFilledBlocks) {
  auto want = FilledBlocks();
  const std::vector<int> versions = qlv_test::SavedVersions(true);
  ASSERT_FALSE(versions.empty());
  for (int v : versions) {
    SCOPED_TRACE(v);
    auto got = qlv_test::NewProject();
    qlv::MessageRecorder msg;
    const bool read =
        qlv::ImportBreakwaterBlocks(*got, qlv_test::SavedVersionFile(v, true).string(), msg);
    EXPECT_TRUE(read) << "the frozen block file of version " << v << " is refused:\n"
                      << DifferencesList(msg, {});
    if (read)
      qlv_test::expect_golden_copy(Relative(qlv_test::SavedVersionDir(v, true)), "differences.txt",
                                   DifferencesList(msg, qlv_test::ProjectDifferences(*got, *want)));
  }
}

} // namespace
