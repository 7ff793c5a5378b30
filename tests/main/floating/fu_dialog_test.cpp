// The dialog's core: caisson list and stepping, asymmetric marks, boxes, the settings and result
// files, and Calculate with a double of the two calculations.
#include "main/floating/fu_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "main/project/project_defaults.h"
#include "main/project/strtool.h"
#include "platform/text_file.h"
#include "tests/main/floating/fu_fixture.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using qlv::FuForm;
using qlv::FuResult;

// Hands back the states it is given and records how it was called.
struct FakeDrivers : qlv::FuDrivers {
  // Hands `before` to b and `after` to a, so a test can set the two states apart, and returns the
  // configured status, which tells the dialog which of them counts.
  int CalcFloatingSym(int slot, plat::LineWriter& report, const qlv::FuInputs& in, FuResult& a,
                      FuResult& b) override {
    calls.push_back("sym " + std::to_string(slot));
    last = in;
    report.utf8("$M0 ケーソン浮遊時の安定計算");
    // Adds a second report line only when a test supplies a number. The infinity case of the last
    // test enters the report body this way.
    if (report_value)
      report.utf8("01  " + qlv::FormatFixed(*report_value, 10, 3, 0, 0));
    a = after;
    b = before;
    return status;
  }
  // Fills its single result from `after`, leaves the report body empty and returns kFuAsymmetric
  // whatever `status` holds.
  int CalcFloatingAsym(int slot, plat::LineWriter&, const qlv::FuInputs& in, FuResult& r) override {
    calls.push_back("asym " + std::to_string(slot));
    last = in;
    r = after;
    return qlv::kFuAsymmetric;
  }
  int status = qlv::kFuStable;
  std::optional<double> report_value; // a number of the report body
  // Value-initialised, so the items a test doesn't set are 0. A shorter brace list assigned later
  // zeroes the remaining items too.
  FuResult before{}, after{};
  std::vector<std::string> calls;
  qlv::FuInputs last;
};

// A fixed time makes the date line of the report header predictable.
const qlv::FuClock kClock = [] { return qlv::FuStamp{2026, 12, 13, 18, 5, 9}; };

struct FuDialogTest : ::testing::Test {
  // Each test starts with one caisson in slot 0 and an untitled project, whose side files land in
  // the temporary folder as UNTITLED.KFD and UNTITLED.KFU.
  void SetUp() override {
    qlv::ResetProjectData(prj);
    prj.WorkDir = dir.path().string();
    prj.SideTitle = "無題";
    prj.BlkDat[0] = qlv_test::SampleCaisson();
  }
  // An unreadable file becomes an empty list, so comparing a whole list fails as an ordinary
  // expectation instead of reading an empty optional.
  std::vector<std::string> Lines(const fs::path& p) {
    return qlv_test::read_lines_utf8(p).value_or(std::vector<std::string>{});
  }
  // Must stay declared before `prj`: members are initialised in declaration order, and the
  // reference binds to the object owned here.
  std::unique_ptr<qlv::Project> owner = std::make_unique<qlv::Project>();
  qlv::Project& prj = *owner;
  qlv_test::TempDir dir;
  FakeDrivers drv;
  qlv::MessageRecorder msg;
};

