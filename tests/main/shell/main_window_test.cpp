// The main window under the offscreen platform: its menus, toolbar and pages after the load,
// the marker items, the close and the version box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "main/conditions/ui/jkn_page.h"
#include "main/project/load_project.h"
#include "main/section/ui/study_point_page.h"
#include "main/section/view_state.h"
#include "main/shell/ui/about_box.h"
#include "main/shell/ui/main_window.h"
#include "platform/input_numbers.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/program_folder.h"

namespace {
namespace fs = std::filesystem;

std::string text_of(const QString& s) {
  return s.toStdString();
}

class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override { qlv_test::qt_app(); }
  void Open() {
    w_.reset(); // the window holds the shell
    sh_ = std::make_unique<qlv::MainShell>(
        dir_.path(), qlv::ShellPorts{settings_, children_, shell_, msg_, dialogs_});
    ASSERT_EQ(sh_->Main(lock_), qlv::StartDecision::ShowWindow);
    w_ = std::make_unique<qlv::Form1>(*sh_);
    w_->Load();
    w_->show();
    QApplication::processEvents();
  }
  void Put(const char* name, const std::string& bytes = "") {
    qlv_test::write_text(dir_.path() / name, bytes);
  }
  // Opens a copy of the caisson sample in `data`; its conditions file.
  fs::path OpenCaissonSample(const qlv_test::TempDir& data) {
    for (const auto& e : fs::directory_iterator(fs::path(QLV_EXAMPLES_DIR) / "caisson"))
      fs::copy_file(e.path(), data.path() / e.path().filename());
    Open();
    const fs::path tj2 = data.path() / "ケーソン岸壁-10m.TJ2";
    dialogs_.answers = {tj2.string()};
    item("open")->trigger();
    QApplication::processEvents();
    return tj2;
  }
  QAction* item(const char* name) {
    QAction* a = w_->Item(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
  }

  qlv_test::TempDir dir_;
  plat::MemorySettings settings_;
  plat::FakeChildPrograms children_;
  plat::RecordingShell shell_;
  qlv::MessageRecorder msg_;
  plat::FakeInstanceLock lock_;
  plat::FakeFileDialogs dialogs_;
  std::unique_ptr<qlv::MainShell> sh_;
  std::unique_ptr<qlv::Form1> w_;
};

TEST_F(MainWindowTest, EveryMenuItemWithItsCaption) {
  Put("SYSVER.DAT", "\"2.1\",x\r\n");
  Put("VerRenew");
  Open();
  EXPECT_EQ(text_of(w_->windowTitle()), "Harvolt2007 Ver.2.1 - 無題");
  struct Entry {
    const char* name;
    const char* caption;
  };
  const Entry menus[] = {{"file", "ファイル(&F)"},       {"mnuOpt", "オプション(&O)"},
                         {"viewer", "表示(&D)"},         {"datain", "データ入力(&I)"},
                         {"calcultion", "安定計算(&C)"}, {"examination", "検討(&K)"},
                         {"helpmenu", "ヘルプ(&H)"}};
  const QList<QAction*> bar = w_->menuBar()->actions();
  ASSERT_EQ(bar.size(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(text_of(bar[i]->objectName()), menus[i].name);
    EXPECT_EQ(text_of(bar[i]->text()), menus[i].caption);
  }
  EXPECT_FALSE(item("mnuOpt")->isVisible());

  const Entry items[] = {
      {"new", "新規作成(&N)"},
      {"open", "開く(&O)"},
      {"mnuFileOpenVNBBLK", "Moltraneの壁体構成インポート(&I)"},
      {"save", "上書き保存(&S)"},
      {"add_save", "名前を付けて保存(&A)"},
      {"mnuFileBlkXY", "ブロック構成点の取り出し"},
      {"printout", "帳票印刷(&P)"},
      {"mnuFileRecentClear(1)", "最近開いたファイル一覧の消去(&C)"},
      {"end", "Harvolt2007の終了(&X)"},
      {"zentai", "全表示"},
      {"kakudai1", "拡大"},
      {"syukusyou1", "縮小"},
      {"inp_menu(0)", "設計条件"},
      {"inp_menu(1)", "地盤条件"},
      {"inp_menu(2)", "その他の外力"},
      {"inp_menu(3)", "引波条件"},
      {"inp_menu(4)", "壁体構成"},
      {"inp_menu(5)", "検討点"},
      {"inp_menu(6)", "寸法線"},
      {"inp_menu(7)", "盛土形状"},
      {"mnuDataMov", "沈下によるデータ移動..."},
      {"mnuDataMovRot", "データの移動・回転..."},
      {"mnuCalCal", "計算・帳票作成"},
      {"kekka", "結果表示"},
      {"mnuDispResultP", "結果表示(受働抵抗考慮)"},
      {"mnuCalCalKh", "震度トライアル計算"},
      {"mnuDispResultKh", "結果表示(震度トライアル)"},
      {"MnuFuyuji", "浮遊時検討"},
      {"henshin", "偏心傾斜荷重-ビショップ結果入力"},
      {"henshin_OLD", "偏心傾斜荷重-漁港基準1999年版"},
      {"mnuSuberi", "直線すべり"},
      {"matome", "結果のまとめ"},
      {"mnuLomvex", "試行くさび法による土圧計算"},
      {"help", "操作説明書(&H)"},
      {"helpB", "商品概説書(&G)"},
      {"ver", "ﾊﾞｰｼﾞｮﾝ情報(&A)"},
      {"mnuHelpRevrec", "更新履歴の確認(&R)"},
      {"mnuHelpUpdate", "最新バージョンの確認(&U)"},
      {"mnuHelpNewver", "起動時に最新バージョンをチェック(&V)"},
  };
  for (const Entry& e : items) {
    QAction* a = item(e.name);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(text_of(a->text()), e.caption) << e.name;
  }
  for (const char* sep : {"mnuRecentFile(0)", "mnuFileRecentClear(0)", "mnuDispResultKh_Sepa"})
    EXPECT_TRUE(item(sep)->isSeparator()) << sep;
  // What this window carries out is enabled; the rest waits for its command.
  for (const char* on :
       {"end",     "ver",         "mnuHelpUpdate", "mnuHelpNewver", "inp_menu(5)",
        "zentai",  "kakudai1",    "new",           "open",          "mnuFileOpenVNBBLK",
        "save",    "add_save",    "printout",      "mnuCalCal",     "kekka",
        "help",    "helpB",       "mnuHelpRevrec", "mnuLomvex",     "mnuFileBlkXY",
        "henshin", "henshin_OLD", "MnuFuyuji",     "mnuDataMov",    "mnuSuberi",
        "matome"})
    EXPECT_TRUE(item(on)->isEnabled()) << on;

  // Toolbar: twelve entries, separators at 4, 7, 11, the view buttons checkable.
  const char* tips[] = {"新規", "開く",   "上書き保存", "",     "計算", "印刷",
                        "",     "全表示", "拡大",       "縮小", "",     "ヘルプ"};
  for (int i = 1; i <= 12; ++i) {
    QAction* b = w_->ToolbarButton(i);
    EXPECT_EQ(b->isSeparator(), std::string(tips[i - 1]).empty()) << i;
    if (!b->isSeparator()) {
      EXPECT_EQ(text_of(b->toolTip()), tips[i - 1]) << i;
    }
    EXPECT_EQ(b->isCheckable(), i >= 8 && i <= 10) << i;
  }

  // Page 0 shown, the canvas hidden behind a full-width page.
  EXPECT_TRUE(w_->findChild<QTabWidget*>("tab_gm(0)")->isVisible());
  EXPECT_FALSE(w_->Canvas()->isVisible());
  EXPECT_TRUE(w_->findChild<QPushButton*>("opt_menu(0)")->isChecked());

  fs::create_directories(QLV_TEST_OUTPUT);
  w_->findChild<QPushButton*>("opt_menu(4)")->click();
  EXPECT_TRUE(w_->Canvas()->isVisible());
  EXPECT_TRUE(w_->grab().save(QString(QLV_TEST_OUTPUT) + "/main_window.png"));
}

TEST_F(MainWindowTest, MarkerFilesShowOrHideTheirItems) {
  struct Case {
    const char* name;
    bool kh_trial, kntlvrot;
  };
  const Case cases[] = {{"no markers", false, false}, {"both markers", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.kh_trial)
      Put("KH_TRIAL.DAT");
    if (c.kntlvrot)
      Put("kntlvrot.dat");
    Open();
    for (const char* name : {"mnuCalCalKh", "mnuDispResultKh", "mnuDispResultKh_Sepa"}) {
      EXPECT_EQ(item(name)->isVisible(), c.kh_trial) << name;
      if (!item(name)->isSeparator()) {
        EXPECT_EQ(item(name)->isEnabled(), c.kh_trial) << name;
      }
    }
    EXPECT_EQ(item("mnuDataMovRot")->isVisible(), c.kntlvrot);
    EXPECT_EQ(item("mnuDispResultP")->isVisible(), c.kntlvrot);
    // Without an updater program both update items are hidden.
    EXPECT_FALSE(item("mnuHelpUpdate")->isVisible());
    EXPECT_FALSE(item("mnuHelpNewver")->isVisible());
  }
}

// README's table of marker files, as a user reads it: each marker put in the program folder shows
// the commands its row names, in the menus it names them under, and no other command; without
// it they are hidden.
TEST_F(MainWindowTest, EachMarkerShowsTheCommandsReadmeNames) {
  // "| `KH_TRIAL.DAT` | 安定計算: 「震度トライアル計算」「...」; データ入力: 「...」 | inputs |"
  std::map<std::string, std::set<std::string>> named;
  {
    std::istringstream readme(qlv_test::read_text(fs::path(QLV_SOURCE_DIR) / "README.md"));
    const std::regex row(R"(^\| `([A-Z_]+\.DAT)` \| ([^|]*) \|)");
    // Found as strings: a UTF-8 character in a regex bracket would stand for its bytes.
    const std::string open = "「", close = "」";
    std::smatch m;
    for (std::string line; std::getline(readme, line);) {
      if (!std::regex_search(line, m, row))
        continue;
      std::set<std::string>& commands = named[m[1]];
      std::stringstream cell(m[2].str());
      for (std::string menu; std::getline(cell, menu, ';');) {
        const size_t colon = menu.find(':');
        if (colon == std::string::npos)
          continue; // "none"
        const size_t first = menu.find_first_not_of(' ');
        const std::string title = menu.substr(first, colon - first);
        for (size_t at = menu.find(open, colon); at != std::string::npos;
             at = menu.find(open, at + 1)) {
          const size_t from = at + open.size();
          commands.insert(title + " > " + menu.substr(from, menu.find(close, from) - from));
        }
      }
    }
  }
  for (const char* marker : {"IMBRSLIT.DAT", "KSNHACHI.DAT", "KH_TRIAL.DAT", "KNTLVROT.DAT",
                             "SETEKIDO.DAT", "SETKSNZR.DAT"})
    EXPECT_EQ(named.count(marker), 1u) << marker << " has no row in README";
  // The commands shown, as "menu > item" with the menu's access key left out.
  auto shown = [this] {
    std::set<std::string> out;
    for (QAction* m : w_->menuBar()->actions()) {
      if (!m->menu())
        continue;
      std::string title = text_of(m->menu()->title());
      title = title.substr(0, title.find("(&"));
      for (QAction* a : m->menu()->actions())
        if (!a->isSeparator() && !a->menu() && a->isVisible())
          out.insert(title + " > " + text_of(a->text()));
    }
    return out;
  };
  Open();
  const std::set<std::string> plain = shown();
  for (const auto& [marker, commands] : named) {
    SCOPED_TRACE(marker);
    Put(marker.c_str());
    Open();
    std::set<std::string> added;
    for (const std::string& c : shown())
      if (!plain.count(c))
        added.insert(c);
    EXPECT_EQ(added, commands);
    fs::remove(dir_.path() / marker);
  }
}

TEST_F(MainWindowTest, LayoutAtTheDefaultSizeAndActivationRepaintsTheCanvas) {
  Open();
  // The window's outer size, frame included, is 920 × 615 pixels: 13800 × 9225 twips. Canvas
  // 13800 − 5265 = 8535 wide (569 px), 9225 − 2790 = 6435 high (429 px); narrow pages at
  // 13800 − 4650.
  EXPECT_EQ(w_->frameGeometry().size(), QSize(920, 615));
  EXPECT_EQ(sh_->layout.pic_gm.Width, 8535);
  EXPECT_EQ(sh_->ed.PicW, 8475);
  EXPECT_EQ(sh_->ed.PicH, 6375);
  EXPECT_EQ(sh_->layout.tab_gm[4].Left, 9150);
  EXPECT_EQ(w_->Canvas()->geometry(), QRect(20, 84, 569, 429));
  // Below the rule's limits the window does not go.
  w_->resize(200, 100);
  QApplication::processEvents();
  EXPECT_GE(w_->width(), qlv::kMainWindowMinWidthPx);
  EXPECT_GT(sh_->ed.PicW, 0);

  w_->findChild<QPushButton*>("opt_menu(4)")->click();
  const int before = w_->CanvasRepaints();
  sh_->FormActivate(*w_);
  EXPECT_EQ(w_->CanvasRepaints(), before + 1);
}

TEST_F(MainWindowTest, CloseAsksTheSavePromptAndStoresTheSettings) {
  struct Case {
    const char* name;
    qlv::MsgAnswer answer;
    bool closes;
  };
  const Case cases[] = {{"Cancel", qlv::MsgAnswer::Cancel, false},
                        {"Yes", qlv::MsgAnswer::Yes, true},
                        {"No", qlv::MsgAnswer::No, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings_.values.clear();
    fs::remove(dir_.path() / "SHDTPATH");
    Open();
    sh_->prj().JknFileTitle = "changed";
    msg_.answers = {c.answer};
    dialogs_.answers = {(dir_.path() / "saved.tj2").string()}; // Yes saves the untitled set
    EXPECT_EQ(w_->close(), c.closes);
    EXPECT_EQ(w_->isVisible(), !c.closes);
    EXPECT_EQ(fs::exists(dir_.path() / "SHDTPATH"), c.closes);
    EXPECT_EQ(settings_.Get("Settings", "VerCheckFlag").has_value(), c.closes);
  }
}

// The terminal that started the program closes (SIGHUP), Ctrl+C is pressed in it (SIGINT), or the
// session ends (SIGTERM), with input not saved: the save question of the end command comes, and
// the project files already saved stay as they are, whatever the answer short of Yes.
TEST_F(MainWindowTest, HangUpInterruptAndTerminateAskTheSaveQuestionOfTheEndCommand) {
  struct Case {
    const char* name;
    int signal;
    qlv::MsgAnswer answer;
    bool closes;
  };
  const Case cases[] = {{"SIGHUP, No", SIGHUP, qlv::MsgAnswer::No, true},
                        {"SIGINT, No", SIGINT, qlv::MsgAnswer::No, true},
                        {"SIGINT, Cancel", SIGINT, qlv::MsgAnswer::Cancel, false},
                        {"SIGTERM, No", SIGTERM, qlv::MsgAnswer::No, true},
                        {"SIGTERM, Cancel", SIGTERM, qlv::MsgAnswer::Cancel, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qlv_test::TempDir data;
    OpenCaissonSample(data);
    std::map<fs::path, std::string> saved;
    for (const auto& e : fs::directory_iterator(data.path()))
      saved[e.path()] = qlv_test::read_text(e.path());
    w_->EndOnSignals();
    // The job name typed over on the design-conditions page, not yet committed.
    w_->findChild<QPushButton*>("opt_menu(0)")->click();
    qlv_test::TypeOver(w_->findChild<QLineEdit*>("txt_gm1(0)"), "KAIRYO");
    msg_.entries.clear();
    msg_.answers = {c.answer};
    ASSERT_EQ(std::raise(c.signal), 0);
    // The signal is acted on by the event loop, not in its handler.
    EXPECT_TRUE(msg_.entries.empty());
    EXPECT_TRUE(w_->isVisible());
    QApplication::processEvents();
    ASSERT_EQ(msg_.entries.size(), 1u);
    EXPECT_EQ(msg_.entries[0].text, "現在開いているデータが保存されていません。保存しますか？");
    EXPECT_EQ(msg_.entries[0].caption, "保存確認");
    EXPECT_EQ(w_->isVisible(), !c.closes);
    EXPECT_EQ(settings_.Get("Settings", "VerCheckFlag").has_value(), c.closes);
    for (const auto& [file, bytes] : saved)
      EXPECT_EQ(qlv_test::read_text(file), bytes) << file;
    EXPECT_EQ(sh_->prj().GyomuNm, "KAIRYO");
    settings_.values.clear();
    w_.reset(); // the former dispositions come back with the window
  }
  // Without the window the signals have their default effect again.
  struct sigaction now {};
  for (int sig : {SIGHUP, SIGINT, SIGTERM}) {
    ASSERT_EQ(sigaction(sig, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << sig;
  }
}

// A signal that comes while a child program runs waits for it: the command finishes with its own
// message, and the save question follows.
TEST_F(MainWindowTest, ASignalDuringAChildProgramEndsAfterIt) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    Open();
    w_->EndOnSignals();
    msg_.entries.clear();
    w_->findChild<QPushButton*>("opt_menu(0)")->click();
    qlv_test::TypeOver(w_->findChild<QLineEdit*>("txt_gm1(0)"), "KAIRYO");
    children_.polls = 0;
    children_.scripts.push_back({true, 3, {plat::ChildState::Exited, 0}});
    ASSERT_EQ(std::raise(sig), 0);
    item("mnuFileBlkXY")->trigger(); // the wait runs the event loop, where the signal is seen
    EXPECT_GT(children_.polls, 1);
    ASSERT_EQ(msg_.entries.size(), 1u);
    EXPECT_EQ(msg_.entries[0].text, "DXF-Make END");
    EXPECT_TRUE(w_->isVisible());
    msg_.answers = {qlv::MsgAnswer::No};
    QApplication::processEvents();
    ASSERT_EQ(msg_.entries.size(), 2u);
    EXPECT_EQ(msg_.entries[1].caption, "保存確認");
    EXPECT_FALSE(w_->isVisible());
  }
}

TEST_F(MainWindowTest, UpdaterCode3FromTheHelpMenuEndsWithoutWritingSettings) {
  Put("VerRenew");
  Open();
  sh_->prj().JknFileTitle = "changed";
  msg_.answers = {qlv::MsgAnswer::No};
  children_.scripts.push_back({true, 1, {plat::ChildState::Exited, 3}});
  item("mnuHelpUpdate")->trigger();
  EXPECT_FALSE(w_->isVisible());
  ASSERT_EQ(children_.calls.size(), 1u);
  EXPECT_EQ(children_.calls[0].args, std::vector<std::string>{"/update"});
  // The save prompt came before the updater; after code 3 nothing is asked or written.
  EXPECT_EQ(msg_.entries.size(), 1u);
  EXPECT_FALSE(settings_.Get("Settings", "VerCheckFlag").has_value());
  EXPECT_FALSE(fs::exists(dir_.path() / "SHDTPATH"));
}

TEST_F(MainWindowTest, PassiveResultCommandOpensTheResultTableOfTheProgramFolder) {
  Put("KNTLVROT.DAT"); // the item is shown with inclined study planes and passive resistance
  Open();
  item("mnuDispResultP")->trigger(); // before any calculation
  EXPECT_TRUE(shell_.opened.empty());
  ASSERT_EQ(msg_.entries.size(), 1u);
  EXPECT_EQ(msg_.entries[0].text, "指定されたファイルが見つかりません。\r\n [" +
                                      (dir_.path() / "検討点毎の結果.CSV").string() + "]");
  msg_.entries.clear();
  Put("検討点毎の結果.CSV");
  item("mnuDispResultP")->trigger();
  EXPECT_EQ(shell_.opened, std::vector<std::string>{(dir_.path() / "検討点毎の結果.CSV").string()});
  EXPECT_TRUE(msg_.entries.empty());
}

// Every menu item, chosen with every file the commands open at hand and a desktop that opens
// nothing: each that hands a file to the desktop tells the user it could not be opened. (Web
// pages are left to the browser's own answer.) Dialogs the items open are closed as they come.
TEST_F(MainWindowTest, EveryCommandThatOpensAFileAnswersWhenTheDesktopCannot) {
  for (const char* marker : {"KNTLVROT.DAT", "KH_TRIAL.DAT", "SETEKIDO.DAT", "VerRenew"})
    Put(marker);
  const char* const files[] = {"検討点毎の結果.CSV", "untitled_KhTrl.CSV", "Hvt2007操作説明.pdf",
                               "Hvt2007商品概説.pdf"};
  Open();
  shell_.result = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget())
      modal->close();
  });
  closer.start(20);
  std::vector<QAction*> items;
  std::function<void(QMenu*)> walk = [&](QMenu* m) {
    for (QAction* a : m->actions()) {
      if (a->menu())
        walk(a->menu());
      else if (!a->isSeparator() && a->isVisible() && a->isEnabled() && a->objectName() != "end")
        items.push_back(a);
    }
  };
  for (QAction* a : w_->menuBar()->actions())
    if (a->menu())
      walk(a->menu());
  ASSERT_GT(items.size(), 30u);
  int handed = 0;
  for (QAction* a : items) {
    for (const char* file : files) // a calculation clears the last results
      Put(file);
    const size_t opened = shell_.opened.size();
    msg_.entries.clear();
    a->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(w_->isVisible()) << text_of(a->objectName());
    if (shell_.opened.size() == opened)
      continue;
    const std::string target = shell_.opened.back();
    if (target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0)
      continue;
    ++handed;
    bool told = false;
    for (const auto& e : msg_.entries)
      told = told || e.text.find("アプリケーションが見つかりません") != std::string::npos;
    EXPECT_TRUE(told) << text_of(a->objectName()) << " handed " << target
                      << " to the desktop and said nothing when it could not open it";
  }
  EXPECT_EQ(handed, 4); // the two manuals and the two result tables
}

TEST_F(MainWindowTest, VersionBox) {
  qlv_test::qt_app();
  plat::RecordingShell shell;
  auto fixed = [] {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 2;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    return t;
  };
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    qlv::frmAbout box("2.1", "https://example.test/page", shell, fixed, nullptr);
    EXPECT_EQ(text_of(box.windowTitle()), "Harvolt2007のﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(text_of(box.findChild<QLabel*>("lblVersion")->text()), "ﾊﾞｰｼﾞｮﾝ 2.1");
    box.show();
    QApplication::processEvents();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    EXPECT_FALSE(box.isVisible()) << key;
  }
  qlv::frmAbout box("2.1", "https://example.test/page", shell, fixed, nullptr);
  fs::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(box.grab().save(QString(QLV_TEST_OUTPUT) + "/about_box.png"));
  box.Text5Click();
  EXPECT_EQ(shell.opened, std::vector<std::string>{"https://example.test/page?20260302-090507"});
  // Without an address the link is not shown.
  qlv::frmAbout bare("2.1", "", shell, fixed, nullptr);
  EXPECT_FALSE(bare.findChild<QLabel*>("Text5")->isVisibleTo(&bare));
}

} // namespace

