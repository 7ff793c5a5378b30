#include "engine/core/trial_questions.h"

#include "platform/numtext.h"

namespace eng {

namespace {

TrialQuestions* running = nullptr;

} // namespace

TrialQuestions::TrialQuestions(const char* trial, const char* value_name, int steps)
    : trial_(trial), value_name_(value_name), steps_(steps) {
  running = this;
}

TrialQuestions::~TrialQuestions() {
  if (running == this)
    running = nullptr;
}

void TrialQuestions::step(int index, const std::string& value) {
  index_ = index;
  value_ = value;
}

Answer ask_stage_question(StageQuestion kind, const std::string& text, const std::string& caption,
                          Buttons buttons, const BoxStyle& style) {
  TrialQuestions* t = running;
  if (!t)
    return message_box(text, caption, buttons, style);
  std::optional<Answer>& answer = t->answers_[static_cast<int>(kind)];
  if (answer)
    return *answer;
  const int rest = t->steps_ - t->index_;
  const std::string note = plat::fmt(
      "\n※ %s（全 %d 段）の第 %d 段（%s %s）で初めて出た問いです。\n"
      "この答えを、この段から終わりまでの %d 段に出る同じ問いのすべてに使います"
      "（もう一度は問いません）。\n",
      t->trial_.c_str(), t->steps_, t->index_ + 1, t->value_name_.c_str(), t->value_.c_str(), rest);
  answer = message_box(text + note, caption, buttons, style);
  return *answer;
}

} // namespace eng
