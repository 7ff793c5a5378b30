// The bearing-capacity trace file: the reaction formulas by distribution, the ground sections
// that are written, and a capacity recomputed by hand from the values the file prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/checks/calc_shiji.h"
#include "engine/checks/write_shiji.h"
#include "engine/core/report_file.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "tests/engine/checks/checks_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using eng::g;
using eng::shiji_tbl;

// The writer must create the file under exactly this name: the tests read it back from here, and
// one puts a folder of the same name in its place.
constexpr const char* kCsv = "各ケースの支持力.CSV";

// Gives the tests one active case with round numbers, so that the printed formulas can be checked
// by hand. A test fills the ground table, then run() calculates, writes and returns the lines of
// the trace.
class ShijiCsv : public qlv_test::ChecksTest {
protected:
  // The base class is set up first, then the values of this case are laid over it. The base level
  // -5.0 given here and the 2.0 m mound of section() make the level -7.000m printed in the report
  // headings.
  void SetUp() override {
    ChecksTest::SetUp();
    point(0, 0.0, -5.0);
    activate(0, 0);
    std::snprintf(g.case_tide_nm[0], sizeof g.case_tide_nm[0], "L.W.L.");
    g.case_tide[0] = 0.0;
    g.case_rwl[0] = 0.0;
    g.base_width_sw = 1;
    // The b of the formulas: V/b is 1000 / 10 = 100, and e = 10/2 - 4 = 1 stays below b/6 = 1.667,
    // which is why the reaction is a trapezoid.
    g.base_width = 10.0;
    g.kijun = 1;
    g.jib_cnt = 1;
    // V 1000, x 4 on B 10: e 1.0, trapezoid 160 / 40.
    loads(0, 0, 1000.0, 4000.0, 0.0, 0.0);
  }
  // A 2.0 m mound below water (gamma_a 18 / 10) over ground of the given kind.
  static eng::jib_rec& section(int s, int type) {
    // The reference points into the global table, so what a test changes through it after the call
    // is what calc_shiji reads. The calls therefore come before run() or report().
    eng::jib_rec& js = g.jib_tbl[s];
    js.type = type;
    js.ds[0] = 2.0;
    js.gamma_a[0] = 18.0;
    js.gamma_a[1] = 10.0;
    js.gamma_b[0] = 18.0;
    js.gamma_b[1] = 10.0;
    js.gamma_c[0] = js.gamma_c[1] = 0.0; // no overburden: its term prints 0 x 0
    return js;
  }
  // calc_shiji must come first, because the writer prints the results it left in shiji_tbl. If the
  // file can't be read the test is marked failed and an empty list returned, so the callers check
  // the size before they index.
  std::vector<std::string> run() {
    eng::calc_shiji();
    eng::write_shiji_csv();
    auto l = qlv_test::read_lines_utf8(plat::here(kCsv));
    EXPECT_TRUE(l);
    return l ? *l : std::vector<std::string>{};
  }
  // Looks for the prefix at position 0 only and keeps the file's order, so index 0 is the first
  // variant written.
  static std::vector<std::string> starting_with(const std::vector<std::string>& v,
                                                const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& s : v)
      if (s.rfind(prefix, 0) == 0)
        out.push_back(s);
    return out;
  }
  // The numbers of a formula line after the given marker, in order.
  static std::vector<double> numbers_after(const std::string& line, const std::string& marker) {
    std::vector<double> out;
    // A missing marker fails the test but doesn't stop the helper: the scan then starts at the end
    // of the line and returns no numbers.
    const size_t at = line.find(marker);
    EXPECT_NE(at, std::string::npos) << line;
    const char* p = line.c_str() + (at == std::string::npos ? line.size() : at + marker.size());
    while (*p) {
      char* end = nullptr;
      const double v = std::strtod(p, &end);
      // strtod would also take leading blanks, a plus sign or words such as "inf". Only a digit,
      // or a minus directly before a digit, may start a number here; other characters are stepped
      // over one at a time. "+10.000*2.000" thus gives 10 and 2.
      if (end != p && (std::isdigit(static_cast<unsigned char>(p[0])) ||
                       (p[0] == '-' && std::isdigit(static_cast<unsigned char>(p[1]))))) {
        out.push_back(v);
        // Goes on behind the number, or its remaining digits would be read again as further
        // numbers.
        p = end;
      } else {
        ++p;
      }
    }
    return out;
  }
};

