// One description per project file: a layout function walks the file line by line over the
// project's fields, and the LayoutIo it is given either writes those fields or reads them back.
// So the writer and the reader of a file cannot drift apart.
//
// A count that decides how many lines follow is a Range item: the writer refuses a count beyond
// its table and the reader stops with a message, and the loops that follow use Upto() so that
// they never leave the table even after a failure.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "layouts/layout.h"
#include "main/project/record_io.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "rules/input_codes.h"

namespace qlv::layout {

// One item of an item line, or a run of `count` items of one kind over consecutive array
// elements (an array is one entry, not one per element: a load then costs what its values
// cost, not an allocation per value).
struct Item {
  enum class Kind {
    Int,   // 16-bit integer field
    Range, // integer field that must lie within lo..hi
    Dbl,   // floating field, shortest form
    Fix3,  // floating field, "0.000" form
    Zero,  // the constant 0: written as an integer, read as any number and dropped
  };
  Kind kind;
  int* i = nullptr;
  double* d = nullptr;
  int lo = 0, hi = 0;
  const char* name = nullptr; // for the message of a Range item
  int count = 1;
  const eng::ItemCode* code = nullptr; // a Range item's code row: its label names it

  // Item k (0..count-1) of the run.
  Item At(int k) const {
    Item one = *this;
    one.count = 1;
    if (i)
      one.i = i + k;
    if (d)
      one.d = d + k;
    return one;
  }
};
using Items = std::vector<Item>;

// The number of values the items stand for.
inline int ValueCount(const Items& items) {
  int n = 0;
  for (const Item& it : items)
    n += it.count;
  return n;
}

inline Item I(int& v) {
  return {Item::Kind::Int, &v};
}
inline Item Range(int& v, int lo, int hi, const char* name) {
  return {Item::Kind::Range, &v, nullptr, lo, hi, name};
}
// A code held to the range lo..hi (by default its row's), the refusal naming its label and page.
inline Item Range(int& v, const eng::ItemCode& c) {
  Item it{Item::Kind::Range, &v, nullptr, c.lo, c.hi};
  it.code = &c;
  return it;
}
inline Item Range(int& v, int lo, int hi, const eng::ItemCode& c) {
  Item it = Range(v, c);
  it.lo = lo;
  it.hi = hi;
  return it;
}
// A code as the engine reads it: held to its row's range where no box shows it; any value
// where one does, kept as it is for a save to write back, which the check before a run then
// stops on naming the box, so that the project opens and the user mends it there.
inline Item Code(int& v, const eng::ItemCode& c) {
  return c.box ? I(v) : Range(v, c);
}
// The same, for a code whose box shows only with a marker file: `shown` whether it does.
inline Item Code(int& v, const eng::ItemCode& c, bool shown) {
  return shown ? I(v) : Code(v, c);
}
inline Item D(double& v) {
  return {Item::Kind::Dbl, nullptr, &v};
}
inline Item F3(double& v) {
  return {Item::Kind::Fix3, nullptr, &v};
}
// The constant 0 as one item.
inline Item Zero() {
  return {Item::Kind::Zero};
}
inline Items Zeros(int n) {
  if (n <= 0)
    return {};
  return {Item{Item::Kind::Zero, nullptr, nullptr, 0, 0, nullptr, n}};
}

// Elements from..from+n-1 of an array as one run of the items `one` makes (at() refuses a run
// beyond the array).
template <class T, std::size_t N>
Items RunOf(std::array<T, N>& a, int from, int n, Item (*one)(T&)) {
  if (n <= 0)
    return {};
  (void)a.at(from + n - 1);
  Item run = one(a.at(from));
  run.count = n;
  return {run};
}
template <std::size_t N> Items Is(std::array<int, N>& a, int from, int n) {
  return RunOf(a, from, n, I);
}
template <std::size_t N> Items Ds(std::array<double, N>& a, int from, int n) {
  return RunOf(a, from, n, D);
}
// Elements (from..from+n-1, col) of a two-dimensional array a[k][col].
template <std::size_t R, std::size_t C>
Items ColDs(std::array<std::array<double, C>, R>& a, int col, int from, int n) {
  Items v;
  v.reserve(static_cast<std::size_t>(std::max(n, 0)));
  for (int k = from; k < from + n; ++k)
    v.push_back(D(a.at(k).at(col)));
  return v;
}

// A count limited to 0..max for the loops that follow it.
inline int Upto(int n, int max) {
  return std::clamp(n, 0, max);
}

// How a text line is written and read.
struct TextForm {
  enum Mode {
    AsStored, // written and read unchanged; an empty text is an empty line
    Title,    // written unchanged, "untitled" when empty; trimmed when read
    Trimmed,  // trimmed and stored back before writing, `blanks` blanks when empty; trimmed when
              // read
  };
  Mode mode = AsStored;
  int blanks = 0;
};

// The text without blanks at either end.
std::string TrimName(std::string_view s);
// The refusal of a whole number v outside lo..hi, named by name ("件数" for nullptr).
std::string RangeText(const char* name, int v, int lo, int hi);
// The same for a code, named by its row's label and page.
std::string RangeText(const eng::ItemCode& c, int v, int lo, int hi);
std::string RangeText(const eng::ItemCode& c, int v);

// Where a written file holds each real member of the project: its line and place on the line
// (from 1), and the kind the file's statement gives the field.
struct MemberPlace {
  int line = 0, position = 0;
  lay::Kind kind = lay::Kind::other;
};
using MemberPlaces = std::map<const double*, MemberPlace>;

class LayoutIo {
public:
  // Writing: the layout's current data version is kDatVersion.
  explicit LayoutIo(RecordWriter& w) : w_(&w) {}
  // Reading a file of data version `version`.
  LayoutIo(RecordReader& r, int version) : r_(&r), version_(version) {}

