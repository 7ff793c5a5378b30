// The settlement move over every level and x position of the layouts: each field of those kinds
// that a run puts to work, in every walked project, is lowered by the settlement or shifted by the
// horizontal shift in the calculation-input files written after the move, or is one of the
// data the move leaves by its rule (the water and the tables measured where they are). A new
// level that the move leaves in place fails here by its layout name.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "main/blocks/data_move.h"
#include "platform/text_file.h"
#include "tests/e2e/input_domain_layout.h"
#include "tests/e2e/support/walk_projects.h"

namespace {

using input_layout::FieldKey;
using input_layout::Kind;

constexpr double kSettlement = 0.37, kShift = 0.23;
constexpr double kEndless = 999;

// The data the move keeps, by a part of the layout's name, with why.
struct Kept {
  const char* name;
  const char* why;
};
const std::vector<Kept> kKept = {
    {"CaseTide", "a tide level belongs to the sea, not to the wall"},
    {"CaseRwl", "the residual water level stands behind the wall whatever it settles"},
    {"FaiLv", "the levels of the φ table are those of the boring where N was counted"},
};

const Kept* kept(const std::string& name) {
  for (const Kept& k : kKept)
    if (name.find(k.name) != std::string::npos)
      return &k;
  return nullptr;
}

// Where a field of the layouts holds nothing to move although its record is in use: a vertex of a
// block's outline array beyond the block's vertex count, an end of a surcharge row that was never
// typed (both its ends 0, so the row has no range), a surcharge end of 999, which stands for a
// load without end landward, or the base point (0, 0) of a polygon, whose vertices are then
// absolute and move themselves.
class Empty {
public:
  Empty(const input_layout::FieldKinds& kinds,
        const std::map<std::string, std::vector<std::string>>& lines)
      : lines_(lines) {
    for (const auto& [key, field] : kinds.fields)
      by_name_[field.name] = key;
  }

  bool operator()(const std::string& name) const {
    for (const char* array : {"KsnVtxY(", "LbkVtxY(", "KsnVtxX(", "LbkVtxX("}) {
      const auto at = name.find(array);
      if (at == std::string::npos)
        continue;
      const std::string count_name = name.substr(0, at + 3) + "VtxCnt";
      const int v = std::stoi(name.substr(at + std::string(array).size()));
      return v >= static_cast<int>(value(count_name));
    }
    if (const auto at = name.find("placement Y"); at != std::string::npos) {
      const std::string slot = name.substr(0, at);
      return value(slot + "Kind") == qlv::kKindPolygon && value(slot + "placement X") == 0 &&
             value(name) == 0;
    }
    for (const auto& [one, other] :
         {std::pair{"JskajyuX1", "JskajyuX2"}, {"JskajyuX2", "JskajyuX1"}}) {
      const auto at = name.find(one);
      if (at == std::string::npos)
        continue;
      std::string partner = name;
      partner.replace(at, std::string(one).size(), other);
      return (value(name) == 0 && value(partner) == 0) ||
             (std::string(one) == "JskajyuX2" && value(name) == kEndless);
    }
    return false;
  }

private:
  double value(const std::string& name) const {
    const auto& [file, line, position] = by_name_.at(name);
    return input_layout::real_item(lines_.at(file), line, position);
  }

  const std::map<std::string, std::vector<std::string>>& lines_;
  std::map<std::string, FieldKey> by_name_;
};

std::map<std::string, std::vector<std::string>>
lines_of(const std::map<std::string, std::string>& files) {
  std::map<std::string, std::vector<std::string>> out;
  for (const auto& [name, bytes] : files)
    out[name] = plat::split_lines(bytes);
  return out;
}

TEST(SettlementWalk, EveryLevelAndPositionInUseMovesOrIsKeptByRule) {
  std::map<std::string, int> kept_seen;
  for (const char* id : qlv_test::WalkedIds()) {
    SCOPED_TRACE(id);
    const auto before = qlv_test::walked_input_files(id);
    ASSERT_FALSE(before.empty());
    auto moved = qlv_test::build_walked(
        id, [](qlv::Project& p) { qlv::MoveBySettlement(p, kSettlement, kShift); });
    ASSERT_NE(moved.project, nullptr);
    const auto after = qlv_test::input_files_of(moved);
    ASSERT_FALSE(after.empty());
    const auto lines0 = lines_of(before), lines1 = lines_of(after);
    const input_layout::FieldKinds kinds = input_layout::field_kinds(before);
    const Empty empty(kinds, lines0);
    for (const auto& [key, field] : kinds.fields) {
      if (!field.used || (field.kind != Kind::level && field.kind != Kind::x_position) ||
          empty(field.name))
        continue;
      const auto& [file, line, position] = key;
      const double v0 = input_layout::real_item(lines0.at(file), line, position);
      const double v1 = input_layout::real_item(lines1.at(file), line, position);
      const std::string where = file + " line " + std::to_string(line) + " item " +
                                std::to_string(position) + " " + field.name;
      if (const Kept* k = kept(field.name)) {
        ++kept_seen[k->name];
        EXPECT_EQ(v1, v0) << where << " is kept: " << k->why;
        continue;
      }
      const double want = field.kind == Kind::level ? v0 - kSettlement : v0 + kShift;
      EXPECT_NEAR(v1, want, 1e-6) << where << " (" << input_layout::kind_name(field.kind)
                                  << ") was " << v0 << " and is not moved by the settlement move";
    }
  }
  // A kept entry that no project puts in use keeps nothing under test.
  for (const Kept& k : kKept)
    EXPECT_GT(kept_seen[k.name], 0) << k.name << " is in use in no walked project";
}

} // namespace