namespace {

// The view commands of the View menu and toolbar buttons 8 to 10 on the canvas of page 4.
TEST_F(MainWindowTest, ViewCommandsZoomStateAndFitAll) {
  Open();
  w_->findChild<QPushButton*>("opt_menu(4)")->click();
  qlv::EditorState& ed = sh_->ed;
  // The empty section's fit (box -1.1..11 both ways) on the 8475 × 6375 canvas of the first
  // window: s0 = 6375 / 12.1, b = 200 / s0, and the height bounds it: 6375 / (12.1 + b).
  constexpr double kEmptyFit = 6375 / (12.1 + 200 / (6375 / 12.1));
  EXPECT_NEAR(ed.ViewScale, kEmptyFit, 1e-4);
  item("kakudai1")->trigger();
  EXPECT_EQ(ed.bs_mode, 1);
  EXPECT_TRUE(w_->ToolbarButton(9)->isChecked());
  w_->ToolbarButton(10)->trigger();
  EXPECT_EQ(ed.bs_mode, 2);
  EXPECT_FALSE(w_->ToolbarButton(9)->isChecked());
  EXPECT_TRUE(w_->ToolbarButton(10)->isChecked());

  ed.ViewScale = 5;
  ed.ScrollX = 7;
  w_->ToolbarButton(8)->trigger();
  EXPECT_EQ(ed.bs_mode, 0);
  EXPECT_EQ(ed.ScrollX, 0);
  EXPECT_NEAR(ed.ViewScale, kEmptyFit, 1e-4);
  for (int b : {8, 9, 10})
    EXPECT_FALSE(w_->ToolbarButton(b)->isChecked()) << b;
}

} // namespace

