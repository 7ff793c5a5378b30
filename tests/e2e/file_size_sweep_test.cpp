// A file-size limit (ulimit -f) swept across the whole output of a run, for the engine on every
// sample, for the calculation-input files and for the project save: at each limit the program
// either ends normally with every file whole, or names the file that failed, ends with a failure
// and leaves every output whole or absent and every older file unchanged.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/project/load_project.h"
#include "main/project/save_project.h"
#include "platform/file_size_limit.h"
#include "platform/messages.h"
#include "tests/e2e/support/golden.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/support/file_size_sweep.h"
#include "tests/support/program_folder.h"
#include "tools/samples/calc_inputs.h"

namespace {

namespace fs = std::filesystem;
using qlv::samples::Sample;
using qlv_test::FileBytes;

// The engine sweep of one sample runs as this many tests side by side.
constexpr int kEngineShards = 4;

std::string join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines)
    out += l + "\n";
  return out;
}

const Sample& sample(const std::string& id) {
  const Sample* s = qlv::samples::FindSample(id);
  if (s == nullptr)
    throw std::runtime_error("no sample " + id);
  return *s;
}

std::vector<std::uintmax_t> sizes_of(const FileBytes& files) {
  std::vector<std::uintmax_t> out;
  for (const auto& [name, bytes] : files)
    out.push_back(bytes.size());
  return out;
}

// The base name of an output ("program/10DOSUI.PDT": "10DOSUI.PDT").
std::string base_name(const std::string& name) {
  return name.substr(name.find('/') + 1);
}

// True when a message line of the engine ("<error> ...") names a file of the full run that the
// limit does not let through.
bool names_a_file_over(const std::string& err, const qlv_test::SampleRun& full, long long limit) {
  for (const auto& [name, bytes] : full.outputs) {
    if (static_cast<long long>(bytes.size()) <= limit)
      continue;
    for (std::size_t at = err.find("<error> "); at != std::string::npos;
         at = err.find("<error> ", at + 1)) {
      const std::size_t end = err.find("\n<", at + 1);
      if (err.substr(at, end == std::string::npos ? end : end - at).find(base_name(name)) !=
          std::string::npos)
        return true;
    }
  }
  return false;
}

// A drawing the converter could not make is left out of a run that still ends normally; the
// engine's own plot and conversion order are not (their failure ends the run).
bool drawing_left_out(const std::string& name, const std::string& err) {
  return err.find("寸法図DXFを作成できませんでした。") != std::string::npos &&
         name.ends_with(".DXF");
}

struct EngineShard {
  const char* sample;
  int shard;
};

class EngineSweep : public ::testing::TestWithParam<EngineShard> {};

TEST_P(EngineSweep, EveryFileIsWholeOrAbsentAndAFailureNamesItsFile) {
  const Sample& s = sample(GetParam().sample);
  const qlv_test::SampleRun full = qlv_test::run_sample(s);
  ASSERT_EQ(full.exit_code, 0) << full.prepare_messages << full.err;
  const qlv_test::OutputSet whole = qlv_test::normalise_outputs(full.outputs);
  // Each run of the engine costs: a limit that lets the same files through as another runs once.
  const std::vector<std::uintmax_t> sizes = sizes_of(full.outputs);
  const std::vector<long long> limits =
      qlv_test::shard_of(qlv_test::distinct_limits(qlv_test::limits_around(sizes), sizes),
                         GetParam().shard, kEngineShards);
  ASSERT_FALSE(limits.empty());
  for (long long limit : limits) {
    SCOPED_TRACE("limit " + std::to_string(limit));
    const qlv_test::SampleRun r = qlv_test::run_sample(s, {}, limit);
    ASSERT_EQ(r.prepare_messages, "");
    ASSERT_EQ(r.signal, 0) << r.err;
    const qlv_test::OutputSet got = qlv_test::normalise_outputs(r.outputs);
    EXPECT_EQ(join(qlv_test::cut_files(got, whole, {}, {"program/mode.flg"})), "") << r.err;
    const auto flg = got.find("program/mode.flg");
    if (r.exit_code == 0) {
      for (const auto& [name, bytes] : whole)
        if (!drawing_left_out(name, r.err)) {
          EXPECT_TRUE(got.contains(name)) << name << " missing after a normal end\n" << r.err;
        }
      ASSERT_NE(flg, got.end());
      EXPECT_EQ(flg->second, "0\r\n");
      continue;
    }
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_TRUE(names_a_file_over(r.err, full, limit)) << r.err;
    if (limit >= 4) { // "-1" and its line end fit
      ASSERT_NE(flg, got.end()) << r.err;
      EXPECT_EQ(flg->second, "-1\r\n");
    }
  }
}

std::vector<EngineShard> engine_shards() {
  std::vector<EngineShard> out;
  for (const Sample& s : qlv::samples::AllSamples())
    for (int k = 0; k < kEngineShards; ++k)
      out.push_back({s.id, k});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Samples, EngineSweep, ::testing::ValuesIn(engine_shards()),
                         [](const auto& info) {
                           return std::string(info.param.sample) + "_" +
                                  std::to_string(info.param.shard);
                         });

// ---- the main program's writers, run in a child process under the limit ----------------------

struct SaveEnd {
  bool ok = false;
  std::vector<std::string> messages;
};

