// The window module loaded from a copy of the program folder, as QLVCAL loads it with a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <filesystem>

#include "engine/app/window_module.h"
#include "tests/support/program_folder.h"

namespace {

QWidget* progress_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "Harvolt2007")
      return w;
  return nullptr;
}

TEST(EngineWindowModule, CopiedWithTheProgramAndSetsUpTheWholeWindow) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  qlv_test::ProgramFolder folder;
  ASSERT_TRUE(std::filesystem::exists(folder.path() / eng_app::kWindowModuleName));
  // Lives until the process ends, as in QLVCAL.
  static eng::EngineUi* ui = eng_app::open_window_module(folder.path());
  ASSERT_NE(ui, nullptr);
  // The application object, its font and Qt's Japanese texts come from the module.
  ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
  EXPECT_EQ(QApplication::font().family(), "IPAPGothic");
  EXPECT_EQ(QApplication::font().pointSize(), 9);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "キャンセル");
  QWidget* w = progress_window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(600, 480));
  ui->paint_text(50, 100, "XXXXXXXX");
  const QImage img = w->grab().toImage();
  bool dark = false;
  for (int y = 100; y < 112 && !dark; ++y)
    for (int x = 50; x < 110 && !dark; ++x)
      dark = qGray(img.pixel(x, y)) < 128;
  EXPECT_TRUE(dark);
}

TEST(EngineWindowModule, MissingModuleLeavesTheConsole) {
  qlv_test::TempDir empty;
  EXPECT_EQ(eng_app::open_window_module(empty.path()), nullptr);
}

} // namespace
