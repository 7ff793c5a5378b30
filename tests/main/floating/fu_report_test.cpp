// The report body and its figure: exact lines of a component table, the blocks chosen by the
// caisson and the results, and the figure's records.
#include "main/floating/fu_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "main/floating/fu_body.h"
#include "main/project/block_outline.h"
#include "main/project/project_defaults.h"
#include "platform/cp932.h"
#include "tests/main/floating/fu_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using qlv::FuListRec;
using Lines = std::vector<std::string>;

// The writer's bytes are Shift-JIS. They are split first and each line is then converted to UTF-8,
// so that it compares equal to the literals in this source.
Lines LinesOf(const plat::LineWriter& w) {
  Lines out;
  for (const std::string& l : plat::split_lines(w.bytes()))
    out.push_back(plat::sj_to_utf8_lossy(l));
  return out;
}

bool Has(const Lines& l, const std::string& s) {
  return std::find(l.begin(), l.end(), s) != l.end();
}

// The closing 10 is the unit weight for each row, so a volume of 6 weighs 60.
qlv::FuRow Row(const char* name, double B, double L, double H, double X, double Y, int Num,
               int Div) {
  return qlv_test::Piece(name, B, L, H, X, Y, Num, Div, 10);
}

TEST(WriteFuListTable, RowsGroupsAndTotals) {
  FuListRec l;
  // The second row's volume, 0.01³/2, shows as 0 and the row is left out, yet its name still
  // counts as the previous one: the third row is therefore expected without a name line. The
  // divisor −2 of the third row makes it a deduction.
  for (const qlv::FuRow& r : {Row("底版", 1, 2, 3, 1, 0.5, 1, 1),
                              Row("ハンチ", 0.01, 0.01, 0.01, 0, 0, 1, 2), // V 0: skipped
                              Row("ハンチ", 2, 1, 1, 2, 1, 4, -2)})
    l.At(l.Cnt++) = r;
  qlv::SumFuList(l, {1, 0});
  FuListRec mat;
  // This list has no rows, only a weight; the table expected below closes with the note that the
  // caisson's item includes the mat.
  mat.SumW = 1;
  plat::LineWriter out;
  qlv::WriteFuListTable(out, l, qlv::kFuTblDisp, {}, {}, mat);
  // V 6 and −4 (1·2·3, 2·1·1/−2·4), W 60 and −40; Gx = −20/20, Gy = −10/20.
  const Lines want = {"$R   12 ",
                      "$0  2行.PFM",
                      "01   浮力・浮心",
                      "$0  VNQ_FU17.PFM", // buoyancy and its centre, not weight
                      "$H  VNQ_FU17.PFM",
                      "$0  VNQ_FU01.PFM",
                      "01  底版",
                      "02  ",
                      "03   1.000× 2.000× 3.000     ",
                      "04     1",
                      "05       6.000",
                      "06      60.000",
                      "07     1.000",
                      "08        60.000",
                      "09     0.500",
                      "10        30.000",
                      "$0  VNQ_FU03.PFM", // the skipped row above carries the same name
                      "03   2.000× 1.000× 1.000×1/2",
                      "04     4",
                      "05      -4.000",
                      "06     -40.000",
                      "07     2.000",
                      "08       -80.000",
                      "09     1.000",
                      "10       -40.000",
                      "$0  VNQ_FU18.PFM",
                      "01       2.000",
                      "02      20.000",
                      "03    -1.000",
                      "04       -20.000",
                      "05    -0.500",
                      "06       -10.000",
                      "$H  ",
                      "$0  2行.PFM",
                      "00    ※ケーソンの項目は、ケーソン部の摩擦増大マットを含む"};
  EXPECT_EQ(LinesOf(out), want);
}

