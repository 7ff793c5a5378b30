// The members of caissons and cellular blocks against each other, on a sound two-by-two block
// changed one size or two at a time: which sizes the weight refuses, with which rule, and that a
// size breaking two rules is named by the first alone.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "rules/block_members.h"

namespace {

using eng::KsnItem;

// 10 m high, wide and long, two chambers each way, 0.5 m slab, horizontal footings 1 m long and
// 0.5 m high with 0.3 m haunches: every member has room.
eng::KsnSizes SoundCaisson() {
  eng::KsnSizes s;
  s.footing = eng::Footing::both_horizontal;
  s.n_x = s.n_y = 2;
  s.h = 10, s.slab = 0.5, s.foot_h = 0.5;
  s.b = 10, s.foot_l = 1, s.side_x = 0.4, s.part_x = 0.2;
  s.l = 10, s.side_y = 0.4, s.part_y = 0.2;
  s.haunch = s.haunch_b = 0.2, s.foot_haunch = 0.3;
  s.cell_x[0] = s.cell_x[1] = s.cell_y[0] = s.cell_y[1] = 4.5;
  return s;
}

// A fault by the sizes it comes of and the rule it breaks.
struct Named {
  std::vector<KsnItem> on;
  std::string rule;
  bool operator==(const Named&) const = default;
  friend void PrintTo(const Named& n, std::ostream* os) {
    *os << "{items";
    for (const KsnItem i : n.on)
      *os << ' ' << static_cast<int>(i);
    *os << ", " << n.rule << '}';
  }
};

std::vector<Named> Faults(const eng::KsnSizes& s) {
  std::vector<Named> out;
  for (const eng::KsnFault& f : eng::ksn_member_faults(s)) {
    Named n{{}, f.rule};
    for (const auto& r : f.on)
      n.on.push_back(r.item);
    out.push_back(n);
  }
  return out;
}

// A footing's height and length above 0 (but for a caisson while the marker file admits zero
// sizes), at least its haunch long; a size below 0 breaks "above 0" too and is named once.
TEST(KsnMemberFaults, FootingSizesByBlockAndMarkerFile) {
  const std::string below0 = "0 未満です", not_above0 = "0 以下です";
  const Named height_below0{{KsnItem::foot_h}, below0}, height_0{{KsnItem::foot_h}, not_above0},
      length_0{{KsnItem::foot_l}, not_above0},
      shorter_than_haunch{{KsnItem::foot_l, KsnItem::foot_haunch}, below0};
  struct Case {
    const char* what;
    bool caisson, zero_sizes;
    double foot_h, foot_l, foot_haunch;
    std::vector<Named> faults;
  } const cases[] = {
      {"the sound caisson", true, false, 0.5, 1, 0.3, {}},
      {"a footing of length 0", true, false, 0.5, 0, 0, {length_0}},
      {"a footing of height 0", true, false, 0, 1, 0.3, {height_0}},
      {"a footing 0.0001 long", true, false, 0.5, 0.0001, 0, {}},
      {"a footing as long as its haunch", true, false, 0.5, 0.3, 0.3, {}},
      {"a footing 0.01 shorter than its haunch",
       true,
       false,
       0.5,
       0.29,
       0.3,
       {shorter_than_haunch}},
      {"length 0 under a haunch", true, false, 0.5, 0, 0.3, {length_0, shorter_than_haunch}},
      {"a caisson's footing of length 0 with the marker file", true, true, 0.5, 0, 0, {}},
      {"a cellular block's footing of length 0 with the marker file",
       false,
       true,
       0.5,
       0,
       0,
       {length_0}},
      {"a footing of height -0.1", true, false, -0.1, 1, 0.3, {height_below0}},
      {"height -0.1 with the marker file", true, true, -0.1, 1, 0.3, {height_below0}},
      {"height -0.1 and length 0", true, false, -0.1, 0, 0, {height_below0, length_0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::KsnSizes s = SoundCaisson();
    s.caisson = c.caisson;
    s.zero_sizes = c.zero_sizes;
    s.foot_h = c.foot_h;
    s.foot_l = c.foot_l;
    s.foot_haunch = c.foot_haunch;
    EXPECT_EQ(Faults(s), c.faults);
  }
}

} // namespace
