// The partial-factor dialog's boxes and its ".psf" file.
#include "main/conditions/psf_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fnmatch.h>
#include <sys/stat.h>

#include "platform/cp932.h"
#include "platform/record_lines.h"
#include "platform/text_file.h"
#include "tests/main/project/project_folders.h"
#include "tests/support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using qlv::PsfForm;

// Sets every box to 2.5, so an element that is still 1 after the store got it from the store and
// not from a box. Box numbers start at 0 and run twelve to a table row, while element 0 of a
// factor row has no box, so column c of a row lands in element c + 1: box 84 + 4 is PsfKh[5].
TEST(PsfDialog, StoreDerivesTheFixedElements) {
  auto prj = qlv_test::NewProject();
  PsfForm f;
  qlv::ShowPsfValues(f, *prj);
  for (auto& t : f.Txt_Psf)
    t = "2.5";
  f.Txt_Psf[84 + 4] = "0.125"; // PsfKh(5), k of the earthquake sliding check
  qlv::StorePsfValues(f, *prj);
  for (const auto* row : {&prj->PsfMu, &prj->PsfPh, &prj->PsfPv, &prj->PsfStruct, &prj->PsfKh,
                          &prj->PsfKhB, &prj->PsfKhC, &prj->PsfUnity, &prj->PsfHikiWave,
                          &prj->PsfNegUplift, &prj->PsfRwl[3], &prj->PsfGamma[3]})
    EXPECT_EQ((*row)[0], 1.0);
  // Starts at 1 because element 0 was checked above. PsfRwl[2] and PsfKhC have to follow PsfRwl[0]
  // and PsfKh element by element, and PsfUnity stays 1 whatever the boxes hold.
  for (int n = 1; n < qlv::kPsfCases; ++n) {
    EXPECT_EQ(prj->PsfRwl[2][n], prj->PsfRwl[0][n]) << n;
    EXPECT_EQ(prj->PsfKhC[n], prj->PsfKh[n]) << n;
    EXPECT_EQ(prj->PsfUnity[n], 1.0) << n;
  }
  EXPECT_EQ(prj->PsfKhB[5], 0.125);
  EXPECT_EQ(prj->PsfGamma[3][12], 2.5); // box 143, greyed but stored
}

// Checks the two directions between box and number: how many decimals a value is shown with, and
// how much of a typed text counts as the number.
TEST(PsfDialog, BoxesShowTheirDecimalsAndTextsReadByTheLeadingNumber) {
  struct {
    int box;
    double value;
    const char* shown;
  } cases[] = {
      {0, 1.234, "1.23"},   // sliding column
      {2, 1.234, "1.234"},  // mean-value column
      {13, 1.005, "1.01"},  // half away from zero at the shown decimals
      {143, 0.955, "0.96"}, // a greyed box shows alike
  };
  // Each case starts from a new project and goes through show, store and show again, so the text
  // compared at the end was formatted from the stored number and is not the text typed in.
  for (const auto& c : cases) {
    auto prj = qlv_test::NewProject();
    int r = 0;
    while (!(c.box >= qlv::kPsfTableRows[r].first_box &&
             c.box < qlv::kPsfTableRows[r].first_box + qlv::kPsfCols))
      ++r;
    PsfForm f;
    qlv::ShowPsfValues(f, *prj);
    // std::to_string writes six decimals, so box 13 is given "1.005000". The nearest double to
    // 1.005 lies slightly below it, and rounding that binary value directly would give 1.00; the
    // expected 1.01 needs the rounding to work on the decimal value.
    f.Txt_Psf[c.box] = std::to_string(c.value);
    qlv::StorePsfValues(f, *prj);
    qlv::ShowPsfValues(f, *prj);
    EXPECT_EQ(f.Txt_Psf[c.box], c.shown) << c.box;
    // Every fourth box, counted from box 2, has three decimals: 2 % 4 is 2 and gives "0.000",
    // while 13 % 4 is 1 and 143 % 4 is 3, which both give "0.00".
    EXPECT_EQ(qlv::PsfBoxPattern(c.box), std::string(c.box % 4 == 2 ? "0.000" : "0.00"));
  }
  auto prj = qlv_test::NewProject();
  PsfForm f;
  qlv::ShowPsfValues(f, *prj);
  // A text without a leading number is stored as 0 and raises no error here; "1.2x" is read up to
  // the x. Box 1 is not editable, yet its text is stored like the others.
  f.Txt_Psf[1] = "abc";
  f.Txt_PsfS[4] = "1.2x";
  qlv::StorePsfValues(f, *prj);
  EXPECT_EQ(prj->PsfMu[2], 0.0);
  EXPECT_EQ(prj->PsfSlip[1][1], 1.2);
  EXPECT_TRUE(qlv::PsfBoxEditable(0));
  EXPECT_FALSE(qlv::PsfBoxEditable(1));
  EXPECT_FALSE(qlv::PsfBoxEditable(12 + 6));
  EXPECT_TRUE(qlv::PsfBoxEditable(84 + 7));
  EXPECT_FALSE(qlv::PsfBoxEditable(132 + 3));
}

