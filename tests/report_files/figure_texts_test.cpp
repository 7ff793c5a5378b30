// The ink of a figure text as the viewer draws it, and the settling of a figure's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/text_file.h"
#include "report_files/figure_file.h"
#include "report_files/figure_texts.h"

namespace {

using eng::FigureQuad;

// The corners of a quad as "x,y x,y x,y x,y", rounded to tenths.
std::string corners(const FigureQuad& q) {
  std::string s;
  for (const auto& p : q) {
    char b[64];
    std::snprintf(b, sizeof b, "%s%.1f,%.1f", s.empty() ? "" : " ", p.x + 0.0, p.y + 0.0);
    s += b;
  }
  return s;
}

std::vector<std::string> all_corners(const std::vector<FigureQuad>& qs) {
  std::vector<std::string> out;
  for (const FigureQuad& q : qs)
    out.push_back(corners(q));
  return out;
}

// Texts of height 50 at (100, 200): a character is 25 wide per byte; the record's (x, y) is the
// text's lower-left corner.
TEST(SettleFigureTexts, InkOfATextAsTheViewerDrawsIt) {
  struct Case {
    const char* what;
    std::string text;
    int angle;
    std::vector<std::string> want;
  };
  const std::vector<Case> cases = {
      {"horizontal", "AB", 0, {"100.0,150.0 150.0,150.0 150.0,200.0 100.0,200.0"}},
      {"a full-width character is two bytes wide",
       plat::sj("γ"),
       0,
       {"100.0,150.0 150.0,150.0 150.0,200.0 100.0,200.0"}},
      {"blanks that begin and end a text put no ink",
       "  A ",
       0,
       {"150.0,150.0 175.0,150.0 175.0,200.0 150.0,200.0"}},
      {"vertical: reads upward, its top to the left",
       "AB",
       90,
       {"50.0,200.0 50.0,150.0 100.0,150.0 100.0,200.0"}},
      // m then a raised 2 at 0.6 of the height, set 0.15 of it above the top.
      {"raised",
       "m\\U2",
       0,
       {"100.0,150.0 125.0,150.0 125.0,200.0 100.0,200.0",
        "125.0,142.5 140.0,142.5 140.0,172.5 125.0,172.5"}},
      {"lowered",
       "p\\D1",
       0,
       {"100.0,150.0 125.0,150.0 125.0,200.0 100.0,200.0",
        "125.0,177.5 140.0,177.5 140.0,207.5 125.0,207.5"}},
      // The second byte of ソ is a backslash: no markup.
      {"a backslash as second byte",
       plat::sj("ソ") + "Ux",
       0,
       {"100.0,150.0 200.0,150.0 200.0,200.0 100.0,200.0"}},
      {"a marker with nothing after it is text",
       "A\\U",
       0,
       {"100.0,150.0 175.0,150.0 175.0,200.0 100.0,200.0"}},
      {"blanks alone", "   ", 0, {}},
      {"nothing", "", 0, {}},
      {"a lead byte that ends the text is one byte wide",
       plat::sj("γ") + "\x83",
       0,
       {"100.0,150.0 175.0,150.0 175.0,200.0 100.0,200.0"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(all_corners(eng::figure_text_quads(100, 200, 50, c.angle, c.text)), c.want) << c.what;
  // Turned down to the right: reads along (cos 315°, sin 45°) on the sheet, its top up to the
  // right of the foot.
  const auto turned = eng::figure_text_quads(100, 200, 50, 315, "AB");
  ASSERT_EQ(turned.size(), 1u);
  const double r = 50 / std::sqrt(2.0);
  EXPECT_NEAR(turned[0][3].x, 100, 1e-9);
  EXPECT_NEAR(turned[0][3].y, 200, 1e-9);
  EXPECT_NEAR(turned[0][2].x, 100 + r, 1e-9); // 50 along from the foot
  EXPECT_NEAR(turned[0][2].y, 200 + r, 1e-9);
  EXPECT_NEAR(turned[0][0].x, 100 + r, 1e-9); // 50 across, toward the top
  EXPECT_NEAR(turned[0][0].y, 200 - r, 1e-9);
}

FigureQuad box(double l, double t, double r, double b) {
  return {{{l, t}, {r, t}, {r, b}, {l, b}}};
}

TEST(SettleFigureTexts, QuadsOverlap) {
  EXPECT_TRUE(eng::quads_overlap(box(0, 0, 10, 10), box(9, 9, 20, 20)));
  EXPECT_FALSE(eng::quads_overlap(box(0, 0, 10, 10), box(10, 0, 20, 10))) << "touching";
  EXPECT_FALSE(eng::quads_overlap(box(0, 0, 10, 10), box(13, 0, 20, 10), 3)) << "3 apart";
  EXPECT_TRUE(eng::quads_overlap(box(0, 0, 10, 10), box(12, 0, 20, 10), 3)) << "2 apart";
  // A square turned 45° beside the corner of another: their bounding boxes overlap, they do not.
  const FigureQuad diamond = {{{20, 12}, {28, 20}, {20, 28}, {12, 20}}};
  EXPECT_FALSE(eng::quads_overlap(box(0, 0, 15, 15), diamond));
  EXPECT_TRUE(eng::quads_overlap(box(0, 0, 17, 17), diamond));
}

// The area two convex quads share (b clipped by each edge of a, corners counter-clockwise or
// clockwise alike): an overlap told apart from the separating-axis test that quads_overlap does.
double shared_area(const FigureQuad& a, const FigureQuad& b) {
  std::vector<eng::FigurePoint> poly(b.begin(), b.end());
  double turn = 0;
  for (int k = 0; k < 4; ++k) {
    const auto &p = a[k], &q = a[(k + 1) % 4];
    turn += p.x * q.y - q.x * p.y;
  }
  for (int k = 0; k < 4 && !poly.empty(); ++k) {
    const auto &p = a[k], &q = a[(k + 1) % 4];
    auto inside = [&](const eng::FigurePoint& r) {
      return ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * turn >= 0;
    };
    std::vector<eng::FigurePoint> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      const auto &c = poly[i], &n = poly[(i + 1) % poly.size()];
      if (inside(c))
        out.push_back(c);
      if (inside(c) != inside(n)) {
        const double dc = (q.x - p.x) * (c.y - p.y) - (q.y - p.y) * (c.x - p.x);
        const double dn = (q.x - p.x) * (n.y - p.y) - (q.y - p.y) * (n.x - p.x);
        const double t = dc / (dc - dn);
        out.push_back({c.x + t * (n.x - c.x), c.y + t * (n.y - c.y)});
      }
    }
    poly = std::move(out);
  }
  double area = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const auto &c = poly[i], &n = poly[(i + 1) % poly.size()];
    area += c.x * n.y - n.x * c.y;
  }
  return std::fabs(area) / 2;
}

// Turned text boxes close to each other, their bounds often a hair apart or a hair across: each
// verdict agrees with the area they share.
TEST(SettleFigureTexts, QuadsOverlapAgreesWithTheSharedAreaNearTouching) {
  std::mt19937 rng(156);
  std::uniform_real_distribution<double> size(5, 60), pos(-40, 40), near(1e-4, 1e-3);
  const double angles[] = {0, 90, -90, 180, 30, 45, 60, 12.5};
  int checked = 0;
  for (int i = 0; i < 3000; ++i) {
    const auto quad = [&](double x, double y, double w, double h, double deg) {
      const double a = deg * std::numbers::pi / 180;
      const double ux = std::cos(a), uy = -std::sin(a), dx = std::sin(a), dy = std::cos(a);
      auto at = [&](double l, double c) {
        return eng::FigurePoint{x + l * ux + c * dx, y + l * uy + c * dy};
      };
      return FigureQuad{{at(0, 0), at(w, 0), at(w, h), at(0, h)}};
    };
    const FigureQuad a = quad(100, 100, size(rng), size(rng), angles[rng() % 8]);
    FigureQuad b = quad(100 + pos(rng), 100 + pos(rng), size(rng), size(rng), angles[rng() % 8]);
    if (i % 2 == 0) {
      // b moved to where its bounds just meet a's along x, then a hair either way: a corner
      // of one in the other shares an area of at least the hair squared
      double a_hi = -1e300, b_lo = 1e300;
      for (const auto& p : a)
        a_hi = std::max(a_hi, p.x);
      for (const auto& p : b)
        b_lo = std::min(b_lo, p.x);
      const double shift = a_hi - b_lo + (rng() % 2 ? near(rng) : -near(rng));
      for (auto& p : b)
        p.x += shift;
    }
    const double area = shared_area(a, b);
    if (area > 0 && area < 1e-10)
      continue;
    ++checked;
    EXPECT_EQ(eng::quads_overlap(a, b), area > 0) << i;
    EXPECT_EQ(eng::quads_overlap(b, a), area > 0) << i;
  }
  EXPECT_GT(checked, 2500);
}

// A figure set holding a first figure and a second one that the test settles.
struct SetUnderTest {
  plat::LineWriter w;
  SetUnderTest() {
    eng::pza_begin(w, "FIRST.PZK", 46, 10);
    // Under the second figure's first text: not of its figure.
    eng::pzk_text(w, 100, 200, 50, 50, 0, 2, "ZZZZ");
    eng::pza_end(w);
    eng::pza_begin(w, "SECOND.PZK", 46, 10);
  }
  std::vector<std::string> lines_after(size_t from) const {
    std::vector<std::string> out;
    auto all = plat::split_lines(w.bytes());
    for (size_t i = from; i < all.size(); ++i)
      out.push_back(all[i]);
    return out;
  }
};

TEST(SettleFigureTexts, ATextThatCoversAnEarlierOneMovesTheShortestWayClear) {
  SetUnderTest s;
  eng::pzk_text(s.w, 100, 200, 50, 50, 0, 2, "AAAA"); // x 100..200, y 150..200
  eng::pzk_line(s.w, 0, 0, 10, 10, 0, 2);
  // x 120..170, y 160..210: clear by 5 (a tenth of 50) across and 25 (a blank) along, in steps
  // of 2: 46 down, 66 up, 106 right, 96 left.
  eng::pzk_text(s.w, 120, 210, 50, 50, 0, 2, "BB");
  // Main program's record form: 5 columns each, no blank after the letter. Vertical, x 250..300,
  // y 150..250 over nothing: stays.
  s.w.raw("K  300  250  50  50  90 2");
  s.w.raw("CC");
  eng::pza_end(s.w);
  EXPECT_EQ(s.lines_after(5), (std::vector<std::string>{
                                  "SECOND.PZK", "46  10", "K  100  200   50   50    0 2", "AAAA",
                                  "L    0    0   10   10 0 2", "K  120  256   50   50    0 2", "BB",
                                  "K  300  250  50  50  90 2", "CC", "$E"}));
}

TEST(SettleFigureTexts, AVerticalTextMovesAcrossItself) {
  SetUnderTest s;
  // x 150..200, y 100..200.
  s.w.raw("K  200  200  50  50  90 2");
  s.w.raw("AAAA");
  // x 160..210, y 100..200: 46 right, 66 left, 126 up: right.
  s.w.raw("K  210  200  50  50  90 2");
  s.w.raw("AAAB");
  eng::pza_end(s.w);
  EXPECT_EQ(s.lines_after(7),
            (std::vector<std::string>{"K  200  200  50  50  90 2", "AAAA",
                                      "K  256  200  50  50  90 2", "AAAB", "$E"}));
}

TEST(SettleFigureTexts, OneTextWhereTwoEqualOnesShareAPlace) {
  SetUnderTest s;
  eng::pzk_text(s.w, 100, 200, 50, 50, 0, 2, "-5.000 m");
  eng::pzk_text(s.w, 100, 200, 50, 50, 0, 2, "-5.000 m");
  // The same text elsewhere, or at the same place in another size, is another text.
  eng::pzk_text(s.w, 100, 400, 50, 50, 0, 2, "-5.000 m");
  eng::pza_end(s.w);
  EXPECT_EQ(s.lines_after(7),
            (std::vector<std::string>{"K  100  200   50   50    0 2", "-5.000 m",
                                      "K  100  400   50   50    0 2", "-5.000 m", "$E"}));
}

// Two texts at one place giving one value under two names ("p1" at the base and "p1'" at the
// bottom of a layer of no thickness): one text names both, where the later is written; a third
// naming it again adds nothing. Another value at the place is another text, and moves.
TEST(SettleFigureTexts, OneTextNamesAValueThatTwoTextsGiveAtOnePlace) {
  SetUnderTest s;
  eng::pzk_text(s.w, 600, 900, 50, 50, 90, 2, "p\\D1=157.784 kN/m\\U2");
  eng::pzk_line(s.w, 0, 0, 10, 10, 0, 2);
  eng::pzk_text(s.w, 600, 900, 50, 50, 90, 2, "p\\D1'=157.784 kN/m\\U2");
  eng::pzk_text(s.w, 600, 900, 50, 50, 90, 2, "p\\D1'=157.784 kN/m\\U2");
  eng::pzk_text(s.w, 600, 900, 50, 50, 90, 2, "p\\D2=0.000 kN/m\\U2");
  eng::pza_end(s.w);
  const auto got = s.lines_after(7);
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[0], "L    0    0   10   10 0 2");
  EXPECT_EQ(got[1], "K  600  900   50   50   90 2");
  EXPECT_EQ(got[2], "p\\D1=p\\D1'=157.784 kN/m\\U2");
  EXPECT_EQ(got[4], "p\\D2=0.000 kN/m\\U2");
  EXPECT_NE(got[3], "K  600  900   50   50   90 2");
}

// The rule holds wherever a figure stands: a crowd of texts settled far out on the sheet, or across
// the places where the settling looks them up by region, moves as it moves nearer the origin.
TEST(SettleFigureTexts, TextsSettleAlikeWhereverTheFigureStands) {
  struct Text {
    int x, y, angle;
    const char* text;
  };
  const std::vector<Text> crowd = {
      {100, 200, 0, "AAAA"},      {120, 210, 0, "BB"},         {110, 190, 90, "CCC"},
      {100, 200, 0, "AAAA"},      {300, 150, 0, "x=1.000m"},   {300, 150, 0, "y=1.000m"},
      {150, 260, 0, "p\\D1=2.5"}, {150, 260, 0, "p\\D1'=2.5"}, {130, 230, 90, "m\\U2 kN"},
      {488, 125, 0, "C"},         {498, 145, 0, "L"},          {480, 130, 0, "DDDDDDDDDD"},
  };
  // The texts' records after settling, each as x, y, angle and text, less the figure's offset.
  const auto settled = [&crowd](int dx, int dy) {
    plat::LineWriter w;
    eng::pza_begin(w, "CROWD.PZK", 46, 10);
    for (const Text& t : crowd)
      eng::pzk_text(w, t.x + dx, t.y + dy, 50, 50, t.angle, 2, t.text);
    eng::pza_end(w);
    std::vector<std::string> out;
    const auto lines = plat::split_lines(w.bytes());
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      int x = 0, y = 0, width = 0, height = 0, angle = 0;
      if (std::sscanf(lines[i].c_str(), "K %d %d %d %d %d", &x, &y, &width, &height, &angle) != 5)
        continue;
      out.push_back(std::to_string(x - dx) + " " + std::to_string(y - dy) + " " +
                    std::to_string(angle) + " " + lines[i + 1]);
      ++i;
    }
    return out;
  };
  // Far enough from the sheet's edges that every move of the crowd stays on it.
  const std::vector<std::string> near_origin = settled(1000, 1000);
  ASSERT_LT(near_origin.size(), crowd.size()) << "a text left out and two named as one";
  int moved = 0;
  for (const std::string& t : near_origin)
    moved += std::none_of(crowd.begin(), crowd.end(), [&t](const Text& c) {
      return t == std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.angle) +
                      " " + c.text;
    });
  EXPECT_GE(moved, 4) << "texts that moved or name two";
  const std::pair<int, int> offsets[] = {
      {7900, 7900}, {7940, 60}, {12000, 100}, {100, 50000}, {200000, 300000}};
  for (const auto& [dx, dy] : offsets)
    EXPECT_EQ(settled(dx, dy), near_origin) << "at " << dx << ", " << dy;
}

