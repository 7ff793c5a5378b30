// Reads the items of an exchange file in order and remembers the first thing that went wrong,
// so a reader can take item after item and look once at the end of each record.
#pragma once

#include <string>
#include <string_view>

#include "main/results/exchange_file.h"
#include "main/results/exchange_items.h"

namespace qlv {

class ItemParser {
public:
  // Every line of an exchange file ends with its line end; a file whose last line has none was
  // cut short, perhaps inside a number that would still read, and fails at once.
  explicit ItemParser(std::string_view cp932_bytes);

  // Each reads the next item into out; after a failure nothing more is read and out is left.
  void Int(int& out, const char* what);
  void Double(double& out, const char* what);
  void Text(std::string& out, const char* what);
  // A name that ends its line (see ExchangeItems::LineEndText).
  void LineEndText(std::string& out, const char* what);
  // An integer within lo..hi.
  void IntIn(int& out, int lo, int hi, const char* what);
  void SkipLine(const char* what);
  void Fail(const std::string& problem);

  bool AtEnd() { return failed_ || items_.AtEnd(); }
  // Line of the reader's position, from 1: after AtEnd, the line of the next item.
  int Line() const { return items_.Line(); }
  bool Failed() const { return failed_; }
  const std::string& Problem() const { return problem_; }

  // The status of a whole reading: Ok, or Damaged with the problem.
  template <class T> void Close(ExchangeRead<T>& out) const {
    out.Status = failed_ ? ExchangeStatus::Damaged : ExchangeStatus::Ok;
    out.Problem = problem_;
  }

private:
  void Missing(const char* what, const char* form);

  ExchangeItems items_;
  bool failed_ = false;
  std::string problem_;
};

} // namespace qlv