TEST(WriteFuListTable, BlockHeightUpToFortyEight) {
  struct Case {
    int rows;
    const char* first;
  };
  // 21 rows give a block height of 48, which is still announced by a $R line; with one row more
  // the line is dropped and the table opens with its first form.
  for (const Case& c : {Case{21, "$R   48 "}, Case{22, "$0  2行.PFM"}}) {
    FuListRec l;
    for (int i = 0; i < c.rows; ++i)
      l.At(l.Cnt++) = Row("底版", 1, 1, 1, 0, 0, 1, 1);
    plat::LineWriter out;
    qlv::WriteFuListTable(out, l, qlv::kFuTblBody, {}, {}, {});
    EXPECT_EQ(LinesOf(out)[0], c.first) << c.rows;
  }
  plat::LineWriter out;
  // An empty list writes nothing at all, not even the heading or the totals.
  qlv::WriteFuListTable(out, FuListRec{}, qlv::kFuTblBody, {}, {}, {});
  EXPECT_TRUE(out.bytes().empty());
}

// The tests type the results into st.R by hand and the report prints and judges them as they are,
// so they need not agree with the caisson. Only the component lists are worked out from the block.
struct FuReportTest : ::testing::Test {
  void SetUp() override {
    qlv::ResetProjectData(prj);
    // The figure is written to the work folder, and the figure tests read it back from there.
    prj.WorkDir = dir.path().string();
    in = qlv::FuDefaultInputs();
  }
  // The body of one section for the block and results given; no outline, so no figure.
  Lines Section(const qlv::BlkRec& blk, bool asym, int stage) {
    // The report gets its block through the project and index 0. An outline calculated by the test
    // beforehand travels with this copy, so a test that wants a figure must call CalcKsnOutline
    // before Section.
    prj.BlkDat[0] = blk;
    double mean = 0;
    // Section runs several times on the same module within one test, so the body rows of the run
    // before are dropped first.
    qlv::ClearFuList(mod.FuBody);
    qlv::BuildBodyList(blk, mod.FuBody, mean, mod.FuCellXc);
    qlv::SumFuList(mod.FuBody, {1, 0});
    // The mat list is summed but neither cleared nor built here: a test that wants a mat fills
    // mod.FuMat before the call.
    qlv::SumFuList(mod.FuMat, {1, 0});
    plat::LineWriter out;
    const qlv::FuCalcCtx c{prj, 0, mod, out, msg, {1, 0}};
    if (asym)
      qlv::WriteFloatingReportAsym(c, st, in);
    else
      qlv::WriteFloatingReportSym(c, st, in, stage);
    return LinesOf(out);
  }
  // owner must stay declared before prj, which is bound to the object it holds; members are
  // initialised in the order of declaration.
  std::unique_ptr<qlv::Project> owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv_test::TempDir dir;
  qlv::FuModule mod;
  qlv::FuState st;
  qlv::FuInputs in;
  qlv::MessageRecorder msg;
};

