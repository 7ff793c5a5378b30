#include "engine/input/cal_lines.h"

#include <climits>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/engine_run.h"
#include "platform/cp932.h"
#include "platform/file_lookup.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "platform/plain_decimal.h"
#include "platform/record_lines.h"
#include "platform/text_file.h"
#include "rules/input_codes.h"
#include "rules/input_domains.h"

namespace eng {
namespace {

std::vector<ReadItem>* item_log = nullptr;
std::vector<CodeCheck>* code_log = nullptr;
bool domains_judged = true;

// The detail of a stop on a whole number outside its range.
std::string whole_outside(int line, std::string_view what, int value, int lo, int hi) {
  return plat::fmt("%d 行目の%.*s %d が範囲 (%d～%d) を外れています。", line,
                   static_cast<int>(what.size()), what.data(), value, lo, hi);
}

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

bool LineItems::at_item() {
  ++position_;
  if (file_)
    file_->items_read_ = position_;
  if (stopped_)
    return false;
  if (position_ > 1) {
    // the format's comma matches only a comma right after the previous item; read whole, an
    // item may have blanks after it
    if (file_)
      while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t'))
        rest_.remove_prefix(1);
    if (rest_.empty() || rest_.front() != ',') {
      stopped_ = true;
      return false;
    }
    rest_.remove_prefix(1);
  } else if (file_ && file_->item_line_values_ == 0) {
    stopped_ = true; // an empty line: its count is judged when the reader moves on
    return false;
  }
  return true;
}

void LineItems::refuse(std::string_view item, const char* kind) const {
  const std::string shown = plat::quoted_item(item);
  file_->fail(plat::fmt("%d 行目の %d 番目の項目「%s」は%sとして読めません。", file_->line_no(),
                        position_, shown.c_str(), kind) +
              plat::full_width_number_note(shown));
}

void LineItems::not_real(plat::RealScan got, size_t used) {
  if (got == plat::RealScan::refused && file_)
    refuse(rest_.substr(0, used), "数値");
  if (got == plat::RealScan::none && file_)
    refuse(rest_.substr(0, rest_.find(',')), "数値");
  stopped_ = true;
}

void LineItems::whole_item(std::string_view from_item, const char* kind) {
  if (!file_)
    return;
  std::string_view after = rest_;
  while (!after.empty() && (after.front() == ' ' || after.front() == '\t'))
    after.remove_prefix(1);
  if (!after.empty() && after.front() != ',')
    refuse(from_item.substr(0, from_item.find(',')), kind);
}

LineItems& LineItems::operator()(int& v) {
  if (!at_item())
    return *this;
  long x = 0;
  size_t used = 0;
  if (!plat::scan_int(rest_, x, &used)) {
    if (file_)
      refuse(rest_.substr(0, rest_.find(',')), "数値");
    stopped_ = true;
    return *this;
  }
  const std::string_view item = rest_;
  rest_.remove_prefix(used);
  whole_item(item, "整数");
  // an out-of-range "%d" has no defined value; the nearest int is the least surprising one
  v = x > INT_MAX ? INT_MAX : x < INT_MIN ? INT_MIN : static_cast<int>(x);
  if (item_log)
    log_item(false);
  ++converted_;
  return *this;
}

template <class T, class Scan> inline LineItems& LineItems::real(T& v, Scan scan, bool logged) {
  if (!at_item())
    return *this;
  size_t used = 0;
  if (!plat::scan_plain_decimal(rest_, v, used)) {
    const plat::RealScan got = scan(rest_, v, &used);
    if (got != plat::RealScan::number) {
      not_real(got, used);
      return *this;
    }
  }
  if (logged && item_log)
    log_item(true);
  item_text_ = rest_.substr(0, used);
  const std::string_view item = rest_;
  rest_.remove_prefix(used);
  whole_item(item, "数値");
  ++converted_;
  return *this;
}

LineItems& LineItems::operator()(double& v) {
  return kept(v, dom::value, false);
}

LineItems& LineItems::operator()(double& v, const ItemDomain& d, bool judged) {
  return kept(v, d, judged);
}

LineItems& LineItems::operator()(double& v, const ItemDomain& d, bool judged, lay::Kind kind) {
  return kept(v, d, judged, kind);
}

// A kept item is at least a number of bounded size; judged, it is held to its domain even when
// it did not convert and keeps the value it had.
inline LineItems& LineItems::kept(double& v, const ItemDomain& d, bool judged,
                                  std::optional<lay::Kind> kind) {
  const int before = converted_;
  real(v, plat::scan_double_checked);
  const bool got = converted_ > before;
  // A value the line does not hold is its count's fault, judged when the reader moves on.
  if (!file_ || (!got && stopped_))
    return *this;
  if (!judged && !file_->holds_sizes())
    return *this;
  if (got && item_log) {
    item_log->back().domain = &d;
    item_log->back().judged = judged;
  }
  // only a row typed into a box gains a print bound
  if (judged && kind && d.box)
    file_->judge(v, printed_as(d, *kind), position_);
  else if (judged)
    file_->judge(v, d, position_);
  else if (got)
    file_->judge(v, size_only(d), position_);
  return *this;
}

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
    size_t used = 0;
    if (!plat::scan_plain_decimal(item_text_, written, used))
      plat::scan_double(item_text_, written);
    file_->judge(written, size_only(d), position_);
    file_->judge(v, size_only(d), position_);
  }
  return *this;
}

LineItems& LineItems::pass_int() {
  int dummy = 0;
  return (*this)(dummy);
}

