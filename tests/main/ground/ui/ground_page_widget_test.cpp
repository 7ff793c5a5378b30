// The ground page in its window: the tab switch stores and loads sections through the page, the
// N-value dialog hands its φ back, the main window stores the page; and pictures of a clay
// section and of the dialog for a person to look at.
#include "main/ground/ui/ground_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <filesystem>

#include "main/ground/ui/fai_dialog.h"
#include "main/ground/ui/ground_input_page.h"
#include "main/project/project_defaults.h"
#include "main/shell/main_shell.h"
#include "main/shell/ui/main_window.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/fake_view.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/layout_check.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

template <class T> T* Find(QWidget& w, const char* name) {
  T* c = w.findChild<T*>(QString::fromUtf8(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

struct GroundPageTest : ::testing::Test {
  void SetUp() override {
    qlv::ResetProjectData(sh.prj());
    sh.prj().WorkDir = dir.path().string();
    sh.SetPage(1, &page);
    w.TabClicked = [this](int t) { qlv::TabGmClick(sh, view, 1, t, sh.ed.jb_tab); };
  }
  void TearDown() override { sh.SetPage(1, nullptr); }
  // The user chooses the count, then a type for each section.
  void Choose(int count, std::initializer_list<int> types) {
    Find<QComboBox>(w, "cbo_gm3")->activated(count);
    int i = 0;
    for (int t : types) {
      Find<QRadioButton>(w, ("opt_gm3(" + std::to_string(i++) + ")").c_str())->click();
      Find<QRadioButton>(w, ("opt_gm3(" + std::to_string(t + 4) + ")").c_str())->click();
    }
  }

  bool app = (qlv_test::qt_app(), true); // before the widgets below
  qlv_test::TempDir dir;
  plat::MemorySettings settings;
  plat::FakeChildPrograms children;
  plat::RecordingShell shell;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  qlv::MainShell sh{dir.path(), qlv::ShellPorts{settings, children, shell, msg, dialogs}};
  qlv_test::FakeMainWindowView view;
  qlv::GroundPageWidget w;
  std::vector<std::string> tips;
  qlv::GroundInputPage page{sh.Host(), w, [this](const std::string& t) { tips.push_back(t); }};
};

TEST_F(GroundPageTest, TabsStoreAndLoadTheirSections) {
  page.Load();
  Choose(2, {1, 3});
  EXPECT_TRUE(w.isTabEnabled(2));
  w.setCurrentIndex(1);
  EXPECT_EQ(sh.ed.jb_tab, 1);
  EXPECT_EQ(w.SectionFrame()->parentWidget()->parentWidget(), w.widget(1));
  w.Input(10)->setText("0.800");
  w.setCurrentIndex(2); // stores A, loads B
  EXPECT_EQ(sh.prj().JbEdit[0].Beta, 0.8);
  EXPECT_EQ(w.Input(10)->text(), "0.500");
  EXPECT_TRUE(w.Group(1)->isVisibleTo(&w));
  EXPECT_FALSE(w.Group(0)->isVisibleTo(&w));
  w.Input(15)->setText("2.5");
  qlv::StorePage(sh, 1); // the page left
  EXPECT_EQ(sh.prj().JbCnt, 2);
  EXPECT_EQ(sh.prj().JbDat[0].Type, 1);
  EXPECT_EQ(sh.prj().JbDat[1].Type, 3);
  EXPECT_EQ(sh.prj().JbDat[1].ClayK, 2.5);
  EXPECT_EQ(sh.ed.jb_tab, 0);
  EXPECT_EQ(w.currentIndex(), 0);
}

TEST_F(GroundPageTest, AdoptedFaiOfTheDialogReturnsOnlyWithItsEnd) {
  sh.prj().JbCnt = 1;
  sh.prj().JbDat[0].Type = 1;
  page.Load();
  w.setCurrentIndex(1);
  Find<QComboBox>(w, "cbo_gm4")->activated(qlv::kFaiFormulaDialog);
  EXPECT_TRUE(w.FaiButtonWidget()->isEnabled());
  int end_sw = 0;
  page.RunFaiDialog = [&](qlv::FaiRec& buf) {
    buf.RowCnt = 2;
    buf.FaiAdopt = 33.3;
    return end_sw;
  };
  w.FaiButtonWidget()->click();
  EXPECT_EQ(w.Input(12)->text(), "0.000");
  EXPECT_EQ(sh.prj().JbEdit[0].FaiCnt, 0);
  end_sw = -1;
  w.FaiButtonWidget()->click();
  EXPECT_EQ(w.Input(12)->text(), "33.300");
  EXPECT_EQ(sh.prj().JbEdit[0].FaiCnt, 2);
  EXPECT_EQ(sh.prj().JbEdit[0].FaiPhiUse, 33.3);
}

TEST_F(GroundPageTest, InputsTellTheirTipsAndLeaveFormatted) {
  sh.prj().JbCnt = 1;
  sh.prj().JbDat[0].Type = 2;
  page.Load();
  w.setCurrentIndex(1);
  w.Input(9)->Entered();
  EXPECT_EQ(tips.back(), "γc’：土かぶり用の水中単位体積重量(kN/m3)");
  w.Input(0)->setText("");
  w.Input(0)->Left();
  EXPECT_EQ(w.Input(0)->text(), "0.000");
}

// Typing φ under computed factors: past the pole of tan 1.4φ the status bar says why no factor is
// shown, and once φ is sound again it shows φ's own tip.
TEST_F(GroundPageTest, ComputedFactorsNoteOnPhiComesAndGoesWithTheTypedValue) {
  sh.prj().JbCnt = 1;
  sh.prj().JbDat[0].Type = 1;
  page.Load();
  w.setCurrentIndex(1);
  Find<QRadioButton>(w, "Opt_Jb_NrNq(1)")->click();
  QLineEdit* phi = w.Input(12);
  phi->selectAll();
  QTest::keyClicks(phi, "64.29");
  EXPECT_NE(tips.back().find("tan 1.4φ が意味を持たないため"), std::string::npos) << tips.back();
  phi->selectAll();
  QTest::keyClicks(phi, "35");
  EXPECT_EQ(tips.back(), qlv::GroundInputTip(12));
  phi->selectAll();
  QTest::keyClicks(phi, "55");
  EXPECT_NE(tips.back().find("50°を超えています"), std::string::npos) << tips.back();
  const size_t shown = tips.size();
  Find<QRadioButton>(w, "Opt_Jb_NrNq(0)")->click(); // the table's factors say nothing of φ
  ASSERT_EQ(tips.size(), shown + 1);
  EXPECT_EQ(tips.back(), qlv::GroundInputTip(12));
}

TEST_F(GroundPageTest, PictureOfAClaySectionUnderTheFishingPortStandard) {
  fs::create_directories(QLV_TEST_OUTPUT);
  sh.prj().Kijun = 2;
  sh.prj().KntLvRotOn = -1;
  sh.prj().JbCnt = 1;
  sh.prj().JbDat[0].Type = 3;
  sh.prj().JbDat[0].Dn[0] = 2;
  page.Load();
  w.resize(900, 560);
  w.show();
  w.setCurrentIndex(1);
  const double px = qlv::kGroundTwipsPerPixel;
  EXPECT_EQ(w.Group(6)->y(), static_cast<int>(4920 / px + 0.5));
  EXPECT_TRUE(w.Group(9)->isVisible());
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/ground_page_clay_fishing_port.png"));
  // A sandy section for comparison: the widths and the method back beside the sandy group.
  Find<QComboBox>(w, "cbo_gm3")->setCurrentIndex(0);
  w.setCurrentIndex(0);
  Choose(1, {1});
  w.setCurrentIndex(1);
  EXPECT_EQ(w.Group(6)->y(), static_cast<int>(3360 / px + 0.5));
  EXPECT_TRUE(w.grab().save(QString(QLV_TEST_OUTPUT) + "/ground_page_sandy_fishing_port.png"));
}

// Each option caption of the fishing-port groups starts on its button's line, whatever height
// the group leaves its row.
TEST_F(GroundPageTest, FishingPortOptionCaptionsBesideTheirButtons) {
  sh.prj().Kijun = 2;
  sh.prj().JbCnt = 1;
  sh.prj().JbDat[0].Type = 1;
  page.Load();
  w.resize(900, 560);
  w.show();
  w.setCurrentIndex(1);
  for (int i = 0; i < 4; ++i) {
    auto* button = Find<QRadioButton>(w, ("Opt_gm4(" + std::to_string(i) + ")").c_str());
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << i;
    QLabel* caption = nullptr;
    for (auto* l : button->parentWidget()->findChildren<QLabel*>())
      if (l->text() == button->toolTip())
        caption = l;
    ASSERT_NE(caption, nullptr) << i;
    // Where the label draws its first line, in the button's parent.
    const QFontMetrics fm(caption->font());
    const QRect drawn = fm.boundingRect(
        caption->contentsRect(), int(caption->alignment()) | Qt::TextWordWrap, caption->text());
    const int first_line_mid = caption->y() + drawn.top() + fm.height() / 2;
    EXPECT_LE(std::abs(first_line_mid - button->geometry().center().y()), fm.height() / 2)
        << caption->text().toStdString();
  }
}

TEST(FaiDialogWidget, ExampleComputedAndHandedBack) {
  qlv_test::qt_app();
  fs::create_directories(QLV_TEST_OUTPUT);
  auto owner = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*owner);
  qlv::MessageRecorder msg;
  qlv::FaiDialog d(qlv::FaiRec(), *owner, msg);
  EXPECT_EQ(d.width(), 10980 / 15);
  Find<QRadioButton>(d, "Option1(1)")->click();
  EXPECT_EQ(d.width(), 11780 / 15);
  const char* rows[] = {"0.00\t---\t---", "-2.00\t10.0\t10.00", "-5.00\t20.0\t10.00"};
  plat::GridCells cells = d.InputGrid()->Cells();
  for (int r = 0; r < 3; ++r)
    cells.RowText(r + 1, rows[r]);
  d.InputGrid()->SetCells(cells);
  Find<QPushButton>(d, "Command1")->click();
  EXPECT_EQ(d.ResultGrid()->Cells().Text(3, 2), "38.1");
  EXPECT_EQ(Find<QLabel>(d, "Label2(0)")->text(), "36.9");
  Find<plat::TextBox>(d, "Text2")->setText("37.0");
  d.show();
  EXPECT_TRUE(d.grab().save(QString(QLV_TEST_OUTPUT) + "/fai_dialog_example.png"));
  Find<QPushButton>(d, "Command2(0)")->click();
  EXPECT_EQ(d.EndSw(), -1);
  EXPECT_EQ(d.Result().FaiAdopt, 37.0);
  EXPECT_EQ(d.Result().RowCnt, 3);

  qlv::FaiDialog closed(d.Result(), *owner, msg);
  closed.show();
  closed.close(); // the close box: as "取 消"
  EXPECT_EQ(closed.EndSw(), 0);
}

TEST(GroundPageMainWindow, PageOneShowsAndStoresTheProject) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  plat::MemorySettings settings;
  plat::FakeChildPrograms children;
  plat::RecordingShell shell;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  plat::FakeInstanceLock lock;
  qlv::MainShell sh(dir.path(), qlv::ShellPorts{settings, children, shell, msg, dialogs});
  ASSERT_EQ(sh.Main(lock), qlv::StartDecision::ShowWindow);
  qlv::Form1 form(sh);
  form.Load();
  form.show();
  Find<QPushButton>(form, "opt_menu(1)")->click();
  auto* w = form.findChild<qlv::GroundPageWidget*>("tab_gm(1)");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  Find<QComboBox>(*w, "cbo_gm3")->activated(1);
  Find<QRadioButton>(*w, "opt_gm3(0)")->click();
  Find<QRadioButton>(*w, "opt_gm3(10)")->click(); // rock
  w->setCurrentIndex(1);
  EXPECT_EQ(sh.ed.jb_tab, 1);
  w->Input(35)->setText("600");
  Find<QPushButton>(form, "opt_menu(0)")->click();
  EXPECT_EQ(sh.prj().JbCnt, 1);
  EXPECT_EQ(sh.prj().JbDat[0].Type, 6);
  EXPECT_EQ(sh.prj().JbDat[0].RockQa, 600);
}

// SCP-improved sections (types 4 and 5) with the widest computed factors of the table and
// negative inputs: in the SCP group nothing covers another control or is cut by the frame, and
// every value shows whole.
TEST_F(GroundPageTest, ScpGroupShowsComputedFactorsBesideTheirArrows) {
  fs::copy_file(fs::path(QLV_EXAMPLES_DIR) / "../data/sj_keisu", dir.path() / "sj_keisu");
  sh.prj().JbCnt = 2;
  for (int k = 0; k < 2; ++k) {
    qlv::JbRec& j = sh.prj().JbDat[k];
    j.Type = 4 + k;
    j.ScpPhi = 39;
    j.ScpNr = -123.45, j.ScpNq = -123.45;
    j.ScpCLv = -123.456;
  }
  page.Load();
  w.resize(900, 560);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (int tab = 1; tab <= 2; ++tab) {
    SCOPED_TRACE("section tab " + std::to_string(tab));
    QTest::mouseClick(w.tabBar(), Qt::LeftButton, {}, w.tabBar()->tabRect(tab).center());
    QApplication::processEvents();
    ASSERT_EQ(w.currentIndex(), tab);
    QGroupBox* scp = w.Group(2);
    ASSERT_TRUE(scp->isVisible());
    for (const char* name : {"lbl_gm4(26)", "lbl_gm4(27)"}) {
      auto* computed = Find<QLabel>(w, name);
      ASSERT_EQ(computed->text(), QString(name[9] == '6' ? "77.33" : "56.00"));
    }
    qlv_test::expect_layout_ok(scp, {}, "SCP group");
  }
}

} // namespace
