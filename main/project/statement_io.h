// The main program's visitor of a layout statement (layouts/): it writes or reads the project's
// fields through a LayoutIo, each field bound by the file's binding to a member of `Project`.
//
// A binding B has `void bind(F id, const lay::Ix& ix, Slot& s)`: a switch over every id that puts
// the item of its member into the slot (`s.Put(D(p.X))`, `s.Put(Named(n, "表の数"))` for a count,
// whose bounds come from the statement) or its text (`s.Text(p.Name, form)`). It may define
// `bool group(int since, G group)` to decide a version group itself; otherwise a group is in a
// file of its version or later, and a failed read reads no further group. It may define
// `void after(F id, const lay::Ix& ix)`, called for every element once its line is written or
// read (a conversion of what was read, the line an item came from: io.line_no() - 1).
//
// Where a field list names the main program's member of a field (its main column), the binding
// generates the field's case: `QLV_MAIN_CASE` of the list's row, here for the tags below, inside
// its `switch` over the list, with the names the column uses declared before it.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "layouts/layout.h"
#include "main/project/layout_io.h"

namespace qlv::layout {

// What a binding makes of one element: an item of an item line, or a text line.
struct Slot {
  Item item{Item::Kind::Zero};
  std::string* text = nullptr;
  TextForm form{};

  void Put(const Item& it) { item = it; }
  void Text(std::string& s, TextForm f = {}) {
    text = &s;
    form = f;
  }
};

// A count whose bounds the statement gives, named in the read-error message.
inline Item Named(int& v, const char* name) {
  return Range(v, 0, 0, name);
}

// A code held to its codes as it is read where a calculation reads it (`read`), as the engine
// reads it; any value elsewhere.
inline Item CodeWhere(const LayoutIo& io, bool read, int& v, const eng::ItemCode& c) {
  return io.reading() && read ? Code(v, c) : I(v);
}

template <class F, class B> class ProjectWalk {
public:
  ProjectWalk(LayoutIo& io, B& b) : io_(io), b_(b) {}

  void line(std::span<const lay::Item<F>> items) {
    Items out;
    Prepare(items, out);
    const int first = io_.lines_written() + 1;
    io_.Line(out);
    Note(items, out, first, static_cast<int>(out.size()));
    Settle(items, out);
    After(items);
  }
  void cut(std::span<const lay::Item<F>> items, int per) {
    Items out;
    Prepare(items, out);
    const int first = io_.lines_written() + 1;
    io_.Cut(out, per);
    Note(items, out, first, per);
    Settle(items, out);
    After(items);
  }
  void text(F id, const lay::Ix& ix) {
    Slot s;
    b_.bind(id, ix, s);
    io_.Text(*s.text, s.form);
    if constexpr (requires { b_.after(id, ix); })
      b_.after(id, ix);
  }
  // A line of one quoted word.
  std::string word(F id, const lay::Ix& ix) {
    Slot s;
    b_.bind(id, ix, s);
    io_.StrLine(*s.text);
    return *s.text;
  }
  template <class G> bool since(int version, G group) {
    if constexpr (requires { b_.group(version, group); }) {
      return b_.group(version, group);
    } else {
      if (!io_.reading())
        return true;
      return io_.ok() && io_.version() >= version;
    }
  }
  // Reading: a line of the file is left and nothing failed.
  bool more() const { return io_.reading() && io_.ok() && !io_.AtEnd(); }
  int value(F id, const lay::Ix& ix) const { return keys_.get(id, ix); }

private:
  // Writing with places noted: the real members of a line, or of lines of `per` items each from
  // line `first`.
  void Note(std::span<const lay::Item<F>> items, const Items& out, int first, int per) {
    MemberPlaces* places = io_.places();
    if (!places || per <= 0)
      return;
    int k = 0;
    lay::each_element(items, [&](const lay::Item<F>& one) {
      const Item& it = out[static_cast<std::size_t>(k)];
      if (it.d && (it.kind == Item::Kind::Dbl || it.kind == Item::Kind::Fix3))
        // field() by the file's statement, found through the id's namespace.
        (*places)[it.d] = {first + k / per, k % per + 1, field(one.id).kind};
      ++k;
    });
  }
  void After(std::span<const lay::Item<F>> items) {
    if constexpr (requires(F id, lay::Ix ix) { b_.after(id, ix); })
      lay::each_element(items, [&](const lay::Item<F>& one) { b_.after(one.id, one.ix); });
  }
  // The items of the elements, a count's bounds from the statement; a count the file holds
  // plus one goes through a scratch value (reserved whole, so that no item's pointer moves).
  void Prepare(std::span<const lay::Item<F>> items, Items& out) {
    out.reserve(static_cast<std::size_t>(lay::value_count(items)));
    scratch_.clear();
    scratch_.reserve(out.capacity());
    lay::each_element(items, [&](const lay::Item<F>& one) {
      Slot s;
      b_.bind(one.id, one.ix, s);
      Item it = s.item;
      if (one.bounded) {
        it.kind = Item::Kind::Range;
        it.lo = one.lo;
        it.hi = one.hi;
        if (one.plus != 0) {
          // a stray count stays out of range rather than overflowing
          scratch_.push_back(std::clamp(*it.i, one.lo - 1 - one.plus, one.hi + 1 - one.plus) +
                             one.plus);
          it.i = &scratch_.back();
        }
      }
      out.push_back(it);
    });
  }
  // Reading, a count held plus one goes back to its member; the walk's keys are kept.
  void Settle(std::span<const lay::Item<F>> items, const Items& out) {
    std::size_t k = 0;
    lay::each_element(items, [&](const lay::Item<F>& one) {
      const Item& it = out[k++];
      if (!one.key)
        return;
      int v = it.i ? *it.i : 0;
      if (one.plus != 0) {
        Slot s;
        b_.bind(one.id, one.ix, s);
        if (io_.reading())
          *s.item.i = std::clamp(v - one.plus, one.lo - one.plus, one.hi - one.plus);
        v = *s.item.i;
      }
      keys_.set(one.id, one.ix, v);
    });
  }

  LayoutIo& io_;
  B& b_;
  std::vector<int> scratch_;
  lay::KeyValues<F> keys_;
};

} // namespace qlv::layout