TEST_F(FuDialogTest, CaissonListStepsRound) {
  // Empties the slot filled by SetUp, so that the list starts at slot 1 and slot numbers differ
  // from list positions.
  prj.BlkDat[0] = qlv::BlkRec{};
  for (int s : {1, 4, 5}) {
    prj.BlkDat[s] = qlv_test::SampleCaisson();
    prj.BlkDat[s].KsnName = "函" + std::to_string(s);
  }
  FuForm f;
  qlv::LoadFuForm(f, prj);
  // The list holds slot numbers, not positions. The label letter follows the slot (1 is B, 4 is E,
  // 5 is F), while the counter in Label3 follows the position.
  EXPECT_EQ(f.FuCaisson, (std::vector<int>{1, 4, 5}));
  EXPECT_TRUE(f.StepButtonsShown);
  EXPECT_EQ(f.Label1.Text, " B ");
  EXPECT_EQ(f.Label3.Text, " 1/3 ");
  // Stepping back from the first entry wraps to the last, slot 5.
  qlv::StepFuCaisson(f, prj, -1);
  EXPECT_EQ(f.Label1.Text, " F ");
  EXPECT_EQ(f.Label2.Text, "函5");
  EXPECT_EQ(f.Label2.Color, qlv::kFuBlue);
  EXPECT_EQ(f.Label3.Text, " 3/3 ");
  // The first step wraps from slot 5 to slot 1, the second reaches slot 4.
  qlv::StepFuCaisson(f, prj, +1);
  qlv::StepFuCaisson(f, prj, +1);
  EXPECT_EQ(f.Label1.Text, " E ");
  ASSERT_TRUE(qlv::CalculateFu(f, prj, drv, msg, kClock));
  // The calculation receives the slot, 4, whereas the report number 01 matches the zero-based
  // position of slot 4 in {1, 4, 5}.
  EXPECT_EQ(drv.calls, (std::vector<std::string>{"sym 4"}));
  EXPECT_TRUE(fs::exists(dir.path() / "22FYJ01.PDT"));

  prj.BlkDat[4] = prj.BlkDat[5] = qlv::BlkRec{};
  // Loading into the used form rebuilds the list and goes back to its first entry. With one
  // caisson left there is nothing to step to.
  qlv::LoadFuForm(f, prj);
  EXPECT_FALSE(f.StepButtonsShown);
  EXPECT_EQ(f.Label3.Text, " 1/1 ");
}

// A caisson is marked when its chamber widths do not mirror each other or its footing type is
// one-sided. Widths 3.0 and 3.00005 count as equal, 3.0 and 3.001 do not. Types 3, 4, 6 and 7 are
// marked even with mirrored chambers.
TEST_F(FuDialogTest, AsymmetricByChambersOrFooting) {
  struct Case {
    std::vector<double> w;
    int F;
    int asym;
  };
  const Case cases[] = {
      {{3.0, 4.0, 3.00005}, 1, 0}, {{3.0, 4.0, 3.00005}, 2, 0}, {{3.0, 4.0, 3.00005}, 5, 0},
      {{3.0, 4.0, 3.001}, 1, 1},   {{3.0, 4.0, 3.0}, 3, 1},     {{3.0, 4.0, 3.0}, 4, 1},
      {{3.0, 4.0, 3.0}, 6, 1},     {{3.0, 4.0, 3.0}, 7, 1},     {{5.4}, 1, 0},
  };
  for (const Case& c : cases) {
    qlv::BlkRec& b = prj.BlkDat[0];
    b.KsnFooting = eng::footing_of(c.F);
    b.KsnCellCntX = static_cast<int>(c.w.size());
    // Only the first widths are overwritten. The last case has one chamber of 5.4 but still holds
    // 4.0 and 3.0 behind it from the case before, so it passes only if the comparison stops at
    // KsnCellCntX.
    for (size_t i = 0; i < c.w.size(); ++i)
      b.KsnCellX[i] = c.w[i];
    FuForm f;
    qlv::LoadFuForm(f, prj);
    EXPECT_EQ(f.FuAsym[0], c.asym) << c.w.back() << " F" << c.F;
    EXPECT_EQ(f.Label2.Color, c.asym ? qlv::kFuRed : qlv::kFuBlue);
  }
}

TEST_F(FuDialogTest, LoadOffTheCentreLineMarksForGood) {
  FuForm f;
  qlv::LoadFuForm(f, prj);
  // Centre line of the sample: 12/2 + footing 1.0 = 7.0.
  struct Step {
    const char* w;
    const char* x;
    const char* called;
  };
  const Step steps[] = {
      {"0.0001", "3.0", "sym 0"}, // too light to count
      {"10", "7.00005", "sym 0"}, // within 0.0001 of the centre line
      {"10", "7.001", "asym 0"},  // 0.001 off the centre line
      {"10", "7.0", "asym 0"},    // the mark stays
      {"0", "7.0", "asym 0"},
  };
  // One form runs through all steps and their order matters: the two symmetric steps must come
  // before 7.001 sets the mark, because afterwards neither a centred load nor a zero load clears
  // it.
  for (const Step& s : steps) {
    f.Txt_Inp[17] = s.w;
    f.Txt_Inp[18] = s.x;
    // Leaves only this step's call to compare.
    drv.calls.clear();
    ASSERT_TRUE(qlv::CalculateFu(f, prj, drv, msg, kClock));
    EXPECT_EQ(drv.calls, (std::vector<std::string>{s.called})) << s.w << " at " << s.x;
  }
}

