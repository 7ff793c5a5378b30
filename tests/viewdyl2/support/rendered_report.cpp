/*
 * Turns a report into positioned words and answers where texts stand on its pages. render_report
 * reads the report, lays it out, exports it to a temporary PDF and hands that to read_pdf_words,
 * which runs pdftotext and parses the boxes it prints. Every later query works on the resulting
 * word list: find joins neighbouring words into the text asked for, and on_line and under try each
 * pair of places found against a geometric rule. Problems on the way are recorded as test
 * failures, and the caller still gets a result it can query.
 */
#include "tests/viewdyl2/support/rendered_report.h"

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "tests/main/shell/qt_app.h"
#include "tests/support/program_end.h"
#include "tests/support/program_folder.h"
#include "viewdyl2/report_reader.h"
#include "viewdyl2/ui/page_output.h"

namespace qlv_test {
namespace {

// The folder of PATH that holds the program, or empty.
std::filesystem::path folder_in_path(const std::string& program) {
  // The first folder in PATH order wins. Empty entries are skipped, and the error_code overload
  // makes a folder that cannot be examined count as a miss instead of throwing.
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    std::error_code ec;
    if (!dir.empty() && std::filesystem::is_regular_file(std::filesystem::path(dir) / program, ec))
      return dir;
  }
  return {};
}

std::string without_blanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ')
      out += c;
  return out;
}

// Whether two words share a line: their boxes overlap by half the smaller one's height, so a
// raised or lowered run goes with the text it belongs to.
bool share_line(const RenderedWord& a, const RenderedWord& b) {
  // Negative when the boxes are apart vertically. A box from 100 to 110 and a raised one from 98
  // to 104 overlap by 4, and half the smaller height is 3, so they share a line.
  const double overlap = std::min(a.y_max, b.y_max) - std::max(a.y_min, b.y_min);
  return a.page == b.page && overlap >= 0.5 * std::min(a.y_max - a.y_min, b.y_max - b.y_min);
}

// w, then the words of its line that start at or after it, left to right.
std::vector<const RenderedWord*> line_from(const std::vector<RenderedWord>& words,
                                           const RenderedWord& w) {
  // w has to be an element of words itself, not a copy, because it is left out by address. The
  // pointers returned are valid as long as words is unchanged.
  std::vector<const RenderedWord*> out;
  for (const RenderedWord& u : words)
    if (&u != &w && share_line(w, u) && u.x_min >= w.x_min)
      out.push_back(&u);
  std::stable_sort(out.begin(), out.end(), [](const RenderedWord* a, const RenderedWord* b) {
    return a->x_min < b->x_min;
  });
  // Put in after the sort, so w stays first even when another word starts at the same x.
  out.insert(out.begin(), &w);
  return out;
}

std::string places(const RenderedReport& r, std::string_view text) {
  const auto found = r.find(text);
  if (found.empty())
    return "\"" + std::string(text) + "\" is nowhere in the report";
  std::string out = "\"" + std::string(text) + "\" stands on";
  for (size_t k = 0; k < found.size() && k < 5; ++k)
    out += "\n  page " + std::to_string(found[k].page + 1) + ": " + r.line_of(found[k]);
  if (found.size() > 5)
    out += "\n  and " + std::to_string(found.size() - 5) + " more";
  return out;
}

::testing::AssertionResult any_pair(const RenderedReport& r, std::string_view first,
                                    std::string_view second,
                                    bool (*holds)(const RenderedWord&, const RenderedWord&),
                                    const char* relation) {
  const auto as = r.find(first), bs = r.find(second);
  for (const RenderedWord& a : as)
    for (const RenderedWord& b : bs)
      if (holds(a, b))
        return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "\"" << second << "\" is not " << relation << " \"" << first << "\"\n"
         << places(r, first) << "\n"
         << places(r, second);
}

// A function pointer carries no default arguments, so this supplies the default tolerance when
// on_line passes its rule to any_pair.
bool on_line_default(const RenderedWord& label, const RenderedWord& value) {
  return on_line_of(label, value);
}

} // namespace

bool on_line_of(const RenderedWord& label, const RenderedWord& value, double tolerance_pt) {
  // The half point of slack accepts a value whose box touches or slightly overlaps the label's
  // end.
  return label.page == value.page && std::abs(label.baseline - value.baseline) <= tolerance_pt &&
         value.x_min >= label.x_max - 0.5;
}

bool under_head(const RenderedWord& head, const RenderedWord& value) {
  // The comparison across is strict, so boxes that merely meet at an edge are not in one column.
  // Distance is not limited: a value far down the page still counts.
  return head.page == value.page && value.y_min >= head.y_max - 0.5 &&
         std::min(head.x_max, value.x_max) > std::max(head.x_min, value.x_min);
}

