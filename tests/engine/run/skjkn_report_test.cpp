// The input-conditions report "01SKJKN.PDT". Expected lines are formatted in CP932 (field widths
// count its bytes) from the report's own line formats, and compared as UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/run/write_skjkn_pdt.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/engine/run/skjkn_fixture.h"
#include "tests/support/report_reader.h"

namespace {

using eng::g;
using Lines = std::vector<std::string>;

// String arguments must already be in CP932, so callers pass plat::sj(...).c_str(); only the
// format itself is converted here. The tide name "任意潮位" takes 8 bytes in CP932, so "%-20s" adds 12
// blanks, where its 12 bytes of UTF-8 would get only 8 and shift the rest of the line.
template <class... A> std::string F(const char* utf8_format, A... args) {
  return plat::sj_to_utf8_lossy(plat::fmt(plat::sj(utf8_format).c_str(), args...));
}

// Line formats of the report.
const char* const kSurAllRange = "       %7.3fm ～%7.3fm  %7.3f (kN/m$U2$Z)";
// Form for a range whose right end is 999.0: blanks stand where the limit would be, and only the
// left end and the intensity are passed.
const char* const kSurAllOpen = "       %7.3fm ～          %7.3f (kN/m$U2$Z)";
const char* const kSurCaseRange = "%7.3fm ～%7.3fm %7.3f (kN/m$U2$Z)";
// Start of the line for a second or later range of the same state: blanks take the place of the
// state's label, which stands on the first range's line only.
const char* const kSurAllLater = "00                                  ";
// The %s takes the column caption, which has to be handed over in CP932 because F converts the
// finished line as a whole.
const char* const kOneHead = "00                                                             %s";
const char* const kOneSliding =
    "01    滑    動                                                   %6.3f";

// Fixture for the text report: SetUp fills the engine tables with a run that has normal and
// seismic cases, a test changes single entries of g, and report() then writes the file and reads
// it back. Tests compare either the whole list of lines or one part of it cut out between two
// headings.
class SkjknReport : public qlv_test::SkjknTest {
protected:
  void SetUp() override {
    // Has to come first: it loads the new project and builds the wall, tides and study points, and
    // would replace values set before it.
    SkjknTest::SetUp();
    // A case number is 3 * tide row + state, with state 0 normal, 1 seismic and 2 receding wave.
    // These four are the normal and seismic states of L.W.L. (0, 1) and H.W.L. (3, 4), so the
    // third tide row stays off.
    set_cases({0, 1, 3, 4});
    // The two coefficients differ on purpose: equal ones would be printed as a single line without
    // caption.
    g.kh_doatsu = 0.15;
    g.kh_kansei = 0.10;
    // Rows are sliding, overturning, and bearing on sandy, clayey and SCP ground; column 0 serves
    // the normal and receding-wave states, column 1 the seismic state. Nearly all values differ,
    // so a factor taken from a wrong row or column mostly shows up in the printed line.
    const double sf[5][2] = {{1.2, 1.0}, {1.2, 1.1}, {2.5, 1.5}, {1.8, 1.3}, {2.1, 1.4}};
    std::memcpy(g.sf_tbl, sf, sizeof sf);
    g.jib_cnt = 1;
    g.jib_tbl[0].type = 2; // sandy over clay: both bearing lines
    set_range(0, 5.0, 12.0, 10.0);
    // A right end of 999.0 means that the range is open; the report prints no limit for it.
    set_range(1, 12.0, 999.0, 20.0);
    // The dimension drawings read the data path first.
    qlv_test::write_text(dir.path() / "DT_PATH", "C:\\data\\quay\r\n");
  }

  // Range j with intensity q + c in case column c.
  static void set_range(int j, double x1, double x2, double q) {
    g.jskajyu_x1[j] = x1;
    g.jskajyu_x2[j] = x2;
    // Adding the column number makes the intensity show which case it was read from: with q = 10,
    // case 1 prints 11 and case 4 prints 14.
    for (int c = 0; c < eng::kCaseMax; ++c)
      g.jskajyu_q[j][c] = q + c;
  }

