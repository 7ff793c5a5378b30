// The File menu's commands and the save prompt, on the shell with port doubles: names, captions,
// snapshots, dialogs, the recent-files list and the removal of old results.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "main/project/block_outline.h"
#include "main/project/data_path.h"
#include "main/project/load_project.h"
#include "main/project/project_defaults.h"
#include "main/project/save_project.h"
#include "main/project/strtool.h"
#include "main/shell/calc_run.h"
#include "main/shell/project_commands.h"
#include "main/shell/recent_files.h"
#include "tests/main/project/legacy_writer.h"
#include "tests/main/shell/shell_fixture.h"

namespace {
namespace fs = std::filesystem;
using qlv::MsgAnswer;
using qlv_test::read_text;
using qlv_test::ShellFixture;
using qlv_test::TempDir;
using qlv_test::write_text;

// A project whose files carry `tide` as L.W.L., written beside the others as base + ".TJ2"...
fs::path WriteProject(const fs::path& base, double tide) {
  auto p = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*p);
  p->CaseTide[0] = tide;
  qlv::MessageRecorder msg;
  EXPECT_TRUE(qlv::SaveProjectFiles(*p, base.string(), qlv::kSaveProject, msg));
  return fs::path(base.string() + ".TJ2");
}

std::string Org(const ShellFixture& f) {
  std::string all;
  for (const char* kind : {"VNQJKN", "VNQBLK", "VNQKNT", "VNQDAP"})
    all += read_text(f.work.path() / (std::string(kind) + ".ORG"));
  return all;
}

