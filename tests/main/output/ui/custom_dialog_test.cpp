// The title-side dialog: the option it opens with, and what its buttons write.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "main/output/ui/custom_dialog.h"
#include "platform/cp932.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// The dialogs share one folder, and each lives in its own scope so that it is gone before the file
// is checked. Cancelling or closing leaves no file, while OK writes the side shown even if nobody
// changed it.
TEST(Custom1, OpensOnTheFileAndWritesOnlyOnOk) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  qlv::MessageRecorder msg;
  const fs::path f = dir.path() / "ZUMEN.DAT";
  {
    qlv::Custom1 d(dir.path(), msg, nullptr);
    EXPECT_TRUE(d.opt_f(0)->isChecked());
    d.cmd(1)->click(); // ｷｬﾝｾﾙ
  }
  EXPECT_FALSE(fs::exists(f));
  {
    qlv::Custom1 d(dir.path(), msg, nullptr);
    d.show();
    // Saving an image does not create missing folders, so the output folder has to exist first.
    fs::create_directories(QLV_TEST_OUTPUT);
    EXPECT_TRUE(d.grab().save(QString(QLV_TEST_OUTPUT) + "/custom1.png"));
    d.close(); // the close box
  }
  EXPECT_FALSE(fs::exists(f));
  {
    qlv::Custom1 d(dir.path(), msg, nullptr);
    d.cmd(0)->click(); // O K
  }
  EXPECT_EQ(qlv_test::read_text(f), plat::sj("0       0：タイトル左   1：タイトル右") + "\r\n");
  // The bare digit is enough to open on the right side; OK then puts the explanatory text back
  // behind it.
  qlv_test::write_text(f, "1\r\n");
  {
    qlv::Custom1 d(dir.path(), msg, nullptr);
    EXPECT_TRUE(d.opt_f(1)->isChecked());
    d.cmd(0)->click();
  }
  EXPECT_EQ(qlv_test::read_text(f), plat::sj("1       0：タイトル左   1：タイトル右") + "\r\n");
  EXPECT_TRUE(msg.entries.empty());
}

} // namespace
