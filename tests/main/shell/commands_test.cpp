// The result, print, check and outside-program commands on port doubles.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "main/project/save_project.h"
#include "main/shell/commands.h"
#include "main/shell/project_commands.h"
#include "main/shell/shell_texts.h"
#include "platform/text_file.h"
#include "tests/main/shell/shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using qlv::DialogId;
using qlv::MsgIcon;
using qlv_test::write_text;

// Runs the menu commands on the shell fixture's doubles. SetUp registers openers that only record
// which dialog was asked for, so a test judges a command by three records: the messages in
// entries(), the ids in opened_ and the shared log. googletest builds a new fixture object for
// each test, but a test that loops over cases keeps one shell throughout and has to clear these
// records itself.
class CommandsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // frmFishingPort has to stay out of this list: AWindowNotYetRegisteredGivesANotice needs an id
    // that has no opener.
    for (DialogId id : {DialogId::frmDispResult, DialogId::FrmTrial, DialogId::frmHarbors,
                        DialogId::FrmFU, DialogId::FrmMovXY})
      sh().launcher.Register(id, [this, id] {
        opened_.push_back(static_cast<int>(id));
        // Goes into the same log as the page stores and loads, which lets
        // MoveStoresShowsReloadsAndFits check that the dialog ran between them.
        f_.log.push_back("dialog");
      });
  }
  qlv::MainShell& sh() { return *f_.sh; }
  const fs::path& work() { return f_.work.path(); }
  std::vector<qlv::MessageRecorder::Entry>& entries() { return f_.p.msg.entries; }
  // One "caption: text" line per message. It explains failures, and
  // ResultsOfOlderDataAreNotedWhenTheSnapshotCannotBeWritten compares it whole, so a change of
  // format breaks that test.
  std::string Texts() {
    std::string s;
    for (const auto& e : entries())
      s += e.caption + ": " + e.text + "\n";
    return s;
  }
  // Results of a calculation of the data as they are now.
  void Calculated() {
    // The snapshot the commands compare the project with: an edit made after this call counts as
    // newer than the results. A failed ASSERT_TRUE leaves only this helper, so the calling test
    // would go on without VNQRES.DAT.
    ASSERT_TRUE(qlv::SaveProjectFiles(f_.prj(), "CAL", qlv::kSaveWorkDir, f_.p.msg));
    // An empty file is enough for Kekka and Printout to take the results as present.
    write_text(work() / "VNQRES.DAT", "");
  }

  qlv_test::ShellFixture f_;
  // Dialog ids in the order they were opened, held as int so that a failed comparison prints plain
  // numbers.
  std::vector<int> opened_;
};

const int kResult = static_cast<int>(DialogId::frmDispResult);
const int kTrial = static_cast<int>(DialogId::FrmTrial);

TEST_F(CommandsTest, KekkaWithoutResultsOpensNothing) {
  // Calculated() has not run, so the work folder holds no VNQRES.DAT.
  qlv::Kekka(sh(), f_.view);
  // Fatal on a wrong count, because entries()[0] below would otherwise read past the end of the
  // vector.
  ASSERT_EQ(entries().size(), 1u);
  EXPECT_EQ(entries()[0].text, "計算結果データがありません。\r\n計算を実行してください。");
  EXPECT_EQ(entries()[0].caption, "計算結果表示");
  EXPECT_EQ(entries()[0].icon, MsgIcon::Info);
  EXPECT_TRUE(opened_.empty());
}