TEST_F(ShijiCsv, SandCapacityOfThePartialFactorMethodRecomputedFromItsTrace) {
  // phi 35 computed: Nq 33.30 (33.30 - 1 = 32.30 used), Ngamma 37.15; resistance factor 0.4,
  // beta 1, gamma_b' 10; the trapezoid spread through 2.0 m below water: width 12.309, Z1 10 x 2.
  eng::jib_rec& js = section(0, 1);
  js.phi = 35.0;
  js.phi_formula = 6;
  js.nr_nq_sw = 1;
  js.beta = 1.0;
  g.psf_method = 1;
  // This entry is the γR of the sand formula, printed as 0.40 at the head of the values.
  g.psf_mu[9][0] = 0.4;
  const auto lines = run();
  const auto qa = starting_with(lines, ",,qa = ");
  ASSERT_EQ(qa.size(), 2u); // both surcharge variants
  EXPECT_EQ(qa[0], ",,qa = γR(0.5・β・γ1・B・Nγ + γ2・D・Nq)+γ2・D = 0.40*(0.5*1.00*10.000*12.309*"
                   "37.15 + (18.000*0.000+10.000*2.000)*32.30) + 0.000*0.000+0.000*0.000 = "
                   "1172.958 (kN/m2)");
  // The printed values in order: gammaR, 0.5, beta, gamma1, B, Ngamma, the two products of Z1,
  // Nq', the two products of Z2, qa.
  const std::vector<double> v = numbers_after(qa[0].substr(0, qa[0].find(" (kN")), "+γ2・D = ");
  // The marker skips the symbolic part, whose γ1 and γ2 contain digits, and the cut before " (kN"
  // drops the 2 of m2. What remains is 15 operands and the result; the indexes below rely on that
  // order.
  ASSERT_EQ(v.size(), 16u);
  const double z1 = v[6] * v[7] + v[8] * v[9], z2 = v[11] * v[12] + v[13] * v[14];
  // 0.4 x (32.30 x 20 + 0.5 x 1 x 10 x 12.309 x 37.15) = 0.4 x (646 + 2286.39675) = 1172.9587.
  const double hand = z2 + v[0] * (v[10] * z1 + v[1] * v[2] * v[3] * v[4] * v[5]);
  EXPECT_NEAR(hand, 1172.9587, 1e-9);
  // The trace shows 1172.958 for 1172.9587: the third decimal is cut, not rounded. The difference
  // of 0.0007 needs a tolerance of one unit in that decimal.
  EXPECT_NEAR(v[15], hand, 0.001);
  // The stored value equals the printed one exactly, so the cut to three decimals is already made
  // in the calculation and not just in the printing.
  EXPECT_DOUBLE_EQ(shiji_tbl[0].suna[0][0].qa, v[15]);
}

