#include "report_files/figure_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "platform/cp932.h"
#include "platform/shifted_text.h"

namespace eng {
namespace {

// How far a text may move before it is left where it was: twenty of its heights.
constexpr int kFarthestMove = 20;

struct Run {
  size_t from = 0, size = 0; // bytes of the text
  int shift = 0;             // -1 lowered, +1 raised
};

size_t char_size(std::string_view text, size_t i) {
  return std::min<size_t>(plat::sjis_lead(static_cast<unsigned char>(text[i])) ? 2 : 1,
                          text.size() - i);
}

// "\U" and "\D" mark the one character after them, as the viewer reads them.
std::vector<Run> runs_of(std::string_view text) {
  std::vector<Run> runs;
  runs.reserve(4);
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\\' && i + 2 < text.size() && (text[i + 1] == 'U' || text[i + 1] == 'D')) {
      runs.push_back({i + 2, char_size(text, i + 2), text[i + 1] == 'U' ? 1 : -1});
      i += 2 + runs.back().size;
      continue;
    }
    const size_t n = char_size(text, i);
    if (!runs.empty() && runs.back().shift == 0 && runs.back().from + runs.back().size == i)
      runs.back().size += n;
    else
      runs.push_back({i, n, 0});
    i += n;
  }
  return runs;
}

// The ink of one text at any place: its runs and its direction worked out once, for a text that
// is tried at many places.
class TextInk {
public:
  TextInk(double height, double angle, std::string_view text) {
    height_ = height <= 0 ? 40 : height; // the viewer's size for a record without one
    const double a = angle * std::numbers::pi / 180.0;
    ux_ = std::cos(a), uy_ = -std::sin(a);
    dx_ = std::sin(a), dy_ = std::cos(a);
    runs_ = runs_of(text);
    // Blanks that begin or end the text put no ink.
    if (const size_t b = text.find_first_not_of(' '); b != std::string_view::npos) {
      first_ = b;
      last_ = text.find_last_not_of(' ') + 1;
    }
  }

  // The quads of the text with its lower-left corner at (x, y), into out.
  void quads(double x, double y, std::vector<FigureQuad>& out) const {
    out.clear();
    if (first_ == last_)
      return;
    // The text's upper-left corner, from which its runs are laid along and across.
    const double ox = x - height_ * dx_, oy = y - height_ * dy_;
    double along = 0;
    for (const Run& r : runs_) {
      const double s = r.shift == 0 ? height_ : height_ * plat::kShiftedScale;
      const double off = r.shift > 0   ? -plat::kRaisedBy * height_
                         : r.shift < 0 ? plat::kLoweredBy * height_
                                       : 0;
      const size_t at = r.from;
      const size_t from = std::max(at, first_), to = std::min(at + r.size, last_);
      if (from < to) {
        const double a0 = along + static_cast<double>(from - at) * s / 2;
        const double a1 = along + static_cast<double>(to - at) * s / 2;
        auto corner = [&](double l, double c) {
          return FigurePoint{ox + l * ux_ + c * dx_, oy + l * uy_ + c * dy_};
        };
        out.push_back({corner(a0, off), corner(a1, off), corner(a1, off + s), corner(a0, off + s)});
      }
      along += static_cast<double>(r.size) * s / 2;
    }
  }

private:
  double height_ = 0, ux_ = 0, uy_ = 0, dx_ = 0, dy_ = 0;
  std::vector<Run> runs_;
  size_t first_ = 0, last_ = 0; // byte offsets in text of the ink
};

