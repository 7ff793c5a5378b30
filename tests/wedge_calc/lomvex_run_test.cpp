// LOMVEX run as the front end starts it: in a copy of the program folder on "LOMVEX.DAT".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/e2e/support/golden.h"
#include "tests/support/file_size_sweep.h"
#include "tests/support/missing_converter.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"
#include "tests/wedge_calc/wedge_fixture.h"
#include "wedge_calc/read_wedge_dat.h"

namespace {

namespace fs = std::filesystem;
using qlv_test::ProgramFolder;
using qlv_test::read_text;
using qlv_test::write_text;
using wedge_test::Problem;

using wedge_test::kOutputs;

fs::path golden_dir(const std::string& name) {
  return fs::path(QLV_SOURCE_DIR) / "tests/wedge_calc/golden" / name;
}

qlv_test::OutputSet outputs_of(const fs::path& dir) {
  qlv_test::OutputSet set;
  for (const char* name : kOutputs)
    if (fs::exists(dir / name))
      set[name] = read_text(dir / name);
  return qlv_test::normalise_outputs(set);
}

Problem default_problem() {
  Problem p;
  p.alpha = 11.31;
  p.delta = 20;
  p.hw = 3;
  p.rows = {{3, 2.5, 0}, {20, 0, 10}};
  return p;
}

struct GoldenCase {
  const char* name;
  Problem problem;
};

GoldenCase golden_case(const char* name, Problem p) {
  return {name, p};
}

TEST(LomvexRun, OutputsEqualTheirGoldenCopies) {
  Problem coulomb;
  coulomb.delta = 15;
  Problem seismic = default_problem();
  seismic.kh = 0.2;
  Problem beta = default_problem();
  beta.mode = 1;
  Problem overhang;
  overhang.alpha = -10.7;
  overhang.hw = 2;
  overhang.rows = {{2, 0, 5}, {1, 1, 0}, {4, -0.5, 20}, {30, 0, 0}};
  const GoldenCase cases[] = {
      golden_case("coulomb", coulomb),
      golden_case("rankine", Problem{}),
      golden_case("default_water", default_problem()),
      golden_case("seismic", seismic),
      golden_case("beta_mode", beta),
      golden_case("overhang", overhang),
  };
  ProgramFolder pf;
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.name);
    write_text(pf.path() / "LOMVEX.DAT", wedge_test::make_dat(c.problem));
    qlv_test::RunResult res = qlv_test::run_program(pf.path(), "LOMVEX");
    ASSERT_EQ(res.exit_code, 0) << res.err;
    EXPECT_EQ(res.err, "");
    qlv_test::OutputSet actual = outputs_of(pf.path());
    if (qlv_test::update_golden_requested()) {
      qlv_test::write_golden(golden_dir(c.name), actual);
      continue;
    }
    for (const std::string& d :
         qlv_test::golden_differences(qlv_test::read_golden(golden_dir(c.name)), actual))
      ADD_FAILURE() << d;
  }
}

TEST(LomvexRun, AnswerFileOfTheHandWorkedWedges) {
  struct Case {
    const char* name;
    double delta;
    const char* ans;
  } cases[] = {
      {"Coulomb, delta 15", 15,
       "57\r\n75.357000\r\n162.360000\r\n3.247038,0.000000\r\n15.000000\r\n"},
      {"Rankine, delta 0", 0, "60\r\n83.346000\r\n144.360000\r\n2.886751,0.000000\r\n0.000000\r\n"},
  };
  ProgramFolder pf;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Problem p;
    p.delta = c.delta;
    write_text(pf.path() / "LOMVEX.DAT", wedge_test::make_dat(p));
    ASSERT_EQ(qlv_test::run_program(pf.path(), "LOMVEX").exit_code, 0);
    EXPECT_EQ(read_text(pf.path() / "LOMVEX.ANS"), c.ans);
  }
  // The table marks the critical row of the last run.
  std::string csv = read_text(pf.path() / "試行くさび結果一覧.CSV");
  EXPECT_NE(csv.find("60,83.346000," + std::string("\x81\xa6") +
                     " Max,144.360000,7.218000,"
                     "0.000000,0.000000\r\n"),
            std::string::npos);
}

