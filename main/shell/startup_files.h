// The files of the program folder that the main program reads or clears at start-up: the version
// text, the marker and option files, and the exchange files a previous run left behind.
#pragma once

#include <filesystem>
#include <string>

#include "main/project/project.h"

namespace qlv {

// Which marker files lie in the program folder (tested once per process).
struct MarkerFiles {
  bool imbrslit = false; // side-wall placement and slits of the caisson dialog
  bool ksnhachi = false; // top band of the caisson dialog
  bool kntlvrot = false; // inclined study planes, passive resistance, move and rotate
  bool kh_trial = false; // seismic-coefficient trial
  bool setekido = false; // liquefaction earth pressure and hydrodynamic pressure
  bool setksnzr = false; // zero dimensions in the caisson dialog
};

// The first item of "SYSVER.DAT" (comma- or line-delimited, a quoted item without its quotes);
// empty when the file is missing, empty or not CP932 text.
std::string GetSysVer(const std::filesystem::path& work_dir);

// Tests the marker files and reads "MARUME.DAT" and "PDT_NO.DAT" the way the engine reads them,
// so both programs take the same switch and report numbers; sets the project's switches.
MarkerFiles ReadStartupFiles(Project& prj, const std::filesystem::path& work_dir);

// Removes the calculation-input files, the snapshots and "KH_TRIAL.CAL" of an earlier run, in
// any letter case; nothing else.
void RemoveStaleExchangeFiles(const std::filesystem::path& work_dir);

} // namespace qlv
