// A line or a value lost, doubled or come in between in any of a sample's four project files, or
// in the block catalogue's file, is refused naming its line: each line is read with exactly the
// values its layout gives it and nothing may follow the file's last line, so no damage shifts the
// values after it into other fields. The sweep reads in this process: the main program's readers
// every line of every sample, the engine's readers (a file each case) the lines where the
// layout's form of line changes, of the richest sample; the unchanged file reads as its sound
// neighbour. Given earth pressures, which no sample holds, are swept on the richest sample with
// tables of each form.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine_run.h"
#include "engine/core/tables.h"
#include "engine/input/check_relations.h"
#include "engine/input/engine_reset.h"
#include "engine/input/read_blk.h"
#include "engine/input/read_dap.h"
#include "engine/input/read_jkn.h"
#include "engine/input/read_knt.h"
#include "main/project/block_file.h"
#include "main/project/conditions_file.h"
#include "main/project/earth_pressure_file.h"
#include "main/project/load_project.h"
#include "main/project/shb_catalog.h"
#include "main/project/study_point_file.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/record_lines.h"
#include "platform/text_file.h"
#include "tests/e2e/support/sample_run.h"
#include "tests/engine/support/recording_ui.h"
#include "tests/support/program_folder.h"
#include "tools/samples/sample_projects.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A line of a sound file as the test tells it from the file alone: a text line (a name, taken
// whole) when one of its fields is no number or it has none; else an item line of its values.
struct Shape {
  bool text = false;
  int values = 0;
  bool operator==(const Shape&) const = default;
};

bool is_number(std::string_view field) {
  double v = 0;
  size_t used = 0;
  return !field.empty() && field.find_first_not_of("+-.0123456789eE") == std::string::npos &&
         plat::scan_double(field, v, &used) && used == field.size();
}

Shape shape_of(std::string_view line) {
  const std::vector<plat::LineField> fields = plat::line_fields(line);
  Shape s{fields.empty(), static_cast<int>(fields.size())};
  for (const plat::LineField& f : fields)
    s.text = s.text || f.quoted || !is_number(f.text);
  return s;
}

std::string join(const std::vector<std::string_view>& fields) {
  std::string out;
  for (size_t k = 0; k < fields.size(); ++k)
    out += (k ? "," : "") + std::string(fields[k]);
  return out;
}

// One damage of a file and where it is (1-based). A damaged value is found on its own line; a
// line lost, doubled or come in between is found where the lines after it stop reading as their
// layout's (a count among them may hold that off for a while), never before it.
struct Damage {
  std::string what;
  int line = 0;
  bool exact = false;
};

// Which damages a sweep makes of a file.
struct Sweep {
  bool every_value = false;   // a value at each position; else one per kind, turning with the line
  bool shape_changes = false; // only where the form of line changes, and at the last line
  int free_from = 0;          // the values from this line on run free (no line of their own)
};

// Every line lost, doubled and with a stray line before it, a stray line after the last; in every
// item line (those of the free-form part aside) a value lost, doubled and a stray value before
// it. Each damaged file is handed to visit in turn, made in `lines` (the sound file before and
// after).
template <class Visit> void for_each_damage(Lines& lines, const Sweep& how, Visit visit) {
  const int n = static_cast<int>(lines.size());
  std::vector<bool> swept(static_cast<size_t>(n) + 2, true);
  if (how.shape_changes) {
    auto differ = [&](int a, int b) {
      return a < 1 || b < 1 || a > n || b > n || shape_of(lines[a - 1]) != shape_of(lines[b - 1]);
    };
    for (int at = 1; at <= n; ++at)
      swept[at] = at == n || differ(at - 1, at);
  }
  for (int at = 1; at <= n + 1; ++at) {
    if (!swept[at])
      continue;
    const std::string where = "line " + std::to_string(at);
    const auto pos = [&] { return lines.begin() + at - 1; };
    if (at <= n) {
      std::string kept = std::move(lines[at - 1]);
      lines.erase(pos());
      visit(Damage{where + " lost", at, false});
      lines.insert(pos(), kept);
      lines.insert(pos() + 1, kept);
      visit(Damage{where + " doubled", at + 1, false});
      lines.erase(pos() + 1);
    }
    lines.insert(pos(), "0");
    visit(Damage{"a stray line before " + where, at, false});
    lines.erase(pos());
  }
  for (int at = 1; at <= n; ++at) {
    const std::string sound = lines[at - 1];
    const Shape s = shape_of(sound);
    if (!swept[at] || s.text || (how.free_from > 0 && at >= how.free_from))
      continue;
    std::vector<std::string_view> fields;
    for (const plat::LineField& f : plat::line_fields(sound))
      fields.push_back(f.text);
    const int v = s.values;
    for (int kind = 0; kind < 3; ++kind)
      for (int k = 0; k < v; ++k) {
        if (!how.every_value && k != (at + kind) % v)
          continue;
        std::vector<std::string_view> f = fields;
        const char* what[] = {"lost", "doubled", "stray before"};
        if (kind == 0)
          f.erase(f.begin() + k);
        else
          f.insert(f.begin() + k, kind == 1 ? f[k] : std::string_view("0"));
        lines[at - 1] = join(f);
        visit(Damage{"line " + std::to_string(at) + " value " + std::to_string(k + 1) + " " +
                         what[kind],
                     at, true});
      }
    lines[at - 1] = sound;
  }
}