TEST_F(ShijiCsv, ReactionAndSpreadOfTheTrapezoid) {
  // x = (4000 - 0) / 1000 = 4.000; e = 5 - 4 = 1.000; p1 = (1 + 0.6) x 100 = 160, p2 = 40.
  // b1 = 10 + 2 x 2 tan 30 = 12.309; p1' = 10 / 12.309 x 160 + 10 x 2 = 149.987 (up),
  // p2' = 10 / 12.309 x 40 + 20 = 52.497 (up).
  section(0, 6).rock_qa = 500.0;
  // Ground type 6 takes the capacity as given: the 500 comes out as qa with no formula, which
  // keeps the expected block short.
  const auto lines = run();
  const std::vector<std::string> want = {
      "【永続状態】 L.W.L.  +0.000m  上載荷重考慮しない ",
      ",【底面反力】",
      ",, x = (Mv-Mh)/V = (4000.000-0.000)/1000.000 = 4.000 (m)",
      ",, e = b/2-x = 10.000/2.0-4.000 = 1.000 (m)",
      ",,台形分布",
      ",,p1 = (1+6*e/b)*(v/b) = (1.0+6.0*1.000/10.000)*(1000.000/10.000) = 160.000 (kN/m2)",
      ",,p2 = (1-6*e/b)*(v/b) = (1.0-6.0*1.000/10.000)*(1000.000/10.000) = 40.000 (kN/m2)",
      ",, b = 10.000 (m)",
      "",
      ",【支持地盤】",
      ",,A断面",
      ",,捨石底面の反力",
      ",,θ = tan-1(H/V) = tan-1(0.000/1000.000) = 0.0 (度)",
      ",,b1 = b + D*{tan(30+θ)+tan(30-θ)} = 10.000 + 2.000*{tan(30+0.0)+tan(30-0.0)} = 12.309 (m)",
      ",,p1' = b/b1*p1+γ'D = 10.000/12.309*160.000 + 10.000*2.000+0.000*0.000 = 149.987 (kN/m2) ",
      ",,p2' = b/b1*p2+γ'D = 10.000/12.309*40.000 + 10.000*2.000+0.000*0.000 = 52.497 (kN/m2) ",
      ",,岩盤のqa",
      ",,qa = 500.000 (kN/m2)",
      "",
      "",
      "【永続状態】 L.W.L.  +0.000m  上載荷重考慮する "};
  // Only the start of the file is compared, up to the heading of the second surcharge variant. The
  // size check keeps begin() + want.size() inside the list.
  ASSERT_GE(lines.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + want.size()), want);
}

TEST_F(ShijiCsv, DistributionFormsOfTheReaction) {
  struct Row {
    int dist_form;
    double ecc;
    std::vector<std::string> lines; // after the e line
  };
  const std::vector<Row> rows = {
      {2, 0.0, {",,等分布", ",,p1 = p2 = v/b = 1000.000 / 10.000 = 100.000 (kN/m2)", ""}},
      // e = 0 with a triangle code is written as uniform too.
      {4, 0.0, {",,等分布", ",,p1 = p2 = v/b = 1000.000 / 10.000 = 100.000 (kN/m2)", ""}},
      // Reversed: x' = 10 - 8 = 2, p1 = 2/3 x 1000 / 2 = 333.333, b' = 6.
      {1,
       -3.0,
       {",,三角形分布(逆偏心)", ",,x' = b-x = 10.000 - 8.000 = 2.000 (m)",
        ",,p1 = 2/3*v/x = 2.0/3.0* 1000.000 / 2.000 = 333.333 (kN/m2)", ",,p2 = 0.000 (kN/m2)",
        ",,b' = 3*x' = 3.0 * 2.000 = 6.000 (m)", ""}},
      // Ordinary: x 8 stands for the toe side x (values as stored).
      {4,
       3.0,
       {",,三角形分布(通常偏心)", ",,p1 = 2/3*v/x = 2.0/3.0* 1000.000 / 8.000 = 333.333 (kN/m2)",
        ",,p2 = 0.000 (kN/m2)", ",,b' = 3*x' = 3.0 * 8.000 = 6.000 (m)", ""}},
  };
  // Without ground sections a blank line follows the reaction directly, and that is the empty last
  // entry of each row.
  g.jib_cnt = 0;
  for (const Row& r : rows) {
    eng::hanryoku_rec& h = shiji_tbl[0].hanryoku[0];
    // Clears what the previous row left, so that each form is printed from its own values alone.
    h = eng::hanryoku_rec{};
    h.v = 1000.0;
    h.b = 10.0;
    h.x = 8.0;
    h.x_rev = 2.0;
    h.ecc = r.ecc;
    h.dist_form = r.dist_form;
    // The writer prints p1 and b' as stored and doesn't work them out again. In the ordinary
    // triangle row 2/3 x 1000 / 8 would be 83.333, yet the line ends in the stored 333.333.
    h.p1 = r.ecc == 0.0 ? 100.0 : 333.333;
    h.load_b = 6.0;
    // Only the writer runs here; calc_shiji would replace the record that was just filled by hand.
    eng::write_shiji_csv();
    const auto lines = *qlv_test::read_lines_utf8(plat::here(kCsv));
    // The first four lines are the case heading, the reaction title, the x line and the e line.
    // The part that depends on the distribution starts at index 4.
    ASSERT_GE(lines.size(), 4 + r.lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 4 + r.lines.size()),
              r.lines)
        << r.dist_form << " " << r.ecc;
  }
}

