// The tide-level trial: its tide and residual water levels, the case state of its steps, what it
// keeps of the L.W.L. results, its three tables, and the settings it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/result_tables.h"
#include "engine/core/tables.h"
#include "engine/run/tide_trial.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "tests/engine/run/trial_support.h"

namespace {

using eng::g;
using eng::shiji_tbl;
using eng::shousa_tbl;

// Results of the L.W.L. case c (0 normal, 1 seismic) in a step at tide level t: the state in the
// units, the point in tenths, the surcharge variant in hundredths, the step through +t.
void fill_lwl_results(int c, int points) {
  // With the level inside the values, a result kept from another step shows in the tables. The
  // safety factors and P1 carry t. The sums, the load items, P2 and b do not, so those stay the
  // same from step to step.
  const double t = g.case_tide[0];
  for (int j = 0; j < points; ++j) {
    eng::shousa_rec& st = shousa_tbl[c];
    for (int sv = 0; sv < eng::kSurVarMax; ++sv) {
      // Each digit names one index. For the seismic case, point 1, variant 1 and tide level 0.5,
      // this gives 1 + 1 + 0.1 + 0.01 + 0.5 = 2.610, the figure the viewer's table must show in
      // that column.
      st.chk[j].fs[0][sv] = 1 + c + 0.1 * j + 0.01 * sv + t;
      st.chk[j].fo[0][sv] = 3 + c + 0.1 * j + 0.01 * sv + t;
      // Slots the trial must not read get 99, so a wrong first index would show as 99.000 in a
      // table instead of a plausible factor.
      st.chk[j].fs[1][sv] = 99; // design values are not the trial's
      st.chk[j].fo[2][sv] = 99;
      auto& sums = st.row[j].sums;
      sums[eng::sum::h][0][sv] = 10 + c + 0.1 * j + 0.01 * sv;
      sums[eng::sum::v][0][sv] = 20 + c + 0.1 * j + 0.01 * sv;
      sums[eng::sum::mh][0][sv] = 30 + c + 0.1 * j + 0.01 * sv;
      sums[eng::sum::mv][0][sv] = 40 + c + 0.1 * j + 0.01 * sv;
    }
    // The half keeps the item number readable in the printed value: item 10 of the seismic case at
    // point 0 is 10 + 0.5 + 100 = 110.500, the WH row of the step table.
    for (int it = 0; it < eng::kShousaItemMax; ++it)
      st.row[j].items[it][0] = it + 0.5 + 100 * c + 0.1 * j;
  }
  // The reactions belong to the wall as a whole, so there is no point index. Variant 1 of the
  // seismic case at level 0.5 has P1 = 100 + 10 + 1 + 0.5 = 111.500 and P2 = 211.000.
  for (int sv = 0; sv < eng::kSurVarMax; ++sv) {
    eng::hanryoku_rec& a = shiji_tbl[c].hanryoku[sv];
    a.p1 = 100 + 10 * c + sv + t;
    a.p2 = 200 + 10 * c + sv;
    a.load_b = 3 + c + sv;
  }
}

// Fixture that runs the trial with its calculation stages replaced by a hook. The hook notes the
// global state each step sees and plants known results, so the tests can trace every printed
// figure back to its case, point, variant and tide level.
class TideTrial : public qlv_test::TrialTest {
protected:
  void SetUp() override {
    TrialTest::SetUp();
    g.tide_trial_sw = 1;
    g.knt_cnt = 1;
    // A test that sets no levels of its own runs five steps: 0.0, 0.5, 1.0, 1.5 and 2.0.
    levels(0.0, 2.0, 0.5);
  }

  // Each level is held twice, as the tide of a case and as the limit of the trial, and both must
  // agree at the start. The steps then change case_tide[0], so a test that runs the trial again
  // calls this first.
  void levels(double lwl, double hwl, double pitch) {
    g.case_tide[0] = g.case_lwl = lwl;
    g.case_tide[1] = g.case_hwl = hwl;
    g.tide_trial_pitch = pitch;
  }

