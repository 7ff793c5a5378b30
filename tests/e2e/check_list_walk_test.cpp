// The input check list over every field of the conditions file that a run puts to work, whole
// numbers too (a switch, a method, a number of digits): in some
// walked project where it is in use, moving the field changes the check list the engine writes,
// so the list shows it. A field that no project's check list shows and that is not on the list of
// what the check list leaves to other reports fails by its layout name: a new field without its
// line in the check list.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace {

using input_layout::Kind;

// Fields of the conditions file that the input check list does not show, by the statement's
// names (layouts/jkn_layout.h), with where they are shown instead; where the file writes a field
// again in later groups, the copies up to the data version `up_to` alone.
struct Elsewhere {
  std::vector<std::string> names;
  const char* where;
  int up_to = INT_MAX;
};
const std::vector<Elsewhere> kElsewhere = {
    {{"JskajyuX1Short", "JskajyuX2Short", "JskajyuQShort", "JskajyuQ2200"},
     "copies of the full rows for older readers, shown with those"},
    {{"JknTideOld"}, "copies of the tide rows, which the check list shows"},
    {{"PsfMu", "PsfPh", "PsfPv", "PsfUnity", "PsfRwl", "PsfGamma", "PsfStruct", "PsfKh", "PsfKhB",
      "PsfKhC", "PsfHikiWave", "PsfNegUplift"},
     "the list of partial factors"},
    {{"PsfShallowSand", "PsfShallowClay"}, "the list of partial factors"},
    {{"PsfSlip"}, "the list of partial factors and the slope-stability export"},
    {{"JbFaiCnt", "JbFaiLv", "JbFaiN", "JbFaiThk", "JbFaiGamma", "JbFaiPvo", "JbFaiPhi",
      "JbFaiGammaSw", "JbFaiGammaAll", "JbFaiNSum", "JbFaiNAvg", "JbFaiPhiSum", "JbFaiPhiAvg",
      "JbFaiPhiUse"},
     "the bearing-capacity report, where φ is taken from N values"},
    {{"JbNr", "JbNq", "JbScpNr", "JbScpNq"}, "the bearing-capacity report's formula"},
    {{"JbD3"}, "the bearing-capacity report's overburden of the clay"},
    {{"AnkaTasFs"}, "the anchor report's allowable load Tas"},
    {{"DoatsuRed"}, "the earth-pressure report's reduced intensities"},
    {{"DosuiRwlSw", "DosuiRwlGamma"},
     "the hydrodynamic-pressure report's unit weight and its switch"},
    {{"GaiMV", "GaiMH"}, "the stability report's ΣMV and ΣMH"},
    {{"DatVersion"}, "read by the main program alone: the engine takes the current layout"},
    {{"BlkCnt"}, "the wall-composition section, from the block file's slots"},
    {{"GaiCnt"},
     "the counts of the first and the older force tables, which the later count lines replace",
     2204},
    {{"HikiOldTideSw"}, "the older receding-wave scheme's switches, carried and read by no check"},
    {{"JknPtnOld"}, "the older case pattern, carried and read by no check"},
    {{"HikiRwlRule", "HikiRwlDigits"},
     "carried on a hidden frame of the page for the upgrade of an older project, read by no "
     "check"},
    {{"Kl2SurSw"}, "the slope-stability export's surcharge"},
    {{"JknKhDigits"}, "the digits of the seismic coefficient in the earth-pressure report"},
    {{"SfAlso"}, "the reports of the safety-factor checks it adds to the partial-factor method"},
    {{"HaimenLaySw"}, "the earth-pressure report's backfill layers"},
    {{"TentoDSw"},
     "the check list under the road and river standard alone, and the stability "
     "report's overturning check"},
};

const Elsewhere* elsewhere(const input_layout::FieldKind& f) {
  const std::string name = f.name.substr(0, f.name.find('['));
  for (const Elsewhere& e : kElsewhere)
    for (const std::string& n : e.names)
      if (n == name && f.since <= e.up_to)
        return &e;
  return nullptr;
}

// A field's name without the numbers of its row or element: the same field wherever it stands.
std::string field_of(const std::string& name) {
  std::string out;
  for (char c : name)
    if (c < '0' || c > '9')
      out += c;
  return out;
}

