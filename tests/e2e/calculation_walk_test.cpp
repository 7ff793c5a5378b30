// The calculations over every numeric field of the four calculation-input files that a run puts
// to work: in some walked project where it is in use, moving the field changes a result of the
// whole run, some output other than those that print the input back. A field that changes no
// result in any walked project fails by its layout name: a field read, shown and checked but left
// out of the calculation that should read it. A field that no calculation reads in any project is
// not in use (input_field_kinds.cpp says why).
//
// The engine runs in this process. Each field is moved only until it has changed a result, most
// in the first project; the fields are dealt to the shards by their names.
#include <gtest/gtest.h>

#include <cstdint>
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

namespace {

using input_layout::Kind;

constexpr int kShards = 6;
constexpr int kElementsPerProject = 16;

// A field's shard, by its name.
int shard_of(const std::string& name) {
  std::uint32_t h = 2166136261u; // FNV-1a
  for (unsigned char c : name)
    h = (h ^ c) * 16777619u;
  return static_cast<int>(h % kShards);
}

// The outputs that print the input back as it was given: a value shows there whether or not a
// calculation reads it, so they prove nothing of a calculation. Everything else counts: the
// reports and CSV files of the stages, the figures (they draw the loads computed), the results
// for the main program, the run's messages, and the exports to the slope-stability and caisson
// programs, which compute with what they carry.
bool echoes_input(const std::string& output) {
  const std::string name = output.substr(output.find('/') + 1);
  // The input check list: its text pages, their count and the report made of them.
  if (name == "CHKLIST.TMP" || name == "CHKCNT.TMP" || name == "00CHKLST.PDT" ||
      (name.rfind("CHKLST", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".PFM"))
    return true;
  // The partial-factor list as the dialog holds it.
  if (name == "PSF.CSV")
    return true;
  // The input-conditions report: the tides, the surcharges, the seismic coefficients and the
  // required safety factors or the partial-factor list as given.
  return name == "01SKJKN.PDT";
}

// The steps that write them alone, left out of the runs.
const std::set<std::string> kEchoWriters = {"write_chklst", "write_psf_csv"};

std::optional<qlv_test::OutputSet> results(std::optional<qlv_test::OutputSet> outputs) {
  if (outputs)
    std::erase_if(*outputs, [](const auto& o) { return echoes_input(o.first); });
  return outputs;
}

// Fields in use that change no result of any walked project yet, by the statement's name, with
// what is missing: open work (no walked project reaching the rule that reads the field, or a value
// the engine judges that no calculation reads), not a field to leave out. Each is moved at its
// first element alone and fails once that changes a result, so the list shrinks.
struct Open {
  const char* name;
  const char* missing;
};
const std::vector<Open> kNotYetShown = {
    // the conditions file
    {"WaveT", "read by the standing-wave formula alone, which no walked project computes"},
    {"WaveL", "read by the standing-wave formula alone, which no walked project computes"},
    {"WaveLenSw", "read by the standing-wave formula alone, which no walked project computes"},
    {"WaveZa", "read by the standing-wave formula alone, which no walked project computes"},
    {"WaveZb", "read by the standing-wave formula and its choice, which no walked project "
               "changes"},
    {"JbNr", "read where Nr and Nq are given (JbNrNqSw), which no walked project does"},
    {"JbNq", "read where Nr and Nq are given (JbNrNqSw), which no walked project does"},
    {"JbNqGammaSw", "read where the mound's unit weight exceeds the layer's below it, which no "
                    "walked project has"},
    {"Jb2ReactionSw", "read by the bearing check of sand over SCP ground; no walked project's "
                      "result moves with it"},
    {"GaiMV", "read where a force's moments are given (GaiMSw), which no walked project does"},
    {"GaiMH", "read where a force's moments are given (GaiMSw), which no walked project does"},
    {"GaiX", "the arm of a vertical force: no walked project has one"},
    {"PuRule", "the rule of the uplift's level: no walked project's result moves with it"},
    {"DoatsuNegZero", "read where an earth pressure comes out negative, which no walked project "
                      "has"},
    // the block file
    {"KsnDrawCnt", "kept by the engine, read by no calculation"},
    {"KsnInnerH", "no walked project's result moves with it"},
    {"KsnLyrT", "the fill thickness of each chamber: no walked project's result moves with it"},
    {"KsnLyrGammaWet", "read by a cellular block's weight: no walked project's result moves with "
                       "it"},
    {"KsnLyrPerCell", "kept by the engine, read by no calculation"},
    {"KsnHachiDrop", "no walked project's result moves with it"},
    {"shape B", "the shape table's width: no walked project's result moves with it"},
    {"shape PtB", "kept by the engine, read by no calculation"},
    {"ShbIdx", "a block's row of the shape table: no walked project has a second row to move it "
               "to"},
    // the study-point file
    {"KntDat.LyrLiq", "read where the liquefaction earth pressure is on (DosuiRwlSw) in a seismic "
                      "case: no walked project's result moves with it"},
};

const Open* open_entry(const std::string& name) {
  for (const Open& o : kNotYetShown)
    if (name == o.name)
      return &o;
  return nullptr;
}

class CalculationWalk : public testing::TestWithParam<int> {};

TEST_P(CalculationWalk, EveryFieldInUseChangesAResultInSomeProject) {
  std::set<std::string> shown;
  std::map<std::string, std::string> unseen; // field -> where it was first tried
  std::set<const Open*> open_tried;
  for (const char* id : qlv_test::WalkedIds()) {
    SCOPED_TRACE(id);
    auto s = qlv_test::build_walked(id);
    ASSERT_NE(s.project, nullptr);
    qlv_test::InProcessRuns runs(s);
    ASSERT_TRUE(runs.ok());
    const auto& files = runs.inputs();
    const input_layout::FieldKinds kinds = input_layout::field_kinds(files);
    const std::map<input_layout::FieldKey, std::string> names = input_layout::layout_fields(files);
    std::optional<qlv_test::OutputSet> base;
    std::map<std::string, int> tried;     // elements of each field moved in this project
    std::map<std::string, bool> shifting; // counts whose moves shift the lines after them
    for (const auto& [key, field] : kinds.fields) {
      const auto& [file, line, position] = key;
      const auto named = names.find(key);
      if (!field.used || named == names.end())
        continue;
      const std::string& name = named->second;
      if (shard_of(name) != GetParam() || shown.count(name))
        continue;
      const Open* open = open_entry(name);
      if (open && !open_tried.insert(open).second)
        continue;
      // A count that moves the lines after it changes what its rows hold: judged by them, in
      // this project, as its first element tells.
      if (field.kind == Kind::count) {
        const auto [at, first] = shifting.try_emplace(name, false);
        if (first)
          at->second = field_moves::shifts_lines(files, key, kinds);
        if (at->second)
          continue;
      }
      if (!base) {
        base = results(runs.run("", "", kEchoWriters));
        ASSERT_TRUE(base.has_value()) << "the project did not compute";
      }
      // The first elements of a field in a project show what its rows do there.
      if (++tried[name] > kElementsPerProject)
        continue;
      const std::vector<std::string> lines = plat::split_lines(files.at(file));
      bool changed = false, read = false;
      // Every move until one changes a result: a calculation may keep a value within a bound.
      for (double d : field_moves::moves_of(field.kind)) {
        const auto moved = results(
            runs.run(file, field_moves::moved_file(lines, line, position, d), kEchoWriters));
        if (!moved)
          continue;
        read = true;
        changed = *moved != *base;
        if (changed)
          break;
      }
      // A count whose every move the reader refuses sizes the lines after it as the reader takes
      // them: judged by the rows it counts, as above.
      if (field.kind == Kind::count && !read)
        continue;
      if (open) {
        EXPECT_FALSE(changed) << name << " changes a result now (" << id << " " << file << " line "
                              << line << " item " << position << "): take it off kNotYetShown";
      } else if (changed) {
        shown.insert(name);
        unseen.erase(name);
      } else if (!unseen.count(name)) {
        unseen[name] = std::string(id) + " " + file + " line " + std::to_string(line) + " item " +
                       std::to_string(position) + (read ? "" : " (no move was read)");
      }
    }
  }
  for (const auto& [name, where] : unseen)
    ADD_FAILURE() << name << " (" << where << ") changes no result of any walked project";
  for (const Open& o : kNotYetShown)
    EXPECT_TRUE(shard_of(o.name) != GetParam() || open_tried.count(&o))
        << o.name << " is in use in no walked project";
}

INSTANTIATE_TEST_SUITE_P(Shards, CalculationWalk, testing::Range(0, kShards));

} // namespace
