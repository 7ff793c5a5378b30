#include "report_files/figure_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <forward_list>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <utility>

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
  const auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) // no lead byte, and most of a figure's texts
    return 1;
  return std::min<size_t>(plat::sjis_lead(c) ? 2 : 1, text.size() - i);
}

// "\U" and "\D" mark the one character after them, as the viewer reads them.
void runs_of(std::string_view text, std::vector<Run>& runs) {
  runs.clear();
  // No marker: one run, whatever characters the text holds.
  if (text.find('\\') == std::string_view::npos) {
    if (!text.empty())
      runs.push_back({0, text.size(), 0});
    return;
  }
  const auto marker = [&text](size_t i) {
    return text[i] == '\\' && i + 2 < text.size() && (text[i + 1] == 'U' || text[i + 1] == 'D');
  };
  for (size_t i = 0; i < text.size();) {
    if (marker(i)) {
      runs.push_back({i + 2, char_size(text, i + 2), text[i + 1] == 'U' ? 1 : -1});
      i += 2 + runs.back().size;
      continue;
    }
    // The characters up to the next marker, drawn at the text's size.
    const size_t from = i;
    do
      i += char_size(text, i);
    while (i < text.size() && !marker(i));
    runs.push_back({from, i - from, 0});
  }
}

// The ink of one text at any place: its runs and its direction worked out once, for a text that
// is tried at many places. set() takes another text and keeps the storage of the runs.
class TextInk {
public:
  TextInk() = default;
  TextInk(double height, double angle, std::string_view text) { set(height, angle, text); }

  void set(double height, double angle, std::string_view text) {
    height_ = height <= 0 ? 40 : height; // the viewer's size for a record without one
    if (!has_angle_ || angle != angle_) {
      has_angle_ = true;
      angle_ = angle;
      const double a = angle * std::numbers::pi / 180.0;
      ux_ = std::cos(a), uy_ = -std::sin(a);
      dx_ = std::sin(a), dy_ = std::cos(a);
    }
    runs_of(text, runs_);
    // Blanks that begin or end the text put no ink.
    first_ = last_ = 0;
    if (const size_t b = text.find_first_not_of(' '); b != std::string_view::npos) {
      first_ = b;
      last_ = text.find_last_not_of(' ') + 1;
    }
  }

