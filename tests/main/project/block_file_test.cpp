/*
 * Checks the writer and reader of the block file by comparing exact text lines at fixed 0-based
 * positions. A project is filled, turned into lines by Write and, in many tests, read back into a
 * second new project whose members are then inspected. Positions follow the order of the file: two
 * head lines, twenty slot records whose length depends on the kind, the letter line, the shape
 * count with its shapes, then per-slot and per-kind lines. A change of one record length therefore
 * moves the positions behind it. The other tests cover upgrades from earlier data versions and the
 * refusal of bad counts in both directions.
 */
#include "main/project/block_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts/blk_layout.h"
#include "main/project/block_outline.h"
#include "platform/cp932.h"
#include "tests/main/project/legacy_writer.h"
#include "tests/main/project/project_files_fixture.h"
#include "tests/support/layout_places.h"
#include "tests/support/saved_versions.h"

namespace {

using qlv::BlkRec;
using qlv::MessageRecorder;
using qlv::Project;
using qlv_test::NewProject;

// Takes the project by non-const reference because the writer may change it: names are expected in
// their trimmed form in the project too once it has been written.
std::vector<std::string> Write(Project& p) {
  return qlv_test::WriteLines(qlv::WriteBlkFile, p);
}

// The data version comes from the caller, since it decides which lines the reader expects and
// which members it derives instead. The name "TEST.TB2" is what the error test looks for in the
// message.
bool Read(Project& p, const std::vector<std::string>& lines, int version, MessageRecorder& msg) {
  return qlv::ReadBlkFile(p, lines, version, "TEST.TB2", msg);
}

// The lines the statement gives the file of these lines' slots and shapes in that data version:
// a later version's lines move no count of an earlier one.
int StatementLines(const std::vector<std::string>& lines, int version = qlv::kDatVersion) {
  return qlv_test::layout_line_count<lay::BlkField>([](auto& v) { lay::walk_blk(v); }, lines,
                                                    version);
}

// Joins the first n items with commas, using the same number formatting that is expected of the
// writer. n must not exceed the size of a, because nothing here checks it.
template <class A> std::string Row(const A& a, int n) {
  std::string s;
  for (int k = 0; k < n; ++k)
    s += (k ? "," : "") + qlv::NumberText(a[k]);
  return s;
}

const std::string kZeros8 = "0,0,0,0,0,0,0,0";
const std::string kZeros10 = "0,0,0,0,0,0,0,0,0,0";

// Lines of a record of the empty slot kind, as the file lays it out.
constexpr int kEmptyRecord = 37;
constexpr int kHead = 2;

// The 784 lines are 2 of head, 20 * 37 = 740 of records, the letter line, the shape count and 40
// per-slot lines. Hence the letters stand at 742, the shape count at 743 and the per-slot lines at
// 744 to 783.
TEST(BlockFile, EmptySlotsAndNoShapesWrite784Lines) {
  auto p = NewProject();
  p->BlkFileHead = 5;
  auto lines = Write(*p);
  // The total is compared with the layout for the current version, but the literal 784 with
  // version 3044, so lines added by a later version do not upset the fixed number.
  ASSERT_EQ(static_cast<int>(lines.size()), StatementLines(lines));
  ASSERT_EQ(StatementLines(lines, 3044), 784);
  EXPECT_EQ(lines[0], "0");
  EXPECT_EQ(lines[1], "5");
  for (int slot = 0; slot < 20; ++slot) {
    SCOPED_TRACE(slot);
    const int first = kHead + kEmptyRecord * slot;
    EXPECT_EQ(lines[first], "-1");
    EXPECT_EQ(lines[first + 1], "0");
    EXPECT_EQ(lines[first + 2], "-1"); // NinPsf of an empty slot
    EXPECT_EQ(lines[first + 3], std::string(16, ' '));
    EXPECT_EQ(lines[first + 36], "0,0,0");
  }
  EXPECT_EQ(lines[742], "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(lines[743], "0");
  for (int k = 744; k < 784; ++k)
    EXPECT_EQ(lines[k], kZeros8) << k;
}

TEST(BlockFile, RecordLengthAndTrailerLinesFollowTheKind) {
  struct Case {
    const char* name;
    int kind;
    int record;
    int trailer; // lines the kind adds to the trailer
  };
  // Record counts the lines inside the slot's own record, trailer those the kind adds near the end
  // of the file. A caisson gives 784 - 37 + 63 + 5 = 815 lines in all. The unknown kind 6 is
  // written at the length of an empty slot.
  const Case cases[] = {
      {"polygon", 0, 37, 1},      {"rectangle", 1, 37, 1},      {"caisson", 2, 63, 1 + 4},
      {"cellular", 3, 63, 1 + 6}, {"wave-absorbing", 4, 41, 0}, {"L-shaped", 5, 49, 0},
      {"layered", 8, 43, 0},      {"unknown kind", 6, 37, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = NewProject();
    p->BlkDat[4].Kind = c.kind;
    auto lines = Write(*p);
    EXPECT_EQ(static_cast<int>(lines.size()), StatementLines(lines));
    EXPECT_EQ(StatementLines(lines, 3044), 784 - kEmptyRecord + c.record + c.trailer);
    // the next slot's record starts right after this one
    const int next = kHead + 4 * kEmptyRecord + c.record;
    // The total alone would not show a record that is too short while the trailer is too long by
    // as much. Finding the -1 and the blank name of slot 5 at their places pins the record length
    // itself.
    EXPECT_EQ(lines[next], "-1");
    EXPECT_EQ(lines[next + 3], std::string(16, ' '));
  }
}

TEST(BlockFile, WaveAbsorbingRecordsEndWithTheirFiller) {
  auto p = NewProject();
  p->BlkDat[0].Kind = qlv::kKindSho;
  p->BlkDat[1].Kind = qlv::kKindShb;
  auto lines = Write(*p);
  auto tail = [&](int record_end, int filler_from) {
    for (int k = filler_from; k < record_end - 2; ++k)
      EXPECT_EQ(lines[k], kZeros10) << k;
  };
  const int sho_end = kHead + 41;
  tail(sho_end, kHead + 17);
  EXPECT_EQ(lines[sho_end - 2], "0,0,0");
  EXPECT_EQ(lines[sho_end - 1], "0,0,0,0,0");
  const int shb_end = sho_end + 43;
  tail(shb_end, sho_end + 19);
  EXPECT_EQ(lines[shb_end - 3], kZeros10);
  EXPECT_EQ(lines[shb_end - 2], "0,0,0");
  EXPECT_EQ(lines[shb_end - 1], "0,0,0");
}

TEST(BlockFile, CaissonAndCellularBlockWriteTheirAppendices) {
  auto p = NewProject();
  qlv_test::FillBlocks(*p);
  // The fixture's other blocks and the shapes are removed because their records and appendices
  // would shift the lines counted below. Only slots 2 and 3 stay filled, which leaves the 18 empty
  // records used in the sum.
  for (int s : {0, 1, 4, 5, 7}) // leave the caisson and the cellular block alone
    p->BlkDat[s] = BlkRec{};
  p->ShbCnt = 0;
  auto lines = Write(*p);
  const BlkRec& ksn = p->BlkDat[2];
  const BlkRec& cell = p->BlkDat[3];
  // head, 2 + 18 empty records, 2 of 63 lines, letters, shape count, 20 + 20 per-slot lines
  int at = kHead + 18 * kEmptyRecord + 2 * 63 + 2 + 40;
  // The appendix is grouped by subject and not by slot: the layer rows of both blocks come first,
  // then the side option and slits of the cellular block, then the caisson's own lines. The
  // running index also proves that nothing stands between the groups.
  for (const BlkRec* b : {&ksn, &cell}) {
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(lines[at++], Row(b->KsnLyrT[j], 8));
    EXPECT_EQ(lines[at++], "1"); // KsnLyrPerCell
  }
  EXPECT_EQ(lines[at++], "2"); // KsnSideOpt
  for (int g = 0; g < 4; ++g)
    EXPECT_EQ(lines[at++], "-1," +
                               Row(std::array{cell.KsnSlit[g].Dist, cell.KsnSlit[g].Height}, 2) +
                               "," + Row(cell.KsnSlit[g].Width, 8));
  // KsnHachi is split over two lines: items 0, 2, 3 and 4 stand here, while item 1 follows alone
  // after the pitches. A reader that took the five in array order would mix them up.
  EXPECT_EQ(lines[at++], "1," + Row(std::array{ksn.KsnHachi[0], ksn.KsnHachi[2], ksn.KsnHachi[3],
                                               ksn.KsnHachi[4]},
                                    4));
  EXPECT_EQ(lines[at++], "3," + Row(ksn.KsnPitch, 8));
  EXPECT_EQ(lines[at++], qlv::NumberText(ksn.KsnHachi[1]));
  EXPECT_EQ(lines[at++], "1"); // KsnHachiDrop
  EXPECT_EQ(lines[at++].substr(0, 3), "-1,");
  EXPECT_EQ(static_cast<int>(lines.size()), at);
}

TEST(BlockFile, ShapeTableLinesUseTheFixedThreeDecimalForm) {
  auto p = NewProject();
  qlv::ShbRec& s = p->ShbDat[0];
  s.Name = "テトラ2t";
  s.Text = "";
  s.B = 2;
  s.H = 1.5;
  s.L = 3.25;
  s.V = 4;
  s.Gx = 1;
  s.Gy = 0.5;
  s.PtCnt = 1;
  s.PtA[0] = -0.25;
  s.PtD[0] = 0.0004;
  s.OlCnt = 2;
  // Outline points and segments are filled from element 1, whereas the point arrays start at
  // element 0. The first outline line below shows OlX[1], so element 0 is not written.
  s.OlX[1] = 1.2345;
  s.SegCnt = 1;
  s.SegFrom[1] = 1;
  s.SegTo[1] = 2;
  s.SegLine[1] = 1;
  p->ShbCnt = 1;
  auto lines = Write(*p);
  const std::vector<std::string> shape(lines.begin() + 743, lines.begin() + 743 + 10);
  const std::vector<std::string> expect = {"1",
                                           plat::sj("テトラ2t"),
                                           "",
                                           "2.000,1.500,3.250,4.000,1.000,0.500",
                                           "1",
                                           "-0.250,0.000,0.000",
                                           "2",
                                           "1.235,0.000",
                                           "0.000,0.000",
                                           "1"};
  EXPECT_EQ(shape, expect);
  EXPECT_EQ(lines[753], "1,2");
  // per-shape appendix and line styles after the per-slot lines
  EXPECT_EQ(lines[754 + 40], "0");
  EXPECT_EQ(lines[755 + 40], "0.000");
  EXPECT_EQ(lines[756 + 40], "1");
  EXPECT_EQ(static_cast<int>(lines.size()), StatementLines(lines));
  // The shape adds 13 lines to the 784 of a project without shapes: ten in the table and three
  // behind the per-slot lines, which gives 797.
  EXPECT_EQ(StatementLines(lines, 3044), 757 + 40);
}

TEST(BlockFile, NamesAreTrimmedAndEmptyNamesWrittenAsBlanks) {
  auto p = NewProject();
  qlv_test::FillBlocks(*p);
  auto lines = Write(*p);
  EXPECT_EQ(lines[kHead + 3], "A1");
  EXPECT_EQ(p->BlkDat[0].NinName, "A1");
  // An empty name still fills its line with blanks, 16 for a block and 24 for a fill layer. The
  // read below must turn such a line back into an empty string, or blanks would pile up as a name.
  EXPECT_EQ(lines[kHead + 37 + 3], std::string(16, ' '));
  const int ksn = kHead + 2 * 37;
  EXPECT_EQ(lines[ksn + 19], plat::sj("中詰砂"));
  EXPECT_EQ(lines[ksn + 20], std::string(24, ' '));
  EXPECT_EQ(lines[ksn + 21], plat::sj("蓋"));
  EXPECT_EQ(p->BlkDat[2].KsnLyrName[2], "蓋");

  auto q = NewProject();
  MessageRecorder msg;
  ASSERT_TRUE(Read(*q, lines, qlv::kDatVersion, msg));
  EXPECT_EQ(q->BlkDat[0].NinName, "A1");
  EXPECT_EQ(q->BlkDat[1].NinName, "");
  EXPECT_EQ(q->BlkDat[2].KsnLyrName[1], "");
  EXPECT_EQ(q->ShbDat[1].Name, "ブロック, 3t");
  EXPECT_EQ(q->ShbDat[0].Text, "");
}

TEST(BlockFile, EveryKindRoundTripsByteForByte) {
  auto p = NewProject();
  qlv_test::FillBlocks(*p);
  auto first = Write(*p);
  auto q = NewProject();
  // A wrong block count is set beforehand, so the 7 expected below can only come from the reader
  // working it out or storing it.
  q->BlkCnt = 3;
  MessageRecorder msg;
  ASSERT_TRUE(Read(*q, first, qlv::kDatVersion, msg));
  EXPECT_TRUE(msg.entries.empty());
  // Equal bytes cannot reveal a member that the writer leaves out or that reader and writer both
  // misplace in the same way. The member comparisons that follow cover some of these.
  EXPECT_EQ(Write(*q), first);
  EXPECT_EQ(q->BlkCnt, 7);
  EXPECT_EQ(q->BlkNo, p->BlkNo);
  EXPECT_EQ(q->ShbCnt, 2);
  EXPECT_EQ(q->BlkDat[2].KsnLyrT, p->BlkDat[2].KsnLyrT);
  EXPECT_EQ(q->BlkDat[3].KsnLyrOut, p->BlkDat[3].KsnLyrOut);
  EXPECT_EQ(q->BlkDat[5].LbkLyrPsf, p->BlkDat[5].LbkLyrPsf);
  EXPECT_EQ(q->BlkDat[7].ShbGamma[1], p->BlkDat[7].ShbGamma[1]);
  EXPECT_EQ(q->ShbDat[1].SegLine, p->ShbDat[1].SegLine);
  EXPECT_EQ(q->ShbDat[1].PtD, p->ShbDat[1].PtD);
}

TEST(BlockFile, Version2100ReadsShortVertexArraysAndDerivesTheLaterParts) {
  auto p = NewProject();
  qlv_test::FillBlocks(*p);
  p->BlkDat[7] = BlkRec{}; // no layered block before shapes were saved
  p->ShbCnt = 0;
  // An L-shaped block whose stored outline is out of date: files before 3000 get it rebuilt.
  BlkRec& lbk = p->BlkDat[5];
  lbk.LbkShape = 1;
  lbk.LbkDimH = {5, 1, 2, 0.5};
  lbk.LbkDimL = {4, 0.6, 0.4, 1};
  lbk.LbkDimS = {0.3, 0.2};
  lbk.LbkVtxCnt = 3;
  lbk.LbkVtxX.fill(0);
  // The expected outline is computed by CalcBlkOutline from the same dimensions. The check that
  // its vertex count is not 3 makes sure a reader that merely kept the stale outline would fail.
  auto rebuilt = NewProject();
  rebuilt->BlkDat[5] = lbk;
  ASSERT_TRUE(qlv::CalcBlkOutline(*rebuilt, 5));
  ASSERT_NE(rebuilt->BlkDat[5].LbkVtxCnt, 3);
  auto old = qlv_test::BlkLinesOfVersion(*p, 2100);
  auto q = NewProject();
  // Values that differ from the expected 1.0 and 0 are planted first, so the test fails if the
  // reader leaves members absent from the old file as they were.
  q->BlkDat[0].NinWLen = q->BlkDat[1].NinMLen = 7;
  q->BlkDat[2].KsnLyrPerCell = 1;
  MessageRecorder msg;
  ASSERT_TRUE(Read(*q, old, 2100, msg)) << msg.entries.at(0).text;
  const BlkRec& k = q->BlkDat[2];
  // Vertices 0 to 73 are what the old file holds for a caisson; element 74 must come back as 0
  // although the current arrays go further.
  EXPECT_EQ(k.KsnVtxX[73], p->BlkDat[2].KsnVtxX[73]);
  EXPECT_EQ(k.KsnVtxX[74], 0);
  EXPECT_EQ(k.KsnVtxY[73], p->BlkDat[2].KsnVtxY[73]);
  EXPECT_EQ(q->BlkNo, (qlv::Arr<int, 20>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(q->ShbCnt, 0);
  // The old file knows one thickness per layer. It is spread over the first three columns, and
  // columns 3 to 7 stay 0.
  for (int j = 0; j < 3; ++j)
    for (int c = 0; c < 8; ++c)
      EXPECT_EQ(k.KsnLyrT[j][c], c < 3 ? p->BlkDat[2].KsnLyrT[j][0] : 0) << j << "," << c;
  EXPECT_EQ(k.KsnLyrT[3][1], 0); // beyond the layers in use
  EXPECT_EQ(k.KsnLyrPerCell, 0);
  EXPECT_EQ(q->BlkDat[0].NinWLen, 1.0);
  EXPECT_EQ(q->BlkDat[1].NinMLen, 1.0);
  EXPECT_EQ(q->BlkCnt, 6);
  EXPECT_EQ(q->BlkDat[5].LbkVtxCnt, rebuilt->BlkDat[5].LbkVtxCnt);
  EXPECT_EQ(q->BlkDat[5].LbkVtxX, rebuilt->BlkDat[5].LbkVtxX);
  EXPECT_EQ(q->BlkDat[5].LbkLineCnt, rebuilt->BlkDat[5].LbkLineCnt);
}

TEST(BlockFile, LShapedBlockWithInclinedFrontGetsTheFootPointsItLacks) {
  auto p = NewProject();
  BlkRec& b = p->BlkDat[0];
  b.Kind = qlv::kKindLbk;
  b.LbkShape = 3;
  b.LbkVtxX[5] = 10;
  b.LbkVtxY[5] = 4;
  b.LbkDimL[3] = 1.5;
  b.LbkDimH[3] = 0.5;
  // kUnset marks the coordinates to be filled, each judged by itself. Vertex 5 at (10, 4) gives x
  // = 10 - 1.5 = 8.5 and y = 4 for vertex 15, and y = 4 - 0.5 = 3.5 for vertex 16, whose x of 3 is
  // kept.
  b.LbkVtxX[15] = b.LbkVtxY[15] = b.LbkVtxY[16] = qlv::kUnset;
  b.LbkVtxX[16] = 3;
  b.LbkVtxCnt = 3;
  auto lines = Write(*p);
  auto q = NewProject();
  MessageRecorder msg;
  ASSERT_TRUE(Read(*q, lines, qlv::kDatVersion, msg));
  const BlkRec& r = q->BlkDat[0];
  EXPECT_EQ(r.LbkVtxX[15], 8.5);
  EXPECT_EQ(r.LbkVtxY[15], 4);
  EXPECT_EQ(r.LbkVtxX[16], 3); // set already
  EXPECT_EQ(r.LbkVtxY[16], 3.5);
  EXPECT_EQ(r.LbkVtxCnt, 3); // current files keep their outline
}

TEST(BlockFile, SubmergedWeightOfLayeredBlocksIsDerivedUpToVersion3031) {
  auto p = NewProject();
  p->GammaW = 10.1;
  p->BlkDat[3].Kind = qlv::kKindShb;
  p->BlkDat[3].ShbGamma = {22.6, 99};
  auto lines = Write(*p);
  for (int version : {3031, 3032}) {
    SCOPED_TRACE(version);
    auto q = NewProject();
    q->GammaW = 10.1;
    // without caissons, cellular blocks and shapes the later parts are empty
    MessageRecorder msg;
    ASSERT_TRUE(Read(*q, lines, version, msg));
    // Up to 3031 the stored 99 is replaced by the wet weight less that of water, 22.6 - 10.1 =
    // 12.5. From 3032 the stored value stands.
    EXPECT_NEAR(q->BlkDat[3].ShbGamma[1], version == 3031 ? 12.5 : 99, 1e-12);
  }
}

TEST(BlockFile, ReaderStopsAtCountsBeyondTheTables) {
  auto p = NewProject();
  qlv_test::FillBlocks(*p);
  const auto lines = Write(*p);
  // The pitch line has no fixed offset here because the appendix before it varies with the blocks,
  // so it is looked up by its text. A miss records a failure and returns 0, which keeps the table
  // below usable.
  auto find_after = [&](size_t from, const std::string& text) {
    for (size_t k = from; k < lines.size(); ++k)
      if (lines[k] == text)
        return static_cast<int>(k);
    ADD_FAILURE() << text;
    return 0;
  };
  // Each offset adds the records in between: slots 2 and 3 take 63 lines each and slot 4 takes 41,
  // slot 5 takes 49 and the empty slot 6 takes 37, then slot 7 takes 43 and twelve empty slots
  // follow.
  const int ksn = kHead + 2 * 37;
  const int lbk = ksn + 2 * 63 + 41;
  const int shb = lbk + 49 + 37;
  const int letters = shb + 43 + 12 * 37;
  const int shape0 = letters + 2;
  struct Case {
    const char* name;
    int line; // 0-based
    std::string text;
  };
  const Case cases[] = {
      {"polygon vertices", kHead + 10, "119"},
      {"chambers across", ksn + 10, "9"},
      {"chambers along", ksn + 11, "-1"},
      {"fill layers of a caisson", ksn + 18, "9"},
      {"caisson vertices", ksn + 31, "149"},
      {"fill layers of an L-shaped block", lbk + 18, "9"},
      {"L-shaped vertices", lbk + 31, "75"},
      {"letter", letters, "0,1,2,3,4,5,0,20,0,0,0,0,0,0,0,0,0,0,0,0"},
      {"shapes", letters + 1, "21"},
      {"point lines", shape0 + 3, "51"},
      {"outline points", shape0 + 6, "100"},
      {"segments", shape0 + 11, "100"},
      {"segment point outside the outline", shape0 + 12, "1,5"},
      {"shape index", shb + 17, "2"},
      {"pitches", find_after(letters, "3," + Row(p->BlkDat[2].KsnPitch, 8)), "9,0,0,0,0,0,0,0,0"},
      {"not a number", ksn + 4, "1..5"},
      {"ends early", -1, ""},
  };
  // One line is spoilt per pass in an otherwise valid file, so the refusal has a single cause. A
  // negative line number means that the last line is dropped instead.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto spoilt = lines;
    if (c.line < 0)
      spoilt.resize(spoilt.size() - 1);
    else
      spoilt.at(c.line) = c.text;
    auto q = NewProject();
    MessageRecorder msg;
    EXPECT_FALSE(Read(*q, spoilt, qlv::kDatVersion, msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].caption, "BLK");
    EXPECT_EQ(msg.entries[0].text.rfind("FILE READ ERROR\r\n[TEST.TB2]\r\n", 0), 0u);
  }
}

TEST(BlockFile, WriterRefusesWhatWouldNotReadBack) {
  struct Case {
    const char* name;
    void (*spoil)(Project&);
  };
  const Case cases[] = {
      {"fill layers", [](Project& p) { p.BlkDat[2].KsnLyrCnt = 9; }},
      {"chambers", [](Project& p) { p.BlkDat[3].KsnCellCntX = 9; }},
      {"pitches", [](Project& p) { p.BlkDat[2].KsnPitchCnt = -1; }},
      {"shape count", [](Project& p) { p.ShbCnt = 21; }},
      {"shape points", [](Project& p) { p.ShbDat[0].OlCnt = 100; }},
      {"shape index", [](Project& p) { p.BlkDat[7].ShbIdx = 2; }},
      {"letter", [](Project& p) { p.BlkNo[3] = 20; }},
      {"block name with a line break", [](Project& p) { p.BlkDat[4].ShoName = "a\r\nb"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = NewProject();
    qlv_test::FillBlocks(*p);
    c.spoil(*p);
    plat::LineWriter out;
    qlv::FileIssue issue;
    // A refusal must leave the output empty, so no partial file can be taken for a complete one,
    // and must give a reason.
    EXPECT_FALSE(qlv::WriteBlkFile(*p, out, &issue));
    EXPECT_TRUE(out.bytes().empty());
    EXPECT_FALSE(issue.reason.empty());
  }
}

// Lines of the file this release saves written out here with the members they reach: the wet and
// the submerged unit weights of the eight fill layers of the L-shaped block in slot 5.
TEST(BlockFile, LiteralLinesOfTheSavedFileReachTheirMembers) {
  const auto lines = qlv_test::SavedVersionLines(qlv::kDatVersion, "P.TB2");
  auto p = NewProject();
  MessageRecorder msg;
  ASSERT_TRUE(qlv::ReadBlkFile(*p, lines, qlv::kDatVersion, "P.TB2", msg));
  const BlkRec& l = p->BlkDat[5];
  // Literal text is tied to the members here because a round trip would still succeed if writer
  // and reader both swapped the wet and submerged weights.
  qlv_test::expect_literal_lines(
      lines, {{273,
               "290,388.666666667,293,392.666666667,296,396.666666667,299,400.666666667",
               {l.LbkLyrGammaWet.begin(), l.LbkLyrGammaWet.begin() + 8}},
              {274,
               "-1741.5,1167.001,-1759.5,1179.001,-1777.5,1191.001,-1795.5,1203.001",
               {l.LbkLyrGammaSub.begin(), l.LbkLyrGammaSub.begin() + 8}}});
}

} // namespace
