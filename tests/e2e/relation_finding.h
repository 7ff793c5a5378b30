// The engine's check of the relations between input values, run in this process on the
// calculation-input files of a changed sample: the readers and the wall base as QLVCAL takes
// them, then the finding as a value. The relation suites use it per case and start QLVCAL only
// for the end-to-end path.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/input/check_relations.h"
#include "platform/messages.h"
#include "rules/relations/relation.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/support/program_folder.h"

namespace qlv_test {

struct EngineCheck {
  // What ended the run before the check (a reader's stop, or files that were not written);
  // empty when the check ran.
  std::string stopped;
  std::optional<eng::RelationFinding> finding;
};

// On the files the main window writes for s.
EngineCheck check_relations_in_process(ChangedSample& s);
// On the calculation-input files already in program (hand-edited ones).
EngineCheck check_relations_in_folder(const std::filesystem::path& program);

// The input check list's text pages ("CHKLIST.TMP") that the engine writes for the
// calculation-input files in program, its relations not judged; none when a reader stopped.
std::optional<std::string> check_list_in_folder(const std::filesystem::path& program);

// Whole runs of the engine in this process on a project's calculation-input files, in a program
// folder of its own: each run's files are read and removed after it.
class InProcessRuns {
public:
  explicit InProcessRuns(ChangedSample& s);
  bool ok() const { return ok_; }
  // The four files as the project wrote them, by name.
  const std::map<std::string, std::string>& inputs() const { return inputs_; }
  // A run with `file` holding text, the others as written (none named: all), the steps named in
  // `skipped` left out: every file it wrote, "program/NAME" and "data/NAME", and its messages as
  // "messages"; none when it stopped. The relations between input values are not judged (their
  // questions are another test's).
  std::optional<OutputSet> run(const std::string& file = "", const std::string& text = "",
                               const std::set<std::string>& skipped = {});
  // A run of s, its four files written anew for it, the relations judged as QLVCAL judges them
  // where `judged` (else as the user who goes on after the questions): as run() gives it, or none
  // and the message that stopped it in stop(). The project's own files are put back after it.
  std::optional<OutputSet> run_of(ChangedSample& s, bool judged);
  const std::string& stop() const { return stop_; }

private:
  std::optional<OutputSet> Take(const std::set<std::string>& skipped, bool judged);
  bool ok_ = false;
  ProgramFolder program_;
  TempDir data_;
  std::map<std::string, std::string> inputs_;
  std::set<std::filesystem::path> initial_;
  std::string stop_;
};

// QLVCAL on the project's calculation-input files as the main window writes them, without the
// check before a run (as a hand-edited or older project reaches it).
struct EngineEnd {
  int exit_code = -1;
  std::string err, flag;
  bool results = false; // VNQRES.DAT written
};
EngineEnd RunEngineOn(ChangedSample& s);

// A sound neighbour of a row, the sample changed beside a breach: the check before a run shows no
// box of the row, and the engine's check in this process finds nothing of it (test expectations).
void expect_row_quiet(const eng::Relation& row, const char* sample,
                      const std::function<void(qlv::Project&)>& change);
// QLVCAL on the changed sample's files, written without the check before a run: it stops with a
// message holding `says` and writes no results, or (says empty) computes to the end.
void expect_qlvcal_ends(const char* sample, const std::function<void(qlv::Project&)>& change,
                        const std::string& says);

// The box of the check before a run that a relation row shows (its caption, its head first), and
// where it stands among the boxes; none when the row showed none.
const qlv::MessageRecorder::Entry* box_of(const qlv::MessageRecorder& msg, const eng::Relation& r,
                                          size_t* index = nullptr);

} // namespace qlv_test
