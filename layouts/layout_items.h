// The pieces a file layout is stated with: the items of a line, each a field of the file named by
// an id of that file's enum with up to three indices, and the lines they make. A layout is a
// function template walking its file, `walk_xxx(v)`: it hands each item line, text line and
// version group to the visitor v, and asks v for the counts that size the lines after them (the
// writer's come from the data, a reader's from the file). Each program binds every id to its own
// storage and judgement.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace lay {

// What a field's items are in the file.
enum class ItemType {
  Int,  // a whole number
  Real, // a number
  Text, // a whole line of text
  Zero, // the constant 0, written as an integer; no program keeps it
};

// One item: field `id` at indices (i, j, k).
template <class Id> struct Item {
  Id id;
  int i = 0, j = 0, k = 0;
  Item(Id f, int i_ = 0, int j_ = 0, int k_ = 0) : id(f), i(i_), j(j_), k(k_) {}
};

// A run of items of one field over consecutive indices: index `which` (0 i, 1 j, 2 k) of `first`
// counts up n times.
template <class Id> struct Run {
  Item<Id> first;
  int which = 0;
  int n = 0;
};

// Elements from..from+n-1 of a field with one index (or of index i where j and k are fixed).
template <class Id> Run<Id> run(Id f, int n, int from = 0, int j = 0, int k = 0) {
  return {Item<Id>(f, from, j, k), 0, n};
}
// Index j from 0 to n-1 at index i.
template <class Id> Run<Id> run_j(Id f, int i, int n, int k = 0) {
  return {Item<Id>(f, i, 0, k), 1, n};
}
// Index k from 0 to n-1 at indices i, j.
template <class Id> Run<Id> run_k(Id f, int i, int j, int n) {
  return {Item<Id>(f, i, j, 0), 2, n};
}

// The items of one line, in file order.
template <class Id> class Row {
public:
  template <class... P> explicit Row(const P&... parts) {
    items_.reserve(16);
    (add(parts), ...);
  }
  std::span<const Item<Id>> items() const { return items_; }
  int size() const { return static_cast<int>(items_.size()); }

private:
  void add(Id f) { items_.emplace_back(f); }
  void add(const Item<Id>& it) { items_.push_back(it); }
  void add(const Run<Id>& r) {
    for (int n = 0; n < r.n; ++n) {
      Item<Id> it = r.first;
      (r.which == 0 ? it.i : r.which == 1 ? it.j : it.k) += n;
      items_.push_back(it);
    }
  }
  std::vector<Item<Id>> items_;
};

// The items cut into lines of `per` values, the last line holding the rest.
template <class Id, class V> void cut(V& v, const Row<Id>& all, int per) {
  const std::span<const Item<Id>> items = all.items();
  for (std::size_t from = 0; from < items.size(); from += static_cast<std::size_t>(per))
    v.line(items.subspan(from, std::min<std::size_t>(static_cast<std::size_t>(per),
                                                     items.size() - from)));
}

} // namespace lay