TEST(ProjectNames, ExtensionTitleFolderAndTheUntitledSet) {
  struct Case {
    const char* path;
    const char* prj_path;
    const char* title;
    const char* dir;
  };
  const Case cases[] = {
      {"/d/壁/wall.TJ2", "/d/壁/wall", "wall", "/d/壁/"},
      {"/d/old.tjk", "/d/old", "old", "/d/"},
      {"/d/a.b.Tj2", "/d/a.b", "a.b", "/d/"},
      // A name without a project extension keeps every character.
      {"/d/wall", "/d/wall", "wall", "/d/"},
      {"C:\\data\\w.tj2", "C:\\data\\w", "w", "C:\\data\\"},
      {"bare.tj2", "bare", "bare", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    qlv::Project prj;
    qlv::SetProjectNames(prj, c.path);
    EXPECT_EQ(prj.PrjPath, c.prj_path);
    EXPECT_EQ(prj.SidePath, c.prj_path);
    EXPECT_EQ(prj.PrjTitle, c.title);
    EXPECT_EQ(prj.SideTitle, c.title);
    EXPECT_EQ(prj.PrjDlgDir, c.dir);
    EXPECT_EQ(prj.LastDlgPath, c.path);
  }
  qlv::Project prj;
  prj.WorkDir = "/prog";
  qlv::SetProjectNames(prj, "/d/wall.TJ2");
  EXPECT_EQ(qlv::DataPathBase(prj), "/d/wall");
  qlv::SetProjectNames(prj, "");
  EXPECT_EQ(prj.PrjTitle, "無題");
  EXPECT_EQ(prj.PrjPath, "");
  EXPECT_EQ(prj.SidePath, "");
  EXPECT_EQ(prj.PrjDlgDir, "/d/"); // the dialogs still start there
  EXPECT_EQ(qlv::DataPathBase(prj), "/prog/untitled");
}

TEST(SavePrompt, AsksOnlyForAChangeAlsoOneNotYetStored) {
  ShellFixture f;
  EXPECT_EQ(qlv::ConfirmSaveChanges(*f.sh, f.view), qlv::kGoOn);
  EXPECT_TRUE(f.p.msg.entries.empty());
  // The page shown holds an edit that reaches the data only when the page is stored.
  f.pages[0]->on_store = [&] { f.prj().CaseTide[0] = 1.25; };
  f.p.msg.answers = {MsgAnswer::No};
  EXPECT_EQ(qlv::ConfirmSaveChanges(*f.sh, f.view), qlv::kGoOn);
  ASSERT_EQ(f.p.msg.entries.size(), 1u);
  const auto& q = f.p.msg.entries[0];
  EXPECT_EQ(q.text, "現在開いているデータが保存されていません。保存しますか？");
  EXPECT_EQ(q.caption, "保存確認");
  EXPECT_EQ(q.buttons, qlv::MsgButtons::YesNoCancel);
  EXPECT_EQ(q.icon, qlv::MsgIcon::Info);
  EXPECT_EQ(q.default_button, MsgAnswer::No);
  EXPECT_EQ(f.log.front(), "store 0");
}

// Every command that guards unsaved input with the save question; run tells whether the command
// went on past it (the data are changed to a tide of 1.25 first).
struct GuardedCommand {
  const char* name;
  std::function<bool(ShellFixture&)> run;
};

bool FileDialogBeyondTheSave(const ShellFixture& f) {
  return std::any_of(f.p.dialogs.requests.begin(), f.p.dialogs.requests.end(),
                     [](const plat::FileDialogRequest& r) { return !r.save; });
}

bool EngineOrUpdaterStarted(const ShellFixture& f) {
  return fs::exists(f.work.path() / "DT_PATH") || !f.p.children.calls.empty();
}

std::vector<GuardedCommand> GuardedCommands() {
  return {
      {"close", [](ShellFixture& f) { return f.sh->QueryUnload(f.view); }},
      {"open",
       [](ShellFixture& f) {
         qlv::OpenProject(*f.sh, f.view, "", false);
         return FileDialogBeyondTheSave(f);
       }},
      {"recent file",
       [](ShellFixture& f) {
         TempDir data;
         f.sh->recent.caption[1] = WriteProject(data.path() / "最近", 4.0).string();
         qlv::MnuRecentFileClick(*f.sh, f.view, 1);
         return f.prj().CaseTide[0] != 1.25;
       }},
      {"new",
       [](ShellFixture& f) {
         qlv::NewProject(*f.sh, f.view, 0);
         return f.prj().CaseTide[0] != 1.25;
       }},
      {"import",
       [](ShellFixture& f) {
         f.p.msg.answers.push_front(MsgAnswer::Yes); // the import's own question
         qlv::ImportBlocks(*f.sh, f.view);
         return FileDialogBeyondTheSave(f);
       }},
      {"calculation",
       [](ShellFixture& f) {
         qlv::MnuCalCal(*f.sh, f.view);
         return EngineOrUpdaterStarted(f);
       }},
      {"seismic trial",
       [](ShellFixture& f) {
         qlv::MnuCalCalKh(*f.sh, f.view);
         return EngineOrUpdaterStarted(f);
       }},
      {"updater",
       [](ShellFixture& f) { return f.sh->MnuHelpUpdate(f.view) || EngineOrUpdaterStarted(f); }},
  };
}

// Yes for an untitled set and the save dialog cancelled: every guarded command stops there.
TEST(SavePrompt, CancelledSaveDialogCancelsEveryGuardedCommand) {
  for (const GuardedCommand& c : GuardedCommands()) {
    SCOPED_TRACE(c.name);
    ShellFixture f;
    const std::string org = Org(f);
    f.prj().CaseTide[0] = 1.25;
    f.p.msg.answers = {MsgAnswer::Yes};
    f.p.dialogs.answers = {std::nullopt};
    EXPECT_FALSE(c.run(f));
    ASSERT_EQ(f.p.dialogs.requests.size(), 1u);
    EXPECT_TRUE(f.p.dialogs.requests[0].save);
    EXPECT_EQ(f.prj().CaseTide[0], 1.25);
    EXPECT_EQ(f.prj().PrjTitle, "無題");
    EXPECT_EQ(Org(f), org);
    EXPECT_TRUE(f.view.calls.empty());
  }
}

TEST(SavePrompt, FailedSaveWritesNoSnapshotAndTheCloseDoesNotHappen) {
  ShellFixture f;
  TempDir data;
  const fs::path gone = data.path() / "gone";
  fs::create_directories(gone);
  qlv::SetProjectNames(f.prj(), (gone / "wall.TJ2").string());
  f.prj().CaseTide[0] = 2.5;
  const std::string org = Org(f);
  fs::remove_all(gone); // the folder of the data set went away
  f.p.msg.answers = {MsgAnswer::Yes};
  EXPECT_FALSE(f.sh->QueryUnload(f.view));
  ASSERT_EQ(f.p.msg.entries.size(), 2u);
  EXPECT_EQ(f.p.msg.entries[1].text,
            "条件ファイル(.TJ2)に書き込み出来ません。\r\nフォルダがありません。");
  EXPECT_EQ(Org(f), org);
  EXPECT_EQ(f.prj().PrjTitle, "wall");
  // The same failure in the save command leaves names and caption as they were.
  f.view.calls.clear();
  qlv::SaveProject(*f.sh, f.view, 0);
  EXPECT_EQ(Org(f), org);
  EXPECT_TRUE(f.view.calls.empty());
}

const char* const kSaveQuestion = "現在開いているデータが保存されていません。保存しますか？";
// A snapshot a folder stands in the place of.
const char* const kEdtRefused =
    "計算用条件ファイル(VNQJKN)に書き込み出来ません。\r\n同じ名前のフォルダがあります。";

std::vector<std::string> Texts(const ShellFixture& f) {
  std::vector<std::string> texts;
  for (const auto& e : f.p.msg.entries)
    texts.push_back(e.text);
  return texts;
}

// The program folder stops taking snapshots after one was written of the unchanged data (as the
// calculation command writes it). An edit then still brings the save question, after the message
// of the snapshot that could not be written, on every command that guards unsaved input; Cancel
// stops the command there.
TEST(SavePrompt, ComesAfterASnapshotThatCannotBeWritten) {
  for (const GuardedCommand& c : GuardedCommands()) {
    SCOPED_TRACE(c.name);
    ShellFixture f;
    ASSERT_EQ(qlv::ConfirmSaveChanges(*f.sh, f.view), qlv::kGoOn);
    ASSERT_TRUE(fs::exists(f.work.path() / "VNQJKN.EDT"));
    qlv_test::block_atomic_write(f.work.path() / "VNQJKN.EDT");
    f.prj().CaseTide[0] = 1.25;
    f.p.msg.answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(c.run(f));
    std::vector<std::string> texts = Texts(f);
    if (!texts.empty() && texts[0].rfind("Moltrane", 0) == 0)
      texts.erase(texts.begin()); // the import's own question
    EXPECT_EQ(texts, (std::vector<std::string>{kEdtRefused, kSaveQuestion}));
    EXPECT_EQ(f.prj().CaseTide[0], 1.25);
  }
}

// With no snapshot writable from the open on (a read-only program folder), the data opened and
// left unchanged ask nothing, and an edit asks.
TEST(SavePrompt, WithoutWritableSnapshotsOnlyAnEditAsks) {
  ShellFixture f;
  TempDir data;
  const fs::path tj2 = WriteProject(data.path() / "岸壁", 0.75);
  for (const char* ext : {"ORG", "EDT"})
    qlv_test::block_atomic_write(f.work.path() / (std::string("VNQJKN.") + ext));
  ASSERT_EQ(qlv::OpenProject(*f.sh, f.view, tj2.string(), true), qlv::OpenResult::Opened);
  // The save prompt's "EDT", then the opened data's "ORG".
  EXPECT_EQ(Texts(f), (std::vector<std::string>{kEdtRefused, kEdtRefused}));
  f.p.msg.entries.clear();
  EXPECT_TRUE(f.sh->QueryUnload(f.view));
  EXPECT_EQ(Texts(f), std::vector<std::string>{kEdtRefused});
  f.p.msg.entries.clear();
  f.prj().CaseTide[0] = 1.25;
  f.p.msg.answers = {MsgAnswer::Cancel};
  EXPECT_FALSE(f.sh->QueryUnload(f.view));
  EXPECT_EQ(Texts(f), (std::vector<std::string>{kEdtRefused, kSaveQuestion}));
}

// Two programs (two program folders) with one project open: B saves, then A's save asks before
// it replaces B's work, naming the file B changed. No saves nothing, also from the save question
// at the close; Yes replaces it; A's own save is then no change made elsewhere.
TEST(SaveProject, FilesAnotherProgramSavedAreReplacedOnlyAfterAQuestion) {
  TempDir data;
  ShellFixture a, b;
  const fs::path tj2 = WriteProject(data.path() / "岸壁", 0.75);
  ASSERT_EQ(qlv::OpenProject(*a.sh, a.view, tj2.string(), true), qlv::OpenResult::Opened);
  qlv::SaveProject(*a.sh, a.view, 0); // the files as a program writes them
  ASSERT_EQ(qlv::OpenProject(*b.sh, b.view, tj2.string(), true), qlv::OpenResult::Opened);
  b.prj().CaseTide[0] = 2.0;
  qlv::SaveProject(*b.sh, b.view, 0);
  EXPECT_TRUE(b.p.msg.entries.empty());
  const std::string saved_by_b = read_text(tj2);

  auto tide_on_disk = [&] {
    auto p = std::make_unique<qlv::Project>();
    qlv::ResetProjectData(*p);
    p->PrjPath = (data.path() / "岸壁").string();
    qlv::MessageRecorder msg;
    EXPECT_TRUE(qlv::LoadProjectFiles(*p, tj2.string(), msg));
    return p->CaseTide[0];
  };
  const std::string question =
      std::string("次のファイルは、このデータを開いた後または保存した後に変更されています。") +
      "\r\n [" + tj2.string() + "]\r\n\r\n上書きすると、その変更は失われます。上書きしますか？";
  a.prj().CaseTide[0] = 3.0;
  a.p.msg.answers = {MsgAnswer::No};
  qlv::SaveProject(*a.sh, a.view, 0);
  ASSERT_EQ(a.p.msg.entries.size(), 1u);
  const auto& q = a.p.msg.entries[0];
  EXPECT_EQ(q.text, question);
  EXPECT_EQ(q.caption, "上書き確認");
  EXPECT_EQ(q.buttons, qlv::MsgButtons::YesNo);
  EXPECT_EQ(q.icon, qlv::MsgIcon::Warning);
  EXPECT_EQ(q.default_button, MsgAnswer::No);
  EXPECT_EQ(read_text(tj2), saved_by_b);

  a.p.msg.entries.clear();
  a.p.msg.answers = {MsgAnswer::Yes, MsgAnswer::No};
  EXPECT_FALSE(a.sh->QueryUnload(a.view));
  EXPECT_EQ(Texts(a), (std::vector<std::string>{kSaveQuestion, question}));
  EXPECT_EQ(tide_on_disk(), 2.0);

  a.p.msg.entries.clear();
  a.p.msg.answers = {MsgAnswer::Yes};
  qlv::SaveProject(*a.sh, a.view, 0);
  EXPECT_EQ(Texts(a), std::vector<std::string>{question});
  EXPECT_EQ(tide_on_disk(), 3.0);
  a.p.msg.entries.clear();
  a.prj().CaseTide[0] = 3.5;
  qlv::SaveProject(*a.sh, a.view, 0);
  EXPECT_TRUE(a.p.msg.entries.empty());
  EXPECT_EQ(tide_on_disk(), 3.5);
  EXPECT_TRUE(a.sh->QueryUnload(a.view));
}

TEST(NewProject, InitialValuesOnlyWithAllFourFiles) {
  for (bool all_four : {false, true}) {
    SCOPED_TRACE(all_four ? "four files" : "three files");
    ShellFixture f;
    WriteProject(f.work.path() / "初期値", 4.5);
    if (!all_four)
      fs::remove(f.work.path() / "初期値.TK2");
    else
      fs::rename(f.work.path() / "初期値.TB2", f.work.path() / "初期値.tb2");
    f.prj().CaseTide[0] = 9;
    f.p.msg.answers = {MsgAnswer::No};
    qlv::NewProject(*f.sh, f.view, 0);
    EXPECT_EQ(f.prj().CaseTide[0], all_four ? 4.5 : 0.0);
    EXPECT_EQ(f.prj().PrjTitle, "無題");
    EXPECT_EQ(f.prj().PrjPath, "");
    EXPECT_EQ(f.view.caption, "Harvolt2007 Ver. - 無題");
    EXPECT_EQ(f.view.shown_page, 0);
    EXPECT_EQ(f.ed().tab_no, 0);
    // The snapshot is of the new data: closing asks nothing.
    f.p.msg.entries.clear();
    EXPECT_TRUE(f.sh->QueryUnload(f.view));
    EXPECT_TRUE(f.p.msg.entries.empty());
  }
}

TEST(OpenProject, ResetsTheViewShowsTheWallPageAndRemovesOldResults) {
  ShellFixture f;
  TempDir data;
  const fs::path tj2 = WriteProject(data.path() / "岸壁", 0.75);
  const char* results[] = {"vnqres.dat", "1_VNQ.pdt", "検討点毎の結果.csv", "KUraGome.pza",
                           "VNQKHBSP.DAT", "CHKLST01.PFM", "TR_RES.CSV",
                           // the engine's check files
                           "壁体重量.CSV", "関連ブロックチェック.CSV", "PSF.CSV",
                           "中詰め抜け出し.TXT"};
  for (const char* r : results)
    write_text(f.work.path() / r, "x");
  for (const char* keep : {"PDT_NO.DAT", "VNQRES.DAT.txt", "結果.CSV"})
    write_text(f.work.path() / keep, "x");
  write_text(data.path() / "VNQRES.DAT", "x"); // beside the data: not the program folder's
  f.ed().ScrollX = 3;
  f.ed().ScrollY = 4;
  f.ed().bs_mode = 1;
  f.p.dialogs.answers = {tj2.string()};
  EXPECT_EQ(qlv::OpenProject(*f.sh, f.view, "", false), qlv::OpenResult::Opened);

  ASSERT_EQ(f.p.dialogs.requests.size(), 1u);
  const plat::FileDialogRequest& r = f.p.dialogs.requests[0];
  EXPECT_FALSE(r.save);
  EXPECT_TRUE(r.must_exist);
  ASSERT_EQ(r.filters.size(), 2u);
  EXPECT_EQ(r.filters[0].label + " " + plat::filter_patterns(r.filters[0]),
            "Harvolt2007 or システム２ *.tj2 *.TJ2");
  EXPECT_EQ(r.filters[1].label + " " + plat::filter_patterns(r.filters[1]),
            "Harvoltシステム *.tjk *.TJK");

  EXPECT_EQ(f.prj().CaseTide[0], 0.75);
  EXPECT_EQ(f.prj().PrjTitle, "岸壁");
  EXPECT_EQ(f.view.caption, "Harvolt2007 Ver. - 岸壁");
  EXPECT_EQ(f.ed().ScrollX, 0);
  EXPECT_EQ(f.ed().ScrollY, 0);
  EXPECT_EQ(f.ed().bs_mode, 0);
  EXPECT_EQ(f.ed().tab_no, 4);
  EXPECT_EQ(f.ed().ed_mode, 0);
  const std::vector<std::string> view = {"caption Harvolt2007 Ver. - 岸壁", "bars 0 0",
                                         "zoom ended", "page 4", "repaint"};
  EXPECT_EQ(f.view.calls, view);
  EXPECT_EQ(f.sh->recent.caption[1], tj2.string());
  for (const char* r : results)
    EXPECT_FALSE(fs::exists(f.work.path() / r)) << r;
  for (const char* keep : {"PDT_NO.DAT", "VNQRES.DAT.txt", "結果.CSV"})
    EXPECT_TRUE(fs::exists(f.work.path() / keep)) << keep;
  EXPECT_TRUE(fs::exists(data.path() / "VNQRES.DAT"));
  // Said first, naming the program folder.
  ASSERT_EQ(f.p.msg.entries.size(), 1u);
  EXPECT_FALSE(f.p.msg.entries[0].question);
  EXPECT_NE(f.p.msg.entries[0].text.find("\r\n" + f.work.path().string() + "\r\n"),
            std::string::npos)
      << f.p.msg.entries[0].text;
  // Opening it again unchanged, with no results left, says nothing.
  f.p.msg.entries.clear();
  EXPECT_EQ(qlv::OpenProject(*f.sh, f.view, tj2.string(), true), qlv::OpenResult::Opened);
  EXPECT_TRUE(f.p.msg.entries.empty());
}

// The summary's table file names no project: it goes with the results it was made from, whenever
// they go (one list of them serves opening a project, a new one and a calculation), and alone it
// is worth the notice that results are removed.
TEST(OpenProject, TheSummaryTableGoesWithTheResultsItWasMadeFrom) {
  ShellFixture f;
  TempDir data;
  const fs::path tj2 = WriteProject(data.path() / "岸壁", 0.75);
  const fs::path summary = f.work.path() / "結果のまとめ.CSV";
  write_text(summary, "x");
  f.p.msg.entries.clear();
  EXPECT_EQ(qlv::OpenProject(*f.sh, f.view, tj2.string(), true), qlv::OpenResult::Opened);
  EXPECT_FALSE(fs::exists(summary));
  ASSERT_EQ(f.p.msg.entries.size(), 1u);
  EXPECT_NE(f.p.msg.entries[0].text.find(f.work.path().string()), std::string::npos);

  write_text(summary, "x");
  qlv::NewProject(*f.sh, f.view, 0);
  EXPECT_FALSE(fs::exists(summary));
}

TEST(OpenProject, OlderDataTakeTheCrestFromTheFit) {
  ShellFixture f;
  TempDir data;
  auto old = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*old);
  old->JknTopSw = 1; // entered crest
  old->JknTopLv = 1.0;
  qlv::BlkRec& b = old->BlkDat[0];
  b.Kind = qlv::kKindRect;
  b.NinY = -4.0;
  b.NinVtxX[0] = 2.0, b.NinVtxY[0] = 7.5; // 2 wide, 7.5 high: the top at 3.5
  ASSERT_TRUE(qlv::CalcBlkOutline(*old, 0));
  old->BlkCnt = 1;
  const fs::path path = qlv_test::WriteProjectOfVersion(*old, 2150, data.path() / "旧");
  ASSERT_EQ(qlv::OpenProject(*f.sh, f.view, path.string(), true), qlv::OpenResult::Opened);
  EXPECT_EQ(f.prj().LoadedPre2200, 1);
  EXPECT_EQ(f.ed().DataYmax, 3.5);
  EXPECT_EQ(f.prj().JknTopLv, 3.5);
}

