// The window module loaded from a copy of the program folder, as QLVCAL loads it with a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/window_module.h"
#include "tests/support/program_folder.h"

namespace {

QWidget* progress_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "Harvolt2007")
      return w;
  return nullptr;
}

// A pixel of a glyph's stroke: darker than this grey, so that a stroke drawn half closed counts.
constexpr int kInk = 160;

// A message's text as its box shows it, cut to the bounding box of its ink.
QImage message_ink(eng::EngineUi* ui, const std::string& text) {
  QImage ink;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr)
      return;
    if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
      const QImage img = label->grab().toImage();
      QRect r;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
          if (qGray(img.pixel(x, y)) < kInk)
            r |= QRect(x, y, 1, 1);
      ink = img.copy(r);
    }
    box->buttons().first()->click();
  });
  ui->message(text, "Warning", eng::Buttons::Ok);
  return ink;
}

// Light regions that the ink closes in: φ draws its bowl shut, ψ opens its arms upward.
int enclosed_regions(const QImage& ink) {
  const int w = ink.width() + 2, h = ink.height() + 2; // a light frame around the ink
  std::vector<int> mark(static_cast<size_t>(w * h), 0);
  auto dark = [&](int x, int y) {
    return ink.rect().contains(x - 1, y - 1) && qGray(ink.pixel(x - 1, y - 1)) < kInk;
  };
  auto fill = [&](int x0, int y0, int id) {
    std::vector<std::pair<int, int>> todo{{x0, y0}};
    while (!todo.empty()) {
      const auto [x, y] = todo.back();
      todo.pop_back();
      if (x < 0 || y < 0 || x >= w || y >= h || mark[y * w + x] != 0 || dark(x, y))
        continue;
      mark[y * w + x] = id;
      todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
  };
  fill(0, 0, 1); // the outside
  int regions = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (mark[y * w + x] == 0 && !dark(x, y))
        fill(x, y, 2 + regions++);
  return regions;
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

  // The range questions name φ and ψ side by side: in the box the two must not look alike.
  const QImage phi = message_ink(ui, "φ"), psi = message_ink(ui, "ψ");
  ASSERT_FALSE(phi.isNull());
  ASSERT_FALSE(psi.isNull());
  EXPECT_GE(enclosed_regions(phi), 1);
  EXPECT_EQ(enclosed_regions(psi), 0);
}

TEST(EngineWindowModule, MissingModuleLeavesTheConsole) {
  qlv_test::TempDir empty;
  EXPECT_EQ(eng_app::open_window_module(empty.path()), nullptr);
}

} // namespace
