#include "main/project/record_io.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "main/project/marume.h"
#include "platform/cp932.h"
#include "platform/numtext.h"

namespace qlv {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back()))
    s.remove_suffix(1);
  return s;
}

bool FitsInt16(double v) {
  return v >= -32768.0 && v <= 32767.0;
}

} // namespace

std::string FileIssue::Text() const {
  if (line <= 0)
    return reason;
  return plat::fmt("%d行目: ", line) + reason;
}

std::string NumberText(double v) {
  // Round to 15 significant digits first: a value computed through RoundValue (61 x 0.1) then
  // reads "6.1", not "6.1000000000000005". Every decimal of at most 15 digits reads back to the
  // double nearest to it and prints again as itself, so write, read, write stays unchanged.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  double rounded = v;
  const auto back = std::from_chars(buf, r.ptr, rounded);
  // Near the largest double the 15-digit text would overflow: 14 digits stay below it.
  if (back.ec != std::errc{} || !std::isfinite(rounded)) {
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 14);
    std::from_chars(buf, r.ptr, rounded);
  }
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

void RecordReader::Fail(std::string reason) {
  if (!ok())
    return;
  issue_.line = line_no();
  issue_.reason = std::move(reason);
}

void RecordReader::FailItem(std::string reason) {
  FailAt(static_cast<int>(item_li_) + 1, std::move(reason));
}

void RecordReader::FailAt(int line, std::string reason) {
  if (!ok())
    return;
  issue_.line = line;
  issue_.reason = std::move(reason);
}

bool RecordReader::AtEnd() const {
  for (size_t i = li_; i < lines_.size(); ++i) {
    std::string_view rest = lines_[i];
    if (i == li_)
      rest.remove_prefix(std::min(col_, rest.size()));
    if (!TrimBlanks(rest).empty())
      return false;
  }
  return true;
}

bool RecordReader::Field(std::string& field, bool& quoted) {
  if (!ok())
    return false;
  if (li_ >= lines_.size()) {
    Fail("ファイルが途中で終わっています。");
    return false;
  }
  item_li_ = li_;
  std::string_view line = lines_[li_];
  size_t pos = std::min(col_, line.size());
  while (pos < line.size() && IsBlank(line[pos]))
    ++pos;
  size_t comma;
  quoted = pos < line.size() && line[pos] == '"';
  if (quoted) {
    size_t close = line.find('"', pos + 1);
    if (close == std::string_view::npos)
      close = line.size();
    field.assign(line.substr(pos + 1, close - pos - 1));
    comma = line.find(',', std::min(close + 1, line.size()));
  } else {
    comma = line.find(',', pos);
    size_t end = comma == std::string_view::npos ? line.size() : comma;
    field.assign(TrimBlanks(line.substr(pos, end - pos)));
  }
  // The end of the line ends the item as a comma would.
  if (comma == std::string_view::npos) {
    ++li_;
    col_ = 0;
  } else {
    col_ = comma + 1;
  }
  return true;
}

bool RecordReader::Dbl(double& v) {
  std::string field;
  bool quoted = false;
  if (!Field(field, quoted))
    return false;
  double x = 0;
  size_t used = 0;
  // Only decimal forms count: from_chars would also take "inf" and "nan".
  bool decimal = !field.empty() && field.find_first_not_of("+-.0123456789eE") == std::string::npos;
  if (quoted || !decimal || !plat::scan_double(field, x, &used) || used != field.size() ||
      !std::isfinite(x)) {
    FailItem("数値として読めない項目「" + plat::sj_to_utf8_lossy(field) + "」があります。");
    return false;
  }
  v = x;
  return true;
}

bool RecordReader::Int(int& v) {
  double x = 0;
  if (!Dbl(x))
    return false;
  // Whole numbers as the old record input made them: a half goes to the even neighbour.
  double r = std::nearbyint(x);
  if (!FitsInt16(r)) {
    FailItem(plat::fmt("整数 %.15g が -32768～32767 の範囲を外れています。", x));
    return false;
  }
  v = static_cast<int>(r);
  return true;
}

bool RecordReader::Str(std::string& utf8) {
  std::string field;
  bool quoted = false;
  if (!Field(field, quoted))
    return false;
  auto u = plat::cp932_to_utf8(field);
  if (!u) {
    FailItem("文字コードが正しくない文字列があります。");
    return false;
  }
  utf8 = std::move(*u);
  return true;
}

bool RecordReader::Text(std::string& utf8) {
  if (!ok())
    return false;
  if (li_ >= lines_.size()) {
    Fail("ファイルが途中で終わっています。");
    return false;
  }
  std::string_view line = lines_[li_];
  auto u = plat::cp932_to_utf8(line.substr(std::min(col_, line.size())));
  if (!u) {
    Fail("文字コードが正しくない名称があります。");
    return false;
  }
  ++li_;
  col_ = 0;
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
  for (int i = 0; i < n; ++i)
    if (!in.Dbl(a[i]))
      return false;
  return true;
}

} // namespace qlv
