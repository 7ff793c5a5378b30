/*
 * Builds a sample project in memory, lets a callback alter it, writes its calculation inputs into
 * a program folder and runs QLVCAL there. build_changed_sample makes the project, write_run_inputs
 * puts it on disk, and the two compute functions chain that write with the engine run, turning a
 * failed write into a result that carries the recorded messages. input_files_of does the same
 * write into temporary folders and reads the files back without running the engine.
 */
#include "tests/e2e/support/changed_sample.h"

#include <cstdlib>

#include "main/project/block_outline.h"
#include "main/project/save_project.h"
#include "main/section/block_label.h"
#include "main/shell/calc_run.h"
#include "platform/text_file.h"
#include "tests/e2e/support/sample_run.h"

namespace qlv_test {

ChangedSample build_changed_sample(std::string_view id,
                                   const std::function<void(qlv::Project&)>& change) {
  ChangedSample s;
  s.sample = qlv::samples::FindSample(id);
  if (!s.sample)
    return s;
  auto prj = std::make_unique<qlv::Project>();
  qlv::MessageRecorder msg;
  if (!qlv::samples::BuildSample(*s.sample, examples_root(), *prj, msg))
    return s;
  // The change sees a fully built sample, and the project moves into s only afterwards, so a null
  // project always means the sample was not found or did not build.
  change(*prj);
  s.project = std::move(prj);
  return s;
}

void add_block_wall_fixture(qlv::Project& p, double x, double y, double width, double height) {
  // Starting from a full copy of slot 0, every field not set below keeps that block's value.
  p.BlkDat[3] = p.BlkDat[0];
  qlv::BlkRec& b = p.BlkDat[3];
  b.NinX = x, b.NinY = y;
  b.NinVtxX[0] = width, b.NinVtxY[0] = height;
  b.NinGX = x + width / 2, b.NinGY = y + height / 2;
  p.BlkNo[3] = 3;
  ++p.BlkCnt;
  qlv::CalcBlkOutline(p, 3);
  qlv::CalcBlkLabelPoint(p, 3);
  p.KntDat[2].RelBlk[3] = 1;
}

bool write_run_inputs(ChangedSample& s, const std::filesystem::path& program,
                      const std::filesystem::path& data, qlv::UserMessages& msg) {
  // WorkDir has to be set first, because the save below is directed to the work folder.
  s.project->WorkDir = program.string();
  return qlv::WriteDtPath(program, (data / s.sample->title).string(), msg) &&
         qlv::SaveProjectFiles(*s.project, "CAL", qlv::kSaveWorkDir, msg);
}

std::map<std::string, std::string> input_files_of(ChangedSample& s) {
  ProgramFolder program;
  TempDir data;
  qlv::MessageRecorder msg;
  if (!write_run_inputs(s, program.path(), data.path(), msg))
    return {};
  std::map<std::string, std::string> out;
  for (const char* f : {"VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL", "VNQDAP.CAL"})
    out[f] = read_text(program.path() / f);
  return out;
}

std::map<std::string, std::string> sample_input_files(std::string_view id) {
  ChangedSample s = build_changed_sample(id, [](qlv::Project&) {});
  if (!s.project)
    return {};
  return input_files_of(s);
}

RunResult run_engine(const std::filesystem::path& program) {
  unsetenv("QLV_ENGINE_ANSWER");
  return run_program(program, "QLVCAL");
}

RunResult compute_changed_sample(ChangedSample& s, const std::filesystem::path& program,
                                 const std::filesystem::path& data) {
  qlv::MessageRecorder msg;
  // The null test must come first, since write_run_inputs dereferences the project; without a
  // project no message is recorded and err stays empty.
  if (!s.project || !write_run_inputs(s, program, data, msg)) {
    RunResult failed;
    for (const auto& e : msg.entries)
      failed.err += e.text + "\n";
    return failed;
  }
  return run_engine(program);
}

ProgramEnd compute_answered(ChangedSample& s, const std::filesystem::path& program,
                            const std::filesystem::path& data, const std::string& answer,
                            const std::string& kh_trial) {
  qlv::MessageRecorder msg;
  ProgramEnd failed;
  if (!s.project || !write_run_inputs(s, program, data, msg) ||
      (!kh_trial.empty() && !plat::write_file_bytes(program / "KH_TRIAL.CAL", kh_trial))) {
    for (const auto& e : msg.entries)
      failed.err += e.text + "\n";
    return failed;
  }
  const std::string env = answer.empty() ? "QLV_ENGINE_ANSWER" : "QLV_ENGINE_ANSWER=" + answer;
  return run_program_limited(program, "QLVCAL", {}, {env}, -1, 600);
}

int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  // The search resumes one character on, so overlapping matches count: "aa" stands twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

} // namespace qlv_test
