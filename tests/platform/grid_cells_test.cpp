#include "platform/grid_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/input_numbers.h"

namespace {

// A table of three data rows: label column 0, a number column "0.00", a list column and a text
// column; the number column is locked where the list shows "なし".
struct GridCellsTest : ::testing::Test {
  void SetUp() override {
    g.SetRowCount(4);
    g.SetColCount(4);
    g.RowText(0, "No.\t値\t種別\t名称");
    for (int r = 1; r < 4; ++r)
      g.SetCellText(r, 0, std::to_string(r));
    g.SetColFormat(1, "0.00");
    g.SetColCellKind(2, 1);
    g.SetColListItems(2, "あり|なし");
    g.LockColumnWhen(1, 2, "なし");
    g.ContentChanged = [this] { ++changes; };
  }
  plat::GridCells g;
  int changes = 0;
};

TEST_F(GridCellsTest, CommitFormatsNumbersAndChecksListsAndTexts) {
  struct {
    const char* name;
    int col;
    const char* typed;
    bool accepted;
    const char* shown;
  } cases[] = {
      {"number rewritten in the column format", 1, "5", true, "5.00"},
      {"leading-number rule in a number cell", 1, "1.239kN", true, "1.24"},
      {"emptied number cell stays empty", 1, " ", true, ""},
      {"list item taken", 2, "あり", true, "あり"},
      {"list refuses other text", 2, "有", false, ""},
      {"text cell", 3, "岸壁 A", true, "岸壁 A"},
      {"text cell refuses a line break", 3, "a\r\nb", false, ""},
      {"text cell refuses a character without a CP932 form", 3, "\xE2\x82\xAC", false, ""},
  };
  for (const auto& c : cases) {
    g.SetCellText(1, c.col, "");
    int before = changes;
    EXPECT_EQ(g.Commit(1, c.col, c.typed), c.accepted) << c.name;
    EXPECT_EQ(g.CellText(1, c.col), c.shown) << c.name;
    // The emptied cell was empty already: accepted, but nothing changed.
    EXPECT_EQ(changes - before, c.accepted && *c.shown ? 1 : 0) << c.name;
  }
}

// A column whose store rounds what it reads: the typed text reaches the store's rule unrounded
// (the format would round a half away from zero first), and the cell shows what it keeps.
TEST_F(GridCellsTest, CommitHandsTheTypedTextToTheStoreRule) {
  std::vector<std::string> seen;
  g.SetColFormat(3, "0");
  g.SetColStoreRule(3, [&seen](std::string_view typed) {
    seen.emplace_back(typed);
    return plat::format_number(plat::leading_int16(typed), "0");
  });
  const std::pair<const char*, const char*> cases[] = {{"0.5", "0"},  {"1.5", "2"},  {"2.5", "2"},
                                                       {"-0.5", "0"}, {"3.5x", "4"}, {" ", ""}};
  for (const auto& [typed, shown] : cases) {
    EXPECT_TRUE(g.Commit(1, 3, typed)) << typed;
    EXPECT_EQ(g.CellText(1, 3), shown) << typed;
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"0.5", "1.5", "2.5", "-0.5", "3.5x"}));
  g.Paste(2, 3, "2.5");
  EXPECT_EQ(g.CellText(2, 3), "2");
}