// The projections of a quad on an axis.
void project(const FigureQuad& q, double ax, double ay, double& lo, double& hi) {
  lo = hi = q[0].x * ax + q[0].y * ay;
  for (const FigurePoint& p : q) {
    const double v = p.x * ax + p.y * ay;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
}

// The axis-aligned bounds of quads. Two rectangles whose bounds lie apart by more than
// kClearBounds are apart by at least that much, and separated along one of their edge normals by
// at least 1/sqrt(2) of it (the nearest point of their difference lies on an edge, or at a corner
// of at most 90 degrees): the full test would find them clear, far beyond its rounding. With a
// gap, bounds apart by more than 1.5 gaps and kClearBounds are apart by more than the gap there.
constexpr double kClearBounds = 1e-6;
struct Bounds {
  double lo_x = 0, lo_y = 0, hi_x = 0, hi_y = 0;
};
void widen_to(Bounds& b, const FigureQuad& q) {
  for (const FigurePoint& p : q) {
    b.lo_x = std::min(b.lo_x, p.x);
    b.lo_y = std::min(b.lo_y, p.y);
    b.hi_x = std::max(b.hi_x, p.x);
    b.hi_y = std::max(b.hi_y, p.y);
  }
}
Bounds bounds_of(const std::vector<FigureQuad>& quads) {
  Bounds b{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  for (const FigureQuad& q : quads)
    widen_to(b, q);
  return b;
}
// True when the bounds lie apart by more than margin along x or y.
bool bounds_apart(const Bounds& a, const Bounds& b, double margin) {
  return a.hi_x + margin < b.lo_x || b.hi_x + margin < a.lo_x || a.hi_y + margin < b.lo_y ||
         b.hi_y + margin < a.lo_y;
}

// A text record of the figure: where its numbers x and y stand in its line, and its text.
struct TextRecord {
  size_t line = 0;
  size_t x_from = 0, x_to = 0, y_from = 0, y_to = 0; // the fields of x and y, blanks before them
  int x = 0, y = 0, height = 0, angle = 0;
  std::string_view text;
  std::string merged; // the text naming an earlier text's value too, when it does
  bool dropped = false, moved = false;
  std::vector<FigureQuad> ink;
  Bounds ink_bounds;
  void set_ink(std::vector<FigureQuad> quads) {
    ink = std::move(quads);
    ink_bounds = bounds_of(ink);
  }
};

// The numbers of a record line after its letter, with the field each takes (the blanks before
// it and its digits).
struct Field {
  long value;
  size_t from, to;
};
std::vector<Field> fields_of(std::string_view line) {
  std::vector<Field> out;
  out.reserve(8);
  size_t i = 1;
  while (i < line.size()) {
    const size_t from = i;
    while (i < line.size() && line[i] == ' ')
      ++i;
    if (i == line.size())
      break;
    long v = 0;
    const auto [end, ec] = std::from_chars(line.data() + i, line.data() + line.size(), v);
    if (ec != std::errc() || end == line.data() + i)
      return {};
    i = static_cast<size_t>(end - line.data());
    if (i < line.size() && line[i] != ' ')
      return {};
    out.push_back({v, from, i});
  }
  return out;
}

// The number in its field, right-aligned in the field's width; one that fills the width gets a
// blank before it where a number precedes it.
std::string in_field(int value, size_t width, bool after_number) {
  std::string digits = std::to_string(value);
  if (digits.size() < width)
    return std::string(width - digits.size(), ' ') + digits;
  return (after_number ? " " : "") + digits;
}

bool clear_of(const std::vector<FigureQuad>& ink, const std::vector<const TextRecord*>& before,
              double gap) {
  const Bounds own = bounds_of(ink);
  for (const TextRecord* b : before) {
    if (bounds_apart(own, b->ink_bounds, 1.5 * gap + kClearBounds))
      continue;
    for (const FigureQuad& q : ink)
      for (const FigureQuad& r : b->ink)
        if (quads_overlap(q, r, gap))
          return false;
  }
  return true;
}

bool on_sheet(const std::vector<FigureQuad>& ink) {
  for (const FigureQuad& q : ink)
    for (const FigurePoint& p : q)
      if (p.x < 0 || p.y < 0)
        return false;
  return true;
}

// The quads widened by along at both ends of the text and by across above and below it; (ux, uy)
// along the text, (dx, dy) across it toward its foot.
void widen(std::vector<FigureQuad>& ink, double ux, double uy, double dx, double dy, double along,
           double across) {
  // Corners in the order figure_text_quads gives them: top at the start, top at the end, foot at
  // the end, foot at the start.
  const double sign[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (FigureQuad& q : ink)
    for (int k = 0; k < 4; ++k) {
      q[k].x += sign[k][0] * along * ux + sign[k][1] * across * dx;
      q[k].y += sign[k][0] * along * uy + sign[k][1] * across * dy;
    }
}

// The shortest move, across the text or along it, that clears the texts before it by a tenth of
// its height across it and by a blank (half its height) along it, so that it reads apart from
// them; false when none within reach does.
bool move_clear(TextRecord& t, const std::vector<const TextRecord*>& before) {
  const double a = t.angle * std::numbers::pi / 180.0;
  const double ux = std::cos(a), uy = -std::sin(a); // along the text
  const double dx = std::sin(a), dy = std::cos(a);  // across it, toward its foot
  const double dirs[4][2] = {{dx, dy}, {-dx, -dy}, {ux, uy}, {-ux, -uy}};
  const int step = std::max(1, t.height / 25);
  const TextInk text_ink(t.height, t.angle, t.text);
  std::vector<FigureQuad> ink, wide;
  for (int dist = step; dist <= kFarthestMove * std::max(t.height, 1); dist += step)
    for (const auto& d : dirs) {
      const int x = t.x + static_cast<int>(std::lround(d[0] * dist));
      const int y = t.y + static_cast<int>(std::lround(d[1] * dist));
      text_ink.quads(x, y, ink);
      if (!on_sheet(ink))
        continue;
      wide = ink;
      widen(wide, ux, uy, dx, dy, t.height / 2.0, std::max(1.0, t.height / 10.0));
      if (clear_of(wide, before, 0)) {
        t.x = x;
        t.y = y;
        t.set_ink(std::move(ink));
        t.moved = true;
        return true;
      }
    }
  return false;
}

bool same_place(const TextRecord& a, const TextRecord& b) {
  return a.x == b.x && a.y == b.y && a.height == b.height && a.angle == b.angle;
}

// A text "names=value": the names before its last "=" (one or more, "p\D1=p\D1'") and the value.
struct Named {
  std::string_view names, value;
};
std::optional<Named> named(std::string_view text) {
  const size_t eq = text.rfind('=');
  if (eq == std::string_view::npos || eq == 0 || eq + 1 == text.size())
    return std::nullopt;
  return Named{text.substr(0, eq), text.substr(eq + 1)};
}

bool names_hold(std::string_view names, std::string_view name) {
  for (size_t from = 0;;) {
    const size_t eq = names.find('=', from);
    if (names.substr(from, eq - from) == name)
      return true;
    if (eq == std::string_view::npos)
      return false;
    from = eq + 1;
  }
}

// What stands at a place where an earlier text stands already: nothing more when the texts are
// equal, or when the later names the earlier's value by a name it gives; one text giving both
// names when they name one value; the later text itself otherwise.
enum class AtPlace { Own, Nothing, Both };
AtPlace at_place(const TextRecord& earlier, const TextRecord& later) {
  if (!same_place(earlier, later))
    return AtPlace::Own;
  if (earlier.text == later.text)
    return AtPlace::Nothing;
  const auto a = named(earlier.text), b = named(later.text);
  if (!a || !b || a->value != b->value)
    return AtPlace::Own;
  return names_hold(a->names, b->names) ? AtPlace::Nothing : AtPlace::Both;
}

} // namespace

std::vector<FigureQuad> figure_text_quads(double x, double y, double height, double angle,
                                          std::string_view text) {
  std::vector<FigureQuad> out;
  TextInk(height, angle, text).quads(x, y, out);
  return out;
}

bool quads_overlap(const FigureQuad& a, const FigureQuad& b, double gap) {
  Bounds ba{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL}, bb = ba;
  widen_to(ba, a);
  widen_to(bb, b);
  if (bounds_apart(ba, bb, 1.5 * gap + kClearBounds))
    return false;
  // Separating axes: the edge normals of both rectangles.
  for (const FigureQuad* q : {&a, &b})
    for (int k = 0; k < 2; ++k) {
      const double ex = (*q)[k + 1].x - (*q)[k].x, ey = (*q)[k + 1].y - (*q)[k].y;
      const double len = std::hypot(ex, ey);
      if (len <= 0)
        continue;
      const double nx = -ey / len, ny = ex / len;
      double alo, ahi, blo, bhi;
      project(a, nx, ny, alo, ahi);
      project(b, nx, ny, blo, bhi);
      if (ahi + gap <= blo || bhi + gap <= alo)
        return false;
    }
  return true;
}

bool is_centre_line_mark(std::string_view first, std::string_view second) {
  return first == "C" && second == "L";
}

void settle_figure_texts(plat::LineWriter& w) {
  const std::string& bytes = w.bytes();
  // The figure's records: after the last "$E" line before them, its name and its size line.
  size_t start = 0;
  if (const size_t e = bytes.rfind("\r\n$E\r\n"); e != std::string::npos)
    start = e + 6;
  else if (bytes.rfind("$E\r\n", 0) == 0)
    start = 4;
  for (int skip = 0; skip < 2; ++skip) {
    const size_t eol = bytes.find("\r\n", start);
    if (eol == std::string::npos)
      return;
    start = eol + 2;
  }
  std::vector<std::string_view> lines;
  for (size_t i = start; i < bytes.size();) {
    const size_t eol = bytes.find("\r\n", i);
    if (eol == std::string::npos) {
      lines.push_back(std::string_view(bytes).substr(i));
      break;
    }
    lines.push_back(std::string_view(bytes).substr(i, eol - i));
    i = eol + 2;
  }

  std::vector<TextRecord> texts;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].empty() || lines[i][0] != 'K')
      continue;
    const std::vector<Field> f = fields_of(lines[i]);
    if (f.size() < 6)
      continue;
    TextRecord t;
    t.line = i;
    t.x_from = f[0].from;
    t.x_to = f[0].to;
    t.y_from = f[1].from;
    t.y_to = f[1].to;
    t.x = static_cast<int>(f[0].value);
    t.y = static_cast<int>(f[1].value);
    t.height = static_cast<int>(f[3].value);
    t.angle = static_cast<int>(f[4].value);
    t.text = lines[i + 1];
    t.set_ink(figure_text_quads(t.x, t.y, t.height, t.angle, t.text));
    texts.push_back(std::move(t));
    ++i;
  }

  bool changed = false;
  std::vector<TextRecord*> kept;
  for (TextRecord& t : texts) {
    if (t.ink.empty())
      continue;
    for (auto b = kept.begin(); b != kept.end(); ++b) {
      const AtPlace at = at_place(**b, t);
      if (at == AtPlace::Nothing) {
        t.dropped = true;
        break;
      }
      if (at == AtPlace::Both) {
        // The later record gives both names where the earlier stood, and the earlier goes.
        const Named a = *named((*b)->text), n = *named(t.text);
        t.merged = std::string(a.names) + "=" + std::string(n.names) + "=" + std::string(a.value);
        t.text = t.merged;
        t.x = (*b)->x;
        t.y = (*b)->y;
        t.set_ink(figure_text_quads(t.x, t.y, t.height, t.angle, t.text));
        (*b)->dropped = true;
        kept.erase(b);
        break;
      }
    }
    changed = changed || t.dropped || !t.merged.empty();
    if (t.dropped)
      continue;
    // Only the second letter of the centre-line mark may stand over another text.
    std::vector<const TextRecord*> obstacles(kept.begin(), kept.end());
    if (is_centre_line_mark("C", t.text))
      std::erase_if(obstacles,
                    [&t](const TextRecord* b) { return is_centre_line_mark(b->text, t.text); });
    if (!clear_of(t.ink, obstacles, 0))
      changed = move_clear(t, obstacles) || changed;
    kept.push_back(&t);
  }
  if (!changed)
    return;

  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    while (next < texts.size() && texts[next].line < i)
      ++next;
    const TextRecord* t = next < texts.size() && texts[next].line == i ? &texts[next] : nullptr;
    if (t && t->dropped) {
      ++i; // and its text line
      continue;
    }
    if (t && (t->moved || !t->merged.empty())) {
      const std::string_view l = lines[i];
      out.append(l.substr(0, t->x_from));
      out.append(in_field(t->x, t->x_to - t->x_from, false));
      out.append(l.substr(t->x_to, t->y_from - t->x_to));
      out.append(in_field(t->y, t->y_to - t->y_from, true));
      out.append(l.substr(t->y_to));
      out.append("\r\n");
      out.append(t->text);
      ++i;
    } else {
      out.append(lines[i]);
    }
    out.append("\r\n");
  }
  // A last line without its line end keeps it so.
  if (!out.empty() && !std::string_view(bytes).ends_with("\r\n"))
    out.resize(out.size() - 2);
  w.rewrite_from(start, out);
}

} // namespace eng
