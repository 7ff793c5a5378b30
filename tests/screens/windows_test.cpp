// Every window and dialog of QLV_VU07, QLVCAL, TWQ_DAT and VIEWDYL2 on the office's smallest
// screen, 1024x768 with a panel of 32 pixels: each is opened in its largest state, as its
// program opens it, and its outer frame with the title bar and borders a desktop adds must lie
// within the available area. The windows are those the sources define or open (a scan of the
// source files); a window class added without being opened here fails the test. The same
// windows, opened the same way, take Return in every box as Tab.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/engine_window.h"
#include "main/blocks/ui/block_dialogs.h"
#include "main/blocks/ui/shb_dialogs.h"
#include "main/caisson/ui/frm_blk_ksn.h"
#include "main/conditions/ui/conditions_dialogs.h"
#include "main/eccload/case_names.h"
#include "main/eccload/ecc_load_state.h"
#include "main/eccload/fishing_port.h"
#include "main/eccload/ui/fishing_port_dialog.h"
#include "main/eccload/ui/harbour_dialog.h"
#include "main/floating/fu_calc.h"
#include "main/floating/ui/frm_fu.h"
#include "main/ground/ui/fai_dialog.h"
#include "main/output/ui/custom_dialog.h"
#include "main/results/res_dat.h"
#include "main/results/tr_res.h"
#include "main/results/ui/result_viewer.h"
#include "main/results/ui/trial_results.h"
#include "main/section/view_state.h"
#include "main/shell/main_shell.h"
#include "main/shell/ui/about_box.h"
#include "main/shell/ui/main_window.h"
#include "main/shell/ui/splash.h"
#include "main/shell/ui/trial_kh_dialog.h"
#include "main/slip/ui/frm_suberi.h"
#include "main/summary/ui/frm_figures_dialog.h"
#include "main/summary/ui/frm_matom.h"
#include "platform/child_programs.h"
#include "platform/cp932.h"
#include "platform/desktop_shell.h"
#include "platform/file_dialogs.h"
#include "platform/input_numbers.h"
#include "platform/instance_lock.h"
#include "platform/qt/edit_grid.h"
#include "platform/qt/kept_decimals.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_ports.h"
#include "platform/settings_store.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/main/results/ui/trial_fixture.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/screens/screen_watch.h"
#include "tests/support/fai_chart_files.h"
#include "tests/support/press_aware_messages.h"
#include "tests/support/program_folder.h"
#include "tests/support/screen_child.h"
#include "tests/support/window_sources.h"
#include "tools/samples/sample_projects.h"
#include "viewdyl2/report_list.h"
#include "viewdyl2/ui/viewer_window.h"
#include "wedge_front/ui/form1.h"
#include "wedge_front/ui/wedge_children.h"