TEST(OpenProject, FailedOpenKeepsDataNamesCaptionSnapshotAndList) {
  ShellFixture f;
  TempDir data;
  const fs::path tj2 = WriteProject(data.path() / "壊れ", 0.5);
  fs::remove(data.path() / "壊れ.TB2");
  f.prj().CaseTide[0] = 1.5;
  const std::string org = Org(f);
  f.p.msg.answers = {MsgAnswer::No};
  EXPECT_EQ(qlv::OpenProject(*f.sh, f.view, tj2.string(), true), qlv::OpenResult::Failed);
  EXPECT_EQ(f.prj().CaseTide[0], 1.5);
  EXPECT_EQ(f.prj().PrjTitle, "無題");
  EXPECT_EQ(Org(f), org);
  EXPECT_TRUE(f.view.calls.empty());
  EXPECT_TRUE(f.p.settings.values.empty());
  EXPECT_EQ(f.p.msg.entries.back().caption, "BLK");
}

// A path with `bytes` CP932 bytes: the folder, a name of two-byte characters and ".tj2".
std::string PathOfBytes(const fs::path& dir, int bytes) {
  std::string p = dir.string() + "/";
  const int rest = bytes - static_cast<int>(p.size()) - 4;
  std::string name(rest % 2, 'a');
  for (int k = 0; k < rest / 2; ++k)
    name += "壁";
  return p + name + ".tj2";
}

