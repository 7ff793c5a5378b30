#include "main/shell/project_commands.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "main/project/blk_import.h"
#include "main/project/load_project.h"
#include "main/project/project_defaults.h"
#include "main/project/save_project.h"
#include "main/project/strtool.h"
#include "main/section/section_data.h"
#include "main/section/view_state.h"
#include "main/shell/main_shell.h"
#include "main/shell/page_switch.h"
#include "main/shell/recent_files.h"
#include "main/shell/shell_texts.h"
#include "main/summary/summary_csv.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "report_files/check_files.h"
#include "report_files/wedge_files.h"

namespace qlv {
namespace fs = std::filesystem;
namespace {

// A path of this many CP932 bytes or more cannot be a project path.
constexpr int kPathByteLimit = 255;

// The four files of the initial-values project, tested in this order.
constexpr const char* kInitialFiles[] = {"初期値.TJ2", "初期値.TD2", "初期値.TB2", "初期値.TK2"};

// Results and reports of a calculation. Beyond the list of the original program: the earth
// pressure figure of the back face, the list of checks not made beside VNQRES.DAT, the summary's
// table file, which names no project and would pass for the summary of the next one's results,
// and after the list the engine's check files, which would otherwise stay from another data set
// or from a run that stopped before writing them. The trial-wedge tool's report and figure, which
// the original list removes too, are left (WedgeToolFile).
constexpr const char* kResultPatterns[] = {
    "*.PDT",       "VNQ*.PDT",    "B*.PFM",       "F*.PFM",       "M_*.PFM",       "M_*.PZK",
    "CHKLST*.PFM", "CHKCNT.TMP",  "CHKLIST.TMP",  "VNQRES.DAT",   "VNQHSK.DAT",    "VNQSBL.DAT",
    "VNQMTM.DAT",  "TR_RES.CSV",  "ANKT.DAT",     "*SKJKN.PZA",   "*SKJKNS.PZA",   "*DOATSU.PZA",
    "*JSKAJY.PZA", "*ZANSUI.PZA", "*HAATSU.PZA",  "*JIJYU.PZA",   "*FURYOKUA.PZA", "*FURYOKUB.PZA",
    "*DOSUI.PZA",  "*SHIJI.PZA",  "*KEKA.PZA",    "*KEKB.PZA",    "*SUBERIL.PZA",  "*HSKKJ.PZA",
    "*SNAKA.PZA",  "*TRIALG.PZA", "VNQKHBSP.DAT", "*URAGOME.PZA", "VNQSKIP.DAT",   kSummaryCsvName};

constexpr const char* kSavePromptText = "現在開いているデータが保存されていません。保存しますか？";
constexpr const char* kSavePromptCaption = "保存確認";
constexpr const char* kChangedElsewhereHead =
    "次のファイルは、このデータを開いた後または保存した後に変更されています。";
constexpr const char* kChangedElsewhereTail =
    "\r\n\r\n上書きすると、その変更は失われます。上書きしますか？";
constexpr const char* kChangedElsewhereCaption = "上書き確認";
constexpr const char* kTooLongHead =
    "ファイル名(フォルダ名含む)が255文字を超えます。\r\nフォルダ階層が深いことが原因として考えられ"
    "ます。\r\n\r\n";
constexpr const char* kStop = "\r\n処理を中止します";
// Said before an open, a new data set or an import removes the last calculation's results.
constexpr const char* kResultsGoText =
    "前回の計算の結果 (帳票、CSV ファイルなど) を、次のフォルダーから削除します。\r\n%s\r\n\r\n"
    "残す場合は、この画面を閉じる前に別のフォルダーへコピーしてください。";
constexpr const char* kResultsGoCaption = "計算結果の削除";

bool EndsWithNocase(const std::string& s, std::string_view ext) {
  if (s.size() < ext.size())
    return false;
  return std::equal(ext.begin(), ext.end(), s.end() - static_cast<std::ptrdiff_t>(ext.size()),
                    [](char a, char b) {
                      auto up = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; };
                      return up(a) == up(b);
                    });
}

// The names a save may change, kept to be put back when the save fails.
struct Names {
  std::string PrjPath, SidePath, PrjTitle, SideTitle, LastDlgPath, PrjDlgDir, JknFileTitle;
};

Names TakeNames(const Project& p) {
  return {p.PrjPath,     p.SidePath,  p.PrjTitle,    p.SideTitle,
          p.LastDlgPath, p.PrjDlgDir, p.JknFileTitle};
}

void PutNames(Project& p, const Names& n) {
  p.PrjPath = n.PrjPath;
  p.SidePath = n.SidePath;
  p.PrjTitle = n.PrjTitle;
  p.SideTitle = n.SideTitle;
  p.LastDlgPath = n.LastDlgPath;
  p.PrjDlgDir = n.PrjDlgDir;
  p.JknFileTitle = n.JknFileTitle;
}

// After an open, a new data set or an import: the data count as saved, and the project files
// as they are on disk now are what a later save may replace without asking.
void MarkOpened(MainShell& sh) {
  sh.app.saved = WriteSnapshot(sh, "ORG");
  sh.app.files_seen = ReadProjectFilesSeen(sh.prj().PrjPath);
}

// Project files that another program saved since this one opened or saved them are replaced only
// when the user agrees; the files are named.
bool OverwriteAllowed(MainShell& sh) {
  const std::vector<fs::path> changed =
      ProjectFilesChangedSince(sh.app.files_seen, sh.prj().PrjPath);
  if (changed.empty())
    return true;
  std::string text = kChangedElsewhereHead;
  for (const fs::path& f : changed)
    text += "\r\n [" + f.string() + "]";
  text += kChangedElsewhereTail;
  return sh.ports.msg.Ask(text, kChangedElsewhereCaption, MsgButtons::YesNo, MsgIcon::Warning,
                          MsgAnswer::No) == MsgAnswer::Yes;
}

// Saves the four project files, under new_path when it is given (its names taken first), and
// then the "ORG" snapshot. False when a file could not be written or the user would not replace
// files changed elsewhere: the names are put back and the data still count as unsaved. new_path
// becomes the conditions file as written, whose extension the writer spells.
bool SaveUnder(MainShell& sh, std::string& new_path) {
  Project& prj = sh.prj();
  const Names old = TakeNames(prj);
  if (!new_path.empty()) {
    SetProjectNames(prj, new_path);
    prj.JknFileTitle = prj.PrjTitle;
  }
  ApplyAutoCrest(prj);
  const std::optional<ProjectContents> contents =
      BuildProjectContents(prj, kSaveProject, sh.ports.msg);
  if (!contents || !OverwriteAllowed(sh) ||
      !WriteProjectContents(prj, *contents, prj.PrjPath, kSaveProject, sh.ports.msg)) {
    PutNames(prj, old);
    return false;
  }
  if (!new_path.empty()) {
    const fs::path written(prj.PrjPath + ".TJ2");
    new_path = plat::find_nocase(written.parent_path(), written.filename().string()).string();
    prj.LastDlgPath = new_path;
  }
  WriteProjectContents(prj, *contents, "ORG", kSaveWorkDir, sh.ports.msg);
  sh.app.saved = contents;
  sh.app.files_seen.base = prj.PrjPath;
  std::copy(contents->begin(), contents->end(), sh.app.files_seen.bytes.begin());
  return true;
}

plat::FileDialogRequest OpenRequest(const Project& prj) {
  plat::FileDialogRequest r;
  r.initial_dir = prj.PrjDlgDir;
  r.filters = {{"Harvolt2007 or システム２", {"*.tj2"}}, {"Harvoltシステム", {"*.tjk"}}};
  r.must_exist = true;
  return r;
}

plat::FileDialogRequest SaveAsRequest(const Project& prj) {
  plat::FileDialogRequest r;
  r.save = true;
  r.initial_dir = prj.PrjDlgDir;
  r.initial_name = prj.PrjTitle;
  r.filters = {{"Harvolt2007 or システム２", {"*.tj2"}}};
  r.confirm_overwrite = true;
  r.default_suffix = "tj2";
  return r;
}

plat::FileDialogRequest ImportRequest(const Project& prj) {
  plat::FileDialogRequest r;
  r.initial_dir = prj.ImportDlgDir;
  r.filters = {{"Moltrane2007 or システム２", {"*.cb2"}}, {"Moltraneシステム", {"*.cbk"}}};
  r.must_exist = true;
  return r;
}

// "*" matches any run of characters; letters compare without regard to ASCII case.
bool MatchNocase(std::string_view pat, std::string_view name) {
  auto up = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; };
  size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pat.size() && pat[p] == '*') {
      star = p++;
      mark = n;
    } else if (p < pat.size() && up(pat[p]) == up(name[n])) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*')
    ++p;
  return p == pat.size();
}

