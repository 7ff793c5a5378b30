// The engine's check of the relations between input values, run in this process on the
// calculation-input files of a changed sample: the readers and the wall base as QLVCAL takes
// them, then the finding as a value. The relation suites use it per case and start QLVCAL only
// for the end-to-end path.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/check_relations.h"
#include "tests/e2e/support/changed_sample.h"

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

} // namespace qlv_test
