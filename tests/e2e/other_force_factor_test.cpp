// An other force's partial factors of 0 where a check reads them. The caisson sample is computed
// with partial factors in cases 0, 1, 3 and 4 and holds one force in the L.W.L. and H.W.L.
// normal tables: a bollard pull 船舶けん引力 H 35 at (1.0, 3.0), considered at its one study point.
// A factor of 0 leaves the force out of its check, as a favourable variable action may be: where
// the check reads it (sliding, the mean value and the characteristic value the forces,
// overturning their moments, bearing the horizontal force alone, of a force considered at some
// study point) the check before a run asks, naming the table, the row's number and name and the
// columns, and QLVCAL computes the same calculation-input files to the end; a factor below 0
// stops both (its domain, naming the line and the item: the force's line holds V, H, X, Y, then
// the five factors); elsewhere nothing is said.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/check/input_check.h"
#include "main/project/project.h"
#include "platform/messages.h"
#include "rules/input_domains.h"
#include "rules/relations/loads.h"
#include "tests/e2e/relation_finding.h"
#include "tests/e2e/support/changed_sample.h"

namespace {

using qlv::Project;

// The stop box of the other-force page; "" when none.
std::string StopOfThePage(const qlv::MessageRecorder& msg) {
  for (const auto& e : msg.entries)
    if (e.caption == eng::dom::kGaiPage && !e.question)
      return e.text;
  return "";
}

// A second force in the L.W.L. normal table, considered at the study point.
qlv::GaiRec& SecondForce(Project& p) {
  p.GaiCnt[0] = 2;
  qlv::GaiRec& f = p.GaiDat[1][0];
  f = qlv::GaiRec{};
  f.Name = "鉛直荷重";
  f.X = 5.0, f.Y = 3.0;
  f.Use[0] = 1;
  return f;
}

TEST(OtherForceFactors, AFactorOf0ThatACheckReadsAsksBeforeTheRunAndTheEngineComputes) {
  struct Case {
    const char* what;
    void (*change)(Project&);
    std::vector<std::string> lines; // of the question; none: no question
  } cases[] = {
      {"sliding column 0",
       [](Project& p) { p.GaiDat[0][0].Psf[1] = 0; },
       {"  L.W.L. 常時   No.1 船舶けん引力   滑動用 = 0"}},
      {"overturning column 0",
       [](Project& p) { p.GaiDat[0][0].Psf[2] = 0; },
       {"  L.W.L. 常時   No.1 船舶けん引力   転倒用 = 0"}},
      {"mean-value column 0",
       [](Project& p) { p.GaiDat[0][0].Psf[3] = 0; },
       {"  L.W.L. 常時   No.1 船舶けん引力   平均値の偏り = 0"}},
      {"bearing column 0",
       [](Project& p) { p.GaiDat[0][0].Psf[4] = 0; },
       {"  L.W.L. 常時   No.1 船舶けん引力   支持力用 = 0"}},
      // Within the tolerance of 0.
      {"sliding column 0.00009",
       [](Project& p) { p.GaiDat[0][0].Psf[1] = 0.00009; },
       {"  L.W.L. 常時   No.1 船舶けん引力   滑動用 = 0"}},
      // A pull of 100 typed into a free row whose factor cells were left empty, in the H.W.L.
      // table: one line names every column.
      {"every column of a new pull 0",
       [](Project& p) {
         p.GaiCnt[3] = 2;
         qlv::GaiRec& f = p.GaiDat[1][3];
         f = qlv::GaiRec{};
         f.Name = "Bollard";
         f.H = 100, f.X = 0.5, f.Y = 2.5;
         f.Use[0] = 1;
         f.Psf = {1, 0, 0, 0, 0};
       },
       {"  H.W.L. 常時   No.2 Bollard   滑動用・転倒用・平均値の偏り・支持力用 = 0"}},
      // The crane leg: a favourable vertical force left out of sliding and overturning.
      {"a vertical force's sliding and overturning columns 0",
       [](Project& p) {
         qlv::GaiRec& f = SecondForce(p);
         f.V = 50;
         f.Psf[1] = f.Psf[2] = 0;
       },
       {"  L.W.L. 常時   No.2 鉛直荷重   滑動用・転倒用 = 0"}},
      {"a given moment's overturning column 0",
       [](Project& p) {
         qlv::GaiRec& f = SecondForce(p);
         f.V = 50, f.MSw = 1, f.MV = 120;
         f.Psf[2] = 0;
       },
       {"  L.W.L. 常時   No.2 鉛直荷重   転倒用 = 0"}},
      // Sound neighbours.
      {"every column 1.0",
       [](Project& p) {
         p.GaiDat[0][0].Psf = {1, 1, 1, 1, 1};
       },
       {}},
      {"sliding column 0.0001", [](Project& p) { p.GaiDat[0][0].Psf[1] = 0.0001; }, {}},
      {"a row with no force, its factors 0",
       [](Project& p) {
         SecondForce(p).Psf = {0, 0, 0, 0, 0};
       },
       {}},
      {"a vertical force's bearing column 0, which takes H alone",
       [](Project& p) {
         qlv::GaiRec& f = SecondForce(p);
         f.V = 50;
         f.Psf[4] = 0;
       },
       {}},
      {"given moments of 0: the overturning column 0",
       [](Project& p) {
         qlv::GaiRec& f = SecondForce(p);
         f.V = 50, f.MSw = 1;
         f.Psf[2] = 0;
       },
       {}},
      {"a force considered at no study point, its factors 0",
       [](Project& p) {
         p.GaiDat[0][0].Use[0] = 0;
         p.GaiDat[0][0].Psf = {0, 0, 0, 0, 0};
       },
       {}},
      {"the safety-factor method, the factors 0",
       [](Project& p) {
         p.PsfMethod = 0;
         p.JbDat[0].Beta = 0.5;
         p.JbEdit = p.JbDat;
         p.GaiDat[0][0].Psf = {0, 0, 0, 0, 0};
       },
       {}},
      {"a case not computed, its factors 0",
       [](Project& p) {
         p.CaseSw[3] = 0;
         p.GaiDat[0][3].Psf = {0, 0, 0, 0, 0};
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", c.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg; // every question answered Yes
    EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 0);
    EXPECT_EQ(StopOfThePage(msg), "");
    const auto* box = qlv_test::box_of(msg, eng::rel::gai_factor_zero);
    const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
    EXPECT_EQ(e.stopped, "");
    EXPECT_FALSE(e.finding) << e.finding->message;
    if (c.lines.empty()) {
      EXPECT_EQ(box, nullptr) << box->text;
      continue;
    }
    ASSERT_NE(box, nullptr);
    std::string expected = eng::rel::gai_factor_zero.head;
    for (const std::string& l : c.lines)
      expected += "\r\n" + l;
    EXPECT_EQ(box->text.substr(0, expected.size()), expected);
  }
}

// QLVCAL on the calculation-input files of the crane leg computes to the end, and a factor below
// 0 stops it and the check before a run.
TEST(OtherForceFactors, QlvcalComputesAFactorOf0AndStopsOneBelow) {
  auto leg = [](double factor) {
    return [factor](Project& p) {
      qlv::GaiRec& f = SecondForce(p);
      f.V = 50;
      f.Psf[1] = f.Psf[2] = factor;
    };
  };
  {
    qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", leg(0.0));
    const qlv_test::EngineEnd run = qlv_test::RunEngineOn(s);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(run.results);
  }
  qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", leg(-0.5));
  qlv::MessageRecorder msg;
  EXPECT_EQ(qlv::CheckInputData(*s.project, msg), 1);
  EXPECT_NE(
      StopOfThePage(msg).find("  他外力 部分係数（L.W.L. 常時 No.2 滑動用） = -0.5  （0以上の値）"),
      std::string::npos)
      << StopOfThePage(msg);
  const qlv_test::EngineEnd run = qlv_test::RunEngineOn(s);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("行目 6 番目の他外力の部分係数が負の値です"), std::string::npos)
      << run.err;
}

} // namespace