// A file of the trial-wedge tool, which it alone writes and replaces: no project's result, and
// not removed with them.
bool WedgeToolFile(const std::string& name) {
  return std::any_of(std::begin(wedge::kWedgeOutputs), std::end(wedge::kWedgeOutputs),
                     [&](const char* f) { return plat::equal_nocase(f, name); });
}

// A report or a results file a user may want to keep; the engine's work files go unannounced.
bool KeepableResult(const std::string& name) {
  if (WedgeToolFile(name))
    return false;
  if (MatchNocase("*.PDT", name) || MatchNocase("TR_RES.CSV", name) ||
      MatchNocase(kSummaryCsvName, name))
    return true;
  return std::any_of(std::begin(eng::kCheckFiles), std::end(eng::kCheckFiles),
                     [&](const char* f) { return MatchNocase(f, name); });
}

// The removal of the last results when the data set changes, said first where there are any.
void RemoveLastResults(MainShell& sh) {
  if (HasKeepableResults(sh.WorkDir()))
    sh.ports.msg.Show(plat::fmt(kResultsGoText, sh.WorkDir().string().c_str()), kResultsGoCaption,
                      MsgIcon::Info);
  DeleteResultFiles(sh.WorkDir(), sh.ports.msg);
}

void NewDataSet(MainShell& sh) {
  for (InputPage* page : sh.pages)
    if (page)
      page->NewDataSet();
}

} // namespace

