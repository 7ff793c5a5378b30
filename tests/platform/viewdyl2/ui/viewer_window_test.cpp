// The viewer window as a user meets it: the preview zoomed in, out and to the whole page with
// the buttons and their keys, a damaged report in the folder that must not push the window
// off the screen, and PDF出力 that replaces a file whole or not at all.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "platform/viewdyl2/report_list.h"
#include "platform/viewdyl2/ui/viewer_window.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"
#include "tests/support/scoped_file_size_limit.h"

namespace {

std::string file_of(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines)
    out += plat::sj(l) + "\r\n";
  return out;
}

// A report of two pages of text.
std::string two_page_report() {
  std::vector<std::string> lines{"試験", "  26   3   2   9   5   7        untitled"};
  for (int k = 0; k < 80; ++k)
    lines.insert(lines.end(), {"$0  1行.PFM", "00  行 " + std::to_string(k)});
  lines.push_back("$E");
  return file_of(lines);
}

QAbstractButton* button(QWidget& w, const QString& text) {
  for (auto* b : w.findChildren<QAbstractButton*>())
    if (b->text() == text)
      return b;
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

// Height of the body text on the screen, in pixels.
double text_pixels(const viewdyl2::ViewerWindow& w) {
  return w.page_view()->page_size().height() / viewdyl2::kPageHeight * viewdyl2::kTextSize;
}

struct Shown {
  qlv_test::TempDir dir;
  std::unique_ptr<viewdyl2::ViewerWindow> w;
  QScrollArea* scroll = nullptr;
};

void show_viewer(Shown& s) {
  qlv_test::qt_app();
  s.w =
      std::make_unique<viewdyl2::ViewerWindow>(s.dir.path(), viewdyl2::list_reports(s.dir.path()));
  s.w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(s.w.get()));
  QApplication::processEvents();
  s.scroll = s.w->findChild<QScrollArea*>();
  ASSERT_NE(s.scroll, nullptr);
}

bool page_fits_view(const Shown& s) {
  const QSize page = s.w->page_view()->page_size(), view = s.scroll->viewport()->size();
  return page.width() <= view.width() && page.height() <= view.height() &&
         !s.scroll->horizontalScrollBar()->isVisible() &&
         !s.scroll->verticalScrollBar()->isVisible();
}