namespace {

namespace fs = std::filesystem;

// The folders of the window programs' sources.
const std::vector<std::string> kProgramFolders = {"main", "engine", "wedge_front", "viewdyl2",
                                                  "platform"};

// What the windows are opened with: a sample project and what the engine wrote for it.
struct Env {
  qlv_test::TempDir dir; // the program folder of the results, the charts beside them
  qlv::Project prj;
  qlv::MessageRecorder msg;
};

Env& env() {
  static Env* e = [] {
    auto* made = new Env;
    const qlv::samples::Sample& s = *qlv::samples::FindSample("coverage");
    qlv::MessageRecorder msg;
    EXPECT_TRUE(qlv::samples::BuildSample(s, qlv_test::examples_root(), made->prj, msg));
    const qlv_test::SampleRun run = qlv_test::run_sample(s);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    for (const auto& [name, bytes] : run.outputs)
      if (name.rfind("program/", 0) == 0)
        qlv_test::write_text(made->dir.path() / name.substr(8), bytes);
    qlv_test::write_fai_charts(made->dir.path());
    made->prj.WorkDir = made->dir.path().string();
    made->prj.SidePath = (made->dir.path() / "side").string();
    return made;
  }();
  return *e;
}

// A sample project holding a block of `kind`, with the slot of the first such block.
struct WithBlock {
  std::unique_ptr<qlv::Project> prj = std::make_unique<qlv::Project>();
  int slot = -1;
};
WithBlock SampleWith(int kind) {
  for (const auto& s : qlv::samples::AllSamples()) {
    WithBlock w;
    qlv::MessageRecorder msg;
    if (!qlv::samples::BuildSample(s, qlv_test::examples_root(), *w.prj, msg))
      continue;
    for (int k = 0; k < qlv::kBlkMax; ++k)
      if (w.prj->BlkDat[k].Kind == kind) {
        w.slot = k;
        w.prj->WorkDir = env().dir.path().string();
        w.prj->SidePath = (env().dir.path() / "side").string();
        return w;
      }
  }
  ADD_FAILURE() << "no sample holds a block of kind " << kind;
  return {};
}

// Shows a window that is not modal, lets it lay out, and closes it.
void ShowAndClose(QWidget& w) {
  w.show();
  QApplication::processEvents();
  QApplication::processEvents();
  w.close();
}

QAbstractButton* ButtonCaptioned(QWidget& w, const char* caption) {
  for (auto* b : w.findChildren<QAbstractButton*>())
    if (b->text() == QString::fromUtf8(caption))
      return b;
  return nullptr;
}

// The check before a run on 200 unused forces: the longest question the programs ask.
std::string TwoHundredForces() {
  std::string text = "次の外力が、どの検討点にも使用されていません。";
  for (int i = 1; i <= 200; ++i)
    text +=
        "\r\n  常時 H.W.L.   No." + std::to_string(i) + " 船舶牽引力   V = 100.000 ,   H = -1.000";
  return text + "\r\n\r\n使用されない外力は計算に考慮されません。\r\nこのまま処理を続けますか？";
}

// One window of the programs: where the sources name it (the scan's key), the class it shows as,
// and how it is opened, in its largest state, as its program opens it. Modal windows are closed
// by the watch once measured; the opener closes the others.
struct WindowEntry {
  const char* key;
  const char* type;
  std::function<void()> open;
};

const std::vector<WindowEntry>& Windows() {
  static const std::vector<WindowEntry> windows = {
      // QLV_VU07: the main window on the sample, every input page opened as a user clicks it;
      // its splash shows while it loads.
      {"main/shell/ui/main_window.h:Form1", "qlv::Form1",
       [] {
         qlv_test::TempDir program, data;
         plat::MemorySettings settings;
         plat::FakeChildPrograms children;
         plat::RecordingShell shell;
         plat::FakeInstanceLock lock;
         plat::FakeFileDialogs dialogs;
         qlv::MessageRecorder msg;
         const qlv::samples::Sample& s = *qlv::samples::FindSample("coverage");
         for (const auto& e : fs::directory_iterator(qlv_test::examples_root() / s.id))
           fs::copy_file(e.path(), data.path() / e.path().filename());
         qlv::MainShell sh(program.path(),
                           qlv::ShellPorts{settings, children, shell, msg, dialogs});
         ASSERT_EQ(sh.Main(lock), qlv::StartDecision::ShowWindow);
         qlv::Form1 w(sh);
         w.Load();
         w.show();
         QApplication::processEvents();
         dialogs.answers = {(data.path() / (std::string(s.title) + ".TJ2")).string()};
         w.Item("open")->trigger();
         for (int k = 0; k < 8; ++k)
           if (auto* b = w.findChild<QAbstractButton*>(QString("opt_menu(%1)").arg(k));
               b && b->isEnabled()) {
             QTest::mouseClick(b, Qt::LeftButton);
             QApplication::processEvents();
           }
         w.close();
       }},
      {"main/shell/ui/splash.h:frmSplash", "qlv::frmSplash",
       [] {
         qlv::frmSplash w("7.0.0");
         ShowAndClose(w);
       }},
      {"main/shell/ui/about_box.h:frmAbout", "qlv::frmAbout",
       [] {
         plat::RecordingShell shell;
         qlv::frmAbout w(
             "7.0.0", "https://example.invalid/", shell, [] { return std::tm{}; }, nullptr);
         w.exec();
       }},
      {"main/shell/ui/trial_kh_dialog.h:FrmTrialKh", "qlv::FrmTrialKh",
       [] {
         qlv::FrmTrialKh w(env().prj, env().dir.path(), env().msg, nullptr);
         w.exec();
       }},
      {"main/blocks/ui/block_dialogs.h:FrmBlkNin", "qlv::FrmBlkNin",
       [] {
         WithBlock b = SampleWith(qlv::kKindPolygon);
         qlv::FrmBlkNin w(*b.prj, env().msg, {b.slot, false, qlv::kKindPolygon});
         w.exec();
       }},
      {"main/blocks/ui/block_dialogs.h:FrmBlkKuk", "qlv::FrmBlkKuk",
       [] {
         WithBlock b = SampleWith(qlv::kKindRect);
         qlv::FrmBlkKuk w(*b.prj, env().msg, {b.slot, false, qlv::kKindRect});
         w.exec();
       }},
      {"main/blocks/ui/block_dialogs.h:FrmBlkLbk", "qlv::FrmBlkLbk",
       [] {
         WithBlock b = SampleWith(qlv::kKindLbk);
         qlv::FrmBlkLbk w(*b.prj, env().msg, {b.slot, false, 4});
         w.exec();
       }},
      {"main/blocks/ui/shb_dialogs.h:FrmBlkShoSel", "qlv::FrmBlkShoSel",
       [] {
         qlv::FrmBlkShoSel w(env().prj, env().msg);
         w.exec();
       }},
      {"main/blocks/ui/shb_dialogs.h:FrmBlkSho", "qlv::FrmBlkSho",
       [] {
         WithBlock b = SampleWith(qlv::kKindShb);
         qlv::FrmBlkSho w(*b.prj, env().msg, {b.slot, false, 6}, [] { return std::string(); });
         w.exec();
       }},
      // With the row of the sideways shift shown, as a double click on the form shows it.
      {"main/blocks/ui/shb_dialogs.h:FrmMovXY", "qlv::FrmMovXY",
       [] {
         qlv::FrmMovXY w(env().prj);
         w.show();
         QApplication::processEvents();
         const QPoint free(w.width() - 3, w.height() - 3);
         ASSERT_EQ(w.childAt(free), nullptr);
         if (!w.ShiftRowShown())
           QTest::mouseDClick(&w, Qt::LeftButton, {}, free);
         EXPECT_TRUE(w.ShiftRowShown());
         w.hide();
         QApplication::processEvents();
         w.exec();
       }},
      {"main/blocks/ui/shb_dialogs.h:FrmMovRot", "qlv::FrmMovRot",
       [] {
         qlv::FrmMovRot w(env().prj);
         w.exec();
       }},
      // The caisson's dialog at its widest, with the top-band inputs; its slit dialog.
      {"main/caisson/ui/frm_blk_ksn.h:FrmBlkKsn", "qlv::FrmBlkKsn",
       [] {
         WithBlock b = SampleWith(qlv::kKindCaisson);
         b.prj->KsnHachiOn = -1;
         b.prj->KsnSlitOn = -1;
         qlv::FrmBlkKsn w(*b.prj, env().msg, {b.slot, false, qlv::kKindCaisson});
         w.exec();
       }},
      {"main/caisson/ui/frm_blk_ksn.h:FrmBlkKsnSL", "qlv::FrmBlkKsnSL",
       [] {
         qlv::Arr<qlv::KsnSlitRec, 5> slits{};
         qlv::FrmBlkKsnSL w(slits);
         w.exec();
       }},
      {"main/conditions/ui/conditions_dialogs.h:FrmInpDat", "qlv::FrmInpDat",
       [] {
         qlv::FrmInpDat w(env().prj, env().msg);
         w.exec();
       }},
      {"main/conditions/ui/conditions_dialogs.h:FrmPSafetyFactor", "qlv::FrmPSafetyFactor",
       [] {
         plat::FakeFileDialogs dialogs;
         qlv::FrmPSafetyFactor w(env().prj, env().msg, dialogs);
         w.exec();
       }},
      {"main/conditions/ui/conditions_dialogs.h:FrmInpPp", "qlv::FrmInpPp",
       [] {
         qlv::FrmInpPp w(env().prj, env().msg);
         w.exec();
       }},
      // The N-value dialog in its wider mode, with the unit weights per row.
      {"main/ground/ui/fai_dialog.h:FaiDialog", "qlv::FaiDialog",
       [] {
         qlv::FaiRec buf;
         buf.GammaSw = 1;
         qlv::FaiDialog w(buf, env().prj, env().msg);
         w.exec();
       }},
      {"main/eccload/ui/harbour_dialog.h:frmHarbors", "qlv::frmHarbors",
       [] {
         qlv::OpenHarbourCheck(nullptr, env().dir.path(), env().prj, env().msg,
                               [](int, const qlv::HarbourCheck&) { return -1; });
       }},
      {"main/eccload/ui/fishing_port_dialog.h:frmFishingPort", "qlv::frmFishingPort",
       [] {
         qlv::EccLoadState st;
         qlv::FishingPortCheck chk(env().dir.path(), env().prj, st, env().msg);
         ASSERT_TRUE(chk.Open());
         qlv::frmFishingPort w(chk, st);
         w.exec();
       }},
      {"main/eccload/ui/fishing_port_dialog.h:frmGraph", "qlv::frmGraph",
       [] {
         qlv::EccLoadState st;
         qlv::FishingPortCheck chk(env().dir.path(), env().prj, st, env().msg);
         ASSERT_TRUE(chk.Open());
         const qlv::CaseNames names = qlv::BuildCaseNames(false, "");
         for (bool two : {false, true})
           qlv::ShowGraphWindow(two, st, names, nullptr);
       }},
      {"main/floating/ui/frm_fu.h:FrmFU", "qlv::FrmFU",
       [] {
         WithBlock b = SampleWith(qlv::kKindCaisson);
         qlv::FuModule mod;
         qlv::FuCalculations calc(*b.prj, mod, env().msg);
         qlv::FrmFU w(*b.prj, calc, env().msg);
         // Shown again with the results of 計算.
         w.show();
         QApplication::processEvents();
         w.CalcButton()->click();
         w.hide();
         QApplication::processEvents();
         w.exec();
       }},
      {"main/results/ui/result_viewer.h:frmDispResult", "qlv::frmDispResult",
       [] {
         auto r = qlv::ReadResDat(env().dir.path());
         ASSERT_TRUE(r.Ok()) << r.Problem;
         qlv::frmDispResult w(r.Data, env().prj.KntNameSw, nullptr);
         w.exec();
       }},
      {"main/results/ui/trial_results.h:FrmTrial", "qlv::FrmTrial",
       [] {
         const auto r = qlv::ParseTrialTable(qlv_test::three_level_trial_table());
         ASSERT_TRUE(r.Ok()) << r.Problem;
         qlv::FrmTrial w(r.Data, 0, nullptr);
         w.exec();
       }},
      {"main/slip/ui/frm_suberi.h:FrmSuberi", "qlv::FrmSuberi",
       [] {
         qlv::FrmSuberi w(env().prj, qlv::SectionDataExtent(env().prj).Ymin, env().msg);
         w.exec();
       }},
      {"main/summary/ui/frm_matom.h:FrmMatom", "qlv::FrmMatom",
       [] {
         qlv::FrmMatom w(env().prj, env().msg);
         w.exec();
       }},
      {"main/summary/ui/frm_figures_dialog.h:FrmFiguresDialog", "qlv::FrmFiguresDialog",
       [] { qlv::AskSummaryDecimals(nullptr); }},
      {"main/output/ui/custom_dialog.h:Custom1", "qlv::Custom1",
       [] {
         qlv::Custom1 w(env().dir.path(), env().msg, nullptr);
         w.exec();
       }},
      // The message boxes of QLV_VU07, TWQ_DAT and VIEWDYL2 at their longest.
      {"platform/qt/message_dialog.h:MessageDialog", "plat::MessageDialog",
       [] {
         plat::QtMessages messages;
         messages.Ask(TwoHundredForces(), "外力", qlv::MsgButtons::YesNo);
       }},
      {"platform/qt/qt_file_dialogs.cpp:QFileDialog", "QFileDialog",
       [] {
         plat::QtFileDialogs dialogs;
         plat::FileDialogRequest r;
         r.caption = "開く";
         r.filters = {{"データファイル", {"*.tj2", "*.TJ2"}}};
         r.initial_dir = env().dir.path().string();
         dialogs.Choose(r);
       }},
      // Said at start-up on a screen when the text converter is missing; the offscreen
      // platform says it on standard error only, so the same box is opened here.
      {"platform/qt/app_setup.cpp:QMessageBox", "QMessageBox",
       [] {
         QMessageBox box(QMessageBox::Critical, "QLV_VU07",
                         QString::fromUtf8(plat::kCp932ConverterMissing), QMessageBox::Ok);
         box.exec();
       }},
      // VIEWDYL2 on the sample's reports, and its print dialog.
      {"viewdyl2/ui/viewer_window.h:ViewerWindow", "viewdyl2::ViewerWindow",
       [] {
         plat::FakeFileDialogs dialogs;
         viewdyl2::ViewerWindow w(env().dir.path(), viewdyl2::list_reports(env().dir.path()),
                                  env().msg, dialogs);
         ShowAndClose(w);
       }},
      {"viewdyl2/ui/viewer_window.cpp:QPrintDialog", "QPrintDialog",
       [] {
         plat::FakeFileDialogs dialogs;
         viewdyl2::ViewerWindow w(env().dir.path(), viewdyl2::list_reports(env().dir.path()),
                                  env().msg, dialogs);
         w.show();
         QApplication::processEvents();
         QAbstractButton* print = ButtonCaptioned(w, "印刷");
         ASSERT_NE(print, nullptr);
         print->click();
         w.close();
       }},
      // TWQ_DAT.
      {"wedge_front/ui/form1.h:Form1", "twq::Form1",
       [] {
         qlv_test::ProgramFolder pf;
         twq::QtWedgeChildPrograms children;
         plat::FakeFileDialogs dialogs;
         plat::FakeInstanceLock lock;
         twq::Form1 w(pf.path(), children, &children, env().msg, dialogs);
         ASSERT_TRUE(w.Load(lock));
         ShowAndClose(w);
       }},
      // QLVCAL's progress window, and its longest question.
      {"engine/app/engine_window.cpp:ProgressWindow", "eng_app::ProgressWindow",
       [] {
         eng_app::QtEngineUi ui;
         ui.paint_text(10, 10, plat::sj("計算中"));
       }},
      {"engine/app/engine_window.cpp:QMessageBox", "QMessageBox",
       [] {
         eng_app::QtEngineUi ui;
         std::string text = "主働土圧係数計算式の適用範囲を超えました。\n";
         for (int k = 0; k < 4; ++k)
           text += " φ＞|β+θ| φ=35.00 , β=40.00 , θ=10.00 \n";
         text += "\nこの条件では√内が負の値になります。\n"
                 "断面諸元を変更するなどデータを修正し、再計算してください。\n"
                 "または、このまま土圧係数を 0.0 として計算を続行しますか？\n"
                 "\n[はい(Y)]   土圧係数を 0.0 として計算を続行する\n"
                 "[いいえ(N)] 計算をキャンセルしデータを修正する\n";
         ui.styled_message(text, "Warning", eng::Buttons::YesNoCancel,
                           eng::BoxStyle{eng::Icon::Warning, 1});
       }},
  };
  return windows;
}

// The widget classes of the sources that are controls inside windows, never windows of their
// own; with what they are.
const std::vector<std::pair<const char*, const char*>> kControls = {
    {"main/conditions/ui/ext_force_page.h:ExtForcePageWidget", "input page 2 of the main window"},
    {"main/conditions/ui/jkn_page.h:JknPageWidget", "input page 0 of the main window"},
    {"main/conditions/ui/jkn_page.cpp:JknFigureBox", "a figure of input page 0"},
    {"main/conditions/ui/wave_page.h:WavePageWidget", "input page 3 of the main window"},
    {"main/conditions/ui/wave_page.cpp:WavePicture", "the figure of input page 3"},
    {"main/eccload/ui/fishing_port_dialog.cpp:ChartPicture", "a chart of the chart windows"},
    {"main/eccload/ui/row_table.h:RowTable", "the row grid of the eccentric-load windows"},
    {"main/eccload/ui/row_table.h:RowBox", "an entry box of the row grid"},
    {"main/ground/ui/embankment_page.h:EmbankmentPageWidget", "input page 7 of the main window"},
    {"main/ground/ui/fai_dialog.cpp:FaiPlot", "the N-value figure of the N-value dialog"},
    {"main/ground/ui/ground_page.h:GroundPageWidget", "input page 1 of the main window"},
    {"main/ground/ui/ground_page.cpp:OptionCaption", "a caption of input page 1"},
    {"main/ground/ui/ground_page.cpp:GroundPicture", "a figure of input page 1"},
    {"main/ground/ui/ground_page.cpp:LevelFigure", "a figure of input page 1"},
    {"main/section/ui/dim_page.h:DimPageWidget", "canvas page 6 of the main window"},
    {"main/section/ui/section_canvas.h:SectionCanvas", "the cross-section canvas"},
    {"main/section/ui/study_point_page.h:KntPageWidget", "canvas page 5 of the main window"},
    {"main/section/ui/wall_page.h:WallPageWidget", "canvas page 4 of the main window"},
    {"platform/qt/display_grid.h:DisplayGrid", "the display grid"},
    {"platform/qt/display_grid.cpp:GridTable", "a table inside the display grid"},
    {"platform/qt/edit_grid.h:EditGrid", "the editable grid"},
    {"platform/qt/input_box.h:TextBox", "a text box"},
    {"platform/qt/picture_box.h:PictureBox", "a picture box"},
    {"platform/qt/row_tabs.h:RowTabs", "tabs in rows"},
    {"platform/qt/row_tabs.h:RowTab", "a tab of the tabs in rows"},
    {"viewdyl2/ui/viewer_window.h:PageView", "the page view of the report viewer"},
    {"wedge_front/ui/form1.h:WedgePicture", "the sketch of the trial-wedge form"},
};

// Run in a child whose screen is the area a 1024x768 screen leaves beside its panel
// (Screens.EveryWindowFitsTheSmallestScreen).
TEST(ScreensAtSize, EveryWindowFits) {
  const auto asked = qlv_test::screen_asked();
  if (!asked)
    GTEST_SKIP() << "runs in a child with a screen of its own size";
  qlv_test::qt_app();
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_EQ(screen->geometry().size(), QSize(asked->first, asked->second));
  ASSERT_EQ(screen->availableGeometry(), QRect(0, 0, asked->first, asked->second));
  env();
  std::set<std::string> types;
  for (const WindowEntry& e : Windows())
    types.insert(e.type);
  qlv_test::ScreenWatch watch;
  for (const WindowEntry& e : Windows()) {
    SCOPED_TRACE(e.key);
    e.open();
    bool opened = false;
    for (const qlv_test::ShownWindow& s : watch.Take()) {
      opened = opened || s.type == e.type;
      EXPECT_EQ(s.problem, "") << s.type << " \"" << s.title << "\"";
      EXPECT_TRUE(types.count(s.type))
          << s.type << " \"" << s.title << "\" was shown but is no window of the list";
    }
    EXPECT_TRUE(opened) << "no " << e.type << " was shown";
  }
}

TEST(Screens, EveryWindowFitsTheSmallestScreen) {
  std::string out;
  EXPECT_EQ(
      qlv_test::run_tests_at_screen("ScreensAtSize.*", 1024, 768 - qlv_test::kPanelHeight, &out), 0)
      << out;
  EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
}

// The list of windows above and the controls beside it hold every widget class the sources
// define and every window of Qt's they open, each once.
TEST(Screens, EveryWindowOfTheSourcesIsOpened) {
  const qlv_test::SourceScan scan = qlv_test::scan_widget_sources(QLV_SOURCE_DIR, kProgramFolders);
  EXPECT_TRUE(scan.unknown_qt_bases.empty())
      << "Qt classes the scan cannot tell widgets from others; add them to its lists: "
      << ::testing::PrintToString(scan.unknown_qt_bases);
  std::set<std::string> found, listed;
  for (const qlv_test::SourceWidget& w : scan.widgets)
    found.insert(w.Key());
  for (const WindowEntry& e : Windows())
    EXPECT_TRUE(listed.insert(e.key).second) << e.key << " listed twice";
  for (const auto& [key, what] : kControls)
    EXPECT_TRUE(listed.insert(key).second) << key << " listed twice";
  for (const std::string& k : found)
    EXPECT_TRUE(listed.count(k)) << k
                                 << ": a widget of the sources that is neither opened by this "
                                    "test as a window nor listed as a control";
  for (const std::string& k : listed)
    EXPECT_TRUE(found.count(k)) << k << ": listed, but the sources hold no such widget";
}

} // namespace

