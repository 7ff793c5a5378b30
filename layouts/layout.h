// The layouts of the files the main program and the engine share, each stated once.
//
// How a file's statement is written (see dap_layout.h, the smallest):
//   - An enum of its fields, `enum class DapField { ... }`, one id per field (an array is one id,
//     its elements told apart by indices), and `constexpr Field field(DapField)`, a switch with
//     no `default:` giving each id its name and Kind.
//   - An enum of its version groups, `enum class DapGroup { ... }`.
//   - The walk, `template <class V> void walk_dap(V& v, ...)`, top to bottom of the file:
//       line(v, at(F::a, i), run(F::b, 8, {i, 0}, 1))   one item line (single items and runs)
//       cut(v, 8, run(F::c, 16, {i}))                   items cut into lines of 8 values
//       v.text(F::name, {r})                            one text line
//       if (v.since(3029, G::passive)) { ... }          a version group; a walk whose lines
//                                                       depend on no version goes without
//       const auto n = count(F::n, {t}, 0, 16); line(v, n);
//       for (int k = 0; k < count_of(v, n); ++k)        a count that decides the lines after it,
//                                                       held to lo..hi by both programs
//       key(F::k, {q}) / v.value(F::k, {q})             an int whose value steers the walk
//       while (v.more()) ...                            lines up to the file's end (old files)
//     Counts, keys and values from other files come back from the visitor, so the writer's
//     counts come from the data and the readers' from the file.
//
// How each program binds a field id: its visitor calls `bind(F id, const Ix& ix, Slot& s)` of
// the program's binding for every element of every item and text line, in file order. The
// binding is one `switch (id)` with no `default:`, so the build (-Werror=switch) names an id left
// unbound; where a statement's field list names each program's member (jkn_layout.h,
// knt_layout.h, dap_layout.h), the cases of its plain fields are generated from the list. It tells
// the slot where the value goes and how that program judges it:
//   - the main program (main/project/statement_io.h, ProjectWalk): `s.Put(D(p.X))`,
//     `s.Put(Named(n, "表の数"))` for a count, `s.Put(Range(...))`, `s.Text(str, form)`;
//   - the engine (engine/input/cal_layout.h, CalWalk): `s.keep(g.x, dom::row, judged)`,
//     `s.keep(n).named("検討点数")` for a count, `.code(code::row)`, `s.pass_real()` for a value
//     it does not keep, `s.text(field, size, width)`; `s.line()`/`s.position()` give the place
//     of the item for a note or a judgement made after later lines.
//   Each program's policy on a damaged line (the engine's stop naming file label, line and item;
//   the main program's read-error message) stays with its visitor; the count of values of every
//   line comes from the statement for both.
//   A binding may also define `bool group(int since, G group)` to decide a version group itself
//   (an older file's rule), in place of the visitor's own test of the data version, and
//   `void after(F id, const Ix& ix)`, called for every element once its line is read (and the
//   engine's counts and codes of the line judged), for what follows from the value before the
//   next line is taken: a judgement naming that line, a conversion.
//
// How a test enumerates a statement: tests/support/layout_places.h walks it over a file's lines
// (`LayoutPlaces<DapField>` with `walk_dap`), giving each item its line and position, its id and
// indices, and the version group it belongs to; `field(id)` gives its name and kind.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace lay {

// The kind of a field, from the layout's own words and units (levels are heights in the
// cross-section's coordinates; a height or length of a body is a length).
enum class Kind {
  unit_weight, // kN/m³
  level,       // m, an elevation
  length,      // m, a size of a body, a length along the wall or a position within a block
  x_position,  // m, a horizontal position in the cross-section against the wall: of a force, a
               // load, an anchor, a study or action point, a toe or an embankment point
  thickness,   // m, the thickness of a layer, a mound or a fill
  depth,       // m, a depth below a level (the sea bed or a layer below the wall's base)
  width,       // m, a width across the wall of a fill, a mound's shoulder or slope, an excavation
  angle,       // degrees
  coefficient, // a coefficient of a material or a ratio, no factor
  factor,      // a partial, safety or reduction factor
  seismic,     // a seismic coefficient
  force,       // kN/m, kN, or a moment kN·m/m
  pressure,    // kN/m², N/mm²: a surcharge, strength or allowable stress
  count,       // how many rows, points or layers follow
  code,        // a switch, kind, index or flag
  other,       // a date, period, volume, N value, a constant, filler or an item carried unread
};

const char* kind_name(Kind k);

// What an item of a file holds, in a field list's value column.
enum class Value {
  whole, // a whole number
  real,  // a number
  text,  // a whole line of text
  zero,  // the constant 0, written as an integer; no program keeps it
};

// A field list's row column (tag, ...) expanded by the macro of its tag: QLV_LAY_COLUMN(QLV_MAIN_,
// (id, v), (put, p.GammaW)) is QLV_MAIN_put(id, v, put, p.GammaW). A binding defines one macro
// per tag it generates (an empty one for the tags it binds by hand).
#define QLV_LAY_UNPACK(...) __VA_ARGS__
#define QLV_LAY_HEAD(tag, ...) tag
#define QLV_LAY_CAT(a, b) QLV_LAY_CAT_(a, b)
#define QLV_LAY_CAT_(a, b) a##b
#define QLV_LAY_APPLY(m, ...) m(__VA_ARGS__)
#define QLV_LAY_COLUMN(prefix, args, column)                                                       \
  QLV_LAY_APPLY(QLV_LAY_CAT(prefix, QLV_LAY_HEAD column), QLV_LAY_UNPACK args,                     \
                QLV_LAY_UNPACK column)