TEST(ViewerWindow, PreviewZoomsInOutAndToTheWholePage) {
  Shown s;
  qlv_test::write_text(s.dir.path() / "01TEST.PDT", two_page_report());
  ASSERT_NO_FATAL_FAILURE(show_viewer(s));
  ASSERT_EQ(s.w->page_count(), 2);
  ASSERT_TRUE(page_fits_view(s));
  const double fit = text_pixels(*s.w);
  EXPECT_LT(fit, 12); // the whole page: text too small to read

  // A few clicks bring the text to a readable size; the page then scrolls to its far corner.
  QAbstractButton* in = button(*s.w, "拡大");
  QAbstractButton* out = button(*s.w, "縮小");
  QAbstractButton* whole = button(*s.w, "全体");
  ASSERT_TRUE(in && out && whole);
  int clicks = 0;
  while (text_pixels(*s.w) < 14 && clicks < 10) {
    const double before = text_pixels(*s.w);
    QTest::mouseClick(in, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_NEAR(text_pixels(*s.w) / before, 1.25, 0.02);
    ++clicks;
  }
  EXPECT_LE(clicks, 4);
  QScrollBar* h = s.scroll->horizontalScrollBar();
  QScrollBar* v = s.scroll->verticalScrollBar();
  ASSERT_TRUE(h->isVisible() && v->isVisible());
  h->setValue(h->maximum());
  v->setValue(v->maximum());
  QApplication::processEvents();
  const QRect page_on_view(QPoint(0, 0), s.w->page_view()->size());
  const QPoint far = s.w->page_view()->mapTo(s.scroll->viewport(), page_on_view.bottomRight());
  EXPECT_LE(far.x(), s.scroll->viewport()->width());
  EXPECT_LE(far.y(), s.scroll->viewport()->height());
  // The zoom stays while paging.
  const double zoomed = text_pixels(*s.w);
  QTest::mouseClick(button(*s.w, "次頁"), Qt::LeftButton);
  EXPECT_EQ(s.w->current_page(), 1);
  EXPECT_DOUBLE_EQ(text_pixels(*s.w), zoomed);

  // Smaller by a step, and no smaller than the whole page.
  QTest::mouseClick(out, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_NEAR(zoomed / text_pixels(*s.w), 1.25, 0.02);
  for (int k = 0; k < 10; ++k)
    QTest::mouseClick(out, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(page_fits_view(s));
  EXPECT_NEAR(text_pixels(*s.w), fit, 0.5);

  // The whole page at once from any zoom.
  QTest::mouseClick(in, Qt::LeftButton);
  QTest::mouseClick(in, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(page_fits_view(s));
  QTest::mouseClick(whole, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(page_fits_view(s));

  // The same from the keyboard; a button's key presses it visibly, so its click comes a
  // moment later.
  s.w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(s.w.get()));
  auto key = [&](Qt::Key k) {
    QTest::keyClick(s.w.get(), k, Qt::ControlModifier);
    QTest::qWait(300);
  };
  key(Qt::Key_Plus);
  EXPECT_NEAR(text_pixels(*s.w) / fit, 1.25, 0.02);
  key(Qt::Key_Plus);
  key(Qt::Key_Minus);
  EXPECT_NEAR(text_pixels(*s.w) / fit, 1.25, 0.02);
  key(Qt::Key_0);
  EXPECT_TRUE(page_fits_view(s));
}

// A report whose first line runs on for thousands of bytes (a damaged or foreign file): the
// window stays within the screen with every button on it, and the long entry scrolls sideways.
TEST(ViewerWindow, DamagedReportKeepsTheWindowOnTheScreen) {
  Shown s;
  qlv_test::write_text(s.dir.path() / "01TEST.PDT", two_page_report());
  qlv_test::write_text(s.dir.path() / "02BROKEN.PDT", std::string(3000, 'x') + "\x81");
  ASSERT_NO_FATAL_FAILURE(show_viewer(s));
  const QRect screen = s.w->screen()->availableGeometry();
  EXPECT_LE(s.w->frameGeometry().width(), screen.width());
  EXPECT_LE(s.w->frameGeometry().height(), screen.height());
  EXPECT_LE(s.w->minimumSizeHint().width(), screen.width());
  for (auto* b : s.w->findChildren<QAbstractButton*>()) {
    if (b->parentWidget() != s.w.get())
      continue; // the scroll bars' and the list's own
    const QRect r(b->mapTo(s.w.get(), QPoint(0, 0)), b->size());
    EXPECT_TRUE(b->isVisible() && s.w->rect().contains(r)) << b->text().toStdString();
  }
  auto* list = s.w->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);
  // Both reports open; the damaged one shows what could be read.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_GE(s.w->page_count(), 1);
}

// A PDF ends with its trailer and the end-of-file mark; one cut short lacks them.
bool whole_pdf(const std::string& bytes, std::size_t size) {
  return bytes.size() == size && bytes.rfind("%PDF-", 0) == 0 &&
         bytes.find("trailer") != std::string::npos &&
         bytes.find("%%EOF", bytes.size() - 8) != std::string::npos;
}

// PDF出力 over a good PDF under a file-size limit placed at, just below and just above the new
// file's size (and at nothing): either no word and the new PDF whole, or the message and the old
// file byte for byte, never a PDF cut short.
TEST(ViewerWindow, PdfUnderAFileSizeLimitIsAllOrNothing) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  qlv_test::write_text(dir.path() / "01TEST.PDT", two_page_report());
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  viewdyl2::ViewerWindow w(dir.path(), viewdyl2::list_reports(dir.path()), msg, dialogs);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QAbstractButton* pdf = button(w, QStringLiteral("PDF出力"));
  ASSERT_NE(pdf, nullptr);
  auto export_to = [&](const std::filesystem::path& file) {
    dialogs.answers = {file.string()};
    QTest::mouseClick(pdf, Qt::LeftButton);
  };
  const std::filesystem::path target = dir.path() / "01TEST.pdf";
  export_to(dir.path() / "reference.pdf");
  ASSERT_TRUE(msg.entries.empty()) << msg.entries[0].text;
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].initial_name, "01TEST.pdf");
  EXPECT_EQ(dialogs.requests[0].initial_dir, dir.path().string());
  // A save dialog that asks before it replaces a file the user picks.
  EXPECT_TRUE(dialogs.requests[0].save);
  EXPECT_TRUE(dialogs.requests[0].confirm_overwrite);
  const std::size_t size = qlv_test::read_text(dir.path() / "reference.pdf").size();
  ASSERT_TRUE(whole_pdf(qlv_test::read_text(dir.path() / "reference.pdf"), size));
  ASSERT_GT(size, 1000u);
  const std::string old_bytes = "%PDF-1.4 the good PDF of an earlier export\n%%EOF\n";

  for (std::size_t limit : {std::size_t{0}, size - 1, size, size + 1}) {
    SCOPED_TRACE("limit " + std::to_string(limit) + " of " + std::to_string(size));
    qlv_test::write_text(target, old_bytes);
    msg.entries.clear();
    {
      qlv_test::ScopedFileSizeLimit limited(limit);
      ASSERT_TRUE(limited.set());
      export_to(target);
    }
    const std::string now = qlv_test::read_text(target);
    if (limit >= size) {
      EXPECT_TRUE(msg.entries.empty()) << msg.entries[0].text;
      EXPECT_TRUE(whole_pdf(now, size)) << now.size() << " bytes";
    } else {
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_EQ(msg.entries[0].text, "PDFファイルを書き込めません。");
      EXPECT_EQ(msg.entries[0].caption, "帳票印刷");
      EXPECT_EQ(now, old_bytes);
    }
    EXPECT_FALSE(std::filesystem::exists(plat::atomic_temp_path(target)));
  }
}

} // namespace
