// The QPainter adapter of the Canvas port: twips (or the picture's own units) become pixels once,
// cosmetic pens keep their pixel width, dotted pens leave gaps.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/qt/qt_canvas.h"
#include "tests/main/shell/qt_app.h"

namespace {

constexpr qlv::Rgb kWhite = qlv::kPalette[15];

int WhiteInRow(const QImage& img, int y) {
  int n = 0;
  for (int x = 0; x < img.width(); ++x)
    n += img.pixelColor(x, y) == QColor(Qt::white);
  return n;
}

struct Picture {
  QImage img{100, 100, QImage::Format_RGB32};
  QPainter p{&img};
  plat::QtCanvas c{p, img.size()};
  Picture() {
    c.Clear();
    c.SetPenColor(kWhite);
  }
  QImage Done() {
    p.end();
    return img;
  }
};

TEST(QtCanvas, TwipsAreFifteenToThePixel) {
  Picture pic;
  pic.c.Line(0, 150, 1485, 150); // row 10, pixels 0..99
  const QImage img = pic.Done();
  EXPECT_EQ(img.pixelColor(50, 50), QColor(Qt::black));
  EXPECT_GE(WhiteInRow(img, 10), 99); // whether the end pixel is set is Qt's choice
  EXPECT_EQ(WhiteInRow(img, 11), 0);
}

// A picture 10 units square with y upwards: y 1 lies 90 pixels down.
TEST(QtCanvas, UserScaleIsAppliedOnce) {
  Picture pic;
  pic.c.SetScale(0, 10, 10, 0);
  pic.c.Line(0, 1, 9.9, 1);
  pic.c.SetPenStyle(qlv::PenStyle::Dot);
  pic.c.Line(0, 5, 9.9, 5);
  const QImage img = pic.Done();
  EXPECT_GE(WhiteInRow(img, 90), 99);
  const int dotted = WhiteInRow(img, 50);
  EXPECT_GT(dotted, 20);
  EXPECT_LT(dotted, 80);
}

// A filled triangle covers its inside and leaves the rest; text turned by 90 degrees runs
// upwards from its position, so its ink lies in a tall narrow box above that point.
TEST(QtCanvas, FilledPolygonAndVerticalText) {
  qlv_test::qt_app(); // fonts need the application
  Picture pic;
  pic.c.SetScale(0, 0, 100, 100);
  pic.c.FillPolygon({{10, 10}, {50, 10}, {10, 50}});
  pic.p.setFont(QFont(QStringLiteral("IPAGothic")));
  pic.c.SetTextSize(10);
  pic.c.SetTextAngle(90);
  pic.c.MoveTo(70, 95);
  pic.c.Print("ABCDEFG");
  const QImage img = pic.Done();
  EXPECT_EQ(img.pixelColor(20, 20), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(45, 45), QColor(Qt::black));
  int left = 100, right = 0, top = 100, bottom = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 60; x < 100; ++x)
      if (img.pixelColor(x, y) != QColor(Qt::black)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_GE(left, 70);
  EXPECT_LE(right, 81);
  EXPECT_LE(bottom, 95);
  EXPECT_LT(top, 70); // seven characters of about 5 units
}

TEST(RecordingCanvas, TextLinesAndContinuedLines) {
  qlv::RecordingCanvas c;
  c.SetScale(-5, 0, 100, 50);
  c.MoveTo(10, 20);
  c.Print("a");
  c.Print("b");
  c.Line(1, 2, 3, 4);
  c.LineTo(7, 8);
  const auto t = c.Of(qlv::CanvasOp::Text);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].x1, -5); // back to the left edge of the picture
  EXPECT_EQ(t[1].y1, 20 + qlv::RecordingCanvas::kLineHeight);
  const auto l = c.Of(qlv::CanvasOp::LineTo);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].x1, 3);
  EXPECT_EQ(l[0].y1, 4);
  EXPECT_EQ(c.ops[0].kind, qlv::CanvasOp::Scale);
}

} // namespace
