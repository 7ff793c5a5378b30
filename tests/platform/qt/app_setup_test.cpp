// Qt's own texts in Japanese once the application is set up: the standard buttons of the
// program's message boxes and the labels of its file dialog, read as a user sees them and
// answered with a click.
#include "platform/qt/app_setup.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/qt/message_dialog.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"
#include "tests/support/screen_child.h"

namespace {

// A button's text as read: without its keyboard accelerator ("はい(&Y)" reads はい).
QString Shown(QString text) {
  static const QRegularExpression accel(QStringLiteral("\\(&.\\)$"));
  return text.remove(accel).remove(QLatin1Char('&'));
}

// Runs `act` on the modal dialog of type T once it is up, from inside its event loop.
template <class T> void WhenShown(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* w = dynamic_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
      timer->stop();
      timer->deleteLater();
      act(w);
    }
  });
  timer->start(10);
}

struct AppSetupTest : ::testing::Test {
  void SetUp() override { plat::setup_application(qlv_test::qt_app()); }
};

TEST_F(AppSetupTest, MessageBoxButtonsReadJapaneseAndAnswerTheClick) {
  struct Case {
    const char* name;
    qlv::MsgButtons buttons;
    QStringList shown;
    QString click;
    qlv::MsgAnswer answer;
  };
  const Case cases[] = {
      {"YesNo", qlv::MsgButtons::YesNo, {"はい", "いいえ"}, "いいえ", qlv::MsgAnswer::No},
      {"YesNoCancel",
       qlv::MsgButtons::YesNoCancel,
       {"はい", "いいえ", "キャンセル"},
       "はい",
       qlv::MsgAnswer::Yes},
      {"OkCancel",
       qlv::MsgButtons::OkCancel,
       {"OK", "キャンセル"},
       "キャンセル",
       qlv::MsgAnswer::Cancel},
  };
  plat::QtMessages messages;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList shown;
    bool clicked = false;
    WhenShown<plat::MessageDialog>([&](plat::MessageDialog* box) {
      auto* bar = box->findChild<QDialogButtonBox*>();
      ASSERT_NE(bar, nullptr);
      // In the order the box lays them out.
      QList<QAbstractButton*> buttons = bar->buttons();
      std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
      for (QAbstractButton* b : buttons)
        shown << Shown(b->text());
      for (QAbstractButton* b : buttons)
        if (Shown(b->text()) == c.click) {
          QTest::mouseClick(b, Qt::LeftButton);
          clicked = true;
          return;
        }
      box->reject();
    });
    const qlv::MsgAnswer answer =
        messages.Ask("保存しますか？", "確認", c.buttons, qlv::MsgIcon::Question);
    QStringList expected = c.shown;
    std::sort(expected.begin(), expected.end());
    QStringList got = shown;
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got.join(" "), expected.join(" ")) << shown.join(" ").toStdString();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(answer, c.answer);
  }
}

// Qt's own file dialog (there is no native one to hand over to): its labels and buttons.
TEST_F(AppSetupTest, FileDialogReadsJapanese) {
  qlv_test::TempDir dir;
  plat::QtFileDialogs dialogs;
  plat::FileDialogRequest r;
  r.filters = {{"データファイル", {"*.tj2"}}};
  r.initial_dir = dir.path().string();
  QString look_in, file_type, cancel;
  WhenShown<QFileDialog>([&](QFileDialog* d) {
    if (auto* l = d->findChild<QLabel*>(QStringLiteral("lookInLabel")))
      look_in = l->text();
    if (auto* l = d->findChild<QLabel*>(QStringLiteral("fileTypeLabel")))
      file_type = l->text();
    if (auto* bar = d->findChild<QDialogButtonBox*>()) {
      if (auto* b = bar->button(QDialogButtonBox::Cancel)) {
        cancel = Shown(b->text());
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    }
    d->reject();
  });
  EXPECT_FALSE(dialogs.Choose(r).has_value());
  EXPECT_EQ(cancel.toStdString(), "キャンセル");
  EXPECT_EQ(look_in.toStdString(), "アドレス:");         // "Look in:"
  EXPECT_EQ(file_type.toStdString(), "ファイルの種類:"); // "Files of type:"
}

// Every word the file dialog shows a user is Japanese, not only its labels: the kind of a folder
// and of a file in the detail view, a size, a date, the buttons and their tips, the lists. Names
// of files and folders, paths, the extensions they carry and the unit KB are the user's or no
// words; a word of three Latin letters or more anywhere else is English left over.
TEST_F(AppSetupTest, FileDialogReadsJapaneseThroughout) {
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm"))
    GTEST_SKIP() << "Qt's Japanese translation is not installed";
  qlv_test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "設計");
  qlv_test::write_text(dir.path() / "岸壁.TJ2", std::string(1500, '0'));
  qlv_test::write_text(dir.path() / "壁.TB2", "");
  plat::QtFileDialogs dialogs;
  plat::FileDialogRequest r;
  r.filters = {{"データファイル", {"*.tj2", "*.TJ2"}}, {"ブロック", {"*.tb2"}}};
  r.initial_dir = dir.path().string();
  QStringList shown;
  WhenShown<QFileDialog>([&](QFileDialog* d) {
    auto* tree = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(tree, nullptr);
    // The folder is read in the background.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return tree->model()->rowCount(tree->rootIndex()) == 2; }, 5000));
    QTest::qWait(100);
    for (QWidget* w : d->findChildren<QWidget*>()) {
      if (!w->isVisible())
        continue;
      shown << w->toolTip();
      if (auto* l = qobject_cast<QLabel*>(w))
        shown << l->text();
      if (auto* b = qobject_cast<QAbstractButton*>(w))
        shown << Shown(b->text());
      if (auto* c = qobject_cast<QComboBox*>(w))
        for (int k = 0; k < c->count(); ++k)
          shown << c->itemText(k);
    }
    for (int c = 0; c < tree->header()->count(); ++c)
      shown << tree->model()->headerData(c, Qt::Horizontal).toString();
    // Every column but the names, of the folder and the files.
    for (int row = 0; row < tree->model()->rowCount(tree->rootIndex()); ++row)
      for (int c = 1; c < tree->header()->count(); ++c)
        shown << tree->model()->index(row, c, tree->rootIndex()).data().toString();
    d->reject();
  });
  EXPECT_FALSE(dialogs.Choose(r).has_value());
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_TRUE(shown.contains(QStringLiteral("フォルダー"))) << shown.join(" | ").toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("TJ2 ファイル"))) << shown.join(" | ").toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("2 KB"))) << shown.join(" | ").toStdString();
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
  for (const QString& text : shown) {
    // A path, the user's own names.
    if (text.contains(QLatin1Char('/')))
      continue;
    EXPECT_FALSE(word.match(text).hasMatch()) << "English left in \"" << text.toStdString() << "\"";
  }
}

