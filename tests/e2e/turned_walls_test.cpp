// Walls the program turns itself (データの移動・回転, shown with KNTLVROT.DAT, writes every
// coordinate rounded to the coordinate unit: 0.001 m, 0.01 m where MARUME.DAT sets it) and bases
// an engineer types to the millimetre: the check before a run judges where blocks, study planes
// and the points on them meet at that unit, so such walls pass without a box at every angle,
// with and without a joint, and QLVCAL computes them, while a true void stays asked at every
// angle. Every coordinate relation of the block rules and of the block dialog is held to the unit
// on both sides of it, in the check and, for a stop, in the engine's check of a hand-edited file.
//
// The block wall sample: A 4.0 x 2.5 from (0, -5), B 3.2 x 2.5 on it, C 2.4 x 2.5 on B; study
// point a at (0, 0) counts C, b at (0, -2.5) B and C, c at (0, -5) all three. Its earth pressure
// here acts on the straight line from C's crest (2.4, 2.5) to each point's heel, so that a turned
// back face keeps its action points in order and within the active formula's range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "main/blocks/data_move.h"
#include "main/check/input_check.h"
#include "main/project/block_outline.h"
#include "main/project/marume.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/relations/blocks.h"
#include "rules/relations/levels.h"
#include "rules/relations/loads.h"
#include "rules/relations/points.h"
#include "rules/relations/relation.h"
#include "tests/e2e/relation_breaches.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using qlv::Project;

// Earth pressure on the straight line from C's crest to each point's heel.
void StraightBackFace(Project& p) {
  const double heel[3][2] = {{2.4, 0.0}, {3.2, -2.5}, {4.0, -5.0}};
  for (int k = 0; k < 3; ++k) {
    qlv::KntRec& r = p.KntDat[k];
    r.ApCnt = 2;
    r.ApX[0] = 2.4, r.ApY[0] = 2.5;
    r.ApX[1] = heel[k][0], r.ApY[1] = heel[k][1];
  }
}

// A receding wave at L.W.L. (0.0) over a sea bed at -6, its uplift between toe points at the
// toe and the heel of each point's base.
void RecedingWave(Project& p) {
  p.CaseSw[2] = 1;
  p.JknHikiOn = 1;
  p.WaveFormula = 0;
  p.WaveLenSw[0] = 0;
  p.WaveHd[0] = 1.2;
  p.WaveT[0] = 5.0;
  p.WaveZa[0] = -6.0;
  p.WaveZb[0] = -5.5;
  const double heel[3] = {2.4, 3.2, 4.0}, level[3] = {0.0, -2.5, -5.0};
  for (int k = 0; k < 3; ++k) {
    p.KntToe[k].X = {0.0, heel[k]};
    p.KntToe[k].Y = {level[k], level[k]};
  }
}

// The lower tier split at x 2 by a 5 cm joint: A from 0 to 2, D from 2.05 to 4 (slot 3), both
// counted by c; B stands on both.
void JointedLowerTier(Project& p) {
  qlv_test::add_block_wall_fixture(p, 2.05, -5.0, 1.95, 2.5);
  p.BlkDat[0].NinVtxX[0] = 2.0;
  qlv::CalcBlkOutline(p, 0);
}

// A 2 x 1 foot D (slot 3) on the base 0.5 m in front of the wall, counted by c: a void under the
// base that no block bridges.
void FootInFront(Project& p) {
  qlv_test::add_block_wall_fixture(p, -2.5, -5.0, 2.0, 1.0);
}

struct Wall {
  int marume = 0;         // MARUME.DAT line 2: the coordinate unit 0.01 m
  double angle = 0.0;     // turned about the toe (0, -5), counter-clockwise
  void (*more)(Project&); // the variant's blocks and loads before the turn
};

// The wall as an engineer gets it with the tool: the variant built, the dialog's boxes typed and
// run, each study plane's inclination typed as the angle, the base width typed as the length of
// the base (an inclined base has no corners at the point's level).
void Build(Project& p, const Wall& w) {
  p.MarumeSw = w.marume;
  StraightBackFace(p);
  if (w.more)
    w.more(p);
  qlv::MovRotForm f;
  f.Txt_Rot = {"0", "0", qlv::MoveBoxText(std::to_string(w.angle)), "0", "-5"};
  qlv::RunMovRot(f, p);
  for (int k = 0; k < p.KntCnt; ++k)
    p.KntDat[k].Incl = w.angle;
  p.BaseWidthSw = 1;
  p.BaseWidth = 4.0;
}