  // Writes the report alone, without the figure file, and returns its lines. An exit code of -1 is
  // what a completed call gives here, against 1 when the file can't be opened. Each call writes
  // the same file anew, so a test may call it in a loop after changing g.
  Lines report(eng::blk_fig_names names = {}) {
    EXPECT_EQ(exit_code_of([&] { eng::write_skjkn_report(names); }), -1) << only_message();
    return lines();
  }

  // EXPECT rather than ASSERT is used because an ASSERT can't leave a function that returns a
  // value; a missing file therefore gives an empty list through the explicit return.
  Lines lines() const {
    auto bytes = plat::read_file_bytes(dir.path() / "01SKJKN.PDT");
    EXPECT_TRUE(bytes.has_value());
    if (!bytes)
      return {};
    // The line ends are checked on the raw bytes, before the text is split and converted.
    EXPECT_TRUE(qlv_test::all_lines_crlf(*bytes));
    return qlv_test::utf8_lines(*bytes);
  }

  // The lines from the one equal to `from` up to (not including) the next one equal to `to`.
  static Lines part(const Lines& l, const std::string& from, const std::string& to) {
    // A missing heading gives a single marker line, so the comparison fails with the heading's
    // name in the message. The result is never empty: it holds the marker or at least the line
    // `from` itself.
    auto b = std::find(l.begin(), l.end(), from);
    if (b == l.end())
      return {"<no " + from + ">"};
    // The search starts behind `from`, so that line can't end its own part. If `to` doesn't occur,
    // the part runs to the end of the report.
    auto e = std::find(b + 1, l.end(), to);
    return Lines(b, e);
  }

  static bool has(const Lines& l, const std::string& line) {
    return std::find(l.begin(), l.end(), line) != l.end();
  }
};

// Fixes the order of all parts, the spacing lines between them and the closing "$E" in one
// comparison. With normal and seismic cases on, the surcharge appears once per state and the
// safety factors have two columns.
TEST_F(SkjknReport, WholeReportOfATypicalRun) {
  const Lines expected = {
      "入力条件",
      "  26   3   2   9   5   7        quay",
      "$M0 設計条件",
      "$0  2行.PFM",
      "$M1 形状寸法",
      "$0  2行.PFM",
      F("01    壁体天端高                                                %7.3f (m)", 2.0),
      "$0  5行.PFM",
      F("01    壁体底面高                                                %7.3f (m)", -10.0),
      "$M1 潮　位",
      "$0  2行.PFM",
      F("01    H.W.L.                                                    %7.3f (m)", 1.5),
      "$0  2行.PFM",
      F("01    L.W.L.                                                    %7.3f (m)", 0.0),
      "$0  3行.PFM",
      "$M1 残留水位",
      "$0  2行.PFM",
      F("01    R.W.L.                                                    %7.3f (m)", 0.5),
      "$2  2行.PFM",
      F("01    R.W.L. (H.W.L.時)                                         %7.3f (m)", 1.0),
      "$2  3行.PFM",
      "$M1 上載荷重",
      "$0  2行Z.PFM",
      "00    常  時                        " + F(kSurAllRange, 5.0, 12.0, 10.0),
      "$0  1行Z.PFM",
      kSurAllLater + F(kSurAllOpen, 12.0, 20.0),
      "$0  2行Z.PFM",
      "00    地震時                        " + F(kSurAllRange, 5.0, 12.0, 11.0),
      "$0  1行Z.PFM",
      kSurAllLater + F(kSurAllOpen, 12.0, 21.0),
      "$0  3行.PFM",
      "$M1 設計震度",
      "$0  2行.PFM",
      F("01    地震時土圧用                                               %6.3f", 0.15),
      "$0  5行.PFM",
      F("01    地震時慣性力用                                             %6.3f", 0.10),
      "$M1 安全率",
      "$0  3行.PFM",
      "00                                                 常  時        地震時",
      F("01    滑    動                                     %6.3f        %6.3f", 1.2, 1.0),
      "$0  2行.PFM",
      F("00    転    倒                                     %6.3f        %6.3f", 1.2, 1.1),
      "$0  2行.PFM",
      F("00    支 持 力(砂質土地盤)                         %6.3f        %6.3f", 2.5, 1.5),
      "$0  2行.PFM",
      F("00    支 持 力(粘性土地盤)                         %6.3f        %6.3f", 1.8, 1.3),
      "$N1 検討条件図",
      "$1                  KENTO00.PZK",
      "$0                  KENTO01.PZK",
      "$0                  KENTO03.PZK",
      "$0                  KENTO04.PZK",
      "$E",
  };
  EXPECT_EQ(report(), expected);
}

TEST_F(SkjknReport, WholeRunWithoutBlockDrawingsHasNoDimensionPart) {
  g.blk_tbl[0].kind = 1; // a rectangle only: no caisson, cellular or L-shaped block
  // This entry runs the whole stage, which finds the block drawings itself and also writes the
  // figure file; report() bypasses both.
  EXPECT_EQ(exit_code_of([] { eng::write_skjkn_pdt(); }), -1) << only_message();
  Lines l = lines();
  EXPECT_FALSE(has(l, "$N1 寸法図"));
  // The last six lines are the heading, one line per active case and the end mark. The first
  // figure carries "$1", the following ones "$0".
  EXPECT_EQ(
      Lines(l.end() - 6, l.end()),
      (Lines{"$N1 検討条件図", "$1                  KENTO00.PZK", "$0                  KENTO01.PZK",
             "$0                  KENTO03.PZK", "$0                  KENTO04.PZK", "$E"}));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "01SKJKN.PZA"));
}