namespace {

// The windows of the programs' own classes; Qt's message boxes and file and print dialogs keep
// Qt's Return.
bool OwnWindow(const std::string& type) {
  for (const char* ns : {"qlv::", "twq::", "viewdyl2::", "eng_app::"})
    if (type.rfind(ns, 0) == 0)
      return true;
  return false;
}

// Opens every window as its program opens it and hands each window of the programs' own classes
// to walk as it is shown, once: the windows the walk opens itself are not walked again.
void WalkEveryWindow(
    const std::function<void(QWidget&, const std::string& type, const std::string& where)>& walk) {
  qlv_test::ScreenWatch watch;
  bool walking = false;
  watch.on_shown = [&](QWidget* w) {
    const std::string type = qlv_test::type_name(w);
    if (walking || !OwnWindow(type))
      return;
    walking = true;
    walk(*w, type, type + " \"" + w->windowTitle().toStdString() + "\"");
    walking = false;
  };
  for (const WindowEntry& e : Windows()) {
    SCOPED_TRACE(e.key);
    e.open();
    watch.Take();
  }
}

// What a window shows: every box, list, option, label, tab and grid cell, which boxes are shown,
// whether the window still is, and the control with the focus.
struct Shown {
  std::vector<std::string> values;
  QWidget* focus = nullptr;

