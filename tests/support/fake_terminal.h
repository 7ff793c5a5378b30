// A terminal for the questions of a run without a window: the lines a user would type, given in
// advance (a missing line is the end of the input), and everything shown on it.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/console_answers.h"

namespace qlv_test {

class FakeTerminal : public plat::AnswerTerminal {
public:
  explicit FakeTerminal(bool present = true) : present_(present) {}
  bool present() const override { return present_; }
  void write(const std::string& utf8) override { shown += utf8; }
  std::optional<std::string> read_line() override {
    ++reads;
    if (typed.empty())
      return std::nullopt;
    std::string line = typed.front();
    typed.pop_front();
    return line;
  }

  std::deque<std::string> typed;
  std::string shown;
  int reads = 0;

private:
  bool present_;
};

} // namespace qlv_test
