#include "main/results/exchange_items.h"

#include <climits>
#include <cmath>

#include "platform/cp932.h"
#include "platform/numtext.h"

namespace qlv {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

} // namespace

void ExchangeItems::SkipBlanks() {
  while (pos_ < text_.size() &&
         (IsBlank(text_[pos_]) || text_[pos_] == '\r' || text_[pos_] == '\n')) {
    if (text_[pos_] == '\n')
      ++line_;
    ++pos_;
  }
}

bool ExchangeItems::AtEnd() {
  SkipBlanks();
  return pos_ >= text_.size();
}

bool ExchangeItems::SkipLine() {
  if (pos_ >= text_.size())
    return false;
  std::size_t lf = text_.find('\n', pos_);
  pos_ = lf == std::string_view::npos ? text_.size() : lf + 1;
  if (lf != std::string_view::npos)
    ++line_;
  return true;
}

bool ExchangeItems::Next(std::string& item, bool& quoted) {
  SkipBlanks();
  if (pos_ >= text_.size())
    return false;
  quoted = text_[pos_] == '"';
  std::size_t p = pos_;
  if (quoted) {
    // A double quote never occurs inside a Shift-JIS double-byte character. The engine writes
    // names between quotes as they are, so a quote inside a name closes the item only where a
    // separator follows it.
    std::size_t close = text_.find('"', p + 1);
    while (close != std::string_view::npos) {
      std::size_t after = close + 1;
      while (after < text_.size() && IsBlank(text_[after]))
        ++after;
      if (after >= text_.size() || text_[after] == ',' || text_[after] == '\r' ||
          text_[after] == '\n')
        break;
      close = text_.find('"', close + 1);
    }
    if (close == std::string_view::npos)
      return false;
    item.assign(text_.substr(p + 1, close - p - 1));
    p = close + 1;
    while (p < text_.size() && IsBlank(text_[p]))
      ++p;
  } else {
    std::size_t end = p;
    while (end < text_.size() && text_[end] != ',' && text_[end] != '\r' && text_[end] != '\n')
      ++end;
    std::size_t last = end;
    while (last > p && IsBlank(text_[last - 1]))
      --last;
    item.assign(text_.substr(p, last - p));
    p = end;
  }
  // The separator: a comma, or the line end (left for the next item's blank skipping).
  if (p < text_.size() && text_[p] == ',')
    ++p;
  else if (p < text_.size() && text_[p] != '\r' && text_[p] != '\n')
    return false; // something after a closing quote
  pos_ = p;
  return true;
}

bool ExchangeItems::Int(int& out) {
  return Try([&] {
    std::string item;
    bool quoted = false;
    long v = 0;
    size_t used = 0;
    if (!Next(item, quoted) || quoted || !plat::scan_int(item, v, &used) || used != item.size() ||
        v < INT_MIN || v > INT_MAX)
      return false;
    out = static_cast<int>(v);
    return true;
  });
}

bool ExchangeItems::Double(double& out) {
  return Try([&] {
    std::string item;
    bool quoted = false;
    double v = 0;
    size_t used = 0;
    if (!Next(item, quoted) || quoted || !plat::scan_double(item, v, &used) ||
        used != item.size() || !std::isfinite(v))
      return false;
    out = v;
    return true;
  });
}

bool ExchangeItems::Text(std::string& out) {
  return Try([&] {
    std::string item;
    bool quoted = false;
    if (!Next(item, quoted) || !quoted)
      return false;
    out = plat::sj_to_utf8_lossy(item);
    return true;
  });
}

bool ExchangeItems::LineEndText(std::string& out) {
  return Try([&] {
    SkipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != '"')
      return false;
    std::size_t eol = text_.find('\n', pos_);
    if (eol == std::string_view::npos)
      eol = text_.size();
    std::size_t end = eol;
    if (end > pos_ && text_[end - 1] == '\r')
      --end;
    const std::size_t close = text_.rfind('"', end - 1);
    if (close == pos_)
      return false; // only the opening quote
    // After the closing quote only blanks and at most one comma may stand.
    std::size_t p = close + 1;
    while (p < end && IsBlank(text_[p]))
      ++p;
    if (p < end && text_[p] == ',')
      ++p;
    while (p < end && IsBlank(text_[p]))
      ++p;
    if (p != end)
      return false;
    out = plat::sj_to_utf8_lossy(text_.substr(pos_ + 1, close - pos_ - 1));
    pos_ = end;
    return true;
  });
}

} // namespace qlv
