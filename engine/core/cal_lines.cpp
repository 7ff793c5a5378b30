/*
 * Holds a calculation input file as whole lines and takes comma-separated items from a line the
 * way sscanf does, checking them on the way. CalLines hands out the lines in order; LineItems
 * walks one of them, leaves a field alone when its item does not convert, and passes real values
 * back to its CalLines to be held to their domains. A value out of its range ends the run through
 * fatal, with a message naming the line. Two optional logs, shared by all readers, record the
 * items and codes met.
 */
#include "engine/core/cal_lines.h"

#include <climits>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/engine_run.h"
#include "engine/core/input_codes.h"
#include "engine/core/input_domains.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace eng {
namespace {

// Borrowed from the caller and never freed here; null switches the recording off.
std::vector<ReadItem>* item_log = nullptr;
std::vector<CodeCheck>* code_log = nullptr;
// When false, judge_at holds values only to the size part of their domain.
bool domains_judged = true;

} // namespace

void set_read_item_log(std::vector<ReadItem>* log) {
  item_log = log;
}

void set_domain_judging(bool on) {
  domains_judged = on;
}

void set_code_log(std::vector<CodeCheck>* log) {
  code_log = log;
}

void LineItems::log_item(bool real) const {
  if (item_log && file_)
    item_log->push_back({file_->file_name(), file_->line_no(), position_, real, nullptr, false});
}

// position_ moves on even after the line has stopped, while converted_ counts only items that were
// read: on "1,x,3" the third call leaves position_ at 3 and converted_ at 1. A judgement can
// therefore still name an item that was never reached.
bool LineItems::at_item() {
  ++position_;
  if (stopped_)
    return false;
  if (converted_ > 0) {
    // the format's comma matches only a comma right after the previous item
    if (rest_.empty() || rest_.front() != ',') {
      stopped_ = true;
      return false;
    }
    rest_.remove_prefix(1);
  }
  return true;
}

LineItems& LineItems::operator()(int& v) {
  if (!at_item())
    return *this;
  long x = 0;
  size_t used = 0;
  if (!plat::scan_int(rest_, x, &used)) {
    stopped_ = true;
    return *this;
  }
  // an out-of-range "%d" has no defined value; the nearest int is the least surprising one
  v = x > INT_MAX ? INT_MAX : x < INT_MIN ? INT_MIN : static_cast<int>(x);
  log_item(false);
  rest_.remove_prefix(used);
  ++converted_;
  return *this;
}

template <class T, class Scan> LineItems& LineItems::real(T& v, Scan scan) {
  if (!at_item())
    return *this;
  size_t used = 0;
  const plat::RealScan got = scan(rest_, v, &used);
  // Refused text ends the run when a file is attached; without one it only stops the line, as text
  // that is no number does.
  if (got == plat::RealScan::refused && file_)
    file_->fail(plat::fmt("%d 行目の %d 番目の項目「%s」は数値として読めません。", file_->line_no(),
                          converted_ + 1, plat::quoted_item(rest_.substr(0, used)).c_str()));
  if (got != plat::RealScan::number) {
    stopped_ = true;
    return *this;
  }
  log_item(true);
  // Kept for the float overload, which reads the same text again in double precision.
  item_text_ = rest_.substr(0, used);
  rest_.remove_prefix(used);
  ++converted_;
  return *this;
}

LineItems& LineItems::operator()(double& v) {
  return kept(v, dom::value, false);
}

LineItems& LineItems::operator()(double& v, const ItemDomain& d, bool judged) {
  return kept(v, d, judged);
}

// A kept item is at least a number of bounded size; judged, it is held to its domain even when
// it did not convert and keeps the value it had.
LineItems& LineItems::kept(double& v, const ItemDomain& d, bool judged) {
  // A rise of converted_ is the sign that real() has read the item.
  const int before = converted_;
  real(v, plat::scan_double_checked);
  const bool got = converted_ > before;
  if (!file_)
    return *this;
  if (!judged && !file_->holds_sizes())
    return *this;
  // back() is this item's own record only if it converted; otherwise real() logged nothing and
  // back() would belong to an earlier item.
  if (got && item_log) {
    item_log->back().domain = &d;
    item_log->back().judged = judged;
  }
  if (judged)
    file_->judge(v, d, position_);
  else if (got)
    file_->judge(v, size_only(d), position_);
  return *this;
}

// Reads through the int overload and keeps the low 16 bits, so 70000 comes out as 4464.
LineItems& LineItems::operator()(std::int16_t& v) {
  int x = v;
  int before = converted_;
  (*this)(x);
  if (converted_ > before)
    v = static_cast<std::int16_t>(x);
  return *this;
}