TEST(LomvexRun, FailuresEndWithTheirMessageAndCodeOne) {
  Problem p;
  const std::string good = wedge_test::make_dat(p);
  // Cut inside a profile line after its x: "1020" of the far point becomes "102", and the
  // point's y is the first item missing.
  std::string short_dat = good.substr(0, good.find("0,0,0\r\n", good.find("1020")));
  const int short_line = static_cast<int>(std::count(short_dat.begin(), short_dat.end(), '\n')) + 1;
  std::string y_name; // the name of item 1 (y) of that line
  for (const wedge::WedgeItem& item : wedge::wedge_dat_items())
    if (item.line == short_line && item.column == 1)
      y_name = item.name;
  ASSERT_FALSE(y_name.empty());
  const std::string short_stop =
      "LOMVEX.DAT の " + std::to_string(short_line) + " 行目の" + y_name + " がありません。";
  std::string no_number = good;
  no_number.replace(no_number.find("\r\n30\r\n"), 6, "\r\nabc\r\n");
  std::string trailing_text = good;
  trailing_text.replace(trailing_text.find("\r\n5\r\n"), 5, "\r\n5abc\r\n");
  const std::string line_added = good + "0,0,0\r\n";
  Problem huge;
  huge.gamma = 1e308; // no unit weight of a soil; the wedge's weight would be beyond a double
  const std::string huge_dat = wedge_test::make_dat(huge);
  Problem tall = default_problem(); // the ground 100.5 m above the heel
  tall.h = 98;
  Problem flat, sunk;
  flat.h = 0;
  sunk.h = -5; // the figure's scale 2000 / (H + 5) would be infinite
  const std::string flat_dat = wedge_test::make_dat(flat), sunk_dat = wedge_test::make_dat(sunk);
  struct Case {
    const char* name;
    std::string dat;     // empty: no file
    const char* blocked; // a file that cannot be written or read ("" none)
    const char* message;
  } cases[] = {
      {"missing input", "", "", "LOMVEX.DAT が見つかりません。"},
      // a folder in its place: the tests may run as root, whom no permission stops
      {"unreadable input", "", "LOMVEX.DAT",
       "LOMVEX.DAT はありますが読み込めません。読み取りの権限を確認してください。"},
      {"short input", short_dat, "", short_stop.c_str()},
      {"line without its number", no_number, "",
       "LOMVEX.DAT の 7 行目の内部摩擦角 φ「abc」は数値として読めません。"},
      {"number followed by text", trailing_text, "",
       "LOMVEX.DAT の 2 行目の土圧作用高 H「5abc」は数値として読めません。"},
      {"line added at the end", line_added, "",
       "LOMVEX.DAT は 61 行のはずですが、62 行目「0,0,0」があります。"},
      {"wall beyond the search's reach", wedge_test::make_dat(tall), "",
       "すべり面（かかとから 100 m）がどの試行角でも地表面に届きません。\n"
       "土圧作用高 H と地表面形状を確認してください。"},
      {"wall height 0", flat_dat, "",
       "LOMVEX.DAT の 2 行目の土圧作用高 Hが0以下か数値ではありません。"},
      {"wall height -5", sunk_dat, "",
       "LOMVEX.DAT の 2 行目の土圧作用高 Hが0以下か数値ではありません。"},
      {"value beyond the size bound", huge_dat, "",
       "LOMVEX.DAT の 8 行目の空中重量 γの値 1e+308 が大きすぎます（絶対値 1e+15 未満）。"},
      {"answer file", good, "LOMVEX.ANS",
       "[LOMVEX.ANS]がオープンできません。\n同じ名前のフォルダがあります。"},
      {"result table", good, "試行くさび結果一覧.CSV",
       "[試行くさび結果一覧.CSV]がオープンできません。\n同じ名前のフォルダがあります。"},
      {"figure", good, "LOMVEX1.PZK",
       "[LOMVEX1.PZK]がオープンできません。\n同じ名前のフォルダがあります。"},
      {"report", good, "LOMVEX.PDT",
       "[LOMVEX.PDT]がオープンできません。\n同じ名前のフォルダがあります。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder pf;
    // Outputs of an earlier problem must not survive a failed run.
    for (const char* name : kOutputs)
      write_text(pf.path() / name, "stale");
    if (!c.dat.empty())
      write_text(pf.path() / "LOMVEX.DAT", c.dat);
    if (*c.blocked) {
      fs::remove(pf.path() / c.blocked);
      fs::create_directories(pf.path() / c.blocked / "keep");
    }
    qlv_test::RunResult res = qlv_test::run_program(pf.path(), "LOMVEX");
    EXPECT_EQ(res.exit_code, 1);
    EXPECT_EQ(res.err, std::string(c.message) + "\n");
    // Neither an earlier run's outputs nor those written before the failure (answer file,
    // table, figure, report in this order) are left to read as a result.
    for (const char* name : kOutputs) {
      if (name != std::string(c.blocked)) {
        EXPECT_FALSE(fs::exists(pf.path() / name)) << name;
      }
    }
  }
}

// A file-size limit (ulimit -f) of a user's session: a write past it ends the run with the
// file's message and code 1, not by the signal, and no part of the run is left.
TEST(LomvexRun, AFileSizeLimitEndsWithTheFilesMessage) {
  ProgramFolder pf;
  write_text(pf.path() / "LOMVEX.DAT", wedge_test::make_dat(default_problem()));
  const qlv_test::ProgramEnd res = qlv_test::run_program_limited(pf.path(), "LOMVEX", {}, {}, 16);
  EXPECT_EQ(res.signal, 0);
  EXPECT_EQ(res.exit_code, 1);
  EXPECT_EQ(res.err, "[LOMVEX.ANS]がオープンできません。\nファイルの大きさの上限を超えます。\n");
  for (const char* name : kOutputs)
    EXPECT_FALSE(fs::exists(pf.path() / name)) << name;
}

// The limit swept across every output: at, just below and just above each file's size. Each
// message names its file in brackets ("[LOMVEX.ANS]がオープンできません。").
TEST(LomvexRun, AFileSizeLimitSweptAcrossTheOutputs) {
  Problem seismic = default_problem();
  seismic.kh = 0.2;
  qlv_test::sweep_program(
      "LOMVEX", {{"LOMVEX.DAT", wedge_test::make_dat(seismic)}},
      [](const std::string& name) { return "[" + name + "]"; },
      [](const std::string& name, const std::string& bytes) {
        return qlv_test::normalise_output(name, bytes);
      });
}

// Without the CP932 converter LOMVEX says so before it writes anything, and leaves no answer
// file, its own or an earlier run's, that the front end could take for a result.
TEST(LomvexRun, WithoutTheConverterEndsWithItsMessageAndNoOutput) {
  ProgramFolder pf;
  qlv_test::TempDir gconv;
  write_text(pf.path() / "LOMVEX.DAT", wedge_test::make_dat(default_problem()));
  for (const char* name : kOutputs)
    write_text(pf.path() / name, "an earlier run\r\n");
  const qlv_test::ProgramEnd r = qlv_test::run_program_limited(
      pf.path(), "LOMVEX", {}, {qlv_test::cp932_converter_missing(gconv.path())}, -1, 60);
  EXPECT_EQ(r.signal, 0) << r.err;
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_EQ(r.err, "文字コード (CP932) の変換を読み込めないため、処理を中止します。\n"
                   "システムの文字コード変換モジュール (gconv の CP932) を確認してください。\n");
  for (const char* name : kOutputs)
    EXPECT_FALSE(fs::exists(pf.path() / name)) << name;
}

} // namespace
