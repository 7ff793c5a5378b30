// The display grid's merged heading scrolled part-way out of view: its text is drawn in the part
// that shows, never cut at the view's edge into a stray piece of a glyph.
#include "platform/qt/display_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <filesystem>

#include "tests/main/shell/qt_app.h"

namespace {

// Dark (text) pixels of the image in columns [x0, x1) of the band of rows [y0, y1).
int DarkPixels(const QImage& img, int x0, int x1, int y0, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      n += qGray(img.pixel(x, y)) < 100 ? 1 : 0;
  return n;
}

TEST(DisplayGrid, MergedHeadingScrolledPartWayShowsNoCutGlyph) {
  qlv_test::qt_app();
  plat::DisplayGrid grid;
  grid.resize(420, 200);
  plat::DisplayCells cells;
  const int cols = 13;
  cells.SetRows(6);
  cells.SetCols(cols);
  cells.SetFixedRows(1);
  cells.SetFixedCols(1);
  cells.SetMergeCells(true);
  cells.SetMergeRow(0, true);
  cells.SetText(0, 0, "No.");
  for (int c = 1; c < cols; ++c) {
    cells.SetColWidth(c, 960); // 64 px
    cells.SetText(0, c, "壁体上の上載荷重を考慮しない");
    for (int r = 1; r < 6; ++r)
      cells.SetText(r, c, "1.000");
  }
  grid.SetScrollBars(3);
  grid.SetCells(cells);
  grid.show();
  QApplication::processEvents();

  // Twelve columns of 64 px: the heading's text is centred 384 px into the block; six columns
  // scrolled away bring that centre to the view's left edge.
  QScrollBar* bar = grid.Body()->horizontalScrollBar();
  ASSERT_GE(bar->maximum(), 6);
  bar->setValue(6);
  QApplication::processEvents();
  QWidget* port = grid.Head()->viewport();
  const QImage img = port->grab().toImage();
  const int h = grid.Head()->rowHeight(0);
  EXPECT_EQ(DarkPixels(img, 0, 3, 2, h - 2), 0) << "a piece of a glyph at the view's left edge";
  EXPECT_GT(DarkPixels(img, 0, img.width(), 2, h - 2), 0) << "the heading shows no text";
  std::filesystem::create_directories(QLV_TEST_OUTPUT);
  img.save(QString(QLV_TEST_OUTPUT) + "/display_grid_scrolled_heading.png");
}

} // namespace