// Number boxes are rewritten from their leading number, with four decimals in box 6 and three in
// box 0. Name box 2 keeps its text even when it begins with a digit. In "1,5" reading stops at the
// comma, which gives 1.000.
TEST_F(FuDialogTest, BoxesOnLeaving) {
  EXPECT_EQ(qlv::FuLeaveText(6, "0.005"), "0.0050");
  EXPECT_EQ(qlv::FuLeaveText(0, " 1.5 "), "1.500");
  EXPECT_EQ(qlv::FuLeaveText(0, ".25"), "0.250");
  EXPECT_EQ(qlv::FuLeaveText(2, "コンクリート"), "コンクリート");
  EXPECT_EQ(qlv::FuLeaveText(0, "1.5m"), "1.500");
  EXPECT_EQ(qlv::FuLeaveText(0, "1,5"), "1.000");
  EXPECT_EQ(qlv::FuLeaveText(2, "2号バラスト"), "2号バラスト");
  FuForm f;
  qlv::LoadFuForm(f, prj);
  f.Txt_Inp[0] = "0.3m"; // the leading number counts
  f.Txt_Inp[1] = "abc";  // no number: 0
  f.Opt_Mat = {false, true};
  const qlv::FuInputs in = qlv::ReadFuInputs(f);
  EXPECT_DOUBLE_EQ(in.FuInput[qlv::kFuInBallastT], 0.3);
  EXPECT_DOUBLE_EQ(in.FuInput[qlv::kFuInBallastGamma], 0);
  EXPECT_DOUBLE_EQ(in.FuInput[qlv::kFuInGxTol], 0.005);
  // Names are numbered apart from the boxes: name 2 comes from box 12, as name 3 comes from box
  // 16.
  EXPECT_EQ(in.FuInputName[2], "押さえｺﾝｸﾘｰﾄ");
  EXPECT_EQ(in.MatOpt, 1);
}

