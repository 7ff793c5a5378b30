// The engine's caption-only progress window and its message boxes, in Qt. Built into the module
// libqlvcal_window.so (window_module.h), never into QLVCAL itself.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "engine/core/engine_run.h"

namespace eng_app {

class ProgressWindow;

// A message text (UTF-8, line ends kept, blanks kept) as the rich text of a message box, its
// Greek letters in a face that tells ψ from φ.
QString message_markup(const std::string& utf8);

// Shows the progress window on construction; paints the texts the engine sends and shows
// message boxes without owner window. starter_gone, when given, is asked while a box is open: once
// it is true the box closes by itself with its stopping answer.
class QtEngineUi : public eng::EngineUi {
public:
  explicit QtEngineUi(bool (*starter_gone)() = nullptr);
  ~QtEngineUi() override;
  void paint_text(int x, int y, const std::string& cp932) override;
  eng::Answer message(const std::string& text, const std::string& caption,
                      eng::Buttons buttons) override;
  eng::Answer styled_message(const std::string& text, const std::string& caption,
                             eng::Buttons buttons, const eng::BoxStyle& style) override;

private:
  std::unique_ptr<ProgressWindow> window_;
  bool (*starter_gone_)();
};

} // namespace eng_app