TEST(ProjectPaths, UpTo254BytesAcceptedFrom255Refused) {
  TempDir data;
  for (int bytes : {254, 255}) {
    SCOPED_TRACE(bytes);
    const std::string path = PathOfBytes(data.path(), bytes);
    ASSERT_EQ(qlv::ByteLen(path), bytes);
    const bool refused = bytes >= 255;
    {
      ShellFixture f;
      f.p.dialogs.answers = {path};
      // A path that passes goes to the reader, which finds no file.
      EXPECT_EQ(qlv::OpenProject(*f.sh, f.view, "", false),
                refused ? qlv::OpenResult::Cancelled : qlv::OpenResult::Failed);
      ASSERT_EQ(f.p.msg.entries.size(), 1u);
      const auto& m = f.p.msg.entries[0];
      EXPECT_EQ(m.caption, refused ? "開く エラー" : "INF");
      if (refused) {
        EXPECT_EQ(m.text,
                  "ファイル名(フォルダ名含む)が255文字を超えます。\r\nフォルダ階層が深いこと"
                  "が原因として考えられます。\r\n\r\nファイルをフォルダ階層の浅い場所に移動さ"
                  "せ、再度試して下さい。\r\n処理を中止します");
      }
    }
    ShellFixture f;
    f.p.dialogs.answers = {path};
    EXPECT_EQ(qlv::ShowSaveAsDialog(*f.sh), refused ? "" : path);
    ASSERT_EQ(f.p.msg.entries.size(), refused ? 1u : 0u);
    if (refused) {
      EXPECT_EQ(f.p.msg.entries[0].caption, "名前を付けて保存");
      EXPECT_EQ(f.p.msg.entries[0].text,
                "ファイル名(フォルダ名含む)が255文字を超えます。\r\nフォルダ階層が深いことが原因と"
                "して考えられます。\r\n\r\nフォルダ階層、ファイル名を確認して下さい。\r\n処理を中止"
                "します");
    }
  }
}

