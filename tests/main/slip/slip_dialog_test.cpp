// The dialog's core: load with and without files, the 計算 command and the grid it fills.
#include "main/slip/slip_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "main/slip/slip_files.h"
#include "tests/main/slip/slip_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using qlv_test::HskRowCase;

// Fixture that drives the dialog without a window. A test writes the exchange file into a
// temporary folder, LoadSlipDialog fills the form and the data from it, the test types into the
// boxes, and SlipCalcCommand stores the inputs, calculates, fills the grid and writes the result
// files. The order matters: loading overwrites the boxes, so typing has to come after it. The
// tests then read the outcome from the form, from d, from the recorded messages and from the files
// on disk.
struct SlipDialogTest : ::testing::Test {
  void WriteHsk(const std::vector<HskRowCase>& rows, int psf = 0) {
    // LoadSlipDialog looks for this name in the project folder, so the file must be written before
    // the load. psf selects the method, which decides the captions and how the factors are read.
    qlv_test::write_text(dir.path() / "VNQHSK.DAT", qlv_test::HskText(rows, psf));
  }
  // The worked inputs typed into the boxes.
  void TypeWorkedInputs() {
    // The position in the list is the box number that the tests use to change single values: 5 is
    // φ, 6 and 7 are γ and γ', 8 is the seismic coefficient, 13 and 14 are the normal and seismic
    // factors, 17 is the block width.
    const char* texts[qlv::kSblBoxCnt] = {"-5",  "-4",  "-8", "3",   "2",   "40",   "20",
                                          "10",  "0.1", "-4", "-8",  "3",   "2",    "1.2",
                                          "1.0", "0",   "0",  "2.5", "1.5", "22.6", "12.5"};
    for (int k = 0; k < qlv::kSblBoxCnt; ++k)
      form.Txt_Sbr[k] = texts[k];
    // Also resets the option, so a test that needs 1 has to set it after this call.
    form.Opt_Sbr = 0;
  }
  bool Exists(const char* name) { return std::filesystem::exists(dir.path() / name); }

  // Must stay declared before prj: members are initialised in declaration order and the
  // initialiser of prj reads the folder path.
  qlv_test::TempDir dir;
  std::unique_ptr<qlv::Project> prj = qlv_test::SlipProject(dir.path().string());
  // Held by pointer so that a loop can swap in a fresh, zeroed data set for each case.
  std::unique_ptr<qlv::SblData> d = std::make_unique<qlv::SblData>();
  qlv::SblForm form;
  qlv::MessageRecorder msg;
};

TEST_F(SlipDialogTest, DefaultsAndCaptionsOfTheMethod) {
  // Both passes load into the same form and data, so the second one also shows that the captions
  // of the first method are replaced.
  for (int psf : {0, 1}) {
    SCOPED_TRACE(psf);
    WriteHsk({{0, 0}}, psf);
    qlv::LoadSlipDialog(form, *d, *prj, -12.3456, msg);
    EXPECT_TRUE(msg.entries.empty());
    // These three levels default to the level passed to the load, shown with three decimals:
    // -12.3456 becomes -12.346.
    for (int k : {0, 1, 9})
      EXPECT_EQ(form.Txt_Sbr[k], "-12.346");
    EXPECT_EQ(form.Txt_Sbr[4], "1.500");
    EXPECT_EQ(form.Txt_Sbr[5], "40.000");
    EXPECT_EQ(form.Txt_Sbr[8], "0.100");
    EXPECT_EQ(form.Txt_Sbr[13], "1.20");
    EXPECT_EQ(form.Txt_Sbr[14], "1.00");
    EXPECT_EQ(form.Txt_Sbr[15], "0.00");
    EXPECT_EQ(form.Txt_Sbr[19], "22.60");
    EXPECT_EQ(form.Txt_Sbr[20], "12.50");
    EXPECT_EQ(form.Opt_Sbr, 0);
    EXPECT_EQ(form.Lbl_Sbr[13], psf ? "部分係数γR（常時）" : "安全率（常時）");
    EXPECT_EQ(form.Lbl_Sbr[14], psf ? "部分係数γR（地震時）" : "安全率（地震時）");
    EXPECT_EQ(form.Lbl_Sbr[qlv::SlipLabelOfBox(15)], "根固ブロックB（港内側）");
    // Grid row 0 is the header, so row 1 shows the first data row. Column 10 holds the judged
    // value, whose heading follows the method.
    EXPECT_EQ(form.DYLGrd.CellText(0, 10), psf ? "耐力作用比" : "Ｆ");
    EXPECT_EQ(form.DYLGrd.CellText(1, 0), "L.W.L.");
    EXPECT_EQ(form.DYLGrd.CellText(1, 1), "常  時");
    EXPECT_EQ(form.DYLGrd.CellText(1, 3), "500.000");
    EXPECT_EQ(form.DYLGrd.CellText(1, 7), ""); // no result before 計算
  }
}