LineItems& LineItems::operator()(float& v) {
  return (*this)(v, dom::value);
}

LineItems& LineItems::operator()(float& v, const ItemDomain& d) {
  const int before = converted_;
  real(v, plat::scan_float_checked);
  if (file_ && file_->holds_sizes() && converted_ > before) {
    if (item_log)
      item_log->back().domain = &d;
    // The bound holds for the value as written as well: single precision keeps 1e15 as
    // 9.99999987e14, below the bound, and the drawings would carry it on.
    double written = v;
    plat::scan_double(item_text_, written);
    file_->judge(written, size_only(d), position_);
    file_->judge(v, size_only(d), position_);
  }
  return *this;
}

// Steps over an integer nobody keeps; text that is no integer still stops the line here.
LineItems& LineItems::pass_int() {
  int dummy = 0;
  return (*this)(dummy);
}

CalLines::CalLines(std::string_view file_name, std::string label)
    : file_name_(file_name), label_(std::move(label)) {
  const std::filesystem::path path = plat::here(file_name);
  auto lines = plat::read_lines(path);
  if (!lines) {
    // A file that is there but cannot be read is no missing installation.
    if (plat::path_missing(path))
      fatal(label_ + " が見つかりません。\nインストールが正常に行われていない可能性があります。");
    fail("ファイルはありますが読み込めません。読み取りの権限を確認してください。");
  }
  lines_ = std::move(*lines);
}

// The view points into lines_, so it must not outlive this object.
std::string_view CalLines::next() {
  if (ended())
    fail(plat::fmt("ファイルが %d 行目で終わっています。", line_no()));
  return lines_[next_++];
}

void CalLines::pass(int n) {
  for (int i = 0; i < n; ++i)
    next();
}

void CalLines::text(char* field, int size, int width) {
  std::string s(next());
  // size counts the closing zero: a field of 21 bytes takes at most 20, whatever width asks.
  if (width > size - 1)
    width = size - 1;
  plat::sjis_cut(s, width);
  std::memcpy(field, s.data(), s.size());
  field[s.size()] = '\0';
}

void CalLines::check_count(int value, int max, std::string_view what, int position) const {
  judge_whole(line_no(), position, value, 0, max, what, true);
}

void CalLines::check_count(int value, int lo, int hi, std::string_view what, int position) const {
  judge_whole(line_no(), position, value, lo, hi, what, true);
}

void CalLines::check_code(int value, int lo, int hi, std::string_view what, int position) const {
  judge_whole(line_no(), position, value, lo, hi, what, false);
}

void CalLines::check_code(int value, const ItemCode& c, int position) const {
  judge_whole(line_no(), position, value, c.lo, c.hi, c.name, false);
}

void CalLines::check_code_at(int line, int position, int value, int lo, int hi,
                             std::string_view what) const {
  judge_whole(line, position, value, lo, hi, what, false);
}

void CalLines::judge_whole(int line, int position, int value, int lo, int hi, std::string_view what,
                           bool count) const {
  // Logged before the test, so a value that ends the run is in the log as well. Both bounds belong
  // to the range.
  if (code_log)
    code_log->push_back({file_name_, line, position, std::string(what), lo, hi, value, count});
  if (value < lo || value > hi)
    fail(plat::fmt("%d 行目の%.*s %d が範囲 (%d～%d) を外れています。", line,
                   static_cast<int>(what.size()), what.data(), value, lo, hi));
}

void CalLines::judge(double v, const ItemDomain& d, int position) const {
  judge_at(line_no(), position, v, d);
}

void CalLines::judge_at(int line, int position, double v, const ItemDomain& d,
                        std::string_view detail) const {
  // A value judged after the reading has moved past its line may stand in the log as unjudged; its
  // record is found by file, line and position and marked.
  if (item_log && line != line_no())
    for (ReadItem& item : *item_log)
      if (item.file == file_name_ && item.line == line && item.position == position)
        item.judged = true;
  const ItemDomain rule = domains_judged ? d : size_only(d);
  const std::string tail = domain_violation(v, rule);
  if (!tail.empty())
    fatal(plat::fmt("%s の %d 行目 %d 番目の%s%.*s%s", label_.c_str(), line, position, rule.name,
                    static_cast<int>(detail.size()), detail.data(), tail.c_str()));
}

void CalLines::fail(const std::string& detail_utf8) const {
  fatal(label_ + " の読み込みに失敗しました。\n" + detail_utf8);
}

} // namespace eng
