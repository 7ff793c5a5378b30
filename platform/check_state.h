// The state of a check box as the page cores hold it: 0 clear, 1 ticked, and kCheckNeither for a
// stored value that is neither (as a file may hold it), shown half ticked and stored back
// unchanged until the user ticks or clears the box.
#pragma once

namespace plat {

inline constexpr int kCheckNeither = 2;

inline int CheckOf(int value) {
  return value == 0 || value == 1 ? value : kCheckNeither;
}

// The box's state into the stored value; half ticked leaves it as it was.
inline void StoreCheck(int state, int& value) {
  if (state != kCheckNeither)
    value = state;
}

} // namespace plat