// The line a refusal names: the number before the first "行目" of its text. The engine names the
// line its file ended at, the line after it being the one it lacks.
std::optional<int> named_line(const std::string& text) {
  const size_t at = text.find("行目");
  if (at == std::string::npos)
    return std::nullopt;
  size_t from = at;
  while (from > 0 && (std::isdigit(static_cast<unsigned char>(text[from - 1])) ||
                      (text[from - 1] == ' ' && from == at)))
    --from;
  while (from < at && text[from] == ' ')
    ++from;
  if (from == at)
    return std::nullopt;
  const int line = std::stoi(text.substr(from, at - from));
  return text.compare(at, std::string("行目で終わっています").size(), "行目で終わっています") == 0
             ? line + 1
             : line;
}

// What a reader made of one file: the text of its refusal, none when it read the file.
using Reader = std::function<std::optional<std::string>(const Lines& lines)>;

// Each damage refused naming its file and a line from the damage on; the sound file read.
void sweep(const std::string& file, Lines sound, const Reader& read, const Sweep& how) {
  SCOPED_TRACE(file);
  const std::optional<std::string> sound_read = read(sound);
  ASSERT_FALSE(sound_read) << *sound_read;
  int refused = 0;
  for_each_damage(sound, how, [&](const Damage& d) {
    const std::optional<std::string> end = read(sound);
    if (!end) {
      ADD_FAILURE() << d.what << ": read as another wall";
      return;
    }
    const std::optional<int> line = named_line(*end);
    const int last = static_cast<int>(sound.size()) + 1;
    if (!line || *line < d.line || *line > (d.exact ? d.line : last) ||
        end->find(file) == std::string::npos) {
      ADD_FAILURE() << d.what << ": refused naming line " << (line ? std::to_string(*line) : "none")
                    << ", expected " << d.line << (d.exact ? "" : " or after") << ": " << *end;
      return;
    }
    ++refused;
  });
  EXPECT_GT(refused, 0);
}

Lines lines_of(const fs::path& file) {
  const auto lines = plat::read_lines(file);
  EXPECT_TRUE(lines) << file;
  return lines ? *lines : Lines{};
}

constexpr const char* kExts[] = {".TJ2", ".TB2", ".TK2", ".TD2"};
constexpr const char* kCal[] = {"VNQJKN.CAL", "VNQBLK.CAL", "VNQKNT.CAL", "VNQDAP.CAL"};

// Tables of given earth pressures of the form (1 intensities, 2 resultants): two load cases, the
// first over two study points.
void GiveEarthPressures(qlv::Project& p, int form) {
  p.DoatsuInput = form;
  for (int t : {0, 4}) {
    qlv::DapRec& d = p.DapDat[t];
    d.Case = t;
    d.PointCnt = t == 0 ? 2 : 1;
    for (int i = 0; i < d.PointCnt; ++i) {
      d.LevelCnt[i] = 2 - i;
      for (int j = 0; j < d.LevelCnt[i]; ++j) {
        d.Lv[i][j] = {-1.0 * j, -1.0 * j - 1};
        d.Pa[i][j] = {10.0 + j, 12.5 + j};
      }
      d.V[i] = 20 + i, d.H[i] = 30 + i, d.MV[i] = 4.5, d.MH[i] = 6.25;
    }
  }
}

