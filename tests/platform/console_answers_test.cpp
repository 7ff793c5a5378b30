// A question of a run without a window, answered on the terminal as its box would be: the box's
// words and default, Return for the default, the end of the input and answers not understood as
// the answer that stops the run; QLV_ENGINE_ANSWER over the terminal; without a terminal the
// answer that stops and how to answer.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

#include "platform/console_answers.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/scoped_env_var.h"

namespace {

using qlv::MsgAnswer;
using qlv::MsgButtons;
using qlv_test::FakeTerminal;
using qlv_test::ScopedEnvVar;

constexpr const char* kYesNoNoDefault = "はい(Y) / いいえ(N) [y/N] (Return: いいえ): ";
constexpr const char* kYesNoYesDefault = "はい(Y) / いいえ(N) [Y/n] (Return: はい): ";
constexpr const char* kThreeCancelDefault =
    "はい(Y) / いいえ(N) / キャンセル(C) [y/n/C] (Return: キャンセル): ";

struct Typed {
  const char* what;
  MsgButtons buttons;
  MsgAnswer default_answer;
  std::deque<std::string> lines; // then the end of the input
  MsgAnswer expected;
  int prompts; // how many times the question was put
};

const Typed kTyped[] = {
    {"y", MsgButtons::YesNo, MsgAnswer::No, {"y"}, MsgAnswer::Yes, 1},
    {"n", MsgButtons::YesNo, MsgAnswer::Yes, {"n"}, MsgAnswer::No, 1},
    {"Return takes the default No", MsgButtons::YesNo, MsgAnswer::No, {""}, MsgAnswer::No, 1},
    {"Return takes the default Yes", MsgButtons::YesNo, MsgAnswer::Yes, {""}, MsgAnswer::Yes, 1},
    {"spaces alone are Return", MsgButtons::YesNo, MsgAnswer::Yes, {"  \r"}, MsgAnswer::Yes, 1},
    {"capitals and spaces", MsgButtons::YesNo, MsgAnswer::No, {" YES "}, MsgAnswer::Yes, 1},
    {"the box's word", MsgButtons::YesNo, MsgAnswer::No, {"はい"}, MsgAnswer::Yes, 1},
    {"the box's button text", MsgButtons::YesNo, MsgAnswer::Yes, {"いいえ(N)"}, MsgAnswer::No, 1},
    {"a full-width letter", MsgButtons::YesNo, MsgAnswer::No, {"Ｙ"}, MsgAnswer::Yes, 1},
    {"a full-width space round it",
     MsgButtons::YesNo,
     MsgAnswer::Yes,
     {"\u3000ｎ"},
     MsgAnswer::No,
     1},
    {"cancel of three",
     MsgButtons::YesNoCancel,
     MsgAnswer::Yes,
     {"キャンセル"},
     MsgAnswer::Cancel,
     1},
    {"no of three", MsgButtons::YesNoCancel, MsgAnswer::Cancel, {"n"}, MsgAnswer::No, 1},
    {"Return of three", MsgButtons::YesNoCancel, MsgAnswer::Cancel, {""}, MsgAnswer::Cancel, 1},
    {"end of input stops: No", MsgButtons::YesNo, MsgAnswer::Yes, {}, MsgAnswer::No, 1},
    {"end of input stops: Cancel",
     MsgButtons::YesNoCancel,
     MsgAnswer::Yes,
     {},
     MsgAnswer::Cancel,
     1},
    {"asked again after a word not understood",
     MsgButtons::YesNo,
     MsgAnswer::No,
     {"ja", "y"},
     MsgAnswer::Yes,
     2},
    {"a button the box lacks is not understood",
     MsgButtons::YesNo,
     MsgAnswer::Yes,
     {"c", "y"},
     MsgAnswer::Yes,
     2},
    {"three words not understood stop",
     MsgButtons::YesNo,
     MsgAnswer::Yes,
     {"x", "x", "x", "y"},
     MsgAnswer::No,
     3},
    {"ok of OK/Cancel", MsgButtons::OkCancel, MsgAnswer::Cancel, {"ok"}, MsgAnswer::Ok, 1},
};

int count_of(const std::string& text, const std::string& piece) {
  int n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++n;
  return n;
}

// The prompts written out above; nullopt for the others.
std::optional<std::string> prompt_of(MsgButtons buttons, MsgAnswer default_answer) {
  if (buttons == MsgButtons::YesNoCancel && default_answer == MsgAnswer::Cancel)
    return kThreeCancelDefault;
  if (buttons == MsgButtons::YesNo)
    return default_answer == MsgAnswer::No ? kYesNoNoDefault : kYesNoYesDefault;
  return std::nullopt;
}

TEST(ConsoleAnswers, TypedAnswersAtTheTerminal) {
  ScopedEnvVar unset(plat::kAnswerVariable, std::nullopt);
  for (const Typed& t : kTyped) {
    SCOPED_TRACE(t.what);
    FakeTerminal terminal;
    terminal.typed = t.lines;
    EXPECT_EQ(plat::console_answer(terminal, t.buttons, t.default_answer), t.expected);
    EXPECT_EQ(terminal.reads, t.prompts);
    if (const std::optional<std::string> prompt = prompt_of(t.buttons, t.default_answer)) {
      EXPECT_EQ(count_of(terminal.shown, *prompt), t.prompts) << terminal.shown;
    }
    EXPECT_EQ(terminal.shown.find("QLV_ENGINE_ANSWER"), std::string::npos);
  }
}

TEST(ConsoleAnswers, TheTerminalSaysWhatItTookAndWhy) {
  ScopedEnvVar unset(plat::kAnswerVariable, std::nullopt);
  FakeTerminal not_understood;
  not_understood.typed = {"ja"};
  plat::console_answer(not_understood, MsgButtons::YesNo, MsgAnswer::No);
  EXPECT_NE(
      not_understood.shown.find("Answer y (はい) or n (いいえ); Return alone answers いいえ."),
      std::string::npos)
      << not_understood.shown;
  EXPECT_NE(not_understood.shown.find("(end of input: いいえ)"), std::string::npos);
  EXPECT_NE(not_understood.shown.find("  -> No\n"), std::string::npos);

  FakeTerminal three;
  three.typed = {"a", "b", "c"};
  plat::console_answer(three, MsgButtons::YesNoCancel, MsgAnswer::Yes);
  EXPECT_NE(three.shown.find("Answer y (はい), n (いいえ) or c (キャンセル)"), std::string::npos)
      << three.shown;
  EXPECT_NE(three.shown.find("  -> Cancel\n"), std::string::npos) << "c is Cancel here";
  EXPECT_EQ(three.reads, 3);
}

TEST(ConsoleAnswers, ADefaultTheBoxLacksIsItsFirstButton) {
  ScopedEnvVar unset(plat::kAnswerVariable, std::nullopt);
  FakeTerminal terminal;
  terminal.typed = {""};
  EXPECT_EQ(plat::console_answer(terminal, MsgButtons::YesNo, MsgAnswer::Cancel), MsgAnswer::Yes);
  EXPECT_EQ(plat::button_at(MsgButtons::YesNoCancel, 2), MsgAnswer::Cancel);
  EXPECT_EQ(plat::button_at(MsgButtons::YesNo, 1), MsgAnswer::No);
  EXPECT_EQ(plat::button_at(MsgButtons::YesNo, -1), MsgAnswer::Yes);
  EXPECT_EQ(plat::button_at(MsgButtons::YesNo, 2), MsgAnswer::Yes);
}

struct FromEnvironment {
  const char* value;
  MsgButtons buttons;
  MsgAnswer expected;
};

// An answer named in the environment wins over the terminal, which is then not read. The
// variable takes the words the terminal takes, in any case and in full-width letters.
TEST(ConsoleAnswers, TheEnvironmentAnswerWinsOverTheTerminal) {
  const FromEnvironment cases[] = {
      {"yes", MsgButtons::YesNo, MsgAnswer::Yes},
      {"no", MsgButtons::YesNo, MsgAnswer::No},
      {"cancel", MsgButtons::YesNo, MsgAnswer::No},
      {"cancel", MsgButtons::YesNoCancel, MsgAnswer::Cancel},
      {"yes", MsgButtons::OkCancel, MsgAnswer::Ok},
      {"no", MsgButtons::OkCancel, MsgAnswer::Cancel},
      {"YES", MsgButtons::YesNo, MsgAnswer::Yes},
      {"Yes", MsgButtons::YesNoCancel, MsgAnswer::Yes},
      {"y", MsgButtons::YesNo, MsgAnswer::Yes},
      {"N", MsgButtons::YesNo, MsgAnswer::No},
      {"はい", MsgButtons::YesNo, MsgAnswer::Yes},
      {"いいえ", MsgButtons::YesNoCancel, MsgAnswer::No},
      {"キャンセル", MsgButtons::YesNoCancel, MsgAnswer::Cancel},
      {"いいえ(N)", MsgButtons::YesNo, MsgAnswer::No},
      {"Ｃａｎｃｅｌ", MsgButtons::YesNoCancel, MsgAnswer::Cancel},
      {" no ", MsgButtons::YesNo, MsgAnswer::No},
  };
  for (const FromEnvironment& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " " + std::to_string(static_cast<int>(c.buttons)));
    ScopedEnvVar set(plat::kAnswerVariable, c.value);
    FakeTerminal terminal;
    terminal.typed = {"n", "y"};
    EXPECT_EQ(plat::console_answer(terminal, c.buttons, MsgAnswer::Yes), c.expected);
    EXPECT_EQ(terminal.reads, 0);
    EXPECT_EQ(terminal.shown.find("names no answer"), std::string::npos) << terminal.shown;
  }
}

