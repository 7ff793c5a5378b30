// The values of an item line as every record reader splits them: quoted values, a spreadsheet's
// quoting and the padding it adds to a row.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/record_lines.h"
#include "platform/row_padding.h"

namespace {

struct Field {
  std::string text;
  bool quoted;
  std::string raw;
  bool operator==(const Field&) const = default;
};

std::vector<Field> Fields(std::string_view line) {
  std::vector<Field> out;
  for (const plat::LineField& f : plat::line_fields(line))
    out.push_back({std::string(f.text), f.quoted, std::string(f.raw)});
  return out;
}

TEST(LineFields, QuotedValuesRunToTheirClosingQuote) {
  struct Case {
    std::string_view line;
    std::vector<Field> fields;
  } const cases[] = {
      {"", {}},
      {"  ", {}},
      {" 1 ,2", {{"1", false, "1"}, {"2", false, "2"}}},
      {"\"a,b\" x, 2", {{"a,b", true, "\"a,b\" x"}, {"2", false, "2"}}},
      {"\"中詰砂\", ", {{"中詰砂", true, "\"中詰砂\""}, {"", false, ""}}},
      {"\"\"", {{"", true, "\"\""}}},
      {"\"a,b", {{"a,b", true, "\"a,b"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Fields(c.line), c.fields);
  }
}

// A row saved from a spreadsheet: the empty values after the last one are padding, blanks in them
// included; a quoted empty value is a value.
TEST(RowPadding, EmptyValuesAfterTheLastAreNone) {
  struct Case {
    std::string_view line, whole;
    std::size_t values;
  } const cases[] = {
      {"\"中詰砂\", ", "\"中詰砂\"", 1},
      {"\"中詰砂\",, \t,", "\"中詰砂\"", 1},
      {"\"中詰砂\",\"\"", "\"中詰砂\",\"\"", 2},
      {"\"中詰砂\", x", "\"中詰砂\", x", 2},
      {"1,2", "1,2", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(plat::without_row_padding(c.line), c.whole);
    std::vector<plat::LineField> f = plat::line_fields(c.line);
    plat::drop_row_padding(f, 1);
    EXPECT_EQ(f.size(), c.values);
  }
}

// One pair of quotes around the whole value is the spreadsheet's; any other quote is the value's.
TEST(TableValue, OnePairOfQuotesAroundTheWholeValue) {
  struct Case {
    std::string_view whole, value;
  } const cases[] = {
      {"\"中詰砂\"", "中詰砂"},
      {" \"中詰砂\" ", "中詰砂"},
      {"\"\"", ""},
      {"\"a\"b\"", "\"a\"b\""},
      {"\"a", "\"a"},
      {"a\"", "a\""},
      {"中詰砂", "中詰砂"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.whole);
    EXPECT_EQ(plat::table_value(c.whole), c.value);
  }
}

} // namespace