TEST(SaveProject, OverwriteSaveAsAndTheUntitledOverwrite) {
  ShellFixture f;
  TempDir data;
  // Overwrite of an untitled set asks a name but leaves the list alone.
  const std::string first = (data.path() / "一").string();
  f.p.dialogs.answers = {first}; // typed without extension: the writer's name is the one kept
  qlv::SaveProject(*f.sh, f.view, 0);
  ASSERT_EQ(f.p.dialogs.requests.size(), 1u);
  const plat::FileDialogRequest& r = f.p.dialogs.requests[0];
  EXPECT_TRUE(r.save);
  EXPECT_TRUE(r.confirm_overwrite);
  EXPECT_EQ(r.initial_name, "無題");
  EXPECT_EQ(r.default_suffix, "tj2");
  EXPECT_TRUE(fs::exists(first + ".TJ2"));
  EXPECT_TRUE(fs::exists(first + ".TB2"));
  EXPECT_EQ(f.prj().LastDlgPath, first + ".TJ2");
  EXPECT_EQ(f.prj().PrjTitle, "一");
  EXPECT_EQ(f.prj().JknFileTitle, "一");
  EXPECT_EQ(f.view.caption, "Harvolt2007 Ver. - 一");
  EXPECT_TRUE(f.p.settings.values.empty());

  // Overwrite of a named set: no dialog, no list change, the same caption.
  f.prj().CaseTide[0] = 0.5;
  f.view.calls.clear();
  qlv::SaveProject(*f.sh, f.view, 0);
  EXPECT_EQ(f.p.dialogs.requests.size(), 1u);
  EXPECT_TRUE(f.p.settings.values.empty());
  EXPECT_EQ(f.view.calls, std::vector<std::string>{"caption Harvolt2007 Ver. - 一"});
  EXPECT_TRUE(f.sh->QueryUnload(f.view)); // saved: nothing to ask
  EXPECT_TRUE(f.p.msg.entries.empty());

  // Save as: the dialog, and the path on top of the list.
  const std::string second = (data.path() / "二.TJ2").string();
  f.p.dialogs.answers = {(data.path() / "二.tj2").string()};
  qlv::SaveProject(*f.sh, f.view, -1);
  EXPECT_EQ(f.p.dialogs.requests.size(), 2u);
  EXPECT_EQ(f.p.dialogs.requests[1].initial_name, "一");
  EXPECT_EQ(f.p.settings.Get("Recent Files", "RecentFile1"), second);
  EXPECT_EQ(f.prj().PrjPath, (data.path() / "二").string());
  EXPECT_EQ(f.view.recent.caption[1], second);
  EXPECT_TRUE(f.view.recent.visible[1]);
}

