// Every numeric item of a sample's calculation-input files, as the readers meet it, set in turn
// to a negative value, 0 and 1e308: outside the item's domain the readers stop naming the item
// and its line; inside, the whole engine ends normally or stops through its fatal exit, and a
// normal end writes no number that could not describe a wall. The items come from the readers'
// log of what they read, so an item added to a file is swept too; each item's domain comes from
// the file layouts written beside the test (input_domain_layout.h), and the domain the readers
// logged must be that one: a reader that drops or weakens the judgement of an item fails here.
//
// The engine runs in this process. The values inside their domains run in batches of items, a
// batch that does not end soundly split until the items at fault are found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine_run.h"
#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/input/cal_lines.h"
#include "engine/input/engine_reset.h"
#include "engine/run/run_calc.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/load_project.h"
#include "main/project/save_project.h"
#include "platform/cp932.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "rules/input_domains.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"
#include "tools/samples/calc_inputs.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFiles[] = {"VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL", "VNQDAP.CAL"};

struct Sweep {
  const char* sample;
  const char* file;
  const char* value; // as written into a real item
};

bool gives_earth_pressures(const Sweep& s) {
  return std::strcmp(s.file, "VNQDAP.CAL") == 0;
}

void PrintTo(const Sweep& s, std::ostream* os) {
  *os << s.sample << " " << s.file << " " << s.value;
}

// Integer items take the nearest integer form of the value; "1e308" would read as 1 there.
std::string int_form(const std::string& value) {
  return value == "1e308" ? "2147483647" : value == "-1.5" ? "-1" : value;
}

std::string join_crlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines)
    out += l + "\r\n";
  return out;
}

// Item `position` (from 1) of a comma-separated line replaced by text.
void replace_item(std::string& line, int position, const std::string& text) {
  size_t start = 0;
  for (int k = 1; k < position; ++k) {
    start = line.find(',', start);
    if (start == std::string::npos)
      return;
    ++start;
  }
  size_t end = line.find(',', start);
  line.replace(start, (end == std::string::npos ? line.size() : end) - start, text);
}

// A number printed from a value no wall has: a run of more digits than 15 significant ones
// and a few decimals can hold.
bool has_absurd_number(const std::string& bytes) {
  int run = 0;
  for (char c : bytes) {
    run = (c >= '0' && c <= '9') ? run + 1 : 0;
    if (run > 24)
      return true;
  }
  return false;
}

bool has_non_finite_text(const std::string& bytes) {
  for (const char* word : {"inf", "INF", "nan", "NAN"}) {
    for (size_t at = bytes.find(word); at != std::string::npos; at = bytes.find(word, at + 1)) {
      // as a number's text: after a sign, a blank, a comma or the line start
      const char before = at == 0 ? '\n' : bytes[at - 1];
      if (std::strchr("-+ ,\t\n", before))
        return true;
    }
  }
  return false;
}

struct Outcome {
  int code = -2;    // 0 normal end, 1 stop, -2 an exception escaped the engine
  std::string text; // what went wrong or the engine's messages
};

class Runner {
public:
  Runner(const char* sample, bool given_earth_pressures) {
    const qlv::samples::Sample* s = qlv::samples::FindSample(sample);
    qlv::MessageRecorder msg;
    ok_ = s != nullptr && qlv::samples::PrepareSampleRun(*s, qlv_test::examples_root(),
                                                         program_.path(), data_.path(), msg);
    if (ok_ && given_earth_pressures)
      ok_ = write_given_earth_pressures(data_.path() / (std::string(s->title) + ".TJ2"), msg);
    if (!ok_)
      return;
    for (const char* f : kFiles)
      originals_[f] = qlv_test::read_text(program_.path() / f);
    // The drawing converter is another program with its own tests; started at every run it
    // would cost more than the run. Without it the engine warns and goes on.
    fs::remove(program_.path() / "PLTDXF");
    for (const fs::path& dir : {program_.path(), data_.path()})
      for (const auto& e : fs::directory_iterator(dir))
        initial_.insert(e.path());
  }
  ~Runner() {
    eng::reset_engine_data();
    eng::reset_result_tables();
  }

  bool ok() const { return ok_; }
  const std::string& original(const std::string& file) const { return originals_.at(file); }
  const std::map<std::string, std::string>& originals() const { return originals_; }

