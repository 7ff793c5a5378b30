// The graph report of the tide-level trial: its files, one graph per study point and surcharge
// variant, the axes the scale search gives, the curves, minima and legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/run/tide_trial.h"
#include "engine/run/write_trialg_pdt.h"
#include "tests/engine/run/trial_support.h"
#include "tests/support/report_reader.h"

namespace {

using eng::g;
using eng::TRS;
using qlv_test::Figure;
using qlv_test::PzkRecord;

class TrialGraphs : public qlv_test::TrialTest {
protected:
  void SetUp() override {
    TrialTest::SetUp();
    g.knt_cnt = 1;
    g.knt_tbl[0].y = -1.5;
  }
  void TearDown() override {
    TRS.clear();
    TrialTest::TearDown();
  }

  // Steps at the given tides; sliding and overturning results per state (normal, seismic) of
  // every point and surcharge variant.
  void steps_of(const std::vector<double>& tides, const std::vector<double>& slide_normal,
                const std::vector<double>& slide_seismic, const std::vector<double>& over_normal,
                const std::vector<double>& over_seismic) {
    TRS.assign(tides.size(), eng::tide_trial_rec{});
    for (size_t k = 0; k < tides.size(); ++k) {
      TRS[k].tide = tides[k];
      for (int j = 0; j < eng::kKntMax; ++j)
        for (int v = 0; v < eng::kSurVarMax; ++v) {
          TRS[k].chk[0][j][v].slide = slide_normal[k];
          TRS[k].chk[1][j][v].slide = slide_seismic[k];
          TRS[k].chk[0][j][v].over = over_normal[k];
          TRS[k].chk[1][j][v].over = over_seismic[k];
        }
    }
    g.tide_trial_n = static_cast<int>(tides.size());
  }

  Figure only_figure() {
    auto pza = qlv_test::read_pza(dir.path() / "24TRIALG.PZA");
    EXPECT_TRUE(pza.has_value());
    if (!pza || pza->figures.empty())
      return {};
    EXPECT_TRUE(pza->problems.empty()) << pza->problems.front();
    return pza->figures.front();
  }