// A set with a title but no path (as a project built in code has) has no name to save under:
// the overwrite and the save question ask for one as for an untitled set, and nothing is written
// into the current folder.
TEST(SaveProject, ASetWithoutAPathAsksForAName) {
  ShellFixture f;
  TempDir cwd;
  qlv_test::ScopedCwd in(cwd.path());
  f.prj().PrjTitle = "岸壁";
  f.prj().PrjPath.clear();
  EXPECT_TRUE(qlv::Untitled(f.prj()));
  qlv::SaveProject(*f.sh, f.view, 0); // the dialog cancelled
  ASSERT_EQ(f.p.dialogs.requests.size(), 1u);
  EXPECT_TRUE(f.p.dialogs.requests[0].save);
  f.prj().CaseTide[0] = 0.75;
  f.p.msg.answers = {MsgAnswer::Yes};
  EXPECT_EQ(qlv::ConfirmSaveChanges(*f.sh, f.view), qlv::kCancelled);
  EXPECT_EQ(f.p.dialogs.requests.size(), 2u);
  EXPECT_TRUE(fs::is_empty(cwd.path()));
}

TEST(ImportBlocks, NoAtTheQuestionDoesNothingAtAll) {
  ShellFixture f;
  f.prj().CaseTide[0] = 3;
  f.p.msg.answers = {MsgAnswer::No};
  qlv::ImportBlocks(*f.sh, f.view);
  ASSERT_EQ(f.p.msg.entries.size(), 1u);
  EXPECT_EQ(f.p.msg.entries[0].text, "Moltraneの壁体構成データを読み込みます\r\nこの操作を行うと"
                                     "現在のデータは初期化されます。よろしいですか？");
  EXPECT_EQ(f.p.msg.entries[0].caption, "確認");
  EXPECT_EQ(f.p.msg.entries[0].buttons, qlv::MsgButtons::YesNo);
  EXPECT_TRUE(f.p.dialogs.requests.empty());
  EXPECT_TRUE(f.log.empty()); // not even the save prompt's store
  EXPECT_EQ(f.prj().CaseTide[0], 3);
}