TEST_F(FuDialogTest, SettingsFileRoundTripAndOlderFiles) {
  prj.SideTitle = "岸壁";
  prj.SidePath = (dir.path() / "岸壁").string();
  const fs::path kfd = dir.path() / "岸壁.KFD";
  qlv::FuInputs in = qlv::FuDefaultInputs();
  in.FuInput[qlv::kFuInStab2T] = 0.25;
  in.FuInput[qlv::kFuInLoadY] = -1.5;
  in.FuInputName[3] = "ｸﾚｰﾝ 台";
  in.MatOpt = 1;
  ASSERT_TRUE(qlv::WriteFuSettings(kfd, in));
  const auto lines = Lines(kfd);
  // The 20 boxes plus the mat option. The option sits at index 10, so boxes 0 to 9 keep their
  // index and later boxes move down by one: box 10 is at index 11, box 16 at index 17.
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[2], "コンクリート");
  // The file holds the plain number, and the fixed decimals ("0.0050") are added only when the
  // form is loaded.
  EXPECT_EQ(lines[6], "0.005");
  EXPECT_EQ(lines[10], "1");
  EXPECT_EQ(lines[11], "0.25");
  EXPECT_EQ(lines[17], "ｸﾚｰﾝ 台");
  auto back = qlv::ReadFuSettings(kfd);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->FuInput, in.FuInput);
  EXPECT_EQ(back->FuInputName, in.FuInputName);
  EXPECT_EQ(back->MatOpt, 1);

  FuForm f;
  qlv::LoadFuForm(f, prj);
  EXPECT_EQ(f.Txt_Inp[10], "0.250");
  EXPECT_EQ(f.Txt_Inp[6], "0.0050");
  EXPECT_EQ(f.Txt_Inp[19], "-1.500");
  EXPECT_EQ(f.Txt_Inp[16], "ｸﾚｰﾝ 台");
  EXPECT_TRUE(f.Opt_Mat[1]);

  // A file of 11 lines: the later groups come back with their defaults.
  plat::LineWriter old;
  // Indexes 2 and 5 are names, and index 10, the last line here, is the mat option. This is the
  // shortest file that is accepted.
  for (int i = 0; i < 11; ++i)
    old.utf8(i == 2 || i == 5 ? "石" : (i == 3 ? "0.7" : "0"));
  ASSERT_TRUE(old.close(kfd));
  // The form still shows the values of the first file, so the checks below also prove that loading
  // replaces them, such as the name in box 16.
  qlv::LoadFuForm(f, prj);
  EXPECT_EQ(f.Txt_Inp[3], "0.700");
  EXPECT_EQ(f.Txt_Inp[2], "石");
  EXPECT_EQ(f.Txt_Inp[10], "0.000");
  EXPECT_EQ(f.Txt_Inp[11], "22.600");
  EXPECT_EQ(f.Txt_Inp[12], "押さえｺﾝｸﾘｰﾄ");
  EXPECT_EQ(f.Txt_Inp[13], "1.000");
  EXPECT_EQ(f.Txt_Inp[14], "1.000");
  EXPECT_EQ(f.Txt_Inp[16], "");
  EXPECT_EQ(f.Txt_Inp[17], "0.000");
  EXPECT_TRUE(f.Opt_Mat[0]);

  // Ending before the mat option, or a number line without a number: as if absent.
  for (int cut : {10, 0}) {
    plat::LineWriter bad;
    // Cut 10 stops one line before the mat option. Cut 0 writes all 21 lines but puts "x" at index
    // 7, where a number belongs.
    for (int i = 0; i < (cut ? cut : 21); ++i)
      bad.utf8(!cut && i == 7 ? "x" : "0");
    ASSERT_TRUE(bad.close(kfd));
    EXPECT_FALSE(qlv::ReadFuSettings(kfd)) << cut;
    qlv::LoadFuForm(f, prj);
    // The file has 0 for this box, so 22.600 shows that a rejected file is dropped whole and not
    // taken up to the faulty line.
    EXPECT_EQ(f.Txt_Inp[1], "22.600");
  }
}

TEST_F(FuDialogTest, UntitledWritesButNeverReads) {
  FuForm f;
  qlv::LoadFuForm(f, prj);
  f.Txt_Inp[0] = "0.4";
  drv.before = {0.451, 0.367, 7.338};
  ASSERT_TRUE(qlv::CalculateFu(f, prj, drv, msg, kClock));
  EXPECT_EQ(Lines(dir.path() / "UNTITLED.KFD")[0], "0.4");
  // The second line is the draft, item 2 of the result; with the stable status it comes from the
  // state before stabilising.
  EXPECT_EQ(Lines(dir.path() / "UNTITLED.KFU"), (std::vector<std::string>{"1", "7.338", "0", "0"}));
  qlv::LoadFuForm(f, prj);
  // UNTITLED.KFD now holds 0.4, yet the box returns to its default because an untitled project
  // does not read it.
  EXPECT_EQ(f.Txt_Inp[0], "0.000");
  EXPECT_EQ(prj.FuPdtOn, -1);
  EXPECT_TRUE(msg.entries.empty());
}