TEST_F(SkjknReport, BlockFiguresListedUnderTheirOwnHeading) {
  eng::blk_fig_names names{};
  // The count decides how many of the names are listed.
  names.count = 2;
  std::strcpy(names.name[0], "BLKSNP00.PZK");
  std::strcpy(names.name[1], "BLKSNP03.PZK");
  Lines l = report(names);
  // Here both figures carry "$1", unlike the condition figures, where only the first one does.
  EXPECT_EQ(Lines(l.end() - 4, l.end()), (Lines{"$N1 寸法図", "$1                  BLKSNP00.PZK",
                                                "$1                  BLKSNP03.PZK", "$E"}));
}

TEST_F(SkjknReport, WithoutActiveCaseTheFigurePartIsItsHeading) {
  set_cases({});
  Lines l = report();
  // The heading is written even when no figure follows, directly before the end mark.
  EXPECT_EQ(Lines(l.end() - 2, l.end()), (Lines{"$N1 検討条件図", "$E"}));
}

TEST_F(SkjknReport, SeismicCoefficients) {
  struct Row {
    const char* what;
    int psf_method;
    double kh_doatsu, kh_kansei;
    Lines expected; // from the heading on
  };
  // 0.2 and 0.20004 count as equal, so the comparison has a tolerance; both would print as 0.200
  // anyway. The partial-factor method changes the heading as well, which is checked too because
  // the expected lines begin with it.
  const Row rows[] = {
      {"equal values: one line without caption",
       0,
       0.2,
       0.20004,
       {"$M1 設計震度", "$0  3行.PFM",
        F("00                                                               %6.3f", 0.2)}},
      {"different values under the partial-factor method",
       1,
       0.2,
       0.1,
       {"$M1 照査用震度", "$0  2行.PFM",
        F("01    地震時土圧用                                               %6.3f", 0.2),
        "$0  5行.PFM",
        F("01    地震時慣性力用                                             %6.3f", 0.1)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    g.psf_method = row.psf_method;
    g.kh_doatsu = row.kh_doatsu;
    g.kh_kansei = row.kh_kansei;
    Lines l = report();
    // The next part: the safety factors, or the partial-factor list with its reserve line.
    Lines got = part(l, row.expected.front(), row.psf_method == 0 ? "$M1 安全率" : "$R  18");
    EXPECT_EQ(got, row.expected);
  }
}

TEST_F(SkjknReport, NoSeismicCaseNoSeismicCoefficient) {
  // Cases 0 and 3 are the normal state of two tide rows, so no seismic state is on.
  set_cases({0, 3});
  Lines l = report();
  // The surcharge's closing spacing line must be directly followed by the safety factors; anything
  // printed between them would become the last line of this part.
  EXPECT_EQ(part(l, "$M1 上載荷重", "$M1 安全率").back(), "$0  3行.PFM");
  EXPECT_FALSE(has(l, "$M1 設計震度"));
}

TEST_F(SkjknReport, SafetyFactorColumnsByTheStatesOn) {
  struct Row {
    const char* what;
    std::vector<int> cases;
    // With kijun 3 the overturning line shows a limit instead of a factor, and tento_d_sw picks
    // its form: d if set, |e| if not. The ground type picks the bearing lines: 1 sandy, 2 sandy
    // and clayey, 3 clayey, 4 sandy and SCP, 5 SCP, 6 none.
    int kijun, tento_d_sw, ground;
    Lines expected; // after "$M1 安全率"
  };
  const char* const one_d =
      "00    転    倒                                                   d＞%s";
  const char* const one_e =
      "00    転    倒                                                  |e|≦%s";
  // Normal and receding-wave states share one column and the seismic state has its own, so cases 5
  // and 4 give two columns while 0 and 2 give one. The limits follow the column: |e| is B/6 or
  // B/3, d is B/2 or B/3. The SCP caption is spelled differently in the one-column and two-column
  // forms, but both spellings fill the same number of CP932 bytes.
  const Row rows[] = {
      {"only seismic cases: one column, road-and-river limit B/3",
       {1, 4},
       3,
       0,
       1,
       {"$0  3行.PFM", F(kOneHead, plat::sj("  地震時").c_str()), F(kOneSliding, 1.0),
        "$0  2行.PFM", F(one_e, "B/3"), "$0  2行.PFM",
        F("00    支 持 力(砂質土地盤)                                       %6.3f", 1.5)}},
      {"only seismic cases, overturning by the distance d",
       {7},
       3,
       1,
       3,
       {"$0  3行.PFM", F(kOneHead, plat::sj("  地震時").c_str()), F(kOneSliding, 1.0),
        "$0  2行.PFM", F(one_d, "B/3"), "$0  2行.PFM",
        F("00    支 持 力(粘性土地盤)                                       %6.3f", 1.3)}},
      {"only normal cases",
       {0},
       3,
       1,
       5,
       {"$0  3行.PFM", F(kOneHead, plat::sj("  常  時").c_str()), F(kOneSliding, 1.2),
        "$0  2行.PFM", F(one_d, "B/2"), "$0  2行.PFM",
        F("00    支 持 力( SCP地盤  )                                       %6.3f", 2.1)}},
      {"normal and receding-wave cases",
       {0, 2},
       3,
       0,
       6,
       {"$0  3行.PFM", F(kOneHead, plat::sj("常時/引波時").c_str()), F(kOneSliding, 1.2),
        "$0  2行.PFM", F(one_e, "B/6")}},
      {"receding wave and seismic: two columns, road-and-river limits",
       {5, 4},
       3,
       0,
       6,
       {"$0  3行.PFM", "00                                               常時/引波時     地震時",
        F("01    滑    動                                     %6.3f        %6.3f", 1.2, 1.0),
        "$0  2行.PFM", "00    転    倒                                    |e|≦B/6      |e|≦B/3"}},
      {"two columns, distance d",
       {0, 1},
       3,
       1,
       4,
       {"$0  3行.PFM", "00                                                 常  時        地震時",
        F("01    滑    動                                     %6.3f        %6.3f", 1.2, 1.0),
        "$0  2行.PFM", "00    転    倒                                     d＞B/2        d＞B/3",
        "$0  2行.PFM",
        F("00    支 持 力(砂質土地盤)                         %6.3f        %6.3f", 2.5, 1.5),
        "$0  2行.PFM",
        F("00    支 持 力(ＳＣＰ地盤)                         %6.3f        %6.3f", 2.1, 1.4)}},
      {"one column under another standard: the factor",
       {4},
       1,
       0,
       6,
       {"$0  3行.PFM", F(kOneHead, plat::sj("  地震時").c_str()), F(kOneSliding, 1.0),
        "$0  2行.PFM",
        F("00    転    倒                                                   %6.3f", 1.1)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    set_cases(row.cases);
    g.kijun = row.kijun;
    g.tento_d_sw = row.tento_d_sw;
    g.jib_tbl[0].type = row.ground;
    Lines got = part(report(), "$M1 安全率", "$N1 検討条件図");
    ASSERT_FALSE(got.empty());
    // The heading is dropped, as the expected lines start after it.
    EXPECT_EQ(Lines(got.begin() + 1, got.end()), row.expected);
  }
}

TEST_F(SkjknReport, GroundSectionsBeyondTheCountDoNotCount) {
  g.jib_cnt = 1;
  g.jib_tbl[0].type = 6; // rock: no bearing line
  // Type 3 would add a clayey bearing line if the scan went past jib_cnt.
  g.jib_tbl[1].type = 3; // not in use
  Lines got = part(report(), "$M1 安全率", "$N1 検討条件図");
  // With no bearing line, the overturning factors are the last line before the figures.
  EXPECT_EQ(got.back(),
            F("00    転    倒                                     %6.3f        %6.3f", 1.2, 1.1));
}

TEST_F(SkjknReport, SurchargeToInfinityIsOneLinePerStateOrCase) {
  set_cases({0, 4});
  // When the first range is open, its line shows the intensity without limits and no later range
  // follows. Range 1 from SetUp (12 to 999) is therefore left out as well.
  set_range(0, 3.0, 999.0, 10.0);
  set_range(2, 20.0, 30.0, 50.0); // left out whatever it holds
  struct Row {
    const char* what;
    int case_sw;
    Lines expected;
  };
  // Both rows run with cases 0 and 4. With one set for all tide rows, the seismic line reads
  // column 1 and prints 10 + 1 = 11, although case 1 is off; per case it reads column 4 and prints
  // 10 + 4 = 14 under the tide's name.
  const Row rows[] = {
      {"one set for all tide rows",
       0,
       {"$0  2行.PFM",
        "01    常  時                        " +
            F("                            %7.3f (kN/m$U2$Z)", 10.0),
        "$0  2行.PFM",
        "01    地震時                        " +
            F("                            %7.3f (kN/m$U2$Z)", 11.0)}},
      {"per case",
       1,
       {"$0  2行.PFM",
        F("01    %-16s", plat::sj("L.W.L.").c_str()) + "常  時                        " +
            F("            %7.3f (kN/m$U2$Z)", 10.0),
        "$0  2行.PFM",
        F("01    %-16s", plat::sj("H.W.L.").c_str()) + "地震時                        " +
            F("            %7.3f (kN/m$U2$Z)", 14.0)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    g.jskajyu_case_sw = row.case_sw;
    Lines got = part(report(), "$M1 上載荷重", "$0  3行.PFM");
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(Lines(got.begin() + 1, got.end()), row.expected);
  }
}

TEST_F(SkjknReport, EmptyFirstRangeLeavesTheLaterOnesWithoutStateLabel) {
  set_cases({6});
  // A range from 0 to 0 is empty and gets no line.
  set_range(0, 0.0, 0.0, 0.0);
  set_range(1, 0.0, 0.0, 0.0);
  set_range(2, 4.0, 8.0, 15.0);
  g.jskajyu_case_sw = 1;
  Lines got = part(report(), "$M1 上載荷重", "$0  3行.PFM");
  // Tide name and state belong to the first range's line, so with that range empty they appear
  // nowhere; the third range keeps blanks of 15 and 23 bytes in their place. Case 6 reads 15 + 6 =
  // 21.
  EXPECT_EQ(got, (Lines{"$M1 上載荷重", "$0  1行Z.PFM",
                        "00    " + std::string(15, ' ') + std::string(23, ' ') +
                            F(kSurCaseRange, 4.0, 8.0, 15.0 + 6)}));
}

TEST_F(SkjknReport, PerCaseRangesUnderThePartialFactorMethod) {
  g.psf_method = 1;
  set_cases({1});
  g.jskajyu_case_sw = 1;
  Lines got = part(report(), "$M1 上載荷重", "$0  3行.PFM");
  // Case 1 is the seismic state of L.W.L., and the partial-factor method gives that state another
  // label. The values are 10 + 1 = 11 for the first range and 20 + 1 = 21 for the open one, which
  // repeats neither name nor state.
  EXPECT_EQ(got, (Lines{"$M1 上載荷重", "$0  2行Z.PFM",
                        F("00    %-15s", plat::sj("L.W.L.").c_str()) + "変動状態(L1地震動)     " +
                            F(kSurCaseRange, 5.0, 12.0, g.jskajyu_q[0][1]),
                        "$0  1行Z.PFM",
                        "00    " + std::string(15, ' ') + std::string(23, ' ') +
                            F("%7.3fm ～         %7.3f (kN/m$U2$Z)", 12.0, g.jskajyu_q[1][1])}));
}

TEST_F(SkjknReport, TideAndResidualWaterLevelsOfTheRowsOn) {
  struct Row {
    const char* what;
    std::vector<int> cases;
    Lines tides; // from "$M1 潮　位" to the residual water levels' heading
    Lines rwl;   // from "$M1 残留水位" to the surcharge
  };
  const std::string hwl =
      F("01    H.W.L.                                                    %7.3f (m)", 1.5);
  const std::string lwl =
      F("01    L.W.L.                                                    %7.3f (m)", 0.0);
  const std::string rwl0 =
      F("01    R.W.L.                                                    %7.3f (m)", 0.5);
  // H.W.L., L.W.L. and the plain R.W.L. appear in both rows, even where no case uses their tide
  // row: case 8 belongs to row 2 alone. The named residual levels depend on their row being on, so
  // cases 0 and 1 print none, and case 8 prints only that of row 2.
  const Row rows[] = {
      {"no case of row 1: H.W.L. printed, its R.W.L. not",
       {0, 1},
       {"$M1 潮　位", "$0  2行.PFM", hwl, "$0  2行.PFM", lwl, "$0  3行.PFM"},
       {"$M1 残留水位", "$0  2行.PFM", rwl0, "$2  3行.PFM"}},
      {"row 2 on: its tide level and R.W.L. under its name",
       {8},
       {"$M1 潮　位", "$0  2行.PFM", hwl, "$0  2行.PFM", lwl, "$0  2行.PFM",
        F("01    %-20s                                      %7.3f (m)",
          plat::sj("任意潮位").c_str(), 0.8),
        "$0  3行.PFM"},
       {"$M1 残留水位", "$0  2行.PFM", rwl0, "$2  2行.PFM",
        F("01    R.W.L. %-24s                           %7.3f (m)",
          plat::sj("(任意潮位時)").c_str(), 1.2),
        "$2  3行.PFM"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    set_cases(row.cases);
    Lines l = report();
    // Cutting at the next heading keeps the closing spacing line in the part, so it is compared
    // too.
    Lines tides = part(l, "$M1 潮　位", "$M1 残留水位");
    EXPECT_EQ(tides, row.tides);
    Lines rwl = part(l, "$M1 残留水位", "$M1 上載荷重");
    EXPECT_EQ(rwl, row.rwl);
  }
}

TEST_F(SkjknReport, UnwritableReportEndsTheRun) {
  // A folder of the report's name makes opening the file fail, and the message names that cause.
  std::filesystem::create_directory(dir.path() / "01SKJKN.PDT");
  EXPECT_EQ(exit_code_of([] { eng::write_skjkn_report({}); }), 1);
  EXPECT_EQ(only_message(),
            "error|帳票-入力条件  01SKJKN.PDT OPEN不可\n同じ名前のフォルダがあります。");
}

} // namespace
