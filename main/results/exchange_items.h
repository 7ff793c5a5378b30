// Reading the engine's exchange files item by item: items are separated by commas or line
// ends, numbers may carry leading blanks, strings stand in double quotes. A record may be spread
// over several lines or written on one; both read alike.
#pragma once

#include <string>
#include <string_view>

namespace qlv {

class ExchangeItems {
public:
  explicit ExchangeItems(std::string_view cp932_bytes) : text_(cp932_bytes) {}

  // True when nothing but blanks and line ends remains.
  bool AtEnd();
  // Skips the rest of the current line, its line end included. False when the text has ended.
  bool SkipLine();

  // The next item as an integer, a number or a text (UTF-8; the quotes removed). False when the
  // text has ended or the item is not of that form; the reader then stays where it was.
  bool Int(int& out);
  bool Double(double& out);
  bool Text(std::string& out);
  // A name, the last item of its line: the engine writes names unescaped, so they may hold
  // quotes and commas; the name runs from its opening quote to the last quote of the line.
  bool LineEndText(std::string& out);

  // Line of the reader's position, from 1.
  int Line() const { return line_; }

private:
  // The raw text of the next item; quoted tells whether it stood in quotes.
  bool Next(std::string& item, bool& quoted);
  void SkipBlanks();
  // Runs read; when it fails the reader goes back to where it was.
  template <class F> bool Try(F read) {
    const std::size_t pos = pos_;
    const int line = line_;
    if (read())
      return true;
    pos_ = pos;
    line_ = line;
    return false;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

} // namespace qlv
