// The viewer's installed form templates on templates made in the test: the slot notation and its
// columns, lines left out, table heads on continued pages, the closing rule, missing and damaged
// templates named on the page, and the forms folder found whatever its case or the report's.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/canvas.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "tests/support/program_folder.h"
#include "viewdyl2/form_template.h"
#include "viewdyl2/page_layout.h"
#include "viewdyl2/page_paint.h"

namespace {

using viewdyl2::Layout;
using viewdyl2::PageItem;

std::string text_of(const PageItem& it) {
  std::string s;
  for (const auto& r : it.runs)
    s += r.text;
  return s;
}

struct Cell {
  int page, line, indent;
  std::string text;
  friend bool operator==(const Cell&, const Cell&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Cell& c) {
    return o << "{" << c.page << ", " << c.line << ", " << c.indent << ", \"" << c.text << "\"}";
  }
};
using Cells = std::vector<Cell>;

// The text items of every page as page, line, indent and text, in reading order.
Cells cells(const Layout& l) {
  Cells out;
  for (size_t p = 0; p < l.pages.size(); ++p)
    for (const auto& it : l.pages[p].items)
      if (it.kind == PageItem::Text)
        out.push_back({static_cast<int>(p), it.line, it.indent, text_of(it)});
  std::stable_sort(out.begin(), out.end(), [](const Cell& a, const Cell& b) {
    return std::tie(a.page, a.line, a.indent) < std::tie(b.page, b.line, b.indent);
  });
  return out;
}

std::string missing(const std::string& name) {
  return plat::fmt(viewdyl2::kFormMissing, name.c_str());
}

// A report folder and a forms folder apart from it.
class Forms : public ::testing::Test {
protected:
  // A template file: its own name, the count of its lines, the lines.
  void form(const std::string& file, const std::vector<std::string>& lines,
            const std::string& own = {}) {
    std::vector<std::string> all{own.empty() ? file : own, std::to_string(lines.size())};
    all.insert(all.end(), lines.begin(), lines.end());
    qlv_test::write_text(forms_.path() / file, qlv_test::cp932_file(all));
  }
  void raw_form(const std::string& file, const std::string& bytes) {
    qlv_test::write_text(forms_.path() / file, bytes);
  }
  Layout lay_out(std::vector<std::string> body) {
    body.insert(body.begin(), {"試験", "  26   3   2   9   5   7        untitled"});
    body.push_back("$E");
    viewdyl2::FigureLibrary figures(reports_.path());
    return viewdyl2::layout_report(viewdyl2::parse_pdt(qlv_test::cp932_file(body)), reports_.path(),
                                   figures, forms_.path());
  }
  qlv_test::TempDir reports_, forms_;
};

// Each case: the template's lines, the fields of its one placement, and the pieces drawn.
TEST_F(Forms, SlotsAndWordsStandAtTheirColumns) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> fields; // "NN  text"
    Cells drawn;
  };
  const Case cases[] = {
      {"AsWrittenKeepsLeadingBlanksDropsTrailing",
       {"V {01}"},
       {"01     12.500   "},
       {{0, 0, 0, "V"}, {0, 0, 2, "   12.500"}}},
      {"LeftDropsBothBlanksAtTheBrace",
       {"V {<01      } kN"},
       {"01     12.500   "},
       {{0, 0, 0, "V"}, {0, 0, 2, "12.500"}, {0, 0, 14, "kN"}}},
      {"RightEndsAtTheClosingBrace",
       // "Σ" takes two columns: "{" at column 4, "}" at 14, "127.656" takes 8..14.
       {"ΣV={>02      } kN/m"},
       {"02    127.656 "},
       {{0, 0, 0, "ΣV="}, {0, 0, 8, "127.656"}, {0, 0, 16, "kN/m"}}},
      {"UnpaddedSlots",
       {"{>01}|{<02}"},
       {"01  7", "02  8"},
       {{0, 0, 4, "7"}, {0, 0, 5, "|"}, {0, 0, 6, "8"}}},
      {"FullWidthCountsTwoMarkupNothing",
       // "名称" 4 columns, "m$U2$Z" 2, "γ$Sw$Z" as γ (2) and w (1).
       {"名称 {<01} m$U2$Z {<02} γ$Sw$Z {<03}"},
       {"01  a", "02  b", "03  c"},
       {{0, 0, 0, "名称"},
        {0, 0, 5, "a"},
        {0, 0, 11, "m2"},
        {0, 0, 14, "b"},
        {0, 0, 20, "γw"},
        {0, 0, 24, "c"}}},
      {"RightAlignedValueCountsItsMarkupAsNothing",
       {"{>01    }|"},
       {"01  kN/m$U2$Z"},
       {{0, 0, 4, "kN/m2"}, {0, 0, 9, "|"}}},
      {"LongValuePushesTheWordAfterItLeavingABlank",
       {"{01} kN   x"},
       {"01  1234567"},
       {{0, 0, 0, "1234567"}, {0, 0, 8, "kN"}, {0, 0, 11, "x"}}},
      {"PushedWordsPushTheNext",
       {"{01} a b"},
       {"01  123456789"},
       {{0, 0, 0, "123456789"}, {0, 0, 10, "a"}, {0, 0, 12, "b"}}},
      {"WordRightAfterASlotStaysRightAfterIt",
       {"({<01})"},
       {"01  1234567"},
       {{0, 0, 0, "("}, {0, 0, 1, "1234567"}, {0, 0, 8, ")"}}},
      {"WordRightAfterASlotKeepsItsColumnWhenTheValueIsShort",
       {"({<01})"},
       {"01  12"},
       {{0, 0, 0, "("}, {0, 0, 1, "12"}, {0, 0, 6, ")"}}},
      {"RightAlignedValueLongerThanItsSlotIsPushedOffTheWordBefore",
       {"Fs = {>01}"},
       {"01  123.456"},
       {{0, 0, 0, "Fs"}, {0, 0, 3, "="}, {0, 0, 5, "123.456"}}},
      {"RightAlignedValueAtTheStartDoesNotGoBeforeTheLine",
       {"{>01}"},
       {"01  123.456"},
       {{0, 0, 0, "123.456"}}},
      {"SlotOfAMissingFieldDrawsNothingAndPushesNothing",
       {"{01} {02} {03}"},
       {"01  aaaaaaa", "03  c"},
       {{0, 0, 0, "aaaaaaa"}, {0, 0, 10, "c"}}},
      {"LineOfSlotsWhoseFieldsAreAllMissingIsLeftOut",
       {"head", "a {01}", "b {02} {03}", "", "c {04}", "tail"},
       {"02  two", "04  "},
       // "a" is left out; "b" keeps its line with field 02 alone; the empty line stays a blank
       // line; "c" has its field, though blank.
       {{0, 0, 0, "head"}, {0, 1, 0, "b"}, {0, 1, 2, "two"}, {0, 3, 0, "c"}, {0, 4, 0, "tail"}}},
      {"WordsOfARaisedRunOverABlankStayRaised",
       {"P$Sa b$Z={<01}"},
       {"01  1"},
       {{0, 0, 0, "Pa"}, {0, 0, 3, "b="}, {0, 0, 5, "1"}}},
      {"TabAfterASlotPartsItFromTheWordAtTheNextTabStop",
       // "{01}" ends at column 4, the tab moves on to 8; "V" at 9 and its tab to 16.
       {"{01}\tkN V\t{<02}"},
       {"01  12.5", "02  3"},
       {{0, 0, 0, "12.5"}, {0, 0, 8, "kN"}, {0, 0, 11, "V"}, {0, 0, 16, "3"}}},
      {"TabPaddingASlotEndsItAtTheNextTabStop",
       // "{>01" from column 2 reaches 6, the tab 8: the "}" stands at 8.
       {"x {>01\t} y"},
       {"01  42"},
       {{0, 0, 0, "x"}, {0, 0, 7, "42"}, {0, 0, 10, "y"}}},
      {"FieldNumbersAtTheEnds",
       {"{<00} {<93}"},
       {"00  first", "93  last"},
       {{0, 0, 0, "first"}, {0, 0, 6, "last"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form("T.PFM", c.lines);
    std::vector<std::string> body{"$0  T.PFM"};
    body.insert(body.end(), c.fields.begin(), c.fields.end());
    EXPECT_EQ(cells(lay_out(body)), c.drawn);
  }
}

TEST_F(Forms, RaisedRunsOfATemplateAreRaised) {
  form("T.PFM", {"q = {<01} kN/m$U2$Z"});
  const Layout l = lay_out({"$0  T.PFM", "01  10.0"});
  ASSERT_EQ(l.pages[0].items.size(), 4u);
  EXPECT_EQ(l.pages[0].items[3].runs, (std::vector<viewdyl2::TextRun>{{"kN/m", 0}, {"2", 1}}));
}

// A line that the values push past the page is set smaller, its columns kept.
TEST_F(Forms, LinePushedPastThePageIsSetSmaller) {
  form("T.PFM", {std::string(100, 'a') + " {01}"});
  const Layout l = lay_out({"$0  T.PFM", "01  " + std::string(20, '9')});
  const auto& items = l.pages[0].items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].indent, 101);
  const int end = 101 + 20;
  EXPECT_LE(end * items[1].size / 2.0, viewdyl2::kTextWidth);
  EXPECT_GT(end * (items[1].size + 1) / 2.0, viewdyl2::kTextWidth);
  EXPECT_EQ(items[0].size, items[1].size);
  // A line that fits keeps the full size.
  const Layout fits = lay_out({"$0  T.PFM", "01  " + std::string(14, '9')});
  EXPECT_EQ(fits.pages[0].items[1].size, viewdyl2::kTextSize);
}

