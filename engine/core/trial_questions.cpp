/*
 * Lets calculation code ask questions and raise notices through free functions, without handing a
 * trial or run object along: the constructors register the live object in two file-level pointers,
 * and the functions look there, at the trial first and then at the run. A trial needs step()
 * before the work of each step, because index_ and values_ feed the wording of its boxes. Its
 * notices pile up until finish() or trial_stop_note() shows them, whichever comes first. The
 * trial's destructor passes state on to the run, so the run object has to outlive it.
 */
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
  // Clears the pointer only while it still names this object, so a run constructed later keeps its
  // registration.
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
  // Set whether or not the answers carry over; show_stage_notice reads it to mark the notices that
  // follow.
  if (running_run)
    running_run->after_trial_ = true;
  // An answer the run already holds wins over the trial's. A kind the trial never asked stays
  // open, so the run can still ask it.
  if (hold_after_ && running_run)
    for (int k = 0; k < kStageQuestionCnt; ++k)
      if (answers_[k] && !running_run->answers_[k])
        running_run->answers_[k] = answers_[k];
}

void TrialQuestions::step(int index, const std::string& value) {
  index_ = index;
  // A negative index is stored in index_ but gets no value, and indices jumped over get empty
  // strings.
  if (index >= 0 && static_cast<size_t>(index) >= values_.size())
    values_.resize(index + 1);
  if (index >= 0)
    values_[index] = value;
}

void TrialQuestions::keep_tables_with(TrialTables tables) {
  tables_ = std::move(tables);
}

void TrialQuestions::notice_values_in(std::string where) {
  notice_values_ = std::move(where);
}

void TrialQuestions::finish() {
  show_notices(static_cast<int>(values_.size()));
}

std::string TrialQuestions::steps_text(const std::vector<int>& steps) const {
  auto value = [&](int i) {
    return i >= 0 && static_cast<size_t>(i) < values_.size() ? values_[i] : std::string();
  };
  std::string out;
  // Joins consecutive steps into ranges: for {0, 1, 2, 4}, b runs from 0 to 2 and gives steps 1 to
  // 3, then 4 stands alone as step 5.
  for (size_t a = 0; a < steps.size();) {
    size_t b = a;
    while (b + 1 < steps.size() && steps[b + 1] == steps[b] + 1)
      ++b;
    out += out.empty() ? "" : "、";
    if (a == b)
      out += plat::fmt<"第 %d 段（%s %s）">(steps[a] + 1, value_name_.c_str(),
                                            value(steps[a]).c_str());
    else
      out += plat::fmt<"第 %d 段～第 %d 段（%s %s～%s）">(
          steps[a] + 1, steps[b] + 1, value_name_.c_str(), value(steps[a]).c_str(),
          value(steps[b]).c_str());
    a = b + 1;
  }
  return out;
}

void TrialQuestions::show_notices(int done) {
  if (noticed_)
    return;
  // Raised before any box, so finish() after a stop shows nothing a second time.
  noticed_ = true;
  for (const Notice& n : notices_) {
    std::vector<int> steps;
    std::vector<std::string> texts;
    // With done 11, steps 0 to 10 pass and a notice kept at step 11, the one that stopped, is left
    // out.
    for (size_t i = 0; i < n.steps.size(); ++i)
      if (n.steps[i] < done) {
        steps.push_back(n.steps[i]);
        texts.push_back(n.texts[i]);
      }
    if (steps.empty())
      continue;
    const bool differ = std::any_of(texts.begin(), texts.end(),
                                    [&](const std::string& t) { return t != texts[0]; });
    std::string note = plat::fmt<"\n\n※ %s（全 %d 段）の%sの %d 段で出たお知らせです。">(
        trial_.c_str(), steps_, steps_text(steps).c_str(), static_cast<int>(steps.size()));
    if (differ) {
      note += "\n上の内容は" + steps_text({steps.back()}) + "のものです。段ごとに値が異なります";
      note += notice_values_.empty() ? "。" : "：各段の値は" + notice_values_ + "にあります。";
    }
    message_box(texts.back() + note, n.caption, Buttons::Ok, n.style);
  }
}

std::string TrialQuestions::at_step() const {
  const std::string value =
      index_ >= 0 && static_cast<size_t>(index_) < values_.size() ? values_[index_] : "";
  return plat::fmt<"%s（全 %d 段）の第 %d 段（%s %s）">(trial_.c_str(), steps_, index_ + 1,
                                                        value_name_.c_str(), value.c_str());
}

Answer ask_stage_question(StageQuestion kind, const std::string& text, const std::string& caption,
                          Buttons buttons, const BoxStyle& style) {
  const int k = static_cast<int>(kind);
  // While a trial runs, only its own answers count; those the run holds are not consulted.
  if (TrialQuestions* t = running_trial) {
    std::optional<Answer>& answer = t->answers_[k];
    if (answer)
      return *answer;
    // The current step is included: with 30 steps and index_ 11 the answer serves 19 steps, the
    // 12th to the 30th.
    const int rest = t->steps_ - t->index_;
    const std::string note =
        "\n※ " + t->at_step() + "で初めて出た問いです。\n" +
        plat::fmt<"この答えを、この段から終わりまでの %d 段%sに出る同じ問いのすべてに使います"
                  "（もう一度は問いません）。\n">(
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
    const bool final_run = running_run && running_run->after_trial_;
    message_box(final_run ? text + "\n\n※ トライアルの後の本計算のお知らせです。" : text, caption,
                Buttons::Ok, style);
    return;
  }
  // Kept once per step; shown when the trial ends.
  TrialQuestions::Notice& n = t->notices_[static_cast<int>(kind)];
  // Only the first text of a kind is kept within a step. Looking at the last entry is enough
  // because a trial steps forward.
  if (!n.steps.empty() && n.steps.back() == t->index_)
    return;
  n.steps.push_back(t->index_);
  n.texts.push_back(text);
  n.caption = caption;
  n.style = style;
}

std::string trial_stop_note() {
  TrialQuestions* t = running_trial;
  if (!t || t->stopped_)
    return {};
  t->stopped_ = true;
  // The notices of the steps done, before the stop's own box.
  t->show_notices(std::clamp(t->index_, 0, static_cast<int>(t->values_.size())));
  std::string note = "\n\n※ " + t->at_step() + "で止まりました。";
  const int done = std::clamp(t->index_, 0, static_cast<int>(t->values_.size()));
  if (done == 0)
    return note + "\n終わった段がないため、トライアルの結果の表は書いていません。";
  if (!t->tables_)
    return note;
  // Here done is at least 1 and at most values_.size(), so both front() and values_[done - 1]
  // exist.
  const std::string steps = plat::fmt<"それまでの %d 段（%s %s～%s）">(
      done, t->value_name_.c_str(), t->values_.front().c_str(), t->values_[done - 1].c_str());
  const std::optional<std::string> data_path = read_data_path();
  if (!data_path)
    return note + "\n" + steps +
           "の結果の表は、データパスファイル (DT_PATH) がないため書けませんでした。";
  std::string written, failed;
  // A table that fails does not end the loop; successes and failures are gathered apart so the
  // note can report both.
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
