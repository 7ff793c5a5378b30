/*
 * Shows messages and questions as text and turns a reply into one of the buttons' answers.
 * ConsoleMessages writes the caption and text, then console_answer goes through the environment
 * variable, the terminal and the stopping answer, taking the first that applies. A typed line and
 * the variable's value share one path: normalised folds the text and understood compares it with
 * the words of each answer allowed. Prompts, hints and matching draw their words from the same
 * table, so a change there reaches them together.
 */
#include "platform/console_answers.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace plat {
namespace {

using qlv::MsgAnswer;
using qlv::MsgButtons;

// A button as the terminal offers it: the box's Japanese word, the letter to type and the
// English word the environment variable uses.
struct ButtonWords {
  MsgAnswer answer;
  const char* word;
  // Kept in lower case, like the English word: input is lowered before the comparison, while these
  // two are compared as they stand.
  char letter;
  const char* english;
};

// One list for the terminal and the environment variable; tools/run_words.sh keeps a copy for
// the start script, which a test holds equal to this one.
constexpr ButtonWords kButtonWords[] = {
    {MsgAnswer::Ok, "OK", 'o', "ok"},
    {MsgAnswer::Yes, "はい", 'y', "yes"},
    {MsgAnswer::No, "いいえ", 'n', "no"},
    {MsgAnswer::Cancel, "キャンセル", 'c', "cancel"},
};

constexpr int kAskAttempts = 3;

// The first entry is the fallback, so the reference is valid even for a value the table lacks.
const ButtonWords& words_of(MsgAnswer answer) {
  for (const ButtonWords& w : kButtonWords)
    if (w.answer == answer)
      return w;
  return kButtonWords[0];
}

// The buttons of a set in the order the box shows them.
std::vector<MsgAnswer> buttons_of(MsgButtons buttons) {
  // The order matters beyond display: button_at counts in it, and the first entry replaces a
  // missing or unsuitable default.
  switch (buttons) {
  case MsgButtons::Ok:
    return {MsgAnswer::Ok};
  case MsgButtons::OkCancel:
    return {MsgAnswer::Ok, MsgAnswer::Cancel};
  case MsgButtons::YesNo:
    return {MsgAnswer::Yes, MsgAnswer::No};
  case MsgButtons::YesNoCancel:
    break;
  }
  return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
}

const char* answer_name(MsgAnswer answer) {
  switch (answer) {
  case MsgAnswer::Ok:
    return "OK";
  case MsgAnswer::Cancel:
    return "Cancel";
  case MsgAnswer::Yes:
    return "Yes";
  case MsgAnswer::No:
    break;
  }
  return "No";
}

// Limited to ASCII, so the bytes of a Japanese character pass through unchanged and the locale
// plays no part.
char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "はい(Y) / いいえ(N) [y/N] (Return: いいえ): ", the default's letter in capitals.
std::string prompt(const std::vector<MsgAnswer>& offered, MsgAnswer default_answer) {
  std::string words, letters;
  for (MsgAnswer a : offered) {
    const ButtonWords& w = words_of(a);
    if (!words.empty()) {
      words += " / ";
      letters += "/";
    }
    words += std::string(w.word) + "(" + upper(w.letter) + ")";
    letters += a == default_answer ? upper(w.letter) : w.letter;
  }
  return words + " [" + letters + "] (Return: " + words_of(default_answer).word + "): ";
}

// What a user may type with a Japanese input method on: full-width letters and spaces become
// ASCII, ASCII letters lower case, and spaces round the answer go.
std::string normalised(const std::string& line) {
  std::string s;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(line[k]); };
    // Full-width Ｙ is EF BC B9: 0xB9 - 0x60 is 0x59, 'Y', which lower makes 'y'. The length test
    // keeps a sequence cut off at the end of the line from being read past it.
    if (i + 2 < line.size() && b(i) == 0xEF && b(i + 1) == 0xBC && b(i + 2) >= 0x81) {
      s += lower(static_cast<char>(b(i + 2) - 0x60)); // U+FF01..U+FF3F
      i += 2;
    } else if (i + 2 < line.size() && b(i) == 0xEF && b(i + 1) == 0xBD && b(i + 2) <= 0x9E) {
      // Full-width ｙ is EF BD 99: 0x99 - 0x20 is 0x79, 'y'. Nothing needs lowering, as this block
      // holds no capitals. Above 0x9E other characters begin, which are copied as they are.
      s += static_cast<char>(b(i + 2) - 0x20); // U+FF40..U+FF5E
      i += 2;
    } else if (i + 2 < line.size() && b(i) == 0xE3 && b(i + 1) == 0x80 && b(i + 2) == 0x80) {
      s += ' '; // U+3000
      i += 2;
    } else {
      s += lower(line[i]);
    }
  }
  // Trimming comes after the folding, so full-width spaces, by now ASCII ones, go as well. A line
  // of blanks alone gives an empty string.
  const std::size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos)
    return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> words_taken(MsgAnswer answer) {
  const ButtonWords& w = words_of(answer);
  const std::string word = normalised(w.word);
  // The last form matches a button's text copied from the prompt. Typed as "はい（Ｙ）" it also fits,
  // since the full-width brackets and letter fold to "はい(y)".
  return {std::string(1, w.letter), w.english, word, word + "(" + w.letter + ")"};
}