TEST_F(FuReportTest, DraftBlockByFootingAndMat) {
  st.R = {2160, 1300, 7.2, 3.6, 4.7, 0.4, 0.36, 5.3, 0, 0, 0, 0};
  struct Case {
    const char* what;
    int F;
    double matT;
    int MatOpt;
    const char* block;
    bool f04, f09;
  };
  const Case cases[] = {
      {"no footing, mat counted", 5, 0.5, 1, "$0  VNQ_FU13.PFM", false, false},
      {"footing, no mat", 1, 0, 1, "$0  VNQ_FU05.PFM", true, false},
      {"footing, mat not counted", 1, 0.5, 0, "$0  VNQ_FU05.PFM", true, false},
      {"footing with the mat under it", 1, 0.5, 1, "$0  VNQ_FU12.PFM", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv::BlkRec b = qlv_test::SampleCaisson();
    // Going by the cases in these tests, 1 is a footing on both sides, 3 on the sea side only and
    // 5 none.
    b.KsnFooting = eng::footing_of(c.F);
    // Rebuilt for each case, also with thickness 0, since the module outlives the loop and the
    // second case must not see the mat of the first.
    qlv::BuildMatList(b, mod.FuMat, c.matT, 20);
    in.MatOpt = c.MatOpt;
    const Lines l = Section(b, false, 0);
    auto at = std::find(l.begin(), l.end(), c.block);
    ASSERT_NE(at, l.end());
    EXPECT_EQ(*(at + 1), "01       0.000");
    EXPECT_EQ(*(at + 2) == "04    24.600", c.f04); // footings 2·1·15·0.8 + 2·0.2·15·0.2/2
    // Mat under the footings: 1 × 15 × 2 × 0.5 = 15.
    EXPECT_EQ(Has(l, "09    15.000"), c.f09);
    // The mat's own block depends on the thickness alone: the third case has MatOpt 0 and still
    // expects VNQ_FU19.PFM.
    EXPECT_EQ(Has(l, c.matT > 0 ? "$0  VNQ_FU19.PFM" : "$0  VNQ_FU14.PFM"), true);
  }
}

TEST_F(FuReportTest, JudgementsAndEndsOfTheSection) {
  qlv::BlkRec b = qlv_test::BoxCaisson();
  b.KsnL = 10; // square
  {
    SCOPED_TRACE("GM 0 equal to its limit: ＞, ≧ and OK; square: B・L");
    // By position, the third value is the draft, the sixth and seventh are GM and its limit, the
    // eighth and ninth the freeboard and its allowance, the tenth and eleventh the installation
    // margin and its allowance, and the last the mound depth. The first is the plan's second
    // moment, here 10·10³/12 = 833.333.
    st.R = {833.333, 600, 6, 3, 3, 0, 0, 6, 1, 0, 0, 0};
    const Lines l = Section(b, false, 0);
    EXPECT_EQ(l[0], "$M0 ケーソン浮遊時の安定計算");
    EXPECT_TRUE(Has(l, "05  ≧  1.000 (m) ･････ OK"));
    EXPECT_TRUE(Has(l, "01  B・L"));
    EXPECT_TRUE(Has(l, "05  ＞"));
    EXPECT_TRUE(Has(l, "07  ≧"));
    EXPECT_EQ(l.back(), "08  OK");
    EXPECT_FALSE(Has(l, "$0  VNQ_FU16.PFM")); // no mound depth
  }
  {
    SCOPED_TRACE("freeboard below its allowance: the section ends at the OUT line");
    // Freeboard 0.99 against 1. GM 0.1 is below its limit 0.3 as well, but the section stops
    // before judging it.
    st.R = {1000, 600, 6, 3, 3, 0.1, 0.3, 0.99, 1, 0, 0, 0};
    const Lines l = Section(qlv_test::BoxCaisson(), false, 0);
    EXPECT_EQ(l.back(), "05  ＜  1.000 (m) ･････ OUT");
    EXPECT_EQ(l[l.size() - 2], "04  ≧  1.000");
  }
  {
    SCOPED_TRACE("installation margin OUT, GM below: L・B, ＜ and OUT never reached");
    // The freeboard 6 passes; the mound depth 6.5 less the draft 6 leaves 0.5, short of the 1
    // asked for, and that ends the section.
    st.R = {1000, 600, 6, 3, 3, -0.1, 0.3, 6, 1, 0.5, 1, 6.5};
    const Lines l = Section(qlv_test::BoxCaisson(), false, 0);
    EXPECT_EQ(l.back(), "05  ＜  1.000 (m) ･････ OUT");
    EXPECT_TRUE(Has(l, "01   6.500"));
  }
  {
    SCOPED_TRACE("negative GM below its limit");
    // With a mound depth of 0 there is no installation check to stop at, so the section goes on to
    // the GM judgement.
    st.R = {1000, 600, 6, 3, 3, -0.1, 0.3, 6, 1, 0, 0, 0};
    const Lines l = Section(qlv_test::BoxCaisson(), false, 0);
    EXPECT_TRUE(Has(l, "01  L・B"));
    EXPECT_TRUE(Has(l, "05  ＜"));
    EXPECT_TRUE(Has(l, "07  ＜"));
    EXPECT_EQ(l.back(), "08  OUT");
  }
  {
    SCOPED_TRACE("stage 1: the notice, no body table");
    st.R = {1000, 600, 6, 3, 3, 0.4, 0.3, 6, 1, 0, 0, 0};
    const Lines l = Section(qlv_test::BoxCaisson(), false, 1);
    EXPECT_EQ(l[0], "$1  2行.PFM");
    EXPECT_EQ(l[1], "00  不安定であるため、安定材を投入する。");
    EXPECT_FALSE(Has(l, "$0  VNQ_FU01.PFM"));
  }
}

TEST_F(FuReportTest, MomentBalanceOfTheAsymmetricCheck) {
  st.R = {1000, 600, 6, 3, 3, 0.4, 0.3, 6, 1, 0, 0, 0};
  mod.FuFill.Chamber = 1;
  struct Case {
    double stab2;
    const char* block;
  };
  // The two thicknesses lie on either side of the threshold: 0.0001 already counts as a second
  // stabiliser and selects the longer balance, 0.00009 counts as none.
  for (const Case& c : {Case{0.0001, "$0  VNQ_FU15.PFM"}, Case{0.00009, "$0  VNQ_FU06.PFM"}}) {
    mod.FuFill.Stab2T = c.stab2;
    const Lines l = Section(qlv_test::BoxCaisson(), true, 1);
    auto at = std::find(l.begin(), l.end(), c.block);
    ASSERT_NE(at, l.end()) << c.stab2;
    // Body 6368.256 kN at x 5.000, nothing else.
    EXPECT_EQ((at + 1)->rfind("01  6368.256×5.000 + ", 0), 0u);
  }
}

// The records of a figure file: texts (line after a K record) and the records themselves.
struct Records {
  Lines all, texts;
};
// A file that cannot be read gives empty records, so callers see missing lines rather than a
// failure here.
Records ReadFigure(const std::filesystem::path& p) {
  Records r;
  const auto lines = qlv_test::read_lines_utf8(p).value_or(Lines{});
  for (size_t i = 0; i < lines.size(); ++i) {
    r.all.push_back(lines[i]);
    // The first two lines are the header and are never taken as K records. The line after a K is
    // consumed as its text and kept out of all, so a text that begins with a record letter cannot
    // disturb the counts of records.
    if (i >= 2 && lines[i].rfind("K", 0) == 0 && i + 1 < lines.size())
      r.texts.push_back(lines[++i]);
  }
  return r;
}

TEST_F(FuReportTest, FigureOfTheSection) {
  struct Case {
    const char* what;
    // The last width is the overall one: 1 + 12 + 1 = 14, with one footing 1 + 12 = 13, and
    // without footings the 12 stands alone.
    int F, nx;
    Lines widths;
  };
  const Case cases[] = {
      {"footings both sides", 1, 2, {"1.000", "12.000", "1.000", "14.000"}},
      {"sea side only", 3, 2, {"1.000", "12.000", "13.000"}},
      {"no footing, eight chambers", 5, 8, {"12.000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qlv::BlkRec b = qlv_test::SampleCaisson();
    b.KsnFooting = eng::footing_of(c.F);
    if (c.F == 5)
      b.KsnFootL = b.KsnFootH = b.KsnFootHaunch = 0;
    b.KsnCellCntX = c.nx;
    // The 11 m between the outer walls, less partitions of 0.2, shared equally: 5.4 for two
    // chambers, (11 − 1.4)/8 = 1.2 for eight.
    for (int i = 0; i < c.nx; ++i)
      b.KsnCellX[i] = (11.0 - (c.nx - 1) * 0.2) / c.nx;
    // The outline is worked out only after the last change to the dimensions, as it would
    // otherwise describe the caisson before them.
    ASSERT_TRUE(qlv::CalcKsnOutline(b));
    // Equal values are drawn as one joint Gx=Cx= text, counted below.
    st.S.TotGx = st.Cx = 7;
    st.S.TotGy = 4.763;
    st.R = {2160, 1345, 7.338, 3.609, 4.763, 0.451, 0.367, 5.1, 1, 0, 0, 0};
    const Lines l = Section(b, false, 0);
    EXPECT_EQ(l.back(), "$0                  M_FU000.PZK");
    const Records fig = ReadFigure(dir.path() / "M_FU000.PZK");
    ASSERT_GE(fig.all.size(), 2u);
    EXPECT_EQ(fig.all[0], "M_FU000.PZK");
    EXPECT_EQ(fig.all[1], "46  26");
    Lines names, widths;
    int together = 0, fills = 0;
    for (const std::string& t : fig.texts) {
      // Four bytes: one for the letter and three for 室 in UTF-8.
      if (t.size() == 4 && t.substr(1) == "室")
        names.push_back(t);
      if (t.rfind("Gx=Cx=", 0) == 0)
        ++together;
      if (t.back() == 'm')
        ++fills;
      // What begins with a digit and does not end in m is taken for a width. The GM value would
      // pass too, so it is excluded by its text, which must follow the GM set in st.R above.
      if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0])) && t.back() != 'm' &&
          t != "0.451") // the GM text
        widths.push_back(t);
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(c.nx));
    EXPECT_EQ(names.back(), std::string(1, static_cast<char>('A' + c.nx - 1)) + "室");
    EXPECT_EQ(together, 1);
    EXPECT_EQ(fills, 0); // stage 0: no fill
    EXPECT_EQ(widths, c.widths);
  }
}