  // The quads of the text with its lower-left corner at (x, y), added to out.
  void quads(double x, double y, std::vector<FigureQuad>& out) const {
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
  double height_ = 0, angle_ = 0, ux_ = 0, uy_ = 0, dx_ = 0, dy_ = 0;
  bool has_angle_ = false; // the direction is worked out again only for another angle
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
Bounds bounds_of(std::span<const FigureQuad> quads) {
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

// A quad with what the overlap test takes of it worked out once, for a quad tested against many:
// its bounds and the unit normals of its first two edges (none for an edge of no length). A normal
// along y or x (an edge of a text at 0 or 90 degrees) projects a point on its coordinate itself,
// and a quad on its bounds: the sum with the zero product changes no value.
struct QuadForm {
  enum class Along { Any, PlusY, MinusY, PlusX, MinusX };
  FigureQuad quad;
  Bounds bounds{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  double nx[2] = {}, ny[2] = {};
  bool axis[2] = {};
  Along along[2] = {};
  explicit QuadForm(const FigureQuad& q) : quad(q) {
    widen_to(bounds, q);
    for (int k = 0; k < 2; ++k) {
      const double ex = q[k + 1].x - q[k].x, ey = q[k + 1].y - q[k].y;
      // hypot of a leg and a zero is the leg's size, exactly.
      const double len = ey == 0 ? std::fabs(ex) : ex == 0 ? std::fabs(ey) : std::hypot(ex, ey);
      axis[k] = !(len <= 0);
      nx[k] = -ey / len, ny[k] = ex / len;
      if (axis[k] && ey == 0)
        along[k] = ny[k] > 0 ? Along::PlusY : Along::MinusY;
      else if (axis[k] && ex == 0)
        along[k] = nx[k] > 0 ? Along::PlusX : Along::MinusX;
    }
  }
  // The projections of the quad on normal k of form f.
  void project_on(const QuadForm& f, int k, double& lo, double& hi) const {
    switch (f.along[k]) {
    case Along::PlusY:
      lo = bounds.lo_y, hi = bounds.hi_y;
      return;
    case Along::MinusY:
      lo = -bounds.hi_y, hi = -bounds.lo_y;
      return;
    case Along::PlusX:
      lo = bounds.lo_x, hi = bounds.hi_x;
      return;
    case Along::MinusX:
      lo = -bounds.hi_x, hi = -bounds.lo_x;
      return;
    case Along::Any:
      project(quad, f.nx[k], f.ny[k], lo, hi);
      return;
    }
  }
};

// Separating axes: the edge normals of both rectangles.
bool forms_overlap(const QuadForm& a, const QuadForm& b, double gap) {
  if (bounds_apart(a.bounds, b.bounds, 1.5 * gap + kClearBounds))
    return false;
  for (const QuadForm* q : {&a, &b})
    for (int k = 0; k < 2; ++k) {
      if (!q->axis[k])
        continue;
      double alo = 0, ahi = 0, blo = 0, bhi = 0;
      a.project_on(*q, k, alo, ahi);
      b.project_on(*q, k, blo, bhi);
      if (ahi + gap <= blo || bhi + gap <= alo)
        return false;
    }
  return true;
}

// A text record of the figure: where its line and its numbers x and y stand, its text, and where
// its ink is kept among the quads of the figure.
struct TextRecord {
  size_t line = 0, line_end = 0; // the record line in the writer's bytes, before its line end
  size_t text_end = 0;           // the end of its text line, which begins after line_end
  size_t x_from = 0, x_to = 0;   // the field of x in the record line, blanks before it
  size_t y_from = 0, y_to = 0;   // and that of y
  int x = 0, y = 0, height = 0, angle = 0;
  std::string_view text;
  bool dropped = false, moved = false;
  bool merged = false;               // its text names an earlier text's value too
  size_t ink_from = 0, ink_size = 0; // its quads in the figure's ink
  size_t forms_from = 0;             // and their forms, once worked out
  unsigned query = 0;                // the last search of the kept texts that met it
  Bounds ink_bounds;
};

// The quads of the figure's texts, each text's in a run of its own (a text given another place or
// text gets a new run), and their forms, worked out for a text when another comes near it.
struct FigureInk {
  static constexpr size_t kNoForms = SIZE_MAX;
  std::vector<FigureQuad> quads;
  std::vector<QuadForm> forms;
  // Takes quads as t's ink.
  void give(TextRecord& t, std::span<const FigureQuad> ink) {
    t.ink_from = quads.size();
    t.ink_size = ink.size();
    t.ink_bounds = bounds_of(ink);
    t.forms_from = kNoForms;
    quads.insert(quads.end(), ink.begin(), ink.end());
  }
  std::span<const QuadForm> forms_of(TextRecord& t) {
    if (t.forms_from == kNoForms) {
      t.forms_from = forms.size();
      for (size_t k = 0; k < t.ink_size; ++k)
        forms.emplace_back(quads[t.ink_from + k]);
    }
    return std::span<const QuadForm>(forms).subspan(t.forms_from, t.ink_size);
  }
};

// The integer at i of a line, read as std::from_chars reads a long (a minus, then digits); i is
// moved past it. Up to 18 digits cannot overflow and are read here; a longer number goes to
// from_chars.
bool read_integer(std::string_view line, size_t& i, long& v) {
  const size_t digits = i + (line[i] == '-' ? 1 : 0);
  size_t end = digits;
  unsigned long n = 0; // wraps past 18 digits, where from_chars reads the number instead
  while (end < line.size() && static_cast<unsigned char>(line[end] - '0') < 10)
    n = n * 10 + static_cast<unsigned long>(line[end++] - '0');
  if (end == digits)
    return false;
  if (end - digits > 18) {
    const auto [past, ec] = std::from_chars(line.data() + i, line.data() + line.size(), v);
    if (ec != std::errc())
      return false;
    i = static_cast<size_t>(past - line.data());
    return true;
  }
  v = static_cast<long>(n);
  if (digits > i)
    v = -v;
  i = end;
  return true;
}

// Reads the numbers of a text record line after its letter: blank-separated integers, the blanks
// before each and its digits being its field. False when a field is no integer or there are fewer
// than six, as for a line that is no text record.
bool read_text_record(std::string_view line, TextRecord& t) {
  long value[5] = {};
  size_t count = 0;
  size_t i = 1;
  while (i < line.size()) {
    const size_t from = i;
    while (i < line.size() && line[i] == ' ')
      ++i;
    if (i == line.size())
      break;
    long v = 0;
    if (!read_integer(line, i, v))
      return false;
    if (i < line.size() && line[i] != ' ')
      return false;
    if (count == 0)
      t.x_from = from, t.x_to = i;
    else if (count == 1)
      t.y_from = from, t.y_to = i;
    if (count < 5)
      value[count] = v;
    ++count;
  }
  if (count < 6)
    return false;
  t.x = static_cast<int>(value[0]);
  t.y = static_cast<int>(value[1]);
  t.height = static_cast<int>(value[3]);
  t.angle = static_cast<int>(value[4]);
  return true;
}

// The text records noted as their writer made them (note_text_record), in the order written.
struct NotedRecord {
  static constexpr size_t kMostBytes = 48; // "K" and six fields of four columns need 32
  size_t line = 0;
  size_t size = 0;
  char bytes[kMostBytes];
  int x = 0, y = 0, height = 0, angle = 0;
  size_t x_end = 0, y_end = 0;
};
struct NotedRecords {
  static constexpr size_t kMost = 1 << 16; // a writer that never settles its figures notes no more
  const plat::LineWriter* writer = nullptr;
  std::vector<NotedRecord> records;
};
NotedRecords& noted_records() {
  thread_local NotedRecords noted;
  return noted;
}

// Takes the record at line of the bytes, ending at eol, from its note where the bytes are still
// the line noted; next: the first note not yet passed, moved on past those before line.
bool from_note(const NotedRecords& noted, size_t& next, std::string_view bytes, size_t line,
               size_t eol, TextRecord& t) {
  const auto& records = noted.records;
  while (next < records.size() && records[next].line < line)
    ++next;
  if (next == records.size())
    return false;
  const NotedRecord& n = records[next];
  if (n.line != line || n.size != eol - line ||
      std::memcmp(n.bytes, bytes.data() + line, n.size) != 0)
    return false;
  t.x = n.x, t.y = n.y, t.height = n.height, t.angle = n.angle;
  t.x_from = 1, t.x_to = n.x_end;
  t.y_from = n.x_end, t.y_to = n.y_end;
  return true;
}

// The number in its field, right-aligned in the field's width; one that fills the width gets a
// blank before it where a number precedes it.
std::string in_field(int value, size_t width, bool after_number) {
  std::string digits = std::to_string(value);
  if (digits.size() < width)
    return std::string(width - digits.size(), ' ') + digits;
  return (after_number ? " " : "") + digits;
}

// The quads of the ink and of a text before it that overlap, where clear_of finds one.
struct Overlap {
  const QuadForm* ink = nullptr;
  const QuadForm* before = nullptr;
};

// True when the ink overlaps none of the texts before it; else overlap, if given, tells the quads
// that do. forms: storage for the ink's forms, worked out only when a text comes near.
bool clear_of(std::span<const FigureQuad> ink, const std::vector<TextRecord*>& before,
              FigureInk& figure, std::vector<QuadForm>& forms, Overlap* overlap = nullptr) {
  const Bounds own = bounds_of(ink);
  forms.clear();
  for (TextRecord* b : before) {
    if (bounds_apart(own, b->ink_bounds, kClearBounds))
      continue;
    if (forms.empty())
      for (const FigureQuad& q : ink)
        forms.emplace_back(q);
    for (const QuadForm& q : forms)
      for (const QuadForm& r : figure.forms_of(*b))
        if (forms_overlap(q, r, 0)) {
          if (overlap)
            *overlap = {&q, &r};
          return false;
        }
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

// The texts kept so far in a figure, found by where they stand: a grid of cells over the sheet
// lists each text in the cells its ink's bounds reach into, and in the cell of its corner. A
// place beyond the grid counts in the nearest cell, so a text near a place or at it is always
// found in the cells about it.
class KeptTexts {
public:
  KeptTexts() {
    reach_.fill(-1);
    corner_.fill(-1);
    entries_.reserve(256);
  }

  void add(TextRecord& t) {
    const auto [x0, x1] = cells(t.ink_bounds.lo_x, t.ink_bounds.hi_x);
    const auto [y0, y1] = cells(t.ink_bounds.lo_y, t.ink_bounds.hi_y);
    for (int cy = y0; cy <= y1; ++cy)
      for (int cx = x0; cx <= x1; ++cx)
        link(reach_[cy * kCells + cx], t);
    link(corner_[cell(t.y) * kCells + cell(t.x)], t);
  }

  // The kept texts (the first letter of the centre-line mark aside for its second) whose bounds
  // do not lie apart from bounds by kClearBounds, into out.
  void near(const Bounds& bounds, const TextRecord& t, std::vector<TextRecord*>& out) {
    out.clear();
    ++query_;
    const auto [x0, x1] = cells(bounds.lo_x - 2 * kClearBounds, bounds.hi_x + 2 * kClearBounds);
    const auto [y0, y1] = cells(bounds.lo_y - 2 * kClearBounds, bounds.hi_y + 2 * kClearBounds);
    const bool beside_mark = is_centre_line_mark("C", t.text);
    for (int cy = y0; cy <= y1; ++cy)
      for (int cx = x0; cx <= x1; ++cx)
        for (int e = reach_[cy * kCells + cx]; e >= 0; e = entries_[e].next) {
          TextRecord* b = entries_[e].text;
          if (b->query == query_ || b->dropped)
            continue;
          b->query = query_;
          if (beside_mark && is_centre_line_mark(b->text, t.text))
            continue;
          if (!bounds_apart(bounds, b->ink_bounds, kClearBounds))
            out.push_back(b);
        }
  }

  // The earliest kept text at t's place that at_place finds other than t's own, with what it
  // found; none when there is no such text.
  std::pair<TextRecord*, AtPlace> at(const TextRecord& t) {
    std::pair<TextRecord*, AtPlace> first{nullptr, AtPlace::Own};
    for (int e = corner_[cell(t.y) * kCells + cell(t.x)]; e >= 0; e = entries_[e].next) {
      TextRecord* b = entries_[e].text;
      if (b->dropped || (first.first && first.first < b))
        continue;
      if (const AtPlace found = at_place(*b, t); found != AtPlace::Own)
        first = {b, found};
    }
    return first;
  }

private:
  static constexpr int kCells = 32;
  static constexpr double kCellSize = 256; // kCells of them reach past the farthest mark

  static int cell(double v) {
    return v < 0 ? 0 : v >= kCells * kCellSize ? kCells - 1 : static_cast<int>(v / kCellSize);
  }
  static std::pair<int, int> cells(double lo, double hi) { return {cell(lo), cell(hi)}; }
  void link(int& head, TextRecord& t) {
    entries_.push_back({&t, head});
    head = static_cast<int>(entries_.size() - 1);
  }

  struct Entry {
    TextRecord* text;
    int next;
  };
  std::array<int, kCells * kCells> reach_, corner_;
  std::vector<Entry> entries_;
  unsigned query_ = 0;
};

// A quad whose edges run along x and y but for roundings far below kSureOverlap.
constexpr double kSureOverlap = 1e-3;
bool square_to_the_sheet(const FigureQuad& q) {
  for (int k = 0; k < 2; ++k) {
    const double ex = std::fabs(q[k + 1].x - q[k].x), ey = std::fabs(q[k + 1].y - q[k].y);
    if (!(ex <= 1e-12 * ey || ey <= 1e-12 * ex))
      return false;
  }
  return true;
}

// A way a text moves square to the sheet: one coordinate of its places goes with the distance,
// the other rounds to the text's own at every distance within reach. axis 0 for x, 1 for y; sign
// +1 or -1.
struct SquareWay {
  bool square = false;
  int axis = 0;
  double sign = 0;
};
SquareWay square_way(const double (&d)[2], int farthest) {
  for (int axis = 0; axis < 2; ++axis)
    if (std::fabs(d[axis]) == 1.0 && std::fabs(d[1 - axis]) * farthest < 0.25)
      return {true, axis, d[axis]};
  return {};
}

// The distance below which every place of a way that moves square to the sheet still overlaps
// what the place at dist overlapped: the two quads overlap by kSureOverlap across the way (where
// nothing changes as the text moves) and along it until the moving one has gone that far. Both
// are rectangles square to the sheet, whose overlap their bounds decide: far beyond the
// roundings of the places and of the test, the test finds them overlapping there too.
double overlapped_until(const SquareWay& way, int dist, const Overlap& o) {
  const Bounds& q = o.ink->bounds;
  const Bounds& r = o.before->bounds;
  if (!square_to_the_sheet(o.ink->quad) || !square_to_the_sheet(o.before->quad))
    return dist;
  const double q_lo[2] = {q.lo_x, q.lo_y}, q_hi[2] = {q.hi_x, q.hi_y};
  const double r_lo[2] = {r.lo_x, r.lo_y}, r_hi[2] = {r.hi_x, r.hi_y};
  const int across = 1 - way.axis, along = way.axis;
  if (!(q_lo[across] < r_hi[across] - kSureOverlap && q_hi[across] > r_lo[across] + kSureOverlap))
    return dist;
  if (!(q_lo[along] < r_hi[along] - kSureOverlap && q_hi[along] > r_lo[along] + kSureOverlap))
    return dist;
  // Moving up the axis, its low edge must stay below r's high edge; down it, its high edge above
  // r's low edge.
  const double room = way.sign > 0 ? r_hi[along] - kSureOverlap - q_lo[along]
                                   : q_hi[along] - r_lo[along] - kSureOverlap;
  return dist + room;
}

// The shortest move, across the text or along it, that clears the texts before it by a tenth of
// its height across it and by a blank (half its height) along it, so that it reads apart from
// them; false when none within reach does. ink_of_text: t's text. A place that surely overlaps
// what the way's last place overlapped is passed over untried.
bool move_clear(TextRecord& t, const TextInk& ink_of_text, KeptTexts& kept, FigureInk& figure) {
  const double a = t.angle * std::numbers::pi / 180.0;
  const double ux = std::cos(a), uy = -std::sin(a); // along the text
  const double dx = std::sin(a), dy = std::cos(a);  // across it, toward its foot
  const double dirs[4][2] = {{dx, dy}, {-dx, -dy}, {ux, uy}, {-ux, -uy}};
  const int step = std::max(1, t.height / 25);
  const double along = t.height / 2.0, across = std::max(1.0, t.height / 10.0);
  const int farthest = kFarthestMove * std::max(t.height, 1);
  SquareWay ways[4];
  double overlapped[4]; // the distance each way's places overlap up to
  for (int k = 0; k < 4; ++k) {
    ways[k] = square_way(dirs[k], farthest);
    overlapped[k] = 0;
  }
  // The places are tried a batch of distances at a time against the texts before it that come
  // near any place of the batch: a text whose bounds lie clear of all of them is clear of each.
  constexpr int kBatch = 8;
  int batch_end = 0;
  std::vector<TextRecord*> near;
  std::vector<FigureQuad> ink, wide;
  std::vector<QuadForm> forms;
  for (int dist = step; dist <= farthest; dist += step) {
    if (dist >= batch_end) {
      batch_end = dist + kBatch * step;
      // A place of the batch lies less than batch_end (and a rounding) from the text's own; its
      // widening adds at most along and across in x and in y.
      const double reach = batch_end + std::abs(along) + across + 2;
      const Bounds region{t.ink_bounds.lo_x - reach, t.ink_bounds.lo_y - reach,
                          t.ink_bounds.hi_x + reach, t.ink_bounds.hi_y + reach};
      kept.near(region, t, near);
    }
    for (int k = 0; k < 4; ++k) {
      if (dist < overlapped[k])
        continue;
      const int x = t.x + static_cast<int>(std::lround(dirs[k][0] * dist));
      const int y = t.y + static_cast<int>(std::lround(dirs[k][1] * dist));
      ink.clear();
      ink_of_text.quads(x, y, ink);
      if (!on_sheet(ink))
        continue;
      wide = ink;
      widen(wide, ux, uy, dx, dy, along, across);
      Overlap overlap;
      if (clear_of(wide, near, figure, forms, &overlap)) {
        t.x = x;
        t.y = y;
        figure.give(t, ink);
        t.moved = true;
        return true;
      }
      if (ways[k].square)
        overlapped[k] = overlapped_until(ways[k], dist, overlap);
    }
  }
  return false;
}

// Where the figure that ends the bytes begins: after the last "$E" line, or at the start. The
// bytes are searched backward for the "$" alone, which seldom stands anywhere else.
size_t figure_start(std::string_view bytes) {
  for (size_t end = bytes.size(); end > 0;) {
    const void* at = memrchr(bytes.data(), '$', end);
    if (!at)
      break;
    const size_t p = static_cast<size_t>(static_cast<const char*>(at) - bytes.data());
    if (p >= 2 && bytes.substr(p - 2, 6) == "\r\n$E\r\n")
      return p + 4;
    end = p;
  }
  return bytes.starts_with("$E\r\n") ? 4 : 0;
}

} // namespace

std::vector<FigureQuad> figure_text_quads(double x, double y, double height, double angle,
                                          std::string_view text) {
  std::vector<FigureQuad> out;
  TextInk(height, angle, text).quads(x, y, out);
  return out;
}

bool quads_overlap(const FigureQuad& a, const FigureQuad& b, double gap) {
  return forms_overlap(QuadForm(a), QuadForm(b), gap);
}

bool is_centre_line_mark(std::string_view first, std::string_view second) {
  return first == "C" && second == "L";
}

void note_text_record(const plat::LineWriter& w, std::size_t line, std::string_view record_line,
                      int x, int y, int height, int angle, std::size_t x_end, std::size_t y_end) {
  NotedRecords& noted = noted_records();
  if (noted.writer != &w || (!noted.records.empty() && noted.records.back().line >= line)) {
    // Another writer, or one begun anew where the last stood.
    noted.writer = &w;
    noted.records.clear();
  }
  if (record_line.size() > NotedRecord::kMostBytes || noted.records.size() >= NotedRecords::kMost)
    return;
  NotedRecord& n = noted.records.emplace_back();
  n.line = line;
  n.size = record_line.size();
  std::memcpy(n.bytes, record_line.data(), record_line.size());
  n.x = x, n.y = y, n.height = height, n.angle = angle;
  n.x_end = x_end, n.y_end = y_end;
}

void settle_figure_texts(plat::LineWriter& w) {
  // w's notes serve this figure only: whatever is written after it is noted anew.
  NotedRecords& noted = noted_records();
  static const NotedRecords kNone;
  const NotedRecords& mine = noted.writer == &w ? noted : kNone;
  struct DropNotes {
    NotedRecords* noted;
    ~DropNotes() {
      if (noted)
        noted->records.clear();
    }
  } drop{noted.writer == &w ? &noted : nullptr};
  const std::string_view bytes = w.bytes();
  // The figure's records: after the last "$E" line before them, its name and its size line.
  size_t start = figure_start(bytes);
  for (int skip = 0; skip < 2; ++skip) {
    const size_t eol = bytes.find("\r\n", start);
    if (eol == std::string::npos)
      return;
    start = eol + 2;
  }
  // Where the line from i ends: at its "\r\n", or at the end of the bytes.
  const auto end_of_line = [&bytes](size_t i) {
    const size_t eol = bytes.find("\r\n", i);
    return eol == std::string_view::npos ? bytes.size() : eol;
  };

  // Each text record and the line after it, its text.
  std::vector<TextRecord> texts;
  texts.reserve(64); // room for most figures' texts at once
  TextRecord read;   // each record read, before it is kept
  size_t next_note = 0;
  for (size_t i = start; i < bytes.size();) {
    // Only a line that begins with "K" may be a record: the next "K" that begins a line.
    const size_t k = bytes.find('K', i);
    if (k == std::string_view::npos)
      break;
    if (k != start && (bytes[k - 2] != '\r' || bytes[k - 1] != '\n')) {
      i = k + 1;
      continue;
    }
    i = k;
    const size_t eol = end_of_line(i);
    if (eol + 2 < bytes.size() && (from_note(mine, next_note, bytes, i, eol, read) ||
                                   read_text_record(bytes.substr(i, eol - i), read))) {
      read.line = i;
      read.line_end = eol;
      read.text_end = end_of_line(eol + 2);
      read.text = bytes.substr(eol + 2, read.text_end - (eol + 2));
      texts.push_back(read);
      i = read.text_end + 2;
    } else {
      i = eol + 2;
    }
  }

  bool changed = false;
  FigureInk figure;
  figure.quads.reserve(2 * texts.size());
  TextInk ink;
  std::vector<FigureQuad> own;
  std::vector<QuadForm> forms;
  std::vector<TextRecord*> close;
  KeptTexts kept;
  std::forward_list<std::string> merged_texts; // where they stay while the texts are rewritten
  for (TextRecord& t : texts) {
    ink.set(t.height, t.angle, t.text);
    own.clear();
    ink.quads(t.x, t.y, own);
    if (own.empty())
      continue;
    figure.give(t, own);
    if (const auto [b, at] = kept.at(t); at == AtPlace::Nothing) {
      t.dropped = true;
    } else if (at == AtPlace::Both) {
      // The later record gives both names where the earlier stood, and the earlier goes.
      const Named a = *named(b->text), n = *named(t.text);
      t.text = merged_texts.emplace_front(std::string(a.names) + "=" + std::string(n.names) + "=" +
                                          std::string(a.value));
      t.merged = true;
      t.x = b->x;
      t.y = b->y;
      ink.set(t.height, t.angle, t.text);
      own.clear();
      ink.quads(t.x, t.y, own);
      figure.give(t, own);
      b->dropped = true;
    }
    changed = changed || t.dropped || t.merged;
    if (t.dropped)
      continue;
    // Only the second letter of the centre-line mark may stand over another text.
    kept.near(t.ink_bounds, t, close);
    if (!clear_of(own, close, figure, forms))
      changed = move_clear(t, ink, kept, figure) || changed;
    kept.add(t);
  }
  if (!changed)
    return;

  // Every line of the figure with its line end, the texts settled; a last line without its line
  // end keeps it so.
  std::string out;
  out.reserve(bytes.size() - start + 64);
  size_t copied = start;
  for (const TextRecord& t : texts) {
    if (!t.dropped && !t.moved && !t.merged)
      continue;
    out.append(bytes.substr(copied, t.line - copied));
    copied = std::min(t.text_end + 2, bytes.size());
    if (t.dropped)
      continue;
    const std::string_view l = bytes.substr(t.line, t.line_end - t.line);
    out.append(l.substr(0, t.x_from));
    out.append(in_field(t.x, t.x_to - t.x_from, false));
    out.append(l.substr(t.x_to, t.y_from - t.x_to));
    out.append(in_field(t.y, t.y_to - t.y_from, true));
    out.append(l.substr(t.y_to));
    out.append("\r\n");
    out.append(t.text);
    out.append("\r\n");
  }
  out.append(bytes.substr(copied));
  const bool open_end = !bytes.ends_with("\r\n");
  if (open_end && copied < bytes.size())
    out.append("\r\n");
  if (open_end && !out.empty())
    out.resize(out.size() - 2);
  w.rewrite_from(start, out);
}

} // namespace eng