namespace {

// The caisson sample opened from the File menu through the dialog: named caption, the wall page
// with the canvas, and a snapshot that a fresh one equals, so closing asks nothing.
TEST_F(MainWindowTest, CaissonSampleOpenedFromTheFileMenu) {
  Put("SYSVER.DAT", "\"2.1\"\r\n");
  qlv_test::TempDir data;
  for (const auto& e : fs::directory_iterator(fs::path(QLV_EXAMPLES_DIR) / "caisson"))
    fs::copy_file(e.path(), data.path() / e.path().filename());
  Open();
  const fs::path tj2 = data.path() / "ケーソン岸壁-10m.TJ2";
  dialogs_.answers = {tj2.string()};
  item("open")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(dialogs_.requests.size(), 1u);
  EXPECT_EQ(text_of(w_->windowTitle()), "Harvolt2007 Ver.2.1 - ケーソン岸壁-10m");
  EXPECT_TRUE(w_->findChild<QTabWidget*>("tab_gm(4)")->isVisible());
  EXPECT_TRUE(w_->findChild<QPushButton*>("opt_menu(4)")->isChecked());
  EXPECT_TRUE(w_->Canvas()->isVisible());
  EXPECT_EQ(text_of(w_->findChild<QLabel*>("stv_gm(1)")->text()),
            "登録するブロックタイプを指定して詳細設定ボタンを押してください。");
  // The recent-files entry shows the path.
  EXPECT_TRUE(item("mnuRecentFile(1)")->isVisible());
  EXPECT_EQ(text_of(item("mnuRecentFile(1)")->text()), tj2.string());
  EXPECT_FALSE(item("mnuRecentFile(2)")->isVisible());
  EXPECT_TRUE(item("mnuFileRecentClear(1)")->isVisible());
  fs::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(w_->grab().save(QString(QLV_TEST_OUTPUT) + "/main_window_caisson.png"));

  EXPECT_TRUE(msg_.entries.empty());
  EXPECT_TRUE(w_->close());
  EXPECT_TRUE(msg_.entries.empty());
  for (const char* kind : {"VNQJKN", "VNQBLK", "VNQKNT", "VNQDAP"})
    EXPECT_EQ(qlv_test::read_text(dir_.path() / (std::string(kind) + ".EDT")),
              qlv_test::read_text(dir_.path() / (std::string(kind) + ".ORG")))
        << kind;
}

// Page 0 shows the design conditions of the open project, stores what is typed as it is left,
// and its surcharge table switches layout on the user's click.
TEST_F(MainWindowTest, DesignConditionPageShowsAndStoresTheProject) {
  qlv_test::TempDir data;
  OpenCaissonSample(data);
  const std::string job = sh_->prj().GyomuNm;
  ASSERT_FALSE(job.empty());
  w_->findChild<QPushButton*>("opt_menu(0)")->click();
  auto* page = w_->findChild<qlv::JknPageWidget*>("tab_gm(0)");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isVisible());
  qlv::JknForm f;
  page->ReadForm(f);
  EXPECT_EQ(f.txt_gm1[0], job);
  f.txt_gm1[0] = "岸壁改良";
  page->ShowForm(f);
  page->setCurrentIndex(1);
  QRadioButton* per_case = nullptr;
  for (auto* b : page->Tab(1)->findChildren<QRadioButton*>())
    if (text_of(b->text()) == "ケース毎に設定する")
      per_case = b;
  ASSERT_NE(per_case, nullptr);
  per_case->click();
  // Twelve columns, each at least its designed 900 twips (wider where a signed five-digit
  // value needs it): more than the window holds, so the table scrolls sideways within it.
  plat::EditGrid* g = page->Dflg_gm2();
  ASSERT_EQ(g->ColCount(), 12);
  for (int c = 0; c < 12; ++c)
    EXPECT_GE(g->Cells().ColWidth(c), c == 0 ? 500 : 900) << c;
  QApplication::processEvents();
  EXPECT_TRUE(g->horizontalScrollBar()->isVisible());
  EXPECT_LE(g->mapTo(w_.get(), QPoint(g->width(), 0)).x(), w_->width());
  w_->findChild<QPushButton*>("opt_menu(4)")->click();
  EXPECT_EQ(sh_->prj().GyomuNm, "岸壁改良");
}