std::string Named(const Wall& w, const char* variant) {
  return std::string(variant) + " turned by " + std::to_string(w.angle) + "°, MARUME.DAT " +
         std::to_string(w.marume);
}

// Every box of the check before a run, each question answered Yes.
qlv::MessageRecorder Checked(const std::function<void(Project&)>& change, int* result = nullptr) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample("block_wall", change);
  qlv::MessageRecorder msg;
  const int r = qlv::CheckInputData(*s.project, msg);
  if (result)
    *result = r;
  return msg;
}

std::string Boxes(const qlv::MessageRecorder& msg) {
  std::string all;
  for (const auto& e : msg.entries)
    all += "[" + e.caption + "] " + e.text + "\n";
  return all;
}

// The calculation-input files the main window writes for the changed sample, with MARUME.DAT as
// the program folder holds it.
void WriteRun(const char* sample, const std::function<void(Project&)>& change, int marume,
              const qlv_test::ProgramFolder& program, const qlv_test::TempDir& data) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample(sample, change);
  ASSERT_NE(s.project, nullptr);
  qlv::MessageRecorder quiet;
  ASSERT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), quiet));
  qlv_test::write_text(program.path() / "MARUME.DAT", "0\r\n" + std::to_string(marume) + "\r\n");
}

// The engine's check of the relations on those files, in this process.
qlv_test::EngineCheck EngineChecks(const char* sample, const std::function<void(Project&)>& change,
                                   int marume) {
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  WriteRun(sample, change, marume, program, data);
  return qlv_test::check_relations_in_folder(program.path());
}

const double kAngles[] = {-15.0, -11.5, -7.0, -3.0, -2.0, -1.0, -0.5, 0.0,
                          0.5,   1.0,   2.0,  3.0,  7.0,  11.5, 15.0};

struct Variant {
  const char* what;
  void (*more)(Project&);
};
const Variant kSound[] = {{"the wall", nullptr},
                          {"the wall with its lower tier jointed", JointedLowerTier},
                          {"the jointed wall under a receding wave", [](Project& p) {
                             JointedLowerTier(p);
                             RecedingWave(p);
                           }}};

// Turned from -15° to +15° by half a degree, the sample and its jointed neighbour, with and
// without the receding wave's toe points, at both units: no box at all, and the engine's check
// finds nothing (every 2.5° and the angles named in kAngles).
TEST(TurnedWalls, EveryAngleWithAndWithoutAJointPassesUnasked) {
  for (int marume : {0, 1})
    for (const Variant& v : kSound)
      for (int half = -30; half <= 30; ++half) {
        const Wall w{marume, half / 2.0, v.more};
        SCOPED_TRACE(Named(w, v.what));
        int result = -1;
        const qlv::MessageRecorder msg = Checked([&](Project& p) { Build(p, w); }, &result);
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(msg.entries.empty()) << Boxes(msg);
        if (half % 5 != 0 &&
            std::find(std::begin(kAngles), std::end(kAngles), w.angle) == std::end(kAngles))
          continue;
        const qlv_test::EngineCheck e = EngineChecks(
            "block_wall", [&](Project& p) { Build(p, w); }, marume);
        EXPECT_EQ(e.stopped, "");
        EXPECT_FALSE(e.finding) << e.finding->message;
      }
}

// QLVCAL computes a turned wall to the end without a question: the jointed wall under the wave
// turned by 2°, and turned by -11.5° under the unit 0.01.
TEST(TurnedWalls, QlvcalComputesThem) {
  const Wall walls[] = {{0, 2.0, kSound[2].more}, {1, -11.5, kSound[1].more}};
  for (const Wall& w : walls) {
    SCOPED_TRACE(Named(w, "the jointed wall"));
    qlv_test::ProgramFolder program;
    qlv_test::TempDir data;
    WriteRun(
        "block_wall", [&](Project& p) { Build(p, w); }, w.marume, program, data);
    const qlv_test::RunResult run = qlv_test::run_engine(program.path());
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(fs::exists(program.path() / "VNQRES.DAT"));
  }
}