// Every way a template file is damaged: the page names it with the file's line and why, over the
// template's fields laid out as a table, as for a missing one.
TEST_F(Forms, DamagedTemplateIsNamedWithItsLine) {
  struct Case {
    const char* name;
    std::string bytes;
    int line;
    std::string why;
  };
  const std::string a110(110, 'a');
  const Case cases[] = {
      {"CountBeyondItsLines", qlv_test::cp932_file({"T.PFM", "3", "a {01}", "b"}), 2,
       plat::fmt(viewdyl2::kFormFewerLines, 3L, 2L)},
      {"CountNotANumber", qlv_test::cp932_file({"T.PFM", "x", "a"}), 2, viewdyl2::kFormNoCount},
      {"NoCount", qlv_test::cp932_file({"T.PFM"}), 2, viewdyl2::kFormNoCount},
      {"Empty", "", 1, plat::fmt(viewdyl2::kFormOtherName, "")},
      {"OtherOwnName", qlv_test::cp932_file({"U.PFM", "1", "a"}), 1,
       plat::fmt(viewdyl2::kFormOtherName, "U.PFM")},
      {"LinesAfterTheCount", qlv_test::cp932_file({"T.PFM", "1", "a", "b"}), 4,
       plat::fmt(viewdyl2::kFormMoreLines, 1L)},
      {"OneDigit", qlv_test::cp932_file({"T.PFM", "1", "a {1}"}), 3,
       plat::fmt(viewdyl2::kFormBadSlot, "{1}")},
      {"OneDigitThenABlank", qlv_test::cp932_file({"T.PFM", "1", "a {5 }"}), 3,
       plat::fmt(viewdyl2::kFormBadSlot, "{5 }")},
      {"Letters", qlv_test::cp932_file({"T.PFM", "1", "{ab}"}), 3,
       plat::fmt(viewdyl2::kFormBadSlot, "{ab}")},
      {"NotClosed", qlv_test::cp932_file({"T.PFM", "1", "x {01"}), 3,
       plat::fmt(viewdyl2::kFormBadSlot, "{01")},
      {"TextBeforeTheBrace", qlv_test::cp932_file({"T.PFM", "1", "{01 x}"}), 3,
       plat::fmt(viewdyl2::kFormBadSlot, "{01 x}")},
      {"BlankBeforeTheNumber", qlv_test::cp932_file({"T.PFM", "1", "{ 01}"}), 3,
       plat::fmt(viewdyl2::kFormBadSlot, "{ 01}")},
      {"FieldPast93", qlv_test::cp932_file({"T.PFM", "2", "a", "{>94 }"}), 4,
       plat::fmt(viewdyl2::kFormFieldRange, "{>94 }")},
      {"LineOver110Columns", qlv_test::cp932_file({"T.PFM", "1", a110 + "a"}), 3,
       plat::fmt(viewdyl2::kFormTooWide, 111)},
      {"FullWidthOver110Columns",
       qlv_test::cp932_file({"T.PFM", "1", std::string(109, 'a') + "名"}), 3,
       plat::fmt(viewdyl2::kFormTooWide, 111)},
      {"SlotOver110Columns", qlv_test::cp932_file({"T.PFM", "1", std::string(107, 'a') + "{01}"}),
       3, plat::fmt(viewdyl2::kFormTooWide, 111)},
      {"NotCp932", plat::sj("T.PFM") + "\r\n1\r\n\x81\x20\r\n", 3, viewdyl2::kFormNotCp932},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    raw_form("T.PFM", c.bytes);
    const Layout l = lay_out({"$0  T.PFM", "01  12.5", "02  6.0"});
    const std::string note = plat::fmt(viewdyl2::kFormDamaged, "T.PFM", c.line, c.why.c_str());
    const Cells got = cells(l);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0], (Cell{0, 0, 0, note}));
    // The fields below it, as a table.
    EXPECT_EQ(Cells(got.begin() + 1, got.end()), (Cells{{0, 1, 0, "12.5"}, {0, 1, 6, "6.0"}}));
  }
}

