// A result table of fixed capacity whose storage grows to the entries a run uses.
//
// Rule for every table of the calculation stages: the capacity is a limit, checked where data come
// in (with the stage's fatal message); no stage clears or copies a table beyond what the run uses
// (blocks, study points, pieces, members, cases in use), and a trial saves and restores only the
// used part. A fixed array cleared whole on every pass of the chain costs more than the whole
// calculation: the trials repeat the chain up to thousands of times.
#pragma once

#include <stdexcept>
#include <vector>

namespace eng {

// Entries 0 to N - 1 of T, indexed as an array. An entry not written since the last clear() reads
// as a cleared one (Clear applied to a zero T), so a table behaves exactly like an array cleared
// whole, while a clear only forgets the entries used. Writing entry i brings entries up to i into
// being, cleared; their storage is reserved for the full capacity on first use, so a reference
// to an entry stays valid while later entries are added.
template <class T, int N, void (*Clear)(T&)> class grow_table {
public:
  static constexpr int capacity = N;

  grow_table() = default;
  grow_table(const grow_table& o) { *this = o; }
  grow_table& operator=(const grow_table& o) {
    if (this != &o) {
      if (!o.used_.empty())
        used_.reserve(N);
      used_.assign(o.used_.begin(), o.used_.end());
    }
    return *this;
  }

  // An index outside the capacity is a fault of the calling stage: it ends the run through the
  // engine's error path instead of reaching past the table.
  T& operator[](int i) {
    check(i);
    if (i >= used()) {
      used_.reserve(N);
      while (used() <= i)
        Clear(used_.emplace_back());
    }
    return used_[static_cast<std::size_t>(i)];
  }
  const T& operator[](int i) const {
    check(i);
    return i < used() ? used_[static_cast<std::size_t>(i)] : cleared();
  }

  // Every entry back to the cleared state; the storage is kept for the next pass.
  void clear() { used_.clear(); }
  // Entries brought into being since the last clear (the rest read as cleared).
  int used() const { return static_cast<int>(used_.size()); }

private:
  static void check(int i) {
    if (i < 0 || i >= N)
      throw std::out_of_range("table index out of range");
  }
  static const T& cleared() {
    static const T c = [] {
      T t{};
      Clear(t);
      return t;
    }();
    return c;
  }

  std::vector<T> used_;
};

} // namespace eng