// The four project files of a sample, or of the richest sample given earth pressures of a form.
struct Swept {
  const char* sample;
  int given = 0; // the form of given earth pressures; 0: the sample as it is
};

std::array<Lines, 4> FilesOf(const Swept& w) {
  const auto& s = *qlv::samples::FindSample(w.sample);
  const fs::path base = qlv::samples::SampleBase(qlv_test::examples_root(), s);
  std::array<Lines, 4> out;
  if (w.given == 0) {
    for (int k = 0; k < 4; ++k)
      out[k] = lines_of(base.string() + kExts[k]);
    return out;
  }
  auto p = std::make_unique<qlv::Project>();
  qlv::MessageRecorder msg;
  EXPECT_TRUE(qlv::LoadProjectFiles(*p, base.string() + ".TJ2", msg));
  GiveEarthPressures(*p, w.given);
  using Write = bool (*)(qlv::Project&, plat::LineWriter&, qlv::FileIssue*);
  const Write writers[] = {qlv::WriteJknFile, qlv::WriteBlkFile, qlv::WriteKntFile,
                           qlv::WriteDapFile};
  for (int k = 0; k < 4; ++k) {
    plat::LineWriter lw;
    EXPECT_TRUE(writers[k](*p, lw, nullptr));
    out[k] = plat::split_lines(lw.bytes());
  }
  return out;
}

std::string Name(const Swept& w) {
  return std::string(w.sample) + (w.given == 1   ? "_given_intensities"
                                  : w.given == 2 ? "_given_resultants"
                                                 : "");
}

// The files a sweep damages: given earth pressures change only theirs.
int FirstSwept(const Swept& w) {
  return w.given == 0 ? 0 : 3;
}

class DamagedLines : public ::testing::TestWithParam<Swept> {};
class DamagedLinesInTheEngine : public ::testing::TestWithParam<Swept> {};

// The main program's readers, each on its file of the project; the files after the conditions
// file are read into the project that file gave. Every line of every file, every value of the
// short earth-pressure files.
TEST_P(DamagedLines, TheMainProgramRefusesEachNamingItsLine) {
  const std::array<Lines, 4> files = FilesOf(GetParam());
  const auto fresh = std::make_unique<qlv::Project>();
  auto after_jkn = std::make_unique<qlv::Project>();
  auto work = std::make_unique<qlv::Project>(); // each read starts from a copy, in place
  using ReadFile = bool (*)(qlv::Project&, const Lines&, int, std::string_view, qlv::UserMessages&);
  auto reader = [&](const qlv::Project& start, const std::string& name, ReadFile read) -> Reader {
    return [&, name, read](const Lines& lines) -> std::optional<std::string> {
      *work = start;
      qlv::MessageRecorder msg;
      if (read(*work, lines, work->DatVersion, name, msg))
        return std::nullopt;
      return msg.entries.empty() ? std::string("no message") : msg.entries.back().text;
    };
  };
  // The conditions file is read with the version its name gives (2000 for ".TJ2").
  const ReadFile read_jkn = [](qlv::Project& p, const Lines& lines, int version,
                               std::string_view name, qlv::UserMessages& msg) {
    return qlv::ReadJknFile(p, lines, version, name, msg);
  };
  fresh->DatVersion = 2000;
  qlv::MessageRecorder none;
  *after_jkn = *fresh;
  ASSERT_TRUE(read_jkn(*after_jkn, files[0], 2000, "P.TJ2", none));
  after_jkn->DatVersion = qlv::kDatVersion;
  const ReadFile readers[] = {read_jkn, qlv::ReadBlkFile, qlv::ReadKntFile, qlv::ReadDapFile};
  for (int k = FirstSwept(GetParam()); k < 4; ++k) {
    const std::string name = std::string("P") + kExts[k];
    sweep(name, files[k], reader(k == 0 ? *fresh : *after_jkn, name, readers[k]),
          {.every_value = k == 3});
  }
}