std::optional<MsgAnswer> understood(const std::string& typed,
                                    const std::vector<MsgAnswer>& offered) {
  // The whole text must match, and only for an answer in the list: "ye" fits nothing, and "ok" is
  // not understood at a yes/no question.
  for (MsgAnswer a : offered)
    for (const std::string& word : words_taken(a))
      if (typed == word)
        return a;
  return std::nullopt;
}

// The answers the environment variable can name, each for every question of a run.
const std::vector<MsgAnswer> kVariableAnswers = {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};

// "y (はい) or n (いいえ)", for the hint after an answer not understood.
std::string choices(const std::vector<MsgAnswer>& offered) {
  std::string s;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    const ButtonWords& w = words_of(offered[i]);
    // Three answers read "y (はい), n (いいえ) or c (キャンセル)": the comma goes before the middle one, "
    // or " before the last.
    if (i > 0)
      s += i + 1 == offered.size() ? " or " : ", ";
    s += std::string(1, w.letter) + " (" + w.word + ")";
  }
  return s;
}

// The variable's answer to a question of these buttons: はい is OK where the box has OK, and an
// answer the box lacks is the one that stops.
MsgAnswer answer_for(MsgAnswer named, MsgButtons buttons) {
  switch (named) {
  case MsgAnswer::Yes:
    return buttons == MsgButtons::OkCancel ? MsgAnswer::Ok : MsgAnswer::Yes;
  case MsgAnswer::No:
    // A box with OK and Cancel has no いいえ, so no becomes Cancel there; with Yes, No and Cancel it
    // stays No.
    return buttons == MsgButtons::OkCancel ? stopping_answer(buttons) : MsgAnswer::No;
  case MsgAnswer::Ok:
  case MsgAnswer::Cancel:
    break;
  }
  // Cancel at a yes/no question becomes No. The other sets that reach this point have a Cancel,
  // because console_answer settles a box with OK alone beforehand.
  return buttons == MsgButtons::YesNo ? stopping_answer(buttons) : MsgAnswer::Cancel;
}

std::string variable_words() {
  std::string s;
  for (std::size_t i = 0; i < kVariableAnswers.size(); ++i) {
    const ButtonWords& w = words_of(kVariableAnswers[i]);
    if (i > 0)
      s += i + 1 == kVariableAnswers.size() ? " or " : ", ";
    s += std::string(w.english) + " (" + w.letter + ", " + w.word + ")";
  }
  return s;
}

} // namespace

std::string terminal_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    // The CR of a CR LF is dropped and its LF copied on the next pass: "a\r\nb\rc" becomes
    // "a\nb\nc". A CR at the very end counts as a lone one.
    if (i + 1 == text.size() || text[i + 1] != '\n')
      out += '\n';
  }
  return out;
}

namespace {

class StandardTerminal : public AnswerTerminal {
public:
  // Input is read from descriptor 0 and text written to 2, so standard output may be redirected
  // without ending the questions.
  bool present() const override { return ::isatty(0) == 1 && ::isatty(2) == 1; }

  std::string why_absent() const override {
    const bool in = ::isatty(0) == 1, err = ::isatty(2) == 1;
    if (!in && !err)
      return "the run's input and error output are not a terminal";
    if (!in)
      return "the run's input does not come from a terminal";
    if (!err)
      return "the run's error output does not go to a terminal";
    return "";
  }

  // TCIFLUSH drops input the terminal has received but the program has not yet read.
  void discard_typed_ahead() override { ::tcflush(0, TCIFLUSH); }

  void write(const std::string& text) override {
    const std::string utf8 = terminal_text(text);
    std::size_t done = 0;
    while (done < utf8.size()) {
      // One call may take only part of the text, so the loop goes on from done. An interrupted
      // call is repeated; any other failure gives up on the rest of the text, as there is nowhere
      // to report it.
      const ssize_t n = ::write(2, utf8.data() + done, utf8.size() - done);
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0)
        return;
      done += static_cast<std::size_t>(n);
    }
  }

  std::optional<std::string> read_line() override {
    std::string line;
    for (;;) {
      char c = 0;
      const ssize_t n = ::read(0, &c, 1);
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0) // Ctrl+D after typed text ends that text as a line
        return line.empty() ? std::nullopt : std::optional<std::string>(line);
      // Return alone gives an empty string, not nullopt. ask_on_terminal relies on the difference:
      // the first takes the default, the second the stopping answer.
      if (c == '\n')
        return line;
      line += c;
    }
  }
};

} // namespace

AnswerTerminal& standard_terminal() {
  static StandardTerminal terminal;
  return terminal;
}