std::optional<ProjectContents> WriteSnapshot(MainShell& sh, const char* ext) {
  Project& prj = sh.prj();
  // A snapshot always holds the automatic crest level the canvas shows.
  ApplyAutoCrest(prj);
  std::optional<ProjectContents> contents = BuildProjectContents(prj, kSaveWorkDir, sh.ports.msg);
  if (contents)
    WriteProjectContents(prj, *contents, ext, kSaveWorkDir, sh.ports.msg);
  return contents;
}

void RenewCaption(const Project& prj, MainWindowView& view) {
  view.SetCaption(prj.AppCaption + " - " + prj.PrjTitle);
}

bool ProjectPathTooLong(const std::string& path) {
  return ByteLen(path) >= kPathByteLimit;
}

void SetProjectNames(Project& prj, const std::string& path) {
  if (path.empty()) {
    prj.PrjTitle = kUntitled;
    prj.SideTitle = prj.PrjTitle;
    prj.PrjPath.clear();
    prj.SidePath.clear();
    return;
  }
  // Only a real project extension goes: a name chosen without one keeps all its characters.
  const bool ext = EndsWithNocase(path, ".tj2") || EndsWithNocase(path, ".tjk");
  const std::string base = ext ? path.substr(0, path.size() - 4) : path;
  prj.LastDlgPath = path;
  prj.PrjPath = base;
  prj.SidePath = base;
  const size_t sep = base.find_last_of("/\\");
  prj.PrjDlgDir = sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
  prj.PrjTitle = sep == std::string::npos ? base : base.substr(sep + 1);
  prj.SideTitle = prj.PrjTitle;
}