TEST_F(FuReportTest, ShortGMDimensionHasArrowsFromOutside) {
  qlv::BlkRec b = qlv_test::SampleCaisson();
  ASSERT_TRUE(qlv::CalcKsnOutline(b));
  for (double gm : {0.05, -0.05}) {
    SCOPED_TRACE(gm);
    st.S.TotGx = 7;
    st.Cx = 7.2; // apart: two dimensions across
    st.S.TotGy = 4.763;
    st.R = {2160, 1345, 7.338, 3.609, 4.763, gm, 0.367, 5.1, 1, 0, 0, 0};
    Section(b, false, 0);
    const Records fig = ReadFigure(dir.path() / "M_FU000.PZK");
    int outside = 0, gx = 0;
    // The length is tested before substr, because size() − 12 would wrap round on a shorter record
    // and substr would throw.
    for (const std::string& r : fig.all)
      if (r.rfind("Y  440", 0) == 0 && r.size() > 12 && r.substr(r.size() - 12) == "  30  18   1")
        ++outside;
    // A joint Gx=Cx= text would add only one, so the 2 expected below also proves that the
    // dimensions are separate.
    for (const std::string& t : fig.texts)
      gx += t.rfind("Gx=", 0) == 0 || t.rfind("Cx=", 0) == 0;
    EXPECT_EQ(outside, 2);
    EXPECT_EQ(gx, 2);
  }
}

