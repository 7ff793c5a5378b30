#include "main/project/load_project.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main/project/block_file.h"
#include "main/project/block_outline.h"
#include "main/project/conditions_file.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/layout_io.h"
#include "main/project/project_defaults.h"
#include "main/project/save_project.h"
#include "main/project/study_point_file.h"
#include "main/project/upgrades.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "platform/write_failure.h"

namespace qlv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCannotOpen = "ファイルを開けません。";

// The file of the project's base name with another extension, in any letter case; with suffix,
// the file of that name and the suffix (a temporary file of a stopped save).
fs::path Sibling(const fs::path& base, const char* ext, const std::string& suffix = {}) {
  return plat::find_nocase(base.parent_path(), base.filename().string() + ext + suffix);
}

// The files of a project in the order README and the save dialog name them, with what each
// holds: the current layout's four and the legacy layout's three.
struct ProjectFileKind {
  const char* ext;
  const char* holds;
};
constexpr ProjectFileKind kCurrentFiles[] = {
    {".TJ2", "設計条件"}, {".TB2", "壁体構成"}, {".TK2", "検討点"}, {".TD2", "土圧強度"}};
constexpr ProjectFileKind kLegacyFiles[] = {
    {".TJK", "設計条件"}, {".TBK", "壁体構成"}, {".TKT", "検討点"}};

// Said after the message of a project file that is not there: which of the project's files it
// is, that a project is those files together, and what writes them. A file copied or sent
// without the others is the usual cause.
std::string MissingFileText(const fs::path& missing, bool current) {
  const std::string name = fs::path(missing).replace_extension().filename().string();
  const std::string ext = missing.extension().string();
  std::string list, which;
  const ProjectFileKind* first = current ? std::begin(kCurrentFiles) : std::begin(kLegacyFiles);
  const ProjectFileKind* last = current ? std::end(kCurrentFiles) : std::end(kLegacyFiles);
  for (const ProjectFileKind* k = first; k != last; ++k) {
    const std::string file = name + k->ext + " (" + k->holds + ")";
    list += (list.empty() ? "" : "、") + file;
    if (plat::equal_nocase(ext, k->ext))
      which = file;
  }
  return std::string("\r\nプロジェクトは同じ名前の") + (current ? "4" : "3") + "つのファイル " +
         list + " です。\r\nこのうち " + which +
         " がありません。\r\nメインプログラムでプロジェクトを保存すると、.TJ2、.TB2、.TK2、.TD2 の"
         "4つのファイルがそろって書き出されます。コピーや移動は、そろったファイルを一緒に行ってくだ"
         "さい。";
}

// Reads one of the files that report "FILE READ ERROR" under their caption.
template <class Read>
bool ReadFile(const fs::path& path, bool current, const char* caption, UserMessages& msg,
              Read read) {
  const auto lines = plat::read_lines(path);
  if (!lines) {
    std::error_code ec;
    if (!fs::exists(path, ec))
      msg.Warning("FILE READ ERROR\r\n[" + path.string() + "]" + MissingFileText(path, current),
                  caption);
    else
      layout::ShowReadError(FileIssue{0, kCannotOpen}, caption, path.string(), msg);
    return false;
  }
  return read(*lines, path.string());
}

// Notices of what an older file could not carry over are shown once the load has succeeded; a
// failed load replaces nothing, so they go with it. Warnings and questions pass at once.
class NoticesAfterLoad : public UserMessages {
public:
  explicit NoticesAfterLoad(UserMessages& out) : out_(out) {}
  void Show(const std::string& text, const std::string& caption, MsgIcon icon) override {
    if (icon == MsgIcon::Info)
      held_.push_back({text, caption});
    else
      out_.Show(text, caption, icon);
  }
  MsgAnswer Ask(const std::string& text, const std::string& caption, MsgButtons buttons,
                MsgIcon icon, std::optional<MsgAnswer> default_button) override {
    return out_.Ask(text, caption, buttons, icon, default_button);
  }
  void Release() {
    for (const auto& [text, caption] : held_)
      out_.Show(text, caption, MsgIcon::Info);
  }

private:
  UserMessages& out_;
  std::vector<std::pair<std::string, std::string>> held_;
};

