// The trial dialog on screen (offscreen): its boxes, its buttons and what they leave behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <filesystem>

#include "main/shell/ui/trial_kh_dialog.h"
#include "platform/qt/input_box.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

class FrmTrialKhTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Qt needs the application object before any widget is constructed.
    qlv_test::qt_app();
    prj_ = std::make_unique<qlv::Project>();
    // Execute replaces this with 0, so -1 lets a test tell an untouched field from a written one.
    prj_->KhTrialCancel = -1;
    dlg_ = std::make_unique<qlv::FrmTrialKh>(*prj_, work_.path(), msg_, nullptr);
    dlg_->show();
    QApplication::processEvents();
  }
  std::string Box(int i) { return plat::from_qstring(dlg_->Text1(i)->text()); }

  // Members are destroyed in reverse order, so the dialog goes before the recorder, project and
  // folder it was constructed with; keep dlg_ last.
  qlv_test::TempDir work_;
  std::unique_ptr<qlv::Project> prj_;
  qlv::MessageRecorder msg_;
  std::unique_ptr<qlv::FrmTrialKh> dlg_;
};

TEST_F(FrmTrialKhTest, ShowsTheRangeAndRewritesABoxLeft) {
  EXPECT_EQ(Box(0), "0.010");
  EXPECT_EQ(Box(1), "0.250");
  EXPECT_EQ(Box(2), "0.010");
  dlg_->Text1(1)->setFocus();
  dlg_->Text1(1)->setText("abc");
  // Moving the focus on makes box 1 the box left: "abc" holds no number, so it is rewritten as 0
  // with three decimals.
  dlg_->Text1(2)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Box(1), "0.000");
  fs::create_directories(QLV_TEST_OUTPUT);
  dlg_->Text1(1)->setText("0.250");
  EXPECT_TRUE(dlg_->grab().save(QString(QLV_TEST_OUTPUT) + "/frm_trial_kh.png"));
}

TEST_F(FrmTrialKhTest, CancelLeavesEverything) {
  dlg_->Command1(1)->click();
  EXPECT_EQ(dlg_->result(), QDialog::Rejected);
  EXPECT_EQ(prj_->KhTrialCancel, -1);
  EXPECT_EQ(prj_->KhTrialSw, 0);
  EXPECT_FALSE(fs::exists(work_.path() / "KH_TRIAL.CAL"));
}

TEST_F(FrmTrialKhTest, ExecuteRefusesStepZeroAndStaysOpen) {
  dlg_->Text1(2)->setText("0");
  dlg_->Command1(0)->click();
  // The refusal leaves the same dialog usable, so the corrected step below is accepted without
  // reopening it.
  EXPECT_TRUE(dlg_->isVisible());
  EXPECT_EQ(msg_.entries.size(), 1u);
  dlg_->Text1(2)->setText("0.02");
  dlg_->Command1(0)->click();
  EXPECT_EQ(dlg_->result(), QDialog::Accepted);
  EXPECT_EQ(prj_->KhTrialStep, 0.02);
  EXPECT_EQ(prj_->KhTrialCancel, 0);
  // After the first line come the three boxes in order, without the padding shown: 0.010 is
  // written as 0.01.
  EXPECT_EQ(qlv_test::read_text(work_.path() / "KH_TRIAL.CAL"), "1\r\n0.01\r\n0.25\r\n0.02\r\n");
}

} // namespace