TEST_F(ShijiCsv, SandOverScpWithAnEmptySectionBeforeIt) {
  // Section A has no ground type and writes nothing; B (sandy over SCP) writes the sand
  // capacity, the second-layer reaction and the four SCP lines with the (1 - alpha) factor.
  g.jib_cnt = 2;
  // Index 1 is printed as section B: the letter follows the place in the table, even though
  // section A writes nothing.
  eng::jib_rec& js = section(1, 4);
  js.dn[0] = 3.0;
  js.dn[1] = 1.0;
  js.gamma_c[0] = 18.0;
  js.gamma_c[1] = 8.0;
  js.phi = 30.0;
  js.phi_formula = 6;
  js.nr_nq_sw = 1;
  js.beta = 0.5;
  js.scp_alpha = 0.4;
  js.scp_phi = 30.0;
  js.scp_gamma = 10.0;
  // These are the factors that the formula gives for phi 30 in the report test, 15.67 and 18.40,
  // but entered here as input for the SCP layer.
  js.scp_nr = 15.67;
  js.scp_nq = 18.4;
  js.scp_c = 40.0;
  js.scp_k = 1.0;
  js.scp_c_lv = -10.0;
  g.psf_method = 0;
  // With the same 2.5 in all four rows the trace shows 1/2.5 whichever of them a formula uses. Row
  // 6 stays out because it holds the allowable toe pressure.
  for (int row = 2; row <= 5; ++row)
    g.sf_tbl[row][0] = 2.5;
  const auto lines = run();
  EXPECT_TRUE(starting_with(lines, ",,A断面").empty());
  const auto first = std::find(lines.begin(), lines.end(), ",,B断面");
  ASSERT_NE(first, lines.end());
  std::vector<std::string> heads;
  // Collects section B up to its closing blank line and keeps only what stands before " = ". The
  // test thus fixes the order of the formulas and not their values; a line without " = " is kept
  // whole.
  for (auto it = first; it != lines.end() && !it->empty(); ++it)
    heads.push_back(it->substr(0, std::min<size_t>(it->size(), it->find(" = ") == std::string::npos
                                                                   ? it->size()
                                                                   : it->find(" = "))));
  const std::vector<std::string> want = {
      ",,B断面",       ",,捨石底面の反力",
      ",,θ",           ",,b1",
      ",,p1'",         ",,p2'",
      ",,砂のqa",      ",,qa",
      ",,2層目の反力", ",,θ",
      ",,b1",          ",,p1'",
      ",,p2'",         ",,SCPのqa",
      ",,qas",         ",,                                                + (",
      ",,qac",         ",,qa"};
  ASSERT_EQ(heads.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_EQ(heads[i].substr(0, want[i].size()), want[i]) << i;
  const auto qac = starting_with(lines, ",,qac = ");
  ASSERT_FALSE(qac.empty());
  EXPECT_NE(qac[0].find("×(1-αs) = 1/2.5*("), std::string::npos) << qac[0];
  EXPECT_NE(qac[0].find(")*(1-0.40) = "), std::string::npos) << qac[0];
}

TEST_F(ShijiCsv, AFileThatCannotBeWrittenEndsTheRun) {
  // A folder of the same name makes the opening fail, and the second line of the message names
  // this cause.
  std::filesystem::create_directory(plat::here(kCsv));
  g.jib_cnt = 0;
  EXPECT_EQ(fatal_text(eng::write_shiji_csv),
            "各ケースの支持力 チェックファイル 各ケースの支持力.CSV "
            "OPEN不可\n同じ名前のフォルダがあります。");
  EXPECT_EQ(seams_.ui.messages.back().caption, "error");
}

// ---- report ----

class ShijiPdt : public ShijiCsv {
protected:
  void SetUp() override {
    ShijiCsv::SetUp();
    // The report number becomes the start of both file names, 18SHIJI.PDT and 18SHIJI.PZA.
    g.pdt_no[eng::kPdtShiji] = 18;
  }
  // Sandy ground of the safety-factor method: phi 30 computed, beta 0.5, F 2.5 (qa 524.964
  // against q1 149.987, as worked out in the capacity tests).
  void sandy() {
    eng::jib_rec& js = section(0, 1);
    js.phi = 30.0;
    js.phi_formula = 6;
    js.nr_nq_sw = 1;
    js.beta = 0.5;
    g.psf_method = 0;
    g.sf_tbl[2][0] = 2.5;
  }
  // Calculates and writes, then returns the report itself. The same call of the writer also makes
  // the figure file, which pza() reads.
  std::vector<std::string> report() {
    eng::calc_shiji();
    eng::write_shiji_pdt();
    auto l = qlv_test::read_lines_utf8(plat::here("18SHIJI.PDT"));
    EXPECT_TRUE(l);
    return l ? *l : std::vector<std::string>{};
  }
  // Reads the figures left by the last write_shiji_pdt, so the report has to be written first.
  static std::vector<std::string> pza() {
    auto l = qlv_test::read_lines_utf8(plat::here("18SHIJI.PZA"));
    EXPECT_TRUE(l);
    return l ? *l : std::vector<std::string>{};
  }
  static int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
  }
  // The lines after the first one equal to `from`, up to n of them.
  static std::vector<std::string> after(const std::vector<std::string>& v, const std::string& from,
                                        size_t n) {
    auto it = std::find(v.begin(), v.end(), from);
    EXPECT_NE(it, v.end()) << from;
    if (it == v.end())
      return {};
    ++it;
    // Near the end of the file fewer than n lines come back, and a comparison with the full list
    // then fails without reading past the end.
    return std::vector<std::string>(it, it + std::min<ptrdiff_t>(n, v.end() - it));
  }
};