  void write() { ASSERT_EQ(exit_code_of(eng::write_trialg_pdt), -1) << only_message(); }
};

// Texts of the K records placed at drawing height y, in file order.
std::vector<std::string> texts_at_y(const Figure& f, long y) {
  std::vector<std::string> out;
  for (const PzkRecord* r : f.of_code('K'))
    if (r->values[1] == y)
      out.push_back(r->text);
  return out;
}

const PzkRecord* text_record(const Figure& f, const std::string& text) {
  for (const PzkRecord* r : f.of_code('K'))
    if (r->text == text)
      return r;
  return nullptr;
}

TEST_F(TrialGraphs, AxesFromTheRangeOfResultsAndTides) {
  steps_of({0.0, 0.5, 1.0, 1.5, 2.0}, {2.87, 1.5, 1.23, 2.0, 2.5}, {1.8, 1.9, 2.0, 2.1, 2.2},
           {3.0, 3.5, 4.0, 4.5, 5.0}, {3.2, 3.4, 3.6, 3.8, 4.1});
  write();
  const Figure f = only_figure();
  // Sliding 1.23 to 2.87: tick 0.5, four intervals from 1.00 to 3.00, labels under the frame.
  EXPECT_EQ(texts_at_y(f, 2520 + 130),
            (std::vector<std::string>{"1.00", "1.50", "2.00", "2.50", "3.00"}));
  // Overturning 3.0 to 5.0: tick 0.5, five intervals from 3.00 to 5.50, labels above the frame.
  EXPECT_EQ(texts_at_y(f, 520 - 50),
            (std::vector<std::string>{"3.00", "3.50", "4.00", "4.50", "5.00", "5.50"}));
  // Tides 0 to 2: tick 1.0, four intervals from -1.00 to 3.00, 500 units apart.
  std::vector<std::string> tide_labels;
  std::vector<long> tide_y;
  for (const PzkRecord* r : f.of_code('K'))
    if (r->values[0] == 450 - (40 * static_cast<long>(r->text.size()) + 50)) { // level axis
      tide_labels.push_back(r->text);
      tide_y.push_back(r->values[1]);
    }
  EXPECT_EQ(tide_labels, (std::vector<std::string>{"-1.00", "0.00", "1.00", "2.00", "3.00"}));
  EXPECT_EQ(tide_y, (std::vector<long>{2560, 2060, 1560, 1060, 560}));
  EXPECT_EQ(text_record(f, "-1.00")->values[0], 450 - (40 * 5 + 50));
  // 1400 units per result unit: the label 1.50 sits 20 units per byte left of its tick at 1150.
  EXPECT_EQ(text_record(f, "1.50")->values[0], 1150 - 80);
}

// A result far beyond every axis the tick search tries still maps to a drawing coordinate, not
// to whatever an out-of-range conversion to int leaves.
TEST_F(TrialGraphs, AnAbsurdResultKeepsEveryCoordinateInRange) {
  steps_of({0.0, 1.0}, {1.5, 1e25}, {1.2, 1.3}, {2.0, 2.1}, {1.8, 1.9});
  write();
  const Figure f = only_figure();
  for (char code : {'L', 'A', 'K'})
    for (const PzkRecord* r : f.of_code(code))
      for (long v : r->values)
        EXPECT_LE(std::labs(v), 1000000000L + 10000L) << r->raw;
}

TEST_F(TrialGraphs, ASingleStepGetsATickBelowAndAbove) {
  steps_of({1.0}, {1.5}, {1.2}, {2.0}, {1.8});
  write();
  const Figure f = only_figure();
  std::vector<std::string> labels;
  for (const PzkRecord* r : f.of_code('K'))
    if (r->values[0] == 450 - (40 * 4 + 50)) // four-byte labels left of the level axis
      labels.push_back(r->text);
  EXPECT_EQ(labels, (std::vector<std::string>{"0.80", "0.90", "1.00", "1.10"}));
}

// Levels and results on a tick, where value / tick falls just short of the whole number in binary
// (0.3 / 0.1 = 2.9999999999999996), and results that are all zero.
TEST_F(TrialGraphs, ValuesOnATickKeepATickAboveAndZeroHasNoSign) {
  struct Case {
    const char* name;
    std::vector<double> tides;
    double result; // every result of the graph
    std::vector<std::string> level_labels, slide_labels;
  };
  const Case cases[] = {
      // Tick 0.1: top (3 + 1) · 0.1, bottom (3 - 1) · 0.1, three intervals down from 0.40.
      {"one step at 0.30",
       {0.3},
       1.0,
       {"0.10", "0.20", "0.30", "0.40"},
       {"0.80", "0.90", "1.00", "1.10"}},
      // Top 0.40, bottom -0.10: five intervals.
      {"L.W.L. 0 and H.W.L. 0.3",
       {0.0, 0.3},
       1.0,
       {"-0.10", "0.00", "0.10", "0.20", "0.30", "0.40"},
       {"0.80", "0.90", "1.00", "1.10"}},
      // Results 0.3: the sliding axis also ends a tick above them.
      {"results at 0.30",
       {1.0},
       0.3,
       {"0.80", "0.90", "1.00", "1.10"},
       {"0.10", "0.20", "0.30", "0.40"}},
      // Top 0.10, three intervals: the third tick is 2 · 0.1 - 0.2 (a hair below zero).
      {"all zero",
       {0.0},
       0.0,
       {"-0.20", "-0.10", "0.00", "0.10"},
       {"-0.20", "-0.10", "0.00", "0.10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> r(c.tides.size(), c.result);
    steps_of(c.tides, r, r, r, r);
    write();
    const Figure f = only_figure();
    std::vector<std::string> level_labels;
    for (const PzkRecord* r : f.of_code('K'))
      if (r->values[0] == 450 - (40 * static_cast<long>(r->text.size()) + 50))
        level_labels.push_back(r->text);
    EXPECT_EQ(level_labels, c.level_labels);
    EXPECT_EQ(texts_at_y(f, 2520 + 130), c.slide_labels);
    // Every step's marker lies inside the data frame, off its top and bottom edges.
    for (const PzkRecord* a : f.of_code('A')) {
      if (a->values[0] >= 3250)
        continue; // the legend
      EXPECT_GT(a->values[1], 520) << a->raw;
      EXPECT_LT(a->values[1], 2520) << a->raw;
    }
  }
}

TEST_F(TrialGraphs, CurvesMinimaAndLegend) {
  // The sliding minimum of the normal state occurs twice: its label goes to the lower tide.
  steps_of({0.0, 0.5, 1.0, 1.5, 2.0}, {2.87, 1.23, 1.23, 2.0, 2.5}, {1.8, 1.9, 2.0, 2.1, 2.2},
           {3.0, 3.5, 4.0, 4.5, 5.0}, {3.2, 3.4, 3.6, 3.8, 4.1});
  write();
  const Figure f = only_figure();
  // Five circles per sliding curve plus two legend circles.
  EXPECT_EQ(f.of_code('A').size(), 2 * 5 + 2u);
  EXPECT_EQ(f.of_code('A')[0]->raw, "A 3068 2020   10    2"); // 2.87 at tide 0
  // Four joining lines per curve, line type = state.
  int joins[2] = {0, 0};
  for (const PzkRecord* r : f.of_code('L'))
    if (r->raw.size() == std::string("L xxxx yyyy xxxx yyyy  t  2").size() &&
        r->raw.substr(r->raw.size() - 3) == "  2")
      ++joins[r->values[4]];
  EXPECT_EQ(joins[0], 2 * 4);
  EXPECT_EQ(joins[1], 2 * 4);

  const PzkRecord* min = text_record(f, "1.230");
  ASSERT_NE(min, nullptr);
  // x of 1.23 on the sliding axis 1.0..3.0 is 450 + 322; tide 0.5 is y 1770.
  EXPECT_EQ(min->values[0], 772 - (60 * 5 + 60) / 2);
  EXPECT_EQ(min->values[1], 1770);
  EXPECT_EQ(min->values[2], 60);
  EXPECT_NE(text_record(f, "   Min =  1.230"), nullptr);
  EXPECT_NE(text_record(f, "   W.L.= +0.500"), nullptr);
  EXPECT_NE(text_record(f, "   Min =  1.800"), nullptr);
  EXPECT_NE(text_record(f, "   W.L.= +0.000"), nullptr);
  for (const char* name : {"滑動/常  時", "滑動/地震時", "転倒/常  時", "転倒/地震時"})
    EXPECT_NE(text_record(f, name), nullptr) << name;
}

TEST_F(TrialGraphs, OneGraphPerPointAndVariantInTheReport) {
  g.knt_cnt = 5;
  g.jskajyu_stab_sw = 1;
  for (int j = 0; j < 5; ++j)
    g.knt_tbl[j].y = 2.5 - j;
  steps_of({0.0, 1.0}, {1.5, 1.6}, {1.2, 1.3}, {2.0, 2.1}, {1.8, 1.9});
  write();

  auto pdt = qlv_test::read_pdt(dir.path() / "24TRIALG.PDT");
  ASSERT_TRUE(pdt.has_value());
  EXPECT_EQ(pdt->title, "連続計算結果グラフ");
  ASSERT_FALSE(pdt->records.empty());
  EXPECT_EQ(pdt->records.front().raw, "$N0 連続計算結果グラフ");
  EXPECT_EQ(pdt->records.back().kind, qlv_test::PdtRecord::Kind::End);
  std::vector<std::string> names, codes;
  for (const auto* r : pdt->of_kind(qlv_test::PdtRecord::Kind::Figure)) {
    names.push_back(r->figure);
    codes.push_back(r->raw.substr(0, 2));
    EXPECT_EQ(r->raw.substr(2, 18), std::string(18, ' '));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"M_GRP000.PZK", "M_GRP010.PZK", "M_GRP020.PZK",
                                             "M_GRP030.PZK", "M_GRP040.PZK", "M_GRP001.PZK",
                                             "M_GRP011.PZK", "M_GRP021.PZK", "M_GRP031.PZK",
                                             "M_GRP041.PZK"}));
  EXPECT_EQ(codes,
            (std::vector<std::string>{"$1", "$0", "$0", "$0", "$0", "$1", "$0", "$0", "$0", "$0"}));

  auto pza = qlv_test::read_pza(dir.path() / "24TRIALG.PZA");
  ASSERT_TRUE(pza.has_value());
  EXPECT_TRUE(pza->problems.empty());
  ASSERT_EQ(pza->figures.size(), 10u);
  EXPECT_EQ(pza->end_lines, 11); // one "$E" per graph and one more at the end
  const Figure& g31 = pza->figures[8];
  EXPECT_EQ(g31.name, "M_GRP031.PZK");
  EXPECT_EQ(g31.size_line, "45  31");
  ASSERT_GE(g31.records.size(), 2u);
  EXPECT_EQ(g31.records[0].raw, "#タイトル");
  EXPECT_EQ(g31.records[1].raw, "K  150  130   80   80    0 2");
  EXPECT_EQ(g31.records[1].text, "検討点 d ( -0.500m)   壁体上の上載荷重を考慮した場合");
  EXPECT_EQ(pza->figures[0].records[1].text,
            "検討点 a ( +2.500m)   壁体上の上載荷重を考慮しない場合");
  EXPECT_NE(text_record(g31, "検討潮位"), nullptr);
  EXPECT_EQ(text_record(g31, "検討潮位")->raw, "K  140 1680   80   80   90 2");
}

TEST_F(TrialGraphs, NumberedStudyPointsAreNamedWithThePrefix) {
  g.knt_name_sw = 1;
  std::strcpy(g.sec_prefix, "Sec.");
  steps_of({0.0}, {1.5}, {1.2}, {2.0}, {1.8});
  write();
  EXPECT_EQ(only_figure().records[1].text, "Sec.1 ( -1.500m)   壁体上の上載荷重を考慮しない場合");
}

} // namespace
