#include "main/project/record_io.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "main/project/block_file.h"
#include "main/project/marume.h"
#include "platform/cp932.h"
#include "platform/numtext.h"
#include "platform/text_file.h"
#include "tests/main/project/project_files_fixture.h"

namespace {

using qlv::FileIssue;
using qlv::RecordReader;
using qlv::RecordWriter;

struct NumberCase {
  const char* name;
  double v;
  const char* text;
};

TEST(NumberText, FifteenDigitsAtMostReadBackAndWriteAgainUnchanged) {
  // 61 steps of 0.1 land one ulp above 6.1: the double 6.1000000000000005.
  const double rounded = qlv::RoundValue(6.1, 0.1, 0, 1, 0);
  ASSERT_NE(rounded, 6.1);
  const NumberCase cases[] = {
      {"value from RoundValue", rounded, "6.1"},
      {"sum of tenths", 18.4 + 0.0000000000000036, "18.4"},
      {"one third cut to 15 digits", 1.0 / 3.0, "0.333333333333333"},
      {"two thirds rounded up in digit 15", 2.0 / 3.0, "0.666666666666667"},
      {"small in exponent form", 1e-5, "1e-05"},
      {"small negative", -1e-5, "-1e-05"},
      {"negative zero is written as zero", -0.0, "0"},
      {"zero", 0.0, "0"},
      {"twelve digits kept", 123456789.123, "123456789.123"},
      {"16 digits rounded to 15", 1234567890.123456, "1234567890.12346"},
      {"large", 1e15, "1e+15"},
      {"whole", 100.0, "100"},
      {"unit weight", 10.1, "10.1"},
      {"largest double stays finite", std::numeric_limits<double>::max(), "1.7976931348623e+308"},
      // A value of a few digits that a sum or difference carried one or two units off in its
      // fifteenth digit is the value typed; three units off, or other last digits, are digits.
      {"a difference one unit above", 10.877 - 10, "0.877"},
      {"a difference one unit below", 0.877 - 1e-15, "0.877"},
      {"two units above a whole number", 12.0000000000002, "12"},
      {"two units below", -3.49999999999998, "-3.5"},
      {"three units above: digits", 0.877000000000003, "0.877000000000003"},
      {"a repeating decimal", 11.0 / 12.0, "0.916666666666667"},
      {"a repeating decimal above one", 13.0 / 3.0, "4.33333333333333"},
      {"digits after zeros", 0.123456789012004, "0.123456789012004"},
      {"one in digit 14", 0.87700000000001, "0.87700000000001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string t = qlv::NumberText(c.v);
    EXPECT_EQ(t, c.text);
    double back = 0;
    ASSERT_TRUE(plat::scan_double(t, back));
    EXPECT_EQ(qlv::NumberText(back), t);
    // what is read back is within two and a half units of digit 15 (14 near the largest double)
    EXPECT_LE(std::fabs(back - c.v), 2.5e-14 * std::fabs(c.v));
  }
  // Every text of a sweep of values over the magnitudes, noise added or not, is written again as
  // itself once read back.
  for (double scale = 1e-6; scale < 1e9; scale *= 7.3)
    for (double v :
         {scale * 0.877, scale * 0.877 + scale * 1e-15, scale / 3, scale * (1 - 1e-15)}) {
      const std::string t = qlv::NumberText(v);
      double back = 0;
      ASSERT_TRUE(plat::scan_double(t, back)) << t;
      EXPECT_EQ(qlv::NumberText(back), t) << v;
    }
}

// A block's value typed as 0.877 and carried through a difference is saved as 0.877, the line of
// the block file as the value typed; a value that writes cleanly keeps its text.
TEST(NumberText, BlockFileHoldsTheValueTyped) {
  auto prj = qlv_test::NewProject();
  prj->BlkCnt = 1;
  prj->BlkNo[0] = 0;
  qlv::BlkRec& b = prj->BlkDat[0];
  b.Kind = qlv::kKindPolygon;
  b.NinVtxCnt = 3;
  b.NinVtxX[1] = 10.877 - 10; // 0.877000000000001 to 15 digits
  b.NinVtxX[2] = 1.0 / 3.0;
  plat::LineWriter out;
  qlv::FileIssue issue;
  ASSERT_TRUE(qlv::WriteBlkFile(*prj, out, &issue)) << issue.Text();
  const std::string bytes = out.bytes();
  EXPECT_EQ(bytes.find("0.877000000000001"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n0,0.877,0.333333333333333,0,"), std::string::npos);
}

TEST(NumberText, FixedFormHasThreeDecimalsRoundedHalfAwayFromZero) {
  const NumberCase cases[] = {
      {"whole", 2.0, "2.000"},      {"three decimals", 3.25, "3.250"},
      {"half up", 2.0005, "2.001"}, {"negative half", -2.0005, "-2.001"},
      {"negative", -1.5, "-1.500"}, {"tiny negative is zero", -0.0001, "0.000"},
      {"below one", 0.5, "0.500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qlv::Fixed3Text(c.v), c.text);
  }
}

// Saved, read back and saved again, a value keeps its text: 1e11 once gained 0.001 at every save.
// Past 15 digits the text is the exponent form of the value.
TEST(NumberText, FixedFormSavedAgainKeepsItsText) {
  const NumberCase cases[] = {
      {"1e11", 1e11, "100000000000.000"},
      {"1e11 negative", -1e11, "-100000000000.000"},
      {"fifteen digits", 999999999999.999, "999999999999.999"},
      {"sixteen digits", 1234567890123.456, "1.234567890123456E+12"},
      {"1e15", 1e15, "1E+15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string t = qlv::Fixed3Text(c.v);
    EXPECT_EQ(t, c.text);
    double back = 0;
    ASSERT_TRUE(plat::scan_double(t, back));
    EXPECT_EQ(qlv::Fixed3Text(back), t);
  }
}

std::vector<std::string> Cp932Lines(const std::vector<std::string>& utf8) {
  std::vector<std::string> out;
  for (const auto& l : utf8)
    out.push_back(plat::sj(l));
  return out;
}

TEST(RecordReader, TakesEachItemLineWithItsValuesAndTextLinesWhole) {
  auto lines = Cp932Lines({"1,2", " 4 , -5.5 ", "名前, \"引用\" ", "\"D,KYODO\",7"});
  RecordReader r(lines);
  int a = 0, b = 0, c = 0, g = 0;
  double e = 0;
  std::string name, key;
  EXPECT_TRUE(r.ItemLine(2) && r.Int(a) && r.Int(b));
  EXPECT_TRUE(r.ItemLine(2) && r.Int(c) && r.Dbl(e));
  EXPECT_TRUE(r.Text(name));
  EXPECT_FALSE(r.AtEnd());
  EXPECT_TRUE(r.ItemLine(2) && r.Str(key) && r.Int(g));
  EXPECT_TRUE(r.AtEnd());
  r.EndOfFile();
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(std::vector<int>({a, b, c, g}), std::vector<int>({1, 2, 4, 7}));
  EXPECT_EQ(e, -5.5);
  EXPECT_EQ(name, "名前, \"引用\" ");
  EXPECT_EQ(key, "D,KYODO");
}

// A stray or lost value is refused on its own line, saying what the line should hold and what it
// holds; a line with its values, beside it, reads.
TEST(RecordReader, AnItemLineHoldsExactlyItsValues) {
  const struct {
    const char* name;
    std::string line;
    int values;
    std::string reason; // "" reads
  } cases[] = {
      {"as many as expected", "1,2", 2, ""},
      {"one more", "1,2,3", 2, "値が 2 個あるはずの行に 3 個あります。"},
      {"one less", "1", 2, "値が 2 個あるはずの行に 1 個あります。"},
      {"an empty line", "", 1, "値が 1 個あるはずの行に 0 個あります。"},
      {"blanks only", "   ", 1, "値が 1 個あるはずの行に 0 個あります。"},
      {"a comma after the last value", "1,", 1,
       "値が 1 個あるはずの行に 2 個あります。最後の値のあとに空の値が 1 個続いています。表計算"
       "ソフトで保存したファイルと思われます。"},
      {"a comma inside quotes is no separator", "\"a,b\"", 1, ""},
      {"an empty line for no values", "", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = {"9", c.line, "9"};
    RecordReader r(lines);
    int v = 0;
    ASSERT_TRUE(r.ItemLine(1) && r.Int(v));
    EXPECT_EQ(r.ItemLine(c.values), c.reason.empty());
    EXPECT_EQ(r.issue().reason, c.reason);
    if (!c.reason.empty()) {
      EXPECT_EQ(r.issue().line, 2);
      EXPECT_EQ(r.issue().Text(), "2行目: " + c.reason);
    }
  }
}

// The same line read as the programs write it and as a table a spreadsheet may have saved: the
// empty values a spreadsheet pads a row with, and one pair of quotes around a whole value, are
// no part of a table's row (of its name lines too); a written file refuses them, saying that the
// values more are padding, and shows a value as it stands in the file.
TEST(RecordReader, ATableTakesASpreadsheetsPaddingAndQuotesAWrittenFileRefusesThem) {
  enum Kind { Numbers, Name, String };
  const std::string padded = "値が 2 個あるはずの行に 6 個あります。最後の値のあとに空の値が 4 "
                             "個続いています。表計算ソフトで保存したファイルと思われます。";
  const struct {
    const char* name;
    std::string line;
    Kind kind;                  // Numbers: an item line of two; String: of one; Name: a text line
    std::string written, table; // what each form reads ("1,2" for two numbers), or its refusal
    bool written_reads, table_reads;
  } cases[] = {
      {"padded", "1,2,,,,", Numbers, padded, "1,2", false, true},
      {"padded with blanks", "1,2, , ,\t,", Numbers, padded, "1,2", false, true},
      {"a value after empty ones", "1,2,,3", Numbers, "値が 2 個あるはずの行に 4 個あります。",
       "値が 2 個あるはずの行に 4 個あります。", false, false},
      {"a quoted empty value is one", "1,2,\"\"", Numbers, "値が 2 個あるはずの行に 3 個あります。",
       "値が 2 個あるはずの行に 3 個あります。", false, false},
      {"an empty value of its own, padded", "1,,,,,", Numbers,
       "値が 2 個あるはずの行に 6 個あります。最後の値のあとに空の値が 4 個続いています。表計算"
       "ソフトで保存したファイルと思われます。",
       "数値として読めない項目「」があります。", false, false},
      {"a quoted number", "\"3044\",2", Numbers, "数値として読めない項目「\"3044\"」があります。",
       "3044,2", false, true},
      {"a quoted number, blanks around", " \"3044\" ,2", Numbers,
       "数値として読めない項目「\"3044\"」があります。", "3044,2", false, true},
      {"a full-width digit", "３3,2", Numbers,
       "数値として読めない項目「３3」があります。全角の文字「３」があります。数値は半角の数字と記号"
       "で書いてください。",
       "数値として読めない項目「３3」があります。全角の文字「３」があります。数値は半角の数字と記号"
       "で書いてください。",
       false, false},
      {"quotes around part of a value", "\"30\"44,2", Numbers,
       "数値として読めない項目「\"30\"44」があります。",
       "数値として読めない項目「\"30\"44」があります。", false, false},
      {"a padded name", "ケーソン,,,", Name, "ケーソン,,,", "ケーソン", true, true},
      {"a quoted name", "\"ケーソン\"", Name, "\"ケーソン\"", "ケーソン", true, true},
      {"a quoted, padded name with a comma", "\"堤,A\",,", Name, "\"堤,A\",,", "堤,A", true, true},
      {"a name with a comma inside", "堤,A,,", Name, "堤,A,,", "堤,A", true, true},
      {"blanks of a name stay", "ケーソン  ", Name, "ケーソン  ", "ケーソン  ", true, true},
      {"a padded string", "\"QLV0001\",,,", String,
       "値が 1 個あるはずの行に 4 個あります。最後の値のあとに空の値が 3 個続いています。表計算"
       "ソフトで保存したファイルと思われます。",
       "QLV0001", false, true},
  };
  for (const auto& c : cases)
    for (qlv::RowForm form : {qlv::RowForm::Written, qlv::RowForm::Table}) {
      const bool table = form == qlv::RowForm::Table;
      SCOPED_TRACE(std::string(c.name) + (table ? " in a table" : " in a written file"));
      const std::vector<std::string> lines = Cp932Lines({"9", c.line});
      RecordReader r(lines, form);
      int first = 0;
      ASSERT_TRUE(r.ItemLine(1) && r.Int(first));
      std::string got;
      if (c.kind == Numbers) {
        double a = 0, b = 0;
        if (r.ItemLine(2) && r.Dbl(a) && r.Dbl(b))
          got = plat::shortest_double(a) + "," + plat::shortest_double(b);
      } else if (c.kind == String) {
        if (r.ItemLine(1))
          r.Str(got);
      } else {
        r.Text(got);
      }
      EXPECT_EQ(r.ok(), table ? c.table_reads : c.written_reads);
      EXPECT_EQ(r.ok() ? got : r.issue().reason, table ? c.table : c.written);
      if (!r.ok()) {
        EXPECT_EQ(r.issue().line, 2);
      }
    }
}

// Nothing follows a file's last line but a DOS end-of-file mark and one empty last line; in a
// table, the rows of padding alone that a spreadsheet leaves after it are none either.
TEST(RecordReader, NothingFollowsTheLastLineButItsEndMarks) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
    int extra_line; // 0: the file ends with its last line
    int extra_in_a_table;
  } cases[] = {
      {"the last line", {"1"}, 0, 0},
      {"an empty last line", {"1", ""}, 0, 0},
      {"a last line of blanks", {"1", "  "}, 2, 0},
      {"the mark on a line of its own", {"1", "\x1A"}, 0, 0},
      {"the mark right after the text", {"1\x1A"}, 0, 0},
      {"an empty line, then the mark", {"1", "", "\x1A"}, 0, 0},
      {"two empty lines", {"1", "", ""}, 2, 0},
      {"a line more", {"1", "1"}, 2, 2},
      {"a line after the mark", {"1", "\x1A", "1"}, 2, 2},
      {"rows of bare commas", {"1", ",,,,", ",,,,"}, 2, 0},
      {"rows of commas and blanks, then the mark", {"1", " , ,\t", ",,\x1A"}, 2, 0},
      {"a value after a row of commas", {"1", ",,,,", "1,,,"}, 2, 2},
      {"a quoted empty value in a row", {"1", ",\"\",,"}, 2, 2},
  };
  for (const auto& c : cases)
    for (qlv::RowForm form : {qlv::RowForm::Written, qlv::RowForm::Table}) {
      const bool table = form == qlv::RowForm::Table;
      SCOPED_TRACE(std::string(c.name) + (table ? " in a table" : " in a written file"));
      const int extra_line = table ? c.extra_in_a_table : c.extra_line;
      RecordReader r(c.lines, form);
      int v = 0;
      ASSERT_TRUE(r.ItemLine(1) && r.Int(v));
      EXPECT_EQ(v, 1);
      EXPECT_EQ(r.AtEnd(), extra_line == 0);
      r.EndOfFile();
      EXPECT_EQ(r.ok(), extra_line == 0);
      if (extra_line != 0) {
        EXPECT_EQ(r.issue().Text(), "2行目: ファイルは 1 行目で終わるはずが、続きの行があります。");
      }
    }
}

// A file saved as UTF-8 or UTF-16 with its byte-order mark is not read as CP932 text.
TEST(RecordReader, AByteOrderMarkIsRefusedAsNoCp932Text) {
  for (const char* mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
    SCOPED_TRACE(mark);
    const std::vector<std::string> lines = {std::string(mark) + "3044", "1"};
    RecordReader r(lines);
    int v = 0;
    EXPECT_FALSE(r.ItemLine(1) && r.Int(v));
    EXPECT_EQ(r.issue().line, 1);
    EXPECT_NE(r.issue().reason.find("CP932 (Shift-JIS) のテキストではありません"),
              std::string::npos)
        << r.issue().reason;
  }
}

// A whole number is read as the value the file holds: one written otherwise ("2.0", "1E+2") is
// that value, a fraction is refused naming its item, never rounded to another value.
TEST(RecordReader, IntegersAreWholeNumbersWithinSixteenBits) {
  std::vector<std::string> lines = {"2,-32768,32767,1E+2,2.0,-0"};
  RecordReader r(lines);
  int v[6] = {};
  ASSERT_TRUE(r.ItemLine(6));
  for (int& x : v)
    ASSERT_TRUE(r.Int(x)) << r.issue().Text();
  EXPECT_EQ(v[0], 2);
  EXPECT_EQ(v[1], -32768);
  EXPECT_EQ(v[2], 32767);
  EXPECT_EQ(v[3], 100);
  EXPECT_EQ(v[4], 2);
  EXPECT_EQ(v[5], 0);
  const struct {
    const char* line;
    const char* why;
  } fractions[] = {
      {"1,1.5", "2 番目の項目「1.5」は整数として読めません。この項目には整数が入ります。"},
      {"1,2.5", "2 番目の項目「2.5」は整数として読めません。この項目には整数が入ります。"},
      {"-1.5,1", "1 番目の項目「-1.5」は整数として読めません。この項目には整数が入ります。"},
      {"1,0.0001", "2 番目の項目「0.0001」は整数として読めません。この項目には整数が入ります。"},
  };
  for (const auto& c : fractions) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> file = {"0,0", c.line};
    RecordReader f(file);
    int a = 7, b = 7;
    ASSERT_TRUE(f.ItemLine(2) && f.Int(a) && f.Int(b));
    EXPECT_FALSE(f.ItemLine(2) && f.Int(a) && f.Int(b));
    EXPECT_EQ(f.issue().Text(), std::string("2行目: ") + c.why);
  }
  // A table's quotes are no part of the value, which is judged as in a written file.
  std::vector<std::string> table = {"\"2.5\",,"};
  RecordReader t(table, qlv::RowForm::Table);
  int x = 0;
  EXPECT_FALSE(t.ItemLine(1) && t.Int(x));
  EXPECT_EQ(t.issue().Text(),
            "1行目: 1 番目の項目「\"2.5\"」は整数として読めません。この項目には整数が入ります。");
}

TEST(RecordReader, ReportsTheLineOfAnItemThatDoesNotRead) {
  const struct {
    const char* name;
    std::vector<std::string> lines; // each line read as an item line of two values
    int expect_line;
  } cases[] = {
      {"not a number", {"1,1", "2,x"}, 2}, {"beyond 16 bits", {"1,1", "2,40000"}, 2},
      {"infinity", {"inf,1"}, 1},          {"not a number text", {"nan,1"}, 1},
      {"empty item", {"1,"}, 1},           {"quoted number", {"\"1\",2"}, 1},
      {"ends early", {"1,2"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordReader r(c.lines);
    int v = 7, sink = 0;
    while (r.ItemLine(2) && r.Int(sink) && r.Int(sink)) {
    }
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.issue().line, c.expect_line);
    EXPECT_FALSE(r.issue().reason.empty());
    // after a failure nothing more is read or changed
    EXPECT_FALSE(r.Int(v));
    EXPECT_EQ(v, 7);
  }
}

// The number items of the project files: what a C scanner would take as nan, infinity or a
// hexadecimal value is the ordinary "does not read" failure with its line; an underflow is 0.
TEST(RecordReader, NumbersThatAreNotFiniteDoNotRead) {
  const std::string many = "9" + std::string(4999, '0'); // 5,000 digits: 9e4999
  const std::string third = "0." + std::string(4998, '3');
  const struct {
    const char* name;
    std::string text;
    bool reads;
    double value;
  } cases[] = {
      {"nan", "nan", false, 0},
      {"NaN", "NaN", false, 0},
      {"inf", "inf", false, 0},
      {"-Infinity", "-Infinity", false, 0},
      {"overflow", "1e400", false, 0},
      {"negative overflow", "-1e400", false, 0},
      {"5,000-digit overflow", many, false, 0},
      {"hexadecimal float", "0x1p3", false, 0},
      {"underflow is zero", "1e-400", true, 0.0},
      {"5,000 digits of a third", third, true, 1.0 / 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = {"1", "2," + c.text};
    RecordReader r(lines);
    double a = 0, b = 0, v = 7;
    ASSERT_TRUE(r.ItemLine(1) && r.Dbl(a) && r.ItemLine(2) && r.Dbl(b));
    EXPECT_EQ(r.Dbl(v), c.reads);
    if (c.reads) {
      EXPECT_EQ(v, c.value);
    } else {
      EXPECT_EQ(v, 7.0);
      EXPECT_EQ(r.issue().line, 2);
      EXPECT_NE(r.issue().reason.find("数値として読めない項目"), std::string::npos)
          << r.issue().reason;
    }
  }
}

TEST(RecordReader, TextThatIsNotCp932FailsInsteadOfTurningIntoReplacementCharacters) {
  std::vector<std::string> lines = {"\x81"};
  RecordReader r(lines);
  std::string s = "keep";
  EXPECT_FALSE(r.Text(s));
  EXPECT_EQ(s, "keep");
}

TEST(RecordWriter, WritesItemLinesAndTextLinesInCp932WithCrLf) {
  RecordWriter w;
  w.Int(-3);
  w.Dbl(0.25);
  w.Str("ａ");
  w.EndLine();
  w.Text("名称, \"x\"");
  ASSERT_TRUE(w.ok());
  EXPECT_EQ(w.lines(), 2);
  EXPECT_EQ(w.bytes(), plat::sj("-3,0.25,\"ａ\"\r\n名称, \"x\"\r\n"));
}

TEST(RecordWriter, AcceptsLinesUpToTheEnginesLimitAndRefusesLongerOnes) {
  RecordWriter ok;
  ok.Text(std::string(qlv::kMaxLineBytes, 'a'));
  EXPECT_TRUE(ok.ok());

  RecordWriter w;
  w.Text("first");
  for (int k = 0; k < 51; ++k)
    w.Int(1000); // 51 * 5 - 1 = 254 bytes
  w.EndLine();
  EXPECT_TRUE(w.ok());
  for (int k = 0; k < 51; ++k)
    w.Int(1000);
  w.Int(1); // 256 bytes
  w.EndLine();
  EXPECT_FALSE(w.ok());
  EXPECT_EQ(w.issue().line, 3);
  EXPECT_EQ(w.lines(), 2);
}

TEST(RecordWriter, RefusesWhatCannotBeReadBack) {
  struct Case {
    const char* name;
    void (*write)(RecordWriter&);
  };
  const Case cases[] = {
      {"integer beyond 16 bits", [](RecordWriter& w) { w.Int(40000); }},
      {"not finite", [](RecordWriter& w) { w.Dbl(std::numeric_limits<double>::quiet_NaN()); }},
      {"infinite fixed", [](RecordWriter& w) { w.Fix3(HUGE_VAL); }},
      {"quote in a string", [](RecordWriter& w) { w.Str("a\"b"); }},
      {"line break in a text", [](RecordWriter& w) { w.Text("a\r\nb"); }},
      {"no CP932 form", [](RecordWriter& w) { w.Text("\xF0\x9F\x98\x80"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordWriter w;
    c.write(w);
    w.EndLine();
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(w.bytes(), "");
  }
}

TEST(WriteDoubles, TwoDimensionsWriteOneLinePerRowAndReadBack) {
  std::array<std::array<double, 13>, 4> a{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 13; ++j)
      a[i][j] = i + j / 8.0;
  RecordWriter w;
  qlv::WriteDoubles2D(a, 4, 13, w);
  ASSERT_TRUE(w.ok());
  auto lines = plat::split_lines(w.bytes());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "1,1.125,1.25,1.375,1.5,1.625,1.75,1.875,2,2.125,2.25,2.375,2.5");

  std::array<std::array<double, 13>, 4> b{};
  RecordReader r(lines);
  EXPECT_TRUE(qlv::ReadDoubles2D(b, 4, 13, r));
  EXPECT_EQ(a, b);
  EXPECT_TRUE(r.AtEnd());
}

TEST(WriteDoubles, OneDimensionWritesNothingForNoElementsAndRefusesMoreThanTheArray) {
  std::array<double, 3> a{1, 2, 3};
  RecordWriter w;
  qlv::WriteDoubles1D(a, 0, w);
  EXPECT_EQ(w.lines(), 0);
  qlv::WriteDoubles1D(a, 4, w);
  EXPECT_FALSE(w.ok());

  std::vector<std::string> lines = {"1,2,3,4"};
  RecordReader r(lines);
  EXPECT_FALSE(qlv::ReadDoubles1D(a, 4, r));
  EXPECT_EQ(a, (std::array<double, 3>{1, 2, 3}));
  // One line per array, of its values exactly.
  RecordReader two(lines);
  EXPECT_FALSE(qlv::ReadDoubles1D(a, 3, two));
  EXPECT_EQ(two.issue().Text(), "1行目: 値が 3 個あるはずの行に 4 個あります。");
}

} // namespace