// The fixed-pitch face of numbers in columns (the shape picker's grid, the wedge picture's cursor)
// draws its digits, point and comma from DejaVu Sans Mono, in a fixed pitch: the fixed-pitch
// Gothic draws 2.500 like 2,500 at such sizes.
TEST_F(AppSetupTest, FixedPitchNumbersTakeAFaceThatDrawsAPointApartFromAComma) {
  const QFont f = plat::fixed_pitch_font(9);
  EXPECT_EQ(QFontInfo(f).family().toStdString(), "DejaVu Sans Mono");
  EXPECT_TRUE(QFontInfo(f).fixedPitch());
  const QFontMetrics fm(f);
  EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("2.500")),
            fm.horizontalAdvance(QStringLiteral("12345")));
}

// A request's note stands in the dialog under its fields, whole, for the user to read before
// choosing where to save.
TEST_F(AppSetupTest, FileDialogShowsTheNoteOfTheRequest) {
  qlv_test::TempDir dir;
  plat::QtFileDialogs dialogs;
  plat::FileDialogRequest r;
  r.save = true;
  r.caption = "PDF出力";
  r.initial_dir = dir.path().string();
  r.note = "帳票のフォルダーは次の計算のはじめに空になります。";
  QString shown;
  bool visible = false, below = false;
  WhenShown<QFileDialog>([&](QFileDialog* d) {
    if (auto* note = d->findChild<QLabel*>(QStringLiteral("qlvNote"))) {
      shown = note->text();
      visible = note->isVisible() &&
                d->rect().contains(QRect(note->mapTo(d, QPoint(0, 0)), note->size()));
      if (auto* type = d->findChild<QLabel*>(QStringLiteral("fileTypeLabel")))
        below = note->mapTo(d, QPoint(0, 0)).y() > type->mapTo(d, QPoint(0, 0)).y();
    }
    d->reject();
  });
  EXPECT_FALSE(dialogs.Choose(r).has_value());
  EXPECT_EQ(shown.toStdString(), r.note);
  EXPECT_TRUE(visible);
  EXPECT_TRUE(below);
}