// The width the gap's line gives, "（幅 0.500）".
double GapWidth(const std::string& text) {
  const std::string head = "（幅 ";
  const size_t at = text.find(head);
  return at == std::string::npos ? -1.0 : std::atof(text.c_str() + at + head.size());
}

// A foot 0.5 m in front of the wall, turned with it: the gap's question at every angle and unit,
// naming c, the foot and A and the gap's own width, and no other box.
TEST(TurnedWalls, ATrueVoidIsAskedAtEveryAngle) {
  for (int marume : {0, 1})
    for (double angle : kAngles) {
      const Wall w{marume, angle, FootInFront};
      SCOPED_TRACE(Named(w, "the wall with a foot in front"));
      const qlv::MessageRecorder msg = Checked([&](Project& p) { Build(p, w); });
      const auto* box = qlv_test::box_of(msg, eng::rel::related_block_gap);
      ASSERT_NE(box, nullptr) << Boxes(msg);
      EXPECT_EQ(msg.entries.size(), 1u) << Boxes(msg);
      EXPECT_NE(box->text.find("   検討 c点   ブロックD と ブロックA   すき間 X = "),
                std::string::npos)
          << box->text;
      // Each end of the gap half a unit off in each coordinate.
      EXPECT_NEAR(GapWidth(box->text), 0.5, 2 * eng::coordinate_unit(marume)) << box->text;
      if (angle == 0.0) {
        EXPECT_NE(box->text.find("すき間 X = -0.500 ～ 0.000 （幅 0.500） ,   底面幅 B = 4.000"),
                  std::string::npos)
            << box->text;
      }
    }
}

// An inclined base typed to the millimetre on slopes of 1:12 to 1:40: the lower tier in two
// polygons with a 5 cm joint after the first 1 to 3 m, each vertex the slope's level rounded to
// the unit, the heel at (4, -5 + 4 / n), c's plane typed at the slope's angle to the thousandth of
// a degree and the base width at the bottom's length to the unit.
void TypedBase(Project& p, int slope, double split, int marume) {
  p.MarumeSw = marume;
  const auto mm = [&](double v) { return qlv::RoundValue(v, 0.001, 0, p.MarumeRuleSw, marume); };
  const auto y = [&](double x) { return mm(-5.0 + x / slope); };
  StraightBackFace(p);
  qlv_test::add_block_wall_fixture(p, 0.0, 0.0);
  const auto polygon = [&](int slot, std::vector<std::pair<double, double>> v) {
    qlv::BlkRec& b = p.BlkDat[slot];
    b.Kind = qlv::kKindPolygon;
    b.NinX = b.NinY = 0.0;
    b.NinVtxX.fill(qlv::kUnset);
    b.NinVtxY.fill(qlv::kUnset);
    for (size_t i = 0; i < v.size(); ++i)
      b.NinVtxX[i] = v[i].first, b.NinVtxY[i] = v[i].second;
    b.NinVtxCnt = static_cast<int>(v.size());
    qlv::CalcBlkOutline(p, slot);
  };
  const double s = split, t = split + 0.05;
  polygon(0, {{0, -5}, {0, -2.5}, {s, -2.5}, {s, y(s)}});
  polygon(3, {{t, y(t)}, {t, -2.5}, {4, -2.5}, {4, y(4)}});
  qlv::KntRec& c = p.KntDat[2];
  c.Incl = std::round(std::atan(1.0 / slope) * 180 / std::numbers::pi * 1000) / 1000;
  c.ApY[1] = y(4);
  p.BaseWidthSw = 1;
  p.BaseWidth = mm(std::hypot(4.0, 4.0 / slope));
}