// Typed with the input method in full-width mode, a number cell keeps the ASCII form whatever
// shows it (its format, a store rule, or the text as typed), and a text cell keeps the text.
TEST_F(GridCellsTest, NumberCellsKeepFullWidthNumbersInAsciiAndTextCellsAsTyped) {
  g.SetColCount(6);
  g.SetColNumbers(4, "0.000");
  g.SetColFormat(5, "0");
  g.SetColStoreRule(5, [](std::string_view typed) {
    return plat::format_number(plat::leading_int16(typed), "0");
  });
  const struct {
    int col;
    const char* typed;
    const char* kept;
  } cases[] = {
      {1, "１２．５", "12.50"},
      {1, "－０．２", "-0.20"},
      {1, "　", ""},
      {4, "１００", "100.000"},
      {4, "－５０．２５", "-50.250"},
      {4, "＋３　ｍ", "3.000"},
      {4, "　", ""},
      {5, "１．５", "2"},
      {3, "第１層", "第１層"},
      {3, "１２", "１２"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    g.SetCellText(1, c.col, "x");
    EXPECT_TRUE(g.Commit(1, c.col, c.typed));
    EXPECT_EQ(g.CellText(1, c.col), c.kept);
  }
  g.Paste(2, 4, "１２\t３\n－４");
  EXPECT_EQ(g.CellText(2, 4), "12.000");
  EXPECT_EQ(g.CellText(2, 5), "3");
  EXPECT_EQ(g.CellText(3, 4), "-4.000");
}

// A number column shows, once a commit or paste is taken, the value the leading-number rule
// reads, rounded to the column's pattern as the page's load shows the stored value (a half away
// from zero, no minus before a shown zero): what the store then keeps, so that a later load shows
// the same text. A column without a pattern keeps every digit.
TEST_F(GridCellsTest, NumberColumnShowsAtCommitWhatItsLoadWillShow) {
  g.SetColCount(6);
  g.SetColNumbers(4, "###0.000");
  g.SetColNumbers(5, "");
  const struct {
    int col;
    const char* typed;
    const char* shown;
  } cases[] = {
      {4, "1,5", "1.000"},
      {4, "1 2", "12.000"},
      {4, "2.5m", "2.500"},
      {4, "-0.25kN", "-0.250"},
      {4, "abc", "0.000"},
      {4, "1.2345", "1.235"},
      {4, "10.12345", "10.123"},
      {4, "16.6667", "16.667"},
      {4, "-0.33333", "-0.333"},
      {4, "-0.0004", "0.000"},
      {4, "0.1", "0.100"},
      {4, "1e20", "1E+20"},
      {4, "12345678.9", "12345678.900"},
      {4, "3.14159265358979", "3.142"},
      {4, "", ""},
      {5, "1.2345", "1.2345"},
      {5, "3.14159265358979", "3.14159265358979"},
      {5, "2.5m", "2.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    g.SetCellText(1, c.col, "7.000");
    EXPECT_TRUE(g.Commit(1, c.col, c.typed));
    EXPECT_EQ(g.CellText(1, c.col), c.shown);
    // Loaded again from what the store reads of the cell, the cell shows the same text.
    if (*c.shown) {
      EXPECT_EQ(g.NumberText(c.col, plat::leading_number(g.CellText(1, c.col))), c.shown);
    }
  }
  g.Paste(2, 4, "4,75");
  EXPECT_EQ(g.CellText(2, 4), "4.000");
  g.Paste(2, 4, "0.33333\t0.33333");
  EXPECT_EQ(g.CellText(2, 4), "0.333");
  EXPECT_EQ(g.CellText(2, 5), "0.33333");
  // A code write in the column's pattern, as the pages load their numbers.
  g.SetCellNumber(3, 4, 0.12345);
  EXPECT_EQ(g.CellText(3, 4), "0.123");
  g.SetCellNumber(3, 1, 2.345); // the format "0.00" of column 1
  EXPECT_EQ(g.CellText(3, 1), "2.35");
}

// A switch typed as a number takes only its codes, typed whole; a refused commit leaves the cell
// as it was, and the refusal names the column and its codes. An emptied cell holds no code and
// is taken.
TEST_F(GridCellsTest, CodeColumnRefusesEveryValueOutsideItsCodes) {
  g.SetColFormat(3, "0");
  g.SetColStoreRule(3, [](std::string_view typed) {
    return plat::format_number(plat::leading_int16(typed), "0");
  });
  g.SetColCodes(3, 0, 3);
  g.SetCellText(0, 3, "抜出し\r\nSW");
  const struct {
    const char* typed;
    bool taken;
    const char* kept;
  } cases[] = {
      {"0", true, "0"},     {"3", true, "3"},      {"３", true, "3"},   {" 2 ", true, "2"},
      {"2.0", true, "2"},   {"2.4", false, "1"},   {"0.5", false, "1"}, {"4", false, "1"},
      {"-1", false, "1"},   {"5", false, "1"},     {"3.5", false, "1"}, {"abc", false, "1"},
      {"2abc", false, "1"}, {"99999", false, "1"}, {"", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    g.SetCellText(1, 3, "1");
    EXPECT_EQ(g.Commit(1, 3, c.typed), c.taken);
    EXPECT_EQ(g.CellText(1, 3), c.kept);
  }
  EXPECT_TRUE(g.IsCodeCol(3));
  EXPECT_FALSE(g.IsCodeCol(2));
  EXPECT_EQ(g.CodeRefusal(3, "2.4"), "「抜出しSW」には 0、1、2、3 のいずれかを入力して下さい。\r\n"
                                     "入力された「2.4」は設定できません。");
  g.SetColCodeWords(3, "考慮SW", {"考慮しない", "考慮する"});
  EXPECT_EQ(g.CodeRefusal(3, "5"),
            "「考慮SW」には 0（考慮しない）、1（考慮する）、2、3 のいずれかを入力して下さい。\r\n"
            "入力された「5」は設定できません。");
  // Pasted, a value outside the codes is skipped like any refused cell.
  g.SetCellText(2, 3, "1");
  g.Paste(2, 3, "7");
  EXPECT_EQ(g.CellText(2, 3), "1");
}

TEST_F(GridCellsTest, HeadingsLabelsDisabledTableAndLocksAreNotEditable) {
  EXPECT_FALSE(g.CanEdit(0, 1)); // heading row
  EXPECT_FALSE(g.CanEdit(1, 0)); // label column
  EXPECT_FALSE(g.CanEdit(4, 1)); // outside
  EXPECT_TRUE(g.CanEdit(2, 1));
  g.SetCellText(2, 2, "なし");
  EXPECT_FALSE(g.CanEdit(2, 1));
  EXPECT_FALSE(g.Commit(2, 1, "3"));
  g.SetCellText(2, 2, "あり");
  EXPECT_TRUE(g.CanEdit(2, 1));
  g.SetEditEnabled(false);
  EXPECT_FALSE(g.Commit(2, 1, "3"));
  EXPECT_EQ(changes, 0);
}

TEST_F(GridCellsTest, DataRowCountReachesTheLastRowWithDataOverABlankMiddleRow) {
  EXPECT_EQ(g.DataRowCount(), 0); // labels alone are no data
  g.SetCellText(1, 3, "x");
  g.SetCellText(3, 1, "1.00");
  EXPECT_EQ(g.DataRowCount(), 3);
  g.Delete(3, 1, 3, 3);
  EXPECT_EQ(g.DataRowCount(), 1);
  EXPECT_EQ(changes, 1); // the Delete; code writes tell nothing
}

TEST_F(GridCellsTest, CodeWritesGiveNoChangeNoticeButPasteDoes) {
  g.RowText(1, "1\t2.5\tあり\tname");
  g.SetCellText(2, 1, "7");
  EXPECT_EQ(g.CellText(1, 1), "2.5"); // code writes are stored as given
  EXPECT_EQ(changes, 0);
  g.Paste(2, 1, "1\tなし\tA\r\n2\t有\tB\r\n");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(g.CellText(2, 1), "1.00");
  EXPECT_EQ(g.CellText(2, 2), "なし");
  EXPECT_EQ(g.CellText(3, 1), "2.00");
  EXPECT_EQ(g.CellText(3, 2), ""); // not an item: skipped
  EXPECT_EQ(g.CellText(3, 3), "B");
}

TEST(GridColours, BgrNumbersAndNone) {
  EXPECT_EQ(plat::rgb_of_bgr(0xD0FFFF), (plat::Rgb{255, 255, 208}));
  EXPECT_EQ(plat::rgb_of_bgr(0x0000FF), (plat::Rgb{255, 0, 0}));
  EXPECT_FALSE(plat::rgb_of_bgr(0).has_value());
}

} // namespace
