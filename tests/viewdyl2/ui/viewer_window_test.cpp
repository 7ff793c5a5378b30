// The viewer window as a user meets it: the preview zoomed in, out and to the whole page with
// the buttons and their keys, a damaged report in the folder that must not push the window
// off the screen, and PDF出力 that starts in the projects folder (saying so when the viewer's
// folder is the engine's, which its next run empties), replaces a file whole or not at all, and
// names the file and the reason when it cannot.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"
#include "tests/support/scoped_env_var.h"
#include "tests/support/scoped_file_size_limit.h"
#include "viewdyl2/report_list.h"
#include "viewdyl2/ui/viewer_window.h"
#include "viewdyl2/viewer_start.h"

namespace {

// A report of two pages of text.
std::string two_page_report() {
  std::vector<std::string> lines{"試験", "  26   3   2   9   5   7        untitled"};
  for (int k = 0; k < 80; ++k)
    lines.insert(lines.end(), {"$0  1行.PFM", "00  行 " + std::to_string(k)});
  lines.push_back("$E");
  return qlv_test::cp932_file(lines);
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
  EXPECT_EQ(dialogs.requests[0].initial_name, "untitled-01TEST.pdf"); // project, report
  EXPECT_EQ(dialogs.requests[0].initial_dir, dir.path().string());
  // A save dialog that asks before it replaces a file the user picks.
  EXPECT_TRUE(dialogs.requests[0].save);
  EXPECT_TRUE(dialogs.requests[0].confirm_overwrite);
  const std::size_t size = qlv_test::read_text(dir.path() / "reference.pdf").size();
  const std::string too_big =
      "PDFファイルを書き込めません。\n" + target.string() + "\nファイルの大きさの上限を超えます。";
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
      EXPECT_EQ(msg.entries[0].text, too_big);
      EXPECT_EQ(msg.entries[0].caption, "帳票印刷");
      EXPECT_EQ(now, old_bytes);
    }
    EXPECT_FALSE(std::filesystem::exists(plat::atomic_temp_path(target)));
  }
}

// A PDF that cannot be written: the message names the file and why, in the user's words.
TEST(ViewerWindow, PdfNotWrittenNamesTheFileAndTheReason) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  qlv_test::write_text(dir.path() / "01TEST.PDT", two_page_report());
  const std::filesystem::path locked = dir.path() / "locked.pdf";
  qlv_test::write_text(locked, "%PDF-1.4 kept\n%%EOF\n");
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
  const std::filesystem::path nowhere = dir.path() / "gone" / "01TEST.pdf";
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  viewdyl2::ViewerWindow w(dir.path(), viewdyl2::list_reports(dir.path()), msg, dialogs);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {locked, "書き込みが許可されていません。"},
      {nowhere, "保存先のフォルダーがありません。"},
  };
  for (const auto& [file, reason] : cases) {
    SCOPED_TRACE(file.string());
    msg.entries.clear();
    dialogs.answers = {file.string()};
    QTest::mouseClick(button(w, QStringLiteral("PDF出力")), Qt::LeftButton);
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text,
              "PDFファイルを書き込めません。\n" + file.string() + "\n" + reason);
  }
  EXPECT_EQ(qlv_test::read_text(locked), "%PDF-1.4 kept\n%%EOF\n");
}

