// Line-by-line reading of the calculation-input files. Every read takes one whole line and
// parses it from its start with one format, as the engine has always read these files: items that
// do not convert leave their fields as they were, items beyond the format are ignored. A file that
// ends early or a count beyond its table fails the reading; the first failure is kept as the
// message the reader shows before the run ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// What the messages call the block, study-point and earth-pressure input files.
inline constexpr std::string_view kCalInputLabel = "初期条件設定ファイル";

// The items of one line, taken in order the way sscanf("%d,%lf,...") takes them: parsing stops
// at the first item that does not convert or that does not follow a comma.
class LineItems {
public:
  explicit LineItems(std::string_view line) : rest_(line) {}

  void take(std::int16_t& v); // read as a 32-bit integer, kept in its low 16 bits
  void take(std::int32_t& v);
  void take(double& v);
  void take(float& v); // parsed straight into single precision
  template <class T, std::size_t N> void take(T (&a)[N]) {
    for (T& v : a)
      take(v);
  }

private:
  bool next_item();

  std::string_view rest_;
  bool open_ = true;
  bool first_ = true;
};

class CalInput {
public:
  // Reads the file of that bare name from the current folder (any case); label is the kind of
  // file that the messages name ("初期条件設定ファイル").
  CalInput(std::string_view file, std::string_view label);

  bool found() const { return found_; }
  bool failed() const { return !found_ || !error_.empty(); }
  // The message for a missing file, or the first failure of the reading.
  std::string message() const;
  // Shows the message and ends the run when the file is missing or its reading failed.
  void stop_on_failure() const;

  // The next whole line (without its line end). Past the end of the file the reading fails and
  // an empty line comes back, so nothing more is filled.
  std::string_view line();
  void skip(int lines = 1) {
    for (int i = 0; i < lines; ++i)
      line();
  }
  // One line of items into the fields, in order.
  template <class... F> void items(F&... fields) {
    LineItems it(line());
    (it.take(fields), ...);
  }
  // An array over consecutive lines of per_line items each, the last line holding the rest.
  template <class T, std::size_t N> void rows(T (&a)[N], int per_line) {
    for (std::size_t first = 0; first < N; first += per_line) {
      LineItems it(line());
      for (std::size_t i = first; i < N && i < first + per_line; ++i)
        it.take(a[i]);
    }
  }
  // A text line cut to width bytes (never inside a double-byte character) into a zero-ended
  // field.
  template <std::size_t N> void name(char (&field)[N], int width) {
    static_assert(N > 0);
    copy_name(line(), field, N, width);
  }
  // True when lo <= value <= hi; otherwise the reading fails with a message that names the
  // count (what, UTF-8) and the line it stands on.
  bool count_ok(long value, long lo, long hi, std::string_view what);
  // Fails the reading with a message that names a value the reader has no layout for.
  void reject(long value, std::string_view what);
  // Fails the reading with a message of its own after the name of the file.
  void fail_with(std::string_view detail);

private:
  static void copy_name(std::string_view text, char* field, std::size_t size, int width);
  void fail(std::string text);

  std::string file_;
  std::string label_;
  bool found_ = false;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::string error_;
};

} // namespace eng
