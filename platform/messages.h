// How the programs talk to the user. The Qt programs implement UserMessages with message
// boxes; tests and runs without a window use MessageRecorder.
//
// Convention: every routine of the main program that may show a message or ask a question takes
// the UserMessages object by reference as a parameter (it is not stored in the project), so a
// routine's signature tells whether it can talk to the user.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace qlv {

// The title that a message box shows when it gives no caption of its own.
inline constexpr const char* kAppTitle = "Harvolt2007";

enum class MsgIcon { None, Info, Warning, Error, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// Texts and captions are UTF-8.
class UserMessages {
public:
  virtual ~UserMessages() = default;
  // A message with the OK button alone.
  virtual void Show(const std::string& text, const std::string& caption, MsgIcon icon) = 0;
  // A question; the answer is one of the buttons offered (closing the box counts as Cancel, or
  // as No when there is no Cancel button). default_button: the button that Enter presses (the
  // first one when none is given).
  virtual MsgAnswer Ask(const std::string& text, const std::string& caption, MsgButtons buttons,
                        MsgIcon icon = MsgIcon::Question,
                        std::optional<MsgAnswer> default_button = std::nullopt) = 0;

  void Info(const std::string& text, const std::string& caption = kAppTitle) {
    Show(text, caption, MsgIcon::Info);
  }
  void Warning(const std::string& text, const std::string& caption = kAppTitle) {
    Show(text, caption, MsgIcon::Warning);
  }
  void Error(const std::string& text, const std::string& caption = kAppTitle) {
    Show(text, caption, MsgIcon::Error);
  }
};

// Keeps every message and question; questions take the queued answers in order and, when none is
// queued, the first button of the set (Ok or Yes).
class MessageRecorder : public UserMessages {
public:
  struct Entry {
    std::string text;
    std::string caption;
    MsgIcon icon;
    bool question;
    MsgButtons buttons;
    std::optional<MsgAnswer> default_button;
  };

  void Show(const std::string& text, const std::string& caption, MsgIcon icon) override {
    entries.push_back({text, caption, icon, false, MsgButtons::Ok, std::nullopt});
  }
  MsgAnswer Ask(const std::string& text, const std::string& caption, MsgButtons buttons,
                MsgIcon icon = MsgIcon::Question,
                std::optional<MsgAnswer> default_button = std::nullopt) override {
    entries.push_back({text, caption, icon, true, buttons, default_button});
    if (!answers.empty()) {
      MsgAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgAnswer::Ok
                                                                        : MsgAnswer::Yes;
  }

  std::vector<Entry> entries;
  std::deque<MsgAnswer> answers;
};

} // namespace qlv