// The PDF dialog starts in the user's projects folder, as the start script names it to the main
// program (QLV_PROJECT_DIR) or makes it (XDG_DATA_HOME, else HOME), when it is there; else in the
// viewer's folder. Started in the engine's program folder (run/engine/program beside
// run/engine.lock), the dialog says that the next engine run empties that folder and the PDFs
// saved in it, naming it.
TEST(ViewerWindow, PdfDialogStartsInTheProjectsFolder) {
  qlv_test::qt_app();
  qlv_test::TempDir root;
  namespace fs = std::filesystem;
  const fs::path named = root.path() / "named";
  const fs::path xdg = root.path() / "xdg";
  const fs::path home = root.path() / "home";
  const fs::path engine = root.path() / "build" / "run" / "engine" / "program";
  const fs::path plain = root.path() / "reports";
  for (const fs::path& d :
       {named, xdg / "qlv" / "projects", home / ".local/share/qlv/projects", engine, plain})
    fs::create_directories(d);
  qlv_test::write_text(root.path() / "build" / "run" / "engine.lock", "");
  struct Case {
    const char* what;
    fs::path viewer;
    std::optional<std::string> project_dir, data_home, home_dir;
    fs::path starts_in;
    bool note;
  };
  const std::optional<std::string> none;
  const Case cases[] = {
      {"named by the start script", engine, named.string(), xdg.string(), home.string(), named,
       true},
      {"under XDG_DATA_HOME", engine, none, xdg.string(), home.string(), xdg / "qlv" / "projects",
       true},
      {"a relative XDG_DATA_HOME is not taken", plain, none, "xdg", home.string(),
       home / ".local/share/qlv/projects", false},
      {"under HOME", plain, none, none, home.string(), home / ".local/share/qlv/projects", false},
      {"none there: the viewer's folder", engine, (root.path() / "gone").string(), none,
       home.string(), engine, true},
      {"no projects folder at all", plain, none, (root.path() / "empty").string(),
       (root.path() / "empty").string(), plain, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::write_text(c.viewer / "01TEST.PDT", two_page_report());
    const qlv_test::ScopedEnvVar project_dir("QLV_PROJECT_DIR", c.project_dir);
    const qlv_test::ScopedEnvVar data_home("XDG_DATA_HOME", c.data_home);
    const qlv_test::ScopedEnvVar home_dir("HOME", c.home_dir);
    qlv::MessageRecorder msg;
    plat::FakeFileDialogs dialogs;
    viewdyl2::ViewerWindow w(c.viewer, viewdyl2::list_reports(c.viewer), msg, dialogs);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(button(w, QStringLiteral("PDF出力")), Qt::LeftButton);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].initial_dir, c.starts_in.string());
    EXPECT_EQ(dialogs.requests[0].initial_name, "untitled-01TEST.pdf"); // project, report
    // The note names the engine's folder, also where the dialog shows the projects folder.
    const std::string note = "帳票のフォルダー「" + c.viewer.string() +
                             "」は次の計算 (./qlv.sh run engine) のはじめに空になります。「" +
                             c.viewer.string() +
                             "」に保存した PDF ファイルはそのとき消え、ほかのフォルダーに保存した"
                             "ものは残ります。";
    EXPECT_EQ(dialogs.requests[0].note, c.note ? note : "");
  }
  // The folder's name alone does not make it the engine's: its lock beside it does.
  fs::remove(root.path() / "build" / "run" / "engine.lock");
  EXPECT_FALSE(viewdyl2::is_engine_run_folder(engine));
}

// A one-page report of a project, written at hh:mm:ss on 26/12/15.
std::string project_report(const std::string& project, int hh, int mm, int ss) {
  return qlv_test::cp932_file(
      {project, plat::fmt("  26  12  15  %2d  %2d  %2d        %s", hh, mm, ss, project.c_str()),
       "$0  1行.PFM", "00  " + project + " の値", "$E"});
}

QString notice_of(const viewdyl2::ViewerWindow& w) {
  auto* label = w.findChild<QLabel*>(QStringLiteral("notice"));
  return label && label->isVisible() ? label->text() : QString();
}

void click_row(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(row)).center());
}

// Waits while the events run until done() holds, at most ten seconds: a
// window that never gets there fails the test in that time (Qt's own waiting macros would end
// the test early as a pass).
bool wait_until(const std::function<bool()>& done) {
  for (int k = 0; k < 500 && !done(); ++k)
    QTest::qWait(20);
  return done();
}

