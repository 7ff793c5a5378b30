// Golden copies of the engine's outputs: one folder per sample under tests/e2e/golden, holding
// every output file as written except the run date and time, which are replaced by a fixed
// stamp. Regenerate with QLV_UPDATE_GOLDEN=1 (see README.md) and review the diff like code.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/support/sample_run.h"

namespace qlv_test {

// The run date and time replaced: line 2 of a report text file (.PDT) begins with six numbers
// of four characters, and line 2 of "VNQHSK.DAT" holds them as items 3 to 8. Every other byte
// stays as it is.
std::string normalise_output(std::string_view name, std::string_view bytes);
OutputSet normalise_outputs(const OutputSet& outputs);

// Every file under dir, named by its path relative to dir with "/" separators.
OutputSet read_golden(const std::filesystem::path& dir);

// Replaces the content of dir with the set.
void write_golden(const std::filesystem::path& dir, const OutputSet& set);

// One line per difference (a file missing on either side, the first differing line of a file);
// empty when both sets are equal byte for byte.
std::vector<std::string> golden_differences(const OutputSet& golden, const OutputSet& actual);

// QLV_UPDATE_GOLDEN=1: the tests write the golden copies instead of comparing.
bool update_golden_requested();

} // namespace qlv_test