// The fishing-port check asks for a calculation first when there are no results.
TEST_F(MainWindowTest, FishingPortCheckWithoutResults) {
  Open();
  item("henshin_OLD")->trigger();
  ASSERT_EQ(msg_.entries.size(), 1u);
  EXPECT_EQ(msg_.entries[0].text, "計算結果データがありません。\r\n計算を実行してください。");
  EXPECT_EQ(msg_.entries[0].caption, "偏心傾斜荷重");
}

// Page 4 moves a block with three clicks on the canvas: choose B by its letter, take its corner
// (12, 1) as the base point, put it on the caisson's vertex (13, -10.7). The save carries it.
TEST_F(MainWindowTest, WallPageMovesABlockOntoAVertexAndSavesIt) {
  qlv_test::TempDir data;
  const fs::path tj2 = OpenCaissonSample(data);
  w_->findChild<QPushButton*>("opt_menu(4)")->click();
  w_->findChild<QRadioButton*>("opt_mgm12(2)")->click();
  EXPECT_EQ(sh_->ed.opt_mgm12, 2);
  QWidget* canvas = w_->Canvas();
  auto press = [&](double X, double Y) {
    const QPointF px(qlv::CanvasX(sh_->ed, X) / 15.0, qlv::CanvasY(sh_->ed, Y) / 15.0);
    QMouseEvent e(QEvent::MouseButtonPress, px, canvas->mapToGlobal(px), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &e);
  };
  press(6, 2);
  ASSERT_EQ(sh_->ed.CurBlk, 1);
  press(12, 1);
  press(13, -10.7);
  const qlv::BlkRec& b = sh_->prj().BlkDat[1];
  EXPECT_NEAR(b.NinX, 1, 1e-9);
  EXPECT_NEAR(b.NinY, -10.7, 1e-9);
  EXPECT_TRUE(w_->grab().save(QString(QLV_TEST_OUTPUT) + "/wall_page.png"));
  item("save")->trigger();
  QApplication::processEvents();
  auto saved = std::make_unique<qlv::Project>();
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv::LoadProjectFiles(*saved, tj2.string(), msg));
  const qlv::BlkRec& s = saved->BlkDat[1];
  EXPECT_NEAR(s.NinX, 1, 1e-9);
  EXPECT_NEAR(s.NinY, -10.7, 1e-9);
  const double xs[] = {1, 1, 13, 13}, ys[] = {-10.7, -8.7, -8.7, -10.7};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(s.NinVtxX[10 + k], xs[k], 1e-9) << k;
    EXPECT_NEAR(s.NinVtxY[10 + k], ys[k], 1e-9) << k;
  }
  // The dimension-line and study-point pages of the sample, for a look.
  w_->findChild<QPushButton*>("opt_menu(6)")->click();
  EXPECT_TRUE(w_->grab().save(QString(QLV_TEST_OUTPUT) + "/dim_page.png"));
  w_->findChild<QPushButton*>("opt_menu(5)")->click();
  auto* knt = w_->findChild<qlv::KntPageWidget*>("tab_gm(5)");
  ASSERT_NE(knt, nullptr);
  EXPECT_EQ(text_of(knt->TxtKT1(0)->text()),
            plat::format_number(sh_->prj().KntDat[0].X, "##0.000"));
  EXPECT_TRUE(w_->grab().save(QString(QLV_TEST_OUTPUT) + "/study_point_page.png"));
  knt->setCurrentIndex(2);
  EXPECT_TRUE(knt->grab().save(QString(QLV_TEST_OUTPUT) + "/study_point_page_layers.png"));
}