// Every slope from 1:12 to 1:40 with the joint every 0.25 m: no box; the engine's check finds
// nothing (at 1:12, 1:20 and 1:40). Beside them the heel's action point 5 units below the heel
// is asked, naming the point and the plane's level under it.
TEST(TypedInclinedBase, EverySlopeAndJointPassesUnasked) {
  for (int marume : {0, 1})
    for (int slope = 12; slope <= 40; ++slope)
      for (int q = 4; q <= 12; ++q) {
        const double split = q / 4.0;
        SCOPED_TRACE("1:" + std::to_string(slope) + " jointed at " + std::to_string(split) +
                     ", MARUME.DAT " + std::to_string(marume));
        const auto base = [&](Project& p) { TypedBase(p, slope, split, marume); };
        int result = -1;
        const qlv::MessageRecorder msg = Checked(base, &result);
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(msg.entries.empty()) << Boxes(msg);
        if (q == 8 && (slope == 12 || slope == 20 || slope == 40)) {
          const qlv_test::EngineCheck e = EngineChecks("block_wall", base, marume);
          EXPECT_EQ(e.stopped, "");
          EXPECT_FALSE(e.finding) << e.finding->message;
        }
        if (q != 8)
          continue;
        const qlv::MessageRecorder below = Checked([&](Project& p) {
          base(p);
          p.KntDat[2].ApY[1] -= 5 * eng::coordinate_unit(marume);
        });
        const auto* box = qlv_test::box_of(below, eng::rel::action_point_level);
        ASSERT_NE(box, nullptr) << Boxes(below);
        EXPECT_NE(box->text.find("   検討 c点   No.2   土圧作用点 Y = "), std::string::npos)
            << box->text;
        EXPECT_NE(box->text.find(" ,   X = 4.000 の検討面の高さ = "), std::string::npos)
            << box->text;
      }
}

// QLVCAL computes the typed base at 1:12 jointed after 2 m.
TEST(TypedInclinedBase, QlvcalComputesIt) {
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  WriteRun(
      "block_wall", [](Project& p) { TypedBase(p, 12, 2.0, 0); }, 0, program, data);
  const qlv_test::RunResult run = qlv_test::run_engine(program.path());
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(fs::exists(program.path() / "VNQRES.DAT"));
}

// Every coordinate relation of the block rules and the block dialog, broken by a fraction of the
// coordinate unit on a level sample: 0.9 of it is within the unit, 1.1 beyond (for the overlap,
// of its kOverlapUnits units). The row's box shows on the side `shown` names, with `line` in it;
// a stop is the engine's stop on the same side, and nothing of the engine's on the other.
struct Edge {
  const char* what;
  const eng::Relation* row;
  const char* sample;
  void (*change)(Project& p, double off); // off: the fraction of the unit times the unit
  bool shown_within;                      // the box shows at 0.9 (else at 1.1)
  const char* line;
};

// Block C raised by off.
void RaiseC(Project& p, double off) {
  p.BlkDat[2].NinY = off;
  qlv::CalcBlkOutline(p, 2);
}

// Block A as the polygon (-off, -5) (-off, -2.5) (4, -2.5) (4, -5) (0, -5): c's point at (0, -5)
// a vertex of its base, whose seaward end lies off in front of it.
void ToeInFront(Project& p, double off) {
  qlv::BlkRec& b = p.BlkDat[0];
  b.Kind = qlv::kKindPolygon;
  b.NinX = b.NinY = 0.0;
  b.NinVtxX.fill(qlv::kUnset);
  b.NinVtxY.fill(qlv::kUnset);
  const double xs[] = {-off, -off, 4, 4, 0}, ys[] = {-5, -2.5, -2.5, -5, -5};
  for (int i = 0; i < 5; ++i)
    b.NinVtxX[i] = xs[i], b.NinVtxY[i] = ys[i];
  b.NinVtxCnt = 5;
  qlv::CalcBlkOutline(p, 0);
}

