// Every caption and value readable: the main window's canvas pages and the windows and dialogs of
// the section, block, caisson, result, slip, summary, floating, eccentric-load and drawing-report
// subsystems, opened on each sample in the programs' font, checked for clipped texts and
// overlapping controls. Each page of a paged dialog and each tab is visited as a user clicks it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "main/blocks/ui/block_dialogs.h"
#include "main/blocks/ui/shb_dialogs.h"
#include "main/caisson/ui/frm_blk_ksn.h"
#include "main/eccload/case_names.h"
#include "main/eccload/ecc_load_state.h"
#include "main/eccload/fishing_port.h"
#include "main/eccload/harbour.h"
#include "main/eccload/ui/fishing_port_dialog.h"
#include "main/eccload/ui/harbour_dialog.h"
#include "main/floating/fu_calc.h"
#include "main/floating/ui/frm_fu.h"
#include "main/output/ui/custom_dialog.h"
#include "main/results/res_dat.h"
#include "main/results/tr_res.h"
#include "main/results/ui/result_viewer.h"
#include "main/results/ui/trial_results.h"
#include "main/section/view_state.h"
#include "main/shell/ui/about_box.h"
#include "main/shell/ui/main_window.h"
#include "main/shell/ui/splash.h"
#include "main/shell/ui/trial_kh_dialog.h"
#include "main/slip/ui/frm_suberi.h"
#include "main/summary/ui/frm_figures_dialog.h"
#include "main/summary/ui/frm_matom.h"
#include "platform/desktop_shell.h"
#include "main/shell/main_shell.h"
#include "platform/child_programs.h"
#include "platform/file_dialogs.h"
#include "platform/instance_lock.h"
#include "platform/settings_store.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/row_tabs.h"
#include "tests/main/results/ui/trial_fixture.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/layout_check.h"
#include "tests/support/program_folder.h"
#include "tools/samples/sample_projects.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = QLV_SOURCE_DIR;
const char* const kSamples[] = {"block_wall", "caisson", "l_block", "coverage"};

// Overlaps the windows lay out on purpose, and what is left out, with the reasons.
qlv_test::LayoutOptions Options() {
  qlv_test::LayoutOptions o;
  o.overlaps = {
      {"head", "body", "the display grid's heading table stands on its data table's top border"},
      {"QFrame", "QTabBar", "the summary's section tabs stand on the case page, as on a tab page"},
      {"QFrame", "QWidget", "the summary's table stands on the case page"},
      {"pic_gm", "vsb_gm", "the scroll bars lie under the canvas and show beyond its ends"},
      {"pic_gm", "hsb_gm", "the scroll bars lie under the canvas and show beyond its ends"},
      {"vsb_gm", "hsb_gm", "the scroll bars lie under the canvas and show beyond its ends"},
  };
  // The page buttons stand 840 twips apart and are 855 wide: each covers its neighbour's edge.
  for (int k = 0; k < 7; ++k)
    o.overlaps.push_back({"opt_menu(" + std::to_string(k) + ")",
                          "opt_menu(" + std::to_string(k + 1) + ")",
                          "the page buttons overlap by one pixel as they are laid out"});
  o.skip = {
      {"Drive1", "", "mount points are as long as the system makes them; the open list shows them"},
  };
  return o;
}

// Shows, checks and hides the window again, as a user's close leaves it before it goes (its boxes
// lose focus while it still stands).
void Check(QWidget& w, const std::string& where, bool keep_shown = false,
           const qlv_test::LayoutOptions& options = Options()) {
  w.show();
  QApplication::processEvents();
  qlv_test::expect_layout_ok(&w, options, where);
  if (!keep_shown)
    w.hide();
}

QAbstractButton* ButtonCaptioned(QWidget& w, const char* caption) {
  for (auto* b : w.findChildren<QAbstractButton*>())
    if (b->text() == QString::fromUtf8(caption) && b->isVisible())
      return b;
  return nullptr;
}