TEST(ImportBlocks, ImportedBlocksMakeAnUntitledSetOnPage0) {
  ShellFixture f;
  TempDir data;
  WriteProject(data.path() / "before", 0.5);
  f.p.dialogs.answers = {(data.path() / "before.TJ2").string()};
  ASSERT_EQ(qlv::OpenProject(*f.sh, f.view, "", false), qlv::OpenResult::Opened);
  auto bw = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*bw);
  bw->BlkDat[2].Kind = qlv::kKindRect;
  bw->BlkCnt = 1;
  const fs::path cb2 = data.path() / "防波堤.cb2";
  qlv_test::WriteBreakwaterFiles(*bw, 3044, 3044, cb2);
  write_text(f.work.path() / "VNQRES.DAT", "x");
  f.p.msg.answers = {MsgAnswer::Yes};
  f.p.dialogs.answers = {cb2.string()};
  qlv::ImportBlocks(*f.sh, f.view);
  EXPECT_EQ(f.p.dialogs.requests.back().filters[0].label, "Moltrane2007 or システム２");
  EXPECT_EQ(f.prj().BlkDat[2].Kind, qlv::kKindRect);
  EXPECT_EQ(f.prj().CaseTide[0], 0.0);
  EXPECT_EQ(f.prj().PrjTitle, "無題");
  EXPECT_EQ(f.prj().PrjPath, "");
  EXPECT_EQ(f.ed().tab_no, 0);
  EXPECT_FALSE(fs::exists(f.work.path() / "VNQRES.DAT"));
  f.p.msg.entries.clear();
  EXPECT_TRUE(f.sh->QueryUnload(f.view));
  EXPECT_TRUE(f.p.msg.entries.empty());
}

