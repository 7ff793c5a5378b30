// Values that describe no wall, or that overflow on the way to a file, stop QLVCAL naming the
// block and member or the item: exit code 1, "mode.flg" -1 and no result file, never a normal
// end with negative weights or "inf" in a file. Each case is a sample project built in code with
// one value changed, its calculation inputs written as the main window writes them; the sound
// neighbours of the stops run to the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "main/project/project.h"
#include "platform/cp932.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "tests/e2e/support/changed_sample.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;

struct Case {
  const char* what;
  const char* sample;
  void (*change)(qlv::Project&);
  std::string message; // empty: the run ends normally
  // A file of the program folder replaced before the run ("" none), and its CP932 text.
  const char* file = "";
  const char* file_text = "";
};

std::string size_stop(int line, int position, const char* box, const char* v) {
  return "<error> 初期条件設定ファイル (VNQBLK.CAL) の " + std::to_string(line) + " 行目 " +
         std::to_string(position) + " 番目のブロックAの" + box + " " + v + " が 0 未満です。";
}

// Study point a of the L-shaped sample: H 5.0, Tt 0.5, Hf 1.0, Ha 0.4; L 3.6, Tz 0.4, Lf 0.5.
qlv::BlkRec& lbk(qlv::Project& p) {
  return p.BlkDat[0];
}
qlv::BlkRec& ksn(qlv::Project& p) {
  return p.BlkDat[0];
}

