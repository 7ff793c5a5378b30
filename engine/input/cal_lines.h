// Line-by-line reading of the engine's input files: whole lines, one fixed item format per line,
// counts checked against the tables' capacities, and a clear stop on a damaged file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layouts/layout.h"
#include "platform/numtext.h"

namespace eng {

class CalLines;
struct ItemCode;
struct ItemDomain;

// Where an item judged once later lines or files are read stands: its line (0: not in the file)
// and its position on it from 1.
struct ItemPlace {
  int line = 0, position = 0;
};

// Test seam: every numeric item the readers meet, in reading order. position counts the items of
// the line from 1; domain is the row that names a kept real item (nullptr for the others), judged
// whether the item was held to that row or to its size only.
struct ReadItem {
  std::string file;
  int line = 0;
  int position = 0;
  bool real = false;
  const ItemDomain* domain = nullptr;
  bool judged = false;
};
void set_read_item_log(std::vector<ReadItem>* log); // nullptr: none
// Test seam: off, every kept item is held to "finite and bounded" only, so that a test of where
// the items land can fill them with values no wall has.
void set_domain_judging(bool on);
// Test seam: every whole-number item a reader holds to a range, in reading order, with its place
// (position counts the items of the line from 1); count for a count of lines or items that
// follow, whose change moves the lines after it.
struct CodeCheck {
  std::string file;
  int line = 0;
  int position = 0;
  std::string name;
  int lo = 0, hi = 0, value = 0;
  bool count = false;
};
void set_code_log(std::vector<CodeCheck>* log); // nullptr: none

// The items of one line, read in the manner of sscanf("%d,%lf,..."). Without the file it came
// from, conversion stops at the first item that does not read and items that were not converted
// keep their values. With its file the line holds exactly the items read from it, each one whole:
// an item that is no number (also one that sscanf would take as nan, infinity or a hexadecimal
// number, or an integer item with a fraction) stops the run naming the line and item, and a line
// with more or fewer values than the items read stops it once the reader moves on (CalLines).
class LineItems {
public:
  explicit LineItems(std::string_view line, CalLines* file = nullptr) : rest_(line), file_(file) {}

  LineItems& operator()(int& v);
  LineItems& operator()(double& v);       // held to dom::value
  LineItems& operator()(std::int16_t& v); // read as an int, kept in its low 16 bits
  LineItems& operator()(float& v);        // parsed straight into single precision; dom::value
  // Parsed into single precision and held to its size, named by d.
  LineItems& operator()(float& v, const ItemDomain& d);
  // A kept item judged against its domain when judged is true (a value that did not convert is
  // judged as it stays): outside it the run stops naming the item and the line. Not judged, it
  // is held to its size only, under the same name.
  LineItems& operator()(double& v, const ItemDomain& d, bool judged = true);
  // A value typed into a box: judged, it is held to the print bound of its field's kind as well
  // (printed_as).
  LineItems& operator()(double& v, const ItemDomain& d, bool judged, lay::Kind kind);
  template <class T, std::size_t N> LineItems& operator()(T (&a)[N]) {
    return each(a, static_cast<int>(N));
  }
  template <class T, std::size_t N>
  LineItems& operator()(T (&a)[N], const ItemDomain& d, bool judged = true) {
    return each(a, static_cast<int>(N), d, judged);
  }
  // An item that is read (so that the following ones are reached) and not kept.
  LineItems& pass_int();
  LineItems& pass_real();
  template <class T> LineItems& each(T* v, int n) {
    for (int i = 0; i < n; ++i)
      (*this)(v[i]);
    return *this;
  }
  template <class T> LineItems& each(T* v, int n, const ItemDomain& d, bool judged = true) {
    for (int i = 0; i < n; ++i)
      (*this)(v[i], d, judged);
    return *this;
  }
  int converted() const { return converted_; }

private:
  bool at_item(); // past the comma before every item but the first
  void log_item(bool real) const;
  // With the file: stops the run naming the item, which does not read as a whole `kind`.
  [[noreturn]] void refuse(std::string_view item, const char* kind) const;
  void whole_item(std::string_view from_item, const char* kind); // with the file: all of it read
  // A real item that is no number: with the file, the stop naming it; without, the end of the
  // conversion.
  [[gnu::cold]] void not_real(plat::RealScan got, std::size_t used);
  [[gnu::always_inline]] inline LineItems& kept(double& v, const ItemDomain& d, bool judged,
                                                std::optional<lay::Kind> kind = std::nullopt);
  template <class T, class Scan>
  [[gnu::always_inline]] inline LineItems& real(T& v, Scan scan, bool logged = true);
  std::string_view rest_;
  std::string_view item_text_; // of the real item last converted
  CalLines* file_;
  int converted_ = 0;
  int position_ = 0; // of the item last met, from 1
  bool stopped_ = false;
};

// One input file of the program folder, its lines taken in order. Every stop goes through
// eng::fatal with a message that names the file by its label, e.g.
// "条件設定ファイル (VNQJKN.CAL)". An item line holds exactly the items read from it (checked when
// the reader takes the next line or ends the file), a text line is taken whole, and a file that
// begins with a byte-order mark is no CP932 text. A DOS end-of-file mark and one empty last line
// are no lines of the file.
class CalLines {
public:
  // Reads the file of that name in the current folder (matched without case); a missing file
  // is the fatal error "<label> が見つかりません。" with the installation hint, one that is there
  // but cannot be read (no permission, a folder) the read failure of fail().
  CalLines(std::string_view file_name, std::string label);
  // The lines are views into the file's bytes, kept here.
  CalLines(const CalLines&) = delete;
  CalLines& operator=(const CalLines&) = delete;