// The nudge arrows of the action-point tab, clicked: the boxes of the action point in view show
// where it went at once, and a new project as well as an opened one start with no point ticked.
TEST_F(MainWindowTest, NudgedActionPointShowsItsMovedValuesAndNewDataStartsUnticked) {
  qlv_test::TempDir data;
  const fs::path tj2 = OpenCaissonSample(data);
  w_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
  w_->findChild<QPushButton*>("opt_menu(5)")->click();
  auto* knt = w_->findChild<qlv::KntPageWidget*>("tab_gm(5)");
  ASSERT_NE(knt, nullptr);
  qlv_test::click_tab(knt, 1);
  ASSERT_EQ(knt->currentIndex(), 1);
  auto* x = knt->findChild<QLineEdit*>("txt_KT2(0)");
  auto* y = knt->findChild<QLineEdit*>("txt_KT2(1)");
  auto* tick = knt->findChild<QCheckBox*>("Chk_Knt(0)");
  ASSERT_TRUE(x && y && tick);
  const qlv::KntRec& k = sh_->prj().KntDat[0];
  const double x0 = k.ApX[0], y0 = k.ApY[0], x1 = k.ApX[1];
  EXPECT_EQ(text_of(x->text()), plat::format_number(x0, "###0.000"));
  auto click = [&](const char* name) {
    auto* b = knt->findChild<QAbstractButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QApplication::processEvents();
  };
  click("Cmd_knt(2)"); // → with nothing ticked moves nothing
  EXPECT_EQ(k.ApX[0], x0);
  click("Chk_Knt(0)");
  ASSERT_TRUE(tick->isChecked());
  click("Cmd_knt(2)"); // →
  click("Cmd_knt(1)"); // ↓
  EXPECT_EQ(text_of(x->text()), plat::format_number(x0 + 0.1, "###0.000"));
  EXPECT_EQ(text_of(y->text()), plat::format_number(y0 - 0.1, "###0.000"));
  EXPECT_NEAR(k.ApX[1], x1 + 0.1, 1e-9);
  // Passing through X and typing into Y keeps the moved point: leaving X writes what it shows.
  QTest::mouseClick(x, Qt::LeftButton, {}, x->rect().center());
  QApplication::processEvents();
  QTest::mouseClick(y, Qt::LeftButton, {}, y->rect().center());
  QApplication::processEvents();
  ASSERT_TRUE(y->hasFocus());
  QTest::keyClicks(y, "5");
  EXPECT_NEAR(k.ApX[0], x0 + 0.1, 1e-9);
  EXPECT_NEAR(k.ApY[0], 5, 1e-9);

  msg_.answers = {qlv::MsgAnswer::No}; // not saved
  item("new")->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(tick->isChecked());
  auto open_sample = [&] {
    dialogs_.answers = {tj2.string()};
    item("open")->trigger();
    QApplication::processEvents();
    w_->findChild<QPushButton*>("opt_menu(5)")->click();
    qlv_test::click_tab(knt, 1);
  };
  open_sample();
  EXPECT_FALSE(tick->isChecked());
  click("Chk_Knt(0)");
  ASSERT_TRUE(tick->isChecked());
  open_sample();
  EXPECT_FALSE(tick->isChecked());
  click("Cmd_knt(0)"); // ↑ with nothing ticked
  EXPECT_EQ(sh_->prj().KntDat[0].ApY[0], y0);
}