// A value naming no answer is said to name none and leaves the question to the terminal; an
// empty one, or blanks, is unset and says nothing.
TEST(ConsoleAnswers, AVariableNamingNoAnswerIsSaidAndAnEmptyOneIsUnset) {
  struct Case {
    const char* value;
    bool said;
  };
  for (const Case c : {Case{"maybe", true}, Case{"ok", true}, Case{"yess", true}, Case{"o", true},
                       Case{"", false}, Case{" \t", false}}) {
    SCOPED_TRACE(std::string("\"") + c.value + "\"");
    ScopedEnvVar set(plat::kAnswerVariable, c.value);
    FakeTerminal terminal;
    terminal.typed = {"y"};
    EXPECT_EQ(plat::console_answer(terminal, MsgButtons::YesNo, MsgAnswer::No), MsgAnswer::Yes);
    EXPECT_EQ(terminal.reads, 1);
    const std::string said = std::string("QLV_ENGINE_ANSWER is \"") + c.value +
                             "\", which names no answer, so it is not used (it takes yes (y, "
                             "はい), no (n, いいえ) or cancel (c, キャンセル)).";
    EXPECT_EQ(terminal.shown.find(said) != std::string::npos, c.said) << terminal.shown;
    EXPECT_EQ(terminal.shown.find("QLV_ENGINE_ANSWER") != std::string::npos, c.said);
  }
}