TEST_F(FuReportTest, LoweredPartitionsClosedAtTheBand) {
  st.R = {2160, 1345, 7.338, 3.609, 4.763, 0.451, 0.367, 5.1, 1, 0, 0, 0};
  auto lines = [&](int drop) {
    qlv::BlkRec b = qlv_test::SampleCaisson();
    b.KsnHachiOn = 1;
    b.KsnHachiDrop = drop;
    b.KsnHachi = {0.5, 1.0, 0.3, 0.3, 0.2};
    // EXPECT, since ASSERT returns without a value and does not compile in a lambda that returns
    // int.
    EXPECT_TRUE(qlv::CalcKsnOutline(b));
    Section(b, false, 0);
    int n = 0;
    for (const std::string& r : ReadFigure(dir.path() / "M_FU000.PZK").all)
      n += r.rfind("L", 0) == 0;
    return n;
  };
  // The partition between the two chambers loses its two top segments; one line closes it.
  EXPECT_EQ(lines(1), lines(0) - 1);
}

TEST_F(FuReportTest, FigureThatCannotBeWrittenIsNamed) {
  qlv::BlkRec b = qlv_test::SampleCaisson();
  ASSERT_TRUE(qlv::CalcKsnOutline(b));
  // The folder does not exist, so the figure file cannot be created.
  prj.WorkDir = (dir.path() / "missing").string();
  st.R = {2160, 1345, 7.338, 3.609, 4.763, 0.451, 0.367, 5.1, 1, 0, 0, 0};
  const Lines l = Section(b, false, 0);
  // The report is still completed: it ends at the GM judgement, without the line that would name
  // the figure.
  EXPECT_EQ(l.back(), "08  OK");
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_NE(msg.entries[0].text.find("M_FU000.PZK"), std::string::npos);
}

} // namespace
