// A terminal for the questions of a run without a window: the lines a user would type, given in
// advance (a missing line is the end of the input), lines typed ahead of a prompt, which the
// prompt drops, and everything shown on it.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/console_answers.h"

namespace qlv_test {

class FakeTerminal : public plat::AnswerTerminal {
public:
  explicit FakeTerminal(bool present = true,
                        std::string why_absent = "the run's input does not come from a terminal")
      : present_(present), why_absent_(present ? "" : std::move(why_absent)) {}
  bool present() const override { return present_; }
  std::string why_absent() const override { return why_absent_; }
  void write(const std::string& utf8) override { shown += utf8; }
  void discard_typed_ahead() override {
    ++discards;
    ahead.clear();
  }
  std::optional<std::string> read_line() override {
    ++reads;
    std::deque<std::string>& from = ahead.empty() ? typed : ahead;
    if (from.empty())
      return std::nullopt;
    std::string line = from.front();
    from.pop_front();
    return line;
  }

  std::deque<std::string> ahead; // typed before the next prompt
  std::deque<std::string> typed;
  std::string shown;
  int reads = 0;
  int discards = 0;

private:
  bool present_;
  std::string why_absent_;
};

} // namespace qlv_test
