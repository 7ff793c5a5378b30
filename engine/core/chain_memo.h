// What the calculation chain works out from the input alone, kept while a step or a trial lasts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/tables.h"

namespace eng {

// While a ChainMemo lives, the stages work out once what the wall's blocks and study points
// alone decide: each point's base width, that a block's members can be built, a caisson's pieces
// (which do not depend on the water level). The chain asks for these per tide row, case and
// surcharge, and never changes the blocks or points. Outside one (a stage run by itself) every
// call works them out afresh. Scopes nest: an inner one keeps the outer memo.
class ChainMemo {
public:
  ChainMemo();
  ~ChainMemo();
  ChainMemo(const ChainMemo&) = delete;
  ChainMemo& operator=(const ChainMemo&) = delete;

  struct Values {
    std::uint64_t step = 0; // tells this memo's life from the ones before it
    std::array<std::optional<double>, kKntMax> base_width{};
    std::array<bool, kBlkMax> members_sound{};
  };

private:
  Values values_;
  bool outer_ = false;
};

// The memo of the living ChainMemo, or null when none lives.
ChainMemo::Values* chain_memo();

} // namespace eng
