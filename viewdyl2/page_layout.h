// Lays a report out on A4 pages without a display. Page units are the figures' own drawing
// units: one report line is 100 units, 70 lines fill the text area between 20 mm margins.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "viewdyl2/figure_library.h"
#include "viewdyl2/report_reader.h"
#include "viewdyl2/text_measure.h"

namespace viewdyl2 {

inline constexpr int kLineUnits = 100;
inline constexpr int kLinesPerPage = 70;
inline constexpr double kUnitsPerMm = kLineUnits * kLinesPerPage / 257.0; // 297 - 2 × 20 mm
inline constexpr double kPageWidth = 210 * kUnitsPerMm;
inline constexpr double kPageHeight = 297 * kUnitsPerMm;
inline constexpr double kMargin = 20 * kUnitsPerMm;
inline constexpr double kTextWidth = kPageWidth - 2 * kMargin;
inline constexpr double kTextHeight = kLineUnits * kLinesPerPage;
// Body text: character height, and the width of one half-width column of the fixed-pitch font.
inline constexpr int kTextSize = 80;
inline constexpr int kColumns = static_cast<int>(kTextWidth / (kTextSize / 2));
// The title line and the blank line under it open every page.
inline constexpr int kHeaderLines = 2;

// The notice that stands in for check-list pages (CHKLST*.PFM, which the engine writes beside
// its reports) that a report names and the folder lacks: its first line, then the files, then
// where they come from.
inline constexpr const char* kMissingPagesHead =
    "入力チェックリストのページがこのフォルダーにありません:";
inline constexpr const char* kMissingPagesWhy =
    "これらのファイルは、計算エンジンが帳票(.PDT)と一緒にプログラムフォルダーに書き出します。";
inline constexpr const char* kMissingPagesCopy =
    "帳票をほかのフォルダーに残すときは、これらのファイルも一緒にコピーしてください。";

struct PageItem {
  enum Kind { Text, Figure, MissingFigure, MissingPages, Rule } kind = Text;
  int line = 0;              // first body line on the page (0 = first line under the header)
  int lines = 1;             // lines taken
  std::vector<TextRun> runs; // Text
  int size = kTextSize;      // Text: character height
  int indent = 0;            // Text, Rule: half-width columns of this item's size
  int columns = 0;           // Rule: its length in half-width columns, under its line
  bool heading = false;      // Text from "$M"/"$N"
  const viewdyl2::Figure* figure = nullptr; // Figure
  std::string figure_name;                  // Figure, MissingFigure
  std::vector<std::string> missing_files;   // MissingPages: the files, in the report's order
  std::vector<std::string> notice;          // MissingPages: the lines of its framed notice
};

struct Page {
  std::vector<PageItem> items;
};

struct Layout {
  std::string title;
  std::string stamp_line; // date, time and name of line 2
  std::vector<Page> pages;
  // The figures the report names that are not here, each once, in the report's order: the window
  // names them all; on the page each stands as a framed box with its name, but for the figures of
  // the report forms, which the templates describe in words.
  std::vector<std::string> missing_figures;
};

// Body lines of a page.
inline constexpr int kBodyLines = kLinesPerPage - kHeaderLines;

// The pages of a report; figures and check-list pages are looked up in the folder, the installed
// form templates in the forms folder (read afresh for each layout, so an edited template shows
// at once). Check-list pages the folder lacks are named on a notice in their place, one for each
// run of them; a form template that is missing or damaged is laid out as a table of its fields
// under a line that names it, once on each page.
Layout layout_report(const PdtFile& pdt, const std::filesystem::path& folder,
                     FigureLibrary& figures, const std::filesystem::path& forms);

} // namespace viewdyl2