  // The items the readers meet in the unchanged files.
  std::vector<eng::ReadItem> layout() {
    std::vector<eng::ReadItem> log;
    eng::set_read_item_log(&log);
    const Outcome o = run({}, true);
    eng::set_read_item_log(nullptr);
    EXPECT_EQ(o.code, 0) << o.text;
    return log;
  }

  // A run with the named files replaced by their texts, the others as the sample wrote them:
  // the readers alone, or the whole engine; outputs are checked and removed afterwards.
  Outcome run(const std::map<std::string, std::string>& files, bool readers_only) {
    // Only what differs from the files in place is written.
    for (const char* f : kFiles) {
      auto it = files.find(f);
      const std::string& text = it == files.end() ? originals_[f] : it->second;
      if (written_[f] != text) {
        qlv_test::write_text(program_.path() / f, text);
        written_[f] = text;
      }
    }
    // A run of the readers ends with the reader of the last changed file, or takes them all.
    const char* last_reader = files.empty() ? "" : "read_jkn";
    for (const auto& [f, text] : files)
      if (f == "VNQBLK.CAL" && std::strcmp(last_reader, "read_jkn") == 0)
        last_reader = "read_blk";
      else if (f == "VNQKNT.CAL" || f == "VNQDAP.CAL")
        last_reader = f == "VNQDAP.CAL" ? "read_dap" : "read_knt";
    eng::reset_engine_data();
    eng::reset_result_tables();
    seams_.ui.messages.clear();
    seams_.ui.paints.clear();
    Outcome o;
    {
      qlv_test::ScopedCwd cwd(program_.path());
      if (readers_only)
        eng::set_step_recorder([last_reader, done = false](const char* step) mutable {
          const bool take = !done && (std::strncmp(step, "read_", 5) == 0 ||
                                      std::strcmp(step, "clear_shb_tables") == 0);
          done = done || std::strcmp(step, last_reader) == 0;
          return take ? eng::StepAction::Take : eng::StepAction::Skip;
        });
      try {
        eng::run_calc();
        eng::exit_with_mode_flg(0);
      } catch (const eng::EngineExit& e) {
        o.code = e.exit_code;
      } catch (const std::exception& e) {
        o.text = std::string("exception: ") + e.what() + "\n";
      }
      eng::set_step_recorder(nullptr);
    }
    for (const auto& m : seams_.ui.messages)
      o.text += "<" + m.caption + "> " + m.text + "\n";
    check_and_clear_outputs(o, readers_only);
    return o;
  }

private:
  // The sample's calculation inputs written again with its earth pressures given as intensities
  // over the intervals between the action points of each study point, growing with depth, and
  // one interval more for the level the engine may insert (residual water).
  bool write_given_earth_pressures(const fs::path& tj2, qlv::UserMessages& msg) {
    auto prj = std::make_unique<qlv::Project>();
    prj->WorkDir = program_.path().string();
    if (!qlv::LoadProjectFiles(*prj, tj2.string(), msg))
      return false;
    prj->DoatsuInput = 1;
    for (int t = 0; t < qlv::kCaseCnt; ++t) {
      qlv::DapRec& d = prj->DapDat[t];
      d.Case = t;
      d.PointCnt = prj->KntCnt;
      for (int i = 0; i < d.PointCnt; ++i) {
        const qlv::KntRec& k = prj->KntDat[i];
        const int points = std::clamp(k.ApCnt, 1, qlv::kDapLevelMax);
        const auto level = [&](int j) { return j < points ? k.ApY[j] : k.ApY[points - 1] - 1.0; };
        d.LevelCnt[i] = points;
        for (int j = 0; j < points; ++j) {
          d.Lv[i][j] = {level(j), level(j + 1)};
          d.Pa[i][j] = {5.0 + 8.0 * (k.ApY[0] - level(j)), 5.0 + 8.0 * (k.ApY[0] - level(j + 1))};
        }
      }
    }
    return qlv::SaveProjectFiles(*prj, "CAL", qlv::kSaveWorkDir, msg);
  }