// The main program's column of a field list, (tag, ...), in the names of the binding (its LayoutIo
// io_, its Code):
//   (put, member)                    as a whole number or a number, by the row's value
//   (fixed3, member)                 a number written with three decimals
//   (code, member, row)              held to the codes of its row of eng::code
//   (code_where, member, row, read)  the same where `read` says a calculation reads it
//   (count, member, "name")          a count, its bounds from the statement, named in the message
//   (text, member, form)             a text line
//   (zero)                           the constant 0, no member
//   (own, member)                    bound by a case of its own, which says why
//   (none)                           no member: bound by a case of its own
#define QLV_MAIN_HOLD_whole ::qlv::layout::I
#define QLV_MAIN_HOLD_real ::qlv::layout::D
#define QLV_MAIN_put(id, value, tag, member)                                                       \
  case F::id:                                                                                      \
    s.Put(QLV_MAIN_HOLD_##value(member));                                                          \
    return;
#define QLV_MAIN_fixed3(id, value, tag, member)                                                    \
  case F::id:                                                                                      \
    s.Put(::qlv::layout::F3(member));                                                              \
    return;
#define QLV_MAIN_code(id, value, tag, member, row)                                                 \
  case F::id:                                                                                      \
    s.Put(Code(member, ::eng::code::row));                                                         \
    return;
#define QLV_MAIN_code_where(id, value, tag, member, row, read)                                     \
  case F::id:                                                                                      \
    s.Put(::qlv::layout::CodeWhere(io_, read, member, ::eng::code::row));                          \
    return;
#define QLV_MAIN_count(id, value, tag, member, name)                                               \
  case F::id:                                                                                      \
    s.Put(::qlv::layout::Named(member, name));                                                     \
    return;
#define QLV_MAIN_text(id, value, tag, member, form)                                                \
  case F::id:                                                                                      \
    s.Text(member, form);                                                                          \
    return;
#define QLV_MAIN_zero(id, ...)                                                                     \
  case F::id:                                                                                      \
    s.Put(::qlv::layout::Zero());                                                                  \
    return;
#define QLV_MAIN_own(...)
#define QLV_MAIN_none(...)