TEST_F(CommandsTest, KekkaNotesChangedDataAndTheMissingTideTable) {
  struct Case {
    const char* name;
    bool change, tide_trial, tide_table;
    std::vector<std::string> captions;
    std::vector<int> opened;
  } cases[] = {
      {"unchanged", false, false, false, {}, {kResult}},
      {"changed", true, false, false, {"計算結果表示"}, {kResult}},
      {"tide trial without its table", false, true, false, {"潮位トライアル結果表示"}, {kResult}},
      {"tide trial with its table", false, true, true, {}, {kTrial, kResult}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before Calculated() so that the snapshot holds the switch too. Then the `change` column
    // alone decides whether the data differ from the results.
    f_.prj().TideTrialSw = c.tide_trial ? 1 : 0;
    Calculated();
    fs::remove(work() / "TR_RES.CSV");
    // The table is written in lower case here and in upper case in the test of the damaged list;
    // Kekka has to find it under either name.
    if (c.tide_table)
      write_text(work() / "tr_res.csv", "");
    // Comes after Calculated(), or the snapshot would already hold the edit. The width keeps
    // growing from case to case, which does no harm because each case takes a new snapshot.
    if (c.change)
      f_.prj().BaseWidth += 1;
    entries().clear();
    opened_.clear();
    qlv::Kekka(sh(), f_.view);
    std::vector<std::string> captions;
    for (const auto& e : entries())
      captions.push_back(e.caption);
    EXPECT_EQ(captions, c.captions) << Texts();
    EXPECT_EQ(opened_, c.opened);
  }
  // The texts of the two notes.
  f_.prj().BaseWidth += 1;
  f_.prj().TideTrialSw = 1;
  // The last case of the loop left this file behind; with it in place the second note would not
  // appear.
  fs::remove(work() / "tr_res.csv");
  entries().clear();
  qlv::Kekka(sh(), f_.view);
  // VNQRES.DAT from the loop is still there, so Kekka gets as far as both notes: the one on older
  // data first, then the one on the tide table.
  ASSERT_EQ(entries().size(), 2u);
  EXPECT_EQ(entries()[0].text,
            "前回の計算よりデータが更新されています。\r\n前回の計算結果を表示します。");
  EXPECT_EQ(entries()[1].text, "潮位トライアルの結果データが見つかりません。\r\n計算が正しく実行"
                               "されていない可能性があります。\r\nデータを確認し、再度計算を行っ"
                               "て下さい。");
}

// Both result windows read the list of the checks not made: a damaged one is said once, with the
// error icon, and neither window opens on it; a sound one opens both.
TEST_F(CommandsTest, KekkaSaysADamagedListOfChecksNotMadeOnce) {
  // With the tide trial on and its table written below, Kekka has two windows to open, and both
  // read the list.
  f_.prj().TideTrialSw = 1;
  // The first row is seven integers and a reason, eight items in all. The second adds a ninth
  // item, 5, which the message below names by row and position.
  for (const char* list : {"0,0,0,0,0,0,0,\"x\"\r\n", "0,0,0,0,0,0,0,\"x\",5\r\n"}) {
    SCOPED_TRACE(list);
    // Tells the two lists apart by the text ",5" alone, so a sound list added here must not
    // contain it anywhere.
    const bool sound = std::string(list).find(",5") == std::string::npos;
    Calculated();
    write_text(work() / "TR_RES.CSV", "");
    write_text(work() / "VNQSKIP.DAT", list);
    entries().clear();
    opened_.clear();
    qlv::Kekka(sh(), f_.view);
    if (sound) {
      EXPECT_TRUE(entries().empty()) << Texts();
      EXPECT_EQ(opened_, (std::vector<int>{kTrial, kResult}));
      continue;
    }
    ASSERT_EQ(entries().size(), 1u) << Texts();
    EXPECT_EQ(entries()[0].caption, "Error");
    EXPECT_EQ(entries()[0].icon, MsgIcon::Error);
    EXPECT_EQ(entries()[0].text,
              "検討省略ファイル [VNQSKIP.DAT] の内容が正しくありません。\r\n1 行"
              "目の 9 番目の項目「5」は余分です（1 行に 7 つの整数と理由の 8 項"
              "目）。\r\n新しく計算を実行すると、このファイルは書き直されます。");
    EXPECT_TRUE(opened_.empty());
  }
}

TEST_F(CommandsTest, PrintoutStartsTheViewerWhenThereIsAReport) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::string note; // "" none
    bool viewer;
  } cases[] = {
      {"nothing to print", [] {}, "未計算の為、印刷する帳票はありません。", false},
      {"the wedge report alone", [this] { write_text(work() / "LOMVEX.PDT", ""); }, "", true},
      {"a floating-stability report", [this] { f_.prj().FuPdtOn = -1; }, "", true},
      {"results of the data as they are", [this] { Calculated(); }, "", true},
      {"results of older data",
       [this] {
         // The order matters: the snapshot is taken first and the edit then makes the project
         // differ from it.
         Calculated();
         f_.prj().BaseWidth += 1;
       },
       "前回の計算よりデータが更新されています。\r\n前回の計算結果の印刷を行います。", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each setup must be the only reason to print. A report or result file left by the case before
    // would start the viewer by itself.
    for (const char* n : {"LOMVEX.PDT", "VNQRES.DAT"})
      fs::remove(work() / n);
    f_.prj().FuPdtOn = 0;
    c.setup();
    // Cleared after the setup, since Calculated() saves through the same message recorder.
    entries().clear();
    f_.p.children.calls.clear();
    f_.view.calls.clear();
    qlv::Printout(sh(), f_.view);
    if (c.note.empty()) {
      EXPECT_TRUE(entries().empty()) << Texts();
    } else {
      ASSERT_EQ(entries().size(), 1u);
      EXPECT_EQ(entries()[0].text, c.note);
      EXPECT_EQ(entries()[0].caption, "帳票印刷");
    }
    // Fatal on a wrong count, which keeps calls[0] below within the vector.
    ASSERT_EQ(f_.p.children.calls.size(), c.viewer ? 1u : 0u);
    if (c.viewer) {
      const auto& call = f_.p.children.calls[0];
      EXPECT_EQ(call.program.filename(), "VIEWDYL2");
      EXPECT_EQ(call.args, std::vector<std::string>{"/PDTOPEN"});
      EXPECT_EQ(call.work_dir, work());
      EXPECT_EQ(f_.view.calls.front(), "disable");
      // The waiting text is put up for the viewer and then emptied again, hence two entries for
      // one run.
      EXPECT_EQ(f_.view.waiting, (std::vector<std::string>{qlv::kWaitingForViewer, ""}));
    }
    // Each viewer run adds two entries. Without this, the second case that starts the viewer would
    // compare four entries with the two expected.
    f_.view.waiting.clear();
  }
}

