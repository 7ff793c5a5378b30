// The inputs of the floating-stability dialog and their files beside the project: the settings
// file ".KFD" (inputs, 21 lines) and the result file ".KFU" (4 lines).
#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "main/floating/fu_records.h"
#include "main/project/project.h"

namespace qlv {

inline constexpr int kFuBoxCnt = 20;

// One input box: caption, where its value goes (FuInput or, for a name, FuInputName) and the
// text it shows when no settings file is read.
struct FuBoxField {
  const char* Caption;
  bool IsName;
  int Index;
  const char* Default;
};
extern const std::array<FuBoxField, kFuBoxCnt> kFuBoxes;

// The box whose text has four decimals.
inline constexpr int kFuBoxGxTol = 6;

// The inputs the default texts give (MatOpt 0).
FuInputs FuDefaultInputs();

// The settings file: boxes 0..9, the mat option, boxes 10..19, one item a line. A file that ends
// before the mat option, or a number line that does not read as a number, gives nullopt (the
// file counts as absent); a file ending before one of the later groups gives that group's
// defaults.
std::optional<FuInputs> ReadFuSettings(const std::filesystem::path& path);
bool WriteFuSettings(const std::filesystem::path& path, const FuInputs& in);

// The result file: 1, the final draft to three decimals, the mat thickness and unit weight.
bool WriteFuResultFile(const std::filesystem::path& path, double draft, double matT,
                       double matGamma);

// Path of a side file (".KFD", ".KFU"): beside the project, or "UNTITLED" + ext in the program
// folder while the project has no title or no path.
std::filesystem::path FuSideFile(const Project& prj, const char* ext);

// The settings file to read at Load: none for an untitled project.
std::optional<std::filesystem::path> FuSettingsToRead(const Project& prj);

} // namespace qlv
