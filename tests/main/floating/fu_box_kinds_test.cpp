// The floating-stability dialog's boxes judged from their own layout as the calculation-input
// files are: every number box of the settings file has a kind, and the boxes of the kinds the
// dialog judges are walked: each thickness set above the chambers alone is refused naming its box,
// each x position off the caisson is asked about naming its box. The other kinds are open, each
// with the relation nobody judges.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "main/floating/fu_input_check.h"
#include "main/floating/fu_settings.h"
#include "tests/main/floating/fu_fixture.h"

namespace {

enum class Kind { thickness, x_position, level, depth, length, unit_weight, force };

struct BoxKind {
  Kind kind;
  const char* open; // the relation nobody judges yet; nullptr: walked below
};

// Beside the layout of the settings file, by box.
const std::map<int, BoxKind> kBoxKinds = {
    {0, {Kind::thickness, nullptr}},
    {1, {Kind::unit_weight, "a ballast unit weight below 0 (near 0 becomes the default)"}},
    {3, {Kind::thickness, nullptr}},
    {4, {Kind::unit_weight, "a stabiliser unit weight below 0 (near 0 becomes the default)"}},
    {6, {Kind::length, "a tolerance of |Gx − Cx| below 0"}},
    {7, {Kind::length, "a search pitch below 0, which the search never ends on"}},
    {8, {Kind::thickness, "the mat's thickness against the footing"}},
    {9, {Kind::unit_weight, "the mat's unit weight below 0"}},
    {10, {Kind::thickness, nullptr}},
    {11, {Kind::unit_weight, "a stabiliser unit weight below 0 (near 0 becomes the default)"}},
    {13, {Kind::length, "the allowable freeboard against the caisson's height"}},
    {14, {Kind::length, "the allowable installation margin against the mound's water depth"}},
    {15, {Kind::depth, "the mound's water depth at installation below 0"}},
    {17, {Kind::force, "the load's weight below 0"}},
    {18, {Kind::x_position, nullptr}},
    {19, {Kind::level, "the load's y against the caisson's height"}},
};

TEST(FuBoxKinds, EveryNumberBoxHasAKindAndTheJudgedKindsAreWalked) {
  // The sample caisson: chambers 11.7 high over a 0.8 slab, two across, x 0 to 14.
  const qlv::BlkRec blk = qlv_test::SampleCaisson();
  const double room = blk.KsnH - blk.KsnBottom;
  for (int b = 0; b < qlv::kFuBoxCnt; ++b) {
    const qlv::FuBoxField& fld = qlv::kFuBoxes[b];
    SCOPED_TRACE(fld.Caption);
    const auto it = kBoxKinds.find(b);
    if (fld.IsName) {
      EXPECT_EQ(it, kBoxKinds.end()) << "a name box has no kind";
      continue;
    }
    ASSERT_NE(it, kBoxKinds.end()) << "a number box without a kind";
    if (it->second.open)
      continue;
    qlv::FuInputs in = qlv::FuDefaultInputs();
    qlv::MessageRecorder msg;
    msg.answers.push_back(qlv::MsgAnswer::No);
    switch (it->second.kind) {
    case Kind::thickness:
      in.FuInput[fld.Index] = room + 1.0;
      // The asymmetric calculation places every fill.
      EXPECT_EQ(qlv::FuFillAboveChamber(blk, in, true), b);
      EXPECT_FALSE(qlv::CheckFuInputs(blk, in, true, msg));
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_FALSE(msg.entries[0].question);
      in.FuInput[fld.Index] = room;
      EXPECT_EQ(qlv::FuFillAboveChamber(blk, in, true), -1) << "a fill up to the top";
      break;
    case Kind::x_position:
      in.FuInput[qlv::kFuInLoadW] = 100.0;
      in.FuInput[fld.Index] = 50.0;
      EXPECT_FALSE(qlv::CheckFuInputs(blk, in, false, msg));
      ASSERT_EQ(msg.entries.size(), 1u);
      EXPECT_TRUE(msg.entries[0].question);
      break;
    case Kind::level:
    case Kind::depth:
    case Kind::length:
    case Kind::unit_weight:
    case Kind::force:
      ADD_FAILURE() << "no walk of this kind: put the box on the open list with its reason";
      continue;
    }
    ASSERT_FALSE(msg.entries.empty());
    EXPECT_NE(msg.entries[0].text.find(fld.Caption), std::string::npos) << msg.entries[0].text;
  }
  for (const auto& [b, k] : kBoxKinds)
    EXPECT_TRUE(b >= 0 && b < qlv::kFuBoxCnt && !qlv::kFuBoxes[b].IsName) << "box " << b;
}

} // namespace
