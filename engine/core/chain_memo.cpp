/*
 * Keeps one memo current at a time: the outermost ChainMemo publishes its values and withdraws
 * them when it is destroyed.
 */
#include "engine/core/chain_memo.h"

#include <cstdint>

namespace eng {
namespace {

ChainMemo::Values* current = nullptr;
std::uint64_t steps = 0;

} // namespace

ChainMemo::ChainMemo() {
  if (current == nullptr) {
    values_.step = ++steps;
    current = &values_;
    outer_ = true;
  }
}

ChainMemo::~ChainMemo() {
  if (outer_)
    current = nullptr;
}

ChainMemo::Values* chain_memo() {
  return current;
}

} // namespace eng