  bool operator==(const Shown&) const = default;
};

Shown ShownIn(QWidget& w) {
  Shown s;
  auto add = [&](const QObject* o, const QString& what) {
    s.values.push_back(o->objectName().toStdString() + " " + what.toStdString());
  };
  s.values.push_back(w.isVisible() ? "window shown" : "window closed");
  for (QWidget* c : w.findChildren<QWidget*>()) {
    if (auto* box = qobject_cast<QLineEdit*>(c))
      add(box, box->text() + (box->isVisible() ? " shown" : " hidden"));
    else if (auto* list = qobject_cast<QComboBox*>(c))
      add(list, list->currentText());
    else if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable())
      add(b, b->isChecked() ? "on" : "off");
    else if (auto* label = qobject_cast<QLabel*>(c))
      add(label, label->text());
    else if (auto* bar = qobject_cast<QTabBar*>(c))
      add(bar, QString::number(bar->currentIndex()));
    else if (auto* table = qobject_cast<QTableWidget*>(c))
      for (int r = 0; r < table->rowCount(); ++r)
        for (int col = 0; col < table->columnCount(); ++col)
          if (const QTableWidgetItem* item = table->item(r, col))
            add(table, item->text());
  }
  s.focus = QApplication::focusWidget();
  return s;
}