// Only V and H of the filled rows are for the user.
TEST_F(SlipDialogTest, OnlyVAndHOfFilledRowsAreEditable) {
  WriteHsk({{0, 0}, {1, 0}});
  qlv::LoadSlipDialog(form, *d, *prj, 0, msg);
  for (int c = 0; c < 11; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(form.DYLGrd.CanEdit(1, c), c == 3 || c == 4);
    EXPECT_EQ(form.DYLGrd.CanEdit(2, c), c == 3 || c == 4);
    // Row 3 lies just past the two loaded rows, so even its V and H columns stay locked.
    EXPECT_FALSE(form.DYLGrd.CanEdit(3, c));
  }
}

TEST_F(SlipDialogTest, CalculationFillsGridAndFiles) {
  WriteHsk({{0, 0}, {1, 0}});
  qlv::LoadSlipDialog(form, *d, *prj, 0, msg);
  TypeWorkedInputs();
  ASSERT_TRUE(qlv::SlipCalcCommand(form, *d, *prj, msg));
  EXPECT_TRUE(msg.entries.empty());
  // The grid shows the hand-worked values: 500 + 302.5 + 46.875 = 849.375 for the vertical sum,
  // and in row 2 100 + 60.5 + 8.475 = 168.975 for the horizontal one.
  EXPECT_EQ(form.DYLGrd.CellText(1, 7), "849.375");
  EXPECT_EQ(form.DYLGrd.CellText(1, 9), "7.275");
  EXPECT_EQ(form.DYLGrd.CellText(1, 10), "3.368");
  EXPECT_EQ(form.DYLGrd.CellText(2, 8), "168.975");
  EXPECT_EQ(form.DYLGrd.CellText(2, 10), "2.503");
  EXPECT_EQ(form.CellColor.at({1, 10}), qlv::kSlipOkColor);
  EXPECT_TRUE(Exists("19SUBERIL.PDT"));
  EXPECT_TRUE(Exists("19SUBERIL.PZA"));
  // Each line holds the load case, the surcharge flag, F and the required factor. The factors are
  // written without trailing zeros, so 1.0 appears as 1.
  EXPECT_EQ(qlv_test::read_text(dir.path() / "VNQSBL.DAT"), "0,0,3.368,1.2\r\n1,0,2.503,1\r\n");

  // V of row 1 edited in the grid: 100 makes the normal row fail against Fa 3.4, only that row
  // changes, and the result turns red.
  ASSERT_TRUE(form.DYLGrd.Commit(1, 3, "100"));
  EXPECT_EQ(form.DYLGrd.CellText(1, 3), "100.000");
  form.Txt_Sbr[13] = "3.4";
  ASSERT_TRUE(qlv::SlipCalcCommand(form, *d, *prj, msg));
  // The command takes the edited V over from the grid; grid row 1 is SblRows[0].
  EXPECT_EQ(d->SblRows[0].V, 100);
  // 849.375 - 500 + 100 = 449.375. F then drops to about 2.328, below the required 3.4.
  EXPECT_EQ(form.DYLGrd.CellText(1, 7), "449.375");
  EXPECT_EQ(form.CellColor.at({1, 10}), qlv::kSlipOutColor);
  EXPECT_EQ(form.DYLGrd.CellText(2, 10), "2.503");
}

