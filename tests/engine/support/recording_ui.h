// An engine UI for tests: keeps every painted text and message instead of showing them.
#pragma once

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
  };

  void paint_text(int x, int y, const std::string& cp932) override {
    paints.push_back({x, y, cp932});
  }
  eng::Answer message(const std::string& text, const std::string& caption, eng::Buttons) override {
    messages.push_back({text, caption});
    return eng::Answer::Ok;
  }

  std::vector<Paint> paints;
  std::vector<Message> messages;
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
