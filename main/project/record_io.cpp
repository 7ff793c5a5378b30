#include "main/project/record_io.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "main/project/marume.h"
#include "platform/cp932.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/row_padding.h"
#include "platform/text_encoding.h"

namespace qlv {
namespace {

// A name or string item that is no CP932 text: what, why and the way out.
std::string NotCp932(const char* what) {
  return std::string("文字コードが正しくない") + what +
         "があります。CP932 (Shift-JIS) の文字として読めません。" + plat::kSaveAsCp932;
}

bool FitsInt16(double v) {
  return v >= -32768.0 && v <= 32767.0;
}

} // namespace

std::string BadNameCodeText() {
  return NotCp932("名称");
}

std::string FileIssue::Text() const {
  if (line <= 0)
    return reason;
  return plat::fmt("%d行目: ", line) + reason;
}

namespace {

// The double a value's text of `digits` significant digits reads back as; false where that text
// would overflow.
bool RoundedToDigits(double v, int digits, double& rounded) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
  const auto back = std::from_chars(buf, r.ptr, rounded);
  return back.ec == std::errc{} && std::isfinite(rounded);
}

// Whether a value rounded to 15 significant digits ends in 001, 002, 998 or 999: within two units
// of its last digit of a value of 12 digits, as a value typed with a few digits ends once a sum
// or difference of larger values has carried it (10.877 - 10 is 0.877000000000001).
bool NoiseInTheLastDigits(double rounded) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::scientific, 14);
  const std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
  const std::string_view last = text.substr(text.find('e') - 3, 3);
  return last == "001" || last == "002" || last == "998" || last == "999";
}

} // namespace

std::string NumberText(double v) {
  // Round to 15 significant digits first: a value computed through RoundValue (61 x 0.1) then
  // reads "6.1", not "6.1000000000000005". Every decimal of at most 15 digits reads back to the
  // double nearest to it and prints again as itself, so write, read, write stays unchanged.
  double rounded = v;
  // Near the largest double the 15-digit text would overflow: 14 digits stay below it.
  if (!RoundedToDigits(v, 15, rounded)) {
    RoundedToDigits(v, 14, rounded);
    return plat::shortest_double(rounded);
  }
  // Noise a calculation left in the last digits goes too: the 12-digit value, which the user
  // typed. Read back, that text has fewer than 15 digits and is written again as it is.
  double shorter = rounded;
  if (NoiseInTheLastDigits(rounded) && RoundedToDigits(rounded, 12, shorter))
    rounded = shorter;
  return plat::shortest_double(rounded);
}

std::string Fixed3Text(double v) {
  // Rule B is half away from zero, the rounding of the "0.000" pattern.
  std::string s = plat::fmt("%.3f", RoundValue(v, 0.001, 0, 1, 0));
  if (s == "-0.000")
    s = "0.000";
  return s;
}

// ---------------------------------------------------------------------------------------------
// Writer

void RecordWriter::Fail(std::string reason) {
  if (!ok())
    return;
  issue_.line = lines_ + 1;
  issue_.reason = std::move(reason);
}

void RecordWriter::Item(std::string_view cp932) {
  if (!ok())
    return;
  if (has_item_)
    cur_ += ',';
  cur_ += cp932;
  has_item_ = true;
}

void RecordWriter::Int(long v) {
  if (!FitsInt16(static_cast<double>(v)))
    return Fail(plat::fmt("整数 %ld が -32768～32767 の範囲を外れています。", v));
  Item(plat::fmt("%ld", v));
}

void RecordWriter::Dbl(double v) {
  if (!std::isfinite(v))
    return Fail("数値でない値があります。");
  Item(NumberText(v));
}

void RecordWriter::Fix3(double v) {
  if (!std::isfinite(v))
    return Fail("数値でない値があります。");
  Item(Fixed3Text(v));
}

void RecordWriter::Str(std::string_view utf8) {
  if (utf8.find_first_of("\"\r\n") != std::string_view::npos)
    return Fail("文字列に使えない文字 (\" または改行) があります。");
  auto cp932 = plat::utf8_to_cp932(utf8);
  if (!cp932)
    return Fail("Shift-JIS で表せない文字があります。");
  Item("\"" + *cp932 + "\"");
}

void RecordWriter::Put(std::string_view cp932_line) {
  if (!ok())
    return;
  if (static_cast<int>(cp932_line.size()) > kMaxLineBytes)
    return Fail(plat::fmt("行の長さ %d バイトが上限 %d バイトを超えます。",
                          static_cast<int>(cp932_line.size()), kMaxLineBytes));
  out_ += cp932_line;
  out_ += "\r\n";
  ++lines_;
}

void RecordWriter::EndLine() {
  Put(cur_);
  cur_.clear();
  has_item_ = false;
}

void RecordWriter::Text(std::string_view utf8) {
  if (has_item_)
    EndLine();
  if (utf8.find_first_of("\r\n") != std::string_view::npos)
    return Fail("名称に改行があります。");
  auto cp932 = plat::utf8_to_cp932(utf8);
  if (!cp932)
    return Fail("Shift-JIS で表せない文字があります。");
  Put(*cp932);
}

// ---------------------------------------------------------------------------------------------
// Reader

RecordReader::RecordReader(const std::vector<std::string>& cp932_lines, RowForm form)
    : lines_(cp932_lines), form_(form),
      content_(form == RowForm::Table ? plat::table_content(cp932_lines)
                                      : plat::file_content(cp932_lines)) {
  // Read as CP932, a mark or a UTF-8 name would become a text nobody wrote.
  if (std::optional<plat::ForeignEncoding> e = plat::foreign_encoding(cp932_lines)) {
    issue_.line = e->line;
    issue_.reason = std::move(e->text);
  }
}

