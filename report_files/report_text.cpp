#include "report_files/report_text.h"

#include "platform/cp932.h"
#include "platform/numtext.h"

namespace eng {
namespace {

std::string directive(char kind, int code) {
  return plat::fmt("$%c%d", kind, code);
}

std::string placement(int code) {
  return plat::fmt("$%d", code);
}

} // namespace

void pdt_heading(plat::LineWriter& w, int level, std::string_view text) {
  w.raw(directive('M', level) + " " + std::string(text));
}

void pdt_title_heading(plat::LineWriter& w, int level, std::string_view text) {
  w.raw(directive('N', level) + " " + std::string(text));
}

void pdt_template(plat::LineWriter& w, int code, FormName templ) {
  w.raw(pdt_template_text(code, templ));
}

std::string pdt_template_text(int code, FormName templ) {
  return placement(code) + "  " + templ.str();
}

void pdt_template_closing(plat::LineWriter& w, int code, FormName templ) {
  w.raw(pdt_template_text(code, templ) + " /F");
}

void pdt_table_head(plat::LineWriter& w, FormName templ) {
  w.raw("$H  " + templ.str());
}

void pdt_template_figure(plat::LineWriter& w, int code, FormName templ, std::string_view figure,
                         int gap) {
  // A reader splits the parts by blanks, so the gap only keeps the reports as they were.
  w.raw(pdt_template_text(code, templ) + std::string(static_cast<std::size_t>(gap), ' ') +
        std::string(figure));
}

void pdt_figure(plat::LineWriter& w, int code, std::string_view figure) {
  w.raw(placement(code) + std::string(18, ' ') + std::string(figure));
}

void pdt_reserve(plat::LineWriter& w, int lines) {
  w.fmt("$R  %d", lines);
}

void pdt_end(plat::LineWriter& w) {
  w.raw("$E");
}

void pdt_field(plat::LineWriter& w, int field_no, std::string_view text) {
  w.fmt_no_eol("%02d  ", field_no);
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
