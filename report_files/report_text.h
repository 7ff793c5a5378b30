// Records of the report text files (.PDT) that the outside viewer lays out with its templates.
// Every report writer of the system goes through these, so the blanks of each record form are
// typed once. Texts are CP932 bytes; the main program passes plat::sj() of its UTF-8 texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/text_file.h"
#include "report_files/form_names.h"

namespace eng {

// Placement codes of template and figure records.
inline constexpr int kPlaceNormal = 0;   // the ordinary placement
inline constexpr int kPlaceFirst = 1;    // after a level-0 heading; first of a later section
inline constexpr int kPlaceContinue = 2; // further lines of a note or formula

// "$M<level> <text>": a heading; level 0 repeats the report title.
void pdt_heading(plat::LineWriter& w, int level, std::string_view text);
// "$N<level> <text>": the title heading of the lists and graph reports.
void pdt_title_heading(plat::LineWriter& w, int level, std::string_view text);
// "$<code>  <template>": one instance of a form template; field lines follow.
void pdt_template(plat::LineWriter& w, int code, FormName templ);
// The same record as text, for a writer that gathers its lines before writing them.
std::string pdt_template_text(int code, FormName templ);
// "$<code>  <template> /F": a template that closes its table.
void pdt_template_closing(plat::LineWriter& w, int code, FormName templ);
// "$H  <template>": the head repeated over each page of the table that follows.
void pdt_table_head(plat::LineWriter& w, FormName templ);
// "$<code>  <template>    <figure>": a template with the figure that goes with it, gap blanks
// between them.
void pdt_template_figure(plat::LineWriter& w, int code, FormName templ, std::string_view figure,
                         int gap = 4);
// "$<code>" + 18 blanks + figure: a figure on its own.
void pdt_figure(plat::LineWriter& w, int code, std::string_view figure);
// "$R  <n>": the following block takes n lines.
void pdt_reserve(plat::LineWriter& w, int lines);
// "$E": the last line of every report file (and the end of each figure of a figure set).
void pdt_end(plat::LineWriter& w);
// "<nn>  <text>": field nn (00 to 93) of the template placed last.
void pdt_field(plat::LineWriter& w, int field_no, std::string_view text);
// "<nn>  ": the head of field nn, its text to follow on the line.
void pdt_field_head(plat::LineWriter& w, int field_no);
// Field nn, its text the format F filled as plat::fmt fills it, formatted into the file's buffer:
// pdt_fieldf<"%10.3f">(w, 1, v).
template <plat::Format F, class... A>
void pdt_fieldf(plat::LineWriter& w, int field_no, const A&... args) {
  static_assert(sizeof...(A) > 0, "a text without numbers goes through pdt_field");
  pdt_field_head(w, field_no);
  w.fmt<F>(args...);
}
// The same of a UTF-8 format in its CP932 form (plat::sjfmt_to: widths count CP932 bytes, %s
// takes CP932).
template <class... A>
void pdt_field_sjf(plat::LineWriter& w, int field_no, const char* utf8_format, A... args) {
  static_assert(sizeof...(A) > 0, "a text without numbers goes through pdt_field");
  pdt_field_head(w, field_no);
  w.sjfmt(utf8_format, args...);
}

// "$<code>  <n>行.PFM" with one field line 00.. per text; an empty text is left out, which the
// template shows as a blank line.
void pdt_lines(plat::LineWriter& w, int code, std::initializer_list<std::string_view> texts);

// Inline markup of heading and field texts: a lowered run ("γ$SRWL$Z").
std::string pdt_sub(std::string_view text);

// Line 2 of every report: year (two digits), month, day, hour, minute, second right-aligned in
// four columns each, 8 blanks, then the processing-file name.
std::string pdt_header_line(const int ymd[3], const int hms[3], std::string_view name);

} // namespace eng