TEST_F(SlipDialogTest, MoundCheckStopsBeforeAnythingIsStored) {
  // The pairs are the top and bottom boxes of the two mound sides. Copying the top into the bottom
  // makes the thickness exactly 0, the limit that already has to be refused.
  for (auto [top, bottom] : {std::pair{1, 2}, std::pair{9, 10}}) {
    SCOPED_TRACE(top);
    WriteHsk({{0, 0}});
    qlv::LoadSlipDialog(form, *d, *prj, 0, msg);
    TypeWorkedInputs();
    form.Txt_Sbr[bottom] = form.Txt_Sbr[top];
    msg.entries.clear();
    EXPECT_FALSE(qlv::SlipCalcCommand(form, *d, *prj, msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text,
              "マウンド厚が0.0以下となります。\r\n捨石天端、下端高を確認して下さい。");
    EXPECT_EQ(msg.entries[0].caption, "入力確認");
    // The typed φ is 40, so a 0 here shows that the check ran before the boxes were copied into
    // the data.
    EXPECT_EQ(d->SblInp.Phi, 0); // nothing stored
    EXPECT_FALSE(Exists("VNQSBL.DAT"));
    EXPECT_FALSE(Exists("19SUBERIL.PDT"));
  }
}

TEST_F(SlipDialogTest, FrictionAngleOf90DegreesStopsBeforeAnythingIsStored) {
  // tan 90° gave F = 1.56e15 and an "OK"; beyond 90° tan φ turns negative.
  for (const char* phi : {"90", "90.000", "120"}) {
    // 90 and 90.000 are the same limit in two spellings, so the comparison has to be made on the
    // number and not on the text.
    SCOPED_TRACE(phi);
    WriteHsk({{0, 0}});
    qlv::LoadSlipDialog(form, *d, *prj, 0, msg);
    TypeWorkedInputs();
    form.Txt_Sbr[5] = phi;
    msg.entries.clear();
    EXPECT_FALSE(qlv::SlipCalcCommand(form, *d, *prj, msg));
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, "捨石 φ が90度以上となります。\r\n捨石 φ を確認して下さい。");
    EXPECT_EQ(msg.entries[0].caption, "入力確認");
    EXPECT_EQ(d->SblInp.Phi, 0); // nothing stored
    EXPECT_EQ(d->SblRes[0].F, 0);
    EXPECT_FALSE(Exists("VNQSBL.DAT"));
    EXPECT_FALSE(Exists("19SUBERIL.PDT"));
  }
}

