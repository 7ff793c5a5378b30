// Saving the project: the four project files beside the data, or the same four contents in the
// program folder as the calculation-input files ("CAL") and the comparison snapshots ("ORG",
// "EDT"); and the comparison of two snapshot sets.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/project/project.h"
#include "platform/file_set.h"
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
// stays. The project files (mode 0) are on the disk before the first rename. At a failure the
// failing file's message is shown ("…に書き込み出来ません。", exclamation icon, the program's
// title as caption) with the reason on a second line: why the content was refused, or what the
// system said of the file (a full disk, a read-only file or folder) and the result is false.
// True when all four files were written. Names written trimmed are stored back trimmed. Mode 0
// with a text whose file name is empty (no name, or a folder) writes nothing: the conditions
// file's message says that there is no file name.
bool SaveProjectFiles(Project& prj, std::string_view text, int mode, UserMessages& msg);

// The four contents of a project as SaveProjectFiles writes them, in the order of the kinds.
using ProjectContents = std::array<std::string, 4>;

// The two halves of SaveProjectFiles. The build takes the project as it is (names stored back
// trimmed); nullopt after the message of the kind whose content the writers refuse, in the
// wording of mode. The write puts the four contents in place as SaveProjectFiles does;
// after_rename is called between the renames (tests stop the program there).
std::optional<ProjectContents> BuildProjectContents(Project& prj, int mode, UserMessages& msg);
bool WriteProjectContents(const Project& prj, const ProjectContents& contents,
                          std::string_view text, int mode, UserMessages& msg,
                          plat::AfterRename after_rename = nullptr);

inline constexpr const char* kInterruptedHead = "このデータの前回の保存は途中で中断されています。";
inline constexpr const char* kKeptAside = "中断した保存が残したファイルを次の名前で残しました。";

// A save of the project files of base that was stopped (the program killed, a power failure)
// leaves the temporary files of the files it had not renamed yet. The notice that says so and
// names the files that may be older: those whose temporary files are left, once a rename was
// made (they no longer belong with the others); else all four, which still belong together.
// "" when no temporary file of base is left.
std::string InterruptedSaveText(std::string_view base);

// What a stopped save of base left: the four project files, their temporary files and which of
// these are there. Once a rename was made (`mixed`), the files left hold the newer contents of
// the files not yet renamed, written whole before the first rename; else no file was replaced
// and the temporary files may be whole or cut where the save stopped writing them.
struct InterruptedSave {
  std::array<std::filesystem::path, 4> files, temps;
  std::array<bool, 4> left{};
  int count = 0;
  bool mixed = false;
};
InterruptedSave FindInterruptedSave(std::string_view base);

// The name a temporary file is kept aside under, so that no save removes it: the project file's
// name and ".中断" ("NAME.TK2.中断"), numbered on ("NAME.TK2.中断2") where that name is taken.
std::filesystem::path AsideName(const std::filesystem::path& project_file);

// Moves every temporary file of s to its AsideName. The lines of a notice naming each, or, for
// a file that could not be moved, the reason; empty when none was left.
std::string SetInterruptedSaveAside(const InterruptedSave& s);

// True when the set with extension extA in the program folder differs from the set with extB:
// at the first kind whose two files differ in their number of lines or in any line (exactly, case
// counts, line ends aside), or whose file is missing or unreadable on either side. False when all
// four pairs are equal. The current folder is not changed.
bool CompareCalcFiles(const Project& prj, std::string_view extA, std::string_view extB);

// CompareCalcFiles of contents held in memory against the set with extension ext. With
// data_only, the conditions file's title line (its second, the project's name, which a save
// under another name changes and no calculation takes a value from) is no difference.
bool ContentsDifferFromSet(const Project& prj, const ProjectContents& contents,
                           std::string_view ext, bool data_only = false);

// What the project files of a base path held when they were last read or written; a file that
// was absent then has no bytes.
struct ProjectFilesSeen {
  std::string base; // empty: no project files
  std::array<std::optional<std::string>, 4> bytes;
};

// The project files of base as they are on disk now.
ProjectFilesSeen ReadProjectFilesSeen(std::string_view base);

// The files of a save under base that exist now and are no longer what `seen` holds (or cannot
// be read to tell): files of the same project that another program wrote since. Files of another
// base are not compared.
std::vector<std::filesystem::path> ProjectFilesChangedSince(const ProjectFilesSeen& seen,
                                                            std::string_view base);

} // namespace qlv