// Lines of exactly 110 columns, counted as the notation counts them, are sound; so are empty
// lines after the counted ones and blanks round the count.
TEST_F(Forms, LinesOf110ColumnsAreSound) {
  const std::vector<std::string> lines{std::string(110, 'a'), std::string(108, 'a') + "名",
                                       std::string(106, 'a') + "{01}",
                                       std::string(109, 'a') + "$U2$Z"};
  raw_form("T.PFM",
           qlv_test::cp932_file({"T.PFM", " 4 "}) + qlv_test::cp932_file(lines) + "\r\n\r\n");
  const Layout l = lay_out({"$0  T.PFM", "01  x"});
  const Cells got = cells(l);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0], (Cell{0, 0, 0, lines[0]}));
  EXPECT_EQ(got[3], (Cell{0, 2, 106, "x"}));
  EXPECT_EQ(got[4], (Cell{0, 3, 0, std::string(109, 'a') + "2"}));
}

std::vector<std::string> rows(const std::string& templ, int from, int n,
                              const std::string& suffix = {}) {
  std::vector<std::string> out;
  for (int k = from; k < from + n; ++k) {
    out.push_back("$0  " + templ + suffix);
    out.push_back("01  row" + std::to_string(k));
  }
  return out;
}

std::vector<std::string> concat(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A table's head stands again at the top of each page its rows go on to, with the fields it was
// placed with, until the end of the head; a head template that is missing is named there again.
TEST_F(Forms, HeadStandsAgainOnEachPageTheTableGoesOnTo) {
  form("HEAD.PFM", {"名称     値 ({<01})", "-----"});
  form("ROW.PFM", {"{<01}"});
  constexpr int kBody = viewdyl2::kBodyLines;
  // The head and kBody - 2 rows fill page 1; 70 more rows fill page 2 and go on to page 3; the
  // lines after the end of the head go on to page 4 with no head.
  const Layout l = lay_out(concat({{"$0  HEAD.PFM", "01  kN/m", "$H  HEAD.PFM"},
                                   rows("ROW.PFM", 0, kBody - 2 + kBody - 2 + 3),
                                   {"$H  "},
                                   rows("ROW.PFM", 1000, kBody - 3 + 2)}));
  ASSERT_EQ(l.pages.size(), 4u);
  const Cells got = cells(l);
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    Cells top;
    for (const Cell& c : got)
      if (c.page == page && c.line < 3)
        top.push_back(c);
    EXPECT_EQ(top, (Cells{{page, 0, 0, "名称"},
                          {page, 0, 9, "値"},
                          {page, 0, 12, "("},
                          {page, 0, 13, "kN/m"},
                          {page, 0, 18, ")"},
                          {page, 1, 0, "-----"},
                          {page, 2, 0, "row" + std::to_string(page * (kBody - 2))}}));
  }
  EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const Cell& c) { return c.text == "名称"; }),
            3);
  // The rows after the end of the head fill page 3 and go on to page 4 without it.
  const auto page4 =
      std::find_if(got.begin(), got.end(), [](const Cell& c) { return c.page == 3; });
  ASSERT_NE(page4, got.end());
  EXPECT_EQ(*page4, (Cell{3, 0, 0, "row" + std::to_string(1000 + kBody - 5)}));

  // The writers write the head's fields again after "$H  NAME": they are the head's on each
  // page, not lines of their own.
  const Layout written = lay_out(concat({{"$0  HEAD.PFM", "01  kN/m", "$H  HEAD.PFM", "01  kN/m"},
                                         rows("ROW.PFM", 0, kBody),
                                         {"$H  "}}));
  ASSERT_EQ(written.pages.size(), 2u);
  const Cells w = cells(written);
  EXPECT_EQ(w[3], (Cell{0, 0, 13, "kN/m"}));
  EXPECT_EQ(w[6], (Cell{0, 2, 0, "row0"}));
  const auto again = std::find_if(w.begin(), w.end(), [](const Cell& c) { return c.page == 1; });
  ASSERT_NE(again, w.end());
  EXPECT_EQ(*(again + 3), (Cell{1, 0, 13, "kN/m"}));
  EXPECT_EQ(*(again + 6), (Cell{1, 2, 0, "row" + std::to_string(kBody - 2)}));

  // A missing head: its name stands again at the top of the next page.
  const Layout gone =
      lay_out(concat({{"$0  NOHEAD.PFM", "$H  NOHEAD.PFM"}, rows("ROW.PFM", 0, kBody), {"$H  "}}));
  ASSERT_EQ(gone.pages.size(), 2u);
  const Cells at = cells(gone);
  EXPECT_EQ(at[0], (Cell{0, 0, 0, missing("NOHEAD.PFM")}));
  EXPECT_EQ(at[1], (Cell{0, 1, 0, "row0"}));
  const auto next = std::find_if(at.begin(), at.end(), [](const Cell& c) { return c.page == 1; });
  ASSERT_NE(next, at.end());
  EXPECT_EQ(*next, (Cell{1, 0, 0, missing("NOHEAD.PFM")}));
  EXPECT_EQ(*(next + 1), (Cell{1, 1, 0, "row" + std::to_string(kBody - 1)}));
}

