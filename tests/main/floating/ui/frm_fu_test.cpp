// The dialog binds its form: Load shows in the controls, the button runs Calculate and the result
// table shows both rows; a picture of it for a person to look at.
#include "main/floating/ui/frm_fu.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>

#include "main/floating/fu_calc.h"
#include "main/project/load_project.h"
#include "main/project/project_defaults.h"
#include "platform/qt/escape_guard.h"
#include "tests/main/floating/fu_fixture.h"
#include "tests/main/shell/qt_app.h"
#include "tests/main/shell/widget_driver.h"
#include "tests/support/program_folder.h"

namespace {

struct TwoStates : qlv::FuDrivers {
  int CalcFloatingSym(int, plat::LineWriter&, const qlv::FuInputs&, qlv::FuResult& a,
                      qlv::FuResult& b) override {
    b = {0.263, 0.263, 5.254, 5.0, 4.672, 5.0, 2.627, 0, 0, 0, 6.746, -5.254};
    a = {0.314, 0.308, 6.157, 5.0, 4.118, 5.0, 3.079, 0, 0.59, 0, 5.843, -6.157};
    return qlv::kFuStabilised;
  }
  int CalcFloatingAsym(int, plat::LineWriter&, const qlv::FuInputs&, qlv::FuResult&) override {
    return qlv::kFuAsymmetric;
  }
};

// A new untitled project with a caisson in slot C, its reports going into dir.
std::unique_ptr<qlv::Project> ProjectWithCaisson(const qlv_test::TempDir& dir) {
  auto prj = std::make_unique<qlv::Project>();
  qlv::ResetProjectData(*prj);
  prj->WorkDir = dir.path().string();
  prj->SideTitle = "無題";
  prj->BlkDat[2] = qlv_test::SampleCaisson();
  return prj;
}

// The dialog over that project with the two calculations' results above.
struct FrmFUTwoStates : ::testing::Test {
  void SetUp() override { qlv_test::qt_app(); }
  qlv_test::TempDir dir;
  std::unique_ptr<qlv::Project> owner = ProjectWithCaisson(dir);
  qlv::Project& prj = *owner;
  TwoStates drv;
  qlv::MessageRecorder msg;
};

TEST_F(FrmFUTwoStates, CalculateShowsBothRows) {
  qlv::FrmFU dlg(prj, drv, msg);
  EXPECT_EQ(dlg.windowTitle().toStdString(), "ケーソン浮遊時安定計算");
  EXPECT_EQ(dlg.Box(6)->text().toStdString(), "0.0050");
  EXPECT_EQ(dlg.Box(12)->text().toStdString(), "押さえｺﾝｸﾘｰﾄ");
  EXPECT_EQ(dlg.ValueLabel(true, 0)->text().toStdString(), "");

  dlg.Box(15)->setText("4.0");
  dlg.CalcButton()->click();
  EXPECT_EQ(dlg.ValueLabel(true, 0)->text().toStdString(), "0.263");
  EXPECT_EQ(dlg.JudgeLabel(true, 0)->text().toStdString(), "OK");
  EXPECT_EQ(dlg.ValueLabel(false, 8)->text().toStdString(), "0.590");
  EXPECT_EQ(dlg.JudgeLabel(false, 2)->text().toStdString(), "OUT");
  EXPECT_EQ(dlg.Form().Label1.Text, " C ");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "22FYJ00.PDT"));
  dlg.show();
  EXPECT_FALSE(dlg.ValueLabel(true, 8)->isVisible()); // fill thicknesses: lower row only
  EXPECT_TRUE(dlg.ValueLabel(false, 8)->isVisible());
  std::filesystem::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(dlg.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_fu_results.png"));
}

// 戻る asks as Esc and the close box do before it throws a typed value away: a load of 100 typed
// after 計算 stays on いいえ and goes on はい; what the calculation took closes at once.
TEST_F(FrmFUTwoStates, BackAsksBeforeThrowingATypedValueAway) {
  QPushButton* back = nullptr;
  auto open = [&](qlv::FrmFU& dlg) {
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8("戻   る"))
        back = b;
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(dlg.CalcButton(), Qt::LeftButton);
    msg.entries.clear();
  };
  {
    qlv::FrmFU dlg(prj, drv, msg);
    open(dlg);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_TRUE(msg.entries.empty()) << "asked about values the calculation took";
    EXPECT_FALSE(dlg.isVisible());
  }
  qlv::FrmFU dlg(prj, drv, msg);
  open(dlg);
  plat::TextBox* weight = dlg.Box(17); // the arbitrary load's weight
  qlv_test::TypeOver(weight, "100");
  QTest::keyClick(weight, Qt::Key_Tab);
  EXPECT_EQ(weight->text().toStdString(), "100.000");
  msg.answers = {qlv::MsgAnswer::No};
  QTest::mouseClick(back, Qt::LeftButton);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, plat::kDiscardText);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(weight->text().toStdString(), "100.000");
  msg.answers = {qlv::MsgAnswer::Yes};
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(msg.entries.size(), 2u);
  EXPECT_FALSE(dlg.isVisible());
}

TEST(FrmFU, SampleCaissonCalculated) {
  qlv_test::qt_app();
  auto owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv::ResetProjectData(prj);
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv::LoadProjectFiles(
      prj,
      (std::filesystem::path(QLV_SOURCE_DIR) / "examples/caisson/ケーソン岸壁-10m.TJ2").string(),
      msg));
  qlv_test::TempDir dir;
  prj.WorkDir = dir.path().string();
  prj.SideTitle = "無題";
  qlv::FuModule mod;
  qlv::FuCalculations calc(prj, mod, msg);
  qlv::FrmFU dlg(prj, calc, msg);
  dlg.CalcButton()->click();
  EXPECT_EQ(dlg.ValueLabel(true, qlv::kFuResD)->text().toStdString(), "7.338");
  EXPECT_EQ(dlg.ValueLabel(false, qlv::kFuResGM)->text().toStdString(), "----");
  dlg.show();
  std::filesystem::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(dlg.grab().save(QString(QLV_TEST_OUTPUT) + "/frm_fu_sample.png"));
}

} // namespace