// A required factor of 0 or less judged every row of its state OK: the row that needs it stops
// the calculation; a factor no row needs does not.
TEST_F(SlipDialogTest, RequiredFactorOfZeroOrLessStopsNamingItAndTheRow) {
  // Each case overwrites one factor box. message holds the first two lines of the expected text:
  // the factor, named as the method calls it, and the first row that needs it.
  const struct {
    const char* what;
    std::vector<HskRowCase> rows;
    int psf;
    int box;
    const char* text;
    const char* message; // empty: the calculation runs
  } cases[] = {
      // clang-format off
      {"normal 0", {{0, 0}, {1, 0}}, 0, 13, "0",
       "安全率（常時）が0以下となります。\r\nL.W.L. 常  時 上載なし"},
      {"seismic negative", {{0, 0}, {1, 1}}, 0, 14, "-1",
       "安全率（地震時）が0以下となります。\r\nL.W.L. 地震時 上載あり"},
      {"receding wave takes the normal value", {{2, 0}}, 0, 13, "0",
       "安全率（常時）が0以下となります。\r\nL.W.L. 引波時 上載なし"},
      {"partial factor γR", {{1, 0}}, 1, 14, "0",
       "部分係数γR（地震時）が0以下となります。\r\nL.W.L. 地震時 上載なし"},
      {"seismic 0 without a seismic row", {{0, 0}, {2, 0}}, 0, 14, "0", ""},
      {"smallest positive", {{0, 0}}, 0, 13, "0.001", ""},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one folder. A result file left by a case that ran would break the check that
    // a stopped case writes none.
    std::filesystem::remove(dir.path() / "VNQSBL.DAT");
    WriteHsk(c.rows, c.psf);
    d = std::make_unique<qlv::SblData>();
    qlv::LoadSlipDialog(form, *d, *prj, 0, msg);
    TypeWorkedInputs();
    form.Txt_Sbr[c.box] = c.text;
    msg.entries.clear();
    const bool ran = qlv::SlipCalcCommand(form, *d, *prj, msg);
    // An empty message marks a case that has to run. Only success and the result file are checked
    // here, not whether a message was recorded.
    if (*c.message == 0) {
      EXPECT_TRUE(ran);
      EXPECT_TRUE(Exists("VNQSBL.DAT"));
      continue;
    }
    EXPECT_FALSE(ran);
    ASSERT_EQ(msg.entries.size(), 1u);
    EXPECT_EQ(msg.entries[0].text, std::string(c.message) + "\r\n安全率を確認して下さい。");
    EXPECT_EQ(msg.entries[0].caption, "入力確認");
    // d was created anew for this case, so F is still 0 only if no row was calculated.
    EXPECT_EQ(d->SblRes[0].F, 0);
    EXPECT_FALSE(Exists("VNQSBL.DAT"));
  }
}