// The trial-wedge tool's report, figure, answer and table are no project's results: the removal
// of a calculation's results (before a run, an open, 新規, an import, the start) leaves them, and
// alone they are no results to announce. Its input, LOMVEX.DAT, is left too.
TEST(DeleteResultFiles, TheTrialWedgeToolsFilesStay) {
  TempDir work;
  const std::vector<std::string> wedge = {"LOMVEX.PDT", "LOMVEX1.PZK", "LOMVEX.ANS",
                                          "試行くさび結果一覧.CSV", "LOMVEX.DAT"};
  for (const std::string& name : wedge)
    write_text(work.path() / name, "x");
  EXPECT_FALSE(qlv::HasKeepableResults(work.path()));
  for (const char* name : {"01SKJKN.PDT", "01SKJKN.PZA", "VNQRES.DAT"})
    write_text(work.path() / name, "x");
  EXPECT_TRUE(qlv::HasKeepableResults(work.path()));
  qlv::MessageRecorder msg;
  qlv::DeleteResultFiles(work.path(), msg);
  EXPECT_TRUE(msg.entries.empty());
  for (const char* name : {"01SKJKN.PDT", "01SKJKN.PZA", "VNQRES.DAT"})
    EXPECT_FALSE(fs::exists(work.path() / name)) << name;
  for (const std::string& name : wedge)
    EXPECT_TRUE(fs::exists(work.path() / name)) << name;
  // Written in another case, as a copy from elsewhere may name it.
  write_text(work.path() / "lomvex1.pzk", "x");
  qlv::DeleteResultFiles(work.path(), msg);
  EXPECT_TRUE(fs::exists(work.path() / "lomvex1.pzk"));
}

TEST(DeleteResultFiles, AFileThatStaysIsNamed) {
  TempDir work;
  for (const char* name : {"VNQRES.DAT", "a.PDT", "keep.txt"})
    write_text(work.path() / name, "x");
  qlv::MessageRecorder msg;
  qlv::DeleteResultFiles(work.path(), msg, [](const fs::path& p) {
    return p.filename() != "VNQRES.DAT" && fs::remove(p);
  });
  EXPECT_FALSE(fs::exists(work.path() / "a.PDT"));
  EXPECT_TRUE(fs::exists(work.path() / "keep.txt"));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "次のファイルを削除できませんでした。\r\n VNQRES.DAT");
}

} // namespace