std::vector<RenderedWord> RenderedReport::find(std::string_view text) const {
  const std::string want = without_blanks(text);
  std::vector<RenderedWord> out;
  if (want.empty())
    return out;
  for (const RenderedWord& w : words) {
    // Cheap test before the line is gathered: a place can start only at a word that begins the
    // text wanted.
    if (want.rfind(without_blanks(w.text), 0) != 0)
      continue;
    RenderedWord joint = w;
    std::string read;
    double tallest = 0;
    for (const RenderedWord* u : line_from(words, w)) {
      read += without_blanks(u->text);
      // Stops at the first word that breaks the match. For "ΣV/ΣH", the words "ΣV", "/", "ΣH" read
      // "ΣV", "ΣV/", "ΣV/ΣH" and match, while "ΣV", "=" ends at the second word.
      if (want.rfind(read, 0) != 0)
        break;
      joint.x_min = std::min(joint.x_min, u->x_min);
      joint.y_min = std::min(joint.y_min, u->y_min);
      joint.x_max = std::max(joint.x_max, u->x_max);
      joint.y_max = std::max(joint.y_max, u->y_max);
      // A raised or lowered small run must not move the baseline: with a word 10 high ending at
      // 110 and a raised 6 high ending at 106, it stays 110. Equal heights keep the leftmost
      // word's.
      if (u->y_max - u->y_min > tallest) {
        tallest = u->y_max - u->y_min;
        joint.baseline = u->baseline;
      }
      joint.text = read;
      if (read == want) {
        out.push_back(joint);
        break;
      }
    }
  }
  return out;
}

::testing::AssertionResult RenderedReport::on_line(std::string_view label,
                                                   std::string_view value) const {
  return any_pair(*this, label, value, on_line_default, "on the line of");
}

::testing::AssertionResult RenderedReport::under(std::string_view head,
                                                 std::string_view value) const {
  return any_pair(*this, head, value, under_head, "under the head");
}

// Compares by position and not by address, so w may be a joined place from find as well as a
// single word.
std::string RenderedReport::line_of(const RenderedWord& w) const {
  std::vector<const RenderedWord*> line;
  for (const RenderedWord& u : words)
    if (share_line(w, u))
      line.push_back(&u);
  std::stable_sort(line.begin(), line.end(), [](const RenderedWord* a, const RenderedWord* b) {
    return a->x_min < b->x_min;
  });
  std::string out;
  for (const RenderedWord* u : line)
    out += (out.empty() ? "" : " ") + u->text;
  return out;
}

std::filesystem::path installed_forms() {
  return std::filesystem::path(QLV_BIN_DIR) / "forms";
}

bool have_pdftotext() {
  // The same lookup as in read_pdf_words, so both agree on whether the program is there.
  return !folder_in_path("pdftotext").empty();
}

std::vector<RenderedWord> read_pdf_words(const std::filesystem::path& pdf) {
  std::vector<RenderedWord> words;
  const std::filesystem::path dir = folder_in_path("pdftotext");
  if (dir.empty()) {
    ADD_FAILURE() << "pdftotext is not installed (poppler-utils)";
    return words;
  }
  const ProgramEnd end = run_program_limited(
      dir, "pdftotext", {"-bbox", std::filesystem::absolute(pdf).string(), "-"}, {}, -1, 120);
  if (end.exit_code != 0) {
    ADD_FAILURE() << "pdftotext -bbox " << pdf << ": " << end.err;
    return words;
  }
  // The second alternative matches the start of a page and leaves the groups unset, so one pass
  // meets pages and words in document order and can count pages as it goes.
  const std::regex word_re("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                           "yMax=\"([0-9.]+)\">([^<]*)</word>|<page ");
  int page = -1;
  for (auto it = std::sregex_iterator(end.out.begin(), end.out.end(), word_re);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (!m[1].matched) {
      ++page;
      continue;
    }
    std::string text = m[5];
    // "&amp;" is decoded last: "&amp;lt;" stands for the text "&lt;" and would otherwise end up as
    // "<".
    for (const auto& [entity, ch] :
         {std::pair{"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
      for (size_t at; (at = text.find(entity)) != std::string::npos;)
        text.replace(at, std::string(entity).size(), ch);
    RenderedWord w;
    w.page = std::max(page, 0);
    w.x_min = std::stod(m[1]);
    w.y_min = std::stod(m[2]);
    w.x_max = std::stod(m[3]);
    w.y_max = std::stod(m[4]);
    w.baseline = w.y_max;
    w.text = std::move(text);
    words.push_back(std::move(w));
  }
  return words;
}

RenderedReport render_report(const std::filesystem::path& pdt, const std::filesystem::path& forms) {
  RenderedReport r;
  const auto file = viewdyl2::read_pdt(pdt);
  if (!file) {
    ADD_FAILURE() << "cannot read " << pdt;
    return r;
  }
  const std::filesystem::path folder = pdt.parent_path();
  // Created before the layout, which refers to its figures, and held in r so that both leave this
  // function together.
  r.figures = std::make_shared<viewdyl2::FigureLibrary>(folder);
  r.layout = viewdyl2::layout_report(*file, folder, *r.figures, forms);
  qt_app(); // the PDF's fonts
  TempDir dir;
  const std::filesystem::path pdf = dir.path() / (pdt.stem().string() + ".pdf");
  // r already holds the figures and layout here, so a failed export leaves just the words empty.
  if (!viewdyl2::export_pdf(r.layout, pdf)) {
    ADD_FAILURE() << "cannot write the PDF of " << pdt;
    return r;
  }
  r.words = read_pdf_words(pdf);
  return r;
}

} // namespace qlv_test