const Case kCases[] = {
    // The counterfort above the slab is H - Tt - Hf high, which the check of the relations names
    // on the line of the heights (line 15) before the weight forms the members.
    // A block as high as its slab holds no fill (its layers add up to H - Tt).
    {"L block H = Tt = 0.5 under a haunch of 1", "l_block",
     [](qlv::Project& p) {
       lbk(p).LbkDimH = {0.5, 0.5, 1.0, 0.4};
       lbk(p).LbkLyrCnt = 0;
     },
     size_stop(15, 1, "H − Tt − Hf", "-1")},
    {"L block haunch 6 on a wall of 5", "l_block",
     [](qlv::Project& p) {
       lbk(p).LbkDimH = {5.0, 0.5, 6.0, 0.4};
     },
     size_stop(15, 1, "H − Tt − Hf", "-1.5")},
    // The counterfort's sloped part is L - Tz - Lf wide (the lengths on line 16).
    {"L block Lf 3.5 beyond L - Tz", "l_block",
     [](qlv::Project& p) {
       lbk(p).LbkDimL = {3.6, 0.4, 3.5, 0.5};
     },
     size_stop(16, 1, "L − Tz − Lf", "-0.3")},
    // No slab is no L-shaped block: its dialog takes a slab above 0.
    {"L block without a slab", "l_block",
     [](qlv::Project& p) {
       lbk(p).LbkDimH[1] = 0.0;
       lbk(p).LbkLyrT[1] = 3.5;
     },
     "<error> 初期条件設定ファイル (VNQBLK.CAL) の 15 行目 2 番目のブロックAのTt 0 が 0 "
     "以下です。"},
    // A caisson's own sizes, which the check of the relations names on their line of the file
    // before the weight forms the members (widths across on line 16: B, footing, side wall).
    {"caisson side wall -0.5", "caisson", [](qlv::Project& p) { ksn(p).KsnSideX = -0.5; },
     size_stop(16, 3, "横断方向 側壁厚さ", "-0.5")},
    {"caisson footing length -1", "caisson", [](qlv::Project& p) { ksn(p).KsnFootL = -1.0; },
     size_stop(16, 2, "ﾌｰﾁﾝｸﾞ 長さ", "-1")},
    {"caisson side wall -1e14", "caisson", [](qlv::Project& p) { ksn(p).KsnSideX = -1e14; },
     size_stop(16, 3, "横断方向 側壁厚さ", "-1e+14")},
    // Sizes no wall has stop in the reader, which names the item.
    {"caisson side wall -1e300", "caisson", [](qlv::Project& p) { ksn(p).KsnSideX = -1e300; },
     "<error> 初期条件設定ファイル (VNQBLK.CAL) の 16 行目 3 番目のブロックの寸法の値 -1e+300 "
     "が大きすぎます"},
    // Chambers across raised from 2 to 8, the new chambers' widths left 0 and filled as the
    // first: the fill's bottom haunch across a new chamber is 0 - 2 x 0.2 wide, which once showed
    // as "部材「」" and is named by the chamber now (the chambers across on line 19). The first
    // two chambers keep filling the width, 12 - 2 x 0.5 - 7 x 0.2 = 9.6.
    {"caisson of 8 chambers across, 6 of them 0 wide", "caisson",
     [](qlv::Project& p) {
       qlv::BlkRec& k = ksn(p);
       k.KsnCellCntX = 8;
       k.KsnCellX[0] = k.KsnCellX[1] = 4.8;
       for (int j = 0; j < k.KsnLyrCnt; ++j)
         for (int c = 2; c < 8; ++c)
           k.KsnLyrT[j][c] = k.KsnLyrT[j][0];
     },
     size_stop(19, 3, "横断室3 − 2 × ﾊﾝﾁ 幅", "-0.4")},
    // All slab and no fill, as heavy as the wall of concrete it is: no counterfort or haunch above
    // the slab, the footing and its haunch below its top.
    {"L block H = Tt without a haunch", "l_block",
     [](qlv::Project& p) {
       lbk(p).LbkDimH = {5.0, 5.0, 0.0, 0.4};
       lbk(p).LbkDimS[0] = 0.0;
       lbk(p).LbkLyrCnt = 0;
     },
     ""},
    {"L block Lf up to L - Tz", "l_block",
     [](qlv::Project& p) {
       lbk(p).LbkDimL = {3.6, 0.4, 3.2, 0.5};
     },
     ""},
    // Times the seismic coefficient 1e308 would overflow in the inertia force; the reader stops
    // it first, where the older copy of the table holds it (line 354).
    {"partial factor of the seismic coefficient 1e308", "caisson",
     [](qlv::Project& p) {
       for (auto* row : {&p.PsfKh, &p.PsfKhB, &p.PsfKhC})
         for (double& v : *row)
           v = 1e308;
     },
     "<error> 条件設定ファイル (VNQJKN.CAL) の 354 行目 1 番目の部分係数の値 1e+308 "
     "が大きすぎます"},
    {"partial factor of the seismic coefficient -1e308", "caisson",
     [](qlv::Project& p) {
       for (auto* row : {&p.PsfKh, &p.PsfKhB, &p.PsfKhC})
         for (double& v : *row)
           v = -1e308;
     },
     "<error> 条件設定ファイル (VNQJKN.CAL) の 354 行目 1 番目の部分係数の値 -1e+308 "
     "が大きすぎます"},
    {"anchor catalogue Tus 1e308", "coverage", [](qlv::Project&) {},
     "<error> タイブルアンカーファイル (TIBULANK.DAT) の 5 行目の引張荷重 Tus 1e+308 から許容荷重 "
     "Tas が求まりません。",
     "TIBULANK.DAT", "anchors\r\nnote\r\n1\r\nhuge\r\n1e308,0,0,12.7,1,115\r\n"},
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

class ImpossibleValues : public ::testing::TestWithParam<Case> {};

TEST_P(ImpossibleValues, StopNamingTheMemberOrItemWhileSoundNeighboursRun) {
  const Case& c = GetParam();
  qlv_test::ChangedSample s = qlv_test::build_changed_sample(c.sample, c.change);
  ASSERT_NE(s.sample, nullptr);
  ASSERT_NE(s.project, nullptr);

  qlv_test::ProgramFolder program;
  qlv_test::TempDir data;
  qlv::MessageRecorder msg;
  ASSERT_TRUE(qlv_test::write_run_inputs(s, program.path(), data.path(), msg));
  if (*c.file)
    qlv_test::write_text(program.path() / c.file, c.file_text);
  const qlv_test::RunResult r = qlv_test::run_engine(program.path());

  const std::string flag = qlv_test::read_text(program.path() / "mode.flg");
  if (c.message.empty()) {
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(flag, "0\r\n");
    EXPECT_EQ(r.err.find("<error>"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(program.path() / "VNQRES.DAT"));
    return;
  }
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_EQ(flag, "-1\r\n");
  EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << "\n" << r.err;
  // Nothing that reads as a result.
  EXPECT_FALSE(fs::exists(program.path() / "VNQRES.DAT"));
  EXPECT_FALSE(fs::exists(program.path() / "VNQHSK.DAT"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ImpossibleValues, ::testing::ValuesIn(kCases));

} // namespace
