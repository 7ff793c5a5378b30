/*
 * Prepares a calculation run from a saved project without the main window. A sample is first
 * copied into the data folder, then the copy is loaded and its inputs written; an existing project
 * instead goes through the startup settings and the run's own input check. The first step that
 * fails ends the run with false.
 */
#include "tools/samples/calc_inputs.h"

#include <memory>

#include "main/project/load_project.h"
#include "main/project/save_project.h"
#include "main/shell/calc_run.h"
#include "main/shell/project_commands.h"
#include "main/shell/startup_files.h"

namespace qlv::samples {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProjectExts[] = {".TJ2", ".TB2", ".TK2", ".TD2"};

} // namespace

bool WriteCalcInputs(const fs::path& tj2, const fs::path& program_folder, UserMessages& msg) {
  auto prj = std::make_unique<Project>();
  prj->WorkDir = program_folder.string();
  if (!LoadProjectFiles(*prj, tj2.string(), msg))
    return false;
  // Written only after the project has loaded, so a failed load leaves the previous path in place.
  // Only the last extension goes: "a.b.TJ2" gives "a.b".
  if (!WriteDtPath(program_folder, fs::path(tj2).replace_extension().string(), msg))
    return false;
  return SaveProjectFiles(*prj, "CAL", kSaveWorkDir, msg);
}

bool PrepareProjectRun(const fs::path& tj2, const fs::path& program_folder, UserMessages& msg) {
  auto prj = std::make_unique<Project>();
  prj->WorkDir = program_folder.string();
  // The check judges as the main program started in that folder would (SETKSNZR.DAT).
  ReadStartupFiles(*prj, program_folder);
  if (!LoadProjectFiles(*prj, tj2.string(), msg))
    return false;
  SetProjectNames(*prj, tj2.string());
  ApplyPre2200Crest(*prj);
  return WriteRunInputs(*prj, program_folder, msg);
}

bool PrepareSampleRun(const Sample& s, const fs::path& examples_root,
                      const fs::path& program_folder, const fs::path& data_folder,
                      UserMessages& msg) {
  std::error_code ec;
  // The error is not tested here, because a missing folder makes the first copy below fail.
  fs::create_directories(data_folder, ec);
  const fs::path from = SampleBase(examples_root, s);
  const fs::path to = data_folder / s.title;
  for (const char* ext : kProjectExts) {
    // Appending the extension keeps a dot inside the title, which replace_extension would cut.
    fs::copy_file(from.string() + ext, to.string() + ext, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      msg.Warning("サンプルのファイルをコピーできません。\r\n" + from.string() + ext);
      // Files copied before the failure stay in the data folder.
      return false;
    }
  }
  return WriteCalcInputs(to.string() + ".TJ2", program_folder, msg);
}

} // namespace qlv::samples
