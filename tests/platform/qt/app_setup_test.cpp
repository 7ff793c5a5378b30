// Qt's own texts in Japanese once the application is set up: the standard buttons of the
// program's message boxes and the labels of its file dialog, read as a user sees them and
// answered with a click.
#include "platform/qt/app_setup.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/qt_app.h"
#include "tests/support/program_folder.h"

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
    if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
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
    WhenShown<QMessageBox>([&](QMessageBox* box) {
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