int RecordReader::line_no() const {
  return static_cast<int>(in_item_line_ ? li_ : li_ + 1);
}

void RecordReader::Fail(std::string reason) {
  if (!ok())
    return;
  issue_.line = line_no();
  issue_.reason = std::move(reason);
}

void RecordReader::FailItem(std::string reason) {
  if (!ok())
    return;
  issue_.line = static_cast<int>(li_); // the item line taken last
  issue_.reason = std::move(reason);
}

void RecordReader::FailAt(int line, std::string reason) {
  if (!ok() || !earlier_.reason.empty())
    return;
  earlier_.line = line;
  earlier_.reason = std::move(reason);
}

void RecordReader::TakeEarlierFailure() {
  if (ok() && !earlier_.reason.empty())
    issue_ = earlier_;
}

bool RecordReader::AtEnd() const {
  return li_ >= content_.lines;
}

void RecordReader::EndOfFile() {
  if (!ok() || AtEnd())
    return;
  in_item_line_ = false;
  Fail(plat::lines_after_end_text(static_cast<int>(li_)));
}

bool RecordReader::ItemLine(int values) {
  if (!ok())
    return false;
  in_item_line_ = false;
  if (AtEnd()) {
    Fail("ファイルが途中で終わっています。");
    return false;
  }
  plat::line_fields(plat::content_line(lines_, content_, li_), fields_);
  if (form_ == RowForm::Table)
    plat::drop_row_padding(fields_, static_cast<size_t>(std::max(values, 0)));
  if (static_cast<int>(fields_.size()) != values) {
    Fail(plat::value_count_text(values, fields_));
    return false;
  }
  ++li_;
  fi_ = 0;
  in_item_line_ = true;
  return true;
}

bool RecordReader::Field(plat::LineField& field) {
  if (!ok())
    return false;
  // The layout asked for more values than it took the line with: a fault of the layout itself.
  if (!in_item_line_ || fi_ >= fields_.size()) {
    Fail("値の数が行の形式と合いません。");
    return false;
  }
  field = fields_[fi_++];
  return true;
}

bool RecordReader::Dbl(double& v) {
  plat::LineField field;
  if (!Field(field))
    return false;
  const bool table = form_ == RowForm::Table;
  const std::string_view text = table ? plat::table_value(field) : field.text;
  double x = 0;
  size_t used = 0;
  // Only decimal forms count: from_chars would also take "inf" and "nan".
  bool decimal = !text.empty() && text.find_first_not_of("+-.0123456789eE") == std::string::npos;
  if ((field.quoted && !table) || !decimal || !plat::scan_double(text, x, &used) ||
      used != text.size() || !std::isfinite(x)) {
    const std::string item = plat::sj_to_utf8_lossy(field.raw);
    FailItem("数値として読めない項目「" + item + "」があります。" +
             plat::full_width_number_note(item));
    return false;
  }
  v = x;
  return true;
}

bool RecordReader::Int(int& v) {
  double x = 0;
  if (!Dbl(x))
    return false;
  // A fraction rounded would be another value than the file holds (1.5 a 2), which the engine
  // refuses as well; a whole value written otherwise ("2.0", "1E+2") is that value.
  if (x != std::floor(x)) {
    FailItem(plat::fmt("%d 番目の項目「%s」は整数として読めません。この項目には整数が入ります。",
                       static_cast<int>(fi_),
                       plat::sj_to_utf8_lossy(fields_[fi_ - 1].raw).c_str()));
    return false;
  }
  if (!FitsInt16(x)) {
    FailItem(plat::fmt("整数 %.15g が -32768～32767 の範囲を外れています。", x));
    return false;
  }
  v = static_cast<int>(x);
  return true;
}

bool RecordReader::Str(std::string& utf8) {
  plat::LineField field;
  if (!Field(field))
    return false;
  auto u = plat::cp932_to_utf8(form_ == RowForm::Table ? plat::table_value(field) : field.text);
  if (!u) {
    FailItem(NotCp932("文字列"));
    return false;
  }
  utf8 = std::move(*u);
  return true;
}

bool RecordReader::Text(std::string& utf8) {
  if (!ok())
    return false;
  in_item_line_ = false;
  if (AtEnd()) {
    Fail("ファイルが途中で終わっています。");
    return false;
  }
  std::string_view line = plat::content_line(lines_, content_, li_);
  if (form_ == RowForm::Table)
    line = plat::table_value(plat::without_row_padding(line));
  auto u = plat::cp932_to_utf8(line);
  if (!u) {
    Fail(BadNameCodeText());
    return false;
  }
  ++li_;
  utf8 = std::move(*u);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Whole arrays

void WriteDoubles1D(std::span<const double> a, int n, RecordWriter& out) {
  if (n < 0 || n > static_cast<int>(a.size()))
    return out.Fail("配列の大きさを超えています。");
  if (n == 0)
    return;
  for (int i = 0; i < n; ++i)
    out.Dbl(a[i]);
  out.EndLine();
}

bool ReadDoubles1D(std::span<double> a, int n, RecordReader& in) {
  if (n < 0 || n > static_cast<int>(a.size())) {
    in.Fail("配列の大きさを超えています。");
    return false;
  }
  if (!in.ItemLine(n))
    return false;
  for (int i = 0; i < n; ++i)
    if (!in.Dbl(a[i]))
      return false;
  return true;
}

} // namespace qlv
