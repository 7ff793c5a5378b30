// A result table of fixed capacity whose storage grows to the entries a run uses.
//
// Rule for every table of the calculation stages: the capacity is a limit, checked where data come
// in (with the stage's fatal message); no stage clears or copies a table beyond what the run uses
// (blocks, study points, pieces, members, cases in use), and a trial saves and restores only the
// used part. A fixed array cleared whole on every pass of the chain costs more than the whole
// calculation: the trials repeat the chain up to thousands of times.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/grow_rows.h"

namespace eng {

// Entries 0 to N - 1 of T, indexed as an array. An entry not written since the last clear() reads
// as a cleared one (Clear applied to a zero T), so a table behaves exactly like an array cleared
// whole, while a clear only forgets the entries used. Writing entry i brings entries up to i into
// being, cleared. Each entry has storage of its own, made the first time the entry is used (a copy
// of the cleared entry) and kept for later passes, so the storage is sized to the work, no pass
// allocates, and a reference to an entry stays valid while later entries are added.
// ClearAnyStorage: Clear alone makes an entry of any storage a cleared one (the entry's parts that
// it leaves alone are no part of the entry's state), so a new slot is not filled first: memory
// that no pass uses is never touched. Name is the table's name in an index error.
template <class T, int N, const char* Name, void (*Clear)(T&), bool ClearAnyStorage = false>
class grow_table {
public:
  static constexpr int capacity = N;

  grow_table() = default;
  grow_table(const grow_table& o) { *this = o; }
  grow_table& operator=(const grow_table& o) {
    if (this != &o) {
      make_slots(o.used_);
      for (int i = 0; i < o.used_; ++i)
        *slots_[static_cast<std::size_t>(i)] = *o.slots_[static_cast<std::size_t>(i)];
      used_ = o.used_;
    }
    return *this;
  }

  // An index outside the capacity is a fault of the calling stage: it ends the run through the
  // engine's error path instead of reaching past the table.
  T& operator[](int i) {
    check(i);
    if (i >= used_) {
      make_slots(i + 1);
      // A slot made just now is a cleared copy; one kept from an earlier pass is cleared here.
      for (; used_ <= i; ++used_)
        Clear(*slots_[static_cast<std::size_t>(used_)]);
    }
    return *slots_[static_cast<std::size_t>(i)];
  }
  const T& operator[](int i) const {
    check(i);
    return i < used_ ? *slots_[static_cast<std::size_t>(i)] : cleared();
  }

  // Every entry back to the cleared state; the storage is kept for the next pass.
  void clear() { used_ = 0; }
  // Entries brought into being since the last clear (the rest read as cleared).
  int used() const { return used_; }

private:
  static void check(int i) {
    if (i < 0 || i >= N)
      throw_table_index(Name, i, N);
  }
  static const T& cleared() {
    static const std::unique_ptr<const T> c = [] {
      auto t = std::make_unique<T>();
      Clear(*t);
      return t;
    }();
    return *c;
  }
  void make_slots(int n) {
    if (slots_.empty())
      slots_.reserve(N);
    while (static_cast<int>(slots_.size()) < n) {
      if constexpr (ClearAnyStorage)
        slots_.push_back(std::make_unique_for_overwrite<T>());
      else
        slots_.push_back(std::make_unique<T>(cleared()));
    }
  }

  std::vector<std::unique_ptr<T>> slots_;
  int used_ = 0;
};

} // namespace eng