// 名前を付けて保存 without an edit changes the project's name alone: the results and the reports
// are still those of the data, and neither says otherwise. An edit after it still does.
TEST_F(CommandsTest, ASaveUnderAnotherNameChangesNoDataOfTheResults) {
  qlv_test::TempDir data;
  const std::string first = (data.path() / "岸壁A").string();
  // The answer carries the extension, while PrjPath below is expected without it.
  f_.p.dialogs.answers = {first + ".TJ2"};
  qlv::SaveProject(sh(), f_.view, -1);
  ASSERT_EQ(f_.prj().PrjPath, first);
  // Taken between the two saves, so the snapshot dates from the first name and only the name
  // differs when the commands run.
  Calculated();
  f_.p.dialogs.answers = {(data.path() / "岸壁B.TJ2").string()};
  qlv::SaveProject(sh(), f_.view, -1);
  ASSERT_EQ(f_.prj().JknFileTitle, "岸壁B");
  entries().clear();
  opened_.clear();
  qlv::Kekka(sh(), f_.view);
  qlv::Printout(sh(), f_.view);
  EXPECT_TRUE(entries().empty()) << Texts();
  // One id for two commands: Kekka opens the result window, while Printout opens no dialog.
  EXPECT_EQ(opened_, std::vector<int>{kResult});
  f_.prj().BaseWidth += 1;
  qlv::Kekka(sh(), f_.view);
  qlv::Printout(sh(), f_.view);
  ASSERT_EQ(entries().size(), 2u) << Texts();
  EXPECT_EQ(entries()[0].text,
            "前回の計算よりデータが更新されています。\r\n前回の計算結果を表示します。");
  EXPECT_EQ(entries()[1].text,
            "前回の計算よりデータが更新されています。\r\n前回の計算結果の印刷を行います。");
}

// A snapshot of the calculated data was written; then the program folder stops taking it. An
// edit is still noted as newer than the results, after the message of the snapshot.
TEST_F(CommandsTest, ResultsOfOlderDataAreNotedWhenTheSnapshotCannotBeWritten) {
  struct Case {
    const char* name;
    void (*run)(qlv::MainShell&, qlv::MainWindowView&);
    const char* caption;
    const char* note;
  } cases[] = {
      {"result display", qlv::Kekka, "計算結果表示",
       "前回の計算よりデータが更新されています。\r\n前回の計算結果を表示します。"},
      {"print", qlv::Printout, "帳票印刷",
       "前回の計算よりデータが更新されています。\r\n前回の計算結果の印刷を行います。"},
  };
  const fs::path edt = work() / "VNQJKN.EDT";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the way for the snapshot, which the case before left blocked; Calculated() could not
    // write it otherwise.
    fs::remove_all(plat::atomic_temp_path(edt));
    Calculated();
    entries().clear();
    c.run(sh(), f_.view);
    ASSERT_TRUE(entries().empty()) << Texts();
    qlv_test::block_atomic_write(edt);
    f_.prj().BaseWidth += 1;
    c.run(sh(), f_.view);
    // Compared as one string, which fixes the order as well: first the failed snapshot under the
    // application's title, then the command's own note. The entries were asserted empty before the
    // edit, so both belong to the second run.
    EXPECT_EQ(Texts(), std::string(qlv::kAppTitle) +
                           ": 計算用条件ファイル(VNQJKN)に書き込み出来ません。\r\n"
                           "同じ名前のフォルダがあります。\n" +
                           c.caption + ": " + c.note + "\n");
  }
}

