// The questions and notices of the calculation stages, and what a stop inside a trial says. A
// trial repeats the whole chain at every step, and a condition that holds at one step usually
// holds at every later one: each kind of question is asked once per trial, at the first step where
// it comes up, naming that step and how many steps the answer holds for, and its answer is taken
// at every later step without asking again. Each kind of notice is kept at every step it comes at
// and shown once per trial after its last step (or, when the trial stops, for the steps done
// before it), naming the steps it came at and, where its text differs from step to step, where
// the trial's table holds each step's values. An answer that stops the run still stops it. A stop
// inside a trial names the step it came at and keeps the table of the steps done before it.
// Outside a trial the run asks each kind once as well, for the rest of the run; the tide-level
// trial's answers hold for the final calculation too, which computes the same tides again. A
// notice of the final calculation after a trial says that it belongs to the final calculation.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine_run.h"

namespace eng {

enum class StageQuestion {
  ka_range,     // earth-pressure coefficient formula out of its range: go on with 0.0?
  hokai_range,  // failure-angle formula out of its range: go on with 0.0?
  wall_incline, // wall face too steep for the coefficient: 0.0, the formula's value, or stop
  heel,         // resultant behind the heel: go on with the eccentricity reversed?
};
inline constexpr int kStageQuestionCnt = 4;

enum class StageNotice {
  anchor_cancelled, // the wall stands without the anchors: the anchor method is left out
  anchor_chosen,    // the anchor chosen from the catalogue and its tensions
};
inline constexpr int kStageNoticeCnt = 2;

using StageAnswers = std::array<std::optional<Answer>, kStageQuestionCnt>;

// A table of a trial written as a whole file: its path and its bytes (CP932).
struct TrialTable {
  std::filesystem::path path;
  std::string bytes;
};
// The tables of the first `done` steps of the trial, their paths beside data_path.
using TrialTables = std::function<std::vector<TrialTable>(int done, const std::string& data_path)>;

// One run of the calculation while it computes: outside a trial, each kind of question is asked
// once, and its answer taken wherever the same question comes up later in the run.
class RunQuestions {
public:
  RunQuestions();
  ~RunQuestions();
  RunQuestions(const RunQuestions&) = delete;
  RunQuestions& operator=(const RunQuestions&) = delete;

private:
  friend class TrialQuestions;
  friend Answer ask_stage_question(StageQuestion, const std::string&, const std::string&, Buttons,
                                   const BoxStyle&);
  friend void show_stage_notice(StageNotice, const std::string&, const std::string&,
                                const BoxStyle&);
  StageAnswers answers_;
  bool after_trial_ = false; // a trial ran before: the calculation now is the final one
};

// One trial while it runs: its name and the name of the value it steps ("設計震度トライアル",
// "震度"), and its number of steps. Only one trial runs at a time; the answers go with the
// object. answers_hold_after: its answers hold for the rest of the run as well.
class TrialQuestions {
public:
  TrialQuestions(const char* trial, const char* value_name, int steps,
                 bool answers_hold_after = false);
  ~TrialQuestions();
  TrialQuestions(const TrialQuestions&) = delete;
  TrialQuestions& operator=(const TrialQuestions&) = delete;

  // The step (0 first) the chain computes now, and its value as the progress line shows it.
  void step(int index, const std::string& value);
  // How a stop keeps the table of the steps done before it.
  void keep_tables_with(TrialTables tables);
  // Where the trial's table holds the values a notice shows for each step ("…の表 … の列"); a
  // notice whose text differs from step to step points there.
  void notice_values_in(std::string where);
  // After the last step: each kind of notice that came, once (also after a stop, for the steps
  // done; it is then shown only once).
  void finish();

private:
  friend Answer ask_stage_question(StageQuestion, const std::string&, const std::string&, Buttons,
                                   const BoxStyle&);
  friend void show_stage_notice(StageNotice, const std::string&, const std::string&,
                                const BoxStyle&);
  friend std::string trial_stop_note();
  // "設計震度トライアル（全 30 段）の第 12 段（震度 0.120）".
  std::string at_step() const;
  // "第 1 段～第 3 段（震度 0.010～0.030）、第 5 段（震度 0.050）" of the steps, in order.
  std::string steps_text(const std::vector<int>& steps) const;
  // The notices kept of the steps before `done`, each kind once.
  void show_notices(int done);

  // A kind of notice: the steps it came at, with its text and box at each.
  struct Notice {
    std::vector<int> steps;
    std::vector<std::string> texts;
    std::string caption;
    BoxStyle style;
  };

  std::string trial_, value_name_;
  std::vector<std::string> values_; // of the steps begun
  int steps_ = 0, index_ = 0;
  bool hold_after_ = false, stopped_ = false, noticed_ = false;
  StageAnswers answers_;
  std::array<Notice, kStageNoticeCnt> notices_{};
  std::string notice_values_;
  TrialTables tables_;
};

// A question of the stages: asked through message_box, or, where the running trial or run has
// asked this kind already, answered as it was then.
Answer ask_stage_question(StageQuestion kind, const std::string& text, const std::string& caption,
                          Buttons buttons, const BoxStyle& style);

// A notice of the stages (an OK box): in a trial, kept and shown once after the trial's last
// step; after a trial, marked as the final calculation's.
void show_stage_notice(StageNotice kind, const std::string& text, const std::string& caption,
                       const BoxStyle& style = {});

// Where a trial runs and no stop has said so yet: the step the run stops at, and the tables of the
// steps done before it, which it writes beside the project data now (a table it cannot write is
// named with the reason). Empty otherwise. fatal adds it to its message; exit_with_mode_flg shows
// it for a stop that named no step (an answer that stops the run).
std::string trial_stop_note();

} // namespace eng