std::string FirstDifference(const Shown& tab, const Shown& ret) {
  if (tab.focus != ret.focus)
    return "the focus went to " +
           std::string(ret.focus ? qlv_test::type_name(ret.focus) : "nothing") + " \"" +
           (ret.focus ? ret.focus->objectName().toStdString() : "") + "\", Tab moves to " +
           (tab.focus ? qlv_test::type_name(tab.focus) : "nothing") + " \"" +
           (tab.focus ? tab.focus->objectName().toStdString() : "") + "\"";
  for (size_t k = 0; k < std::min(tab.values.size(), ret.values.size()); ++k)
    if (tab.values[k] != ret.values[k])
      return "shows \"" + ret.values[k] + "\" where Tab leaves \"" + tab.values[k] + "\"";
  return "shows " + std::to_string(ret.values.size()) + " controls where Tab leaves " +
         std::to_string(tab.values.size());
}

// Shows the window to a user: exposed and active. False for a window shown only for a moment,
// before its opener shows it modally (it is walked then).
bool ActiveForAWalk(QWidget& w, const std::string& where) {
  // A modal window shown over its opener becomes the active one once it is exposed.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&w)) << where;
  w.activateWindow();
  QApplication::processEvents();
  return w.isActiveWindow() || QTest::qWaitForWindowActive(&w);
}

