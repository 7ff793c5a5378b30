// A report as the viewer prints it, read back from its PDF: the tests of the form templates
// check that each value stands on the line of its label or under its column head.
//
//   const auto r = qlv_test::render_report(folder / "14SHOUSA.PDT");
//   EXPECT_TRUE(r.on_line("ΣV", "127.656"));   // on the line of "ΣV", to its right
//   EXPECT_TRUE(r.under("MV", "640.698"));     // in the column of the head "MV", below it
//
// The report is laid out by the viewer's own layout with the installed templates (those of the
// build's program folder unless a forms folder is given), written through the viewer's PDF export
// and read back by `pdftotext -bbox` (poppler-utils). Texts are matched with their blanks taken
// out, so "Fs = μ・ΣV / ΣH" finds the words "Fs", "=", "μ・ΣV", "/", "ΣH" of one line, and
// "kN/m2" finds "kN/m" followed by its raised "2".
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "viewdyl2/page_layout.h"

namespace qlv_test {

// A word of the PDF, or a run of words of one line found together: its page (from 0), its box in
// points from the page's top-left corner, y downward, and the baseline of its tallest characters
// (the bottom of their box), which every piece of one line shares.
struct RenderedWord {
  int page = 0;
  double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
  double baseline = 0;
  std::string text;
};

// Baselines of one line differ by less than this (a line is some 10 points high; a line set in
// smaller characters moves its baseline by about 1 point).
inline constexpr double kBaselineTolerancePt = 2.0;

// Whether value stands on the line of label: same page, baselines within the tolerance, and the
// value to the right of the label.
bool on_line_of(const RenderedWord& label, const RenderedWord& value,
                double tolerance_pt = kBaselineTolerancePt);
// Whether value stands under the column head: same page, below it, their boxes overlapping
// across.
bool under_head(const RenderedWord& head, const RenderedWord& value);

struct RenderedReport {
  // The figures the layout points into: kept as long as the layout is.
  std::shared_ptr<viewdyl2::FigureLibrary> figures;
  viewdyl2::Layout layout;         // as the viewer laid it out
  std::vector<RenderedWord> words; // every word, page by page

  // Each place that reads text: a word, or words next to one another on a line, read left to
  // right; blanks are ignored on both sides.
  std::vector<RenderedWord> find(std::string_view text) const;
  // Whether some place of value stands on the line of some place of label (on_line_of) / under
  // some place of head (under_head). A failure names where each was found.
  ::testing::AssertionResult on_line(std::string_view label, std::string_view value) const;
  ::testing::AssertionResult under(std::string_view head, std::string_view value) const;
  // The words of the line a word stands on, left to right, for messages.
  std::string line_of(const RenderedWord& w) const;
};

// The forms folder of the build's program folder.
std::filesystem::path installed_forms();

// The report file pdt of its report folder (figures and check-list pages are taken from there)
// laid out with the templates of forms, printed to PDF and read back. A report that cannot be
// read or printed fails the test that asked and comes back empty.
RenderedReport render_report(const std::filesystem::path& pdt,
                             const std::filesystem::path& forms = installed_forms());

// The words of a PDF file as `pdftotext -bbox` reads them; false from have_pdftotext() when it is
// not installed (a test then skips).
std::vector<RenderedWord> read_pdf_words(const std::filesystem::path& pdf);
bool have_pdftotext();

} // namespace qlv_test
