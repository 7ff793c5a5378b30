// The rows of one table entry (members of a piece, lines of a figure), indexed as an array of
// fixed capacity whose storage grows to the rows a pass writes.
//
// An array of row structs in place of parallel arrays keeps the fields of one row together, and
// storage sized to the rows used keeps an entry that uses few rows to a few bytes: a clear, a
// write of row 0 or a copy touches no memory beyond what the rows in use take.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

// The error of an index outside a table's capacity, naming the table, the index and the
// capacity: the one line the user reads after the engine's "error while processing" message.
[[noreturn]] inline void throw_table_index(const char* table, int i, int capacity) {
  throw std::out_of_range(std::string(table) + ": index " + std::to_string(i) +
                          " outside the capacity of " + std::to_string(capacity));
}

// Rows 0 to N - 1 of T (zero when value-initialised), read and written as an array that was
// zeroed whole at its last clear(): a row not written since reads as zero, and writing row i
// brings rows up to i into being, zeroed. clear() keeps the storage for the next pass. Name is
// the table's name in an index error.
template <class T, int N, const char* Name> class grow_rows {
  static_assert(std::is_trivially_copyable_v<T>);

public:
  static constexpr int capacity = N;

  // An index outside the capacity is a fault of the calling stage: it ends the run through the
  // engine's error path instead of reaching past the table.
  // Unlike grow_table's, the reference is NOT stable: writing a higher row than any so far
  // (rows_ grows) moves every row, so take a row again after writing past it
  // (`auto& a = r[0]; r[5].x = 1; a.x = 2;` writes freed memory).
  T& operator[](int i) {
    check(i);
    if (i >= static_cast<int>(rows_.size()))
      rows_.resize(static_cast<std::size_t>(i) + 1);
    return rows_[static_cast<std::size_t>(i)];
  }
  const T& operator[](int i) const {
    check(i);
    static const T zero{};
    return i < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(i)] : zero;
  }

  // Every row back to zero; the storage is kept.
  void clear() { rows_.clear(); }
  // Rows brought into being since the last clear (the rest read as zero).
  int used() const { return static_cast<int>(rows_.size()); }

private:
  static void check(int i) {
    if (i < 0 || i >= N)
      throw_table_index(Name, i, N);
  }

  std::vector<T> rows_;
};

} // namespace eng
