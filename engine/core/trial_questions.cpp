#include "engine/core/trial_questions.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "engine/core/data_path.h"
#include "engine/core/engine_file.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace eng {

namespace {

RunQuestions* running_run = nullptr;
TrialQuestions* running_trial = nullptr;

constexpr const char* kRunNote =
    "\n※ この答えを、この計算でこの後に出る同じ問いのすべてに使います（もう一度は問いません）。\n";

} // namespace

RunQuestions::RunQuestions() {
  running_run = this;
}

RunQuestions::~RunQuestions() {
  if (running_run == this)
    running_run = nullptr;
}

TrialQuestions::TrialQuestions(const char* trial, const char* value_name, int steps,
                               bool answers_hold_after)
    : trial_(trial), value_name_(value_name), steps_(steps), hold_after_(answers_hold_after) {
  running_trial = this;
}

TrialQuestions::~TrialQuestions() {
  if (running_trial == this)
    running_trial = nullptr;
  if (hold_after_ && running_run)
    for (int k = 0; k < kStageQuestionCnt; ++k)
      if (answers_[k] && !running_run->answers_[k])
        running_run->answers_[k] = answers_[k];
}

void TrialQuestions::step(int index, const std::string& value) {
  index_ = index;
  if (index >= 0 && static_cast<size_t>(index) >= values_.size())
    values_.resize(index + 1);
  if (index >= 0)
    values_[index] = value;
}

void TrialQuestions::keep_tables_with(TrialTables tables) {
  tables_ = std::move(tables);
}

std::string TrialQuestions::at_step() const {
  const std::string value =
      index_ >= 0 && static_cast<size_t>(index_) < values_.size() ? values_[index_] : "";
  return plat::fmt("%s（全 %d 段）の第 %d 段（%s %s）", trial_.c_str(), steps_, index_ + 1,
                   value_name_.c_str(), value.c_str());
}

Answer ask_stage_question(StageQuestion kind, const std::string& text, const std::string& caption,
                          Buttons buttons, const BoxStyle& style) {
  const int k = static_cast<int>(kind);
  if (TrialQuestions* t = running_trial) {
    std::optional<Answer>& answer = t->answers_[k];
    if (answer)
      return *answer;
    const int rest = t->steps_ - t->index_;
    const std::string note =
        "\n※ " + t->at_step() + "で初めて出た問いです。\n" +
        plat::fmt("この答えを、この段から終わりまでの %d 段%sに出る同じ問いのすべてに使います"
                  "（もう一度は問いません）。\n",
                  rest, t->hold_after_ ? "と、トライアルの後の本計算" : "");
    answer = message_box(text + note, caption, buttons, style);
    return *answer;
  }
  if (RunQuestions* r = running_run) {
    std::optional<Answer>& answer = r->answers_[k];
    if (!answer)
      answer = message_box(text + kRunNote, caption, buttons, style);
    return *answer;
  }
  return message_box(text, caption, buttons, style);
}

void show_stage_notice(StageNotice kind, const std::string& text, const std::string& caption,
                       const BoxStyle& style) {
  TrialQuestions* t = running_trial;
  if (!t) {
    message_box(text, caption, Buttons::Ok, style);
    return;
  }
  bool& shown = t->noticed_[static_cast<int>(kind)];
  if (shown)
    return;
  shown = true;
  const int rest = t->steps_ - t->index_;
  message_box(
      text + "\n\n※ " + t->at_step() + "で初めて出たお知らせです。\n" +
          plat::fmt("この段から終わりまでの %d 段では、同じお知らせをもう一度は出しません。", rest),
      caption, Buttons::Ok, style);
}

std::string trial_stop_note() {
  TrialQuestions* t = running_trial;
  if (!t || t->stopped_)
    return {};
  t->stopped_ = true;
  std::string note = "\n\n※ " + t->at_step() + "で止まりました。";
  const int done = std::clamp(t->index_, 0, static_cast<int>(t->values_.size()));
  if (done == 0)
    return note + "\n終わった段がないため、トライアルの結果の表は書いていません。";
  if (!t->tables_)
    return note;
  const std::string steps = plat::fmt("それまでの %d 段（%s %s～%s）", done, t->value_name_.c_str(),
                                      t->values_.front().c_str(), t->values_[done - 1].c_str());
  const std::optional<std::string> data_path = read_data_path();
  if (!data_path)
    return note + "\n" + steps +
           "の結果の表は、データパスファイル (DT_PATH) がないため書けませんでした。";
  std::string written, failed;
  for (const TrialTable& table : t->tables_(done, *data_path)) {
    if (plat::write_file_bytes(table.path, table.bytes))
      written += "\n  " + table.path.string();
    else
      failed += "\n" + file_write_failure_text("  %s", table.path, errno);
  }
  if (!written.empty())
    note += "\n" + steps + "の結果を次の表に書きました。" + written;
  if (!failed.empty())
    note += "\n" + steps + "の結果の次の表は書けませんでした。" + failed;
  return note;
}

} // namespace eng