TEST_F(CommandsTest, ChecksOpenOnlyWithWhatTheyNeed) {
  // Neither a VNQHSK.DAT nor a caisson block exists yet, so each command is refused for its own
  // reason and opens nothing.
  qlv::Henshin(sh(), DialogId::frmHarbors);
  qlv::MnuFuyuji(sh());
  ASSERT_EQ(entries().size(), 2u);
  EXPECT_EQ(entries()[0].caption, "偏心傾斜荷重");
  EXPECT_EQ(entries()[0].text, "計算結果データがありません。\r\n計算を実行してください。");
  EXPECT_EQ(entries()[1].text, "ケーソンは登録されていません。キャンセルします。");
  EXPECT_EQ(entries()[1].caption, "浮遊時安定検討");
  EXPECT_EQ(entries()[1].icon, MsgIcon::Info);
  EXPECT_TRUE(opened_.empty());

  // Lower case here, upper case in AWindowNotYetRegisteredGivesANotice: the file has to be found
  // under both spellings.
  write_text(work() / "vnqhsk.dat", "");
  // Slots are lettered from A at index 0, which makes T index 19. A caisson this far down shows
  // that the search does not stop at the first slots.
  f_.prj().BlkDat[19].Kind = qlv::kKindCaisson; // slot T
  entries().clear();
  qlv::Henshin(sh(), DialogId::frmHarbors);
  qlv::MnuFuyuji(sh());
  EXPECT_TRUE(entries().empty());
  EXPECT_EQ(opened_, (std::vector<int>{static_cast<int>(DialogId::frmHarbors),
                                       static_cast<int>(DialogId::FrmFU)}));
}

TEST_F(CommandsTest, AWindowNotYetRegisteredGivesANotice) {
  // Without this file Henshin would stop at the message about missing results and never reach the
  // launcher.
  write_text(work() / "VNQHSK.DAT", "");
  qlv::Henshin(sh(), DialogId::frmFishingPort);
  ASSERT_EQ(entries().size(), 1u);
  EXPECT_EQ(entries()[0].text, "この機能は、まだ組み込まれていません。");
}

TEST_F(CommandsTest, SeismicTrialTableBesideTheData) {
  qlv::MnuDispResultKh(sh());
  ASSERT_EQ(entries().size(), 1u);
  EXPECT_EQ(entries()[0].text,
            "震度トライアル計算結果が見つかりません。\r\n計算を実行して下さい。");
  EXPECT_EQ(entries()[0].caption, "Harvolt2007");
  EXPECT_EQ(entries()[0].icon, MsgIcon::None);

  const std::string table = qlv::DataPathBase(f_.prj()) + "_KhTrl.CSV";
  // A project that was never saved has its data path in the work folder under the name "untitled".
  EXPECT_EQ(table, work().string() + "/untitled_KhTrl.CSV");
  write_text(table, "");
  qlv::MnuDispResultKh(sh());
  EXPECT_EQ(f_.p.shell.opened, std::vector<std::string>{table});
}

// Each command that hands a file to the desktop: opened without a word when the desktop can,
// told when no application opens it, and a missing file told without asking the desktop.
TEST_F(CommandsTest, FileCommandsTellWhatTheDesktopCannotOpen) {
  const std::string trial = work().string() + "/untitled_KhTrl.CSV";
  struct Case {
    const char* name;
    std::function<void(qlv::MainShell&)> command;
    std::string file;
    const char* kind;
  } cases[] = {
      {"seismic-trial table", qlv::MnuDispResultKh, trial, "CSV"},
      {"results per study point", qlv::MnuDispResultP, (work() / "検討点毎の結果.CSV").string(),
       "CSV"},
      {"operation manual", [](qlv::MainShell& s) { qlv::OpenManual(s, qlv::kManualOperation); },
       (work() / "Hvt2007操作説明.pdf").string(), "pdf"},
      {"overview", [](qlv::MainShell& s) { qlv::OpenManual(s, qlv::kManualOverview); },
       (work() / "Hvt2007商品概説.pdf").string(), "pdf"},
  };
  // Each command goes through three states in turn: file missing, file opened, and file present
  // but refused by the desktop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(c.file);
    f_.p.shell.opened.clear();
    // The desktop is set to succeed although the file is missing, so an empty `opened` shows that
    // the command looked for the file before asking the desktop.
    f_.p.shell.result = true;
    entries().clear();
    c.command(sh());
    EXPECT_TRUE(f_.p.shell.opened.empty());
    EXPECT_EQ(entries().size(), 1u) << Texts(); // the file is missing

    write_text(c.file, "");
    entries().clear();
    c.command(sh());
    EXPECT_EQ(f_.p.shell.opened, std::vector<std::string>{c.file});
    EXPECT_TRUE(entries().empty()) << Texts();

    f_.p.shell.result = false;
    c.command(sh());
    ASSERT_EQ(entries().size(), 1u);
    // The path names the file, so that the user can open it another way.
    EXPECT_EQ(entries()[0].text,
              std::string(c.kind) +
                  "ファイルに関連づけられたアプリケーションが見つかりません\r\n [" + c.file + "]");
    EXPECT_EQ(entries()[0].caption, "Harvolt2007");
    EXPECT_EQ(entries()[0].icon, MsgIcon::Warning);
  }
}