  bool ended() const { return next_ >= lines_.size(); }   // no line left
  int line_no() const { return static_cast<int>(next_); } // number of the line last taken

  // The next line; a file that ends here is a fatal error.
  std::string_view next();
  // The next line as an item line.
  LineItems items();
  void pass(int n = 1); // text lines taken whole and not kept
  // An item line of n values, read and not kept.
  void pass_items(int n);
  // The file's last line was read: a line after it is a fatal error.
  void end_of_file();
  // n values over consecutive lines of per_line items each, the last line holding the rest. Each
  // is read as a single item with the arguments d: none, or a domain that judges a double and
  // holds a float to its size under its name.
  template <class T, class... D> void rows(T* v, int n, int per_line, const D&... d) {
    for (int i = 0; i < n; i += per_line) {
      LineItems it = items();
      for (int k = i; k < n && k < i + per_line; ++k)
        it(v[k], d...);
    }
  }
  template <class T, std::size_t N, class... D> void rows(T (&a)[N], int per_line, const D&... d) {
    rows(static_cast<T*>(a), static_cast<int>(N), per_line, d...);
  }

  // A name line into a zero-ended field of size bytes, cut to at most width bytes without
  // splitting a double-byte character (width is lowered to size - 1 if larger).
  void text(char* field, int size, int width);

  // A count of the line just read, item `position`: outside 0..max it is a fatal error, since it
  // would lead to reading or writing beyond a table. what names the count in the message.
  void check_count(int value, int max, std::string_view what = "個数", int position = 1) const;
  // A count that the file keeps from lo (a count of lines plus one).
  void check_count(int value, int lo, int hi, std::string_view what, int position = 1) const;
  // A code of the line just read with a fixed set of values lo..hi: outside it is a fatal
  // error with the same message as a count's.
  void check_code(int value, int lo, int hi, std::string_view what, int position = 1) const;
  void check_code(int value, const ItemCode& c, int position = 1) const;
  // The same for an item of an earlier line.
  void check_code_at(int line, int position, int value, int lo, int hi,
                     std::string_view what) const;
  // The same against a code's row; nothing where the item is not in the file.
  void check_code_at(const ItemPlace& at, int value, const ItemCode& c) const;
  // The same for an item of a file read before this one, whose use this file tells.
  static void check_code_in(std::string_view file_name, const std::string& label,
                            const ItemPlace& at, int value, const ItemCode& c);

  // Item position of the line just read against d: outside it the run stops with
  // "<label> の <line> 行目 <position> 番目の<name>が0以下か数値ではありません。" or the like.
  void judge(double v, const ItemDomain& d, int position) const;
  // The same for an item of an earlier line, read under d and not judged then because its use
  // was known only later; detail follows the item's name ("（常時）").
  void judge_at(int line, int position, double v, const ItemDomain& d,
                std::string_view detail = {}) const;

  const std::string& file_name() const { return file_name_; }

  // Every kept real item of the file is held to dom::value from here on (the calculation
  // inputs; other files have their own limits).
  void hold_sizes() { hold_sizes_ = true; }
  bool holds_sizes() const { return hold_sizes_; }

  // Stops the run with "<label> の読み込みに失敗しました。" and the detail on a second line.
  [[noreturn]] void fail(const std::string& detail_utf8) const;

private:
  void judge_whole(int line, int position, int value, int lo, int hi, std::string_view what,
                   bool count) const;
  friend class LineItems;
  // The item line taken last holds as many values as were read from it.
  void close_item_line();
  // A line that ran out of values before the items read from it is its count's fault first.
  void fail_short_line() const;
  [[noreturn]] void fail_value_count() const;

  std::string bytes_;
  std::vector<std::string_view> lines_;
  // The item line taken last, until the next line is taken: its values and the items read.
  bool item_line_open_ = false;
  int item_line_values_ = 0;
  int items_read_ = 0;
  std::string file_name_;
  std::string label_;
  size_t next_ = 0;
  bool hold_sizes_ = false;
};

} // namespace eng
