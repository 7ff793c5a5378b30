// The viewer's page layout and drawing, on small reports built in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/canvas.h"
#include "platform/numtext.h"
#include "tests/support/program_folder.h"
#include "viewdyl2/form_template.h"
#include "viewdyl2/page_layout.h"
#include "viewdyl2/page_paint.h"

namespace {

using viewdyl2::Layout;
using viewdyl2::PageItem;
using viewdyl2::TextRun;

std::vector<std::string> report(std::vector<std::string> body) {
  body.insert(body.begin(), {"試験", "  26   3   2   9   5   7        untitled"});
  body.push_back("$E");
  return body;
}

// The line that names a missing template.
std::string missing_note(const std::string& name) {
  return plat::fmt(viewdyl2::kFormMissing, name.c_str());
}

// The text of a page item's runs.
std::string text_of(const PageItem& it) {
  std::string s;
  for (const auto& r : it.runs)
    s += r.text;
  return s;
}

// Page and line of the first text item that reads exactly `text`; {-1, -1} when none.
std::pair<int, int> where(const Layout& l, const std::string& text) {
  for (size_t p = 0; p < l.pages.size(); ++p)
    for (const auto& it : l.pages[p].items)
      if (it.kind == PageItem::Text && text_of(it) == text)
        return {static_cast<int>(p), it.line};
  return {-1, -1};
}

struct Cell {
  int line, indent;
  std::string text;
  friend bool operator==(const Cell&, const Cell&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Cell& c) {
    return o << "{" << c.line << ", " << c.indent << ", " << c.text << "}";
  }
};
using Cells = std::vector<Cell>;

// The text items of the first page as line, indent and text, in reading order.
Cells cells(const Layout& l) {
  Cells out;
  for (const auto& it : l.pages[0].items)
    if (it.kind == PageItem::Text)
      out.push_back({it.line, it.indent, text_of(it)});
  std::sort(out.begin(), out.end(), [](const Cell& a, const Cell& b) {
    return std::tie(a.line, a.indent) < std::tie(b.line, b.indent);
  });
  return out;
}

std::vector<std::string> repeat(const std::string& line, int n) {
  return std::vector<std::string>(static_cast<size_t>(n), line);
}

std::vector<std::string> concat(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

struct Drawn {
  Layout layout;
  qlv::RecordingCanvas canvas; // every page, one after the other
};

Drawn lay_out(const std::vector<std::string>& pdt, const std::string& pza = {}) {
  qlv_test::TempDir dir;
  if (!pza.empty())
    qlv_test::write_text(dir.path() / "01TEST.PZA", pza);
  viewdyl2::FigureLibrary figures(dir.path());
  Drawn d;
  d.layout = viewdyl2::layout_report(viewdyl2::parse_pdt(qlv_test::cp932_file(report(pdt))),
                                     dir.path(), figures, {});
  for (int n = 0; n < static_cast<int>(d.layout.pages.size()); ++n)
    viewdyl2::paint_page(d.layout, n, d.canvas);
  return d;
}

struct LayoutCase {
  const char* name;
  std::vector<std::string> pdt;
  std::string pza;
  std::function<void(const Drawn&)> check;
};

const std::string kVerticalFigure =
    qlv_test::cp932_file({"FIG01.PZK", "46  10", "K  200  800   50   50   90 2", "深度", "$E"});

TEST(Layout, Cases) {
  const LayoutCase cases[] = {
      {"SeriesMarkRightAfterTheTitleStaysOnItsPage",
       {"$M0 試験", "$1  1行.PFM", "00  最初"},
       {},
       [](const Drawn& d) {
         EXPECT_EQ(d.layout.pages.size(), 1u);
         EXPECT_EQ(where(d.layout, "最初"), std::make_pair(0, 1));
       }},
      {"SeriesMarkAfterFieldsStartsAPageHeadedByItsSection",
       {"$M0 試験", "$0  2行.PFM", "00  一行目", "01  二行目", "$M1 第2断面", "$1  1行.PFM",
        "00  続き"},
       {},
       [](const Drawn& d) {
         ASSERT_EQ(d.layout.pages.size(), 2u);
         EXPECT_EQ(where(d.layout, "二行目"), std::make_pair(0, 2));
         EXPECT_EQ(where(d.layout, "第2断面"), std::make_pair(1, 0)); // taken along
         EXPECT_EQ(where(d.layout, "続き"), std::make_pair(1, 1));
         EXPECT_EQ(d.layout.pages[0].items.size(), 3u);
       }},
      {"ReservedBlockThatDoesNotFitMovesWhole",
       // 60 of the 68 body lines used: a block of 20 starts on page 2.
       concat({repeat("本文", 60), {"$R  20", "$0  1行.PFM", "00  表の先頭"}, repeat("表", 19)}),
       {},
       [](const Drawn& d) {
         ASSERT_EQ(d.layout.pages.size(), 2u);
         EXPECT_EQ(where(d.layout, "表の先頭"), std::make_pair(1, 0));
       }},
      {"ReservedBlockThatFitsStays",
       concat({repeat("本文", 40), {"$R  20", "$0  1行.PFM", "00  表の先頭"}}),
       {},
       [](const Drawn& d) { EXPECT_EQ(where(d.layout, "表の先頭"), std::make_pair(0, 40)); }},
      {"RaisedRunInAFieldText",
       {"$0  1行.PFM", "00  q=10.0 kN/m$U2$Z"},
       {},
       [](const Drawn& d) {
         const auto& runs = d.layout.pages[0].items[0].runs;
         EXPECT_EQ(runs, (std::vector<TextRun>{{"q=10.0 kN/m", 0}, {"2", 1}}));
         // The raised "2" is smaller and higher than the text before it.
         const auto texts = d.canvas.Of(qlv::CanvasOp::Text);
         auto two = std::find_if(texts.begin(), texts.end(), [](auto& o) { return o.text == "2"; });
         ASSERT_NE(two, texts.end());
         EXPECT_LT(two->text_size, (two - 1)->text_size);
         EXPECT_LT(two->y1, (two - 1)->y1);
         // "q=10.0 kN/m" is 11 columns of half the character height.
         EXPECT_DOUBLE_EQ(two->x1, (two - 1)->x1 + 11 * viewdyl2::kTextSize / 2.0);
       }},
      {"VerticalFigureText",
       {"$0                  FIG01.PZK"},
       kVerticalFigure,
       [](const Drawn& d) {
         const auto texts = d.canvas.Of(qlv::CanvasOp::Text);
         auto t =
             std::find_if(texts.begin(), texts.end(), [](auto& o) { return o.text == "深度"; });
         ASSERT_NE(t, texts.end());
         EXPECT_EQ(t->text_angle, 90);
         EXPECT_EQ(t->text_size, 50);
         // Reads upwards from its bottom-left corner (200, 800) of the figure placed at the
         // first body line: the turned text's top-left lies one height to the left.
         EXPECT_DOUBLE_EQ(t->x1, viewdyl2::kMargin + 200 - 50);
         EXPECT_DOUBLE_EQ(t->y1, viewdyl2::kMargin + 2 * viewdyl2::kLineUnits + 800);
         EXPECT_EQ(d.layout.pages[0].items[0].lines, 10);
       }},
      {"MissingRunFigureIsAFramedBoxWithItsNameAFormFigureNothing",
       // A figure of a figure set and a standalone one the main program writes, and figures of
       // the report forms (VXT_, VNB_, VNQ_) of any case.
       {"$0  VXT_SJ01.PFM      VXT_SJ01.PZK", "$0                  BDV00.PZK",
        "$0                  vnb_zn00.pzk", "$0                  M_FU051.PZK",
        "$0                  VNQ_DKK.PZK"},
       {},
       [](const Drawn& d) {
         const auto& items = d.layout.pages[0].items;
         ASSERT_EQ(items.size(), 3u);
         EXPECT_EQ(text_of(items[0]), missing_note("VXT_SJ01.PFM"));
         EXPECT_EQ(items[1].kind, PageItem::MissingFigure);
         EXPECT_EQ(items[1].figure_name, "BDV00.PZK");
         EXPECT_EQ(items[1].line, 1);
         EXPECT_EQ(items[2].kind, PageItem::MissingFigure);
         EXPECT_EQ(items[2].figure_name, "M_FU051.PZK");
         EXPECT_EQ(items[2].line, 1 + items[1].lines);
         EXPECT_EQ(d.canvas.Of(qlv::CanvasOp::Rect).size(), 2u);
         const auto texts = d.canvas.Of(qlv::CanvasOp::Text);
         for (const char* shown : {"BDV00.PZK", "M_FU051.PZK"})
           EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](auto& o) {
             return o.text == shown;
           })) << shown;
         for (const char* hidden : {"VXT_SJ01.PZK", "vnb_zn00.pzk", "VNQ_DKK.PZK"})
           EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [&](auto& o) {
             return o.text.find(hidden) != std::string::npos;
           })) << hidden;
         // The window still names them all.
         EXPECT_EQ(d.layout.missing_figures,
                   (std::vector<std::string>{"VXT_SJ01.PZK", "BDV00.PZK", "vnb_zn00.pzk",
                                             "M_FU051.PZK", "VNQ_DKK.PZK"}));
       }},
      {"MissingTemplateGivesItsFieldsInOrderInColumnsUnderItsName",
       {"$0  VNQ_KE05.PFM", "01  BB", "00  A", "02  C"},
       {},
       [](const Drawn& d) {
         EXPECT_EQ(
             cells(d.layout),
             (Cells{{0, 0, missing_note("VNQ_KE05.PFM")}, {1, 0, "A"}, {1, 3, "BB"}, {1, 7, "C"}}));
       }},
      {"LineOfNoKnownFormIsShownAsItStands",
       {"## HSK END    1 0", "07  孤立した欄"},
       {},
       [](const Drawn& d) {
         EXPECT_EQ(where(d.layout, "## HSK END    1 0"), std::make_pair(0, 0));
         EXPECT_EQ(where(d.layout, "07  孤立した欄"), std::make_pair(0, 1));
       }},
      // 67 of the 68 body lines used: the two blank lines that close a block go over to page 2,
      // which the next member of the series then takes from its top.
      {"ClosingBlankLinesThatGoOverLeaveNoPageOfTheirOwn",
       concat({repeat("本文", 67), {"$0  2行.PFM", "$M1 次の断面", "$1  1行.PFM", "00  続き"}}),
       {},
       [](const Drawn& d) {
         ASSERT_EQ(d.layout.pages.size(), 2u);
         EXPECT_EQ(where(d.layout, "次の断面"), std::make_pair(1, 0));
         EXPECT_EQ(where(d.layout, "続き"), std::make_pair(1, 1));
       }},
      {"BlankLinesThatEndTheReportMakeNoPage",
       concat({repeat("本文", 67), {"$0  2行.PFM"}}),
       {},
       [](const Drawn& d) { EXPECT_EQ(d.layout.pages.size(), 1u); }},
      {"ABlockThatDoesNotFitUnderBlankLinesTakesTheirPage",
       concat({repeat("本文", 67),
               {"$0  2行.PFM", "$R  68", "$0  1行.PFM", "00  表の先頭"},
               repeat("表", 67)}),
       {},
       [](const Drawn& d) {
         ASSERT_EQ(d.layout.pages.size(), 2u);
         EXPECT_EQ(where(d.layout, "表の先頭"), std::make_pair(1, 0));
       }},
      {"TurnedFigureTextReadsAlongItsAngle",
       {"$0                  FIG01.PZK"},
       qlv_test::cp932_file(
           {"FIG01.PZK", "46  10", "K  200  800   60   60  315 2", "アンカー", "$E"}),
       [](const Drawn& d) {
         const auto texts = d.canvas.Of(qlv::CanvasOp::Text);
         auto t =
             std::find_if(texts.begin(), texts.end(), [](auto& o) { return o.text == "アンカー"; });
         ASSERT_NE(t, texts.end());
         EXPECT_EQ(t->text_angle, 315);
         // It reads down to the right from its foot (200, 800); its top-left corner lies a
         // height up to the right of the foot, across the text.
         const double r = 60 / std::sqrt(2.0);
         EXPECT_NEAR(t->x1, viewdyl2::kMargin + 200 + r, 1e-9);
         EXPECT_NEAR(t->y1, viewdyl2::kMargin + 2 * viewdyl2::kLineUnits + 800 - r, 1e-9);
       }},
      {"EndStopsTheReport",
       {"前", "$E", "後"},
       {},
       [](const Drawn& d) { EXPECT_EQ(where(d.layout, "後").first, -1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(lay_out(c.pdt, c.pza));
  }
}

// Every report of the samples, laid out with the installed templates: no page holds nothing but
// its header (blank lines that close a block and go over a page's end take no page of their own).
TEST(Layout, NoPageOfTheSamplesReportsIsEmpty) {
  namespace fs = std::filesystem;
  const fs::path forms = fs::path(QLV_BIN_DIR) / "forms";
  int reports = 0;
  for (const char* sample : {"block_wall", "caisson", "l_block", "coverage"}) {
    const fs::path folder = fs::path(QLV_SOURCE_DIR) / "tests/e2e/golden" / sample / "program";
    viewdyl2::FigureLibrary figures(folder);
    for (const auto& e : fs::directory_iterator(folder)) {
      if (e.path().extension() != ".PDT")
        continue;
      const auto pdt = viewdyl2::read_pdt(e.path());
      ASSERT_TRUE(pdt) << e.path();
      ++reports;
      const Layout l = viewdyl2::layout_report(*pdt, folder, figures, forms);
      for (size_t p = 0; p < l.pages.size(); ++p)
        EXPECT_TRUE(std::any_of(l.pages[p].items.begin(), l.pages[p].items.end(),
                                [](const PageItem& it) {
                                  return it.kind != PageItem::Text ||
                                         text_of(it).find_first_not_of(' ') != std::string::npos;
                                }))
            << sample << " " << e.path().filename() << " page " << p + 1 << " of "
            << l.pages.size();
    }
  }
  EXPECT_GT(reports, 40);
}

TEST(Layout, MarkupRuns) {
  using R = std::vector<TextRun>;
  EXPECT_EQ(viewdyl2::report_runs("γ$SRWL$Z・RWL"), (R{{"γ", 0}, {"RWL", -1}, {"・RWL", 0}}));
  EXPECT_EQ(viewdyl2::report_runs("$Z 10$"), (R{{"$Z 10$", 0}})); // no markup: kept as text
  EXPECT_EQ(viewdyl2::figure_runs("kN/m\\U2"), (R{{"kN/m", 0}, {"2", 1}}));
  EXPECT_EQ(viewdyl2::figure_runs("p\\D1a"), (R{{"p", 0}, {"1", -1}, {"a", 0}}));
}

// A line wraps where its drawn width runs out, raised text taking the columns it is drawn in: a
// line that fits once its raised characters are measured small stays whole.
TEST(Layout, LongLineWrapsWhereItsDrawnWidthRunsOut) {
  const int plain = viewdyl2::kColumns - 5; // eight raised characters take 4.8 columns
  const std::string fits = std::string(static_cast<size_t>(plain), 'a') + "$U12345678$Z";
  EXPECT_EQ(cells(lay_out({"$M1 " + fits}).layout),
            (Cells{{0, 0, std::string(static_cast<size_t>(plain), 'a') + "12345678"}}));
  const std::string over = std::string(static_cast<size_t>(plain + 2), 'a') + "$U12345678$Z";
  EXPECT_EQ(
      cells(lay_out({"$M1 " + over}).layout),
      (Cells{{0, 0, std::string(static_cast<size_t>(plain + 2), 'a') + "12345"}, {1, 0, "678"}}));
}

// A line reaching x = 10000 is cut at the right edge of the text area and keeps its slope: the
// figure is clipped, not shrunk. A triangle across the edge keeps only its inner part.
TEST(Layout, FigureRecordsAreClippedToTheTextArea) {
  const std::string pza =
      qlv_test::cp932_file({"FIG01.PZK", "46  20", "L  100  200 10000 1200 0 3",
                            "P 4000  100 5000  100 4000  300 2", "A 4600  500  100 1", "$E"});
  const Drawn d = lay_out({"$0                  FIG01.PZK"}, pza);
  const double x0 = viewdyl2::kMargin, y0 = viewdyl2::kMargin + 2 * viewdyl2::kLineUnits;
  const double right = viewdyl2::kMargin + viewdyl2::kTextWidth;
  const auto lines = d.canvas.Of(qlv::CanvasOp::Line);
  ASSERT_FALSE(lines.empty());
  const auto& l = lines.back();
  EXPECT_DOUBLE_EQ(l.x1, x0 + 100);
  EXPECT_DOUBLE_EQ(l.y1, y0 + 200);
  EXPECT_DOUBLE_EQ(l.x2, right);
  // Slope 1000 / 9900 kept: y at the edge = 200 + (right - x0 - 100) × 1000 / 9900.
  EXPECT_NEAR(l.y2, y0 + 200 + (right - x0 - 100) * 1000.0 / 9900.0, 1e-6);
  EXPECT_EQ(l.width, 3);
  const auto polys = d.canvas.Of(qlv::CanvasOp::Polygon);
  ASSERT_EQ(polys.size(), 1u);
  for (const auto& p : polys[0].points)
    EXPECT_LE(p.x, right + 1e-9);
  EXPECT_TRUE(d.canvas.Of(qlv::CanvasOp::Circle).empty()); // reaches over the edge
}

// A figure set damaged half-way still gives the figure before the damage.
TEST(Layout, DamagedFigureSetDrawsWhatItCouldRead) {
  const std::string pza = qlv_test::cp932_file(
      {"FIG01.PZK", "46  5", "L  0  0  100  0 0 2", "$E", "FIG02.PZK", "46  5", "L  0  0  1"});
  const Drawn d = lay_out({"$0                  FIG01.PZK", "$0                  FIG02.PZK"}, pza);
  ASSERT_EQ(d.layout.pages[0].items.size(), 2u);
  EXPECT_EQ(d.layout.pages[0].items[0].kind, PageItem::Figure);
  EXPECT_EQ(d.layout.pages[0].items[1].kind, PageItem::Figure);
}

// Lines whose form template is not here: a table of their fields, one column per field number
// as wide as its widest text, the same columns on every line, under the line that names the
// template; a row wider than the line keeps its fields on its line in smaller characters.
TEST(Layout, LinesOfAMissingTemplateAreATableOfTheirFields) {
  // Two forms of the same fields one after the other are rows of one table; the subscript
  // "f" is drawn smaller, so " 摩擦 γ$Sf$Z" takes 9 columns and "土圧γPH" 8.
  const Drawn rows = lay_out({"$0  CHK02.PFM", "00   摩擦 γ$Sf$Z", "01  0.60 ", "02  －  ",
                              "$0  CHK03.PFM", "00  土圧γ$SPH$Z", "01  1.150 ", "02  1.30 "});
  EXPECT_EQ(cells(rows.layout), (Cells{{0, 0, missing_note("CHK02.PFM")},
                                       {1, 0, " 摩擦 γf"},
                                       {1, 11, "0.60"},
                                       {1, 18, "－"},
                                       {2, 0, missing_note("CHK03.PFM")},
                                       {3, 0, "土圧γPH"},
                                       {3, 11, "1.150"},
                                       {3, 18, "1.30"}}));
  EXPECT_EQ(rows.layout.pages[0].items[1].size, viewdyl2::kTextSize);

  // A field wider than the line goes on over lines of its own; the next field follows it
  // under the hanging indent of a continued row.
  const std::string longest(130, 'a');
  const Cells over = cells(lay_out({"$0  LONG.PFM", "01  " + longest, "02  b"}).layout);
  EXPECT_EQ(over, (Cells{{0, 0, missing_note("LONG.PFM")},
                         {1, 0, longest.substr(0, 115)},
                         {2, 0, longest.substr(115)},
                         {3, 4, "b"}}));
}

// Rows wider than the line. Each case: the fields of one template line (written twice), the
// expected character height, and the line within the row and indent of each field.
TEST(Layout, AWideTableRowKeepsItsFieldsOnItsLine) {
  static_assert(viewdyl2::kColumns == 115 && viewdyl2::kTextSize == 80);
  struct Case {
    const char* name;
    std::vector<std::string> fields;
    int size;
    std::vector<std::pair<int, int>> place; // line within the row, indent
  };
  // Two results side by side, as the earth-pressure tables write them: 1 + 27 + 8 + 8 + 9
  // columns twice and 9 gaps take 124 columns; at 74 units a line holds 125.
  const std::vector<std::string> two_up{
      "1", "1/2 ×    3.884 ×    2.330", "   4.525", "  13.723", "   62.097",
      "2", "1/2 ×   12.029 ×    2.330", "  14.014", "  12.947", "  181.439"};
  std::vector<std::pair<int, int>> two_up_place;
  for (int x = 0; const auto& f : two_up) {
    two_up_place.push_back({0, x});
    x += viewdyl2::text_columns(f) + 2;
  }
  // 27 factors of 4 columns: 160 columns, at 57 units a line holds 162.
  std::vector<std::pair<int, int>> factors_place;
  for (int k = 0; k < 27; ++k)
    factors_place.push_back({0, 6 * k});
  // 40 of them would need characters smaller than raised text: at 48 units (192 columns) 32 go
  // on the first line and the rest under a hanging indent of 4.
  std::vector<std::pair<int, int>> many_place;
  for (int k = 0; k < 40; ++k)
    many_place.push_back(k < 32 ? std::pair{0, 6 * k} : std::pair{1, 4 + 6 * (k - 32)});
  const Case cases[] = {
      {"TwoUp", two_up, 74, two_up_place},
      {"Factors", std::vector<std::string>(27, "1.15"), 57, factors_place},
      {"TooManyFactors", std::vector<std::string>(40, "0.70"), 48, many_place},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> pdt;
    for (int row = 0; row < 2; ++row) {
      pdt.push_back("$0  WIDE.PFM");
      for (size_t k = 0; k < c.fields.size(); ++k)
        pdt.push_back((k + 1 < 10 ? "0" : "") + std::to_string(k + 1) + "  " + c.fields[k]);
    }
    pdt.insert(pdt.end(), {"$0  NEXT.PFM", "05  x"});
    const Drawn d = lay_out(pdt);
    // Each template's name over its first line, then the fields.
    std::vector<PageItem> items = d.layout.pages[0].items;
    const int row_lines = c.place.back().first + 1;
    ASSERT_EQ(items.size(), 2 * c.fields.size() + 3);
    EXPECT_EQ(text_of(items[0]), missing_note("WIDE.PFM"));
    EXPECT_EQ(items[0].line, 0);
    EXPECT_EQ(text_of(items[items.size() - 2]), missing_note("NEXT.PFM"));
    EXPECT_EQ(items[items.size() - 2].line, 1 + 2 * row_lines);
    items.erase(items.end() - 2);
    items.erase(items.begin());
    for (size_t k = 0; k < items.size() - 1; ++k) {
      const auto& it = items[k];
      const size_t f = k % c.fields.size();
      const int row = static_cast<int>(k / c.fields.size());
      EXPECT_EQ(text_of(it), c.fields[f]);
      EXPECT_EQ(it.size, c.size) << f;
      EXPECT_EQ((std::pair{it.line - 1 - row * row_lines, it.indent}), c.place[f]) << f;
      // Within the text width, as drawn.
      EXPECT_LE((it.indent + viewdyl2::text_columns(text_of(it))) * it.size / 2.0,
                viewdyl2::kTextWidth)
          << f;
    }
    for (const auto& t : d.canvas.Of(qlv::CanvasOp::Text))
      EXPECT_LE(t.x1 + viewdyl2::text_columns(t.text) * t.text_size / 2,
                viewdyl2::kMargin + viewdyl2::kTextWidth + 1e-6)
          << t.text;
    // A table of other fields that follows is set at full size again.
    EXPECT_EQ(items.back().line, 2 + 2 * row_lines);
    EXPECT_EQ(items.back().size, viewdyl2::kTextSize);
  }
}

} // namespace