void ApplyPre2200Crest(Project& prj) {
  if (prj.LoadedPre2200 == 1)
    prj.JknTopLv = SectionDataExtent(prj).Ymax;
}

std::string ShowSaveAsDialog(MainShell& sh) {
  std::optional<std::string> chosen = sh.ports.dialogs.Choose(SaveAsRequest(sh.prj()));
  if (!chosen || chosen->empty())
    return "";
  std::string path = *chosen;
  if (!EndsWithNocase(path, ".tj2"))
    path += ".tj2";
  if (ProjectPathTooLong(path)) {
    sh.ports.msg.Show(std::string(kTooLongHead) + "フォルダ階層、ファイル名を確認して下さい。" +
                          kStop,
                      "名前を付けて保存", MsgIcon::None);
    return "";
  }
  return path;
}

int ConfirmSaveChanges(MainShell& sh, MainWindowView& view) {
  Project& prj = sh.prj();
  StorePage(sh, -1);
  // Decided from memory: a snapshot that cannot be written is said, and the question still comes.
  const std::optional<ProjectContents> now = WriteSnapshot(sh, "EDT");
  if (now && sh.app.saved && *now == *sh.app.saved)
    return kGoOn;
  const MsgAnswer a = sh.ports.msg.Ask(kSavePromptText, kSavePromptCaption, MsgButtons::YesNoCancel,
                                       MsgIcon::Info, MsgAnswer::No);
  if (a == MsgAnswer::Cancel)
    return kCancelled;
  if (a == MsgAnswer::No)
    return kGoOn;
  std::string path;
  if (Untitled(prj)) {
    path = ShowSaveAsDialog(sh);
    if (path.empty())
      return kCancelled;
  }
  if (!SaveUnder(sh, path))
    return kCancelled;
  if (!path.empty())
    UpdateFileMenu(sh, view, path);
  RenewCaption(prj, view);
  return kGoOn;
}

OpenResult OpenProject(MainShell& sh, MainWindowView& view, const std::string& path_in,
                       bool from_recent) {
  Project& prj = sh.prj();
  EditorState& es = sh.ed;
  if (ConfirmSaveChanges(sh, view) == kCancelled)
    return OpenResult::Cancelled;
  std::string path = path_in;
  if (!from_recent) {
    std::optional<std::string> chosen = sh.ports.dialogs.Choose(OpenRequest(prj));
    if (!chosen || chosen->empty())
      return OpenResult::Cancelled;
    path = *chosen;
  }
  if (ProjectPathTooLong(path)) {
    sh.ports.msg.Show(std::string(kTooLongHead) +
                          "ファイルをフォルダ階層の浅い場所に移動させ、再度試して下さい。" + kStop,
                      "開く エラー", MsgIcon::None);
    return OpenResult::Cancelled;
  }
  // A stopped save's newer files are taken or kept aside before any later save could remove them.
  if (!SettleInterruptedSave(path, sh.ports.msg, &prj))
    return OpenResult::Cancelled;
  // The data, names and snapshot stay as they were unless the whole set was read.
  if (!LoadProjectFiles(prj, path, sh.ports.msg))
    return OpenResult::Failed;
  SetProjectNames(prj, path);
  MarkOpened(sh);
  RenewCaption(prj, view);

  FitView(es, prj);
  // The view values first, so that the scroll handlers see no movement.
  es.ScrollX = 0;
  es.ScrollY = 0;
  view.SetScrollBars(0, 0);
  es.bs_mode = 0;
  view.ZoomEnded();
  ApplyPre2200Crest(prj);
  NewDataSet(sh);
  ReloadPages(sh, view, 4);
  UpdateFileMenu(sh, view, path);
  RemoveLastResults(sh);
  return OpenResult::Opened;
}