TEST_F(ShijiPdt, SandySectionOfTheSafetyFactorMethod) {
  sandy();
  g.sf_tbl[6][0] = 0.0; // no allowable toe pressure
  const auto l = report();
  ASSERT_GE(l.size(), 4u);
  EXPECT_EQ(l[0], "支持力の検討");
  EXPECT_EQ(l[2], "$M0 支持力の検討");
  EXPECT_EQ(l[3], "$1  1行.PFM");
  EXPECT_EQ(l[4], "$M1 常  時 L.W.L.時 +0.000m  ");
  EXPECT_EQ(l[5], "$0  1行.PFM");
  // V 1000, MV 4000, x 4, B 10, e 1; trapezoid 160 / 40 with B/6 1.667.
  EXPECT_EQ(after(l, "$0  VXT_SJ00.PFM", 6),
            (std::vector<std::string>{"00    4000.000", "01       0.000", "02  1000.000",
                                      "03   4.000", "04  10.000", "05   1.000"}));
  EXPECT_EQ(after(l, "$0  VXT_SJ01.PFM    VXT_SJ01.PZK", 6),
            (std::vector<std::string>{"00   1.000", "01  10.000", "02  1000.000", "03   160.000",
                                      "04    40.000", "10   1.667"}));
  // No allowable toe pressure: no judgement of it.
  EXPECT_EQ(count(l, "$0  VXT_SJ05.PFM"), 0);
  EXPECT_EQ(after(l, "$M2 支持地盤の検討", 2),
            (std::vector<std::string>{"$1  1行.PFM", "$0  VNQ_JBK0.PFM    VNQ_JBK0.PZK"}));
  // The level in the heading is that of the mound's underside: -5.0 less 2.0 gives -7.000m.
  EXPECT_EQ(after(l, "$M3 A断面 ［ 砂質土地盤(-7.000m) ］", 3),
            (std::vector<std::string>{"$1  1行.PFM", "$0  1行.PFM",
                                      "00   ** 検討面における地盤反力(-7.000m) **"}));
  // 10 / 12.309 x 160 + 10 x 2 = 149.987 up; Nq 18.40 computed, the bracket shows Nq - 1.
  EXPECT_EQ(after(l, "$0  VXT_SJ33.PFM", 3),
            (std::vector<std::string>{"01  30.0", "02   18.40", "03   15.67"}));
  // qa = (0.5 x 10 x 12.309 x 15.67 + 10 x 2 x 17.40) / 2.5 = (964.410 + 348) / 2.5 = 524.964. The
  // reaction 149.987 lies below it, hence the sign ≦ and OK.
  EXPECT_EQ(
      after(l, "$0  VXT_SJ35.PFM", 14),
      (std::vector<std::string>{"05   15.67", "06   18.40", "08  2.50", "04   30", "07  0.50",
                                "09  10.000", "10  12.309", "11  10.000× 2.000×( 18.40-1.0) }",
                                "12           +  0.000× 0.000", "14   524.964", "15  149.987",
                                "16  ≦", "17  OK ", "$0                  JIB00A0.PZK"}));
  const auto f = pza();
  ASSERT_GE(f.size(), 2u);
  EXPECT_EQ(f[0], "JIB00A0.PZK");
  EXPECT_EQ(f.back(), "$E");
}