// Every state of a window a user reaches: page by page (次画面), tab by tab four deep, and the main
// window's input pages by its page buttons; `at` works in each, given its name.
void EachState(QWidget& w, const std::function<void(const std::string& state)>& at) {
  std::set<const QWidget*> bars;
  std::function<void(const std::string&, int)> tabs = [&](const std::string& state, int depth) {
    at(state);
    if (depth > 3)
      return;
    qlv_test::ClickEveryTab(
        w, bars, [&](const std::string& tab) { tabs(state + " tab " + tab, depth + 1); });
  };
  qlv_test::EachPage(w, [&](int page) {
    bars.clear();
    tabs("page " + std::to_string(page + 1), 0);
  });
  for (int k = 0; k < 8; ++k)
    if (auto* b = w.findChild<QAbstractButton*>(QString("opt_menu(%1)").arg(k));
        b && b->isVisible() && b->isEnabled() && w.isVisible()) {
      QTest::mouseClick(b, Qt::LeftButton);
      QApplication::processEvents();
      bars.clear();
      tabs("input page " + std::to_string(k), 0);
    }
}

// Return in every box of one window, page by page and tab by tab: a box typed into and left with
// Tab, then typed into again with the same keys and left with Return, must show the window as
// Tab left it (the value as shown, every other value, the page and the control with the focus),
// and no button may have fired on Return. A window whose Return presses a button, closes it or
// turns its page fails here.
class ReturnWalk {
public:
  ReturnWalk(QWidget& w, std::string where) : w_(w), where_(std::move(where)) {}