// Checks every page of a dialog paged by its "次画面" button, and every tab of its tab controls.
void CheckPages(QWidget& w, const std::string& where,
                const qlv_test::LayoutOptions& options = Options()) {
  w.show();
  QApplication::processEvents();
  for (int page = 0; page < 6; ++page) {
    const std::string here = where + " page " + std::to_string(page + 1);
    Check(w, here, true, options);
    for (auto* tabs : w.findChildren<QTabWidget*>()) {
      if (!tabs->isVisible())
        continue;
      const int was = tabs->currentIndex();
      for (int t = 0; t < tabs->count(); ++t)
        if (tabs->isTabEnabled(t) && t != was) {
          tabs->tabBar()->setCurrentIndex(t);
          Check(w, here + " tab " + plat::from_qstring(tabs->tabText(t)), true, options);
        }
      tabs->tabBar()->setCurrentIndex(was);
    }
    // RowTabs has no meta-object of its own: findChildren would give every widget.
    for (QWidget* child : w.findChildren<QWidget*>()) {
      auto* tabs = dynamic_cast<plat::RowTabs*>(child);
      if (!tabs || !tabs->isVisible())
        continue;
      const int was = tabs->currentIndex();
      for (int t = 0; t < tabs->count(); ++t)
        if (tabs->isTabEnabled(t) && t != was) {
          QTest::mouseClick(tabs->tabButton(t), Qt::LeftButton);
          QApplication::processEvents();
          Check(w, here + " tab " + plat::from_qstring(tabs->tabText(t)), true, options);
        }
      tabs->setCurrentIndex(was);
    }
    QAbstractButton* next = ButtonCaptioned(w, "次画面");
    if (!next || !next->isEnabled())
      break;
    next->click();
    QApplication::processEvents();
  }
  w.hide();
}

// One sample, its engine outputs from the golden copies in its data folder.
class SampleWindows : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    qlv_test::qt_app();
    const fs::path engine = kSource / "tests/e2e/golden" / GetParam() / "program";
    for (const char* name : {"VNQRES.DAT", "VNQHSK.DAT", "15HENSIN.PPP"})
      if (fs::exists(engine / name))
        fs::copy_file(engine / name, dir_.path() / name);
    for (const auto& e : fs::directory_iterator(fs::path(QLV_BIN_DIR)))
      if (e.path().filename().string().rfind("FAI", 0) == 0)
        fs::copy_file(e.path(), dir_.path() / e.path().filename());
    prj_ = std::make_unique<qlv::Project>();
    ASSERT_TRUE(qlv::samples::BuildSample(*qlv::samples::FindSample(GetParam()),
                                          kSource / "examples", *prj_, msg_));
    prj_->WorkDir = dir_.path().string();
    // Side files (the floating check's settings) go beside a data file in the test's folder.
    prj_->SidePath = (dir_.path() / "side").string();
    msg_.entries.clear();
  }
  std::string Where(const char* window) const { return std::string(GetParam()) + ": " + window; }

  qlv_test::TempDir dir_;
  std::unique_ptr<qlv::Project> prj_;
  qlv::MessageRecorder msg_;
};

int BlockTypeOfKind(int kind) {
  switch (kind) {
  case qlv::kKindLbk:
    return 4;
  case qlv::kKindSho:
    return 5;
  case qlv::kKindShb:
    return 6;
  default:
    return kind;
  }
}

TEST_P(SampleWindows, BlockDialogsOfEachBlock) {
  for (int slot = 0; slot < qlv::kBlkMax; ++slot) {
    const int kind = prj_->BlkDat[slot].Kind;
    if (kind == qlv::kKindEmpty)
      continue;
    const qlv::BlockDialogArgs args{slot, false, BlockTypeOfKind(kind)};
    const std::string where = Where("block ") + std::to_string(slot) + " kind " +
                              std::to_string(kind);
    std::unique_ptr<QDialog> d;
    switch (kind) {
    case qlv::kKindPolygon:
      d = std::make_unique<qlv::FrmBlkNin>(*prj_, msg_, args);
      break;
    case qlv::kKindRect:
    case qlv::kKindSho:
      d = std::make_unique<qlv::FrmBlkKuk>(*prj_, msg_, args);
      break;
    case qlv::kKindCaisson:
    case qlv::kKindCellular:
      d = std::make_unique<qlv::FrmBlkKsn>(*prj_, msg_, args);
      break;
    case qlv::kKindLbk:
      d = std::make_unique<qlv::FrmBlkLbk>(*prj_, msg_, args);
      break;
    case qlv::kKindShb:
      d = std::make_unique<qlv::FrmBlkSho>(*prj_, msg_, args,
                                           [] { return std::string(); });
      break;
    default:
      continue;
    }
    CheckPages(*d, where);
    if (kind == qlv::kKindCaisson || kind == qlv::kKindCellular) {
      auto* ksn = static_cast<qlv::FrmBlkKsn*>(d.get());
      qlv::Arr<qlv::KsnSlitRec, 5> slits = prj_->BlkDat[slot].KsnSlit;
      qlv::FrmBlkKsnSL slit(slits, ksn);
      Check(slit, where + " slits");
    }
    const std::string name = std::string("layout_") + GetParam() + "_block" + std::to_string(slot);
    EXPECT_TRUE(d->grab().save(QString(QLV_TEST_OUTPUT) + "/" + name.c_str() + ".png"));
  }
  qlv::FrmBlkShoSel picker(*prj_, msg_);
  Check(picker, Where("catalogue picker"));
  qlv::FrmMovXY mov(*prj_);
  Check(mov, Where("move"));
  qlv::FrmMovRot rot(*prj_);
  Check(rot, Where("move and rotate"));
}

