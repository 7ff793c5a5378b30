#include "main/project/save_project.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "main/project/block_file.h"
#include "main/project/conditions_file.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/record_io.h"
#include "main/project/study_point_file.h"
#include "platform/file_lookup.h"
#include "platform/file_set.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"

namespace qlv {
namespace {

namespace fs = std::filesystem;

using FileWriter = bool (*)(Project&, plat::LineWriter&, FileIssue*);

struct FileKind {
  const char* ext;    // project file, after the project's path
  const char* prefix; // program-folder file, before the extension
  const char* project_msg;
  const char* workdir_msg;
  FileWriter write;
};

// The four kinds in the order they are written and compared.
const FileKind kKinds[] = {
    {".TJ2", "VNQJKN.", "条件ファイル(.TJ2)に書き込み出来ません。",
     "計算用条件ファイル(VNQJKN)に書き込み出来ません。", WriteJknFile},
    {".TB2", "VNQBLK.", "壁体構成ブロックファイル(.TB2)に書き込み出来ません。",
     "計算用壁体構成ブロックファイル(VNQBLK)に書き込み出来ません。", WriteBlkFile},
    {".TK2", "VNQKNT.", "検討点ファイル(.TK2)に書き込み出来ません。",
     "計算用検討点ファイル(VNQKNT)に書き込み出来ません。", WriteKntFile},
    {".TD2", "VNQDAP.", "土圧強度ファイル(.TD2)に書き込み出来ません。",
     "計算用土圧強度ファイル(VNQDAP)に書き込み出来ません。", WriteDapFile},
};

fs::path WorkDirFile(const Project& prj, const FileKind& kind, std::string_view ext) {
  return plat::find_nocase(fs::path(prj.WorkDir), std::string(kind.prefix) + std::string(ext));
}

fs::path ProjectFile(std::string_view base, const FileKind& kind) {
  const fs::path p{std::string(base)};
  return plat::find_nocase(p.parent_path(), p.filename().string() + kind.ext);
}

// The four project files of a base path (the project's path without extension), in the order of
// the kinds, as SaveProjectFiles would write them.
std::array<fs::path, 4> ProjectFilePaths(std::string_view base) {
  std::array<fs::path, 4> paths;
  for (int k = 0; k < 4; ++k)
    paths[k] = ProjectFile(base, kKinds[k]);
  return paths;
}

using Lines = std::optional<std::vector<std::string>>;

// The conditions file's title line (0-based): the project's name, right after the data version.
constexpr size_t kJknTitleLine = 1;

// True at the first kind whose lines in the set with extension ext differ from other(k) (line
// count or any line, the conditions file's title line aside with data_only), or where either side
// is missing or unreadable; false when all four agree.
template <class Other>
bool SetDiffers(const Project& prj, std::string_view ext, Other other, bool data_only = false) {
  for (int k = 0; k < 4; ++k) {
    Lines mine = plat::read_lines(WorkDirFile(prj, kKinds[k], ext));
    Lines theirs = other(k);
    if (!mine || !theirs)
      return true;
    if (data_only && k == 0 && mine->size() > kJknTitleLine && theirs->size() > kJknTitleLine)
      (*mine)[kJknTitleLine] = (*theirs)[kJknTitleLine];
    if (*mine != *theirs)
      return true;
  }
  return false;
}

constexpr const char* kNoProjectName = "ファイル名がありません。";

void ShowFailure(const FileKind& kind, int mode, const std::string& reason, UserMessages& msg) {
  std::string m = mode == kSaveProject ? kind.project_msg : kind.workdir_msg;
  if (!reason.empty())
    m += "\r\n" + reason;
  msg.Warning(m);
}

constexpr const char* kMixedSet =
    "次のファイルは中断前の古い内容のままで、ほかのファイルと合っていない可能性があります。";
constexpr const char* kOlderSet =
    "ファイルの置き換えは始まっていませんでした。次のファイルはすべて中断した保存より前の内容"
    "です。";

} // namespace

std::optional<ProjectContents> BuildProjectContents(Project& prj, int mode, UserMessages& msg) {
  ProjectContents contents;
  for (int k = 0; k < 4; ++k) {
    plat::LineWriter out;
    FileIssue issue;
    if (!kKinds[k].write(prj, out, &issue)) {
      ShowFailure(kKinds[k], mode, issue.Text(), msg);
      return std::nullopt;
    }
    contents[k] = out.bytes();
  }
  return contents;
}

bool WriteProjectContents(const Project& prj, const ProjectContents& contents,
                          std::string_view text, int mode, UserMessages& msg,
                          plat::AfterRename after_rename) {
  // A project without a name would be saved as ".TJ2" and its kin wherever the base points.
  if (mode == kSaveProject && fs::path(std::string(text)).filename().empty()) {
    ShowFailure(kKinds[0], mode, kNoProjectName, msg);
    return false;
  }
  // What a stopped save left is kept aside before this one writes its temporary files over it.
  if (mode == kSaveProject) {
    const InterruptedSave left = FindInterruptedSave(text);
    if (left.count > 0)
      msg.Info(std::string(kInterruptedHead) + "\r\n" + kKeptAside + SetInterruptedSaveAside(left));
  }
  // The set is replaced whole: a project mixed of two saves would load as neither.
  std::vector<plat::FileContent> files;
  for (int k = 0; k < 4; ++k)
    files.push_back(
        {mode == kSaveProject ? ProjectFile(text, kKinds[k]) : WorkDirFile(prj, kKinds[k], text),
         contents[k]});
  // The user's files reach the disk before they replace the old ones; the program folder's sets
  // are written again at the next comparison or run.
  const int failed = plat::write_files_atomic(files, after_rename,
                                              mode == kSaveProject ? plat::SetDurability::flushed
                                                                   : plat::SetDurability::cached);
  if (failed >= 0) {
    const int error = errno;
    ShowFailure(kKinds[failed], mode,
                plat::write_failure_reason(error, files[static_cast<size_t>(failed)].path), msg);
    return false;
  }
  return true;
}

bool SaveProjectFiles(Project& prj, std::string_view text, int mode, UserMessages& msg) {
  const std::optional<ProjectContents> contents = BuildProjectContents(prj, mode, msg);
  return contents && WriteProjectContents(prj, *contents, text, mode, msg);
}

bool CompareCalcFiles(const Project& prj, std::string_view extA, std::string_view extB) {
  return SetDiffers(prj, extB,
                    [&](int k) { return plat::read_lines(WorkDirFile(prj, kKinds[k], extA)); });
}

bool ContentsDifferFromSet(const Project& prj, const ProjectContents& contents,
                           std::string_view ext, bool data_only) {
  return SetDiffers(
      prj, ext, [&](int k) { return Lines(plat::split_lines(contents[k])); }, data_only);
}

InterruptedSave FindInterruptedSave(std::string_view base) {
  InterruptedSave s;
  if (base.empty())
    return s;
  s.files = ProjectFilePaths(base);
  for (int k = 0; k < 4; ++k) {
    s.temps[k] = plat::find_nocase(s.files[k].parent_path(),
                                   plat::atomic_temp_path(s.files[k].filename()).string());
    std::error_code ec;
    s.left[k] = fs::is_regular_file(s.temps[k], ec);
    s.count += s.left[k] ? 1 : 0;
  }
  // The files are renamed in the order of the kinds: a rename has been made when the last kind's
  // temporary file is left and another's is gone. Else no file was replaced (the temporary files
  // were being written), and the set is the one of the save before.
  s.mixed = s.left[3] && s.count < 4;
  return s;
}

std::string InterruptedSaveText(std::string_view base) {
  const InterruptedSave s = FindInterruptedSave(base);
  if (s.count == 0)
    return {};
  std::string text = std::string(kInterruptedHead) + "\r\n" + (s.mixed ? kMixedSet : kOlderSet);
  for (int k = 0; k < 4; ++k) {
    if (s.mixed && !s.left[k])
      continue;
    text += "\r\n [" + s.files[k].string() + "]";
    std::error_code ec;
    if (!fs::exists(s.files[k], ec))
      text += " (ファイルがありません)";
    if (s.mixed)
      text += " (新しい内容: " + s.temps[k].filename().string() + ")";
  }
  return text;
}

fs::path AsideName(const fs::path& project_file) {
  return plat::aside_name(project_file, "中断");
}

std::string SetInterruptedSaveAside(const InterruptedSave& s) {
  std::string lines;
  for (int k = 0; k < 4; ++k) {
    if (!s.left[k])
      continue;
    const fs::path aside = AsideName(s.files[k]);
    std::error_code ec;
    fs::rename(s.temps[k], aside, ec);
    lines += "\r\n " + s.temps[k].filename().string() + " → " +
             (ec ? "残せません (" + plat::write_failure_reason(ec.value(), aside) + ")"
                 : aside.filename().string());
  }
  return lines;
}

ProjectFilesSeen ReadProjectFilesSeen(std::string_view base) {
  ProjectFilesSeen seen;
  seen.base = std::string(base);
  if (base.empty())
    return seen;
  const std::array<fs::path, 4> paths = ProjectFilePaths(base);
  for (int k = 0; k < 4; ++k)
    seen.bytes[k] = plat::read_file_bytes(paths[k]);
  return seen;
}

std::vector<fs::path> ProjectFilesChangedSince(const ProjectFilesSeen& seen,
                                               std::string_view base) {
  std::vector<fs::path> changed;
  if (seen.base.empty() || base.empty())
    return changed;
  const std::array<fs::path, 4> then = ProjectFilePaths(seen.base);
  const std::array<fs::path, 4> now = ProjectFilePaths(base);
  for (int k = 0; k < 4; ++k) {
    std::error_code ec;
    if (!fs::exists(now[k], ec))
      continue; // nothing there to lose
    if (now[k] != then[k] && !fs::equivalent(now[k], then[k], ec))
      continue; // another project: the save dialog asked before replacing it
    const std::optional<std::string> bytes = plat::read_file_bytes(now[k]);
    if (!bytes || bytes != seen.bytes[k])
      changed.push_back(now[k]);
  }
  return changed;
}

} // namespace qlv
