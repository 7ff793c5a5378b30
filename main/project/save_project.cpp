#include "main/project/save_project.h"

#include <filesystem>
#include <vector>

#include "main/project/block_file.h"
#include "main/project/conditions_file.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/record_io.h"
#include "main/project/study_point_file.h"
#include "platform/file_lookup.h"
#include "platform/file_set.h"
#include "platform/text_file.h"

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

} // namespace

bool SaveProjectFiles(Project& prj, std::string_view text, int mode, UserMessages& msg) {
  auto fail = [&](const FileKind& kind, const std::string& reason) {
    std::string m = mode == kSaveProject ? kind.project_msg : kind.workdir_msg;
    if (!reason.empty())
      m += "\r\n" + reason;
    msg.Warning(m);
    return false;
  };

  plat::LineWriter out[4];
  for (int k = 0; k < 4; ++k) {
    FileIssue issue;
    if (!kKinds[k].write(prj, out[k], &issue))
      return fail(kKinds[k], issue.Text());
  }
  // The set is replaced whole: a project mixed of two saves would load as neither.
  std::vector<plat::FileContent> files;
  for (int k = 0; k < 4; ++k) {
    const FileKind& kind = kKinds[k];
    files.push_back({mode == kSaveProject ? ProjectFile(text, kind) : WorkDirFile(prj, kind, text),
                     out[k].bytes()});
  }
  const int failed = plat::write_files_atomic(files);
  if (failed >= 0)
    return fail(kKinds[failed], "");
  return true;
}

bool CompareCalcFiles(const Project& prj, std::string_view extA, std::string_view extB) {
  for (const FileKind& kind : kKinds) {
    const auto a = plat::read_lines(WorkDirFile(prj, kind, extA));
    const auto b = plat::read_lines(WorkDirFile(prj, kind, extB));
    if (!a || !b || *a != *b)
      return true;
  }
  return false;
}

} // namespace qlv
