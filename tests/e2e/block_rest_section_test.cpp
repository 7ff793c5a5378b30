// A block resting on a related block of a study point without being related to it, and an
// L-shaped block with an inclined front whose dimensions build no section. The first asks (its
// weight is left out of the point), naming the point and the block, for every kind of block in
// any slot, slot A among them; the second stops, naming the block and the boxes, in the check
// before a run and in QLVCAL on a hand-edited file, while its sound neighbours compute. The
// walk over every walked project takes each related block that lies on another related block
// of its point out of that point, with expectations from the outlines' levels alone.
//
// The block wall sample: A 4.0 x 2.5 from (0, -5), B 3.2 x 2.5 on it, C 2.4 x 2.5 on B; study
// point a at (0, 0) counts C, b at (0, -2.5) B and C, c at (0, -5) all three. The walk project
// l_block_inclined: block A at (0, -3), H 5.0, Tt 0.5, Ha 0.65, Fb 0.7, L 3.6, Tz 0.45, Lz 0.85,
// Fa 0.55, Sh 0.2; its record in VNQBLK.CAL opens on line 3 and its dimensions start on line 15.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "main/check/check_common.h"
#include "main/check/input_check.h"
#include "main/project/block_outline.h"
#include "main/project/project.h"
#include "main/section/block_label.h"
#include "platform/messages.h"
#include "rules/relations/blocks.h"
#include "rules/relations/points.h"
#include "rules/relations/relation.h"
#include "tests/e2e/relation_breaches.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/support/program_folder.h"

namespace relation_test {

using qlv::Project;

// The walk project's inclined block with its boxes retyped as its dialog would store them.
void Inclined(Project& p, void (*retype)(qlv::BlkRec&)) {
  qlv_test::InclinedFrontLBlock(p);
  retype(p.BlkDat[0]);
  qlv::CalcBlkOutline(p, 0);
}

// Block C of the block wall moved to slot A and block A to slot C, each keeping its letter and
// the study points that count it.
void TopBlockInSlotA(Project& p) {
  std::swap(p.BlkDat[0], p.BlkDat[2]);
  std::swap(p.BlkNo[0], p.BlkNo[2]);
  for (qlv::KntRec& k : p.KntDat)
    std::swap(k.RelBlk[0], k.RelBlk[2]);
}

const Breaches kBlockRestSectionBreaches = {
    {"unrelated_block_on_related",
     {{"c leaves out C, which rests on B", "block_wall",
       [](Project& p) { p.KntDat[2].RelBlk[2] = 0; },
       "   検討 c点   ブロックC   載っている関連ブロック ブロックB", ""},
      {"b leaves out C", "block_wall", [](Project& p) { p.KntDat[1].RelBlk[2] = 0; },
       "   検討 b点   ブロックC   載っている関連ブロック ブロックB", ""},
      {"C in slot A, left out of c", "block_wall",
       [](Project& p) {
         TopBlockInSlotA(p);
         p.KntDat[2].RelBlk[0] = 0;
       },
       "   検討 c点   ブロックC   載っている関連ブロック ブロックB", ""},
      // The coverage sample's catalogue block B stands on the cellular block A at 0.0.
      {"Sec.2 leaves out the wave-absorbing block on the cellular block", "coverage",
       [](Project& p) { p.KntDat[1].RelBlk[1] = 0; },
       "   検討 Sec.2   ブロックB   載っている関連ブロック ブロックA", ""}}},
    // θ = atan2(Lz, H - Ha); the values in the lines are the hand figures of each fault.
    {"lbk_inclined_section",
     {{"Ha 5.2 above H 5.0", "l_block",
       [](Project& p) { Inclined(p, [](qlv::BlkRec& b) { b.LbkDimH[2] = 5.2; }); },
       "  ブロックA   Ha:前壁鉛直部高がH：全高以上で、前壁が傾斜しません   Ha = 5.200 ,   H = "
       "5.000",
       "(VNQBLK.CAL) の 15 行目からのブロックAのL型ブロック(前壁傾斜)の寸法では断面が成り立ちません"
       "。Ha:前壁鉛直部高がH：全高以上で、前壁が傾斜しません（Ha 5.2、H 5）。"},
      {"Ha 0.45 below Tt 0.5", "l_block",
       [](Project& p) { Inclined(p, [](qlv::BlkRec& b) { b.LbkDimH[2] = 0.45; }); },
       "  ブロックA   Ha:前壁鉛直部高がTt：底版厚より小さく、前壁の傾斜部が底版の中から始まります  "
       " Ha = 0.450 ,   Tt = 0.500",
       "Ha:前壁鉛直部高がTt：底版厚より小さく、前壁の傾斜部が底版の中から始まります（Ha 0.45、Tt "
       "0.5）。"},
      // Ha 2.6: P11 at Tz / cos θ - Lz (Ha - Tt) / (H - Ha) = 0.45 x 2.546075 / 2.4 - 0.74375.
      {"Ha 2.6: the back face meets the slab in front of the foot", "l_block",
       [](Project& p) { Inclined(p, [](qlv::BlkRec& b) { b.LbkDimH[2] = 2.6; }); },
       "では、前壁の背面が底版の上面で前壁の前面より海側に出ます   底版上面での前壁背面のX = "
       "-0.266 ,   前壁前面のX = 0.000",
       "前壁の背面が底版の上面で前壁の前面より海側に出ます（底版上面での前壁背面のX -0.266361、前壁"
       "前面のX 0）。"},
      // Tt and Ha 4.7: sin θ = 0.85 / √0.8125, P4 at 5.0 - 0.65 sin θ = 4.387.
      {"a slab of 4.7 under the haunch line's top", "l_block",
       [](Project& p) { Inclined(p, [](qlv::BlkRec& b) { b.LbkDimH[1] = b.LbkDimH[2] = 4.7; }); },
       "では、ハンチ線の上端が底版の上面より上にありません   ハンチ線上端の高さ = 4.387 ,   Tt = "
       "4.700",
       "ハンチ線の上端が底版の上面より上にありません（ハンチ線上端の高さ 4.38706、Tt 4.7）。"},
      // P14 at Lz + Tz cos θ - Sh tan θ sin θ = 1.284 behind L - Fa = 1.2.
      {"Fa 2.4 reaching the back face", "l_block",
       [](Project& p) { Inclined(p, [](qlv::BlkRec& b) { b.LbkDimL[3] = 2.4; }); },
       "より陸側にあります   扶壁天端での前壁背面のX = 1.284 ,   L－Fa = 1.200",
       "がL：全奥行－Fa：扶壁控除長さより陸側にあります（扶壁天端での前壁背面のX 1.28415、L－Fa "
       "1.2）。"}}},
};

} // namespace relation_test