  // A copy of the globals at the time of a step. The next step overwrites them, so they cannot be
  // looked at after the run.
  struct StepState {
    double tide, rwl;
    std::vector<int> case_sw, case_flags;
    int ankar_sw;
  };

  // Returns -1 when the trial comes back normally and 1 when it stops the run. The two lists are
  // emptied first, because several tests call this in a loop and count the entries of a single
  // run.
  int run() {
    seen.clear();
    steps.clear();
    // The hook is called once per trial step, while the list of stages grows by eleven per step.
    // The results must be planted here, during the step, since they depend on the tide level then
    // set.
    record_stages([this] {
      seen.push_back({g.case_tide[0], g.case_rwl[0],
                      std::vector<int>(std::begin(g.case_sw), std::end(g.case_sw)),
                      std::vector<int>(std::begin(g.case_flags), std::end(g.case_flags)),
                      g.ankar_sw});
      fill_lwl_results(0, g.knt_cnt);
      fill_lwl_results(1, g.knt_cnt);
    });
    return exit_code_of(eng::run_tide_trial);
  }

  std::vector<StepState> seen;
};

// The tables are written in CP932 and the literals of this test are UTF-8, so lines with Japanese
// text are converted before they are compared.
std::vector<std::string> utf8(const std::vector<std::string>& cp932_lines) {
  std::vector<std::string> out;
  for (const auto& l : cp932_lines)
    out.push_back(plat::sj_to_utf8_lossy(l));
  return out;
}

TEST_F(TideTrial, TideLevelsFromLwlToHwl) {
  struct Case {
    const char* name;
    double lwl, hwl, pitch;
    std::vector<const char*> tide_rwl; // "tide,rwl" of each step
  };
  // The expected residual level lies a third of the way from the tide to H.W.L., rounded to two
  // decimals. With H.W.L. 2.0 and tide 0.5 it is 0.5 + 1.5 / 3 = 1.000; with tide 0.0 it is 0.667,
  // shown as 0.670.
  const Case cases[] = {
      {"pitch 0.50 up to 2.00",
       0.0,
       2.0,
       0.5,
       {"0.000,0.670", "0.500,1.000", "1.000,1.330", "1.500,1.670", "2.000,2.000"}},
      {"the last step is clamped to H.W.L.",
       0.0,
       1.0,
       0.3,
       {"0.000,0.330", "0.300,0.530", "0.600,0.730", "0.900,0.930", "1.000,1.000"}},
      {"H.W.L. equal to L.W.L.: one step", 1.0, 1.0, 0.5, {"1.000,1.000"}},
      {"H.W.L. less than a pitch below L.W.L.: one step at H.W.L.", 2.0, 1.9, 0.5, {"1.900,1.900"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The paints pile up over the runs of one test; without this, the comparison below would also
    // see the levels of the earlier cases.
    seams.ui.paints.clear();
    levels(c.lwl, c.hwl, c.pitch);
    ASSERT_EQ(run(), -1) << only_message();
    const std::vector<std::string> res = lines_of("TR_RES.CSV");
    const size_t t = c.tide_rwl.size();
    // Three head lines, then one row per step for the normal state and one per step for the
    // seismic state. Row i of the second state is therefore at 3 + t + i.
    ASSERT_EQ(res.size(), 3 + 2 * t);
    EXPECT_EQ(res[0], plat::fmt("%d", static_cast<int>(t)));
    EXPECT_EQ(g.tide_trial_n, static_cast<int>(t));
    ASSERT_EQ(seen.size(), t);
    std::vector<std::string> painted;
    for (size_t i = 0; i < t; ++i) {
      // The stages of the step saw the level and the residual water level the table shows.
      EXPECT_EQ(plat::fmt("%1.3f,%1.3f", seen[i].tide, seen[i].rwl), c.tide_rwl[i]);
      // A search limited to position 0 tests whether the row starts with the two levels.
      EXPECT_EQ(res[3 + i].rfind(c.tide_rwl[i], 0), 0u) << res[3 + i];
      EXPECT_EQ(res[3 + t + i].rfind(c.tide_rwl[i], 0), 0u) << res[3 + t + i];
      painted.push_back(plat::fmt("トライアル 検討潮位 [%+8.3fm ]", seen[i].tide));
    }
    EXPECT_EQ(trial_paints(), painted);
    EXPECT_EQ(steps.size(), 11 * t);
  }
}

TEST_F(TideTrial, HwlFarBelowLwlRunsNoStep) {
  // The step count is trunc(-2.0 / 0.5) + 2 = -2, so nothing runs and no table is made, yet this
  // is no error. A gap smaller than the pitch, as 2.0 to 1.9 above, truncates to 0 and still gives
  // one step.
  levels(2.0, 0.0, 0.5);
  ASSERT_EQ(run(), -1);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(only_message(), "");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "TR_RES.CSV"));
}

TEST_F(TideTrial, StepsComputeOnlyTheLwlCasesWithoutAnchors) {
  // The design conditions switch only the H.W.L. normal case and the anchor method on.
  std::fill(std::begin(g.case_sw), std::end(g.case_sw), 0);
  g.case_sw[3] = 1;
  g.case_sw[13] = 1;
  // The value 7 is neither on nor off, so an entry the trial leaves alone can be told from one it
  // sets.
  std::fill(std::begin(g.case_flags), std::end(g.case_flags), 7);
  g.ankar_sw = 1;
  ASSERT_EQ(run(), -1) << only_message();
  // Without any step the loop below would check nothing and still pass.
  ASSERT_FALSE(seen.empty());
  for (const StepState& s : seen) {
    EXPECT_EQ(s.case_sw, (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    // Entries 7 to 9 are only read by the anchor method, which is off: they keep their values.
    EXPECT_EQ(s.case_flags, (std::vector<int>{1, 1, 0, 0, 0, 0, 1, 7, 7, 7}));
    EXPECT_EQ(s.ankar_sw, 0);
  }
}

TEST_F(TideTrial, SwitchedOffItOnlySetsTheTrialCases) {
  g.tide_trial_sw = 0;
  // This pitch would stop the run if the trial were switched on.
  g.tide_trial_pitch = 0.0; // not looked at
  g.ankar_sw = 1;
  ASSERT_EQ(run(), -1);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(only_message(), "");
  EXPECT_EQ(g.ankar_sw, 0); // the driver restores the case block afterwards
}

TEST_F(TideTrial, APitchOf00001OrLessEndsTheRun) {
  // The pitch as typed.
  for (const auto& [pitch, text] :
       {std::pair{0.0, "0.0"}, std::pair{0.0001, "0.0001"}, std::pair{-0.5, "-0.500"}}) {
    SCOPED_TRACE(pitch);
    // The message check expects a single message, so that of the previous pitch must go first.
    seams.ui.messages.clear();
    levels(0.0, 2.0, pitch);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(only_message(), std::string("error|L.W.L.からH.W.L.まで検討する際のピッチが") + text +
                                  "に設定されています。値を確認して下さい。");
    EXPECT_EQ(mode_flg(), "-1\r\n");
    EXPECT_TRUE(steps.empty());
  }
  seams.ui.messages.clear();
  // This pitch lies just above the refused 0.0001 and passes that check; trunc(5.0 / 0.0002) + 2
  // steps then break the separate limit on their number.
  levels(0.0, 5.0, 0.0002); // 25002 steps
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(only_message(), "error|L.W.L.からH.W.L.までの検討回数が上限(10000回)を超えます。"
                            "ピッチを確認して下さい。");
}

TEST_F(TideTrial, ResultTableForTheViewer) {
  g.knt_cnt = 2;
  g.jskajyu_stab_sw = 1;
  g.jskajyu_bearing_sw = 1;
  levels(0.0, 0.5, 0.5);
  ASSERT_EQ(run(), -1) << only_message();
  // T, n, the two switches; then T lines of the normal state and T of the seismic state:
  // point results of variant 0, P1 P2 b of variant 0, point results and P1 P2 b of variant 1.
  const std::vector<std::string> expected = {
      "2",
      "2",
      "1,1",
      "0.000,0.170,1.000,3.000,1.100,3.100,100.000,200.000,3.000,1.010,3.010,1.110,3.110,"
      "101.000,201.000,4.000",
      "0.500,0.500,1.500,3.500,1.600,3.600,100.500,200.000,3.000,1.510,3.510,1.610,3.610,"
      "101.500,201.000,4.000",
      "0.000,0.170,2.000,4.000,2.100,4.100,110.000,210.000,4.000,2.010,4.010,2.110,4.110,"
      "111.000,211.000,5.000",
      "0.500,0.500,2.500,4.500,2.600,4.600,110.500,210.000,4.000,2.510,4.510,2.610,4.610,"
      "111.500,211.000,5.000",
  };
  EXPECT_EQ(lines_of("TR_RES.CSV"), expected);

  g.jskajyu_stab_sw = 0;
  g.jskajyu_bearing_sw = 0;
  ASSERT_EQ(run(), -1);
  const std::vector<std::string> plain = lines_of("TR_RES.CSV");
  // Three head lines and two steps in each of two states. The rows now end after b of variant 0.
  ASSERT_EQ(plain.size(), 7u);
  EXPECT_EQ(plain[2], "0,0");
  EXPECT_EQ(plain[3], "0.000,0.170,1.000,3.000,1.100,3.100,100.000,200.000,3.000");
}

TEST_F(TideTrial, StepTableLayout) {
  // Together with the seismic state this brings in the Pdw and MPdw rows; the normal state stops
  // after the ten common load items.
  g.dosui_sw = 1;
  g.jskajyu_stab_sw = 0;
  g.jskajyu_bearing_sw = 1;
  // One step at level 1.0, so the factors and P1 are 1 higher than their base values: sliding in
  // the normal state is 1 + 1 = 2.000, and P1 is 100 + 1 = 101.000.
  levels(1.0, 1.0, 0.5);
  ASSERT_EQ(run(), -1) << only_message();
  const auto loads = [](int c) {
    std::vector<std::string> rows;
    const char* names[] = {"PH", "MPH", "PV", "MPV", "Pw", "MPw", "W", "MW", "Wf", "MWf"};
    for (int i = 0; i < 10; ++i)
      rows.push_back(plat::fmt(",,%s,%1.3f", names[i], i + 0.5 + 100 * c));
    return rows;
  };
  std::vector<std::string> expected = {"H.W.L.,,,1.000",
                                       "L.W.L.,,,1.000",
                                       "検討潮位,,,1.000",
                                       "R.W.L.,,,1.000",
                                       "",
                                       "常  時,検討点 a,滑動,2.000",
                                       ",,転倒,4.000"};
  for (const auto& l : loads(0))
    expected.push_back(l);
  for (const char* l : {",,∑H,10.000", ",,∑V,20.000", ",,∑MH,30.000", ",,∑MV,40.000", "",
                        ",,P1,101.000", ",,P2,200.000", ",,b,3.000", "",
                        // the bearing switch alone gives the reaction rows of variant 1
                        ",,P1,102.000", ",,P2,201.000", ",,b,4.000", "", "",
                        "地震時,検討点 a,滑動,3.000", ",,転倒,5.000"})
    expected.push_back(l);
  for (const auto& l : loads(1))
    expected.push_back(l);
  for (const char* l :
       {",,WH,110.500", ",,MWH,111.500", ",,Pdw,112.500", ",,MPdw,113.500", ",,∑H,11.000",
        ",,∑V,21.000", ",,∑MH,31.000", ",,∑MV,41.000", "", ",,P1,111.000", ",,P2,210.000",
        ",,b,4.000", "", ",,P1,112.000", ",,P2,211.000", ",,b,5.000", ""})
    expected.push_back(l);
  const std::string bytes = text_of("proj_TRH.CSV");
  EXPECT_EQ(utf8(plat::split_lines(bytes)), expected);
  // Splitting into lines drops the line ends, so the raw bytes show that the closing empty line
  // has its own CR LF.
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
}

TEST_F(TideTrial, StepTableWithoutSwitchesHasOneVariantBlockPerState) {
  g.dosui_sw = 0;
  levels(1.0, 1.0, 0.5);
  ASSERT_EQ(run(), -1) << only_message();
  const std::vector<std::string> l = utf8(lines_of("proj_TRH.CSV"));
  int points = 0, reactions = 0, pdw = 0;
  for (const auto& s : l) {
    points += s.find("検討点 a,滑動") != std::string::npos;
    reactions += s.rfind(",,P1,", 0) == 0;
    pdw += s.rfind(",,Pdw,", 0) == 0;
  }
  // One study point, one step and two states give two rows; a printed surcharge variant would
  // double the reactions.
  EXPECT_EQ(points, 2);
  EXPECT_EQ(reactions, 2);
  EXPECT_EQ(pdw, 0);
}

TEST_F(TideTrial, RowTableHeadersFollowTheSwitchesAndTheGround) {
  struct Case {
    const char* name;
    int stab, bearing, jib_cnt, type;
    std::vector<std::string> head; // the lines of the normal state before its first step row
  };
  const Case cases[] = {
      {"no ground section, no switch",
       0,
       0,
       0,
       1,
       {"常  時", ",,検討点 a,,検討点 b,,壁体底面反力,,",
        "検討潮位,R.W.L.,滑動,転倒,滑動,転倒,Ｐ1,Ｐ2,ｂ"}},
      {"one bearing layer, bearing switch",
       0,
       1,
       1,
       3,
       {"常  時", ",,上載荷重を考慮しない場合,,,,,,,,,,,上載荷重を考慮する場合",
        ",,検討点 a,,検討点 b,,壁体底面反力,,,支持力,,,,壁体底面反力,,,支持力,,,",
        "検討潮位,R.W.L.,滑動,転倒,滑動,転倒,Ｐ1,Ｐ2,ｂ,P1',P2',b',qa,Ｐ1,Ｐ2,ｂ,P1',P2',b',qa"}},
      {"two bearing layers, both switches",
       1,
       1,
       1,
       2,
       {"常  時",
        ",,上載荷重を考慮しない場合,,,,,,,,,,,,,,,上載荷重を考慮する場合上載荷重を考慮する場合",
        ",,検討点 a,,検討点 b,,壁体底面反力,,,支持力,,,,,,,,検討点 a,,検討点 b,,壁体底面反力,,,"
        "支持力,,,,,,,",
        "検討潮位,R.W.L.,滑動,転倒,滑動,転倒,Ｐ1,Ｐ2,ｂ,P1',P2',b',qa,P1',P2',b',qa,滑動,転倒,滑動,"
        "転倒,Ｐ1,Ｐ2,ｂ,P1',P2',b',qa,P1',P2',b',qa"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.knt_cnt = 2;
    g.jskajyu_stab_sw = c.stab;
    g.jskajyu_bearing_sw = c.bearing;
    // The section count decides whether there are bearing columns: the first case sets a type but
    // no section and gets none. Type 3 adds one group of four columns and type 2 adds two.
    g.jib_cnt = c.jib_cnt;
    g.jib_tbl[0].type = c.type;
    levels(1.0, 1.0, 0.5);
    ASSERT_EQ(run(), -1) << only_message();
    const std::vector<std::string> l = utf8(lines_of("proj_TRV.CSV"));
    ASSERT_GT(l.size(), c.head.size() + 2);
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + c.head.size()), c.head);
    // One step row, an empty line, then the seismic state with the same head.
    const size_t per_state = c.head.size() + 2;
    ASSERT_EQ(l.size(), 2 * per_state);
    EXPECT_EQ(l[per_state - 1], "");
    EXPECT_EQ(l[per_state], "地震時");
    // Every header row and the step row have as many columns as the column-name row.
    const auto columns = [](const std::string& s) { return std::count(s.begin(), s.end(), ','); };
    EXPECT_EQ(columns(l[c.head.size()]), columns(l[c.head.size() - 1]));
  }
}

TEST_F(TideTrial, BearingColumnsComeFromTheFirstSectionsLayerTables) {
  struct Case {
    const char* name;
    int type;
    const char* values; // P1', P2', b', qa of the layers in the normal state's step row
  };
  const Case cases[] = {
      {"sandy", 1, "11.000,12.000,13.000,14.000"},
      {"sandy over clay", 2, "11.000,12.000,13.000,14.000,21.000,22.000,23.000,24.000"},
      {"clay", 3, "21.000,22.000,23.000,24.000"},
      {"sandy over improved ground", 4, "11.000,12.000,13.000,14.000,31.000,32.000,33.000,34.000"},
      {"improved ground", 5, "31.000,32.000,33.000,34.000"},
      {"rock: its given allowable pressure", 6, "41.000,42.000,43.000,44.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.jib_cnt = 1;
    g.jib_tbl[0].type = c.type;
    levels(1.0, 1.0, 0.5);
    seen.clear();
    // The hook of run() plants no bearing results, so this test sets its own. The tens digit names
    // the table and the units digit the column, so 23 is the width from nendo. Type 2 must print
    // suna before nendo.
    record_stages([] {
      fill_lwl_results(0, 1);
      fill_lwl_results(1, 1);
      eng::shiji_rec& sj = shiji_tbl[0];
      sj.suna[0][0] = {};
      sj.suna[0][0].q1 = 11, sj.suna[0][0].q2 = 12, sj.suna[0][0].width = 13, sj.suna[0][0].qa = 14;
      sj.nendo[0][0].q1 = 21, sj.nendo[0][0].q2 = 22, sj.nendo[0][0].width = 23,
      sj.nendo[0][0].qa = 24;
      sj.kairyo[0][0].q1 = 31, sj.kairyo[0][0].q2 = 32, sj.kairyo[0][0].width = 33,
      sj.kairyo[0][0].qa = 34;
      sj.ganban[0][0].q1 = 41, sj.ganban[0][0].q2 = 42, sj.ganban[0][0].width = 43,
      sj.ganban[0][0].qa = 44;
    });
    ASSERT_EQ(exit_code_of(eng::run_tide_trial), -1) << only_message();
    const std::vector<std::string> l = lines_of("proj_TRV.CSV");
    // With both switches off, three head lines come before the step row at index 3. The bearing
    // values are planted for the normal state, which is printed first.
    ASSERT_GE(l.size(), 4u);
    // tide, rwl, sliding, overturning, P1, P2, b, then the bearing group
    EXPECT_EQ(l[3], std::string("1.000,1.000,2.000,4.000,101.000,200.000,3.000,") + c.values);
  }
}

TEST_F(TideTrial, TablesThatCannotBeWrittenEndTheRun) {
  std::vector<FailureCase> cases = data_path_failures("_TRH.CSV", [](const std::string& path) {
    return "トライアル結果用ファイル (" + path + ") がオープンできません。";
  });
  const auto folder_named = [this](const char* name) {
    // The name is captured by value because the folder is made later, when the case is run. A
    // folder of that name keeps the table from being opened for writing.
    return [this, name] { std::filesystem::create_directory(dir.path() / name); };
  };
  cases.push_back({"the viewer's table is a folder", folder_named("TR_RES.CSV"),
                   "トライアル結果用ファイル (TR_RES.CSV) "
                   "がオープンできません。\n同じ名前のフォルダがあります。"});
  cases.push_back(
      {"the graph report is a folder", folder_named("24TRIALG.PDT"),
       "帳票-連続計算結果グラフ  24TRIALG.PDT OPEN不可\n同じ名前のフォルダがあります。"});
  cases.push_back(
      {"the graph set is a folder", folder_named("24TRIALG.PZA"),
       "帳票-連続計算結果グラフ  24TRIALG.PZA OPEN不可\n同じ名前のフォルダがあります。"});
  expect_stops(cases, {"TR_RES.CSV", "24TRIALG.PDT", "24TRIALG.PZA"}, [this] { return run(); });
}

} // namespace
