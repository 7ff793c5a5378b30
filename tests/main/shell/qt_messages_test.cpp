// The message-box adapter: buttons, default button and the answer of a closed box.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/message_dialog.h"
#include "platform/qt/qt_ports.h"
#include "tests/main/shell/qt_app.h"

namespace {
using qlv::MsgAnswer;
using qlv::MsgButtons;

// Answers the next message box with Enter (the default button) or Escape, and notes its texts.
struct BoxAnswer {
  int key;
  std::string caption, text;
};

// Call this before Ask: Ask returns only once the box is closed, so the timer has to be running
// already and fires inside the box's own event loop. The lambda holds a by reference, so a must
// live until Ask has returned.
void AnswerNextBox(BoxAnswer& a) {
  QTimer::singleShot(50, [&a] {
    auto* box = dynamic_cast<plat::MessageDialog*>(QApplication::activeModalWidget());
    // A failed ASSERT leaves only this lambda, so no key is sent in that case.
    ASSERT_NE(box, nullptr);
    a.caption = box->windowTitle().toStdString();
    a.text = box->Text().toStdString();
    // The texts are copied before the key goes out because the key closes the box. sendEvent
    // delivers at once, so the event may live on the stack.
    QKeyEvent press(QEvent::KeyPress, a.key, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
  });
}

TEST(QtMessages, EnterTakesTheDefaultButtonAndEscapeTheCancelOrNo) {
  qlv_test::qt_app();
  plat::QtMessages msg;
  struct Case {
    const char* name;
    MsgButtons buttons;
    // With nullopt the first button is the default, so Enter on YesNoCancel gives Yes.
    std::optional<MsgAnswer> default_button;
    int key;
    MsgAnswer want;
  };
  const Case cases[] = {
      {"Enter on the first button", MsgButtons::YesNoCancel, std::nullopt, Qt::Key_Return,
       MsgAnswer::Yes},
      {"Enter on the default No", MsgButtons::YesNoCancel, MsgAnswer::No, Qt::Key_Return,
       MsgAnswer::No},
      {"Escape cancels", MsgButtons::YesNoCancel, std::nullopt, Qt::Key_Escape, MsgAnswer::Cancel},
      {"Escape without Cancel is No", MsgButtons::YesNo, std::nullopt, Qt::Key_Escape,
       MsgAnswer::No},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxAnswer a{c.key, "", ""};
    AnswerNextBox(a);
    EXPECT_EQ(
        msg.Ask("保存しますか？", "保存確認", c.buttons, qlv::MsgIcon::Question, c.default_button),
        c.want);
    EXPECT_EQ(a.caption, "保存確認");
    EXPECT_EQ(a.text, "保存しますか？");
  }
}

} // namespace
