#include "rules/blk_dv.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "platform/pi.h"
#include "rules/geometry.h"
#include "rules/relations/blocks.h"

namespace eng {
namespace {

thread_local std::string dv_subject;

std::string fail_text() {
  return kBlkDvFailText + dv_subject;
}

// An outline too narrow to cut names the block being divided, where there is one.
std::string stuck_text() {
  return dv_subject.empty() ? std::string(kBlkDvStuckText)
                            : std::string(kBlkDvStuckText) + " " + dv_subject;
}

// An overflow names the block being divided, where there is one, and what to change.
std::string over_text(const char* text) {
  return (dv_subject.empty() ? std::string(text) : std::string(text) + " " + dv_subject) + "\n" +
         rel::block_division_count.because;
}

// How a division that cannot go on leaves it: blk_dv returns the stop, a counting division
// nothing.
struct Halted {
  BlkDvStop stop;
};

// The division works in millimetres; the tolerances below are in those units.
constexpr double kScale = 1000.0;
constexpr double kSame = 0.0001; // equal coordinates
constexpr double kApart = 0.001; // a real difference
constexpr double kGrid = 1e9;    // steps of a millimetre the coordinates are taken to

// Every pass of the main loop drops a vertex or cuts off a strip, so a sound division of at most
// kBlkDvMaxVertices vertices needs far fewer passes; reaching this means it would never end.
constexpr int kMaxPasses = 10 * kBlkDvMaxVertices;

struct Pt {
  double x, y;
};

struct Outline {
  std::array<Pt, kBlkDvMaxVertices> p{};
  std::array<bool, kBlkDvMaxVertices> removed{};
  int n = 0;

  int prev(int i) const { return (i + n - 1) % n; }
  int next(int i) const { return (i + 1) % n; }
  void clear_marks() { removed.fill(false); }
  void compact() {
    int k = 0;
    for (int i = 0; i < n; ++i)
      if (!removed[i])
        p[k++] = p[i];
    n = k;
    clear_marks();
  }
};

// Positive for a counter-clockwise outline, negative for a clockwise one.
double signed_twice_area(const Outline& o) {
  double s = 0.0;
  for (int i = 0; i < o.n; ++i) {
    const Pt p = o.p[i], q = o.p[o.next(i)];
    s += p.x * q.y - q.x * p.y;
  }
  return s;
}

class Division {
public:
  Division(BlkDvArray<double, kBlkDvMaxPieces> cx, BlkDvArray<double, kBlkDvMaxPieces> cy,
           BlkDvArray<double, kBlkDvMaxPieces> w, BlkDvArray<double, kBlkDvMaxPieces> h,
           BlkDvArray<double, kBlkDvMaxLines> lx1, BlkDvArray<double, kBlkDvMaxLines> ly1,
           BlkDvArray<double, kBlkDvMaxLines> lx2, BlkDvArray<double, kBlkDvMaxLines> ly2,
           BlkDvArray<int, kBlkDvMaxPieces> kind, int& piece_count, int& line_count, bool across,
           bool counting = false)
      : cx_(cx), cy_(cy), w_(w), h_(h), lx1_(lx1), ly1_(ly1), lx2_(lx2), ly2_(ly2), kind_(kind),
        pieces_(piece_count), lines_(line_count), across_(across), counting_(counting) {}

  void run(std::span<const double> x, std::span<const double> y, int n);

private:
  int first_degenerate() const;
  bool take_cap();
  bool cap_at(int i, bool side_rule);
  bool in_strip(int k, Pt s, Pt u, Pt v, Pt t, bool side_rule) const;
  void store_strip(Pt s, Pt u, Pt v, Pt t);
  void store_piece(double cx, double cy, double w, double h, int kind, double key);
  void store_line(double x1, double y1, double x2, double y2);
  void store_triangle(Pt a, Pt b, Pt c, double w, double h, bool swap, double key);
  void finish();
  [[noreturn]] void halt(const std::string& text, const char* caption) const;