TEST_F(FuDialogTest, ResultRowsByStatus) {
  // GM, 0.05d, d, Gx, Gy, Cx, Cy, ballast, stab 1, stab 2, freeboard, margin.
  const FuResult before{0.3, 0.3, 6.0, 5.0, 4.672, 5.0, 3.0, 0, 0, 0, 6.0, 0.5};
  const FuResult after{0.314, 0.308, 6.157, 5.0, 4.118, 5.0, 3.079, 0.1, 0.59, 0, 0.99, 1.0};
  drv.before = before;
  drv.after = after;
  struct Case {
    int status;
    const char* upperGM;
    const char* lowerGM;
    const char* kfuDraft;
  };
  // The status picks the rows and the draft written. Stable shows the upper row only and writes
  // the draft before, 6. Stabilised shows both rows and writes the draft after, 6.157. Without a
  // state both rows stay at "----" and no result file appears.
  const Case cases[] = {{qlv::kFuStable, "0.300", "----", "6"},
                        {qlv::kFuStabilised, "0.300", "0.314", "6.157"},
                        {qlv::kFuNoState, "----", "----", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // Removes the file left by the previous case, so that the check for its absence judges this
    // run alone.
    fs::remove(dir.path() / "UNTITLED.KFU");
    drv.status = c.status;
    FuForm f;
    qlv::LoadFuForm(f, prj);
    f.Txt_Inp[15] = "7.0"; // mound depth; margin allowed 1.000
    ASSERT_TRUE(qlv::CalculateFu(f, prj, drv, msg, kClock));
    EXPECT_EQ(f.Lbl_KekOrg[0].Text, c.upperGM);
    EXPECT_EQ(f.Lbl_Kek[0].Text, c.lowerGM);
    EXPECT_EQ(f.Lbl_Kek[2].Text, c.status == qlv::kFuStabilised ? "6.157" : "----");
    if (*c.kfuDraft)
      EXPECT_EQ(Lines(dir.path() / "UNTITLED.KFU")[1], c.kfuDraft);
    else
      EXPECT_FALSE(fs::exists(dir.path() / "UNTITLED.KFU"));
  }
  // GM equal to its limit passes; freeboard 0.99 < 1.0 fails; margin 0.5 < 1.0 fails.
  drv.status = qlv::kFuStabilised;
  FuForm f;
  qlv::LoadFuForm(f, prj);
  f.Txt_Inp[15] = "7.0";
  ASSERT_TRUE(qlv::CalculateFu(f, prj, drv, msg, kClock));
  EXPECT_EQ(f.Lbl_HanOrg[0].Text, "OK");
  EXPECT_EQ(f.Lbl_HanOrg[0].Color, qlv::kFuBlue);
  EXPECT_EQ(f.Lbl_HanOrg[2].Text, "OUT");
  EXPECT_EQ(f.Lbl_HanOrg[2].Color, qlv::kFuRed);
  EXPECT_EQ(f.Lbl_Han[1].Text, "OUT");
  // The margin 1.0 equals the allowed 1.000, so equality passes here as it does for GM.
  EXPECT_EQ(f.Lbl_Han[2].Text, "OK");
  // The margin shown is item 11 of the result; the dialog does not derive it from the depth, since
  // 7.0 − 6.157 would give 0.843.
  EXPECT_EQ(f.Lbl_Kek[11].Text, "1.000");
  // The asymmetric result fills the lower row only.
  prj.BlkDat[0].KsnFooting = qlv::Footing::sea_horizontal;
  // Reloading picks up the asymmetric mark from the new footing and also puts the mound depth box
  // back to its default, which the margin checks below rely on.
  qlv::LoadFuForm(f, prj);
  ASSERT_TRUE(qlv::CalculateFu(f, prj, drv, msg, kClock));
  EXPECT_EQ(f.Lbl_KekOrg[3].Text, "----");
  EXPECT_EQ(f.Lbl_HanOrg[1].Text, "----");
  EXPECT_EQ(f.Lbl_Kek[8].Text, "0.590");
  // Without a mound depth the margin shows "----" in black.
  EXPECT_EQ(f.Lbl_Kek[11].Text, "----");
  EXPECT_EQ(f.Lbl_Han[2].Text, "----");
  EXPECT_EQ(f.Lbl_Han[2].Color, qlv::kFuBlack);
}

TEST_F(FuDialogTest, ReportHeaderAndUnwritableFiles) {
  drv.before[qlv::kFuResFreeboard] = 5; // afloat
  FuForm f;
  qlv::LoadFuForm(f, prj);
  ASSERT_TRUE(qlv::CalculateFu(f, prj, drv, msg, kClock));
  EXPECT_EQ(Lines(dir.path() / "22FYJ00.PDT"),
            (std::vector<std::string>{"浮遊時安定計算", "  26  12  13  18  05  09        ",
                                      "$M0 ケーソン浮遊時の安定計算"}));
  // No report file: a message naming it, nothing calculated, nothing else written.
  fs::remove(dir.path() / "UNTITLED.KFD");
  // The folder does not exist, so the report cannot be created there.
  prj.WorkDir = (dir.path() / "missing").string();
  drv.calls.clear();
  // The report must open before the calculation starts, which is why failure returns false with no
  // call recorded.
  EXPECT_FALSE(qlv::CalculateFu(f, prj, drv, msg, kClock));
  EXPECT_TRUE(drv.calls.empty());
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_NE(msg.entries[0].text.find("22FYJ00.PDT"), std::string::npos);
  EXPECT_EQ(msg.entries[0].caption, qlv::kFuCaption);
  // A side file that cannot be written is named; the results still show.
  prj.WorkDir = dir.path().string();
  prj.SideTitle = "岸壁";
  // Only the side path points to a missing folder. WorkDir is valid again, so the report and the
  // calculation go through.
  prj.SidePath = (dir.path() / "nowhere" / "岸壁").string();
  msg.entries.clear();
  EXPECT_TRUE(qlv::CalculateFu(f, prj, drv, msg, kClock));
  // The result file is tried first and the settings file second. A failure of the first does not
  // stop the second, and the call still returns true.
  ASSERT_EQ(msg.entries.size(), 2u);
  EXPECT_NE(msg.entries[0].text.find("岸壁.KFU"), std::string::npos);
  EXPECT_NE(msg.entries[1].text.find("岸壁.KFD"), std::string::npos);
  // Only the freeboard was set, so GM is a real 0 and is shown as a number rather than as "----".
  EXPECT_EQ(f.Lbl_KekOrg[0].Text, "0.000");
}

// A result or a report number that is no number: the message names it, no report stays, the
// table judges nothing and no result file is written; the inputs are kept.
TEST_F(FuDialogTest, AResultThatIsNoNumberIsNeitherWrittenNorJudged) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    int status;
    FuResult before, after;
    std::optional<double> report_value;
    const char* message;
  } cases[] = {
      {"GM of the state before",
       qlv::kFuStable,
       {nan, 0.3, 6.0},
       {},
       std::nullopt,
       "「GM」の値が有限の数値になりません。\n計算条件を確認してください。"},
      {"freeboard after the stabiliser",
       qlv::kFuStabilised,
       {0.3, 0.3, 6.0},
       {0.4, 0.3, 6.0, 0, 0, 0, 0, 0, 0, 0, -inf},
       std::nullopt,
       "「乾舷」の値が有限の数値になりません。\n計算条件を確認してください。"},
      {"a number of the report body",
       qlv::kFuStable,
       {0.3, 0.3, 6.0},
       {},
       inf,
       "「報告書に書く数値」の値が有限の数値になりません。\n計算条件を確認してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removed on each pass, so that finding it afterwards proves this call saved the inputs.
    fs::remove(dir.path() / "UNTITLED.KFD");
    msg.entries.clear();
    drv.status = c.status;
    drv.before = c.before;
    drv.after = c.after;
    drv.report_value = c.report_value;
    FuForm f;
    qlv::LoadFuForm(f, prj);
    // Returns true even though the result is rejected, unlike the case of a report that cannot be
    // opened.
    ASSERT_TRUE(qlv::CalculateFu(f, prj, drv, msg, kClock));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, c.message);
    EXPECT_FALSE(fs::exists(dir.path() / "22FYJ00.PDT"));
    EXPECT_FALSE(fs::exists(dir.path() / "UNTITLED.KFU"));
    EXPECT_TRUE(fs::exists(dir.path() / "UNTITLED.KFD"));
    // Both rows are checked because one bad value blocks every verdict: in the stabilised case the
    // state before is finite, yet its row is not judged either.
    for (const auto* row : {&f.Lbl_HanOrg, &f.Lbl_Han})
      for (const qlv::FuLabel& l : *row)
        EXPECT_EQ(l.Text, "----");
  }
  // A value that is no number shows as "----" and is not judged.
  FuForm f;
  // Calls the table routine directly, since CalculateFu rejects such a result as a whole.
  // Comparisons with NaN are false, so a bare limit check would still yield a verdict.
  qlv::ShowFuResults({nan, 0.3}, f.Lbl_Kek, f.Lbl_Han, 0.3, 1.0, 0, 0);
  EXPECT_EQ(f.Lbl_Kek[qlv::kFuResGM].Text, "----");
  EXPECT_EQ(f.Lbl_Han[0].Text, "----");
  EXPECT_EQ(f.Lbl_Han[0].Color, qlv::kFuBlack);
}

} // namespace