TEST_F(CommandsTest, MoveStoresShowsReloadsAndFits) {
  qlv::MoveData(sh(), f_.view, DialogId::FrmMovXY);
  const std::vector<std::string> want_log = {"store 0", "store 1", "store 2", "store 3", "store 5",
                                             "store 7", "dialog",  "load 0",  "load 1",  "load 2",
                                             "load 3",  "load 5",  "load 7"};
  // Guards the range below: begin() + want_log.size() must not pass the end of the log.
  ASSERT_GE(f_.log.size(), want_log.size());
  // Only the start of the log is compared, so entries after the last load do not matter. The pages
  // stored before the dialog are the same ones loaded after it, in the same order.
  EXPECT_EQ(std::vector<std::string>(f_.log.begin(), f_.log.begin() + want_log.size()), want_log);
  EXPECT_EQ(f_.view.shown_page, 4);
  EXPECT_EQ(f_.view.calls.back(), "fit all");
}

TEST_F(CommandsTest, ManualsByFullPathInTheProgramFolder) {
  qlv::OpenManual(sh(), qlv::kManualOperation);
  ASSERT_EQ(entries().size(), 1u);
  EXPECT_EQ(entries()[0].text, "指定されたファイルが見つかりません。\r\n [" +
                                   (work() / "Hvt2007操作説明.pdf").string() + "]");
  EXPECT_TRUE(f_.p.shell.opened.empty());

  write_text(work() / "Hvt2007商品概説.pdf", "");
  entries().clear();
  qlv::OpenManual(sh(), qlv::kManualOverview);
  EXPECT_EQ(f_.p.shell.opened, std::vector<std::string>{(work() / "Hvt2007商品概説.pdf").string()});
  EXPECT_TRUE(entries().empty());
  // The file stays in place and only the desktop's answer changes, so the message is the one about
  // the application, not the one about a missing file.
  f_.p.shell.result = false;
  qlv::OpenManual(sh(), qlv::kManualOverview);
  ASSERT_EQ(entries().size(), 1u);
  EXPECT_EQ(entries()[0].text, "pdfファイルに関連づけられたアプリケーションが見つかりません\r\n [" +
                                   (work() / "Hvt2007商品概説.pdf").string() + "]");
}

TEST_F(CommandsTest, RevisionHistoryOpensOnlyAWebAddressFromLineSeven) {
  std::tm now{};
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 give 2026 and December. With the
  // seconds left at zero by the braces, the stamp expected below is 20261213-090500.
  now.tm_year = 126, now.tm_mon = 11, now.tm_mday = 13, now.tm_hour = 9, now.tm_min = 5;
  struct Case {
    const char* name;
    std::string file; // "" none
    std::vector<std::string> opened;
  } cases[] = {
      {"no file", "", {}},
      {"six lines", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n", {}},
      {"https",
       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nhttps://example.com/rev\r\n8\r\n",
       {"https://example.com/rev?20261213-090500"}},
      {"a program path", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n/bin/sh\r\n", {}},
      {"another scheme", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nfile:///etc/passwd\r\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(work() / "VerRenew.inf");
    // An empty string means that no file is written at all, not that an empty one is.
    if (!c.file.empty())
      write_text(work() / "VerRenew.inf", c.file);
    f_.p.shell.opened.clear();
    qlv::MnuHelpRevrec(sh(), now);
    // An accepted address is opened with "?" and the time stamp added; for the other cases the
    // desktop must not be asked at all.
    EXPECT_EQ(f_.p.shell.opened, c.opened);
    // A refused line is passed over without a message. The entries are not cleared between cases,
    // so this covers the cases before as well.
    EXPECT_TRUE(entries().empty());
  }
}

} // namespace