// Pages 2, 3 and 7 in the window, for a look; page 2 with a consider column per study point.
TEST_F(MainWindowTest, ForceWaveAndEmbankmentPagesShowTheProject) {
  Open();
  sh_->prj().KntCnt = 15;
  sh_->prj().GaiCnt[0] = 1;
  sh_->prj().GaiDat[0][0].Name = "係船柱牽引力";
  sh_->prj().GaiDat[0][0].H = 35;
  sh_->prj().MoritsuchiCnt = 2;
  sh_->prj().MoritsuchiX[1] = 20;
  w_->findChild<QPushButton*>("opt_menu(2)")->click();
  auto* forces = w_->findChild<QTabWidget*>("tab_gm(2)");
  ASSERT_NE(forces, nullptr);
  auto* table = forces->findChild<plat::EditGrid*>("Dflg_gm9(0)");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->ColCount(), 28);
  EXPECT_EQ(table->CellText(1, 3), "35.000");
  EXPECT_TRUE(w_->grab().save(QString(QLV_TEST_OUTPUT) + "/ext_force_page.png"));
  // Pages 3 and 7 are reachable when page 0's options ask for waves and an embankment.
  for (int k : {3, 7})
    w_->findChild<QPushButton*>(QString("opt_menu(%1)").arg(k))->setEnabled(true);
  w_->findChild<QPushButton*>("opt_menu(3)")->click();
  EXPECT_TRUE(w_->grab().save(QString(QLV_TEST_OUTPUT) + "/wave_page.png"));
  w_->findChild<QPushButton*>("opt_menu(7)")->click();
  auto* points = w_->findChild<plat::EditGrid*>("Dflg_mkj");
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->CellText(2, 1), "20.000");
  EXPECT_TRUE(w_->grab().save(QString(QLV_TEST_OUTPUT) + "/embankment_page.png"));
  // Leaving page 7 stores it: the two points stay.
  w_->findChild<QPushButton*>("opt_menu(0)")->click();
  EXPECT_EQ(sh_->prj().MoritsuchiCnt, 2);
}

