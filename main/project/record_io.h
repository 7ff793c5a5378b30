// The record style of the main program's own files: item lines of comma-separated values
// (numbers bare, strings in double quotes), one statement per line, and text lines that hold one
// name as the whole line. Texts are UTF-8 in memory and CP932 in the files.
//
// Reading takes each item line with the number of values its layout gives it, so a stray value
// or line is refused where it stands instead of shifting every value after it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/record_lines.h"
#include "platform/row_padding.h"

namespace qlv {

// The data version that every writer of the project files writes. The four files share it: only
// the conditions file states it (its line 1), and the readers of the other three take it from
// there, so a line added to any of them raises it (DEVELOPING.md, "One data version").
inline constexpr int kDatVersion = 3044;

// The engine reads every line into a 256-byte buffer: 254 bytes before the line end fit.
inline constexpr int kMaxLineBytes = 254;

// Where and why a file could not be written or read.
struct FileIssue {
  int line = 0; // 1-based; 0 when no line is concerned
  std::string reason;
  // "<line>行目: <reason>", or the reason alone.
  std::string Text() const;
};

// "文字コードが正しくない名称があります。" with why and the way out (save as CP932).
std::string BadNameCodeText();

// The one text form of a floating value in every project file: at most 15 significant digits,
// the shortest text that reads back to the value rounded to 15 significant digits ("6.1" for
// 6.1000000000000005), "." as decimal point, -0 as "0". Where those 15 digits end in 001, 002,
// 998 or 999, the noise of a sum or difference in a value of fewer digits, the value rounded to
// 12 digits ("0.877" for 10.877 - 10, 0.877000000000001 in 15 digits). Written, read and written
// again it stays the same text.
std::string NumberText(double v);

// The form "0.000" of the shape table: three decimals, rounded half away from zero, "0.000"
// rather than "-0.000".
std::string Fixed3Text(double v);

// Writes one file in the record style. After the first failure nothing more is added and ok()
// stays false.
class RecordWriter {
public:
  void Int(long v);                 // fails outside the 16-bit range
  void Dbl(double v);               // fails when not finite
  void Fix3(double v);              // the "0.000" form
  void Str(std::string_view utf8);  // quoted; fails on a quote, a line break or no CP932 form
  void EndLine();                   // ends the item line (fails when it exceeds kMaxLineBytes)
  void Text(std::string_view utf8); // one text line, written unchanged
  void Fail(std::string reason);

  bool ok() const { return issue_.reason.empty(); }
  const FileIssue& issue() const { return issue_; }
  int lines() const { return lines_; }
  // The file so far: CP932 lines ended by CR LF.
  const std::string& bytes() const { return out_; }

private:
  void Item(std::string_view cp932);
  void Put(std::string_view cp932_line);

  std::string out_;
  std::string cur_;
  bool has_item_ = false;
  int lines_ = 0;
  FileIssue issue_;
};

// How a reader takes the rows of a file: as the programs write them, or as a table a user keeps
// and may save from a spreadsheet, whose padding (plat::drop_row_padding, on a name line
// plat::without_row_padding) is none and whose quotes around a whole value (plat::table_value)
// are no part of it, a number's included.
enum class RowForm { Written, Table };

// Reads the lines of one file (raw CP932, without line ends) in the record style, line by line:
// an item line holds exactly the values its layout gives it, a text line is taken whole, and
// nothing follows the file's last line (a DOS end-of-file mark and one empty last line aside), the
// rows taken in the form given. A file that begins with a byte-order mark, or with a line that
// reads as UTF-8 (plat::foreign_encoding), is refused as no CP932 text. After the first failure
// every call returns false and leaves its argument alone.
class RecordReader {
public:
  explicit RecordReader(const std::vector<std::string>& cp932_lines,
                        RowForm form = RowForm::Written);

  // Takes the next line as an item line of `values` values; fails at the file's end or when the
  // line holds another number of values, naming what it expected and what it found.
  bool ItemLine(int values);
  // The next value of the item line taken last.
  bool Int(int& v);             // a whole number (no fraction), within -32768..32767
  bool Dbl(double& v);          // a finite number
  bool Str(std::string& utf8);  // a quoted or bare string item
  bool Text(std::string& utf8); // the next line, whole
  // True when no line of the file's content is left.
  bool AtEnd() const;
  // Fails when a line of content follows the line read last.
  void EndOfFile();
  void Fail(std::string reason);
  // A failure of the item read last, named by the line it came from.
  void FailItem(std::string reason);
  // A failure of an item of an earlier line (1-based), judged once later lines were read. It
  // stands only where the rest of the file reads: a shifted or stray line later on is the
  // file's fault first (TakeEarlierFailure).
  void FailAt(int line, std::string reason);
  // At the end of a reading pass: the failure FailAt kept, where nothing else failed.
  void TakeEarlierFailure();

  bool ok() const { return issue_.reason.empty(); }
  const FileIssue& issue() const { return issue_; }
  // 1-based number of the line the next item comes from.
  int line_no() const;

private:
  bool Field(plat::LineField& field);

  const std::vector<std::string>& lines_;
  RowForm form_;
  plat::TextContent content_;
  size_t li_ = 0;                       // the next line to take
  std::vector<plat::LineField> fields_; // of the item line taken last
  size_t fi_ = 0;                       // its next value
  bool in_item_line_ = false;
  FileIssue issue_;
  FileIssue earlier_; // FailAt's, until the pass ends
};

// Elements 0..n-1 as one item line; n = 0 writes nothing.
void WriteDoubles1D(std::span<const double> a, int n, RecordWriter& out);
// One item line per row i = 0..rows-1 with the elements (i, 0)..(i, cols-1).
template <std::size_t R, std::size_t C>
void WriteDoubles2D(const std::array<std::array<double, C>, R>& a, int rows, int cols,
                    RecordWriter& out) {
  if (rows < 0 || rows > static_cast<int>(R) || cols < 0 || cols > static_cast<int>(C))
    return out.Fail("配列の大きさを超えています。");
  for (int i = 0; i < rows; ++i)
    WriteDoubles1D(a[i], cols, out);
}

// Elements 0..n-1 from one item line of n values; false on a read error or n beyond the array.
bool ReadDoubles1D(std::span<double> a, int n, RecordReader& in);
// One item line of cols values per row i = 0..rows-1.
template <std::size_t R, std::size_t C>
bool ReadDoubles2D(std::array<std::array<double, C>, R>& a, int rows, int cols, RecordReader& in) {
  if (rows < 0 || rows > static_cast<int>(R) || cols < 0 || cols > static_cast<int>(C)) {
    in.Fail("配列の大きさを超えています。");
    return false;
  }
  for (int i = 0; i < rows; ++i)
    if (!ReadDoubles1D(a[i], cols, in))
      return false;
  return true;
}

} // namespace qlv
