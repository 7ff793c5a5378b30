// make_examples: regenerates the sample projects under examples/ and writes the calculation
// inputs of a project for an engine run without the main program.
//
//   make_examples write [EXAMPLES_DIR]
//       builds every sample in code and saves its four project files
//   make_examples prepare SAMPLE PROGRAM_FOLDER DATA_FOLDER [EXAMPLES_DIR]
//       copies the sample into DATA_FOLDER and writes DT_PATH and VNQ*.CAL into PROGRAM_FOLDER
//   make_examples cal PROJECT.TJ2 PROGRAM_FOLDER
//       what the main window's calculation command leaves for the engine: the input check,
//       DT_PATH (the project path without extension) and VNQ*.CAL
//   make_examples list
//
// EXAMPLES_DIR defaults to the examples folder of the source tree this tool was built from.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine_run.h"
#include "platform/cp932.h"
#include "platform/messages.h"
#include "tools/samples/calc_inputs.h"
#include "tools/samples/sample_projects.h"

namespace {

namespace fs = std::filesystem;
using namespace qlv::samples;

// The buttons and answers of the main program's boxes are the engine's, in the same order.
static_assert(static_cast<int>(qlv::MsgButtons::YesNoCancel) ==
                  static_cast<int>(eng::Buttons::YesNoCancel) &&
              static_cast<int>(qlv::MsgButtons::OkCancel) ==
                  static_cast<int>(eng::Buttons::OkCancel) &&
              static_cast<int>(qlv::MsgAnswer::No) == static_cast<int>(eng::Answer::No) &&
              static_cast<int>(qlv::MsgAnswer::Cancel) == static_cast<int>(eng::Answer::Cancel));

// Messages go to standard error. Questions take the answer that QLV_ENGINE_ANSWER names (yes,
// no, cancel), as the engine's do without a display; unset, the one that stops the run.
class ConsoleMessages : public qlv::UserMessages {
public:
  void Show(const std::string& text, const std::string& caption, qlv::MsgIcon) override {
    std::fprintf(stderr, "<%s> %s\n", caption.c_str(), text.c_str());
  }
  qlv::MsgAnswer Ask(const std::string& text, const std::string& caption, qlv::MsgButtons buttons,
                     qlv::MsgIcon, std::optional<qlv::MsgAnswer>) override {
    std::fprintf(stderr, "<%s> %s\n", caption.c_str(), text.c_str());
    return static_cast<qlv::MsgAnswer>(
        eng::answer_from_environment(static_cast<eng::Buttons>(buttons)));
  }
};

int usage() {
  std::fprintf(stderr, "usage: make_examples write [EXAMPLES_DIR]\n"
                       "       make_examples prepare SAMPLE PROGRAM_FOLDER DATA_FOLDER "
                       "[EXAMPLES_DIR]\n"
                       "       make_examples cal PROJECT.TJ2 PROGRAM_FOLDER\n"
                       "       make_examples list\n");
  return 2;
}

fs::path examples_dir(const std::vector<std::string>& args, size_t at) {
  return args.size() > at ? fs::path(args[at]) : fs::path(QLV_SOURCE_DIR) / "examples";
}

int write_all(const fs::path& root) {
  ConsoleMessages msg;
  for (const Sample& s : AllSamples()) {
    if (!WriteSample(s, root, root, msg)) {
      std::fprintf(stderr, "sample %s not written\n", s.id);
      return 1;
    }
    std::printf("%s\n", SampleConditionsFile(root, s).c_str());
  }
  return 0;
}

int prepare(const std::vector<std::string>& args) {
  const Sample* s = FindSample(args[1]);
  if (!s) {
    std::fprintf(stderr, "no sample %s; the samples are:", args[1].c_str());
    for (const Sample& t : AllSamples())
      std::fprintf(stderr, " %s", t.id);
    std::fprintf(stderr, "\n");
    return 2;
  }
  ConsoleMessages msg;
  const fs::path data = args[3];
  if (!PrepareSampleRun(*s, examples_dir(args, 4), args[2], data, msg))
    return 1;
  std::printf("%s\n", (data / s->title).c_str());
  return 0;
}

int cal(const std::vector<std::string>& args) {
  ConsoleMessages msg;
  return PrepareProjectRun(args[1], args[2], msg) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty())
    return usage();
  const std::string& cmd = args[0];
  if (cmd == "write" && args.size() <= 2)
    return write_all(examples_dir(args, 1));
  if (cmd == "prepare" && args.size() >= 4 && args.size() <= 5)
    return prepare(args);
  if (cmd == "cal" && args.size() == 3)
    return cal(args);
  if (cmd == "list" && args.size() == 1) {
    for (const Sample& s : AllSamples())
      std::printf("%-12s %s  (%s)\n", s.id, s.title, s.what);
    return 0;
  }
  return usage();
}