void NewProject(MainShell& sh, MainWindowView& view, int mode) {
  Project& prj = sh.prj();
  if (mode == 0 && ConfirmSaveChanges(sh, view) == kCancelled)
    return;
  SetProjectNames(prj, "");
  ResetProjectData(prj);
  const bool initial =
      std::all_of(std::begin(kInitialFiles), std::end(kInitialFiles),
                  [&](const char* n) { return plat::exists_nocase(sh.WorkDir(), n); });
  if (initial) {
    // A damaged initial-values set leaves the defaults. The set stays untitled and its path
    // empty, so nothing of this data set is ever written beside the initial values.
    LoadProjectFiles(prj, plat::find_nocase(sh.WorkDir(), kInitialFiles[0]).string(), sh.ports.msg);
    prj.PrjPath.clear();
  }
  MarkOpened(sh);
  RenewCaption(prj, view);
  NewDataSet(sh);
  ReloadPages(sh, view, 0);
  RemoveLastResults(sh);
}

void SaveProject(MainShell& sh, MainWindowView& view, int mode) {
  Project& prj = sh.prj();
  StorePage(sh, -1);
  std::string path;
  if (Untitled(prj) || mode == -1) {
    path = ShowSaveAsDialog(sh);
    if (path.empty())
      return;
  }
  if (!SaveUnder(sh, path))
    return;
  RenewCaption(prj, view);
  if (mode == -1)
    UpdateFileMenu(sh, view, path);
}

void ImportBlocks(MainShell& sh, MainWindowView& view) {
  Project& prj = sh.prj();
  if (sh.ports.msg.Ask("Moltraneの壁体構成データを読み込みます\r\nこの操作を行うと現在のデータは"
                       "初期化されます。よろしいですか？",
                       "確認", MsgButtons::YesNo, MsgIcon::Warning) != MsgAnswer::Yes)
    return;
  if (ConfirmSaveChanges(sh, view) == kCancelled)
    return;
  std::optional<std::string> chosen = sh.ports.dialogs.Choose(ImportRequest(prj));
  if (!chosen || chosen->empty())
    return;
  // The importer shows its own message and leaves the data as they were when it fails.
  if (!ImportBreakwaterBlocks(prj, *chosen, sh.ports.msg))
    return;
  SetProjectNames(prj, "");
  MarkOpened(sh);
  RenewCaption(prj, view);
  NewDataSet(sh);
  ReloadPages(sh, view, 0);
  RemoveLastResults(sh);
}

bool HasKeepableResults(const fs::path& work_dir) {
  std::error_code ec;
  for (fs::directory_iterator it(work_dir, ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_directory(ec) && KeepableResult(it->path().filename().string()))
      return true;
  return false;
}

void DeleteResultFiles(const fs::path& work_dir, UserMessages& msg, const FileRemover& remove) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(work_dir, ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_directory(ec))
      files.push_back(it->path());
  std::vector<std::string_view> patterns(std::begin(kResultPatterns), std::end(kResultPatterns));
  patterns.insert(patterns.end(), std::begin(eng::kCheckFiles), std::end(eng::kCheckFiles));
  std::vector<std::string> kept;
  for (std::string_view pattern : patterns) {
    for (const fs::path& f : files) {
      const std::string name = f.filename().string();
      if (!MatchNocase(pattern, name) || WedgeToolFile(name) ||
          std::find(kept.begin(), kept.end(), name) != kept.end() || !fs::exists(f, ec))
        continue;
      const bool gone = remove ? remove(f) : fs::remove(f, ec);
      if (!gone)
        kept.push_back(name);
    }
  }
  if (kept.empty())
    return;
  std::string text = "次のファイルを削除できませんでした。";
  for (const std::string& name : kept)
    text += "\r\n " + name;
  msg.Warning(text);
}

} // namespace qlv
