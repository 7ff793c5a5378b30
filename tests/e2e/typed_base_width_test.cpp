// A base width typed for the reaction is the wall base's: the last study point's eccentricity,
// base reaction and bearing take it; every other study point takes the width its related blocks'
// corners give at its level, and the typed width only where those give none. Under the road and
// river standard, which judges every point's eccentricity, the block wall sample with a typed
// width, through the check before a run and QLVCAL on the files the main window writes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/block_outline.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/relations/points.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/program_folder.h"
#include "tests/support/report_reader.h"

namespace {

using qlv::Project;

// The eccentricity blocks of the stability report, in its order: x, B and e of each.
struct Eccentricity {
  double x = 0, b = 0, e = 0, allow = 0;
  bool ok = false;
};

double Item(const std::string& line) {
  return std::stod(line.substr(4));
}

std::vector<Eccentricity> EccentricitiesOf(const std::string& report) {
  std::vector<Eccentricity> out;
  const std::vector<std::string> lines = qlv_test::utf8_lines(report);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("VNQ_AN05.PFM") == std::string::npos)
      continue;
    Eccentricity e;
    for (size_t j = i + 1; j < lines.size() && lines[j].find(".PFM") == std::string::npos; ++j) {
      const std::string& l = lines[j];
      if (l.rfind("09  ", 0) == 0)
        e.x = Item(l);
      else if (l.rfind("10  ", 0) == 0)
        e.b = Item(l);
      else if (l.rfind("11  ", 0) == 0)
        e.e = Item(l);
      else if (l.rfind("12  ", 0) == 0)
        e.allow = Item(l);
      else if (l.rfind("14  ", 0) == 0)
        e.ok = l.find("OK") != std::string::npos;
    }
    out.push_back(e);
  }
  return out;
}

std::vector<Eccentricity> Computed(const char* sample,
                                   const std::function<void(Project&)>& change) {
  qlv_test::ChangedSample s = qlv_test::build_changed_sample(sample, change);
  EXPECT_NE(s.project, nullptr);
  if (!s.project)
    return {};
  qlv::MessageRecorder msg;
  EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 0);
  EXPECT_EQ(qlv_test::box_of(msg, eng::rel::base_width_corners), nullptr);
  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  const qlv_test::RunResult run = qlv_test::compute_changed_sample(s, program.path(), data.path());
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return EccentricitiesOf(qlv_test::read_text(program.path() / "14SHOUSA.PDT"));
}

// The block wall's points a, b and c at 0, -2.5 and -5 relate C, B and C, and A, B and C. In the
// L.W.L. normal case without surcharge (the report's first three blocks) their resultants lie at
// x = (MV - MH) / V = (158.199 - 15.353) / 127.656 = 1.119, (344.638 - 109.256) / 235.918 =
// 0.998 and (640.698 - 326.968) / 372.433 = 0.842. a's corners give B 2.400: e = 1.200 - 1.119 =
// 0.081 <= 2.400 / 6 = 0.400 OK, whatever width is typed; b's 3.200: e = 1.600 - 0.998 = 0.602 >
// 0.533 OUT, as without a typed width. c takes the typed width: 4.0 gives e = 2.000 - 0.842 =
// 1.158 > 0.667, 4.5 gives e = 2.250 - 0.842 = 1.408 > 0.750.
void RoadStandard(Project& p, double width) {
  p.Kijun = 3;
  p.BaseWidthSw = 1;
  p.BaseWidth = width;
}

void ExpectPoint(const Eccentricity& got, double x, double b, double e, double allow, bool ok) {
  EXPECT_NEAR(got.x, x, 1e-9);
  EXPECT_NEAR(got.b, b, 1e-9);
  EXPECT_NEAR(got.e, e, 1e-9);
  EXPECT_NEAR(got.allow, allow, 1e-9);
  EXPECT_EQ(got.ok, ok);
}

TEST(TypedBaseWidth, AFlatBasedWallTakesTheTypedWidthAtItsLastPointAlone) {
  struct Case {
    double typed;
    double c_e, c_allow;
  } const cases[] = {{4.0, 1.158, 0.667}, {4.5, 1.408, 0.750}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::vector<Eccentricity> got =
        Computed("block_wall", [&c](Project& p) { RoadStandard(p, c.typed); });
    ASSERT_GE(got.size(), 3u);
    ExpectPoint(got[0], 1.119, 2.4, 0.081, 0.4, true);
    ExpectPoint(got[1], 0.998, 3.2, 0.602, 0.533, false);
    ExpectPoint(got[2], 0.842, c.typed, c.c_e, c.c_allow, false);
  }
}

// Block A's base falling 4° landward: its heel at -5 - 4 tan 4° = -5.2797, point c's plane at -4°
// through the toe, the width typed as the base's 4 / cos 4° = 4.010. No corner pair lies at c's
// level; a and b keep their corners' widths and their results, the blocks above them unchanged.
TEST(TypedBaseWidth, AnInclinedBaseTakesItAtTheBaseAndTheCornersAbove) {
  const std::vector<Eccentricity> got = Computed("block_wall", [](Project& p) {
    RoadStandard(p, 4.01);
    qlv::BlkRec& a = p.BlkDat[0];
    a.Kind = qlv::kKindPolygon;
    a.NinX = a.NinY = 0.0;
    a.NinVtxX.fill(qlv::kUnset);
    a.NinVtxY.fill(qlv::kUnset);
    const double xs[] = {0.0, 0.0, 4.0, 4.0}, ys[] = {-5.0, -2.5, -2.5, -5.2797};
    for (int i = 0; i < 4; ++i)
      a.NinVtxX[i] = xs[i], a.NinVtxY[i] = ys[i];
    a.NinVtxCnt = 4;
    qlv::CalcBlkOutline(p, 0);
    qlv::KntRec& c = p.KntDat[2];
    c.Incl = -4.0;
    c.ApY[c.ApCnt - 1] = -5.2797;
  });
  ASSERT_GE(got.size(), 3u);
  ExpectPoint(got[0], 1.119, 2.4, 0.081, 0.4, true);
  ExpectPoint(got[1], 0.998, 3.2, 0.602, 0.533, false);
  EXPECT_NEAR(got[2].b, 4.01, 1e-9);
  EXPECT_NEAR(got[2].e, std::round((4.01 / 2 - got[2].x) * 1000) / 1000, 1e-9);
  EXPECT_NEAR(got[2].allow, 0.668, 1e-9); // 4.010 / 6 = 0.6683
}

} // namespace
