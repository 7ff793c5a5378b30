// Every size, level, position and factor field of the four calculation-input files, enumerated
// from the layouts with the kinds their statements give (input_field_kinds.cpp), set in turn to 0,
// 0.00005, 0.0001, the question's bounds (100 m, 1,000 m) and the reports' print bound (10000) on
// each side, and 1e15, in the first walked project that puts the field in use. Each value is
// refused by the main program's reader naming the file and line, asked about or stopped by the
// check before a run (a box the unchanged project does not show), or computed by the engine to
// the end with no number in the exponent form in any file it writes; the engine stops only where
// it judges a result it computes. A catalogue shape's value is stopped by the check naming the
// block file's line. The fields are dealt to the shards by their names.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/load_project.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "rules/input_domains.h"
#include "tests/e2e/field_moves.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace {

using Files = std::map<std::string, std::string>;
using input_layout::FieldKey;
using input_layout::Kind;

constexpr int kShards = 4;

int shard_of(const std::string& name) {
  return static_cast<int>(std::hash<std::string>{}(name) % kShards);
}

const std::pair<const char*, const char*> kProjectNames[] = {{"VNQJKN.CAL", "P.TJ2"},
                                                             {"VNQBLK.CAL", "P.TB2"},
                                                             {"VNQKNT.CAL", "P.TK2"},
                                                             {"VNQDAP.CAL", "P.TD2"}};

bool Swept(Kind k) {
  switch (k) {
  case Kind::level:
  case Kind::length:
  case Kind::x_position:
  case Kind::thickness:
  case Kind::depth:
  case Kind::width:
  case Kind::factor:
    return true;
  default:
    return false;
  }
}

// The values of a kind: the edges of 0 and of the calculation's 0.0001, the question's bounds and
// the print bound on each side, and the size bound; a level or a position below 0 too.
std::vector<double> ValuesOf(Kind k) {
  std::vector<double> v = {0.0,    0.00005,  0.0001,   100.0,   100.001,
                           1000.0, 1000.001, 9999.999, 10000.0, 1e15};
  if (k == Kind::level || k == Kind::x_position)
    v.insert(v.end(), {-100.001, -1000.001, -9999.999, -10000.0});
  return v;
}

// The file with item `position` of line `line` (both from 1) written as v.
std::string WithValue(const std::string& text, int line, int position, double v) {
  const std::vector<std::string> lines = plat::split_lines(text);
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i)
    out += (static_cast<int>(i) == line - 1
                ? field_moves::with_item(lines[i], position, plat::general_number(v))
                : lines[i]) +
           "\r\n";
  return out;
}

// The boxes of the check before a run, each as its caption and text; the reader's refusal as the
// one entry "refused" where the project does not open.
struct Checked {
  bool refused = false;
  std::string refusal;
  std::set<std::string> boxes;
};

Checked CheckFiles(const Files& files) {
  qlv_test::TempDir dir;
  for (const auto& [cal, name] : kProjectNames)
    qlv_test::write_text(dir.path() / name, files.at(cal));
  auto prj = std::make_unique<qlv::Project>();
  qlv::MessageRecorder msg;
  Checked c;
  if (!qlv::LoadProjectFiles(*prj, (dir.path() / "P.TJ2").string(), msg)) {
    c.refused = true;
    for (const auto& e : msg.entries)
      c.refusal += e.text;
    return c;
  }
  qlv::MessageRecorder check; // every question answered Yes
  qlv::CheckInputData(*prj, check);
  for (const auto& e : check.entries)
    c.boxes.insert(e.caption + ": " + e.text);
  return c;
}

// A number in the exponent form, as printf's "%E" or the number texts write it.
bool HoldsExponent(const std::string& bytes, std::string* where) {
  static const std::regex exponent("[0-9][Ee][+-][0-9][0-9]");
  std::smatch m;
  if (!std::regex_search(bytes, m, exponent))
    return false;
  const auto at = static_cast<size_t>(m.position(0));
  *where = bytes.substr(at < 40 ? 0 : at - 40, 80);
  return true;
}

