/*
 * Collects report and figure lines in memory and hands them over for writing only at finish. The
 * file name is fixed from g.pdt_no when the object is created, and a PdtReport also takes the run
 * date, time and processing-file name from g at that moment, so these must be filled first.
 */
#include "engine/core/report_file.h"

#include "engine/core/engine_file.h"
#include "engine/core/field_text.h"
#include "engine/core/tables.h"
#include "platform/file_lookup.h"
#include "platform/numtext.h"
#include "report_files/figure_file.h"
#include "report_files/report_text.h"

namespace eng {

std::string report_name(int number, std::string_view word, std::string_view ext) {
  return plat::fmt<"%02d">(number) + std::string(word) + "." + std::string(ext);
}

std::string pdt_file_name(int entry, std::string_view word, std::string_view ext) {
  // An entry beyond the table is a writer's slip; it keeps its own number.
  int number = entry >= 0 && entry < kPdtNoMax ? g.pdt_no[entry] : entry;
  return report_name(number, word, ext);
}

int write_pdt_header(plat::LineWriter& file) {
  file.raw(pdt_header_line(g.run_ymd, g.run_hms, field_text(g.shori_file)));
  return 0;
}

PdtReport::PdtReport(int entry, std::string_view word, std::string_view title, std::string_view ext)
    : name_(pdt_file_name(entry, word, ext)) {
  w_.raw(title);
  write_pdt_header(w_);
}

void PdtReport::finish(std::string_view failure) {
  // A second finish writes the file again but adds no second end mark; after finish_without_end
  // the mark stays out too.
  if (!done_)
    pdt_end(w_);
  done_ = true;
  write_engine_file(plat::here(name_), w_.bytes(), failure);
}

void PdtReport::finish_without_end(std::string_view failure) {
  done_ = true;
  write_engine_file(plat::here(name_), w_.bytes(), failure);
}

PzaFigures::PzaFigures(int entry, std::string_view word)
    : name_(pdt_file_name(entry, word, "PZA")) {}

void PzaFigures::begin_figure(std::string_view figure_name, int kind, int lines, int blanks) {
  pza_begin(w_, figure_name, kind, lines, blanks);
}

void PzaFigures::end_figure() {
  pza_end(w_);
}

// Nothing is appended here, unlike in PdtReport, so the last figure must already be closed with
// end_figure.
void PzaFigures::finish(std::string_view failure) {
  write_engine_file(plat::here(name_), w_.bytes(), failure);
}

} // namespace eng
