// The engine's visitor of a layout statement (layouts/): it reads an input file through CalLines
// into the engine's table, each field bound by the file's binding to a field of `g` with the
// engine's own judgement of it.
//
// A binding B has `void bind(F id, const lay::Ix& ix, CalSlot& s)`: a switch over every id that
// tells the slot where the value goes (`s.keep(g.x, dom::row, judged)`), that it is read and not
// kept (`s.pass_real()`, `s.pass_int()`), how a count is named (`s.keep(n).named("検討点数")`, the
// bounds from the statement) or a code judged (`.code(code::row)`), after the line is read or
// `.now()` right after the item, and for a text line the field it fills (`s.text(f, size,
// width)`; none passes it). bind() is called once the item's line is taken, so `s.line()` and
// `s.position()` give its place for a note or a judgement after later lines. It may define
// `bool group(int since, G group)` to decide a version group itself (the engine reads the
// current version: every group is there by default), and `void after(F id, const lay::Ix& ix)`,
// called for every element once its line is read and its counts and codes judged (a value
// derived from what was read).
//
// Where a field list names the engine's member of a field (its engine column), the binding
// generates the field's case: `QLV_ENG_CASE` of the list's row, here for the tags below, inside its
// `switch` over the list, with the names the column uses declared before it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/cal_lines.h"
#include "layouts/layout.h"
#include "rules/input_codes.h"
#include "rules/input_domains.h"

namespace eng {

// What the engine's binding makes of one element of a line.
class CalSlot {
public:
  CalSlot(int line, int position) : line_(line), position_(position) {}

  int line() const { return line_; }
  int position() const { return position_; }
  ItemPlace place() const { return {line_, position_}; }

  CalSlot& keep(int& v) {
    to_ = To::whole;
    i_ = &v;
    return *this;
  }
  CalSlot& keep(std::int16_t& v) {
    to_ = To::short_whole;
    s_ = &v;
    return *this;
  }
  // Held to dom::value.
  CalSlot& keep(double& v) { return keep(v, dom::value, false); }
  // Judged against d when judged is true; held to its size only otherwise.
  CalSlot& keep(double& v, const ItemDomain& d, bool judged = true) {
    to_ = To::real;
    d_ = &v;
    dom_ = &d;
    judged_ = judged;
    return *this;
  }
  // Parsed straight into single precision and held to the size of d.
  CalSlot& keep(float& v, const ItemDomain& d = dom::value) {
    to_ = To::single;
    f_ = &v;
    dom_ = &d;
    return *this;
  }
  void pass_int() { to_ = To::pass_int; }
  void pass_real() { to_ = To::pass_real; }
  // A text line into a zero-ended field of size bytes, cut to width bytes.
  void text(char* field, int size, int width) {
    text_ = field;
    size_ = size;
    width_ = width;
  }

  // The name of a count in the message of one beyond its bounds.
  CalSlot& named(std::string_view what) {
    name_ = what;
    return *this;
  }
  // A whole number held to lo..hi, judged once the line is read.
  CalSlot& code(int lo, int hi, std::string_view what) {
    code_ = true;
    lo_ = lo;
    hi_ = hi;
    name_ = what;
    return *this;
  }
  CalSlot& code(const ItemCode& c) { return code(c.lo, c.hi, c.name); }
  // The count or code judged right after its item, before the rest of the line is read.
  CalSlot& now() {
    now_ = true;
    return *this;
  }

  // The kept whole number, if any.
  int* whole() const { return i_; }

private:
  template <class F, class B> friend class CalWalk;
  enum class To { pass_real, pass_int, whole, short_whole, real, single };

  void read(LineItems& it) const {
    switch (to_) {
    case To::pass_real:
      it.pass_real();
      return;
    case To::pass_int:
      it.pass_int();
      return;
    case To::whole:
      it(*i_);
      return;
    case To::short_whole:
      it(*s_);
      return;
    case To::real:
      it(*d_, *dom_, judged_, kind_);
      return;
    case To::single:
      it(*f_, *dom_);
      return;
    }
  }