  void check_and_clear_outputs(Outcome& o, bool readers_only) {
    const std::string flag = qlv_test::read_text(program_.path() / "mode.flg");
    if (o.code == 1 && flag != "-1\r\n")
      o.text += "stopped with mode.flg " + flag + "\n";
    if (o.code == 1 && fs::exists(program_.path() / "VNQRES.DAT"))
      o.text += "stopped after writing VNQRES.DAT\n";
    std::vector<fs::path> made;
    for (const fs::path& dir : {program_.path(), data_.path()})
      for (const auto& e : fs::directory_iterator(dir))
        if (!initial_.count(e.path()))
          made.push_back(e.path());
    for (const fs::path& p : made) {
      if (o.code == 0 && !readers_only) {
        const std::string bytes = qlv_test::read_text(p);
        if (has_non_finite_text(bytes))
          o.text += "non-finite number in " + p.filename().string() + "\n";
        if (has_absurd_number(bytes))
          o.text += "absurd number in " + p.filename().string() + "\n";
      }
      std::error_code ec;
      fs::remove_all(p, ec);
    }
  }

  bool ok_ = false;
  qlv_test::ProgramFolder program_;
  qlv_test::TempDir data_;
  qlv_test::EngineSeams seams_;
  std::map<std::string, std::string> originals_;
  std::map<std::string, std::string> written_;
  std::set<fs::path> initial_;
};

// A normal end with every output sound, or a stop through the fatal exit after a message (an
// error, or a question answered with the stop).
bool sound(const Outcome& o) {
  if (o.code == 0)
    return o.text.find("non-finite number") == std::string::npos &&
           o.text.find("absurd number") == std::string::npos;
  return o.code == 1 && o.text.find("stopped") == std::string::npos && !o.text.empty();
}

// The item by file, line and position and by the field its file's statement puts there.
std::string place(const std::map<std::string, std::string>& files, const std::string& file,
                  int line, int position) {
  const std::string field = input_layout::layout_field(files, {file, line, position});
  return plat::fmt("%s line %d item %d", file.c_str(), line, position) +
         (field.empty() ? "" : " " + field);
}

std::string describe(const std::map<std::string, std::string>& files, const eng::ReadItem& item,
                     const std::string& value) {
  return place(files, item.file, item.line, item.position) + " = " + value;
}

// A domain as the sweep compares it; printed with its kind's number in the order of eng::Domain
// (0 finite, 1 positive, 2 non_negative, 3 open_range, 4 closed_open, 5 open_closed,
// 6 closed_range, 7 whole_number, 8 at_least, 9 zero_or_at_least).
struct DomainKey {
  bool none = false; // an item read without a row
  eng::Domain kind = eng::Domain::finite;
  double lo = 0, hi = 0;
  bool operator==(const DomainKey&) const = default;
};
void PrintTo(const DomainKey& d, std::ostream* os) {
  if (d.none)
    *os << "none";
  else
    *os << "kind " << static_cast<int>(d.kind) << " (" << d.lo << ", " << d.hi << ")";
}

// The domain a reader held a logged item to: its row, or its size only.
DomainKey logged_domain(const eng::ReadItem& item) {
  if (!item.domain)
    return {true};
  const eng::ItemDomain d = item.judged ? *item.domain : eng::size_only(*item.domain);
  return {false, d.kind, d.lo, d.hi};
}

eng::ItemDomain as_row(const input_layout::Expected& e) {
  return {"", e.kind, e.lo, e.hi};
}

class InputDomainSweep : public ::testing::TestWithParam<Sweep> {
protected:
  std::string text_with(const std::vector<const eng::ReadItem*>& items) {
    // The file's lines are split once; each run changes a copy.
    if (original_lines.empty())
      original_lines = plat::split_lines(runner->original(GetParam().file));
    std::vector<std::string> lines = original_lines;
    for (const eng::ReadItem* item : items) {
      if (item->line < 1 || item->line > static_cast<int>(lines.size()))
        continue;
      replace_item(lines[item->line - 1], item->position, value_for(*item));
    }
    return join_crlf(lines);
  }
  std::string value_for(const eng::ReadItem& item) const {
    return item.real ? std::string(GetParam().value) : int_form(GetParam().value);
  }

  // Runs the batch; one that does not end soundly is split until single items remain. A stop
  // of a batch is split too, since it may hide what a later item does.
  void run_batch(const std::vector<const eng::ReadItem*>& batch) {
    if (batch.empty())
      return;
    const Outcome o = runner->run({{GetParam().file, text_with(batch)}}, false);
    ++full_runs;
    if (batch.size() == 1) {
      EXPECT_TRUE(sound(o)) << describe(runner->originals(), *batch[0], value_for(*batch[0]))
                            << " inside its domain does not end soundly:\n"
                            << o.text;
      return;
    }
    if (o.code == 0 && sound(o))
      return;
    const auto mid = batch.begin() + static_cast<std::ptrdiff_t>(batch.size() / 2);
    run_batch({batch.begin(), mid});
    run_batch({mid, batch.end()});
  }

