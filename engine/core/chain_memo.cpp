#include "engine/core/chain_memo.h"

namespace eng {
namespace {

ChainMemo::Values* current = nullptr;

} // namespace

ChainMemo::ChainMemo() {
  if (current == nullptr) {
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
