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
#include <string>
#include <vector>

#include "platform/console_answers.h"
#include "platform/cp932.h"
#include "tools/samples/calc_inputs.h"
#include "tools/samples/sample_projects.h"

namespace {

namespace fs = std::filesystem;
using namespace qlv::samples;
// Messages go to standard error; questions are answered as the engine's are without a display:
// QLV_ENGINE_ANSWER, else on the terminal the run was started from, else the answer that stops.
using qlv::ConsoleMessages;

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