  std::unique_ptr<Runner> runner;
  std::vector<std::string> original_lines;
  int full_runs = 0;
};

TEST_P(InputDomainSweep, OutsideStopsNamingTheItemInsideEndsSoundly) {
  const Sweep& p = GetParam();
  runner = std::make_unique<Runner>(p.sample, gives_earth_pressures(p));
  ASSERT_TRUE(runner->ok());
  const std::vector<eng::ReadItem> layout = runner->layout();
  const input_layout::LayoutDomains expected(runner->originals());
  // The readers judge every item as its layout says, no more and no less.
  std::set<std::pair<int, int>> logged;
  for (const eng::ReadItem& item : layout) {
    if (item.file != p.file || !item.real)
      continue;
    logged.insert({item.line, item.position});
    const input_layout::Expected e = expected.at(item.file, item.line, item.position);
    EXPECT_EQ(logged_domain(item), (DomainKey{false, e.kind, e.lo, e.hi}))
        << place(runner->originals(), item.file, item.line, item.position)
        << (item.domain ? std::string(" (") + item.domain->name + ")" : "");
  }
  for (const auto& [key, e] : expected.judged())
    if (std::get<0>(key) == p.file) {
      EXPECT_TRUE(logged.count({std::get<1>(key), std::get<2>(key)}))
          << place(runner->originals(), p.file, std::get<1>(key), std::get<2>(key))
          << " is judged by its layout and not read";
    }

  std::vector<const eng::ReadItem*> inside;
  int items = 0;
  for (const eng::ReadItem& item : layout) {
    if (item.file != p.file)
      continue;
    ++items;
    const std::string value = value_for(item);
    const double v = plat::to_double(value);
    const input_layout::Expected e = expected.at(item.file, item.line, item.position);
    if (!item.real || eng::in_domain(v, as_row(e))) {
      inside.push_back(&item);
      continue;
    }
    const Outcome o = runner->run({{p.file, text_with({&item})}}, true);
    // A value that does not fit its field (1e308 in single precision) is refused as a number.
    const std::string named = plat::fmt("の %d 行目 %d 番目の", item.line, item.position);
    const std::string refused = plat::fmt("%d 行目の %d 番目の項目", item.line, item.position);
    EXPECT_EQ(o.code, 1) << describe(runner->originals(), item, value)
                         << " outside its domain did not stop\n"
                         << o.text;
    EXPECT_TRUE(o.text.find(named) != std::string::npos ||
                o.text.find(refused) != std::string::npos)
        << describe(runner->originals(), item, value) << ": the stop does not name " << named
        << "\n"
        << o.text;
    if (e.name && o.text.find(refused) == std::string::npos) {
      EXPECT_NE(o.text.find(e.name), std::string::npos)
          << describe(runner->originals(), item, value) << ": the stop does not name the item as "
          << e.name << "\n"
          << o.text;
    }
  }
  EXPECT_GT(items, 0) << "the readers met no item of " << p.file;
  constexpr size_t kBatch = 48;
  for (size_t at = 0; at < inside.size(); at += kBatch)
    run_batch({inside.begin() + static_cast<std::ptrdiff_t>(at),
               inside.begin() + static_cast<std::ptrdiff_t>(std::min(inside.size(), at + kBatch))});
  RecordProperty("full_runs", full_runs);
}

std::vector<Sweep> all_sweeps() {
  std::vector<Sweep> out;
  // No sample gives its earth pressures: "VNQDAP.CAL" is swept on the caisson with them given.
  for (const char* value : {"-1.5", "0", "1e308"})
    out.push_back({"caisson", "VNQDAP.CAL", value});
  for (const char* sample : {"caisson", "block_wall", "l_block", "coverage"})
    for (const char* file : {"VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL"})
      for (const char* value : {"-1.5", "0", "1e308"})
        out.push_back({sample, file, value});
  return out;
}

std::string sweep_name(const ::testing::TestParamInfo<Sweep>& info) {
  std::string name = std::string(info.param.sample) + "_" + info.param.file + "_" +
                     (info.param.value[0] == '-'   ? "negative"
                      : info.param.value[0] == '0' ? "zero"
                                                   : "huge");
  for (char& c : name)
    if (c == '.')
      c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Samples, InputDomainSweep, ::testing::ValuesIn(all_sweeps()), sweep_name);

} // namespace