// A name typed with a dot and without the extension ("H6.5") gets the dialog's extension, and the
// question before replacing a file is about that file: いいえ keeps the dialog open. A folder's
// name typed is still opened, not taken for a file.
TEST_F(AppSetupTest, FileDialogAddsTheExtensionToANameWithADot) {
  qlv_test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "H7.0");
  plat::QtFileDialogs dialogs;
  plat::FileDialogRequest r;
  r.save = true;
  r.confirm_overwrite = true;
  r.default_suffix = "twq";
  r.filters = {{"試行くさびファイル (*.twq)", {"*.twq"}}};
  r.initial_dir = dir.path().string();
  auto type_in = [](QFileDialog* d, const char* name) {
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromUtf8(name));
    QTest::keyClick(edit, Qt::Key_Return);
  };
  // A new file, and one in the folder opened by its name.
  for (const auto& [typed, saved] : {std::pair{"H6.5", "H6.5.twq"}, {"H7.0", "H7.0/H6.twq"}}) {
    SCOPED_TRACE(typed);
    WhenShown<QFileDialog>([&, typed = typed](QFileDialog* d) {
      type_in(d, typed);
      if (d->isVisible()) // the folder was opened: a name in it
        type_in(d, "H6");
    });
    EXPECT_EQ(dialogs.Choose(r), (dir.path() / saved).string());
  }
  // The file there already: the question names it; いいえ keeps the dialog, which is then left.
  qlv_test::write_text(dir.path() / "H6.5.twq", "");
  QString asked;
  bool still_open = false;
  WhenShown<QFileDialog>([&](QFileDialog* d) {
    WhenShown<QMessageBox>([&](QMessageBox* box) {
      asked = box->text();
      QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    type_in(d, "H6.5");
    still_open = d->isVisible();
    d->reject();
  });
  EXPECT_FALSE(dialogs.Choose(r).has_value());
  EXPECT_TRUE(asked.contains(QStringLiteral("H6.5.twq"))) << asked.toStdString();
  EXPECT_TRUE(still_open);
}

// Run in a child of its own whose screen has the size asked for (FileDialogShowsEveryColumn): the
// detail view of a folder with a file and a subfolder, its column heads in Qt's own Japanese and
// every column whole in view, the dialog on the screen.
TEST_F(AppSetupTest, FileDialogAtScreenShowsEveryColumn) {
  const auto asked = qlv_test::screen_asked();
  if (!asked)
    GTEST_SKIP() << "runs in a child with a screen of its own size";
  const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(),
            QSize(asked->first, asked->second));
  const bool japanese =
      QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm");
  qlv_test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "設計");
  qlv_test::write_text(dir.path() / "岸壁.TJ2", "0\r\n");
  plat::QtFileDialogs dialogs;
  plat::FileDialogRequest r;
  r.caption = "開く";
  r.filters = {{"データファイル", {"*.tj2", "*.TJ2"}}};
  r.initial_dir = dir.path().string();
  bool seen = false;
  WhenShown<QFileDialog>([&](QFileDialog* d) {
    seen = true;
    auto* tree = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isVisible()); // the detail view
    // The folder is read in the background; the dialog fits its columns as it comes.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return tree->model()->rowCount(tree->rootIndex()) == 2; }, 5000));
    QTest::qWait(200);
    QHeaderView* head = tree->header();
    int shown = 0;
    for (int c = 0; c < head->count(); ++c) {
      if (head->isSectionHidden(c))
        continue;
      ++shown;
      const QString text = tree->model()->headerData(c, Qt::Horizontal).toString();
      SCOPED_TRACE(text.toStdString());
      if (japanese) {
        EXPECT_FALSE(text.isEmpty());
        for (QChar ch : text)
          EXPECT_GT(ch.unicode(), 0x2fff) << "not Japanese";
      }
      const int left = head->sectionViewportPosition(c);
      EXPECT_GE(left, 0);
      EXPECT_LE(left + head->sectionSize(c), head->viewport()->width());
      EXPECT_GE(head->sectionSize(c), static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(c));
      EXPECT_GE(head->sectionSize(c), head->sectionSizeHint(c));
    }
    EXPECT_EQ(shown, 4); // name, size, type, date
    EXPECT_TRUE(avail.contains(d->frameGeometry()));
    std::filesystem::create_directories(QLV_TEST_OUTPUT);
    d->grab().save(QString(QLV_TEST_OUTPUT) +
                   QStringLiteral("/file_dialog_%1x%2.png").arg(asked->first).arg(asked->second));
    if (!japanese)
      std::puts("qtbase_ja.qm is not installed: the column heads were not read");
    QTest::keyClick(d, Qt::Key_Escape);
  });
  EXPECT_FALSE(dialogs.Choose(r).has_value());
  EXPECT_TRUE(seen);
}

// The open and save dialogs on the office's screens.
TEST(FileDialogs, ShowEveryColumnOnTheScreensOfTheOffice) {
  for (const auto& [w, h] : {std::pair{1366, 768}, std::pair{1024, 768}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    std::string out;
    EXPECT_EQ(qlv_test::run_tests_at_screen("AppSetupTest.FileDialogAtScreen*", w, h, &out), 0)
        << out;
    EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
  }
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm"))
    GTEST_SKIP() << "the columns were checked, their heads not: Qt's Japanese translation "
                    "(qtbase_ja.qm, package qt6-translations-l10n) is not installed";
}

// Each family a layout names is drawn in the installed face of its kind and pitch, bold too,
// never in a Latin fallback.
TEST_F(AppSetupTest, LayoutFontFamiliesDrawInTheirIpaFace) {
  struct Case {
    const char* named;
    const char* drawn;
  };
  const Case cases[] = {{"ＭＳ ゴシック", "IPAGothic"},
                        {"ＭＳ Ｐゴシック", "IPAPGothic"},
                        {"ＭＳ 明朝", "IPAMincho"},
                        {"ＭＳ Ｐ明朝", "IPAPMincho"}};
  for (const Case& c : cases) {
    for (bool bold : {false, true}) {
      QLabel label(QStringLiteral("部分係数法"));
      QFont f(QString::fromUtf8(c.named), 9);
      f.setBold(bold);
      label.setFont(f);
      label.show();
      EXPECT_EQ(QFontInfo(label.font()).family().toStdString(), c.drawn)
          << c.named << (bold ? " bold" : "");
    }
  }
}

} // namespace