// The File menu's drawing export runs the converter in the program folder and ends with its
// message.
TEST_F(MainWindowTest, BlockPointExportRunsTheConverter) {
  Open();
  item("mnuFileBlkXY")->trigger();
  ASSERT_EQ(children_.calls.size(), 1u);
  EXPECT_EQ(children_.calls[0].work_dir, dir_.path());
  EXPECT_TRUE(fs::exists(dir_.path() / "Harvolt断面図.PLT"));
  ASSERT_FALSE(msg_.entries.empty());
  EXPECT_EQ(msg_.entries.back().text, "DXF-Make END");
  EXPECT_TRUE(w_->isEnabled());
}

// Page buttons and the Data-input menu run the page switch; a click on the page shown does not.
TEST_F(MainWindowTest, PageButtonsAndMenuSwitchPages) {
  Open();
  w_->findChild<QPushButton*>("opt_menu(1)")->click();
  EXPECT_EQ(sh_->ed.tab_no, 1);
  EXPECT_EQ(text_of(w_->findChild<QLabel*>("stv_gm(1)")->text()),
            "各検討断面のタイプを指定します。");
  EXPECT_FALSE(w_->Canvas()->isVisible());
  item("inp_menu(6)")->trigger();
  EXPECT_EQ(sh_->ed.tab_no, 6);
  EXPECT_EQ(sh_->ed.sn_mode, 0);
  EXPECT_TRUE(w_->Canvas()->isVisible());
  EXPECT_TRUE(w_->findChild<QTabWidget*>("tab_gm(6)")->isVisible());
  EXPECT_FALSE(w_->findChild<QTabWidget*>("tab_gm(1)")->isVisible());
  sh_->ed.sn_mode = 5;
  w_->findChild<QPushButton*>("opt_menu(6)")->click();
  EXPECT_EQ(sh_->ed.sn_mode, 5);
}

} // namespace