  BlkDvArray<double, kBlkDvMaxPieces> cx_, cy_, w_, h_;
  BlkDvArray<double, kBlkDvMaxLines> lx1_, ly1_, lx2_, ly2_;
  BlkDvArray<int, kBlkDvMaxPieces> kind_;
  std::array<double, kBlkDvMaxPieces> key_{}; // strip's left side, for the final order
  int& pieces_;
  int& lines_;
  bool across_; // horizontal cut lines: the work frame is the transposed outline
  // Counts pieces and lines beyond the capacities and stores none of them there.
  bool counting_;
  Outline cur_, work_;
};

void Division::run(std::span<const double> x, std::span<const double> y, int n) {
  for (int i = 0; i < kBlkDvMaxPieces; ++i) {
    cx_[i] = cy_[i] = w_[i] = h_[i] = 0.0;
    kind_[i] = 0;
  }
  for (int i = 0; i < kBlkDvMaxLines; ++i)
    lx1_[i] = ly1_[i] = lx2_[i] = ly2_[i] = 0.0;
  pieces_ = lines_ = 0;

  // The transpose taken in reverse order stays clockwise, and horizontal cuts of the block
  // become vertical cuts of the work frame.
  cur_.n = n;
  // Taken to a picometre: the float noise of a coordinate summed from a placement and an offset
  // would otherwise part two vertices at one level or on one vertical.
  const auto mm = [](double v) { return std::round(v * kScale * kGrid) / kGrid; };
  for (int i = 0; i < n; ++i) {
    cur_.p[i] = across_ ? Pt{mm(y[n - 1 - i]), mm(x[n - 1 - i])} : Pt{mm(x[i]), mm(y[i])};
  }
  cur_.clear_marks();
  // The cap search turns away most counter-clockwise outlines, but not a triangle with a
  // vertical side, which would come back as a piece of negative area.
  if (signed_twice_area(cur_) > kSame)
    halt(fail_text(), "error");

  for (int pass = 0;; ++pass) {
    cur_.compact();
    if (cur_.n < 3)
      break;
    if (pass >= kMaxPasses)
      halt(stuck_text(), kBlkDvCaption);
    int d = first_degenerate();
    if (d >= 0) {
      cur_.removed[d] = true;
      continue;
    }
    if (!take_cap())
      halt(fail_text(), "error");
    cur_ = work_;
  }
  if (!counting_)
    finish();
}

void Division::halt(const std::string& text, const char* caption) const {
  throw Halted{{text, caption}};
}

// A vertex on the line through its neighbours (or a spike of no width) carries no area.
int Division::first_degenerate() const {
  for (int i = 0; i < cur_.n; ++i) {
    Pt p = cur_.p[cur_.prev(i)], q = cur_.p[cur_.next(i)], v = cur_.p[i];
    double dx1 = q.x - p.x, dy1 = q.y - p.y, dx2 = v.x - p.x, dy2 = v.y - p.y;
    // Three points within kApart of one vertical: the strips are cut at no x between them (a
    // cap needs a vertex kApart away), so they bound a sliver of no width.
    if (std::abs(dx1) < kApart && std::abs(dx2) < kApart)
      return i;
    if (std::abs(dy1) < kSame && std::abs(dy2) < kSame)
      return i;
    // Horizontal offset of the vertex from the line through its neighbours. When the three
    // points lie within kApart of one level there is no usable offset: such a sliver counts as
    // degenerate, like three points on one level.
    if (std::abs(dy1) <= kApart && std::abs(dy2) <= kApart)
      return i;
    double t = std::abs(dy2) > kApart ? dx2 * dy1 / dy2 - dx1 : dx1 * dy2 / dy1 - dx2;
    if (std::abs(t) < kSame)
      return i;
  }
  return -1;
}

// The first pass keeps the established division (its pieces, order and lines) wherever it finds
// a cap. Its test counts some vertices on a strip's side as inside although the outline only
// touches the side there, and then refuses ordinary walls (a crown wall whose lip, crest step and
// key line up with the cuts); only then is the cap searched again with the sound side rule.
bool Division::take_cap() {
  for (bool side_rule : {false, true}) {
    for (int i = 0; i < cur_.n; ++i) {
      work_ = cur_;
      if (cap_at(i, side_rule))
        return true;
    }
  }
  return false;
}

// Tries the cap at vertex i: the outline ends there to the left or to the right. On success
// work_ holds the rest of the outline and the strip's pieces are stored.
bool Division::cap_at(int i, bool side_rule) {
  const Outline& c = cur_;
  const int m = c.n;
  const double xi = c.p[i].x, yi = c.p[i].y;
  int a = -1, b = -1;
  for (int j = 1; j < m && a < 0; ++j) {
    int k = (i - j + m) % m;
    if (std::abs(c.p[k].x - xi) > kApart)
      a = k;
  }
  for (int j = 1; j < m && b < 0; ++j) {
    int k = (i + j) % m;
    if (std::abs(c.p[k].x - xi) > kApart)
      b = k;
  }
  // The original search would run without end here: no vertex lies apart from i in x.
  if (a < 0 || b < 0)
    halt(stuck_text(), kBlkDvCaption);

  const Pt pa = c.p[a], pb = c.p[b];
  const double da = pa.x - xi, db = pb.x - xi;
  const double s = (pa.y - yi) / da - (pb.y - yi) / db;
  const bool turn = s < 0.0 || std::abs(s) < kSame;
  const bool left = da > 0.0 && db > 0.0 && turn;
  const bool right = da < 0.0 && db < 0.0 && turn;
  if (!left && !right)
    return false;

  const int c1 = c.next(a), c2 = c.prev(b);
  for (int k = c1;; k = c.next(k)) {
    work_.removed[k] = true;
    if (k == c2)
      break;
  }
  const Pt p1 = c.p[c1], p2 = c.p[c2];

  // The neighbour nearer in x stays; the edge towards the farther one is cut at its x.
  Pt a2 = pa, b2 = pb;
  const bool b_farther = left ? pa.x < pb.x : pa.x > pb.x;
  const bool a_farther = left ? pb.x < pa.x : pb.x > pa.x;
  if (b_farther) {
    b2 = {pa.x, pb.y - (pb.x - pa.x) * (pb.y - p2.y) / (pb.x - p1.x)};
    work_.p[c2] = b2;
    work_.removed[c2] = false;
  } else if (a_farther) {
    a2 = {pb.x, pa.y - (pa.x - pb.x) * (pa.y - p1.y) / (pa.x - p1.x)};
    work_.p[c1] = a2;
    work_.removed[c1] = false;
  }

  // Corners: S left bottom, U left top, V right top, T right bottom.
  const Pt sp = left ? p1 : b2, up = left ? p2 : a2, vp = left ? b2 : p1, tp = left ? a2 : p2;

  for (int k = 0; k < m; ++k) {
    if (k == a || k == b || k == c1 || k == c2)
      continue;
    if (c.p[k].x < sp.x || c.p[k].x > tp.x)
      continue;
    if (in_strip(k, sp, up, vp, tp, side_rule))
      return false;
  }
  store_strip(sp, up, vp, tp);
  return true;
}

// Whether vertex k of the outline lies inside the strip S U V T (winding of the four corners
// seen from k), apart from vertices on the strip's sides whose edges lead away from it. With
// side_rule, any vertex on a side counts as outside when neither of its edges enters the strip:
// the outline then only touches the strip there, and the pieces still tile it.
bool Division::in_strip(int k, Pt s, Pt u, Pt v, Pt t, bool side_rule) const {
  const Pt pk = cur_.p[k];
  const Pt corner[4] = {s, u, v, t};
  double ang[4];
  for (int j = 0; j < 4; ++j)
    ang[j] = std::atan2(corner[j].y - pk.y, corner[j].x - pk.x);
  double sum = 0.0;
  for (int j = 0; j < 4; ++j) {
    double d = ang[(j + 1) % 4] - ang[j];
    if (d < -plat::kPiExact)
      d += 2.0 * plat::kPiExact;
    else if (d > plat::kPiExact)
      d -= 2.0 * plat::kPiExact;
    sum += d;
  }
  if (std::abs(sum) <= plat::kPiExact)
    return false;

  const int nx = range_position(s.x, t.x, cur_.p[cur_.next(k)].x);
  const int pv = range_position(s.x, t.x, cur_.p[cur_.prev(k)].x);
  if (std::abs(pk.x - s.x) < kSame && nx < 2 && pv < 2)
    return false;
  if (std::abs(pk.x - t.x) < kSame && nx == 3 && pv < 4)
    return false;
  if (side_rule) {
    // From the left side an edge enters towards anything right of it, from the right side
    // towards anything left of it; along the side or away from the strip it does not.
    if (std::abs(pk.x - s.x) < kSame && nx < 2 && pv < 2)
      return false;
    if (std::abs(pk.x - t.x) < kSame && nx > 2 && pv > 2)
      return false;
  }
  return true;
}

void Division::store_strip(Pt s, Pt u, Pt v, Pt t) {
  const double top_hi = std::max(u.y, v.y), top_lo = std::min(u.y, v.y);
  const double bot_hi = std::max(s.y, t.y), bot_lo = std::min(s.y, t.y);
  const double key = u.x / kScale;
  const bool right_side = std::abs(v.y - t.y) >= kSame;
  const bool left_side = std::abs(u.y - s.y) >= kSame;

  if (right_side && left_side && s.y <= v.y && t.y <= u.y) {
    if (std::abs(v.y - u.y) > kApart) {
      double cx;
      if (u.y <= v.y) {
        cx = (2.0 * v.x + u.x) / (3.0 * kScale);
        store_line(v.x, v.y, v.x, u.y);
      } else {
        cx = (2.0 * u.x + v.x) / (3.0 * kScale);
      }
      store_piece(cx, (u.y + v.y + top_lo) / (3.0 * kScale), (v.x - u.x) / kScale,
                  (top_hi - top_lo) / kScale, kBlkDvTriangle, key);
    }
    if (std::abs(top_lo - bot_hi) > kApart) {
      store_piece((u.x + v.x) / (2.0 * kScale), (top_lo + bot_hi) / (2.0 * kScale),
                  (v.x - u.x) / kScale, (top_lo - bot_hi) / kScale, kBlkDvRectangle, key);
      store_line(u.x, top_lo, v.x, top_lo);
      store_line(v.x, top_lo, v.x, bot_hi);
      store_line(v.x, bot_hi, u.x, bot_hi);
    }
    if (std::abs(t.y - s.y) > kApart) {
      double cx;
      if (t.y <= s.y) {
        cx = (2.0 * t.x + s.x) / (3.0 * kScale);
        store_line(t.x, s.y, t.x, t.y);
      } else {
        cx = (2.0 * s.x + t.x) / (3.0 * kScale);
      }
      store_piece(cx, (s.y + t.y + bot_hi) / (3.0 * kScale), (t.x - s.x) / kScale,
                  (bot_hi - bot_lo) / kScale, kBlkDvTriangle, key);
    }
  } else if (right_side && left_side && t.y > u.y) {
    store_triangle(u, v, t, v.x - u.x, v.y - t.y, across_, key);
    store_triangle(s, u, t, v.x - u.x, u.y - s.y, across_, key);
    store_line(u.x, u.y, t.x, t.y);
    store_line(v.x, v.y, t.x, t.y);
  } else if (right_side && left_side && s.y > v.y) {
    store_triangle(u, s, v, u.y - s.y, v.x - u.x, across_, key);
    store_triangle(s, v, t, v.y - t.y, v.x - u.x, across_, key);
    store_line(s.x, s.y, v.x, v.y);
    store_line(v.x, v.y, t.x, t.y);
  } else if (right_side && !left_side) {
    if (std::abs(v.y - t.y) > kApart) {
      // A right triangle with a level leg keeps its legs as width and height.
      bool swap = across_ || std::abs(u.y - v.y) < kSame || std::abs(u.y - t.y) < kSame;
      store_triangle(u, v, t, v.y - t.y, v.x - u.x, swap, key);
      store_line(v.x, v.y, t.x, t.y);
    }
  } else if (!right_side) {
    if (std::abs(u.y - s.y) > kApart) {
      bool swap = across_ || std::abs(v.y - u.y) < kSame || std::abs(v.y - s.y) < kSame;
      store_triangle(u, s, v, u.y - s.y, v.x - u.x, swap, key);
    }
  }
}

void Division::store_triangle(Pt a, Pt b, Pt c, double w, double h, bool swap, double key) {
  if (swap)
    std::swap(w, h);
  store_piece((a.x + b.x + c.x) / (3.0 * kScale), (a.y + b.y + c.y) / (3.0 * kScale), w / kScale,
              h / kScale, kBlkDvTriangle, key);
}

void Division::store_piece(double cx, double cy, double w, double h, int kind, double key) {
  if (counting_ && pieces_ >= kBlkDvMaxPieces) {
    ++pieces_;
    return;
  }
  if (std::optional<BlkDvStop> over = check_dv_pieces(pieces_ + 1))
    throw Halted{*over};
  cx_[pieces_] = cx;
  cy_[pieces_] = cy;
  w_[pieces_] = w;
  h_[pieces_] = h;
  kind_[pieces_] = kind;
  key_[pieces_] = key;
  ++pieces_;
}

void Division::store_line(double x1, double y1, double x2, double y2) {
  if (counting_ && lines_ >= kBlkDvMaxLines) {
    ++lines_;
    return;
  }
  if (std::optional<BlkDvStop> over = check_dv_lines(lines_ + 1))
    throw Halted{*over};
  lx1_[lines_] = x1 / kScale;
  ly1_[lines_] = y1 / kScale;
  lx2_[lines_] = x2 / kScale;
  ly2_[lines_] = y2 / kScale;
  ++lines_;
}

void Division::finish() {
  if (across_) {
    for (int i = 0; i < pieces_; ++i) {
      std::swap(cx_[i], cy_[i]);
      std::swap(w_[i], h_[i]);
    }
    for (int i = 0; i < lines_; ++i) {
      std::swap(lx1_[i], ly1_[i]);
      std::swap(lx2_[i], ly2_[i]);
    }
  }
  // Exchange sort: strip by strip (left to right, or top to bottom across), and within a strip
  // from top to bottom (left to right across). Equal keys and centres still exchange.
  for (int i = 0; i < pieces_; ++i) {
    for (int j = i + 1; j < pieces_; ++j) {
      bool swap = across_ ? key_[i] < key_[j] || (key_[i] == key_[j] && cx_[j] <= cx_[i])
                          : key_[j] < key_[i] || (key_[j] == key_[i] && cy_[i] <= cy_[j]);
      if (!swap)
        continue;
      std::swap(cx_[i], cx_[j]);
      std::swap(cy_[i], cy_[j]);
      std::swap(w_[i], w_[j]);
      std::swap(h_[i], h_[j]);
      std::swap(kind_[i], kind_[j]);
      std::swap(key_[i], key_[j]);
    }
  }
}

} // namespace

std::optional<BlkDvStop> check_dv_pieces(int count) {
  if (count > kBlkDvMaxPieces)
    return BlkDvStop{over_text(kBlkDvPiecesOverText), kBlkDvCaption, true};
  return std::nullopt;
}

std::optional<BlkDvStop> check_dv_lines(int count) {
  if (count > kBlkDvMaxLines)
    return BlkDvStop{over_text(kBlkDvLinesOverText), kBlkDvCaption, true};
  return std::nullopt;
}

std::optional<BlkDvStop>
blk_dv(std::span<const double> x, std::span<const double> y, int n,
       BlkDvArray<double, kBlkDvMaxPieces> cx, BlkDvArray<double, kBlkDvMaxPieces> cy,
       BlkDvArray<double, kBlkDvMaxPieces> w, BlkDvArray<double, kBlkDvMaxPieces> h,
       BlkDvArray<double, kBlkDvMaxLines> lx1, BlkDvArray<double, kBlkDvMaxLines> ly1,
       BlkDvArray<double, kBlkDvMaxLines> lx2, BlkDvArray<double, kBlkDvMaxLines> ly2,
       BlkDvArray<int, kBlkDvMaxPieces> kind, int& piece_count, int& line_count, int direction) {
  if (n < 0)
    n = 0;
  if (n > kBlkDvMaxVertices || x.size() < static_cast<size_t>(n) ||
      y.size() < static_cast<size_t>(n))
    return BlkDvStop{kBlkDvVerticesOverText, kBlkDvCaption, true};
  Division div(cx, cy, w, h, lx1, ly1, lx2, ly2, kind, piece_count, line_count, direction == 1);
  try {
    div.run(x, y, n);
  } catch (const Halted& h) {
    return h.stop;
  }
  return std::nullopt;
}

std::optional<BlkDvStop> blk_dv(std::span<const double> x, std::span<const double> y, int n,
                                BlkDvResult& out, int direction) {
  return blk_dv(x, y, n, out.cx, out.cy, out.w, out.h, out.lx1, out.ly1, out.lx2, out.ly2, out.kind,
                out.piece_count, out.line_count, direction);
}

std::optional<BlkDvCount> blk_dv_count(std::span<const double> x, std::span<const double> y, int n,
                                       int direction) {
  if (n < 0 || n > kBlkDvMaxVertices || x.size() < static_cast<size_t>(n) ||
      y.size() < static_cast<size_t>(n))
    return std::nullopt;
  // Static: a division is 13 kB of results, and the check counts every polygon.
  thread_local BlkDvResult out;
  BlkDvCount count;
  Division div(out.cx, out.cy, out.w, out.h, out.lx1, out.ly1, out.lx2, out.ly2, out.kind,
               count.pieces, count.lines, direction == 1, true);
  try {
    div.run(x, y, n);
  } catch (const Halted&) {
    return std::nullopt;
  }
  return count;
}

BlkDvSubject::BlkDvSubject(std::string name)
    : previous_(std::exchange(dv_subject, std::move(name))) {}

BlkDvSubject::~BlkDvSubject() {
  dv_subject = std::move(previous_);
}

} // namespace eng