// The writers' text records are noted as they are made and not read back; the settling must come
// out as it does for the same bytes read back (written line by line, which notes nothing): crowds
// of texts that move, merge and drop, numbers in four columns and past them, both pen widths,
// several figures in one set, and a noted record whose bytes were written over since.
TEST(SettleFigureTexts, NotedRecordsSettleAsTheSameRecordsReadBack) {
  std::mt19937 rng(156);
  const auto pick = [&rng](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
  };
  const std::vector<std::string> texts = {"AAAA",      "BB",         "C",        "L",
                                          "p\\D1=2.5", "p\\D1'=2.5", "x=1.000m", "m\\U2 kN",
                                          " 12.5 ",    "DDDDDDDDDD"};
  int changed = 0; // rounds whose second figure the settling changed
  for (int round = 0; round < 60; ++round) {
    plat::LineWriter noted, read_back;
    const auto write_both = [&](const std::string& name, int count, int spread, int base) {
      eng::pza_begin(noted, name, eng::kFigKindReport, 10);
      for (int k = 0; k < count; ++k) {
        // Mostly near one another, now and then far out, below the sheet or past four columns.
        int x = base + pick(0, spread), y = base + pick(0, spread);
        if (pick(0, 9) == 0)
          x = pick(0, 1) ? -pick(1, 20000) : pick(9990, 120000);
        const int height = pick(0, 4) == 0 ? pick(-5, 200) : 50;
        const int angle = std::vector<int>{0, 90, 180, 270, 45, -30}[pick(0, 5)];
        const int pen_columns = pick(1, 2);
        eng::pzk_text(noted, x, y, height, height, angle, pick(0, 12), texts[pick(0, 9)],
                      pen_columns);
        if (pick(0, 9) == 0)
          eng::pzk_line(noted, x, y, x + 10, y + 10, 0, 2);
      }
    };
    write_both("FIRST.PZK", pick(1, 8), 300, 100);
    eng::pza_end(noted);
    write_both("SECOND.PZK", pick(5, 40), pick(50, 600), pick(0, 9000));
    if (round % 10 == 0) {
      // The first record of the figure written over by another of the same length.
      const std::string bytes = noted.bytes();
      const size_t at = bytes.find("\r\nK", bytes.find("SECOND.PZK")) + 2;
      std::string other = bytes.substr(at, bytes.find("\r\n", at) - at);
      std::replace(other.begin() + 1, other.end(), '0', '7');
      other.back() = other.back() == '9' ? '8' : '9';
      noted.rewrite_from(at, other + bytes.substr(at + other.size()));
    }
    for (const std::string& line : plat::split_lines(noted.bytes()))
      read_back.raw(line);
    const std::string written = noted.bytes();
    eng::pza_end(noted);
    eng::pza_end(read_back);
    ASSERT_EQ(noted.bytes(), read_back.bytes()) << "round " << round;
    changed += noted.bytes() != written + "$E\r\n";
  }
  EXPECT_GT(changed, 40);
}