// The line with item `position` (from 1) moved by d.
std::string moved(const std::string& line, int position, double d) {
  std::vector<std::string> items;
  for (size_t a = 0, b; a <= line.size(); a = b + 1) {
    b = line.find(',', a);
    if (b == std::string::npos)
      b = line.size();
    items.push_back(line.substr(a, b - a));
  }
  std::string& item = items.at(static_cast<size_t>(position - 1));
  item = plat::shortest_double(plat::leading_number(item) + d);
  std::string out;
  for (size_t i = 0; i < items.size(); ++i)
    out += (i ? "," : "") + items[i];
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines)
    out += l + "\r\n";
  return out;
}

TEST(CheckListWalk, EveryConditionsFieldInUseIsShownOrShownElsewhere) {
  std::set<std::string> shown;
  std::map<std::string, std::string> unseen; // field -> where it was tried
  std::set<const Elsewhere*> elsewhere_seen;
  for (const char* id : qlv_test::WalkedIds()) {
    SCOPED_TRACE(id);
    auto s = qlv_test::build_walked(id);
    ASSERT_NE(s.project, nullptr);
    qlv_test::ProgramFolder program;
    qlv_test::TempDir data;
    qlv::MessageRecorder msg;
    ASSERT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), msg));
    const auto files = qlv_test::input_files_of(s);
    const std::optional<std::string> base = qlv_test::check_list_in_folder(program.path());
    ASSERT_TRUE(base.has_value()) << "the check list of the project was not written";
    const auto jkn = program.path() / "VNQJKN.CAL";
    const std::string original = qlv_test::read_text(jkn);
    const std::vector<std::string> lines = plat::split_lines(original);
    const input_layout::FieldKinds kinds = input_layout::field_kinds(files);
    for (const auto& [key, field] : kinds.fields) {
      const auto& [file, line, position] = key;
      if (file != "VNQJKN.CAL" || !field.used)
        continue;
      const std::string name = field_of(field.name);
      if (const Elsewhere* e = elsewhere(field)) {
        elsewhere_seen.insert(e);
        continue;
      }
      if (shown.count(name))
        continue;
      auto edited_at = [&](double d) {
        std::vector<std::string> edited = lines;
        edited.at(static_cast<size_t>(line - 1)) =
            moved(edited.at(static_cast<size_t>(line - 1)), position, d);
        return edited;
      };
      // A whole number moves by whole steps. A count that moves the lines after it is shown by
      // the rows it counts, which their own fields' moves judge.
      const bool whole = field.kind == Kind::count || field.kind == Kind::code;
      if (field.kind == Kind::count) {
        auto moved_files = files;
        moved_files[file] = joined(edited_at(1));
        if (!input_layout::same_places(input_layout::field_kinds(moved_files), kinds))
          continue;
      }
      // Moves that a check list shows in its decimals, the first that a reader takes; a switch
      // both ways, as a list may print one choice for every value but one.
      const std::vector<double> moves =
          whole ? std::vector<double>{1, -1} : std::vector<double>{1.125, -1.125, 0.125};
      bool changed = false, read = false;
      for (double d : moves) {
        qlv_test::write_text(jkn, joined(edited_at(d)));
        const std::optional<std::string> text = qlv_test::check_list_in_folder(program.path());
        if (!text)
          continue;
        read = true;
        changed = *text != *base;
        if (changed || !whole)
          break;
      }
      qlv_test::write_text(jkn, original);
      // A count whose every move the reader refuses sizes the lines after it as the reader takes
      // them (each line holds its own values): shown by the rows it counts, as above.
      if (field.kind == Kind::count && !read)
        continue;
      if (changed) {
        shown.insert(name);
        unseen.erase(name);
      } else if (!unseen.count(name)) {
        unseen[name] = std::string(id) + " line " + std::to_string(line) + " item " +
                       std::to_string(position) + (read ? "" : " (no move was read)");
      }
    }
  }
  for (const auto& [name, where] : unseen)
    ADD_FAILURE() << name << " (" << where << ") is shown by no check list";
  for (const Elsewhere& e : kElsewhere)
    EXPECT_TRUE(elsewhere_seen.count(&e)) << e.names.front() << " is in use in no walked project";
}

} // namespace