// The viewer stays open while a run replaces the reports of its folder (the engine empties the
// folder, then writes its own): a report picked from the older list is not shown under its old
// label, nor one that is gone as an empty page; the list is read again and the window says so. A
// print or PDF of a report replaced after it was shown is not made. Left alone, the window
// notices a run by itself.
TEST(ViewerWindow, ReportsReplacedByARunAreListedAgainWithANotice) {
  qlv_test::qt_app();
  qlv_test::TempDir dir;
  namespace fs = std::filesystem;
  qlv_test::write_text(dir.path() / "01SKJKN.PDT", project_report("ケーソン岸壁-10m", 16, 2, 52));
  qlv_test::write_text(dir.path() / "13SHOUSA.PDT", project_report("ケーソン岸壁-10m", 16, 2, 52));
  qlv::MessageRecorder msg;
  plat::FakeFileDialogs dialogs;
  viewdyl2::ViewerWindow w(dir.path(), viewdyl2::list_reports(dir.path()), msg, dialogs);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto* list = w.findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(w.layout().title, "ケーソン岸壁-10m");
  EXPECT_TRUE(notice_of(w).isEmpty());
  QApplication::processEvents();
  // Where the entries stand on the screen: the notice, as it appears, moves none of them.
  const QPoint first_entry =
      list->viewport()->mapToGlobal(list->visualItemRect(list->item(0)).topLeft());

  // The run of another project: 13SHOUSA is not among its reports.
  fs::remove(dir.path() / "01SKJKN.PDT");
  fs::remove(dir.path() / "13SHOUSA.PDT");
  qlv_test::write_text(dir.path() / "01SKJKN.PDT", project_report("三段ブロック岸壁", 16, 3, 10));
  click_row(list, 1);
  ASSERT_EQ(list->count(), 1);
  EXPECT_NE(list->item(0)->text().toStdString().find("三段ブロック岸壁"), std::string::npos);
  EXPECT_NE(list->item(0)->text().toStdString().find("16:03:10"), std::string::npos);
  std::string notice = notice_of(w).toStdString();
  EXPECT_NE(notice.find("一覧を読み直しました"), std::string::npos) << notice;
  EXPECT_NE(notice.find("帳票 13SHOUSA.PDT はもうありません。"), std::string::npos) << notice;
  QApplication::processEvents();
  EXPECT_EQ(list->viewport()->mapToGlobal(list->visualItemRect(list->item(0)).topLeft()),
            first_entry)
      << "the notice pushed the list down under the cursor";
  EXPECT_EQ(w.layout().title, ""); // no page of a report that is not there
  EXPECT_FALSE(button(w, QStringLiteral("PDF出力"))->isEnabled());
  EXPECT_FALSE(button(w, QStringLiteral("印刷"))->isEnabled());
  fs::create_directories(QLV_TEST_OUTPUT);
  EXPECT_TRUE(w.grab().save(QString::fromStdString(
      (fs::path(QLV_TEST_OUTPUT) / "viewdyl2_list_read_again.png").string())));
  click_row(list, 0);
  EXPECT_EQ(w.layout().title, "三段ブロック岸壁");
  EXPECT_TRUE(button(w, QStringLiteral("PDF出力"))->isEnabled());

  // Written again in place while shown: PDF出力 makes no PDF of it, and says why.
  qlv_test::write_text(dir.path() / "01SKJKN.PDT", project_report("L型ブロック岸壁", 16, 5, 0));
  dialogs.answers = {(dir.path() / "01SKJKN.pdf").string()};
  QTest::mouseClick(button(w, QStringLiteral("PDF出力")), Qt::LeftButton);
  EXPECT_TRUE(dialogs.requests.empty());
  EXPECT_FALSE(fs::exists(dir.path() / "01SKJKN.pdf"));
  notice = notice_of(w).toStdString();
  EXPECT_NE(notice.find("印刷・PDF出力はしていません。"), std::string::npos) << notice;
  EXPECT_EQ(w.layout().title, "L型ブロック岸壁");
  EXPECT_NE(list->item(0)->text().toStdString().find("16:05:00"), std::string::npos);
  EXPECT_TRUE(msg.entries.empty());

  // Outputs made after the refused one: the notice says what the last of them did, and where.
  for (const char* name : {"one.pdf", "two.pdf"}) {
    dialogs.answers = {(dir.path() / name).string()};
    QTest::mouseClick(button(w, QStringLiteral("PDF出力")), Qt::LeftButton);
    ASSERT_TRUE(fs::exists(dir.path() / name));
    notice = notice_of(w).toStdString();
    EXPECT_EQ(notice.find(viewdyl2::kNotOutput), std::string::npos) << notice;
    const std::string written =
        "01SKJKN.PDT を PDF に出力しました: " + (dir.path() / name).string();
    EXPECT_TRUE(notice.ends_with(written)) << notice;
  }
  EXPECT_EQ(notice.find("one.pdf"), std::string::npos) << notice;
  EXPECT_EQ(dialogs.requests.back().initial_name, "L型ブロック岸壁-01SKJKN.pdf");
  // One that cannot be written says so in the notice too, besides its message.
  dialogs.answers = {(dir.path() / "no_such_folder" / "three.pdf").string()};
  QTest::mouseClick(button(w, QStringLiteral("PDF出力")), Qt::LeftButton);
  notice = notice_of(w).toStdString();
  EXPECT_NE(notice.find("01SKJKN.PDT の PDF を書き込めませんでした: "), std::string::npos)
      << notice;
  EXPECT_EQ(msg.entries.size(), 1u);
  msg.entries.clear();
  for (const auto& e : fs::directory_iterator(dir.path()))
    if (e.path().extension() == ".pdf")
      fs::remove(e.path());

  // Left alone: a run that adds a report, then one that leaves none.
  qlv_test::write_text(dir.path() / "02DOATSU.PDT", project_report("L型ブロック岸壁", 16, 5, 0));
  EXPECT_TRUE(wait_until([&] { return list->count() == 2; })) << list->count();
  fs::remove(dir.path() / "01SKJKN.PDT");
  fs::remove(dir.path() / "02DOATSU.PDT");
  EXPECT_TRUE(wait_until([&] { return list->count() == 0; })) << list->count();
  notice = notice_of(w).toStdString();
  EXPECT_NE(notice.find("印刷する帳票がありません。"), std::string::npos) << notice;
  EXPECT_EQ(w.layout().title, "");
  EXPECT_FALSE(button(w, QStringLiteral("印刷"))->isEnabled());
}