TEST_P(SampleWindows, CheckWindows) {
  fs::create_directories(QLV_TEST_OUTPUT);
  const std::string tag = GetParam();
  {
    qlv::FrmSuberi w(*prj_, qlv::SectionDataExtent(*prj_).Ymin, msg_);
    Check(w, Where("straight slip"));
    w.grab().save(QString::fromStdString(std::string(QLV_TEST_OUTPUT) + "/layout_slip_" + tag +
                                         ".png"));
  }
  {
    qlv::FrmMatom w(*prj_, msg_);
    CheckPages(w, Where("summary"));
    w.grab().save(QString::fromStdString(std::string(QLV_TEST_OUTPUT) + "/layout_summary_" +
                                         tag + ".png"));
    qlv::FrmFiguresDialog figures;
    Check(figures, Where("summary figures"));
  }
  {
    auto r = qlv::ReadResDat(dir_.path());
    ASSERT_TRUE(r.Ok());
    qlv::frmDispResult w(r.Data, prj_->KntNameSw, nullptr);
    CheckPages(w, Where("results"));
  }
  {
    qlv::HarbourCheck chk(dir_.path(), *prj_, msg_);
    if (chk.Open()) {
      qlv::frmHarbors w(chk, *prj_, nullptr);
      Check(w, Where("harbour eccentric load"));
    }
  }
  {
    qlv::EccLoadState st;
    qlv::FishingPortCheck chk(dir_.path(), *prj_, st, msg_);
    if (chk.Open()) {
      qlv::frmFishingPort w(chk, st);
      Check(w, Where("fishing-port eccentric load"));
      const qlv::CaseNames names = qlv::BuildCaseNames(false, "");
      for (bool two : {false, true}) {
        qlv::frmGraph g(two, st, names);
        Check(g, Where(two ? "charts (two)" : "chart"));
      }
    }
  }
  bool caisson = false;
  for (const auto& b : prj_->BlkDat)
    caisson = caisson || b.Kind == qlv::kKindCaisson;
  if (caisson) {
    qlv::FuModule mod;
    qlv::FuCalculations calc(*prj_, mod, msg_);
    qlv::FrmFU w(*prj_, calc, msg_);
    Check(w, Where("floating"));
    w.CalcButton()->click();
    Check(w, Where("floating after 計算"));
  }
  {
    qlv::Custom1 w(dir_.path(), msg_, nullptr);
    Check(w, Where("drawing report"));
  }
  {
    qlv::FrmTrialKh w(*prj_, dir_.path(), msg_, nullptr);
    Check(w, Where("seismic trial range"));
  }
}

// The main window on the sample, on each of its canvas pages (wall, study points, dimension lines)
// as the data-input menu opens them.
TEST_P(SampleWindows, MainWindowCanvasPages) {
  qlv_test::TempDir program, data;
  plat::MemorySettings settings;
  plat::FakeChildPrograms children;
  plat::RecordingShell shell;
  plat::FakeInstanceLock lock;
  plat::FakeFileDialogs dialogs;
  const qlv::samples::Sample& sample = *qlv::samples::FindSample(GetParam());
  for (const auto& e : fs::directory_iterator(kSource / "examples" / GetParam()))
    fs::copy_file(e.path(), data.path() / e.path().filename());
  qlv::MainShell sh(program.path(), qlv::ShellPorts{settings, children, shell, msg_, dialogs});
  ASSERT_EQ(sh.Main(lock), qlv::StartDecision::ShowWindow);
  qlv::Form1 w(sh);
  w.Load();
  w.show();
  QApplication::processEvents();
  dialogs.answers = {(data.path() / (std::string(sample.title) + ".TJ2")).string()};
  w.Item("open")->trigger();
  QApplication::processEvents();
  for (int page : {4, 5, 6}) {
    const std::string item = "inp_menu(" + std::to_string(page) + ")";
    QAction* a = w.Item(item.c_str());
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
    QApplication::processEvents();
    CheckPages(w, Where("main window ") + item);
  }
  w.grab().save(QString::fromStdString(std::string(QLV_TEST_OUTPUT) + "/layout_main_" +
                                       GetParam() + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleWindows, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param); });

TEST(WindowLayout, TrialResultsAboutAndSplash) {
  qlv_test::qt_app();
  const auto r = qlv::ParseTrialTable(qlv_test::three_level_trial_table());
  ASSERT_TRUE(r.Ok()) << r.Problem;
  qlv::FrmTrial w(r.Data, 0, nullptr);
  Check(w, "trial results");

  plat::RecordingShell shell;
  qlv::frmAbout about("2.1", "https://example.test/page", shell, [] { return std::tm{}; },
                      nullptr);
  Check(about, "about");
  qlv::frmSplash splash("2.1");
  Check(splash, "splash");
}

} // namespace