// Keys pressed before a question is put (Returns while a build scrolls) do not answer it: what
// was typed ahead is dropped before each prompt.
TEST(ConsoleAnswers, KeysTypedBeforeAPromptDoNotAnswerIt) {
  ScopedEnvVar unset(plat::kAnswerVariable, std::nullopt);
  FakeTerminal terminal;
  terminal.ahead = {"", "", ""};
  terminal.typed = {"n"};
  EXPECT_EQ(plat::console_answer(terminal, MsgButtons::YesNo, MsgAnswer::Yes), MsgAnswer::No);
  EXPECT_EQ(terminal.discards, 1);
  EXPECT_EQ(terminal.reads, 1);
  // Asked again after words not understood: dropped again before each prompt.
  FakeTerminal again;
  again.typed = {"ja", "ja", "ja"};
  plat::ask_on_terminal(again, MsgButtons::YesNo, MsgAnswer::No);
  EXPECT_EQ(again.reads, 3);
  EXPECT_EQ(again.discards, 3);
}

TEST(ConsoleAnswers, WithoutATerminalTheAnswerStopsAndTheRunSaysHowToAnswer) {
  for (const char* value : {"", "maybe"}) {
    SCOPED_TRACE(value);
    ScopedEnvVar set(plat::kAnswerVariable, value);
    FakeTerminal absent(false, "the run's error output does not go to a terminal");
    absent.typed = {"y"};
    EXPECT_EQ(plat::console_answer(absent, MsgButtons::YesNo, MsgAnswer::Yes), MsgAnswer::No);
    EXPECT_EQ(plat::console_answer(absent, MsgButtons::YesNoCancel, MsgAnswer::Yes),
              MsgAnswer::Cancel);
    EXPECT_EQ(absent.reads, 0);
    EXPECT_EQ(count_of(absent.shown,
                       "Nobody can answer here (the run's error output does not go to a "
                       "terminal), so the answer that stops the run is taken. To answer, set "
                       "QLV_ENGINE_ANSWER to yes, no or cancel (the answer to every question), or "
                       "start the run with its input and error output on a terminal."),
              2)
        << absent.shown;
  }
  // A plain message asks nothing and says nothing of answers.
  ScopedEnvVar unset(plat::kAnswerVariable, std::nullopt);
  FakeTerminal absent(false);
  EXPECT_EQ(plat::console_answer(absent, MsgButtons::Ok, MsgAnswer::Ok), MsgAnswer::Ok);
  EXPECT_EQ(absent.shown, "");
}