std::vector<std::string> answer_words(MsgAnswer answer) {
  return words_taken(answer);
}

bool answer_variable_unset(const std::string& value) {
  return normalised(value).empty();
}

// OK is not among the variable's answers, so "ok" gives nullopt although the terminal takes it at
// a box with an OK button.
std::optional<MsgAnswer> variable_answer(const std::string& value) {
  return understood(normalised(value), kVariableAnswers);
}

MsgAnswer button_at(MsgButtons buttons, int index) {
  const std::vector<MsgAnswer> offered = buttons_of(buttons);
  return index >= 0 && index < static_cast<int>(offered.size())
             ? offered[static_cast<std::size_t>(index)]
             : offered.front();
}

MsgAnswer ask_on_terminal(AnswerTerminal& terminal, MsgButtons buttons, MsgAnswer default_answer) {
  const std::vector<MsgAnswer> offered = buttons_of(buttons);
  // A default that is not among the buttons must not be returned on Return. The first button takes
  // its place: Cancel given for a yes/no question becomes Yes.
  bool offers_default = false;
  for (MsgAnswer a : offered)
    offers_default = offers_default || a == default_answer;
  if (!offers_default)
    default_answer = offered.front();
  const MsgAnswer stop = stopping_answer(buttons);
  const std::string stop_word = words_of(stop).word;
  for (int attempt = 1; attempt <= kAskAttempts; ++attempt) {
    // Dropped on each round, before the prompt appears, so lines typed ahead cannot use up the
    // remaining attempts either.
    terminal.discard_typed_ahead();
    terminal.write(prompt(offered, default_answer));
    const std::optional<std::string> line = terminal.read_line();
    if (!line) {
      // The leading newline leaves the prompt's line, which the end of the input did not finish.
      terminal.write("\n  (end of input: " + stop_word + ")\n");
      return stop;
    }
    const std::string typed = normalised(*line);
    // Tested before the matching, since an empty text is no button's word and would count as not
    // understood. Spaces followed by Return also take the default.
    if (typed.empty())
      return default_answer;
    if (const std::optional<MsgAnswer> a = understood(typed, offered))
      return *a;
    terminal.write("  Answer " + choices(offered) + "; Return alone answers " +
                   words_of(default_answer).word + ".\n");
  }
  terminal.write("  Not understood " + std::to_string(kAskAttempts) + " times: " + stop_word +
                 ", which stops the run.\n");
  return stop;
}

MsgAnswer console_answer(AnswerTerminal& terminal, MsgButtons buttons, MsgAnswer default_answer) {
  // Settled before the variable is read, so a plain message box neither prompts nor writes an
  // answer line.
  if (buttons == MsgButtons::Ok)
    return MsgAnswer::Ok;
  const char* env = std::getenv(kAnswerVariable);
  const std::string value = env ? env : "";
  std::optional<MsgAnswer> named;
  if (!answer_variable_unset(value)) {
    // An unknown value leaves named empty after the notice, and the question goes on to the
    // terminal as if the variable were unset.
    named = variable_answer(value);
    if (!named)
      terminal.write(std::string("  ") + kAnswerVariable + " is \"" + value +
                     "\", which names no answer, so it is not used (it takes " + variable_words() +
                     ").\n");
  }
  MsgAnswer answer;
  // The variable wins even when a terminal is present, so a run with it set does not wait for
  // input.
  if (named) {
    answer = answer_for(*named, buttons);
  } else if (terminal.present()) {
    answer = ask_on_terminal(terminal, buttons, default_answer);
  } else {
    answer = stopping_answer(buttons);
    terminal.write("  Nobody can answer here (" + terminal.why_absent() +
                   "), so the answer that stops the run is taken. To answer, set " +
                   kAnswerVariable +
                   " to yes, no or cancel (the answer to every question), or start the run with "
                   "its input and error output on a terminal.\n");
  }
  // Shows the answer actually returned, after it was fitted to the buttons: the variable's cancel
  // at a yes/no question is shown as "No".
  terminal.write(std::string("  -> ") + answer_name(answer) + "\n");
  return answer;
}

} // namespace plat

namespace qlv {

void ConsoleMessages::Show(const std::string& text, const std::string& caption, MsgIcon) {
  terminal_.write("<" + caption + "> " + text + "\n");
}

MsgAnswer ConsoleMessages::Ask(const std::string& text, const std::string& caption,
                               MsgButtons buttons, MsgIcon,
                               std::optional<MsgAnswer> default_button) {
  // Written first, because console_answer adds only the prompt and knows nothing of the question's
  // text.
  terminal_.write("<" + caption + "> " + text + "\n");
  // Without a named default Return takes the first button, which is Yes at a yes/no question.
  // Where nobody can answer, the default is not used and the stopping answer, No, is taken.
  return plat::console_answer(terminal_, buttons,
                              default_button.value_or(plat::button_at(buttons, 0)));
}

} // namespace qlv
