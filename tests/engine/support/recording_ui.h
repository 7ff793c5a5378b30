// An engine UI for tests: keeps every painted text and message instead of showing them.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/engine_run.h"

namespace qlv_test {

class RecordingUi : public eng::EngineUi {
public:
  struct Paint {
    int x, y;
    std::string cp932;
  };
  struct Message {
    std::string text, caption;
    eng::Buttons buttons = eng::Buttons::Ok;
    eng::BoxStyle style{};
  };

  void paint_text(int x, int y, const std::string& cp932) override {
    paints.push_back({x, y, cp932});
  }
  eng::Answer message(const std::string& text, const std::string& caption,
                      eng::Buttons buttons) override {
    return styled_message(text, caption, buttons, eng::BoxStyle{});
  }
  eng::Answer styled_message(const std::string& text, const std::string& caption,
                             eng::Buttons buttons, const eng::BoxStyle& style) override {
    messages.push_back({text, caption, buttons, style});
    if (answers.empty())
      return eng::Answer::Ok;
    eng::Answer a = answers.front();
    answers.pop_front();
    return a;
  }

  std::vector<Paint> paints;
  std::vector<Message> messages;
  std::deque<eng::Answer> answers; // given in turn to the questions; Ok when none is left
};

// Installs a recording UI and turns the engine's exit into a thrown eng::EngineExit for the
// life of the object.
class EngineSeams {
public:
  EngineSeams() {
    eng::set_engine_ui(&ui);
    eng::set_exit_hook(eng::throw_engine_exit);
  }
  ~EngineSeams() {
    eng::set_engine_ui(nullptr);
    eng::set_exit_hook(nullptr);
  }
  EngineSeams(const EngineSeams&) = delete;
  EngineSeams& operator=(const EngineSeams&) = delete;

  RecordingUi ui;
};

} // namespace qlv_test