// A reserve counts the lines of the writer's templates; a block that takes more lines here (a
// formula of four lines the writer counts as one) still moves whole to the next page, and one
// that fits stays.
TEST_F(Forms, ReservedBlockMovesWholeByTheLinesItTakesHere) {
  form("TALL.PFM", {"式 1", "式 2", "式 3", "式 4"});
  form("ROW.PFM", {"{<01}"});
  constexpr int kBody = viewdyl2::kBodyLines;
  for (const int free : {5, 6}) {
    SCOPED_TRACE(free);
    const Layout l = lay_out(concat({rows("ROW.PFM", 0, kBody - free),
                                     {"$R  3", "$0  TALL.PFM"},
                                     rows("ROW.PFM", 100, 2),
                                     {"$R  1"},
                                     rows("ROW.PFM", 200, 1)}));
    const Cells got = cells(l);
    const auto top =
        std::find_if(got.begin(), got.end(), [](const Cell& c) { return c.text == "式"; });
    ASSERT_NE(top, got.end());
    if (free == 5)
      EXPECT_EQ(*top, (Cell{1, 0, 0, "式"}));
    else
      EXPECT_EQ(*top, (Cell{0, kBody - free, 0, "式"}));
  }
}

// A row placed with "/F" closes its table with a rule under it, from its first column to the end
// of its text, drawn under its line; other rows have none.
TEST_F(Forms, ClosingRowHasARuleUnderIt) {
  form("ROW.PFM", {"  {<01} {>02    }"});
  const Layout l = lay_out({"$0  ROW.PFM", "01  a", "02  1.0", "$0  ROW.PFM /F", "01  合計",
                            "02  12.25", "$0  ROW.PFM", "01  b"});
  std::vector<const PageItem*> rules;
  for (const auto& it : l.pages[0].items)
    if (it.kind == PageItem::Rule)
      rules.push_back(&it);
  ASSERT_EQ(rules.size(), 1u);
  // "合計" at column 2, "12.25" ending at the "}" in column 16.
  EXPECT_EQ(rules[0]->line, 1);
  EXPECT_EQ(rules[0]->indent, 2);
  EXPECT_EQ(rules[0]->columns, 15);
  qlv::RecordingCanvas canvas;
  viewdyl2::paint_page(l, 0, canvas);
  const double x0 = viewdyl2::kMargin + 2 * viewdyl2::kTextSize / 2.0;
  const double x1 = viewdyl2::kMargin + 17 * viewdyl2::kTextSize / 2.0;
  // Between the bottom of line 1 and the top of line 2 of the body.
  const double top1 = viewdyl2::kMargin + (viewdyl2::kHeaderLines + 1) * viewdyl2::kLineUnits;
  int found = 0;
  for (const auto& op : canvas.Of(qlv::CanvasOp::Line))
    if (op.y1 == op.y2 && op.y1 > top1 + viewdyl2::kTextSize / 2.0 &&
        op.y1 <= top1 + viewdyl2::kLineUnits) {
      ++found;
      EXPECT_DOUBLE_EQ(op.x1, x0);
      EXPECT_DOUBLE_EQ(op.x2, x1);
    }
  EXPECT_EQ(found, 1);
}