  void Run() {
    if (ActiveForAWalk(w_, where_))
      EachState(w_, [&](const std::string& state) { Boxes(state); });
  }

  int Walked() const { return walked_; }

private:
  void Boxes(const std::string& state) {
    std::vector<QPointer<QLineEdit>> boxes;
    for (QLineEdit* b : qlv_test::TypableBoxes(&w_))
      boxes.emplace_back(b);
    for (const QPointer<QLineEdit>& box : boxes) {
      if (!w_.isVisible())
        return;
      if (!box || !box->isVisible() || !box->isEnabled() || box->focusPolicy() == Qt::NoFocus ||
          !done_.insert(box.data()).second)
        continue;
      ++walked_;
      const std::string here = where_ + " " + state + " box \"" + box->objectName().toStdString() +
                               "\" #" + std::to_string(walked_);
      // A distinct value in each box.
      const QString value = QString("%1.%2").arg(1 + walked_ % 7).arg(10 + walked_ % 89);
      // Typed and left with Tab twice, so that the box Tab moves to has been entered and left
      // once before, as it is again before Return.
      Shown tab;
      for (int k = 0; k < 2 && box && box->isVisible(); ++k) {
        Type(box, value);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box.data(),
                        Qt::Key_Tab);
        QApplication::processEvents();
        tab = ShownIn(w_);
      }
      if (!box || !box->isVisible())
        continue;
      Type(box, value);
      Watch();
      fired_.clear();
      QTest::keyClick(box, Qt::Key_Return);
      QApplication::processEvents();
      const Shown ret = ShownIn(w_);
      EXPECT_TRUE(fired_.empty()) << here << ": Return pressed \"" << fired_.front() << "\"";
      EXPECT_TRUE(tab == ret) << here << ": after Return the window " << FirstDifference(tab, ret);
      if (!w_.isVisible())
        ADD_FAILURE() << here << ": Return closed the window";
    }
  }

  static void Type(QLineEdit* box, const QString& value) {
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, value);
  }

  // Every button of the window notes a press.
  void Watch() {
    for (QAbstractButton* b : w_.findChildren<QAbstractButton*>())
      if (watched_.insert(b).second)
        QObject::connect(b, &QAbstractButton::clicked, &presses_, [this, b] {
          fired_.push_back(b->text().toStdString() + " " + b->objectName().toStdString());
        });
  }

  QWidget& w_;
  std::string where_;
  std::set<const QObject*> done_;
  std::set<const QObject*> watched_;
  std::vector<std::string> fired_;
  QObject presses_; // the noting of presses ends with the walk
  int walked_ = 0;
};

// Every window the sources define, opened as its program opens it (the list of the screen test):
// Return in each of its boxes commits the box and moves on as Tab does, and presses no button.
TEST(ReturnKey, InEveryBoxOfEveryWindowCommitsAndMovesOnAsTab) {
  qlv_test::qt_app();
  env();
  std::map<std::string, int> walked;
  WalkEveryWindow([&](QWidget& w, const std::string& type, const std::string& where) {
    ReturnWalk walk(w, where);
    walk.Run();
    walked[type] += walk.Walked();
  });
  // The windows with boxes: a walk that finds none of them has lost its way.
  for (const char* type : {"qlv::Form1", "qlv::FrmBlkNin", "qlv::FrmBlkKuk", "qlv::FrmBlkLbk",
                           "qlv::FrmBlkSho", "qlv::FrmMovXY", "qlv::FrmMovRot", "qlv::FrmBlkKsn",
                           "qlv::FrmBlkKsnSL", "qlv::frmHarbors", "qlv::FrmFU", "twq::Form1"})
    EXPECT_GT(walked[type], 0) << type << ": no box was walked";
}

} // namespace

namespace {

// A box or cell of a window typed into and not left, then a command: a probe button of the test's
// own, pressed and released as a user clicks it (a box shown under the press takes the release).
// The command must find the value kept as leaving would keep it, the notice of a value kept with
// fewer decimals said once before it, and run: the click is not lost to the notice.
class KeptDecimalsWalk {
public:
  KeptDecimalsWalk(QWidget& w, std::string where) : w_(w), where_(std::move(where)) {}

  void Run() {
    if (!ActiveForAWalk(w_, where_))
      return;
    probe_ = new QPushButton(QStringLiteral("probe"), &w_);
    probe_->setGeometry(0, 0, 4, 4);
    probe_->show();
    probe_->raise();
    QObject::connect(probe_, &QPushButton::clicked, probe_, [this] {
      ran_.push_back({shown_(), Notices()});
    });
    EachState(w_, [&](const std::string& state) { Walk(state); });
    delete probe_.data();
  }