// Acts on the dialog the window opens modally as soon as it is up, from the dialog's own event
// loop: the dialog is held open while act runs.
void when_dialog_up(std::function<void(QDialog&)> act) {
  auto* poll = new QTimer;
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible())
      return;
    poll->stop();
    poll->deleteLater();
    act(*d);
  });
  poll->start();
}

// The file the real dialog is given: the PDF dialog's name box, or the print dialog's output
// file (the machine has no printer; printing to a file is the dialog's own choice then).
void choose_file(QDialog& d, const std::filesystem::path& file) {
  if (auto* files = qobject_cast<QFileDialog*>(&d)) {
    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(file.string()));
  } else {
    auto* print = qobject_cast<QPrintDialog*>(&d);
    ASSERT_NE(print, nullptr);
    auto* name = print->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(file.string()));
  }
}

// 印刷 and PDF出力 through the real print and file dialogs, held open while a run of another
// project replaces the folder's reports: what the window holds when the printer or file is chosen
// is not what the user asked for, so nothing is made and the notice says so, whether the window
// read the folder again while the dialog was up or finds the change only then. A report left as
// it was is made, under the name chosen.
TEST(ViewerWindow, ReportReplacedWhileThePrintOrFileDialogIsOpenIsNotMade) {
  qlv_test::qt_app();
  namespace fs = std::filesystem;
  enum Run { None, Replaced, Removed };
  struct Case {
    const char* what;
    const char* button;
    Run run;
    bool read_again_while_open; // the window's watcher re-reads before the choice
  } cases[] = {
      {"PDF, nothing changed", "PDF出力", None, false},
      {"PDF, report replaced, read again while open", "PDF出力", Replaced, true},
      {"PDF, report removed, read again while open", "PDF出力", Removed, true},
      {"PDF, report replaced just before the choice", "PDF出力", Replaced, false},
      {"print, nothing changed", "印刷", None, false},
      {"print, report replaced, read again while open", "印刷", Replaced, true},
      {"print, report removed, read again while open", "印刷", Removed, true},
      {"print, report replaced just before the choice", "印刷", Replaced, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::TempDir dir;
    const fs::path out_dir = dir.path() / "out";
    fs::create_directories(out_dir);
    const fs::path reports = dir.path() / "reports";
    fs::create_directories(reports);
    qlv_test::write_text(reports / "01SKJKN.PDT", project_report("ケーソン岸壁-10m", 16, 2, 52));
    qlv_test::write_text(reports / "13SHOUSA.PDT", project_report("ケーソン岸壁-10m", 16, 2, 52));
    const qlv_test::ScopedEnvVar project_dir("QLV_PROJECT_DIR", out_dir.string());
    viewdyl2::ViewerWindow w(reports, viewdyl2::list_reports(reports));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(w.layout().title, "ケーソン岸壁-10m");
    const fs::path made = out_dir / "made.pdf";
    bool held = false;
    when_dialog_up([&](QDialog& d) {
      held = true;
      if (c.run == Replaced) {
        qlv_test::write_text(reports / "01SKJKN.PDT",
                             project_report("三段ブロック岸壁", 16, 3, 10));
      } else if (c.run == Removed) {
        fs::remove(reports / "01SKJKN.PDT");
        fs::remove(reports / "13SHOUSA.PDT");
        qlv_test::write_text(reports / "02DOATSU.PDT",
                             project_report("三段ブロック岸壁", 16, 3, 10));
      }
      if (c.read_again_while_open) {
        EXPECT_TRUE(wait_until([&] { return !notice_of(w).isEmpty(); }));
      }
      choose_file(d, made);
      d.accept();
    });
    QTest::mouseClick(button(w, QString::fromUtf8(c.button)), Qt::LeftButton);
    ASSERT_TRUE(held);
    const std::string notice = notice_of(w).toStdString();
    if (c.run == None) {
      EXPECT_TRUE(fs::exists(made));
      // Said with the report and where it went: the file, or the printer's file here.
      EXPECT_NE(notice.find(std::string("01SKJKN.PDT ") +
                            (c.button == std::string("印刷")
                                 ? "を印刷しました (" + made.string()
                                 : "を PDF に出力しました: " + made.string())),
                std::string::npos)
          << notice;
    } else {
      EXPECT_FALSE(fs::exists(made));
      EXPECT_NE(notice.find("一覧を読み直しました"), std::string::npos) << notice;
      EXPECT_NE(notice.find(viewdyl2::kNotOutput), std::string::npos) << notice;
    }
    if (c.run == Replaced) {
      EXPECT_EQ(w.layout().title, "三段ブロック岸壁"); // the report as it now is
    }
    if (c.run == Removed) {
      EXPECT_NE(notice.find("帳票 01SKJKN.PDT はもうありません。"), std::string::npos) << notice;
    }
  }
}

// PDF出力 under a name with or without a dot: the file gets ".pdf" unless its name ends in it (in
// any case), as the dialog's filter lists PDF files; through the real dialog as typed, and as the
// port hands a name on.
TEST(ViewerWindow, PdfNameGetsTheExtensionUnlessItEndsInIt) {
  qlv_test::qt_app();
  namespace fs = std::filesystem;
  const std::pair<const char*, const char*> names[] = {
      {"H6.5", "H6.5.pdf"},   {"rep", "rep.pdf"},     {"rep.v2", "rep.v2.pdf"},
      {"rep.pdf", "rep.pdf"}, {"REP.PDF", "REP.PDF"}, {"rep.pdf.txt", "rep.pdf.txt.pdf"},
      {"rep.", "rep..pdf"},
  };
  for (bool real : {false, true})
    for (const auto& [typed, file] : names) {
      SCOPED_TRACE(std::string(real ? "dialog: " : "port: ") + typed);
      qlv_test::TempDir dir;
      qlv_test::write_text(dir.path() / "01TEST.PDT", two_page_report());
      const qlv_test::ScopedEnvVar project_dir("QLV_PROJECT_DIR", dir.path().string());
      qlv::MessageRecorder msg;
      plat::FakeFileDialogs fake;
      std::unique_ptr<viewdyl2::ViewerWindow> w =
          real ? std::make_unique<viewdyl2::ViewerWindow>(dir.path(),
                                                          viewdyl2::list_reports(dir.path()))
               : std::make_unique<viewdyl2::ViewerWindow>(
                     dir.path(), viewdyl2::list_reports(dir.path()), msg, fake);
      w->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
      if (real)
        when_dialog_up([&](QDialog& d) {
          auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          ASSERT_NE(name, nullptr);
          name->setText(QString::fromUtf8(typed));
          QTest::keyClick(name, Qt::Key_Return);
        });
      else
        fake.answers = {(dir.path() / typed).string()};
      QTest::mouseClick(button(*w, QStringLiteral("PDF出力")), Qt::LeftButton);
      std::vector<std::string> pdfs;
      for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename() != "01TEST.PDT")
          pdfs.push_back(e.path().filename().string());
      EXPECT_EQ(pdfs, std::vector<std::string>{file});
      EXPECT_TRUE(msg.entries.empty());
    }
}