namespace {

// A popup model shown as a menu at the pointer: its items, separators, submenu and disabled
// items as the model has them, and the index of the item taken.
TEST_F(MainWindowTest, PopupModelShownAsAMenu) {
  Open();
  w_->findChild<QPushButton*>("opt_menu(4)")->click();
  const qlv::PopupMenu model = qlv::PopEditBlk(sh_->prj()); // no block: the edit items disabled
  std::vector<std::string> seen;
  int sub_items = 0;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) {
      seen.push_back(a->isSeparator() ? "-" : text_of(a->text()) + (a->isEnabled() ? "" : " off"));
      if (a->menu())
        sub_items = static_cast<int>(a->menu()->actions().size());
    }
    menu->setActiveAction(menu->findChild<QAction*>("PopEditBlkZen"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &enter);
  });
  const int chosen = w_->ShowPopup(model, 1500, 1500);
  const std::vector<std::string> want = {
      "登録", "編集 off", "移動 off", "複写 off", "削除 off", "No位置 off", "天端位置 off",
      "-",    "拡大",     "縮小",     "全表示",   "-",        "キャンセル"};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(sub_items, 7);
  ASSERT_GE(chosen, 0);
  EXPECT_EQ(model.items[chosen].name, "PopEditBlkZen");
}

// With inclined study planes the study-point page explains the angle's sign: the whole text shows
// inside the page beside the canvas.
TEST_F(MainWindowTest, InclinationSignConventionShowsWholeOnTheStudyPointPage) {
  Put("KNTLVROT.DAT");
  qlv_test::TempDir data;
  OpenCaissonSample(data);
  auto* button = w_->findChild<QAbstractButton*>("opt_menu(5)");
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  QApplication::processEvents();
  auto* page = w_->findChild<QTabWidget*>("tab_gm(5)");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->isVisible());
  auto* note = page->findChild<QLabel*>("incl_note");
  ASSERT_NE(note, nullptr);
  ASSERT_TRUE(note->isVisible());
  EXPECT_EQ(text_of(note->text()), " (水平方向より反時計回りが＋)検討面");
  EXPECT_GE(note->width(), note->fontMetrics().horizontalAdvance(note->text()));
  const QRect seen(note->mapTo(page, QPoint(0, 0)), note->size());
  EXPECT_TRUE(page->currentWidget()->geometry().contains(seen))
      << seen.x() << "," << seen.y() << " " << seen.width() << "x" << seen.height();
}

} // namespace
