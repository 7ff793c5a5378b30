// Message boxes as a user meets them under a mouse press: a modal box that opens while the button
// is held takes its release, so the widget pressed never sees it and its click is lost. The
// widget tests' messages record as MessageRecorder does and note a box shown under a press;
// ClickAsAUser then leaves the release out, as the desktop would.
#pragma once

#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace qlv_test {

class PressAwareMessages : public qlv::MessageRecorder {
public:
  void Show(const std::string& text, const std::string& caption, qlv::MsgIcon icon) override {
    release_taken = release_taken || pressing;
    MessageRecorder::Show(text, caption, icon);
  }
  qlv::MsgAnswer Ask(const std::string& text, const std::string& caption, qlv::MsgButtons buttons,
                     qlv::MsgIcon icon = qlv::MsgIcon::Question,
                     std::optional<qlv::MsgAnswer> default_button = std::nullopt) override {
    release_taken = release_taken || pressing;
    return MessageRecorder::Ask(text, caption, buttons, icon, default_button);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Entry& e : entries)
      texts.push_back(e.text);
    return texts;
  }

  bool pressing = false;      // the mouse button is held
  bool release_taken = false; // a box opened under the press took its release
};

// A click with the left button at `at` (the widget's centre by default): the press, then the
// release, unless a box shown under the press took it.
inline void ClickAsAUser(QWidget* w, PressAwareMessages& msg, QPoint at = QPoint()) {
  msg.pressing = true;
  msg.release_taken = false;
  QTest::mousePress(w, Qt::LeftButton, {}, at);
  msg.pressing = false;
  if (!msg.release_taken)
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
  QApplication::processEvents();
}

} // namespace qlv_test
