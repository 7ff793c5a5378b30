// The start script's copy of the words QLV_ENGINE_ANSWER takes (tools/run_words.sh, read before
// anything is built) is the list the terminal and the programs take (platform/console_answers):
// the same words for each answer, and the same verdict on every value, whatever its case, its
// full-width letters and its blanks.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console_answers.h"
#include "tests/support/program_end.h"

namespace {

using qlv::MsgAnswer;

// Runs bash with run_words.sh sourced; script's output.
std::string shell(const std::string& script, const std::vector<std::string>& args = {}) {
  std::vector<std::string> argv = {
      "-c",
      ". \"" + (std::filesystem::path(QLV_SOURCE_DIR) / "tools" / "run_words.sh").string() +
          "\"; " + script,
      "bash"};
  argv.insert(argv.end(), args.begin(), args.end());
  const qlv_test::ProgramEnd end = qlv_test::run_program_limited("/bin", "bash", argv, {}, -1, 60);
  EXPECT_EQ(end.exit_code, 0) << end.err;
  return end.out;
}

const std::map<std::string, MsgAnswer> kEnglish = {
    {"yes", MsgAnswer::Yes}, {"no", MsgAnswer::No}, {"cancel", MsgAnswer::Cancel}};

std::string english_of(std::optional<MsgAnswer> a) {
  for (const auto& [word, answer] : kEnglish)
    if (a == answer)
      return word;
  return "";
}

TEST(AnswerWords, TheScriptsListIsTheProgramsList) {
  std::map<std::string, std::set<std::string>> script;
  std::istringstream lines(shell("run_answer_words"));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line.substr(line.find(':') + 1));
    for (std::string w; words >> w;)
      script[line.substr(0, line.find(':'))].insert(w);
  }
  ASSERT_EQ(script.size(), kEnglish.size());
  for (const auto& [word, answer] : kEnglish) {
    const std::vector<std::string> taken = plat::answer_words(answer);
    EXPECT_EQ(script[word], std::set<std::string>(taken.begin(), taken.end())) << word;
  }
}

// Every word of the list as typed in capitals, in a capital and small letters, in full-width
// letters and within blanks, and words near them that name no answer: the script and the
// programs give each the same answer, or refuse it both.
TEST(AnswerWords, TheScriptAndTheProgramsReadEveryValueAlike) {
  std::vector<std::string> values = {"",       " ",    "\u3000", "maybe", "ok",      "o",
                                     "yess",   "ye",   "y es",   "no!",   "1",       "true",
                                     "はいい", "ｏｋ", "c)",     "(c)",   "いいえ()"};
  auto full_width = [](const std::string& w) {
    std::string out;
    for (char c : w) {
      if (c >= 'a' && c <= 'z')
        out += std::string("\xEF\xBD") + static_cast<char>(0x81 + (c - 'a'));
      else if (c == '(' || c == ')')
        out += std::string("\xEF\xBC") + static_cast<char>(c == '(' ? 0x88 : 0x89);
      else
        out += c;
    }
    return out;
  };
  auto upper = [](std::string w) {
    for (char& c : w)
      if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    return w;
  };
  for (const auto& [english, answer] : kEnglish)
    for (const std::string& w : plat::answer_words(answer)) {
      std::string first = w;
      if (first[0] >= 'a' && first[0] <= 'z')
        first[0] = static_cast<char>(first[0] - 'a' + 'A');
      values.insert(values.end(), {w, upper(w), first, full_width(w), full_width(upper(w)),
                                   " " + w + "\t", "\u3000" + w});
    }
  std::istringstream verdicts(shell(
      "for v in \"$@\"; do if a=$(run_answer_of \"$v\"); then echo \"[$a]\"; else echo refused; "
      "fi; done",
      values));
  for (const std::string& v : values) {
    SCOPED_TRACE("\"" + v + "\"");
    std::string verdict;
    ASSERT_TRUE(std::getline(verdicts, verdict));
    std::string expected = "refused";
    if (plat::answer_variable_unset(v))
      expected = "[]";
    else if (const std::optional<MsgAnswer> a = plat::variable_answer(v))
      expected = "[" + english_of(a) + "]";
    EXPECT_EQ(verdict, expected);
  }
}

} // namespace
