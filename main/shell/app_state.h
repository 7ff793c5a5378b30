// State of the main program that is not project data: the installation's version text, the
// update-check switches and the working data of the checks that outlive their windows.
#pragma once

#include <optional>
#include <string>

#include "main/eccload/ecc_load_state.h"
#include "main/floating/fu_records.h"
#include "main/project/save_project.h"

namespace qlv {

struct AppState {
  std::string SysVer;          // first item of "SYSVER.DAT"; empty when missing
  bool VerCheckFlag = false;   // check for a newer version at start-up
  bool UpdaterPresent = false; // the updater program lies in the program folder
  EccLoadState eccload;        // charts and results of the eccentric-load check, for the run
  FuModule Fu;                 // the floating-stability check's last evaluated state
  // The data as last opened, created, imported or saved, as the "ORG" snapshot holds them. Kept
  // here, so that unsaved changes are found even where the snapshot cannot be written; nullopt
  // when the data could not be written at all (every comparison then finds a change).
  std::optional<ProjectContents> saved;
  // The project files as this program last read or wrote them, to see another program's save.
  ProjectFilesSeen files_seen;
};

} // namespace qlv