// The rule of moving a text, worked out place by place from the ink and the overlap test: each
// text, in the order written, stays unless its ink overlaps a text kept before it; then it takes
// the first place, by distance in steps of a 25th of its height and then across down, across up,
// along forward, along back, where its ink widened by a blank along and a tenth of its height
// across overlaps none of them and lies on the sheet; none within twenty heights: it stays.
struct PlainText {
  int x, y, height, angle;
  std::string text;
};
std::vector<PlainText> moved_by_the_rule(std::vector<PlainText> texts) {
  std::vector<std::vector<FigureQuad>> kept;
  const auto clear = [&kept](const std::vector<FigureQuad>& ink) {
    for (const auto& k : kept)
      for (const FigureQuad& a : ink)
        for (const FigureQuad& b : k)
          if (eng::quads_overlap(a, b))
            return false;
    return true;
  };
  for (PlainText& t : texts) {
    std::vector<FigureQuad> ink = eng::figure_text_quads(t.x, t.y, t.height, t.angle, t.text);
    if (!clear(ink)) {
      const double a = t.angle * std::numbers::pi / 180.0;
      const double ux = std::cos(a), uy = -std::sin(a), dx = std::sin(a), dy = std::cos(a);
      const double ways[4][2] = {{dx, dy}, {-dx, -dy}, {ux, uy}, {-ux, -uy}};
      const int step = std::max(1, t.height / 25);
      const double along = t.height / 2.0, across = std::max(1.0, t.height / 10.0);
      const double sign[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      bool found = false;
      for (int dist = step; !found && dist <= 20 * std::max(t.height, 1); dist += step)
        for (const auto& w : ways) {
          const int x = t.x + static_cast<int>(std::lround(w[0] * dist));
          const int y = t.y + static_cast<int>(std::lround(w[1] * dist));
          std::vector<FigureQuad> at = eng::figure_text_quads(x, y, t.height, t.angle, t.text);
          bool on_sheet = true;
          for (const FigureQuad& q : at)
            for (const auto& p : q)
              on_sheet = on_sheet && p.x >= 0 && p.y >= 0;
          if (!on_sheet)
            continue;
          std::vector<FigureQuad> wide = at;
          for (FigureQuad& q : wide)
            for (int k = 0; k < 4; ++k) {
              q[k].x += sign[k][0] * along * ux + sign[k][1] * across * dx;
              q[k].y += sign[k][0] * along * uy + sign[k][1] * across * dy;
            }
          if (clear(wide)) {
            t.x = x, t.y = y, ink = at, found = true;
            break;
          }
        }
    }
    kept.push_back(ink);
  }
  return texts;
}

// Crowds of texts at the four square angles and a slanted one, of several heights, each text
// apart from the others so that none is left out or named with another: the settling puts every
// text where the rule does, moving along the sheet's axes or not, near its edges or not.
TEST(SettleFigureTexts, TextsMoveWhereTheRuleWorkedOutPlaceByPlacePutsThem) {
  std::mt19937 rng(1156);
  const auto pick = [&rng](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
  };
  const std::vector<std::string> words = {"AAAA", "kN/m\\U2", "p\\D1", "xx yy", "B", "Q\\U2\\D3"};
  const std::vector<int> angles = {0, 90, 180, 270, 30};
  const std::vector<int> heights = {50, 40, 75, 13, 50};
  int moved = 0;
  for (int round = 0; round < 40; ++round) {
    std::vector<PlainText> texts;
    const int count = pick(4, 24), spread = pick(40, 400), base = pick(0, 3) == 0 ? 0 : 600;
    for (int k = 0; k < count; ++k)
      texts.push_back({base + pick(0, spread), base + pick(0, spread), heights[pick(0, 4)],
                       angles[pick(0, 4)], words[pick(0, 5)] + std::to_string(k)});
    plat::LineWriter w;
    eng::pza_begin(w, "RULE.PZK", eng::kFigKindReport, 10);
    for (const PlainText& t : texts)
      eng::pzk_text(w, t.x, t.y, t.height, t.height, t.angle, 2, t.text);
    eng::pza_end(w);
    const std::vector<PlainText> want = moved_by_the_rule(texts);
    const auto lines = plat::split_lines(w.bytes());
    ASSERT_EQ(lines.size(), 2 + 2 * texts.size() + 1) << "round " << round;
    for (size_t k = 0; k < texts.size(); ++k) {
      int x = 0, y = 0;
      ASSERT_EQ(std::sscanf(lines[2 + 2 * k].c_str(), "K %d %d", &x, &y), 2);
      EXPECT_EQ(x, want[k].x) << "round " << round << ", text " << k;
      EXPECT_EQ(y, want[k].y) << "round " << round << ", text " << k;
      moved += x != texts[k].x || y != texts[k].y;
    }
  }
  EXPECT_GT(moved, 100);
}

TEST(SettleFigureTexts, TheCentreLineMarkAndTextsClearOfEachOtherStayAsWritten) {
  SetUnderTest s;
  eng::pzk_text(s.w, 488, 125, 50, 50, 0, 2, "C");
  eng::pzk_text(s.w, 498, 145, 50, 50, 0, 2, "L");
  eng::pzk_text(s.w, 600, 145, 50, 50, 0, 2, "x=1.000m");
  eng::pzk_text(s.w, 600, 200, 50, 50, 0, 2, "e=0.500m"); // 5 below it
  const std::string before = s.w.bytes();
  eng::pza_end(s.w);
  EXPECT_EQ(s.w.bytes(), before + "$E\r\n");
}

} // namespace
