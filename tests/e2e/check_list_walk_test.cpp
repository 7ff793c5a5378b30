// The input check list over every field of the conditions file that a run puts to work, whole
// numbers too (a switch, a method, a number of digits): in some
// walked project where it is in use, moving the field changes the check list the engine writes,
// so the list shows it. A field that no project's check list shows and that is not on the list of
// what the check list leaves to other reports fails by its layout name: a new field without its
// line in the check list.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/e2e/field_moves.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace {

using field_moves::field_of;
using input_layout::Kind;

// Fields of the conditions file that the input check list does not show, by the statement's
// names (layouts/jkn_layout.h), with where they are shown instead (CalculationWalk holds each to
// a result it changes).
struct Elsewhere {
  std::vector<std::string> names;
  const char* where;
};
const std::vector<Elsewhere> kElsewhere = {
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
      if (n == name)
        return &e;
  return nullptr;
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
      // A count that moves the lines after it is shown by the rows it counts.
      const bool whole = field_moves::whole(field.kind);
      if (field.kind == Kind::count && field_moves::shifts_lines(files, key, kinds))
        continue;
      bool changed = false, read = false;
      for (double d : field_moves::moves_of(field.kind)) {
        qlv_test::write_text(jkn, field_moves::moved_file(lines, line, position, d));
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