TEST_F(ShijiPdt, LaterVariantsTogglePlacementAndToePressureIsJudged) {
  sandy();
  g.sf_tbl[6][0] = 150.0;
  eng::calc_shiji();
  // Set between calculation and writing, which is why report() isn't used. Two rows make the
  // writer add the surcharge wording to the case headings.
  shiji_tbl[0].row_cnt = 2;
  eng::write_shiji_pdt();
  const auto l = *qlv_test::read_lines_utf8(plat::here("18SHIJI.PDT"));
  EXPECT_EQ(
      after(l, "$M1 常  時 L.W.L.時 +0.000m  壁体上の上載荷重を鉛直力として考慮しない場合", 1),
      (std::vector<std::string>{"$0  1行.PFM"}));
  EXPECT_EQ(after(l, "$M1 常  時 L.W.L.時 +0.000m  壁体上の上載荷重を鉛直力として考慮した場合", 1),
            (std::vector<std::string>{"$1  1行.PFM"}));
  // The explanation pages once; the section title placed first, then as a continuation.
  EXPECT_EQ(count(l, "$0  VNQ_JBK0.PFM    VNQ_JBK0.PZK"), 1);
  EXPECT_EQ(after(l, "$M3 A断面 ［ 砂質土地盤(-7.000m) ］", 1).front(), "$1  1行.PFM");
  // Searching from the back finds the title of the last variant. Stepping a reverse iterator back
  // moves forward in the file, so second - 1 is the line after that title.
  const auto second = std::find(l.rbegin(), l.rend(), "$M3 A断面 ［ 砂質土地盤(-7.000m) ］");
  ASSERT_NE(second, l.rend());
  EXPECT_EQ(*(second - 1), "$0  1行.PFM");
  // The last digit of the figure name counts the variant: A0 belongs to the first, A1 to the
  // second.
  EXPECT_EQ(count(l, "$0                  JIB00A1.PZK"), 1);
  // p1 160 above the allowable 150.
  EXPECT_EQ(after(l, "$0  VXT_SJ05.PFM", 5),
            (std::vector<std::string>{"00   160.000", "01   150.000", "02  ＞", "03  OUT",
                                      "04  許容端趾圧　ならば　OK"}));
}

TEST_F(ShijiPdt, NegativeReactionKeepsOnlyItsReactionSection) {
  sandy();
  eng::calc_shiji();
  shiji_tbl[0].hanryoku[0].p1 = -1.0; // as the rule reads it
  // The flag is set by hand after the calculation. The reaction table is still written, but the
  // ground part and the figure references are dropped.
  shiji_tbl[0].hanryoku[0].neg = 1;
  shiji_tbl[0].row_cnt = 1;
  eng::write_shiji_pdt();
  const auto l = *qlv_test::read_lines_utf8(plat::here("18SHIJI.PDT"));
  EXPECT_EQ(count(l, "$0  VXT_SJ00.PFM"), 1);
  EXPECT_EQ(count(l, "$M2 支持地盤の検討"), 0);
  EXPECT_TRUE(starting_with(l, "$0                  JIB").empty());
  // pza() also checks that the file can be read, so it must exist here but hold no lines.
  EXPECT_TRUE(pza().empty());
}