// A new project's element i of values that differ by element, the last one for those beyond (a
// field list's reset column).
template <class T> constexpr T by_index(int i, std::initializer_list<T> values) {
  return values.begin()[std::min(static_cast<std::size_t>(i), values.size() - 1)];
}

// What a statement says of a field id.
struct Field {
  const char* name = ""; // the main program's name: "KntDat.X" a member X of the records KntDat
  Kind kind = Kind::other;
  int dims = 0; // the indices an element takes
};

// The indices of an element of a field's array, outermost first (unused ones 0).
using Ix = std::array<int, 3>;

// One item of an item line: field `id` at `ix`, or a run of `n` elements whose index `over` goes
// up from ix[over].
template <class F> struct Item {
  F id{};
  Ix ix{};
  int n = 1;
  int over = 0;
  // The walk reads its value back (a count or a key).
  bool key = false;
  // A count both programs hold to lo..hi as the file holds it, the file holding the value plus
  // `plus` (a count of lines plus one).
  bool bounded = false;
  int lo = 0, hi = 0, plus = 0;

  // Element k of the run.
  Item at(int k) const {
    Item one = *this;
    one.n = 1;
    one.ix[static_cast<std::size_t>(over)] += k;
    return one;
  }
};

template <class F> Item<F> at(F id, int a = 0, int b = 0, int c = 0) {
  return {id, {a, b, c}};
}
template <class F> Item<F> run(F id, int n, Ix from = {}, int over = 0) {
  Item<F> it{id, from};
  it.n = n;
  it.over = over;
  return it;
}
template <class F> Item<F> key(F id, Ix ix = {}) {
  Item<F> it{id, ix};
  it.key = true;
  return it;
}
template <class F> Item<F> count(F id, Ix ix, int lo, int hi, int plus = 0) {
  Item<F> it = key(id, ix);
  it.bounded = true;
  it.lo = lo;
  it.hi = hi;
  it.plus = plus;
  return it;
}

// The number of values the items stand for.
template <class F> int value_count(std::span<const Item<F>> items) {
  int n = 0;
  for (const Item<F>& it : items)
    n += it.n;
  return n;
}

// The value of a count the walk met, kept within its bounds so that no loop leaves a table
// even after a failed read.
template <class V, class F> int count_of(V& v, const Item<F>& c) {
  return std::clamp(v.value(c.id, c.ix), c.lo - c.plus, c.hi - c.plus);
}

// One item line of the items given.
template <class V, class F, class... More>
void line(V& v, const Item<F>& first, const More&... more) {
  const Item<F> all[] = {first, more...};
  v.line(std::span<const Item<F>>(all));
}
// One item line of a list of items built by the walk.
template <class V, class F> void line(V& v, std::span<const Item<F>> items) {
  v.line(items);
}
// The items cut into lines of `per` values, the last line holding the rest.
template <class V, class F, class... More>
void cut(V& v, int per, const Item<F>& first, const More&... more) {
  const Item<F> all[] = {first, more...};
  v.cut(std::span<const Item<F>>(all), per);
}

// Every element of the items, in order, as single items.
template <class F, class Each> void each_element(std::span<const Item<F>> items, Each&& each) {
  for (const Item<F>& run : items)
    for (int k = 0; k < run.n; ++k)
      each(run.n == 1 ? run : run.at(k));
}

// The values of the keys a walk met, for value(): the last one of an id and indices holds.
template <class F> class KeyValues {
public:
  void set(F id, const Ix& ix, int v) {
    for (auto& e : seen_)
      if (e.id == id && e.ix == ix) {
        e.value = v;
        return;
      }
    seen_.push_back({id, ix, v});
  }
  int get(F id, const Ix& ix) const {
    for (const auto& e : seen_)
      if (e.id == id && e.ix == ix)
        return e.value;
    return 0;
  }

private:
  struct Seen {
    F id;
    Ix ix;
    int value;
  };
  std::vector<Seen> seen_;
};

// The line (from 1) of the first text line `id` of a file of data version `version`, for a text
// the walk meets before any count or key of the file decides a line (a file's title): a
// reader outside the programs that bind the statement finds it here, not by a line number of
// its own. 0 where the walk does not meet it.
template <class F> class TextLineOf {
public:
  TextLineOf(F id, int version) : id_(id), version_(version) {}

  // visitor
  void line(std::span<const Item<F>>) { ++line_; }
  void cut(std::span<const Item<F>> items, int per) {
    line_ += (value_count(items) + per - 1) / per;
  }
  void text(F id, const Ix&) {
    ++line_;
    if (id == id_ && found_ == 0)
      found_ = line_;
  }
  template <class G> bool since(int version, G) const { return version <= version_; }
  bool more() const { return false; }
  int value(F, const Ix&) const { return 0; }

  int found() const { return found_; }

private:
  F id_;
  int version_;
  int line_ = 0;
  int found_ = 0;
};

} // namespace lay