// The engine's readers on the calculation-input files, which hold what the project files hold;
// the readers of the files after the conditions file start from the tables the sound conditions
// file gave. Each read is of a file written anew: the lines where the form of line changes.
TEST_P(DamagedLinesInTheEngine, EachIsRefusedNamingItsLine) {
  const std::array<Lines, 4> files = FilesOf(GetParam());
  qlv_test::TempDir program;
  qlv_test::ScopedCwd cwd(program.path());
  qlv_test::EngineSeams seams;
  auto write = [&](int k, const Lines& lines) {
    std::string bytes;
    for (const std::string& l : lines)
      bytes += l + "\r\n";
    qlv_test::write_text(program.path() / kCal[k], bytes);
  };
  for (int k = 0; k < 4; ++k)
    write(k, files[k]);
  eng::reset_engine_data();
  eng::read_jkn();
  const auto after_jkn = std::make_unique<eng::EngineData>(eng::g);
  const eng::relation_notes notes_after_jkn = eng::noted_relations();
  void (*const readers[])() = {[] { eng::read_jkn(); }, eng::read_blk, eng::read_knt,
                               eng::read_dap};
  for (int k = FirstSwept(GetParam()); k < 4; ++k) {
    // Without earth pressures given, the engine does not read their file.
    if (k == 3 && after_jkn->doatsu_input == 0)
      continue;
    auto read = [&](const Lines& lines) -> std::optional<std::string> {
      write(k, lines);
      seams.ui.messages.clear();
      if (k == 0) {
        eng::reset_engine_data();
      } else {
        eng::g = *after_jkn;
        eng::noted_relations() = notes_after_jkn;
      }
      try {
        readers[k]();
      } catch (const eng::EngineExit&) {
        return seams.ui.messages.empty() ? std::string("no message") : seams.ui.messages[0].text;
      }
      return std::nullopt;
    };
    sweep(kCal[k], files[k], read, {.every_value = k == 3, .shape_changes = k != 3});
    write(k, files[k]);
  }
  eng::reset_engine_data();
}

std::vector<Swept> MainSwept() {
  std::vector<Swept> out;
  for (const auto& s : qlv::samples::AllSamples())
    out.push_back({s.id});
  out.push_back({"coverage", 1});
  out.push_back({"coverage", 2});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Projects, DamagedLines, ::testing::ValuesIn(MainSwept()),
                         [](const auto& info) { return Name(info.param); });
INSTANTIATE_TEST_SUITE_P(Projects, DamagedLinesInTheEngine,
                         ::testing::Values(Swept{"coverage"}, Swept{"coverage", 1},
                                           Swept{"coverage", 2}),
                         [](const auto& info) { return Name(info.param); });

// The catalogue file of the samples' wave-absorbing block, every value of it; its trailing
// centroid values run free over lines and blanks, so a stray one among them is found where the
// count of them ends.
TEST(DamagedLinesCatalogue, EachIsRefusedNamingItsLine) {
  const fs::path folder = qlv::samples::CatalogFolder(qlv_test::examples_root());
  const Lines sound = lines_of(folder / "SHB2000.CSV");
  qlv::ShbRec rec;
  ASSERT_EQ(qlv::ReadShbCatalog(rec, folder.string() + "/", "SHB2000"), -1);
  const int free_from = 4 + (1 + rec.PtCnt) + (1 + rec.OlCnt) + (1 + rec.SegCnt) + 1;
  qlv_test::TempDir dir;
  sweep("SHB2000.CSV", sound,
        [&](const Lines& lines) -> std::optional<std::string> {
          std::string bytes;
          for (const std::string& l : lines)
            bytes += l + "\r\n";
          qlv_test::write_text(dir.path() / "SHB2000.CSV", bytes);
          qlv::ShbRec r;
          qlv::FileIssue issue;
          if (qlv::ReadShbCatalog(r, dir.path().string() + "/", "SHB2000", &issue) == -1)
            return std::nullopt;
          return "SHB2000.CSV " + issue.Text();
        },
        {.every_value = true, .free_from = free_from});
}

} // namespace