TEST_F(ShijiPdt, WithoutGroundSectionsOneFigureOfTheReaction) {
  g.jib_cnt = 0;
  const auto l = report();
  EXPECT_EQ(count(l, "$M2 支持地盤の検討"), 0);
  // Even without sections the reaction figure carries the letter A. Each variant row refers to the
  // same name, so the expected count follows row_cnt.
  EXPECT_EQ(starting_with(l, "$0                  JIB"),
            (std::vector<std::string>(shiji_tbl[0].row_cnt, "$0                  JIB00A0.PZK")));
  const auto f = pza();
  EXPECT_EQ(count(f, "JIB00A0.PZK"), shiji_tbl[0].row_cnt);
}

TEST_F(ShijiPdt, MeyerhofTableDrawsItsPhiFigure) {
  sandy();
  eng::jib_rec& js = g.jib_tbl[0];
  js.phi_formula = 7;
  js.fai_cnt = 3;
  // Levels -7, -9, -11; phi 31 and 33 on rows 1 and 2; adopted 32.
  const double lv[] = {-7.0, -9.0, -11.0}, phi[] = {0.0, 31.0, 33.0};
  for (int i = 0; i < 3; ++i) {
    js.fai_lv[i] = lv[i];
    js.fai_phi[i] = phi[i];
  }
  js.fai_phi_use = 32.0;
  const auto l = report();
  EXPECT_EQ(count(l, "$0                  JIBF00A.PZK"), shiji_tbl[0].row_cnt);
  const auto f = pza();
  const auto it = std::find(f.begin(), f.end(), "JIBF00A.PZK");
  ASSERT_NE(it, f.end());
  EXPECT_EQ(*(it + 1), "46 20");
  // phi 28.5 .. 35.5 -> 25 .. 40 (sx 1100 / 15), level -13.5 .. -4.5 -> -15 .. 0 (sy 100).
  // The adopted phi 32: X = 700 + trunc(7 x 73.33) = 1213; row 1 (31, -9): X 1140, Y 1200.
  EXPECT_NE(std::find(it, f.end(), "L 1213 1800 1213  300 1 2"), f.end());
  EXPECT_NE(std::find(it, f.end(), "A 1140 1200   10  1"), f.end());
  // Phi 33 lies at X = 700 + trunc(8 x 73.33) = 1286. Levels -9 and -11 lie at Y = 300 + 9 x 100 =
  // 1200 and 300 + 11 x 100 = 1400, so Y grows with depth.
  EXPECT_NE(std::find(it, f.end(), "L 1140 1200 1286 1400 0 2"), f.end());

  // One row only: the frame without any profile.
  js.fai_cnt = 1;
  // Called again only to rewrite the figure file with the shorter table; the report lines aren't
  // needed.
  report();
  const auto g1 = pza();
  const auto j = std::find(g1.begin(), g1.end(), "JIBF00A.PZK");
  ASSERT_NE(j, g1.end());
  const auto end = std::find(j, g1.end(), "$E");
  EXPECT_EQ(std::count_if(j, end, [](const std::string& s) { return s.rfind("A ", 0) == 0; }), 0);
  // The four lines left are the sides of the frame. With row 0 alone there are no profile points,
  // and the line of the adopted phi is gone too.
  EXPECT_EQ(std::count_if(j, end, [](const std::string& s) { return s.rfind("L ", 0) == 0; }), 4);
}

TEST_F(ShijiPdt, FilesThatCannotBeWrittenEndTheRun) {
  sandy();
  eng::calc_shiji();
  const std::pair<const char*, const char*> cases[] = {
      {"18SHIJI.PDT", "帳票-支持力の検討  18SHIJI.PDT OPEN不可\n同じ名前のフォルダがあります。"},
      {"18SHIJI.PZA", "帳票-地盤反力図  18SHIJI.PZA OPEN不可\n同じ名前のフォルダがあります。"}};
  for (const auto& [name, text] : cases) {
    std::filesystem::create_directory(plat::here(name));
    EXPECT_EQ(fatal_text(eng::write_shiji_pdt), text);
    EXPECT_EQ(seams_.ui.messages.back().caption, "error");
    // The folder must go before the next round: the message about the PZA file can only be reached
    // when the PDT file opens.
    std::filesystem::remove(plat::here(name));
  }
}

} // namespace
