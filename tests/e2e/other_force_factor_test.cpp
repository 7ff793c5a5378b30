// An other force's partial factors of 0 where a check reads them. The caisson sample is computed
// with partial factors in cases 0, 1, 3 and 4 and holds one force in the L.W.L. and H.W.L.
// normal tables: a bollard pull H 35 at (1.0, 3.0), considered at its one study point. A factor
// of 0 leaves the force out of its check: where the check reads it (sliding, the mean value and
// the characteristic value the forces, overturning their moments, bearing the horizontal force
// alone, of a force considered at some study point) the check before a run stops naming the
// table, the row and the column, and QLVCAL stops on the same calculation-input files naming
// the line and the item (the force's line holds V, H, X, Y, then the five factors); elsewhere
// nothing is said.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/input_domains.h"
#include "main/project/project.h"
#include "main/shell/input_check.h"
#include "platform/messages.h"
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

TEST(OtherForceFactors, AFactorOf0ThatACheckReadsStopsBeforeTheRunAndInTheEngine) {
  struct Case {
    const char* what;
    void (*change)(Project&);
    std::vector<std::string> lines; // of the stop box; none: no stop
    std::string engine;             // part of QLVCAL's stop
  } cases[] = {
      {"sliding column 0",
       [](Project& p) { p.GaiDat[0][0].Psf[1] = 0; },
       {"  他外力 部分係数（L.W.L. 常時 No.1 滑動用） = 0"},
       "行目 6 番目の他外力の部分係数が0以下"},
      {"overturning column 0",
       [](Project& p) { p.GaiDat[0][0].Psf[2] = 0; },
       {"  他外力 部分係数（L.W.L. 常時 No.1 転倒用） = 0"},
       "行目 7 番目の他外力の部分係数が0以下"},
      {"mean-value column 0",
       [](Project& p) { p.GaiDat[0][0].Psf[3] = 0; },
       {"  他外力 部分係数（L.W.L. 常時 No.1 平均値の偏り） = 0"},
       "行目 8 番目の他外力の部分係数が0以下"},
      {"bearing column 0",
       [](Project& p) { p.GaiDat[0][0].Psf[4] = 0; },
       {"  他外力 部分係数（L.W.L. 常時 No.1 支持力用） = 0"},
       "行目 9 番目の他外力の部分係数が0以下"},
      // The row of the issue: a pull of 100 typed into a free row whose factor cells were left
      // empty, in the H.W.L. table.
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
       {"  他外力 部分係数（H.W.L. 常時 No.2 滑動用） = 0",
        "  他外力 部分係数（H.W.L. 常時 No.2 転倒用） = 0",
        "  他外力 部分係数（H.W.L. 常時 No.2 平均値の偏り） = 0",
        "  他外力 部分係数（H.W.L. 常時 No.2 支持力用） = 0"},
       "行目 6 番目の他外力の部分係数が0以下"},
      {"a vertical force's sliding column 0",
       [](Project& p) {
         qlv::GaiRec& f = SecondForce(p);
         f.V = 50;
         f.Psf[1] = 0;
       },
       {"  他外力 部分係数（L.W.L. 常時 No.2 滑動用） = 0"},
       "行目 6 番目の他外力の部分係数が0以下"},
      {"a given moment's overturning column 0",
       [](Project& p) {
         qlv::GaiRec& f = SecondForce(p);
         f.V = 50, f.MSw = 1, f.MV = 120;
         f.Psf[2] = 0;
       },
       {"  他外力 部分係数（L.W.L. 常時 No.2 転倒用） = 0"},
       "行目 7 番目の他外力の部分係数が0以下"},
      // Sound neighbours.
      {"every column 1.0",
       [](Project& p) {
         p.GaiDat[0][0].Psf = {1, 1, 1, 1, 1};
       },
       {},
       ""},
      {"a row with no force, its factors 0",
       [](Project& p) {
         SecondForce(p).Psf = {0, 0, 0, 0, 0};
       },
       {},
       ""},
      {"a vertical force's bearing column 0, which takes H alone",
       [](Project& p) {
         qlv::GaiRec& f = SecondForce(p);
         f.V = 50;
         f.Psf[4] = 0;
       },
       {},
       ""},
      {"given moments of 0: the overturning column 0",
       [](Project& p) {
         qlv::GaiRec& f = SecondForce(p);
         f.V = 50, f.MSw = 1;
         f.Psf[2] = 0;
       },
       {},
       ""},
      {"a force considered at no study point, its factors 0",
       [](Project& p) {
         p.GaiDat[0][0].Use[0] = 0;
         p.GaiDat[0][0].Psf = {0, 0, 0, 0, 0};
       },
       {},
       ""},
      {"the safety-factor method, the factors 0",
       [](Project& p) {
         p.PsfMethod = 0;
         p.JbDat[0].Beta = 0.5;
         p.JbEdit = p.JbDat;
         p.GaiDat[0][0].Psf = {0, 0, 0, 0, 0};
       },
       {},
       ""},
      {"a case not computed, its factors 0",
       [](Project& p) {
         p.CaseSw[3] = 0;
         p.GaiDat[0][3].Psf = {0, 0, 0, 0, 0};
       },
       {},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv_test::ChangedSample s = qlv_test::build_changed_sample("caisson", c.change);
    ASSERT_NE(s.project, nullptr);
    qlv::MessageRecorder msg; // every question answered Yes
    const int result = qlv::CheckInputData(*s.project, msg);
    const std::string box = StopOfThePage(msg);
    const qlv_test::EngineCheck e = qlv_test::check_relations_in_process(s);
    if (c.lines.empty()) {
      EXPECT_EQ(box, "");
      EXPECT_EQ(e.stopped, "");
      continue;
    }
    EXPECT_EQ(result, 1);
    std::string expected = "次の値は設定できません。値を確認して下さい。";
    for (const std::string& l : c.lines)
      expected += "\r\n" + l + "  （0より大きい値）";
    EXPECT_EQ(box, expected);
    EXPECT_NE(e.stopped.find("(VNQJKN.CAL) の "), std::string::npos) << e.stopped;
    EXPECT_NE(e.stopped.find(c.engine), std::string::npos) << c.engine << "\n" << e.stopped;
  }
}

} // namespace