// The centroid a vertical or layered wave-absorbing block is weighed at, which the main program
// derives from the block's placement and shape: a hand-edited one reaches the engine alone, whose
// reader refuses it naming the file and line.
bool Derived(const std::string& name) {
  return name == "centroid X" || name == "centroid Y";
}

// The values of a catalogue shape (VNQBLK.CAL's "shape ..." items), which come of a shape file.
bool Shape(const std::string& name) {
  return name.rfind("shape ", 0) == 0;
}

// The calculation's verdict on a tension it computes: no anchor of the catalogue carries what the
// wall needs at the spacing typed (an anchor spacing of 1,000 m), which no rule on the input
// values can foresee; a typed design tension no anchor carries is stopped before the run.
bool VerdictOnResult(const std::string& stop) {
  return stop.rfind("必要張力を満足するアンカーが見つかりませんでした。", 0) == 0;
}

class ValueSizeSweep : public ::testing::TestWithParam<int> {};

TEST_P(ValueSizeSweep, EachValueIsRefusedAskedStoppedOrComputedWithoutAnExponent) {
  std::set<std::string> swept;
  int cases = 0;
  for (const char* id : qlv_test::WalkedIds()) {
    SCOPED_TRACE(id);
    const Files files = qlv_test::walked_input_files(id);
    ASSERT_FALSE(files.empty());
    const input_layout::FieldKinds kinds = input_layout::field_kinds(files);
    const std::map<FieldKey, std::string> names = input_layout::layout_fields(files);
    std::vector<std::tuple<FieldKey, Kind, std::string>> fields;
    for (const auto& [key, k] : kinds.fields) {
      const auto name = names.find(key);
      if (!k.used || !Swept(k.kind) || name == names.end() || shard_of(name->second) != GetParam())
        continue;
      if (swept.insert(name->second).second)
        fields.push_back({key, k.kind, name->second});
    }
    if (fields.empty())
      continue;
    const Checked as_is = CheckFiles(files);
    ASSERT_FALSE(as_is.refused) << as_is.refusal;
    qlv_test::ChangedSample project = qlv_test::build_walked(id);
    ASSERT_NE(project.project, nullptr);
    qlv_test::InProcessRuns runs(project);
    ASSERT_TRUE(runs.ok());
    for (const auto& [key, kind, name] : fields) {
      const auto& [file, line, position] = key;
      SCOPED_TRACE(file + " line " + std::to_string(line) + " item " + std::to_string(position) +
                   " " + input_layout::layout_field(files, key));
      for (double v : ValuesOf(kind)) {
        SCOPED_TRACE(plat::general_number(v));
        ++cases;
        Files edited = files;
        edited[file] = WithValue(files.at(file), line, position, v);
        const Checked c = CheckFiles(edited);
        if (c.refused) {
          EXPECT_NE(c.refusal.find(std::to_string(line) + "行目"), std::string::npos) << c.refusal;
          continue;
        }
        std::string said;
        for (const std::string& box : c.boxes)
          if (!as_is.boxes.count(box))
            said += box;
        // A catalogue shape's value beyond its row has no box: its stop names the block file
        // and the line.
        if (Shape(name) && !eng::in_domain(v, eng::dom::shape_value)) {
          EXPECT_NE(said.find("TB2 の " + std::to_string(line) + " 行目"), std::string::npos)
              << said;
        }
        if (!said.empty())
          continue;
        const std::optional<qlv_test::OutputSet> out = runs.run(file, edited[file]);
        if (!out && Derived(name)) {
          EXPECT_NE(runs.stop().find("(" + file + ") の " + std::to_string(line) + " 行目"),
                    std::string::npos)
              << runs.stop();
          continue;
        }
        if (!out) {
          if (!VerdictOnResult(runs.stop()))
            ADD_FAILURE() << "the check says nothing and the engine stops: " << runs.stop();
          continue;
        }
        for (const auto& [name, bytes] : *out) {
          std::string where;
          EXPECT_FALSE(HoldsExponent(bytes, &where)) << name << ": " << where;
        }
      }
    }
  }
  EXPECT_GT(cases, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, ValueSizeSweep, ::testing::Range(0, kShards));

} // namespace
