// Every numeric field of the four calculation-input files carries a kind from its layout, and the
// fields of the kinds whose relations the walks judge are all walked: each unit weight in use lies
// in a group of its material's weights (unit_weight_groups) or is its material's only one and
// judged by its domain; each level in use lies in a stack that a walk breaks (level_stacks); each
// factor has the role the factor walk judges it by. A field of the layouts that no group, stack or
// role reaches fails here, naming the file, line and item and the statement's field there.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/e2e/field_moves.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tools/samples/sample_projects.h"

namespace {

using field_moves::field_of;
using input_layout::FieldKey;
using input_layout::Kind;

// Fields in use that no walk of the layouts breaks yet, by a part of the layout's name and their
// kind: each is open work, not a field to leave out. Where a relation row judges the field, the
// entry names it and says what the walk lacks; the row itself is tested with its own breaches. An
// entry that a group or stack has come to hold fails below, so the list shrinks as the walks grow.
struct Open {
  const char* name;
  Kind kind;
  const char* missing; // what is not walked, and the row that judges the field where there is one
};
// Every field of the layouts in use is walked now; a new kind or field that no walk reaches goes
// here with what is missing until a walk takes it.
const std::vector<Open> kNotYetJudged = {};

const Open* open_entry(const std::string& name, Kind kind) {
  for (const Open& o : kNotYetJudged)
    if (o.kind == kind && name.find(o.name) != std::string::npos)
      return &o;
  return nullptr;
}

// Where the walk of each kind looks. No default: a new kind does not compile until it has one.
enum class Walk {
  domains,      // judged one by one by its domain (input_domain_sweep_test.cpp)
  unit_weights, // in a group of its material's unit weights (unit_weight_relations_test.cpp)
  stacks,       // in a stack of levels and positions a walk breaks (level_stacks_test.cpp,
                // wave_point_relations_test.cpp, block_plane_walk_test.cpp,
                // position_walk_test.cpp)
  seismic,      // every seismic coefficient in use, by its group (seismic_walk_test.cpp)
  factors,      // every factor in use, by the role its layout gives it (factor_walk_test.cpp)
  none,         // no walk yet: every field in use is on the open list
};

Walk walk_of(Kind k) {
  switch (k) {
  case Kind::unit_weight:
    return Walk::unit_weights;
  case Kind::level:
  case Kind::x_position:
  case Kind::thickness:
  case Kind::depth:
  case Kind::width:
    return Walk::stacks;
  case Kind::factor:
    return Walk::factors;
  case Kind::seismic:
    return Walk::seismic;
  case Kind::length:
  case Kind::angle:
  case Kind::coefficient:
  case Kind::force:
  case Kind::pressure:
  case Kind::count:
  case Kind::code:
  case Kind::other:
    return Walk::domains;
  }
  return Walk::none;
}

// The walks that take every field of their kind in use themselves, failing on one they cannot
// judge, against those that look only at the items their groups and stacks hold.
bool walks_every_one(Walk w) {
  return w == Walk::domains || w == Walk::seismic || w == Walk::factors;
}

std::string where(const FieldKey& k) {
  return std::get<0>(k) + " " + std::to_string(std::get<1>(k)) + " 行目 " +
         std::to_string(std::get<2>(k)) + " 番目";
}

// The place with the statement's field there and its indices ("JbGammaA[2,1,0]"), and the
// name the kinds give it where that says more.
std::string field_at(const std::map<std::string, std::string>& files, const FieldKey& k,
                     const std::string& name) {
  const std::string field = input_layout::layout_field(files, k);
  if (field.empty() || field == name)
    return where(k) + " " + name;
  return where(k) + " " + field + " (" + name + ")";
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
    files_ = qlv_test::walked_input_files(GetParam());
    ASSERT_EQ(files_.size(), 4u) << "the project's calculation-input files were not written";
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
            << where(key) << " " << input_layout::layout_field(files_, key) << " \"" << items[p - 1]
            << "\" has no kind";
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
          << field_at(files_, key, f.name) << " is judged by no domain";
      continue;
    }
    EXPECT_TRUE(walked.count(key) || open_entry(f.name, f.kind))
        << field_at(files_, key, f.name) << " lies in no group of unit weights the walk tries";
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
    EXPECT_TRUE(walked.count(key) || open_entry(f.name, f.kind))
        << field_at(files_, key, f.name) << " lies in no stack of levels a walk breaks";
  }
  EXPECT_GT(used, 0) << "no level in use: the layout walk reached nothing";
}