namespace {

using qlv::Project;

// The check before a run with every question answered Yes: the row's box, or none.
const qlv::MessageRecorder::Entry* CheckedBox(qlv_test::ChangedSample& s, const eng::Relation& r,
                                              qlv::MessageRecorder& msg) {
  qlv::CheckInputData(*s.project, msg);
  return qlv_test::box_of(msg, r);
}

// The block wall sample's block C (slot 2, on B's top at 0.0) made a block of another kind
// standing there, as each kind's dialog stores it, from the sample that has that kind.
struct KindOnB {
  const char* what;
  void (*make)(Project& p);
};

const Project& SampleProject(const char* id) {
  static std::map<std::string, std::unique_ptr<Project>> built;
  auto& p = built[id];
  if (!p)
    p = std::move(qlv_test::build_changed_sample(id, [](Project&) {}).project);
  return *p;
}

void CopyBlockToC(Project& p, const qlv::BlkRec& from) {
  p.BlkDat[2] = from;
  qlv::CalcBlkOutline(p, 2);
  qlv::CalcBlkLabelPoint(p, 2);
}

const KindOnB kKindsOnB[] = {
    {"polygon",
     [](Project& p) {
       qlv::BlkRec& b = p.BlkDat[2];
       b.Kind = qlv::kKindPolygon;
       b.NinX = b.NinY = 0.0;
       b.NinVtxX.fill(qlv::kUnset);
       b.NinVtxY.fill(qlv::kUnset);
       const double xs[] = {0, 0, 1.6, 2.4}, ys[] = {0, 2.5, 2.5, 0};
       for (int i = 0; i < 4; ++i)
         b.NinVtxX[i] = xs[i], b.NinVtxY[i] = ys[i];
       b.NinVtxCnt = 4;
     }},
    {"rectangle", [](Project&) {}},
    {"caisson",
     [](Project& p) {
       qlv::BlkRec b = SampleProject("caisson").BlkDat[0];
       b.KsnX = 0.0, b.KsnY = 0.0;
       CopyBlockToC(p, b);
     }},
    {"cellular block",
     [](Project& p) {
       qlv::BlkRec b = SampleProject("coverage").BlkDat[0];
       b.KsnX = 0.0, b.KsnY = 0.0;
       CopyBlockToC(p, b);
     }},
    {"vertical wave-absorbing block", [](Project& p) { relation_test::UprightC(p, 1.2); }},
    {"L-shaped block",
     [](Project& p) {
       qlv::BlkRec b = SampleProject("l_block").BlkDat[0];
       b.LbkX = 0.0, b.LbkY = 0.0;
       CopyBlockToC(p, b);
     }},
    {"layered wave-absorbing block",
     [](Project& p) {
       const Project& cov = SampleProject("coverage");
       qlv::BlkRec b = cov.BlkDat[1];
       p.ShbDat[0] = cov.ShbDat[b.ShbIdx];
       p.ShbCnt = 1;
       b.ShbIdx = 0;
       b.ShbX = 0.0, b.ShbY = 0.0;
       CopyBlockToC(p, b);
     }},
};

// Every kind of block as the one on B: left out of c it asks, naming c, the block and B; counted
// by c it asks nothing.
TEST(UnrelatedBlockOnRelated, EveryKindOfBlockLeftOutAsksAndCountedPasses) {
  for (const KindOnB& k : kKindsOnB) {
    SCOPED_TRACE(k.what);
    for (const bool left_out : {true, false}) {
      qlv_test::ChangedSample s = qlv_test::build_changed_sample("block_wall", [&](Project& p) {
        k.make(p);
        p.KntDat[2].RelBlk[2] = left_out ? 0 : 1;
      });
      ASSERT_NE(s.project, nullptr);
      qlv::MessageRecorder msg;
      const auto* box = CheckedBox(s, eng::rel::unrelated_block_on_related, msg);
      if (!left_out) {
        EXPECT_EQ(box, nullptr) << box->text;
        continue;
      }
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->question);
      EXPECT_EQ(box->default_button, qlv::MsgAnswer::No);
      EXPECT_NE(
          box->text.find("\r\n   検討 c点   ブロックC   載っている関連ブロック ブロックB\r\n"),
          std::string::npos)
          << box->text;
    }
  }
}

