// The trial-wedge form in the application font: the input area in both δ modes and the result
// area after the real calculation show every caption and value whole, no control covering
// another but the result values laid over their captions as drawn.
#include <QApplication>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "tests/main/shell/qt_app.h"
#include "tests/support/layout_check.h"
#include "tests/support/program_folder.h"
#include "wedge_front/ui/form1.h"
#include "wedge_front/ui/wedge_children.h"

namespace {

TEST(WedgeFormLayout, InputAndResultAreasShowEveryCaptionAndValue) {
  qlv_test::qt_app();
  qlv_test::ProgramFolder pf;
  twq::QtWedgeChildPrograms children;
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  plat::FakeInstanceLock lock;
  twq::Form1 form(pf.path(), children, &children, msg, dialogs);
  ASSERT_TRUE(form.Load(lock));
  form.show();
  QApplication::processEvents();
  qlv_test::LayoutOptions options;
  options.overlaps = {
      {"lbl_ans(7)", " Ｗ", "the value is drawn over its caption, right-aligned"},
      {"lbl_ans(8)", " ω", "the value is drawn over its caption, right-aligned"},
      {"lbl_ans(9)", " Ｐａ", "the value is drawn over its caption, right-aligned"},
      {"fra_ans", "*",
       "the result area covers the sketch, the δ frame and 計算 while shown; 開く, 保存 and 終了 "
       "stay above it"},
  };
  for (int mode : {1, 0}) {
    QTest::mouseClick(form.opt_dlt.Button(mode), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    QApplication::processEvents();
    qlv_test::expect_layout_ok(&form, options, "input, δ mode " + std::to_string(mode));
  }
  std::filesystem::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(form.grab().save(QString(QLV_TEST_OUTPUT) + "/wedge_layout_input.png"));
  QTest::mouseClick(form.cmd_cal, Qt::LeftButton);
  ASSERT_TRUE(msg.entries.empty()) << msg.entries[0].text;
  ASSERT_TRUE(form.fra_ans->isVisibleTo(&form));
  // Until 条件設定 takes the result area away, the δ options and 計算 lie under it.
  for (const char* name : {"入力値", "換算地表面傾斜角を利用 δ＝β’", "計算"})
    options.out_of_reach.push_back({name, "", "under the result area while it is shown"});
  qlv_test::expect_layout_ok(&form, options, "result");
  EXPECT_TRUE(form.grab().save(QString(QLV_TEST_OUTPUT) + "/wedge_layout_result.png"));
}

} // namespace