  bool reading() const { return r_ != nullptr; }
  int version() const { return version_; }
  void set_version(int v) { version_ = v; }
  bool ok() const { return reading() ? r_->ok() : w_->ok(); }
  // Reading: no line of the file's content remains. Writing: never.
  bool AtEnd() const { return reading() && r_->AtEnd(); }
  void Fail(std::string reason);
  // Reading: a failure of the item read last, named by its line; of an item of an earlier line,
  // which stands where the rest of the file reads.
  // Writing: the writer's failure.
  void FailItem(std::string reason);
  void FailAt(int line, std::string reason);
  // Reading: whether a whole number of line `line` (0: not in the file) lies within the range of
  // its code, judged once later lines told that a calculation reads it; outside it is refused as
  // a Range item is. A code a box shows passes (see Code).
  bool FitsCodeAt(int line, int v, const eng::ItemCode& c);
  // Reading: the 1-based line the next item comes from; 0 when writing.
  int line_no() const { return reading() ? r_->line_no() : 0; }
  FileIssue issue() const { return reading() ? r_->issue() : w_->issue(); }
  // Writing: the lines written so far.
  int lines_written() const { return w_ ? w_->lines() : 0; }
  // Writing: where each real member goes, noted into places (nullptr: not noted).
  void NotePlaces(MemberPlaces* places) { places_ = places; }
  MemberPlaces* places() const { return reading() ? nullptr : places_; }

  // One item line made of the items and item lists given.
  template <class... P> void Line(P&&... parts) {
    if constexpr (sizeof...(P) > 0 && (std::is_same_v<std::decay_t<P>, Item> && ...)) {
      const Item all[] = {parts...}; // no allocation for a line of single items
      Put(all);
    } else if constexpr (sizeof...(P) == 1) {
      Put(parts...);
    } else {
      Items all;
      (Append(all, std::forward<P>(parts)), ...);
      Put(all);
    }
  }
  // The items cut into lines of `per` values, the last line holding the rest.
  void Cut(const Items& items, int per);
  // One text line.
  void Text(std::string& s, TextForm form);
  // An item line of one quoted string.
  void StrLine(std::string& s);

private:
  static void Append(Items& all, const Item& it) { all.push_back(it); }
  static void Append(Items& all, const Items& its) {
    all.insert(all.end(), its.begin(), its.end());
  }
  void Put(std::span<const Item> items);
  void WriteItem(const Item& it);
  void ReadItem(const Item& it);

  RecordWriter* w_ = nullptr;
  RecordReader* r_ = nullptr;
  int version_ = kDatVersion;
  MemberPlaces* places_ = nullptr;
};

// A writing pass of a layout: run(io) walks the layout; the file is appended to out when it was
// written whole, otherwise out is left alone and the reason handed to *issue.
template <class Run>
bool WritePass(plat::LineWriter& out, FileIssue* issue, Run run, MemberPlaces* places = nullptr) {
  RecordWriter w;
  LayoutIo io(w);
  io.NotePlaces(places);
  run(io);
  if (!w.ok()) {
    if (issue)
      *issue = w.issue();
    return false;
  }
  out.raw_no_eol(w.bytes());
  return true;
}

// Whether a file ends with the layout's last line, or may go on with parts the layout leaves
// unread (another program's file of the same family).
enum class FileEnd { AtLayoutEnd, MayGoOn };

// A reading pass of a layout over the lines of a file of data version `version`, its rows in the
// form given; the failure, if any, lands in issue.
template <class Run>
bool ReadPass(const std::vector<std::string>& lines, int version, FileIssue& issue, Run run,
              FileEnd end = FileEnd::AtLayoutEnd, RowForm form = RowForm::Written) {
  RecordReader r(lines, form);
  LayoutIo io(r, version);
  if (r.ok())
    run(io);
  if (end == FileEnd::AtLayoutEnd)
    r.EndOfFile();
  r.TakeEarlierFailure();
  issue = r.issue();
  return r.ok();
}

// After a failed reading pass: shows "FILE READ ERROR", the file name in brackets and the reason,
// with the exclamation icon and the file's caption.
void ShowReadError(const FileIssue& issue, const std::string& caption, std::string_view file_name,
                   UserMessages& msg);

} // namespace qlv::layout
