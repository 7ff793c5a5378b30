#include "report_files/report_text.h"

#include <charconv>
#include <cstring>

#include "platform/cp932.h"
#include "platform/numtext.h"

namespace eng {
namespace {

// Writers place thousands of templates and fields: their record lines are put together on the
// stack, "$%d" and "%02d" typed here rather than parsed by the formatter for each.

// "$<code>", with a kind letter after the "$" unless kind is 0.
std::string_view directive(char (&head)[16], char kind, int code) {
  char* p = head;
  *p++ = '$';
  if (kind != 0)
    *p++ = kind;
  p = std::to_chars(p, head + sizeof head, code).ptr;
  return {head, static_cast<std::size_t>(p - head)};
}

// One line of the pieces, put together on the stack where it fits.
void put_line(plat::LineWriter& w, std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts)
    size += part.size();
  char line[160];
  if (size > sizeof line) {
    std::string long_line;
    long_line.reserve(size);
    for (std::string_view part : parts)
      long_line.append(part);
    w.raw(long_line);
    return;
  }
  char* p = line;
  for (std::string_view part : parts) {
    if (!part.empty())
      std::memcpy(p, part.data(), part.size());
    p += part.size();
  }
  w.raw(std::string_view(line, size));
}

// n blanks: a view of a constant where it is long enough, else of spare.
std::string_view blanks(int n, std::string& spare) {
  static constexpr std::string_view kBlanks = "                                ";
  if (n <= 0)
    return {};
  if (static_cast<std::size_t>(n) <= kBlanks.size())
    return kBlanks.substr(0, static_cast<std::size_t>(n));
  spare.assign(static_cast<std::size_t>(n), ' ');
  return spare;
}

} // namespace

void pdt_heading(plat::LineWriter& w, int level, std::string_view text) {
  char head[16];
  put_line(w, {directive(head, 'M', level), " ", text});
}

void pdt_title_heading(plat::LineWriter& w, int level, std::string_view text) {
  char head[16];
  put_line(w, {directive(head, 'N', level), " ", text});
}

void pdt_template(plat::LineWriter& w, int code, FormName templ) {
  char head[16];
  put_line(w, {directive(head, 0, code), "  ", templ.text()});
}

std::string pdt_template_text(int code, FormName templ) {
  char head[16];
  return std::string(directive(head, 0, code)) + "  " + templ.str();
}

void pdt_template_closing(plat::LineWriter& w, int code, FormName templ) {
  char head[16];
  put_line(w, {directive(head, 0, code), "  ", templ.text(), " /F"});
}

void pdt_table_head(plat::LineWriter& w, FormName templ) {
  put_line(w, {"$H  ", templ.text()});
}

void pdt_template_figure(plat::LineWriter& w, int code, FormName templ, std::string_view figure,
                         int gap) {
  // A reader splits the parts by blanks, so the gap only keeps the reports as they were.
  char head[16];
  std::string spare;
  put_line(w, {directive(head, 0, code), "  ", templ.text(), blanks(gap, spare), figure});
}

void pdt_figure(plat::LineWriter& w, int code, std::string_view figure) {
  char head[16];
  std::string spare;
  put_line(w, {directive(head, 0, code), blanks(18, spare), figure});
}

void pdt_reserve(plat::LineWriter& w, int lines) {
  w.fmt("$R  %d", lines);
}

void pdt_end(plat::LineWriter& w) {
  w.raw("$E");
}

void pdt_field_head(plat::LineWriter& w, int field_no) {
  // "%02d  ": the two digits of the field numbers 00 to 93; any other number as %02d gives it.
  char head[16];
  char* p = head;
  if (field_no >= 0 && field_no < 10)
    *p++ = '0';
  p = std::to_chars(p, head + sizeof head, field_no).ptr;
  *p++ = ' ';
  *p++ = ' ';
  w.raw_no_eol(std::string_view(head, static_cast<std::size_t>(p - head)));
}

void pdt_field(plat::LineWriter& w, int field_no, std::string_view text) {
  pdt_field_head(w, field_no);
  w.raw(text);
}

void pdt_lines(plat::LineWriter& w, int code, std::initializer_list<std::string_view> texts) {
  pdt_template(w, code, forms::lines(static_cast<int>(texts.size())));
  int n = 0;
  for (std::string_view t : texts) {
    if (!t.empty())
      pdt_field(w, n, t);
    ++n;
  }
}

std::string pdt_sub(std::string_view text) {
  return "$S" + std::string(text) + "$Z";
}

std::string pdt_header_line(const int ymd[3], const int hms[3], std::string_view name) {
  return plat::fmt("%4d%4d%4d%4d%4d%4d        ", ymd[0], ymd[1], ymd[2], hms[0], hms[1], hms[2]) +
         std::string(name);
}

} // namespace eng