// Blocks beside the broken ones that ask nothing of this row, and whose run the engine takes
// as it stands.
TEST(UnrelatedBlockOnRelated, SoundNeighboursAskNothing) {
  struct Case {
    const char* what;
    const char* sample;
    void (*change)(Project&);
  } cases[] = {
      {"the samples as they are", "block_wall", [](Project&) {}},
      {"", "caisson", [](Project&) {}},
      {"", "coverage", [](Project&) {}},
      {"", "l_block", [](Project&) {}},
      // A 1 x 0.5 coping on C counted by every point.
      {"a related coping on C", "block_wall",
       [](Project& p) {
         qlv_test::add_block_wall_fixture(p, 0.0, 2.5);
         qlv::BlkRec& d = p.BlkDat[3];
         d.NinVtxX[0] = 1.0, d.NinVtxY[0] = 0.5;
         qlv::CalcBlkOutline(p, 3);
         for (qlv::KntRec& k : p.KntDat)
           k.RelBlk[3] = 1;
       }},
      // A 1 x 2 block on A behind B, counted by c alone: b's plane runs through A's top, which
      // b does not count; a's plane cuts the block.
      {"a block on A behind B, counted by c", "block_wall",
       [](Project& p) { qlv_test::add_block_wall_fixture(p, 3.2, -2.5); }},
      // The same block counted by no point: the fixed question on blocks related to no point
      // names it, not this row.
      {"the same block counted by no point", "block_wall",
       [](Project& p) {
         qlv_test::add_block_wall_fixture(p, 3.2, -2.5);
         p.KntDat[2].RelBlk[3] = 0;
       }},
      // B left out of c: C stands on it, which related_block_left_out names.
      {"c leaving out B, on which C stands", "block_wall",
       [](Project& p) { p.KntDat[2].RelBlk[1] = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sample) + ": " + c.what);
    qlv_test::ChangedSample s = qlv_test::build_changed_sample(c.sample, c.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg;
    const auto* box = CheckedBox(s, eng::rel::unrelated_block_on_related, msg);
    EXPECT_EQ(box, nullptr) << box->text;
  }
}

// A block's lowest and highest level and its extent along a level, from its outline.
struct Extent {
  double low = 1e300, high = -1e300;
  std::vector<std::pair<double, double>> outline;
  // The x its outline's vertices take at level y (its horizontal edges' ends there).
  std::pair<double, double> at(double y) const {
    double lo = 1e300, hi = -1e300;
    for (auto [x, vy] : outline)
      if (std::abs(vy - y) < eng::kRelationTol)
        lo = std::min(lo, x), hi = std::max(hi, x);
    return {lo, hi};
  }
};

Extent ExtentOf(const qlv::BlkRec& b) {
  Extent e;
  qlv::ForEachOutlineVertex(b, [&](double x, double y) {
    e.low = std::min(e.low, y);
    e.high = std::max(e.high, y);
    e.outline.push_back({x, y});
  });
  return e;
}

// u rests on w: u's bottom is w's top, and the two overlap along that level by more than the
// tolerance (the samples' blocks have flat bottoms and tops).
bool RestsOn(const Extent& u, const Extent& w) {
  if (std::abs(u.low - w.high) >= eng::kRelationTol)
    return false;
  const auto [a0, a1] = u.at(u.low);
  const auto [b0, b1] = w.at(w.high);
  return std::min(a1, b1) - std::max(a0, b0) > eng::kRelationTol;
}

// Every related block of a study point that rests on another related block of it, in every
// walked project, taken out of that point: the check asks. This row names the point, the block
// and the block it rests on; where a related block of the point stands on the one taken out,
// related_block_left_out asks instead, and where no other point counts it, the fixed question on
// blocks related to no point.
TEST(UnrelatedBlockOnRelated, EveryRestingBlockOfEveryWalkedProjectLeftOutAsks) {
  int walked = 0;
  for (const char* id : qlv_test::WalkedIds()) {
    const qlv_test::ChangedSample base = qlv_test::build_walked(id);
    ASSERT_NE(base.project, nullptr) << id;
    const Project& p = *base.project;
    auto name = [&](int slot) { return qlv::check::BlockName(p, slot); };
    for (int k = 0; k < p.KntCnt; ++k) {
      const qlv::KntRec& pt = p.KntDat[k];
      // The walk reasons on level planes.
      if (!qlv::check::PointComputed(p, k) || pt.Incl != 0.0)
        continue;
      std::vector<int> related;
      for (int b = 0; b < qlv::kBlkMax; ++b)
        if (p.BlkDat[b].Kind >= 0 && pt.RelBlk[b] == 1)
          related.push_back(b);
      for (int u : related) {
        const Extent eu = ExtentOf(p.BlkDat[u]);
        if (eu.low < pt.Y - eng::kRelationTol)
          continue;
        for (int w : related) {
          // A related block wholly below the plane is related_block_below's.
          const Extent ew = ExtentOf(p.BlkDat[w]);
          if (w == u || !RestsOn(eu, ew) || ew.high <= pt.Y + eng::kRelationTol)
            continue;
          const std::string point = qlv::check::KntName(p, k, true);
          SCOPED_TRACE(std::string(id) + ": " + point + " leaving out " + name(u));
          ++walked;
          int carried_by = -1;
          for (int v : related)
            if (v != u && RestsOn(ExtentOf(p.BlkDat[v]), eu))
              carried_by = v;
          bool counted_elsewhere = false;
          for (int j = 0; j < p.KntCnt; ++j)
            counted_elsewhere = counted_elsewhere || (j != k && p.KntDat[j].RelBlk[u] == 1);
          qlv_test::ChangedSample s =
              qlv_test::build_walked(id, [&](Project& q) { q.KntDat[k].RelBlk[u] = 0; });
          qlv::MessageRecorder msg;
          qlv::CheckInputData(*s.project, msg);
          const auto* box = qlv_test::box_of(msg, eng::rel::unrelated_block_on_related);
          if (carried_by >= 0) {
            const auto* left = qlv_test::box_of(msg, eng::rel::related_block_left_out);
            ASSERT_NE(left, nullptr);
            EXPECT_NE(left->text.find(name(carried_by) + " が載っている " + name(u)),
                      std::string::npos)
                << left->text;
            EXPECT_EQ(box, nullptr) << box->text;
          } else if (!counted_elsewhere) {
            bool asked = false;
            for (const auto& e : msg.entries)
              asked = asked || (e.question && e.text.find("検討点に関連付けられていないブロックが"
                                                          "あります。\r\n   " +
                                                          name(u)) == 0);
            EXPECT_TRUE(asked);
            EXPECT_EQ(box, nullptr) << box->text;
          } else {
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->question);
            EXPECT_NE(box->text.find("   検討 " + point + "   " + name(u) +
                                     "   載っている関連ブロック " + name(w)),
                      std::string::npos)
                << box->text;
          }
        }
      }
    }
  }
  EXPECT_GT(walked, 0);
}

