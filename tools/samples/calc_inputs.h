// What the main window leaves in the program folder before it starts the engine, for a project
// on disk: the data-path file "DT_PATH" and the four calculation-input files "VNQ*.CAL".
#pragma once

#include <filesystem>

#include "platform/messages.h"
#include "tools/samples/sample_projects.h"

namespace qlv::samples {

// Loads the project whose conditions file is tj2 and writes, into program_folder, "DT_PATH"
// (tj2 without its extension as its one line; a UTF-8 file-system path) and "VNQJKN.CAL",
// "VNQBLK.CAL", "VNQKNT.CAL", "VNQDAP.CAL". False, after the loader's or writer's message, when a
// file could not be read or written.
bool WriteCalcInputs(const std::filesystem::path& tj2, const std::filesystem::path& program_folder,
                     UserMessages& msg);

// What the main window's calculation command leaves in program_folder for the project whose
// conditions file is tj2 (.TJ2, or the older .TJK), opened as the open command opens it: the
// input check, "DT_PATH" (the project path without extension, so the exports land beside the
// project) and "VNQ*.CAL". False, after the loader's, the check's or the writer's message, when
// the engine may not start.
bool PrepareProjectRun(const std::filesystem::path& tj2,
                       const std::filesystem::path& program_folder, UserMessages& msg);

// Copies the sample's four project files into data_folder (so that the engine's exports beside
// the data never land in examples/) and writes the calculation inputs for that copy into
// program_folder; its data path is data_folder / title.
bool PrepareSampleRun(const Sample& s, const std::filesystem::path& examples_root,
                      const std::filesystem::path& program_folder,
                      const std::filesystem::path& data_folder, UserMessages& msg);

} // namespace qlv::samples