// suffix: the files read are those of the project's names followed by it.
bool ReadInto(Project& q, const std::string& path, UserMessages& msg,
              const std::string& suffix = {}) {
  const bool current = !path.empty() && path.back() == '2';
  const fs::path base = fs::path(path).replace_extension();
  int version = current ? 2000 : 1000;

  JknLaterLines later;
  if (!ReadFile(path + suffix, current, "INF", msg,
                [&](const auto& lines, const std::string& name) {
                  return ReadJknFile(q, lines, version, name, msg, &later);
                }))
    return false;
  q.DatVersion = version;

  for (int c = 0; c < kCaseCnt; ++c)
    q.DapDat[c].Case = -1;
  if (version >= 2200) {
    const fs::path dap = Sibling(base, ".TD2", suffix);
    const auto lines = plat::read_lines(dap);
    if (!lines) {
      std::error_code ec;
      msg.Warning("土圧強度ファイル[" + dap.string() + "] NotFound" +
                      (fs::exists(dap, ec) ? std::string() : MissingFileText(dap, current)),
                  "オープンエラー ");
      return false;
    }
    if (!ReadDapFile(q, *lines, version, dap.string(), msg))
      return false;
  }

  if (!ReadFile(Sibling(base, current ? ".TB2" : ".TBK", suffix), current, "BLK", msg,
                [&](const auto& lines, const std::string& name) {
                  return ReadBlkFile(q, lines, version, name, msg);
                }))
    return false;
  // The class limits are in kN/m³: gravitational files are classed once converted (below).
  if (version >= 2000 && version < 3000)
    DeriveBlockWeightClasses(q);
  // Caissons of these versions were stored without the outline the engine reads.
  if (version < 3027)
    for (int slot = 0; slot < kBlkMax; ++slot)
      if (q.BlkDat[slot].Kind == kKindCaisson)
        CalcBlkOutline(q, slot);
  RebuildDepartingOutlines(q, &msg);

  if (!ReadFile(Sibling(base, current ? ".TK2" : ".TKT", suffix), current, "KNT", msg,
                [&](const auto& lines, const std::string& name) {
                  return ReadKntFile(q, lines, version, name, msg);
                }))
    return false;
  if (!CheckJknAfterBlocks(q, later, path, msg))
    return false;

  UpgradeEarlyVersions(q);
  if (version < 2000) {
    ConvertToSiUnits(q);
    DeriveBlockWeightClasses(q);
  }
  q.PrjPath = base.string();
  return true;
}

constexpr const char* kTakeQuestion =
    "\r\n新しい内容を使いますか？\r\n"
    " はい: 新しい内容に置き換えて開きます (中断した保存を終えます)。\r\n"
    " いいえ: 新しい内容を別の名前で残し、今のファイルのまま開きます。\r\n"
    " キャンセル: 開きません。";
constexpr const char* kUnfinished = "\r\n中断した保存は新しい内容を書き終えていませんでした。";

// Renames the temporary files over their files: the stopped save completed. The reason of the
// first that could not be, or "".
std::string TakeInterruptedSave(const InterruptedSave& s) {
  for (int k = 0; k < 4; ++k) {
    if (!s.left[k])
      continue;
    std::error_code ec;
    fs::rename(s.temps[k], s.files[k], ec);
    if (ec)
      return plat::write_failure_reason(ec.value(), s.files[k]);
  }
  return {};
}

} // namespace

bool SettleInterruptedSave(const std::string& path, UserMessages& msg, const Project* open) {
  if (path.empty() || path.back() != '2')
    return true;
  const std::string base = fs::path(path).replace_extension().string();
  const InterruptedSave s = FindInterruptedSave(base);
  if (s.count == 0)
    return true;
  const std::string notice = InterruptedSaveText(base);
  // Before the first rename the temporary files are a newer set only when all four were written
  // whole: the readers refuse a file cut short.
  bool whole = s.mixed;
  if (!whole && s.count == 4) {
    Project read;
    if (open)
      CarryOverToNewProject(*open, read);
    MessageRecorder quiet;
    const std::string temp_suffix = plat::atomic_temp_path("").string(); // ".tmp~"
    whole = ReadInto(read, path, quiet, temp_suffix);
  }
  if (!whole) {
    msg.Warning(notice + kUnfinished + kKeptAside + SetInterruptedSaveAside(s));
    return true;
  }
  switch (msg.Ask(notice + kTakeQuestion, kAppTitle, MsgButtons::YesNoCancel, MsgIcon::Warning,
                  MsgAnswer::Yes)) {
  case MsgAnswer::Yes:
    if (const std::string why = TakeInterruptedSave(s); !why.empty())
      msg.Warning(std::string(kInterruptedHead) + "\r\n新しい内容に置き換えられません。\r\n" + why);
    return true;
  case MsgAnswer::No:
    msg.Info(std::string(kInterruptedHead) + "\r\n" + kKeptAside + SetInterruptedSaveAside(s));
    return true;
  default:
    return false;
  }
}

bool LoadProjectFiles(Project& prj, const std::string& path, UserMessages& msg) {
  // The files are read into a new project that takes only the process state and the few carried
  // items of the open one (copying and resetting the whole open project cost more than reading
  // most files); the open project itself is replaced only by a complete load. The new project
  // lives on the stack: a heap block of half a megabyte would be mapped afresh for every load.
  // Said first: a set mixed of two saves may well fail to load, and the reason is this.
  if (!path.empty() && path.back() == '2') {
    const std::string interrupted =
        InterruptedSaveText(fs::path(path).replace_extension().string());
    if (!interrupted.empty())
      msg.Warning(interrupted);
  }
  Project fresh;
  CarryOverToNewProject(prj, fresh);
  NoticesAfterLoad notices(msg);
  if (!ReadInto(fresh, path, notices))
    return false;
  prj = std::move(fresh);
  notices.Release();
  return true;
}

} // namespace qlv
