// The File menu's project commands: new, open, save, save as and the block import, the save
// prompt that guards unsaved input, the names and caption of the data set, and the removal of
// the previous calculation's results.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "main/project/data_path.h"
#include "main/project/project.h"
#include "main/project/save_project.h"
#include "main/shell/main_window_view.h"
#include "platform/messages.h"

namespace qlv {

class MainShell;

// Answers of the save prompt.
inline constexpr int kGoOn = 1;
inline constexpr int kCancelled = 2;

// How an open ended.
enum class OpenResult { Opened, Cancelled, Failed };

// Stores every page and writes the "EDT" snapshot, then asks the save question (Yes, No,
// Cancel) when the data differ from those last opened, created, imported or saved. Those are kept
// in memory beside the "ORG" snapshot, so a snapshot that cannot be written changes nothing. Yes
// saves (an untitled set under a name chosen in the save dialog; project files another program
// saved meanwhile only when the user agrees to replace them). kCancelled for Cancel, a cancelled
// dialog, a save declined or failed; kGoOn otherwise.
int ConfirmSaveChanges(MainShell& sh, MainWindowView& view);

// The current data written as the snapshot set ext in the program folder (the automatic crest
// level applied). The contents are returned even when the set could not be written (after its
// message), so that no decision rests on the files; nullopt when the data cannot be written at
// all (after the message).
std::optional<ProjectContents> WriteSnapshot(MainShell& sh, const char* ext);

// The names of the data set from a full project path (extension included); "" makes it
// untitled and clears PrjPath and SidePath.
void SetProjectNames(Project& prj, const std::string& path);

// Data older than version 2200, just opened: the crest level is set at the top of the data, where
// the fitted view ends.
void ApplyPre2200Crest(Project& prj);

// The save-as dialog: the path chosen, always ending in ".tj2", or "" when nothing may be saved
// (cancelled, or a path of 255 bytes or more, which is refused with a message).
std::string ShowSaveAsDialog(MainShell& sh);

// Opens a data set: from the open dialog (from_recent false) or the given path. The data in
// memory change only when the whole set was read.
OpenResult OpenProject(MainShell& sh, MainWindowView& view, const std::string& path,
                       bool from_recent);

// mode 0: the menu command (after the save prompt); -1: the start-up (no prompt).
void NewProject(MainShell& sh, MainWindowView& view, int mode);

// mode 0: overwrite (asks a name for an untitled set), -1: save as. Project files that another
// program saved since they were opened or saved here are replaced only after a question naming
// them (No saves nothing).
void SaveProject(MainShell& sh, MainWindowView& view, int mode);

// mnuFileOpenVNBBLK Click: the wall blocks of a breakwater block file as a new untitled set.
void ImportBlocks(MainShell& sh, MainWindowView& view);

// Window caption: program caption, " - ", title.
void RenewCaption(const Project& prj, MainWindowView& view);

// True when the path is too long for the project files: 255 bytes or more in CP932.
bool ProjectPathTooLong(const std::string& path);

// True when the program folder holds a report (".PDT") or a results file of the engine (its CSV
// files, "TR_RES.CSV"): what an open, a new data set or an import says it removes before it does.
bool HasKeepableResults(const std::filesystem::path& work_dir);

// Removes the result and report files of the last calculation from the program folder (names
// matched without regard to case). A file that cannot be removed is named in a message.
// `remove` deletes one file and tells whether it is gone (the file system by default).
using FileRemover = std::function<bool(const std::filesystem::path&)>;
void DeleteResultFiles(const std::filesystem::path& work_dir, UserMessages& msg,
                       const FileRemover& remove = {});

} // namespace qlv