const Edge kEdges[] = {
    {"a relating B, its plane off below B's top", &eng::rel::related_block_below, "block_wall",
     [](Project& p, double off) {
       p.KntDat[0].RelBlk[1] = 1;
       p.KntDat[0].Y = -off;
     },
     true, "   検討 a点   ブロックB   上端 Y = 0.000"},
    {"C raised off B", &eng::rel::related_block_contact, "block_wall", RaiseC, false,
     "   検討 c点   ブロックC"},
    {"c leaving out B, C raised off it", &eng::rel::related_block_left_out, "block_wall",
     [](Project& p, double off) {
       p.KntDat[2].RelBlk[1] = 0;
       RaiseC(p, off);
     },
     true, "   検討 c点   ブロックC が載っている ブロックB"},
    {"c leaving out C, raised off B", &eng::rel::unrelated_block_on_related, "block_wall",
     [](Project& p, double off) {
       p.KntDat[2].RelBlk[2] = 0;
       RaiseC(p, off);
     },
     true, "   検討 c点   ブロックC   載っている関連ブロック ブロックB"},
    {"a foot 0.5 m in front raised off the base", &eng::rel::related_block_gap, "block_wall",
     [](Project& p, double off) {
       qlv_test::add_block_wall_fixture(p, -2.5, -5.0 + off, 2.0, 1.0);
     },
     true, "   検討 c点   ブロックD と ブロックA   すき間 X = -0.500 ～ 0.000 （幅 0.500）"},
    {"A's base reaching off in front of c", &eng::rel::study_point_toe, "block_wall", ToeInFront,
     false, "   検討 c点   検討点 X = 0.000"},
    {"c's heel action point off below the base", &eng::rel::action_point_level, "block_wall",
     [](Project& p, double off) { p.KntDat[2].ApY[p.KntDat[2].ApCnt - 1] = -5.0 - off; }, false,
     "   検討 c点   No.6   土圧作用点 Y = "},
    {"the L-shaped block's back toe off beyond its heel", &eng::rel::uplift_toe_beyond_base,
     "l_block", [](Project& p, double off) { p.KntToe[0].X[1] += off; }, false,
     "  検討点 a点   後趾点 X = "},
    {"the anchor's head off below Sec.1's plane", &eng::rel::anchor_head_off_wall, "coverage",
     [](Project& p, double off) {
       p.AnkaX = 4.5;
       p.AnkaY = -off;
     },
     false, "  検討点 Sec.1   設置位置 (4.500, "},
    {"B sunk into A", &eng::rel::block_overlap, "block_wall",
     [](Project& p, double off) {
       p.BlkDat[1].NinY = -2.5 - eng::kOverlapUnits * off;
       qlv::CalcBlkOutline(p, 1);
     },
     false, "   ブロックA と ブロックB   重なり面積 = "},
    {"C's centroid off beyond its face", &eng::rel::block_centroid, "block_wall",
     [](Project& p, double off) { relation_test::UprightC(p, 2.4 + off); }, false,
     "   ブロックC   重心 = (2.4"},
};

TEST(CoordinateRelations, EachIsJudgedAtTheCoordinateUnit) {
  for (const Edge& e : kEdges)
    for (int marume : {0, 1})
      for (const double fraction : {0.9, 1.1}) {
        SCOPED_TRACE(std::string(e.what) + " by " + std::to_string(fraction) +
                     " of the unit, MARUME.DAT " + std::to_string(marume));
        const double off = fraction * eng::coordinate_unit(marume);
        const auto change = [&](Project& p) {
          p.MarumeSw = marume;
          e.change(p, off);
        };
        qlv_test::ChangedSample s = qlv_test::build_changed_sample(e.sample, change);
        ASSERT_NE(s.project, nullptr);
        qlv::MessageRecorder msg;
        const int result = qlv::CheckInputData(*s.project, msg);
        const bool shown = (fraction < 1) == e.shown_within;
        const auto* box = qlv_test::box_of(msg, *e.row);
        if (!shown) {
          EXPECT_EQ(box, nullptr) << box->text;
        } else {
          ASSERT_NE(box, nullptr) << Boxes(msg);
          EXPECT_NE(box->text.find(e.line), std::string::npos) << box->text;
        }
        if (e.row->judgement != eng::Judgement::stop)
          continue;
        EXPECT_EQ(result == 1, shown);
        const qlv_test::EngineCheck c = EngineChecks(e.sample, change, marume);
        EXPECT_EQ(c.stopped, "");
        EXPECT_EQ(c.finding && c.finding->key == e.row->key, shown)
            << (c.finding ? c.finding->message : "");
      }
}

} // namespace
