// The Qt progress window, shown on the off-screen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "engine/app/engine_window.h"

namespace {

// QApplication keeps references to argc and argv, so these are static and live as long as it does.
// The first call builds the one application Qt allows per process, and later calls return the same
// one. Each test calls this before it makes a QtEngineUi, since widgets need an application.
QApplication& app() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static QApplication a(argc, argv);
  return a;
}

// Finds the window by visibility and caption, so a QtEngineUi must exist first. The caller does
// not own the result, and gets null when no window matches.
QWidget* progress_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "Harvolt2007")
      return w;
  return nullptr;
}

// QRect's bottom() and right() are the last pixels inside it, hence the <=: a 60 x 12 rectangle at
// (50, 100) covers x 50 to 109 and y 100 to 111. The rectangle must lie within the image.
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
  // The window is 600 wide but is placed as if it were 640, so it sits 20 pixels left of centre:
  // on a screen 1920 wide, x is 640 instead of 660.
  EXPECT_EQ(w->pos(), QPoint((screen.width() - 640) / 2, (screen.height() - 480) / 2));
  Qt::WindowFlags f = w->windowFlags();
  EXPECT_TRUE(f & Qt::WindowTitleHint);
  EXPECT_FALSE(f & Qt::WindowCloseButtonHint);
  // This flag joins the minimize and maximize bits, so the check fails if either is set.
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
  // The 25 blanks outrun the eight X's, so the new text has to cover the old line instead of being
  // drawn over it.
  ui.paint_text(50, 100, std::string(25, ' '));
  EXPECT_FALSE(has_dark_pixel(w->grab().toImage(), line));
}

// The range questions show the warning icon and make the stopping answer the default, so that
// Enter never goes on with 0.0 by accident.
TEST(EngineWindow, QuestionBoxIconAndDefaultButton) {
  app();
  eng_app::QtEngineUi ui;
  struct Row {
    const char* name;
    eng::Buttons buttons;
    // Counted from 0 in the order of the buttons: 1 is No of Yes/No, 2 is Cancel of Yes/No/Cancel.
    int default_button;
    QMessageBox::StandardButton expected;
    eng::Answer answer;
  };
  const Row rows[] = {
      {"Yes/No, second", eng::Buttons::YesNo, 1, QMessageBox::No, eng::Answer::No},
      {"Yes/No/Cancel, third", eng::Buttons::YesNoCancel, 2, QMessageBox::Cancel,
       eng::Answer::Cancel},
  };
  for (const Row& r : rows) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton def = QMessageBox::NoButton;
    // Queued before the call below, which blocks while its box is open; the timer then fires
    // inside the box's own event loop.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr)
        return;
      icon = box->icon();
      def = box->standardButton(box->defaultButton());
      // The click closes the box and lets styled_message return, so icon and default are read
      // before it.
      box->defaultButton()->click();
    });
    const eng::Answer a = ui.styled_message("text", "Warning", r.buttons,
                                            eng::BoxStyle{eng::Icon::Warning, r.default_button});
    EXPECT_EQ(icon, QMessageBox::Warning) << r.name;
    EXPECT_EQ(def, r.expected) << r.name;
    EXPECT_EQ(a, r.answer) << r.name;
  }
}

// A message box shows the characters of its text as they are, the markup's own marks among them,
// with every blank and line end; the Greek letters alone take another face.
TEST(EngineWindow, MessageMarkupKeepsTheText) {
  app();
  const std::string text = " φ≧|δ|    φ=20.00 , δ=25.00 \n<ψ> & \"β\"\n\nend";
  QTextDocument doc;
  doc.setHtml(eng_app::message_markup(text));
  EXPECT_EQ(doc.toPlainText().replace(QChar::LineSeparator, '\n').toStdString(), text);
  const QString html = eng_app::message_markup("aψb");
  EXPECT_NE(html.indexOf("DejaVu Sans'\">ψ</span>b"), -1) << html.toStdString();
}

// A long line wraps at its blanks, never between a label, its "=" and its value, at any width of
// the box.
TEST(EngineWindow, MessageLinesKeepValuesWithTheirLabels) {
  app();
  const std::string text = "(VNQJKN.CAL) の 145 行目 1 番目のL.W.L. 引波時のA位置の標高 0.5 "
                           "が潮位 0 以上です（水深 h = -0.500 m）。 X = -1.000 , Y = 2.000 , "
                           "MV = 3.000 ,   φ=20.00 , δ =25.00";
  const char* const pairs[] = {"h = -0.500", "X = -1.000", "Y = 2.000", "MV = 3.000", "δ =25.00"};
  QTextDocument doc;
  doc.setDefaultFont(QApplication::font());
  doc.setHtml(eng_app::message_markup(text));
  int broken_lines = 0;
  for (int width = 150; width <= 700; width += 7) {
    doc.setTextWidth(width);
    (void)doc.size(); // lays the text out
    // Only the first block is searched, so a value moved to a later paragraph would count as
    // broken.
    const QTextBlock block = doc.begin();
    QStringList lines;
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
      const QTextLine line = block.layout()->lineAt(i);
      // Non-breaking blanks become plain ones, so that the pairs, typed with plain blanks, can
      // match.
      lines << block.text().mid(line.textStart(), line.textLength()).replace(QChar::Nbsp, ' ');
    }
    broken_lines += static_cast<int>(lines.size()) - 1;
    for (const char* pair : pairs)
      EXPECT_TRUE(
          std::any_of(lines.begin(), lines.end(),
                      [&](const QString& l) { return l.contains(QString::fromUtf8(pair)); }))
          << width << ": " << pair << " broken in\n"
          << lines.join('\n').toStdString();
  }
  // Without a single wrap at any width, the checks above would pass without testing anything.
  EXPECT_GT(broken_lines, 0);
}

} // namespace