// A re-read that leaves no report disables 印刷 and PDF出力; the focus that was on one of them
// goes to the list, not on to 閉じる, so the next Return does not close the viewer: after Return
// on PDF出力 or 印刷 finds the report gone, and after the window notices a run by itself while the
// focus is on a button.
TEST(ViewerWindow, FocusOfADisabledPrintOrPdfButtonGoesToTheList) {
  qlv_test::qt_app();
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    const char* focused;
    bool press; // Return on the focused button; else the run is noticed by the window
  } cases[] = {
      {"Return on PDF出力", "PDF出力", true},
      {"Return on 印刷", "印刷", true},
      {"noticed on PDF出力", "PDF出力", false},
      {"noticed on 印刷", "印刷", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::TempDir dir;
    qlv_test::write_text(dir.path() / "01SKJKN.PDT", project_report("ケーソン岸壁-10m", 16, 2, 52));
    qlv::MessageRecorder msg;
    plat::FakeFileDialogs dialogs;
    viewdyl2::ViewerWindow w(dir.path(), viewdyl2::list_reports(dir.path()), msg, dialogs);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QAbstractButton* b = button(w, QString::fromUtf8(c.focused));
    b->setFocus();
    ASSERT_TRUE(b->hasFocus());
    fs::remove(dir.path() / "01SKJKN.PDT");
    if (c.press)
      QTest::keyClick(b, Qt::Key_Return);
    else
      EXPECT_TRUE(wait_until([&] { return !b->isEnabled(); }));
    EXPECT_FALSE(b->isEnabled());
    auto* list = w.findChild<QListWidget*>();
    EXPECT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(dialogs.requests.empty());
  }
}

} // namespace