// A right-aligned value ends, as the page draws it, at the column of its "}" whether or not it
// holds raised or lowered text (drawn smaller), and the rule closing its row is measured as the
// line is drawn: it ends at the "}" as under a plain value.
TEST_F(Forms, RightAlignedValueAndClosingRuleMeasureAsDrawn) {
  form("ROW.PFM", {"  {<01} {>02    }"});
  const double brace_end = viewdyl2::kMargin + 17 * viewdyl2::kTextSize / 2.0;
  for (const std::string value : {"12.25", "1.0×10$U-12$Z", "P$Sabc$Z", "m$U3$Z/m$U2$Z"}) {
    SCOPED_TRACE(value);
    const Layout l = lay_out({"$0  ROW.PFM /F", "01  合計", "02  " + value});
    qlv::RecordingCanvas canvas;
    viewdyl2::paint_page(l, 0, canvas);
    // The value's runs are the texts drawn after "合計" on the body's first line (raised ones a
    // little above it), each column of them half as wide as they are high.
    double end = 0;
    const double top = viewdyl2::kMargin + viewdyl2::kHeaderLines * viewdyl2::kLineUnits;
    for (const auto& op : canvas.Of(qlv::CanvasOp::Text))
      if (op.y1 > top - viewdyl2::kLineUnits / 2 && op.y1 < top + viewdyl2::kLineUnits &&
          op.text != "合計")
        end = std::max(end, op.x1 + plat::sj(op.text).size() * op.text_size / 2.0);
    EXPECT_LE(end, brace_end + 1e-6);
    EXPECT_GT(end, brace_end - viewdyl2::kTextSize / 2.0);
    int rules = 0;
    for (const auto& op : canvas.Of(qlv::CanvasOp::Line))
      if (op.y1 == op.y2 && op.y1 > top + viewdyl2::kTextSize / 2.0 &&
          op.y1 <= top + viewdyl2::kLineUnits) {
        ++rules;
        EXPECT_DOUBLE_EQ(op.x1, viewdyl2::kMargin + 2 * viewdyl2::kTextSize / 2.0);
        EXPECT_DOUBLE_EQ(op.x2, brace_end);
      }
    EXPECT_EQ(rules, 1);
  }
}

