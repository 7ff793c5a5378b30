// Saving the project: the four project files beside the data, or the same four contents in the
// program folder as the calculation-input files ("CAL") and the comparison snapshots ("ORG",
// "EDT"); and the comparison of two snapshot sets.
#pragma once

#include <string>
#include <string_view>

#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

// The modes of SaveProjectFiles.
inline constexpr int kSaveProject = 0; // text: the project's path without extension
inline constexpr int kSaveWorkDir = 1; // text: an extension without the dot

// Writes conditions, wall blocks, study points and earth-pressure input, in this order. Mode 0:
// text + ".TJ2", ".TB2", ".TK2", ".TD2". Any other mode: "VNQJKN.", "VNQBLK.", "VNQKNT.",
// "VNQDAP." + text in the program folder prj.WorkDir. An existing file of the name in another
// letter case is the one replaced. The current folder is not changed.
//
// All four contents are built first: a content the writers refuse touches no file. The four
// files are then written as temporary files beside their targets and renamed over them only when
// all four are written, so the set is replaced whole or left as it was, and no temporary file
// stays. At a failure the failing file's message is shown ("…に書き込み出来ません。",
// exclamation icon, the program's title as caption; a refused content adds the reason on a
// second line) and the result is false. True when all four files were written. Names written
// trimmed are stored back trimmed.
bool SaveProjectFiles(Project& prj, std::string_view text, int mode, UserMessages& msg);

// True when the set with extension extA in the program folder differs from the set with extB:
// at the first kind whose two files differ in their number of lines or in any line (exactly, case
// counts, line ends aside), or whose file is missing or unreadable on either side. False when all
// four pairs are equal. The current folder is not changed.
bool CompareCalcFiles(const Project& prj, std::string_view extA, std::string_view extB);

} // namespace qlv