// Every field in use lies where the walk of its kind looks, or on the open list with the relation
// that is missing; a factor has its role and a seismic coefficient its group.
TEST_P(LayoutKinds, EveryFieldInUseLiesWhereTheWalkOfItsKindLooks) {
  const input_layout::FieldKinds kinds = input_layout::field_kinds(files_);
  const std::set<FieldKey> weights = grouped(files_), stacks = stacked(files_);
  const input_layout::LayoutDomains domains(files_);
  for (const auto& [key, f] : kinds.fields) {
    if ((f.kind == Kind::factor || f.kind == Kind::seismic) && f.role.empty())
      ADD_FAILURE() << where(key) << " (" << f.name << ") has no role";
    if (!f.used)
      continue;
    bool walked = false;
    switch (walk_of(f.kind)) {
    case Walk::domains:
    case Walk::seismic: // the walk takes every one in use and fails on a group it does not know
      walked = true;
      break;
    case Walk::unit_weights:
      walked = weights.count(key) ||
               (f.alone && domains.at(std::get<0>(key), std::get<1>(key), std::get<2>(key)).kind !=
                               eng::Domain::finite);
      break;
    case Walk::stacks:
      walked = stacks.count(key) > 0;
      break;
    case Walk::factors:
      walked = !f.role.empty();
      break;
    case Walk::none:
      break;
    }
    EXPECT_TRUE(walked || open_entry(f.name, f.kind))
        << where(key) << " (" << f.name << ", " << input_layout::kind_name(f.kind)
        << ") is in use where no walk of its kind looks";
  }
}

// An open entry that no sample shows unwalked is walked now or reached by no sample; either way
// it no longer tells what is missing.
TEST(LayoutKindsOpen, EveryOpenEntryIsStillFoundUnwalkedInASample) {
  std::set<const Open*> still_open;
  for (const char* id : qlv_test::WalkedIds()) {
    const auto files = qlv_test::walked_input_files(id);
    ASSERT_EQ(files.size(), 4u) << id;
    std::set<FieldKey> walked = grouped(files);
    const std::set<FieldKey> levels = stacked(files);
    walked.insert(levels.begin(), levels.end());
    for (const auto& [key, f] : input_layout::field_kinds(files).fields)
      if (f.used && !walks_every_one(walk_of(f.kind)) && !f.alone && !walked.count(key))
        if (const Open* o = open_entry(f.name, f.kind))
          still_open.insert(o);
  }
  for (const Open& o : kNotYetJudged)
    EXPECT_TRUE(still_open.count(&o)) << o.name << " (" << input_layout::kind_name(o.kind)
                                      << ") is walked now, or in no project: take it off the "
                                         "open list";
}

// Fields that no calculation uses, by the start of their name without numbers: the layouts carry
// them for the drawings or for older data.
const char* const kNeverComputed[] = {
    "slot  label ",            // the block's label point: the drawing's
    "SpX",                     // the dimension lines' points: the drawing's
    "SpY",                     //
    "HikiOldTideLv",           // older receding-wave tides, carried for the check list
    "KntToeY",                 // the toe points' levels: the figure's
    "slot  gamma(), old data", // converted once from older data
    "slot  gamma derived",     // kind 4's: the weight stage derives them again from W, V, B·H·L
};

bool never_computed(const std::string& field) {
  for (const char* n : kNeverComputed)
    if (field.rfind(n, 0) == 0)
      return true;
  return false;
}

// Every field of the layouts that a calculation can use, of each kind it takes, is in use in some
// project the walks look at (the samples and the walk projects): else no walk reaches it.
TEST(LayoutKindsUse, EveryFieldOfTheLayoutsIsInUseInSomeProject) {
  std::set<std::string> declared, used;
  for (const char* id : qlv_test::WalkedIds()) {
    const auto files = qlv_test::walked_input_files(id);
    ASSERT_EQ(files.size(), 4u) << id;
    for (const auto& [key, f] : input_layout::field_kinds(files).fields) {
      if (f.kind == Kind::other || !f.unread.empty())
        continue;
      const std::string field = field_of(f.name) + " (" + input_layout::kind_name(f.kind) + ")";
      declared.insert(field);
      if (f.used)
        used.insert(field);
    }
  }
  for (const std::string& f : declared) {
    if (!never_computed(f)) {
      EXPECT_TRUE(used.count(f)) << f << " is in use in no project the walks look at";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, LayoutKinds, ::testing::ValuesIn(qlv_test::WalkedIds()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
