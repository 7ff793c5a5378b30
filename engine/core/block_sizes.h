// A block's record as the statements of each kind's members (rules/block_members.h) take it, and
// the stop of the weight stage on a member its sizes cannot build.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "rules/block_members.h"

namespace eng {

KsnSizes ksn_sizes_of(const blk_rec& b);
LbkSizes lbk_sizes_of(const blk_rec& b);
// A polygon's or rectangle's outline as the weight divides it.
std::vector<NinFault> nin_faults_of(const blk_rec& b);

// The first member of the block in slot that its sizes cannot build (and an L-shaped block's
// height below its slab), as the weight stage stops on it, naming the block; none where every
// member builds (UTF-8).
std::optional<std::string> member_fault_text(int slot);

} // namespace eng