// A box is judged where a row reads it: the seismic coefficient and factor only with a seismic
// row, nothing without rows; under the partial-factor method the factor is γR on the action.
TEST_F(SlipDialogTest, BoxesAreJudgedWhereTheRowsReadThem) {
  // typed lists the boxes that differ from the worked inputs. head is the start of the expected
  // message and because the reason given after a blank line; a null because leaves the reason
  // unchecked.
  const struct {
    const char* what;
    std::vector<HskRowCase> rows;
    int psf;
    std::vector<std::pair<int, const char*>> typed;
    const char* head; // nullptr: the calculation runs with no message
    const char* because;
  } cases[] = {
      {"kh below 0 without a seismic row", {{0, 0}, {2, 0}}, 0, {{8, "-0.5"}}, nullptr, nullptr},
      {"kh below 0 with one", {{0, 0}, {4, 1}}, 0, {{8, "-0.5"}}, "設計震度が範囲", nullptr},
      {"seismic factor 0.5 without a seismic row", {{0, 0}}, 0, {{14, "0.5"}}, nullptr, nullptr},
      {"γR 0.8 multiplies the action",
       {{0, 0}},
       1,
       {{13, "0.8"}},
       "部分係数γR（常時）が1.0より小さく設定されています。\r\n  部分係数γR（常時） = 0.800",
       "作用 S に乗じる部分係数が1.0より小さく、作用が小さく計算されます。"},
      {"a required safety factor 0.8",
       {{3, 0}},
       0,
       {{13, "0.8"}},
       "安全率（常時）が1.0より小さく設定されています。\r\n  安全率（常時） = 0.800",
       "耐力が作用より小さい壁体もOKと判定されます。"},
      {"γ and γ' swapped, no row", {}, 0, {{6, "10"}, {7, "20"}}, nullptr, nullptr},
      {"γ and γ' swapped",
       {{0, 0}},
       0,
       {{6, "10"}, {7, "20"}},
       "捨石 γ’（水中）が捨石 γ（飽和）以上に設定されています。\r\n  捨石 γ（飽和） = 10.000 ,   "
       "捨石 γ’（水中） = 20.000",
       "浮力が下向きに働くことになります。値を確認して下さい。"},
      {"a block of no width keeps its unit weights unread",
       {{0, 0}},
       0,
       {{17, "0"}, {20, "30"}},
       nullptr,
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Needed for the case without rows: the exchange file of the case before would otherwise be
    // loaded. Its absence makes the load report a message, which is cleared before the
    // calculation.
    std::filesystem::remove(dir.path() / "VNQHSK.DAT");
    std::filesystem::remove(dir.path() / "VNQSBL.DAT");
    if (!c.rows.empty())
      WriteHsk(c.rows, c.psf);
    d = std::make_unique<qlv::SblData>();
    qlv::LoadSlipDialog(form, *d, *prj, 0, msg);
    TypeWorkedInputs();
    // Applied after the worked inputs, which would otherwise overwrite these values.
    for (auto [k, text] : c.typed)
      form.Txt_Sbr[k] = text;
    msg.entries.clear();
    // Answering No turns a warning that asks whether to go on into a stopped calculation, so the
    // return value shows whether one came up.
    msg.answers = {qlv::MsgAnswer::No};
    const bool ran = qlv::SlipCalcCommand(form, *d, *prj, msg);
    if (!c.head) {
      EXPECT_TRUE(ran);
      // The streamed text is evaluated only when the expectation fails, so entry 0 is not read
      // while the list is empty.
      EXPECT_TRUE(msg.entries.empty()) << msg.entries[0].text;
      continue;
    }
    EXPECT_FALSE(ran);
    ASSERT_EQ(msg.entries.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(msg.entries[0].text.rfind(c.head, 0), 0u) << msg.entries[0].text;
    if (c.because) {
      EXPECT_NE(msg.entries[0].text.find(std::string("\r\n\r\n") + c.because), std::string::npos)
          << msg.entries[0].text;
    }
  }
}

// Without the exchange file there are no rows, yet the header is filled and the calculation
// succeeds, giving an empty summary and a print file that still contains its $E mark.
TEST_F(SlipDialogTest, MissingExchangeFileStillCalculates) {
  qlv::LoadSlipDialog(form, *d, *prj, 0, msg);
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "計算結果ファイル[VNQHSK.DAT]が開けません");
  EXPECT_EQ(form.DYLGrd.CellText(0, 3), "Ｖ");
  EXPECT_EQ(form.DYLGrd.CellText(1, 0), "");
  TypeWorkedInputs();
  ASSERT_TRUE(qlv::SlipCalcCommand(form, *d, *prj, msg));
  EXPECT_EQ(qlv_test::read_text(dir.path() / "VNQSBL.DAT"), "");
  EXPECT_NE(qlv_test::read_text(dir.path() / "19SUBERIL.PDT").find("$E"), std::string::npos);
}

TEST_F(SlipDialogTest, RowWithoutResultIsNamedAndLeftEmpty) {
  // The two zeros leave row 1 without any width of its own. Row 2 keeps the fixture's width, so
  // its slip length stays above 0 once the boxes below are zeroed.
  WriteHsk({{0, 0, 500, 100, 0, 0}, {1, 0}});
  qlv::LoadSlipDialog(form, *d, *prj, 0, msg);
  TypeWorkedInputs();
  form.Txt_Sbr[11] = "0", form.Txt_Sbr[12] = "0", form.Txt_Sbr[17] = "0"; // L3 = 0 in row 1
  // Box 9 now equals the wall base level in box 0, so h2 = -5 - (-5) = 0 and the step adds no
  // length either.
  form.Txt_Sbr[9] = "-5";                                                 // no step
  ASSERT_TRUE(qlv::SlipCalcCommand(form, *d, *prj, msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "直線すべりを計算できない行があります。\r\nL.W.L. 常  時 上載なし");
  EXPECT_EQ(msg.entries[0].caption, "入力確認");
  EXPECT_EQ(form.DYLGrd.CellText(1, 7), "");
  EXPECT_EQ(form.DYLGrd.CellText(1, 10), "");
  // A row without a result gets no colour entry at all, neither OK nor out.
  EXPECT_EQ(form.CellColor.count({1, 10}), 0u);
  EXPECT_NE(form.DYLGrd.CellText(2, 10), "");
  // The summary finds only the row with a result.
  EXPECT_EQ(qlv_test::read_text(dir.path() / "VNQSBL.DAT").substr(0, 4), "1,0,");
}

TEST_F(SlipDialogTest, InputFileOfTitledAndUntitledDataSets) {
  WriteHsk({{0, 0}});
  const std::filesystem::path side = dir.path() / "岸壁";
  // A titled data set stores its inputs and loads them again with three decimals.
  prj->SideTitle = "岸壁";
  // The path carries no extension; the input file is this path with .SBL appended.
  prj->SidePath = side.string();
  qlv::LoadSlipDialog(form, *d, *prj, 0, msg);
  TypeWorkedInputs();
  form.Opt_Sbr = 1;
  ASSERT_TRUE(qlv::SlipCalcCommand(form, *d, *prj, msg));
  const std::string stored = qlv_test::read_text(side.string() + ".SBL");
  qlv::SblForm again;
  auto d2 = std::make_unique<qlv::SblData>();
  qlv::LoadSlipDialog(again, *d2, *prj, 0, msg);
  // Loaded into a new form and new data, so the values can only come from the file. The default
  // would follow the level 0 passed to the load, and box 13 would read 1.20 instead of 1.200.
  EXPECT_EQ(again.Txt_Sbr[0], "-5.000");
  EXPECT_EQ(again.Txt_Sbr[13], "1.200");
  EXPECT_EQ(again.Txt_Sbr[20], "12.500");
  EXPECT_EQ(again.Opt_Sbr, 1);

  // A 16-line file takes the block defaults.
  std::string old;
  for (int k = 0; k < 16; ++k)
    old += "1\r\n";
  qlv_test::write_text(side.string() + ".SBL", old);
  qlv::LoadSlipDialog(again, *d2, *prj, 0, msg);
  // The number of decimals tells the source: 1.000 was read from the file, where the default reads
  // 1.00, while 22.60 below is the default.
  EXPECT_EQ(again.Txt_Sbr[14], "1.000");
  EXPECT_EQ(again.Txt_Sbr[19], "22.60");
  // Puts the real inputs back, so that the last check compares against what the titled calculation
  // stored.
  qlv_test::write_text(side.string() + ".SBL", stored);

  // Untitled: defaults, and 計算 leaves the file of the data set open before untouched.
  prj->SideTitle = "無題";
  // SidePath still points to the earlier data set; the title alone has to keep the load and the
  // calculation away from that file.
  qlv::LoadSlipDialog(again, *d2, *prj, 7, msg);
  EXPECT_EQ(again.Txt_Sbr[0], "7.000");
  TypeWorkedInputs();
  again.Txt_Sbr = form.Txt_Sbr;
  // The helper fills form, so its boxes are copied to again first. φ then differs from the stored
  // 40, which makes an unwanted write visible in the file comparison.
  again.Txt_Sbr[5] = "35";
  ASSERT_TRUE(qlv::SlipCalcCommand(again, *d2, *prj, msg));
  EXPECT_EQ(qlv_test::read_text(side.string() + ".SBL"), stored);
}

TEST_F(SlipDialogTest, UnwritableResultFileIsNamed) {
  WriteHsk({{0, 0}});
  qlv::LoadSlipDialog(form, *d, *prj, 0, msg);
  TypeWorkedInputs();
  // A folder with the file's name cannot be opened for writing, which forces the failure. The
  // command still returns true, because the calculation itself succeeded, and reports the file in
  // one message.
  std::filesystem::create_directory(dir.path() / "VNQSBL.DAT"); // a folder in its place
  ASSERT_TRUE(qlv::SlipCalcCommand(form, *d, *prj, msg));
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text,
            "ファイル [VNQSBL.DAT] が作成できません。\r\n同じ名前のフォルダがあります。");
}

} // namespace
