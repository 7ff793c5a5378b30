/*
 * Builds a changed sample, writes its inputs into temporary folders and runs the engine there,
 * handing back folders, project and run result together so that the tests can read the output
 * while the result lives.
 */
#include "tests/main/summary/ui/computed_sample.h"

#include "platform/cp932.h"
#include "platform/messages.h"
#include "platform/text_file.h"

namespace qlv_test {

namespace fs = std::filesystem;

std::unique_ptr<Computed> Compute(const char* id, const std::function<void(qlv::Project&)>& change,
                                  const char* kh_trial, const char* answer) {
  auto c = std::make_unique<Computed>();
  c->sample = build_changed_sample(id, change);
  // On this return and the next the engine has not run, so c->run is still as constructed.
  if (!c->sample.project)
    return c;
  qlv::MessageRecorder msg;
  if (!write_run_inputs(c->sample, c->program.path(), c->data.path(), msg))
    return c;
  if (kh_trial)
    write_text(c->program.path() / "KH_TRIAL.CAL", kh_trial);
  c->run = answer ? run_program(c->program.path(), "QLVCAL", {},
                                {std::string("QLV_ENGINE_ANSWER=") + answer})
                  : run_engine(c->program.path());
  // Points the project at the folder just computed, so code given only the project finds the
  // results there.
  c->sample.project->WorkDir = c->program.path().string();
  return c;
}

fs::path DataTable(const Computed& c, const std::string& suffix) {
  for (const auto& e : fs::directory_iterator(c.data.path()))
    if (e.path().filename().string().find(suffix) != std::string::npos)
      return e.path();
  return {};
}

std::vector<std::string> Lines(const fs::path& p) {
  return plat::split_lines(plat::sj_to_utf8_lossy(read_text(p)));
}

std::vector<std::string> Fields(const std::string& line) {
  // Starting with one empty field makes an empty line give one field and "a,,b" give "a", "" and
  // "b"; quotes stay in the text.
  std::vector<std::string> f(1);
  for (char ch : line)
    if (ch == ',')
      f.emplace_back();
    else
      f.back() += ch;
  return f;
}

} // namespace qlv_test