// Pins the layout the reading test builds on: 25 lines with CR LF between them, the quoted mark
// first, 13 values in a factor row and six in the last line.
TEST(PsfFile, ANewProjectsExport) {
  auto prj = qlv_test::NewProject();
  auto lines = plat::split_lines(qlv::PsfFileBytes(*prj));
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "\"QLV0001\"");
  EXPECT_EQ(lines[2], "1,1.15,1.3,1,1.15,1,1,1,1,1,1,1,1");
  EXPECT_EQ(lines[24], "0.4,0.4,0.4,0.66,0.66,0.66");
  EXPECT_NE(qlv::PsfFileBytes(*prj).find("\r\n"), std::string::npos);
}

// A file is read as it is written, line by line: a line with a value more or fewer, numbers
// spread over other lines, or a line after the last is refused naming its line, and nothing is
// taken; the mark is told first, whatever follows it on its line.
TEST(PsfFile, ReadingTakesAWholeFileOrNothing) {
  // The file carries 0.55 in PsfMu[3] and each receiving project below starts with 0.6, so that
  // one element tells whether the file was taken or left alone.
  auto prj = qlv_test::NewProject();
  prj->PsfMu[3] = 0.55;
  const auto lines = plat::split_lines(qlv::PsfFileBytes(*prj));
  std::string all; // every item on one line
  for (size_t i = 0; i < lines.size(); ++i)
    all += (i ? "," : "") + lines[i];
  // Takes the lines by value, so the shared list stays intact for the other cases. The index
  // counts from 0 and the messages from 1: a change at index 2 is reported as 3行目.
  auto with = [&](std::vector<std::string> l, int i, std::string s) {
    l[i] = std::move(s);
    return l;
  };
  auto plus = [&](std::vector<std::string> l, std::string s) {
    l.push_back(std::move(s));
    return l;
  };
  // As a spreadsheet saves the table: every row padded to the widest (13 values), no value
  // quoted ("QLV0001,,,,,,,,,,,,") or, with quote_all, every value.
  auto spreadsheet = [&](bool quote_all) {
    std::vector<std::string> l;
    for (const std::string& line : lines) {
      std::string row;
      int values = 0;
      // The text of a field comes without its quotes, so the mark can be written bare or quoted
      // again like the numbers.
      for (const plat::LineField& f : plat::line_fields(line)) {
        row += (values++ ? "," : "") +
               (quote_all ? "\"" + std::string(f.text) + "\"" : std::string(f.text));
      }
      // Adds one comma for each missing value: the mark's row has one value and gets 12 commas,
      // the last row has six and gets 7.
      for (; values < 13; ++values)
        row += ",";
      l.push_back(row);
    }
    return l;
  };
  struct {
    const char* name;
    std::vector<std::string> file;
    qlv::PsfRead result;
    double mu3;
    std::string issue; // of a read error
  } cases[] = {
      {"as written", lines, qlv::PsfRead::Ok, 0.55, ""},
      {"an empty last line", plus(lines, ""), qlv::PsfRead::Ok, 0.55, ""},
      {"fraction without its zero", with(lines, 1, "1,.6,1,.95,1,1,1,1,1,1,1,1,1"),
       qlv::PsfRead::Ok, 0.95, ""},
      {"any mark beginning with QLV", with(lines, 0, "\"QLV9\""), qlv::PsfRead::Ok, 0.55, ""},
      {"saved from a spreadsheet", spreadsheet(false), qlv::PsfRead::Ok, 0.55, ""},
      {"saved from a spreadsheet, every value quoted", spreadsheet(true), qlv::PsfRead::Ok, 0.55,
       ""},
      {"saved from a spreadsheet with rows of bare commas after the table",
       plus(plus(spreadsheet(false), ",,,,,,,,,,,,"), ",,,,,,,,,,,,"), qlv::PsfRead::Ok, 0.55, ""},
      {"a value after a row of bare commas", plus(plus(lines, ",,,,,,,,,,,,"), "1"),
       qlv::PsfRead::ReadError, 0.6,
       "26行目: ファイルは 25 行目で終わるはずが、続きの行があります。"},
      {"a full-width digit", with(lines, 1, plat::sj("1,０.6,1,1,1,1,1,1,1,1,1,1,1")),
       qlv::PsfRead::ReadError, 0.6,
       "2行目: 数値として読めない項目「０.6」があります。全角の文字「０」があります。数値は半角の"
       "数字と記号で書いてください。"},
      {"a padded row with a value more", with(lines, 20, "0.8,0.8,0.8,,,,,1,,,,,"),
       qlv::PsfRead::ReadError, 0.6, "21行目: 値が 3 個あるはずの行に 8 個あります。"},
      {"lower-case mark", with(lines, 0, "\"qlv0001\""), qlv::PsfRead::NotOurs, 0.6, ""},
      {"mark not at the start", with(lines, 0, "\"xQLV\""), qlv::PsfRead::NotOurs, 0.6, ""},
      {"all on one line",
       {all},
       qlv::PsfRead::ReadError,
       0.6,
       "1行目: 値が 1 個あるはずの行に 256 個あります。"},
      {"a value more", with(lines, 2, lines[2] + ",1"), qlv::PsfRead::ReadError, 0.6,
       "3行目: 値が 13 個あるはずの行に 14 個あります。"},
      {"a line after the last", plus(lines, "1"), qlv::PsfRead::ReadError, 0.6,
       "26行目: ファイルは 25 行目で終わるはずが、続きの行があります。"},
      {"cut after line 19",
       {lines.begin(), lines.begin() + 19},
       qlv::PsfRead::ReadError,
       0.6,
       "20行目: ファイルが途中で終わっています。"},
      {"a text among the numbers", with(lines, 1, "1,abc,1,1,1,1,1,1,1,1,1,1,1"),
       qlv::PsfRead::ReadError, 0.6, "2行目: 数値として読めない項目「abc」があります。"},
      {"saved as UTF-8 with its mark", with(lines, 0, "\xEF\xBB\xBF" + lines[0]),
       qlv::PsfRead::ReadError, 0.6,
       "1行目: ファイルの先頭に UTF-8 のバイト順マーク (BOM) があります。このファイルは CP932 "
       "(Shift-JIS) のテキストではありません。CP932 で保存し直してください。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto into = qlv_test::NewProject();
    into->PsfMu[3] = 0.6;
    qlv::FileIssue issue;
    EXPECT_EQ(qlv::ReadPsfFile(c.file, *into, &issue), c.result);
    EXPECT_EQ(into->PsfMu[3], c.mu3);
    // Only a read error carries a line and a reason; for a wrong mark the result alone is checked.
    if (c.result == qlv::PsfRead::ReadError) {
      EXPECT_EQ(issue.Text(), c.issue);
    }
  }
}

// One recorder and one fake dialog serve the whole test, so requests and messages add up: request
// 0 is the first export and request 1 the import.
TEST(PsfFile, ExportAndImportThroughTheFileDialog) {
  qlv_test::TempDir dir;
  const fs::path file = dir.path() / "係数.psf";
  auto prj = qlv_test::NewProject();
  plat::FakeFileDialogs dialogs;
  qlv::MessageRecorder msg;
  PsfForm f;
  qlv::ShowPsfValues(f, *prj);
  // The text has to be in the shown form, because the boxes are later compared as text with those
  // the import fills: "0.8" would not equal "0.80".
  f.Txt_Psf[0] = "0.80"; // as the box shows it once left
  dialogs.answers = {file.string()};
  qlv::ExportPsfFile(f, *prj, dialogs, msg, dir.path().string());
  EXPECT_TRUE(msg.entries.empty());
  // The export stores the boxes in the project before it writes, so the typed value is in both.
  EXPECT_EQ(prj->PsfMu[1], 0.8);
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_TRUE(dialogs.requests[0].save && dialogs.requests[0].confirm_overwrite);
  EXPECT_EQ(dialogs.requests[0].initial_dir, dir.path().string());
  EXPECT_EQ(dialogs.requests[0].filters[0].label, "部分係数ファイル (*.psf)");

  // A second project and form, so that equal boxes can only have come through the file.
  auto other = qlv_test::NewProject();
  PsfForm shown;
  qlv::ShowPsfValues(shown, *other);
  dialogs.answers = {file.string()};
  qlv::ImportPsfFile(shown, *other, dialogs, msg, dir.path().string());
  EXPECT_TRUE(dialogs.requests[1].must_exist);
  EXPECT_EQ(shown.Txt_Psf, f.Txt_Psf);
  EXPECT_EQ(shown.Txt_PsfS, f.Txt_PsfS);
  EXPECT_EQ(shown.Txt_PsfZ, f.Txt_PsfZ);

  // A name typed without an extension is written as typed, and the import lists it among the
  // files of one of its filters.
  const fs::path bare = dir.path() / "係数";
  dialogs.answers = {bare.string()};
  qlv::ExportPsfFile(f, *prj, dialogs, msg, dir.path().string());
  ASSERT_TRUE(fs::exists(bare));
  bool listed = false;
  // fnmatch returns 0 on a match. "*.psf" alone cannot match a name without a dot, so another
  // pattern of the import has to.
  for (const auto& filter : dialogs.requests[1].filters)
    for (const auto& pattern : filter.patterns)
      listed = listed || fnmatch(pattern.c_str(), bare.filename().c_str(), 0) == 0;
  EXPECT_TRUE(listed) << "the import lists no file named " << bare.filename();

  // A file that cannot be replaced keeps its bytes; the user is told.
  const std::string before = *plat::read_file_bytes(file);
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  // Differs from the 0.80 already in the file, so a write that went through would show in the
  // bytes.
  f.Txt_Psf[0] = "0.7";
  dialogs.answers = {file.string()};
  qlv::ExportPsfFile(f, *prj, dialogs, msg, dir.path().string());
  // A single entry also shows that the import and both earlier exports reported nothing.
  ASSERT_EQ(msg.entries.size(), 1u);
  EXPECT_EQ(msg.entries[0].text, "係数を正しく書き込めない！\r\nファイルが読み取り専用です。");
  EXPECT_EQ(msg.entries[0].caption, "Harvolt2007");
  EXPECT_EQ(*plat::read_file_bytes(file), before);
  chmod(file.c_str(), 0644);

  // A file that is not ours, and one cut short: the message, and the boxes as they were.
  qlv_test::write_text(dir.path() / "x.psf", "\"qlv0001\"\r\n1,2,3\r\n");
  qlv_test::write_text(dir.path() / "y.psf", "\"QLV0001\"\r\n1,2,3\r\n");
  // The answers are used in order, one for each import: first the wrong mark, then the right mark
  // with a short second line.
  dialogs.answers = {(dir.path() / "x.psf").string(), (dir.path() / "y.psf").string()};
  msg.entries.clear();
  PsfForm kept = shown;
  qlv::ImportPsfFile(shown, *other, dialogs, msg, dir.path().string());
  qlv::ImportPsfFile(shown, *other, dialogs, msg, dir.path().string());
  ASSERT_EQ(msg.entries.size(), 2u);
  EXPECT_EQ(msg.entries[0].text,
            "Harvolt2007の形式ではありません。\r\nファイルを選択し直して下さい。");
  EXPECT_EQ(msg.entries[0].caption, "インポートエラー");
  EXPECT_EQ(msg.entries[1].text, "係数が正しく読めない！\r\n[" + (dir.path() / "y.psf").string() +
                                     "]\r\n2行目: 値が 13 個あるはずの行に 3 個あります。");
  EXPECT_EQ(shown.Txt_Psf, kept.Txt_Psf);
  // Still the 0.8 of the first import; had the short row of y.psf been taken, its second value
  // would have made this 2.
  EXPECT_EQ(other->PsfMu[1], 0.8);
}

} // namespace