// The port a run without a window passes to the check before a run: the box's text and caption,
// then its question with the default it names (the first button when it names none).
TEST(ConsoleAnswers, ConsoleMessagesAskWithTheBoxDefault) {
  ScopedEnvVar unset(plat::kAnswerVariable, std::nullopt);
  FakeTerminal terminal;
  qlv::ConsoleMessages msg(terminal);
  terminal.typed = {"", ""};
  EXPECT_EQ(msg.Ask("このまま処理を続けますか？", "検討点：検討点位置", MsgButtons::YesNo,
                    qlv::MsgIcon::None, MsgAnswer::No),
            MsgAnswer::No);
  EXPECT_EQ(msg.Ask("続けますか？", "題", MsgButtons::YesNo), MsgAnswer::Yes);
  EXPECT_EQ(terminal.shown.find("<検討点：検討点位置> このまま処理を続けますか？\n" +
                                std::string(kYesNoNoDefault)),
            0u)
      << terminal.shown;
  EXPECT_NE(terminal.shown.find("<題> 続けますか？\n" + std::string(kYesNoYesDefault)),
            std::string::npos);
  msg.Show("検討パターンが未設定です。", "設計条件-１", qlv::MsgIcon::None);
  EXPECT_NE(terminal.shown.find("<設計条件-１> 検討パターンが未設定です。\n"), std::string::npos);
  EXPECT_EQ(terminal.reads, 2);
}

// The messages of the check before a run carry the windows' line ends: on a terminal (and in a
// log of one) a CR would send the next text back over the line, so each is a newline there.
TEST(ConsoleAnswers, TheTerminalShowsAMessagesLineEndsAsNewlines) {
  EXPECT_EQ(plat::terminal_text("FILE READ ERROR\r\n[P.TJ2]\r\n6行目: x\n"),
            "FILE READ ERROR\n[P.TJ2]\n6行目: x\n");
  EXPECT_EQ(plat::terminal_text("a\rb\r"), "a\nb\n");
  EXPECT_EQ(plat::terminal_text("no line end"), "no line end");
}

} // namespace