// Runs save in a child process with the file-size limit; what it returned and the messages it
// showed come back through a pipe, which the limit does not bind.
SaveEnd run_limited(long long limit, const std::function<bool(qlv::UserMessages&)>& save) {
  SaveEnd end;
  int fd[2];
  if (pipe(fd) != 0)
    return end;
  const pid_t pid = fork();
  if (pid == 0) {
    ::close(fd[0]);
    plat::ignore_file_size_signal();
    const rlimit rl{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
      _exit(2);
    qlv::MessageRecorder msg;
    std::string report = save(msg) ? "1" : "0";
    for (const auto& e : msg.entries)
      report += '\0' + e.text;
    for (std::size_t done = 0; done < report.size();) {
      const ssize_t n = ::write(fd[1], report.data() + done, report.size() - done);
      if (n <= 0)
        _exit(2);
      done += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  ::close(fd[1]);
  std::string report;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd[0], buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      break;
    report.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not end normally";
  end.ok = report.starts_with("1");
  for (std::size_t at = report.find('\0'); at != std::string::npos;) {
    const std::size_t next = report.find('\0', at + 1);
    end.messages.push_back(report.substr(at + 1, next == std::string::npos ? next : next - at - 1));
    at = next;
  }
  return end;
}

// One sweep of a writer of the main program: folder starts with the older files before; the
// full set is what the writer leaves there without a limit. A failure shows one message, which
// holds the key of a file that does not fit; set lists files replaced together, all or none.
struct MainSweep {
  fs::path folder;
  FileBytes before;
  std::function<bool(qlv::UserMessages&)> save;
  std::function<std::string(const std::string& name)> key; // how a message names the file
  std::vector<std::string> set;

  void reset() const {
    for (const auto& e : fs::directory_iterator(folder))
      fs::remove(e.path());
    for (const auto& [name, bytes] : before)
      qlv_test::write_text(folder / name, bytes);
  }

  void run() const {
    reset();
    qlv::MessageRecorder msg;
    ASSERT_TRUE(save(msg)) << (msg.entries.empty() ? "" : msg.entries[0].text);
    const FileBytes full = qlv_test::files_in(folder);
    bool set_differs = false; // else a mixed set could not be told from either
    for (const std::string& name : set)
      set_differs |= full.at(name) != (before.count(name) ? before.at(name) : "");
    ASSERT_TRUE(set_differs);
    for (long long limit : qlv_test::limits_around(sizes_of(full))) {
      SCOPED_TRACE("limit " + std::to_string(limit));
      reset();
      const SaveEnd end = run_limited(limit, save);
      const FileBytes after = qlv_test::files_in(folder);
      EXPECT_EQ(join(qlv_test::cut_files(after, full, before)), "");
      if (end.ok) {
        EXPECT_TRUE(end.messages.empty());
        EXPECT_EQ(after, full);
        continue;
      }
      ASSERT_EQ(end.messages.size(), 1u);
      bool named = false;
      for (const auto& [name, bytes] : full)
        named |= static_cast<long long>(bytes.size()) > limit &&
                 end.messages[0].find(key(name)) != std::string::npos;
      EXPECT_TRUE(named) << end.messages[0];
      for (const auto& [name, bytes] : before)
        if (std::find(set.begin(), set.end(), name) != set.end()) {
          EXPECT_EQ(after.at(name), bytes) << name << ": the set is replaced whole or not at all";
        }
    }
  }
};

// The files the main program writes before it starts the engine: "DT_PATH" and the four
// calculation-input files, over those of another project.
TEST(MainWritersSweep, CalculationInputFiles) {
  qlv_test::TempDir program, data, older_data;
  qlv::MessageRecorder msg;
  const Sample& s = sample("caisson");
  const Sample& other = sample("block_wall");
  const fs::path examples = qlv_test::examples_root();
  ASSERT_TRUE(
      qlv::samples::PrepareSampleRun(other, examples, program.path(), older_data.path(), msg));
  MainSweep sweep;
  sweep.folder = program.path();
  sweep.before = qlv_test::files_in(program.path());
  ASSERT_EQ(sweep.before.size(), 5u);
  // The project as the user keeps it; the main program writes from it under the limit.
  const fs::path base = data.path() / s.title;
  for (const char* ext : {".TJ2", ".TB2", ".TK2", ".TD2"})
    fs::copy_file(qlv::samples::SampleBase(examples, s).string() + ext, base.string() + ext);
  sweep.save = [&](qlv::UserMessages& m) {
    return qlv::samples::WriteCalcInputs(base.string() + ".TJ2", program.path(), m);
  };
  // "計算用条件ファイル(VNQJKN)に…", "データパスファイル (DT_PATH) に…"
  sweep.key = [](const std::string& name) { return name.substr(0, name.find('.')); };
  sweep.set = {"VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL", "VNQDAP.CAL"};
  sweep.run();
}

// The project save over the project's older files.
TEST(MainWritersSweep, ProjectSave) {
  qlv_test::TempDir data;
  const Sample& s = sample("caisson");
  const Sample& other = sample("l_block");
  const fs::path examples = qlv_test::examples_root();
  const char* const exts[] = {".TJ2", ".TB2", ".TK2", ".TD2"};
  MainSweep sweep;
  sweep.folder = data.path();
  for (const char* ext : exts)
    sweep.before[std::string("P") + ext] =
        qlv_test::read_text(qlv::samples::SampleBase(examples, other).string() + ext);
  auto prj = std::make_unique<qlv::Project>();
  prj->WorkDir = data.path().string();
  qlv::MessageRecorder msg;
  ASSERT_TRUE(
      qlv::LoadProjectFiles(*prj, qlv::samples::SampleBase(examples, s).string() + ".TJ2", msg));
  const std::string base = (data.path() / "P").string();
  sweep.save = [&](qlv::UserMessages& m) {
    return qlv::SaveProjectFiles(*prj, base, qlv::kSaveProject, m);
  };
  // "条件ファイル(.TJ2)に書き込み出来ません。"
  sweep.key = [](const std::string& name) { return "(" + name.substr(name.find('.')) + ")"; };
  sweep.set = {"P.TJ2", "P.TB2", "P.TK2", "P.TD2"};
  sweep.run();
}

} // namespace