// The inclined L-shaped block of the walk project as its dialog stores it computes: no box of
// the section, QLVCAL to the end. Beside each fault's bound: Ha 0.0001 below Tt is within the
// tolerance, and a heel deduction with Fb 0 is no deduction (Fa is not taken).
TEST(LbkInclinedSectionRun, SoundNeighboursCompute) {
  struct Case {
    const char* what;
    void (*change)(Project&);
    bool run = false;
  } cases[] = {
      {"the walk project's block", [](Project& p) { qlv_test::InclinedFrontLBlock(p); }, true},
      // The lower fill layer refitted to the crest the new lean gives, as the dialog asks.
      {"Ha 0.4999 for Tt 0.5",
       [](Project& p) {
         relation_test::Inclined(p, [](qlv::BlkRec& b) {
           b.LbkDimH[2] = 0.4999;
           b.LbkLyrT[1] =
               eng::lbk_fill_space(eng::kLbkInclinedFront, 5.0, 0.5, 0.4999, 0.85, 0.45, 0.2) - 1.5;
         });
       }},
      {"Fa 2.4 with Fb 0",
       [](Project& p) {
         relation_test::Inclined(p, [](qlv::BlkRec& b) {
           b.LbkDimL[3] = 2.4;
           b.LbkDimH[3] = 0.0;
         });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s = qlv_test::build_changed_sample("l_block", c.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg;
    const auto* box = CheckedBox(s, eng::rel::lbk_inclined_section, msg);
    EXPECT_EQ(box, nullptr) << box->text;
    qlv_test::ChangedSample again = qlv_test::build_changed_sample("l_block", c.change);
    const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(again);
    ASSERT_EQ(e.stopped, "");
    EXPECT_FALSE(e.finding) << e.finding->message;
    if (!c.run)
      continue;
    qlv_test::ChangedSample run = qlv_test::build_changed_sample("l_block", c.change);
    qlv_test::ProgramFolder program;
    qlv_test::TempDir data;
    qlv::MessageRecorder quiet;
    ASSERT_TRUE(qlv_test::write_run_inputs(run, program.path(), data.path(), quiet));
    const qlv_test::RunResult r = qlv_test::run_engine(program.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(program.path() / "VNQRES.DAT"));
  }
}

// QLVCAL on a hand-edited file whose inclined block has Ha below Tt: it stops at its check,
// naming the file, the block and the boxes, and writes no result. The check before a run stops
// on the section alone: a section that does not build has no fill space to hold the layers to.
TEST(LbkInclinedSectionRun, QlvcalStopsOnAHandEditedFileNamingTheBoxes) {
  auto broken = [](Project& p) {
    relation_test::Inclined(p, [](qlv::BlkRec& b) { b.LbkDimH[2] = 0.45; });
  };
  {
    qlv_test::ChangedSample s = qlv_test::build_changed_sample("l_block", broken);
    qlv::MessageRecorder msg;
    EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 1);
    EXPECT_NE(qlv_test::box_of(msg, eng::rel::lbk_inclined_section), nullptr);
    EXPECT_EQ(qlv_test::box_of(msg, eng::rel::lbk_fill_depth), nullptr);
  }
  qlv_test::ChangedSample s = qlv_test::build_changed_sample("l_block", broken);
  ASSERT_NE(s.project, nullptr);
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  qlv::MessageRecorder quiet;
  ASSERT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), quiet));
  const qlv_test::RunResult r = qlv_test::run_engine(program.path());
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find("(VNQBLK.CAL) の 15 行目からのブロックAのL型ブロック(前壁傾斜)の寸法では断"
                       "面が成り立ちません。Ha:前壁鉛直部高がTt：底版厚より小さく"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find(eng::rel::lbk_inclined_section.because), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(program.path() / "VNQRES.DAT"));
}

} // namespace
