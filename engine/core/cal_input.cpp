/*
 * Reads a comma-separated data file line by line and keeps the first failure as a message for the
 * user. CalInput loads the whole file when constructed and gives out its lines in order, while
 * LineItems takes typed values from the front of one line. A caller checks values through
 * CalInput, which adds the file's label and the current line number to the message. The run ends
 * when stop_on_failure is called, not at the moment a failure is recorded.
 */
#include "engine/core/cal_input.h"

#include <algorithm>
#include <cstring>

#include "engine/core/engine_run.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace eng {

bool LineItems::next_item() {
  if (!open_)
    return false;
  if (!first_) {
    // Each item after the first must be preceded by a comma. In "3,4.5" taking 3 leaves ",4.5",
    // and the comma is removed before 4.5 is read. Once the line is closed, later takes fail too.
    if (rest_.empty() || rest_.front() != ',') {
      open_ = false;
      return false;
    }
    rest_.remove_prefix(1);
  }
  first_ = false;
  return true;
}

void LineItems::take(std::int32_t& v) {
  long n = 0;
  std::size_t used = 0;
  if (!next_item() || !plat::scan_int(rest_, n, &used)) {
    open_ = false;
    return;
  }
  v = static_cast<std::int32_t>(n);
  rest_.remove_prefix(used);
}

void LineItems::take(std::int16_t& v) {
  // Reads through the 32-bit version into a copy, so a failed item leaves v unchanged.
  std::int32_t n = v;
  bool was_open = open_;
  take(n);
  if (was_open && open_)
    v = static_cast<std::int16_t>(n);
}

void LineItems::take(double& v) {
  std::size_t used = 0;
  if (!next_item() || !plat::scan_double(rest_, v, &used)) {
    open_ = false;
    return;
  }
  rest_.remove_prefix(used);
}

void LineItems::take(float& v) {
  std::size_t used = 0;
  if (!next_item() || !plat::scan_float(rest_, v, &used)) {
    open_ = false;
    return;
  }
  rest_.remove_prefix(used);
}

CalInput::CalInput(std::string_view file, std::string_view label) : file_(file), label_(label) {
  // When the file cannot be read, found_ stays false and message() reports it as missing, whatever
  // error_ holds.
  if (auto lines = plat::read_lines(plat::here(file))) {
    found_ = true;
    lines_ = std::move(*lines);
  }
}

std::string CalInput::message() const {
  if (!found_)
    return label_ + " (" + file_ +
           ") が見つかりません。\nインストールが正常に行われていない可能性があります。";
  return error_;
}

void CalInput::stop_on_failure() const {
  if (failed())
    fatal(message());
}

std::string_view CalInput::line() {
  if (!error_.empty() || next_ >= lines_.size()) {
    if (error_.empty())
      fail(label_ + " (" + file_ + ") が途中で終わっています。\n" +
           std::to_string(lines_.size() + 1) + " 行目がありません。");
    return {};
  }
  // Once advanced, next_ equals the 1-based number of the line given out, which count_ok and
  // reject print.
  return lines_[next_++];
}

// Both limits are allowed. A value outside them is recorded as a failure, and false tells the
// caller not to use it.
bool CalInput::count_ok(long value, long lo, long hi, std::string_view what) {
  if (value >= lo && value <= hi)
    return true;
  fail(label_ + " (" + file_ + ") " + std::to_string(next_) + " 行目の" + std::string(what) + " " +
       std::to_string(value) + " が範囲 " + std::to_string(lo) + "～" + std::to_string(hi) +
       " を外れています。");
  return false;
}

void CalInput::reject(long value, std::string_view what) {
  fail(label_ + " (" + file_ + ") " + std::to_string(next_) + " 行目の" + std::string(what) + " " +
       std::to_string(value) + " は読み込めません。");
}

void CalInput::fail_with(std::string_view detail) {
  fail(label_ + " (" + file_ + ") " + std::string(detail));
}

void CalInput::copy_name(std::string_view text, char* field, std::size_t size, int width) {
  std::string s(text.substr(0, text.find('\0')));
  // Leaves room for the terminating zero: a field of 9 bytes takes at most 8, even with a width of
  // 20. size must be at least 1.
  plat::sjis_cut(s, std::min(width, static_cast<int>(size) - 1));
  std::memset(field, 0, size);
  std::memcpy(field, s.data(), s.size());
}

void CalInput::fail(std::string text) {
  // The first failure is kept, and later ones do not replace it.
  if (error_.empty())
    error_ = std::move(text);
}

} // namespace eng