  int Boxes() const { return boxes_; }
  int Cells() const { return cells_; }

private:
  // The notices of the messages so far.
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const std::string& t : msg_.Texts())
      if (t.rfind("入力された ", 0) == 0)
        out.push_back(t);
    return out;
  }

  void Walk(const std::string& state) {
    std::vector<QPointer<QLineEdit>> boxes;
    for (QLineEdit* b : qlv_test::TypableBoxes(&w_))
      boxes.emplace_back(b);
    for (const QPointer<QLineEdit>& box : boxes) {
      if (!w_.isVisible() || !probe_)
        return;
      if (!box || !box->isVisible() || !box->isEnabled() || box->focusPolicy() == Qt::NoFocus ||
          !done_.insert(box.data()).second)
        continue;
      ++boxes_;
      QTest::mouseClick(box, Qt::LeftButton);
      QApplication::processEvents();
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(box, QString::fromUtf8(kTyped));
      shown_ = [box] { return box ? box->text().toStdString() : std::string(); };
      // As the box took it (a box of few bytes takes fewer digits).
      Command(where_ + " " + state + " box \"" + box->objectName().toStdString() + "\"", shown_());
    }
    // The grid has no meta-object of its own: found among the tables.
    std::vector<QPointer<plat::EditGrid>> grids;
    for (QTableWidget* t : w_.findChildren<QTableWidget*>())
      if (auto* g = dynamic_cast<plat::EditGrid*>(t))
        grids.emplace_back(g);
    for (const QPointer<plat::EditGrid>& g : grids) {
      if (!w_.isVisible() || !probe_)
        return;
      if (!g || !g->isVisible() || !g->isEnabled() || !done_.insert(g.data()).second)
        continue;
      // One cell of each column of numbers, the first a user can type into.
      std::set<int> columns;
      for (auto [r, c] : qlv_test::TypableCells(*g)) {
        if (!g || !g->Cells().TakesNumbers(c) || g->Cells().IsListCell(c) || g->isColumnHidden(c) ||
            !columns.insert(c).second)
          continue;
        ++cells_;
        const QModelIndex at = g->model()->index(r, c);
        static_cast<QAbstractItemView*>(g.data())->scrollTo(at);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
        const QString typed = QString::fromUtf8(kTyped);
        QTest::keyClicks(g, typed.left(1));
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
          if (e->isVisible())
            editor = e;
        if (!editor)
          continue; // a cell that starts no edit by a key
        QTest::keyClicks(editor, typed.mid(1));
        const int row = r, col = c;
        shown_ = [g, row, col] { return g ? g->CellText(row, col) : std::string(); };
        Command(where_ + " " + state + " grid \"" + g->objectName().toStdString() + "\" cell " +
                    std::to_string(row) + "," + std::to_string(col),
                editor->text().toStdString());
      }
    }
  }

  void Command(const std::string& here, const std::string& typed) {
    msg_.entries.clear();
    ran_.clear();
    qlv_test::ClickAsAUser(probe_, msg_);
    QApplication::processEvents();
    const std::string shown = shown_();
    const std::string notice = plat::kept_decimals_notice(typed, shown);
    const std::vector<std::string> told =
        notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{notice};
    ASSERT_EQ(ran_.size(), 1u) << here << ": the click after the notice was lost";
    EXPECT_EQ(ran_[0].first, shown) << here << ": the command ran before the value was kept";
    EXPECT_EQ(ran_[0].second, told) << here << ": not said once before the command";
    EXPECT_EQ(Notices(), told) << here;
  }

  static constexpr const char* kTyped = "1.234567891";
  QWidget& w_;
  std::string where_;
  qlv_test::PressAwareMessages msg_;
  // The notices go to the walk's messages while it lasts, over the window's own.
  plat::KeptDecimalsNotice notices_{msg_};
  QPointer<QPushButton> probe_;
  std::function<std::string()> shown_;
  std::vector<std::pair<std::string, std::vector<std::string>>> ran_;
  std::set<const QObject*> done_;
  int boxes_ = 0, cells_ = 0;
};

// Every window the sources define, opened as its program opens it: in each of its boxes and in a
// cell of each column of numbers of its tables, a value typed and not left is kept as shown and
// said once before a click on a button goes on.
TEST(KeptDecimalsWalk, EveryBoxAndCellOfEveryWindowIsKeptAndSaidBeforeACommand) {
  qlv_test::qt_app();
  env();
  std::map<std::string, std::pair<int, int>> walked;
  WalkEveryWindow([&](QWidget& w, const std::string& type, const std::string& where) {
    KeptDecimalsWalk walk(w, where);
    walk.Run();
    walked[type].first += walk.Boxes();
    walked[type].second += walk.Cells();
  });
  // The windows with boxes, and those with tables of numbers: a walk that finds none has lost its
  // way.
  for (const char* type : {"qlv::Form1", "qlv::FrmBlkNin", "qlv::FrmBlkKsn", "qlv::frmHarbors",
                           "qlv::FrmSuberi", "twq::Form1"})
    EXPECT_GT(walked[type].first, 0) << type << ": no box was walked";
  for (const char* type : {"qlv::Form1", "qlv::FrmBlkNin", "qlv::FrmBlkKsn", "qlv::FrmBlkLbk"})
    EXPECT_GT(walked[type].second, 0) << type << ": no cell was walked";
}

} // namespace
