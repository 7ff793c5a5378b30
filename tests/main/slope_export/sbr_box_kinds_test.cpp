// The harbour-standard window's section boxes (kept in ".SBB", read by the eccentric inclined
// load check and the slope-stability export) judged from their own layout as the calculation-input
// files are: every box has a kind, and the boxes of the kinds the export judges are walked: each
// mound level moved 1 m across the other level of its side stops the export naming that side's
// bottom, and at the other level passes. The other kinds are open, each with the relation nobody
// judges.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "main/eccload/harbour.h"
#include "main/slope_export/export_input.h"

namespace {

enum class Kind {
  mound_level,
  level,
  width,
  slope,
  angle,
  unit_weight,
  pressure,
  gradient,
  height
};

struct BoxKind {
  Kind kind;
  const char* open; // the relation nobody judges yet; nullptr: walked below
};

// Beside the layout of the section boxes, by box.
const std::map<int, BoxKind> kBoxKinds = {
    {0, {Kind::width, "a mound shoulder width below 0"}},
    {1, {Kind::slope, "a mound slope below 0"}},
    {2, {Kind::width, "a mound shoulder width below 0"}},
    {3, {Kind::slope, "a mound slope below 0"}},
    {4, {Kind::level, "the wall's base against the mound's tops (a top above it: cover stones)"}},
    {5, {Kind::angle, "the mound's φ"}},
    {6, {Kind::unit_weight, "the mound's submerged unit weight below its saturated one"}},
    {7, {Kind::unit_weight, "the mound's submerged unit weight below its wet one"}},
    {8, {Kind::pressure, "the mound's cohesion below 0"}},
    {9, {Kind::gradient, "the mound's cohesion gradient"}},
    {10, {Kind::angle, "the supporting layer's φ"}},
    {11,
     {Kind::unit_weight, "the supporting layer's submerged unit weight below its saturated one"}},
    {12, {Kind::unit_weight, "the supporting layer's submerged unit weight below its wet one"}},
    {13, {Kind::pressure, "the supporting layer's cohesion below 0"}},
    {14, {Kind::gradient, "the supporting layer's cohesion gradient"}},
    {15, {Kind::mound_level, nullptr}},
    {16, {Kind::mound_level, nullptr}},
    {17, {Kind::mound_level, nullptr}},
    {18, {Kind::mound_level, nullptr}},
    {19, {Kind::width, "a foot-protection block's width below 0"}},
    {20, {Kind::height, "a foot-protection block's height against the mound's top"}},
    {21, {Kind::width, "a foot-protection block's width below 0"}},
    {22, {Kind::height, "a foot-protection block's height against the mound's top"}},
    {23, {Kind::unit_weight, "the foot-protection blocks' unit weight against the water's"}},
    {24, {Kind::unit_weight, "the mound's submerged unit weight (see 6, 7)"}},
    {25, {Kind::unit_weight, "the supporting layer's submerged unit weight (see 11, 12)"}},
};

// Sound mound levels: tops -11.5, bottoms -14.
qlv::HarbourExportInput Sound() {
  qlv::HarbourExportInput in;
  in.TxtSbr[4] = in.TxtSbr[15] = in.TxtSbr[17] = -11.5;
  in.TxtSbr[16] = in.TxtSbr[18] = -14.0;
  return in;
}

TEST(SbrBoxKinds, EveryBoxHasAKindAndTheMoundLevelsAreWalked) {
  ASSERT_EQ(qlv::MoundBottomAboveTop(Sound()), -1);
  for (int b = 0; b < qlv::kSbrCnt; ++b) {
    SCOPED_TRACE(qlv::kSbrFields[b].caption);
    const auto it = kBoxKinds.find(b);
    ASSERT_NE(it, kBoxKinds.end()) << "a box without a kind";
    if (it->second.open)
      continue;
    switch (it->second.kind) {
    case Kind::mound_level: {
      // The other level of the side, and the side's bottom box that a stop names.
      const bool top = b == 15 || b == 17;
      const int other = top ? b + 1 : b - 1, bottom = top ? b + 1 : b;
      qlv::HarbourExportInput in = Sound();
      in.TxtSbr[b] = in.TxtSbr[other] + (top ? -1.0 : 1.0);
      EXPECT_EQ(qlv::MoundBottomAboveTop(in), bottom);
      qlv::MessageRecorder msg;
      EXPECT_FALSE(qlv::SdwMoundSound(in, msg));
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_NE(msg.entries[0].text.find(std::string(qlv::kSbrFields[bottom].caption) +
                                         "を確認して下さい。"),
                std::string::npos)
          << msg.entries[0].text;
      in.TxtSbr[b] = in.TxtSbr[other];
      EXPECT_EQ(qlv::MoundBottomAboveTop(in), -1) << "a mound of no height";
      break;
    }
    case Kind::level:
    case Kind::width:
    case Kind::slope:
    case Kind::angle:
    case Kind::unit_weight:
    case Kind::pressure:
    case Kind::gradient:
    case Kind::height:
      ADD_FAILURE() << "no walk of this kind: put the box on the open list with its reason";
      break;
    }
  }
  for (const auto& [b, k] : kBoxKinds)
    EXPECT_TRUE(b >= 0 && b < qlv::kSbrCnt) << "box " << b;
}

} // namespace
