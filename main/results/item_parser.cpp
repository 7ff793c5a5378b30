/*
 * Passes each read to the item reader unless a failure is already recorded, and turns a refused
 * read into a message naming the item and the form expected. The flag and the message are set in
 * Fail alone, which is why the first problem stands whatever follows.
 */
#include "main/results/item_parser.h"

#include "platform/numtext.h"

namespace qlv {

// Empty input passes here; the first read then reports that the file ends.
ItemParser::ItemParser(std::string_view cp932_bytes) : items_(cp932_bytes) {
  if (!cp932_bytes.empty() && cp932_bytes.back() != '\n')
    Fail("the last line has no line end: the file was cut short");
}

void ItemParser::Fail(const std::string& problem) {
  if (failed_)
    return;
  failed_ = true;
  problem_ = plat::fmt("line %d: ", items_.Line()) + problem;
}

void ItemParser::Missing(const char* what, const char* form) {
  // AtEnd moves past blanks and line ends before Fail asks for the line, so the message names the
  // line where the item was expected.
  Fail(std::string(items_.AtEnd() ? "the file ends before " : "no ") + form + " for " + what);
}

void ItemParser::Int(int& out, const char* what) {
  if (!failed_ && !items_.Int(out))
    Missing(what, "integer");
}

void ItemParser::Double(double& out, const char* what) {
  if (!failed_ && !items_.Double(out))
    Missing(what, "number");
}

void ItemParser::Text(std::string& out, const char* what) {
  if (!failed_ && !items_.Text(out))
    Missing(what, "quoted text");
}

void ItemParser::LineEndText(std::string& out, const char* what) {
  if (!failed_ && !items_.LineEndText(out))
    Missing(what, "quoted text");
}

void ItemParser::IntIn(int& out, int lo, int hi, const char* what) {
  // Read into a local first, so a value outside the range does not reach out.
  int v = 0;
  Int(v, what);
  if (failed_)
    return;
  if (v < lo || v > hi) {
    Fail(plat::fmt("%s is %d, outside %d..%d", what, v, lo, hi));
    return;
  }
  out = v;
}

void ItemParser::SkipLine(const char* what) {
  if (!failed_ && !items_.SkipLine())
    Fail(std::string("the file ends before ") + what);
}

} // namespace qlv