namespace {

// The reports of a copied project: PDF出力 offers the copy's file name, which DT_PATH names, not
// the title its reports still carry. A PDF of that name already there is replaced only after the
// question: いいえ keeps it byte for byte, はい writes the new PDF whole.
TEST(ViewerWindow, PdfOfACopiedProjectTakesItsFileNameAndAsksBeforeReplacingOne) {
  qlv_test::qt_app();
  namespace fs = std::filesystem;
  qlv_test::TempDir dir;
  const fs::path reports = dir.path() / "program";
  const fs::path data = dir.path() / "data";
  const fs::path out = dir.path() / "projects";
  for (const fs::path& d : {reports, data, out})
    fs::create_directories(d);
  qlv_test::write_text(data / "新 岸壁 A.TJ2",
                       qlv_test::cp932_file({"3044", "ケーソン岸壁-10m", "2025,4,1"}));
  qlv_test::write_text(reports / "DT_PATH", (data / "新 岸壁 A").string() + "\r\n");
  qlv_test::write_text(reports / "14SHOUSA.PDT", project_report("ケーソン岸壁-10m", 16, 2, 52));
  const fs::path pdf = out / "新 岸壁 A-14SHOUSA.pdf";
  const std::string old_bytes = "%PDF-1.4 an earlier export\n%%EOF\n";
  const qlv_test::ScopedEnvVar project_dir("QLV_PROJECT_DIR", out.string());
  viewdyl2::ViewerWindow w(reports, viewdyl2::list_reports(reports));
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "はい" : "いいえ");
    qlv_test::write_text(pdf, old_bytes);
    QString offered, asked;
    bool kept_open = false;
    when_dialog_up([&](QDialog& d) {
      auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      offered = name->text();
      auto* poll = new QTimer;
      poll->setInterval(20);
      QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
          return;
        poll->stop();
        poll->deleteLater();
        asked = box->text();
        QTest::mouseClick(box->button(replace ? QMessageBox::Yes : QMessageBox::No),
                          Qt::LeftButton);
      });
      poll->start();
      QTest::keyClick(name, Qt::Key_Return); // the offered name taken as it is
      kept_open = d.isVisible();
      if (kept_open)
        d.reject();
    });
    QTest::mouseClick(button(w, QStringLiteral("PDF出力")), Qt::LeftButton);
    EXPECT_EQ(offered.toStdString(), "新 岸壁 A-14SHOUSA.pdf");
    EXPECT_TRUE(asked.contains(QStringLiteral("新 岸壁 A-14SHOUSA.pdf"))) << asked.toStdString();
    EXPECT_EQ(kept_open, !replace);
    const std::string now = qlv_test::read_text(pdf);
    if (replace)
      EXPECT_TRUE(whole_pdf(now, now.size()) && now != old_bytes) << now.size() << " bytes";
    else
      EXPECT_EQ(now, old_bytes);
  }
}

} // namespace
