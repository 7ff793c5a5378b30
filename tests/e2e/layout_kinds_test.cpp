// Every numeric field of the four calculation-input files carries a kind from its layout, and the
// fields of the kinds whose relations the walks judge are all walked: each unit weight in use lies
// in a group of its material's weights (unit_weight_groups) or is its material's only one and
// judged by its domain; each level in use lies in a stack that a walk breaks (level_stacks). A
// field of the layouts that no group or stack holds fails here, naming the file, line and item.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/support/changed_sample.h"
#include "tools/samples/sample_projects.h"

namespace {

using input_layout::FieldKey;
using input_layout::Kind;

// Fields in use whose relation no page and no engine judges yet, by the start of the layout's
// name: each is open work, not a field to leave out. An entry that a group or stack has come to
// hold fails below, so the list shrinks as the walks grow.
struct Open {
  const char* name;
  const char* missing; // the relation nobody judges
};
const Open kNotYetJudged[] = {
    {"MoritsuchiY(", "the embankment's points against the crown and the top action point"},
};

const Open* open_entry(const std::string& name) {
  for (const Open& o : kNotYetJudged)
    if (name.rfind(o.name, 0) == 0)
      return &o;
  return nullptr;
}

std::string where(const FieldKey& k) {
  return std::get<0>(k) + " " + std::to_string(std::get<1>(k)) + " 行目 " +
         std::to_string(std::get<2>(k)) + " 番目";
}

std::vector<std::string> items_of(const std::string& line) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    const size_t comma = line.find(',', from);
    out.push_back(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos)
      return out;
    from = comma + 1;
  }
}

class LayoutKinds : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    files_ = qlv_test::sample_input_files(GetParam());
    ASSERT_EQ(files_.size(), 4u) << "the sample's calculation-input files were not written";
  }
  std::map<std::string, std::string> files_;
};

TEST_P(LayoutKinds, EveryFieldOfTheFourFilesHasAKindAndEveryKindAField) {
  const input_layout::FieldKinds kinds = input_layout::field_kinds(files_);
  std::set<FieldKey> seen;
  for (const auto& [file, bytes] : files_) {
    const std::vector<std::string> lines = plat::split_lines(bytes);
    for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
      if (kinds.text_lines.count({file, n}))
        continue;
      const std::vector<std::string> items = items_of(lines[static_cast<size_t>(n - 1)]);
      for (int p = 1; p <= static_cast<int>(items.size()); ++p) {
        const FieldKey key{file, n, p};
        seen.insert(key);
        EXPECT_TRUE(kinds.fields.count(key))
            << where(key) << " \"" << items[p - 1] << "\" has no kind";
      }
    }
  }
  // A kind given where the file holds no item: the layout's lines are counted wrongly.
  for (const auto& [key, kind] : kinds.fields)
    EXPECT_TRUE(seen.count(key)) << where(key) << " (" << kind.name << ") is not in the file";
  for (const auto& [file, n] : kinds.text_lines)
    for (int p = 1; p <= 2; ++p)
      EXPECT_FALSE(kinds.fields.count({file, n, p})) << file << " " << n << " is a text line";
}

// The items the unit-weight walk tries and the items of the stacks the level walks break.
std::set<FieldKey> grouped(const std::map<std::string, std::string>& files) {
  std::set<FieldKey> out;
  for (const input_layout::UnitWeightGroup& g : input_layout::unit_weight_groups(files)) {
    out.insert({g.file, g.submerged.line, g.submerged.position});
    for (const input_layout::FileItem& a : g.in_air)
      out.insert({g.file, a.line, a.position});
  }
  return out;
}

std::set<FieldKey> stacked(const std::map<std::string, std::string>& files) {
  std::set<FieldKey> out;
  for (const input_layout::LevelStack& s : input_layout::level_stacks(files))
    out.insert(s.items.begin(), s.items.end());
  return out;
}

TEST_P(LayoutKinds, EveryUnitWeightInUseLiesInAGroupOfItsMaterial) {
  const input_layout::FieldKinds kinds = input_layout::field_kinds(files_);
  const std::set<FieldKey> walked = grouped(files_);
  const input_layout::LayoutDomains domains(files_);
  int used = 0;
  for (const auto& [key, f] : kinds.fields) {
    if (f.kind != Kind::unit_weight || !f.used)
      continue;
    ++used;
    if (f.alone) {
      // Nothing to order it by: its domain is its walk.
      EXPECT_NE(domains.at(std::get<0>(key), std::get<1>(key), std::get<2>(key)).kind,
                eng::Domain::finite)
          << where(key) << " (" << f.name << ") is judged by no domain";
      continue;
    }
    EXPECT_TRUE(walked.count(key) || open_entry(f.name))
        << where(key) << " (" << f.name << ") lies in no group of unit weights the walk tries";
  }
  EXPECT_GT(used, 0) << "no unit weight in use: the layout walk reached nothing";
}

TEST_P(LayoutKinds, EveryLevelInUseLiesInAStackAWalkBreaks) {
  const input_layout::FieldKinds kinds = input_layout::field_kinds(files_);
  const std::set<FieldKey> walked = stacked(files_);
  int used = 0;
  for (const auto& [key, f] : kinds.fields) {
    if (f.kind != Kind::level || !f.used)
      continue;
    ++used;
    EXPECT_TRUE(walked.count(key) || open_entry(f.name))
        << where(key) << " (" << f.name << ") lies in no stack of levels a walk breaks";
  }
  EXPECT_GT(used, 0) << "no level in use: the layout walk reached nothing";
}

// An open entry that no sample shows unwalked is walked now or reached by no sample; either way
// it no longer tells what is missing.
TEST(LayoutKindsOpen, EveryOpenEntryIsStillFoundUnwalkedInASample) {
  std::set<std::string> still_open;
  for (const qlv::samples::Sample& s : qlv::samples::AllSamples()) {
    const auto files = qlv_test::sample_input_files(s.id);
    ASSERT_EQ(files.size(), 4u) << s.id;
    std::set<FieldKey> walked = grouped(files);
    const std::set<FieldKey> levels = stacked(files);
    walked.insert(levels.begin(), levels.end());
    for (const auto& [key, f] : input_layout::field_kinds(files).fields)
      if (f.used && (f.kind == Kind::level || f.kind == Kind::unit_weight) && !f.alone &&
          !walked.count(key) && open_entry(f.name))
        still_open.insert(open_entry(f.name)->name);
  }
  for (const Open& o : kNotYetJudged)
    EXPECT_TRUE(still_open.count(o.name))
        << o.name << " is walked now, or in no sample: take it off the open list";
}

std::vector<const char*> SampleIds() {
  std::vector<const char*> out;
  for (const qlv::samples::Sample& s : qlv::samples::AllSamples())
    out.push_back(s.id);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Samples, LayoutKinds, ::testing::ValuesIn(SampleIds()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
