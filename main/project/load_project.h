// Loading a project from its four files, of any data version the program has written.
#pragma once

#include <string>

#include "main/project/project.h"
#include "platform/messages.h"

namespace qlv {

// Reads the project whose conditions file is `path` (extension included; UTF-8 file-system
// path). A path whose last character is "2" (".TJ2" in any letter case) is read in the current
// layout with ".TD2", ".TB2" and ".TK2" beside it; any other (".TJK") in the legacy layout with
// ".TBK" and ".TKT" and without an earth-pressure file. The sibling files take the path without
// its extension as their base and are found in any letter case. The earth-pressure file is read
// from data version 2200 on. After the files: the upgrades of older data (upgrades.h) and, below
// version 3027, the outline of every caisson is rebuilt.
//
// The files are read into a fresh new project (process state carried over). Only when every file
// was read does it replace prj: PrjPath becomes the path without extension, DatVersion and
// LoadedPre2200 those of the files; PrjTitle is the caller's. On a failure the message of the
// file concerned is shown (see the readers; a file that cannot be opened: "FILE READ ERROR" with
// the path and caption "INF", "BLK" or "KNT", or "土圧強度ファイル[<path>] NotFound" with caption
// "オープンエラー "; a file that is not there is named then among the project's files, with what
// writes them), prj is left exactly as it was and the result is false. Notices of what an
// older file could not carry over (information icon) are shown after a successful load only.
// Temporary files left by an interrupted save of the current-layout files are told first
// (InterruptedSaveText, exclamation icon), whether the load then succeeds or not.
bool LoadProjectFiles(Project& prj, const std::string& path, UserMessages& msg);

// Before the project of the conditions file `path` is opened: what a stopped save of it left is
// settled, so that no later save removes it. Where the temporary files make a whole newer set
// (a rename was made; or none was and the four of them read as a project), the notice asks
// (exclamation icon, はい / いいえ / キャンセル): はい takes them (each renamed over its older
// file, as the save would have), いいえ keeps them aside under the names the notice then gives
// (AsideName) and the project opens as it is, キャンセル opens nothing and leaves them. A set the
// save had not finished writing is kept aside, and the notice names where. False after
// キャンセル only. A path of the legacy layout, or without temporary files, passes at once.
// `open`: the project open now, whose process state (the marker files) the newer set is read
// with, as the open will read it.
bool SettleInterruptedSave(const std::string& path, UserMessages& msg,
                           const Project* open = nullptr);

} // namespace qlv