LineItems& LineItems::pass_real() {
  // Not logged: no calculation reads it, so no value of it is judged.
  double dummy = 0;
  return real(dummy, plat::scan_double_checked, false);
}

CalLines::CalLines(std::string_view file_name, std::string label)
    : file_name_(file_name), label_(std::move(label)) {
  const std::filesystem::path path = plat::here(file_name);
  std::optional<std::string> bytes = plat::read_file_bytes(path);
  if (!bytes) {
    // A file that is there but cannot be read is no missing installation.
    if (plat::path_missing(path))
      fatal(label_ + " が見つかりません。\nインストールが正常に行われていない可能性があります。");
    fail("ファイルはありますが読み込めません。読み取りの権限を確認してください。");
  }
  bytes_ = std::move(*bytes);
  lines_ = plat::split_line_views(bytes_);
  // Read as CP932, a mark or a UTF-8 name would become a text nobody wrote.
  if (const std::optional<plat::ForeignEncoding> e = plat::foreign_encoding(lines_))
    fail(plat::fmt("%d 行目: ", e->line) + e->text);
  const plat::TextContent content = plat::file_content(lines_);
  lines_.resize(content.lines);
  if (!lines_.empty())
    lines_.back() = lines_.back().substr(0, content.last_size);
}

std::string_view CalLines::next() {
  close_item_line();
  if (ended())
    fail(plat::fmt("ファイルが %d 行目で終わっています。", line_no()));
  return lines_[next_++];
}

LineItems CalLines::items() {
  const std::string_view line = next();
  item_line_open_ = true;
  item_line_values_ = plat::line_value_count(line);
  items_read_ = 0;
  return LineItems(line, this);
}

void CalLines::close_item_line() {
  if (!item_line_open_)
    return;
  if (items_read_ != item_line_values_)
    fail_value_count();
  item_line_open_ = false;
}

void CalLines::fail_value_count() const {
  const std::string_view line = lines_[static_cast<size_t>(line_no()) - 1];
  fail(plat::fmt("%d 行目: ", line_no()) +
       plat::value_count_text(items_read_, plat::line_fields(line)));
}

void CalLines::pass(int n) {
  for (int i = 0; i < n; ++i)
    next();
}

void CalLines::pass_items(int n) {
  LineItems it = items();
  for (int i = 0; i < n; ++i)
    it.pass_real();
}

void CalLines::end_of_file() {
  close_item_line();
  if (!ended())
    fail(plat::fmt("%d 行目: ", line_no() + 1) + plat::lines_after_end_text(line_no()));
}

void CalLines::text(char* field, int size, int width) {
  std::string s(next());
  if (width > size - 1)
    width = size - 1;
  plat::sjis_cut(s, width);
  std::memcpy(field, s.data(), s.size());
  field[s.size()] = '\0';
}

void CalLines::check_count(int value, int max, std::string_view what, int position) const {
  judge_whole(line_no(), position, value, 0, max, what, true);
}

void CalLines::fail_short_line() const {
  if (item_line_open_ && items_read_ > item_line_values_)
    fail_value_count();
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

void CalLines::check_code_at(const ItemPlace& at, int value, const ItemCode& c) const {
  if (at.line > 0)
    check_code_at(at.line, at.position, value, c.lo, c.hi, c.name);
}

void CalLines::check_code_in(std::string_view file_name, const std::string& label,
                             const ItemPlace& at, int value, const ItemCode& c) {
  if (at.line == 0)
    return;
  if (code_log)
    code_log->push_back(
        {std::string(file_name), at.line, at.position, c.name, c.lo, c.hi, value, false});
  if (!c.holds(value))
    fatal(label + " の読み込みに失敗しました。\n" +
          whole_outside(at.line, c.name, value, c.lo, c.hi));
}

void CalLines::judge_whole(int line, int position, int value, int lo, int hi, std::string_view what,
                           bool count) const {
  fail_short_line();
  if (code_log)
    code_log->push_back({file_name_, line, position, std::string(what), lo, hi, value, count});
  if (value < lo || value > hi)
    fail(whole_outside(line, what, value, lo, hi));
}

void CalLines::judge(double v, const ItemDomain& d, int position) const {
  // A value in its domain on a line not yet run short has nothing to say: the common case, asked
  // without the message's parts. (In d, it is in its size bound as well.)
  if (in_domain(v, d) && !(item_line_open_ && items_read_ > item_line_values_))
    return;
  judge_at(line_no(), position, v, d);
}

void CalLines::judge_at(int line, int position, double v, const ItemDomain& d,
                        std::string_view detail) const {
  if (line == line_no())
    fail_short_line();
  if (item_log && line != line_no())
    for (ReadItem& item : *item_log)
      if (item.file == file_name_ && item.line == line && item.position == position)
        item.judged = true;
  ItemDomain sized{};
  const ItemDomain* rule = &d;
  if (!domains_judged)
    rule = &(sized = size_only(d));
  if (in_domain(v, *rule))
    return;
  const std::string tail = domain_violation(v, *rule);
  const std::string shown(detail);
  fatal(plat::fmt("%s の %d 行目 %d 番目の%s%.*s%s", label_.c_str(), line, position, rule->name,
                  static_cast<int>(shown.size()), shown.c_str(), tail.c_str()));
}

void CalLines::fail(const std::string& detail_utf8) const {
  fatal(label_ + " の読み込みに失敗しました。\n" + detail_utf8);
}

} // namespace eng
