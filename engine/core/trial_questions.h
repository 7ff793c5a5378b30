// The questions of the calculation stages inside a trial. A trial repeats the whole chain at
// every step, and a condition that holds at one step usually holds at every later one: each kind
// of question is asked once per trial, at the first step where it comes up, naming that step and
// how many steps the answer holds for, and its answer is taken at every later step without asking
// again. An answer that stops the run still stops it. Outside a trial (the main run) a question is
// asked wherever it comes up.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/engine_run.h"

namespace eng {

enum class StageQuestion {
  ka_range,     // earth-pressure coefficient formula out of its range: go on with 0.0?
  hokai_range,  // failure-angle formula out of its range: go on with 0.0?
  wall_incline, // wall face too steep for the coefficient: 0.0, the formula's value, or stop
  heel,         // resultant behind the heel: go on with the eccentricity reversed?
};
inline constexpr int kStageQuestionCnt = 4;

// One trial while it runs: its name and the name of the value it steps ("設計震度トライアル",
// "震度"), and its number of steps. Only one trial runs at a time; the answers go with the
// object.
class TrialQuestions {
public:
  TrialQuestions(const char* trial, const char* value_name, int steps);
  ~TrialQuestions();
  TrialQuestions(const TrialQuestions&) = delete;
  TrialQuestions& operator=(const TrialQuestions&) = delete;

  // The step (0 first) the chain computes now, and its value as the progress line shows it.
  void step(int index, const std::string& value);

private:
  friend Answer ask_stage_question(StageQuestion, const std::string&, const std::string&, Buttons,
                                   const BoxStyle&);
  std::string trial_, value_name_, value_;
  int steps_ = 0, index_ = 0;
  std::array<std::optional<Answer>, kStageQuestionCnt> answers_;
};

// A question of the stages: asked through message_box, or, in a trial that has asked this kind
// already, answered as it was then.
Answer ask_stage_question(StageQuestion kind, const std::string& text, const std::string& caption,
                          Buttons buttons, const BoxStyle& style);

} // namespace eng