  int line_, position_;
  To to_ = To::pass_real;
  int* i_ = nullptr;
  std::int16_t* s_ = nullptr;
  double* d_ = nullptr;
  float* f_ = nullptr;
  const ItemDomain* dom_ = nullptr;
  bool judged_ = false;
  lay::Kind kind_ = lay::Kind::other; // the kind of the item's field
  char* text_ = nullptr;
  int size_ = 0, width_ = 0;
  std::string_view name_ = "個数";
  bool code_ = false, now_ = false;
  int lo_ = 0, hi_ = 0;
};

template <class F, class B> class CalWalk {
public:
  CalWalk(CalLines& in, B& b) : in_(in), b_(b) {}

  void line(std::span<const lay::Item<F>> items) { Read(elements(items)); }
  void cut(std::span<const lay::Item<F>> items, int per) {
    const std::span<const lay::Item<F>> all = elements(items);
    for (std::size_t from = 0; from < all.size(); from += static_cast<std::size_t>(per))
      Read(all.subspan(from, std::min(all.size() - from, static_cast<std::size_t>(per))));
  }
  void text(F id, const lay::Ix& ix) {
    CalSlot s(in_.line_no() + 1, 0);
    b_.bind(id, ix, s);
    if (s.text_)
      in_.text(s.text_, s.size_, s.width_);
    else
      in_.pass();
    if constexpr (requires { b_.after(id, ix); })
      b_.after(id, ix);
  }
  // The engine reads the current version only, which has no such line.
  std::string word(F id, const lay::Ix& ix) {
    CalSlot s(in_.line_no() + 1, 0);
    b_.bind(id, ix, s);
    return std::string(in_.next());
  }
  template <class G> bool since(int version, G group) {
    if constexpr (requires { b_.group(version, group); })
      return b_.group(version, group);
    else
      return true;
  }
  bool more() const { return !in_.ended(); }
  int value(F id, const lay::Ix& ix) const { return keys_.get(id, ix); }

private:
  struct Judged {
    const lay::Item<F>* item;
    CalSlot slot;
    int value;
  };

  // Every element of the items as a single item, in the walk's buffer (kept from line to line,
  // as is the one of the judgements, so that a line costs no allocation).
  std::span<const lay::Item<F>> elements(std::span<const lay::Item<F>> items) {
    elements_.clear();
    lay::each_element(items, [&](const lay::Item<F>& e) { elements_.push_back(e); });
    return elements_;
  }

  // One item line of single elements: each read as its binding says, then the counts and codes
  // judged in the line's order (one marked now() right after its item).
  void Read(std::span<const lay::Item<F>> items) {
    LineItems it = in_.items();
    std::vector<Judged>& later = later_;
    later.clear();
    int position = 0;
    for (const lay::Item<F>& one : items) {
      CalSlot s(in_.line_no(), ++position);
      b_.bind(one.id, one.ix, s);
      // The kind of its field, for a value typed into a box (field() by the file's statement,
      // found through the id's namespace).
      s.kind_ = field(one.id).kind;
      int scratch = 0;
      // a count held plus one is read as the file holds it and kept without the one
      if (one.plus != 0 && s.i_) {
        CalSlot read = s;
        read.i_ = &scratch;
        read.read(it);
      } else {
        s.read(it);
      }
      if (!one.bounded && !s.code_ && !one.key)
        continue;
      const Judged j{&one, s, one.plus != 0 ? scratch : s.i_ ? *s.i_ : s.s_ ? *s.s_ : 0};
      if (s.now_)
        Judge(j);
      else
        later.push_back(j);
    }
    for (const Judged& j : later)
      Judge(j);
    if constexpr (requires(F id, lay::Ix ix) { b_.after(id, ix); })
      for (const lay::Item<F>& one : items)
        b_.after(one.id, one.ix);
  }
  void Judge(const Judged& j) {
    const lay::Item<F>& one = *j.item;
    if (one.bounded)
      in_.check_count(j.value, one.lo, one.hi, j.slot.name_, j.slot.position_);
    else if (j.slot.code_)
      in_.check_code(j.value, j.slot.lo_, j.slot.hi_, j.slot.name_, j.slot.position_);
    if (one.plus != 0 && j.slot.i_)
      *j.slot.i_ = j.value - one.plus;
    if (one.key)
      keys_.set(one.id, one.ix, j.value - one.plus);
  }

  CalLines& in_;
  B& b_;
  lay::KeyValues<F> keys_;
  std::vector<lay::Item<F>> elements_;
  std::vector<Judged> later_;
};

} // namespace eng

namespace eng {

// Where a field's place goes for a judgement after later lines: a line, or its line and item.
inline void note_at(int& line, const CalSlot& s) {
  line = s.line();
}
inline void note_at(ItemPlace& at, const CalSlot& s) {
  at = s.place();
}

} // namespace eng

// The engine's column of a field list, (tag, ...):
//   (keep, member[, domain[, judged]])   kept as CalSlot::keep
//   (noted, where, member[, domain[, judged]])  the same, its line (an int) or its place (an
//                                        ItemPlace) noted in `where` for a later judgement
//   (code, member, row)                  kept and held to the codes of its row of eng::code
//   (code_where, member, row, read)      the same where `read` says a calculation reads it
//   (count, member, "name")              a count kept and named in the message
//   (text, field, size, width)           a text line into a field of size bytes, cut to width
//   (pass_real), (pass_int), (pass_text) read and not kept
//   (own)                                bound by a case of its own, which says why
#define QLV_ENG_keep(id, value, tag, ...)                                                          \
  case F::id:                                                                                      \
    s.keep(__VA_ARGS__);                                                                           \
    return;
#define QLV_ENG_noted(id, value, tag, where, ...)                                                  \
  case F::id:                                                                                      \
    ::eng::note_at(where, s);                                                                      \
    s.keep(__VA_ARGS__);                                                                           \
    return;
#define QLV_ENG_code(id, value, tag, member, row)                                                  \
  case F::id:                                                                                      \
    s.keep(member).code(::eng::code::row);                                                         \
    return;
#define QLV_ENG_code_where(id, value, tag, member, row, read)                                      \
  case F::id:                                                                                      \
    s.keep(member);                                                                                \
    if (read)                                                                                      \
      s.code(::eng::code::row);                                                                    \
    return;
#define QLV_ENG_count(id, value, tag, member, name)                                                \
  case F::id:                                                                                      \
    s.keep(member).named(name);                                                                    \
    return;
#define QLV_ENG_text(id, value, tag, field, size, width)                                           \
  case F::id:                                                                                      \
    s.text(field, size, width);                                                                    \
    return;
#define QLV_ENG_pass_real(id, ...)                                                                 \
  case F::id:                                                                                      \
    s.pass_real();                                                                                 \
    return;
#define QLV_ENG_pass_int(id, ...)                                                                  \
  case F::id:                                                                                      \
    s.pass_int();                                                                                  \
    return;
#define QLV_ENG_pass_text(id, ...)                                                                 \
  case F::id:                                                                                      \
    return;
#define QLV_ENG_own(...)