// A missing template is named over its fields once on each page it stands on; its fields are laid
// out as a table as before.
TEST_F(Forms, MissingTemplateIsNamedOnceOnEachPage) {
  constexpr int kBody = viewdyl2::kBodyLines;
  form("OTHER.PFM", {"other {<01}"});
  const Layout l = lay_out(concat({rows("GONE.PFM", 0, 2), rows("OTHER.PFM", 0, 1),
                                   rows("GONE.PFM", 2, kBody - 4), rows("GONE.PFM", 100, 3)}));
  ASSERT_EQ(l.pages.size(), 2u);
  Cells notes;
  for (const Cell& c : cells(l))
    if (c.text == missing("GONE.PFM"))
      notes.push_back(c);
  EXPECT_EQ(notes, (Cells{{0, 0, 0, missing("GONE.PFM")}, {1, 0, 0, missing("GONE.PFM")}}));
}

// Templates are found by name whatever the case of the file or the placement, in a forms folder
// apart from the reports and whatever the current folder; the forms folder beside a program is
// found whatever its case.
TEST_F(Forms, FoundWhateverTheCaseAndTheFolders) {
  form("vnq_an03.pfm", {"μ = {<02}"}, "VNQ_AN03.PFM");
  qlv_test::TempDir elsewhere;
  qlv_test::ScopedCwd cwd(elsewhere.path());
  EXPECT_EQ(cells(lay_out({"$0  Vnq_An03.PFM", "02  0.60"})),
            (Cells{{0, 0, 0, "μ"}, {0, 0, 3, "="}, {0, 0, 5, "0.60"}}));

  qlv_test::TempDir program;
  EXPECT_EQ(viewdyl2::forms_folder_beside(program.path()), program.path() / "forms");
  std::filesystem::create_directory(program.path() / "Forms");
  EXPECT_EQ(viewdyl2::forms_folder_beside(program.path()), program.path() / "Forms");
}

// An edited template shows at the next layout.
TEST_F(Forms, EditedTemplateShowsAtTheNextLayout) {
  form("T.PFM", {"a {<01}"});
  EXPECT_EQ(cells(lay_out({"$0  T.PFM", "01  1"}))[0].text, "a");
  form("T.PFM", {"b {<01}"});
  EXPECT_EQ(cells(lay_out({"$0  T.PFM", "01  1"}))[0].text, "b");
}

} // namespace
