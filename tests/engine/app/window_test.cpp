// The Qt progress window, shown on the off-screen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include "engine/app/engine_window.h"

namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static QApplication a(argc, argv);
  return a;
}

QWidget* progress_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "Harvolt2007")
      return w;
  return nullptr;
}

bool has_dark_pixel(const QImage& img, const QRect& r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(img.pixel(x, y)) < 128)
        return true;
  return false;
}

TEST(EngineWindow, CaptionOnlyWindowLeftOfCentre) {
  app();
  eng_app::QtEngineUi ui;
  QWidget* w = progress_window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), QSize(600, 480));
  QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(w->pos(), QPoint((screen.width() - 640) / 2, (screen.height() - 480) / 2));
  Qt::WindowFlags f = w->windowFlags();
  EXPECT_TRUE(f & Qt::WindowTitleHint);
  EXPECT_FALSE(f & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(f & Qt::WindowMinMaxButtonsHint);
  EXPECT_FALSE(f & Qt::WindowSystemMenuHint);
}

TEST(EngineWindow, KeepsPaintedLinesAndBlanksEraseThem) {
  app();
  eng_app::QtEngineUi ui;
  QWidget* w = progress_window();
  ASSERT_NE(w, nullptr);
  QRect line(50, 100, 60, 12);
  ui.paint_text(50, 100, "XXXXXXXX");
  EXPECT_TRUE(has_dark_pixel(w->grab().toImage(), line));
  EXPECT_TRUE(has_dark_pixel(w->grab().toImage(), line)); // painted again when redrawn
  ui.paint_text(50, 100, std::string(25, ' '));
  EXPECT_FALSE(has_dark_pixel(w->grab().toImage(), line));
}

} // namespace
